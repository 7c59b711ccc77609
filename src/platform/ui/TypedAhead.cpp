#include "ui/TypedAhead.h"

#include <QAbstractNativeEventFilter>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QThread>
#include <algorithm>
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

// Whether `stamp` is not later than `mark` on the server's clock, which is 32
// bits of milliseconds and wraps.
bool notLater(quint64 stamp, quint32 mark) { return static_cast<qint32>(static_cast<quint32>(stamp) - mark) <= 0; }

// The last stamp of a key typed on from before the dialog: nobody reads a
// dialog the moment it appears, so a run of keys that began before it goes on
// for a while without seeing it.
quint32 runEnds(quint32 activeSince) { return activeSince + TypedAhead::kReadingMs; }

// Keys are handed back only to a box that takes text: on a button an Enter
// or a Space typed ahead would press it again once the dialog closed.
bool takesText(const QObject* control) {
  return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QTextEdit*>(control) ||
         qobject_cast<const QPlainTextEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control);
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
  bool draining = true;
  ServerMark drained;  // every key the server sent before it has been taken aside
  ServerMark active;   // the dialog was the active window
  std::vector<HeldKey> held;
  // The stamps of the keys the server sent while the dialog came up, until
  // each arrives here; one left over never did: the window it went to was
  // blocked by the dialog and dropped it.
  std::vector<quint32> onTheirWay;
};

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
    shown_.push_back(std::move(shown));
    ShownDialog& top = *shown_.back();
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
  }

  // The focus goes back first; the keys are posted, not sent: they arrive
  // after the step that opened the dialog has moved the box on, where the
  // nurse meant them to go.
  void end() {
    const std::unique_ptr<ShownDialog> done = std::move(shown_.back());
    shown_.pop_back();
    if (shown_.empty()) qApp->removeEventFilter(this);
    giveFocusBack(done->opener);
    // A run of keys with one missing could turn "10" into "1": none is handed back.
    if (keyLost(*done)) {
      diag::log("TypedAhead", QStringLiteral("%1 key(s) typed before %2 were dropped by the window it blocked; "
                                             "the %3 held were dropped too")
                                  .arg(done->onTheirWay.size())
                                  .arg(done->dialog ? done->dialog->windowTitle() : QString())
                                  .arg(done->held.size()));
      return;
    }
    for (HeldKey& held : done->held)
      if (held.to && takesText(held.to)) QCoreApplication::postEvent(held.to, held.key.release());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (shown_.empty()) return false;
    ShownDialog& top = *shown_.back();
    switch (event->type()) {
      case QEvent::WindowActivate:
        if (watched == top.dialog && !top.active.asked()) askActivation(top);
        return false;
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
      case QEvent::KeyRelease: break;
      default: return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // A key from the server reaches the window before any of its controls.
    if (event->type() == QEvent::KeyPress && watched->isWindowType() && key->spontaneous()) arrived(top, *key);
    if (!typedBefore(top, *key)) return false;
    // Accepted, so that no shortcut acts on the key and no parent sees it again.
    event->accept();
    if (event->type() == QEvent::ShortcutOverride) return true;
    const bool handedBack = dynamic_cast<HandedBackKey*>(key);
    QObject* to = handedBack ? watched : top.opener.data();
    if (to) top.held.push_back({to, copyOf(*key)});
    return true;
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
#if STATION_HAS_XCB
    if (eventType != "xcb_generic_event_t" || shown_.empty()) return false;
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
      case XCB_KEY_PRESS: {
        ShownDialog& top = *shown_.back();
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        if (!top.draining && !(top.active.time && !notLater(key->time, runEnds(*top.active.time))))
          top.onTheirWay.push_back(key->time);
        return false;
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
  KeyHolder() : QObject(qApp) { qApp->installNativeEventFilter(this); }

  bool typedBefore(ShownDialog& shown, const QKeyEvent& key) {
    if (shown.draining || dynamic_cast<const HandedBackKey*>(&key)) return true;
    // Keys a program or a test sends carry no server stamp.
    if (!key.spontaneous() || key.timestamp() == 0) return false;
    if (!shown.active.asked()) askActivation(shown);
    if (shown.active.time) {
      if (notLater(key.timestamp(), *shown.active.time)) return true;
      return !shown.held.empty() && notLater(key.timestamp(), runEnds(*shown.active.time));
    }
    return shown.active.waiting();
  }

  void arrived(ShownDialog& shown, const QKeyEvent& key) {
    const auto stamp = static_cast<quint32>(key.timestamp());
    const auto found = std::find(shown.onTheirWay.begin(), shown.onTheirWay.end(), stamp);
    if (found != shown.onTheirWay.end()) shown.onTheirWay.erase(found);
  }

  // A key the server sent as the dialog came up that never arrived here.
  static bool keyLost(const ShownDialog& shown) { return !shown.onTheirWay.empty(); }

  void askActivation(ShownDialog& shown) {
    if (!shown.dialog) return;
    if (activationClock()) {
      shown.active.time = activationClock()(*shown.dialog);
      if (shown.active.time) shown.active.askedAt.start();
      return;
    }
    if (shown.dialog->isVisible()) ask(shown.active, shown.dialog);
  }

  void ask(ServerMark& mark, QWidget* window) {
#if STATION_HAS_XCB
    // Other platforms may offer the interface without a connection of their own.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    xcb_connection_t* connection = x11->connection();
    if (!connection) return;
    if (!atom_) {
      static const char kName[] = "STATION_KEYS_HELD_UNTIL";
      xcb_intern_atom_reply_t* reply =
          xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof(kName) - 1, kName), nullptr);
      if (!reply) return;
      atom_ = reply->atom;
      free(reply);
    }
    mark.window = static_cast<quint32>(window->winId());
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, mark.window, atom_, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
    mark.askedAt.start();
#else
    Q_UNUSED(mark);
    Q_UNUSED(window);
#endif
  }

  std::vector<std::unique_ptr<ShownDialog>> shown_;
  quint32 atom_ = 0;
};

}  // namespace

TypedAhead::TypedAhead(QDialog& dialog) { KeyHolder::instance().begin(dialog); }

TypedAhead::~TypedAhead() { KeyHolder::instance().end(); }

void TypedAhead::setActivationClock(ActivationClock clock) { activationClock() = std::move(clock); }

}  // namespace ui
