-- One line of the charge slip being printed.
DECLARE ?1 varchar(max),   -- item
        ?2 money,          -- amount
        ?3 decimal(12,2),  -- quantity
        ?4 varchar(max),   -- department
        ?5 varchar(max);   -- description
INSERT INTO STATION.tbDRChargePrint (ItemID, Amount, Quantity, RevenueID, Description)
VALUES (?1, ?2, ?3, ?4, ?5)
