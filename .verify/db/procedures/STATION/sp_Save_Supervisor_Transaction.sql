-- A unit price changed with a supervisor's approval.
DECLARE ?1 varchar(max),  -- admission or visit number
        ?2 varchar(max),  -- department
        ?3 varchar(max),  -- item
        ?4 varchar(max),  -- approving supervisor
        ?5 varchar(max),  -- charge slip
        ?6 varchar(max),  -- remarks
        ?7 varchar(max),  -- operating-room section
        ?8 money,         -- unit price
        ?9 varchar(max);  -- user
INSERT INTO STATION.tbSupervisorTransaction (IDNum, RevenueID, ItemID, SupervisorID, RefNum, Remarks, ORSection,
  UnitPrice, UserID, TransDate)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, getdate())
