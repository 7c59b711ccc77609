-- Declares its first parameter and uses a second one.
DECLARE ?1 money;
SELECT ?1 + ?2 AS Total
