// The entry box sits on its cell whatever scrolls the grid's rows: a current row
// scrolled under the column heading, or past the bottom of the rows' area, is
// scrolled back into view, and the box goes with it, keeping what was typed.
#include "AssessmentFixture.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "frmRecievable.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

using namespace charges;

namespace {

enum class EntryWindow { PostCharges, CashAssessment, AssessmentEntry, Receivables };

// Lines enough to scroll the grid of any of the windows.
constexpr int kScrolledLines = 60;

}  // namespace

Q_DECLARE_METATYPE(EntryWindow)

class EntryBoxScrollTest : public QObject {
  Q_OBJECT
  std::unique_ptr<AssessmentFixture> f_;
  std::unique_ptr<frmCharge> post_;
  std::unique_ptr<frmRecievable> late_;

  ui::EntryGridEditor& open(EntryWindow window) {
    switch (window) {
      case EntryWindow::PostCharges:
        post_ = OpenChargeWindow(f_->context, "0041201", "2612001");
        return post_->editor();
      case EntryWindow::Receivables:
        late_ = std::make_unique<frmRecievable>(f_->context);
        late_->resize(1000, 700);
        late_->show();
        late_->LoadReceivablePatient({"0041212", "2612012", "PERSONAL"});
        return late_->editor();
      case EntryWindow::CashAssessment: f_->openCash("0041204", "2612004"); break;
      case EntryWindow::AssessmentEntry: f_->openWalkIn(); break;
    }
    return f_->entry().editor();
  }

  // Keyed lines as the grid holds them, each with its number.
  static void fill(ui::FlexGrid& grid) {
    grid.setRows(kScrolledLines + 1);
    for (int row = 1; row <= kScrolledLines; ++row) {
      grid.setTextMatrix(row, 0, ui::EntryGridEditor::rowNumberText(row));
      grid.setTextMatrix(row, ColDept, "DR");
      grid.setTextMatrix(row, ColCode, "D005");
      grid.setTextMatrix(row, ColDescription, "NON-STRESS TEST");
      grid.setTextMatrix(row, ColQuantity, "1");
      grid.setTextMatrix(row, ColUnitPrice, "800");
      grid.setTextMatrix(row, ColAmount, "800");
    }
  }

  // Scrolls the rows as the nurse does: the scroll bar dragged to its end, or the wheel turned.
  static void scroll(ui::FlexGrid& grid, const QString& by, bool down) {
    QScrollBar& bar = *grid.verticalScrollBar();
    if (by == "scroll bar") {
      bar.setValue(down ? bar.maximum() : bar.minimum());
      return;
    }
    const QPoint at = grid.viewport()->rect().center();
    for (int turn = 0; turn < 20; ++turn) {
      QWheelEvent wheel(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(grid.viewport(), &wheel);
    }
  }

 private slots:
  void init() { f_ = std::make_unique<AssessmentFixture>(); }
  void cleanup() {
    post_.reset();
    late_.reset();
    f_.reset();
  }

  // (window, the current row's place, what scrolls) -> the row back in view, the box on its cell.
  void theBoxStaysOnItsCell_data() {
    QTest::addColumn<EntryWindow>("window");
    QTest::addColumn<bool>("underTheHeading");  // else past the bottom
    QTest::addColumn<QString>("by");
    const struct {
      EntryWindow window;
      const char* name;
    } windows[] = {{EntryWindow::PostCharges, "post charges"},
                   {EntryWindow::CashAssessment, "cash assessment"},
                   {EntryWindow::AssessmentEntry, "assessment entry"},
                   {EntryWindow::Receivables, "receivables"}};
    for (const auto& w : windows) {
      QTest::addRow("%s: under the heading by the scroll bar", w.name) << w.window << true << "scroll bar";
      QTest::addRow("%s: under the heading by the wheel", w.name) << w.window << true << "wheel";
      QTest::addRow("%s: past the bottom by the scroll bar", w.name) << w.window << false << "scroll bar";
      QTest::addRow("%s: past the bottom by the wheel", w.name) << w.window << false << "wheel";
    }
  }
  void theBoxStaysOnItsCell() {
    QFETCH(EntryWindow, window);
    QFETCH(bool, underTheHeading);
    QFETCH(QString, by);
    testsupport::UiTestMode ui;
    ui::EntryGridEditor& editor = open(window);
    ui::FlexGrid& grid = *editor.grid();
    QLineEdit& box = *editor.box();
    fill(grid);
    // The grid lays out its new rows when the events run, as on screen.
    QApplication::processEvents();
    QVERIFY(grid.verticalScrollBar()->maximum() > grid.verticalScrollBar()->minimum());

    const int row = underTheHeading ? 2 : kScrolledLines - 1;
    if (!underTheHeading) grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    grid.setRow(row);
    grid.setCol(ColDept);
    editor.EnterCell();
    QVERIFY(box.isVisible());
    QTest::keyClicks(&box, "M");

    scroll(grid, by, underTheHeading);
    QApplication::processEvents();

    const QRect cell = grid.visualRect(grid.model()->index(row, ColDept));
    QVERIFY2(grid.viewport()->rect().contains(cell), qPrintable(QString("row %1 at y %2").arg(row).arg(cell.y())));
    QWidget& container = *box.parentWidget();
    const QRect cellThere(grid.viewport()->mapTo(&container, cell.topLeft()), cell.size());
    const QHeaderView& heading = *grid.horizontalHeader();
    const QRect headingThere(heading.mapTo(&container, QPoint(0, 0)), heading.size());
    QVERIFY2(cellThere.contains(box.geometry().topLeft()),
             qPrintable(QString("box at y %1, its cell at y %2").arg(box.geometry().y()).arg(cellThere.y())));
    QVERIFY(!box.geometry().intersects(headingThere));
    QVERIFY(box.isVisible());
    QCOMPARE(box.text(), QString("M"));
    QCOMPARE(grid.row(), row);
  }
};

STATION_TEST(EntryBoxScrollTest);
#include "EntryBoxScrollTest.moc"
