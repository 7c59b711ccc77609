/*
 * Fills the patient information window from a row of the patient list and checks the name,
 * numbers, date and room it shows. Most tests click a row, look it up through the context's
 * PatientListRow and hand it to Form_Load, without showing the window; the last goes through the
 * main window's menu instead. They also check that the details come from that row and not from the
 * search object the windows share.
 */
#include "components/PatientSearch.h"
#include "ChartFixture.h"
#include "TestRegistry.h"
#include "frmInfo.h"
#include "ui/FlexGrid.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

// Gives two admitted patients in different rooms, and an out-patient visit for the second of them,
// so she has both an admission number and a visit number.
void addTwoPatients(ChartFixture& f) {
  f.addPatient("0000101", "REYES", "MARIA", "SANTOS");
  f.admit("2600001", "0000101", "LR-1", "2026-12-10 22:15:00");
  f.addPatient("0000102", "SANTOS", "JENNIFER", "DIZON");
  f.admit("2600002", "0000102", "PV-1", "2026-12-11 03:40:00");
  f.addVisit("2600101B", "0000102", "2026-12-12 09:15:00");
}

}  // namespace

class PatientInfoTest : public QObject {
  Q_OBJECT

 private slots:
  void showsThePatientOfTheListRow() {
    ChartFixture f;
    addTwoPatients(f);
    frmSearch& list = OpenPatientList(f.context);
    // The row is found by its admission number, so the test does not depend on the order of the
    // list.
    list.mshflexList->setRow(list.mshflexList->findRow(frmSearch::ColIDNum, "2600002"));
    list.mshflexList_Click();
    frmInfo info(f.context);
    info.Form_Load(*list.PatientAt(f.context.PatientListRow));
    QCOMPARE(info.windowTitle(), QString("Patient Information"));
    QCOMPARE(info.lblPatient->text(), QString("SANTOS, JENNIFER DIZON"));
    QCOMPARE(info.lblInfo[0]->text(), QString("0000102"));
    QCOMPARE(info.lblInfo[1]->text(), QString("2600002"));
    QCOMPARE(info.lblInfo[2]->text(), QString("12/11/2026 03:40:00 AM"));
    QCOMPARE(info.lblInfo[3]->text(), QString("PV-1"));
    QCOMPARE(info.lblHopital[2]->text(), QString("Admission Date "));
  }

  void theRoomIsTheRowsOwnWhoeverAskedTheSearchLast() {
    ChartFixture f;
    addTwoPatients(f);
    frmSearch& list = OpenPatientList(f.context);
    list.mshflexList->setRow(list.mshflexList->findRow(frmSearch::ColIDNum, "2600001"));
    // The click settles the row before the shared search is moved to the other admission; the
    // window must still show LR-1 and not the PV-1 of 2600002.
    list.mshflexList_Click();
    // Another window validated another admission meanwhile.
    QVERIFY(f.context.PatientSearch->ValidateAdmission("2600002"));
    frmInfo info(f.context);
    info.Form_Load(*list.PatientAt(f.context.PatientListRow));
    QCOMPARE(info.lblInfo[1]->text(), QString("2600001"));
    QCOMPARE(info.lblInfo[3]->text(), QString("LR-1"));
    // The search keeps what that window asked for.
    QCOMPARE(f.context.PatientSearch->Admission.IDNumber, QString("2600002"));
  }

  void anOutPatientIsInTheEmergencyRoomOrOutPatientClinic() {
    ChartFixture f;
    addTwoPatients(f);
    frmSearch& list = OpenPatientList(f.context);
    // Switching the list to the other patient type leaves the visit 2600101B for the click below.
    // A visit has no room of its own, so the window shows ER/OPD.
    list.optPatientType[1]->click();
    list.mshflexList_Click();
    frmInfo info(f.context);
    info.Form_Load(*list.PatientAt(f.context.PatientListRow));
    QCOMPARE(info.lblInfo[1]->text(), QString("2600101B"));
    QCOMPARE(info.lblInfo[2]->text(), QString("12/12/2026 09:15:00 AM"));
    QCOMPARE(info.lblInfo[3]->text(), QString("ER/OPD"));
  }

  void thePersonalInfoItemShowsTheWindow() {
    ChartFixture f;
    addTwoPatients(f);
    mdiDRMenu& menu = f.withMainWindow();
    frmSearch& list = OpenPatientList(f.context);
    list.mshflexList_Click();
    QString shown;
    // The handler reads the window while it is open, then rejects it and passes its result on, so
    // the menu command can return.
    testsupport::onDialog("frmInfo", [&shown](QDialog& d) {
      shown = dynamic_cast<frmInfo&>(d).lblInfo[1]->text();
      d.reject();
      return d.result();
    });
    menu.mnuInfo->trigger();
    QCOMPARE(ui::ModalRunner::shownDialogs(), QStringList({"frmInfo"}));
    QCOMPARE(shown, QString("2600001"));
  }
};
STATION_TEST(PatientInfoTest);
#include "PatientInfoTest.moc"
