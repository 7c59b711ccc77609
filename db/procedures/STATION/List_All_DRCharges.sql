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
-- is sought once per line by (RefNum, ItemID, IDNum), from the index alone, and joined
-- by its key within each bill's own query; only a line with a stock-card line behind it
-- looks further. No query stands between the merge and the answer: each one the lines
-- pass through copies every text of every line.
SELECT Dept, ItemID, Description, Qty, Amount, ChargeSlip, TransDate, UserID, LocationID, PackageID, DosageID
FROM (SELECT b.BillID AS BillID, b.RevenueID AS Dept, b.ItemID AS ItemID, b.Description AS Description, b.Quantity AS Qty, b.Amount AS Amount, b.RefNum AS ChargeSlip,
        b.TransDate AS TransDate, b.UserID AS UserID,
        IFNULL(f.LocationID, '') AS LocationID,
        IFNULL(NULLIF(b.PackageID, ''), CASE WHEN f.SequenceNumber IS NULL THEN '' ELSE
          IFNULL((SELECT MAX(NULLIF(s.PackageID, '')) FROM INVENTORY.tbInvStockcard AS s
                  WHERE s.RefNum = b.RefNum AND s.ItemID = b.ItemID AND s.IDNum = b.IDNum), '')
        END) AS PackageID,
        CASE WHEN f.SequenceNumber IS NULL THEN '' ELSE
          IFNULL((SELECT s.Remarks FROM INVENTORY.tbInvStockcard AS s
                  WHERE s.RefNum = b.RefNum AND s.ItemID = b.ItemID AND s.IDNum = b.IDNum AND s.TransType = 'I'
                  ORDER BY s.SequenceNumber LIMIT 1), '')
        END AS DosageID
      FROM BILLING.tbBillDailyBill AS b
        LEFT JOIN INVENTORY.tbInvStockcard AS f ON f.SequenceNumber =
          (SELECT s.SequenceNumber FROM INVENTORY.tbInvStockcard AS s
           WHERE s.RefNum = b.RefNum AND s.ItemID = b.ItemID AND s.IDNum = b.IDNum
           ORDER BY s.SequenceNumber LIMIT 1)
      WHERE b.IDNum = ?2 AND b.StationID = ?3 AND IFNULL(b.Status, '') <> 'R'
      UNION ALL
      SELECT b.BillID, b.RevenueID, b.ItemID, b.Description, b.Quantity, b.Amount, b.RefNum, b.TransDate, b.UserID,
        IFNULL(f.LocationID, ''),
        IFNULL(NULLIF(b.PackageID, ''), CASE WHEN f.SequenceNumber IS NULL THEN '' ELSE
          IFNULL((SELECT MAX(NULLIF(s.PackageID, '')) FROM INVENTORY.tbInvStockcard AS s
                  WHERE s.RefNum = b.RefNum AND s.ItemID = b.ItemID AND s.IDNum = b.IDNum), '')
        END),
        CASE WHEN f.SequenceNumber IS NULL THEN '' ELSE
          IFNULL((SELECT s.Remarks FROM INVENTORY.tbInvStockcard AS s
                  WHERE s.RefNum = b.RefNum AND s.ItemID = b.ItemID AND s.IDNum = b.IDNum AND s.TransType = 'I'
                  ORDER BY s.SequenceNumber LIMIT 1), '')
        END
      FROM BILLING.tbBillOPDailyOut AS b
        LEFT JOIN INVENTORY.tbInvStockcard AS f ON f.SequenceNumber =
          (SELECT s.SequenceNumber FROM INVENTORY.tbInvStockcard AS s
           WHERE s.RefNum = b.RefNum AND s.ItemID = b.ItemID AND s.IDNum = b.IDNum
           ORDER BY s.SequenceNumber LIMIT 1)
      WHERE b.IDNum = ?2 AND b.StationID = ?3 AND IFNULL(b.Status, '') <> 'R'
      ORDER BY TransDate DESC, BillID DESC)
