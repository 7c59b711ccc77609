/*
 * Makes the three assessment windows known to the station: each gets a name in the registry and a
 * factory that builds it from the context and the caller's arguments. The cash and walk-in
 * factories pass their new window through tellingSlipMoves, so its assessmentsChanged signal is
 * heard as chargeSlipMoved by the station's events. The menu item goes through openWalkIn, which
 * checks the user's right and then opens the walk-in window by its registered name.
 */
#include "Assessments.h"

#include "CommonServices.h"
#include "RateLookups.h"
#include "StationContext.h"
#include "UserRights.h"
#include "WindowRegistry.h"
#include "frmAssessmentClinical.h"
#include "frmAssessmentEntry.h"
#include "frmCashAssessment.h"

namespace {

// A save draws from the charge-slip counter: the main window shows the next number.
template <typename Window>
Window* tellingSlipMoves(StationContext& context, Window* window) {
  QObject::connect(window, &Window::assessmentsChanged, &Windows(context).events(), &StationEvents::chargeSlipMoved);
  return window;
}

// The walk-in window lists every department the station charges.
void openWalkIn(StationContext& context, const MenuArgs& menu) {
  if (!RequireRight(context, UserRight::CashAssessment, "Sorry, you don't have access right for Assessment Entry.",
                    menu.parent))
    return;
  // The two keys must match the ones the window's takeArgs looks for.
  Windows(context).showChild(
      context, "frmAssessmentEntry",
      WindowArgs::Plain("ASSESSMENT ENTRY", nullptr,
                        {{"lblDepartment", ChargingDepartments(context)}, {"lblDeptCode", context.StationCode}}));
}

}  // namespace

void assessments::registerWindows(WindowRegistry& registry) {
  registry.registerWindow("frmCashAssessment", [](StationContext& context, const WindowArgs& args) {
    return tellingSlipMoves(context, new frmCashAssessment(context, args, args.parent));
  });
  registry.registerWindow("frmAssessmentEntry", [](StationContext& context, const WindowArgs& args) {
    return tellingSlipMoves(context, new frmAssessmentEntry(context, args, args.parent));
  });
  registry.registerWindow("frmAssessmentClinical", [](StationContext& context, const WindowArgs& args) {
    // This one is a dialog around its assessment window, so it is returned without the connection
    // to the slip counter.
    return new frmAssessmentClinical(context, args, args.parent);
  });
  registry.registerMenuItem("mnuAssessmentEntry", openWalkIn);
}
