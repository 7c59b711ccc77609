#pragma once
// Every price, amount and total of the charge road: a whole count of
// ten-thousandths, the server's money precision, so 1000 x 1.1 is 1100 and
// never 1100.0000000000002.
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <compare>
#include <limits>
#include <optional>
#include <stdexcept>

namespace db {

// An amount past what a money column holds (about 922 trillion): raised
// instead of handing on a wrapped value.
class MoneyOverflow : public std::overflow_error {
 public:
  MoneyOverflow() : std::overflow_error("The amount is too large for a money value.") {}
};

class Money {
 public:
  static constexpr qint64 kScale = 10000;

  constexpr Money() = default;
  // A whole amount (1500 pesos).
  static constexpr Money whole(qint64 amount) {
    if (amount > std::numeric_limits<qint64>::max() / kScale || amount < std::numeric_limits<qint64>::min() / kScale)
      throw MoneyOverflow();
    return fromUnits(amount * kScale);
  }
  static constexpr Money fromUnits(qint64 units) {
    Money m;
    m.units_ = units;
    return m;
  }

  // The value of the text's leading number, as a cell is read: blanks before
  // it, a sign, digits and one decimal point; the rest is ignored. Empty or
  // non-numeric text is 0; decimals past the fourth round half away from zero.
  static Money leading(const QString& text);
  // The whole text (blanks around it aside) as a number; nothing for an empty,
  // non-numeric or partly numeric text.
  static std::optional<Money> strict(const QString& text);
  // Whether the text's leading number is past what a money column holds
  // (-922,337,203,685,477.5808 to 922,337,203,685,477.5807): leading and strict read such a text as nothing.
  static bool tooLong(const QString& text);
  // A value as a recordset or a component hands it over: Null and empty text
  // are 0, a text reads by the leading-number rule, a binary number by its
  // shortest decimal form. One past what a money value holds throws MoneyOverflow.
  static Money fromVariant(const QVariant& value);

  qint64 units() const { return units_; }
  bool isZero() const { return units_ == 0; }

  // The shortest plain form: no grouping, no trailing zeros ("1100", "137.5", "-0.25").
  QString text() const;
  // Exactly that many decimals (0 to 4), the last rounded half away from zero
  // ("1100.00", "0.13" for 0.125); group puts that separator between thousands.
  QString fixed(int decimals, QChar group = QChar()) const;
  // What a statement binds: the exact text, which the server converts to money.
  QVariant param() const;
  // A bound value as the drivers hand it on: a money value becomes its text.
  static QVariant bindable(const QVariant& value);

  // Sums, differences and products past the money range throw MoneyOverflow.
  Money operator+(Money other) const;
  Money operator-(Money other) const;
  Money operator-() const;
  Money& operator+=(Money other) { return *this = *this + other; }
  // Products keep four decimals, rounded half away from zero.
  Money operator*(Money other) const;
  Money operator*(qint64 count) const;
  // The quotient to four decimals, rounded half away from zero; nothing for a divisor of 0.
  std::optional<Money> dividedBy(Money divisor) const;

  friend constexpr bool operator==(Money a, Money b) { return a.units_ == b.units_; }
  friend constexpr std::strong_ordering operator<=>(Money a, Money b) { return a.units_ <=> b.units_; }

 private:
  qint64 units_ = 0;
};

}  // namespace db

Q_DECLARE_METATYPE(db::Money)
