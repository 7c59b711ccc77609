/*
 * Registers a factory that builds the launcher from named arguments, then sets its text box and
 * validates it before handing it over.
 */
#include "Records.h"
#include "frmLauncher.h"

void records::registerWindows(WindowRegistry& registry) {
  registry.registerWindow("frmLauncher", [](Context& context, const WindowArgs& args) {
    auto* launcher = new frmLauncher(context, args.values.value("Mode").toInt(), args.parent);
    launcher->txtHospNum->setText(args.values.value("HospNum").toString());
    launcher->txtHospNum_Validate();
    return launcher;
  });
}
