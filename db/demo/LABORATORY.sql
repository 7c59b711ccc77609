-- LABORATORY: the sections, and the results of 2612006's requests 5901 to 5904 (as the
-- log book has them resulted) and of 2612003's stay over several days and sections, one
-- of them (MICROBIOLOGY) outside the list's colours, with values as long as a titre, a
-- count with a thousands separator and a result below the method's limit. Her complete
-- blood counts and the platelet count she had on its own both have a PLATELET COUNT test.
INSERT INTO tbLabSection (SectionID, SectionName) VALUES ('HEM', 'HEMATOLOGY');
INSERT INTO tbLabSection (SectionID, SectionName) VALUES ('BB', 'BLOOD BANK');
INSERT INTO tbLabSection (SectionID, SectionName) VALUES ('CM', 'CLINICAL MICROSCOPY');
INSERT INTO tbLabSection (SectionID, SectionName) VALUES ('SER', 'SEROLOGY');
INSERT INTO tbLabSection (SectionID, SectionName) VALUES ('CHE', 'BLOOD CHEMISTRY');
INSERT INTO tbLabSection (SectionID, SectionName) VALUES ('MIC', 'MICROBIOLOGY');

INSERT INTO tbLabResult (RequestNum, IDNum, HospNum, LabExamID, SectionID, ResultDate, ResultBy, ChargeSlip, Printed) VALUES
(5901, '2612006', '0041206', 488, 'CHE', '2026-12-11 07:30:00', 'LB01', 'LB-0004411', 0),
(5902, '2612006', '0041206', 490, 'HEM', '2026-12-11 07:30:00', 'LB01', 'LB-0004411', 0),
(5903, '2612006', '0041206', 485, 'SER', '2026-12-11 11:15:00', 'LB01', 'LB-0004412', 0),
(5904, '2612006', '0041206', 484, 'CM', '2026-12-11 11:15:00', 'LB01', 'LB-0004412', 0),
(5002, '2612001', '0041201', 484, 'CM', '2026-12-12 08:40:00', 'LB01', 'LB-0004421', 1),
(6201, '2612003', '0041203', 482, 'HEM', '2026-12-09 16:40:00', 'LB01', 'LB-0004380', 1),
(6202, '2612003', '0041203', 488, 'CHE', '2026-12-09 17:05:00', 'LB01', 'LB-0004380', 1),
(6203, '2612003', '0041203', 488, 'CHE', '2026-12-10 06:10:00', 'LB01', 'LB-0004391', 0),
(6204, '2612003', '0041203', 488, 'CHE', '2026-12-10 18:00:00', 'LB01', 'LB-0004391', 0),
(6205, '2612003', '0041203', 482, 'HEM', '2026-12-12 06:30:00', 'LB01', 'LB-0004420', 0),
(6206, '2612003', '0041203', 498, 'MIC', '2026-12-12 10:00:00', 'LB01', 'LB-0004420', 0),
(6207, '2612003', '0041203', 483, 'BB', '2026-12-09 16:45:00', 'LB01', 'LB-0004380', 1),
(6208, '2612003', '0041203', 486, 'HEM', '2026-12-11 06:00:00', 'LB01', 'LB-0004405', 1),
(6212, '2612003', '0041203', 487, 'SER', '2026-12-10 09:00:00', 'LB01', 'LB-0004391', 1),
(6213, '2612003', '0041203', 482, 'HEM', '2026-12-10 18:30:00', 'LB01', 'LB-0004391', 1);

INSERT INTO tbLabResultLine (RequestNum, LineNo, Test, Value, Unit, NormalValue) VALUES
(5901, 1, 'CAPILLARY BLOOD GLUCOSE', '92', 'mg/dL', '70 - 110'),
(5902, 1, 'BLEEDING TIME', '2.30', 'min', '1 - 3'),
(5902, 2, 'CLOTTING TIME', '6.00', 'min', '2 - 8'),
(5903, 1, 'HBSAG', 'NON-REACTIVE', NULL, 'NON-REACTIVE'),
(5904, 1, 'COLOR', 'LIGHT YELLOW', NULL, NULL),
(5904, 2, 'TRANSPARENCY', 'CLEAR', NULL, NULL),
(5904, 3, 'SPECIFIC GRAVITY', '1.015', NULL, '1.005 - 1.030'),
(5904, 4, 'PUS CELLS', '0-2', '/hpf', '0 - 5'),
(5002, 1, 'COLOR', 'DARK YELLOW', NULL, NULL),
(5002, 2, 'TRANSPARENCY', 'SLIGHTLY HAZY', NULL, NULL),
(5002, 3, 'SPECIFIC GRAVITY', '1.025', NULL, '1.005 - 1.030'),
(5002, 4, 'PROTEIN', 'TRACE', NULL, 'NEGATIVE'),
(5002, 5, 'PUS CELLS', '3-5', '/hpf', '0 - 5'),
(6201, 1, 'HEMOGLOBIN', '112', 'g/L', '120 - 160'),
(6201, 2, 'HEMATOCRIT', '0.34', NULL, '0.37 - 0.47'),
(6201, 3, 'WBC COUNT', '11.2', 'x10^9/L', '5 - 10'),
(6201, 4, 'PLATELET COUNT', '245', 'x10^9/L', '150 - 400'),
(6202, 1, 'CAPILLARY BLOOD GLUCOSE', '128', 'mg/dL', '70 - 110'),
(6203, 1, 'CAPILLARY BLOOD GLUCOSE', '101', 'mg/dL', '70 - 110'),
(6204, 1, 'CAPILLARY BLOOD GLUCOSE', '117', 'mg/dL', '70 - 110'),
(6205, 1, 'HEMOGLOBIN', '104', 'g/L', '120 - 160'),
(6205, 2, 'HEMATOCRIT', '0.31', NULL, '0.37 - 0.47'),
(6205, 3, 'WBC COUNT', '13.5', 'x10^9/L', '5 - 10'),
(6205, 4, 'PLATELET COUNT', '198', 'x10^9/L', '150 - 400'),
(6206, 1, 'ORGANISM', 'NO GROWTH AFTER 48 HOURS', NULL, NULL),
(6208, 1, 'PLATELET COUNT', '172', 'x10^9/L', '150 - 400'),
(6207, 1, 'BLOOD TYPE', 'O', NULL, NULL),
(6207, 2, 'RH FACTOR', 'POSITIVE', NULL, NULL),
(6212, 1, 'RUBELLA IgG', 'Positive (1:320)', NULL, 'Negative (<1:8)'),
(6212, 2, 'HBSAG', 'NON-REACTIVE (<0.05 IU/mL)', NULL, '<0.05 IU/mL'),
(6212, 3, 'RPR', 'NON-REACTIVE', NULL, 'NON-REACTIVE'),
(6213, 1, 'ABSOLUTE NEUTROPHIL COUNT', '12,500', '/uL', '1,800 - 7,700');
