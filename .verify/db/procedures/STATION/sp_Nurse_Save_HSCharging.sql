-- ?1 admission or visit number, ?2 user.
-- Charges the user's pending HS requests of the stay, each once: one
-- department-charging row per request.
INSERT INTO STATION.tbNurse_DepartmentCharging (UserID, IDNum, RevenueID, ItemID, RequestNum, Quantity, Amount,
  ChargeDate)
SELECT ?2, c.IDNum, c.RevenueID, c.ItemID, c.RequestNum, c.Quantity, c.Amount, getdate()
FROM STATION.tbNurseCommunicationFile AS c
WHERE c.IDNum = trim(?1) AND c.RevenueID = 'HS' AND c.RequestBy = ?2 AND IFNULL(c.RecordStatus, '') = ''
  AND NOT EXISTS (SELECT 1 FROM STATION.tbNurse_DepartmentCharging AS d WHERE d.RequestNum = c.RequestNum)
