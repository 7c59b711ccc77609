-- Demo patients of the delivery room (today is 2026-12-12).
-- In-patients 2612001 to 2612013 lie in delivery-room rooms, visits 2612101B to
-- 2612105B are out-patient and emergency visits seen by the delivery room.

-- The hospital settings. The site code DEMO is none of the special site codes.
INSERT INTO tbHospitalInfo (Company, Address1, Bygeneric, MTSServerName, IsNursePrint, PhoneNum, clientname, TinNo,
  IsLBDirectCharging, IsXRDirectCharging, IsUSDirectCharging, IsCTDirectCharging, IsHSDirectCharging,
  IsShowAmount, IsPrintChargeSlip, IsCutoffClearance, CutoffClearanceTime, IsValidateRoomTransfer, IsShowBillClaimSlip,
  IsAllowRoomTransferWithPendingRequest, IsAllowBillingCheckListEntry, IsAllowZeroAmountForORProcedures,
  IsAllowSupervisorCodeForCancellationOfCharges, IsAllowPostReturnMedicinesInDR, IsAllowClinicalAssessmentWithoutValidation,
  IsAllowEntryOfReasonForCancellation, IsAllowByPassClinicalDepartmentCashBasis, PSIOxygenComputationType, isstat,
  CashStatRate, chargeStatRate, AllowZeroOnHand, IsCompanyPrice, isAllowEditAmount, isquimbra, IsShowMarkUp,
  blnRequireRadioReason, HighAlert, AutoBillingDate, IsAllowNurseToDischarge, isORTechPrint,
  HospitalCode, Address2, FaxNum)
VALUES ('BAGONG UMAGA MEDICAL CENTER', '27 Kalayaan Road, Barangay Masigla, San Teodoro City', 0, 'HISAPP01', 1, '(045) 555-0142', 'DEMO', '000-123-456-000',
  1, 1, 1, 0, 0,
  1, 1, 0, '2026-01-01 17:00:00', 1, 0,
  0, 0, 1,
  1, 1, 0,
  1, 0, 1, 1,
  30, 30, 1, 1, 0, 0, 1,
  1, 1, 0, 1, 0,
  'BUMC', 'Province of San Teodoro, Philippines', '(045) 555-0143');

INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, BirthPlace, CivilStatusID, NationalityID, ReligionID, BloodType, HouseStreet, Barangay, Town, Province, ZipCode, TelNum, Occupation, AccountNum, SpouseName, FatherName, MotherName, DateRegistered) VALUES
('0041201', 'REYES', 'MARIA LOURDES', 'SANTOS', 'F', '1996-03-14 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'O+', '14 Mabini Street', 'Barangay Masigla', 'San Teodoro City', 'San Teodoro', '2301', '0917-555-0101', 'TEACHER', '0041201', 'JOSE REYES', 'ANDRES SANTOS', 'LORNA SANTOS', '2026-06-02 09:00:00'),
('0041202', 'SANTOS', 'JENNIFER', 'DIZON', 'F', '1993-07-22 00:00:00', 'MALOLOS', 'M', 'FIL', 'RC', 'A+', '7 Rizal Avenue', 'Barangay Liwanag', 'San Teodoro City', 'San Teodoro', '2301', '0918-555-0102', 'ACCOUNTANT', 'C0001', 'RICARDO SANTOS', 'PEDRO DIZON', 'ANITA DIZON', '2026-05-11 10:30:00'),
('0041203', 'VILLANUEVA', 'KRISTINE MAE', 'LOPEZ', 'F', '1991-11-05 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'B+', 'Block 3 Lot 9 Sampaguita Homes', 'Barangay Bagong Silang', 'Santa Rita', 'San Teodoro', '2305', '0919-555-0103', 'ENGINEER', 'C0003', 'PAOLO VILLANUEVA', 'ROMEO LOPEZ', 'DIANA LOPEZ', '2026-04-20 14:00:00'),
('0041204', 'GARCIA', 'ANALYN', 'MERCADO', 'F', '2001-01-30 00:00:00', 'SANTA RITA', 'S', 'FIL', 'INC', 'O+', 'Purok 4', 'Barangay Malinis', 'Santa Rita', 'San Teodoro', '2305', NULL, 'VENDOR', '0041204', NULL, 'ERNESTO GARCIA', 'LUZ MERCADO', '2026-12-08 09:00:00'),
('0041205', 'MENDOZA', 'ROWENA', 'CASTILLO', 'F', '1989-09-17 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'AB+', '21 Luna Street', 'Barangay Poblacion', 'San Teodoro City', 'San Teodoro', '2301', '0920-555-0105', 'NURSE', 'C0002', 'ARNEL MENDOZA', 'FELIPE CASTILLO', 'NENITA CASTILLO', '2026-03-03 08:15:00'),
('0041206', 'TAN', 'GRACE', 'UY', 'F', '1987-02-09 00:00:00', 'MANILA', 'M', 'FIL', 'BUD', 'A+', '3 Ilang-Ilang Drive', 'Barangay Poblacion', 'San Teodoro City', 'San Teodoro', '2301', '0917-555-0106', 'BUSINESSWOMAN', '0041206', 'HENRY TAN', 'WILLIAM UY', 'SUSAN UY', '2026-02-14 11:00:00'),
('0041207', 'DELA CRUZ', 'ROSALINDA', 'AQUINO', 'F', '1998-12-01 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'O-', '9 Bonifacio Street', 'Barangay Masigla', 'San Teodoro City', 'San Teodoro', '2301', '0921-555-0107', 'HOUSEWIFE', '0041207', 'MARLON DELA CRUZ', 'BENITO AQUINO', 'CORA AQUINO', '2026-07-07 13:45:00'),
('0041208', 'KIM', 'JI-WOO', '', 'F', '1994-04-18 00:00:00', 'SEOUL', 'M', 'KOR', 'PRO', 'A+', 'Unit 5B Acacia Residences', 'Barangay Poblacion', 'San Teodoro City', 'San Teodoro', '2301', '0917-555-0108', 'TEACHER', 'C0005', 'MIN-HO PARK', 'SANG-HOON KIM', 'EUN-JI LEE', '2026-08-19 10:00:00'),
('0041209', 'NAVARRO', 'CECILIA', 'BAUTISTA', 'F', '1990-06-25 00:00:00', 'SANTA RITA', 'M', 'FIL', 'RC', 'B+', 'Sitio Kawayan', 'Barangay Bagong Silang', 'Santa Rita', 'San Teodoro', '2305', '0922-555-0109', 'GOVERNMENT EMPLOYEE', 'C0004', 'DANILO NAVARRO', 'GREGORIO BAUTISTA', 'TERESA BAUTISTA', '2026-01-12 09:30:00'),
('0041210', 'PASCUAL', 'TERESITA', 'RAMOS', 'F', '1962-10-03 00:00:00', 'SAN TEODORO CITY', 'W', 'FIL', 'RC', 'O+', '40 Del Pilar Street', 'Barangay Poblacion', 'San Teodoro City', 'San Teodoro', '2301', '0918-555-0110', 'RETIRED', '0041210', NULL, 'MARIO RAMOS', 'ISABEL RAMOS', '2025-11-28 15:00:00'),
('0041211', 'AQUINO', 'JOSEPHINE', 'OCAMPO', 'F', '1992-08-08 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'A-', '55 Mabuhay Street', 'Barangay Liwanag', 'San Teodoro City', 'San Teodoro', '2301', '0919-555-0111', 'BANK OFFICER', 'C0001', 'RAFAEL AQUINO', 'CARLOS OCAMPO', 'MILAGROS OCAMPO', '2026-06-30 16:20:00'),
('0041212', 'RAMOS', 'LIZA', 'MANALO', 'F', '1995-05-16 00:00:00', 'SANTA RITA', 'M', 'FIL', 'INC', 'B+', '18 Aguinaldo Street', 'Barangay Malinis', 'Santa Rita', 'San Teodoro', '2305', '0920-555-0112', 'SALES CLERK', '0041212', 'NOEL RAMOS', 'ROGELIO MANALO', 'EDNA MANALO', '2026-05-05 08:00:00'),
('0041213', 'LOPEZ', 'SHIELA MARIE', 'GOMEZ', 'F', '1999-09-09 00:00:00', 'SAN TEODORO CITY', 'S', 'FIL', 'RC', 'O+', '2 Quezon Street', 'Barangay Masigla', 'San Teodoro City', 'San Teodoro', '2301', '0921-555-0113', 'CALL CENTER AGENT', '0041213', NULL, 'ARTURO LOPEZ', 'GLORIA GOMEZ', '2026-09-01 10:10:00'),
('0041214', 'CRUZ', 'ANGELICA', 'TORRES', 'F', '1997-03-27 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'A+', '31 Burgos Street', 'Barangay Liwanag', 'San Teodoro City', 'San Teodoro', '2301', '0922-555-0114', 'PHARMACIST', 'C0002', 'LEONARDO CRUZ', 'VICENTE TORRES', 'AMELIA TORRES', '2026-12-12 04:45:00'),
('0041215', 'MORALES', 'PATRICIA', 'LIM', 'F', '1994-12-20 00:00:00', 'SANTA RITA', 'M', 'FIL', 'RC', 'AB-', '6 Jacinto Street', 'Barangay Poblacion', 'Santa Rita', 'San Teodoro', '2305', '0917-555-0115', 'DENTIST', '0041215', 'GABRIEL MORALES', 'ALFREDO LIM', 'ROSA LIM', '2026-10-10 09:00:00'),
('0041216', 'FLORES', 'DAISY', 'RIVERA', 'F', '2003-04-02 00:00:00', 'SAN TEODORO CITY', 'S', 'FIL', 'RC', 'O+', 'Purok 2', 'Barangay Bagong Silang', 'Santa Rita', 'San Teodoro', '2305', NULL, 'STUDENT', '0041216', NULL, 'RODRIGO FLORES', 'MARISSA RIVERA', '2026-12-10 20:55:00'),
('0041217', 'BONIFACIO', 'EDNA', 'SALAZAR', 'F', '1988-01-11 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'B-', '12 Kalayaan Road', 'Barangay Masigla', 'San Teodoro City', 'San Teodoro', '2301', '0918-555-0117', 'MIDWIFE', '0041217', 'RAUL BONIFACIO', 'TOMAS SALAZAR', 'PILAR SALAZAR', '2026-12-12 07:30:00');

-- PhilHealth and senior citizen facts. 0041216 has no row.
INSERT INTO tbMaster2 (HospNum, Philhealth, PHICNumber, SeniorCitizenID) VALUES
('0041201', '1', '01-025123456-7', NULL),
('0041202', '1', '01-025234567-8', NULL),
('0041203', '1', '01-025345678-9', NULL),
('0041204', '1', '19-051234567-1', NULL),
('0041205', '1', '01-025456789-0', NULL),
('0041206', '0', NULL, NULL),
('0041207', '1', '01-025567890-1', NULL),
('0041208', '0', NULL, NULL),
('0041209', '1', '11-012345678-2', NULL),
('0041210', '1', '01-024678901-3', 'SC-2022-00815'),
('0041211', '1', '01-025789012-4', NULL),
('0041212', '1', '01-025890123-5', NULL),
('0041213', '0', NULL, NULL),
('0041214', '1', '01-025901234-6', NULL),
('0041215', NULL, NULL, NULL),
('0041217', '1', '01-026012345-7', NULL);

-- Admissions. 2612005 is billed, 2612012 discharged and billed (open for late charges).
INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DischargeDate, BillingDate, RoomID, AccountNum, AccountNumII, AdmittingDoctor, AttendingDoctor1, AttendingDoctor2, HowAdmittedID, Age, ResultID, DispositionID, LateCharges, UserID) VALUES
('2612001', '0041201', '2026-12-10 22:15:00', NULL, NULL, 'LR-1', '0041201', '', '1001', '1001', '1004', 'E', '30', NULL, NULL, 0, 'ADM02'),
('2612002', '0041202', '2026-12-11 03:40:00', NULL, NULL, 'LR-2', 'C0001', '0041202', '1005', '1005', '1007', 'W', '33', NULL, NULL, 0, 'ADM01'),
('2612003', '0041203', '2026-12-09 14:05:00', NULL, NULL, 'PV-202', 'C0003', '0041203', '1002', '1002', '1004', 'R', '35', NULL, NULL, 0, 'ADM01'),
('2612004', '0041204', '2026-12-08 09:30:00', NULL, NULL, 'W101-A', '', NULL, '1001', '1001', NULL, 'E', '25', NULL, NULL, 0, 'ADM02'),
('2612005', '0041205', '2026-12-07 18:20:00', NULL, '2026-12-11 16:00:00', 'SP-201A', 'C0002', '', '1005', '1005', '1003', 'W', '37', NULL, NULL, 0, 'ADM01'),
('2612006', '0041206', '2026-12-11 11:50:00', NULL, NULL, 'DX-205', '0041206', NULL, '1002', '1002', '1007', 'R', '39', NULL, NULL, 0, 'ADM01'),
('2612007', '0041207', '2026-12-12 01:10:00', NULL, NULL, 'W101-B', '0041207', NULL, '1001', '1001', '1003', 'E', '28', NULL, NULL, 0, 'ADM02'),
('2612008', '0041208', '2026-12-10 07:45:00', NULL, NULL, 'PV-203', 'C0005', '0041208', '1005', '1005', '1007', 'R', '32', NULL, NULL, 0, 'ADM01'),
('2612009', '0041209', '2026-12-06 20:30:00', NULL, NULL, 'W101-C', 'C0004', NULL, '1001', '1001', '1003', 'E', '36', NULL, NULL, 0, 'ADM02'),
('2612010', '0041210', '2026-12-11 08:00:00', NULL, NULL, 'SP-201B', '0041210', NULL, '1002', '1002', '1004', 'O', '64', NULL, NULL, 0, 'ADM01'),
('2612011', '0041211', '2026-12-12 06:30:00', NULL, NULL, 'ST-301', 'C0001', '0041211', '1005', '1005', '1004', 'W', '34', NULL, NULL, 0, 'ADM01'),
('2612012', '0041212', '2026-12-05 15:00:00', '2026-12-11 10:30:00', '2026-12-11 09:45:00', 'PV-204', '0041212', NULL, '1002', '1002', '1004', 'R', '31', 'REC', 'HOM', 1, 'ADM02'),
('2612013', '0041217', '2026-12-12 07:35:00', NULL, NULL, 'LR-3', NULL, NULL, '1001', '1001', NULL, 'W', '38', NULL, NULL, 0, 'ADM01');

-- Stay extension rows. 2612004 is on cash basis for delivery-room and pharmacy charges,
-- 2612010 for laboratory exams. Null flags count as allowed. 2612013 uses her own
-- medicines. 2612101B (an OPD cash visit) has no row.
INSERT INTO tbPatient2 (IDNum, OkeyPH, OkeyCS, OkeyLab, OkeyXray, OkeyUltra, OkeyCT, OkeyPT, OkeyHS, OkeyRTS, OkeyAU, OkeyNU, OkeyDR, PatientsMed, PackageID, DietID, DietRemarks, TransplantID, DialysisID, VIP, isSpecial, Membership, ADMType) VALUES
('2612001', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'CLQ', 'CLEAR LIQUIDS WHILE IN LABOR', '0', '0', 0, 0, 'EMPLOYED-PRIVATE', 'PHIC'),
('2612002', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'NPO', 'NPO FOR POSSIBLE CS', '0', '0', 0, 0, 'EMPLOYED-PRIVATE', 'PHIC-HMO'),
('2612003', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 'PKG-CS', 'SOF', NULL, '0', '0', 0, 0, 'EMPLOYED-PRIVATE', 'PHIC-COMPANY'),
('2612004', 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, NULL, 'REG', NULL, NULL, NULL, 0, 0, 'INDIGENT', 'PHIC'),
('2612005', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 'PKG-NSD', 'REG', NULL, '0', '0', 0, 0, 'EMPLOYED-GOVERNMENT', 'PHIC-HMO'),
('2612006', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 'EXEC-G', 'HPD', 'NO PORK', '0', '0', 1, 0, NULL, 'PERSONAL'),
('2612007', 1, 1, 1, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, 1, 0, NULL, 'SOF', NULL, '0', '0', 0, 0, 'INFORMAL ECONOMY', 'PHIC'),
('2612008', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'REG', 'NO SPICY FOOD', '0', '0', 0, 0, NULL, 'INSURANCE'),
('2612009', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'REG', NULL, '0', '0', 0, 0, 'EMPLOYED-GOVERNMENT', 'PHIC-COMPANY'),
('2612010', 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'DM', 'DIABETIC, LOW SALT', '0', '1', 0, 1, 'PENSIONER/RETIREE-DEPENDENT', 'PHIC'),
('2612011', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'CLQ', NULL, '0', '0', 0, 0, 'EMPLOYED-PRIVATE', 'PHIC-HMO'),
('2612012', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'REG', NULL, '0', '0', 0, 0, 'EMPLOYED-PRIVATE', 'PHIC'),
('2612013', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, NULL, NULL, NULL, '0', '0', 0, 0, 'LIFETIME MEMBER', 'PHIC'),
('2612102B', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, NULL, NULL, '0', '0', 0, 0, 'EMPLOYED-PRIVATE', 'PHIC-HMO'),
('2612104B', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, NULL, NULL, NULL, '0', '0', 0, 0, NULL, 'PERSONAL');

-- Histories. Precautions: text for 2612007, '' (cleared) for 2612003, Null elsewhere.
-- 2612013 has no history row yet.
INSERT INTO tbPatientHistory (IDNum, ADMDiagnosis, ChiefComplaint, AdmittingImpression, BriefHistory, PhysicalExamination, FinalDiagnosis, Procedures, HAMAReason, Precautions) VALUES
('2612001', 'G1P0 PREGNANCY UTERINE 39 WEEKS AOG, CEPHALIC, IN ACTIVE LABOR', 'HYPOGASTRIC PAIN AND WATERY VAGINAL DISCHARGE', 'PREGNANCY IN LABOR', 'ONSET OF LABOR PAINS 8 HOURS PRIOR TO ADMISSION', 'CERVIX 5 CM DILATED, 80% EFFACED, STATION -1', NULL, NULL, NULL, NULL),
('2612002', 'G2P1 (1001) PREGNANCY UTERINE 40 WEEKS AOG, IN LABOR', 'LABOR PAINS', 'PREGNANCY IN LABOR, PREVIOUS NSD', 'REGULAR CONTRACTIONS SINCE MIDNIGHT', 'CERVIX 4 CM DILATED, INTACT MEMBRANES', NULL, NULL, NULL, NULL),
('2612003', 'G2P1 (1001) PREGNANCY UTERINE 38 WEEKS AOG, CEPHALOPELVIC DISPROPORTION', 'SCHEDULED FOR CAESAREAN SECTION', 'CEPHALOPELVIC DISPROPORTION', 'ARREST OF DESCENT IN PREVIOUS LABOR', 'FUNDIC HEIGHT 36 CM, FHT 140/MIN', NULL, 'PRIMARY LOW SEGMENT CAESAREAN SECTION', NULL, ''),
('2612004', 'G1P0 PREGNANCY UTERINE 37 WEEKS AOG, PREMATURE RUPTURE OF MEMBRANES', 'GUSH OF FLUID PER VAGINA', 'PREMATURE RUPTURE OF MEMBRANES', NULL, NULL, NULL, NULL, NULL, NULL),
('2612005', 'G1P0 PREGNANCY UTERINE 39 WEEKS AOG, IN LABOR', 'LABOR PAINS', 'PREGNANCY IN LABOR', NULL, NULL, 'G1P1 (1001) PREGNANCY UTERINE, DELIVERED, NSD WITH EPISIOTOMY', 'NORMAL SPONTANEOUS DELIVERY, EPISIOTOMY AND REPAIR', NULL, NULL),
('2612006', 'G3P2 (2002) PREGNANCY UTERINE 38 WEEKS AOG, FOR REPEAT CAESAREAN SECTION', 'SCHEDULED ADMISSION', 'PREVIOUS CAESAREAN SECTION TWICE', NULL, NULL, NULL, NULL, NULL, NULL),
('2612007', 'G2P1 (1001) PREGNANCY UTERINE 39 WEEKS AOG, IN LABOR, ANEMIA', 'LABOR PAINS AND DIZZINESS', 'PREGNANCY IN LABOR, ANEMIA OF PREGNANCY', 'HEMOGLOBIN 95 G/L ON PRENATAL CHECK', 'PALE PALPEBRAL CONJUNCTIVAE', NULL, NULL, NULL, 'FALL PRECAUTION. HIGH RISK FOR POSTPARTUM HEMORRHAGE'),
('2612008', 'G1P0 PREGNANCY UTERINE 41 WEEKS AOG, FOR INDUCTION OF LABOR', 'POST-DATE PREGNANCY', 'POST-DATE PREGNANCY', NULL, NULL, NULL, NULL, NULL, NULL),
('2612009', 'G3P2 (2002) PREGNANCY UTERINE 39 WEEKS AOG, IN LABOR', 'LABOR PAINS', 'PREGNANCY IN LABOR', NULL, NULL, 'G3P3 (3003) PREGNANCY UTERINE, DELIVERED, NSD', 'NORMAL SPONTANEOUS DELIVERY', NULL, NULL),
('2612010', 'POSTMENOPAUSAL BLEEDING, FOR DILATATION AND CURETTAGE', 'VAGINAL BLEEDING FOR TWO WEEKS', 'POSTMENOPAUSAL BLEEDING, CHRONIC KIDNEY DISEASE', 'ON MAINTENANCE HEMODIALYSIS TWICE A WEEK', NULL, NULL, NULL, NULL, NULL),
('2612011', 'G1P0 PREGNANCY UTERINE 38 WEEKS AOG, GESTATIONAL HYPERTENSION', 'ELEVATED BLOOD PRESSURE ON PRENATAL CHECK', 'GESTATIONAL HYPERTENSION', NULL, NULL, NULL, NULL, NULL, NULL),
('2612012', 'G2P1 (1001) PREGNANCY UTERINE 39 WEEKS AOG, BREECH PRESENTATION', 'LABOR PAINS', 'BREECH PRESENTATION IN LABOR', NULL, NULL, 'G2P2 (2002) PREGNANCY UTERINE, DELIVERED BY LTCS, FOR BREECH PRESENTATION', 'LOW SEGMENT CAESAREAN SECTION', NULL, NULL);

-- Visits seen by the delivery room.
INSERT INTO tbOutPatient (IDNum, HospNum, AdmDate, DischargeDate, BillingDate, StationID, ERNum, OPDStatus, RateType, AccountNum, Doctor1, Doctor2, Doctor3, Age, PackageID, LateCharges, UserID) VALUES
('2612101B', '0041213', '2026-12-12 09:15:00', NULL, NULL, 'DR', NULL, 'A', 'A', '0041213', '1005', NULL, NULL, '27', NULL, 0, 'OPD01'),
('2612102B', '0041214', '2026-12-12 04:50:00', NULL, NULL, 'DR', 'ER26-01187', 'A', 'C', 'C0002', '1008', '1001', NULL, '29', NULL, 0, 'ER01'),
('2612103B', '0041201', '2026-12-03 10:00:00', '2026-12-03 11:30:00', '2026-12-03 12:00:00', 'DR', NULL, 'R', 'C', '0041201', '1001', NULL, NULL, '30', NULL, 0, 'OPD01'),
('2612104B', '0041215', '2026-12-11 13:20:00', NULL, NULL, 'DR', NULL, 'A', 'H', '0041215', '1002', '1004', NULL, '31', 'PKG-NSD', 0, 'OPD01'),
('2612105B', '0041216', '2026-12-10 21:00:00', '2026-12-11 02:00:00', '2026-12-11 02:30:00', 'DR', 'ER26-01180', 'R', 'A', '0041216', '1008', NULL, NULL, '23', NULL, 1, 'ER01');

INSERT INTO tbOutPatientHistory (IDNum, ChiefComplaint, HowAdmittedID, Diagnosis1, Precautions) VALUES
('2612101B', 'DECREASED FETAL MOVEMENT', 'O', 'PREGNANCY UTERINE 36 WEEKS AOG, FOR NON-STRESS TEST', NULL),
('2612102B', 'VAGINAL BLEEDING, 10 WEEKS AOG', 'E', 'THREATENED ABORTION', 'BLEEDING PRECAUTION'),
('2612103B', 'PRENATAL CHECK-UP', 'O', 'PREGNANCY UTERINE 38 WEEKS AOG', NULL),
('2612104B', 'FOR MEMBRANE SWEEPING', 'R', 'PREGNANCY UTERINE 39 WEEKS AOG', ''),
('2612105B', 'ABDOMINAL PAIN, 8 WEEKS AOG', 'W', 'INCOMPLETE ABORTION, S/P COMPLETION CURETTAGE', NULL);

-- Department clearances: 2612005 and 2612012 are cleared by every department that
-- served them, 2612011 already by the delivery room, 2612009 by the pharmacy.
INSERT INTO tbPatientClearance (IDNum, DeptCode, ClearDate, ClearedBy, Remarks) VALUES
('2612005', 'LB', '2026-12-11 10:05:00', 'LB01', NULL),
('2612005', 'PH', '2026-12-11 10:40:00', 'PH03', NULL),
('2612005', 'CS', '2026-12-11 10:45:00', 'CS02', NULL),
('2612005', 'DR', '2026-12-11 11:00:00', 'DR01', 'NO PENDING CHARGES'),
('2612012', 'LB', '2026-12-10 16:30:00', 'LB01', NULL),
('2612012', 'PH', '2026-12-10 16:45:00', 'PH03', NULL),
('2612012', 'CS', '2026-12-10 16:50:00', 'CS02', NULL),
('2612012', 'OR', '2026-12-10 17:00:00', 'OR06', NULL),
('2612012', 'DR', '2026-12-10 17:10:00', 'DR04', NULL),
('2612011', 'DR', '2026-12-12 07:30:00', 'DR04', 'TRANSFERRED CHARGES TO PACKAGE'),
('2612009', 'PH', '2026-12-12 08:15:00', 'PH03', NULL),
('2612009', 'XR', NULL, NULL, 'FOR CLEARING');
