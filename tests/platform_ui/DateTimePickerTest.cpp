#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "LocalZone.h"
#include "TestRegistry.h"
#include "ui/DateTimePicker.h"

using ui::DateTimePicker;

class DateTimePickerTest : public QObject {
  Q_OBJECT

 private slots:
  // A new date picker shows today at midnight in the station's form, with its calendar.
  void aNewDatePickerShowsToday() {
    const QDate before = QDate::currentDate();
    DateTimePicker picker(DateTimePicker::Kind::Date);
    const QDate after = QDate::currentDate();
    QVERIFY2(picker.date() == before || picker.date() == after, qPrintable(picker.date().toString()));
    QCOMPARE(picker.time(), QTime(0, 0));
    QCOMPARE(picker.displayFormat(), QStringLiteral("MM/dd/yyyy"));
    QCOMPARE(picker.text(), picker.date().toString("MM/dd/yyyy"));
    QCOMPARE(picker.valueText(), picker.date().toString("MM/dd/yyyy"));
    QVERIFY(picker.calendarPopup());
    QVERIFY(!picker.keyboardTracking());
    QVERIFY(!picker.findChild<QLineEdit*>()->isModified());
  }

  // A new time picker shows the time now, on the day every time picker keeps.
  void aNewTimePickerShowsTheTimeNow() {
    const QTime before = QTime::currentTime().addMSecs(-QTime::currentTime().msec());
    DateTimePicker picker(DateTimePicker::Kind::TimeOfDay);
    const QTime after = QTime::currentTime();
    if (after < before) QSKIP("midnight passed while the picker was made");
    QVERIFY2(picker.time() >= before && picker.time() <= after, qPrintable(picker.time().toString("hh:mm:ss.zzz")));
    QCOMPARE(picker.date(), QDate(2000, 1, 1));
    QCOMPARE(picker.displayFormat(), QStringLiteral("hh:mm:ss AP"));
    QCOMPARE(picker.text(), picker.time().toString("hh:mm:ss AP"));
    QVERIFY(!picker.calendarPopup());
    QVERIFY(!picker.keyboardTracking());
  }

  // The value a new picker starts on is its accepted one: a value the user
  // gives outside the bounds goes back to it, unreported.
  void aNewPickerGoesBackToItsFirstValue() {
    DateTimePicker date(DateTimePicker::Kind::Date);
    const QDate today = date.date();
    date.setEarliest(QDateTime(today, QTime(0, 0)));
    QSignalSpy dateChanged(&date, &DateTimePicker::valueChanged);
    date.setDate(today.addDays(-3));
    QCOMPARE(date.date(), today);
    QCOMPARE(date.text(), today.toString("MM/dd/yyyy"));
    QCOMPARE(dateChanged.count(), 0);

    DateTimePicker time(DateTimePicker::Kind::TimeOfDay);
    const QTime now = time.time();
    time.setLatest(QDateTime(QDate(2000, 1, 1), now));
    QSignalSpy timeChanged(&time, &DateTimePicker::valueChanged);
    time.setTime(now.addSecs(now.hour() < 23 ? 3600 : 59 - now.second()));
    QCOMPARE(time.time(), now);
    QCOMPARE(dateChanged.count() + timeChanged.count(), 0);
  }

  // A value given shows its day and time in every zone, also where that day's
  // midnight or that hour does not exist on the local clock; a bound on that day
  // lets the user pick the day itself and refuses the one before.
  void aValueGivenIsShownAsItIs_data() {
    testsupport::addKeyedMomentColumns();
    testsupport::addKeyedMomentRows("picker");
  }
  void aValueGivenIsShownAsItIs() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, keyed);
    if (!testsupport::LocalZone::known(zone)) QSKIP("this system has no zone of that name");
    const testsupport::LocalZone local(zone);
    DateTimePicker date(DateTimePicker::Kind::Date);
    DateTimePicker time(DateTimePicker::Kind::TimeOfDay);
    date.setValue(QDateTime(QDate(2026, 12, 12), QTime(8, 0), Qt::UTC));
    date.setValue(keyed);
    time.setValue(keyed);
    QCOMPARE(date.date(), keyed.date());
    QCOMPARE(date.valueText(), keyed.toString("MM/dd/yyyy"));
    QCOMPARE(date.text(), keyed.toString("MM/dd/yyyy"));
    QCOMPARE(time.time(), keyed.time());
    QCOMPARE(time.text(), keyed.toString("hh:mm:ss AP"));

    date.setValue(QDateTime(QDate(2026, 12, 12), QTime(8, 0), Qt::UTC));
    QVERIFY(date.setValueText(keyed.toString("MM/dd/yyyy hh:mm:ss AP")));
    QCOMPARE(date.date(), keyed.date());

    date.setEarliest(keyed);
    date.setLatest(keyed);
    date.setDate(keyed.date().addDays(-1));
    QCOMPARE(date.date(), keyed.date());
    date.setDate(keyed.date().addDays(1));
    QCOMPARE(date.date(), keyed.date());
    time.setEarliest(keyed);
    time.setTime(keyed.time().addSecs(-60));
    QCOMPARE(time.time(), keyed.time());
    time.setTime(keyed.time().addSecs(60));
    QCOMPARE(time.time(), keyed.time().addSecs(60));
  }
};

STATION_TEST(DateTimePickerTest);
#include "DateTimePickerTest.moc"
