-- ?1 admission or visit number, ?2 1 = departments may be assessed without
-- validation, 0 = only departments that have not cleared the stay.
-- The clinical (diagnostic) departments a cash assessment may be made for: the
-- active revenue codes that are not the delivery room's own charging codes.
SELECT r.RevenueID, r.ItemName
FROM BUILD_FILE.tbCoRevenueCode AS r
WHERE IFNULL(r.DRActive, 'N') <> 'Y' AND IFNULL(r.RecordStatus, 'A') = 'A'
  AND (?2 = 1 OR NOT EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatientClearance AS c
                             WHERE c.IDNum = ?1 AND c.DeptCode = r.RevenueID AND c.ClearDate IS NOT NULL))
ORDER BY r.RevenueID
