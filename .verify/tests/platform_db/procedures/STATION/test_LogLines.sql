-- ?1 admission number: its log lines in the order written.
SELECT IDNum, Remarks FROM STATION.tbTestLog WHERE IDNum = ?1 ORDER BY rowid
