-- ?1 admission number.
-- The stay's heart-station results, oldest first, with their form letter and reader's code;
-- a package's exams print through their package request and are not listed.
SELECT h.RequestNum AS "Request No.", e.HSExam AS "EXAMINATION NAME", h.TransDate AS "TRANS. DATE",
       h.ResultDate AS "RESULT DATE", h.FormType AS Form,
       TRIM(a.LastName || ', ' || a.FirstName || ' ' || IFNULL(a.MiddleName, '')) AS "ATTN. DOCTOR",
       TRIM(c.LastName || ', ' || c.FirstName || ' ' || IFNULL(c.MiddleName, '')) AS CARDIOLOGIST,
       h.ReaderID
FROM STATION.tbHSResult AS h
LEFT JOIN BUILD_FILE.tbCoHSExam AS e ON e.HSExamID = h.ExamID
LEFT JOIN BUILD_FILE.tbCoDoctor AS a ON a.DoctorID = h.AttendingID
LEFT JOIN BUILD_FILE.tbCoDoctor AS c ON c.DoctorID = h.CardiologistID
WHERE h.IDNum = ?1 AND h.PackageNum IS NULL
ORDER BY h.ResultDate, h.RequestNum
