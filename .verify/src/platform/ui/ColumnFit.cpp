#include "ColumnFit.h"

#include "FlexGrid.h"
#include "Twips.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>

namespace ui {

namespace {

int gridLine(const FlexGrid& grid) { return grid.showGrid() ? 1 : 0; }

// The pixels a cell keeps beside its text, as the grid's drawing leaves them.
int roomBesideText(const FlexGrid& grid) {
  return 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + gridLine(grid);
}

// How wide a font draws texts on one line, remembered across lists and loads:
// a list's dates, numbers and names recur within it and from one load to the
// next. Where the font's digits are all of one width, a text is remembered by
// its shape (every digit as "0"), so a list of dates is measured once or twice.
class FontWidths {
 public:
  explicit FontWidths(const QFont& font) : font_(font), metrics_(font), tabularDigits_(digitsOfOneWidth(metrics_)) {}

  const QFont& font() const { return font_; }

  // The heights the grid's drawing gives texts of lines that each fit the
  // width, by (width the text wraps at, lines): each line is one of this font.
  std::map<std::pair<int, int>, int>& linesHeights() { return linesHeights_; }

  // Trailing blanks not counted.
  int pixels(QAnyStringView text) {
    return text.visit([this, text](auto view) {
      using View = decltype(view);
      if constexpr (std::is_same_v<View, QStringView>)
        return shortPixels(view.utf16(), view.size(), Encoding::Utf16, text);
      else if constexpr (std::is_same_v<View, QLatin1StringView>)
        return shortPixels(view.data(), view.size(), Encoding::Latin1, text);
      else
        return shortPixels(reinterpret_cast<const char*>(view.data()), view.size(), Encoding::Utf8, text);
    });
  }

 private:
  enum class Encoding { Utf8, Latin1, Utf16 };
  static constexpr int kShortest = 48;
  static constexpr int kShapeBits = 9;
  static constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  // A text's bytes in words, zero past its end.
  struct Shape {
    int size = 0;
    int width = 0;
    std::uint64_t words[kShortest / 8] = {};
  };

  // A short text is first taken for the one measured before, by its code
  // units: a column of names or codes repeats the cell above. Else a text of
  // ASCII alone (a column's dates, numbers and codes, most names) is found by
  // its shape, made and hashed eight bytes at a time: no text is made for it.
  // Any other text is measured as made.
  template <class Unit>
  int shortPixels(const Unit* units, qsizetype size, Encoding encoding, QAnyStringView text) {
    while (size > 0 && isAsciiBlank(units[size - 1])) --size;
    if (size == 0) return 0;
    if (size > kShortest) return measured(text);
    Shape shape;
    shape.size = int(size);
    bool ascii = true;
    if constexpr (sizeof(Unit) == 1) {
      std::memcpy(shape.words, units, std::size_t(size));
    } else {
      auto* bytes = reinterpret_cast<unsigned char*>(shape.words);
      for (qsizetype i = 0; i < size && ascii; ++i) {
        ascii = units[i] < 0x80;
        bytes[i] = static_cast<unsigned char>(units[i]);
      }
      if (!ascii) return measured(text);
    }
    const int words = (shape.size + 7) / 8;
    if (encoding == lastEncoding_ && sameWords(shape, lastShort_, words)) return lastShort_.width;
    std::uint64_t hash = std::uint64_t(size);
    std::uint64_t bits = 0;
    Shape raw = shape;
    for (int i = 0; i < words; ++i) {
      std::uint64_t word = shape.words[i];
      bits |= word;
      if (tabularDigits_) word = withDigitsZero(word);
      shape.words[i] = word;
      hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
    }
    if (bits & kHighBits) {
      raw.width = measured(text);
    } else {
      Shape& known = shapes_[hash >> (64 - kShapeBits)];
      if (!sameWords(shape, known, words)) {
        known = shape;
        known.width = measured(QLatin1StringView(reinterpret_cast<const char*>(shape.words), size));
      }
      raw.width = known.width;
    }
    lastShort_ = raw;
    lastEncoding_ = encoding;
    return raw.width;
  }

  static bool sameWords(const Shape& a, const Shape& b, int words) {
    if (a.size != b.size) return false;
    for (int i = 0; i < words; ++i)
      if (a.words[i] != b.words[i]) return false;
    return true;
  }

  // The word's ASCII digits as "0", its other bytes as they are.
  static std::uint64_t withDigitsZero(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    // No byte below 0x80 carries into the next: the high bit tells its range.
    const std::uint64_t fromZero = word + ones * (0x80 - '0');
    const std::uint64_t pastNine = word + ones * (0x80 - '9' - 1);
    const std::uint64_t digits = (fromZero & ~pastNine & kHighBits) >> 7;
    const std::uint64_t mask = digits * 0xFF;
    return (word & ~mask) | (ones * '0' & mask);
  }

  template <class Unit>
  static bool isAsciiBlank(Unit c) {
    return c == Unit(' ') || (c >= Unit('\t') && c <= Unit('\r'));
  }

  // The text is read into one buffer kept for the purpose, so that a text met
  // before costs no allocation.
  int measured(QAnyStringView text) {
    key_.truncate(0);
    text.visit([this](auto view) { append(view); });
    qsizetype size = key_.size();
    while (size > 0 && key_.at(size - 1).isSpace()) --size;
    if (size == 0) return 0;
    key_.truncate(size);
    if (tabularDigits_)
      for (QChar& c : key_)
        if (c.isDigit()) c = QLatin1Char('0');
    // A column's cells mostly repeat the shape above them: no look-up for those.
    if (key_ == last_) return lastWidth_;
    last_.resize(key_.size());
    std::copy(key_.cbegin(), key_.cend(), last_.begin());
    if (const auto found = widths_.constFind(key_); found != widths_.cend()) return lastWidth_ = *found;
    if (widths_.size() >= 4096) widths_.clear();
    lastWidth_ = int(std::ceil(metrics_.horizontalAdvance(key_)));
    widths_.insert(QString(key_.constData(), key_.size()), lastWidth_);
    return lastWidth_;
  }

  void append(QStringView view) { key_.append(view); }
  void append(QLatin1StringView view) { key_.append(view); }
  void append(QUtf8StringView view) {
    for (const char c : view)
      if (static_cast<unsigned char>(c) >= 0x80) return void(key_.append(QString::fromUtf8(view)));
    key_.append(QLatin1StringView(view.data(), view.size()));
  }

  static bool digitsOfOneWidth(const QFontMetricsF& metrics) {
    const qreal zero = metrics.horizontalAdvance(QLatin1Char('0'));
    for (char digit = '1'; digit <= '9'; ++digit)
      if (metrics.horizontalAdvance(QLatin1Char(digit)) != zero) return false;
    return true;
  }

  QFont font_;
  QFontMetricsF metrics_;
  bool tabularDigits_;
  std::array<Shape, std::size_t(1) << kShapeBits> shapes_{};
  // The short text measured last as its code units were read, blanks after it not counted.
  Shape lastShort_;
  Encoding lastEncoding_ = Encoding::Utf8;
  QHash<QString, int> widths_;
  std::map<std::pair<int, int>, int> linesHeights_;
  QString key_;
  QString last_;
  int lastWidth_ = 0;
};

std::shared_ptr<FontWidths> widthsIn(const QFont& font) {
  static std::vector<std::shared_ptr<FontWidths>> fonts;
  for (const auto& known : fonts)
    if (known->font() == font) return known;
  if (fonts.size() >= 16) fonts.clear();
  return fonts.emplace_back(std::make_shared<FontWidths>(font));
}

// A text's code unit as a number.
char16_t unitAt(QStringView text, qsizetype at) { return text.utf16()[at]; }
char16_t unitAt(QLatin1StringView text, qsizetype at) { return static_cast<unsigned char>(text.data()[at]); }
char16_t unitAt(QUtf8StringView text, qsizetype at) { return static_cast<unsigned char>(text.data()[at]); }

// A cell's text measured on one line, trailing blanks not counted, as the grid
// measures it.
class OneLineWidths {
 public:
  explicit OneLineWidths(const FlexGrid& grid)
      : grid_(grid), plain_(widthsIn(grid.font())), bold_(widthsIn(bolder(grid.font()))) {}

  // A cell's text as read, bold or not.
  int pixels(QAnyStringView text, bool bold) { return (bold ? *bold_ : *plain_).pixels(text); }

  // The height of a cell's text that is lines of printable ASCII, none empty,
  // each fitting `oneLine` pixels: one line of the grid's font each, as high as
  // any such text of as many lines, measured once for the font and the width it
  // wraps at (`measure` lays the cell's text out). Nothing for any other text
  // or a cell in a font or with a picture of its own.
  template <class Measure>
  std::optional<int> linesHeight(int row, int col, QAnyStringView text, int oneLine, int wrapAt,
                                 const Measure& measure) {
    if (grid_.cellFontBold(row, col) || !grid_.cellPicture(row, col).isNull()) return std::nullopt;
    const std::optional<int> lines = text.visit([&](auto view) -> std::optional<int> {
      int count = 0;
      qsizetype start = 0;
      for (qsizetype at = 0; at <= view.size(); ++at) {
        const char16_t unit = at < view.size() ? unitAt(view, at) : u'\n';
        if (unit != u'\n') {
          if (unit < 0x20 || unit > 0x7E) return std::nullopt;
          continue;
        }
        if (at == start || plain_->pixels(view.sliced(start, at - start)) > oneLine) return std::nullopt;
        ++count;
        start = at + 1;
      }
      return count;
    });
    if (!lines) return std::nullopt;
    auto& heights = plain_->linesHeights();
    const auto key = std::make_pair(wrapAt, *lines);
    auto known = heights.find(key);
    if (known == heights.end()) {
      if (heights.size() >= 256) heights.clear();
      known = heights.emplace(key, measure()).first;
    }
    return known->second;
  }

 private:
  static QFont bolder(QFont font) {
    font.setBold(true);
    return font;
  }

  const FlexGrid& grid_;
  std::shared_ptr<FontWidths> plain_;
  std::shared_ptr<FontWidths> bold_;
};

bool breaksLine(QAnyStringView text) {
  return text.visit([](auto view) {
    if constexpr (std::is_same_v<decltype(view), QStringView>)
      return view.contains(u'\n');
    else  // a line feed is that byte alone in Latin-1 and UTF-8 alike
      return !view.isEmpty() && std::memchr(view.data(), '\n', std::size_t(view.size())) != nullptr;
  });
}

// The height the grid's own drawing gives the cell's text wrapped at words
// within a cell `pixels` wide.
int wrappedHeight(const FlexGrid& grid, int row, int col, int pixels) {
  QStyleOptionViewItem option;
  option.initFrom(&grid);
  option.widget = &grid;
  option.font = grid.font();
  option.fontMetrics = grid.fontMetrics();
  option.features |= QStyleOptionViewItem::WrapText;
  option.rect = QRect(0, 0, pixels, 1);
  return grid.itemDelegate()->sizeHint(option, grid.model()->index(row, col)).height();
}

void fitWrapped(FlexGrid& grid, int col, int minTwips) {
  if (col >= grid.cols() || grid.colWidth(col) == 0) return;
  int others = 0;
  for (int c = 0; c < grid.cols(); ++c)
    if (c != col && !grid.isColumnHidden(c)) others += grid.columnWidth(c);
  // Room for the vertical scroll bar is kept whether or not it shows, so that
  // its coming does not push the column out of sight.
  const int viewWidth = grid.width() - 2 * grid.frameWidth() - grid.verticalScrollBar()->sizeHint().width();
  const int pixels = std::max(viewWidth - others, twipsToPixels(minTwips));
  if (grid.columnWidth(col) != pixels) grid.setColWidth(col, pixelsToTwips(pixels));

  // A row is never taller than the view shows below the fixed rows, so it can be
  // seen whole; a text longer than that ends cut, whole in its tool tip.
  const bool scrollsSideways = others + pixels > viewWidth;
  int fixedHeight = 0;
  for (int row = 0; row < grid.fixedRows(); ++row) fixedHeight += grid.QTableView::rowHeight(row);
  const int viewHeight = grid.height() - 2 * grid.frameWidth() -
                         (scrollsSideways ? grid.horizontalScrollBar()->sizeHint().height() : 0) - fixedHeight;
  const int standard = grid.verticalHeader()->defaultSectionSize();
  const int tallest = std::max(standard, viewHeight);
  // A wrapped row keeps the room above and below its text that one line has.
  const int padding = standard - grid.fontMetrics().height();
  const int wrapAt = grid.columnWidth(col) - gridLine(grid);
  const int oneLine = grid.columnWidth(col) - roomBesideText(grid);
  OneLineWidths widths(grid);
  QHash<QString, int> wrapped;
  // The hidden row heading is told of each height without working out where
  // its sections lie for a repaint it never makes.
  QHeaderView& heading = *grid.verticalHeader();
  const bool headingUpdates = heading.updatesEnabled();
  if (heading.isHidden()) heading.setUpdatesEnabled(false);
  const auto restore = qScopeGuard([&] { heading.setUpdatesEnabled(headingUpdates); });
  std::vector<int> heights;
  heights.reserve(std::size_t(std::max(0, grid.rows() - grid.fixedRows())));
  grid.forEachTextView(col, grid.fixedRows(), [&](int row, QAnyStringView text, bool bold) {
    // Most texts are one line that fits: those are only measured, as read.
    int needed = standard;
    if (breaksLine(text) || widths.pixels(text, bold) > oneLine) {
      const auto layOut = [&] { return wrappedHeight(grid, row, col, wrapAt); };
      std::optional<int> height = widths.linesHeight(row, col, text, oneLine, wrapAt, layOut);
      if (!height) {
        // A reading met again in the list is laid out once.
        const QString whole = text.toString();
        auto known = wrapped.constFind(whole);
        if (known == wrapped.cend()) known = wrapped.insert(whole, layOut());
        height = *known;
      }
      needed = *height + padding + gridLine(grid);
    }
    heights.push_back(std::clamp(needed, standard, tallest));
  });
  for (std::size_t i = 0; i < heights.size(); ++i) {
    const int row = grid.fixedRows() + int(i);
    if (grid.QTableView::rowHeight(row) != heights[i])
      grid.setRowHeight(row, heights[i] == standard ? -1 : pixelsToTwips(heights[i]));
  }
}

// Fits the wrapped column again when the grid's size changes.
class RoomLeftFollower : public QObject {
 public:
  explicit RoomLeftFollower(FlexGrid& grid) : QObject(&grid), grid_(grid) { grid.installEventFilter(this); }

  int col = -1;
  int minTwips = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &grid_ && event->type() == QEvent::Resize) fitWrapped(grid_, col, minTwips);
    return false;
  }

 private:
  FlexGrid& grid_;
};

}  // namespace

void fitColumnsToText(FlexGrid& grid, const std::vector<int>& cols, int maxTwips) {
  OneLineWidths widths(grid);
  for (const int col : cols) {
    if (grid.colWidth(col) == 0) continue;
    int widest = 0;
    const int first = grid.fixedRows();
    grid.forEachTextView(col, first, [&widths, &widest](int, QAnyStringView text, bool bold) {
      widest = std::max(widest, widths.pixels(text, bold));
    });
    const int needed = std::min(widest + roomBesideText(grid), twipsToPixels(maxTwips));
    if (widest > 0 && needed > grid.columnWidth(col)) grid.setColWidth(col, pixelsToTwips(needed));
  }
}

void wrapColumnInRoomLeft(FlexGrid& grid, int col, int minTwips) {
  RoomLeftFollower* follower = nullptr;
  for (QObject* child : grid.children())
    if (auto* found = dynamic_cast<RoomLeftFollower*>(child)) follower = found;
  if (!follower) follower = new RoomLeftFollower(grid);
  follower->col = col;
  follower->minTwips = minTwips;
  fitWrapped(grid, col, minTwips);
}

void fitListColumnToText(QTreeView& list, int col, int rows, const TextAt& textAt) {
  FontWidths& widths = *widthsIn(list.font());
  QString made;
  int widest = 0;
  for (int row = 0; row < rows; ++row) widest = std::max(widest, widths.pixels(textAt(row, made)));
  // The list's drawing keeps the style's margin on each side of a text.
  const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  const int heading = list.header()->isHidden() ? 0 : list.header()->sectionSizeHint(col);
  list.setColumnWidth(col, std::max(heading, widest > 0 ? widest + 2 * margin : 0));
}

}  // namespace ui
