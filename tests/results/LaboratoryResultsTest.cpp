/*
 * Drives the laboratory results of a patient's chart and compares grids, buttons, viewer calls and
 * recorded reports with expected values. Tests that pass true to the fixture read demo patients,
 * for the most part through the results page; the table tests without it insert their own
 * sections, results and result lines and call Load_Results on a bare grid. Where a test checks
 * what the page sends to the viewer, a recording viewer must take the place of the context's one
 * before the click. Tests of the report itself keep the context's viewer and create a
 * ReportRecording before the call. The fixture is local to its test, so rows and clicks do not
 * carry over.
 */
#include "../shell/ChartFixture.h"
#include "LaboratoryResults.h"
#include "LaboratoryTabularFormat.h"
#include "ReportOpening.h"
#include "ResultsPage.h"
#include "TestRegistry.h"
#include "components/LabViewer.h"
#include "ui/FlexGrid.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using results::ResultsPage;

namespace {

// The viewer's properties as Show_Results found them.
struct ViewerCall {
  QString RequestNum;
  bool AutoPrint;
  QString CSNumber;
  short ViewMode;
  // Compared by address: the viewer has to be given the fixture's own connection.
  db::Connection* sqlconnection;
  QStringList patient;  // HospitalNumber, IDNumber, RoomNumber, PatientName, Age, Sex
  QString Status;
  QString UserID;
  QString StationID;
};

// Stands in for the real viewer: it opens no report and appends a copy of its properties to the
// test's list. The context owns the viewer but the list stays the test's, so the list must be
// alive whenever Show_Results runs.
class RecordingViewer : public components::LabViewer {
 public:
  explicit RecordingViewer(QList<ViewerCall>& calls) : calls_(calls) {}
  bool Show_Results() override {
    // The values are matched to ViewerCall by position, so a field added or moved there must be
    // added or moved here too. The six patient values go into one list so that a test can compare
    // them at once.
    calls_ << ViewerCall{RequestNum, AutoPrint,     CSNumber,
                         ViewMode,   sqlconnection, {HospitalNumber, IDNumber, RoomNumber, PatientName, Age, Sex},
                         Status,     UserID,        StationID};
    // The same answer as the real viewer gives: true for a report printed at once (ViewMode 1),
    // false for one that is shown.
    return ViewMode == 1;
  }

 private:
  QList<ViewerCall>& calls_;
};

// The demo chart on its laboratory page.
ResultsPage& openLaboratory(ChartFixture& f, const QString& hospNum = "0041206", const QString& idNum = "2612006") {
  // The default patient and stay are demo data, so the fixture must have been built with true.
  frmFinal& chart = f.openChart(hospNum, idNum);
  chart.selectTab(TabResults);
  ResultsPage& page = ChartFixture::page<ResultsPage>(chart, TabResults);
  // Page 3 of the results tabs is the laboratory. The results tab is selected first, as a user
  // would reach it.
  page.tabSSTab2->setCurrentIndex(3);
  return page;
}

void clickListRow(ResultsPage& page, int row) {
  // The click handler takes no row of its own and works on the grid's current row, so the row has
  // to be set before the call.
  page.mshflexLab->setRow(row);
  page.mshflexLab_Click();
}

// Tells whether both viewer buttons are on, given that they are meant to switch together.
bool viewersEnabled(const ResultsPage& page) {
  const bool first = page.cmdLabView.at(0)->isEnabled();
  // QVERIFY returns without a value when it fails, so it cannot be used in a function returning
  // bool; qFatal ends the run instead.
  if (page.cmdLabView.at(1)->isEnabled() != first) qFatal("the viewer buttons disagree");
  return first;
}

// Reads hidden columns as well, so a comparison also covers the exam ID that the table keeps in a
// column of width 0.
QStringList allRowTexts(const ui::FlexGrid& grid, int row) {
  QStringList texts;
  for (int col = 0; col < grid.cols(); ++col) texts << grid.textMatrix(row, col);
  return texts;
}

}  // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data supplies the rows for
// the slot of the same name, which runs once for each row and reads it with QFETCH.
class LaboratoryResultsTest : public QObject {
  Q_OBJECT

 private slots:
  void theListShowsTheStaysResultsInSectionColours() {
    ChartFixture f(true);
    ResultsPage& page = openLaboratory(f);
    const ui::FlexGrid& list = *page.mshflexLab;
    // The header and four results.
    QCOMPARE(list.rows(), 5);
    QVERIFY(list.isEnabled());
    QCOMPARE(allRowTexts(list, 1), (QStringList{"", "5901", "12/11/2026 07:30:00 AM", "488", "CAPILLARY BLOOD GLUCOSE",
                                                "BLOOD CHEMISTRY", "LB-0004411"}));
    QCOMPARE(allRowTexts(list, 4), (QStringList{"", "5904", "12/11/2026 11:15:00 AM", "484", "URINALYSIS",
                                                "CLINICAL MICROSCOPY", "LB-0004412"}));
    // The section's colour fills columns 1 to 6; column 0 is checked apart because it must not
    // take that colour.
    for (int col = 1; col < 7; ++col) QCOMPARE(list.cellBackColor(1, col), QColor(255, 192, 192));
    QVERIFY(list.cellBackColor(1, 0) != QColor(255, 192, 192));
    QCOMPARE(list.cellBackColor(4, 3), QColor(255, 128, 255));
    // Loading the list picks no result, so the viewers stay off until a row is clicked, while the
    // switch to the table is on at once because there are results.
    QVERIFY(!viewersEnabled(page));
    QVERIFY(page.cmdTabular->isEnabled());
  }

  // The demo's mother in labour has her urinalysis back, as the demo's notes say.
  void theDemoMothersUrinalysisIsListed() {
    ChartFixture f(true);
    ResultsPage& page = openLaboratory(f, "0041201", "2612001");
    const ui::FlexGrid& list = *page.mshflexLab;
    // The header and the one result; a stay without results has two rows as well, which is why the
    // test also checks that the list is enabled.
    QCOMPARE(list.rows(), 2);
    QVERIFY(list.isEnabled());
    QCOMPARE(allRowTexts(list, 1), (QStringList{"", "5002", "12/12/2026 08:40:00 AM", "484", "URINALYSIS",
                                                "CLINICAL MICROSCOPY", "LB-0004421"}));
    QVERIFY(page.cmdTabular->isEnabled());
  }

  // Blanks at the ends are dropped before the lookup but case and spelling count: "  HEMATOLOGY "
  // has a colour, "Hematology" has none. The invalid QColor() stands for no colour.
  void sectionColoursGoByTheTrimmedExactName_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("blanks around") << "  HEMATOLOGY " << QColor(255, 128, 128);
    QTest::newRow("serology") << "SEROLOGY" << QColor(255, 128, 0);
    QTest::newRow("the table's spelling") << "MICBIOLOGY" << QColor(128, 255, 128);
    QTest::newRow("mixed case") << "Hematology" << QColor();
    QTest::newRow("outside the table") << "MICROBIOLOGY" << QColor();
    QTest::newRow("empty") << "" << QColor();
  }
  void sectionColoursGoByTheTrimmedExactName() {
    QFETCH(QString, section);
    QFETCH(QColor, colour);
    // The lookup gives an optional; value_or turns an empty one into the invalid colour that the
    // rows use, so found and not found go through one comparison.
    QCOMPARE(results::laboratorySectionColour(section).value_or(QColor()), colour);
  }

  void aSectionOutsideTheColoursKeepsTheGridsColours() {
    ChartFixture f(true);
    ResultsPage& page = openLaboratory(f, "0041203", "2612003");
    const ui::FlexGrid& list = *page.mshflexLab;
    // Column 5 holds the section's name. Row 0 is the header, so a result has to be found below
    // it.
    const int row = list.findRow(5, "MICROBIOLOGY");
    QVERIFY(row > 0);
    // An untouched grid supplies the default colour, so the test does not depend on what that
    // colour is.
    const ui::FlexGrid plain;
    for (int col = 1; col < 7; ++col) QCOMPARE(list.cellBackColor(row, col), plain.cellBackColor(1, 1));
    // A coloured section in the same list shows that the colouring did run for this patient.
    QCOMPARE(list.cellBackColor(list.findRow(5, "HEMATOLOGY"), 2), QColor(255, 128, 128));
  }

  // The list works by keys as by the mouse: an arrow picks the row (the
  // viewers come on) and Enter views the row the arrows reached, per exam.
  void theArrowsPickAResultAndEnterViewsIt() {
    ChartFixture f(true);
    QList<ViewerCall> calls;
    // Replaced before the page is opened and any key is sent, so that no call can reach the
    // report.
    f.context.LabViewer = std::make_unique<RecordingViewer>(calls);
    ResultsPage& page = openLaboratory(f);
    ui::FlexGrid& list = *page.mshflexLab;
    // Moving the current row from code is not a pick, so the viewers must still be off afterwards.
    list.setRow(1);
    QVERIFY(!viewersEnabled(page));
    // Two steps down from row 1 reach row 3, which is request 5903 on charge slip LB-0004412.
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.row(), 3);
    QVERIFY(viewersEnabled(page));
    QCOMPARE(page.SelectedCSNumber, QString("LB-0004412"));
    // Enter acts as the per exam button does: it sends the request number and asks for automatic
    // printing.
    QTest::keyClick(&list, Qt::Key_Return);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().RequestNum, QString("5903"));
    QVERIFY(calls.first().AutoPrint);
  }

  // Button 0 names one request and prints automatically. Button 1 sends an empty request number,
  // which leaves the charge slip to choose the results, and does not.
  void theViewerButtonsSendTheClickedRow_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("requestNum");
    QTest::addColumn<bool>("autoPrint");
    QTest::newRow("per exam") << 0 << "5903" << true;
    QTest::newRow("per charge slip") << 1 << "" << false;
  }
  void theViewerButtonsSendTheClickedRow() {
    QFETCH(int, index);
    QFETCH(QString, requestNum);
    QFETCH(bool, autoPrint);
    ChartFixture f(true);
    QList<ViewerCall> calls;
    f.context.LabViewer = std::make_unique<RecordingViewer>(calls);
    ResultsPage& page = openLaboratory(f);
    // Row 3 is request 5903; its slip LB-0004412 also covers 5904 in row 4, so the two buttons ask
    // for different sets of results.
    clickListRow(page, 3);
    QVERIFY(viewersEnabled(page));
    QCOMPARE(page.SelectedCSNumber, QString("LB-0004412"));
    page.cmdLabView_Click(index);
    QCOMPARE(calls.size(), 1);
    const ViewerCall& call = calls.first();
    QCOMPARE(call.RequestNum, requestNum);
    QCOMPARE(call.AutoPrint, autoPrint);
    // The slip goes along with both buttons; whether the request number is empty is what tells the
    // two calls apart.
    QCOMPARE(call.CSNumber, QString("LB-0004412"));
    QCOMPARE(call.ViewMode, short(0));
    QCOMPARE(call.sqlconnection, &f.connection());
    const frmFinal& chart = *f.context.ChartWindow;
    // The patient's details are those on the chart's header. The room is sent without blanks at
    // its ends, the other boxes as they stand.
    QCOMPARE(call.patient, (QStringList{"0041206", "2612006", chart.txtRoom->text().trimmed(), chart.txtPatient->text(),
                                        chart.txtAge->text(), chart.txtSex->text()}));
    QCOMPARE(call.Status, QString());
    QCOMPARE(call.UserID, QString("DR01"));
    QCOMPARE(call.StationID, QString("ER"));
  }

  // The viewers act on a row clicked since the last load, wherever the current row went.
  void backFromTheTableTheViewersActOnTheClickedRowOnly() {
    ChartFixture f(true);
    QList<ViewerCall> calls;
    f.context.LabViewer = std::make_unique<RecordingViewer>(calls);
    ResultsPage& page = openLaboratory(f);
    // The same button goes to the table and back, and its text names the view that the next click
    // will bring.
    page.cmdTabular_Click();
    // isHidden looks at the widget's own flag. isVisible would be false for both grids here, since
    // the chart's window has not been shown.
    QVERIFY(page.mshflexLab->isHidden());
    QVERIFY(!page.mshflexLabTabular->isHidden());
    QCOMPARE(page.cmdTabular->text(), QString("View Complete List"));
    page.cmdTabular_Click();
    QCOMPARE(page.cmdTabular->text(), QString("View Tabular Format"));
    QVERIFY(!page.mshflexLab->isHidden());
    // No row has been clicked yet, so coming back to the list must not turn the viewers on.
    QVERIFY(!viewersEnabled(page));

    // The click on row 2 (request 5902) is remembered while the table is shown, though the viewers
    // are off there. Moving the current row to 4 behind the table is no click, so after the return
    // button 0 still sends 5902 and its slip LB-0004411, not 5904.
    clickListRow(page, 2);
    page.cmdTabular_Click();
    QVERIFY(!viewersEnabled(page));
    page.mshflexLab->setRow(4);
    page.cmdTabular_Click();
    QVERIFY(viewersEnabled(page));
    page.cmdLabView_Click(0);
    QCOMPARE(calls.last().RequestNum, QString("5902"));
    QCOMPARE(calls.last().CSNumber, QString("LB-0004411"));

    // A reload forgets the click; the table stays shown.
    page.cmdTabular_Click();
    // This button reloads the results while the table is shown. Going back to the list afterwards
    // must leave the viewers off, because the click on row 2 belonged to the earlier load.
    page.cmdExitResultL_Click(1);
    QVERIFY(!page.mshflexLabTabular->isHidden());
    QVERIFY(!viewersEnabled(page));
    page.cmdTabular_Click();
    QVERIFY(!viewersEnabled(page));
  }

  // An empty list keeps its header and one blank row, so the row count alone does not tell it from
  // a list with one result; the disabled list and buttons do. The table keeps three rows.
  void aStayWithoutResultsOffersNothingToView() {
    ChartFixture f(true);
    ResultsPage& page = openLaboratory(f, "0041202", "2612002");
    QCOMPARE(page.mshflexLab->rows(), 2);
    QVERIFY(!page.mshflexLab->isEnabled());
    QVERIFY(!viewersEnabled(page));
    QVERIFY(!page.cmdTabular->isEnabled());
    QCOMPARE(page.mshflexLabTabular->rows(), 3);
  }

  // The report takes either a request or a charge slip and the other goes as Null, here an invalid
  // QVariant. A request wins: the test sets a slip in every row, yet with "5903 " the slip
  // parameter is Null. The blank after 5903 must be gone from the parameter.
  void theViewerShowsOrPrintsTheResultReport_data() {
    QTest::addColumn<QString>("requestNum");
    QTest::addColumn<short>("viewMode");
    QTest::addColumn<QVariant>("request");
    QTest::addColumn<QVariant>("slip");
    QTest::addColumn<bool>("behindModal");
    QTest::newRow("a request, shown") << "5903 " << short(0) << QVariant("5903") << QVariant() << false;
    QTest::newRow("a charge slip, printed") << "" << short(1) << QVariant() << QVariant("LB-0004412") << false;
    // A viewer beside the other windows could not be reached under a modal window.
    QTest::newRow("shown from a modal window") << "5903" << short(0) << QVariant("5903") << QVariant() << true;
    QTest::newRow("printed from a modal window") << "5903" << short(1) << QVariant("5903") << QVariant() << true;
  }
  void theViewerShowsOrPrintsTheResultReport() {
    QFETCH(QString, requestNum);
    QFETCH(short, viewMode);
    QFETCH(QVariant, request);
    QFETCH(QVariant, slip);
    QFETCH(bool, behindModal);
    ChartFixture f(true);
    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    // The modal window is up before the viewer is called, as its presence decides how the report
    // is shown.
    if (behindModal) modal.show();
    ReportRecording recording;
    // The context's own viewer, not the recording one: this test follows the properties on to the
    // report.
    components::LabViewer& viewer = *f.context.LabViewer;
    viewer.RequestNum = requestNum;
    // Blanks before the slip and after the stay number check that both are trimmed on their way to
    // the report.
    viewer.CSNumber = " LB-0004412";
    viewer.ViewMode = viewMode;
    viewer.IDNumber = "2612006 ";
    viewer.HospitalNumber = "0041206";
    // The apostrophe must reach the report as it stands, neither doubled nor cut.
    viewer.PatientName = "DELA CRUZ, ANA O'HARA";
    viewer.UserID = "DR01";
    // Printed at once, it says so; a shown report is printed by nobody yet.
    QCOMPARE(viewer.Show_Results(), viewMode == 1);
    const QList<ShownReport> shown = shownReports();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).fileName(), QString("LaboratoryResult.rpt"));
    QCOMPARE(shown.at(0).printDirectly, viewMode == 1);
    // The modal window matters just for a report that is shown; one that is printed directly opens
    // nothing a user would have to reach.
    QCOMPARE(shown.at(0).medicationSheet, behindModal && viewMode == 0);
    // Compares the first five parameters, in the report's order: request, slip, stay, hospital
    // number and name. Any that follow are left unchecked.
    const QVariantList values = shown.at(0).parameters;
    QCOMPARE(values.mid(0, 5), (QVariantList{request, slip, "2612006", "0041206", "DELA CRUZ, ANA O'HARA"}));
  }

  // A stay number alone does not say which results are wanted, so the viewer throws and no report
  // is recorded.
  void theViewerWantsARequestOrAChargeSlip() {
    ChartFixture f(true);
    ReportRecording recording;
    f.context.LabViewer->IDNumber = "2612006";
    QVERIFY_THROWS_EXCEPTION(std::exception, f.context.LabViewer->Show_Results());
    QVERIFY(shownReports().isEmpty());
  }

  // The names are those of the table's first column, where an exam's test starts with a blank and
  // a section's title does not. SPECIFIC GRAVITY has normal values and brings the question; COLOR
  // and the title bring none.
  void anExamWithNormalValuesOffersItsGraph_data() {
    QTest::addColumn<QString>("exam");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << " SPECIFIC GRAVITY" << true << true;
    QTest::newRow("no") << " SPECIFIC GRAVITY" << true << false;
    QTest::newRow("no normal values") << " COLOR" << false << false;
    QTest::newRow("a section's title") << "CLINICAL MICROSCOPY" << false << false;
  }
  void anExamWithNormalValuesOffersItsGraph() {
    QFETCH(QString, exam);
    QFETCH(bool, asked);
    QFETCH(bool, yes);
    ChartFixture f(true);
    ResultsPage& page = openLaboratory(f);
    page.cmdTabular_Click();
    ReportRecording recording;
    // An answer is queued just where the question is expected, so that none is left over in the
    // other rows.
    if (asked) testsupport::queueAnswers({yes ? ui::Answer::Yes : ui::Answer::No});
    const int row = page.mshflexLabTabular->findRow(0, exam);
    QVERIFY(row > 0);
    page.mshflexLabTabular->setRow(row);
    // Messages may have been added while the page opened, so the click is judged by the
    // difference.
    const int before = testsupport::messages().size();
    page.mshflexLabTabular_Click();
    QCOMPARE(testsupport::messages().size() - before, asked ? 1 : 0);
    if (asked) {
      QCOMPARE(testsupport::lastMessage().text, QString("View Graph?"));
      QCOMPARE(testsupport::lastMessage().title, QString("Confirmation"));
    }
    const bool shown = asked && yes;
    QCOMPARE(shownReports().size(), shown ? 1 : 0);
    if (!shown) return;
    QCOMPARE(shownReports().at(0).fileName(), QString("LaboratoryResult_InTabularFormat_Graph.rpt"));
    // The graph is asked for by stay and exam ID; 484 is the ID that the list shows for the
    // urinalysis.
    QCOMPARE(shownReports().at(0).parameters, (QVariantList{"2612006", "484"}));
  }

  // 2612003's complete blood counts and her platelet count on its own share a test
  // name in one section: a row each, each row with its own exam's results, and
  // each row's graph that exam's.
  void eachExamsTestHasItsOwnRowAndGraph_data() {
    // Counts from 0 among the rows named PLATELET COUNT, from the top of the table.
    QTest::addColumn<int>("nth");
    QTest::addColumn<QStringList>("days");  // 12/09, 12/11 and 12/12
    QTest::addColumn<QString>("examId");
    QTest::newRow("of the complete blood counts") << 0 << QStringList{"245", "", "198"} << "482";
    QTest::newRow("of the platelet count") << 1 << QStringList{"", "172", ""} << "486";
  }
  void eachExamsTestHasItsOwnRowAndGraph() {
    QFETCH(int, nth);
    QFETCH(QStringList, days);
    QFETCH(QString, examId);
    ChartFixture f(true);
    ResultsPage& page = openLaboratory(f, "0041203", "2612003");
    page.cmdTabular_Click();
    ui::FlexGrid& table = *page.mshflexLabTabular;
    // Both rows have the same text in column 0, so a search that stops at one match would not do;
    // the loop gathers them all.
    QList<int> rows;
    for (int row = 1; row < table.rows(); ++row)
      if (table.textMatrix(row, 0) == " PLATELET COUNT") rows << row;
    QCOMPARE(rows.size(), 2);
    const int row = rows.at(nth);
    QStringList shown;
    for (const char* day : {"12/09/26", "12/11/26", "12/12/26"}) {
      // Days start at column 2, after the exam and its normal values. The column is looked up by
      // its heading, so days between the three may come and go without upsetting the test.
      int col = 2;
      while (col < table.cols() && table.textMatrix(0, col) != day) ++col;
      // A missing day fails here with its name, before the loop's end value is used as a column.
      QVERIFY2(col < table.cols(), day);
      shown << table.textMatrix(row, col);
    }
    QCOMPARE(shown, days);
    // Name and normal values are the same in both rows; what parts them is the exam, 482 or 486.
    QCOMPARE(table.textMatrix(row, 1), QString("150 - 400 x10^9/L"));
    ReportRecording recording;
    testsupport::queueAnswers({ui::Answer::Yes});
    table.setRow(row);
    page.mshflexLabTabular_Click();
    QCOMPARE(shownReports().size(), 1);
    QCOMPARE(shownReports().at(0).parameters, (QVariantList{"2612003", examId}));
  }

  // A day's cell joins its results with a comma; an empty or Null result, wherever
  // it comes among them, is left out and adds no comma.
  void anEmptyResultIsLeftOutOfItsDaysCell_data() {
    QTest::addColumn<QVariantList>("values");  // one exam's results of one day, in the order taken
    QTest::addColumn<QString>("cell");
    QTest::newRow("Null between two") << QVariantList{"112", QVariant(), "118"} << "112, 118";
    QTest::newRow("Null last") << QVariantList{"112", QVariant()} << "112";
    QTest::newRow("Null first") << QVariantList{QVariant(), "112"} << "112";
    QTest::newRow("blanks between two") << QVariantList{"112", "   ", " 118 "} << "112, 118";
    QTest::newRow("two Nulls before one") << QVariantList{QVariant(), QVariant(), "118"} << "118";
    QTest::newRow("Null alone") << QVariantList{QVariant()} << "";
  }
  void anEmptyResultIsLeftOutOfItsDaysCell() {
    QFETCH(QVariantList, values);
    QFETCH(QString, cell);
    ChartFixture f;
    f.run("INSERT INTO LABORATORY..tbLabSection (SectionID, SectionName) VALUES ('HEM', 'HEMATOLOGY')");
    for (int i = 0; i < values.size(); ++i) {
      // Value i becomes request i + 1 at 8 + i o'clock, so the three values of the first row are
      // taken at 08:00, 09:00 and 10:00. The hour is padded to two digits to keep the date text
      // well formed.
      f.run(
          "INSERT INTO LABORATORY..tbLabResult (RequestNum, IDNum, LabExamID, SectionID, ResultDate, ChargeSlip) "
          "VALUES (?, '2600002', 482, 'HEM', ?, 'S1')",
          {i + 1, QStringLiteral("2026-12-01 %1:00:00").arg(8 + i, 2, 10, QChar('0'))});
      f.run(
          "INSERT INTO LABORATORY..tbLabResultLine (RequestNum, LineNo, Test, Value, Unit, NormalValue) "
          "VALUES (?, 1, 'HEMOGLOBIN', ?, 'g/L', '120 - 160')",
          {i + 1, values.at(i)});
    }
    clsLaboratoryTabularFormat& table = LabTabularFormat(f.context);
    table.AdmissionNumber = "2600002";
    ui::FlexGrid grid;
    table.Load_Results(f.context, grid);
    // Header, section title and exam: the exam keeps its row even when its one result is Null and
    // the cell is empty.
    QCOMPARE(grid.rows(), 3);
    QCOMPARE(grid.textMatrix(2, 0), QString(" HEMOGLOBIN"));
    QCOMPARE(grid.textMatrix(0, 2), QString("12/01/26"));
    QCOMPARE(grid.textMatrix(2, 2), cell);
  }

  // Two sections whose exams share a name, an exam with two results on a day and
  // one on a later day, a day without results, an exam without normal values and a
  // Null result.
  void theCumulativeTableLaysOutSectionsExamsAndDays() {
    ChartFixture f;
    f.run(
        "INSERT INTO LABORATORY..tbLabSection (SectionID, SectionName) VALUES ('HEM', 'HEMATOLOGY'), "
        "('CHE', 'BLOOD CHEMISTRY')");
    // Request 3 is at midnight exactly and must count for 12/03, not the day before. Request 5 is
    // another stay's and lies on 12/02, so that day must stay empty in this table.
    f.run(
        "INSERT INTO LABORATORY..tbLabResult (RequestNum, IDNum, LabExamID, SectionID, ResultDate, ChargeSlip) "
        "VALUES (1, '2600002', 482, 'HEM', '2026-12-01 08:00:00', 'S1'), "
        "(2, '2600002', 482, 'HEM', '2026-12-01 16:00:00', 'S1'), "
        "(3, '2600002', 482, 'HEM', '2026-12-03 00:00:00', 'S2'), "
        "(4, '2600002', 488, 'CHE', '2026-12-03 09:00:00', 'S2'), "
        "(5, '2600003', 488, 'CHE', '2026-12-02 09:00:00', 'S3')");
    // Blanks around '250 ' and ' 110' must be trimmed. HEMOGLOBIN stands under both exams with
    // different units and normal values, and must not be merged into one row.
    f.run(
        "INSERT INTO LABORATORY..tbLabResultLine (RequestNum, LineNo, Test, Value, Unit, NormalValue) VALUES "
        "(1, 1, 'HEMOGLOBIN', '112', 'g/L', '120 - 160'), (1, 2, 'PLATELETS', '250 ', NULL, NULL), "
        "(2, 1, 'HEMOGLOBIN', ' 110', 'g/L', '120 - 160'), (3, 1, 'HEMOGLOBIN', '118', 'g/L', '120 - 160'), "
        "(3, 2, 'PLATELETS', NULL, NULL, NULL), (4, 1, 'GLUCOSE', '92', 'mg/dL', '70 - 110'), "
        "(4, 2, 'HEMOGLOBIN', '5.1', '%', '4.0 - 5.6'), (5, 1, 'GLUCOSE', '99', 'mg/dL', '70 - 110')");
    clsLaboratoryTabularFormat& table = LabTabularFormat(f.context);
    // One context gives the same object again, so the admission number set on it stays until it is
    // replaced.
    QCOMPARE(&LabTabularFormat(f.context), &table);
    table.AdmissionNumber = " 2600002 ";
    ui::FlexGrid grid;
    table.Load_Results(f.context, grid);
    // Two fixed columns, the three days from 12/01 to 12/03 and one for the exam ID make six. The
    // seven rows are the header, two section titles and two tests under each.
    QCOMPARE(grid.cols(), 6);
    QCOMPARE(grid.fixedCols(), 2);
    QCOMPARE(grid.rows(), 7);
    QCOMPARE(allRowTexts(grid, 0),
             (QStringList{"             EXAMINATION", "NORMAL VALUES", "12/01/26", "12/02/26", "12/03/26", ""}));
    QCOMPARE(allRowTexts(grid, 1), (QStringList{"BLOOD CHEMISTRY", "", "", "", "", ""}));
    QCOMPARE(allRowTexts(grid, 2), (QStringList{" GLUCOSE", "70 - 110 mg/dL", "", "", "92", "488"}));
    QCOMPARE(allRowTexts(grid, 3), (QStringList{" HEMOGLOBIN", "4.0 - 5.6 %", "", "", "5.1", "488"}));
    QCOMPARE(allRowTexts(grid, 4), (QStringList{"HEMATOLOGY", "", "", "", "", ""}));
    // Results of one day are joined in order of time: 112 at 08:00, then 110 at 16:00.
    QCOMPARE(allRowTexts(grid, 5), (QStringList{" HEMOGLOBIN", "120 - 160 g/L", "112, 110", "", "118", "482"}));
    QCOMPARE(allRowTexts(grid, 6), (QStringList{" PLATELETS", "", "250", "", "", "482"}));
    QCOMPARE(grid.colWidth(0), 3500);
    QCOMPARE(grid.colWidth(1), 2000);
    QCOMPARE(grid.colWidth(2), 800);
    // 12/02 has no result of this stay, so its column is there but has no width; the days with
    // results have 800. The last column is hidden in the same way, as it carries the exam ID.
    QCOMPARE(grid.colWidth(3), 0);
    QCOMPARE(grid.colWidth(4), 800);
    QCOMPARE(grid.colWidth(5), 0);
    QCOMPARE(grid.cellBackColor(5, 2), QColor(255, 192, 192));

    // The same load again gives the same table; a stay without results three empty rows.
    table.Load_Results(f.context, grid);
    // Loading into a filled grid replaces its contents; rows or values added to the old ones would
    // show here.
    QCOMPARE(allRowTexts(grid, 5), (QStringList{" HEMOGLOBIN", "120 - 160 g/L", "112, 110", "", "118", "482"}));
    table.AdmissionNumber = "2600099";
    table.Load_Results(f.context, grid);
    // Without days there remain the two fixed columns and the hidden last one.
    QCOMPARE(grid.cols(), 3);
    QCOMPARE(grid.rows(), 3);
    for (int row = 0; row < 3; ++row) QCOMPARE(allRowTexts(grid, row), (QStringList{"", "", ""}));
    QCOMPARE(grid.colWidth(2), 0);
  }

  // 2612003's table in the chart's window as it opens at 1366x768: every exam,
  // normal value and result shows whole, not only in its tool tip.
  void theChartsTableShowsEveryValueWhole() {
    ChartFixture f(true);
    frmFinal& chart = f.openChart("0041203", "2612003");
    // Size and show come before the table is opened, because what is cut depends on the room the
    // grid really gets.
    chart.resize(1366, 700);
    chart.show();
    chart.selectTab(TabResults);
    ResultsPage& page = ChartFixture::page<ResultsPage>(chart, TabResults);
    page.tabSSTab2->setCurrentIndex(3);
    page.cmdTabular_Click();
    // Lets the pending layout and paint events run before the cells are measured.
    QCoreApplication::processEvents();
    const ui::FlexGrid& table = *page.mshflexLabTabular;
    // Makes sure that the long test name is in the table, so the loop below cannot pass on an
    // empty one.
    QVERIFY(table.findRow(0, " RUBELLA IgG") > 0);
    for (int row = 1; row < table.rows(); ++row)
      for (int col = 0; col < table.cols() - 1; ++col)
        QVERIFY2(table.cutCellToolTip(row, col).isEmpty(), qPrintable(table.textMatrix(row, col)));
  }

  // Values as laboratories write them widen their day to show whole; a short one
  // leaves the day as laid out; a free text longer than any day should be keeps
  // to the widest a day grows, whole in its tool tip.
  void aDayWidensToItsLongestValue_data() {
    // The flag tells whether the value must fit its cell. A false one still has its full text in
    // the grid and is cut on the screen alone.
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("whole");
    QTest::newRow("a titre") << "Positive (1:320)" << true;
    QTest::newRow("a count") << "12,500" << true;
    QTest::newRow("below the limit") << "<0.01 mmol/L" << true;
    QTest::newRow("with its limit") << "NON-REACTIVE (<0.05 IU/mL)" << true;
    QTest::newRow("a culture's free text")
        << "Moderate growth of Escherichia coli, extended-spectrum beta-lactamase producer; see the "
           "sensitivity report for the antibiotics tested"
        << false;
  }
  void aDayWidensToItsLongestValue() {
    QFETCH(QString, value);
    QFETCH(bool, whole);
    ChartFixture f;
    f.run("INSERT INTO LABORATORY..tbLabSection (SectionID, SectionName) VALUES ('SER', 'SEROLOGY')");
    // The value under test falls on 12/01 and a plain 92 on 12/02, so that one day can grow while
    // the other must not.
    f.run(
        "INSERT INTO LABORATORY..tbLabResult (RequestNum, IDNum, LabExamID, SectionID, ResultDate, ChargeSlip) "
        "VALUES (1, '2600002', 487, 'SER', '2026-12-01 08:00:00', 'S1'), "
        "(2, '2600002', 487, 'SER', '2026-12-02 00:00:00', 'S2')");
    f.run(
        "INSERT INTO LABORATORY..tbLabResultLine (RequestNum, LineNo, Test, Value, NormalValue) VALUES "
        "(1, 1, 'RUBELLA IgG', ?, 'Negative (<1:8)'), (2, 1, 'RUBELLA IgG', '92', 'Negative (<1:8)')",
        {value});
    clsLaboratoryTabularFormat& table = LabTabularFormat(f.context);
    table.AdmissionNumber = "2600002";
    ui::FlexGrid grid;
    table.Load_Results(f.context, grid);
    QCOMPARE(grid.textMatrix(2, 2), value);
    QCOMPARE(grid.cutCellToolTip(2, 2).isEmpty(), whole);
    // Each day is widened by its own values: the one holding 92 keeps the 800 it is laid out with,
    // and the other may grow to 4500 at most.
    QCOMPARE(grid.colWidth(3), 800);
    QVERIFY(grid.colWidth(2) <= 4500);
    for (int col : {0, 1}) QVERIFY(grid.cutCellToolTip(2, col).isEmpty());
  }

  // Sections whose names differ only in blanks at their ends, a non-breaking one
  // among them, head one section: the exam keeps one row across them.
  void sectionsNamedAlikeButForBlanksShareTheirRows() {
    ChartFixture f;
    // The second name ends in two blanks and the third in a non-breaking space, which a trim of
    // plain spaces would leave in place.
    f.run("INSERT INTO LABORATORY..tbLabSection (SectionID, SectionName) VALUES ('ET1', ?), ('ET2', ?), ('ET3', ?)",
          {QString("ÉTUDES SPÉCIALES"), QString("ÉTUDES SPÉCIALES  "), QString("ÉTUDES SPÉCIALES") + QChar(0x00A0)});
    f.run(
        "INSERT INTO LABORATORY..tbLabResult (RequestNum, IDNum, LabExamID, SectionID, ResultDate) "
        "VALUES (1, '2600002', 487, 'ET1', '2026-12-01 08:00:00'), (2, '2600002', 487, 'ET2', '2026-12-02 08:00:00'), "
        "(3, '2600002', 487, 'ET3', '2026-12-03 08:00:00')");
    // The third normal value has a blank at its end too; it must be trimmed and must not split the
    // row.
    f.run(
        "INSERT INTO LABORATORY..tbLabResultLine (RequestNum, LineNo, Test, Value, NormalValue) VALUES "
        "(1, 1, 'RUBELLA IgG', '12', 'Negative (<1:8)'), (2, 1, 'RUBELLA IgG', '14', 'Negative (<1:8)'), "
        "(3, 1, 'RUBELLA IgG', '15', 'Negative (<1:8) ')");
    clsLaboratoryTabularFormat& table = LabTabularFormat(f.context);
    table.AdmissionNumber = "2600002";
    ui::FlexGrid grid;
    table.Load_Results(f.context, grid);
    // Header, one title and one exam. Three separate sections would give seven rows.
    QCOMPARE(grid.rows(), 3);
    QCOMPARE(allRowTexts(grid, 1), (QStringList{"ÉTUDES SPÉCIALES", "", "", "", "", ""}));
    QCOMPARE(allRowTexts(grid, 2), (QStringList{" RUBELLA IgG", "Negative (<1:8)", "12", "14", "15", "487"}));
  }

  // A stay of more result lines than the table reads at a time: an exam's row
  // and its section go on across the parts, its normal values are its last
  // line's, and the next exam's row starts afresh.
  void aLongStaysTableReadsAsAShortOnes_data() {
    // The counts sit on either side of a part of 4096 lines. With 4096, PLATELETS opens the second
    // part; with 4097, the last HEMOGLOBIN line does. If the size of a part changes, these numbers
    // must follow, or the test no longer meets the boundary.
    QTest::addColumn<int>("lines");
    QTest::newRow("the exam ends a part") << 4096;
    QTest::newRow("the exam's last line opens the next part") << 4097;
  }
  void aLongStaysTableReadsAsAShortOnes() {
    QFETCH(int, lines);
    ChartFixture f;
    f.run("INSERT INTO LABORATORY..tbLabSection (SectionID, SectionName) VALUES ('HEM', 'HEMATOLOGY ')");
    // Request i is taken i minutes after midnight on 12/01: 1439 is at 23:59, 1440 opens 12/02 and
    // 2880 opens 12/03. Both counts therefore end on the third day.
    f.run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO LABORATORY..tbLabResult (RequestNum, IDNum, LabExamID, SectionID, ResultDate, ChargeSlip) "
        "SELECT i, '2600002', 482, 'HEM', datetime('2026-12-01 00:00:00', '+' || i || ' minutes'), 'S1' FROM n",
        {lines});
    // Each value is its own request number, so a lost, doubled or misplaced line can be seen. The
    // last request alone has other normal values, which shows whose are kept.
    f.run(
        "INSERT INTO LABORATORY..tbLabResultLine (RequestNum, LineNo, Test, Value, Unit, NormalValue) "
        "SELECT RequestNum, 1, 'HEMOGLOBIN', CAST(RequestNum AS TEXT), 'g/L', "
        "CASE WHEN RequestNum = ? THEN '118 - 160' ELSE '120 - 160' END FROM LABORATORY..tbLabResult",
        {lines});
    // A second test on the last request, to follow HEMOGLOBIN straight after its final line.
    f.run(
        "INSERT INTO LABORATORY..tbLabResultLine (RequestNum, LineNo, Test, Value, Unit, NormalValue) "
        "VALUES (?, 2, 'PLATELETS', '250', NULL, '150 - 400')",
        {lines});
    clsLaboratoryTabularFormat& table = LabTabularFormat(f.context);
    table.AdmissionNumber = "2600002";
    ui::FlexGrid grid;
    table.Load_Results(f.context, grid);
    // Header, title and two tests; a title or row started again at the boundary would make more.
    QCOMPARE(grid.rows(), 4);
    QCOMPARE(grid.cols(), 6);
    QCOMPARE(allRowTexts(grid, 1), (QStringList{"HEMATOLOGY", "", "", "", "", ""}));
    QCOMPARE(allRowTexts(grid, 3), (QStringList{" PLATELETS", "150 - 400", "", "", "250", "482"}));
    QCOMPARE(grid.textMatrix(2, 0), QString(" HEMOGLOBIN"));
    QCOMPARE(grid.textMatrix(2, 1), QString("118 - 160 g/L"));
    // Every line's value in its day, in order: 1 to 1439 on the first, then a day each.
    QStringList values;
    // Splits the three day cells back into one list, oldest day first. For 4096 lines they hold
    // 1439, 1440 and 1217 values.
    for (int col = 2; col <= 4; ++col) values << grid.textMatrix(2, col).split(", ");
    QCOMPARE(values.size(), lines);
    for (int i = 0; i < lines; ++i) QCOMPARE(values[i], QString::number(i + 1));
    QCOMPARE(grid.textMatrix(2, 2).split(", ").size(), 1439);
  }

  void aNullSectionReadsAsEmpty() {
    ChartFixture f;
    // Section ZZ has no entry in the section table, so its name comes back Null. The second result
    // has no date, and the lines below have no test name.
    f.run(
        "INSERT INTO LABORATORY..tbLabResult (RequestNum, IDNum, LabExamID, SectionID, ResultDate) "
        "VALUES (1, '2600002', 482, 'ZZ', '2026-12-01 08:00:00'), (2, '2600002', 482, 'ZZ', NULL)");
    f.run(
        "INSERT INTO LABORATORY..tbLabResultLine (RequestNum, LineNo, Test, Value, NormalValue) VALUES "
        "(1, 1, NULL, '7', '1 - 9'), (2, 1, NULL, '8', '1 - 9')");
    clsLaboratoryTabularFormat& table = LabTabularFormat(f.context);
    table.AdmissionNumber = "2600002";
    ui::FlexGrid grid;
    table.Load_Results(f.context, grid);
    QCOMPARE(grid.rows(), 3);
    // Four columns: the exam, its normal values, the one day and the exam ID. The title row is
    // there although the section has no name.
    QCOMPARE(allRowTexts(grid, 1), (QStringList{"", "", "", ""}));
    // The result without a date finds no day.
    QCOMPARE(allRowTexts(grid, 2), (QStringList{" ", "1 - 9", "7", "482"}));
  }
};
STATION_TEST(LaboratoryResultsTest);
#include "LaboratoryResultsTest.moc"
