/*
 * Registers factories for the chart's results page and the auto-print window; the window's
 * Form_Load runs before it is handed back to the registry's caller.
 */
#include "Results.h"

#include "ResultsPage.h"
#include "frmAutoPrint.h"
#include "WindowRegistry.h"

void results::registerWindows(WindowRegistry& registry) {
  registry.registerChartPage(TabResults, [](StationContext& context, ChartHost& chart) {
    return std::make_unique<ResultsPage>(context, chart);
  });
  registry.registerWindow("frmAutoPrint", [](StationContext& context, const WindowArgs& args) {
    auto* window = new results::frmAutoPrint(context, args.parent);
    window->Form_Load();
    return window;
  });
}
