-- ?1 admission number, ?2 visit number (not used here: always empty).
-- The admission's posted billing lines, charges and deductions alike, with the
-- columns the patient-fund statement sorts them by: the revenue code's debit or
-- credit type and ledger group, and its stock location.
SELECT b.RevenueID, b.ItemID, ifnull(r.DRCR, '') AS DrCr, ifnull(r.LGRP, '') AS LGRP,
       ifnull(r.LocationID, '') AS LocationID, 0 AS hemorequest, b.Amount
FROM BILLING.tbBillDailyBill AS b
LEFT JOIN BUILD_FILE.tbCoRevenueCode AS r ON r.RevenueID = b.RevenueID
WHERE b.IDNum = ?1 AND ifnull(b.Status, '') <> 'R'
  AND (?2 IS NULL OR ?2 = ?2)
ORDER BY b.BillID
