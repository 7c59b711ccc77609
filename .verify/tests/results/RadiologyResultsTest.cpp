/*
 * Checks the X-ray, ultrasound and CT lists of the results page: what they load, how they lay it
 * out, what a row click shows and what View prints. A tab number of 0, 1 or 2 runs through the
 * helpers, which turn it into that page's grid, text box, buttons and RadiologyKind, so one test
 * body can serve three lists. The usual path is showPage, clickRow, then press with 0 to reload or
 * 2 to print. A print leaves two traces that the tests compare: a row in tbRadioResult under the
 * user and the stay, and a shown report that has both among its parameters.
 */
#include "../shell/ChartFixture.h"
#include "ChartPatient.h"
#include "RadiologyResults.h"
#include "ReportOpening.h"
#include "ResultsPage.h"
#include "TestRegistry.h"
#include "ui/FlexGrid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using results::RadiologyKind;
using results::ResultsPage;

namespace {

ResultsPage& resultsOf(const frmFinal& chart) { return ChartFixture::page<ResultsPage>(chart, TabResults); }

// The demo chart on its results tab: the X-ray page has loaded.
ResultsPage& openRadiology(ChartFixture& f, const QString& hospNum = "0041206", const QString& idNum = "2612006") {
  frmFinal& chart = f.openChart(hospNum, idNum);
  chart.selectTab(TabResults);
  return resultsOf(chart);
}

// Tabs 0, 1 and 2 stand for X-ray, ultrasound and CT in this and the following helpers. Their
// arrays must keep the same order, and the index is not checked.
const RadiologyKind& kindOf(int tab) {
  const RadiologyKind* kinds[] = {&results::kXrayKind, &results::kUltrasoundKind, &results::kCTKind};
  return *kinds[tab];
}

ui::FlexGrid& radiologyGrid(ResultsPage& page, int tab) {
  ui::FlexGrid* grids[] = {page.mshflexXray, page.mshflexUltra, page.mshflexCT};
  return *grids[tab];
}

QTextEdit& interpretationOf(ResultsPage& page, int tab) {
  QTextEdit* boxes[] = {page.txtXrayInterp, page.txtUltraInterp, page.txtCTInterp};
  return *boxes[tab];
}

// View is button 2 in all three button maps. The maps are held by pointer, so the button returned
// is the page's own.
QPushButton& viewOf(ResultsPage& page, int tab) {
  std::map<int, QPushButton*>* arrays[] = {&page.cmdResultX, &page.cmdResultU, &page.cmdCTExit};
  return *arrays[tab]->at(2);
}

// Value k (trans. no., trans. date, result date, exam name, films, doctor) of a page.
QString detail(const ResultsPage& page, int tab, int k) {
  // The labels of all three pages sit in the one array lblXrayInfo. A value's label is found from
  // its caption's index plus the kind's valueOffset; k must be 0 to 5.
  const RadiologyKind& kind = kindOf(tab);
  return page.lblXrayInfo.at(kind.captionLabels[std::size_t(k)] + kind.valueOffset)->text();
}

void showPage(ResultsPage& page, int tab) { page.tabSSTab2->setCurrentIndex(tab); }

void clickRow(ResultsPage& page, int tab, int row) {
  // The click slots take no row and read the grid's current one, so the row is set first.
  radiologyGrid(page, tab).setRow(row);
  switch (tab) {
    case 0: page.mshflexXray_Click(); break;
    case 1: page.mshflexUltra_Click(); break;
    default: page.mshflexCT_Click(); break;
  }
}

// Calls the button's slot directly, so it runs whether or not the button is enabled. Index 0
// reloads the list and index 2 is View.
void press(ResultsPage& page, int tab, int index) {
  switch (tab) {
    case 0: page.cmdResultX_Click(index); break;
    case 1: page.cmdResultU_Click(index); break;
    default: page.cmdCTExit_Click(index); break;
  }
}

// Leaves out column 0, which is one unit wide and holds no value; the nine columns give eight
// texts.
QStringList radiologyRowTexts(const ui::FlexGrid& grid, int row) {
  QStringList texts;
  for (int col = 1; col < grid.cols(); ++col) texts << grid.textMatrix(row, col);
  return texts;
}

}  // namespace

class RadiologyResultsTest : public QObject {
  Q_OBJECT

 private slots:
  void eachListShowsTheStaysResultsOfItsKind_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("first");
    QTest::newRow("X-ray") << 0 << 2
                           << QStringList{
                                  "6001",
                                  "CHEST PA",
                                  "12/11/2026 12:10:00 PM",
                                  "12/11/2026 02:00:00 PM",
                                  "SALVADOR",
                                  "TERESITA",
                                  "ÑOÑO",
                                  "Both lung fields are clear.\nHeart is not enlarged.\nIMPRESSION: Normal chest."};
    // The interpretation stored as rich text lists as its plain text.
    QTest::newRow("ultrasound") << 1 << 1
                                << QStringList{"6011",
                                               "BIOPHYSICAL PROFILE",
                                               "12/11/2026 01:00:00 PM",
                                               "12/11/2026 03:45:00 PM",
                                               "DE LEON",
                                               "MA. CRISTINA",
                                               "",
                                               "BIOPHYSICAL PROFILE\nSingle live intrauterine pregnancy, cephalic.\n"
                                               "Score 8/8. Amniotic fluid index 12 cm.\nNiño activo."};
    QTest::newRow("CT") << 2 << 1
                        << QStringList{"6021",
                                       "CT SCAN OF THE HEAD, PLAIN",
                                       "12/12/2026 07:00:00 AM",
                                       "12/12/2026 11:40:00 AM",
                                       "SALVADOR",
                                       "TERESITA",
                                       "ÑOÑO",
                                       "No intracranial haemorrhage. No mass effect."};
  }
  void eachListShowsTheStaysResultsOfItsKind() {
    QFETCH(int, tab);
    QFETCH(int, rows);
    QFETCH(QStringList, first);
    ChartFixture f(true);
    ResultsPage& page = openRadiology(f);
    showPage(page, tab);
    const ui::FlexGrid& grid = radiologyGrid(page, tab);
    // One more than the results, for the headings: the X-ray page's 2 results make 3 rows.
    QCOMPARE(grid.rows(), rows + 1);
    QCOMPARE(grid.cols(), 9);
    QVERIFY(grid.isEnabled());
    QCOMPARE(radiologyRowTexts(grid, 1), first);
    QCOMPARE(grid.textMatrix(0, 2), QString("Exam. Name               "));
    // Widths are compared exactly for the fixed columns, while the last column gets a lower bound,
    // as it may grow with the window.
    QCOMPARE(grid.colWidth(0), 1);
    QCOMPARE(grid.colWidth(2), 3001);
    // The interpretation's column is never narrower than laid out.
    QVERIFY(grid.colWidth(8) >= 1501);
  }

  // In the chart's window at the station's sizes, once the list is read every
  // value shows whole: the short ones on one line, the interpretation wrapped in
  // its row, its column in sight where the window leaves room. A reading longer
  // than the list can show in one row takes all the list shows, is whole in its
  // tool tip and, the row picked, in the box below. The window is sized after the
  // list is read, as a nurse resizing it would.
  void everyValueShowsWhole_data() {
    // The wide window is the one in which the interpretation's column must be in sight; the two
    // smaller sizes expect "inSight" to be false and skip that check.
    const QSize kAt1366(1366, 640);
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QSize>("size");  // the chart's, in the station's window
    QTest::addColumn<bool>("inSight");
    QTest::newRow("X-ray, a reading of two paragraphs") << 0 << "0041203"
                                                        << "2612003" << kAt1366 << true;
    QTest::newRow("X-ray, three lines") << 0 << "0041206"
                                        << "2612006" << kAt1366 << true;
    QTest::newRow("ultrasound, rich text") << 1 << "0041206"
                                           << "2612006" << kAt1366 << true;
    QTest::newRow("CT") << 2 << "0041203"
                        << "2612003" << kAt1366 << true;
    QTest::newRow("X-ray at 1024x768") << 0 << "0041203"
                                       << "2612003" << QSize(1024, 640) << false;
    QTest::newRow("X-ray at 800x600") << 0 << "0041203"
                                      << "2612003" << QSize(800, 470) << false;
  }
  void everyValueShowsWhole() {
    QFETCH(int, tab);
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    QFETCH(QSize, size);
    QFETCH(bool, inSight);
    ChartFixture f(true);
    frmFinal& chart = f.openChart(hospNum, idNum);
    // The chart starts small, loads its list, and takes its final size afterwards. Row heights
    // worked out at the first size alone would not fit the second.
    chart.resize(640, 480);
    chart.show();
    chart.selectTab(TabResults);
    ResultsPage& page = resultsOf(chart);
    showPage(page, tab);
    chart.resize(size);
    // Lets the pending resize and layout events run, so that the measurements below see the final
    // sizes.
    QCoreApplication::processEvents();
    ui::FlexGrid& grid = radiologyGrid(page, tab);
    // Without this, an empty list would pass, because the loop below would have nothing to check.
    QVERIFY(grid.rows() > 1);
    // The space Qt's styles leave at each side of a cell's text: the focus frame's margin plus one
    // pixel.
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    // Takes off both margins and one pixel for the grid line. With a margin of 3, a column of 300
    // pixels leaves 293 for the text.
    const int textWidth = grid.columnWidth(8) - 2 * margin - 1;
    // The headings are drawn above the view: its whole height is the rows'.
    const int listHeight = grid.viewport()->height();
    for (int row = 1; row < grid.rows(); ++row) {
      // Columns 1 to 7 hold the short values. An empty tool tip means that the grid found nothing
      // cut off in the cell.
      for (int col = 1; col < 8; ++col)
        QVERIFY2(grid.cutCellToolTip(row, col).isEmpty(), qPrintable(grid.textMatrix(row, col)));
      const QString text = grid.textMatrix(row, 8);
      QVERIFY(!text.isEmpty());
      // The height of the text when wrapped at the column's width. The rectangle is made very tall
      // so that its height sets no limit.
      const int needed =
          grid.fontMetrics().boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, text).height();
      // The qualified call asks Qt's table view for the height in pixels, the unit of the font
      // metrics and of the viewport.
      const int height = grid.QTableView::rowHeight(row);
      QVERIFY(height <= listHeight);
      // One pixel of the row goes to the grid line. If the text needs more than the rest, the row
      // must fill the list to within a pixel, and the full reading must be in the tool tip and,
      // after a click, in the box.
      if (needed > height - 1) {
        QVERIFY2(height >= listHeight - 1, qPrintable(text));
        QCOMPARE(grid.cutCellToolTip(row, 8), text);
        clickRow(page, tab, row);
        QCOMPARE(interpretationOf(page, tab).toPlainText(), text);
      }
    }
    // The right edge of the last column must lie within the viewport, so that no sideways
    // scrolling is needed.
    if (inSight) QVERIFY(grid.columnViewportPosition(8) + grid.columnWidth(8) <= grid.viewport()->width());
  }

  // A reading of one paragraph wider than its column takes a second line in
  // its row, in each of the three lists, at the station's size.
  void aReadingWiderThanItsColumnTakesASecondLine_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("request");
    QTest::newRow("X-ray") << 0 << "tbXRResult" << 6101;
    QTest::newRow("ultrasound") << 1 << "tbUlResult" << 6111;
    QTest::newRow("CT") << 2 << "tbCTResult" << 6121;
  }
  void aReadingWiderThanItsColumnTakesASecondLine() {
    QFETCH(int, tab);
    QFETCH(QString, table);
    QFETCH(int, request);
    const QString reading =
        "Lungs are clear. Cardiac size within normal limits. No pleural effusion; the costophrenic angles are sharp "
        "and the hemidiaphragms smooth.";
    ChartFixture f(true);
    // A table name cannot be a bound value, so it is joined into the statement; the reading and
    // the request number are bound. The update comes before the chart opens, so the first load
    // reads it.
    f.run("UPDATE RADIOLOGY.." + table + " SET Interpretation = ? WHERE RequestNum = ?", {reading, request});
    frmFinal& chart = f.openChart("0041203", "2612003");
    chart.resize(1366, 640);
    chart.show();
    chart.selectTab(TabResults);
    ResultsPage& page = resultsOf(chart);
    showPage(page, tab);
    QCoreApplication::processEvents();
    ui::FlexGrid& grid = radiologyGrid(page, tab);
    // The row is looked up by its text and not assumed. A result above 0 means it was found below
    // the headings.
    const int row = grid.findRow(8, reading);
    QVERIFY(row > 0);
    const QFontMetrics metrics = grid.fontMetrics();
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const int textWidth = grid.columnWidth(8) - 2 * margin - 1;
    // Goes into the failure messages, since the widths depend on the fonts and style of the
    // machine that runs the test.
    const QString sizes = QStringLiteral("reading %1 px in a column of %2 px, row %3 px, a line %4 px")
                              .arg(metrics.horizontalAdvance(reading))
                              .arg(textWidth)
                              .arg(grid.QTableView::rowHeight(row))
                              .arg(metrics.height());
    // The reading as the list lays it: wider than the column, two lines wrapped.
    QVERIFY2(metrics.horizontalAdvance(reading) > textWidth, qPrintable(sizes));
    // Less than three lines high means that the reading wraps to two lines. Together with the
    // check before it, this proves that the text suits the test on this machine's font.
    QVERIFY2(
        metrics.boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, reading).height() < 3 * metrics.height(),
        qPrintable(sizes));
    // A row of default height has room for one line, so the second line must add at least the
    // height of a line of text.
    QVERIFY2(grid.QTableView::rowHeight(row) >= grid.verticalHeader()->defaultSectionSize() + metrics.height(),
             qPrintable(sizes));
  }

  void aStayWithoutResultsListsOneEmptyDisabledRow() {
    ChartFixture f(true);
    ResultsPage& page = openRadiology(f, "0041201", "2612001");
    for (int tab = 0; tab < 3; ++tab) {
      showPage(page, tab);
      const ui::FlexGrid& grid = radiologyGrid(page, tab);
      QCOMPARE(grid.rows(), 2);
      QVERIFY(!grid.isEnabled());
      // Turned on by hand, so that the click on the blank row has to turn it off; otherwise the
      // check would pass without the click doing anything.
      viewOf(page, tab).setEnabled(true);
      clickRow(page, tab, 1);
      QVERIFY(!viewOf(page, tab).isEnabled());
      QCOMPARE(detail(page, tab, 0), QString());
      QCOMPARE(interpretationOf(page, tab).toPlainText(), QString());
    }
  }

  // The details are in the order of detail(): number, two dates, examination, films, doctor. The
  // films are empty in all three rows, and the doctor is put together as "O'CAMPO , RENATO LIM",
  // with a blank before the comma.
  void aRowClickShowsTheResultAndEnablesView_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("details");
    QTest::addColumn<QString>("interpretation");
    QTest::newRow("X-ray, second row")
        << 0 << 2 << QStringList{"6002", "12/12/2026 12:00:00 AM", "12/12/2026 09:30:00 AM", "PELVIMETRY",
                                 "",     "O'CAMPO , RENATO LIM"}
        << "Adequate pelvic inlet and outlet diameters.";
    // Without a middle name the doctor ends in one blank.
    QTest::newRow("ultrasound, rich text")
        << 1 << 1 << QStringList{"6011", "12/11/2026 01:00:00 PM", "12/11/2026 03:45:00 PM", "BIOPHYSICAL PROFILE",
                                 "",     "DE LEON , MA. CRISTINA "}
        << "BIOPHYSICAL PROFILE\nSingle live intrauterine pregnancy, cephalic.\nScore 8/8. Amniotic fluid index 12 "
           "cm.\nNiño activo.";
    QTest::newRow("CT")
        << 2 << 1
        << QStringList{"6021", "12/12/2026 07:00:00 AM",  "12/12/2026 11:40:00 AM", "CT SCAN OF THE HEAD, PLAIN",
                       "",     "SALVADOR , TERESITA ÑOÑO"}
        << "No intracranial haemorrhage. No mass effect.";
  }
  void aRowClickShowsTheResultAndEnablesView() {
    QFETCH(int, tab);
    QFETCH(int, row);
    QFETCH(QStringList, details);
    QFETCH(QString, interpretation);
    ChartFixture f(true);
    ResultsPage& page = openRadiology(f);
    showPage(page, tab);
    // View must be off before the click, or the last check would not show that the click turned it
    // on.
    QVERIFY(!viewOf(page, tab).isEnabled());
    clickRow(page, tab, row);
    QStringList shown;
    for (int k = 0; k < 6; ++k) shown << detail(page, tab, k);
    QCOMPARE(shown, details);
    QCOMPARE(interpretationOf(page, tab).toPlainText(), interpretation);
    QVERIFY(viewOf(page, tab).isEnabled());
  }

  // The X-ray load empties the details of all three pages; the others keep theirs.
  void onlyTheXrayLoadClearsEveryPagesDetails() {
    ChartFixture f(true);
    ResultsPage& page = openRadiology(f);
    // Fills the ultrasound and CT details first, so that the X-ray reload further down has
    // something to clear on pages other than its own.
    for (int tab : {1, 2}) {
      showPage(page, tab);
      clickRow(page, tab, 1);
    }
    showPage(page, 0);
    clickRow(page, 0, 1);
    // Reloading ultrasound empties its own interpretation box but leaves its labels: 6011 still
    // stands there. It also shows that going back to the X-ray page did not load it again, since
    // that would have cleared the label.
    press(page, 1, 0);
    QCOMPARE(detail(page, 0, 0), QString("6001"));
    QCOMPARE(detail(page, 1, 0), QString("6011"));
    QCOMPARE(interpretationOf(page, 1).toPlainText(), QString());
    press(page, 0, 0);
    for (int tab = 0; tab < 3; ++tab) QCOMPARE(detail(page, tab, 0), QString());
    // The X-ray load clears the labels of all three pages but not the other pages' interpretation
    // boxes, so the CT reading is still there.
    QCOMPARE(interpretationOf(page, 2).toPlainText(), QString("No intracranial haemorrhage. No mass effect."));
    // The ultrasound list keeps its one result below the headings; the X-ray load touches the
    // details and not the other lists.
    QCOMPARE(radiologyGrid(page, 1).rows(), 2);
  }

  // "viewAfter" differs by page: after a print, View stays on for ultrasound and goes off for
  // X-ray and CT. "readBy" ends in a blank if the doctor has no middle name, as with "DE LEON, MA.
  // CRISTINA ".
  void viewPrintsTheRowsResult_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("examination");
    QTest::addColumn<QString>("xrayNum");
    QTest::addColumn<QString>("readBy");
    QTest::addColumn<QString>("radCode");
    QTest::addColumn<bool>("viewAfter");
    QTest::newRow("X-ray") << 0 << "X-RAY SECTION"
                           << "Xray Result"
                           << "CHEST PA"
                           << "XR-26-04117"
                           << "SALVADOR, TERESITA ÑOÑO"
                           << "R01" << false;
    QTest::newRow("ultrasound") << 1 << "ULTRASOUND SECTION"
                                << "ULTRASOUND Result"
                                << "BIOPHYSICAL PROFILE"
                                << "US-26-00871"
                                << "DE LEON, MA. CRISTINA "
                                << "R02" << true;
    QTest::newRow("CT") << 2 << "C.T. SCAN SECTION"
                        << "CTSCAN Result"
                        << "CT SCAN OF THE HEAD, PLAIN"
                        << "CT-26-00412"
                        << "SALVADOR, TERESITA ÑOÑO"
                        << "R01" << false;
  }
  void viewPrintsTheRowsResult() {
    QFETCH(int, tab);
    QFETCH(QString, title);
    QFETCH(QString, caption);
    QFETCH(QString, examination);
    QFETCH(QString, xrayNum);
    QFETCH(QString, readBy);
    QFETCH(QString, radCode);
    QFETCH(bool, viewAfter);
    ChartFixture f(true);
    ResultsPage& page = openRadiology(f);
    showPage(page, tab);
    clickRow(page, tab, 1);
    ReportRecording recording;
    // Printed twice: the user's print row of the stay is replaced, never added to.
    for (int round = 0; round < 2; ++round) {
      // Both rounds start with View on, so its state after the loop is the work of the last print.
      viewOf(page, tab).setEnabled(true);
      press(page, tab, 2);
    }
    QCOMPARE(viewOf(page, tab).isEnabled(), viewAfter);
    const QList<ShownReport> shown = shownReports();
    // Two prints show two reports, while the table further down must hold a single row.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0).fileName(), QString("RadioResult.Rpt"));
    QCOMPARE(shown.at(0).caption, caption);
    QVERIFY(!shown.at(0).printDirectly);
    // The last two values are the user and the stay, the same pair that selects the print row in
    // the query below.
    QCOMPARE(shown.at(0).parameters, (QVariantList{title, f.context.Hospital.Company.trimmed(),
                                                   f.context.Hospital.Address1.trimmed(), "DR01", "2612006"}));
    const db::Recordset rows = f.connection().open(
        "SELECT Examination, XrayNum, FileNum, ReadBy, RadCode, PatientName, Findings, Impression "
        "FROM RADIOLOGY..tbRadioResult WHERE UserID = 'DR01' AND AdmNum = '2612006'");
    QCOMPARE(rows.recordCount(), 1);
    QCOMPARE(rows.text("Examination"), examination);
    QCOMPARE(rows.text("XrayNum"), xrayNum);
    // The row carries the film's number twice, as XrayNum and as FileNum.
    QCOMPARE(rows.text("FileNum"), xrayNum);
    QCOMPARE(rows.text("ReadBy"), readBy);
    QCOMPARE(rows.text("RadCode"), radCode);
    QCOMPARE(rows.text("PatientName"), f.context.ChartWindow->txtPatient->text());
    QCOMPARE(rows.text("Findings"), QString());
    QCOMPARE(rows.text("Impression"), QString());
  }

  // View acts on a row picked from the list as it stands: a reload takes it back
  // until the next click.
  void aReloadTakesViewBack_data() {
    QTest::addColumn<int>("tab");
    QTest::newRow("X-ray") << 0;
    QTest::newRow("ultrasound") << 1;
    QTest::newRow("CT") << 2;
  }
  void aReloadTakesViewBack() {
    QFETCH(int, tab);
    ChartFixture f(true);
    ResultsPage& page = openRadiology(f);
    showPage(page, tab);
    clickRow(page, tab, 1);
    QVERIFY(viewOf(page, tab).isEnabled());
    // Reloads the list without leaving the page, so the View button can change by nothing but the
    // load.
    press(page, tab, 0);
    QVERIFY(!viewOf(page, tab).isEnabled());
    clickRow(page, tab, 1);
    QVERIFY(viewOf(page, tab).isEnabled());
  }

  // A View that finds no print data says so rather than printing nothing silently.
  void viewWithoutPrintDataSaysSo() {
    ChartFixture f(true);
    // Has to be in place before View is pressed, because the message is read back through
    // lastMessage and not from a box on the screen.
    testsupport::UiTestMode ui;
    ResultsPage& page = openRadiology(f);
    clickRow(page, 0, 1);
    // The result is deleted after the list was read and the row picked. View still has its row,
    // but the search for print data comes back empty.
    f.run("DELETE FROM RADIOLOGY..tbXRResult WHERE RequestNum = 6001");
    ReportRecording recording;
    press(page, 0, 2);
    QVERIFY(shownReports().isEmpty());
    QCOMPARE(testsupport::lastMessage().text, QString("Result 6001 has no print data yet. Nothing was printed."));
  }

  void aResultWithoutPrintDataPrintsNothing() {
    ChartFixture f(true);
    openRadiology(f);
    ReportRecording recording;
    // Calls the print function directly with a request number that has no result, so the return
    // value can be checked without going through a page.
    const results::RadiologyRow row{"7777", "CHEST PA", "12/11/2026", "SALVADOR, TERESITA ÑOÑO", ""};
    ChartPatient patient;
    patient.IDNum = "2612006";
    QCOMPARE(results::printRadiologyResult(f.context, results::chartPrintForm(results::kXrayKind), patient, row,
                                           ReportOptions(), nullptr),
             results::RadiologyPrint::NoPrintData);
    QVERIFY(shownReports().isEmpty());
    // The print row must not be written either: the table is still empty, not merely without a
    // report shown.
    QCOMPARE(f.connection().open("SELECT COUNT(*) AS n FROM RADIOLOGY..tbRadioResult").field(0).toInt(), 0);
  }

  // Works on made-up data without a chart or database. The values are compared by position, so a
  // change in their order has to be made here too.
  void thePrintRowCarriesTheTwentyFourValues() {
    ChartPatient patient;
    patient.PatientName = "DELA CRUZ, MARIA ÑIEVES ";
    patient.HospNum = "0041206";
    patient.AttendingDoctor1 = "BAUTISTA, EMMANUEL CRUZ";
    patient.CivilStatus = "MARRIED";
    patient.Age = "29";
    patient.Sex = "F";
    patient.IDNum = "2612006";
    patient.Room = "DR-101";
    const results::RadiologyRow row{"6001 ", "CHEST PA", "12/11/2026 12:10:00 PM", "O'CAMPO, RENATO ", ""};
    // A recordset built by hand from column names and one row. It mixes Null fields, rich text,
    // apostrophes and outer blanks to show how each is passed on.
    const db::Recordset data({"XrayNum", "Interpretation", "TelNum", "ControlNum", "Radiologist2", "Remarks", "RadCode",
                              "Radiologist3", "Radiologist4"},
                             {{"XR-1", "{\\rtf1\\ansi Clear lungs.\\par}", QVariant(), "C-9", "O'BRIEN", "PATIENT'S",
                               " R03 ", QVariant(), "LIM "}});
    const QVariantList values = results::radiologyPrintValues(patient, row, data, "DR01");
    // Rich text comes out plain and Null fields come out empty. " R03 " loses its blanks, but "LIM
    // " and the names keep theirs. "XR-1" stands ninth and again sixteenth, and the request number
    // "6001 " is not among the values.
    QCOMPARE(values, (QVariantList{"DELA CRUZ, MARIA ÑIEVES ",
                                   "0041206",
                                   "BAUTISTA, EMMANUEL CRUZ",
                                   "CHEST PA",
                                   "MARRIED",
                                   "29",
                                   "F",
                                   "2612006",
                                   "XR-1",
                                   "DR-101",
                                   "12/11/2026 12:10:00 PM",
                                   "Clear lungs.",
                                   "O'CAMPO, RENATO ",
                                   "",
                                   "",
                                   "XR-1",
                                   "C-9",
                                   "DR01",
                                   "O'BRIEN",
                                   "PATIENT'S",
                                   "",
                                   "R03",
                                   "",
                                   "LIM "}));
  }

  void everyRadiologyButtonSetsThePrintSwitchFirst() {
    ChartFixture f(true);
    ResultsPage& page = openRadiology(f);
    for (int tab = 0; tab < 3; ++tab) {
      // Put back to false before each press, so that one page's button cannot pass on the strength
      // of the page before it.
      f.context.ViewerPrintEnabled = false;
      press(page, tab, 0);
      QVERIFY(f.context.ViewerPrintEnabled);
    }
  }
};
STATION_TEST(RadiologyResultsTest);
#include "RadiologyResultsTest.moc"
