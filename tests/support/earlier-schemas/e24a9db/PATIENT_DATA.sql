-- PATIENT_DATA: the hospital's patients, admissions, out-patient visits and settings.
-- Text columns use the TSQL collation, dates are 'YYYY-MM-DD HH:MM:SS' text or Null.
-- An IDNum ending in "B" is an out-patient or emergency visit (tbOutPatient),
-- any other IDNum an in-patient admission (tbPatient).

-- The hospital's own settings, one row. Columns 1 to 41 are loaded at log-in in this
-- order (Boolean and 16-bit settings as INTEGER, the two rates as NUMERIC).
CREATE TABLE tbHospitalInfo (
  Company                                       TEXT COLLATE TSQL,
  Address1                                      TEXT COLLATE TSQL,
  Bygeneric                                     INTEGER,
  MTSServerName                                 TEXT COLLATE TSQL,
  IsNursePrint                                  INTEGER,
  PhoneNum                                      TEXT COLLATE TSQL,
  clientname                                    TEXT COLLATE TSQL,
  TinNo                                         TEXT COLLATE TSQL,
  IsLBDirectCharging                            INTEGER,
  IsXRDirectCharging                            INTEGER,
  IsUSDirectCharging                            INTEGER,
  IsCTDirectCharging                            INTEGER,
  IsHSDirectCharging                            INTEGER,
  IsShowAmount                                  INTEGER,
  IsPrintChargeSlip                             INTEGER,
  IsCutoffClearance                             INTEGER,
  CutoffClearanceTime                           DATETIME,
  IsValidateRoomTransfer                        INTEGER,
  IsShowBillClaimSlip                           INTEGER,
  IsAllowRoomTransferWithPendingRequest         INTEGER,
  IsAllowBillingCheckListEntry                  INTEGER,
  IsAllowZeroAmountForORProcedures              INTEGER,
  IsAllowSupervisorCodeForCancellationOfCharges INTEGER,
  IsAllowPostReturnMedicinesInDR                INTEGER,
  IsAllowClinicalAssessmentWithoutValidation    INTEGER,
  IsAllowEntryOfReasonForCancellation           INTEGER,
  IsAllowByPassClinicalDepartmentCashBasis      INTEGER,
  PSIOxygenComputationType                      INTEGER,
  isstat                                        INTEGER,
  CashStatRate                                  NUMERIC,
  chargeStatRate                                NUMERIC,
  AllowZeroOnHand                               INTEGER,
  IsCompanyPrice                                INTEGER,
  isAllowEditAmount                             INTEGER,
  isquimbra                                     INTEGER,
  IsShowMarkUp                                  INTEGER,
  blnRequireRadioReason                         INTEGER,
  HighAlert                                     INTEGER,
  AutoBillingDate                               INTEGER,
  IsAllowNurseToDischarge                       INTEGER,
  isORTechPrint                                 INTEGER,
  HospitalCode                                  TEXT COLLATE TSQL,
  Address2                                      TEXT COLLATE TSQL,
  FaxNum                                        TEXT COLLATE TSQL
);

-- Patient master: one row per hospital number. Codes point into BUILD_FILE
-- (tbCoCivilStatus, tbCoNationality, tbCoReligion, tbCoCompany).
-- AccountNum equal to HospNum (or empty) means the patient pays personally.
CREATE TABLE tbMaster (
  HospNum         TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  LastName        TEXT COLLATE TSQL,
  FirstName       TEXT COLLATE TSQL,
  MiddleName      TEXT COLLATE TSQL,
  Sex             TEXT COLLATE TSQL,
  BirthDate       DATETIME,
  BirthPlace      TEXT COLLATE TSQL,
  CivilStatusID   TEXT COLLATE TSQL,
  NationalityID   TEXT COLLATE TSQL,
  ReligionID      TEXT COLLATE TSQL,
  BloodType       TEXT COLLATE TSQL,
  HouseStreet     TEXT COLLATE TSQL,
  Barangay        TEXT COLLATE TSQL,
  Town            TEXT COLLATE TSQL,
  Province        TEXT COLLATE TSQL,
  ZipCode         TEXT COLLATE TSQL,
  TelNum          TEXT COLLATE TSQL,
  Occupation      TEXT COLLATE TSQL,
  AccountNum      TEXT COLLATE TSQL,
  SpouseName      TEXT COLLATE TSQL,
  FatherName      TEXT COLLATE TSQL,
  MotherName      TEXT COLLATE TSQL,
  DateRegistered  DATETIME
);
CREATE INDEX ixMaster_Name ON tbMaster (LastName, FirstName);

-- Further patient facts: PhilHealth status ('0' = none), PhilHealth number and the
-- senior citizen ID (not empty = senior citizen).
CREATE TABLE tbMaster2 (
  HospNum          TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Philhealth       TEXT COLLATE TSQL,
  PHICNumber       TEXT COLLATE TSQL,
  SeniorCitizenID  TEXT COLLATE TSQL
);

-- In-patient admissions. Doctor columns hold BUILD_FILE..tbCoDoctor codes, RoomID a
-- BUILD_FILE..tbCoRoom room, AccountNum / AccountNumII the first and second account
-- (a company's AccountNum, or the hospital number for a personal account).
-- BillingDate set = Billing has closed the account. LateCharges 1 = open for
-- late charges (receivable update).
CREATE TABLE tbPatient (
  IDNum             TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  HospNum           TEXT COLLATE TSQL NOT NULL,
  AdmDate           DATETIME,
  DischargeDate     DATETIME,
  BillingDate       DATETIME,
  RoomID            TEXT COLLATE TSQL,
  AccountNum        TEXT COLLATE TSQL,
  AccountNumII      TEXT COLLATE TSQL,
  AdmittingDoctor   TEXT COLLATE TSQL,
  AttendingDoctor1  TEXT COLLATE TSQL,
  AttendingDoctor2  TEXT COLLATE TSQL,
  HowAdmittedID     TEXT COLLATE TSQL,
  Age               TEXT COLLATE TSQL,
  ResultID          TEXT COLLATE TSQL,
  DispositionID     TEXT COLLATE TSQL,
  LateCharges       INTEGER NOT NULL DEFAULT 0,
  UserID            TEXT COLLATE TSQL
);
CREATE INDEX ixPatient_HospNum ON tbPatient (HospNum);
CREATE INDEX ixPatient_RoomID ON tbPatient (RoomID);

-- Per-stay extension row, keyed by IDNum (admissions, and visits that have one).
-- Okey flags: 1 = the department may charge the account, 0 = Billing placed the
-- account on cash basis for it, Null = not decided (counts as allowed).
-- PackageID: an executive package (tbExecPackageCode) or an admission package
-- (tbCoADmPackage). TransplantID "0"/"1", DialysisID "0"/"1"/"2".
-- isSpecial: 0 normal, 1 or 9 special rate class F. Membership and ADMType: the
-- PhilHealth membership and admission type of the stay.
CREATE TABLE tbPatient2 (
  IDNum         TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  OkeyPH        INTEGER,
  OkeyCS        INTEGER,
  OkeyLab       INTEGER,
  OkeyXray      INTEGER,
  OkeyUltra     INTEGER,
  OkeyCT        INTEGER,
  OkeyPT        INTEGER,
  OkeyHS        INTEGER,
  OkeyRTS       INTEGER,
  OkeyAU        INTEGER,
  OkeyNU        INTEGER,
  OkeyDR        INTEGER,
  PatientsMed   INTEGER,
  PackageID     TEXT COLLATE TSQL,
  DietID        TEXT COLLATE TSQL,
  DietRemarks   TEXT COLLATE TSQL,
  TransplantID  TEXT COLLATE TSQL,
  DialysisID    TEXT COLLATE TSQL,
  VIP           INTEGER,
  isSpecial     INTEGER,
  Membership    TEXT COLLATE TSQL,
  ADMType       TEXT COLLATE TSQL
);

-- Clinical history of an admission. ADMDiagnosis is the admitting diagnosis.
CREATE TABLE tbPatientHistory (
  IDNum                TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  ADMDiagnosis         TEXT COLLATE TSQL,
  ChiefComplaint       TEXT COLLATE TSQL,
  AdmittingImpression  TEXT COLLATE TSQL,
  BriefHistory         TEXT COLLATE TSQL,
  PhysicalExamination  TEXT COLLATE TSQL,
  FinalDiagnosis       TEXT COLLATE TSQL,
  Procedures           TEXT COLLATE TSQL,
  HAMAReason           TEXT COLLATE TSQL,
  Precautions          TEXT COLLATE TSQL
);

-- Out-patient and emergency visits (IDNum ends in "B"). StationID: the station that
-- sees the visit. ERNum set = emergency visit, OPDStatus 'R' = released.
-- RateType: the OPD classification ("A" = cash, "C" = charge, "H" = class H).
CREATE TABLE tbOutPatient (
  IDNum          TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  HospNum        TEXT COLLATE TSQL NOT NULL,
  AdmDate        DATETIME,
  DischargeDate  DATETIME,
  BillingDate    DATETIME,
  StationID      TEXT COLLATE TSQL,
  ERNum          TEXT COLLATE TSQL,
  OPDStatus      TEXT COLLATE TSQL,
  RateType       TEXT COLLATE TSQL,
  AccountNum     TEXT COLLATE TSQL,
  Doctor1        TEXT COLLATE TSQL,
  Doctor2        TEXT COLLATE TSQL,
  Doctor3        TEXT COLLATE TSQL,
  Age            TEXT COLLATE TSQL,
  PackageID      TEXT COLLATE TSQL,
  LateCharges    INTEGER NOT NULL DEFAULT 0,
  UserID         TEXT COLLATE TSQL
);
CREATE INDEX ixOutPatient_HospNum ON tbOutPatient (HospNum);

-- History of a visit.
CREATE TABLE tbOutPatientHistory (
  IDNum           TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  ChiefComplaint  TEXT COLLATE TSQL,
  HowAdmittedID   TEXT COLLATE TSQL,
  Diagnosis1      TEXT COLLATE TSQL,
  Precautions     TEXT COLLATE TSQL
);

-- Department clearance of a stay: a row with a ClearDate means the department
-- (two-letter code: PH, CS, DR, LB, XR, US, OR, ...) has cleared the patient.
CREATE TABLE tbPatientClearance (
  IDNum      TEXT COLLATE TSQL NOT NULL,
  DeptCode   TEXT COLLATE TSQL NOT NULL,
  ClearDate  DATETIME,
  ClearedBy  TEXT COLLATE TSQL,
  Remarks    TEXT COLLATE TSQL,
  PRIMARY KEY (IDNum, DeptCode)
);
