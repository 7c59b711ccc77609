// The discharge notices of a hospital ten times the demo's: the notice list the
// station's nurses open from the announcement, and the final notice sent to Billing,
// against the same statements prepared once and stepped directly on SQLite (caught
// with SQLite's statement trace while the station runs them once).
//   List/Core     the list procedure's rows
//   List/Window   the list dialog's load: the rows, their icons and columns
//   Send/Core     the final notice in its own transaction, over a stay with earlier revoked orders
//   Order/Window  the order window's opening: clock, stay, history and notice
//   Order/Load    the same read again into the window already open: the opening
//                 less the building of the dialog, which has no statement to match
//   .../Sqlite    the traced statements of that step, prepared once, every row read
#include "BenchStation.h"
#include "ChartPatient.h"
#include "CommonServices.h"
#include "DischargeNotice.h"
#include "RawSqlite.h"
#include "frmDischargeNotice.h"
#include "frmHBPS.h"

#include <QApplication>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kAdmissions = 2000;
constexpr int kRevokedPerStay = 10;
const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 30));

QString stamp(const QDateTime& when) { return when.toString("yyyy-MM-dd hh:mm:ss"); }
QString idOf(int admission) { return QString::number(2600000 + admission); }

struct Station : bench::BenchStation {
  std::unique_ptr<discharge::frmDischargeNotice> list;
  ChartPatient patient;
  discharge::DischargeOrder order;

  Station() : BenchStation(kNow, generate) {
    context.ServerDate = kNow;
    list = std::make_unique<discharge::frmDischargeNotice>(context);
    patient.HospNum = "0000001";
    patient.IDNum = idOf(0);
    patient.PatientType = "I";
    patient.PatientName = "REYES, MARIA SANTOS";
    patient.Found = true;
    order = {.IDNum = patient.IDNum,
             .NoticeTime = kNow,
             .Ordered = kNow.addSecs(-3600),
             .BillUpTo = QDateTime(kNow.date(), QTime(12, 0)),
             .Operation = kNow.addDays(-2),
             .FinalDiagnosis = "G2P2 (2002) PREGNANCY UTERINE, DELIVERED, NSD",
             .Procedure = QString(),
             .MedicalFees = "DR. ROSARIO B. ALCANTARA 15,000.00",
             .Remarks = "MAY GO HOME AFTER LUNCH",
             .PatientName = patient.PatientName,
             .PatientType = "I"};
  }

  // Admissions of the last months, most discharged: each with its notice (a third
  // of them still waiting for clearing), the first stay with earlier revoked orders.
  static void generate(bench::BenchStation& s) {
    s.sql("INSERT INTO PATIENT_DATA.tbHospitalInfo (Company, Address1, clientname) VALUES ('BENCH', 'Road', 'DEMO')");
    s.sql("INSERT INTO STATION.tbNursing_Settings (EnableMotherLabor, ShowPrecautions) VALUES (0, 0)");
    for (const char* nurse : {"DR01", "DR02", "DR04"})
      s.sql(
          "INSERT INTO PASSWORD.tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Status) "
          "VALUES (?, 'SALVADOR', 'MARK ANTHONY', 'PEREZ', 'A')",
          {QString(nurse)});
    const QStringList letters{"F", "P", "Y"};
    for (int admission = 0; admission < kAdmissions; ++admission) {
      const QString idNum = idOf(admission);
      const QString hospNum = QString("%1").arg(admission + 1, 7, 10, QChar('0'));
      const QDateTime admitted = kNow.addDays(-2 - admission / 20);
      const bool discharged = admission % 10 >= 3;
      s.sql(
          "INSERT INTO PATIENT_DATA.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) "
          "VALUES (?, 'REYES', 'MARIA', 'SANTOS', 'F')",
          {hospNum});
      s.sql(
          "INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum, AdmDate, DischargeDate, RoomID, AttendingDoctor1, "
          "Age) VALUES (?, ?, ?, ?, 'W101-A', '1001', '30')",
          {idNum, hospNum, stamp(admitted), discharged ? QVariant(stamp(admitted.addDays(2))) : QVariant()});
      s.sql("INSERT INTO PATIENT_DATA.tbPatientHistory (IDNum, FinalDiagnosis, Procedures) VALUES (?, ?, ?)",
            {idNum, "G1P1 PREGNANCY UTERINE, DELIVERED", "NORMAL SPONTANEOUS DELIVERY"});
      const int revoked = admission == 0 ? kRevokedPerStay : 0;
      for (int row = 0; row <= revoked; ++row)
        s.sql(
            "INSERT INTO STATION.TBNURSEDISCHARGENOTICE (IDNum, HospNum, PatientName, PatientType, StationID, "
            "RecordStatus, Noticedate, OrderedDate, BillUpTo, FinalDiagnosis, MedicalFees, SentBy, ClearDate, "
            "ClearedBy) VALUES (?, ?, 'REYES, MARIA SANTOS', 'I', 'DR', ?, ?, ?, ?, 'G1P1', 'DR. A 1,000.00', "
            "'DR02', ?, ?)",
            {idNum, hospNum, row < revoked ? QStringLiteral("R") : letters[admission % 3], stamp(admitted.addDays(1)),
             stamp(admitted.addDays(1)), stamp(admitted.addDays(2)),
             admission % 3 == 0 && admission != 0 ? QVariant(stamp(admitted.addDays(1))) : QVariant(),
             admission % 3 == 0 && admission != 0 ? QVariant("DR01") : QVariant()});
    }
  }
};

Station& station() {
  static Station s;
  return s;
}

void listCore() { discharge::LoadNoticeList(station().context.connection()); }
void listWindow() { station().list->Form_Load(); }
void sendCore() {
  db::Connection& connection = station().context.connection();
  RunSave(connection, nullptr, [&] { discharge::SendDischargeNotice(connection, station().order, "DR01"); });
}
void openOrder() {
  discharge::frmHBPS order(station().context, station().patient);
  order.Form_Load();
}

void traced(benchmark::State& state, void (*step)()) {
  sqlite3* handle = station().driver->handle();
  bench::runRaw(state, handle, bench::traceStatements(handle, step));
}

void ListCore(benchmark::State& state) {
  for (auto _ : state) listCore();
}
void ListWindow(benchmark::State& state) {
  for (auto _ : state) listWindow();
  state.counters["rows"] = station().list->lvwRequest->topLevelItemCount();
}
void ListSqlite(benchmark::State& state) { traced(state, listCore); }
void SendCore(benchmark::State& state) { station().runSave(state, sendCore); }
void SendSqlite(benchmark::State& state) { station().runTracedSave(state, sendCore); }
void OrderWindow(benchmark::State& state) {
  for (auto _ : state) openOrder();
}
void OrderLoad(benchmark::State& state) {
  discharge::frmHBPS order(station().context, station().patient);
  for (auto _ : state) order.Form_Load();
}
void OrderSqlite(benchmark::State& state) { traced(state, openOrder); }

}  // namespace

int main(int argc, char** argv) {
  bench::startLikeTheStation();
  QApplication app(argc, argv);
  benchmark::RegisterBenchmark("List/Core", ListCore)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("List/Window", ListWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("List/Sqlite", ListSqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Send/Core", SendCore)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Send/Sqlite", SendSqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Order/Window", OrderWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Order/Load", OrderLoad)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Order/Sqlite", OrderSqlite)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  station();
  char heading[160];
  std::snprintf(heading, sizeof heading,
                "On %d admissions with their notices (one stay with %d revoked orders), as a ratio to plain SQLite:",
                kAdmissions, kRevokedPerStay);
  bench::RatioReporter reporter(heading, {{"List/Core", "List/Sqlite"},
                                          {"List/Window", "List/Sqlite"},
                                          {"Send/Core", "Send/Sqlite"},
                                          {"Order/Window", "Order/Sqlite"},
                                          {"Order/Load", "Order/Sqlite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  station().list.reset();
  return 0;
}
