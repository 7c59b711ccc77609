-- ?1 request number, ?2 department ('LB', 'XR', 'CT', 'US'), ?3 the claim's key.
-- Keeps one station's claim alive while its print is still up (a preview the nurse
-- leaves open): its age counts again from now, so no other station takes it over.
-- Answers 1 while the claim is the station's, 0 when it was given back or taken over.
UPDATE STATION.tbResultPrintClaim SET ClaimedAt = getutcdate()
WHERE RequestNum = ?1 AND Department = ?2 AND ClaimKey = ?3;
SELECT COUNT(*) AS Renewed FROM STATION.tbResultPrintClaim
WHERE RequestNum = ?1 AND Department = ?2 AND ClaimKey = ?3
