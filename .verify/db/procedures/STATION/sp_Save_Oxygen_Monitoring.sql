-- Oxygen charged by a tank's pressure drop, with its readings.
DECLARE ?1 varchar(max),   -- admission or visit number
        ?2 varchar(max),   -- charge slip
        ?3 varchar(max),   -- item
        ?4 decimal(12,2),  -- initial reading (PSI)
        ?5 decimal(12,2),  -- last reading (PSI)
        ?6 decimal(12,2),  -- quantity
        ?7 money,          -- amount
        ?8 varchar(max),   -- tank
        ?9 varchar(max),   -- user
        ?10 varchar(max);  -- station
INSERT INTO STATION.tbDROxygenMonitoring (IDNum, RefNum, ItemID, InitialPSI, LastPSI, Quantity, Amount, TankNo,
  UserID, StationID, TransDate)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, getdate());
-- The same readings become the tank's newest state, which the readings dialog looks up.
INSERT INTO INVENTORY.tbCSROxygen (ItemID, TankNum, TransDate, InitialR, LastR, IDNum, RefNum)
VALUES (?3, ?8, getdate(), ?4, ?5, ?1, ?2)
