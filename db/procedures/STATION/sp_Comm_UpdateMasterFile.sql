-- ?1 request number, ?2 department: 'LB' laboratory, 'XR' X-ray, 'CT', 'US' ultrasound.
-- Marks the result printed; returns the number of results marked.
UPDATE LABORATORY.tbLabResult SET Printed = 1 WHERE ?2 = 'LB' AND RequestNum = ?1;
UPDATE RADIOLOGY.tbXRResult SET Printed = 1 WHERE ?2 = 'XR' AND RequestNum = ?1;
UPDATE RADIOLOGY.tbCTResult SET Printed = 1 WHERE ?2 = 'CT' AND RequestNum = ?1;
UPDATE RADIOLOGY.tbUlResult SET Printed = 1 WHERE ?2 = 'US' AND RequestNum = ?1;
SELECT (SELECT COUNT(*) FROM LABORATORY.tbLabResult WHERE ?2 = 'LB' AND RequestNum = ?1)
     + (SELECT COUNT(*) FROM RADIOLOGY.tbXRResult WHERE ?2 = 'XR' AND RequestNum = ?1)
     + (SELECT COUNT(*) FROM RADIOLOGY.tbCTResult WHERE ?2 = 'CT' AND RequestNum = ?1)
     + (SELECT COUNT(*) FROM RADIOLOGY.tbUlResult WHERE ?2 = 'US' AND RequestNum = ?1) AS Marked
