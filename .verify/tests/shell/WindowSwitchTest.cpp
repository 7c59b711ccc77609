// Windows in the main window left for another and made active again: each
// has the focus on the control that had it when the nurse left it, and an open
// grid editor keeps its text and place, whichever way she switched. The area
// hides a window as another comes forward in front of it, and Qt hands a
// hidden window's focus on to its next control: the focus walked one control
// on with each switch.
#include "ChartFixture.h"
#include "TestRegistry.h"
#include "ui/FlexGrid.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

enum class Switch { WindowMenu, MenuDigit, FrameClick, NextWindow };

QMdiSubWindow* frameOf(QWidget* control) {
  for (QWidget* w = control; w; w = w->parentWidget())
    if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) return frame;
  return nullptr;
}

QMenu* windowMenu(mdiDRMenu& main) { return main.findChild<QAction*>("mnuWindow")->menu(); }

// The Window menu's entries, filled as it is when the nurse opens it.
QList<QAction*> windowEntries(mdiDRMenu& main) {
  QMenu* menu = windowMenu(main);
  emit menu->aboutToShow();
  const QList<QAction*> actions = menu->actions();
  return actions.mid(actions.indexOf(main.findChild<QAction*>("mnuWindowBar0")) + 1);
}

// Brings the frame forward the chosen way; false when that way could not reach it.
bool bringForward(mdiDRMenu& main, QMdiSubWindow& frame, Switch how) {
  QMdiArea& area = *main.MdiArea;
  const int index = int(area.subWindowList(QMdiArea::CreationOrder).indexOf(&frame));
  switch (how) {
    case Switch::WindowMenu: {
      const QList<QAction*> entries = windowEntries(main);
      if (index < 0 || index >= entries.size()) return false;
      entries[index]->trigger();
      break;
    }
    case Switch::MenuDigit: {
      QMenu* menu = windowMenu(main);
      menu->popup(main.mapToGlobal(QPoint(20, 20)));
      if (!QTest::qWaitForWindowExposed(menu)) return false;
      QTest::keyClick(menu, Qt::Key(Qt::Key_1 + index));
      break;
    }
    case Switch::FrameClick: {
      // The title bar, clear of its buttons.
      const int title = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame);
      const QPoint onTitle(frame.width() / 3, title / 2);
      QTest::mousePress(&frame, Qt::LeftButton, {}, onTitle);
      QTest::mouseRelease(&frame, Qt::LeftButton, {}, onTitle);
      break;
    }
    case Switch::NextWindow:
      for (int i = 0; i < area.subWindowList().size() && area.activeSubWindow() != &frame; ++i)
        area.activateNextSubWindow();
      break;
  }
  QCoreApplication::processEvents();
  return area.activeSubWindow() == &frame;
}

// The main window at a laptop's size, the chart of 2612001 in it, then the
// walk-in window from its menu, in front.
bool openChartAndWalkIn(ChartFixture& f, frmFinal*& chart, QMdiSubWindow*& walkIn) {
  mdiDRMenu& main = f.withMainWindow();
  main.resize(1366, 728);
  main.show();
  if (!QTest::qWaitForWindowActive(&main)) return false;
  chart = &f.openChart("0041201", "2612001");
  chart->ShowChild();
  main.findChild<QAction*>("mnuAssessmentEntry")->trigger();
  walkIn = main.MdiArea->activeSubWindow();
  QCoreApplication::processEvents();
  return walkIn && walkIn != frameOf(chart);
}

}  // namespace

class WindowSwitchTest : public QObject {
  Q_OBJECT

 private slots:
  void theFocusStaysWhereTheNurseLeftIt_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("how");
    const QList<std::pair<const char*, Switch>> ways{{"Window menu", Switch::WindowMenu},
                                                     {"its digit", Switch::MenuDigit},
                                                     {"click on its frame", Switch::FrameClick},
                                                     {"next window", Switch::NextWindow}};
    for (const char* window : {"vital signs", "post charges", "walk-in", "chart", "notes"})
      for (const auto& [way, how] : ways) QTest::addRow("%s, %s", window, way) << QString(window) << int(how);
  }
  void theFocusStaysWhereTheNurseLeftIt() {
    QFETCH(QString, window);
    QFETCH(int, how);
    ChartFixture f(true);
    frmFinal* chartWindow = nullptr;
    QMdiSubWindow* walkIn = nullptr;
    QVERIFY(openChartAndWalkIn(f, chartWindow, walkIn));
    mdiDRMenu& main = *f.mainWindow;
    frmFinal& chart = *chartWindow;

    QWidget* control = nullptr;
    ui::FlexGrid* grid = nullptr;
    QString typed;
    QMdiSubWindow* other = walkIn;
    if (window == "vital signs" || window == "notes" || window == "chart") {
      QVERIFY(bringForward(main, *frameOf(&chart), Switch::WindowMenu));
      if (window == "vital signs") {
        chart.selectTab(TabVitalSigns);
        control = chart.findChild<QLineEdit*>("txtTemperature");
      } else if (window == "notes") {
        chart.selectTab(TabNotes);
        control = chart.findChild<QPlainTextEdit*>("txtNotesEntry");
      } else {
        control = chart.findChild<QPushButton*>("cmdPrecautions");
      }
    } else if (window == "post charges") {
      QWidget* charge = f.showFromChart(chart, "frmCharge", "POST CHARGES");
      QVERIFY(charge);
      QCoreApplication::processEvents();
      grid = charge->findChild<ui::FlexGrid*>("mshflexEntry");
      control = charge->findChild<QLineEdit*>("txtEntry");
      QVERIFY(grid && control && control->hasFocus());
      // The department keyed, half the code in the editor.
      QTest::keyClicks(control, "DR");
      QTest::keyClick(control, Qt::Key_Return);
      QTest::keyClicks(control, "D0");
      typed = "D0";
      other = frameOf(&chart);
    } else {
      QVERIFY(bringForward(main, *walkIn, Switch::WindowMenu));
      control = walkIn->findChild<QPushButton*>("Command1(1)");
      other = frameOf(&chart);
    }
    QVERIFY(control);
    QMdiSubWindow* frame = frameOf(control);
    QVERIFY(frame && other && frame != other);
    control->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), control);
    const int row = grid ? grid->row() : -1;
    const int col = grid ? grid->col() : -1;
    if (Switch(how) == Switch::FrameClick) {
      for (QMdiSubWindow* sub : main.MdiArea->subWindowList()) sub->showNormal();
      main.MdiArea->tileSubWindows();
      QCoreApplication::processEvents();
      QCOMPARE(QApplication::focusWidget(), control);
    }

    // Away and back, three times: each time the focus walked on.
    for (int round = 1; round <= 3; ++round) {
      QVERIFY(bringForward(main, *other, Switch(how)));
      QVERIFY(bringForward(main, *frame, Switch(how)));
      QVERIFY2(QApplication::focusWidget() == control,
               qPrintable(QStringLiteral("round %1: the focus is on %2")
                              .arg(round)
                              .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                               : QStringLiteral("nothing"))));
    }
    if (grid) {
      QCOMPARE(static_cast<QLineEdit*>(control)->text(), typed);
      QVERIFY(control->isVisible());
      QCOMPARE(grid->row(), row);
      QCOMPARE(grid->col(), col);
    }
  }

  // A click on a control of a window left behind brings the window forward
  // with the focus where she clicked, and that control is the one it keeps.
  void aClickOnAControlKeepsTheClick() {
    ChartFixture f(true);
    frmFinal* chartWindow = nullptr;
    QMdiSubWindow* walkIn = nullptr;
    QVERIFY(openChartAndWalkIn(f, chartWindow, walkIn));
    mdiDRMenu& main = *f.mainWindow;
    frmFinal& chart = *chartWindow;
    QVERIFY(bringForward(main, *frameOf(&chart), Switch::WindowMenu));
    chart.selectTab(TabVitalSigns);
    auto* temperature = chart.findChild<QLineEdit*>("txtTemperature");
    auto* pulse = chart.findChild<QLineEdit*>("txtPulserate");
    QVERIFY(temperature && pulse);
    temperature->setFocus();
    for (QMdiSubWindow* sub : main.MdiArea->subWindowList()) sub->showNormal();
    main.MdiArea->tileSubWindows();
    QVERIFY(bringForward(main, *walkIn, Switch::WindowMenu));
    QVERIFY(pulse->isVisible());

    QTest::mouseClick(pulse, Qt::LeftButton);
    QCOMPARE(main.MdiArea->activeSubWindow(), frameOf(&chart));
    QCOMPARE(QApplication::focusWidget(), pulse);
    QVERIFY(bringForward(main, *walkIn, Switch::WindowMenu));
    QVERIFY(bringForward(main, *frameOf(&chart), Switch::WindowMenu));
    QCOMPARE(QApplication::focusWidget(), pulse);
  }
};

#include "WindowSwitchTest.moc"
STATION_TEST(WindowSwitchTest);
