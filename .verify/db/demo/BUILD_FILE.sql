-- Demo code tables of the hospital.

INSERT INTO tbCoStation (StationID, Station, DeptCode, Status) VALUES ('DR', 'Delivery Room', '82', 'A');
INSERT INTO tbCoStation (StationID, Station, DeptCode, Status) VALUES ('OR', 'Operating Room', '83', 'A');
INSERT INTO tbCoStation (StationID, Station, DeptCode, Status) VALUES ('NS3', 'Nursing Station 3 - OB-GYN Ward', '84', 'A');
INSERT INTO tbCoStation (StationID, Station, DeptCode, Status) VALUES ('ER', 'Emergency Room', '80', 'A');
INSERT INTO tbCoStation (StationID, Station, DeptCode, Status) VALUES ('MIC', 'MICU Department', '85', 'A');
INSERT INTO tbCoStation (StationID, Station, DeptCode, Status) VALUES ('LB', 'Laboratory', '25', 'A');

INSERT INTO tbCoRoomClass (RoomClassID, Description) VALUES ('A', 'WARD');
INSERT INTO tbCoRoomClass (RoomClassID, Description) VALUES ('B', 'SEMI-PRIVATE');
INSERT INTO tbCoRoomClass (RoomClassID, Description) VALUES ('C', 'PRIVATE');
INSERT INTO tbCoRoomClass (RoomClassID, Description) VALUES ('D', 'DELUXE PRIVATE');
INSERT INTO tbCoRoomClass (RoomClassID, Description) VALUES ('E', 'SUITE');

INSERT INTO tbCoAccomodation (AccomodationID, Description) VALUES ('LR', 'LABOR ROOM');
INSERT INTO tbCoAccomodation (AccomodationID, Description) VALUES ('WD', 'WARD');
INSERT INTO tbCoAccomodation (AccomodationID, Description) VALUES ('SP', 'SEMI-PRIVATE ROOM');
INSERT INTO tbCoAccomodation (AccomodationID, Description) VALUES ('PV', 'PRIVATE ROOM');
INSERT INTO tbCoAccomodation (AccomodationID, Description) VALUES ('DX', 'DELUXE PRIVATE ROOM');
INSERT INTO tbCoAccomodation (AccomodationID, Description) VALUES ('SU', 'SUITE');

INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('LR-1', 'LABOR ROOM 1', 'DR', 'A', 'LR', 1200, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('LR-2', 'LABOR ROOM 2', 'DR', 'A', 'LR', 1200, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('LR-3', 'LABOR ROOM 3', 'DR', 'A', 'LR', 1200, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('W101-A', 'WARD 101 BED A', 'DR', 'A', 'WD', 1500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('W101-B', 'WARD 101 BED B', 'DR', 'A', 'WD', 1500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('W101-C', 'WARD 101 BED C', 'DR', 'A', 'WD', 1500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('W101-D', 'WARD 101 BED D', 'DR', 'A', 'WD', 1500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('SP-201A', 'SEMI-PRIVATE 201 BED A', 'DR', 'B', 'SP', 2800, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('SP-201B', 'SEMI-PRIVATE 201 BED B', 'DR', 'B', 'SP', 2800, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('PV-202', 'PRIVATE 202', 'DR', 'C', 'PV', 4500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('PV-203', 'PRIVATE 203', 'DR', 'C', 'PV', 4500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('PV-204', 'PRIVATE 204', 'DR', 'C', 'PV', 4500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('DX-205', 'DELUXE PRIVATE 205', 'DR', 'D', 'DX', 6500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('ST-301', 'SUITE 301', 'DR', 'E', 'SU', 9500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('NS3-310', 'OB-GYN WARD 310', 'NS3', 'A', 'WD', 1500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('NS3-312', 'OB-GYN PRIVATE 312', 'NS3', 'C', 'PV', 4500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('OR-REC1', 'OR RECOVERY 1', 'OR', 'B', 'SP', 2800, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('MIC-1', 'MICU BED 1', 'MIC', 'D', 'DX', 8000, 'A');
-- More delivery-room beds for the patient list's demo patients.
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('LR-4', 'LABOR ROOM 4', 'DR', 'A', 'LR', 1200, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('LR-5', 'LABOR ROOM 5', 'DR', 'A', 'LR', 1200, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('W102-A', 'WARD 102 BED A', 'DR', 'A', 'WD', 1500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('W102-B', 'WARD 102 BED B', 'DR', 'A', 'WD', 1500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('W102-C', 'WARD 102 BED C', 'DR', 'A', 'WD', 1500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('W102-D', 'WARD 102 BED D', 'DR', 'A', 'WD', 1500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('W103-A', 'WARD 103 BED A', 'DR', 'A', 'WD', 1500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('W103-B', 'WARD 103 BED B', 'DR', 'A', 'WD', 1500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('W103-C', 'WARD 103 BED C', 'DR', 'A', 'WD', 1500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('W103-D', 'WARD 103 BED D', 'DR', 'A', 'WD', 1500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('W104-A', 'WARD 104 BED A', 'DR', 'A', 'WD', 1500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('W104-B', 'WARD 104 BED B', 'DR', 'A', 'WD', 1500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('W104-C', 'WARD 104 BED C', 'DR', 'A', 'WD', 1500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('W104-D', 'WARD 104 BED D', 'DR', 'A', 'WD', 1500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('W105-A', 'WARD 105 BED A', 'DR', 'A', 'WD', 1500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('W105-B', 'WARD 105 BED B', 'DR', 'A', 'WD', 1500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('W105-C', 'WARD 105 BED C', 'DR', 'A', 'WD', 1500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('W105-D', 'WARD 105 BED D', 'DR', 'A', 'WD', 1500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('SP-206A', 'SEMI-PRIVATE 206 BED A', 'DR', 'B', 'SP', 2800, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('SP-206B', 'SEMI-PRIVATE 206 BED B', 'DR', 'B', 'SP', 2800, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('SP-207A', 'SEMI-PRIVATE 207 BED A', 'DR', 'B', 'SP', 2800, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('SP-207B', 'SEMI-PRIVATE 207 BED B', 'DR', 'B', 'SP', 2800, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('PV-208', 'PRIVATE 208', 'DR', 'C', 'PV', 4500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('PV-209', 'PRIVATE 209', 'DR', 'C', 'PV', 4500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('PV-210', 'PRIVATE 210', 'DR', 'C', 'PV', 4500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('PV-211', 'PRIVATE 211', 'DR', 'C', 'PV', 4500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('DX-212', 'DELUXE PRIVATE 212', 'DR', 'D', 'DX', 6500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('ST-302', 'SUITE 302', 'DR', 'E', 'SU', 9500, 'A');
INSERT INTO tbCoRoom (RoomID, Description, StationID, RoomClassID, AccomodationID, RoomRate, Status) VALUES ('RR-1', 'DELIVERY RECOVERY ROOM 1', 'DR', 'B', 'SP', 2800, 'A');

INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, Specialization, Status) VALUES ('1001', 'ALCANTARA', 'ROSARIO', 'BELMONTE', 'MD', 'OBSTETRICS AND GYNECOLOGY', 'A');
INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, Specialization, Status) VALUES ('1002', 'BAUTISTA', 'EMMANUEL', 'CRUZ', 'MD', 'OBSTETRICS AND GYNECOLOGY', 'A');
INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, Specialization, Status) VALUES ('1003', 'DELA PAZ', 'MARITES', 'ONG', 'MD', 'PEDIATRICS', 'A');
INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, Specialization, Status) VALUES ('1004', 'ESGUERRA', 'RAMON', 'VILLA', 'MD', 'ANESTHESIOLOGY', 'A');
INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, Specialization, Status) VALUES ('1005', 'FERRER', 'LOURDES', 'TAN', 'MD', 'OBSTETRICS AND GYNECOLOGY', 'A');
INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, Specialization, Status) VALUES ('1006', 'GALVEZ', 'ANTONIO', 'REYES', 'MD', 'GENERAL SURGERY', 'A');
INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, Specialization, Status) VALUES ('1007', 'HIZON', 'CARMELA', 'RAMOS', 'MD', 'NEONATOLOGY', 'A');
INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title, Specialization, Status) VALUES ('1008', 'IBARRA', 'JOSE MIGUEL', 'SANTOS', 'MD', 'EMERGENCY MEDICINE', 'A');

INSERT INTO tbCoDoctorBill (DoctorID, Description, Amount, Status) VALUES ('1001', 'NORMAL DELIVERY PROFESSIONAL FEE', 15000, 1);
INSERT INTO tbCoDoctorBill (DoctorID, Description, Amount, Status) VALUES ('1001', 'CAESAREAN SECTION PROFESSIONAL FEE', 35000, 1);
INSERT INTO tbCoDoctorBill (DoctorID, Description, Amount, Status) VALUES ('1001', 'DAILY VISIT', 1000, 1);
INSERT INTO tbCoDoctorBill (DoctorID, Description, Amount, Status) VALUES ('1002', 'CAESAREAN SECTION PROFESSIONAL FEE', 35000, 1);
INSERT INTO tbCoDoctorBill (DoctorID, Description, Amount, Status) VALUES ('1002', 'NORMAL DELIVERY PROFESSIONAL FEE', 12000, 0);
INSERT INTO tbCoDoctorBill (DoctorID, Description, Amount, Status) VALUES ('1003', 'NEWBORN CARE', 3000, 1);
INSERT INTO tbCoDoctorBill (DoctorID, Description, Amount, Status) VALUES ('1004', 'SPINAL ANESTHESIA', 8000, 1);
INSERT INTO tbCoDoctorBill (DoctorID, Description, Amount, Status) VALUES ('1004', 'EPIDURAL ANESTHESIA FOR LABOR', 10000, 1);
INSERT INTO tbCoDoctorBill (DoctorID, Description, Amount, Status) VALUES ('1005', 'NORMAL DELIVERY PROFESSIONAL FEE', 15000, 1);
INSERT INTO tbCoDoctorBill (DoctorID, Description, Amount, Status) VALUES ('1007', 'NEWBORN RESUSCITATION', 0, 1);

INSERT INTO tbCoCivilStatus (CivilStatusID, Description) VALUES ('S', 'SINGLE');
INSERT INTO tbCoCivilStatus (CivilStatusID, Description) VALUES ('M', 'MARRIED');
INSERT INTO tbCoCivilStatus (CivilStatusID, Description) VALUES ('W', 'WIDOWED');
INSERT INTO tbCoCivilStatus (CivilStatusID, Description) VALUES ('X', 'SEPARATED');

INSERT INTO tbCoHowAdmitted (HowAdmittedID, Description) VALUES ('W', 'WALK-IN');
INSERT INTO tbCoHowAdmitted (HowAdmittedID, Description) VALUES ('E', 'FROM EMERGENCY ROOM');
INSERT INTO tbCoHowAdmitted (HowAdmittedID, Description) VALUES ('R', 'REFERRED BY PHYSICIAN');
INSERT INTO tbCoHowAdmitted (HowAdmittedID, Description) VALUES ('T', 'TRANSFERRED FROM OTHER HOSPITAL');
INSERT INTO tbCoHowAdmitted (HowAdmittedID, Description) VALUES ('O', 'FROM OUT-PATIENT CLINIC');

INSERT INTO tbCoNationality (NationalityID, Description, IsInternational) VALUES ('FIL', 'FILIPINO', 'N');
INSERT INTO tbCoNationality (NationalityID, Description, IsInternational) VALUES ('KOR', 'KOREAN', 'Y');
INSERT INTO tbCoNationality (NationalityID, Description, IsInternational) VALUES ('JPN', 'JAPANESE', 'Y');
INSERT INTO tbCoNationality (NationalityID, Description, IsInternational) VALUES ('AME', 'AMERICAN', 'Y');

INSERT INTO tbCoReligion (ReligionID, Description) VALUES ('RC', 'ROMAN CATHOLIC');
INSERT INTO tbCoReligion (ReligionID, Description) VALUES ('INC', 'IGLESIA NI CRISTO');
INSERT INTO tbCoReligion (ReligionID, Description) VALUES ('ISL', 'ISLAM');
INSERT INTO tbCoReligion (ReligionID, Description) VALUES ('PRO', 'PROTESTANT');
INSERT INTO tbCoReligion (ReligionID, Description) VALUES ('BUD', 'BUDDHIST');

INSERT INTO tbCoCompany (AccountNum, Company, Class, Address, CreditLimit, Status) VALUES ('C0001', 'MAKIBAGO HEALTH PLAN INC.', 'P', '12F Sampaguita Tower, San Teodoro City', 150000, 'A');
INSERT INTO tbCoCompany (AccountNum, Company, Class, Address, CreditLimit, Status) VALUES ('C0002', 'SILANGAN CARE HMO CORPORATION', 'P', '88 Mabuhay Street, San Teodoro City', 100000, 'A');
INSERT INTO tbCoCompany (AccountNum, Company, Class, Address, CreditLimit, Status) VALUES ('C0003', 'TANGLAW ELECTRIC COOPERATIVE', 'C', 'National Highway, Barangay Liwanag', 80000, 'A');
INSERT INTO tbCoCompany (AccountNum, Company, Class, Address, CreditLimit, Status) VALUES ('C0004', 'PROVINCIAL GOVERNMENT OF SAN TEODORO', 'G', 'Capitol Compound, San Teodoro City', 50000, 'A');
INSERT INTO tbCoCompany (AccountNum, Company, Class, Address, CreditLimit, Status) VALUES ('C0005', 'BUKLOD MUTUAL INSURANCE SOCIETY', 'I', '5 Del Pilar Street, San Teodoro City', 200000, 'A');

INSERT INTO tbCoDiet (DietID, Diet, Status) VALUES ('REG', 'REGULAR DIET', 'A');
INSERT INTO tbCoDiet (DietID, Diet, Status) VALUES ('SOF', 'SOFT DIET', 'A');
INSERT INTO tbCoDiet (DietID, Diet, Status) VALUES ('CLQ', 'CLEAR LIQUID DIET', 'A');
INSERT INTO tbCoDiet (DietID, Diet, Status) VALUES ('NPO', 'NOTHING PER OREM', 'A');
INSERT INTO tbCoDiet (DietID, Diet, Status) VALUES ('DM', 'DIABETIC DIET 1800 KCAL', 'A');
INSERT INTO tbCoDiet (DietID, Diet, Status) VALUES ('LSD', 'LOW SALT, LOW FAT DIET', 'A');
INSERT INTO tbCoDiet (DietID, Diet, Status) VALUES ('HPD', 'HIGH PROTEIN DIET', 'A');

INSERT INTO tbExecPackageCode (PackageID, Description, Status) VALUES ('EXEC-G', 'GOLD MATERNITY EXECUTIVE PACKAGE', 'A');
INSERT INTO tbExecPackageCode (PackageID, Description, Status) VALUES ('EXEC-S', 'SILVER MATERNITY EXECUTIVE PACKAGE', 'A');

INSERT INTO tbCoADmPackage (PackageID, Package, Amount, Status, PackageGroup, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES ('PKG-NSD', 'NORMAL SPONTANEOUS DELIVERY PACKAGE', 28000, 'A', 2, 28000, 32000, 38000, 45000, 55000, 26000, 30000, 31000);
INSERT INTO tbCoADmPackage (PackageID, Package, Amount, Status, PackageGroup, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES ('PKG-CS', 'CAESAREAN SECTION PACKAGE', 65000, 'A', 2, 65000, 72000, 85000, 98000, 115000, 60000, 68000, 70000);
INSERT INTO tbCoADmPackage (PackageID, Package, Amount, Status, PackageGroup, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) VALUES ('PKG-BTL', 'BILATERAL TUBAL LIGATION PACKAGE', 18500, 'I', 2, 18500, 21000, 24000, 27000, 31000, 17000, 19000, 19500);

INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('DR', 'DELIVERY ROOM', '', 'C', 'S', 'Y', 'A', 0);
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('OR', 'OPERATING ROOM', '', 'C', 'S', 'Y', 'A', 0);
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('LB', 'LABORATORY', '', 'C', 'S', 'N', 'A', 0);
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('XR', 'X-RAY', '', 'C', 'S', 'N', 'A', 0);
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('US', 'ULTRASOUND', '', 'C', 'S', 'N', 'A', 0);
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('CT', 'CT-SCAN', '', 'C', 'S', 'N', 'A', 0);
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('PT', 'REHABILITATION MEDICINE', '', 'C', 'S', 'N', 'A', 0);
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('HS', 'HEART STATION', '', 'C', 'S', 'N', 'A', 0);
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('PA', 'PULMONARY', '', 'C', 'S', 'N', 'A', 0);
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('AU', 'AUDIOMETRY', '', 'C', 'S', 'N', 'A', 0);
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('NU', 'NUCLEAR MEDICINE', '', 'C', 'S', 'N', 'A', 0);
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('MI', 'MAGNETIC RESONANCE IMAGING', '', 'C', 'S', 'N', 'A', 0);
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('PH', 'PHARMACY', '20', 'P', 'P', 'Y', 'A', 0);
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('CS', 'CENTRAL SUPPLY', '21', 'P', 'S', 'Y', 'A', 0);
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('EQ', 'EQUIPMENT CHARGES', '', 'C', 'S', 'Y', 'A', 0);
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('PK', 'DR PACKAGES', '', 'C', 'S', 'Y', 'A', 1);

INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('DR', 'D001', 'NORMAL SPONTANEOUS DELIVERY', 'PRC', 'OB', 6000, 7000, 8500, 9500, 11000, 5000, 6000, 6500, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('DR', 'D002', 'DELIVERY ROOM FEE', 'RMF', '', 4000, 4500, 5500, 6500, 8000, 3500, 4000, 4200, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('DR', 'D003', 'EPISIOTOMY AND REPAIR', 'PRC', 'OB', 2500, 3000, 3500, 4000, 4500, 2000, 2500, 2700, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('DR', 'D004', 'NEWBORN RESUSCITATION', 'PRC', 'NB', 1500, 1500, 1800, 2000, 2200, 1200, 1500, 1500, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('DR', 'D005', 'NON-STRESS TEST', 'MON', '', 800, 900, 1000, 1100, 1200, 700, 800, 850, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('DR', 'D006', 'LABOR ROOM FEE PER 8 HOURS', 'RMF', '', 1200, 1400, 1600, 1800, 2000, 1000, 1200, 1300, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('DR', 'D007', 'USE OF INFANT WARMER PER DAY', 'EQP', '', 500, 500, 600, 700, 800, 400, 500, 500, 'A');
-- OR section 'P': surcharged by a quarter for a stat patient.
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('DR', 'D008', 'USE OF DELIVERY ROOM FOR MINOR PROCEDURE', 'ORU', 'P', 1000, 1200, 1400, 1600, 1800, 900, 1000, 1100, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('OR', 'O001', 'LOW SEGMENT CAESAREAN SECTION', 'PRC', 'MAJOR', 15000, 17000, 20000, 23000, 26000, 12000, 15000, 16000, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('OR', 'O002', 'DILATATION AND CURETTAGE', 'PRC', 'MINOR', 5000, 5500, 6500, 7500, 8500, 4000, 5000, 5200, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('OR', 'O003', 'OPERATING ROOM FEE, MAJOR', 'RMF', 'MAJOR', 9000, 10000, 12000, 14000, 16000, 8000, 9000, 9500, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('EA', 'EA01', 'SPINAL ANESTHESIA', 'ANE', '', 3500, 3500, 3500, 3500, 3500, 3500, 3500, 3500, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('EA', 'EA02', 'GENERAL ANESTHESIA', 'ANE', '', 6000, 6000, 6000, 6000, 6000, 6000, 6000, 6000, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('EA', 'EA03', 'EPIDURAL ANESTHESIA', 'ANE', '', 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('EA', 'EA04', 'LOCAL ANESTHESIA', 'ANE', '', 800, 800, 800, 800, 800, 800, 800, 800, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('EA', 'EA05', 'COMBINED SPINAL-EPIDURAL ANESTHESIA', 'ANE', '', 6500, 6500, 6500, 6500, 6500, 6500, 6500, 6500, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('MI', 'M001', 'MRI OF THE PELVIS', 'MRI', '', 18000, 18000, 19000, 20000, 21000, 16000, 18000, 18000, 'A');

INSERT INTO tbCoLabExam (LabExamID, LabExam, LabSectionID, RateA, RateB, RateC, RateD, RateE, RateF, Stat, IsProcedure, OpenQuantity, MaxQty, Status, Common) VALUES (482, 'COMPLETE BLOOD COUNT', 'HEM', 350, 380, 420, 450, 500, 300, NULL, 0, 0, NULL, 'A', 'Y');
INSERT INTO tbCoLabExam (LabExamID, LabExam, LabSectionID, RateA, RateB, RateC, RateD, RateE, RateF, Stat, IsProcedure, OpenQuantity, MaxQty, Status, Common) VALUES (483, 'BLOOD TYPING WITH RH FACTOR', 'BB', 250, 270, 300, 320, 350, 200, 'N', 0, 0, NULL, 'A', 'Y');
INSERT INTO tbCoLabExam (LabExamID, LabExam, LabSectionID, RateA, RateB, RateC, RateD, RateE, RateF, Stat, IsProcedure, OpenQuantity, MaxQty, Status, Common) VALUES (484, 'URINALYSIS', 'CM', 150, 160, 180, 200, 220, 120, 'N', 0, 0, NULL, 'A', 'Y');
INSERT INTO tbCoLabExam (LabExamID, LabExam, LabSectionID, RateA, RateB, RateC, RateD, RateE, RateF, Stat, IsProcedure, OpenQuantity, MaxQty, Status, Common) VALUES (485, 'HBSAG SCREENING', 'SER', 400, 420, 450, 480, 520, 350, 'N', 0, 0, NULL, 'A', 'Y');
INSERT INTO tbCoLabExam (LabExamID, LabExam, LabSectionID, RateA, RateB, RateC, RateD, RateE, RateF, Stat, IsProcedure, OpenQuantity, MaxQty, Status, Common) VALUES (486, 'PLATELET COUNT', 'HEM', 200, 220, 250, 270, 300, 180, 'Y', 0, 0, NULL, 'A', 'Y');
INSERT INTO tbCoLabExam (LabExamID, LabExam, LabSectionID, RateA, RateB, RateC, RateD, RateE, RateF, Stat, IsProcedure, OpenQuantity, MaxQty, Status, Common) VALUES (487, 'PRENATAL PROFILE', 'HEM', 1500, 1600, 1800, 1900, 2100, 1300, 'N', 0, 0, NULL, 'A', 'Y');
INSERT INTO tbCoLabExam (LabExamID, LabExam, LabSectionID, RateA, RateB, RateC, RateD, RateE, RateF, Stat, IsProcedure, OpenQuantity, MaxQty, Status, Common) VALUES (488, 'CAPILLARY BLOOD GLUCOSE', 'CHE', 100, 110, 120, 130, 150, 90, NULL, 1, 1, 6, 'A', 'Y');
INSERT INTO tbCoLabExam (LabExamID, LabExam, LabSectionID, RateA, RateB, RateC, RateD, RateE, RateF, Stat, IsProcedure, OpenQuantity, MaxQty, Status, Common) VALUES (489, 'ORAL GLUCOSE TOLERANCE TEST', 'CHE', 900, 950, 1000, 1100, 1200, 800, 'N', 0, 0, NULL, 'A', 'N');
INSERT INTO tbCoLabExam (LabExamID, LabExam, LabSectionID, RateA, RateB, RateC, RateD, RateE, RateF, Stat, IsProcedure, OpenQuantity, MaxQty, Status, Common) VALUES (490, 'BLEEDING TIME AND CLOTTING TIME', 'HEM', 150, 160, 180, 190, 200, 120, NULL, 0, 0, NULL, 'I', 'Y');

INSERT INTO tbCoXrayExam (XrayExamID, XrayExam, RateA, RateB, RateC, RateD, RateE, RateF, IsProcedure, OpenQuantity, MaxQty, Status, Common) VALUES (101, 'CHEST PA', 450, 480, 520, 560, 600, 400, 0, 0, NULL, 'A', 'Y');
INSERT INTO tbCoXrayExam (XrayExamID, XrayExam, RateA, RateB, RateC, RateD, RateE, RateF, IsProcedure, OpenQuantity, MaxQty, Status, Common) VALUES (102, 'ABDOMEN SUPINE AND UPRIGHT', 700, 750, 800, 850, 900, 600, 0, 0, NULL, 'A', 'Y');
INSERT INTO tbCoXrayExam (XrayExamID, XrayExam, RateA, RateB, RateC, RateD, RateE, RateF, IsProcedure, OpenQuantity, MaxQty, Status, Common) VALUES (103, 'PELVIMETRY', 900, 950, 1000, 1100, 1200, 800, 0, 0, NULL, 'A', 'N');

INSERT INTO tbCoUltraExam (UltraExamID, UltraExam, RateA, RateB, RateC, RateD, RateE, RateF, IsProcedure, OpenQuantity, MaxQty, Status, Common) VALUES (201, 'PELVIC ULTRASOUND', 1200, 1300, 1400, 1500, 1700, 1000, 0, 0, NULL, 'A', 'Y');
INSERT INTO tbCoUltraExam (UltraExamID, UltraExam, RateA, RateB, RateC, RateD, RateE, RateF, IsProcedure, OpenQuantity, MaxQty, Status, Common) VALUES (202, 'BIOPHYSICAL PROFILE', 1800, 1900, 2100, 2300, 2500, 1500, 0, 0, NULL, 'A', 'Y');
INSERT INTO tbCoUltraExam (UltraExamID, UltraExam, RateA, RateB, RateC, RateD, RateE, RateF, IsProcedure, OpenQuantity, MaxQty, Status, Common) VALUES (203, 'TRANSVAGINAL ULTRASOUND', 1500, 1600, 1700, 1800, 2000, 1300, 1, 1, 2, 'A', 'Y');

-- Request checks and pricing lookups.
-- A portable chest X-ray may be ordered up to three times.
INSERT INTO tbCoXrayExam (XrayExamID, XrayExam, RateA, RateB, RateC, RateD, RateE, RateF, IsProcedure, OpenQuantity, MaxQty, Status, Common) VALUES (104, 'PORTABLE CHEST X-RAY, SERIAL', 800, 850, 900, 950, 1000, 700, 1, 1, 3, 'A', 'N');

-- The prenatal profile (487) stands for four member exams.
INSERT INTO tbCoLabProfile (ProfileID, LabExamID, ItemNo) VALUES (487, 482, 1);
INSERT INTO tbCoLabProfile (ProfileID, LabExamID, ItemNo) VALUES (487, 483, 2);
INSERT INTO tbCoLabProfile (ProfileID, LabExamID, ItemNo) VALUES (487, 484, 3);
INSERT INTO tbCoLabProfile (ProfileID, LabExamID, ItemNo) VALUES (487, 485, 4);

-- Specimens. The glucose tolerance test may be done on two (the nurse picks one);
-- the profile and the bleeding and clotting time need none.
INSERT INTO tbCoLabSpecimen (SpecimenID, Specimen) VALUES ('WB', 'WHOLE BLOOD (EDTA)');
INSERT INTO tbCoLabSpecimen (SpecimenID, Specimen) VALUES ('SR', 'SERUM');
INSERT INTO tbCoLabSpecimen (SpecimenID, Specimen) VALUES ('UR', 'RANDOM URINE');
INSERT INTO tbCoLabSpecimen (SpecimenID, Specimen) VALUES ('CB', 'CAPILLARY BLOOD');
INSERT INTO tbCoLabSpecimen (SpecimenID, Specimen) VALUES ('PF', 'PLASMA (FLUORIDE)');
INSERT INTO tbCoLabSpecimenExam (LabExamID, SpecimenID) VALUES (482, 'WB');
INSERT INTO tbCoLabSpecimenExam (LabExamID, SpecimenID) VALUES (483, 'WB');
INSERT INTO tbCoLabSpecimenExam (LabExamID, SpecimenID) VALUES (484, 'UR');
INSERT INTO tbCoLabSpecimenExam (LabExamID, SpecimenID) VALUES (485, 'SR');
INSERT INTO tbCoLabSpecimenExam (LabExamID, SpecimenID) VALUES (486, 'WB');
INSERT INTO tbCoLabSpecimenExam (LabExamID, SpecimenID) VALUES (488, 'CB');
INSERT INTO tbCoLabSpecimenExam (LabExamID, SpecimenID) VALUES (489, 'PF');
INSERT INTO tbCoLabSpecimenExam (LabExamID, SpecimenID) VALUES (489, 'SR');

-- Receivable codes: kind 1 services under section DR, kind 3 medicines and
-- supplies under section OR.
INSERT INTO tbCoARCode (RevenueID, Section, Kind, ARCode) VALUES ('DR', 'DR', '1', '4100-DR');
INSERT INTO tbCoARCode (RevenueID, Section, Kind, ARCode) VALUES ('OR', 'DR', '1', '4100-OR');
INSERT INTO tbCoARCode (RevenueID, Section, Kind, ARCode) VALUES ('EQ', 'DR', '1', '4100-EQ');
INSERT INTO tbCoARCode (RevenueID, Section, Kind, ARCode) VALUES ('PK', 'DR', '1', '4100-PK');
INSERT INTO tbCoARCode (RevenueID, Section, Kind, ARCode) VALUES ('LB', 'DR', '1', '4200-LB');
INSERT INTO tbCoARCode (RevenueID, Section, Kind, ARCode) VALUES ('PH', 'OR', '3', '4300-PH');
INSERT INTO tbCoARCode (RevenueID, Section, Kind, ARCode) VALUES ('CS', 'OR', '3', '4300-CS');

-- Rates of the doctors without a fee table of their own.
INSERT INTO tbCoDoctorRate (DoctorID, RateClass, Amount) VALUES ('1006', 'A', 5000);
INSERT INTO tbCoDoctorRate (DoctorID, RateClass, Amount) VALUES ('1006', 'B', 6000);
INSERT INTO tbCoDoctorRate (DoctorID, RateClass, Amount) VALUES ('1006', 'C', 7500);
INSERT INTO tbCoDoctorRate (DoctorID, RateClass, Amount) VALUES ('1006', 'D', 9000);
INSERT INTO tbCoDoctorRate (DoctorID, RateClass, Amount) VALUES ('1006', 'E', 12000);
INSERT INTO tbCoDoctorRate (DoctorID, RateClass, Amount) VALUES ('1008', 'A', 1500);
INSERT INTO tbCoDoctorRate (DoctorID, RateClass, Amount) VALUES ('1008', 'C', 2500);
INSERT INTO tbCoDoctorRate (DoctorID, RateClass, Amount) VALUES ('1007', 'A', 2000);
INSERT INTO tbCoDoctorRate (DoctorID, RateClass, Amount) VALUES ('1007', 'C', 3500);

-- RUV rates of the delivery and caesarean procedures.
INSERT INTO tbCoProcedureRUV (OtherRevenueID, RateClass, Rate) VALUES ('D001', 'A', 6400);
INSERT INTO tbCoProcedureRUV (OtherRevenueID, RateClass, Rate) VALUES ('D001', 'B', 7200);
INSERT INTO tbCoProcedureRUV (OtherRevenueID, RateClass, Rate) VALUES ('D001', 'C', 8800);
INSERT INTO tbCoProcedureRUV (OtherRevenueID, RateClass, Rate) VALUES ('O001', 'A', 15600);
INSERT INTO tbCoProcedureRUV (OtherRevenueID, RateClass, Rate) VALUES ('O001', 'C', 20800);

-- Health-plan prices (class I: emergency-room HMO patients).
INSERT INTO tbCoHMORate (RevenueID, ItemID, RateClass, HMORate) VALUES ('DR', 'D001', 'A', 5500);
INSERT INTO tbCoHMORate (RevenueID, ItemID, RateClass, HMORate) VALUES ('DR', 'D001', 'B', 6500);
INSERT INTO tbCoHMORate (RevenueID, ItemID, RateClass, HMORate) VALUES ('DR', 'D001', 'E', 9900);
INSERT INTO tbCoHMORate (RevenueID, ItemID, RateClass, HMORate) VALUES ('DR', 'D005', 'A', 700);
INSERT INTO tbCoHMORate (RevenueID, ItemID, RateClass, HMORate) VALUES ('DR', 'D005', 'I', 950);
INSERT INTO tbCoHMORate (RevenueID, ItemID, RateClass, HMORate) VALUES ('LB', '482', 'A', 320);
INSERT INTO tbCoHMORate (RevenueID, ItemID, RateClass, HMORate) VALUES ('LB', '482', 'E', 450);

-- A microbiology exam (not on the chart's common list) for the laboratory result reports.
INSERT INTO tbCoLabExam (LabExamID, LabExam, LabSectionID, RateA, RateB, RateC, RateD, RateE, RateF, Stat, IsProcedure, OpenQuantity, MaxQty, Status, Common) VALUES (498, 'URINE CULTURE AND SENSITIVITY', 'MIC', 900, 950, 1000, 1050, 1100, 850, 'N', 0, 0, NULL, 'A', 'N');

-- The deliveries among the procedures: normal spontaneous delivery and the caesarean.
UPDATE tbCoOtherRevenue SET IsDelivery = 1 WHERE OtherRevenueID IN ('D001', 'O001');

-- The request tab: a common laboratory exam done on either of two specimens (the nurse
-- picks one), the further departments of the Other Departments list, and the exams of
-- the six department pickers (one inactive exam each in CT and pulmonary).
INSERT INTO tbCoLabExam (LabExamID, LabExam, LabSectionID, RateA, RateB, RateC, RateD, RateE, RateF, Stat, IsProcedure, OpenQuantity, MaxQty, Status, Common) VALUES (491, 'GLUCOSE CHALLENGE TEST, 50 G', 'CHE', 300, 320, 350, 380, 420, 250, 'N', 0, 0, NULL, 'A', 'Y');
INSERT INTO tbCoLabSpecimenExam (LabExamID, SpecimenID) VALUES (491, 'PF');
INSERT INTO tbCoLabSpecimenExam (LabExamID, SpecimenID) VALUES (491, 'SR');
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('EN', 'ENDOSCOPY UNIT', '', 'C', 'S', 'N', 'A', 0);
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('MR', 'MR ANGIOGRAPHY', '', 'C', 'S', 'N', 'A', 0);
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('WC', 'CENTRE FOR WOMEN', '', 'C', 'S', 'N', 'A', 0);
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('NE', 'NEUROLOGY', '', 'C', 'S', 'N', 'A', 0);
INSERT INTO tbCoPTExam (PTExamID, PTExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (301, 'POSTPARTUM EXERCISE SESSION', 500, 550, 600, 650, 700, 450, 500, 500, 'A');
INSERT INTO tbCoPTExam (PTExamID, PTExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (302, 'PELVIC FLOOR THERAPY', 650, 700, 750, 800, 850, 600, 650, 650, 'A');
INSERT INTO tbCoCTExam (CTExamID, CTExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (401, 'CT SCAN OF THE ABDOMEN AND PELVIS', 9500, 10000, 11000, 12000, 13000, 9000, 9500, 9500, 'A');
INSERT INTO tbCoCTExam (CTExamID, CTExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (402, 'CT SCAN OF THE HEAD, PLAIN', 5500, 6000, 6500, 7000, 7500, 5000, 5500, 5500, 'A');
INSERT INTO tbCoCTExam (CTExamID, CTExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (403, 'CT PELVIMETRY', 6000, 6500, 7000, 7500, 8000, 5500, 6000, 6000, 'I');
INSERT INTO tbCoNucExam (NucExamID, NucExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (501, 'THYROID SCAN', 4500, 4800, 5200, 5600, 6000, 4000, 4500, 4500, 'A');
INSERT INTO tbCoRTSExam (RTSExamID, RTSExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (601, 'NEBULIZATION', 250, 270, 300, 320, 350, 200, 250, 250, 'A');
INSERT INTO tbCoRTSExam (RTSExamID, RTSExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (602, 'ARTERIAL BLOOD GAS', 1200, 1300, 1400, 1500, 1600, 1100, 1200, 1200, 'A');
INSERT INTO tbCoRTSExam (RTSExamID, RTSExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (603, 'INCENTIVE SPIROMETRY', 300, 320, 350, 380, 400, 280, 300, 300, 'I');
INSERT INTO tbCoHSExam (HSExamID, HSExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (701, 'ECG, 12 LEADS', 400, 420, 450, 480, 520, 350, 400, 400, 'A');
INSERT INTO tbCoHSExam (HSExamID, HSExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (702, '2D ECHOCARDIOGRAPHY', 3500, 3800, 4200, 4500, 5000, 3200, 3500, 3500, 'A');
INSERT INTO tbCoAudioExam (AudioExamID, AudioExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (801, 'NEWBORN HEARING SCREENING', 550, 580, 620, 650, 700, 500, 550, 550, 'A');
INSERT INTO tbCoPTExam (PTExamID, PTExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (303, 'CHEST PHYSIOTHERAPY', 400, 430, 460, 500, 540, 350, 400, 400, 'A');
INSERT INTO tbCoPTExam (PTExamID, PTExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (304, 'DIASTASIS RECTI EXERCISE PROGRAM', 550, 590, 630, 680, 720, 500, 550, 550, 'A');
INSERT INTO tbCoPTExam (PTExamID, PTExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (305, 'ULTRASOUND THERAPY, LOW BACK', 450, 480, 520, 560, 600, 400, 450, 450, 'I');
INSERT INTO tbCoCTExam (CTExamID, CTExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (404, 'CT SCAN OF THE CHEST WITH CONTRAST', 11500, 12000, 13000, 14000, 15000, 10500, 11500, 11500, 'A');
INSERT INTO tbCoCTExam (CTExamID, CTExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (405, 'CT PULMONARY ANGIOGRAPHY', 15000, 15800, 16500, 17500, 18500, 14000, 15000, 15000, 'A');
INSERT INTO tbCoNucExam (NucExamID, NucExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (502, 'VENTILATION-PERFUSION LUNG SCAN', 12000, 12600, 13400, 14200, 15000, 11000, 12000, 12000, 'A');
INSERT INTO tbCoNucExam (NucExamID, NucExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (503, 'RENAL SCAN (DTPA)', 7500, 7900, 8400, 8900, 9500, 7000, 7500, 7500, 'A');
INSERT INTO tbCoRTSExam (RTSExamID, RTSExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (604, 'PULMONARY FUNCTION TEST, SPIROMETRY', 1500, 1600, 1700, 1800, 1950, 1350, 1500, 1500, 'A');
INSERT INTO tbCoHSExam (HSExamID, HSExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (703, 'HOLTER MONITORING, 24 HOURS', 2800, 3000, 3300, 3600, 3900, 2500, 2800, 2800, 'A');
INSERT INTO tbCoHSExam (HSExamID, HSExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (704, 'FETAL ECHOCARDIOGRAPHY', 4200, 4500, 4900, 5300, 5700, 3800, 4200, 4200, 'A');
INSERT INTO tbCoAudioExam (AudioExamID, AudioExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (802, 'OTOACOUSTIC EMISSIONS (OAE)', 650, 690, 740, 790, 840, 600, 650, 650, 'A');
INSERT INTO tbCoAudioExam (AudioExamID, AudioExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (803, 'PURE TONE AUDIOMETRY', 700, 740, 790, 850, 900, 650, 700, 700, 'A');
INSERT INTO tbCoAudioExam (AudioExamID, AudioExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (804, 'TYMPANOMETRY', 450, 480, 510, 550, 590, 400, 450, 450, 'A');

-- The request entry window of the Other Departments: the services of magnetic resonance
-- imaging (MI), MR angiography (MR), the centre for women (WC) and neurology (NE), priced
-- for rate classes A to H.
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('MI', 'M002', 'MRI OF THE LUMBOSACRAL SPINE', 'MRI', '', 16500, 16500, 17500, 18500, 19500, 15000, 16500, 15800, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('MI', 'M003', 'FETAL MRI', 'MRI', '', 22000, 22000, 23500, 25000, 26500, 20000, 22000, 21000, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('MI', 'M009', 'MRI OF THE PELVIS, OLD RATE', 'MRI', '', 15000, 15000, 16000, 17000, 18000, 14000, 15000, 15000, 'I');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('MR', 'R001', 'MR ANGIOGRAPHY OF THE NECK', 'MRI', '', 21000, 21000, 22000, 23000, 24000, 19000, 21000, 20250, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('MR', 'R002', 'MR ANGIOGRAPHY OF THE BRAIN', 'MRI', '', 19500, 19500, 20500, 21500, 22500, 18000, 19500, NULL, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('WC', 'W001', 'COLPOSCOPY', 'GYN', '', 2500, 2700, 3000, 3300, 3600, 2000, 2500, 2400, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('WC', 'W002', 'LACTATION COUNSELING', 'CNS', '', 500, 500, 600, 700, 800, 0, 500, 500, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('WC', 'W003', 'MOTHER''S CLASS, POSTPARTUM CARE', 'CNS', '', 350, 350, 400, 450, 500, 300, 350, 350, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('NE', 'N001', 'ELECTROENCEPHALOGRAM (EEG)', 'NEU', '', 2800, 3000, 3300, 3600, 3900, 2500, 2800, 2700, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('NE', 'N002', 'NERVE CONDUCTION VELOCITY STUDY', 'NEU', '', 4500, 4800, 5200, 5600, 6000, 4000, 4500, 4300, 'A');

-- Charging departments of the post-charges window: oxygen and the doctors' fees.
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('OX', 'OXYGEN', '', 'C', 'S', 'Y', 'A', 0);
INSERT INTO tbCoRevenueCode (RevenueID, ItemName, LocationID, DRCR, LGRP, DRActive, RecordStatus, IsPackage) VALUES ('MD', 'DOCTORS FEE', '', 'P', 'S', 'Y', 'A', 0);
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, Status) VALUES ('OX', 'X001', 'OXYGEN PER HOUR', 'OXY', '', 250, 250, 275, 300, 325, 225, 250, 260, 280.5, 'A');
-- Oxygen by the tank: the price is per 100 PSI used (PSIOxygenComputationType 2).
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI, Status) VALUES ('OX', 'X002', 'OXYGEN PER 100 PSI', 'OXY', '', 50, 50, 55, 60, 65, 45, 50, 52, 56, 'A');
INSERT INTO tbCoARCode (RevenueID, Section, Kind, ARCode) VALUES ('OX', 'DR', '1', '4100-OX');
INSERT INTO tbCoARCode (RevenueID, Section, Kind, ARCode) VALUES ('PH', 'DR', '1', '4300-PH');
INSERT INTO tbCoARCode (RevenueID, Section, Kind, ARCode) VALUES ('CS', 'DR', '1', '4300-CS');

-- Class I (emergency) rates of the delivery-room and operating-room services.
UPDATE tbCoOtherRevenue SET RateI = 9800 WHERE OtherRevenueID = 'D001';
UPDATE tbCoOtherRevenue SET RateI = 5250.75 WHERE OtherRevenueID = 'D002';
UPDATE tbCoOtherRevenue SET RateI = 3600 WHERE OtherRevenueID = 'D003';
UPDATE tbCoOtherRevenue SET RateI = 2100 WHERE OtherRevenueID = 'D004';
UPDATE tbCoOtherRevenue SET RateI = 1050 WHERE OtherRevenueID = 'D005';
UPDATE tbCoOtherRevenue SET RateI = 1700 WHERE OtherRevenueID = 'D006';
UPDATE tbCoOtherRevenue SET RateI = 650 WHERE OtherRevenueID = 'D007';
UPDATE tbCoOtherRevenue SET RateI = 21000 WHERE OtherRevenueID = 'O001';
UPDATE tbCoOtherRevenue SET RateI = 7000 WHERE OtherRevenueID = 'O002';

-- Dosages a medicine line may take; Frequency becomes its quantity.
INSERT INTO tbCoDosage (DosageID, Dosage, Frequency, Status) VALUES ('OD', 'ONCE A DAY', '1', 'A');
INSERT INTO tbCoDosage (DosageID, Dosage, Frequency, Status) VALUES ('BID', 'TWICE A DAY', '2', 'A');
INSERT INTO tbCoDosage (DosageID, Dosage, Frequency, Status) VALUES ('TID', 'THREE TIMES A DAY', '3', 'A');
INSERT INTO tbCoDosage (DosageID, Dosage, Frequency, Status) VALUES ('QID', 'FOUR TIMES A DAY', '4', 'A');
INSERT INTO tbCoDosage (DosageID, Dosage, Frequency, Status) VALUES ('Q4', 'EVERY 4 HOURS', '6', 'I');

-- The delivery room's package items. PKG-CS (tagged to 2612003): a stocked medicine
-- (3 ampules for 100), a suture short of stock at central supply, a laboratory exam
-- done on two specimens (491) and one on one specimen (482), and the room fee.
INSERT INTO tbCoPackageItems (PackageID, RevenueID, ItemID, Description, Quantity, Amount, SectionID, PackageDescription, LocationID, InventoryKind, DosageID, RecordStatus, UserID, UpdatedDate) VALUES ('PKG-CS', 'PH', 'PH00210', 'OXYTOCIN 10 IU AMPULE', 3, 100, 'DR', 'CAESAREAN SECTION PACKAGE', '20', 'PH', NULL, 'A', 'DR01', '2026-11-30 00:00:00');
INSERT INTO tbCoPackageItems (PackageID, RevenueID, ItemID, Description, Quantity, Amount, SectionID, PackageDescription, LocationID, InventoryKind, DosageID, RecordStatus, UserID, UpdatedDate) VALUES ('PKG-CS', 'CS', 'CS00412', 'CHROMIC CATGUT 2-0 SUTURE', 2, 360, 'DR', 'CAESAREAN SECTION PACKAGE', '21', 'CS', NULL, 'A', 'DR01', '2026-11-30 00:00:00');
INSERT INTO tbCoPackageItems (PackageID, RevenueID, ItemID, Description, Quantity, Amount, SectionID, PackageDescription, LocationID, InventoryKind, DosageID, RecordStatus, UserID, UpdatedDate) VALUES ('PKG-CS', 'LB', '491', 'GLUCOSE CHALLENGE TEST, 50 G', 1, 300, 'DR', 'CAESAREAN SECTION PACKAGE', NULL, NULL, NULL, 'A', 'DR01', '2026-11-30 00:00:00');
INSERT INTO tbCoPackageItems (PackageID, RevenueID, ItemID, Description, Quantity, Amount, SectionID, PackageDescription, LocationID, InventoryKind, DosageID, RecordStatus, UserID, UpdatedDate) VALUES ('PKG-CS', 'LB', '482', 'COMPLETE BLOOD COUNT', 1, 350, 'DR', 'CAESAREAN SECTION PACKAGE', NULL, NULL, NULL, 'A', 'DR01', '2026-11-30 00:00:00');
INSERT INTO tbCoPackageItems (PackageID, RevenueID, ItemID, Description, Quantity, Amount, SectionID, PackageDescription, LocationID, InventoryKind, DosageID, RecordStatus, UserID, UpdatedDate) VALUES ('PKG-CS', 'DR', 'D002', 'DELIVERY ROOM FEE', 1, 4000, 'DR', 'CAESAREAN SECTION PACKAGE', NULL, NULL, NULL, 'A', 'DR01', '2026-11-30 00:00:00');
-- PKG-NSD: the gloves were dropped from the package ('I') by a later save.
INSERT INTO tbCoPackageItems (PackageID, RevenueID, ItemID, Description, Quantity, Amount, SectionID, PackageDescription, LocationID, InventoryKind, DosageID, RecordStatus, UserID, UpdatedDate) VALUES ('PKG-NSD', 'PH', 'PH00210', 'OXYTOCIN 10 IU AMPULE', 2, 170, 'DR', 'NORMAL SPONTANEOUS DELIVERY PACKAGE', '20', 'PH', NULL, 'A', 'DR01', '2026-11-30 00:00:00');
INSERT INTO tbCoPackageItems (PackageID, RevenueID, ItemID, Description, Quantity, Amount, SectionID, PackageDescription, LocationID, InventoryKind, DosageID, RecordStatus, UserID, UpdatedDate) VALUES ('PKG-NSD', 'DR', 'D001', 'NORMAL SPONTANEOUS DELIVERY', 1, 6000, 'DR', 'NORMAL SPONTANEOUS DELIVERY PACKAGE', NULL, NULL, NULL, 'A', 'DR01', '2026-11-30 00:00:00');
INSERT INTO tbCoPackageItems (PackageID, RevenueID, ItemID, Description, Quantity, Amount, SectionID, PackageDescription, LocationID, InventoryKind, DosageID, RecordStatus, UserID, UpdatedDate) VALUES ('PKG-NSD', 'CS', 'CS00310', 'STERILE GLOVES SIZE 7', 4, 120, 'DR', 'NORMAL SPONTANEOUS DELIVERY PACKAGE', '21', 'CS', NULL, 'I', 'DR01', '2026-11-30 00:00:00');
-- Vascular duplex scans the heart station reads.
INSERT INTO tbCoHSExam (HSExamID, HSExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (705, 'CAROTID DUPLEX SCAN', 3800, 4000, 4300, 4600, 5000, 3500, 3800, 3800, 'A');
INSERT INTO tbCoHSExam (HSExamID, HSExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (706, 'VENOUS DUPLEX SCAN, LOWER EXTREMITIES', 4200, 4400, 4700, 5000, 5400, 3900, 4200, 4200, 'A');
INSERT INTO tbCoHSExam (HSExamID, HSExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES (707, 'RENAL ARTERY DUPLEX SCAN', 4500, 4700, 5000, 5400, 5800, 4200, 4500, 4500, 'A');

-- The kitchen's remarks of each diet, which a diet change offers as the stay's remarks.
UPDATE tbCoDiet SET Remarks = 'THREE MEALS A DAY, ALL FOOD GROUPS' WHERE DietID = 'REG';
UPDATE tbCoDiet SET Remarks = 'SOFT, EASY TO CHEW; NO FRIED FOOD' WHERE DietID = 'SOF';
UPDATE tbCoDiet SET Remarks = 'BROTH, TEA, GELATIN; NO MILK' WHERE DietID = 'CLQ';
UPDATE tbCoDiet SET Remarks = 'PATIENT''S SALT ALLOWANCE 2 G A DAY' WHERE DietID = 'LSD';

-- Clinical assessments: the laboratory, X-ray and ultrasound catalogues price up
-- to RateH like the other exam departments (G the ZORPA out-patient rate), and
-- the laboratory section sells a service of its own besides its exams.
UPDATE tbCoLabExam SET RateG = RateA, RateH = RateB;
UPDATE tbCoXrayExam SET RateG = RateA + 20, RateH = RateB + 20;
UPDATE tbCoUltraExam SET RateG = RateA + 50, RateH = RateB + 50;
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('LB', 'L001', 'HOME SERVICE SPECIMEN COLLECTION', 'LAB', '', 300, 300, 350, 350, 400, 250, 300, 320, 'A');
