-- ?1 admission or visit number, ?2 exam or item code, ?3 department code.
-- The same code still pending for the stay, latest request first.
SELECT c.RequestDate AS Requestdate, c.RequestNum, c.StationID
FROM STATION.tbNurseCommunicationFile AS c
WHERE c.IDNum = ?1 AND c.ItemID = ?2 AND c.RevenueID = ?3 AND ifnull(c.RecordStatus, '') = ''
ORDER BY c.RequestDate DESC
