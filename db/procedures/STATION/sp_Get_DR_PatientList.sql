-- ?1 list kind: 'A' the in-patients, 'O' the out-patient and emergency visits;
-- ?2 last name, ?3 hospital number, ?4 admission or visit number. Each search
-- text may be empty; a non-empty one (blanks around it ignored) matches the
-- start of the stored value, in any letter case (a control character another
-- program stored in a name or number passed over, as the server's collation
-- does).
-- In-patients: admissions in the delivery room's rooms that are not discharged,
-- or were discharged since the start of yesterday. Visits: the station's visits
-- not yet released, and every visit of the last 30 days.
-- The admissions still in a bed and those discharged since yesterday are read
-- apart: the first bed by bed from the index of admissions in a bed, the others
-- along their discharge date, each then checked for its bed's station (CROSS
-- JOIN keeps that order). Neither reads the rooms' history: the list costs what
-- it shows.
-- Eight columns: hospital number, admission number, patient name, admission,
-- discharge and billing date ('' when not set, else "mm/dd/yyyy hh:mm:ss AM"),
-- cash-basis flag (1 or 0) and the cash-basis detail (ends in a comma; '' when
-- not on cash basis).
-- Ordered by name as the server compares names: a name made of joined texts is
-- no column, so it takes the server's collation only when told.
WITH stays AS (
  SELECT p.HospNum, p.IDNum,
         rtrim(ifnull(m.LastName, '')) || ', ' || rtrim(ifnull(m.FirstName, '')) || ' '
           || rtrim(ifnull(m.MiddleName, '')) AS PatientName,
         m.LastName, p.AdmDate, p.DischargeDate, p.BillingDate,
         rtrim(CASE WHEN x.OkeyPH = 0 THEN 'PHARMACY, ' ELSE '' END
            || CASE WHEN x.OkeyCS = 0 THEN 'CENTRAL SUPPLY, ' ELSE '' END
            || CASE WHEN x.OkeyLab = 0 THEN 'LABORATORY, ' ELSE '' END
            || CASE WHEN x.OkeyXray = 0 THEN 'X-RAY, ' ELSE '' END
            || CASE WHEN x.OkeyUltra = 0 THEN 'ULTRASOUND, ' ELSE '' END
            || CASE WHEN x.OkeyCT = 0 THEN 'CT-SCAN, ' ELSE '' END
            || CASE WHEN x.OkeyPT = 0 THEN 'REHABILITATION MEDICINE, ' ELSE '' END
            || CASE WHEN x.OkeyHS = 0 THEN 'HEART STATION, ' ELSE '' END
            || CASE WHEN x.OkeyRTS = 0 THEN 'RESPIRATORY THERAPY, ' ELSE '' END
            || CASE WHEN x.OkeyAU = 0 THEN 'AUDIOMETRY, ' ELSE '' END
            || CASE WHEN x.OkeyNU = 0 THEN 'NUCLEAR MEDICINE, ' ELSE '' END
            || CASE WHEN x.OkeyDR = 0 THEN 'DELIVERY ROOM, ' ELSE '' END, ' ') AS Departments
  FROM (SELECT p.HospNum, p.IDNum, p.AdmDate, p.DischargeDate, p.BillingDate
        FROM BUILD_FILE.tbCoRoom AS r JOIN PATIENT_DATA.tbPatient AS p ON p.RoomID = r.RoomID
        WHERE r.StationID = 'DR' AND p.DischargeDate IS NULL
        UNION ALL
        SELECT p.HospNum, p.IDNum, p.AdmDate, p.DischargeDate, p.BillingDate
        FROM PATIENT_DATA.tbPatient AS p CROSS JOIN BUILD_FILE.tbCoRoom AS r
        WHERE p.DischargeDate >= date(getdate(), '-1 day') AND r.RoomID = p.RoomID
          AND r.StationID = 'DR') AS p
  LEFT JOIN PATIENT_DATA.tbMaster AS m ON m.HospNum = p.HospNum
  LEFT JOIN PATIENT_DATA.tbPatient2 AS x ON x.IDNum = p.IDNum
  WHERE ?1 = 'A'
  UNION ALL
  SELECT o.HospNum, o.IDNum,
         rtrim(ifnull(m.LastName, '')) || ', ' || rtrim(ifnull(m.FirstName, '')) || ' '
           || rtrim(ifnull(m.MiddleName, '')),
         m.LastName, o.AdmDate, o.DischargeDate, o.BillingDate,
         rtrim(CASE WHEN o.RateType = 'A' THEN 'OPD CASH PATIENT, ' ELSE '' END
            || CASE WHEN x.OkeyPH = 0 THEN 'PHARMACY, ' ELSE '' END
            || CASE WHEN x.OkeyCS = 0 THEN 'CENTRAL SUPPLY, ' ELSE '' END
            || CASE WHEN x.OkeyLab = 0 THEN 'LABORATORY, ' ELSE '' END
            || CASE WHEN x.OkeyDR = 0 THEN 'DELIVERY ROOM, ' ELSE '' END, ' ')
  FROM PATIENT_DATA.tbOutPatient AS o
  LEFT JOIN PATIENT_DATA.tbMaster AS m ON m.HospNum = o.HospNum
  LEFT JOIN PATIENT_DATA.tbPatient2 AS x ON x.IDNum = o.IDNum
  WHERE ?1 = 'O' AND o.StationID = 'DR'
    AND (ifnull(o.OPDStatus, '') <> 'R' OR o.AdmDate >= date(getdate(), '-30 days'))
),
found AS (
  SELECT * FROM stays
  WHERE (trim(ifnull(?2, '')) = ''
         OR starts_with_text(ifnull(LastName, ''), trim(?2)))
    AND (trim(ifnull(?3, '')) = ''
         OR starts_with_text(ifnull(HospNum, ''), trim(?3)))
    AND (trim(ifnull(?4, '')) = ''
         OR starts_with_text(ifnull(IDNum, ''), trim(?4)))
)
SELECT HospNum, IDNum, PatientName,
       CASE WHEN AdmDate IS NULL THEN '' ELSE
         strftime('%m/%d/%Y ', AdmDate) || printf('%02d', (CAST(strftime('%H', AdmDate) AS INTEGER) + 11) % 12 + 1)
         || strftime(':%M:%S ', AdmDate) || CASE WHEN strftime('%H', AdmDate) < '12' THEN 'AM' ELSE 'PM' END
       END AS AdmissionDate,
       CASE WHEN DischargeDate IS NULL THEN '' ELSE
         strftime('%m/%d/%Y ', DischargeDate)
         || printf('%02d', (CAST(strftime('%H', DischargeDate) AS INTEGER) + 11) % 12 + 1)
         || strftime(':%M:%S ', DischargeDate) || CASE WHEN strftime('%H', DischargeDate) < '12' THEN 'AM' ELSE 'PM' END
       END AS DischargedDate,
       CASE WHEN BillingDate IS NULL THEN '' ELSE
         strftime('%m/%d/%Y ', BillingDate)
         || printf('%02d', (CAST(strftime('%H', BillingDate) AS INTEGER) + 11) % 12 + 1)
         || strftime(':%M:%S ', BillingDate) || CASE WHEN strftime('%H', BillingDate) < '12' THEN 'AM' ELSE 'PM' END
       END AS BillingDate,
       CASE WHEN Departments = '' THEN 0 ELSE 1 END AS CashBasis,
       CASE WHEN Departments = '' THEN '' ELSE 'CASH BASIS FOR ' || Departments END AS CashBasisDetail
FROM found
ORDER BY PatientName COLLATE TSQL, AdmDate DESC, IDNum
