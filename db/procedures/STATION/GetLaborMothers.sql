-- No arguments.
-- The mothers in labour: the current labour row of each admission (PREVIOUS 0) without
-- an end of labour, revoked ones ("X" before the number) left out; the same mothers the
-- main window's labour monitor counts. Columns: the mother's
-- name, start of labour, how long she has been labouring by the server clock, who
-- entered it, when, and her admission number. Oldest labour first. An admission
-- number, a patient number or an ID of who entered it that more than one stored
-- record shares is refused in words naming them, never listed under either (only
-- a table that keeps such twins is looked into).
WITH labour AS (SELECT * FROM STATION.TBMOTHERLABOR AS l
                WHERE ifnull(l.ENDLABOR, '') = '' AND ifnull(l.PREVIOUS, 0) = 0 AND l.IDNUM NOT LIKE 'X%'),
stay (IDNum, HospNum) AS (
  SELECT p.IDNum, p.HospNum FROM labour AS l JOIN PATIENT_DATA.tbPatient AS p ON p.IDNum = l.IDNUM
  UNION ALL
  SELECT o.IDNum, o.HospNum FROM labour AS l JOIN PATIENT_DATA.tbOutPatient AS o ON o.IDNum = l.IDNUM),
named (what, code, stored) AS (
  SELECT 'The employee ID ', l.USERID, e.EmployeeID
  FROM labour AS l JOIN PASSWORD.tbPasswordMain AS e ON e.EmployeeID = l.USERID
  WHERE EXISTS (SELECT 1 FROM PASSWORD.sqlite_master WHERE type = 'index' AND name GLOB 'uxtbPasswordMain_*_Twins')
  UNION ALL
  SELECT 'The admission number ', l.IDNUM, s.IDNum FROM labour AS l JOIN stay AS s ON s.IDNum = l.IDNUM
  WHERE EXISTS (SELECT 1 FROM PATIENT_DATA.sqlite_master WHERE type = 'index' AND name GLOB 'uxtbPatient_*_Twins') OR EXISTS (SELECT 1 FROM PATIENT_DATA.sqlite_master WHERE type = 'index' AND name GLOB 'uxtbOutPatient_*_Twins')
  UNION ALL
  SELECT 'The patient number ', s.HospNum, m.HospNum
  FROM stay AS s JOIN PATIENT_DATA.tbMaster AS m ON m.HospNum = s.HospNum
  WHERE EXISTS (SELECT 1 FROM PATIENT_DATA.sqlite_master WHERE type = 'index' AND name GLOB 'uxtbMaster_*_Twins'))
SELECT 1 FROM (SELECT refuse_shared_key(what || trim(code), stored) AS refused FROM named GROUP BY what, code)
WHERE refused IS NOT NULL;
SELECT ifnull(m.LastName || ', ' || m.FirstName || ' ' || ifnull(m.MiddleName, ''), l.IDNUM) AS [Patient],
       strftime('%m/%d/%Y ', l.STARTEDLABOR)
         || printf('%02d', (CAST(strftime('%H', l.STARTEDLABOR) AS INTEGER) + 11) % 12 + 1)
         || strftime(':%M ', l.STARTEDLABOR)
         || CASE WHEN strftime('%H', l.STARTEDLABOR) < '12' THEN 'AM' ELSE 'PM' END AS [Start Labor],
       CAST(CAST((julianday(getdate()) - julianday(l.STARTEDLABOR)) * 1440 AS INTEGER) / 60 AS TEXT) || ' hr '
         || printf('%02d', CAST((julianday(getdate()) - julianday(l.STARTEDLABOR)) * 1440 AS INTEGER) % 60)
         || ' min' AS [Laboring for],
       ifnull((SELECT e.LastName || ', ' || e.FirstName FROM PASSWORD.tbPasswordMain AS e
               WHERE e.EmployeeID = l.USERID), ifnull(l.USERID, '')) AS [Entered By],
       strftime('%m/%d/%Y ', l.TRANSDATE)
         || printf('%02d', (CAST(strftime('%H', l.TRANSDATE) AS INTEGER) + 11) % 12 + 1)
         || strftime(':%M ', l.TRANSDATE)
         || CASE WHEN strftime('%H', l.TRANSDATE) < '12' THEN 'AM' ELSE 'PM' END AS [Transaction Date],
       l.IDNUM AS [IDNum]
FROM STATION.TBMOTHERLABOR AS l
LEFT JOIN PATIENT_DATA.tbPatient AS p ON p.IDNum = l.IDNUM
LEFT JOIN PATIENT_DATA.tbOutPatient AS o ON o.IDNum = l.IDNUM
LEFT JOIN PATIENT_DATA.tbMaster AS m ON m.HospNum = ifnull(p.HospNum, o.HospNum)
WHERE ifnull(l.ENDLABOR, '') = '' AND ifnull(l.PREVIOUS, 0) = 0 AND l.IDNUM NOT LIKE 'X%'
ORDER BY l.STARTEDLABOR
