-- ?1 hospital number, ?2 admission or visit number, ?3 station.
-- The station's posted lines of the stay, revoked ones (Status 'R' in any case, as the
-- server compares) left out, newest first: department, item, description, quantity,
-- amount, charge slip, date, user, then from the line's own stock-card line its
-- location, package and dosage. A line's own stock-card line is one of its slip, item
-- and stay issued from a location of its department ('CS' from a central-supply
-- location, else 'PH'): the n-th line of that slip, item, department, quantity and
-- amount, oldest first, has the n-th stock-card line with that quantity and amount;
-- a line past those has the department's first. None for a line whose department
-- issued nothing of the item on the slip: it was charged, not issued, and shows
-- blanks. The package is the line's own on the bill, else its stock-card line's; the
-- dosage that of the issue: its stock-card line when that is an issue (positive,
-- without a credit memo, not a return), else the department's first issue. Last the
-- line's own key: its bill (0 the daily bill, 1 the visits') and BillID.
-- Each bill is read newest first along its (IDNum, TransDate, BillID, ...) index and
-- the two are merged, so a long stay's list is never sorted as a whole. Only a line of
-- a stock department ('CS', 'PH') seeks the stock card and its slip's other lines, by
-- their slip's indexes, and only a line of an item issued more than once on its slip
-- counts the lines before it. OFFSET keeps that step in its own query, run once per line.
SELECT c.Dept, c.ItemID, c.Description, c.Qty, c.Amount, c.ChargeSlip, c.TransDate, c.UserID,
  IFNULL(o.LocationID, '') AS LocationID,
  CASE WHEN trim(IFNULL(c.PackageID, '')) <> '' THEN c.PackageID ELSE IFNULL(o.PackageID, '') END AS PackageID,
  CASE WHEN c.Line IS NULL THEN ''
       WHEN IFNULL(o.CreditMemoNum, '') = '' AND IFNULL(o.TransType, '') <> 'R' AND o.Quantity > 0
         THEN IFNULL(o.Remarks, '')
       ELSE IFNULL((SELECT s.Remarks FROM INVENTORY.tbInvStockcard AS s
                    WHERE s.RefNum = c.ChargeSlip AND s.ItemID = c.ItemID AND s.IDNum = c.IDNum
              AND CASE WHEN (SELECT l.InventoryType FROM INVENTORY.tbInvLocation AS l WHERE l.LocationID = s.LocationID) = 'C'
                THEN 'CS' ELSE 'PH' END = c.StockDept
                      AND IFNULL(s.CreditMemoNum, '') = '' AND IFNULL(s.TransType, '') <> 'R' AND s.Quantity > 0
                    ORDER BY s.SequenceNumber LIMIT 1), '') END
    AS DosageID, c.Bill, c.BillID
FROM (SELECT b.*,
        CASE WHEN b.StockDept IS NULL THEN NULL ELSE
          (SELECT CASE WHEN COUNT(*) < 2 THEN MIN(s.SequenceNumber) ELSE
             IFNULL((SELECT t.SequenceNumber FROM INVENTORY.tbInvStockcard AS t
                     WHERE t.RefNum = b.ChargeSlip AND t.ItemID = b.ItemID AND t.IDNum = b.IDNum
              AND CASE WHEN (SELECT l.InventoryType FROM INVENTORY.tbInvLocation AS l WHERE l.LocationID = t.LocationID) = 'C'
                THEN 'CS' ELSE 'PH' END = b.StockDept
                       AND t.Quantity = b.Qty AND t.Amount = b.Amount
                       AND (SELECT COUNT(*) FROM INVENTORY.tbInvStockcard AS e
                            WHERE e.RefNum = b.ChargeSlip AND e.ItemID = b.ItemID AND e.IDNum = b.IDNum
              AND CASE WHEN (SELECT l.InventoryType FROM INVENTORY.tbInvLocation AS l WHERE l.LocationID = e.LocationID) = 'C'
                THEN 'CS' ELSE 'PH' END = b.StockDept
                              AND e.Quantity = b.Qty AND e.Amount = b.Amount AND e.SequenceNumber < t.SequenceNumber)
                           = (SELECT COUNT(*) FROM BILLING.tbBillDailyBill AS x
                     WHERE x.RefNum = b.ChargeSlip AND x.ItemID = b.ItemID AND +x.IDNum = b.IDNum AND x.StationID = ?3
                       AND IFNULL(x.Status, '') <> 'R' AND upper(trim(x.RevenueID)) = b.StockDept
                       AND x.Quantity = b.Qty AND x.Amount = b.Amount
                       AND (IFNULL(x.TransDate, '') < IFNULL(b.TransDate, '')
                            OR (IFNULL(x.TransDate, '') = IFNULL(b.TransDate, '') AND x.BillID < b.BillID + b.Bill)))
                   + (SELECT COUNT(*) FROM BILLING.tbBillOPDailyOut AS x
                     WHERE x.RefNum = b.ChargeSlip AND x.ItemID = b.ItemID AND +x.IDNum = b.IDNum AND x.StationID = ?3
                       AND IFNULL(x.Status, '') <> 'R' AND upper(trim(x.RevenueID)) = b.StockDept
                       AND x.Quantity = b.Qty AND x.Amount = b.Amount
                       AND (IFNULL(x.TransDate, '') < IFNULL(b.TransDate, '')
                            OR (IFNULL(x.TransDate, '') = IFNULL(b.TransDate, '') AND x.BillID < b.BillID + b.Bill - 1)))),
                    MIN(s.SequenceNumber)) END
           FROM INVENTORY.tbInvStockcard AS s
           WHERE s.RefNum = b.ChargeSlip AND s.ItemID = b.ItemID AND s.IDNum = b.IDNum
              AND CASE WHEN (SELECT l.InventoryType FROM INVENTORY.tbInvLocation AS l WHERE l.LocationID = s.LocationID) = 'C'
                THEN 'CS' ELSE 'PH' END = b.StockDept) END AS Line
      FROM (SELECT 0 AS Bill, BillID, IDNum, RevenueID AS Dept, ItemID, Description, Quantity AS Qty, Amount,
              RefNum AS ChargeSlip, TransDate, UserID, PackageID,
              CASE WHEN upper(trim(RevenueID)) IN ('CS', 'PH') THEN upper(trim(RevenueID)) END AS StockDept
            FROM BILLING.tbBillDailyBill
            WHERE IDNum = ?2 AND StationID = ?3 AND IFNULL(Status, '') <> 'R'
            UNION ALL
            SELECT 1, BillID, IDNum, RevenueID, ItemID, Description, Quantity, Amount, RefNum, TransDate, UserID,
              PackageID, CASE WHEN upper(trim(RevenueID)) IN ('CS', 'PH') THEN upper(trim(RevenueID)) END
            FROM BILLING.tbBillOPDailyOut
            WHERE IDNum = ?2 AND StationID = ?3 AND IFNULL(Status, '') <> 'R'
            ORDER BY TransDate DESC, BillID DESC) AS b
      LIMIT 9223372036854775807 OFFSET 0) AS c
LEFT JOIN INVENTORY.tbInvStockcard AS o ON o.SequenceNumber = c.Line
