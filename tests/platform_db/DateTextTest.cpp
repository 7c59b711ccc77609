/*
 * Pins down how dates pass between text and Qt values: reading the forms that arrive, writing the
 * stored form, and writing the month-first form for lists. Reading gives an optional, empty where
 * the text is refused, so the checks test it before they use the value. Writing gives an empty
 * text for an invalid date. Where Qt can format the same value, several checks compare with Qt's
 * own output as well as the typed table. The final slot works on the process's TZ variable, which
 * it saves first and puts back at its end.
 */
#include "TestRegistry.h"
#include "db/DateText.h"
#include "db/Recordset.h"

#include <QFileInfo>
#include <QTest>
#include <QTimeZone>

// Qt Test runs a slot once for each row added by the slot of the same name ending in _data, so the
// two names must be changed together. QFETCH finds a column by its name and type, which must match
// addColumn exactly.
class DateTextTest : public QObject {
  Q_OBJECT
 private slots:
  void readsEveryFormTheStationSends_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    // Both 03 and 05 could be a month, so only the expected text fixes the order: March 5, not May
    // 3. The hour 02 PM becomes 14.
    QTest::newRow("month first, 12-hour") << "03/05/2024 02:15:09 PM"
                                          << "2024-03-05 14:15:09";
    // In 12-hour text 12 AM is hour 0, while 12 PM in the next row stays 12; adding 12 for every
    // PM would give 24.
    QTest::newRow("midnight hour") << "12/12/2026 12:05:00 AM"
                                   << "2026-12-12 00:05:00";
    QTest::newRow("noon hour") << "12/12/2026 12:05:00 PM"
                               << "2026-12-12 12:05:00";
    // Text without a time is read as midnight of that day.
    QTest::newRow("date alone, trailing blank") << "12/01/2026 "
                                                << "2026-12-01 00:00:00";
    QTest::newRow("year first with slashes") << "2026/12/01"
                                             << "2026-12-01 00:00:00";
    QTest::newRow("stored form") << "2026-12-01 08:00:00"
                                 << "2026-12-01 08:00:00";
    QTest::newRow("24-hour with seconds") << "12/01/2026 17:45:10"
                                          << "2026-12-01 17:45:10";
    // Text without a date falls on 1900-01-01, the base date of the server's datetime.
    QTest::newRow("time alone") << "2:00:00 PM"
                                << "1900-01-01 14:00:00";
    // The stored form ends at whole seconds, so .123 is accepted on reading and does not appear in
    // the output.
    QTest::newRow("server fraction") << "2026-12-01 08:00:00.123"
                                     << "2026-12-01 08:00:00";
    QTest::newRow("day as the station writes it") << "12/12/2026"
                                                  << "2026-12-12 00:00:00";
    QTest::newRow("leap day") << "02/29/2028"
                              << "2028-02-29 00:00:00";
    QTest::newRow("first day of the year, leading blank") << " 01/01/2027"
                                                          << "2027-01-01 00:00:00";
    // Single-digit month, day and hour are accepted and the missing seconds count as 0: 9:05 PM
    // becomes 21:05:00.
    QTest::newRow("month and day without zeros") << "3/6/2026 9:05 PM"
                                                 << "2026-03-06 21:05:00";
    QTest::newRow("yyyymmdd") << "20260306"
                              << "2026-03-06 00:00:00";
    QTest::newRow("dd-Mon-yyyy with AM") << "12-Dec-2026 9:30 AM"
                                         << "2026-12-12 09:30:00";
    // Two blanks stand before the one-digit day and none before AM, so neither spacing may be
    // required to be a single blank.
    QTest::newRow("Mon dd yyyy, server default text") << "Mar  6 2026 12:00AM"
                                                      << "2026-03-06 00:00:00";
    QTest::newRow("month name written out") << "December 12, 2026"
                                            << "2026-12-12 00:00:00";
  }
  void readsEveryFormTheStationSends() {
    QFETCH(QString, text);
    QFETCH(QString, stored);
    const auto dt = db::parseDateText(text);
    // QVERIFY2 leaves the slot on failure, so the dereference below is reached only with a value;
    // the message names the refused text.
    QVERIFY2(dt.has_value(), qPrintable(text));
    QCOMPARE(db::toStoredText(*dt), stored);
  }

  void refusesWhatIsNotADate_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("February 30") << "02/30/2026";
    // An AM or PM mark needs an hour from 1 to 12; 13 is refused although it would pass on a
    // 24-hour clock.
    QTest::newRow("13 PM") << "12/01/2026 13:00:00 PM";
    QTest::newRow("words") << "tomorrow";
    // 25 is taken as the month and refused. The parts are not swapped to make a date fit, since
    // 05/12 could then mean either order.
    QTest::newRow("day first") << "25/12/2026";
    QTest::newRow("month 00") << "00/12/2026";
    QTest::newRow("day 00") << "12/00/2026";
    // 2026 does not divide by 4, so it has no February 29; the same day in 2028 is accepted above.
    QTest::newRow("leap day of a common year") << "02/29/2026";
    QTest::newRow("year 0000") << "12/12/0000";
    // The third character of the year is the letter O, not a zero.
    QTest::newRow("a letter in the year") << "12/12/2O26";
    // Blanks around a date are accepted above, but one inside a number is not.
    QTest::newRow("a blank in the month") << "1 /12/2026";
    QTest::newRow("month 13 with a time") << "13/12/2026 9:30:00";
    QTest::newRow("31 February by name") << "31-Feb-2026";
    QTest::newRow("no such month") << "12-Dex-2026";
  }
  void refusesWhatIsNotADate() {
    QFETCH(QString, text);
    QVERIFY(!db::parseDateText(text).has_value());
  }

  // Every date bound to a statement is written in the stored form, as Qt's own
  // formatting writes it.
  void theStoredFormOfADateTime_data() {
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("stored");
    QTest::newRow("midnight") << QDateTime(QDate(2026, 12, 12), QTime(0, 0)) << "2026-12-12 00:00:00";
    // The 999 milliseconds are cut, not rounded; rounding up would move the value into 2027.
    QTest::newRow("last moment of the year")
        << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)) << "2026-12-31 23:59:59";
    QTest::newRow("leap day, afternoon") << QDateTime(QDate(2028, 2, 29), QTime(14, 5, 9)) << "2028-02-29 14:05:09";
    // Years below 1000 are padded to four digits, which keeps stored texts of four-digit years
    // sorting in date order.
    QTest::newRow("first year") << QDateTime(QDate(1, 1, 1), QTime(0, 0)) << "0001-01-01 00:00:00";
    QTest::newRow("three-digit year") << QDateTime(QDate(999, 3, 4), QTime(5, 6, 7)) << "0999-03-04 05:06:07";
    QTest::newRow("last four-digit year") << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)) << "9999-12-31 23:59:59";
    QTest::newRow("five-digit year") << QDateTime(QDate(10000, 1, 1), QTime(0, 0)) << "10000-01-01 00:00:00";
    QTest::newRow("no date-time") << QDateTime() << "";
  }
  void theStoredFormOfADateTime() {
    QFETCH(QDateTime, value);
    QFETCH(QString, stored);
    QCOMPARE(db::toStoredText(value), stored);
    // Holds for the invalid row too, because Qt formats an invalid QDateTime as an empty string.
    QCOMPARE(db::toStoredText(value), value.toString("yyyy-MM-dd HH:mm:ss"));
  }

  void sendsDatesMonthFirstWithAmPm() {
    // Hour 15 is written as 03 PM, and January 2 as 01/02, with both parts small enough to show a
    // swap.
    QCOMPARE(db::toUsDateTimeText(QDateTime(QDate(2026, 1, 2), QTime(15, 4, 5))), QString("01/02/2026 03:04:05 PM"));
  }

  void aDateIsWrittenAsQtWritesIt_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first of the year") << QDate(2026, 1, 1) << "01/01/2026";
    QTest::newRow("last of the year") << QDate(2026, 12, 31) << "12/31/2026";
    QTest::newRow("the server's first day") << QDate(1900, 1, 1) << "01/01/1900";
    QTest::newRow("a leap day") << QDate(2028, 2, 29) << "02/29/2028";
    QTest::newRow("three-digit year") << QDate(999, 7, 4) << "07/04/0999";
    QTest::newRow("year one") << QDate(1, 1, 1) << "01/01/0001";
    QTest::newRow("last year there is") << QDate(9999, 12, 31) << "12/31/9999";
    // The expected text comes from Qt here, so the row asks for agreement with Qt rather than for
    // a typed form.
    QTest::newRow("past year 9999") << QDate(10000, 3, 5) << QLocale::c().toString(QDate(10000, 3, 5), "MM/dd/yyyy");
    QTest::newRow("no date") << QDate() << "";
  }
  void aDateIsWrittenAsQtWritesIt() {
    QFETCH(QDate, date);
    QFETCH(QString, shown);
    QCOMPARE(db::toUsDateText(date), shown);
    // Checks the table's own text against Qt, so a mistyped expectation cannot pass unnoticed.
    if (date.isValid()) QCOMPARE(shown, date.toString("MM/dd/yyyy"));
    // A date-time at midnight shows as its date alone, at any other time in full.
    if (date.isValid()) {
      QCOMPARE(db::toUsDateOrDateTimeText(QDateTime(date, QTime(0, 0))), shown);
      // One second past midnight is enough to bring the time back: 01/01/2026 becomes "01/01/2026
      // 12:00:01 AM".
      if (date.year() < 10000)
        QCOMPARE(db::toUsDateOrDateTimeText(QDateTime(date, QTime(0, 0, 1))), shown + " 12:00:01 AM");
    }
  }

  void listFormAroundTheClock_data() {
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("shown");
    // Unlike toUsDateOrDateTimeText, this form writes the time even at midnight.
    QTest::newRow("midnight") << QDateTime(QDate(2026, 12, 12), QTime(0, 0)) << "12/12/2026 12:00:00 AM";
    QTest::newRow("a second before noon")
        << QDateTime(QDate(2026, 12, 12), QTime(11, 59, 59)) << "12/12/2026 11:59:59 AM";
    QTest::newRow("noon") << QDateTime(QDate(2026, 12, 12), QTime(12, 0)) << "12/12/2026 12:00:00 PM";
    QTest::newRow("last second of the year")
        << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 997)) << "12/31/2026 11:59:59 PM";
    QTest::newRow("the server's first day") << QDateTime(QDate(1900, 1, 1), QTime(0, 0)) << "01/01/1900 12:00:00 AM";
    QTest::newRow("not a date") << QDateTime() << "";
  }
  void listFormAroundTheClock() {
    QFETCH(QDateTime, value);
    QFETCH(QString, shown);
    QCOMPARE(db::toUsDateTimeText(value), shown);
    // The C locale keeps the AM and PM words the same whatever the machine's language.
    if (value.isValid()) QCOMPARE(shown, QLocale::c().toString(value, "MM/dd/yyyy hh:mm:ss AP"));
  }

  void readsTheStoredFormAndFallsBack_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QDateTime>("value");  // invalid: no date
    QTest::newRow("stored form") << QByteArray("2026-12-12 20:25:00")
                                 << db::wallClock(QDate(2026, 12, 12), QTime(20, 25));
    QTest::newRow("midnight") << QByteArray("2026-12-12 00:00:00") << db::wallClock(QDate(2026, 12, 12), QTime(0, 0));
    QTest::newRow("milliseconds") << QByteArray("2026-12-11 23:59:59.997")
                                  << db::wallClock(QDate(2026, 12, 11), QTime(23, 59, 59, 997));
    // Fraction digits count from the left: .5 is 500 milliseconds, not 5.
    QTest::newRow("tenths") << QByteArray("2026-12-11 23:59:59.5")
                            << db::wallClock(QDate(2026, 12, 11), QTime(23, 59, 59, 500));
    // Digits past the third are dropped, so .9971234 gives 997.
    QTest::newRow("seven digits, cut to milliseconds")
        << QByteArray("2026-12-11 23:59:59.9971234") << db::wallClock(QDate(2026, 12, 11), QTime(23, 59, 59, 997));
    QTest::newRow("another form the server reads")
        << QByteArray("12/12/2026 08:25:00 PM") << db::wallClock(QDate(2026, 12, 12), QTime(20, 25));
    QTest::newRow("February 30") << QByteArray("2026-02-30 00:00:00") << QDateTime();
    // Hour 24 is refused, not carried over to midnight of the next day.
    QTest::newRow("hour 24") << QByteArray("2026-12-12 24:00:00") << QDateTime();
    // A dot must be followed by at least one digit, though the text before it is a full date-time.
    QTest::newRow("a dot and nothing") << QByteArray("2026-12-12 20:25:00.") << QDateTime();
    QTest::newRow("a letter in the year") << QByteArray("2O26-12-12 08:00:00") << QDateTime();
    QTest::newRow("a letter in the fraction") << QByteArray("2026-12-12 20:25:00.9x7") << QDateTime();
    QTest::newRow("a remark") << QByteArray("MOTHER'S CHART") << QDateTime();
  }
  void readsTheStoredFormAndFallsBack() {
    QFETCH(QByteArray, stored);
    QFETCH(QDateTime, value);
    // The text goes in as a pointer and a length; the cast is needed because QByteArray counts in
    // qsizetype.
    const auto dt = db::parseStoredText(stored.constData(), static_cast<int>(stored.size()));
    // An invalid expected value stands for a refusal, so one column covers both outcomes.
    QCOMPARE(dt.has_value(), value.isValid());
    if (dt) QCOMPARE(*dt, value);
  }

  void listTextOfAField_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("date-time") << QVariant(db::wallClock(QDate(2026, 12, 9), QTime(17, 15)))
                               << "12/09/2026 05:15:00 PM";
    // A plain date has no time of its own and is listed as midnight, in full.
    QTest::newRow("date") << QVariant(QDate(2026, 12, 9)) << "12/09/2026 12:00:00 AM";
    // Text that reads as a date is rewritten in the list form; other text, as in the next row,
    // only loses its trailing blanks.
    QTest::newRow("a date's text") << QVariant(QString("2026-12-09 17:15:00 ")) << "12/09/2026 05:15:00 PM";
    QTest::newRow("other text, trailing blanks") << QVariant(QString("PENDING  ")) << "PENDING";
    QTest::newRow("Null") << QVariant() << "";
    // This QVariant has a type but no value: isValid() is true and isNull() is true, so testing
    // validity alone would miss it.
    QTest::newRow("Null date-time") << QVariant(QMetaType::fromType<QDateTime>()) << "";
  }
  void listTextOfAField() {
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    QCOMPARE(db::toListText(value), shown);
  }

  void recordsForAListShowTheirDatesOnly() {
    // One row holds a text, a date-time, a date, a number and a Null, so each kind is seen passing
    // through the same call.
    const db::Recordset records(
        {"Slip", "Posted", "Day", "Qty", "Revoked"},
        {{QString("C1043D"), db::wallClock(QDate(2026, 12, 9), QTime(17, 15)), QDate(2026, 12, 9), 2, QVariant()}});
    const db::Recordset listed = db::withListDates(records);
    QCOMPARE(listed.columnNames(), records.columnNames());
    const std::vector<QVariant> row = listed.rows().front();
    QCOMPARE(row[0], QVariant(QString("C1043D")));
    QCOMPARE(row[1], QVariant(QString("12/09/2026 05:15:00 PM")));
    QCOMPARE(row[2], QVariant(QString("12/09/2026 12:00:00 AM")));
    QCOMPARE(row[3], QVariant(2));
    // A Null stays Null in the recordset, although toListText turns a Null into empty text.
    QVERIFY(row[4].isNull());
  }

  // The zone file is named only where nothing names a zone, and names the
  // same zone: local times come out as before. A zone already set stays.
  void theZoneFileIsNamedOnlyWhereNoZoneIsSet() {
    if (!QFileInfo::exists("/etc/localtime")) QSKIP("this system has no zone file");
    // qgetenv gives an empty array both for an unset variable and for an empty one, so whether it
    // was set is kept apart.
    const bool wasSet = qEnvironmentVariableIsSet("TZ");
    const QByteArray saved = qgetenv("TZ");
    qunsetenv("TZ");
    // The zone and both moments are taken while TZ is unset, before the call, to serve as the
    // values it must not alter.
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    const qint64 midnight = QDateTime(QDate(2026, 12, 12), QTime(0, 0)).toSecsSinceEpoch();
    // A December and a July time are both compared, since a zone with summer time has a different
    // offset in each.
    const qint64 summer = QDateTime(QDate(2026, 7, 1), QTime(8, 30)).toSecsSinceEpoch();
    db::readLocalTimeZoneOnce();
    // The leading colon tells the C library that the rest names a zone file.
    QCOMPARE(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    QCOMPARE(QTimeZone::systemTimeZoneId(), zone);
    QCOMPARE(QDateTime(QDate(2026, 12, 12), QTime(0, 0)).toSecsSinceEpoch(), midnight);
    QCOMPARE(QDateTime(QDate(2026, 7, 1), QTime(8, 30)).toSecsSinceEpoch(), summer);
    qputenv("TZ", "Asia/Manila");
    db::readLocalTimeZoneOnce();
    QCOMPARE(qgetenv("TZ"), QByteArray("Asia/Manila"));
    if (wasSet)
      qputenv("TZ", saved);
    else
      qunsetenv("TZ");
  }
};
STATION_TEST(DateTextTest);
#include "DateTextTest.moc"
