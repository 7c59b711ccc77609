/*
 * Checks how formatted text is put into a QTextEdit: PadLeft builds columns of fixed width, and
 * AppendClinicalText inserts text with a size, font, colour and weight at the box's cursor. The
 * caller pads first and appends line after line, so the columns line up just when the font has a
 * fixed pitch. Texts go in with different line ends and are compared in the form toPlainText
 * returns, with \n between blocks.
 */
#include "ClinicalSummaryText.h"
#include "TestRegistry.h"

#include <QFontMetrics>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// FF sits in the third byte, which is blue in this order, so the checks expect QColor(0, 0, 255).
constexpr quint32 kBlue = 0xFF0000;  // red in the low byte
constexpr quint32 kBlack = 0;

// charFormat reports the character before the cursor's position, so the cursor ends at position +
// 1 to read the one at position.
QTextCharFormat formatAt(QTextEdit& box, int position) {
  QTextCursor c(box.document());
  c.setPosition(position);
  c.setPosition(position + 1, QTextCursor::KeepAnchor);
  return c.charFormat();
}

}  // namespace

class ClinicalSummaryTextTest : public QObject {
  Q_OBJECT

 private slots:
  void padLeft_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");
    // The padding goes behind the text, which puts the text at the left of its column.
    QTest::newRow("padded") << "AB" << 5 << 1 << "AB   ";
    QTest::newRow("trimmed first") << "  AB " << 5 << 1 << "AB   ";
    QTest::newRow("longer stays whole") << "ABCDEF" << 3 << 1 << "ABCDEF";
    // The trimmed text already has the width 3, so the text comes back as given, with its outer
    // blanks.
    QTest::newRow("trimmed length equals width: untouched") << "  ABC  " << 3 << 1 << "  ABC  ";
    // Modes 0 and 2 give an empty text, not the unpadded one.
    QTest::newRow("mode 0") << "AB" << 5 << 0 << "";
    QTest::newRow("mode 2") << "AB" << 5 << 2 << "";
    QTest::newRow("width 0") << "AB" << 0 << 1 << "AB";
    QTest::newRow("negative width") << " AB" << -4 << 1 << " AB";
    QTest::newRow("empty") << "" << 3 << 1 << "   ";
  }
  void padLeft() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, mode);
    QFETCH(QString, expected);
    QCOMPARE(PadLeft(text, width, mode), expected);
  }

  // Widths beyond a 16-bit count are ordinary widths.
  void padLeftBeyondSixteenBits() {
    const QString wide = PadLeft("X", 40000, 1);
    QCOMPARE(wide.size(), 40000);
    QVERIFY(wide.startsWith("X "));
  }

  void appendWithoutPrependIsAppendAfterSelection() {
    QTextEdit a, b;
    for (QTextEdit* box : {&a, &b}) {
      box->setPlainText("HEAD TAIL");
      QTextCursor c = box->textCursor();
      c.setPosition(0);
      // The selection covers HEAD. Without prepend the text goes in behind it at 4; with prepend,
      // below, it goes in front of TAIL at 5. The selected words stay in both cases.
      c.setPosition(4, QTextCursor::KeepAnchor);
      box->setTextCursor(c);
    }
    AppendClinicalText(a, "+", 10, "Arial", kBlack, false);
    AppendClinicalText(b, "+", 10, "Arial", kBlack, false, false);
    QCOMPARE(a.toPlainText(), QString("HEAD+ TAIL"));
    QCOMPARE(b.toPlainText(), a.toPlainText());

    QTextEdit c;
    c.setPlainText("HEAD TAIL");
    QTextCursor cursor = c.textCursor();
    cursor.setPosition(5);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    c.setTextCursor(cursor);
    AppendClinicalText(c, ">", 10, "Arial", kBlack, false, true);
    QCOMPARE(c.toPlainText(), QString("HEAD >TAIL"));
  }

  // The builder's sample: a blue bold heading and a table of fixed-width columns.
  void sampleSummaryShowsHeadingsAndAlignedColumns() {
    QTextEdit rtbClinical;
    rtbClinical.resize(800, 400);
    AppendClinicalText(rtbClinical, "CONFINEMENT PERIODS\r\n", 12, "Arial", kBlue, true);
    const QList<QStringList> rows{
        {"ADMITTED", "DISCHARGED", "ROOM"}, {"12/10/2026", "", "LR-1"}, {"12/03/2026", "12/03/2026", "OPD"}};
    for (const QStringList& row : rows)
      AppendClinicalText(rtbClinical, PadLeft(row[0], 14, 1) + PadLeft(row[1], 14, 1) + row[2] + "\r\n", 9,
                         "Courier New", kBlack, false);

    const QString text = rtbClinical.toPlainText();
    QVERIFY2(text.startsWith("CONFINEMENT PERIODS\nADMITTED      DISCHARGED    ROOM\n"), qPrintable(text));
    // An empty cell still fills its column: 4 blanks after the date plus 14 for the missing
    // discharge put LR-1 after 18 blanks.
    QVERIFY(text.contains("12/10/2026                  LR-1\n"));

    const QTextCharFormat heading = formatAt(rtbClinical, 0);
    QCOMPARE(heading.foreground().color(), QColor(0, 0, 255));
    QCOMPARE(heading.fontWeight(), int(QFont::Bold));
    QCOMPARE(heading.fontFamilies().toStringList().value(0), QString("Arial"));
    QCOMPARE(heading.fontPointSize(), 12.0);

    const int tableStart = int(text.indexOf("ADMITTED"));
    const QTextCharFormat table = formatAt(rtbClinical, tableStart);
    QCOMPARE(table.foreground().color(), QColor(0, 0, 0));
    QCOMPARE(table.fontWeight(), int(QFont::Normal));
    // Equal widths for a narrow and a wide letter show that the font in use has a fixed pitch,
    // also where Courier New itself is replaced.
    const QFontMetrics metrics(table.font());
    QCOMPARE(metrics.horizontalAdvance("iiii"), metrics.horizontalAdvance("WWWW"));

    // The third column starts at the same place on every line of the table.
    QTextDocument* document = rtbClinical.document();
    QList<int> roomColumnX;
    for (QTextBlock block = document->findBlock(tableStart); block.isValid() && !block.text().isEmpty();
         block = block.next()) {
      QTextCursor c(block);
      // Two columns of 14 characters put the third at 28. The loop stops at the empty block after
      // the last line end, so it sees three lines.
      c.setPosition(block.position() + 28);
      roomColumnX << rtbClinical.cursorRect(c).x();
    }
    QCOMPARE(roomColumnX.size(), 3);
    QCOMPARE(roomColumnX[1], roomColumnX[0]);
    QCOMPARE(roomColumnX[2], roomColumnX[0]);
  }

  // Every line end the builder or a stored text brings starts one new line.
  void eachLineEndStartsOneLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("CR LF") << "Señora Ñañez's room\r\nBed 3  \r\n"
                           << "Señora Ñañez's room\nBed 3  \n";
    QTest::newRow("CR alone") << "O'Neil\rBed 3"
                              << "O'Neil\nBed 3";
    QTest::newRow("LF alone") << "O'Neil\nBed 3"
                              << "O'Neil\nBed 3";
    // The first CR isn't followed by LF and counts alone; the CR LF after it is one line end, so B
    // stands two lines below A.
    QTest::newRow("CR before CR LF") << "A\r\r\nB"
                                     << "A\n\nB";
    QTest::newRow("CR last") << "12/02/2026 12:00 AM\r"
                             << "12/02/2026 12:00 AM\n";
    QTest::newRow("empty lines") << "\r\n\r\n"
                                 << "\n\n";
    QTest::newRow("no line end") << "Dosage: 1 tab"
                                 << "Dosage: 1 tab";
  }
  void eachLineEndStartsOneLine() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QTextEdit box;
    AppendClinicalText(box, text, 10, "Courier New", kBlack, false);
    QCOMPARE(box.toPlainText(), shown);
    // The number of blocks is one more than the line ends, the last block being empty when the
    // text ends in one.
    QCOMPARE(box.document()->blockCount(), int(shown.count(u'\n')) + 1);
  }

  void successiveCallsAppendAtTheCaret() {
    QTextEdit box;
    AppendClinicalText(box, "A", 10, "Arial", kBlue, true);
    AppendClinicalText(box, "B", 10, "Arial", kBlack, false);
    QCOMPARE(box.toPlainText(), QString("AB"));
    QCOMPARE(formatAt(box, 1).fontWeight(), int(QFont::Normal));
    QCOMPARE(formatAt(box, 0).foreground().color(), QColor(0, 0, 255));
    // The caret stays behind the inserted text, which is what lets the next call carry on there.
    QCOMPARE(box.textCursor().position(), 2);
  }
};
STATION_TEST(ClinicalSummaryTextTest);
#include "ClinicalSummaryTextTest.moc"
