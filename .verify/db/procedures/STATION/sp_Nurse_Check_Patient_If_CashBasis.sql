-- ?1 admission or visit number, ?2 patient type ('I' or 'O').
-- One row when Billing placed the stay on cash basis for delivery-room charges.
SELECT x.IDNum
FROM PATIENT_DATA.tbPatient2 AS x
WHERE x.IDNum = ?1 AND x.OkeyDR = 0
  AND ((?2 = 'I' AND EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatient AS p WHERE p.IDNum = x.IDNum))
    OR (?2 = 'O' AND EXISTS (SELECT 1 FROM PATIENT_DATA.tbOutPatient AS o WHERE o.IDNum = x.IDNum)))
