-- ?1 admission or visit number, ?2 procedure (other-revenue) code.
-- The procedure's RUV rate for the stay's class: the room's class for an
-- admission, 'A' for a visit.
SELECT r.Rate
FROM BUILD_FILE.tbCoProcedureRUV AS r
WHERE r.OtherRevenueID = ?2
  AND r.RateClass = ifnull((SELECT cr.RoomClassID
                            FROM PATIENT_DATA.tbPatient AS p
                            JOIN BUILD_FILE.tbCoRoom AS cr ON cr.RoomID = p.RoomID
                            WHERE p.IDNum = ?1),
                           CASE WHEN EXISTS (SELECT 1 FROM PATIENT_DATA.tbOutPatient WHERE IDNum = ?1) THEN 'A' END)
