-- The unit amount an item was charged on a slip: the selling price of its
-- first issue there.
DECLARE ?1 varchar(max),  -- charge slip
        ?2 varchar(max);  -- item
SELECT s.SellingPrice AS Amount FROM INVENTORY.tbInvStockcard AS s
WHERE s.RefNum = trim(?1) AND s.ItemID = trim(?2) AND s.Quantity > 0 AND IFNULL(s.CreditMemoNum, '') = ''
ORDER BY s.SequenceNumber LIMIT 1
