-- Demo relative value scale codes. 59300 is on the scale only, without a PhilHealth
-- procedure, so its description comes from the scale.

INSERT INTO tbMedRVS (node_key, Description, Unit) VALUES ('59400', 'Vaginal delivery with antepartum and postpartum care', 40);
INSERT INTO tbMedRVS (node_key, Description, Unit) VALUES ('59510', 'Cesarean delivery with antepartum and postpartum care', 60);
INSERT INTO tbMedRVS (node_key, Description, Unit) VALUES ('59300', 'Episiotomy repair by another physician', 10);
INSERT INTO tbMedRVS (node_key, Description, Unit) VALUES ('58120', 'Dilatation and curettage of the uterus', 20);
INSERT INTO tbMedRVS (node_key, Description, Unit) VALUES ('99460', 'Newborn care on the first day', 5);

INSERT INTO tbMed_Procedures (RVSCode, Description, PackageID) VALUES ('59400', 'Normal spontaneous delivery package', 'NSD');
INSERT INTO tbMed_Procedures (RVSCode, Description, PackageID) VALUES ('59510', 'Caesarean section', 'CS');
INSERT INTO tbMed_Procedures (RVSCode, Description, PackageID) VALUES ('58120', 'Dilatation and curettage', 'DC');
INSERT INTO tbMed_Procedures (RVSCode, Description, PackageID) VALUES ('99460', 'Newborn care package', 'NCP');
