-- ?1 revenue ("PH" or "CS"), ?2 admission number, ?3 1 or 0, ?4 a transaction number.
-- A request transaction is the lines of one save: same stay, revenue, nurse and
-- request time; its number is its lowest request number.
-- 1: the stay's transactions of the revenue, newest first: request time (as the
--    lists show a date), nurse, number of items and the transaction number.
-- 0: the items of transaction ?4 in request order: code, description, frequency,
--    quantity and remarks.
-- Every value is text (a quantity with its two decimals), so both lists share one
-- result. A nurse's ID that more than one stored employee shares is refused in
-- words naming them (only a table that keeps such twins is looked into).
SELECT 1 FROM (SELECT refuse_shared_key('The employee ID ' || trim(c.RequestBy), e.EmployeeID) AS refused
               FROM STATION.tbNurseCommunicationFile AS c
               JOIN PASSWORD.tbPasswordMain AS e ON e.EmployeeID = c.RequestBy
               WHERE c.RevenueID = ?1 AND c.IDNum = ?2 AND ?3 = 1
                 AND EXISTS (SELECT 1 FROM PASSWORD.sqlite_master WHERE type = 'index' AND name GLOB 'uxtbPasswordMain_*_Twins')
               GROUP BY c.RequestBy)
WHERE refused IS NOT NULL;
SELECT Field1, Field2, Field3, Field4, Field5
FROM (SELECT strftime('%m/%d/%Y ', t.RequestDate)
               || printf('%02d', (CAST(strftime('%H', t.RequestDate) AS INTEGER) + 11) % 12 + 1)
               || strftime(':%M:%S ', t.RequestDate)
               || CASE WHEN CAST(strftime('%H', t.RequestDate) AS INTEGER) < 12 THEN 'AM' ELSE 'PM' END AS Field1,
             ifnull((SELECT e.LastName || ', ' || e.FirstName FROM PASSWORD.tbPasswordMain AS e
                     WHERE e.EmployeeID = t.RequestBy), t.RequestBy) AS Field2,
             CAST(t.Items AS TEXT) AS Field3, CAST(t.TransactionNum AS TEXT) AS Field4,
             NULL AS Field5, t.RequestDate AS SortDate, t.TransactionNum AS SortNum
      FROM (SELECT c.RequestDate, c.RequestBy, COUNT(*) AS Items, MIN(c.RequestNum) AS TransactionNum
            FROM STATION.tbNurseCommunicationFile AS c
            WHERE c.RevenueID = ?1 AND c.IDNum = ?2 AND ?3 = 1
            GROUP BY c.RequestDate, c.RequestBy) AS t
      UNION ALL
      SELECT i.ItemID, i.Description, i.Dosage, printf('%.2f', i.Quantity), i.Remarks, NULL, -i.RequestNum
      FROM STATION.tbNurseCommunicationFile AS i
      JOIN STATION.tbNurseCommunicationFile AS k
        ON k.RequestNum = ?4 AND k.IDNum = i.IDNum AND k.RevenueID = i.RevenueID
       AND k.RequestDate = i.RequestDate AND k.RequestBy = i.RequestBy
      WHERE i.RevenueID = ?1 AND i.IDNum = ?2 AND ?3 = 0) AS r
ORDER BY SortDate DESC, SortNum DESC
