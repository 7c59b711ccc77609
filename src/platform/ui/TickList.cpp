#include "ui/TickList.h"

#include <QAbstractListModel>
#include <QCollator>
#include <QFontMetricsF>
#include <QStyledItemDelegate>
#include <algorithm>
#include <array>
#include <functional>

namespace ui {

namespace {

struct Row {
  TickLine line;
  bool ticked = false;
};

}  // namespace

// The lines behind the view, one row each.
class TickLines : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  std::vector<Row> rows;

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Row& row = rows[size_t(index.row())];
    if (role == Qt::DisplayRole) return row.line.text;
    if (role == Qt::CheckStateRole) return row.ticked ? Qt::Checked : Qt::Unchecked;
    return {};
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::CheckStateRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) return false;
    setTicked(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
    return true;
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
  }

  void setTicked(int row, bool ticked) {
    Row& changed = rows[size_t(row)];
    if (changed.ticked == ticked) return;
    changed.ticked = ticked;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {Qt::CheckStateRole});
  }

  // The row a line goes to among the rows from first to last, before those equal to it.
  int placeOf(const QString& text, size_t first, size_t last) const {
    auto before = [this](const Row& row, const QString& t) { return comesBefore(row.line.text, t); };
    return int(std::lower_bound(rows.begin() + qsizetype(first), rows.begin() + qsizetype(last), text, before) -
               rows.begin());
  }

  void insert(TickLine line) {
    const int place = placeOf(line.text, 0, rows.size());
    beginInsertRows({}, place, place);
    widest_.known = false;
    rows.insert(rows.begin() + place, Row{std::move(line), false});
    endInsertRows();
  }

  void fill(std::vector<TickLine> lines) {
    std::vector<Row> added = sortedRows(lines);
    widest_.known = false;
    if (rows.empty()) {
      beginResetModel();
      rows = std::move(added);
      endResetModel();
      return;
    }
    // Among the lines there: appended, then all sorted as the list widget does,
    // the lines there before the new ones equal to them.
    const int first = int(rows.size());
    beginInsertRows({}, first, first + int(added.size()) - 1);
    rows.insert(rows.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    endInsertRows();
    mergeAt(first);
  }

  // Moves a row to where it goes among the others.
  void moveToPlace(int row) {
    const QString& text = rows[size_t(row)].line.text;
    int place = placeOf(text, 0, size_t(row));
    if (place == row) place = placeOf(text, size_t(row) + 1, rows.size()) - 1;
    if (place == row) return;
    // The destination counts the moving row itself when below it.
    beginMoveRows({}, row, row, {}, place > row ? place + 1 : place);
    Row moving = std::move(rows[size_t(row)]);
    rows.erase(rows.begin() + row);
    rows.insert(rows.begin() + place, std::move(moving));
    endMoveRows();
  }

  void clear() {
    beginResetModel();
    widest_.known = false;
    rows.clear();
    endResetModel();
  }

  // The size of the widest line in the font, as sizeOf gives a row's size;
  // kept until the lines or the font change.
  QSize widestSize(const QFont& font, const std::function<QSize(int)>& sizeOf) const {
    if (widest_.known && widest_.font == font) return widest_.size;
    QSize size;
    for (int row : maybeWidest(font)) size = size.expandedTo(sizeOf(row));
    widest_ = {true, font, size};
    return size;
  }

 private:
  // The order of a sorted list widget: display texts by the default locale's
  // collation, one collator for every comparison.
  QCollator collation_;
  // The C locale's keys are UTF-8 bytes while it compares UTF-16 codes, and a
  // collator that failed to open makes every key empty: both sort by codes then.
  const bool keysOrderAsCompare_ =
      collation_.locale().language() != QLocale::C &&
      collation_.sortKey(QStringLiteral("a")).compare(collation_.sortKey(QStringLiteral("b"))) < 0;
  struct Widest {
    bool known = false;
    QFont font;
    QSize size;
  };
  mutable Widest widest_;

  // The rows that may hold the widest line in the font. Plain ASCII lines are
  // measured by their characters' advances, which shaping a whole line would
  // cost many times more for; kerning and ligatures narrow a line by far less
  // than a twentieth, so every line that near the widest is a candidate.
  std::vector<int> maybeWidest(const QFont& font) const {
    const QFontMetricsF metrics(font);
    std::array<qreal, 128> ascii;
    ascii.fill(-1);
    std::vector<qreal> widths(rows.size());
    qreal widest = 0;
    for (size_t row = 0; row < rows.size(); ++row) {
      const QString& text = rows[row].line.text;
      qreal width = 0;
      for (QChar c : text) {
        if (c.unicode() >= ascii.size()) {
          width = metrics.horizontalAdvance(text);
          break;
        }
        qreal& advance = ascii[c.unicode()];
        if (advance < 0) advance = metrics.horizontalAdvance(c);
        width += advance;
      }
      widths[row] = width;
      widest = std::max(widest, width);
    }
    std::vector<int> candidates;
    for (size_t row = 0; row < rows.size(); ++row)
      if (widths[row] >= widest * 0.95) candidates.push_back(int(row));
    return candidates;
  }

  bool comesBefore(const QString& a, const QString& b) const { return collation_.compare(a, b) < 0; }

  // The lines as rows in their order, equal lines in the order given. A catalogue
  // may come sorted already: one pass tells. Otherwise their places are sorted,
  // and each line is moved once.
  std::vector<Row> sortedRows(std::vector<TickLine>& lines) const {
    const std::vector<size_t> order = keysOrderAsCompare_ ? orderByKeys(lines) : orderByCodes(lines);
    std::vector<Row> sorted;
    sorted.reserve(lines.size());
    for (size_t line : order) sorted.push_back({std::move(lines[line]), false});
    return sorted;
  }

  // The places of the lines in their order, those that go before others first.
  template <class Before>
  static std::vector<size_t> stableOrder(size_t count, Before before) {
    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i) order[i] = i;
    if (!std::is_sorted(order.begin(), order.end(), before)) std::stable_sort(order.begin(), order.end(), before);
    return order;
  }

  // Each line's collation key made once costs a long list far less than the
  // collator's comparisons of its sort, and orders alike (empty texts first, as
  // the collator puts them).
  std::vector<size_t> orderByKeys(const std::vector<TickLine>& lines) const {
    std::vector<QCollatorSortKey> keys;
    keys.reserve(lines.size());
    for (const TickLine& line : lines) keys.push_back(collation_.sortKey(line.text));
    return stableOrder(lines.size(), [&](size_t a, size_t b) {
      if (lines[a].text.isEmpty() || lines[b].text.isEmpty())
        return lines[a].text.isEmpty() && !lines[b].text.isEmpty();
      return keys[a].compare(keys[b]) < 0;
    });
  }

  // The C locale's collator orders by UTF-16 codes, as the texts compare themselves.
  std::vector<size_t> orderByCodes(const std::vector<TickLine>& lines) const {
    return stableOrder(lines.size(), [&](size_t a, size_t b) {
      return QStringView(lines[a].text).compare(lines[b].text, Qt::CaseSensitive) < 0;
    });
  }

  // Merges the sorted rows from first on into the sorted ones before it, the
  // views' current and selected rows staying on their lines.
  void mergeAt(int first) {
    std::vector<int> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    auto byText = [this](int a, int b) { return comesBefore(rows[size_t(a)].line.text, rows[size_t(b)].line.text); };
    std::inplace_merge(order.begin(), order.begin() + first, order.end(), byText);
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newRow(order.size());
    std::vector<Row> merged;
    merged.reserve(rows.size());
    for (size_t i = 0; i < order.size(); ++i) {
      newRow[size_t(order[i])] = int(i);
      merged.push_back(std::move(rows[size_t(order[i])]));
    }
    rows = std::move(merged);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& was : from) to << index(newRow[size_t(was.row())]);
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  }
};

// Every line is as high as one line beside its tick box, and as wide as the
// widest: the list scrolls to the end of every line, as when each line was
// measured, while the view measures one.
class TickLineSizes : public QStyledItemDelegate {
 public:
  TickLineSizes(const TickLines& lines, QObject* parent) : QStyledItemDelegate(parent), lines_(lines) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!index.isValid()) return QStyledItemDelegate::sizeHint(option, index);
    return lines_.widestSize(option.font,
                             [&](int row) { return QStyledItemDelegate::sizeHint(option, lines_.index(row)); });
  }

 private:
  const TickLines& lines_;
};

TickList::TickList(QWidget* parent) : QListView(parent), lines_(new TickLines(this)) {
  setModel(lines_);
  setItemDelegate(new TickLineSizes(*lines_, this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Every line is one line of text beside its tick box: the view measures one.
  setUniformItemSizes(true);
}

int TickList::count() const { return int(lines_->rows.size()); }

const TickLine& TickList::lineAt(int index) const {
  static const TickLine none;
  return index >= 0 && index < count() ? lines_->rows[size_t(index)].line : none;
}

bool TickList::isTicked(int index) const { return index >= 0 && index < count() && lines_->rows[size_t(index)].ticked; }

void TickList::setTicked(int index, bool ticked) {
  if (index >= 0 && index < count()) lines_->setTicked(index, ticked);
}

int TickList::currentRow() const { return currentIndex().row(); }

void TickList::setCurrentRow(int row) { setCurrentIndex(lines_->index(row)); }

void TickList::addLine(TickLine line) { lines_->insert(std::move(line)); }

void TickList::addLines(std::vector<TickLine> lines) {
  if (!lines.empty()) lines_->fill(std::move(lines));
}

void TickList::clear() { lines_->clear(); }

void TickList::giveLineBack(int index) {
  if (index < 0 || index >= count()) return;
  lines_->setTicked(index, false);
  lines_->moveToPlace(index);
}

}  // namespace ui
