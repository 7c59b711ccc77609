// The receivable search on a hospital of 10,000 discharged admissions: the list
// of one last name with the cash-basis check of each unbilled row, against the
// same statements prepared once and stepped directly on SQLite (caught with
// SQLite's statement trace while the station runs the search once).
//   Window/...  the dialog's search: the list, its fill and the per-row checks
//   Sqlite/...  the traced statements, prepared once, every row and column read
#include "BenchStation.h"
#include "RawSqlite.h"
#include "frmSearchRecievable.h"
#include "ui/FlexGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <random>

namespace {

constexpr int kAdmissions = 10000;
constexpr int kPatients = 8000;
const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 30, 0));

QString stamp(const QDateTime& when) { return when.toString("yyyy-MM-dd hh:mm:ss"); }

struct Station : bench::BenchStation {
  charges::frmSearchRecievable* search = nullptr;

  Station() : BenchStation(kNow, generate) {
    search = new charges::frmSearchRecievable(context);
    search->txtSearch[0]->setText("SANTOS");
  }

  static void generate(bench::BenchStation& s) {
    std::mt19937 random(8);
    auto pick = [&random](const QStringList& from) {
      return from[static_cast<int>(random() % static_cast<unsigned>(from.size()))];
    };
    const QStringList last = {"REYES",   "SANTOS",   "GARCIA",     "MENDOZA", "TAN",     "DELA CRUZ", "KIM",
                              "NAVARRO", "PASCUAL",  "AQUINO",     "RAMOS",   "LOPEZ",   "CRUZ",      "MORALES",
                              "FLORES",  "BAUTISTA", "VILLANUEVA", "CASTRO",  "DOMINGO", "SORIANO"};
    const QStringList first = {"MARIA",   "JENNIFER", "KRISTINE",  "ANALYN", "ROWENA", "GRACE",  "ROSALINDA",
                               "CECILIA", "TERESITA", "JOSEPHINE", "LIZA",   "EDNA",   "SHIELA", "ANGELICA"};
    for (int patient = 0; patient < kPatients; ++patient)
      s.sql(
          "INSERT INTO PATIENT_DATA.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, AccountNum) "
          "VALUES (?, ?, ?, ?, 'F', ?)",
          {QString("%1").arg(patient + 1, 7, 10, QChar('0')), pick(last), pick(first), pick(last),
           QString("%1").arg(patient + 1, 7, 10, QChar('0'))});
    // Discharged stays of three years; a third still unbilled, some of them on cash basis.
    for (int admission = 0; admission < kAdmissions; ++admission) {
      const QString idNum = QString::number(2300000 + admission);
      const QDateTime admitted = kNow.addDays(-3 - (kAdmissions - admission) / 10);
      s.sql(
          "INSERT INTO PATIENT_DATA.tbPatient (IDNum, HospNum, AdmDate, DischargeDate, BillingDate, RoomID, Age) "
          "VALUES (?, ?, ?, ?, ?, 'R0001', '30')",
          {idNum, QString("%1").arg(admission % kPatients + 1, 7, 10, QChar('0')), stamp(admitted),
           stamp(admitted.addDays(3)), admission % 3 == 0 ? QVariant() : QVariant(stamp(admitted.addDays(2)))});
      s.sql("INSERT INTO PATIENT_DATA.tbPatient2 (IDNum, OkeyDR) VALUES (?, ?)", {idNum, admission % 17 == 0 ? 0 : 1});
    }
  }
};

Station& station() {
  static Station s;
  return s;
}

void SearchWindow(benchmark::State& state) {
  for (auto _ : state) station().search->SearchReceivablePatients();
  state.counters["rows"] = station().search->mshflexList->rows() - 1;
}
void SearchSqlite(benchmark::State& state) {
  station().runTraced(state, [] { station().search->SearchReceivablePatients(); });
}

}  // namespace

int main(int argc, char** argv) {
  bench::startLikeTheStation();
  QApplication app(argc, argv);
  benchmark::RegisterBenchmark("ReceivableSearch/Window", SearchWindow)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ReceivableSearch/Sqlite", SearchSqlite)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  // The hospital is built before timing starts, so no case counts it.
  station();
  char heading[120];
  std::snprintf(heading, sizeof heading, "On %d discharged admissions, as a ratio to plain SQLite:", kAdmissions);
  bench::RatioReporter reporter(heading, {{"ReceivableSearch/Window", "ReceivableSearch/Sqlite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  delete station().search;
  return 0;
}
