-- The stay's diet: ?1 admission number, ?2 hospital number, ?3 diet code, ?4 the
-- server's time, ?5 remarks, ?6 the signing user's name, ?7 extra meal ('Y' or
-- ''), ?8 unused. A stay without its extension row gets one allowed to be charged
-- by the delivery room as before (the delivery room's gate reads a missing row as
-- allowed, a Null flag as cash basis); the other flags stay Null, as a missing
-- row reads. A number two stored rows share is refused, neither written.
DECLARE ?1 varchar(20), ?2 varchar(20), ?3 varchar(10), ?4 varchar(30), ?5 varchar(max), ?6 varchar(100),
  ?7 varchar(1), ?8 varchar(10);
SELECT 1 FROM (SELECT refuse_shared_key('The admission number ' || trim(?1), IDNum) AS refused
               FROM PATIENT_DATA.tbPatient2 WHERE IDNum = trim(?1))
WHERE refused IS NOT NULL;
UPDATE PATIENT_DATA.tbPatient2 SET DietID = ?3, DietRemarks = ?5 WHERE IDNum = trim(?1);
INSERT INTO PATIENT_DATA.tbPatient2 (IDNum, OkeyDR, DietID, DietRemarks)
SELECT trim(?1), 1, ?3, ?5 WHERE changes() = 0
