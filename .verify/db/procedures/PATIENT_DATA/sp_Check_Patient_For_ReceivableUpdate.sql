-- ?1 admission or visit number.
-- IsReceivableUpdate 1 while the discharged stay is open for late charges, 0
-- before discharge and once Accounts Receivable invoiced it. Posting a late
-- charge leaves it open: the invoiced mark, not LateCharges, closes it.
SELECT CASE WHEN p.DischargeDate IS NULL THEN 0 ELSE 1 - p.Invoiced END AS IsReceivableUpdate
FROM PATIENT_DATA.tbPatient AS p
WHERE p.IDNum = ?1
UNION ALL
SELECT CASE WHEN o.DischargeDate IS NULL THEN 0 ELSE 1 - o.Invoiced END
FROM PATIENT_DATA.tbOutPatient AS o
WHERE o.IDNum = ?1
