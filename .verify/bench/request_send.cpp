// Sending a long order list and filling the request status lists of a long stay,
// against the same statements prepared once and stepped directly on SQLite. The
// statements are caught with SQLite's statement trace while the station runs them
// once.
//   Send/Window    one send of the order list: log-book lines, laboratory work rows,
//                  read-backs, direct charging, reference number and request form
//   Status/Window  the four status lists of the stay: component calls, grid filling
//   .../Sqlite     the traced statements of that step, prepared once, every row read
#include "BenchStation.h"
#include "ActivityTab.h"
#include "RawSqlite.h"
#include "ReportOpening.h"
#include "RequestTab.h"
#include "frmFinal.h"
#include "ui/FlexGrid.h"

#include <QApplication>

namespace {

// The bounds 20 and 30 in fillOrders are literals, so raising this count alone adds ultrasound
// rows: 50 would give 20 of them.
constexpr int kOrderRows = 40;       // 20 laboratory, 10 X-ray, 10 ultrasound
constexpr int kStayRequests = 3000;  // requests already on the long stay
constexpr int kStayAssessments = 120;

const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 0));

// The chart is created here and deleted by main; tab and activity point at pages taken from it and
// must not be used after that.
struct Station : bench::BenchStation {
  frmFinal* chart = nullptr;
  requests::RequestTab* tab = nullptr;
  requests::ActivityTab* activity = nullptr;

  Station() : BenchStation(kNow, generate) {
    context.StationCode = "DR";
    chart = &frmFinal::DefaultInstance(context);
    // Stopping the timer keeps its handler from firing in the middle of a measured run; the
    // handler is called by hand once the patient is open.
    chart->Timer1.stop();
    // Both numbers must match the tbMaster and tbPatient rows that generate inserts.
    chart->OpenPatient("0050001", "2650001");
    chart->Timer1_Timer();
    // dynamic_cast gives null for a page of another type, and the benchmarks use both pointers
    // without a test, so the page indexes have to stay in step with these classes.
    tab = dynamic_cast<requests::RequestTab*>(&chart->page(TabRequests));
    activity = dynamic_cast<requests::ActivityTab*>(&chart->page(TabActivity));
  }

  static void generate(bench::BenchStation& b) {
    const auto sql = [&b](const QString& text, const db::Params& params = {}) { b.sql(text, params); };
    // The direct-charging flags are set for LB, XR and US, the three departments fillOrders puts
    // in the list.
    sql("INSERT INTO PATIENT_DATA.tbHospitalInfo (Company, Address1, clientname, IsNursePrint, IsShowAmount, "
        "IsLBDirectCharging, IsXRDirectCharging, IsUSDirectCharging) VALUES ('BENCH HOSPITAL', 'Bench Road', 'DEMO', "
        "0, 1, 1, 1, 1)");
    sql("INSERT INTO STATION.tbNursing_Settings (EnableMotherLabor, ShowPrecautions) VALUES (0, 0)");
    sql("INSERT INTO STATION.tbNurseSetup (Field, value, status) VALUES ('DRShowReprintLab', '1', 1)");
    sql("INSERT INTO BUILD_FILE.tbCoStation (StationID, Station, DeptCode) VALUES ('DR', 'Delivery Room', '82')");
    sql("INSERT INTO BUILD_FILE.tbCoRoom (RoomID, StationID, RoomClassID, RoomRate) VALUES ('LR-1', 'DR', 'A', 1200)");
    sql("INSERT INTO BUILD_FILE.tbCoDoctor (DoctorID, LastName, FirstName, Title) VALUES ('1001', 'ALCANTARA', "
        "'ROSARIO', 'MD')");
    sql("INSERT INTO PATIENT_DATA.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, AccountNum) "
        "VALUES ('0050001', 'DELA PEÑA', 'MA. CONCEPCION', 'O''BRIEN', 'F', '1990-05-01 00:00:00', '0050001')");
    sql("INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum, AdmDate, RoomID, AccountNum, AttendingDoctor1, Age) "
        "VALUES ('2650001', '0050001', '2026-11-02 08:00:00', 'LR-1', '0050001', '1001', '36')");
    // LB stands twice, so i % 5 gives it 1,200 of the 3,000 requests, against 600 each for XR, US
    // and CT.
    const char* departments[] = {"LB", "LB", "XR", "US", "CT"};
    for (int i = 0; i < kStayRequests; ++i) {
      // Of ten requests in a row six are X, two blank and two R, which makes 1,800, 600 and 600.
      // An X row gets a process date, and a result as well when i divides by 3: request 3 has
      // both, 4 is processed without a result, and 6 is blank and has neither.
      const char* status = i % 10 < 6 ? "X" : i % 10 < 8 ? "" : "R";
      sql("INSERT INTO STATION.tbNurseCommunicationFile (IDNum, HospNum, PatientType, RevenueID, ItemID, Description, "
          "Quantity, Amount, Stat, RequestDate, RequestBy, StationID, RecordStatus, ProcessDate, ProcessBy, "
          "ResultDate, "
          "ResultBy) VALUES ('2650001', '0050001', 'I', ?, ?, ?, 1, 350, 'N', ?, 'DR02', 'DR', ?, ?, ?, ?, ?)",
          {departments[i % 5], QString::number(100 + i % 400), QStringLiteral("EXAM NUMBER %1").arg(i),
           "2026-11-02 08:00:00", status, *status == 'X' ? QVariant("2026-11-03 09:00:00") : QVariant(),
           *status == 'X' ? QVariant("LB01") : QVariant(),
           i % 3 == 0 && *status == 'X' ? QVariant("2026-11-03 12:00:00") : QVariant(),
           i % 3 == 0 && *status == 'X' ? QVariant("LB01") : QVariant()});
    }
    // Three lines share an assessment number through i / 3, so 120 lines make the 40 assessments
    // 1000 to 1039, while the item numbers 700 to 819 do not repeat.
    for (int i = 0; i < kStayAssessments; ++i)
      sql("INSERT INTO STATION.tbNurseClinicalAssessment (IDNum, AssessNum, RevenueID, ItemID, Description, Quantity, "
          "Amount, AssessDate, UserID, StationID, Status) VALUES ('2650001', ?, 'PT', ?, 'THERAPY SESSION', 1, 500, "
          "'2026-11-05 10:00:00', 'DR01', 'DR', '')",
          {QString::number(1000 + i / 3), QString::number(700 + i)});
  }
};

// The station is built on the first call and lives until the program exits. That first call has to
// come after QApplication exists, since the constructor makes a window.
Station& station() {
  static Station s;
  return s;
}

// The order list of one send.
void fillOrders() {
  ui::FlexGrid& orders = *station().tab->mshflexOrders;
  const char* sections[] = {"HEM", "CHE", "SER", "BB"};
  // The extra row is row 0, which the loop leaves as it is.
  orders.setRows(kOrderRows + 1);
  for (int row = 1; row <= kOrderRows; ++row) {
    const bool lab = row <= 20;
    const QString dept = lab ? "LB" : row <= 30 ? "XR" : "US";
    // The order of these 17 values is the column order of the grid. Row 5 becomes LB, 405, EXAM 5
    // in section CHE (5 % 4 = 1) with Y in the seventh column; row 25 is an XR row with a blank
    // section and FOR EVALUATION at the end.
    const QStringList cells{dept,
                            QString::number(400 + row),
                            QStringLiteral("EXAM %1").arg(row),
                            "1",
                            " 350",
                            lab ? sections[row % 4] : "",
                            row % 5 == 0 ? "Y" : "N",
                            "",
                            "",
                            "",
                            "",
                            lab ? "1" : "0",
                            "0",
                            "0",
                            "0",
                            lab ? "" : "0",
                            lab ? "" : "FOR EVALUATION"};
    // Column 0 is not written, so cells[0] lands in column 1.
    for (int col = 1; col <= cells.size(); ++col) orders.setTextMatrix(row, col, cells[col - 1]);
  }
}

// DR01 signs every send; no requesting doctor is given.
const requests::OrderSender kSender{{"DR01", QString(), QString()}, {}, std::nullopt};

// The traced run takes a single step without arguments, so the filling that SendWindow keeps
// untimed is part of the step here.
void sendOnce() {
  fillOrders();
  station().tab->SaveAndSendOrders(kSender);
}

// The order list is filled untimed before each send, and the send taken back after it.
void SendWindow(benchmark::State& state) {
  // Made before the first send, on the SQLite handle the station itself writes through, so that
  // the rows of a send can be removed and the stay does not grow from one turn to the next.
  const bench::AddedRows added(station().driver->handle());
  for (auto _ : state) {
    state.PauseTiming();
    fillOrders();
    state.ResumeTiming();
    station().tab->SaveAndSendOrders(kSender);
    state.PauseTiming();
    added.takeBack();
    // The clock must be running again when the turn ends, because the next turn starts by pausing
    // it.
    state.ResumeTiming();
  }
  state.counters["rows"] = kOrderRows;
}
void SendSqlite(benchmark::State& state) { station().runTracedSave(state, sendOnce); }

void StatusWindow(benchmark::State& state) {
  for (auto _ : state) station().activity->Get_CanPenProc();
  // Read after the loop from the first processed list, less its heading row; it shows that the
  // timed calls did fill a list.
  state.counters["processed"] = station().activity->mshflexProcessed.at(0)->rows() - 1;
}
void StatusSqlite(benchmark::State& state) {
  station().runTraced(state, [] { station().activity->Get_CanPenProc(); });
}

}  // namespace

int main(int argc, char** argv) {
  bench::startLikeTheStation();
  QApplication app(argc, argv);
  // The request form is recorded, not shown in a viewer per send.
  setReportRecording(true);
  // Cases run in the order of registration, so by default the status lists are timed before any
  // send has touched the stay.
  benchmark::RegisterBenchmark("Status/Window", StatusWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Status/Sqlite", StatusSqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Send/Window", SendWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Send/Sqlite", SendSqlite)->Unit(benchmark::kMillisecond);
  // Initialize takes the benchmark flags it knows out of argv.
  benchmark::Initialize(&argc, argv);
  // Building the station here keeps the thousands of inserts out of the first case's time.
  station();
  char heading[160];
  std::snprintf(heading, sizeof heading,
                "Sending %d order rows; the status lists of a stay of %d requests and %d assessment lines, as a "
                "ratio to plain SQLite:",
                kOrderRows, kStayRequests, kStayAssessments);
  // The names must equal the registered ones to the letter; the second of each pair is the plain
  // SQLite run the first is compared with.
  bench::RatioReporter reporter(heading, {{"Status/Window", "Status/Sqlite"}, {"Send/Window", "Send/Sqlite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // The static station outlives main, but a window has to be destroyed while QApplication still
  // exists, so the chart goes here.
  delete station().chart;
  return 0;
}
