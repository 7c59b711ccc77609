-- ?1 admission or visit number.
-- One row when the stay's patient is a PhilHealth member (tbMaster2.Philhealth
-- set and not '0'); no row otherwise.
SELECT p.IDNum, m.PHICNumber
FROM PATIENT_DATA.tbPatient AS p
JOIN PATIENT_DATA.tbMaster2 AS m ON m.HospNum = p.HospNum
WHERE p.IDNum = ?1 AND IFNULL(m.Philhealth, '0') NOT IN ('0', '')
UNION ALL
SELECT o.IDNum, m.PHICNumber
FROM PATIENT_DATA.tbOutPatient AS o
JOIN PATIENT_DATA.tbMaster2 AS m ON m.HospNum = o.HospNum
WHERE o.IDNum = ?1 AND IFNULL(m.Philhealth, '0') NOT IN ('0', '')
