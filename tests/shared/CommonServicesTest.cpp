/*
 * Checks the shared station services against a test database that the fixture builds anew for each
 * test: the server clock, the station log, the error guards, saves in a transaction and two small
 * UI helpers. Most tests provoke a real failure, such as a missing table, a released user or a
 * lock held by a second station, then read back what the user was shown and which rows were left.
 * UiTestMode has to exist before the failing call, since the messages are afterwards read from the
 * test support instead of a window. Data-driven tests get their rows from the slot of the same
 * name ending in _data.
 */
#include "CommonServices.h"
#include "OtherStationHold.h"
#include "TestRegistry.h"
#include "TestStation.h"
#include "TestUi.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "db/DbError.h"
#include "db/DiagnosticLog.h"
#include "db/SharedKeys.h"

#include <QFile>
#include <QProgressBar>
#include <QTest>
#include <optional>

#include "ui/TestMode.h"

// Q_OBJECT in a .cpp file needs the moc include at the end of the file; without it the class has
// no meta-object and the slots cannot be run.
class CommonServicesTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test and again for each data row, so a test may drop a table or
  // release the user without spoiling the next one.
  void init() { setUpStation(); }
  void cleanup() { tearDownStation(); }

  void serverDateComesFromTheServerClock() {
    GetServerDate(*ctx_);
    QCOMPARE(ctx_->ServerDate, db::wallClock(testsupport::kTestNow));
  }

  void stationLogRowCarriesHostAndServerTime() {
    // The four values after the context end up in Idnum, Remarks, UserID and StationID. Host and
    // time are not passed in, so the service has to supply them. The apostrophe in the remark must
    // survive the insert unchanged.
    WriteStationLog(*ctx_, "0012345", "UPDATE PRECAUTIONS: Mother's allergy", "DR01", "DR");
    db::Recordset r = ctx_->connection().open(
        "SELECT Idnum, Transdate, Remarks, UserID, Hostname, StationID FROM STATION..tbStationLogs");
    QCOMPARE(r.recordCount(), 1);
    QCOMPARE(r.text("Idnum"), QString("0012345"));
    QCOMPARE(r.field("Transdate").toDateTime(), db::wallClock(testsupport::kTestNow));
    QCOMPARE(r.text("Remarks"), QString("UPDATE PRECAUTIONS: Mother's allergy"));
    QCOMPARE(r.text("UserID"), QString("DR01"));
    QCOMPARE(r.text("Hostname"), testsupport::kTestHost);
    QCOMPARE(r.text("StationID"), QString("DR"));
  }

  // The log entry is secondary to the nurse's work: a failure must neither throw nor show a
  // message, but the lost remark has to turn up in the diagnostic log.
  void stationLogFailureNeverReachesTheCaller() {
    testsupport::UiTestMode ui;
    ctx_->connection().execute("DROP TABLE STATION..tbStationLogs");
    // An older log could already hold the words looked for below; with the file gone, they can
    // only come from this call.
    QFile::remove(diag::logFilePath());
    WriteStationLog(*ctx_, "0012345", "PRINT CLINICAL OPERATION", "DR01", "OR");
    QVERIFY(testsupport::messages().isEmpty());
    QFile log(diag::logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    QVERIFY2(logged.contains("WriteStationLog") && logged.contains("PRINT CLINICAL OPERATION"), qPrintable(logged));
  }

  void failingStatementShowsTheStandardMessage() {
    testsupport::UiTestMode ui;
    // RunGuarded turns the exception of its action into a shown message and a false result, so the
    // caller needs no try block of its own.
    const bool ok = RunGuarded(nullptr, [&] { ctx_->connection().open("SELECT * FROM STATION..tbNoSuchTable"); });
    QVERIFY(!ok);
    const ui::ShownMessage m = testsupport::lastMessage();
    QCOMPARE(m.title, QString("Notification"));
    QCOMPARE(m.icon, ui::Icon::Information);
    QCOMPARE(m.buttons, ui::Buttons::Ok);
    // The statement has two dots and the message one, so the description names the table as the
    // database saw it, not as it was typed here.
    QVERIFY2(m.text.startsWith("no such table: STATION.tbNoSuchTable"), qPrintable(m.text));
    QVERIFY(m.text.endsWith("\n\nPlease notify your IT department."));
  }

  // A timer or a late signal that reads after the log-out has released the
  // user: the read fails with words, shown by the guard, instead of crashing.
  void aReadAfterTheLogOutFailsWithWords() {
    testsupport::UiTestMode ui;
    // The connection is reached through the current user. Once that is released, connection() has
    // to throw a DbError rather than follow a null pointer.
    ctx_->CurrentUser.reset();
    QVERIFY_THROWS_EXCEPTION(db::DbError, ctx_->connection());
    QVERIFY(!RunGuarded(nullptr, [&] { GetServerDate(*ctx_); }));
    QCOMPARE(testsupport::lastMessage().text,
             QString("Nobody is logged in, so the station is not connected to the database.\n\n"
                     "Please notify your IT department."));
  }

  // The description, sent to the IT department once: words that already say
  // whom to tell, or what to do, are not told it again.
  void standardMessageShowsTheDescription_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a driver's words") << "Timeout expired"
                                      << "Timeout expired\n\nPlease notify your IT department.";
    // The two stored numbers differ only by a zero-width space and a trailing blank, so they count
    // as one shared key and a refusal text exists to dereference. The row expects that text back
    // unchanged, without the IT sentence.
    const QString sharedKey =
        *db::storedKeysRefusal({{"77000003", "O'NEIL"}, {"7700" + QString(QChar(0x200B)) + "0003 ", "JIMÉNEZ"}},
                               "The patient number 77000003");
    QTest::newRow("a shared key's refusal") << sharedKey << sharedKey;
    QTest::newRow("another station saving") << "Another station is still saving. Nothing was saved; try again."
                                            << "Another station is still saving. Nothing was saved; try again.";
  }
  void standardMessageShowsTheDescription() {
    QFETCH(QString, description);
    QFETCH(QString, shown);
    testsupport::UiTestMode ui;
    ShowUnexpectedError(description);
    QCOMPARE(testsupport::lastMessage().text, shown);
  }

  // A save is all or nothing, and its failure is told only once the rollback has
  // freed the database.
  void aSaveCommitsOrRollsBackBeforeItsMessage_data() {
    // The failing flag adds a second, impossible write; ownWording picks who words the message. It
    // matters only when the save fails, hence three rows and not four.
    QTest::addColumn<bool>("failing");
    QTest::addColumn<bool>("ownWording");
    QTest::newRow("committed") << false << false;
    QTest::newRow("second write fails: the standard error") << true << false;
    QTest::newRow("second write fails: the window's own message") << true << true;
  }
  void aSaveCommitsOrRollsBackBeforeItsMessage() {
    QFETCH(bool, failing);
    QFETCH(bool, ownWording);
    testsupport::UiTestMode ui;
    db::Connection& connection = ctx_->connection();
    // Stays empty unless ownMessage runs. The later comparison with false therefore proves two
    // things: the callback was called, and the transaction was already closed by then.
    std::optional<bool> openWhenReported;
    const auto ownMessage = [&](const std::exception& e) {
      openWhenReported = connection.inTransaction();
      ui::MsgBox::show("The labor record was not saved: " + ErrorDescription(e), ui::Buttons::Ok, ui::Icon::Critical,
                       "Warning");
    };
    // RunSave opens and ends the transaction itself, so the action only writes. The last argument
    // replaces the standard error message; a null one leaves the standard message in place.
    const bool saved = RunSave(
        connection, nullptr,
        [&] {
          connection.execute(
              "INSERT INTO STATION..tbStationLogs (Idnum, Remarks) VALUES ('2612003', 'O''HARA: SAVED')");
          // The first insert has succeeded by now. If this one fails, a count of 0 below shows
          // that the first was rolled back too; a count of 1 would mean half a save was kept.
          if (failing) connection.execute("INSERT INTO STATION..tbNoSuchTable (Idnum) VALUES ('2612003')");
        },
        ownWording ? std::function<void(const std::exception&)>(ownMessage) : nullptr);

    QCOMPARE(saved, !failing);
    QVERIFY(!connection.inTransaction());
    QCOMPARE(connection.open("SELECT COUNT(*) FROM STATION..tbStationLogs").field(0).toInt(), failing ? 0 : 1);
    QCOMPARE(testsupport::messages().size(), failing ? 1 : 0);
    // Covers the standard message as well, which has no callback here that could note the state of
    // the transaction.
    QVERIFY(ui::shownInTransaction().isEmpty());
    if (!failing) return;
    const QString text = testsupport::lastMessage().text;
    QVERIFY2(text.contains("no such table"), qPrintable(text));
    if (ownWording) {
      QVERIFY(text.startsWith("The labor record was not saved: "));
      QCOMPARE(openWhenReported, std::optional<bool>(false));
    } else {
      QVERIFY(text.endsWith("\n\nPlease notify your IT department."));
    }
  }

  // Another station's save, or its read of a file the save writes, held the
  // database past the time-out: however the failure reaches the nurse, she is
  // told so in words she can act on, naming what was waited for, and nothing
  // of the save stays.
  void aBusyDatabaseIsToldPlainly_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("otherHolds");  // the SQL another station's open transaction began with
    QTest::addColumn<QString>("told");
    const QString saving = "Another station is still saving. Nothing was saved; try again.";
    const QString reading = "Another station is still reading. Nothing was saved; try again.";
    // In SQLite, BEGIN IMMEDIATE takes the write lock at once, without a write. A plain BEGIN
    // takes no lock until its first statement, which is why the read below needs its SELECT to
    // hold anything.
    const QString save = "BEGIN IMMEDIATE";
    // Read by the table itself: this handle knows none of the station's collations.
    const QString read = "BEGIN; SELECT MAX(rowid) FROM tbStationLogs";
    // The way column chooses the route in the test body. Each of the four routes runs once behind
    // a write lock and once behind a read, and only the word saving or reading may differ in the
    // message.
    QTest::newRow("a save") << "save" << save << saving;
    QTest::newRow("a guarded action") << "guarded" << save << saving;
    QTest::newRow("a refusal or error") << "refusal or error" << save << saving;
    QTest::newRow("the standard message") << "standard" << save << saving;
    QTest::newRow("a save, behind a read") << "save" << read << reading;
    QTest::newRow("a guarded action, behind a read") << "guarded" << read << reading;
    QTest::newRow("a refusal or error, behind a read") << "refusal or error" << read << reading;
    QTest::newRow("the standard message, behind a read") << "standard" << read << reading;
  }
  void aBusyDatabaseIsToldPlainly() {
    QFETCH(QString, way);
    QFETCH(QString, otherHolds);
    QFETCH(QString, told);
    testsupport::UiTestMode ui;
    // Another station's save (its write lock on one of the files) or its read,
    // as another process holds it.
    testsupport::OtherStationHold otherStation(db_->folder() + "/STATION.sqlite", otherHolds);
    // Without the lock the save would go through, and the checks below would fail for a misleading
    // reason.
    QVERIFY(otherStation.held());
    db::Connection& connection = ctx_->connection();
    // Each of the eight rows has to wait out this time-out, so it is kept short.
    connection.setCommandTimeout(1);
    const auto write = [&connection] {
      connection.execute("INSERT INTO STATION..tbStationLogs (Idnum, Remarks) VALUES ('2612003', 'O''HARA: SAVED')");
    };
    // The guard and the plain try block do not open a transaction, so this wrapper does. If
    // write() throws, commit() is skipped and the Transaction ends without it. RunSave gets the
    // bare write instead.
    const auto save = [&connection, &write] {
      db::Transaction transaction(connection);
      write();
      transaction.commit();
    };
    if (way == "save") {
      QVERIFY(!RunSave(connection, nullptr, write));
    } else if (way == "guarded") {
      QVERIFY(!RunGuarded(nullptr, save));
    } else {
      try {
        save();
        QFAIL("the save began while another station's was open");
      } catch (const std::exception& e) {
        // One route passes on only the text of the error, the other the exception itself; both
        // must end in the same words.
        if (way == "standard")
          ShowUnexpectedError(ErrorDescription(e));
        else
          ShowRefusalOrError(e);
      }
    }
    // The other station lets go before the count, so that the lock cannot disturb the query and
    // the 0 speaks only of the save.
    QVERIFY(otherStation.letGo());
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text, told);
    QCOMPARE(connection.open("SELECT COUNT(*) FROM STATION..tbStationLogs").field(0).toInt(), 0);
  }

  // The argument is changed in place as well as returned: Null becomes one blank and the number 12
  // the text "12". Empty text is not Null and stays empty.
  void nullToSpaceReplacesTheValue() {
    QVariant null;
    QCOMPARE(NullToSpace(null), QString(" "));
    QCOMPARE(null, QVariant(QString(" ")));
    QVariant twelve(12);
    QCOMPARE(NullToSpace(twelve), QString("12"));
    QCOMPARE(twelve.typeId(), int(QMetaType::QString));
    QVariant empty(QString(""));
    QCOMPARE(NullToSpace(empty), QString(""));
  }

  void progressBarCountsItems_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("maximum");
    // From 1 to 0 there is nothing to count, so the maximum of 77 set beforehand has to remain.
    QTest::newRow("nothing to count leaves the bar") << 1 << 0 << 77;
    QTest::newRow("250 items") << 1 << 250 << 250;
    // 40000 is above 32767, the largest signed 16-bit number, and would turn negative if the count
    // were narrowed.
    QTest::newRow("beyond 16 bits") << 1 << 40000 << 40000;
  }
  void progressBarCountsItems() {
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, maximum);
    QProgressBar bar;
    // The odd start values make changes visible: a minimum of 5 means the bar was left alone, 0
    // that it was set up. The value 6 fits both ranges, so it shows that the position is not
    // reset.
    bar.setRange(5, 77);
    bar.setValue(6);
    InitProgressBar(bar, first, last);
    QCOMPARE(bar.maximum(), maximum);
    QCOMPARE(bar.value(), 6);
    QCOMPARE(bar.minimum(), last == 0 ? 5 : 0);
  }
};
STATION_TEST(CommonServicesTest);
#include "CommonServicesTest.moc"
