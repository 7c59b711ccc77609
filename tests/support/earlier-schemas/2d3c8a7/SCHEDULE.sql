-- SCHEDULE: the operating-room schedule's tables the station reads.

-- Operating rooms. Status 'Y' active, 'N' no longer in use; Null counts as active.
-- SortOrder is the order of the rooms' lists.
CREATE TABLE tbORRoom (
  RoomID     TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  RoomName   TEXT COLLATE TSQL,
  Status     TEXT COLLATE TSQL,
  SortOrder  INTEGER
);
