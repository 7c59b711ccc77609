-- Records the row as a current item of the package. A new item's line amount is
-- its price list amount (in-patient selling price, the service's or exam's rate A)
-- times the quantity; an item saved again keeps its amount per unit. An item two
-- stored rows of the package share is refused, neither written.
DECLARE ?1 varchar(max),   -- item
        ?2 varchar(max),   -- description
        ?3 decimal(12,2),  -- quantity
        ?4 varchar(max),   -- department
        ?5 varchar(max),   -- station ('DR')
        ?6 varchar(max),   -- package ID
        ?7 varchar(max),   -- package description
        ?8 varchar(max),   -- stock location
        ?9 varchar(max),   -- stock kind ('PH', 'CS')
        ?10 varchar(max);  -- the employee who saves
SELECT 1 FROM (SELECT refuse_shared_key('The item ' || ?1 || ' of package ' || ?6,
                                PackageID || ', ' || RevenueID || ', ' || ItemID) AS refused
               FROM BUILD_FILE.tbCoPackageItems WHERE PackageID = ?6 AND RevenueID = ?4 AND ItemID = ?1)
WHERE refused IS NOT NULL;
UPDATE BUILD_FILE.tbCoPackageItems SET
  Description = ?2,
  Amount = CASE WHEN IFNULL(Quantity, 0) > 0 THEN Amount / Quantity * ?3 ELSE ?3 * IFNULL(CASE
    WHEN IFNULL(?8, '') <> '' THEN (SELECT m.SellingPriceIn FROM INVENTORY.tbInvMaster AS m WHERE m.ItemID = ?1)
    WHEN ?4 = 'LB' THEN (SELECT e.RateA FROM BUILD_FILE.tbCoLabExam AS e WHERE e.LabExamID = ?1)
    ELSE (SELECT o.RateA FROM BUILD_FILE.tbCoOtherRevenue AS o WHERE o.OtherSectionID = ?4 AND o.OtherRevenueID = ?1)
  END, 0) END,
  Quantity = ?3,
  SectionID = ?5,
  PackageDescription = ?7,
  LocationID = NULLIF(?8, ''),
  InventoryKind = NULLIF(?9, ''),
  RecordStatus = 'A',
  UserID = ?10,
  UpdatedDate = getdate()
WHERE PackageID = ?6 AND RevenueID = ?4 AND ItemID = ?1;
INSERT INTO BUILD_FILE.tbCoPackageItems
  (PackageID, RevenueID, ItemID, Description, Quantity, Amount, SectionID, PackageDescription,
   LocationID, InventoryKind, RecordStatus, UserID, UpdatedDate)
SELECT ?6, ?4, ?1, ?2, ?3,
  ?3 * IFNULL(CASE
    WHEN IFNULL(?8, '') <> '' THEN (SELECT m.SellingPriceIn FROM INVENTORY.tbInvMaster AS m WHERE m.ItemID = ?1)
    WHEN ?4 = 'LB' THEN (SELECT e.RateA FROM BUILD_FILE.tbCoLabExam AS e WHERE e.LabExamID = ?1)
    ELSE (SELECT o.RateA FROM BUILD_FILE.tbCoOtherRevenue AS o WHERE o.OtherSectionID = ?4 AND o.OtherRevenueID = ?1)
  END, 0),
  ?5, ?7, NULLIF(?8, ''), NULLIF(?9, ''), 'A', ?10, getdate()
WHERE changes() = 0
