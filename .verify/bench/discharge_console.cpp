// The discharge console and the room transfer on a hospital ten times the demo's:
// the station's patients ready for discharge, one of them discharged, and a patient
// moved to another room and back, against the same statements prepared once and
// stepped directly on SQLite (caught with SQLite's statement trace while the
// station runs them once).
//   List/Core        the list procedure's rows
//   List/Window      the console's load: the rows in its grid
//   Discharge/Core   the discharge in its own transaction: the discharge call, the
//                    final diagnosis, the billing date and the HAMA reason
//   Transfer/Core    two moves, there and back, each with its history row and the
//                    check for a kept room
//   .../Sqlite       the traced statements of that step, prepared once, every row read
// The discharge is taken back between runs, outside the timing.
#include "BenchStation.h"
#include "ChartPatient.h"
#include "CommonServices.h"
#include "RawSqlite.h"
#include "components/PatientSearch.h"
#include "frmDischargeComm.h"
#include "ui/FlexGrid.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kAdmissions = 2000;
constexpr int kRooms = 400;
const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 30));
const QString kDischarged = QStringLiteral("2600006");
const QString kMoved = QStringLiteral("2600001");
const QString kFreeRoom = QStringLiteral("W999-A");

QString stamp(const QDateTime& when) { return when.toString("yyyy-MM-dd hh:mm:ss"); }
QString idOf(int admission) { return QString::number(2600000 + admission); }
QString roomOf(int room) { return QString("W%1-%2").arg(100 + room / 4).arg(QChar('A' + room % 4)); }

struct Station : bench::BenchStation {
  std::unique_ptr<discharge::frmDischargeComm> console;

  Station() : BenchStation(kNow, generate) {
    context.ServerDate = kNow;
    context.Hospital.AutoBillingDate = true;
    console = std::make_unique<discharge::frmDischargeComm>(context);
  }

  // Stays of the last months in the station's and a ward's rooms, most of them
  // discharged; of those still in, every tenth has her processing sheet printed
  // (notice P) and is ready for discharge, the others' notices are sent (F) or none.
  static void generate(bench::BenchStation& s) {
    s.sql("INSERT INTO PATIENT_DATA.tbHospitalInfo (Company, Address1, clientname) VALUES ('BENCH', 'Road', 'DEMO')");
    s.sql("INSERT INTO STATION.tbNursing_Settings (EnableMotherLabor, ShowPrecautions) VALUES (0, 0)");
    s.sql("INSERT INTO BUILD_FILE.tbCoStation (StationID, Station) VALUES ('DR', 'Delivery Room'), ('NS3', 'Ward')");
    for (int room = 0; room < kRooms; ++room)
      s.sql("INSERT INTO BUILD_FILE.tbCoRoom (RoomID, StationID, RoomClassID, RoomRate) VALUES (?, ?, 'A', 1500)",
            {roomOf(room), room % 2 ? "NS3" : "DR"});
    s.sql("INSERT INTO BUILD_FILE.tbCoRoom (RoomID, StationID, RoomClassID, RoomRate) VALUES (?, 'DR', 'A', 1500)",
          {kFreeRoom});
    for (int admission = 0; admission < kAdmissions; ++admission) {
      const QString idNum = idOf(admission);
      const QString hospNum = QString("%1").arg(admission + 1, 7, 10, QChar('0'));
      const QDateTime admitted = kNow.addDays(-2 - admission / 20);
      const bool in = admission < kRooms;
      s.sql(
          "INSERT INTO PATIENT_DATA.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) "
          "VALUES (?, 'REYES', 'MARIA', 'SANTOS', 'F')",
          {hospNum});
      s.sql(
          "INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum, AdmDate, DischargeDate, RoomID, AttendingDoctor1, "
          "Age, ResultID, DispositionID) VALUES (?, ?, ?, ?, ?, '1001', '30', '2', '1')",
          {idNum, hospNum, stamp(admitted), in ? QVariant() : QVariant(stamp(admitted.addDays(2))),
           roomOf(admission % kRooms)});
      s.sql("INSERT INTO PATIENT_DATA.tbPatientHistory (IDNum, FinalDiagnosis, HAMAReason) VALUES (?, ?, ?)",
            {idNum, "G1P1 PREGNANCY UTERINE, DELIVERED", QVariant()});
      if (in && admission % 5 == 1) continue;
      s.sql(
          "INSERT INTO STATION.TBNURSEDISCHARGENOTICE (IDNum, HospNum, PatientName, PatientType, StationID, "
          "RecordStatus, Noticedate, OrderedDate, BillUpTo, FinalDiagnosis, SentBy) "
          "VALUES (?, ?, 'REYES, MARIA SANTOS', 'I', 'DR', ?, ?, ?, ?, 'G1P1', 'DR02')",
          {idNum, hospNum, !in || admission % 10 == 6 ? QStringLiteral("P") : QStringLiteral("F"),
           stamp(admitted.addDays(1)), stamp(admitted.addDays(1)), stamp(admitted.addDays(2))});
    }
    // Earlier moves in the history, and the kept room of the patient moved.
    for (int row = 0; row < kAdmissions; ++row)
      s.sql(
          "INSERT INTO PATIENT_DATA.tbPatientRoomTransfer (IDNum, FromRoomID, ToRoomID, TransferDate, RoomRate, "
          "UserID, StationID, Flag) VALUES (?, ?, ?, ?, 1500, 'DR01', 'DR', '0')",
          {idOf(row), roomOf((row + 1) % kRooms), roomOf(row % kRooms), stamp(kNow.addSecs(-60 * row))});
    s.sql("INSERT INTO STATION.tbNurseMaintainedRoom (IDNum, RoomID, MaintainedBy, Status) VALUES (?, ?, 'DR01', 'R')",
          {kMoved, roomOf(3)});
  }
};

Station& station() {
  static Station s;
  return s;
}

db::Connection& connection() { return station().context.connection(); }

void listCore() {
  db::Recordset rows = connection().call("STATION..sp_Nurse_Get_Patient_ForDischarge", {"DR"});
  for (; !rows.eof(); rows.moveNext()) benchmark::DoNotOptimize(rows.field(0));
}
void listWindow() { station().console->Form_Load(); }

// The console's save as it runs it, through a patient search of its own.
void dischargeCore() {
  StationContext& context = station().context;
  const std::unique_ptr<components::PatientSearch> reader = MakePatientReader(context);
  RunSave(connection(), nullptr, [&] {
    if (!reader->Admission.DischargePatient(kDischarged, db::toUsDateTimeText(kNow), "2", "1", "DR01", roomOf(6),
                                            "1001"))
      return;
    connection().execute("Update PATIENT_DATA..tbPatientHistory Set FinalDiagnosis = ? Where IDNum = ?",
                         {"G1P1 (1001) PREGNANCY UTERINE, DELIVERED, NSD", kDischarged});
    GetServerDate(context);
    connection().execute("Update PATIENT_DATA..tbPatient Set BillingDate = ? Where IDNum = ? and BillingDate is NULL",
                         {context.ServerDate, kDischarged});
    connection().execute("Update PATIENT_DATA..tbPatientHistory Set HAMAReason = ? Where IDNum = ?",
                         {QString(), kDischarged});
  });
}
void takeDischargeBack() {
  station().driver->runNative(
      "UPDATE PATIENT_DATA.tbPatient SET DischargeDate = NULL, BillingDate = NULL WHERE IDNum = ?", {kDischarged});
}

// One move as the transfer's save runs it.
void move(const QString& room) {
  RunSave(connection(), nullptr, [&] {
    connection().call("PATIENT_DATA..sp_Adm_RoomTransfer",
                      {kMoved, room, kNow, "DR01", db::Money::whole(1500).param(), "0", "DR"});
    if (!connection().call("STATION..sp_Nurse_Check_Maintained_Room", {kMoved}).eof())
      connection().call("STATION..sp_Nurse_Update_Maintained_Room", {kMoved, "DR01", "R"});
  });
}
// To a free room and back to her own.
void transferCore() {
  move(kFreeRoom);
  move(roomOf(1));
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
  state.counters["rows"] = station().console->mshFlexDcrList->rows() - 1;
}
void ListSqlite(benchmark::State& state) { traced(state, listCore); }

void DischargeCore(benchmark::State& state) {
  for (auto _ : state) {
    dischargeCore();
    state.PauseTiming();
    takeDischargeBack();
    state.ResumeTiming();
  }
}
// The traced statements, the discharge taken back after the trace and between runs.
void DischargeSqlite(benchmark::State& state) {
  sqlite3* handle = station().driver->handle();
  const std::vector<bench::TracedStatement> statements = bench::traceStatements(handle, dischargeCore);
  takeDischargeBack();
  bench::runRaw(state, handle, statements, takeDischargeBack);
}

void TransferCore(benchmark::State& state) { station().runSave(state, transferCore); }
void TransferSqlite(benchmark::State& state) { station().runTracedSave(state, transferCore); }

}  // namespace

int main(int argc, char** argv) {
  bench::startLikeTheStation();
  QApplication app(argc, argv);
  benchmark::RegisterBenchmark("List/Core", ListCore)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("List/Window", ListWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("List/Sqlite", ListSqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Discharge/Core", DischargeCore)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Discharge/Sqlite", DischargeSqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Transfer/Core", TransferCore)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Transfer/Sqlite", TransferSqlite)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  station();
  char heading[160];
  std::snprintf(heading, sizeof heading,
                "On %d admissions in %d rooms with their notices and %d earlier moves, as a ratio to plain SQLite:",
                kAdmissions, kRooms, kAdmissions);
  bench::RatioReporter reporter(heading, {{"List/Core", "List/Sqlite"},
                                          {"List/Window", "List/Sqlite"},
                                          {"Discharge/Core", "Discharge/Sqlite"},
                                          {"Transfer/Core", "Transfer/Sqlite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  station().console.reset();
  return 0;
}
