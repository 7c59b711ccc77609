-- STATION: the nursing stations' own tables.
-- Text columns use the TSQL collation (case-insensitive, trailing blanks ignored).
-- Dates are DATETIME columns holding 'YYYY-MM-DD HH:MM:SS' text, Null when not set.

-- One row per logged action. The program inserts Idnum, Transdate (GetDate()),
-- Remarks, UserID, Hostname (Host_Name()) and StationID; LogID is drawn by the database.
CREATE TABLE tbStationLogs (
  LogID      INTEGER PRIMARY KEY,
  Idnum      TEXT COLLATE TSQL,
  Transdate  DATETIME,
  Remarks    TEXT COLLATE TSQL,
  UserID     TEXT COLLATE TSQL,
  Hostname   TEXT COLLATE TSQL,
  StationID  TEXT COLLATE TSQL
);
CREATE INDEX ixStationLogs_Idnum ON tbStationLogs (Idnum);
CREATE INDEX ixStationLogs_UserDate ON tbStationLogs (UserID, Transdate);

-- The station's nursing settings, one row. The first ten columns are loaded at log-in
-- in this order, the last two are read by their own queries.
CREATE TABLE tbNursing_Settings (
  EnableMotherLabor           INTEGER,
  ValidateUnusedMedClearance  INTEGER,
  DRNoPreprinted              INTEGER,
  ShowPrecautions             INTEGER,
  NoRequestingAfterFinalNotice INTEGER,
  AppendDrugDescCharge        INTEGER,
  PrintPHCSRequest            INTEGER,
  AssessmentMaxItems          INTEGER,
  DRShowLabSpecimen           INTEGER,
  NurseResultDispositionOnly  INTEGER,
  ORDRMealDoctors             INTEGER,
  isAllowShowNewResult        INTEGER
);

-- System parameters: one row per setup name. Only rows with status 1 are loaded,
-- and a name may repeat (rows combine), so the name is not the key.
CREATE TABLE tbNurseSetup (
  SetupID      INTEGER PRIMARY KEY,
  Field        TEXT COLLATE TSQL NOT NULL,
  value        TEXT COLLATE TSQL,
  status       INTEGER NOT NULL DEFAULT 1,
  Description  TEXT COLLATE TSQL
);
CREATE INDEX ixNurseSetup_Field ON tbNurseSetup (Field);

-- Each employee's station rights: the codes each preceded by "|", e.g. |1|2|29.
CREATE TABLE tbNurseUserRights (
  EmployeeID      TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  EmployeeRights  TEXT COLLATE TSQL,
  UpdatedBy       TEXT COLLATE TSQL,
  UpdatedDate     DATETIME
);

-- The rights catalogue shown by the rights administration, in ItemNo order.
-- ItemID is the right code (at most two characters), Status 'A' = offered.
CREATE TABLE tbNurseUserSettings (
  ItemNo       INTEGER PRIMARY KEY,
  ItemID       TEXT COLLATE TSQL NOT NULL UNIQUE,
  Description  TEXT COLLATE TSQL,
  Status       TEXT COLLATE TSQL
);

-- Standard remarks offered as reasons of cancellations and returns. ListID says
-- which pick list shows the remark (3 = the stations' credit-memo and
-- cancellation remarks); Status 'A' = offered.
CREATE TABLE tbNurseCMRemarks (
  RemarksID  INTEGER PRIMARY KEY,
  ListID     INTEGER NOT NULL,
  Remarks    TEXT COLLATE TSQL NOT NULL,
  Status     TEXT COLLATE TSQL
);

-- Station reports offered in the chart; ReportType selects the report file.
CREATE TABLE tbNurse_ReportList (
  ReportListID  INTEGER PRIMARY KEY,
  ReportType    INTEGER NOT NULL,
  ReportName    TEXT COLLATE TSQL,
  RecordStatus  INTEGER NOT NULL DEFAULT 1
);

-- Discharge notices sent to Billing. RecordStatus: F final notice sent, P processing
-- sheet printed by Billing, Y forwarded to Billing, R revoked, S preliminary data.
-- A notice keeps its row after a revocation, so IDNum alone is not the key.
CREATE TABLE TBNURSEDISCHARGENOTICE (
  NoticeID        INTEGER PRIMARY KEY,
  IDNum           TEXT COLLATE TSQL NOT NULL,
  HospNum         TEXT COLLATE TSQL,
  PatientName     TEXT COLLATE TSQL,
  PatientType     TEXT COLLATE TSQL,
  StationID       TEXT COLLATE TSQL,
  RecordStatus    TEXT COLLATE TSQL,
  Noticedate      DATETIME,
  OrderedDate     DATETIME,
  BillUpTo        DATETIME,
  OperationDate   DATETIME,
  Procedures      TEXT COLLATE TSQL,
  FinalDiagnosis  TEXT COLLATE TSQL,
  MedicalFees     TEXT COLLATE TSQL,
  Remarks         TEXT COLLATE TSQL,
  SentBy          TEXT COLLATE TSQL,
  ClearDate       DATETIME,
  ClearedBy       TEXT COLLATE TSQL,
  ClearRemarks    TEXT COLLATE TSQL,
  RevokeDate      DATETIME,
  RevokedBy       TEXT COLLATE TSQL,
  RevokeRemarks   TEXT COLLATE TSQL
);
CREATE INDEX ixNurseDischargeNotice_IDNum ON TBNURSEDISCHARGENOTICE (IDNum, RecordStatus);

-- Labour records of mothers. Each save inserts a row and marks the older rows of the
-- same admission PREVIOUS = 1. A revoked mother's IDNUM is prefixed with "X".
CREATE TABLE TBMOTHERLABOR (
  LaborID       INTEGER PRIMARY KEY,
  IDNUM         TEXT COLLATE TSQL NOT NULL,
  STARTEDLABOR  DATETIME,
  ENDLABOR      DATETIME,
  TRANSDATE     DATETIME,
  USERID        TEXT COLLATE TSQL,
  HOSTNAME      TEXT COLLATE TSQL,
  PREVIOUS      INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixMotherLabor_IDNUM ON TBMOTHERLABOR (IDNUM);

-- The station's number counters, exactly one row: each column holds the next number.
CREATE TABLE tbDRChargeSlip (
  Chargeslip   INTEGER NOT NULL,
  OChargeSlip  INTEGER NOT NULL,
  IChargeSlip  INTEGER NOT NULL,
  AssessNum    INTEGER NOT NULL
);

-- Requests the stations send to the departments (examinations, medicines,
-- supplies), one row per requested item; RequestNum is drawn by the database.
-- RevenueID is the department code, ItemID the exam or item code. RecordStatus:
-- '' or Null pending, 'X' processed by the department, 'R' revoked.
CREATE TABLE tbNurseCommunicationFile (
  RequestNum    INTEGER PRIMARY KEY,
  IDNum         TEXT COLLATE TSQL NOT NULL,
  HospNum       TEXT COLLATE TSQL,
  PatientType   TEXT COLLATE TSQL,
  RevenueID     TEXT COLLATE TSQL,
  ItemID        TEXT COLLATE TSQL,
  Description   TEXT COLLATE TSQL,
  Quantity      NUMERIC,
  Amount        NUMERIC,
  Stat          TEXT COLLATE TSQL,
  Remarks       TEXT COLLATE TSQL,
  RequestDate   DATETIME,
  RequestBy     TEXT COLLATE TSQL,
  StationID     TEXT COLLATE TSQL,
  RecordStatus  TEXT COLLATE TSQL,
  ProcessDate   DATETIME,
  ProcessBy     TEXT COLLATE TSQL,
  RevokeDate    DATETIME,
  RevokeBy      TEXT COLLATE TSQL
);
CREATE INDEX ixNurseCommunicationFile_Item ON tbNurseCommunicationFile (IDNum, RevenueID, ItemID);

-- Medicines requested for a patient and how many of them were given so far.
CREATE TABLE tbNursePatientMedicines (
  MedicineID    INTEGER PRIMARY KEY,
  IDNum         TEXT COLLATE TSQL NOT NULL,
  ItemID        TEXT COLLATE TSQL NOT NULL,
  Quantity      NUMERIC,
  Administered  NUMERIC,
  RequestDate   DATETIME
);
CREATE INDEX ixNursePatientMedicines_Item ON tbNursePatientMedicines (IDNum, ItemID);
