-- The drug component's AppendStockCard; values 7, 11, 13, 15, 17 to 21, 23, 24
-- and 26 to 28 are not kept here, 29 is the component's own station.
-- One issue on the stock card, its unit price the amount over the quantity, and
-- the same line on the stay's daily bill. With a credit-memo number (25) the
-- line is a return: negative, under the slip of the issue it takes back, and
-- refused when it would take back more than the slip still has out at its
-- location, in quantity or in value: a return counts under the slip it takes
-- back, its ChargeSlip when the department wrote it under the memo's number.
DECLARE ?1 varchar(max),    -- hospital number
        ?2 varchar(max),    -- admission or visit number
        ?3 varchar(max),    -- item
        ?4 datetime,        -- date
        ?5 varchar(max),    -- charge slip
        ?6 decimal(12,2),   -- quantity
        ?8 money,           -- amount
        ?9 varchar(max),    -- user
        ?10 varchar(max),   -- dosage
        ?12 varchar(max),   -- stock location
        ?14 varchar(max),   -- room
        ?16 varchar(max),   -- revenue ("CS" or "PH")
        ?22 varchar(max),   -- patient type ("O" a visit)
        ?25 varchar(max),   -- credit-memo number of a return
        ?29 varchar(max);   -- station
SELECT raiserror('Quantity returned is greater than quantity issued.')
FROM (SELECT IFNULL(SUM(s.Quantity), 0) AS Quantity, IFNULL(SUM(s.Amount), 0) AS Amount
      FROM INVENTORY.tbInvStockcard AS s
      WHERE s.IDNum = ?2 AND s.ItemID = ?3 AND s.LocationID = ?12
        AND CASE WHEN trim(IFNULL(s.CreditMemoNum, '')) <> '' AND trim(IFNULL(s.ChargeSlip, '')) <> ''
                 THEN s.ChargeSlip ELSE s.RefNum END COLLATE TSQL = ?5) AS held
WHERE IFNULL(trim(?25), '') <> '' AND (held.Quantity + ?6 < 0 OR held.Amount + ?8 < 0);
INSERT INTO INVENTORY.tbInvStockcard (TransDate, LocationID, ItemID, Description, TransType, Quantity, SellingPrice,
  Amount, IDNum, HospNum, RefNum, ChargeSlip, PackageID, CreditMemoNum, Remarks, UserID, StationID)
SELECT ?4, ?12, ?3, (SELECT m.Description FROM INVENTORY.tbInvMaster AS m WHERE m.ItemID = ?3),
  CASE WHEN IFNULL(trim(?25), '') <> '' THEN 'R' ELSE 'I' END, ?6,
  CASE WHEN ?6 <> 0 THEN ?8 / ?6 END, ?8, ?2, ?1, ?5, ?5, '', NULLIF(trim(?25), ''), ?10, ?9, ?29
;
INSERT INTO BILLING.tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount,
  RefNum, UserID, StationID, Status, RoomID, PatientType)
SELECT ?2, ?1, ?4, ?16, ?3, (SELECT m.Description FROM INVENTORY.tbInvMaster AS m WHERE m.ItemID = ?3),
  ?6, ?8, ?5, ?9, ?29, 'A', ?14, ?22
WHERE IFNULL(?22, '') <> 'O';
INSERT INTO BILLING.tbBillOPDailyOut (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount,
  RefNum, UserID, StationID, Status, RoomID, PatientType)
SELECT ?2, ?1, ?4, ?16, ?3, (SELECT m.Description FROM INVENTORY.tbInvMaster AS m WHERE m.ItemID = ?3),
  ?6, ?8, ?5, ?9, ?29, 'A', ?14, ?22
WHERE IFNULL(?22, '') = 'O'
