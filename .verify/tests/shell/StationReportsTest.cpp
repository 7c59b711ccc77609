/*
 * Double-clicks rows of the report list in a patient's chart and checks which report opens and
 * with what parameters, or that none opens. The chart tests build a ChartFixture, set the patient
 * type, open the chart and make a row current, since the double-click acts on the current row. An
 * answer for the date dialog is queued before the double-click, because the dialog runs and is
 * answered while the signal is still being handled. A ReportRecording is created just before the
 * signal, and shownReports() and the message list are read after it. The last test skips the
 * window and calls two stored procedures directly.
 */
#include "ChartFixture.h"
#include "HospitalSettings.h"
#include "ReportOpening.h"
#include "TestRegistry.h"
#include "frmReport.h"
#include "ui/FlexGrid.h"

#include <QDateEdit>
#include <QTest>

namespace {

// Picks the range in the date dialog and presses View (or Close with no range).
void answerReportDates(const QDate& from, const QDate& to, QString* caption = nullptr) {
  // Captures by value because the handler runs after this function has returned. The caption
  // pointer is copied too, so the caller's string must outlive the double-click.
  testsupport::onDialog("frmReport", [=](QDialog& d) {
    auto& dialog = static_cast<frmReport&>(d);
    if (caption) *caption = dialog.windowTitle();
    // A null start date stands for Close, and the end date is then ignored. closingTheDialog
    // relies on this.
    if (from.isNull()) {
      dialog.cmdOption_Click(1);
    } else {
      dialog.dtpFrom->setDate(from);
      dialog.dtpTo->setDate(to);
      dialog.cmdOption_Click(0);
    }
    return d.result();
  });
}

ui::FlexGrid& reportList(frmFinal& chart) { return ChartFixture::control<ui::FlexGrid>(chart, "mshflexReports"); }

// Selects the report list row of that type; false when the list has none.
bool selectType(frmFinal& chart, const QString& type) {
  ui::FlexGrid& grid = reportList(chart);
  // Row 0 is the header, so the search starts at 1. Column 1 holds the type as text, trimmed so
  // that padding in a cell cannot hide a match.
  for (int row = 1; row < grid.rows(); ++row) {
    if (grid.textMatrix(row, 1).trimmed() == type) {
      grid.setRow(row);
      return true;
    }
  }
  // The current row is left as it was, so callers wrap the call in QVERIFY to stop before they
  // double-click some other row.
  return false;
}

// Puts a row of that type in the list (types the demo list does not offer).
void addType(frmFinal& chart, const QString& type) {
  ui::FlexGrid& grid = reportList(chart);
  // The row has to exist before its text is set. With 15 rows the count becomes 16 and the new row
  // is number 15. It becomes the current row, and only its type cell is filled.
  grid.setRows(grid.rows() + 1);
  grid.setTextMatrix(grid.rows() - 1, 1, type);
  grid.setRow(grid.rows() - 1);
}

// Ordered, with the start before the end; the reversed-range test swaps them. Types 3, 8 and 9
// expect these as dates, while type 14 expects the same days as text, so a change here must be
// made in that row too.
const QDate kRangeFrom(2026, 12, 1);
const QDate kRangeTo(2026, 12, 12);

}  // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first for its rows. Rename both together, or QFETCH finds no data.
class StationReportsTest : public QObject {
  Q_OBJECT

 private slots:
  void doubleClickOpensTheRowsReport_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("asksDates");
    QTest::addColumn<QString>("file");
    // Values in angle brackets are placeholders for hospital settings. No fixture exists while the
    // rows are built, so the test swaps them for the real values later.
    QTest::addColumn<QVariantList>("parameters");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("groupTree");
    // The day as types 1, 13 and 16 receive it: text, month first, as the type 14 row shows with
    // 12/01/2026 for 1 December.
    const QString today = "12/12/2026";
    QTest::newRow("0 diet list") << "0" << false << "Diet_List.Rpt"
                                 << QVariantList{"0041201", "<address>", "DR", "Delivery Room - Diet List"}
                                 << "Diet List" << false;
    QTest::newRow("1 census by station") << "1" << false << "CensusByStation_KVT.rpt" << QVariantList{today}
                                         << "Census Report by Station" << false;
    QTest::newRow("2 discharged list") << "2" << false << "NurseDischargeReport.rpt"
                                       << QVariantList{"Delivery Room", "<company>", "<address>"} << "Discharged List"
                                       << false;
    QTest::newRow("3 requests and orders")
        << "3" << true << "List_Of_Proccess_Request_AllPatient.rpt"
        << QVariantList{kRangeFrom, kRangeTo, "DR", "Delivery Room"} << "List of Request and Orders" << true;
    QTest::newRow("4 posted medicines") << "4" << false << "Posted Medicines.RPT"
                                        << QVariantList{"<amounts>", "2612001"} << "" << false;
    QTest::newRow("5 posted supplies") << "5" << false << "Posted Supplies.RPT" << QVariantList{"<amounts>", "2612001"}
                                       << "" << false;
    QTest::newRow("6 processed requests") << "6" << false << "List_Of_Proccess_Request_New.rpt"
                                          << QVariantList{"2612001", "DR"} << "List of Processed Request" << false;
    QTest::newRow("7 notice status") << "7" << false << "PatientDischargeNoticeStatus.RPT" << QVariantList{"DR"}
                                     << "Patient Discharge Notice Status" << false;
    QTest::newRow("8 income detailed") << "8" << true << "Nurse_Station_Income_Detailed.RPT"
                                       << QVariantList{kRangeFrom, kRangeTo, "DR", "<amounts>"}
                                       << "Income Report (Detailed)" << false;
    QTest::newRow("9 income summary") << "9" << true << "Nurse_Station_Income_Summary.RPT"
                                      << QVariantList{kRangeFrom, kRangeTo, "DR", "<amounts>"}
                                      << "Income Report (Summary)" << false;
    QTest::newRow("10 level of care") << "10" << false << "LevelOfCare.RPT" << QVariantList{"DR"} << "Level Of Care"
                                      << false;
    QTest::newRow("13 census all") << "13" << false << "CensusAllPatient_KVT.rpt" << QVariantList{today, ""}
                                   << "Census Report (All Station)" << false;
    // The range goes to this report as text, unlike types 3, 8 and 9, which pass dates.
    QTest::newRow("14 room transfer") << "14" << true << "DailySummaryOfRoomTransfer.rpt"
                                      << QVariantList{"12/01/2026", "12/12/2026", 2} << "Room Transfer (By Date)"
                                      << false;
    QTest::newRow("16 doctor list") << "16" << false << "DoctorPxList.rpt" << QVariantList{today, ""}
                                    << "Patient List (Group by doctor)" << true;
  }
  void doubleClickOpensTheRowsReport() {
    QFETCH(QString, type);
    QFETCH(bool, asksDates);
    QFETCH(QString, file);
    QFETCH(QVariantList, parameters);
    QFETCH(QString, caption);
    QFETCH(bool, groupTree);
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    // The list picks another patient meanwhile; the reports stay with the chart's.
    f.context.CurrentHospNum = "0041202";
    // The type changes along with the hospital number, after the chart has opened. The rows
    // expecting 0041201 or 2612001 pass only if the chart uses its own patient and not the
    // context's current one.
    f.context.CurrentPatientType = "O";
    // The hospital's own values stand where the table names them.
    for (QVariant& value : parameters) {
      // Loops by reference to change the expected list in place. For type 2, the list "Delivery
      // Room", "<company>", "<address>" ends up with the trimmed company and address from the
      // hospital settings. Other values pass through unchanged.
      if (value == QVariant("<company>"))
        value = f.context.Hospital.Company.trimmed();
      else if (value == QVariant("<address>"))
        value = f.context.Hospital.Address1.trimmed();
      else if (value == QVariant("<amounts>"))
        value = f.context.Hospital.IsShowAmount;
    }
    QVERIFY(selectType(chart, type));
    // Queued only for types that ask for dates, so the other rows have no answer ready for a
    // dialog.
    if (asksDates) answerReportDates(kRangeFrom, kRangeTo);
    ReportRecording recording;
    emit reportList(chart).dblClick();
    // Checked before the report count, so that a refusal fails here, on its message, and not as a
    // missing report.
    QCOMPARE(testsupport::messages().size(), 0);
    QCOMPARE(shownReports().size(), 1);
    const ShownReport shown = shownReports().first();
    QCOMPARE(shown.fileName(), file);
    // The sizes are compared first so that the loop below cannot index past the end of the shown
    // list.
    QCOMPARE(shown.parameters.size(), parameters.size());
    for (int i = 0; i < parameters.size(); ++i) QCOMPARE(shown.parameters[i], parameters[i]);
    QCOMPARE(shown.caption, caption);
    QCOMPARE(shown.groupTree, groupTree);
    QVERIFY(!shown.printDirectly);
    QVERIFY(!shown.medicationSheet);
  }

  void dateCaptions_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("caption");
    QTest::newRow("3 keeps its own") << "3"
                                     << "ENTER Report Date";
    QTest::newRow("8") << "8"
                       << "Enter Report Date for Income Report";
    QTest::newRow("14") << "14"
                        << "Enter Report Date for Room Transfer";
  }
  void dateCaptions() {
    QFETCH(QString, type);
    QFETCH(QString, caption);
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    QVERIFY(selectType(chart, type));
    // Filled inside the dialog handler, while the dialog still exists. If no dialog appears it
    // stays empty and the comparison fails.
    QString shownCaption;
    answerReportDates(kRangeFrom, kRangeTo, &shownCaption);
    ReportRecording recording;
    emit reportList(chart).dblClick();
    QCOMPARE(shownCaption, caption);
  }

  void reversedRangeIsRefusedAndNothingPrints() {
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    QVERIFY(selectType(chart, "3"));
    // One handler presses both buttons: View with 12 December to 1 December is refused and leaves
    // the dialog open, so Close has to follow to end it.
    testsupport::onDialog("frmReport", [](QDialog& d) {
      auto& dialog = static_cast<frmReport&>(d);
      dialog.dtpFrom->setDate(kRangeTo);
      dialog.dtpTo->setDate(kRangeFrom);
      dialog.cmdOption_Click(0);
      dialog.cmdOption_Click(1);
      return d.result();
    });
    ReportRecording recording;
    emit reportList(chart).dblClick();
    QCOMPARE(testsupport::lastMessage().text, QString("Invalid dates."));
    QVERIFY(shownReports().isEmpty());
  }

  void closingTheDialog_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("printed");
    QTest::newRow("3 stops") << "3" << false;
    QTest::newRow("8 stops") << "8" << false;
    // Close stops types 3 and 8, but type 14 opens its report all the same.
    QTest::newRow("14 still prints") << "14" << true;
  }
  void closingTheDialog() {
    QFETCH(QString, type);
    QFETCH(bool, printed);
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    QVERIFY(selectType(chart, type));
    answerReportDates(QDate(), QDate());
    ReportRecording recording;
    emit reportList(chart).dblClick();
    QCOMPARE(shownReports().size(), printed ? 1 : 0);
    // With the dialog closed, the two range parameters arrive as empty strings. Only these two are
    // compared; the third is left out.
    if (printed) QCOMPARE(shownReports().first().parameters.mid(0, 2), (QVariantList{QString(), QString()}));
  }

  void incomeReportsRefuseWithoutTheirRight_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("rights");
    QTest::addColumn<QString>("message");
    // Each row grants the right of the other income report, so holding 21 must not open the
    // detailed report, nor 18 the summary.
    QTest::newRow("detailed without 18") << "8"
                                         << "|21"
                                         << "Sorry you don't have access right to view Detailed Income Report!";
    QTest::newRow("summary without 21") << "9"
                                        << "|18"
                                        << "Sorry you don't have access right to view Summary Income Report!";
  }
  void incomeReportsRefuseWithoutTheirRight() {
    QFETCH(QString, type);
    QFETCH(QString, rights);
    QFETCH(QString, message);
    ChartFixture f(true);
    // Replaces the whole rights string, leaving DR01 with just the right from the row. It is done
    // before the chart opens, so that the chart works with the reduced rights.
    f.run("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'DR01'", {rights});
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    QVERIFY(selectType(chart, type));
    ReportRecording recording;
    emit reportList(chart).dblClick();  // no date dialog is queued: none may show
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Information);
    QVERIFY(shownReports().isEmpty());
  }

  void rowsWithoutAReportDoNothing_data() {
    QTest::addColumn<QString>("type");
    // These are the numbers up to 17 that the table of doubleClickOpensTheRowsReport leaves out;
    // the last row covers a type that is not a number.
    QTest::newRow("11") << "11";
    QTest::newRow("12") << "12";
    QTest::newRow("15") << "15";
    QTest::newRow("17") << "17";
    QTest::newRow("text") << "X";
  }
  void rowsWithoutAReportDoNothing() {
    QFETCH(QString, type);
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    addType(chart, type);
    ReportRecording recording;
    emit reportList(chart).dblClick();
    QVERIFY(shownReports().isEmpty());
    // The row is ignored silently: no report and no message either.
    QCOMPARE(testsupport::messages().size(), 0);
  }

  void headerRowDoesNothing() {
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    // Makes the header current, so its column title must not be taken for a report type.
    reportList(chart).setRow(0);
    ReportRecording recording;
    emit reportList(chart).dblClick();
    QVERIFY(shownReports().isEmpty());
  }

  void preparingProceduresRunOnTheDemoDatabase() {
    ChartFixture f(true);
    // The two procedures differ in their arguments: this one takes the date first, written year
    // first, while Nurse_dischargeList takes the station first and the date month first.
    const db::Recordset census = f.connection().call("PATIENT_DATA..sp_Adm_CensusByStation", {"2026/12/12", "DR"});
    QStringList ids;
    for (const auto& row : census.rows()) ids << row.at(0).toString();
    QVERIFY(ids.contains("2612001"));
    QVERIFY(ids.contains("2612044"));   // discharged today: still in the day's census
    QVERIFY(!ids.contains("2612025"));  // discharged yesterday
    const db::Recordset discharged = f.connection().call("STATION..Nurse_dischargeList", {"DR", "12/12/2026"});
    // A count of one also proves that 2612025, discharged the day before, is not in the list.
    QCOMPARE(discharged.recordCount(), 1);
    QCOMPARE(discharged.text("IDNum"), QString("2612044"));
  }
};

STATION_TEST(StationReportsTest);
#include "StationReportsTest.moc"
