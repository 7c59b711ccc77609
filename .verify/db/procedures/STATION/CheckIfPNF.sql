-- ?1 item code.
-- A row when the item is on the national formulary list.
SELECT m.ItemID, m.Description
FROM INVENTORY.tbInvMaster AS m
WHERE m.ItemID = ?1 AND m.IsPNF = 1
