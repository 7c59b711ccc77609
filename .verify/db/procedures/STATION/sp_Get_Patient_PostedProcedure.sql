-- ?1 hospital number, ?2 station code, ?3 mode (optional): the patient's posted procedure
-- items of the station (billing lines of any stay of the patient, not revoked, whose item
-- is a procedure of its department), newest first. Mode '0' keeps the deliveries, mode
-- '1' the operating-room procedures (a caesarean is both); no mode keeps every one.
-- Seven columns: admission number, date posted, reference number, procedure ID,
-- procedure, department, and the record number of that stay, charge and procedure
-- (the newest delivery number; in mode '1' the newest operation chart's number, found
-- by the posted item it was opened from whatever procedure it records as performed),
-- '0' when there is none.
WITH posted AS (
  SELECT IDNum, HospNum, TransDate, RevenueID, ItemID, Description, RefNum, StationID, Status
  FROM BILLING.tbBillDailyBill
  WHERE HospNum = ?1
  UNION ALL
  SELECT IDNum, HospNum, TransDate, RevenueID, ItemID, Description, RefNum, StationID, Status
  FROM BILLING.tbBillOPDailyOut
  WHERE HospNum = ?1
)
SELECT p.IDNum AS [Adm. No.],
       CASE WHEN p.TransDate IS NULL THEN '' ELSE
         strftime('%m/%d/%Y ', p.TransDate)
         || printf('%02d', (CAST(strftime('%H', p.TransDate) AS INTEGER) + 11) % 12 + 1)
         || strftime(':%M ', p.TransDate) || CASE WHEN strftime('%H', p.TransDate) < '12' THEN 'AM' ELSE 'PM' END
       END AS [Date Posted],
       p.RefNum AS [Ref. No.],
       p.ItemID AS [Proc. ID],
       p.Description AS [Procedure],
       ifnull(r.ItemName, '') AS [Department],
       CASE WHEN ifnull(?3, '') = '1' THEN
         ifnull((SELECT CAST(max(c.OPERATINGNUM) AS TEXT) FROM STATION.tbDRChart AS c
                 WHERE c.IDNUM = p.IDNum AND c.REFNUM = p.RefNum
                   AND (c.PostedItemID = p.ItemID OR (c.PostedItemID IS NULL AND c.ProcedureID = p.ItemID))), '0')
       ELSE
         ifnull((SELECT CAST(max(d.DeliveryNum) AS TEXT) FROM STATION.tbDRMasterFile AS d
                 WHERE d.IDNum = p.IDNum AND d.RefNum = p.RefNum AND d.ProcedureID = p.ItemID), '0')
       END AS [Record No.]
FROM posted AS p
JOIN BUILD_FILE.tbCoOtherRevenue AS o ON o.OtherSectionID = p.RevenueID AND o.OtherRevenueID = p.ItemID
LEFT JOIN BUILD_FILE.tbCoRevenueCode AS r ON r.RevenueID = p.RevenueID
WHERE p.StationID = ?2
  AND ifnull(p.Status, '') <> 'R'
  AND trim(ifnull(o.SectionID, '')) = 'PRC'
  AND (ifnull(?3, '') NOT IN ('0', '1')
       OR (?3 = '0' AND o.IsDelivery = 1)
       OR (?3 = '1' AND p.RevenueID = 'OR'))
ORDER BY p.TransDate DESC, p.RefNum, p.ItemID
