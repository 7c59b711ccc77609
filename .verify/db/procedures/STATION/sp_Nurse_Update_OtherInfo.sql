-- ?1 admission or visit number, ?2 transplant status ('0'/'1'), ?3 dialysis
-- status ('0'/'1'/'2'), ?4 the caller's patient type ('I'; must be given).
-- Saves the two statuses on the stay's extension row. A visit without an
-- extension row gets none: an empty row would change its department flags.
UPDATE PATIENT_DATA.tbPatient2
SET TransplantID = ?2, DialysisID = ?3
WHERE IDNum = ?1 AND ?4 IS NOT NULL
