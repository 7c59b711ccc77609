-- ?1 request number, ?2 department: 'LB' laboratory, 'XR' X-ray, 'CT', 'US' ultrasound;
-- ?3 the claim's key, new for each print.
-- Claims a result not printed yet (a radiology result still verified) for one
-- station's print, so that no other station prints it meanwhile. A claim older than
-- 10 minutes is taken over: its station ended before its print finished (a station
-- renews its claim while its print is up). Answers 'CLAIMED', 'PRINTING' (another
-- station's claim holds it), 'UNVERIFIED' (a radiology result whose verification was
-- withdrawn) or 'PRINTED' (printed already, or no such result).
DELETE FROM STATION.tbResultPrintClaim
WHERE RequestNum = ?1 AND Department = ?2 AND ClaimedAt <= datetime(getutcdate(), '-10 minutes');
INSERT INTO STATION.tbResultPrintClaim (RequestNum, Department, ClaimKey, HostName, ClaimedAt)
SELECT ?1, ?2, ?3, host_name(), getutcdate()
WHERE NOT EXISTS (SELECT 1 FROM STATION.tbResultPrintClaim WHERE RequestNum = ?1 AND Department = ?2)
  AND (EXISTS (SELECT 1 FROM LABORATORY.tbLabResult WHERE ?2 = 'LB' AND RequestNum = ?1 AND Printed = 0)
       OR EXISTS (SELECT 1 FROM RADIOLOGY.tbXRResult
                  WHERE ?2 = 'XR' AND RequestNum = ?1 AND Verified = 1 AND Printed = 0)
       OR EXISTS (SELECT 1 FROM RADIOLOGY.tbCTResult
                  WHERE ?2 = 'CT' AND RequestNum = ?1 AND Verified = 1 AND Printed = 0)
       OR EXISTS (SELECT 1 FROM RADIOLOGY.tbUlResult
                  WHERE ?2 = 'US' AND RequestNum = ?1 AND Verified = 1 AND Printed = 0));
SELECT CASE
         WHEN EXISTS (SELECT 1 FROM STATION.tbResultPrintClaim
                      WHERE RequestNum = ?1 AND Department = ?2 AND ClaimKey = ?3) THEN 'CLAIMED'
         WHEN EXISTS (SELECT 1 FROM STATION.tbResultPrintClaim WHERE RequestNum = ?1 AND Department = ?2)
           THEN 'PRINTING'
         WHEN EXISTS (SELECT 1 FROM RADIOLOGY.tbXRResult
                      WHERE ?2 = 'XR' AND RequestNum = ?1 AND Verified = 0 AND Printed = 0)
           OR EXISTS (SELECT 1 FROM RADIOLOGY.tbCTResult
                      WHERE ?2 = 'CT' AND RequestNum = ?1 AND Verified = 0 AND Printed = 0)
           OR EXISTS (SELECT 1 FROM RADIOLOGY.tbUlResult
                      WHERE ?2 = 'US' AND RequestNum = ?1 AND Verified = 0 AND Printed = 0)
           THEN 'UNVERIFIED'
         ELSE 'PRINTED'
       END AS Claim
