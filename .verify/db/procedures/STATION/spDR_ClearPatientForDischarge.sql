-- ?1 admission or visit number, ?2 user clearing, ?3 remarks.
-- The delivery room clears the stay for discharge: its newest notice not cleared yet
-- takes the time, the user and the remarks, and the stay's DR clearance is recorded, so
-- the chart refuses new delivery-room charges from then on. A stay without a notice
-- waiting for clearing is refused and nothing is written.
SELECT raiserror('No discharge notice of ' || trim(?1) || ' waits for clearing.')
WHERE NOT EXISTS (SELECT 1 FROM STATION.TBNURSEDISCHARGENOTICE
                  WHERE IDNum = ?1 AND StationID = 'DR' AND ClearDate IS NULL
                    AND IFNULL(trim(RecordStatus), '') <> 'R');
UPDATE STATION.TBNURSEDISCHARGENOTICE
SET ClearDate = getdate(), ClearedBy = ?2, ClearRemarks = ?3
WHERE NoticeID = (SELECT max(NoticeID) FROM STATION.TBNURSEDISCHARGENOTICE
                  WHERE IDNum = ?1 AND StationID = 'DR' AND ClearDate IS NULL
                    AND IFNULL(trim(RecordStatus), '') <> 'R');
INSERT INTO PATIENT_DATA.tbPatientClearance (IDNum, DeptCode, ClearDate, ClearedBy, Remarks)
VALUES (rtrim(?1), 'DR', getdate(), ?2, ?3)
ON CONFLICT (IDNum, DeptCode) DO UPDATE SET
  ClearDate = excluded.ClearDate, ClearedBy = excluded.ClearedBy, Remarks = excluded.Remarks
