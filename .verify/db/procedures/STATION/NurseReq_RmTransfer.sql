-- A room-transfer request: the station asks for the move instead of making it. A
-- discharged or unknown admission and an unknown room are refused, nothing kept.
DECLARE ?1 varchar(max),  -- admission number
        ?2 varchar(max),  -- room asked for
        ?3 datetime,      -- time of the transfer
        ?4 varchar(max),  -- user who signed
        ?5 money,         -- the room's daily rate
        ?6 varchar(max);  -- flag
SELECT raiserror('Admission ' || trim(?1) || ' is not in the hospital (unknown or discharged).')
WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA.tbPatient WHERE IDNum = ?1 AND DischargeDate IS NULL);
SELECT raiserror('Room ' || trim(?2) || ' does not exist.')
WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE.tbCoRoom WHERE RoomID = ?2);
INSERT INTO STATION.tbNurseRoomTransferRequest (IDNum, RoomID, TransferDate, RequestBy, RoomRate, Flag, RequestDate)
SELECT rtrim(?1), r.RoomID, ?3, ?4, ?5, ?6, getdate()
FROM BUILD_FILE.tbCoRoom AS r
WHERE r.RoomID = ?2
