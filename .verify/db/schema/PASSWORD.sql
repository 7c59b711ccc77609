-- PASSWORD: the hospital's employees who sign in to the department programs.
-- Text columns use the TSQL collation.

-- AccessCode holds the enciphered access code (never the plain code).
-- OriginalDepartment: the department code of the employee's own department ('82' is
-- the delivery room). Station: the user's station, 'ALL' for every station.
-- Status 'A' = active, 'I' = no longer allowed to sign in. IsAdministrator 1 admits
-- the user to the user-rights administration.
CREATE TABLE tbPasswordMain (
  EmployeeID          TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  LastName            TEXT COLLATE TSQL,
  FirstName           TEXT COLLATE TSQL,
  MiddleName          TEXT COLLATE TSQL,
  Initial             TEXT COLLATE TSQL,
  AccessCode          TEXT COLLATE TSQL,
  OriginalDepartment  TEXT COLLATE TSQL,
  Position            TEXT COLLATE TSQL,
  Station             TEXT COLLATE TSQL,
  Status              TEXT COLLATE TSQL,
  IsAdministrator     INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixPasswordMain_Department ON tbPasswordMain (OriginalDepartment);

-- Further departments each employee may sign for, besides OriginalDepartment.
CREATE TABLE tbPasswordDepartment (
  EmployeeID  TEXT COLLATE TSQL NOT NULL,
  DeptCode    TEXT COLLATE TSQL NOT NULL,
  PRIMARY KEY (EmployeeID, DeptCode)
);
