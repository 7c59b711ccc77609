-- No arguments. The delivery room's discharge notices sent, printed or forwarded (F, P,
-- Y): every one not cleared yet, and the cleared ones of stays not yet discharged.
-- Not cleared first, then the newest notice first. DischargeNurse is the sender's name.
SELECT n.PatientName AS PatientName,
       COALESCE(p.RoomID, CASE WHEN o.IDNum IS NOT NULL THEN 'ER/OPD' END, '') AS RoomID,
       n.IDNum AS IDNum,
       COALESCE(TRIM(e.LastName || ', ' || IFNULL(e.FirstName, '') || ' ' || IFNULL(e.MiddleName, '')), n.SentBy, '')
         AS DischargeNurse,
       n.Noticedate AS Noticedate,
       n.ClearDate AS ClearDate
FROM STATION.TBNURSEDISCHARGENOTICE AS n
LEFT JOIN PATIENT_DATA.tbPatient AS p ON p.IDNum = n.IDNum
LEFT JOIN PATIENT_DATA.tbOutPatient AS o ON o.IDNum = n.IDNum
LEFT JOIN PASSWORD.tbPasswordMain AS e ON e.EmployeeID = n.SentBy
WHERE n.StationID = 'DR'
  AND trim(n.RecordStatus) IN ('F', 'P', 'Y')
  AND (n.ClearDate IS NULL OR COALESCE(p.DischargeDate, o.DischargeDate) IS NULL)
ORDER BY CASE WHEN n.ClearDate IS NULL THEN 0 ELSE 1 END, n.Noticedate DESC, n.NoticeID DESC
