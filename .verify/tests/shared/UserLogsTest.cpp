/*
 * Exercises the user log window, which opens one nurse log report either for a kind of transaction
 * or for an employee. Option1 switches between the two searches, and each has its own dates and
 * its own view label. Most tests compare the parameters handed to the report under a
 * ReportRecording, while the last one lets the real viewer open and reads the text of the report.
 * Dialogs are answered by handlers that must be queued before the click that opens them.
 */
#include "HospitalSettings.h"
#include "ReportOpening.h"
#include "TestRegistry.h"
#include "TestStation.h"
#include "TestUi.h"
#include "frmUser.h"
#include "frmReportMedicationsheet.h"
#include "frmUserLogs.h"
#include "reports/RenderedReport.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

class UserLogsTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT

 private slots:
  void init() {
    setUpStation(true);
    // The address is handed to the report as its second parameter, so it is set to a known text
    // that the tests can compare.
    ctx_->Hospital.Address1 = "RIZAL AVENUE, SAN PABLO CITY";
  }
  void cleanup() { tearDownStation(); }

  void opensOnTheTransactionSearchAtTheServersDate() {
    // The clock has to be set before the window is built, since the pickers take their date on
    // opening. A date of its own proves that they follow the server and not the computer the test
    // runs on.
    db_->driver().setClock([] { return QDateTime(QDate(2026, 12, 14), QTime(23, 59, 0)); });
    frmUserLogs w(*ctx_);
    w.show();
    for (const QDateEdit* picker : {w.dtpStartDate, w.dtpEndDate, w.dtpStartUser, w.dtpEndUser})
      QCOMPARE(picker->date(), QDate(2026, 12, 14));
    QVERIFY(w.Option1[0]->isChecked());
    QVERIFY(w.fTransactions->isVisible());
    QVERIFY(!w.fUser->isEnabled());
    // At first the employee frame is not hidden but disabled and moved to a parked position. That
    // constant is in twips and must be converted before it is compared with a pixel position.
    // Choosing the second option moves the frame to where the transaction frame stands.
    QCOMPARE(w.fUser->x(), ui::twipsToPixels(frmUserLogs::kParkedLeft));
    QCOMPARE(w.cboTransactions->count(), 7);
    QVERIFY(w.cboTransactions->currentText().isEmpty());

    w.Option1[1]->click();
    QVERIFY(!w.fTransactions->isVisible());
    QVERIFY(w.fUser->isEnabled());
    QCOMPARE(w.fUser->x(), w.fTransactions->x());
  }

  // Letter case is ignored, but otherwise the whole text must match: one extra letter or a
  // trailing blank gives an empty code, which stands for no kind.
  void kindsAreFoundByTheirTextInAnyCase_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::newRow("listed") << "Change Height and Weight"
                            << "C";
    QTest::newRow("typed in small letters") << "send request"
                                            << "F";
    QTest::newRow("delivery") << "DELIVERY OPERATION"
                              << "L";
    QTest::newRow("not a kind") << "Send Requests"
                                << "";
    QTest::newRow("trailing blank") << "Change Diet "
                                    << "";
  }
  void kindsAreFoundByTheirTextInAnyCase() {
    QFETCH(QString, text);
    QFETCH(QString, code);
    QCOMPARE(frmUserLogs::TransactionCode(text), code);
  }

  void viewingAKindOpensTheNurseLog() {
    testsupport::UiTestMode ui;
    ReportRecording recording;
    ctx_->CurrentHospNum = "0041203";
    frmUserLogs w(*ctx_);
    w.show();
    // Picked by its text, so the test does not depend on the order of the list.
    w.cboTransactions->setCurrentIndex(w.cboTransactions->findText("Revoke Discharge Order"));
    w.dtpStartDate->setDate(QDate(2026, 12, 1));
    w.lblSearch->click();
    QCOMPARE(shownReports().size(), 1);
    const ShownReport report = shownReports().first();
    QCOMPARE(report.fileName(), QString("NurseLogs.RPT"));
    QCOMPARE(report.file, ReportPath("NurseLogs.RPT"));
    // The order is fixed: hospital number, address, kind code, first day, last day, employee, and
    // a last text that is empty here. Only the start date was changed, so 12 December is the date
    // the end picker opened with.
    QCOMPARE(report.parameters, QVariantList({"0041203", "RIZAL AVENUE, SAN PABLO CITY", "E", QDate(2026, 12, 1),
                                              QDate(2026, 12, 12), "", ""}));
    QCOMPARE(report.caption, QString("Nurse Log"));
    QVERIFY(!report.groupTree);
    QVERIFY(!report.printDirectly);
    QVERIFY(report.medicationSheet);
    QVERIFY(w.Option1[0]->isChecked());
  }

  void aTransactionViewNeedsAKind() {
    testsupport::UiTestMode ui;
    ReportRecording recording;
    frmUserLogs w(*ctx_);
    w.show();
    w.lblSearch->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Please select transaction type."));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Information);
    // The box can be edited, so a text that is no kind can be typed. The count of messages stays
    // at 1 afterwards and no report opens: only an empty choice brings up the message, while an
    // unknown text does nothing.
    w.cboTransactions->setEditText("Lunch Break");
    w.lblSearch->click();
    QCOMPARE(testsupport::messages().size(), 1);
    QVERIFY(shownReports().isEmpty());
  }

  void viewingAnEmployeesLog() {
    testsupport::UiTestMode ui;
    ReportRecording recording;
    frmUserLogs w(*ctx_);
    w.show();
    w.Option1[1]->click();
    w.lblViewUser->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Please select employee."));

    testsupport::onDialog("frmUser", [](QDialog& d) {
      auto& picker = dynamic_cast<frmUser&>(d);
      picker.txtEmployeeID->setText("DR03");
      picker.cmdSearch->click();
      // Emitting the grid's signal stands in for a double click with the mouse. The search by ID
      // must run first, so that the grid holds the employee to pick.
      emit picker.grdUsers->dblClick();
      return d.result();
    });
    w.cmdSearch->click();
    QCOMPARE(w.txtEmployee->text(), QString("OCAMPO, LILIBETH RAMOS"));
    QCOMPARE(w.txtCode->text(), QString("DR03"));
    w.dtpStartUser->setDate(QDate(2026, 12, 10));
    w.lblViewUser->click();
    QCOMPARE(shownReports().size(), 1);
    // The employee search uses the same report with the fixed code V in place of a kind and the
    // employee's ID in sixth place. The hospital number is empty because this test sets none.
    QCOMPARE(shownReports().first().parameters, QVariantList({"", "RIZAL AVENUE, SAN PABLO CITY", "V",
                                                              QDate(2026, 12, 10), QDate(2026, 12, 12), "DR03", ""}));
    QVERIFY(w.Option1[1]->isChecked());

    // A picker closed without a pick empties the employee again.
    testsupport::onDialog("frmUser", [](QDialog& d) {
      dynamic_cast<frmUser&>(d).cmdClose->click();
      return d.result();
    });
    w.cmdSearch->click();
    QVERIFY(w.txtEmployee->text().isEmpty());
    w.lblViewUser->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Please select employee."));
    // Still the one report from before: the refused click did not open another.
    QCOMPARE(shownReports().size(), 1);
  }

  // The real report file, shown in the modal viewer: the log lines of the kind
  // or of the employee within the period, and nothing else.
  void theViewerShowsTheChosenLines_data() {
    QTest::addColumn<bool>("byUser");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notShown");
    QTest::newRow("sent requests") << false << "Send Request" << QDate(2026, 12, 11)
                                   << QStringList({"SEND REQUEST: PLATELET COUNT (LB) STAT",
                                                   "SEND REQUEST: COMPLETE BLOOD COUNT (LB)"})
                                   << QStringList({"CANCEL REQUEST", "OLDDIET"});
    // Same kind as the row above but starting a day later, so the platelet count request has to
    // drop out. This shows that the start date limits the lines and not only the kind.
    QTest::newRow("sent requests, today only")
        << false << "Send Request" << QDate(2026, 12, 12) << QStringList({"SEND REQUEST: URINALYSIS (LB)"})
        << QStringList({"SEND REQUEST: PLATELET COUNT"});
    QTest::newRow("revoked discharge order")
        << false << "Revoke Discharge Order" << QDate(2026, 12, 1)
        << QStringList({"2612003", "REVOKE DISCHARGE ORDER: DOCTOR DEFERRED"}) << QStringList({"SEND REQUEST"});
    // The kind is left empty because the employee branch never reads it. Lines of different kinds
    // are expected together, since only the employee and the period choose them.
    QTest::newRow("one midwife") << true << "" << QDate(2026, 12, 1)
                                 << QStringList({"OLDDIET:REGULAR DIET", "DELETED NURSE NOTES: BABY WEIGHT"})
                                 << QStringList({"SEND REQUEST", "REVOKE DISCHARGE ORDER"});
  }
  void theViewerShowsTheChosenLines() {
    QFETCH(bool, byUser);
    QFETCH(QString, kind);
    QFETCH(QDate, from);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);
    testsupport::UiTestMode ui;
    frmUserLogs w(*ctx_);
    w.show();
    if (byUser) {
      testsupport::onDialog("frmUser", [](QDialog& d) {
        auto& picker = dynamic_cast<frmUser&>(d);
        picker.txtEmployeeID->setText("DR03");
        picker.cmdSearch->click();
        emit picker.grdUsers->dblClick();
        return d.result();
      });
      w.Option1[1]->click();
      w.cmdSearch->click();
      w.dtpStartUser->setDate(from);
    } else {
      w.cboTransactions->setCurrentIndex(w.cboTransactions->findText(kind));
      w.dtpStartDate->setDate(from);
    }
    QString text;
    // There is no ReportRecording here, so the click really opens the viewer. The lambda may
    // capture text by reference because it runs during that click, while the variable is still
    // alive. The title is put in front so that one text serves for both checks.
    testsupport::onDialog("frmReportMedicationsheet", [&](QDialog& d) {
      auto& viewer = dynamic_cast<frmReportMedicationsheet&>(d);
      text = d.windowTitle() + "\n" + viewer.CRViewer1->report()->text();
      return QDialog::Accepted;
    });
    (byUser ? w.lblViewUser : w.lblSearch)->click();
    // Checked first, so that a failed report shows its own message here instead of a puzzling
    // missing line below.
    QVERIFY2(testsupport::messages().isEmpty(), qPrintable(testsupport::lastMessage().text));
    QVERIFY(text.startsWith("Nurse Log\n"));
    for (const QString& line : shown) QVERIFY2(text.contains(line), qPrintable(line + " missing in\n" + text));
    for (const QString& line : notShown) QVERIFY2(!text.contains(line), qPrintable(line + " shown in\n" + text));
  }
};
STATION_TEST(UserLogsTest);
#include "UserLogsTest.moc"
