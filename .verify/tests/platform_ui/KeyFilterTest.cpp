/*
 * Checks how KeyFilter changes, drops or passes the keys sent to text boxes and buttons. The tests
 * install a filter on one box or on a whole window, send key events through QTest, and compare the
 * resulting text, focus or signal counts. A window's filter and a box's own filter both act on the
 * same key. The last tests call the static helpers allUppers and isNumber directly with character
 * codes.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "TestRegistry.h"
#include "ui/KeyFilter.h"

using ui::KeyFilter;

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once for each row.
class KeyFilterTest : public QObject {
  Q_OBJECT

 private slots:
  void typedTextFollowsTheBoxRules_data() {
    // QFETCH looks columns up by these names, and the values of a row must be streamed in this
    // order and with these exact types.
    QTest::addColumn<KeyFilter::Options>("options");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("before");  // "", "selectAll" or "home"
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    const KeyFilter::Options none = KeyFilter::NoOption;
    const KeyFilter::Options upper = KeyFilter::UpperCase;
    const KeyFilter::Options digits = KeyFilter::DigitsOnly;
    const KeyFilter::Options decimal = KeyFilter::DigitsOnly | KeyFilter::AllowDecimalPoint;
    const KeyFilter::Options signedDigits = KeyFilter::DigitsOnly | KeyFilter::AllowMinus;
    const KeyFilter::Options number = decimal | KeyFilter::AllowMinus;

    // Even with no option set, the filter drops apostrophes.
    QTest::newRow("apostrophe dropped") << none << ""
                                        << ""
                                        << "O'Brien's"
                                        << "OBriens";
    // The flag is wrapped in Options because a streamed value must have the type of its column,
    // and the bare enumerator has another.
    QTest::newRow("apostrophe as backquote") << KeyFilter::Options(KeyFilter::ApostropheToBackquote) << ""
                                             << ""
                                             << "O'Brien's"
                                             << "O`Brien`s";
    QTest::newRow("letters upper-cased") << upper << ""
                                         << ""
                                         << "dela cruz, juan 3"
                                         << "DELA CRUZ, JUAN 3";
    QTest::newRow("upper-case drops apostrophe") << upper << ""
                                                 << ""
                                                 << "d'angelo"
                                                 << "DANGELO";
    // The letter, minus, point, blank and slash are all dropped, and the digits around them close
    // up.
    QTest::newRow("digits only") << digits << ""
                                 << ""
                                 << "12a3-4.5 /6"
                                 << "123456";
    // Backspace arrives as a character that is no digit, yet must still edit: 12, then 1, then 13.
    QTest::newRow("backspace passes") << digits << ""
                                      << ""
                                      << "12\b3"
                                      << "13";
    QTest::newRow("one decimal point") << decimal << ""
                                       << ""
                                       << "1.2.3"
                                       << "1.23";
    // The cursor starts at the end of 36.5. The second point is refused and the 7 is appended.
    QTest::newRow("point already in text") << decimal << "36.5"
                                           << ""
                                           << ".7"
                                           << "36.57";
    // The 3 replaces the whole selection, so the box holds 37 and no point when the new point is
    // typed.
    QTest::newRow("point in replaced selection") << decimal << "36.5"
                                                 << "selectAll"
                                                 << "37.2"
                                                 << "37.2";
    // A minus is taken at position 0 only: the second one comes after the 1 and is dropped.
    QTest::newRow("minus at the start") << signedDigits << ""
                                        << ""
                                        << "-1-2"
                                        << "-12";
    QTest::newRow("minus after digits dropped") << signedDigits << "5"
                                                << ""
                                                << "-"
                                                << "5";
    QTest::newRow("minus before existing digits") << signedDigits << "5"
                                                  << "home"
                                                  << "-"
                                                  << "-5";
    // The position would allow a minus here, but the text already has one.
    QTest::newRow("second minus at the start") << signedDigits << "-5"
                                               << "home"
                                               << "-"
                                               << "-5";
    QTest::newRow("signed decimal") << number << ""
                                    << ""
                                    << "-3.5.x'"
                                    << "-3.5";
  }
  void typedTextFollowsTheBoxRules() {
    QFETCH(KeyFilter::Options, options);
    QFETCH(QString, initial);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    // The constructor puts the initial text in before the filter exists and leaves the cursor at
    // its end, which is where typing goes on when before is empty.
    QLineEdit box(initial);
    KeyFilter::install(&box, options);
    if (before == "selectAll") box.selectAll();
    if (before == "home") box.setCursorPosition(0);
    QTest::keyClicks(&box, typed);
    QCOMPARE(box.text(), expected);
  }

  void accentedLetterIsUpperCased() {
    QLineEdit box;
    KeyFilter::install(&box, KeyFilter::UpperCase);
    // Qt has one key code for both cases of this letter, so the lower case is only in the event's
    // text, and that is what the filter has to change.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Ntilde, Qt::NoModifier, QString(QChar(0xF1)));
    QApplication::sendEvent(&box, &press);
    QCOMPARE(box.text(), QString(QChar(0xD1)));
  }

  void windowFilterReachesEveryKindOfBoxAndLaterOnes() {
    QWidget window;
    auto* line = new QLineEdit(&window);
    auto* rich = new QTextEdit(&window);
    auto* plain = new QPlainTextEdit(&window);
    // Installed before addedLater exists, so the window's filter must also reach children that are
    // added afterwards.
    KeyFilter::install(&window, KeyFilter::UpperCase);
    auto* addedLater = new QLineEdit(&window);

    QTest::keyClicks(line, "it's");
    QTest::keyClicks(rich, "it's");
    QTest::keyClicks(plain, "it's");
    QTest::keyClicks(addedLater, "it's");

    QCOMPARE(line->text(), QString("ITS"));
    QCOMPARE(rich->toPlainText(), QString("ITS"));
    QCOMPARE(plain->toPlainText(), QString("ITS"));
    QCOMPARE(addedLater->text(), QString("ITS"));
  }

  void boxFilterLeavesOtherBoxesAlone() {
    QWidget window;
    auto* filtered = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    KeyFilter::install(filtered, KeyFilter::UpperCase);
    // A sibling without a filter keeps both its lower case and its apostrophe, which an UpperCase
    // filter would have changed.
    QTest::keyClicks(other, "o'clock");
    QCOMPARE(other->text(), QString("o'clock"));
  }

  // The window's backquote comes before the box's rule, which would drop the apostrophe.
  void aWindowBackquoteReachesAnUpperCaseBox() {
    QWidget window;
    auto* box = new QLineEdit(&window);
    KeyFilter::install(box, KeyFilter::UpperCase);
    // Installed after the box's filter, yet applied first: the apostrophe becomes a backquote,
    // which the box's upper-case rule lets through.
    KeyFilter::install(&window, KeyFilter::ApostropheToBackquote);
    QTest::keyClicks(box, "o'hara");
    QCOMPARE(box->text(), QString("O`HARA"));
  }

  void filtersOfWindowAndBoxCombine() {
    QWidget window;
    auto* box = new QLineEdit(&window);
    // The default options drop the apostrophe, while the box's own filter supplies the upper case.
    KeyFilter::install(&window);
    KeyFilter::install(box, KeyFilter::UpperCase);
    QTest::keyClicks(box, "o'hara");
    QCOMPARE(box->text(), QString("OHARA"));
  }

  void enterMovesToTheNextControlAndIsSwallowed() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit;
    auto* disabled = new QLineEdit;
    auto* second = new QLineEdit;
    auto* button = new QPushButton("Save");
    // Adding to the layout makes each control a child of the window, and the order of adding gives
    // the focus order that Enter follows.
    layout->addWidget(first);
    layout->addWidget(disabled);
    layout->addWidget(second);
    layout->addWidget(button);
    disabled->setEnabled(false);
    KeyFilter::install(&window, KeyFilter::EnterMovesFocus);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The spy must exist before the key is sent, since it counts only signals emitted after it was
    // made.
    QSignalSpy firstReturn(first, &QLineEdit::returnPressed);
    first->setFocus();

    QTest::keyClick(first, Qt::Key_Return);
    // focusWidget() is the window's own record of its focused child. The disabled box is skipped,
    // and the box left behind never sees Return, so its returnPressed stays silent.
    QCOMPARE(window.focusWidget(), second);
    QCOMPARE(firstReturn.count(), 0);

    QTest::keyClick(second, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(window.focusWidget(), button);

    // On a button Enter does not move the focus on, so it stays on the last control.
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(window.focusWidget(), button);
  }

  // A button made without auto-default ignores Enter; with the option Enter on the
  // focused button presses it and leaves the focus there, while Enter in a box
  // stays the box's.
  void enterPressesAFocusedButtonWithTheOption_data() {
    // clicks is the number of clicks for one Enter on the button, and boxReturns the number of
    // returnPressed signals for one Return in the box.
    QTest::addColumn<KeyFilter::Options>("options");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("boxReturns");
    QTest::newRow("without the option") << KeyFilter::Options(KeyFilter::NoOption) << 0 << 1;
    QTest::newRow("Enter presses the button") << KeyFilter::Options(KeyFilter::EnterPressesButton) << 1 << 1;
    // With both options the button is still pressed, but Return in the box moves the focus instead
    // of emitting returnPressed, hence 0.
    QTest::newRow("with Enter moving on") << (KeyFilter::EnterPressesButton | KeyFilter::EnterMovesFocus) << 1 << 0;
  }
  void enterPressesAFocusedButtonWithTheOption() {
    QFETCH(KeyFilter::Options, options);
    QFETCH(int, clicks);
    QFETCH(int, boxReturns);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QLineEdit;
    auto* button = new QPushButton("&Close");
    button->setAutoDefault(false);
    layout->addWidget(box);
    layout->addWidget(button);
    KeyFilter::install(&window, options);
    window.show();
    QSignalSpy clicked(button, &QPushButton::clicked);
    QSignalSpy returnPressed(box, &QLineEdit::returnPressed);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    // Return and the keypad's Enter were each sent once, so an option that presses the button
    // gives 2 clicks, and otherwise 0.
    QCOMPARE(clicked.count(), 2 * clicks);
    QCOMPARE(window.focusWidget(), button);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(returnPressed.count(), boxReturns);
    // The count has not changed: Return in the box must not press the button, even when it moves
    // the focus there.
    QCOMPARE(clicked.count(), 2 * clicks);
  }

  void enterReachesTheBoxWithoutTheOption() {
    QLineEdit box;
    // Return is no digit either, but DigitsOnly must let it through so that the box can emit
    // returnPressed.
    KeyFilter::install(&box, KeyFilter::UpperCase | KeyFilter::DigitsOnly);
    QSignalSpy returnPressed(&box, &QLineEdit::returnPressed);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(returnPressed.count(), 1);
  }

  void shortcutLettersPassDigitFilter() {
    QLineEdit box("123");
    KeyFilter::install(&box, KeyFilter::DigitsOnly);
    // Ctrl+A has to select the text although A is no digit. The 9 then replaces 123; had the
    // shortcut been dropped, the box would hold 1239.
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&box, "9");
    QCOMPARE(box.text(), QString("9"));
  }

  void allUppersGivesTheUpperCaseCode_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("expected");
    QTest::newRow("a") << int('a') << int('A');
    QTest::newRow("z") << int('z') << int('Z');
    QTest::newRow("already upper") << int('Q') << int('Q');
    QTest::newRow("digit") << int('7') << int('7');
    // Codes that are not letters come back unchanged, even the apostrophe that an installed filter
    // drops, and 0 stays 0.
    QTest::newRow("apostrophe") << 39 << 39;
    QTest::newRow("backspace") << 8 << 8;
    QTest::newRow("enter") << 13 << 13;
    QTest::newRow("dropped key") << 0 << 0;
    // Letters beyond ASCII are converted as well: 0xF1 becomes 0xD1.
    QTest::newRow("n with tilde") << 0xF1 << 0xD1;
  }
  void allUppersGivesTheUpperCaseCode() {
    QFETCH(int, code);
    QFETCH(int, expected);
    QCOMPARE(KeyFilter::allUppers(code), expected);
  }

  void isNumberIsTrueForDigitsOnly_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("expected");
    QTest::newRow("0") << int('0') << true;
    QTest::newRow("9") << int('9') << true;
    // The slash and the colon are the direct neighbours of 0 and 9 in ASCII, so these two rows fix
    // both ends of the range.
    QTest::newRow("slash before 0") << int('/') << false;
    QTest::newRow("colon after 9") << int(':') << false;
    QTest::newRow("letter") << int('a') << false;
    // A point is no digit here, even though AllowDecimalPoint lets one into a box.
    QTest::newRow("point") << int('.') << false;
    QTest::newRow("backspace") << 8 << false;
  }
  void isNumberIsTrueForDigitsOnly() {
    QFETCH(int, code);
    QFETCH(bool, expected);
    QCOMPARE(KeyFilter::isNumber(code), expected);
  }
};

STATION_TEST(KeyFilterTest);
#include "KeyFilterTest.moc"
