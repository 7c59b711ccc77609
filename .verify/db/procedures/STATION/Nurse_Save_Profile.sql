-- The admission's nursing profile: ?1 hospital number, ?2 admission, ?3 brief
-- history, ?4 to ?12 the examination by region (skin, head and neck, thorax,
-- abdomen, extremities, lymph nodes, genitalia, rectal, neurological), ?13 to
-- ?16 past history, ?17 to ?19 personal and social, ?20 to ?23 family history
-- codes, ?24 the server's time, ?25 the signing user, ?26 other family history,
-- ?27 other examination data. A first save adds the row.
INSERT INTO STATION.tbNurseProfile (Hospnum, IDNum, BriefHistory, PEskin, PEheadneck, PEthorax, PEabdomen,
  PEextremeties, PElympnodes, PEgenitalia, PErectal, PEneurological, PH1, PH2, PH3, PH4, PSH1, PSH2, PSH3,
  FH1, FH2, FH3, FH4, UpdatedDate, UpdatedBy, Others, PEOthers)
VALUES (trim(?1), trim(?2), ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19,
  ?20, ?21, ?22, ?23, tsql_date(?24), trim(?25), ?26, ?27)
ON CONFLICT (Hospnum, IDNum) DO UPDATE SET
  BriefHistory = excluded.BriefHistory, PEskin = excluded.PEskin, PEheadneck = excluded.PEheadneck,
  PEthorax = excluded.PEthorax, PEabdomen = excluded.PEabdomen, PEextremeties = excluded.PEextremeties,
  PElympnodes = excluded.PElympnodes, PEgenitalia = excluded.PEgenitalia, PErectal = excluded.PErectal,
  PEneurological = excluded.PEneurological, PH1 = excluded.PH1, PH2 = excluded.PH2, PH3 = excluded.PH3,
  PH4 = excluded.PH4, PSH1 = excluded.PSH1, PSH2 = excluded.PSH2, PSH3 = excluded.PSH3, FH1 = excluded.FH1,
  FH2 = excluded.FH2, FH3 = excluded.FH3, FH4 = excluded.FH4, UpdatedDate = excluded.UpdatedDate,
  UpdatedBy = excluded.UpdatedBy, Others = excluded.Others, PEOthers = excluded.PEOthers
