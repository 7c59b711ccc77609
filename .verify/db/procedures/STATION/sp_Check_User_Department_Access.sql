-- ?1 user ID, ?2 enciphered access code, ?3 department code.
-- One row (the user's name) when the user is active, the code matches and the user
-- may sign for the department: his own department or one listed for him.
SELECT m.LastName, m.FirstName, m.MiddleName
FROM PASSWORD.tbPasswordMain AS m
WHERE m.EmployeeID = ?1
  AND m.AccessCode = ?2
  AND IFNULL(m.Status, 'A') = 'A'
  AND (m.OriginalDepartment = ?3
       OR EXISTS (SELECT 1 FROM PASSWORD.tbPasswordDepartment AS d
                  WHERE d.EmployeeID = m.EmployeeID AND d.DeptCode = ?3))
