/*
 * Checks when the pages of the results tab are set up, offered and loaded. Recording pages write
 * the name of each loader they run into a list, and the tests compare that list with the expected
 * loaders after visiting the pages. A page loads at its first visit for a patient and not again on
 * a reload, while another patient makes it load anew. The tests clear the list between steps, so a
 * comparison covers what has happened since the last clear.
 */
#include "../shell/RecordingPages.h"
#include "TestRegistry.h"
#include "ui/FlexGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

results::ResultsPage& resultsOf(const frmFinal& chart) {
  return ChartFixture::page<results::ResultsPage>(chart, TabResults);
}

// In the order of the pages, so a loader's index is its page's number: 0 is X-ray, 3 the
// laboratory. mid(1) gives the loaders of pages 1 to 8.
const QStringList kLoaders = {"LoadXrayResults",       "LoadUltrasoundResults", "LoadCTResults",
                              "LoadLaboratoryResults", "Get_HeartResults",      "Get_PTResults",
                              "Get_NuclearResults",    "LoadPulmonaryResults",  "LoadNeurologyExams"};

// Every result page made selectable, then each of pages 1 to 8 selected twice.
void visitAllPages(const frmFinal& chart) {
  QTabWidget& pages = *resultsOf(chart).tabSSTab2;
  for (int tab = 0; tab < 9; ++tab) pages.setTabEnabled(tab, true);
  for (int round = 0; round < 2; ++round)
    for (int tab = 1; tab < 9; ++tab) {
      // Selecting the current page again gives no change signal, so each visit starts from page 0.
      // This passes through X-ray too, whose loader must not appear again if it has run.
      pages.setCurrentIndex(0);
      pages.setCurrentIndex(tab);
    }
}

}  // namespace

// Each test builds its own fixture, so a page loaded in one test is still unloaded in the next.
class ResultsPageTest : public QObject {
  Q_OBJECT

 private slots:
  void theLoadSetsUpThePages() {
    ChartFixture f;
    frmFinal& chart = ChartInstance(f.context);
    const results::ResultsPage& results = resultsOf(chart);
    // The tab strip itself waits for the header load.
    for (int tab = 0; tab < 9; ++tab) QCOMPARE(results.tabSSTab2->isTabEnabled(tab), tab < 5);
    // Nothing has been loaded for a patient yet, so all nine pages are still pending.
    for (bool flag : {results.XrayResultsPending, results.UltrasoundResultsPending, results.CTResultsPending,
                      results.LabResultsPending, results.HeartResultsPending, results.PTResultsPending,
                      results.NuclearResultsPending, results.PulmoResultsPending, results.NeuroResultsPending})
      QVERIFY(flag);
  }

  void theViewButtonsFollowTheNursePrintSetting_data() {
    QTest::addColumn<int>("nursePrint");
    QTest::newRow("on") << 1;
    QTest::newRow("off") << 0;
  }
  void theViewButtonsFollowTheNursePrintSetting() {
    QFETCH(int, nursePrint);
    ChartFixture f;
    // The chart reads the settings again when it loads.
    f.run("UPDATE PATIENT_DATA..tbHospitalInfo SET IsNursePrint = ?", {nursePrint});
    frmFinal& chart = ChartInstance(f.context);
    const results::ResultsPage& results = resultsOf(chart);
    // isHidden reads the button's own flag; isVisible would be false in a window that is not
    // shown.
    for (auto* buttons : {&results.cmdResultX, &results.cmdResultU, &results.cmdCTExit})
      QCOMPARE(!buttons->at(2)->isHidden(), nursePrint == 1);
  }

  void theResultsTabSetsThePrintSwitchFromRight16_data() {
    QTest::addColumn<QString>("rights");
    QTest::addColumn<bool>("printEnabled");
    QTest::newRow("with 16") << "|10|16" << true;
    QTest::newRow("without 16") << "|10" << false;
  }
  void theResultsTabSetsThePrintSwitchFromRight16() {
    QFETCH(QString, rights);
    QFETCH(bool, printEnabled);
    ChartFixture f(false, rights);
    f.admitSantosAndGarcia();
    frmFinal& chart = f.openChart("0000102", "2600002");
    // Starts from the opposite value, so the comparison passes only if opening the tab has set the
    // switch.
    f.context.ViewerPrintEnabled = !printEnabled;
    chart.tabSSTab1->setCurrentIndex(frmFinal::TabResults);
    QCOMPARE(f.context.ViewerPrintEnabled, printEnabled);
  }

  void eachResultPageLoadsOncePerPatient() {
    ChartFixture f;
    f.setParameter("EnablePulmoResultPrint", "1");
    f.admitSantosAndGarcia();
    QStringList calls;
    // Installed before the chart is opened, so that the chart's loads go to the recording pages.
    RecordingPages::installInto(f.context, calls);
    frmSearch& list = OpenPatientList(f.context);
    list.mshflexList->setRow(list.mshflexList->findRow(frmSearch::ColIDNum, "2600002"));
    list.mshflexList_Click();
    list.lblProcedures_Click(1);
    frmFinal* chart = f.context.ChartWindow;
    // Runs the timer's and the activation's work directly instead of waiting for events.
    chart->Timer1_Timer();
    chart->Form_Activate();
    // The link opened the results tab: the X-ray page loaded then, and only then.
    QCOMPARE(calls.filter("LoadXrayResults").size(), 1);
    calls.clear();
    chart->tabSSTab1->setCurrentIndex(0);
    chart->tabSSTab1->setCurrentIndex(frmFinal::TabResults);
    visitAllPages(*chart);
    // Two rounds of visits, yet each loader is there once and in page order, without X-ray, which
    // had loaded before the clear.
    QCOMPARE(calls, kLoaders.mid(1));

    // A reload of the same chart (F5) loads no page again.
    chart->Timer1.start();
    QTRY_VERIFY(!chart->Timer1.isActive());
    // The visits had switched page 8 on; finding it off again shows that the reload has really
    // taken place.
    QVERIFY(!resultsOf(*chart).tabSSTab2->isTabEnabled(8));
    calls.clear();
    visitAllPages(*chart);
    // Other calls may be recorded, so the filters pick out the loaders: names with Load, or with
    // both Get_ and Results.
    QVERIFY2(calls.filter("Load").isEmpty() && calls.filter("Get_").filter("Results").isEmpty(),
             qPrintable(calls.join(", ")));

    // Another patient from the list: every page loads again, X-ray on the tab's visit.
    list.mshflexList->setRow(list.mshflexList->findRow(frmSearch::ColIDNum, "2600003"));
    list.mshflexList_Click();
    // Going to another patient while a chart is open asks a question, which is answered with Yes.
    testsupport::queueAnswers({ui::Answer::Yes});
    list.lblProcedures_Click(1);
    // Read again from the context, as the chart's window may not be the earlier one.
    chart = f.context.ChartWindow;
    QCOMPARE(chart->txtId->text(), QString("2600003"));
    QCOMPARE(calls.filter("LoadXrayResults").size(), 1);
    chart->Timer1_Timer();
    calls.clear();
    visitAllPages(*chart);
    QCOMPARE(calls, kLoaders.mid(1));
  }

  // The chart that loads another patient loads his pages again, the X-ray
  // page too; a reload of the same patient keeps them.
  void theOpenChartLoadsThePagesAgainForAnotherPatient() {
    ChartFixture f;
    f.admitSantosAndGarcia();
    QStringList calls;
    RecordingPages::installInto(f.context, calls);
    frmFinal& chart = f.openChart("0000102", "2600002");
    chart.selectTab(TabResults);
    visitAllPages(chart);
    // Leaves the results tab, so that selecting it after the reload counts as a new visit.
    chart.selectTab(TabRequests);
    calls.clear();

    chart.runChartAction("LoadPatientChart");
    QTRY_VERIFY(!chart.Timer1.isActive());
    chart.selectTab(TabResults);
    visitAllPages(chart);
    QVERIFY2(calls.filter("Load").isEmpty() && calls.filter("Get_").filter("Results").isEmpty(),
             qPrintable(calls.join(", ")));

    chart.selectTab(TabRequests);
    // The same window now holds the other patient, so what its pages had loaded must be forgotten.
    QCOMPARE(&f.openChart("0000103", "2600003"), &chart);
    calls.clear();
    chart.selectTab(TabResults);
    visitAllPages(chart);
    // The full list this time: the clear came before the tab was selected, so X-ray's load is in
    // it.
    QCOMPARE(calls, kLoaders);
  }

  void thePulmonaryPageIsOfferedOnActivationWhenItsResultsPrint_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("offered");
    QTest::newRow("on") << "1" << true;
    QTest::newRow("off") << "0" << false;
  }
  void thePulmonaryPageIsOfferedOnActivationWhenItsResultsPrint() {
    QFETCH(QString, value);
    QFETCH(bool, offered);
    ChartFixture f;
    f.setParameter("EnablePulmoResultPrint", value);
    f.admitSantosAndGarcia();
    frmFinal& chart = f.openChart("0000102", "2600002");
    const results::ResultsPage& results = resultsOf(chart);
    // Opening the chart does not offer the page; the activation below does, if the setting is on.
    QVERIFY(!results.tabSSTab2->isTabEnabled(7));
    chart.Form_Activate();
    QCOMPARE(results.tabSSTab2->isTabEnabled(7), offered);
    QCOMPARE(!results.cmdPulmo.at(2)->isHidden(), offered);
    // The frame and heading 11 take the opposite state of the print button: they show when the
    // page is not offered.
    QCOMPARE(!results.fraPulmo->isHidden(), !offered);
    QCOMPARE(!results.lblHead.at(11)->isHidden(), !offered);
    QVERIFY(!results.lblHead.at(10)->isHidden());
    QVERIFY(!results.tabSSTab2->isTabEnabled(8));
  }

  void activatingTheShownChartRunsTheActivation() {
    ChartFixture f;
    f.setParameter("EnablePulmoResultPrint", "1");
    f.admitSantosAndGarcia();
    frmFinal& chart = f.openChart("0000102", "2600002");
    chart.ShowChild();
    QVERIFY(QTest::qWaitForWindowActive(&chart));
    // Form_Activate is not called here, so page 7 coming on shows that the window's own activation
    // ran it.
    QTRY_VERIFY(resultsOf(chart).tabSSTab2->isTabEnabled(7));
  }
};
STATION_TEST(ResultsPageTest);
#include "ResultsPageTest.moc"
