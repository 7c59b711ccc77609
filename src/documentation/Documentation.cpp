/*
 * Registers five chart pages, each under its own tab. The registry receives a factory and not a
 * finished page, so a page is built only when that factory is called with a station context and a
 * chart.
 */
#include "Documentation.h"

#include "NotesPage.h"
#include "ProfilePage.h"
#include "SchedulePage.h"
#include "SummaryPage.h"
#include "VitalSignsPage.h"
#include "WindowRegistry.h"

namespace documentation {

namespace {

template <class Page>
void registerPage(WindowRegistry& registry, ChartTab tab) {
  registry.registerChartPage(
      tab, [](StationContext& context, ChartHost& chart) { return std::make_unique<Page>(context, chart); });
}

}  // namespace

void registerWindows(WindowRegistry& registry) {
  registerPage<VitalSignsPage>(registry, TabVitalSigns);
  registerPage<NotesPage>(registry, TabNotes);
  registerPage<ProfilePage>(registry, TabProfile);
  registerPage<SummaryPage>(registry, TabSummary);
  registerPage<SchedulePage>(registry, TabSchedule);
}

}  // namespace documentation
