/*
 * Describes SQL Server types as a kind with a precision and a scale, and works out the type that
 * two of them give together. Types come in from a loose reading of column declarations, a strict
 * reading of type names, or the short text that spec writes and fromSpec reads back. Precision
 * means length for text, with 0 for max, and digits for integers, money and decimals. The order of
 * Kind matters twice: unionType compares kinds by it, and the spec letters are indexed by it.
 */
#include "ServerType.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstring>

namespace db::tsql {

namespace {

using Kind = ServerType::Kind;

ServerType integer(int digits) { return {Kind::Integer, digits, 0}; }

// The digits of int, bigint, smallint, tinyint and bit.
std::optional<int> integerDigits(const QString& name) {
  if (name == "int" || name == "integer") return 10;
  if (name == "bigint") return 19;
  if (name == "smallint") return 5;
  if (name == "tinyint") return 3;
  if (name == "bit") return 1;
  return std::nullopt;
}

}  // namespace

// The tests look for parts of words and the first hit wins, so their order counts. Text lengths
// are dropped: VARCHAR(20) gives precision 0. A declaration that fits none gives an empty type,
// not an error.
ServerType ServerType::fromDeclared(const QString& declared) {
  const QString t = declared.trimmed().toUpper();
  if (t.isEmpty()) return {};
  if (t.contains("CHAR") || t.contains("TEXT") || t.contains("CLOB")) return {Kind::Text, 0, 0};
  if (t.contains("DATE") || t.contains("TIME")) return {Kind::DateTime, 0, 0};
  // Another word with INT in it, such as MEDIUMINT, counts as int with 10 digits.
  if (t.contains("INT") || t == "BIT") return integer(integerDigits(t.toLower()).value_or(10));
  if (t.startsWith("SMALLMONEY")) return {Kind::Money, 10, 4};
  if (t.startsWith("MONEY")) return {Kind::Money, 19, 4};
  if (t.startsWith("DEC") || t.startsWith("NUMERIC")) {
    static const QRegularExpression size(R"(\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))");
    const auto m = size.match(t);
    // A bare decimal is decimal(18,0), as on the server.
    if (!m.hasMatch()) return {Kind::Decimal, 18, 0};
    // A missing scale is captured as empty text and reads as 0, so DECIMAL(9) becomes
    // decimal(9,0).
    return {Kind::Decimal, m.captured(1).toInt(), m.captured(2).toInt()};
  }
  if (t.contains("REAL") || t.contains("FLOA") || t.contains("DOUB")) return {Kind::Float, 0, 0};
  return {};
}

// The whole text must be a type name with at most two sizes; nullopt tells the caller it is not
// one, or that its sizes do not suit it.
std::optional<ServerType> ServerType::fromName(const QString& name) {
  static const QRegularExpression pattern(R"(^\s*([a-z][a-z0-9]*)\s*(?:\(\s*(\d+|max)\s*(?:,\s*(\d+)\s*)?\))?\s*$)",
                                          QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = pattern.match(name);
  if (!m.hasMatch()) return std::nullopt;
  const QString base = m.captured(1).toLower();
  const QString size = m.captured(2).toLower();
  const bool sized = !size.isEmpty();
  const bool twoSizes = !m.captured(3).isEmpty();
  if (base == "varchar" || base == "nvarchar" || base == "char" || base == "nchar") {
    // Only the var types take max, so char(max) is refused, as is any character type with two
    // sizes.
    if (twoSizes || (size == "max" && base.endsWith("char") && !base.contains("var"))) return std::nullopt;
    // Declared without a length, the server takes one character.
    return ServerType{Kind::Text, !sized ? 1 : (size == "max" ? 0 : size.toInt()), 0};
  }
  if (base == "text" || base == "ntext") return sized ? std::nullopt : std::optional(ServerType{Kind::Text, 0, 0});
  // No type below takes max, and toInt would read it as 0.
  if (sized && size == "max") return std::nullopt;
  if (const auto digits = integerDigits(base)) return sized ? std::nullopt : std::optional(integer(*digits));
  if (base == "money" || base == "smallmoney")
    return sized ? std::nullopt : std::optional(ServerType{Kind::Money, base == "money" ? 19 : 10, 4});
  if (base == "decimal" || base == "dec" || base == "numeric") {
    const int precision = sized ? size.toInt() : 18;
    const int scale = twoSizes ? m.captured(3).toInt() : 0;
    // The scale may equal the precision, as in decimal(4,4), where every digit follows the point.
    if (precision < 1 || precision > kMaxPrecision || scale > precision) return std::nullopt;
    return ServerType{Kind::Decimal, precision, scale};
  }
  if (base == "float" || base == "real") {
    // The size of a float is checked, 1 to 53, but not kept; real takes none.
    if (twoSizes || (sized && (base == "real" || size.toInt() < 1 || size.toInt() > 53))) return std::nullopt;
    return ServerType{Kind::Float, 0, 0};
  }
  if (base == "datetime" || base == "smalldatetime" || base == "date" || base == "datetime2")
    return sized && base != "datetime2" ? std::nullopt : std::optional(ServerType{Kind::DateTime, 0, 0});
  return std::nullopt;
}

// Not every name comes back as it was read: nvarchar(20) returns as varchar(20), real as float and
// date as datetime.
QString ServerType::name() const {
  switch (kind) {
    case Kind::Text: return precision > 0 ? QString("varchar(%1)").arg(precision) : QString("varchar(max)");
    case Kind::Integer:
      switch (precision) {
        case 19: return "bigint";
        case 5: return "smallint";
        case 3: return "tinyint";
        case 1: return "bit";
        default: return "int";
      }
    case Kind::Money: return precision == 10 ? "smallmoney" : "money";
    case Kind::Decimal: return QString("decimal(%1,%2)").arg(precision).arg(scale);
    case Kind::Float: return "float";
    case Kind::DateTime: return "datetime";
    case Kind::Unknown: break;
  }
  return {};
}

namespace {

constexpr char kKindLetters[] = "?timdfw";  // in the order of ServerType::Kind

}  // namespace

// For example, decimal(10,2) becomes d10.2 and varchar(max) becomes t0.0.
QString ServerType::spec() const {
  return QString("%1%2.%3").arg(QChar(kKindLetters[static_cast<int>(kind)])).arg(precision).arg(scale);
}

ServerType ServerType::fromSpec(QStringView spec) {
  if (spec.isEmpty()) return {};
  const char* letter = std::strchr(kKindLetters, spec[0].toLatin1());
  // strchr also finds the string's closing zero when asked for a zero character, so the letter
  // itself is tested too.
  if (!letter || !*letter) return {};
  ServerType t;
  t.kind = static_cast<Kind>(letter - kKindLetters);
  const qsizetype dot = spec.indexOf(u'.');
  // In d10.2 the dot is at 3, so two characters from 1 give precision 10 and the rest gives scale
  // 2.
  t.precision = spec.mid(1, dot - 1).toInt();
  t.scale = spec.mid(dot + 1).toInt();
  return t;
}

// Lets the decimal rules take money and integers: int becomes decimal(10,0) and money
// decimal(19,4). Other kinds give an empty type.
ServerType asDecimal(const ServerType& t) {
  switch (t.kind) {
    case Kind::Decimal: return t;
    case Kind::Money: return {Kind::Decimal, t.precision, 4};
    case Kind::Integer: return {Kind::Decimal, t.precision, 0};
    default: return {};
  }
}

// The one type that can hold values of both; an unknown side yields to the other.
ServerType unionType(const ServerType& a, const ServerType& b) {
  if (!a.isKnown()) return b;
  if (!b.isKnown()) return a;
  // The kinds are listed in the server's order of precedence, lowest first.
  const Kind kind = std::max(a.kind, b.kind);
  // Counts only a side of the kind asked for, so an int beside smallmoney does not widen its 10
  // digits.
  auto digitsOf = [&](Kind k) { return std::max(a.kind == k ? a.precision : 0, b.kind == k ? b.precision : 0); };
  switch (kind) {
    case Kind::Decimal: {
      if (!a.isNumber() || !b.isNumber()) return a.kind == kind ? a : b;
      const ServerType x = asDecimal(a);
      const ServerType y = asDecimal(b);
      const int scale = std::max(x.scale, y.scale);
      // Scale and whole digits are each taken at their largest: decimal(10,2) with int has 2 and
      // 10, which makes decimal(12,2).
      const int whole = std::max(x.precision - x.scale, y.precision - y.scale);
      // The whole digits are kept; the scale gives way.
      return {Kind::Decimal, std::min(whole + scale, kMaxPrecision), std::min(scale, kMaxPrecision - whole)};
    }
    case Kind::Money: return {Kind::Money, digitsOf(Kind::Money), 4};
    case Kind::Integer: return integer(digitsOf(Kind::Integer));
    // Both sides are text here, and one varchar(max) makes the result max; otherwise the longer
    // length wins.
    case Kind::Text: return {Kind::Text, a.precision == 0 || b.precision == 0 ? 0 : digitsOf(Kind::Text), 0};
    default: return a.kind == kind ? a : b;
  }
}

ServerType arithmeticType(QChar op, const ServerType& a, const ServerType& b) {
  if (!a.isNumber() || !b.isNumber()) return {};
  if (a.kind == Kind::Float || b.kind == Kind::Float) return {Kind::Float, 0, 0};
  if (a.kind == Kind::Money || b.kind == Kind::Money) {
    // Money with money or an integer stays money. Beside a decimal it falls through to the decimal
    // rules below.
    if (a.kind != Kind::Decimal && b.kind != Kind::Decimal) {
      // An integer does not widen the result: smallmoney with int stays smallmoney, while one
      // money side makes it money.
      const bool small = (a.kind != Kind::Money || a.precision == 10) && (b.kind != Kind::Money || b.precision == 10);
      return {Kind::Money, small ? 10 : 19, 4};
    }
  } else if (a.kind == Kind::Integer && b.kind == Kind::Integer) {
    // int op int stays int; bigint beside it makes bigint.
    return integer(a.precision == 19 || b.precision == 19 ? 19 : 10);
  }
  // At least one side is a decimal from here on. The examples below use decimal(5,2) and
  // decimal(4,1), in that order.
  const ServerType x = asDecimal(a);
  const ServerType y = asDecimal(b);
  const int p1 = x.precision, s1 = x.scale, p2 = y.precision, s2 = y.scale;
  int precision = 0;
  int scale = 0;
  if (op == '+' || op == '-') {
    scale = std::max(s1, s2);
    const int whole = std::max(p1 - s1, p2 - s2);
    // The extra digit holds a carry: scale 2 and 3 whole digits make decimal(6,2).
    precision = scale + whole + 1;
    // The whole part is kept; the scale gives way.
    if (precision > kMaxPrecision) scale = std::min(scale, kMaxPrecision - whole);
  } else {
    if (op == '*') {
      // The product is decimal(10,3).
      precision = p1 + p2 + 1;
      scale = s1 + s2;
    } else if (op == '/') {
      // The scale is the larger of 6 and 2 + 4 + 1, so 7; the precision is 3 + 1 + 7, giving
      // decimal(11,7).
      scale = std::max(6, s1 + p2 + 1);
      precision = p1 - s1 + s2 + scale;
    } else {
      // A remainder has no more whole digits than the smaller side, here 3, giving decimal(5,2).
      scale = std::max(s1, s2);
      precision = std::min(p1 - s1, p2 - s2) + scale;
    }
    // The whole part is kept while it has fewer than 32 digits; a scale of at
    // least 6 is kept otherwise.
    if (precision > kMaxPrecision) scale = std::min(scale, std::max(6, kMaxPrecision - (precision - scale)));
  }
  // The precision is cut only now, because the scale limits above need its full value.
  return {Kind::Decimal, std::min(precision, kMaxPrecision), scale};
}

}  // namespace db::tsql
