-- ?1 delivery number. Its babies in the order they were stored, the baby grid's 16
-- columns named as its headers; the delivery mode as its description.
SELECT b.BabyNumber AS [Baby Number], b.Sex AS [Sex], b.BabyOut AS [Baby Out], b.APGAR AS [APGAR],
       b.PlacentOut AS [Placent Out], b.Weight AS [Weight(kg)], b.Length AS [Length (cm)],
       b.HeadC AS [Head C.], b.ChestC AS [Chest C.], b.AbdominalC AS [Abdominal C.], b.ArmC AS [Arm C.],
       b.RectalC AS [Rectal C.], b.Temperature AS [Temperature], b.MotherBP AS [BP of Mother],
       ifnull(m.Description, '') AS [Delivery Mode], b.Remarks AS [Remarks]
FROM STATION.TBDELIVERYBABYINFO AS b
LEFT JOIN STATION.tbBuildDeliveryMode AS m ON m.ModeID = b.DeliveryMode
WHERE b.TRANSNUM = CAST(trim(ifnull(?1, '')) AS INTEGER) AND trim(ifnull(?1, '')) NOT IN ('', '0')
ORDER BY b.BabyID
