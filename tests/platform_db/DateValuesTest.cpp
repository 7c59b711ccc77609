// Dates read back as the server's driver gives them: a datetime or smalldatetime
// column, and every expression whose type is datetime, as a wall-clock date-time
// (no time zone); a date column as a QDate; a date converted to text stays text; Null stays Null.
#include "BareDatabase.h"
#include "LocalZone.h"
#include "TestRegistry.h"

#include "db/DateText.h"

#include <QTest>

namespace {

// The statements depend on their order: table, rows, then the view over it. Stay 2612001 has an
// evening time, a Null OperationEnd and a date's text in Remarks. Stay 2612002 has midnight,
// milliseconds and a BirthDay stored with a time part. The tests below rely on these differences,
// so changing a value here changes their expected results.
const QStringList kFixture{
    "CREATE TABLE STATION.tbDeliveryDates (IDNum TEXT COLLATE TSQL, DateofDelivery DATETIME, "
    "Noticedate SMALLDATETIME, BirthDay DATE, OperationEnd DATETIME, Remarks TEXT COLLATE TSQL)",
    "INSERT INTO STATION.tbDeliveryDates VALUES ('2612001', '2026-12-12 20:25:00', '2026-12-12 20:25:00', "
    "'2026-12-12', NULL, '2026-12-12 20:25:00'), ('2612002', '2026-12-12 00:00:00', '2026-12-11 23:59:00', "
    "'2026-12-12 00:00:00', '2026-12-11 23:59:59.997', 'MOTHER''S CHART')",
    "CREATE VIEW STATION.vwDeliveryDates AS SELECT IDNum, DateofDelivery AS Delivered FROM tbDeliveryDates",
};

// Both tails begin with a blank because they are appended directly to a select list, and each
// picks exactly one row.
const char* kFirst = " FROM STATION..tbDeliveryDates WHERE IDNum = '2612001'";
const char* kSecond = " FROM STATION..tbDeliveryDates WHERE IDNum = '2612002'";

// Builds the expected date-time from its parts; those left out are zero, so at(2026, 12, 12) is
// midnight. Returning a QVariant lets it go straight into the expected column.
QVariant at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return db::wallClock(QDate(y, mo, d), QTime(h, mi, s, ms));
}

}  // namespace

// Each test row runs against its own database: init builds it and cleanup drops it, so no row
// depends on what another ran.
class DateValuesTest : public QObject {
  Q_OBJECT
  std::unique_ptr<BareDatabase> db_;

 private slots:
  // Qt Test calls this before every data row, not once per slot.
  void init() {
    db_ = std::make_unique<BareDatabase>();
    db_->create(kFixture);
  }
  void cleanup() { db_.reset(); }

  void datesReadBackAsTheServersDriverGivesThem_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("field");  // empty: the first
    QTest::addColumn<QVariant>("expected");
    // The tails are made QStrings so that a literal plus a tail joins text; two char pointers
    // cannot be added.
    const QString first(kFirst);
    const QString second(kSecond);
    QTest::newRow("datetime column") << "SELECT DateofDelivery" + first << "" << at(2026, 12, 12, 20, 25);
    QTest::newRow("smalldatetime column") << "SELECT Noticedate" + first << "" << at(2026, 12, 12, 20, 25);
    // Expects a QDate with no time part, which the type check in the test tells from a date-time
    // at midnight.
    QTest::newRow("date column") << "SELECT BirthDay" + first << "" << QVariant(QDate(2026, 12, 12));
    QTest::newRow("date at midnight") << "SELECT DateofDelivery" + second << "" << at(2026, 12, 12);
    QTest::newRow("milliseconds") << "SELECT OperationEnd" + second << "" << at(2026, 12, 11, 23, 59, 59, 997);
    // The expected QVariant has no type, and types are compared, so a Null that still carried a
    // date-time type would fail.
    QTest::newRow("Null") << "SELECT OperationEnd" + first << "" << QVariant();
    // The column's declared type decides, not how the text looks: the same characters in a
    // DATETIME column come back as a date-time.
    QTest::newRow("a date's text in a text column")
        << "SELECT Remarks" + first << "" << QVariant(QString("2026-12-12 20:25:00"));
    // The rows that use the clock expect it to stand at 2026-12-12 09:30.
    QTest::newRow("GETDATE()") << "SELECT GETDATE() AS Now"
                               << "Now" << at(2026, 12, 12, 9, 30);
    // A bare number added to a datetime counts days, so 1 moves 20:25 on the 12th to 20:25 on the
    // 13th.
    QTest::newRow("a day added to a column")
        << "SELECT DateofDelivery + 1 AS NextDay" + first << "NextDay" << at(2026, 12, 13, 20, 25);
    QTest::newRow("a day taken from GETDATE()") << "SELECT GETDATE() - 1"
                                                << "" << at(2026, 12, 11, 9, 30);
    QTest::newRow("DATEADD a day to a column")
        << "SELECT DATEADD(day, 1, DateofDelivery)" + first << "" << at(2026, 12, 13, 20, 25);
    // February has no 31st, so the day is held to the month's last: January 31 plus a month is
    // February 28, not March 3.
    QTest::newRow("DATEADD a month past a month's end") << "SELECT DATEADD(mm, 1, '2026-01-31')"
                                                        << "" << at(2026, 2, 28);
    QTest::newRow("CONVERT text to datetime") << "SELECT CONVERT(datetime, '12/12/2026 8:25 PM')"
                                              << "" << at(2026, 12, 12, 20, 25);
    QTest::newRow("CAST text as datetime") << "SELECT CAST('2026-12-12 20:25' AS datetime)"
                                           << "" << at(2026, 12, 12, 20, 25);
    // Style 101 is mm/dd/yyyy, ten characters, so varchar(10) holds the date exactly.
    QTest::newRow("CONVERT to varchar with a style stays text")
        << "SELECT CONVERT(varchar(10), DateofDelivery, 101)" + first << "" << QVariant(QString("12/12/2026"));
    QTest::newRow("ISNULL over a null date is 1900-01-01")
        << "SELECT ISNULL(OperationEnd, '')" + first << "" << at(1900, 1, 1);
    // OperationEnd is Null for the first stay, so the result comes from DateofDelivery and must
    // still be typed as a date-time.
    QTest::newRow("COALESCE over a null date")
        << "SELECT COALESCE(OperationEnd, DateofDelivery)" + first << "" << at(2026, 12, 12, 20, 25);
    // "Latest = ..." is the server's other way of naming a column. Of the two deliveries, at 20:25
    // and at midnight of the same day, the later is the first stay's.
    QTest::newRow("MAX of a date column") << "SELECT Latest = MAX(DateofDelivery) FROM STATION..tbDeliveryDates"
                                          << "Latest" << at(2026, 12, 12, 20, 25);
    // MIN passes over Nulls, so the single filled OperationEnd is the answer, milliseconds
    // included.
    QTest::newRow("MIN in a subquery") << "SELECT (SELECT MIN(d.OperationEnd) FROM STATION..tbDeliveryDates d) AS x"
                                       << "x" << at(2026, 12, 11, 23, 59, 59, 997);
    QTest::newRow("CASE of dates") << "SELECT CASE WHEN OperationEnd IS NULL THEN DateofDelivery ELSE OperationEnd "
                                      "END AS Ended" +
                                          first
                                   << "Ended" << at(2026, 12, 12, 20, 25);
    // The view renames the column, so the date type has to be found through the view and its
    // alias.
    QTest::newRow("a column through a view")
        << "SELECT v.Delivered FROM STATION..vwDeliveryDates v WHERE v.IDNum = '2612002'"
        << "Delivered" << at(2026, 12, 12);
    // The procedure rows run a single call and read one named field each from its one-row result,
    // which holds columns, an aggregate, the clock and converted text side by side.
    QTest::newRow("procedure: a column") << "STATION..test_DeliveryDates '2612001'"
                                         << "DateofDelivery" << at(2026, 12, 12, 20, 25);
    QTest::newRow("procedure: MAX in a subquery") << "STATION..test_DeliveryDates '2612001'"
                                                  << "Latest" << at(2026, 12, 12, 20, 25);
    QTest::newRow("procedure: IFNULL over a null date") << "STATION..test_DeliveryDates '2612001'"
                                                        << "Ended" << at(2026, 12, 12, 20, 25);
    QTest::newRow("procedure: the clock") << "STATION..test_DeliveryDates '2612002'"
                                          << "Now" << at(2026, 12, 12, 9, 30);
    QTest::newRow("procedure: a date as text stays text") << "STATION..test_DeliveryDates '2612002'"
                                                          << "Shown" << QVariant(QString("12/12/2026"));
  }
  void datesReadBackAsTheServersDriverGivesThem() {
    QFETCH(QString, sql);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);
    const db::Recordset r = db_->connection->open(sql);
    // The checks below read the current row, so the query must give exactly one.
    QCOMPARE(r.recordCount(), 1);
    // Expressions without an alias have no dependable name, so an empty field means the first
    // column.
    const QVariant value = field.isEmpty() ? r.field(0).value() : r.value(field);
    // Comparing types first catches a date returned as text, or a date-time where a date is due,
    // and reports it as such.
    QCOMPARE(value.typeId(), expected.typeId());
    QCOMPARE(value, expected);
    // Equality of two QDateTimes compares moments and not how they are specified, so UTC is
    // checked separately. UTC has no skipped or repeated hours, which lets it carry any wall-clock
    // time unchanged.
    if (expected.typeId() == QMetaType::QDateTime) QCOMPARE(value.toDateTime().timeSpec(), Qt::UTC);
  }

  // Whatever the workstation's zone, a date is read, bound, converted and counted
  // on the wall clock, as the server keeps it: a time its clocks skip or pass twice
  // is read as written, and an hour added to one is an hour on the wall clock.
  void datesAreWallClockValuesInEveryZone_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariant>("bound");
    QTest::addColumn<QString>("read");  // as stored, "yyyy-MM-dd HH:mm:ss"
    // An invalid QVariant marks the rows whose statement has no parameter.
    const QVariant none;
    // New York's clocks jump from 2:00 to 3:00 on this night, so 2:30 does not exist there.
    // Building the value in UTC keeps it at 2:30 whatever the local zone.
    const QVariant skipped = QDateTime(QDate(2026, 3, 8), QTime(2, 30), Qt::UTC);
    // New York changes its clocks on March 8 and November 1, 2026, Berlin on March 29; UTC never
    // does and serves as the comparison. Every statement runs in all three zones and must give the
    // same answer.
    for (const QByteArray zone : {"UTC", "America/New_York", "Europe/Berlin"}) {
      // Returns a pointer because the row object must be filled in place. The zone in the name
      // keeps the rows distinct between passes of the loop.
      const auto row = [&zone](const char* name) { return &QTest::addRow("%s, %s", zone.constData(), name); };
      *row("a time the clocks skip, as text")
          << zone << "SELECT CAST('03/08/2026 02:30:00 AM' AS datetime)" << none << "2026-03-08 02:30:00";
      *row("the same in Berlin's spring")
          << zone << "SELECT CAST('2026-03-29 02:30' AS datetime)" << none << "2026-03-29 02:30:00";
      *row("a time the clocks pass twice")
          << zone << "SELECT CAST('2026-11-01 01:30:00' AS datetime)" << none << "2026-11-01 01:30:00";
      *row("a time bound, stored and read") << zone << "SELECT CAST(? AS datetime)" << skipped << "2026-03-08 02:30:00";
      *row("an hour added before the skip")
          << zone << "SELECT DATEADD(hour, 1, '2026-03-08 01:30')" << none << "2026-03-08 02:30:00";
      *row("an hour added in the hour twice")
          << zone << "SELECT DATEADD(hour, 1, '2026-11-01 01:30')" << none << "2026-11-01 02:30:00";
      *row("minutes added over Berlin's skip")
          << zone << "SELECT DATEADD(minute, 90, '2026-03-29 01:30')" << none << "2026-03-29 03:00:00";
      *row("a day added to a time skipped")
          << zone << "SELECT DATEADD(day, 1, '2026-03-08 02:30')" << none << "2026-03-09 02:30:00";
      *row("style 120 of a time skipped")
          << zone << "SELECT CONVERT(varchar(19), CAST(? AS datetime), 120)" << skipped << "2026-03-08 02:30:00";
    }
  }
  void datesAreWallClockValuesInEveryZone() {
    QFETCH(QByteArray, zone);
    QFETCH(QString, sql);
    QFETCH(QVariant, bound);
    QFETCH(QString, read);
    if (!testsupport::LocalZone::known(zone)) QSKIP("this system has no zone of that name");
    // The object needs its name: a temporary would be destroyed at the end of this line, before
    // the query runs.
    const testsupport::LocalZone local(zone);
    // The parameter list has to match the statement's question marks, so it is empty when nothing
    // is bound.
    const db::Recordset r = db_->connection->open(sql, bound.isValid() ? db::Params{bound} : db::Params{});
    const QVariant value = r.field(0).value();
    // The style 120 row converts to varchar and comes back as text, so it is compared directly and
    // skips the date checks.
    if (value.typeId() == QMetaType::QString) {
      QCOMPARE(value.toString(), read);
      return;
    }
    const QDateTime at = r.field(0).toDateTime();
    QVERIFY(at.isValid());
    QCOMPARE(at.toString("yyyy-MM-dd HH:mm:ss"), read);
    // The list form must show the same wall-clock time that was read, in every zone.
    QCOMPARE(db::toListText(value), at.toString("MM/dd/yyyy hh:mm:ss AP"));
  }

  // Hours between two times are counted on the wall clock, as the server counts
  // them, the night the workstation's clocks change too.
  void hoursBetweenAreCountedOnTheWallClock_data() {
    QTest::addColumn<QByteArray>("zone");
    for (const QByteArray zone : {"UTC", "America/New_York", "Europe/Berlin"})
      QTest::addRow("%s", zone.constData()) << zone;
  }
  void hoursBetweenAreCountedOnTheWallClock() {
    QFETCH(QByteArray, zone);
    if (!testsupport::LocalZone::known(zone)) QSKIP("this system has no zone of that name");
    const testsupport::LocalZone local(zone);
    // Turns the single count of a query into a number, run on this test's own connection.
    const auto count = [this](const QString& sql) { return db_->connection->open(sql).field(0).value().toLongLong(); };
    // In New York only 60 minutes pass between these times, because the clocks skip an hour, yet
    // the wall clock shows 120.
    QCOMPARE(count("SELECT DATEDIFF(minute, '2026-03-08 01:30', '2026-03-08 03:30')"), 120);
    // Here 180 minutes pass in New York, as the hour from 1:00 comes twice, and the count is still
    // 120.
    QCOMPARE(count("SELECT DATEDIFF(minute, '2026-11-01 00:30', '2026-11-01 02:30')"), 120);
    // Berlin skips from 2:00 to 3:00 on this night, so two hours pass while the wall clock moves
    // three.
    QCOMPARE(count("SELECT DATEDIFF(hour, '2026-03-29 01:00', '2026-03-29 04:00')"), 3);
  }

  // DATEDIFF counts the part's boundaries crossed, as the server does: a minute
  // apart over midnight of the new year is a year, and going back counts down.
  void dateDiffCountsTheBoundariesCrossed_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("a year, a minute apart")
        << "SELECT DATEDIFF(year, '2025-12-31 23:59', '2026-01-01 00:00')" << QVariant(1);
    QTest::newRow("a month, a day apart") << "SELECT DATEDIFF(month, '01/31/2026', '02/01/2026')" << QVariant(1);
    // Nearly 28 days lie between the two, but both are in February, so no month boundary is
    // crossed.
    QTest::newRow("no month, 30 days apart") << "SELECT DATEDIFF(mm, '2026-02-01', '2026-02-28 23:59')" << QVariant(0);
    QTest::newRow("a day over midnight") << "SELECT DATEDIFF(day, '2026-12-11 23:59', '2026-12-12 00:01')"
                                         << QVariant(1);
    QTest::newRow("a minute, a second apart")
        << "SELECT DATEDIFF(minute, '2026-12-12 09:30:59', '2026-12-12 09:31:00')" << QVariant(1);
    // From hour 10 back to hour 8 is -2, though only 61 minutes lie between the times.
    QTest::newRow("hours back") << "SELECT DATEDIFF(hour, '2026-12-12 10:00', '2026-12-12 08:59')" << QVariant(-2);
    // The column holds 20:25, minute 1225 of the day, and the clock 9:30, minute 570: 570 - 1225 =
    // -655.
    QTest::newRow("a column to the clock")
        << "SELECT DATEDIFF(minute, DateofDelivery, GETDATE())" + QString(kFirst) << QVariant(-655);
    QTest::newRow("Null") << "SELECT DATEDIFF(day, OperationEnd, GETDATE())" + QString(kFirst) << QVariant();
  }
  void dateDiffCountsTheBoundariesCrossed() {
    QFETCH(QString, sql);
    QFETCH(QVariant, expected);
    const QVariant value = db_->connection->open(sql).field(0).value();
    // A Null turns into 0 through toLongLong, so without this check a Null could pass for a count
    // of 0.
    QCOMPARE(value.isNull(), expected.isNull());
    if (!expected.isNull()) QCOMPARE(value.toLongLong(), expected.toLongLong());
  }

  // SQLite's own cast read a date's text as the number it starts with.
  void aDateCastInAComparisonIsADate() {
    // Only the first stay, at 20:25, is at or after 20:00; the second, at midnight of the same
    // day, must be left out.
    const db::Recordset r = db_->connection->open(
        "SELECT IDNum FROM STATION..tbDeliveryDates WHERE DateofDelivery >= CAST('12/12/2026 8:00 PM' AS datetime)");
    QCOMPARE(rowsText(r), QString("2612001"));
  }

  // Dates are kept by their text once made: the same text read from a date
  // column is still a date, from a datetime column still a date-time.
  void oneTextInTwoDateTypes() {
    // The second stay stores '2026-12-12 00:00:00' in both columns, so the two values differ in
    // nothing but the column's type.
    const db::Recordset r = db_->connection->open("SELECT DateofDelivery, BirthDay" + QString(kSecond));
    QCOMPARE(r.value("DateofDelivery"), at(2026, 12, 12));
    QCOMPARE(r.value("BirthDay").typeId(), QMetaType::QDate);
    QCOMPARE(r.value("BirthDay"), QVariant(QDate(2026, 12, 12)));
  }

  // A row read again comes from the prepared statement's kept shape.
  void theSecondRunReadsDatesAlike() {
    const QString sql = "SELECT GETDATE() + 1 AS Tomorrow";
    // The first result is dropped; this run is here so that the same text is opened a second time
    // below.
    db_->connection->open(sql);
    QCOMPARE(db_->connection->open(sql).value("Tomorrow"), at(2026, 12, 13, 9, 30));
  }
};

STATION_TEST(DateValuesTest);
#include "DateValuesTest.moc"
