// A file whose indexes were ordered by the collation's earlier weights is
// rebuilt when a station opens it, so a seek meets every stored row; rows that
// the current weights make one key stay whole, and the user is told.
#include "BareDatabase.h"
#include "EarlierWeights.h"
#include "OtherStationHold.h"
#include "TestRegistry.h"
#include "db/DbError.h"
#include "db/DiagnosticLog.h"

#include <QTest>
#include <QThread>
#include <thread>

namespace {

using testsupport::changeCounter;
using testsupport::fileOf;

using testsupport::writeUnderEarlierWeights;

const QString kLrm(QChar(0x200E));
const QString kZwsp(QChar(0x200B));

const QStringList kPatients{
    "CREATE TABLE tbMaster (HospNum TEXT COLLATE TSQL NOT NULL PRIMARY KEY, LastName TEXT COLLATE TSQL)",
    "CREATE INDEX ixMasterName ON tbMaster (LastName)",
    "INSERT INTO tbMaster VALUES ('77000002', 'ZULU'), ('77000003', 'Dela Cruz'), ('77000004', 'NAVARRO'), "
    "('77000005', 'O''Brien'), ('" +
        kLrm + "77000001', '" + kLrm + "ADAMS  ')"};

}  // namespace

class IndexWeightsTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QString folder_;

  // The first row's first field; nothing when no row is found.
  static QVariant first(db::Connection& conn, const QString& sql) {
    const db::Recordset r = conn.open(sql);
    return r.eof() ? QVariant() : r.field(0).value();
  }

  static int userVersion(db::Connection& conn, const QString& database) {
    auto& driver = dynamic_cast<db::EmbeddedDriver&>(conn.driver());
    return driver.runNative("PRAGMA " + database + ".user_version", {}).valueAt(0, 0).toInt();
  }

  std::unique_ptr<db::Connection> open() {
    return std::make_unique<db::Connection>(std::make_unique<db::EmbeddedDriver>(folder_));
  }

 private slots:
  void init() {
    folder_ = dir_.path() + "/" + QTest::currentTestFunction() + QTest::currentDataTag();
    BareDatabase::createFiles(folder_);
  }

  // Sought by what a nurse types, the row stored with a mark is found through
  // either index, and sorts where its letters put it.
  void aRowStoredWithAMarkIsFoundThroughAnEarlierIndex_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    QTest::newRow("by its key") << "SELECT LastName FROM PATIENT_DATA..tbMaster WHERE HospNum = '77000001'"
                                << kLrm + "ADAMS  ";
    QTest::newRow("by its name") << "SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE LastName = 'adams'"
                                 << kLrm + "77000001";
    QTest::newRow("first by name") << "SELECT TOP 1 LastName FROM PATIENT_DATA..tbMaster ORDER BY LastName"
                                   << kLrm + "ADAMS  ";
  }
  void aRowStoredWithAMarkIsFoundThroughAnEarlierIndex() {
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    writeUnderEarlierWeights(fileOf(folder_, "PATIENT_DATA"), kPatients);
    const auto conn = open();
    QCOMPARE(first(*conn, sql).toString(), expected);
    QCOMPARE(dynamic_cast<db::EmbeddedDriver&>(conn->driver()).openingNotice(), QString());
    // Rebuilt once: the next station finds the file in order.
    const QByteArray counted = changeCounter(fileOf(folder_, "PATIENT_DATA"));
    QVERIFY(userVersion(*conn, "PATIENT_DATA") > 0);
    const auto another = open();
    QCOMPARE(changeCounter(fileOf(folder_, "PATIENT_DATA")), counted);
    QCOMPARE(first(*another, sql).toString(), expected);
  }

  // Two stored keys the current weights make one: no index is left in the
  // earlier order, both rows are found by the key, the key stays unique for
  // every other row, and the user is told which records, in one notice.
  void keysThatBecameOneAreFoundApartAndTold() {
    QFile::remove(diag::logFilePath());
    writeUnderEarlierWeights(fileOf(folder_, "PATIENT_DATA"),
                             kPatients + QStringList{"INSERT INTO tbMaster VALUES ('7700" + kZwsp + "0003', 'REYES')"});
    writeUnderEarlierWeights(
        fileOf(folder_, "BILLING"),
        {"CREATE TABLE tbBill (BillNo TEXT COLLATE TSQL NOT NULL PRIMARY KEY, Amount NUMERIC)",
         "INSERT INTO tbBill VALUES ('B-0002', 1500), ('B-0003', 20), ('" + kLrm + "B-0001', 300)"});
    const auto conn = open();
    const QString notice = dynamic_cast<db::EmbeddedDriver&>(conn->driver()).openingNotice();
    QCOMPARE(notice.count("PATIENT_DATA..tbMaster"), 1);
    QVERIFY(!notice.contains("BILLING"));
    QVERIFY(userVersion(*conn, "PATIENT_DATA") > 0);
    QCOMPARE(first(*conn, "SELECT COUNT(*) FROM PATIENT_DATA..tbMaster").toInt(), 6);
    QCOMPARE(first(*conn, "SELECT COUNT(*) FROM PATIENT_DATA..tbMaster WHERE HospNum = '77000003'").toInt(), 2);
    QCOMPARE(first(*conn, "SELECT LastName FROM PATIENT_DATA..tbMaster WHERE LastName = 'reyes'").toString(),
             QString("REYES"));
    QCOMPARE(first(*conn, "SELECT Amount FROM BILLING..tbBill WHERE BillNo = 'b-0001'").toInt(), 300);
    QVERIFY_THROWS_EXCEPTION(db::DbError, conn->execute("INSERT INTO PATIENT_DATA..tbMaster VALUES ('77000002', 'X')"));
    QFile log(diag::logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    QVERIFY2(logged.contains("sqlite_autoindex_tbMaster_1 of PATIENT_DATA"), qPrintable(logged));
  }

  // After the opening, the key the twins share stays unique for every other
  // row: no write makes a new pair, whatever becomes of the twins; a write
  // that makes none is taken. A twin is changed or taken out only once it has
  // a key of its own: a statement by the key they share would reach both.
  void noWriteMakesANewPairOfTwins_data() {
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QString>("refusal");
    const QString shared = "matches more than one record: \"77000003\" and \"7700<U+200B>0003\"";
    QTest::newRow("the first twin renamed, its key given again")
        << QStringList{"UPDATE PATIENT_DATA.tbMaster SET HospNum = '77000009' WHERE LastName = 'Dela Cruz'",
                       "INSERT INTO PATIENT_DATA.tbMaster VALUES ('77000003', 'NEW')"}
        << "UNIQUE";
    QTest::newRow("the later twin given another's key")
        << QStringList{"UPDATE PATIENT_DATA.tbMaster SET HospNum = '77000004' WHERE LastName = 'REYES'"} << "UNIQUE";
    QTest::newRow("the later twin taken out, its key given again")
        << QStringList{"DELETE FROM PATIENT_DATA.tbMaster WHERE LastName = 'REYES'",
                       "INSERT INTO PATIENT_DATA.tbMaster VALUES ('77000003 ', 'NEW')"}
        << shared;
    QTest::newRow("a third row of the twins' key")
        << QStringList{"INSERT INTO PATIENT_DATA.tbMaster VALUES ('7700" + kLrm + "0003', 'NEW')"} << "UNIQUE";
    QTest::newRow("a twin renamed to a key of its own")
        << QStringList{"UPDATE PATIENT_DATA.tbMaster SET HospNum = '77000009' WHERE LastName = 'REYES'",
                       "INSERT INTO PATIENT_DATA.tbMaster VALUES ('77000010', 'NEW')"}
        << QString();
    QTest::newRow("a twin's other fields changed")
        << QStringList{"UPDATE PATIENT_DATA.tbMaster SET LastName = 'REYES Y' WHERE LastName = 'REYES'"} << shared;
    QTest::newRow("a twin's key written as it is")
        << QStringList{"UPDATE PATIENT_DATA.tbMaster SET HospNum = HospNum WHERE LastName = 'Dela Cruz'"} << shared;
  }
  void noWriteMakesANewPairOfTwins() {
    QFETCH(QStringList, writes);
    QFETCH(QString, refusal);
    writeUnderEarlierWeights(fileOf(folder_, "PATIENT_DATA"),
                             kPatients + QStringList{"INSERT INTO tbMaster VALUES ('7700" + kZwsp + "0003', 'REYES')"});
    const auto conn = open();
    auto& driver = dynamic_cast<db::EmbeddedDriver&>(conn->driver());
    QString told;
    try {
      for (const QString& write : writes) driver.runNative(write, {});
    } catch (const db::DbError& e) {
      told = e.description();
    }
    QVERIFY2(refusal.isEmpty() ? told.isEmpty() : told.contains(refusal), qPrintable(told));
    QCOMPARE(driver.runNative("PRAGMA PATIENT_DATA.integrity_check", {}).textAt(0, 0), QString("ok"));
    // Pairs are only those stored before the opening.
    QCOMPARE(first(*conn,
                   "SELECT COUNT(*) FROM PATIENT_DATA..tbMaster a JOIN PATIENT_DATA..tbMaster b ON a.HospNum = "
                   "b.HospNum AND a.LastName < b.LastName WHERE a.LastName <> 'Dela Cruz' OR b.LastName NOT LIKE "
                   "'REYES%'")
                 .toInt(),
             0);
  }

  // Two stations open the earlier file at once: one rebuilds it, the other
  // waits for its turn and then finds it rebuilt.
  void twoStationsOpenAnEarlierFileAtOnce() {
    writeUnderEarlierWeights(fileOf(folder_, "PATIENT_DATA"),
                             kPatients + QStringList{"INSERT INTO tbMaster VALUES ('7700" + kZwsp + "0003', 'REYES')"});
    // Both read the file's mark before either may write.
    testsupport::OtherStationHold other(fileOf(folder_, "PATIENT_DATA"), "BEGIN IMMEDIATE");
    QVERIFY(other.held());
    QString notices[2];
    QString failures[2];
    auto start = [&](int station) {
      try {
        const db::EmbeddedDriver opened(folder_);
        notices[station] = opened.openingNotice();
      } catch (const db::DbError& e) {
        failures[station] = e.description();
      }
    };
    std::thread one(start, 0);
    std::thread two(start, 1);
    QThread::msleep(1000);
    other.letGo();
    one.join();
    two.join();
    for (int station = 0; station < 2; ++station) {
      QVERIFY2(failures[station].isEmpty(), qPrintable(failures[station]));
      QVERIFY2(notices[station].contains("PATIENT_DATA..tbMaster"), qPrintable(notices[station]));
    }
    const auto conn = open();
    QCOMPARE(first(*conn, "SELECT COUNT(*) FROM PATIENT_DATA..tbMaster WHERE HospNum = '77000003'").toInt(), 2);
  }

  // A new database is built in the current order: opening it rebuilds nothing.
  void aNewDatabaseIsNotRebuilt() {
    QDir(folder_).removeRecursively();
    QVERIFY(db::createEmbeddedDatabase(folder_, false));
    QHash<QString, QByteArray> counted;
    for (const QString& name : db::databaseNames()) counted[name] = changeCounter(fileOf(folder_, name));
    const auto conn = open();
    for (const QString& name : db::databaseNames()) {
      QCOMPARE(changeCounter(fileOf(folder_, name)), counted[name]);
      QVERIFY(userVersion(*conn, name) > 0);
    }
  }
};
STATION_TEST(IndexWeightsTest);
#include "IndexWeightsTest.moc"
