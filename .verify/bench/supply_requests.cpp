// The request-form reprint's lists and a central-supply save for a long stay,
// against the same statements prepared once and stepped directly on SQLite. The
// statements are caught with SQLite's statement trace while the station runs them once.
//   List/Statements  the stay's supply transactions read through the station's connection
//   List/Window      the same list as the reprint window loads it, its grid filled
//   Items/Statements the items of the stay's largest transaction
//   Items/Window     a click on that transaction: the item grid emptied and filled
//   Save/Window      one supply save: log-book lines in one transaction, the lines read back
//   .../Sqlite       the traced statements of that step, prepared once, every row read
#include "BenchStation.h"
#include "ChartPatient.h"
#include "RawSqlite.h"
#include "ReportOpening.h"
#include "RequestSave.h"
#include "Signatures.h"
#include "db/Connection.h"
#include "frmRequestReprint.h"
#include "frmRequestingDoctor.h"
#include "ui/FlexGrid.h"

#include <QApplication>

namespace {

// Ten times the demo stay's request lines and then some: a long stay with many saves.
constexpr int kTransactions = 300;  // supply saves already on the stay
constexpr int kLinesPerTransaction = 4;
constexpr int kOtherRequests = 3000;  // pharmacy, laboratory and X-ray lines of the same stay
constexpr int kItems = 400;
constexpr int kSaveLines = 20;

const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 0));

struct Station : bench::BenchStation {
  ChartPatient patient;
  pharmacy::RequestRules rules = pharmacy::SupplyRequestRules();
  std::unique_ptr<pharmacy::frmRequestReprint> reprint;

  Station() : BenchStation(kNow, generate) {
    context.StationCode = "DR";
    patient = LoadChartPatient(context, "0050001", "2650001");
    WindowArgs args;
    args.values = {{"RevenueID", "CS"}};
    args.patient = patient;
    reprint = std::make_unique<pharmacy::frmRequestReprint>(context, args);
  }

  static void generate(bench::BenchStation& b) {
    const auto sql = [&b](const QString& text, const db::Params& params = {}) { b.sql(text, params); };
    sql("INSERT INTO PATIENT_DATA.tbHospitalInfo (Company, Address1, clientname, IsShowAmount, AllowZeroOnHand, "
        "IsCompanyPrice) VALUES ('BENCH HOSPITAL', 'Bench Road', 'DEMO', 1, 1, 1)");
    sql("INSERT INTO STATION.tbNursing_Settings (EnableMotherLabor, ShowPrecautions, NoRequestingAfterFinalNotice, "
        "PrintPHCSRequest) VALUES (0, 0, 1, 1)");
    sql("INSERT INTO BUILD_FILE.tbCoStation (StationID, Station, DeptCode) VALUES ('DR', 'Delivery Room', '82')");
    sql("INSERT INTO BUILD_FILE.tbCoRoom (RoomID, StationID, RoomClassID, RoomRate) VALUES ('LR-1', 'DR', 'A', 1200)");
    sql("INSERT INTO PASSWORD.tbPasswordMain (EmployeeID, LastName, FirstName, Status) VALUES ('DR02', 'SALVADOR', "
        "'MARK ANTHONY', 'A')");
    sql("INSERT INTO PATIENT_DATA.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, AccountNum) "
        "VALUES ('0050001', 'DELA PEÑA', 'MA. CONCEPCION', 'O''BRIEN', 'F', '1990-05-01 00:00:00', '0050001')");
    sql("INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum, AdmDate, RoomID, AccountNum, Age) "
        "VALUES ('2650001', '0050001', '2026-11-02 08:00:00', 'LR-1', '0050001', '36')");
    for (int i = 0; i < kItems; ++i) {
      const QString id = QString::number(20000 + i);
      sql("INSERT INTO INVENTORY.tbInvMaster (ItemID, Description, IsPNF, Status, SellingPriceIn, SellingPriceOut) "
          "VALUES (?, ?, 0, 'A', 7.5, 8.25)",
          {id, QStringLiteral("SUPPLY NUMBER %1").arg(i)});
      sql("INSERT INTO INVENTORY.tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('21', ?, 500)", {id});
    }
    // The supply saves: each its lines at one request time by one nurse.
    for (int t = 0; t < kTransactions; ++t) {
      const QString when = QDateTime(QDate(2026, 11, 2), QTime(8, 0)).addSecs(t * 1800).toString("yyyy-MM-dd HH:mm:ss");
      for (int l = 0; l < kLinesPerTransaction + (t == kTransactions / 2 ? 16 : 0); ++l)
        sql("INSERT INTO STATION.tbNurseCommunicationFile (IDNum, HospNum, PatientType, RevenueID, ItemID, "
            "Description, Quantity, Amount, Stat, Remarks, RequestDate, RequestBy, StationID, RecordStatus) VALUES "
            "('2650001', '0050001', 'I', 'CS', ?, 'SUPPLY', 2, 15, 'N', 'BED 1''S TRAY', ?, 'DR02', 'DR', 'X')",
            {QString::number(20000 + (t * 7 + l) % kItems), when});
    }
    const char* departments[] = {"PH", "LB", "XR"};
    for (int i = 0; i < kOtherRequests; ++i)
      sql("INSERT INTO STATION.tbNurseCommunicationFile (IDNum, HospNum, PatientType, RevenueID, ItemID, Description, "
          "Quantity, Amount, Stat, RequestDate, RequestBy, StationID, RecordStatus) VALUES ('2650001', '0050001', "
          "'I', ?, '10001', 'REQUESTED ITEM', 1, 25.5, 'N', '2026-11-02 08:00:00', 'DR02', 'DR', 'X')",
          {departments[i % 3]});
  }
};

Station& station() {
  static Station s;
  return s;
}

// The transaction with the most lines, and its row in the list (newest first).
QString largestTransaction() {
  return station()
      .context.connection()
      .open(
          "SELECT MIN(RequestNum) AS T FROM STATION..tbNurseCommunicationFile WHERE RevenueID = 'CS' "
          "GROUP BY RequestDate ORDER BY COUNT(*) DESC")
      .text("T");
}
int largestTransactionRow() { return station().reprint->mshPerTransaction->findRow(4, largestTransaction()); }

void readAll(const db::Recordset& records) {
  for (db::Recordset r = records; !r.eof(); r.moveNext()) benchmark::DoNotOptimize(r.field(0).toString());
}

void listStatementsOnce() {
  readAll(station().context.connection().call("STATION..GetRequestByRevenueID", {"CS", "2650001", 1, ""}));
}

QList<pharmacy::RequestLine> saveLines() {
  QList<pharmacy::RequestLine> lines;
  for (int i = 0; i < kSaveLines; ++i) {
    pharmacy::RequestLine line;
    line.code = QString::number(20100 + i);
    line.description = QStringLiteral("SUPPLY NUMBER %1").arg(100 + i);
    line.quantity = "12";
    line.amount = "90";
    line.unitPrice = "7.5";
    line.stat = i % 4 == 0 ? "Y" : "N";
    lines << line;
  }
  return lines;
}

void saveOnce() {
  pharmacy::RequestSave save(station().context, station().patient, station().rules, nullptr);
  save.send(saveLines(), Signature{"DR01", "MACARAEG, TERESA", QString()}, RequestingDoctor{"1001", "ALCANTARA"});
}

void ListStatements(benchmark::State& state) {
  for (auto _ : state) listStatementsOnce();
}
void ListWindow(benchmark::State& state) {
  for (auto _ : state) station().reprint->LoadRequestTransactions();
  state.counters["rows"] = station().reprint->mshPerTransaction->rows() - 1;
}
void ListSqlite(benchmark::State& state) { station().runTraced(state, listStatementsOnce); }

void ItemsStatements(benchmark::State& state) {
  const QString transaction = largestTransaction();
  for (auto _ : state)
    readAll(station().context.connection().call("STATION..GetRequestByRevenueID", {"CS", "2650001", 0, transaction}));
}
void ItemsWindow(benchmark::State& state) {
  station().reprint->LoadRequestTransactions();
  station().reprint->mshPerTransaction->setRow(largestTransactionRow());
  for (auto _ : state) station().reprint->LoadTransactionItems();
  state.counters["rows"] = station().reprint->mshDetailed->rows() - 1;
}
void ItemsSqlite(benchmark::State& state) {
  const QString transaction = largestTransaction();
  station().runTraced(state, [&] {
    readAll(station().context.connection().call("STATION..GetRequestByRevenueID", {"CS", "2650001", 0, transaction}));
  });
}

void SaveWindow(benchmark::State& state) {
  station().runSave(state, saveOnce);
  state.counters["lines"] = kSaveLines;
}
void SaveSqlite(benchmark::State& state) { station().runTracedSave(state, saveOnce); }

}  // namespace

int main(int argc, char** argv) {
  bench::startLikeTheStation();
  QApplication app(argc, argv);
  // The request form is recorded, not shown in a viewer per save.
  setReportRecording(true);
  for (const auto& [name, run] :
       std::initializer_list<std::pair<const char*, void (*)(benchmark::State&)>>{{"List/Statements", ListStatements},
                                                                                  {"List/Window", ListWindow},
                                                                                  {"List/Sqlite", ListSqlite},
                                                                                  {"Items/Statements", ItemsStatements},
                                                                                  {"Items/Window", ItemsWindow},
                                                                                  {"Items/Sqlite", ItemsSqlite},
                                                                                  {"Save/Window", SaveWindow},
                                                                                  {"Save/Sqlite", SaveSqlite}})
    benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  station();
  char heading[200];
  std::snprintf(heading, sizeof heading,
                "The supply transactions of a stay of %d saves and %d other requests, the items of one, and a "
                "save of %d supplies, as a ratio to plain SQLite:",
                kTransactions, kOtherRequests, kSaveLines);
  bench::RatioReporter reporter(heading, {{"List/Statements", "List/Sqlite"},
                                          {"List/Window", "List/Sqlite"},
                                          {"Items/Statements", "Items/Sqlite"},
                                          {"Items/Window", "Items/Sqlite"},
                                          {"Save/Window", "Save/Sqlite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
