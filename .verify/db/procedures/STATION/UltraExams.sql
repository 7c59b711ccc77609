-- The ultrasound exam catalogue of the request tab.
SELECT Status, UltraExam AS Description, UltraExamID AS Code, Common
FROM BUILD_FILE.tbCoUltraExam
