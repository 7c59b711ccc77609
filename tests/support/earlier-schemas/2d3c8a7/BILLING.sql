-- BILLING: posted charges of in-patient admissions and of out-patient visits.
-- Text columns use the TSQL collation, dates are 'YYYY-MM-DD HH:MM:SS' text or Null.

-- Daily bill of admissions: one line per posted charge. RefNum is the charge slip;
-- Status 'A' = posted, 'R' = revoked.
CREATE TABLE tbBillDailyBill (
  BillID       INTEGER PRIMARY KEY,
  IDNum        TEXT COLLATE TSQL NOT NULL,
  HospNum      TEXT COLLATE TSQL,
  TransDate    DATETIME,
  RevenueID    TEXT COLLATE TSQL,
  ItemID       TEXT COLLATE TSQL,
  Description  TEXT COLLATE TSQL,
  Quantity     DECIMAL(12,2),
  Amount       MONEY,
  RefNum       TEXT COLLATE TSQL,
  UserID       TEXT COLLATE TSQL,
  StationID    TEXT COLLATE TSQL,
  Status       TEXT COLLATE TSQL,
  RoomID       TEXT COLLATE TSQL,
  DoctorID     TEXT COLLATE TSQL,
  DoctorName   TEXT COLLATE TSQL,
  ARCode       TEXT COLLATE TSQL,
  PackageID    TEXT COLLATE TSQL,
  PatientType  TEXT COLLATE TSQL
);
CREATE INDEX ixBillDailyBill_RefNum ON tbBillDailyBill (RefNum);
CREATE INDEX ixBillDailyBill_IDNum ON tbBillDailyBill (IDNum);
CREATE INDEX ixBillDailyBill_HospNum ON tbBillDailyBill (HospNum);

-- The same for out-patient and emergency visits.
CREATE TABLE tbBillOPDailyOut (
  BillID       INTEGER PRIMARY KEY,
  IDNum        TEXT COLLATE TSQL NOT NULL,
  HospNum      TEXT COLLATE TSQL,
  TransDate    DATETIME,
  RevenueID    TEXT COLLATE TSQL,
  ItemID       TEXT COLLATE TSQL,
  Description  TEXT COLLATE TSQL,
  Quantity     DECIMAL(12,2),
  Amount       MONEY,
  RefNum       TEXT COLLATE TSQL,
  UserID       TEXT COLLATE TSQL,
  StationID    TEXT COLLATE TSQL,
  Status       TEXT COLLATE TSQL,
  RoomID       TEXT COLLATE TSQL,
  DoctorID     TEXT COLLATE TSQL,
  DoctorName   TEXT COLLATE TSQL,
  ARCode       TEXT COLLATE TSQL,
  PackageID    TEXT COLLATE TSQL,
  PatientType  TEXT COLLATE TSQL
);
CREATE INDEX ixBillOPDailyOut_RefNum ON tbBillOPDailyOut (RefNum);
CREATE INDEX ixBillOPDailyOut_IDNum ON tbBillOPDailyOut (IDNum);
CREATE INDEX ixBillOPDailyOut_HospNum ON tbBillOPDailyOut (HospNum);

-- Notes for billing on requests sent past a cash-basis condition with a
-- supervisor's approval, one row per request.
CREATE TABLE tbBillAdjustInfo (
  AdjustID      INTEGER PRIMARY KEY,
  IDNum         TEXT COLLATE TSQL NOT NULL,
  RevenueID     TEXT COLLATE TSQL,
  ItemID        TEXT COLLATE TSQL,
  Amount        MONEY,
  ApprovedBy    TEXT COLLATE TSQL,
  Quantity      DECIMAL(12,2),
  RequestNum    TEXT COLLATE TSQL,
  Remarks       TEXT COLLATE TSQL,
  TransDate     DATETIME
);
CREATE INDEX ixBillAdjustInfo_IDNum ON tbBillAdjustInfo (IDNum);

-- The patient fund (CDF): one row per amount granted to a hospital number.
CREATE TABLE tbParsCDFTransaction (
  CDFTransID   INTEGER PRIMARY KEY,
  HospNum      TEXT COLLATE TSQL NOT NULL,
  TransDate    DATETIME,
  Amount       MONEY,
  Remarks      TEXT COLLATE TSQL
);
CREATE INDEX ixParsCDFTransaction_HospNum ON tbParsCDFTransaction (HospNum);

-- The fund's amounts already used, one row per use (read by sp_Pars_Get_UtilizedCDF).
CREATE TABLE tbParsCDFUtilized (
  CDFUsedID    INTEGER PRIMARY KEY,
  HospNum      TEXT COLLATE TSQL NOT NULL,
  IDNum        TEXT COLLATE TSQL,
  TransDate    DATETIME,
  Amount       MONEY
);
CREATE INDEX ixParsCDFUtilized_HospNum ON tbParsCDFUtilized (HospNum);
