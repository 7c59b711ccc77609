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

INSERT INTO tbCoADmPackage (PackageID, Package, Amount, Status) VALUES ('PKG-NSD', 'NORMAL SPONTANEOUS DELIVERY PACKAGE', 28000, 'A');
INSERT INTO tbCoADmPackage (PackageID, Package, Amount, Status) VALUES ('PKG-CS', 'CAESAREAN SECTION PACKAGE', 65000, 'A');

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
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('OR', 'O001', 'LOW SEGMENT CAESAREAN SECTION', 'PRC', 'MAJOR', 15000, 17000, 20000, 23000, 26000, 12000, 15000, 16000, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('OR', 'O002', 'DILATATION AND CURETTAGE', 'PRC', 'MINOR', 5000, 5500, 6500, 7500, 8500, 4000, 5000, 5200, 'A');
INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, ORSection, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Status) VALUES ('OR', 'O003', 'OPERATING ROOM FEE, MAJOR', 'RMF', 'MAJOR', 9000, 10000, 12000, 14000, 16000, 8000, 9000, 9500, 'A');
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
