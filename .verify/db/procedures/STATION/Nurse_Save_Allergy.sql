-- The patient's allergies: ?1 hospital number, ?2 to ?6 the five allergy codes
-- ('' for a free place), ?7 other allergies. A first save adds the row.
INSERT INTO PATIENT_DATA.tbMasterAllergies (Hospnum, AllergyID1, AllergyID2, AllergyID3, AllergyID4, AllergyID5, Others)
VALUES (trim(?1), ?2, ?3, ?4, ?5, ?6, ?7)
ON CONFLICT (Hospnum) DO UPDATE SET
  AllergyID1 = excluded.AllergyID1,
  AllergyID2 = excluded.AllergyID2,
  AllergyID3 = excluded.AllergyID3,
  AllergyID4 = excluded.AllergyID4,
  AllergyID5 = excluded.AllergyID5,
  Others = excluded.Others
