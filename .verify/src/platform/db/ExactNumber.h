#pragma once
#include "ServerType.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace db::tsql {

// A number as the server keeps money and decimal: a whole count of units of
// 10^-scale, exact, at most 38 digits.
class ExactNumber {
 public:
  ExactNumber() = default;
  ExactNumber(__int128 units, int scale) : units_(units), scale_(scale) {}

  // The decimal a double stands for: its shortest form that reads back as the
  // same double (0.1 is 0.1, not 0.1000000000000000055).
  static ExactNumber fromDouble(double value);
  // A text as the server reads a number: blanks around it, a sign, digits and
  // one decimal point; nothing for anything else or for a text without digits.
  static std::optional<ExactNumber> fromText(QStringView text);
  // The same read of one-byte characters, for a text SQLite hands over.
  static std::optional<ExactNumber> fromText(QLatin1StringView text);

  // Room for the longest text(): a sign, "0.", 38 digits.
  static constexpr int kMaxTextLength = 42;

  __int128 units() const { return units_; }
  int scale() const { return scale_; }
  bool isZero() const { return units_ == 0; }
  // With every decimal of its scale: "224.9887500", "-0.30", "1500".
  QString text() const;
  // The same characters written into `out`; returns how many.
  int writeText(char (&out)[kMaxTextLength]) const;
  // The nearest double.
  double toDouble() const;

 private:
  __int128 units_ = 0;
  int scale_ = 0;
};

// How a money or decimal value is kept in a cell and handed from one SQLite
// expression to the next. Below a hundred billion it is SQLite's number: a double
// holds every such amount of four places exactly. From there on a double does
// not, so it is a whole count of ten-thousandths, at least kStoredUnitsFrom,
// which no amount below a hundred billion can be. Both keep the amounts' order,
// so comparisons with ordinary amounts, ORDER BY, MIN and MAX stay SQLite's own.
// A decimal too long for that count stays its exact text.
constexpr qint64 kStoredUnitsFrom = 1'000'000'000'000'000;
enum class StoredForm { Number, Units, Text };
StoredForm storedForm(const ExactNumber& n);
// The count of ten-thousandths of a value whose form is Units.
qint64 storedUnits(const ExactNumber& n);
// A money or decimal value as a cell keeps it: a whole or binary number, a count
// of ten-thousandths or its text.
QVariant storedValue(const ExactNumber& n);
// A stored whole number of an exact type: a count of ten-thousandths from
// kStoredUnitsFrom on, else the number itself.
inline ExactNumber fromStoredInteger(qint64 stored) {
  return stored >= kStoredUnitsFrom || stored <= -kStoredUnitsFrom ? ExactNumber(stored, 4) : ExactNumber(stored, 0);
}

// a op b ('+', '-', '*', '/', '%') in the scale of `result` (an exact or integer
// type): exact, then rounded half away from zero to that scale, except '/',
// which cuts as the server's division does. Raises DbError with the server's
// words for a zero divisor or a result `result` cannot hold.
ExactNumber compute(QChar op, const ExactNumber& a, const ExactNumber& b, const ServerType& result);

// A number of type `from` as CAST and CONVERT make it of the exact or integer
// type `to`: rounded half away from zero, except decimal and float to an
// integer type, which cut. Raises DbError when `to` cannot hold it.
ExactNumber convert(const ExactNumber& value, const ServerType& from, const ServerType& to);

// Where a text becomes a number: in an expression, or as a procedure's argument
// (the server words the refusal of each differently).
enum class Conversion { Expression, Argument };

// A text as the number of the integer or exact type `to`; the server's error
// when it is no such number.
ExactNumber numberOfText(const QString& text, const ServerType& to, Conversion where);

// A text compared with a number of type `number`, as the server converts it:
// to an int or money by that type, to a decimal as the very number it spells.
ExactNumber comparedText(const QString& text, const ServerType& number);

// A bound value converted to `type` before the statement sees it, as the server
// converts the value of a typed parameter: texts and numbers to numbers of that
// type, texts to date-times. What the type does not concern is left as it is.
QVariant toServerValue(const QVariant& value, const ServerType& type, Conversion where);

}  // namespace db::tsql
