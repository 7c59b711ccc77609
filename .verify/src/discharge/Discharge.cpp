/*
 * Registers a factory for each discharge window under the name it is opened by. Each factory
 * builds its window from the station context and the arguments, runs Form_Load, and returns it
 * already filled. The context is passed by reference, so it must outlive the windows.
 */
#include "Discharge.h"

#include "StationContext.h"
#include "WindowRegistry.h"
#include "frmClearPatient.h"
#include "frmDischargeComm.h"
#include "frmDischargeMenu.h"
#include "frmDischargeNotice.h"
#include "frmHBPS.h"

#include <stdexcept>

void discharge::registerWindows(WindowRegistry& registry) {
  // The chart's patient, never the patient list's pick.
  registry.registerWindow("frmHBPS", [](StationContext& context, const WindowArgs& args) {
    // Checked before the window is created, so a refused call leaves nothing behind.
    if (!args.patient) throw std::logic_error("The discharge order needs the chart's patient.");
    auto* order = new frmHBPS(context, *args.patient, args.parent);
    order->Form_Load();
    return order;
  });
  registry.registerWindow("frmDischargeNotice", [](StationContext& context, const WindowArgs& args) {
    auto* list = new frmDischargeNotice(context, args.parent);
    list->Form_Load();
    return list;
  });
  registry.registerWindow("frmDischargeComm", [](StationContext& context, const WindowArgs& args) {
    auto* console = new frmDischargeComm(context, args.parent);
    console->Form_Load();
    return console;
  });
  // The chart's room transfer: its patient, and the chart it closes afterwards.
  registry.registerWindow("frmDischargeMenu", [](StationContext& context, const WindowArgs& args) {
    // Both pointers are dereferenced below, so a missing patient or chart must stop here.
    if (!args.patient || !args.chart) throw std::logic_error("The room transfer needs the chart.");
    auto* transfer = new frmDischargeMenu(context, *args.patient, *args.chart, args.parent);
    transfer->Form_Load();
    return transfer;
  });
  registry.registerWindow("frmClearPatient", [](StationContext& context, const WindowArgs& args) {
    // The admission number arrives by name among the arguments; the key must be spelled exactly
    // this way.
    auto* clearing = new frmClearPatient(context, args.values.value("IDNum").toString(), args.parent);
    clearing->Form_Load();
    return clearing;
  });
}
