#include "Charges.h"

#include "CommonServices.h"
#include "StationContext.h"
#include "WindowRegistry.h"
#include "frmBuildPackage.h"
#include "frmCharge.h"
#include "frmChargeSlipVerification.h"
#include "frmMarkupSettings.h"
#include "frmRecievable.h"
#include "mdiDRMenu.h"

namespace {

// A save moves the counter on: the main window shows the next number.
template <typename Window>
Window* showingNextSlip(StationContext& context, Window* window) {
  if (mdiDRMenu* menu = context.MainWindow)
    connectGuarded(window, &Window::chargesPosted, menu, [menu] { menu->RefreshNextChargeSlip(); });
  return window;
}

}  // namespace

void charges::registerWindows(WindowRegistry& registry) {
  registry.registerWindow("frmCharge", [](StationContext& context, const WindowArgs& args) {
    return showingNextSlip(context, new frmCharge(context, args, args.parent));
  });
  registry.registerWindow("frmChargeSlipVerification", [](StationContext& context, const WindowArgs& args) {
    return new frmChargeSlipVerification(context, args.parent);
  });
  registry.registerWindow("frmMarkupSettings", [](StationContext& context, const WindowArgs& args) {
    auto* window = new frmMarkupSettings(context, args.parent);
    window->load_Normalvalues();
    return window;
  });
  registry.registerWindow("frmRecievable", [](StationContext& context, const WindowArgs& args) {
    return showingNextSlip(context, new frmRecievable(context, args.parent));
  });
  registry.registerWindow("frmBuildPackage", [](StationContext& context, const WindowArgs& args) {
    auto* window = new frmBuildPackage(context, args.parent);
    window->Form_Load();
    return window;
  });
}
