/*
 * Runs report items of the station's main menu against a demo database and checks which report
 * file, values, caption and flags each one asks for. Tests that expect a dialog or question
 * register its answer first, then create a ReportRecording and call MainReports::Run, because the
 * answers must be waiting when Run asks for them. What would have been shown is then read from
 * shownReports(). Many tests also draw the file itself through renderedText and look for a text
 * the demo rows must produce, so wrong values and a broken report file both fail.
 */
#include "ChartFixture.h"
#include "HospitalSettings.h"
#include "MainReports.h"
#include "ReportOpening.h"
#include "TestRegistry.h"
#include "frmReport.h"
#include "frmTransaction_UserValidation.h"
#include "reports/RenderedReport.h"
#include "reports/Report.h"
#include "reports/ReportRenderer.h"
#include "ui/FlexGrid.h"

#include <QDateEdit>
#include <QTest>

namespace {

// The same two dates are typed into the date dialog and expected among the report's values, so a
// match proves they travel from the dialog to the report unchanged.
const QDate kFrom(2026, 12, 1);
const QDate kTo(2026, 12, 12);

// Registers an answer for a date dialog that opens later, so call it before the Run that shows the
// dialog. Valid dates are entered and option 0 is clicked; a null from clicks option 1 instead and
// leaves the dates alone. The dates are captured by value, but caption is only a pointer: its
// string must still exist when the dialog opens.
void answerDates(const QDate& from, const QDate& to, QString* caption = nullptr) {
  testsupport::onDialog("frmReport", [=](QDialog& d) {
    // The cast is unchecked and relies on the name "frmReport" being given only to dialogs of that
    // class.
    auto& dialog = static_cast<frmReport&>(d);
    if (caption) *caption = dialog.windowTitle();
    if (from.isNull()) {
      dialog.cmdOption_Click(1);
    } else {
      dialog.dtpFrom->setDate(from);
      dialog.dtpTo->setDate(to);
      dialog.cmdOption_Click(0);
    }
    // The click above has already run the dialog's own handler, so the result it left is passed on
    // rather than one chosen here.
    return d.result();
  });
}

// The demo patient list with 2612003 (row of PatientListRow) and 2612006 (current row).
void openPatientList(ChartFixture& f) {
  OpenPatientList(f.context);
  ui::FlexGrid& grid = *f.context.PatientListWindow->mshflexList;
  // Row 0 holds the headings, so the search starts at 1 and 0 can stand for "not found".
  int rowOf3 = 0, rowOf6 = 0;
  for (int row = 1; row < grid.rows(); ++row) {
    if (grid.textMatrix(row, frmSearch::ColIDNum).trimmed() == "2612003") rowOf3 = row;
    if (grid.textMatrix(row, frmSearch::ColIDNum).trimmed() == "2612006") rowOf6 = row;
  }
  QVERIFY(rowOf3 > 0 && rowOf6 > 0);
  // The two selections differ on purpose. Reports that follow PatientListRow must come out with
  // 2612003 and those that follow the grid's current row with 2612006, so a handler reading the
  // wrong one fails in menuItemOpensItsReport.
  grid.setRow(rowOf6);
  f.context.PatientListRow = rowOf3;
}

// The text of every page of a rendered report.
QString renderedText(const QString& file, const QVariantList& parameters,
                     const QList<QPair<QString, QVariantList>>& subreports, db::Connection& connection) {
  // Draws a report the way a test needs it: opens the file, fills the main values, then each
  // subreport's values by its name, then the hospital's heading texts, and only then renders.
  const auto report = reports::Report::open(ReportPath(file));
  report->setParameterValues(parameters);
  for (const auto& sub : subreports) report->setSubreportValues(sub.first, sub.second);
  report->setHospitalTexts("BAGONG UMAGA MEDICAL CENTER", "27 Kalayaan Road");
  // A fixed time is passed instead of the clock, so the drawn text doesn't depend on the day the
  // test runs.
  const auto rendered = reports::renderReport(*report, connection, testsupport::kTestNow);
  QStringList texts;
  // The items are joined with line breaks, so a text looked for with contains() and holding no
  // line break must lie within one page item. "Subtotal 615.00" is found only if label and amount
  // are drawn as one item.
  for (const reports::Page& page : rendered->pages)
    for (const reports::PageItem& item : page.items) texts << item.text;
  return texts.join('\n');
}

}  // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. Every test builds its own fixture or database, so
// nothing one test changes reaches the next.
class ReportMenusTest : public QObject {
  Q_OBJECT

 private slots:
  // Each menu item: its file, values and caption; then the file itself is
  // drawn on the demo database with those values and shows a demo row.
  void menuItemOpensItsReport_data() {
    // The cells of a row are streamed in the order of these columns and must match their types;
    // the test fetches them back by column name.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("dialogCaption");  // "-": no date dialog
    QTest::addColumn<QString>("file");
    QTest::addColumn<QVariantList>("parameters");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("groupTree");
    QTest::addColumn<QString>("demoText");  // a text the drawn report shows
    // The table is filled before the test has a fixture, so the hospital's values aren't known
    // here. These marks, and "<amounts>" below, hold their places until the test swaps them for
    // the values in the context.
    const QString company = "<company>";
    const QString address = "<address>";
    QTest::newRow("equipment") << "mnuEquipment"
                               << "Enter Report Date for Income Report"
                               << "EquipmentPostCharge.RPT" << QVariantList{kFrom, kTo} << "Equipment Charges (EQ)"
                               << false << "FETAL MONITOR";
    QTest::newRow("detailed") << "mnuDetailed"
                              << "Enter Report Date for Income Report"
                              << "Nurse_Station_Income_Detailed.RPT" << QVariantList{kFrom, kTo, "DR", "<amounts>"}
                              << "Income Report (Detailed)" << false << "NORMAL SPONTANEOUS DELIVERY";
    QTest::newRow("summary") << "mnuSummary"
                             << "Enter Report Date for Income Report"
                             << "Nurse_Station_Income_Summary.RPT" << QVariantList{kFrom, kTo, "DR", "<amounts>"}
                             << "Income Report (Summary)" << false << "DELIVERY ROOM";
    QTest::newRow("audit") << "mnuAudit"
                           << "Enter Report Date for Audit Report"
                           << "Audit_report.RPT" << QVariantList{kFrom, kTo, company, address, "DR AUDIT REPORT"}
                           << "Audit Report" << false << "Slip C1043D";
    // The order of the values belongs to each report file: here company and address come before
    // the dates, while the audit report takes the dates first. The lists are compared position by
    // position.
    QTest::newRow("monthly") << "mnuMonthly"
                             << "Enter Report Date for Monthly Report"
                             << "Monthly_Report.RPT" << QVariantList{company, address, kFrom, kTo} << "Monthly Report"
                             << true << "LOW SEGMENT CAESAREAN SECTION";
    QTest::newRow("caesarean") << "mnuCaesarean"
                               << "Enter Report Date for Delivery List Report"
                               << "Delivery_List.RPT" << QVariantList{kFrom, kTo} << "Caesarean Section Report" << false
                               << "2612003";
    QTest::newRow("normal") << "mnuNormal"
                            << "Enter Report Date for Delivery List Report"
                            << "NormalDelivery_List.RPT" << QVariantList{kFrom, kTo, 2} << "Normal Delivery Report"
                            << false << "2612005";
    // This item carries its own department code and name instead of the station's "DR";
    // micuLeavesTheStationAlone checks that the code doesn't stick.
    QTest::newRow("MICU") << "mnuMICUMonthly"
                          << "ENTER Report Date"
                          << "List_Of_Proccess_Request_AllPatient.rpt"
                          << QVariantList{kFrom, kTo, "MIC", "MICU Department"} << "List of Request and Orders" << true
                          << "MICU Department";
    QTest::newRow("price list") << "mnuPriceList"
                                << "-"
                                << "ListProcedures.RPT" << QVariantList{"DR"} << "List of Procedures and Supplies"
                                << false << "D001";
    // The hospital number is the one the test puts into CurrentHospNum, not one read from the
    // patient list.
    QTest::newRow("procedures and supplies") << "mnuProcedureSupplies"
                                             << "-"
                                             << "ListProceduresMeds.RPT" << QVariantList{"0041201", address}
                                             << "List of Clinical Procedures and Supplies/Drugs" << true << "OXYTOCIN";
    // From here to the request status the expected patient is 2612003, the row openPatientList
    // stores in PatientListRow.
    QTest::newRow("OB assessment") << "mnuAssessOB"
                                   << "-"
                                   << "AdmissionAssessmentForOBPatient.rpt" << QVariantList{"2612003"}
                                   << "Admission Assessment for OB Patient" << false << "VILLANUEVA";
    QTest::newRow("monitoring sheet") << "mnuMonitoringSheet"
                                      << "-"
                                      << "LaborMonitoringSheet.rpt" << QVariantList{"2612003"}
                                      << "Labor Monitoring Sheet" << false << "VILLANUEVA";
    QTest::newRow("risk factors") << "mnuRiskFactor"
                                  << "-"
                                  << "MaternalRiskFactorChcklist.rpt" << QVariantList{"2612003"}
                                  << "Maternal Risk Factor Checklist" << false << "Caesarean section package";
    QTest::newRow("request status") << "mnuRS"
                                    << "-"
                                    << "List_of_RequestOrders.Rpt" << QVariantList{"2612003"} << "" << true
                                    << "REQUEST STATUS";
    // The laboratory results expect 2612006 instead, the grid's current row.
    QTest::newRow("chemistry") << "mnuLabChemistry"
                               << "-"
                               << "LabChemistry.rpt" << QVariantList{"2612006"} << "LABORATORY RESULT CHEMISTRY"
                               << false << "CAPILLARY BLOOD GLUCOSE";
    QTest::newRow("hematology") << "mnuLabHematology"
                                << "-"
                                << "LabHematology.rpt" << QVariantList{"2612006"} << "LABORATORY RESULT HEMATOLOGY"
                                << false << "BLEEDING TIME AND CLOTTING TIME";
    QTest::newRow("immunoserology") << "mnuLabImmunoSerology"
                                    << "-"
                                    << "LabImmunoSerology.rpt" << QVariantList{"2612006"}
                                    << "LABORATORY RESULT IMMUNOSEROLOGY" << false << "HBSAG SCREENING";
    QTest::newRow("microbiology") << "mnuLabMicrobiology"
                                  << "-"
                                  << "LabMicrobiology.rpt" << QVariantList{"2612006"}
                                  << "LABORATORY RESULT MICROBIOLOGY" << false << "URINE CULTURE AND SENSITIVITY";
    QTest::newRow("microscopic") << "mnuLabMicroscopic"
                                 << "-"
                                 << "LabMicroscopic.rpt" << QVariantList{"2612006"} << "LABORATORY RESULT MICROSCOPIC"
                                 << false << "URINALYSIS";
  }
  void menuItemOpensItsReport() {
    QFETCH(QString, item);
    QFETCH(QString, dialogCaption);
    QFETCH(QString, file);
    QFETCH(QVariantList, parameters);
    QFETCH(QString, caption);
    QFETCH(bool, groupTree);
    QFETCH(QString, demoText);
    ChartFixture f(true);
    openPatientList(f);
    f.context.CurrentHospNum = "0041201";
    // The hospital's own values stand where the table names them.
    for (QVariant& value : parameters) {
      // Only a value equal to a whole mark is replaced. For the audit row the third and fourth
      // values become the hospital's company and first address line, while the dates and "DR AUDIT
      // REPORT" stay. The replacement also takes the type of the context's field, which matters
      // for "<amounts>".
      if (value == QVariant("<company>"))
        value = f.context.Hospital.Company;
      else if (value == QVariant("<address>"))
        value = f.context.Hospital.Address1;
      else if (value == QVariant("<amounts>"))
        value = f.context.Hospital.IsShowAmount;
    }
    QString shownCaption;
    // An answer is registered only where the row expects a dialog.
    if (dialogCaption != "-") answerDates(kFrom, kTo, &shownCaption);
    {
      // The recording lives only for this block: Run and all reading of shownReports() happen
      // inside it, and the report is drawn for real after it has ended.
      ReportRecording recording;
      QVERIFY(MainReports::Run(f.context, item, nullptr));
      QCOMPARE(testsupport::messages().size(), 0);
      QCOMPARE(shownReports().size(), 1);
      const ShownReport shown = shownReports().first();
      QCOMPARE(shown.fileName(), file);
      QCOMPARE(shown.parameters, parameters);
      QCOMPARE(shown.caption, caption);
      QCOMPARE(shown.groupTree, groupTree);
      QVERIFY(!shown.printDirectly);
      QVERIFY(!shown.medicationSheet);
    }
    // If the dialog never opened, shownCaption is still empty and this fails, so it also proves
    // that the dates were asked for.
    if (dialogCaption != "-") QCOMPARE(shownCaption, dialogCaption);
    QVERIFY(renderedText(file, parameters, {}, f.connection()).contains(demoText));
  }

  void ledgerTakesThePatientContext() {
    ChartFixture f(true);
    StationContext& c = f.context;
    // The trailing blanks here and in CurrentIDNum are deliberate: the ledger's values below must
    // come out trimmed.
    c.CurrentHospNum = "0041203 ";
    c.CurrentIDNum = "2612003 ";
    c.CurrentPatientName = "VILLANUEVA, KRISTINE MAE";
    c.CurrentAccountNumber = "C0002";
    c.CurrentAccountName = "COMPANY";
    c.CurrentAdmissionDate = "12/09/2026 10:00:00 AM";
    c.CurrentRoomID = "PV-202";
    ReportRecording recording;
    QVERIFY(MainReports::Run(c, "mnuLedger", nullptr));
    const ShownReport shown = shownReports().first();
    QCOMPARE(shown.fileName(), QString("Patient_Ledger.RPT"));
    // Sixteen values in the order the ledger file takes them. The admission number and hospital
    // number appear twice, at positions 8 and 9 and swapped at 13 and 14 (counted from 0), and
    // each copy must be trimmed.
    const QVariantList expected{c.Hospital.Company,
                                c.Hospital.Address1,
                                c.Hospital.TinNo,
                                "PATIENT'S DR LEDGER",
                                "VILLANUEVA, KRISTINE MAE",
                                "",
                                "C0002",
                                "COMPANY",
                                "2612003",
                                "0041203",
                                "12/09/2026 10:00:00 AM",
                                "",
                                "PV-202",
                                "0041203",
                                "2612003",
                                "DR"};
    QCOMPARE(shown.parameters, expected);
    QCOMPARE(shown.caption, QString("Patient Ledger"));
    QVERIFY(renderedText(shown.fileName(), shown.parameters, {}, f.connection()).contains("CEFAZOLIN 1 G VIAL"));
  }

  // The chart's patient stays the chart's: reloading the chart (F5) while the
  // list shows another patient leaves the values the list published for it.
  void aChartReloadLeavesTheLedgerToTheListsPick() {
    ChartFixture f(true);
    frmSearch& list = OpenPatientList(f.context);
    ui::FlexGrid& grid = *list.mshflexList;
    // The order of steps makes the case: pick 2612001, open its chart, pick 2612003 in the list,
    // then reload the chart. The reload comes last, so if it published its own patient, the ledger
    // would show 2612001.
    grid.setRow(grid.findRow(frmSearch::ColIDNum, "2612001"));
    list.mshflexList_Click();
    frmFinal& chart = f.openChart("0041201", "2612001");
    grid.setRow(grid.findRow(frmSearch::ColIDNum, "2612003"));
    list.mshflexList_Click();
    // The timer's handler is called directly, so the reload happens at once and without waiting
    // for the timer.
    chart.Timer1_Timer();
    QCOMPARE(chart.patient().IDNum, QString("2612001"));
    ReportRecording recording;
    QVERIFY(MainReports::Run(f.context, "mnuLedger", nullptr));
    const QVariantList p = shownReports().first().parameters;
    // Positions 8, 10 and 12 are the admission number, admission date and room of the list in
    // ledgerTakesThePatientContext. value() gives an empty variant for a missing position, so a
    // list that is too short fails the comparison instead of ending the run.
    QCOMPARE(p.value(8).toString(), QString("2612003"));
    QCOMPARE(p.value(10).toString(), QString("12/09/2026 02:05:00 PM"));
    QCOMPARE(p.value(12).toString(), QString("PV-202"));
  }

  void censusLoop_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("group");
    QTest::newRow("HMO detailed") << "mnuCensusDetailed"
                                  << "D"
                                  << "H";
    QTest::newRow("HMO summary") << "mnuCensusSummary"
                                 << "S"
                                 << "H";
    // The item's name goes to Run exactly as written, so its spelling must stay as it is.
    QTest::newRow("all detailed") << "mnuCenssusAllDetailed"
                                  << "D"
                                  << "A";
    QTest::newRow("all summary") << "mnuCensusAllSummary"
                                 << "S"
                                 << "A";
  }
  void censusLoop() {
    QFETCH(QString, item);
    QFETCH(QString, kind);
    QFETCH(QString, group);
    ChartFixture f(true);
    // Nobody signs, Yes tries again, then a signature and the dates.
    answerValidation(false);
    // The answers follow the order in which Run asks: the failed signature, Yes to the question,
    // the good signature, then the dates.
    testsupport::queueAnswers({ui::Answer::Yes});
    answerValidation(true);
    QString caption;
    answerDates(kFrom, kTo, &caption);
    ReportRecording recording;
    QVERIFY(MainReports::Run(f.context, item, nullptr));
    QCOMPARE(testsupport::lastMessage().text,
             QString("Census Report will not be generated. \r\nAre you sure you want to print this report?"));
    QCOMPARE(caption, QString("Enter Report Dates for Census Report"));
    // The second try must lead to one report, not one per try.
    QCOMPARE(shownReports().size(), 1);
    const ShownReport shown = shownReports().first();
    QCOMPARE(shown.fileName(), QString("MonthlyCensus.RPT"));
    // The census takes the address before the company, the reverse of the audit and monthly
    // reports.
    const QVariantList expected{f.context.Hospital.Address1, f.context.Hospital.Company, kind, group, kFrom, kTo};
    QCOMPARE(shown.parameters, expected);
    QCOMPARE(shown.caption, QString("Census Report"));
    const QString text = renderedText(shown.fileName(), shown.parameters, {}, f.connection());
    QVERIFY(text.contains("Admissions:"));
    // Detailed lists the stays; a health-plan census leaves out personal accounts.
    QCOMPARE(text.contains("SANTOS, JENNIFER"), kind == "D");
    QCOMPARE(text.contains("REYES, MARIA LOURDES"), kind == "D" && group == "A");
  }

  void censusNoEndsWithoutDates() {
    ChartFixture f(true);
    answerValidation(false);
    testsupport::queueAnswers({ui::Answer::No});
    ReportRecording recording;
    // Run returns true although nothing is printed: the result says that the item was handled, not
    // that a report was shown. No date answer is registered, because declining must end before the
    // dates.
    QVERIFY(MainReports::Run(f.context, "mnuCensusSummary", nullptr));
    QVERIFY(shownReports().isEmpty());
  }

  void incomeReportsRefuseWithoutTheirRight_data() {
    QTest::addColumn<QString>("item");
    // The whole text the user's EmployeeRights is set to, replacing whatever rights the demo user
    // had.
    QTest::addColumn<QString>("rights");
    QTest::addColumn<QString>("message");
    QTest::newRow("detailed") << "mnuDetailed"
                              << "|21"
                              << "Sorry, you don't have access right to view Detailed Income Report.";
    QTest::newRow("summary") << "mnuSummary"
                             << "|18"
                             << "Sorry, you don't have access right to view Summary Income Report.";
  }
  void incomeReportsRefuseWithoutTheirRight() {
    QFETCH(QString, item);
    QFETCH(QString, rights);
    QFETCH(QString, message);
    ChartFixture f(true);
    // The rights must be changed before Run. The refusal has to come ahead of the date dialog, for
    // which no answer is registered.
    f.run("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'DR01'", {rights});
    ReportRecording recording;
    QVERIFY(MainReports::Run(f.context, item, nullptr));  // no date dialog may show
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
    QVERIFY(shownReports().isEmpty());
  }

  void closedDateDialogPrintsNothing() {
    ChartFixture f(true);
    // Null dates make answerDates click option 1, the way out without a report. Leaving the dialog
    // must also raise no message.
    answerDates(QDate(), QDate());
    ReportRecording recording;
    QVERIFY(MainReports::Run(f.context, "mnuDetailed", nullptr));
    QVERIFY(shownReports().isEmpty());
    QCOMPARE(testsupport::messages().size(), 0);
  }

  void micuLeavesTheStationAlone() {
    ChartFixture f(true);
    // One answer for each of the two runs below, since both items ask for dates.
    answerDates(kFrom, kTo);
    answerDates(kFrom, kTo);
    ReportRecording recording;
    MainReports::Run(f.context, "mnuMICUMonthly", nullptr);
    MainReports::Run(f.context, "mnuDetailed", nullptr);
    QCOMPARE(f.context.StationCode, QString("DR"));
    // The third value of the income report is the station code. Running the MICU item first would
    // turn it into "MIC" if that item had written its code into the context.
    QCOMPARE(shownReports().last().parameters[2].toString(), QString("DR"));
  }

  void patientReportWithoutThePatientListShowsTheStandardError() {
    ChartFixture f(true);
    ReportRecording recording;
    // The patient list is never opened here, so the item has no row to take a patient from. The
    // failure must end in a message, with Run still returning true; only the closing sentence of
    // the message is checked.
    QVERIFY(MainReports::Run(f.context, "mnuAssessOB", nullptr));
    QVERIFY(shownReports().isEmpty());
    QVERIFY(testsupport::lastMessage().text.endsWith("Please notify your IT department."));
  }

  void theMenuItemRunsItsHandler() {
    ChartFixture f(true);
    mdiDRMenu& menu = f.withMainWindow();
    ReportRecording recording;
    // Goes through the menu action instead of calling Run, so it covers the link between the two.
    // The price list needs neither dates nor a patient, which leaves nothing to prepare.
    menu.mnuPriceList->trigger();
    QCOMPARE(shownReports().size(), 1);
    QCOMPARE(shownReports().first().fileName(), QString("ListProcedures.RPT"));
  }

  // The chart's station reports and the statement of account drawn on the demo
  // database with the values their callers give.
  void chartReportsShowDemoRows_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QVariantList>("parameters");
    QTest::addColumn<QString>("demoText");
    // There is no station context in this test, so values such as the address and the department's
    // name are written out. Their types follow each file: some take dates as QDate, others as
    // text.
    QTest::newRow("diet list") << "Diet_List.Rpt"
                               << QVariantList{"0041201", "27 Kalayaan Road", "DR", "Delivery Room - Diet List"}
                               << "CLEAR LIQUIDS";
    QTest::newRow("census by station") << "CensusByStation_KVT.rpt" << QVariantList{"12/12/2026"}
                                       << "REYES, MARIA LOURDES";
    QTest::newRow("discharged") << "NurseDischargeReport.rpt"
                                << QVariantList{"Delivery Room", "BAGONG UMAGA MEDICAL CENTER", "27 Kalayaan Road"}
                                << "DIMAANO, CHARMAINE";
    QTest::newRow("requests and orders") << "List_Of_Proccess_Request_AllPatient.rpt"
                                         << QVariantList{kFrom, kTo, "DR", "Delivery Room"} << "COMPLETE BLOOD COUNT";
    QTest::newRow("posted medicines") << "Posted Medicines.RPT" << QVariantList{true, "2612003"}
                                      << "CEFAZOLIN 1 G VIAL";
    QTest::newRow("posted supplies") << "Posted Supplies.RPT" << QVariantList{true, "2612003"} << "STERILE GLOVES";
    QTest::newRow("processed requests") << "List_Of_Proccess_Request_New.rpt" << QVariantList{"2612001", "DR"}
                                        << "URINALYSIS";
    QTest::newRow("notice status") << "PatientDischargeNoticeStatus.RPT" << QVariantList{"DR"} << "FINAL";
    QTest::newRow("level of care") << "LevelOfCare.RPT" << QVariantList{"DR"} << "LR-1";
    QTest::newRow("census all") << "CensusAllPatient_KVT.rpt" << QVariantList{"12/12/2026", ""}
                                << "REYES, MARIA LOURDES";
    QTest::newRow("room transfer") << "DailySummaryOfRoomTransfer.rpt" << QVariantList{"12/01/2026", "12/12/2026", 2}
                                   << "DIMAANO, CHARMAINE";
    QTest::newRow("doctor list") << "DoctorPxList.rpt" << QVariantList{"12/12/2026", ""} << "REYES, MARIA LOURDES";
  }
  void chartReportsShowDemoRows() {
    QFETCH(QString, file);
    QFETCH(QVariantList, parameters);
    QFETCH(QString, demoText);
    // Only the database is needed: the values go straight to the file, with no windows, menu or
    // recording.
    testsupport::TestDatabase db(true);
    QVERIFY(renderedText(file, parameters, {}, db.connection()).contains(demoText));
  }

  void statementShowsChargesByDepartment() {
    testsupport::TestDatabase db(true);
    // The file takes 17 values: the admission number, then 16 empty texts added by the loop from 1
    // to 16.
    QVariantList parameters{"2612003"};
    for (int i = 1; i < 17; ++i) parameters << QString();
    // The two subreports don't inherit the main values; each is given the admission number under
    // its own name.
    const QString text = renderedText("StatementOfAccountPatientsLedgerByDepartment.RPT", parameters,
                                      {{"HospitalBill", {"2612003"}}, {"MedicalFee", {"2612003"}}}, db.connection());
    QVERIFY(text.contains("PHARMACY"));
    QVERIFY(text.contains("Subtotal 615.00"));
    QVERIFY(text.contains("HOSPITAL BILL"));
    // The amounts are compared as drawn, so a change in the thousands separator or decimals fails
    // here as well as a wrong sum.
    QVERIFY(text.contains("Total charges 21,295.00"));
  }
};

// The .moc file included after this holds the meta-object code for a Q_OBJECT class declared in a
// .cpp file; Qt Test finds the slots through it.
STATION_TEST(ReportMenusTest);
#include "ReportMenusTest.moc"
