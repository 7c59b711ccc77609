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
-- is never sorted as a whole nor read line by line from the table. The stock card
-- is sought once per line by (RefNum, ItemID, IDNum), from the index alone; only a
-- line with a stock-card line behind it looks further. OFFSET keeps the first look-up
-- in its own query, run once per line, not copied into each column that uses it.
SELECT c.Dept, c.ItemID, c.Description, c.Qty, c.Amount, c.ChargeSlip, c.TransDate, c.UserID,
  CASE WHEN c.FirstStock IS NULL THEN '' ELSE
    IFNULL((SELECT s.LocationID FROM INVENTORY.tbInvStockcard AS s WHERE s.SequenceNumber = c.FirstStock), '')
  END AS LocationID,
  IFNULL(NULLIF(c.PackageID, ''), CASE WHEN c.FirstStock IS NULL THEN '' ELSE
    IFNULL((SELECT MAX(NULLIF(s.PackageID, '')) FROM INVENTORY.tbInvStockcard AS s
            WHERE s.RefNum = c.ChargeSlip AND s.ItemID = c.ItemID AND s.IDNum = c.IDNum), '')
  END) AS PackageID,
  CASE WHEN c.FirstStock IS NULL THEN '' ELSE
    IFNULL((SELECT s.Remarks FROM INVENTORY.tbInvStockcard AS s
            WHERE s.RefNum = c.ChargeSlip AND s.ItemID = c.ItemID AND s.IDNum = c.IDNum AND s.TransType = 'I'
            ORDER BY s.SequenceNumber LIMIT 1), '')
  END AS DosageID
FROM (SELECT b.*,
        (SELECT s.SequenceNumber FROM INVENTORY.tbInvStockcard AS s
         WHERE s.RefNum = b.ChargeSlip AND s.ItemID = b.ItemID AND s.IDNum = b.IDNum
         ORDER BY s.SequenceNumber LIMIT 1) AS FirstStock
      FROM (SELECT BillID, IDNum, RevenueID AS Dept, ItemID, Description, Quantity AS Qty, Amount,
              RefNum AS ChargeSlip, TransDate, UserID, PackageID
            FROM BILLING.tbBillDailyBill
            WHERE IDNum = ?2 AND StationID = ?3 AND IFNULL(Status, '') <> 'R'
            UNION ALL
            SELECT BillID, IDNum, RevenueID, ItemID, Description, Quantity, Amount, RefNum, TransDate, UserID,
              PackageID
            FROM BILLING.tbBillOPDailyOut
            WHERE IDNum = ?2 AND StationID = ?3 AND IFNULL(Status, '') <> 'R'
            ORDER BY TransDate DESC, BillID DESC) AS b
      LIMIT 9223372036854775807 OFFSET 0) AS c
