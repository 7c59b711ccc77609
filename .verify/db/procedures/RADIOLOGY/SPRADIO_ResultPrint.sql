-- The print row of one result: ?1 patient name, ?2 hospital number, ?3 attending
-- doctor, ?4 examination, ?5 civil status, ?6 age, ?7 sex, ?8 admission number, ?9 X-ray
-- number, ?10 room, ?11 transaction date, ?12 interpretation, ?13 reading doctor,
-- ?14 findings, ?15 telephone, ?16 file number, ?17 control number, ?18 user,
-- ?19 second radiologist, ?20 remarks, ?21 impression, ?22 reader's code, ?23 third
-- and ?24 fourth radiologist.
INSERT INTO RADIOLOGY.tbRadioResult (PatientName, HospNum, AttendingDoctor, Examination, CivilStatus, Age, Sex,
  AdmNum, XrayNum, RoomNum, TransDate, Interpretation, ReadBy, Findings, TelNum, FileNum, ControlNum, UserID,
  Radiologist2, Remarks, Impression, RadCode, Radiologist3, Radiologist4)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24)
