-- ?1 admission number.
-- The stay's neurology exams, oldest first.
SELECT Code, Description, RequestDate AS "Request Date/Time", ChargeSlip AS "Charge Slip",
       RequestNum AS "Request No.", Section, FileNumber AS "File Number"
FROM STATION.tbNeuroExam
WHERE IDNum = ?1
ORDER BY RequestDate, RequestNum
