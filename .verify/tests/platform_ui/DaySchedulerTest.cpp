// The day scheduler places an entry by its room and its time on the day, and a
// click picks the entry under it.
#include <QSignalSpy>
#include <QTest>

#include "TestRegistry.h"
#include "ui/DayScheduler.h"

namespace {

// Two rooms, 7:00 AM for twelve hours in half hours, 400 pixels wide.
struct Day {
  ui::DayScheduler scheduler;
  Day() {
    scheduler.addRoom("OR 1 - MAIN");
    scheduler.addRoom("OR 2 - OBSTETRIC");
    scheduler.setDayStart(QTime(7, 0));
    scheduler.setDayLength(720);
    scheduler.setIncrement(30);
    scheduler.resize(400, scheduler.sizeHint().height());
  }
  int add(const QString& room, const QTime& start, int length) {
    scheduler.addEntry({QDate(2026, 12, 12), room, start, length, "REYES, MARIA LOURDES - LSCS", "ELECTIVE"});
    return int(scheduler.entries().size()) - 1;
  }
};

}  // namespace

class DaySchedulerTest : public QObject {
  Q_OBJECT

 private slots:
  // An hour is two rows, whatever the font; the second room lies to the right.
  void anEntryTakesItsRoomAndItsTime() {
    Day d;
    const QRect first = d.scheduler.entryRect(d.add("OR 1 - MAIN", QTime(8, 0), 60));
    const QRect half = d.scheduler.entryRect(d.add("OR 1 - MAIN", QTime(9, 0), 30));
    QVERIFY(!first.isEmpty());
    QCOMPARE(half.top() - first.top(), first.height());
    QCOMPARE(half.height() * 2, first.height());
    const QRect other = d.scheduler.entryRect(d.add("OR 2 - OBSTETRIC", QTime(8, 0), 60));
    QCOMPARE(other.top(), first.top());
    QVERIFY(other.left() >= first.right());
  }

  void whatLiesOutsideTheDayIsNotShown_data() {
    QTest::addColumn<QString>("room");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("shown");
    QTest::newRow("inside") << "OR 1 - MAIN" << QTime(18, 30) << 30 << true;
    QTest::newRow("after the day's end") << "OR 1 - MAIN" << QTime(19, 0) << 30 << false;
    QTest::newRow("before the start, running into the day") << "OR 1 - MAIN" << QTime(6, 30) << 60 << true;
    QTest::newRow("before the start") << "OR 1 - MAIN" << QTime(6, 0) << 30 << false;
    QTest::newRow("a room not shown") << "OR 3 - OLD WING" << QTime(9, 0) << 60 << false;
    QTest::newRow("no start") << "OR 1 - MAIN" << QTime() << 60 << false;
  }
  void whatLiesOutsideTheDayIsNotShown() {
    QFETCH(QString, room);
    QFETCH(QTime, start);
    QFETCH(int, length);
    QFETCH(bool, shown);
    Day d;
    const QRect box = d.scheduler.entryRect(d.add(room, start, length));
    QCOMPARE(!box.isEmpty(), shown);
    if (shown) QVERIFY(QRect(QPoint(0, 0), d.scheduler.size()).contains(box));
  }

  // The click picks the entry under it, the later one where two overlap; a
  // click beside every entry picks nothing.
  void aClickPicksTheEntryUnderIt() {
    Day d;
    d.add("OR 1 - MAIN", QTime(8, 0), 120);
    const int later = d.add("OR 1 - MAIN", QTime(9, 0), 60);
    QSignalSpy picked(&d.scheduler, &ui::DayScheduler::entrySelected);
    QTest::mouseClick(&d.scheduler, Qt::LeftButton, {}, d.scheduler.entryRect(later).center());
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.first().first().toInt(), later);
    QCOMPARE(d.scheduler.selectedEntry()->start, QTime(9, 0));
    QTest::mouseClick(&d.scheduler, Qt::LeftButton, {}, QPoint(d.scheduler.width() - 5, 5));
    QCOMPARE(picked.size(), 1);
    d.scheduler.clearEntries();
    QVERIFY(!d.scheduler.selectedEntry());
  }

  void aDayWithoutLengthOrStepIsRefused() {
    ui::DayScheduler scheduler;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, scheduler.setDayLength(0));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, scheduler.setIncrement(-30));
    QCOMPARE(scheduler.dayLength(), 600);
    QCOMPARE(scheduler.increment(), 30);
  }
};
STATION_TEST(DaySchedulerTest);
#include "DaySchedulerTest.moc"
