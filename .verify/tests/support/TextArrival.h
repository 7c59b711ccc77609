#pragma once
// The ways text reaches a box: typed key by key, pasted with Ctrl+V or
// Shift+Insert, pasted from the box's own context menu, or dropped on it. A
// test of a box's character rule runs its table over every one of them.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStringList>
#include <QTest>

namespace testsupport {

inline const QStringList kTextArrivals{"typed", "Ctrl+V", "Shift+Insert", "menu Paste", "dropped"};

namespace detail {

inline QPoint cursorPoint(const QLineEdit* box) {
  return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
}

inline void pasteFromMenu(QLineEdit* box) {
  const QPoint at = cursorPoint(box);
  QContextMenuEvent request(QContextMenuEvent::Keyboard, at, box->mapToGlobal(at));
  QApplication::sendEvent(box, &request);
  for (QMenu* menu : box->findChildren<QMenu*>()) {
    if (!menu->isVisible()) continue;
    for (QAction* action : menu->actions())
      if (action->text().startsWith("&Paste")) action->trigger();
    menu->close();
    return;
  }
  qFatal("the box showed no menu");
}

}  // namespace detail

// Hands box the whole text in one event: "one key" carrying it all, as an input
// method or a remote keyboard may send it, or "composed", an input method's
// commit. False for any other arrival.
inline bool arriveInOneEvent(QWidget* box, const QString& arrival, const QString& text) {
  if (arrival == "one key") {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(box, &key);
    return true;
  }
  if (arrival == "composed") {
    QInputMethodEvent compose;
    compose.setCommitString(text);
    QApplication::sendEvent(box, &compose);
    return true;
  }
  return false;
}

// Puts text into box at its cursor the way `arrival` (one of kTextArrivals, or
// "paste() slot" or "inserted" by the program) names.
inline void arriveText(QLineEdit* box, const QString& arrival, const QString& text) {
  if (arrival == "inserted") {
    box->insert(text);
  } else if (arrival == "typed") {
    for (QChar c : text) {
      if (c == u'\n')
        QTest::keyClick(box, Qt::Key_Return);
      else
        QTest::keyClicks(box, QString(c));
    }
  } else if (arrival == "dropped") {
    // The drag enters the box first, which makes it the drop's target.
    QMimeData dragged;
    dragged.setText(text);
    const QPoint at = detail::cursorPoint(box);
    QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
  } else {
    QGuiApplication::clipboard()->setText(text);
    if (arrival == "Ctrl+V")
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    else if (arrival == "Shift+Insert")
      QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    else if (arrival == "menu Paste")
      detail::pasteFromMenu(box);
    else if (arrival == "paste() slot")
      box->paste();
    else
      qFatal("unknown arrival %s", qPrintable(arrival));
  }
}

}  // namespace testsupport
