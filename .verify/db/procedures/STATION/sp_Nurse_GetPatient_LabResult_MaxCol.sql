-- ?1 admission number.
-- The days the stay's laboratory results span (maxcol) from the first result's day
-- (StartDate, midnight); no row when the stay has no result.
SELECT maxcol, tsql_date(StartDate) AS StartDate FROM (
  SELECT CAST(julianday(date(MAX(ResultDate))) - julianday(date(MIN(ResultDate))) AS INTEGER) + 1 AS maxcol,
         date(MIN(ResultDate)) AS StartDate
  FROM LABORATORY.tbLabResult
  WHERE IDNum = ?1
) WHERE StartDate IS NOT NULL
