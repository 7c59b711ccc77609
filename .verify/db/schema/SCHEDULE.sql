-- SCHEDULE: the operating-room schedule's tables the station reads.

-- Operating rooms. Status 'Y' active, 'N' no longer in use; Null counts as active.
-- SortOrder is the order of the rooms' lists.
CREATE TABLE tbORRoom (
  RoomID     TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  RoomName   TEXT COLLATE TSQL,
  Status     TEXT COLLATE TSQL,
  SortOrder  INTEGER
);

-- Settings of the operating room's schedule; the first row counts. StartTime is the
-- time of day the schedule starts (its date part is not used), DayLength and
-- ScheduleIncrement are minutes.
CREATE TABLE tbORApplication (
  StartTime          DATETIME,
  DayLength          INTEGER,
  ScheduleIncrement  INTEGER
);

-- The operations the operating room scheduled: room, start (day and time),
-- length in minutes, the text shown and its category. RequestID names the
-- station's request it came from, Null for the operating room's own entries.
CREATE TABLE tbORSchedule (
  ScheduleID    INTEGER PRIMARY KEY,
  RoomID        TEXT COLLATE TSQL NOT NULL,
  StartTime     DATETIME NOT NULL,
  Length        INTEGER NOT NULL,
  Description   TEXT COLLATE TSQL,
  CategoryName  TEXT COLLATE TSQL,
  RequestID     INTEGER
);
CREATE INDEX ixORSchedule_StartTime ON tbORSchedule (StartTime);

-- Requests for an operation from the stations, in the order of their values. The
-- station fills the first eleven and the procedure's name; the operating room
-- fills the rest when it schedules (or cancels) the request.
CREATE TABLE tbORRequest (
  RequestID           INTEGER PRIMARY KEY,
  ScheduleDate        DATETIME,
  Details             TEXT COLLATE TSQL,
  RequestedStart      TEXT COLLATE TSQL,
  IDNum               TEXT COLLATE TSQL,
  RequestedBy         TEXT COLLATE TSQL,
  ProcedureID         TEXT COLLATE TSQL,
  SurgeonID           TEXT COLLATE TSQL,
  AnesthesiologistID  TEXT COLLATE TSQL,
  HospNum             TEXT COLLATE TSQL,
  StationID           TEXT COLLATE TSQL,
  Remarks             TEXT COLLATE TSQL,
  RoomID              TEXT COLLATE TSQL,
  ScheduledStart      DATETIME,
  Length              INTEGER,
  CategoryName        TEXT COLLATE TSQL,
  AssistantSurgeonID  TEXT COLLATE TSQL,
  ScrubNurseID        TEXT COLLATE TSQL,
  CirculatingNurseID  TEXT COLLATE TSQL,
  AnesthesiaType      TEXT COLLATE TSQL,
  Diagnosis           TEXT COLLATE TSQL,
  ScheduledBy         TEXT COLLATE TSQL,
  ScheduledDate       DATETIME,
  CancelledBy         TEXT COLLATE TSQL,
  CancelledDate       DATETIME,
  CancelReason        TEXT COLLATE TSQL,
  ProcedureName       TEXT COLLATE TSQL,
  RequestDate         DATETIME
);
