-- ?1 kind ('A' admissions, 'O' out-patient visits), ?2 last name (start of it),
-- ?3 hospital number, ?4 admission or visit number; an empty criterion is not
-- applied. The discharged stays of that kind, by patient name.
WITH stays AS (
  SELECT p.HospNum, p.IDNum, p.AdmDate, p.DischargeDate, p.BillingDate
  FROM PATIENT_DATA.tbPatient AS p
  WHERE ?1 = 'A' AND p.DischargeDate IS NOT NULL
  UNION ALL
  SELECT o.HospNum, o.IDNum, o.AdmDate, o.DischargeDate, o.BillingDate
  FROM PATIENT_DATA.tbOutPatient AS o
  WHERE ?1 = 'O' AND o.DischargeDate IS NOT NULL
)
SELECT s.HospNum AS [Hospital #],
       s.IDNum AS [Admission #],
       rtrim(ifnull(m.LastName, '')) || ', ' || rtrim(ifnull(m.FirstName, '')) || ' '
         || rtrim(ifnull(m.MiddleName, '')) AS [Patient Name],
       s.AdmDate AS [Admission Date],
       s.DischargeDate AS [Discharged Date],
       s.BillingDate AS [Billing Date]
FROM stays AS s
LEFT JOIN PATIENT_DATA.tbMaster AS m ON m.HospNum = s.HospNum
WHERE (ifnull(?2, '') = '' OR starts_with_text(m.LastName, ?2))
  AND (ifnull(?3, '') = '' OR s.HospNum = ?3)
  AND (ifnull(?4, '') = '' OR s.IDNum = ?4)
ORDER BY m.LastName, m.FirstName, s.DischargeDate DESC
