-- Changes one note: ?1 shift label, ?2 date and time, ?3 text, ?4 the note's
-- TransNum. A note removed meanwhile is refused, so the author hears of it.
SELECT raiserror('The nurse''s note was removed by another user.')
WHERE NOT EXISTS (SELECT 1 FROM STATION.tbNurseNotes WHERE TransNum = CAST(?4 AS INTEGER));
UPDATE STATION.tbNurseNotes SET Dayshift = ?1, transdate = tsql_date(?2), Notes = ?3
WHERE TransNum = CAST(?4 AS INTEGER)
