// The station on a working day: the chart comes back after the windows it opened,
// long values show their start, and everything stays reachable on a small screen.
#include "ChartFixture.h"
#include "TestRegistry.h"
#include "WindowRegistry.h"
#include "ui/FlexGrid.h"
#include "ui/ScreenFit.h"
#include "ui/TextFit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

namespace {

// The station's main window shown at a size, the patient list open in it.
frmSearch& showStation(ChartFixture& f, const QSize& size) {
  mdiDRMenu& menu = f.withMainWindow();
  menu.resize(size);
  menu.show();
  return OpenPatientList(f.context);
}

// Enter on the list's row of the admission: the chart opens on it, loaded.
frmFinal* openFromList(ChartFixture& f, frmSearch& list, const QString& idNum) {
  ui::FlexGrid& grid = *list.mshflexList;
  const int row = grid.findRow(frmSearch::ColIDNum, idNum);
  if (row < 0) return nullptr;
  grid.setRow(row);
  QTest::keyClick(&grid, Qt::Key_Return);
  frmFinal* chart = f.context.ChartWindow;
  if (!chart || !QTest::qWaitFor([&] { return chart->txtId->text() == idNum && chart->tabSSTab1->isEnabled(); }))
    return nullptr;
  return chart;
}

QWidget* activeWindow(const ChartFixture& f) {
  QMdiSubWindow* active = f.context.MdiArea->activeSubWindow();
  return active ? active->widget() : nullptr;
}

// The part of the widget in sight without scrolling: what the chart's scroll
// area and the tab's around it leave shown.
QRect shownPart(const frmFinal& chart, const QWidget& widget) {
  QRect shown(widget.mapTo(&chart, QPoint(0, 0)), widget.size());
  for (const QWidget* around = widget.parentWidget(); around && around != &chart; around = around->parentWidget())
    shown &= QRect(around->mapTo(&chart, QPoint(0, 0)), around->size());
  return shown;
}

// Scrolls every scroll area around the widget, the innermost first, until it is in sight.
void scrollIntoSight(QWidget& widget) {
  for (QWidget* around = widget.parentWidget(); around; around = around->parentWidget())
    if (auto* scroll = qobject_cast<QScrollArea*>(around)) {
      scroll->ensureWidgetVisible(&widget);
      QCoreApplication::processEvents();
    }
}

// Whether the whole control can be brought into sight: where no scroll area of
// the window holds it, it lies whole inside the window; else that scroll area does.
bool reachable(QWidget& control, QWidget& window) {
  QWidget* shown = &control;
  for (QWidget* w = control.parentWidget(); w && w != &window; w = w->parentWidget())
    if (auto* scroll = qobject_cast<QAbstractScrollArea*>(w->parentWidget()); scroll && scroll->viewport() == w)
      shown = scroll;
  return window.rect().contains(QRect(shown->mapTo(&window, QPoint(0, 0)), shown->size()));
}

QString sizeText(const QSize& size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

}  // namespace

class ScreenFitTest : public QObject {
  Q_OBJECT

 private slots:
  void closingAWindowOfTheChartBringsTheChartBack_data() {
    QTest::addColumn<bool>("statement");
    QTest::newRow("F11 statement viewer") << true;
    QTest::newRow("charge window") << false;
  }
  void closingAWindowOfTheChartBringsTheChartBack() {
    QFETCH(bool, statement);
    ChartFixture f(true);
    frmSearch& list = showStation(f, QSize(1100, 760));
    frmFinal* chart = openFromList(f, list, "2612001");
    QVERIFY(chart);
    QCOMPARE(activeWindow(f), chart);
    if (statement)
      QTest::keyClick(chart->txtId, Qt::Key_F11);
    else {
      WindowArgs args = WindowArgs::Plain("Post Charges", chart);
      args.patient = chart->patient();
      Windows(f.context).showChild(f.context, "frmCharge", args);
    }
    QWidget* opened = activeWindow(f);
    QVERIFY(opened && opened != chart && opened != &list);
    QCOMPARE(f.context.MdiArea->subWindowList().size(), 3);

    f.context.MdiArea->activeSubWindow()->close();
    QTRY_COMPARE(f.context.MdiArea->subWindowList().size(), 2);
    QCOMPARE(activeWindow(f), chart);
  }

  // Laid out for 1100x760, the main window opens within a smaller screen.
  void theMainWindowOpensWithinTheScreen() {
    ChartFixture f(true);
    mdiDRMenu& menu = f.withMainWindow();
    const QRect area = ui::availableArea(menu);
    QVERIFY(!area.isEmpty());
    QVERIFY2(menu.width() <= area.width() && menu.height() <= area.height(), qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                                                                            .arg(menu.width())
                                                                                            .arg(menu.height())
                                                                                            .arg(area.width())
                                                                                            .arg(area.height())));
  }

  void leavingTheChartForAnotherPatientAsksWithTheChartInFront() {
    ChartFixture f(true);
    frmSearch& list = showStation(f, QSize(1100, 760));
    frmFinal* chart = openFromList(f, list, "2612001");
    QVERIFY(chart);
    OpenPatientList(f.context);
    QCOMPARE(activeWindow(f), &list);

    testsupport::queueAnswers({ui::Answer::No});
    const int row = list.mshflexList->findRow(frmSearch::ColIDNum, "2612002");
    list.mshflexList->setRow(row);
    QTest::keyClick(list.mshflexList, Qt::Key_Return);
    QCOMPARE(testsupport::lastMessage().text, QString("Do you want to close the current window?"));
    // Kept, the chart stays in front, where the question was asked.
    QCOMPARE(activeWindow(f), chart);
    QCOMPARE(chart->txtId->text(), QString("2612001"));
  }

  void headerBoxesShowTheStartOfLongValues() {
    ChartFixture f(true);
    frmSearch& list = showStation(f, QSize(800, 600));
    frmFinal* chart = openFromList(f, list, "2612004");
    QVERIFY(chart);
    const QString diagnosis = chart->txtDiagnosis->text();
    QVERIFY2(diagnosis.size() > 40, qPrintable(diagnosis));
    for (QLineEdit* box : chart->findChild<QWidget*>("fraHeader")->findChildren<QLineEdit*>()) {
      QCOMPARE(box->cursorPosition(), 0);
      QCOMPARE(box->toolTip(), box->text());
    }
    // The box is narrower than the diagnosis: its start is what shows.
    QVERIFY(chart->txtDiagnosis->fontMetrics().horizontalAdvance(diagnosis) > chart->txtDiagnosis->width());
    const QRect cursor = chart->txtDiagnosis->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY2(cursor.left() < chart->txtDiagnosis->width() / 4, qPrintable(QString::number(cursor.left())));
  }

  void aLongMembershipLeavesTheButtonsInPlace() {
    ChartFixture f(true);
    frmSearch& list = showStation(f, QSize(800, 600));
    frmFinal* chart = openFromList(f, list, "2612001");
    QVERIFY(chart);
    chart->cmdPrecautions->setVisible(true);
    QCoreApplication::processEvents();
    const QPoint precautions = chart->cmdPrecautions->pos();
    const QPoint exit = chart->cmdExit->pos();
    const int labelHeight = chart->lblPhilhealth[1]->height();

    chart->lblPhilhealth[1]->setText(" EMPLOYED-GOVERNMENT, OVERSEAS FILIPINO WORKER, SPONSORED MEMBER");
    QCoreApplication::processEvents();
    QCOMPARE(chart->cmdPrecautions->pos(), precautions);
    QCOMPARE(chart->cmdExit->pos(), exit);
    QCOMPARE(chart->lblPhilhealth[1]->height(), labelHeight);
    auto* label = qobject_cast<ui::ElidedLabel*>(chart->lblPhilhealth[1]);
    QVERIFY(label);
    QVERIFY2(label->shownText().endsWith(QChar(0x2026)), qPrintable(label->shownText()));
  }

  // A usual membership is shown whole beside a maximised chart.
  void theMembershipShowsWholeWhenMaximised() {
    ChartFixture f(true);
    frmSearch& list = showStation(f, QSize(1366, 768));
    frmFinal* chart = openFromList(f, list, "2612001");
    QVERIFY(chart);
    QCoreApplication::processEvents();
    auto* label = qobject_cast<ui::ElidedLabel*>(chart->lblPhilhealth[1]);
    QVERIFY(label);
    QCOMPARE(label->text(), QString(" EMPLOYED-PRIVATE"));
    QCOMPARE(label->shownText(), label->text());
  }

  void theWholeChartIsReachableAt800x600() {
    ChartFixture f(true);
    frmSearch& list = showStation(f, QSize(800, 600));
    frmFinal* chart = openFromList(f, list, "2612001");
    QVERIFY(chart);
    QCoreApplication::processEvents();
    auto* scroll = chart->findChild<QScrollArea*>("scrollChart");
    QVERIFY(scroll);
    // Nothing lies beyond the right edge; the way back is in sight at once.
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(shownPart(*chart, *chart->cmdExit).size(), chart->cmdExit->size());
    // The action bar stays below the scrolled part, both its rows in sight.
    QCOMPARE(chart->size(), f.context.MdiArea->viewport()->size());
    for (int index : {1, 5, 9}) {
      QPushButton* button = chart->cmdNextPatient.at(index);
      QVERIFY(!scroll->isAncestorOf(button));
      QVERIFY(chart->rect().contains(QRect(button->mapTo(chart, QPoint(0, 0)), button->size())));
    }
    // What lies below the visible part of the tabs is reached by scrolling.
    auto& save = ChartFixture::control<QPushButton>(*chart, "cmdSave");
    scrollIntoSight(save);
    QCOMPARE(shownPart(*chart, save).size(), save.size());
  }

  // The orders' buttons are in sight as the tab opens, without scrolling away
  // from the patient's name.
  void theRequestTabsButtonsAreInSightAt1024x768() {
    ChartFixture f(true);
    frmSearch& list = showStation(f, QSize(1024, 768));
    frmFinal* chart = openFromList(f, list, "2612001");
    QVERIFY(chart);
    QCoreApplication::processEvents();
    for (const char* name : {"cmdSave", "cmdDelete"}) {
      auto& button = ChartFixture::control<QPushButton>(*chart, name);
      QCOMPARE(shownPart(*chart, button).size(), button.size());
    }
    QCOMPARE(shownPart(*chart, *chart->txtId).size(), chart->txtId->size());
  }

  // Every window opened inside the main window keeps within its area, where
  // every button is in sight or reached by scrolling the window's own content,
  // never the area's.
  void registeredWindowsFitTheMainWindow_data() {
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("800x600") << QSize(800, 600);
  }
  void registeredWindowsFitTheMainWindow() {
    QFETCH(QSize, screen);
    ChartFixture f(true);
    frmSearch& list = showStation(f, screen);
    frmFinal* chart = openFromList(f, list, "2612001");
    QVERIFY(chart);
    QMdiArea& area = *f.context.MdiArea;
    QStringList wrong;
    for (const QString& name : Windows(f.context).windowNames()) {
      QWidget* window = f.showFromChart(*chart, name, name);
      if (!window) continue;
      QCoreApplication::processEvents();
      auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
      QVERIFY2(frame, qPrintable(name));
      const QRect view = area.viewport()->rect();
      if (!view.contains(frame->geometry()))
        wrong << QStringLiteral("%1: %2 at (%3,%4) in %5")
                     .arg(name, sizeText(frame->size()))
                     .arg(frame->x())
                     .arg(frame->y())
                     .arg(sizeText(view.size()));
      if (area.horizontalScrollBar()->maximum() > 0 || area.verticalScrollBar()->maximum() > 0)
        wrong << name + ": the main window's area scrolls";
      for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window) && !reachable(*button, *window))
          wrong << QStringLiteral("%1: \"%2\" out of reach").arg(name, button->text());
      delete frame;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable("\n" + wrong.join('\n')));
  }

  void patientListHeadingsShowInFull() {
    ChartFixture f(true);
    frmSearch& list = showStation(f, QSize(800, 600));
    const ui::FlexGrid& grid = *list.mshflexList;
    for (int col = frmSearch::ColHospNum; col <= frmSearch::ColBilled; ++col)
      QVERIFY2(grid.cutCellToolTip(0, col).isEmpty(), qPrintable(grid.textMatrix(0, col)));
    // The dates fit their columns too.
    for (int col : {int(frmSearch::ColAdmitted)})
      QVERIFY2(grid.cutCellToolTip(1, col).isEmpty(), qPrintable(grid.textMatrix(1, col)));
  }

  void orderGridHeadingsShowInFull() {
    ChartFixture f(true);
    frmFinal& chart = f.openChart("0041201", "2612001");
    const auto& orders = ChartFixture::control<ui::FlexGrid>(chart, "mshflexOrders");
    for (int col = 1; col < orders.cols(); ++col)
      QVERIFY2(orders.cutCellToolTip(0, col).isEmpty(), qPrintable(orders.textMatrix(0, col)));
  }
};

STATION_TEST(ScreenFitTest);
#include "ScreenFitTest.moc"
