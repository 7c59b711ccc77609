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

-- The laboratory's sections.
CREATE TABLE tbLabSection (
  SectionID   TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  SectionName TEXT COLLATE TSQL
);

-- One row per verified request (the log book's request number): the exam, its section,
-- when it was resulted and by whom, the charge slip it was paid on, and whether the
-- station printed it.
CREATE TABLE tbLabResult (
  RequestNum  INTEGER PRIMARY KEY,
  IDNum       TEXT COLLATE TSQL NOT NULL,
  HospNum     TEXT COLLATE TSQL,
  LabExamID   INTEGER,
  SectionID   TEXT COLLATE TSQL,
  ResultDate  DATETIME,
  ResultBy    TEXT COLLATE TSQL,
  ChargeSlip  TEXT COLLATE TSQL,
  Printed     INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixLabResult_Stay ON tbLabResult (IDNum, ResultDate);
-- The cumulative table reads a stay's results section by section and exam by exam
-- from this index alone: its sort by section, test and exam then meets short runs
-- already in order, where in date order each line lands anywhere.
CREATE INDEX ixLabResult_Section ON tbLabResult (IDNum, SectionID, LabExamID, ResultDate);
CREATE INDEX ixLabResult_ChargeSlip ON tbLabResult (ChargeSlip);

-- The result's lines: each test with its value, unit and normal values.
CREATE TABLE tbLabResultLine (
  LineID      INTEGER PRIMARY KEY,
  RequestNum  INTEGER NOT NULL,
  LineNo      INTEGER NOT NULL,
  Test        TEXT COLLATE TSQL,
  Value       TEXT COLLATE TSQL,
  Unit        TEXT COLLATE TSQL,
  NormalValue TEXT COLLATE TSQL
);
-- Carries what the cumulative table shows of a line, read from the index alone.
CREATE INDEX ixLabResultLine_Request ON tbLabResultLine (RequestNum, LineNo, Test, Value, Unit, NormalValue);
