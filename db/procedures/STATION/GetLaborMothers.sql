-- No arguments.
-- The mothers in labour: the current labour row of each admission (PREVIOUS 0) without
-- an end of labour, revoked ones ("X" before the number) left out; the same mothers the
-- main window's labour monitor counts. Columns: the mother's
-- name, start of labour, how long she has been labouring by the server clock, who
-- entered it, when, and her admission number. Oldest labour first. An ID of who
-- entered it that more than one stored employee shares is refused in words naming them.
SELECT 1 FROM (SELECT refuse_shared_key('The employee ID ' || trim(l.USERID), e.EmployeeID) AS refused
               FROM STATION.TBMOTHERLABOR AS l JOIN PASSWORD.tbPasswordMain AS e ON e.EmployeeID = l.USERID
               WHERE ifnull(l.ENDLABOR, '') = '' AND ifnull(l.PREVIOUS, 0) = 0 AND l.IDNUM NOT LIKE 'X%'
               GROUP BY l.USERID)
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
