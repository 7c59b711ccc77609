#include "db/Money.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>

namespace db {

namespace {

// The count of ten-thousandths, refused when a money value cannot hold it.
qint64 inRange(__int128 units) {
  if (units > std::numeric_limits<qint64>::max() || units < std::numeric_limits<qint64>::min()) throw MoneyOverflow();
  return static_cast<qint64>(units);
}

// a / b rounded half away from zero (b > 0).
qint64 roundedQuotient(__int128 a, __int128 b) {
  const bool negative = a < 0;
  const __int128 magnitude = negative ? -a : a;
  const __int128 q = (magnitude + b / 2) / b;
  return inRange(negative ? -q : q);
}

// A text's leading number as it stands: blanks (ASCII white space) before it,
// a sign, digits and, after one decimal point, more digits. Read by hand: an
// amount is read for every line of a long list.
struct NumberParts {
  bool negative = false;
  QStringView whole;
  QStringView decimals;
  qsizetype end = 0;  // just past the number

  bool isNumber() const { return !whole.isEmpty() || !decimals.isEmpty(); }
};

bool isAsciiBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

qsizetype digitsFrom(QStringView text, qsizetype at) {
  while (at < text.size() && isAsciiDigit(text[at].unicode())) ++at;
  return at;
}

NumberParts leadingParts(QStringView text) {
  NumberParts parts;
  qsizetype at = 0;
  while (at < text.size() && isAsciiBlank(text[at].unicode())) ++at;
  if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) parts.negative = text[at++] == u'-';
  const qsizetype whole = at;
  at = digitsFrom(text, at);
  parts.whole = text.sliced(whole, at - whole);
  if (at < text.size() && text[at] == u'.') {
    const qsizetype decimals = ++at;
    at = digitsFrom(text, at);
    parts.decimals = text.sliced(decimals, at - decimals);
  }
  parts.end = at;
  return parts;
}

// A money column holds 15 whole digits (up to 922,337,203,685,477.5807): a
// number past that is refused rather than wrapped.
constexpr int kMaxWholeDigits = 15;

// The number's value to ten-thousandths; nothing for no digits or past what a money column holds.
std::optional<Money> valueOf(const NumberParts& parts) {
  if (!parts.isNumber()) return std::nullopt;
  // Zeros in front add nothing.
  QStringView whole = parts.whole;
  while (!whole.isEmpty() && whole.front() == u'0') whole = whole.sliced(1);
  if (whole.size() > kMaxWholeDigits) return std::nullopt;
  __int128 units = 0;
  for (QChar c : whole) units = units * 10 + (c.unicode() - u'0');
  units *= Money::kScale;
  // Four decimals kept; the fifth decides the rounding.
  const QStringView decimals = parts.decimals;
  qint64 fraction = 0;
  for (int i = 0; i < 4; ++i) fraction = fraction * 10 + (i < decimals.size() ? decimals[i].unicode() - u'0' : 0);
  units += fraction;
  if (decimals.size() > 4 && decimals[4] >= u'5') units += 1;
  if (parts.negative) units = -units;
  if (units > std::numeric_limits<qint64>::max() || units < std::numeric_limits<qint64>::min()) return std::nullopt;
  return Money::fromUnits(static_cast<qint64>(units));
}

// The double's decimal form without exponent, 15 significant digits at most.
QString shortestDecimal(double value) {
  QString text = QString::number(value, 'g', 15);
  if (text.contains(u'e') || text.contains(u'E')) text = QString::number(value, 'f', 4 + 1);
  return text;
}

// An amount read back from the database is a QVariant of Money: it shows as its
// text and reads as a number wherever a value is taken as one.
qint64 roundedWhole(const Money& m) { return roundedQuotient(m.units(), Money::kScale); }
const bool kConverters = [] {
  QMetaType::registerConverter<Money, QString>(&Money::text);
  QMetaType::registerConverter<Money, double>([](const Money& m) { return double(m.units()) / Money::kScale; });
  QMetaType::registerConverter<Money, qlonglong>([](const Money& m) { return qlonglong(roundedWhole(m)); });
  QMetaType::registerConverter<Money, int>([](const Money& m) { return int(roundedWhole(m)); });
  QMetaType::registerConverter<Money, bool>([](const Money& m) { return !m.isZero(); });
  return true;
}();

// A value handed over as text or a double, read by the leading-number rule; one
// past what a money value holds is refused, never read as 0.
Money readWhole(const QString& text) {
  const NumberParts parts = leadingParts(text);
  if (!parts.isNumber()) return {};
  if (const std::optional<Money> value = valueOf(parts)) return *value;
  throw MoneyOverflow();
}

}  // namespace

Money Money::leading(const QString& text) { return valueOf(leadingParts(text)).value_or(Money()); }

std::optional<Money> Money::strict(const QString& text) {
  const NumberParts parts = leadingParts(text);
  for (qsizetype at = parts.end; at < text.size(); ++at)
    if (!isAsciiBlank(text[at].unicode())) return std::nullopt;
  return valueOf(parts);
}

bool Money::tooLong(const QString& text) {
  const NumberParts parts = leadingParts(text);
  return parts.isNumber() && !valueOf(parts);
}

Money Money::fromVariant(const QVariant& value) {
  if (value.isNull()) return {};
  if (value.metaType() == QMetaType::fromType<Money>()) return value.value<Money>();
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return whole(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
      // 15 significant digits give back the decimal the double was made from.
      const double number = value.toDouble();
      if (!std::isfinite(number)) throw MoneyOverflow();
      return readWhole(shortestDecimal(number));
    }
    default: return readWhole(value.toString());
  }
}

// Written digit by digit into one buffer: a long list shows an amount per line.
QString Money::text() const {
  const bool negative = units_ < 0;
  const quint64 magnitude = negative ? quint64(0) - quint64(units_) : quint64(units_);
  char16_t digits[32];
  char16_t* end = digits + std::size(digits);
  char16_t* at = end;
  quint64 fraction = magnitude % kScale;
  if (fraction != 0) {
    int places = 4;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --places;
    }
    for (; places > 0; --places, fraction /= 10) *--at = char16_t(u'0' + fraction % 10);
    *--at = u'.';
  }
  quint64 whole = magnitude / kScale;
  do {
    *--at = char16_t(u'0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (negative) *--at = u'-';
  return QString(reinterpret_cast<const QChar*>(at), end - at);
}

QString Money::fixed(int decimals, QChar group) const {
  decimals = std::clamp(decimals, 0, 4);
  qint64 step = 1;
  for (int i = decimals; i < 4; ++i) step *= 10;
  const qint64 rounded = roundedQuotient(units_, step);
  const bool negative = rounded < 0;
  const quint64 magnitude = negative ? quint64(0) - quint64(rounded) : quint64(rounded);
  qint64 scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  QString whole = QString::number(magnitude / quint64(scale));
  if (!group.isNull())
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3) whole.insert(at, group);
  QString out = negative ? u'-' + whole : whole;
  if (decimals > 0) out += u'.' + QStringLiteral("%1").arg(magnitude % quint64(scale), decimals, 10, QChar(u'0'));
  return out;
}

Money Money::operator+(Money other) const { return fromUnits(inRange(__int128(units_) + other.units_)); }

Money Money::operator-(Money other) const { return fromUnits(inRange(__int128(units_) - other.units_)); }

Money Money::operator-() const { return fromUnits(inRange(-__int128(units_))); }

Money Money::operator*(qint64 count) const { return fromUnits(inRange(__int128(units_) * count)); }

Money Money::operator*(Money other) const {
  return fromUnits(roundedQuotient(static_cast<__int128>(units_) * other.units_, kScale));
}

std::optional<Money> Money::dividedBy(Money divisor) const {
  if (divisor.units_ == 0) return std::nullopt;
  __int128 a = static_cast<__int128>(units_) * kScale;
  __int128 b = divisor.units_;
  if (b < 0) {
    a = -a;
    b = -b;
  }
  return fromUnits(roundedQuotient(a, b));
}

QVariant Money::param() const {
  Q_UNUSED(kConverters);
  return QVariant::fromValue(*this);
}

QVariant Money::bindable(const QVariant& value) {
  return value.metaType() == QMetaType::fromType<Money>() ? QVariant(value.value<Money>().text()) : value;
}

}  // namespace db
