-- ?1 admission number.
-- The stay's pulmonary results, oldest first, with the reader's names and the form.
SELECT p.RequestNum AS "TRANS. NO.", e.RTSExam AS "EXAM. NAME", p.TransDate AS "TRANS. DATE",
       p.ResultDate AS "RESULT DATE", d.LastName AS "DR. LASTNAME", d.FirstName AS "DR. FIRSTNAME",
       d.MiddleName AS "Dr. MiddleName", p.Interpretation, p.FormType
FROM STATION.tbPulmoResult AS p
LEFT JOIN BUILD_FILE.tbCoRTSExam AS e ON e.RTSExamID = p.ExamID
LEFT JOIN BUILD_FILE.tbCoDoctor AS d ON d.DoctorID = p.ReaderID
WHERE p.IDNum = ?1
ORDER BY p.ResultDate, p.RequestNum
