-- The X-ray exam catalogue of the request tab.
SELECT Status, XrayExam AS Description, XrayExamID AS Code, Common
FROM BUILD_FILE.tbCoXrayExam
