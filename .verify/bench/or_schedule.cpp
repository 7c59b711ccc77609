// The chart's operation schedule on an operating room ten times the demo's: thirty
// rooms in use (and five closed), fifty operations a day for 120 days, and 2,000
// earlier requests, against the same statements prepared once and stepped directly
// on SQLite (caught with SQLite's statement trace while the station runs them once).
//   Day/Core       the day procedure's rows
//   Day/Tab        the tab entered: rooms and day layout, the request form reset, the
//                  day's operations on the scheduler
//   Request/Core   the save's checks (clearance, the scheduling clock) and its write
//                  of the 26 values in its own transaction
//   .../Sqlite     the traced statements of that step, prepared once, every row read
// The request is taken back between runs, outside the timing.
#include "BenchStation.h"
#include "CommonServices.h"
#include "PatientStatus.h"
#include "RawSqlite.h"
#include "SchedulePage.h"
#include "ui/DayScheduler.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kRooms = 30;
constexpr int kClosedRooms = 5;
constexpr int kDays = 120;
constexpr int kPerDay = 50;
constexpr int kRequests = 2000;
const QString kStay = QStringLiteral("2612001");
const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 30, 0));

QString stamp(const QDateTime& when) { return when.toString("yyyy-MM-dd hh:mm:ss"); }

// The chart's patient: the stay the request is for.
ChartPatient requestingStay() {
  ChartPatient patient;
  patient.HospNum = "0041201";
  patient.IDNum = kStay;
  patient.PatientType = "I";
  patient.Found = true;
  patient.PatientName = "REYES, MARIA LOURDES SANTOS";
  return patient;
}

struct Station : bench::BenchStation {
  bench::BenchChart chart{requestingStay()};
  std::unique_ptr<documentation::SchedulePage> page;

  Station() : BenchStation(kNow, generate) {
    context.ServerDate = kNow;
    page = std::make_unique<documentation::SchedulePage>(context, chart);
    page->chartOpened();
  }

  static void generate(bench::BenchStation& s) {
    s.sql(
        "INSERT INTO PATIENT_DATA.tbHospitalInfo (Company, Address1, clientname) VALUES ('BENCH HOSPITAL', 'Road', "
        "'DEMO')");
    s.sql(
        "INSERT INTO SCHEDULE.tbORApplication (StartTime, DayLength, ScheduleIncrement) "
        "VALUES ('1900-01-01 07:00:00', 720, 30)");
    for (int room = 1; room <= kRooms + kClosedRooms; ++room)
      s.sql("INSERT INTO SCHEDULE.tbORRoom (RoomID, RoomName, Status, SortOrder) VALUES (?, ?, ?, ?)",
            {QString("OR%1").arg(room), QString("OR %1").arg(room), room > kRooms ? "N" : "Y", room});
    const char* categories[] = {"ELECTIVE", "MINOR", "EMERGENCY"};
    const QDate first = kNow.date().addDays(-kDays / 2);
    for (int day = 0; day < kDays; ++day)
      for (int i = 0; i < kPerDay; ++i)
        s.sql(
            "INSERT INTO SCHEDULE.tbORSchedule (RoomID, StartTime, Length, Description, CategoryName) "
            "VALUES (?, ?, ?, ?, ?)",
            {QString("OR%1").arg(1 + i % (kRooms + kClosedRooms)),
             stamp(QDateTime(first.addDays(day), QTime(7, 0)).addSecs(1800 * (i % 20))), 30 + 30 * (i % 4),
             QString("PATIENT %1 - LOW SEGMENT CAESAREAN SECTION - DR. ALCANTARA").arg(day * kPerDay + i),
             categories[i % 3]});
    for (int i = 0; i < kRequests; ++i)
      s.sql(
          "INSERT INTO SCHEDULE.tbORRequest (ScheduleDate, Details, RequestedStart, IDNum, RequestedBy, "
          "ProcedureID, SurgeonID, HospNum, StationID, ProcedureName, RequestDate) "
          "VALUES (?, 'Patient Name :', '', ?, 'DR02', 'O001', '1001', '0041201', 'DR', 'LSCS', ?)",
          {stamp(kNow.addDays(-i % kDays)), QString::number(2600000 + i), stamp(kNow.addDays(-i % kDays))});
  }
};

Station& station() {
  static Station s;
  return s;
}
db::Connection& connection() { return station().context.connection(); }

void dayCore() {
  benchmark::DoNotOptimize(
      connection().call("SCHEDULE..sp_Get_ORSCHEDULE", {kNow.date().toString("MM/dd/yyyy")}).recordCount());
}
void dayTab() { station().page->tabSelected(); }

// The save's statements as the tab runs them once the form passed.
void requestCore() {
  StationContext& context = station().context;
  benchmark::DoNotOptimize(IsDepartmentCleared(context, kStay, "OR"));
  context.ServerDate = connection().call("SCHEDULE..sp_Get_TransactionDate").field("Tdate").toDateTime();
  db::Params values{"12/13/2026 2:00:00 PM",
                    "Patient Name :REYES",
                    "12/13/2026 2:00:00 PM",
                    kStay,
                    "DR02",
                    "O001",
                    "1001",
                    "",
                    "0041201",
                    "DR",
                    "NPO AFTER MIDNIGHT"};
  for (int i = 0; i < 14; ++i) values.push_back(QVariant());
  values.push_back("LOW SEGMENT CAESAREAN SECTION");
  RunSave(connection(), nullptr, [&] { connection().call("SCHEDULE..sp_Save_RequestORSchedule", values); });
}
void takeRequestBack() {
  station().driver->runNative("DELETE FROM SCHEDULE.tbORRequest WHERE RequestID > ?", {kRequests});
}

void traced(benchmark::State& state, void (*step)()) {
  sqlite3* handle = station().driver->handle();
  bench::runRaw(state, handle, bench::traceStatements(handle, step));
}

void DayCore(benchmark::State& state) {
  for (auto _ : state) dayCore();
}
void DayTab(benchmark::State& state) {
  for (auto _ : state) dayTab();
  state.counters["entries"] = double(station().page->Schedule1->entries().size());
}
void DaySqlite(benchmark::State& state) { traced(state, dayCore); }
void DayTabSqlite(benchmark::State& state) { traced(state, dayTab); }

void RequestCore(benchmark::State& state) {
  for (auto _ : state) {
    requestCore();
    state.PauseTiming();
    takeRequestBack();
    state.ResumeTiming();
  }
}
void RequestSqlite(benchmark::State& state) {
  sqlite3* handle = station().driver->handle();
  const std::vector<bench::TracedStatement> statements = bench::traceStatements(handle, requestCore);
  takeRequestBack();
  bench::runRaw(state, handle, statements, takeRequestBack);
}

}  // namespace

int main(int argc, char** argv) {
  bench::startLikeTheStation();
  QApplication app(argc, argv);
  benchmark::RegisterBenchmark("Day/Core", DayCore)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Day/Sqlite", DaySqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Day/Tab", DayTab)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Day/TabSqlite", DayTabSqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Request/Core", RequestCore)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Request/Sqlite", RequestSqlite)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  station();
  char heading[200];
  std::snprintf(heading, sizeof heading,
                "%d rooms in use, %d operations a day for %d days, %d earlier requests, as a ratio to plain SQLite:",
                kRooms, kPerDay, kDays, kRequests);
  bench::RatioReporter reporter(
      heading, {{"Day/Core", "Day/Sqlite"}, {"Day/Tab", "Day/TabSqlite"}, {"Request/Core", "Request/Sqlite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  station().page.reset();
  return 0;
}
