// Saving one long assessment and listing the assessment lines of a long stay,
// against the same statements prepared once and stepped directly on SQLite. The
// statements are caught with SQLite's statement trace while the station runs them
// once.
//   Save/Core     one assessment of 300 lines, a third of them oxygen by pressure
//                 readings, in one transaction: the number draw, the lines, the
//                 oxygen records and the read of the slip's lines
//   List/Window   the cash window's list of a stay of 5000 assessment lines
//   Clinical/...  the same for the clinical window on a visit ten times the demo
//                 visit's: a save of 20 lines with their remarks and specimens
//                 and the remarks summary, and the list of the visit's 20 lines
//   .../Sqlite    the traced statements of that step, prepared once, every row read
#include "AssessmentList.h"
#include "AssessmentSave.h"
#include "BenchStation.h"
#include "ChargeLookup.h"
#include "RawSqlite.h"
#include "db/Connection.h"
#include "ui/FlexGrid.h"

#include <QApplication>
#include <QLabel>

namespace {

constexpr int kSaveLines = 300;
constexpr int kStayLines = 5000;
constexpr int kClinicalLines = 20;

const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 0));

struct Station : bench::BenchStation {
  std::vector<charges::ChargeRow> rows;
  std::vector<charges::ChargeRow> clinicalRows;
  ui::FlexGrid list;
  QLabel notice;

  Station() : BenchStation(kNow, generate) {
    context.StationCode = "DR";
    context.ServerDate = kNow;
    list.resize(1000, 300);
    for (int i = 0; i < kSaveLines; ++i) {
      charges::ChargeRow row;
      row.cells = QStringList(charges::ChargeColumnCount, QString());
      const bool oxygen = i % 3 == 0;
      row.cells[charges::ColDept] = oxygen ? "OX" : "DR";
      row.cells[charges::ColCode] = oxygen ? QStringLiteral("X%1").arg(i) : QStringLiteral("D%1").arg(i);
      row.cells[charges::ColDescription] = QStringLiteral("ITEM NUMBER %1").arg(i);
      row.cells[charges::ColQuantity] = "2";
      row.cells[charges::ColUnitPrice] = "137.25";
      row.cells[charges::ColAmount] = "274.5";
      if (oxygen) {
        row.cells[charges::ColPSIMark] = "1";
        row.cells[charges::ColPSIInitial] = "2000";
        row.cells[charges::ColPSILast] = "1500.5";
        row.cells[charges::ColTank] = "T-07";
      }
      row.complete = true;
      rows.push_back(row);
    }
    for (int i = 0; i < kClinicalLines; ++i) {
      charges::ChargeRow row;
      row.cells = QStringList(assessments::ColRemarks + 1, QString());
      const bool laboratory = i % 2 == 0;
      row.cells[charges::ColDept] = laboratory ? "LB" : "XR";
      row.cells[charges::ColCode] = QString::number(laboratory ? 480 + i : 100 + i);
      row.cells[charges::ColDescription] = QStringLiteral("EXAMINATION NUMBER %1").arg(i);
      row.cells[charges::ColQuantity] = "1";
      row.cells[charges::ColUnitPrice] = "900";
      row.cells[charges::ColAmount] = "900";
      row.cells[assessments::ColSpecimen] = laboratory ? "SR" : "";
      row.cells[assessments::ColRemarks] = laboratory ? "FASTING SINCE 10 PM" : "";
      row.complete = true;
      clinicalRows.push_back(row);
    }
  }

  static void generate(bench::BenchStation& b) {
    const auto sql = [&b](const QString& text, const db::Params& params = {}) { b.sql(text, params); };
    sql("INSERT INTO PATIENT_DATA.tbHospitalInfo (Company, Address1, clientname, IsShowAmount, IsPrintChargeSlip) "
        "VALUES ('BENCH HOSPITAL', 'Bench Road', 'DEMO', 1, 1)");
    sql("INSERT INTO STATION.tbDRChargeSlip (Chargeslip, OChargeSlip, IChargeSlip, AssessNum) VALUES (5000, 1, 1, 1)");
    // The long stay: lines on many assessments, some paid or revoked.
    for (int i = 0; i < kStayLines; ++i)
      sql("INSERT INTO STATION.tbNurseClinicalAssessment (IDNum, HospNum, AssessNum, RevenueID, ItemID, Description, "
          "Quantity, Amount, AssessDate, UserID, StationID, Status) VALUES ('2650001', '0050001', ?, 'DR', ?, "
          "'DELIVERY ROOM SERVICE', 1, 350.75, ?, 'DR02', 'DR', ?)",
          {QStringLiteral("DRX%1").arg(i / 6), QStringLiteral("IT%1").arg(i % 400),
           QStringLiteral("2026-11-%1 08:00:00").arg(1 + i % 28, 2, 10, QChar('0')),
           i % 5 == 0    ? "Given"
           : i % 11 == 0 ? "REVOKED"
                         : ""});
    // The clinical visit: laboratory lines with their specimen, X-ray lines without.
    for (int i = 0; i < kClinicalLines; ++i)
      sql("INSERT INTO STATION.tbNurseClinicalAssessment (IDNum, HospNum, AssessNum, RevenueID, ItemID, Description, "
          "Quantity, Amount, AssessDate, UserID, StationID, Status, Remarks, Specimen) VALUES ('2650101B', '0050101', "
          "?, ?, ?, 'ORAL GLUCOSE TOLERANCE TEST', 1, 900, ?, 'DR01', 'DR', ?, ?, ?)",
          {QStringLiteral("DRC%1").arg(i / 2), i % 2 == 0 ? "LB" : "XR", i % 2 == 0 ? "489" : "101",
           QStringLiteral("2026-12-%1 10:05:00").arg(1 + i % 11, 2, 10, QChar('0')), i % 5 == 0 ? "Given" : "",
           i % 2 == 0 ? "FASTING SINCE 10 PM" : "", i % 2 == 0 ? "SR" : ""});
  }
};

Station& station() {
  static Station s;
  return s;
}

// Another stay than the listed one, so that the list keeps its size.
const assessments::AssessedParty kParty{"0050002", "2650002", "REYES, MARIA", "1001"};

void saveBy(const assessments::AssessmentSaveForm& form, const std::vector<charges::ChargeRow>& rows) {
  Station& s = station();
  const assessments::AssessmentSigning signing{"DR01", "CRUZ, ANA", "1001", "ALCANTARA, ROSARIO B.", kNow};
  db::Transaction transaction(s.context.connection());
  assessments::WriteAssessment(s.context, form, kParty, signing, rows);
  transaction.commit();
}

void save() { saveBy(assessments::AssessmentSaveForm::Cash(), station().rows); }
void saveClinical() { saveBy(assessments::AssessmentSaveForm::Clinical(), station().clinicalRows); }

void listBy(const assessments::AssessmentListForm& form, const char* procedure, const db::Params& stay) {
  Station& s = station();
  assessments::FillAssessmentList(form, true, s.context.connection().call(procedure, stay), s.list, s.notice);
}

void list() { listBy(assessments::AssessmentListForm::Cash(), "STATION..sp_DR_AssessmentStatus", {"2650001"}); }
void listClinical() {
  listBy(assessments::AssessmentListForm::Clinical(), "STATION..sp_Nurse_Clinical_AssessmentStatus",
         {"2650101B", "DR"});
}

void SaveCore(benchmark::State& state) {
  station().runSave(state, save);
  state.counters["lines"] = kSaveLines;
}
void SaveSqlite(benchmark::State& state) { station().runTracedSave(state, save); }

void ClinicalSaveCore(benchmark::State& state) {
  station().runSave(state, saveClinical);
  state.counters["lines"] = kClinicalLines;
}
void ClinicalSaveSqlite(benchmark::State& state) { station().runTracedSave(state, saveClinical); }
void ClinicalListWindow(benchmark::State& state) {
  for (auto _ : state) listClinical();
  state.counters["rows"] = station().list.rows() - 1;
}
void ClinicalListSqlite(benchmark::State& state) {
  bench::runRaw(state, station().driver->handle(), bench::traceStatements(station().driver->handle(), listClinical));
}

void ListWindow(benchmark::State& state) {
  for (auto _ : state) list();
  state.counters["rows"] = station().list.rows() - 1;
}
void ListSqlite(benchmark::State& state) {
  bench::runRaw(state, station().driver->handle(), bench::traceStatements(station().driver->handle(), list));
}

}  // namespace

int main(int argc, char** argv) {
  bench::startLikeTheStation();
  QApplication app(argc, argv);
  benchmark::RegisterBenchmark("Save/Core", SaveCore)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Save/Sqlite", SaveSqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("List/Window", ListWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("List/Sqlite", ListSqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Clinical/Save/Core", ClinicalSaveCore)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Clinical/Save/Sqlite", ClinicalSaveSqlite)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Clinical/List/Window", ClinicalListWindow)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Clinical/List/Sqlite", ClinicalListSqlite)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  station();
  char heading[240];
  std::snprintf(heading, sizeof heading,
                "One assessment of %d lines; the assessment list of a stay of %d lines; a clinical save and list of "
                "%d lines; as a ratio to plain SQLite:",
                kSaveLines, kStayLines, kClinicalLines);
  bench::RatioReporter reporter(heading, {{"Save/Core", "Save/Sqlite"},
                                          {"List/Window", "List/Sqlite"},
                                          {"Clinical/Save/Core", "Clinical/Save/Sqlite"},
                                          {"Clinical/List/Window", "Clinical/List/Sqlite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
