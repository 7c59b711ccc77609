-- Demo relative value scale codes. 59300 is on the scale only, without a PhilHealth
-- procedure, so its description comes from the scale; 59514 has no description at
-- all, so the operation chart opens the RVS code picker for it. The PhilHealth
-- procedure 59525 has no row on the scale, so it is listed without a unit.

INSERT INTO tbMedRVS (node_key, Description, Unit) VALUES ('59400', 'Vaginal delivery with antepartum and postpartum care', 40);
INSERT INTO tbMedRVS (node_key, Description, Unit) VALUES ('59510', 'Cesarean delivery with antepartum and postpartum care', 60);
INSERT INTO tbMedRVS (node_key, Description, Unit) VALUES ('59300', 'Episiotomy repair by another physician', 10);
INSERT INTO tbMedRVS (node_key, Description, Unit) VALUES ('58120', 'Dilatation and curettage of the uterus', 20);
INSERT INTO tbMedRVS (node_key, Description, Unit) VALUES ('99460', 'Newborn care on the first day', 5);
INSERT INTO tbMedRVS (node_key, Description, Unit) VALUES ('59514', NULL, 30);
INSERT INTO tbMedRVS (node_key, Description, Unit) VALUES ('56440', 'Marsupialization of Bartholin''s gland cyst', 15);

INSERT INTO tbMed_Procedures (RVSCode, Description, PackageID) VALUES ('59400', 'Normal spontaneous delivery package', 'NSD');
INSERT INTO tbMed_Procedures (RVSCode, Description, PackageID) VALUES ('59510', 'Caesarean section', 'CS');
INSERT INTO tbMed_Procedures (RVSCode, Description, PackageID) VALUES ('58120', 'Dilatation and curettage', 'DC');
INSERT INTO tbMed_Procedures (RVSCode, Description, PackageID) VALUES ('99460', 'Newborn care package', 'NCP');
INSERT INTO tbMed_Procedures (RVSCode, Description, PackageID) VALUES ('59525', 'Cesarean hysterectomy', 'CSH');
INSERT INTO tbMed_Procedures (RVSCode, Description, PackageID) VALUES ('56440', 'Bartholin''s gland cyst, marsupialization', NULL);

-- Diagnosis codes of the delivery room's usual cases.
INSERT INTO tbICD10 (ICDCode, Description) VALUES ('O80', 'Encounter for full-term uncomplicated delivery');
INSERT INTO tbICD10 (ICDCode, Description) VALUES ('O82', 'Encounter for cesarean delivery without indication');
INSERT INTO tbICD10 (ICDCode, Description) VALUES ('O32.1', 'Maternal care for breech presentation');
INSERT INTO tbICD10 (ICDCode, Description) VALUES ('O33.9', 'Maternal care for disproportion, unspecified');
INSERT INTO tbICD10 (ICDCode, Description) VALUES ('O42.0', 'Premature rupture of membranes, onset of labour within 24 hours');
INSERT INTO tbICD10 (ICDCode, Description) VALUES ('O62.2', 'Other uterine inertia');
INSERT INTO tbICD10 (ICDCode, Description) VALUES ('O70.1', 'Second degree perineal laceration during delivery');
INSERT INTO tbICD10 (ICDCode, Description) VALUES ('O72.1', 'Other immediate postpartum haemorrhage');
INSERT INTO tbICD10 (ICDCode, Description) VALUES ('O13', 'Gestational hypertension without significant proteinuria');
INSERT INTO tbICD10 (ICDCode, Description) VALUES ('O24.4', 'Diabetes mellitus arising in pregnancy');
