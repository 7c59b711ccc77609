-- No arguments.
-- The departments the delivery room charges to: active revenue codes switched on
-- for the station (DRActive 'Y'), by code.
SELECT r.RevenueID, r.ItemName
FROM BUILD_FILE.tbCoRevenueCode AS r
WHERE r.DRActive = 'Y' AND IFNULL(r.RecordStatus, 'A') = 'A'
ORDER BY r.RevenueID
