-- ?1 admission number. Asked by the clinical summary, which reads nothing from
-- it: the summary's medicines come from the confinement results.
SELECT ?1 AS IDNum WHERE 0 = 1
