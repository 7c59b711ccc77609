-- ?1 admission number.
-- The stay's nuclear medicine results, oldest first, with the reader's names.
SELECT n.RequestNum AS "TRANS. NO.", e.NucExam AS "EXAM. NAME", n.TransDate AS "TRANS. DATE",
       n.ResultDate AS "RESULT DATE", d.LastName AS "DR. LASTNAME", d.FirstName AS "DR. FIRSTNAME",
       d.MiddleName AS "Dr. MiddleName", n.Interpretation
FROM STATION.tbNucResult AS n
LEFT JOIN BUILD_FILE.tbCoNucExam AS e ON e.NucExamID = n.ExamID
LEFT JOIN BUILD_FILE.tbCoDoctor AS d ON d.DoctorID = n.ReaderID
WHERE n.IDNum = ?1
ORDER BY n.ResultDate, n.RequestNum
