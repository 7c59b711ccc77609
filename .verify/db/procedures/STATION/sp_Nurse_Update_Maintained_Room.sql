-- ?1 admission number, ?2 user, ?3 new status ('R' releases the room).
-- The room kept for the patient takes the status. Refused, nothing written, when no
-- room is kept for her.
SELECT raiserror('No room is kept for admission ' || trim(?1) || '.')
WHERE NOT EXISTS (SELECT 1 FROM STATION.tbNurseMaintainedRoom WHERE IDNum = ?1 AND Status = 'M');
UPDATE STATION.tbNurseMaintainedRoom
SET Status = ?3, UpdatedBy = ?2, UpdatedDate = getdate()
WHERE IDNum = ?1 AND Status = 'M'
