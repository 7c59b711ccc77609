// Saves that span databases, procedures that fail half-way, counters drawn by
// two stations at once.
#include "BareDatabase.h"
#include "TestRegistry.h"
#include "db/DbError.h"

#include <QTest>

namespace {

// Exercises saves that reach into two databases, undoing after failures, and number drawing, on a
// few small tables. init() builds a fresh BareDatabase from this fixture before each test and
// cleanup() drops it, so no rows pass from one test to the next. The tests write through conn()
// and read the tables back; where another station matters, db_->open() gives a second connection
// to the same data. The driver stands beside the connections: it runs native statements, which
// name a table with one dot, and makes a named procedure fail on demand. Station statements use
// the two-dot form.
const QStringList kTransactionsFixture{
    "CREATE TABLE STATION.tbTestLog (IDNum TEXT COLLATE TSQL, Remarks TEXT COLLATE TSQL)",
    "CREATE TABLE BILLING.tbTestBill (IDNum TEXT COLLATE TSQL, Amount REAL)",
    "CREATE TABLE STATION.tbDRChargeSlip (Chargeslip INTEGER, OChargeSlip INTEGER, IChargeSlip INTEGER)",
    "INSERT INTO STATION.tbDRChargeSlip VALUES (41, 7, 100)",
    "CREATE TABLE BILLING.tbAssessmentNum (AssessmentNum INTEGER)",
};

// The table name is joined into the text because a table cannot be bound as a parameter. count(*)
// gives one row even for an empty table, so there is a field "n" to read.
int count(db::Connection& c, const QString& table) {
  return c.open("SELECT count(*) AS n FROM " + table).field("n").toInt();
}

}  // namespace

class EmbeddedTransactionsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<BareDatabase> db_;

  // Usable between init() and cleanup() only, since it dereferences db_.
  db::Connection& conn() { return *db_->connection; }

 private slots:
  // Qt calls this before each data row too, so the partRows rows below all start with an empty
  // tbTestLog.
  void init() {
    db_ = std::make_unique<BareDatabase>();
    db_->create(kTransactionsFixture);
  }
  // A second connection is a local of its test, so it is gone before the database is dropped here.
  void cleanup() { db_.reset(); }

  // One procedure is called in both forms: call() takes the arguments as a list, execute() takes
  // them written out in the statement. The answer "b|a" for 'a','b' shows that each value follows
  // its number and not the order in which the procedure uses it.
  void procedureFileBindsArgumentsByNumber() {
    db::Recordset r = conn().call("STATION..test_PostCharge", {"0012345", "first", 120.5});
    QCOMPARE(rowsText(r), QString("0012345|first"));
    // The same call also wrote to the other database: the result row came from the log, this one
    // is the bill.
    QCOMPARE(rowsText(conn().open("SELECT IDNum, Amount FROM BILLING..tbTestBill")), QString("0012345|120.5"));
    QCOMPARE(rowsText(conn().execute("STATION..test_SecondArgument 'a','b'")), QString("b|a"));
    // Missing trailing arguments arrive as Null, extra ones are refused.
    QCOMPARE(rowsText(conn().call("station..TEST_SECONDARGUMENT", {"a"})), QString("NULL|a"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, conn().call("STATION..test_SecondArgument", {"a", "b", "c"}));
  }

  // No beginTrans() is open here, so the call itself has to take back its insert into tbTestLog
  // when the one into tbTestBill fails.
  void failingProcedureLeavesNothingOfItsOwn() {
    // The second insert fails (no such table): the first must not stay.
    db_->driver().runNative("DROP TABLE BILLING.tbTestBill", {});
    QVERIFY_THROWS_EXCEPTION(db::DbError, conn().call("STATION..test_PostCharge", {"0012345", "x", 1}));
    QCOMPARE(count(conn(), "STATION..tbTestLog"), 0);
  }

  // A long list read a part at a time: the parts hold the call's rows in order,
  // each as many as asked but the last, and each names the columns.
  void aCallsRowsComeInPartsOfTheSizeAsked_data() {
    QTest::addColumn<int>("partRows");
    QTest::newRow("one at a time") << 1;
    QTest::newRow("two") << 2;
    // Seven rows read by three come as 3, 3 and 1.
    QTest::newRow("a part left short") << 3;
    // The expected number of parts is one, so no empty part may follow a part that takes the last
    // row exactly.
    QTest::newRow("all in one part exactly") << 7;
    QTest::newRow("more than there are") << 100;
  }
  void aCallsRowsComeInPartsOfTheSizeAsked() {
    QFETCH(int, partRows);
    // Null, an empty text, a trailing blank, an apostrophe and letters outside ASCII are all in
    // the list, so a part that altered a value on its way would differ from the whole read.
    const QVariantList remarks{"first", "PEÑA, MARÍA", QVariant(), "O'Neil ", QString(""), "0123456789ABCDEFG", "last"};
    for (const QVariant& remark : remarks)
      conn().execute("INSERT INTO STATION..tbTestLog (IDNum, Remarks) VALUES (?, ?)", {"2612001", remark});
    // A line of another stay: the call must leave it out, which is why 7 rows are expected and not
    // 8.
    conn().execute("INSERT INTO STATION..tbTestLog (IDNum, Remarks) VALUES ('2612002', 'another stay')");
    // call() gives the whole list at once and serves as the measure for the parts.
    const db::Recordset whole = conn().call("STATION..test_LogLines", {"2612001"});
    QCOMPARE(whole.recordCount(), 7);
    QStringList parts;
    QList<int> sizes;
    conn().callInParts("STATION..test_LogLines", {"2612001"}, std::size_t(partRows), [&](const db::Recordset& part) {
      // A QCOMPARE that fails in here returns from the lambda only; the failure is recorded and
      // the reading goes on.
      QCOMPARE(part.columnNames(), (QStringList{"IDNum", "Remarks"}));
      parts << rowsText(part);
      sizes << part.recordCount();
    });
    // rowsText puts ';' between rows, so parts joined by ';' must read exactly like the whole.
    QCOMPARE(parts.join(';'), rowsText(whole));
    // Each part but the last has partRows rows and the last has what remains: for 3, the part at i
    // = 2 has 7 - 2 * 3 = 1.
    for (int i = 0; i < sizes.size(); ++i) QCOMPARE(sizes[i], i + 1 < sizes.size() ? partRows : 7 - i * partRows);
    // The division rounds up: for 3 it is 9 / 3 = 3 parts, for 100 it is 106 / 100 = 1.
    QCOMPARE(sizes.size(), (7 + partRows - 1) / partRows);
  }

  // The reader is called once even without rows, so that it still learns the column names and can
  // show an empty list.
  void aCallWithoutRowsGivesOneEmptyPart() {
    int calls = 0;
    conn().callInParts("STATION..test_LogLines", {"2612099"}, 4, [&](const db::Recordset& part) {
      ++calls;
      QCOMPARE(part.recordCount(), 0);
      QCOMPARE(part.columnNames(), (QStringList{"IDNum", "Remarks"}));
    });
    QCOMPARE(calls, 1);
  }

  // A procedure of several statements runs whole once, its rows in one part; one
  // made to fail fails read in parts too.
  void aProcedureOfSeveralStatementsComesInOnePart() {
    int calls = 0;
    conn().callInParts("STATION..test_PostCharge", {"0012345", "first", 120.5}, 1, [&](const db::Recordset& part) {
      ++calls;
      QCOMPARE(rowsText(part), QString("0012345|first"));
    });
    QCOMPARE(calls, 1);
    // A second run of the procedure for a further part would have left two bills.
    QCOMPARE(count(conn(), "BILLING..tbTestBill"), 1);
    db_->driver().failProcedure("STATION..test_LogLines", "The laboratory's results are being moved.");
    QVERIFY_THROWS_EXCEPTION(db::DbError,
                             conn().callInParts("STATION..test_LogLines", {"0012345"}, 1, [](const db::Recordset&) {}));
  }

  // A reader that fails half-way stops the call; the procedure reads whole afterwards.
  void aReaderThatFailsLeavesTheProcedureReadyForItsNextCall() {
    // Five lines read two at a time make parts of 2, 2 and 1, so the throw in the second part
    // leaves one part unread.
    for (int i = 0; i < 5; ++i)
      conn().execute("INSERT INTO STATION..tbTestLog (IDNum, Remarks) VALUES (?, ?)",
                     {"2612001", QString("line %1").arg(i)});
    int parts = 0;
    QVERIFY_THROWS_EXCEPTION(
        db::DbError, conn().callInParts("STATION..test_LogLines", {"2612001"}, 2, [&parts](const db::Recordset&) {
          if (++parts == 2) throw db::DbError("read no further");
        }));
    QCOMPARE(parts, 2);
    QCOMPARE(conn().call("STATION..test_LogLines", {"2612001"}).recordCount(), 5);
    // Nothing was left open that keeps a writer of another station out.
    auto other = db_->open();
    // This insert would meet a lock if the broken-off reading still held one.
    other->execute("INSERT INTO STATION..tbTestLog (IDNum, Remarks) VALUES ('2612002', 'other station')");
    QCOMPARE(count(conn(), "STATION..tbTestLog"), 6);
  }

  // The save writes to both databases before the third call fails, so undoing it has to cover
  // both.
  void rolledBackSaveLeavesNothingBehind() {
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
      // beginTrans() was called without a guard object, so the catch has to end the transaction
      // itself.
      conn().rollbackTrans();
    }
    QCOMPARE(count(conn(), "STATION..tbTestLog"), 0);
    QCOMPARE(count(conn(), "BILLING..tbTestBill"), 0);
    QVERIFY(!conn().inTransaction());

    // Another station sees nothing either, and the next save works.
    auto other = db_->open();
    QCOMPARE(count(*other, "BILLING..tbTestBill"), 0);
    db_->driver().failProcedure("STATION..Nurse_AppendCharging", {});
    conn().call("STATION..test_PostCharge", {"0012345", "again", 5});
    // The call before ran outside a transaction, so its writes are committed when it returns and
    // the other station reads them at once.
    QCOMPARE(count(*other, "BILLING..tbTestBill"), 1);
  }

  void transactionGuardRollsBackOnException() {
    try {
      // The guard goes out of scope by the throw without commit(), and its destructor rolls the
      // insert back.
      db::Transaction t(conn());
      conn().execute("INSERT INTO STATION..tbTestLog (IDNum) VALUES ('A')");
      throw db::DbError("cancelled");
    } catch (const db::DbError&) {
    }
    QCOMPARE(count(conn(), "STATION..tbTestLog"), 0);
    {
      db::Transaction t(conn());
      conn().execute("INSERT INTO STATION..tbTestLog (IDNum) VALUES ('B')");
      // Without this line the insert of 'B' would go the way of 'A' above.
      t.commit();
    }
    QCOMPARE(count(conn(), "STATION..tbTestLog"), 1);
  }

  void readsInsideATransactionSeeItsWrites() {
    conn().beginTrans();
    conn().execute("INSERT INTO STATION..tbTestLog (IDNum, Remarks) VALUES (?, ?)", {"0012345", "pending"});
    // The connection that wrote the row reads it before any commit; another station would not, as
    // secondStationWaitsForTheWriterThenGivesUp() shows.
    QCOMPARE(rowsText(conn().open("SELECT Remarks FROM STATION..tbTestLog WHERE IDNum = ?", {"0012345"})),
             QString("pending"));
    conn().rollbackTrans();
  }

  void nestedTransactionIsRefused() {
    conn().beginTrans();
    QVERIFY_THROWS_EXCEPTION(db::DbError, conn().beginTrans());
    // The refused second beginTrans() adds no level: a single rollback ends the transaction, and
    // the commit after it finds nothing open and throws.
    conn().rollbackTrans();
    QVERIFY_THROWS_EXCEPTION(db::DbError, conn().commitTrans());
  }

  // The column holds the next number to give: a draw returns it and stores one more. From 41, two
  // stations drawing five each take 41 to 50 and leave 51. A set of ten proves that no number came
  // twice.
  void counterNeverGivesOneNumberTwice() {
    auto other = db_->open();
    QSet<qlonglong> drawn;
    for (int i = 0; i < 5; ++i) {
      drawn.insert(conn().drawCounter("STATION..tbDRChargeSlip", "Chargeslip"));
      drawn.insert(other->drawCounter("STATION..tbDRChargeSlip", "Chargeslip"));
    }
    QCOMPARE(drawn.size(), 10);
    QVERIFY(drawn.contains(41));
    QVERIFY(drawn.contains(50));
    // Only the named column moves; OChargeSlip still stands at 7.
    QCOMPARE(rowsText(conn().open("SELECT Chargeslip, OChargeSlip FROM STATION..tbDRChargeSlip")), QString("51|7"));
  }

  // A draw belongs to the transaction around it, so the rollback puts 7 back and the next draw
  // gives 7 again.
  void counterDrawnInsideASaveIsUndoneWithIt() {
    conn().beginTrans();
    QCOMPARE(conn().drawCounter("STATION..tbDRChargeSlip", "OChargeSlip"), 7);
    conn().rollbackTrans();
    QCOMPARE(conn().drawCounter("STATION..tbDRChargeSlip", "OChargeSlip"), 7);
  }

  void counterRefusesAnEmptyTableAndForeignNames() {
    // The fixture gives this table no row, so there is no number to draw and the call must throw
    // instead of starting from some default.
    QVERIFY_THROWS_EXCEPTION(db::DbError, conn().drawCounter("BILLING..tbAssessmentNum", "AssessmentNum"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, conn().drawCounter("STATION..tbDRChargeSlip", "Chargeslip = 0 --"));
    // Neither refused draw may leave a transaction open behind it, or the next save could not
    // begin one.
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
      conn().execute("INSERT INTO STATION..tbNoSuchTable (IDNum) VALUES ('A')");
      QFAIL("the insert ran");
    } catch (const db::DbError& e) {
      QVERIFY(!e.isRefusal());
    }
  }

  void secondStationWaitsForTheWriterThenGivesUp() {
    auto other = db_->open();
    // Bounds the wait for the lock in the insert below, which keeps the test short.
    other->setCommandTimeout(1);
    conn().beginTrans();
    conn().execute("INSERT INTO STATION..tbTestLog (IDNum) VALUES ('A')");
    // A reader is not held up by the open save; it gets the state before it.
    QCOMPARE(count(*other, "STATION..tbTestLog"), 0);  // no dirty read
    try {
      other->execute("INSERT INTO STATION..tbTestLog (IDNum) VALUES ('B')");
      QFAIL("the second station wrote past the first one's save");
    } catch (const db::DbError& e) {
      // Told apart from other failures: the caller can say what holds it.
      QVERIFY(e.isLockWait());
      QVERIFY(!e.isRefusal());
    }
    conn().commitTrans();
    other->execute("INSERT INTO STATION..tbTestLog (IDNum) VALUES ('B')");
    // One 'A' and one 'B': the attempt that gave up left no row of its own.
    QCOMPARE(count(conn(), "STATION..tbTestLog"), 2);
  }
};
STATION_TEST(EmbeddedTransactionsTest);
#include "EmbeddedTransactionsTest.moc"
