#include "TestRegistry.h"
#include "db/Recordset.h"
#include "ui/ColumnFit.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

using ui::FlexGrid;

namespace {

// One column's texts as the engine gives them (stored UTF-8), some of them
// written over in the grid (`written`: row, text).
db::Recordset stored(const QStringList& texts) {
  db::Recordset::Builder rows({"Value"});
  for (const QString& text : texts) {
    const QByteArray utf8 = text.toUtf8();
    rows.addText(utf8.constData(), int(utf8.size()));
  }
  return rows.finish();
}

int advance(const QFont& font, QString text) {
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

}  // namespace

class ColumnFitTest : public QObject {
  Q_OBJECT

 private slots:
  // A column widens to its widest text as the grid draws it, trailing blanks not
  // counted, whatever came before it in the list: texts repeated, texts of one
  // shape but for their digits, texts past ASCII, the same letters stored and
  // written, and long texts.
  void aColumnTakesItsWidestText_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("written");  // written over the stored text of the same row; empty: none
    QTest::newRow("dates, the widest last") << QStringList{"12/09/2026 11:00:00 AM", "12/09/2026 11:00:00 AM",
                                                           "01/10/2026 01:11:11 AM", "12/28/2026 08:48:48 PM"}
                                            << QStringList{};
    QTest::newRow("a name repeated, then a longer one")
        << QStringList{"CRUZ", "CRUZ", "CRUZ", "DELA CRUZ-MAGBANUA", "CRUZ"} << QStringList{};
    QTest::newRow("trailing blanks not counted")
        << QStringList{"MM      ", "WWW", "i                    ", "WWW  "} << QStringList{};
    QTest::newRow("letters past ASCII, stored and written")
        << QStringList{"PEÑA", "PEÑA", "NIEVES", "ÑOÑO"} << QStringList{"", "PEÑAFRANCIA ÑIEVES", "", ""};
    QTest::newRow("a written text over a short stored one")
        << QStringList{"1", "2", "3"} << QStringList{"", "O'NEIL, MARIA THERESA", ""};
    QTest::newRow("texts longer than most")
        << QStringList{"NO FOCAL INFILTRATES. HEART NOT ENLARGED. COSTOPHRENIC ANGLES SHARP.", "ECG",
                       "NO FOCAL INFILTRATES. HEART NOT ENLARGED. COSTOPHRENIC ANGLES SHARP AND CLEAR."}
        << QStringList{};
    QTest::newRow("numbers of every length") << QStringList{"7", "1044", "-40", "1234567890123", "0"} << QStringList{};
  }
  void aColumnTakesItsWidestText() {
    QFETCH(QStringList, texts);
    QFETCH(QStringList, written);
    FlexGrid grid;
    grid.setCols(2);
    ui::fillGrid(grid, stored(texts), ui::GridColumnMap::sequential(1));
    for (int i = 0; i < written.size(); ++i)
      if (!written[i].isEmpty()) grid.setTextMatrix(i + 1, 1, written[i]);
    grid.setColWidth(1, 15);
    ui::fitColumnsToText(grid, {1}, 100000);

    int widest = 0;
    for (int row = 1; row < grid.rows(); ++row) {
      QVERIFY2(grid.cutCellToolTip(row, 1).isEmpty(), qPrintable(grid.textMatrix(row, 1)));
      widest = std::max(widest, advance(grid.font(), grid.textMatrix(row, 1)));
    }
    const int room = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 1;
    // No wider than its widest text needs, a pixel given for the rounding to twips.
    QVERIFY2(grid.columnWidth(1) <= widest + room + 1, qPrintable(QString::number(grid.columnWidth(1))));
  }

  // However long the list, the column fits its widest text wherever that lies,
  // in a grid and in a list alike; the texts around it repeat, as a ward's do.
  void aLongListFitsItsWidestTextWhereverItLies_data() {
    QTest::addColumn<bool>("inGrid");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("widest");
    const QString name = "DELA CRUZ-MAGBANUA, MARIA THERESA";
    const QString accented = "PEÑAFLORIDA-O'BRIEN, MA. CONCEPCIÓN";
    for (const bool inGrid : {true, false}) {
      const char* kind = inGrid ? "grid" : "list";
      QTest::addRow("%s: first of 5,000", kind) << inGrid << 5000 << 0 << name;
      QTest::addRow("%s: row 501 of 501", kind) << inGrid << 501 << 500 << name;
      QTest::addRow("%s: in the middle of 5,000", kind) << inGrid << 5000 << 2617 << accented;
      QTest::addRow("%s: last of 5,000", kind) << inGrid << 5000 << 4999 << name;
      QTest::addRow("%s: last of 20,000, past ASCII", kind) << inGrid << 20000 << 19999 << accented;
    }
  }
  void aLongListFitsItsWidestTextWhereverItLies() {
    QFETCH(bool, inGrid);
    QFETCH(int, count);
    QFETCH(int, at);
    QFETCH(QString, widest);
    const QStringList ward{"LIM", "SY, ANA", "REYES, MARIA SANTOS  ", "O'HARA, MAUREEN", "2612004"};
    QStringList texts;
    for (int i = 0; i < count; ++i) texts << (i == at ? widest : ward[i % ward.size()]);
    const db::Recordset records = stored(texts);
    if (inGrid) {
      FlexGrid grid;
      grid.setCols(2);
      ui::fillGrid(grid, records, ui::GridColumnMap::sequential(1));
      grid.setColWidth(1, 15);
      ui::fitColumnsToText(grid, {1}, 100000);
      QVERIFY2(grid.cutCellToolTip(at + 1, 1).isEmpty(), qPrintable(QString::number(grid.columnWidth(1))));
      QVERIFY(grid.columnWidth(1) >= advance(grid.font(), widest));
      return;
    }
    QTreeWidget list;
    list.setColumnCount(2);
    list.setColumnWidth(1, 10);
    ui::fitListColumnToText(list, 1, records.recordCount(),
                            [&records](int row, QString& made) { return records.textViewAt(row, 0, made); });
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    QVERIFY2(list.columnWidth(1) - 2 * margin >= advance(list.font(), widest),
             qPrintable(QString::number(list.columnWidth(1))));
  }

  // The list read again with other texts measures them afresh: nothing of the
  // last list's widths stays with the column.
  void aListReadAgainFitsItsOwnTexts() {
    FlexGrid grid;
    grid.setCols(2);
    ui::fillGrid(grid, stored({"DELA CRUZ-MAGBANUA, MARIA", "CRUZ"}), ui::GridColumnMap::sequential(1));
    grid.setColWidth(1, 15);
    ui::fitColumnsToText(grid, {1}, 100000);
    const int wide = grid.columnWidth(1);
    ui::fillGrid(grid, stored({"CRUZ", "LIM"}), ui::GridColumnMap::sequential(1));
    grid.setColWidth(1, 15);
    ui::fitColumnsToText(grid, {1}, 100000);
    QVERIFY(grid.columnWidth(1) < wide);
    QVERIFY(grid.cutCellToolTip(1, 1).isEmpty());
  }

  // A wrapped column's row is as tall as the lines its text takes in the
  // column: one paragraph wider than the column takes a second line, as a text
  // of two lines does; a text that fits keeps the row one line tall.
  void aWrappedRowTakesTheLinesItsTextNeeds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    const QString sentence = "NO FOCAL INFILTRATES. HEART NOT ENLARGED.";
    QTest::newRow("one line that fits") << sentence << 1;
    QTest::newRow("one paragraph wider than its column") << sentence + " " + sentence << 2;
    QTest::newRow("one paragraph past ASCII") << "NIÑO ACTIVO, SIN FIEBRE. " + sentence << 2;
    QTest::newRow("two lines that each fit") << sentence + "\n" + sentence << 2;
  }
  void aWrappedRowTakesTheLinesItsTextNeeds() {
    QFETCH(QString, text);
    QFETCH(int, lines);
    FlexGrid grid;
    grid.setCols(3);
    ui::fillGrid(grid, stored({"CXR", text, "ECG"}), ui::GridColumnMap::sequential(2));
    // The column leaves the room for one sentence and a half.
    const QFontMetrics metrics(grid.font());
    const int room = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 1;
    const int column = metrics.horizontalAdvance("NO FOCAL INFILTRATES. HEART NOT ENLARGED. NO FOCAL") + room;
    grid.setColWidth(1, 600);
    grid.resize(grid.columnWidth(0) + grid.columnWidth(1) + column + 2 * grid.frameWidth() +
                    grid.verticalScrollBar()->sizeHint().width(),
                400);
    ui::wrapColumnInRoomLeft(grid, 2, 0);
    QVERIFY(qAbs(grid.columnWidth(2) - column) <= 1);
    const int standard = grid.verticalHeader()->defaultSectionSize();
    const int rowHeight = grid.QTableView::rowHeight(2);
    const QString heights = QStringLiteral("%1 px, the standard row %2 px, a line %3 px")
                                .arg(rowHeight)
                                .arg(standard)
                                .arg(metrics.height());
    QVERIFY2(rowHeight >= standard + (lines - 1) * metrics.height(), qPrintable(heights));
    QVERIFY2(rowHeight < standard + lines * metrics.height(), qPrintable(heights));
    // The rows of one line around it stay so.
    QCOMPARE(grid.QTableView::rowHeight(1), standard);
    QCOMPARE(grid.QTableView::rowHeight(3), standard);
  }
};

STATION_TEST(ColumnFitTest);
#include "ColumnFitTest.moc"
