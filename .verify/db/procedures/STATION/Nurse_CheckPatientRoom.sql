-- ?1 admission number, ?2 hospital number, ?3 the room the chart shows.
-- The admission's room and its station when the patient lies in another room
-- now; no row while the room is the same, and none for a visit.
SELECT p.RoomID AS RoomID, r.StationID AS StationID
FROM PATIENT_DATA.tbPatient AS p
LEFT JOIN BUILD_FILE.tbCoRoom AS r ON r.RoomID = p.RoomID
WHERE p.IDNum = trim(?1) AND p.HospNum = trim(?2) AND p.RoomID <> trim(?3)
