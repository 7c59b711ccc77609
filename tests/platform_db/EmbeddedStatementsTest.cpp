// The station's own T-SQL, as the pieces of the program write it, run on the
// embedded database: each statement must give what the server would.
#include "BareDatabase.h"
#include "TestRegistry.h"
#include "db/DbError.h"

#include <QTest>
#include <sqlite3.h>

namespace {

// Written in SQLite's own form, schema and table joined by one dot, and handed to create(), while
// the tests use the server's two-dot names. Some values are odd on purpose: '0012345 ' and 'c41d '
// end in a blank, 'dr01' differs in case from 'DR01', and the oxygen rows are out of date order.
// Expected rows and counts further down rest on these exact values, so adding or changing a row
// here can break tests that never mention it.
const QStringList kStatementsFixture{
    "CREATE TABLE STATION.tbMotherLabor (IDNUM TEXT COLLATE TSQL, STARTEDLABOR DATETIME, ENDLABOR DATETIME, "
    "TRANSDATE DATETIME, USERID TEXT COLLATE TSQL, HOSTNAME TEXT COLLATE TSQL, PREVIOUS INTEGER)",
    "INSERT INTO STATION.tbMotherLabor (IDNUM, STARTEDLABOR, ENDLABOR) VALUES ('0012345 ', '2026-12-12 06:00:00', "
    "NULL)",
    "INSERT INTO STATION.tbMotherLabor (IDNUM, STARTEDLABOR, ENDLABOR) VALUES "
    "('0012346', '2026-12-11 22:00:00', '2026-12-12 03:10:00')",
    "CREATE TABLE PASSWORD.tbPasswordMain (EmployeeID TEXT COLLATE TSQL, LastName TEXT COLLATE TSQL, "
    "FirstName TEXT COLLATE TSQL)",
    "INSERT INTO PASSWORD.tbPasswordMain VALUES ('DR01', 'Reyes', 'Ana'), ('DR02', 'Cruz', NULL)",
    "CREATE TABLE STATION.tbDeliveryList (IDNum TEXT COLLATE TSQL, Cnurse1 TEXT COLLATE TSQL)",
    "INSERT INTO STATION.tbDeliveryList VALUES ('0012345', 'dr01'), ('0012346', 'DR02')",
    "CREATE TABLE MEDICARE.tbMedRVS (node_key TEXT COLLATE TSQL, Description TEXT COLLATE TSQL, Unit REAL)",
    "INSERT INTO MEDICARE.tbMedRVS VALUES ('59514', 'Cesarean delivery only', 20), ('59400', 'Routine obstetric "
    "care', 18)",
    "CREATE TABLE MEDICARE.tbMed_Procedures (RVSCode TEXT COLLATE TSQL, Description TEXT COLLATE TSQL, PACKAGEID "
    "TEXT COLLATE TSQL)",
    "INSERT INTO MEDICARE.tbMed_Procedures VALUES ('59514', 'CESAREAN SECTION', NULL)",
    "CREATE TABLE BILLING.tbBillDailyBill (Refnum TEXT COLLATE TSQL, Amount REAL)",
    "CREATE TABLE BILLING.tbBillOPDailyOut (Refnum TEXT COLLATE TSQL)",
    "CREATE TABLE INVENTORY.tbInvStockcard (Refnum TEXT COLLATE TSQL, CreditMemoNum TEXT COLLATE TSQL)",
    "INSERT INTO BILLING.tbBillDailyBill VALUES ('C41D', 150.5)",
    "INSERT INTO INVENTORY.tbInvStockcard VALUES ('c41d ', NULL)",
    "CREATE TABLE STATION.tbNurse_ReportList (ReportType TEXT COLLATE TSQL, ReportName TEXT COLLATE TSQL, "
    "RecordStatus INTEGER)",
    "INSERT INTO STATION.tbNurse_ReportList VALUES ('B', 'delivery census', 1), ('A', 'Admissions', 1), "
    "('C', 'Old', 0)",
    "CREATE TABLE PATIENT_DATA.tbPatient (IDNum TEXT COLLATE TSQL, AdmDate DATETIME, BillingDate DATETIME, "
    "transplantID TEXT COLLATE TSQL)",
    "INSERT INTO PATIENT_DATA.tbPatient VALUES ('0012345', '2026-12-10 23:59:00', NULL, NULL), "
    "('0012346', '2026-12-09 08:00:00', NULL, '1'), ('0012347', '2026-12-11 01:00:00', '2026-12-12 08:00:00', NULL)",
    "CREATE TABLE BUILD_FILE.tbCoLabExam (LabexamID TEXT COLLATE TSQL, Isprocedure INTEGER, Openquantity "
    "INTEGER, MaxQty INTEGER, SpecimenID TEXT COLLATE TSQL)",
    "INSERT INTO BUILD_FILE.tbCoLabExam VALUES ('CBC', 1, 1, 3, '12'), ('FBS', 1, NULL, 5, NULL)",
    "CREATE TABLE INVENTORY.tbCSROxygen (ItemID TEXT COLLATE TSQL, TransDate DATETIME, PSI REAL)",
    "INSERT INTO INVENTORY.tbCSROxygen VALUES ('OXY1', '2026-12-12 08:00:00', 1500), ('OXY1', '2026-12-09 "
    "08:00:00', 2000), ('OXY1', '2026-12-11 20:00:00', 1700)",
    "CREATE TABLE BUILD_FILE.tbCoOtherRevenue (OtherRevenueID TEXT COLLATE TSQL, OtherRevenue TEXT COLLATE TSQL)",
    "INSERT INTO BUILD_FILE.tbCoOtherRevenue VALUES ('OXY1', 'Oxygen per PSI')",
    "CREATE TABLE BILLING.tbParsCDFTransaction (hospnum TEXT COLLATE TSQL, amount REAL)",
    "CREATE TABLE STATION.tbDRChart (OPERATINGNUM INTEGER PRIMARY KEY, IDNUM TEXT COLLATE TSQL)",
    "INSERT INTO STATION.tbDRChart VALUES (12, '0012345'), (13, '0012346')",
    "CREATE TABLE STATION.CommonExams (Code TEXT COLLATE TSQL, Exam TEXT COLLATE TSQL)",
    "INSERT INTO STATION.CommonExams VALUES ('CBC', 'Complete blood count')",
    "CREATE TABLE PATIENT_DATA.tbOutpatientHistory (IDNum TEXT COLLATE TSQL, Precautions TEXT COLLATE TSQL)",
    "INSERT INTO PATIENT_DATA.tbOutpatientHistory VALUES ('0012345B', NULL)",
    "CREATE TABLE STATION.tbNurse_StatRequest (UserID TEXT COLLATE TSQL, Code TEXT COLLATE TSQL)",
    "INSERT INTO STATION.tbNurse_StatRequest VALUES ('DR01', 'CBC'), ('DR02', 'FBS')",
    "CREATE TABLE STATION.tbDRChargeSlip (Chargeslip INTEGER, OChargeSlip INTEGER, IChargeSlip INTEGER)",
    "INSERT INTO STATION.tbDRChargeSlip VALUES (41, 7, 100)",
    "CREATE TABLE STATION.tbStationLogs (Idnum TEXT COLLATE TSQL, Transdate DATETIME, Remarks TEXT COLLATE TSQL, "
    "UserID TEXT COLLATE TSQL, Hostname TEXT COLLATE TSQL, StationID TEXT COLLATE TSQL)",
};

// Echoes its arguments with their kinds, so a test sees exactly what a call passed.
db::Recordset echoArguments(db::EmbeddedDriver&, const db::Params& args) {
  // Builds one row whose columns are a1, a2 and so on, each value written as kind:value. With no
  // arguments the row has no columns, which the tests see as empty text.
  QStringList names;
  std::vector<QVariant> row;
  for (int i = 0; i < args.size(); ++i) {
    names << QString("a%1").arg(i + 1);
    const QVariant& v = args[i];
    QString shown;
    // Null must be tested first: an empty QVariant has neither a text nor an integer type and
    // would otherwise fall through to the last branch and show as "real:". That last branch takes
    // whatever type is left, not just doubles. Both integer widths share one label, so a bound 7
    // and a parsed 3 read alike.
    if (v.isNull())
      shown = "null";
    else if (v.typeId() == QMetaType::QString)
      shown = "text:" + v.toString();
    else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
      shown = "int:" + v.toString();
    else
      shown = "real:" + v.toString();
    row.push_back(shown);
  }
  std::vector<std::vector<QVariant>> rows;
  rows.push_back(row);
  return db::Recordset(names, std::move(rows));
}

}  // namespace

class EmbeddedStatementsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<BareDatabase> db_;

 public:
  // The stand-ins echo the arguments of these procedures while the class runs;
  // the classes after it call the procedures themselves.
  EmbeddedStatementsTest() {
    // A procedure called in callsPassTheirArguments_data has to be in this list, or the call would
    // reach the real one instead of the echo.
    for (const char* name : {"Nurse_GetExamAmount", "sp_Get_Recievable_DRPatient", "SaveDRMarkupValues",
                             "spDR_LoadDischargeNoticeCount", "sp_Save_Station_Logs", "sp_hrtsearchresult",
                             "sp_Nurse_Get_CMRemarks", "sp_Save_Delivery_List_new", "Pharma_GetCMPrint"}) {
      // Procedures are registered per database; this one is called as
      // Inventory.dbo.Pharma_GetCMPrint, the others under STATION or with no database at all.
      const QString database = name == QString("Pharma_GetCMPrint") ? "INVENTORY" : "STATION";
      // Registering hands back the procedure that held the name before, and it is kept so that the
      // destructor can put it back.
      replaced_.push_back({database, name, db::registerNativeProcedure(database, name, echoArguments)});
    }
  }
  ~EmbeddedStatementsTest() override {
    // Without this the echo would stay registered after the object is gone, and later test classes
    // would get their arguments back instead of results.
    for (StandIn& standIn : replaced_)
      db::registerNativeProcedure(standIn.database, standIn.name, std::move(standIn.replaced));
  }

 private:
  // Database and name together are the key for registering again; replaced is the earlier
  // procedure, moved out when it is restored.
  struct StandIn {
    QString database;
    QString name;
    db::NativeProcedure replaced;
  };
  std::vector<StandIn> replaced_;

 private slots:
  // Qt Test runs this before each data row as well as before each plain test. A row that empties a
  // table, such as the DELETE without WHERE, therefore cannot disturb the next one.
  void init() {
    db_ = std::make_unique<BareDatabase>();
    db_->create(kStatementsFixture);
  }
  // Destroys the database before the next init builds another, so two never exist side by side
  // through db_.
  void cleanup() { db_.reset(); }

  void readsGiveTheServersRows_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("rows");
    // The test database runs on a fixed clock, 2026-12-12 09:30, and a fixed host name. The
    // weekday row and the INSERT with GetDate rely on the same moment.
    QTest::newRow("server clock") << "select GETDATE() AS Tdate"
                                  << "2026-12-12T09:30:00.000";
    QTest::newRow("host name") << "select Host_Name() AS h"
                               << "WS-DR-TEST";
    // The stored key is '0012345 ' with a blank at the end; the server ignores trailing blanks in
    // =, so the row must be found.
    QTest::newRow("TOP 1 constant, key with trailing blank")
        << "SELECT TOP 1 1 FROM STATION..TBMOTHERLABOR WHERE IDNUM = '0012345'"
        << "1";
    // The open labor has a Null ENDLABOR, which ISNULL turns into the same value as '', so it
    // matches; 0012346 has an end time and drops out. The key comes back with its stored trailing
    // blank, which shows that comparing does not trim the data.
    QTest::newRow("ISNULL on a date compared with ''")
        << "SELECT IDNUM FROM STATION..tbMotherLabor WHERE ISNULL(ENDLABOR,'')='' AND idnum  not like 'X%'"
        << "0012345 ";
    // 'dr01' finds 'DR01' because case is ignored. For DR02 the first name is Null, and + with a
    // Null operand gives Null, so the whole name is NULL rather than 'Cruz, '.
    QTest::newRow("alias = (subquery), text + text, Null name")
        << "Select IDNum, CN1Name = (select Distinct LastName+', '+FirstName From PASSWORD..tbPasswordMain Where "
           "EmployeeID = Cnurse1) From STATION..tbDeliveryList Order By IDNum"
        << "0012345|Reyes, Ana;0012346|NULL";
    // Here ISNULL shields both parts: 'Cruz' + ' ,' + '' + ' ' gives 'Cruz , ' with its last blank
    // kept.
    QTest::newRow("isnull concatenation with blanks")
        << "select isnull(lastname,'') + ' ,' +isnull(firstname,'') + ' ' AS Name from PASSWORD..tbpasswordmain "
           "where employeeid = 'DR02'"
        << "Cruz , ";
    // The aliases are declared as rvs and mp but used as RVS and MP. Code 59400 has no procedure
    // row, so the outer join must still return it, with NULL.
    QTest::newRow("left outer join, lower-case names and aliases")
        << "select rvs.node_key, MP.Description from medicare..tbmedrvs rvs left outer join "
           "medicare..tbmed_procedures mp on RVS.node_key = MP.rvscode order by rvs.node_key"
        << "59400|NULL;59514|CESAREAN SECTION";
    // The first pattern matches nothing, so the hit comes from '%cesarean%' against the stored
    // 'CESAREAN SECTION'.
    QTest::newRow("LIKE is case-insensitive")
        << "SELECT MP.RVSCODE FROM MEDICARE..TBMED_PROCEDURES MP WHERE MP.RVSCODE LIKE '%zz%' OR MP.DESCRIPTION "
           "LIKE '%cesarean%'"
        << "59514";
    // The middle table is empty. The stock card row matches in spite of its lower case and
    // trailing blank, and comes back as stored, 'c41d '.
    QTest::newRow("UNION ALL across three databases")
        << "Select Refnum From BILLING..tbBillDailyBill Where Refnum = 'C41D' Union All  Select Refnum From "
           "BILLING..tbBillOPDailyOut Where Refnum = 'C41D' Union All  Select Refnum From INVENTORY..tbInvStockcard "
           "Where Refnum = 'C41D'"
        << "C41D;c41d ";
    // The constant without a name still takes up a column, hence the empty field between the two
    // bars. Report C has status 0 and is left out.
    QTest::newRow("unnamed constant, bracketed name, order without case")
        << "Select ReportType,'',ReportName [Report Name] From STATION..tbNurse_ReportList Where RecordStatus=1 "
           "Order By ReportName"
        << "A||Admissions;B||delivery census";
    // Style 121 puts the year first, and varchar(10) cuts the text after the day, so it sorts like
    // a date. An admission at 23:59 on the 10th becomes '2026-12-10' and counts; the one on the
    // 9th does not.
    QTest::newRow("CONVERT style 121")
        << "Select IDNum From PATIENT_DATA..tbPatient Where CONVERT(varchar(10),AdmDate,121) >= '2026-12-10' "
           "order by IDNum"
        << "0012345;0012347";
    // 0012347 is billed and 0012346 is excluded by name, which leaves one patient.
    QTest::newRow("IS NULL and <>")
        << "Select IDNum From PATIENT_DATA..tbPatient Where BillingDate is NULL and IDNum <> '0012346';"
        << "0012345";
    QTest::newRow("isnull default of a Null text")
        << "Select isnull(A.transplantID,'0') AS T From PATIENT_DATA..tbPatient A Order By A.IDNum"
        << "0;1;0";
    // FBS has a Null Openquantity, which becomes 0, so the first branch fails and the result is 1,
    // not the MaxQty of 5. The runs of blanks are part of the test.
    QTest::newRow("CASE with IsNull and a trailing semicolon")
        << "Select Case            When IsNull(Isprocedure,0) = 1 and IsNull(Openquantity,0) = 1 then "
           "isnull(MaxQty,1)            Else 1        End As MaxQty From BUILD_FILE..tbCoLabExam Where LabexamID = "
           "'FBS';"
        << "1";
    // The alias follows the closing parenthesis with no blank between them. The specimen is Null,
    // so the default '47' appears.
    QTest::newRow("alias glued to a parenthesis")
        << "Select isnull(A.SpecimenID,'47')SpecimenID From BUILD_FILE..tbCoLabExam A Where LabexamID = 'fbs'"
        << "47";
    // The server numbers weekdays from Sunday as 1 by default, and the fixed date 2026-12-12 is a
    // Saturday.
    QTest::newRow("weekday: Saturday is 7") << "select datepart(dw,GETDATE()) AS DayofWeek"
                                            << "7";
    QTest::newRow("day of a date") << "select DAY(AdmDate) AS D from PATIENT_DATA..tbPatient where IDNum = '0012346'"
                                   << "9";
    QTest::newRow("three-part name") << "select count(*) AS N from Inventory.dbo.tbInvStockcard"
                                     << "1";
    QTest::newRow("top 1 * with two order keys")
        << "SELECT top 1 * From INVENTORY..tbCSROxygen Where ItemID = 'OXY1' ORDER BY ItemID, TransDate DESC"
        << "OXY1|2026-12-12T08:00:00.000|1500";
    // The earliest reading was inserted second, so TOP 1 gives the right row only if the ordering
    // is applied before the cut.
    QTest::newRow("alias.* with a joined name")
        << "SELECT TOP 1 CSR.*,OT.OTHERREVENUE AS ITEMNAME FROM INVENTORY..tbCSROxygen CSR LEFT OUTER JOIN "
           "BUILD_FILE..TBCOOTHERREVENUE OT ON OT.OTHERREVENUEID = CSR.ITEMID  ORDER BY CSR.TransDate"
        << "OXY1|2026-12-09T08:00:00.000|2000|Oxygen per PSI";
    // An aggregate without GROUP BY returns one row even when nothing matches; the expected text
    // is that single NULL, not an empty result.
    QTest::newRow("sum over no row is Null")
        << "Select sum(amount) as amount from Billing..tbParsCDFTransaction where hospnum = 'NONE'"
        << "NULL";
    // OPERATINGNUM is an integer column and the key arrives as quoted text; the two must still
    // compare as equal.
    QTest::newRow("numeric key against a quoted number")
        << "SELECT IDNUM FROM STATION..tbDRChart WHERE OPERATINGNUM = '12'"
        << "0012345";
    QTest::newRow("TOP with ORDER BY desc")
        << "SELECT TOP 1 OPERATINGNUM FROM STATION..tbDRChart WHERE IDNUM = '0012346' order by OPERATINGNUM desc"
        << "13";
    // A table name with no SELECT reads the whole table, although a bare name is also how
    // procedures are called.
    QTest::newRow("object name alone") << "STATION..CommonExams"
                                       << "CBC|Complete blood count";
    // The literal means midnight on 10 December. Compared as plain text, '2026-12-09' would sort
    // after '12/10/2026' because '2' is greater than '1', and 0012346 would wrongly be included.
    QTest::newRow("month-first date literal")
        << "Select IDNum From PATIENT_DATA..tbPatient Where AdmDate >= '12/10/2026 12:00:00 AM' order by IDNum"
        << "0012345;0012347";
    QTest::newRow("WITH (NOLOCK) hint") << "select count(*) from STATION..tbDRChart with (nolock)"
                                        << "2";
    // The dots and the plus sign inside the quotes and brackets look like syntax that gets
    // rewritten elsewhere, but here they are data and a column name. Only the doubled apostrophes
    // collapse into single ones.
    QTest::newRow("bracket and quote stay untouched")
        << "select 'a..b + ''c''' AS [x..y + z] from STATION..tbDRChart where OPERATINGNUM = 12"
        << "a..b + 'c'";
    // Counterpart to the text + text rows: with a number on both sides + must add, so 12 + 1 is 13
    // and not '121'.
    QTest::newRow("numbers still add") << "select OPERATINGNUM + 1 AS n from STATION..tbDRChart where IDNUM = '0012345'"
                                       << "13";
  }
  // Rows are compared in the order they come back, so a new case with several rows should carry an
  // ORDER BY.
  void readsGiveTheServersRows() {
    QFETCH(QString, sql);
    QFETCH(QString, rows);
    QCOMPARE(rowsText(db_->connection->open(sql)), rows);
  }

  void callsPassTheirArguments_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("arguments");
    // Quoted digits stay text: '482' must arrive as text:482, not as an integer.
    QTest::newRow("bare call, quoted arguments") << "STATION..Nurse_GetExamAmount 'LB','A','482'"
                                                 << "text:LB|text:A|text:482";
    // These spacing variants appear in the calls as written, so finding the procedure name cannot
    // depend on exactly one blank before the first argument.
    QTest::newRow("blank after the dots, two blanks before the arguments")
        << "STATION.. sp_Get_Recievable_DRPatient  'A','0012345'"
        << "text:A|text:0012345";
    QTest::newRow("name glued to the first quote") << "Station..SaveDRMarkupValues'X','1.5'"
                                                   << "text:X|text:1.5";
    // Without arguments the echo returns a row with no columns, so the expected text is empty.
    QTest::newRow("no arguments, trailing blank") << "STATION..spDR_LoadDischargeNoticeCount "
                                                  << "";
    // The dashes stand inside quotes, so they must not start a comment, and the doubled apostrophe
    // becomes one.
    QTest::newRow("leading blank, database in lower case") << " station..sp_Save_Station_Logs 'ID', 'It''s -- done'"
                                                           << "text:ID|text:It's -- done";
    QTest::newRow("no database: STATION") << "sp_hrtsearchresult 'E','77'"
                                          << "text:E|text:77";
    QTest::newRow("bare number") << "STATION..sp_Nurse_Get_CMRemarks 3"
                                 << "int:3";
    // Covers the kinds side by side: NULL is not the same as '', -12.5 keeps its sign, and ' lead'
    // keeps its leading blank. The final semicolon is not part of the last argument.
    QTest::newRow("negative decimal, NULL, empty text and a semicolon")
        << "STATION..sp_Save_Delivery_List_new '0012345', NULL,-12.5, '', ' lead';"
        << "text:0012345|null|real:-12.5|text:| text: lead";
    QTest::newRow("three-part name") << "Inventory.dbo.Pharma_GetCMPrint 'CM001'"
                                     << "text:CM001";
    QTest::newRow("EXEC with bound values") << "EXEC STATION..Nurse_GetExamAmount ?, ?"
                                            << "text:LB|int:7";
  }
  void callsPassTheirArguments() {
    QFETCH(QString, sql);
    QFETCH(QString, arguments);
    // A question mark anywhere in the text selects the two bound values, here only in the EXEC
    // row. A new row with ? inside a quoted argument would get them too.
    const db::Params params = sql.contains('?') ? db::Params{"LB", 7} : db::Params{};
    QString expected = arguments;
    // The expected text of the mixed row has a blank after its last bar, which the echo does not
    // produce; this takes it out. The blank after "text:" stays, since it belongs to the argument.
    expected.replace("| text: lead", "|text: lead");
    QCOMPARE(rowsText(db_->connection->execute(sql, params)), expected);
  }

  void writesChangeWhatTheServerWould_data() {
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("rows");
    // SQLite's own + would turn both texts into numbers, 'X' into 0 and '0012346' into 12346, and
    // store 12346. The expected X0012346 proves the text was joined.
    QTest::newRow("'X' + IDNUM marks the row, never adds")
        << "UPDATE STATION..TBMOTHERLABOR SET IDNUM = 'X' + IDNUM WHERE IDNUM = '0012346'"
        << "SELECT IDNUM FROM STATION..tbMotherLabor ORDER BY IDNUM"
        << "0012345 ;X0012346";
    // The filter is written 'dr01' but the stored user is 'DR01', so the row goes only if case is
    // ignored.
    QTest::newRow("DELETE without FROM") << "DELETE STATION..tbNurse_StatRequest Where UserID = 'dr01'"
                                         << "SELECT UserID FROM STATION..tbNurse_StatRequest"
                                         << "DR02";
    QTest::newRow("DELETE without FROM or WHERE") << "Delete STATION..tbNurse_StatRequest"
                                                  << "SELECT count(*) FROM STATION..tbNurse_StatRequest"
                                                  << "0";
    // The literal with AM must be stored in the same form as the other dates, or later comparisons
    // would fail. GetDate and Host_Name inside VALUES give the fixed clock and host.
    QTest::newRow("INSERT with GetDate, Host_Name and NULL")
        << "INSERT INTO STATION..TBMOTHERLABOR (IDNUM,STARTEDLABOR,ENDLABOR,TRANSDATE,USERID,HOSTNAME,PREVIOUS) "
           "VALUES ('0012399','12/12/2026 08:15:00 AM',NULL,getdate(),'DR01',HOST_NAME(),0)"
        << "SELECT STARTEDLABOR, ENDLABOR, TRANSDATE, HOSTNAME FROM STATION..tbMotherLabor WHERE IDNUM = '0012399'"
        << "2026-12-12T08:15:00.000|NULL|2026-12-12T09:30:00.000|WS-DR-TEST";
    QTest::newRow("doubled apostrophe, runs of blanks")
        << " UPDATE PATIENT_DATA..TBOUTPATIENTHISTORY   SET PRECAUTIONS = 'Mother''s allergy'  Where IDNum ='0012345B'"
        << "select Precautions from PATIENT_DATA..tbOutpatientHistory Where IDNum ='0012345B'"
        << "Mother's allergy";
    // With no WHERE the single counter row changes from 41 to 7.
    QTest::newRow("update without blank before =, no WHERE") << "Update Station..tbDRChargeSlip Set ChargeSlip= 7;"
                                                             << "select Chargeslip from STATION..tbDRChargeSlip"
                                                             << "7";
  }
  void writesChangeWhatTheServerWould() {
    QFETCH(QString, write);
    QFETCH(QString, check);
    QFETCH(QString, rows);
    // The outcome is judged by the second statement, not by what the write returns, so a write
    // that silently matched no row fails here.
    db_->connection->execute(write);
    QCOMPARE(rowsText(db_->connection->open(check)), rows);
  }

  // The second column is a fragment the error text must contain, so whoever reads the error learns
  // which construct or name was refused.
  void untranslatableTextIsRefusedByName_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("named");
    QTest::newRow("variable") << "SELECT @count = 1"
                              << "@count";
    QTest::newRow("temporary table") << "SELECT * FROM #work"
                                     << "#work";
    QTest::newRow("select into") << "SELECT IDNum INTO STATION..tbCopy FROM PATIENT_DATA..tbPatient"
                                 << "INTO";
    QTest::newRow("TOP in a union")
        << "SELECT TOP 1 Refnum FROM BILLING..tbBillDailyBill UNION ALL SELECT Refnum FROM BILLING..tbBillOPDailyOut"
        << "TOP inside a UNION";
    // The expected fragment is the quoted semicolon. One semicolon at the very end is accepted, as
    // other rows show; one followed by more text is not.
    QTest::newRow("two statements") << "DELETE STATION..tbDRChart; DELETE STATION..tbDRChargeSlip"
                                    << "';'";
    QTest::newRow("unknown database") << "SELECT * FROM NOWHERE..tbX"
                                      << "NOWHERE";
    QTest::newRow("unknown procedure") << "STATION..sp_Does_Not_Exist 'A'"
                                       << "sp_Does_Not_Exist";
    QTest::newRow("unclosed quote") << "SELECT * FROM STATION..tbDRChart WHERE IDNUM = 'abc"
                                    << "Unclosed quotation";
    QTest::newRow("unknown style") << "SELECT CONVERT(varchar(10), AdmDate, 999) FROM PATIENT_DATA..tbPatient"
                                   << "999";
  }
  void untranslatableTextIsRefusedByName() {
    QFETCH(QString, sql);
    QFETCH(QString, named);
    // A plain check that something was thrown would not do, since both the message and the number
    // are examined.
    try {
      db_->connection->execute(sql);
      QFAIL("the statement ran");
    } catch (const db::DbError& e) {
      QVERIFY2(e.description().contains(named), qPrintable(e.description()));
      // Refused like any statement SQLite cannot run: its number of a statement error.
      QCOMPARE(e.nativeError(), long(SQLITE_ERROR));
    }
  }

  void aFailureCarriesSqlitesExtendedCode() {
    // Key 7 is free in the fixture, which holds 12 and 13, so this insert must succeed for the
    // next one to collide.
    db_->connection->execute("INSERT INTO STATION..tbDRChart (OPERATINGNUM, IDNUM) VALUES (7, '0012345')");
    try {
      db_->connection->execute("INSERT INTO STATION..tbDRChart (OPERATINGNUM, IDNUM) VALUES (7, '0012346')");
      QFAIL("the duplicate went in");
    } catch (const db::DbError& e) {
      // The extended code names the exact constraint: 1555 for a primary key, where the basic code
      // 19 would say merely that some constraint failed.
      QCOMPARE(e.nativeError(), long(SQLITE_CONSTRAINT_PRIMARYKEY));
      QVERIFY2(e.description().contains("UNIQUE"), qPrintable(e.description()));
    }
  }

  void textComparesLikeTheServer() {
    // Literals and bound values have no column to take a collation from, and plain SQLite would
    // compare them byte by byte and find them different. The cases cover two literals, two bound
    // values and the result of ISNULL.
    QCOMPARE(rowsText(db_->connection->open("SELECT CASE WHEN 'Abc  ' = 'ABC' THEN 1 ELSE 0 END AS Same")),
             QString("1"));
    QCOMPARE(rowsText(db_->connection->open("SELECT CASE WHEN ? = ? THEN 1 ELSE 0 END AS Same", {"Abc  ", "ABC"})),
             QString("1"));
    QCOMPARE(rowsText(db_->connection->open("SELECT CASE WHEN ISNULL(NULL,'Y') = 'y' THEN 1 ELSE 0 END AS Same")),
             QString("1"));
    // The counter-check: texts that differ in a letter must remain unequal.
    QCOMPARE(rowsText(db_->connection->open("SELECT CASE WHEN 'Abc' = 'Abd' THEN 1 ELSE 0 END AS Same")), QString("0"));
    QCOMPARE(rowsText(db_->connection->open("SELECT count(*) FROM PASSWORD..tbPasswordMain WHERE EmployeeID = ?",
                                            {"dr01  "})),
             QString("1"));
    QCOMPARE(rowsText(db_->connection->open(
                 "SELECT count(DISTINCT IDNUM) FROM STATION..tbMotherLabor WHERE IDNUM IN ('0012345', '0012345  ')")),
             QString("1"));
  }

  void nullStaysDistinctFromEmpty() {
    // Both fixture rows have a code, so IS NULL finds just this new row.
    db_->connection->execute("INSERT INTO STATION..tbNurse_StatRequest (UserID, Code) VALUES (?, ?)",
                             {QString(""), QVariant()});
    db::Recordset r = db_->connection->open("SELECT UserID, Code FROM STATION..tbNurse_StatRequest WHERE Code IS NULL");
    QCOMPARE(r.recordCount(), 1);
    // An empty text must not come back as Null. The differing spellings of the field names show
    // that lookup ignores case.
    QVERIFY(!r.field("userid").isNull());
    QCOMPARE(r.field("UserID").toString(), QString(""));
    QVERIFY(r.field("CODE").isNull());
  }

  void everyTextOfALongListReadsAsStored() {
    // Repeating short texts, texts around sixteen bytes, letters outside ASCII,
    // blanks and Nulls; the second column turns from a few marks to unique codes.
    db_->create(
        {"CREATE TABLE STATION.tbNurse_Handover (Seq INTEGER, UserID TEXT COLLATE TSQL, Code TEXT COLLATE "
         "TSQL)"});
    // The first three users are equal under the TSQL collation, yet each must come back in its own
    // spelling. The two long texts have 16 and 17 characters; the last has eight letters but takes
    // 16 bytes in UTF-8.
    const QVariantList users{
        "DR01", "dr01", "DR01 ", QString(""), "PEÑA", QVariant(), "0123456789ABCDEF", "0123456789ABCDEFG", "ÑÑÑÑÑÑÑÑ"};
    QVariantList codes;
    // Up to row 119 the code is Null at multiples of 7 and otherwise zero to two X: row 3 gives
    // '', row 4 'X', row 5 'XX', row 7 Null. From row 120 on each code is unique, such as 'CBC
    // 120'.
    for (int i = 0; i < 200; ++i)
      codes << (i >= 120     ? QVariant(QString("CBC %1").arg(i))
                : i % 7 == 0 ? QVariant()
                             : QVariant(QString(i % 3, 'X')));
    for (int i = 0; i < codes.size(); ++i)
      db_->connection->execute("INSERT INTO STATION..tbNurse_Handover (Seq, UserID, Code) VALUES (?, ?, ?)",
                               {i, users[i % users.size()], codes[i]});
    // Sorting by Seq ties result row i to the inputs of index i; without it the comparison below
    // would have no defined order.
    const db::Recordset r = db_->connection->open("SELECT UserID, Code FROM STATION..tbNurse_Handover ORDER BY Seq");
    QCOMPARE(r.recordCount(), int(codes.size()));
    const std::vector<std::vector<QVariant>> rows = r.rows();
    for (int i = 0; i < codes.size(); ++i) {
      const std::vector<QVariant>& row = rows[std::size_t(i)];
      // Null is checked on its own because toString() gives empty text for both Null and ''.
      QCOMPARE(row[0].isNull(), users[i % users.size()].isNull());
      QCOMPARE(row[0].toString(), users[i % users.size()].toString());
      QCOMPARE(row[1].isNull(), codes[i].isNull());
      QCOMPARE(row[1].toString(), codes[i].toString());
    }
  }

  void hostileTextIsStoredAsTyped() {
    const QString remark = "O'Brien's note -- '; DROP TABLE tbStationLogs; --";
    // Four values fill the marks for Idnum, Remarks, UserID and StationID, while the date and host
    // come from functions in between. Since the remark is bound, its quotes, dashes and semicolon
    // are never read as SQL.
    db_->connection->execute(
        "Insert Into STATION..tbStationLogs(Idnum,Transdate,Remarks,UserID,Hostname,StationID) "
        "Values(?,GetDate(), ?,?,Host_Name(),?)",
        {"0012345", remark, "DR01", "DR"});
    QCOMPARE(rowsText(db_->connection->open("SELECT Remarks FROM STATION..tbStationLogs WHERE Idnum = ?", {"0012345"})),
             remark);
  }

  void wrongNumberOfValuesIsRefused() {
    // Two values for one mark must raise an error instead of dropping the extra one.
    QVERIFY_THROWS_EXCEPTION(db::DbError,
                             db_->connection->open("SELECT * FROM STATION..tbDRChart WHERE IDNUM = ?", {"a", "b"}));
  }

  void recordsetWalksForwardAndCounts() {
    db::Recordset r = db_->connection->open("SELECT OPERATINGNUM FROM STATION..tbDRChart ORDER BY OPERATINGNUM");
    QCOMPARE(r.recordCount(), 2);
    // Positions count from 1, and 0 means there is no current row. The count is known before the
    // first move.
    QCOMPARE(r.absolutePosition(), 1);
    QCOMPARE(r.field(0).toInt(), 12);
    r.moveNext();
    QCOMPARE(r.field("operatingnum").toInt(), 13);
    r.moveNext();
    QVERIFY(r.eof());
    QCOMPARE(r.absolutePosition(), 0);
    // Reading past the end throws instead of giving an empty value, and so does asking for a
    // column the result does not have.
    QVERIFY_THROWS_EXCEPTION(db::DbError, r.field(0));
    QVERIFY_THROWS_EXCEPTION(db::DbError, db_->connection->open("SELECT 1 AS a").field("b"));
  }
};
// The .moc include that follows is needed because this Q_OBJECT class is declared in a .cpp file.
STATION_TEST(EmbeddedStatementsTest);
#include "EmbeddedStatementsTest.moc"
