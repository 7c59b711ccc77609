-- Stores a delivery record from 36 values: ?1 hospital number, ?2 admission number,
-- ?3 age, ?4 room, ?5 date and time of delivery, ?6 delivery number ('' or 0 for a new
-- record), ?7, ?8 and ?11 not kept, ?9 and ?10 start and end of the operation, ?12
-- delivery mode, ?13 anesthesia type, ?14 fetus code, ?15 AOG/BS, ?16-?19 and ?34 the
-- Cesarean markers, ?20 remarks, ?21 user, ?22-?24 surgeons, ?25-?27 anesthesiologists,
-- ?28-?29 circulating and ?30-?31 scrub nurses, ?32-?33 pre- and post-operation
-- diagnosis, ?35 reference number of the posted charge, ?36 procedure ID.
-- Updates the admission's record of that number; any other number adds a record
-- under a new number.
UPDATE STATION.tbDRMasterFile SET
  HospNum = ?1, Age = ?3, RoomID = ?4, DateofDelivery = ?5, operationstart = ?9, operationend = ?10,
  deliverymode = ?12, Anesthesiatype = ?13, Fetus = ?14, aogbs = ?15,
  CSMarker1 = ?16, CSMarker2 = ?17, CSMarker3 = ?18, CSMarker4 = ?19, CSMarker5 = ?34,
  Remarks = ?20, UserID = ?21, Surgeon1 = ?22, Surgeon2 = ?23, Surgeon3 = ?24,
  Anesth1 = ?25, Anesth2 = ?26, anesth3 = ?27, CNurse1 = ?28, CNurse2 = ?29, SNurse1 = ?30, SNurse2 = ?31,
  preopdiagnosis = ?32, postopdiagnosis = ?33, RefNum = ?35, ProcedureID = ?36, TransDate = getdate()
WHERE IDNum = ?2 AND DeliveryNum = CAST(trim(ifnull(?6, '')) AS INTEGER) AND trim(ifnull(?6, '')) NOT IN ('', '0');
INSERT INTO STATION.tbDRMasterFile (HospNum, IDNum, Age, RoomID, DateofDelivery, operationstart, operationend,
  deliverymode, Anesthesiatype, Fetus, aogbs, CSMarker1, CSMarker2, CSMarker3, CSMarker4, CSMarker5, Remarks, UserID,
  Surgeon1, Surgeon2, Surgeon3, Anesth1, Anesth2, anesth3, CNurse1, CNurse2, SNurse1, SNurse2,
  preopdiagnosis, postopdiagnosis, RefNum, ProcedureID, TransDate)
SELECT ?1, ?2, ?3, ?4, ?5, ?9, ?10, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?34, ?20, ?21,
  ?22, ?23, ?24, ?25, ?26, ?27, ?28, ?29, ?30, ?31, ?32, ?33, ?35, ?36, getdate()
WHERE NOT EXISTS (SELECT 1 FROM STATION.tbDRMasterFile
                  WHERE IDNum = ?2 AND DeliveryNum = CAST(trim(ifnull(?6, '')) AS INTEGER)
                    AND trim(ifnull(?6, '')) NOT IN ('', '0'))
