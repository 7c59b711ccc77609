-- ?1 hospital number, ?2 admission number, ?3 operating number: the stored chart of that
-- number and stay with the names of its team ("LAST, FIRST") and of its procedure; no
-- row for 0. The codes keep their column names (SurgeonID1, CnurseID1, ...); the names
-- take the short ones (Surgeon1, CNurse1, ...). A code of the team or the procedure
-- that more than one stored record shares is refused in words naming them, never
-- named after one of them.
WITH chart AS (SELECT * FROM STATION.tbDRChart
               WHERE HospNum = ?1 AND IDNUM = ?2 AND OPERATINGNUM = CAST(?3 AS INTEGER) AND CAST(?3 AS INTEGER) <> 0),
named AS (SELECT 'The doctor code ' AS what, d.DoctorID AS stored
          FROM chart AS c JOIN BUILD_FILE.tbCoDoctor AS d
            ON d.DoctorID IN (c.SurgeonID1, c.SurgeonID2, c.SurgeonID3, c.AnestheID, c.Anesth1, c.Anesth2, c.AROD)
          UNION ALL
          SELECT 'The employee ID ', e.EmployeeID
          FROM chart AS c JOIN PASSWORD.tbPasswordMain AS e
            ON e.EmployeeID IN (c.SnurseID1, c.SnurseID2, c.CnurseID1, c.CnurseID2, c.Nurse3)
          UNION ALL
          SELECT 'The procedure code ', o.OtherRevenueID
          FROM chart AS c JOIN BUILD_FILE.tbCoOtherRevenue AS o
            ON o.OtherSectionID = 'OR' AND o.OtherRevenueID = c.ProcedureID)
SELECT 1 FROM (SELECT refuse_shared_key(what || trim(stored), stored) AS refused FROM named GROUP BY what, stored)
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
