#include "ChildWindows.h"

#include "MsgBox.h"

#include <QApplication>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QString>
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

namespace {

QMdiSubWindow* frameAround(QWidget* control) {
  for (QWidget* w = control; w; w = w->parentWidget())
    if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) return frame;
  return nullptr;
}

// Qt hands the focus of a window it hides on to the window's next control,
// and the area hides a window as another comes forward: each time the nurse
// came back, her focus had walked one control on, and Qt gave her that one.
// Kept instead: the control focused last while the window was in front.
class FocusKeeper : public QObject {
 public:
  static constexpr const char* kName = "focusKeeper";

  explicit FocusKeeper(QMdiArea& area) : QObject(&area), area_(area) {
    setObjectName(kName);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { note(now); });
    // Qt focuses the window's control before it says the window is active;
    // the kept control comes after it.
    connect(&area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* frame) { giveBack(frame); });
  }

 protected:
  // The window in front shown again (its size restored or maximised).
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == area_.activeSubWindow()) giveBack(area_.activeSubWindow());
    return false;
  }

 private:
  // Only the window in front, in sight: not a window being hidden, nor the
  // control Qt focuses as it brings a window forward.
  void note(QWidget* now) {
    QMdiSubWindow* frame = frameAround(now);
    if (frame && frame == area_.activeSubWindow() && frame->isVisible()) keep(*frame, now);
  }

  void keep(QMdiSubWindow& frame, QWidget* control) {
    if (!kept_.contains(&frame)) frame.installEventFilter(this);
    kept_[&frame] = control;
  }

  void giveBack(QMdiSubWindow* frame) {
    if (!frame) return;
    QWidget* focus = QApplication::focusWidget();
    const bool focusInside = focus && frame->isAncestorOf(focus);
    const QPointer<QWidget> control = kept_.value(frame);
    // A click on a control of the window puts the focus where she clicked.
    const bool clickedControl = focusInside && QApplication::mouseButtons() != Qt::NoButton;
    if (clickedControl || !control || !control->isVisibleTo(frame) || !control->isEnabled() ||
        control->focusPolicy() == Qt::NoFocus) {
      if (focusInside) keep(*frame, focus);
      return;
    }
    if (control != focus) control->setFocus(Qt::ActiveWindowFocusReason);
  }

  QMdiArea& area_;
  QHash<const QObject*, QPointer<QWidget>> kept_;
};

}  // namespace

void keepFocusAcrossSwitches(QMdiArea& area) {
  // One keeper per area, however often this is asked.
  if (area.property(FocusKeeper::kName).toBool()) return;
  area.setProperty(FocusKeeper::kName, true);
  new FocusKeeper(area);
}

bool mayDropUnsavedEntries(QWidget* parent) {
  return mayDropUnsavedEntries(parent, "Do you want to close this window?");
}

bool mayDropUnsavedEntries(QWidget* parent, const QString& step) {
  return MsgBox::show("The entries you keyed are not saved yet and will be lost. " + step, Buttons::YesNo,
                      Icon::Question, "Confirmation", parent, Answer::No) == Answer::Yes;
}

}  // namespace ui
