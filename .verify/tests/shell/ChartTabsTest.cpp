/*
 * Drives the chart window's tab strip: which tabs a user's rights open, which loaders run at each
 * visit, when a page is built, whose data it shows and where an Alt+letter lands. Each test opens
 * a chart through ChartFixture, switches tabs and then inspects the chart. Two of them put
 * recording pages in the context, so that loader names collect in a list that is emptied just
 * before the switch under test. The others use the real pages, and one of those reads them through
 * shownTexts.
 */
#include "RecordingPages.h"
#include "TestRegistry.h"
#include "ui/DayScheduler.h"
#include "ui/FlexGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace {

// What a page shows: its boxes', labels' and lists' texts, and which of its
// named controls are switched off.
QStringList shownTexts(QWidget& page) {
  QStringList texts;
  // The search goes through all descendants, hidden ones too, so text on an inner tab that is not
  // in front is also found.
  for (QWidget* control : page.findChildren<QWidget*>()) {
    // The casts are separate tests, not a chain, and the same text may be listed twice, as when a
    // combo box holds its own line edit. That does no harm, since callers only ask whether a text
    // is present.
    if (auto* box = qobject_cast<QLineEdit*>(control)) texts << box->text();
    if (auto* box = qobject_cast<QPlainTextEdit*>(control)) texts << box->toPlainText();
    if (auto* box = qobject_cast<QTextEdit*>(control)) texts << box->toPlainText();
    if (auto* label = qobject_cast<QLabel*>(control)) texts << label->text();
    if (auto* list = qobject_cast<QComboBox*>(control)) texts << list->currentText();
    if (auto* day = qobject_cast<ui::DayScheduler*>(control)) texts << day->rooms();
    // Cells are read from row 0 and column 0, so the grid's headings are in the list as well.
    if (auto* grid = qobject_cast<ui::FlexGrid*>(control))
      for (int row = 0; row < grid->rows(); ++row)
        for (int col = 0; col < grid->cols(); ++col) texts << grid->textMatrix(row, col);
    // isEnabled() is also false when only a parent is disabled, so a named control inside a
    // disabled frame counts as off. A disabled lstListLaboratory gives "lstListLaboratory off".
    if (!control->objectName().isEmpty() && !control->isEnabled()) texts << control->objectName() + " off";
  }
  return texts;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the rows over which its namesake is repeated.
class ChartTabsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row leaves out one of the rights 10, 11 and 12 and keeps the other two, so a refusal can
  // only come from the one left out.
  void tabsWithoutTheirRightAreRefused_data() {
    QTest::addColumn<QString>("rights");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("loader");
    QTest::newRow("results without 10") << "|11|12|16" << 2 << "Sorry, you don't have access right to View Results!"
                                        << "LoadXrayResults";
    QTest::newRow("profile without 11") << "|10|12" << 5
                                        << "Sorry, you don't have access right to Update Patient Profile!"
                                        << "LoadPatientProfile";
    QTest::newRow("schedule without 12") << "|10|11" << 7 << "Sorry, you don't have access right to Schedule Operation!"
                                         << "SetupORScheduler";
  }
  void tabsWithoutTheirRightAreRefused() {
    QFETCH(QString, rights);
    QFETCH(int, tab);
    QFETCH(QString, message);
    QFETCH(QString, loader);
    ChartFixture f(false, rights);
    f.admitSantosAndGarcia();
    QStringList calls;
    // The recording pages go into the context before the chart opens, so that the chart takes them
    // up instead of the real ones.
    RecordingPages::installInto(f.context, calls);
    frmFinal& chart = f.openChart("0000102", "2600002");
    // Whatever opening the chart recorded is dropped; from here on the list holds only what the
    // tab switch causes.
    calls.clear();
    chart.tabSSTab1->setCurrentIndex(tab);
    // A refused switch puts the strip back on the first tab, with one message and no call of the
    // tab's loader.
    QCOMPARE(chart.tabSSTab1->currentIndex(), 0);
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Information);
    QVERIFY(!calls.contains(loader));
    // True in all three rows: a refused visit to the results must leave their X-ray load still
    // due, and the other two rows never select that tab.
    QVERIFY(ChartFixture::page<results::ResultsPage>(chart, TabResults).XrayResultsPending);
  }

  // An empty secondVisit means the loader runs on the first visit only; equal lists mean it runs
  // again each time the tab is chosen.
  void tabsWithTheirRightLoadTheirPages_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("firstVisit");
    QTest::addColumn<QStringList>("secondVisit");
    QTest::newRow("results: X-ray once") << 2 << QStringList{"LoadXrayResults"} << QStringList{};
    QTest::newRow("vital signs: every visit") << 3 << QStringList{"Get_VitalSigns"} << QStringList{"Get_VitalSigns"};
    QTest::newRow("notes: every visit") << 4 << QStringList{"ResetNotesTab"} << QStringList{"ResetNotesTab"};
    QTest::newRow("profile: every visit")
        << 5 << QStringList{"LoadPatientProfile"} << QStringList{"LoadPatientProfile"};
    QTest::newRow("summary: once") << 6 << QStringList{"LoadClinicalSummaryTab"} << QStringList{};
    QTest::newRow("schedule: every visit") << 7 << QStringList{"SetupORScheduler", "ResetScheduleRequest"}
                                           << QStringList{"SetupORScheduler", "ResetScheduleRequest"};
    QTest::newRow("activity: its lists when first shown") << 1 << QStringList{"Get_CanPenProc"} << QStringList{};
  }
  void tabsWithTheirRightLoadTheirPages() {
    QFETCH(int, tab);
    QFETCH(QStringList, firstVisit);
    QFETCH(QStringList, secondVisit);
    ChartFixture f;
    f.admitSantosAndGarcia();
    QStringList calls;
    RecordingPages::installInto(f.context, calls);
    frmFinal& chart = f.openChart("0000102", "2600002");
    calls.clear();
    chart.tabSSTab1->setCurrentIndex(tab);
    QCOMPARE(calls, firstVisit);
    // The detour over tab 0 is needed because QTabWidget signals no change when the current index
    // is set again.
    chart.tabSSTab1->setCurrentIndex(0);
    // Clearing after the detour keeps anything recorded on the way back to tab 0 out of the second
    // comparison.
    calls.clear();
    chart.tabSSTab1->setCurrentIndex(tab);
    QCOMPARE(calls, secondVisit);
    QVERIFY(testsupport::messages().isEmpty());
  }

  void theChartOpensWithOnlyItsRequestTabBuilt() {
    ChartFixture f(true);
    frmFinal& chart = f.openChart("0041203", "2612003");
    QVERIFY(chart.pageBuilt(TabRequests));
    // The loop starts after TabRequests, the one page expected at opening, and names the tab
    // number if a page was built too early.
    for (int tab = TabActivity; tab < ChartTabCount; ++tab)
      QVERIFY2(!chart.pageBuilt(tab), qPrintable(QString::number(tab)));
    chart.selectTab(TabVitalSigns);
    QVERIFY(chart.pageBuilt(TabVitalSigns));
    // The built page must sit inside the strip's own widget for that tab, not merely exist.
    QVERIFY(chart.tabSSTab1->widget(TabVitalSigns)->isAncestorOf(chart.page(TabVitalSigns).widget()));
    // Building one page must not build its neighbour.
    QVERIFY(!chart.pageBuilt(TabNotes));
  }

  // Each page shows the chart's own patient when its tab is first shown, whether
  // the chart showed another stay before (the page then never built, or built
  // and shown for that one) and whoever the patient list has picked. `shown` is
  // what the page shows of 2612003, `gone` what it showed of the stay before
  // (the laboratory list is off where the laboratory has not cleared the
  // stay); the schedule shows no patient, only the operating rooms' day.
  void eachPageShowsTheChartsPatientAtItsFirstShowing_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("beforeHospNum");
    QTest::addColumn<QString>("beforeIDNum");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("gone");
    // An empty shown or gone switches off that half of the check: the requests row only looks for
    // what must vanish, the schedule row only for what must appear.
    const struct {
      const char* name;
      ChartTab tab;
      const char* beforeHospNum;
      const char* beforeIDNum;
      const char* shown;
      const char* gone;
    } rows[] = {
        {"requests", TabRequests, "0041210", "2612010", "", "lstListLaboratory off"},
        {"activity", TabActivity, "0041201", "2612001", "12-LEAD ECG", "COMPLETE BLOOD COUNT"},
        {"results", TabResults, "0041206", "2612006", "6101", "6001"},
        {"vital signs", TabVitalSigns, "0041201", "2612001", "100/60", "110/70"},
        {"notes", TabNotes, "0041201", "2612001", "12/09/2026 07:10:00 PM", "12/10/2026 10:40:00 PM"},
        {"profile", TabProfile, "0041201", "2612001", "ARREST OF DESCENT IN PREVIOUS LABOR",
         "G1P0 PREGNANCY UTERINE 39 WEEKS AOG, CEPHALIC, IN ACTIVE LABOR"},
        {"summary", TabSummary, "0041201", "2612001", "PAOLO VILLANUEVA", "JOSE REYES"},
        {"schedule", TabSchedule, "0041201", "2612001", "OR 1 - MAIN", ""},
    };
    // The tab is cast to int because its column is declared as int, and QFETCH needs the same
    // type.
    for (const auto& row : rows)
      QTest::newRow(row.name) << int(row.tab) << QString(row.beforeHospNum) << QString(row.beforeIDNum)
                              << QString(row.shown) << QString(row.gone);
  }

  void eachPageShowsTheChartsPatientAtItsFirstShowing() {
    QFETCH(int, tab);
    QFETCH(QString, beforeHospNum);
    QFETCH(QString, beforeIDNum);
    QFETCH(QString, shown);
    QFETCH(QString, gone);
    // The first pass leaves the tab unvisited for the earlier stay; the second shows it for that
    // stay first, so stale contents would be caught.
    for (const bool shownBefore : {false, true}) {
      ChartFixture f(true);
      // The context is pointed at the earlier stay, and the test does not move it on before
      // opening 2612003, so a page that followed the context instead of the chart could show the
      // wrong patient.
      f.context.CurrentHospNum = beforeHospNum;
      f.context.CurrentIDNum = beforeIDNum;
      frmFinal& chart = f.openChart(beforeHospNum, beforeIDNum);
      if (shownBefore) {
        chart.selectTab(tab);
        // Proves that the old text really was on the page; otherwise its absence later would mean
        // nothing.
        if (!gone.isEmpty()) QVERIFY(shownTexts(*chart.page(tab).widget()).contains(gone));
        // Leaves the tab, so that selecting it for the next stay is a real change.
        chart.selectTab(TabRequests);
      } else {
        // The requests page is the exception, being built as the chart opens.
        QCOMPARE(chart.pageBuilt(tab), tab == TabRequests);
      }
      // The same chart window is expected to take over the new stay, since the checks below go on
      // reading chart.
      f.openChart("0041203", "2612003");
      chart.selectTab(tab);
      QCOMPARE(chart.tabSSTab1->currentIndex(), tab);
      // contains() compares whole entries, so "6101" must be the full text of a box, label or
      // cell, not part of a longer one.
      const QStringList texts = shownTexts(*chart.page(tab).widget());
      if (!shown.isEmpty()) QVERIFY2(texts.contains(shown), qPrintable(shown));
      if (!gone.isEmpty()) QVERIFY2(!texts.contains(gone), qPrintable(gone));
    }
  }

  // A letter that a tab shares with the action bar (Central Supply) selects
  // the tab first; one that the page in front answers (the results' own
  // Laboratory tab) acts in the page, and the chart stays on it.
  void aTabsAccessKeyGoesToTheTabFirst_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("resultsTab");
    QTest::newRow("Alt+L on the results") << int(TabResults) << int(Qt::Key_L) << int(TabResults) << "&Laboratory";
    QTest::newRow("Alt+C on the requests") << int(TabRequests) << int(Qt::Key_C) << int(TabSummary) << "&X-ray";
    QTest::newRow("Alt+C on the results") << int(TabResults) << int(Qt::Key_C) << int(TabSummary) << "&X-ray";
  }
  void aTabsAccessKeyGoesToTheTabFirst() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, tab);
    QFETCH(QString, resultsTab);
    ChartFixture f(true);
    frmFinal& chart = f.openChart("0041203", "2612003");
    QVERIFY(chart.cmdNextPatient.at(2)->isEnabled());
    chart.ShowChild();
    // Shortcuts are delivered only in an active window, so the keys must wait for it.
    QVERIFY(QTest::qWaitForWindowActive(&chart));
    // The key goes to the widget that has the focus, as from a keyboard, or to the chart when none
    // has it.
    auto press = [&chart](int pressed) {
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus ? focus : &chart, Qt::Key(pressed), Qt::AltModifier);
    };
    // A letter pressed again goes on to its next holder: the last one pressed is another.
    press(Qt::Key_V);
    QCOMPARE(chart.tabSSTab1->currentIndex(), int(TabResults));
    // The results page's inner strip is known by its first tab, "&X-ray". It can be looked up only
    // now, because Alt+V has just brought that page to the front.
    QTabWidget* results = nullptr;
    for (QTabWidget* tabs : chart.findChildren<QTabWidget*>())
      if (tabs != chart.tabSSTab1 && tabs->count() > 0 && tabs->tabText(0) == "&X-ray") results = tabs;
    QVERIFY(results);
    // Starts the inner strip on X-ray, so that its final tab tells who took the key: Alt+L on the
    // results must move it to "&Laboratory" while the outer strip stays, and Alt+C must leave it
    // on "&X-ray" while the outer strip goes to the summary.
    results->setCurrentIndex(0);
    chart.selectTab(from);
    press(key);
    QCOMPARE(chart.tabSSTab1->currentIndex(), tab);
    QCOMPARE(results->tabText(results->currentIndex()), resultsTab);
  }
};
// The .moc include after this is needed because the Q_OBJECT class is declared in a .cpp file.
STATION_TEST(ChartTabsTest);
#include "ChartTabsTest.moc"
