-- ?1 user, ?2 credit-memo number, ?3 description, ?4 quantity, ?5 amount,
-- ?6 charge slip of the returned issue, ?7 quantity issued, ?8 admission number.
-- Adds one print line of the credit memo.
INSERT INTO INVENTORY.tbInvCMPrint (UserID, RefNum, Description, Quantity, Amount, ChargeSlip, QtyIssued, IdNum)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)
