-- ?1 admission or visit number, ?2 patient type ('I' or 'O').
-- isSpecial of the stay's extension row (0 normal, 1 or 9 special); an unset
-- value counts as normal. No row when the stay has no extension row.
SELECT ifnull(p.isSpecial, 0) AS isSpecial, ?2 AS PatientType
FROM PATIENT_DATA.tbPatient2 AS p
WHERE p.IDNum = ?1
