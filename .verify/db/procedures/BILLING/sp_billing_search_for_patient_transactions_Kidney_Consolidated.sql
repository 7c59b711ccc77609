-- ?1 admission number (not used here: always empty), ?2 visit number.
-- The visit's posted billing lines, as the admission's procedure gives them.
SELECT b.RevenueID, b.ItemID, ifnull(r.DRCR, '') AS DrCr, ifnull(r.LGRP, '') AS LGRP,
       ifnull(r.LocationID, '') AS LocationID, 0 AS hemorequest, b.Amount
FROM BILLING.tbBillOPDailyOut AS b
LEFT JOIN BUILD_FILE.tbCoRevenueCode AS r ON r.RevenueID = b.RevenueID
WHERE b.IDNum = ?2 AND ifnull(b.Status, '') <> 'R'
  AND (?1 IS NULL OR ?1 = ?1)
ORDER BY b.BillID
