-- MEDICARE: the PhilHealth relative value scale and its procedures.

-- Relative value scale: one row per code (node_key) with its description and unit.
CREATE TABLE tbMedRVS (
  node_key     TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Description  TEXT COLLATE TSQL,
  Unit         NUMERIC
);

-- PhilHealth procedures by RVS code. Their description wins over the scale's own.
CREATE TABLE tbMed_Procedures (
  RVSCode      TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Description  TEXT COLLATE TSQL,
  PackageID    TEXT COLLATE TSQL
);

-- Diagnosis codes of the diagnosis-code search (ICD-10).
CREATE TABLE tbICD10 (
  ICDCode      TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  Description  TEXT COLLATE TSQL
);

-- PhilHealth CF4 clinical notes, one row per stay, kept by the CF4 entry.
CREATE TABLE tbCF4Entry (
  IDNum           TEXT COLLATE TSQL NOT NULL PRIMARY KEY,
  StationID       TEXT COLLATE TSQL,
  ChiefComplaint  TEXT COLLATE TSQL,
  PresentIllness  TEXT COLLATE TSQL,
  CourseInWard    TEXT COLLATE TSQL,
  EncodedBy       TEXT COLLATE TSQL,
  UpdatedDate     DATETIME
);
