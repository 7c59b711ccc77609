-- ?1 admission or visit number, ?2 station code, ?3 print group, ?4 '0' the stay's
-- laboratory requests of the station, '1' the requests of the print group.
-- Each row: the exam's code, name, request date, requesting user, section name,
-- STAT flag (Type), specimen, request number, print group, the send's reference
-- number (Chargeslip), remarks; and for the form's work rows the transplant and
-- dialysis codes, section and specimen codes and the requesting user (ProcessBy).
SELECT c.ItemID AS Code, c.Description, c.RequestDate AS Requestdate, c.RequestBy AS RequestedBy,
       s.SectionName AS Section, c.Stat AS Type, sp.Specimen, c.RequestNum, c.PRINTGROUP AS PrintGroup,
       c.ReferenceNum AS Chargeslip, c.Remarks, c.TransplantID AS TRANSPLANT, c.DialysisID AS DIALYSIS,
       c.SectionID, c.SpecimenID, c.RequestBy AS ProcessBy
FROM STATION.tbNurseCommunicationFile AS c
LEFT JOIN LABORATORY.tbLabSection AS s ON s.SectionID = c.SectionID
LEFT JOIN BUILD_FILE.tbCoLabSpecimen AS sp ON sp.SpecimenID = c.SpecimenID
WHERE c.IDNum = ?1 AND c.StationID = ?2 AND c.RevenueID = 'LB'
  AND (?4 = '0' OR (?4 = '1' AND c.PRINTGROUP = ?3))
ORDER BY c.RequestDate, c.RequestNum
