/*
 * Takes reports through their whole life: OpenReport fills the context's CurrentReport,
 * OpenSubreport adds values to it, and ShowReport turns it into a window in the main area, a
 * top-level window, a modal sheet or a printed PDF. Most tests use the DayLog.rpt fixture over
 * five log lines written in init(). They check the shown text, the window's state and whether
 * CurrentReport is still filled. It stays filled while a modeless viewer is open and is empty once
 * a viewer closes, a modal sheet returns or a direct print ends. One test records the calls
 * instead of carrying them out.
 */
#include "../platform_reports/PdfText.h"
#include "CommonServices.h"
#include "HospitalSettings.h"
#include "ReportOpening.h"
#include "TestRegistry.h"
#include "TestStation.h"
#include "TestUi.h"
#include "components/CurrentUser.h"
#include "db/DiagnosticLog.h"
#include "frmReportMedicationsheet.h"
#include "frmReportViewer.h"
#include "reports/DirectPrint.h"
#include "reports/RenderedReport.h"
#include "reports/Report.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QString kHospital = QStringLiteral("BAGONG UMAGA MEDICAL CENTER");
const QString kAddress = QStringLiteral("12 Rizal Avenue, Malolos");

// Finds viewers that stand on their own. Those inside the main area have a parent window and are
// not in Qt's top-level list; hidden ones are skipped.
QList<frmReportViewer*> topLevelViewers() {
  QList<frmReportViewer*> found;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* viewer = qobject_cast<frmReportViewer*>(w); viewer && viewer->isVisible()) found << viewer;
  return found;
}

// Gives null when the window holds something other than a viewer, which one test uses as a check.
frmReportViewer* viewerIn(QMdiSubWindow* window) { return qobject_cast<frmReportViewer*>(window->widget()); }

// Reads the report this viewer holds, not CurrentReport, so it still works after another report
// has been opened.
QString shownText(frmReportViewer* viewer) { return viewer->CRViewer1->report()->text(); }

}  // namespace

// QObject has to stay the first base class, because moc requires it.
class ReportOpeningTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT
  std::unique_ptr<QMdiArea> area_;
  QString fixture_;

  // Writes one log line straight to the table. Patient, time and station are the parts that decide
  // which report lists it; user and host are the same for each line.
  void addLog(const QString& idnum, const QString& when, const QString& remarks, const QString& station) {
    ctx_->connection().execute(
        "INSERT INTO STATION..tbStationLogs(Idnum, Transdate, Remarks, UserID, Hostname, StationID) "
        "VALUES (?, ?, ?, 'DR01', 'WS', ?)",
        {idnum, when, remarks, station});
  }

 private slots:
  void init() {
    setUpStation();
    ctx_->Hospital.Company = kHospital;
    ctx_->Hospital.Address1 = kAddress;
    // Shown at a size where the viewer can open at 125 percent; the tests for a narrow area shrink
    // it to 760 by 560.
    area_ = std::make_unique<QMdiArea>();
    area_->resize(1400, 900);
    area_->show();
    // Only lent: area_ owns the window, and the context holds a plain pointer to it.
    ctx_->MdiArea = area_.get();
    // The macro gives an empty string when it does not find the file, so the check stops the test
    // here with a clear cause.
    fixture_ = QFINDTESTDATA("fixtures/DayLog.rpt");
    QVERIFY(!fixture_.isEmpty());
    // Right station, but the day before: only the date keeps this line out of the reports for 12
    // December.
    addLog("2612001", "2026-12-11 22:00:00", "YESTERDAY", "DR");
    addLog("2612002", "2026-12-12 08:00:00", "UPDATE BABY INFO:", "DR");
    addLog("2612003", "2026-12-12 09:00:00", "UPDATE PRECAUTIONS: latex", "DR");
    addLog("2612003", "2026-12-12 09:05:00", "DELETED NURSE NOTES: ambulatory", "DR");
    // Right day, but another station: it tells whether the station value filters the lines.
    addLog("2612009", "2026-12-12 09:10:00", "OPERATING ROOM LINE", "OR");
  }
  void cleanup() {
    // The area goes first and takes its inner windows with it. Viewers left on their own follow,
    // and the station they were opened from is torn down last.
    area_.reset();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<frmReportViewer*>(w)) delete w;
    tearDownStation();
  }

  void viewerShowsHospitalValuesAndRows_data() {
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("parameterLine");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("no values") << QVariantList{} << "Station [] Day [] Note []" << QStringList{};
    // Values fill the fields from the left, and fields without a value stay empty. No rows are
    // listed as expected, since the day is missing.
    QTest::newRow("fewer values") << QVariantList{"DR"} << "Station [DR] Day [] Note []" << QStringList{};
    QTest::newRow("as many values") << QVariantList{"DR", QDate(2026, 12, 12), "ward"}
                                    << "Station [DR] Day [12/12/2026] Note [ward]"
                                    << QStringList{"UPDATE BABY INFO:", "UPDATE PRECAUTIONS: latex",
                                                   "DELETED NURSE NOTES: ambulatory"};
    // The fixture has three fields, so the fourth and fifth values are dropped without an error;
    // the test also checks that "extra" is not printed.
    QTest::newRow("more values") << QVariantList{"OR", QDate(2026, 12, 12), "x", "extra", 7}
                                 << "Station [OR] Day [12/12/2026] Note [x]" << QStringList{"OPERATING ROOM LINE"};
  }
  void viewerShowsHospitalValuesAndRows() {
    QFETCH(QVariantList, values);
    QFETCH(QString, parameterLine);
    QFETCH(QStringList, rows);
    OpenReport(*ctx_, fixture_, values);
    ShowReport(*ctx_, "Day Log");
    QCOMPARE(area_->subWindowList().size(), 1);
    const QString text = shownText(viewerIn(area_->subWindowList().constFirst()));
    // Nothing may come before the hospital's name and address, and the parameter line must follow
    // them directly.
    QVERIFY2(text.startsWith(kHospital + "\n" + kAddress + "\n" + parameterLine), qPrintable(text));
    for (const QString& row : rows) QVERIFY2(text.contains(row), qPrintable(row + " missing in:\n" + text));
    QVERIFY(!text.contains("YESTERDAY"));
    QVERIFY(!text.contains("extra"));
  }

  void viewerOpensMaximizedInTheMainWindow_data() {
    QTest::addColumn<bool>("groupTree");
    QTest::addColumn<bool>("printEnabled");
    QTest::addColumn<QString>("caption");
    QTest::newRow("plain") << false << true << "Census Report";
    QTest::newRow("group tree") << true << true << "List of Request and Orders";
    QTest::newRow("no print right") << false << false << "Income Report (Detailed)";
    QTest::newRow("empty caption") << false << true << "";
  }
  void viewerOpensMaximizedInTheMainWindow() {
    QFETCH(bool, groupTree);
    QFETCH(bool, printEnabled);
    QFETCH(QString, caption);
    // Set before ShowReport, so that the viewer is built under the print right being tested.
    ctx_->ViewerPrintEnabled = printEnabled;
    OpenReport(*ctx_, fixture_, {"DR", QDate(2026, 12, 12)});
    ShowReport(*ctx_, caption, ReportOptions().withGroupTree(groupTree));
    QCOMPARE(area_->subWindowList().size(), 1);
    QMdiSubWindow* window = area_->subWindowList().constFirst();
    QVERIFY(window->isMaximized());
    QCOMPARE(window->windowTitle(), caption);
    frmReportViewer* viewer = viewerIn(window);
    QCOMPARE(viewer->CRViewer1->objectName(), QString("CRViewer1"));
    QCOMPARE(viewer->CRViewer1->zoom(), 125);
    QCOMPARE(viewer->CRViewer1->printEnabled(), printEnabled);
    QCOMPARE(viewer->CRViewer1->groupTreeVisible(), groupTree);
    // The group tree is filled with its two patients in every row of the table; the option decides
    // whether it is visible and enabled.
    QCOMPARE(viewer->CRViewer1->treeGroups->isEnabled(), groupTree);
    QCOMPARE(viewer->CRViewer1->treeGroups->topLevelItemCount(), 2);  // patients 2612002 and 2612003
    QVERIFY(ctx_->CurrentReport);                                     // the slot stays filled while the viewer is open
  }

  // Set up, fitted to its width and maximised in the main window, the viewer
  // draws its page once, at the zoom it ends at; painting it again draws nothing.
  void theViewerDrawsItsPageOnceAtTheZoomItOpensAt_data() {
    QTest::addColumn<QSize>("area");
    QTest::newRow("wide area") << QSize(1400, 900);
    QTest::newRow("narrow area") << QSize(760, 560);
  }
  void theViewerDrawsItsPageOnceAtTheZoomItOpensAt() {
    QFETCH(QSize, area);
    area_->resize(area);
    OpenReport(*ctx_, fixture_, {"DR", QDate(2026, 12, 12)});
    ShowReport(*ctx_, "Census Report");
    frmReportViewer* viewer = viewerIn(area_->subWindowList().constFirst());
    reports::ReportViewer& control = *viewer->CRViewer1;
    // Lets pending resize and layout events run, so that the zoom is final before the page is
    // measured.
    QCoreApplication::processEvents();
    // repaint() paints at once, whereas update() would only queue it and the count below could be
    // read too early.
    control.lblPageImage->repaint();
    const QSize drawn = control.lblPageImage->pixmap().size();
    QCOMPARE(control.lblPageImage->drawnPages(), 1);
    // Pixels per point: a point is 1/72 inch. At 125 percent on a 96 dpi screen this is 1.25 * 96
    // / 72, about 1.67.
    const double scale = control.zoom() / 100.0 * control.logicalDpiX() / 72.0;
    QCOMPARE(drawn, control.report()->pageImageSize(scale));
    control.lblPageImage->repaint();
    // Setting the zoom it already has must not draw the page again, so the count stays at one.
    control.setZoom(control.zoom());
    QCOMPARE(control.lblPageImage->drawnPages(), 1);
  }

  void viewerOpensToTheWidthOfANarrowArea() {
    area_->resize(760, 560);
    OpenReport(*ctx_, fixture_, {"DR", QDate(2026, 12, 12)});
    ShowReport(*ctx_, "Census Report");
    frmReportViewer* viewer = viewerIn(area_->subWindowList().constFirst());
    QCoreApplication::processEvents();
    reports::ReportViewer& control = *viewer->CRViewer1;
    // At 125 percent the page would not fit an area 760 wide, so the viewer has to choose a
    // smaller zoom by itself.
    QVERIFY(control.zoom() < 125);
    QVERIFY2(control.lblPageImage->pixmap().width() <= control.scrollPage->viewport()->width(),
             qPrintable(QStringLiteral("page %1 in %2")
                            .arg(control.lblPageImage->pixmap().width())
                            .arg(control.scrollPage->viewport()->width())));
  }

  void withoutAMainWindowTheViewerIsATopLevelWindow() {
    // A context without a main area makes ShowReport open the viewer as its own window.
    ctx_->MdiArea = nullptr;
    OpenReport(*ctx_, fixture_, {"DR", QDate(2026, 12, 12)});
    ShowReport(*ctx_, "Day Log");
    const QList<frmReportViewer*> viewers = topLevelViewers();
    QCOMPARE(viewers.size(), 1);
    QVERIFY(viewers[0]->isMaximized());
    QCOMPARE(viewers[0]->windowTitle(), QString("Day Log"));
    viewers[0]->close();
    // Checked straight after close() without running events: the slot is cleared during the close,
    // not when the window is deleted later.
    QVERIFY(!ctx_->CurrentReport);
  }

  void closingOneOfTwoViewersClearsTheSlotAndKeepsTheOther() {
    OpenReport(*ctx_, fixture_, {"DR", QDate(2026, 12, 12)});
    ShowReport(*ctx_, "Delivery Room");
    OpenReport(*ctx_, fixture_, {"OR", QDate(2026, 12, 12)});
    // A second owner, so that the report can still be compared with after the slot has been
    // cleared.
    const std::shared_ptr<reports::Report> second = ctx_->CurrentReport;
    ShowReport(*ctx_, "Operating Room");
    const QList<QMdiSubWindow*> windows = area_->subWindowList();
    QCOMPARE(windows.size(), 2);
    frmReportViewer* first = viewerIn(windows[0]);
    frmReportViewer* other = viewerIn(windows[1]);
    // A later OpenReport does not change what an open viewer shows.
    QVERIFY(shownText(first).contains("UPDATE BABY INFO:"));
    QVERIFY(!shownText(first).contains("OPERATING ROOM LINE"));
    QCOMPARE(ctx_->CurrentReport, second);

    // The first window is closed although the slot holds the second report. The slot is emptied
    // all the same, and the other viewer keeps its report through its own reference.
    windows[0]->close();
    QVERIFY(!ctx_->CurrentReport);
    // Polled, since the closed window leaves the area's list through the event loop.
    QTRY_COMPARE(area_->subWindowList().size(), 1);
    QCOMPARE(area_->subWindowList().constFirst()->widget(), other);
    QVERIFY(other->isVisible());
    QCOMPARE(other->report(), second);
    QVERIFY(shownText(other).contains("OPERATING ROOM LINE"));
    QVERIFY(other->CRViewer1->lblPageImage->pixmap().width() > 0);
  }

  void subreportGetsItsOwnValues() {
    OpenReport(*ctx_, fixture_, {"OR", QDate(2026, 12, 12)});
    // The subreport is given a patient and not a station, so it lists DR lines although the main
    // report was opened for OR.
    OpenSubreport(*ctx_, "Patient", {"2612003"});
    ShowReport(*ctx_, "");
    const QString text = shownText(viewerIn(area_->subWindowList().constFirst()));
    const qsizetype sub = text.indexOf("LINES OF [2612003]");
    // Also fails when the subreport is missing: indexOf then gives -1, which is not greater than
    // any position.
    QVERIFY2(sub > text.indexOf("OPERATING ROOM LINE"), qPrintable(text));
    QVERIFY(text.indexOf("UPDATE PRECAUTIONS: latex", sub) > sub);
    QVERIFY(text.indexOf("DELETED NURSE NOTES: ambulatory", sub) > sub);
    // This line belongs to patient 2612002, so neither the OR report nor the subreport for 2612003
    // may show it.
    QVERIFY(!text.contains("UPDATE BABY INFO:"));
  }

  void directPrintWritesTheWholeReportAndShowsNoWindow() {
    testsupport::UiTestMode ui;
    const QDir folder(reports::printOutputFolder());
    // The folder may hold PDFs from earlier runs, so the new file is found by taking these names
    // away from the later list.
    const QStringList before = folder.entryList({"*.pdf"});
    OpenReport(*ctx_, fixture_, {"DR", QDate(2026, 12, 12)});
    ShowReport(*ctx_, "X-RAY RESULT", ReportOptions().printedDirectly());
    QVERIFY(!ctx_->CurrentReport);
    QVERIFY(area_->subWindowList().isEmpty());
    QVERIFY(topLevelViewers().isEmpty());
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    QStringList added = folder.entryList({"*.pdf"});
    for (const QString& name : before) added.removeAll(name);
    QCOMPARE(added.size(), 1);
    // The file is named after the report file, not after the caption.
    QVERIFY(added[0].startsWith("DayLog-"));
    const QString pdf = testsupport::pdfText(folder.filePath(added[0]));
    QVERIFY2(
        pdf.contains(kHospital) && pdf.contains("UPDATE BABY INFO:") && pdf.contains("DELETED NURSE NOTES: ambulatory"),
        qPrintable(pdf));
    // The print leaves its trace in the diagnostic log, as the full path written with the
    // platform's separators.
    QFile log(diag::logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(log.readAll()).contains(QDir::toNativeSeparators(folder.filePath(added[0]))));
  }

  void medicationSheetIsModalWithPrintAlwaysEnabled() {
    testsupport::UiTestMode ui;
    // Print is switched off in the context to show that the medication sheet does not follow this
    // setting.
    ctx_->ViewerPrintEnabled = false;
    OpenReport(*ctx_, fixture_, {"DR", QDate(2026, 12, 12)});
    // Stays false if the dialog does not appear, so a sheet that was never shown fails the test
    // too.
    bool checked = false;
    testsupport::onDialog("frmReportMedicationsheet", [&](QDialog& d) {
      auto& sheet = static_cast<frmReportMedicationsheet&>(d);
      // Tested inside the callback because the sheet exists only while ShowReport runs. It opens
      // at 100 percent, where the viewer in the main window starts at 125.
      checked = sheet.windowTitle() == "Nurse Log" && sheet.CRViewer1->zoom() == 100 &&
                sheet.CRViewer1->printEnabled() && !sheet.CRViewer1->groupTreeVisible() && sheet.isMaximized() &&
                sheet.CRViewer1->report()->text().contains("UPDATE BABY INFO:") && ctx_->CurrentReport != nullptr;
      return int(QDialog::Accepted);
    });
    ShowReport(*ctx_, "Nurse Log", ReportOptions().asMedicationSheet());
    QVERIFY(checked);
    // The sheet is modal, so it has already ended when ShowReport returns, and the slot is empty.
    QVERIFY(!ctx_->CurrentReport);
    QVERIFY(area_->subWindowList().isEmpty());
  }

  // Inside the main window or over it as the medication sheet, a viewer
  // closes on Escape, Ctrl+F4 and Ctrl+W alike.
  void everyViewerClosesTheSameWays_data() {
    QTest::addColumn<bool>("sheet");
    QTest::addColumn<QKeySequence>("keys");
    // Two places times three key sequences make six rows, each named after its place and keys.
    for (const bool sheet : {false, true})
      for (const QKeySequence& keys :
           {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)})
        QTest::addRow("%s, %s", sheet ? "medication sheet" : "inside the main window", qPrintable(keys.toString()))
            << sheet << keys;
  }
  void everyViewerClosesTheSameWays() {
    QFETCH(bool, sheet);
    QFETCH(QKeySequence, keys);
    testsupport::UiTestMode ui;
    OpenReport(*ctx_, fixture_, {"DR", QDate(2026, 12, 12)});
    if (sheet) {
      bool closed = false;
      testsupport::onDialog("frmReportMedicationsheet", [&](QDialog& d) {
        d.activateWindow();
        // If the window does not become active, the keys would not reach it; leaving early keeps
        // closed false and the test fails.
        if (!QTest::qWaitForWindowActive(&d)) return int(QDialog::Accepted);
        QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : &d, keys);
        // Read before the callback returns, so that it is the keys that closed the sheet and not
        // the result returned below.
        closed = !d.isVisible();
        return int(QDialog::Accepted);
      });
      ShowReport(*ctx_, "Nurse Log", ReportOptions().asMedicationSheet());
      QVERIFY(closed);
      return;
    }
    ShowReport(*ctx_, "Day Log");
    QMdiSubWindow* window = area_->subWindowList().constFirst();
    area_->activateWindow();
    // Shortcuts act in the active window, so the keys wait until the area has become active.
    QVERIFY(QTest::qWaitForWindowActive(area_.get()));
    area_->setActiveSubWindow(window);
    QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : viewerIn(window), keys);
    // The inner window goes away through the event loop after it closes, so the list is polled.
    QTRY_VERIFY(area_->subWindowList().isEmpty());
    QVERIFY(!ctx_->CurrentReport);
  }

  // Closed by Escape, a viewer opened from a window hands the keys back to the
  // box they were typed in: over a dialog, or over a window inside the main one.
  void aClosedViewerGivesTheKeysBackToTheBoxThatOpenedIt_data() {
    QTest::addColumn<bool>("sheet");
    QTest::addColumn<bool>("fromDialog");
    QTest::newRow("medication sheet over a dialog") << true << true;
    QTest::newRow("medication sheet over a window inside the main one") << true << false;
    QTest::newRow("viewer inside the main window") << false << false;
  }
  void aClosedViewerGivesTheKeysBackToTheBoxThatOpenedIt() {
    QFETCH(bool, sheet);
    QFETCH(bool, fromDialog);
    testsupport::UiTestMode ui;
    area_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(area_.get()));
    // Two windows inside the main one; the opener is the first, its second box has the keys.
    auto other = std::make_unique<QWidget>();
    // Held by a unique_ptr because only the branch with inner windows hands it over; in the dialog
    // case it is freed at the end of the test.
    other->setLayout(new QVBoxLayout);
    other->layout()->addWidget(new QLineEdit(other.get()));
    std::unique_ptr<QDialog> dialog;
    // A plain pointer, because both branches give it a parent: the dialog through its layout, or
    // the inner window through addSubWindow.
    auto* opener = new QWidget;
    opener->setLayout(new QVBoxLayout);
    opener->layout()->addWidget(new QLineEdit(opener));
    // The second of two boxes gets the keys. Focus that merely fell back to the opener's first box
    // would then be noticed.
    auto* box = new QLineEdit(opener);
    opener->layout()->addWidget(box);
    if (fromDialog) {
      dialog = std::make_unique<QDialog>(area_.get());
      dialog->setLayout(new QVBoxLayout);
      dialog->layout()->addWidget(opener);
      dialog->show();
      dialog->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    } else {
      area_->addSubWindow(opener)->show();
      area_->addSubWindow(other.release())->show();
      // The window added last may have become active, so the opener, first in the list, is made
      // active again.
      area_->setActiveSubWindow(area_->subWindowList().constFirst());
    }
    box->setFocus();
    // Polled, since focus may arrive only after events have run; the test has to start with the
    // keys in this box.
    QTRY_COMPARE(QApplication::focusWidget(), box);
    OpenReport(*ctx_, fixture_, {"DR", QDate(2026, 12, 12)});
    if (sheet) {
      testsupport::onDialog("frmReportMedicationsheet", [&](QDialog& d) {
        d.activateWindow();
        // The key goes to the focused widget only if that lies inside the sheet, and otherwise to
        // the sheet itself, so the box underneath cannot receive it.
        if (QTest::qWaitForWindowActive(&d))
          QTest::keyClick(d.isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : &d,
                          Qt::Key_Escape);
        return int(QDialog::Rejected);
      });
      ShowReport(*ctx_, "PHARMACY REQUEST FORM", ReportOptions().asMedicationSheet());
    } else {
      ShowReport(*ctx_, "Day Log");
      // Waits until the viewer has taken the focus. Otherwise the last check could pass without
      // the focus ever having left the box.
      QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget() != box);
      // The nurse looks at another window before she closes the viewer.
      QMdiSubWindow* viewer = area_->activeSubWindow();
      QVERIFY(viewer && viewerIn(viewer));
      // Going to the second window and back makes that one the last active before the viewer. The
      // focus must still return to the opener, so the viewer cannot simply go back to the window
      // used last.
      area_->setActiveSubWindow(area_->subWindowList().at(1));
      area_->setActiveSubWindow(viewer);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      // The opener and the other window remain.
      QTRY_COMPARE(area_->subWindowList().size(), 2);
    }
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QCOMPARE(QApplication::activeWindow(), box->window());
  }

  void failuresReachTheCallerAndShowNothing_data() {
    // The step tells which call is expected to fail: opening, filling a field, opening a
    // subreport, or showing with nothing open.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("description");
    QTest::newRow("missing file") << 0 << "NoSuchReport.rpt";
    QTest::newRow("value the field refuses") << 1 << "Day";
    QTest::newRow("unknown subreport") << 2 << "no subreport named EMGDataReport";
    QTest::newRow("show without a report") << 3 << "No report is open.";
  }
  void failuresReachTheCallerAndShowNothing() {
    QFETCH(int, step);
    QFETCH(QString, description);
    testsupport::UiTestMode ui;
    // RunGuarded catches what the calls throw, reports it as a message and returns false.
    const bool ok = RunGuarded(nullptr, [&] {
      switch (step) {
        case 0: OpenReport(*ctx_, QFileInfo(fixture_).absolutePath() + "/NoSuchReport.rpt", {}); break;
        // The second field is a date, and this text cannot be read as one.
        case 1: OpenReport(*ctx_, fixture_, {"DR", "the twelfth"}); break;
        case 2:
          OpenReport(*ctx_, fixture_, {"DR"});
          OpenSubreport(*ctx_, "EMGDataReport", {"1"});
          break;
        case 3: ShowReport(*ctx_, "Census"); break;
      }
      // Reached only if the chosen step did not throw. For the first three steps a window would
      // then open and ok would be true, which fails the test.
      ShowReport(*ctx_, "Census");
    });
    QVERIFY(!ok);
    const ui::ShownMessage m = testsupport::lastMessage();
    QCOMPARE(m.title, QString("Notification"));
    // The message joins the cause with a fixed closing sentence, so both ends are checked and not
    // the whole text.
    QVERIFY2(m.text.contains(description) && m.text.endsWith("Please notify your IT department."), qPrintable(m.text));
    QVERIFY(area_->subWindowList().isEmpty());
  }

  void aFailedOpenKeepsTheReportHeldBefore() {
    OpenReport(*ctx_, fixture_, {"DR"});
    const std::shared_ptr<reports::Report> held = ctx_->CurrentReport;
    // A failed open must throw before the slot is replaced; the caller then still has the earlier
    // report.
    QVERIFY_THROWS_EXCEPTION(std::exception, OpenReport(*ctx_, fixture_ + ".missing", {}));
    QCOMPARE(ctx_->CurrentReport, held);
  }

  void openingRecordsTheLogon() {
    OpenReport(*ctx_, fixture_, {});
    // Compared with the current user's values: the report takes its logon from there, and the
    // hospital's name and address from the settings.
    const reports::Logon& logon = ctx_->CurrentReport->logon();
    QCOMPARE(logon.server, ctx_->CurrentUser->ServerName());
    QCOMPARE(logon.database, ctx_->CurrentUser->Database());
    QCOMPARE(logon.user, ctx_->CurrentUser->UserID());
    QCOMPARE(ctx_->CurrentReport->hospitalName(), kHospital);
    QCOMPARE(ctx_->CurrentReport->hospitalAddress(), kAddress);
  }

  void recordingKeepsWhatWasAskedWithoutReadingOrShowing() {
    // Created before the first call, so that the calls below are noted down and not carried out.
    ReportRecording recording;
    // The recorded viewer follows this setting, while the recorded medication sheet still has
    // print enabled.
    ctx_->ViewerPrintEnabled = false;
    OpenReport(*ctx_, ReportPath("EMG-NCVReport.Rpt"), {"F-100"});
    OpenSubreport(*ctx_, "NCVDataReport", {"F-100", "0041201"});
    OpenSubreport(*ctx_, "EMGDataReport", {"F-100", "0041201"});
    ShowReport(*ctx_, "EMG NCV", ReportOptions().withGroupTree());
    QVERIFY(ctx_->CurrentReport);  // a modeless viewer would still hold it
    OpenReport(*ctx_, ReportPath("RadioResult.Rpt"), {"a", "b"});
    ShowReport(*ctx_, "", ReportOptions().printedDirectly());
    // Recording keeps the slot's rules: a direct print and a medication sheet empty it, as they do
    // when really shown.
    QVERIFY(!ctx_->CurrentReport);
    OpenReport(*ctx_, ReportPath("CMSlip.rpt"), {});
    ShowReport(*ctx_, "Reprint Credit Memo Slip", ReportOptions().asMedicationSheet());
    QVERIFY(!ctx_->CurrentReport);

    const QList<ShownReport> shown = shownReports();
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[0].fileName(), QString("EMG-NCVReport.Rpt"));
    QCOMPARE(shown[0].file, ReportPath("EMG-NCVReport.Rpt"));
    QCOMPARE(shown[0].parameters, QVariantList{"F-100"});
    QCOMPARE(shown[0].subreports.size(), 2);
    // Subreports are kept in the order they were opened, so the second one is at index 1.
    QCOMPARE(shown[0].subreports[1].first, QString("EMGDataReport"));
    QCOMPARE(shown[0].subreports[1].second, (QVariantList{"F-100", "0041201"}));
    QCOMPARE(shown[0].caption, QString("EMG NCV"));
    QVERIFY(shown[0].groupTree && !shown[0].printDirectly && !shown[0].medicationSheet && !shown[0].printEnabled);
    QVERIFY(shown[1].printDirectly);
    QVERIFY(shown[2].medicationSheet && shown[2].printEnabled);
    QVERIFY(area_->subWindowList().isEmpty());

    // Starting the recording again drops the earlier entries.
    setReportRecording(true);
    QVERIFY(shownReports().isEmpty());
  }

  void datesPrintTheSameWhateverTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan);
    QTest::newRow("Filipino") << QLocale(QLocale::Filipino, QLocale::Philippines);
  }
  void datesPrintTheSameWhateverTheLocale() {
    QFETCH(QLocale, locale);
    // A default-constructed QLocale takes the current default, so this has to come before the
    // change.
    const QLocale saved;
    QLocale::setDefault(locale);
    // The third value is a date given to the note field, which elsewhere takes text. It must print
    // as 12/01/2026, month first, in every locale.
    OpenReport(*ctx_, fixture_, {"DR", QDate(2026, 12, 12), QDate(2026, 12, 1)});
    ShowReport(*ctx_, "Day Log");
    // Restored before the checks, because a failing check returns from the function and would
    // leave the changed locale to later tests.
    QLocale::setDefault(saved);
    const QString text = shownText(viewerIn(area_->subWindowList().constFirst()));
    QVERIFY2(text.contains("Station [DR] Day [12/12/2026] Note [12/01/2026]"), qPrintable(text));
    QVERIFY(text.contains("UPDATE BABY INFO:"));
  }

  void reportFilesLieBesideTheProgram() {
    QCOMPARE(ReportPath("NurseLogs.RPT"), QCoreApplication::applicationDirPath() + "/Reports/NurseLogs.RPT");
    // Besides the path, the file itself must be there, so the Reports folder has to lie beside the
    // test program too.
    QVERIFY2(QFile::exists(ReportPath("NurseLogs.RPT")), qPrintable(ReportPath("NurseLogs.RPT")));
  }
};

STATION_TEST(ReportOpeningTest);
#include "ReportOpeningTest.moc"
