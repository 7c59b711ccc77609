-- What the station needs on the hospital's SQL Server beyond what its databases
-- already hold: the claims that keep a verified result from printing at two
-- stations at once, the procedures that take, renew and give back a claim, the
-- verified-result lists, which leave out a result a station is printing, and the
-- procedure that writes a stock-card line with its line on the stay's daily bill.
-- Applied in one step, and again after an update of the station (every batch
-- may run again):
--   sqlcmd -S dbserver,1433 -U user -P password -i db/server/STATION.sql
-- A claim's age is counted on the server's clock in UTC, which no clock change moves.

USE STATION;
GO

IF OBJECT_ID(N'dbo.tbResultPrintClaim', N'U') IS NULL
CREATE TABLE dbo.tbResultPrintClaim (
  RequestNum  int          NOT NULL,
  Department  varchar(2)   NOT NULL,  -- 'LB', 'XR', 'CT' or 'US'
  ClaimKey    varchar(40)  NOT NULL,  -- made by the claiming station, for this print only
  HostName    varchar(128) NULL,
  ClaimedAt   datetime     NOT NULL,  -- UTC
  CONSTRAINT PK_tbResultPrintClaim PRIMARY KEY (RequestNum, Department)
);
GO

-- Claims a result not printed yet (a radiology result still verified) for one
-- station's print. A claim not renewed for 10 minutes is taken over: its station
-- ended before its print finished. Answers 'CLAIMED', 'PRINTING' (another station's
-- claim holds it), 'UNVERIFIED' (a radiology result whose verification was
-- withdrawn) or 'PRINTED' (printed already, or no such result).
CREATE OR ALTER PROCEDURE dbo.sp_Nurse_ClaimResultPrint
  @RequestNum int,
  @Department varchar(2),
  @ClaimKey varchar(40)
AS
BEGIN
  SET NOCOUNT ON;
  DELETE FROM STATION..tbResultPrintClaim
  WHERE RequestNum = @RequestNum AND Department = @Department
    AND ClaimedAt <= DATEADD(minute, -10, GETUTCDATE());
  INSERT INTO STATION..tbResultPrintClaim (RequestNum, Department, ClaimKey, HostName, ClaimedAt)
  SELECT @RequestNum, @Department, @ClaimKey, HOST_NAME(), GETUTCDATE()
  WHERE NOT EXISTS (SELECT 1 FROM STATION..tbResultPrintClaim WITH (UPDLOCK, HOLDLOCK)
                    WHERE RequestNum = @RequestNum AND Department = @Department)
    AND (EXISTS (SELECT 1 FROM LABORATORY..tbLabResult
                 WHERE @Department = 'LB' AND RequestNum = @RequestNum AND Printed = 0)
         OR EXISTS (SELECT 1 FROM RADIOLOGY..tbXRResult
                    WHERE @Department = 'XR' AND RequestNum = @RequestNum AND Verified = 1 AND Printed = 0)
         OR EXISTS (SELECT 1 FROM RADIOLOGY..tbCTResult
                    WHERE @Department = 'CT' AND RequestNum = @RequestNum AND Verified = 1 AND Printed = 0)
         OR EXISTS (SELECT 1 FROM RADIOLOGY..tbUlResult
                    WHERE @Department = 'US' AND RequestNum = @RequestNum AND Verified = 1 AND Printed = 0));
  SELECT CASE
           WHEN EXISTS (SELECT 1 FROM STATION..tbResultPrintClaim
                        WHERE RequestNum = @RequestNum AND Department = @Department AND ClaimKey = @ClaimKey)
             THEN 'CLAIMED'
           WHEN EXISTS (SELECT 1 FROM STATION..tbResultPrintClaim
                        WHERE RequestNum = @RequestNum AND Department = @Department)
             THEN 'PRINTING'
           WHEN EXISTS (SELECT 1 FROM RADIOLOGY..tbXRResult
                        WHERE @Department = 'XR' AND RequestNum = @RequestNum AND Verified = 0 AND Printed = 0)
             OR EXISTS (SELECT 1 FROM RADIOLOGY..tbCTResult
                        WHERE @Department = 'CT' AND RequestNum = @RequestNum AND Verified = 0 AND Printed = 0)
             OR EXISTS (SELECT 1 FROM RADIOLOGY..tbUlResult
                        WHERE @Department = 'US' AND RequestNum = @RequestNum AND Verified = 0 AND Printed = 0)
             THEN 'UNVERIFIED'
           ELSE 'PRINTED'
         END AS Claim;
END
GO

-- Keeps one station's claim alive while its print or preview is up. Answers 1
-- while the claim is the station's, 0 when it was given back or taken over.
CREATE OR ALTER PROCEDURE dbo.sp_Nurse_RenewResultPrint
  @RequestNum int,
  @Department varchar(2),
  @ClaimKey varchar(40)
AS
BEGIN
  SET NOCOUNT ON;
  UPDATE STATION..tbResultPrintClaim SET ClaimedAt = GETUTCDATE()
  WHERE RequestNum = @RequestNum AND Department = @Department AND ClaimKey = @ClaimKey;
  SELECT COUNT(*) AS Renewed FROM STATION..tbResultPrintClaim
  WHERE RequestNum = @RequestNum AND Department = @Department AND ClaimKey = @ClaimKey;
END
GO

-- Ends one station's claim, its print done or given up. A claim taken over
-- meanwhile by another station is that station's and stays.
CREATE OR ALTER PROCEDURE dbo.sp_Nurse_ReleaseResultPrint
  @RequestNum int,
  @Department varchar(2),
  @ClaimKey varchar(40)
AS
BEGIN
  SET NOCOUNT ON;
  DELETE FROM STATION..tbResultPrintClaim
  WHERE RequestNum = @RequestNum AND Department = @Department AND ClaimKey = @ClaimKey;
END
GO

-- The laboratory results of the station's patients (its rooms' admissions and its
-- visits) not printed yet and not being printed at a station, oldest first.
CREATE OR ALTER PROCEDURE dbo.sp_Nurse_Get_LabAutoPrint
  @StationID varchar(10)
AS
BEGIN
  SET NOCOUNT ON;
  WITH station_stays AS (
    SELECT p.IDNum, p.HospNum, p.RoomID AS Room FROM PATIENT_DATA..tbPatient AS p
    JOIN BUILD_FILE..tbCoRoom AS r ON r.RoomID = p.RoomID
    WHERE r.StationID = @StationID
    UNION ALL
    SELECT o.IDNum, o.HospNum, 'ER/OPD' FROM PATIENT_DATA..tbOutPatient AS o WHERE o.StationID = @StationID
  )
  SELECT LTRIM(RTRIM(ISNULL(m.LastName, '') + ', ' + ISNULL(m.FirstName, '') + ' ' + ISNULL(m.MiddleName, '')))
           AS [Patient Name],
         e.LabExam AS Examination, l.ResultDate AS [Result Date], l.ChargeSlip AS [Charge Slip],
         l.RequestNum AS [Request No.], l.IDNum AS [Adm. No.], s.HospNum AS [Hosp. No.], s.Room, m.Sex,
         DATEDIFF(year, m.BirthDate, l.ResultDate)
           - CASE WHEN MONTH(l.ResultDate) * 100 + DAY(l.ResultDate) < MONTH(m.BirthDate) * 100 + DAY(m.BirthDate)
                  THEN 1 ELSE 0 END AS Age
  FROM LABORATORY..tbLabResult AS l
  JOIN station_stays AS s ON s.IDNum = l.IDNum
  LEFT JOIN PATIENT_DATA..tbMaster AS m ON m.HospNum = s.HospNum
  LEFT JOIN BUILD_FILE..tbCoLabExam AS e ON e.LabExamID = l.LabExamID
  WHERE l.Printed = 0
    AND NOT EXISTS (SELECT 1 FROM STATION..tbResultPrintClaim AS k WHERE k.RequestNum = l.RequestNum
                    AND k.Department = 'LB' AND k.ClaimedAt > DATEADD(minute, -10, GETUTCDATE()))
  ORDER BY l.ResultDate, l.RequestNum;
END
GO

-- @Kind 1 X-ray, 2 CT, 3 ultrasound: the verified results of that kind of the
-- station's admitted patients not printed yet and not being printed at a station,
-- oldest first, with what their print row takes.
CREATE OR ALTER PROCEDURE dbo.sp_Nurse_Get_RadiologyAutoPrint
  @StationID varchar(10),
  @Kind int
AS
BEGIN
  SET NOCOUNT ON;
  WITH results AS (
    SELECT RequestNum, IDNum, ExamID, ResultDate, ReaderID, XrayNum, b.XrayExam AS Exam, 'XR' AS Department
    FROM RADIOLOGY..tbXRResult LEFT JOIN BUILD_FILE..tbCoXrayExam AS b ON b.XrayExamID = ExamID
    WHERE @Kind = 1 AND Verified = 1 AND Printed = 0
    UNION ALL
    SELECT RequestNum, IDNum, ExamID, ResultDate, ReaderID, XrayNum, b.CTExam, 'CT'
    FROM RADIOLOGY..tbCTResult LEFT JOIN BUILD_FILE..tbCoCTExam AS b ON b.CTExamID = ExamID
    WHERE @Kind = 2 AND Verified = 1 AND Printed = 0
    UNION ALL
    SELECT RequestNum, IDNum, ExamID, ResultDate, ReaderID, XrayNum, b.UltraExam, 'US'
    FROM RADIOLOGY..tbUlResult LEFT JOIN BUILD_FILE..tbCoUltraExam AS b ON b.UltraExamID = ExamID
    WHERE @Kind = 3 AND Verified = 1 AND Printed = 0
  )
  SELECT LTRIM(RTRIM(ISNULL(m.LastName, '') + ', ' + ISNULL(m.FirstName, '') + ' ' + ISNULL(m.MiddleName, '')))
           AS [Patient Name],
         x.Exam AS Examination, x.ResultDate AS [Result Date], x.XrayNum AS [X-ray No.],
         x.RequestNum AS [Request No.], x.IDNum AS [Adm. No.], p.HospNum AS [Hosp. No.], p.RoomID AS Room,
         m.Sex, DATEDIFF(minute, m.BirthDate, x.ResultDate) / 525960 AS Age,  -- 365.25 days a year
         '' AS Findings, c.Description AS Status,
         LTRIM(RTRIM(ISNULL(a.LastName, '') + ', ' + ISNULL(a.FirstName, '') + ' ' + ISNULL(a.MiddleName, '')))
           AS [Attending Doctor],
         LTRIM(RTRIM(ISNULL(d.LastName, '') + ', ' + ISNULL(d.FirstName, '') + ' ' + ISNULL(d.MiddleName, '')))
           AS [Read By]
  FROM results AS x
  JOIN PATIENT_DATA..tbPatient AS p ON p.IDNum = x.IDNum
  JOIN BUILD_FILE..tbCoRoom AS r ON r.RoomID = p.RoomID AND r.StationID = @StationID
  LEFT JOIN PATIENT_DATA..tbMaster AS m ON m.HospNum = p.HospNum
  LEFT JOIN BUILD_FILE..tbCoCivilStatus AS c ON c.CivilStatusID = m.CivilStatusID
  LEFT JOIN BUILD_FILE..tbCoDoctor AS a ON a.DoctorID = p.AttendingDoctor1
  LEFT JOIN RADIOLOGY..tbRadiologist AS d ON d.ReaderID = x.ReaderID
  WHERE NOT EXISTS (SELECT 1 FROM STATION..tbResultPrintClaim AS k WHERE k.RequestNum = x.RequestNum
                    AND k.Department = x.Department AND k.ClaimedAt > DATEADD(minute, -10, GETUTCDATE()))
  ORDER BY x.ResultDate, x.RequestNum;
END
GO

-- One row when a result of the station's patients waits to be printed: an
-- unprinted laboratory result, or a verified, unprinted X-ray, CT or ultrasound
-- result, that no station is printing.
CREATE OR ALTER PROCEDURE dbo.sp_Nurse_Get_ResultsAutoPrint
  @StationID varchar(10)
AS
BEGIN
  SET NOCOUNT ON;
  WITH station_stays AS (
    SELECT p.IDNum FROM PATIENT_DATA..tbPatient AS p
    JOIN BUILD_FILE..tbCoRoom AS r ON r.RoomID = p.RoomID
    WHERE r.StationID = @StationID
    UNION ALL
    SELECT o.IDNum FROM PATIENT_DATA..tbOutPatient AS o WHERE o.StationID = @StationID
  ),
  waiting AS (
    SELECT RequestNum, IDNum, 'LB' AS Department FROM LABORATORY..tbLabResult WHERE Printed = 0
    UNION ALL
    SELECT RequestNum, IDNum, 'XR' FROM RADIOLOGY..tbXRResult WHERE Verified = 1 AND Printed = 0
    UNION ALL
    SELECT RequestNum, IDNum, 'CT' FROM RADIOLOGY..tbCTResult WHERE Verified = 1 AND Printed = 0
    UNION ALL
    SELECT RequestNum, IDNum, 'US' FROM RADIOLOGY..tbUlResult WHERE Verified = 1 AND Printed = 0
  )
  SELECT TOP 1 w.RequestNum, w.IDNum, @StationID AS StationID
  FROM waiting AS w
  WHERE w.IDNum IN (SELECT IDNum FROM station_stays)
    AND NOT EXISTS (SELECT 1 FROM STATION..tbResultPrintClaim AS k WHERE k.RequestNum = w.RequestNum
                    AND k.Department = w.Department AND k.ClaimedAt > DATEADD(minute, -10, GETUTCDATE()));
END
GO

USE INVENTORY;
GO

-- One line on an item's stock card, its unit price the amount over the quantity,
-- and the same line on the stay's daily bill (a visit's when the patient type is
-- 'O'): an issue, its revoke (negative) or, with a credit-memo number (25th
-- value), a return under the slip of the issue it takes back, refused when it
-- would take back more than the slip still has issued. The station passes 29
-- values in order; those named Unused it does not keep here.
CREATE OR ALTER PROCEDURE dbo.Inv_AppendStockCard
  @HospNum varchar(max),
  @IDNum varchar(max),
  @ItemID varchar(max),
  @TransDate datetime,
  @ChargeSlip varchar(max),
  @Quantity decimal(12,2),
  @Unused7 varchar(255) = NULL,
  @Amount money,
  @UserID varchar(max),
  @Dosage varchar(max),
  @Unused11 varchar(255) = NULL,
  @LocationID varchar(max),
  @Unused13 varchar(255) = NULL,
  @RoomID varchar(max),
  @Unused15 varchar(255) = NULL,
  @RevenueID varchar(max),
  @Unused17 varchar(255) = NULL,
  @Unused18 varchar(255) = NULL,
  @Unused19 varchar(255) = NULL,
  @Unused20 varchar(255) = NULL,
  @Unused21 varchar(255) = NULL,
  @PatientType varchar(max),
  @Unused23 varchar(255) = NULL,
  @Unused24 varchar(255) = NULL,
  @CreditMemoNum varchar(max),
  @Unused26 varchar(255) = NULL,
  @Unused27 varchar(255) = NULL,
  @Unused28 varchar(255) = NULL,
  @StationID varchar(max)
AS
BEGIN
  SET NOCOUNT ON;
  IF ISNULL(LTRIM(RTRIM(@CreditMemoNum)), '') <> ''
     AND ISNULL((SELECT SUM(s.Quantity) FROM INVENTORY..tbInvStockcard AS s WITH (UPDLOCK, HOLDLOCK)
                 WHERE s.IDNum = @IDNum AND s.ItemID = @ItemID AND s.RefNum = @ChargeSlip), 0) + @Quantity < 0
    THROW 50000, N'Quantity returned is greater than quantity issued.', 1;
  INSERT INTO INVENTORY..tbInvStockcard (TransDate, LocationID, ItemID, Description, TransType, Quantity, SellingPrice,
    Amount, IDNum, HospNum, RefNum, ChargeSlip, PackageID, CreditMemoNum, Remarks, UserID, StationID)
  SELECT @TransDate, @LocationID, @ItemID, (SELECT m.Description FROM INVENTORY..tbInvMaster AS m WHERE m.ItemID = @ItemID),
    CASE WHEN ISNULL(LTRIM(RTRIM(@CreditMemoNum)), '') <> '' THEN 'R' ELSE 'I' END, @Quantity,
    CASE WHEN @Quantity <> 0 THEN @Amount / @Quantity END, @Amount, @IDNum, @HospNum, @ChargeSlip, @ChargeSlip, '',
    NULLIF(LTRIM(RTRIM(@CreditMemoNum)), ''), @Dosage, @UserID, @StationID;
  INSERT INTO BILLING..tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount,
    RefNum, UserID, StationID, Status, RoomID, PatientType)
  SELECT @IDNum, @HospNum, @TransDate, @RevenueID, @ItemID,
    (SELECT m.Description FROM INVENTORY..tbInvMaster AS m WHERE m.ItemID = @ItemID),
    @Quantity, @Amount, @ChargeSlip, @UserID, @StationID, 'A', @RoomID, @PatientType
  WHERE ISNULL(@PatientType, '') <> 'O';
  INSERT INTO BILLING..tbBillOPDailyOut (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, Amount,
    RefNum, UserID, StationID, Status, RoomID, PatientType)
  SELECT @IDNum, @HospNum, @TransDate, @RevenueID, @ItemID,
    (SELECT m.Description FROM INVENTORY..tbInvMaster AS m WHERE m.ItemID = @ItemID),
    @Quantity, @Amount, @ChargeSlip, @UserID, @StationID, 'A', @RoomID, @PatientType
  WHERE ISNULL(@PatientType, '') = 'O';
END
GO
