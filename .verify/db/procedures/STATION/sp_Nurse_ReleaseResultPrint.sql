-- ?1 request number, ?2 department ('LB', 'XR', 'CT', 'US'), ?3 the claim's key.
-- Ends one station's claim on a result, its print done or given up: a result not
-- marked printed waits for printing again. A claim taken over meanwhile by another
-- station is that station's and stays.
DELETE FROM STATION.tbResultPrintClaim WHERE RequestNum = ?1 AND Department = ?2 AND ClaimKey = ?3
