-- ?1 admission number. Its notes, oldest first, under the past-notes list's
-- headers: date and time as the lists show it, shift, author's name (the user
-- ID when unknown), the author's user ID and the note's key. An author's ID that
-- more than one stored employee shares is refused in words naming them (only a
-- table that keeps such twins is looked into).
SELECT 1 FROM (SELECT refuse_shared_key('The employee ID ' || trim(n.UserID), e.EmployeeID) AS refused
               FROM STATION.tbNurseNotes AS n JOIN PASSWORD.tbPasswordMain AS e ON e.EmployeeID = n.UserID
               WHERE n.IDNum = trim(?1) AND EXISTS (SELECT 1 FROM PASSWORD.sqlite_master WHERE type = 'index' AND name GLOB 'uxtbPasswordMain_*_Twins')
               GROUP BY n.UserID)
WHERE refused IS NOT NULL;
SELECT strftime('%m/%d/%Y ', n.transdate)
         || printf('%02d', (CAST(strftime('%H', n.transdate) AS INTEGER) + 11) % 12 + 1)
         || strftime(':%M:%S ', n.transdate)
         || CASE WHEN strftime('%H', n.transdate) < '12' THEN 'AM' ELSE 'PM' END AS [Date / Time],
       n.Dayshift AS [Day Shift],
       IFNULL((SELECT e.LastName || ', ' || e.FirstName FROM PASSWORD.tbPasswordMain AS e
               WHERE e.EmployeeID = n.UserID), n.UserID) AS [Entered By],
       n.UserID AS [User ID], n.TransNum AS TransNum
FROM STATION.tbNurseNotes AS n
WHERE n.IDNum = trim(?1)
ORDER BY n.transdate, n.TransNum
