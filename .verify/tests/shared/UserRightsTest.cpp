/*
 * Checks how HasUserRight matches a code against an employee's rights text, whose row it looks up
 * and when it reads it. Before each test a fresh station is set up and DR01 logs in. The tests
 * then put rows into the rights table through giveRights, ask for a code and compare the answer.
 */
#include "TestRegistry.h"
#include "TestStation.h"
#include "UserRights.h"
#include "components/CurrentUser.h"
#include "db/DbError.h"

#include <QTest>

class UserRightsTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT

  void giveRights(const QString& employee, const QVariant& rights) {
    // The rights are bound as a QVariant, so a null one is stored as NULL, which the "Null rights"
    // row needs.
    ctx_->connection().execute("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) VALUES (?, ?)",
                               {employee, rights});
  }

 private slots:
  void init() {
    setUpStation();
    // The user has to exist before logIn, where std::nullopt means no refusal.
    addUser("DR01", "NURSE1", "82");
    QCOMPARE(ctx_->CurrentUser->logIn("DR01", "NURSE1"), std::nullopt);
  }
  void cleanup() { tearDownStation(); }

  void rightsTextAgainstCode_data() {
    QTest::addColumn<QVariant>("rights");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("held");
    QTest::newRow("|1|2|3 holds 2") << QVariant("|1|2|3") << "2" << true;
    QTest::newRow("|1|2|3 lacks 4") << QVariant("|1|2|3") << "4" << false;
    QTest::newRow("code with blanks around it") << QVariant("|1|2|3") << " 2 " << true;
    QTest::newRow("blanks inside the rights text") << QVariant("| 1 | 22 ") << "22" << true;
    // The first bar opens the list: in "1|2" the 1 stands before it and is dropped, while 2 is
    // held.
    QTest::newRow("text before the first bar is no right") << QVariant("1|2") << "1" << false;
    QTest::newRow("1|2 holds 2") << QVariant("1|2") << "2" << true;
    QTest::newRow("one character only") << QVariant("1") << "1" << false;
    QTest::newRow("a lone bar") << QVariant("|") << "1" << false;
    QTest::newRow("empty element skipped, 22 found") << QVariant("|1||22") << "22" << true;
    QTest::newRow("empty element is no empty code") << QVariant("|1||22") << "" << false;
    QTest::newRow("whole codes: |10 lacks 1") << QVariant("|10") << "1" << false;
    QTest::newRow("01 is not 1") << QVariant("|01") << "1" << false;
    QTest::newRow("empty rights") << QVariant("") << "1" << false;
    QTest::newRow("Null rights") << QVariant() << "1" << false;
  }
  void rightsTextAgainstCode() {
    QFETCH(QVariant, rights);
    QFETCH(QString, code);
    QFETCH(bool, held);
    giveRights("DR01", rights);
    QCOMPARE(HasUserRight(*ctx_, code), held);
  }

  void blankEmployeeMeansTheLoggedInUser_data() {
    QTest::addColumn<QString>("employee");
    QTest::addColumn<bool>("held");
    // The code asked for is 22. DR01 is given 1, 2 and 3, DR04 is given 22 and 29, so true can
    // come just from DR04's row.
    QTest::newRow("empty: logged-in DR01") << "" << false;
    QTest::newRow("blanks: logged-in DR01") << "   " << false;
    QTest::newRow("validated DR04") << "DR04" << true;
    QTest::newRow("validated DR04 with blanks") << " DR04 " << true;
    QTest::newRow("employee without a row") << "DR99" << false;
  }
  void blankEmployeeMeansTheLoggedInUser() {
    QFETCH(QString, employee);
    QFETCH(bool, held);
    giveRights("DR01", "|1|2|3");
    giveRights("DR04", "|22|29");
    QCOMPARE(HasUserRight(*ctx_, "22", employee), held);
  }

  void rightsAreReadAtEveryCheck() {
    giveRights("DR01", "|1");
    QVERIFY(!HasUserRight(*ctx_, "13"));
    // DR01 stays logged in. Rights kept from the login or the first check would still lack 13.
    ctx_->connection().execute(
        "UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|1|13' WHERE EmployeeID = 'DR01'");
    QVERIFY(HasUserRight(*ctx_, "13"));
  }

  void anApostropheInTheEmployeeIsJustText() {
    giveRights("DR01", "|1");
    // Read as SQL, this text would match DR01's row, which holds 1. As a value it names no
    // employee.
    QVERIFY(!HasUserRight(*ctx_, "1", "X' OR '1'='1"));
  }

  void databaseFailureReachesTheCaller() {
    // The error must not turn into false, which a caller could not tell from a missing right.
    ctx_->connection().execute("DROP TABLE STATION..tbNurseUserRights");
    QVERIFY_THROWS_EXCEPTION(db::DbError, HasUserRight(*ctx_, "1"));
  }
};
STATION_TEST(UserRightsTest);
#include "UserRightsTest.moc"
