// A save that waits for its turn behind another station's is told over the
// window while it waits, and nothing the nurse keys meanwhile reaches the window
// until the wait is over.
#include "../platform_db/BareDatabase.h"
#include "TestRegistry.h"
#include "db/DbError.h"
#include "ui/TurnWait.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

// Lets the enum travel through addColumn and QFETCH as a column of the data table below.
Q_DECLARE_METATYPE(db::WaitingFor)

class TurnWaitTest : public QObject {
  Q_OBJECT

 private slots:
  void theWaitIsShownOverTheWindowUntilItEnds() {
    BareDatabase database;
    QWidget window;
    auto* entry = new QLineEdit(&window);
    (new QVBoxLayout(&window))->addWidget(entry);
    window.resize(480, 320);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    entry->setFocus();

    struct Seen {
      QString notice;
      QString typed;
    };
    QList<Seen> seen;
    // Shows the notice first and then records what the window holds, so each entry is the state
    // right after one report. A notice counts as shown only when it is a visible child label of
    // this very window; otherwise its text is recorded as empty.
    db::setTurnWaitNotice([&](int seconds, db::WaitingFor waitingFor) {
      ui::tellTurnWait(seconds, waitingFor);
      const auto* notice = qobject_cast<const QLabel*>(ui::turnWaitNotice());
      const bool shown = notice && notice->parentWidget() == &window && notice->isVisible();
      seen << Seen{shown ? notice->text() : QString(), entry->text()};
    });
    // The callback refers to locals of this test. The guard is declared after them and so runs
    // before they are destroyed, also when a failed check returns early.
    const auto untold = qScopeGuard([] { db::setTurnWaitNotice({}); });

    // This transaction stays open for the whole attempt of the second connection, so its
    // beginTrans can only wait until the two-second timeout ends it with a DbError.
    database.connection->beginTrans();
    auto station = database.open();
    station->setCommandTimeout(2);
    // Posted rather than sent, the key press lies in the event queue while beginTrans blocks. If
    // the wait let keys through, a recorded entry would read "a" instead of nothing.
    QCoreApplication::postEvent(entry, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, station->beginTrans());
    database.connection->rollbackTrans();

    // At least one report during the wait and one at its end. The loop stops before the last
    // entry, which is checked separately to show no notice.
    QVERIFY2(seen.size() >= 2, qPrintable(QString::number(seen.size())));
    const QRegularExpression waiting(R"(^Another station is saving\. This save waits for its turn \(\d s\)\.$)");
    for (qsizetype i = 0; i + 1 < seen.size(); ++i) {
      QVERIFY2(waiting.match(seen[i].notice).hasMatch(), qPrintable(seen[i].notice));
      QCOMPARE(seen[i].typed, QString());
    }
    QCOMPARE(seen.last().notice, QString());
    QVERIFY(!ui::turnWaitNotice());
    // The key waited for the window, not lost.
    QCoreApplication::processEvents();
    QCOMPARE(entry->text(), QString("a"));
  }

  // The notice names what the save waits for.
  void theNoticeSaysWhatTheSaveWaitsFor_data() {
    QTest::addColumn<db::WaitingFor>("waitingFor");
    QTest::addColumn<QString>("text");
    QTest::newRow("another station's save")
        << db::WaitingFor::Saving << "Another station is saving. This save waits for its turn (3 s).";
    QTest::newRow("another station's read")
        << db::WaitingFor::Reading << "Another station is reading. This save waits for it to finish (3 s).";
  }
  void theNoticeSaysWhatTheSaveWaitsFor() {
    QFETCH(db::WaitingFor, waitingFor);
    QFETCH(QString, text);
    QWidget window;
    window.resize(480, 320);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ui::tellTurnWait(3, waitingFor);
    const auto* notice = qobject_cast<const QLabel*>(ui::turnWaitNotice());
    QVERIFY(notice);
    QCOMPARE(notice->text(), text);
    // Zero seconds means the wait is over and takes the notice away.
    ui::tellTurnWait(0);
    QVERIFY(!ui::turnWaitNotice());
  }
};
STATION_TEST(TurnWaitTest);
#include "TurnWaitTest.moc"
