-- A parameter declared with a type the server does not have.
DECLARE ?1 currency;
SELECT ?1 AS Amount
