-- ?1 station code.
-- Verified results of the station's patients waiting to be printed. The embedded
-- database keeps no laboratory or radiology results yet, so none are waiting.
SELECT NULL AS RequestNum, NULL AS IDNum, ?1 AS StationID
WHERE 0
