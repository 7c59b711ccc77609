-- ?1 admission or visit number, ?2 user, ?3 reference number of a send.
-- Every laboratory request of that reference the user sent for the stay, in
-- request order; none for an empty reference.
SELECT c.SectionID AS SectionID, c.Stat AS Stat, c.ItemID AS ExamID, c.SpecimenID AS SpecimenID,
  c.RequestNum AS RequestNum
FROM STATION.tbNurseCommunicationFile AS c
WHERE c.IDNum = trim(?1) AND c.RequestBy = trim(?2) AND c.RevenueID = 'LB'
  AND c.ReferenceNum = CAST(NULLIF(trim(?3), '') AS INTEGER)
ORDER BY c.RequestNum
