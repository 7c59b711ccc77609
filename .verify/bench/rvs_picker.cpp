// The RVS code picker's search and grid fill on 10,000 PhilHealth procedures (nine in
// ten with a row on the relative value scale), with an empty key (every procedure)
// and a two-digit key, against the same statements prepared once and stepped
// directly on SQLite.
//   Driver/...  the picker's statement through the connection, every row read
//   Window/...  the picker's search: the statement, every row into the grid
//   Sqlite/...  the traced statements of the search, prepared once, every row read
#include "BenchStation.h"
#include "RawSqlite.h"
#include "frmPHICRVS.h"
#include "ui/FlexGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kProcedures = 10000;
const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 30, 0));
const QString kTwoDigits = "27";

struct Station : bench::BenchStation {
  std::unique_ptr<frmPHICRVS> picker;

  Station() : BenchStation(kNow, generate) { picker = std::make_unique<frmPHICRVS>(context, QString()); }

  static void generate(bench::BenchStation& s) {
    s.sql(
        "INSERT INTO PATIENT_DATA.tbHospitalInfo (Company, Address1, clientname) VALUES ('BENCH HOSPITAL', 'Road', "
        "'DEMO')");
    const char* words[] = {
        "Excision",        "Repair", "Incision and drainage", "Biopsy",      "Cesarean",   "Hysterectomy", "Curettage",
        "Laparoscopic",    "Suture", "Drainage of abscess",   "Bartholin's", "Episiotomy", "Cerclage",     "Dilatation",
        "Marsupialization"};
    for (int i = 0; i < kProcedures; ++i) {
      const QString code = QString::number(10000 + i * 7);
      s.sql("INSERT INTO MEDICARE.tbMed_Procedures (RVSCode, Description, PackageID) VALUES (?, ?, ?)",
            {code, QString("%1 of site %2, %3").arg(words[i % 15]).arg(i % 97).arg(words[(i / 15) % 15]),
             i % 4 == 0 ? QVariant() : QVariant(QString("PK%1").arg(i % 50))});
      if (i % 10 != 9)
        s.sql("INSERT INTO MEDICARE.tbMedRVS (node_key, Description, Unit) VALUES (?, ?, ?)",
              {code, QString("Scale entry %1").arg(code), 5 + i % 120});
    }
  }
};

Station& station() {
  static Station s;
  return s;
}

void searchFor(const QString& key) {
  station().picker->txtKey->setText(key);
  station().picker->SearchRVSCodes();
}

// The picker's own statement, as its search runs it.
int searchRows(const QString& key) {
  const QString select =
      "SELECT MP.RVSCODE, MP.DESCRIPTION, RVS.UNIT FROM MEDICARE..TBMED_PROCEDURES AS MP "
      "LEFT OUTER JOIN MEDICARE..TBMEDRVS AS RVS ON RVS.NODE_KEY = MP.RVSCODE ";
  db::Connection& connection = station().context.connection();
  if (key.isEmpty()) return int(connection.open(select).recordCount());
  const QString pattern = "%" + key + "%";
  return int(
      connection
          .open(select + "WHERE MP.RVSCODE LIKE ? ESCAPE '\\' OR MP.DESCRIPTION LIKE ? ESCAPE '\\'", {pattern, pattern})
          .recordCount());
}

void pickerDriver(benchmark::State& state, const QString& key) {
  int rows = 0;
  for (auto _ : state) benchmark::DoNotOptimize(rows = searchRows(key));
  state.counters["rows"] = rows;
}
void pickerWindow(benchmark::State& state, const QString& key) {
  for (auto _ : state) searchFor(key);
  state.counters["rows"] = station().picker->mshflexEntry->rows() - 1;
}
void pickerSqlite(benchmark::State& state, const QString& key) {
  station().runTraced(state, [&] { searchFor(key); });
}

}  // namespace

int main(int argc, char** argv) {
  bench::startLikeTheStation();
  QApplication app(argc, argv);
  benchmark::RegisterBenchmark("EmptyKey/Driver", [](benchmark::State& s) {
    pickerDriver(s, QString());
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("EmptyKey/Window", [](benchmark::State& s) {
    pickerWindow(s, QString());
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("EmptyKey/Sqlite", [](benchmark::State& s) {
    pickerSqlite(s, QString());
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("TwoDigitKey/Driver", [](benchmark::State& s) {
    pickerDriver(s, kTwoDigits);
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("TwoDigitKey/Window", [](benchmark::State& s) {
    pickerWindow(s, kTwoDigits);
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("TwoDigitKey/Sqlite", [](benchmark::State& s) {
    pickerSqlite(s, kTwoDigits);
  })->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  // The procedures are generated before timing starts, so no case counts them.
  station();
  char heading[120];
  std::snprintf(heading, sizeof heading, "RVS code picker on %d procedures, as a ratio to plain SQLite:", kProcedures);
  bench::RatioReporter reporter(heading, {{"EmptyKey/Driver", "EmptyKey/Sqlite"},
                                          {"EmptyKey/Window", "EmptyKey/Sqlite"},
                                          {"TwoDigitKey/Driver", "TwoDigitKey/Sqlite"},
                                          {"TwoDigitKey/Window", "TwoDigitKey/Sqlite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  station().picker.reset();
  return 0;
}
