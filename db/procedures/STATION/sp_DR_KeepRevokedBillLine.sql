-- ?1 bill (0 the daily bill, 1 the visits'), ?2 BillID, ?3 admission or visit number.
-- Keeps a bill line the station revoked, in the revoke's save; a line kept once
-- fails the save.
INSERT INTO STATION.tbNurseRevokedBillLine (Bill, BillID, IDNum, RevokedAt) VALUES (?1, ?2, ?3, getdate())
