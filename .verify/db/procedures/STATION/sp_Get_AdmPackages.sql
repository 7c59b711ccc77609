-- ?1 the package group (2 = the delivery room's packages).
-- The group's active packages: ID, description and gross amount.
SELECT p.PackageID, p.Package, p.Amount
FROM BUILD_FILE.tbCoADmPackage AS p
WHERE p.PackageGroup = ?1 AND p.Status = 'A'
ORDER BY p.PackageID
