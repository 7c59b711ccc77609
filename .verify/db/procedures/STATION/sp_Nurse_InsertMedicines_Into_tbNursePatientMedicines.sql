-- ?1 admission or visit number.
-- Files the stay's processed pharmacy requests as medicines to administer, once
-- per item: an item already filed keeps its row and what was given of it.
INSERT INTO STATION.tbNursePatientMedicines (IDNum, ItemID, Quantity, Administered, RequestDate)
SELECT c.IDNum, c.ItemID, SUM(c.Quantity), 0, MIN(c.RequestDate)
FROM STATION.tbNurseCommunicationFile AS c
WHERE c.IDNum = ?1 AND c.RevenueID = 'PH' AND c.RecordStatus = 'X'
  AND NOT EXISTS (SELECT 1 FROM STATION.tbNursePatientMedicines AS m
                  WHERE m.IDNum = c.IDNum AND m.ItemID = c.ItemID)
GROUP BY c.IDNum, c.ItemID
