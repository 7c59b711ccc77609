-- ?1 item code, ?2 stock location.
-- The company-account price of the item at the location; no row when none is set.
SELECT p.CompanyPrice, p.ItemID, p.LocationID
FROM INVENTORY.tbInvCompanyPrice AS p
WHERE p.ItemID = ?1 AND p.LocationID = ?2
