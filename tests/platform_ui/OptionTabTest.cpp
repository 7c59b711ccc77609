// Tab and Shift+Tab into a choice of option buttons land on its ticked one, so
// a Space there keeps what is stored; out of it they go past the unticked ones.
#include "TestRegistry.h"
#include "ui/OptionGroup.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace {

// A box, the choice YES / NO, a button, in this Tab order.
struct ChoiceWindow {
  QWidget window;
  QLineEdit* before = new QLineEdit(&window);
  QGroupBox* frame = new QGroupBox("Stat Patient", &window);
  QRadioButton* yes = new QRadioButton("YES", frame);
  QRadioButton* no = new QRadioButton("NO", frame);
  QPushButton* after = new QPushButton("Reprint", &window);
  std::unique_ptr<ui::OptionGroup> group;

  explicit ChoiceWindow(bool grouped) {
    before->setObjectName("before");
    yes->setObjectName("yes");
    no->setObjectName("no");
    after->setObjectName("after");
    auto* options = new QHBoxLayout(frame);
    options->addWidget(yes);
    options->addWidget(no);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(frame);
    layout->addWidget(after);
    if (grouped) group = std::make_unique<ui::OptionGroup>(QList<QRadioButton*>{yes, no}, nullptr);
  }
};

}  // namespace

class OptionTabTest : public QObject {
  Q_OBJECT

 private slots:
  // (ticked option, a button group or Qt's own exclusive buttons, where the
  // keys start, the keys: T Tab, B Shift+Tab) -> the control they land on.
  void tabLandsOnTheTickedOption_data() {
    QTest::addColumn<int>("ticked");  // -1: none
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("lands");
    for (const bool grouped : {false, true}) {
      const char* kind = grouped ? "button group" : "exclusive buttons";
      QTest::addRow("%s: Tab in, NO ticked", kind) << 1 << grouped << "before"
                                                   << "T"
                                                   << "no";
      QTest::addRow("%s: Tab in, YES ticked", kind) << 0 << grouped << "before"
                                                    << "T"
                                                    << "yes";
      QTest::addRow("%s: Tab out of YES goes past NO", kind) << 0 << grouped << "before"
                                                             << "TT"
                                                             << "after";
      QTest::addRow("%s: Shift+Tab in, YES ticked", kind) << 0 << grouped << "after"
                                                          << "B"
                                                          << "yes";
      QTest::addRow("%s: Shift+Tab out of NO goes past YES", kind) << 1 << grouped << "after"
                                                                   << "BB"
                                                                   << "before";
      QTest::addRow("%s: none ticked, Tab in at the first", kind) << -1 << grouped << "before"
                                                                  << "T"
                                                                  << "yes";
      // In, out and in again: each way in lands on the ticked one however
      // the keys left it before.
      QTest::addRow("%s: Shift+Tab in and out, Tab in again, YES ticked", kind) << 0 << grouped << "after"
                                                                                << "BBT"
                                                                                << "yes";
      QTest::addRow("%s: Shift+Tab in and out, Tab in again, NO ticked", kind) << 1 << grouped << "after"
                                                                               << "BBT"
                                                                               << "no";
      QTest::addRow("%s: Tab in and out, Shift+Tab in again, YES ticked", kind) << 0 << grouped << "before"
                                                                                << "TTB"
                                                                                << "yes";
      QTest::addRow("%s: Tab in and out, Shift+Tab in again, NO ticked", kind) << 1 << grouped << "before"
                                                                               << "TTB"
                                                                               << "no";
    }
  }
  void tabLandsOnTheTickedOption() {
    QFETCH(int, ticked);
    QFETCH(bool, grouped);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, lands);
    ChoiceWindow w(grouped);
    if (ticked >= 0) (ticked == 0 ? w.yes : w.no)->setChecked(true);
    w.window.show();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.window.findChild<QWidget*>(start)->setFocus(Qt::OtherFocusReason);
    for (const QChar key : keys)
      QTest::keyClick(QApplication::focusWidget(), key == u'T' ? Qt::Key_Tab : Qt::Key_Backtab);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), lands);
    // A Space where the keys landed keeps the ticked option.
    if (lands == "yes" || lands == "no") {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
      QCOMPARE(w.yes->isChecked(), ticked == 0 || (ticked < 0 && lands == "yes"));
      QCOMPARE(w.no->isChecked(), ticked == 1);
    }
  }

  // A choice the window ticks itself (a stay loaded) after a click on the other
  // option is entered by Tab at the one the window ticked.
  void tabFindsTheOptionTheWindowTicked() {
    ChoiceWindow w(false);
    w.window.show();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QTest::mouseClick(w.yes, Qt::LeftButton);
    w.no->setChecked(true);
    w.before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w.before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.no));
  }

  // A click on the unticked option still goes there and ticks it.
  void aClickTicksTheOptionClicked() {
    ChoiceWindow w(false);
    w.no->setChecked(true);
    w.window.show();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QTest::mouseClick(w.yes, Qt::LeftButton);
    QVERIFY(w.yes->isChecked());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.yes));
  }
};

STATION_TEST(OptionTabTest);
#include "OptionTabTest.moc"
