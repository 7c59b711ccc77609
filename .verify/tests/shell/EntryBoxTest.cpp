// The entry windows as a nurse opens them in the main window: the box she types
// in stands over the cell it edits, below the grid's headings, from the start.
#include "ChartFixture.h"
#include "TestRegistry.h"
#include "ui/FlexGrid.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// The cell as the box's container sees it.
QRect cellIn(const ui::FlexGrid& grid, const QWidget& container, int row, int col) {
  const QRect cell = grid.visualRect(grid.model()->index(row, col));
  return QRect(grid.viewport()->mapTo(&container, cell.topLeft()), cell.size());
}

}  // namespace

class EntryBoxTest : public QObject {
  Q_OBJECT

 private slots:
  // Each window from the chart's button or the main menu's item that opens it.
  void theBoxOpensOverTheFirstRowsCell_data() {
    QTest::addColumn<QString>("window");  // opened from the chart
    QTest::addColumn<QString>("menu");    // else from the main menu
    QTest::newRow("post charges") << "frmCharge"
                                  << "";
    QTest::newRow("cash assessment") << "frmCashAssessment"
                                     << "";
    QTest::newRow("assessment entry") << ""
                                      << "mnuAssessmentEntry";
    QTest::newRow("receivables") << ""
                                 << "mnuRUpdate";
  }
  void theBoxOpensOverTheFirstRowsCell() {
    QFETCH(QString, window);
    QFETCH(QString, menu);
    ChartFixture f(true);
    mdiDRMenu& main = f.withMainWindow();
    main.resize(1366, 768 - 40);
    main.show();
    QWidget* shown = nullptr;
    if (!window.isEmpty()) {
      frmFinal& chart = f.openChart("0041201", "2612001");
      chart.ShowChild();
      shown = f.showFromChart(chart, window, window);
    } else {
      auto* item = main.findChild<QAction*>(menu);
      QVERIFY(item);
      item->trigger();
      QMdiSubWindow* child = main.MdiArea->activeSubWindow();
      shown = child ? child->widget() : nullptr;
    }
    QVERIFY(shown);
    QCoreApplication::processEvents();
    auto* grid = shown->findChild<ui::FlexGrid*>("mshflexEntry");
    auto* box = shown->findChild<QLineEdit*>("txtEntry");
    QVERIFY(grid && box);
    QVERIFY(box->isVisible());
    QCOMPARE(grid->row(), grid->fixedRows());
    const QRect cell = cellIn(*grid, *box->parentWidget(), grid->row(), grid->col());
    const QRect placed = box->geometry();
    const QString where = QStringLiteral("box at (%1, %2) %3x%4, cell at (%5, %6) %7x%8")
                              .arg(placed.x())
                              .arg(placed.y())
                              .arg(placed.width())
                              .arg(placed.height())
                              .arg(cell.x())
                              .arg(cell.y())
                              .arg(cell.width())
                              .arg(cell.height());
    // Its corner just inside the cell's, over the cell's middle, within the column.
    QVERIFY2(cell.contains(placed.topLeft()), qPrintable(where));
    QVERIFY2(placed.left() - cell.left() <= 2 && placed.top() - cell.top() <= 2, qPrintable(where));
    QVERIFY2(placed.bottom() >= cell.center().y(), qPrintable(where));
    QVERIFY2(placed.right() <= cell.right() + 1, qPrintable(where));
  }
};

STATION_TEST(EntryBoxTest);
#include "EntryBoxTest.moc"
