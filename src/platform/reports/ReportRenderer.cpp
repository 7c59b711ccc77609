#include "reports/ReportRenderer.h"

#include <QHash>
#include <QFontMetricsF>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <list>
#include <map>
#include <optional>
#include <tuple>
#include <type_traits>

#include "db/Connection.h"
#include "db/DateText.h"
#include "db/Money.h"
#include "db/Recordset.h"
#include "reports/RenderedReport.h"
#include "reports/Report.h"
#include "reports/ReportError.h"
#include "reports/TextMetrics.h"

namespace reports {

namespace {

// Stands for the page count until every page is laid out.
const QString kPageCountMark = QString(QChar(0xE000));
constexpr double kCellPadding = 2;
constexpr double kRuleHeight = 6;

const QLocale& printLocale() {
  static const QLocale locale(QLocale::English, QLocale::UnitedStates);
  return locale;
}

std::optional<QDateTime> dateOf(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QDate: return db::wallClock(value.toDate());
    case QMetaType::QDateTime: return value.toDateTime();
    case QMetaType::QString: return db::parseDateText(value.toString());
    default: return std::nullopt;
  }
}

std::optional<double> numberOf(const QVariant& value) {
  bool ok = false;
  double n = 0;
  switch (value.typeId()) {
    case QMetaType::QString: n = value.toString().trimmed().remove(',').toDouble(&ok); break;
    case QMetaType::QDate:
    case QMetaType::QDateTime: return std::nullopt;
    default: n = value.toDouble(&ok);
  }
  return ok ? std::optional(n) : std::nullopt;
}

QString plainNumber(double n) {
  if (std::abs(n) < 1e15 && n == std::floor(n)) return QString::number(static_cast<qlonglong>(n));
  return printLocale().toString(n, 'f', 2).remove(',');
}

bool truthy(const QVariant& value) {
  if (value.isNull() || !value.isValid()) return false;
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  if (value.typeId() == QMetaType::QString) {
    const QString t = value.toString().trimmed();
    return !t.isEmpty() && t != "0" && t.compare("false", Qt::CaseInsensitive) != 0;
  }
  if (auto n = numberOf(value)) return *n != 0;
  return true;
}

// A query's rows, read where the recordset keeps them: a value is made only
// when a template reads it.
struct Table {
  Table() = default;
  explicit Table(db::Recordset read) : records(std::move(read)) {}

  db::Recordset records;
  // The names asked for, with their columns: a band reads the same few fields
  // on every row, and the recordset's search ignores case.
  mutable std::vector<std::pair<QString, int>> named;

  int column(const QString& name) const {
    // A name read from the definition shares the letters of the one kept.
    for (const auto& [known, col] : named)
      if ((known.constData() == name.constData() && known.size() == name.size()) || known == name) return col;
    const int col = records.indexOf(name);
    named.emplace_back(name, col);
    return col;
  }
  int size() const { return records.recordCount(); }
  bool isEmpty() const { return records.fieldCount() == 0 && records.recordCount() == 0; }

  // A stored text of the column as a string. A short one is made once while it
  // comes again: a detail repeats a shift's or a nurse's name from row to row.
  QString textOf(int col, QUtf8StringView stored) const {
    if (stored.isEmpty() || stored.size() > kLongestRepeated) return stored.toString();
    if (recent.empty()) recent.resize(std::size_t(records.fieldCount()));
    Recent& kept = recent[std::size_t(col)];
    for (const Recent::Text& text : kept.texts)
      if (text.size == stored.size() && std::memcmp(text.bytes.data(), stored.data(), std::size_t(text.size)) == 0)
        return text.text;
    Recent::Text& text = kept.texts[kept.next++ % kept.texts.size()];
    std::memcpy(text.bytes.data(), stored.data(), std::size_t(stored.size()));
    text.size = stored.size();
    text.text = stored.toString();
    return text.text;
  }

  static constexpr qsizetype kLongestRepeated = 64;
  // The last texts made, each with its stored bytes, compared as stored.
  struct Recent {
    struct Text {
      std::array<char, kLongestRepeated> bytes;
      qsizetype size = 0;  // 0: none yet (an empty text is never kept)
      QString text;
    };
    std::array<Text, 8> texts;
    std::size_t next = 0;
  };
  mutable std::vector<Recent> recent;  // by column
};

// A date column's stored text as `format` writes it, read from its figures with
// no date-time made; none where the format or the text asks for more than that.
std::optional<QString> storedDateInFigures(const db::Recordset& records, int row, int col, const QString& format);

struct Row {
  double height = 0;
  QList<PageItem> items;  // y relative to the row's top
};

struct Block {
  QList<Row> rows;
  double height() const {
    double h = 0;
    for (const Row& r : rows) h += r.height;
    return h;
  }
  bool isEmpty() const { return rows.isEmpty(); }
  void append(const Block& other) { rows += other.rows; }
};

// What a template reads while one part of the report is laid out.
struct Scope {
  const ReportPart* part = nullptr;
  PartValues values;
  bool isMain = false;
  bool hasDetailQuery = false;
  Table detail;
  QMap<QString, Table> lookups;  // by upper-case name
  int row = -1;                  // current detail row
  int first = 0;                 // rows that {#Count} and {#Sum} cover
  int last = -1;
  std::vector<std::vector<QString>> groupKeys;  // by level, then row, once read
};

class Layout {
 public:
  Layout(const Report& report, db::Connection& connection, const QDateTime& printDate)
      : report_(report), def_(*report.definition()), connection_(connection), printDate_(printDate) {
    doc_ = std::make_shared<RenderedReport>();
    doc_->name = def_.source;
    doc_->fontFamily = def_.fontFamily;
    doc_->layout = QPageLayout(def_.pageSize, def_.orientation, QMarginsF(0, 0, 0, 0));
    const QSizeF page = doc_->pageSizePoints();
    pageHeight_ = page.height();
    left_ = def_.margin;
    width_ = page.width() - 2 * def_.margin;
    if (width_ <= 0 || pageHeight_ <= 2 * def_.margin)
      throw ReportError(def_.source + ": the margins leave no room on the page.");
  }

  std::shared_ptr<const RenderedReport> run() {
    Scope main = makeScope(def_.main, report_.values(), true);
    main_ = &main;
    main.row = main.detail.size() > 0 ? 0 : -1;
    // The page footer's height, its count of pages standing as three figures:
    // the mark, a letter no font has, would send the text engine to look for one.
    measuringFooter_ = true;
    const double footerHeight = bandBlock(def_.pageFooter, main).height();
    measuringFooter_ = false;
    bottom_ = pageHeight_ - def_.margin - footerHeight;
    if (bottom_ - def_.margin < 24) throw ReportError(def_.source + ": the page footer leaves no room on the page.");

    newPage();
    body(main);
    for (const ReportPart& sub : def_.subreports) {
      Scope scope = makeScope(sub, report_.subreportValues(sub.name), false);
      scope.row = scope.detail.size() > 0 ? 0 : -1;
      place(bandBlock(sub.title, scope));
      body(scope);
      scope.row = scope.detail.size() - 1;
      place(bandBlock(sub.footer, scope));
    }
    main.row = main.detail.size() - 1;
    main.first = 0;
    main.last = main.detail.size() - 1;
    place(bandBlock(def_.main.footer, main));

    // The pages' footers come last, when the count they show is known.
    pageCount_ = doc_->pageCount();
    for (int p = 0; p < doc_->pageCount(); ++p) {
      page_ = p;
      main.row = main.detail.size() > 0 ? 0 : -1;
      putAt(bandBlock(def_.pageFooter, main), p, bottom_);
    }
    if (countMarked_) {
      const QString count = QString::number(doc_->pageCount());
      for (Page& page : doc_->pages)
        for (PageItem& item : page.items)
          if (item.text.contains(kPageCountMark.front())) item.text.replace(kPageCountMark, count);
    }
    return doc_;
  }

 private:
  [[noreturn]] void fail(const QString& what) const { throw ReportError(def_.source + ": " + what); }

  // ---------------------------------------------------------------- data

  Scope makeScope(const ReportPart& part, const PartValues& values, bool isMain) {
    Scope s;
    s.part = &part;
    s.values = values;
    s.isMain = isMain;
    for (const Query& q : part.lookups) s.lookups.insert(q.name.toUpper(), rowsOf(q, s));
    if (part.detailQuery) {
      s.hasDetailQuery = true;
      s.detail = rowsOf(*part.detailQuery, s);
    }
    s.first = 0;
    s.last = s.detail.size() - 1;
    return s;
  }

  // The rows the caller gave the main report's query, else the query's own.
  Table rowsOf(const Query& q, const Scope& s) {
    if (s.isMain)
      if (const QueryRows* given = report_.givenRows(q.name)) return Table(db::Recordset(given->columns, given->rows));
    return runQuery(q, s);
  }

  Table runQuery(const Query& q, const Scope& s) {
    db::Params params;
    for (int index : q.parameterIndexes) {
      const std::optional<QVariant> v = s.values.value(index);
      QVariant bound = v ? *v : QVariant();
      if (bound.typeId() == QMetaType::Double && bound.toDouble() == std::floor(bound.toDouble()) &&
          std::abs(bound.toDouble()) < 1e15)
        bound = static_cast<qlonglong>(bound.toDouble());
      else if (bound.typeId() == QMetaType::Bool)
        bound = bound.toBool() ? 1 : 0;
      params << bound;
    }
    return Table(connection_.open(q.sql, params));
  }

  QVariant fieldValue(const Table& table, int row, const QString& name, const QString& where) const {
    if (table.isEmpty()) return {};
    const int col = table.column(name);
    if (col < 0) fail("the " + where + " has no field " + name + ".");
    if (row < 0 || row >= table.size()) return {};
    return table.records.valueAt(row, col);
  }

  QString partName(const Scope& s) const {
    return s.isMain ? QStringLiteral("query") : QStringLiteral("query of subreport ") + s.part->name;
  }

  QVariant detailField(const Scope& s, const QString& name) const {
    if (!s.hasDetailQuery) fail("{" + name + "} needs a [query] in " + (s.isMain ? "the report" : s.part->name) + ".");
    return fieldValue(s.detail, s.row, name, partName(s));
  }

  // A detail field as printed. A text stored as the engine gave it prints as it
  // is, and a stored date by its figures, with no value made to hold them.
  QString fieldText(const Scope& s, const QString& name, const QString& format) const {
    if (s.hasDetailQuery && s.row >= 0 && s.row < s.detail.size())
      if (const int col = s.detail.column(name); col >= 0) {
        if (!format.isEmpty()) {
          if (std::optional<QString> date = storedDateInFigures(s.detail.records, s.row, col, format))
            return *std::move(date);
          return formatValue(s.detail.records.valueAt(s.row, col), format);
        }
        QString made;
        std::optional<QString> stored;
        s.detail.records.textViewAt(s.row, col, made).visit([&stored, &s, col](auto view) {
          if constexpr (std::is_same_v<decltype(view), QUtf8StringView>) stored = s.detail.textOf(col, view);
        });
        if (stored) return *std::move(stored);
      }
    return formatValue(detailField(s, name), format);
  }

  QString evaluate(const TemplatePart& p, const Scope& s) const {
    switch (p.kind) {
      case TemplatePart::Kind::Literal: return p.text;
      case TemplatePart::Kind::Field: return fieldText(s, p.text, p.format);
      case TemplatePart::Kind::Parameter: {
        const std::optional<QVariant> v = s.values.value(s.part->parameterIndex(p.text));
        return v ? formatValue(*v, p.format) : QString();
      }
      case TemplatePart::Kind::Lookup: {
        const Table& table = s.lookups[p.query.toUpper()];
        return formatValue(fieldValue(table, 0, p.text, "query " + p.query), p.format);
      }
      case TemplatePart::Kind::Sum: {
        if (!s.hasDetailQuery) fail("{#Sum:" + p.text + "} needs a [query].");
        // Amounts add up exactly: no binary drift over a long detail.
        db::Money sum;
        for (int r = s.first; r <= s.last; ++r) {
          const QVariant value = fieldValue(s.detail, r, p.text, partName(s));
          const bool money = value.metaType() == QMetaType::fromType<db::Money>();
          if (!money && !numberOf(value)) continue;
          sum += value.typeId() == QMetaType::QString ? db::Money::leading(value.toString().trimmed().remove(','))
                                                      : db::Money::fromVariant(value);
        }
        return formatValue(sum.param(), p.format);
      }
      case TemplatePart::Kind::Special: return special(p, s);
    }
    return {};
  }

  QString special(const TemplatePart& p, const Scope& s) const {
    if (p.text == "HospitalName") return s.isMain ? report_.hospitalName() : QString();
    if (p.text == "HospitalAddress") return s.isMain ? report_.hospitalAddress() : QString();
    if (p.text == "PageNumber") return QString::number(page_ + 1);
    if (p.text == "PageCount") {
      if (pageCount_ > 0) return QString::number(pageCount_);
      if (measuringFooter_) return QStringLiteral("000");
      countMarked_ = true;
      return kPageCountMark;
    }
    if (p.text == "PrintDate") return formatValue(printDate_, p.format.isEmpty() ? "MM/dd/yyyy" : p.format);
    if (p.text == "RecordCount") return QString::number(s.detail.size());
    if (p.text == "Count") return QString::number(qMax(0, s.last - s.first + 1));
    return {};
  }

  QString evaluate(const Template& t, const Scope& s) const {
    if (t.parts.size() == 1) return evaluate(t.parts.front(), s);
    QString out;
    for (const TemplatePart& p : t.parts) out += evaluate(p, s);
    return out;
  }

  bool holds(const std::optional<Condition>& c, const Scope& s) const {
    if (!c) return true;
    // Measured for its height, a page footer counts every line it may print.
    if (c->morePages) return measuringFooter_ || ((page_ + 1 < pageCount_) != c->negate);
    QVariant v;
    if (c->parameter) {
      const std::optional<QVariant> given = s.values.value(s.part->parameterIndex(c->name));
      if (given) v = *given;
    } else {
      v = detailField(s, c->name);
    }
    return truthy(v) != c->negate;
  }

  // ---------------------------------------------------------------- blocks

  PageItem textItem(const TextStyle& style, const QString& text, double x, double y, double w, double h) const {
    PageItem item;
    setText(item, style, text, x, y, w, h);
    return item;
  }
  void setText(PageItem& item, const TextStyle& style, QString text, double x, double y, double w, double h) const {
    item.rect = QRectF(x, y, w, h);
    item.text = std::move(text);
    item.size = style.size > 0 ? style.size : def_.fontSize;
    item.bold = style.bold;
    item.italic = style.italic;
    item.underline = style.underline;
    item.align = style.align;
  }

  // A cell's lines as the row's items, one under the other from the row's top,
  // each made where the row keeps it. A long note's lines are the row's to take:
  // no other cell shows them.
  void addLines(Row& row, const TextStyle& style, QStringList& lines, double x, double w, double lh) const {
    const int id = lines.size() > 1 ? ++cellCount_ : 0;
    const bool take = &lines == &longCell_.lines;
    for (int k = 0; k < lines.size(); ++k) {
      PageItem& item = row.items.emplace_back();
      setText(item, style, take ? std::move(lines[k]) : lines[k], x, k * lh, w, lh);
      item.cell = id;
    }
    row.height = qMax(row.height, qMax<qsizetype>(1, lines.size()) * lh);
  }

  // A style's font with its line height and measures, made once per report: a
  // long detail repeats the same few styles.
  struct Face {
    QFont font;
    double lineHeight = 0;
    QFontMetricsF metrics{QFont()};
  };

  // A text's lines in a cell; `whole` the lines that are one line of figures of
  // the text (an amount, a quantity, a phone number) wider than the cell, never broken.
  struct CellText {
    QStringList lines;
    std::vector<qsizetype> whole;
  };

  // The smallest size figures shrink to: smaller would not be read on paper.
  static constexpr double kSmallestFigures = 5.0;

  // The cell's text (its template in the scope, when it has one) laid out in the row.
  void addCell(Row& row, const TextStyle& style, const Face& face, CellText& cell, double x, double w,
               const Template* value = nullptr, const Scope* s = nullptr) const {
    const qsizetype first = row.items.size();
    addLines(row, style, cell.lines, x, w, face.lineHeight);
    if (cell.whole.empty()) return;
    const bool amount = value && s && readFromNumber(*value, *s);
    for (const qsizetype k : cell.whole) fitFigures(row.items[first + k], style, face, w, amount);
  }

  static bool isNumberValue(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<db::Money>()) return true;
    switch (value.typeId()) {
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::Long:
      case QMetaType::ULong:
      case QMetaType::LongLong:
      case QMetaType::ULongLong:
      case QMetaType::Short:
      case QMetaType::UShort:
      case QMetaType::Double:
      case QMetaType::Float: return true;
      default: return false;
    }
  }

  // Whether the template prints one value read from a money or number field, or a sum.
  bool readFromNumber(const Template& t, const Scope& s) const {
    if (t.parts.size() != 1) return false;
    const TemplatePart& p = t.parts.front();
    switch (p.kind) {
      case TemplatePart::Kind::Sum: return true;
      case TemplatePart::Kind::Field: return isNumberValue(detailField(s, p.text));
      case TemplatePart::Kind::Parameter: {
        const std::optional<QVariant> v = s.values.value(s.part->parameterIndex(p.text));
        return v && isNumberValue(*v);
      }
      case TemplatePart::Kind::Lookup:
        return isNumberValue(fieldValue(s.lookups[p.query.toUpper()], 0, p.text, "query " + p.query));
      case TemplatePart::Kind::Literal:
      case TemplatePart::Kind::Special: break;
    }
    return false;
  }

  // Figures wider than their cell print on their line in the size that fits
  // them. Figures of a text (a phone number keyed in a note) shrink no smaller
  // than can be read and are cut there where the cell ends, with a mark that
  // more is not shown; an amount is never cut: a part of it would read as another.
  void fitFigures(PageItem& item, const TextStyle& style, const Face& face, double w, bool amount) const {
    const double size = style.size > 0 ? style.size : def_.fontSize;
    const double wide = face.metrics.horizontalAdvance(item.text) / kFine;
    if (wide <= w) return;
    // Whole pixels of the layout's font, as it will be made.
    const double fitting = std::floor(size * kFine * w / wide) / kFine;
    if (amount || fitting >= kSmallestFigures || fitting >= size) {
      item.size = fitting;
      return;
    }
    item.size = qMin(size, kSmallestFigures);
    const double room = w * kFine * size / item.size;  // the cell's width measured in the face's size
    static const QString mark(QChar(0x2026));
    qsizetype shown = 0;
    for (qsizetype low = 0, high = item.text.size() - 1; low <= high;) {
      const qsizetype mid = (low + high) / 2;
      if (face.metrics.horizontalAdvance(QStringView(item.text).left(mid).toString() + mark) <= room) {
        shown = mid;
        low = mid + 1;
      } else {
        high = mid - 1;
      }
    }
    item.text = item.text.left(shown) + mark;
  }

  // Figures with their sign, grouping and decimal point, nothing else.
  static bool isNumberText(QStringView text) {
    bool digit = false;
    for (const QChar c : text) {
      if (c.isDigit())
        digit = true;
      else if (c != u',' && c != u'.' && c != u'-' && c != u'+' && c != u'(' && c != u')')
        return false;
    }
    return digit;
  }

  // Whether a line of the text is figures only.
  // A line ends at a line feed or a carriage return, as keepFiguresWhole splits it.
  static bool hasFigureLine(QStringView text) {
    for (qsizetype from = 0; from <= text.size();) {
      qsizetype end = from;
      while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') ++end;
      if (isNumberText(text.mid(from, end - from).trimmed())) return true;
      from = end + 1;
    }
    return false;
  }

  // Wrapping broke a line of figures of the text: each such line is one again,
  // the text's own line breaks kept.
  static void keepFiguresWhole(const QString& text, const Face& face, double width, CellText& cell) {
    cell.whole.clear();
    if (cell.lines.size() < 2) return;
    if (!text.contains(u'\n') && !text.contains(u'\r')) {
      const QString figures = text.trimmed();
      if (!isNumberText(figures)) return;
      cell.lines = QStringList{figures};
      cell.whole.push_back(0);
      return;
    }
    QString paragraphs = text;
    paragraphs.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    QStringList lines;
    QStringList broken;
    for (const QString& paragraph : paragraphs.split(u'\n')) {
      if (paragraph.isEmpty()) {
        lines << QString();
        continue;
      }
      wrapTextInto(paragraph, face.font, width, broken);
      if (broken.size() > 1 && isNumberText(paragraph.trimmed())) {
        cell.whole.push_back(lines.size());
        lines << paragraph.trimmed();
      } else {
        lines += broken;
      }
    }
    cell.lines = std::move(lines);
  }

  // Short texts' lines in one face and width.
  struct Wrapped {
    QString text;
    CellText cell;  // no lines: a free place (an empty text has none either)
  };
  struct Wraps {
    const Face* face;
    double width;
    std::array<Wrapped, 64> places;  // a power of two
  };

  const Face& faceOf(const TextStyle& style) const {
    const double size = style.size > 0 ? style.size : def_.fontSize;
    const auto key = std::make_tuple(size, style.bold, style.italic, style.underline);
    auto found = faces_.find(key);
    if (found == faces_.end())
      found = faces_.emplace(key, madeFace(def_.fontFamily, size, style.bold, style.italic, style.underline)).first;
    return found->second;
  }

  // A face is made once per family, size and style for every report after it:
  // the same copy of the font comes again, which the text measures know at once.
  static Face madeFace(const QString& family, double size, bool bold, bool italic, bool underline) {
    thread_local std::map<std::tuple<QString, double, bool, bool, bool>, Face> made;
    const auto key = std::make_tuple(family, size, bold, italic, underline);
    auto found = made.find(key);
    if (found == made.end()) {
      if (made.size() >= 64) made.clear();
      Face face;
      face.font = layoutFont(family, size, bold, italic, underline);
      face.lineHeight = lineHeight(face.font);
      face.metrics = QFontMetricsF(face.font);
      found = made.emplace(key, face).first;
    }
    return found->second;
  }

  // The text's lines in the face and width, each short text broken once: the
  // detail repeats its names, dosages and quantities from row to row, seldom a note.
  // A text that does not come again (a date and time) takes the place another
  // had, so that the table neither grows nor is searched past one place.
  // The lines stay where they are kept until the next text is wrapped.
  CellText& wrapped(const QString& text, const Face& face, double width) const {
    return wrapped(text, wrapsOf(face, width));
  }
  CellText& wrapped(QString text, Wraps& wraps) const {
    constexpr qsizetype kLongestRepeated = 64;
    if (text.size() > kLongestRepeated) {
      // A note's lines into one list kept from note to note.
      if (hasFigureLine(text)) {
        wrapTextInto(text, wraps.face->font, wraps.width, longCell_.lines);
        keepFiguresWhole(text, *wraps.face, wraps.width, longCell_);
      } else {
        wrapTextInto(std::move(text), wraps.face->font, wraps.width, longCell_.lines);
        longCell_.whole.clear();
      }
      return longCell_;
    }
    // The letters mixed plainly: a short text, a table of few places, no seed needed.
    std::uint32_t mixed = 2166136261u;
    for (const QChar c : QStringView(text)) mixed = (mixed ^ c.unicode()) * 16777619u;
    Wrapped& place = wraps.places[mixed & (wraps.places.size() - 1)];
    // A text read again from the same stored one shares its letters with the one kept.
    const bool same = place.text.constData() == text.constData() && place.text.size() == text.size();
    if (place.cell.lines.isEmpty() || (!same && place.text != text)) {
      place.text = text;
      // Into the room of the lines the place held before.
      wrapTextInto(text, wraps.face->font, wraps.width, place.cell.lines);
      keepFiguresWhole(text, *wraps.face, wraps.width, place.cell);
    }
    return place.cell;
  }
  Wraps& wrapsOf(const Face& face, double width) const {
    auto wraps = std::find_if(wraps_.begin(), wraps_.end(),
                              [&face, width](const Wraps& w) { return w.face == &face && w.width == width; });
    if (wraps == wraps_.end()) wraps = wraps_.insert(wraps_.end(), Wraps{&face, width, {}});
    return *wraps;
  }

  Block bandBlock(const QList<BandLine>& lines, const Scope& s) const {
    Block block;
    for (const BandLine& line : lines) {
      if (!holds(line.when, s)) continue;
      Row row;
      if (line.rule) {
        PageItem rule;
        rule.rule = true;
        rule.rect = QRectF(left_, 0, width_, kRuleHeight);
        row.items << rule;
        row.height = kRuleHeight;
        block.rows << row;
        continue;
      }
      const double cellWidth = width_ / line.cells.size();
      for (int i = 0; i < line.cells.size(); ++i) {
        const LineCell& cell = line.cells[i];
        const Face& face = faceOf(cell.style);
        CellText& lines = wrapped(evaluate(cell.text, s), face, cellWidth);
        addCell(row, cell.style, face, lines, left_ + i * cellWidth, cellWidth, &cell.text, &s);
      }
      block.rows << row;
    }
    return block;
  }

  // A chart's position of an x value: a date by its time, a number as it is,
  // anything else by the row's place.
  static double chartX(const QVariant& value, int row) {
    if (value.typeId() == QMetaType::QDateTime) return double(db::wallClock(value.toDateTime()).toMSecsSinceEpoch());
    if (value.typeId() == QMetaType::QDate) return double(db::wallClock(value.toDate()).toMSecsSinceEpoch());
    if (const auto n = numberOf(value)) return *n;
    return row;
  }

  // The part's chart: a frame with the lowest and highest value at its left,
  // the first and last x under it, and one line per series, named at its end.
  Block chartBlock(const Scope& s) const {
    Block block;
    if (!s.part->chart) return block;
    const Chart& chart = *s.part->chart;
    if (!s.hasDetailQuery) fail("a [chart] needs a [query].");
    struct Point {
      double x;
      double y;
      QString label;
    };
    QStringList names;
    QMap<QString, QList<Point>> series;
    QList<Point> all;
    for (int r = 0; r < s.detail.size(); ++r) {
      const std::optional<double> y = numberOf(fieldValue(s.detail, r, chart.y, partName(s)));
      if (!y) continue;
      const QVariant x = fieldValue(s.detail, r, chart.x, partName(s));
      const QString name =
          chart.series.isEmpty() ? QString() : formatValue(fieldValue(s.detail, r, chart.series, partName(s)), {});
      if (!series.contains(name)) names << name;
      const Point point{chartX(x, r), *y, formatValue(x, {})};
      series[name] << point;
      all << point;
    }

    const TextStyle style;
    const double lh = faceOf(style).lineHeight;
    Row row;
    row.height = chart.height;
    const double labels = 60;
    const double plotLeft = left_ + labels;
    const double plotRight = left_ + width_ - (chart.series.isEmpty() ? 10 : 100);
    const double plotTop = lh / 2;
    const double plotBottom = chart.height - 1.5 * lh;
    PageItem frame;
    frame.line = {QPointF(plotLeft, plotTop), QPointF(plotLeft, plotBottom), QPointF(plotRight, plotBottom)};
    row.items << frame;
    if (all.isEmpty()) {
      TextStyle centred;
      centred.align = Qt::AlignHCenter;
      row.items << textItem(centred, "No values to chart.", plotLeft, (plotTop + plotBottom - lh) / 2,
                            plotRight - plotLeft, lh);
      block.rows << row;
      return block;
    }
    auto byX = [](const Point& a, const Point& b) { return a.x < b.x; };
    auto byY = [](const Point& a, const Point& b) { return a.y < b.y; };
    const Point& minX = *std::min_element(all.begin(), all.end(), byX);
    const Point& maxX = *std::max_element(all.begin(), all.end(), byX);
    const double minY = std::min_element(all.begin(), all.end(), byY)->y;
    const double maxY = std::max_element(all.begin(), all.end(), byY)->y;
    auto px = [&](double x) {
      return maxX.x > minX.x ? plotLeft + (x - minX.x) / (maxX.x - minX.x) * (plotRight - plotLeft)
                             : (plotLeft + plotRight) / 2;
    };
    auto py = [&](double y) {
      return maxY > minY ? plotBottom - (y - minY) / (maxY - minY) * (plotBottom - plotTop)
                         : (plotTop + plotBottom) / 2;
    };
    TextStyle right;
    right.align = Qt::AlignRight;
    row.items << textItem(right, plainNumber(maxY), left_, py(maxY) - lh / 2, labels - 4, lh);
    if (maxY > minY) row.items << textItem(right, plainNumber(minY), left_, py(minY) - lh / 2, labels - 4, lh);
    row.items << textItem(style, minX.label, plotLeft, plotBottom + lh / 4, (plotRight - plotLeft) / 2, lh);
    if (maxX.x > minX.x)
      row.items << textItem(right, maxX.label, plotLeft + (plotRight - plotLeft) / 2, plotBottom + lh / 4,
                            (plotRight - plotLeft) / 2, lh);
    for (const QString& name : names) {
      QList<Point> points = series.value(name);
      std::stable_sort(points.begin(), points.end(), byX);
      PageItem line;
      for (const Point& p : points) line.line << QPointF(px(p.x), py(p.y));
      // A single value shows as a short mark.
      if (line.line.size() == 1) line.line << line.line.first() + QPointF(2, 0);
      row.items << line;
      if (!name.isEmpty())
        row.items << textItem(style, name, line.line.last().x() + 4, line.line.last().y() - lh / 2, 96, lh);
    }
    block.rows << row;
    return block;
  }

  // A shown column where it stands, with the face and lines its details print in.
  struct PlacedColumn {
    const Column* column;
    double x;
    double width;
    const Face* face;
    Wraps* wraps;
  };

  QList<PlacedColumn> placeColumns(const Scope& s) const {
    QList<const Column*> shown;
    double total = 0;
    for (const Column& c : s.part->columns) {
      if (c.when && !c.when->parameter) fail("a column's when= reads a parameter (when=?Name).");
      if (!holds(c.when, s)) continue;
      shown << &c;
      total += c.width;
    }
    QList<PlacedColumn> placed;
    double x = left_;
    for (const Column* c : shown) {
      const double w = width_ * c->width / total;
      const Face& face = faceOf(c->style);
      placed << PlacedColumn{c, x, w, &face, &wrapsOf(face, w - 2 * kCellPadding)};
      x += w;
    }
    return placed;
  }

  Row columnRow(const QList<PlacedColumn>& columns, const Scope* s) const {
    Row row;
    row.items.reserve(columns.size() * 2);  // room for a wrapped cell or two
    fillColumnRow(columns, s, row);
    return row;
  }

  // The columns' line (of a detail, else of the headings) laid out into `row`,
  // whose room is kept from detail to detail.
  void fillColumnRow(const QList<PlacedColumn>& columns, const Scope* s, Row& row) const {
    row.height = 0;
    row.items.clear();
    for (const PlacedColumn& pc : columns) {
      TextStyle style = pc.column->style;
      if (!s) style.bold = true;
      const Face& face = s ? *pc.face : faceOf(style);
      const double inner = pc.width - 2 * kCellPadding;
      CellText& lines =
          s ? wrapped(evaluate(pc.column->value, *s), *pc.wraps) : wrapped(pc.column->heading, face, inner);
      addCell(row, style, face, lines, pc.x + kCellPadding, inner, s ? &pc.column->value : nullptr, s);
    }
  }

  Block headingBlock(const QList<PlacedColumn>& columns) const {
    Block block;
    bool anyHeading = false;
    for (const PlacedColumn& pc : columns) anyHeading = anyHeading || !pc.column->heading.isEmpty();
    if (!anyHeading) return block;
    block.rows << columnRow(columns, nullptr);
    Row rule;
    PageItem line;
    line.rule = true;
    line.rect = QRectF(left_, 0, width_, kRuleHeight);
    rule.items << line;
    rule.height = kRuleHeight;
    block.rows << rule;
    return block;
  }

  Block detailBlock(const QList<PlacedColumn>& columns, const Scope& s) const {
    Block block;
    fillDetail(columns, s, block);
    return block;
  }

  // The current row's detail laid out into `block`, whose rows' room is kept
  // from detail to detail.
  void fillDetail(const QList<PlacedColumn>& columns, const Scope& s, Block& block) const {
    if (columns.isEmpty()) {
      block.rows.clear();
    } else {
      block.rows.resize(1);
      fillColumnRow(columns, &s, block.rows.front());
    }
    block.append(bandBlock(s.part->detail, s));
  }

  // ---------------------------------------------------------------- pages

  void newPage() {
    doc_->pages.append(Page{});
    // A page holds about as many items as the one before, and its footer's at the
    // end: room for a quarter more, so that it seldom grows.
    if (doc_->pages.size() > 1) {
      const qsizetype before = doc_->pages[doc_->pages.size() - 2].items.size();
      doc_->pages.back().items.reserve(before + before / 4);
    }
    page_ = doc_->pageCount() - 1;
    y_ = def_.margin;
    if (page_ == 0) {
      Scope& main = *main_;
      const int row = main.row;
      main.row = main.detail.size() > 0 ? 0 : -1;
      put(bandBlock(def_.main.title, main));
      main.row = row;
    }
    put(bandBlock(def_.pageHeader, *main_));
    put(headings_);
    bodyTop_ = y_;
  }

  void put(const Block& block) {
    for (const Row& row : block.rows) putRow(row);
  }

  void putRow(const Row& row) {
    Row copy = row;
    putRow(std::move(copy));
  }

  // A row placed once gives its items to the page, all in one move.
  void putRow(Row&& row) {
    for (PageItem& item : row.items) {
      item.rect.translate(0, y_);
      // Only a chart's lines have points: an empty list is not detached.
      if (!item.line.isEmpty())
        for (QPointF& point : item.line) point.ry() += y_;
    }
    doc_->pages[page_].items.append(std::move(row.items));
    y_ += row.height;
  }

  void putAt(const Block& block, int page, double y) {
    const int savedPage = page_;
    const double savedY = y_;
    page_ = page;
    y_ = y;
    put(block);
    page_ = savedPage;
    y_ = savedY;
  }

  // Places a block on the current page, or on a new one when it (and the
  // `keep` points that must follow it) does not fit. A block taller than a
  // whole page is split between its rows.
  void place(const Block& block, double keep = 0) {
    Block copy = block;
    place(std::move(copy), keep);
  }

  void place(Block&& block, double keep = 0) {
    if (block.isEmpty()) return;
    const double h = block.height();
    // A block no page could hold starts where it is and goes on over the next pages.
    if (y_ + h + keep > bottom_ && y_ > bodyTop_ && h <= bottom_ - bodyTop_) newPage();
    const bool fits = y_ + h <= bottom_;
    for (Row& row : block.rows) {
      const bool tallerThanABody = row.height > bottom_ - bodyTop_;
      if (!fits && y_ + row.height > bottom_ && y_ > bodyTop_ && !tallerThanABody) newPage();
      if (tallerThanABody)
        putAcrossPages(std::move(row));
      else
        putRow(std::move(row));
    }
  }

  // A row taller than a page's body (a long remark in a narrow column) goes on
  // to the next pages between its lines: each page takes the lines that end
  // within its room, the rest go on under the next page's headings.
  void putAcrossPages(Row&& row) {
    constexpr double kSlack = 0.01;
    for (;;) {
      const double room = bottom_ - y_;
      if (row.height <= room + kSlack) break;
      Row here;
      Row rest;
      for (PageItem& item : row.items)
        (item.line.isEmpty() && item.rect.bottom() <= room + kSlack ? here : rest).items.append(std::move(item));
      if (rest.items.isEmpty()) {
        row.items = std::move(here.items);
        break;
      }
      if (here.items.isEmpty()) {
        row.items = std::move(rest.items);
        if (y_ <= bodyTop_) break;  // not one line fits a whole page: as it is
        newPage();
        continue;
      }
      here.height = room;
      putRow(std::move(here));
      newPage();
      double top = rest.items.front().rect.top();
      for (const PageItem& item : rest.items) top = qMin(top, item.rect.top());
      for (PageItem& item : rest.items) item.rect.translate(0, -top);
      rest.height = row.height - top;
      row = std::move(rest);
    }
    putRow(std::move(row));
  }

  // As the value is shown: the group tree names a group by it. Read once per row.
  QString groupKey(const Scope& s, int row, int level) const {
    if (!s.groupKeys.empty()) return s.groupKeys[std::size_t(level)][std::size_t(row)];
    return formatValue(fieldValue(s.detail, row, s.part->groups[level].by, partName(s)), QString());
  }

  void readGroupKeys(Scope& s) const {
    std::vector<std::vector<QString>> keys(s.part->groups.size());
    for (std::size_t level = 0; level < keys.size(); ++level)
      for (int row = 0; row < s.detail.size(); ++row) keys[level].push_back(groupKey(s, row, int(level)));
    s.groupKeys = std::move(keys);
  }

  // First level whose key differs between rows a and b; the group count when none.
  int changedLevel(const Scope& s, int a, int b) const {
    for (int level = 0; level < s.part->groups.size(); ++level)
      if (groupKey(s, a, level) != groupKey(s, b, level)) return level;
    return static_cast<int>(s.part->groups.size());
  }

  int groupEnd(const Scope& s, int start, int level) const {
    int end = start;
    while (end + 1 < s.detail.size() && changedLevel(s, start, end + 1) > level) ++end;
    return end;
  }

  void body(Scope& s) {
    const QList<PlacedColumn> columns = placeColumns(s);
    const int rows = s.detail.size();
    const int levels = static_cast<int>(s.part->groups.size());
    if (levels > 0 && !s.hasDetailQuery) fail("a [group] needs a [query].");
    readGroupKeys(s);

    // Headings head detail lines: a report without any (a summary) prints none.
    Block heads = rows > 0 ? headingBlock(columns) : Block{};
    double firstRowHeight = 0;
    if (rows > 0) {
      s.row = 0;
      firstRowHeight = detailBlock(columns, s).height();
    }
    place(heads, firstRowHeight);
    headings_ = heads;

    std::vector<int> starts(static_cast<std::size_t>(levels), 0);
    Block detail;  // placing it moves its items to the page and keeps its room
    for (int i = 0; i < rows; ++i) {
      const int opened = i == 0 ? 0 : changedLevel(s, i - 1, i);
      if (i > 0) closeGroups(s, opened, i - 1, starts);
      s.row = i;
      s.first = 0;
      s.last = rows - 1;
      fillDetail(columns, s, detail);
      for (int level = opened; level < levels; ++level) {
        starts[static_cast<std::size_t>(level)] = i;
        s.first = i;
        s.last = groupEnd(s, i, level);
        const Block header = bandBlock(s.part->groups[level].header, s);
        place(header, detail.height());
        GroupEntry entry;
        entry.level = level;
        entry.page = page_;
        entry.y = y_ - header.height();
        entry.text = firstText(header);
        if (entry.text.isEmpty()) entry.text = groupKey(s, i, level);
        doc_->groups << entry;
      }
      s.first = 0;
      s.last = rows - 1;
      place(std::move(detail));
    }
    if (rows > 0) closeGroups(s, 0, rows - 1, starts);
    headings_ = Block{};
    place(chartBlock(s));
    s.first = 0;
    s.last = rows - 1;
  }

  void closeGroups(Scope& s, int downTo, int lastRow, const std::vector<int>& starts) {
    for (int level = static_cast<int>(s.part->groups.size()) - 1; level >= downTo; --level) {
      s.row = lastRow;
      s.first = starts[static_cast<std::size_t>(level)];
      s.last = lastRow;
      place(bandBlock(s.part->groups[level].footer, s));
    }
  }

  static QString firstText(const Block& block) {
    for (const Row& row : block.rows)
      for (const PageItem& item : row.items)
        if (!item.rule && !item.text.trimmed().isEmpty()) return item.text.trimmed();
    return {};
  }

  const Report& report_;
  const ReportDefinition& def_;
  db::Connection& connection_;
  QDateTime printDate_;
  std::shared_ptr<RenderedReport> doc_;
  Scope* main_ = nullptr;
  Block headings_;
  double pageHeight_ = 0;
  double left_ = 0;
  double width_ = 0;
  double bottom_ = 0;
  double bodyTop_ = 0;
  double y_ = 0;
  int page_ = 0;
  int pageCount_ = 0;                 // known once every page is laid out
  bool measuringFooter_ = false;      // the page footer laid out for its height alone
  mutable bool countMarked_ = false;  // a text holds the mark for the count
  mutable int cellCount_ = 0;         // numbers the wrapped cells
  mutable std::map<std::tuple<double, bool, bool, bool>, Face> faces_;
  mutable std::list<Wraps> wraps_;  // by face and width
  mutable CellText longCell_;
};

}  // namespace

namespace {

// Number formats: "#,##0.00", "0", "#,###" (decimals in group 1 or 2); a "#"
// after the zeros is a decimal shown only when it is not a trailing zero
// ("#,##0.00##": 33.3333 and 100.00, so printed lines add up to their total).
const QRegularExpression& numberFormat() {
  static const QRegularExpression pattern(R"(^[#,0]*0(\.0+#*)?$|^[#,]+(\.0+#*)?$)");
  return pattern;
}

struct FormatDecimals {
  int least = 0;
  int most = 0;
};

FormatDecimals formatDecimals(const QRegularExpressionMatch& m) {
  const QString decimals = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
  if (decimals.isEmpty()) return {};
  return {static_cast<int>(decimals.count(u'0')), static_cast<int>(decimals.size() - 1)};
}

// The format's decimals when it is a number format, none for a date's or any
// other: read once per format, as a long detail prints each column's alike.
// Whether `format` is the one kept, by its letters' place: a detail reads one
// column's format row after row, and the kept copy holds those letters.
bool sameFormat(const QString& kept, const QString& format) {
  return kept.constData() == format.constData() && kept.size() == format.size();
}

std::optional<FormatDecimals> numberFormatOf(const QString& format) {
  thread_local QHash<QString, std::optional<FormatDecimals>> read;
  thread_local QString lastFormat;
  thread_local std::optional<FormatDecimals> lastRead;
  if (sameFormat(lastFormat, format)) return lastRead;
  auto found = read.constFind(format);
  if (found == read.cend()) {
    if (read.size() >= 64) read.clear();
    const QRegularExpressionMatch m = numberFormat().match(format);
    found = read.insert(format, m.hasMatch() ? std::optional(formatDecimals(m)) : std::nullopt);
  }
  lastFormat = format;
  lastRead = *found;
  return *found;
}

// Drops trailing zeros past the least count of decimals.
QString trimOptionalDecimals(QString text, FormatDecimals decimals, QChar point) {
  for (int shown = decimals.most; shown > decimals.least && text.endsWith(u'0'); --shown) text.chop(1);
  if (decimals.least == 0 && text.endsWith(point)) text.chop(1);
  return text;
}

// An amount as a number is shown: plain, whole or with two decimals, or by its number format.
QString formatMoney(const db::Money& amount, const QString& format) {
  if (format.isEmpty()) return amount.fixed(amount.units() % db::Money::kScale == 0 ? 0 : 2);
  if (const std::optional<FormatDecimals> decimals = numberFormatOf(format)) {
    return trimOptionalDecimals(
        amount.fixed(decimals->most, format.contains(',') ? printLocale().groupSeparator().at(0) : QChar()), *decimals,
        u'.');
  }
  return amount.text();
}

// A date pattern of figures only ("MM/dd/yyyy hh:mm AP"), read once: its fields
// and literals, so that a long detail's dates print without the locale's parser.
// Names of days and months, quotes, zones and milliseconds are left to the locale.
struct DatePattern {
  enum class Field : char { Literal, Day, Month, Year2, Year4, Hour, Hour24, Minute, Second, AmPm, LowerAmPm };
  struct Part {
    Field field;
    int width = 1;  // 2 pads with a zero
    QString text;   // a literal's
  };
  bool figuresOnly = true;
  bool twelveHour = false;
  qsizetype longest = 0;  // letters a date can take: four per field of figures
  std::vector<Part> parts;
};

DatePattern readDatePattern(const QString& format) {
  DatePattern pattern;
  using Field = DatePattern::Field;
  const auto literal = [&pattern](QChar c) {
    if (pattern.parts.empty() || pattern.parts.back().field != Field::Literal)
      pattern.parts.push_back({Field::Literal, 1, {}});
    pattern.parts.back().text += c;
  };
  for (qsizetype at = 0; at < format.size();) {
    const QChar c = format.at(at);
    qsizetype run = 1;
    while (at + run < format.size() && format.at(at + run) == c) ++run;
    const char16_t u = c.unicode();
    if (u == u'A' || u == u'a') {
      const bool withP = at + 1 < format.size() && format.at(at + 1) == QChar(u == u'A' ? u'P' : u'p');
      if (run > 1) pattern.figuresOnly = false;
      pattern.parts.push_back({u == u'A' ? Field::AmPm : Field::LowerAmPm, 1, {}});
      pattern.twelveHour = true;
      at += withP ? 2 : 1;
      continue;
    }
    const auto field = [&](Field f, int width) {
      if (run > 2) pattern.figuresOnly = false;
      pattern.parts.push_back({f, width, {}});
    };
    switch (u) {
      case u'd': field(Field::Day, int(run)); break;
      case u'M': field(Field::Month, int(run)); break;
      case u'h': field(Field::Hour, int(run)); break;
      case u'H': field(Field::Hour24, int(run)); break;
      case u'm': field(Field::Minute, int(run)); break;
      case u's': field(Field::Second, int(run)); break;
      case u'y':
        if (run == 2)
          pattern.parts.push_back({Field::Year2, 2, {}});
        else if (run == 4)
          pattern.parts.push_back({Field::Year4, 4, {}});
        else
          pattern.figuresOnly = false;
        break;
      default:
        if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'\'') pattern.figuresOnly = false;
        for (qsizetype k = 0; k < run; ++k) literal(c);
    }
    at += run;
  }
  for (const DatePattern::Part& part : pattern.parts)
    pattern.longest += part.field == Field::Literal                                  ? part.text.size()
                       : part.field == Field::AmPm || part.field == Field::LowerAmPm ? 2
                                                                                     : 4;
  return pattern;
}

const DatePattern& datePattern(const QString& format) {
  thread_local QHash<QString, DatePattern> read;
  thread_local QString lastFormat;
  thread_local const DatePattern* last = nullptr;  // taken again after every insert
  if (last && sameFormat(lastFormat, format)) return *last;
  auto found = read.constFind(format);
  if (found == read.cend()) {
    if (read.size() >= 64) read.clear();
    found = read.insert(format, readDatePattern(format));
  }
  lastFormat = format;
  last = &*found;
  return *found;
}

// A field's last four figures at most, padded to `width`, written at `to`; where it ends.
char16_t* writeFigures(char16_t* to, int n, int width) {
  const int count = n >= 1000 ? 4 : n >= 100 ? 3 : n >= 10 ? 2 : 1;
  for (int pad = count; pad < width; ++pad) *to++ = u'0';
  for (int at = count - 1; at >= 0; --at) {
    to[at] = char16_t(u'0' + n % 10);
    n /= 10;
  }
  return to + count;
}

// A literal of a letter or two, copied letter by letter.
char16_t* writeLetters(char16_t* to, QStringView text) {
  for (const QChar c : text) *to++ = c.unicode();
  return to;
}

// The date as the printing locale writes it in `format`; none where the pattern
// or the date is more than figures can print. The letters go straight into the
// text, made once as long as the pattern's longest date.
std::optional<QString> dateInFigures(const QDate& date, const QTime& time, const QString& format) {
  const DatePattern& pattern = datePattern(format);
  if (!pattern.figuresOnly || !date.isValid()) return std::nullopt;
  int year = 0, month = 0, day = 0;
  date.getDate(&year, &month, &day);
  if (year < 1000 || year > 9999) return std::nullopt;
  const int hour24 = time.hour();
  using Field = DatePattern::Field;
  QString text(pattern.longest, Qt::Uninitialized);
  char16_t* const first = reinterpret_cast<char16_t*>(text.data());
  char16_t* to = first;
  for (const DatePattern::Part& part : pattern.parts) {
    switch (part.field) {
      case Field::Literal: to = writeLetters(to, part.text); break;
      case Field::Day: to = writeFigures(to, day, part.width); break;
      case Field::Month: to = writeFigures(to, month, part.width); break;
      case Field::Year2: to = writeFigures(to, year % 100, 2); break;
      case Field::Year4: to = writeFigures(to, year, 4); break;
      case Field::Hour: {
        const int hour = pattern.twelveHour ? (hour24 % 12 == 0 ? 12 : hour24 % 12) : hour24;
        to = writeFigures(to, hour, part.width);
        break;
      }
      case Field::Hour24: to = writeFigures(to, hour24, part.width); break;
      case Field::Minute: to = writeFigures(to, time.minute(), part.width); break;
      case Field::Second: to = writeFigures(to, time.second(), part.width); break;
      case Field::AmPm: to = writeLetters(to, hour24 < 12 ? u"AM" : u"PM"); break;
      case Field::LowerAmPm: to = writeLetters(to, hour24 < 12 ? u"am" : u"pm"); break;
    }
  }
  text.truncate(to - first);
  return text;
}

std::optional<QString> storedDateInFigures(const db::Recordset& records, int row, int col, const QString& format) {
  if (numberFormatOf(format)) return std::nullopt;
  const std::optional<std::pair<QDate, QTime>> stored = records.storedDayAndTimeAt(row, col);
  if (!stored) return std::nullopt;
  return dateInFigures(stored->first, stored->second, format);
}

}  // namespace

QString formatValue(const QVariant& value, const QString& format) {
  if (!value.isValid() || value.isNull()) return {};
  if (value.metaType() == QMetaType::fromType<db::Money>()) return formatMoney(value.value<db::Money>(), format);
  if (format.isEmpty()) {
    switch (value.typeId()) {
      case QMetaType::QDate: return value.toDate().toString("MM/dd/yyyy");
      case QMetaType::QDateTime: return db::toUsDateOrDateTimeText(value.toDateTime());
      case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
      case QMetaType::Double:
      case QMetaType::Float: return plainNumber(value.toDouble());
      default: return value.toString();
    }
  }
  if (const std::optional<FormatDecimals> decimals = numberFormatOf(format)) {
    const std::optional<double> n = numberOf(value);
    if (!n) return value.toString();
    QString text = printLocale().toString(*n, 'f', decimals->most);
    if (!format.contains(',')) text.remove(printLocale().groupSeparator());
    return trimOptionalDecimals(text, *decimals, printLocale().decimalPoint().at(0));
  }
  if (const std::optional<QDateTime> dt = dateOf(value)) {
    if (!dt->isValid()) return printLocale().toString(*dt, format);
    if (std::optional<QString> figures = dateInFigures(dt->date(), dt->time(), format)) return *std::move(figures);
    return printLocale().toString(*dt, format);
  }
  return value.toString();
}

std::shared_ptr<const RenderedReport> renderReport(const Report& report, db::Connection& connection,
                                                   const QDateTime& printDate) {
  if (!report.definition()) throw ReportError("The report " + report.path() + " was not read.");
  return Layout(report, connection, printDate).run();
}

}  // namespace reports
