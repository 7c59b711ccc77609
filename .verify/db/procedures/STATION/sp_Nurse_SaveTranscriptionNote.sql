-- One line of a transcription note for the pharmacy, open until the pharmacy
-- processes it. The quantity is kept as keyed (a fraction such as 1/2 too).
DECLARE ?1 varchar(max),   -- hospital number
        ?2 varchar(max),   -- admission or visit number
        ?3 varchar(max),   -- patient type
        ?4 varchar(max),   -- item or generic code
        ?5 money,          -- amount
        ?6 varchar(max),   -- quantity
        ?7 varchar(max),   -- dosage code
        ?8 varchar(max),   -- section
        ?9 datetime,       -- date and time of the note
        ?10 varchar(max),  -- department
        ?11 varchar(max),  -- attending doctor's code
        ?12 varchar(max),  -- other information
        ?13 varchar(max),  -- user
        ?14 varchar(max),  -- remarks
        ?15 varchar(max),  -- description
        ?16 varchar(max),  -- station
        ?17 varchar(max),  -- transcribed flag
        ?18 varchar(max),  -- generic flag
        ?19 varchar(max),  -- AS number
        ?20 varchar(max);  -- room
INSERT INTO STATION.tbNurseTranscription (HospNum, IDNum, PatientType, ItemID, Amount, Quantity, Dosage, SectionID,
  TransDate, RevenueID, DoctorID, OtherInfo, UserID, Remarks, Description, StationID, Transcribed, IsGeneric,
  AssessNum, RoomID, Status)
VALUES (trim(?1), trim(?2), ?3, trim(?4), ?5, trim(?6), trim(?7), ?8, ?9, ?10, trim(?11), ?12, trim(?13), ?14, ?15,
  ?16, ?17, ?18, trim(?19), trim(?20), '')
