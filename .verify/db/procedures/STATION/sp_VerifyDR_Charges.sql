-- ?1 admission or visit number, ?2 item, ?3 charge slip, ?4 department.
-- What one posted line still charges: the line and its reversals summed under
-- its slip. No row when nothing was posted under that slip.
SELECT SUM(b.Amount) AS Amount
FROM (SELECT RevenueID, ItemID, Amount, RefNum, Status FROM BILLING.tbBillDailyBill WHERE IDNum = ?1
      UNION ALL
      SELECT RevenueID, ItemID, Amount, RefNum, Status FROM BILLING.tbBillOPDailyOut WHERE IDNum = ?1) AS b
WHERE b.ItemID = ?2 AND b.RefNum = ?3 AND b.RevenueID = ?4 AND IFNULL(b.Status, '') <> 'R'
HAVING COUNT(*) > 0
