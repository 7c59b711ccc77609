// The chart's vital-signs and notes tabs on a long stay: 60 days with a reading
// every hour and a note every shift, beside 300 shorter stays, against the same
// statements prepared once and stepped directly on SQLite.
//   Readings/Component  the request component's kind "4" alone
//   VitalSigns/Tab  the tab's load: the readings through the request component, the grid fill
//   Notes/Tab       the tab's reset: the server clock, the notes procedure, the grid fill
//   PrintAll/Report every note of the stay laid out as the printout
//   .../Sqlite      the traced statements of the step, prepared once, every row read
#include "BenchStation.h"
#include "NotesPage.h"
#include "RawSqlite.h"
#include "VitalSignsPage.h"
#include "components/NursingActivities.h"
#include "reports/Report.h"
#include "reports/ReportRenderer.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// Sizes the long stay throughout: 60 days make 60 * 24 = 1440 readings and 60 * 3 = 180 notes, and
// the heading works out the same products, so a change here carries through to it.
constexpr int kDays = 60;
constexpr int kOtherStays = 300;
// The other stays count up from 2600001, so this number stays free for the long stay.
const QString kLongStay = QStringLiteral("2600000");
const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 30, 0));

QString stamp(const QDateTime& when) { return when.toString("yyyy-MM-dd hh:mm:ss"); }

// The chart's patient: the long stay.
ChartPatient longStay() {
  ChartPatient patient;
  patient.HospNum = "0000001";
  patient.IDNum = kLongStay;
  patient.PatientType = "I";
  patient.Found = true;
  patient.PatientName = "VILLANUEVA, KRISTINE MAE";
  // Matches the AdmDate that addStay writes for the long stay: 60 days before kNow is 2026-10-13
  // 09:30.
  patient.AdmissionDate = db::toUsDateTimeText(kNow.addDays(-kDays));
  return patient;
}

// The pages' loads, callable from the benchmark.
class VitalSigns : public documentation::VitalSignsPage {
 public:
  using VitalSignsPage::VitalSignsPage;
  void load() { Get_VitalSigns(); }
};
class Notes : public documentation::NotesPage {
 public:
  using NotesPage::NotesPage;
  void load() { ResetNotesTab(); }
};

struct Station : bench::BenchStation {
  // Declared before the pages, which are handed it when built: it exists first and is destroyed
  // after them.
  bench::BenchChart chart{longStay()};
  std::unique_ptr<VitalSigns> vitalSigns;
  std::unique_ptr<Notes> notes;
  std::shared_ptr<reports::Report> printAll;

  // The base gets generate before the members of Station exist, which is why it is static; the
  // pages and the report are set up once the base is done.
  Station() : BenchStation(kNow, generate) {
    vitalSigns = std::make_unique<VitalSigns>(context, chart);
    notes = std::make_unique<Notes>(context, chart);
    printAll = reports::Report::open(STATION_REPORTS_DIR "/NursesNotes_PrintAll.rpt");
    printAll->setParameterValues({kLongStay, "MACARAEG, TERESA"});
  }

  static void addStay(bench::BenchStation& s, const QString& idNum, const QString& hospNum, int days) {
    const QDateTime admitted = kNow.addDays(-days);
    s.sql("INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum, AdmDate, RoomID, Age) VALUES (?, ?, ?, 'LR-1', '30')",
          {idNum, hospNum, stamp(admitted)});
    const char* users[] = {"DR02", "DR03", "DR04"};
    // One reading an hour from admission on; the last falls one hour before kNow.
    for (int hour = 0; hour < days * 24; ++hour)
      s.sql(
          "INSERT INTO STATION.tbNurseVitalSigns (IDNum, TransDate, BloodPressure, Temperature, PulseRate, "
          "RespiratoryRate, OxygenSaturation, UserID, MonitoringProfile, ProfileID, Status) "
          "VALUES (?, ?, '120/80', '36.8', '84', '20', '98', ?, 'Every Hour', 2, 'DONE')",
          {idNum, stamp(admitted.addSecs(3600 * hour)), users[hour % 3]});
    const char* shifts[] = {"6AM-2PM", "2PM-10PM", "10PM-6AM"};
    // Notes fall half an hour into steps of eight hours from admission. Admitted at 09:30, a stay
    // gets them at 10:00, 18:00 and 02:00 (while the clocks don't change), which is the order of
    // the shift names.
    for (int shift = 0; shift < days * 3; ++shift)
      s.sql(
          "INSERT INTO STATION.tbNurseNotes (IDNum, transdate, Dayshift, Notes, UserID, StationID) "
          "VALUES (?, ?, ?, ?, ?, 'DR')",
          {idNum, stamp(admitted.addSecs(8 * 3600 * shift + 1800)), shifts[shift % 3],
           QString("SHIFT %1: VITAL SIGNS STABLE, AMBULATORY, BREASTFEEDING ON DEMAND. WOUND DRY AND INTACT.")
               .arg(shift),
           users[shift % 3]});
  }

  static void generate(bench::BenchStation& s) {
    s.sql(
        "INSERT INTO PATIENT_DATA.tbHospitalInfo (Company, Address1, clientname) VALUES ('BENCH HOSPITAL', 'Road', "
        "'DEMO')");
    // Names for the three users that addStay writes by turns. The first pair is spelled out since
    // the bare braces after it carry no type of their own.
    for (const auto& [id, last] : {std::pair{"DR02", "SALVADOR"}, {"DR03", "OCAMPO"}, {"DR04", "VILLAREAL"}})
      s.sql("INSERT INTO PASSWORD.tbPasswordMain (EmployeeID, LastName, FirstName) VALUES (?, ?, 'NURSE')", {id, last});
    s.sql(
        "INSERT INTO PATIENT_DATA.tbMaster (HospNum, LastName, FirstName, Sex) VALUES ('0000001', 'VILLANUEVA', "
        "'KRISTINE', 'F')");
    // All stays share hospital number 0000001 and differ in IDNum, so the one tbMaster row serves
    // them all.
    addStay(s, kLongStay, "0000001", kDays);
    // Each short stay adds 72 readings and 9 notes, together 21,600 and 2,700 rows beside the long
    // stay's own.
    for (int stay = 1; stay <= kOtherStays; ++stay) addStay(s, QString::number(2600000 + stay), "0000001", 3);
  }
};

// Built on the first call and kept until the program ends, so it outlives the QApplication in
// main.
Station& station() {
  static Station s;
  return s;
}

void readReadings() {
  benchmark::DoNotOptimize(
      station().context.NurseRequest->GetRequests(station().context.connection(), kLongStay, "4").recordCount());
}
void loadVitalSigns() { station().vitalSigns->load(); }
void loadNotes() { station().notes->load(); }
void renderPrintAll() {
  benchmark::DoNotOptimize(reports::renderReport(*station().printAll, station().context.connection(), kNow));
}

void timed(benchmark::State& state, void (*step)()) {
  for (auto _ : state) step();
}
void raw(benchmark::State& state, void (*step)()) {
  sqlite3* handle = station().driver->handle();
  // The step runs for the trace while the arguments are worked out, so before runRaw starts.
  bench::runRaw(state, handle, bench::traceStatements(handle, step));
}

}  // namespace

int main(int argc, char** argv) {
  bench::startLikeTheStation();
  QApplication app(argc, argv);
  const std::pair<const char*, void (*)()> steps[] = {
      {"Readings", readReadings}, {"VitalSigns", loadVitalSigns}, {"Notes", loadNotes}, {"PrintAll", renderPrintAll}};
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& [name, step] : steps) {
    // Compared as std::string, since == on two const char* would compare addresses.
    const std::string kind = name == std::string("PrintAll")   ? "/Report"
                             : name == std::string("Readings") ? "/Component"
                                                               : "/Tab";
    // Hides the function station() inside this loop only; the call after the loop reaches the
    // function again.
    const std::string station = std::string(name) + kind;
    const std::string sqlite = std::string(name) + "/Sqlite";
    benchmark::RegisterBenchmark(station.c_str(), timed, step)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(sqlite.c_str(), raw, step)->Unit(benchmark::kMillisecond);
    pairs.emplace_back(station, sqlite);
  }
  benchmark::Initialize(&argc, argv);
  // The hospital is built before timing starts, so no case counts it.
  station();
  char heading[160];
  std::snprintf(heading, sizeof heading,
                "A stay of %d days (%d readings, %d notes) beside %d others, as a ratio to plain SQLite:", kDays,
                kDays * 24, kDays * 3, kOtherStays);
  bench::RatioReporter reporter(heading, pairs);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // The static Station would keep the pages past the end of main, and Qt widgets have to be
  // destroyed before the QApplication.
  station().vitalSigns.reset();
  station().notes.reset();
  return 0;
}
