-- ?1 admission or visit number, ?2 department code.
-- The department's clearance row of the stay; ClearDate set = cleared.
SELECT c.IDNum, c.DeptCode, c.ClearDate, c.ClearedBy, c.Remarks
FROM PATIENT_DATA.tbPatientClearance AS c
WHERE c.IDNum = ?1 AND c.DeptCode = ?2
