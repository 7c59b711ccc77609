-- ?1 mark-up code.
-- One mark-up of the delivery room's table; no row for an unknown code.
SELECT m.MarkupID, m.MarkUp AS Markup, m.Description, m.Status, m.Operation
FROM STATION.tbDRMarkUp AS m
WHERE m.MarkupID = ?1
