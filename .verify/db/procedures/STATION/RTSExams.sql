-- The picker's exam catalogue, every exam; the station lists the active ones.
SELECT Status, RTSExam AS Description, RTSExamID AS Code
FROM BUILD_FILE.tbCoRTSExam
