/*
 * Checks what selecting a chart tab does: it is refused without the user's right, otherwise it
 * runs the page's loaders, and an Alt letter reaches the right holder. The first two tests install
 * recording pages before the chart opens, then clear the list so that only the tab change under
 * test is counted. The access-key test uses the demo database and a shown, active window instead,
 * because it depends on keyboard focus.
 */
#include "RecordingPages.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

class ChartTabsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row grants two of the rights 10, 11 and 12 and withholds the third, so the refusal can
  // only come from the missing one: "|10|12" lacks 11, and tab 5 is refused.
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
    // The rights string counts only with the seeded database, hence false; the demo database logs
    // in with its own rights.
    ChartFixture f(false, rights);
    f.admitSantosAndGarcia();
    QStringList calls;
    RecordingPages::installInto(f.context, calls);
    frmFinal& chart = f.openChart("0000102", "2600002");
    calls.clear();
    chart.tabSSTab1->setCurrentIndex(tab);
    // The tab change is signalled within setCurrentIndex, so the refusal and the return to tab 0
    // are already done here.
    QCOMPARE(chart.tabSSTab1->currentIndex(), 0);
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Information);
    QVERIFY(!calls.contains(loader));
    // A refusal must not use up the one-time X-ray load, which has to remain due.
    QVERIFY(ChartFixture::page<results::ResultsPage>(chart, TabResults).XrayResultsPending);
  }

  // A filled first list with an empty second one marks a page that loads once; equal filled lists
  // mark one that reloads on each visit. The lists are compared whole, so the order of calls
  // counts too.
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
    QTest::newRow("activity: nothing") << 1 << QStringList{} << QStringList{};
  }
  void tabsWithTheirRightLoadTheirPages() {
    QFETCH(int, tab);
    QFETCH(QStringList, firstVisit);
    QFETCH(QStringList, secondVisit);
    // With no rights string the fixture grants rights 1 to 38, so no tab is refused.
    ChartFixture f;
    f.admitSantosAndGarcia();
    QStringList calls;
    RecordingPages::installInto(f.context, calls);
    frmFinal& chart = f.openChart("0000102", "2600002");
    calls.clear();
    chart.tabSSTab1->setCurrentIndex(tab);
    QCOMPARE(calls, firstVisit);
    // Selecting the current tab again would signal nothing, so the second visit has to come from
    // another tab. The list is cleared after this step to leave out anything tab 0 records.
    chart.tabSSTab1->setCurrentIndex(0);
    calls.clear();
    chart.tabSSTab1->setCurrentIndex(tab);
    QCOMPARE(calls, secondVisit);
    QVERIFY(testsupport::messages().isEmpty());
  }

  // A letter that a tab shares with the action bar (Central Supply) selects
  // the tab first; one that the page in front answers (the results' own
  // Laboratory tab) acts in the page, and the chart stays on it.
  void aTabsAccessKeyGoesToTheTabFirst_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("resultsTab");
    // The results' inner tabs start on X-ray: Alt+L moves them to Laboratory while the chart stays
    // where it is. In the Alt+C rows the chart moves and the inner tab must not.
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
    // Qt ignores the shortcut of a disabled button, so the button has to be enabled for a shared
    // letter to be contested.
    QVERIFY(chart.cmdNextPatient.at(2)->isEnabled());
    chart.ShowChild();
    // Shortcuts work only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&chart));
    // Looks up the focus at each press, because changing tabs can move it.
    auto press = [&chart](int pressed) {
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus ? focus : &chart, Qt::Key(pressed), Qt::AltModifier);
    };
    // A letter pressed again goes on to its next holder: the last one pressed is another.
    press(Qt::Key_V);
    QCOMPARE(chart.tabSSTab1->currentIndex(), int(TabResults));
    QTabWidget* results = nullptr;
    // The inner tab widget is recognised by its first label, leaving out the chart's own.
    for (QTabWidget* tabs : chart.findChildren<QTabWidget*>())
      if (tabs != chart.tabSSTab1 && tabs->count() > 0 && tabs->tabText(0) == "&X-ray") results = tabs;
    QVERIFY(results);
    results->setCurrentIndex(0);
    // Selected from code rather than by key, so V stays the last letter pressed.
    chart.selectTab(from);
    press(key);
    QCOMPARE(chart.tabSSTab1->currentIndex(), tab);
    QCOMPARE(results->tabText(results->currentIndex()), resultsTab);
  }
};
STATION_TEST(ChartTabsTest);
#include "ChartTabsTest.moc"
