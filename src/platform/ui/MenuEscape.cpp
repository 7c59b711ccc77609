#include "ui/MenuEscape.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopedValueRollback>

namespace ui {

namespace {

class MenuEscape : public QObject {
 public:
  explicit MenuEscape(QMenuBar& menuBar) : QObject(&menuBar), menuBar_(&menuBar) { qApp->installEventFilter(this); }
  ~MenuEscape() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || passing_ || !isEscapeInBarMenu(watched, *event))
      return QObject::eventFilter(watched, event);
    // While a menu is open the box it was opened from keeps the application's
    // focus; the bar holds it only when reached by its keys.
    const QPointer<QWidget> box = QApplication::focusWidget();
    if (!box || box == menuBar_) return QObject::eventFilter(watched, event);
    {
      // The menu closes as always; the bar then takes the focus for its
      // keyboard mode, which the box takes back.
      const QScopedValueRollback passing(passing_, true);
      QCoreApplication::sendEvent(watched, event);
    }
    if (box && menuBar_ && menuBar_->hasFocus()) box->setFocus(Qt::PopupFocusReason);
    return true;
  }

 private:
  bool isEscapeInBarMenu(QObject* watched, QEvent& event) const {
    auto* menu = qobject_cast<QMenu*>(watched);
    return menu && menuBar_ && static_cast<QKeyEvent&>(event).key() == Qt::Key_Escape &&
           menuBar_->actions().contains(menu->menuAction());
  }

  QPointer<QMenuBar> menuBar_;
  bool passing_ = false;
};

}  // namespace

void escapeFromMenuGivesKeysBack(QMenuBar& menuBar) { new MenuEscape(menuBar); }

}  // namespace ui
