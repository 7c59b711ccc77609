-- ?1 package ID, ?2 the package group (2 = the delivery room's packages).
-- The package's current items as the picker lists them: a blank for the status
-- picture, item, department, description, quantity, line amount, stock location,
-- status '1' (chosen), a blank for the specimen and the dosage.
SELECT '' AS Pick, i.ItemID, i.RevenueID, i.Description, i.Quantity, i.Amount,
       IFNULL(i.LocationID, '') AS LocationID, '1' AS Status, '' AS SpecimenID,
       IFNULL(i.DosageID, '') AS DosageID
FROM BUILD_FILE.tbCoPackageItems AS i
JOIN BUILD_FILE.tbCoADmPackage AS p ON p.PackageID = i.PackageID
WHERE i.PackageID = ?1 AND p.PackageGroup = ?2 AND i.RecordStatus = 'A'
ORDER BY i.RevenueID, i.Description
