-- Notes for billing a request sent past a cash-basis condition, and a revoked stock line.
DECLARE ?1 varchar(max),   -- admission or visit number
        ?2 varchar(max),   -- department
        ?3 varchar(max),   -- item
        ?4 money,          -- amount
        ?5 varchar(max),   -- approving supervisor
        ?6 decimal(12,2),  -- quantity
        ?7 varchar(max),   -- request number
        ?8 varchar(max),   -- remarks
        ?9 varchar(max);   -- the signer's reason (none from a send)
INSERT INTO BILLING.tbBillAdjustInfo (IDNum, RevenueID, ItemID, Amount, ApprovedBy, Quantity, RequestNum, Remarks,
  TransDate, Reason)
VALUES (trim(?1), ?2, ?3, ?4, ?5, ?6, ?7, ?8, getdate(), ?9)
