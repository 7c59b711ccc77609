-- The admission moves to another room: a history row (from, to, time, rate, user,
-- station), then the stay's new room. A discharged or unknown admission, an unknown
-- room, the room she lies in and a room another admission lies in are refused, and
-- nothing is written. A taken room is refused without naming who lies in it.
DECLARE ?1 varchar(max),  -- admission number
        ?2 varchar(max),  -- new room
        ?3 datetime,      -- time of the transfer
        ?4 varchar(max),  -- user who signed
        ?5 money,         -- the new room's daily rate
        ?6 varchar(max),  -- flag
        ?7 varchar(max);  -- station
SELECT raiserror('Admission ' || trim(?1) || ' is not in the hospital (unknown or discharged).')
WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatient WHERE IDNum = ?1 AND DischargeDate IS NULL);
SELECT raiserror('Room ' || trim(?2) || ' does not exist.')
WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE.tbCoRoom WHERE RoomID = ?2);
SELECT raiserror('Admission ' || trim(?1) || ' already lies in room ' || trim(?2) || '.')
WHERE EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatient WHERE IDNum = ?1 AND RoomID = ?2);
SELECT raiserror('Room ' || trim(?2) || ' is taken by another patient.')
WHERE EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatient AS p
              WHERE p.RoomID = ?2 AND p.DischargeDate IS NULL AND p.IDNum <> ?1);
INSERT INTO PATIENT_DATA.tbPatientRoomTransfer (IDNum, FromRoomID, ToRoomID, TransferDate, RoomRate, UserID,
  StationID, Flag)
SELECT p.IDNum, p.RoomID, r.RoomID, ?3, ?5, ?4, ?7, ?6
FROM PATIENT_DATA.tbPatient AS p, BUILD_FILE.tbCoRoom AS r
WHERE p.IDNum = ?1 AND r.RoomID = ?2;
UPDATE PATIENT_DATA.tbPatient
SET RoomID = (SELECT RoomID FROM BUILD_FILE.tbCoRoom WHERE RoomID = ?2)
WHERE IDNum = ?1 AND DischargeDate IS NULL
