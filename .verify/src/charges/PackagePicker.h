#pragma once
// The delivery-room package picker, opened over a charge window: the items of
// the package the nurse accepts are written into the window's entry grid.
#include <QString>

class QWidget;
struct StationContext;
namespace ui {
class FlexGrid;
}

namespace charges {

// Modal. SourceGrid is the caller's entry grid; PackageGrid its package-items grid.
void OpenPackagePicker(StationContext& context, const QString& IDNum, ui::FlexGrid& SourceGrid,
                       ui::FlexGrid& PackageGrid, QWidget* parent);

}  // namespace charges
