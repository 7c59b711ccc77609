/*
 * Checks what the chart prepares on its schedule and summary pages, and how often a visit to the
 * summary tab loads it. The second test installs recording pages that write their calls into one
 * list, which is cleared before each step so that a step is judged by its own calls.
 */
#include "../shell/RecordingPages.h"
#include "TestRegistry.h"

#include <QCalendarWidget>
#include <QTest>

class DocumentationPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void theLoadSetsUpThePages() {
    ChartFixture f;
    frmFinal& chart = ChartInstance(f.context);
    QCOMPARE(ChartFixture::page<documentation::SchedulePage>(chart, TabSchedule).MonthView1->selectedDate(),
             QDate(2026, 12, 12));
    QVERIFY(ChartFixture::page<documentation::SummaryPage>(chart, TabSummary).SummaryPending);
  }

  // The open chart loads the summary again for another patient, not for a
  // reload of the same one.
  void theSummaryLoadsOncePerPatient() {
    ChartFixture f;
    f.admitSantosAndGarcia();
    QStringList calls;
    RecordingPages::installInto(f.context, calls);
    frmFinal& chart = f.openChart("0000102", "2600002");
    // Goes to another tab first, so that each call is a real return to the summary.
    auto visitSummary = [&chart] {
      chart.selectTab(TabRequests);
      chart.selectTab(TabSummary);
    };
    calls.clear();
    visitSummary();
    visitSummary();
    QCOMPARE(calls, QStringList{"LoadClinicalSummaryTab"});

    calls.clear();
    chart.runChartAction("LoadPatientChart");
    // The reload counts as finished only when Timer1 has stopped, so the tab is visited after
    // that.
    QTRY_VERIFY(!chart.Timer1.isActive());
    visitSummary();
    QVERIFY2(!calls.contains("LoadClinicalSummaryTab"), qPrintable(calls.join(", ")));

    f.openChart("0000103", "2600003");
    calls.clear();
    visitSummary();
    visitSummary();
    QCOMPARE(calls, QStringList{"LoadClinicalSummaryTab"});
  }
};
STATION_TEST(DocumentationPagesTest);
#include "DocumentationPagesTest.moc"
