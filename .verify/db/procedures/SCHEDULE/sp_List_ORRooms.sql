-- The operating rooms in use (Status 'Y', or Null), in their order.
SELECT RoomName AS "Room Name"
FROM SCHEDULE.tbORRoom
WHERE ifnull(Status, 'Y') = 'Y'
ORDER BY SortOrder, RoomID
