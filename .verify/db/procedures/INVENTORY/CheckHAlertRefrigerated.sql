-- ?1 item or generic code as typed.
-- The item's handling tags (HighAlert, Refrigerated: 1 = tagged); no row when untagged.
SELECT h.HighAlert, h.Refrigerated
FROM INVENTORY.tbInvItemHandling AS h
WHERE h.ItemID = ?1
