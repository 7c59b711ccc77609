-- ?1 admission or visit number.
-- 'Y' in isInternational when the patient's nationality is priced as international.
SELECT ifnull(n.IsInternational, 'N') AS isInternational, m.NationalityID
FROM (SELECT HospNum FROM PATIENT_DATA.tbPatient WHERE IDNum = ?1
      UNION ALL
      SELECT HospNum FROM PATIENT_DATA.tbOutPatient WHERE IDNum = ?1) AS s
JOIN PATIENT_DATA.tbMaster AS m ON m.HospNum = s.HospNum
LEFT JOIN BUILD_FILE.tbCoNationality AS n ON n.NationalityID = m.NationalityID
