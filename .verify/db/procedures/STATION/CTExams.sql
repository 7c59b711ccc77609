-- The picker's exam catalogue, every exam; the station lists the active ones.
SELECT Status, CTExam AS Description, CTExamID AS Code
FROM BUILD_FILE.tbCoCTExam
