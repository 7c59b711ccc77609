#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace db::tsql {

enum class TokenKind { Space, Comment, Word, Bracketed, Quoted, String, Number, Param, Punct };

struct Token {
  TokenKind kind;
  QString text;  // as written (strings keep their quotes)
};

// Splits T-SQL into tokens; strings, bracketed names and comments are kept whole.
std::vector<Token> tokenize(const QString& sql);
// The value of a string token ('It''s' -> It's, N'x' -> x).
QString stringValue(const Token& token);

// A column's type on the server, as its table declares it.
struct ServerType {
  enum class Kind { Unknown, Text, Integer, Decimal, Float, DateTime };
  Kind kind = Kind::Unknown;
  int precision = 0;
  int scale = 0;

  // From a declared type: TEXT, VARCHAR(n), INTEGER, BIT, MONEY, DECIMAL(p,s), REAL, DATETIME, ...
  static ServerType fromDeclared(const QString& declared);
  bool isKnown() const { return kind != Kind::Unknown; }
  bool isNumber() const { return kind == Kind::Integer || kind == Kind::Decimal || kind == Kind::Float; }
  // The name CONVERT takes for it: "int", "decimal(19,4)", "datetime", "varchar(max)", "float".
  QString name() const;
};

// Declared types of every table: "DATABASE.table" (table in lower case) -> lower-case column -> type.
using Catalog = QHash<QString, QHash<QString, ServerType>>;

struct CallArgument {
  bool isParameter = false;  // a bound value (?) rather than a literal
  int parameterIndex = 0;    // 0-based, when isParameter
  QVariant literal;          // text, number or Null
};

struct ProcedureCall {
  QString database;  // upper case
  QString name;      // as written
  std::vector<CallArgument> arguments;
};

struct Translation {
  enum class Kind {
    Statement,     // sql holds the SQLite text
    Call,          // call holds the procedure and its arguments
    ObjectOrCall,  // a name alone: a procedure when one exists, else sql selects from the object
  };
  Kind kind = Kind::Statement;
  QString sql;
  int parameterCount = 0;
  bool returnsRows = false;  // a SELECT (or a call, which may return rows)
  // The server's type of each result column as far as the select list tells
  // (a '*' ends it); a column reference is also told by SQLite's declared type.
  std::vector<ServerType> resultTypes;
  ProcedureCall call;
};

// Rewrites the station's T-SQL for the embedded database. Anything it cannot
// express raises DbError naming the construct; it never guesses.
class Translator {
 public:
  Translator(QStringList databases, QString defaultDatabase);

  // The tables' declared types, which decide what '+', '/', dates and ISNULL do.
  void setCatalog(Catalog catalog) { catalog_ = std::move(catalog); }
  const Catalog& catalog() const { return catalog_; }

  Translation translate(const QString& tsql) const;
  // The result columns' types of a statement already in SQLite's dialect (a
  // stored procedure's), by the same rules.
  std::vector<ServerType> resultTypes(const QString& sqliteText) const;

  bool isDatabase(const QString& name) const;
  QString canonicalDatabase(const QString& name) const;
  const QString& defaultDatabase() const { return defaultDatabase_; }

 private:
  friend struct Rewriter;
  QStringList databases_;
  QString defaultDatabase_;
  Catalog catalog_;
};

}  // namespace db::tsql
