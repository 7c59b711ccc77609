// The posted-items list of a stay with 5,000 stock-card lines (issues, returns on
// credit memos and revoke reversals), against the same statements prepared once
// and stepped directly on SQLite (caught with SQLite's statement trace while the
// station runs them once).
//   List/Core     the drug component's list of the stay's posted medicines
//   List/Window   the list window's load: header, list, grid and totals
//   .../Sqlite    the traced statements of that step, prepared once, every row read
#include "BenchStation.h"
#include "ChartPatient.h"
#include "RawSqlite.h"
#include "components/DrugLookup.h"
#include "frmListPosted.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kLines = 5000;
constexpr int kItems = 50;
const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 30));

struct Station : bench::BenchStation {
  ChartPatient patient;

  Station() : BenchStation(kNow, generate) {
    context.DrugLookup = std::make_unique<components::DrugLookup>();
    context.DrugLookup->InitConnect(QString(), context.connection());
    patient = LoadChartPatient(context, "0041203", "2612003");
  }

  // One long stay: every tenth line a return on a credit memo, every 25th a revoke's reversal.
  static void generate(bench::BenchStation& s) {
    s.sql("INSERT INTO PATIENT_DATA.tbHospitalInfo (Company, Address1, clientname) VALUES ('BENCH', 'Road', 'DEMO')");
    s.sql(
        "INSERT INTO PATIENT_DATA.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) "
        "VALUES ('0041203', 'DELA CRUZ', 'MARIA', 'SANTOS', 'F')");
    s.sql(
        "INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum, AdmDate, RoomID, AttendingDoctor1, Age) "
        "VALUES ('2612003', '0041203', '2026-10-01 08:00:00', 'W101-A', '1001', '30')");
    s.sql(
        "INSERT INTO INVENTORY.tbInvLocation (LocationID, Location, InventoryType, Status) "
        "VALUES ('20', 'PHARMACY', 'P', 'A')");
    for (int item = 0; item < kItems; ++item)
      s.sql("INSERT INTO INVENTORY.tbInvMaster (ItemID, Description, Status) VALUES (?, ?, 'A')",
            {QString("PH%1").arg(item, 5, 10, QChar('0')), QString("MEDICINE NO. %1 500 MG TABLET").arg(item)});
    for (int line = 0; line < kLines; ++line) {
      const bool isReturn = line % 10 == 9;
      const bool reversal = line % 25 == 24;
      const int sign = isReturn || reversal ? -1 : 1;
      s.sql(
          "INSERT INTO INVENTORY.tbInvStockcard (TransDate, LocationID, ItemID, Description, TransType, Quantity, "
          "SellingPrice, Amount, IDNum, HospNum, RefNum, ChargeSlip, CreditMemoNum, Remarks, UserID, StationID) "
          "VALUES (?, '20', ?, 'MEDICINE', ?, ?, 12.5, ?, '2612003', '0041203', ?, ?, ?, ?, 'DR02', 'DR')",
          {kNow.addSecs(-60 * (kLines - line)).toString("yyyy-MM-dd hh:mm:ss"),
           QString("PH%1").arg(line % kItems, 5, 10, QChar('0')), isReturn ? "R" : "I", sign * 2, sign * 25,
           QString("C%1D").arg(1000 + line / 10), QString("C%1D").arg(1000 + line / 10),
           isReturn ? QVariant(QString("CM%1").arg(line, 7, 10, QChar('0'))) : QVariant(),
           isReturn ? QVariant("UNUSED, RETURNED SEALED") : QVariant()});
    }
  }
};

Station& station() {
  static Station s;
  return s;
}

void listCore() { station().context.DrugLookup->Drug.ListPostedDrugs("2612003", 2); }
void listWindow() { returns::frmListPosted list(station().context, station().patient, false, "2612003"); }

void traced(benchmark::State& state, void (*step)()) {
  sqlite3* handle = station().driver->handle();
  bench::runRaw(state, handle, bench::traceStatements(handle, step));
}

void ListCore(benchmark::State& state) {
  for (auto _ : state) listCore();
}
void ListWindow(benchmark::State& state) {
  for (auto _ : state) listWindow();
}
void ListSqlite(benchmark::State& state) { traced(state, listCore); }
void WindowSqlite(benchmark::State& state) { traced(state, listWindow); }

}  // namespace

int main(int argc, char** argv) {
  bench::startLikeTheStation();
  QApplication app(argc, argv);
  benchmark::RegisterBenchmark("List/Core", ListCore)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("List/Sqlite", ListSqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("List/Window", ListWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Window/Sqlite", WindowSqlite)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  station();
  char heading[160];
  std::snprintf(heading, sizeof heading, "On a stay with %d stock-card lines, as a ratio to plain SQLite:", kLines);
  bench::RatioReporter reporter(heading, {{"List/Core", "List/Sqlite"}, {"List/Window", "Window/Sqlite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
