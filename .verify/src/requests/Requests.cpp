/*
 * Ties the examination requests to the window registry: two chart pages, two windows and a menu
 * item, each registered under its key with the function that builds or runs it. The reprint menu
 * item does not create its dialog; it asks for the window by name and passes the patient as named
 * values. The factory for that name unpacks them again, so the window name and the value keys must
 * be spelled alike in both places.
 */
#include "Requests.h"

#include "ActivityTab.h"
#include "RequestTab.h"
#include "WindowRegistry.h"
#include "frmReprintLabForm.h"
#include "frmRequest.h"
#include "ui/MsgBox.h"

namespace {

// The laboratory request forms of the patient list's pick, printed again.
void reprintLaboratoryForms(StationContext& context, const MenuArgs& menu) {
  // Without a picked patient there is no stay to list, so the window is not opened.
  if (menu.pickedIDNum.isEmpty()) {
    ui::MsgBox::show("Please select patient.", ui::Buttons::Ok, ui::Icon::Information, "Notification", menu.parent);
    return;
  }
  Windows(context).showModal(
      context, "frmReprintLabForm",
      WindowArgs::Plain(
          "List of Requested Laboratory Exams - " + menu.pickedName, menu.parent,
          {{"PxName", menu.pickedName}, {"HospNum", menu.pickedHospNum}, {"SetIDNum", menu.pickedIDNum}}));
}

}  // namespace

void requests::registerWindows(WindowRegistry& registry) {
  registry.registerChartPage(TabRequests, [](StationContext& context, ChartHost& chart) {
    return std::make_unique<RequestTab>(context, chart);
  });
  registry.registerChartPage(TabActivity, [](StationContext& context, ChartHost& chart) {
    return std::make_unique<ActivityTab>(context, chart);
  });
  registry.registerWindow("frmRequest", [](StationContext& context, const WindowArgs& args) {
    return new requests::frmRequest(context, args);
  });
  registry.registerMenuItem("mnuReprintLab", reprintLaboratoryForms);
  registry.registerWindow("frmReprintLabForm", [](StationContext& context, const WindowArgs& args) {
    auto* window = new requests::frmReprintLabForm(context, args.values.value("PxName").toString(),
                                                   args.values.value("HospNum").toString(),
                                                   args.values.value("SetIDNum").toString(), args.parent);
    // The constructor only builds the controls, so the list is filled here, before the window is
    // handed over.
    window->Form_Load();
    return window;
  });
}
