-- ?1 admission or visit number.
-- The stay's discharge notice: its newest row, revoked or not (a revoked order keeps
-- its row; a later send starts a new one). No row when no order was ever sent.
SELECT n.RecordStatus, n.Noticedate, n.OrderedDate, n.BillUpTo, n.OperationDate, n.Procedures,
       n.FinalDiagnosis, n.MedicalFees, n.Remarks
FROM STATION.TBNURSEDISCHARGENOTICE AS n
WHERE n.IDNum = ?1
ORDER BY n.NoticeID DESC
LIMIT 1
