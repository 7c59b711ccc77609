/*
 * Shows one label centred over the window in use while a save waits for another station, rewriting
 * its text at each call and deleting it when given zero seconds or fewer. showTurnWaits hands
 * tellTurnWait to the database layer as its notice callback.
 */
#include "TurnWait.h"

#include "db/EmbeddedDatabase.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

namespace ui {

namespace {

const char* kNoticeName = "turnWaitNotice";

// The window owns the label and may be destroyed first; the QPointer then turns null, so the next
// call makes a new label.
QPointer<QLabel>& shownNotice() {
  static QPointer<QLabel> notice;
  return notice;
}

QWidget* windowToTell() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

}  // namespace

void tellTurnWait(int seconds, db::WaitingFor waitingFor) {
  QPointer<QLabel>& notice = shownNotice();
  if (seconds <= 0) {
    delete notice.data();
    return;
  }
  if (!notice) {
    QWidget* window = windowToTell();
    if (!window) return;
    notice = new QLabel(window);
    notice->setObjectName(kNoticeName);
    notice->setFrameShape(QFrame::Box);
    notice->setAutoFillBackground(true);
    notice->setBackgroundRole(QPalette::ToolTipBase);
    notice->setForegroundRole(QPalette::ToolTipText);
    notice->setMargin(8);
  }
  const QString text = waitingFor == db::WaitingFor::Reading
                           ? QStringLiteral("Another station is reading. This save waits for it to finish (%1 s).")
                           : QStringLiteral("Another station is saving. This save waits for its turn (%1 s).");
  notice->setText(text.arg(seconds));
  notice->adjustSize();
  // Centred on the label's parent, not on the window active now: the label stays where it was
  // made.
  const QWidget* window = notice->parentWidget();
  notice->move((window->width() - notice->width()) / 2, (window->height() - notice->height()) / 2);
  notice->raise();
  notice->show();
  // Painted now: the window's thread waits, and its events with it.
  notice->repaint();
}

void showTurnWaits() { db::setTurnWaitNotice(tellTurnWait); }

QWidget* turnWaitNotice() { return shownNotice().data(); }

}  // namespace ui
