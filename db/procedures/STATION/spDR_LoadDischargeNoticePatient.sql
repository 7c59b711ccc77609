-- ?1 admission or visit number.
-- The stay's delivery-room discharge notice that the clearing shows (its newest one not
-- revoked) with the patient, the stay and the attending doctor. UserID, ClearDate and
-- ClearRemarks are Null until the station clears it. No row without such a notice.
-- A patient number, a doctor code or a sender's ID that more than one stored
-- record shares is refused in words naming them, never shown as one of them
-- (only a table that keeps such twins is looked into).
WITH notice AS (SELECT COALESCE(p.HospNum, o.HospNum, n.HospNum) AS HospNum,
                       COALESCE(p.AttendingDoctor1, o.Doctor1) AS DoctorID, n.SentBy
                FROM STATION.TBNURSEDISCHARGENOTICE AS n
                LEFT JOIN PATIENT_DATA.tbPatient AS p ON p.IDNum = n.IDNum
                LEFT JOIN PATIENT_DATA.tbOutPatient AS o ON o.IDNum = n.IDNum
                WHERE n.NoticeID = (SELECT max(x.NoticeID) FROM STATION.TBNURSEDISCHARGENOTICE AS x
                                    WHERE x.IDNum = ?1 AND x.StationID = 'DR' AND IFNULL(trim(x.RecordStatus), '') <> 'R')),
named (what, code, stored) AS (
  SELECT 'The patient number ', n.HospNum, m.HospNum
  FROM notice AS n JOIN PATIENT_DATA.tbMaster AS m ON m.HospNum = n.HospNum
  WHERE EXISTS (SELECT 1 FROM PATIENT_DATA.sqlite_master WHERE type = 'index' AND name GLOB 'uxtbMaster_*_Twins')
  UNION ALL
  SELECT 'The doctor code ', n.DoctorID, d.DoctorID
  FROM notice AS n JOIN BUILD_FILE.tbCoDoctor AS d ON d.DoctorID = n.DoctorID
  WHERE EXISTS (SELECT 1 FROM BUILD_FILE.sqlite_master WHERE type = 'index' AND name GLOB 'uxtbCoDoctor_*_Twins')
  UNION ALL
  SELECT 'The employee ID ', n.SentBy, e.EmployeeID
  FROM notice AS n JOIN PASSWORD.tbPasswordMain AS e ON e.EmployeeID = n.SentBy
  WHERE EXISTS (SELECT 1 FROM PASSWORD.sqlite_master WHERE type = 'index' AND name GLOB 'uxtbPasswordMain_*_Twins'))
SELECT 1 FROM (SELECT refuse_shared_key(what || trim(code), stored) AS refused FROM named GROUP BY what, code)
WHERE refused IS NOT NULL;
SELECT m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName,
       COALESCE(p.HospNum, o.HospNum, n.HospNum) AS HospNum,
       n.IDNum AS IDNum,
       COALESCE(p.AdmDate, o.AdmDate) AS AdmDate,
       TRIM(IFNULL(d.FirstName, '') || ' ' || IFNULL(substr(d.MiddleName, 1, 1) || '. ', '')
         || IFNULL(d.LastName, '') || IFNULL(', ' || d.Title, '')) AS Doctor,
       COALESCE(p.RoomID, CASE WHEN o.IDNum IS NOT NULL THEN 'ER/OPD' END) AS RoomID,
       n.Noticedate AS Noticedate,
       n.OrderedDate AS OrderedDate,
       COALESCE(TRIM(e.LastName || ', ' || IFNULL(e.FirstName, '') || ' ' || IFNULL(e.MiddleName, '')), n.SentBy)
         AS DischargeNurse,
       n.Remarks AS Remarks,
       n.ClearedBy AS UserID,
       n.ClearDate AS ClearDate,
       n.ClearRemarks AS ClearRemarks
FROM STATION.TBNURSEDISCHARGENOTICE AS n
LEFT JOIN PATIENT_DATA.tbPatient AS p ON p.IDNum = n.IDNum
LEFT JOIN PATIENT_DATA.tbOutPatient AS o ON o.IDNum = n.IDNum
LEFT JOIN PATIENT_DATA.tbMaster AS m ON m.HospNum = COALESCE(p.HospNum, o.HospNum, n.HospNum)
LEFT JOIN BUILD_FILE.tbCoDoctor AS d ON d.DoctorID = COALESCE(p.AttendingDoctor1, o.Doctor1)
LEFT JOIN PASSWORD.tbPasswordMain AS e ON e.EmployeeID = n.SentBy
WHERE n.NoticeID = (SELECT max(x.NoticeID) FROM STATION.TBNURSEDISCHARGENOTICE AS x
                    WHERE x.IDNum = ?1 AND x.StationID = 'DR' AND IFNULL(trim(x.RecordStatus), '') <> 'R')
