-- The ECG report's work row: ?1 to ?10 the measurements and interpretation, ?11 patient
-- name, ?12 admission number, ?13 age, ?14 result date, ?15 exam time, ?16 room,
-- ?17 attending doctor, ?18 cardiologist, ?19 resident, ?20 blood pressure, ?21 weight.
INSERT INTO STATION.tbNurseECGRep (rhythm, atrial, ventric, pwave, pr_inter, qrs, st_seg, twave, qt_inter, interpret,
  PatientName, IDNum, Age, ResultDate, ExamTime, Room, AttendingDoctor, Cardiologist, ResidentID, bp, WT)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21)
