#pragma once
#include <QString>
#include <optional>

namespace db::tsql {

// A value's type on the server, as a table declares it, a literal is written or
// a procedure declares its parameter.
struct ServerType {
  enum class Kind { Unknown, Text, Integer, Money, Decimal, Float, DateTime };
  Kind kind = Kind::Unknown;
  // Integer: its digits (int 10, bigint 19, a literal its own); Money: 19, or 10
  // for smallmoney; Decimal: the precision; Text: the length, 0 for max.
  int precision = 0;
  int scale = 0;

  // From a declared type of the embedded tables: TEXT, VARCHAR(n), INTEGER, BIT,
  // MONEY, DECIMAL(p,s), REAL, DATETIME, ...; what it cannot tell is Unknown.
  static ServerType fromDeclared(const QString& declared);
  // A type as T-SQL names it: "money", "decimal(12,2)", "varchar(max)", "int",
  // "datetime", "float"; nothing for a name the server does not have.
  static std::optional<ServerType> fromName(const QString& name);

  bool isKnown() const { return kind != Kind::Unknown; }
  bool isNumber() const { return kind == Kind::Integer || isExact() || kind == Kind::Float; }
  // Money and decimal: computed exactly, to their scale.
  bool isExact() const { return kind == Kind::Money || kind == Kind::Decimal; }
  // The name CONVERT takes for it: "int", "money", "decimal(19,4)", "datetime", "varchar(max)", "float".
  QString name() const;
  // Every field in a short form ("m19.4", "d12.2", "i1", "?"), as the
  // translator hands a type to the functions it writes into a statement.
  QString spec() const;
  static ServerType fromSpec(QStringView spec);

  friend bool operator==(const ServerType&, const ServerType&) = default;
};

// The most digits a decimal holds.
constexpr int kMaxPrecision = 38;

// The type of `a op b` for '+', '-', '*', '/' and '%' on two numbers: the operand
// of higher precedence decides (float, decimal, money, int), a decimal's
// precision and scale by the server's rules, at most 38 digits. Raises DbError
// where the server refuses the operator for the types.
ServerType arithmeticType(QChar op, const ServerType& a, const ServerType& b);

// The type of a column whose rows come from two selects of a UNION, one
// giving `a` and the other `b`: the type of higher precedence, a decimal wide
// enough for both sides' whole digits and scale. Unknown (a Null) gives way.
ServerType unionType(const ServerType& a, const ServerType& b);

// A number as the decimal it becomes beside a decimal: int is decimal(10,0), a
// literal 3 decimal(1,0), money decimal(19,4).
ServerType asDecimal(const ServerType& t);

}  // namespace db::tsql
