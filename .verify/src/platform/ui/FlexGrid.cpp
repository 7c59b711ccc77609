#include "ui/FlexGrid.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "db/Recordset.h"
#include "ui/Twips.h"

namespace ui {

namespace {

// The pixels of a cell's width its text cannot use: the style's margin on each
// side, and the grid line the cell gives up.
int textRoomAround(const QTableView& view, int margin) { return 2 * margin + (view.showGrid() ? 1 : 0); }

constexpr int kDefaultColPixels = 64;
constexpr int kNone = -1;

const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// A text's width as the font draws it, remembered across grids: a window's
// headings are measured again on every open and every reload. Kept small.
// Fonts are told apart by comparison: building a font's key costs more than
// the lookup it serves.
int advancePixels(const QFont& font, const QString& text) {
  if (text.isEmpty()) return 0;
  static std::vector<std::pair<QFont, QHash<QString, int>>> byFont;
  // A grid measures its headings one after another in one font: that font is tried first.
  static std::size_t lastFont = 0;
  auto known =
      lastFont < byFont.size() && byFont[lastFont].first == font
          ? byFont.begin() + std::ptrdiff_t(lastFont)
          : std::find_if(byFont.begin(), byFont.end(), [&font](const auto& entry) { return entry.first == font; });
  if (known == byFont.end()) {
    if (byFont.size() >= 32) byFont.clear();
    known = byFont.insert(byFont.end(), {font, {}});
  }
  lastFont = std::size_t(known - byFont.begin());
  QHash<QString, int>& widths = known->second;
  if (const auto width = widths.constFind(text); width != widths.cend()) return *width;
  if (widths.size() >= 4096) widths.clear();
  const int pixels = int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
  widths.insert(text, pixels);
  return pixels;
}

// A text's length without its trailing blanks: they draw nothing, so neither a
// measure nor a drawing counts them.
qsizetype drawnLength(const QString& text) {
  qsizetype size = text.size();
  while (size > 0 && text.at(size - 1).isSpace()) --size;
  return size;
}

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
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // The text engine counts trailing blanks and would cut a text that fits as measured.
    option->text.truncate(drawnLength(option->text));
    const int row = index.row();
    const int col = index.column();
    if (grid_->isFixedCell(row, col)) {
      option->state &= ~QStyle::State_Selected;
      if (!index.data(Qt::BackgroundRole).isValid()) option->backgroundBrush = grid_->palette().color(QPalette::Button);
      if (row < grid_->fixedRows() && !index.data(Qt::FontRole).isValid()) option->font.setBold(true);
    } else if (!index.data(Qt::TextAlignmentRole).isValid()) {
      option->displayAlignment = grid_->colAlignment(col);
    }
  }

  // A row one line tall draws its text on one line, cut at the cell's end: a
  // wrapped second line would peek under it. Only the drawing: a text measured
  // wraps, so a row that needs two lines is made two lines tall.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QVariant font = index.data(Qt::FontRole);
    const int lineHeight = font.isValid() ? QFontMetrics(font.value<QFont>()).height() : option.fontMetrics.height();
    if (grid_->QTableView::rowHeight(index.row()) >= 2 * lineHeight)
      return QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem oneLine = option;
    oneLine.features &= ~QStyleOptionViewItem::WrapText;
    QStyledItemDelegate::paint(painter, oneLine, index);
  }

 private:
  FlexGrid* grid_;
};

}  // namespace

// The grid's cells, and per row what belongs to it (its data, its height in
// twips, the formats given to runs of its cells, the texts written into it), so
// a row's formats and texts move with it; per column its width and alignment.
// Rows filled from a recordset keep only their record's place: a cell shows its
// field's text, made when it is drawn or read, until a text is written over it.
// A long list is then held once, in its records, and not again as texts.
class FlexGridModel final : public QAbstractTableModel {
 public:
  FlexGridModel(int rows, int cols, QObject* parent)
      : QAbstractTableModel(parent),
        rows_(std::size_t(rows)),
        cols_(std::size_t(cols)),
        columns_(cols_),
        fieldOfCol_(cols_, kNone) {}

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(cols_); }
  Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsEnabled | Qt::ItemIsSelectable; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
      QString t = text(index.row(), index.column());
      return t.isNull() ? QVariant() : QVariant(std::move(t));
    }
    return format(index.row(), index.column(), role);
  }

  QString text(int row, int col) const {
    const Row& held = rows_[std::size_t(row)];
    if (const Written* written = held.written(col)) return written->text;
    const int field = held.record == kNone ? kNone : fieldOfCol_[std::size_t(col)];
    return field == kNone ? QString() : records_.textAt(held.record, field);
  }
  QAnyStringView textView(int row, int col, QString& made) const {
    const Row& held = rows_[std::size_t(row)];
    if (const Written* written = held.written(col)) return written->text;
    const int field = held.record == kNone ? kNone : fieldOfCol_[std::size_t(col)];
    if (field == kNone) return made = QString();
    return records_.textViewAt(held.record, field, made);
  }
  void setText(int row, int col, const QString& text) {
    // The same text again, empty or Null alike, tells the view nothing.
    const QString shown = this->text(row, col);
    if (shown == text && shown.isNull() == text.isNull()) return;
    Row& held = rows_[std::size_t(row)];
    // A Null over a record's field is kept: it hides the field's text.
    const bool overField = held.record != kNone && fieldOfCol_[std::size_t(col)] != kNone;
    if (text.isNull() && !overField) {
      if (held.more) {
        std::vector<Written>& texts = held.more->texts;
        const auto at = Row::place(texts, col);
        if (at != texts.end() && at->col == col) texts.erase(at);
      }
    } else {
      std::vector<Written>& texts = held.kept().texts;
      const auto at = Row::place(texts, col);
      if (at != texts.end() && at->col == col)
        at->text = text;
      else
        texts.insert(at, {col, text});
    }
    changed(row, col, row, col);
  }

  bool hasFormats(int row) const {
    const Row& held = rows_[std::size_t(row)];
    return held.more && !held.more->formats.empty();
  }
  // The latest format of the role given to a run holding the cell.
  QVariant format(int row, int col, int role) const {
    const Row& held = rows_[std::size_t(row)];
    if (!held.more) return {};
    const std::vector<Format>& formats = held.more->formats;
    for (auto format = formats.rbegin(); format != formats.rend(); ++format)
      if (format->role == role && format->firstCol <= col && col <= format->lastCol) return format->value;
    return {};
  }
  // Gives the cells from firstCol to lastCol of the row each (role, value); an
  // invalid value takes the role away. The view hears of them once. A row's
  // colour is one format, not one per cell: a long coloured list stays cheap.
  void setFormats(int row, int firstCol, int lastCol, const std::vector<std::pair<int, QVariant>>& values) {
    std::vector<Format>& formats = rows_[std::size_t(row)].kept().formats;
    for (const auto& [role, value] : values) {
      // Formats of the role the new run hides whole are gone for good.
      std::erase_if(formats, [&, role = role](const Format& format) {
        return format.role == role && firstCol <= format.firstCol && format.lastCol <= lastCol;
      });
      const bool hidesOlder = std::any_of(formats.begin(), formats.end(), [&, role = role](const Format& format) {
        return format.role == role && format.firstCol <= lastCol && firstCol <= format.lastCol;
      });
      if (value.isValid() || hidesOlder) formats.push_back({firstCol, lastCol, role, value});
    }
    changed(row, firstCol, row, lastCol);
  }

  QVariant rowData(int row) const {
    const Row& held = rows_[std::size_t(row)];
    return held.more ? held.more->data : QVariant();
  }
  void setRowData(int row, const QVariant& data) {
    Row& held = rows_[std::size_t(row)];
    if (held.more || data.isValid()) held.kept().data = data;
  }
  int rowTwips(int row) const { return rows_[std::size_t(row)].twips; }
  void setRowTwips(int row, int twips) { rows_[std::size_t(row)].twips = twips; }
  int colTwips(int col) const { return columns_[std::size_t(col)].twips; }
  void setColTwips(int col, int twips) { columns_[std::size_t(col)].twips = twips; }
  int colAlignment(int col) const { return columns_[std::size_t(col)].alignment; }
  void setColAlignment(int col, int alignment) { columns_[std::size_t(col)].alignment = alignment; }

  // Empties every text and format; rows keep their data and heights.
  void clearCells() {
    for (Row& row : rows_) {
      if (row.more) {
        row.more->texts.clear();
        row.more->formats.clear();
      }
      row.record = kNone;
    }
    dropRecords();
    if (!rows_.empty() && cols_ > 0) changed(0, 0, rowCount() - 1, columnCount() - 1);
  }

  void setRowCount(int rows) {
    const std::size_t count = std::size_t(rows);
    if (count > rows_.size()) {
      beginInsertRows({}, rowCount(), rows - 1);
      rows_.resize(count);
      endInsertRows();
    } else if (count < rows_.size()) {
      beginRemoveRows({}, rows, rowCount() - 1);
      for (std::size_t row = count; row < rows_.size(); ++row) forget(rows_[row]);
      rows_.resize(count);
      endRemoveRows();
    }
  }

  void setColumnCount(int cols) {
    const std::size_t count = std::size_t(cols);
    if (count == cols_) return;
    const bool adding = count > cols_;
    if (adding)
      beginInsertColumns({}, int(cols_), cols - 1);
    else
      beginRemoveColumns({}, cols, int(cols_) - 1);
    if (!adding) {
      for (Row& row : rows_) {
        if (!row.more) continue;
        std::erase_if(row.more->texts, [cols](const Written& written) { return written.col >= cols; });
        dropFormatsFrom(row.more->formats, cols);
      }
    }
    cols_ = count;
    columns_.resize(count);
    fieldOfCol_.resize(count, kNone);
    if (adding)
      endInsertColumns();
    else
      endRemoveColumns();
  }

  void insertRowAt(int row) {
    beginInsertRows({}, row, row);
    rows_.insert(rows_.begin() + row, Row());
    endInsertRows();
  }

  void removeRowAt(int row) {
    beginRemoveRows({}, row, row);
    forget(rows_[std::size_t(row)]);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
  }

  // Drops the rows from `first` on and adds `count` new ones, their texts from
  // rowTexts; the view hears of one removal and one insertion.
  void replaceRows(int first, int count, const FlexGrid::RowTexts& rowTexts) {
    setRowCount(first);
    if (count == 0) return;
    beginInsertRows({}, first, first + count - 1);
    rows_.resize(std::size_t(first + count));
    QStringList texts;
    for (int i = 0; i < count; ++i) {
      texts.clear();
      rowTexts(i, texts);
      Row& held = rows_[std::size_t(first + i)];
      const int last = int(std::min(std::size_t(texts.size()), cols_));
      for (int col = 0; col < last; ++col)
        if (!texts[col].isNull()) held.kept().texts.push_back({col, std::move(texts[col])});
    }
    endInsertRows();
  }

  // Drops the rows from `first` on and adds one per record, the column at
  // fieldOfCol[col] showing that field's text (kNone: no field).
  void replaceRows(int first, const db::Recordset& records, const std::vector<int>& fieldOfCol) {
    setRowCount(first);
    dropRecords();
    const int count = records.recordCount();
    if (count == 0) return;
    beginInsertRows({}, first, first + count - 1);
    records_ = records;
    fieldOfCol_ = fieldOfCol;
    fieldOfCol_.resize(cols_, kNone);
    recordRows_ = std::size_t(count);
    rows_.resize(std::size_t(first + count));
    for (int i = 0; i < count; ++i) rows_[std::size_t(first + i)].record = i;
    endInsertRows();
  }

 private:
  // A role's value over the cells firstCol to lastCol; an invalid value takes
  // away what older formats gave those cells.
  struct Format {
    int firstCol;
    int lastCol;
    int role;
    QVariant value;
  };
  // A text written into a cell; Null only where it hides a record's field.
  struct Written {
    int col;
    QString text;
  };
  // What a row holds beyond its record, kept apart: a long list of records
  // costs a record's place and a height a row until a row is given more.
  struct RowMore {
    QVariant data;
    std::vector<Written> texts;   // by column
    std::vector<Format> formats;  // oldest first
  };
  struct Row {
    int twips = kNone;
    int record = kNone;  // the record the row shows, from the grid's records
    std::unique_ptr<RowMore> more;

    RowMore& kept() {
      if (!more) more = std::make_unique<RowMore>();
      return *more;
    }
    static bool before(const Written& written, int col) { return written.col < col; }
    // The text written into the column; null when none was.
    const Written* written(int col) const {
      if (!more) return nullptr;
      const auto at = std::lower_bound(more->texts.cbegin(), more->texts.cend(), col, before);
      return at != more->texts.cend() && at->col == col ? &*at : nullptr;
    }
    // Where the column's text is, or goes.
    static std::vector<Written>::iterator place(std::vector<Written>& texts, int col) {
      return std::lower_bound(texts.begin(), texts.end(), col, before);
    }
  };

  static void dropFormatsFrom(std::vector<Format>& formats, int col) {
    std::erase_if(formats, [col](const Format& format) { return format.firstCol >= col; });
    for (Format& format : formats) format.lastCol = std::min(format.lastCol, col - 1);
  }
  struct Column {
    int twips = kNone;
    int alignment = kNone;
  };

  // A row going away: the records are let go with the last row showing one.
  void forget(const Row& row) {
    if (row.record != kNone && --recordRows_ == 0) dropRecords();
  }
  void dropRecords() {
    for (Row& row : rows_) row.record = kNone;
    recordRows_ = 0;
    records_ = db::Recordset();
    std::fill(fieldOfCol_.begin(), fieldOfCol_.end(), kNone);
  }

  void changed(int firstRow, int firstCol, int lastRow, int lastCol) {
    emit dataChanged(index(firstRow, firstCol), index(lastRow, lastCol));
  }

  std::vector<Row> rows_;
  std::size_t cols_;
  std::vector<Column> columns_;
  db::Recordset records_;
  std::vector<int> fieldOfCol_;
  std::size_t recordRows_ = 0;  // rows showing a record
};

// The grid's fixed rows, drawn where a table keeps its column heading: above
// the scrolling rows, so a long list scrolled to its end still shows what each
// column holds. It follows the columns' widths and sideways scrolling as the
// heading does; a click or double-click on it is the grid's, as on any cell.
class FixedRowsHeading final : public QHeaderView {
 public:
  explicit FixedRowsHeading(FlexGrid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
    setHighlightSections(false);
  }

  QSize sizeHint() const override { return {length(), grid_->fixedRowsPixels()}; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(viewport());
    grid_->drawFixedRows(painter, event->rect());
  }
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override {
    QHeaderView::dataChanged(topLeft, bottomRight, roles);
    if (topLeft.row() < grid_->fixedRows()) viewport()->update();
  }
  void mousePressEvent(QMouseEvent* event) override {
    pressedOnCell_ = event->button() == Qt::LeftButton && onCell(event->position().toPoint());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && pressedOnCell_ && onCell(event->position().toPoint())) emit grid_->click();
    pressedOnCell_ = false;
  }
  void mouseMoveEvent(QMouseEvent*) override {}
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && onCell(event->position().toPoint())) emit grid_->dblClick();
  }
  bool viewportEvent(QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return QHeaderView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = cellAt(help->pos());
    QRect cell;
    if (index.isValid()) {
      int top = 0;
      for (int row = 0; row < index.row(); ++row) top += grid_->QTableView::rowHeight(row);
      cell = QRect(sectionViewportPosition(index.column()), top, sectionSize(index.column()),
                   grid_->QTableView::rowHeight(index.row()));
    }
    return grid_->showCellTip(*help, index, viewport(), cell);
  }

 private:
  QModelIndex cellAt(const QPoint& at) const {
    const int row = grid_->fixedRowAt(at.y());
    const int col = logicalIndexAt(at.x());
    return row < 0 || col < 0 ? QModelIndex() : grid_->model()->index(row, col);
  }
  bool onCell(const QPoint& at) const { return cellAt(at).isValid(); }

  FlexGrid* grid_;
  bool pressedOnCell_ = false;
};

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), cells_(new FlexGridModel(2, 2, this)) {
  // The row heading is hidden before the model comes, so the view does not size
  // a header it never shows; the column heading draws the fixed rows.
  setHorizontalHeader(new FixedRowsHeading(this));
  verticalHeader()->hide();
  setModel(cells_);
  horizontalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setDefaultSectionSize(kDefaultColPixels);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setTabKeyNavigation(false);
  setAutoScroll(false);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setItemDelegate(new FlexGridDelegate(this));
  showCurrentCell();
}

FlexGrid::~FlexGrid() = default;

// ---- size ------------------------------------------------------------------

int FlexGrid::rows() const { return cells_->rowCount(); }

int FlexGrid::cols() const { return cells_->columnCount(); }

void FlexGrid::setRows(int rows) {
  if (rows < fixedRows_) outOfRange("rows", rows, fixedRows_ + 1);
  // The same count changes no row: only a current cell outside the grid's rule moves.
  if (rows == this->rows() && currentInside()) return;
  cells_->setRowCount(rows);
  keepCurrentInside();
}

void FlexGrid::setCols(int cols) {
  if (cols < fixedCols_) outOfRange("cols", cols, fixedCols_ + 1);
  if (cols == this->cols() && currentInside()) return;
  cells_->setColumnCount(cols);
  keepCurrentInside();
}

void FlexGrid::setFixedRows(int fixedRows) {
  if (fixedRows < 0 || fixedRows > rows()) outOfRange("fixed rows", fixedRows, rows() + 1);
  fixedRows_ = fixedRows;
  keepCurrentInside();
  updateGeometries();
  horizontalHeader()->viewport()->update();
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
  checkCell(row, col);
  return cells_->text(row, col);
}

QAnyStringView FlexGrid::textViewAt(int row, int col, QString& made) const {
  checkCell(row, col);
  return cells_->textView(row, col, made);
}

void FlexGrid::forEachTextView(int col, int firstRow, const CellTextView& cell) const {
  checkCol(col);
  QString made;
  const int end = rows();
  for (int row = std::max(firstRow, 0); row < end; ++row) cell(row, cells_->textView(row, col, made), boldAt(row, col));
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
  checkCell(row, col);
  cells_->setText(row, col, text);
  if (row < fixedRows_) keepHeadingWhole(col);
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

void FlexGrid::changeCurrentCell(int row, int col) {
  if (row != row_ || col != col_) {
    emit leaveCell();
    // A leave handler may have added or removed rows.
    row_ = qBound(0, row, qMax(0, rows() - 1));
    col_ = qBound(0, col, qMax(0, cols() - 1));
    showCurrentCell();
    emit enterCell();
    return;
  }
  showCurrentCell();
}

void FlexGrid::showRow(int row) {
  checkRow(row);
  moveByUser(row, col_);
}

void FlexGrid::moveByUser(int row, int col) {
  changeCurrentCell(row, col);
  if (rows() > 0 && cols() > 0) scrollTo(model()->index(row_, col_));
}

namespace {

int insideIndex(int index, int fixed, int count) {
  if (index < fixed && count > fixed) index = fixed;
  return qBound(0, index, qMax(0, count - 1));
}

}  // namespace

bool FlexGrid::currentInside() const {
  return row_ == insideIndex(row_, fixedRows_, rows()) && col_ == insideIndex(col_, fixedCols_, cols());
}

void FlexGrid::keepCurrentInside() {
  row_ = insideIndex(row_, fixedRows_, rows());
  col_ = insideIndex(col_, fixedCols_, cols());
  showCurrentCell();
}

// Mirrors the current cell, the one selected, into the view, which draws it.
void FlexGrid::showCurrentCell() {
  QItemSelectionModel* selection = selectionModel();
  if (rows() == 0 || cols() == 0) {
    selection->clear();
    return;
  }
  // Only a change goes to the selection model: each of its changes is a round of signals.
  const QModelIndex current = model()->index(row_, col_);
  if (selection->currentIndex() != current) selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  const bool wholeRows = selectionBehavior() == QAbstractItemView::SelectRows;
  const QModelIndex first = model()->index(row_, wholeRows ? 0 : col_);
  const QModelIndex last = model()->index(row_, wholeRows ? cols() - 1 : col_);
  const QItemSelection shown(first, last);
  if (selection->selection() != shown) selection->select(shown, QItemSelectionModel::ClearAndSelect);
}

// ---- sizes -------------------------------------------------------------------

int FlexGrid::colWidth(int col) const {
  checkCol(col);
  if (isColumnHidden(col)) return 0;
  const int twips = cells_->colTwips(col);
  return twips != kNone ? twips : pixelsToTwips(columnWidth(col));
}

void FlexGrid::setColWidth(int col, int twips) {
  checkCol(col);
  if (twips == 0) {
    setColumnHidden(col, true);
    return;
  }
  cells_->setColTwips(col, twips < 0 ? kNone : twips);
  // The view takes the width once, its heading's room included.
  const int pixels = twips < 0 ? kDefaultColPixels : twipsToPixels(twips);
  setColumnWidth(col, pixels > 0 ? qMax(pixels, headingPixels(col)) : pixels);
  setColumnHidden(col, false);
}

void FlexGrid::setColHidden(int col, bool hidden) {
  checkCol(col);
  setColumnHidden(col, hidden);
}

int FlexGrid::rowHeight(int row) const {
  checkRow(row);
  if (isRowHidden(row)) return 0;
  const int twips = cells_->rowTwips(row);
  return twips != kNone ? twips : pixelsToTwips(QTableView::rowHeight(row));
}

void FlexGrid::setRowHeight(int row, int twips) {
  checkRow(row);
  cells_->setRowTwips(row, twips < 0 ? kNone : twips);
  QTableView::setRowHeight(row, twips < 0 ? verticalHeader()->defaultSectionSize() : twipsToPixels(twips));
}

// ---- colours and fonts ---------------------------------------------------------

QColor FlexGrid::cellBackColor(int row, int col) const {
  checkCell(row, col);
  const QVariant brush = cells_->format(row, col, Qt::BackgroundRole);
  if (brush.isValid()) return brush.value<QBrush>().color();
  return palette().color(isFixedCell(row, col) ? QPalette::Button : QPalette::Base);
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& color) {
  setCellFormat(row, col, Qt::BackgroundRole, QBrush(color));
}

QColor FlexGrid::cellForeColor(int row, int col) const {
  checkCell(row, col);
  const QVariant brush = cells_->format(row, col, Qt::ForegroundRole);
  if (brush.isValid()) return brush.value<QBrush>().color();
  return palette().color(QPalette::Text);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& color) {
  setCellFormat(row, col, Qt::ForegroundRole, QBrush(color));
}

void FlexGrid::setRowBackColor(int row, const QColor& color) { colourRow(row, {{Qt::BackgroundRole, QBrush(color)}}); }

void FlexGrid::setRowColors(int row, const QColor& fore, const QColor& back) {
  colourRow(row, {{Qt::ForegroundRole, QBrush(fore)}, {Qt::BackgroundRole, QBrush(back)}});
}

void FlexGrid::colourRow(int row, const std::vector<std::pair<int, QVariant>>& brushes) {
  checkRow(row);
  if (cols() > fixedCols_) cells_->setFormats(row, fixedCols_, cols() - 1, brushes);
}

bool FlexGrid::cellFontBold(int row, int col) const {
  checkCell(row, col);
  return boldAt(row, col);
}

bool FlexGrid::boldAt(int row, int col) const {
  // Most rows have no format of their own: nothing to look up.
  if (!cells_->hasFormats(row)) return row < fixedRows_;
  const QVariant font = cells_->format(row, col, Qt::FontRole);
  if (font.isValid()) return font.value<QFont>().bold();
  return row < fixedRows_;
}

void FlexGrid::setCellFontBold(int row, int col, bool bold) {
  checkCell(row, col);
  const QVariant set = cells_->format(row, col, Qt::FontRole);
  QFont font = set.isValid() ? set.value<QFont>() : this->font();
  font.setBold(bold);
  setCellFormat(row, col, Qt::FontRole, font);
}

QPixmap FlexGrid::cellPicture(int row, int col) const {
  checkCell(row, col);
  return cells_->format(row, col, Qt::DecorationRole).value<QPixmap>();
}

void FlexGrid::setCellPicture(int row, int col, const QPixmap& picture) {
  setCellFormat(row, col, Qt::DecorationRole, picture.isNull() ? QVariant() : QVariant(picture));
}

Qt::Alignment FlexGrid::colAlignment(int col) const {
  checkCol(col);
  const int alignment = cells_->colAlignment(col);
  return alignment != kNone ? Qt::Alignment(alignment) : kLeft;
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment) {
  checkCol(col);
  cells_->setColAlignment(col, int(alignment));
  viewport()->update();
}

void FlexGrid::setCellAlignment(int row, int col, Qt::Alignment alignment) {
  setCellFormat(row, col, Qt::TextAlignmentRole, int(alignment));
}

QString FlexGrid::cellToolTip(int row, int col) const {
  checkCell(row, col);
  return cells_->format(row, col, Qt::ToolTipRole).toString();
}

void FlexGrid::setCellToolTip(int row, int col, const QString& tip) {
  setCellFormat(row, col, Qt::ToolTipRole, tip.isEmpty() ? QVariant() : QVariant(tip));
}

void FlexGrid::setRowToolTip(int row, const QString& tip) {
  checkRow(row);
  if (cols() > 0)
    cells_->setFormats(row, 0, cols() - 1, {{Qt::ToolTipRole, tip.isEmpty() ? QVariant() : QVariant(tip)}});
}

void FlexGrid::setCellFormat(int row, int col, int role, const QVariant& value) {
  checkCell(row, col);
  cells_->setFormats(row, col, col, {{role, value}});
}

// ---- rows --------------------------------------------------------------------

void FlexGrid::addItem(const QString& tabSeparated, int index) {
  const int at = index < 0 ? rows() : index;
  if (at > rows()) outOfRange("row", at, rows() + 1);
  cells_->insertRowAt(at);
  const QStringList fields = tabSeparated.split(u'\t');
  for (int col = 0; col < qMin(int(fields.size()), cols()); ++col) setTextMatrix(at, col, fields[col]);
  keepCurrentInside();
}

void FlexGrid::removeItem(int row) {
  checkRow(row);
  cells_->removeRowAt(row);
  keepCurrentInside();
}

void FlexGrid::clear() {
  cells_->clearCells();
  showCurrentCell();
}

void FlexGrid::clearRows() { setRows(fixedRows_); }

void FlexGrid::replaceRows(int count, const RowTexts& rowTexts) {
  // The current cell moves as clearing the rows and adding new ones moves it.
  clearRows();
  cells_->replaceRows(fixedRows_, count, rowTexts);
  keepCurrentInside();
}

void FlexGrid::replaceRows(const db::Recordset& records, const std::vector<int>& fieldOfCol) {
  clearRows();
  cells_->replaceRows(fixedRows_, records, fieldOfCol);
  keepCurrentInside();
}

QVariant FlexGrid::rowData(int row) const {
  checkRow(row);
  return cells_->rowData(row);
}

void FlexGrid::setRowData(int row, const QVariant& data) {
  checkRow(row);
  cells_->setRowData(row, data);
}

// ---- scrolling and look-up --------------------------------------------------------

int FlexGrid::topRow() const { return qMax(rowAt(0), qMin(fixedRows_, qMax(0, rows() - 1))); }

void FlexGrid::setTopRow(int row) {
  checkRow(row);
  // Scrolled per item, the scroll value is the top row; hidden rows take no room.
  verticalScrollBar()->setValue(row > fixedRows_ ? row : 0);
}

void FlexGrid::setHeaders(const QStringList& headers) {
  if (headers.size() > cols()) setCols(int(headers.size()));
  for (int col = 0; col < headers.size(); ++col) setTextMatrix(0, col, headers[col]);
}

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

int FlexGrid::nextDataRow(int keyCol) {
  if (rows() > fixedRows_ && textMatrix(fixedRows_, keyCol).isEmpty()) return fixedRows_;
  setRows(rows() + 1);
  return rows() - 1;
}

int FlexGrid::findRow(int col, const QString& text) const {
  checkCol(col);
  for (int row = fixedRows_; row < rows(); ++row)
    if (textMatrix(row, col) == text) return row;
  return -1;
}

QString FlexGrid::cutCellToolTip(int row, int col) const {
  const QString text = textMatrix(row, col);
  if (text.isEmpty() || !colShown(col) || !cellToolTip(row, col).isEmpty()) return QString();
  return textPixels(row, col) > columnWidth(col) - textRoomAround(*this, textMargin()) ? text : QString();
}

int FlexGrid::textPixels(int row, int col) const {
  checkCell(row, col);
  const QString stored = cells_->text(row, col);
  const qsizetype size = drawnLength(stored);
  const auto measure = [&](const QString& text) {
    const QVariant set = cells_->format(row, col, Qt::FontRole);
    if (set.isValid()) return advancePixels(set.value<QFont>(), text);
    return advancePixels(row < fixedRows_ ? headingFont() : font(), text);
  };
  // Most texts end in no blank: measured as held, with no copy made.
  return size == stored.size() ? measure(stored) : measure(stored.left(size));
}

const QFont& FlexGrid::headingFont() const {
  // The same font again is known by its shared data: a bold font made anew would be
  // compared attribute by attribute with every font measured.
  if (!headingFontOf_ || !(*headingFontOf_ == font())) {
    headingFontOf_ = font();
    headingFont_ = font();
    headingFont_.setBold(true);
  }
  return headingFont_;
}

int FlexGrid::textMargin() const { return style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1; }

int FlexGrid::headingPixels(int col) const {
  int needed = 0;
  for (int row = 0; row < fixedRows_ && row < rows(); ++row) needed = qMax(needed, textPixels(row, col));
  return needed == 0 ? 0 : needed + textRoomAround(*this, textMargin());
}

void FlexGrid::keepHeadingWhole(int col) {
  if (!colShown(col)) return;
  const int needed = headingPixels(col);
  if (needed > columnWidth(col)) setColumnWidth(col, needed);
}

// ---- user input ------------------------------------------------------------------

bool FlexGrid::rowShown(int row) const { return !isRowHidden(row) && QTableView::rowHeight(row) > 0; }

bool FlexGrid::colShown(int col) const { return !isColumnHidden(col) && columnWidth(col) > 0; }

// The next shown row from `from` in steps of `step` outside the fixed rows; `from` when none.
int FlexGrid::stepRow(int from, int step) const {
  for (int row = from + step; row >= fixedRows_ && row < rows(); row += step)
    if (rowShown(row)) return row;
  return from;
}

int FlexGrid::stepCol(int from, int step) const {
  for (int col = from + step; col >= fixedCols_ && col < cols(); col += step)
    if (colShown(col)) return col;
  return from;
}

bool FlexGrid::navigate(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  const int page = qMax(1, viewport()->height() / qMax(1, QTableView::rowHeight(row_)));
  int row = row_;
  int col = col_;
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: row = stepRow(row_, event->key() == Qt::Key_Up ? -1 : 1); break;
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
  emit keyPressed(event->key());
  if (rows() > fixedRows_ && cols() > fixedCols_ && navigate(event))
    event->accept();
  else
    event->ignore();  // Enter, Escape and typing go on to the window.
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  pressedOnCell_ = event->button() == Qt::LeftButton && index.isValid();
  if (!pressedOnCell_ || isFixedCell(index.row(), index.column())) return;
  moveByUser(index.row(), index.column());
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
  const bool onCell = indexAt(event->position().toPoint()).isValid();
  if (event->button() == Qt::LeftButton && pressedOnCell_ && onCell) emit click();
  pressedOnCell_ = false;
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
  // No drag selection: the current cell moves only on a press.
  if (event->buttons() == Qt::NoButton) QTableView::mouseMoveEvent(event);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || !index.isValid()) return;
  // The press before a double click normally moved here already.
  if (!isFixedCell(index.row(), index.column())) moveByUser(index.row(), index.column());
  emit dblClick();
}

bool FlexGrid::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QTableView::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = indexAt(help->pos());
  return showCellTip(*help, index, viewport(), index.isValid() ? visualRect(index) : QRect());
}

bool FlexGrid::showCellTip(const QHelpEvent& help, const QModelIndex& index, QWidget* area, const QRect& cell) {
  const QString cut = index.isValid() ? cutCellToolTip(index.row(), index.column()) : QString();
  const QString tip = cut.isEmpty() && index.isValid() ? index.data(Qt::ToolTipRole).toString() : cut;
  if (tip.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(help.globalPos(), tip, area, cell);
  return true;
}

// ---- the fixed rows above the scrolling ones -----------------------------------

int FlexGrid::fixedRowsPixels() const {
  int pixels = 0;
  for (int row = 0; row < fixedRows_ && row < rows(); ++row) pixels += QTableView::rowHeight(row);
  return pixels;
}

int FlexGrid::fixedRowAt(int y) const {
  for (int row = 0, top = 0; row < fixedRows_ && row < rows(); ++row) {
    top += QTableView::rowHeight(row);
    if (y >= 0 && y < top) return row;
  }
  return -1;
}

void FlexGrid::updateGeometries() {
  QTableView::updateGeometries();
  keepFixedRowsInHeading();
  emit cellsMoved();
}

void FlexGrid::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  keepFixedRowsInHeading();
  emit cellsMoved();
}

void FlexGrid::keepFixedRowsInHeading() {
  // Scrolled per item, the scroll value counts the rows shown above the top one.
  int shownFixed = 0;
  for (int row = 0; row < fixedRows_ && row < rows(); ++row)
    if (!isRowHidden(row)) ++shownFixed;
  if (verticalScrollBar()->minimum() != shownFixed) verticalScrollBar()->setMinimum(shownFixed);
  // A list that fits, or one scrolled to its end, would otherwise be laid from the
  // view's top or bottom edge, the fixed rows drawn twice.
  const int fixedPixels = fixedRowsPixels();
  if (verticalHeader()->offset() < fixedPixels) {
    verticalHeader()->setOffset(fixedPixels);
    viewport()->update();
  }
}

void FlexGrid::drawFixedRows(QPainter& painter, const QRect& dirty) {
  // Beside and below the cells the heading shows what the view shows there.
  painter.fillRect(dirty, palette().brush(QPalette::Base));
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  if (option.state & QStyle::State_Enabled) option.palette.setCurrentColorGroup(QPalette::Normal);
  const int gridSize = showGrid() ? 1 : 0;
  int top = 0;
  for (int row = 0; row < fixedRows_ && row < rows(); ++row) {
    const int height = QTableView::rowHeight(row);
    for (int col = 0; col < cols() && height > 0; ++col) {
      const QRect cell(columnViewportPosition(col), top, columnWidth(col) - gridSize, height - gridSize);
      if (!colShown(col) || !cell.intersects(dirty)) continue;
      option.rect = cell;
      const QModelIndex index = model()->index(row, col);
      style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
      itemDelegateForIndex(index)->paint(&painter, option, index);
    }
    top += height;
  }
  if (!showGrid() || top == 0) return;
  // The grid lines the view draws: each cell's last pixel row and column, up to
  // the last column.
  painter.setPen(
      QPen(QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this))), 0, gridStyle()));
  const int right = qMin(dirty.right(), horizontalHeader()->length() - horizontalHeader()->offset() - 1);
  for (int row = 0, bottom = -1; row < fixedRows_ && row < rows(); ++row) {
    const int height = QTableView::rowHeight(row);
    if (height <= 0) continue;
    bottom += height;
    painter.drawLine(dirty.left(), bottom, right, bottom);
  }
  const int bottom = qMin(dirty.bottom(), top - 1);
  for (int col = 0; col < cols(); ++col) {
    if (!colShown(col)) continue;
    const int x = columnViewportPosition(col) + columnWidth(col) - gridSize;
    painter.drawLine(x, dirty.top(), x, bottom);
  }
}

// ---- helpers -----------------------------------------------------------------

void FlexGrid::checkRow(int row) const {
  if (row < 0 || row >= rows()) outOfRange("row", row, rows());
}

void FlexGrid::checkCol(int col) const {
  if (col < 0 || col >= cols()) outOfRange("col", col, cols());
}

void FlexGrid::checkCell(int row, int col) const {
  checkRow(row);
  checkCol(col);
}

}  // namespace ui
