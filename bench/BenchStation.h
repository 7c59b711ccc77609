#pragma once
// A station context on a fresh, empty embedded database in a folder of its own, its
// clock pinned; `generate` fills the hospital (in native SQL) before the settings,
// the patient search, the nursing-activity request object and the windows are loaded;
// the features register themselves as they do at the station's start.
#include "ChartHost.h"
#include "FeatureWindows.h"
#include "RawSqlite.h"
#include "HospitalSettings.h"
#include "StationContext.h"
#include "WindowRegistry.h"
#include "components/CurrentUser.h"
#include "components/NursingActivities.h"
#include "components/PatientSearch.h"
#include "db/Connection.h"
#include "db/EmbeddedDatabase.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace bench {

struct BenchStation {
  QTemporaryDir dir;
  StationContext context;
  db::EmbeddedDriver* driver = nullptr;

  // With `demo` the database starts as the demo's, `generate` adding to it.
  BenchStation(const QDateTime& now, const std::function<void(BenchStation&)>& generate, bool demo = false) {
    const QString folder = dir.path() + "/db";
    db::createEmbeddedDatabase(folder, demo);
    context.CurrentUser = std::make_unique<components::CurrentUser>(components::ConnectionSettings::embedded(folder));
    context.CurrentUser->openConnection();
    driver = &dynamic_cast<db::EmbeddedDriver&>(context.connection().driver());
    driver->setClock([now] { return now; });
    context.connection().beginTrans();
    generate(*this);
    context.connection().commitTrans();
    driver->schemaChanged();
    context.PatientSearch = std::make_unique<components::PatientSearch>();
    context.PatientSearch->InitConnection(context.connection(), QString());
    // The chart's status lists read the requests through it.
    context.NurseRequest = std::make_unique<components::NurseRequest>();
    LoadHospitalInfo(context);
    registerFeatureWindows(Windows(context));
  }

  void sql(const QString& text, const db::Params& params = {}) { driver->runNative(text, params); }

  // The plain SQLite case of a step: the statements one call of `work` runs,
  // caught once, then prepared once and stepped directly; `between` runs untimed
  // after each run, as it does between the station's.
  void runTraced(benchmark::State& state, const std::function<void()>& work,
                 const std::function<void()>& between = {}) {
    bench::runRaw(state, driver->handle(), bench::traceStatements(driver->handle(), work), between);
  }
  // A save timed run after run, and its plain SQLite case, each run taken back untimed.
  void runSave(benchmark::State& state, const std::function<void()>& save) {
    bench::runSave(state, driver->handle(), save);
  }
  void runTracedSave(benchmark::State& state, const std::function<void()>& save) {
    bench::runRawSave(state, driver->handle(), save);
  }
};

// The chart as far as its pages ask it: the patient; every other call does nothing.
class BenchChart : public ChartHost {
 public:
  explicit BenchChart(ChartPatient patient) : patient_(std::move(patient)) {}
  const ChartPatient& patient() const override { return patient_; }
  bool closeChart() override { return false; }
  void unloadChart() override {}
  bool mayDropKeyedEntries() override { return true; }
  void runChartAction(const QString&) override {}
  void reloadStatusLists() override {}
  bool hasPendingRequests() const override { return false; }
  bool hasUnsentOrders() const override { return false; }
  void reloadStationReports() override {}
  void showProgress(int) override {}
  void setActionEnabled(int, bool) override {}

 private:
  ChartPatient patient_;
};

}  // namespace bench
