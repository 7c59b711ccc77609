-- RADIOLOGY: the readers, and the X-ray, ultrasound and CT results of 2612006 (one
-- interpretation stored as rich text) and 2612003 (one interpretation a long reading of
-- two paragraphs), and REYES's prenatal visit 2612103B
-- (an ultrasound verified, an X-ray not yet). Every other stay has none.
INSERT INTO tbRadiologist (ReaderID, LastName, FirstName, MiddleName) VALUES ('R01', 'SALVADOR', 'TERESITA', 'ÑOÑO');
INSERT INTO tbRadiologist (ReaderID, LastName, FirstName, MiddleName) VALUES ('R02', 'DE LEON', 'MA. CRISTINA', NULL);
INSERT INTO tbRadiologist (ReaderID, LastName, FirstName, MiddleName) VALUES ('R03', 'O''CAMPO', 'RENATO', 'LIM');

INSERT INTO tbXRResult (RequestNum, IDNum, HospNum, ExamID, TransDate, ResultDate, ReaderID, Interpretation, XrayNum, TelNum, ControlNum, Radiologist2, Remarks, RadCode, Radiologist3, Radiologist4, Verified, Printed) VALUES
(6001, '2612006', '0041206', 101, '2026-12-11 12:10:00', '2026-12-11 14:00:00', 'R01', 'Both lung fields are clear.
Heart is not enlarged.
IMPRESSION: Normal chest.', 'XR-26-04117', '8123-4567', 'C-26-0981', 'O''CAMPO, RENATO L.', 'PATIENT''S ABDOMEN SHIELDED', ' R01 ', NULL, NULL, 1, 0),
(6002, '2612006', '0041206', 103, '2026-12-12 00:00:00', '2026-12-12 09:30:00', 'R03', 'Adequate pelvic inlet and outlet diameters.', 'XR-26-04152', '8123-4567', 'C-26-1003', NULL, NULL, 'R03', NULL, NULL, 1, 0),
(6101, '2612003', '0041203', 101, '2026-12-09 16:00:00', '2026-12-09 18:20:00', 'R03', 'Lungs are clear. Cardiac size within normal limits.', 'XR-26-03980', '8123-4567', 'C-26-0950', NULL, 'PORTABLE  ', 'R03', NULL, NULL, 1, 1),
(6102, '2612003', '0041203', 102, '2026-12-12 08:00:00', '2026-12-12 10:25:00', 'R01', 'Supine and upright views of the abdomen. Mildly distended small bowel loops in the left upper and mid abdomen, with a few short air-fluid levels on the upright view. Gas is seen in the colon down to the rectum. No free air under the hemidiaphragms. Skin staples project over the lower abdomen; the post-partum uterus is enlarged.
IMPRESSION: Post-operative ileus; an early partial small bowel obstruction is not excluded. Correlate with the patient''s clinical findings; a follow-up study in 24 hours is suggested.', 'XR-26-04160', '8123-4567', 'C-26-1012', NULL, 'PORTABLE', 'R01', NULL, NULL, 1, 1);

INSERT INTO tbUlResult (RequestNum, IDNum, HospNum, ExamID, TransDate, ResultDate, ReaderID, Interpretation, XrayNum, TelNum, ControlNum, Radiologist2, Remarks, RadCode, Radiologist3, Radiologist4, Verified, Printed) VALUES
(6011, '2612006', '0041206', 202, '2026-12-11 13:00:00', '2026-12-11 15:45:00', 'R02', '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;}\pard\b BIOPHYSICAL PROFILE\b0\par Single live intrauterine pregnancy, cephalic.\par Score 8/8. Amniotic fluid index 12 cm.\par Ni\''f1o activo.\par}', 'US-26-00871', '8123-4567', 'C-26-0990', NULL, NULL, 'R02', NULL, NULL, 1, 0),
(6111, '2612003', '0041203', 201, '2026-12-10 08:00:00', '2026-12-10 10:15:00', 'R02', 'Single live fetus in cephalic presentation. Placenta fundal, grade II.', 'US-26-00850', '8123-4567', 'C-26-0961', NULL, NULL, 'R02', NULL, NULL, 1, 0);

INSERT INTO tbCTResult (RequestNum, IDNum, HospNum, ExamID, TransDate, ResultDate, ReaderID, Interpretation, XrayNum, TelNum, ControlNum, Radiologist2, Remarks, RadCode, Radiologist3, Radiologist4, Verified, Printed) VALUES
(6021, '2612006', '0041206', 402, '2026-12-12 07:00:00', '2026-12-12 11:40:00', 'R01', 'No intracranial haemorrhage. No mass effect.', 'CT-26-00412', '8123-4567', 'C-26-1010', 'O''CAMPO, RENATO L.', NULL, 'R01', 'DE LEON, MA. CRISTINA', NULL, 1, 0),
(6121, '2612003', '0041203', 401, '2026-12-11 09:00:00', '2026-12-11 13:30:00', 'R01', 'Gravid uterus. No free fluid in the pelvis.', 'CT-26-00405', '8123-4567', 'C-26-0999', NULL, NULL, 'R01', NULL, NULL, 1, 0);

INSERT INTO tbUlResult (RequestNum, IDNum, HospNum, ExamID, TransDate, ResultDate, ReaderID, Interpretation, XrayNum, TelNum, ControlNum, Radiologist2, Remarks, RadCode, Radiologist3, Radiologist4, Verified, Printed) VALUES
(6211, '2612103B', '0041201', 201, '2026-12-03 10:20:00', '2026-12-03 11:05:00', 'R02', 'Single live intrauterine pregnancy, 38 weeks by biometry. Placenta posterior, grade II. Amniotic fluid adequate.', 'US-26-00801', '8123-4567', 'C-26-0901', NULL, NULL, 'R02', NULL, NULL, 1, 1);
INSERT INTO tbXRResult (RequestNum, IDNum, HospNum, ExamID, TransDate, ResultDate, ReaderID, Interpretation, XrayNum, TelNum, ControlNum, Radiologist2, Remarks, RadCode, Radiologist3, Radiologist4, Verified, Printed) VALUES
(6201, '2612103B', '0041201', 101, '2026-12-03 10:30:00', NULL, 'R03', NULL, 'XR-26-03801', '8123-4567', 'C-26-0902', NULL, 'ABDOMEN SHIELDED', 'R03', NULL, NULL, 0, 0);
