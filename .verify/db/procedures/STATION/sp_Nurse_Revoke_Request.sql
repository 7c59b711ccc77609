-- ?1 request number, ?2 user revoking, ?3 reason.
-- Revokes a pending request. A request processed or revoked meanwhile, or one
-- that does not exist, is refused with a message naming its state.
SELECT raiserror('Request ' || c.RequestNum || ' has already been '
  || CASE c.RecordStatus WHEN 'X' THEN 'processed' WHEN 'R' THEN 'revoked' ELSE 'closed' END
  || IFNULL(' by ' || CASE c.RecordStatus WHEN 'X' THEN c.ProcessBy ELSE c.RevokeBy END, '') || '.')
FROM STATION.tbNurseCommunicationFile AS c
WHERE c.RequestNum = CAST(trim(?1) AS INTEGER) AND IFNULL(c.RecordStatus, '') <> '';
SELECT raiserror('Request ' || trim(?1) || ' does not exist.')
WHERE NOT EXISTS (SELECT 1 FROM STATION.tbNurseCommunicationFile AS c WHERE c.RequestNum = CAST(trim(?1) AS INTEGER));
UPDATE STATION.tbNurseCommunicationFile
SET RecordStatus = 'R', RevokeDate = getdate(), RevokeBy = ?2, RevokeRemarks = ?3
WHERE RequestNum = CAST(trim(?1) AS INTEGER) AND IFNULL(RecordStatus, '') = ''
