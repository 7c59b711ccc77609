-- ?1 the reader's kind ("E" an ECG, "R" a pulmonary reading), ?2 request number.
-- The reading a heart-station result of that kind carries; no row when it has none.
SELECT e.rhythm, e.atrial, e.ventric, e.pwave, e.pr_inter, e.qrs, e.st_seg, e.twave, e.qt_inter, e.interpret,
       e.ExamTime, e.ResidentID, e.bp, e.WT, p.Transtime, p.Height, p.Result
FROM STATION.tbHSResult AS h
LEFT JOIN STATION.tbHSECGResult AS e ON e.RequestNum = h.RequestNum AND ?1 = 'E'
LEFT JOIN STATION.tbHSPulmoResult AS p ON p.RequestNum = h.RequestNum AND ?1 = 'R'
WHERE h.RequestNum = ?2 AND h.ReaderID = ?1 AND (e.RequestNum IS NOT NULL OR p.RequestNum IS NOT NULL)
