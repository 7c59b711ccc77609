-- The scheduling database's clock.
SELECT getdate() AS Tdate
