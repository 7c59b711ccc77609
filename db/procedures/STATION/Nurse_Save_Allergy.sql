-- The patient's allergies: ?1 hospital number, ?2 to ?6 the five allergy codes
-- ('' for a free place), ?7 other allergies. A first save adds the row; a
-- number two stored rows share is refused, neither written.
SELECT 1 FROM (SELECT refuse_shared_key('The patient number ' || trim(?1), Hospnum) AS refused
               FROM PATIENT_DATA.tbMasterAllergies WHERE Hospnum = trim(?1))
WHERE refused IS NOT NULL;
UPDATE PATIENT_DATA.tbMasterAllergies
SET AllergyID1 = ?2, AllergyID2 = ?3, AllergyID3 = ?4, AllergyID4 = ?5, AllergyID5 = ?6, Others = ?7
WHERE Hospnum = trim(?1);
INSERT INTO PATIENT_DATA.tbMasterAllergies (Hospnum, AllergyID1, AllergyID2, AllergyID3, AllergyID4, AllergyID5, Others)
SELECT trim(?1), ?2, ?3, ?4, ?5, ?6, ?7 WHERE changes() = 0
