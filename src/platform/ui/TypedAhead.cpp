#include "ui/TypedAhead.h"

#include <QApplication>
#include <QKeyEvent>

namespace ui {

TypedAhead::TypedAhead() : focus_(QApplication::focusWidget()) {
  if (!focus_) return;
  qApp->installEventFilter(this);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  qApp->removeEventFilter(this);
}

// Posted, not sent: they arrive after the step that opened the dialog has
// moved the box on, where the nurse meant them to go.
TypedAhead::~TypedAhead() {
  for (std::unique_ptr<QKeyEvent>& key : keys_)
    if (focus_) QCoreApplication::postEvent(focus_, key.release());
}

bool TypedAhead::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const auto* key = static_cast<const QKeyEvent*>(event);
      keys_.push_back(std::make_unique<QKeyEvent>(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                                                  key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                                                  key->isAutoRepeat(), key->count()));
      return true;
    }
    // A click aimed at what stood there before the dialog: a modal dialog
    // would have refused it as well.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: return true;
    default: return QObject::eventFilter(watched, event);
  }
}

}  // namespace ui
