#include "Delivery.h"

#include "WindowRegistry.h"
#include "frmLabor.h"
#include "frmLaborComm.h"
#include "frmPatientIndex.h"

#include <QLineEdit>

// The main window hands the launcher its mode and the hospital number of the
// patient-list row; the launcher searches it before it shows.
void delivery::registerWindows(WindowRegistry& registry) {
  registry.registerWindow("frmPatientIndex", [](StationContext& context, const WindowArgs& args) {
    auto* launcher = new frmPatientIndex(context, args.values.value("Mode").toInt(), args.parent);
    launcher->txtHospNum->setText(args.values.value("txtHospNum").toString());
    launcher->txtHospNum_Validate();
    return launcher;
  });
  registry.registerWindow("frmLaborComm", [](StationContext& context, const WindowArgs& args) {
    auto* list = new frmLaborComm(context, args.parent);
    list->Form_Load();
    return list;
  });
  // The menu hands over the patient-list patient's admission and the heading.
  registry.registerWindow("frmLabor", [](StationContext& context, const WindowArgs& args) {
    auto* labor = new frmLabor(context, args.values.value("IDNum").toString(),
                               args.values.value("lblHeading(0)").toString(), args.parent);
    labor->Form_Load();
    return labor;
  });
}
