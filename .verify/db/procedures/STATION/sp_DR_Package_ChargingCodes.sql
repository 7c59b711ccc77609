-- No arguments.
-- The departments a delivery-room package takes items from: the departments the
-- station charges to (the packages' own revenue item aside) and the laboratory.
SELECT r.RevenueID, r.ItemName
FROM BUILD_FILE.tbCoRevenueCode AS r
WHERE IFNULL(r.RecordStatus, 'A') = 'A' AND r.IsPackage = 0 AND (r.DRActive = 'Y' OR r.RevenueID = 'LB')
ORDER BY r.RevenueID
