-- Adds a note under a new TransNum: ?1 admission number, ?2 date and time of the
-- note, ?3 its text, ?4 shift label, ?5 the signing author, ?6 station.
INSERT INTO STATION.tbNurseNotes (IDNum, transdate, Notes, Dayshift, UserID, StationID)
VALUES (trim(?1), tsql_date(?2), ?3, ?4, trim(?5), ?6)
