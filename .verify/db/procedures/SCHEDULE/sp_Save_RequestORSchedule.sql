-- A station's request for an operation, 26 values in the order of tbORRequest's
-- columns: ?1 date and start of the operation, ?2 details, ?3 the start as typed,
-- ?4 admission number, ?5 requesting user, ?6 procedure code, ?7 surgeon, ?8
-- anesthesiologist, ?9 hospital number, ?10 station, ?11 remarks, ?12-?25 what the
-- operating room fills when it schedules (sent as Null), ?26 procedure name. A start
-- that is no date-time is refused by its conversion; nothing is written.
DECLARE ?1 datetime, ?2 varchar(max), ?3 varchar(50), ?4 varchar(20), ?5 varchar(20), ?6 varchar(20),
  ?7 varchar(20), ?8 varchar(20), ?9 varchar(20), ?10 varchar(10), ?11 varchar(max), ?12 varchar(10),
  ?13 datetime, ?14 int, ?15 varchar(50), ?16 varchar(20), ?17 varchar(20), ?18 varchar(20), ?19 varchar(50),
  ?20 varchar(max), ?21 varchar(20), ?22 datetime, ?23 varchar(20), ?24 datetime, ?25 varchar(max),
  ?26 varchar(200);
INSERT INTO SCHEDULE.tbORRequest (ScheduleDate, Details, RequestedStart, IDNum, RequestedBy, ProcedureID, SurgeonID,
  AnesthesiologistID, HospNum, StationID, Remarks, RoomID, ScheduledStart, Length, CategoryName, AssistantSurgeonID,
  ScrubNurseID, CirculatingNurseID, AnesthesiaType, Diagnosis, ScheduledBy, ScheduledDate, CancelledBy,
  CancelledDate, CancelReason, ProcedureName, RequestDate)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19,
  ?20, ?21, ?22, ?23, ?24, ?25, ?26, getdate())
