-- The laboratory exam catalogue of the request tab, every exam; the station lists
-- the active ones flagged common.
SELECT Status, LabExam AS Description, LabExamID AS Code, LabSectionID AS sectioncode, Common
FROM BUILD_FILE.tbCoLabExam
