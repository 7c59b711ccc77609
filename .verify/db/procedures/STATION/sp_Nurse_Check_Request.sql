-- ?1 request number.
-- Who requested the item and where it stands: StationID, RecordStatus ('X'
-- processed, 'R' revoked), RevokeBy/RevokeDate, ProcessBy/ProcessDate.
SELECT c.RequestNum, c.IDNum, c.StationID, c.RecordStatus, c.RevokeBy, c.RevokeDate, c.ProcessBy, c.ProcessDate
FROM STATION.tbNurseCommunicationFile AS c
WHERE c.RequestNum = ?1
