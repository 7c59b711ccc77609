-- Demo settings, rights and station records of the delivery room (dates around 2026-12-12).

INSERT INTO tbNursing_Settings (EnableMotherLabor, ValidateUnusedMedClearance, DRNoPreprinted, ShowPrecautions, NoRequestingAfterFinalNotice, AppendDrugDescCharge, PrintPHCSRequest, AssessmentMaxItems, DRShowLabSpecimen, NurseResultDispositionOnly, ORDRMealDoctors, isAllowShowNewResult) VALUES (1, 1, 1, 1, 1, 0, 1, 15, 1, 0, 1, 0);

-- The 65 system parameters, all active. The last row is inactive and has no effect.
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('NurseValidateIfORProcedure', '0', 1, 'Operation chart save does not require an operation procedure');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DRRevenueForRequestingDoctor', 'OR', 1, 'Further department whose charges need a requesting doctor');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('NurseAllowExcludePackageItems', '0', 1, 'Hide the package item exclusion column');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DRAllowPostChargesCashPatient', '0', 1, 'Post charges for cash patients (not used)');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DRAllowInternationalRate', '1', 1, 'International patients pay 1.1 times the rate');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('NurseEditNurseNotes', '1', 1, 'Past nurses notes can be edited');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('BirCSlipFormat', '', 1, 'Number mask of the split charge-slip format');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('FifteenCSlipFormat', '0', 1, 'Use the split in/out-patient charge-slip numbers');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('HideProcedureSuppliesRpt', '0', 1, 'Hide the price-list and procedure-supplies reports');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('CSlipFormat', '', 1, 'Number mask of the masked charge-slip format (empty = plain numbers)');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DRShowCF4', '0', 1, 'Show the PhilHealth CF4 menu');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('CF4RequireStart', '', 1, 'First admission date (yyyy-mm-dd) for a CF4');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('NoPNFByPass', '0', 1, 'Refuse items outside the national formulary');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('CheckPNF', '1', 1, 'Check items against the national formulary');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('TestServerIP', 'TESTSERVER', 1, 'Name of the test database server');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('LiveServerIP', 'HISSERVER', 1, 'Name of the live database server');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('HideServerIP', '0', 1, 'Show LIVE/TEST SERVER instead of the server name');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DRShowDosagePostMedicines', '1', 1, 'Charge entry shows the dosage of medicines');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('OutInPHICSameChecking', '0', 1, 'Out-patients get the in-patient PhilHealth label check');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DisableRoomTransferNotice', '0', 1, 'Room transfer through a transfer notice');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DREnableChartEntry', '1', 1, 'Show the clinical operation chart menu');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('ORDontRequireCirc', '0', 1, 'Operation chart: circulating nurses not required');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('ORDontRequireScrub', '0', 1, 'Operation chart: scrub nurses not required');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('ORDontRequireAnesthesia', '0', 1, 'Operation chart: anesthesia type not required');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('ORDontRequireAnes', '0', 1, 'Operation chart: anesthesiologists not required');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('ORUseNonPHICDescription', '0', 1, 'Operation chart: do not fill the RVS description');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('ORRequireChartCategory', '0', 1, 'Operation chart: category required');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('ORDontRequirePHICCode', '0', 1, 'Operation chart: PhilHealth code not required');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('ORShowCompleteInc', '1', 1, 'Operation chart: sponge count complete or incomplete');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('ClinicalOperationWithNoPostCharge', '0', 1, 'Operation chart without posted procedure');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('ORShowAnesthesiaDone', '1', 1, 'Operation chart: record the end of anesthesia');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DRDisableDcrOrder', '0', 1, 'Hide the chart''s Send Clearance button');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('NurseHideCSPHRequestAmt', '0', 1, 'Hide amounts on pharmacy and supply requests');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DRDontAllowINCPackage', '0', 1, 'Refuse incomplete packages');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DRProceduresAllSection', '0', 1, 'Every other-revenue section counts as procedures');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('UseNewDRMarkUp', '1', 1, 'Mark-ups with an operation from the delivery-room mark-up table');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('AllowDRToDischarge', '1', 1, 'Delivery room may discharge (not used)');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('AskForHAMADetails', '1', 1, 'Discharge console requires a reason for HAMA');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DRRateIforER', '1', 1, 'Rate class I for emergency-room HMO patients');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DRHMORateByRoomClass', '0', 1, 'HMO rate by room class');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('EnableDRHMORate', '0', 1, 'Rate class H for HMO patients');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('ClinAssessRequireDx', '1', 1, 'Clinical assessment asks for the requesting doctor');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('NotifyZeroAmount', '1', 1, 'Refuse charges with a zero amount');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('HidePackageItemPrice', '0', 1, 'Hide package item prices');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DontMixPackages', '1', 1, 'One package per charge slip');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('OnlyShowPackageCSlip', '0', 1, 'Only package lines on the charge slip');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('NoDirectReturnSupplies', '0', 1, 'Returns skip the direct-return posting');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DRSupplyRateBasePType', '0', 1, 'Out-patient selling price for every out-patient');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('NoPackageRevoke', '0', 1, 'Packages cannot be revoked (not used)');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('NoPackageItemExclude', '0', 1, 'Package items can be neither excluded nor revoked');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DRDefaultDosage', '1 TAB', 1, 'Dosage put into a new pharmacy request row');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('MultiCancel', '0', 1, 'Cancel several requests at once (not used)');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('InventoryRoomClassRate', '0', 1, 'Drug prices by room class');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DisablePackageIfNotTagged', '0', 1, 'Package charging only for patients with a tagged package');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('EnablePulmoResultPrint', '1', 1, 'Pulmonary results can be viewed and printed');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DRShowReprintLab', '1', 1, 'Show the laboratory request-form reprint');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DRAllowPostChargeCashBasisPx', '0', 1, 'Post charges for OPD cash patients');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DisableLBCancellation', '0', 1, 'Laboratory requests cannot be cancelled here');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DRClinicalAssessmentRateByAccomodation', '1', 1, 'Clinical assessment rate from the room class');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DRClinicalAssessmentRate', 'A', 1, 'Fixed rate class of clinical assessments');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DRAllowRequestPersonalPx', '0', 1, 'OPD cash patients may request');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DREnableCashAssessmentForAll', '0', 1, 'Cash assessment for every patient');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DRSupervisorEditAmountPostCharge', '0', 1, 'Supervisor may edit charge amounts');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('NurseShowDosage', '0', 1, 'Pharmacy request entry with a dosage column');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('NurseShowRoute', '1', 1, 'Pharmacy request entry with a route column');
INSERT INTO tbNurseSetup (Field, value, status, Description) VALUES ('DRShowCF4', '1', 0, 'Kept for the CF4 roll-out, inactive');

-- Rights catalogue.
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (1, '1', 'Send Requests (Exams, Medicines, Supplies)', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (2, '2', 'Cancel Requested Exams', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (3, '3', 'Post Charges', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (4, '4', 'Discharge Patient', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (5, '5', 'Transfer Room of Patient', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (6, '6', 'Post New Diet and Send Clearance', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (7, '7', 'Enter Vital Signs', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (8, '8', 'Enter Nurses Notes', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (9, '9', 'Cash Assessment Entry', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (10, '10', 'View Results', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (11, '11', 'Update Patient Profile', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (12, '12', 'Schedule Operation', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (13, '13', 'Receivable Entry', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (14, '14', 'Delivery Record Entry', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (15, '15', 'Labor Data Entry', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (16, '16', 'Print Results', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (17, '17', 'Print Statement of Account', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (18, '18', 'Detailed Income Report and DR Packages', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (19, '19', 'View Statement of Account', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (20, '20', 'Charge Slip Setting', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (21, '21', 'Summary Income Report', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (22, '22', 'Revoke Charges', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (23, '23', 'Return Medicines and Supplies', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (24, '24', 'Reprint Charge Slip', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (25, '25', 'Census Reports', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (26, '26', 'Pharmacy Transcription', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (27, '27', 'Revoke Discharge Order', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (28, '28', 'Clinical Assessment Entry', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (29, '29', 'Supervisor', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (30, '30', 'Mark Up Settings', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (31, '31', 'Stock Monitoring Report', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (32, '32', 'Patient Ledger', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (33, '33', 'Reprint Request Forms', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (34, '34', 'Clinical Summary', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (35, '35', 'User Logs', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (36, '36', 'Save Clinical Operation', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (37, '37', 'Reset Clinical Operation', 'A');
INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES (38, '38', 'Revoke Packages', 'A');

-- Rights of the demo users (see the PASSWORD demo data for their access codes).
INSERT INTO tbNurseUserRights (EmployeeID, EmployeeRights, UpdatedBy, UpdatedDate) VALUES ('DR01', '|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|28|29|30|31|32|33|34|35|36|37|38', 'DR01', '2026-11-30 08:00:00');
INSERT INTO tbNurseUserRights (EmployeeID, EmployeeRights, UpdatedBy, UpdatedDate) VALUES ('DR02', '|1|2|3|4|5|6|7|8|9|10|11|12|14|15|16|17|19|28', 'DR01', '2026-11-30 08:00:00');
INSERT INTO tbNurseUserRights (EmployeeID, EmployeeRights, UpdatedBy, UpdatedDate) VALUES ('DR03', '|1|10', 'DR01', '2026-11-30 08:00:00');
INSERT INTO tbNurseUserRights (EmployeeID, EmployeeRights, UpdatedBy, UpdatedDate) VALUES ('DR04', '|1|2|3|4|5|6|9|10|11|12|13|16|17|18|19|20|21|22|29|36|37|38', 'DR01', '2026-11-30 08:00:00');
INSERT INTO tbNurseUserRights (EmployeeID, EmployeeRights, UpdatedBy, UpdatedDate) VALUES ('DR05', '|3|9|13|17|19|21|24|32', 'DR01', '2026-11-30 08:00:00');
INSERT INTO tbNurseUserRights (EmployeeID, EmployeeRights, UpdatedBy, UpdatedDate) VALUES ('OR06', '|1|10|36|37', 'DR01', '2026-11-30 08:00:00');
INSERT INTO tbNurseUserRights (EmployeeID, EmployeeRights, UpdatedBy, UpdatedDate) VALUES ('DR07', '|1|10', 'DR01', '2026-11-30 08:00:00');

-- Standard reasons of cancellations and returns (list 3). One retired remark and one
-- remark of another list are not offered.
INSERT INTO tbNurseCMRemarks (RemarksID, ListID, Remarks, Status) VALUES (1, 3, 'WRONG ENTRY', 'A');
INSERT INTO tbNurseCMRemarks (RemarksID, ListID, Remarks, Status) VALUES (2, 3, 'DOUBLE ENTRY', 'A');
INSERT INTO tbNurseCMRemarks (RemarksID, ListID, Remarks, Status) VALUES (3, 3, 'WRONG PATIENT', 'A');
INSERT INTO tbNurseCMRemarks (RemarksID, ListID, Remarks, Status) VALUES (4, 3, 'CANCELLED BY ATTENDING PHYSICIAN', 'A');
INSERT INTO tbNurseCMRemarks (RemarksID, ListID, Remarks, Status) VALUES (5, 3, 'PATIENT REFUSED', 'A');
INSERT INTO tbNurseCMRemarks (RemarksID, ListID, Remarks, Status) VALUES (6, 3, 'UNUSED MEDICINE', 'A');
INSERT INTO tbNurseCMRemarks (RemarksID, ListID, Remarks, Status) VALUES (7, 3, 'UNUSED SUPPLIES', 'A');
INSERT INTO tbNurseCMRemarks (RemarksID, ListID, Remarks, Status) VALUES (8, 3, 'PATIENT DISCHARGED', 'A');
INSERT INTO tbNurseCMRemarks (RemarksID, ListID, Remarks, Status) VALUES (9, 3, 'CHANGE OF DOCTORS ORDER', 'A');
INSERT INTO tbNurseCMRemarks (RemarksID, ListID, Remarks, Status) VALUES (10, 3, 'ITEM NOT AVAILABLE', 'A');
INSERT INTO tbNurseCMRemarks (RemarksID, ListID, Remarks, Status) VALUES (11, 3, 'EXAM DONE OUTSIDE', 'I');
INSERT INTO tbNurseCMRemarks (RemarksID, ListID, Remarks, Status) VALUES (12, 1, 'DAMAGED IN TRANSIT', 'A');

-- Station reports offered in the chart. Type 11 has no report: its row is switched off.
INSERT INTO tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES (0, 'Diet List', 1);
INSERT INTO tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES (1, 'Census Report by Station', 1);
INSERT INTO tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES (2, 'Discharged List', 1);
INSERT INTO tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES (3, 'List of Requests and Orders', 1);
INSERT INTO tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES (4, 'Posted Medicines', 1);
INSERT INTO tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES (5, 'Posted Supplies', 1);
INSERT INTO tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES (6, 'List of Processed Requests', 1);
INSERT INTO tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES (7, 'Patient Discharge Notice Status', 1);
INSERT INTO tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES (8, 'Income Report (Detailed)', 1);
INSERT INTO tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES (9, 'Income Report (Summary)', 1);
INSERT INTO tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES (10, 'Level of Care', 1);
INSERT INTO tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES (11, 'Nursing Care Plan', 0);
INSERT INTO tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES (13, 'Census Report (All Stations)', 1);
INSERT INTO tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES (14, 'Room Transfer (By Date)', 1);
INSERT INTO tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES (16, 'Patient List (Group by Doctor)', 1);

-- Discharge notices: a final notice for 2612009 (requests are refused), one printed by
-- Billing and cleared (2612005), one forwarded for the discharged 2612012, and a
-- revoked order (2612003).
INSERT INTO TBNURSEDISCHARGENOTICE (IDNum, HospNum, PatientName, PatientType, StationID, RecordStatus, Noticedate, OrderedDate, BillUpTo, OperationDate, Procedures, FinalDiagnosis, MedicalFees, Remarks, SentBy, ClearDate, ClearedBy, ClearRemarks, RevokeDate, RevokedBy, RevokeRemarks)
VALUES ('2612009', '0041209', 'NAVARRO, CECILIA BAUTISTA', 'I', 'DR', 'F', '2026-12-11 15:30:00', '2026-12-11 14:00:00', '2026-12-12 12:00:00', NULL, NULL, 'G3P3 (3003) PREGNANCY UTERINE, DELIVERED, NSD', 'DR. ROSARIO B. ALCANTARA 15,000.00', 'MAY GO HOME TOMORROW NOON', 'DR02', NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO TBNURSEDISCHARGENOTICE (IDNum, HospNum, PatientName, PatientType, StationID, RecordStatus, Noticedate, OrderedDate, BillUpTo, OperationDate, Procedures, FinalDiagnosis, MedicalFees, Remarks, SentBy, ClearDate, ClearedBy, ClearRemarks, RevokeDate, RevokedBy, RevokeRemarks)
VALUES ('2612005', '0041205', 'MENDOZA, ROWENA CASTILLO', 'I', 'DR', 'P', '2026-12-11 09:10:00', '2026-12-11 08:30:00', '2026-12-11 12:00:00', NULL, NULL, 'G1P1 (1001) PREGNANCY UTERINE, DELIVERED, NSD WITH EPISIOTOMY', 'DR. LOURDES T. FERRER 15,000.00', NULL, 'DR01', '2026-12-11 17:00:00', 'DR01', 'NO PENDING REQUESTS', NULL, NULL, NULL);
INSERT INTO TBNURSEDISCHARGENOTICE (IDNum, HospNum, PatientName, PatientType, StationID, RecordStatus, Noticedate, OrderedDate, BillUpTo, OperationDate, Procedures, FinalDiagnosis, MedicalFees, Remarks, SentBy, ClearDate, ClearedBy, ClearRemarks, RevokeDate, RevokedBy, RevokeRemarks)
VALUES ('2612012', '0041212', 'RAMOS, LIZA MANALO', 'I', 'DR', 'Y', '2026-12-10 16:00:00', '2026-12-10 15:00:00', '2026-12-11 10:00:00', '2026-12-06 08:30:00', 'LOW SEGMENT CAESAREAN SECTION', 'G2P2 (2002) PREGNANCY UTERINE, DELIVERED BY LTCS, FOR BREECH PRESENTATION', 'DR. EMMANUEL C. BAUTISTA 35,000.00 / DR. RAMON V. ESGUERRA 8,000.00', 'FOR FOLLOW-UP AFTER ONE WEEK', 'DR02', '2026-12-10 18:20:00', 'DR04', 'CLEARED', NULL, NULL, NULL);
INSERT INTO TBNURSEDISCHARGENOTICE (IDNum, HospNum, PatientName, PatientType, StationID, RecordStatus, Noticedate, OrderedDate, BillUpTo, OperationDate, Procedures, FinalDiagnosis, MedicalFees, Remarks, SentBy, ClearDate, ClearedBy, ClearRemarks, RevokeDate, RevokedBy, RevokeRemarks)
VALUES ('2612003', '0041203', 'VILLANUEVA, KRISTINE MAE LOPEZ', 'I', 'DR', 'R', '2026-12-11 10:00:00', '2026-12-11 09:30:00', '2026-12-12 12:00:00', '2026-12-09 16:40:00', 'PRIMARY LOW SEGMENT CAESAREAN SECTION', 'G2P2 (2002) PREGNANCY UTERINE, DELIVERED BY PLSCS, FOR CEPHALOPELVIC DISPROPORTION', 'DR. EMMANUEL C. BAUTISTA 35,000.00', NULL, 'DR02', NULL, NULL, NULL, '2026-12-11 11:15:00', 'DR04', 'DOCTOR DEFERRED THE DISCHARGE, FEBRILE');

-- Labour records: two mothers in labour now, one whose labour has ended, an older
-- record, and a revoked one (its number carries the X).
INSERT INTO TBMOTHERLABOR (IDNUM, STARTEDLABOR, ENDLABOR, TRANSDATE, USERID, HOSTNAME, PREVIOUS) VALUES ('2612001', '2026-12-10 20:00:00', '2026-12-10 21:30:00', '2026-12-10 22:20:00', 'DR03', 'DR-WS01', 1);
INSERT INTO TBMOTHERLABOR (IDNUM, STARTEDLABOR, ENDLABOR, TRANSDATE, USERID, HOSTNAME, PREVIOUS) VALUES ('2612001', '2026-12-11 23:00:00', NULL, '2026-12-11 23:10:00', 'DR03', 'DR-WS01', 0);
INSERT INTO TBMOTHERLABOR (IDNUM, STARTEDLABOR, ENDLABOR, TRANSDATE, USERID, HOSTNAME, PREVIOUS) VALUES ('2612002', '2026-12-11 04:00:00', NULL, '2026-12-11 04:15:00', 'DR02', 'DR-WS02', 0);
INSERT INTO TBMOTHERLABOR (IDNUM, STARTEDLABOR, ENDLABOR, TRANSDATE, USERID, HOSTNAME, PREVIOUS) VALUES ('2612007', '2026-12-12 01:30:00', '2026-12-12 05:45:00', '2026-12-12 06:00:00', 'DR03', 'DR-WS01', 0);
INSERT INTO TBMOTHERLABOR (IDNUM, STARTEDLABOR, ENDLABOR, TRANSDATE, USERID, HOSTNAME, PREVIOUS) VALUES ('2612013', '2026-12-11 22:40:00', '2026-12-12 03:15:00', '2026-12-12 03:30:00', 'DR02', 'DR-WS02', 0);
INSERT INTO TBMOTHERLABOR (IDNUM, STARTEDLABOR, ENDLABOR, TRANSDATE, USERID, HOSTNAME, PREVIOUS) VALUES ('X2612004', '2026-12-08 10:00:00', NULL, '2026-12-08 10:05:00', 'DR02', 'DR-WS02', 0);

-- Next numbers: charge slips up to C1045D are already posted, so the next one is free.
INSERT INTO tbDRChargeSlip (Chargeslip, OChargeSlip, IChargeSlip, AssessNum) VALUES (1046, 212, 538, 88);

INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('DR02', '2026-12-12 06:58:12', 'Log In: Version: 8.0.1', 'DR02', 'DR-WS02', 'DR');
INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2612007', '2026-12-12 07:20:41', 'UPDATE PRECAUTIONS: FALL PRECAUTION. HIGH RISK FOR POSTPARTUM HEMORRHAGE', 'DR02', 'DR-WS02', 'DR');
INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('DR01', '2026-12-12 07:45:03', 'Log In: Version: 8.0.1', 'DR01', 'DR-WS01', 'DR');
INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2612003', '2026-12-12 08:05:30', 'UPDATE BABY INFO:', 'DR01', 'DR-WS01', 'DR');
-- Station-log lines as the actions write them: a diet change (OLDDIET:...) and a
-- deleted nurse's note by DR03; sent and cancelled requests, revoked discharge
-- orders are not logged here (the nurse log reads their own tables).
INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2612010', '2026-12-11 09:02:44', 'DELETED NURSE NOTES: BABY WEIGHT 3.1 KG, MOTHER ON SOFT DIET', 'DR03', 'DR-WS02', 'DR');
INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2612007', '2026-12-12 06:20:03', 'OLDDIET:REGULAR DIET OLDREMARKS:NO SALT NEWDIET:SOFT DIET NEWREMARKS:', 'DR03', 'DR-WS02', 'DR');
INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2612012', '2026-12-06 10:15:36', 'PRINT CLINICAL OPERATION: LOW SEGMENT CAESAREAN SECTION', 'OR06', 'OR-WS01', 'OR');

-- Requests sent for REYES (2612001): a complete blood count still pending, a
-- urinalysis processed this morning, a platelet count revoked, and an ultrasound
-- requested by the operating room.
INSERT INTO tbNurseCommunicationFile (RequestNum, IDNum, HospNum, PatientType, RevenueID, ItemID, Description, Quantity, Amount, Stat, Remarks, RequestDate, RequestBy, StationID, RecordStatus, ProcessDate, ProcessBy, RevokeDate, RevokeBy) VALUES (5001, '2612001', '0041201', 'I', 'LB', '482', 'COMPLETE BLOOD COUNT', 1, 350, 'N', NULL, '2026-12-12 08:10:00', 'DR02', 'DR', '', NULL, NULL, NULL, NULL);
INSERT INTO tbNurseCommunicationFile (RequestNum, IDNum, HospNum, PatientType, RevenueID, ItemID, Description, Quantity, Amount, Stat, Remarks, RequestDate, RequestBy, StationID, RecordStatus, ProcessDate, ProcessBy, RevokeDate, RevokeBy) VALUES (5002, '2612001', '0041201', 'I', 'LB', '484', 'URINALYSIS', 1, 150, 'N', NULL, '2026-12-12 06:40:00', 'DR02', 'DR', 'X', '2026-12-12 07:55:00', 'LB01', NULL, NULL);
INSERT INTO tbNurseCommunicationFile (RequestNum, IDNum, HospNum, PatientType, RevenueID, ItemID, Description, Quantity, Amount, Stat, Remarks, RequestDate, RequestBy, StationID, RecordStatus, ProcessDate, ProcessBy, RevokeDate, RevokeBy, RevokeRemarks) VALUES (5003, '2612001', '0041201', 'I', 'LB', '486', 'PLATELET COUNT', 1, 200, 'Y', NULL, '2026-12-11 23:05:00', 'DR02', 'DR', 'R', NULL, NULL, '2026-12-11 23:30:00', 'DR01', 'WRONG ENTRY');
INSERT INTO tbNurseCommunicationFile (RequestNum, IDNum, HospNum, PatientType, RevenueID, ItemID, Description, Quantity, Amount, Stat, Remarks, RequestDate, RequestBy, StationID, RecordStatus, ProcessDate, ProcessBy, RevokeDate, RevokeBy) VALUES (5004, '2612001', '0041201', 'I', 'US', '201', 'PELVIC ULTRASOUND', 1, 1200, 'N', NULL, '2026-12-12 07:15:00', 'OR06', 'OR', '', NULL, NULL, NULL, NULL);

-- Medicines of REYES: two of the three oxytocin ampules are given, the cefazolin is.
INSERT INTO tbNursePatientMedicines (IDNum, ItemID, Quantity, Administered, RequestDate) VALUES ('2612001', 'PH00210', 3, 2, '2026-12-11 23:00:00');
INSERT INTO tbNursePatientMedicines (IDNum, ItemID, Quantity, Administered, RequestDate) VALUES ('2612001', 'PH00125', 1, 1, '2026-12-11 23:00:00');

-- Laboratory requests of TAN (2612006), one per result section the inquiry menu prints.
INSERT INTO tbNurseCommunicationFile (RequestNum, IDNum, HospNum, PatientType, RevenueID, ItemID, Description, Quantity, Amount, Stat, Remarks, RequestDate, RequestBy, StationID, RecordStatus, ProcessDate, ProcessBy, RevokeDate, RevokeBy) VALUES (5901, '2612006', '0041206', 'I', 'LB', '488', 'CAPILLARY BLOOD GLUCOSE', 1, 120, 'N', NULL, '2026-12-11 06:00:00', 'DR02', 'DR', 'X', '2026-12-11 06:40:00', 'LB01', NULL, NULL);
INSERT INTO tbNurseCommunicationFile (RequestNum, IDNum, HospNum, PatientType, RevenueID, ItemID, Description, Quantity, Amount, Stat, Remarks, RequestDate, RequestBy, StationID, RecordStatus, ProcessDate, ProcessBy, RevokeDate, RevokeBy) VALUES (5902, '2612006', '0041206', 'I', 'LB', '490', 'BLEEDING TIME AND CLOTTING TIME', 1, 180, 'N', NULL, '2026-12-11 06:00:00', 'DR02', 'DR', 'X', '2026-12-11 07:10:00', 'LB01', NULL, NULL);
INSERT INTO tbNurseCommunicationFile (RequestNum, IDNum, HospNum, PatientType, RevenueID, ItemID, Description, Quantity, Amount, Stat, Remarks, RequestDate, RequestBy, StationID, RecordStatus, ProcessDate, ProcessBy, RevokeDate, RevokeBy) VALUES (5903, '2612006', '0041206', 'I', 'LB', '485', 'HBSAG SCREENING', 1, 300, 'N', NULL, '2026-12-11 06:00:00', 'DR02', 'DR', 'X', '2026-12-11 09:30:00', 'LB01', NULL, NULL);
INSERT INTO tbNurseCommunicationFile (RequestNum, IDNum, HospNum, PatientType, RevenueID, ItemID, Description, Quantity, Amount, Stat, Remarks, RequestDate, RequestBy, StationID, RecordStatus, ProcessDate, ProcessBy, RevokeDate, RevokeBy) VALUES (5904, '2612006', '0041206', 'I', 'LB', '484', 'URINALYSIS', 1, 150, 'N', NULL, '2026-12-11 06:00:00', 'DR02', 'DR', 'X', '2026-12-11 08:05:00', 'LB01', NULL, NULL);
INSERT INTO tbNurseCommunicationFile (RequestNum, IDNum, HospNum, PatientType, RevenueID, ItemID, Description, Quantity, Amount, Stat, Remarks, RequestDate, RequestBy, StationID, RecordStatus, ProcessDate, ProcessBy, RevokeDate, RevokeBy) VALUES (5905, '2612006', '0041206', 'I', 'LB', '498', 'URINE CULTURE AND SENSITIVITY', 1, 900, 'N', NULL, '2026-12-11 06:00:00', 'DR02', 'DR', '', NULL, NULL, NULL, NULL);

-- Results came back for the processed urinalysis of REYES and for four of TAN's
-- laboratory requests; the request status tab lists them under exams with results.
UPDATE tbNurseCommunicationFile SET ResultDate = '2026-12-12 08:40:00', ResultBy = 'LB01' WHERE RequestNum = 5002;
UPDATE tbNurseCommunicationFile SET ResultDate = '2026-12-11 07:30:00', ResultBy = 'LB01' WHERE RequestNum IN (5901, 5902);
UPDATE tbNurseCommunicationFile SET ResultDate = '2026-12-11 11:15:00', ResultBy = 'LB01' WHERE RequestNum IN (5903, 5904);

-- The next reference number of a laboratory send.
INSERT INTO tbNurseRequestCounter (ReferenceNum) VALUES (3101);

-- Clinical-department assessments of VILLANUEVA (2612003): a heart-station ECG
-- paid at the cashier, a rehabilitation session still open, and a revoked one.
INSERT INTO tbNurseClinicalAssessment (IDNum, AssessNum, RevenueID, ItemID, Description, Quantity, Amount, AssessDate, UserID, StationID, Status, Remarks) VALUES ('2612003', '000087', 'HS', '601', '12-LEAD ECG', 1, 450, '2026-12-10 09:20:00', 'DR02', 'DR', 'Given', 'PRE-OP CLEARANCE');
INSERT INTO tbNurseClinicalAssessment (IDNum, AssessNum, RevenueID, ItemID, Description, Quantity, Amount, AssessDate, UserID, StationID, Status, Remarks) VALUES ('2612003', '000088', 'PT', '702', 'POST-CS AMBULATION THERAPY', 2, 1200, '2026-12-11 14:05:00', 'DR01', 'DR', '', 'PER DR. O''HARA''S ORDER');
INSERT INTO tbNurseClinicalAssessment (IDNum, AssessNum, RevenueID, ItemID, Description, Quantity, Amount, AssessDate, UserID, StationID, Status, Remarks) VALUES ('2612003', '000088', 'PT', '705', 'BREATHING EXERCISES', 1, 500, '2026-12-11 14:05:00', 'DR01', 'DR', 'REVOKED', 'DOUBLE ENTRY');

-- Delivery modes of the baby grid; forceps extraction is no longer offered.
INSERT INTO tbBuildDeliveryMode (ModeID, Description, Status) VALUES (1, 'NORMAL SPONTANEOUS DELIVERY', 1);
INSERT INTO tbBuildDeliveryMode (ModeID, Description, Status) VALUES (2, 'LOW SEGMENT CAESAREAN SECTION', 1);
INSERT INTO tbBuildDeliveryMode (ModeID, Description, Status) VALUES (3, 'FORCEPS EXTRACTION', 0);
INSERT INTO tbBuildDeliveryMode (ModeID, Description, Status) VALUES (4, 'VACUUM EXTRACTION', 1);
INSERT INTO tbBuildDeliveryMode (ModeID, Description, Status) VALUES (5, 'BREECH EXTRACTION', 1);

-- Delivery records: the twins of 2612003's caesarean (slip C1043D) and 2612005's normal
-- delivery (slip C1040D), whose baby came by forceps extraction, no longer offered.
INSERT INTO tbDRMasterFile (DeliveryNum, IDNum, HospNum, Age, RoomID, DateofDelivery, operationstart, operationend, deliverymode, Anesthesiatype, Fetus, aogbs, CSMarker1, CSMarker2, CSMarker3, CSMarker4, CSMarker5, Remarks, UserID, Surgeon1, Surgeon2, Surgeon3, Anesth1, Anesth2, anesth3, CNurse1, CNurse2, SNurse1, SNurse2, preopdiagnosis, postopdiagnosis, RefNum, ProcedureID, TransDate) VALUES
(1, '2612003', '0041203', '35', 'PV-202', '2026-12-09 17:42:00', '2026-12-09 17:05:00', '2026-12-09 18:10:00', '1', '2', '2', '1', '0', '0', '0', '0', '0', 'Second twin in breech presentation.', 'DR01', '1002', '1001', '', '1004', '', '', 'DR02', 'DR11', 'DR12', '', 'G2P1 PREGNANCY UTERINE 38 WEEKS, TWIN GESTATION', 'G2P3 (3-0-0-3) DELIVERED BY LSCS, LIVE TWINS', 'C1043D', 'O001', '2026-12-09 19:00:00'),
(2, '2612005', '0041205', '37', 'SP-201A', '2026-12-08 02:14:00', '2026-12-08 01:50:00', '2026-12-08 02:30:00', '2', '1', '1', '1', '', '', '', '', '', '', 'DR02', '1005', '', '', '', '', '', 'DR03', '', '', '', 'G3P2 PREGNANCY UTERINE 39 WEEKS', 'G3P3 (3-0-0-3) OUTLET FORCEPS DELIVERY WITH EPISIOTOMY', 'C1040D', 'D001', '2026-12-08 03:00:00');

INSERT INTO TBDELIVERYBABYINFO (IDNum, RefNum, BabyNumber, Sex, BabyOut, APGAR, PlacentOut, Weight, Length, HeadC, ChestC, AbdominalC, ArmC, RectalC, Temperature, MotherBP, DeliveryMode, Remarks, TRANSNUM, UserID, TransDate) VALUES
('2612003', 'C1043D', 'Baby #1', 'Male', '5:42 PM', '8-9', '5:50 PM', '2.6', '47', '33', '31', '29', '10', 'Patent', '36.8', '120/80', 2, '', 1, 'DR01', '2026-12-09 19:00:00'),
('2612003', 'C1043D', 'Baby #2', 'Female', '5:44 PM', '7-9', '5:50 PM', '2.4', '46', '32', '30', '28', '9', 'Patent', '36.7', '120/80', 2, 'Breech', 1, 'DR01', '2026-12-09 19:00:00'),
('2612005', 'C1040D', 'Baby #1', 'Female', '2:14 AM', '9-10', '2:22 AM', '3.1', '50', '34', '33', '31', '11', 'Patent', '36.9', '110/70', 3, 'Outlet forceps, prolonged second stage', 2, 'DR02', '2026-12-08 03:00:00');

-- The operation chart of the caesarean of 2612003 (slip C1043D), done in OR 3 before it
-- was closed; charts 1 to 3 were reset. Times of day lie on 1900-01-01.
INSERT INTO tbDRChart (OPERATINGNUM, HospNum, IDNUM, TransDate, USERID, SurgeonID1, SurgeonID2, SurgeonID3, SnurseID1, SnurseID2, CnurseID1, CnurseID2, AnestheID, Anesthesia, OperationDate, OperationTime1, OperationTime2, ProcedureID, Category, SC, prod, psod, procnd, psoc, meds, drains, pf, ot, PatientType, StationID, REFNUM, TimeOpened, AnesthesiaTime, AROD, Remarks, PHICCODE, PatientIn, PatientOut, ORNumber, Opfindings, Anesth1, Anesth2, Nurse3, CNOthers, SNOthers, RVSPoints, OtherSurgeons, ProphyLaxis, OperationDateEnd, SpecificDesc, Instrument, Sutures, AnesthesiaEndTime, PostedItemID) VALUES
(4, '0041203', '2612003', '2026-12-09 19:05:00', 'DR01', '1002', '1005', '', 'OR06', 'DR03', 'DR02', 'DR04', '1004', 'SPINAL ANESTHESIA', '2026-12-09 00:00:00', '1900-01-01 17:52:00', '1900-01-01 18:31:00', 'O001', '1', 'Y',
 'G2P1 PREGNANCY UTERINE 38 WEEKS, CEPHALOPELVIC DISPROPORTION', 'G2P2 DELIVERED BY PRIMARY LOW SEGMENT CAESAREAN SECTION', 'STABLE, PATIENT`S VITAL SIGNS WITHIN NORMAL LIMITS', 'STABLE, AWAKE', 'CEFAZOLIN 1 G IV, OXYTOCIN 10 IU IN D5LR 1 L', 'NONE', 'NONE', 'PFANNENSTIEL INCISION, KERR UTERINE INCISION',
 'I', 'DR', 'C1043D', '1900-01-01 17:30:00', '1900-01-01 17:40:00', '1006', 'BABY BOY OUT AT 17:58, GOOD CRY', '59510', '1900-01-01 17:35:00', '1900-01-01 18:45:00', 'OR 3 - OLD WING', 'LIVE BABY BOY, CEPHALIC, CLEAR AMNIOTIC FLUID', '1008', '', '', 'MIDWIFE STUDENT ROSALES', 'DR. DELA CRUZ (RESIDENT)', '60', 'DR. PEÑA (FELLOW)', 'CEFAZOLIN 2 G IV 30 MINUTES BEFORE INCISION', '2026-12-09 00:00:00', 'PRIMARY LOW SEGMENT CAESAREAN SECTION', 'Y', 'Y', '1900-01-01 18:40:00', 'O001');

-- Mark-ups of procedures: factors in the old table, values with an operation in the new one.
INSERT INTO tbMarkUp (MarkupName, MarkUp) VALUES ('AFTER OFFICE HOURS', '1.25');
INSERT INTO tbMarkUp (MarkupName, MarkUp) VALUES ('HOLIDAY', '1.5');
INSERT INTO tbDRMarkUp (MarkupID, MarkUp, Description, Status, Operation) VALUES ('N1', '0.3', 'SCHEDULED HOLIDAY (30%)', 'A', '*');
INSERT INTO tbDRMarkUp (MarkupID, MarkUp, Description, Status, Operation) VALUES ('N2', '500', 'EMERGENCY CALL FEE', 'A', '+');
INSERT INTO tbDRMarkUp (MarkupID, MarkUp, Description, Status, Operation) VALUES ('N3', '0.6', 'STAT PROCEDURE (60%)', 'I', '*');

-- The readings behind 2612002's oxygen (slip C1036D) and the meal of the doctor on her slip C1037D.
INSERT INTO tbDROxygenMonitoring (IDNum, RefNum, ItemID, InitialPSI, LastPSI, Quantity, Amount, TankNo, UserID, StationID, TransDate) VALUES ('2612002', 'C1036D', 'X001', 1800, 1400.5, 2, 500, 'T-03', 'DR02', 'DR', '2026-12-11 06:10:00');
INSERT INTO tbStationLogs (Idnum, Transdate, Remarks, UserID, Hostname, StationID) VALUES ('2612002', '2026-12-11 09:30:05', 'DOCTOR MEAL:C1037D:D002:150:DR. REYES LUNCH', 'DR02', 'DR-WS02', 'DR');

-- The department results of the chart's other result pages: heart station (an echo "A",
-- an ECG "I" read as "E", a pulmonary reading "R", a package exam without form) and
-- rehabilitation, nuclear, pulmonary (an ABG, form "A") and neurology rows of 2612006
-- and 2612003.
INSERT INTO tbHSResult (RequestNum, IDNum, ExamID, TransDate, ResultDate, FormType, AttendingID, CardiologistID, ReaderID, PackageNum) VALUES
(6301, '2612006', 701, '2026-12-11 12:30:00', '2026-12-11 13:10:00', 'I', '1002', '1008', 'E', NULL),
(6302, '2612006', 702, '2026-12-11 14:00:00', '2026-12-11 16:30:00', 'A', '1002', '1008', NULL, NULL),
(6303, '2612006', 702, '2026-12-12 08:00:00', '2026-12-12 10:00:00', NULL, '1002', '1008', NULL, NULL),
(6311, '2612003', 701, '2026-12-10 07:00:00', '2026-12-10 07:45:00', 'I', '1004', '1008', 'R', NULL);
INSERT INTO tbPTResult (ReferenceNum, RequestNum, IDNum, ExamID, ResultDate, Result, InitialEvaluation, Endorsement) VALUES
('PT-26-0311', 6321, '2612003', 301, '2026-12-11 10:00:00', 'Tolerated the session well.', NULL, 'Continue twice daily.');
INSERT INTO tbNucResult (RequestNum, IDNum, ExamID, TransDate, ResultDate, ReaderID, Interpretation) VALUES
(6331, '2612006', 501, '2026-12-11 09:00:00', '2026-12-11 15:00:00', '1006', 'Normal thyroid uptake.');
INSERT INTO tbPulmoResult (RequestNum, IDNum, ExamID, TransDate, ResultDate, ReaderID, Interpretation, FormType) VALUES
(6341, '2612006', 602, '2026-12-11 06:30:00', '2026-12-11 07:00:00', '1008', 'Compensated respiratory alkalosis.', 'A'),
(6342, '2612003', 604, '2026-12-10 09:00:00', '2026-12-10 11:00:00', '1008', NULL, NULL);
INSERT INTO tbNeuroExam (RequestNum, IDNum, Code, Description, RequestDate, ChargeSlip, Section, FileNumber) VALUES
(6351, '2612006', 'EEG01', 'ROUTINE EEG', '2026-12-11 10:00:00', 'NE-0000412', 'A', 'NE-26-118'),
(6352, '2612006', 'EMG02', 'EMG-NCV, UPPER EXTREMITIES', '2026-12-12 09:00:00', 'NE-0000415', 'B', 'NE-26-121');
-- Heart-station results with their readings: 6303 is a package request (no form) whose
-- exams 6304 (carotid, two forms) and 6305 (echo) print in its place; a carotid "C", a
-- lower venous "L" and a renal artery "G" read by D11 for 2612006; the ECG of 6301 and
-- the pulmonary reading of 6311 (no height taken) that a double-click copies.
INSERT INTO tbHSResult (RequestNum, IDNum, ExamID, TransDate, ResultDate, FormType, AttendingID, CardiologistID, ReaderID, PackageNum, Findings, Conclusion) VALUES
(6304, '2612006', 705, '2026-12-12 08:00:00', '2026-12-12 10:00:00', 'C', '1002', '1008', NULL, 6303, 'Intima-media thickness 0.6 mm on both sides; no plaque.', 'Normal carotid duplex scan.'),
(6305, '2612006', 702, '2026-12-12 08:30:00', '2026-12-12 10:00:00', 'A', '1002', '1008', NULL, 6303, 'Normal chamber sizes; EF 64%.', 'Normal 2D echocardiogram.'),
(6306, '2612006', 705, '2026-12-12 11:00:00', '2026-12-12 13:00:00', 'C', '1002', '1008', NULL, NULL, 'Minimal plaque at the left bulb, < 30% stenosis.', 'Mild carotid atherosclerosis.'),
(6307, '2612006', 706, '2026-12-12 14:00:00', '2026-12-12 15:30:00', 'L', '1002', '1008', NULL, NULL, 'Veins fully compressible; normal phasic flow.', 'No deep vein thrombosis of the lower extremities.'),
(6308, '2612006', 707, '2026-12-12 16:00:00', '2026-12-12 17:00:00', 'G', '1002', '1008', 'D11', NULL, 'Renal artery peak systolic velocity 110 cm/s.', 'No renal artery stenosis.');
UPDATE tbHSResult SET Findings = 'Sinus rhythm, rate 88/min; normal axis.', Conclusion = 'Normal ECG.' WHERE RequestNum = 6301;
UPDATE tbHSResult SET Findings = 'Normal chamber sizes; EF 62%; trace mitral regurgitation.', Conclusion = 'Essentially normal 2D echocardiogram.' WHERE RequestNum = 6302;
UPDATE tbHSResult SET Findings = 'Ñormal sinus rhythm after the operation.', Conclusion = 'Patient''s ECG within normal limits.' WHERE RequestNum = 6311;
INSERT INTO tbHSECGResult (RequestNum, rhythm, atrial, ventric, pwave, pr_inter, qrs, st_seg, twave, qt_inter, interpret, ExamTime, ResidentID, bp, WT) VALUES
(6301, 'SINUS ', '88', '88', 'NORMAL', '0.16', '0.08', 'ISOELECTRIC', 'UPRIGHT', '0.36', 'Normal ECG.', '12:30 PM', 'DR. O''NEIL', '120/80', NULL);
INSERT INTO tbHSPulmoResult (RequestNum, Transtime, Height, Result) VALUES
(6311, '07:00 AM', NULL, 'FEV1/FVC 82%; normal spirometry.');
INSERT INTO tbPulmoABG (RequestNum, FiO2, pH, PCO2, PO2, HCO3, BaseExcess, O2Saturation) VALUES
(6341, '21%', 7.480, 30.0, 92.0, 22.0, -1.0, 97.0);
INSERT INTO tbNeuroReading (FileNumber, Findings, Impression, ReaderID) VALUES
('NE-26-118', 'Posterior dominant rhythm of 10 Hz, reactive to eye opening; no epileptiform discharges.', 'Normal awake EEG.', '1006'),
('NE-26-121', 'Prolonged median distal latency on the right; EMG of the abductor pollicis brevis normal.', 'Mild right carpal tunnel syndrome.', '1006');
INSERT INTO tbNeuroNCV (FileNumber, HospNum, Nerve, Site, Latency, Amplitude, Velocity) VALUES
('NE-26-121', '0041206', 'MEDIAN MOTOR, RIGHT', 'Wrist', 4.60, 8.20, NULL),
('NE-26-121', '0041206', 'MEDIAN MOTOR, RIGHT', 'Elbow', 8.90, 7.90, 52.0),
('NE-26-121', '0041206', 'ULNAR MOTOR, RIGHT', 'Wrist', 2.80, 10.10, 58.0);
INSERT INTO tbNeuroEMG (FileNumber, HospNum, Muscle, Insertional, Fibrillation, MUAP, Recruitment) VALUES
('NE-26-121', '0041206', 'ABDUCTOR POLLICIS BREVIS, RIGHT', 'Normal', 'None', 'Normal', 'Full'),
('NE-26-121', '0041206', 'FIRST DORSAL INTEROSSEOUS, RIGHT', 'Normal', 'None', 'Normal', 'Full');
-- Discharge console: two more patients whose processing sheet Billing printed (P),
-- cleared by the delivery room; LACSON carries stored codes and a HAMA reason.
INSERT INTO TBNURSEDISCHARGENOTICE (IDNum, HospNum, PatientName, PatientType, StationID, RecordStatus, Noticedate, OrderedDate, BillUpTo, OperationDate, Procedures, FinalDiagnosis, MedicalFees, Remarks, SentBy, ClearDate, ClearedBy, ClearRemarks)
VALUES ('2612022', '0041226', 'LACSON, BEVERLY MENDIOLA', 'I', 'DR', 'P', '2026-12-12 07:10:00', '2026-12-12 06:30:00', '2026-12-12 12:00:00', NULL, NULL, 'G1P1 (1001) PREGNANCY UTERINE, DELIVERED, NSD', 'DR. ROSARIO B. ALCANTARA 15,000.00', 'AGAINST ADVICE', 'DR02', '2026-12-12 08:00:00', 'DR04', 'OK'),
       ('2612024', '0041228', 'NATIVIDAD, ELAINE CORPUZ', 'I', 'DR', 'P', '2026-12-11 18:00:00', '2026-12-11 17:00:00', '2026-12-12 12:00:00', NULL, NULL, 'G1P2 (1002) PREGNANCY UTERINE, TWIN, DELIVERED, NSD', 'DR. LOURDES T. FERRER 18,000.00', NULL, 'DR01', '2026-12-11 19:00:00', 'DR01', 'CLEARED');
-- Vital signs and nurses' notes. 2612003 (caesarean on 12/09): readings every four hours
-- from her admission, the fast pulse after the operation (118) out of range; 2612001 in labour:
-- hourly readings since she came in. Notes of both by DR02 and DR03 over several shifts.
INSERT INTO tbNurseVitalSigns (IDNum, TransDate, BloodPressure, Temperature, PulseRate, RespiratoryRate, OxygenSaturation, UserID, MonitoringProfile, ProfileID, Status) VALUES
('2612003', '2026-12-09 15:00:00', '120/80', '36.8', '82', '18', '98', 'DR02', 'Every 4 hours', 4, 'DONE'),
('2612003', '2026-12-09 19:00:00', '100/60', '37.8', '118', '20', '99', 'DR03', 'Every 4 hours', 4, 'DONE'),
('2612003', '2026-12-09 23:00:00', '124/82', '37.2', '88', '18', '98', 'DR02', 'Every 4 hours', 4, 'DONE'),
('2612003', '2026-12-10 03:00:00', '130/84', '36.9', '84', '19', '97', 'DR04', 'Every 4 hours', 4, 'DONE'),
('2612003', '2026-12-10 07:00:00', '116/76', '37.4', '80', '20', '99', 'DR02', 'Every 4 hours', 4, 'DONE'),
('2612003', '2026-12-10 11:00:00', '122/80', '36.7', '90', '18', '98', 'DR03', 'Every 4 hours', 4, 'DONE'),
('2612003', '2026-12-10 15:00:00', '120/80', '36.8', '82', '18', '98', 'DR02', 'Every 4 hours', 4, 'DONE'),
('2612003', '2026-12-10 19:00:00', '118/78', '37.0', '86', '20', '99', 'DR04', 'Every 4 hours', 4, 'DONE'),
('2612003', '2026-12-10 23:00:00', '124/82', '37.2', '88', '18', '98', 'DR02', 'Every 4 hours', 4, 'DONE'),
('2612003', '2026-12-11 03:00:00', '130/84', '36.9', '84', '19', '97', 'DR03', 'Every 4 hours', 4, 'DONE'),
('2612003', '2026-12-11 07:00:00', '116/76', '37.4', '80', '20', '99', 'DR02', 'Every 4 hours', 4, 'DONE'),
('2612003', '2026-12-11 11:00:00', '122/80', '36.7', '90', '18', '98', 'DR04', 'Every 4 hours', 4, 'DONE'),
('2612003', '2026-12-11 15:00:00', '120/80', '36.8', '82', '18', '98', 'DR02', 'Every 4 hours', 4, 'DONE'),
('2612003', '2026-12-11 19:00:00', '118/78', '37.0', '86', '20', '99', 'DR03', 'Every 4 hours', 4, 'DONE'),
('2612003', '2026-12-11 23:00:00', '124/82', '37.2', '88', '18', '98', 'DR02', 'Every 4 hours', 4, 'DONE'),
('2612003', '2026-12-12 03:00:00', '130/84', '36.9', '84', '19', '97', 'DR04', 'Every 4 hours', 4, 'DONE'),
('2612003', '2026-12-12 07:00:00', '116/76', '37.4', '80', '20', '99', 'DR02', 'Every 4 hours', 4, 'DONE'),
('2612001', '2026-12-10 22:30:00', '110/70', '36.9', '84', '20', '99', 'DR03', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-11 00:30:00', '112/72', '37.0', '88', '20', '', 'DR03', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-11 02:30:00', '118/76', '37.1', '92', '20', '', 'DR03', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-11 04:30:00', '114/74', '36.8', '86', '20', '', 'DR03', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-11 06:30:00', '110/70', '36.9', '84', '20', '', 'DR03', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-11 07:30:00', '112/72', '37.0', '88', '20', '99', 'DR03', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-11 08:30:00', '118/76', '37.1', '92', '20', '', 'DR02', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-11 09:30:00', '114/74', '36.8', '86', '20', '', 'DR02', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-11 10:30:00', '110/70', '36.9', '84', '20', '', 'DR02', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-11 11:30:00', '112/72', '37.0', '88', '20', '', 'DR02', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-11 12:30:00', '118/76', '37.1', '92', '20', '99', 'DR02', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-11 13:30:00', '114/74', '36.8', '86', '20', '', 'DR02', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-11 14:30:00', '110/70', '36.9', '84', '20', '', 'DR02', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-11 15:30:00', '112/72', '37.0', '88', '20', '', 'DR02', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-11 16:30:00', '118/76', '37.1', '92', '20', '', 'DR03', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-11 17:30:00', '114/74', '36.8', '86', '20', '99', 'DR03', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-11 18:30:00', '110/70', '36.9', '84', '20', '', 'DR03', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-11 19:30:00', '112/72', '37.0', '88', '20', '', 'DR03', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-11 20:30:00', '118/76', '37.1', '92', '20', '', 'DR03', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-11 21:30:00', '114/74', '36.8', '86', '20', '', 'DR03', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-11 22:30:00', '110/70', '36.9', '84', '20', '99', 'DR03', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-12 00:30:00', '112/72', '37.0', '88', '20', '', 'DR03', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-12 02:30:00', '118/76', '37.1', '92', '20', '', 'DR03', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-12 04:30:00', '114/74', '36.8', '86', '20', '', 'DR03', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-12 06:30:00', '110/70', '36.9', '84', '20', '', 'DR03', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-12 07:30:00', '112/72', '37.0', '88', '20', '99', 'DR03', 'Every Hour', 2, 'DONE'),
('2612001', '2026-12-12 08:30:00', '118/76', '37.1', '92', '20', '', 'DR02', 'Every Hour', 2, 'DONE');
INSERT INTO tbNurseNotes (IDNum, transdate, Dayshift, Notes, UserID, StationID) VALUES
('2612003', '2026-12-09 14:30:00', '6AM-2PM', 'ADMITTED VIA WHEELCHAIR, G2P1 38 WEEKS. FOR PRIMARY CAESAREAN SECTION. NPO SINCE 6AM.', 'DR02', 'DR'),
('2612003', '2026-12-09 19:10:00', '2PM-10PM', 'POST-OP: AWAKE, PULSE 118, BP 100/60. DR. BAUTISTA INFORMED, IVF RATE INCREASED. BABY BOY TO NURSERY.', 'DR03', 'DR'),
('2612003', '2026-12-09 23:40:00', '10PM-6AM', 'SLEPT WELL. DRESSING DRY AND INTACT. FOLEY CATHETER DRAINING CLEAR URINE.', 'DR03', 'DR'),
('2612003', '2026-12-10 10:15:00', '6AM-2PM', 'PATIENT`S PAIN SCORE 4/10, GIVEN MEFENAMIC ACID 500 MG AS ORDERED. STARTED SOFT DIET.', 'DR02', 'DR'),
('2612003', '2026-12-11 16:00:00', '2PM-10PM', 'AMBULATORY. BREASTFEEDING ON DEMAND WITH GOOD LATCH. HUSBAND ÑINO AT BEDSIDE.', 'DR02', 'DR'),
('2612003', '2026-12-12 07:05:00', '6AM-2PM', 'FOR DISCHARGE PLANNING. TAUGHT WOUND CARE AND DANGER SIGNS.', 'DR03', 'DR'),
('2612001', '2026-12-10 22:40:00', '10PM-6AM', 'ADMITTED IN ACTIVE LABOR, CERVIX 5 CM. FETAL HEART TONE 142 BPM.', 'DR03', 'DR'),
('2612001', '2026-12-11 08:20:00', '6AM-2PM', 'CERVIX 7 CM, CONTRACTIONS EVERY 3 MINUTES. ON CLEAR LIQUIDS.', 'DR02', 'DR');
-- STAT laboratory sends printed in print groups, which the request form reprints: two
-- exams of 2612003 (a post-dialysis patient's form) and one of the released visit
-- 2612103B, sent by DR04 and processed by the laboratory since.
INSERT INTO tbNurseCommunicationFile (RequestNum, IDNum, HospNum, PatientType, RevenueID, ItemID, Description, Quantity, Amount, Stat, Remarks, RequestDate, RequestBy, StationID, RecordStatus, ProcessDate, ProcessBy, SectionID, SpecimenID, TransplantID, DialysisID, ReferenceNum, PRINTGROUP) VALUES
(5911, '2612003', '0041203', 'I', 'LB', '487', 'PRENATAL PROFILE', 1, 950, 'Y', 'Post-op', '2026-12-10 06:00:00', 'DR04', 'DR', 'X', '2026-12-10 06:40:00', 'LB01', 'HEM', 'WB', '0', '2', 7101, '2612003DR0412/10/2026 06:00:00 AM'),
(5912, '2612003', '0041203', 'I', 'LB', '486', 'PLATELET COUNT', 1, 200, 'Y', NULL, '2026-12-10 06:00:00', 'DR04', 'DR', 'X', '2026-12-10 06:40:00', 'LB01', 'HEM', 'WB', '0', '2', 7101, '2612003DR0412/10/2026 06:00:00 AM'),
(5921, '2612103B', '0041201', 'O', 'LB', '488', 'CAPILLARY BLOOD GLUCOSE', 1, 120, 'Y', NULL, '2026-12-03 10:30:00', 'DR04', 'DR', 'X', '2026-12-03 10:50:00', 'LB01', 'CHE', 'SR', '1', '0', 7102, '2612103BDR0412/03/2026 10:30:00 AM');

-- Nursing profiles of 2612001 (saved by DR02) and 2612003 (a code no longer in
-- use among her past history).
INSERT INTO tbNurseProfile (Hospnum, IDNum, BriefHistory, PEskin, PEheadneck, PEthorax, PEabdomen, PEextremeties, PElympnodes, PEgenitalia, PErectal, PEneurological, PH1, PH2, PH3, PH4, PSH1, PSH2, PSH3, FH1, FH2, FH3, FH4, UpdatedDate, UpdatedBy, Others, PEOthers) VALUES
('0041201', '2612001', 'ONSET OF LABOR PAINS 8 HOURS PRIOR TO ADMISSION', 'WARM, NO RASHES', 'NO NECK VEIN ENGORGEMENT', 'CLEAR BREATH SOUNDS', 'FUNDIC HEIGHT 34 CM, FHT 142 BPM', 'NO EDEMA', 'NOT PALPABLE', 'CERVIX 5 CM', 'DEFERRED', 'CONSCIOUS, COHERENT', '1', '4', '', '', '', '', '', '4', '5', '', '', '2026-12-10 23:00:00', 'DR02', 'MOTHER''S SIDE: HYPERTENSION', 'CERVIX 5 CM DILATED, 80% EFFACED, STATION -1'),
('0041203', '2612003', 'ARREST OF DESCENT IN PREVIOUS LABOR', NULL, NULL, NULL, 'HEALED LOW TRANSVERSE SCAR', NULL, NULL, NULL, NULL, NULL, '12', '25', NULL, NULL, '1', NULL, NULL, '3', NULL, NULL, NULL, '2026-12-09 16:30:00', 'DR03', NULL, NULL);

-- GARCIA (2612004) lies in the delivery room; her OB-GYN ward bed is kept for her.
INSERT INTO tbNurseMaintainedRoom (IDNum, RoomID, MaintainedBy, MaintainedDate, Status) VALUES
('2612004', 'NS3-310', 'DR01', '2026-12-10 05:50:00', 'M');

-- Request-form reprint: KIM's (2612008) pharmacy and supply requests, sent
-- and processed: two pharmacy transactions and one supply transaction.
INSERT INTO tbNurseCommunicationFile (RequestNum, IDNum, HospNum, PatientType, RevenueID, ItemID, Description, Quantity, Amount, Stat, Remarks, RequestDate, RequestBy, StationID, RecordStatus, ProcessDate, ProcessBy, Dosage, IsGeneric) VALUES (5101, '2612008', '0041208', 'I', 'PH', 'PH00210', 'OXYTOCIN 10 IU AMPULE', 2, 170, 'Y', 'FOR AMTSL', '2026-12-10 10:00:00', 'DR02', 'DR', 'X', '2026-12-10 10:40:00', 'PH03', 'STAT', '0');
INSERT INTO tbNurseCommunicationFile (RequestNum, IDNum, HospNum, PatientType, RevenueID, ItemID, Description, Quantity, Amount, Stat, Remarks, RequestDate, RequestBy, StationID, RecordStatus, ProcessDate, ProcessBy, Dosage, IsGeneric) VALUES (5102, '2612008', '0041208', 'I', 'PH', 'PH00125', 'CEFAZOLIN 1 G VIAL', 1, 180, 'N', NULL, '2026-12-10 10:00:00', 'DR02', 'DR', 'X', '2026-12-10 10:40:00', 'PH03', 'OD', '0');
INSERT INTO tbNurseCommunicationFile (RequestNum, IDNum, HospNum, PatientType, RevenueID, ItemID, Description, Quantity, Amount, Stat, Remarks, RequestDate, RequestBy, StationID, RecordStatus, ProcessDate, ProcessBy, Dosage, IsGeneric) VALUES (5103, '2612008', '0041208', 'I', 'PH', '10011', 'MEFENAMIC ACID 500 MG CAPSULE', 6, 76.5, 'N', 'AFTER MEALS', '2026-12-10 20:30:00', 'DR01', 'DR', 'X', '2026-12-10 21:15:00', 'PH03', 'TID', '0');
INSERT INTO tbNurseCommunicationFile (RequestNum, IDNum, HospNum, PatientType, RevenueID, ItemID, Description, Quantity, Amount, Stat, Remarks, RequestDate, RequestBy, StationID, RecordStatus, ProcessDate, ProcessBy, Dosage, IsGeneric) VALUES (5104, '2612008', '0041208', 'I', 'CS', '20052', 'ALCOHOL SWAB', 12, 90, 'N', 'BED 1''S TRAY', '2026-12-10 20:35:00', 'DR01', 'DR', 'X', '2026-12-10 21:30:00', 'CS02', NULL, '0');
INSERT INTO tbNurseCommunicationFile (RequestNum, IDNum, HospNum, PatientType, RevenueID, ItemID, Description, Quantity, Amount, Stat, Remarks, RequestDate, RequestBy, StationID, RecordStatus, ProcessDate, ProcessBy, Dosage, IsGeneric) VALUES (5105, '2612008', '0041208', 'I', 'CS', 'CS00310', 'STERILE GLOVES SIZE 7', 2, 60, 'Y', NULL, '2026-12-10 20:35:00', 'DR01', 'DR', 'X', '2026-12-10 21:30:00', 'CS02', NULL, '0');

-- Cash assessments of 2612004 (cash basis) waiting for the cashier: DR85 paid, DR86 with
-- one line paid and one revoked, DR87 still open; AssessNum 88 is the next number. Walk-in
-- customers' assessments (IDNum 'CASH', named on the line) under slips C1031D and C1032D.
INSERT INTO tbNurseClinicalAssessment (IDNum, HospNum, PatientName, AssessNum, RevenueID, ItemID, Description, Quantity, Amount, AssessDate, UserID, StationID, Status, DoctorCode, DoctorName) VALUES
('2612004', '0041204', NULL, 'DR85', 'DR', 'D005', 'NON-STRESS TEST', 1, 850, '2026-12-09 10:15:00', 'DR01', 'DR', 'Given', '1001', 'ALCANTARA, ROSARIO B.'),
('2612004', '0041204', NULL, 'DR86', 'PH', 'PH00210', 'OXYTOCIN 10 IU AMPULE', 2, 170, '2026-12-10 08:40:00', 'DR02', 'DR', 'Given', '', ''),
('2612004', '0041204', NULL, 'DR86', 'PH', 'PH00125', 'CEFAZOLIN 1 G VIAL', 1, 180, '2026-12-10 08:40:00', 'DR02', 'DR', 'REVOKED', '', ''),
('2612004', '0041204', NULL, 'DR87', 'DR', 'D002', 'DELIVERY ROOM FEE', 1, 4000, '2026-12-11 00:00:00', 'DR01', 'DR', '', '1001', 'ALCANTARA, ROSARIO B.'),
('2612004', '0041204', NULL, 'DR87', 'OX', 'X001', 'OXYGEN PER HOUR', 2.5, 625, '2026-12-11 00:00:00', 'DR01', 'DR', '', '', ''),
('CASH', 'CASH', 'DELA PEÑA, ROSARIO ', 'C1031D', 'DR', 'D005', 'NON-STRESS TEST', 1, 850, '2026-12-11 15:30:00', 'DR02', 'DR', 'Given', '1001', 'ALCANTARA, ROSARIO B.'),
('CASH', 'CASH', 'O''BRIEN, KATHLEEN', 'C1032D', 'DR', 'D005', 'NON-STRESS TEST', 1, 850, '2026-12-12 09:05:00', 'DR02', 'DR', '', '1001', 'ALCANTARA, ROSARIO B.');
UPDATE tbNurseClinicalAssessment SET RevokedBy = 'DR01', RevokeReason = 'DOUBLE ENTRY', RevokeDate = '2026-12-10 09:00:00' WHERE AssessNum = 'DR86' AND Status = 'REVOKED';

-- Returns: what the pharmacy and central supply issued to 2612003, 2612002 and
-- 2612007 under their charge slips.
INSERT INTO tbNurseLogBook (IDNum, RevenueID, ItemID, ReferenceNum, Quantity, StationID, IssueDate) VALUES
('2612003', 'PC', 'PH00125', 'C1041D', 2, NULL, '2026-12-09 17:10:00'),
('2612003', 'PC', 'PH00210', 'C1042D', 3, NULL, '2026-12-09 17:12:00'),
('2612003', 'CC', 'CS00310', 'C1042D', 6, 'DR', '2026-12-09 17:15:00'),
('2612002', 'CC', 'CS00310', 'C1037D', 2, 'DR', '2026-12-11 09:30:00'),
('2612007', 'PC', 'PH00215', 'C1033D', 3, NULL, '2026-12-11 16:40:00');

-- A clinical assessment of the OPD visit 2612101B waiting for the cashier: a
-- glucose tolerance test on serum and a chest X-ray, under DR84.
INSERT INTO tbNurseClinicalAssessment (IDNum, HospNum, PatientName, AssessNum, RevenueID, ItemID, Description, Quantity, Amount, AssessDate, UserID, StationID, Status, Remarks, Specimen, DoctorCode, DoctorName) VALUES
('2612101B', '0041213', NULL, 'DR84', 'LB', '489', 'ORAL GLUCOSE TOLERANCE TEST', 1, 900, '2026-12-12 10:05:00', 'DR01', 'DR', '', 'FASTING SINCE 10 PM', 'SR', '1005', 'FERRER, LOURDES T.'),
('2612101B', '0041213', NULL, 'DR84', 'XR', '101', 'CHEST PA', 1, 550, '2026-12-12 10:05:00', 'DR01', 'DR', '', '', '', '1005', 'FERRER, LOURDES T.');

-- Transcription notes of REYES (2612001) under AS1041: oxytocin still open, a
-- generic line (mefenamic acid) revoked, cefazolin processed by the pharmacy.
-- BILLING..tbAssessmentNum gives AS1042 next.
INSERT INTO tbNurseTranscription (HospNum, IDNum, PatientType, ItemID, Amount, Quantity, Dosage, SectionID, TransDate, RevenueID, DoctorID, OtherInfo, UserID, Remarks, Description, StationID, Transcribed, IsGeneric, AssessNum, RoomID, Status, RevokeDate) VALUES
('0041201', '2612001', 'I', 'PH00210', 85, '1', 'OD', ' ', '2026-12-11 07:30:00', 'PH', '1004', ' ', 'DR01', 'AFTER DELIVERY OF PLACENTA', 'OXYTOCIN 10 IU AMPULE', 'DR', 'Y', '0', 'AS1041', 'LR-1', '', NULL),
('0041201', '2612001', 'I', '5002', 0, '3', 'TID', ' ', '2026-12-11 07:30:00', 'PH', '1004', ' ', 'DR01', 'FOR PAIN, DR''S ORDER', 'MEFENAMIC ACID(NSAID)', 'DR', 'Y', '1', 'AS1041', 'LR-1', 'REVOKED', '2026-12-11 09:10:00'),
('0041201', '2612001', 'I', 'PH00125', 180, '1', 'OD', ' ', '2026-12-11 07:30:00', 'PH', '1004', ' ', 'DR01', '', 'CEFAZOLIN 1 G VIAL', 'DR', 'Y', '0', 'AS1041', 'LR-1', 'ORDERED C1050D', NULL);
