-- RADIOLOGY: the department's results as the station reads them, and the print work
-- table the station fills. Text columns use the TSQL collation, dates are
-- 'YYYY-MM-DD HH:MM:SS' text or Null.

-- The department's reading doctors (radiologists and sonologists).
CREATE TABLE tbRadiologist (
  ReaderID   TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  LastName   TEXT COLLATE TSQL,
  FirstName  TEXT COLLATE TSQL,
  MiddleName TEXT COLLATE TSQL
);

-- One result per request the department read (the log book's request number), one
-- table per kind. The reader is one of tbRadiologist, the exam the
-- catalogue's (BUILD_FILE). The print
-- fields travel unchanged onto the printed result; Verified marks a result released to
-- the wards, Printed one the station has printed.
CREATE TABLE tbXRResult (
  RequestNum     INTEGER PRIMARY KEY,
  IDNum          TEXT COLLATE TSQL NOT NULL,
  HospNum        TEXT COLLATE TSQL,
  ExamID         INTEGER,
  TransDate      DATETIME,
  ResultDate     DATETIME,
  ReaderID       TEXT COLLATE TSQL,
  Interpretation TEXT COLLATE TSQL,
  XrayNum        TEXT COLLATE TSQL,
  TelNum         TEXT COLLATE TSQL,
  ControlNum     TEXT COLLATE TSQL,
  Radiologist2   TEXT COLLATE TSQL,
  Remarks        TEXT COLLATE TSQL,
  RadCode        TEXT COLLATE TSQL,
  Radiologist3   TEXT COLLATE TSQL,
  Radiologist4   TEXT COLLATE TSQL,
  Verified       INTEGER NOT NULL DEFAULT 0,
  Printed        INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixXRResult_Stay ON tbXRResult (IDNum);

CREATE TABLE tbUlResult (
  RequestNum     INTEGER PRIMARY KEY,
  IDNum          TEXT COLLATE TSQL NOT NULL,
  HospNum        TEXT COLLATE TSQL,
  ExamID         INTEGER,
  TransDate      DATETIME,
  ResultDate     DATETIME,
  ReaderID       TEXT COLLATE TSQL,
  Interpretation TEXT COLLATE TSQL,
  XrayNum        TEXT COLLATE TSQL,
  TelNum         TEXT COLLATE TSQL,
  ControlNum     TEXT COLLATE TSQL,
  Radiologist2   TEXT COLLATE TSQL,
  Remarks        TEXT COLLATE TSQL,
  RadCode        TEXT COLLATE TSQL,
  Radiologist3   TEXT COLLATE TSQL,
  Radiologist4   TEXT COLLATE TSQL,
  Verified       INTEGER NOT NULL DEFAULT 0,
  Printed        INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixUlResult_Stay ON tbUlResult (IDNum);

CREATE TABLE tbCTResult (
  RequestNum     INTEGER PRIMARY KEY,
  IDNum          TEXT COLLATE TSQL NOT NULL,
  HospNum        TEXT COLLATE TSQL,
  ExamID         INTEGER,
  TransDate      DATETIME,
  ResultDate     DATETIME,
  ReaderID       TEXT COLLATE TSQL,
  Interpretation TEXT COLLATE TSQL,
  XrayNum        TEXT COLLATE TSQL,
  TelNum         TEXT COLLATE TSQL,
  ControlNum     TEXT COLLATE TSQL,
  Radiologist2   TEXT COLLATE TSQL,
  Remarks        TEXT COLLATE TSQL,
  RadCode        TEXT COLLATE TSQL,
  Radiologist3   TEXT COLLATE TSQL,
  Radiologist4   TEXT COLLATE TSQL,
  Verified       INTEGER NOT NULL DEFAULT 0,
  Printed        INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixCTResult_Stay ON tbCTResult (IDNum);

-- The result a user prints, kept per user and admission until that user's next print
-- of the admission (the 24 values of SPRADIO_ResultPrint, as text).
CREATE TABLE tbRadioResult (
  PrintID         INTEGER PRIMARY KEY,
  PatientName     TEXT COLLATE TSQL,
  HospNum         TEXT COLLATE TSQL,
  AttendingDoctor TEXT COLLATE TSQL,
  Examination     TEXT COLLATE TSQL,
  CivilStatus     TEXT COLLATE TSQL,
  Age             TEXT COLLATE TSQL,
  Sex             TEXT COLLATE TSQL,
  AdmNum          TEXT COLLATE TSQL,
  XrayNum         TEXT COLLATE TSQL,
  RoomNum         TEXT COLLATE TSQL,
  TransDate       TEXT COLLATE TSQL,
  Interpretation  TEXT COLLATE TSQL,
  ReadBy          TEXT COLLATE TSQL,
  Findings        TEXT COLLATE TSQL,
  TelNum          TEXT COLLATE TSQL,
  FileNum         TEXT COLLATE TSQL,
  ControlNum      TEXT COLLATE TSQL,
  UserID          TEXT COLLATE TSQL,
  Radiologist2    TEXT COLLATE TSQL,
  Remarks         TEXT COLLATE TSQL,
  Impression      TEXT COLLATE TSQL,
  RadCode         TEXT COLLATE TSQL,
  Radiologist3    TEXT COLLATE TSQL,
  Radiologist4    TEXT COLLATE TSQL
);
CREATE INDEX ixRadioResult_User ON tbRadioResult (UserID, AdmNum);
