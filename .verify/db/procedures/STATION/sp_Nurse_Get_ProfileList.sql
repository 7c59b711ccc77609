-- ?1 laboratory exam ID of a profile.
-- The profile's member exams in their order; no row when the exam is no profile.
SELECT m.LabExamID AS ExamID, m.LabExam AS ExamName, p.LabExamID AS ProfileID, p.LabExam AS ProfileName
FROM BUILD_FILE.tbCoLabProfile AS lp
JOIN BUILD_FILE.tbCoLabExam AS p ON p.LabExamID = lp.ProfileID
JOIN BUILD_FILE.tbCoLabExam AS m ON m.LabExamID = lp.LabExamID
WHERE lp.ProfileID = ?1
ORDER BY lp.ItemNo, m.LabExamID
