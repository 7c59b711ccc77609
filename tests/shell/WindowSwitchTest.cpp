// Windows in the main window left for another and made active again: each
// has the focus on the control that had it when the nurse left it, and an open
// grid editor keeps its text and place, whichever way she switched. The area
// hides a window as another comes forward in front of it, and Qt hands a
// hidden window's focus on to its next control: the focus walked one control
// on with each switch.
#include "ChartFixture.h"
#include "LookupStationFixture.h"
#include "RateLookups.h"
#include "TestUi.h"
#include "TestRegistry.h"
#include "ui/ChildWindows.h"
#include "ui/FlexGrid.h"
#include "ui/ModalRunner.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

enum class Switch { WindowMenu, MenuDigit, FrameClick, NextWindow, Dialog };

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
    case Switch::Dialog: {
      // A modal dialog (a message of the main window's timers) comes and goes over the window in front.
      QDialog dialog(&main);
      dialog.setObjectName("OtherWindowsDialog");
      testsupport::onDialog("OtherWindowsDialog", [](QDialog& shown) {
        // Given the time to come in front; it is closed the same either way.
        static_cast<void>(QTest::qWaitForWindowActive(&shown));
        return int(QDialog::Accepted);
      });
      ui::ModalRunner::exec(dialog);
      // The window manager makes the main window active again.
      main.activateWindow();
      return QTest::qWaitForWindowActive(&main);
    }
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

// An editor left with a selection or a caret, in its window, and the window to switch to.
struct LeftEditor {
  QWidget* editor = nullptr;
  QMdiSubWindow* other = nullptr;
};

void typeInto(QWidget* control, const QString& keys) {
  QTest::keyClicks(control, keys);
  QTest::keyClick(control, Qt::Key_Return);
}

// Sets the editor's selection from `anchor` to `caret`.
void select(QWidget* editor, int anchor, int caret) {
  if (auto* box = qobject_cast<QLineEdit*>(editor)) {
    box->setSelection(anchor, caret - anchor);
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(editor)) {
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
  }
}

QString textOf(QWidget* editor) {
  if (auto* box = qobject_cast<QLineEdit*>(editor)) return box->text();
  if (auto* edit = qobject_cast<QPlainTextEdit*>(editor)) return edit->toPlainText();
  return {};
}

// Post Charges' quantity "1" after DR D002, its code box with "D005" keyed,
// the walk-in's quantity, the chart's note box.
LeftEditor leaveEditor(ChartFixture& f, frmFinal& chart, QMdiSubWindow& walkIn, const QString& editor) {
  mdiDRMenu& main = *f.mainWindow;
  if (editor == "walk-in quantity") {
    if (!bringForward(main, walkIn, Switch::WindowMenu)) return {};
    auto* name = walkIn.findChild<QLineEdit*>("txtName");
    if (!name) return {};
    name->setFocus();
    typeInto(name, "Dela Cruz, Ma. Lourdes ");
    QWidget* box = walkIn.findChild<QLineEdit*>("txtEntry");
    typeInto(box, "DR");
    typeInto(box, "D002");
    return {box, frameOf(&chart)};
  }
  if (editor == "note box") {
    if (!bringForward(main, *frameOf(&chart), Switch::WindowMenu)) return {};
    chart.selectTab(TabNotes);
    auto* notes = chart.findChild<QPlainTextEdit*>("txtNotesEntry");
    if (!notes) return {};
    notes->setFocus();
    QTest::keyClicks(notes, "Pt ate well, BP 110/70");
    return {notes, &walkIn};
  }
  // With the departments the chart hands it.
  WindowArgs args = ChartFixture::argsFrom(chart, "POST CHARGES");
  args.values = {{"lvwDepartments", ChargingDepartments(f.context)}, {"lblDeptCode", "DR"}};
  QWidget* charge = Windows(f.context).showChild(f.context, "frmCharge", args);
  if (!charge) return {};
  QCoreApplication::processEvents();
  QWidget* box = charge->findChild<QLineEdit*>("txtEntry");
  if (!box || !box->hasFocus()) return {};
  typeInto(box, "DR");
  if (editor == "quantity cell") {
    typeInto(box, "D002");
  } else {
    QTest::keyClicks(box, editor == "code box" ? "D005" : "D02");
  }
  return {box, frameOf(&chart)};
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

  // The editor as the nurse left it, its selection and caret: the key she
  // types after coming back replaces what was selected, or goes in at the
  // caret. Qt dropped a box's selection as its window went back, and a "2"
  // typed over the quantity "1" made 12.
  void theEditorIsAsTheNurseLeftIt_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("how");
    const QList<std::pair<const char*, Switch>> ways{{"Window menu", Switch::WindowMenu},
                                                     {"its digit", Switch::MenuDigit},
                                                     {"next window", Switch::NextWindow},
                                                     {"click on its frame", Switch::FrameClick},
                                                     {"a modal dialog", Switch::Dialog}};
    struct Editor {
      const char* name;
      int anchor, caret;  // -1: as the window left it
      const char* key;
      const char* typed;
    };
    const Editor editors[]{{"quantity cell", -1, -1, "2", "2"},
                           {"walk-in quantity", -1, -1, "3", "3"},
                           {"code box", 0, 4, "D", "D"},
                           {"code box", 4, 0, "D", "D"},
                           {"open grid editor", 1, 1, "0", "D002"},
                           {"note box", 7, 11, "poorly", "Pt ate poorly, BP 110/70"},
                           {"note box", 3, 3, "not ", "Pt not ate well, BP 110/70"}};
    for (const Editor& e : editors)
      for (const auto& [way, how] : ways)
        QTest::addRow("%s %d-%d, %s", e.name, e.anchor, e.caret, way)
            << QString(e.name) << e.anchor << e.caret << QString(e.key) << QString(e.typed) << int(how);
  }
  void theEditorIsAsTheNurseLeftIt() {
    QFETCH(QString, editor);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(int, how);
    LookupStationFixture f;
    frmFinal* chart = nullptr;
    QMdiSubWindow* walkIn = nullptr;
    QVERIFY(openChartAndWalkIn(f, chart, walkIn));
    mdiDRMenu& main = *f.mainWindow;
    const LeftEditor left = leaveEditor(f, *chart, *walkIn, editor);
    QVERIFY(left.editor && left.other);
    QMdiSubWindow* frame = frameOf(left.editor);
    QVERIFY(frame && frame != left.other);
    if (anchor >= 0) select(left.editor, anchor, caret);
    if (Switch(how) == Switch::FrameClick) {
      for (QMdiSubWindow* sub : main.MdiArea->subWindowList()) sub->showNormal();
      main.MdiArea->tileSubWindows();
      QCoreApplication::processEvents();
    }
    QCOMPARE(QApplication::focusWidget(), left.editor);
    if (anchor < 0) QCOMPARE(static_cast<QLineEdit*>(left.editor)->selectedText(), QString("1"));

    for (int round = 1; round <= 2; ++round) {
      if (Switch(how) == Switch::Dialog) {
        QVERIFY(bringForward(main, *left.other, Switch::Dialog));
      } else {
        QVERIFY(bringForward(main, *left.other, Switch(how)));
        QVERIFY(bringForward(main, *frame, Switch(how)));
      }
      QCOMPARE(QApplication::focusWidget(), left.editor);
    }
    QTest::keyClicks(QApplication::focusWidget(), key);
    QCOMPARE(textOf(left.editor), typed);
  }

  // Windows opened and closed many times over: a closed one is forgotten, and
  // a new one, maybe built where a closed one was, is kept as its own. Each,
  // hidden and shown again (Qt hands a hidden window's focus on to its next
  // control), has the focus where the nurse left it.
  void eachNewWindowIsKeptAsItsOwn() {
    ChartFixture f(true);
    frmFinal* chart = nullptr;
    QMdiSubWindow* walkIn = nullptr;
    QVERIFY(openChartAndWalkIn(f, chart, walkIn));
    for (int round = 1; round <= 40; ++round) {
      QWidget* charge = f.showFromChart(*chart, "frmCharge", "POST CHARGES");
      QVERIFY(charge);
      QCoreApplication::processEvents();
      QMdiSubWindow* frame = frameOf(charge);
      auto* refresh = charge->findChild<QPushButton*>("Command1(3)");
      QVERIFY(frame && refresh);
      refresh->setFocus();
      QCoreApplication::processEvents();
      QCOMPARE(QApplication::focusWidget(), refresh);
      frame->hide();
      frame->show();
      QCoreApplication::processEvents();
      QVERIFY2(QApplication::focusWidget() == refresh,
               qPrintable(QStringLiteral("window %1: the focus is on %2")
                              .arg(round)
                              .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                               : QStringLiteral("nothing"))));
      ui::closeWindow(*charge);
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY2(ui::windowsKept(*f.mainWindow->MdiArea) <= f.mainWindow->MdiArea->subWindowList().size(),
               qPrintable(QStringLiteral("window %1 closed: %2 kept for %3 open")
                              .arg(round)
                              .arg(ui::windowsKept(*f.mainWindow->MdiArea))
                              .arg(f.mainWindow->MdiArea->subWindowList().size())));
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
