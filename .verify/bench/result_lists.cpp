// The chart's result lists on one long stay: two months of laboratory results
// (4,500 result lines in six sections, BENCH_LAB_LINES=n another number) and hundreds of X-ray results, read
// into the laboratory list, the cumulative table and the X-ray grid, against the
// same statements prepared once and stepped directly on SQLite. The statements are
// caught with SQLite's statement trace while the station runs them once.
//   LabList/...  the laboratory list: its results, laid out and coloured
//   Table/...    the cumulative table: the day span and every result line laid out
//   Xray/...     the X-ray grid: its results with their readers, laid out
//   Heart/...    the heart-station grid: its results with their exams and doctors
//   EcgCopy/...  a double-click's save: an ECG reading read and copied to its work row
//   AutoPrint/...  Verified Results: the laboratory list of the station's unprinted
//                results
//   .../Window   the station's load with its grid (the lists with the memory they
//                hold beyond their emptied grid, as the posted list's case says);
//                .../Sqlite the traced statements
//   Heart/Statements  the heart-station list's procedure alone, without its grid
#include "BenchStation.h"
#include "ChartPatient.h"
#include "DepartmentResults.h"
#include "HeartResults.h"
#include "LaboratoryResults.h"
#include "LaboratoryTabularFormat.h"
#include "Memory.h"
#include "RadiologyResults.h"
#include "RawSqlite.h"
#include "components/NursingActivities.h"
#include "frmAutoPrint.h"
#include "ui/FlexGrid.h"

#include <QApplication>

#include <random>

namespace {

// The span over which result times are scattered; it also appears in the heading.
constexpr int kDays = 60;
// The line count is divided by this in whole numbers: 4,500 lines make 900 requests, and 4,503
// make 900 too. A BENCH_LAB_LINES that is not a number reads as 0 and leaves the stay without
// laboratory results.
constexpr int kLinesPerRequest = 5;
// BENCH_LAB_LINES=n the result lines of another stay's length.
const int kLabRequests =
    (qEnvironmentVariableIsSet("BENCH_LAB_LINES") ? qEnvironmentVariableIntValue("BENCH_LAB_LINES") : 4500) /
    kLinesPerRequest;
constexpr int kXrayResults = 300;
// Ten times the heart-station results of the demo's busiest stay.
constexpr int kHeartResults = 60;
// Ten times the unprinted laboratory results of the demo's station.
constexpr int kWaitingLabResults = 80;
// Ties the generated results to the loaders: the inserts write this admission number and the load
// methods ask for it.
const QString kStay = QStringLiteral("2612001");

const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 0));

// The grids are held here directly, without the chart window around them, and keep their rows
// between calls. A case therefore starts with whatever the case before it left in a grid, unless
// it empties or loads the grid itself.
struct Station : bench::BenchStation {
  components::NurseResults results;
  ui::FlexGrid list;
  ui::FlexGrid table;
  ui::FlexGrid xray;
  ui::FlexGrid heart;
  ChartPatient patient;
  // Null until loadWaiting has run once.
  std::unique_ptr<results::frmAutoPrint> autoPrint;

  Station() : BenchStation(kNow, generate) {}

  static void generate(bench::BenchStation& b) {
    const auto sql = [&b](const QString& text, const db::Params& params = {}) { b.sql(text, params); };
    // The fixed seed gives the same stay on every run, so timings can be compared. The draws are
    // taken straight from the engine, whose sequence the C++ standard fixes. One more draw
    // anywhere shifts all the values after it.
    std::mt19937 random(42);
    const QStringList sections = {"HEM", "CM", "SER", "CHE", "BB", "MIC"};
    const QStringList names = {"HEMATOLOGY",      "CLINICAL MICROSCOPY", "SEROLOGY",
                               "BLOOD CHEMISTRY", "BLOOD BANK",          "MICROBIOLOGY"};
    // The two lists are paired by index, so a section added to one needs its name at the same
    // place in the other.
    for (int i = 0; i < sections.size(); ++i)
      sql("INSERT INTO LABORATORY.tbLabSection (SectionID, SectionName) VALUES (?, ?)", {sections[i], names[i]});
    // Sixty exams over six sections give ten to a section; exam 7 falls in CM, as 7 % 6 = 1.
    for (int exam = 1; exam <= 60; ++exam)
      sql("INSERT INTO BUILD_FILE.tbCoLabExam (LabExamID, LabExam, LabSectionID, RateA, Status) "
          "VALUES (?, ?, ?, 350, 'A')",
          {exam, QStringLiteral("LABORATORY EXAM %1").arg(exam), sections[exam % sections.size()]});
    // Sixty days from here end on 12 December at 06:00. Even with the two hours added to X-ray
    // results and the hour added to heart results, no result is later than kNow at 09:00.
    const QDateTime start(QDate(2026, 10, 13), QTime(6, 0));
    for (int request = 1; request <= kLabRequests; ++request) {
      const int exam = 1 + int(random() % 60);
      const QDateTime when = start.addSecs(qint64(random() % (kDays * 86400)));
      // The section is worked out with the same formula as in the catalogue above, so a result and
      // its exam agree. The charge slip comes from request / 3: requests 3, 4 and 5 share
      // LB-0000001, while 1 and 2 share LB-0000000.
      sql("INSERT INTO LABORATORY.tbLabResult (RequestNum, IDNum, HospNum, LabExamID, SectionID, ResultDate, "
          "ResultBy, ChargeSlip) VALUES (?, ?, '0041201', ?, ?, ?, 'LB01', ?)",
          {request, kStay, exam, sections[exam % sections.size()], when.toString("yyyy-MM-dd HH:mm:ss"),
           QStringLiteral("LB-%1").arg(request / 3, 7, 10, QChar('0'))});
      // Values run from 60 to 139 against a normal range of 70 to 110, so some fall below it, some
      // inside and some above. Test names depend on the exam and line alone, so an exam drawn
      // again repeats its tests.
      for (int line = 1; line <= kLinesPerRequest; ++line)
        sql("INSERT INTO LABORATORY.tbLabResultLine (RequestNum, LineNo, Test, Value, Unit, NormalValue) "
            "VALUES (?, ?, ?, ?, 'mg/dL', '70 - 110')",
            {request, line, QStringLiteral("TEST %1-%2").arg(exam).arg(line), QString::number(60 + random() % 80)});
    }
    sql("INSERT INTO RADIOLOGY.tbRadiologist (ReaderID, LastName, FirstName, MiddleName) "
        "VALUES ('R01', 'SALVADOR', 'TERESITA', 'ÑOÑO')");
    sql("INSERT INTO BUILD_FILE.tbCoXrayExam (XrayExamID, XrayExam, RateA, Status) VALUES (101, 'CHEST PA', 450, 'A')");
    // Every third reading, 100 of the 300, is stored as RTF and the others as plain text, so the
    // load meets both forms. Request numbers start at 10001, apart from the heart results, which
    // start at 20001.
    for (int result = 1; result <= kXrayResults; ++result) {
      const QDateTime when = start.addSecs(qint64(random() % (kDays * 86400)));
      sql("INSERT INTO RADIOLOGY.tbXRResult (RequestNum, IDNum, ExamID, TransDate, ResultDate, ReaderID, "
          "Interpretation, Verified) VALUES (?, ?, 101, ?, ?, 'R01', ?, 1)",
          {10000 + result, kStay, when.toString("yyyy-MM-dd HH:mm:ss"),
           when.addSecs(7200).toString("yyyy-MM-dd HH:mm:ss"),
           result % 3 == 0 ? QStringLiteral("{\\rtf1\\ansi Lungs are clear.\\par Heart not enlarged.\\par}")
                           : QStringLiteral("Lungs are clear. Heart not enlarged.")});
    }
    // The stay lies in a delivery-room bed; its latest results wait to be printed.
    sql("INSERT INTO BUILD_FILE.tbCoRoom (RoomID, Description, StationID, Status) VALUES ('DR-1', 'LABOR ROOM 1', "
        "'DR', 'A')");
    sql("INSERT INTO PATIENT_DATA.tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('0041201', 'DELA "
        "CRUZ', 'MARIA', 'ÑIEVES')");
    // The room links the stay to station DR through tbCoRoom.
    sql("INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum, RoomID) VALUES (?, '0041201', 'DR-1')", {kStay});
    // With 900 requests, numbers 1 to 820 are marked printed and 821 to 900 wait. The choice goes
    // by request number, not by date, as the dates are random. With 80 requests or fewer nothing
    // is marked and they all wait.
    sql("UPDATE LABORATORY.tbLabResult SET Printed = 1 WHERE RequestNum <= ?", {kLabRequests - kWaitingLabResults});
    sql("INSERT INTO BUILD_FILE.tbCoHSExam (HSExamID, HSExam, RateA, Status) VALUES (701, 'ECG, 12 LEADS', 400, 'A')");
    sql("INSERT INTO BUILD_FILE.tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Status) VALUES "
        "('1002', 'BAUTISTA', 'EMMANUEL', 'CRUZ', 'A'), ('1008', 'IBARRA', 'JOSE MIGUEL', 'SANTOS', 'A')");
    // Each turn writes two rows under one request number, the result and its ECG reading, so the
    // reading can be found from the listed result.
    for (int result = 1; result <= kHeartResults; ++result) {
      const QDateTime when = start.addSecs(qint64(random() % (kDays * 86400)));
      sql("INSERT INTO STATION.tbHSResult (RequestNum, IDNum, ExamID, TransDate, ResultDate, FormType, AttendingID, "
          "CardiologistID, ReaderID, Findings, Conclusion) VALUES (?, ?, 701, ?, ?, 'I', '1002', '1008', 'E', "
          "'Sinus rhythm.', 'Normal ECG.')",
          {20000 + result, kStay, when.toString("yyyy-MM-dd HH:mm:ss"),
           when.addSecs(3600).toString("yyyy-MM-dd HH:mm:ss")});
      sql("INSERT INTO STATION.tbHSECGResult (RequestNum, rhythm, atrial, ventric, pwave, pr_inter, qrs, st_seg, "
          "twave, qt_inter, interpret, ExamTime, ResidentID, bp, WT) VALUES (?, 'SINUS', '88', '88', 'NORMAL', "
          "'0.16', '0.08', 'ISOELECTRIC', 'UPRIGHT', '0.36', 'Normal ECG.', '08:00 AM', 'DR. O''NEIL', '120/80', "
          "NULL)",
          {20000 + result});
    }
  }

  // The query is passed as a function, so the list loader decides when it runs. The "4" asks for
  // laboratory results, where loadXray passes "1" to the same call.
  void loadList() {
    results::loadLaboratoryList(list, [this] { return results.GetResults(context.connection(), kStay, "4"); });
  }
  void loadTable() {
    clsLaboratoryTabularFormat& format = LabTabularFormat(context);
    // The admission number has to be set before Load_Results, which is not given it as an
    // argument.
    format.AdmissionNumber = kStay;
    format.Load_Results(context, table);
  }
  void loadXray() {
    results::loadResultGrid(xray, results::radiologyGridLayout(),
                            [this] { return results.GetResults(context.connection(), kStay, "1"); });
  }
  void loadWaiting() {
    // The window is made on the first call and kept, so that one call also bears the cost of
    // building it and later calls do the load alone.
    if (!autoPrint) autoPrint = std::make_unique<results::frmAutoPrint>(context);
    autoPrint->LoadResultList(0);
  }
  void loadHeart() { results::loadDepartmentList(heart, results::heartList(), context.connection(), kStay); }
  // Needs a filled heart grid, so loadHeart must come first. With 60 results under a heading row,
  // rows() is 61 and row 31, near the middle, is copied.
  void copyEcg() {
    patient.IDNum = kStay;
    patient.PatientName = "DELA CRUZ, MARIA ÑIEVES";
    const int row = 1 + int(heart.rows() / 2);
    results::copyHeartReading(context, patient,
                              {"E", heart.textMatrix(row, 1).trimmed(), heart.textMatrix(row, 4),
                               heart.textMatrix(row, 6), heart.textMatrix(row, 7)},
                              nullptr);
  }
};

Station& station() {
  static Station s;
  return s;
}

// The trace is an argument, so the station's own run of the work is over before the replay begins
// and is not part of its time. Tracing and replay use the same SQLite handle.
void runRaw(benchmark::State& state, const std::function<void()>& work) {
  bench::runRaw(state, station().driver->handle(), bench::traceStatements(station().driver->handle(), work));
}

// Each list measured from an emptied grid, with the memory the open list holds.
void LabListWindow(benchmark::State& state) {
  // The benchmark library may call this function several times with growing turn counts, and the
  // grid would still be full from the call before; emptying it gives the memory figure the same
  // starting point.
  station().list.clearRows();
  bench::measureOpening(state, station().driver->handle(), [] { station().loadList(); });
  // These loads go over a grid that the measured opening has already filled, so they time a
  // reload.
  for (auto _ : state) station().loadList();
  state.counters["rows"] = station().list.rows() - 1;
}
void LabListSqlite(benchmark::State& state) {
  runRaw(state, [] { station().loadList(); });
}
void TableWindow(benchmark::State& state) {
  // Emptied for the same reason as the laboratory list: the memory is counted from a grid without
  // rows.
  station().table.clearRows();
  bench::measureOpening(state, station().driver->handle(), [] { station().loadTable(); });
  for (auto _ : state) station().loadTable();
  state.counters["rows"] = station().table.rows() - 1;
}
void TableSqlite(benchmark::State& state) {
  runRaw(state, [] { station().loadTable(); });
}
void XrayWindow(benchmark::State& state) {
  for (auto _ : state) station().loadXray();
  state.counters["rows"] = station().xray.rows() - 1;
}
void XraySqlite(benchmark::State& state) {
  runRaw(state, [] { station().loadXray(); });
}

void HeartWindow(benchmark::State& state) {
  for (auto _ : state) station().loadHeart();
  state.counters["rows"] = station().heart.rows() - 1;
}
// Calls the procedure that loadDepartmentList is given through heartList, without touching a grid.
// The gap between this time and Heart/Window is what laying out the rows costs.
void HeartStatements(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(station().context.connection().call(results::heartList().procedure, {kStay}));
}
void HeartSqlite(benchmark::State& state) {
  runRaw(state, [] { station().loadHeart(); });
}
void EcgCopyWindow(benchmark::State& state) {
  // copyEcg takes its row from the heart grid. Loading it here, outside the measured step, lets
  // this case run alone under a benchmark filter.
  station().loadHeart();
  station().runSave(state, [] { station().copyEcg(); });
}
void EcgCopySqlite(benchmark::State& state) {
  // Loaded before the trace starts, so the list's own statements are not counted among those of
  // the save.
  station().loadHeart();
  station().runTracedSave(state, [] { station().copyEcg(); });
}

void AutoPrintWindow(benchmark::State& state) {
  for (auto _ : state) station().loadWaiting();
  // The loop has run loadWaiting by now, so autoPrint is set; tab 0 is the one that
  // LoadResultList(0) filled.
  state.counters["rows"] = station().autoPrint->tabs[0].grid->rows() - 1;
}
void AutoPrintSqlite(benchmark::State& state) {
  runRaw(state, [] { station().loadWaiting(); });
}
// The procedure is named here by hand, so it must be kept the same as the one the window's first
// tab runs, or the two AutoPrint ratios no longer compare like with like.
void AutoPrintStatements(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(
        station().context.connection().call("STATION..sp_Nurse_Get_LabAutoPrint", {station().context.StationCode}));
}

}  // namespace

int main(int argc, char** argv) {
  bench::startLikeTheStation();
  QApplication app(argc, argv);
  benchmark::RegisterBenchmark("LabList/Window", LabListWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LabList/Sqlite", LabListSqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Table/Window", TableWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Table/Sqlite", TableSqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Xray/Window", XrayWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Xray/Sqlite", XraySqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Heart/Window", HeartWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Heart/Statements", HeartStatements)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Heart/Sqlite", HeartSqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("EcgCopy/Window", EcgCopyWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("EcgCopy/Sqlite", EcgCopySqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("AutoPrint/Window", AutoPrintWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("AutoPrint/Statements", AutoPrintStatements)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("AutoPrint/Sqlite", AutoPrintSqlite)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  // Builds the stay before any case runs; otherwise the first case would bear the cost of
  // thousands of inserts.
  station();
  char heading[200];
  std::snprintf(heading, sizeof heading,
                "On one stay of %d days: %d laboratory results of %d lines each, %d X-ray and %d heart-station "
                "results, as a ratio to plain SQLite:",
                kDays, kLabRequests, kLinesPerRequest, kXrayResults, kHeartResults);
  // Heart and AutoPrint each appear twice against one SQLite run: the Statements ratio shows the
  // cost of the connection and procedure, and the Window ratio adds the grid. Names must match the
  // registered ones exactly.
  bench::RatioReporter reporter(heading, {{"LabList/Window", "LabList/Sqlite"},
                                          {"Table/Window", "Table/Sqlite"},
                                          {"Xray/Window", "Xray/Sqlite"},
                                          {"Heart/Statements", "Heart/Sqlite"},
                                          {"Heart/Window", "Heart/Sqlite"},
                                          {"EcgCopy/Window", "EcgCopy/Sqlite"},
                                          {"AutoPrint/Statements", "AutoPrint/Sqlite"},
                                          {"AutoPrint/Window", "AutoPrint/Sqlite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
