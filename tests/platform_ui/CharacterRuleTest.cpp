// A box's character rule holds however the text arrives: what a paste, a menu
// paste or a drop leaves in the box is what typing the same characters leaves.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include "TestRegistry.h"
#include "TextArrival.h"
#include "ui/KeyFilter.h"

using ui::KeyFilter;

class CharacterRuleTest : public QObject {
  Q_OBJECT

 private slots:
  void theRuleHoldsHoweverTextArrives_data() {
    QTest::addColumn<KeyFilter::Options>("options");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("arrival");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const KeyFilter::Options reading = KeyFilter::NumberKeys;
    const KeyFilter::Options digits = KeyFilter::DigitsOnly;
    const KeyFilter::Options decimal = KeyFilter::DigitsOnly | KeyFilter::AllowDecimalPoint;
    const KeyFilter::Options signedDigits = KeyFilter::DigitsOnly | KeyFilter::AllowMinus;
    const struct {
      const char* name;
      KeyFilter::Options options;
      int maxLength;
      const char* initial;
      bool selectAll;
      const char* text;
      const char* expected;
    } cases[] = {
        {"reading: letters, blanks and apostrophe", reading, 0, "", false, "1a2 '/8x", "12/8"},
        {"reading: points and slashes", reading, 0, "", false, "36.5/.", "36.5/."},
        {"reading: a line break", reading, 0, "", false, "12\n34", "1234"},
        {"sign and digits held to the length", digits, 2, "", false, "-12345", "12"},
        {"a second point", decimal, 0, "36.", false, "5.7", "36.57"},
        {"minus at the start only", signedDigits, 0, "", false, "-4-2", "-42"},
        {"a name without digits", KeyFilter::NoDigits, 0, "", false, "Dela Cruz 2nd", "Dela Cruz nd"},
        {"nothing taken keeps the selection", reading, 3, "120", true, "abc", "120"},
        {"what is taken replaces the selection", reading, 3, "120", true, "9x8", "98"},
    };
    for (const auto& c : cases) {
      for (const QString& arrival : testsupport::kTextArrivals) {
        // A drop goes in where it falls, never over the selection.
        if (c.selectAll && arrival == "dropped") continue;
        QTest::addRow("%s, %s", c.name, qPrintable(arrival))
            << c.options << c.maxLength << c.initial << c.selectAll << arrival << c.text << c.expected;
      }
    }
  }
  void theRuleHoldsHoweverTextArrives() {
    QFETCH(KeyFilter::Options, options);
    QFETCH(int, maxLength);
    QFETCH(QString, initial);
    QFETCH(bool, selectAll);
    QFETCH(QString, arrival);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QLineEdit box(initial);
    if (maxLength > 0) box.setMaxLength(maxLength);
    KeyFilter::install(&box, options);
    if (selectAll) box.selectAll();

    testsupport::arriveText(&box, arrival, text);
    QCOMPARE(box.text(), expected);
  }

  // Alt does not make a letter a digit; Ctrl+A still selects the whole text.
  void aLetterTypedWithAltIsRefused() {
    QLineEdit box("12");
    KeyFilter::install(&box, KeyFilter::NumberKeys);
    QTest::keyClick(&box, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(box.text(), QString("12"));
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box.selectedText(), QString("12"));
  }

  // A read-only box takes no paste at all, menu or key.
  void aReadOnlyBoxTakesNoPaste() {
    for (const QString& arrival : {QString("Ctrl+V"), QString("menu Paste")}) {
      QLineEdit box("12");
      box.setReadOnly(true);
      KeyFilter::install(&box, KeyFilter::NumberKeys);
      testsupport::arriveText(&box, arrival, "34");
      QCOMPARE(box.text(), QString("12"));
    }
  }

  // NUL and the other controls below the blank (but Tab and the line breaks)
  // never stay in a box, whatever its rule and however they arrive: another
  // program's clipboard or an input method can bring them.
  void strayControlsNeverStayInALineEdit_data() {
    QTest::addColumn<KeyFilter::Options>("options");
    QTest::addColumn<QString>("arrival");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString withNul = QStringLiteral("ROOM AB") + QChar(0) + QStringLiteral("12");
    const QString controls = QStringLiteral("DELA\x1b CRUZ\x01\x1f\x08");
    const struct {
      const char* name;
      KeyFilter::Options options;
      QString text;
      const char* expected;
    } cases[] = {
        {"no rule, a NUL", KeyFilter::NoOption, withNul, "ROOM AB12"},
        {"no rule, other controls", KeyFilter::NoOption, controls, "DELA CRUZ"},
        {"no rule, only a NUL", KeyFilter::NoOption, QString(QChar(0)), ""},
        {"upper case, a NUL", KeyFilter::UpperCase, withNul, "ROOM AB12"},
        {"a name without digits, a NUL", KeyFilter::NoDigits, withNul, "ROOM AB"},
        {"a reading, a NUL", KeyFilter::NumberKeys, QStringLiteral("36") + QChar(0) + QStringLiteral(".5"), "36.5"},
    };
    // A control character cannot be typed key by key; "one key" brings it as a key's text.
    QStringList arrivals = testsupport::kTextArrivals;
    arrivals.removeOne("typed");
    arrivals << "one key"
             << "composed"
             << "set";
    for (const auto& c : cases)
      for (const QString& arrival : arrivals)
        // Text set by the program is no typing: a box's character rule does not judge it.
        if (arrival != "set" || c.options == KeyFilter::NoOption)
          QTest::addRow("%s, %s", c.name, qPrintable(arrival)) << c.options << arrival << c.text << QString(c.expected);
  }
  void strayControlsNeverStayInALineEdit() {
    QFETCH(KeyFilter::Options, options);
    QFETCH(QString, arrival);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QWidget window;
    auto* box = new QLineEdit(&window);
    if (options != KeyFilter::NoOption) KeyFilter::install(box, options);
    window.show();
    box->setFocus();
    if (arrival == "set")
      box->setText(text);
    else if (!testsupport::arriveInOneEvent(box, arrival, text))
      testsupport::arriveText(box, arrival, text);
    QCOMPARE(box->text(), expected);
    // The cursor stays after the characters kept.
    QCOMPARE(box->cursorPosition(), int(expected.size()));
  }

  // A multi-line box keeps the tabs and line breaks of a pasted note, never a NUL.
  void strayControlsNeverStayInANoteBox_data() {
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QString>("arrival");
    for (bool plain : {true, false})
      for (const char* arrival : {"one key", "Ctrl+V", "Shift+Insert", "dropped", "composed"})
        QTest::addRow("%s, %s", plain ? "plain text" : "rich text", arrival) << plain << QString(arrival);
  }
  void strayControlsNeverStayInANoteBox() {
    QFETCH(bool, plain);
    QFETCH(QString, arrival);
    const QString text = QStringLiteral("BP 120/80\tT 36.5") + QChar(0) + QStringLiteral("\nIV\x01 D5LR\x1b");
    QWidget window;
    QPlainTextEdit* plainBox = plain ? new QPlainTextEdit(&window) : nullptr;
    QTextEdit* richBox = plain ? nullptr : new QTextEdit(&window);
    QAbstractScrollArea* box = plain ? static_cast<QAbstractScrollArea*>(plainBox) : richBox;
    if (richBox) richBox->setAcceptRichText(false);
    window.show();
    box->setFocus();
    if (arrival == "dropped") {
      QMimeData dragged;
      dragged.setText(text);
      const QPoint at(5, 5);
      QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(box->viewport(), &enter);
      QDragMoveEvent move(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(box->viewport(), &move);
      QDropEvent drop(QPointF(at), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(box->viewport(), &drop);
    } else if (!testsupport::arriveInOneEvent(box, arrival, text)) {
      QGuiApplication::clipboard()->setText(text);
      if (arrival == "Ctrl+V")
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      else
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    }
    const QString typed = plain ? plainBox->toPlainText() : richBox->toPlainText();
    QCOMPARE(typed, QStringLiteral("BP 120/80\tT 36.5\nIV D5LR"));
  }
};
STATION_TEST(CharacterRuleTest);
#include "CharacterRuleTest.moc"
