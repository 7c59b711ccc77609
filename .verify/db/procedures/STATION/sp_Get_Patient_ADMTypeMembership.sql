-- ?1 admission or visit number.
-- The PhilHealth membership and admission type of the stay's extension row
-- ('' for an unset value); no row when the stay has none.
SELECT ifnull(x.Membership, '') AS Membership, ifnull(x.ADMType, '') AS ADMType
FROM PATIENT_DATA.tbPatient2 AS x
WHERE x.IDNum = ?1
