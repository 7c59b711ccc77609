-- No arguments. The delivery room's discharge notices sent, printed or forwarded (F, P,
-- Y): every one not cleared yet, and the cleared ones of stays not yet discharged.
-- Not cleared first, then the newest notice first. DischargeNurse is the sender's name.
-- A sender's ID, an admission or a visit number that more than one stored record
-- shares is refused in words naming them, never listed once for each (only a
-- table that keeps such twins is looked into).
WITH listed AS NOT MATERIALIZED (SELECT n.SentBy, n.IDNum FROM STATION.TBNURSEDISCHARGENOTICE AS n
                LEFT JOIN PATIENT_DATA.tbPatient AS p ON p.IDNum = n.IDNum
                LEFT JOIN PATIENT_DATA.tbOutPatient AS o ON o.IDNum = n.IDNum
                WHERE n.StationID = 'DR' AND trim(n.RecordStatus) IN ('F', 'P', 'Y')
                  AND (n.ClearDate IS NULL OR COALESCE(p.DischargeDate, o.DischargeDate) IS NULL)
                  -- Read again only where a table keeps twins.
                  AND EXISTS (SELECT 1 FROM PASSWORD.sqlite_master WHERE type = 'index'
                                AND name GLOB 'uxtbPasswordMain_*_Twins'
                              UNION ALL
                              SELECT 1 FROM PATIENT_DATA.sqlite_master WHERE type = 'index'
                                AND (name GLOB 'uxtbPatient_*_Twins' OR name GLOB 'uxtbOutPatient_*_Twins'))),
named (what, code, stored) AS (
  SELECT 'The employee ID ', l.SentBy, e.EmployeeID
  FROM listed AS l JOIN PASSWORD.tbPasswordMain AS e ON e.EmployeeID = l.SentBy
  WHERE EXISTS (SELECT 1 FROM PASSWORD.sqlite_master WHERE type = 'index' AND name GLOB 'uxtbPasswordMain_*_Twins')
  UNION ALL
  SELECT 'The admission number ', l.IDNum, p.IDNum FROM listed AS l JOIN PATIENT_DATA.tbPatient AS p ON p.IDNum = l.IDNum
  WHERE EXISTS (SELECT 1 FROM PATIENT_DATA.sqlite_master WHERE type = 'index' AND name GLOB 'uxtbPatient_*_Twins')
  UNION ALL
  SELECT 'The visit number ', l.IDNum, o.IDNum FROM listed AS l JOIN PATIENT_DATA.tbOutPatient AS o ON o.IDNum = l.IDNum
  WHERE EXISTS (SELECT 1 FROM PATIENT_DATA.sqlite_master WHERE type = 'index' AND name GLOB 'uxtbOutPatient_*_Twins'))
SELECT 1 FROM (SELECT refuse_shared_key(what || trim(code), stored) AS refused FROM named GROUP BY what, code)
WHERE refused IS NOT NULL;
SELECT n.PatientName AS PatientName,
       COALESCE(p.RoomID, CASE WHEN o.IDNum IS NOT NULL THEN 'ER/OPD' END, '') AS RoomID,
       n.IDNum AS IDNum,
       COALESCE(TRIM(e.LastName || ', ' || IFNULL(e.FirstName, '') || ' ' || IFNULL(e.MiddleName, '')), n.SentBy, '')
         AS DischargeNurse,
       n.Noticedate AS Noticedate,
       n.ClearDate AS ClearDate
FROM STATION.TBNURSEDISCHARGENOTICE AS n
LEFT JOIN PATIENT_DATA.tbPatient AS p ON p.IDNum = n.IDNum
LEFT JOIN PATIENT_DATA.tbOutPatient AS o ON o.IDNum = n.IDNum
LEFT JOIN PASSWORD.tbPasswordMain AS e ON e.EmployeeID = n.SentBy
WHERE n.StationID = 'DR'
  AND trim(n.RecordStatus) IN ('F', 'P', 'Y')
  AND (n.ClearDate IS NULL OR COALESCE(p.DischargeDate, o.DischargeDate) IS NULL)
ORDER BY CASE WHEN n.ClearDate IS NULL THEN 0 ELSE 1 END, n.Noticedate DESC, n.NoticeID DESC
