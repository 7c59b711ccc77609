-- Writes to two databases, then answers with what it wrote.
INSERT INTO STATION.tbTestLog (IDNum, Remarks) VALUES (?1, ?2);
INSERT INTO BILLING.tbTestBill (IDNum, Amount) VALUES (?1, ?3);
SELECT IDNum, Remarks FROM STATION.tbTestLog WHERE IDNum = ?1 ORDER BY rowid
