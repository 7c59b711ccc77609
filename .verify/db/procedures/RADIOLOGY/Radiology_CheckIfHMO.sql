-- ?1 admission or visit number.
-- The class of the stay's first account ('P' = health plan); no row for a
-- personal account.
SELECT c.Class, c.AccountNum, c.Company
FROM (SELECT AccountNum FROM PATIENT_DATA.tbPatient WHERE IDNum = ?1
      UNION ALL
      SELECT AccountNum FROM PATIENT_DATA.tbOutPatient WHERE IDNum = ?1) AS a
JOIN BUILD_FILE.tbCoCompany AS c ON c.AccountNum = a.AccountNum
