-- ?1 room.
-- The room's class letter (its patients' rate class); no row for an unknown room.
SELECT r.RoomClassID
FROM BUILD_FILE.tbCoRoom AS r
WHERE r.RoomID = ?1
