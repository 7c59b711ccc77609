// Saves that span databases, procedures that fail half-way, counters drawn by
// two stations at once.
#include "BareDatabase.h"
#include "TestRegistry.h"
#include "db/DbError.h"

#include <QTest>

namespace {

// The counter row starts at 41, 7 and 100, and the counter tests expect these values.
// tbAssessmentNum gets no row on purpose, so that drawing from an empty table can be tested.
const QStringList kTransactionsFixture{
    "CREATE TABLE STATION.tbTestLog (IDNum TEXT COLLATE TSQL, Remarks TEXT COLLATE TSQL)",
    "CREATE TABLE BILLING.tbTestBill (IDNum TEXT COLLATE TSQL, Amount REAL)",
    "CREATE TABLE STATION.tbDRChargeSlip (Chargeslip INTEGER, OChargeSlip INTEGER, IChargeSlip INTEGER)",
    "INSERT INTO STATION.tbDRChargeSlip VALUES (41, 7, 100)",
    "CREATE TABLE BILLING.tbAssessmentNum (AssessmentNum INTEGER)",
};

// The table name is joined into the SQL as it stands, so pass fixed names only.
int count(db::Connection& c, const QString& table) {
  return c.open("SELECT count(*) AS n FROM " + table).field("n").toInt();
}

}  // namespace

// conn() plays the first station; tests that need a second one call db_->open() for another
// connection to the same database.
class EmbeddedTransactionsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<BareDatabase> db_;

  db::Connection& conn() { return *db_->connection; }

 private slots:
  void init() {
    db_ = std::make_unique<BareDatabase>();
    db_->create(kTransactionsFixture);
  }
  void cleanup() { db_.reset(); }

  void procedureFileBindsArgumentsByNumber() {
    // The result and the bill together show where the values went: the second argument into the
    // remark, the third, 120.5, into the amount.
    db::Recordset r = conn().call("STATION..test_PostCharge", {"0012345", "first", 120.5});
    QCOMPARE(rowsText(r), QString("0012345|first"));
    QCOMPARE(rowsText(conn().open("SELECT IDNum, Amount FROM BILLING..tbTestBill")), QString("0012345|120.5"));
    // This procedure returns its second argument first, so 'a','b' must give b|a. Binding by order
    // of appearance would give a|b.
    QCOMPARE(rowsText(conn().execute("STATION..test_SecondArgument 'a','b'")), QString("b|a"));
    // Missing trailing arguments arrive as Null, extra ones are refused.
    QCOMPARE(rowsText(conn().call("station..TEST_SECONDARGUMENT", {"a"})), QString("NULL|a"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, conn().call("STATION..test_SecondArgument", {"a", "b", "c"}));
  }

  void failingProcedureLeavesNothingOfItsOwn() {
    // The second insert fails (no such table): the first must not stay.
    db_->driver().runNative("DROP TABLE BILLING.tbTestBill", {});
    // No transaction is open here, so the call itself has to undo its first insert.
    QVERIFY_THROWS_EXCEPTION(db::DbError, conn().call("STATION..test_PostCharge", {"0012345", "x", 1}));
    QCOMPARE(count(conn(), "STATION..tbTestLog"), 0);
  }

  void rolledBackSaveLeavesNothingBehind() {
    // Makes a later call of this procedure fail with the given text, so the save breaks after two
    // steps have already worked.
    db_->driver().failProcedure("STATION..Nurse_AppendCharging", "Arithmetic overflow error converting numeric.");
    conn().beginTrans();
    try {
      conn().call("STATION..test_PostCharge", {"0012345", "line 1", 10});
      conn().execute("INSERT INTO BILLING..tbTestBill (IDNum, Amount) VALUES (?, ?)", {"0012345", 20});
      conn().execute("STATION..Nurse_AppendCharging '0012345','DR','x'");
      conn().commitTrans();
      QFAIL("the injected failure did not happen");
    } catch (const db::DbError& e) {
      QCOMPARE(e.description(), QString("Arithmetic overflow error converting numeric."));
      // The failure does not end the transaction by itself; the catching code must roll back,
      // which removes the procedure's rows and the direct insert together.
      conn().rollbackTrans();
    }
    QCOMPARE(count(conn(), "STATION..tbTestLog"), 0);
    QCOMPARE(count(conn(), "BILLING..tbTestBill"), 0);
    QVERIFY(!conn().inTransaction());

    // Another station sees nothing either, and the next save works.
    auto other = db_->open();
    QCOMPARE(count(*other, "BILLING..tbTestBill"), 0);
    // An empty message removes the injected failure.
    db_->driver().failProcedure("STATION..Nurse_AppendCharging", {});
    conn().call("STATION..test_PostCharge", {"0012345", "again", 5});
    QCOMPARE(count(*other, "BILLING..tbTestBill"), 1);
  }

  void transactionGuardRollsBackOnException() {
    try {
      // Leaving the block by the exception destroys the guard before commit() was reached, which
      // rolls the insert back.
      db::Transaction t(conn());
      conn().execute("INSERT INTO STATION..tbTestLog (IDNum) VALUES ('A')");
      throw db::DbError("cancelled");
    } catch (const db::DbError&) {
    }
    QCOMPARE(count(conn(), "STATION..tbTestLog"), 0);
    {
      db::Transaction t(conn());
      conn().execute("INSERT INTO STATION..tbTestLog (IDNum) VALUES ('B')");
      t.commit();
    }
    // The count of 1 is row B; row A went with its guard.
    QCOMPARE(count(conn(), "STATION..tbTestLog"), 1);
  }

  void readsInsideATransactionSeeItsWrites() {
    conn().beginTrans();
    conn().execute("INSERT INTO STATION..tbTestLog (IDNum, Remarks) VALUES (?, ?)", {"0012345", "pending"});
    QCOMPARE(rowsText(conn().open("SELECT Remarks FROM STATION..tbTestLog WHERE IDNum = ?", {"0012345"})),
             QString("pending"));
    conn().rollbackTrans();
  }

  void nestedTransactionIsRefused() {
    conn().beginTrans();
    // The refused second begin leaves the first transaction open, so the rollback still works.
    // After it nothing is open, and a commit is refused too.
    QVERIFY_THROWS_EXCEPTION(db::DbError, conn().beginTrans());
    conn().rollbackTrans();
    QVERIFY_THROWS_EXCEPTION(db::DbError, conn().commitTrans());
  }

  void counterNeverGivesOneNumberTwice() {
    auto other = db_->open();
    QSet<qlonglong> drawn;
    for (int i = 0; i < 5; ++i) {
      // A draw returns the stored value and leaves the next one in the table. Ten draws from 41
      // give 41 to 50 and leave 51; a repeated number would make the set smaller than 10.
      drawn.insert(conn().drawCounter("STATION..tbDRChargeSlip", "Chargeslip"));
      drawn.insert(other->drawCounter("STATION..tbDRChargeSlip", "Chargeslip"));
    }
    QCOMPARE(drawn.size(), 10);
    QVERIFY(drawn.contains(41));
    QVERIFY(drawn.contains(50));
    QCOMPARE(rowsText(conn().open("SELECT Chargeslip, OChargeSlip FROM STATION..tbDRChargeSlip")), QString("51|7"));
  }

  void counterDrawnInsideASaveIsUndoneWithIt() {
    conn().beginTrans();
    // Inside a transaction the draw belongs to the save, so after the rollback 7 is handed out
    // again.
    QCOMPARE(conn().drawCounter("STATION..tbDRChargeSlip", "OChargeSlip"), 7);
    conn().rollbackTrans();
    QCOMPARE(conn().drawCounter("STATION..tbDRChargeSlip", "OChargeSlip"), 7);
  }

  void counterRefusesAnEmptyTableAndForeignNames() {
    // With no row there is no number to return, so the draw must throw. The second call passes SQL
    // in place of a column name and must be refused as well.
    QVERIFY_THROWS_EXCEPTION(db::DbError, conn().drawCounter("BILLING..tbAssessmentNum", "AssessmentNum"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, conn().drawCounter("STATION..tbDRChargeSlip", "Chargeslip = 0 --"));
    // A refused draw must not leave a transaction open, or the next beginTrans would fail.
    QVERIFY(!conn().inTransaction());
  }

  // A refusal a procedure raises with its own text carries the number the server
  // gives it, so the station can tell it from a failure; nothing else does.
  void aRaisedRefusalCarriesTheServersNumber() {
    try {
      conn().open("SELECT raiserror('Room W101-A is taken by admission 2612006.') AS refused");
      QFAIL("the refusal was not raised");
    } catch (const db::DbError& e) {
      QCOMPARE(e.description(), QString("Room W101-A is taken by admission 2612006."));
      QCOMPARE(e.nativeError(), db::kRaisedErrorNumber);
      QVERIFY(e.isRefusal());
      QVERIFY(!e.isLockWait());
    }
    try {
      // A missing table is an ordinary failure, so isRefusal() must stay false even though it is a
      // DbError too.
      conn().execute("INSERT INTO STATION..tbNoSuchTable (IDNum) VALUES ('A')");
      QFAIL("the insert ran");
    } catch (const db::DbError& e) {
      QVERIFY(!e.isRefusal());
    }
  }

  void secondStationWaitsForTheWriterThenGivesUp() {
    auto other = db_->open();
    // A short limit, so the blocked insert gives up soon instead of holding up the test run.
    other->setCommandTimeout(1);
    conn().beginTrans();
    conn().execute("INSERT INTO STATION..tbTestLog (IDNum) VALUES ('A')");
    QCOMPARE(count(*other, "STATION..tbTestLog"), 0);  // no dirty read
    try {
      other->execute("INSERT INTO STATION..tbTestLog (IDNum) VALUES ('B')");
      QFAIL("the second station wrote past the first one's save");
    } catch (const db::DbError& e) {
      // Told apart from other failures: the caller can say what holds it.
      QVERIFY(e.isLockWait());
      QVERIFY(!e.isRefusal());
    }
    // The commit releases the write lock, so the same insert now succeeds. The total of 2 also
    // shows that the timed-out attempt stored nothing.
    conn().commitTrans();
    other->execute("INSERT INTO STATION..tbTestLog (IDNum) VALUES ('B')");
    QCOMPARE(count(conn(), "STATION..tbTestLog"), 2);
  }
};
STATION_TEST(EmbeddedTransactionsTest);
#include "EmbeddedTransactionsTest.moc"
