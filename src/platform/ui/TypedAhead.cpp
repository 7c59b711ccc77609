#include "ui/TypedAhead.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractNativeEventFilter>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <memory>
#include <vector>

#include "db/DiagnosticLog.h"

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
    label_->move(4, window->height() - label_->height() - 4);
    label_->raise();
    label_->show();
    timer_->start(kNoteShownMs);
  }

 private:
  QPointer<QLabel> label_;
  QPointer<QTimer> timer_;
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
  bool asked = false;  // a command asked for it: the keys after that are its own
  bool draining = true;
  bool open = false;  // it takes keys: it was asked for, or answered after a quiet keyboard
  bool wasActive = false;
  bool handBack = false;
  QElapsedTimer shownAt;
  ServerMark drained;           // every key the server sent before it has been taken aside
  ServerMark active;            // the dialog was the active window
  std::vector<HeldKey> held;    // typed before it, for the box they were typed into
  std::vector<HeldKey> queued;  // typed for it before it could take them
  int refused = 0;
};

enum class Fate { Pass, Hold, Queue, Refuse };

class KeyHolder : public QObject, public QAbstractNativeEventFilter {
 public:
  static KeyHolder& instance() {
    static QPointer<KeyHolder> holder;
    if (!holder) holder = new KeyHolder;
    return *holder;
  }

  void begin(QDialog& dialog) {
    auto shown = std::make_unique<ShownDialog>();
    shown->dialog = &dialog;
    shown->opener = openerControl(dialog);
    shown->title = dialog.windowTitle();
    // Asked for by the key or click being handled, or by the shortcut whose
    // button is clicking: what was typed after it is the dialog's.
    shown->asked = commandNow_ || clicking_;
    if (clicking_) {
      shown->queued = std::move(afterShortcut_);
      afterShortcut_.clear();
      clicking_ = nullptr;
    }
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
    // The keys it refused were hinted one by one; the count comes once more.
    int dropped = static_cast<int>(done->queued.size()) + done->refused;
    for (HeldKey& held : done->held) {
      if (held.key->type() != QEvent::KeyPress) continue;
      if (done->handBack && held.to && takesText(held.to) && !isAccessCodeBox(held.to))
        QCoreApplication::postEvent(held.to, held.key.release());
      else
        ++dropped;
    }
    if (dropped > 0) tellDropped(*done, dropped);
    resendDeferred();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::WindowActivate: activated(watched); return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        if (event->spontaneous()) noteCommand();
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
      case XCB_KEY_RELEASE: return deferred(*static_cast<const xcb_key_press_event_t*>(message));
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
    // The same key seen again on its way to the focused control and its parents.
    if (isPassing(*key)) return false;
    if (clicking_ && fromKeyboard(*key)) return waitForClick(*key);
    if (shown_.empty()) {
      if (key->type() != QEvent::ShortcutOverride) pass(*key);
      return false;
    }
    ShownDialog& top = *shown_.back();
    if (key->type() == QEvent::KeyRelease) {
      if (top.draining || top.open || !fromKeyboard(*key)) pass(*key);
      return false;
    }
    const bool decides = key->type() == QEvent::KeyPress;
    switch (fateOf(top, *key, decides)) {
      case Fate::Pass:
        if (decides) pass(*key);
        return false;
      case Fate::Hold:
        if (decides)
          top.held.push_back({dynamic_cast<HandedBackKey*>(key) ? watched : top.opener.data(), copyOf(*key)});
        break;
      case Fate::Queue:
        if (decides) top.queued.push_back({nullptr, copyOf(*key)});
        break;
      case Fate::Refuse:
        if (decides) refuse(top);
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
    if (top.asked || top.open) return deliverQueued(top) ? Fate::Pass : Fate::Queue;
    if (!top.active.asked()) askActivation(top);
    if (!top.active.time) return top.active.waiting() ? Fate::Hold : Fate::Pass;
    const quint32 activeAt = *top.active.time;
    if (notLater(key.timestamp(), activeAt)) return Fate::Hold;
    if (key.isAutoRepeat() || since(key.timestamp(), activeAt) < qint32(TypedAhead::kReadingMs)) return Fate::Refuse;
    if (before && since(key.timestamp(), *before) < qint32(TypedAhead::kTypingGapMs)) return Fate::Refuse;
    // The first key after a quiet keyboard answers; its run is the dialog's.
    if (decides) top.open = true;
    return Fate::Pass;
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

  bool isPassing(const QKeyEvent& key) const {
    return key.type() == QEvent::KeyPress && passing_.key == &key && passing_.stamp == key.timestamp() &&
           passing_.code == key.key();
  }

  // The key or click being handled asks for something, until the event loop
  // takes the next event.
  void noteCommand() {
    commandNow_ = true;
    QMetaObject::invokeMethod(
        this, [this] { commandNow_ = false; }, Qt::QueuedConnection);
  }

  // Alt and a letter clicks its button a moment later: the keys typed
  // meanwhile wait for the dialog the click may open.
  void shortcut(QObject* watched) {
    noteCommand();
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || clicking_) return;
    clicking_ = button;
    connect(button, &QAbstractButton::clicked, this, &KeyHolder::clickedWithoutDialog, Qt::UniqueConnection);
    QTimer::singleShot(kShortcutClickMs, this, [this, button = QPointer<QAbstractButton>(button)] {
      if (clicking_ == button) clickedWithoutDialog();
    });
  }

  bool waitForClick(QKeyEvent& key) {
    if (key.type() == QEvent::KeyPress) afterShortcut_.push_back({nullptr, copyOf(key)});
    key.accept();
    return true;
  }

  // The button clicked and opened no dialog: the keys go on as typed.
  void clickedWithoutDialog() {
    if (clicking_) disconnect(clicking_, &QAbstractButton::clicked, this, &KeyHolder::clickedWithoutDialog);
    clicking_ = nullptr;
    std::vector<HeldKey> keys = std::move(afterShortcut_);
    afterShortcut_.clear();
    for (HeldKey& held : keys)
      if (QWidget* to = QApplication::focusWidget()) replay(*to, *held.key);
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
      replay(*to, *keys[i].key);
    }
    return true;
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

  void refuse(ShownDialog& top) {
    ++top.refused;
    QApplication::beep();
    showHint(top.dialog);
  }

  void tellDropped(const ShownDialog& done, int dropped) {
    const QString note = TypedAhead::droppedNote(dropped, done.title);
    diag::log("TypedAhead", note);
    QWidget* where = done.opener && done.opener->isVisible() ? done.opener.data() : QApplication::activeWindow();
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
  std::optional<quint32> lastKey_;  // the stamp of the last key typed
  Passing passing_;
  const QKeyEvent* replaying_ = nullptr;
  bool commandNow_ = false;
  KeysNote note_;
  QPointer<QAbstractButton> clicking_;
  std::vector<HeldKey> afterShortcut_;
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

TypedAhead::TypedAhead(QDialog& dialog) { KeyHolder::instance().begin(dialog); }

TypedAhead::~TypedAhead() { KeyHolder::instance().end(); }

void TypedAhead::handBack() { KeyHolder::instance().handBack(); }

void TypedAhead::setActivationClock(ActivationClock clock) { activationClock() = std::move(clock); }

QString TypedAhead::refusedHint() {
  return QStringLiteral("Keys typed while this window opened are not taken: read it, then answer.");
}

QString TypedAhead::droppedNote(int keys, const QString& dialogTitle) {
  return keys == 1 ? QStringLiteral("1 key typed while \"%1\" opened was not used.").arg(dialogTitle)
                   : QStringLiteral("%1 keys typed while \"%2\" opened were not used.").arg(keys).arg(dialogTitle);
}

}  // namespace ui
