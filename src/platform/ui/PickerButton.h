#pragma once
// A button beside a box that opens a picker for that box ("..."): the picker
// opens from the box, so when it closes the focus, and the keys typed after
// it, go back to the box, wherever the focus was before the click.
class QAbstractButton;
class QWidget;

namespace ui {

void picksFor(QAbstractButton& button, QWidget& box);

}  // namespace ui
