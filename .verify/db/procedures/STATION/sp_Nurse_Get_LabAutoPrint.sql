-- ?1 station code.
-- The laboratory results of the station's patients (its rooms' admissions and its
-- visits) not printed yet, oldest first: patient, exam, result date, charge slip,
-- request and admission numbers; then what the printed result's header shows:
-- hospital number, room, sex and age at the result.
WITH station_stays AS (
  SELECT p.IDNum, p.HospNum, p.RoomID AS Room FROM PATIENT_DATA.tbPatient AS p
  JOIN BUILD_FILE.tbCoRoom AS r ON r.RoomID = p.RoomID
  WHERE r.StationID = ?1
  UNION ALL
  SELECT o.IDNum, o.HospNum, 'ER/OPD' FROM PATIENT_DATA.tbOutPatient AS o WHERE o.StationID = ?1
)
SELECT TRIM(IFNULL(m.LastName, '') || ', ' || IFNULL(m.FirstName, '') || ' ' || IFNULL(m.MiddleName, ''))
         AS "Patient Name",
       e.LabExam AS Examination, l.ResultDate AS "Result Date", l.ChargeSlip AS "Charge Slip",
       l.RequestNum AS "Request No.", l.IDNum AS "Adm. No.", s.HospNum AS "Hosp. No.", s.Room, m.Sex,
       CAST(strftime('%Y', l.ResultDate) AS INTEGER) - CAST(strftime('%Y', m.BirthDate) AS INTEGER)
         - (strftime('%m-%d', l.ResultDate) < strftime('%m-%d', m.BirthDate)) AS Age
FROM LABORATORY.tbLabResult AS l
JOIN station_stays AS s ON s.IDNum = l.IDNum
LEFT JOIN PATIENT_DATA.tbMaster AS m ON m.HospNum = s.HospNum
LEFT JOIN BUILD_FILE.tbCoLabExam AS e ON e.LabExamID = l.LabExamID
WHERE l.Printed = 0
ORDER BY l.ResultDate, l.RequestNum
