#pragma once
#include "ServerType.h"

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

// Declared types of every table: "DATABASE.table" (table in lower case) -> lower-case column -> type.
using Catalog = QHash<QString, QHash<QString, ServerType>>;
// Each table's lower-case columns in their declared order, for what '*' stands for.
using ColumnOrder = QHash<QString, QStringList>;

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
  // The type each bound value meets in a comparison (an int key, an amount), to
  // which a text is converted before the statement runs; Unknown elsewhere.
  std::vector<ServerType> parameterTypes;
  ProcedureCall call;
};

// One statement of a stored procedure, typed by its parameters' declarations.
struct ProcedureStatementText {
  QString sql;
  std::vector<ServerType> resultTypes;
};

// The parameters a procedure declares in its first statement, as T-SQL would:
//   DECLARE ?1 varchar(max), ?6 decimal(12,2), ?8 money
// Nothing when the statement is no such declaration; DbError naming the
// procedure and the type when a type is not the server's.
std::optional<std::vector<ServerType>> declaredParameters(const QString& statement, const QString& procedure);

// Rewrites the station's T-SQL for the embedded database. Anything it cannot
// express raises DbError naming the construct; it never guesses.
class Translator {
 public:
  Translator(QStringList databases, QString defaultDatabase);

  // The tables' declared types, which decide what '+', '/', dates and ISNULL do.
  void setCatalog(Catalog catalog, ColumnOrder order) {
    catalog_ = std::move(catalog);
    order_ = std::move(order);
  }
  const Catalog& catalog() const { return catalog_; }
  const ColumnOrder& columnOrder() const { return order_; }

  Translation translate(const QString& tsql) const;
  // A stored procedure's statement, already in SQLite's dialect: its arithmetic
  // on amounts made the server's and a value written into an amount converted,
  // by the same rules, `parameters` being the declared type of ?1, ?2, ...
  // (Unknown where it declares none); and its result columns' types.
  ProcedureStatementText procedureStatement(const QString& sqliteText, const std::vector<ServerType>& parameters) const;
  // The type of each column a SELECT in SQLite's dialect gives (a view's), as far
  // as its text tells; a table named alone is one of `database`.
  std::vector<ServerType> selectTypes(const QString& sqliteSelect, const QString& database) const;

  bool isDatabase(const QString& name) const;
  QString canonicalDatabase(const QString& name) const;
  const QString& defaultDatabase() const { return defaultDatabase_; }

 private:
  friend struct Rewriter;
  QStringList databases_;
  QString defaultDatabase_;
  Catalog catalog_;
  ColumnOrder order_;
};

}  // namespace db::tsql
