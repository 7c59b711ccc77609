-- Records the row as a current item of the package. A new item's line amount is
-- its price list amount (in-patient selling price, the service's or exam's rate A)
-- times the quantity; an item saved again keeps its amount per unit.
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
INSERT INTO BUILD_FILE.tbCoPackageItems
  (PackageID, RevenueID, ItemID, Description, Quantity, Amount, SectionID, PackageDescription,
   LocationID, InventoryKind, RecordStatus, UserID, UpdatedDate)
VALUES (?6, ?4, ?1, ?2, ?3,
  ?3 * IFNULL(CASE
    WHEN IFNULL(?8, '') <> '' THEN (SELECT m.SellingPriceIn FROM INVENTORY.tbInvMaster AS m WHERE m.ItemID = ?1)
    WHEN ?4 = 'LB' THEN (SELECT e.RateA FROM BUILD_FILE.tbCoLabExam AS e WHERE e.LabExamID = ?1)
    ELSE (SELECT o.RateA FROM BUILD_FILE.tbCoOtherRevenue AS o WHERE o.OtherSectionID = ?4 AND o.OtherRevenueID = ?1)
  END, 0),
  ?5, ?7, NULLIF(?8, ''), NULLIF(?9, ''), 'A', ?10, getdate())
ON CONFLICT (PackageID, RevenueID, ItemID) DO UPDATE SET
  Description = excluded.Description,
  Amount = CASE WHEN IFNULL(tbCoPackageItems.Quantity, 0) > 0
                THEN tbCoPackageItems.Amount / tbCoPackageItems.Quantity * ?3
                ELSE excluded.Amount END,
  Quantity = excluded.Quantity,
  SectionID = excluded.SectionID,
  PackageDescription = excluded.PackageDescription,
  LocationID = excluded.LocationID,
  InventoryKind = excluded.InventoryKind,
  RecordStatus = 'A',
  UserID = excluded.UserID,
  UpdatedDate = excluded.UpdatedDate
