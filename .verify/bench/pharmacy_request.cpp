// Keying a medicine and saving a pharmacy request for a long stay, against the
// same statements prepared once and stepped directly on SQLite. The statements
// are caught with SQLite's statement trace while the station runs them once.
//   Lookup/Window  Enter on a typed item code: the item, pending and same-day
//                  requests, medicines to administer, formulary, company price,
//                  the high-alert tags, and the line written into the grid
//   Save/Window    one save of the request lines: log-book lines in one
//                  transaction and the lines read back for the form
//   .../Sqlite     the traced statements of that step, prepared once, every row read
#include "BenchStation.h"
#include "ChartPatient.h"
#include "MedicineLookup.h"
#include "RawSqlite.h"
#include "ReportOpening.h"
#include "RequestSave.h"
#include "Signatures.h"
#include "components/DrugLookup.h"
#include "frmRequestingDoctor.h"

#include <QApplication>

namespace {

constexpr int kStayRequests = 3000;  // requests already on the long stay, a third of them medicines
constexpr int kItems = 400;
constexpr int kSaveLines = 20;

const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 0));

struct Station : bench::BenchStation {
  ChartPatient patient;
  pharmacy::RequestRules rules = pharmacy::PharmacyRequestRules();

  Station() : BenchStation(kNow, generate) {
    context.StationCode = "DR";
    context.DrugLookup = std::make_unique<components::DrugLookup>();
    context.DrugLookup->InitConnect(QString(), context.connection());
    patient = LoadChartPatient(context, "0050001", "2650001");
  }

  static void generate(bench::BenchStation& b) {
    const auto sql = [&b](const QString& text, const db::Params& params = {}) { b.sql(text, params); };
    sql("INSERT INTO PATIENT_DATA.tbHospitalInfo (Company, Address1, clientname, IsShowAmount, AllowZeroOnHand, "
        "IsCompanyPrice, HighAlert) VALUES ('BENCH HOSPITAL', 'Bench Road', 'DEMO', 1, 1, 1, 1)");
    sql("INSERT INTO STATION.tbNursing_Settings (EnableMotherLabor, ShowPrecautions, ValidateUnusedMedClearance, "
        "NoRequestingAfterFinalNotice, PrintPHCSRequest) VALUES (0, 0, 1, 1, 1)");
    sql("INSERT INTO STATION.tbNurseSetup (Field, value, status) VALUES ('CheckPNF', '1', 1)");
    sql("INSERT INTO STATION.tbNurseSetup (Field, value, status) VALUES ('DRDefaultDosage', '1 TAB', 1)");
    sql("INSERT INTO BUILD_FILE.tbCoStation (StationID, Station, DeptCode) VALUES ('DR', 'Delivery Room', '82')");
    sql("INSERT INTO BUILD_FILE.tbCoRoom (RoomID, StationID, RoomClassID, RoomRate) VALUES ('LR-1', 'DR', 'A', 1200)");
    sql("INSERT INTO PATIENT_DATA.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, AccountNum) "
        "VALUES ('0050001', 'DELA PEÑA', 'MA. CONCEPCION', 'O''BRIEN', 'F', '1990-05-01 00:00:00', 'C0003')");
    sql("INSERT INTO PATIENT_DATA.tbMaster2 (HospNum, Philhealth, PHICNumber) VALUES ('0050001', '1', '01-1')");
    sql("INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum, AdmDate, RoomID, AccountNum, Age) "
        "VALUES ('2650001', '0050001', '2026-11-02 08:00:00', 'LR-1', 'C0003', '36')");
    for (int i = 0; i < kItems; ++i) {
      const QString id = QString::number(10000 + i);
      sql("INSERT INTO INVENTORY.tbInvMaster (ItemID, Description, IsPNF, Status, Strength, SellingPriceIn, "
          "SellingPriceOut) VALUES (?, ?, ?, 'A', 'TAB', 12.75, 14)",
          {id, QStringLiteral("MEDICINE NUMBER %1").arg(i), i % 7 == 1 ? 0 : 1});
      sql("INSERT INTO INVENTORY.tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('20', ?, 500)", {id});
      if (i % 2 == 0)
        sql("INSERT INTO INVENTORY.tbInvCompanyPrice (ItemID, LocationID, CompanyPrice) VALUES (?, '20', 11.5)", {id});
      if (i % 5 == 0)
        sql("INSERT INTO INVENTORY.tbInvItemHandling (ItemID, HighAlert, Refrigerated) VALUES (?, 0, 0)", {id});
    }
    const char* departments[] = {"PH", "LB", "XR"};
    for (int i = 0; i < kStayRequests; ++i) {
      const char* status = i % 10 < 6 ? "X" : i % 10 < 8 ? "" : "R";
      sql("INSERT INTO STATION.tbNurseCommunicationFile (IDNum, HospNum, PatientType, RevenueID, ItemID, Description, "
          "Quantity, Amount, Stat, RequestDate, RequestBy, StationID, RecordStatus, ProcessDate) VALUES ('2650001', "
          "'0050001', 'I', ?, ?, 'REQUESTED ITEM', 2, 25.5, 'N', '2026-11-02 08:00:00', 'DR02', 'DR', ?, ?)",
          {departments[i % 3], QString::number(10000 + (i * 7) % (kItems - 1) + (i % 3 ? 300 : 0)), status,
           *status == 'X' ? QVariant("2026-11-03 09:00:00") : QVariant()});
    }
  }
};

Station& station() {
  static Station s;
  return s;
}

// The code typed: the one item the stay never had from the pharmacy, so that
// every check runs and none stops at a question.
const QString kTyped = QString::number(10000 + kItems - 1);

void lookUpOnce() {
  pharmacy::MedicineLookup lookup(station().context, station().patient, nullptr, {});
  pharmacy::RequestLine line;
  QString text = kTyped;
  lookup.codeEntered(text, line, [](const QString&) { return false; });
}

QList<pharmacy::RequestLine> saveLines() {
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
    line.stat = i % 4 == 0 ? "Y" : "N";
    lines << line;
  }
  return lines;
}

void saveOnce() {
  pharmacy::RequestSave save(station().context, station().patient, station().rules, nullptr);
  save.send(saveLines(), Signature{"DR01", "MACARAEG, TERESA", QString()}, RequestingDoctor{"1001", "ALCANTARA"});
}

void LookupWindow(benchmark::State& state) {
  for (auto _ : state) lookUpOnce();
}
void LookupSqlite(benchmark::State& state) { station().runTraced(state, lookUpOnce); }

void SaveWindow(benchmark::State& state) {
  station().runSave(state, saveOnce);
  state.counters["lines"] = kSaveLines;
}
void SaveSqlite(benchmark::State& state) { station().runTracedSave(state, saveOnce); }

}  // namespace

int main(int argc, char** argv) {
  bench::startLikeTheStation();
  QApplication app(argc, argv);
  // The request form is recorded, not shown in a viewer per save.
  setReportRecording(true);
  benchmark::RegisterBenchmark("Lookup/Window", LookupWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Lookup/Sqlite", LookupSqlite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Save/Window", SaveWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Save/Sqlite", SaveSqlite)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  station();
  char heading[160];
  std::snprintf(heading, sizeof heading,
                "Keying a medicine and saving %d request lines for a stay of %d requests, as a ratio to plain "
                "SQLite:",
                kSaveLines, kStayRequests);
  bench::RatioReporter reporter(heading, {{"Lookup/Window", "Lookup/Sqlite"}, {"Save/Window", "Save/Sqlite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
