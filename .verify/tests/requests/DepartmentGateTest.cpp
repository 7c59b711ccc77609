/*
 * Checks what happens when a line in a chart's exam list is clicked and the department gate
 * refuses or allows the request. Each case prepares the user, patient and settings, opens the
 * chart, clicks a line by its code and looks at the message, the tick and the order grid. A
 * refusal must leave no new order, while an allowed click puts the exam in the grid's first row.
 * Several cases change the database after the chart is open, because the gate has to judge by the
 * state at the click.
 */
#include "RequestFixture.h"
#include "TestRegistry.h"
#include "components/CurrentUser.h"

using requests::ExamList;
using requests::RequestTab;

namespace {

const QString kClosed =
    "The patient's account has already been closed. \r\n\r\nIf you have transactions to make, please notify the "
    "Billing staff immediately for further instructions.";
// The common ending of the cash basis messages; each row puts the department's charges in front of
// it.
const QString kBilling =
    "by the Billing Officer. Please advise the patient/watcher to see the Billing staff immediately for further "
    "instructions.";

// Every department other than LB and XR falls through to the ultrasound list, so a row for a
// further department would need its own branch here.
ExamList& listOf(RequestTab& tab, const QString& dept) {
  return dept == "LB" ? *tab.lstListLaboratory : dept == "XR" ? *tab.lstListXray : *tab.lstListUltra;
}

}  // namespace

// The department gate as a click on a chart list meets it, on the demo hospital.
class DepartmentGateTest : public QObject {
  Q_OBJECT

 private slots:
  void theFirstRefusalDecides_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("before");   // SQL run after the chart opened; "" for none
    QTest::addColumn<QString>("message");  // the only message shown
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("ticked");  // the line after the click
    // The patient is the one of the cash basis row below, with the same exam. Only the missing
    // right is reported, so the right is checked before the account.
    QTest::newRow("DR05 lacks the request right")
        << "DR05"
        << "0041210"
        << "2612010"
        << "LB"
        << "482"
        << ""
        << "Sorry, you don't have access right to Request Laboratory Exams!" << int(ui::Icon::Information) << false;
    // The one refusal here that leaves the line ticked, though no order is added for it either.
    QTest::newRow("closed account: its warning only, the line stays ticked")
        << "DR01"
        << "0041205"
        << "2612005"
        << "LB"
        << "482"
        << "" << kClosed << int(ui::Icon::Warning) << true;
    QTest::newRow("cleared by X-ray, account open")
        << "DR01"
        << "0041211"
        << "2612011"
        << "XR"
        << "101"
        << ""
        << "Patient is already cleared by (Xray Department). " + kFurther << int(ui::Icon::Information) << false;
    QTest::newRow("final discharge notice")
        << "DR01"
        << "0041209"
        << "2612009"
        << "LB"
        << "485"
        << ""
        << "Final discharge order was already sent for " + QString("NAVARRO, CECILIA BAUTISTA") +
               ".\r\n\r\nYou have to revoke the discharge order to send additional requests."
        << int(ui::Icon::Critical) << false;
    QTest::newRow("laboratory cash basis")
        << "DR01"
        << "0041210"
        << "2612010"
        << "LB"
        << "482"
        << ""
        << "The patient's account has been placed under cash basis for ( Laboratory Charges ) " + kBilling
        << int(ui::Icon::Warning) << false;
    // Null refuses the request here, whereas the clearance that switches the controls counts a
    // Null laboratory flag as cleared. As the flag is changed after the chart opened, the row also
    // shows that the gate doesn't rely on the value from the load.
    QTest::newRow("undecided flag, set after the chart opened, counts as cash basis")
        << "DR01"
        << "0041202"
        << "2612002"
        << "US"
        << "201"
        << "UPDATE PATIENT_DATA..tbPatient2 SET OkeyUltra = NULL WHERE IDNum = '2612002'"
        << "The patient's account has been placed under cash basis for ( Ultrasound Charges ) " + kBilling
        << int(ui::Icon::Warning) << false;
  }
  void theFirstRefusalDecides() {
    QFETCH(QString, user);
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    QFETCH(QString, dept);
    QFETCH(QString, code);
    QFETCH(QString, before);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(bool, ticked);
    RequestFixture f;
    // The patient list publishes the picked in-patient's type.
    f.context.CurrentPatientType = "I";
    // Rows for DR01 use the login the fixture starts with. For another user the login comes before
    // the chart opens, and a result that tests as false is taken as success.
    if (user != "DR01") QVERIFY(!f.context.CurrentUser->logIn(user, "CLERK5"));
    RequestTab& tab = f.open(hospNum, idNum);
    if (!before.isEmpty()) f.run(before);
    ExamList& list = listOf(tab, dept);
    const int line = RequestFixture::click(list, code);
    // Exactly one message: the first refusal ends the checks, even where a later one would refuse
    // too.
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
    QCOMPARE(int(testsupport::lastMessage().icon), icon);
    QCOMPARE(list.isTicked(line), ticked);
    QVERIFY(!tab.hasUnsentOrders());
    // The gate stands before the remarks dialog, so a refused click must not open a dialog. That
    // is why this test arranges no answer for one.
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
  }

  // The list picking another patient into the shared component (and switching to
  // out-patients) while the chart stays open changes nothing at the gate.
  void theGateReadsTheChartsOwnStay() {
    RequestFixture f;
    f.context.CurrentPatientType = "I";
    RequestTab& tab = f.open("0041210", "2612010");
    QVERIFY(f.context.PatientSearch->ValidateAdmission("2612001"));
    // Makes sure the other patient really is cleared for the laboratory; Null would count as not
    // cleared. Without that difference the refusal below would not show whose stay the gate had
    // read.
    QVERIFY(f.context.PatientSearch->Admission.OkeyLab.value_or(false));
    // An out-patient isn't refused as cash basis, so a gate that went by this shared value would
    // let the click through.
    f.context.CurrentPatientType = "O";
    const int line = RequestFixture::click(*tab.lstListLaboratory, "482");
    QCOMPARE(testsupport::lastMessage().text,
             "The patient's account has been placed under cash basis for ( Laboratory Charges ) " + kBilling);
    QVERIFY(!tab.lstListLaboratory->isTicked(line));
    QVERIFY(!tab.hasUnsentOrders());
  }

  void anOutPatientIsNeverRefusedAsCashBasis() {
    RequestFixture f;
    // The same flag that refuses an in-patient's laboratory request, set here on an out-patient
    // visit.
    f.run("UPDATE PATIENT_DATA..tbPatient2 SET OkeyLab = 0 WHERE IDNum = '2612102B'");
    RequestTab& tab = f.open("0041214", "2612102B");
    f.context.CurrentPatientType = "O";
    // Arranged before the click, because the remarks are asked for while the click is being
    // handled.
    RequestFixture::acceptRemarks();
    RequestFixture::click(*tab.lstListLaboratory, "485");
    QVERIFY(testsupport::messages().isEmpty());
    // In the order grid, row 1 is the first order, column 1 its department and column 2 the exam's
    // code.
    QCOMPARE(tab.mshflexOrders->textMatrix(1, 2), QString("485"));
  }

  void aRefusedUntickLeavesTheRow() {
    RequestFixture f;
    f.context.CurrentPatientType = "I";
    RequestTab& tab = f.open("0041202", "2612002");
    RequestFixture::acceptRemarks();
    const int line = RequestFixture::click(*tab.lstListLaboratory, "485");
    // Added between the two clicks: the first one must still place the order, and the second must
    // meet the clearance.
    f.run(
        "INSERT INTO PATIENT_DATA..tbPatientClearance (IDNum, DeptCode, ClearDate, ClearedBy) VALUES "
        "('2612002', 'LB', '2026-12-12 00:00:00', 'LB01')");
    tab.lstListLaboratory->clickLine(line);
    QVERIFY(testsupport::lastMessage().text.startsWith("Patient is already cleared by (Laboratory Department). "));
    // The second click takes the tick away and the refusal doesn't put it back, but the order
    // stays in the grid.
    QVERIFY(!tab.lstListLaboratory->isTicked(line));
    QCOMPARE(tab.mshflexOrders->textMatrix(1, 2), QString("485"));
  }

  void withoutTheSettingANoticeDoesNotStopRequests() {
    RequestFixture f;
    f.context.CurrentPatientType = "I";
    // Set before LoadHospitalInfo, which has to run again for the change to count. The patient is
    // the one whose discharge notice refuses a request in the table above.
    f.run("UPDATE STATION..tbNursing_Settings SET NoRequestingAfterFinalNotice = 0");
    LoadHospitalInfo(f.context);
    RequestTab& tab = f.open("0041209", "2612009");
    RequestFixture::acceptRemarks();
    RequestFixture::click(*tab.lstListUltra, "201");
    QVERIFY(testsupport::messages().isEmpty());
    QCOMPARE(tab.mshflexOrders->textMatrix(1, 1), QString("US"));
  }
};
STATION_TEST(DepartmentGateTest);
#include "DepartmentGateTest.moc"
