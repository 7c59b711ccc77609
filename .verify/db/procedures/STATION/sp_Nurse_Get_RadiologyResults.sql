-- ?1 request number, ?2 kind: 1 X-ray, 2 CT, 3 ultrasound.
-- What a result prints with: its numbers, interpretation, further readers and remarks.
SELECT XrayNum, Interpretation, TelNum, ControlNum, Radiologist2, Remarks, RadCode, Radiologist3, Radiologist4
FROM RADIOLOGY.tbXRResult WHERE ?2 = 1 AND RequestNum = ?1
UNION ALL
SELECT XrayNum, Interpretation, TelNum, ControlNum, Radiologist2, Remarks, RadCode, Radiologist3, Radiologist4
FROM RADIOLOGY.tbCTResult WHERE ?2 = 2 AND RequestNum = ?1
UNION ALL
SELECT XrayNum, Interpretation, TelNum, ControlNum, Radiologist2, Remarks, RadCode, Radiologist3, Radiologist4
FROM RADIOLOGY.tbUlResult WHERE ?2 = 3 AND RequestNum = ?1
