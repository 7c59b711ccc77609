-- LABORATORY: the laboratory's tables that the station writes through its procedures.
-- Text columns use the TSQL collation, dates are 'YYYY-MM-DD HH:MM:SS' text or Null.

-- The laboratory request form's work rows, one per request on the form, kept per
-- user until the user's next form.
CREATE TABLE tbLabRequestForm (
  FormID        INTEGER PRIMARY KEY,
  FormType      TEXT COLLATE TSQL,
  ExamID        TEXT COLLATE TSQL,
  SpecimenID    TEXT COLLATE TSQL,
  UserID        TEXT COLLATE TSQL NOT NULL,
  SectionID     TEXT COLLATE TSQL,
  RequestedBy   TEXT COLLATE TSQL,
  Stat          TEXT COLLATE TSQL,
  AccountNum    TEXT COLLATE TSQL,
  RequestNum    INTEGER,
  DoctorID      TEXT COLLATE TSQL,
  RequestDate   DATETIME,
  EncodedBy     TEXT COLLATE TSQL
);
CREATE INDEX ixLabRequestForm_User ON tbLabRequestForm (UserID);
