#pragma once
// What the window benchmarks share: the statements SQLite ran for one step of the
// station, caught with SQLite's statement trace (values in place of the bound
// markers), run again prepared once and stepped directly; and a console report that
// ends with each station case's time as a ratio to its plain SQLite case.
#include "StationStart.h"

#include <QtGlobal>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// One statement as SQLite ran it: its text with the bound markers, and the
// values bound to them, each of the type it was bound with.
struct TracedStatement {
  struct Value {
    int type = SQLITE_NULL;  // SQLITE_NULL, SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT or SQLITE_BLOB
    sqlite3_int64 integer = 0;
    double real = 0;
    std::string bytes;  // a text's or a blob's
  };
  std::string sql;
  std::vector<std::pair<int, Value>> values;  // by marker index
};

namespace detail {

// The literal SQLite wrote in place of a marker in the expanded text, from `at`;
// `at` is moved past it.
inline TracedStatement::Value literalAt(const std::string& text, std::size_t& at) {
  TracedStatement::Value value;
  if (text.compare(at, 4, "NULL") == 0) {
    at += 4;
  } else if (text[at] == '\'') {
    value.type = SQLITE_TEXT;
    for (++at; at < text.size(); ++at) {
      if (text[at] == '\'') {
        if (at + 1 < text.size() && text[at + 1] == '\'') {
          value.bytes += '\'';
          ++at;
          continue;
        }
        ++at;
        break;
      }
      value.bytes += text[at];
    }
  } else if ((text[at] == 'x' || text[at] == 'X') && at + 1 < text.size() && text[at + 1] == '\'') {
    value.type = SQLITE_BLOB;
    for (at += 2; at + 1 < text.size() && text[at] != '\''; at += 2)
      value.bytes += char(std::stoi(text.substr(at, 2), nullptr, 16));
    ++at;
  } else if (text.compare(at, 8, "zeroblob") == 0) {
    value.type = SQLITE_BLOB;
    const std::size_t close = text.find(')', at);
    value.bytes.assign(std::size_t(std::stoll(text.substr(at + 9, close - at - 9))), '\0');
    at = close + 1;
  } else {
    std::size_t end = at;
    if (text[end] == '-' || text[end] == '+') ++end;
    bool real = false;
    while (end < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' || text[end] == 'e' ||
            text[end] == 'E' ||
            ((text[end] == '-' || text[end] == '+') && (text[end - 1] == 'e' || text[end - 1] == 'E')))) {
      real = real || !std::isdigit(static_cast<unsigned char>(text[end]));
      ++end;
    }
    const std::string number = text.substr(at, end - at);
    if (real || number == "Inf" || number == "-Inf") {
      value.type = SQLITE_FLOAT;
      value.real = std::strtod(number.c_str(), nullptr);
    } else {
      value.type = SQLITE_INTEGER;
      value.integer = std::strtoll(number.c_str(), nullptr, 10);
    }
    at = end;
  }
  return value;
}

// The statement's text and, from its expanded text (every marker replaced by the
// value bound to it, all else as written), the values with their types.
inline TracedStatement boundValues(sqlite3_stmt* statement, const std::string& expanded) {
  TracedStatement traced;
  traced.sql = sqlite3_sql(statement);
  const std::string& sql = traced.sql;
  std::size_t at = 0;  // in the expanded text
  int lastIndex = 0;
  for (std::size_t i = 0; i < sql.size();) {
    const char c = sql[i];
    if (c == '\'' || c == '"' || c == '`' || c == '[') {
      const char close = c == '[' ? ']' : c;
      std::size_t end = i + 1;
      while (end < sql.size() && sql[end] != close) ++end;
      end = std::min(end + 1, sql.size());
      at += end - i;
      i = end;
    } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
      const std::size_t end = std::min(sql.find('\n', i), sql.size());
      at += end - i;
      i = end;
    } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
      const std::size_t close = sql.find("*/", i + 2);
      const std::size_t end = close == std::string::npos ? sql.size() : close + 2;
      at += end - i;
      i = end;
    } else if (c == '?' || ((c == ':' || c == '@' || c == '$') && i + 1 < sql.size() &&
                            (std::isalnum(static_cast<unsigned char>(sql[i + 1])) || sql[i + 1] == '_'))) {
      std::size_t end = i + 1;
      while (end < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[end])) || sql[end] == '_')) ++end;
      const std::string marker = sql.substr(i, end - i);
      const int index = marker.size() > 1 && c == '?' ? std::atoi(marker.c_str() + 1)
                        : c == '?'                    ? lastIndex + 1
                                                      : sqlite3_bind_parameter_index(statement, marker.c_str());
      lastIndex = std::max(lastIndex, index);
      traced.values.emplace_back(index, literalAt(expanded, at));
      i = end;
    } else {
      ++i;
      ++at;
    }
  }
  return traced;
}

inline void bind(sqlite3_stmt* statement, int index, const TracedStatement::Value& value) {
  switch (value.type) {
    case SQLITE_INTEGER: sqlite3_bind_int64(statement, index, value.integer); break;
    case SQLITE_FLOAT: sqlite3_bind_double(statement, index, value.real); break;
    case SQLITE_TEXT:
      sqlite3_bind_text(statement, index, value.bytes.data(), int(value.bytes.size()), SQLITE_TRANSIENT);
      break;
    case SQLITE_BLOB:
      sqlite3_bind_blob(statement, index, value.bytes.data(), int(value.bytes.size()), SQLITE_TRANSIENT);
      break;
    default: sqlite3_bind_null(statement, index);
  }
}

}  // namespace detail

// The statements SQLite ran for one call of `work`, each with the values bound to it.
inline std::vector<TracedStatement> traceStatements(sqlite3* handle, const std::function<void()>& work) {
  std::vector<TracedStatement> statements;
  sqlite3_trace_v2(
      handle, SQLITE_TRACE_STMT,
      [](unsigned, void* context, void* statement, void* text) -> int {
        if (static_cast<const char*>(text)[0] == '-' && static_cast<const char*>(text)[1] == '-') return 0;
        char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
        if (expanded)
          static_cast<std::vector<TracedStatement>*>(context)->push_back(
              detail::boundValues(static_cast<sqlite3_stmt*>(statement), expanded));
        sqlite3_free(expanded);
        return 0;
      },
      &statements);
  work();
  sqlite3_trace_v2(handle, 0, nullptr, nullptr);
  return statements;
}

// With BENCH_PLAN set, each replayed statement's text and query plan go to the
// error stream once, so a statement that grows faster than its rows can be read.
inline void printQueryPlans(sqlite3* handle, const std::vector<TracedStatement>& statements) {
  if (!qEnvironmentVariableIsSet("BENCH_PLAN")) return;
  for (const TracedStatement& traced : statements) {
    std::fprintf(stderr, "-- statement\n%s\n-- plan\n", traced.sql.c_str());
    sqlite3_stmt* plan = nullptr;
    if (sqlite3_prepare_v2(handle, ("EXPLAIN QUERY PLAN " + traced.sql).c_str(), -1, &plan, nullptr) == SQLITE_OK) {
      for (const auto& [index, value] : traced.values) detail::bind(plan, index, value);
      while (sqlite3_step(plan) == SQLITE_ROW)
        std::fprintf(stderr, "%d %d %s\n", sqlite3_column_int(plan, 0), sqlite3_column_int(plan, 1),
                     reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
    } else {
      std::fprintf(stderr, "(no plan: %s)\n", sqlite3_errmsg(handle));
    }
    sqlite3_finalize(plan);
  }
}

// Every statement prepared once, then, run after run, its values bound as the
// station bound them (texts copied, as the driver binds them) and stepped to its
// end with every column read; `between` runs after each run, outside the timing
// (a save taken back). A statement that fails ends the case with its error: a
// replay that does less than the station is no measure.
inline void runRaw(benchmark::State& state, sqlite3* handle, const std::vector<TracedStatement>& statements,
                   const std::function<void()>& between = {}) {
  printQueryPlans(handle, statements);
  std::vector<sqlite3_stmt*> prepared;
  const auto finalize = [&prepared] {
    for (sqlite3_stmt* statement : prepared) sqlite3_finalize(statement);
  };
  for (const TracedStatement& traced : statements) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, traced.sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      state.SkipWithError((std::string(sqlite3_errmsg(handle)) + " in " + traced.sql).c_str());
      finalize();
      return;
    }
    prepared.push_back(statement);
  }
  std::string failure;
  for (auto _ : state) {
    for (std::size_t i = 0; i < prepared.size() && failure.empty(); ++i) {
      sqlite3_stmt* statement = prepared[i];
      sqlite3_reset(statement);
      for (const auto& [index, value] : statements[i].values) detail::bind(statement, index, value);
      int rc;
      while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        for (int col = 0; col < sqlite3_column_count(statement); ++col)
          benchmark::DoNotOptimize(sqlite3_column_text(statement, col));
      if (rc != SQLITE_DONE) failure = std::string(sqlite3_errmsg(handle)) + " in " + statements[i].sql;
    }
    if (!failure.empty()) {
      sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
      state.SkipWithError(failure.c_str());
      break;
    }
    if (between) {
      state.PauseTiming();
      between();
      state.ResumeTiming();
    }
  }
  finalize();
  state.counters["statements"] = static_cast<double>(prepared.size());
}

// What saves wrote, taken back: every table's rows beyond the last one it held when
// this was made. Numbers drawn stay drawn; the rows that would grow the lists read
// beside the save go, so a list's time does not depend on the cases run before it.
class AddedRows {
 public:
  explicit AddedRows(sqlite3* handle) : handle_(handle) {
    std::vector<std::string> schemas;
    each(handle, "PRAGMA database_list", [&](sqlite3_stmt* row) {
      const std::string schema = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
      if (schema != "temp") schemas.push_back(schema);
    });
    for (const std::string& schema : schemas)
      each(handle, "SELECT name FROM \"" + schema + "\".sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'",
           [&](sqlite3_stmt* row) {
             const std::string table =
                 "\"" + schema + "\".\"" + reinterpret_cast<const char*>(sqlite3_column_text(row, 0)) + "\"";
             sqlite3_int64 last = 0;
             each(handle, "SELECT max(rowid) FROM " + table,
                  [&](sqlite3_stmt* max) { last = sqlite3_column_int64(max, 0); });
             marks_.emplace_back(table, last);
           });
  }

  void takeBack() const {
    sqlite3_exec(handle_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const auto& [table, last] : marks_)
      sqlite3_exec(handle_, ("DELETE FROM " + table + " WHERE rowid > " + std::to_string(last)).c_str(), nullptr,
                   nullptr, nullptr);
    sqlite3_exec(handle_, "COMMIT", nullptr, nullptr, nullptr);
  }

 private:
  static void each(sqlite3* handle, const std::string& sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK)
      while (sqlite3_step(statement) == SQLITE_ROW) row(statement);
    sqlite3_finalize(statement);
  }

  sqlite3* handle_;
  std::vector<std::pair<std::string, sqlite3_int64>> marks_;
};

// A save timed run after run, each one taken back untimed.
inline void runSave(benchmark::State& state, sqlite3* handle, const std::function<void()>& save) {
  const AddedRows added(handle);
  for (auto _ : state) {
    save();
    state.PauseTiming();
    added.takeBack();
    state.ResumeTiming();
  }
}

// Its plain SQLite case: the statements of one save caught and the save taken
// back, then replayed, each replay taken back.
inline void runRawSave(benchmark::State& state, sqlite3* handle, const std::function<void()>& save) {
  const AddedRows added(handle);
  const std::vector<TracedStatement> statements = traceStatements(handle, save);
  added.takeBack();
  runRaw(state, handle, statements, [&added] { added.takeBack(); });
}

// The console table, then a heading and, for each pair of case names (station case,
// plain SQLite case), their ratio: of the least CPU time each took in a run (the
// goals' measure: run pinned to one core, repeated with the repetitions
// interleaved, the least time is the one least disturbed), and of their medians.
// Written to a file or a pipe, the table has no colours.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // The times are reported in milliseconds, or nanoseconds for statements on their own.
  RatioReporter(std::string heading, std::vector<std::pair<std::string, std::string>> pairs, bool nanoseconds = false)
      : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular),
        heading_(std::move(heading)),
        pairs_(std::move(pairs)),
        nanoseconds_(nanoseconds) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    // Kept in the report's unit, whatever unit each case reports in.
    const double unit = nanoseconds_ ? 1e9 : 1e3;
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        cpuTimes_[run.run_name.str()].push_back(run.GetAdjustedCPUTime() /
                                                benchmark::GetTimeUnitMultiplier(run.time_unit) * unit);
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%s\n", heading_.c_str());
    const char* unit = nanoseconds_ ? "ns" : "ms";
    const char* format = nanoseconds_ ? "%.0f" : "%.3f";
    for (const auto& [station, raw] : pairs_) {
      const std::vector<double> a = timesOf(station);
      const std::vector<double> b = timesOf(raw);
      if (a.empty() || b.empty() || a.front() <= 0 || b.front() <= 0) continue;
      char least[64], against[64];
      std::snprintf(least, sizeof least, format, a.front());
      std::snprintf(against, sizeof against, format, b.front());
      std::printf("  %-24s %6.2fx  (least CPU %s %s against %s %s; medians %.2fx, %zu runs)\n", station.c_str(),
                  a.front() / b.front(), least, unit, against, unit, median(a) / median(b),
                  std::min(a.size(), b.size()));
    }
  }

 private:
  std::vector<double> timesOf(const std::string& name) const {
    const auto found = cpuTimes_.find(name);
    if (found == cpuTimes_.end()) return {};
    std::vector<double> times = found->second;
    std::sort(times.begin(), times.end());
    return times;
  }
  static double median(const std::vector<double>& sorted) {
    const std::size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  }

  std::string heading_;
  std::vector<std::pair<std::string, std::string>> pairs_;
  bool nanoseconds_;
  std::map<std::string, std::vector<double>> cpuTimes_;
};

}  // namespace bench
