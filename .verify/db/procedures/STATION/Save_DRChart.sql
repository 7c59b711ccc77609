-- Stores an operation chart from 48 values: ?1 hospital number, ?2 admission number,
-- ?3 time of saving, ?4 user, ?5-?7 surgeons, ?8-?9 scrub and ?10-?11 circulating
-- nurses, ?12 anesthesiologist, ?13 anesthesia type, ?14 operation date, ?15-?16
-- cutting and closing time, ?17 procedure performed, ?18 category, ?19 sponge count,
-- ?20-?27 the narratives, ?28 patient type, ?29 station, ?30 reference number, ?31
-- operating number (0 for a new chart), ?32 time the window opened, ?33 anesthesia time,
-- ?34 AROD, ?35 remarks, ?36 PhilHealth code, ?37-?38 patient in and out, ?39 operating
-- room, ?40 operative findings, ?41-?42 assisting anesthesiologists, ?43 nurse, ?44-?45
-- other circulating and scrub nurses, ?46 RVS points, ?47 other surgeons, ?48 the posted
-- item the chart was opened from.
-- A chart belongs to its posted line: the stay ?2, the slip ?30 and the posted item ?48
-- (a chart made before the posted item was kept goes by its procedure). A number other
-- than 0 updates that chart of the stay, its posted line left as it is; a number no chart
-- has (removed meanwhile) or a chart of another stay is refused and nothing is written.
-- 0 adds a chart under a new OPERATINGNUM, refused when the posted line has one already.
SELECT raiserror('The operation chart was removed by another user.')
WHERE CAST(?31 AS INTEGER) <> 0
  AND NOT EXISTS (SELECT 1 FROM STATION.tbDRChart WHERE OPERATINGNUM = CAST(?31 AS INTEGER));
SELECT raiserror('Operation chart ' || c.OPERATINGNUM || ' belongs to admission ' || trim(c.IDNUM)
  || ', not to ' || trim(?2) || '.')
FROM STATION.tbDRChart AS c
WHERE c.OPERATINGNUM = CAST(?31 AS INTEGER) AND CAST(?31 AS INTEGER) <> 0 AND NOT (c.IDNUM = ?2);
SELECT raiserror('Operation chart ' || saved.n || ' of this operation was saved by another user.')
FROM (SELECT max(c.OPERATINGNUM) AS n FROM STATION.tbDRChart AS c
      WHERE c.IDNUM = ?2 AND c.REFNUM = ?30
        AND (c.PostedItemID = ifnull(NULLIF(?48, ''), ?17)
             OR (c.PostedItemID IS NULL AND c.ProcedureID = ifnull(NULLIF(?48, ''), ?17)))) AS saved
WHERE CAST(?31 AS INTEGER) = 0 AND saved.n IS NOT NULL;
UPDATE STATION.tbDRChart SET
  HospNum = ?1, TransDate = ?3, SurgeonID1 = ?5, SurgeonID2 = ?6, SurgeonID3 = ?7,
  SnurseID1 = ?8, SnurseID2 = ?9, CnurseID1 = ?10, CnurseID2 = ?11, AnestheID = ?12, Anesthesia = ?13,
  OperationDate = ?14, OperationTime1 = ?15, OperationTime2 = ?16, ProcedureID = ?17, Category = ?18, SC = ?19,
  prod = ?20, psod = ?21, procnd = ?22, psoc = ?23, meds = ?24, drains = ?25, pf = ?26, ot = ?27,
  PatientType = ?28, StationID = ?29, TimeOpened = ?32, AnesthesiaTime = ?33, AROD = ?34,
  Remarks = ?35, PHICCODE = ?36, PatientIn = ?37, PatientOut = ?38, ORNumber = ?39, Opfindings = ?40,
  Anesth1 = ?41, Anesth2 = ?42, Nurse3 = ?43, CNOthers = ?44, SNOthers = ?45, RVSPoints = ?46, OtherSurgeons = ?47,
  PostedItemID = ifnull(PostedItemID, NULLIF(?48, ''))
WHERE OPERATINGNUM = CAST(?31 AS INTEGER) AND CAST(?31 AS INTEGER) <> 0 AND IDNUM = ?2;
INSERT INTO STATION.tbDRChart (HospNum, IDNUM, TransDate, USERID, SurgeonID1, SurgeonID2, SurgeonID3,
  SnurseID1, SnurseID2, CnurseID1, CnurseID2, AnestheID, Anesthesia, OperationDate, OperationTime1, OperationTime2,
  ProcedureID, Category, SC, prod, psod, procnd, psoc, meds, drains, pf, ot, PatientType, StationID, REFNUM,
  TimeOpened, AnesthesiaTime, AROD, Remarks, PHICCODE, PatientIn, PatientOut, ORNumber, Opfindings,
  Anesth1, Anesth2, Nurse3, CNOthers, SNOthers, RVSPoints, OtherSurgeons, PostedItemID)
SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23,
  ?24, ?25, ?26, ?27, ?28, ?29, ?30, ?32, ?33, ?34, ?35, ?36, ?37, ?38, ?39, ?40, ?41, ?42, ?43, ?44, ?45, ?46, ?47,
  NULLIF(?48, '')
WHERE CAST(?31 AS INTEGER) = 0
