-- The reversal of a charged line: the same line negated on the stay's daily
-- bill, under the same slip, taking the description, doctor and package of the
-- first positive line it reverses, and a billing note with the approving
-- supervisor, the remarks and the signer's reason. Kind "C" is the only kind.
DECLARE ?1 varchar(max),   -- hospital number
        ?2 varchar(max),   -- admission or visit number
        ?3 varchar(max),   -- item
        ?4 money,          -- amount of the line as posted
        ?5 decimal(12,2),  -- quantity of the line as posted
        ?6 datetime,       -- date
        ?7 varchar(max),   -- department
        ?8 varchar(max),   -- user
        ?9 varchar(max),   -- patient type ("I" or "O")
        ?10 varchar(max),  -- kind ("C" cancel)
        ?11 varchar(max),  -- room
        ?12 varchar(max),  -- charge slip
        ?13 varchar(max),  -- receivable code
        ?14 varchar(max),  -- approving supervisor
        ?15 varchar(max),  -- remarks
        ?16 varchar(max);  -- the signer's reason
INSERT INTO BILLING.tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount,
  RefNum, UserID, StationID, Status, RoomID, DoctorID, DoctorName, ARCode, PackageID, PatientType)
SELECT ?2, ?1, ?6, ?7, ?3, o.Description, 0 - ?5, 0 - ?4, ?12, ?8, o.StationID, 'A', ?11, o.DoctorID,
  o.DoctorName, ?13, o.PackageID, ?9
FROM BILLING.tbBillDailyBill AS o
WHERE o.IDNum = ?2 AND o.ItemID = ?3 AND o.RefNum = ?12 AND o.RevenueID = ?7 AND o.Amount > 0 AND ?9 <> 'O' AND ?10 = 'C'
  AND IFNULL(o.Status, '') <> 'R'
ORDER BY o.BillID LIMIT 1;
INSERT INTO BILLING.tbBillOPDailyOut (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount,
  RefNum, UserID, StationID, Status, RoomID, DoctorID, DoctorName, ARCode, PackageID, PatientType)
SELECT ?2, ?1, ?6, ?7, ?3, o.Description, 0 - ?5, 0 - ?4, ?12, ?8, o.StationID, 'A', ?11, o.DoctorID,
  o.DoctorName, ?13, o.PackageID, ?9
FROM BILLING.tbBillOPDailyOut AS o
WHERE o.IDNum = ?2 AND o.ItemID = ?3 AND o.RefNum = ?12 AND o.RevenueID = ?7 AND o.Amount > 0 AND ?9 = 'O' AND ?10 = 'C'
  AND IFNULL(o.Status, '') <> 'R'
ORDER BY o.BillID LIMIT 1;
INSERT INTO BILLING.tbBillAdjustInfo (IDNum, RevenueID, ItemID, Amount, ApprovedBy, Quantity, RequestNum, Remarks,
  TransDate, Reason)
SELECT trim(?2), ?7, trim(?3), 0 - ?4, ?14, 0 - ?5, ?12, ?15, getdate(), ?16
WHERE ?10 = 'C'
