-- ?1 admission number.
-- The room still kept for the patient while she lies elsewhere; no row when none is.
SELECT IDNum, RoomID, MaintainedBy, MaintainedDate
FROM STATION.tbNurseMaintainedRoom
WHERE IDNum = ?1 AND Status = 'M'
