-- Demo posted charges. Charge slips C1039D to C1044D are taken (the next is 1045).

INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612005', '0041205', '2026-12-08 02:30:00', 'DR', 'D001', 'NORMAL SPONTANEOUS DELIVERY', 1, 7000, 'C1040D', 'DR02', 'DR', 'A');
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612005', '0041205', '2026-12-08 02:30:00', 'DR', 'D003', 'EPISIOTOMY AND REPAIR', 1, 3000, 'C1040D', 'DR02', 'DR', 'A');
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612003', '0041203', '2026-12-09 17:20:00', 'OR', 'O001', 'LOW SEGMENT CAESAREAN SECTION', 1, 20000, 'C1043D', 'DR01', 'DR', 'A');
INSERT INTO tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612009', '0041209', '2026-12-07 05:10:00', 'DR', 'D002', 'DELIVERY ROOM FEE', 1, 4000, 'C1044D', 'DR02', 'DR', 'A');

INSERT INTO tbBillOPDailyOut (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612103B', '0041201', '2026-12-03 11:00:00', 'DR', 'D005', 'NON-STRESS TEST', 1, 800, 'C1039D', 'DR03', 'DR', 'A');
