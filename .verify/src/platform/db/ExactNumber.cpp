#include "ExactNumber.h"

#include "DateText.h"
#include "DbError.h"
#include "Money.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace db::tsql {

namespace {

using Kind = ServerType::Kind;
using u64 = std::uint64_t;
using u128 = unsigned __int128;

// digits may run from 0 to 19; 10^20 would wrap around in 64 bits.
u64 powerOfTen(int digits) {
  u64 p = 1;
  for (int i = 0; i < digits; ++i) p *= 10;
  return p;
}

constexpr int kDigitsPerStep = 19;  // 10^19 is the largest power of ten in 64 bits

// An unsigned number of 256 bits: room for the product of two 38-digit numbers
// and for a dividend scaled up before the division.
class Wide {
 public:
  Wide() = default;
  explicit Wide(u128 v) {
    // Limbs run from the least significant, limb_[0], to the most significant, limb_[3].
    limb_[0] = u64(v);
    limb_[1] = u64(v >> 64);
  }

  bool isZero() const { return (limb_[0] | limb_[1] | limb_[2] | limb_[3]) == 0; }
  bool fits128() const { return limb_[2] == 0 && limb_[3] == 0; }
  u128 low() const { return (u128(limb_[1]) << 64) | limb_[0]; }

  // False when the result needs more than 256 bits.
  bool multiply(u64 m) {
    u128 carry = 0;
    for (u64& l : limb_) {
      // Even the largest limb times the largest m plus a full carry stays below 2^128, so no step
      // loses a bit.
      const u128 p = u128(l) * m + carry;
      l = u64(p);
      carry = p >> 64;
    }
    return carry == 0;
  }
  bool add(const Wide& o) {
    u128 carry = 0;
    for (std::size_t i = 0; i < limb_.size(); ++i) {
      const u128 s = u128(limb_[i]) + o.limb_[i] + carry;
      limb_[i] = u64(s);
      carry = s >> 64;
    }
    return carry == 0;
  }
  // this - o, o not larger.
  void subtract(const Wide& o) {
    u64 borrow = 0;
    for (std::size_t i = 0; i < limb_.size(); ++i) {
      // When the limb is too small the 128-bit difference wraps and fills its upper half; a
      // non-zero upper half is therefore the borrow for the next limb.
      const u128 d = u128(limb_[i]) - o.limb_[i] - borrow;
      limb_[i] = u64(d);
      borrow = u64(d >> 64) != 0 ? 1 : 0;
    }
  }
  int compare(const Wide& o) const {
    for (int i = 3; i >= 0; --i)
      if (limb_[std::size_t(i)] != o.limb_[std::size_t(i)])
        return limb_[std::size_t(i)] < o.limb_[std::size_t(i)] ? -1 : 1;
    return 0;
  }
  // Divided by d, cut; returns the remainder.
  u64 divide(u64 d) {
    u128 rem = 0;
    for (int i = 3; i >= 0; --i) {
      // rem is smaller than d, so each partial quotient fits in one limb.
      const u128 cur = (rem << 64) | limb_[std::size_t(i)];
      limb_[std::size_t(i)] = u64(cur / d);
      rem = cur % d;
    }
    return u64(rem);
  }
  // this / d cut, and this % d; d not zero.
  Wide divide(const Wide& d, Wide* remainder) const {
    Wide q;
    Wide r;
    // Binary long division: each turn brings the next bit down into r and, where d fits, subtracts
    // it and sets that bit of the quotient. For 7 / 2 the last three turns see r as 1, 3 and 3,
    // which gives the quotient bits 0, 1, 1 (3) and leaves the remainder 1.
    for (int bit = 255; bit >= 0; --bit) {
      r.shiftLeftOne();
      if (bitAt(bit)) r.limb_[0] |= 1;
      if (r.compare(d) >= 0) {
        r.subtract(d);
        q.limb_[std::size_t(bit / 64)] |= u64(1) << (bit % 64);
      }
    }
    if (remainder) *remainder = r;
    return q;
  }
  // Times 2^64; the top 64 bits must be free.
  void shiftUp64() {
    // From the top down, so that each limb is copied before it is overwritten.
    for (std::size_t i = limb_.size() - 1; i > 0; --i) limb_[i] = limb_[i - 1];
    limb_[0] = 0;
  }
  bool scaleUp(int digits) {
    // multiply takes a 64-bit factor, so large powers go in steps of 19 digits: 38 digits are two
    // such steps and a last one by 10^0. After a false result the value is partly scaled and must
    // be dropped.
    for (; digits >= kDigitsPerStep; digits -= kDigitsPerStep)
      if (!multiply(powerOfTen(kDigitsPerStep))) return false;
    return multiply(powerOfTen(digits));
  }
  // Divided by 10^digits: rounded half away from zero (the magnitude up), or cut.
  void scaleDown(int digits, bool round) {
    if (digits <= 0) return;
    // All the digits to drop but one are cut first, then the last one alone decides the rounding.
    // Dropping two digits of 12350 gives 1235, then 123 with 5 left over, so 124; 12345 gives
    // 1234, then 123 with 4 left over, which stays.
    int rest = digits - 1;
    for (; rest >= kDigitsPerStep; rest -= kDigitsPerStep) divide(powerOfTen(kDigitsPerStep));
    divide(powerOfTen(rest));
    const u64 last = divide(10);
    if (round && last >= 5) add(Wide(1));
  }

 private:
  bool bitAt(int bit) const { return (limb_[std::size_t(bit / 64)] >> (bit % 64)) & 1; }
  void shiftLeftOne() {
    for (int i = 3; i > 0; --i)
      limb_[std::size_t(i)] = (limb_[std::size_t(i)] << 1) | (limb_[std::size_t(i - 1)] >> 63);
    limb_[0] <<= 1;
  }

  std::array<u64, 4> limb_{};
};

// A signed number of the wide kind.
struct Signed {
  bool negative = false;
  Wide magnitude;
};

// Negated as an unsigned number, because the most negative 128-bit value has no positive
// counterpart in the signed type.
u128 magnitudeOf(__int128 units) { return units < 0 ? u128(0) - u128(units) : u128(units); }

QString sourceName(const ServerType& t) {
  switch (t.kind) {
    case Kind::Integer: return "int";
    case Kind::Decimal: return "numeric";
    case Kind::Money: return t.name();
    case Kind::Float: return "float";
    case Kind::Text: return "varchar";
    default: return "expression";
  }
}

QString targetName(const ServerType& t) { return t.kind == Kind::Decimal ? QString("numeric") : t.name(); }

[[noreturn]] void overflow(const QString& from, const ServerType& to) {
  throw DbError("Arithmetic overflow error converting " + from + " to data type " + targetName(to) + ".");
}

// n at a scale not below its own.
Signed at(const ExactNumber& n, int scale, const ServerType& result) {
  Signed v{n.units() < 0, Wide(magnitudeOf(n.units()))};
  if (!v.magnitude.scaleUp(scale - n.scale())) overflow("expression", result);
  return v;
}

Signed sum(const Signed& x, const Signed& y, const ServerType& result) {
  // Like signs add the magnitudes; unlike signs take the smaller from the larger and keep the
  // larger one's sign: 5 + (-8) becomes 8 - 5 with y's sign, -3. Equal magnitudes of unlike sign
  // leave a zero that may still be marked negative, which compute clears.
  Signed r = x;
  if (x.negative == y.negative) {
    if (!r.magnitude.add(y.magnitude)) overflow("expression", result);
  } else if (x.magnitude.compare(y.magnitude) >= 0) {
    r.magnitude.subtract(y.magnitude);
  } else {
    r = y;
    r.magnitude.subtract(x.magnitude);
  }
  return r;
}

void rescale(Signed& v, int from, int to, bool round, const ServerType& result, const QString& source) {
  // A larger scale loses nothing but may outgrow the 256 bits; a smaller one cannot overflow but
  // drops digits, rounded or cut as the caller asks.
  if (to > from) {
    if (!v.magnitude.scaleUp(to - from)) overflow(source, result);
  } else {
    v.magnitude.scaleDown(from - to, round);
  }
}

// The largest magnitude a result of the type holds (negative ones may reach one more for the integer types).
bool holds(const Signed& v, const ServerType& t) {
  if (!v.magnitude.fits128()) return false;
  const u128 m = v.magnitude.low();
  switch (t.kind) {
    case Kind::Decimal: {
      // The limit is on the units, whatever the scale: precision 5 at scale 2 allows up to 99999
      // units, which is 999.99.
      Wide limit(1);
      limit.scaleUp(t.precision);
      return v.magnitude.compare(limit) < 0;
    }
    case Kind::Money: {
      // Precision 10 marks the money type kept in 32 bits; the others use 64. The units are
      // compared, not the whole amount.
      const u128 max = t.precision == 10 ? u128(std::numeric_limits<std::int32_t>::max())
                                         : u128(std::numeric_limits<std::int64_t>::max());
      return m <= max + (v.negative ? 1 : 0);
    }
    case Kind::Integer: {
      // The precision tells the width: 19 is 64 bits, 5 is 16 bits, 3 is unsigned 0 to 255, and
      // the rest take the 32-bit range.
      u128 max = u128(std::numeric_limits<std::int32_t>::max());
      if (t.precision == 19) max = u128(std::numeric_limits<std::int64_t>::max());
      if (t.precision == 5) max = u128(std::numeric_limits<std::int16_t>::max());
      if (t.precision == 3) return !v.negative && m <= 255;
      return m <= max + (v.negative ? 1 : 0);
    }
    default: return true;
  }
}

ExactNumber finish(const Signed& v, int scale, const ServerType& result, const QString& source) {
  // The range check has to come before low(), which drops the upper 128 bits.
  if (!holds(v, result)) overflow(source, result);
  const __int128 m = static_cast<__int128>(v.magnitude.low());
  return {v.negative ? -m : m, scale};
}

int scaleOf(const ServerType& t) { return t.kind == Kind::Integer ? 0 : t.scale; }

[[noreturn]] void refuseText(const QString& text, const ServerType& to, Conversion where) {
  // For an argument the message names just the types; in an expression the integer and date
  // messages also quote the text.
  const bool argument = where == Conversion::Argument;
  switch (to.kind) {
    case Kind::Integer:
      if (argument) throw DbError("Error converting data type varchar to " + to.name() + ".");
      throw DbError("Conversion failed when converting the varchar value '" + text + "' to data type " + to.name() +
                    ".");
    case Kind::Money:
      if (argument) throw DbError("Error converting data type varchar to " + to.name() + ".");
      throw DbError("Cannot convert a char value to money. The char value has incorrect syntax.");
    case Kind::Decimal: throw DbError("Error converting data type varchar to numeric.");
    case Kind::Float: throw DbError("Error converting data type varchar to float.");
    case Kind::DateTime:
      if (argument) throw DbError("Error converting data type varchar to datetime.");
      throw DbError("Conversion failed when converting date and/or time from character string ('" + text + "').");
    default: throw DbError("Error converting data type varchar to " + to.name() + ".");
  }
}

QVariant wholeOrBinary(const ExactNumber& n) {
  if (n.scale() == 0) return QVariant(static_cast<qlonglong>(n.units()));
  return QVariant(n.toDouble());
}

// A bound value of an exact or integer type, in the form a cell keeps it.
QVariant bound(const ExactNumber& n, const ServerType& type) {
  return type.isExact() ? storedValue(n) : wholeOrBinary(n);
}

}  // namespace

ExactNumber ExactNumber::fromDouble(double value) {
  if (!std::isfinite(value)) throw DbError("Arithmetic overflow error converting float to data type numeric.");
  char buffer[64];
  // to_chars writes the shortest text that reads back as the same double, so 0.1 becomes 1 at
  // scale 1 and not its long binary expansion.
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  // Digits, an optional point and an optional exponent, as the shortest form writes them.
  __int128 digits = 0;
  int scale = 0;
  bool negative = false;
  bool afterPoint = false;
  const char* p = buffer;
  for (; p < result.ptr && *p != 'e'; ++p) {
    if (*p == '-') {
      negative = true;
    } else if (*p == '.') {
      afterPoint = true;
    } else {
      digits = digits * 10 + (*p - '0');
      if (afterPoint) ++scale;
    }
  }
  if (p < result.ptr) scale -= std::atoi(p + 1);
  // A negative scale comes from a large value: 1e+25 is read as 1 at scale -25. The missing zeros
  // are multiplied in and the scale becomes 0, provided the result stays below 10^kMaxPrecision.
  if (scale < 0) {
    Wide w{u128(digits)};
    Wide limit(1);
    limit.scaleUp(kMaxPrecision);
    if (!w.scaleUp(-scale) || w.compare(limit) >= 0)
      throw DbError("Arithmetic overflow error converting float to data type numeric.");
    digits = static_cast<__int128>(w.low());
    scale = 0;
  } else if (scale > kMaxPrecision) {
    // Places beyond kMaxPrecision are rounded off, so a value too small for that scale becomes 0
    // and raises no error.
    Wide w{u128(digits)};
    w.scaleDown(scale - kMaxPrecision, true);
    digits = static_cast<__int128>(w.low());
    scale = kMaxPrecision;
  }
  return {negative ? -digits : digits, scale};
}

namespace {

// Reads a plain decimal for both text kinds: surrounding blanks, one sign, digits and one point,
// so ".5" is 5 at scale 1. An exponent, a thousands comma, a second point or a text without digits
// gives no value, and the caller decides whether that is an error.
template <typename View>
std::optional<ExactNumber> readNumber(View text) {
  const View t = text.trimmed();
  qsizetype i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) negative = t[i++] == u'-';
  __int128 units = 0;
  int scale = 0;
  int digits = 0;
  bool point = false;
  bool anyDigit = false;
  for (; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c == u'.' && !point) {
      point = true;
      continue;
    }
    if (c < u'0' || c > u'9') return std::nullopt;
    anyDigit = true;
    // Leading zeros do not use up precision but do count for the scale after the point: "000.05"
    // has one digit and ends as 5 at scale 2.
    if (digits > 0 || c != u'0') ++digits;
    // Tested before the multiplication, so units does not grow past kMaxPrecision digits.
    if (digits > kMaxPrecision || scale == kMaxPrecision) return std::nullopt;
    units = units * 10 + (c.unicode() - u'0');
    if (point) ++scale;
  }
  if (!anyDigit) return std::nullopt;
  return ExactNumber(negative ? -units : units, scale);
}

}  // namespace

std::optional<ExactNumber> ExactNumber::fromText(QStringView text) { return readNumber(text); }

std::optional<ExactNumber> ExactNumber::fromText(QLatin1StringView text) { return readNumber(text); }

// Returns the number of characters written; no terminating zero is added, so callers must pass the
// length on, as text() does.
int ExactNumber::writeText(char (&out)[kMaxTextLength]) const {
  // Written from the last digit back, then moved to the front.
  char* end = out + kMaxTextLength;
  char* p = end;
  u128 rest = magnitudeOf(units_);
  int written = 0;
  // Runs at least once, so 0 gives "0", and goes on until a digit stands before the point. For 5
  // at scale 2 it writes 5, 0, the point and 0 from the back, which reads 0.05.
  do {
    if (written == scale_ && scale_ > 0) *--p = '.';
    *--p = char('0' + int(rest % 10));
    rest /= 10;
    ++written;
  } while (rest != 0 || written <= scale_);
  if (units_ < 0) *--p = '-';
  const int length = int(end - p);
  std::memmove(out, p, std::size_t(length));
  return length;
}

QString ExactNumber::text() const {
  char buffer[kMaxTextLength];
  return QString::fromLatin1(buffer, writeText(buffer));
}

double ExactNumber::toDouble() const {
  // Both exact as doubles: their quotient is the nearest double.
  if (magnitudeOf(units_) < (u128(1) << 53) && scale_ <= 22) {
    // 10^22 is the largest power of ten a double holds exactly, hence 23 entries for the scales 0
    // to 22. The table is built once, at the first call that needs it.
    static const std::array<double, 23> powers = [] {
      std::array<double, 23> p{};
      p[0] = 1;
      for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
      return p;
    }();
    return static_cast<double>(units_) / powers[std::size_t(scale_)];
  }
  // Here the units or the power may not be exact as doubles, and dividing rounded values would
  // round again; the decimal text carries every digit into a single conversion.
  return std::strtod(text().toLatin1().constData(), nullptr);
}

// Chooses the form a cell keeps. Numbers below 10^11 stay an integer or a double; larger ones
// become a count of ten-thousandths, or text, which is the form for more than four places. For
// example, 250000000000.5 is kept as 2500000000005000 units.
StoredForm storedForm(const ExactNumber& n) {
  // 10^11 at the number's scale; past 26 places nothing of 38 digits reaches it.
  constexpr int kWholeDigits = 11;
  const u128 m = magnitudeOf(n.units());
  if (m < 100'000'000'000u || n.scale() > kMaxPrecision - kWholeDigits) return StoredForm::Number;
  // The units test above is a quick way out; this one compares the value itself. 1234567890.12 has
  // 123456789012 units, more than 10^11, but at scale 2 the bound is 10^13, so it stays a Number.
  u128 from = 1;
  for (int i = 0; i < kWholeDigits + n.scale(); ++i) from *= 10;
  if (m < from) return StoredForm::Number;
  if (n.scale() > 4) return StoredForm::Text;
  const u128 units = m * powerOfTen(4 - n.scale());
  return units <= u128(std::numeric_limits<std::int64_t>::max()) ? StoredForm::Units : StoredForm::Text;
}

QVariant storedValue(const ExactNumber& n) {
  switch (storedForm(n)) {
    case StoredForm::Units: return QVariant(static_cast<qlonglong>(storedUnits(n)));
    case StoredForm::Text: return QVariant(n.text());
    case StoredForm::Number: break;
  }
  return wholeOrBinary(n);
}

qint64 storedUnits(const ExactNumber& n) {
  // Meant for numbers whose storedForm is Units: the scale must not exceed 4, or the power would
  // have a negative count of digits.
  return static_cast<qint64>(n.units() * static_cast<__int128>(powerOfTen(4 - n.scale())));
}

ExactNumber compute(QChar op, const ExactNumber& a, const ExactNumber& b, const ServerType& result) {
  const int scale = scaleOf(result);
  Signed r;
  switch (op.toLatin1()) {
    case '+':
    case '-': {
      // At the larger of the two scales the sum is exact, and rounding happens once, at the end:
      // 1.5 + 2.25 is 150 + 225 = 375 at scale 2. Subtraction is the same sum with b's sign
      // turned.
      const int common = std::max(a.scale(), b.scale());
      Signed y = at(b, common, result);
      if (op == u'-') y.negative = !y.negative;
      r = sum(at(a, common, result), y, result);
      rescale(r, common, scale, true, result, "expression");
      break;
    }
    case '*': {
      r.negative = (a.units() < 0) != (b.units() < 0);
      // The product of two 128-bit magnitudes, one 64-bit half of b at a time.
      const u128 ma = magnitudeOf(a.units());
      const u128 mb = magnitudeOf(b.units());
      r.magnitude = Wide(ma);
      // The product is ma times the low half of mb, plus ma times the high half moved up 64 bits.
      // Two 128-bit factors fit in 256 bits, so the results of multiply and add need no check. The
      // scales add up: 1.5 * 2.25 is 15 * 225 = 3375 at scale 3, and a result of scale 2 rounds it
      // to 3.38.
      r.magnitude.multiply(u64(mb));
      if (mb >> 64) {
        Wide high(ma);
        high.multiply(u64(mb >> 64));
        high.shiftUp64();
        r.magnitude.add(high);
      }
      rescale(r, a.scale() + b.scale(), scale, true, result, "expression");
      break;
    }
    case '/':
    case '%': {
      if (b.isZero()) throw DbError("Divide by zero error encountered.");
      if (op == u'/') {
        Wide n(magnitudeOf(a.units()));
        Wide d(magnitudeOf(b.units()));
        // Dividing units by units gives scale a - b, so the dividend is first scaled up by what
        // the result lacks. For 1.00 / 3 at scale 6 the shift is 4, and 1000000 / 3 gives 333333,
        // or 0.333333: cut, not rounded. A negative shift enlarges the divisor instead.
        const int shift = scale - a.scale() + b.scale();
        if (!(shift >= 0 ? n.scaleUp(shift) : d.scaleUp(-shift))) overflow("expression", result);
        r.magnitude = n.divide(d, nullptr);
        r.negative = (a.units() < 0) != (b.units() < 0);
      } else {
        // The remainder takes the dividend's sign.
        const int common = std::max(a.scale(), b.scale());
        // A common scale makes the units comparable: -7.5 % 2 becomes 75 and 20, which leaves 15,
        // so -1.5.
        const Signed x = at(a, common, result);
        x.magnitude.divide(at(b, common, result).magnitude, &r.magnitude);
        r.negative = x.negative;
        rescale(r, common, scale, true, result, "expression");
      }
      break;
    }
    default: throw DbError(QString("The embedded database has no operator '%1'.").arg(op));
  }
  if (r.magnitude.isZero()) r.negative = false;
  return finish(r, scale, result, "expression");
}

ExactNumber convert(const ExactNumber& value, const ServerType& from, const ServerType& to) {
  Signed v{value.units() < 0, Wide(magnitudeOf(value.units()))};
  if (to.kind == Kind::Integer) {
    // Money to an integer rounds; decimal and float cut.
    rescale(v, value.scale(), 0, from.kind == Kind::Money, to, sourceName(from));
    if (to.precision == 1 && !v.magnitude.isZero()) v = Signed{false, Wide(1)};  // bit
  } else {
    // Towards a decimal or money type every source rounds half away from zero: 2.345 at scale 2
    // goes from 2345 to 235 units, 2.35.
    rescale(v, value.scale(), to.scale, true, to, sourceName(from));
  }
  // Clears the sign that a small negative leaves when it is cut to 0. holds refuses a negative
  // sign for precision 3 whatever the magnitude, so -0.4 would otherwise overflow there.
  if (v.magnitude.isZero()) v.negative = false;
  return finish(v, scaleOf(to), to, sourceName(from));
}

ExactNumber numberOfText(const QString& text, const ServerType& to, Conversion where) {
  const QString trimmed = text.trimmed();
  const ServerType varchar{Kind::Text, 0, 0};
  if (to.kind == Kind::Integer) {
    if (trimmed.isEmpty()) return {};
    bool whole = false;
    // A text with a point, such as "12.0", is refused and not cut, and so is one beyond 64 bits.
    // The narrower integer types get their range check in convert below, where "300" overflows
    // precision 3.
    const qlonglong n = trimmed.toLongLong(&whole);
    if (!whole) refuseText(text, to, where);
    return convert(ExactNumber(n, 0), varchar, to);
  }
  // An empty text is no decimal, but it is money 0.
  if (trimmed.isEmpty() && to.kind == Kind::Money) return {0, to.scale};
  const std::optional<ExactNumber> n = ExactNumber::fromText(trimmed);
  if (!n) refuseText(text, to, where);
  return convert(*n, varchar, to);
}

ExactNumber comparedText(const QString& text, const ServerType& number) {
  // Against a decimal the text keeps its own scale, so '1.255' is not rounded to 1.26 before it is
  // compared with a two-place column. For other types it is converted to the number's type first.
  if (number.kind != Kind::Decimal) return numberOfText(text, number, Conversion::Expression);
  const std::optional<ExactNumber> n = ExactNumber::fromText(text);
  if (!n) refuseText(text, number, Conversion::Expression);
  return *n;
}

QVariant toServerValue(const QVariant& value, const ServerType& type, Conversion where) {
  if (value.isNull() || !value.isValid()) return value;
  const bool isMoney = value.metaType() == QMetaType::fromType<Money>();
  switch (type.kind) {
    case Kind::Integer:
    case Kind::Money:
    case Kind::Decimal: {
      // Money's units are ten-thousandths, hence the scale 4 given with them.
      if (isMoney) return bound(convert({value.value<Money>().units(), 4}, {Kind::Money, 19, 4}, type), type);
      switch (value.typeId()) {
        case QMetaType::QString: return bound(numberOfText(value.toString(), type, where), type);
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort: return bound(convert({value.toLongLong(), 0}, {Kind::Integer, 19, 0}, type), type);
        case QMetaType::Double:
        case QMetaType::Float:
          return bound(convert(ExactNumber::fromDouble(value.toDouble()), {Kind::Float, 0, 0}, type), type);
        // A value that is neither text nor a number, such as a date, passes through unconverted.
        default: return value;
      }
    }
    case Kind::Float: {
      if (isMoney) return QVariant(ExactNumber(value.value<Money>().units(), 4).toDouble());
      if (value.typeId() != QMetaType::QString) return value;
      const QString text = value.toString().trimmed();
      // Blank text counts as 0 for a float; other text must be a number as a whole or it is
      // refused.
      bool ok = text.isEmpty();
      const double number = ok ? 0.0 : text.toDouble(&ok);
      if (!ok) refuseText(value.toString(), type, where);
      return QVariant(number);
    }
    case Kind::DateTime: {
      if (value.typeId() != QMetaType::QString) return value;
      const QString text = value.toString();
      // Blank text becomes this base date and not Null; a real Null has already returned at the
      // top.
      if (text.trimmed().isEmpty()) return QVariant(QString("1900-01-01 00:00:00"));
      const std::optional<QDateTime> dt = parseDateText(text);
      if (!dt) refuseText(text, type, where);
      return QVariant(toStoredText(*dt));
    }
    case Kind::Text:
      // A precision of 0 sets no length; otherwise longer text is cut to it without an error.
      if (type.precision > 0 && value.typeId() == QMetaType::QString)
        return QVariant(value.toString().left(type.precision));
      return value;
    case Kind::Unknown: break;
  }
  return value;
}

}  // namespace db::tsql
