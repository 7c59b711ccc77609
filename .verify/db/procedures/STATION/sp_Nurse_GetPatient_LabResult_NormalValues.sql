-- ?1 admission number.
-- One row per result line of the stay, grouped by section, then exam (the line's
-- test), then the requested exam the test belongs to, its results by date. NormalValue carries the unit; Null when the
-- test has no normal values.
SELECT s.SectionName AS Section, l.Test AS Exam,
       CASE WHEN l.NormalValue IS NULL THEN NULL ELSE TRIM(l.NormalValue || ' ' || IFNULL(l.Unit, '')) END AS NormalValue,
       r.LabExamID, r.ResultDate AS Resultdate, l.Value AS Result
FROM LABORATORY.tbLabResult AS r
JOIN LABORATORY.tbLabResultLine AS l ON l.RequestNum = r.RequestNum
LEFT JOIN LABORATORY.tbLabSection AS s ON s.SectionID = r.SectionID
WHERE r.IDNum = ?1
ORDER BY s.SectionName, l.Test, r.LabExamID, r.ResultDate, r.RequestNum, l.LineNo
