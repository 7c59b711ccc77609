-- ?1 admission or visit number, ?2 exam or item code, ?3 department code.
-- The code processed by its department, or posted to the patient's bill, today
-- (the server's date), latest first.
SELECT ProcessDate FROM (
  SELECT c.ProcessDate AS ProcessDate
  FROM STATION.tbNurseCommunicationFile AS c
  WHERE c.IDNum = ?1 AND c.ItemID = ?2 AND c.RevenueID = ?3 AND c.RecordStatus = 'X'
    AND date(c.ProcessDate) = date(getdate())
  UNION ALL
  SELECT b.TransDate
  FROM BILLING.tbBillDailyBill AS b
  WHERE b.IDNum = ?1 AND b.ItemID = ?2 AND b.RevenueID = ?3 AND date(b.TransDate) = date(getdate())
  UNION ALL
  SELECT o.TransDate
  FROM BILLING.tbBillOPDailyOut AS o
  WHERE o.IDNum = ?1 AND o.ItemID = ?2 AND o.RevenueID = ?3 AND date(o.TransDate) = date(getdate())
)
ORDER BY ProcessDate DESC
