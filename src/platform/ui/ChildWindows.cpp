#include "ChildWindows.h"

#include "MsgBox.h"

#include <QMdiSubWindow>

namespace ui {

QWidget& childWindow(QWidget& widget) {
  QWidget* window = &widget;
  while (!window->isWindow() && !qobject_cast<QMdiSubWindow*>(window->parentWidget())) window = window->parentWidget();
  return *window;
}

void closeWindow(QWidget& window) {
  // The frame asks the window first: closing the window alone would leave the
  // frame standing, empty, with its caption and its Window-menu entry.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget()); frame && frame->widget() == &window) {
    frame->close();
    return;
  }
  window.close();
}

bool mayDropUnsavedEntries(QWidget* parent) {
  return MsgBox::show("The entries you keyed are not saved yet and will be lost. Do you want to close this window?",
                      Buttons::YesNo, Icon::Question, "Confirmation", parent, Answer::No) == Answer::Yes;
}

}  // namespace ui
