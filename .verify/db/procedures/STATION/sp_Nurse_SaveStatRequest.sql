-- ?1 laboratory exam, ?2 specimen, ?3 section, ?4 user, ?5 STAT flag, ?6 station,
-- ?7 date and time of the send.
-- Keeps the exam in the user's work rows of the send, tied to the pending
-- log-book line the user has just appended for it.
INSERT INTO STATION.tbNurse_StatRequest (UserID, IDNum, RequestNum, ExamID, SpecimenID, SectionID, Stat, StationID,
  RequestDate)
SELECT ?4, c.IDNum, c.RequestNum, ?1, ?2, ?3, ?5, ?6, tsql_date(?7)
FROM STATION.tbNurseCommunicationFile AS c
WHERE c.RequestNum = (SELECT MAX(l.RequestNum) FROM STATION.tbNurseCommunicationFile AS l
                      WHERE l.RevenueID = 'LB' AND l.ItemID = ?1 AND l.RequestBy = ?4 AND l.StationID = ?6
                        AND IFNULL(l.RecordStatus, '') = '')
