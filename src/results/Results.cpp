/*
 * Registers the results tab with a factory that builds a ResultsPage per call.
 */
#include "Results.h"

#include "ResultsPage.h"
#include "WindowRegistry.h"

void results::registerWindows(WindowRegistry& registry) {
  registry.registerChartPage(TabResults, [](StationContext& context, ChartHost& chart) {
    return std::make_unique<ResultsPage>(context, chart);
  });
}
