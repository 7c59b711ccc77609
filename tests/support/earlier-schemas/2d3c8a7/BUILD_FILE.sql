-- BUILD_FILE: the hospital's code tables (rooms, doctors, companies, diets, revenue
-- codes, exams, packages). Text columns use the TSQL collation.

-- Nursing stations and the department code whose users sign for each.
CREATE TABLE tbCoStation (
  StationID  TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Station    TEXT COLLATE TSQL,
  DeptCode   TEXT COLLATE TSQL,
  Status     TEXT COLLATE TSQL
);

-- Room classifications: the class letter is the rate class of the room's patients.
CREATE TABLE tbCoRoomClass (
  RoomClassID  TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Description  TEXT COLLATE TSQL
);

-- Kinds of accommodation (labor room, ward, private room, ...).
CREATE TABLE tbCoAccomodation (
  AccomodationID  TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Description     TEXT COLLATE TSQL
);

-- Rooms (one row per bed) with their station, class, accommodation and daily rate.
CREATE TABLE tbCoRoom (
  RoomID          TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Description     TEXT COLLATE TSQL,
  StationID       TEXT COLLATE TSQL,
  RoomClassID     TEXT COLLATE TSQL,
  AccomodationID  TEXT COLLATE TSQL,
  RoomRate        MONEY,
  Status          TEXT COLLATE TSQL
);
CREATE INDEX ixCoRoom_Station ON tbCoRoom (StationID);

-- Doctors. A doctor's complete name is built from the name parts and Title.
CREATE TABLE tbCoDoctor (
  DoctorID        TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  LastName        TEXT COLLATE TSQL,
  FirstName       TEXT COLLATE TSQL,
  MiddleName      TEXT COLLATE TSQL,
  Title           TEXT COLLATE TSQL,
  Specialization  TEXT COLLATE TSQL,
  Status          TEXT COLLATE TSQL
);
CREATE INDEX ixCoDoctor_Name ON tbCoDoctor (LastName, FirstName);

-- Doctors' professional fees. A fee is on file when Status = 1 and Amount > 0.
CREATE TABLE tbCoDoctorBill (
  DoctorBillID  INTEGER PRIMARY KEY,
  DoctorID      TEXT COLLATE TSQL NOT NULL,
  Description   TEXT COLLATE TSQL,
  Amount        MONEY,
  Status        INTEGER
);
CREATE INDEX ixCoDoctorBill_Doctor ON tbCoDoctorBill (DoctorID);

CREATE TABLE tbCoCivilStatus (
  CivilStatusID  TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Description    TEXT COLLATE TSQL
);

-- How the patient came to be admitted or seen.
CREATE TABLE tbCoHowAdmitted (
  HowAdmittedID  TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Description    TEXT COLLATE TSQL
);

-- Nationalities. IsInternational 'Y' marks patients priced as international patients.
CREATE TABLE tbCoNationality (
  NationalityID    TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Description      TEXT COLLATE TSQL,
  IsInternational  TEXT COLLATE TSQL
);

CREATE TABLE tbCoReligion (
  ReligionID   TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Description  TEXT COLLATE TSQL
);

-- Charge accounts (companies, health plans, insurers, government). Class: 'P' prepaid
-- health plan (HMO), 'C' corporate, 'I' insurance, 'G' government.
CREATE TABLE tbCoCompany (
  AccountNum   TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Company      TEXT COLLATE TSQL,
  Class        TEXT COLLATE TSQL,
  Address      TEXT COLLATE TSQL,
  CreditLimit  MONEY,
  Status       TEXT COLLATE TSQL
);

CREATE TABLE tbCoDiet (
  DietID  TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Diet    TEXT COLLATE TSQL,
  Status  TEXT COLLATE TSQL
);

-- Executive packages (shown in the chart's caption).
CREATE TABLE tbExecPackageCode (
  PackageID    TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Description  TEXT COLLATE TSQL,
  Status       TEXT COLLATE TSQL
);

-- Admission packages tagged to a stay. Amount is the package's gross amount,
-- RateA to RateH its price per rate class. PackageGroup 2 = the delivery room's
-- packages, the ones it charges and keeps the items of.
CREATE TABLE tbCoADmPackage (
  PackageID     TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Package       TEXT COLLATE TSQL,
  Amount        MONEY,
  Status        TEXT COLLATE TSQL,
  PackageGroup  INTEGER,
  RateA         MONEY,
  RateB         MONEY,
  RateC         MONEY,
  RateD         MONEY,
  RateE         MONEY,
  RateF         MONEY,
  RateG         MONEY,
  RateH         MONEY
);

-- The items of a package: an item (stock item, service or exam) of a department
-- with its quantity and line amount. SectionID is the station keeping the list
-- ('DR'); LocationID and InventoryKind ('PH', 'CS') are set for stock items.
-- RecordStatus 'A' current, 'I' dropped from the package by a later save.
CREATE TABLE tbCoPackageItems (
  PackageID           TEXT COLLATE TSQL NOT NULL,
  RevenueID           TEXT COLLATE TSQL NOT NULL,
  ItemID              TEXT COLLATE TSQL NOT NULL,
  Description         TEXT COLLATE TSQL,
  Quantity            DECIMAL(12,2),
  Amount              MONEY,
  SectionID           TEXT COLLATE TSQL,
  PackageDescription  TEXT COLLATE TSQL,
  LocationID          TEXT COLLATE TSQL,
  InventoryKind       TEXT COLLATE TSQL,
  DosageID            TEXT COLLATE TSQL,
  RecordStatus        TEXT COLLATE TSQL,
  UserID              TEXT COLLATE TSQL,
  UpdatedDate         DATETIME,
  PRIMARY KEY (PackageID, RevenueID, ItemID)
);

-- Revenue (department) codes. LocationID: the stock location of a department that
-- sells stock items. LGRP 'P' = medicines (take a dosage). DRActive 'Y' = the
-- delivery room charges to it. IsPackage 1 = the revenue item of packages.
CREATE TABLE tbCoRevenueCode (
  RevenueID     TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  ItemName      TEXT COLLATE TSQL,
  LocationID    TEXT COLLATE TSQL,
  DRCR          TEXT COLLATE TSQL,
  LGRP          TEXT COLLATE TSQL,
  DRActive      TEXT COLLATE TSQL,
  RecordStatus  TEXT COLLATE TSQL,
  IsPackage     INTEGER NOT NULL DEFAULT 0
);

-- Services and procedures of the departments without an exam table of their own.
-- OtherSectionID is the department (revenue) code, SectionID the section inside it
-- ('PRC' = procedure), ORSection the operating-room section. RateA to RateI are the
-- prices per rate class. IsDelivery 1 marks the procedures that are a delivery (normal
-- delivery, caesarean section): the ones a delivery record is kept for.
CREATE TABLE tbCoOtherRevenue (
  OtherSectionID  TEXT COLLATE TSQL NOT NULL,
  OtherRevenueID  TEXT COLLATE TSQL NOT NULL,
  OtherRevenue    TEXT COLLATE TSQL,
  SectionID       TEXT COLLATE TSQL,
  ORSection       TEXT COLLATE TSQL,
  RateA           MONEY,
  RateB           MONEY,
  RateC           MONEY,
  RateD           MONEY,
  RateE           MONEY,
  RateF           MONEY,
  RateG           MONEY,
  RateH           MONEY,
  RateI           MONEY,
  Status          TEXT COLLATE TSQL,
  IsDelivery      INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (OtherSectionID, OtherRevenueID)
);

-- Laboratory exams. Stat: 'Y' always STAT, 'N' never, else by time of day.
-- MaxQty applies when both IsProcedure and OpenQuantity are 1.
-- Status 'A' = active, Common 'Y' = listed on the chart's request tab.
CREATE TABLE tbCoLabExam (
  LabExamID     INTEGER PRIMARY KEY,
  LabExam       TEXT COLLATE TSQL,
  LabSectionID  TEXT COLLATE TSQL,
  RateA         MONEY,
  RateB         MONEY,
  RateC         MONEY,
  RateD         MONEY,
  RateE         MONEY,
  RateF         MONEY,
  Stat          TEXT COLLATE TSQL,
  IsProcedure   INTEGER,
  OpenQuantity  INTEGER,
  MaxQty        INTEGER,
  Status        TEXT COLLATE TSQL,
  Common        TEXT COLLATE TSQL
);

CREATE TABLE tbCoXrayExam (
  XrayExamID    INTEGER PRIMARY KEY,
  XrayExam      TEXT COLLATE TSQL,
  RateA         MONEY,
  RateB         MONEY,
  RateC         MONEY,
  RateD         MONEY,
  RateE         MONEY,
  RateF         MONEY,
  IsProcedure   INTEGER,
  OpenQuantity  INTEGER,
  MaxQty        INTEGER,
  Status        TEXT COLLATE TSQL,
  Common        TEXT COLLATE TSQL
);

CREATE TABLE tbCoUltraExam (
  UltraExamID   INTEGER PRIMARY KEY,
  UltraExam     TEXT COLLATE TSQL,
  RateA         MONEY,
  RateB         MONEY,
  RateC         MONEY,
  RateD         MONEY,
  RateE         MONEY,
  RateF         MONEY,
  IsProcedure   INTEGER,
  OpenQuantity  INTEGER,
  MaxQty        INTEGER,
  Status        TEXT COLLATE TSQL,
  Common        TEXT COLLATE TSQL
);

-- Members of the laboratory profiles: ProfileID is the profile's own LabExamID,
-- LabExamID a member exam; ItemNo keeps the members' order.
CREATE TABLE tbCoLabProfile (
  ProfileID  INTEGER NOT NULL,
  LabExamID  INTEGER NOT NULL,
  ItemNo     INTEGER,
  PRIMARY KEY (ProfileID, LabExamID)
);

-- Specimens, and the specimens a laboratory exam may be done on.
CREATE TABLE tbCoLabSpecimen (
  SpecimenID  TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Specimen    TEXT COLLATE TSQL
);
-- SpecimenID may be Null on a link row: the exam's specimen is not named.
CREATE TABLE tbCoLabSpecimenExam (
  LabExamID   INTEGER NOT NULL,
  SpecimenID  TEXT COLLATE TSQL
);
CREATE INDEX ixCoLabSpecimenExam ON tbCoLabSpecimenExam (LabExamID);

-- Receivable (AR) codes of a revenue by section ('DR', 'OR') and kind
-- ('1' services, '2', '3' medicines and supplies).
CREATE TABLE tbCoARCode (
  RevenueID  TEXT COLLATE TSQL NOT NULL,
  Section    TEXT COLLATE TSQL NOT NULL,
  Kind       TEXT COLLATE TSQL NOT NULL,
  ARCode     TEXT COLLATE TSQL,
  PRIMARY KEY (RevenueID, Section, Kind)
);

-- Dosages of medicines. Frequency is how many doses a charge line takes as its quantity.
CREATE TABLE tbCoDosage (
  DosageID   TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Dosage     TEXT COLLATE TSQL,
  Frequency  TEXT COLLATE TSQL,
  Status     TEXT COLLATE TSQL
);

-- Doctors' rates per rate class, for doctors without a fee table (tbCoDoctorBill).
CREATE TABLE tbCoDoctorRate (
  DoctorID   TEXT COLLATE TSQL NOT NULL,
  RateClass  TEXT COLLATE TSQL NOT NULL,
  Amount     MONEY,
  PRIMARY KEY (DoctorID, RateClass)
);

-- Relative-unit-value rates of procedures (tbCoOtherRevenue items) per rate class.
CREATE TABLE tbCoProcedureRUV (
  OtherRevenueID  TEXT COLLATE TSQL NOT NULL,
  RateClass       TEXT COLLATE TSQL NOT NULL,
  Rate            MONEY,
  PRIMARY KEY (OtherRevenueID, RateClass)
);

-- Health-plan (HMO) prices of items by department (RevenueID) and rate class.
CREATE TABLE tbCoHMORate (
  RevenueID  TEXT COLLATE TSQL NOT NULL,
  ItemID     TEXT COLLATE TSQL NOT NULL,
  RateClass  TEXT COLLATE TSQL NOT NULL,
  HMORate    MONEY,
  PRIMARY KEY (RevenueID, ItemID, RateClass)
);

-- Exams of the departments ordered through their pickers on the chart's request
-- tab. Status 'A' = active (listed).
CREATE TABLE tbCoPTExam (
  PTExamID     INTEGER PRIMARY KEY,
  PTExam       TEXT COLLATE TSQL,
  RateA        MONEY,
  RateB        MONEY,
  RateC        MONEY,
  RateD        MONEY,
  RateE        MONEY,
  RateF        MONEY,
  RateG        MONEY,
  RateH        MONEY,
  Status       TEXT COLLATE TSQL
);

CREATE TABLE tbCoCTExam (
  CTExamID     INTEGER PRIMARY KEY,
  CTExam       TEXT COLLATE TSQL,
  RateA        MONEY,
  RateB        MONEY,
  RateC        MONEY,
  RateD        MONEY,
  RateE        MONEY,
  RateF        MONEY,
  RateG        MONEY,
  RateH        MONEY,
  Status       TEXT COLLATE TSQL
);

CREATE TABLE tbCoNucExam (
  NucExamID    INTEGER PRIMARY KEY,
  NucExam      TEXT COLLATE TSQL,
  RateA        MONEY,
  RateB        MONEY,
  RateC        MONEY,
  RateD        MONEY,
  RateE        MONEY,
  RateF        MONEY,
  RateG        MONEY,
  RateH        MONEY,
  Status       TEXT COLLATE TSQL
);

CREATE TABLE tbCoRTSExam (
  RTSExamID    INTEGER PRIMARY KEY,
  RTSExam      TEXT COLLATE TSQL,
  RateA        MONEY,
  RateB        MONEY,
  RateC        MONEY,
  RateD        MONEY,
  RateE        MONEY,
  RateF        MONEY,
  RateG        MONEY,
  RateH        MONEY,
  Status       TEXT COLLATE TSQL
);

CREATE TABLE tbCoHSExam (
  HSExamID     INTEGER PRIMARY KEY,
  HSExam       TEXT COLLATE TSQL,
  RateA        MONEY,
  RateB        MONEY,
  RateC        MONEY,
  RateD        MONEY,
  RateE        MONEY,
  RateF        MONEY,
  RateG        MONEY,
  RateH        MONEY,
  Status       TEXT COLLATE TSQL
);

CREATE TABLE tbCoAudioExam (
  AudioExamID  INTEGER PRIMARY KEY,
  AudioExam    TEXT COLLATE TSQL,
  RateA        MONEY,
  RateB        MONEY,
  RateC        MONEY,
  RateD        MONEY,
  RateE        MONEY,
  RateF        MONEY,
  RateG        MONEY,
  RateH        MONEY,
  Status       TEXT COLLATE TSQL
);
