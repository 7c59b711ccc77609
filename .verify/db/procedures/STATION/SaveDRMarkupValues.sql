-- ?1 mark-up code ("NEW" for a new mark-up), ?2 value, ?3 description, ?4 status
-- ("A" or "I"), ?5 operation ("*" or "+").
-- Saves a mark-up. A value that is not a number is refused as the server's
-- conversion refuses it. A new mark-up takes the next free "N" code.
SELECT raiserror('Error converting data type varchar to float.')
WHERE trim(IFNULL(?2, '')) <> '' AND tsql_convert('float', trim(?2)) IS NULL;
UPDATE STATION.tbDRMarkUp
SET MarkUp = trim(?2), Description = ?3, Status = ?4, Operation = ?5
WHERE MarkupID = ?1 AND upper(trim(?1)) <> 'NEW';
INSERT INTO STATION.tbDRMarkUp (MarkupID, MarkUp, Description, Status, Operation)
SELECT 'N' || (IFNULL(n.Top, 0) + 1), trim(?2), ?3, ?4, ?5
FROM (SELECT MAX(CAST(substr(m.MarkupID, 2) AS INTEGER)) AS Top
      FROM STATION.tbDRMarkUp AS m
      WHERE m.MarkupID LIKE 'N%' AND substr(m.MarkupID, 2) GLOB '[0-9]*') AS n
WHERE upper(trim(?1)) = 'NEW'
