-- The picker's exam catalogue, every exam; the station lists the active ones.
SELECT Status, PTExam AS Description, PTExamID AS Code
FROM BUILD_FILE.tbCoPTExam
