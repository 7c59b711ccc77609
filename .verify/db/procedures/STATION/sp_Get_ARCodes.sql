-- ?1 revenue code, ?2 section ('DR' or 'OR'), ?3 kind ('1', '2' or '3').
-- The receivable code to post the revenue's charges under.
SELECT a.ARCode
FROM BUILD_FILE.tbCoARCode AS a
WHERE a.RevenueID = ?1 AND a.Section = ?2 AND a.Kind = ?3
