-- ?1 department code, ?2 rate letter, ?3 exam code.
-- Amount: the exam's rate for the letter (Null when the exam has no such rate);
-- no row for an unknown department or exam.
SELECT CASE ?2 WHEN 'A' THEN RateA WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD
               WHEN 'E' THEN RateE WHEN 'F' THEN RateF WHEN 'G' THEN RateG WHEN 'H' THEN RateH END AS Amount
FROM (
  SELECT 'LB' AS Dept, LabExamID AS Code, RateA, RateB, RateC, RateD, RateE, RateF, NULL AS RateG, NULL AS RateH FROM BUILD_FILE.tbCoLabExam
  UNION ALL SELECT 'XR', XrayExamID, RateA, RateB, RateC, RateD, RateE, RateF, NULL, NULL FROM BUILD_FILE.tbCoXrayExam
  UNION ALL SELECT 'US', UltraExamID, RateA, RateB, RateC, RateD, RateE, RateF, NULL, NULL FROM BUILD_FILE.tbCoUltraExam
  UNION ALL SELECT 'PT', PTExamID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH FROM BUILD_FILE.tbCoPTExam
  UNION ALL SELECT 'CT', CTExamID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH FROM BUILD_FILE.tbCoCTExam
  UNION ALL SELECT 'NU', NucExamID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH FROM BUILD_FILE.tbCoNucExam
  UNION ALL SELECT 'PA', RTSExamID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH FROM BUILD_FILE.tbCoRTSExam
  UNION ALL SELECT 'HS', HSExamID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH FROM BUILD_FILE.tbCoHSExam
  UNION ALL SELECT 'AU', AudioExamID, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH FROM BUILD_FILE.tbCoAudioExam
) AS exams
WHERE Dept = ?1 AND CAST(Code AS TEXT) = TRIM(?3)
