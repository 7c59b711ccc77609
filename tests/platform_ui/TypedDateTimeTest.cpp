// What a date or time box makes of the keys typed into it and left by Return or by
// Tab: a whole value that exists is taken as it reads, one AM/PM letter is the whole
// word, and a day the month does not have or a half-typed value leaves the box on
// its value with a message saying so. The station's picker, with and without an
// earliest and latest value, and the plain boxes of the reports and the discharge.
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include "TestRegistry.h"
#include "TestUi.h"
#include "ui/DateTimePicker.h"
#include "ui/MsgBox.h"
#include "ui/TypedDateTime.h"

using ui::DateTimePicker;

namespace {

// The starting value in the tests that set one. It lies inside the bounds set here, so a refused
// entry has a legal value to stay on, and its AM half means a typed p has to change something.
const QDateTime kBefore(QDate(2026, 12, 12), QTime(10, 0), Qt::UTC);

// A box as a window makes it: the picker, or a plain box as the report range and the
// user logs (a date), the transfer (a time) and the discharge (both) make theirs.
QDateTimeEdit* makeBox(const QString& box, bool bounded, QWidget* parent) {
  // A name that starts with "picker" makes the station's picker, and any such name but "picker
  // date" makes it a time picker. Other names fall through to a plain box, so a misspelt row name
  // still yields a box, of the wrong kind.
  if (box.startsWith("picker")) {
    auto* picker =
        new DateTimePicker(box == "picker date" ? DateTimePicker::Kind::Date : DateTimePicker::Kind::TimeOfDay, parent);
    picker->setValue(kBefore);
    if (bounded) {
      // The bounds are whole moments even for the time picker, which shows no date. On 12/12/2026
      // each time of day lies between them, so a bounded time row can expect the same as an
      // unbounded one.
      picker->setEarliest(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
      picker->setLatest(QDateTime(QDate(2028, 12, 31), QTime(23, 59, 59), Qt::UTC));
    }
    return picker;
  }
  // Only "plain date" is a QDateEdit. "plain time" is a full QDateTimeEdit whose format shows the
  // time alone, so it still holds a date that its text does not show.
  QDateTimeEdit* edit = box == "plain date" ? new QDateEdit(parent) : new QDateTimeEdit(parent);
  edit->setDisplayFormat(box == "plain date"   ? "MM/dd/yyyy"
                         : box == "plain time" ? "hh:mm:ss AP"
                                               : "MM/dd/yyyy hh:mm:ss AP");
  // UTC matches kBefore and the bounds, and it has no daylight saving gap, so a typed time such as
  // 02:30:00 AM exists whatever zone the test runs in.
  if (box != "plain date") edit->setTimeSpec(Qt::UTC);
  // The range and the first value are set after the install, so what it attaches has to bear both
  // of them changing later.
  ui::TypedDateTime::install(edit);
  if (bounded && box == "plain date")
    edit->setDateRange(QDate(2026, 1, 1), QDate(2028, 12, 31));
  else if (bounded)
    edit->setDateTimeRange(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC),
                           QDateTime(QDate(2028, 12, 31), QTime(23, 59, 59), Qt::UTC));
  if (box == "plain date")
    edit->setDate(kBefore.date());
  else
    edit->setDateTime(kBefore);
  return edit;
}

// What the boxes said since the messages were cleared.
QStringList toldSoFar() {
  // The texts are copied into a list that callers compare as a whole, so a message said twice
  // fails a test just as a missing one does.
  QStringList texts;
  for (const ui::ShownMessage& message : ui::MsgBox::shown()) texts << message.text;
  return texts;
}

// The box's own menu opened on it and its Paste picked.
void pasteByMenu(QWidget* box) {
  // The menu runs its own event loop while it is open, so sendEvent below does not return until
  // the menu closes. The picking therefore has to be queued before the menu is opened, and it runs
  // inside the menu's loop.
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // With no menu open nothing is pasted, and the caller's comparisons fail.
    if (!menu) return;
    // A menu text can carry an & for its mnemonic and its shortcut after the word, as in "&Paste"
    // followed by Ctrl+V, so the & is removed and only the start is compared.
    for (QAction* action : menu->actions())
      if (action->text().remove('&').startsWith("Paste")) action->trigger();
    // Triggering an action from code does not close its menu. Without this the menu's loop would
    // go on and sendEvent would never return.
    menu->close();
  });
  QContextMenuEvent opened(QContextMenuEvent::Keyboard, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(box, &opened);
}

// One row for each way out and with and without bounds.
void addRows(const QString& box, const QString& name, const QString& keys, const QString& shown, const QString& said) {
  // Each call makes four rows, named like "picker date, 02/30, Tab, bounded". The bounded and
  // unbounded rows share one expectation, so a value that is to be taken must lie from 01/01/2026
  // to 12/31/2028. The fields are streamed in the order in which the columns were added.
  for (const bool tab : {false, true})
    for (const bool bounded : {false, true})
      QTest::newRow(qPrintable(
          QStringLiteral("%1, %2, %3, %4").arg(box, name, tab ? "Tab" : "Return", bounded ? "bounded" : "unbounded")))
          << box << keys << tab << bounded << shown << said;
}

}  // namespace

// Each test method is run once for each row of the method with the same name plus _data. A run
// builds a fresh window, clears the recorded messages, types or pastes, ends the entry, and then
// compares the box and the messages with the row. Messages are cleared after the set-up, so only
// the entry is judged.
class TypedDateTimeTest : public QObject {
  Q_OBJECT

 private slots:
  // The column names and types must match the QFETCH lines of the test. The date boxes give 22
  // calls of addRows, the time boxes 14 and the combined box 4, which makes 160 rows.
  void aTypedValueIsTakenWholeOrRefusedInWords_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("tab");
    QTest::addColumn<bool>("bounded");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("said");
    // The picker and the plain box are held to the same wording, so one tail serves both.
    const QString keepsDate = " The date stays 12/12/2026.";
    const QString keepsTime = " The time stays 10:00:00 AM.";
    for (const QString box : {"picker date", "plain date"}) {
      // The keys carry no separators: two digits fill the month, two the day and four the year, so
      // 02302026 reads as 02/30/2026.
      addRows(box, "02/30", "02302026", "12/12/2026", "There is no 02/30/2026: February 2026 has 28 days." + keepsDate);
      addRows(box, "02/31", "02312026", "12/12/2026", "There is no 02/31/2026: February 2026 has 28 days." + keepsDate);
      addRows(box, "02/29 of a common year", "02292026", "12/12/2026",
              "There is no 02/29/2026: February 2026 has 28 days." + keepsDate);
      addRows(box, "04/31", "04312026", "12/12/2026", "There is no 04/31/2026: April 2026 has 30 days." + keepsDate);
      addRows(box, "11/31", "11312026", "12/12/2026", "There is no 11/31/2026: November 2026 has 30 days." + keepsDate);
      // 2028 is a leap year, so the day refused for 2026 above is taken here without a message.
      addRows(box, "02/29 of a leap year", "02292028", "02/29/2028", "");
      // 12 fills the month and 1 only begins the day. The blank in "12/1 /2026" is the digit not
      // typed, and the year is still the old value's.
      addRows(box, "day half typed", "121", "12/12/2026",
              "\"12/1 /2026\" is not a whole date: type it as mm/dd/yyyy." + keepsDate);
      // A lone 1 could begin 10, 11 or 12, so it is not taken as January.
      addRows(box, "month half typed", "1", "12/12/2026",
              "\"1 /12/2026\" is not a whole date: type it as mm/dd/yyyy." + keepsDate);
      // The unfinished year is quoted without blanks after it, unlike an unfinished day or month.
      addRows(box, "year half typed", "12/16/5", "12/12/2026",
              "\"12/16/5\" is not a whole date: type it as mm/dd/yyyy." + keepsDate);
      // The separator ends the day after one digit, so 1 is taken as 01. In "121" above nothing
      // ended it, and the same digit counts as half typed.
      addRows(box, "a part ended by its separator", "12/1/2026", "12/01/2026", "");
      // All the digits are there, so this is not called half typed, and with no month 13 there is
      // no count of days to give.
      addRows(box, "month 13", "13012026", "12/12/2026", "\"13/01/2026\" is not a date." + keepsDate);
    }
    for (const QString box : {"picker time", "plain time"}) {
      addRows(box, "p", "113000p", "11:30:00 PM", "");
      addRows(box, "a", "023000a", "02:30:00 AM", "");
      // 12:00:00 AM is midnight, so the hour typed as 12 is hour 0 of the day.
      addRows(box, "A", "120000A", "12:00:00 AM", "");
      addRows(box, "P", "013000P", "01:30:00 PM", "");
      // The one letter is enough for the whole word, so the m that follows must do no harm.
      addRows(box, "pm", "113000pm", "11:30:00 PM", "");
      // 11 fills the hours and 3 begins the minutes, while the seconds and AM are left from
      // 10:00:00 AM.
      addRows(box, "minutes half typed", "113", "10:00:00 AM",
              "\"11:3 :00 AM\" is not a whole time: type it as hh:mm:ss AM/PM." + keepsTime);
      addRows(box, "hours half typed", "1", "10:00:00 AM",
              "\"1 :00:00 AM\" is not a whole time: type it as hh:mm:ss AM/PM." + keepsTime);
    }
    const QString keepsBoth = " The date and time stays 12/12/2026 10:00:00 AM.";
    // The time typed is a good one, yet it is dropped with the bad day: the entry is taken or
    // refused as one, and 10:00:00 AM stays.
    addRows("plain date and time", "02/30 with a time", "02302026113000p", "12/12/2026 10:00:00 AM",
            "There is no 02/30/2026: February 2026 has 28 days." + keepsBoth);
    addRows("plain date and time", "a whole moment with p", "02282026113000p", "02/28/2026 11:30:00 PM", "");
    // Parts not reached keep what they showed, so the hour 11 joins the old minutes, seconds and
    // AM to make 11:00:00 AM.
    addRows("plain date and time", "the hour alone", "0228202611", "02/28/2026 11:00:00 AM", "");
    addRows(
        "plain date and time", "hour half typed", "022820261", "12/12/2026 10:00:00 AM",
        "\"02/28/2026 1 :00:00 AM\" is not a whole date and time: type it as mm/dd/yyyy hh:mm:ss AM/PM." + keepsBoth);
  }
  void aTypedValueIsTakenWholeOrRefusedInWords() {
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(bool, tab);
    QFETCH(bool, bounded);
    QFETCH(QString, shown);
    QFETCH(QString, said);
    // Declared before the window so that it is destroyed after it and covers the window's whole
    // life.
    testsupport::UiTestMode mode;
    QWidget window;
    // The Tab order follows the order of creation, so the two line edits have to be made on either
    // side of the box: one to enter it from, one to leave it to.
    auto* before = new QLineEdit(&window);
    QDateTimeEdit* edit = makeBox(box, bounded, &window);
    auto* after = new QLineEdit(&window);
    auto* layout = new QHBoxLayout(&window);
    for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(edit), static_cast<QWidget*>(after)})
      layout->addWidget(w);
    window.show();
    window.activateWindow();
    // Focus and typed keys only reach a box whose window is active, so the test fails here and not
    // later with a puzzling text.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    // Coming in by Tab puts the box on its first part with that part selected, so the keys start
    // at the month or the hour.
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
    ui::MsgBox::clearShown();

    QTest::keyClicks(edit, keys);
    QTest::keyClick(edit, tab ? Qt::Key_Tab : Qt::Key_Return);
    // Tab from a part before the last goes on to the next part; a second Tab leaves.
    if (tab && QApplication::focusWidget() == edit) QTest::keyClick(edit, Qt::Key_Tab);

    QCOMPARE(edit->text(), shown);
    const QStringList told = [] {
      QStringList texts;
      for (const ui::ShownMessage& message : ui::MsgBox::shown()) texts << message.text;
      return texts;
    }();
    // An empty said stands for no message at all, hence the empty list: a list holding one empty
    // text would not be equal to it.
    QCOMPARE(told, said.isEmpty() ? QStringList() : QStringList{said});
    // The text alone could look right over a different value, so the value held is written in the
    // box's own format and compared too.
    QCOMPARE(edit->dateTime().toString(edit->displayFormat()), shown);
  }

  // A picker shown blank and left without a key stays blank; keys that make no whole
  // value leave it blank and say so; its least day is never a typed value.
  void aBlankPickerStaysBlankUntilAWholeValueIsTyped_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("said");
    QTest::newRow("nothing typed") << ""
                                   << "";
    // The month is whole but the day and year are still blank, and the quoted text shows them so.
    QTest::newRow("half typed") << "12"
                                << "\"12/  /\" is not a whole date: type it as mm/dd/yyyy. The date stays blank.";
    // A whole, real date, but a blank picker holds its minimum value, as the test checks, so this
    // day taken as typed could not be told from blank. No bounds are set, so the message names
    // none.
    QTest::newRow("the least day") << "09141752"
                                   << "09/14/1752 is not a date this box takes. The date stays blank.";
  }
  void aBlankPickerStaysBlankUntilAWholeValueIsTyped() {
    QFETCH(QString, keys);
    QFETCH(QString, said);
    testsupport::UiTestMode mode;
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* picker = new DateTimePicker(DateTimePicker::Kind::Date, &window);
    auto* after = new QLineEdit(&window);
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(picker);
    layout->addWidget(after);
    picker->showBlank();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ui::MsgBox::clearShown();
    QTest::keyClicks(picker, keys);
    QTest::keyClick(picker, Qt::Key_Return);
    // Return has already ended the entry. Leaving the box afterwards must not bring the same
    // message a second time, which the comparison of the whole list would catch.
    after->setFocus();
    QVERIFY(picker->showsBlank());
    QCOMPARE(picker->dateTime(), picker->minimumDateTime());
    QCOMPARE(toldSoFar(), said.isEmpty() ? QStringList() : QStringList{said});
  }

  // A value the picker's earliest or latest value refuses is refused in words, as a
  // day the box cannot hold is: never put back without one.
  void aTypedValueOutsideThePickersBoundsIsRefusedInWords_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("said");
    QTest::newRow("a date before the earliest")
        << "picker date"
        << "12312025"
        << "12/12/2026"
        << "12/31/2025 is not a date this box takes: from 01/01/2026 to 12/31/2028. The date stays 12/12/2026.";
    QTest::newRow("a date after the latest")
        << "picker date"
        << "01012029"
        << "12/12/2026"
        << "01/01/2029 is not a date this box takes: from 01/01/2026 to 12/31/2028. The date stays 12/12/2026.";
    // The bounds themselves are allowed: the earliest date here and the latest time below are
    // taken without a message.
    QTest::newRow("the earliest date") << "picker date"
                                       << "01012026"
                                       << "01/01/2026"
                                       << "";
    QTest::newRow("a time after the latest")
        << "picker time"
        << "110000p"
        << "10:00:00 AM"
        << "11:00:00 PM is not a time this box takes: from 06:00:00 AM to 06:00:00 PM. The time stays 10:00:00 AM.";
    // One second before 06:00:00 AM, the nearest refused value this format can show.
    QTest::newRow("a time before the earliest")
        << "picker time"
        << "055959a"
        << "10:00:00 AM"
        << "05:59:59 AM is not a time this box takes: from 06:00:00 AM to 06:00:00 PM. The time stays 10:00:00 AM.";
    QTest::newRow("the latest time") << "picker time"
                                     << "060000p"
                                     << "06:00:00 PM"
                                     << "";
  }
  void aTypedValueOutsideThePickersBoundsIsRefusedInWords() {
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, said);
    testsupport::UiTestMode mode;
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* picker = new DateTimePicker(
        box == "picker date" ? DateTimePicker::Kind::Date : DateTimePicker::Kind::TimeOfDay, &window);
    picker->setValue(kBefore);
    if (box == "picker date") {
      picker->setEarliest(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
      picker->setLatest(QDateTime(QDate(2028, 12, 31), QTime(0, 0), Qt::UTC));
    } else {
      // These bounds are whole moments on kBefore's own day, so the time of day alone decides:
      // 11:00:00 PM is 23:00 and falls after 18:00.
      picker->setEarliest(QDateTime(QDate(2026, 12, 12), QTime(6, 0), Qt::UTC));
      picker->setLatest(QDateTime(QDate(2026, 12, 12), QTime(18, 0), Qt::UTC));
    }
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(picker);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ui::MsgBox::clearShown();
    QTest::keyClicks(picker, keys);
    QTest::keyClick(picker, Qt::Key_Return);
    QCOMPARE(picker->text(), shown);
    QCOMPARE(picker->dateTime().toString(picker->displayFormat()), shown);
    QCOMPARE(toldSoFar(), said.isEmpty() ? QStringList() : QStringList{said});
  }

  // A shortcut (a save's Alt+S) finds the value the box shows, however the text came
  // into it: typed, pasted by key or by the box's menu; a text refused is said so first.
  void aShortcutFindsTheValueShown_data() {
    // The road says how the text gets in: "typed" by keys, "key" by Ctrl+V, and any other word by
    // the box's menu.
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("said");
    QTest::newRow("typed") << "typed"
                           << "12012026"
                           << "12/01/2026"
                           << "";
    QTest::newRow("pasted by Ctrl+V") << "key"
                                      << "12/01/2026"
                                      << "12/01/2026"
                                      << "";
    QTest::newRow("pasted by the menu") << "menu"
                                        << "12/01/2026"
                                        << "12/01/2026"
                                        << "";
    QTest::newRow("half typed")
        << "typed"
        << "121"
        << "12/12/2026"
        << "\"12/1 /2026\" is not a whole date: type it as mm/dd/yyyy. The date stays 12/12/2026.";
    QTest::newRow("02/30 pasted by the menu")
        << "menu"
        << "02/30/2026"
        << "12/12/2026"
        << "There is no 02/30/2026: February 2026 has 28 days. The date stays 12/12/2026.";
  }
  void aShortcutFindsTheValueShown() {
    QFETCH(QString, road);
    QFETCH(QString, text);
    QFETCH(QString, read);
    QFETCH(QString, said);
    testsupport::UiTestMode mode;
    QWidget window;
    auto* picker = new DateTimePicker(DateTimePicker::Kind::Date, &window);
    picker->setValue(kBefore);
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(picker);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    picker->setFocus();
    ui::MsgBox::clearShown();
    if (road == "typed") {
      QTest::keyClicks(picker, text);
    } else {
      QApplication::clipboard()->setText(text);
      // A paste replaces only what is selected, so the whole text is selected first for the pasted
      // date to stand alone.
      picker->selectAll();
      if (road == "key")
        QTest::keyClick(picker, Qt::Key_V, Qt::ControlModifier);
      else
        pasteByMenu(picker);
    }
    // As the window's shortcuts are offered the key first.
    QKeyEvent offered(QEvent::ShortcutOverride, Qt::Key_S, Qt::AltModifier, "s");
    // Qt offers a key to the focused widget with this event before any shortcut runs. No Return is
    // pressed and the focus does not move, so the value has to be settled on this event alone. The
    // window has no Alt+S of its own, so nothing else happens.
    QApplication::sendEvent(picker, &offered);
    // The value is read before the text, as a save would read it straight after the shortcut.
    QCOMPARE(picker->date().toString("MM/dd/yyyy"), read);
    QCOMPARE(picker->text(), read);
    QCOMPARE(toldSoFar(), said.isEmpty() ? QStringList() : QStringList{said});
  }

  // Keys typed over the whole text selected (Ctrl+A) make the value from its first part.
  void keysOverTheWholeTextSelectedTypeItAnew_data() {
    // Each row types a whole value that exists, so the test expects no message and needs no column
    // for one.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("picker date") << "picker date"
                                 << "02282026"
                                 << "02/28/2026";
    QTest::newRow("picker time") << "picker time"
                                 << "113000p"
                                 << "11:30:00 PM";
    QTest::newRow("plain date and time") << "plain date and time"
                                         << "02282026113000p"
                                         << "02/28/2026 11:30:00 PM";
  }
  void keysOverTheWholeTextSelectedTypeItAnew() {
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    testsupport::UiTestMode mode;
    QWidget window;
    QDateTimeEdit* edit = makeBox(box, false, &window);
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(edit);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    ui::MsgBox::clearShown();
    // The selection now spans all the parts and not just one. The first key has to begin the month
    // or the hour, or the digits would land in the wrong parts.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, keys);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->text(), shown);
    QVERIFY(ui::MsgBox::shown().isEmpty());
  }
};

// The class with Q_OBJECT is defined in a .cpp, so its .moc has to be included below for its
// meta-object to be built, and QtTest finds the private slots through that.
STATION_TEST(TypedDateTimeTest);
#include "TypedDateTimeTest.moc"
