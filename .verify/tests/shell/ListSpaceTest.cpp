// The station's lists as a nurse reads them: headings whole in their columns,
// and on a maximised window enough rows in sight to work without scrolling.
#include "ChartFixture.h"
#include "TestRegistry.h"
#include "WindowRegistry.h"
#include "ui/FlexGrid.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <memory>

namespace {

// Every heading of the window's shown grids that its column cuts.
QStringList cutHeadings(QWidget& window, const QString& where) {
  QStringList cut;
  for (ui::FlexGrid* grid : window.findChildren<ui::FlexGrid*>()) {
    if (!grid->isVisibleTo(&window)) continue;
    for (int row = 0; row < grid->fixedRows(); ++row)
      for (int col = 0; col < grid->cols(); ++col)
        if (const QString text = grid->cutCellToolTip(row, col); !text.isEmpty())
          cut << QStringLiteral("%1 %2 column %3: \"%4\" in %5 pixels")
                     .arg(where, grid->objectName())
                     .arg(col)
                     .arg(text)
                     .arg(grid->columnWidth(col));
  }
  return cut;
}

// The data rows the grid shows whole below its headings, where neither the
// grid nor its window has to be scrolled: the part of the grid that every
// window and scroll area around it leaves in sight.
int rowsInSight(const ui::FlexGrid& grid) {
  // The headings are drawn above the view's rows.
  const QWidget* heading = grid.horizontalHeader();
  const QWidget* view = grid.viewport();
  const int headingHeight = heading->height();
  QRect shown(heading->mapToGlobal(QPoint(0, 0)), QSize(view->width(), headingHeight + view->height()));
  const int top = shown.top();
  for (const QWidget* around = grid.parentWidget(); around; around = around->parentWidget())
    shown &= QRect(around->mapToGlobal(QPoint(0, 0)), around->size());
  if (shown.top() > top) return 0;  // the headings are out of sight
  return qMax(0, shown.height() - headingHeight) / grid.verticalHeader()->defaultSectionSize();
}

}  // namespace

class ListSpaceTest : public QObject {
  Q_OBJECT

 private slots:
  // Each registered window, and the chart with each of its tabs in front.
  void headingsFitTheirColumns_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("tab");
    for (int tab = 0; tab < ChartTabCount; ++tab)
      QTest::newRow(qPrintable(QStringLiteral("chart tab %1").arg(tab))) << "" << tab;
    WindowRegistry registry;
    registerFeatureWindows(registry);
    for (const QString& name : registry.windowNames()) QTest::newRow(qPrintable(name)) << name << -1;
  }
  void headingsFitTheirColumns() {
    QFETCH(QString, window);
    QFETCH(int, tab);
    ChartFixture f(true);
    frmFinal& chart = f.openChart("0041201", "2612001");
    chart.resize(1366, 700);
    chart.show();
    std::unique_ptr<QWidget> opened;
    QWidget* shown = &chart;
    if (tab >= 0) {
      chart.selectTab(tab);
    } else {
      WindowArgs args = ChartFixture::argsFrom(chart, window);
      args.parent = nullptr;
      try {
        opened.reset(Windows(f.context).create(f.context, window, args));
      } catch (const std::exception& e) {
        QSKIP(e.what());
      }
      opened->show();
      shown = opened.get();
    }
    QCoreApplication::processEvents();
    const QStringList cut = cutHeadings(*shown, window.isEmpty() ? chart.tabSSTab1->tabText(tab) : window);
    QVERIFY2(cut.isEmpty(), qPrintable("\n" + cut.join('\n')));
  }

  // On the main window of a 1366x768 screen the lists a nurse works through
  // show five rows or more.
  void listsShowFiveRowsWhenMaximised_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("grid");
    QTest::newRow("the posted charges") << "frmCharge" << -1 << "mshflexList";
    QTest::newRow("the orders") << "" << int(TabRequests) << "mshflexOrders";
    QTest::newRow("the pending requests") << "" << int(TabActivity) << "mshflexProcessed(1)";
  }
  void listsShowFiveRowsWhenMaximised() {
    QFETCH(QString, window);
    QFETCH(int, tab);
    QFETCH(QString, grid);
    ChartFixture f(true);
    mdiDRMenu& menu = f.withMainWindow();
    menu.resize(1366, 768 - 40);
    menu.show();
    frmFinal& chart = f.openChart("0041201", "2612001");
    chart.ShowChild();
    QWidget* shown = &chart;
    if (tab >= 0) {
      chart.selectTab(tab);
    } else {
      shown = f.showFromChart(chart, window, window);
      QVERIFY(shown);
      qobject_cast<QMdiSubWindow*>(shown->parentWidget())->showMaximized();
    }
    QCoreApplication::processEvents();
    auto* list = shown->findChild<ui::FlexGrid*>(grid);
    QVERIFY(list && list->isVisible());
    QVERIFY2(
        rowsInSight(*list) >= 5,
        qPrintable(QStringLiteral("%1 rows in %2 pixels").arg(rowsInSight(*list)).arg(list->viewport()->height())));
  }
};

STATION_TEST(ListSpaceTest);
#include "ListSpaceTest.moc"
