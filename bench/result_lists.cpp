// The chart's result lists on one long stay: two months of laboratory results
// (thousands of result lines in six sections) and hundreds of X-ray results, read
// into the laboratory list, the cumulative table and the X-ray grid, against the
// same statements prepared once and stepped directly on SQLite. The statements are
// caught with SQLite's statement trace while the station runs them once.
//   LabList/...  the laboratory list: its results, laid out and coloured
//   Table/...    the cumulative table: the day span and every result line laid out
//   Xray/...     the X-ray grid: its results with their readers, laid out
//   .../Window   the station's load with its grid; .../Sqlite the traced statements
#include "BenchStation.h"
#include "LaboratoryResults.h"
#include "LaboratoryTabularFormat.h"
#include "RadiologyResults.h"
#include "RawSqlite.h"
#include "components/NursingActivities.h"
#include "ui/FlexGrid.h"

#include <QApplication>

#include <random>

namespace {

// The sizes multiply: 900 requests of 5 lines make 4,500 result lines, spread with the 300 X-ray
// results over 60 days. The heading printed by main takes its numbers from these constants.
constexpr int kDays = 60;
constexpr int kLabRequests = 900;
constexpr int kLinesPerRequest = 5;
constexpr int kXrayResults = 300;
const QString kStay = QStringLiteral("2612001");

// The station's clock has to lie after all generated data. Results start on 13 October 2026 at
// 06:00 and run for 60 days, so the latest falls just before 06:00 on 12 December, and an X-ray
// result, dated two hours later, before 08:00. Move this together with the start in generate.
const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 0));

// One grid for each list, kept for the whole run, so a repeated load refills a grid that already
// holds rows.
struct Station : bench::BenchStation {
  components::NurseResults results;
  ui::FlexGrid list;
  ui::FlexGrid table;
  ui::FlexGrid xray;

  // generate is static because it is handed to the base constructor, when the grids of this object
  // do not exist yet.
  Station() : BenchStation(kNow, generate) {}

  // The fixed seed gives the same rows on every run, so ratios can be compared between runs. Every
  // value comes from one stream of draws: an added or removed draw changes all the data after it.
  static void generate(bench::BenchStation& b) {
    const auto sql = [&b](const QString& text, const db::Params& params = {}) { b.sql(text, params); };
    std::mt19937 random(42);
    const QStringList sections = {"HEM", "CM", "SER", "CHE", "BB", "MIC"};
    const QStringList names = {"HEMATOLOGY",      "CLINICAL MICROSCOPY", "SEROLOGY",
                               "BLOOD CHEMISTRY", "BLOOD BANK",          "MICROBIOLOGY"};
    for (int i = 0; i < sections.size(); ++i)
      sql("INSERT INTO LABORATORY.tbLabSection (SectionID, SectionName) VALUES (?, ?)", {sections[i], names[i]});
    // The section follows from the exam number, so exam 1 goes to CM and exam 60 to HEM. The
    // result rows below use the same formula and must keep agreeing with it.
    for (int exam = 1; exam <= 60; ++exam)
      sql("INSERT INTO BUILD_FILE.tbCoLabExam (LabExamID, LabExam, LabSectionID, RateA, Status) "
          "VALUES (?, ?, ?, 350, 'A')",
          {exam, QStringLiteral("LABORATORY EXAM %1").arg(exam), sections[exam % sections.size()]});
    const QDateTime start(QDate(2026, 10, 13), QTime(6, 0));
    for (int request = 1; request <= kLabRequests; ++request) {
      const int exam = 1 + int(random() % 60);
      const QDateTime when = start.addSecs(qint64(random() % (kDays * 86400)));
      // Three consecutive requests share a charge slip through the integer division: requests 3, 4
      // and 5 all get LB-0000001.
      sql("INSERT INTO LABORATORY.tbLabResult (RequestNum, IDNum, HospNum, LabExamID, SectionID, ResultDate, "
          "ResultBy, ChargeSlip) VALUES (?, ?, '0041201', ?, ?, ?, 'LB01', ?)",
          {request, kStay, exam, sections[exam % sections.size()], when.toString("yyyy-MM-dd HH:mm:ss"),
           QStringLiteral("LB-%1").arg(request / 3, 7, 10, QChar('0'))});
      // Values run from 60 to 139 against a normal range of 70 to 110, so low, normal and high
      // results all occur.
      for (int line = 1; line <= kLinesPerRequest; ++line)
        sql("INSERT INTO LABORATORY.tbLabResultLine (RequestNum, LineNo, Test, Value, Unit, NormalValue) "
            "VALUES (?, ?, ?, ?, 'mg/dL', '70 - 110')",
            {request, line, QStringLiteral("TEST %1-%2").arg(exam).arg(line), QString::number(60 + random() % 80)});
    }
    sql("INSERT INTO RADIOLOGY.tbRadiologist (ReaderID, LastName, FirstName, MiddleName) "
        "VALUES ('R01', 'SALVADOR', 'TERESITA', 'ÑOÑO')");
    sql("INSERT INTO BUILD_FILE.tbCoXrayExam (XrayExamID, XrayExam, RateA, Status) VALUES (101, 'CHEST PA', 450, 'A')");
    // Numbers from 10001 keep X-ray requests apart from the laboratory's 1 to 900. Every third
    // interpretation is RTF, so 100 of the 300 carry markup and the rest are plain text.
    for (int result = 1; result <= kXrayResults; ++result) {
      const QDateTime when = start.addSecs(qint64(random() % (kDays * 86400)));
      sql("INSERT INTO RADIOLOGY.tbXRResult (RequestNum, IDNum, ExamID, TransDate, ResultDate, ReaderID, "
          "Interpretation, Verified) VALUES (?, ?, 101, ?, ?, 'R01', ?, 1)",
          {10000 + result, kStay, when.toString("yyyy-MM-dd HH:mm:ss"),
           when.addSecs(7200).toString("yyyy-MM-dd HH:mm:ss"),
           result % 3 == 0 ? QStringLiteral("{\\rtf1\\ansi Lungs are clear.\\par Heart not enlarged.\\par}")
                           : QStringLiteral("Lungs are clear. Heart not enlarged.")});
    }
  }

  void loadList() { results::loadLaboratoryList(list, results.GetResults(context.connection(), kStay, "4")); }
  void loadTable() {
    // The stay is set on the formatter first, because Load_Results receives only the context and
    // the grid.
    clsLaboratoryTabularFormat& format = LabTabularFormat(context);
    format.AdmissionNumber = kStay;
    format.Load_Results(context, table);
  }
  void loadXray() {
    results::loadResultGrid(xray, results::radiologyGridLayout(), results.GetResults(context.connection(), kStay, "1"));
  }
};

// Built at the first call, which must come after QApplication exists, since the station holds the
// grids.
Station& station() {
  static Station s;
  return s;
}

// The trace runs the work once, before the raw run starts, so the window's own load is not part of
// the raw timing.
void runRaw(benchmark::State& state, const std::function<void()>& work) {
  bench::runRaw(state, station().driver->handle(), bench::traceStatements(station().driver->handle(), work));
}

void LabListWindow(benchmark::State& state) {
  for (auto _ : state) station().loadList();
  // The heading row is not counted.
  state.counters["rows"] = station().list.rows() - 1;
}
void LabListSqlite(benchmark::State& state) {
  runRaw(state, [] { station().loadList(); });
}
void TableWindow(benchmark::State& state) {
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
  benchmark::Initialize(&argc, argv);
  // Building and filling the database here keeps that cost out of the first benchmark's time.
  station();
  char heading[160];
  std::snprintf(heading, sizeof heading,
                "On one stay of %d days: %d laboratory results of %d lines each and %d X-ray results, as a ratio "
                "to plain SQLite:",
                kDays, kLabRequests, kLinesPerRequest, kXrayResults);
  // These names must match the registered ones letter for letter, the window run first and its
  // SQLite run second.
  bench::RatioReporter reporter(
      heading,
      {{"LabList/Window", "LabList/Sqlite"}, {"Table/Window", "Table/Sqlite"}, {"Xray/Window", "Xray/Sqlite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
