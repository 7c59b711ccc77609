#include "ChildWindows.h"

#include "MsgBox.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QTextEdit>
#include <optional>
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

// The text box a control edits in: itself, or the box inside a spin, date or
// combo box.
QLineEdit* lineEditOf(QWidget* control) {
  if (auto* box = qobject_cast<QLineEdit*>(control)) return box;
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->lineEdit();
  // A spin or date box edits in a text box of its own, its one child of that kind.
  if (qobject_cast<QAbstractSpinBox*>(control))
    for (QObject* child : control->children())
      if (auto* box = qobject_cast<QLineEdit*>(child)) return box;
  return nullptr;
}

// What a switch can take from an editor: its selection and caret. Qt drops a
// text box's selection when the focus leaves it for another window's control,
// and selects all or nothing as it comes back: a digit typed over a selected
// "1" then went in beside it.
struct EditorState {
  QPointer<QWidget> control;
  QString text;
  int anchor = 0;
  int caret = 0;

  static std::optional<EditorState> of(QWidget* control) {
    if (QLineEdit* box = lineEditOf(control)) {
      const int caret = box->cursorPosition();
      const int start = box->selectionStart();
      const int anchor = start < 0 ? caret : (caret == start ? start + int(box->selectedText().size()) : start);
      return EditorState{control, box->text(), anchor, caret};
    }
    if (auto* edit = qobject_cast<QTextEdit*>(control)) return ofText(control, edit->toPlainText(), edit->textCursor());
    if (auto* edit = qobject_cast<QPlainTextEdit*>(control))
      return ofText(control, edit->toPlainText(), edit->textCursor());
    return std::nullopt;
  }

  // Only over the same text: what a window's own step rewrote meanwhile stays as it made it.
  void restore() const {
    if (QLineEdit* box = lineEditOf(control)) {
      if (box->text() == text) box->setSelection(anchor, caret - anchor);
    } else if (auto* edit = qobject_cast<QTextEdit*>(control)) {
      if (edit->toPlainText() == text) edit->setTextCursor(cursorIn(edit->textCursor()));
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
      if (edit->toPlainText() == text) edit->setTextCursor(cursorIn(edit->textCursor()));
    }
  }

 private:
  static EditorState ofText(QWidget* control, const QString& text, const QTextCursor& cursor) {
    return EditorState{control, text, cursor.anchor(), cursor.position()};
  }

  QTextCursor cursorIn(QTextCursor cursor) const {
    cursor.setPosition(anchor);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    return cursor;
  }
};

// Qt hands the focus of a window it hides on to the window's next control,
// and the area hides a window as another comes forward: each time the nurse
// came back, her focus had walked one control on, and Qt gave her that one.
// Kept instead: the control focused last while the window was in front, with
// its selection and caret as the focus left it for another window.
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
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The window in front shown again (its size restored or maximised).
    if (event->type() == QEvent::Show && watched == area_.activeSubWindow()) giveBack(area_.activeSubWindow());
    switch (event->type()) {
      // Seen before the editor's own handler drops its selection.
      case QEvent::FocusOut: leaving(static_cast<QWidget*>(watched)); break;
      // She typed or clicked in it since: that is how she left it.
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress: forgetLeft(watched); break;
      default: break;
    }
    return false;
  }

 private:
  struct Kept {
    QPointer<QWidget> control;
    std::optional<EditorState> left;  // the editor as the focus left it for another window
  };

  // Only the window in front, in sight: not a window being hidden, nor the
  // control Qt focuses as it brings a window forward.
  void note(QWidget* now) {
    QMdiSubWindow* frame = frameAround(now);
    if (frame && frame == area_.activeSubWindow() && frame->isVisible()) keep(*frame, now);
  }

  void keep(QMdiSubWindow& frame, QWidget* control) {
    if (!kept_.contains(&frame)) {
      frame.installEventFilter(this);
      // A closed window is forgotten: another may be built where it was.
      connect(&frame, &QObject::destroyed, this, [this](QObject* gone) { kept_.remove(gone); });
    }
    Kept& kept = kept_[&frame];
    if (kept.control == control) return;
    if (kept.control) kept.control->removeEventFilter(this);
    kept = {control, std::nullopt};
    if (control) control->installEventFilter(this);
  }

  // The kept control loses the focus: to another window, or its own window
  // hidden, it keeps its state for her return.
  void leaving(QWidget* control) {
    QMdiSubWindow* frame = frameAround(control);
    auto kept = frame ? kept_.find(frame) : kept_.end();
    if (kept == kept_.end() || kept->control != control) return;
    // A window going back clears its focus or hands it to another window; a
    // dialog over it is no switch: Qt keeps the selection for it.
    QWidget* next = QApplication::focusWidget();
    const bool toOtherWindow = next && area_.isAncestorOf(next) && !frame->isAncestorOf(next);
    const bool windowLeft = !next || !frame->isVisible() || frame != area_.activeSubWindow() || toOtherWindow;
    kept->left = windowLeft ? EditorState::of(control) : std::nullopt;
  }

  void forgetLeft(QObject* control) {
    for (Kept& kept : kept_)
      if (kept.control == control) kept.left.reset();
  }

  void giveBack(QMdiSubWindow* frame) {
    if (!frame) return;
    QWidget* focus = QApplication::focusWidget();
    const bool focusInside = focus && frame->isAncestorOf(focus);
    Kept* kept = kept_.contains(frame) ? &kept_[frame] : nullptr;
    const QPointer<QWidget> control = kept ? kept->control : nullptr;
    const std::optional<EditorState> left = kept ? std::exchange(kept->left, std::nullopt) : std::nullopt;
    // A click on another control of the window puts the focus where she
    // clicked; a click in the kept one places its caret after this.
    const bool clickedOther = focusInside && QApplication::mouseButtons() != Qt::NoButton && focus != control;
    if (clickedOther || !control || !control->isVisibleTo(frame) || !control->isEnabled() ||
        control->focusPolicy() == Qt::NoFocus) {
      if (focusInside) keep(*frame, focus);
      return;
    }
    if (control != focus) control->setFocus(Qt::ActiveWindowFocusReason);
    if (left && left->control == control) left->restore();
  }

  QMdiArea& area_;
  QHash<const QObject*, Kept> kept_;

 public:
  int windowsKept() const { return int(kept_.size()); }
};

}  // namespace

void keepFocusAcrossSwitches(QMdiArea& area) {
  // One keeper per area, however often this is asked.
  if (area.property(FocusKeeper::kName).value<QObject*>()) return;
  area.setProperty(FocusKeeper::kName, QVariant::fromValue<QObject*>(new FocusKeeper(area)));
}

void giveFocusBack(QWidget* control) {
  if (!control || !control->isVisible() || QCoreApplication::closingDown()) return;
  for (QWidget* up = control; up; up = up->parentWidget())
    if (auto* frame = qobject_cast<QMdiSubWindow*>(up)) {
      if (QMdiArea* area = frame->mdiArea()) area->setActiveSubWindow(frame);
      break;
    }
  control->window()->activateWindow();
  control->setFocus(Qt::OtherFocusReason);
}

int windowsKept(const QMdiArea& area) {
  const auto* keeper = dynamic_cast<const FocusKeeper*>(area.property(FocusKeeper::kName).value<QObject*>());
  return keeper ? keeper->windowsKept() : 0;
}

bool mayDropUnsavedEntries(QWidget* parent) {
  return mayDropUnsavedEntries(parent, "Do you want to close this window?");
}

bool mayDropUnsavedEntries(QWidget* parent, const QString& step) {
  return MsgBox::show("The entries you keyed are not saved yet and will be lost. " + step, Buttons::YesNo,
                      Icon::Question, "Confirmation", parent, Answer::No) == Answer::Yes;
}

}  // namespace ui
