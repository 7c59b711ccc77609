/*
 * Checks which request lists and chart actions are enabled after the department clearance has run.
 * Each case changes the database, loads the hospital's settings, opens a chart and compares a list
 * of "name=state" strings with the expected one. The order matters: settings and flags have to be
 * in place before the chart opens, because opening it runs the clearance. One case instead calls
 * the clearance again on an open chart, to see how far it gets when a query fails.
 */
#include "RequestFixture.h"
#include "TestRegistry.h"

using requests::RequestTab;

namespace {

// The controls the clearance switches, in a fixed order, as "name=1" when enabled.
QStringList switchedStates(const RequestTab& tab, const frmFinal& chart) {
  QStringList states;
  for (QWidget* control :
       std::initializer_list<QWidget*>{tab.lstListLaboratory, tab.cmdLabMore, tab.lstListXray, tab.cmdXrayMore,
                                       tab.lstListUltra, tab.cmdUltraMore, tab.lstListOthers})
    states << control->objectName() + "=" + (control->isEnabled() ? "1" : "0");
  // The chart's buttons are named by their index. A bool passed to arg is written as 1 or 0, the
  // same form the lists above use.
  for (int index : {1, 2, 9})
    states << QString("action%1=%2").arg(index).arg(chart.cmdNextPatient.at(index)->isEnabled());
  return states;
}

// Builds the strings in the order of switchedStates, as the two lists are compared place by place.
// One value covers a department's list and its "More" button, which are switched together.
QStringList expected(const QString& lab, const QString& xray, const QString& ultra, bool others, bool pharmacy,
                     bool supply, bool clinical) {
  return {"lstListLaboratory=" + lab,
          "cmdLabMore=" + lab,
          "lstListXray=" + xray,
          "cmdXrayMore=" + xray,
          "lstListUltra=" + ultra,
          "cmdUltraMore=" + ultra,
          QString("lstListOthers=%1").arg(others),
          QString("action1=%1").arg(pharmacy),
          QString("action2=%1").arg(supply),
          QString("action9=%1").arg(clinical)};
}

}  // namespace

// The request tab's department clearance as the chart load runs it, on the demo hospital.
class DepartmentClearanceTest : public QObject {
  Q_OBJECT

 private slots:
  void theFlagsSwitchTheControls_data() {
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("before");  // SQL run before the chart opens
    QTest::addColumn<QStringList>("states");
    // The placeholder takes one or more assignments, and the WHERE keeps the change to the one
    // admission that these rows open.
    const QString flags = "UPDATE PATIENT_DATA..tbPatient2 SET %1 WHERE IDNum = '2612002'";
    QTest::newRow("every flag True") << "0041202"
                                     << "2612002"
                                     << "" << expected("1", "1", "1", true, true, true, false);
    // None of the other controls follows this flag; its only effect here is that action 9,
    // clinical assessment, becomes enabled. The rows with other False flags show the same effect
    // beside their own controls.
    QTest::newRow("only nuclear medicine False")
        << "0041202"
        << "2612002" << flags.arg("OkeyNU = 0") << expected("1", "1", "1", true, true, true, true);
    // Null neither switches the laboratory off nor enables clinical assessment, so the states
    // equal those with every flag True.
    QTest::newRow("laboratory Null counts as cleared")
        << "0041202"
        << "2612002" << flags.arg("OkeyLab = NULL") << expected("1", "1", "1", true, true, true, false);
    QTest::newRow("laboratory and central supply False")
        << "0041202"
        << "2612002" << flags.arg("OkeyLab = 0, OkeyCS = 0") << expected("0", "1", "1", true, true, false, true);
    // Each flag reaches only its own controls: the laboratory, the other departments and central
    // supply stay enabled.
    QTest::newRow("X-ray, ultrasound and pharmacy False")
        << "0041202"
        << "2612002" << flags.arg("OkeyXray = 0, OkeyUltra = 0, OkeyPH = 0")
        << expected("1", "0", "0", true, false, true, true);
    QTest::newRow("audiometry is not among the clearance's flags")
        << "0041241"
        << "2612037"
        << "" << expected("1", "1", "1", true, true, true, false);
    // The restriction switches off the lists and the pharmacy and supply actions together, leaving
    // only clinical assessment.
    QTest::newRow("visit of class A: restricted") << "0041213"
                                                  << "2612101B"
                                                  << "" << expected("0", "0", "0", false, false, false, true);
    // The same visit as in the row before; the setting alone lifts the whole restriction.
    QTest::newRow("visit of class A while personal patients may request")
        << "0041213"
        << "2612101B"
        << "UPDATE STATION..tbNurseSetup SET value = '1' WHERE Field = 'DRAllowRequestPersonalPx'"
        << expected("1", "1", "1", true, true, true, false);
    QTest::newRow("visit of class C") << "0041214"
                                      << "2612102B"
                                      << "" << expected("1", "1", "1", true, true, true, false);
  }
  void theFlagsSwitchTheControls() {
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    QFETCH(QString, before);
    RequestFixture f;
    // Has to run before LoadHospitalInfo and before the chart opens, or the states would still
    // reflect the old values.
    if (!before.isEmpty()) f.run(before);
    LoadHospitalInfo(f.context);
    RequestTab& tab = f.open(hospNum, idNum);
    QTEST(switchedStates(tab, *f.context.ChartWindow), "states");
    // The visit can send and remove what it orders.
    QVERIFY(tab.cmdSave->isEnabled());
    QVERIFY(tab.cmdDelete->isEnabled());
    QVERIFY(tab.mshflexOrders->isEnabled());
    QVERIFY(testsupport::messages().isEmpty());
  }

  void withoutValidationOnlyClinicalAssessmentIsEnabled_data() {
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QStringList>("states");
    // The lists keep what the load left: an admission's enabled, a visit's disabled.
    QTest::newRow("admission on laboratory cash basis") << "0041210"
                                                        << "2612010" << expected("1", "1", "1", true, true, true, true);
    QTest::newRow("visit of class A") << "0041213"
                                      << "2612101B" << expected("0", "0", "0", false, false, false, true);
  }
  void withoutValidationOnlyClinicalAssessmentIsEnabled() {
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    RequestFixture f;
    f.run("UPDATE PATIENT_DATA..tbHospitalInfo SET IsAllowClinicalAssessmentWithoutValidation = 1");
    LoadHospitalInfo(f.context);
    RequestTab& tab = f.open(hospNum, idNum);
    QTEST(switchedStates(tab, *f.context.ChartWindow), "states");
  }

  // A failure shows the standard error message; what was switched stays.
  void aFailureKeepsWhatWasSwitched() {
    RequestFixture f;
    // Opened while the tables are intact, so the load itself succeeds and only the explicit call
    // further down meets the failure.
    RequestTab& tab = f.open("0041202", "2612002");
    frmFinal& chart = *f.context.ChartWindow;
    f.run("UPDATE PATIENT_DATA..tbPatient2 SET OkeyLab = 0 WHERE IDNum = '2612002'");
    // Makes a query on this table fail partway through the clearance. The statement goes straight
    // to the driver, hence a single dot where the statements given to run have two.
    f.db.driver().runNative("ALTER TABLE PATIENT_DATA.tbOutPatient RENAME TO tbOutPatientGone", {});
    // A clearance that runs to its end would enable this list again, as in the row with only the
    // laboratory and supply False. Finding it still disabled afterwards shows that the run stopped
    // before that step.
    tab.lstListOthers->setEnabled(false);
    tab.applyDepartmentClearance();
    QCOMPARE(testsupport::messages().size(), 1);
    QVERIFY(testsupport::lastMessage().text.endsWith("Please notify your IT department."));
    // The laboratory flag was applied and clinical assessment enabled before the failure, and
    // neither is rolled back.
    QVERIFY(!tab.lstListLaboratory->isEnabled());
    QVERIFY(chart.cmdNextPatient.at(9)->isEnabled());
    QVERIFY(!tab.lstListOthers->isEnabled());
  }
};
STATION_TEST(DepartmentClearanceTest);
#include "DepartmentClearanceTest.moc"
