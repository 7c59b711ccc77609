-- ?1 admission or visit number.
-- One row when the stay's patient holds a senior citizen ID; no row otherwise.
SELECT p.IDNum, m.SeniorCitizenID
FROM PATIENT_DATA.tbPatient AS p
JOIN PATIENT_DATA.tbMaster2 AS m ON m.HospNum = p.HospNum
WHERE p.IDNum = ?1 AND TRIM(IFNULL(m.SeniorCitizenID, '')) <> ''
UNION ALL
SELECT o.IDNum, m.SeniorCitizenID
FROM PATIENT_DATA.tbOutPatient AS o
JOIN PATIENT_DATA.tbMaster2 AS m ON m.HospNum = o.HospNum
WHERE o.IDNum = ?1 AND TRIM(IFNULL(m.SeniorCitizenID, '')) <> ''
