#include "ui/TypedAhead.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractNativeEventFilter>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <vector>

#include "db/DiagnosticLog.h"
#include "ui/AccessKeys.h"

#if STATION_HAS_XCB
#include <QGuiApplication>
#include <xcb/xcb.h>
#endif

namespace ui {

namespace {

// A key handed back to where it was typed: another dialog that is up by then
// holds it too.
class HandedBackKey : public QKeyEvent {
 public:
  using QKeyEvent::QKeyEvent;
};

std::unique_ptr<QKeyEvent> copyOf(const QKeyEvent& key) {
  auto copy = std::make_unique<HandedBackKey>(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                                              key.nativeVirtualKey(), key.nativeModifiers(), key.text(),
                                              key.isAutoRepeat(), key.count());
  copy->setTimestamp(key.timestamp());
  return copy;
}

// The X server answers within a round trip; past this the answer is given up.
constexpr qint64 kServerAnswerMs = 1000;
// Keys on their way to a dialog wait this long at most for it to become active.
constexpr qint64 kActivationMs = 1000;
// Keys typed after a shortcut wait this long at most for the button it clicks.
constexpr int kShortcutClickMs = 1000;
// How long the nurse has to read that keys were not used, and a refused key's hint.
constexpr int kNoteShownMs = 15000;
constexpr int kHintShownMs = 4000;

// Milliseconds from `mark` to `stamp` on the server's clock, which is 32 bits
// of milliseconds and wraps.
qint32 since(quint64 stamp, quint32 mark) { return static_cast<qint32>(static_cast<quint32>(stamp) - mark); }
bool notLater(quint64 stamp, quint32 mark) { return since(stamp, mark) <= 0; }
// A key stamped within the typing gap after the one before carries its run on.
bool inRun(quint32 stamp, quint32 before) {
  const qint32 gap = since(stamp, before);
  return gap >= 0 && gap < qint32(TypedAhead::kTypingGapMs);
}

// Shift, Control, Alt and their like begin no run and carry none on.
bool isModifier(int key) {
  return (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) || key == Qt::Key_AltGr ||
         (key >= Qt::Key_Super_L && key <= Qt::Key_Hyper_R) || key == Qt::Key_unknown || key == 0;
}

// A key the nurse typed: the window system stamps it; a program's keys carry no stamp.
bool fromKeyboard(const QKeyEvent& key) { return key.spontaneous() && key.timestamp() != 0; }

bool pressesButton(const QKeyEvent& key) {
  const int code = key.key();
  return (code == Qt::Key_Return || code == Qt::Key_Enter || code == Qt::Key_Space) &&
         qobject_cast<QAbstractButton*>(QApplication::focusWidget());
}

// Enter on a list's row picks it, as a click would.
bool picksRow(const QKeyEvent& key) {
  const int code = key.key();
  return (code == Qt::Key_Return || code == Qt::Key_Enter) &&
         qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
}

// A key that asks for something rather than types it (a command key, Alt or
// Control and a key, Enter or Space on a button, Enter on a list's row): it
// ends the run, and the keys after it belong to the dialog it opens.
bool isCommand(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
  if (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F35) return true;
  return pressesButton(key) || picksRow(key);
}

// Keys are handed back only to a box that takes text: on a button an Enter
// or a Space typed ahead would press it again once the dialog closed.
bool takesText(const QObject* control) {
  return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QTextEdit*>(control) ||
         qobject_cast<const QPlainTextEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control);
}

// A dialog with buttons to answer and nothing to type into or pick from: a
// question or a message.
bool isQuestion(const QDialog& dialog) {
  for (const QWidget* control : widgetsInside(dialog)) {
    if (!control->isVisibleTo(&dialog)) continue;
    const auto* combo = qobject_cast<const QComboBox*>(control);
    if (takesText(control) || qobject_cast<const QAbstractItemView*>(control) || (combo && combo->isEditable()))
      return false;
  }
  return true;
}

// The button of `dialog` whose key (the underlined letter) `key` is.
QAbstractButton* buttonOfKey(const QDialog& dialog, const QKeyEvent& key) {
  for (QWidget* control : widgetsInside(dialog)) {
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button || !button->isVisible() || !button->isEnabled()) continue;
    const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
    if (!mnemonic.isEmpty() && mnemonic[0].key() == key.key()) return button;
  }
  return nullptr;
}

// Whether a question can use the key that begins a run: Enter, Escape, Space,
// Tab, an arrow, a button's key or any key with Control or Alt can; a digit, a
// letter that is none of its buttons' keys and the like are typing meant for
// the box behind it.
bool questionUses(const QDialog& question, const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
  const QString text = key.text();
  if (text.isEmpty() || !text.at(0).isPrint() || text == QLatin1String(" ")) return true;
  return buttonOfKey(question, key) != nullptr;
}

// Enter, Escape, or a button's key in a question: the key that may close the dialog.
bool answers(const QDialog& dialog, const QKeyEvent& key) {
  const int code = key.key();
  if (code == Qt::Key_Return || code == Qt::Key_Enter || code == Qt::Key_Escape) return true;
  return isQuestion(dialog) && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
         buttonOfKey(dialog, key);
}

// The window a control lives in: its child window inside the main one, else its own.
const QWidget* placeOf(const QWidget* control) {
  for (const QWidget* w = control; w; w = w->parentWidget())
    if (qobject_cast<const QMdiSubWindow*>(w)) return w;
  return control ? control->window() : nullptr;
}

// An access code is never typed anywhere but where it was meant.
bool isAccessCodeBox(const QObject* control) {
  const auto* box = qobject_cast<const QLineEdit*>(control);
  return box && box->echoMode() != QLineEdit::Normal;
}

// The control the keys were typed into: the focused one, else the one the
// dialog's window had focused last.
QWidget* openerControl(const QDialog& dialog) {
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  const QWidget* parent = dialog.parentWidget();
  return parent ? parent->window()->focusWidget() : nullptr;
}

// The window system may leave no window active when a dialog closes: the
// opener's window takes the focus back, on the control that had it.
void giveFocusBack(QWidget* opener) {
  if (!opener || !opener->window()->isVisible()) return;
  QWidget* window = opener->window();
  if (QApplication::activeWindow() != window) window->activateWindow();
  if (opener->isVisible() && opener->isEnabled() && !opener->hasFocus()) opener->setFocus(Qt::OtherFocusReason);
}

// The hint under the dialog; it goes at the next key it lets through.
void showHint(QWidget* dialog) {
  if (!dialog || !dialog->isVisible()) return;
  QToolTip::showText(dialog->mapToGlobal(QPoint(0, dialog->height())), TypedAhead::refusedHint(), dialog, QRect(),
                     kHintShownMs);
}

// A line at the foot of a window that stays for a while, whatever is typed or
// opened meanwhile: one at a time, the latest.
class KeysNote {
 public:
  void show(QWidget* where, const QString& text) {
    QWidget* window = where ? where->window() : nullptr;
    if (!window || !window->isVisible()) return;
    if (!label_ || label_->parentWidget() != window) {
      delete label_.data();
      label_ = new QLabel(window);
      label_->setObjectName(QStringLiteral("keysNotUsed"));
      label_->setStyleSheet(
          QStringLiteral("background: rgb(255, 255, 225); color: black; border: 1px solid gray; "
                         "padding: 2px 6px;"));
      label_->setAttribute(Qt::WA_TransparentForMouseEvents);
      auto* timer = new QTimer(label_);
      timer->setSingleShot(true);
      QObject::connect(timer, &QTimer::timeout, label_, &QWidget::hide);
      timer_ = timer;
    }
    label_->setText(text);
    label_->adjustSize();
    label_->move(4, bottomOf(*window) - label_->height() - 4);
    label_->raise();
    label_->show();
    timer_->start(kNoteShownMs);
    // A dialog the same step opens next leaves it up: it tells of the one before.
    fresh_ = true;
    QTimer::singleShot(0, label_, [this] { fresh_ = false; });
  }

  void hideStale() {
    if (label_ && !fresh_) label_->hide();
  }

 private:
  // The foot of the window above its status bar, whose text it would hide.
  static int bottomOf(const QWidget& window) {
    if (qobject_cast<const QMainWindow*>(&window)) {
      for (const QObject* child : window.children()) {
        const auto* status = qobject_cast<const QStatusBar*>(child);
        if (status && status->isVisible()) return status->geometry().top();
      }
    }
    return window.height();
  }

  QPointer<QLabel> label_;
  QPointer<QTimer> timer_;
  bool fresh_ = false;
};

TypedAhead::ActivationClock& activationClock() {
  static TypedAhead::ActivationClock clock;
  return clock;
}

// A question to the server for its time now: an empty change to a property of
// one of our windows, whose notice comes back stamped, after every event the
// server sent before it.
struct ServerMark {
  quint32 window = 0;
  QElapsedTimer askedAt;
  std::optional<quint32> time;

  bool asked() const { return askedAt.isValid(); }
  bool waiting() const { return asked() && !time && askedAt.elapsed() < kServerAnswerMs; }
};

struct HeldKey {
  QPointer<QObject> to;
  std::unique_ptr<QKeyEvent> key;
};

struct ShownDialog {
  QPointer<QDialog> dialog;
  QPointer<QWidget> opener;
  QString title;
  bool asked = false;         // the keys typed after the command that opened it are its own
  bool afterCommand = false;  // a command opened it: what was typed next was never for the opener's box
  bool readsFirst = false;    // a key asked for another dialog: it is read a typing gap before it takes a key
  bool draining = true;
  bool taken = false;  // it takes the run it is in: begun after a quiet keyboard with a key it uses
  bool wasActive = false;
  bool closing = false;  // hidden, its step not yet on
  bool handBack = false;
  bool answeredByKey = false;  // the last key it took may have closed it
  QElapsedTimer shownAt;
  ServerMark drained;           // every key the server sent before it has been taken aside
  ServerMark active;            // the dialog was the active window
  std::vector<HeldKey> held;    // typed before it, for the box they were typed into
  std::vector<HeldKey> queued;  // typed for it before it could take them
  int refused = 0;
  int dropped = 0;  // typed after the command that opened it, for another dialog
};

enum class Fate { Pass, Hold, Queue, Refuse };

class KeyHolder : public QObject, public QAbstractNativeEventFilter {
 public:
  static KeyHolder& instance() {
    static QPointer<KeyHolder> holder;
    if (!holder) holder = new KeyHolder;
    return *holder;
  }

  void begin(QDialog& dialog, TypedAhead::Takes takes) {
    // A note about an earlier step's keys goes: this dialog asks now.
    note_.hideStale();
    afterAnswer_.reset();
    auto shown = std::make_unique<ShownDialog>();
    shown->dialog = &dialog;
    shown->opener = openerControl(dialog);
    shown->title = dialog.windowTitle();
    // Asked for by the key or click being handled, or by the key whose button
    // is clicking: what was typed after it belongs to the sign-in it opens
    // first, and to no other dialog.
    shown->afterCommand = commandNow_ || waitingForClick_;
    shown->asked =
        takes == TypedAhead::Takes::EveryKey || (shown->afterCommand && takes == TypedAhead::Takes::KeysAfterCommand);
    // Her hands were on the keys for what she asked; this one she must read first.
    shown->readsFirst = !shown->asked && (waitingForClick_ || (commandNow_ && commandByKey_));
    std::vector<HeldKey> typedAfter = takeTypedAfterCommand();
    if (shown->asked)
      shown->queued = std::move(typedAfter);
    else
      shown->dropped = static_cast<int>(typedAfter.size());
    // The command opened this one: a later dialog of its step was not asked for by it.
    commandNow_ = false;
    shown_.push_back(std::move(shown));
    ShownDialog& top = *shown_.back();
    watchServer();
    // Installed last, so the keys come here before any other rule sees them.
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
    // The keys waiting, and those still on their way from the server, were
    // typed before the dialog: they reach the opener while it takes keys.
    if (top.opener) {
      ask(top.drained, top.opener->window());
      do {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (top.drained.waiting()) QThread::msleep(1);
      } while (top.drained.waiting());
    }
    top.draining = false;
    top.shownAt.start();
  }

  void handBack() {
    if (!shown_.empty()) shown_.back()->handBack = true;
  }

  // The focus goes back first; the keys are posted, not sent: they arrive
  // after the step that opened the dialog has moved the box on, where the
  // nurse meant them to go.
  void end() {
    const std::unique_ptr<ShownDialog> done = std::move(shown_.back());
    shown_.pop_back();
    giveFocusBack(done->opener);
    // The keys it refused were hinted; the count comes once more.
    int dropped = static_cast<int>(done->queued.size()) + done->refused + done->dropped;
    for (HeldKey& held : done->held) {
      if (held.key->type() != QEvent::KeyPress) continue;
      if (done->handBack && held.to && takesText(held.to) && !isAccessCodeBox(held.to))
        QCoreApplication::postEvent(held.to, held.key.release());
      else
        ++dropped;
    }
    if (dropped > 0) tellDropped(done->title, done->opener.data(), dropped);
    if (done->answeredByKey) answeredByKey(*done);
    // Keys waiting for what a click opens: once this step is over, nothing.
    if (waitingForClick_)
      QMetaObject::invokeMethod(
          this, [this, serial = stepSerial_] { endWaitIf(serial); }, Qt::QueuedConnection);
    resendDeferred();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::WindowActivate: activated(watched); return false;
      case QEvent::Hide: closing(watched); return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        if (event->spontaneous()) noteCommand(false);
        return false;
      case QEvent::Shortcut: shortcut(watched); return false;
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
      case QEvent::KeyRelease: return key(watched, static_cast<QKeyEvent*>(event));
      default: return false;
    }
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
#if STATION_HAS_XCB
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
      case XCB_PROPERTY_NOTIFY: {
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
        if (!atom_ || notify->atom != atom_) return false;
        for (const std::unique_ptr<ShownDialog>& shown : shown_)
          for (ServerMark* mark : {&shown->drained, &shown->active})
            if (mark->asked() && !mark->time && mark->window == notify->window) mark->time = notify->time;
        return true;
      }
      case XCB_KEY_PRESS:
      case XCB_KEY_RELEASE: {
        auto* key = static_cast<xcb_key_press_event_t*>(message);
        readdressIfGone(*key);
        return deferred(*key);
      }
      default: return false;
    }
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
    return false;
#endif
  }

 private:
  KeyHolder() : QObject(qApp) { qApp->installEventFilter(this); }

  // The X server's events are watched from the first dialog on.
  void watchServer() {
    if (watchingServer_) return;
    qApp->installNativeEventFilter(this);
    watchingServer_ = true;
  }

  bool key(QObject* watched, QKeyEvent* key) {
    if (key == replaying_ || isModifier(key->key())) return false;
    // A key a shortcut takes never comes as a press: its first look is its stamp in the run.
    if (key->type() == QEvent::ShortcutOverride && fromKeyboard(*key))
      shortcutKey_ = static_cast<quint32>(key->timestamp());
    // The same key seen again on its way to the focused control and its parents.
    // A key reaching a window comes from the window system anew, even one of
    // the same code stamped in the same millisecond as the last.
    if (!watched->isWindowType() && isPassing(*key)) return false;
    if (waitingForClick_ && fromKeyboard(*key)) return keepForWhatOpens(*key);
    // Keys typed after the answer that closed a dialog belong to what its step opens next.
    if (!shown_.empty() && shown_.back()->closing && fromKeyboard(*key)) {
      if (key->type() == QEvent::KeyPress) waitForClick(nullptr);
      return keepForWhatOpens(*key);
    }
    if (shown_.empty()) {
      if (key->type() == QEvent::ShortcutOverride) return false;
      if (leftBehind(*key)) {
        key->accept();
        return true;
      }
      pass(*key);
      return false;
    }
    ShownDialog& top = *shown_.back();
    if (key->type() == QEvent::KeyRelease) {
      if (top.draining || top.asked || top.taken || !fromKeyboard(*key)) pass(*key);
      return false;
    }
    const bool decides = key->type() == QEvent::KeyPress;
    switch (fateOf(top, *key, decides)) {
      case Fate::Pass:
        if (decides) {
          pass(*key);
          if (!top.draining && fromKeyboard(*key)) tookKey(top, *key);
        }
        return false;
      case Fate::Hold:
        if (decides) {
          // Typed after a command, it was meant for a dialog, not for the opener's box.
          QObject* to = dynamic_cast<HandedBackKey*>(key) ? watched : top.afterCommand ? nullptr : top.opener.data();
          top.held.push_back({to, copyOf(*key)});
        }
        break;
      case Fate::Queue:
        if (decides) top.queued.push_back({nullptr, copyOf(*key)});
        break;
      case Fate::Refuse:
        if (decides) refuse(top, *key);
        break;
    }
    // Accepted, so that no shortcut acts on the key and no parent sees it again.
    key->accept();
    return true;
  }

  // What becomes of a key pressed while `top` is up; `decides` the key counts
  // in the run (a shortcut's first look at a key only asks).
  Fate fateOf(ShownDialog& top, const QKeyEvent& key, bool decides) {
    if (dynamic_cast<const HandedBackKey*>(&key)) return Fate::Hold;
    const std::optional<quint32> before = lastKey_;
    if (decides && fromKeyboard(key)) lastKey_ = static_cast<quint32>(key.timestamp());
    if (top.draining) return top.asked ? Fate::Queue : Fate::Hold;
    if (!fromKeyboard(key)) return Fate::Pass;
    if (top.asked) return deliverQueued(top) ? Fate::Pass : Fate::Queue;
    if (!top.active.asked()) askActivation(top);
    if (!top.active.time) return top.active.waiting() ? Fate::Hold : Fate::Pass;
    const quint32 activeAt = *top.active.time;
    if (notLater(key.timestamp(), activeAt)) return Fate::Hold;
    const bool newRun = !before || since(key.timestamp(), *before) >= qint32(TypedAhead::kTypingGapMs);
    // A question weighs each run afresh; any other dialog keeps the runs once it took one.
    const bool question = top.dialog && isQuestion(*top.dialog);
    if (top.taken && !(question && newRun)) return Fate::Pass;
    const quint32 reading = top.readsFirst ? TypedAhead::kTypingGapMs : TypedAhead::kReadingMs;
    if (key.isAutoRepeat() || since(key.timestamp(), activeAt) < qint32(reading)) return Fate::Refuse;
    if (!newRun) return Fate::Refuse;
    // The first key after a quiet keyboard begins a run: the dialog's, unless
    // a question has no use for that key.
    const bool takes = !question || questionUses(*top.dialog, key);
    if (decides) top.taken = takes;
    return takes ? Fate::Pass : Fate::Refuse;
  }

  // A key let through: it ends the run when it asks for something.
  void pass(const QKeyEvent& key) {
    if (!fromKeyboard(key)) return;
    if (key.type() == QEvent::KeyPress) {
      lastKey_ = static_cast<quint32>(key.timestamp());
      passing_ = {&key, key.timestamp(), key.key()};
      if (isCommand(key)) noteCommand();
    } else if (key.key() == Qt::Key_Space && pressesButton(key)) {
      noteCommand();  // a button clicks as Space is let go
    }
  }

  // A key the dialog took. Enter, Escape or a button's key may close it, and
  // ends the run as a command does; a button's key clicks a moment later, and
  // the keys typed meanwhile wait for what its answer opens.
  void tookKey(ShownDialog& top, const QKeyEvent& key) {
    top.answeredByKey = top.dialog && answers(*top.dialog, key);
    if (!top.answeredByKey) return;
    noteCommand();
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) waitForClick(nullptr);
  }

  // The dialog closed on a key: the keys typed after it belong to the sign-in
  // its step opens next; when it opens none, they go where the focus is once
  // the step is over.
  void answeredByKey(const ShownDialog& done) {
    noteCommand();
    if (done.opener) afterAnswer_ = AfterAnswer{placeOf(done.opener), done.title, 0};
  }

  bool isPassing(const QKeyEvent& key) const {
    return key.type() == QEvent::KeyPress && passing_.key == &key && passing_.stamp == key.timestamp() &&
           passing_.code == key.key();
  }

  // The key or click being handled asks for something, until the event loop
  // takes the next event.
  void noteCommand(bool byKey = true) {
    commandNow_ = true;
    commandByKey_ = byKey;
    QMetaObject::invokeMethod(
        this, [this] { commandNow_ = false; }, Qt::QueuedConnection);
  }

  // Alt and a letter clicks its button a moment later: the keys typed
  // meanwhile wait for the dialog the click may open. A dialog's own button
  // may answer it.
  void shortcut(QObject* watched) {
    if (shortcutKey_) lastKey_ = *shortcutKey_;
    shortcutKey_.reset();
    noteCommand();
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button) return;
    if (!shown_.empty() && shown_.back()->dialog && button->window() == shown_.back()->dialog)
      shown_.back()->answeredByKey = true;
    waitForClick(button);
  }

  // A button is about to be clicked by a key (`button`, or one of the
  // question's that its letter clicks): the keys typed meanwhile wait for
  // the dialog its step opens.
  void waitForClick(QAbstractButton* button) {
    if (waitingForClick_) return;
    waitingForClick_ = true;
    const int serial = ++stepSerial_;
    if (button)
      clickedConnection_ = connect(
          button, &QAbstractButton::clicked, this, [this, serial] { endWaitIf(serial); }, Qt::QueuedConnection);
    QTimer::singleShot(kShortcutClickMs, this, [this, serial] { endWaitIf(serial); });
  }

  bool keepForWhatOpens(QKeyEvent& key) {
    if (key.type() == QEvent::KeyPress) {
      lastKey_ = static_cast<quint32>(key.timestamp());
      typedAfterCommand_.push_back({nullptr, copyOf(key)});
    }
    key.accept();
    return true;
  }

  // The keys typed after the command, for the dialog it opens; no longer waiting.
  std::vector<HeldKey> takeTypedAfterCommand() {
    disconnect(clickedConnection_);
    waitingForClick_ = false;
    ++stepSerial_;
    std::vector<HeldKey> keys = std::move(typedAfterCommand_);
    typedAfterCommand_.clear();
    return keys;
  }

  // The step the click began is over, or the click never came.
  void endWaitIf(int serial) {
    if (!waitingForClick_ || serial != stepSerial_) return;
    // A dialog closing on the click: its step goes on first, and may open the next.
    const ShownDialog* top = shown_.empty() ? nullptr : shown_.back().get();
    if (top && top->dialog && !top->dialog->isVisible()) return;
    clickedWithoutDialog(top);
  }

  // The button clicked and opened no dialog: the keys go on as typed, but
  // never into a question still up.
  void clickedWithoutDialog(const ShownDialog* top) {
    std::vector<HeldKey> keys = takeTypedAfterCommand();
    if (top && top->dialog && isQuestion(*top->dialog)) {
      shown_.back()->dropped += static_cast<int>(keys.size());
      return;
    }
    for (HeldKey& held : keys) {
      if (leftBehind(*held.key)) continue;
      if (QWidget* to = QApplication::focusWidget()) replay(*to, *held.key);
    }
  }

  // Keys typed on after a dialog's answer while no dialog is up: the step
  // took the focus to another window (a viewer opened) and they would reach
  // nothing there; they are dropped and the nurse told, until the run ends.
  bool leftBehind(const QKeyEvent& key) {
    if (!afterAnswer_ || !fromKeyboard(key) || key.type() != QEvent::KeyPress) return false;
    const std::optional<quint32> before = lastKey_;
    lastKey_ = static_cast<quint32>(key.timestamp());
    // A clock gone back is another run too.
    if (before && !inRun(static_cast<quint32>(key.timestamp()), *before)) {
      afterAnswer_.reset();
      return false;
    }
    QWidget* focus = QApplication::focusWidget();
    if (!focus || placeOf(focus) == afterAnswer_->place) return false;
    tellDropped(afterAnswer_->title, focus, ++afterAnswer_->dropped);
    return true;
  }

  void replay(QWidget& to, QKeyEvent& key) {
    const QKeyEvent* outer = replaying_;
    replaying_ = &key;
    QCoreApplication::sendEvent(&to, &key);
    replaying_ = outer;
  }

  // The keys typed for an asked-for dialog before it was active reach it in
  // order, ahead of any later key; false while it cannot take them yet.
  bool deliverQueued(ShownDialog& top) {
    if (top.queued.empty()) return true;
    if (!top.dialog || !top.dialog->isActiveWindow()) return false;
    std::vector<HeldKey> keys = std::move(top.queued);
    top.queued.clear();
    for (std::size_t i = 0; i < keys.size(); ++i) {
      QWidget* to = QApplication::focusWidget();
      if (!top.dialog || !top.dialog->isVisible() || !to || to->window() != top.dialog) {
        // The dialog closed on one of them: the rest were not used.
        for (std::size_t rest = i; rest < keys.size(); ++rest) top.queued.push_back(std::move(keys[rest]));
        return false;
      }
      top.answeredByKey = answers(*top.dialog, *keys[i].key);
      replay(*to, *keys[i].key);
    }
    return true;
  }

  void closing(QObject* watched) {
    if (!shown_.empty() && watched == shown_.back()->dialog && !shown_.back()->draining) shown_.back()->closing = true;
  }

  void activated(QObject* watched) {
    if (shown_.empty()) return;
    ShownDialog& top = *shown_.back();
    if (watched != top.dialog || top.wasActive) return;
    top.wasActive = true;
    if (!top.active.asked()) askActivation(top);
    QMetaObject::invokeMethod(
        this,
        [this, dialog = top.dialog] {
          if (shown_.empty() || shown_.back()->dialog != dialog) return;
          deliverQueued(*shown_.back());
          resendDeferred();
        },
        Qt::QueuedConnection);
  }

  // Every refused key is counted and hinted; a run refused beeps once.
  void refuse(ShownDialog& top, const QKeyEvent& key) {
    ++top.refused;
    const auto stamp = static_cast<quint32>(key.timestamp());
    const bool sameRun = lastRefused_ && inRun(stamp, *lastRefused_);
    lastRefused_ = stamp;
    if (!sameRun) QApplication::beep();
    showHint(top.dialog);
  }

  void tellDropped(const QString& title, QWidget* near, int dropped) {
    const QString note = TypedAhead::droppedNote(dropped, title);
    diag::log("TypedAhead", note);
    QWidget* where = near && near->isVisible() ? near : QApplication::activeWindow();
    note_.show(where, note);
  }

  void askActivation(ShownDialog& shown) {
    if (!shown.dialog) return;
    if (activationClock()) {
      shown.active.time = activationClock()(*shown.dialog);
      if (shown.active.time) shown.active.askedAt.start();
      return;
    }
    if (shown.dialog->isVisible()) ask(shown.active, shown.dialog);
  }

#if STATION_HAS_XCB
  static xcb_connection_t* connection() {
    // Other platforms may offer the interface without a connection of their own.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    return x11->connection();
  }

  // Keys sent while a dialog is shown but not yet active would go to the
  // window it blocks, which drops them: they wait, and are sent again, in
  // order and with their stamps, once it is active.
  bool awaitingActivation() const {
    if (shown_.empty()) return false;
    const ShownDialog& top = *shown_.back();
    if (top.draining || top.wasActive || !top.dialog || !top.dialog->isVisible()) return false;
    if (top.shownAt.elapsed() > kActivationMs) return false;
    const QWindow* handle = top.dialog->windowHandle();
    return handle && QGuiApplication::focusWindow() != handle;
  }

  // The server addresses a key to the window that had the focus as it was
  // typed. Typed at speed, the key can reach us after that window (a list
  // that closed on its Enter, a question just answered) is gone, and Qt drops
  // a key for a window it no longer has, unseen: it goes to the window that
  // takes keys now, where the rules above hold it, tell of it or let it through.
  void readdressIfGone(xcb_key_press_event_t& key) const {
    if (ourWindow(key.event)) return;
    if (const QWindow* to = windowTakingKeys()) key.event = static_cast<xcb_window_t>(to->winId());
  }

  static bool ourWindow(xcb_window_t id) {
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [id](const QWindow* w) { return w->handle() && w->winId() == id; });
  }

  // A modal dialog up takes the keys, else the focused window; while none has
  // the focus, the window of the control the guarded dialog was opened from,
  // else the active one, else the main window.
  QWindow* windowTakingKeys() const {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal->windowHandle();
    if (QWindow* focus = QGuiApplication::focusWindow()) return focus;
    QWidget* window = !shown_.empty() && shown_.back()->opener ? shown_.back()->opener->window() : nullptr;
    if (!window || !window->isVisible()) window = QApplication::activeWindow();
    if (!window) {
      for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (topLevel->isVisible() && qobject_cast<QMainWindow*>(topLevel)) window = topLevel;
    }
    return window ? window->windowHandle() : nullptr;
  }

  bool deferred(const xcb_key_press_event_t& key) {
    if (key.response_type & 0x80) {
      if (sentAgain_ > 0 && --sentAgain_ == 0) resendDeferred();
      return false;
    }
    if (!awaitingActivation() && waiting_.empty() && sentAgain_ == 0) return false;
    waiting_.push_back(key);
    resendDeferred();
    return true;
  }
#endif

  void resendDeferred() {
#if STATION_HAS_XCB
    if (waiting_.empty() || sentAgain_ > 0 || awaitingActivation()) return;
    xcb_connection_t* x = connection();
    QWindow* to = QGuiApplication::focusWindow();
    if (!x || !to) {
      waiting_.clear();
      return;
    }
    const auto window = static_cast<xcb_window_t>(to->winId());
    for (xcb_key_press_event_t key : waiting_) {
      key.response_type &= 0x7f;
      key.event = window;
      xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&key));
      ++sentAgain_;
    }
    waiting_.clear();
    xcb_flush(x);
#endif
  }

  void ask(ServerMark& mark, QWidget* window) {
#if STATION_HAS_XCB
    xcb_connection_t* x = connection();
    if (!x) return;
    if (!atom_) {
      static const char kName[] = "STATION_KEYS_HELD_UNTIL";
      xcb_intern_atom_reply_t* reply =
          xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, sizeof(kName) - 1, kName), nullptr);
      if (!reply) return;
      atom_ = reply->atom;
      free(reply);
    }
    mark.window = static_cast<quint32>(window->winId());
    xcb_change_property(x, XCB_PROP_MODE_APPEND, mark.window, atom_, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(x);
    mark.askedAt.start();
#else
    Q_UNUSED(mark);
    Q_UNUSED(window);
#endif
  }

  struct Passing {
    const QKeyEvent* key = nullptr;
    quint64 stamp = 0;
    int code = 0;
  };

  std::vector<std::unique_ptr<ShownDialog>> shown_;
  std::optional<quint32> lastKey_;      // the stamp of the last key typed
  std::optional<quint32> shortcutKey_;  // the stamp of the last key a shortcut looked at
  Passing passing_;
  const QKeyEvent* replaying_ = nullptr;
  bool commandNow_ = false;
  bool commandByKey_ = false;  // the command being handled is a key, not a click
  KeysNote note_;
  // A button about to be clicked by a key: the keys typed meanwhile wait for what it opens.
  bool waitingForClick_ = false;
  QMetaObject::Connection clickedConnection_;
  int stepSerial_ = 0;
  std::vector<HeldKey> typedAfterCommand_;
  std::optional<quint32> lastRefused_;  // the stamp of the last key refused
  // A dialog closed on a key: where the keys typed on belong.
  struct AfterAnswer {
    const QWidget* place;
    QString title;
    int dropped;
  };
  std::optional<AfterAnswer> afterAnswer_;
#if STATION_HAS_XCB
  std::vector<xcb_key_press_event_t> waiting_;
  int sentAgain_ = 0;
#endif
  quint32 atom_ = 0;
  bool watchingServer_ = false;
};

// The guard watches every key from the start: a dialog needs the run going
// on when it opens.
void startKeyHolder() {
  // A program without widgets (a picture maker, a benchmark) has no dialog to guard.
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) KeyHolder::instance();
}
Q_COREAPP_STARTUP_FUNCTION(startKeyHolder)

}  // namespace

TypedAhead::TypedAhead(QDialog& dialog, Takes takes) { KeyHolder::instance().begin(dialog, takes); }

TypedAhead::~TypedAhead() { KeyHolder::instance().end(); }

void TypedAhead::handBack() { KeyHolder::instance().handBack(); }

void TypedAhead::setActivationClock(ActivationClock clock) { activationClock() = std::move(clock); }

QString TypedAhead::refusedHint() {
  return QStringLiteral("Keys typed while this window opened are not taken: read it, then answer.");
}

QString TypedAhead::droppedNote(int keys, const QString& dialogTitle) {
  QString title = dialogTitle;
  while (title.endsWith(u' ')) title.chop(1);
  return keys == 1 ? QStringLiteral("1 key typed while \"%1\" opened was not used.").arg(title)
                   : QStringLiteral("%1 keys typed while \"%2\" opened were not used.").arg(keys).arg(title);
}

}  // namespace ui
