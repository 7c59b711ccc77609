/*
 * Checks the five department lists on a chart's results page, heart station to neurology, against
 * the demo data. A test builds a ChartFixture, opens a chart through openResults, picks a tab from
 * 4 to 8 and compares the grid, the detail labels or the buttons with exact texts. The page is a
 * reference reached through the fixture, which therefore stays in scope to the end of the test.
 * Setup data is changed before the chart opens, so that the load can see it.
 */
#include "../shell/ChartFixture.h"
#include "DepartmentResults.h"
#include "ResultsPage.h"
#include "TestRegistry.h"
#include "ui/FlexGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using results::ResultsPage;

namespace {

// The demo chart on its results tab, every result page selectable.
ResultsPage& openResults(ChartFixture& f, const QString& hospNum = "0041206", const QString& idNum = "2612006") {
  frmFinal& chart = f.openChart(hospNum, idNum);
  chart.selectTab(TabResults);
  ResultsPage& page = ChartFixture::page<ResultsPage>(chart, TabResults);
  for (int tab = 0; tab < 9; ++tab) page.tabSSTab2->setTabEnabled(tab, true);
  return page;
}

// Tab 4 maps to entry 0 (mshflexHeart) and tab 8 to entry 4 (mshflexNeuro). The index is not
// checked, so callers must keep to 4 through 8.
ui::FlexGrid& gridOf(ResultsPage& page, int tab) {
  ui::FlexGrid* grids[] = {page.mshflexHeart, page.mshflexPT, page.mshflexNuclear, page.mshflexPulmo,
                           page.mshflexNeuro};
  return *grids[tab - 4];
}

// Starts at column 1, because column 0 is a strip one unit wide without a value. Hidden columns
// are included, so an expected list needs cols() - 1 entries.
QStringList rowTexts(const ui::FlexGrid& grid, int row) {
  QStringList texts;
  for (int col = 1; col < grid.cols(); ++col) texts << grid.textMatrix(row, col);
  return texts;
}

}  // namespace

class DepartmentResultsTest : public QObject {
  Q_OBJECT

 private slots:
  // The stay number comes before the hospital number here, the reverse of openResults' parameters.
  // "rows" counts results without the heading, and "first" is the whole of grid row 1.
  void eachPageListsTheStaysResultsFromItsProcedure_data() {
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("first");
    QTest::newRow("heart station")
        << "2612006"
        << "0041206" << 4 << 6
        << QStringList{"6301", "ECG, 12 LEADS",           "12/11/2026 12:30:00 PM",     "12/11/2026 01:10:00 PM",
                       "I",    "BAUTISTA, EMMANUEL CRUZ", "IBARRA, JOSE MIGUEL SANTOS", "E"};
    // A Null field shows as an empty cell, here too.
    QTest::newRow("rehabilitation") << "2612003"
                                    << "0041203" << 5 << 1
                                    << QStringList{"PT-26-0311",
                                                   "6321",
                                                   "POSTPARTUM EXERCISE SESSION",
                                                   "12/11/2026 10:00:00 AM",
                                                   "Tolerated the session well.",
                                                   "",
                                                   "Continue twice daily."};
    QTest::newRow("nuclear")
        << "2612006"
        << "0041206" << 6 << 1
        << QStringList{"6331",    "THYROID SCAN", "12/11/2026 09:00:00 AM", "12/11/2026 03:00:00 PM", "GALVEZ",
                       "ANTONIO", "REYES",        "Normal thyroid uptake."};
    QTest::newRow("pulmonary") << "2612006"
                               << "0041206" << 7 << 1
                               << QStringList{"6341",
                                              "ARTERIAL BLOOD GAS",
                                              "12/11/2026 06:30:00 AM",
                                              "12/11/2026 07:00:00 AM",
                                              "IBARRA",
                                              "JOSE MIGUEL",
                                              "SANTOS",
                                              "Compensated respiratory alkalosis.",
                                              "A"};
    QTest::newRow("neurology") << "2612006"
                               << "0041206" << 8 << 2
                               << QStringList{"EEG01", "ROUTINE EEG", "12/11/2026 10:00:00 AM", "NE-0000412", "6351",
                                              "A",     "NE-26-118"};
  }
  void eachPageListsTheStaysResultsFromItsProcedure() {
    QFETCH(QString, idNum);
    QFETCH(QString, hospNum);
    QFETCH(int, tab);
    QFETCH(int, rows);
    QFETCH(QStringList, first);
    ChartFixture f(true);
    ResultsPage& page = openResults(f, hospNum, idNum);
    page.tabSSTab2->setCurrentIndex(tab);
    const ui::FlexGrid& grid = gridOf(page, tab);
    // Row 0 holds the headings, so the heart station's 6 results make 7 rows.
    QCOMPARE(grid.rows(), rows + 1);
    QVERIFY(grid.isEnabled());
    QCOMPARE(rowTexts(grid, 1), first);
    QCOMPARE(grid.colWidth(0), 1);
  }

  void thePulmonaryFormFillsItsHiddenColumnOnlyWhenItsResultsPrint_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("form");
    QTest::newRow("on") << "1"
                        << "A";
    QTest::newRow("off") << "0"
                         << "";
  }
  void thePulmonaryFormFillsItsHiddenColumnOnlyWhenItsResultsPrint() {
    QFETCH(QString, value);
    QFETCH(QString, form);
    ChartFixture f(true);
    // The demo offers the pulmonary prints.
    f.run("UPDATE STATION..tbNurseSetup SET value = ? WHERE Field = 'EnablePulmoResultPrint'", {value});
    // The setup row is changed first, then the context is loaded again, then the chart opens: each
    // step has to precede the one that should see its outcome.
    LoadHospitalInfo(f.context);
    ResultsPage& page = openResults(f);
    page.tabSSTab2->setCurrentIndex(7);
    // The column exists with the print switched on or off, at width 0 both times; the setting
    // changes just its text, "A" or empty.
    QCOMPARE(page.mshflexPulmo->cols(), 10);
    QCOMPARE(page.mshflexPulmo->textMatrix(1, 9), form);
    QCOMPARE(page.mshflexPulmo->colWidth(9), 0);
  }

  void aStayWithoutResultsGivesDisabledListsAndNoNeurologyView() {
    ChartFixture f(true);
    ResultsPage& page = openResults(f, "0041201", "2612001");
    // Switched on by hand, so that finding it off after the loop proves a load turned it off and
    // not that it had been off from the start.
    page.cmdNeuro.at(1)->setEnabled(true);
    for (int tab = 4; tab < 9; ++tab) {
      page.tabSSTab2->setCurrentIndex(tab);
      // An empty list still has two rows, the headings and one blank row; being disabled is what
      // sets it apart from a list with one result.
      QCOMPARE(gridOf(page, tab).rows(), 2);
      QVERIFY(!gridOf(page, tab).isEnabled());
    }
    QVERIFY(!page.cmdNeuro.at(1)->isEnabled());
    QCOMPARE(page.mshflexHeart->cols(), 9);
    // The trailing blanks belong to the heading and the comparison is exact.
    QCOMPARE(page.mshflexHeart->textMatrix(0, 6), QString("ATTN. DOCTOR             "));
    QCOMPARE(page.mshflexHeart->textMatrix(0, 8), QString());
  }

  void aRowClickShowsItsDetails() {
    ChartFixture f(true);
    ResultsPage& page = openResults(f);
    page.tabSSTab2->setCurrentIndex(4);
    page.mshflexHeart->setRow(2);
    page.mshflexHeart_Click();
    QStringList heart;
    // The labels have an order of their own: the examination's name is fourth here but second in
    // the list.
    for (int k = 6; k <= 11; ++k) heart << page.lblHEart.at(k)->text();
    QCOMPARE(heart, (QStringList{"6302", "12/11/2026 02:00:00 PM", "12/11/2026 04:30:00 PM", "2D ECHOCARDIOGRAPHY",
                                 "BAUTISTA, EMMANUEL CRUZ", "IBARRA, JOSE MIGUEL SANTOS"}));
    QVERIFY(page.cmdExitResultE.at(2)->isEnabled());

    page.tabSSTab2->setCurrentIndex(6);
    page.mshflexNuclear->setRow(1);
    page.mshflexNuclear_Click();
    QStringList nuclear;
    // The last label joins three columns of the list: "GALVEZ", "ANTONIO" and "REYES" become
    // "GALVEZ , ANTONIO REYES", with a blank on both sides of the comma.
    for (int k = 5; k <= 9; ++k) nuclear << page.lblNuclearInfo.at(k)->text();
    QCOMPARE(nuclear, (QStringList{"6331", "12/11/2026 09:00:00 AM", "12/11/2026 03:00:00 PM", "THYROID SCAN",
                                   "GALVEZ , ANTONIO REYES"}));
    QCOMPARE(page.txtNucInterp->toPlainText(), QString("Normal thyroid uptake."));

    page.tabSSTab2->setCurrentIndex(8);
    QVERIFY(!page.cmdNeuro.at(1)->isEnabled());
    page.mshflexNeuro_Click();
    QVERIFY(page.cmdNeuro.at(1)->isEnabled());

    // The page reference taken earlier is used again below, so the test relies on the second stay
    // appearing in the same page object.
    f.openChart("0041203", "2612003");
    page.tabSSTab2->setCurrentIndex(5);
    page.mshflexPT->setRow(1);
    page.mshflexPT_Click();
    QCOMPARE(page.txtPT.at(0)->toPlainText(), QString("Tolerated the session well."));
    QCOMPARE(page.txtPT.at(1)->toPlainText(), QString());
    QCOMPARE(page.txtPT.at(2)->toPlainText(), QString("Continue twice daily."));
  }

  // A refresh lists the same rows again, never added to the last load's.
  void refreshReloadsWithoutDuplicates() {
    ChartFixture f(true);
    ResultsPage& page = openResults(f);
    page.tabSSTab2->setCurrentIndex(4);
    // A leftover text is planted so that the refresh has something to clear; the label would
    // otherwise be empty with or without it.
    page.lblHEart.at(6)->setText("6301");
    emit page.cmdExitResultE.at(1)->clicked();
    // Six results and the heading make 7; rows added to the earlier load would make 13.
    QCOMPARE(page.mshflexHeart->rows(), 7);
    QCOMPARE(page.lblHEart.at(6)->text(), QString());
    page.tabSSTab2->setCurrentIndex(6);
    page.txtNucInterp->setPlainText("old");
    // Refresh is button 0 on this page but button 1 on the heart page.
    emit page.cmdNuclear.at(0)->clicked();
    QCOMPARE(page.mshflexNuclear->rows(), 2);
    QCOMPARE(page.txtNucInterp->toPlainText(), QString());
  }
};
STATION_TEST(DepartmentResultsTest);
#include "DepartmentResultsTest.moc"
