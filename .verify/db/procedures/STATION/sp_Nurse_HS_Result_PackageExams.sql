-- ?1 admission number, ?2 the package's request number.
-- The exams of a heart-station package request with their form letters, in request order.
SELECT FormType, RequestNum
FROM STATION.tbHSResult
WHERE IDNum = ?1 AND PackageNum = ?2
ORDER BY RequestNum
