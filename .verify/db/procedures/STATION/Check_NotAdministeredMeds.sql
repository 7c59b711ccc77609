-- ?1 admission number, ?2 item code, ?3 kind: '2' asks about the same item,
-- any other kind about every medicine of the stay.
-- Unused: how many requested medicines are not fully given yet.
SELECT count(*) AS Unused
FROM STATION.tbNursePatientMedicines AS m
WHERE m.IDNum = ?1
  AND (?3 <> '2' OR m.ItemID = ?2)
  AND ifnull(m.Administered, 0) < ifnull(m.Quantity, 0)
