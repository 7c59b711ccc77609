-- ?1 admission or visit number, ?2 user, ?3 request number, ?4 'X' to give the
-- send its reference number.
-- The user's laboratory work rows of the stay are the send. With ?4 '' the
-- result is the send's highest request number (and its reference, if any).
-- With ?4 'X' the send's requests without a reference get the next reference
-- number of the counter, and the result is the request ?3 with its reference.
INSERT INTO STATION.tbNurseRequestCounter (ReferenceNum)
SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM STATION.tbNurseRequestCounter);
UPDATE STATION.tbNurseRequestCounter SET ReferenceNum = ReferenceNum + 1
WHERE ?4 = 'X' AND EXISTS (
  SELECT 1 FROM STATION.tbNurse_StatRequest AS s
  JOIN STATION.tbNurseCommunicationFile AS c ON c.RequestNum = s.RequestNum
  WHERE s.UserID = ?2 AND s.IDNum = trim(?1) AND c.ReferenceNum IS NULL);
UPDATE STATION.tbNurseCommunicationFile
SET ReferenceNum = (SELECT ReferenceNum - 1 FROM STATION.tbNurseRequestCounter LIMIT 1)
WHERE ?4 = 'X' AND ReferenceNum IS NULL AND RequestNum IN (
  SELECT s.RequestNum FROM STATION.tbNurse_StatRequest AS s WHERE s.UserID = ?2 AND s.IDNum = trim(?1));
SELECT c.RequestNum AS RequestNum, c.ReferenceNum AS ReferenceNum
FROM STATION.tbNurseCommunicationFile AS c
WHERE c.RequestNum = CASE WHEN ?4 = 'X' THEN CAST(NULLIF(trim(?3), '') AS INTEGER)
                          ELSE (SELECT MAX(s.RequestNum) FROM STATION.tbNurse_StatRequest AS s
                                WHERE s.UserID = ?2 AND s.IDNum = trim(?1)) END
