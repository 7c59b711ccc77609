// The request tab's set-up (order list and profile grid laid out, the hospital
// settings read again, the four chart lists' catalogues read into their lists)
// and a department picker's first opening after it (its catalogue read) on
// catalogues of a few thousand exams, against the same statements prepared once
// and stepped directly on SQLite. The statements are caught with SQLite's
// statement trace while the station runs them once.
//   Driver/...  the ten catalogues through the connection, every row read
//   Window/...  the whole set-up of the tab, or the picker's catalogue: statements, lines, sorted lists
//   Shown/...   the set-up with the four chart lists laid out for showing
//   Changed/... the set-up after an exam of each chart list was renamed (untimed),
//               as after a change to the catalogues: no list shows what it showed
//   Sqlite/...  the traced statements of the step, prepared once, every row and column read
#include "BenchStation.h"
#include "ExamList.h"
#include "RawSqlite.h"
#include "RequestTab.h"
#include "frmExamPicker.h"
#include "frmFinal.h"

#include <QApplication>

#include <random>

namespace {

constexpr int kLabExams = 3000;
constexpr int kXrayExams = 1200;
constexpr int kUltraExams = 600;
constexpr int kPickerExams = 400;  // in each of the six pickers
const char* const kCatalogues[] = {"STATION..LaboratoryExams", "STATION..XrayExams",  "STATION..UltraExams",
                                   "STATION..OtherExams",      "STATION..PTExams",    "STATION..CTExams",
                                   "STATION..RTSExams",        "STATION..AudioExams", "STATION..HSExams",
                                   "STATION..NuclearExams"};

const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 0));

struct Station : bench::BenchStation {
  frmFinal* chart = nullptr;
  requests::RequestTab* tab = nullptr;

  Station() : BenchStation(kNow, generate) {
    chart = &frmFinal::DefaultInstance(context);
    chart->Timer1.stop();
    tab = dynamic_cast<requests::RequestTab*>(&chart->page(TabRequests));
  }

  // Exam names of several words, as a catalogue has them; one in twenty inactive,
  // one in four of the chart lists' exams not common.
  static void generate(bench::BenchStation& b) {
    const auto sql = [&b](const QString& text, const db::Params& params = {}) { b.sql(text, params); };
    std::mt19937 random(16);
    const QStringList words = {"COMPLETE", "BLOOD",   "SERUM",  "URINE", "ANTIBODY", "SCREENING", "PROFILE", "TOTAL",
                               "GLUCOSE",  "CULTURE", "PELVIC", "CHEST", "ABDOMEN",  "DOPPLER",   "TEST",    "LEVEL"};
    auto name = [&](int number) {
      QString text;
      for (int word = 0; word < 3 + int(random() % 4); ++word) text += words[random() % words.size()] + " ";
      return text + QString::number(number);
    };
    auto status = [](int number) { return number % 20 == 0 ? "I" : "A"; };
    auto common = [](int number) { return number % 4 == 0 ? "N" : "Y"; };
    sql("INSERT INTO PATIENT_DATA.tbHospitalInfo (Company, Address1, clientname, IsNursePrint, IsShowAmount) "
        "VALUES ('BENCH HOSPITAL', 'Bench Road', 'DEMO', 0, 1)");
    sql("INSERT INTO STATION.tbNursing_Settings (EnableMotherLabor, ShowPrecautions) VALUES (0, 0)");
    // Every other setting off, as a real site's rows have them.
    for (const auto& [database, table] :
         {std::pair{"PATIENT_DATA", "tbHospitalInfo"}, {"STATION", "tbNursing_Settings"}}) {
      db::Recordset columns = b.driver->runNative(QStringLiteral("PRAGMA %1.table_info(%2)").arg(database, table), {});
      for (; !columns.eof(); columns.moveNext()) {
        const QString type = columns.text("type");
        const QString value = type == "DATETIME"                                ? "'2026-01-01 17:00:00'"
                              : type == "INTEGER" || type.startsWith("DECIMAL") ? "0"
                                                                                : "''";
        sql(QStringLiteral("UPDATE %1.%2 SET %3 = %4 WHERE %3 IS NULL")
                .arg(database, table, columns.text("name"), value));
      }
    }
    sql("INSERT INTO STATION.tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES (1, 'CENSUS', 1)");
    const QStringList sections = {"HEM", "CM", "SER", "CHE", "BB", "MIC"};
    for (int exam = 1; exam <= kLabExams; ++exam)
      sql("INSERT INTO BUILD_FILE.tbCoLabExam (LabExamID, LabExam, LabSectionID, RateA, Status, Common) "
          "VALUES (?, ?, ?, 350, ?, ?)",
          {exam, name(exam), sections[exam % sections.size()], status(exam), common(exam)});
    for (int exam = 1; exam <= kXrayExams; ++exam)
      sql("INSERT INTO BUILD_FILE.tbCoXrayExam (XrayExamID, XrayExam, RateA, Status, Common) VALUES (?, ?, 450, ?, ?)",
          {exam, name(exam), status(exam), common(exam)});
    for (int exam = 1; exam <= kUltraExams; ++exam)
      sql("INSERT INTO BUILD_FILE.tbCoUltraExam (UltraExamID, UltraExam, RateA, Status, Common) "
          "VALUES (?, ?, 1200, ?, ?)",
          {exam, name(exam), status(exam), common(exam)});
    for (const char* table : {"PT", "CT", "Nuc", "RTS", "HS", "Audio"})
      for (int exam = 1; exam <= kPickerExams; ++exam)
        sql(QStringLiteral("INSERT INTO BUILD_FILE.tbCo%1Exam (%1ExamID, %1Exam, RateA, Status) VALUES (?, ?, 500, ?)")
                .arg(table),
            {exam, name(exam), status(exam)});
    for (const char* code : {"CT", "PT", "PA", "AU", "HS", "NU", "MI", "MR", "WC", "NE"})
      sql("INSERT INTO BUILD_FILE.tbCoRevenueCode (RevenueID, ItemName, RecordStatus) VALUES (?, ?, 'A')",
          {code, QString(code) + " DEPARTMENT"});
  }
};

Station& station() {
  static Station s;
  return s;
}

void readCatalogues() {
  for (const char* catalogue : kCatalogues) {
    db::Recordset r = station().context.connection().open(catalogue);
    for (; !r.eof(); r.moveNext()) benchmark::DoNotOptimize(r.text(r.columnNames().first()));
  }
}

void CataloguesDriver(benchmark::State& state) {
  for (auto _ : state) readCatalogues();
}
void CataloguesSqlite(benchmark::State& state) { station().runTraced(state, readCatalogues); }

void SetupWindow(benchmark::State& state) {
  for (auto _ : state) station().tab->Form_Initialize();
  state.counters["lines"] = station().tab->lstListLaboratory->count();
}
// The set-up and the four chart lists laid out as the tab shows them.
void ShownWindow(benchmark::State& state) {
  requests::RequestTab& tab = *station().tab;
  for (auto _ : state) {
    tab.Form_Initialize();
    for (requests::ExamList* list : {tab.lstListLaboratory, tab.lstListXray, tab.lstListUltra, tab.lstListOthers})
      list->doItemsLayout();
  }
}
void SetupSqlite(benchmark::State& state) {
  station().runTraced(state, [] { station().tab->Form_Initialize(); });
}

// Renames an exam in each of the three chart lists' catalogues, another name each turn.
void renameChartExams(int turn) {
  const QString name = QStringLiteral("COMPLETE BLOOD COUNT %1").arg(turn % 2 ? "A" : "B");
  for (const char* table : {"Lab", "Xray", "Ultra"})
    station().sql(QStringLiteral("UPDATE BUILD_FILE.tbCo%1Exam SET %1Exam = ? WHERE %1ExamID = 7").arg(table), {name});
}

void ChangedWindow(benchmark::State& state) {
  int turn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    renameChartExams(++turn);
    state.ResumeTiming();
    station().tab->Form_Initialize();
  }
}
void ChangedSqlite(benchmark::State& state) {
  int turn = 0;
  station().runTraced(
      state, [] { station().tab->Form_Initialize(); }, [&turn] { renameChartExams(++turn); });
}

// The set-up before every opening empties the picker again; it is not timed, and
// a fixed count of openings keeps the untimed set-ups few.
void PickerWindow(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    station().tab->Form_Initialize();
    state.ResumeTiming();
    benchmark::DoNotOptimize(station().tab->picker("frmCTfile").examList->count());
  }
  state.counters["lines"] = station().tab->picker("frmCTfile").examList->count();
}
void PickerSqlite(benchmark::State& state) {
  station().tab->Form_Initialize();
  station().runTraced(state, [] { station().tab->picker("frmCTfile"); });
}

}  // namespace

int main(int argc, char** argv) {
  bench::startLikeTheStation();
  QApplication app(argc, argv);
  benchmark::RegisterBenchmark("Catalogues/Driver", CataloguesDriver)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Catalogues/Sqlite", CataloguesSqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Setup/Window", SetupWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Setup/Sqlite", SetupSqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Shown/Window", ShownWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Changed/Window", ChangedWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Changed/Sqlite", ChangedSqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Picker/Window", PickerWindow)->Unit(benchmark::kMillisecond)->Iterations(100);
  benchmark::RegisterBenchmark("Picker/Sqlite", PickerSqlite)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  // The catalogues are built before timing starts, so no case counts them.
  station();
  char heading[160];
  std::snprintf(heading, sizeof heading,
                "On %d laboratory, %d X-ray, %d ultrasound and 6 x %d picker exams, as a ratio to plain SQLite:",
                kLabExams, kXrayExams, kUltraExams, kPickerExams);
  bench::RatioReporter reporter(heading, {{"Catalogues/Driver", "Catalogues/Sqlite"},
                                          {"Setup/Window", "Setup/Sqlite"},
                                          {"Shown/Window", "Setup/Sqlite"},
                                          {"Changed/Window", "Changed/Sqlite"},
                                          {"Picker/Window/iterations:100", "Picker/Sqlite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  delete station().chart;
  return 0;
}
