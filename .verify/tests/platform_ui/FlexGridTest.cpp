/*
 * Checks ui::FlexGrid through its public calls, through keys and clicks sent to it and through
 * images of what it paints. The helpers ahead of the test class fill a small grid, show it, find
 * where a cell is clicked and turn a grid's readable state into text lines, so one QCOMPARE can
 * set two grids against each other. Several tests do the same work by two routes, such as a row
 * call against single-cell calls or a reused grid against a fresh one, and demand equal results.
 * Tests that click or compare pixels show the grid first, and draw it again after a scroll or a
 * new layout before they take the next picture.
 */
#include <QHeaderView>
#include <QMap>
#include <QProxyStyle>
#include <QStyleOptionViewItem>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <stdexcept>

#include "TestRegistry.h"
#include "db/Recordset.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

using ui::FlexGrid;
using Rows = QList<QStringList>;

namespace {

// Records the cell-change events with the current cell each one sees.
struct CellEvents {
  // Both connections hold the address of this recorder, so it has to stay where it was built while
  // the grid can still raise events. Build it after the setup moves whose events should not be in
  // the log, or clear the log afterwards.
  explicit CellEvents(FlexGrid& grid) {
    // The row and column are read while the signal runs, not afterwards: leaveCell must still see
    // the old cell. A move from 1,1 to 2,1 logs "leave 1,1".
    QObject::connect(&grid, &FlexGrid::leaveCell, &grid,
                     [this, &grid] { log << QStringLiteral("leave %1,%2").arg(grid.row()).arg(grid.col()); });
    // By now the current cell must be the new one, so the same move goes on with "enter 2,1". A
    // grid that changed its cell too early or too late would log the wrong numbers here.
    QObject::connect(&grid, &FlexGrid::enterCell, &grid,
                     [this, &grid] { log << QStringLiteral("enter %1,%2").arg(grid.row()).arg(grid.col()); });
  }
  // In the order the events came, so comparing the whole list also checks that leaving precedes
  // entering.
  QStringList log;
};

// 5 rows and 5 cols (one fixed of each), column 3 hidden, every cell "r,c".
void fillFiveByFive(FlexGrid& grid) {
  // The size comes first, because setTextMatrix throws for a cell outside the grid.
  grid.setRows(5);
  grid.setCols(5);
  // Row 0 and column 0 are filled too, so the heading of column 2 reads "0,2". A test can tell
  // from a text which row and column it started in, even after rows have moved.
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) grid.setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
  // A width of 0 hides the column. Keys going right from column 2 therefore have to land on column
  // 4.
  grid.setColWidth(3, 0);
}

// Clicks and pixel checks need a window that is really on screen, so this waits until it is
// exposed rather than just calling show().
void showGrid(FlexGrid& grid) {
  // A fixed size keeps the scrolling tests predictable: a list of 200 rows does not fit in 300
  // pixels.
  grid.resize(500, 300);
  grid.show();
  QVERIFY(QTest::qWaitForWindowExposed(&grid));
}

// Lays the shown grid's items and scroll bars out, as the event loop would, and paints it.
void drawNow(FlexGrid& grid) {
  // Item views put off part of their layout to the event loop. Painting without running it first
  // could show the positions from before the last change.
  QCoreApplication::processEvents();
  // repaint() paints before it returns, where update() would only ask for a later paint.
  grid.repaint();
}

// The point is in the viewport's coordinates, so it has to be sent to the viewport and not to the
// grid itself. It serves the rows that scroll; for a fixed row use cellSpot.
QPoint cellCentre(const FlexGrid& grid, int row, int col) {
  return grid.visualRect(grid.model()->index(row, col)).center();
}

// Where a user clicks a cell: a fixed row's in the heading above the rows.
struct CellSpot {
  // The widget that must receive the mouse event: the grid's viewport or the heading's.
  QWidget* area;
  // Counted from the top left of area, not of the grid.
  QPoint at;
};
// Splits on fixedRows: a row from there on is in the grid's viewport, a row before it is drawn in
// the horizontal header. With two fixed rows, row 1 gives a point in the header, below the full
// height of row 0 and halfway down row 1.
CellSpot cellSpot(const FlexGrid& grid, int row, int col) {
  if (row >= grid.fixedRows()) return {grid.viewport(), cellCentre(grid, row, col)};
  const QHeaderView& heading = *grid.horizontalHeader();
  int top = 0;
  // The heights come from the vertical header, which keeps a size for each row although it is
  // hidden itself. For row 0 the loop does not run and top stays 0.
  for (int above = 0; above < row; ++above) top += grid.verticalHeader()->sectionSize(above);
  return {heading.viewport(), QPoint(heading.sectionViewportPosition(col) + heading.sectionSize(col) / 2,
                                     top + grid.verticalHeader()->sectionSize(row) / 2)};
}

// The grid's top edge as drawn, as tall as its fixed rows.
QImage fixedRowsStrip(FlexGrid& grid) {
  // The height is summed from the rows instead of read from the header, so the strip covers the
  // place where the fixed rows ought to be, whatever is drawn there.
  int height = 0;
  for (int row = 0; row < grid.fixedRows(); ++row) height += grid.verticalHeader()->sectionSize(row);
  // grab() counts from the grid's outer edge, so the frame has to be skipped on both axes. Taking
  // the viewport's width keeps the vertical scroll bar, which moves, out of the picture.
  const int frame = grid.frameWidth();
  return grid.grab(QRect(frame, frame, grid.viewport()->width(), height)).toImage();
}

// A grid after use: texts, colours, bold, a picture, a tool tip, row data, a
// taller and a hidden row, the current cell low in the list.
void useGrid(FlexGrid& grid, CellEvents& events) {
  // Fills first and formats afterwards, so that each format lands on a cell that has a text. Two
  // grids put through this function start equal, which the comparing tests rely on.
  fillFiveByFive(grid);
  grid.setCellBackColor(2, 2, Qt::yellow);
  grid.setCellForeColor(3, 1, Qt::red);
  grid.setCellFontBold(4, 2, true);
  QPixmap tick(8, 8);
  tick.fill(Qt::green);
  grid.setCellPicture(1, 4, tick);
  grid.setCellToolTip(2, 1, "Discharged");
  grid.setRowData(2, 1042);
  grid.setRowHeight(3, 600);
  // Height 0 hides row 4, and the next lines still make it the current row. The comparing tests
  // thus start from a current cell that is hidden and close to the end, the one most easily lost
  // when rows are replaced.
  grid.setRowHeight(4, 0);
  grid.setRow(4);
  grid.setCol(2);
  // setRow and setCol have just raised events of their own. Dropping them leaves in the log what
  // the test itself causes.
  events.log.clear();
}

// Everything the grid shows or answers about its cells, rows and current cell.
QStringList describe(const FlexGrid& grid, const CellEvents& events) {
  // The first line holds counts and current cell, so a grid of another shape already differs
  // there. Alignment is not described, and a Null text reads like an empty one; a test that cares
  // about either has to check it separately.
  QStringList lines{QStringLiteral("rows %1 cols %2 current %3,%4 sel %5")
                        .arg(grid.rows())
                        .arg(grid.cols())
                        .arg(grid.row())
                        .arg(grid.col())
                        .arg(grid.rowSel())};
  // With the events in the list, two grids that end in the same state still differ if one raised
  // an extra leave or enter on the way.
  lines << events.log;
  for (const QModelIndex& index : grid.selectionModel()->selectedIndexes())
    lines << QStringLiteral("selected %1,%2").arg(index.row()).arg(index.column());
  // Starts at row 0 and takes fixed rows and columns in, so a colour that spills into a heading
  // shows up as a difference.
  for (int row = 0; row < grid.rows(); ++row) {
    lines << QStringLiteral("row %1 data %2 height %3")
                 .arg(row)
                 .arg(grid.rowData(row).toString())
                 .arg(grid.rowHeight(row));
    for (int col = 0; col < grid.cols(); ++col) {
      const QModelIndex index = grid.model()->index(row, col);
      // The brackets make trailing blanks visible in a failure message. The picture enters as its
      // isNull(), so two different pictures read the same; what is compared is whether there is
      // one. Both tips are listed: the one the view would ask for and the one for a cut text.
      lines << QStringLiteral("%1,%2 [%3] %4 %5 %6 %7 %8 %9")
                   .arg(row)
                   .arg(col)
                   .arg(grid.textMatrix(row, col), grid.cellBackColor(row, col).name(),
                        grid.cellForeColor(row, col).name())
                   .arg(grid.cellFontBold(row, col))
                   .arg(grid.cellPicture(row, col).isNull())
                   .arg(index.data(Qt::ToolTipRole).toString(), grid.cutCellToolTip(row, col));
    }
  }
  return lines;
}

// Notes, per drawn cell, whether its text was drawn wrapped onto several lines.
class WrapRecorder : public QProxyStyle {
 public:
  // Keyed by row and column. A later paint of the same cell overwrites the earlier note, so the
  // map tells how the cell was drawn last.
  QMap<QPair<int, int>, bool> wrapped;

  // Cells are passed to the style as CE_ItemViewItem with the view's own option, whose features
  // say whether the text may wrap. The function is const in QStyle, hence the cast to write the
  // map.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    // qstyleoption_cast gives null for an option of another kind, so scroll bars and buttons drawn
    // through the same style are passed over.
    if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option); item && element == CE_ItemViewItem)
      const_cast<WrapRecorder*>(this)->wrapped[{item->index.row(), item->index.column()}] =
          item->features.testFlag(QStyleOptionViewItem::WrapText);
    // The note changes nothing in the drawing; the cell is still painted by the style underneath.
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the test of that name, which then runs once per table row. Column names in the table have to
// match the QFETCH names, and the types have to agree as well.
class FlexGridTest : public QObject {
  Q_OBJECT

 private slots:
  // Two rows and two columns are one fixed and one plain of each, so the current cell starts at
  // 1,1, the first cell outside the fixed ones.
  void newGridHasOneFixedRowAndColInItsCounts() {
    FlexGrid grid;
    QCOMPARE(grid.rows(), 2);
    QCOMPARE(grid.cols(), 2);
    QCOMPARE(grid.fixedRows(), 1);
    QCOMPARE(grid.fixedCols(), 1);
    QCOMPARE(grid.row(), 1);
    QCOMPARE(grid.col(), 1);
    // No heading of the view's own: what shows above the rows is the fixed row.
    QCOMPARE(grid.horizontalHeader()->sizeHint().height(), grid.verticalHeader()->sectionSize(0));
    QVERIFY(grid.verticalHeader()->isHidden());
  }

  // Row numbers count the heading as row 0, so three rows leave two for data and the last is row
  // 2.
  void rowsCountTheHeaderRow() {
    FlexGrid grid;
    grid.setCols(3);
    // Four headings for three columns: the grid has to grow to four, as the count below shows, and
    // must not drop "QTY".
    grid.setHeaders({"", "CODE", "DESCRIPTION", "QTY"});
    grid.setRows(3);
    grid.setTextMatrix(2, 3, "1");
    QCOMPARE(grid.cols(), 4);
    QCOMPARE(grid.textMatrix(0, 2), QString("DESCRIPTION"));
    QCOMPARE(grid.textMatrix(2, 3), QString("1"));
    QCOMPARE(grid.textMatrix(1, 1), QString());
    QVERIFY(grid.cellFontBold(0, 1));
    // Bold belongs to the fixed row alone. The background differs likewise, and the fixed column
    // shares the colour of the heading.
    QVERIFY(!grid.cellFontBold(1, 1));
    QVERIFY(grid.cellBackColor(0, 1) != grid.cellBackColor(1, 1));
    QCOMPARE(grid.cellBackColor(2, 0), grid.cellBackColor(0, 1));
  }

  // The grid has 3 rows and 4 columns, so row 3 and column 4 are the first numbers past the end.
  // Counts passed as indexes are the usual slip.
  void cellsOutsideTheGridThrow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("row = rows") << 3 << 1;
    QTest::newRow("col = cols") << 1 << 4;
    QTest::newRow("negative row") << -1 << 0;
    QTest::newRow("negative col") << 0 << -1;
  }
  void cellsOutsideTheGridThrow() {
    QFETCH(int, row);
    QFETCH(int, col);
    FlexGrid grid;
    grid.setRows(3);
    grid.setCols(4);
    // Reading and writing are both tried: a write outside must not quietly make the grid larger,
    // nor a read quietly give an empty text.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.textMatrix(row, col));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.setTextMatrix(row, col, "x"));
  }

  void rowsCannotDropBelowTheFixedRow() {
    FlexGrid grid;
    // One row is fixed by default, so 0 rows would leave less than the fixed part. Once the fixed
    // rows are set to 0, the same call is allowed and leaves an empty grid.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.setRows(0));
    grid.setFixedRows(0);
    grid.setRows(0);
    QCOMPARE(grid.rows(), 0);
  }

  // text and setText take no cell; they work on the one that setRow and setCol chose, here 2,4.
  void textIsTheCurrentCell() {
    FlexGrid grid;
    fillFiveByFive(grid);
    grid.setRow(2);
    grid.setCol(4);
    QCOMPARE(grid.text(), QString("2,4"));
    grid.setText("QTY");
    QCOMPARE(grid.textMatrix(2, 4), QString("QTY"));
  }

  // A tab separates the texts and the first goes to column 0, fixed or not. Without an index the
  // row goes to the end; with one it is inserted there and moves the later rows down.
  void addItemFillsFromColumnZero() {
    FlexGrid grid;
    grid.setCols(4);
    grid.addItem("1\tLAB01\tCBC");
    // Five texts for four columns. "STAT" must still land in column 3, and the fifth text must not
    // disturb it.
    grid.addItem("2\tLAB02\tFBS\tSTAT\textra");
    // Inserted before the blank row the new grid already had. That row becomes 2, CBC becomes 3
    // and FBS becomes 4, five rows in all.
    grid.addItem("0\tFIRST", 1);
    QCOMPARE(grid.rows(), 5);
    QCOMPARE(grid.textMatrix(1, 1), QString("FIRST"));
    QCOMPARE(grid.textMatrix(1, 2), QString());
    QCOMPARE(grid.textMatrix(2, 0), QString(""));  // the blank data row the grid started with
    QCOMPARE(grid.textMatrix(3, 2), QString("CBC"));
    QCOMPARE(grid.textMatrix(3, 3), QString());
    QCOMPARE(grid.textMatrix(4, 3), QString("STAT"));
    // The rows run from 0 to 4, so 6 lies beyond the place right after the last one.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.addItem("x", 6));
  }

  void removeItemTakesRowDataAlong() {
    FlexGrid grid;
    // Leaves the heading alone, without the blank data row, so A, B and C become rows 1, 2 and 3.
    grid.setRows(1);
    for (const char* code : {"A", "B", "C"}) {
      grid.addItem(QStringLiteral("\t%1").arg(code));
      grid.setRowData(grid.rows() - 1, QString(code).toLower());
    }
    // Row 2 is B. C moves up to row 2 and has to bring its own "c" along, not inherit the "b" of
    // the row that went.
    grid.removeItem(2);
    QCOMPARE(grid.rows(), 3);
    QCOMPARE(grid.textMatrix(2, 1), QString("C"));
    QCOMPARE(grid.rowData(2), QVariant("c"));
    // The same the other way: A moves from row 1 to 2 with its data, and the new row 1 starts with
    // none.
    grid.addItem("\tZ", 1);
    QCOMPARE(grid.rowData(2), QVariant("a"));
    QCOMPARE(grid.rowData(1), QVariant());
  }

  // clear() takes the texts, those of the heading too, and the cell formats. Row and column
  // counts, column widths and row data stay, so a caller that wants the data gone has to remove
  // the rows instead.
  void clearEmptiesCellsAndKeepsShape() {
    FlexGrid grid;
    fillFiveByFive(grid);
    grid.setCellBackColor(2, 2, Qt::red);
    grid.setRowData(2, 42);
    grid.clear();
    QCOMPARE(grid.rows(), 5);
    QCOMPARE(grid.cols(), 5);
    QCOMPARE(grid.textMatrix(0, 1), QString());
    QCOMPARE(grid.textMatrix(4, 4), QString());
    QVERIFY(grid.cellBackColor(2, 2) != QColor(Qt::red));
    QCOMPARE(grid.colWidth(3), 0);
    QCOMPARE(grid.rowData(2), QVariant(42));
  }

  // Unlike clear(), this removes the rows themselves and leaves the heading with its texts.
  void clearRowsKeepsTheHeader() {
    FlexGrid grid;
    fillFiveByFive(grid);
    grid.setRow(4);
    grid.clearRows();
    QCOMPARE(grid.rows(), 1);
    QCOMPARE(grid.textMatrix(0, 2), QString("0,2"));
    // With no data row left the current row falls back to 0, the heading. The first row added
    // afterwards becomes current without a call to setRow.
    QCOMPARE(grid.row(), 0);
    grid.addItem("\tnew");
    QCOMPARE(grid.rows(), 2);
    QCOMPARE(grid.row(), 1);
  }

  void currentRowStaysInsideWhenRowsShrink() {
    FlexGrid grid;
    fillFiveByFive(grid);
    grid.setRow(4);
    // The current row was the last one. With 4 gone the nearest remaining row is 3, and cutting
    // the grid to 2 rows brings it to 1.
    grid.removeItem(4);
    QCOMPARE(grid.row(), 3);
    grid.setRows(2);
    QCOMPARE(grid.row(), 1);
  }

  // What a cell carries besides its text goes with its row when rows are added
  // or removed above it, and with its column when the grid narrows.
  void cellFormatsMoveWithTheirRows() {
    FlexGrid grid;
    fillFiveByFive(grid);
    grid.setCellBackColor(3, 2, Qt::yellow);
    grid.setCellFontBold(3, 4, true);
    grid.setCellToolTip(3, 1, "O'BRIEN, PEÑA");
    grid.setRowData(3, 1042);
    // Inserted at row 1, so the formatted row 3 becomes 4, and the new row 3 must not show its
    // yellow.
    grid.addItem("\tnew", 1);
    QCOMPARE(grid.cellBackColor(4, 2), QColor(Qt::yellow));
    QVERIFY(grid.cellBackColor(3, 2) != QColor(Qt::yellow));
    QVERIFY(grid.cellFontBold(4, 4));
    QCOMPARE(grid.cellToolTip(4, 1), QString("O'BRIEN, PEÑA"));
    QCOMPARE(grid.rowData(4), QVariant(1042));
    // Removes a row above the formatted one, which returns from 4 to 3. The text "3,2" proves it
    // is the same row as at the start.
    grid.removeItem(2);
    QCOMPARE(grid.textMatrix(3, 2), QString("3,2"));
    QCOMPARE(grid.cellBackColor(3, 2), QColor(Qt::yellow));
    // Column 4 is dropped and then added again. It has to come back blank and plain; a bold kept
    // aside under its number would reappear here.
    grid.setCols(4);
    grid.setCols(5);
    QVERIFY(!grid.cellFontBold(3, 4));
    QCOMPARE(grid.textMatrix(3, 4), QString());
    QCOMPARE(grid.textMatrix(3, 3), QString("3,3"));
    QCOMPARE(grid.cellBackColor(3, 2), QColor(Qt::yellow));
  }

  void aCellsOwnAlignmentAndToolTipComeFirst() {
    FlexGrid grid;
    grid.setCols(3);
    grid.setColAlignment(1, Qt::AlignRight);
    // Set on the heading cell alone, after the column's alignment, and it is the one the view gets
    // for that cell.
    grid.setCellAlignment(0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(grid.model()->index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    // The column's alignment does not show up in the model's role for cell 1,1. It is read through
    // colAlignment, so testing the role alone would miss it.
    QVERIFY(!grid.model()->index(1, 1).data(Qt::TextAlignmentRole).isValid());
    QCOMPARE(grid.colAlignment(1), Qt::Alignment(Qt::AlignRight));
    const QString name = "DELA CRUZ-SANTOS, MARIA";
    grid.setTextMatrix(1, 1, name);
    // 300 twips are 20 pixels, too narrow for the name, so the cell is cut. Its own tip still
    // takes the place of the tip for a cut text.
    grid.setColWidth(1, 300);
    grid.setCellToolTip(1, 1, "Discharged");
    QCOMPARE(grid.cellToolTip(1, 1), QString("Discharged"));
    QCOMPARE(grid.cutCellToolTip(1, 1), QString());
    // An empty tip counts as no tip, and the cut text is offered again.
    grid.setCellToolTip(1, 1, QString());
    QCOMPARE(grid.cutCellToolTip(1, 1), name);
  }

  // A row's tip shows over each of its cells, fixed ones too, and no other row's;
  // a cell's own tip set after it comes first, and taken away leaves the cell none.
  void aRowsToolTipShowsOverEachOfItsCells() {
    FlexGrid grid;
    fillFiveByFive(grid);
    grid.setFixedCols(1);
    grid.setRowToolTip(2, "Returned: O'BRIEN, PEÑA ");
    // Goes over all five columns, the fixed one and the hidden column 3 among them. The trailing
    // blank in the tip must survive.
    for (int col = 0; col < 5; ++col) {
      QCOMPARE(grid.cellToolTip(2, col), QString("Returned: O'BRIEN, PEÑA "));
      QCOMPARE(grid.model()->index(2, col).data(Qt::ToolTipRole).toString(), QString("Returned: O'BRIEN, PEÑA "));
      QCOMPARE(grid.cellToolTip(3, col), QString());
    }
    grid.setCellToolTip(2, 3, "Adjusted");
    QCOMPARE(grid.cellToolTip(2, 3), QString("Adjusted"));
    QCOMPARE(grid.cellToolTip(2, 4), QString("Returned: O'BRIEN, PEÑA "));
    // Clearing one cell's tip leaves that cell without any; it does not fall back to the row's.
    // The neighbours keep theirs.
    grid.setCellToolTip(2, 1, QString());
    QCOMPARE(grid.cellToolTip(2, 1), QString());
    QCOMPARE(grid.cellToolTip(2, 0), QString("Returned: O'BRIEN, PEÑA "));
    // Clearing the tip of the row also takes "Adjusted" away from column 3, because the later call
    // on the row covers each of its cells.
    grid.setRowToolTip(2, QString());
    for (int col = 0; col < 5; ++col) QCOMPARE(grid.cellToolTip(2, col), QString());
  }

  void colWidthInTwipsAndZeroHides() {
    FlexGrid grid;
    grid.setCols(4);
    grid.setColWidth(1, 0);
    // At 15 twips to the pixel, 350 twips are 23.3 pixels and the column is drawn 23 wide.
    // colWidth still answers 350, so the width must be kept as it was set and not worked back from
    // pixels, which would give 345.
    grid.setColWidth(2, 350);
    QCOMPARE(grid.colWidth(1), 0);
    QVERIFY(grid.colHidden(1));
    QCOMPARE(grid.colWidth(2), 350);
    QCOMPARE(grid.columnWidth(2), 23);

    // While hidden the width reads 0, yet the 350 is remembered and returns when the column is
    // shown.
    grid.setColHidden(2, true);
    QCOMPARE(grid.colWidth(2), 0);
    grid.setColHidden(2, false);
    QCOMPARE(grid.colWidth(2), 350);

    // A width above 0 also shows a column that width 0 had hidden; 4800 / 15 gives 320 pixels.
    grid.setColWidth(1, 4800);
    QVERIFY(!grid.colHidden(1));
    QCOMPARE(grid.columnWidth(1), 320);
  }

  void rowHeightInTwips() {
    FlexGrid grid;
    grid.setRows(3);
    // 280 twips are 18.7 pixels and become 19, so the conversion rounds to the nearest pixel
    // instead of cutting off.
    grid.setRowHeight(1, 280);
    QCOMPARE(grid.rowHeight(1), 280);
    // Names the base class because FlexGrid has its own rowHeight, which answers in twips; this
    // one gives the pixels really used.
    QCOMPARE(grid.QTableView::rowHeight(1), 19);
    grid.setRowHeight(2, 0);
    QCOMPARE(grid.rowHeight(2), 0);
  }

  void rowBackColorLeavesFixedColumn() {
    FlexGrid grid;
    fillFiveByFive(grid);
    const QColor lightBlue(197, 226, 254);
    // Read before the row is coloured, as the colour of a fixed cell is the grid's own choice and
    // is not written down here.
    const QColor fixedColour = grid.cellBackColor(2, 0);
    grid.setRowBackColor(2, lightBlue);
    QCOMPARE(grid.cellBackColor(2, 0), fixedColour);
    for (int c = 1; c < 5; ++c) QCOMPARE(grid.cellBackColor(2, c), lightBlue);
    QVERIFY(grid.cellBackColor(3, 1) != lightBlue);
    // A text colour on one cell of the coloured row still works and reads back for that cell.
    grid.setCellForeColor(2, 1, Qt::red);
    QCOMPARE(grid.cellForeColor(2, 1), QColor(Qt::red));
  }

  // A row coloured at once reads as its cells coloured one by one, and the view
  // hears of every cell of the row.
  void rowColoursReadAsCellByCellColours_data() {
    QTest::addColumn<int>("fixedCols");
    QTest::addColumn<bool>("sorting");
    QTest::addColumn<int>("row");
    QTest::newRow("one fixed column") << 1 << false << 2;
    QTest::newRow("no fixed column") << 0 << false << 1;
    QTest::newRow("a row with empty cells") << 1 << false << 5;
    QTest::newRow("a sorting table") << 1 << true << 3;
  }
  void rowColoursReadAsCellByCellColours() {
    QFETCH(int, fixedCols);
    QFETCH(bool, sorting);
    QFETCH(int, row);
    const QColor billed(0, 0, 192);
    const QColor oddRow(255, 255, 238);
    // Both grids go through the same steps, so a difference found later can come from the
    // colouring alone. The rows are raised from 5 to 7 to have some that were never written, and
    // the log is emptied last.
    const auto prepare = [&](FlexGrid& grid, CellEvents& events) {
      useGrid(grid, events);
      grid.setRows(7);  // rows 5 and 6 have no cells yet
      grid.setFixedCols(fixedCols);
      grid.setTextMatrix(6, 2, "ÑATO, JOSÉ");
      grid.setSortingEnabled(sorting);
      events.log.clear();
    };
    FlexGrid byCell;
    FlexGrid byRow;
    CellEvents byCellEvents(byCell);
    CellEvents byRowEvents(byRow);
    prepare(byCell, byCellEvents);
    prepare(byRow, byRowEvents);
    // Starts after the fixed columns, since the row call leaves those as they are. With no fixed
    // column it starts at 0.
    for (int col = fixedCols; col < byCell.cols(); ++col) {
      byCell.setCellForeColor(row, col, billed);
      byCell.setCellBackColor(row, col, oddRow);
    }
    // Attached after the preparation, so it hears the row call and nothing before it.
    QSignalSpy changed(byRow.model(), &QAbstractItemModel::dataChanged);
    byRow.setRowColors(row, billed, oddRow);
    QCOMPARE(describe(byRow, byRowEvents), describe(byCell, byCellEvents));
    for (int col = fixedCols; col < byRow.cols(); ++col) {
      // One signal may cover a range, so the test does not count signals. It asks for each cell
      // whether some signal's rectangle holds it: a single one from 2,1 to 2,4 is enough for row
      // 2.
      const bool heard = std::any_of(changed.cbegin(), changed.cend(), [&](const QList<QVariant>& signal) {
        const auto topLeft = signal[0].value<QModelIndex>();
        const auto bottomRight = signal[1].value<QModelIndex>();
        return topLeft.row() <= row && row <= bottomRight.row() && topLeft.column() <= col &&
               col <= bottomRight.column();
      });
      QVERIFY2(heard, qPrintable(QStringLiteral("cell %1,%2 changed unheard").arg(row).arg(col)));
    }
    // The background alone, over colours already there.
    for (int col = fixedCols; col < byCell.cols(); ++col) byCell.setCellBackColor(row, col, Qt::white);
    // The text colour set before has to stay on both grids while the background turns white.
    byRow.setRowBackColor(row, Qt::white);
    QCOMPARE(describe(byRow, byRowEvents), describe(byCell, byCellEvents));
  }

  // Row colours mixed with a cell's own formats, and columns taken away and
  // added back, read as the same steps written cell by cell.
  void rowAndCellFormatsMixAsCellByCell_data() {
    // The steps are words separated by a comma and a blank, and the test reads them literally. The
    // order within a row matters, as the later colour has to win.
    QTest::addColumn<QString>("steps");
    QTest::newRow("a cell's colour over its row's") << "row red, cell blue";
    QTest::newRow("a row's colour over a cell's") << "cell blue, row red";
    QTest::newRow("a row coloured twice") << "row red, cell blue, row white";
    QTest::newRow("columns taken away and added back") << "row red, cols 3, cols 5";
    QTest::newRow("a tool tip given and taken away") << "row red, tip, no tip";
    QTest::newRow("a picture over a row colour, taken away") << "row red, picture, no picture, cell blue";
  }
  void rowAndCellFormatsMixAsCellByCell() {
    QFETCH(QString, steps);
    constexpr int kRow = 2;
    constexpr int kCol = 2;
    QPixmap tick(8, 8);
    tick.fill(Qt::green);
    // Plays the steps on one grid. Only the row colour differs between the two routes; the other
    // steps are the same calls, so they must mix alike with a colour given to the whole row and
    // with one given cell by cell.
    const auto run = [&](FlexGrid& grid, bool byRow) {
      for (const QString& step : steps.split(", ")) {
        if (step == "row red" || step == "row white") {
          const QColor colour = step == "row red" ? QColor(Qt::red) : QColor(Qt::white);
          if (byRow)
            grid.setRowBackColor(kRow, colour);
          else
            for (int col = grid.fixedCols(); col < grid.cols(); ++col) grid.setCellBackColor(kRow, col, colour);
        } else if (step == "cell blue") {
          grid.setCellBackColor(kRow, kCol, Qt::blue);
        } else if (step.startsWith("cols ")) {
          // Skips the five characters of "cols " and reads the number. After "cols 3, cols 5" the
          // columns 3 and 4 are new, and the red of the row must not come back in them.
          grid.setCols(step.mid(5).toInt());
        } else if (step == "tip" || step == "no tip") {
          // An empty text takes the tip away, and below an empty picture does the same for the
          // picture. Neither may take the row's red along.
          grid.setCellToolTip(kRow, kCol, step == "tip" ? "O'BRIEN, PEÑA" : QString());
        } else if (step == "picture" || step == "no picture") {
          grid.setCellPicture(kRow, kCol, step == "picture" ? tick : QPixmap());
        } else {
          // A misspelt step would otherwise do nothing on either grid, and the comparison would
          // pass without having tested it.
          QFAIL(qPrintable("unknown step " + step));
        }
      }
    };
    FlexGrid byCell;
    FlexGrid byRow;
    CellEvents byCellEvents(byCell);
    CellEvents byRowEvents(byRow);
    useGrid(byCell, byCellEvents);
    useGrid(byRow, byRowEvents);
    run(byCell, false);
    run(byRow, true);
    QCOMPARE(describe(byRow, byRowEvents), describe(byCell, byCellEvents));
  }

  // The search compares whole texts and gives -1 when none is equal. "0,2" does exist, but in the
  // heading, which is not searched; " 3,2" differs from "3,2" by a blank.
  void findRowSearchesDataRows_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::newRow("found") << 2 << "3,2" << 3;
    QTest::newRow("absent") << 2 << "9,9" << -1;
    QTest::newRow("header not searched") << 2 << "0,2" << -1;
    QTest::newRow("exact, not trimmed") << 2 << " 3,2" << -1;
  }
  void findRowSearchesDataRows() {
    QFETCH(int, col);
    QFETCH(QString, text);
    QFETCH(int, row);
    FlexGrid grid;
    fillFiveByFive(grid);
    QCOMPARE(grid.findRow(col, text), row);
  }

  void keysMoveTheCurrentCellLeavingThenEntering_data() {
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("startCol");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    const int none = Qt::NoModifier;
    QTest::newRow("down") << 1 << 1 << int(Qt::Key_Down) << none << 2 << 1;
    QTest::newRow("up stops below header") << 1 << 1 << int(Qt::Key_Up) << none << 1 << 1;
    QTest::newRow("left stops at fixed col") << 2 << 1 << int(Qt::Key_Left) << none << 2 << 1;
    QTest::newRow("down stops at last row") << 4 << 2 << int(Qt::Key_Down) << none << 4 << 2;
    // Column 3 has width 0, so right from 2 goes to 4 and left from 4 goes to 2. Stopping on the
    // hidden column would leave the user with no visible current cell.
    QTest::newRow("right skips hidden col") << 2 << 2 << int(Qt::Key_Right) << none << 2 << 4;
    QTest::newRow("left skips hidden col") << 2 << 4 << int(Qt::Key_Left) << none << 2 << 2;
    // Home stops at column 1, the first one that is not fixed, and with Ctrl at 1,1 for the same
    // reason.
    QTest::newRow("home") << 2 << 4 << int(Qt::Key_Home) << none << 2 << 1;
    QTest::newRow("end") << 2 << 1 << int(Qt::Key_End) << none << 2 << 4;
    QTest::newRow("ctrl end") << 1 << 1 << int(Qt::Key_End) << int(Qt::ControlModifier) << 4 << 4;
    QTest::newRow("ctrl home") << 3 << 2 << int(Qt::Key_Home) << int(Qt::ControlModifier) << 1 << 1;
  }
  void keysMoveTheCurrentCellLeavingThenEntering() {
    QFETCH(int, startRow);
    QFETCH(int, startCol);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, row);
    QFETCH(int, col);
    FlexGrid grid;
    fillFiveByFive(grid);
    grid.setRow(startRow);
    grid.setCol(startCol);
    // Built after the start cell is set; otherwise the moves of setRow and setCol would be in the
    // log as well.
    CellEvents events(grid);

    QTest::keyClick(&grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(grid.row(), row);
    QCOMPARE(grid.col(), col);
    // A key that cannot move further has to raise no event at all, not a leave and an enter of the
    // same cell.
    const bool moved = row != startRow || col != startCol;
    const QStringList expected = moved ? QStringList{QStringLiteral("leave %1,%2").arg(startRow).arg(startCol),
                                                     QStringLiteral("enter %1,%2").arg(row).arg(col)}
                                       : QStringList{};
    QCOMPARE(events.log, expected);
    // The selected row must follow the current one.
    QCOMPARE(grid.rowSel(), row);
  }

  // Keys the grid makes no use of have to stay unaccepted, since Qt passes an unaccepted key press
  // on to the parent widget, where a window can act on Enter, Escape or F3.
  void keysReachTheWindowAfterKeyPressed_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("handledByGrid");
    QTest::newRow("down") << int(Qt::Key_Down) << true;
    QTest::newRow("enter") << int(Qt::Key_Return) << false;
    QTest::newRow("escape") << int(Qt::Key_Escape) << false;
    QTest::newRow("F3") << int(Qt::Key_F3) << false;
    QTest::newRow("letter") << int(Qt::Key_A) << false;
  }
  void keysReachTheWindowAfterKeyPressed() {
    QFETCH(int, key);
    QFETCH(bool, handledByGrid);
    FlexGrid grid;
    fillFiveByFive(grid);
    QSignalSpy keyPressed(&grid, &FlexGrid::keyPressed);
    const QString before = grid.text();
    // The event is built by hand and sent directly, so that its accepted flag can be read
    // afterwards. Only the letter carries a text, the part an editor would take in.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_A ? "a" : "");
    QApplication::sendEvent(&grid, &event);
    // The signal comes once for any of these keys, whether the grid goes on to use the key or not.
    QCOMPARE(keyPressed.count(), 1);
    QCOMPARE(keyPressed.first().first().toInt(), key);
    QCOMPARE(event.isAccepted(), handledByGrid);
    if (!handledByGrid) QCOMPARE(grid.textMatrix(1, 1), before);  // cells are not edited by typing
  }

  // One row is ever highlighted, the current one, however the user selects:
  // Shift or Ctrl with a click or a key moves the current cell as the click or
  // key alone does, a drag moves nothing past its press, and Ctrl+A adds nothing.
  void oneRowIsEverSelected_data() {
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("row");  // the current row after it, from row 2
    QTest::newRow("shift click") << "shift click 4" << 4;
    QTest::newRow("ctrl click") << "ctrl click 3" << 3;
    QTest::newRow("shift click on the current row") << "shift click 2" << 2;
    QTest::newRow("shift down twice") << "shift down, shift down" << 4;
    QTest::newRow("shift up") << "shift up" << 1;
    QTest::newRow("shift page up") << "shift pageup" << 1;
    QTest::newRow("ctrl shift end") << "ctrl shift end" << 4;
    QTest::newRow("ctrl shift home") << "ctrl shift home" << 1;
    QTest::newRow("drag from row 2 to row 4") << "drag 2 4" << 2;
    QTest::newRow("ctrl a") << "ctrl a" << 2;
  }
  void oneRowIsEverSelected() {
    QFETCH(QString, gesture);
    QFETCH(int, row);
    FlexGrid grid;
    fillFiveByFive(grid);
    // A row is selected as a whole, so the selection holds several cells of the same row; the
    // check at the end counts rows, not cells.
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    showGrid(grid);
    // Each gesture starts from row 2, which the expected rows in the table take for granted: two
    // steps down from it end at 4.
    grid.setRow(2);
    const auto click = [&grid](int at, Qt::KeyboardModifiers modifiers) {
      const CellSpot spot = cellSpot(grid, at, 1);
      QTest::mouseClick(spot.area, Qt::LeftButton, modifiers, spot.at);
    };
    const QStringList words = gesture.split(' ');
    if (gesture.startsWith("shift click"))
      click(words.last().toInt(), Qt::ShiftModifier);
    else if (gesture.startsWith("ctrl click"))
      click(words.last().toInt(), Qt::ControlModifier);
    else if (gesture.startsWith("drag")) {
      // Press on one row, move to another, release there. The press makes row 2 current, and the
      // move to row 4 must change neither that nor the selection.
      const CellSpot from = cellSpot(grid, words[1].toInt(), 1);
      const CellSpot to = cellSpot(grid, words[2].toInt(), 1);
      QTest::mousePress(from.area, Qt::LeftButton, {}, from.at);
      QTest::mouseMove(to.area, to.at);
      QTest::mouseRelease(to.area, Qt::LeftButton, {}, to.at);
    } else if (gesture == "ctrl a")
      QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
    else if (gesture == "ctrl shift end")
      QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    else if (gesture == "ctrl shift home")
      QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    else
      for (const QString& key : gesture.split(", ")) {
        // Whatever is neither "shift down" nor "shift up" becomes Page Up, so a new key gesture
        // needs a branch of its own.
        const Qt::Key code = key == "shift down" ? Qt::Key_Down : key == "shift up" ? Qt::Key_Up : Qt::Key_PageUp;
        QTest::keyClick(&grid, code, Qt::ShiftModifier);
      }

    QCOMPARE(grid.row(), row);
    QCOMPARE(grid.rowSel(), row);
    // A set of row numbers merges the cells of a row. Comparing it with a set of one finds both a
    // second selected row and a selection that has gone.
    QSet<int> highlighted;
    for (const QModelIndex& index : grid.selectionModel()->selectedIndexes()) highlighted << index.row();
    QCOMPARE(highlighted, QSet<int>{row});
  }

  // The current cell is 1,1 at the start. Clicking it again, the heading or the fixed column has
  // to leave it there and raise no cell event.
  void clickMovesToDataCellsOnly_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("moves");
    QTest::newRow("data cell") << 3 << 2 << true;
    QTest::newRow("current cell") << 1 << 1 << false;
    QTest::newRow("header row") << 0 << 2 << false;
    QTest::newRow("fixed col") << 3 << 0 << false;
  }
  void clickMovesToDataCellsOnly() {
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, moves);
    FlexGrid grid;
    fillFiveByFive(grid);
    showGrid(grid);
    CellEvents events(grid);
    QSignalSpy clicks(&grid, &FlexGrid::click);

    const CellSpot spot = cellSpot(grid, row, col);
    QTest::mouseClick(spot.area, Qt::LeftButton, {}, spot.at);

    // The click is reported in each of these cases, also where nothing moves, so a handler of
    // click cannot take it as a sign that the cell changed.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(grid.row(), moves ? row : 1);
    QCOMPARE(grid.col(), moves ? col : 1);
    const QStringList expected =
        moves ? QStringList{"leave 1,1", QStringLiteral("enter %1,%2").arg(row).arg(col)} : QStringList{};
    QCOMPARE(events.log, expected);
  }

  // However far the rows scroll, the fixed rows stay drawn above them as they
  // were, and the view's rows begin below them: none hidden under, none twice.
  void fixedRowsStayAboveTheScrollingRows_data() {
    QTest::addColumn<int>("fixedRows");
    QTest::addColumn<int>("rows");
    // The scroll bar, a key and showRow are tried in turn, because each may move the view by a way
    // of its own.
    QTest::addColumn<int>("scrollBy");  // 0 the scroll bar, 1 Ctrl+End, 2 showRow
    QTest::newRow("a heading over a long list, scroll bar at its end") << 1 << 200 << 0;
    QTest::newRow("a heading over a long list, Ctrl+End") << 1 << 200 << 1;
    QTest::newRow("two fixed rows over a long list, the last row shown") << 2 << 200 << 2;
    QTest::newRow("a heading over a list that fits") << 1 << 4 << 0;
    QTest::newRow("two fixed rows, one row under them") << 2 << 3 << 1;
  }
  void fixedRowsStayAboveTheScrollingRows() {
    QFETCH(int, fixedRows);
    QFETCH(int, rows);
    QFETCH(int, scrollBy);
    FlexGrid grid;
    grid.setRows(rows);
    grid.setCols(4);
    // Comes after setRows and setCols, so that there are already more rows than fixed ones.
    grid.setFixedRows(fixedRows);
    for (int row = 0; row < rows; ++row)
      for (int col = 0; col < 4; ++col) grid.setTextMatrix(row, col, QStringLiteral("%1,%2").arg(row).arg(col));
    grid.setTextMatrix(0, 1, "PATIENT NAME");
    showGrid(grid);
    drawNow(grid);
    // The topmost row of the viewport is the first one that is not fixed: row 1 under one heading,
    // row 2 under two. A fixed row found here would be drawn twice.
    QCOMPARE(grid.rowAt(0), fixedRows);
    // Taken before scrolling, to be compared pixel by pixel with the same strip afterwards.
    const QImage atTop = fixedRowsStrip(grid);
    const int last = rows - 1;
    if (scrollBy == 0) {
      grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    } else if (scrollBy == 1) {
      // The key is meant for the grid, so it gets the focus first, as it would have from a user
      // working in it.
      grid.setFocus();
      QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    } else {
      grid.showRow(last);
    }
    drawNow(grid);
    QCOMPARE(fixedRowsStrip(grid), atTop);
    // The last row has to be in view from its top to its bottom edge. If the space taken by the
    // heading were left out of the scroll range, the end of the list would stay out of reach.
    const int lastTop = grid.rowViewportPosition(last);
    QVERIFY2(lastTop >= 0 && lastTop + grid.verticalHeader()->sectionSize(last) <= grid.viewport()->height(),
             qPrintable(QStringLiteral("last row at %1 of %2").arg(lastTop).arg(grid.viewport()->height())));
    // Asked one pixel below the heading, the same height as the click that follows, so that row
    // and click speak of the same spot.
    const int top = grid.rowAt(1);
    QVERIFY2(top >= fixedRows, qPrintable(QString::number(top)));
    // A click just below the heading picks the row drawn there.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(cellCentre(grid, top, 2).x(), 1));
    QCOMPARE(grid.row(), top);
    QCOMPARE(grid.textMatrix(0, 1), QString("PATIENT NAME"));
  }

  // Scrolled sideways, each heading moves with its column's cells.
  void headingsScrollSidewaysWithTheirColumns() {
    FlexGrid grid;
    grid.setRows(50);
    grid.setCols(12);
    for (int col = 0; col < 12; ++col) {
      // 1500 twips are 100 pixels, so twelve columns take 1200 in a grid 500 wide and there is
      // room to scroll sideways.
      grid.setColWidth(col, 1500);
      grid.setTextMatrix(0, col, QStringLiteral("HEADING %1").arg(col));
      grid.setTextMatrix(1, col, QStringLiteral("row one, col %1").arg(col));
    }
    showGrid(grid);
    drawNow(grid);
    const int col = 3;  // whole in the view before and after
    const int rowHeight = grid.verticalHeader()->sectionSize(0);
    // Cuts out one cell at the place where its column is now. Rows 0 and 1 have the same height,
    // so row times height gives the top for both, the heading being row 0 right under the frame.
    const auto cellImage = [&grid, rowHeight](int col, int row) {
      const int frame = grid.frameWidth();
      const QRect cell(frame + grid.columnViewportPosition(col), frame + row * rowHeight, grid.columnWidth(col),
                       rowHeight);
      return grid.grab(cell).toImage();
    };
    const QImage heading = cellImage(col, 0);
    const QImage firstRow = cellImage(col, 1);
    const int before = grid.columnViewportPosition(col);
    // How far this moves depends on the scroll mode. The test asks only that the column went left,
    // then compares the pictures taken at its new place.
    grid.horizontalScrollBar()->setValue(2);
    drawNow(grid);
    QVERIFY(grid.columnViewportPosition(col) < before);
    QCOMPARE(cellImage(col, 0), heading);
    QCOMPARE(cellImage(col, 1), firstRow);
  }

  // A grid without fixed rows has no heading: its first row scrolls away.
  void withoutFixedRowsTheFirstRowScrolls() {
    FlexGrid grid;
    grid.setRows(200);
    grid.setFixedRows(0);
    showGrid(grid);
    // With one fixed row, row 0 would stay above row 50. Here the heading has no height, and row
    // 50 sits at the very top.
    grid.setTopRow(50);
    drawNow(grid);
    QCOMPARE(grid.horizontalHeader()->height(), 0);
    QCOMPARE(grid.rowAt(0), 50);
  }

  void doubleClickIsReported_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("current");
    QTest::newRow("data cell") << 2 << 2;
    QTest::newRow("heading") << 0 << 1;
  }
  // A double click on the heading is reported too, but the current row stays 1, as with a single
  // click.
  void doubleClickIsReported() {
    QFETCH(int, row);
    QFETCH(int, current);
    FlexGrid grid;
    fillFiveByFive(grid);
    showGrid(grid);
    QSignalSpy dblClicks(&grid, &FlexGrid::dblClick);
    const CellSpot spot = cellSpot(grid, row, 2);
    QTest::mouseDClick(spot.area, Qt::LeftButton, {}, spot.at);
    QCOMPARE(dblClicks.count(), 1);
    QCOMPARE(grid.row(), current);
    QVERIFY(grid.findChildren<QLineEdit*>().isEmpty());  // no cell editor opened
  }

  void settingRowOrColRaisesEventsWithoutScrolling() {
    FlexGrid grid;
    grid.setRows(200);
    showGrid(grid);
    CellEvents events(grid);
    grid.setRow(150);
    // The same row again, and then the column that is already current. Neither may add an event,
    // so the log holds a single leave and enter.
    grid.setRow(150);
    grid.setCol(1);
    QCOMPARE(events.log, (QStringList{"leave 1,1", "enter 150,1"}));
    // The current row is 150, yet the view still starts at row 1. Code that walks through the rows
    // with setRow must not make the list jump.
    QCOMPARE(grid.rowAt(0), 1);
  }

  void userKeysScrollTheCurrentCellIntoView() {
    FlexGrid grid;
    grid.setRows(200);
    showGrid(grid);
    grid.setRow(150);
    // The same distance, but by a key: now the view has to follow to row 151, which setRow alone
    // had left out of sight.
    QTest::keyClick(&grid, Qt::Key_Down);
    QCOMPARE(grid.row(), 151);
    // Row 151 has to lie between the top row and the row at the viewport's last pixel.
    QVERIFY(grid.topRow() <= 151 && grid.rowAt(grid.viewport()->height() - 1) >= 151);
  }

  void topRowCountsOnlyShownRows_data() {
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("top");
    QTest::newRow("scrolled") << 20 << 20;
    QTest::newRow("first data row keeps header in view") << 1 << 1;
    QTest::newRow("header row") << 0 << 1;
  }
  void topRowCountsOnlyShownRows() {
    QFETCH(int, requested);
    QFETCH(int, top);
    FlexGrid grid;
    grid.setRows(100);
    // With rows 5 and 6 hidden, row 20 is no longer the twentieth shown row. Taking the scroll
    // position for a row number would be off by two here.
    grid.setRowHeight(5, 0);
    grid.setRowHeight(6, 0);
    showGrid(grid);
    // Asked for the heading, the grid gives row 1, as a fixed row cannot be scrolled to the top of
    // the rows.
    grid.setTopRow(requested);
    QCOMPARE(grid.topRow(), top);
    QCOMPARE(grid.rowAt(0), top);
  }

  void replacingRowsGivesTheGridOfCellByCellWrites_data() {
    // Each fill is a list of rows, each row its texts from column 0.
    QTest::addColumn<QList<Rows>>("fills");
    // Seven rows picked for their edges: trailing blanks, an apostrophe, letters beyond ASCII, six
    // texts for five columns, a single text and no text at all.
    const Rows patients{{"", "0041201", "REYES, MARIA  ", "", "1500"},
                        {"", "0041202", "O'NEIL, PEÑA", "SANTOS", "0"},
                        {"", "0041203", "DELA CRUZ", "", "", "past the last column"},
                        {"", "0041204", "", "", "250"},
                        {"X"},
                        {},
                        {"", "0041206", "ÑATO, JOSÉ", "BAUTISTA", "75"}};
    QTest::newRow("a longer list") << QList<Rows>{patients};
    QTest::newRow("a shorter list") << QList<Rows>{patients.mid(0, 2)};
    QTest::newRow("no rows") << QList<Rows>{Rows()};
    // Five fills in a row on the same grid: two rows, seven, one, none, seven. Something left over
    // from a longer list would show in a shorter one, or come back with the next longer one.
    QTest::newRow("refilled longer, shorter, empty, again")
        << QList<Rows>{patients.mid(0, 2), patients, patients.mid(3, 1), Rows(), patients};
  }
  void replacingRowsGivesTheGridOfCellByCellWrites() {
    QFETCH(QList<Rows>, fills);
    FlexGrid written;
    FlexGrid replaced;
    CellEvents writtenEvents(written);
    CellEvents replacedEvents(replaced);
    useGrid(written, writtenEvents);
    useGrid(replaced, replacedEvents);
    for (const Rows& fill : fills) {
      // The long way round, as the measure for replaceRows: drop the rows, add as many as the fill
      // has, write each text. Texts beyond the last column are left out.
      written.clearRows();
      written.setRows(written.fixedRows() + int(fill.size()));
      for (int i = 0; i < fill.size(); ++i)
        for (int col = 0; col < qMin(int(fill[i].size()), written.cols()); ++col)
          written.setTextMatrix(written.fixedRows() + i, col, fill[i][col]);
      // The function is asked for a row by its place in the fill, counted from 0 without the fixed
      // rows, and appends the texts from column 0 on.
      replaced.replaceRows(int(fill.size()), [&fill](int row, QStringList& texts) { texts << fill[row]; });
      // The logs are compared too, so replaceRows has to raise the same leave and enter events as
      // the separate calls, not just end with the same rows.
      QCOMPARE(describe(replaced, replacedEvents), describe(written, writtenEvents));
      // Windows mark rows of a list; the next fill clears the marks.
      if (written.rows() > 2) {
        // Reached when the fill had at least two rows, so that cell 2,2 exists. Both grids get the
        // same marks, and the next comparison fails if replaceRows lets one of them survive.
        written.setCellBackColor(2, 2, Qt::cyan);
        replaced.setCellBackColor(2, 2, Qt::cyan);
        written.setCellFontBold(written.rows() - 1, 1, true);
        replaced.setCellFontBold(replaced.rows() - 1, 1, true);
      }
    }
  }

  // Rows filled from records hold what they are given besides (data, a text or
  // a Null over a field, a format) beside their record, move with it, and the
  // rows given nothing show their records' fields as read.
  void rowsOfRecordsHoldWhatTheyAreGiven() {
    FlexGrid grid;
    grid.setRows(1);
    grid.setCols(4);
    const db::Recordset records(
        {"Code", "Name", "Amount"},
        {{QString("0041201"), QString("REYES, MARIA  "), QVariant::fromValue(db::Money::whole(1500))},
         {QString("0041202"), QString("O'NEIL, PEÑA"), QVariant()},
         {QString("0041203"), QVariant(), QVariant::fromValue(db::Money::fromUnits(755000))}});
    // One entry per column, naming the field it shows: -1 gives column 0 none, and columns 1 to 3
    // show fields 0 to 2. Record 0 lands in row 1, under the heading.
    grid.replaceRows(records, {-1, 0, 1, 2});
    grid.setRowData(2, 1042);
    // Lays an empty text over the name in record 1. Reading "O'NEIL, PEÑA" here later would mean
    // the grid went back to the field.
    grid.setTextMatrix(2, 2, QString());
    grid.setTextMatrix(3, 1, "0041299");
    grid.setCellBackColor(1, 3, Qt::yellow);
    // An empty value on a row that has no data must leave it without any.
    grid.setRowData(1, QVariant());
    QCOMPARE(grid.rowData(1), QVariant());
    // Moves the three records to rows 2, 3 and 4. From here on the row number and the record
    // number no longer go together, and what was given to a row has to have moved with it.
    grid.addItem("\tnew", 1);
    QCOMPARE(grid.rows(), 5);
    QCOMPARE(grid.textMatrix(1, 1), QString("new"));
    QCOMPARE(grid.rowData(1), QVariant());
    QCOMPARE(grid.textMatrix(2, 2), QString("REYES, MARIA  "));
    // Compared with the recordset's own text, so the test does not depend on how an amount is
    // written out.
    QCOMPARE(grid.textMatrix(2, 3), records.textAt(0, 2));
    QCOMPARE(grid.cellBackColor(2, 3), QColor(Qt::yellow));
    QCOMPARE(grid.rowData(3), QVariant(1042));
    QCOMPARE(grid.textMatrix(3, 1), QString("0041202"));
    QCOMPARE(grid.textMatrix(3, 2), QString());
    QCOMPARE(grid.textMatrix(4, 1), QString("0041299"));
    QCOMPARE(grid.textMatrix(4, 2), QString());
    QCOMPARE(grid.textMatrix(4, 3), records.textAt(2, 2));
    QVERIFY(grid.cellBackColor(4, 3) != QColor(Qt::yellow));
    // Takes out the row of record 0. The row with 1042 and the blanked name moves up to 2, the one
    // with the replaced code to 3.
    grid.removeItem(2);
    QCOMPARE(grid.rowData(2), QVariant(1042));
    QCOMPARE(grid.textMatrix(2, 2), QString());
    QCOMPARE(grid.textMatrix(3, 1), QString("0041299"));
    // Clearing empties the texts written over fields and also the fields themselves: the amount in
    // row 3 must not shine through. The row data stays, as in a grid filled by hand.
    grid.clear();
    QCOMPARE(grid.rowData(2), QVariant(1042));
    QCOMPARE(grid.textMatrix(3, 1), QString());
    QCOMPARE(grid.textMatrix(3, 3), QString());
  }

  // A list window lays its grid out again on every reset: cleared, cut to the
  // heading row, widened, its headings aligned, then filled. However often and
  // in whatever shape that happens on a shown grid, it reads and draws as a
  // fresh grid laid out and filled once; no format outlives its row or column.
  void aListLaidOutAgainReadsAsAFreshOne_data() {
    // Read in pairs. "9, 7, 3, 2, 9, 1" is a layout of 9 columns and 7 rows, then 3 and 2, then 9
    // and 1; the fresh grid gets the last pair alone.
    QTest::addColumn<QList<int>>("shapes");  // per layout: cols, then rows filled
    QTest::newRow("headings aligned before any row") << QList<int>{9, 0, 9, 7};
    QTest::newRow("headings aligned over rows") << QList<int>{9, 7, 9, 3};
    QTest::newRow("wider under the headings") << QList<int>{4, 7, 9, 7};
    QTest::newRow("narrower, then wide again") << QList<int>{9, 7, 3, 2, 9, 1};
    QTest::newRow("an empty fill between") << QList<int>{9, 250, 9, 0, 9, 250};
  }
  void aListLaidOutAgainReadsAsAFreshOne() {
    QFETCH(QList<int>, shapes);
    const QStringList names{"REYES, MARIA  ", "O'NEIL, PEÑA", "ÑATO, JOSÉ", "DELA CRUZ"};
    const auto layOut = [&names](FlexGrid& grid, int cols, int rows) {
      grid.clear();
      grid.setRows(2);
      grid.setCols(cols);
      // Cut to the number of columns, since setHeaders widens the grid when it is given more
      // headings than there are columns.
      grid.setHeaders(QStringList{QString(), "Hospital #", "Patient Name"}.mid(0, cols));
      for (int col = 0; col < cols; ++col) {
        // Column 0 gets one twip, a fifteenth of a pixel. Zero would hide it instead, which is
        // another state.
        grid.setColWidth(col, col == 0 ? 1 : 960);
        grid.setCellAlignment(0, col, Qt::AlignLeft | Qt::AlignVCenter);
      }
      // Numbers run from 0041200, padded to seven digits, and the four names repeat. Both grids
      // thus get the same texts for the same row number.
      grid.replaceRows(rows, [&names](int row, QStringList& texts) {
        texts << QString() << QStringLiteral("%1").arg(41200 + row, 7, 10, QChar('0')) << names[row % names.size()];
      });
      // Windows mark rows of what they listed.
      for (int row = grid.fixedRows(); row < grid.rows(); row += 3) grid.setRowColors(row, Qt::blue, Qt::yellow);
      // Marks the last row. After an empty fill that is the heading row, so a later layout also
      // has to put right an alignment left on a heading.
      if (cols > 2) grid.setCellAlignment(grid.rows() - 1, 2, Qt::AlignRight);
      for (int col = 0; col < cols; ++col)
        grid.setColAlignment(col, col == cols - 1 ? Qt::AlignHCenter : Qt::AlignLeft);
    };
    // Collects what describe leaves out: the alignment of each cell and that of its column.
    const auto formats = [](const FlexGrid& grid) {
      QStringList lines;
      for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col)
          lines << QStringLiteral("%1,%2 align %3 col %4")
                       .arg(row)
                       .arg(col)
                       .arg(grid.model()->index(row, col).data(Qt::TextAlignmentRole).toInt())
                       .arg(int(grid.colAlignment(col)));
      return lines;
    };
    FlexGrid reused;
    CellEvents reusedEvents(reused);
    showGrid(reused);
    for (int i = 0; i + 1 < shapes.size(); i += 2) {
      layOut(reused, shapes[i], shapes[i + 1]);
      // Drawn after each layout, as in a window in use, so that the view has worked with the old
      // shape before the next one comes.
      drawNow(reused);
    }
    FlexGrid fresh;
    CellEvents freshEvents(fresh);
    showGrid(fresh);
    // A fresh grid reached its shape in one step; both move the current cell the same way.
    layOut(fresh, shapes[shapes.size() - 2], shapes.last());
    drawNow(fresh);
    // The two grids have different pasts, so their logs are emptied and one move, the same on
    // both, is compared instead.
    reusedEvents.log.clear();
    freshEvents.log.clear();
    fresh.setRow(fresh.rows() - 1);
    reused.setRow(reused.rows() - 1);
    QCOMPARE(describe(reused, reusedEvents), describe(fresh, freshEvents));
    QCOMPARE(formats(reused), formats(fresh));
    // Neither is the active window while drawn, so both draw their selection alike.
    reused.hide();
    fresh.hide();
    QCOMPARE(reused.grab().toImage(), fresh.grab().toImage());
  }

  void aCutCellGivesItsWholeTextAsToolTip_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("twips");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");
    // 2400 twips are 160 pixels, enough for the short name; the next row gives the long one 40. A
    // cell without text and a hidden column have nothing to show whole, so they give no tip.
    QTest::newRow("fits") << 1 << 2400 << "REYES, ANA" << false;
    QTest::newRow("too long") << 1 << 600 << "DELA CRUZ-SANTOS, MARIA" << true;
    QTest::newRow("empty") << 1 << 15 << "" << false;
    QTest::newRow("hidden column") << 1 << 0 << "DELA CRUZ-SANTOS, MARIA" << false;
    QTest::newRow("bold heading that fits") << 0 << 1800 << "Patient Name" << false;
    // A heading widens its column rather than being cut.
    QTest::newRow("bold heading in a narrow column") << 0 << 300 << "Patient Name" << false;
    // 80 pixels hold "REYES" but not the blanks after it. They are not drawn, so they must not
    // count as text that was cut.
    QTest::newRow("trailing blanks are not drawn") << 1 << 1200 << "REYES     " + QString(40, u' ') << false;
  }
  void aCutCellGivesItsWholeTextAsToolTip() {
    QFETCH(int, row);
    QFETCH(int, twips);
    QFETCH(QString, text);
    QFETCH(bool, cut);
    ui::FlexGrid grid;
    grid.setCols(3);
    grid.setTextMatrix(row, 1, text);
    grid.setColWidth(1, twips);
    QCOMPARE(grid.cutCellToolTip(row, 1), cut ? text : QString());
  }

  void aHeadingIsMeasuredBold() {
    // The bold heading row is measured bold: a text that fits plain may not fit
    // bold, and its column widens to the bold text.
    ui::FlexGrid grid;
    grid.setCols(2);
    const QString text = "ADM. Num. ADM. Num.";
    QFont bold = grid.font();
    bold.setBold(true);
    // The room Qt's styles leave beside an item's text, on the left and on the right, which is why
    // it is added twice below.
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const int plainWidth = grid.fontMetrics().horizontalAdvance(text) + 2 * margin;
    const int boldWidth = QFontMetrics(bold).horizontalAdvance(text) + 2 * margin;
    // In a font whose bold is no wider, a grid that measured plain would pass as well, so the test
    // would prove nothing.
    if (boldWidth <= plainWidth) QSKIP("the face has no wider bold");
    // Exactly enough for the plain text. Row 1 fits in it, while the bold heading needs more and
    // has to push the column wider.
    grid.setColWidth(1, ui::pixelsToTwips(plainWidth));
    grid.setTextMatrix(0, 1, text);
    grid.setTextMatrix(1, 1, text);
    QCOMPARE(grid.cutCellToolTip(1, 1), QString());
    QCOMPARE(grid.cutCellToolTip(0, 1), QString());
    // The grid line and a part of a pixel come on top of the text and its margins.
    const int gridLine = grid.showGrid() ? 1 : 0;
    // Up to one pixel more than needed is allowed for rounding between twips and pixels. A larger
    // surplus would mean the column was widened by something other than its heading.
    QVERIFY2(grid.columnWidth(1) >= boldWidth + gridLine && grid.columnWidth(1) <= boldWidth + gridLine + 1,
             qPrintable(QString::number(grid.columnWidth(1))));
  }

  // The same heading in a grid of a larger font takes a wider column, however
  // often it was measured in the smaller one.
  void aHeadingIsMeasuredInItsGridsFont() {
    const QString heading = "PATIENT NAME O'BRIEN";
    // Builds a new grid each time. The width of 15 twips is a single pixel, so what columnWidth
    // returns comes from the heading.
    const auto widthIn = [&](int pointSize) {
      ui::FlexGrid grid;
      QFont font = grid.font();
      font.setPointSize(pointSize);
      grid.setFont(font);
      grid.setCols(3);
      grid.setColWidth(1, 15);
      grid.setTextMatrix(0, 1, heading);
      return grid.columnWidth(1);
    };
    const int small = widthIn(8);
    QCOMPARE(widthIn(8), small);
    QVERIFY2(widthIn(16) > small, qPrintable(QStringLiteral("%1 against %2").arg(widthIn(16)).arg(small)));
    // Small, large and small again: a width remembered by the text alone, without its font, would
    // give the wrong answer in one of these calls.
    QCOMPARE(widthIn(8), small);
  }

  // A grid given another font measures its headings in that one from then on.
  void aGridGivenAnotherFontMeasuresItsHeadingsInIt() {
    const QString heading = "PATIENT NAME O'BRIEN";
    ui::FlexGrid grid;
    grid.setCols(3);
    // Uses one grid throughout. The column is set back to one pixel after each change of font, so
    // the width is worked out anew and not carried over from the larger font.
    const auto widthIn = [&](int pointSize) {
      QFont font = grid.font();
      font.setPointSize(pointSize);
      grid.setFont(font);
      grid.setColWidth(1, 15);
      return grid.columnWidth(1);
    };
    grid.setTextMatrix(0, 1, heading);
    const int small = widthIn(8);
    const int large = widthIn(16);
    QVERIFY2(large > small, qPrintable(QStringLiteral("%1 against %2").arg(large).arg(small)));
    QCOMPARE(widthIn(8), small);
    QCOMPARE(widthIn(16), large);
  }

  // A list laid out again in the shape it has tells the view of no change: each
  // change is a round of signals through the view, its headers and its selection.
  // A change, an empty text over a Null one included, still reaches it.
  void aLayoutRepeatedTellsTheViewNothing_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("again");
    QTest::addColumn<bool>("told");
    QTest::newRow("the same heading") << "REQUEST DATE/TIME"
                                      << "REQUEST DATE/TIME" << false;
    QTest::newRow("the same heading, Ñ and trailing blanks") << "AÑO DE INGRESO   "
                                                             << "AÑO DE INGRESO   " << false;
    QTest::newRow("another heading") << "QTY"
                                     << "Qty" << true;
    // A Null and an empty text look alike on the screen but are different values in the model, so
    // going from one to the other counts as a change in both directions.
    QTest::newRow("empty over Null") << QString() << "" << true;
    QTest::newRow("Null over empty") << "" << QString() << true;
  }
  void aLayoutRepeatedTellsTheViewNothing() {
    QFETCH(QString, heading);
    QFETCH(QString, again);
    QFETCH(bool, told);
    FlexGrid grid;
    showGrid(grid);
    // Sets everything a window sets when it lays its list out, the current cell included, each
    // time with the same values but for the heading.
    const auto layOut = [&grid](const QString& text) {
      grid.setRows(2);
      grid.setCols(3);
      grid.setTextMatrix(0, 1, text);
      grid.setColWidth(1, 300);
      grid.setColWidth(2, 900);
      grid.setRow(1);
      grid.setCol(1);
    };
    layOut(heading);
    drawNow(grid);
    // The spies are attached after the first layout has been drawn, so they hear the second one
    // alone.
    QSignalSpy texts(grid.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy widths(grid.horizontalHeader(), &QHeaderView::sectionResized);
    QSignalSpy current(grid.selectionModel(), &QItemSelectionModel::currentChanged);
    QSignalSpy selected(grid.selectionModel(), &QItemSelectionModel::selectionChanged);
    layOut(again);
    QCOMPARE(texts.count(), told ? 1 : 0);
    // Null has to come back as an invalid QVariant and the empty text as a valid one. Comparing
    // strings would take them for the same.
    QCOMPARE(grid.model()->index(0, 1).data(), again.isNull() ? QVariant() : QVariant(again));
    QCOMPARE(current.count(), 0);
    QCOMPARE(selected.count(), 0);
    // No selection signal came, so check that the current cell is in fact still selected.
    QVERIFY(grid.selectionModel()->isSelected(grid.model()->index(1, 1)));
    QCOMPARE(grid.colWidth(1), 300);
    // A narrow column under a long heading takes its width in one step, at most.
    QVERIFY2(widths.count() <= (told ? 1 : 0), qPrintable(QString::number(widths.count())));
    QCOMPARE(grid.cutCellToolTip(0, 1), QString());
  }

  // However the heading and the width come, the heading is whole and the width
  // read back is the one set; a heading that fits leaves the width as set.
  void aColumnHoldsItsHeading_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("twips");
    QTest::addColumn<bool>("headingFirst");
    QTest::addColumn<bool>("widened");
    // 630 twips are 42 pixels, too few for the bold heading. The order of the two calls is part of
    // the table, as the column has to widen whether heading or width comes last.
    QTest::newRow("heading, then a narrow width") << "Dept.Code" << 630 << true << true;
    QTest::newRow("a narrow width, then the heading") << "ChargeSlip #" << 900 << false << true;
    QTest::newRow("format string over a narrow width") << "|<Item Description" << 600 << false << true;
    QTest::newRow("a heading that fits") << "QTY" << 900 << true << false;
    QTest::newRow("trailing blanks take no room") << "Blood Pressure" + QString(30, u' ') << 1800 << true << false;
    QTest::newRow("Ñ in a narrow column") << "Año" << 150 << false << true;
  }
  void aColumnHoldsItsHeading() {
    QFETCH(QString, heading);
    QFETCH(int, twips);
    QFETCH(bool, headingFirst);
    QFETCH(bool, widened);
    ui::FlexGrid grid;
    grid.setCols(3);
    // A text that starts with a bar goes in as a format string. The part before the bar is column
    // 0 and is empty here, so the heading lands in column 1 like the others.
    const auto setHeading = [&] {
      if (heading.startsWith(u'|'))
        grid.setFormatString(heading);
      else
        grid.setTextMatrix(0, 1, heading);
    };
    if (headingFirst) setHeading();
    grid.setColWidth(1, twips);
    if (!headingFirst) setHeading();
    QCOMPARE(grid.cutCellToolTip(0, 1), QString());
    // The column may be drawn wider than asked, but the width read back is the one set. A window
    // that saves and restores widths would otherwise make them grow.
    QCOMPARE(grid.colWidth(1), twips);
    QCOMPARE(grid.columnWidth(1) > ui::twipsToPixels(twips), widened);
    // Hidden stays hidden, whatever its heading.
    grid.setColWidth(1, 0);
    // Setting the heading again on the hidden column must not widen it back into view.
    setHeading();
    QVERIFY(grid.colHidden(1));
  }

  // A text the grid measures as whole is drawn whole: a heading in the strip
  // above the rows in the column it widened, a row's text in a column just wide
  // enough, trailing blanks (a format string's padding, a padded field) included.
  void aTextMeasuredWholeIsDrawnWhole_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("text");
    QTest::newRow("heading padded by its format")
        << "  |<Date / Time         |<Blood Pressure        |<Temperature |<R.R" << 0 << 2 << QString();
    QTest::newRow("heading without blanks") << "  |<Date / Time|<Blood Pressure|<Temperature" << 0 << 2 << QString();
    QTest::newRow("heading, Ñ and an apostrophe") << "  |<Año de O'Brien   |<R.R" << 0 << 1 << QString();
    // Not the current row: its focus frame follows the column's edge.
    QTest::newRow("a row's padded text") << "  |<Name|<R.R" << 2 << 1 << "DELA CRUZ-PEÑA, MA." + QString(30, u' ');
  }
  void aTextMeasuredWholeIsDrawnWhole() {
    QFETCH(QString, format);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, text);
    FlexGrid grid;
    grid.setRows(3);
    grid.setFormatString(format);
    // 20 pixels a column, so a heading longer than that gets exactly the width the grid measured
    // for it, with nothing to spare.
    for (int c = 1; c < grid.cols(); ++c) grid.setColWidth(c, 300);
    const int gridLine = grid.showGrid() ? 1 : 0;
    if (row > 0) {
      grid.setTextMatrix(row, col, text);
      const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
      // Measured without the trailing blanks, plus the margins, the grid line and one spare pixel.
      // It is set in pixels, as twips would be rounded.
      grid.setColumnWidth(col, grid.fontMetrics().horizontalAdvance(text.trimmed()) + 2 * margin + gridLine + 1);
    }
    // First make sure the grid itself calls the text whole. The pictures then show whether the
    // drawing agrees.
    QCOMPARE(grid.cutCellToolTip(row, col), QString());
    showGrid(grid);
    drawNow(grid);
    const int width = grid.columnWidth(col);
    // Keeps the width from before the column is widened, so both pictures cover the same area. The
    // grid line is left out because it moves with the column's edge.
    const auto cellDrawn = [&grid, row, col, width, gridLine] {
      const int height = grid.verticalHeader()->sectionSize(row);
      const int frame = grid.frameWidth();
      return grid.grab(QRect(frame + grid.columnViewportPosition(col), frame + row * height, width - gridLine, height))
          .toImage();
    };
    const QImage asLaidOut = cellDrawn();
    // Widened, a whole text stays as it was; a cut one shows its end.
    grid.setColumnWidth(col, width + 300);
    drawNow(grid);
    QVERIFY2(cellDrawn() == asLaidOut, qPrintable(QStringLiteral("column of %1 pixels").arg(width)));
  }

  // A row one line tall draws its text on one line, cut at the cell's end,
  // however long the text; a row made taller for it wraps the text.
  void aOneLineRowDrawsOneLine_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("wrapped");
    QTest::newRow("the standard row") << 0 << false;
    QTest::newRow("a row of three lines") << 3 << true;
  }
  void aOneLineRowDrawsOneLine() {
    QFETCH(int, lines);
    QFETCH(bool, wrapped);
    FlexGrid grid;
    // A widget does not take over a style it is given, so the test has to delete it itself, at the
    // end.
    auto* recorder = new WrapRecorder;
    grid.setStyle(recorder);
    grid.setCols(2);
    grid.setRows(2);
    // At 600 twips, 40 pixels, the text is too long for one line, so it would wrap if the cell let
    // it.
    grid.setTextMatrix(1, 1, "12/09/2026 03:30:00 PM");
    grid.setColWidth(1, 600);
    // Three lines of the grid's font and 6 pixels on top, turned into twips because setRowHeight
    // takes those.
    if (lines > 0) grid.setRowHeight(1, ui::pixelsToTwips(lines * grid.fontMetrics().height() + 6));
    grid.resize(400, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Waits until the cell has been painted. value() gives false for a cell not in the map, so
    // without this check the case that expects no wrapping would pass with nothing drawn.
    QTRY_VERIFY(recorder->wrapped.contains({1, 1}));
    QCOMPARE(recorder->wrapped.value({1, 1}), wrapped);
    // The grid has to let go of the style before it is deleted, as it would otherwise keep a
    // pointer to it until its own end.
    grid.setStyle(nullptr);
    delete recorder;
  }
};

// The class is declared in a .cpp, so the code moc writes for it has to be included after it.
// Without that include Q_OBJECT's functions would have no definition.
STATION_TEST(FlexGridTest);
#include "FlexGridTest.moc"
