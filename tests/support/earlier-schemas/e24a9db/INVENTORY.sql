-- INVENTORY: stock locations, delivery-room packages and the stock card.
-- Text columns use the TSQL collation, dates are 'YYYY-MM-DD HH:MM:SS' text or Null.

-- Stock locations. InventoryType 'P' = pharmacy, 'C' = central-supply store.
CREATE TABLE tbInvLocation (
  LocationID     TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Location       TEXT COLLATE TSQL,
  InventoryType  TEXT COLLATE TSQL,
  Status         TEXT COLLATE TSQL
);

-- Packages with their price per rate class A to E.
CREATE TABLE tbInvPackage (
  PackageID    TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Description  TEXT COLLATE TSQL,
  RateA        NUMERIC,
  RateB        NUMERIC,
  RateC        NUMERIC,
  RateD        NUMERIC,
  RateE        NUMERIC,
  Status       TEXT COLLATE TSQL
);

-- Stock card: one line per issue, return or adjustment. RefNum is the charge slip
-- (e.g. C1041D), CreditMemoNum the credit memo of a return, PackageID the package a
-- charged item belongs to (empty when none).
CREATE TABLE tbInvStockcard (
  SequenceNumber  INTEGER PRIMARY KEY,
  TransDate       DATETIME,
  LocationID      TEXT COLLATE TSQL,
  ItemID          TEXT COLLATE TSQL,
  Description     TEXT COLLATE TSQL,
  TransType       TEXT COLLATE TSQL,
  Quantity        NUMERIC,
  UnitCost        NUMERIC,
  SellingPrice    NUMERIC,
  Amount          NUMERIC,
  IDNum           TEXT COLLATE TSQL,
  HospNum         TEXT COLLATE TSQL,
  RefNum          TEXT COLLATE TSQL,
  ChargeSlip      TEXT COLLATE TSQL,
  PackageID       TEXT COLLATE TSQL,
  CreditMemoNum   TEXT COLLATE TSQL,
  Remarks         TEXT COLLATE TSQL,
  UserID          TEXT COLLATE TSQL,
  StationID       TEXT COLLATE TSQL
);
CREATE INDEX ixInvStockcard_RefNum ON tbInvStockcard (RefNum);
CREATE INDEX ixInvStockcard_IDNum ON tbInvStockcard (IDNum, ItemID);
CREATE INDEX ixInvStockcard_CreditMemo ON tbInvStockcard (CreditMemoNum);

-- Items (medicines and supplies). IsPNF 1 = on the national formulary list.
CREATE TABLE tbInvMaster (
  ItemID       TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Description  TEXT COLLATE TSQL,
  Route        TEXT COLLATE TSQL,
  IsPNF        INTEGER NOT NULL DEFAULT 0,
  Status       TEXT COLLATE TSQL
);

-- Stock on hand of each item at each location.
CREATE TABLE tbInvOnHand (
  LocationID  TEXT COLLATE TSQL NOT NULL,
  ItemID      TEXT COLLATE TSQL NOT NULL,
  OnHand      NUMERIC NOT NULL DEFAULT 0,
  PRIMARY KEY (LocationID, ItemID)
);

-- The print lines of a credit memo, rebuilt before each print by the user who
-- prints it: RefNum is the credit-memo number, ChargeSlip the slip the line returns.
CREATE TABLE tbInvCMPrint (
  LineID       INTEGER PRIMARY KEY,
  UserID       TEXT COLLATE TSQL,
  RefNum       TEXT COLLATE TSQL,
  Description  TEXT COLLATE TSQL,
  Quantity     NUMERIC,
  Amount       NUMERIC,
  ChargeSlip   TEXT COLLATE TSQL,
  QtyIssued    INTEGER,
  IdNum        TEXT COLLATE TSQL
);
CREATE INDEX ixInvCMPrint_Memo ON tbInvCMPrint (IdNum, RefNum);
