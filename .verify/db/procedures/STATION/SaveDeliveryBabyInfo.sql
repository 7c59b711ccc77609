-- Stores one baby of a delivery: ?1 admission number, ?2 reference number, ?3-?16 the
-- grid's columns from the baby number to the mother's blood pressure, ?17 the place of
-- the delivery mode among the offered modes (ModeID order), ?18 remarks, ?19 delivery
-- number, ?20 user, ?21 the ModeID the baby had stored when its mode is no longer
-- offered (0 or missing: none). A place past the offered modes, with no stored mode,
-- stores none.
INSERT INTO STATION.TBDELIVERYBABYINFO (IDNum, RefNum, BabyNumber, Sex, BabyOut, APGAR, PlacentOut, Weight, Length,
  HeadC, ChestC, AbdominalC, ArmC, RectalC, Temperature, MotherBP, DeliveryMode, Remarks, TRANSNUM, UserID, TransDate)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16,
  ifnull((SELECT m.ModeID FROM STATION.tbBuildDeliveryMode AS m
          WHERE m.Status = 1
            AND (SELECT count(*) FROM STATION.tbBuildDeliveryMode AS e WHERE e.Status = 1 AND e.ModeID <= m.ModeID)
                = CAST(?17 AS INTEGER)),
         (SELECT m.ModeID FROM STATION.tbBuildDeliveryMode AS m WHERE m.ModeID = CAST(ifnull(?21, 0) AS INTEGER))),
  ?18, CAST(?19 AS INTEGER), ?20, getdate())
