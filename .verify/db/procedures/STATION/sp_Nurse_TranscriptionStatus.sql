-- ?1 admission or visit number.
-- The stay's transcription lines in the order saved: 1 line number, 2 patient
-- name, 3 item, 4 description, 5 AS number, 6 amount, 7 status ('PENDING' while
-- open, 'REVOKED', or the pharmacy's 'OR...' text).
SELECT t.TransNum AS "TRANSNUM", COALESCE(m.LastName || ', ' || m.FirstName, '') AS "PATIENT NAME",
  t.ItemID AS "CODE", t.Description AS "DESCRIPTION", IFNULL(t.AssessNum, '') AS "ASSESS #", t.Amount AS "AMOUNT",
  CASE WHEN trim(IFNULL(t.Status, '')) = '' THEN 'PENDING' ELSE t.Status END AS "STATUS"
FROM STATION.tbNurseTranscription AS t
LEFT JOIN PATIENT_DATA.tbMaster AS m ON m.HospNum = t.HospNum
WHERE t.IDNum = trim(?1)
ORDER BY t.TransNum
