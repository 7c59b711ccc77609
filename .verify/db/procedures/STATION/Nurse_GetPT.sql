-- ?1 admission number.
-- The stay's rehabilitation results, oldest first.
SELECT p.ReferenceNum AS "REF. NO", p.RequestNum AS "REQ. NO", e.PTExam AS "EXAM. NAME", p.ResultDate AS "RESULT DATE",
       p.Result, p.InitialEvaluation AS INITIALEVALUATION, p.Endorsement
FROM STATION.tbPTResult AS p
LEFT JOIN BUILD_FILE.tbCoPTExam AS e ON e.PTExamID = p.ExamID
WHERE p.IDNum = ?1
ORDER BY p.ResultDate, p.ReferenceNum
