-- Appends one request line to the log book under a new RequestNum, pending.
-- ?1 hospital number, ?2 admission or visit number, ?3 patient type, ?4 item
-- code, ?5 amount, ?6 quantity, ?7 dosage (' ' for exams), ?8 laboratory section
-- (' ' for medicines), ?9 request date and time, ?10 department, ?11 requesting
-- doctor's code, ?12 ' ', ?13 user, ?14 remarks, ?15 description, ?16 station,
-- ?17 STAT flag, ?18 generic flag ('0' for exams), ?19 specimen, ?20 transplant,
-- ?21 dialysis, ?22 AM pick-up (0/1), ?23 requesting doctor's name, ?24 portable
-- machine (0/1), ?25 reason of the procedure. Medicine and supply requests send
-- the first 23 values only.
INSERT INTO STATION.tbNurseCommunicationFile (HospNum, IDNum, PatientType, ItemID, Amount, Quantity, Dosage,
  SectionID, RequestDate, RevenueID, DoctorID, OtherInfo, RequestBy, Remarks, Description, StationID, Stat, IsGeneric,
  SpecimenID, TransplantID, DialysisID, AMPickup, DoctorName, PortableMachine, Reason, RecordStatus)
VALUES (trim(?1), trim(?2), ?3, trim(?4), IFNULL(tsql_convert('money', NULLIF(trim(?5), '')), 0),
  IFNULL(tsql_convert('decimal(12,2)', NULLIF(trim(?6), '')), 1), ?7, trim(?8), tsql_date(?9), trim(?10), ?11, ?12, ?13, ?14, ?15,
  ?16, ?17, ?18, ?19, ?20, ?21, IFNULL(tsql_number(?22), 0), ?23, IFNULL(tsql_number(?24), 0), ?25, '')
