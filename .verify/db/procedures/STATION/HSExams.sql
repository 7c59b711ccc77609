-- The picker's exam catalogue, every exam; the station lists the active ones.
SELECT Status, HSExam AS Description, HSExamID AS Code
FROM BUILD_FILE.tbCoHSExam
