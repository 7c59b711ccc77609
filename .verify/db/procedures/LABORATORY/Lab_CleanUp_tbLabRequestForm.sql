-- ?1 user. Removes the user's request-form rows.
DELETE FROM LABORATORY.tbLabRequestForm WHERE UserID = ?1
