-- ?1 station code.
-- One row when a result of the station's patients waits to be printed: an unprinted
-- laboratory result, or a verified, unprinted X-ray, CT or ultrasound result.
WITH station_stays AS (
  SELECT p.IDNum FROM PATIENT_DATA.tbPatient AS p
  JOIN BUILD_FILE.tbCoRoom AS r ON r.RoomID = p.RoomID
  WHERE r.StationID = ?1
  UNION ALL
  SELECT o.IDNum FROM PATIENT_DATA.tbOutPatient AS o WHERE o.StationID = ?1
),
waiting AS (
  SELECT RequestNum, IDNum FROM LABORATORY.tbLabResult WHERE Printed = 0
  UNION ALL
  SELECT RequestNum, IDNum FROM RADIOLOGY.tbXRResult WHERE Verified = 1 AND Printed = 0
  UNION ALL
  SELECT RequestNum, IDNum FROM RADIOLOGY.tbCTResult WHERE Verified = 1 AND Printed = 0
  UNION ALL
  SELECT RequestNum, IDNum FROM RADIOLOGY.tbUlResult WHERE Verified = 1 AND Printed = 0
)
SELECT w.RequestNum, w.IDNum, ?1 AS StationID
FROM waiting AS w
WHERE w.IDNum IN (SELECT IDNum FROM station_stays)
LIMIT 1
