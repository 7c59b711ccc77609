-- ?1 admission or visit number ('CASH' for a walk-in), ?2 line key, ?3 user, ?4 reason.
-- Revokes the line only while it is open: the status compared with case, as the
-- windows compare it. Returns how many lines it revoked (0 or 1).
UPDATE STATION.tbNurseClinicalAssessment
SET Status = 'REVOKED', RevokedBy = trim(?3), RevokeReason = ?4, RevokeDate = getdate()
WHERE LineID = CAST(trim(?2) AS INTEGER) AND IDNum = trim(?1)
  AND trim(IFNULL(Status, '')) COLLATE BINARY NOT IN ('Given', 'REVOKED');
SELECT changes() AS Revoked
