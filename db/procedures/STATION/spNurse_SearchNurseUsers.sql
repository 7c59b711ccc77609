-- ?1 station code, ?2 the search text as typed.
-- The station's employees (its own staff, staff of every station, and those who
-- may sign for its department) whose ID, last name or first name starts with the
-- text, every character as itself (no wildcards); an empty text lists them all.
-- Code, name (last, first middle), position.
SELECT m.EmployeeID AS EmployeeCode,
       TRIM(IFNULL(m.LastName, '') || ', ' || IFNULL(m.FirstName, '') || ' ' || IFNULL(m.MiddleName, '')) AS EmployeeName,
       m.Position AS Position
FROM PASSWORD.tbPasswordMain AS m
WHERE (m.Station = ?1
       OR m.Station = 'ALL'
       OR m.OriginalDepartment IN (SELECT s.DeptCode FROM BUILD_FILE.tbCoStation AS s WHERE s.StationID = ?1)
       OR EXISTS (SELECT 1
                  FROM PASSWORD.tbPasswordDepartment AS d
                  JOIN BUILD_FILE.tbCoStation AS s ON s.DeptCode = d.DeptCode
                  WHERE d.EmployeeID = m.EmployeeID AND s.StationID = ?1))
  AND (starts_with_text(ifnull(m.EmployeeID, ''), ?2)
       OR starts_with_text(ifnull(m.LastName, ''), ?2)
       OR starts_with_text(ifnull(m.FirstName, ''), ?2))
ORDER BY m.LastName, m.FirstName, m.EmployeeID
