-- ?1 user (@strID), ?2 admission number (@strIdNum), ?3 credit-memo number (@strRefNum).
-- Empties the print lines of the credit memo, whoever wrote them last, before
-- they are written again.
DELETE FROM INVENTORY.tbInvCMPrint
WHERE IdNum = ?2 AND RefNum = ?3
