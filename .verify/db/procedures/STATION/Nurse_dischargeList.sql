-- ?1 station code, ?2 day (any date text).
-- The station's admissions discharged on that day.
SELECT p.IDNum, p.HospNum,
       TRIM(IFNULL(m.LastName, '') || ', ' || IFNULL(m.FirstName, '') || ' ' || IFNULL(m.MiddleName, '')) AS PatientName,
       p.RoomID, p.AdmDate, p.DischargeDate
FROM PATIENT_DATA.tbPatient AS p
JOIN BUILD_FILE.tbCoRoom AS r ON r.RoomID = p.RoomID
LEFT JOIN PATIENT_DATA.tbMaster AS m ON m.HospNum = p.HospNum
WHERE r.StationID = ?1
  AND date(p.DischargeDate) = date(tsql_date(?2))
ORDER BY p.DischargeDate
