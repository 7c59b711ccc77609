-- ?1 visit number.
-- The visit's OPD classification (rate class); no row for an admission.
SELECT o.RateType
FROM PATIENT_DATA.tbOutPatient AS o
WHERE o.IDNum = ?1
