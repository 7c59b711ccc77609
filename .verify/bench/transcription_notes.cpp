// The transcription notes of a long stay on a hospital's worth of notes: the
// status list, the busiest list of the notes, and a note's save, against the same
// statements prepared once and stepped directly on SQLite. The statements are
// caught with SQLite's statement trace while the station runs them once.
//   List/Statements  the status procedure for the stay, every row read
//   List/Window      the status window opened: the list read and filled into its grid
//   Empty/Window     the same window for a stay without notes: what opening costs alone
//   Save/Statements  one note of five lines: the AS number drawn and the lines
//                    written in one transaction
//   .../Sqlite       the traced statements of that step, prepared once, every row read
#include "BenchStation.h"
#include "ChartPatient.h"
#include "RawSqlite.h"
#include "TranscriptionSave.h"
#include "frmTranscriptionStatus.h"
#include "ui/FlexGrid.h"

#include <QApplication>

namespace {

constexpr int kStayLines = 30;    // ten times the demo's note lines for one stay
constexpr int kOtherStays = 400;  // the hospital's other stays with notes
constexpr int kLinesPerStay = 12;
constexpr int kSaveLines = 5;

const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 0));

struct Station : bench::BenchStation {
  ChartPatient patient;

  Station() : BenchStation(kNow, generate) {
    context.StationCode = "DR";
    patient = LoadChartPatient(context, "0050001", "2650001");
  }

  static void generate(bench::BenchStation& b) {
    const auto sql = [&b](const QString& text, const db::Params& params = {}) { b.sql(text, params); };
    sql("INSERT INTO PATIENT_DATA.tbHospitalInfo (Company, Address1, clientname) VALUES ('BENCH HOSPITAL', "
        "'Bench Road', 'DEMO')");
    sql("INSERT INTO BUILD_FILE.tbCoStation (StationID, Station, DeptCode) VALUES ('DR', 'Delivery Room', '82')");
    sql("INSERT INTO BUILD_FILE.tbCoRoom (RoomID, StationID, RoomClassID, RoomRate) VALUES ('LR-1', 'DR', 'A', 1200)");
    sql("INSERT INTO BILLING.tbAssessmentNum (AssessmentNum) VALUES (20000)");
    const auto stay = [&sql](int n, int lines) {
      const QString hospNum = QString::number(50001 + n).rightJustified(7, '0');
      const QString idNum = QString::number(2650001 + n);
      sql("INSERT INTO PATIENT_DATA.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate) "
          "VALUES (?, 'DELA PEÑA', ?, 'O''BRIEN', 'F', '1990-05-01 00:00:00')",
          {hospNum, QStringLiteral("MA. CONCEPCION %1").arg(n)});
      sql("INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum, AdmDate, RoomID, AccountNum, AttendingDoctor1, Age) "
          "VALUES (?, ?, '2026-11-02 08:00:00', 'LR-1', ?, '1001', '36')",
          {idNum, hospNum, hospNum});
      for (int i = 0; i < lines; ++i) {
        const char* status = i % 3 == 0 ? "" : i % 3 == 1 ? "REVOKED" : "ORDERED C1050D";
        sql("INSERT INTO STATION.tbNurseTranscription (HospNum, IDNum, PatientType, ItemID, Amount, Quantity, Dosage, "
            "TransDate, RevenueID, DoctorID, UserID, Remarks, Description, StationID, Transcribed, IsGeneric, "
            "AssessNum, RoomID, Status) VALUES (?, ?, 'I', ?, 25.5, '2', 'BID', '2026-11-03 08:00:00', 'PH', '1001', "
            "'DR01', 'AFTER MEALS', 'MEDICINE', 'DR', 'Y', '0', ?, 'LR-1', ?)",
            {hospNum, idNum, QString::number(10000 + i), "AS" + QString::number(1000 + n * 4 + i / 4), status});
      }
    };
    stay(0, kStayLines);
    for (int n = 1; n <= kOtherStays; ++n) stay(n, kLinesPerStay);
  }
};

Station& station() {
  static Station s;
  return s;
}

void listOnce() {
  db::Recordset r =
      station().context.connection().call("STATION..sp_Nurse_TranscriptionStatus", {station().patient.IDNum});
  for (; !r.eof(); r.moveNext()) benchmark::DoNotOptimize(r.field(6).toString());
}

void openList(const ChartPatient& patient) {
  WindowArgs args;
  args.patient = patient;
  pharmacy::frmTranscriptionStatus window(station().context, args);
  benchmark::DoNotOptimize(window.MSHFlexAssess->rows());
}

void openListOnce() { openList(station().patient); }

QList<pharmacy::RequestLine> noteLines() {
  QList<pharmacy::RequestLine> lines;
  for (int i = 0; i < kSaveLines; ++i) {
    pharmacy::RequestLine line;
    line.code = QString::number(10100 + i);
    line.description = QStringLiteral("MEDICINE NUMBER %1").arg(100 + i);
    line.frequency = "BID";
    line.quantity = "2";
    line.amount = "25.5";
    line.unitPrice = "12.75";
    line.generic = "0";
    lines << line;
  }
  return lines;
}

void saveOnce() {
  pharmacy::SaveTranscriptionNote(
      station().context, station().patient, noteLines(), [](const pharmacy::RequestLine&) { return true; }, nullptr);
}

void ListStatements(benchmark::State& state) {
  for (auto _ : state) listOnce();
}
void ListWindow(benchmark::State& state) {
  for (auto _ : state) openListOnce();
}
void EmptyWindow(benchmark::State& state) {
  ChartPatient none = station().patient;
  none.IDNum = "2659999";
  for (auto _ : state) openList(none);
}
void ListSqlite(benchmark::State& state) {
  bench::runRaw(state, station().driver->handle(), bench::traceStatements(station().driver->handle(), listOnce));
}
void SaveStatements(benchmark::State& state) {
  station().runSave(state, saveOnce);
  state.counters["lines"] = kSaveLines;
}
void SaveSqlite(benchmark::State& state) { station().runTracedSave(state, saveOnce); }

}  // namespace

int main(int argc, char** argv) {
  bench::startLikeTheStation();
  QApplication app(argc, argv);
  benchmark::RegisterBenchmark("List/Statements", ListStatements)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("List/Window", ListWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Empty/Window", EmptyWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("List/Sqlite", ListSqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Save/Statements", SaveStatements)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Save/Sqlite", SaveSqlite)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  station();
  char heading[200];
  std::snprintf(heading, sizeof heading,
                "The status list of a stay of %d transcription lines among %d stays, and a note of %d lines saved, "
                "as a ratio to plain SQLite:",
                kStayLines, kOtherStays + 1, kSaveLines);
  bench::RatioReporter reporter(
      heading,
      {{"List/Statements", "List/Sqlite"}, {"List/Window", "List/Sqlite"}, {"Save/Statements", "Save/Sqlite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
