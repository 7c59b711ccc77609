-- The final discharge notice of a stay to Billing. It updates the stay's newest notice,
-- or adds one (station DR) when there is none or the newest was revoked. A notice whose
-- processing sheet Billing has printed (P) is refused: Billing's work stays as it is.
-- An empty procedure text (?8) is a discharge without operation: no operation date.
DECLARE ?1 varchar(max),   -- admission or visit number
        ?2 varchar(max),   -- user who signed
        ?3 datetime,       -- notice time
        ?4 datetime,       -- ordered date and time
        ?5 datetime,       -- billed up to
        ?6 datetime,       -- operation date and time
        ?7 varchar(max),   -- final diagnosis
        ?8 varchar(max),   -- operation procedure ('' without operation)
        ?9 varchar(max),   -- doctors' fees
        ?10 varchar(max),  -- remarks
        ?11 varchar(max),  -- status letter
        ?12 varchar(max),  -- patient name
        ?13 varchar(max);  -- patient kind, I or O
SELECT raiserror('The discharge order of ' || trim(?1)
  || ' can no longer be changed: Billing has printed its processing sheet (status P).')
FROM (SELECT RecordStatus FROM STATION.TBNURSEDISCHARGENOTICE WHERE IDNum = ?1 ORDER BY NoticeID DESC LIMIT 1) AS n
WHERE trim(n.RecordStatus) = 'P';
UPDATE STATION.TBNURSEDISCHARGENOTICE SET
  PatientName = ?12, PatientType = ?13, RecordStatus = ?11, Noticedate = ?3, OrderedDate = ?4, BillUpTo = ?5,
  OperationDate = CASE WHEN ?8 = '' THEN NULL ELSE ?6 END, Procedures = NULLIF(?8, ''), FinalDiagnosis = ?7,
  MedicalFees = ?9, Remarks = ?10, SentBy = ?2
WHERE NoticeID = (SELECT max(NoticeID) FROM STATION.TBNURSEDISCHARGENOTICE WHERE IDNum = ?1)
  AND IFNULL(trim(RecordStatus), '') <> 'R';
INSERT INTO STATION.TBNURSEDISCHARGENOTICE (IDNum, HospNum, PatientName, PatientType, StationID, RecordStatus,
  Noticedate, OrderedDate, BillUpTo, OperationDate, Procedures, FinalDiagnosis, MedicalFees, Remarks, SentBy)
SELECT rtrim(?1), COALESCE((SELECT HospNum FROM PATIENT_DATA.tbPatient WHERE IDNum = ?1),
                           (SELECT HospNum FROM PATIENT_DATA.tbOutPatient WHERE IDNum = ?1)),
  ?12, ?13, 'DR', ?11, ?3, ?4, ?5, CASE WHEN ?8 = '' THEN NULL ELSE ?6 END, NULLIF(?8, ''), ?7, ?9, ?10, ?2
WHERE NOT EXISTS (SELECT 1 FROM STATION.TBNURSEDISCHARGENOTICE AS n
                  WHERE n.IDNum = ?1 AND IFNULL(trim(n.RecordStatus), '') <> 'R'
                    AND n.NoticeID = (SELECT max(NoticeID) FROM STATION.TBNURSEDISCHARGENOTICE WHERE IDNum = ?1))
