-- ?1 admission or visit number.
-- 1 when the stay has a processed pharmacy request whose item is not filed yet as a
-- medicine to administer (what sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines
-- would file), else 0: a read, so nothing waits for a write that files nothing.
SELECT CASE WHEN EXISTS (
    SELECT 1 FROM STATION.tbNurseCommunicationFile AS c
    WHERE c.IDNum = ?1 AND c.RevenueID = 'PH' AND c.RecordStatus = 'X'
      AND NOT EXISTS (SELECT 1 FROM STATION.tbNursePatientMedicines AS m
                      WHERE m.IDNum = c.IDNum AND m.ItemID = c.ItemID))
  THEN 1 ELSE 0 END AS ToFile
