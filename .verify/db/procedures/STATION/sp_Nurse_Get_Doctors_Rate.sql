-- ?1 doctor code, ?2 rate class.
-- The doctor's rate for the class.
SELECT d.Amount
FROM BUILD_FILE.tbCoDoctorRate AS d
WHERE d.DoctorID = ?1 AND d.RateClass = ?2
