-- The other departments the station sends requests to: the active revenue codes
-- of the diagnostic departments without a list of their own on the request tab.
SELECT RevenueID, ItemName
FROM BUILD_FILE.tbCoRevenueCode
WHERE RecordStatus = 'A' AND RevenueID IN ('CT', 'PT', 'PA', 'AU', 'HS', 'NU', 'MI', 'MR', 'WC', 'NE', 'EN')
