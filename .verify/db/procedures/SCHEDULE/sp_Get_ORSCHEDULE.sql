-- ?1 a day (its time is not used). The operations scheduled to start that day in
-- the rooms in use (the rule of sp_List_ORRooms), by room and start.
DECLARE ?1 datetime;
SELECT r.RoomName, s.StartTime, s.Length, s.Description, s.CategoryName
FROM SCHEDULE.tbORSchedule AS s
JOIN SCHEDULE.tbORRoom AS r ON r.RoomID = s.RoomID
WHERE s.StartTime >= date(?1) AND s.StartTime < date(?1, '+1 day') AND ifnull(r.Status, 'Y') = 'Y'
ORDER BY r.SortOrder, s.StartTime
