// The chart window of a demo stay (2612003, in a private room with requests,
// results, notes and a posted slip) opened as the patient list opens it, against
// the statements it sent prepared once and stepped directly on SQLite (caught with
// SQLite's statement trace while the station opens it once).
//   Chart/Open    the window made and set up, the header load its one-shot timer
//                 runs, the window shown and drawn on the request tab
//   Chart/Sqlite  the traced statements of that opening, every row read
// The window is closed and deleted between runs, outside the timing.
#include "BenchStation.h"
#include "RawSqlite.h"
#include "StationWindows.h"
#include "frmFinal.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 30, 0));
const QString kHospNum = QStringLiteral("0041203");
const QString kIDNum = QStringLiteral("2612003");

struct Station : bench::BenchStation {
  Station()
      : BenchStation(
            kNow, [](bench::BenchStation&) {}, true) {}
};

Station& station() {
  static Station s;
  return s;
}

void openChart() {
  StationContext& context = station().context;
  OpenPatientChart(context, kHospNum, kIDNum, 0);
  frmFinal* chart = context.ChartWindow;
  chart->Timer1_Timer();
  QCoreApplication::processEvents();
}

void closeChart() {
  frmFinal* chart = station().context.ChartWindow;
  chart->Form_Unload();
  delete chart;
  QCoreApplication::processEvents();
}

void ChartOpen(benchmark::State& state) {
  for (auto _ : state) {
    openChart();
    state.PauseTiming();
    closeChart();
    state.ResumeTiming();
  }
}
void ChartSqlite(benchmark::State& state) {
  station().runTraced(state, [] {
    openChart();
    closeChart();
  });
}

}  // namespace

int main(int argc, char** argv) {
  bench::startLikeTheStation();
  QApplication app(argc, argv);
  benchmark::RegisterBenchmark("Chart/Open", ChartOpen)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Chart/Sqlite", ChartSqlite)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  // The database is built, and a chart opened once, before timing starts.
  openChart();
  closeChart();
  bench::RatioReporter reporter("The chart of a demo stay, as a ratio to plain SQLite:",
                                {{"Chart/Open", "Chart/Sqlite"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
