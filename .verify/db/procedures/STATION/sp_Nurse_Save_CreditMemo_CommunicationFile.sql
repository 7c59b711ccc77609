-- Sends one returned line of a credit memo to the pharmacy or central supply.
DECLARE ?1 varchar(max),   -- hospital number
        ?2 varchar(max),   -- admission number
        ?3 varchar(max),   -- revenue ("PC" or "CC")
        ?4 varchar(max),   -- item
        ?5 decimal(12,2),  -- quantity issued
        ?6 decimal(12,2),  -- quantity returned
        ?7 money,          -- amount
        ?8 varchar(max),   -- charge slip of the issue
        ?9 varchar(max),   -- credit-memo number
        ?10 varchar(max),  -- remarks
        ?11 varchar(max),  -- user
        ?12 varchar(max);  -- station
INSERT INTO STATION.tbNurseCMCommunication (HospNum, IDNum, RevenueID, ItemID, QtyIssued, QtyReturned, Amount,
  ChargeSlip, CreditMemoNum, Remarks, UserID, StationID, TransDate)
VALUES (?1, trim(?2), ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, getdate())
