#include "ui/TickList.h"
#include "ui/TextFit.h"

#include <QAbstractListModel>
#include <QCollator>
#include <QFontMetricsF>
#include <QStyledItemDelegate>
#include <algorithm>
#include <array>
#include <functional>
#include <type_traits>
#include <utility>

namespace ui {

qint32 appendText(QString& chars, QAnyStringView text) {
  const qsizetype before = chars.size();
  text.visit([&](auto view) {
    if constexpr (std::is_same_v<decltype(view), QStringView> || std::is_same_v<decltype(view), QLatin1StringView>) {
      chars.append(view);
    } else {
      const auto* bytes = reinterpret_cast<const uchar*>(view.data());
      const qsizetype size = view.size();
      if (std::any_of(bytes, bytes + size, [](uchar c) { return c > 0x7f; })) {
        chars.append(QString::fromUtf8(view));
        return;
      }
      chars.resize(before + size);
      std::copy(bytes, bytes + size, reinterpret_cast<char16_t*>(chars.data()) + before);
    }
  });
  return qint32(chars.size() - before);
}

namespace {

// A text's first 32 characters as numbers that order as their UTF-16 codes do:
// ASCII as its bytes, padded with zeros. A character past ASCII is greater than
// any ASCII one; it is marked as the highest byte and ends the prefix, so texts
// that reach one at the same place stay alike for a full compare.
constexpr qsizetype kPrefixLength = 32;
using CodePrefix = std::array<quint64, kPrefixLength / 8>;

CodePrefix codePrefix(QStringView text) {
  std::array<char16_t, kPrefixLength> chars{};
  std::copy_n(text.utf16(), std::min(text.size(), kPrefixLength), chars.begin());
  CodePrefix prefix{};
  for (size_t word = 0; word < prefix.size(); ++word) {
    const char16_t* part = chars.data() + word * 8;
    char16_t any = 0;
    quint64 packed = 0;
    for (size_t at = 0; at < 8; ++at) {
      any |= part[at];
      packed = packed << 8 | (part[at] & 0xff);
    }
    if (any < 0x80) {
      prefix[word] = packed;
      continue;
    }
    // The first character past ASCII ends the prefix.
    packed = 0;
    for (size_t at = 0; at < 8; ++at) {
      const bool past = part[at] >= 0x80;
      packed |= quint64(past ? 0xff : part[at]) << (8 * (7 - at));
      if (past) break;
    }
    prefix[word] = packed;
    break;
  }
  return prefix;
}

}  // namespace

struct TickWidestLine {
  bool known = false;
  QFont font;
  QSize size;
};

void TickBatch::reserve(std::size_t lines, qsizetype characters) {
  lines_.reserve(lines);
  chars_.reserve(characters);
}

void TickBatch::add(QAnyStringView text, QAnyStringView key0, QAnyStringView key1, QAnyStringView key2) {
  appendText(startLine(), text);
  endLine(key0, key1, key2);
}

QString& TickBatch::startLine(qint32 source) {
  lines_.push_back({chars_.size(), {}, source, false});
  return chars_;
}

void TickBatch::endLine(QAnyStringView key0, QAnyStringView key1, QAnyStringView key2) {
  StoredTickLine& line = lines_.back();
  line.sizes[0] = qint32(chars_.size() - line.at);
  line.sizes[1] = appendText(chars_, key0);
  line.sizes[2] = appendText(chars_, key1);
  line.sizes[3] = appendText(chars_, key2);
}

// The lines behind the view, one row each, their texts in one buffer.
class TickLines : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  QString chars;  // every line's text and keys, one after another
  std::vector<StoredTickLine> rows;

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const StoredTickLine& row = rows[size_t(index.row())];
    if (role == Qt::DisplayRole) return textOf(row).toString();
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

  QStringView textOf(const StoredTickLine& line) const { return textIn(chars, line); }
  static QStringView textIn(const QString& chars, const StoredTickLine& line) {
    return QStringView(chars).mid(line.at, line.sizes[0]);
  }
  // The characters of a line's text and keys together.
  static qsizetype charsOf(const StoredTickLine& line) {
    return qsizetype(line.sizes[0]) + line.sizes[1] + line.sizes[2] + line.sizes[3];
  }

  TickLine lineOf(const StoredTickLine& line) const {
    TickLine made{textOf(line).toString(), {}};
    qsizetype at = line.at + line.sizes[0];
    for (size_t key = 0; key < made.keys.size(); ++key) {
      made.keys[key] = QStringView(chars).mid(at, line.sizes[key + 1]).toString();
      at += line.sizes[key + 1];
    }
    return made;
  }

  void setTicked(int row, bool ticked) {
    StoredTickLine& changed = rows[size_t(row)];
    if (changed.ticked == ticked) return;
    changed.ticked = ticked;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {Qt::CheckStateRole});
  }

  // The row a line goes to among the rows from first to last, before those equal to it.
  int placeOf(QStringView text, size_t first, size_t last) const {
    auto before = [this](const StoredTickLine& row, QStringView t) { return comesBefore(textOf(row), t); };
    return int(std::lower_bound(rows.begin() + qsizetype(first), rows.begin() + qsizetype(last), text, before) -
               rows.begin());
  }

  void insert(const TickLine& line) {
    TickBatch one;
    one.add(line.text, line.keys[0], line.keys[1], line.keys[2]);
    StoredTickLine stored = one.lines_.front();
    stored.at = chars.size();
    chars += one.chars_;
    const int place = placeOf(textOf(stored), 0, rows.size());
    beginInsertRows({}, place, place);
    linesChanged();
    rows.insert(rows.begin() + place, stored);
    endInsertRows();
  }

  void fill(TickBatch batch) {
    linesChanged();
    if (rows.empty()) {
      chars = std::move(batch.chars_);
      std::vector<StoredTickLine> added = sortedRows(batch.lines_);
      beginResetModel();
      rows = std::move(added);
      endResetModel();
      return;
    }
    // Among the lines there: appended, then all sorted as the list widget does,
    // the lines there before the new ones equal to them.
    const qsizetype shift = chars.size();
    chars += batch.chars_;
    for (StoredTickLine& line : batch.lines_) line.at += shift;
    const std::vector<StoredTickLine> added = sortedRows(batch.lines_);
    const int first = int(rows.size());
    beginInsertRows({}, first, first + int(added.size()) - 1);
    rows.insert(rows.end(), added.begin(), added.end());
    endInsertRows();
    mergeAt(first);
  }

  // Moves a row to where it goes among the others.
  void moveToPlace(int row) {
    const QStringView text = textOf(rows[size_t(row)]);
    int place = placeOf(text, 0, size_t(row));
    if (place == row) place = placeOf(text, size_t(row) + 1, rows.size()) - 1;
    if (place == row) return;
    // The destination counts the moving row itself when below it.
    beginMoveRows({}, row, row, {}, place > row ? place + 1 : place);
    const StoredTickLine moving = rows[size_t(row)];
    rows.erase(rows.begin() + row);
    rows.insert(rows.begin() + place, moving);
    endMoveRows();
  }

  QLocale order() const { return collation_.locale(); }

  void show(TickLinesCopy lines) {
    for (StoredTickLine& line : lines.rows) line.ticked = false;
    beginResetModel();
    widest_ = lines.widest ? std::move(lines.widest) : std::make_shared<TickWidestLine>();
    rows = std::move(lines.rows);
    chars = std::move(lines.chars);
    endResetModel();
  }

  void clear() { show({}); }

  // Shows the lines with those laid out from `sources` taken out and the added
  // ones put in at their places, each found by a few comparisons: a catalogue
  // changed in a few records is not sorted again. Added lines alike keep the
  // order they are given in, as when sorted with the rest; false, and nothing
  // changed, when one sorts alike with a kept line.
  bool showReplacing(TickLinesCopy lines, const std::vector<qint32>& sources, TickBatch added) {
    std::vector<StoredTickLine> kept;
    kept.reserve(lines.rows.size());
    qsizetype keptChars = 0;
    for (const StoredTickLine& line : lines.rows) {
      if (line.source >= 0 && std::binary_search(sources.begin(), sources.end(), line.source)) continue;
      kept.push_back(line);
      keptChars += charsOf(line);
    }
    auto addedText = [&added](size_t line) { return textIn(added.chars_, added.lines_[line]); };
    std::vector<size_t> sorted(added.lines_.size());
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i] = i;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](size_t a, size_t b) { return comesBefore(addedText(a), addedText(b)); });
    // The kept row each added line goes before, in the added lines' order.
    std::vector<qsizetype> places;
    places.reserve(sorted.size());
    auto rowBefore = [&lines, this](const StoredTickLine& row, QStringView text) {
      return comesBefore(textIn(lines.chars, row), text);
    };
    for (size_t i = 0; i < sorted.size(); ++i) {
      const QStringView text = addedText(sorted[i]);
      const auto place = std::lower_bound(kept.begin(), kept.end(), text, rowBefore);
      if (place != kept.end() && !comesBefore(text, textIn(lines.chars, *place))) return false;
      places.push_back(place - kept.begin());
    }
    // The texts of the lines taken out stay in the buffer until they outweigh the kept ones.
    QString buffer;
    if (lines.chars.size() - keptChars > keptChars) {
      buffer.reserve(keptChars + added.chars_.size());
      for (StoredTickLine& line : kept) {
        const qsizetype at = buffer.size();
        buffer.append(QStringView(lines.chars).mid(line.at, charsOf(line)));
        line.at = at;
      }
    } else {
      buffer = std::move(lines.chars);
    }
    const qsizetype shift = buffer.size();
    buffer += added.chars_;
    std::vector<StoredTickLine> merged;
    merged.reserve(kept.size() + sorted.size());
    qsizetype next = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
      merged.insert(merged.end(), kept.begin() + next, kept.begin() + places[i]);
      next = places[i];
      StoredTickLine line = added.lines_[sorted[i]];
      line.at += shift;
      merged.push_back(line);
    }
    merged.insert(merged.end(), kept.begin() + next, kept.end());
    show({std::move(buffer), std::move(merged), lines.order, nullptr});
    return true;
  }

  // The size of the widest line in the font, as sizeOf gives a row's size;
  // kept until the lines or the font change, and by copies of these lines.
  QSize widestSize(const QFont& font, const std::function<QSize(int)>& sizeOf) const {
    TickWidestLine& widest = *widest_;
    if (widest.known && widest.font == font) return widest.size;
    QSize size;
    for (int row : widestRows(font)) size = size.expandedTo(sizeOf(row));
    widest = {true, font, size};
    return size;
  }

  std::shared_ptr<TickWidestLine> widest() const { return widest_; }

 private:
  // The order of a sorted list widget: display texts by the default locale's
  // collation, one collator for every comparison.
  QCollator collation_;
  // The C locale's keys are UTF-8 bytes while it compares UTF-16 codes, and a
  // collator that failed to open makes every key empty: both sort by codes then.
  const bool keysOrderAsCompare_ =
      collation_.locale().language() != QLocale::C &&
      collation_.sortKey(QStringLiteral("a")).compare(collation_.sortKey(QStringLiteral("b"))) < 0;
  // Shared with the copies of these lines; other lines get one of their own.
  std::shared_ptr<TickWidestLine> widest_ = std::make_shared<TickWidestLine>();

  void linesChanged() { widest_ = std::make_shared<TickWidestLine>(); }

  // The rows that hold the widest line in the font, or are within a pixel of it.
  // Plain ASCII lines are first measured by their characters' advances, which
  // shaping a whole line would cost many times more for; kerning and ligatures
  // narrow a line by far less than a twentieth, so only lines that near the
  // widest may be it. Those are shaped widest first, until no line left can
  // reach the widest shaped one.
  std::vector<int> widestRows(const QFont& font) const {
    const QFontMetricsF metrics(font);
    std::array<qreal, 128> ascii;
    ascii.fill(-1);
    std::vector<qreal> widths(rows.size());
    qreal widest = 0;
    for (size_t row = 0; row < rows.size(); ++row) {
      const QStringView text = textOf(rows[row]);
      qreal width = 0;
      for (QChar c : text) {
        if (c.unicode() >= ascii.size()) {
          width = metrics.horizontalAdvance(text.toString());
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
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&widths](int a, int b) { return widths[size_t(a)] > widths[size_t(b)]; });
    constexpr qreal kPixel = 1;
    std::vector<std::pair<int, qreal>> shaped;
    qreal widestShaped = 0;
    for (int row : candidates) {
      if (widths[size_t(row)] < widestShaped - kPixel) break;
      const qreal width = metrics.horizontalAdvance(textOf(rows[size_t(row)]).toString());
      shaped.emplace_back(row, width);
      widestShaped = std::max(widestShaped, width);
    }
    std::vector<int> widestRows;
    for (const auto& [row, width] : shaped)
      if (width >= widestShaped - kPixel) widestRows.push_back(row);
    return widestRows;
  }

  bool comesBefore(QStringView a, QStringView b) const { return collation_.compare(a, b) < 0; }

  // The lines in their order, equal lines in the order given. A catalogue may
  // come sorted already: one pass tells.
  std::vector<StoredTickLine> sortedRows(const std::vector<StoredTickLine>& lines) const {
    const std::vector<size_t> order = keysOrderAsCompare_ ? orderByKeys(lines) : orderByCodes(lines);
    std::vector<StoredTickLine> sorted;
    sorted.reserve(lines.size());
    for (size_t line : order) sorted.push_back(lines[line]);
    return sorted;
  }

  // Each line's collation key made once costs a long list far less than the
  // collator's comparisons of its sort, and orders alike (empty texts first, as
  // the collator puts them).
  std::vector<size_t> orderByKeys(const std::vector<StoredTickLine>& lines) const {
    std::vector<QCollatorSortKey> keys;
    keys.reserve(lines.size());
    for (const StoredTickLine& line : lines) keys.push_back(collation_.sortKey(textOf(line).toString()));
    std::vector<size_t> order(lines.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto before = [&](size_t a, size_t b) {
      const bool aEmpty = lines[a].sizes[0] == 0;
      const bool bEmpty = lines[b].sizes[0] == 0;
      if (aEmpty || bEmpty) return aEmpty && !bEmpty;
      return keys[a].compare(keys[b]) < 0;
    };
    if (!std::is_sorted(order.begin(), order.end(), before)) std::stable_sort(order.begin(), order.end(), before);
    return order;
  }

  // The C locale's collator orders by UTF-16 codes, as the texts compare themselves.
  // Each line's first characters packed in one number order most pairs at once;
  // only pairs alike that far compare their texts.
  std::vector<size_t> orderByCodes(const std::vector<StoredTickLine>& lines) const {
    struct Keyed {
      CodePrefix prefix;
      size_t line;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(lines.size());
    for (size_t line = 0; line < lines.size(); ++line) keyed.push_back({codePrefix(textOf(lines[line])), line});
    auto before = [&](const Keyed& a, const Keyed& b) {
      for (size_t part = 0; part < a.prefix.size(); ++part)
        if (a.prefix[part] != b.prefix[part]) return a.prefix[part] < b.prefix[part];
      const int order = textOf(lines[a.line]).compare(textOf(lines[b.line]), Qt::CaseSensitive);
      return order != 0 ? order < 0 : a.line < b.line;
    };
    if (!std::is_sorted(keyed.begin(), keyed.end(), before)) std::sort(keyed.begin(), keyed.end(), before);
    std::vector<size_t> order;
    order.reserve(keyed.size());
    for (const Keyed& k : keyed) order.push_back(k.line);
    return order;
  }

  // Merges the sorted rows from first on into the sorted ones before it, the
  // views' current and selected rows staying on their lines.
  void mergeAt(int first) {
    std::vector<int> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    auto byText = [this](int a, int b) { return comesBefore(textOf(rows[size_t(a)]), textOf(rows[size_t(b)])); };
    std::inplace_merge(order.begin(), order.begin() + first, order.end(), byText);
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newRow(order.size());
    std::vector<StoredTickLine> merged;
    merged.reserve(rows.size());
    for (size_t i = 0; i < order.size(); ++i) {
      newRow[size_t(order[i])] = int(i);
      merged.push_back(rows[size_t(order[i])]);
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
  tipCutTexts(*this);
}

int TickList::count() const { return int(lines_->rows.size()); }

TickLine TickList::lineAt(int index) const {
  return index >= 0 && index < count() ? lines_->lineOf(lines_->rows[size_t(index)]) : TickLine{};
}

bool TickList::isTicked(int index) const { return index >= 0 && index < count() && lines_->rows[size_t(index)].ticked; }

void TickList::setTicked(int index, bool ticked) {
  if (index >= 0 && index < count()) lines_->setTicked(index, ticked);
}

int TickList::currentRow() const { return currentIndex().row(); }

void TickList::setCurrentRow(int row) { setCurrentIndex(lines_->index(row)); }

void TickList::addLine(const TickLine& line) { lines_->insert(line); }

void TickList::addLines(TickBatch lines) {
  if (lines.size() > 0) lines_->fill(std::move(lines));
}

void TickList::clear() { lines_->clear(); }

TickLinesCopy TickList::linesCopy() const { return {lines_->chars, lines_->rows, lines_->order(), lines_->widest()}; }

bool TickList::showLines(TickLinesCopy lines) {
  if (lines.order != lines_->order()) return false;
  lines_->show(std::move(lines));
  return true;
}

bool TickList::showLinesReplacing(TickLinesCopy lines, const std::vector<qint32>& sources, TickBatch added) {
  return lines.order == lines_->order() && lines_->showReplacing(std::move(lines), sources, std::move(added));
}

void TickList::giveLineBack(int index) {
  if (index < 0 || index >= count()) return;
  lines_->setTicked(index, false);
  lines_->moveToPlace(index);
}

}  // namespace ui
