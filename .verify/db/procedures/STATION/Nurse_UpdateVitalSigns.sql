-- Adds one vital-signs reading to a stay: ?1 admission number, ?2 time of the
-- reading, ?3 blood pressure ("120/80"), ?4 temperature, ?5 pulse rate, ?6
-- respiratory rate, ?7 the signing nurse, ?8 oxygen saturation, ?9 monitoring
-- profile text, ?10 its number ('' when none was chosen), ?11 status ('DONE').
INSERT INTO STATION.tbNurseVitalSigns (IDNum, TransDate, BloodPressure, Temperature, PulseRate, RespiratoryRate,
  UserID, OxygenSaturation, MonitoringProfile, ProfileID, Status)
VALUES (trim(?1), tsql_date(?2), ?3, ?4, ?5, ?6, trim(?7), ?8, ?9, tsql_number(NULLIF(trim(?10), '')), ?11)
