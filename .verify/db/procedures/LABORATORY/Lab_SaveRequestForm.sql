-- One request-form row: ?1 form type ('NS' from a nursing station), ?2 exam,
-- ?3 specimen, ?4 user, ?5 section, ?6 requesting user, ?7 STAT flag, ?8 account
-- number of the stay, ?9 request number, ?10 requesting doctor, ?11 date and time,
-- ?12 encoding user.
INSERT INTO LABORATORY.tbLabRequestForm (FormType, ExamID, SpecimenID, UserID, SectionID, RequestedBy, Stat,
  AccountNum, RequestNum, DoctorID, RequestDate, EncodedBy)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, CAST(NULLIF(trim(?9), '') AS INTEGER), ?10, tsql_date(?11), ?12)
