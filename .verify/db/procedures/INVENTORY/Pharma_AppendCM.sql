-- Adds one print line of a credit memo.
DECLARE ?1 varchar(10),  -- user
        ?2 varchar(10),  -- credit-memo number
        ?3 varchar(90),  -- description
        ?4 decimal(12,2), -- quantity
        ?5 money,        -- amount
        ?6 varchar(10),  -- charge slip of the returned issue
        ?7 int,          -- quantity issued
        ?8 varchar(10);  -- admission number
INSERT INTO INVENTORY.tbInvCMPrint (UserID, RefNum, Description, Quantity, Amount, ChargeSlip, QtyIssued, IdNum)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)
