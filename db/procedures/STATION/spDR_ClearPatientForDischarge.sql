-- ?1 admission or visit number, ?2 user clearing, ?3 remarks.
-- The delivery room clears the stay for discharge: its newest notice not cleared yet
-- takes the time, the user and the remarks, and the stay's DR clearance is recorded, so
-- the chart refuses new delivery-room charges from then on. A stay without a notice
-- waiting for clearing is refused and nothing is written, and so is a number two
-- stored clearances share.
SELECT 1 FROM (SELECT refuse_shared_key('The admission number ' || rtrim(?1), IDNum) AS refused
               FROM PATIENT_DATA.tbPatientClearance WHERE IDNum = rtrim(?1) AND DeptCode = 'DR')
WHERE refused IS NOT NULL;
SELECT raiserror('No discharge notice of ' || trim(?1) || ' waits for clearing.')
WHERE NOT EXISTS (SELECT 1 FROM STATION.TBNURSEDISCHARGENOTICE
                  WHERE IDNum = ?1 AND StationID = 'DR' AND ClearDate IS NULL
                    AND IFNULL(trim(RecordStatus), '') <> 'R');
UPDATE STATION.TBNURSEDISCHARGENOTICE
SET ClearDate = getdate(), ClearedBy = ?2, ClearRemarks = ?3
WHERE NoticeID = (SELECT max(NoticeID) FROM STATION.TBNURSEDISCHARGENOTICE
                  WHERE IDNum = ?1 AND StationID = 'DR' AND ClearDate IS NULL
                    AND IFNULL(trim(RecordStatus), '') <> 'R');
UPDATE PATIENT_DATA.tbPatientClearance SET ClearDate = getdate(), ClearedBy = ?2, Remarks = ?3
WHERE IDNum = rtrim(?1) AND DeptCode = 'DR';
INSERT INTO PATIENT_DATA.tbPatientClearance (IDNum, DeptCode, ClearDate, ClearedBy, Remarks)
SELECT rtrim(?1), 'DR', getdate(), ?2, ?3 WHERE changes() = 0
