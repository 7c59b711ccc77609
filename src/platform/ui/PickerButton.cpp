#include "ui/PickerButton.h"

#include <QAbstractButton>

namespace ui {

void picksFor(QAbstractButton& button, QWidget& box) {
  // Pressed comes before clicked, which opens the picker.
  QObject::connect(&button, &QAbstractButton::pressed, &box, [&box] {
    if (box.isEnabled()) box.setFocus(Qt::OtherFocusReason);
  });
}

}  // namespace ui
