-- Operating rooms: OR 3 is no longer in use, the minor-procedure room has no status
-- (counts as active).
INSERT INTO tbORRoom (RoomID, RoomName, Status, SortOrder) VALUES ('OR1', 'OR 1 - MAIN', 'Y', 1);
INSERT INTO tbORRoom (RoomID, RoomName, Status, SortOrder) VALUES ('OR2', 'OR 2 - OBSTETRIC', 'Y', 2);
INSERT INTO tbORRoom (RoomID, RoomName, Status, SortOrder) VALUES ('OR3', 'OR 3 - OLD WING', 'N', 3);
INSERT INTO tbORRoom (RoomID, RoomName, Status, SortOrder) VALUES ('MPR', 'MINOR PROCEDURE ROOM', NULL, 4);

-- The operating room's day: from 7:00 AM for twelve hours, in half hours.
INSERT INTO tbORApplication (StartTime, DayLength, ScheduleIncrement) VALUES ('1900-01-01 07:00:00', 720, 30);

-- Scheduled operations of today and the next days, in the rooms in use (one left
-- in the old wing's room, no longer in use, does not show). 2612003's caesarean came from a request.
INSERT INTO tbORSchedule (RoomID, StartTime, Length, Description, CategoryName, RequestID) VALUES
('OR1', '2026-12-12 07:30:00', 120, 'VILLANUEVA, KRISTINE MAE - REPEAT LOW SEGMENT CAESAREAN SECTION - DR. ALCANTARA', 'ELECTIVE', 1),
('OR1', '2026-12-12 10:00:00', 90, 'SANTOS, JENNIFER - TOTAL ABDOMINAL HYSTERECTOMY - DR. BAUTISTA', 'ELECTIVE', NULL),
('OR2', '2026-12-12 08:00:00', 60, 'NAVARRO, CECILIA - DILATATION AND CURETTAGE - DR. FERRER', 'MINOR', NULL),
('OR2', '2026-12-12 13:30:00', 90, 'O''BRIEN, MARY ANNE - EMERGENCY CAESAREAN SECTION, FETAL DISTRESS - DR. ALCANTARA', 'EMERGENCY', NULL),
('MPR', '2026-12-12 09:00:00', 30, 'PEÑA, LORNA - EXCISION OF BARTHOLIN CYST - DR. GALVEZ', 'MINOR', NULL),
('OR3', '2026-12-12 09:00:00', 60, 'SAMSON, ELENA - CONE BIOPSY OF CERVIX - DR. GALVEZ', 'ELECTIVE', NULL),
('OR1', '2026-12-13 08:00:00', 120, 'MENDOZA, ROWENA - BILATERAL TUBAL LIGATION - DR. BAUTISTA', 'ELECTIVE', NULL),
('OR2', '2026-12-13 11:00:00', 60, 'TAN, GRACE - CERVICAL CERCLAGE - DR. FERRER', 'ELECTIVE', NULL),
('MPR', '2026-12-13 14:00:00', 30, 'GARCIA, ANALYN - SUTURE OF PERINEAL LACERATION - DR. ALCANTARA', 'MINOR', NULL),
('OR1', '2026-12-14 09:30:00', 150, 'DELA CRUZ, ROSALINDA - MYOMECTOMY - DR. GALVEZ', 'ELECTIVE', NULL),
('OR2', '2026-12-15 07:00:00', 90, 'REYES, MARIA LOURDES - LOW SEGMENT CAESAREAN SECTION - DR. ALCANTARA', 'ELECTIVE', 2),
('OR1', '2026-12-16 10:00:00', 60, 'TAN, GRACE - DILATATION AND CURETTAGE - DR. FERRER', 'MINOR', NULL);

-- Requests: 2612003's, scheduled; 2612001's, scheduled for the 15th; 2612010's, still
-- waiting for the operating room.
INSERT INTO tbORRequest (RequestID, ScheduleDate, Details, RequestedStart, IDNum, RequestedBy, ProcedureID, SurgeonID,
  AnesthesiologistID, HospNum, StationID, Remarks, RoomID, ScheduledStart, Length, CategoryName, ScheduledBy,
  ScheduledDate, ProcedureName, RequestDate) VALUES
(1, '2026-12-12 07:00:00', 'Patient Name :VILLANUEVA, KRISTINE MAE Procedure :LOW SEGMENT CAESAREAN SECTION Surgeon:ALCANTARA, ROSARIO Anesthesiologist :ESGUERRA, RAMON ',
 '12/12/2026 7:00:00 AM', '2612003', 'DR02', 'O001', '1001', '1004', '0041203', 'DR', 'REPEAT CS, NPO SINCE MIDNIGHT', 'OR1',
 '2026-12-12 07:30:00', 120, 'ELECTIVE', 'OR06', '2026-12-11 15:20:00', 'LOW SEGMENT CAESAREAN SECTION', '2026-12-11 14:05:00'),
(2, '2026-12-15 07:00:00', 'Patient Name :REYES, MARIA LOURDES Procedure :LOW SEGMENT CAESAREAN SECTION Surgeon:ALCANTARA, ROSARIO Anesthesiologist : ',
 '12/15/2026 7:00:00 AM', '2612001', 'DR02', 'O001', '1001', '', '0041201', 'DR', NULL, 'OR2',
 '2026-12-15 07:00:00', 90, 'ELECTIVE', 'OR06', '2026-12-12 08:40:00', 'LOW SEGMENT CAESAREAN SECTION', '2026-12-12 08:10:00');
INSERT INTO tbORRequest (RequestID, ScheduleDate, Details, RequestedStart, IDNum, RequestedBy, ProcedureID, SurgeonID,
  AnesthesiologistID, HospNum, StationID, Remarks, ProcedureName, RequestDate) VALUES
(3, '2026-12-14 13:00:00', 'Patient Name :PASCUAL, TERESITA RAMOS Procedure :DILATATION AND CURETTAGE Surgeon:FERRER, LOURDES Anesthesiologist : ',
 '12/14/2026 1:00:00 PM', '2612010', 'DR04', 'O002', '1005', '', '0041210', 'DR', 'POSTMENOPAUSAL BLEEDING, FOR D&C ONCE HGB IS UP', 'DILATATION AND CURETTAGE',
 '2026-12-12 09:05:00');
