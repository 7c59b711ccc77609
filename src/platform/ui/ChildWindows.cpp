#include "ChildWindows.h"

#include "MsgBox.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <utility>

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

bool AsksBeforeClosing::mayClose() {
  agreed_ = agreed_ || askToClose();
  return agreed_;
}

bool AsksBeforeClosing::closeAgreed() { return std::exchange(agreed_, false) || askToClose(); }

namespace {

AsksBeforeClosing* asking(QWidget* window) {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(window)) window = frame->widget();
  return dynamic_cast<AsksBeforeClosing*>(window);
}

}  // namespace

bool mayCloseAll(const QList<QWidget*>& windows) {
  // A question's own event loop may close a window not asked yet.
  QList<QPointer<QWidget>> alive(windows.begin(), windows.end());
  QList<QPointer<QWidget>> agreed;
  for (const QPointer<QWidget>& window : alive) {
    AsksBeforeClosing* asks = window ? asking(window) : nullptr;
    if (!asks) continue;
    if (!asks->mayClose()) {
      for (const QPointer<QWidget>& done : agreed)
        if (AsksBeforeClosing* calledOff = done ? asking(done) : nullptr) calledOff->closingCalledOff();
      return false;
    }
    agreed << window;
  }
  return true;
}

bool mayDropUnsavedEntries(QWidget* parent) {
  return MsgBox::show("The entries you keyed are not saved yet and will be lost. Do you want to close this window?",
                      Buttons::YesNo, Icon::Question, "Confirmation", parent, Answer::No) == Answer::Yes;
}

}  // namespace ui
