#include "TsqlTranslator.h"

#include "DateText.h"
#include "DbError.h"

#include "ExactNumber.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

namespace db::tsql {

// ---------------------------------------------------------------- tokenizer

namespace {

bool isWordStart(QChar c) { return c.isLetter() || c == '_' || c == '@' || c == '#'; }
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '@' || c == '#' || c == '$'; }

}  // namespace

std::vector<Token> tokenize(const QString& sql) {
  std::vector<Token> tokens;
  const int n = sql.size();
  int i = 0;
  auto push = [&](TokenKind kind, int from, int to) { tokens.push_back({kind, sql.mid(from, to - from)}); };

  while (i < n) {
    const QChar c = sql[i];
    const int start = i;
    if (c.isSpace()) {
      while (i < n && sql[i].isSpace()) ++i;
      push(TokenKind::Space, start, i);
    } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
      while (i < n && sql[i] != '\n') ++i;
      push(TokenKind::Comment, start, i);
    } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
      const int end = sql.indexOf("*/", i + 2);
      if (end < 0) throw DbError("Missing end comment mark '*/'.");
      i = end + 2;
      push(TokenKind::Comment, start, i);
    } else if (c == '\'' || ((c == 'N' || c == 'n') && i + 1 < n && sql[i + 1] == '\'')) {
      i += (c == '\'') ? 1 : 2;
      for (;;) {
        if (i >= n) throw DbError("Unclosed quotation mark after the character string '" + sql.mid(start) + "'.");
        if (sql[i] == '\'') {
          if (i + 1 < n && sql[i + 1] == '\'') {
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        ++i;
      }
      push(TokenKind::String, start, i);
    } else if (c == '[') {
      for (++i;; ++i) {
        if (i >= n) throw DbError("Unclosed bracketed name starting with '" + sql.mid(start, 20) + "'.");
        if (sql[i] == ']') {
          if (i + 1 < n && sql[i + 1] == ']') {
            ++i;
            continue;
          }
          ++i;
          break;
        }
      }
      push(TokenKind::Bracketed, start, i);
    } else if (c == '"') {
      const int end = sql.indexOf('"', i + 1);
      if (end < 0) throw DbError("Unclosed quoted name starting with '" + sql.mid(start, 20) + "'.");
      i = end + 1;
      push(TokenKind::Quoted, start, i);
    } else if (c.isDigit() || (c == '.' && i + 1 < n && sql[i + 1].isDigit())) {
      while (i < n && sql[i].isDigit()) ++i;
      if (i < n && sql[i] == '.') {
        ++i;
        while (i < n && sql[i].isDigit()) ++i;
      }
      if (i < n && (sql[i] == 'e' || sql[i] == 'E') && i + 1 < n &&
          (sql[i + 1].isDigit() || ((sql[i + 1] == '-' || sql[i + 1] == '+') && i + 2 < n && sql[i + 2].isDigit()))) {
        i += 2;
        while (i < n && sql[i].isDigit()) ++i;
      }
      push(TokenKind::Number, start, i);
    } else if (isWordStart(c)) {
      while (i < n && isWordChar(sql[i])) ++i;
      push(TokenKind::Word, start, i);
    } else if (c == '?') {
      ++i;
      while (i < n && sql[i].isDigit()) ++i;
      push(TokenKind::Param, start, i);
    } else {
      static const QStringList twoChar{"<>", "<=", ">=", "!=", "||", "!<", "!>"};
      if (i + 1 < n && twoChar.contains(sql.mid(i, 2)))
        i += 2;
      else
        ++i;
      push(TokenKind::Punct, start, i);
    }
  }
  return tokens;
}

QString stringValue(const Token& token) {
  QString t = token.text;
  if (t.startsWith('N') || t.startsWith('n')) t.remove(0, 1);
  return t.mid(1, t.size() - 2).replace("''", "'");
}

// ---------------------------------------------------------------- helpers

namespace {

bool isKeyword(const Token& t, const char* word) {
  return t.kind == TokenKind::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}
bool isPunct(const Token& t, const char* p) { return t.kind == TokenKind::Punct && t.text == QLatin1String(p); }
bool isBlank(const Token& t) { return t.kind == TokenKind::Space || t.kind == TokenKind::Comment; }

Token space() { return {TokenKind::Space, " "}; }
Token word(const QString& w) { return {TokenKind::Word, w}; }
Token quoted(const QString& text) {
  QString t = text;
  return {TokenKind::String, "'" + t.replace("'", "''") + "'"};
}

const QStringList& statementKeywords() {
  static const QStringList words{"SELECT", "INSERT", "UPDATE",   "DELETE", "WITH",   "CREATE",  "DROP",  "ALTER",
                                 "BEGIN",  "COMMIT", "ROLLBACK", "PRAGMA", "VALUES", "REPLACE", "SET",   "DECLARE",
                                 "IF",     "WHILE",  "TRUNCATE", "MERGE",  "GO",     "PRINT",   "RETURN"};
  return words;
}

// Indexes of the tokens that are not blanks or comments.
std::vector<std::size_t> significant(const std::vector<Token>& tokens) {
  std::vector<std::size_t> sig;
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (!isBlank(tokens[i])) sig.push_back(i);
  return sig;
}

QString joinTokens(const std::vector<Token>& tokens) {
  QString out;
  for (const Token& t : tokens) out += t.text;
  return out;
}

// ---------------------------------------------------------------- server types

}  // namespace

namespace {

using Kind = ServerType::Kind;

// A literal's type as the server gives it: 3 an int of one digit, 0.10
// decimal(2,2), 151.00 decimal(5,2), 1e3 a float.
ServerType typeOfNumber(const QString& literal) {
  if (literal.contains('e', Qt::CaseInsensitive)) return {Kind::Float, 0, 0};
  const int dot = static_cast<int>(literal.indexOf('.'));
  const QString whole = dot < 0 ? literal : literal.left(dot);
  int digits = static_cast<int>(whole.size());
  for (const QChar c : whole) {
    if (c != u'0') break;
    --digits;
  }
  const int scale = dot < 0 ? 0 : static_cast<int>(literal.size()) - dot - 1;
  const int precision = std::min(std::max(digits + scale, 1), kMaxPrecision);
  if (dot < 0 && (digits <= 9 || literal.toLongLong() <= std::numeric_limits<std::int32_t>::max()))
    return {Kind::Integer, precision, 0};
  return {Kind::Decimal, precision, scale};
}

QString unquoteName(const Token& t) {
  if (t.kind == TokenKind::Bracketed || t.kind == TokenKind::Quoted) return t.text.mid(1, t.text.size() - 2);
  return t.text;
}

// ---------------------------------------------------------------- tree of parenthesised groups

struct Node {
  Token token;                               // used when group is empty
  std::unique_ptr<std::vector<Node>> group;  // '(' children ')' when set
  bool bare = false;                         // a group written without parentheses (CASE ... END, f(x))
  ServerType type;                           // known when a rewrite made the node
  bool isGroup() const { return group != nullptr; }
};
using Seq = std::vector<Node>;

Node& at(Seq& s, int i) { return s[static_cast<std::size_t>(i)]; }
const Node& at(const Seq& s, int i) { return s[static_cast<std::size_t>(i)]; }

Node leaf(Token t) {
  Node n;
  n.token = std::move(t);
  return n;
}
Node groupNode(Seq inner, bool bare, ServerType type = {}) {
  Node n;
  n.group = std::make_unique<Seq>(std::move(inner));
  n.bare = bare;
  n.type = type;
  return n;
}

Seq buildTree(const std::vector<Token>& tokens, std::size_t& i, bool nested) {
  Seq seq;
  while (i < tokens.size()) {
    const Token& t = tokens[i];
    if (isPunct(t, "(")) {
      ++i;
      seq.push_back(groupNode(buildTree(tokens, i, true), false));
      continue;
    }
    if (isPunct(t, ")")) {
      if (!nested) throw DbError("Incorrect syntax near ')'.");
      ++i;
      return seq;
    }
    seq.push_back(leaf(t));
    ++i;
  }
  if (nested) throw DbError("Incorrect syntax: a '(' is not closed.");
  return seq;
}

void flatten(const Seq& seq, std::vector<Token>& out) {
  for (const Node& n : seq) {
    if (n.isGroup()) {
      if (!n.bare) out.push_back({TokenKind::Punct, "("});
      flatten(*n.group, out);
      if (!n.bare) out.push_back({TokenKind::Punct, ")"});
    } else {
      out.push_back(n.token);
    }
  }
}

bool nodeIsBlank(const Node& n) { return !n.isGroup() && isBlank(n.token); }
bool nodeIsKeyword(const Node& n, const char* w) { return !n.isGroup() && isKeyword(n.token, w); }
bool nodeIsPunct(const Node& n, const char* p) { return !n.isGroup() && isPunct(n.token, p); }
bool nodeIsString(const Node& n) { return !n.isGroup() && n.token.kind == TokenKind::String; }

int nextSig(const Seq& s, int i) {
  for (++i; i < static_cast<int>(s.size()); ++i)
    if (!nodeIsBlank(at(s, i))) return i;
  return -1;
}
int prevSig(const Seq& s, int i) {
  for (--i; i >= 0; --i)
    if (!nodeIsBlank(at(s, i))) return i;
  return -1;
}

// Moves nodes [first, last] out of s, leaving `replacement` in their place.
Seq takeRange(Seq& s, int first, int last, Node replacement) {
  Seq taken(std::make_move_iterator(s.begin() + first), std::make_move_iterator(s.begin() + last + 1));
  s.erase(s.begin() + first + 1, s.begin() + last + 1);
  at(s, first) = std::move(replacement);
  return taken;
}

// fn(a[, b]) as one node.
Node callNode(const QString& fn, Seq a, Seq b, ServerType type) {
  Seq args = std::move(a);
  if (!b.empty()) args.push_back(leaf({TokenKind::Punct, ","}));
  for (Node& n : b) args.push_back(std::move(n));
  Seq call;
  call.push_back(leaf(word(fn)));
  call.push_back(groupNode(std::move(args), false));
  return groupNode(std::move(call), true, type);
}

Seq seqOf(Node n) {
  Seq s;
  s.push_back(std::move(n));
  return s;
}

// Reserved words that end a table reference rather than name its alias.
bool isClauseWord(const Token& t) {
  static const QStringList words{"WHERE",  "ON",    "LEFT",  "RIGHT",  "INNER",  "OUTER",     "FULL",   "CROSS",
                                 "JOIN",   "ORDER", "GROUP", "HAVING", "SET",    "UNION",     "VALUES", "WITH",
                                 "SELECT", "FROM",  "AND",   "OR",     "EXCEPT", "INTERSECT", "LIMIT",  "INTO",
                                 "AS",     "NOT",   "WHEN",  "THEN",   "ELSE",   "END"};
  return t.kind == TokenKind::Word && words.contains(t.text.toUpper());
}

}  // namespace

// ---------------------------------------------------------------- rewriting

struct Rewriter {
  const Translator& tr;
  // The statement's tables: alias or table name (lower case) -> catalog key, and keys in order.
  QHash<QString, QString> tableNames;
  QStringList tableOrder;
  // Subqueries named in FROM, typed like tables: "#alias" -> its columns in order.
  QHash<QString, std::vector<std::pair<QString, ServerType>>> derived;
  // Those whose columns a '*' over a table the statement does not know leaves uncounted.
  QSet<QString> uncounted;
  // A procedure's statement: its declared parameters (?1 first); null for the station's T-SQL.
  const std::vector<ServerType>* parameters = nullptr;

  bool procedureText() const { return parameters != nullptr; }

  // DB..name and DB.dbo.name become DB.name.
  std::vector<Token> qualifyNames(const std::vector<Token>& in) const {
    std::vector<Token> out;
    for (std::size_t i = 0; i < in.size(); ++i) {
      const Token& t = in[i];
      if (t.kind == TokenKind::Word && i + 2 < in.size() && isPunct(in[i + 1], ".")) {
        std::size_t j = i + 2;
        bool twoDots = false;
        if (isPunct(in[j], ".")) {
          twoDots = true;
          ++j;
        } else if (isKeyword(in[j], "dbo") && j + 1 < in.size() && isPunct(in[j + 1], ".")) {
          twoDots = true;
          j += 2;
        }
        if (twoDots) {
          while (j < in.size() && in[j].kind == TokenKind::Space) ++j;
          if (!tr.isDatabase(t.text)) throw DbError("Database '" + t.text + "' does not exist.");
          out.push_back(word(tr.canonicalDatabase(t.text)));
          out.push_back({TokenKind::Punct, "."});
          i = j - 1;
          continue;
        }
      }
      out.push_back(t);
    }
    return out;
  }

  // Every DB.table of the statement with its alias, so columns find their declared types.
  void collectTables(const std::vector<Token>& tokens) {
    const std::vector<std::size_t> sig = significant(tokens);
    for (std::size_t k = 0; k + 2 < sig.size(); ++k) {
      const Token& database = tokens[sig[k]];
      const Token& table = tokens[sig[k + 2]];
      if (database.kind != TokenKind::Word || !isPunct(tokens[sig[k + 1]], ".") || !tr.isDatabase(database.text) ||
          (table.kind != TokenKind::Word && table.kind != TokenKind::Bracketed))
        continue;
      const QString name = unquoteName(table).toLower();
      const QString key = tr.canonicalDatabase(database.text) + "." + name;
      tableOrder << key;
      tableNames.insert(name, key);
      // An upsert's new row goes by "excluded".
      if (k > 0 && isKeyword(tokens[sig[k - 1]], "INTO")) tableNames.insert("excluded", key);
      std::size_t m = k + 3;
      if (m < sig.size() && isKeyword(tokens[sig[m]], "AS")) ++m;
      if (m < sig.size() && (tokens[sig[m]].kind == TokenKind::Bracketed ||
                             (tokens[sig[m]].kind == TokenKind::Word && !isClauseWord(tokens[sig[m]]))))
        tableNames.insert(unquoteName(tokens[sig[m]]).toLower(), key);
    }
  }

  ServerType columnType(const QString& qualifier, const QString& column) const {
    const QString c = column.toLower();
    auto typeIn = [&](const QString& key) -> std::optional<ServerType> {
      if (key.startsWith('#')) {
        const auto table = derived.constFind(key);
        if (table == derived.constEnd()) return std::nullopt;
        for (const auto& [name, type] : *table)
          if (name == c) return type;
        return std::nullopt;
      }
      const auto table = tr.catalog().constFind(key);
      if (table == tr.catalog().constEnd()) return std::nullopt;
      const auto type = table->constFind(c);
      if (type == table->constEnd()) return std::nullopt;
      return *type;
    };
    if (!qualifier.isEmpty()) {
      const auto key = tableNames.constFind(qualifier.toLower());
      if (key == tableNames.constEnd()) return {};
      return typeIn(*key).value_or(ServerType{});
    }
    for (const QString& key : tableOrder)
      if (auto type = typeIn(key)) return *type;
    return {};
  }

  static void refuseUnsupported(const std::vector<Token>& tokens) {
    QString previousWord;
    for (const Token& t : tokens) {
      if (t.kind != TokenKind::Word) continue;
      if (t.text.startsWith('@'))
        throw DbError("The embedded database does not support T-SQL variables (" + t.text + ").");
      if (t.text.startsWith('#'))
        throw DbError("The embedded database does not support temporary tables (" + t.text + ").");
      if (isKeyword(t, "INTO") && previousWord.compare("INSERT", Qt::CaseInsensitive) != 0)
        throw DbError("The embedded database does not support SELECT ... INTO.");
      previousWord = t.text;
    }
  }

  // Table hints such as WITH (NOLOCK) mean nothing to the embedded database.
  static void dropTableHints(Seq& s) {
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
      if (!nodeIsKeyword(at(s, i), "WITH")) continue;
      const int g = nextSig(s, i);
      if (g < 0 || !at(s, g).isGroup()) continue;
      const Seq& inner = *at(s, g).group;
      const int first = nextSig(inner, -1);
      static const QStringList hints{"NOLOCK", "ROWLOCK", "READUNCOMMITTED", "UPDLOCK", "HOLDLOCK", "READPAST"};
      if (first < 0 || at(inner, first).isGroup() || !hints.contains(at(inner, first).token.text.toUpper())) continue;
      s.erase(s.begin() + i, s.begin() + g + 1);
      --i;
    }
  }

  // CASE ... END becomes one node, so it is an operand like any other.
  static void groupCaseExpressions(Seq& s) {
    for (int i = static_cast<int>(s.size()) - 1; i >= 0; --i) {
      if (!nodeIsKeyword(at(s, i), "CASE")) continue;
      int depth = 0;
      int end = -1;
      for (int k = i; k < static_cast<int>(s.size()) && end < 0; ++k) {
        if (nodeIsKeyword(at(s, k), "CASE")) ++depth;
        if (nodeIsKeyword(at(s, k), "END") && --depth == 0) end = k;
      }
      if (end < 0) throw DbError("Incorrect syntax near the keyword 'CASE': no END.");
      if (i == nextSig(s, -1) && end == prevSig(s, static_cast<int>(s.size()))) return;  // already one CASE
      Node grouped = groupNode({}, true);
      *grouped.group = takeRange(s, i, end, Node{});
      at(s, i) = std::move(grouped);
    }
  }

  // ---- types of operands

  struct Unit {
    int first = -1;
    int last = -1;
  };

  static bool isFunctionName(const Node& n) {
    return !n.isGroup() && n.token.kind == TokenKind::Word && !isClauseWord(n.token) && !isKeyword(n.token, "IN") &&
           !isKeyword(n.token, "EXISTS") && !isKeyword(n.token, "IS") && !isKeyword(n.token, "LIKE") &&
           !isKeyword(n.token, "BETWEEN");
  }
  static bool isCall(const Seq& s, int name) {
    return name + 1 < static_cast<int>(s.size()) && isFunctionName(at(s, name)) && at(s, name + 1).isGroup() &&
           !at(s, name + 1).bare;
  }

  static bool isOperandEnd(const Node& n) {
    if (n.isGroup()) return true;
    switch (n.token.kind) {
      case TokenKind::String:
      case TokenKind::Number:
      case TokenKind::Param:
      case TokenKind::Bracketed:
      case TokenKind::Quoted: return true;
      case TokenKind::Word: {
        static const QStringList notOperands{"SELECT", "WHERE", "AND",  "OR",     "NOT",      "ON",     "SET",
                                             "WHEN",   "THEN",  "ELSE", "BY",     "AS",       "VALUES", "IS",
                                             "LIKE",   "IN",    "CASE", "RETURN", "DISTINCT", "HAVING", "BETWEEN"};
        return !notOperands.contains(n.token.text.toUpper());
      }
      default: return false;
    }
  }

  static Unit unitEndingAt(const Seq& s, int last) {
    Unit u{last, last};
    if (at(s, last).isGroup()) {
      if (last > 0 && !at(s, last).bare && isCall(s, last - 1)) u.first = last - 1;
      return u;
    }
    while (u.first >= 2 && nodeIsPunct(at(s, u.first - 1), ".")) u.first -= 2;
    return u;
  }

  static Unit unitStartingAt(const Seq& s, int first) {
    Unit u{first, first};
    if (at(s, first).isGroup()) return u;
    if (isCall(s, first)) {
      u.last = first + 1;
      return u;
    }
    while (u.last + 2 < static_cast<int>(s.size()) && nodeIsPunct(at(s, u.last + 1), ".")) u.last += 2;
    return u;
  }

  // The type of s[from, to): its first operand decides, as the server's precedence
  // makes the station's expressions come out.
  ServerType typeOfRange(const Seq& s, int from, int to) const {
    int first = nextSig(s, from - 1);
    if (first < 0 || first >= to) return {};
    if (nodeIsKeyword(at(s, first), "SELECT")) {
      first = nextSig(s, first);
      if (first >= 0 && (nodeIsKeyword(at(s, first), "DISTINCT") || nodeIsKeyword(at(s, first), "ALL")))
        first = nextSig(s, first);
      if (first < 0 || first >= to) return {};
    }
    for (int k = first; k < to; ++k)
      if (nodeIsPunct(at(s, k), "||")) return {Kind::Text, 0, 0};
    // A CASE that is all of its parentheses stays ungrouped: SUM(CASE ... END).
    if (nodeIsKeyword(at(s, first), "CASE")) return typeOfCase(s, first, to);
    return typeOfOperand(s, operandStartingAt(s, first));
  }

  ServerType typeOfCase(const Seq& c, int from = 0, int to = -1) const {
    for (int k = from; k < (to < 0 ? static_cast<int>(c.size()) : to); ++k) {
      if (!nodeIsKeyword(at(c, k), "THEN") && !nodeIsKeyword(at(c, k), "ELSE")) continue;
      const int v = nextSig(c, k);
      if (v < 0) break;
      const ServerType t = typeOfUnit(c, unitStartingAt(c, v));
      if (t.isKnown()) return t;
    }
    return {};
  }

  static int firstComma(const Seq& args) {
    for (int k = 0; k < static_cast<int>(args.size()); ++k)
      if (nodeIsPunct(at(args, k), ",")) return k;
    return -1;
  }

  ServerType typeOfCall(const QString& name, const Seq& args) const {
    const QString fn = name.toLower();
    const int comma = firstComma(args);
    const int firstEnd = comma < 0 ? static_cast<int>(args.size()) : comma;
    static const QStringList dates{"getdate", "getutcdate", "dateadd", "tsql_date", "tsql_dateadd"};
    if (dates.contains(fn)) return {Kind::DateTime, 0, 0};
    if (fn == "tsql_convert") {
      const int a = nextSig(args, -1);
      return a >= 0 && nodeIsString(at(args, a)) ? ServerType::fromDeclared(stringValue(at(args, a).token))
                                                 : ServerType{};
    }
    // A statement the driver wrote before (a view's): its exact operations name their types.
    if (fn == "tsql_sum" || fn == "tsql_exact") {
      const int a = nextSig(args, -1);
      if (a < 0 || !nodeIsString(at(args, a))) return {};
      const QStringList spec = stringValue(at(args, a).token).split('|');
      if (fn == "tsql_sum") {
        const ServerType t = ServerType::fromSpec(spec[0]);
        return t.kind == Kind::Money ? t
               : t.isExact()         ? ServerType{Kind::Decimal, kMaxPrecision, t.scale}
                                     : ServerType{};
      }
      if (spec.size() < 3 || spec[0].size() != 1) return {};
      const ServerType x = ServerType::fromSpec(spec[1]);
      const ServerType y = ServerType::fromSpec(spec[2]);
      if (spec[0] == "c") return y;
      return x.isNumber() && y.isNumber() ? arithmeticType(spec[0][0], x, y) : ServerType{};
    }
    if (fn == "cast") {
      QString type;
      bool afterAs = false;
      for (const Node& n : args) {
        if (afterAs && !n.isGroup()) type += n.token.text;
        afterAs = afterAs || nodeIsKeyword(n, "AS");
      }
      return ServerType::fromDeclared(type);
    }
    static const QStringList firstArgument{"ifnull", "isnull", "coalesce", "sum", "min", "max", "abs", "round", "avg"};
    if (firstArgument.contains(fn)) return typeOfRange(args, 0, firstEnd);
    static const QStringList text{"ltrim", "rtrim",   "trim",      "upper", "lower", "substring", "substr", "left",
                                  "right", "replace", "host_name", "char",  "space", "datename",  "str"};
    if (text.contains(fn)) return {Kind::Text, 0, 0};
    static const QStringList whole{"count", "len", "datepart", "day", "month", "year", "charindex", "datediff"};
    if (whole.contains(fn)) return {Kind::Integer, 0, 0};
    return {};
  }

  ServerType typeOfUnit(const Seq& s, const Unit& u) const {
    const Node& head = at(s, u.first);
    if (head.type.isKnown()) return head.type;
    if (head.isGroup())
      return head.bare ? typeOfCase(*head.group) : typeOfRange(*head.group, 0, static_cast<int>(head.group->size()));
    const Token& t = head.token;
    if (t.kind == TokenKind::String) return {Kind::Text, 0, 0};
    if (t.kind == TokenKind::Number) return typeOfNumber(t.text);
    if (t.kind == TokenKind::Param) return parameterType(t);
    if (isKeyword(t, "NULL")) return {};
    if (u.last > u.first && at(s, u.last).isGroup()) return typeOfCall(t.text, *at(s, u.last).group);
    const Node& name = at(s, u.last);
    if (name.isGroup() || (name.token.kind != TokenKind::Word && name.token.kind != TokenKind::Bracketed &&
                           name.token.kind != TokenKind::Quoted))
      return {};
    const QString qualifier = u.last - 2 >= u.first ? unquoteName(at(s, u.last - 2).token) : QString();
    return columnType(qualifier, unquoteName(name.token));
  }

  // A procedure's ?N by its declaration.
  ServerType parameterType(const Token& t) const {
    if (!parameters) return {};
    const int number = t.text.mid(1).toInt();
    return number >= 1 && number <= static_cast<int>(parameters->size()) ? (*parameters)[std::size_t(number - 1)]
                                                                         : ServerType{};
  }

  // ---- functions

  void rewriteFunctions(Seq& s) const {
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
      if (!isCall(s, i)) continue;
      Node& n = at(s, i);
      Seq& args = *at(s, i + 1).group;
      const QString name = n.token.text.toUpper();
      if (name == "ISNULL") {
        n.token.text = "IFNULL";
        convertFallback(args);
      } else if (name == "CONVERT") {
        n.token.text = "tsql_convert";
        quoteFirstArgument(args);
        if (!convertToNumber(s, i)) styleByValueType(args);
      } else if (name == "CAST") {
        if (!castToNumber(s, i)) castToDateTime(s, i);
      } else if (name == "DATEPART" || name == "DATENAME" || name == "DATEADD" || name == "DATEDIFF") {
        n.token.text = name.toLower();
        quoteFirstArgument(args);
      } else if (name == "SUM") {
        sumExactly(s, i);
      }
    }
  }

  // A procedure's text keeps SQLite's functions; only its conversions to money
  // and decimal and its sums of them are the server's.
  void rewriteExactFunctions(Seq& s) const {
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
      if (!isCall(s, i)) continue;
      const QString name = at(s, i).token.text.toUpper();
      if (name == "CAST") castToNumber(s, i);
      if (name == "SUM") sumExactly(s, i);
    }
  }

  // A sum of amounts is exact: money, or a decimal of 38 digits at the amounts' scale.
  void sumExactly(Seq& s, int name) const {
    Seq& args = *at(s, name + 1).group;
    const ServerType t = typeOfRange(args, 0, static_cast<int>(args.size()));
    if (!t.isExact()) return;
    const ServerType total = t.kind == Kind::Money ? t : ServerType{Kind::Decimal, kMaxPrecision, t.scale};
    const int first = nextSig(args, -1);
    if (first >= 0 && nodeIsKeyword(at(args, first), "DISTINCT")) {
      // SQLite takes DISTINCT only in an aggregate of one argument: its own SUM, made exact after.
      Seq sum = takeRange(s, name, name + 1, Node{});
      at(s, name) = exactCast(std::move(sum), {}, total);
      return;
    }
    Seq value = std::move(args);
    takeRange(s, name, name + 1, callNode("tsql_sum", seqOf(leaf(quoted(t.spec()))), std::move(value), total));
  }

  static bool isNumberType(const std::optional<ServerType>& t) { return t && t->isNumber(); }

  // CONVERT(decimal(12,2), x[, style]) as the server converts x's type to it.
  bool convertToNumber(Seq& s, int name) const {
    Seq& args = *at(s, name + 1).group;
    const std::optional<ServerType> target = ServerType::fromName(stringValue(at(args, 0).token));
    if (!isNumberType(target)) return false;
    const int typeComma = firstComma(args);
    int end = static_cast<int>(args.size());
    for (int k = typeComma + 1; k < end; ++k)
      if (nodeIsPunct(at(args, k), ",")) end = k;
    const ServerType from = typeOfRange(args, typeComma + 1, end);
    Seq value(std::make_move_iterator(args.begin() + typeComma + 1), std::make_move_iterator(args.begin() + end));
    takeRange(s, name, name + 1, exactCast(std::move(value), from, *target));
    return true;
  }

  // CAST(x AS money) converts as CONVERT(money, x) does; SQLite's own cast would
  // neither round nor refuse. A procedure's casts to int, REAL and TEXT stay SQLite's.
  bool castToNumber(Seq& s, int name) const {
    Seq& args = *at(s, name + 1).group;
    int as = -1;
    for (int k = 0; k < static_cast<int>(args.size()); ++k)
      if (nodeIsKeyword(at(args, k), "AS")) as = k;
    if (as < 0) return false;
    std::vector<Token> typeTokens;
    for (int k = as + 1; k < static_cast<int>(args.size()); ++k) {
      if (at(args, k).isGroup()) {
        typeTokens.push_back({TokenKind::Punct, "("});
        flatten(*at(args, k).group, typeTokens);
        typeTokens.push_back({TokenKind::Punct, ")"});
      } else {
        typeTokens.push_back(at(args, k).token);
      }
    }
    const std::optional<ServerType> target = ServerType::fromName(joinTokens(typeTokens));
    if (!isNumberType(target) || (procedureText() && !target->isExact())) return false;
    const ServerType from = typeOfRange(args, 0, as);
    Seq value(std::make_move_iterator(args.begin()), std::make_move_iterator(args.begin() + as));
    takeRange(s, name, name + 1, exactCast(std::move(value), from, *target));
    return true;
  }

  // ISNULL(x, y) answers in x's type: ISNULL(intcol, '') is 0, ISNULL(datecol, '') 1900-01-01.
  void convertFallback(Seq& args) const {
    const int comma = firstComma(args);
    if (comma < 0) throw DbError("The isnull function requires 2 argument(s).");
    const ServerType x = typeOfRange(args, 0, comma);
    const int y = nextSig(args, comma);
    if (!x.isKnown() || y < 0 || nodeIsKeyword(at(args, y), "NULL")) return;
    const ServerType fallback = typeOfRange(args, comma + 1, static_cast<int>(args.size()));
    if (fallback.kind == x.kind && (x.kind != Kind::Decimal || fallback.scale == x.scale)) return;
    if (x.kind == Kind::Text) return;  // the fallback's text is what the server shows
    Seq value(std::make_move_iterator(args.begin() + comma + 1), std::make_move_iterator(args.end()));
    args.erase(args.begin() + comma + 1, args.end());
    args.push_back(callNode("tsql_convert", seqOf(leaf(quoted(x.name()))), std::move(value), x));
  }

  // CONVERT(varchar, date) without a style takes the server's default style; a
  // style means nothing for a value that is already text.
  void styleByValueType(Seq& args) const {
    const int typeComma = firstComma(args);
    int styleComma = -1;
    for (int k = typeComma + 1; k < static_cast<int>(args.size()); ++k)
      if (nodeIsPunct(at(args, k), ",")) {
        styleComma = k;
        break;
      }
    const QString target = stringValue(at(args, 0).token);
    if (!target.contains("char")) return;
    const ServerType value =
        typeOfRange(args, typeComma + 1, styleComma < 0 ? static_cast<int>(args.size()) : styleComma);
    if (styleComma < 0 && value.kind == Kind::DateTime) {
      args.push_back(leaf({TokenKind::Punct, ","}));
      args.push_back(leaf({TokenKind::Number, "0"}));
    } else if (styleComma >= 0 && value.kind == Kind::Text) {
      args.erase(args.begin() + styleComma, args.end());
    }
  }

  // CAST(x AS datetime) converts as CONVERT(datetime, x) does: SQLite's own cast
  // would read the date's text as a number.
  static void castToDateTime(Seq& s, int name) {
    Seq& args = *at(s, name + 1).group;
    int as = -1;
    for (int k = 0; k < static_cast<int>(args.size()); ++k)
      if (nodeIsKeyword(at(args, k), "AS")) as = k;
    if (as < 0) return;
    QString type;
    for (int k = as + 1; k < static_cast<int>(args.size()); ++k) {
      if (at(args, k).isGroup()) return;  // a length or a precision: not a date type
      type += at(args, k).token.text;
    }
    type = type.trimmed().toLower();
    if (!type.startsWith("datetime") && type != "smalldatetime" && type != "date") return;
    const ServerType target = ServerType::fromDeclared(type);
    args.erase(args.begin() + as, args.end());
    Seq value = std::move(args);
    takeRange(s, name, name + 1, callNode("tsql_convert", seqOf(leaf(quoted(type))), std::move(value), target));
  }

  // CONVERT(varchar(10), ...) and DATEPART(dw, ...) name a type or a part, not a value.
  static void quoteFirstArgument(Seq& args) {
    const int comma = firstComma(args);
    if (comma < 0) throw DbError("Incorrect syntax: CONVERT or DATEPART needs two arguments.");
    std::vector<Token> first;
    Seq head(std::make_move_iterator(args.begin()), std::make_move_iterator(args.begin() + comma));
    flatten(head, first);
    args.erase(args.begin(), args.begin() + comma);
    args.insert(args.begin(), leaf(quoted(joinTokens(first).trimmed().toLower())));
  }

  // Works on one level of parentheses after its groups are done.
  // `collate` false: the level holds a date call's arguments, which take no collation.
  void rewriteLevel(Seq& s, bool collate = true) const {
    groupCaseExpressions(s);
    for (int i = 0; i < static_cast<int>(s.size()); ++i)
      if (at(s, i).isGroup()) rewriteLevel(*at(s, i).group, collatesInside(s, i, collate));
    dropTableHints(s);
    nameDerivedColumns(s);
    rewriteFunctions(s);
    rewriteSelects(s);
    rewriteOperators(s);
    rewriteComparisons(s);
    if (collate) collateTextResults(s);
  }

  // A procedure's text: its arithmetic and conversions on amounts, and its
  // texts compared like the server's.
  void rewriteProcedureLevel(Seq& s, bool collate = true) const {
    groupCaseExpressions(s);
    for (int i = 0; i < static_cast<int>(s.size()); ++i)
      if (at(s, i).isGroup()) rewriteProcedureLevel(*at(s, i).group, collatesInside(s, i, collate));
    rewriteExactFunctions(s);
    rewriteOperators(s);
    if (collate) collateTextResults(s);
  }

  // SQLite names no derived table's columns: `(SELECT ...) AS x (a, b)` becomes
  // `(WITH "x columns" (a, b) AS (SELECT ...) SELECT * FROM "x columns") AS x`.
  static void nameDerivedColumns(Seq& s) {
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
      const Node& n = at(s, i);
      if (!n.isGroup() || n.bare) continue;
      const int first = nextSig(*n.group, -1);
      if (first < 0 || !nodeIsKeyword(at(*n.group, first), "SELECT")) continue;
      int alias = nextSig(s, i);
      if (alias >= 0 && nodeIsKeyword(at(s, alias), "AS")) alias = nextSig(s, alias);
      if (alias < 0 || !isAliasName(at(s, alias))) continue;
      const int columns = nextSig(s, alias);
      if (columns < 0 || !isColumnList(at(s, columns))) continue;
      const Token inner{TokenKind::Quoted, "\"" + unquoteName(at(s, alias).token) + " columns\""};
      Seq with;
      with.push_back(leaf(word("WITH")));
      with.push_back(leaf(space()));
      with.push_back(leaf(inner));
      with.push_back(leaf(space()));
      with.push_back(std::move(at(s, columns)));
      for (const char* w : {" ", "AS", " "}) with.push_back(leaf(*w == ' ' ? space() : word(w)));
      with.push_back(std::move(at(s, i)));
      for (const char* w : {" ", "SELECT", " ", "*", " ", "FROM", " "})
        with.push_back(leaf(*w == ' ' ? space() : *w == '*' ? Token{TokenKind::Punct, "*"} : word(w)));
      with.push_back(leaf(inner));
      s.erase(s.begin() + columns);
      at(s, i) = groupNode(std::move(with), false);
    }
  }

  void rewriteSelects(Seq& s) const {
    std::vector<int> selects;
    bool compound = false;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
      if (nodeIsKeyword(at(s, i), "SELECT")) selects.push_back(i);
      if (nodeIsKeyword(at(s, i), "UNION") || nodeIsKeyword(at(s, i), "EXCEPT") || nodeIsKeyword(at(s, i), "INTERSECT"))
        compound = true;
    }
    // Back to front, so insertions do not move the selects still to do.
    for (auto it = selects.rbegin(); it != selects.rend(); ++it) rewriteSelect(s, *it, compound);
  }

  void rewriteSelect(Seq& s, int select, bool compound) const {
    int i = nextSig(s, select);
    if (i >= 0 && (nodeIsKeyword(at(s, i), "DISTINCT") || nodeIsKeyword(at(s, i), "ALL"))) i = nextSig(s, i);
    QString limit;
    if (i >= 0 && nodeIsKeyword(at(s, i), "TOP")) {
      const int value = nextSig(s, i);
      if (value < 0) throw DbError("Incorrect syntax near 'TOP'.");
      Node& v = at(s, value);
      if (v.isGroup()) {
        std::vector<Token> inner;
        flatten(*v.group, inner);
        limit = joinTokens(inner).trimmed();
      } else {
        limit = v.token.text;
      }
      const int afterValue = nextSig(s, value);
      if (afterValue >= 0 && nodeIsKeyword(at(s, afterValue), "PERCENT"))
        throw DbError("The embedded database does not support TOP ... PERCENT.");
      if (compound) throw DbError("The embedded database does not support TOP inside a UNION.");
      s.erase(s.begin() + i, s.begin() + value + 1);
      i = nextSig(s, i - 1);
    }
    rewriteSelectList(s, i);
    if (!limit.isEmpty()) {
      s.push_back(leaf(space()));
      s.push_back(leaf(word("LIMIT")));
      s.push_back(leaf(space()));
      s.push_back(leaf({TokenKind::Number, limit}));
    }
  }

  // Names each item as the server does: "alias = expression" and "expression AS
  // 'alias'" give the alias, an unnamed expression an empty name.
  void rewriteSelectList(Seq& s, int start) const {
    if (start < 0) return;
    int itemStart = start;
    for (int i = start; i <= static_cast<int>(s.size()); ++i) {
      const bool atEnd = i == static_cast<int>(s.size()) || endsSelectList(at(s, i));
      if (atEnd || nodeIsPunct(at(s, i), ",")) {
        i += rewriteAliasItem(s, itemStart, i);
        i += nameItem(s, itemStart, i);
        if (atEnd) return;
        itemStart = i + 1;
      }
    }
  }

  static bool endsSelectList(const Node& n) {
    static const char* ends[] = {"FROM", "UNION", "WHERE", "ORDER", "GROUP", "HAVING", "EXCEPT", "INTERSECT"};
    for (const char* e : ends)
      if (nodeIsKeyword(n, e)) return true;
    return false;
  }

  static bool isName(const Node& n) {
    return !n.isGroup() && (n.token.kind == TokenKind::Bracketed || n.token.kind == TokenKind::Quoted ||
                            (n.token.kind == TokenKind::Word && !isClauseWord(n.token) && !isKeyword(n.token, "NULL")));
  }

  // Returns how many nodes the item grew by.
  static int nameItem(Seq& s, int from, int to) {
    std::vector<int> sig;
    for (int k = from; k < to; ++k)
      if (!nodeIsBlank(at(s, k))) sig.push_back(k);
    if (sig.empty()) return 0;
    const int last = sig.back();
    if (sig.size() >= 2 && nodeIsKeyword(at(s, sig[sig.size() - 2]), "AS")) {
      if (nodeIsString(at(s, last)))
        at(s, last).token = {TokenKind::Quoted, "\"" + stringValue(at(s, last).token).replace("\"", "\"\"") + "\""};
      return 0;
    }
    // A column: name, alias.name, *, alias.*.
    bool column = isName(at(s, sig[0])) || nodeIsPunct(at(s, sig[0]), "*");
    for (std::size_t k = 1; k < sig.size() && column; ++k)
      column =
          (k % 2 == 1) ? nodeIsPunct(at(s, sig[k]), ".") : (isName(at(s, sig[k])) || nodeIsPunct(at(s, sig[k]), "*"));
    if (column && sig.size() % 2 == 1) return 0;
    // "expression alias".
    if (sig.size() >= 2 && isName(at(s, last)) && isOperandEnd(at(s, sig[sig.size() - 2])) &&
        !nodeIsPunct(at(s, sig[sig.size() - 2]), "."))
      return 0;
    const Token tail[] = {space(), word("AS"), space(), {TokenKind::Quoted, "\"\""}};
    int k = last + 1;
    for (const Token& t : tail) s.insert(s.begin() + k++, leaf(t));
    return 4;
  }

  static int rewriteAliasItem(Seq& s, int from, int to) {
    const int a = from < to && nodeIsBlank(at(s, from)) ? nextSig(s, from) : from;
    if (a < 0 || a >= to) return 0;
    const Node& alias = at(s, a);
    if (alias.isGroup() || (alias.token.kind != TokenKind::Word && alias.token.kind != TokenKind::Bracketed &&
                            alias.token.kind != TokenKind::Quoted && alias.token.kind != TokenKind::String))
      return 0;
    const int eq = nextSig(s, a);
    if (eq < 0 || eq >= to || !nodeIsPunct(at(s, eq), "=")) return 0;
    const Token aliasToken = alias.token;
    // Remove "alias =" and append " AS alias" after the item's last word.
    s.erase(s.begin() + a, s.begin() + eq + 1);
    int end = to - (eq + 1 - a);
    while (end > a && nodeIsBlank(at(s, end - 1))) --end;
    std::vector<Node> tail;
    tail.push_back(leaf(space()));
    tail.push_back(leaf(word("AS")));
    tail.push_back(leaf(space()));
    tail.push_back(leaf(aliasToken));
    s.insert(s.begin() + end, std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
    return static_cast<int>(tail.size()) - (eq + 1 - a);
  }

  // ---- what the rows hold

  // The type of each column of the statement's own rows (not a subquery's), '*'
  // spelled out, up to a '*' over a table it does not know, whose columns only
  // SQLite can count.
  std::vector<ServerType> resultTypes(const Seq& s) const {
    const SelectColumns rows = statementColumns(s);
    std::vector<ServerType> types;
    for (std::size_t c = 0; c < rows.placed; ++c) types.push_back(rows.columns[c].second);
    return types;
  }

  // A select's columns in order: lower-case name (empty where it has none) and type.
  using Columns = std::vector<std::pair<QString, ServerType>>;
  struct SelectColumns {
    Columns columns;
    // How many of the first columns stand in their place: all but from a '*'
    // over a table the statement does not know on.
    std::size_t placed = 0;
  };

  // The columns of the statement's select or of a UNION's selects: the first
  // names them, each type holds what every select gives there.
  SelectColumns statementColumns(const Seq& s) const {
    const std::vector<std::pair<int, int>> parts = unionParts(s);
    SelectColumns all = selectColumns(s, parts.front().first, parts.front().second);
    for (std::size_t p = 1; p < parts.size(); ++p) {
      const SelectColumns other = selectColumns(s, parts[p].first, parts[p].second);
      for (std::size_t c = 0; c < std::min(all.placed, other.placed); ++c)
        all.columns[c].second = unionType(all.columns[c].second, other.columns[c].second);
    }
    return all;
  }

  // [from, to) of each select joined by UNION, EXCEPT or INTERSECT (one when none is).
  static std::vector<std::pair<int, int>> unionParts(const Seq& s) {
    std::vector<std::pair<int, int>> parts;
    int start = 0;
    for (int k = 0; k < static_cast<int>(s.size()); ++k) {
      const Node& n = at(s, k);
      if (!nodeIsKeyword(n, "UNION") && !nodeIsKeyword(n, "EXCEPT") && !nodeIsKeyword(n, "INTERSECT")) continue;
      parts.emplace_back(start, k);
      start = k + 1;
    }
    parts.emplace_back(start, static_cast<int>(s.size()));
    return parts;
  }

  SelectColumns selectColumns(const Seq& s, int from, int to) const {
    SelectColumns out;
    bool placing = true;
    for (const auto& [first, end] : selectItems(s, from, to)) {
      const int last = prevSig(s, end);
      if (!nodeIsPunct(at(s, last), "*")) {
        out.columns.emplace_back(itemName(s, first, end).toLower(), typeOfRange(s, first, end));
        if (placing) ++out.placed;
        continue;
      }
      const int dot = prevSig(s, last);
      std::optional<QStringList> tables;
      if (dot >= first && nodeIsPunct(at(s, dot), ".")) {
        const int qualifier = prevSig(s, dot);
        const QString key = qualifier >= first && isName(at(s, qualifier))
                                ? tableNames.value(unquoteName(at(s, qualifier).token).toLower())
                                : QString();
        if (!key.isEmpty()) tables = QStringList{key};
      } else {
        tables = tablesOfSelect(s, from, to);
      }
      for (const QString& key : tables.value_or(QStringList())) {
        const std::optional<Columns> columns = columnsOf(key);
        if (!columns) {
          tables.reset();
          break;
        }
        out.columns.insert(out.columns.end(), columns->begin(), columns->end());
        if (placing) out.placed += columns->size();
      }
      placing = placing && tables.has_value();
    }
    return out;
  }

  // The columns of a table of the statement, a catalog key or "#alias", in order.
  std::optional<Columns> columnsOf(const QString& key) const {
    if (key.startsWith('#')) {
      const auto d = derived.constFind(key);
      return d == derived.constEnd() || uncounted.contains(key) ? std::nullopt : std::optional(*d);
    }
    const auto names = tr.columnOrder().constFind(key);
    if (names == tr.columnOrder().constEnd()) return std::nullopt;
    const QHash<QString, ServerType> types = tr.catalog().value(key);
    Columns columns;
    for (const QString& name : *names) columns.emplace_back(name, types.value(name));
    return columns;
  }

  // The tables the select of s[from, to) reads, in order, as catalog keys or
  // "#alias"; nothing when one of them is none the statement knows.
  std::optional<QStringList> tablesOfSelect(const Seq& s, int from, int to) const {
    QStringList keys;
    bool inFrom = false;
    for (int k = nextSig(s, from - 1); k >= 0 && k < to; k = nextSig(s, k)) {
      const Node& n = at(s, k);
      if (nodeIsKeyword(n, "FROM")) inFrom = true;
      if (nodeIsKeyword(n, "WHERE") || nodeIsKeyword(n, "GROUP") || nodeIsKeyword(n, "ORDER") ||
          nodeIsKeyword(n, "HAVING"))
        break;
      // Columns a join shares are given once: SQLite's count, not the server's.
      if (nodeIsKeyword(n, "NATURAL") || nodeIsKeyword(n, "USING")) return std::nullopt;
      if (!inFrom || !(nodeIsKeyword(n, "FROM") || nodeIsKeyword(n, "JOIN") || nodeIsPunct(n, ","))) continue;
      const int table = nextSig(s, k);
      const QString key = table >= 0 && table < to ? tableKeyAt(s, table) : QString();
      if (key.isEmpty()) return std::nullopt;
      keys << key;
    }
    return keys;
  }

  // The catalog key of DB.table at s[i], or "#alias" of the subquery there.
  QString tableKeyAt(const Seq& s, int i) const {
    const Node& n = at(s, i);
    if (n.isGroup()) {
      int alias = nextSig(s, i);
      if (alias >= 0 && nodeIsKeyword(at(s, alias), "AS")) alias = nextSig(s, alias);
      if (n.bare || alias < 0 || !isName(at(s, alias))) return {};
      const QString key = "#" + unquoteName(at(s, alias).token).toLower();
      return derived.contains(key) ? key : QString();
    }
    const int dot = nextSig(s, i);
    const int table = dot < 0 ? -1 : nextSig(s, dot);
    if (isName(n) && (dot < 0 || !nodeIsPunct(at(s, dot), "."))) {
      // A common table expression's name.
      const QString key = "#" + unquoteName(n.token).toLower();
      return derived.contains(key) ? key : QString();
    }
    if (n.token.kind != TokenKind::Word || !tr.isDatabase(n.token.text) || table < 0 || !nodeIsPunct(at(s, dot), ".") ||
        !isName(at(s, table)))
      return {};
    const QString key = tr.canonicalDatabase(n.token.text) + "." + unquoteName(at(s, table).token).toLower();
    return tr.columnOrder().contains(key) ? key : QString();
  }

  // [from, to) of each item of the select list of the first SELECT in s[from, to).
  static std::vector<std::pair<int, int>> selectItems(const Seq& s, int from, int to) {
    std::vector<std::pair<int, int>> items;
    int i = from;
    while (i < to && !nodeIsKeyword(at(s, i), "SELECT")) ++i;
    i = i < to ? nextSig(s, i) : -1;
    if (i >= 0 && (nodeIsKeyword(at(s, i), "DISTINCT") || nodeIsKeyword(at(s, i), "ALL"))) i = nextSig(s, i);
    if (i < 0 || i >= to) return items;
    for (int itemStart = i, k = i;; ++k) {
      const bool atEnd = k == to || endsSelectList(at(s, k));
      if (!atEnd && !nodeIsPunct(at(s, k), ",")) continue;
      const int last = prevSig(s, k);
      if (last < itemStart) break;
      items.emplace_back(itemStart, k);
      if (atEnd) break;
      itemStart = k + 1;
    }
    return items;
  }

  // The name an item gives its column: its alias, or the column it reads.
  static QString itemName(const Seq& s, int from, int to) {
    const int last = prevSig(s, to);
    const int first = nextSig(s, from - 1);
    if (last < 0 || first < 0 || last < from) return {};
    const int beforeLast = prevSig(s, last);
    if (beforeLast >= from && nodeIsKeyword(at(s, beforeLast), "AS"))
      return nodeIsString(at(s, last)) ? stringValue(at(s, last).token) : unquoteName(at(s, last).token);
    const int eq = nextSig(s, first);
    if (eq >= 0 && eq < to && nodeIsPunct(at(s, eq), "=") && isName(at(s, first)))
      return unquoteName(at(s, first).token);
    return isName(at(s, last)) ? unquoteName(at(s, last).token) : QString();
  }

  // Where the name of the subquery at s[i] stands, and the list naming its
  // columns: after it in FROM (a derived table, `(SELECT ...) AS x (a, b)`),
  // before it in WITH (a common table expression, `c (a, b) AS (SELECT ...)`);
  // -1 where it has none.
  struct DerivedName {
    int name = -1;
    int columns = -1;
  };
  static bool isColumnList(const Node& n) {
    if (!n.isGroup() || n.bare) return false;
    bool name = false;
    for (const Node& item : *n.group) {
      if (nodeIsBlank(item)) continue;
      if (nodeIsPunct(item, ",") ? !name : (!isName(item) || name)) return false;
      name = !nodeIsPunct(item, ",");
    }
    return name;
  }
  // A name after a subquery that may name it: no operator written as a word.
  static bool isAliasName(const Node& n) {
    if (!isName(n)) return false;
    for (const char* w : {"IN", "IS", "LIKE", "BETWEEN", "ESCAPE", "COLLATE"})
      if (nodeIsKeyword(n, w)) return false;
    return true;
  }
  static DerivedName derivedName(const Seq& s, int i) {
    const int before = prevSig(s, i);
    if (before >= 0 && nodeIsKeyword(at(s, before), "AS")) {
      int name = prevSig(s, before);
      const int columns = name >= 0 && isColumnList(at(s, name)) ? name : -1;
      if (columns >= 0) name = prevSig(s, columns);
      const int introduced = name < 0 ? -1 : prevSig(s, name);
      if (name >= 0 && isName(at(s, name)) && introduced >= 0 &&
          (nodeIsKeyword(at(s, introduced), "WITH") || nodeIsPunct(at(s, introduced), ",")))
        return {name, columns};
    }
    int alias = nextSig(s, i);
    if (alias >= 0 && nodeIsKeyword(at(s, alias), "AS")) alias = nextSig(s, alias);
    if (alias < 0 || !isName(at(s, alias))) return {};
    const int columns = nextSig(s, alias);
    return {alias, isAliasName(at(s, alias)) && columns >= 0 && isColumnList(at(s, columns)) ? columns : -1};
  }

  // The names a column list gives, in order.
  static QStringList listedNames(const Node& list) {
    QStringList names;
    for (const Node& item : *list.group)
      if (isName(item)) names << unquoteName(item.token).toLower();
    return names;
  }

  // A subquery named in FROM is typed like a table: (SELECT Amount ...) AS b
  // gives b.Amount the type of the Amount it selects, (SELECT * ...) every
  // column it reads, a UNION's the type all its selects give.
  void collectDerivedTables(const Seq& s) {
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
      const Node& n = at(s, i);
      if (!n.isGroup()) continue;
      collectDerivedTables(*n.group);
      const Seq& inner = *n.group;
      const int first = nextSig(inner, -1);
      if (n.bare || first < 0 || !nodeIsKeyword(at(inner, first), "SELECT")) continue;
      const DerivedName named = derivedName(s, i);
      if (named.name < 0) continue;
      const QString key = "#" + unquoteName(at(s, named.name).token).toLower();
      // Every column in its place, unnamed and repeated ones too, as '*' over it counts them.
      SelectColumns columns = statementColumns(inner);
      if (columns.placed < columns.columns.size()) uncounted.insert(key);
      if (named.columns >= 0) {
        const QStringList names = listedNames(at(s, named.columns));
        const auto listed = static_cast<std::size_t>(names.size());
        if (columns.placed == columns.columns.size() && listed != columns.placed)
          throw DbError("'" + unquoteName(at(s, named.name).token) + "' has " +
                        (listed < columns.placed ? "more" : "fewer") +
                        " columns than were specified in the column list.");
        for (std::size_t c = 0; c < std::min(listed, columns.placed); ++c)
          columns.columns[c].first = names.at(static_cast<qsizetype>(c));
      }
      derived.insert(key, std::move(columns.columns));
      tableNames.insert(key.mid(1), key);
      tableOrder << key;
    }
  }

  // The type each bound value meets, in the order of the values.
  static void collectParameterTypes(const Seq& s, std::vector<ServerType>& types) {
    for (const Node& n : s) {
      if (n.isGroup())
        collectParameterTypes(*n.group, types);
      else if (n.token.kind == TokenKind::Param)
        types.push_back(n.type);
    }
  }

  // ---- arithmetic by the operands' types

  static bool isMultiplicative(const Node& n) {
    return nodeIsPunct(n, "*") || nodeIsPunct(n, "/") || nodeIsPunct(n, "%");
  }
  static bool isAdditive(const Node& n) { return nodeIsPunct(n, "+") || nodeIsPunct(n, "-"); }
  static bool isBinaryAt(const Seq& s, int op) {
    const int l = prevSig(s, op);
    return l >= 0 && nextSig(s, op) >= 0 && isOperandEnd(at(s, l));
  }

  // The operand after an operator: a unit, with the sign written before it.
  static Unit operandStartingAt(const Seq& s, int first) {
    if (nodeIsPunct(at(s, first), "-") || nodeIsPunct(at(s, first), "+")) {
      const int next = nextSig(s, first);
      if (next >= 0) return {first, unitStartingAt(s, next).last};
    }
    return unitStartingAt(s, first);
  }

  ServerType typeOfOperand(const Seq& s, const Unit& u) const {
    if (u.first < u.last && (nodeIsPunct(at(s, u.first), "-") || nodeIsPunct(at(s, u.first), "+"))) {
      const ServerType t = typeOfUnit(s, unitStartingAt(s, nextSig(s, u.first)));
      return t.isNumber() ? t : ServerType{};
    }
    return typeOfUnit(s, u);
  }

  // SQLite's '||' binds tighter than any arithmetic: an operation beside one
  // (in a procedure's text) is left as written.
  static bool besideConcatenation(const Seq& s, const Unit& left, const Unit& right) {
    const int before = prevSig(s, left.first);
    const int after = nextSig(s, right.last);
    return (before >= 0 && nodeIsPunct(at(s, before), "||")) || (after >= 0 && nodeIsPunct(at(s, after), "||"));
  }

  // Takes `left op right` out of s, one empty node left in its place, and hands back both operands.
  static std::pair<Seq, Seq> takeOperands(Seq& s, const Unit& left, const Unit& right) {
    Seq all = takeRange(s, left.first, right.last, Node{});
    const auto leftEnd = all.begin() + (left.last - left.first + 1);
    Seq a(std::make_move_iterator(all.begin()), std::make_move_iterator(leftEnd));
    Seq b(std::make_move_iterator(all.begin() + (right.first - left.first)), std::make_move_iterator(all.end()));
    return {std::move(a), std::move(b)};
  }

  // '*', '/' and '%' first, then '+' and '-', each left to right; every operation
  // becomes one node of its type, so the next one takes it as its operand whole.
  void rewriteOperators(Seq& s) const {
    for (const bool additive : {false, true}) {
      for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        if ((additive ? !isAdditive(at(s, i)) : !isMultiplicative(at(s, i))) || !isBinaryAt(s, i)) continue;
        const Unit left = unitEndingAt(s, prevSig(s, i));
        const Unit right = operandStartingAt(s, nextSig(s, i));
        if (besideConcatenation(s, left, right)) continue;
        const QChar op = at(s, i).token.text[0];
        const ServerType ta = typeOfOperand(s, left);
        const ServerType tb = typeOfOperand(s, right);
        auto [a, b] = takeOperands(s, left, right);
        at(s, left.first) = operation(std::move(a), ta, op, std::move(b), tb);
        i = left.first;
      }
    }
  }

  static Node binary(Seq left, const QString& op, Seq right, ServerType type) {
    Seq e = std::move(left);
    e.push_back(leaf(space()));
    e.push_back(leaf({TokenKind::Punct, op}));
    e.push_back(leaf(space()));
    for (Node& n : right) e.push_back(std::move(n));
    return groupNode(std::move(e), false, type);
  }

  // a op b by the operands' types: texts join, dates move by days, a text beside
  // a number becomes that number's type, money and decimal are computed as the
  // server does; what only the values can tell is decided when the statement runs.
  Node operation(Seq a, ServerType ta, QChar op, Seq b, ServerType tb) const {
    if (ta.isExact() || tb.isExact()) {
      if (!procedureText() && ta.kind == Kind::Text) {
        a = textAsNumber(std::move(a), ta, tb);
        ta = tb;
      } else if (!procedureText() && tb.kind == Kind::Text) {
        b = textAsNumber(std::move(b), tb, ta);
        tb = ta;
      }
      return exactOperation(op, std::move(a), ta, std::move(b), tb);
    }
    if (procedureText()) return binary(std::move(a), op, std::move(b), arithmeticType(op, ta, tb));
    const bool plus = op == u'+';
    if (plus && ta.kind == Kind::Text && tb.kind == Kind::Text) return binary(std::move(a), "||", std::move(b), ta);
    if ((plus || op == u'-') && ta.kind == Kind::DateTime && tb.isNumber()) {
      if (!plus) b = seqOf(binary({}, "-", std::move(b), tb));
      return callNode("tsql_dateadd", std::move(a), std::move(b), ta);
    }
    if (plus && ta.isNumber() && tb.kind == Kind::DateTime)
      return callNode("tsql_dateadd", std::move(b), std::move(a), tb);
    if (ta.kind == Kind::Text && tb.isNumber()) {
      a = textAsNumber(std::move(a), ta, tb);
      ta = tb;
    } else if (tb.kind == Kind::Text && ta.isNumber()) {
      b = textAsNumber(std::move(b), tb, ta);
      tb = ta;
    }
    if (ta.kind == Kind::Float || tb.kind == Kind::Float) {
      if (op == u'/') b = seqOf(castAsReal(std::move(b)));
      return binary(std::move(a), op, std::move(b), {Kind::Float, 0, 0});
    }
    if (ta.kind == Kind::Integer && tb.kind == Kind::Integer) {
      // A divisor that may be 0 is the server's error, not SQLite's Null.
      if ((op == u'/' || op == u'%') && !isNonZeroNumber(b))
        return exactOperation(op, std::move(a), ta, std::move(b), tb);
      return binary(std::move(a), op, std::move(b), arithmeticType(op, ta, tb));
    }
    if (plus) return callNode("tsql_add", std::move(a), std::move(b), {});
    return binary(std::move(a), op, std::move(b), {});
  }

  static Node castAsReal(Seq value) {
    value.push_back(leaf(space()));
    value.push_back(leaf(word("AS")));
    value.push_back(leaf(space()));
    value.push_back(leaf(word("REAL")));
    Seq cast;
    cast.push_back(leaf(word("CAST")));
    cast.push_back(groupNode(std::move(value), false));
    return groupNode(std::move(cast), true, {Kind::Float, 0, 0});
  }

  static bool isNonZeroNumber(const Seq& operand) {
    return operand.size() == 1 && !operand.front().isGroup() && operand.front().token.kind == TokenKind::Number &&
           operand.front().token.text.toDouble() != 0;
  }

  // A text beside a number (`number`) takes its type, as the server converts
  // it: a literal now, anything else when the statement runs.
  Seq textAsNumber(Seq text, const ServerType& textType, const ServerType& number) const {
    if (number.kind == Kind::Decimal)
      throw DbError("The embedded database does not compute a decimal with a text (" + spelled(text) +
                    "): the server's decimal for it is not known. Convert the text first.");
    if (text.size() == 1 && nodeIsString(text.front())) {
      const QString value = stringValue(text.front().token);
      if (number.kind == Kind::Float) {
        bool ok = false;
        const double d = value.trimmed().toDouble(&ok);
        if (!ok && !value.trimmed().isEmpty()) throw DbError("Error converting data type varchar to float.");
        return seqOf(leaf({TokenKind::Number, QString::number(d, 'g', 17)}));
      }
      const ServerType target = number.kind == Kind::Integer ? ServerType{Kind::Integer, 10, 0} : number;
      return seqOf(leaf({TokenKind::Number, numberOfText(value, target, Conversion::Expression).text()}));
    }
    if (number.kind == Kind::Integer) return seqOf(callNode("tsql_number", std::move(text), {}, number));
    return seqOf(exactCast(std::move(text), textType, number));
  }

  static QString spelled(const Seq& nodes) {
    std::vector<Token> tokens;
    flatten(nodes, tokens);
    return joinTokens(tokens).trimmed();
  }

  // ---- money and decimal, computed exactly by the functions of the driver

  Node exactOperation(QChar op, Seq a, const ServerType& ta, Seq b, const ServerType& tb) const {
    // What only the value tells takes, for the statement's own type, the other operand's.
    const ServerType result = arithmeticType(op, ta.isKnown() ? ta : tb, tb.isKnown() ? tb : ta);
    std::vector<Seq> operands;
    operands.push_back(std::move(a));
    operands.push_back(std::move(b));
    return exactCall(QString(op) + "|" + ta.spec() + "|" + tb.spec(), std::move(operands), result);
  }

  // CAST and CONVERT to a number type of a value of type `from` (Unknown: by the value).
  static Node exactCast(Seq value, const ServerType& from, const ServerType& to) {
    std::vector<Seq> operands;
    operands.push_back(std::move(value));
    return exactCall("c|" + from.spec() + "|" + to.spec(), std::move(operands), to);
  }

  static bool isExactCall(const Node& n) {
    return n.isGroup() && n.bare && n.group->size() == 2 && nodeIsKeyword(n.group->front(), "tsql_exact");
  }

  // A decimal literal, signed or not, as its text.
  static void decimalLiteralAsText(Seq& operand) {
    const int first = nextSig(operand, -1);
    const int last = prevSig(operand, static_cast<int>(operand.size()));
    if (first < 0) return;
    const bool sign = nodeIsPunct(at(operand, first), "-") || nodeIsPunct(at(operand, first), "+");
    if (last != (sign ? nextSig(operand, first) : first)) return;
    const Node& number = at(operand, last);
    if (number.isGroup() || number.token.kind != TokenKind::Number || !number.token.text.contains('.')) return;
    operand = seqOf(leaf(quoted((sign ? at(operand, first).token.text : QString()) + number.token.text)));
  }

  // tsql_exact('op|type|type', a, b): a literal travels as its text, so that no
  // digit is lost to a double; an operation handed to another one as its exact
  // text ('|t').
  static Node exactCall(const QString& spec, std::vector<Seq> operands, const ServerType& type) {
    Seq list;
    list.push_back(leaf(quoted(spec)));
    for (Seq& operand : operands) {
      if (operand.size() == 1 && isExactCall(operand.front())) {
        Token& inner = operand.front().group->back().group->front().token;
        inner = quoted(stringValue(inner) + "|t");
      }
      decimalLiteralAsText(operand);
      list.push_back(leaf({TokenKind::Punct, ","}));
      list.push_back(leaf(space()));
      for (Node& n : operand) list.push_back(std::move(n));
    }
    Seq call;
    call.push_back(leaf(word("tsql_exact")));
    call.push_back(groupNode(std::move(list), false));
    return groupNode(std::move(call), true, type);
  }

  // ---- a text meets a datetime: it is converted there, and only there

  // Converts the unit to a datetime: a literal now (an error when the server would
  // refuse it), anything else when the statement runs.
  static void toDateTime(Seq& s, const Unit& u) {
    Node& head = at(s, u.first);
    if (u.first == u.last && nodeIsString(head)) {
      head.token = quoted(storedDateTime(stringValue(head.token)));
      head.type = {Kind::DateTime, 0, 0};
      return;
    }
    if (u.first == u.last && nodeIsKeyword(head, "NULL")) return;
    Seq value = takeRange(s, u.first, u.last, Node{});
    at(s, u.first) =
        callNode("tsql_convert", seqOf(leaf(quoted("datetime"))), std::move(value), {Kind::DateTime, 0, 0});
  }

  static QString storedDateTime(const QString& text) {
    if (text.trimmed().isEmpty()) return "1900-01-01 00:00:00";
    const auto dt = parseDateText(text);
    if (!dt)
      throw DbError("Conversion failed when converting date and/or time from character string ('" + text + "').");
    return toStoredText(*dt);
  }

  static bool isComparison(const Node& n) {
    static const char* ops[] = {"=", "<>", "!=", "<", ">", "<=", ">=", "!<", "!>"};
    for (const char* op : ops)
      if (nodeIsPunct(n, op)) return true;
    return false;
  }

  // A text meets a datetime or a number in a comparison: it is converted to
  // that type, as the server converts it (an error where it is no such value).
  void rewriteComparisons(Seq& s) const {
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
      if (nodeIsKeyword(at(s, i), "BETWEEN")) {
        const int l = prevSig(s, i);
        const int low = nextSig(s, i);
        if (l < 0 || low < 0) continue;
        const ServerType tl = typeOfUnit(s, unitEndingAt(s, l));
        const int andAt = nextSig(s, unitStartingAt(s, low).last);
        const int high = andAt < 0 ? -1 : nextSig(s, andAt);
        const bool bothEnds = high >= 0 && nodeIsKeyword(at(s, andAt), "AND");
        if (tl.kind == Kind::DateTime) {
          if (bothEnds) convertUnlessDateTime(s, unitStartingAt(s, high));
          convertUnlessDateTime(s, unitStartingAt(s, low));
        } else if (meetsNumbers(tl)) {
          if (bothEnds) meetNumber(s, unitStartingAt(s, high), tl);
          meetNumber(s, unitStartingAt(s, low), tl);
        }
        continue;
      }
      if (nodeIsKeyword(at(s, i), "IN")) {
        const int l = prevSig(s, i);
        const int list = nextSig(s, i);
        if (l < 0 || list < 0 || !at(s, list).isGroup()) continue;
        const ServerType tl = typeOfUnit(s, unitEndingAt(s, l));
        Seq& items = *at(s, list).group;
        const int first = nextSig(items, -1);
        if (!meetsNumbers(tl) || (first >= 0 && nodeIsKeyword(at(items, first), "SELECT"))) continue;
        for (int k = nextSig(items, -1); k >= 0;) {
          const Unit item = unitStartingAt(items, k);
          const int after = nextSig(items, item.last);
          if (after < 0 || nodeIsPunct(at(items, after), ",")) meetNumber(items, item, tl);
          k = after < 0 ? -1 : nextSig(items, after);
        }
        continue;
      }
      if (!isComparison(at(s, i)) || !isBinaryAt(s, i)) continue;
      const Unit left = unitEndingAt(s, prevSig(s, i));
      const Unit right = unitStartingAt(s, nextSig(s, i));
      const ServerType tl = typeOfUnit(s, left);
      const ServerType tr = typeOfUnit(s, right);
      if (tl.kind == Kind::DateTime && tr.kind != Kind::DateTime) {
        toDateTime(s, right);
      } else if (tr.kind == Kind::DateTime && tl.kind != Kind::DateTime) {
        toDateTime(s, left);
        i = left.first + 1;
      } else if (meetsNumbers(tl)) {
        meetNumber(s, right, tl);
      } else if (meetsNumbers(tr)) {
        meetNumber(s, left, tr);
      }
    }
  }

  static bool meetsNumbers(const ServerType& t) { return t.kind == Kind::Integer || t.isExact(); }

  // A quoted text or a bound value beside an int or an amount: the literal is
  // converted now (the server's error when it is no number), a bound text when
  // the statement runs.
  static void meetNumber(Seq& s, const Unit& u, const ServerType& number) {
    if (number.isExact()) meetAmountLiteral(s, u);
    if (u.first != u.last || at(s, u.first).isGroup()) return;
    Node& value = at(s, u.first);
    if (value.token.kind == TokenKind::Param) {
      value.type = number;
      return;
    }
    if (!nodeIsString(value)) return;
    value.token = {TokenKind::Number, comparedText(stringValue(value.token), number).text()};
    value.type = number;
  }

  // A number beside an amount in the form the amount is stored in, so that SQLite
  // compares the two: from a hundred billion on, a count of ten-thousandths.
  static void meetAmountLiteral(Seq& s, const Unit& u) {
    int digits = u.first;
    const bool signedNumber =
        !at(s, digits).isGroup() && (nodeIsPunct(at(s, digits), "-") || nodeIsPunct(at(s, digits), "+"));
    if (signedNumber) digits = nextSig(s, digits);
    if (digits < 0 || at(s, digits).isGroup() || at(s, digits).token.kind != TokenKind::Number) return;
    const QString sign = signedNumber ? at(s, u.first).token.text : QString();
    const std::optional<ExactNumber> n = ExactNumber::fromText(QString(sign + at(s, digits).token.text));
    if (!n || storedForm(*n) != StoredForm::Units) return;
    if (signedNumber) at(s, u.first).token = space();
    at(s, digits).token.text = QString::number(storedUnits(*n));
  }

  void convertUnlessDateTime(Seq& s, const Unit& u) const {
    if (typeOfUnit(s, u).kind != Kind::DateTime) toDateTime(s, u);
  }

  // ---- a value written into a column takes the column's type

  void convertAssignments(Seq& s) const {
    const int first = nextSig(s, -1);
    if (first < 0) return;
    if (nodeIsKeyword(at(s, first), "UPDATE")) convertUpdate(s);
    if (nodeIsKeyword(at(s, first), "INSERT")) convertInsert(s);
  }

  void convertUpdate(Seq& s) const {
    int k = 0;
    while (k < static_cast<int>(s.size()) && !nodeIsKeyword(at(s, k), "SET")) ++k;
    convertSetList(s, k);
  }

  // SET column = value, ... after s[set].
  void convertSetList(Seq& s, int set) const {
    for (int item = nextSig(s, set); item >= 0;) {
      const Unit target = unitStartingAt(s, item);
      const int eq = nextSig(s, target.last);
      if (eq < 0 || !nodeIsPunct(at(s, eq), "=")) return;
      int end = eq + 1;
      while (end < static_cast<int>(s.size()) && !nodeIsPunct(at(s, end), ",") && !nodeIsKeyword(at(s, end), "WHERE") &&
             !nodeIsKeyword(at(s, end), "FROM"))
        ++end;
      const ServerType column = typeOfUnit(s, target);
      end -= convertValue(s, eq + 1, end, column);
      if (end >= static_cast<int>(s.size()) || !nodeIsPunct(at(s, end), ",")) return;
      item = nextSig(s, end);
    }
  }

  void convertInsert(Seq& s) const {
    int k = 0;
    while (k < static_cast<int>(s.size()) && !nodeIsKeyword(at(s, k), "INTO")) ++k;
    const int database = nextSig(s, k);
    const int table = database < 0 ? -1 : nextSig(s, nextSig(s, database));
    const int columns = table < 0 ? -1 : nextSig(s, table);
    if (columns < 0 || !at(s, columns).isGroup() || !tr.isDatabase(at(s, database).token.text)) return;
    const QString key =
        tr.canonicalDatabase(at(s, database).token.text) + "." + unquoteName(at(s, table).token).toLower();
    std::vector<ServerType> types;
    for (const Node& n : *at(s, columns).group)
      if (!n.isGroup() && (n.token.kind == TokenKind::Word || n.token.kind == TokenKind::Bracketed))
        types.push_back(tr.catalog().value(key).value(unquoteName(n.token).toLower()));
    const int values = nextSig(s, columns);
    if (values >= 0 && nodeIsKeyword(at(s, values), "VALUES")) {
      for (int row = nextSig(s, values); row >= 0 && at(s, row).isGroup(); row = nextSig(s, nextSig(s, row))) {
        Seq& v = *at(s, row).group;
        int from = 0;
        for (std::size_t column = 0; column < types.size() && from <= static_cast<int>(v.size()); ++column) {
          int end = from;
          while (end < static_cast<int>(v.size()) && !nodeIsPunct(at(v, end), ",")) ++end;
          end -= convertValue(v, from, end, types[column]);
          from = end + 1;
        }
        if (nextSig(s, row) < 0 || !nodeIsPunct(at(s, nextSig(s, row)), ",")) break;
      }
    }
    // INSERT ... SELECT takes each select's items in the columns' order; an
    // upsert's DO UPDATE SET converts as an UPDATE does.
    for (int k = columns + 1; k < static_cast<int>(s.size()); ++k) {
      if (nodeIsKeyword(at(s, k), "SELECT")) convertSelectItems(s, k, types);
      if (nodeIsKeyword(at(s, k), "SET") && nodeIsKeyword(at(s, prevSig(s, k)), "UPDATE")) {
        convertSetList(s, k);
        return;
      }
    }
  }

  void convertSelectItems(Seq& s, int select, const std::vector<ServerType>& types) const {
    int k = nextSig(s, select);
    if (k >= 0 && (nodeIsKeyword(at(s, k), "DISTINCT") || nodeIsKeyword(at(s, k), "ALL"))) k = nextSig(s, k);
    for (std::size_t column = 0; k >= 0 && column < types.size(); ++column) {
      int end = k;
      while (end < static_cast<int>(s.size()) && !nodeIsPunct(at(s, end), ",") && !endsSelectList(at(s, end))) ++end;
      int valueEnd = k;
      while (valueEnd < end && !nodeIsKeyword(at(s, valueEnd), "AS")) ++valueEnd;
      end -= convertValue(s, k, valueEnd, types[column]);
      if (end >= static_cast<int>(s.size()) || !nodeIsPunct(at(s, end), ",")) return;
      k = end + 1;
    }
  }

  // Converts the value in s[from, to) for a column of type `column`; returns how
  // many nodes the range shrank by.
  int convertValue(Seq& s, int from, int to, const ServerType& column) const {
    const int first = nextSig(s, from - 1);
    int last = prevSig(s, to);
    if (first < 0 || first >= to || last < first) return 0;
    if (first == last && nodeIsKeyword(at(s, first), "NULL")) return 0;
    const ServerType value = first == last ? typeOfUnit(s, {first, last}) : typeOfRange(s, first, last + 1);
    // A procedure's values are its own business but for amounts.
    if (procedureText() && !column.isExact()) return 0;
    const bool convert = (column.kind == Kind::DateTime && value.kind != Kind::DateTime) || column.isExact() ||
                         (column.kind == Kind::Integer && value.kind != Kind::Integer);
    if (!convert) return 0;
    if (column.kind == Kind::DateTime && first == last && nodeIsString(at(s, first))) {
      toDateTime(s, {first, last});
      return 0;
    }
    Seq nodes = takeRange(s, first, last, Node{});
    at(s, first) = column.kind == Kind::DateTime
                       ? callNode("tsql_convert", seqOf(leaf(quoted(column.name()))), std::move(nodes), column)
                       : exactCast(std::move(nodes), value, column);
    return last - first;
  }

  // ---- one collation everywhere

  // A function's text and a join of texts compare like the server's, in
  // ORDER BY, GROUP BY, DISTINCT and comparisons alike.
  void collateTextResults(Seq& s) const {
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
      const bool call = isCall(s, i);
      const Unit u = call ? Unit{i, i + 1} : Unit{i, i};
      if (!call && !(at(s, i).isGroup() && at(s, i).type.kind == Kind::Text)) continue;
      if (typeOfUnit(s, u).kind != Kind::Text) continue;
      const int after = nextSig(s, u.last);
      if (after >= 0 && (nodeIsKeyword(at(s, after), "COLLATE") || castToNonText(s, after))) continue;
      const Token collate[] = {space(), word("COLLATE"), space(), word("TSQL"), space()};
      int k = u.last + 1;
      for (const Token& t : collate) s.insert(s.begin() + k++, leaf(t));
      i = k - 1;
    }
  }

  // A call whose value is a date or a part of one. SQLite gives a call the
  // collation of any argument that names one, and a date compared under a text
  // collation is not sought in its index (date(?1, '+1 day') bounding a day):
  // its arguments, a modifier or a part's name, take none.
  static bool isDateCall(const QString& name) {
    static const QStringList dates{"date",     "datetime",     "julianday", "time", "unixepoch", "tsql_date", "dateadd",
                                   "datediff", "tsql_dateadd", "datepart",  "day",  "month",     "year"};
    return dates.contains(name, Qt::CaseInsensitive);
  }
  // Whether texts inside the group at s[group] take the collation: not in a date
  // call's arguments, but again in a query of their own.
  static bool collatesInside(const Seq& s, int group, bool collateHere) {
    if (group > 0 && isCall(s, group - 1) && isDateCall(at(s, group - 1).token.text)) return false;
    const Seq& inner = *at(s, group).group;
    const int first = nextSig(inner, -1);
    return collateHere || (first >= 0 && nodeIsKeyword(at(inner, first), "SELECT"));
  }

  // CAST(text AS INTEGER): a collation would pass through the cast and keep a
  // number's index from answering the compare.
  static bool castToNonText(const Seq& s, int as) {
    if (!nodeIsKeyword(at(s, as), "AS")) return false;
    if (std::any_of(s.begin(), s.end(), [](const Node& n) { return nodeIsKeyword(n, "SELECT"); })) return false;
    const int type = nextSig(s, as);
    if (type < 0 || at(s, type).isGroup()) return false;
    const Kind kind = ServerType::fromDeclared(at(s, type).token.text).kind;
    return kind != Kind::Text && kind != Kind::Unknown;
  }

  // ---- procedure calls written as text

  std::optional<Translation> asCall(const std::vector<Token>& tokens) const {
    const std::vector<std::size_t> sig = significant(tokens);
    if (sig.empty()) throw DbError("Command text was not set for the command object.");
    std::size_t p = 0;
    bool exec = false;
    if (isKeyword(tokens[sig[0]], "EXEC") || isKeyword(tokens[sig[0]], "EXECUTE")) {
      exec = true;
      ++p;
    }
    if (p >= sig.size() || tokens[sig[p]].kind != TokenKind::Word) {
      if (exec) throw DbError("Incorrect syntax near 'EXEC'.");
      return std::nullopt;
    }
    if (!exec && statementKeywords().contains(tokens[sig[p]].text.toUpper())) return std::nullopt;

    ProcedureCall call;
    QStringList parts{tokens[sig[p]].text};
    std::size_t q = p + 1;
    // name parts: a.b, a..b, a.dbo.b
    while (q < sig.size() && isPunct(tokens[sig[q]], ".")) {
      ++q;
      if (q < sig.size() && isPunct(tokens[sig[q]], ".")) {
        parts << QString();
        continue;
      }
      if (q >= sig.size() || tokens[sig[q]].kind != TokenKind::Word) throw DbError("Incorrect syntax near '.'.");
      parts << tokens[sig[q]].text;
      ++q;
    }
    call.name = parts.last();
    parts.removeLast();
    if (!parts.isEmpty()) parts.removeAll(QString());
    if (!parts.isEmpty() && parts.last().compare("dbo", Qt::CaseInsensitive) == 0) parts.removeLast();
    if (parts.size() > 1) throw DbError("Invalid object name '" + joinTokens(tokens).trimmed() + "'.");
    if (parts.isEmpty()) {
      call.database = tr.defaultDatabase();
    } else {
      if (!tr.isDatabase(parts.first())) throw DbError("Database '" + parts.first() + "' does not exist.");
      call.database = tr.canonicalDatabase(parts.first());
    }

    int parameter = 0;
    bool expectArgument = true;
    for (; q < sig.size(); ++q) {
      const Token& t = tokens[sig[q]];
      if (!expectArgument) {
        if (!isPunct(t, ",")) return refuseCall(exec, t);
        expectArgument = true;
        continue;
      }
      CallArgument arg;
      if (t.kind == TokenKind::String) {
        arg.literal = stringValue(t);
      } else if (t.kind == TokenKind::Number || ((isPunct(t, "-") || isPunct(t, "+")) && q + 1 < sig.size() &&
                                                 tokens[sig[q + 1]].kind == TokenKind::Number)) {
        QString number = t.text;
        if (t.kind != TokenKind::Number) number += tokens[sig[++q]].text;
        if (number.startsWith('+')) number.remove(0, 1);
        bool whole = false;
        const qlonglong n = number.toLongLong(&whole);
        arg.literal = whole ? QVariant(n) : QVariant(number.toDouble());
      } else if (isKeyword(t, "NULL")) {
        arg.literal = QVariant();
      } else if (t.kind == TokenKind::Param) {
        arg.isParameter = true;
        arg.parameterIndex = parameter++;
      } else {
        return refuseCall(exec, t);
      }
      call.arguments.push_back(arg);
      expectArgument = false;
    }
    if (expectArgument && !call.arguments.empty()) throw DbError("Incorrect syntax near ','.");

    Translation tn;
    tn.call = call;
    tn.returnsRows = true;
    tn.parameterCount = parameter;
    if (!exec && call.arguments.empty()) {
      tn.kind = Translation::Kind::ObjectOrCall;
      tn.sql = "SELECT * FROM " + call.database + "." + call.name;
    } else {
      tn.kind = Translation::Kind::Call;
    }
    return tn;
  }

  // Whether the token after position i is the keyword given.
  static bool keywordNext(const std::vector<Token>& tokens, std::size_t i, const char* keyword) {
    ++i;
    while (i < tokens.size() && isBlank(tokens[i])) ++i;
    return i < tokens.size() && isKeyword(tokens[i], keyword);
  }
  // Whether the token after position i says its own collation.
  static bool collatedNext(const std::vector<Token>& tokens, std::size_t i) {
    return keywordNext(tokens, i, "COLLATE");
  }
  static bool selectNext(const std::vector<Token>& tokens, std::size_t i) { return keywordNext(tokens, i, "SELECT"); }

  static std::optional<Translation> refuseCall(bool exec, const Token& t) {
    if (exec) throw DbError("Incorrect syntax near '" + t.text + "'.");
    throw DbError("Could not find stored procedure, or incorrect syntax near '" + t.text + "'.");
  }

  Translation translate(const QString& text) {
    std::vector<Token> tokens = tokenize(text);
    while (!tokens.empty() && isBlank(tokens.back())) tokens.pop_back();
    if (!tokens.empty() && isPunct(tokens.back(), ";")) tokens.pop_back();
    for (const Token& t : tokens)
      if (isPunct(t, ";")) throw DbError("The embedded database runs one statement per command (found ';').");
    while (!tokens.empty() && isBlank(tokens.front())) tokens.erase(tokens.begin());

    if (auto call = asCall(tokens)) return *call;

    refuseUnsupported(tokens);
    tokens = qualifyNames(tokens);
    collectTables(tokens);
    const std::vector<std::size_t> sig = significant(tokens);
    Translation tn;
    tn.returnsRows = isKeyword(tokens[sig[0]], "SELECT") || isKeyword(tokens[sig[0]], "WITH");
    if (isKeyword(tokens[sig[0]], "DELETE") && sig.size() > 1 && !isKeyword(tokens[sig[1]], "FROM")) {
      tokens.insert(tokens.begin() + static_cast<long>(sig[0]) + 1, {space(), word("FROM")});
    }

    std::size_t i = 0;
    Seq tree = buildTree(tokens, i, false);
    collectDerivedTables(tree);
    rewriteLevel(tree);
    convertAssignments(tree);
    std::vector<Token> out;
    flatten(tree, out);
    out = collateValues(out);
    for (const Token& t : out)
      if (t.kind == TokenKind::Param) ++tn.parameterCount;
    tn.sql = joinTokens(out);
    if (tn.returnsRows) tn.resultTypes = resultTypes(tree);
    collectParameterTypes(tree, tn.parameterTypes);
    if (std::none_of(tn.parameterTypes.begin(), tn.parameterTypes.end(),
                     [](const ServerType& t) { return t.isKnown(); }))
      tn.parameterTypes.clear();
    return tn;
  }

  // SQLite text as procedures hold it: typed by its parameters' declarations,
  // and rewritten only where amounts are computed or written.
  ProcedureStatementText procedureStatement(const QString& text, const std::vector<ServerType>& declared) {
    parameters = &declared;
    std::vector<Token> tokens = tokenize(text);
    collectTables(tokens);
    std::size_t i = 0;
    Seq tree = buildTree(tokens, i, false);
    collectDerivedTables(tree);
    rewriteProcedureLevel(tree);
    convertAssignments(tree);
    std::vector<Token> out;
    flatten(tree, out);
    // Bound values stay bare: a number's index compares without a text collation.
    return {joinTokens(collateValues(out, false)), resultTypes(tree)};
  }

  std::vector<ServerType> selectTypes(const QString& text, const QString& home) {
    static const std::vector<ServerType> none;
    parameters = &none;
    const std::vector<Token> tokens = inDatabase(tokenize(text), home);
    collectTables(tokens);
    std::size_t i = 0;
    const Seq tree = buildTree(tokens, i, false);
    collectDerivedTables(tree);
    return resultTypes(tree);
  }

  // A table named without its database (a view names its own so) as home.table.
  std::vector<Token> inDatabase(const std::vector<Token>& in, const QString& home) const {
    std::vector<Token> out;
    const Token* before = nullptr;  // the last significant token
    for (std::size_t i = 0; i < in.size(); ++i) {
      const Token& t = in[i];
      const bool tableName = before &&
                             (isKeyword(*before, "FROM") || isKeyword(*before, "JOIN") || isPunct(*before, ",")) &&
                             (t.kind == TokenKind::Word || t.kind == TokenKind::Bracketed) &&
                             !(i + 1 < in.size() && isPunct(in[i + 1], ".")) &&
                             tr.columnOrder().contains(home + "." + unquoteName(t).toLower());
      if (tableName) {
        out.push_back(word(home));
        out.push_back({TokenKind::Punct, "."});
      }
      out.push_back(t);
      if (!isBlank(t)) before = &t;
    }
    return out;
  }

  // Texts and bound values compare like the server's, also where neither side
  // is a column (ISNULL(x,'Y') = 'y', a value against another).
  static std::vector<Token> collateValues(const std::vector<Token>& in, bool parameters = true) {
    std::vector<Token> out;
    QString previousWord;
    std::vector<bool> dateArguments;  // per open parenthesis: whether a date call's arguments are inside
    for (std::size_t i = 0; i < in.size(); ++i) {
      const Token& t = in[i];
      out.push_back(t);
      if (t.kind == TokenKind::String && !t.text.startsWith('\'')) out.back().text.remove(0, 1);  // N'...'
      if (isPunct(t, "("))
        dateArguments.push_back(isDateCall(previousWord) ||
                                (!dateArguments.empty() && dateArguments.back() && !selectNext(in, i)));
      else if (isPunct(t, ")") && !dateArguments.empty())
        dateArguments.pop_back();

      if ((t.kind == TokenKind::String || (parameters && t.kind == TokenKind::Param)) &&
          (dateArguments.empty() || !dateArguments.back()) && previousWord.compare("LIMIT", Qt::CaseInsensitive) != 0 &&
          previousWord.compare("OFFSET", Qt::CaseInsensitive) != 0 && !collatedNext(in, i)) {
        out.push_back(space());
        out.push_back(word("COLLATE"));
        out.push_back(space());
        out.push_back(word("TSQL"));
      }
      if (!isBlank(t)) previousWord = t.kind == TokenKind::Word ? t.text : QString();
    }
    return out;
  }
};

// ---------------------------------------------------------------- Translator

Translator::Translator(QStringList databases, QString defaultDatabase)
    : databases_(std::move(databases)), defaultDatabase_(std::move(defaultDatabase)) {}

bool Translator::isDatabase(const QString& name) const { return databases_.contains(name, Qt::CaseInsensitive); }

QString Translator::canonicalDatabase(const QString& name) const {
  for (const QString& d : databases_)
    if (d.compare(name, Qt::CaseInsensitive) == 0) return d;
  return name;
}

Translation Translator::translate(const QString& tsql) const {
  Rewriter rewriter{*this, {}, {}, {}, {}, nullptr};
  return rewriter.translate(tsql);
}

ProcedureStatementText Translator::procedureStatement(const QString& sqliteText,
                                                      const std::vector<ServerType>& parameters) const {
  Rewriter rewriter{*this, {}, {}, {}, {}, nullptr};
  return rewriter.procedureStatement(sqliteText, parameters);
}

std::vector<ServerType> Translator::selectTypes(const QString& sqliteSelect, const QString& database) const {
  Rewriter rewriter{*this, {}, {}, {}, {}, nullptr};
  return rewriter.selectTypes(sqliteSelect, canonicalDatabase(database));
}

std::optional<std::vector<ServerType>> declaredParameters(const QString& statement, const QString& procedure) {
  const std::vector<Token> tokens = tokenize(statement);
  const std::vector<std::size_t> sig = significant(tokens);
  if (sig.empty() || !isKeyword(tokens[sig[0]], "DECLARE")) return std::nullopt;
  std::vector<ServerType> types;
  for (std::size_t k = 1; k < sig.size(); ++k) {
    const Token& parameter = tokens[sig[k]];
    const int number = parameter.text.mid(1).toInt();
    if (parameter.kind != TokenKind::Param || number < 1)
      throw DbError("Procedure " + procedure + " declares its parameters as ?1 type, ?2 type, ... (found '" +
                    parameter.text + "').");
    QString name;
    int depth = 0;
    for (++k; k < sig.size() && !(depth == 0 && isPunct(tokens[sig[k]], ",")); ++k) {
      if (isPunct(tokens[sig[k]], "(")) ++depth;
      if (isPunct(tokens[sig[k]], ")")) --depth;
      name += tokens[sig[k]].text;
    }
    const std::optional<ServerType> type = ServerType::fromName(name);
    if (!type)
      throw DbError("Procedure " + procedure + " declares " + parameter.text + " as '" + name +
                    "', which is no type of the server.");
    if (static_cast<int>(types.size()) < number) types.resize(std::size_t(number));
    if (types[std::size_t(number - 1)].isKnown())
      throw DbError("Procedure " + procedure + " declares " + parameter.text + " twice.");
    types[std::size_t(number - 1)] = *type;
  }
  return types;
}

}  // namespace db::tsql
