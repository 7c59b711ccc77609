-- ?1 admission or visit number, ?2 item, ?3 AS number ('' for a line saved without one).
-- Revokes the open lines of that item under that number; a line the pharmacy
-- processed or one already revoked keeps its status.
UPDATE STATION.tbNurseTranscription
SET Status = 'REVOKED', RevokeDate = getdate()
WHERE IDNum = trim(?1) AND ItemID = trim(?2) AND IFNULL(AssessNum, '') = trim(?3)
  AND trim(IFNULL(Status, '')) = ''
