#include "Delivery.h"

#include "WindowRegistry.h"
#include "frmLabor.h"
#include "frmLaborComm.h"
#include "frmPatientIndex.h"

namespace {

// The posted-procedure launcher in its mode: chosen over the chart, on the
// chart's patient; elsewhere on the patient list's pick.
void openLauncher(StationContext& context, const MenuArgs& menu, int mode) {
  const QString hospNum = menu.chartPatient ? menu.chartPatient->HospNum : menu.pickedHospNum;
  Windows(context).showModal(context, "frmPatientIndex",
                             WindowArgs::Plain(menu.caption, menu.parent, {{"Mode", mode}, {"HospNum", hospNum}}));
}

}  // namespace

void delivery::registerWindows(WindowRegistry& registry) {
  // The launcher searches the hospital number it is handed before it shows.
  registry.registerWindow("frmPatientIndex", [](StationContext& context, const WindowArgs& args) {
    auto* launcher = new frmPatientIndex(context, args.values.value("Mode").toInt(), args.parent);
    launcher->searchFor(args.values.value("HospNum").toString());
    return launcher;
  });
  registry.registerWindow("frmLaborComm", [](StationContext& context, const WindowArgs& args) {
    auto* list = new frmLaborComm(context, args.parent);
    list->Form_Load();
    return list;
  });
  registry.registerWindow("frmLabor", [](StationContext& context, const WindowArgs& args) {
    auto* labor = new frmLabor(context, args.values.value("IDNum").toString(), args.caption, args.parent);
    labor->Form_Load();
    return labor;
  });

  registry.registerMenuItem("mnuDeliveryList",
                            [](StationContext& context, const MenuArgs& menu) { openLauncher(context, menu, 0); });
  registry.registerMenuItem("mnuClinical",
                            [](StationContext& context, const MenuArgs& menu) { openLauncher(context, menu, 1); });
  // The patient list's pick, in labour.
  registry.registerMenuItem("mnuLabor", [](StationContext& context, const MenuArgs& menu) {
    const QString heading = "Mother in Labor - " + menu.pickedName;
    Windows(context).showModal(context, "frmLabor",
                               WindowArgs::Plain(heading, menu.parent, {{"IDNum", menu.pickedIDNum}}));
  });
}
