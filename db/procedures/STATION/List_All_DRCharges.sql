-- ?1 hospital number, ?2 admission or visit number, ?3 station.
-- The station's posted lines of the stay, revoked ones (Status 'R' in any case, as the
-- server compares) left out, newest first:
-- department, item, description, quantity, amount, charge slip, date, then the
-- user and, from the first stock-card line behind the line, its stock location
-- (blank when there is none: the line was charged, not issued), the package
-- (the daily bill's, else the stock card's) and the dosage. A reversal is a
-- line of its own, with negative quantity and amount.
-- Each bill is read newest first along its (IDNum, TransDate, BillID, ...) index,
-- which holds every column listed, and the two are merged, so a long stay's list
-- is never sorted as a whole nor read line by line from the table; the stock card
-- is looked up by (RefNum, ItemID, IDNum).
SELECT b.Dept, b.ItemID, b.Description, b.Qty, b.Amount, b.ChargeSlip, b.TransDate, b.UserID,
  IFNULL((SELECT s.LocationID FROM INVENTORY.tbInvStockcard AS s
          WHERE s.RefNum = b.ChargeSlip AND s.ItemID = b.ItemID AND s.IDNum = b.IDNum
          ORDER BY s.SequenceNumber LIMIT 1), '') AS LocationID,
  IFNULL(NULLIF(b.PackageID, ''),
         IFNULL((SELECT MAX(NULLIF(s.PackageID, '')) FROM INVENTORY.tbInvStockcard AS s
                 WHERE s.RefNum = b.ChargeSlip AND s.ItemID = b.ItemID AND s.IDNum = b.IDNum), '')) AS PackageID,
  IFNULL((SELECT s.Remarks FROM INVENTORY.tbInvStockcard AS s
          WHERE s.RefNum = b.ChargeSlip AND s.ItemID = b.ItemID AND s.IDNum = b.IDNum AND s.TransType = 'I'
          ORDER BY s.SequenceNumber LIMIT 1), '') AS DosageID
FROM (SELECT BillID, IDNum, RevenueID AS Dept, ItemID, Description, Quantity AS Qty, Amount, RefNum AS ChargeSlip,
        TransDate, UserID, PackageID
      FROM BILLING.tbBillDailyBill WHERE IDNum = ?2 AND StationID = ?3 AND IFNULL(Status, '') COLLATE TSQL <> 'R'
      UNION ALL
      SELECT BillID, IDNum, RevenueID, ItemID, Description, Quantity, Amount, RefNum, TransDate, UserID, PackageID
      FROM BILLING.tbBillOPDailyOut WHERE IDNum = ?2 AND StationID = ?3 AND IFNULL(Status, '') COLLATE TSQL <> 'R'
      ORDER BY TransDate DESC, BillID DESC) AS b
