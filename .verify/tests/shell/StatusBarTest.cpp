/*
 * Starts a whole station and checks the status panels of its main window: 4 and 5 follow the lock
 * keys, 6 and 7 show the server's time and date.
 */
#include "StationFixture.h"
#include "TestRegistry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QWindow>

class StatusBarTest : public QObject {
  Q_OBJECT

 private slots:
  void lockPanelsFollowTheLockKeys() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    mdiDRMenu& w = *station.window;
    // Forces the native window into being; without it windowHandle() below could be null.
    w.winId();
    QCOMPARE(w.Panels(4)->text(), QString("CAPS"));
    QCOMPARE(w.Panels(5)->text(), QString("NUM"));
    // The starting states are read, not assumed, so the test holds whether a lock begins on or
    // off.
    const bool caps = w.Panels(4)->isEnabled();
    const bool num = w.Panels(5)->isEnabled();

    auto press = [&](Qt::Key key) {
      QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
      QCoreApplication::sendEvent(w.windowHandle(), &event);
    };
    press(Qt::Key_CapsLock);
    QCOMPARE(w.Panels(4)->isEnabled(), !caps);
    QCOMPARE(w.Panels(5)->isEnabled(), num);
    press(Qt::Key_NumLock);
    QCOMPARE(w.Panels(5)->isEnabled(), !num);
    // An ordinary key must change nothing, so the second Caps Lock brings the panel back to its
    // first state.
    press(Qt::Key_A);
    press(Qt::Key_CapsLock);
    QCOMPARE(w.Panels(4)->isEnabled(), caps);
  }

  void clockPanelsFollowTheServerClock() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    mdiDRMenu& w = *station.window;
    // The server said 09:30 on 12 December 2026; the panels keep that clock running.
    const QTime shown = QLocale().toTime(w.Panels(6)->text(), QLocale::ShortFormat);
    // Allows a minute either way, so 09:31 passes and 09:32 fails.
    QVERIFY2(qAbs(shown.secsTo(QTime(9, 30))) <= 60, qPrintable(w.Panels(6)->text()));
    QCOMPARE(w.Panels(7)->text(), QLocale().toString(QDate(2026, 12, 12), QLocale::LongFormat));
  }
};

STATION_TEST(StatusBarTest);
#include "StatusBarTest.moc"
