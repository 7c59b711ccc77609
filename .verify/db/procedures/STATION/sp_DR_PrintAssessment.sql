-- ?1 assessment number.
-- Fills the print work table with the assessment's lines (revoked ones left
-- out) and returns them.
DELETE FROM STATION.tbDRAssessPrint;
INSERT INTO STATION.tbDRAssessPrint (AssessNum, RevenueID, ItemID, Description, Quantity, Amount)
SELECT AssessNum, RevenueID, ItemID, Description, Quantity, Amount
FROM STATION.tbNurseClinicalAssessment
WHERE AssessNum = trim(?1) AND IFNULL(Status, '') <> 'REVOKED'
ORDER BY LineID;
SELECT RevenueID, ItemID, Description, Quantity, Amount FROM STATION.tbDRAssessPrint ORDER BY LineID
