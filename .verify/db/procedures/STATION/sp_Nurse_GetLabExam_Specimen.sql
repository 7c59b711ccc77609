-- ?1 laboratory exam ID.
-- The specimens the exam may be done on: Code and Description.
SELECT s.SpecimenID AS Code, s.Specimen AS Description
FROM BUILD_FILE.tbCoLabSpecimenExam AS e
JOIN BUILD_FILE.tbCoLabSpecimen AS s ON s.SpecimenID = e.SpecimenID
WHERE e.LabExamID = ?1
ORDER BY s.Specimen
