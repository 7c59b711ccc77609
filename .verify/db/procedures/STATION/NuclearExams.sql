-- The picker's exam catalogue, every exam; the station lists the active ones.
SELECT Status, NucExam AS Description, NucExamID AS Code
FROM BUILD_FILE.tbCoNucExam
