-- Demo stock locations, packages and stock card lines.

INSERT INTO tbInvLocation (LocationID, Location, InventoryType, Status) VALUES ('20', 'PHARMACY', 'P', 'A');
INSERT INTO tbInvLocation (LocationID, Location, InventoryType, Status) VALUES ('21', 'CENTRAL SUPPLY', 'C', 'A');
INSERT INTO tbInvLocation (LocationID, Location, InventoryType, Status) VALUES ('22', 'DELIVERY ROOM STOCK ROOM', 'C', 'A');

INSERT INTO tbInvPackage (PackageID, Description, RateA, RateB, RateC, RateD, RateE, Status) VALUES ('PKG-NSD', 'NORMAL SPONTANEOUS DELIVERY PACKAGE', 28000, 32000, 38000, 45000, 55000, 'A');
INSERT INTO tbInvPackage (PackageID, Description, RateA, RateB, RateC, RateD, RateE, Status) VALUES ('PKG-CS', 'CAESAREAN SECTION PACKAGE', 65000, 72000, 85000, 98000, 115000, 'A');
INSERT INTO tbInvPackage (PackageID, Description, RateA, RateB, RateC, RateD, RateE, Status) VALUES ('PKG-DC', 'DILATATION AND CURETTAGE PACKAGE', 18000, 21000, 25000, 29000, 34000, 'A');

-- Items issued on charge slips C1041D and C1042D, and a return with credit memo
-- CM0000123. The oxytocin of C1042D belongs to the caesarean package.
INSERT INTO tbInvStockcard (TransDate, LocationID, ItemID, Description, TransType, Quantity, UnitCost, SellingPrice, Amount, IDNum, HospNum, RefNum, ChargeSlip, PackageID, CreditMemoNum, Remarks, UserID, StationID) VALUES ('2026-12-09 17:10:00', '20', 'PH00125', 'CEFAZOLIN 1 G VIAL', 'I', 2, 95, 180, 360, '2612003', '0041203', 'C1041D', '1041', '', NULL, NULL, 'DR02', 'DR');
INSERT INTO tbInvStockcard (TransDate, LocationID, ItemID, Description, TransType, Quantity, UnitCost, SellingPrice, Amount, IDNum, HospNum, RefNum, ChargeSlip, PackageID, CreditMemoNum, Remarks, UserID, StationID) VALUES ('2026-12-09 17:12:00', '20', 'PH00210', 'OXYTOCIN 10 IU AMPULE', 'I', 3, 40, 85, 255, '2612003', '0041203', 'C1042D', '1042', 'PKG-CS', NULL, NULL, 'DR02', 'DR');
INSERT INTO tbInvStockcard (TransDate, LocationID, ItemID, Description, TransType, Quantity, UnitCost, SellingPrice, Amount, IDNum, HospNum, RefNum, ChargeSlip, PackageID, CreditMemoNum, Remarks, UserID, StationID) VALUES ('2026-12-09 17:15:00', '21', 'CS00310', 'STERILE GLOVES SIZE 7', 'I', 6, 12, 30, 180, '2612003', '0041203', 'C1042D', '1042', '', NULL, NULL, 'DR02', 'DR');
INSERT INTO tbInvStockcard (TransDate, LocationID, ItemID, Description, TransType, Quantity, UnitCost, SellingPrice, Amount, IDNum, HospNum, RefNum, ChargeSlip, PackageID, CreditMemoNum, Remarks, UserID, StationID) VALUES ('2026-12-10 09:00:00', '21', 'CS00310', 'STERILE GLOVES SIZE 7', 'R', -2, 12, 30, -60, '2612003', '0041203', 'C1042D', 'C1042D', '', 'CM0000123', 'UNUSED, RETURNED SEALED', 'DR02', 'DR');

-- Items with their formulary flag, and the stock on hand per location. Cefuroxime
-- is off the formulary; the sutures are out of stock in central supply, and the
-- delivery-room stock room keeps only gloves and oxytocin.
INSERT INTO tbInvMaster (ItemID, Description, Route, IsPNF, Status) VALUES ('PH00125', 'CEFAZOLIN 1 G VIAL', 'IV', 1, 'A');
INSERT INTO tbInvMaster (ItemID, Description, Route, IsPNF, Status) VALUES ('PH00210', 'OXYTOCIN 10 IU AMPULE', 'IM', 1, 'A');
INSERT INTO tbInvMaster (ItemID, Description, Route, IsPNF, Status) VALUES ('PH00215', 'METHYLERGOMETRINE 200 MCG AMPULE', 'IM', 1, 'A');
INSERT INTO tbInvMaster (ItemID, Description, Route, IsPNF, Status) VALUES ('PH00301', 'PARACETAMOL 500 MG TABLET', 'PO', 1, 'A');
INSERT INTO tbInvMaster (ItemID, Description, Route, IsPNF, Status) VALUES ('PH00488', 'CEFUROXIME 750 MG VIAL', 'IV', 0, 'A');
INSERT INTO tbInvMaster (ItemID, Description, Route, IsPNF, Status) VALUES ('CS00310', 'STERILE GLOVES SIZE 7', NULL, 0, 'A');
INSERT INTO tbInvMaster (ItemID, Description, Route, IsPNF, Status) VALUES ('CS00412', 'CHROMIC CATGUT 2-0 SUTURE', NULL, 0, 'A');
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('20', 'PH00125', 48);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('20', 'PH00210', 120);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('20', 'PH00215', 35);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('20', 'PH00301', 600);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('20', 'PH00488', 12);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('21', 'CS00310', 250);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('21', 'CS00412', 0);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('22', 'CS00310', 40);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('22', 'PH00210', 20);

-- Selling prices (in-patient, out-patient) and what a charge appends to the name.
UPDATE tbInvMaster SET SellingPriceIn = 180, SellingPriceOut = 198, Strength = '1 G' WHERE ItemID = 'PH00125';
UPDATE tbInvMaster SET SellingPriceIn = 85, SellingPriceOut = 93.5, Strength = '10 IU/ML' WHERE ItemID = 'PH00210';
UPDATE tbInvMaster SET SellingPriceIn = 120, SellingPriceOut = 132, Strength = '0.2 MG/ML' WHERE ItemID = 'PH00215';
UPDATE tbInvMaster SET SellingPriceIn = 4.5, SellingPriceOut = 5, Strength = 'TAB' WHERE ItemID = 'PH00301';
UPDATE tbInvMaster SET SellingPriceIn = 350, SellingPriceOut = 385, Strength = '750 MG' WHERE ItemID = 'PH00488';
UPDATE tbInvMaster SET SellingPriceIn = 45, SellingPriceOut = 49.5 WHERE ItemID = 'CS00310';
UPDATE tbInvMaster SET SellingPriceIn = 220, SellingPriceOut = 242 WHERE ItemID = 'CS00412';
-- Items keyed by number at the pharmacy (20) and central supply (21); 10031 is inactive.
INSERT INTO tbInvMaster (ItemID, Description, Route, IsPNF, Status, Strength, SellingPriceIn, SellingPriceOut) VALUES ('10011', 'MEFENAMIC ACID 500 MG CAPSULE', 'PO', 1, 'A', 'CAP', 12.75, 14);
INSERT INTO tbInvMaster (ItemID, Description, Route, IsPNF, Status, Strength, SellingPriceIn, SellingPriceOut) VALUES ('10012', 'FERROUS SULFATE 325 MG TABLET', 'PO', 1, 'A', 'TAB', 3.5, 4);
INSERT INTO tbInvMaster (ItemID, Description, Route, IsPNF, Status, Strength, SellingPriceIn, SellingPriceOut) VALUES ('10031', 'RANITIDINE 150 MG TABLET', 'PO', 0, 'I', 'TAB', 9, 10);
INSERT INTO tbInvMaster (ItemID, Description, Route, IsPNF, Status, Strength, SellingPriceIn, SellingPriceOut) VALUES ('20041', 'URINARY CATHETER FR 16', NULL, 0, 'A', NULL, 95, 104.5);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('20', '10011', 500);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('20', '10012', 2);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('20', '10031', 80);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('21', '20041', 25);
-- What company-account patients pay.
INSERT INTO tbInvCompanyPrice (ItemID, LocationID, CompanyPrice) VALUES ('10011', '20', 11.5);
INSERT INTO tbInvCompanyPrice (ItemID, LocationID, CompanyPrice) VALUES ('PH00125', '20', 165);

-- Three methylergometrine ampules issued to 2612007 on C1033D for 100.00: a
-- unit price of 33.3333 that a whole return must still credit as 100.00.
INSERT INTO tbInvStockcard (TransDate, LocationID, ItemID, Description, TransType, Quantity, UnitCost, SellingPrice, Amount, IDNum, HospNum, RefNum, ChargeSlip, PackageID, CreditMemoNum, Remarks, UserID, StationID) VALUES ('2026-12-11 16:40:00', '20', 'PH00215', 'METHYLERGOMETRINE 200 MCG AMPULE', 'I', 3, 60, 33.3333, 100, '2612007', '0041207', 'C1033D', 'C1033D', '', NULL, NULL, 'DR02', 'DR');

-- 2612005's cefazolin vial of C1040D and its reversal.
INSERT INTO tbInvStockcard (TransDate, LocationID, ItemID, Description, TransType, Quantity, UnitCost, SellingPrice, Amount, IDNum, HospNum, RefNum, ChargeSlip, PackageID, CreditMemoNum, Remarks, UserID, StationID) VALUES ('2026-12-08 02:30:00', '20', 'PH00125', 'CEFAZOLIN 1 G VIAL', 'I', 1, 95, 180, 180, '2612005', '0041205', 'C1040D', 'C1040D', '', NULL, NULL, 'DR02', 'DR');
INSERT INTO tbInvStockcard (TransDate, LocationID, ItemID, Description, TransType, Quantity, UnitCost, SellingPrice, Amount, IDNum, HospNum, RefNum, ChargeSlip, PackageID, CreditMemoNum, Remarks, UserID, StationID) VALUES ('2026-12-08 08:15:00', '20', 'PH00125', 'CEFAZOLIN 1 G VIAL', 'I', -1, 95, 180, -180, '2612005', '0041205', 'C1040D', 'C1040D', '', NULL, NULL, 'DR04', 'DR');

-- The package items of 2612002's slip C1037D, tagged with her package.
INSERT INTO tbInvStockcard (TransDate, LocationID, ItemID, Description, TransType, Quantity, UnitCost, SellingPrice, Amount, IDNum, HospNum, RefNum, ChargeSlip, PackageID, CreditMemoNum, Remarks, UserID, StationID) VALUES ('2026-12-11 09:30:00', '20', 'PH00210', 'OXYTOCIN 10 IU AMPULE', 'I', 1, 40, 85, 85, '2612002', '0041202', 'C1037D', 'C1037D', 'PKG-NSD', NULL, '4', 'DR02', 'DR');
INSERT INTO tbInvStockcard (TransDate, LocationID, ItemID, Description, TransType, Quantity, UnitCost, SellingPrice, Amount, IDNum, HospNum, RefNum, ChargeSlip, PackageID, CreditMemoNum, Remarks, UserID, StationID) VALUES ('2026-12-11 09:30:00', '21', 'CS00310', 'STERILE GLOVES SIZE 7', 'I', 2, 12, 30, 60, '2612002', '0041202', 'C1037D', 'C1037D', 'PKG-NSD', NULL, NULL, 'DR02', 'DR');
-- Oxygen tanks: tank 1024 is in use (last read 1200 PSI), tank 987 was emptied; any
-- other tank number is a new tank.
INSERT INTO tbCSROxygen (ItemID, TankNum, TransDate, InitialR, LastR, IDNum, RefNum) VALUES ('X002', '1024', '2026-12-10 08:00:00', 2000, 1600, '2612003', 'C1043D');
INSERT INTO tbCSROxygen (ItemID, TankNum, TransDate, InitialR, LastR, IDNum, RefNum) VALUES ('X002', '1024', '2026-12-11 14:30:00', 1600, 1200, '2612005', 'C1044D');
INSERT INTO tbCSROxygen (ItemID, TankNum, TransDate, InitialR, LastR, IDNum, RefNum) VALUES ('X002', '987', '2026-12-09 06:00:00', 500, 0, '2612002', 'C1041D');

-- The ampule behind 2612012's late charge on slip C1035D.
INSERT INTO tbInvStockcard (TransDate, LocationID, ItemID, Description, TransType, Quantity, UnitCost, SellingPrice, Amount, IDNum, HospNum, RefNum, ChargeSlip, PackageID, CreditMemoNum, Remarks, UserID, StationID) VALUES ('2026-12-11 14:00:00', '20', 'PH00210', 'OXYTOCIN 10 IU AMPULE', 'I', 2, 40, 85, 170, '2612012', '0041212', 'C1035D', '1035', '', NULL, NULL, 'DR01', 'DR');

-- Pharmacy requests: the generics of the medicines (typed by number when the
-- hospital looks drugs up by generic name), an out-of-stock medicine typed by
-- number, and the items the pharmacy tags as high alert or refrigerated.
INSERT INTO tbInvGeneric (GenericID, GenericName, ClassificationName, Status) VALUES ('5001', 'OXYTOCIN', 'UTEROTONIC', 'A');
INSERT INTO tbInvGeneric (GenericID, GenericName, ClassificationName, Status) VALUES ('5002', 'MEFENAMIC ACID', 'NSAID', 'A');
INSERT INTO tbInvGeneric (GenericID, GenericName, ClassificationName, Status) VALUES ('5003', 'CEFAZOLIN', 'CEPHALOSPORIN', 'A');
INSERT INTO tbInvGeneric (GenericID, GenericName, ClassificationName, Status) VALUES ('5004', 'FERROUS SULFATE', 'HAEMATINIC', 'A');
INSERT INTO tbInvGeneric (GenericID, GenericName, ClassificationName, Status) VALUES ('5005', 'PARACETAMOL', 'ANALGESIC', 'A');
INSERT INTO tbInvGeneric (GenericID, GenericName, ClassificationName, Status) VALUES ('5006', 'METHYLERGOMETRINE', 'UTEROTONIC', 'A');
INSERT INTO tbInvGeneric (GenericID, GenericName, ClassificationName, Status) VALUES ('5007', 'HYDRALAZINE', 'ANTIHYPERTENSIVE', 'A');
UPDATE tbInvMaster SET GenericID = '5001' WHERE ItemID = 'PH00210';
UPDATE tbInvMaster SET GenericID = '5002' WHERE ItemID = '10011';
UPDATE tbInvMaster SET GenericID = '5003' WHERE ItemID = 'PH00125';
UPDATE tbInvMaster SET GenericID = '5004' WHERE ItemID = '10012';
UPDATE tbInvMaster SET GenericID = '5005' WHERE ItemID = 'PH00301';
UPDATE tbInvMaster SET GenericID = '5006' WHERE ItemID = 'PH00215';
INSERT INTO tbInvMaster (ItemID, Description, Route, IsPNF, Status, Strength, SellingPriceIn, SellingPriceOut, GenericID) VALUES ('10051', 'HYDRALAZINE 20 MG AMPULE', 'IV', 1, 'A', '20 MG/ML', 145, 159.5, '5007');
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('20', '10051', 0);
INSERT INTO tbInvItemHandling (ItemID, HighAlert, Refrigerated) VALUES ('PH00210', 1, 1);
INSERT INTO tbInvItemHandling (ItemID, HighAlert, Refrigerated) VALUES ('PH00215', 0, 1);
INSERT INTO tbInvItemHandling (ItemID, HighAlert, Refrigerated) VALUES ('10051', 1, 0);

-- Supply requests: supplies typed by number at central supply, one with a
-- company price.
INSERT INTO tbInvMaster (ItemID, Description, Route, IsPNF, Status, Strength, SellingPriceIn, SellingPriceOut) VALUES ('20052', 'ALCOHOL SWAB', NULL, 0, 'A', NULL, 7.5, 8.25);
INSERT INTO tbInvMaster (ItemID, Description, Route, IsPNF, Status, Strength, SellingPriceIn, SellingPriceOut) VALUES ('20063', 'IV CANNULA G18', NULL, 0, 'A', NULL, 65, 71.5);
INSERT INTO tbInvMaster (ItemID, Description, Route, IsPNF, Status, Strength, SellingPriceIn, SellingPriceOut) VALUES ('20071', 'UMBILICAL CORD CLAMP', NULL, 0, 'I', NULL, 12, 13.2);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('21', '20052', 300);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('21', '20063', 3);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('21', '20071', 40);
INSERT INTO tbInvCompanyPrice (ItemID, LocationID, CompanyPrice) VALUES ('20063', '21', 58.5);

-- Cash assessments: a central-supply delivery kit sold to walk-in customers as a
-- package (its code ends in "P"), priced by the package's rate A.
INSERT INTO tbInvMaster (ItemID, Description, Route, IsPNF, Status, Strength, SellingPriceIn, SellingPriceOut) VALUES ('20051P', 'DELIVERY KIT, MOTHER''S SET', NULL, 0, 'A', NULL, 1500, 1650);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('21', '20051P', 12);
INSERT INTO tbInvPackage (PackageID, Description, RateA, RateB, RateC, RateD, RateE, Status) VALUES ('20051P', 'DELIVERY KIT, MOTHER''S SET', 1800, 2000, 2200, 2400, 2600, 'A');

-- The issues behind slip C1091D of visit 2612103B: two medicines with their dosage
-- (kept as Remarks) and a pair of gloves from central supply.
INSERT INTO tbInvStockcard (TransDate, LocationID, ItemID, Description, TransType, Quantity, UnitCost, SellingPrice, Amount, IDNum, HospNum, RefNum, ChargeSlip, PackageID, CreditMemoNum, Remarks, UserID, StationID) VALUES
('2026-12-03 10:40:00', '20', '10012', 'FERROUS SULFATE 325 MG TABLET', 'I', 30, 2, 4, 120, '2612103B', '0041201', 'C1091D', '1091', '', NULL, 'OD', 'DR03', 'DR'),
('2026-12-03 10:40:00', '20', 'PH00301', 'PARACETAMOL 500 MG TABLET', 'I', 10, 2, 5, 50, '2612103B', '0041201', 'C1091D', '1091', '', NULL, NULL, 'DR03', 'DR'),
('2026-12-03 10:45:00', '21', 'CS00310', 'STERILE GLOVES SIZE 7', 'I', 2, 12, 30, 60, '2612103B', '0041201', 'C1091D', '1091', '', NULL, NULL, 'DR03', 'DR');
-- Stock monitoring: the delivery room's own stock room (22) holds medicines
-- (stocked by the pharmacy, 20) and supplies (stocked by central supply, 21).
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('22', 'PH00215', 6);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('22', '10011', 0);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('22', '20052', 150);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('22', '20063', 8);
INSERT INTO tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('22', 'CS00412', 0);
-- Returns: the credit-memo counter stands at CM0000124, which 2612002's return of
-- one pair of gloves already took, so the next return skips it.
INSERT INTO tbInvCMCounter (CreditMemo) VALUES (124);
INSERT INTO tbInvStockcard (TransDate, LocationID, ItemID, Description, TransType, Quantity, UnitCost, SellingPrice, Amount, IDNum, HospNum, RefNum, ChargeSlip, PackageID, CreditMemoNum, Remarks, UserID, StationID) VALUES ('2026-12-11 15:40:00', '21', 'CS00310', 'STERILE GLOVES SIZE 7', 'R', -1, 12, 30, -30, '2612002', '0041202', 'C1037D', 'C1037D', '', 'CM0000124', 'Allowed', 'DR04', 'DR');
