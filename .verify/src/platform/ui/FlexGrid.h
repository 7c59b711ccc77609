#pragma once
// A table in flex-grid terms, so grid code reads like the window it implements.
// Rows and cols count the fixed (header) row and column, which are real cells
// drawn grey (the header row also bold). The fixed rows are drawn above the
// scrolling rows, so the headings stay in sight however far the list scrolls.
// The grid keeps its own current cell: use row()/col() and setRow()/setCol(),
// not the view's current index.
// Sizes are in twips. Indexes out of range throw std::out_of_range.
// Cells live in a model of the grid's own, a text only where one was written and
// a format only where one was set; rows filled from records show their fields'
// texts, made when drawn. The view draws only the rows in sight, so a long list
// costs its records and little per row besides.
#include <QAnyStringView>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QHelpEvent;
class QPainter;

namespace db {
class Recordset;
}

namespace ui {

class FlexGridModel;
class FixedRowsHeading;

class FlexGrid : public QTableView {
  Q_OBJECT

 public:
  // Starts with 2 rows, 2 cols, one fixed row and one fixed column; current cell (1, 1).
  explicit FlexGrid(QWidget* parent = nullptr);

  ~FlexGrid() override;

  int rows() const;
  void setRows(int rows);  // not below fixedRows()
  int cols() const;
  void setCols(int cols);  // not below fixedCols()
  int fixedRows() const { return fixedRows_; }
  void setFixedRows(int fixedRows);
  int fixedCols() const { return fixedCols_; }
  void setFixedCols(int fixedCols);
  bool isFixedCell(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

  QString textMatrix(int row, int col) const;
  // The same text as a view: of a record's stored bytes where the cell shows one
  // as read, else of the text made into `made`; it lasts while the grid's rows
  // and `made` do (a column measured cell by cell makes no text per cell).
  QAnyStringView textViewAt(int row, int col, QString& made) const;
  void setTextMatrix(int row, int col, const QString& text);
  // Each cell of the column from firstRow on, its text read as textViewAt reads
  // it (the view lasts until the next cell) and whether it is drawn bold: a
  // column measured cell by cell, checked once.
  using CellTextView = std::function<void(int row, QAnyStringView text, bool bold)>;
  void forEachTextView(int col, int firstRow, const CellTextView& cell) const;
  QString text() const { return textMatrix(row_, col_); }
  void setText(const QString& text) { setTextMatrix(row_, col_, text); }

  // The current cell. Changing it raises leaveCell then enterCell, as a user's
  // move does, but does not scroll.
  int row() const { return row_; }
  void setRow(int row);
  int col() const { return col_; }
  void setCol(int col);
  // The other end of the selected rows: always row(). Every window acts on the
  // current row alone, so the highlight never spans more (Shift with a click or
  // a key moves the current cell as the click or key alone does).
  int rowSel() const { return row_; }

  // A width of 0 hides the column, -1 restores the default width. A column is
  // never drawn narrower than its heading: the width read back is the one set.
  int colWidth(int col) const;
  void setColWidth(int col, int twips);
  bool colHidden(int col) const { return isColumnHidden(col); }
  void setColHidden(int col, bool hidden);
  // A height of 0 hides the row, -1 restores the default height.
  int rowHeight(int row) const;
  void setRowHeight(int row, int twips);

  // Colours and bold read back as drawn, defaults included.
  QColor cellBackColor(int row, int col) const;
  void setCellBackColor(int row, int col, const QColor& color);
  QColor cellForeColor(int row, int col) const;
  void setCellForeColor(int row, int col, const QColor& color);
  // Colour the row's cells outside the fixed columns, the view told once.
  void setRowBackColor(int row, const QColor& color);
  void setRowColors(int row, const QColor& fore, const QColor& back);
  bool cellFontBold(int row, int col) const;
  void setCellFontBold(int row, int col, bool bold);
  // Alignment of the column's cells outside the fixed rows; left by default.
  // A picture drawn in the cell before its text; a null pixmap clears it.
  QPixmap cellPicture(int row, int col) const;
  void setCellPicture(int row, int col, const QPixmap& picture);

  Qt::Alignment colAlignment(int col) const;
  void setColAlignment(int col, Qt::Alignment alignment);
  // A cell's own alignment, over its column's.
  void setCellAlignment(int row, int col, Qt::Alignment alignment);
  QString cellToolTip(int row, int col) const;
  void setCellToolTip(int row, int col, const QString& tip);
  // The same tip over every cell of the row, the view told once.
  void setRowToolTip(int row, const QString& tip);

  // Inserts a row at index (appends when -1), its fields from column 0 split at tabs.
  void addItem(const QString& tabSeparated, int index = -1);
  void removeItem(int row);
  // Empties every cell, fixed ones included, with its colours and bold; keeps the
  // rows, cols, sizes and row data.
  void clear();
  // Drops every row below the fixed rows.
  void clearRows();
  // Replaces the rows below the fixed rows with `count` new ones; `rowTexts(i, texts)`
  // appends the texts of new row i, column 0 first (texts past the last column are
  // dropped). The grid reads as after clearRows(), setRows() and setTextMatrix() per
  // text, built in one pass.
  using RowTexts = std::function<void(int row, QStringList& texts)>;
  void replaceRows(int count, const RowTexts& rowTexts);
  // Replaces the rows below the fixed rows with one per record; column c shows the
  // text of field fieldOfCol[c] (records.textAt; -1 or past the end: no field).
  // The grid keeps the records, not their texts: a text is made when the cell is
  // drawn or read, until a text is written over it. Reads as replaceRows() above.
  void replaceRows(const db::Recordset& records, const std::vector<int>& fieldOfCol);

  QVariant rowData(int row) const;
  void setRowData(int row, const QVariant& data);

  // First non-fixed row at the top of the view.
  int topRow() const;
  void setTopRow(int row);
  // Makes the row current and scrolls it into sight: a line just saved or revoked.
  void showRow(int row);

  // Writes the header texts into row 0, adding columns when there are more texts.
  void setHeaders(const QStringList& headers);
  // Headers and alignments from a format string: one section per column,
  // separated by "|"; a section beginning "<" is left-aligned, ">" right-aligned,
  // "^" centred; the rest of a section is the header text, blanks included.
  // Adds columns when there are more sections; later columns keep theirs.
  void setFormatString(const QString& format);
  // The row a writer fills next: the first data row while its cell in keyCol is
  // empty (a list of one blank row), else a new row added at the end.
  int nextDataRow(int keyCol);
  // First row below the fixed rows whose cell in col equals text exactly; -1 when none.
  int findRow(int col, const QString& text) const;

  // A cell too narrow for its text shows the text's start; its tool tip is the
  // whole text. Empty when the text fits (or the cell has a tool tip of its own).
  QString cutCellToolTip(int row, int col) const;

 signals:
  // leaveCell comes with row()/col() still the old cell, enterCell with the new one.
  void leaveCell();
  void enterCell();
  void click();
  void dblClick();
  // Every key the grid receives, before it moves the current cell.
  void keyPressed(int key);
  // The cells moved in the grid's area: scrolled, or the area itself moved or
  // resized (the headings taking their height when shown). visualRect() tells where.
  void cellsMoved();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  friend class FixedRowsHeading;
  // The pixels the fixed rows take above the scrolling rows.
  int fixedRowsPixels() const;
  // The fixed row at a height from the top of the fixed rows; -1 below them.
  int fixedRowAt(int y) const;
  // Draws the fixed cells in the heading's area: the view's own look, grid lines included.
  void drawFixedRows(QPainter& painter, const QRect& dirty);
  // The scrolling rows begin below the fixed rows, which the heading draws.
  void keepFixedRowsInHeading();
  // Shows the cell's tip, or the whole text of a cut cell, over `area` at the cell's rect.
  bool showCellTip(const QHelpEvent& help, const QModelIndex& index, QWidget* area, const QRect& cell);
  void checkRow(int row) const;
  void checkCol(int col) const;
  void checkCell(int row, int col) const;
  // Gives the cell the role's value; an invalid value takes it away.
  void setCellFormat(int row, int col, int role, const QVariant& value);
  // Gives the row's cells outside the fixed columns each (role, brush) value.
  void colourRow(int row, const std::vector<std::pair<int, QVariant>>& brushes);
  bool rowShown(int row) const;
  bool colShown(int col) const;
  // Whether the cell is drawn bold, its place already checked.
  bool boldAt(int row, int col) const;
  // The pixels the cell's text takes as drawn (a heading bold), trailing blanks not counted.
  int textPixels(int row, int col) const;
  // The grid's font made bold, made again only when the grid's font changed.
  const QFont& headingFont() const;
  // The margin the style keeps on each side of a cell's text.
  int textMargin() const;
  // The pixels the column needs for its widest heading, margins included; 0 without one.
  int headingPixels(int col) const;
  // Widens the column where it would cut one of its headings.
  void keepHeadingWhole(int col);
  int stepRow(int from, int step) const;
  int stepCol(int from, int step) const;
  bool navigate(QKeyEvent* event);
  void changeCurrentCell(int row, int col);
  void moveByUser(int row, int col);
  // Whether the current cell already keeps to the rows and cols.
  bool currentInside() const;
  void keepCurrentInside();
  void showCurrentCell();

  FlexGridModel* cells_;
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  int row_ = 1;
  int col_ = 1;
  bool pressedOnCell_ = false;
  // The bold font headings are measured in, and the grid's font it was made from.
  mutable QFont headingFont_;
  mutable std::optional<QFont> headingFontOf_;
};

}  // namespace ui
