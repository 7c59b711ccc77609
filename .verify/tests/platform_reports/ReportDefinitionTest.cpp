/*
 * Checks how report definitions are parsed from text, refused when they cannot be read and loaded
 * from disk, and how single values are formatted for print. No database is opened: definitions are
 * strings or temporary files, and money values are built directly. A method ending in _data fills
 * a table, and Qt Test then runs the method of the same name once per row. The last test has no
 * expected strings of its own but takes QLocale as the reference.
 */
#include "TestRegistry.h"
#include "db/Money.h"
#include "reports/ReportDefinition.h"
#include "reports/ReportError.h"
#include "reports/ReportRenderer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLocale>
#include <QTest>

class ReportDefinitionTest : public QObject {
  Q_OBJECT

 private slots:
  void readsFieldsQueriesAndSubreportsInOrder() {
    // Sections belong to the main report until the first [subreport]; from there on they belong to
    // the subreport named last. That is why [parameters] and [query] may come again further down.
    const auto def = reports::ReportDefinition::parse(R"(
[report]
paper = legal
orientation = landscape
[parameters]
IdNum = text
Copy = number
AsOf = date
[query Patient]
SELECT Name FROM PATIENT_DATA..tbMaster WHERE HospNum = {?IdNum}
[query]
SELECT * FROM BILLING..tbBillDailyBill WHERE IDNum = {?IdNum} AND Note = '{?IdNum} stays text' AND Copy = {?Copy}
[title]
center | {Patient.Name}
[subreport HospitalBill]
[parameters]
IdNum = text
[query]
SELECT 1 AS One WHERE 'x' = {?IdNum}
[subreport MedicalFee]
[parameters]
Admission = text
Doctor = text
)",
                                                      "Slip.rpt");
    // Three, not six: the parameters declared under the two subreports are not added to those of
    // the main report.
    QCOMPARE(def->main.parameters.size(), 3);
    QCOMPARE(def->main.parameters[1].name, QString("Copy"));
    QCOMPARE(def->main.parameters[1].type, reports::ParameterType::Number);
    QCOMPARE(def->main.parameters[2].type, reports::ParameterType::Date);
    // A [query] without a name supplies the detail rows, while [query Patient] is a lookup reached
    // by its name.
    QVERIFY(def->main.detailQuery.has_value());
    // Markers in order; the reference inside a string literal is left as text.
    QCOMPARE(def->main.detailQuery->parameterIndexes, (QList<int>{0, 1}));
    // {?Copy} has become a ? marker whose value is found through parameterIndexes: the first
    // marker takes parameter 0 (IdNum), the second parameter 1 (Copy). AsOf, parameter 2, is not
    // used by the query and so is not listed.
    QVERIFY(def->main.detailQuery->sql.contains("Note = '{?IdNum} stays text' AND Copy = ?"));
    // Lookups and subreports are found whatever the case of the name asked for: patient finds
    // Patient here, and hospitalbill finds HospitalBill below.
    QVERIFY(def->main.lookup("patient"));
    QCOMPARE(def->subreports.size(), 2);
    QCOMPARE(def->subreport("hospitalbill")->parameters.size(), 1);
    QCOMPARE(def->subreport("MedicalFee")->parameters[1].name, QString("Doctor"));
    // Asking for a subreport that does not exist gives an empty result here, not an exception.
    QVERIFY(!def->subreport("NCVDataReport"));
    QCOMPARE(def->orientation, QPageLayout::Landscape);
    QCOMPARE(def->pageSize.id(), QPageSize::Legal);
  }

  void refusesWhatItCannotRead_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown section") << "[parameters]\nA = text\n[summary]\n"
                                     << "line 3: unknown section [summary]";
    QTest::newRow("unknown type") << "[parameters]\nA = money\n"
                                  << "line 2: unknown parameter type money";
    // A and a count as the same parameter, since names are compared without regard to case.
    QTest::newRow("same field twice") << "[parameters]\nA = text\na = date\n"
                                      << "line 3: parameter a appears twice";
    QTest::newRow("undeclared field in query") << "[parameters]\nA = text\n[query]\nSELECT {?B}\n"
                                               << "{?B} in the query is not a parameter";
    QTest::newRow("undeclared field in title") << "[title]\ncenter | {?Missing}\n"
                                               << "line 2: {?Missing} is not a parameter";
    // The message names the one word that is not known, although centre and bold stand before it.
    QTest::newRow("misspelt style") << "[title]\ncentre bold larg | Title\n"
                                    << "line 2: unknown style larg";
    QTest::newRow("open brace") << "[footer]\n| Total {#Count\n"
                                << "line 2: '{' without '}'";
    QTest::newRow("unknown special") << "[footer]\n| {#Pages}\n"
                                     << "unknown special field {#Pages}";
    QTest::newRow("group without by") << "[query]\nSELECT 1\n[group]\nheader = | x\n[footer]\n"
                                      << "line 3: a [group] needs by = <field>";
    QTest::newRow("page header in subreport") << "[subreport Fees]\n[page header]\n"
                                              << "[page header] belongs to the main report";
    // Order matters: a named query has to stand above the first text that refers to it.
    QTest::newRow("lookup used before its query") << "[title]\n| {Patient.Name}\n"
                                                  << "no [query Patient] before {Patient.Name}";
    QTest::newRow("condition on unknown field") << "[title]\nwhen=?Shown | x\n"
                                                << "when=?Shown is not a parameter";
    QTest::newRow("section twice") << "[title]\n| a\n[title]\n"
                                   << "line 3: section [title] appears twice";
    QTest::newRow("text before any section") << "hello\n"
                                             << "line 1: text outside any section";
    // The empty query is noticed when the next section begins, so the line given is that of
    // [title].
    QTest::newRow("empty query") << "[query]\n\n[title]\n"
                                 << "line 3: [query] is empty";
  }
  void refusesWhatItCannotRead() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    try {
      reports::ReportDefinition::parse(text, "Bad.rpt");
      QFAIL("the report was accepted");
    } catch (const reports::ReportError& e) {
      const QString what = QString::fromStdString(e.what());
      // The message has to start with the source name passed to parse(), so that a user with many
      // reports can tell which one is wrong.
      QVERIFY2(what.startsWith("Bad.rpt") && what.contains(message), qPrintable(what));
    }
  }

  void findsTheFileWhateverTheCaseOfItsName() {
    QTemporaryDir dir;
    QFile file(dir.filePath("Assessment_Slip_BlankForm.rpt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[title]\n| slip\n");
    file.close();
    // The file on disk ends in .rpt and .RPT is asked for. Where file names are case-sensitive,
    // opening the path as given would fail.
    const auto def = reports::ReportDefinition::load(dir.filePath("Assessment_Slip_BlankForm.RPT"));
    // The source is the name as it stands on disk, without its directory, and not the name that
    // was asked for.
    QCOMPARE(def->source, QString("Assessment_Slip_BlankForm.rpt"));
    QCOMPARE(def->main.title.size(), 1);
  }

  void aMissingFileIsAnErrorNamingIt() {
    QTemporaryDir dir;
    try {
      reports::ReportDefinition::load(dir.filePath("NoSuch.RPT"));
      QFAIL("no error");
    } catch (const reports::ReportError& e) {
      // Here there is no file to take a name from, so the message repeats the name as it was asked
      // for.
      QVERIFY2(QString::fromStdString(e.what()).contains("NoSuch.RPT"), e.what());
    }
  }

  void formatsValuesAsPrinted_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("printed");
    // A null prints as nothing even under a number format, so it cannot be mistaken for 0.00.
    QTest::newRow("null") << QVariant() << "#,##0.00"
                          << "";
    QTest::newRow("amount") << QVariant(1234567.5) << "#,##0.00"
                            << "1,234,567.50";
    // Text that reads as a number is formatted like one. Text that does not, such as N/A further
    // down, is printed unchanged.
    QTest::newRow("amount from text") << QVariant("350") << "#,##0.00"
                                      << "350.00";
    // Without a comma in the format the thousands are not grouped, and 1234.567 is rounded to the
    // one decimal asked for.
    QTest::newRow("no grouping") << QVariant(1234.567) << "0.0"
                                 << "1234.6";
    // With no format a number shows just the decimals it has: 12.0 gives 12, while 12.25 stays
    // whole.
    QTest::newRow("whole number") << QVariant(12.0) << ""
                                  << "12";
    QTest::newRow("fraction kept") << QVariant(12.25) << ""
                                   << "12.25";
    // Each 0 after the point is a decimal that is always printed, each # one that is printed only
    // if needed. So 33.3333 keeps four, 1234.125 drops the fourth, and 4000 still gets its two
    // zeros.
    QTest::newRow("optional decimals shown") << QVariant(33.3333) << "#,##0.00##"
                                             << "33.3333";
    QTest::newRow("optional decimals, trailing zero dropped") << QVariant(1234.125) << "#,##0.00##"
                                                              << "1,234.125";
    QTest::newRow("optional decimals of a whole amount") << QVariant(4000) << "#,##0.00##"
                                                         << "4,000.00";
    // Money values go through param(), the form in which they are bound to a query, and must
    // follow the same rules as plain numbers.
    QTest::newRow("optional decimals of a money value") << db::Money::leading("99.9999").param() << "#,##0.00##"
                                                        << "99.9999";
    QTest::newRow("money value to the cent") << db::Money::leading("0.1").param() << "#,##0.00##"
                                             << "0.10";
    QTest::newRow("only optional decimals") << QVariant(12.5) << "0.0#"
                                            << "12.5";
    QTest::newRow("text for a number format") << QVariant("N/A") << "#,##0.00"
                                              << "N/A";
    // Text in the stored form, year first, is recognised as a date-time when the format is one for
    // dates; 14:05 then becomes 02:05 PM.
    QTest::newRow("stored date-time") << QVariant("2026-12-12 14:05:00") << "MM/dd/yyyy hh:mm AP"
                                      << "12/12/2026 02:05 PM";
    // On the twelve-hour clock hour 0 is written as 12, so midnight is 12:00 AM. Noon, in the next
    // row, keeps its 12 and becomes pm.
    QTest::newRow("stored midnight") << QVariant("2026-12-12 00:00:00") << "MM/dd/yyyy hh:mm AP"
                                     << "12/12/2026 12:00 AM";
    QTest::newRow("noon, short fields") << QVariant(QDateTime(QDate(2027, 1, 5), QTime(12, 7, 9))) << "M/d/yy h:m:s ap"
                                        << "1/5/27 12:7:9 pm";
    // Capital HH keeps the 24-hour clock even beside an AM/PM mark, so 23 is not turned into 11.
    QTest::newRow("day clock with a twelve-hour mark")
        << QVariant(QDateTime(QDate(2026, 12, 1), QTime(23, 59))) << "HH:mm A"
        << "23:59 PM";
    // A date without a format of its own falls back to month, day and year, both of the first two
    // padded to two digits.
    QTest::newRow("date") << QVariant(QDate(2026, 2, 3)) << ""
                          << "02/03/2026";
    QTest::newRow("month name") << QVariant(QDate(2026, 2, 3)) << "MMMM d, yyyy"
                                << "February 3, 2026";
    QTest::newRow("flag") << QVariant(true) << ""
                          << "True";
    QTest::newRow("plain text keeps its form") << QVariant("REYES") << "MM/dd/yyyy"
                                               << "REYES";
  }
  void formatsValuesAsPrinted() {
    QFETCH(QVariant, value);
    QFETCH(QString, format);
    QFETCH(QString, printed);
    QCOMPARE(reports::formatValue(value, format), printed);
  }

  // Every date pattern a report may carry prints as the printing locale writes
  // it, the hours around midnight and noon, short and padded fields, names and
  // quoted words among them.
  void datesPrintAsTheLocaleWrites() {
    // The locale is named outright, so month names and AM/PM marks do not depend on the settings
    // of the machine running the test.
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const QStringList formats = {"MM/dd/yyyy hh:mm AP",
                                 "MM/dd/yyyy",
                                 "M/d/yy h:mm ap",
                                 "hh:mm:ss",
                                 "H:m:s",
                                 "HH:mm A",
                                 "yyyy-MM-dd HH:mm",
                                 "dd MMM yyyy hh:mm AP",
                                 "dddd, MMMM d",
                                 "'Day' d 'of' M",
                                 "hh:mm:ss.zzz",
                                 "h AP, yyyyMMdd",
                                 "y yyy",
                                 "hhh mmm"};
    // Besides midnight and noon the list has a leap day, a year of three digits, a time with
    // milliseconds and an invalid date-time. With 14 patterns and 10 dates, 140 pairs are
    // compared.
    const QList<QDateTime> dates = {
        QDateTime(QDate(2026, 12, 12), QTime(0, 0)),     QDateTime(QDate(2026, 12, 12), QTime(0, 5, 7)),
        QDateTime(QDate(2026, 1, 2), QTime(11, 59, 59)), QDateTime(QDate(2026, 1, 2), QTime(12, 0)),
        QDateTime(QDate(2026, 7, 9), QTime(12, 30, 1)),  QDateTime(QDate(1999, 10, 31), QTime(13, 4, 5)),
        QDateTime(QDate(2000, 2, 29), QTime(23, 59)),    QDateTime(QDate(1905, 3, 4), QTime(9, 0, 0, 250)),
        QDateTime(QDate(999, 5, 6), QTime(8, 0)),        QDateTime()};
    // On a mismatch the message gives the pattern, the date and both results, since the loops
    // alone would not show which pair failed.
    for (const QString& format : formats)
      for (const QDateTime& date : dates)
        QVERIFY2(reports::formatValue(date, format) == locale.toString(date, format),
                 qPrintable(format + " of " + date.toString(Qt::ISODate) + ": " + reports::formatValue(date, format) +
                            " against " + locale.toString(date, format)));
  }
};

STATION_TEST(ReportDefinitionTest);
#include "ReportDefinitionTest.moc"
