-- No arguments.
-- The delivery room's packages, whatever their status: ID, description, rates A
-- to H and status.
SELECT p.PackageID, p.Package, p.RateA, p.RateB, p.RateC, p.RateD, p.RateE, p.RateF, p.RateG, p.RateH, p.Status
FROM BUILD_FILE.tbCoADmPackage AS p
WHERE p.PackageGroup = 2
ORDER BY p.PackageID
