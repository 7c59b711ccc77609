/*
 * Renders the nurse log report to plain text, without a viewer, and looks for lines that must or
 * must not appear. Every test goes through render(), which opens the report into the context's
 * CurrentReport and renders it from there over the station's connection. The data rows vary the
 * kind of action, the start date and the employee, while the end stays at 12 December 2026. The
 * station is set up afresh before each test and torn down after it, so the expected counts rest on
 * the same demo log each time.
 */
#include "HospitalSettings.h"
#include "ReportOpening.h"
#include "TestRegistry.h"
#include "TestStation.h"
#include "reports/RenderedReport.h"
#include "reports/ReportRenderer.h"

#include <QTest>

// NurseLogs.RPT on the demo log: which lines each kind of action and each
// employee lists, and what a line shows.
class ReportNurseLogsTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT

  QString render(const QString& kind, const QDate& from, const QDate& to, const QString& employee) {
    // The values go to the report's fields by position, so their order matters: the kind comes
    // third, then the two dates, then the employee.
    OpenReport(*ctx_, ReportPath("NurseLogs.RPT"), {"0041203", ctx_->Hospital.Address1, kind, from, to, employee, ""});
    // Needs the report that OpenReport has just put in CurrentReport. The test clock is passed in,
    // and the text is returned by value, so it outlives the rendered report.
    return reports::renderReport(*ctx_->CurrentReport, ctx_->connection(), testsupport::kTestNow)->text();
  }

 private slots:
  void init() {
    // Has to come first, since the next lines write through ctx_.
    setUpStation(true);
    // These two values are the first two lines that the rendered text is checked for.
    ctx_->Hospital.Company = "BAGONG UMAGA MEDICAL CENTER";
    ctx_->Hospital.Address1 = "RIZAL AVENUE, SAN PABLO CITY";
  }
  void cleanup() { tearDownStation(); }

  void listsTheLinesOfTheChosenKindOrEmployee_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QString>("employee");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("shown");
    // The checks are case-sensitive, so the heading "Send Request" does not count as a log line
    // "SEND REQUEST".
    QTest::addColumn<QStringList>("notShown");
    const QDate first(2026, 12, 1);
    // The requests the station sent, from the communication file; another station's are not its own.
    QTest::newRow("send request") << "F" << QDate(2026, 12, 11) << ""
                                  << "Transaction: Send Request"
                                  << QStringList{"SEND REQUEST: PLATELET COUNT (LB) STAT",
                                                 "SEND REQUEST: URINALYSIS (LB)",
                                                 "SEND REQUEST: COMPLETE BLOOD COUNT (LB)",
                                                 "SEND REQUEST: URINE CULTURE AND SENSITIVITY (LB)", "8 line(s)"}
                                  << QStringList{"CANCEL REQUEST", "Log In", "PELVIC ULTRASOUND"};
    // The line carries the reason after the request. The count of one shows that no other line of
    // 1 to 12 December was taken for a cancellation.
    QTest::newRow("cancel request") << "A" << first << ""
                                    << "Transaction: Cancel Request"
                                    << QStringList{"CANCEL REQUEST: PLATELET COUNT (LB) - WRONG ENTRY", "1 line(s)"}
                                    << QStringList{"SEND REQUEST"};
    // By the start of the remark: a deleted note that mentions a diet is no diet change.
    QTest::newRow("change diet") << "B" << first << ""
                                 << "Transaction: Change Diet" << QStringList{"OLDDIET:REGULAR DIET", "1 line(s)"}
                                 << QStringList{"DELETED NURSE NOTES"};
    // A kind without data still renders: it prints a notice and a count of zero, and does not fall
    // back to other lines.
    QTest::newRow("height and weight, not recorded yet")
        << "C" << first << ""
        << "Transaction: Change Height and Weight"
        << QStringList{"Height and weight changes are not recorded by the station yet.", "0 line(s)"}
        << QStringList{"DELETED NURSE NOTES"};
    // No count is checked here, only that lines from both sources appear together.
    QTest::newRow("delivery operation, operating room included")
        << "L" << first << ""
        << "Transaction: Delivery Operation"
        << QStringList{"UPDATE BABY INFO:", "PRINT CLINICAL OPERATION: LOW SEGMENT CAESAREAN SECTION"}
        << QStringList{"UPDATE PRECAUTIONS"};
    // The profile saves of 2612001 and 2612003 stand beside the log lines.
    QTest::newRow("patient profile") << "D" << first << ""
                                     << "Transaction: Edit Patient Profile"
                                     << QStringList{"DELETED NURSE NOTES: BABY WEIGHT 3.1 KG",
                                                    "UPDATE PRECAUTIONS: FALL PRECAUTION",
                                                    "12/10/2026 11:00 PM\t2612001 REYES", "UPDATE PATIENT PROFILE",
                                                    "4 line(s)"}
                                     << QStringList{"OLDDIET", "not recorded"};
    // With kind V and an employee code, the heading names the employee and not a transaction.
    // Start and end are both 12 December, so that whole day is included and lines of different
    // kinds stand together.
    QTest::newRow("one employee, one day")
        << "V" << QDate(2026, 12, 12) << "DR01"
        << "Employee: DR01 MACARAEG, TERESA" << QStringList{"Log In: Version: 8.0.1", "UPDATE BABY INFO:", "2 line(s)"}
        << QStringList{"CANCEL REQUEST", "DR02"};
    // The start, 13 December, lies after the fixed end, 12 December. The report comes out empty
    // with its heading intact and raises no error.
    QTest::newRow("start after end") << "F" << QDate(2026, 12, 13) << ""
                                     << "Transaction: Send Request" << QStringList{"0 line(s)"}
                                     << QStringList{"SEND REQUEST:"};
  }
  void listsTheLinesOfTheChosenKindOrEmployee() {
    QFETCH(QString, kind);
    QFETCH(QDate, from);
    QFETCH(QString, employee);
    QFETCH(QString, heading);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);
    // The end is the same for all rows, which is why the table has only a start column.
    const QString text = render(kind, from, QDate(2026, 12, 12), employee);
    QVERIFY2(text.startsWith("BAGONG UMAGA MEDICAL CENTER\nRIZAL AVENUE, SAN PABLO CITY\nNURSE LOGS\n"),
             qPrintable(text));
    // The line breaks on both sides make the heading match a whole line and not a part of a longer
    // one.
    QVERIFY2(text.contains("\n" + heading + "\n"), qPrintable(text));
    // The full text goes into the failure message, so a missing line can be compared with what was
    // really printed.
    for (const QString& s : shown) QVERIFY2(text.contains(s), qPrintable(s + " missing in:\n" + text));
    for (const QString& s : notShown) QVERIFY2(!text.contains(s), qPrintable(s + " shown in:\n" + text));
  }

  void aLineShowsWhenWhoWhatAndForWhom() {
    // Kind E lists revoked discharge orders. The expected line holds five columns parted by tabs:
    // time, patient, action, remark and employee, with names looked up beside the codes.
    const QString text = render("E", QDate(2026, 12, 1), QDate(2026, 12, 12), "");
    QVERIFY2(text.contains("12/11/2026 11:15 AM\t2612003 VILLANUEVA, KRISTINE MAE\tRevoke Discharge Order\t"
                           "REVOKE DISCHARGE ORDER: DOCTOR DEFERRED THE DISCHARGE, FEBRILE\tDR04 VILLAREAL, CORAZON"),
             qPrintable(text));
    // The heading writes the range in long form, while the log lines use month/day/year.
    QVERIFY(text.contains("December 1, 2026 to December 12, 2026"));
  }
};

STATION_TEST(ReportNurseLogsTest);
#include "ReportNurseLogsTest.moc"
