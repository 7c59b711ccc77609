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
  1, 0, 2, 1,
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
('2612012', '0041212', '2026-12-05 15:00:00', '2026-12-11 10:30:00', '2026-12-11 09:45:00', 'PV-204', '0041212', NULL, '1002', '1002', '1004', 'R', '31', '1', '1', 1, 'ADM02'),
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
-- served them, 2612011 already by the delivery room and by X-ray (her account is still
-- open), 2612009 by the pharmacy.
INSERT INTO tbPatientClearance (IDNum, DeptCode, ClearDate, ClearedBy, Remarks) VALUES
('2612005', 'LB', '2026-12-11 10:05:00', 'LB01', NULL),
('2612011', 'XR', '2026-12-12 09:15:00', 'XR02', NULL),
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

-- More delivery-room patients, so the patient list fills its window:
-- in-patients 2612014 to 2612043 (open, billed, on cash basis, discharged
-- yesterday) and visits 2612106B to 2612116B, several of them by the same
-- patient. Precautions on 2612016, 2612018, 2612023 and 2612034, VIP 2612033.
-- 2612030 is on cash basis for CT scans, 2612037 for audiometry.
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, BirthPlace, CivilStatusID, NationalityID, ReligionID, BloodType, HouseStreet, Barangay, Town, Province, ZipCode, TelNum, Occupation, AccountNum, SpouseName, FatherName, MotherName, DateRegistered) VALUES
('0041218', 'SORIANO', 'MARICEL', 'DELGADO', 'F', '1995-02-11 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'O+', '45 Magsaysay Street', 'Barangay Poblacion', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'TEACHER', 'C0001', 'ALVIN SORIANO', 'RUBEN DELGADO', 'NORMA DELGADO', '2026-06-13 09:00:00'),
('0041219', 'CASTRO', 'JANELLE', 'RIVERA', 'F', '1998-06-03 00:00:00', 'SANTA RITA', 'M', 'FIL', 'RC', 'A+', 'Purok 6', 'Barangay Malinis', 'Santa Rita', 'San Teodoro', '2305', NULL, 'CASHIER', '0041219', 'DENNIS CASTRO', 'FERNANDO RIVERA', 'EVELYN RIVERA', '2026-03-08 09:00:00'),
('0041220', 'DOMINGO', 'ABIGAIL', 'SERRANO', 'F', '1993-10-21 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'INC', 'B+', '17 Rizal Avenue', 'Barangay Liwanag', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'NURSE', 'C0005', 'JOEL DOMINGO', 'MANUEL SERRANO', 'ROSARIO SERRANO', '2026-08-15 09:00:00'),
('0041221', 'FERNANDEZ', 'LEA', 'MANALANG', 'F', '1990-12-30 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'O+', '3 Sampaguita Street', 'Barangay Masigla', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'BANK TELLER', 'C0005', 'RICO FERNANDEZ', 'ISIDRO MANALANG', 'LOURDES MANALANG', '2026-10-07 09:00:00'),
('0041222', 'GONZALES', 'CHERRY ANN', 'VILLAR', 'F', '2000-04-14 00:00:00', 'SANTA RITA', 'S', 'FIL', 'RC', 'AB+', 'Sitio Mangga', 'Barangay Bagong Silang', 'Santa Rita', 'San Teodoro', '2305', NULL, 'STUDENT', '0041222', NULL, 'ROGELIO VILLAR', 'MYRNA VILLAR', '2026-08-08 09:00:00'),
('0041223', 'HERNANDEZ', 'RACHELLE', 'OCAMPO', 'F', '1989-08-08 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'PRO', 'A-', '22 Luna Street', 'Barangay Poblacion', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'ARCHITECT', 'C0004', 'MARK HERNANDEZ', 'BERNARDO OCAMPO', 'CRISTINA OCAMPO', '2026-08-13 09:00:00'),
('0041224', 'IGNACIO', 'MARY JOY', 'PADILLA', 'F', '1996-01-19 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'O+', 'Block 7 Lot 2 Villa Rosa', 'Barangay Liwanag', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'SALES AGENT', '0041224', 'JOMAR IGNACIO', 'ERNESTO PADILLA', 'GRACE PADILLA', '2026-07-20 09:00:00'),
('0041225', 'JAVIER', 'KATRINA', 'SALONGA', 'F', '1992-09-27 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'B+', '8 Burgos Street', 'Barangay Masigla', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'PHARMACIST', '0041225', 'NEIL JAVIER', 'ROLANDO SALONGA', 'MARLENE SALONGA', '2026-11-02 09:00:00'),
('0041226', 'LACSON', 'BEVERLY', 'MENDIOLA', 'F', '1988-03-05 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'A+', '60 Del Pilar Street', 'Barangay Poblacion', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'ACCOUNTANT', 'C0005', 'RAYMOND LACSON', 'EDGARDO MENDIOLA', 'LETICIA MENDIOLA', '2026-11-17 09:00:00'),
('0041227', 'MAGBANUA', 'ROSEMARIE', 'TOLENTINO', 'F', '1997-11-12 00:00:00', 'SANTA RITA', 'M', 'FIL', 'ISL', 'O-', 'Purok 1', 'Barangay Malinis', 'Santa Rita', 'San Teodoro', '2305', NULL, 'VENDOR', '0041227', 'ABDUL MAGBANUA', 'JAIME TOLENTINO', 'FATIMA TOLENTINO', '2026-09-02 09:00:00'),
('0041228', 'NATIVIDAD', 'ELAINE', 'CORPUZ', 'F', '1994-05-23 00:00:00', 'SANTA RITA', 'M', 'FIL', 'RC', 'B-', '12 Jacinto Street', 'Barangay Liwanag', 'Santa Rita', 'San Teodoro', '2305', NULL, 'CALL CENTER AGENT', 'C0001', 'PATRICK NATIVIDAD', 'DANTE CORPUZ', 'JOSEFINA CORPUZ', '2026-03-28 09:00:00'),
('0041229', 'OLIVAREZ', 'SHERYL', 'BAUTISTA', 'F', '1991-07-07 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'AB-', '5 Quezon Avenue', 'Barangay Poblacion', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'ENGINEER', 'C0005', 'ARTHUR OLIVAREZ', 'REYNALDO BAUTISTA', 'CONSUELO BAUTISTA', '2026-05-18 09:00:00'),
('0041230', 'PANGILINAN', 'JOANNA', 'LEGASPI', 'F', '1999-02-28 00:00:00', 'SANTA RITA', 'S', 'FIL', 'RC', 'O+', 'Sitio Ilog', 'Barangay Bagong Silang', 'Santa Rita', 'San Teodoro', '2305', NULL, 'WAITRESS', '0041230', NULL, 'ARNOLD LEGASPI', 'VILMA LEGASPI', '2026-10-04 09:00:00'),
('0041231', 'QUIAMBAO', 'HAZEL', 'MACARAEG', 'F', '1990-10-10 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'INC', 'A+', '33 Bonifacio Street', 'Barangay Masigla', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'GOVERNMENT EMPLOYEE', '0041231', 'WILFREDO QUIAMBAO', 'CESAR MACARAEG', 'ELENA MACARAEG', '2026-10-07 09:00:00'),
('0041232', 'RIVERA', 'CARMINA', 'DIZON', 'F', '1993-12-02 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'B+', '71 Mabini Street', 'Barangay Liwanag', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'DENTIST', '0041232', 'LUIS RIVERA', 'ROBERTO DIZON', 'TERESITA DIZON', '2026-05-17 09:00:00'),
('0041233', 'SALAZAR', 'IRENE', 'VELASCO', 'F', '1987-06-16 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'O+', '2 Ilang-Ilang Drive', 'Barangay Poblacion', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'MANAGER', 'C0001', 'GERARDO SALAZAR', 'ANTONIO VELASCO', 'MERCEDES VELASCO', '2026-06-08 09:00:00'),
('0041234', 'TORRES', 'VANESSA', 'GUTIERREZ', 'F', '1998-09-09 00:00:00', 'SANTA RITA', 'M', 'FIL', 'RC', 'A+', 'Purok 3', 'Barangay Malinis', 'Santa Rita', 'San Teodoro', '2305', NULL, 'HOUSEWIFE', 'C0001', 'RONNIE TORRES', 'ALFONSO GUTIERREZ', 'MARITESS GUTIERREZ', '2026-05-02 09:00:00'),
('0041235', 'UMALI', 'PRINCESS', 'ABAD', 'F', '2002-03-17 00:00:00', 'SANTA RITA', 'S', 'FIL', 'RC', 'O+', 'Sitio Bato', 'Barangay Bagong Silang', 'Santa Rita', 'San Teodoro', '2305', NULL, 'STUDENT', 'C0002', NULL, 'NESTOR ABAD', 'JUDY ABAD', '2026-07-10 09:00:00'),
('0041236', 'VALDEZ', 'MONICA', 'RAMIREZ', 'F', '1995-08-29 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'PRO', 'AB+', '40 Aguinaldo Street', 'Barangay Masigla', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'SOCIAL WORKER', '0041236', 'FRANCIS VALDEZ', 'OSCAR RAMIREZ', 'ZENAIDA RAMIREZ', '2026-11-13 09:00:00'),
('0041237', 'YAP', 'CHRISTINE', 'LIM', 'F', '1991-01-25 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'BUD', 'A+', '9 Chinatown Road', 'Barangay Poblacion', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'BUSINESSWOMAN', 'C0001', 'KEVIN YAP', 'BENITO LIM', 'ANGELA LIM', '2026-03-10 09:00:00'),
('0041238', 'ZAMORA', 'LOVELY', 'PASCUA', 'F', '1996-04-04 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'B+', '19 Kalayaan Road', 'Barangay Masigla', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'MIDWIFE', 'C0003', 'JERICHO ZAMORA', 'EFREN PASCUA', 'MARINA PASCUA', '2026-03-19 09:00:00'),
('0041239', 'AGUILAR', 'NICOLE', 'SAMSON', 'F', '1994-07-30 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'O+', '27 Luna Street', 'Barangay Liwanag', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'TEACHER', 'C0001', 'CHRISTOPHER AGUILAR', 'VIRGILIO SAMSON', 'LOLITA SAMSON', '2026-03-14 09:00:00'),
('0041240', 'BELTRAN', 'MARIANNE', 'CABRERA', 'F', '1989-11-08 00:00:00', 'SANTA RITA', 'M', 'FIL', 'INC', 'A-', 'Purok 5', 'Barangay Malinis', 'Santa Rita', 'San Teodoro', '2305', NULL, 'BOOKKEEPER', 'C0004', 'JONATHAN BELTRAN', 'REMIGIO CABRERA', 'PURITA CABRERA', '2026-07-03 09:00:00'),
('0041241', 'CORTEZ', 'ANNE MARGARET', 'DE LEON', 'F', '1997-05-13 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'O+', '11 Rizal Avenue', 'Barangay Poblacion', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'PHYSICAL THERAPIST', '0041241', 'PAULO CORTEZ', 'RAMIL DE LEON', 'AIDA DE LEON', '2026-02-22 09:00:00'),
('0041242', 'DIAZ', 'ROCHELLE', 'ESPINOSA', 'F', '1992-02-20 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'B+', '4 Mabuhay Street', 'Barangay Liwanag', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'POLICE OFFICER', 'C0003', 'GLENN DIAZ', 'TEODORO ESPINOSA', 'CARMEN ESPINOSA', '2026-03-26 09:00:00'),
('0041243', 'ESTRADA', 'MAY ANN', 'FRANCISCO', 'F', '1999-10-01 00:00:00', 'SANTA RITA', 'M', 'FIL', 'RC', 'O-', 'Sitio Tubig', 'Barangay Bagong Silang', 'Santa Rita', 'San Teodoro', '2305', NULL, 'FACTORY WORKER', '0041243', 'ARIEL ESTRADA', 'JESUS FRANCISCO', 'NORA FRANCISCO', '2026-10-03 09:00:00'),
('0041244', 'FLORENTINO', 'GEMMA', 'ROXAS', 'F', '1986-12-24 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'AB+', '50 Del Pilar Street', 'Barangay Poblacion', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'LAWYER', 'C0003', 'VICTOR FLORENTINO', 'EMILIO ROXAS', 'REMEDIOS ROXAS', '2026-07-22 09:00:00'),
('0041245', 'GALANG', 'SARAH JANE', 'MORALES', 'F', '1995-03-03 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'A+', '14 Quezon Street', 'Barangay Masigla', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'MEDICAL TECHNOLOGIST', 'C0003', 'ALLAN GALANG', 'PABLO MORALES', 'ESTELA MORALES', '2026-06-01 09:00:00'),
('0041246', 'HIDALGO', 'RIZA', 'MERCADO', 'F', '1993-06-06 00:00:00', 'SANTA RITA', 'M', 'FIL', 'ISL', 'B+', 'Purok 2', 'Barangay Malinis', 'Santa Rita', 'San Teodoro', '2305', NULL, 'TAILOR', 'C0001', 'JAMAL HIDALGO', 'HASSAN MERCADO', 'AMINA MERCADO', '2026-01-20 09:00:00'),
('0041247', 'ILAGAN', 'DIANNE', 'SANTIAGO', 'F', '1990-09-15 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'O+', '38 Burgos Street', 'Barangay Liwanag', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'CHEF', 'C0003', 'RODEL ILAGAN', 'ARMANDO SANTIAGO', 'ROWENA SANTIAGO', '2026-07-15 09:00:00'),
('0041248', 'LUNA', 'KIMBERLY', 'RAMOS', 'F', '2001-07-21 00:00:00', 'SANTA RITA', 'S', 'FIL', 'RC', 'O+', 'Sitio Niyog', 'Barangay Bagong Silang', 'Santa Rita', 'San Teodoro', '2305', NULL, 'SALES CLERK', '0041248', NULL, 'BENJAMIN RAMOS', 'LUCIA RAMOS', '2026-03-10 09:00:00'),
('0041249', 'MERCADO', 'JASMINE', 'TAN', 'F', '1996-09-02 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'A+', '21 Mabini Street', 'Barangay Poblacion', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'GRAPHIC ARTIST', '0041249', 'MIGUEL MERCADO', 'ALBERTO TAN', 'SUSANA TAN', '2026-04-11 09:00:00'),
('0041250', 'NAVAL', 'ERICA', 'BUENAVENTURA', 'F', '1994-12-12 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'INC', 'B+', '6 Luna Street', 'Barangay Liwanag', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'CLERK', '0041250', 'DARWIN NAVAL', 'FELIX BUENAVENTURA', 'GLORIA BUENAVENTURA', '2026-05-12 09:00:00'),
('0041251', 'OCAMPO', 'MARIA CLARA', 'GUEVARRA', 'F', '1998-01-06 00:00:00', 'SANTA RITA', 'M', 'FIL', 'RC', 'O+', 'Purok 7', 'Barangay Malinis', 'Santa Rita', 'San Teodoro', '2305', NULL, 'HOUSEWIFE', '0041251', 'JUNEL OCAMPO', 'ROMUALDO GUEVARRA', 'PERLA GUEVARRA', '2026-06-13 09:00:00'),
('0041252', 'PEREZ', 'ALYSSA', 'VILLANUEVA', 'F', '2000-08-18 00:00:00', 'SAN TEODORO CITY', 'S', 'FIL', 'RC', 'AB+', '29 Rizal Avenue', 'Barangay Masigla', 'San Teodoro City', 'San Teodoro', '2301', NULL, 'STUDENT', '0041252', NULL, 'ROMEO VILLANUEVA', 'CORAZON VILLANUEVA', '2026-07-14 09:00:00');

INSERT INTO tbMaster2 (HospNum, Philhealth, PHICNumber, SeniorCitizenID) VALUES
('0041218', '1', '01-024239959-0', NULL),
('0041219', '1', '01-027722802-0', NULL),
('0041220', '0', NULL, NULL),
('0041221', '0', NULL, NULL),
('0041222', '1', '01-025475615-8', NULL),
('0041223', '1', '01-025334506-1', NULL),
('0041224', '0', NULL, NULL),
('0041225', '1', '01-024932901-1', NULL),
('0041226', '1', '01-023384679-9', NULL),
('0041227', '0', NULL, NULL),
('0041228', '0', NULL, NULL),
('0041229', '1', '01-028149106-2', NULL),
('0041230', '1', '01-026989977-7', NULL),
('0041231', '1', '01-023519264-5', NULL),
('0041232', '1', '01-029513048-8', NULL),
('0041233', '1', '01-025961134-5', NULL),
('0041234', '0', NULL, NULL),
('0041235', '0', NULL, NULL),
('0041236', '1', '01-023788065-0', NULL),
('0041237', '1', '01-021221754-6', NULL),
('0041238', '0', NULL, NULL),
('0041239', '0', NULL, NULL),
('0041240', '1', '01-025844325-1', NULL),
('0041241', '1', '01-029739998-8', NULL),
('0041242', '0', NULL, NULL),
('0041243', '1', '01-021284242-2', NULL),
('0041244', '1', '01-026023282-5', NULL),
('0041245', '0', NULL, NULL),
('0041246', '1', '01-023885224-2', NULL),
('0041247', '1', '01-022398461-3', NULL),
('0041248', '1', NULL, NULL),
('0041249', '0', NULL, NULL),
('0041250', '1', NULL, NULL),
('0041251', '0', NULL, NULL),
('0041252', '1', NULL, NULL);

INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DischargeDate, BillingDate, RoomID, AccountNum, AccountNumII, AdmittingDoctor, AttendingDoctor1, AttendingDoctor2, HowAdmittedID, Age, ResultID, DispositionID, LateCharges, UserID) VALUES
('2612014', '0041218', '2026-12-12 03:00:00', NULL, NULL, 'LR-4', 'C0001', NULL, '1001', '1001', NULL, 'W', '31', NULL, NULL, 0, 'ADM01'),
('2612015', '0041219', '2026-12-11 08:13:00', NULL, NULL, 'LR-5', '0041219', NULL, '1002', '1002', '1005', 'E', '28', NULL, NULL, 0, 'ADM02'),
('2612016', '0041220', '2026-12-10 13:26:00', NULL, NULL, 'W102-A', 'C0005', NULL, '1005', '1005', '1006', 'R', '33', NULL, NULL, 0, 'ADM01'),
('2612017', '0041221', '2026-12-09 18:39:00', NULL, NULL, 'W102-B', 'C0005', NULL, '1006', '1006', NULL, 'O', '35', NULL, NULL, 0, 'ADM02'),
('2612018', '0041222', '2026-12-08 23:52:00', NULL, NULL, 'W102-C', '0041222', NULL, '1001', '1001', '1002', 'W', '26', NULL, NULL, 0, 'ADM01'),
('2612019', '0041223', '2026-12-07 04:05:00', NULL, '2026-12-12 08:15:00', 'W102-D', 'C0004', NULL, '1002', '1002', '1005', 'E', '37', NULL, NULL, 0, 'ADM02'),
('2612020', '0041224', '2026-12-11 09:18:00', NULL, NULL, 'W103-A', '0041224', NULL, '1005', '1005', NULL, 'R', '30', NULL, NULL, 0, 'ADM01'),
('2612021', '0041225', '2026-12-11 14:31:00', NULL, NULL, 'W103-B', '0041225', NULL, '1006', '1006', '1001', 'O', '34', NULL, NULL, 0, 'ADM02'),
('2612022', '0041226', '2026-12-10 19:44:00', NULL, NULL, 'W103-C', 'C0005', NULL, '1001', '1001', '1002', 'W', '38', NULL, NULL, 0, 'ADM01'),
('2612023', '0041227', '2026-12-09 00:57:00', NULL, NULL, 'W103-D', '0041227', NULL, '1002', '1002', NULL, 'E', '29', NULL, NULL, 0, 'ADM02'),
('2612024', '0041228', '2026-12-08 05:10:00', NULL, NULL, 'W104-A', 'C0001', NULL, '1005', '1005', '1006', 'R', '32', NULL, NULL, 0, 'ADM01'),
('2612025', '0041229', '2026-12-08 10:23:00', '2026-12-11 17:30:00', '2026-12-11 15:05:00', 'W104-B', 'C0005', NULL, '1006', '1006', '1001', 'O', '35', NULL, NULL, 1, 'ADM02'),
('2612026', '0041230', '2026-12-11 15:36:00', NULL, NULL, 'W104-C', '0041230', NULL, '1001', '1001', NULL, 'W', '27', NULL, NULL, 0, 'ADM01'),
('2612027', '0041231', '2026-12-11 20:49:00', NULL, NULL, 'W104-D', '', NULL, '1002', '1002', '1005', 'E', '36', NULL, NULL, 0, 'ADM02'),
('2612028', '0041232', '2026-12-10 01:02:00', NULL, NULL, 'W105-A', '', NULL, '1005', '1005', '1006', 'R', '33', NULL, NULL, 0, 'ADM01'),
('2612029', '0041233', '2026-12-09 06:15:00', NULL, NULL, 'W105-B', 'C0001', NULL, '1006', '1006', NULL, 'O', '39', NULL, NULL, 0, 'ADM02'),
('2612030', '0041234', '2026-12-08 11:28:00', NULL, NULL, 'W105-C', 'C0001', NULL, '1001', '1001', '1002', 'W', '28', NULL, NULL, 0, 'ADM01'),
('2612031', '0041235', '2026-12-07 16:41:00', NULL, NULL, 'W105-D', 'C0002', NULL, '1002', '1002', '1005', 'E', '24', NULL, NULL, 0, 'ADM02'),
('2612032', '0041236', '2026-12-11 21:54:00', NULL, '2026-12-12 07:15:00', 'SP-206A', '0041236', NULL, '1005', '1005', NULL, 'R', '31', NULL, NULL, 0, 'ADM01'),
('2612033', '0041237', '2026-12-11 02:07:00', NULL, NULL, 'SP-206B', 'C0001', NULL, '1006', '1006', '1001', 'O', '35', NULL, NULL, 0, 'ADM02'),
('2612034', '0041238', '2026-12-10 07:20:00', NULL, NULL, 'SP-207A', 'C0003', NULL, '1001', '1001', '1002', 'W', '30', NULL, NULL, 0, 'ADM01'),
('2612035', '0041239', '2026-12-09 12:33:00', NULL, NULL, 'SP-207B', 'C0001', NULL, '1002', '1002', NULL, 'E', '32', NULL, NULL, 0, 'ADM02'),
('2612036', '0041240', '2026-12-08 17:46:00', NULL, NULL, 'PV-208', 'C0004', NULL, '1005', '1005', '1006', 'R', '37', NULL, NULL, 0, 'ADM01'),
('2612037', '0041241', '2026-12-07 22:59:00', NULL, NULL, 'PV-209', '0041241', NULL, '1006', '1006', '1001', 'O', '29', NULL, NULL, 0, 'ADM02'),
('2612038', '0041242', '2026-12-12 03:12:00', NULL, NULL, 'PV-210', 'C0003', NULL, '1001', '1001', NULL, 'W', '34', NULL, NULL, 0, 'ADM01'),
('2612039', '0041243', '2026-12-11 08:25:00', NULL, NULL, 'PV-211', '0041243', NULL, '1002', '1002', '1005', 'E', '27', NULL, NULL, 0, 'ADM02'),
('2612040', '0041244', '2026-12-10 13:38:00', NULL, '2026-12-12 07:15:00', 'DX-212', 'C0003', NULL, '1005', '1005', '1006', 'R', '39', NULL, NULL, 0, 'ADM01'),
('2612041', '0041245', '2026-12-08 18:51:00', '2026-12-11 17:30:00', '2026-12-11 15:05:00', 'ST-302', 'C0003', NULL, '1006', '1006', NULL, 'O', '31', NULL, NULL, 1, 'ADM02'),
('2612042', '0041246', '2026-12-08 23:04:00', NULL, NULL, 'RR-1', 'C0001', NULL, '1001', '1001', '1002', 'W', '33', NULL, NULL, 0, 'ADM01'),
('2612043', '0041247', '2026-12-07 04:17:00', NULL, NULL, 'W101-D', 'C0003', NULL, '1002', '1002', '1005', 'E', '36', NULL, NULL, 0, 'ADM02');

INSERT INTO tbPatient2 (IDNum, OkeyPH, OkeyCS, OkeyLab, OkeyXray, OkeyUltra, OkeyCT, OkeyPT, OkeyHS, OkeyRTS, OkeyAU, OkeyNU, OkeyDR, PatientsMed, PackageID, DietID, DietRemarks, TransplantID, DialysisID, VIP, isSpecial, Membership, ADMType) VALUES
('2612014', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'REG', NULL, '0', '0', 0, 0, 'EMPLOYED-PRIVATE', 'PHIC-HMO'),
('2612015', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'SOF', NULL, '0', '0', 0, 0, 'EMPLOYED-GOVERNMENT', 'PHIC'),
('2612016', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'CLQ', NULL, '0', '0', 0, 0, NULL, 'PERSONAL'),
('2612017', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, NULL, 'NPO', NULL, '0', '0', 0, 0, NULL, 'PERSONAL'),
('2612018', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'DM', NULL, '0', '0', 0, 0, 'SPONSORED', 'PHIC'),
('2612019', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'LSD', NULL, '0', '0', 0, 0, 'LIFETIME MEMBER', 'PHIC-COMPANY'),
('2612020', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'HPD', NULL, '0', '0', 0, 0, NULL, 'PERSONAL'),
('2612021', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'REG', NULL, '0', '0', 0, 0, 'EMPLOYED-PRIVATE', 'PHIC'),
('2612022', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'SOF', NULL, '0', '0', 0, 0, 'EMPLOYED-GOVERNMENT', 'PHIC-COMPANY'),
('2612023', 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'CLQ', NULL, '0', '0', 0, 0, NULL, 'PERSONAL'),
('2612024', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'NPO', NULL, '0', '0', 0, 0, NULL, 'PERSONAL'),
('2612025', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'DM', NULL, '0', '0', 0, 0, 'SPONSORED', 'PHIC-COMPANY'),
('2612026', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'LSD', NULL, '0', '0', 0, 0, 'LIFETIME MEMBER', 'PHIC'),
('2612027', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'HPD', NULL, '0', '0', 0, 0, NULL, 'PHIC'),
('2612028', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'REG', NULL, '0', '0', 0, 0, 'EMPLOYED-PRIVATE', 'PHIC'),
('2612029', 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, NULL, 'SOF', NULL, '0', '0', 0, 0, 'EMPLOYED-GOVERNMENT', 'PHIC-HMO'),
('2612030', 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, NULL, 'CLQ', NULL, '0', '0', 0, 0, NULL, 'PERSONAL'),
('2612031', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'NPO', NULL, '0', '0', 0, 0, NULL, 'PERSONAL'),
('2612032', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'DM', NULL, '0', '0', 0, 0, 'SPONSORED', 'PHIC'),
('2612033', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'LSD', NULL, '0', '0', 1, 0, 'LIFETIME MEMBER', 'PHIC-HMO'),
('2612034', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'HPD', NULL, '0', '0', 0, 0, NULL, 'PERSONAL'),
('2612035', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'REG', NULL, '0', '0', 0, 0, NULL, 'PERSONAL'),
('2612036', 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'SOF', NULL, '0', '0', 0, 0, 'EMPLOYED-GOVERNMENT', 'PHIC-COMPANY'),
('2612037', 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, NULL, 'CLQ', NULL, '0', '0', 0, 0, 'INDIGENT', 'PHIC'),
('2612038', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'NPO', NULL, '0', '0', 0, 0, NULL, 'PERSONAL'),
('2612039', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'DM', NULL, '0', '0', 0, 0, 'SPONSORED', 'PHIC'),
('2612040', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'LSD', NULL, '0', '0', 0, 0, 'LIFETIME MEMBER', 'PHIC-COMPANY'),
('2612041', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'HPD', NULL, '0', '0', 0, 0, NULL, 'PERSONAL'),
('2612042', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'REG', NULL, '0', '0', 0, 0, 'EMPLOYED-PRIVATE', 'PHIC-HMO'),
('2612043', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, NULL, 'SOF', NULL, '0', '0', 0, 0, 'EMPLOYED-GOVERNMENT', 'PHIC-COMPANY');

INSERT INTO tbPatientHistory (IDNum, ADMDiagnosis, ChiefComplaint, AdmittingImpression, BriefHistory, PhysicalExamination, FinalDiagnosis, Procedures, HAMAReason, Precautions) VALUES
('2612014', 'G1P0 PREGNANCY UTERINE 39 WEEKS AOG, CEPHALIC, IN ACTIVE LABOR', 'LABOR PAINS', 'PREGNANCY IN LABOR', NULL, NULL, NULL, NULL, NULL, NULL),
('2612015', 'G2P1 (1001) PREGNANCY UTERINE 40 WEEKS AOG, IN LABOR', 'HYPOGASTRIC PAIN', 'PREGNANCY IN LABOR', NULL, NULL, NULL, NULL, NULL, NULL),
('2612016', 'G3P2 (2002) PREGNANCY UTERINE 38 WEEKS AOG, PREVIOUS CS, FOR REPEAT CAESAREAN SECTION', 'SCHEDULED ADMISSION', 'PREVIOUS CAESAREAN SECTION', NULL, NULL, NULL, NULL, NULL, 'FALL PRECAUTION. ON MAGNESIUM SULFATE DRIP'),
('2612017', 'G1P0 PREGNANCY UTERINE 36 WEEKS AOG, PRETERM LABOR', 'PAINFUL UTERINE CONTRACTIONS', 'PRETERM LABOR', NULL, NULL, NULL, NULL, NULL, NULL),
('2612018', 'G2P1 (1001) PREGNANCY UTERINE 39 WEEKS AOG, PREECLAMPSIA WITH SEVERE FEATURES', 'HEADACHE AND BLURRING OF VISION', 'PREECLAMPSIA', NULL, NULL, NULL, NULL, NULL, 'SEIZURE PRECAUTION. MONITOR BP EVERY HOUR'),
('2612019', 'G1P0 PREGNANCY UTERINE 41 WEEKS AOG, FOR INDUCTION OF LABOR', 'POST-DATE PREGNANCY', 'POST-DATE PREGNANCY', NULL, NULL, NULL, NULL, NULL, NULL),
('2612020', 'G4P3 (3003) PREGNANCY UTERINE 38 WEEKS AOG, IN LABOR, GRAND MULTIPARA', 'LABOR PAINS', 'GRAND MULTIPARA IN LABOR', NULL, NULL, NULL, NULL, NULL, NULL),
('2612021', 'G2P1 (1001) PREGNANCY UTERINE 37 WEEKS AOG, GESTATIONAL DIABETES MELLITUS', 'FOR ELECTIVE INDUCTION', 'GESTATIONAL DIABETES', NULL, NULL, NULL, NULL, NULL, NULL),
('2612022', 'G1P0 PREGNANCY UTERINE 39 WEEKS AOG, NON-REASSURING FETAL HEART TRACING', 'DECREASED FETAL MOVEMENT', 'FETAL DISTRESS', NULL, NULL, NULL, NULL, NULL, NULL),
('2612023', 'G2P0 (0010) PREGNANCY UTERINE 38 WEEKS AOG, PLACENTA PREVIA TOTALIS', 'PAINLESS VAGINAL BLEEDING', 'PLACENTA PREVIA', NULL, NULL, NULL, NULL, NULL, 'BLEEDING PRECAUTION. TYPE AND CROSSMATCH 2 UNITS'),
('2612024', 'G1P0 PREGNANCY UTERINE 40 WEEKS AOG, TWIN GESTATION', 'LABOR PAINS', 'TWIN PREGNANCY IN LABOR', NULL, NULL, NULL, NULL, NULL, NULL),
('2612025', 'G3P2 (2002) PREGNANCY UTERINE 39 WEEKS AOG, IN LABOR', 'WATERY VAGINAL DISCHARGE', 'PREGNANCY IN LABOR', NULL, NULL, NULL, NULL, NULL, NULL),
('2612026', 'G1P0 PREGNANCY UTERINE 39 WEEKS AOG, CEPHALIC, IN ACTIVE LABOR', 'LABOR PAINS', 'PREGNANCY IN LABOR', NULL, NULL, NULL, NULL, NULL, NULL),
('2612027', 'G2P1 (1001) PREGNANCY UTERINE 40 WEEKS AOG, IN LABOR', 'HYPOGASTRIC PAIN', 'PREGNANCY IN LABOR', NULL, NULL, NULL, NULL, NULL, NULL),
('2612028', 'G3P2 (2002) PREGNANCY UTERINE 38 WEEKS AOG, PREVIOUS CS, FOR REPEAT CAESAREAN SECTION', 'SCHEDULED ADMISSION', 'PREVIOUS CAESAREAN SECTION', NULL, NULL, NULL, NULL, NULL, NULL),
('2612029', 'G1P0 PREGNANCY UTERINE 36 WEEKS AOG, PRETERM LABOR', 'PAINFUL UTERINE CONTRACTIONS', 'PRETERM LABOR', NULL, NULL, NULL, NULL, NULL, NULL),
('2612030', 'G2P1 (1001) PREGNANCY UTERINE 39 WEEKS AOG, PREECLAMPSIA WITH SEVERE FEATURES', 'HEADACHE AND BLURRING OF VISION', 'PREECLAMPSIA', NULL, NULL, NULL, NULL, NULL, NULL),
('2612031', 'G1P0 PREGNANCY UTERINE 41 WEEKS AOG, FOR INDUCTION OF LABOR', 'POST-DATE PREGNANCY', 'POST-DATE PREGNANCY', NULL, NULL, NULL, NULL, NULL, NULL),
('2612032', 'G4P3 (3003) PREGNANCY UTERINE 38 WEEKS AOG, IN LABOR, GRAND MULTIPARA', 'LABOR PAINS', 'GRAND MULTIPARA IN LABOR', NULL, NULL, NULL, NULL, NULL, NULL),
('2612033', 'G2P1 (1001) PREGNANCY UTERINE 37 WEEKS AOG, GESTATIONAL DIABETES MELLITUS', 'FOR ELECTIVE INDUCTION', 'GESTATIONAL DIABETES', NULL, NULL, NULL, NULL, NULL, NULL),
('2612034', 'G1P0 PREGNANCY UTERINE 39 WEEKS AOG, NON-REASSURING FETAL HEART TRACING', 'DECREASED FETAL MOVEMENT', 'FETAL DISTRESS', NULL, NULL, NULL, NULL, NULL, 'CONTACT PRECAUTION'),
('2612035', 'G2P0 (0010) PREGNANCY UTERINE 38 WEEKS AOG, PLACENTA PREVIA TOTALIS', 'PAINLESS VAGINAL BLEEDING', 'PLACENTA PREVIA', NULL, NULL, NULL, NULL, NULL, NULL),
('2612036', 'G1P0 PREGNANCY UTERINE 40 WEEKS AOG, TWIN GESTATION', 'LABOR PAINS', 'TWIN PREGNANCY IN LABOR', NULL, NULL, NULL, NULL, NULL, NULL),
('2612037', 'G3P2 (2002) PREGNANCY UTERINE 39 WEEKS AOG, IN LABOR', 'WATERY VAGINAL DISCHARGE', 'PREGNANCY IN LABOR', NULL, NULL, NULL, NULL, NULL, NULL),
('2612038', 'G1P0 PREGNANCY UTERINE 39 WEEKS AOG, CEPHALIC, IN ACTIVE LABOR', 'LABOR PAINS', 'PREGNANCY IN LABOR', NULL, NULL, NULL, NULL, NULL, NULL),
('2612039', 'G2P1 (1001) PREGNANCY UTERINE 40 WEEKS AOG, IN LABOR', 'HYPOGASTRIC PAIN', 'PREGNANCY IN LABOR', NULL, NULL, NULL, NULL, NULL, NULL),
('2612040', 'G3P2 (2002) PREGNANCY UTERINE 38 WEEKS AOG, PREVIOUS CS, FOR REPEAT CAESAREAN SECTION', 'SCHEDULED ADMISSION', 'PREVIOUS CAESAREAN SECTION', NULL, NULL, NULL, NULL, NULL, NULL),
('2612041', 'G1P0 PREGNANCY UTERINE 36 WEEKS AOG, PRETERM LABOR', 'PAINFUL UTERINE CONTRACTIONS', 'PRETERM LABOR', NULL, NULL, NULL, NULL, NULL, NULL),
('2612042', 'G2P1 (1001) PREGNANCY UTERINE 39 WEEKS AOG, PREECLAMPSIA WITH SEVERE FEATURES', 'HEADACHE AND BLURRING OF VISION', 'PREECLAMPSIA', NULL, NULL, NULL, NULL, NULL, NULL),
('2612043', 'G1P0 PREGNANCY UTERINE 41 WEEKS AOG, FOR INDUCTION OF LABOR', 'POST-DATE PREGNANCY', 'POST-DATE PREGNANCY', NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO tbOutPatient (IDNum, HospNum, AdmDate, DischargeDate, BillingDate, StationID, ERNum, OPDStatus, RateType, AccountNum, Doctor1, Doctor2, Doctor3, Age, PackageID, LateCharges, UserID) VALUES
('2612106B', '0041248', '2026-11-20 09:30:00', '2026-11-20 10:40:00', '2026-11-20 11:00:00', 'DR', NULL, 'R', 'A', '0041248', '1005', NULL, NULL, NULL, NULL, 0, 'OPD01'),
('2612107B', '0041248', '2026-12-04 10:00:00', '2026-12-04 11:15:00', '2026-12-04 11:30:00', 'DR', NULL, 'R', 'A', '0041248', '1005', NULL, NULL, NULL, NULL, 0, 'OPD01'),
('2612108B', '0041248', '2026-12-12 08:45:00', NULL, NULL, 'DR', NULL, 'A', 'A', '0041248', '1005', NULL, NULL, NULL, NULL, 0, 'OPD01'),
('2612109B', '0041249', '2026-12-01 14:00:00', '2026-12-01 15:10:00', '2026-12-01 15:30:00', 'DR', NULL, 'R', 'C', '0041249', '1002', NULL, NULL, NULL, NULL, 0, 'OPD01'),
('2612110B', '0041249', '2026-12-11 22:40:00', NULL, NULL, 'DR', 'ER26-01191', 'A', 'C', '0041249', '1008', NULL, NULL, NULL, NULL, 0, 'OPD01'),
('2612111B', '0041250', '2026-12-12 07:20:00', NULL, NULL, 'DR', NULL, 'A', 'A', '0041250', '1001', NULL, NULL, NULL, NULL, 0, 'OPD01'),
('2612112B', '0041251', '2026-11-28 11:00:00', '2026-11-28 12:00:00', '2026-11-28 12:20:00', 'DR', NULL, 'R', 'A', '0041251', '1002', NULL, NULL, NULL, NULL, 0, 'OPD01'),
('2612113B', '0041251', '2026-12-09 09:10:00', '2026-12-09 10:30:00', NULL, 'DR', NULL, 'R', 'A', '0041251', '1002', NULL, NULL, NULL, NULL, 0, 'OPD01'),
('2612114B', '0041252', '2026-12-12 06:05:00', NULL, NULL, 'DR', 'ER26-01193', 'A', 'C', '0041252', '1008', NULL, NULL, NULL, NULL, 0, 'OPD01'),
('2612115B', '0041213', '2026-11-27 09:00:00', '2026-11-27 10:00:00', '2026-11-27 10:10:00', 'DR', NULL, 'R', 'A', '0041213', '1005', NULL, NULL, NULL, NULL, 0, 'OPD01'),
('2612116B', '0041215', '2026-12-05 15:30:00', '2026-12-05 16:20:00', '2026-12-05 16:45:00', 'DR', NULL, 'R', 'H', '0041215', '1002', NULL, NULL, NULL, NULL, 0, 'OPD01');

INSERT INTO tbOutPatientHistory (IDNum, ChiefComplaint, HowAdmittedID, Diagnosis1, Precautions) VALUES
('2612106B', 'PRENATAL CHECK-UP, 30 WEEKS AOG', 'O', 'PREGNANCY UTERINE 30 WEEKS AOG', NULL),
('2612107B', 'PRENATAL CHECK-UP, 32 WEEKS AOG', 'O', 'PREGNANCY UTERINE 32 WEEKS AOG', NULL),
('2612108B', 'DECREASED FETAL MOVEMENT', 'O', 'PREGNANCY UTERINE 33 WEEKS AOG, FOR NON-STRESS TEST', NULL),
('2612109B', 'FOR ULTRASOUND, 20 WEEKS AOG', 'O', 'PREGNANCY UTERINE 20 WEEKS AOG', NULL),
('2612110B', 'VAGINAL SPOTTING', 'E', 'THREATENED PRETERM LABOR', 'BLEEDING PRECAUTION'),
('2612111B', 'ELEVATED BLOOD PRESSURE', 'W', 'GESTATIONAL HYPERTENSION, FOR MONITORING', NULL),
('2612112B', 'PRENATAL CHECK-UP', 'O', 'PREGNANCY UTERINE 26 WEEKS AOG', NULL),
('2612113B', 'ORAL GLUCOSE TOLERANCE TEST', 'O', 'PREGNANCY UTERINE 28 WEEKS AOG, FOR OGTT', NULL),
('2612114B', 'ABDOMINAL PAIN, 6 WEEKS AOG', 'E', 'R/O ECTOPIC PREGNANCY', 'FALL PRECAUTION'),
('2612115B', 'PRENATAL CHECK-UP, 34 WEEKS AOG', 'O', 'PREGNANCY UTERINE 34 WEEKS AOG', NULL),
('2612116B', 'PRENATAL CHECK-UP, 38 WEEKS AOG', 'O', 'PREGNANCY UTERINE 38 WEEKS AOG', NULL);

-- Discharged this morning from the delivery room (the day's discharged list).
INSERT INTO tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, BirthPlace, CivilStatusID, NationalityID, ReligionID, BloodType, HouseStreet, Barangay, Town, Province, ZipCode, TelNum, Occupation, AccountNum, SpouseName, FatherName, MotherName, DateRegistered) VALUES
('0041253', 'DIMAANO', 'CHARMAINE', 'ROBLES', 'F', '1994-08-21 00:00:00', 'SAN TEODORO CITY', 'M', 'FIL', 'RC', 'A+', '5 Luna Street', 'Barangay Liwanag', 'San Teodoro City', 'San Teodoro', '2301', '0917-555-0153', 'CASHIER', '0041253', 'ALVIN DIMAANO', 'JESUS ROBLES', 'NORMA ROBLES', '2026-12-09 20:00:00');
INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DischargeDate, BillingDate, RoomID, AccountNum, AccountNumII, AdmittingDoctor, AttendingDoctor1, AttendingDoctor2, HowAdmittedID, Age, ResultID, DispositionID, LateCharges, UserID) VALUES
('2612044', '0041253', '2026-12-09 20:15:00', '2026-12-12 08:00:00', '2026-12-12 07:30:00', 'PV-204', '0041253', NULL, '1001', '1001', NULL, 'W', '32', NULL, NULL, 0, 'ADM01');

-- Late charges: SANTOS, JENNIFER went home on 2612060 unbilled, her account on cash
-- basis for the delivery room; Accounts Receivable has invoiced visit 2612103B.
INSERT INTO tbPatient (IDNum, HospNum, AdmDate, DischargeDate, BillingDate, RoomID, AccountNum, AccountNumII, AdmittingDoctor, AttendingDoctor1, AttendingDoctor2, HowAdmittedID, Age, ResultID, DispositionID, LateCharges, UserID) VALUES
('2612060', '0041202', '2026-11-20 08:10:00', '2026-11-23 14:00:00', NULL, 'LR-2', 'C0001', '0041202', '1005', '1005', '1007', 'W', '33', '1', '1', 1, 'ADM01');
INSERT INTO tbPatient2 (IDNum, OkeyPH, OkeyCS, OkeyLab, OkeyXray, OkeyUltra, OkeyCT, OkeyPT, OkeyHS, OkeyRTS, OkeyAU, OkeyNU, OkeyDR, PatientsMed, PackageID, DietID, DietRemarks, TransplantID, DialysisID, VIP, isSpecial, Membership, ADMType) VALUES
('2612060', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, NULL, 'REG', NULL, '0', '0', 0, 0, 'EMPLOYED-PRIVATE', 'PHIC-HMO');
UPDATE tbOutPatient SET Invoiced = 1 WHERE IDNum = '2612103B';

-- Discharge order: 2612008 has no notice yet and nothing pending; the order window
-- starts from her history's final diagnosis and procedure.
UPDATE tbPatientHistory
SET FinalDiagnosis = 'G1P1 (1001) PREGNANCY UTERINE 41 WEEKS AOG, DELIVERED, NSD WITH 2ND DEGREE LACERATION',
    Procedures = 'INDUCTION OF LABOR; NORMAL SPONTANEOUS DELIVERY; PERINEORRHAPHY'
WHERE IDNum = '2612008';

-- Discharge results and dispositions; one of each no longer offered.
INSERT INTO tbAdmResult (ResultID, Result, Status) VALUES
('1', 'RECOVERED', 1), ('2', 'IMPROVED', 1), ('3', 'UNIMPROVED', 1), ('4', 'DIED', 1), ('5', 'DIAGNOSIS ONLY', 1),
('9', 'NOT STATED', 0);
INSERT INTO tbAdmDisposition (DispositionID, Disposition, Status) VALUES
('1', 'DISCHARGED', 1), ('2', 'TRANSFERRED', 1), ('3', 'ABSCONDED', 1), ('4', 'AUTOPSIED', 1), ('5', 'DAMA/HAMA', 1),
('6', 'HPR', 1), ('8', 'EXPIRED ON ARRIVAL', 0);

-- Discharge console: the final diagnoses of the two patients ready for discharge;
-- LACSON's stored result (improved), disposition (DAMA/HAMA) and reason.
UPDATE tbPatientHistory SET FinalDiagnosis = 'G1P1 (1001) PREGNANCY UTERINE, DELIVERED, NSD',
  HAMAReason = 'WANTS TO CARE FOR HER OTHER CHILD AT HOME' WHERE IDNum = '2612022';
UPDATE tbPatientHistory SET FinalDiagnosis = 'G1P2 (1002) PREGNANCY UTERINE, TWIN, DELIVERED, NSD' WHERE IDNum = '2612024';
UPDATE tbPatient SET ResultID = '2', DispositionID = '5' WHERE IDNum = '2612022';

-- Allergies: REYES (0041201) to shrimps, crabs and penicillin; 0041203 to eggs,
-- house dust and a code no longer in use (X9).
INSERT INTO tbMasterAllergies (Hospnum, AllergyID1, AllergyID2, AllergyID3, AllergyID4, AllergyID5, Others) VALUES
('0041201', 'F3', 'F4', 'M1', '', '', 'MANGO (RASHES)  '),
('0041203', 'F2', 'X9', 'O2', NULL, NULL, NULL);
-- Room transfers: GARCIA came from the OB-GYN ward (her bed there is kept for her,
-- see STATION's kept rooms), VILLANUEVA went to a private room after her caesarean section,
-- DIMAANO from the labour room to the private room 2612012 had left.
INSERT INTO tbPatientRoomTransfer (IDNum, FromRoomID, ToRoomID, TransferDate, RoomRate, UserID, StationID, Flag) VALUES
('2612003', 'LR-3', 'PV-202', '2026-12-09 18:30:00', 4500, 'DR03', 'DR', '0'),
('2612004', 'NS3-310', 'W101-A', '2026-12-10 05:50:00', 1500, 'DR01', 'DR', '0'),
('2612044', 'LR-4', 'PV-204', '2026-12-11 11:15:00', 4500, 'DR02', 'DR', '0');
