// The SQL Server driver's ODBC path, run for real through unixODBC and the
// SQLite ODBC driver: the same connection string, binding, result and error
// code as on the hospital's server (the T-SQL itself needs the server).
#include "BareDatabase.h"
#include "TestRegistry.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "db/DbError.h"
#include "db/ServerDriver.h"

#include <QTemporaryDir>
#include <QTest>

// Runs the server driver over real ODBC connections, each against a SQLite file in a temporary
// directory. Qt Test calls init and cleanup around every data row, so a row starts with no tables
// and creates the ones it needs. logon builds the settings, serverLike swaps in the driver that
// returns one result per statement, and connect turns either into an open connection. Slots ending
// in _data fill the columns that the slot of the same base name reads with QFETCH.
class ServerDriverTest : public QObject {
  Q_OBJECT
  std::unique_ptr<QTemporaryDir> dir_;

  // The default password holds a semicolon and a closing brace, so each test that connects with it
  // also depends on correct quoting.
  db::ServerLogon logon(const QString& password = "p;w}d") const {
    db::ServerLogon l;
    l.odbcDriver = "SQLite3";
    l.database = dir_->path() + "/server.db";
    l.user = "station";
    l.password = password;
    // Left empty because set-up statements meant for the server, such as SET NOCOUNT ON, are
    // refused by the SQLite driver and would make every connect fail.
    l.sessionSetup = {};
    return l;
  }

  // The same database through the test driver that answers like the server
  // with one result per statement of a text.
  db::ServerLogon serverLike() const {
    db::ServerLogon l = logon();
    l.odbcDriver = STATION_TEST_ODBC_DRIVER;
    return l;
  }

  // Throws db::DbError when the driver can't be loaded or a set-up statement fails; two tests
  // below rely on that.
  static std::unique_ptr<db::Connection> connect(const db::ServerLogon& logon) {
    return std::make_unique<db::Connection>(std::make_unique<db::ServerDriver>(logon));
  }

 private slots:
  void init() { dir_ = std::make_unique<QTemporaryDir>(); }
  // Deletes the directory with its database file. Connections are locals of the test functions, so
  // they are already closed by now.
  void cleanup() { dir_.reset(); }

  void valuesWithConnectionStringCharactersAreQuoted_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << "Nurse1"
                           << "Nurse1";
    // The semicolon would end the attribute, so the value is wrapped in braces, and its own
    // closing brace is doubled to keep it from ending the wrapping: p;w}d becomes {p;w}}d}.
    QTest::newRow("semicolon and closing brace") << "p;w}d"
                                                 << "{p;w}}d}";
    QTest::newRow("an attribute of its own") << "x;DATABASE=master"
                                             << "{x;DATABASE=master}";
    // Only closing braces are doubled; an opening one just forces the wrapping.
    QTest::newRow("opening brace") << "{abc"
                                   << "{{abc}";
    QTest::newRow("blank at the end") << "secret "
                                      << "{secret }";
    // A backslash alone does not call for braces, while the comma in the next row does.
    QTest::newRow("instance name") << "HISSERVER\\SQL2019"
                                   << "HISSERVER\\SQL2019";
    QTest::newRow("host and port") << "10.0.0.5,1433"
                                   << "{10.0.0.5,1433}";
    // An empty value stays empty and does not become a pair of braces.
    QTest::newRow("empty") << ""
                           << "";
  }
  void valuesWithConnectionStringCharactersAreQuoted() {
    QFETCH(QString, value);
    QFETCH(QString, quoted);
    QCOMPARE(db::odbcQuoted(value), quoted);
  }

  void aHostilePasswordConnects() {
    const auto connection = connect(logon("p;w}d"));
    // The semicolons on both sides pin the whole attribute, so a password cut short or running
    // into its neighbour would not match.
    QVERIFY(connection->connectionString().contains(";PWD={p;w}}d};"));
    connection->execute("CREATE TABLE tbStationLogs (Idnum TEXT, Remarks TEXT)");
    connection->execute("INSERT INTO tbStationLogs VALUES (?, ?)", {"2612001", "Log In"});
    // The rows are where the logon pointed, not in a database the password named.
    const auto again = connect(logon("another;one}"));
    QCOMPARE(again->open("SELECT Remarks FROM tbStationLogs WHERE Idnum = ?", {"2612001"}).text("Remarks"),
             QString("Log In"));
  }

  void boundValuesComeBackAsSent_data() {
    QTest::addColumn<QVariant>("value");
    QTest::newRow("apostrophe and trailing blanks") << QVariant(QString("DELA CRUZ, O'NEIL  "));
    QTest::newRow("non-ASCII letters") << QVariant(QString::fromUtf16(u"PE\u00D1AFRANCIA, NI\u00D1O \u20AC"));
    QTest::newRow("whole amount") << QVariant(1500);
    QTest::newRow("decimal amount") << QVariant(1234.75);
    QTest::newRow("date at midnight") << QVariant(db::wallClock(QDate(2026, 12, 12), QTime(0, 0)));
    QTest::newRow("date and time") << QVariant(db::wallClock(QDate(2026, 12, 11), QTime(23, 59, 30)));
    QTest::newRow("Null") << QVariant();
    // A null that still carries the type QString, unlike the untyped one above; both must come
    // back as null.
    QTest::newRow("Null text") << QVariant(QMetaType::fromType<QString>());
  }
  void boundValuesComeBackAsSent() {
    QFETCH(QVariant, value);
    const auto connection = connect(logon());
    // Value has no declared type, so SQLite stores what was bound without converting it to a
    // column affinity.
    connection->execute("CREATE TABLE tbValues (Kind TEXT, Value)");
    // SQLite has no date storage type; the ODBC driver reports a timestamp because of the declared
    // DATETIME, so dates need a table of their own.
    connection->execute("CREATE TABLE tbDates (Kind TEXT, Value DATETIME)");
    const bool date = value.typeId() == QMetaType::QDateTime;
    const QString table = date ? "tbDates" : "tbValues";
    connection->execute("INSERT INTO " + table + " (Kind, Value) VALUES (?, ?)", {"x", value});
    const db::Recordset r = connection->open("SELECT Value FROM " + table + " WHERE Kind = ?", {"x"});
    QCOMPARE(r.recordCount(), 1);
    const QVariant back = r.value("Value");
    QCOMPARE(back.isNull(), value.isNull());
    // A null converts to an empty string or 0, so comparing contents further down would say
    // nothing about it.
    if (value.isNull()) return;
    if (date)
      QCOMPARE(back.toDateTime(), value.toDateTime());
    else if (value.typeId() == QMetaType::QString)
      QCOMPARE(back.toString(), value.toString());
    else
      QCOMPARE(back.toDouble(), value.toDouble());
  }

  void aStatementWithoutColumnsGivesNoRows() {
    const auto connection = connect(logon());
    connection->execute("CREATE TABLE tbCounter (n INTEGER)");
    const db::Recordset r = connection->execute("INSERT INTO tbCounter VALUES (?)", {1});
    // An INSERT yields no result columns, and the caller gets an empty recordset, not an error.
    QCOMPARE(r.fieldCount(), 0);
    QCOMPARE(r.recordCount(), 0);
  }

  void rowsComeFromTheFirstResultWithColumns_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("rows");
    // The update raises 1041 to 1042 and the select subtracts 1, so 1041 shows that both
    // statements ran, in order.
    QTest::newRow("a row count before the select")
        << "UPDATE tbDRChargeSlip SET Chargeslip = Chargeslip + 1; SELECT Chargeslip - 1 AS Drawn FROM tbDRChargeSlip"
        << "1041";
    // The semicolon inside the literal is data and must not split the statement.
    QTest::newRow("two row counts before the select") << "UPDATE tbDRChargeSlip SET Chargeslip = Chargeslip + 1; "
                                                         "INSERT INTO tbStationLogs VALUES ('2612001', 'SLIP; DRAWN'); "
                                                         "SELECT Remarks FROM tbStationLogs"
                                                      << "SLIP; DRAWN";
    QTest::newRow("the first select, not a later one")
        << "UPDATE tbDRChargeSlip SET Chargeslip = 7; SELECT Chargeslip FROM tbDRChargeSlip; SELECT 'other' AS x"
        << "7";
    QTest::newRow("no select: no rows") << "UPDATE tbDRChargeSlip SET Chargeslip = 1; DELETE FROM tbStationLogs"
                                        << "";
  }
  void rowsComeFromTheFirstResultWithColumns() {
    QFETCH(QString, sql);
    QFETCH(QString, rows);
    const auto connection = connect(serverLike());
    connection->execute("CREATE TABLE tbDRChargeSlip (Chargeslip INTEGER)");
    connection->execute("INSERT INTO tbDRChargeSlip VALUES (1041)");
    connection->execute("CREATE TABLE tbStationLogs (Idnum TEXT, Remarks TEXT)");
    db::Recordset r = connection->execute(sql);
    QStringList seen;
    // A recordset without rows is at eof from the start, so seen stays empty and joins to the
    // empty string that the last row expects.
    for (; !r.eof(); r.moveNext()) seen << r.field(0).toString();
    QCOMPARE(seen.join(','), rows);
  }

  void aFailureAfterTheRowCountsIsAnError() {
    const auto connection = connect(serverLike());
    connection->execute("CREATE TABLE tbDRChargeSlip (Chargeslip INTEGER)");
    // The update succeeds and gives the first result; the missing table only shows up when moving
    // on to the next one. That failure must not pass for the end of the results.
    QVERIFY_THROWS_EXCEPTION(
        db::DbError, connection->execute("UPDATE tbDRChargeSlip SET Chargeslip = 1; SELECT * FROM tbNoSuchTable"));
  }

  void sessionSetupRunsOnConnecting() {
    db::ServerLogon l = logon();
    l.sessionSetup = {"CREATE TEMP TABLE tbSession (n INTEGER)"};
    const auto connection = connect(l);
    // A temporary table is visible only to the connection that created it, so a count of 1 proves
    // the set-up ran on this very connection.
    QCOMPARE(connection->open("SELECT COUNT(*) AS n FROM sqlite_temp_master WHERE name = ?", {"tbSession"})
                 .field("n")
                 .toInt(),
             1);

    l.sessionSetup = {"SET NOCOUNT ON"};  // the server's statement: this driver refuses it
    QVERIFY_THROWS_EXCEPTION(db::DbError, connect(l));
  }

  void failuresCarryTheProvidersText() {
    const auto connection = connect(logon());
    try {
      connection->open("SELECT * FROM tbNoSuchTable");
      QFAIL("no error");
    } catch (const db::DbError& e) {
      QVERIFY2(e.description().contains("tbNoSuchTable"), qPrintable(e.description()));
      // The driver's native error number (the SQLite ODBC driver reports SQLite's code).
      QCOMPARE(e.nativeError(), 1L);
    }
    db::ServerLogon l = logon();
    l.odbcDriver = "No Such Driver";
    QVERIFY_THROWS_EXCEPTION(db::DbError, connect(l));
  }

  void transactionsCommitAndRollBack() {
    const auto connection = connect(logon());
    // Created outside any transaction, so the rollback below leaves the table in place.
    connection->execute("CREATE TABLE tbSlip (n INTEGER)");
    {
      // Goes out of scope without commit, which rolls the insert of 1 back.
      db::Transaction t(*connection);
      connection->execute("INSERT INTO tbSlip VALUES (?)", {1});
    }
    {
      db::Transaction t(*connection);
      connection->execute("INSERT INTO tbSlip VALUES (?)", {2});
      t.commit();
    }
    QCOMPARE(connection->open("SELECT n FROM tbSlip").recordCount(), 1);
    // The count alone could not tell which insert survived; the value 2 shows it was the committed
    // one.
    QCOMPARE(connection->open("SELECT n FROM tbSlip").field("n").toInt(), 2);
  }

  // The same column read through this driver and through the embedded one
  // comes back as the same type with the same value.
  void bothDriversGiveTheSameTypeForAColumn_data() {
    QTest::addColumn<QString>("declared");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("datetime") << "DATETIME"
                              << "2026-12-12 20:25:00" << QVariant(db::wallClock(QDate(2026, 12, 12), QTime(20, 25)));
    // Midnight must stay a date with a time and not shrink to a plain date.
    QTest::newRow("datetime at midnight")
        << "DATETIME"
        << "2026-12-12 00:00:00" << QVariant(db::wallClock(QDate(2026, 12, 12), QTime(0, 0)));
    QTest::newRow("date") << "DATE"
                          << "2026-12-12" << QVariant(QDate(2026, 12, 12));
    // The declared type decides, not the content: text that looks like a date stays a string.
    QTest::newRow("a date's text in a text column")
        << "TEXT"
        << "2026-12-12 20:25:00" << QVariant(QString("2026-12-12 20:25:00"));
  }
  void bothDriversGiveTheSameTypeForAColumn() {
    QFETCH(QString, declared);
    QFETCH(QString, stored);
    QFETCH(QVariant, expected);
    const auto server = connect(logon());
    server->execute("CREATE TABLE tbDates (IDNum TEXT, Value " + declared + ")");
    server->execute("INSERT INTO tbDates VALUES ('2612001', '" + stored + "')");
    BareDatabase embedded;
    embedded.create({"CREATE TABLE STATION.tbDates (IDNum TEXT, Value " + declared + ")",
                     "INSERT INTO STATION.tbDates VALUES ('2612001', '" + stored + "')"});
    const QVariant viaServer = server->open("SELECT Value FROM tbDates").value("Value");
    const QVariant viaEmbedded = embedded.connection->open("SELECT Value FROM STATION..tbDates").value("Value");
    // Types are compared separately because QVariant equality can hold across numeric types, as
    // with an int 1 and a double 1.0.
    QCOMPARE(viaServer.typeId(), expected.typeId());
    QCOMPARE(viaServer, expected);
    QCOMPARE(viaEmbedded.typeId(), viaServer.typeId());
    QCOMPARE(viaEmbedded, viaServer);
  }
};
// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after it, as
// the next line does.
STATION_TEST(ServerDriverTest);
#include "ServerDriverTest.moc"
