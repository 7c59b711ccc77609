-- ?1 admission or visit number; 'CASH' for the walk-in assessments, of which the
-- open lines and those of the last 30 days are listed.
-- The assessment lines, newest first: 1 line key, 2 patient name, 3 department,
-- 4 item, 5 amount, 6 assessment number, 7 quantity, 8 description, 9 date and
-- time, 10 user, 11 status ('' open, 'Given', 'REVOKED').
SELECT a.LineID AS "Line", COALESCE(m.LastName || ', ' || m.FirstName, a.PatientName, '') AS "Patient Name",
  a.RevenueID AS "Dept", a.ItemID AS "Code", a.Amount AS "Amount", a.AssessNum AS "Assessment No.",
  a.Quantity AS "Qty", a.Description AS "Description", a.AssessDate AS "Date/Time", a.UserID AS "User",
  IFNULL(a.Status, '') AS "Status"
FROM STATION.tbNurseClinicalAssessment AS a
LEFT JOIN PATIENT_DATA.tbPatient AS p ON p.IDNum = a.IDNum
LEFT JOIN PATIENT_DATA.tbOutPatient AS o ON o.IDNum = a.IDNum
LEFT JOIN PATIENT_DATA.tbMaster AS m ON m.HospNum = IFNULL(p.HospNum, o.HospNum)
WHERE a.IDNum = trim(?1)
  AND (trim(?1) <> 'CASH' OR IFNULL(a.Status, '') = '' OR a.AssessDate >= datetime(getdate(), '-30 days'))
ORDER BY a.AssessDate DESC, a.LineID DESC
