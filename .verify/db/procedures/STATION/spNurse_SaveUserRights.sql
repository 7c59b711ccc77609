-- ?1 the employee whose rights are saved, ?2 the whole rights text, ?3 the
-- employee who saves. Replaces the employee's rights (a first save adds the row).
INSERT INTO STATION.tbNurseUserRights (EmployeeID, EmployeeRights, UpdatedBy, UpdatedDate)
VALUES (?1, ?2, ?3, getdate())
ON CONFLICT (EmployeeID) DO UPDATE SET
  EmployeeRights = excluded.EmployeeRights,
  UpdatedBy = excluded.UpdatedBy,
  UpdatedDate = excluded.UpdatedDate
