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

  // One rule for every road into a line edit: NUL and every other control
  // character but Tab and the line breaks never stay (another program's
  // clipboard, an input method or a stored text can bring them); letters beyond
  // the basic plane and direction marks are text and stay, unless the box's
  // character rule refuses every character that is no digit.
  void oneRuleForEveryRoadIntoALineEdit_data() {
    QTest::addColumn<KeyFilter::Options>("options");
    QTest::addColumn<QString>("arrival");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QChar nul(0);
    const QString rlm(QChar(0x200F));
    const QString lrm(QChar(0x200E));
    const struct {
      const char* name;
      KeyFilter::Options options;
      QString text;
      QString expected;
    } cases[] = {
        {"no rule, a NUL", KeyFilter::NoOption, "ROOM AB" + QString(nul) + "12", "ROOM AB12"},
        {"no rule, other controls", KeyFilter::NoOption, QStringLiteral("DELA\x1b CRUZ\x01\x1f\x08"), "DELA CRUZ"},
        {"no rule, delete and a C1 control", KeyFilter::NoOption,
         QStringLiteral("RE\x7fYES") + QChar(0x85) + QChar(0x9f), "REYES"},
        {"no rule, only a NUL", KeyFilter::NoOption, QString(nul), ""},
        {"no rule, an emoji", KeyFilter::NoOption, QStringLiteral("MOM 😀 ANA"), QStringLiteral("MOM 😀 ANA")},
        {"no rule, direction marks", KeyFilter::NoOption, "ABU" + rlm + " BAKR" + lrm, "ABU" + rlm + " BAKR" + lrm},
        {"upper case, a NUL", KeyFilter::UpperCase, "ROOM AB" + QString(nul) + "12", "ROOM AB12"},
        {"upper case, an emoji beside a NUL", KeyFilter::UpperCase, "MOM " + QString(nul) + "😀 ANA",
         QStringLiteral("MOM 😀 ANA")},
        {"a name without digits, a NUL", KeyFilter::NoDigits, "ROOM AB" + QString(nul) + "12", "ROOM AB"},
        {"a name without digits, an emoji", KeyFilter::NoDigits, QStringLiteral("MOM 😀 ANA 2"),
         QStringLiteral("MOM 😀 ANA ")},
        {"a name without digits, direction marks", KeyFilter::NoDigits, rlm + "ABU" + lrm + " 3BAKR",
         rlm + "ABU" + lrm + " BAKR"},
        {"a reading, a NUL", KeyFilter::NumberKeys, "36" + QString(nul) + ".5", "36.5"},
        {"a reading, an emoji and a mark", KeyFilter::NumberKeys, "36😀." + rlm + "5", "36.5"},
        {"digits only, an emoji", KeyFilter::DigitsOnly, QStringLiteral("1😀2"), "12"},
    };
    // A control character or an emoji cannot be typed key by key here; "one key"
    // brings it as a key's text, as an input method or a remote keyboard may.
    QStringList arrivals = testsupport::kTextArrivals;
    arrivals.removeOne("typed");
    arrivals << "one key"
             << "composed"
             << "paste() slot"
             << "inserted"
             << "set"
             << "set before shown";
    for (const auto& c : cases)
      for (const QString& arrival : arrivals) {
        // Text the program sets or inserts is no typing: a box's character rule does not judge it,
        // nor does a paste() the program calls.
        const bool byProgram = arrival.startsWith("set") || arrival == "inserted" || arrival == "paste() slot";
        if (!byProgram || c.options == KeyFilter::NoOption)
          QTest::addRow("%s, %s", c.name, qPrintable(arrival)) << c.options << arrival << c.text << c.expected;
      }
  }
  void oneRuleForEveryRoadIntoALineEdit() {
    QFETCH(KeyFilter::Options, options);
    QFETCH(QString, arrival);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QWidget window;
    auto* box = new QLineEdit(&window);
    if (options != KeyFilter::NoOption) KeyFilter::install(box, options);
    if (arrival == "set before shown") box->setText(text);
    window.show();
    box->setFocus();
    if (arrival == "set")
      box->setText(text);
    else if (arrival != "set before shown" && !testsupport::arriveInOneEvent(box, arrival, text))
      testsupport::arriveText(box, arrival, text);
    QCOMPARE(box->text(), expected);
    // The cursor stays after the characters kept.
    QCOMPARE(box->cursorPosition(), int(expected.size()));
  }

  // The same rule for a note box: its tabs and line breaks stay, and so do an
  // emoji and direction marks; NUL and the other controls go, whether typed,
  // pasted by key or the paste() slot, dropped, composed, or set or inserted by
  // the program (a stored note read into the box).
  void oneRuleForEveryRoadIntoANoteBox_data() {
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QString>("arrival");
    for (bool plain : {true, false})
      for (const char* arrival : {"one key", "Ctrl+V", "Shift+Insert", "paste() slot", "dropped", "composed", "set",
                                  "set before shown", "inserted", "appended"})
        QTest::addRow("%s, %s", plain ? "plain text" : "rich text", arrival) << plain << QString(arrival);
  }
  void oneRuleForEveryRoadIntoANoteBox() {
    QFETCH(bool, plain);
    QFETCH(QString, arrival);
    const QString rlm(QChar(0x200F));
    const QString text = QStringLiteral("BP 120/80\tT 36.5") + QChar(0) + QStringLiteral("\nIV\x01 D5LR\x1b\x7f") +
                         QChar(0x85) + QStringLiteral(" MOM 😀 ANA") + rlm;
    QWidget window;
    QPlainTextEdit* plainBox = plain ? new QPlainTextEdit(&window) : nullptr;
    QTextEdit* richBox = plain ? nullptr : new QTextEdit(&window);
    QAbstractScrollArea* box = plain ? static_cast<QAbstractScrollArea*>(plainBox) : richBox;
    if (richBox) richBox->setAcceptRichText(false);
    const auto set = [&] { plain ? plainBox->setPlainText(text) : richBox->setPlainText(text); };
    if (arrival == "set before shown") set();
    window.show();
    box->setFocus();
    if (arrival == "set before shown") {
      // Cleaned as the box is first shown.
    } else if (arrival == "set") {
      set();
    } else if (arrival == "inserted") {
      plain ? plainBox->insertPlainText(text) : richBox->insertPlainText(text);
    } else if (arrival == "appended") {
      plain ? plainBox->appendPlainText(text) : richBox->append(text);
    } else if (arrival == "paste() slot") {
      QGuiApplication::clipboard()->setText(text);
      plain ? plainBox->paste() : richBox->paste();
    } else if (arrival == "dropped") {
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
    const QString kept = plain ? plainBox->toPlainText() : richBox->toPlainText();
    QCOMPARE(kept, "BP 120/80\tT 36.5\nIV D5LR MOM 😀 ANA" + rlm);
    // The clipboard is the nurse's: the box cleans what it takes, not what she copied.
    if (arrival.contains("Paste") || arrival == "Ctrl+V" || arrival == "Shift+Insert" || arrival == "paste() slot")
      QCOMPARE(QGuiApplication::clipboard()->text(), text);
  }

  // Undo takes back a paste whole, its dropped characters included.
  void undoTakesBackACleanedPasteWhole() {
    QWidget window;
    auto* box = new QPlainTextEdit(&window);
    window.show();
    box->setFocus();
    QTest::keyClicks(box, "BP 120/80");
    QGuiApplication::clipboard()->setText(QStringLiteral(" T") + QChar(0) + QStringLiteral("36.5"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), QString("BP 120/80 T36.5"));
    box->undo();
    QCOMPARE(box->toPlainText(), QString("BP 120/80"));
  }
};
STATION_TEST(CharacterRuleTest);
#include "CharacterRuleTest.moc"
