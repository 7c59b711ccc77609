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

-- The charge-slip print work table: the lines of the slip being printed, one
-- table for every station, emptied when a number is drawn.
CREATE TABLE tbDRChargePrint (
  LineID       INTEGER PRIMARY KEY,
  ItemID       TEXT COLLATE TSQL,
  Amount       MONEY,
  Quantity     DECIMAL(12,2),
  RevenueID    TEXT COLLATE TSQL,
  Description  TEXT COLLATE TSQL
);

-- Oxygen charged by a tank's pressure drop: the readings beside the charge.
CREATE TABLE tbDROxygenMonitoring (
  OxygenID    INTEGER PRIMARY KEY,
  IDNum       TEXT COLLATE TSQL NOT NULL,
  RefNum      TEXT COLLATE TSQL,
  ItemID      TEXT COLLATE TSQL,
  InitialPSI  DECIMAL(12,2),
  LastPSI     DECIMAL(12,2),
  Quantity    DECIMAL(12,2),
  Amount      MONEY,
  TankNo      TEXT COLLATE TSQL,
  UserID      TEXT COLLATE TSQL,
  StationID   TEXT COLLATE TSQL,
  TransDate   DATETIME
);
CREATE INDEX ixDROxygenMonitoring_IDNum ON tbDROxygenMonitoring (IDNum);

-- Unit prices changed with a supervisor's approval, one row per charged line.
CREATE TABLE tbSupervisorTransaction (
  TransID       INTEGER PRIMARY KEY,
  IDNum         TEXT COLLATE TSQL NOT NULL,
  RevenueID     TEXT COLLATE TSQL,
  ItemID        TEXT COLLATE TSQL,
  SupervisorID  TEXT COLLATE TSQL,
  RefNum        TEXT COLLATE TSQL,
  Remarks       TEXT COLLATE TSQL,
  ORSection     TEXT COLLATE TSQL,
  UnitPrice     MONEY,
  UserID        TEXT COLLATE TSQL,
  TransDate     DATETIME
);
CREATE INDEX ixSupervisorTransaction_IDNum ON tbSupervisorTransaction (IDNum);

-- Requests the stations send to the departments (examinations, medicines,
-- supplies), one row per requested item; RequestNum is drawn by the database.
-- RevenueID is the department code, ItemID the exam or item code. RecordStatus:
-- '' or Null pending, 'X' processed by the department, 'R' revoked (with the
-- reason given when it was revoked in RevokeRemarks).
CREATE TABLE tbNurseCommunicationFile (
  RequestNum    INTEGER PRIMARY KEY,
  IDNum         TEXT COLLATE TSQL NOT NULL,
  HospNum       TEXT COLLATE TSQL,
  PatientType   TEXT COLLATE TSQL,
  RevenueID     TEXT COLLATE TSQL,
  ItemID        TEXT COLLATE TSQL,
  Description   TEXT COLLATE TSQL,
  Quantity      DECIMAL(12,2),
  Amount        MONEY,
  Stat          TEXT COLLATE TSQL,
  Remarks       TEXT COLLATE TSQL,
  RequestDate   DATETIME,
  RequestBy     TEXT COLLATE TSQL,
  StationID     TEXT COLLATE TSQL,
  RecordStatus  TEXT COLLATE TSQL,
  ProcessDate   DATETIME,
  ProcessBy     TEXT COLLATE TSQL,
  RevokeDate    DATETIME,
  RevokeBy      TEXT COLLATE TSQL,
  RevokeRemarks TEXT COLLATE TSQL,
  Dosage        TEXT COLLATE TSQL,
  SectionID     TEXT COLLATE TSQL,
  DoctorID      TEXT COLLATE TSQL,
  OtherInfo     TEXT COLLATE TSQL,
  IsGeneric     TEXT COLLATE TSQL,
  SpecimenID    TEXT COLLATE TSQL,
  TransplantID  TEXT COLLATE TSQL,
  DialysisID    TEXT COLLATE TSQL,
  AMPickup      INTEGER,
  DoctorName    TEXT COLLATE TSQL,
  PortableMachine INTEGER,
  Reason        TEXT COLLATE TSQL,
  ReferenceNum  INTEGER,
  PRINTGROUP    TEXT COLLATE TSQL,
  ResultDate    DATETIME,
  ResultBy      TEXT COLLATE TSQL
);
CREATE INDEX ixNurseCommunicationFile_Item ON tbNurseCommunicationFile (IDNum, RevenueID, ItemID);
CREATE INDEX ixNurseCommunicationFile_Reference ON tbNurseCommunicationFile (ReferenceNum);

-- The request counters, exactly one row: the next reference number of a
-- laboratory send.
CREATE TABLE tbNurseRequestCounter (
  ReferenceNum  INTEGER NOT NULL
);

-- A sending user's laboratory requests of the current send, one row per
-- laboratory exam; the send clears the user's rows before it writes.
CREATE TABLE tbNurse_StatRequest (
  StatRequestID INTEGER PRIMARY KEY,
  UserID        TEXT COLLATE TSQL NOT NULL,
  IDNum         TEXT COLLATE TSQL,
  RequestNum    INTEGER,
  ExamID        TEXT COLLATE TSQL,
  SpecimenID    TEXT COLLATE TSQL,
  SectionID     TEXT COLLATE TSQL,
  Stat          TEXT COLLATE TSQL,
  StationID     TEXT COLLATE TSQL,
  RequestDate   DATETIME
);
CREATE INDEX ixNurse_StatRequest_User ON tbNurse_StatRequest (UserID, IDNum);

-- Requests charged to the patient directly by the send, one row per request;
-- the send clears the sending user's rows first.
CREATE TABLE tbNurse_DepartmentCharging (
  ChargingID    INTEGER PRIMARY KEY,
  UserID        TEXT COLLATE TSQL NOT NULL,
  IDNum         TEXT COLLATE TSQL,
  RevenueID     TEXT COLLATE TSQL,
  ItemID        TEXT COLLATE TSQL,
  RequestNum    INTEGER,
  Quantity      DECIMAL(12,2),
  Amount        MONEY,
  ChargeDate    DATETIME
);
CREATE INDEX ixNurse_DepartmentCharging_Request ON tbNurse_DepartmentCharging (RequestNum);

-- Clinical-department assessments of a stay, one row per assessed item.
-- Status: '' open, 'Given' paid at the cashier, 'REVOKED'.
CREATE TABLE tbNurseClinicalAssessment (
  LineID        INTEGER PRIMARY KEY,
  IDNum         TEXT COLLATE TSQL NOT NULL,
  AssessNum     TEXT COLLATE TSQL,
  RevenueID     TEXT COLLATE TSQL,
  ItemID        TEXT COLLATE TSQL,
  Description   TEXT COLLATE TSQL,
  Quantity      DECIMAL(12,2),
  Amount        MONEY,
  AssessDate    DATETIME,
  UserID        TEXT COLLATE TSQL,
  StationID     TEXT COLLATE TSQL,
  Status        TEXT COLLATE TSQL,
  Remarks       TEXT COLLATE TSQL
);
CREATE INDEX ixNurseClinicalAssessment_IDNum ON tbNurseClinicalAssessment (IDNum);

-- Medicines requested for a patient and how many of them were given so far.
CREATE TABLE tbNursePatientMedicines (
  MedicineID    INTEGER PRIMARY KEY,
  IDNum         TEXT COLLATE TSQL NOT NULL,
  ItemID        TEXT COLLATE TSQL NOT NULL,
  Quantity      DECIMAL(12,2),
  Administered  DECIMAL(12,2),
  RequestDate   DATETIME
);
CREATE INDEX ixNursePatientMedicines_Item ON tbNursePatientMedicines (IDNum, ItemID);

-- Delivery records, one per posted delivery procedure of a stay. DeliveryNum is drawn by
-- the database; RefNum (charge slip) and ProcedureID name the posted procedure the
-- record belongs to. Codes: deliverymode '1' Cesarean section, '2' normal delivery;
-- Anesthesiatype '1'-'5'; Fetus '1'-'3' ('' = more, or not said); aogbs '1' term,
-- '2' pre-term. CSMarker1-5 are '0' for a Cesarean section, '' otherwise.
CREATE TABLE tbDRMasterFile (
  DeliveryNum      INTEGER PRIMARY KEY,
  IDNum            TEXT COLLATE TSQL NOT NULL,
  HospNum          TEXT COLLATE TSQL,
  Age              TEXT COLLATE TSQL,
  RoomID           TEXT COLLATE TSQL,
  DateofDelivery   DATETIME,
  operationstart   DATETIME,
  operationend     DATETIME,
  deliverymode     TEXT COLLATE TSQL,
  Anesthesiatype   TEXT COLLATE TSQL,
  Fetus            TEXT COLLATE TSQL,
  aogbs            TEXT COLLATE TSQL,
  CSMarker1        TEXT COLLATE TSQL,
  CSMarker2        TEXT COLLATE TSQL,
  CSMarker3        TEXT COLLATE TSQL,
  CSMarker4        TEXT COLLATE TSQL,
  CSMarker5        TEXT COLLATE TSQL,
  Remarks          TEXT COLLATE TSQL,
  UserID           TEXT COLLATE TSQL,
  Surgeon1         TEXT COLLATE TSQL,
  Surgeon2         TEXT COLLATE TSQL,
  Surgeon3         TEXT COLLATE TSQL,
  Anesth1          TEXT COLLATE TSQL,
  Anesth2          TEXT COLLATE TSQL,
  anesth3          TEXT COLLATE TSQL,
  CNurse1          TEXT COLLATE TSQL,
  CNurse2          TEXT COLLATE TSQL,
  SNurse1          TEXT COLLATE TSQL,
  SNurse2          TEXT COLLATE TSQL,
  preopdiagnosis   TEXT COLLATE TSQL,
  postopdiagnosis  TEXT COLLATE TSQL,
  RefNum           TEXT COLLATE TSQL,
  ProcedureID      TEXT COLLATE TSQL,
  TransDate        DATETIME
);
CREATE INDEX ixDRMasterFile_Procedure ON tbDRMasterFile (IDNum, RefNum, ProcedureID);
CREATE INDEX ixDRMasterFile_Delivery ON tbDRMasterFile (DateofDelivery);

-- The delivery modes a baby row picks from; Status 1 = offered. The pick list shows
-- the offered ones in ModeID order, and a baby row sends its mode's place in that list.
CREATE TABLE tbBuildDeliveryMode (
  ModeID       INTEGER PRIMARY KEY,
  Description  TEXT COLLATE TSQL,
  Status       INTEGER NOT NULL DEFAULT 1
);

-- The babies of a delivery record (TRANSNUM = its DeliveryNum). DeliveryMode holds the
-- ModeID of the mode picked, Null when none was.
CREATE TABLE TBDELIVERYBABYINFO (
  BabyID          INTEGER PRIMARY KEY,
  IDNum           TEXT COLLATE TSQL,
  RefNum          TEXT COLLATE TSQL,
  BabyNumber      TEXT COLLATE TSQL,
  Sex             TEXT COLLATE TSQL,
  BabyOut         TEXT COLLATE TSQL,
  APGAR           TEXT COLLATE TSQL,
  PlacentOut      TEXT COLLATE TSQL,
  Weight          TEXT COLLATE TSQL,
  Length          TEXT COLLATE TSQL,
  HeadC           TEXT COLLATE TSQL,
  ChestC          TEXT COLLATE TSQL,
  AbdominalC      TEXT COLLATE TSQL,
  ArmC            TEXT COLLATE TSQL,
  RectalC         TEXT COLLATE TSQL,
  Temperature     TEXT COLLATE TSQL,
  MotherBP        TEXT COLLATE TSQL,
  DeliveryMode    INTEGER,
  Remarks         TEXT COLLATE TSQL,
  TRANSNUM        INTEGER NOT NULL,
  UserID          TEXT COLLATE TSQL,
  TransDate       DATETIME
);
CREATE INDEX ixDeliveryBabyInfo_TransNum ON TBDELIVERYBABYINFO (TRANSNUM);

-- Operation charts, one per posted clinical operation. OPERATINGNUM is drawn by the
-- database; IDNUM (the stay), REFNUM (charge slip) and PostedItemID (the posted item it
-- was opened from, kept apart from ProcedureID, the procedure performed; Null on a chart
-- made before it was kept, which goes by ProcedureID) tie it to its posted line. USERID
-- is who saved it first. Times of day are stored on 1900-01-01, dates at midnight. Category:
-- '1' Medium, '2' Minor, '3' Major, '4' Open Heart. SC, Instrument, Sutures: 'Y'
-- complete, 'N' incomplete, '' not said. Narratives and remarks keep a typed
-- apostrophe as a backquote.
CREATE TABLE tbDRChart (
  OPERATINGNUM       INTEGER PRIMARY KEY,
  HospNum            TEXT COLLATE TSQL,
  IDNUM              TEXT COLLATE TSQL NOT NULL,
  TransDate          DATETIME,
  USERID             TEXT COLLATE TSQL,
  SurgeonID1         TEXT COLLATE TSQL,
  SurgeonID2         TEXT COLLATE TSQL,
  SurgeonID3         TEXT COLLATE TSQL,
  SnurseID1          TEXT COLLATE TSQL,
  SnurseID2          TEXT COLLATE TSQL,
  CnurseID1          TEXT COLLATE TSQL,
  CnurseID2          TEXT COLLATE TSQL,
  AnestheID          TEXT COLLATE TSQL,
  Anesthesia         TEXT COLLATE TSQL,
  OperationDate      DATETIME,
  OperationTime1     DATETIME,
  OperationTime2     DATETIME,
  ProcedureID        TEXT COLLATE TSQL,
  Category           TEXT COLLATE TSQL,
  SC                 TEXT COLLATE TSQL,
  prod               TEXT COLLATE TSQL,
  psod               TEXT COLLATE TSQL,
  procnd             TEXT COLLATE TSQL,
  psoc               TEXT COLLATE TSQL,
  meds               TEXT COLLATE TSQL,
  drains             TEXT COLLATE TSQL,
  pf                 TEXT COLLATE TSQL,
  ot                 TEXT COLLATE TSQL,
  PatientType        TEXT COLLATE TSQL,
  StationID          TEXT COLLATE TSQL,
  REFNUM             TEXT COLLATE TSQL,
  TimeOpened         DATETIME,
  AnesthesiaTime     DATETIME,
  AROD               TEXT COLLATE TSQL,
  Remarks            TEXT COLLATE TSQL,
  PHICCODE           TEXT COLLATE TSQL,
  PatientIn          DATETIME,
  PatientOut         DATETIME,
  ORNumber           TEXT COLLATE TSQL,
  Opfindings         TEXT COLLATE TSQL,
  Anesth1            TEXT COLLATE TSQL,
  Anesth2            TEXT COLLATE TSQL,
  Nurse3             TEXT COLLATE TSQL,
  CNOthers           TEXT COLLATE TSQL,
  SNOthers           TEXT COLLATE TSQL,
  RVSPoints          TEXT COLLATE TSQL,
  OtherSurgeons      TEXT COLLATE TSQL,
  ProphyLaxis        TEXT COLLATE TSQL,
  OperationDateEnd   DATETIME,
  SpecificDesc       TEXT COLLATE TSQL,
  Instrument         TEXT COLLATE TSQL,
  Sutures            TEXT COLLATE TSQL,
  AnesthesiaEndTime  DATETIME,
  PostedItemID       TEXT COLLATE TSQL
);
CREATE INDEX ixDRChart_Procedure ON tbDRChart (IDNUM, REFNUM, ProcedureID);

-- Mark-ups offered when a procedure is charged: tbMarkUp holds factors (1.25
-- adds 25%), tbDRMarkUp values combined with the price by Operation ('*' or
-- '+'); UseNewDRMarkUp picks the table. Status 'A' active, 'I' inactive.
CREATE TABLE tbMarkUp (
  MarkupID     TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  MarkUp       TEXT COLLATE TSQL,
  Description  TEXT COLLATE TSQL,
  Status       TEXT COLLATE TSQL,
  Operation    TEXT COLLATE TSQL
);

CREATE TABLE tbDRMarkUp (
  MarkupID     TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  MarkUp       TEXT COLLATE TSQL,
  Description  TEXT COLLATE TSQL,
  Status       TEXT COLLATE TSQL,
  Operation    TEXT COLLATE TSQL
);
