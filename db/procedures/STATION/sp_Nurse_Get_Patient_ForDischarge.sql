-- ?1 station code.
-- The station's in-patients ready for discharge: not discharged yet, lying in a room
-- of the station, with a discharge notice whose processing sheet Billing has printed
-- (status P). Nine columns; the discharge console reads the admission number (1),
-- the name (3), the admission date (6), the room (7) and the attending doctor (8).
-- A patient number that more than one stored record shares is refused in words
-- naming them, never listed under both (only a table that keeps such twins is
-- looked into).
SELECT 1 FROM (SELECT refuse_shared_key('The patient number ' || trim(p.HospNum), m.HospNum) AS refused
               FROM PATIENT_DATA.tbPatient AS p JOIN BUILD_FILE.tbCoRoom AS r ON r.RoomID = p.RoomID
               JOIN STATION.TBNURSEDISCHARGENOTICE AS n ON n.IDNum = p.IDNum AND n.RecordStatus = 'P'
               JOIN PATIENT_DATA.tbMaster AS m ON m.HospNum = p.HospNum
               WHERE p.DischargeDate IS NULL AND r.StationID = ?1
                 AND EXISTS (SELECT 1 FROM PATIENT_DATA.sqlite_master WHERE type = 'index' AND name GLOB 'uxtbMaster_*_Twins')
               GROUP BY p.HospNum)
WHERE refused IS NOT NULL;
SELECT p.IDNum AS IDNum,
       p.HospNum AS HospNum,
       TRIM(IFNULL(m.LastName, '') || ', ' || IFNULL(m.FirstName, '') || ' ' || IFNULL(m.MiddleName, '')) AS [Patient Name],
       n.Noticedate AS [Notice Date],
       p.BillingDate AS [Billing Date],
       p.AdmDate AS AdmDate,
       p.RoomID AS RoomID,
       p.AttendingDoctor1 AS DoctorID,
       n.BillUpTo AS [Bill Up To]
FROM PATIENT_DATA.tbPatient AS p
JOIN BUILD_FILE.tbCoRoom AS r ON r.RoomID = p.RoomID
LEFT JOIN PATIENT_DATA.tbMaster AS m ON m.HospNum = p.HospNum
JOIN STATION.TBNURSEDISCHARGENOTICE AS n ON n.IDNum = p.IDNum AND n.RecordStatus = 'P'
WHERE p.DischargeDate IS NULL
  AND r.StationID = ?1
ORDER BY 3
