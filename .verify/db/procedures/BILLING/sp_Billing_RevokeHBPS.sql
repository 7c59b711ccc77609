-- ?1 admission or visit number, ?2 user revoking, ?3 reason.
-- Revokes the stay's discharge order: its newest notice becomes R with who revoked it,
-- when and why; the row stays for the user log. A notice Billing has printed (P), one
-- revoked already, or none at all is refused with a message naming its state.
SELECT raiserror('The discharge order of ' || trim(?1) || CASE trim(n.RecordStatus)
    WHEN 'P' THEN ' cannot be revoked: Billing has printed its processing sheet (status P).'
    ELSE ' has already been revoked' || IFNULL(' by ' || n.RevokedBy, '') || ' (status R).' END)
FROM (SELECT RecordStatus, RevokedBy FROM STATION.TBNURSEDISCHARGENOTICE WHERE IDNum = ?1
      ORDER BY NoticeID DESC LIMIT 1) AS n
WHERE trim(n.RecordStatus) IN ('P', 'R');
SELECT raiserror('No discharge order of ' || trim(?1) || ' was sent.')
WHERE NOT EXISTS (SELECT 1 FROM STATION.TBNURSEDISCHARGENOTICE WHERE IDNum = ?1);
UPDATE STATION.TBNURSEDISCHARGENOTICE
SET RecordStatus = 'R', RevokeDate = getdate(), RevokedBy = ?2, RevokeRemarks = ?3
WHERE NoticeID = (SELECT max(NoticeID) FROM STATION.TBNURSEDISCHARGENOTICE WHERE IDNum = ?1)
