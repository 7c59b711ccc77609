-- ?1 department code, ?2 item code, ?3 rate class.
-- The health-plan price of the item for the class.
SELECT h.HMORate
FROM BUILD_FILE.tbCoHMORate AS h
WHERE h.RevenueID = ?1 AND h.ItemID = ?2 AND h.RateClass = ?3
