/*
 * Drives the reprint window and the stock monitoring window against a demo database and checks the
 * grids, messages and reports that come out. One helper opens the reprint window for a patient and
 * a revenue, another plays the click on a transaction row that fills the items grid. Print tests
 * set the answer to the signature prompt and start a recording before they press the button, then
 * read the recorded reports back. Two tests also render the report text from the database, so that
 * the parameters and the printed lines are checked together.
 */
#include "PharmacyFixture.h"
#include "ReportOpening.h"
#include "GridRows.h"
#include "TestRegistry.h"

#include "frmRequestReprint.h"
#include "frmStockMonitoring.h"
#include "reports/RenderedReport.h"
#include "reports/ReportRenderer.h"
#include "ui/FlexGrid.h"
#include "ui/OptionGroup.h"

#include <QPushButton>

using pharmacy::frmRequestReprint;
using pharmacy::frmStockMonitoring;

namespace {

// Every column of every data row, "|" between cells; column 0 is the hidden one.
QStringList reprintRows(const ui::FlexGrid& grid) { return testsupport::gridRows(grid, grid.cols() - 1); }

}  // namespace

// The request-form reprint and the stock monitoring on the demo hospital: KIM
// (2612008) sent two pharmacy transactions (DR02's two lines in the morning, DR01's
// mefenamic acid in the evening) and one supply transaction.
class RequestReprintTest : public QObject {
  Q_OBJECT
  std::unique_ptr<PharmacyFixture> f_;

  // The revenue travels in the window arguments under "RevenueID", and the patient comes from the
  // fixture by stay number. The window is built on the fixture's context; callers keep it in a
  // local variable, so it is gone before cleanup drops the fixture.
  std::unique_ptr<frmRequestReprint> openReprint(const QString& revenue, const QString& idNum = "2612008") {
    WindowArgs args;
    args.values = {{"RevenueID", revenue}};
    args.patient = f_->patient(idNum);
    auto window = std::make_unique<frmRequestReprint>(f_->context, args);
    window->show();
    return window;
  }

  // The click signal carries no row, so the current row has to be set first. Row 0 is the heading;
  // the newest transaction is row 1.
  static void clickTransaction(frmRequestReprint& window, int row) {
    window.mshPerTransaction->setRow(row);
    emit window.mshPerTransaction->click();
  }

 private slots:
  // Qt Test calls this before each test function and again for each data row, so each pass works
  // on a newly built fixture.
  void init() { f_ = std::make_unique<PharmacyFixture>(); }
  void cleanup() { f_.reset(); }

  void listsTheTransactionsNewestFirst() {
    auto window = openReprint("PH");
    QCOMPARE(reprintRows(*window->mshPerTransaction),
             (QStringList{"|12/10/2026 08:30:00 PM|MACARAEG, TERESA|1|5103",
                          "|12/10/2026 10:00:00 AM|SALVADOR, MARK ANTHONY|2|5101"}));
    // The transaction number is in the grid but has zero width, so the user does not see it.
    QCOMPARE(window->mshPerTransaction->colWidth(4), 0);
    // Before a click the items grid holds one blank row: five bars separate six empty cells.
    QCOMPARE(reprintRows(*window->mshDetailed), QStringList{"|||||"});
  }

  // Each click shows only the clicked transaction's items; supplies hide the frequency.
  void clickShowsTheTransactionsItems_data() {
    QTest::addColumn<QString>("revenue");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("frequencyShown");
    // The cells are code, description, frequency, quantity and remarks. The lines are not sorted
    // by code: PH00210 was requested as 5101 and PH00125 as 5102, so it comes first.
    QTest::newRow("pharmacy") << "PH"
                              << QStringList{"|PH00210|OXYTOCIN 10 IU AMPULE|STAT|2.00|FOR AMTSL",
                                             "|PH00125|CEFAZOLIN 1 G VIAL|OD|1.00|"}
                              << true;
    QTest::newRow("supplies") << "CS"
                              << QStringList{"|20052|ALCOHOL SWAB||12.00|BED 1'S TRAY",
                                             "|CS00310|STERILE GLOVES SIZE 7||2.00|"}
                              << false;
  }
  void clickShowsTheTransactionsItems() {
    QFETCH(QString, revenue);
    QFETCH(QStringList, items);
    QFETCH(bool, frequencyShown);
    auto window = openReprint(revenue);
    // Newest first means the last row is the oldest transaction. The count includes the heading:
    // pharmacy has 3 rows, giving row 2, and supplies have 2, giving row 1.
    const int last = window->mshPerTransaction->rows() - 1;
    clickTransaction(*window, last);
    QCOMPARE(reprintRows(*window->mshDetailed), items);
    QCOMPARE(window->mshDetailed->colWidth(3) > 0, frequencyShown);
    // Only pharmacy has a second transaction to click. Its single line must replace the two
    // already shown, not join them.
    if (revenue == "PH") {
      clickTransaction(*window, 1);
      QCOMPARE(reprintRows(*window->mshDetailed),
               QStringList{"|10011|MEFENAMIC ACID 500 MG CAPSULE|TID|6.00|AFTER MEALS"});
    }
  }

  void reprintWithoutItemsAsksForATransaction_data() {
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<bool>("click");
    QTest::newRow("nothing clicked") << "2612008" << false;
    // This stay has no transaction, so the click on row 1 brings no items and the print button
    // must answer as if nothing had been clicked.
    QTest::newRow("a stay without requests") << "2612006" << true;
  }
  void reprintWithoutItemsAsksForATransaction() {
    QFETCH(QString, idNum);
    QFETCH(bool, click);
    auto window = openReprint("PH", idNum);
    if (click) clickTransaction(*window, 1);
    // The recording starts before the button is pressed, so the empty list below shows that no
    // report was opened.
    ReportRecording recording;
    window->cmdPrint->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Please select request transaction to reprint."));
    QVERIFY(shownReports().isEmpty());
  }

  void unsignedReprintPrintsNothing() {
    auto window = openReprint("PH");
    clickTransaction(*window, 2);
    // The answer is set ahead of the click because the signature is asked for while the click is
    // handled. A refused signature ends quietly, without the message that a missing selection
    // gives.
    answerValidation(false);
    ReportRecording recording;
    window->cmdPrint->click();
    QVERIFY(shownReports().isEmpty());
    QCOMPARE(testsupport::messages().size(), 0);
  }

  // The duplicate names the clicked transaction and whoever signed the reprint.
  void reprintShowsTheDuplicate_data() {
    QTest::addColumn<QString>("revenue");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("transaction");
    QTest::newRow("pharmacy") << "PH"
                              << "PHARMACY REQUEST FORM"
                              << "5101";
    QTest::newRow("supplies") << "CS"
                              << "CENTRAL SUPPLIES REQUEST FORM"
                              << "5104";
  }
  void reprintShowsTheDuplicate() {
    QFETCH(QString, revenue);
    QFETCH(QString, caption);
    QFETCH(QString, transaction);
    auto window = openReprint(revenue);
    clickTransaction(*window, window->mshPerTransaction->rows() - 1);
    answerValidation(true);
    ReportRecording recording;
    window->cmdPrint->click();
    const QList<ShownReport> shown = shownReports();
    // One form for the whole transaction, although the pharmacy one has two lines.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].fileName(), QString("PHCSRequest.RPT"));
    QCOMPARE(shown[0].caption, caption);
    const ChartPatient patient = f_->patient("2612008");
    // The order is fixed, since the report takes its parameters by position. The name and DR01
    // belong to whoever signed now: pharmacy transaction 5101 was sent by DR02, yet the form
    // carries the signer. The transaction number comes last, at index 12.
    QCOMPARE(shown[0].parameters,
             (QVariantList{"DUPLICATE COPY", patient.PatientName, patient.HospNum, patient.Age + "/" + patient.Sex, "",
                           patient.AccountName, patient.Room, "MACARAEG, TERESA DIMACULANGAN", revenue, "2612008",
                           "DR01", true, transaction}));
  }

  // Two saves of one nurse in the same second, at two stations, are listed as
  // the server groups them; the reprint prints each save's lines on a form of
  // its own, under its own request numbers.
  void twoSavesOfOneSecondPrintApart() {
    // The new line has the sender and the second of 5101 and 5102, but another station and a
    // number far from theirs. Only these two tell the saves apart.
    f_->run(
        "INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, HospNum, PatientType, RevenueID, ItemID, "
        "Description, Quantity, Amount, Stat, RequestDate, RequestBy, StationID, Dosage, IsGeneric) VALUES (5190, "
        "'2612008', '0041208', 'I', 'PH', '10011', 'MEFENAMIC ACID 500 MG CAPSULE', 3, 38.25, 'N', "
        "'2026-12-10 10:00:00', 'DR02', 'OR', 'TID', '0')");
    auto window = openReprint("PH");
    // The list merges both saves: the count rises from 2 to 3, and the lowest number, 5101, stands
    // for the group.
    QCOMPARE(reprintRows(*window->mshPerTransaction).last(),
             QString("|12/10/2026 10:00:00 AM|SALVADOR, MARK ANTHONY|3|5101"));
    clickTransaction(*window, window->mshPerTransaction->rows() - 1);
    answerValidation(true);
    ReportRecording recording;
    window->cmdPrint->click();
    const QList<ShownReport> shown = shownReports();
    QCOMPARE(shown.size(), 2);
    QStringList forms;
    // Each form becomes one text: its transaction number from parameter 12, then the request
    // number and item code of each line handed to it. The first form gives "5101: 5101 PH00210,
    // 5102 PH00125".
    for (const ShownReport& form : shown) {
      QStringList lines;
      for (const QVariantList& line : form.givenRows.value(""))
        lines << line.value(0).toString() + " " + line.value(1).toString();
      forms << form.parameters.value(12).toString() + ": " + lines.join(", ");
    }
    QCOMPARE(forms, (QStringList{"5101: 5101 PH00210, 5102 PH00125", "5190: 5190 10011"}));
  }

  // The form of a transaction another nurse sent lists that transaction's lines only.
  void duplicateFormListsTheTransactionsLines() {
    const ChartPatient patient = f_->patient("2612008");
    // The report is opened directly, without the window. OpenReport leaves it in the context's
    // CurrentReport, which is rendered next. DR01 is passed although DR02 sent 5101, so lines
    // picked by that user would be the wrong ones.
    OpenReport(f_->context, ReportPath("PHCSRequest.RPT"),
               {"DUPLICATE COPY", patient.PatientName, patient.HospNum, "", "", "", "", "MACARAEG, TERESA", "PH",
                "2612008", "DR01", true, "5101"});
    const QString text =
        reports::renderReport(*f_->context.CurrentReport, f_->connection(), testsupport::kTestNow)->text();
    QVERIFY(text.contains("DUPLICATE COPY"));
    QVERIFY(text.contains("OXYTOCIN 10 IU AMPULE"));
    QVERIFY(text.contains("CEFAZOLIN 1 G VIAL"));
    QVERIFY(!text.contains("MEFENAMIC"));
    // The count covers 5101 and 5102; the evening's 5103 would make it 3.
    QVERIFY(text.contains("2 item(s)"));
    // Each heading prints whole on its line, the narrow STAT's too.
    QVERIFY2(text.contains("Request No.\tCode\tDescription\tDosage\tQty\tAmount\tSTAT\tRemarks"), qPrintable(text));
  }

  void stockMonitoringNeedsAChoice() {
    frmStockMonitoring window(f_->context);
    window.show();
    ReportRecording recording;
    window.cmdBtn[0]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Please select revenue to view stock monitoring."));
    QVERIFY(shownReports().isEmpty());
    // The window stays open so that a choice can still be made; after a successful print it is
    // hidden.
    QVERIFY(window.isVisible());
  }

  void stockMonitoringShowsTheChosenStock_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("revenue");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notShown");
    // Option 0 stands for revenue DF and option 1 for VS. The item count is among the expected
    // texts, so an extra item on the report fails the test even if it is not named under notShown.
    QTest::newRow("station medicines") << 0 << "DF"
                                       << QStringList{"STATION MEDICINES", "METHYLERGOMETRINE 200 MCG AMPULE",
                                                      "OXYTOCIN 10 IU AMPULE", "MEFENAMIC ACID 500 MG CAPSULE",
                                                      "3 item(s)"}
                                       << QStringList{"ALCOHOL SWAB", "STERILE GLOVES"};
    QTest::newRow("station supplies")
        << 1 << "VS"
        << QStringList{"STATION SUPPLIES",          "ALCOHOL SWAB", "IV CANNULA G18", "STERILE GLOVES SIZE 7",
                       "CHROMIC CATGUT 2-0 SUTURE", "4 item(s)"}
        << QStringList{"OXYTOCIN", "MEFENAMIC"};
  }
  void stockMonitoringShowsTheChosenStock() {
    QFETCH(int, option);
    QFETCH(QString, revenue);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);
    frmStockMonitoring window(f_->context);
    window.show();
    window.optLocations->select(option);
    {
      // The recording lives only inside this block. The report opened below falls outside it and
      // is rendered for real.
      ReportRecording recording;
      window.cmdBtn[0]->click();
      const QList<ShownReport> reports = shownReports();
      QCOMPARE(reports.size(), 1);
      QCOMPARE(reports[0].fileName(), QString("StockMonitoring.RPT"));
      QCOMPARE(reports[0].parameters, QVariantList{revenue});
      QCOMPARE(reports[0].caption, QString("Stocks Monitoring"));
      QVERIFY(!reports[0].groupTree);
      QVERIFY(!reports[0].printDirectly);
      QVERIFY(!window.isVisible());
    }
    OpenReport(f_->context, ReportPath("StockMonitoring.RPT"), {revenue});
    const QString text =
        reports::renderReport(*f_->context.CurrentReport, f_->connection(), testsupport::kTestNow)->text();
    // A missing line prints the whole report text with the failure, which shows what was rendered
    // instead.
    for (const QString& line : shown) QVERIFY2(text.contains(line), qPrintable(line + "\n" + text));
    for (const QString& line : notShown) QVERIFY2(!text.contains(line), qPrintable(line));
  }
};

// The .moc file has to be included below because a class with Q_OBJECT is defined in a .cpp file.
STATION_TEST(RequestReprintTest);
#include "RequestReprintTest.moc"
