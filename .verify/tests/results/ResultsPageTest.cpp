/*
 * Tests the results part of a patient's chart: which result pages are enabled, when each one
 * loads, and what a failed load leaves on screen. The helpers at the top reach the page through
 * the chart, select result pages by index, click a list row and collect the shown details as one
 * string. Each test builds its own ChartFixture and then drives the real chart window. Loading
 * follows tab selection, so the order of tab changes, timer ticks and activation calls decides
 * what a test observes. Load counts come from a shared list of recorded call names, cleared
 * between steps.
 */
#include "../shell/RecordingPages.h"
#include "TestRegistry.h"
#include "components/NursingActivities.h"
#include "db/DbError.h"
#include "ui/FlexGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace {

results::ResultsPage& pageOf(const frmFinal& chart) {
  return ChartFixture::page<results::ResultsPage>(chart, TabResults);
}

// The order is that of the result page indexes, 0 for X-ray to 8 for neurology. Tests compare it
// as a whole with the recorded calls, so order and count both matter; mid(1) drops the X-ray
// loader where that page was loaded earlier.
const QStringList kLoaders = {"LoadXrayResults",       "LoadUltrasoundResults", "LoadCTResults",
                              "LoadLaboratoryResults", "Get_HeartResults",      "Get_PTResults",
                              "Get_NuclearResults",    "LoadPulmonaryResults",  "LoadNeurologyExams"};

// Every result page made selectable, then each of pages 1 to 8 selected twice.
void visitAllPages(const frmFinal& chart) {
  QTabWidget& pages = *pageOf(chart).tabSSTab2;
  for (int tab = 0; tab < 9; ++tab) pages.setTabEnabled(tab, true);
  // The second round is what shows that a page loads once: eight pages selected twice must still
  // record eight loader calls, not sixteen.
  for (int round = 0; round < 2; ++round)
    for (int tab = 1; tab < 9; ++tab) {
      // Going back to page 0 each time also revisits the X-ray page, so an unwanted reload of it
      // would show up among the recorded calls.
      pages.setCurrentIndex(0);
      pages.setCurrentIndex(tab);
    }
}

// The results component where the network is gone.
class UnreachableResults : public components::NurseResults {
 public:
  db::Recordset GetResults(db::Connection&, const QString&, const QString&) override {
    // The text has to equal the `failure` string in aFailedLoadShowsNoOtherPatientsResults, which
    // compares the message shown to the user with it.
    throw db::DbError("[DBNETLIB]General network error. Check your network documentation.");
  }
};

// The chart of the stay on its results tab, on result page `tab`.
results::ResultsPage& showResultPage(ChartFixture& f, const QString& hospNum, const QString& idNum, int tab) {
  frmFinal& chart = f.openChart(hospNum, idNum);
  // Leaving for another tab first makes the selection of the results tab a real change, even when
  // the chart already stands there from the patient before.
  chart.selectTab(TabRequests);
  chart.selectTab(TabResults);
  results::ResultsPage& page = pageOf(chart);
  page.tabSSTab2->setTabEnabled(tab, true);
  page.tabSSTab2->setCurrentIndex(tab);
  return page;
}

// The array follows the result page indexes, so `tab` must be 0 to 8; nothing checks the range.
ui::FlexGrid& listOf(results::ResultsPage& page, int tab) {
  ui::FlexGrid* lists[] = {page.mshflexXray,    page.mshflexUltra, page.mshflexCT,
                           page.mshflexLab,     page.mshflexHeart, page.mshflexPT,
                           page.mshflexNuclear, page.mshflexPulmo, page.mshflexNeuro};
  return *lists[tab];
}

// A click on the list's first row: its details shown, its View enabled.
void clickFirstRow(results::ResultsPage& page, int tab) {
  // Setting the row only moves the selection, so the click signal is emitted by hand to run what
  // is connected to it. Row 1 is the first data row, below the heading.
  listOf(page, tab).setRow(1);
  emit listOf(page, tab).click();
}

// The page's buttons that act on a picked row.
QList<QPushButton*> viewsOf(results::ResultsPage& page, int tab) {
  // Pages 5, 6 and 7 give an empty list, so the callers' loops over the buttons check nothing
  // there; the laboratory page gives two.
  switch (tab) {
    case 0: return {page.cmdResultX.at(2)};
    case 1: return {page.cmdResultU.at(2)};
    case 2: return {page.cmdCTExit.at(2)};
    case 3: return {page.cmdLabView.at(0), page.cmdLabView.at(1)};
    case 4: return {page.cmdExitResultE.at(2)};
    case 8: return {page.cmdNeuro.at(1)};
    default: return {};
  }
}

// What the page shows of a clicked row (its value labels and texts), joined.
QString detailsOf(const results::ResultsPage& page, int tab) {
  QStringList texts;
  // Both ends of a range count: {6, 17} and {24, 29} read 12 + 6 = 18 labels. A missing index
  // makes at() throw instead of being passed over.
  const auto values = [&texts](const std::map<int, QLabel*>& labels,
                               std::initializer_list<std::pair<int, int>> ranges) {
    for (const auto& [first, last] : ranges)
      for (int k = first; k <= last; ++k) texts << labels.at(k)->text();
  };
  switch (tab) {
    case 0:
    case 1:
    case 2:
      // The first three pages share these labels, and all three interpretation boxes are read
      // whichever of them is asked for, so text left in a neighbour's box is noticed too.
      values(page.lblXrayInfo, {{6, 17}, {24, 29}});
      for (const QTextEdit* box : {page.txtXrayInterp, page.txtUltraInterp, page.txtCTInterp})
        texts << box->toPlainText();
      break;
    case 4: values(page.lblHEart, {{6, 11}}); break;
    case 5:
      for (const auto& [index, box] : page.txtPT) texts << box->toPlainText();
      break;
    case 6:
      values(page.lblNuclearInfo, {{5, 9}});
      texts << page.txtNucInterp->toPlainText();
      break;
    case 7:
      values(page.lblPulmoInfo, {{5, 9}});
      texts << page.txtPulmoInterpretation->toPlainText();
      break;
    // Pages 3 and 8 end here with an empty string, which is why the failure test doesn't expect
    // details on them after a click.
    default: break;
  }
  // Joined without a separator, the result is empty exactly when every collected text is empty.
  return texts.join("");
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. As Q_OBJECT stands in a .cpp file, the .moc include at the end is needed.
class ResultsPageTest : public QObject {
  Q_OBJECT

 private slots:
  void theLoadSetsUpThePages() {
    ChartFixture f;
    frmFinal& chart = ChartInstance(f.context);
    const results::ResultsPage& results = pageOf(chart);
    // The tab strip itself waits for the header load.
    for (int tab = 0; tab < 9; ++tab) QCOMPARE(results.tabSSTab2->isTabEnabled(tab), tab < 5);
    // No result page has been read at this point, so each one must still be marked as pending,
    // including those whose tab is disabled.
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
    const results::ResultsPage& results = pageOf(chart);
    // isHidden() tells the button's own state, whereas isVisible() would also be false whenever a
    // parent isn't shown.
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
    // The switch starts at the opposite of the expected value, so the test passes only if
    // selecting the tab really writes it.
    f.context.ViewerPrintEnabled = !printEnabled;
    chart.tabSSTab1->setCurrentIndex(frmFinal::TabResults);
    QCOMPARE(f.context.ViewerPrintEnabled, printEnabled);
  }

  void eachResultPageLoadsOncePerPatient() {
    ChartFixture f;
    f.setParameter("EnablePulmoResultPrint", "1");
    f.admitSantosAndGarcia();
    QStringList calls;
    // The recording pages go in before the list opens the chart, so that the very first load is
    // already counted.
    RecordingPages::installInto(f.context, calls);
    frmSearch& list = OpenPatientList(f.context);
    list.mshflexList->setRow(list.mshflexList->findRow(frmSearch::ColIDNum, "2600002"));
    list.mshflexList_Click();
    list.lblProcedures_Click(1);
    frmFinal* chart = f.context.ChartWindow;
    chart->Timer1_Timer();
    chart->Form_Activate();
    // The link opened the results tab: the X-ray page loaded then, and only then.
    QCOMPARE(calls.filter("LoadXrayResults").size(), 1);
    calls.clear();
    // Leaving the results tab and coming back must not load X-ray again; the comparison below
    // would then find an extra name at the front.
    chart->tabSSTab1->setCurrentIndex(0);
    chart->tabSSTab1->setCurrentIndex(frmFinal::TabResults);
    visitAllPages(*chart);
    QCOMPARE(calls, kLoaders.mid(1));

    // A reload of the same chart (F5) loads no page again.
    chart->Timer1.start();
    QTRY_VERIFY(!chart->Timer1.isActive());
    // visitAllPages had enabled page 8, so finding it disabled shows that the reload really ran
    // and reset the pages.
    QVERIFY(!pageOf(*chart).tabSSTab2->isTabEnabled(8));
    calls.clear();
    visitAllPages(*chart);
    // Two filters cover both naming styles of the loaders; other recorded Get_ calls without
    // "Results" in their name are allowed.
    QVERIFY2(calls.filter("Load").isEmpty() && calls.filter("Get_").filter("Results").isEmpty(),
             qPrintable(calls.join(", ")));

    // Another patient from the list: every page loads again, X-ray on the tab's visit.
    list.mshflexList->setRow(list.mshflexList->findRow(frmSearch::ColIDNum, "2600003"));
    list.mshflexList_Click();
    // The answer is queued before the click, because a question raised during the click must find
    // it waiting.
    testsupport::queueAnswers({ui::Answer::Yes});
    list.lblProcedures_Click(1);
    chart = f.context.ChartWindow;
    QCOMPARE(chart->txtId->text(), QString("2600003"));
    // The tab's page is read once the patient is.
    QVERIFY(calls.filter("LoadXrayResults").isEmpty());
    chart->Timer1_Timer();
    QCOMPARE(calls.filter("LoadXrayResults").size(), 1);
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
    chart.selectTab(TabRequests);
    calls.clear();

    chart.runChartAction("LoadPatientChart");
    QTRY_VERIFY(!chart.Timer1.isActive());
    chart.selectTab(TabResults);
    visitAllPages(chart);
    QVERIFY2(calls.filter("Load").isEmpty() && calls.filter("Get_").filter("Results").isEmpty(),
             qPrintable(calls.join(", ")));

    chart.selectTab(TabRequests);
    // The same window serves the second patient, so whatever the first one's pages kept is still
    // there unless the load resets it.
    QCOMPARE(&f.openChart("0000103", "2600003"), &chart);
    calls.clear();
    chart.selectTab(TabResults);
    visitAllPages(chart);
    // The full list is expected here, X-ray included, because the calls were cleared before the
    // results tab was selected.
    QCOMPARE(calls, kLoaders);
  }

  // A chart opened after another whose result reads then fail: every page and the
  // cumulative table are empty, the failure is told, and nothing on them (no
  // detail, no View) belongs to the patient shown before.
  void aFailedLoadShowsNoOtherPatientsResults_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("failing");  // the procedure that fails; none: the results component
    QTest::newRow("X-ray") << 0 << "";
    QTest::newRow("ultrasound") << 1 << "";
    QTest::newRow("CT") << 2 << "";
    QTest::newRow("laboratory list and table") << 3 << "";
    // Here only the table's procedure fails while the list still loads, so the checks on an
    // emptied list are skipped for this row.
    QTest::newRow("cumulative table") << 3 << "STATION..sp_Nurse_GetPatient_LabResult_NormalValues";
    QTest::newRow("heart station") << 4 << "STATION..Nurse_GetHrt";
    QTest::newRow("rehabilitation") << 5 << "STATION..Nurse_GetPT";
    QTest::newRow("nuclear") << 6 << "STATION..Nurse_GetNuclear";
    QTest::newRow("pulmonary") << 7 << "STATION..Nurse_GetPulmo";
    QTest::newRow("neurology") << 8 << "STATION..Nurse_GetNeuro";
  }
  void aFailedLoadShowsNoOtherPatientsResults() {
    QFETCH(int, tab);
    QFETCH(QString, failing);
    ChartFixture f(true);
    testsupport::UiTestMode ui;
    // TAN (2612006) has results on every page but rehabilitation, VILLANUEVA (2612003) there.
    const bool tanFirst = tab != 5;
    results::ResultsPage& page =
        tanFirst ? showResultPage(f, "0041206", "2612006", tab) : showResultPage(f, "0041203", "2612003", tab);
    ui::FlexGrid& list = listOf(page, tab);
    QVERIFY2(!list.textMatrix(1, 1).isEmpty(), "the first patient has results on the page");
    clickFirstRow(page, tab);
    if (tab != 3 && tab != 8) QVERIFY(!detailsOf(page, tab).isEmpty());
    for (const QPushButton* view : viewsOf(page, tab)) QVERIFY(view->isEnabled());
    if (tab == 3) QVERIFY(!page.mshflexLabTabular->textMatrix(2, 0).isEmpty());

    const QString failure = "[DBNETLIB]General network error. Check your network documentation.";
    // The failure is set up only after the first patient's results are on screen; otherwise there
    // would be nothing that could be left over.
    if (failing.isEmpty())
      f.context.NurseResults = std::make_unique<UnreachableResults>();
    else
      f.db.driver().failProcedure(failing, failure);
    // No message may exist yet, so the one checked below can only come from the second patient's
    // load.
    QVERIFY(testsupport::messages().isEmpty());
    if (tanFirst)
      showResultPage(f, "0041203", "2612003", tab);
    else
      showResultPage(f, "0041206", "2612006", tab);

    QCOMPARE(testsupport::lastMessage().text, failure + "\n\nPlease notify your IT department.");
    QVERIFY(!list.isEnabled() || failing.contains("LabResult"));
    if (!failing.contains("LabResult")) {
      // An emptied list keeps two rows, the heading and one blank row, so the blank one is checked
      // cell by cell.
      QCOMPARE(list.rows(), 2);
      for (int col = 0; col < list.cols(); ++col) QCOMPARE(list.textMatrix(1, col), QString());
    }
    QCOMPARE(detailsOf(page, tab), QString());
    for (const QPushButton* view : viewsOf(page, tab)) QVERIFY2(!view->isEnabled(), qPrintable(view->objectName()));
    if (tab == 3) {
      const ui::FlexGrid& table = *page.mshflexLabTabular;
      // The emptied cumulative table keeps three rows, and unlike the list its top rows must be
      // blank as well.
      QCOMPARE(table.rows(), 3);
      for (int row = 0; row < table.rows(); ++row)
        for (int col = 0; col < table.cols(); ++col) QCOMPARE(table.textMatrix(row, col), QString());
      QVERIFY(!page.cmdTabular->isEnabled());
    }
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
    const results::ResultsPage& results = pageOf(chart);
    QVERIFY(!results.tabSSTab2->isTabEnabled(7));
    // The parameter takes effect on activation, not on opening: page 7 is still disabled just
    // before this call, even with the value "1".
    chart.Form_Activate();
    QCOMPARE(results.tabSSTab2->isTabEnabled(7), offered);
    QCOMPARE(!results.cmdPulmo.at(2)->isHidden(), offered);
    // The frame and heading 11 show exactly when the page isn't offered, the reverse of the
    // button; heading 10 shows in both cases.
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
    // Form_Activate isn't called directly here: the window's own activation has to trigger it
    // through the event loop, hence the retrying check.
    QTRY_VERIFY(pageOf(chart).tabSSTab2->isTabEnabled(7));
  }
};
STATION_TEST(ResultsPageTest);
#include "ResultsPageTest.moc"
