/*
 * Checks the chart's keyboard shortcuts: F11 for the statement of account, F5 for the loader, F6
 * for the clearance gates, F10 for the code search, and the apostrophe that is dropped while
 * typing. Keys arrive in two ways, as real clicks on a field or as direct calls of Form_KeyDown
 * and Form_KeyPress, which take the key by reference and set it to 0 once they have used it up.
 * Rights and patient type are set before the chart opens. A ReportRecording is created before the
 * statement key is sent, and shownReports() then tells what was shown.
 */
#include "components/CurrentUser.h"
#include "components/ICDSearch.h"
#include "components/PatientSearch.h"
#include "ChartFixture.h"
#include "HospitalSettings.h"
#include "ReportOpening.h"
#include "TestRegistry.h"

#include <QRegularExpression>
#include <QTest>

class HotKeysTest : public QObject {
  Q_OBJECT

 private slots:
  // The user holds right 17 but not 19, so having the print right alone must not open the
  // statement.
  void statementWithoutRight19IsRefused() {
    ChartFixture f(true);
    f.run("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|17' WHERE EmployeeID = 'DR01'");
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    ReportRecording recording;
    // The key is sent to a text field, not to the window, so the chart must catch it wherever the
    // focus is.
    QTest::keyClick(chart.txtId, Qt::Key_F11);
    QVERIFY(shownReports().isEmpty());
    QCOMPARE(testsupport::lastMessage().text,
             QString("Sorry, you don't have access right to View Statement Of Account!"));
  }

  // Both rows hold 19, which opens the statement; only the presence of 17 differs, and it decides
  // whether printing is enabled.
  void statementPrintFollowsRight17_data() {
    QTest::addColumn<QString>("rights");
    QTest::addColumn<bool>("printEnabled");
    QTest::newRow("19 without 17") << "|19" << false;
    QTest::newRow("19 and 17") << "|17|19" << true;
  }
  void statementPrintFollowsRight17() {
    QFETCH(QString, rights);
    QFETCH(bool, printEnabled);
    ChartFixture f(true);
    f.run("UPDATE STATION..tbNurseUserRights SET EmployeeRights = ? WHERE EmployeeID = 'DR01'", {rights});
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    ReportRecording recording;
    // Shift does not change the key.
    QTest::keyClick(chart.txtPatient, Qt::Key_F11, Qt::ShiftModifier);
    QCOMPARE(shownReports().size(), 1);
    const ShownReport shown = shownReports().first();
    QCOMPARE(shown.fileName(), QString("StatementOfAccountPatientsLedgerByDepartment.RPT"));
    QCOMPARE(shown.printEnabled, printEnabled);
    // The context's flag must agree with what the viewer was given.
    QCOMPARE(f.context.ViewerPrintEnabled, printEnabled);
    QCOMPARE(shown.caption, QString("Statement Of Accounts"));
    QVERIFY(!shown.groupTree);
  }

  void statementParameters() {
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    // Another patient picked elsewhere must not reach the statement.
    f.context.PatientSearch->PatientMaster.LoadPatient("0041202");
    ReportRecording recording;
    // 122 brings up the statement here just as the F11 clicks do in the tests above. It needs a
    // variable because the handler writes to it.
    int key = 122;
    chart.Form_KeyDown(key, 0);
    // Zero means the key is used up and goes no further.
    QCOMPARE(key, 0);
    QCOMPARE(shownReports().size(), 1);
    const ShownReport shown = shownReports().first();
    const QVariantList& p = shown.parameters;
    // The parameters are matched by position, so the count is checked before any index is used,
    // and a change of order in the report call fails below.
    QCOMPARE(p.size(), 17);
    QCOMPARE(p[0].toString(), QString("2612001"));
    QCOMPARE(p[1].toString(), f.context.Hospital.Address1);
    // The name comes from the open chart, although patient 0041202 was loaded into the search
    // component just before.
    QCOMPARE(p[2].toString(), chart.txtPatient->text());
    QVERIFY(p[3].toString().contains("Mabini"));
    QCOMPARE(p[4].toString(), QString("0041201"));
    QCOMPARE(p[5].toString(), QString("PERSONAL"));
    // The hospital number is passed twice, at positions 4 and 6.
    QCOMPARE(p[6].toString(), QString("0041201"));
    // Only the form is checked here, two digits, two digits and four digits with slashes; the
    // value is left open.
    QVERIFY(QRegularExpression("^\\d\\d/\\d\\d/\\d{4}$").match(p[7].toString()).hasMatch());
    QCOMPARE(p[8].toString(), QString());  // not discharged
    QCOMPARE(p[9].toString(), chart.txtRoom->text());
    QCOMPARE(p[10].toString(), QString("1200"));  // LR-1, the chart's own room
    QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d [AP]M$").match(p[11].toString()).hasMatch());
    QCOMPARE(p[12].toString(), QString());
    // Printed with the server's clock.
    QCOMPARE(p[13].toString(), QString("12/12/2026"));
    QCOMPARE(p[14].toString(), QString("09:30:00 AM"));
    QCOMPARE(p[15].toString(), f.context.CurrentUser->EmployeeName());
    QCOMPARE(p[16].toString(), chart.txtDoctor2->text());
    // Each subreport is a pair of its name and its own parameter list; the bill takes just the
    // stay's number.
    QCOMPARE(shown.subreports.size(), 2);
    QCOMPARE(shown.subreports[0].first, QString("HospitalBill"));
    QCOMPARE(shown.subreports[0].second, QVariantList{"2612001"});
    QCOMPARE(shown.subreports[1].first, QString("MedicalFee"));
  }

  // A room transfer made while the chart stays open: the statement prints the
  // stay's room and rate as they stand, not those the chart loaded.
  void statementPrintsTheStaysRoomAtPrinting() {
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    // The transfer is written after the chart has opened, so the chart's own fields were filled
    // from the earlier room.
    f.run("UPDATE PATIENT_DATA..tbPatient SET RoomID = 'W101-A' WHERE IDNum = '2612001'");
    ReportRecording recording;
    int key = 122;
    chart.Form_KeyDown(key, 0);
    QCOMPARE(shownReports().size(), 1);
    const QVariantList p = shownReports().first().parameters;
    // Room and rate must move together: the same stay gives 1200 for LR-1 in the test above, and
    // 1500 once it is in W101-A.
    QCOMPARE(p[9].toString(), QString("W101-A"));
    QCOMPARE(p[10].toString(), QString("1500"));
  }

  void companyAccountPassesTheCompany() {
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041202", "2612002");
    ReportRecording recording;
    int key = 122;
    chart.Form_KeyDown(key, 0);
    // Position 5 carries the account: "PERSONAL" for stay 2612001 above, and for this stay some
    // other text that is not empty.
    const QString account = shownReports().first().parameters[5].toString();
    QVERIFY(!account.isEmpty());
    QVERIFY(account != "PERSONAL");
  }

  void f5RestartsTheLoader() {
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    // The timer must be at rest first, or finding it active afterwards would not show that F5
    // started it.
    QVERIFY(!chart.Timer1.isActive());
    // Control is held and the tab strip gets the key: neither may keep F5 from working.
    QTest::keyClick(chart.tabSSTab1, Qt::Key_F5, Qt::ControlModifier);
    QVERIFY(chart.Timer1.isActive());
  }

  void f6ReachesTheGatesFromAnyField() {
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041209", "2612009");
    QTest::keyClick(chart.txtPatient, Qt::Key_F6);
    // Only the start of the message is compared, so the rest of its wording is free to change.
    QVERIFY(testsupport::lastMessage().text.startsWith("Patient is already cleared by (Pharmacy Department)."));
  }

  // This test puts no ICDSearch into the context, and the key must then end in a message instead
  // of a crash.
  void f10WithoutTheComponentShowsTheStandardError() {
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    int key = 121;
    chart.Form_KeyDown(key, 0);
    QVERIFY(testsupport::lastMessage().text.endsWith("Please notify your IT department."));
  }

  void f10OpensTheCodeSearch() {
    ChartFixture f(true);
    // The context owns the component, while its connection is a plain pointer to the one the
    // fixture holds.
    f.context.ICDSearch = std::make_unique<components::ICDSearch>();
    f.context.ICDSearch->ActiveConnection = &f.connection();
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    // The answer to the dialog is registered before the key is sent, because the dialog opens
    // inside the Form_KeyDown call.
    testsupport::onDialog("ICDCodeSearchDialog", [](QDialog& d) { return d.result(); });
    int key = 121;
    chart.Form_KeyDown(key, 0);
  }

  void apostropheIsDroppedOtherKeysPass() {
    ChartFixture f(true);
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    // Emptied first, so that the comparison sees only the typed characters.
    chart.txtPatient->clear();
    QTest::keyClicks(chart.txtPatient, "O'NEIL 8");
    QCOMPARE(chart.txtPatient->text(), QString("ONEIL 8"));
    // The same rule on the handler itself: the apostrophe comes back as 0, while 'A' comes back
    // unchanged.
    int ascii = '\'';
    chart.Form_KeyPress(ascii);
    QCOMPARE(ascii, 0);
    ascii = 'A';
    chart.Form_KeyPress(ascii);
    QCOMPARE(ascii, int('A'));
  }
};

// As the Q_OBJECT class stands in a .cpp file, its .moc must be included after it.
STATION_TEST(HotKeysTest);
#include "HotKeysTest.moc"
