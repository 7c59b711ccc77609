#include "Recordset.h"

#include "DbError.h"
#include "DateText.h"

#include <algorithm>
#include <charconv>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

namespace db {

bool Field::toBool() const {
  if (value_.isNull()) return false;
  if (value_.typeId() == QMetaType::QString) {
    const QString t = value_.toString().trimmed();
    if (t.isEmpty()) return false;
    if (t.compare("true", Qt::CaseInsensitive) == 0) return true;
    if (t.compare("false", Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? d != 0.0 : true;
  }
  return value_.toDouble() != 0.0;
}

namespace {

// A value's text; a date-time's as it always read, naming no zone: it is a wall-clock value.
QString valueText(const QVariant& value) {
  if (value.isNull()) return {};
  if (value.typeId() == QMetaType::QDateTime) return value.toDateTime().toString(u"yyyy-MM-ddTHH:mm:ss.zzz");
  return value.toString();
}

}  // namespace

QString Field::toString() const { return valueText(value_); }

QDateTime Field::toDateTime() const {
  if (value_.isNull()) return {};
  if (value_.typeId() == QMetaType::QDateTime) return wallClock(value_.toDateTime());
  if (value_.typeId() == QMetaType::QDate) return wallClock(value_.toDate());
  return parseDateText(value_.toString()).value_or(QDateTime());
}

namespace {

// Made once and kept by their stored text: a local date-time costs the system's
// time-zone look-up to make, and a list repeats its dates down the rows and a
// patient's dates are read again by every window that opens. One per thread, as
// each thread reads its own records.
class RecentDates {
 public:
  // The date-time (or date) the text holds; an invalid value for a text that is none.
  QVariant value(const char* text, int size, bool dateOnly) {
    if (size <= 0 || size > kLongest) return madeFrom(text, size, dateOnly);
    std::uint32_t hash = 2166136261u;
    for (int i = 0; i < size; ++i) hash = (hash ^ static_cast<unsigned char>(text[i])) * 16777619u;
    Entry& entry = entries_[hash % kEntries];
    if (entry.size != size || std::memcmp(entry.bytes, text, std::size_t(size)) != 0) {
      const std::optional<QDateTime> made = parseStoredText(text, size);
      if (!made) return {};
      entry.size = size;
      std::memcpy(entry.bytes, text, std::size_t(size));
      entry.value = *made;
    }
    return dateOnly ? QVariant(entry.value.date()) : QVariant(entry.value);
  }

 private:
  static QVariant madeFrom(const char* text, int size, bool dateOnly) {
    const std::optional<QDateTime> dt = parseStoredText(text, size);
    if (!dt) return {};
    return dateOnly ? QVariant(dt->date()) : QVariant(*dt);
  }

  static constexpr int kLongest = 32;
  static constexpr std::uint32_t kEntries = 256;
  struct Entry {
    int size = 0;
    char bytes[kLongest];
    QDateTime value;
  };
  std::array<Entry, kEntries> entries_{};
};

RecentDates& recentDates() {
  thread_local RecentDates dates;
  return dates;
}

}  // namespace

// One field of every record. A cell is a number, or where its text, date-time
// or other value lies in the column's stores: a long list costs no value and
// no allocation per cell until it is read, and eight bytes a cell.
class Recordset::Column {
 public:
  enum class Type : quint8 {
    Null,
    Integer,
    Double,
    Money,
    WideInteger,  // a number too wide for its cell, kept in the column's numbers
    WideDouble,
    WideMoney,
    Text,
    String,
    Bytes,
    DateTime,
    Date,
    StoredDateTime,  // a date column's text, made a date-time when read
    StoredDate,      // the same, made a date
    Other
  };

  // Provided, so that a block of columns is not zeroed before each is made.
  Column() {}

  static bool isDate(const QVariant& value) {
    return value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate;
  }

  void addNull() { cells_.push_back(Cell::of(Type::Null, 0)); }
  void addInteger(qint64 value) { addNumber(value, Type::Integer, Type::WideInteger); }
  void addDouble(double value) {
    // Most amounts and counts as doubles end in four clear bits, and fit their cell shifted.
    const auto bits = std::bit_cast<qint64>(value);
    if ((bits & 15) == 0) return cells_.push_back(Cell::of(Type::Double, bits >> 4));
    cells_.push_back(Cell::of(Type::WideDouble, qint64(numbers_.size())));
    numbers_.push_back(bits);
  }
  void addMoney(Money value) { addNumber(value.units(), Type::Money, Type::WideMoney); }
  void addText(const char* utf8, int size) { addStored(utf8, size, Type::Text); }
  void addBytes(const char* bytes, int size) { addStored(bytes, size, Type::Bytes); }
  void addStoredDate(const char* utf8, int size, bool dateOnly) {
    holdsDates_ = true;
    addStored(utf8, size, dateOnly ? Type::StoredDate : Type::StoredDateTime);
  }

  void add(const QVariant& value) {
    // A Null that names its type stays as it came.
    if (!value.isValid()) return addNull();
    if (!value.isNull()) {
      switch (value.typeId()) {
        case QMetaType::LongLong: return addInteger(value.toLongLong());
        case QMetaType::Double: return addDouble(value.toDouble());
        case QMetaType::QDateTime:
          holdsDates_ = true;
          cells_.push_back(Cell::of(Type::DateTime, qint64(dates_.size())));
          // A driver's local date-time is read as the wall clock it shows.
          dates_.push_back(wallClock(value.toDateTime()));
          return;
        case QMetaType::QDate:
          // An invalid date's day is out of any cell's reach: it is kept whole below.
          if (!Cell::fits(value.toDate().toJulianDay())) break;
          holdsDates_ = true;
          cells_.push_back(Cell::of(Type::Date, value.toDate().toJulianDay()));
          return;
        case QMetaType::QString: return addString(value.toString());
        default:
          if (value.typeId() == qMetaTypeId<Money>()) return addMoney(value.value<Money>());
      }
    }
    if (isDate(value)) holdsDates_ = true;
    cells_.push_back(Cell::of(Type::Other, qint64(others_.size())));
    others_.push_back(value);
  }

  // A text made by the caller is kept as it is: reading it back costs no conversion.
  void addString(QString text) {
    // A column of texts takes them all: its store grows with its cells.
    if (strings_.empty()) strings_.reserve(cells_.capacity() - cells_.size());
    cells_.push_back(Cell::of(Type::String, qint64(strings_.size())));
    strings_.push_back(std::move(text));
  }

  // The other column's cell as text: stored bytes copied as they are, any other cell made text.
  void addTextOf(const Column& other, std::size_t row) {
    const Cell& cell = other.cells_[row];
    if (cell.type() == Type::Text) return addStored(other.storedBytes(cell), cell.size(), Type::Text);
    if (cell.type() == Type::Integer || cell.type() == Type::WideInteger) {
      // Its digits as QString::number writes them, kept as stored text.
      char digits[24];
      const auto end = std::to_chars(digits, digits + sizeof digits, other.number(cell)).ptr;
      return addStored(digits, int(end - digits), Type::Text);
    }
    addString(other.text(row));
  }

  // The other column's cell in the form it is stored in there.
  void addCopyOf(const Column& other, std::size_t row) {
    const Cell& cell = other.cells_[row];
    switch (cell.type()) {
      case Type::Text:
      case Type::Bytes:
      case Type::StoredDateTime:
      case Type::StoredDate:
        if (cell.type() != Type::Text && cell.type() != Type::Bytes) holdsDates_ = true;
        return addStored(other.storedBytes(cell), cell.size(), cell.type());
      case Type::String: return addString(other.strings_[std::size_t(cell.payload())]);
      case Type::WideInteger: return addInteger(other.number(cell));
      case Type::WideDouble: return addDouble(std::bit_cast<double>(other.number(cell)));
      case Type::WideMoney: return addMoney(Money::fromUnits(other.number(cell)));
      case Type::DateTime:
      case Type::Other: return add(other.value(row));
      default: cells_.push_back(cell);
    }
  }

  void reserve(std::size_t rows) { cells_.reserve(rows); }

  QVariant value(std::size_t row) const {
    const Cell& cell = cells_[row];
    switch (cell.type()) {
      case Type::Null: return {};
      case Type::Integer:
      case Type::WideInteger: return QVariant(static_cast<qlonglong>(number(cell)));
      case Type::Double:
      case Type::WideDouble: return QVariant(std::bit_cast<double>(number(cell)));
      case Type::Money:
      case Type::WideMoney: return QVariant::fromValue(Money::fromUnits(number(cell)));
      case Type::Text: return QVariant(storedText(cell));
      case Type::String: return QVariant(strings_[std::size_t(cell.payload())]);
      case Type::Bytes: return QVariant(QByteArray(storedBytes(cell), cell.size()));
      case Type::DateTime: return QVariant(dates_[std::size_t(cell.payload())]);
      case Type::Date: return QVariant(QDate::fromJulianDay(cell.payload()));
      case Type::StoredDateTime:
      case Type::StoredDate: {
        // A text that is no date stays as stored rather than becoming a wrong date.
        const QVariant date = recentDates().value(storedBytes(cell), cell.size(), cell.type() == Type::StoredDate);
        return date.isValid() ? date : QVariant(storedText(cell));
      }
      case Type::Other: return others_[std::size_t(cell.payload())];
    }
    return {};
  }

  QString text(std::size_t row) const {
    const Cell& cell = cells_[row];
    if (cell.type() == Type::Text) return storedText(cell);
    if (cell.type() == Type::String) return strings_[std::size_t(cell.payload())];
    if (cell.type() == Type::Integer || cell.type() == Type::WideInteger) return QString::number(number(cell));
    // As the amount's registered conversion writes it, without looking the conversion up.
    if (cell.type() == Type::Money || cell.type() == Type::WideMoney) return Money::fromUnits(number(cell)).text();
    return valueText(value(row));
  }

  QAnyStringView textView(std::size_t row, QString& made) const {
    const Cell& cell = cells_[row];
    if (cell.type() == Type::Text) return QUtf8StringView(storedBytes(cell), cell.size());
    if (cell.type() == Type::String) return strings_[std::size_t(cell.payload())];
    if (cell.type() == Type::Integer || cell.type() == Type::WideInteger) return digitsInto(number(cell), made);
    made = text(row);
    return made;
  }

  bool storedAlike(std::size_t row, const Column& other, std::size_t otherRow) const {
    const Cell& cell = cells_[row];
    const Cell& theirs = other.cells_[otherRow];
    if (cell.type() != theirs.type()) return false;
    switch (cell.type()) {
      case Type::Null: return true;
      case Type::Integer:
      case Type::Double:
      case Type::Money:
      case Type::Date:
      case Type::WideInteger:
      case Type::WideDouble:
      case Type::WideMoney: return number(cell) == other.number(theirs);
      case Type::Text:
      case Type::Bytes:
      case Type::StoredDateTime:
      case Type::StoredDate:
        return cell.size() == theirs.size() &&
               std::memcmp(storedBytes(cell), other.storedBytes(theirs), std::size_t(cell.size())) == 0;
      case Type::String: return strings_[std::size_t(cell.payload())] == other.strings_[std::size_t(theirs.payload())];
      default: return false;
    }
  }

  // A stored date's list text `minutes` later, written from its text; none for any other cell.
  std::optional<ListDate> storedListLater(std::size_t row, int minutes) const {
    const Cell& cell = cells_[row];
    if (!cell.isStoredDate()) return std::nullopt;
    return storedListDateLater(storedBytes(cell), cell.size(), minutes);
  }

  QString listTextLater(std::size_t row, int minutes) const {
    if (const std::optional<ListDate> listed = storedListLater(row, minutes)) return listedText(*listed);
    const QVariant read = value(row);
    if (!isDate(read)) return QString();
    return toListText(wallClockLater(read.toDateTime(), minutes));
  }

  // The later of the wall clock's count, as the server adds to a date, and the
  // time really gone by, so a reading is never due sooner than its interval nor
  // shown at or before itself. The night the clocks go back the wall clock's is
  // the later (01:30 and an hour is 02:30); the night they go forward the real
  // one (23:30 and four hours is 04:30, and a time the clocks skip is never shown).
  static QDateTime wallClockLater(const QDateTime& at, int minutes) {
    const qint64 seconds = qint64(minutes) * 60;
    const QDateTime real = QDateTime(at.date(), at.time()).addSecs(seconds);
    const QDateTime wall = QDateTime(at.date(), at.time(), Qt::UTC).addSecs(seconds);
    const QDateTime local(wall.date(), wall.time());
    if (!local.isValid() || local.time() != wall.time()) return real;
    return std::max(local, real);
  }

  QDate day(std::size_t row) const {
    const Cell& cell = cells_[row];
    if (cell.isStoredDate())
      if (const std::optional<QDate> stored = storedDay(storedBytes(cell), cell.size())) return *stored;
    return Field(QString(), value(row)).toDateTime().date();
  }

  std::optional<std::pair<QDate, QTime>> storedDayAndTime(std::size_t row) const {
    const Cell& cell = cells_[row];
    if (!cell.isStoredDate()) return std::nullopt;
    std::optional<std::pair<QDate, QTime>> read = db::storedDayAndTime(storedBytes(cell), cell.size());
    if (read && cell.type() == Type::StoredDate) read->second = QTime(0, 0);
    return read;
  }

  QString listText(std::size_t row) const {
    if (const std::optional<ListDate> listed = storedList(row)) return listedText(*listed);
    return toListText(value(row));
  }

  // The other column's cell as listTextLater() gives it, a stored date's written as text with no string made.
  void addListTextLater(const Column& other, std::size_t row, int minutes) {
    if (const std::optional<ListDate> listed = other.storedListLater(row, minutes))
      return addStored(listed->data(), int(listed->size()), Type::Text);
    addString(other.listTextLater(row, minutes));
  }

  // A stored text is the ASCII text exactly when its bytes are: UTF-8 writes
  // ASCII as itself, and no other bytes read as ASCII.
  bool textIs(std::size_t row, QLatin1StringView ascii) const {
    const Cell& cell = cells_[row];
    if (cell.type() != Type::Text) return text(row) == ascii;
    return cell.size() == ascii.size() && std::memcmp(storedBytes(cell), ascii.data(), ascii.size()) == 0;
  }

  bool holdsDates() const { return holdsDates_; }

  // Stored alike: every cell of the same type in the same place of alike stores.
  bool sameAs(const Column& other) const {
    if (!dates_.empty() || !others_.empty() || !other.dates_.empty() || !other.others_.empty()) return false;
    auto sameCell = [](const Cell& a, const Cell& b) { return a.bits == b.bits; };
    auto sameString = [](const QString& a, const QString& b) { return a.isNull() == b.isNull() && a == b; };
    return std::equal(cells_.begin(), cells_.end(), other.cells_.begin(), other.cells_.end(), sameCell) &&
           bytes_ == other.bytes_ && numbers_ == other.numbers_ &&
           std::equal(strings_.begin(), strings_.end(), other.strings_.begin(), other.strings_.end(), sameString);
  }

  // Whether record `row` is stored alike in both, as sameAs has it for a whole column.
  bool sameCellAs(const Column& other, std::size_t row) const {
    const Cell& a = cells_[row];
    const Cell& b = other.cells_[row];
    if (a.type() != b.type()) return false;
    switch (a.type()) {
      case Type::Text:
      case Type::Bytes:
      case Type::StoredDateTime:
      case Type::StoredDate:
        return a.size() == b.size() &&
               (a.size() == 0 || std::memcmp(storedBytes(a), other.storedBytes(b), std::size_t(a.size())) == 0);
      case Type::String: {
        const QString& x = strings_[std::size_t(a.payload())];
        const QString& y = other.strings_[std::size_t(b.payload())];
        return x.isNull() == y.isNull() && x == y;
      }
      case Type::DateTime:
      case Type::Other: return false;
      default: return number(a) == other.number(b);
    }
  }

  // The same column with its dates and date-times as lists show them.
  // Made afresh rather than copied: a date's stored text is not kept beside its listed one.
  Column withListDates() const {
    Column listed;
    listed.reserve(cells_.size());
    // A listed date is a few bytes longer than its stored text.
    listed.bytes_.reserve(bytes_.size() + cells_.size() * 4);
    for (std::size_t row = 0; row < cells_.size(); ++row) {
      const Cell& cell = cells_[row];
      // A stored date is listed straight from its text, with no date-time or string made.
      if (const std::optional<ListDate> stored = storedList(row)) {
        listed.addStored(stored->data(), int(stored->size()), Type::Text);
        continue;
      }
      const bool mayBeDate = cell.type() == Type::DateTime || cell.type() == Type::Date || cell.isStoredDate() ||
                             cell.type() == Type::Other;
      const QVariant read = mayBeDate ? value(row) : QVariant();
      if (!mayBeDate || !isDate(read)) {
        listed.addCopyOf(*this, row);
        continue;
      }
      const QByteArray utf8 = toListText(read).toUtf8();
      listed.addStored(utf8.constData(), int(utf8.size()), Type::Text);
    }
    listed.holdsDates_ = false;
    return listed;
  }

 private:
  // The type in the top four bits; below it a number, where the value lies in
  // its store, or a stored text's place in the column's bytes and its size.
  struct Cell {
    static constexpr int kTypeShift = 60;
    static constexpr quint64 kPayload = (quint64(1) << kTypeShift) - 1;
    static constexpr int kSizeBits = 24;
    static constexpr int kLongestStored = (1 << kSizeBits) - 1;

    static Cell of(Type type, qint64 payload) {
      return {(quint64(type) << kTypeShift) | (quint64(payload) & kPayload)};
    }
    static Cell stored(Type type, std::size_t offset, int size) {
      return {(quint64(type) << kTypeShift) | (quint64(offset) << kSizeBits) | quint64(size)};
    }
    static bool fits(qint64 number) {
      return number >= -(qint64(1) << (kTypeShift - 1)) && number < (qint64(1) << (kTypeShift - 1));
    }
    Type type() const { return Type(bits >> kTypeShift); }
    qint64 payload() const { return qint64(bits << (64 - kTypeShift)) >> (64 - kTypeShift); }
    std::size_t offset() const { return std::size_t((bits & kPayload) >> kSizeBits); }
    int size() const { return int(bits & kLongestStored); }
    bool isStoredDate() const { return type() == Type::StoredDateTime || type() == Type::StoredDate; }

    quint64 bits;
  };
  static_assert(sizeof(Cell) == 8);

  void addNumber(qint64 value, Type inCell, Type wide) {
    if (Cell::fits(value)) return cells_.push_back(Cell::of(inCell, value));
    cells_.push_back(Cell::of(wide, qint64(numbers_.size())));
    numbers_.push_back(value);
  }
  // The number of an Integer, Money, Date or Double cell, or one of their wide forms.
  qint64 number(const Cell& cell) const {
    switch (cell.type()) {
      case Type::Double: return cell.payload() * 16;
      case Type::WideInteger:
      case Type::WideDouble:
      case Type::WideMoney: return numbers_[std::size_t(cell.payload())];
      default: return cell.payload();
    }
  }

  void addStored(const char* bytes, int size, Type type) {
    if (size > Cell::kLongestStored) return addLong(bytes, size, type);
    cells_.push_back(Cell::stored(type, bytes_.size(), size));
    if (size > 0) bytes_.append(bytes, std::size_t(size));  // an empty blob comes as no pointer
  }
  // A text or blob too long for a cell's size is kept whole as its value; a
  // date column's text that long is no date.
  void addLong(const char* bytes, int size, Type type) {
    if (type == Type::Bytes) return add(QVariant(QByteArray(bytes, size)));
    addString(QString::fromUtf8(bytes, size));
  }
  const char* storedBytes(const Cell& cell) const { return bytes_.data() + cell.offset(); }
  QString storedText(const Cell& cell) const { return QString::fromUtf8(storedBytes(cell), cell.size()); }
  // A number's digits as QString::number writes them, in the room `made` already has.
  static QStringView digitsInto(qint64 number, QString& made) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    made.resize(end - digits);
    QChar* out = made.data();
    for (const char* digit = digits; digit != end; ++digit) *out++ = QLatin1Char(*digit);
    return made;
  }
  static QString listedText(const ListDate& listed) { return QString::fromLatin1(listed.data(), listed.size()); }
  // A stored date's list text, written from its text; none for any other cell.
  std::optional<ListDate> storedList(std::size_t row) const {
    const Cell& cell = cells_[row];
    if (!cell.isStoredDate()) return std::nullopt;
    return storedListDate(storedBytes(cell), cell.size(), cell.type() == Type::StoredDate);
  }

  std::vector<Cell> cells_;
  std::string bytes_;  // grows by plain copies, a long list at a time
  std::vector<qint64> numbers_;
  std::vector<QString> strings_;
  std::vector<QDateTime> dates_;
  std::vector<QVariant> others_;
  bool holdsDates_ = false;
};

// The columns come in one block: a wide record costs one allocation rather than one per field.
Recordset::Builder::Builder(QStringList columns)
    : columns_(std::move(columns)), block_(std::make_shared<Block>(std::size_t(columns_.size()))) {}

Recordset::Builder::~Builder() = default;

inline Recordset::Column& Recordset::Builder::next() {
  Column& column = (*block_)[at_];
  if (++at_ == block_->size()) {
    at_ = 0;
    ++rows_;
  }
  return column;
}

void Recordset::Builder::addNull() { next().addNull(); }
void Recordset::Builder::addInteger(qint64 value) { next().addInteger(value); }
void Recordset::Builder::addDouble(double value) { next().addDouble(value); }
void Recordset::Builder::addMoney(Money value) { next().addMoney(value); }
void Recordset::Builder::addText(const char* utf8, int size) { next().addText(utf8, size); }
void Recordset::Builder::addBytes(const char* bytes, int size) { next().addBytes(bytes, size); }
void Recordset::Builder::addStoredDate(const char* utf8, int size, bool dateOnly) {
  next().addStoredDate(utf8, size, dateOnly);
}
void Recordset::Builder::add(const QVariant& value) { next().add(value); }
void Recordset::Builder::addString(QString text) { next().addString(std::move(text)); }
void Recordset::Builder::addTextOf(const Recordset& records, int row, int col) {
  const Column& from = records.cell(row, col);
  next().addTextOf(from, std::size_t(row));
}
void Recordset::Builder::addCopyOf(const Recordset& records, int row, int col) {
  const Column& from = records.cell(row, col);
  next().addCopyOf(from, std::size_t(row));
}
void Recordset::Builder::addListTextLaterOf(const Recordset& records, int row, int col, int minutes) {
  const Column& from = records.cell(row, col);
  next().addListTextLater(from, std::size_t(row), minutes);
}

void Recordset::Builder::reserve(std::size_t rows) {
  for (Column& column : *block_) column.reserve(rows_ + rows);
}

Recordset Recordset::Builder::finish() {
  Recordset records;
  records.columns_ = std::move(columns_);
  records.rows_ = rows_;
  records.values_.reserve(block_->size());
  for (const Column& column : *block_) records.values_.push_back(&column);
  records.blocks_.push_back(std::move(block_));
  at_ = 0;
  rows_ = 0;
  return records;
}

Recordset::Recordset(QStringList columns, std::vector<std::vector<QVariant>> rows) {
  const auto width = std::size_t(columns.size());
  Builder builder(std::move(columns));
  for (const std::vector<QVariant>& row : rows)
    for (std::size_t i = 0; i < width; ++i) builder.add(i < row.size() ? row[i] : QVariant());
  *this = builder.finish();
  if (width == 0) rows_ = rows.size();
}

void Recordset::moveFirst() {
  pos_ = 0;
  atBof_ = false;
}
void Recordset::moveNext() {
  if (pos_ < rowCount()) ++pos_;
  atBof_ = false;
}
void Recordset::movePrevious() {
  if (pos_ == 0) {
    atBof_ = true;
    return;
  }
  --pos_;
}
void Recordset::moveLast() {
  pos_ = rowCount() == 0 ? 0 : rowCount() - 1;
  atBof_ = false;
}

int Recordset::indexOf(const QString& name) const {
  // Lengths first: a wide row is searched by name for every field read.
  for (int i = 0; i < columns_.size(); ++i)
    if (columns_[i].size() == name.size() && columns_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void Recordset::checkCurrent() const {
  if (eof()) throw DbError("Either BOF or EOF is True, or the current record has been deleted.");
}

const Recordset::Column& Recordset::column(int col) const {
  if (col < 0 || col >= columns_.size())
    throw DbError(QString("Item cannot be found in the collection (field %1).").arg(col));
  return *values_[std::size_t(col)];
}

std::size_t Recordset::currentIndex(const QString& name) const {
  const int i = indexOf(name);
  if (i < 0) throw DbError(QString("Item cannot be found in the collection (field %1).").arg(name));
  checkCurrent();
  return std::size_t(i);
}

Field Recordset::field(const QString& name) const {
  const std::size_t i = currentIndex(name);
  return Field(columns_[qsizetype(i)], values_[i]->value(pos_));
}

QVariant Recordset::value(const QString& name) const { return values_[currentIndex(name)]->value(pos_); }

QString Recordset::text(const QString& name) const { return values_[currentIndex(name)]->text(pos_); }

Field Recordset::field(int index) const {
  const Column& values = column(index);
  checkCurrent();
  return Field(columns_[index], values.value(pos_));
}

const Recordset::Column& Recordset::cell(int row, int col) const {
  const Column& values = column(col);
  if (row < 0 || std::size_t(row) >= rowCount())
    throw DbError(QString("Either BOF or EOF is True, or the current record has been deleted (record %1).").arg(row));
  return values;
}

QVariant Recordset::valueAt(int row, int col) const { return cell(row, col).value(std::size_t(row)); }

QString Recordset::textAt(int row, int col) const { return cell(row, col).text(std::size_t(row)); }

QAnyStringView Recordset::textViewAt(int row, int col, QString& made) const {
  return cell(row, col).textView(std::size_t(row), made);
}

QString Recordset::listTextAt(int row, int col) const { return cell(row, col).listText(std::size_t(row)); }

QDate Recordset::dayAt(int row, int col) const { return cell(row, col).day(std::size_t(row)); }

std::optional<std::pair<QDate, QTime>> Recordset::storedDayAndTimeAt(int row, int col) const {
  return cell(row, col).storedDayAndTime(std::size_t(row));
}

QString Recordset::listTextLaterAt(int row, int col, int minutes) const {
  return cell(row, col).listTextLater(std::size_t(row), minutes);
}

bool Recordset::storedAlikeAt(int row, int col, const Recordset& other, int otherRow, int otherCol) const {
  return cell(row, col).storedAlike(std::size_t(row), other.cell(otherRow, otherCol), std::size_t(otherRow));
}

bool Recordset::textAtIs(int row, int col, QLatin1StringView ascii) const {
  return cell(row, col).textIs(std::size_t(row), ascii);
}

std::vector<std::vector<QVariant>> Recordset::rows() const {
  std::vector<std::vector<QVariant>> rows(rowCount());
  for (std::size_t row = 0; row < rows.size(); ++row) {
    rows[row].reserve(values_.size());
    for (const auto& values : values_) rows[row].push_back(values->value(row));
  }
  return rows;
}

bool Recordset::sameRecords(const Recordset& other) const {
  if (rows_ != other.rows_ || columns_ != other.columns_ || values_.size() != other.values_.size()) return false;
  for (std::size_t col = 0; col < values_.size(); ++col)
    if (values_[col] != other.values_[col] && !values_[col]->sameAs(*other.values_[col])) return false;
  return true;
}

std::optional<std::vector<int>> Recordset::changedRecords(const Recordset& other) const {
  if (rows_ != other.rows_ || columns_ != other.columns_ || values_.size() != other.values_.size()) return std::nullopt;
  std::vector<bool> changed(rows_);
  for (std::size_t col = 0; col < values_.size(); ++col) {
    const Column& mine = *values_[col];
    const Column& theirs = *other.values_[col];
    if (&mine == &theirs || mine.sameAs(theirs)) continue;
    for (std::size_t row = 0; row < rows_; ++row)
      if (!changed[row] && !mine.sameCellAs(theirs, row)) changed[row] = true;
  }
  std::vector<int> rows;
  for (std::size_t row = 0; row < rows_; ++row)
    if (changed[row]) rows.push_back(int(row));
  return rows;
}

Recordset withListDates(const Recordset& records) {
  Recordset listed = records;
  listed.pos_ = 0;
  listed.atBof_ = false;
  std::vector<std::size_t> dated;
  for (std::size_t col = 0; col < listed.values_.size(); ++col)
    if (listed.values_[col]->holdsDates()) dated.push_back(col);
  if (dated.empty()) return listed;
  auto block = std::make_shared<Recordset::Block>();
  block->reserve(dated.size());
  for (std::size_t col : dated) block->push_back(listed.values_[col]->withListDates());
  for (std::size_t i = 0; i < dated.size(); ++i) listed.values_[dated[i]] = &(*block)[i];
  listed.blocks_.push_back(std::move(block));
  return listed;
}

Recordset withField(const Recordset& records, int col, const Recordset& values, int from) {
  if (col < 0 || col > records.fieldCount() || from < 0 || from >= values.fieldCount() || values.rows_ != records.rows_)
    throw DbError("The field given does not fit the records.");
  Recordset joined = records;
  joined.pos_ = 0;
  joined.atBof_ = false;
  const Recordset::Column* taken = values.values_[std::size_t(from)];
  if (col == records.fieldCount()) {
    joined.columns_.push_back(values.columns_[from]);
    joined.values_.push_back(taken);
  } else {
    joined.values_[std::size_t(col)] = taken;
  }
  joined.blocks_.insert(joined.blocks_.end(), values.blocks_.begin(), values.blocks_.end());
  return joined;
}

Recordset renamed(const Recordset& records, QStringList names) {
  if (names.size() != records.fieldCount()) throw DbError("The names given do not fit the records' fields.");
  Recordset named = records;
  named.pos_ = 0;
  named.atBof_ = false;
  named.columns_ = std::move(names);
  return named;
}

}  // namespace db
