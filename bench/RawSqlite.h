#pragma once
// What the window benchmarks share: the statements SQLite ran for one step of the
// station, caught with SQLite's statement trace (values in place of the bound
// markers), run again prepared once and stepped directly; and a console report that
// ends with each station case's time as a ratio to its plain SQLite case.
#include "db/DateText.h"
#include "db/FreedMemory.h"

#include <QtGlobal>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// Start-up as the station's own: the zone file named once, freed memory kept
// for reuse, and no screen needed.
inline void startLikeTheStation() {
  db::readLocalTimeZoneOnce();
  db::keepFreedMemoryForReuse();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The statements SQLite ran for one call of `work`.
inline std::vector<std::string> traceStatements(sqlite3* handle, const std::function<void()>& work) {
  std::vector<std::string> statements;
  sqlite3_trace_v2(
      handle, SQLITE_TRACE_STMT,
      [](unsigned, void* context, void* statement, void* text) -> int {
        if (static_cast<const char*>(text)[0] == '-' && static_cast<const char*>(text)[1] == '-') return 0;
        char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
        if (expanded) static_cast<std::vector<std::string>*>(context)->push_back(expanded);
        sqlite3_free(expanded);
        return 0;
      },
      &statements);
  work();
  sqlite3_trace_v2(handle, 0, nullptr, nullptr);
  return statements;
}

// Every statement prepared once, then stepped to its end with every column read;
// `between` runs after each run, outside the timing (a save taken back).
inline void runRaw(benchmark::State& state, sqlite3* handle, const std::vector<std::string>& statements,
                   const std::function<void()>& between = {}) {
  std::vector<sqlite3_stmt*> prepared;
  for (const std::string& text : statements) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, text.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      state.SkipWithError(sqlite3_errmsg(handle));
      return;
    }
    prepared.push_back(statement);
  }
  for (auto _ : state) {
    for (sqlite3_stmt* statement : prepared) {
      sqlite3_reset(statement);
      while (sqlite3_step(statement) == SQLITE_ROW)
        for (int col = 0; col < sqlite3_column_count(statement); ++col)
          benchmark::DoNotOptimize(sqlite3_column_text(statement, col));
    }
    if (between) {
      state.PauseTiming();
      between();
      state.ResumeTiming();
    }
  }
  for (sqlite3_stmt* statement : prepared) sqlite3_finalize(statement);
  state.counters["statements"] = static_cast<double>(prepared.size());
}

// The console table, then a heading and, for each pair of case names (station case,
// plain SQLite case, both in milliseconds), their ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // The times are in the cases' unit: milliseconds, or nanoseconds for statements on their own.
  RatioReporter(std::string heading, std::vector<std::pair<std::string, std::string>> pairs, bool nanoseconds = false)
      : heading_(std::move(heading)), pairs_(std::move(pairs)), nanoseconds_(nanoseconds) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Repeated, a case stands by its median rather than by its last repetition.
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "median") medians_[run.run_name.str()] = run.GetAdjustedRealTime();
      } else {
        times_[run.benchmark_name()] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%s\n", heading_.c_str());
    for (const auto& [station, raw] : pairs_) {
      const double a = timeOf(station);
      const double b = timeOf(raw);
      if (a <= 0 || b <= 0) continue;
      if (nanoseconds_)
        std::printf("  %-24s %6.2fx  (%.0f ns against %.0f ns)\n", station.c_str(), a / b, a, b);
      else
        std::printf("  %-24s %6.2fx  (%.3f ms against %.3f ms)\n", station.c_str(), a / b, a, b);
    }
  }

 private:
  std::string heading_;
  std::vector<std::pair<std::string, std::string>> pairs_;
  double timeOf(const std::string& name) const {
    if (const auto median = medians_.find(name); median != medians_.end()) return median->second;
    const auto time = times_.find(name);
    return time == times_.end() ? 0 : time->second;
  }

  std::map<std::string, double> times_;
  std::map<std::string, double> medians_;
  bool nanoseconds_;
};

}  // namespace bench
