-- RADIOLOGY: the readers, and the X-ray, ultrasound and CT results of 2612006 (one
-- interpretation stored as rich text) and 2612003. Every other stay has none.
INSERT INTO tbRadiologist (ReaderID, LastName, FirstName, MiddleName) VALUES ('R01', 'SALVADOR', 'TERESITA', 'ÑOÑO');
INSERT INTO tbRadiologist (ReaderID, LastName, FirstName, MiddleName) VALUES ('R02', 'DE LEON', 'MA. CRISTINA', NULL);
INSERT INTO tbRadiologist (ReaderID, LastName, FirstName, MiddleName) VALUES ('R03', 'O''CAMPO', 'RENATO', 'LIM');

INSERT INTO tbXRResult (RequestNum, IDNum, HospNum, ExamID, TransDate, ResultDate, ReaderID, Interpretation, XrayNum, TelNum, ControlNum, Radiologist2, Remarks, RadCode, Radiologist3, Radiologist4, Verified, Printed) VALUES
(6001, '2612006', '0041206', 101, '2026-12-11 12:10:00', '2026-12-11 14:00:00', 'R01', 'Both lung fields are clear.
Heart is not enlarged.
IMPRESSION: Normal chest.', 'XR-26-04117', '8123-4567', 'C-26-0981', 'O''CAMPO, RENATO L.', 'PATIENT''S ABDOMEN SHIELDED', ' R01 ', NULL, NULL, 1, 0),
(6002, '2612006', '0041206', 103, '2026-12-12 00:00:00', '2026-12-12 09:30:00', 'R03', 'Adequate pelvic inlet and outlet diameters.', 'XR-26-04152', '8123-4567', 'C-26-1003', NULL, NULL, 'R03', NULL, NULL, 1, 0),
(6101, '2612003', '0041203', 101, '2026-12-09 16:00:00', '2026-12-09 18:20:00', 'R03', 'Lungs are clear. Cardiac size within normal limits.', 'XR-26-03980', '8123-4567', 'C-26-0950', NULL, 'PORTABLE  ', 'R03', NULL, NULL, 1, 1);

INSERT INTO tbUlResult (RequestNum, IDNum, HospNum, ExamID, TransDate, ResultDate, ReaderID, Interpretation, XrayNum, TelNum, ControlNum, Radiologist2, Remarks, RadCode, Radiologist3, Radiologist4, Verified, Printed) VALUES
(6011, '2612006', '0041206', 202, '2026-12-11 13:00:00', '2026-12-11 15:45:00', 'R02', '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;}\pard\b BIOPHYSICAL PROFILE\b0\par Single live intrauterine pregnancy, cephalic.\par Score 8/8. Amniotic fluid index 12 cm.\par Ni\''f1o activo.\par}', 'US-26-00871', '8123-4567', 'C-26-0990', NULL, NULL, 'R02', NULL, NULL, 1, 0),
(6111, '2612003', '0041203', 201, '2026-12-10 08:00:00', '2026-12-10 10:15:00', 'R02', 'Single live fetus in cephalic presentation. Placenta fundal, grade II.', 'US-26-00850', '8123-4567', 'C-26-0961', NULL, NULL, 'R02', NULL, NULL, 1, 0);

INSERT INTO tbCTResult (RequestNum, IDNum, HospNum, ExamID, TransDate, ResultDate, ReaderID, Interpretation, XrayNum, TelNum, ControlNum, Radiologist2, Remarks, RadCode, Radiologist3, Radiologist4, Verified, Printed) VALUES
(6021, '2612006', '0041206', 402, '2026-12-12 07:00:00', '2026-12-12 11:40:00', 'R01', 'No intracranial haemorrhage. No mass effect.', 'CT-26-00412', '8123-4567', 'C-26-1010', 'O''CAMPO, RENATO L.', NULL, 'R01', 'DE LEON, MA. CRISTINA', NULL, 1, 0),
(6121, '2612003', '0041203', 401, '2026-12-11 09:00:00', '2026-12-11 13:30:00', 'R01', 'Gravid uterus. No free fluid in the pelvis.', 'CT-26-00405', '8123-4567', 'C-26-0999', NULL, NULL, 'R01', NULL, NULL, 1, 0);
