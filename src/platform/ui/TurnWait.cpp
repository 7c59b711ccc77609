#include "TurnWait.h"

#include "db/EmbeddedDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace ui {

namespace {

const char* kNoticeName = "turnWaitNotice";

QPointer<QLabel>& shownNotice() {
  static QPointer<QLabel> notice;
  return notice;
}

int& startingUp() {
  static int starting = 0;
  return starting;
}

QWidget* windowToTell() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

QString waitText(db::WaitingFor waitingFor) {
  if (startingUp() > 0)
    return waitingFor == db::WaitingFor::Reading
               ? QStringLiteral("Another station is reading. This station starts once it is done (%1 s).")
               : QStringLiteral("Another station is saving. This station starts once it is done (%1 s).");
  return waitingFor == db::WaitingFor::Reading
             ? QStringLiteral("Another station is reading. This save waits for it to finish (%1 s).")
             : QStringLiteral("Another station is saving. This save waits for its turn (%1 s).");
}

// A window of its own is painted only once the window system has shown it,
// which the waiting thread would otherwise never hear of: it hears of it now,
// as a splash screen does before any event loop runs. No station timer runs
// yet while the station starts.
void showOnScreen(QWidget& notice) {
  notice.show();
  QElapsedTimer waited;
  waited.start();
  constexpr int kLongestMilliseconds = 500;
  while (!notice.windowHandle()->isExposed() && waited.elapsed() < kLongestMilliseconds)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
}

// The notice made, told `text` and shown: over `window`, or in a window of its
// own in the middle of the screen when there is none.
void tell(QPointer<QLabel>& notice, const QString& name, QWidget* window, const QString& text) {
  const bool made = !notice;
  if (made) {
    notice = new QLabel(window);
    notice->setObjectName(name);
    if (!window) {
      notice->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
      notice->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    notice->setFrameShape(QFrame::Box);
    notice->setAutoFillBackground(true);
    notice->setBackgroundRole(QPalette::ToolTipBase);
    notice->setForegroundRole(QPalette::ToolTipText);
    notice->setMargin(8);
  }
  notice->setText(text);
  notice->adjustSize();
  if (const QWidget* parent = notice->parentWidget())
    notice->move((parent->width() - notice->width()) / 2, (parent->height() - notice->height()) / 2);
  else if (const QScreen* screen = QGuiApplication::primaryScreen())
    notice->move(screen->availableGeometry().center() - notice->rect().center());
  notice->raise();
  if (made && notice->isWindow())
    showOnScreen(*notice);
  else
    notice->show();
  // Painted now: the window's thread waits, and its events with it.
  notice->repaint();
}

QPointer<QLabel>& shownUpgradeNotice() {
  static QPointer<QLabel> notice;
  return notice;
}

}  // namespace

StartUpWaits::StartUpWaits() { ++startingUp(); }

StartUpWaits::~StartUpWaits() { --startingUp(); }

void tellTurnWait(int seconds, db::WaitingFor waitingFor) {
  QPointer<QLabel>& notice = shownNotice();
  if (seconds <= 0) {
    delete notice.data();
    return;
  }
  QWidget* window = notice ? notice->parentWidget() : startingUp() > 0 ? nullptr : windowToTell();
  if (!notice && !window && startingUp() == 0) return;
  tell(notice, kNoticeName, window, waitText(waitingFor).arg(seconds));
}

void tellDatabaseUpgrade(bool working) {
  QPointer<QLabel>& notice = shownUpgradeNotice();
  if (!working) {
    delete notice.data();
    return;
  }
  // Nothing of the station is on screen yet while its database opens.
  tell(notice, "databaseUpgradeNotice", nullptr,
       QStringLiteral("The database is being brought up to date. This may take a minute; the station starts once it "
                      "is done."));
}

void showTurnWaits() {
  db::setTurnWaitNotice(tellTurnWait);
  db::setUpgradeNotice(tellDatabaseUpgrade);
}

QWidget* turnWaitNotice() { return shownNotice().data(); }

QWidget* databaseUpgradeNotice() { return shownUpgradeNotice().data(); }

}  // namespace ui
