// Cost of the embedded driver per statement (T-SQL translated once and cached,
// values bound, rows fetched into a recordset) against the same statement
// prepared once and stepped directly on SQLite, on a table of 100,000 rows
// (and a stored procedure reading one of 1,000 rooms).
#include "db/Connection.h"
#include "db/DateText.h"
#include "db/EmbeddedDatabase.h"
#include "RawSqlite.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

// With 5000 patient numbers dealt out in turn, 100,000 rows give each patient exactly 20.
constexpr int kRows = 100000;
constexpr int kRooms = 1000;
const QDateTime kFirstRequest(QDate(2026, 1, 1), QTime(0, 0));

// Wraps at kRooms and pads to four digits, so a growing count keeps naming stored rooms: 1234
// gives R0234.
QString roomId(qlonglong i) { return QString("R%1").arg(i % kRooms, 4, 10, QChar('0')); }

struct Fixture {
  // Members are destroyed in reverse, so the connection goes before the folder its database lies
  // in is removed.
  QTemporaryDir dir;
  QString folder = dir.path() + "/db";
  std::unique_ptr<db::Connection> connection;

  Fixture() {
    db::createEmbeddedDatabase(folder, false);
    connection = std::make_unique<db::Connection>(std::make_unique<db::EmbeddedDriver>(folder));
    auto& driver = dynamic_cast<db::EmbeddedDriver&>(connection->driver());
    // RequestNum is SQLite's rowid and no insert sets it, so the rows get 1 to 100,000 in order;
    // keyFor counts on that.
    driver.runNative(
        "CREATE TABLE STATION.tbNurseLog (RequestNum INTEGER PRIMARY KEY, IDNum TEXT COLLATE TSQL, "
        "ItemID TEXT COLLATE TSQL, Quantity REAL, Remarks TEXT COLLATE TSQL, RequestDate DATETIME, Amount MONEY)",
        {});
    driver.runNative("CREATE INDEX STATION.ixNurseLog ON tbNurseLog (IDNum)", {});
    connection->beginTrans();
    // Row i = 5234, for example, becomes RequestNum 5235, patient 0000234, ITEM134, quantity 5 and
    // amount 234 * 12.25 + 0.0075 = 2866.5075, a value that uses all four decimals of MONEY.
    for (int i = 0; i < kRows; ++i)
      driver.runNative(
          "INSERT INTO STATION.tbNurseLog (IDNum, ItemID, Quantity, Remarks, RequestDate, Amount) "
          "VALUES (?, ?, ?, ?, ?, ?)",
          {QString("%1").arg(i % 5000, 7, 10, QChar('0')), QString("ITEM%1").arg(i % 300), i % 7, "routine",
           kFirstRequest.addSecs(i * 37LL), (i % 1000) * 12.25 + 0.0075});
    for (int room = 0; room < kRooms; ++room)
      driver.runNative("INSERT INTO BUILD_FILE.tbCoRoom (RoomID, StationID, RoomClassID) VALUES (?, 'DR', ?)",
                       {roomId(room), QString(QChar('A' + room % 5))});
    connection->commitTrans();
    driver.schemaChanged();
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// Each case: the station's T-SQL through the driver, and the same statement
// as SQLite would take it, prepared once.
struct Case {
  const char* name;
  const char* tsql;
  const char* sqlite;
  // Whether the case changes the table. Both runners then wrap the whole loop in one transaction
  // and roll it back, so the next case finds the rows as they were filled in.
  bool write;
  // Every value of the records read too, as a window that shows them reads them.
  bool readValues = false;
};

// Each statement takes exactly one parameter, the value from keyFor. The SQLite text has to do the
// same work as the T-SQL: TOP becomes LIMIT, isnull becomes ifnull, + between texts becomes ||,
// and UpdateAmount rounds to the four decimals of MONEY itself.
const Case kCases[] = {
    {"ReadByKey", "SELECT IDNum, ItemID, Quantity FROM STATION..tbNurseLog WHERE RequestNum = ?",
     "SELECT IDNum, ItemID, Quantity FROM STATION.tbNurseLog WHERE RequestNum = ?", false},
    {"ReadTop5",
     "SELECT TOP 5 RequestNum, ItemID, isnull(Remarks,'') + ' ' AS Remarks FROM STATION..tbNurseLog "
     "WHERE IDNum = ? ORDER BY RequestNum DESC",
     "SELECT RequestNum, ItemID, ifnull(Remarks,'') || ' ' AS Remarks FROM STATION.tbNurseLog "
     "WHERE IDNum = ? COLLATE TSQL ORDER BY RequestNum DESC LIMIT 5",
     false},
    // A patient's twenty requests with their dates, read back as date-times.
    {"ReadDates", "SELECT RequestNum, ItemID, RequestDate FROM STATION..tbNurseLog WHERE IDNum = ?",
     "SELECT RequestNum, ItemID, RequestDate FROM STATION.tbNurseLog WHERE IDNum = ? COLLATE TSQL", false},
    {"ShowDates", "SELECT RequestNum, ItemID, RequestDate FROM STATION..tbNurseLog WHERE IDNum = ?",
     "SELECT RequestNum, ItemID, RequestDate FROM STATION.tbNurseLog WHERE IDNum = ? COLLATE TSQL", false, true},
    // A stored procedure of one statement, called by name as the station calls it.
    {"Procedure", "STATION..sp_Nurse_Get_RoomClassification ?",
     "SELECT r.RoomClassID FROM BUILD_FILE.tbCoRoom AS r WHERE r.RoomID = ?", false},
    {"Update", "UPDATE STATION..tbNurseLog SET Remarks = 'seen ' + ItemID WHERE RequestNum = ?",
     "UPDATE STATION.tbNurseLog SET Remarks = 'seen ' || ItemID WHERE RequestNum = ?", true},
    // A patient's twenty amounts, read back as money, and their sums.
    {"ReadAmounts", "SELECT RequestNum, Amount FROM STATION..tbNurseLog WHERE IDNum = ?",
     "SELECT RequestNum, Amount FROM STATION.tbNurseLog WHERE IDNum = ? COLLATE TSQL", false},
    {"SumAmounts", "SELECT SUM(Amount), SUM(Amount * 2) FROM STATION..tbNurseLog WHERE IDNum = ?",
     "SELECT SUM(Amount), SUM(Amount * 2) FROM STATION.tbNurseLog WHERE IDNum = ? COLLATE TSQL", false},
    {"UpdateAmount", "UPDATE STATION..tbNurseLog SET Amount = Amount * 1.12 WHERE RequestNum = ?",
     "UPDATE STATION.tbNurseLog SET Amount = round(Amount * 1.12, 4) WHERE RequestNum = ?", true},
};

// Both runners start i at 0, so they ask for the same keys in the same order, and every key has a
// row: i = 100,000 gives patient 0000000, room R0000 or RequestNum 1.
QVariant keyFor(const Case& c, qlonglong i) {
  // A new case that looks up by IDNum has to be listed here, or it falls through to the integer
  // RequestNum.
  static const QStringList byPatient{"ReadTop5", "ReadDates", "ShowDates", "ReadAmounts", "SumAmounts"};
  if (byPatient.contains(QString(c.name))) return QString("%1").arg(i % 5000, 7, 10, QChar('0'));
  if (QString(c.name) == "Procedure") return roomId(i);
  return 1 + i % kRows;
}

void ThroughDriver(benchmark::State& state, const Case& c) {
  db::Connection& connection = *fixture().connection;
  if (c.write) connection.beginTrans();
  qlonglong i = 0;
  for (auto _ : state) {
    // The T-SQL text is handed over on every pass, so finding its cached translation is part of
    // the measured time.
    db::Recordset r = connection.execute(c.tsql, {keyFor(c, i++)});
    benchmark::DoNotOptimize(r.recordCount());
    if (c.readValues)
      for (int row = 0; row < r.recordCount(); ++row)
        for (int col = 0; col < r.fieldCount(); ++col) benchmark::DoNotOptimize(r.valueAt(row, col));
  }
  if (c.write) connection.rollbackTrans();
}

void RawSqlite(benchmark::State& state, const Case& c) {
  // The driver's own handle is used, since the statements need its schemas and the TSQL collation,
  // which plain SQLite does not have.
  auto& driver = dynamic_cast<db::EmbeddedDriver&>(fixture().connection->driver());
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(driver.handle(), c.sqlite, -1, &statement, nullptr);
  if (c.write) sqlite3_exec(driver.handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  qlonglong i = 0;
  for (auto _ : state) {
    const QVariant key = keyFor(c, i++);
    // A statement that has been stepped refuses new bindings until it is reset; on the first pass
    // this does nothing.
    sqlite3_reset(statement);
    if (key.typeId() == QMetaType::QString) {
      const QByteArray text = key.toString().toUtf8();
      // SQLITE_TRANSIENT has SQLite copy the text, because the byte array is gone before the
      // statement is stepped.
      sqlite3_bind_text(statement, 1, text.constData(), text.size(), SQLITE_TRANSIENT);
    } else {
      sqlite3_bind_int64(statement, 1, key.toLongLong());
    }
    // Reads each column of every row as text, whatever readValues says; an update returns no row
    // and ends after one step.
    while (sqlite3_step(statement) == SQLITE_ROW)
      for (int col = 0; col < sqlite3_column_count(statement); ++col)
        benchmark::DoNotOptimize(sqlite3_column_text(statement, col));
  }
  if (c.write) sqlite3_exec(driver.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_finalize(statement);
}

}  // namespace

int main(int argc, char** argv) {
  db::readLocalTimeZoneOnce();
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark((std::string("Driver/") + c.name).c_str(), ThroughDriver, c);
    benchmark::RegisterBenchmark((std::string("Sqlite/") + c.name).c_str(), RawSqlite, c);
  }
  benchmark::Initialize(&argc, argv);
  std::vector<std::pair<std::string, std::string>> pairs;
  // Spelled as registered above, the driver's case first and the SQLite case second.
  for (const Case& c : kCases) pairs.emplace_back(std::string("Driver/") + c.name, std::string("Sqlite/") + c.name);
  bench::RatioReporter reporter("Embedded driver per statement, as a ratio to plain SQLite:", pairs, true);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
