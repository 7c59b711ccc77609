-- Demo employees. Access codes are stored enciphered with the station's cipher
-- (start value 5A, key PLUMGATEWINDS). Plain codes, for signing in:
--   DR01 NURSE1   head nurse, all rights, also signs for the operating room (83)
--   DR02 NURSE2   staff nurse
--   DR03 MIDWIFE3 midwife with few rights
--   DR04 SUPER4   nurse supervisor (right 29)
--   DR05 CLERK5   ward clerk
--   OR06 SCRUB6   operating-room nurse who may also sign for the delivery room
--   LB01 LAB01    laboratory staff: may not sign in to the delivery room
--   DR07 OLD07    former midwife, no longer active: may not sign in
INSERT INTO tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, AccessCode, OriginalDepartment, Position, Station, Status, IsAdministrator) VALUES ('DR01', 'MACARAEG', 'TERESA', 'DIMACULANGAN', 'TDM', '5AF8 2 11919 B', '82', 'HEAD NURSE', 'ALL', 'A', 1);
INSERT INTO tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, AccessCode, OriginalDepartment, Position, Station, Status, IsAdministrator) VALUES ('DR02', 'SALVADOR', 'MARK ANTHONY', 'PEREZ', 'MAS', '5AF8 2 11919 A', '82', 'STAFF NURSE', 'DR', 'A', 0);
INSERT INTO tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, AccessCode, OriginalDepartment, Position, Station, Status, IsAdministrator) VALUES ('DR03', 'OCAMPO', 'LILIBETH', 'RAMOS', 'LRO', '5AF7 D 416181F3026', '82', 'MIDWIFE', 'DR', 'A', 0);
INSERT INTO tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, AccessCode, OriginalDepartment, Position, Station, Status, IsAdministrator) VALUES ('DR04', 'VILLAREAL', 'CORAZON', 'LIM', 'CLV', '5AFD1F3A32C3B6', '82', 'NURSE SUPERVISOR', 'DR', 'A', 0);
INSERT INTO tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, AccessCode, OriginalDepartment, Position, Station, Status, IsAdministrator) VALUES ('DR05', 'PADILLA', 'RONALDO', 'SANTOS', 'RSP', '5ACD56CE6CF067', '82', 'WARD CLERK', 'DR', 'A', 0);
INSERT INTO tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, AccessCode, OriginalDepartment, Position, Station, Status, IsAdministrator) VALUES ('OR06', 'ESPIRITU', 'JANET', 'CRUZ', 'JCE', '5AFD D A1213 8', '83', 'SCRUB NURSE', 'OR', 'A', 0);
INSERT INTO tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, AccessCode, OriginalDepartment, Position, Station, Status, IsAdministrator) VALUES ('LB01', 'QUINTO', 'HAROLD', 'BERNAL', 'HBQ', '5AF674E359CD', '25', 'MEDICAL TECHNOLOGIST', 'LB', 'A', 0);
INSERT INTO tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, AccessCode, OriginalDepartment, Position, Station, Status, IsAdministrator) VALUES ('DR07', 'ROXAS', 'FELICIDAD', 'MATEO', 'FMR', '5AF9 A1B 67A', '82', 'MIDWIFE', 'DR', 'I', 0);

INSERT INTO tbPasswordDepartment (EmployeeID, DeptCode) VALUES ('DR01', '83');
INSERT INTO tbPasswordDepartment (EmployeeID, DeptCode) VALUES ('DR04', '83');
INSERT INTO tbPasswordDepartment (EmployeeID, DeptCode) VALUES ('DR04', '84');
INSERT INTO tbPasswordDepartment (EmployeeID, DeptCode) VALUES ('OR06', '82');
INSERT INTO tbPasswordDepartment (EmployeeID, DeptCode) VALUES ('LB01', '26');

-- More delivery-room staff for the OR staff picker (they do not sign in here).
INSERT INTO tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, AccessCode, OriginalDepartment, Position, Station, Status, IsAdministrator) VALUES ('DR10', 'SANTIAGO', 'ROSALIE', 'MAGSINO', 'RMS', NULL, '82', 'MIDWIFE', 'DR', 'A', 0);
INSERT INTO tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, AccessCode, OriginalDepartment, Position, Station, Status, IsAdministrator) VALUES ('DR11', 'SAMONTE', 'JOY', NULL, 'JS', NULL, '82', 'STAFF NURSE', 'DR', 'A', 0);
INSERT INTO tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, AccessCode, OriginalDepartment, Position, Station, Status, IsAdministrator) VALUES ('DR12', 'SALUDO', 'AILEEN', 'CAPISTRANO', 'ACS', NULL, '82', 'SCRUB NURSE', 'DR', 'A', 0);
INSERT INTO tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, AccessCode, OriginalDepartment, Position, Station, Status, IsAdministrator) VALUES ('DR13', 'O''HARA', 'MAUREEN', 'LUCERO', 'MLO', NULL, '82', 'STAFF NURSE', 'DR', 'A', 0);
INSERT INTO tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, AccessCode, OriginalDepartment, Position, Station, Status, IsAdministrator) VALUES ('DR14', 'PEÑA', 'MA. CRISTINA', 'ABAD', 'MCP', NULL, '82', 'MIDWIFE', 'DR', 'A', 0);
INSERT INTO tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, AccessCode, OriginalDepartment, Position, Station, Status, IsAdministrator) VALUES ('DR15', 'AGBAYANI', 'LORNA', 'DIZON', 'LDA', NULL, '82', 'CIRCULATING NURSE', 'DR', 'A', 0);
