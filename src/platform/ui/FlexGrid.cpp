/*
 * Turns a QTableWidget into a grid with fixed rows and columns, one current cell and sizes given
 * in twips. The position lives in row_, col_ and rowSel_; program calls, keys and mouse presses
 * change these, and showCurrentCell then copies them into the view's selection model. The methods
 * here that change the row or column count finish with keepCurrentInside, which pulls the position
 * back into the table. Cells are made on the first write, and reading an absent one gives
 * defaults. Bulk changes silence the model and then announce one block.
 */
#include "ui/FlexGrid.h"

#include <QBrush>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "ui/Twips.h"

namespace ui {

namespace {

// Header items carry what belongs to a whole row or column, so it moves with it.
constexpr int kRowDataRole = Qt::UserRole;
// Holds the size exactly as the caller gave it; an invalid value means the row or column has its
// default size.
constexpr int kTwipsRole = Qt::UserRole + 1;
constexpr int kAlignmentRole = Qt::UserRole + 2;

constexpr int kDefaultColPixels = 64;

// Leaves out ItemIsEditable, and doubles as the reference that GridCell::textOnly compares
// against.
constexpr Qt::ItemFlags kCellFlags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;

// A cell as the grid makes it. It knows whether it still holds nothing but its
// text, so that a refill can give it the next text instead of making a new one.
class GridCell final : public QTableWidgetItem {
 public:
  GridCell() { setFlags(kCellFlags); }

  // Even clearing a role counts as a change, and textOnly_ never returns to true. A cell whose
  // picture was set and then removed is therefore not reused by replaceRows.
  void setData(int role, const QVariant& value) override {
    if (role != Qt::DisplayRole && role != Qt::EditRole) textOnly_ = false;
    QTableWidgetItem::setData(role, value);
  }
  void read(QDataStream& in) override {
    textOnly_ = false;
    QTableWidgetItem::read(in);
  }
  // The flags are compared here because changing them does not pass through setData.
  bool textOnly() const { return textOnly_ && flags() == kCellFlags; }

 private:
  bool textOnly_ = true;
};

// A cell the grid made that holds nothing but its text. Compared by exact type,
// which costs far less than a cast on every cell of a long list.
bool isPlainCell(const QTableWidgetItem* cell) {
  return cell && typeid(*cell) == typeid(GridCell) && static_cast<const GridCell*>(cell)->textOnly();
}

// The message shows count - 1 as the upper bound: row 5 of 3 rows reads "row 5 out of range 0..2".
// Callers that also accept the count itself pass count + 1.
[[noreturn]] void outOfRange(const char* what, int index, int count) {
  throw std::out_of_range(QStringLiteral("FlexGrid: %1 %2 out of range 0..%3")
                              .arg(QLatin1String(what))
                              .arg(index)
                              .arg(count - 1)
                              .toStdString());
}

// Draws the fixed cells grey (the header row bold) and applies column alignment.
class FlexGridDelegate : public QStyledItemDelegate {
 public:
  explicit FlexGridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

 protected:
  // Runs for each cell as it is drawn, so a change to the fixed counts or to a column's alignment
  // needs only a repaint, not an update of the cells. A background, font or alignment set on the
  // cell itself wins over the defaults given here.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const int row = index.row();
    const int col = index.column();
    if (grid_->isFixedCell(row, col)) {
      // The selected rows may span the fixed columns, which must keep their own look.
      option->state &= ~QStyle::State_Selected;
      if (!index.data(Qt::BackgroundRole).isValid()) option->backgroundBrush = grid_->palette().color(QPalette::Button);
      if (row < grid_->fixedRows() && !index.data(Qt::FontRole).isValid()) option->font.setBold(true);
    } else if (!index.data(Qt::TextAlignmentRole).isValid()) {
      option->displayAlignment = grid_->colAlignment(col);
    }
  }

 private:
  FlexGrid* grid_;
};

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(2, 2, parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // Without a minimum of zero, the header would raise narrow sizes from setColWidth and
  // setRowHeight to the style's minimum.
  horizontalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setDefaultSectionSize(kDefaultColPixels);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // This stops the view from selecting on its own. showCurrentCell still selects, because it
  // writes to the selection model directly.
  setSelectionMode(QAbstractItemView::NoSelection);
  setTabKeyNavigation(false);
  // With auto scroll on, each change of the current index could scroll the view. Here moveByUser
  // scrolls explicitly, and setRow and setCol leave the view where it is.
  setAutoScroll(false);
  // setTopRow relies on this mode, in which the scroll bar counts rows and not pixels.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setItemDelegate(new FlexGridDelegate(this));
  showCurrentCell();
}

// ---- size ------------------------------------------------------------------

void FlexGrid::setRows(int rows) {
  if (rows < fixedRows_) outOfRange("rows", rows, fixedRows_ + 1);
  setRowCount(rows);
  keepCurrentInside();
}

// Like setRows, refuses a count below the fixed part, so fixedCols_ never exceeds the number of
// columns through this call.
void FlexGrid::setCols(int cols) {
  if (cols < fixedCols_) outOfRange("cols", cols, fixedCols_ + 1);
  setColumnCount(cols);
  keepCurrentInside();
}

// Every row may be fixed, hence rows() itself is accepted. The repaint is needed because the
// delegate reads fixedRows_ while drawing and no cell has changed.
void FlexGrid::setFixedRows(int fixedRows) {
  if (fixedRows < 0 || fixedRows > rows()) outOfRange("fixed rows", fixedRows, rows() + 1);
  fixedRows_ = fixedRows;
  keepCurrentInside();
  viewport()->update();
}

void FlexGrid::setFixedCols(int fixedCols) {
  if (fixedCols < 0 || fixedCols > cols()) outOfRange("fixed cols", fixedCols, cols() + 1);
  fixedCols_ = fixedCols;
  keepCurrentInside();
  viewport()->update();
}

// ---- text ------------------------------------------------------------------

QString FlexGrid::textMatrix(int row, int col) const {
  checkRow(row);
  checkCol(col);
  const QTableWidgetItem* cell = item(row, col);
  return cell ? cell->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
  checkRow(row);
  checkCol(col);
  if (QTableWidgetItem* cell = item(row, col)) {
    cell->setText(text);
    return;
  }
  // A new cell takes its text before it joins the table, so the view hears of it once.
  QTableWidgetItem* cell = newCell();
  cell->setText(text);
  setItem(row, col, cell);
}

// ---- current cell -------------------------------------------------------------

void FlexGrid::setRow(int row) {
  checkRow(row);
  changeCurrentCell(row, col_);
}

void FlexGrid::setCol(int col) {
  checkCol(col);
  changeCurrentCell(row_, col);
}

// leaveCell is emitted while row_ and col_ still name the old cell, and enterCell once they name
// the new one. Asking for the cell that is already current emits neither and only shrinks the
// selection back to one row.
void FlexGrid::changeCurrentCell(int row, int col) {
  if (row != row_ || col != col_) {
    emit leaveCell();
    // A leave handler may have added or removed rows.
    row_ = qBound(0, row, qMax(0, rows() - 1));
    // With no columns the upper bound becomes 0, so the position is 0 and not -1.
    col_ = qBound(0, col, qMax(0, cols() - 1));
    rowSel_ = row_;
    showCurrentCell();
    emit enterCell();
    return;
  }
  rowSel_ = row_;
  showCurrentCell();
}

// The scroll uses row_ and col_ and not the arguments, since handlers of leaveCell and enterCell
// may have changed the position.
void FlexGrid::moveByUser(int row, int col) {
  changeCurrentCell(row, col);
  if (rows() > 0 && cols() > 0) scrollTo(model()->index(row_, col_));
}

// Called after the table's shape changes. It emits no leaveCell or enterCell, even when the
// position moves.
void FlexGrid::keepCurrentInside() {
  // An index in the fixed part moves to the first cell after it if there is one, then the result
  // is clamped. With 1 fixed of 5, index 0 becomes 1; with 1 fixed of 1, index 3 becomes 0.
  const auto inside = [](int index, int fixed, int count) {
    if (index < fixed && count > fixed) index = fixed;
    return qBound(0, index, qMax(0, count - 1));
  };
  row_ = inside(row_, fixedRows_, rows());
  col_ = inside(col_, fixedCols_, cols());
  rowSel_ = qBound(0, rowSel_, qMax(0, rows() - 1));
  showCurrentCell();
}

// Mirrors the current cell and selected rows into the view, which draws them.
void FlexGrid::showCurrentCell() {
  QItemSelectionModel* selection = selectionModel();
  // An empty table has no valid index to point at, so both the current index and the selection are
  // dropped.
  if (rows() == 0 || cols() == 0) {
    selection->clear();
    return;
  }
  // NoUpdate moves only the current index; the selection is set separately below.
  selection->setCurrentIndex(model()->index(row_, col_), QItemSelectionModel::NoUpdate);
  const bool wholeRows = selectionBehavior() == QAbstractItemView::SelectRows;
  // rowSel_ may lie above or below row_, so the two are put in order first. With row_ 5 and
  // rowSel_ 2, rows 2 to 5 are selected.
  const QModelIndex first = model()->index(qMin(row_, rowSel_), wholeRows ? 0 : col_);
  const QModelIndex last = model()->index(qMax(row_, rowSel_), wholeRows ? cols() - 1 : col_);
  selection->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
}

// ---- sizes -------------------------------------------------------------------

int FlexGrid::colWidth(int col) const {
  checkCol(col);
  if (isColumnHidden(col)) return 0;
  const QTableWidgetItem* header = horizontalHeaderItem(col);
  const QVariant twips = header ? header->data(kTwipsRole) : QVariant();
  return twips.isValid() ? twips.toInt() : pixelsToTwips(columnWidth(col));
}

void FlexGrid::setColWidth(int col, int twips) {
  checkCol(col);
  // Zero hides the column but leaves its stored twips and pixel width alone, so setColHidden(col,
  // false) brings the old width back.
  if (twips == 0) {
    setColumnHidden(col, true);
    return;
  }
  QTableWidgetItem* header = colHeaderItem(col);
  // A negative width restores the default and removes the stored twips, so colWidth converts from
  // pixels again.
  if (twips < 0) {
    header->setData(kTwipsRole, QVariant());
    setColumnWidth(col, kDefaultColPixels);
  } else {
    header->setData(kTwipsRole, twips);
    setColumnWidth(col, twipsToPixels(twips));
  }
  setColumnHidden(col, false);
}

void FlexGrid::setColHidden(int col, bool hidden) {
  checkCol(col);
  setColumnHidden(col, hidden);
}

int FlexGrid::rowHeight(int row) const {
  checkRow(row);
  if (isRowHidden(row)) return 0;
  const QTableWidgetItem* header = verticalHeaderItem(row);
  const QVariant twips = header ? header->data(kTwipsRole) : QVariant();
  return twips.isValid() ? twips.toInt() : pixelsToTwips(QTableView::rowHeight(row));
}

// Unlike setColWidth, zero does not hide the row but sizes it; this is why rowShown tests the
// pixel height as well as the hidden flag.
void FlexGrid::setRowHeight(int row, int twips) {
  checkRow(row);
  QTableWidgetItem* header = rowHeaderItem(row);
  if (twips < 0) {
    header->setData(kTwipsRole, QVariant());
    QTableView::setRowHeight(row, verticalHeader()->defaultSectionSize());
  } else {
    header->setData(kTwipsRole, twips);
    QTableView::setRowHeight(row, twipsToPixels(twips));
  }
}

// ---- colours and fonts ---------------------------------------------------------

QColor FlexGrid::cellBackColor(int row, int col) const {
  checkRow(row);
  checkCol(col);
  const QTableWidgetItem* cell = item(row, col);
  if (cell && cell->data(Qt::BackgroundRole).isValid()) return cell->background().color();
  // Matches what the delegate draws for a cell with no background of its own.
  return palette().color(isFixedCell(row, col) ? QPalette::Button : QPalette::Base);
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& color) { cellItem(row, col)->setBackground(color); }

QColor FlexGrid::cellForeColor(int row, int col) const {
  checkRow(row);
  checkCol(col);
  const QTableWidgetItem* cell = item(row, col);
  if (cell && cell->data(Qt::ForegroundRole).isValid()) return cell->foreground().color();
  return palette().color(QPalette::Text);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& color) { cellItem(row, col)->setForeground(color); }

void FlexGrid::setRowBackColor(int row, const QColor& color) { colourRow(row, {{Qt::BackgroundRole, QBrush(color)}}); }

void FlexGrid::setRowColors(int row, const QColor& fore, const QColor& back) {
  colourRow(row, {{Qt::ForegroundRole, QBrush(fore)}, {Qt::BackgroundRole, QBrush(back)}});
}

// Colours the data columns only; fixed columns keep their look. With 10 data columns, setRowColors
// makes 20 setData calls that reach the view as one change.
void FlexGrid::colourRow(int row, const std::vector<std::pair<int, QVariant>>& brushes) {
  checkRow(row);
  if (cols() <= fixedCols_) return;
  // Null while the table sorts. The blocker then blocks nothing, each cell reports its own change,
  // and announceCells stays silent.
  QObject* const quiet = quietModel();
  {
    // The row reaches the view once, below, not once per cell and colour.
    const QSignalBlocker blocker(quiet);
    for (int col = fixedCols_; col < cols(); ++col) {
      QTableWidgetItem* cell = cellItem(row, col);
      for (const auto& [role, brush] : brushes) cell->setData(role, brush);
    }
  }
  // Must stand outside the blocker's scope, or the announcement would be blocked as well.
  announceCells(quiet, row, fixedCols_, row, cols() - 1);
}

bool FlexGrid::cellFontBold(int row, int col) const {
  checkRow(row);
  checkCol(col);
  const QTableWidgetItem* cell = item(row, col);
  if (cell && cell->data(Qt::FontRole).isValid()) return cell->font().bold();
  // The delegate draws fixed rows bold, so they count as bold until a cell has its own font.
  return row < fixedRows_;
}

void FlexGrid::setCellFontBold(int row, int col, bool bold) {
  QTableWidgetItem* cell = cellItem(row, col);
  // Starts from the cell's font, or else the grid's, so that only the weight changes and family
  // and size stay.
  QFont font = cell->data(Qt::FontRole).isValid() ? cell->font() : this->font();
  font.setBold(bold);
  cell->setFont(font);
}

QPixmap FlexGrid::cellPicture(int row, int col) const {
  checkRow(row);
  checkCol(col);
  const QTableWidgetItem* cell = item(row, col);
  return cell ? cell->data(Qt::DecorationRole).value<QPixmap>() : QPixmap();
}

void FlexGrid::setCellPicture(int row, int col, const QPixmap& picture) {
  // A null picture clears the role, so cellPicture gives a null pixmap again.
  cellItem(row, col)->setData(Qt::DecorationRole, picture.isNull() ? QVariant() : QVariant(picture));
}

Qt::Alignment FlexGrid::colAlignment(int col) const {
  checkCol(col);
  const QTableWidgetItem* header = horizontalHeaderItem(col);
  const QVariant alignment = header ? header->data(kAlignmentRole) : QVariant();
  return alignment.isValid() ? Qt::Alignment(alignment.toInt()) : Qt::AlignLeft | Qt::AlignVCenter;
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment) {
  checkCol(col);
  colHeaderItem(col)->setData(kAlignmentRole, int(alignment));
  // The alignment is stored on a header item, which does not make the cells redraw.
  viewport()->update();
}

// ---- rows --------------------------------------------------------------------

void FlexGrid::addItem(const QString& tabSeparated, int index) {
  const int at = index < 0 ? rows() : index;
  if (at > rows()) outOfRange("row", at, rows() + 1);
  insertRow(at);
  const QStringList fields = tabSeparated.split(u'\t');
  for (int col = 0; col < qMin(int(fields.size()), cols()); ++col) setTextMatrix(at, col, fields[col]);
  // row_ is a plain number and does not follow its row: inserting above the current row leaves
  // row_ unchanged, so it then names a different row.
  keepCurrentInside();
}

void FlexGrid::removeItem(int row) {
  checkRow(row);
  removeRow(row);
  keepCurrentInside();
}

// Empties the fixed cells too, but keeps the number of rows and columns, the sizes and the row
// data, which live on the headers.
void FlexGrid::clear() {
  clearContents();
  showCurrentCell();
}

void FlexGrid::clearRows() { setRows(fixedRows_); }

// Replaces the rows below the fixed ones with count new ones, asking rowTexts for each row's texts
// in order. The old rows go with their header items, so their row data and heights are lost. While
// the table does not sort, rowTexts runs with the model's signals blocked, so it should only
// supply texts and not change the grid.
void FlexGrid::replaceRows(int count, const RowTexts& rowTexts) {
  QObject* const quiet = quietModel();
  // Cells holding only their text are taken out before their rows go, to carry
  // the new texts: a long list refilled costs no cell made or freed.
  std::vector<std::unique_ptr<GridCell>> spare;
  if (quiet) {
    const QSignalBlocker blocker(quiet);
    for (int row = fixedRows_; row < rows(); ++row)
      for (int col = 0; col < cols(); ++col)
        if (isPlainCell(item(row, col))) spare.emplace_back(static_cast<GridCell*>(takeItem(row, col)));
  }
  // The two row changes run unblocked, because the view must hear of removed and inserted rows to
  // keep its layout and selection valid.
  clearRows();
  const int first = rows();
  setRows(first + count);
  if (count == 0 || cols() == 0) return;
  std::size_t reused = 0;
  QStringList texts;
  {
    // The new cells reach the view as one block below, not one by one.
    const QSignalBlocker blocker(quiet);
    for (int i = 0; i < count; ++i) {
      // The list is shared between rows, so it is emptied first; otherwise a shorter row would
      // show texts of the one before.
      texts.clear();
      rowTexts(i, texts);
      for (int col = 0; col < qMin(int(texts.size()), cols()); ++col) {
        // No cell is made for an empty text, since textMatrix reads an absent cell as empty
        // anyway.
        if (texts[col].isEmpty()) continue;
        QTableWidgetItem* cell = reused < spare.size() ? spare[reused++].release() : newCell();
        cell->setText(texts[col]);
        setItem(first + i, col, cell);
      }
    }
  }
  announceCells(quiet, first, 0, first + count - 1, cols() - 1);
}

QVariant FlexGrid::rowData(int row) const {
  checkRow(row);
  const QTableWidgetItem* header = verticalHeaderItem(row);
  return header ? header->data(kRowDataRole) : QVariant();
}

void FlexGrid::setRowData(int row, const QVariant& data) {
  checkRow(row);
  rowHeaderItem(row)->setData(kRowDataRole, data);
}

// ---- scrolling and look-up --------------------------------------------------------

int FlexGrid::topRow() const { return qMax(rowAt(0), qMin(fixedRows_, qMax(0, rows() - 1))); }

// Asking for the first data row or a fixed one scrolls to 0, which brings the fixed rows into view
// too. With one fixed row, setTopRow(1) scrolls to 0 and topRow() still answers 1.
void FlexGrid::setTopRow(int row) {
  checkRow(row);
  // Scrolled per item, the scroll value is the top row; hidden rows take no room.
  verticalScrollBar()->setValue(row > fixedRows_ ? row : 0);
}

// Writes to row 0, so the grid needs at least one row. Columns are added when there are too few,
// never removed.
void FlexGrid::setHeaders(const QStringList& headers) {
  if (headers.size() > cols()) setCols(int(headers.size()));
  for (int col = 0; col < headers.size(); ++col) setTextMatrix(0, col, headers[col]);
}

// Each section between bars gives a column's heading, and its first character may set the
// alignment. "<Name|>Sum|^Code" gives Name left, Sum right and Code centred. Only one mark is
// removed, and a section without one is aligned left.
void FlexGrid::setFormatString(const QString& format) {
  const QStringList sections = format.split(u'|');
  if (sections.size() > cols()) setCols(int(sections.size()));
  for (int col = 0; col < sections.size(); ++col) {
    QString header = sections[col];
    Qt::Alignment alignment = Qt::AlignLeft;
    if (header.startsWith(u'<')) {
      header.remove(0, 1);
    } else if (header.startsWith(u'>')) {
      alignment = Qt::AlignRight;
      header.remove(0, 1);
    } else if (header.startsWith(u'^')) {
      alignment = Qt::AlignHCenter;
      header.remove(0, 1);
    }
    setColAlignment(col, alignment);
    setTextMatrix(0, col, header);
  }
}

// Hands out the first data row if its key cell is still empty, and otherwise appends one. With one
// fixed row and a blank row 1 it returns 1; once that is filled, it adds row 2 and returns 2.
// Blank rows further down are not looked for.
int FlexGrid::nextDataRow(int keyCol) {
  if (rows() > fixedRows_ && textMatrix(fixedRows_, keyCol).isEmpty()) return fixedRows_;
  setRows(rows() + 1);
  return rows() - 1;
}

// Compares the whole text with case and skips the fixed rows. Searching for an empty text finds
// the first row whose cell is empty or absent.
int FlexGrid::findRow(int col, const QString& text) const {
  checkCol(col);
  for (int row = fixedRows_; row < rows(); ++row)
    if (textMatrix(row, col) == text) return row;
  return -1;
}

// Returns the text only when it is too wide for its column. Empty means no tip is needed, or the
// cell has a tooltip of its own, which viewportEvent then leaves to the base class.
QString FlexGrid::cutCellToolTip(int row, int col) const {
  const QString text = textMatrix(row, col);
  const QTableWidgetItem* cell = item(row, col);
  if (text.isEmpty() || !colShown(col) || (cell && !cell->toolTip().isEmpty())) return QString();
  // Must be the font the delegate draws with, bold in the fixed rows, or the measured width would
  // be off.
  QFont font = this->font();
  if (cell && cell->data(Qt::FontRole).isValid())
    font = cell->font();
  else if (row < fixedRows_)
    font.setBold(true);
  // The margin the style keeps on each side of an item's text.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  // In a 64 pixel column with a margin of 3, 58 pixels remain: a text of 58 fits, one of 59 gets
  // the tip.
  return QFontMetrics(font).horizontalAdvance(text) > columnWidth(col) - 2 * margin ? text : QString();
}

// ---- user input ------------------------------------------------------------------

bool FlexGrid::rowShown(int row) const { return !isRowHidden(row) && QTableView::rowHeight(row) > 0; }

bool FlexGrid::colShown(int col) const { return !isColumnHidden(col) && columnWidth(col) > 0; }

// The next shown row from `from` in steps of `step` outside the fixed rows; `from` when none.
int FlexGrid::stepRow(int from, int step) const {
  // The row `from` is not tested itself, so a caller can start just outside the data rows, as Home
  // and End do with fixedRows_ - 1 and rows().
  for (int row = from + step; row >= fixedRows_ && row < rows(); row += step)
    if (rowShown(row)) return row;
  return from;
}

int FlexGrid::stepCol(int from, int step) const {
  for (int col = from + step; col >= fixedCols_ && col < cols(); col += step)
    if (colShown(col)) return col;
  return from;
}

// Returns true when the key belongs to the grid, even if nothing moved, and false to let it go on
// to the window.
bool FlexGrid::navigate(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  // A page is the viewport height in rows as tall as the current one: 200 pixels at 20 each make
  // 10. The inner limit avoids dividing by a zero height, the outer one makes a page at least one
  // row.
  const int page = qMax(1, viewport()->height() / qMax(1, QTableView::rowHeight(row_)));
  int row = row_;
  int col = col_;
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
      const int step = event->key() == Qt::Key_Up ? -1 : 1;
      if (shift) {
        // Only the far end of the selection moves; row_ stays as the anchor, and neither leaveCell
        // nor enterCell is emitted.
        rowSel_ = stepRow(rowSel_, step);
        showCurrentCell();
        return true;
      }
      row = stepRow(row_, step);
      break;
    }
    case Qt::Key_Left: col = stepCol(col_, -1); break;
    case Qt::Key_Right: col = stepCol(col_, 1); break;
    case Qt::Key_Home:
      col = stepCol(fixedCols_ - 1, 1);
      if (ctrl) row = stepRow(fixedRows_ - 1, 1);
      break;
    case Qt::Key_End:
      col = stepCol(cols(), -1);
      if (ctrl) row = stepRow(rows(), -1);
      break;
    case Qt::Key_PageUp:
      // Steps row by row so that hidden rows do not count; at the edge stepRow returns its start
      // and the remaining steps do nothing.
      for (int i = 0; i < page; ++i) row = stepRow(row, -1);
      break;
    case Qt::Key_PageDown:
      for (int i = 0; i < page; ++i) row = stepRow(row, 1);
      break;
    default: return false;
  }
  // With every data column hidden, or from a fixed cell the program made current,
  // there may be nowhere to go.
  if (row < 0 || row >= rows() || col < 0 || col >= cols() || isFixedCell(row, col)) return true;
  moveByUser(row, col);
  return true;
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
  // Emitted before any movement, so handlers still see the old current cell. The counts are tested
  // afterwards because a handler may have changed them.
  emit keyPressed(event->key());
  if (rows() > fixedRows_ && cols() > fixedCols_ && navigate(event))
    event->accept();
  else
    event->ignore();  // Enter, Escape and typing go on to the window.
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  // Recorded before the fixed cells are turned away, so that clicking a header cell still emits
  // click.
  pressedOnCell_ = event->button() == Qt::LeftButton && index.isValid();
  if (!pressedOnCell_ || isFixedCell(index.row(), index.column())) return;
  if (event->modifiers() & Qt::ShiftModifier) {
    // Shift extends the rows from the current cell, which stays where it is.
    rowSel_ = index.row();
    showCurrentCell();
    return;
  }
  moveByUser(index.row(), index.column());
}

// The release may be over a different cell than the press; it is enough that both hit some cell.
void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
  const bool onCell = indexAt(event->position().toPoint()).isValid();
  if (event->button() == Qt::LeftButton && pressedOnCell_ && onCell) emit click();
  pressedOnCell_ = false;
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
  // No drag selection: the current cell moves only on a press.
  if (event->buttons() == Qt::NoButton) QTableWidget::mouseMoveEvent(event);
}

// Qt sends this in place of the second press, so pressedOnCell_ stays false after the first
// release and the second release emits no extra click. Fixed cells emit dblClick without becoming
// current.
void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || !index.isValid()) return;
  // The press before a double click normally moved here already.
  if (!isFixedCell(index.row(), index.column())) moveByUser(index.row(), index.column());
  emit dblClick();
}

// A tooltip request has three outcomes: cut text is shown in full, a cell without any tip hides
// the one on screen, and a cell with its own tooltip goes to the base class.
bool FlexGrid::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QTableWidget::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = indexAt(help->pos());
  const QString tip = index.isValid() ? cutCellToolTip(index.row(), index.column()) : QString();
  if (!tip.isEmpty())
    QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(index));
  else if (!index.isValid() || index.data(Qt::ToolTipRole).toString().isEmpty())
    QToolTip::hideText();
  else
    return QTableWidget::viewportEvent(event);
  return true;
}

// ---- helpers -----------------------------------------------------------------

void FlexGrid::checkRow(int row) const {
  if (row < 0 || row >= rows()) outOfRange("row", row, rows());
}

void FlexGrid::checkCol(int col) const {
  if (col < 0 || col >= cols()) outOfRange("col", col, cols());
}

// For writers only: it creates the missing cell and gives it to the table, which then owns it.
// Readers use item() so that looking at a cell does not create one.
QTableWidgetItem* FlexGrid::cellItem(int row, int col) {
  checkRow(row);
  checkCol(col);
  QTableWidgetItem* cell = item(row, col);
  if (!cell) {
    cell = newCell();
    setItem(row, col, cell);
  }
  return cell;
}

QTableWidgetItem* FlexGrid::newCell() { return new GridCell; }

// Gives the object whose signals a bulk change may block, or null when it must not block. Pass the
// result to both QSignalBlocker and announceCells, which accept null.
QObject* FlexGrid::quietModel() const {
  // A sorting table moves rows as cells change, so it must hear of every cell.
  return isSortingEnabled() ? nullptr : model();
}

void FlexGrid::announceCells(QObject* quiet, int firstRow, int firstCol, int lastRow, int lastCol) {
  if (quiet) emit model()->dataChanged(model()->index(firstRow, firstCol), model()->index(lastRow, lastCol));
}

// Made on first use; the getters read verticalHeaderItem directly and treat a missing item as
// default values.
QTableWidgetItem* FlexGrid::rowHeaderItem(int row) {
  if (!verticalHeaderItem(row)) setVerticalHeaderItem(row, new QTableWidgetItem);
  return verticalHeaderItem(row);
}

QTableWidgetItem* FlexGrid::colHeaderItem(int col) {
  if (!horizontalHeaderItem(col)) setHorizontalHeaderItem(col, new QTableWidgetItem);
  return horizontalHeaderItem(col);
}

}  // namespace ui
