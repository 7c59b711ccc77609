-- ?1 hospital number. The part of the patient's fund already used, in one row
-- (0 when none was used).
SELECT ifnull(sum(u.Amount), 0) AS Amount
FROM BILLING.tbParsCDFUtilized AS u
WHERE u.HospNum = ?1
