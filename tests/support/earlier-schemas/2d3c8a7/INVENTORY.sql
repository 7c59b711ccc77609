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
  RateA        MONEY,
  RateB        MONEY,
  RateC        MONEY,
  RateD        MONEY,
  RateE        MONEY,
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
  Quantity        DECIMAL(12,2),
  UnitCost        MONEY,
  SellingPrice    MONEY,
  Amount          MONEY,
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
-- Description is the item's name, Strength (dose or form) what a charge may append to it;
-- SellingPriceIn is the in-patient price, SellingPriceOut the out-patient one.
-- Status 'I' = inactive.
CREATE TABLE tbInvMaster (
  ItemID           TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Description      TEXT COLLATE TSQL,
  Route            TEXT COLLATE TSQL,
  IsPNF            INTEGER NOT NULL DEFAULT 0,
  Status           TEXT COLLATE TSQL,
  Strength         TEXT COLLATE TSQL,
  SellingPriceIn   MONEY,
  SellingPriceOut  MONEY
);

-- The price company-account patients pay for an item at a location.
CREATE TABLE tbInvCompanyPrice (
  ItemID        TEXT COLLATE TSQL NOT NULL,
  LocationID    TEXT COLLATE TSQL NOT NULL,
  CompanyPrice  MONEY,
  PRIMARY KEY (ItemID, LocationID)
);

-- Stock on hand of each item at each location.
CREATE TABLE tbInvOnHand (
  LocationID  TEXT COLLATE TSQL NOT NULL,
  ItemID      TEXT COLLATE TSQL NOT NULL,
  OnHand      DECIMAL(12,2) NOT NULL DEFAULT 0,
  PRIMARY KEY (LocationID, ItemID)
);

-- The print lines of a credit memo, rebuilt before each print by the user who
-- prints it: RefNum is the credit-memo number, ChargeSlip the slip the line returns.
CREATE TABLE tbInvCMPrint (
  LineID       INTEGER PRIMARY KEY,
  UserID       TEXT COLLATE TSQL,
  RefNum       TEXT COLLATE TSQL,
  Description  TEXT COLLATE TSQL,
  Quantity     DECIMAL(12,2),
  Amount       MONEY,
  ChargeSlip   TEXT COLLATE TSQL,
  QtyIssued    INTEGER,
  IdNum        TEXT COLLATE TSQL
);
CREATE INDEX ixInvCMPrint_Memo ON tbInvCMPrint (IdNum, RefNum);

-- Oxygen tank readings: one row per use of a tank; the newest row of a tank
-- (TransDate) is its state. LastR 0 or below = the tank was emptied.
CREATE TABLE tbCSROxygen (
  OxygenID   INTEGER PRIMARY KEY,
  ItemID     TEXT COLLATE TSQL,
  TankNum    TEXT COLLATE TSQL,
  TransDate  DATETIME,
  InitialR   DECIMAL(12,2),
  LastR      DECIMAL(12,2),
  IDNum      TEXT COLLATE TSQL,
  RefNum     TEXT COLLATE TSQL
);
CREATE INDEX ixCSROxygen_Tank ON tbCSROxygen (TankNum, TransDate);
