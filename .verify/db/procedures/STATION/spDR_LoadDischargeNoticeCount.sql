-- No arguments. RecCount: the delivery room's discharge notices that still wait for
-- the station's clearing (sent, printed or forwarded by Billing; not revoked).
SELECT COUNT(*) AS RecCount
FROM STATION.TBNURSEDISCHARGENOTICE
WHERE StationID = 'DR'
  AND ClearDate IS NULL
  AND RecordStatus IN ('F', 'P', 'Y')
