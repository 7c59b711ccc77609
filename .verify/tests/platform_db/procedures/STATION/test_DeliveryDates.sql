-- ?1 admission number: the delivery's date, the latest delivery of all, the
-- operation's end or else the delivery, the server's clock, the day as text.
SELECT d.IDNum, d.DateofDelivery,
  (SELECT MAX(x.DateofDelivery) FROM STATION.tbDeliveryDates AS x) AS Latest,
  IFNULL(d.OperationEnd, d.DateofDelivery) AS Ended, getdate() AS Now,
  strftime('%m/%d/%Y', d.DateofDelivery) AS Shown
FROM STATION.tbDeliveryDates AS d
WHERE d.IDNum = ?1
