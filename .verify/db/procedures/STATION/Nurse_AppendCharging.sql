-- One line on the stay's daily bill: the admissions' for "I", the visits' for "O".
DECLARE ?1 varchar(max),   -- hospital number
        ?2 varchar(max),   -- admission or visit number
        ?3 varchar(max),   -- item
        ?4 money,          -- amount
        ?5 decimal(12,2),  -- quantity
        ?6 datetime,       -- date
        ?7 varchar(max),   -- department
        ?8 varchar(max),   -- charge kind ("X")
        ?9 varchar(max),   -- user
        ?10 varchar(max),  -- description
        ?11 varchar(max),  -- patient type ("I" or "O")
        ?12 varchar(max),  -- entry kind ("D")
        ?13 varchar(max),  -- room
        ?14 varchar(max),  -- station
        ?15 varchar(max),  -- requesting doctor's code
        ?16 varchar(max),  -- charge slip
        ?17 varchar(max),  -- receivable code
        ?18 varchar(max),  -- requesting doctor's name
        ?19 varchar(max);  -- package
INSERT INTO BILLING.tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount,
  RefNum, UserID, StationID, Status, RoomID, DoctorID, DoctorName, ARCode, PackageID, PatientType)
SELECT ?2, ?1, ?6, ?7, ?3, ?10, ?5, ?4, ?16, ?9, ?14, 'A', ?13, ?15, ?18, ?17, ?19, ?11
WHERE ?11 <> 'O';
INSERT INTO BILLING.tbBillOPDailyOut (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount,
  RefNum, UserID, StationID, Status, RoomID, DoctorID, DoctorName, ARCode, PackageID, PatientType)
SELECT ?2, ?1, ?6, ?7, ?3, ?10, ?5, ?4, ?16, ?9, ?14, 'A', ?13, ?15, ?18, ?17, ?19, ?11
WHERE ?11 = 'O'
