/*
 * Enters the five chart tabs and two dialogs in the window registry, each as a function that
 * builds it on demand. No page or dialog is created during registration itself.
 */
#include "Documentation.h"

#include "ChartPatient.h"
#include "NotesPage.h"
#include "ProfilePage.h"
#include "SchedulePage.h"
#include "SummaryPage.h"
#include "VitalSignsPage.h"
#include "WindowRegistry.h"
#include "frmPostDiet.h"
#include "frmPrecautions.h"

#include <stdexcept>

namespace documentation {

namespace {

// Page needs a constructor taking the station context and the chart host, in that order.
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

  // Opened by the chart's precautions button on the chart's patient.
  registry.registerWindow("frmPrecautions", [](StationContext& context, const WindowArgs& args) {
    // Without a patient the window still opens, with an empty admission number.
    auto* window = new frmPrecautions(context, args.patient ? args.patient->IDNum : QString(), args.parent);
    window->Form_Load();
    return window;
  });

  // Opened by the chart's Change Diet on the chart's admission.
  registry.registerWindow("frmPostDiet", [](StationContext& context, const WindowArgs& args) {
    // Checked before the window is created, since the patient is dereferenced for its constructor
    // and a throw here leaves nothing to delete.
    if (!args.patient) throw std::invalid_argument("frmPostDiet opens on the chart's patient.");
    auto* window = new frmPostDiet(context, *args.patient, args.parent);
    window->Form_Load();
    return window;
  });
}

}  // namespace documentation
