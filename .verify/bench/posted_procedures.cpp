// The posted-procedure launcher's list on a hospital of 200,000 posted billing
// lines (20,000 patients; procedures, medicines and revoked lines mixed; a delivery
// record for a third of the deliveries), against the same statements prepared once
// and stepped directly on SQLite.
//   Driver/...  the list's stored procedure through the connection
//   Window/...  the launcher's whole search: patient look-up, list, grid fill
//   Sqlite/...  the traced statements of the step, prepared once, every row read
#include "BenchStation.h"
#include "RawSqlite.h"
#include "frmPatientIndex.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kLines = 200000;
constexpr int kPatients = 20000;
// The patient whose list is timed: every patient has ten lines, this one forty more.
const QString kTimedPatient = "0000001";
const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 30, 0));

QString hospNum(int patient) { return QString("%1").arg(patient + 1, 7, 10, QChar('0')); }

struct Station : bench::BenchStation {
  std::unique_ptr<frmPatientIndex> launcher;

  Station() : BenchStation(kNow, generate) { launcher = std::make_unique<frmPatientIndex>(context, 0); }

  static void generate(bench::BenchStation& s) {
    s.sql(
        "INSERT INTO PATIENT_DATA.tbHospitalInfo (Company, Address1, clientname) VALUES ('BENCH HOSPITAL', 'Road', "
        "'DEMO')");
    s.sql("INSERT INTO STATION.tbNurseSetup (Field, value, status) VALUES ('DREnableChartEntry', '1', 1)");
    s.sql(
        "INSERT INTO BUILD_FILE.tbCoRevenueCode (RevenueID, ItemName) VALUES ('DR', 'DELIVERY ROOM'), "
        "('OR', 'OPERATING ROOM'), ('PH', 'PHARMACY')");
    // Ten services: the two deliveries, five other procedures, three that are none.
    const char* services[][4] = {{"DR", "D001", "PRC", "1"}, {"DR", "D002", "RMF", "0"}, {"DR", "D003", "PRC", "0"},
                                 {"DR", "D004", "PRC", "0"}, {"DR", "D005", "MON", "0"}, {"DR", "D006", "RMF", "0"},
                                 {"OR", "O001", "PRC", "1"}, {"OR", "O002", "PRC", "0"}, {"OR", "O003", "PRC", "0"},
                                 {"DR", "D007", "PRC", "0"}};
    for (const auto& entry : services)
      s.sql(
          "INSERT INTO BUILD_FILE.tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, "
          "IsDelivery) VALUES (?, ?, ?, ?, ?)",
          {entry[0], entry[1], QString("SERVICE ") + entry[1], entry[2], QString(entry[3]).toInt()});
    for (int patient = 0; patient < kPatients; ++patient)
      s.sql(
          "INSERT INTO PATIENT_DATA.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate) "
          "VALUES (?, 'PATIENT', ?, 'CRUZ', 'F', '1995-03-14 00:00:00')",
          {hospNum(patient), QString("NUMBER %1").arg(patient)});
    int record = 0;
    for (int line = 0; line < kLines; ++line) {
      const int patient = line < 40 ? 0 : line % kPatients;
      const QString idNum = QString::number(2300000 + patient);
      const QString refNum = QString("C%1D").arg(100000 + line / 3);
      // Every other line a medicine; the rest run through the services.
      const bool medicine = line % 2 == 0;
      const auto& service = services[(line / 2) % 10];
      const QString revenue = medicine ? "PH" : service[0];
      const QString item = medicine ? QString("PH%1").arg(line % 500, 5, 10, QChar('0')) : QString(service[1]);
      s.sql(
          "INSERT INTO BILLING.tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, "
          "Amount, RefNum, UserID, StationID, Status) VALUES (?, ?, ?, ?, ?, ?, 1, 1000, ?, 'DR01', ?, ?)",
          {idNum, hospNum(patient), kNow.addSecs(-60 * line).toString("yyyy-MM-dd hh:mm:ss"), revenue, item,
           "ITEM " + item, refNum, line % 11 == 0 ? "OR" : "DR", line % 13 == 0 ? "R" : "A"});
      if (!medicine && QString(service[3]) == "1" && line % 3 == 0)
        s.sql(
            "INSERT INTO STATION.tbDRMasterFile (DeliveryNum, IDNum, HospNum, RefNum, ProcedureID, deliverymode) "
            "VALUES (?, ?, ?, ?, ?, '2')",
            {++record, idNum, hospNum(patient), refNum, item});
    }
  }
};

Station& station() {
  static Station s;
  return s;
}

int callList() {
  db::Recordset r =
      station().context.connection().call("Station..sp_Get_Patient_PostedProcedure", {kTimedPatient, "DR", "0"});
  return r.recordCount();
}

void search() {
  station().launcher->txtHospNum->setText(kTimedPatient);
  station().launcher->txtHospNum_Validate();
}

void PostedListDriver(benchmark::State& state) {
  int rows = 0;
  for (auto _ : state) benchmark::DoNotOptimize(rows = callList());
  state.counters["rows"] = rows;
}
void PostedListWindow(benchmark::State& state) {
  for (auto _ : state) search();
}
void PostedListSqlite(benchmark::State& state) { station().runTraced(state, callList); }
void LauncherSearchSqlite(benchmark::State& state) { station().runTraced(state, search); }

}  // namespace

int main(int argc, char** argv) {
  bench::startLikeTheStation();
  QApplication app(argc, argv);
  benchmark::RegisterBenchmark("PostedList/Driver", PostedListDriver)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PostedList/Sqlite", PostedListSqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LauncherSearch/Window", PostedListWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LauncherSearch/Sqlite", LauncherSearchSqlite)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  // The hospital is built before timing starts, so no case counts it.
  station();
  char heading[120];
  std::snprintf(heading, sizeof heading, "On %d posted lines of %d patients, as a ratio to plain SQLite:", kLines,
                kPatients);
  bench::RatioReporter reporter(
      heading, {{"PostedList/Driver", "PostedList/Sqlite"}, {"LauncherSearch/Window", "LauncherSearch/Sqlite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  station().launcher.reset();
  return 0;
}
