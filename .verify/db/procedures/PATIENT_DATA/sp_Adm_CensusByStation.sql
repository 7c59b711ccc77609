-- ?1 census date (any date text), ?2 station code.
-- The station's census at the end of that day: admissions in the station's rooms
-- admitted by then and not discharged before it.
SELECT p.IDNum, p.HospNum,
       TRIM(IFNULL(m.LastName, '') || ', ' || IFNULL(m.FirstName, '') || ' ' || IFNULL(m.MiddleName, '')) AS PatientName,
       p.RoomID, p.AdmDate, p.AttendingDoctor1 AS DoctorID
FROM PATIENT_DATA.tbPatient AS p
JOIN BUILD_FILE.tbCoRoom AS r ON r.RoomID = p.RoomID
LEFT JOIN PATIENT_DATA.tbMaster AS m ON m.HospNum = p.HospNum
WHERE r.StationID = ?2
  AND date(p.AdmDate) <= date(tsql_date(?1))
  AND (p.DischargeDate IS NULL OR date(p.DischargeDate) >= date(tsql_date(?1)))
ORDER BY p.RoomID
