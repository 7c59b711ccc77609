/*
 * Runs the picker as a modal dialog; both grids are handed over before Form_Load, and control
 * returns once the picker closes.
 */
#include "PackagePicker.h"

#include "frmListPackage.h"
#include "ui/ModalRunner.h"

namespace charges {

void OpenPackagePicker(StationContext& context, const QString&, ui::FlexGrid& SourceGrid, ui::FlexGrid& PackageGrid,
                       QWidget* parent) {
  frmListPackage picker(context, parent);
  picker.SourceGrid = &SourceGrid;
  picker.PackageGrid = &PackageGrid;
  picker.Form_Load();
  ui::ModalRunner::exec(picker);
}

}  // namespace charges
