-- What the station adds to the hospital's SQL Server (2012 or later): the claims
-- that keep a verified result from printing at two stations at once, the
-- procedures that take, renew and give back a claim, the procedure that writes
-- a stock-card line with its line on the stay's daily bill, the bill lines the
-- station revoked, and the read that tells whether a stay has medicines to file
-- before the write that files them; the role DeliveryRoomStation, which may use
-- them. It alters none of the hospital's objects; of its own, it drops those an
-- earlier version made that the station no longer uses. Applied in one step, and again after an update of the station (every
-- batch may run again):
--   sqlcmd -b -S dbserver,1433 -U user -P password -i db/server/STATION.sql
-- Each object it makes carries the extended property DeliveryRoomStation. Where a
-- name it uses is taken by an object without that mark, the script names it and
-- stops before it makes or changes anything. Such an object is either the first
-- version's (that version marked nothing) or somebody else's. From the first
-- version: drop the table and procedures it made (STATION..tbResultPrintClaim
-- holds only claims of prints under way), put back the hospital's own
-- sp_Nurse_Get_LabAutoPrint, sp_Nurse_Get_RadiologyAutoPrint and
-- sp_Nurse_Get_ResultsAutoPrint where it replaced them, and run this script again.
-- The claim reads, of the hospital's result tables, RequestNum (int, as the claim
-- takes it), Printed (0 until a station printed the result) and, of the radiology
-- ones, Verified (1 once the result is released to the wards); docs/server.md.
-- A claim's age is counted on the server's clock in UTC, which no clock change moves.

USE STATION;
GO

-- The names taken by objects without the station's mark, each with its database.
DECLARE @taken nvarchar(1000);
SELECT @taken = ISNULL(@taken + N', ', N'') + N'STATION..' + o.name
FROM STATION.sys.objects AS o
WHERE o.schema_id = 1
  AND o.name IN (N'tbResultPrintClaim', N'tbNurseRevokedBillLine', N'sp_Nurse_ClaimResultPrint', N'sp_Nurse_RenewResultPrint',
                 N'sp_Nurse_ReleaseResultPrint', N'sp_DR_KeepRevokedBillLine', N'sp_Nurse_Check_MedicinesToFile')
  AND NOT EXISTS (SELECT 1 FROM STATION.sys.extended_properties AS p
                  WHERE p.class = 1 AND p.major_id = o.object_id AND p.minor_id = 0
                    AND p.name = N'DeliveryRoomStation');
SELECT @taken = ISNULL(@taken + N', ', N'') + N'INVENTORY..' + o.name
FROM INVENTORY.sys.objects AS o
WHERE o.schema_id = 1 AND o.name = N'Inv_AppendStockCard'
  AND NOT EXISTS (SELECT 1 FROM INVENTORY.sys.extended_properties AS p
                  WHERE p.class = 1 AND p.major_id = o.object_id AND p.minor_id = 0
                    AND p.name = N'DeliveryRoomStation');
IF @taken IS NOT NULL
BEGIN
  RAISERROR(N'Nothing was changed: %s already exist without the station''s mark. Objects the first version of this script made carry no mark: drop them, put back the hospital''s own sp_Nurse_Get_LabAutoPrint, sp_Nurse_Get_RadiologyAutoPrint and sp_Nurse_Get_ResultsAutoPrint where that version replaced them, and run this script again. Any other such object belongs to another program: do not drop it.', 16, 1, @taken);
  SET NOEXEC ON;
END
GO

IF DATABASE_PRINCIPAL_ID(N'DeliveryRoomStation') IS NULL
  CREATE ROLE DeliveryRoomStation;
GO

IF OBJECT_ID(N'dbo.tbResultPrintClaim', N'U') IS NULL
BEGIN
  CREATE TABLE dbo.tbResultPrintClaim (
    RequestNum  int          NOT NULL,
    Department  varchar(2)   NOT NULL,  -- 'LB', 'XR', 'CT' or 'US'
    ClaimKey    varchar(40)  NOT NULL,  -- made by the claiming station, for this print only
    HostName    varchar(128) NULL,
    ClaimedAt   datetime     NOT NULL,  -- UTC
    CONSTRAINT PK_tbResultPrintClaim PRIMARY KEY (RequestNum, Department)
  );
  EXEC sys.sp_addextendedproperty N'DeliveryRoomStation', N'db/server/STATION.sql', N'SCHEMA', N'dbo',
    N'TABLE', N'tbResultPrintClaim';
END
GO

-- The stations read the claims beside the hospital's result lists.
GRANT SELECT ON dbo.tbResultPrintClaim TO DeliveryRoomStation;
GO

-- The bill lines the station revoked, each by its bill (0 the daily bill, 1 the
-- visits' bill) and BillID: the bill's reversal is a negative line with no key of
-- the line it reverses, and two identical lines of a slip are told apart only here.
IF OBJECT_ID(N'dbo.tbNurseRevokedBillLine', N'U') IS NULL
BEGIN
  CREATE TABLE dbo.tbNurseRevokedBillLine (
    Bill       int          NOT NULL,
    BillID     bigint       NOT NULL,
    IDNum      varchar(50)  NOT NULL,
    RevokedAt  datetime     NOT NULL,
    CONSTRAINT PK_tbNurseRevokedBillLine PRIMARY KEY (Bill, BillID)
  );
  EXEC sys.sp_addextendedproperty N'DeliveryRoomStation', N'db/server/STATION.sql', N'SCHEMA', N'dbo',
    N'TABLE', N'tbNurseRevokedBillLine';
END
GO

GRANT SELECT ON dbo.tbNurseRevokedBillLine TO DeliveryRoomStation;
GO

-- Claims a result not printed yet (a radiology result still verified) for one
-- station's print. A claim not renewed for 10 minutes is taken over: its station
-- ended before its print finished. Answers 'CLAIMED', 'PRINTING' (another station's
-- claim holds it), 'UNVERIFIED' (a radiology result whose verification was
-- withdrawn) or 'PRINTED' (printed already, or no such result).
IF OBJECT_ID(N'dbo.sp_Nurse_ClaimResultPrint', N'P') IS NULL
BEGIN
  EXEC (N'CREATE PROCEDURE dbo.sp_Nurse_ClaimResultPrint AS RETURN 0;');
  EXEC sys.sp_addextendedproperty N'DeliveryRoomStation', N'db/server/STATION.sql', N'SCHEMA', N'dbo',
    N'PROCEDURE', N'sp_Nurse_ClaimResultPrint';
END
GO

ALTER PROCEDURE dbo.sp_Nurse_ClaimResultPrint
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

GRANT EXECUTE ON dbo.sp_Nurse_ClaimResultPrint TO DeliveryRoomStation;
GO

-- Keeps one station's claim alive while its print or preview is up. Answers 1
-- while the claim is the station's, 0 when it was given back or taken over.
IF OBJECT_ID(N'dbo.sp_Nurse_RenewResultPrint', N'P') IS NULL
BEGIN
  EXEC (N'CREATE PROCEDURE dbo.sp_Nurse_RenewResultPrint AS RETURN 0;');
  EXEC sys.sp_addextendedproperty N'DeliveryRoomStation', N'db/server/STATION.sql', N'SCHEMA', N'dbo',
    N'PROCEDURE', N'sp_Nurse_RenewResultPrint';
END
GO

ALTER PROCEDURE dbo.sp_Nurse_RenewResultPrint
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

GRANT EXECUTE ON dbo.sp_Nurse_RenewResultPrint TO DeliveryRoomStation;
GO

-- Ends one station's claim, its print done or given up. A claim taken over
-- meanwhile by another station is that station's and stays.
IF OBJECT_ID(N'dbo.sp_Nurse_ReleaseResultPrint', N'P') IS NULL
BEGIN
  EXEC (N'CREATE PROCEDURE dbo.sp_Nurse_ReleaseResultPrint AS RETURN 0;');
  EXEC sys.sp_addextendedproperty N'DeliveryRoomStation', N'db/server/STATION.sql', N'SCHEMA', N'dbo',
    N'PROCEDURE', N'sp_Nurse_ReleaseResultPrint';
END
GO

ALTER PROCEDURE dbo.sp_Nurse_ReleaseResultPrint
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

GRANT EXECUTE ON dbo.sp_Nurse_ReleaseResultPrint TO DeliveryRoomStation;
GO

-- Keeps a bill line the station revoked, in the revoke's save; a line kept once
-- fails the save.
IF OBJECT_ID(N'dbo.sp_DR_KeepRevokedBillLine', N'P') IS NULL
BEGIN
  EXEC (N'CREATE PROCEDURE dbo.sp_DR_KeepRevokedBillLine AS RETURN 0;');
  EXEC sys.sp_addextendedproperty N'DeliveryRoomStation', N'db/server/STATION.sql', N'SCHEMA', N'dbo',
    N'PROCEDURE', N'sp_DR_KeepRevokedBillLine';
END
GO

ALTER PROCEDURE dbo.sp_DR_KeepRevokedBillLine
  @Bill int,
  @BillID bigint,
  @IDNum varchar(50)  -- as the table's column
AS
BEGIN
  SET NOCOUNT ON;
  INSERT INTO STATION..tbNurseRevokedBillLine (Bill, BillID, IDNum, RevokedAt)
  VALUES (@Bill, @BillID, @IDNum, GETDATE());
END
GO

GRANT EXECUTE ON dbo.sp_DR_KeepRevokedBillLine TO DeliveryRoomStation;
GO

-- An earlier version's posted list, which the station reads from the hospital's
-- STATION..List_All_DRCharges again: dropped where it carries the station's mark.
IF OBJECT_ID(N'dbo.sp_DR_List_PostedCharges', N'P') IS NOT NULL
  AND EXISTS (SELECT 1 FROM sys.extended_properties AS p
              WHERE p.class = 1 AND p.major_id = OBJECT_ID(N'dbo.sp_DR_List_PostedCharges') AND p.minor_id = 0
                AND p.name = N'DeliveryRoomStation')
  DROP PROCEDURE dbo.sp_DR_List_PostedCharges;
GO

-- 1 when the stay has a processed pharmacy request whose item is not filed yet as a
-- medicine to administer (what sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines
-- would file), else 0: a read, asked first, so no write runs that files nothing.
IF OBJECT_ID(N'dbo.sp_Nurse_Check_MedicinesToFile', N'P') IS NULL
BEGIN
  EXEC (N'CREATE PROCEDURE dbo.sp_Nurse_Check_MedicinesToFile AS RETURN 0;');
  EXEC sys.sp_addextendedproperty N'DeliveryRoomStation', N'db/server/STATION.sql', N'SCHEMA', N'dbo',
    N'PROCEDURE', N'sp_Nurse_Check_MedicinesToFile';
END
GO

ALTER PROCEDURE dbo.sp_Nurse_Check_MedicinesToFile
  @IDNum varchar(max)
AS
BEGIN
  SET NOCOUNT ON;
  SELECT CASE WHEN EXISTS (
      SELECT 1 FROM STATION..tbNurseCommunicationFile AS c
      WHERE c.IDNum = @IDNum AND c.RevenueID = 'PH' AND c.RecordStatus = 'X'
        AND NOT EXISTS (SELECT 1 FROM STATION..tbNursePatientMedicines AS m
                        WHERE m.IDNum = c.IDNum AND m.ItemID = c.ItemID))
    THEN 1 ELSE 0 END AS ToFile;
END
GO

GRANT EXECUTE ON dbo.sp_Nurse_Check_MedicinesToFile TO DeliveryRoomStation;
GO

USE INVENTORY;
GO

IF DATABASE_PRINCIPAL_ID(N'DeliveryRoomStation') IS NULL
  CREATE ROLE DeliveryRoomStation;
GO

-- One line on an item's stock card, its unit price the amount over the quantity,
-- and the same line on the stay's daily bill (a visit's when the patient type is
-- 'O'): an issue, its revoke (negative) or, with a credit-memo number (25th
-- value), a return under the slip of the issue it takes back, refused when it
-- would take back more than the slip still has out at its location, in quantity
-- or in value: a return counts under the slip it takes back, its ChargeSlip when
-- the department wrote it under the memo's own number. The station passes 29
-- values in order; those named Unused it does not keep here.
IF OBJECT_ID(N'dbo.Inv_AppendStockCard', N'P') IS NULL
BEGIN
  EXEC (N'CREATE PROCEDURE dbo.Inv_AppendStockCard AS RETURN 0;');
  EXEC sys.sp_addextendedproperty N'DeliveryRoomStation', N'db/server/STATION.sql', N'SCHEMA', N'dbo',
    N'PROCEDURE', N'Inv_AppendStockCard';
END
GO

ALTER PROCEDURE dbo.Inv_AppendStockCard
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
     AND EXISTS (SELECT 1 FROM (SELECT ISNULL(SUM(s.Quantity), 0) AS Quantity, ISNULL(SUM(s.Amount), 0) AS Amount
                                FROM INVENTORY..tbInvStockcard AS s WITH (UPDLOCK, HOLDLOCK)
                                WHERE s.IDNum = @IDNum AND s.ItemID = @ItemID AND s.LocationID = @LocationID
                                  AND CASE WHEN ISNULL(s.CreditMemoNum, '') <> '' AND ISNULL(s.ChargeSlip, '') <> ''
                                           THEN s.ChargeSlip ELSE s.RefNum END = @ChargeSlip) AS held
                 WHERE held.Quantity + @Quantity < 0 OR held.Amount + @Amount < 0)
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

GRANT EXECUTE ON dbo.Inv_AppendStockCard TO DeliveryRoomStation;
GO

-- A run stopped above leaves its session executing again (sqlcmd without -b, or a
-- query window).
SET NOEXEC OFF;
GO
