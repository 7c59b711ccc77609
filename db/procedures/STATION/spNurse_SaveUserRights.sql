-- ?1 the employee whose rights are saved, ?2 the whole rights text, ?3 the
-- employee who saves. Replaces the employee's rights (a first save adds the row);
-- an ID two stored rows share is refused, neither written.
SELECT 1 FROM (SELECT refuse_shared_key('The employee ID ' || ?1, EmployeeID) AS refused
               FROM STATION.tbNurseUserRights WHERE EmployeeID = ?1)
WHERE refused IS NOT NULL;
UPDATE STATION.tbNurseUserRights SET EmployeeRights = ?2, UpdatedBy = ?3, UpdatedDate = getdate()
WHERE EmployeeID = ?1;
INSERT INTO STATION.tbNurseUserRights (EmployeeID, EmployeeRights, UpdatedBy, UpdatedDate)
SELECT ?1, ?2, ?3, getdate() WHERE changes() = 0
