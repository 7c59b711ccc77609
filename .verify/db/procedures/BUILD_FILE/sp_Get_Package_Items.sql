-- ?1 the station keeping the list ('DR'), ?2 package ID.
-- The package's current items in the entry grid's order: department, item,
-- description, quantity, stock location and stock kind.
SELECT i.RevenueID, i.ItemID, i.Description, i.Quantity,
       IFNULL(i.LocationID, '') AS LocationID, IFNULL(i.InventoryKind, '') AS InventoryKind
FROM BUILD_FILE.tbCoPackageItems AS i
WHERE i.SectionID = ?1 AND i.PackageID = ?2 AND i.RecordStatus = 'A'
ORDER BY i.RevenueID, i.Description
