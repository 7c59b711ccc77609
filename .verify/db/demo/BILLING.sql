-- Demo posted charges. Charge slips C1036D, C1037D, C1039D to C1045D and C1091D are taken
-- (the counter stands at 1046, the first free number).

INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612005', '0041205', '2026-12-08 02:30:00', 'DR', 'D001', 'NORMAL SPONTANEOUS DELIVERY', 1, 7000, 'C1040D', 'DR02', 'DR', 'A');
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612005', '0041205', '2026-12-08 02:30:00', 'DR', 'D003', 'EPISIOTOMY AND REPAIR', 1, 3000, 'C1040D', 'DR02', 'DR', 'A');
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612003', '0041203', '2026-12-09 17:20:00', 'OR', 'O001', 'LOW SEGMENT CAESAREAN SECTION', 1, 20000, 'C1043D', 'DR01', 'DR', 'A');
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612009', '0041209', '2026-12-07 05:10:00', 'DR', 'D002', 'DELIVERY ROOM FEE', 1, 4000, 'C1044D', 'DR02', 'DR', 'A');

INSERT INTO tbBillOPDailyOut (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612103B', '0041201', '2026-12-03 11:00:00', 'DR', 'D005', 'NON-STRESS TEST', 1, 800, 'C1039D', 'DR03', 'DR', 'A');

-- A cefazolin vial posted to 2612005 on C1040D and revoked the next morning: the
-- reversal stands as a line of its own, with its billing note.
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status, RoomID, PatientType) VALUES ('2612005', '0041205', '2026-12-08 02:30:00', 'PH', 'PH00125', 'CEFAZOLIN 1 G VIAL', 1, 180, 'C1040D', 'DR02', 'DR', 'A', NULL, 'I');
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status, RoomID, PatientType) VALUES ('2612005', '0041205', '2026-12-08 08:15:00', 'PH', 'PH00125', 'CEFAZOLIN 1 G VIAL', -1, -180, 'C1040D', 'DR04', 'DR', 'A', NULL, 'I');
INSERT INTO tbBillAdjustInfo (IDNum, RevenueID, ItemID, Amount, ApprovedBy, Quantity, RequestNum, Remarks, TransDate) VALUES ('2612005', 'PH', 'PH00125', -180, '', -1, 'C1040D', 'WRONG PATIENT', '2026-12-08 08:15:00');

-- The methylergometrine issued to 2612007 on C1033D, three ampules for 100.00.
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612007', '0041207', '2026-12-11 16:40:00', 'PH', 'PH00215', 'METHYLERGOMETRINE 200 MCG AMPULE', 3, 100, 'C1033D', 'DR02', 'DR', 'A');

-- Station reports: the medicines and supplies issued to 2612003 on slips C1041D and
-- C1042D, and the fetal monitor charged with her caesarean (equipment charges).
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612003', '0041203', '2026-12-09 17:10:00', 'PH', 'PH00125', 'CEFAZOLIN 1 G VIAL', 2, 360, 'C1041D', 'DR02', 'DR', 'A');
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612003', '0041203', '2026-12-09 17:12:00', 'PH', 'PH00210', 'OXYTOCIN 10 IU AMPULE', 3, 255, 'C1042D', 'DR02', 'DR', 'A');
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612003', '0041203', '2026-12-09 17:15:00', 'CS', 'CS00310', 'STERILE GLOVES SIZE 7', 6, 180, 'C1042D', 'DR02', 'DR', 'A');
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612003', '0041203', '2026-12-09 17:20:00', 'EQ', 'EQ001', 'FETAL MONITOR', 1, 500, 'C1043D', 'DR01', 'DR', 'A');

-- A delivery posted without its delivery record yet (2612007, slip C1038D), and a
-- revoked episiotomy line the launcher leaves out.
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612007', '0041207', '2026-12-12 04:35:00', 'DR', 'D001', 'NORMAL SPONTANEOUS DELIVERY', 1, 6000, 'C1038D', 'DR02', 'DR', 'A');
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612007', '0041207', '2026-12-12 04:35:00', 'DR', 'D003', 'EPISIOTOMY AND REPAIR', 1, 2500, 'C1038D', 'DR02', 'DR', 'R');

-- A dilatation and curettage posted for 2612009, without an operation chart yet.
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612009', '0041209', '2026-12-07 09:40:00', 'OR', 'O002', 'DILATATION AND CURETTAGE', 1, 5000, 'C1045D', 'DR01', 'DR', 'A');

-- 2612002 in labour: oxygen by the tank's pressure drop (C1036D), then the items of her
-- normal-delivery package with the delivery-room fee, whose doctor had a meal (C1037D).
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status, RoomID, ARCode, PackageID, PatientType) VALUES ('2612002', '0041202', '2026-12-11 06:10:00', 'OX', 'X001', 'OXYGEN PER HOUR', 2, 500, 'C1036D', 'DR02', 'DR', 'A', 'LR-2', '4100-OX', '', 'I');
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status, RoomID, ARCode, PackageID, PatientType) VALUES ('2612002', '0041202', '2026-12-11 09:30:00', 'PH', 'PH00210', 'OXYTOCIN 10 IU AMPULE', 1, 85, 'C1037D', 'DR02', 'DR', 'A', 'LR-2', NULL, NULL, 'I');
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status, RoomID, ARCode, PackageID, PatientType) VALUES ('2612002', '0041202', '2026-12-11 09:30:00', 'CS', 'CS00310', 'STERILE GLOVES SIZE 7', 2, 60, 'C1037D', 'DR02', 'DR', 'A', 'LR-2', NULL, NULL, 'I');
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status, RoomID, ARCode, PackageID, PatientType) VALUES ('2612002', '0041202', '2026-12-11 09:30:00', 'DR', 'D002', 'DELIVERY ROOM FEE', 1, 4000, 'C1037D', 'DR02', 'DR', 'A', 'LR-2', '4100-DR', 'PKG-NSD', 'I');
-- The patient fund of KIM (0041208): her delivery-room charges (slip C1034D), a PhilHealth
-- deduction and the fund's line on her stay, two grants and part of the fund used.
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612008', '0041208', '2026-12-10 09:10:00', 'DR', 'D006', 'LABOR ROOM FEE PER 8 HOURS', 3, 4500, 'C1034D', 'DR02', 'DR', 'A');
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612008', '0041208', '2026-12-10 09:10:00', 'EQ', 'E001', 'FETAL MONITOR', 1, 500, 'C1034D', 'DR02', 'DR', 'A');
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612008', '0041208', '2026-12-11 10:00:00', 'PY', 'PHIC', 'PHILHEALTH DEDUCTION', 1, -1500, 'PY1208', 'BL01', 'BL', 'A');
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612008', '0041208', '2026-12-11 10:05:00', 'CP', 'CDF', 'PATIENT FUND', 1, -1000, 'CP1208', 'BL01', 'BL', 'A');
INSERT INTO tbParsCDFTransaction (HospNum, TransDate, Amount, Remarks) VALUES ('0041208', '2026-12-10 15:00:00', 5000, 'CITY GRANT');
INSERT INTO tbParsCDFTransaction (HospNum, TransDate, Amount, Remarks) VALUES ('0041208', '2026-12-11 09:00:00', 2500, 'PROVINCIAL GRANT');
INSERT INTO tbParsCDFUtilized (HospNum, IDNum, TransDate, Amount) VALUES ('0041208', '2612008', '2026-12-11 10:05:00', 1000);

-- Late charges of the discharged 2612012, posted from the receivable window on slip
-- C1035D: an ampule issued from the pharmacy and a non-stress test.
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612012', '0041212', '2026-12-11 14:00:00', 'PH', 'PH00210', 'OXYTOCIN 10 IU AMPULE', 2, 170, 'C1035D', 'DR01', 'DR', 'A');
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612012', '0041212', '2026-12-11 14:05:00', 'DR', 'D005', 'NON-STRESS TEST', 1, 1000, 'C1035D', 'DR01', 'DR', 'A');

-- Medicines given at REYES's prenatal visit 2612103B on slip C1091D (their stock-card
-- lines in INVENTORY): the clinical summary lists them.
INSERT INTO tbBillOPDailyOut (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES
('2612103B', '0041201', '2026-12-03 10:40:00', 'PH', '10012', 'FERROUS SULFATE 325 MG TABLET', 30, 120, 'C1091D', 'DR03', 'DR', 'A'),
('2612103B', '0041201', '2026-12-03 10:40:00', 'PH', 'PH00301', 'PARACETAMOL 500 MG TABLET', 10, 50, 'C1091D', 'DR03', 'DR', 'A'),
('2612103B', '0041201', '2026-12-03 10:45:00', 'CS', 'CS00310', 'STERILE GLOVES SIZE 7', 2, 60, 'C1091D', 'DR03', 'DR', 'A');
-- 2612004's mother holds a fund from the municipality, part of it used.
INSERT INTO tbParsCDFTransaction (HospNum, TransDate, Amount, Remarks) VALUES ('0041204', '2026-12-08 11:00:00', 3000, 'MUNICIPAL GRANT');
INSERT INTO tbParsCDFUtilized (HospNum, IDNum, TransDate, Amount) VALUES ('0041204', '2612004', '2026-12-09 10:30:00', 850);
-- The billing note of the return on credit memo CM0000124 (2612002's gloves).
INSERT INTO tbBillAdjustInfo (IDNum, RevenueID, ItemID, Amount, ApprovedBy, Quantity, RequestNum, Remarks, TransDate, Reason) VALUES ('2612002', 'CC', 'CS00310', 30, 'DR04', 1, 'CM0000124', 'Allowed', '2026-12-11 15:40:00', 'WRONG ENTRY');

-- The AS number counter of the transcription notes: AS1042 is the next note.
INSERT INTO tbAssessmentNum (AssessmentNum) VALUES (1042);
