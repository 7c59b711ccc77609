/*
 * Drives the patient chart, frmFinal, against a fixture database: the blinking precautions button,
 * the pending request images with their report, and the ways out of the chart. The tests typically
 * add a patient with one admission, open the chart and call its handlers or click its buttons.
 * Timer handlers are called directly, so no test waits for an interval to pass. Scripts for
 * dialogs and answers to message boxes must be set up before the action that raises them, and the
 * recorded messages, dialogs and reports are compared afterwards.
 */
#include "RecordingPages.h"
#include "ReportOpening.h"
#include "TestRegistry.h"
#include "reports/RenderedReport.h"
#include "reports/Report.h"
#include "reports/ReportRenderer.h"
#include "ui/FlexGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Adds one patient with one admission, 2600002, the number that setPrecautions and the openChart
// calls rely on. Without the second argument an invalid QVariant is bound, which stores NULL as
// the precautions.
void addSantos(ChartFixture& f, const QVariant& precautions = {}) {
  f.addPatient("0000102", "SANTOS", "JENNIFER", "DIZON");
  f.admit("2600002", "0000102", "LR-1");
  f.run("INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, Precautions) VALUES ('2600002', ?)", {precautions});
}

// Updates the row that addSantos inserted; without that row it would change nothing.
void setPrecautions(ChartFixture& f, const QString& text) {
  f.run("UPDATE PATIENT_DATA..tbPatientHistory SET Precautions = ? WHERE IDNum = '2600002'", {text});
}

// The system button face, where a resting button shows it.
QColor rest() { return QApplication::palette().color(QPalette::Button); }

QColor buttonColour(const frmFinal& chart) { return chart.cmdPrecautions->palette().color(QPalette::Button); }

}  // namespace

class ChartExitTest : public QObject {
  Q_OBJECT

 private slots:
  void thePrecautionsCheckStartsAndStopsTheBlinking_data() {
    QTest::addColumn<QString>("precautions");
    QTest::addColumn<bool>("blinking");
    QTest::newRow("precautions") << "LATEX ALLERGY" << true;
    // Precautions made up of blanks count as none.
    QTest::newRow("blanks only") << "   " << false;
    QTest::newRow("empty") << "" << false;
  }
  void thePrecautionsCheckStartsAndStopsTheBlinking() {
    QFETCH(QString, precautions);
    QFETCH(bool, blinking);
    ChartFixture f;
    // Every row starts from a chart that is already blinking, so the rows without precautions test
    // the stopping and the first one tests that blinking goes on.
    addSantos(f, "FALL PRECAUTION");
    frmFinal& chart = f.openChart("0000102", "2600002");
    chart.tmrPrecautions_Timer();
    QVERIFY(chart.tmrBlinkPrecautions.isActive());
    chart.tmrBlinkPrecautions_Timer();
    // One step takes the button away from its resting colour. Without it, the later comparison
    // with rest() would hold even if stopping never restored the colour.
    QVERIFY(buttonColour(chart) != rest());

    setPrecautions(f, precautions);
    chart.tmrPrecautions_Timer();
    QCOMPARE(chart.tmrBlinkPrecautions.isActive(), blinking);
    if (!blinking) QCOMPARE(buttonColour(chart), rest());
    // Starting and stopping must leave the pace alone: a check once a minute and a blink step
    // every 50 milliseconds.
    QCOMPARE(chart.tmrPrecautions.interval(), 60000);
    QCOMPARE(chart.tmrBlinkPrecautions.interval(), 50);
  }

  void theBlinkRunsThroughItsCycleAndResumesWhereItStopped() {
    ChartFixture f;
    addSantos(f, "FALL PRECAUTION");
    frmFinal& chart = f.openChart("0000102", "2600002");
    // Twelve steps, from pale yellow to dark and back. The darkest colour comes twice in the
    // middle, and the palest comes twice in a row where the end meets the start.
    const QList<QColor> cycle = {QColor(255, 255, 192), QColor(255, 255, 128), QColor(255, 255, 0),
                                 QColor(192, 192, 0),   QColor(128, 128, 0),   QColor(64, 64, 0),
                                 QColor(64, 64, 0),     QColor(128, 128, 0),   QColor(192, 192, 0),
                                 QColor(255, 255, 0),   QColor(255, 255, 128), QColor(255, 255, 192)};
    QCOMPARE(chart.PrecautionsBlinkPhase, 0);
    // Two steps more than the cycle has, to pass the wrap: steps 12 and 13 show colours 0 and 1
    // again, which leaves the phase at 14 - 12 = 2.
    for (int step = 0; step < 14; ++step) {
      chart.tmrBlinkPrecautions_Timer();
      QCOMPARE(buttonColour(chart), cycle[step % 12]);
    }
    QCOMPARE(chart.PrecautionsBlinkPhase, 2);
    setPrecautions(f, "");
    // Stopping puts the resting colour back but keeps the phase, so the next blink shows entry 2,
    // the full yellow, and not entry 0.
    chart.tmrPrecautions_Timer();
    QCOMPARE(buttonColour(chart), rest());
    setPrecautions(f, "FALL PRECAUTION");
    chart.tmrPrecautions_Timer();
    chart.tmrBlinkPrecautions_Timer();
    QCOMPARE(buttonColour(chart), cycle[2]);
  }

  void unreadablePrecautionsStopTheBlinking() {
    ChartFixture f;
    addSantos(f, "FALL PRECAUTION");
    frmFinal& chart = f.openChart("0000102", "2600002");
    chart.tmrPrecautions_Timer();
    QVERIFY(chart.tmrBlinkPrecautions.isActive());
    f.run("DROP TABLE PATIENT_DATA..tbPatientHistory");
    // The table was dropped through the fixture, so the driver is told of the change before the
    // chart reads again.
    f.db.driver().schemaChanged();
    chart.tmrPrecautions_Timer();
    QVERIFY(!chart.tmrBlinkPrecautions.isActive());
    QCOMPARE(buttonColour(chart), rest());
    // A failed read is reported once and then treated like a patient without precautions: the
    // timer stops and the button rests.
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().title, QString("Warning"));
  }

  void thePrecautionsButtonChecksAgainAfterTheDialog() {
    ChartFixture f;
    // Must be set before the chart opens: with it the button already blinks after openChart, with
    // no call to the timer handler.
    f.run("UPDATE STATION..tbNursing_Settings SET ShowPrecautions = 1");
    addSantos(f, "FALL PRECAUTION");
    frmFinal& chart = f.openChart("0000102", "2600002");
    QVERIFY(chart.tmrBlinkPrecautions.isActive());
    // Stands in for the user: the precautions are emptied while the dialog is open, then the
    // dialog is rejected. The chart therefore has to check again even when the dialog was not
    // accepted.
    testsupport::onDialog("frmPrecautions", [&f](QDialog& d) {
      setPrecautions(f, "");
      d.reject();
      return d.result();
    });
    chart.cmdPrecautions->click();
    // No timer handler was called since the click, so the button's own handler made this check.
    QVERIFY(!chart.tmrBlinkPrecautions.isActive());
    QCOMPARE(ui::ModalRunner::shownDialogs(), QStringList({"frmPrecautions"}));
  }

  void thePendingRequestImagesOpenTheReport_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("caption");
    QTest::newRow("this station") << 0 << "DR"
                                  << "List of All Pending Requests By Station";
    // An empty station stands for every station. Both images open the same report file and differ
    // in this parameter and the caption.
    QTest::newRow("every station") << 1 << ""
                                   << "List of All Pending Requests By All Station";
  }
  void thePendingRequestImagesOpenTheReport() {
    QFETCH(int, index);
    QFETCH(QString, station);
    QFETCH(QString, caption);
    ChartFixture f;
    addSantos(f);
    // The recording has to be in place before the click that opens the report.
    ReportRecording recording;
    frmFinal& chart = f.openChart("0000102", "2600002");
    ChartFixture::control<QToolButton>(chart, qPrintable(QStringLiteral("imgPendingRequest(%1)").arg(index))).click();
    const QList<ShownReport> shown = shownReports();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].fileName(), QString("List_Of_All_PendingRequest_ByAll_Station.Rpt"));
    QCOMPARE(shown[0].parameters, QVariantList({station}));
    QCOMPARE(shown[0].caption, caption);
    QVERIFY(!shown[0].groupTree);
    QVERIFY(!shown[0].printDirectly);
    QVERIFY(!shown[0].medicationSheet);
  }

  void thePendingRequestReportListsWhatIsPending_data() {
    QTest::addColumn<QString>("station");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("this station") << "DR" << QStringList{"COMPLETE BLOOD COUNT", "Station: DR"}
                                  << QStringList{"CHEST PA", "URINALYSIS", "PLATELET COUNT"};
    QTest::newRow("every station") << "" << QStringList{"COMPLETE BLOOD COUNT", "CHEST PA", "All Stations"}
                                   << QStringList{"URINALYSIS", "PLATELET COUNT"};
  }
  void thePendingRequestReportListsWhatIsPending() {
    QFETCH(QString, station);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, left);
    ChartFixture f;
    addSantos(f);
    const QString insert =
        "INSERT INTO STATION..tbNurseCommunicationFile (IDNum, HospNum, RevenueID, ItemID, Description, Quantity, "
        "Stat, RequestDate, RequestBy, StationID, RecordStatus) VALUES ('2600002', '0000102', ?, ?, ?, 1, 'N', "
        "'2026-12-12 08:10:00', 'DR01', ?, ?)";
    // The four orders differ in station and record status. NULL and an empty status both count as
    // pending, while X and R do not. CHEST PA is pending at OR, so it is missing from the list for
    // DR and present in the one for every station.
    f.run(insert, {"LB", "482", "COMPLETE BLOOD COUNT", "DR", QVariant()});
    f.run(insert, {"XR", "101", "CHEST PA", "OR", ""});
    f.run(insert, {"LB", "484", "URINALYSIS", "DR", "X"});
    f.run(insert, {"LB", "486", "PLATELET COUNT", "DR", "R"});
    OpenReport(f.context, ReportPath("List_Of_All_PendingRequest_ByAll_Station.Rpt"), {station});
    // OpenReport leaves the report in the context, and it is rendered from there at a fixed time,
    // so the text does not depend on the clock.
    const QString text = reports::renderReport(*f.context.CurrentReport, f.connection(), testsupport::kTestNow)->text();
    for (const QString& item : listed) QVERIFY2(text.contains(item), qPrintable(item + " missing:\n" + text));
    for (const QString& item : left) QVERIFY2(!text.contains(item), qPrintable(item + " listed:\n" + text));
    // The order rows hold just the patient's numbers, so the name has to come from the patient's
    // own record.
    QVERIFY(text.contains("SANTOS, JENNIFER"));
  }

  void theExitOffersToSendUnsentOrders_data() {
    QTest::addColumn<QStringList>("departments");  // the department cells of the order rows
    QTest::addColumn<QString>("messageAnswer");    // "" when the box must not show
    QTest::addColumn<bool>("close");
    QTest::addColumn<bool>("saved");
    QTest::newRow("no orders") << QStringList{""} << "" << true << false;
    QTest::newRow("one blank order row") << QStringList{"  "} << "" << true << false;
    QTest::newRow("NO, then kept open") << QStringList{"LB"} << "NO" << false << false;
    QTest::newRow("YES sends, then closed") << QStringList{"LB"} << "YES" << true << true;
    // The first row is blank and the second is filled, so looking at the first row alone would
    // miss the unsent order.
    QTest::newRow("two rows, NO, then closed") << QStringList{"", "XR"} << "NO" << true << false;
  }
  void theExitOffersToSendUnsentOrders() {
    QFETCH(QStringList, departments);
    QFETCH(QString, messageAnswer);
    QFETCH(bool, close);
    QFETCH(bool, saved);
    ChartFixture f;
    addSantos(f);
    QStringList calls;
    RecordingPages::installInto(f.context, calls);
    auto* list = new frmSearch(f.context);
    list->Form_Load();
    // The list window is prepared before the chart opens, because its links and its focus are
    // checked once the exit has run.
    list->mshflexList_Click();
    frmFinal& chart = f.openChart("0000102", "2600002");
    chart.tabSSTab1->setCurrentIndex(frmFinal::TabNotes);
    ui::FlexGrid& orders = ChartFixture::control<ui::FlexGrid>(chart, "mshflexOrders");
    // Row 0 is left out, so the orders start at row 1, with the department in column 1.
    orders.setRows(1 + departments.size());
    for (int row = 1; row <= departments.size(); ++row) orders.setTextMatrix(row, 1, departments[row - 1]);
    // Drops what opening the chart recorded, so that a cmdSave_Click found below can only come
    // from the exit.
    calls.clear();

    if (!messageAnswer.isEmpty())
      testsupport::onDialog("frmMessage", [messageAnswer](QDialog& d) {
        // Option 0 is YES and option 1 is NO. The answer settles whether the orders are sent;
        // whether the chart closes is a separate question, answered by the queue below.
        d.findChild<QPushButton*>(messageAnswer == "YES" ? "cmdOption(0)" : "cmdOption(1)")->click();
        return d.result();
      });
    testsupport::queueAnswers({close ? ui::Answer::Yes : ui::Answer::No});
    QCOMPARE(chart.cmdExit_Click(), close);

    QCOMPARE(ui::ModalRunner::shownDialogs(), messageAnswer.isEmpty() ? QStringList() : QStringList{"frmMessage"});
    const ui::ShownMessage question = testsupport::lastMessage();
    QCOMPARE(question.text, QString("Do you want to close the current window?"));
    QCOMPARE(question.title, QString("Confirmation"));
    QCOMPARE(question.icon, ui::Icon::Question);
    QCOMPARE(question.buttons, ui::Buttons::YesNo);
    QCOMPARE(calls.contains("cmdSave_Click"), saved);
    // The chart was on the notes tab before, so sending the orders must have switched it to the
    // requests tab. The chart is read here after it has closed, so closing must leave the object
    // alive at least until the test is done with it.
    if (saved) QCOMPARE(chart.tabSSTab1->currentIndex(), int(frmFinal::TabRequests));
    QCOMPARE(f.context.ChartWindow == nullptr, close);
    // The links of the list follow the chart: enabled while it stays open, disabled once it has
    // closed.
    for (QLabel* link : list->lblProcedures) QCOMPARE(link->isEnabled(), !close);
    if (close) {
      QCOMPARE(list->focusWidget(), list->mshflexList);
      QVERIFY(!chart.tmrPrecautions.isActive());
    } else {
      // Answering NO to sending must not empty the grid when the chart stays open.
      QCOMPARE(orders.textMatrix(departments.size(), 1), departments.last());
    }
  }

  void everyPageExitLeavesTheChart() {
    ChartFixture f;
    addSantos(f);
    frmFinal& chart = f.openChart("0000102", "2600002");
    QList<QPushButton*> exits;
    for (const char* name : {"cmdResultX(1)", "cmdResultU(1)", "cmdCTExit(1)", "cmdExitResultL(0)", "cmdExitResultE(0)",
                             "cmdNuclear(1)", "cmdPulmo(1)", "cmdNeuro(2)", "cmdView(1)", "cmdVitalExit(0)",
                             "cmdNotesExit", "cmdEXitProfile", "cmdClinical(1)", "cmdSaveSchedule(1)", "cmdExit"})
      exits << &ChartFixture::control<QPushButton>(chart, name);
    for (QPushButton* exit : exits) {
      // One No for each exit keeps the chart open, so the same chart serves the whole loop.
      testsupport::queueAnswers({ui::Answer::No});
      // Emitting the signal runs the handler even if the button is disabled, where click() would
      // do nothing.
      emit exit->clicked();
    }
    // With no orders entered, each exit raises exactly one message, the closing question.
    QCOMPARE(testsupport::messages().size(), exits.size());
    QCOMPARE(f.context.ChartWindow, &chart);
  }

  void thePatientNameBoxTypesInCapitals() {
    ChartFixture f;
    frmFinal& chart = ChartInstance(f.context);
    // Lower case is typed key by key, so the box itself must do the capitals; the blank between
    // the words stays.
    QTest::keyClicks(chart.txtPatient, "dela cruz");
    QCOMPARE(chart.txtPatient->text(), QString("DELA CRUZ"));
  }
};
STATION_TEST(ChartExitTest);
#include "ChartExitTest.moc"
