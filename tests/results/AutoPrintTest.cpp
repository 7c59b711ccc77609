#include "../shell/ChartFixture.h"
#include "ChargeLookup.h"
#include "ChargePosting.h"
#include "CommonServices.h"
#include "HospitalSettings.h"
#include "LocalZone.h"
#include "ReportOpening.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "WaitingResults.h"
#include "WindowRegistry.h"
#include "components/LabViewer.h"
#include "frmReportMedicationsheet.h"
#include "reports/ReportViewer.h"
#include "frmAutoPrint.h"
#include "ui/FlexGrid.h"

#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>
#include <QProgressBar>
#include <QPushButton>
#include <QFileInfo>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>

using results::frmAutoPrint;
using ResultTab = frmAutoPrint::ResultTab;

namespace {

// What the viewer was asked to print, and the printed flag it found then.
struct LabPrint {
  QString requestNum;
  bool autoPrint;
  short viewMode;
  QString csNumber;
  QString header;  // name|hospital number|room|sex|age, as the printed result's header
};

class PrintRecordingViewer : public components::LabViewer {
 public:
  explicit PrintRecordingViewer(QList<LabPrint>& prints) : prints_(prints) {}
  bool Show_Results() override {
    const QString header = QStringList{PatientName, HospitalNumber, RoomNumber, Sex, Age}.join('|');
    prints_ << LabPrint{RequestNum, AutoPrint, ViewMode, CSNumber, header};
    if (whileShown) whileShown();
    return ViewMode == 1 || printedFromPreview;
  }

  // What the nurse does with a preview: print it, or close it without.
  bool printedFromPreview = false;
  // Runs while the viewer is up.
  std::function<void()> whileShown;

 private:
  QList<LabPrint>& prints_;
};

QStringList column(const ui::FlexGrid& grid, int col) {
  QStringList texts;
  for (int row = 1; row < grid.rows(); ++row) texts << grid.textMatrix(row, col);
  return texts;
}

QList<bool> selectable(const frmAutoPrint& window) {
  QList<bool> tabs;
  for (int tab = 0; tab < 4; ++tab) tabs << window.tabViewResults->isTabEnabled(tab);
  return tabs;
}

int printed(ChartFixture& f, const char* table, int requestNum) {
  return f.connection()
      .open(QStringLiteral("SELECT Printed FROM %1 WHERE RequestNum = ?").arg(table), {requestNum})
      .field(0)
      .toInt();
}

const char* const kPrintAll = "UPDATE LABORATORY..tbLabResult SET Printed = 1";

int rowCount(ChartFixture& f, const QString& sql, const db::Params& params = {}) {
  return f.connection().open(sql, params).field(0).toInt();
}

// The laboratory results the station's list offers now, by request number.
QStringList waitingLaboratory(db::Connection& connection) {
  QStringList numbers;
  for (db::Recordset r = waitingResults(connection, "DR", ResultList::Laboratory); !r.eof(); r.moveNext())
    numbers << r.text("Request No.");
  return numbers;
}

// A second station on the same database folder: its own connection, DR02 logged in,
// its laboratory viewer recording into `prints`.
std::unique_ptr<StationContext> secondStation(ChartFixture& f, QList<LabPrint>& prints) {
  auto station = std::make_unique<StationContext>();
  station->CurrentUser =
      std::make_unique<components::CurrentUser>(components::ConnectionSettings::embedded(f.db.folder()));
  station->CurrentUser->PasswordDeptCode = "82";
  station->CurrentUser->openConnection();
  auto& driver = dynamic_cast<db::EmbeddedDriver&>(station->connection().driver());
  driver.setClock([] { return testsupport::kTestNow; });
  driver.setHostName("WS-DR-02");
  if (auto refusal = station->CurrentUser->logIn("DR02", "NURSE2")) qFatal("log-in refused: %s", qPrintable(*refusal));
  station->LabViewer = std::make_unique<PrintRecordingViewer>(prints);
  LoadHospitalInfo(*station);
  return station;
}

// A delivery-room fee posted for 2612003 at that station, as its charge window
// saves; the slip's number, empty when the save failed (and was told).
QString postRoomFee(StationContext& station) {
  GetServerDate(station);
  charges::ChargeRow fee;
  fee.cells.resize(charges::ChargeColumnCount);
  fee.cells[charges::ColDept] = "DR";
  fee.cells[charges::ColCode] = "D002";
  fee.cells[charges::ColDescription] = "DELIVERY ROOM FEE";
  fee.cells[charges::ColQuantity] = "1";
  fee.cells[charges::ColUnitPrice] = "4000";
  fee.cells[charges::ColAmount] = "4000";
  fee.cells[charges::ColARCode] = "4100-DR";
  fee.complete = fee.keyed = true;
  QString slip;
  RunGuarded(nullptr, [&] {
    slip = charges::PostChargeRows(station, {"0041203", "2612003", "PV-202", "DR", "I", "1002", "DR. BAUTISTA"}, {},
                                   {fee}, "DR02")
               .slipNumber;
  });
  return slip;
}

}  // namespace

class AutoPrintTest : public QObject {
  Q_OBJECT

 private slots:
  void theListsHoldTheStationsWaitingResults() {
    ChartFixture f(true);
    frmAutoPrint window(f.context);
    window.Form_Load();
    QVERIFY(!window.declinedToOpen());
    QCOMPARE(window.tabViewResults->currentIndex(), 0);
    QCOMPARE(selectable(window), (QList<bool>{true, true, true, true}));
    const ui::FlexGrid& lab = *window.tabs[0].grid;
    // Printed ones and other stations' patients are not listed, the oldest first.
    QCOMPARE(column(lab, 5), (QStringList{"6203", "6204", "5901", "5902", "5903", "5904", "6205", "6206"}));
    QCOMPARE(lab.textMatrix(1, 3), QString("12/10/2026 06:10:00 AM"));
    QCOMPARE(lab.textMatrix(1, 4), QString("LB-0004391"));
    QCOMPARE(lab.textMatrix(1, 6), QString("2612003"));
    QCOMPARE(lab.colWidth(2), 4000);
    QCOMPARE(column(*window.tabs[1].grid, 5), (QStringList{"6001", "6002"}));
    QCOMPARE(column(*window.tabs[2].grid, 5), (QStringList{"6121", "6021"}));
    QCOMPARE(column(*window.tabs[3].grid, 5), (QStringList{"6111", "6011"}));
  }

  void theFirstFilledTabIsSelected_data() {
    QTest::addColumn<QStringList>("printedFirst");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<bool>>("tabs");
    QTest::newRow("only CT") << QStringList{kPrintAll, "UPDATE RADIOLOGY..tbXRResult SET Printed = 1",
                                            "UPDATE RADIOLOGY..tbUlResult SET Printed = 1"}
                             << 2 << QList<bool>{false, false, true, false};
    QTest::newRow("laboratory and ultrasound")
        << QStringList{"UPDATE RADIOLOGY..tbXRResult SET Printed = 1", "UPDATE RADIOLOGY..tbCTResult SET Printed = 1"}
        << 0 << QList<bool>{true, false, false, true};
    // An unverified result is not released to the wards yet.
    QTest::newRow("X-ray unverified") << QStringList{kPrintAll, "UPDATE RADIOLOGY..tbXRResult SET Verified = 0"} << 2
                                      << QList<bool>{false, false, true, true};
  }
  void theFirstFilledTabIsSelected() {
    QFETCH(QStringList, printedFirst);
    QFETCH(int, current);
    QFETCH(QList<bool>, tabs);
    ChartFixture f(true);
    for (const QString& sql : printedFirst) f.run(sql);
    frmAutoPrint window(f.context);
    window.Form_Load();
    QCOMPARE(window.tabViewResults->currentIndex(), current);
    QCOMPARE(selectable(window), tabs);
  }

  // Nothing waiting: told, and the window is never shown.
  void nothingWaitingDeclinesToOpen() {
    ChartFixture f(true);
    testsupport::UiTestMode ui;
    for (const char* sql :
         {kPrintAll, "UPDATE RADIOLOGY..tbXRResult SET Printed = 1", "UPDATE RADIOLOGY..tbCTResult SET Printed = 1",
          "UPDATE RADIOLOGY..tbUlResult SET Printed = 1"})
      f.run(sql);
    Windows(f.context).showModal(f.context, "frmAutoPrint", WindowArgs::Plain("Verified Results", nullptr));
    QCOMPARE(testsupport::lastMessage().text, QString("No results are available for printing."));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Information);
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
  }

  void printTaggedPrintsARadiologyResultDirectly_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("requestNum");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");
    QTest::newRow("X-ray") << 1 << "RADIOLOGY..tbXRResult" << 6002 << "X-RAY SECTION"
                           << "Xray Result";
    QTest::newRow("CT") << 2 << "RADIOLOGY..tbCTResult" << 6021 << "CT-SCAN SECTION"
                        << "CT Result";
    QTest::newRow("ultrasound") << 3 << "RADIOLOGY..tbUlResult" << 6011 << "ULTRASOUND SECTION"
                                << "Ultrasound Result";
  }
  void printTaggedPrintsARadiologyResultDirectly() {
    QFETCH(int, tab);
    QFETCH(QString, table);
    QFETCH(int, requestNum);
    QFETCH(QString, title);
    QFETCH(QString, caption);
    ChartFixture f(true);
    frmAutoPrint window(f.context);
    window.Form_Load();
    ui::FlexGrid& grid = *window.tabs[std::size_t(tab)].grid;
    QPushButton& tagged = *window.tabs[std::size_t(tab)].printTagged;
    QVERIFY(!tagged.isEnabled());
    grid.setRow(2);
    emit grid.click();
    QVERIFY(tagged.isEnabled());
    QVERIFY(!window.tabs[0].printTagged->isEnabled());
    ReportRecording recording;
    emit tagged.clicked();
    const QList<ShownReport> shown = shownReports();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).fileName(), QString("RadioResult.Rpt"));
    QVERIFY(shown.at(0).printDirectly);
    QCOMPARE(shown.at(0).caption, caption);
    QCOMPARE(shown.at(0).parameters, (QVariantList{title, f.context.Hospital.Company.trimmed(),
                                                   f.context.Hospital.Address1.trimmed(), "DR01", "2612006"}));
    QCOMPARE(printed(f, qPrintable(table), requestNum), 1);
    QCOMPARE(grid.rows(), 2);
    QVERIFY(!tagged.isEnabled());
    const db::Recordset row = f.connection().open(
        "SELECT PatientName, HospNum, Sex, RoomNum, AdmNum, ReadBy FROM RADIOLOGY..tbRadioResult WHERE UserID = "
        "'DR01'");
    QCOMPARE(row.recordCount(), 1);
    QCOMPARE(row.text("HospNum"), QString("0041206"));
    QCOMPARE(row.text("RoomNum"), QString("DX-205"));
    QCOMPARE(row.text("AdmNum"), QString("2612006"));
    QVERIFY(!row.text("PatientName").isEmpty() && !row.text("ReadBy").isEmpty());
  }

  // A radiology result whose verification is withdrawn after the list was read is
  // not printed, nor marked: the nurse is told it was skipped, and it leaves the list.
  void aResultNoLongerVerifiedIsNotPrinted_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("all");
    QTest::newRow("X-ray, tagged") << 1 << "RADIOLOGY..tbXRResult" << false;
    QTest::newRow("X-ray, all") << 1 << "RADIOLOGY..tbXRResult" << true;
    QTest::newRow("CT, tagged") << 2 << "RADIOLOGY..tbCTResult" << false;
    QTest::newRow("ultrasound, tagged") << 3 << "RADIOLOGY..tbUlResult" << false;
  }
  void aResultNoLongerVerifiedIsNotPrinted() {
    QFETCH(int, tab);
    QFETCH(QString, table);
    QFETCH(bool, all);
    ChartFixture f(true);
    testsupport::UiTestMode ui;
    frmAutoPrint window(f.context);
    window.Form_Load();
    const ResultTab& list = window.tabs[std::size_t(tab)];
    const QStringList listed = column(*list.grid, 5);
    const QString withdrawn = listed.first();
    f.run(QStringLiteral("UPDATE %1 SET Verified = 0 WHERE RequestNum = ?").arg(table), {withdrawn});
    ReportRecording recording;
    emit(all ? list.printAll : list.printTagged)->clicked();
    QCOMPARE(int(shownReports().size()), all ? int(listed.size()) - 1 : 0);
    QCOMPARE(printed(f, qPrintable(table), withdrawn.toInt()), 0);
    QCOMPARE(testsupport::lastMessage().text, QString("1 result is no longer verified and was skipped."));
    QCOMPARE(rowCount(f, "SELECT COUNT(*) FROM STATION..tbResultPrintClaim"), 0);
    QVERIFY(!column(*window.tabs[std::size_t(tab)].grid, 5).contains(withdrawn));
  }

  // A Null reader's code prints as an empty one, and the result leaves the list.
  void aResultWithoutReadersCodePrints() {
    ChartFixture f(true);
    f.run("UPDATE RADIOLOGY..tbXRResult SET RadCode = NULL WHERE RequestNum = 6001");
    frmAutoPrint window(f.context);
    window.Form_Load();
    ReportRecording recording;
    emit window.tabs[1].printTagged->clicked();
    QCOMPARE(shownReports().size(), 1);
    QCOMPARE(f.connection().open("SELECT RadCode FROM RADIOLOGY..tbRadioResult").text("RadCode"), QString());
    QCOMPARE(printed(f, "RADIOLOGY..tbXRResult", 6001), 1);
    QCOMPARE(column(*window.tabs[1].grid, 5), QStringList{"6002"});
  }

  // A print row that cannot be written is told, the result stays listed, and the
  // run goes on with the next row.
  void aFailingPrintRowIsToldAndPrintAllGoesOn() {
    ChartFixture f(true);
    testsupport::UiTestMode ui;
    f.run("DROP TABLE RADIOLOGY..tbRadioResult");
    frmAutoPrint window(f.context);
    window.Form_Load();
    ReportRecording recording;
    emit window.tabs[2].printAll->clicked();
    QCOMPARE(testsupport::messages().size(), 2);
    QVERIFY(testsupport::lastMessage().text.contains("Please notify your IT department."));
    QCOMPARE(printed(f, "RADIOLOGY..tbCTResult", 6021), 0);
    QCOMPARE(printed(f, "RADIOLOGY..tbCTResult", 6121), 0);
    QVERIFY(shownReports().isEmpty());
    QCOMPARE(column(*window.tabs[2].grid, 5), (QStringList{"6121", "6021"}));
    QVERIFY(!window.declinedToOpen());
  }

  void theLaboratoryViewerPrintsOrShowsBySite_data() {
    QTest::addColumn<QString>("site");
    QTest::addColumn<bool>("all");
    QTest::addColumn<bool>("autoPrint");
    QTest::addColumn<int>("viewMode");
    QTest::newRow("WKL, tagged") << "WKL" << false << false << 0;
    QTest::newRow("WKL, all") << "WKL" << true << true << 1;
    QTest::newRow("another site, tagged") << "DEMO" << false << true << 1;
  }
  void theLaboratoryViewerPrintsOrShowsBySite() {
    QFETCH(QString, site);
    QFETCH(bool, all);
    QFETCH(bool, autoPrint);
    QFETCH(int, viewMode);
    ChartFixture f(true);
    QList<LabPrint> prints;
    auto viewer = std::make_unique<PrintRecordingViewer>(prints);
    viewer->printedFromPreview = true;
    f.context.LabViewer = std::move(viewer);
    f.context.Hospital.ClientName = site;
    frmAutoPrint window(f.context);
    window.Form_Load();
    QProgressBar& bar = *window.tabs[0].progress;
    emit(all ? window.tabs[0].printAll : window.tabs[0].printTagged)->clicked();
    QCOMPARE(prints.size(), all ? 8 : 1);
    QCOMPARE(prints.first().requestNum, QString("6203"));
    QCOMPARE(prints.first().csNumber, QString("LB-0004391"));
    QCOMPARE(prints.last().requestNum, all ? QString("6206") : QString("6203"));
    for (const LabPrint& print : prints) {
      QCOMPARE(print.autoPrint, autoPrint);
      QCOMPARE(print.viewMode, short(viewMode));
    }
    QCOMPARE(printed(f, "LABORATORY..tbLabResult", 6203), 1);
    QCOMPARE(printed(f, "LABORATORY..tbLabResult", 6206), all ? 1 : 0);
    if (all) {
      QCOMPARE(bar.maximum(), 8);
      QCOMPARE(bar.value(), 8);
      QVERIFY(bar.isHidden());
      QVERIFY(!window.tabViewResults->isTabEnabled(0));
      QCOMPARE(window.tabViewResults->currentIndex(), 1);
    } else {
      QCOMPARE(window.tabs[0].grid->rows(), 8);
    }
  }

  // Two windows list the same result (two stations, or two open lists): the one
  // that prints second finds it printed, skips it and says how many it skipped.
  void aResultPrintedElsewhereIsSkipped_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("all");
    QTest::addColumn<int>("printedInAll");  // what the second window prints
    QTest::newRow("laboratory, tagged") << 0 << false << 0;
    QTest::newRow("laboratory, all") << 0 << true << 7;
    QTest::newRow("X-ray, tagged") << 1 << false << 0;
    QTest::newRow("X-ray, all") << 1 << true << 1;
  }
  void aResultPrintedElsewhereIsSkipped() {
    QFETCH(int, tab);
    QFETCH(bool, all);
    QFETCH(int, printedInAll);
    ChartFixture f(true);
    testsupport::UiTestMode ui;
    QList<LabPrint> prints;
    f.context.LabViewer = std::make_unique<PrintRecordingViewer>(prints);
    frmAutoPrint first(f.context);
    frmAutoPrint second(f.context);
    first.Form_Load();
    second.Form_Load();
    const QString requestNum = first.tabs[std::size_t(tab)].grid->textMatrix(1, 5);
    ReportRecording recording;
    emit first.tabs[std::size_t(tab)].printTagged->clicked();
    const int printedFirst = tab == 0 ? int(prints.size()) : int(shownReports().size());
    QCOMPARE(printedFirst, 1);
    QCOMPARE(second.tabs[std::size_t(tab)].grid->textMatrix(1, 5), requestNum);

    QPushButton& print = all ? *second.tabs[std::size_t(tab)].printAll : *second.tabs[std::size_t(tab)].printTagged;
    emit print.clicked();
    const int printedBoth = tab == 0 ? int(prints.size()) : int(shownReports().size());
    QCOMPARE(printedBoth - printedFirst, printedInAll);
    if (tab == 0)
      for (const LabPrint& printed : prints.mid(1)) QVERIFY(printed.requestNum != requestNum);
    QCOMPARE(testsupport::lastMessage().text,
             QString("1 result was printed at another station meanwhile and was skipped."));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Information);
  }

  // At WKL a tagged laboratory result is previewed: it is held for this window
  // (off the lists) while the preview is up and is marked printed only when the
  // nurse printed it.
  void aPreviewMarksTheResultOnlyWhenPrinted_data() {
    QTest::addColumn<bool>("printedFromPreview");
    QTest::newRow("printed") << true;
    QTest::newRow("closed without printing") << false;
  }
  void aPreviewMarksTheResultOnlyWhenPrinted() {
    QFETCH(bool, printedFromPreview);
    ChartFixture f(true);
    testsupport::UiTestMode ui;
    QList<LabPrint> prints;
    auto viewer = std::make_unique<PrintRecordingViewer>(prints);
    viewer->printedFromPreview = printedFromPreview;
    bool listedMeanwhile = true;
    int printedMeanwhile = -1;
    viewer->whileShown = [&] {
      listedMeanwhile = waitingLaboratory(f.connection()).contains("6203");
      printedMeanwhile = printed(f, "LABORATORY..tbLabResult", 6203);
    };
    f.context.LabViewer = std::move(viewer);
    f.context.Hospital.ClientName = "WKL";
    frmAutoPrint window(f.context);
    window.Form_Load();
    emit window.tabs[0].printTagged->clicked();
    QCOMPARE(prints.size(), 1);
    QCOMPARE(prints.first().viewMode, short(0));
    QVERIFY(!listedMeanwhile);
    QCOMPARE(printedMeanwhile, 0);
    QCOMPARE(printed(f, "LABORATORY..tbLabResult", 6203), printedFromPreview ? 1 : 0);
    QCOMPARE(column(*window.tabs[0].grid, 5).contains("6203"), !printedFromPreview);
    QVERIFY(testsupport::messages().isEmpty());
  }

  // While station A prints a result, no save waits for it: station B's charge
  // save goes through at once, and B's print of the same result is skipped, told
  // it is being printed at another station. Afterwards A's result is marked printed.
  void aPrintHoldsUpNoOtherStation_data() {
    QTest::addColumn<bool>("all");
    QTest::newRow("B prints the row tagged") << false;
    QTest::newRow("B prints all") << true;
  }
  void aPrintHoldsUpNoOtherStation() {
    QFETCH(bool, all);
    ChartFixture f(true);
    testsupport::UiTestMode ui;
    QList<LabPrint> printedAtA;
    QList<LabPrint> printedAtB;
    auto viewerA = std::make_unique<PrintRecordingViewer>(printedAtA);
    PrintRecordingViewer& viewer = *viewerA;
    f.context.LabViewer = std::move(viewerA);
    std::unique_ptr<StationContext> b = secondStation(f, printedAtB);
    // B waits a second at most for a lock: a save held up by A fails within it.
    b->connection().setCommandTimeout(1);
    frmAutoPrint windowA(f.context);
    frmAutoPrint windowB(*b);
    windowA.Form_Load();
    windowB.Form_Load();
    QCOMPARE(windowB.tabs[0].grid->textMatrix(1, 5), QString("6203"));
    QString slipAtB;
    QStringList toldAtB;
    viewer.whileShown = [&] {
      slipAtB = postRoomFee(*b);
      const qsizetype before = testsupport::messages().size();
      emit(all ? windowB.tabs[0].printAll : windowB.tabs[0].printTagged)->clicked();
      for (qsizetype at = before; at < testsupport::messages().size(); ++at)
        toldAtB << testsupport::messages().at(at).text;
    };
    emit windowA.tabs[0].printTagged->clicked();

    QCOMPARE(printedAtA.size(), 1);
    QVERIFY2(!slipAtB.isEmpty(),
             qPrintable(testsupport::messages().isEmpty() ? QString() : testsupport::messages().first().text));
    QCOMPARE(rowCount(f, "SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE RefNum = ?", {slipAtB}), 1);
    for (const LabPrint& print : printedAtB) QVERIFY(print.requestNum != "6203");
    QCOMPARE(printedAtB.size(), all ? 7 : 0);
    QCOMPARE(toldAtB, QStringList{"1 result is being printed at another station and was skipped."});
    QCOMPARE(printed(f, "LABORATORY..tbLabResult", 6203), 1);
    QVERIFY(!waitingLaboratory(b->connection()).contains("6203"));
  }

  // At WKL a tagged laboratory result is previewed, and a preview stays up while
  // the nurse attends a delivery: her station renews its claim each minute, so a
  // second station neither lists nor prints the result however long the preview
  // stays up. A station killed with its preview up renews no more, and 10 minutes
  // after its last renewal the result prints at the other station: once, either way.
  void aPreviewLeftOpenPrintsItsResultOnce_data() {
    QTest::addColumn<bool>("killed");
    QTest::newRow("printed from a preview up 25 minutes") << false;
    QTest::newRow("station killed 5 minutes into its preview") << true;
  }
  void aPreviewLeftOpenPrintsItsResultOnce() {
    QFETCH(bool, killed);
    QDateTime now = testsupport::kTestNow;
    ChartFixture f(true);
    testsupport::UiTestMode ui;
    f.db.driver().setClock([&now] { return now; });
    QList<LabPrint> printedAtA;
    QList<LabPrint> printedAtB;
    auto viewerA = std::make_unique<PrintRecordingViewer>(printedAtA);
    PrintRecordingViewer& viewer = *viewerA;
    viewer.printedFromPreview = !killed;
    f.context.LabViewer = std::move(viewerA);
    f.context.Hospital.ClientName = "WKL";
    std::unique_ptr<StationContext> b = secondStation(f, printedAtB);
    dynamic_cast<db::EmbeddedDriver&>(b->connection().driver()).setClock([&now] { return now; });
    frmAutoPrint windowA(f.context);
    frmAutoPrint windowB(*b);
    windowA.Form_Load();
    QCOMPARE(windowA.tabs[0].grid->textMatrix(1, 5), QString("6203"));
    bool renewing = false;
    QStringList listedAtB;
    viewer.whileShown = [&] {
      renewing = windowA.tmrRenewClaim.isActive();
      for (int minute = 1; minute <= 25; ++minute) {
        now = now.addSecs(60);
        if (!killed || minute <= 5) windowA.tmrRenewClaim_Timer();
      }
      windowB.Form_Load();
      listedAtB = column(*windowB.tabs[0].grid, 5);
      emit windowB.tabs[0].printAll->clicked();
    };
    emit windowA.tabs[0].printTagged->clicked();

    QVERIFY(renewing);
    QVERIFY(!windowA.tmrRenewClaim.isActive());
    QCOMPARE(listedAtB.contains("6203"), killed);
    // A's preview was up once and printed unless its station was killed; B prints at once.
    QCOMPARE(printedAtA.size(), 1);
    const auto printedByB =
        std::count_if(printedAtB.cbegin(), printedAtB.cend(), [](const LabPrint& p) { return p.requestNum == "6203"; });
    QCOMPARE(int(printedByB) + (viewer.printedFromPreview ? 1 : 0), 1);
    QCOMPARE(int(printedByB), killed ? 1 : 0);
    QCOMPARE(printed(f, "LABORATORY..tbLabResult", 6203), 1);
    QCOMPARE(rowCount(f, "SELECT COUNT(*) FROM STATION..tbResultPrintClaim"), 0);
  }

  // A preview stays up while every renewal of its claim fails for 11 minutes (the
  // server out of reach); meanwhile station B may take the result over. When the
  // nurse then prints from the preview her station claims it again first: printed
  // or being printed at B, she is asked, and it prints only when she says so; a
  // claim that merely lapsed, or that B gave back unprinted, is taken again and
  // the result prints, untold.
  void aPreviewWhoseClaimLapsedClaimsAgainBeforeItPrints_data() {
    QTest::addColumn<QString>("atB");
    QTest::addColumn<int>("answer");  // the nurse's answer, -1 when she is asked nothing
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("printedAtA");
    const QString printed = "This result was printed at another station meanwhile. Print it again?";
    const QString printing = "This result is being printed at another station. Print it here too?";
    QTest::newRow("printed at B, printed again") << "printed" << int(ui::Answer::Yes) << printed << true;
    QTest::newRow("printed at B, not again") << "printed" << int(ui::Answer::No) << printed << false;
    QTest::newRow("printing at B, printed here too") << "printing" << int(ui::Answer::Yes) << printing << true;
    QTest::newRow("printing at B, not here") << "printing" << int(ui::Answer::No) << printing << false;
    QTest::newRow("taken by B and given back") << "given back" << -1 << QString() << true;
    QTest::newRow("nobody took it") << "nothing" << -1 << QString() << true;
  }
  void aPreviewWhoseClaimLapsedClaimsAgainBeforeItPrints() {
    QFETCH(QString, atB);
    QFETCH(int, answer);
    QFETCH(QString, asked);
    QFETCH(bool, printedAtA);
    QDateTime now = testsupport::kTestNow;
    ChartFixture f(true);
    testsupport::UiTestMode ui;
    f.db.driver().setClock([&now] { return now; });
    f.context.Hospital.ClientName = "WKL";
    QList<LabPrint> printedAtB;
    std::unique_ptr<StationContext> b = secondStation(f, printedAtB);
    dynamic_cast<db::EmbeddedDriver&>(b->connection().driver()).setClock([&now] { return now; });
    b->Hospital.ClientName = "DEMO";
    frmAutoPrint windowA(f.context);
    windowA.Form_Load();
    QCOMPARE(windowA.tabs[0].grid->textMatrix(1, 5), QString("6203"));
    // Her preview is a modal viewer over the modal window.
    windowA.show();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("printed-at-A.pdf");
    if (answer >= 0) testsupport::queueAnswers({ui::Answer(answer)});
    bool previewed = false;
    QString claimedAtB;
    testsupport::onDialog("frmReportMedicationsheet", [&](QDialog& d) {
      previewed = true;
      f.db.driver().failProcedure("STATION..sp_Nurse_RenewResultPrint", "The server does not answer.");
      for (int minute = 1; minute <= 11; ++minute) {
        now = now.addSecs(60);
        windowA.tmrRenewClaim_Timer();
      }
      f.db.driver().failProcedure("STATION..sp_Nurse_RenewResultPrint", QString());
      if (atB == "printed") {
        frmAutoPrint windowB(*b);
        windowB.Form_Load();
        emit windowB.tabs[0].printTagged->clicked();
      } else if (atB != "nothing") {
        claimedAtB =
            b->connection().call("STATION..sp_Nurse_ClaimResultPrint", {"6203", "LB", "claim of B"}).text("Claim");
        if (atB == "given back")
          b->connection().call("STATION..sp_Nurse_ReleaseResultPrint", {"6203", "LB", "claim of B"});
      }
      testsupport::onDialog("QPrintDialog", [&pdf](QDialog& print) {
        static_cast<QPrintDialog&>(print).printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
      });
      static_cast<frmReportMedicationsheet&>(d).CRViewer1->cmdPrint->click();
      return int(QDialog::Accepted);
    });
    emit windowA.tabs[0].printTagged->clicked();

    QVERIFY(previewed);
    QCOMPARE(claimedAtB, atB == "printing" || atB == "given back" ? QString("CLAIMED") : QString());
    QCOMPARE(int(printedAtB.size()), atB == "printed" ? 1 : 0);
    QCOMPARE(QFileInfo::exists(pdf), printedAtA);
    if (asked.isEmpty()) {
      QVERIFY(testsupport::messages().isEmpty());
    } else {
      QCOMPARE(testsupport::messages().size(), 1);
      QCOMPARE(testsupport::lastMessage().text, asked);
      QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
    }
    QCOMPARE(printed(f, "LABORATORY..tbLabResult", 6203), printedAtA || atB == "printed" ? 1 : 0);
    QCOMPARE(rowCount(f, "SELECT COUNT(*) FROM STATION..tbResultPrintClaim"), atB == "printing" ? 1 : 0);
    QVERIFY(!f.connection().inTransaction());
  }

  // A station that ended after claiming a result and before printing it leaves the
  // result off the lists only while its claim may still be printing (10 minutes);
  // then it is listed again and prints at the next station.
  void aResultClaimedByAnEndedStationIsListedAgain() {
    ChartFixture f(true);
    testsupport::UiTestMode ui;
    QList<LabPrint> prints;
    f.context.LabViewer = std::make_unique<PrintRecordingViewer>(prints);
    {
      QList<LabPrint> none;
      std::unique_ptr<StationContext> ended = secondStation(f, none);
      // What its window claims first, in a save of its own; then the station is gone.
      QCOMPARE(ended->connection()
                   .call("STATION..sp_Nurse_ClaimResultPrint", {"6203", "LB", "claim-of-the-ended-station"})
                   .text("Claim"),
               QString("CLAIMED"));
    }
    frmAutoPrint window(f.context);
    window.Form_Load();
    QVERIFY(!column(*window.tabs[0].grid, 5).contains("6203"));
    QCOMPARE(printed(f, "LABORATORY..tbLabResult", 6203), 0);

    f.db.driver().setClock([] { return testsupport::kTestNow.addSecs(10 * 60 + 1); });
    window.Form_Load();
    QCOMPARE(column(*window.tabs[0].grid, 5).first(), QString("6203"));
    emit window.tabs[0].printTagged->clicked();
    QCOMPARE(prints.size(), 1);
    QCOMPARE(prints.first().requestNum, QString("6203"));
    QCOMPARE(printed(f, "LABORATORY..tbLabResult", 6203), 1);
    QCOMPARE(rowCount(f, "SELECT COUNT(*) FROM STATION..tbResultPrintClaim"), 0);
    QVERIFY(testsupport::messages().isEmpty());
  }

  // A claim's 10 minutes are counted on a clock that no clock change moves: the
  // night the clocks go back, an ended station's claim ends 11 minutes on though the
  // clock then reads 49 minutes earlier; the night they go forward, a claim 5
  // minutes old still holds though the clock reads an hour later.
  void aClaimLivesTenMinutesOverAClockChange_data() {
    QTest::addColumn<QString>("claimedUtc");
    QTest::addColumn<int>("minutesLater");
    QTest::addColumn<bool>("listedAgain");
    QTest::newRow("back: 01:55 AM, then 01:06 AM") << "2025-11-02T05:55:00Z" << 11 << true;
    QTest::newRow("forward: 01:58 AM, then 03:03 AM") << "2025-03-09T06:58:00Z" << 5 << false;
  }
  void aClaimLivesTenMinutesOverAClockChange() {
    QFETCH(QString, claimedUtc);
    QFETCH(int, minutesLater);
    QFETCH(bool, listedAgain);
    if (!QFileInfo::exists("/usr/share/zoneinfo/America/New_York")) QSKIP("this system has no zone of that name");
    const testsupport::LocalZone zone("America/New_York");
    QDateTime now = QDateTime::fromString(claimedUtc, Qt::ISODate).toLocalTime();
    ChartFixture f(true);
    f.db.driver().setClock([&now] { return now; });
    QCOMPARE(f.connection()
                 .call("STATION..sp_Nurse_ClaimResultPrint", {"6203", "LB", "claim-of-the-ended-station"})
                 .text("Claim"),
             QString("CLAIMED"));
    const QDateTime claimedAt = now;
    now = now.addSecs(minutesLater * 60);
    QCOMPARE(now.time() < claimedAt.time(), listedAgain);
    QCOMPARE(waitingLaboratory(f.connection()).contains("6203"), listedAgain);
    QCOMPARE(f.connection().call("STATION..sp_Nurse_ClaimResultPrint", {"6203", "LB", "next"}).text("Claim"),
             QString(listedAgain ? "CLAIMED" : "PRINTING"));
  }

  // A print that fails or a preview closed without printing gives the result back
  // at once: listed again, not marked, no claim left.
  void aPrintNotDoneGivesTheResultBack_data() {
    QTest::addColumn<QString>("site");
    QTest::newRow("the viewer fails") << "DEMO";
    QTest::newRow("the preview closed") << "WKL";
  }
  void aPrintNotDoneGivesTheResultBack() {
    QFETCH(QString, site);
    ChartFixture f(true);
    testsupport::UiTestMode ui;
    QList<LabPrint> prints;
    auto viewer = std::make_unique<PrintRecordingViewer>(prints);
    viewer->whileShown = [&] {
      if (site != "WKL") throw std::runtime_error("The printer is out of paper.");
    };
    f.context.LabViewer = std::move(viewer);
    f.context.Hospital.ClientName = site;
    frmAutoPrint window(f.context);
    window.Form_Load();
    emit window.tabs[0].printTagged->clicked();
    QCOMPARE(prints.size(), 1);
    QCOMPARE(printed(f, "LABORATORY..tbLabResult", 6203), 0);
    QCOMPARE(rowCount(f, "SELECT COUNT(*) FROM STATION..tbResultPrintClaim"), 0);
    QCOMPARE(column(*window.tabs[0].grid, 5).first(), QString("6203"));
    QVERIFY(!f.connection().inTransaction());
    if (site == "WKL")
      QVERIFY(testsupport::messages().isEmpty());
    else
      QVERIFY(testsupport::lastMessage().text.contains("The printer is out of paper."));
  }

  // While a run prints, no print button of any tab answers; afterwards Print All
  // answers again and Print Tagged waits for a click.
  void noPrintButtonAnswersWhileARunPrints_data() {
    QTest::addColumn<bool>("all");
    QTest::newRow("Print All") << true;
    QTest::newRow("Print Tagged") << false;
  }
  void noPrintButtonAnswersWhileARunPrints() {
    QFETCH(bool, all);
    ChartFixture f(true);
    QList<LabPrint> prints;
    auto viewer = std::make_unique<PrintRecordingViewer>(prints);
    QStringList answering;
    frmAutoPrint window(f.context);
    viewer->whileShown = [&] {
      for (const auto& tab : window.tabs)
        for (const QPushButton* button : {tab.printAll, tab.printTagged})
          if (button->isEnabled()) answering << button->objectName();
    };
    f.context.LabViewer = std::move(viewer);
    window.Form_Load();
    for (auto& tab : window.tabs) emit tab.grid->click();
    emit(all ? window.tabs[0].printAll : window.tabs[0].printTagged)->clicked();
    QVERIFY(!prints.isEmpty());
    QCOMPARE(answering, QStringList());
    QVERIFY(window.tabs[1].printAll->isEnabled());
    QVERIFY(window.tabs[1].printTagged->isEnabled());
  }

  // The viewer is shared with the chart: each printed header is its own row's patient,
  // whoever the chart showed last.
  void eachLaboratoryPrintCarriesItsOwnPatient() {
    ChartFixture f(true);
    QList<LabPrint> prints;
    f.context.LabViewer = std::make_unique<PrintRecordingViewer>(prints);
    components::LabViewer& viewer = *f.context.LabViewer;
    viewer.PatientName = "REYES, MARIA LOURDES SANTOS";
    viewer.HospitalNumber = "0041201";
    viewer.RoomNumber = "LR-1";
    viewer.Age = "30";
    frmAutoPrint window(f.context);
    window.Form_Load();
    emit window.tabs[0].printAll->clicked();
    QCOMPARE(prints.size(), 8);
    QCOMPARE(prints[0].requestNum, QString("6203"));
    QCOMPARE(prints[0].header, QString("VILLANUEVA, KRISTINE MAE LOPEZ|0041203|PV-202|F|35"));
    QCOMPARE(prints[2].requestNum, QString("5901"));
    QCOMPARE(prints[2].header, QString("TAN, GRACE UY|0041206|DX-205|F|39"));
  }

  // A viewer that fails sends no update and the window stays open.
  void aFailingLaboratoryPrintSendsNoUpdate() {
    ChartFixture f(true);
    testsupport::UiTestMode ui;
    f.context.LabViewer = std::make_unique<components::LabViewer>();
    frmAutoPrint window(f.context);
    window.Form_Load();
    emit window.tabs[0].printTagged->clicked();
    QVERIFY(testsupport::lastMessage().text.contains("Please notify your IT department."));
    QCOMPARE(printed(f, "LABORATORY..tbLabResult", 6203), 0);
    QCOMPARE(window.tabs[0].grid->rows(), 9);
  }

  // The last Print All that empties every list tells so and closes the window.
  void printingTheLastResultClosesTheWindow() {
    ChartFixture f(true);
    testsupport::UiTestMode ui;
    for (const char* sql :
         {kPrintAll, "UPDATE RADIOLOGY..tbXRResult SET Printed = 1", "UPDATE RADIOLOGY..tbCTResult SET Printed = 1"})
      f.run(sql);
    frmAutoPrint window(f.context);
    window.Form_Load();
    window.show();
    ReportRecording recording;
    emit window.tabs[3].printAll->clicked();
    QCOMPARE(shownReports().size(), 2);
    QCOMPARE(testsupport::lastMessage().text, QString("No results are available for printing."));
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Rejected));
  }
};
STATION_TEST(AutoPrintTest);
#include "AutoPrintTest.moc"
