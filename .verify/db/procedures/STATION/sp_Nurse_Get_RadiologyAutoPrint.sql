-- ?1 station code, ?2 kind: 1 X-ray, 2 CT, 3 ultrasound.
-- The verified results of that kind of the station's admitted patients not printed
-- yet, oldest first, with what their print row takes: patient, exam, result date,
-- X-ray number, request and admission numbers, hospital number, room, sex, age at
-- the result, findings (none kept apart), civil status, attending doctor, reader.
WITH results AS (
  SELECT RequestNum, IDNum, ExamID, ResultDate, ReaderID, XrayNum, b.XrayExam AS Exam
  FROM RADIOLOGY.tbXRResult LEFT JOIN BUILD_FILE.tbCoXrayExam AS b ON b.XrayExamID = ExamID
  WHERE ?2 = 1 AND Verified = 1 AND Printed = 0
  UNION ALL
  SELECT RequestNum, IDNum, ExamID, ResultDate, ReaderID, XrayNum, b.CTExam
  FROM RADIOLOGY.tbCTResult LEFT JOIN BUILD_FILE.tbCoCTExam AS b ON b.CTExamID = ExamID
  WHERE ?2 = 2 AND Verified = 1 AND Printed = 0
  UNION ALL
  SELECT RequestNum, IDNum, ExamID, ResultDate, ReaderID, XrayNum, b.UltraExam
  FROM RADIOLOGY.tbUlResult LEFT JOIN BUILD_FILE.tbCoUltraExam AS b ON b.UltraExamID = ExamID
  WHERE ?2 = 3 AND Verified = 1 AND Printed = 0
)
SELECT TRIM(IFNULL(m.LastName, '') || ', ' || IFNULL(m.FirstName, '') || ' ' || IFNULL(m.MiddleName, ''))
         AS "Patient Name",
       x.Exam AS Examination, x.ResultDate AS "Result Date", x.XrayNum AS "X-ray No.",
       x.RequestNum AS "Request No.", x.IDNum AS "Adm. No.", p.HospNum AS "Hosp. No.", p.RoomID AS Room,
       m.Sex, CAST((julianday(x.ResultDate) - julianday(m.BirthDate)) / 365.25 AS INTEGER) AS Age,
       '' AS Findings, c.Description AS Status,
       TRIM(IFNULL(a.LastName, '') || ', ' || IFNULL(a.FirstName, '') || ' ' || IFNULL(a.MiddleName, ''))
         AS "Attending Doctor",
       TRIM(IFNULL(d.LastName, '') || ', ' || IFNULL(d.FirstName, '') || ' ' || IFNULL(d.MiddleName, ''))
         AS "Read By"
FROM results AS x
JOIN PATIENT_DATA.tbPatient AS p ON p.IDNum = x.IDNum
JOIN BUILD_FILE.tbCoRoom AS r ON r.RoomID = p.RoomID AND r.StationID = ?1
LEFT JOIN PATIENT_DATA.tbMaster AS m ON m.HospNum = p.HospNum
LEFT JOIN BUILD_FILE.tbCoCivilStatus AS c ON c.CivilStatusID = m.CivilStatusID
LEFT JOIN BUILD_FILE.tbCoDoctor AS a ON a.DoctorID = p.AttendingDoctor1
LEFT JOIN RADIOLOGY.tbRadiologist AS d ON d.ReaderID = x.ReaderID
ORDER BY x.ResultDate, x.RequestNum
