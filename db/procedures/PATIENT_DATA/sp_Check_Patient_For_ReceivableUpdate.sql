-- ?1 admission or visit number.
-- IsReceivableUpdate 1 while the stay is open for late charges, 0 once it is invoiced.
SELECT p.LateCharges AS IsReceivableUpdate
FROM PATIENT_DATA.tbPatient AS p
WHERE p.IDNum = ?1
UNION ALL
SELECT o.LateCharges
FROM PATIENT_DATA.tbOutPatient AS o
WHERE o.IDNum = ?1
