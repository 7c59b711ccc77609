-- ?1 charge slip.
-- Fills the print work table with the slip's stock-card lines as the daily bill
-- holds them (revoked lines left out) and returns them.
DELETE FROM STATION.tbDRChargePrint;
INSERT INTO STATION.tbDRChargePrint (ItemID, Amount, Quantity, RevenueID, Description)
SELECT b.ItemID, b.Amount, b.Quantity, b.RevenueID, b.Description
FROM (SELECT BillID, 0 AS Visit, IDNum, ItemID, Amount, Quantity, RevenueID, Description, RefNum, Status
      FROM BILLING.tbBillDailyBill WHERE RefNum = ?1
      UNION ALL
      SELECT BillID, 1, IDNum, ItemID, Amount, Quantity, RevenueID, Description, RefNum, Status
      FROM BILLING.tbBillOPDailyOut WHERE RefNum = ?1) AS b
WHERE IFNULL(b.Status, '') <> 'R'
  AND EXISTS (SELECT 1 FROM INVENTORY.tbInvStockcard AS s
              WHERE s.RefNum = b.RefNum AND s.ItemID = b.ItemID AND s.IDNum = b.IDNum)
ORDER BY b.Visit, b.BillID;
SELECT ItemID, Description, Quantity, Amount, RevenueID FROM STATION.tbDRChargePrint ORDER BY LineID
