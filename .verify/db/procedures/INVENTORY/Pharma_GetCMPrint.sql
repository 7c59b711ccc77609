-- The lines of one credit memo of a stay: who issued the returned item
-- (DispenserName), who posted the return (Encoder), the item, the quantity and
-- amount returned, and the slip of the issue (RefNum).
DECLARE ?1 varchar(max),  -- admission number
        ?2 varchar(max);  -- credit-memo number
SELECT IFNULL((SELECT i.UserID FROM INVENTORY.tbInvStockcard AS i
               WHERE i.IDNum = r.IDNum AND i.ItemID = r.ItemID AND i.RefNum = r.RefNum AND i.Quantity > 0
               ORDER BY i.SequenceNumber LIMIT 1), '') AS DispenserName,
       IFNULL(r.UserID, '') AS Encoder, r.ItemID AS ItemID, r.Quantity AS Quantity, r.Amount AS Amount,
       r.RefNum AS RefNum
FROM INVENTORY.tbInvStockcard AS r
WHERE r.IDNum = trim(?1) AND r.CreditMemoNum = trim(?2)
ORDER BY r.SequenceNumber
