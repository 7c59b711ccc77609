-- The picker's exam catalogue, every exam; the station lists the active ones.
SELECT Status, AudioExam AS Description, AudioExamID AS Code
FROM BUILD_FILE.tbCoAudioExam
