-- ?1 request number, ?2 department: 'LB' laboratory, 'XR' X-ray, 'CT', 'US' ultrasound.
-- Marks the result printed unless it already is: a result another station printed
-- meanwhile is not marked again. Returns the number of results this call marks,
-- counted before they are marked (0: printed elsewhere, or no such result).
SELECT (SELECT COUNT(*) FROM LABORATORY.tbLabResult WHERE ?2 = 'LB' AND RequestNum = ?1 AND Printed = 0)
     + (SELECT COUNT(*) FROM RADIOLOGY.tbXRResult WHERE ?2 = 'XR' AND RequestNum = ?1 AND Printed = 0)
     + (SELECT COUNT(*) FROM RADIOLOGY.tbCTResult WHERE ?2 = 'CT' AND RequestNum = ?1 AND Printed = 0)
     + (SELECT COUNT(*) FROM RADIOLOGY.tbUlResult WHERE ?2 = 'US' AND RequestNum = ?1 AND Printed = 0) AS Marked;
UPDATE LABORATORY.tbLabResult SET Printed = 1 WHERE ?2 = 'LB' AND RequestNum = ?1 AND Printed = 0;
UPDATE RADIOLOGY.tbXRResult SET Printed = 1 WHERE ?2 = 'XR' AND RequestNum = ?1 AND Printed = 0;
UPDATE RADIOLOGY.tbCTResult SET Printed = 1 WHERE ?2 = 'CT' AND RequestNum = ?1 AND Printed = 0;
UPDATE RADIOLOGY.tbUlResult SET Printed = 1 WHERE ?2 = 'US' AND RequestNum = ?1 AND Printed = 0
