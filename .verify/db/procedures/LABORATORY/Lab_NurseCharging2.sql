-- ?1 admission or visit number.
-- Charges the stay's laboratory requests kept in the work rows of a send, each
-- once: one department-charging row per request still pending.
INSERT INTO STATION.tbNurse_DepartmentCharging (UserID, IDNum, RevenueID, ItemID, RequestNum, Quantity, Amount,
  ChargeDate)
SELECT s.UserID, c.IDNum, 'LB', c.ItemID, c.RequestNum, c.Quantity, c.Amount, getdate()
FROM STATION.tbNurse_StatRequest AS s
JOIN STATION.tbNurseCommunicationFile AS c ON c.RequestNum = s.RequestNum
WHERE s.IDNum = trim(?1) AND IFNULL(c.RecordStatus, '') = ''
  AND NOT EXISTS (SELECT 1 FROM STATION.tbNurse_DepartmentCharging AS d WHERE d.RequestNum = c.RequestNum)
