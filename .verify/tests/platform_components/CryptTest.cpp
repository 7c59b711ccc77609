/*
 * Checks the access code cipher against results worked by hand and then against itself. Enciphered
 * text is the start value as two hex digits, then two digits for each character, with a blank in
 * place of a leading zero. Each byte is mixed with the value before it and one key letter, so
 * every result feeds the next. The fixed texts pin the stored form, which a round trip alone would
 * not; further cases cover Windows-1252 letters, refused characters and unknown actions.
 */
#include "TestRegistry.h"
#include "components/Crypt.h"

#include <QTest>

using components::Crypt;
using components::kAccessCodeKey;

class CryptTest : public QObject {
  Q_OBJECT
 private slots:
  // Worked by hand: start value 0x5A (90), key PLUMGATEWINDS.
  //  "A": (65 + 90) mod 255 = 155; 155 xor 'P'(80) = 203 -> "CB".
  //  then "t": (116 + 203) mod 255 = 64 (wraps); 64 xor 'L'(76) = 12 -> " C".
  void enciphersByTheRules_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty code: only the start value") << ""
                                                      << "5A";
    QTest::newRow("one character") << "A"
                                   << "5ACB";
    QTest::newRow("value below 16 after a wrap") << "At"
                                                 << "5ACB C";
  }
  void enciphersByTheRules() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Crypt("E", kAccessCodeKey, text), expected);
  }

  void outputLengthIsTwoPlusTwoPerCharacter() {
    const QString longer = "ABCDEFGHIJKLMNOPQ";  // longer than the key: key position starts over
    // The key has 13 letters and this text 17, so the last four characters use the key's first
    // four letters again. The size must be 2 + 2 * 17 = 36.
    QCOMPARE(Crypt("E", kAccessCodeKey, longer).size(), 2 + 2 * longer.size());
  }

  void deciphersWhatItEnciphered_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("demo code") << "NURSE1";
    QTest::newRow("longer than the key") << "ABCDEFGHIJKLMNOPQ";
    QTest::newRow("blanks inside") << "a b c";
    // Deciphering has to undo the wrap: for the "t", 12 xor 76 = 64 and 64 - 203 = -139, so 255 is
    // added back to reach 116.
    QTest::newRow("wraps") << "At";
  }
  void deciphersWhatItEnciphered() {
    QFETCH(QString, text);
    QCOMPARE(Crypt("D", kAccessCodeKey, Crypt("E", kAccessCodeKey, text)), text);
  }

  // The input is fixed, so a mistake that "E" and "D" share, and that a round trip would hide,
  // still shows here. The blank must be read as the zero of 0C, not skipped.
  void deciphersAHandMadeCode() { QCOMPARE(Crypt("D", kAccessCodeKey, "5ACB C"), QString("At")); }

  // The stored codes were written in Windows-1252: each of its letters is its
  // own byte, so (byte + 0x5A) mod 255 xor 'P' gives the digits.
  void enciphersEachCodePageLetterToItsOwnByte_data() {
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("expected");
    QTest::newRow("euro sign 0x80") << QString::fromUtf16(u"\u20AC") << "5A8A";
    QTest::newRow("S caron 0x8A") << QString::fromUtf16(u"\u0160") << "5AB4";
    QTest::newRow("s caron 0x9A") << QString::fromUtf16(u"\u0161") << "5AA4";
    QTest::newRow("Z caron 0x8E") << QString::fromUtf16(u"\u017D") << "5AB8";
    QTest::newRow("z caron 0x9E") << QString::fromUtf16(u"\u017E") << "5AA8";
    QTest::newRow("OE ligature 0x8C") << QString::fromUtf16(u"\u0152") << "5AB6";
    QTest::newRow("Y diaeresis 0x9F") << QString::fromUtf16(u"\u0178") << "5AA9";
    QTest::newRow("ellipsis 0x85") << QString::fromUtf16(u"\u2026") << "5A8F";
    QTest::newRow("right quote 0x92") << QString::fromUtf16(u"\u2019") << "5ABC";
    QTest::newRow("em dash 0x97") << QString::fromUtf16(u"\u2014") << "5AA1";
    QTest::newRow("trade mark 0x99") << QString::fromUtf16(u"\u2122") << "5AA3";
    QTest::newRow("n tilde 0xF1") << QString::fromUtf16(u"\u00F1") << "5A1C";
    QTest::newRow("N tilde 0xD1") << QString::fromUtf16(u"\u00D1") << "5A7C";
    QTest::newRow("u diaeresis 0xFC, one digit") << QString::fromUtf16(u"\u00FC") << "5A 7";
    // (255 + 90) mod 255 = 90, the same as byte 0 would give, and 90 xor 80 = 10. Deciphering
    // therefore arrives at 0 and must turn it into 255, or the letter would not come back.
    QTest::newRow("y diaeresis 0xFF") << QString::fromUtf16(u"\u00FF") << "5A A";
  }
  void enciphersEachCodePageLetterToItsOwnByte() {
    QFETCH(QString, letter);
    QFETCH(QString, expected);
    QCOMPARE(Crypt("E", kAccessCodeKey, letter), expected);
    QCOMPARE(Crypt("D", kAccessCodeKey, expected), letter);
    // Puts the letter third, where the value before it is no longer the start value and another
    // key letter applies. The closing "A" shows that the letter's result is carried on correctly.
    const QString code = "PE" + letter + "A";
    QCOMPARE(Crypt("D", kAccessCodeKey, Crypt("E", kAccessCodeKey, code)), code);
  }

  // Every such letter once gave the byte of '?': ABλD matched a stored AB?D.
  void refusesCharactersTheCodePageLacks_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("greek lambda") << QString::fromUtf16(u"AB\u03BBD");
    QTest::newRow("chinese") << QString::fromUtf16(u"AB\u674ED");
    QTest::newRow("a macron") << QString::fromUtf16(u"\u0100BC");
    QTest::newRow("outside the basic plane") << QString::fromUtf16(u"AB\U0001F600");
    // In Windows-1252 byte 0x80 is the euro sign, so U+0080 must not pass as that byte, or two
    // different codes would encipher alike.
    QTest::newRow("control character behind 0x80") << QString::fromUtf16(u"AB\u0080");
  }
  void refusesCharactersTheCodePageLacks() {
    QFETCH(QString, code);
    QCOMPARE(Crypt("E", kAccessCodeKey, code), QString());
    QCOMPARE(components::EncipherAccessCode(code), std::nullopt);
  }

  void enciphersATypedCodeAsStored() {
    QCOMPARE(components::EncipherAccessCode("  At "), std::optional<QString>("5ACB C"));
    // An empty code still has a stored form, the start value alone. std::nullopt is kept for codes
    // that cannot be enciphered, so callers can tell the two apart.
    QCOMPARE(components::EncipherAccessCode(""), std::optional<QString>("5A"));
  }

  void otherActionsGiveNothing() {
    // The action letter is matched by case: "e" is as unknown as "X" and gives an empty string.
    QCOMPARE(Crypt("e", kAccessCodeKey, "A"), QString());
    QCOMPARE(Crypt("X", kAccessCodeKey, "A"), QString());
  }
};
STATION_TEST(CryptTest);
#include "CryptTest.moc"
