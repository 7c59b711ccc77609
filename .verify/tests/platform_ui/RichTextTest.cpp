/*
 * Tests the two functions that deal with texts stored either as plain text or as RTF. plainText
 * turns RTF into readable text and gives other text back unchanged. mayBeRichText is the cheaper
 * question asked before it: a false answer promises that plainText would change nothing, while
 * true promises nothing.
 */
#include "TestRegistry.h"
#include "ui/RichText.h"

#include <QTest>

class RichTextTest : public QObject {
  Q_OBJECT

 private slots:
  void storedRichTextReadsAsItsPlainText_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("plain");
    // Braces and backslashes alone do not make a text RTF. Without the {\rtf mark everything
    // stays, including the line break and blanks at the end.
    QTest::newRow("plain text stays") << "Lungs clear. {see C:\\old}\n  "
                                      << "Lungs clear. {see C:\\old}\n  ";
    QTest::newRow("empty") << ""
                           << "";
    // The font and colour tables hold no text to read. A \par between two paragraphs becomes a
    // line break, the last one is dropped, and the raw line break in the stored text counts for
    // nothing.
    QTest::newRow("paragraphs and tables dropped")
        << "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
           "\\pard\\f0\\fs20\\b IMPRESSION\\b0\\par Normal chest.\\par\n}"
        << "IMPRESSION\nNormal chest.";
    QTest::newRow("escaped characters") << "{\\rtf1 Ni\\'f1o \\{1\\} back\\\\slash\\tab x\\line y}"
                                        << "Niño {1} back\\slash\tx\ny";
    QTest::newRow("unicode with its stand-in")
        << "{\\rtf1\\uc1 \\u209?ONO and \\u-3844?}" << QString::fromUtf8("ÑONO and \uF0FC");
    QTest::newRow("ignorable groups") << "{\\rtf1{\\*\\generator Writer;}Text}"
                                      << "Text";
    QTest::newRow("leading blanks before the mark") << "  {\\rtf1 Text\\par}"
                                                    << "Text";
  }
  void storedRichTextReadsAsItsPlainText() {
    QFETCH(QString, stored);
    QFETCH(QString, plain);
    QCOMPARE(ui::plainText(stored), plain);
  }
  // Only a text that surely reads as itself is told apart, however its characters are held.
  void aTextIsTakenForPlainOnlyWhenItReadsAsItself_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("mayBeRich");
    QTest::newRow("a reading") << "Lungs are clear. Heart not enlarged." << false;
    QTest::newRow("an apostrophe and trailing blanks") << "O'BRIEN's film  " << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks only") << " \t\r\n " << false;
    QTest::newRow("rich text") << "{\\rtf1 Text\\par}" << true;
    QTest::newRow("blanks and a line before the mark") << " \r\n {\\rtf1 Text\\par}" << true;
    // The last three rows are true although two of them are not RTF: a brace or a letter past
    // ASCII at the start is enough for doubt. A wrong true costs only a conversion, a wrong false
    // would show raw RTF.
    QTest::newRow("a brace that is no mark") << "{see C:\\old}" << true;
    QTest::newRow("a no-break space before the mark") << QString::fromUtf8("\u00A0{\\rtf1 Text}") << true;
    QTest::newRow("a letter past ASCII first") << QString::fromUtf8("Ñoño") << true;
  }
  void aTextIsTakenForPlainOnlyWhenItReadsAsItself() {
    QFETCH(QString, stored);
    QFETCH(bool, mayBeRich);
    // Kept in a variable because the string views below only point at its bytes.
    const QByteArray utf8 = stored.toUtf8();
    QCOMPARE(ui::mayBeRichText(stored), mayBeRich);
    QCOMPARE(ui::mayBeRichText(QUtf8StringView(utf8)), mayBeRich);
    if (!mayBeRich) {
      // The rows expected to be false are pure ASCII, so their UTF-8 bytes are the same in Latin-1
      // and can be viewed as either.
      QCOMPARE(ui::mayBeRichText(QLatin1StringView(utf8)), false);
      QCOMPARE(ui::plainText(stored), stored);
    }
  }
};
STATION_TEST(RichTextTest);
#include "RichTextTest.moc"
