-- ?1 a date and time, ?2 station.
-- The station's laboratory requests of that day, for the ward's print-out.
SELECT c.RequestNum, c.IDNum, c.ItemID, c.Description, c.Stat, c.RequestDate
FROM STATION.tbNurseCommunicationFile AS c
WHERE c.StationID = ?2 AND c.RevenueID = 'LB' AND date(c.RequestDate) = date(tsql_date(?1))
ORDER BY c.RequestNum
