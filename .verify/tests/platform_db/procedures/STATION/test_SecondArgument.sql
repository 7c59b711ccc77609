SELECT ?2 AS Second, ?1 AS First
