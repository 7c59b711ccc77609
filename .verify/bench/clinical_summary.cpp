// The clinical summary of a long stay: a patient with 40 earlier stays, the
// last one with several hundred medicine lines and a few radiology results,
// against the same statements prepared once and stepped directly on SQLite.
//   Confinements/Component  the patient's stays up to the chart's admission
//   Document/Build          the summary document of the long stay
//   Summary/Report          Clinical_Summary.RPT of the long stay laid out
//   .../Sqlite              the traced statements of the step, prepared once, every row read
#include "BenchStation.h"
#include "ClinicalSummaryDocument.h"
#include "RawSqlite.h"
#include "components/NursingActivities.h"
#include "db/DateText.h"
#include "reports/Report.h"
#include "reports/ReportRenderer.h"

#include <QApplication>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// One line every 600 seconds from admission puts the last, number 599, at 359400 seconds, or 4
// days 3 h 50 min, so all of them fall before kNow, which is ten days after admission.
constexpr int kMedicineLines = 600;
constexpr int kEarlierStays = 40;
// Must stay equal to the first number the stay loop in generate() writes (2600000 + 0); the
// medicine lines, the results and the report's parameter all hang on it.
const QString kLongStay = QStringLiteral("2600000");
const QString kHospNum = QStringLiteral("0000001");
const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 30, 0));

// Year first and on a 24-hour clock, so that stamps compared as text fall in order of time.
QString stamp(const QDateTime& when) { return when.toString("yyyy-MM-dd hh:mm:ss"); }

// The base is constructed with generate() before the members below exist, which is why generate()
// is static and fills tables only.
struct Station : bench::BenchStation {
  std::unique_ptr<QTextEdit> document;
  std::shared_ptr<reports::Report> report;

  Station() : BenchStation(kNow, generate) {
    context.NurseConfinement = std::make_unique<components::NurseConfinement>();
    context.NurseConfinementResults = std::make_unique<components::NurseConfinementResults>();
    document = std::make_unique<QTextEdit>();
    report = reports::Report::open(STATION_REPORTS_DIR "/Clinical_Summary.RPT");
    // Set once here; each run of renderReport() lays out the same report object with these values.
    report->setParameterValues({kLongStay, "Road"});
  }

  static void generate(bench::BenchStation& s) {
    s.sql(
        "INSERT INTO PATIENT_DATA.tbHospitalInfo (Company, Address1, clientname) VALUES ('BENCH HOSPITAL', 'Road', "
        "'DEMO')");
    s.sql(
        "INSERT INTO PATIENT_DATA.tbMaster (HospNum, LastName, FirstName, Sex) VALUES (?, 'VILLANUEVA', "
        "'KRISTINE', 'F')",
        {kHospNum});
    s.sql(
        "INSERT INTO INVENTORY.tbInvLocation (LocationID, Location, InventoryType, Status) VALUES "
        "('20', 'PHARMACY', 'P', 'A'), ('21', 'CENTRAL SUPPLY', 'C', 'A')");
    s.sql(
        "INSERT INTO BUILD_FILE.tbCoDosage (DosageID, Dosage, Frequency, Status) VALUES ('BID', 'TWICE A DAY', "
        "'2', 'A')");
    s.sql(
        "INSERT INTO BUILD_FILE.tbCoUltraExam (UltraExamID, UltraExam, Status) VALUES (201, 'PELVIC ULTRASOUND', "
        "'A')");
    // Codes PH00000 to PH00049, the same pattern the medicine lines build from line % 50, so each
    // line finds its description and each item is used 12 times.
    for (int item = 0; item < 50; ++item)
      s.sql("INSERT INTO INVENTORY.tbInvMaster (ItemID, Description, Status) VALUES (?, ?, 'A')",
            {QString("PH%1").arg(item, 5, 10, QChar('0')), QString("MEDICINE %1 500 MG TABLET").arg(item)});
    // The bound is inclusive: stay 0 is the long one, admitted 10 days before kNow, and 1 to 40
    // are the earlier ones. Numbers rise as dates go back, so 2600040 was admitted 1210 days
    // before.
    for (int stay = 0; stay <= kEarlierStays; ++stay) {
      const QString idNum = QString::number(2600000 + stay);
      s.sql("INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum, AdmDate, RoomID, Age) VALUES (?, ?, ?, 'LR-1', '30')",
            {idNum, kHospNum, stamp(kNow.addDays(-10 - 30 * stay))});
    }
    const QDateTime admitted = kNow.addDays(-10);
    for (int line = 0; line < kMedicineLines; ++line) {
      const QString item = QString("PH%1").arg(line % 50, 5, 10, QChar('0'));
      // Every fifth line comes from location 21, the rest from 20: 120 lines against 480.
      s.sql(
          "INSERT INTO INVENTORY.tbInvStockcard (TransDate, LocationID, ItemID, TransType, Quantity, Amount, IDNum, "
          "HospNum, RefNum, Remarks, UserID, StationID) VALUES (?, ?, ?, 'I', 2, 100, ?, ?, 'C1D', 'BID', 'DR02', "
          "'DR')",
          {stamp(admitted.addSecs(600 * line)), line % 5 == 0 ? "21" : "20", item, kLongStay, kHospNum});
    }
    // Requests 7000 to 7004, a day apart from admission, each with its result an hour later; exam
    // 201 is the one entered above.
    for (int result = 0; result < 5; ++result)
      s.sql(
          "INSERT INTO RADIOLOGY.tbUlResult (RequestNum, IDNum, HospNum, ExamID, TransDate, ResultDate, "
          "Interpretation, Verified, Printed) VALUES (?, ?, ?, 201, ?, ?, 'Single live fetus.', 1, 0)",
          {7000 + result, kLongStay, kHospNum, stamp(admitted.addDays(result)),
           stamp(admitted.addDays(result).addSecs(3600))});
  }
};

// Built on the first call, which must come after the QApplication exists because the constructor
// makes a widget.
Station& station() {
  static Station s;
  return s;
}

// The cut-off is the long stay's own admission time, so it has to move together with the admission
// dates in generate().
void listConfinements() {
  benchmark::DoNotOptimize(
      station()
          .context.NurseConfinement
          ->GetConfinementPeriod(station().context.connection(), kHospNum, db::toUsDateTimeText(kNow.addDays(-10)))
          .recordCount());
}
// The admission text is kNow less ten days written out by hand; a change of kNow or of the ten
// days must be repeated here.
void buildDocument() {
  documentation::BuildClinicalSummary(*station().document, station().context, kHospNum,
                                      {kLongStay, "12/02/2026 09:30:00 AM", ""}, {});
}
// Given kNow instead of the clock, so that each run lays out the report for the same moment.
void renderReport() {
  benchmark::DoNotOptimize(reports::renderReport(*station().report, station().context.connection(), kNow));
}

void timed(benchmark::State& state, void (*step)()) {
  for (auto _ : state) step();
}
// The step runs once for real while its statements are caught, before runRaw starts its timed
// loop.
void raw(benchmark::State& state, void (*step)()) {
  sqlite3* handle = station().driver->handle();
  bench::runRaw(state, handle, bench::traceStatements(handle, step));
}

}  // namespace

int main(int argc, char** argv) {
  bench::startLikeTheStation();
  QApplication app(argc, argv);
  const std::pair<const char*, void (*)()> steps[] = {{"Confinements/Component", listConfinements},
                                                      {"Document/Build", buildDocument},
                                                      {"Summary/Report", renderReport}};
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& [name, step] : steps) {
    const std::string station = name;
    // "Document/Build" gives "Document/Sqlite"; the part before the slash must differ between
    // steps, or two plain cases would share one name.
    const std::string sqlite = station.substr(0, station.find('/')) + "/Sqlite";
    benchmark::RegisterBenchmark(station.c_str(), timed, step)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(sqlite.c_str(), raw, step)->Unit(benchmark::kMillisecond);
    // The reporter looks times up by these exact names and prints no ratio for a pair when either
    // case has no times, as when a filter leaves one out.
    pairs.emplace_back(station, sqlite);
  }
  benchmark::Initialize(&argc, argv);
  // Fills the database now, so that the first case's time does not include it.
  station();
  char heading[160];
  std::snprintf(heading, sizeof heading,
                "A stay with %d medicine lines, its patient with %d earlier stays, as a ratio to plain SQLite:",
                kMedicineLines, kEarlierStays);
  bench::RatioReporter reporter(heading, pairs);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // The station is a static and outlives main, while the QApplication ends with it; the widget has
  // to go first.
  station().document.reset();
  return 0;
}
