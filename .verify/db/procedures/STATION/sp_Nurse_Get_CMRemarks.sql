-- ?1 the pick list whose remarks are wanted (3 = the stations' credit-memo and
-- cancellation remarks). Its offered remarks in their order: a code, then the text.
SELECT printf('%03d', r.RemarksID) AS Code, r.Remarks AS Remarks
FROM STATION.tbNurseCMRemarks AS r
WHERE r.ListID = ?1
  AND IFNULL(r.Status, 'A') = 'A'
ORDER BY r.RemarksID
