-- The pulmonary report's work row: ?1 patient name, ?2 age, ?3 remarks, ?4 room, ?5 sex,
-- ?6 attending doctor, ?7 time taken, ?8 height, ?9 result date, ?10 result,
-- ?11 cardiologist, ?12 admission number.
INSERT INTO STATION.tbNursePulmoRep (PatientName, Age, Remarks, Room, Sex, AttendingDoctor, Transtime, Height,
  ResultDate, Result, Cardiologist, IDNum)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)
