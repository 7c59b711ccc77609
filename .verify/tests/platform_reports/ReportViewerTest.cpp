/*
 * Drives a report viewer through its own widgets and checks paging, zoom, the group tree, printing
 * and saving as PDF. A test builds its own viewer on the three-page report made here, whose page
 * texts tell which page is on screen or in a written file. Where a dialog opens, the test holds a
 * UiTestMode and registers a handler for the dialog's class before the click that opens it. The
 * handler sets the path and returns the dialog's result, and the test then reads the file or the
 * return value.
 */
#include "PdfText.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "reports/RenderedReport.h"
#include "reports/ReportViewer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Three pages, each saying which it is, with a group starting on pages 1 and 3.
std::shared_ptr<reports::RenderedReport> threePages() {
  auto report = std::make_shared<reports::RenderedReport>();
  report->name = "Census.rpt";
  report->fontFamily = "DejaVu Sans";
  report->layout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
  for (int p = 1; p <= 3; ++p) {
    reports::PageItem item;
    item.rect = QRectF(36, 36, 300, 12);
    item.text = QStringLiteral("PAGE %1 OF THE CENSUS").arg(p);
    report->pages.append(reports::Page{{item}});
  }
  // The third value is the page counted from 0: WARD B's 2 is the page that reads PAGE 3, where
  // the group tree test expects to land.
  report->groups = {{"WARD A", 0, 0, 36}, {"WARD B", 0, 2, 36}};
  return report;
}

}  // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the rows for the slot of
// the same name and is not run as a test itself.
class ReportViewerTest : public QObject {
  Q_OBJECT

 private slots:
  void pagesAreWalkedWithTheButtons() {
    reports::ReportViewer viewer;
    viewer.setReport(threePages());
    // currentPage() counts from 0 and the label from 1, so 0 goes with "Page 1 of 3".
    QCOMPARE(viewer.currentPage(), 0);
    QCOMPARE(viewer.lblPage->text(), QString("Page 1 of 3"));
    QVERIFY(!viewer.cmdFirstPage->isEnabled() && !viewer.cmdPreviousPage->isEnabled());
    viewer.cmdNextPage->click();
    QCOMPARE(viewer.currentPageText(), QString("PAGE 2 OF THE CENSUS"));
    viewer.cmdLastPage->click();
    QCOMPARE(viewer.lblPage->text(), QString("Page 3 of 3"));
    QVERIFY(!viewer.cmdNextPage->isEnabled() && !viewer.cmdLastPage->isEnabled());
    viewer.cmdPreviousPage->click();
    QCOMPARE(viewer.currentPage(), 1);
    viewer.cmdFirstPage->click();
    QCOMPARE(viewer.currentPageText(), QString("PAGE 1 OF THE CENSUS"));
    // A page past the end is held to the last one: 99 gives 2, the third page counted from 0.
    viewer.showPage(99);
    QCOMPARE(viewer.currentPage(), 2);
  }

  void zoomScalesThePage() {
    reports::ReportViewer viewer;
    viewer.setReport(threePages());
    viewer.setZoom(100);
    // Measured here rather than written as a number, so the check below rests on the ratio of the
    // two zooms and not on the screen's resolution.
    const int width100 = viewer.lblPageImage->pixmap().width();
    viewer.setZoom(125);
    QCOMPARE(viewer.zoom(), 125);
    QCOMPARE(viewer.cboZoom->currentText(), QString("125%"));
    // A pixmap's width is a whole number, so a pixel is allowed for rounding: a width of 850 would
    // ask for 1062.5.
    QVERIFY(qAbs(viewer.lblPageImage->pixmap().width() - width100 * 1.25) <= 1);
    viewer.setZoom(130);
    QCOMPARE(viewer.cboZoom->currentText(), QString("130%"));
    viewer.setZoom(5000);
    QCOMPARE(viewer.zoom(), 400);
    viewer.cboZoom->setCurrentIndex(viewer.cboZoom->findText("50%"));
    // Qt sends activated() only when the user picks an entry, not when code sets the index, so the
    // test sends it to stand for the pick.
    emit viewer.cboZoom->activated(viewer.cboZoom->currentIndex());
    QCOMPARE(viewer.zoom(), 50);
  }

  void zoomWithinWidthShowsThePagesWholeWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("groupTree");
    QTest::addColumn<bool>("documentedZoom");
    // The last value tells whether the full 125% is reached. At 96 dots to the inch a Letter page,
    // 8.5 inches wide, needs 1020 pixels at 125%: 1400 has room for that even beside the tree, 700
    // has not.
    QTest::newRow("wide") << 1400 << false << true;
    QTest::newRow("narrow") << 700 << false << false;
    QTest::newRow("wide beside the group tree") << 1400 << true << true;
    QTest::newRow("narrow beside the group tree") << 1000 << true << false;
  }
  void zoomWithinWidthShowsThePagesWholeWidth() {
    QFETCH(int, width);
    QFETCH(bool, groupTree);
    QFETCH(bool, documentedZoom);
    reports::ReportViewer viewer;
    viewer.setReport(threePages());
    viewer.setGroupTreeVisible(groupTree);
    viewer.resize(width, 600);
    viewer.show();
    viewer.setZoomWithinWidth(125);
    // Comparing the two truths checks both ways: a wide viewer must reach 125, and a narrow one
    // must stay off it.
    QCOMPARE(viewer.zoom() == 125, documentedZoom);
    QVERIFY(viewer.zoom() <= 125 && viewer.zoom() >= 10);
    // Lets waiting layout and resize events run, so that the viewport has its final width before
    // the page is held against it.
    QCoreApplication::processEvents();
    QVERIFY2(viewer.lblPageImage->pixmap().width() <= viewer.scrollPage->viewport()->width(),
             qPrintable(QStringLiteral("page %1 in %2")
                            .arg(viewer.lblPageImage->pixmap().width())
                            .arg(viewer.scrollPage->viewport()->width())));
  }

  // The page is drawn once for each page and zoom shown, when it is painted or
  // asked for: zooms set before then draw nothing.
  void aPageIsDrawnOncePerPageAndZoom() {
    reports::ReportViewer viewer;
    viewer.resize(700, 600);
    viewer.setReport(threePages());
    viewer.setZoomWithinWidth(125);
    // Widened before the first show: the zoom for 700 pixels is replaced by 125 without ever being
    // drawn, which is why the count below is 1.
    viewer.resize(1400, 600);
    viewer.show();
    QCoreApplication::processEvents();
    // repaint() paints at once, where update() would only ask for it, so the count is settled when
    // it is read.
    viewer.lblPageImage->repaint();
    QCOMPARE(viewer.zoom(), 125);
    const int width125 = viewer.lblPageImage->pixmap().width();
    QCOMPARE(viewer.lblPageImage->drawnPages(), 1);
    QCOMPARE(viewer.lblPageImage->size(), viewer.lblPageImage->pixmap().size());
    viewer.setZoom(125);
    viewer.lblPageImage->repaint();
    QCOMPARE(viewer.lblPageImage->drawnPages(), 1);
    // 300 gives way to 50 before anything paints, so the two calls add one drawing, not two.
    viewer.setZoom(300);
    viewer.setZoom(50);
    // 50 / 125 is 0.4. Asking for the pixmap is what draws the page here, so no repaint is needed
    // before counting.
    QVERIFY(qAbs(viewer.lblPageImage->pixmap().width() - width125 * 0.4) <= 1);
    QCOMPARE(viewer.lblPageImage->drawnPages(), 2);
    viewer.cmdNextPage->click();
    viewer.lblPageImage->repaint();
    QCOMPARE(viewer.lblPageImage->drawnPages(), 3);
    viewer.setReport(nullptr);
    QVERIFY(viewer.lblPageImage->pixmap().isNull());
    QCOMPARE(viewer.lblPageImage->drawnPages(), 3);
  }

  void aChosenZoomStaysWhenTheViewerIsResized() {
    reports::ReportViewer viewer;
    viewer.setReport(threePages());
    viewer.resize(1400, 600);
    viewer.show();
    viewer.setZoomWithinWidth(125);
    // Until a zoom is chosen, the zoom within the width follows the viewer's size, so it drops
    // when the viewer narrows.
    viewer.resize(700, 600);
    QVERIFY(viewer.zoom() < 125);
    viewer.cboZoom->setCurrentIndex(viewer.cboZoom->findText("150%"));
    emit viewer.cboZoom->activated(viewer.cboZoom->currentIndex());
    viewer.resize(600, 600);
    QCOMPARE(viewer.zoom(), 150);
  }

  void groupTreeLeadsToTheGroupsPage() {
    reports::ReportViewer viewer;
    viewer.setReport(threePages());
    viewer.setGroupTreeVisible(true);
    QCOMPARE(viewer.treeGroups->topLevelItemCount(), 2);
    QTreeWidgetItem* wardB = viewer.treeGroups->topLevelItem(1);
    QCOMPARE(wardB->text(0), QString("WARD B"));
    emit viewer.treeGroups->itemClicked(wardB, 0);
    QCOMPARE(viewer.currentPageText(), QString("PAGE 3 OF THE CENSUS"));
    viewer.setGroupTreeVisible(false);
    QVERIFY(!viewer.groupTreeVisible());
  }

  void disabledPrintShowsNoDialog() {
    testsupport::UiTestMode ui;
    reports::ReportViewer viewer;
    viewer.setReport(threePages());
    viewer.setPrintEnabled(false);
    QVERIFY(!viewer.cmdPrint->isEnabled());
    // Called directly, past the disabled button, printing is still refused.
    QVERIFY(!viewer.printReport());
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
  }

  void printGoesToThePrinterChosenInTheDialog() {
    testsupport::UiTestMode ui;
    QTemporaryDir dir;
    const QString path = dir.filePath("printed.pdf");
    reports::ReportViewer viewer;
    viewer.setReport(threePages());
    testsupport::onDialog("QPrintDialog", [&](QDialog& d) {
      // Qt prints to a PDF file when the output name ends in .pdf, so the test needs no real
      // printer.
      static_cast<QPrintDialog&>(d).printer()->setOutputFileName(path);
      return int(QDialog::Accepted);
    });
    viewer.cmdPrint->click();
    const QString text = testsupport::pdfText(path);
    // A form feed parts the pages, so this one comparison checks that each page is there once and
    // in order.
    QCOMPARE(text, QString("PAGE 1 OF THE CENSUS\fPAGE 2 OF THE CENSUS\fPAGE 3 OF THE CENSUS"));

    testsupport::onDialog("QPrintDialog", [](QDialog&) { return int(QDialog::Rejected); });
    QVERIFY(!viewer.printReport());
  }

  void savesAsPdfWhereTheUserChose() {
    testsupport::UiTestMode ui;
    QTemporaryDir dir;
    const QString path = dir.filePath("census.pdf");
    reports::ReportViewer viewer;
    viewer.setReport(threePages());
    testsupport::onDialog("QFileDialog", [&](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(path);
      return int(QDialog::Accepted);
    });
    viewer.cmdExport->click();
    QVERIFY(testsupport::pdfText(path).contains("PAGE 3 OF THE CENSUS"));

    testsupport::onDialog("QFileDialog", [](QDialog&) { return int(QDialog::Rejected); });
    QVERIFY(!viewer.exportReport());
  }

  void aFailedSaveReachesTheOwnersGuard() {
    testsupport::UiTestMode ui;
    reports::ReportViewer viewer;
    viewer.setReport(threePages());
    QString caught;
    // The guard runs the action itself, so what the save throws is caught here and does not travel
    // on through Qt's signal handling.
    viewer.setGuard([&](const std::function<void()>& action) {
      try {
        action();
      } catch (const std::exception& e) {
        caught = e.what();
      }
    });
    testsupport::onDialog("QFileDialog", [](QDialog& d) {
      // The folder is not there, so the file cannot be written; the error's text must name this
      // path.
      static_cast<QFileDialog&>(d).selectFile("/no/such/folder/census.pdf");
      return int(QDialog::Accepted);
    });
    viewer.cmdExport->click();
    QVERIFY2(caught.contains("/no/such/folder/census.pdf"), qPrintable(caught));
  }
};

STATION_TEST(ReportViewerTest);
#include "ReportViewerTest.moc"
