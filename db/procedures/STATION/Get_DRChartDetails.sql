-- ?1 hospital number, ?2 admission number, ?3 operating number: the stored chart of that
-- number and stay with the names of its team ("LAST, FIRST") and of its procedure; no
-- row for 0. The codes keep their column names (SurgeonID1, CnurseID1, ...); the names
-- take the short ones (Surgeon1, CNurse1, ...). A code of the team or the procedure
-- that more than one stored record shares is refused in words naming them, never
-- named after one of them (only a table that keeps such twins is looked into).
WITH chart AS (SELECT * FROM STATION.tbDRChart
               WHERE HospNum = ?1 AND IDNUM = ?2 AND OPERATINGNUM = CAST(?3 AS INTEGER) AND CAST(?3 AS INTEGER) <> 0),
named (what, code, stored) AS (
  SELECT 'The doctor code ', k.code, d.DoctorID
  FROM (SELECT SurgeonID1 AS code FROM chart UNION ALL SELECT SurgeonID2 FROM chart UNION ALL SELECT SurgeonID3 FROM chart
        UNION ALL SELECT AnestheID FROM chart UNION ALL SELECT Anesth1 FROM chart UNION ALL SELECT Anesth2 FROM chart
        UNION ALL SELECT AROD FROM chart) AS k
  JOIN BUILD_FILE.tbCoDoctor AS d ON d.DoctorID = k.code
  WHERE EXISTS (SELECT 1 FROM BUILD_FILE.sqlite_master WHERE type = 'index' AND name GLOB 'uxtbCoDoctor_*_Twins')
  UNION ALL
  SELECT 'The employee ID ', k.code, e.EmployeeID
  FROM (SELECT SnurseID1 AS code FROM chart UNION ALL SELECT SnurseID2 FROM chart UNION ALL SELECT CnurseID1 FROM chart
        UNION ALL SELECT CnurseID2 FROM chart UNION ALL SELECT Nurse3 FROM chart) AS k
  JOIN PASSWORD.tbPasswordMain AS e ON e.EmployeeID = k.code
  WHERE EXISTS (SELECT 1 FROM PASSWORD.sqlite_master WHERE type = 'index' AND name GLOB 'uxtbPasswordMain_*_Twins')
  UNION ALL
  SELECT 'The procedure code ', c.ProcedureID, o.OtherRevenueID
  FROM chart AS c JOIN BUILD_FILE.tbCoOtherRevenue AS o ON o.OtherSectionID = 'OR' AND o.OtherRevenueID = c.ProcedureID
  WHERE EXISTS (SELECT 1 FROM BUILD_FILE.sqlite_master WHERE type = 'index' AND name GLOB 'uxtbCoOtherRevenue_*_Twins'))
SELECT 1 FROM (SELECT refuse_shared_key(what || trim(code), stored) AS refused FROM named GROUP BY what, code)
WHERE refused IS NOT NULL;
SELECT c.*,
  (SELECT d.LastName || ', ' || d.FirstName FROM BUILD_FILE.tbCoDoctor AS d WHERE d.DoctorID = c.SurgeonID1) AS Surgeon1,
  (SELECT d.LastName || ', ' || d.FirstName FROM BUILD_FILE.tbCoDoctor AS d WHERE d.DoctorID = c.SurgeonID2) AS Surgeon2,
  (SELECT d.LastName || ', ' || d.FirstName FROM BUILD_FILE.tbCoDoctor AS d WHERE d.DoctorID = c.SurgeonID3) AS Surgeon3,
  (SELECT d.LastName || ', ' || d.FirstName FROM BUILD_FILE.tbCoDoctor AS d WHERE d.DoctorID = c.AnestheID) AS Anesthesiologist,
  (SELECT d.LastName || ', ' || d.FirstName FROM BUILD_FILE.tbCoDoctor AS d WHERE d.DoctorID = c.Anesth1) AS Anesth1Name,
  (SELECT d.LastName || ', ' || d.FirstName FROM BUILD_FILE.tbCoDoctor AS d WHERE d.DoctorID = c.Anesth2) AS Anesth2Name,
  (SELECT d.LastName || ', ' || d.FirstName FROM BUILD_FILE.tbCoDoctor AS d WHERE d.DoctorID = c.AROD) AS ARODoctor,
  (SELECT e.LastName || ', ' || e.FirstName FROM PASSWORD.tbPasswordMain AS e WHERE e.EmployeeID = c.SnurseID1) AS SNurse1,
  (SELECT e.LastName || ', ' || e.FirstName FROM PASSWORD.tbPasswordMain AS e WHERE e.EmployeeID = c.SnurseID2) AS SNurse2,
  (SELECT e.LastName || ', ' || e.FirstName FROM PASSWORD.tbPasswordMain AS e WHERE e.EmployeeID = c.CnurseID1) AS CNurse1,
  (SELECT e.LastName || ', ' || e.FirstName FROM PASSWORD.tbPasswordMain AS e WHERE e.EmployeeID = c.CnurseID2) AS CNurse2,
  (SELECT e.LastName || ', ' || e.FirstName FROM PASSWORD.tbPasswordMain AS e WHERE e.EmployeeID = c.Nurse3) AS Nurse3Name,
  (SELECT o.OtherRevenue FROM BUILD_FILE.tbCoOtherRevenue AS o
   WHERE o.OtherSectionID = 'OR' AND o.OtherRevenueID = c.ProcedureID) AS Procedures
FROM STATION.tbDRChart AS c
WHERE c.HospNum = ?1 AND c.IDNUM = ?2 AND c.OPERATINGNUM = CAST(?3 AS INTEGER) AND CAST(?3 AS INTEGER) <> 0
