-- One assessment line waiting for the cashier. ?13 remarks and ?14 specimen are
-- the clinical departments' (empty elsewhere); ?15 the description as keyed.
DECLARE ?1 varchar(max),   -- hospital number, 'CASH' for a walk-in
        ?2 varchar(max),   -- admission or visit number, 'CASH' for a walk-in
        ?3 varchar(max),   -- patient or customer name
        ?4 datetime,       -- date and time of the assessment
        ?5 varchar(max),   -- item
        ?6 decimal(12,2),  -- quantity
        ?7 varchar(max),   -- assessment number
        ?8 money,          -- amount
        ?9 varchar(max),   -- user
        ?10 varchar(max),  -- department
        ?11 varchar(max),  -- requesting doctor's code
        ?12 varchar(max),  -- requesting doctor's name
        ?13 varchar(max),  -- remarks
        ?14 varchar(max),  -- specimen
        ?15 varchar(max);  -- description
INSERT INTO STATION.tbNurseClinicalAssessment (IDNum, HospNum, PatientName, AssessDate, ItemID, Quantity, AssessNum,
  Amount, UserID, RevenueID, DoctorCode, DoctorName, Remarks, Specimen, Description, StationID, Status)
VALUES (trim(?2), trim(?1), ?3, ?4, trim(?5), ?6, trim(?7), ?8, trim(?9), trim(?10), ?11, ?12, ?13, ?14, ?15, 'DR', '')
