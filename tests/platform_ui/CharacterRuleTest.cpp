// A box's character rule holds however the text arrives: what a paste, a menu
// paste or a drop leaves in the box is what typing the same characters leaves.
#include <QLineEdit>
#include <QTest>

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
};
STATION_TEST(CharacterRuleTest);
#include "CharacterRuleTest.moc"
