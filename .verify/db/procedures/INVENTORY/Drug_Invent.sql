-- ?1 location, ?2 item code.
-- The item's stock on hand at the location; no row when it has no stock line there.
SELECT s.OnHand, s.LocationID, s.ItemID
FROM INVENTORY.tbInvOnHand AS s
WHERE s.LocationID = ?1 AND s.ItemID = ?2
