-- BILLING: posted charges of in-patient admissions and of out-patient visits.
-- Text columns use the TSQL collation, dates are 'YYYY-MM-DD HH:MM:SS' text or Null.

-- Daily bill of admissions: one line per posted charge. RefNum is the charge slip.
CREATE TABLE tbBillDailyBill (
  BillID       INTEGER PRIMARY KEY,
  IDNum        TEXT COLLATE TSQL NOT NULL,
  HospNum      TEXT COLLATE TSQL,
  TransDate    DATETIME,
  RevenueID    TEXT COLLATE TSQL,
  ItemID       TEXT COLLATE TSQL,
  Description  TEXT COLLATE TSQL,
  Quantity     NUMERIC,
  Amount       NUMERIC,
  RefNum       TEXT COLLATE TSQL,
  UserID       TEXT COLLATE TSQL,
  StationID    TEXT COLLATE TSQL,
  Status       TEXT COLLATE TSQL
);
CREATE INDEX ixBillDailyBill_RefNum ON tbBillDailyBill (RefNum);
CREATE INDEX ixBillDailyBill_IDNum ON tbBillDailyBill (IDNum);

-- The same for out-patient and emergency visits.
CREATE TABLE tbBillOPDailyOut (
  BillID       INTEGER PRIMARY KEY,
  IDNum        TEXT COLLATE TSQL NOT NULL,
  HospNum      TEXT COLLATE TSQL,
  TransDate    DATETIME,
  RevenueID    TEXT COLLATE TSQL,
  ItemID       TEXT COLLATE TSQL,
  Description  TEXT COLLATE TSQL,
  Quantity     NUMERIC,
  Amount       NUMERIC,
  RefNum       TEXT COLLATE TSQL,
  UserID       TEXT COLLATE TSQL,
  StationID    TEXT COLLATE TSQL,
  Status       TEXT COLLATE TSQL
);
CREATE INDEX ixBillOPDailyOut_RefNum ON tbBillOPDailyOut (RefNum);
CREATE INDEX ixBillOPDailyOut_IDNum ON tbBillOPDailyOut (IDNum);
