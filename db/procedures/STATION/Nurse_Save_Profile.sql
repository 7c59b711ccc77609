-- The admission's nursing profile: ?1 hospital number, ?2 admission, ?3 brief
-- history, ?4 to ?12 the examination by region (skin, head and neck, thorax,
-- abdomen, extremities, lymph nodes, genitalia, rectal, neurological), ?13 to
-- ?16 past history, ?17 to ?19 personal and social, ?20 to ?23 family history
-- codes, ?24 the server's time, ?25 the signing user, ?26 other family history,
-- ?27 other examination data. A first save adds the row; numbers two stored
-- rows share are refused, neither written.
SELECT 1 FROM (SELECT refuse_shared_key('The profile of ' || trim(?1) || ', ' || trim(?2), Hospnum || ', ' || IDNum)
                 AS refused
               FROM STATION.tbNurseProfile WHERE Hospnum = trim(?1) AND IDNum = trim(?2))
WHERE refused IS NOT NULL;
UPDATE STATION.tbNurseProfile
SET BriefHistory = ?3, PEskin = ?4, PEheadneck = ?5, PEthorax = ?6, PEabdomen = ?7, PEextremeties = ?8,
  PElympnodes = ?9, PEgenitalia = ?10, PErectal = ?11, PEneurological = ?12, PH1 = ?13, PH2 = ?14, PH3 = ?15,
  PH4 = ?16, PSH1 = ?17, PSH2 = ?18, PSH3 = ?19, FH1 = ?20, FH2 = ?21, FH3 = ?22, FH4 = ?23,
  UpdatedDate = tsql_date(?24), UpdatedBy = trim(?25), Others = ?26, PEOthers = ?27
WHERE Hospnum = trim(?1) AND IDNum = trim(?2);
INSERT INTO STATION.tbNurseProfile (Hospnum, IDNum, BriefHistory, PEskin, PEheadneck, PEthorax, PEabdomen,
  PEextremeties, PElympnodes, PEgenitalia, PErectal, PEneurological, PH1, PH2, PH3, PH4, PSH1, PSH2, PSH3,
  FH1, FH2, FH3, FH4, UpdatedDate, UpdatedBy, Others, PEOthers)
SELECT trim(?1), trim(?2), ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19,
  ?20, ?21, ?22, ?23, tsql_date(?24), trim(?25), ?26, ?27
WHERE changes() = 0
