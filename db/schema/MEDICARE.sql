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
