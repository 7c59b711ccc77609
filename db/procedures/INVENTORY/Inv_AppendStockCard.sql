-- The drug component's AppendStockCard; values 7, 11, 13, 15, 17 to 21 and 23
-- to 26 are not kept here, 27 is the component's own station.
-- One issue on the stock card, its unit price the amount over the quantity, and
-- the same line on the stay's daily bill.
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
        ?27 varchar(max);   -- station
INSERT INTO INVENTORY.tbInvStockcard (TransDate, LocationID, ItemID, Description, TransType, Quantity, SellingPrice,
  Amount, IDNum, HospNum, RefNum, ChargeSlip, PackageID, Remarks, UserID, StationID)
SELECT ?4, ?12, ?3, (SELECT m.Description FROM INVENTORY.tbInvMaster AS m WHERE m.ItemID = ?3), 'I', ?6,
  CASE WHEN ?6 <> 0 THEN ?8 / ?6 END, ?8, ?2, ?1, ?5, ?5, '', ?10, ?9, ?27
;
INSERT INTO BILLING.tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount,
  RefNum, UserID, StationID, Status, RoomID, PatientType)
SELECT ?2, ?1, ?4, ?16, ?3, (SELECT m.Description FROM INVENTORY.tbInvMaster AS m WHERE m.ItemID = ?3),
  ?6, ?8, ?5, ?9, ?27, 'A', ?14, ?22
WHERE IFNULL(?22, '') <> 'O';
INSERT INTO BILLING.tbBillOPDailyOut (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount,
  RefNum, UserID, StationID, Status, RoomID, PatientType)
SELECT ?2, ?1, ?4, ?16, ?3, (SELECT m.Description FROM INVENTORY.tbInvMaster AS m WHERE m.ItemID = ?3),
  ?6, ?8, ?5, ?9, ?27, 'A', ?14, ?22
WHERE IFNULL(?22, '') = 'O'
