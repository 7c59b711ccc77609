// Alt and a letter act on one control: where two visible controls of a window
// share the letter, it only moves the focus between them and does nothing.
#include "ChartFixture.h"
#include "TestRegistry.h"
#include "WindowRegistry.h"
#include "ui/AccessKeys.h"
#include "ui/LabelButton.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcutEvent>
#include <QSignalSpy>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace {

// Every access key the window's visible controls answer, with who answers it.
QMap<QChar, QStringList> keysOf(QWidget& window) {
  QMap<QChar, QStringList> keys;
  for (const ui::AccessKeyHolder& holder : ui::accessKeyHolders(window)) {
    const QString owner = qobject_cast<QTabBar*>(holder.widget)    ? QStringLiteral("tab")
                          : qobject_cast<QMenuBar*>(holder.widget) ? QStringLiteral("menu")
                                                                   : holder.widget->objectName();
    keys[holder.key] << owner + " \"" + holder.text + "\"";
  }
  return keys;
}

QStringList clashesNow(QWidget& window, const QString& where) {
  QStringList clashes;
  const QMap<QChar, QStringList> keys = keysOf(window);
  for (auto it = keys.begin(); it != keys.end(); ++it)
    if (it.value().size() > 1) clashes << where + ": Alt+" + it.key() + " " + it.value().join(", ");
  return clashes;
}

// The window as shown, then with each tab of each of its tab sets in front.
QStringList clashesOf(QWidget& window, const QString& name) {
  QStringList clashes = clashesNow(window, name);
  for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
    if (!tabs->isVisibleTo(&window)) continue;
    const int shown = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
      if (!tabs->isTabEnabled(i)) continue;
      tabs->setCurrentIndex(i);
      clashes << clashesNow(window, name + " [" + tabs->tabText(i) + "]");
    }
    tabs->setCurrentIndex(shown);
  }
  clashes.removeDuplicates();
  return clashes;
}

// Where Alt and a letter would act; keeps it from acting.
class ShortcutTaker : public QObject {
 public:
  ShortcutTaker() { qApp->installEventFilter(this); }
  ~ShortcutTaker() override { qApp->removeEventFilter(this); }

  QList<QPair<QPointer<QObject>, bool>> taken;  // receiver, ambiguous

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Shortcut) return false;
    taken.append({watched, static_cast<QShortcutEvent*>(event)->isAmbiguous()});
    return true;
  }
};

void pressAlt(QChar key) {
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus ? focus : QApplication::activeWindow(), Qt::Key(key.toUpper().unicode()), Qt::AltModifier);
}

// Who takes Alt and the key, as "the window", "the menu bar" or what went wrong.
QString takerOf(QChar key, QWidget& window, QMenuBar& menuBar) {
  ShortcutTaker taker;
  pressAlt(key);
  QCoreApplication::processEvents();
  if (taker.taken.size() != 1) return QStringLiteral("%1 takers").arg(taker.taken.size());
  const auto [receiver, ambiguous] = taker.taken.first();
  if (ambiguous) return "ambiguous";
  if (receiver == &menuBar) return "the menu bar";
  auto* widget = qobject_cast<QWidget*>(receiver.data());
  if (widget && (widget == &window || window.isAncestorOf(widget))) return "the window";
  return receiver ? receiver->objectName() : "nobody";
}

// Puts in front the page of every tab set, inside the window, that holds the control.
void bringPagesInFront(QWidget& control, const QWidget& window) {
  for (QWidget* inside = &control; inside && inside != &window; inside = inside->parentWidget())
    for (QWidget* tabs = inside->parentWidget(); tabs && tabs != &window; tabs = tabs->parentWidget())
      if (auto* set = qobject_cast<QTabWidget*>(tabs); set && set->indexOf(inside) >= 0) {
        set->setCurrentWidget(inside);
        break;
      }
}

// Counts the control's clicks, with whatever it does on a click cut off.
std::unique_ptr<QSignalSpy> clicksOf(QWidget& control) {
  if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
    button->disconnect(SIGNAL(clicked(bool)));
    return std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked);
  }
  auto* label = qobject_cast<ui::LabelButton*>(&control);
  if (!label) return nullptr;
  label->disconnect(SIGNAL(clicked()));
  return std::make_unique<QSignalSpy>(label, &ui::LabelButton::clicked);
}

// The main window at 1024x768 in front, every patient menu on.
mdiDRMenu& showMainWindow(ChartFixture& f) {
  mdiDRMenu& menu = f.withMainWindow();
  menu.resize(1024, 768);
  menu.show();
  menu.activateWindow();
  menu.setPatientMenus(true);
  return menu;
}

}  // namespace

class AccessKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void accessKeyReading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::newRow("first letter") << "&Save"
                                  << "s";
    QTest::newRow("inside, upper case") << "Se&Nd Requests"
                                        << "n";
    QTest::newRow("a plain ampersand") << "Tom && Jerry"
                                       << "";
    QTest::newRow("after a plain ampersand") << "R && &D"
                                             << "d";
    QTest::newRow("trailing ampersand") << "Save&"
                                        << "";
    QTest::newRow("none") << "Refresh"
                          << "";
  }
  void accessKeyReading() {
    QFETCH(QString, text);
    QFETCH(QString, key);
    const QChar found = ui::accessKey(text);
    QCOMPARE(found.isNull() ? QString() : QString(found), key);
  }

  // Every registered window, opened from the chart of a demo patient.
  void noRegisteredWindowSharesAnAccessKey() {
    ChartFixture f(true);
    f.withMainWindow();
    frmFinal& chart = f.openChart("0041201", "2612001");
    QStringList clashes;
    WindowRegistry& registry = Windows(f.context);
    for (const QString& name : registry.windowNames()) {
      WindowArgs args;
      args.caption = name;
      args.patient = chart.patient();
      args.chart = &chart;
      std::unique_ptr<QWidget> window;
      try {
        window.reset(registry.create(f.context, name, args));
      } catch (const std::exception& e) {
        qWarning("%s did not open: %s", qPrintable(name), e.what());
        continue;
      }
      window->show();
      clashes << clashesOf(*window, name);
    }
    QVERIFY2(clashes.isEmpty(), qPrintable("\n" + clashes.join('\n')));
  }

  // Inside the main window, a letter that a window shares with the menu bar
  // goes to the window's control alone; a letter it leaves free opens the menu.
  void theWindowInFrontAnswersBeforeTheMenuBar() {
    ChartFixture f(true);
    mdiDRMenu& menu = showMainWindow(f);
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    frmFinal& chart = f.openChart("0041201", "2612001");
    chart.ShowChild();
    const QMap<QChar, QStringList> menuKeys = keysOf(*menu.menuBar());
    QVERIFY(menuKeys.contains(u'e') && menuKeys.contains(u'r') && menuKeys.contains(u'd'));
    QStringList wrong;
    for (const QString& name : Windows(f.context).windowNames()) {
      const QPointer<QWidget> window = f.showFromChart(chart, name, name);
      if (!window) continue;
      QCoreApplication::processEvents();
      // A window with nothing enabled to take the focus first gets it as a click into it would give it.
      if (!window->isAncestorOf(QApplication::focusWidget()))
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
          if (button->isVisible() && button->isEnabled()) {
            button->setFocus();
            break;
          }
      const QMap<QChar, QStringList> keys = keysOf(*window);
      bool menuChecked = false;
      for (auto it = menuKeys.begin(); it != menuKeys.end(); ++it) {
        const bool shared = keys.contains(it.key());
        if (!shared && menuChecked) continue;
        menuChecked = menuChecked || !shared;
        const QString expected = shared ? "the window" : "the menu bar";
        const QString taker = takerOf(it.key(), *window, *menu.menuBar());
        if (taker != expected)
          wrong << QStringLiteral("%1: Alt+%2 went to %3, not %4").arg(name, it.key(), taker, expected);
      }
      QVERIFY2(menu.menuBar()->isEnabled(), qPrintable(name));
      if (window)
        if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) delete frame;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable("\n" + wrong.join('\n')));
  }

  // The chart's tab strip and the page in front share a letter: the page's
  // control takes it (once, without a second press); a letter only the strip
  // answers still selects its tab.
  void thePageInFrontAnswersBeforeTheTabStrip_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("typedInto");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("selected");
    QTest::newRow("Alt+S on the requests saves, not \"&Send Requests\"")
        << int(TabRequests) << "" << QChar(u's') << "cmdSave" << int(TabRequests);
    QTest::newRow("Alt+S on the vital signs with a reading typed saves it")
        << int(TabVitalSigns) << "txtTemperature" << QChar(u's') << "cmdSaveVitalSign" << int(TabVitalSigns);
    QTest::newRow("Alt+N, which only the strip answers, opens the notes")
        << int(TabVitalSigns) << "txtTemperature" << QChar(u'n') << "" << int(TabNotes);
  }
  void thePageInFrontAnswersBeforeTheTabStrip() {
    QFETCH(int, tab);
    QFETCH(QString, typedInto);
    QFETCH(QChar, key);
    QFETCH(QString, button);
    QFETCH(int, selected);
    ChartFixture f(true);
    mdiDRMenu& menu = showMainWindow(f);
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    frmFinal& chart = f.openChart("0041201", "2612001");
    chart.ShowChild();
    chart.selectTab(tab);
    QCoreApplication::processEvents();
    if (!typedInto.isEmpty()) {
      auto* box = chart.findChild<QLineEdit*>(typedInto);
      QVERIFY(box && box->isVisible());
      box->setFocus();
      QTest::keyClicks(box, "37");
    }
    QPushButton* target = button.isEmpty() ? nullptr : chart.findChild<QPushButton*>(button);
    QVERIFY(button.isEmpty() || (target && target->isVisible() && target->isEnabled()));
    std::unique_ptr<QSignalSpy> clicked;
    if (target) {
      // What Save does is not this test's business: only that it is pressed.
      target->disconnect(SIGNAL(clicked(bool)));
      clicked = std::make_unique<QSignalSpy>(target, &QAbstractButton::clicked);
    }
    pressAlt(key);
    // A press by access key comes after the button's short show of being down.
    QTest::qWait(250);
    if (clicked) QCOMPARE(clicked->count(), 1);
    QCOMPARE(chart.tabSSTab1->currentIndex(), selected);
    QVERIFY(chart.tabSSTab1->tabBar()->isEnabled());
    QVERIFY(menu.menuBar()->isEnabled());
  }

  // A nurse saves, revokes, edits and leaves by Alt and a letter: each such
  // button has a key, and Alt and that key presses it, also where the tab strip
  // shares the letter.
  void theButtonsToSaveRevokeEditOrLeaveAnswerTheirKey_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("control");
    const int none = -1;
    QTest::newRow("the notes' Save") << "chart" << int(TabNotes) << "cmdSaveNotes(0)";
    QTest::newRow("the notes' Edit") << "chart" << int(TabNotes) << "cmdSaveNotes(1)";
    QTest::newRow("the notes' Update") << "chart" << int(TabNotes) << "cmdSaveNotes(2)";
    QTest::newRow("the notes' Exit") << "chart" << int(TabNotes) << "cmdNotesExit";
    QTest::newRow("the operation schedule's Save") << "chart" << int(TabSchedule) << "cmdSaveSchedule(0)";
    QTest::newRow("the chart's Post Charges") << "chart" << int(TabActivity) << "cmdNextPatient(5)";
    QTest::newRow("Post Charges' Revoke") << "frmCharge" << none << "cmdOption(1)";
    QTest::newRow("Post Charges' Reprint") << "frmCharge" << none << "cmdOption(0)";
    QTest::newRow("the pharmacy menu's Request Entry") << "frmPharmacyRequest" << none << "cmdRequest(1)";
    QTest::newRow("the pharmacy menu's Close") << "frmPharmacyRequest" << none << "cmdRequest(2)";
    QTest::newRow("the pharmacy menu's returns") << "frmPharmacyRequest" << none << "cmdRequest(3)";
    QTest::newRow("the discharge order's Send") << "frmHBPS" << none << "Command1(1)";
    QTest::newRow("the discharge order's Revoke") << "frmHBPS" << none << "cmdRevoke";
    QTest::newRow("the discharge order's Close") << "frmHBPS" << none << "Command1(2)";
    QTest::newRow("the discharge console's Discharge") << "frmDischargeComm" << none << "lblExit(1)";
    QTest::newRow("the discharge console's Close") << "frmDischargeComm" << none << "lblExit(0)";
    QTest::newRow("Mother in Labor's Save") << "frmLabor" << none << "lblHeading(2)";
    QTest::newRow("Mother in Labor's Close") << "frmLabor" << none << "lblHeading(3)";
    QTest::newRow("the labour list's Edit") << "frmLaborComm" << none << "lblbutton(1)";
    QTest::newRow("the labour list's Revoke") << "frmLaborComm" << none << "lblbutton(2)";
    QTest::newRow("the labour list's Close") << "frmLaborComm" << none << "lblbutton(3)";
  }
  void theButtonsToSaveRevokeEditOrLeaveAnswerTheirKey() {
    QFETCH(QString, window);
    QFETCH(int, tab);
    QFETCH(QString, control);
    ChartFixture f(true);
    mdiDRMenu& menu = showMainWindow(f);
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    frmFinal& chart = f.openChart("0041201", "2612001");
    chart.ShowChild();
    std::unique_ptr<QWidget> own;
    QWidget* shown = &chart;
    if (window == "chart") {
      chart.selectTab(tab);
    } else {
      WindowArgs args = ChartFixture::argsFrom(chart, window);
      args.values = {{"SetRevenue", "PH"}};
      own.reset(Windows(f.context).create(f.context, window, args));
      shown = own.get();
      // A window that is no dialog opens inside the main window, as the chart opens it.
      if (!qobject_cast<QDialog*>(shown)) {
        own.reset();
        shown = f.showFromChart(chart, window, window);
        QVERIFY(shown);
      }
      shown->show();
      shown->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(shown));
    }
    auto* target = shown->findChild<QWidget*>(control);
    QVERIFY(target);
    bringPagesInFront(*target, *shown);
    // Whether the button is usable now is not this test's business: only that its key reaches it.
    target->setEnabled(true);
    QCoreApplication::processEvents();
    QVERIFY2(target->isVisible(), qPrintable(control));
    const QString caption = qobject_cast<QAbstractButton*>(target) ? static_cast<QAbstractButton*>(target)->text()
                                                                   : static_cast<QLabel*>(target)->text();
    const QChar key = ui::accessKey(caption);
    QVERIFY2(!key.isNull(), qPrintable(caption + " has no access key"));
    const std::unique_ptr<QSignalSpy> clicked = clicksOf(*target);
    QVERIFY(clicked);
    if (!shown->isAncestorOf(QApplication::focusWidget())) shown->setFocus();
    pressAlt(key);
    QTRY_COMPARE(clicked->count(), 1);
    QTest::qWait(50);
    QCOMPARE(clicked->count(), 1);
    if (window == "chart") QCOMPARE(chart.tabSSTab1->currentIndex(), tab);
  }

  // Alt and a letter no control answers types nothing in the focused box,
  // wherever the box is; AltGr (Alt with Ctrl) still types.
  void anAltLetterNoControlAnswersTypesNothing_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Alt+Q in the patient list's name box") << "txtSearch(0)" << int(Qt::AltModifier) << "DELA";
    QTest::newRow("Alt+Shift+Q in the name box")
        << "txtSearch(0)" << int(Qt::AltModifier | Qt::ShiftModifier) << "DELA";
    QTest::newRow("AltGr+Q types") << "txtSearch(0)" << int(Qt::AltModifier | Qt::ControlModifier) << "DELAQ";
    QTest::newRow("a plain Q types") << "txtSearch(0)" << int(Qt::NoModifier) << "DELAQ";
  }
  void anAltLetterNoControlAnswersTypesNothing() {
    QFETCH(QString, box);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    ChartFixture f(true);
    mdiDRMenu& menu = showMainWindow(f);
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    frmSearch& list = OpenPatientList(f.context);
    QCoreApplication::processEvents();
    auto* edit = list.findChild<QLineEdit*>(box);
    QVERIFY(edit && edit->isVisible());
    edit->setFocus();
    edit->setText("DELA");
    for (const ui::AccessKeyHolder& holder : ui::accessKeyHolders(menu))
      QVERIFY2(holder.key != u'q', "a control answers Alt+Q: pick another letter");
    QTest::keyClick(edit, Qt::Key_Q, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit->text().toUpper(), expected);
  }

  // The letters the menu bar shares with the windows the nurse works in most.
  void anAccessKeyActsInTheWindowInFront_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opens");
    QTest::newRow("Alt+E on the activity tab leaves the chart, not Reports")
        << "chart" << int(TabActivity) << QChar(u'e') << "cmdView(1)"
        << "";
    QTest::newRow("Alt+D on the chart changes the diet, not Delivery List Entry")
        << "chart" << int(TabActivity) << QChar(u'd') << "cmdNextPatient(3)"
        << "frmPostDiet";
    QTest::newRow("Alt+R on the patient list refreshes, not Receivable Update")
        << "list" << -1 << QChar(u'r') << "Command2"
        << "";
    QTest::newRow("Alt+R on Post Charges refreshes its lines") << "frmCharge" << -1 << QChar(u'r') << "Command1(3)"
                                                               << "";
  }
  void anAccessKeyActsInTheWindowInFront() {
    QFETCH(QString, window);
    QFETCH(int, tab);
    QFETCH(QChar, key);
    QFETCH(QString, button);
    QFETCH(QString, opens);
    ChartFixture f(true);
    mdiDRMenu& menu = showMainWindow(f);
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    frmSearch& list = OpenPatientList(f.context);
    QWidget* shown = &list;
    if (window != "list") {
      frmFinal& chart = f.openChart("0041201", "2612001");
      chart.ShowChild();
      if (tab >= 0) chart.selectTab(tab);
      shown = &chart;
      if (window != "chart") {
        shown = f.showFromChart(chart, window, "Post Charges");
        QVERIFY(shown);
      }
    }
    QCoreApplication::processEvents();
    QCOMPARE(f.context.MdiArea->activeSubWindow()->widget(), shown);
    auto* target = shown->findChild<QPushButton*>(button);
    QVERIFY(target && target->isVisible());
    QSignalSpy clicked(target, &QAbstractButton::clicked);
    bool opened = false;
    if (!opens.isEmpty())
      testsupport::onDialog(opens, [&opened](QDialog& d) {
        opened = true;
        return d.result();
      });
    pressAlt(key);
    QTRY_COMPARE(clicked.count(), 1);
    QCOMPARE(opened, !opens.isEmpty());
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(menu.menuBar()->isEnabled());
  }
};

STATION_TEST(AccessKeysTest);
#include "AccessKeysTest.moc"
