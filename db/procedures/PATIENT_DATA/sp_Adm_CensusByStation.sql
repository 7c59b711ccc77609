-- ?1 census date (any date text), ?2 station code.
-- The station's census at the end of that day: admissions in the station's rooms
-- admitted by then and not discharged before it.
-- A patient number that more than one stored record shares is refused in words
-- naming them, never listed under both (only a table that keeps such twins is
-- looked into).
SELECT 1 FROM (SELECT refuse_shared_key('The patient number ' || trim(p.HospNum), m.HospNum) AS refused
               FROM PATIENT_DATA.tbPatient AS p JOIN BUILD_FILE.tbCoRoom AS r ON r.RoomID = p.RoomID
               JOIN PATIENT_DATA.tbMaster AS m ON m.HospNum = p.HospNum
               WHERE r.StationID = ?2 AND date(p.AdmDate) <= date(tsql_date(?1))
                 AND (p.DischargeDate IS NULL OR date(p.DischargeDate) >= date(tsql_date(?1)))
                 AND EXISTS (SELECT 1 FROM PATIENT_DATA.sqlite_master WHERE type = 'index' AND name GLOB 'uxtbMaster_*_Twins')
               GROUP BY p.HospNum)
WHERE refused IS NOT NULL;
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
