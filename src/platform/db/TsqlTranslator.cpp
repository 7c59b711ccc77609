#include "TsqlTranslator.h"

#include "DateText.h"
#include "DbError.h"

#include <QRegularExpression>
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
          if (i + 1 < n && sql[i + 1] == '\'') { i += 2; continue; }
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
          if (i + 1 < n && sql[i + 1] == ']') { ++i; continue; }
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
      if (i + 1 < n && twoChar.contains(sql.mid(i, 2))) i += 2;
      else ++i;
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
  static const QStringList words{"SELECT", "INSERT", "UPDATE", "DELETE", "WITH", "CREATE", "DROP", "ALTER",
                                 "BEGIN", "COMMIT", "ROLLBACK", "PRAGMA", "VALUES", "REPLACE", "SET",
                                 "DECLARE", "IF", "WHILE", "TRUNCATE", "MERGE", "GO", "PRINT", "RETURN"};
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

// A date literal written month first (or year first with slashes) becomes the
// stored form, so that comparisons with date columns order correctly.
void normaliseDateLiteral(Token& t) {
  static const QRegularExpression dateLike(R"(^\s*(\d{1,2}/\d{1,2}/\d{4}|\d{4}/\d{1,2}/\d{1,2})(\s.*)?$)");
  const QString value = stringValue(t);
  if (!dateLike.match(value).hasMatch()) return;
  if (auto dt = parseDateText(value)) t = quoted(toStoredText(*dt));
}

// ---------------------------------------------------------------- tree of parenthesised groups

struct Node {
  Token token;                               // used when group is empty
  std::unique_ptr<std::vector<Node>> group;  // '(' children ')' when set
  bool isGroup() const { return group != nullptr; }
};
using Seq = std::vector<Node>;

Seq buildTree(const std::vector<Token>& tokens, std::size_t& i, bool nested) {
  Seq seq;
  while (i < tokens.size()) {
    const Token& t = tokens[i];
    if (isPunct(t, "(")) {
      ++i;
      Node node;
      node.group = std::make_unique<Seq>(buildTree(tokens, i, true));
      seq.push_back(std::move(node));
      continue;
    }
    if (isPunct(t, ")")) {
      if (!nested) throw DbError("Incorrect syntax near ')'.");
      ++i;
      return seq;
    }
    seq.push_back(Node{t, nullptr});
    ++i;
  }
  if (nested) throw DbError("Incorrect syntax: a '(' is not closed.");
  return seq;
}

void flatten(const Seq& seq, std::vector<Token>& out) {
  for (const Node& n : seq) {
    if (n.isGroup()) {
      out.push_back({TokenKind::Punct, "("});
      flatten(*n.group, out);
      out.push_back({TokenKind::Punct, ")"});
    } else {
      out.push_back(n.token);
    }
  }
}

bool nodeIsBlank(const Node& n) { return !n.isGroup() && isBlank(n.token); }
bool nodeIsKeyword(const Node& n, const char* w) { return !n.isGroup() && isKeyword(n.token, w); }
bool nodeIsPunct(const Node& n, const char* p) { return !n.isGroup() && isPunct(n.token, p); }

int nextSig(const Seq& s, int i) {
  for (++i; i < static_cast<int>(s.size()); ++i)
    if (!nodeIsBlank(s[static_cast<std::size_t>(i)])) return i;
  return -1;
}
int prevSig(const Seq& s, int i) {
  for (--i; i >= 0; --i)
    if (!nodeIsBlank(s[static_cast<std::size_t>(i)])) return i;
  return -1;
}

bool seqContainsConcat(const Seq& s) {
  for (const Node& n : s)
    if (nodeIsPunct(n, "||")) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------- rewriting

struct Rewriter {
  const Translator& tr;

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
      if (!nodeIsKeyword(s[static_cast<std::size_t>(i)], "WITH")) continue;
      const int g = nextSig(s, i);
      if (g < 0 || !s[static_cast<std::size_t>(g)].isGroup()) continue;
      const Seq& inner = *s[static_cast<std::size_t>(g)].group;
      const int first = nextSig(inner, -1);
      static const QStringList hints{"NOLOCK", "ROWLOCK", "READUNCOMMITTED", "UPDLOCK", "HOLDLOCK", "READPAST"};
      if (first < 0 || inner[static_cast<std::size_t>(first)].isGroup() ||
          !hints.contains(inner[static_cast<std::size_t>(first)].token.text.toUpper()))
        continue;
      s.erase(s.begin() + i, s.begin() + g + 1);
      --i;
    }
  }

  void rewriteFunctions(Seq& s) const {
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
      Node& n = s[static_cast<std::size_t>(i)];
      if (n.isGroup() || n.token.kind != TokenKind::Word) continue;
      const int g = nextSig(s, i);
      if (g != i + 1 || !s[static_cast<std::size_t>(g)].isGroup()) continue;
      Seq& args = *s[static_cast<std::size_t>(g)].group;
      const QString name = n.token.text.toUpper();
      if (name == "ISNULL") {
        n.token.text = "IFNULL";
      } else if (name == "CONVERT") {
        n.token.text = "tsql_convert";
        quoteFirstArgument(args);
      } else if (name == "DATEPART" || name == "DATENAME") {
        n.token.text = name == "DATEPART" ? "datepart" : "datename";
        quoteFirstArgument(args);
      }
    }
  }

  // CONVERT(varchar(10), ...) and DATEPART(dw, ...) name a type or a part, not a value.
  static void quoteFirstArgument(Seq& args) {
    int comma = -1;
    for (int k = 0; k < static_cast<int>(args.size()); ++k)
      if (nodeIsPunct(args[static_cast<std::size_t>(k)], ",")) { comma = k; break; }
    if (comma < 0) throw DbError("Incorrect syntax: CONVERT or DATEPART needs two arguments.");
    std::vector<Token> first;
    Seq head;
    for (int k = 0; k < comma; ++k) head.push_back(std::move(args[static_cast<std::size_t>(k)]));
    flatten(head, first);
    Node lit{quoted(joinTokens(first).trimmed().toLower()), nullptr};
    args.erase(args.begin(), args.begin() + comma);
    args.insert(args.begin(), std::move(lit));
  }

  // Works on one level of parentheses after its groups are done.
  void rewriteLevel(Seq& s) const {
    for (Node& n : s)
      if (n.isGroup()) rewriteLevel(*n.group);
    dropTableHints(s);
    rewriteFunctions(s);
    rewriteSelects(s);
    rewriteConcatenation(s);
    for (Node& n : s)
      if (!n.isGroup() && n.token.kind == TokenKind::String) normaliseDateLiteral(n.token);
  }

  void rewriteSelects(Seq& s) const {
    std::vector<int> selects;
    bool compound = false;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
      if (nodeIsKeyword(s[static_cast<std::size_t>(i)], "SELECT")) selects.push_back(i);
      if (nodeIsKeyword(s[static_cast<std::size_t>(i)], "UNION") ||
          nodeIsKeyword(s[static_cast<std::size_t>(i)], "EXCEPT") ||
          nodeIsKeyword(s[static_cast<std::size_t>(i)], "INTERSECT"))
        compound = true;
    }
    // Back to front, so insertions do not move the selects still to do.
    for (auto it = selects.rbegin(); it != selects.rend(); ++it) rewriteSelect(s, *it, compound);
  }

  void rewriteSelect(Seq& s, int select, bool compound) const {
    int i = nextSig(s, select);
    if (i >= 0 && (nodeIsKeyword(s[static_cast<std::size_t>(i)], "DISTINCT") ||
                   nodeIsKeyword(s[static_cast<std::size_t>(i)], "ALL")))
      i = nextSig(s, i);
    QString limit;
    if (i >= 0 && nodeIsKeyword(s[static_cast<std::size_t>(i)], "TOP")) {
      const int value = nextSig(s, i);
      if (value < 0) throw DbError("Incorrect syntax near 'TOP'.");
      Node& v = s[static_cast<std::size_t>(value)];
      if (v.isGroup()) {
        std::vector<Token> inner;
        flatten(*v.group, inner);
        limit = joinTokens(inner).trimmed();
      } else {
        limit = v.token.text;
      }
      const int afterValue = nextSig(s, value);
      if (afterValue >= 0 && nodeIsKeyword(s[static_cast<std::size_t>(afterValue)], "PERCENT"))
        throw DbError("The embedded database does not support TOP ... PERCENT.");
      if (compound) throw DbError("The embedded database does not support TOP inside a UNION.");
      s.erase(s.begin() + i, s.begin() + value + 1);
      i = nextSig(s, i - 1);
    }
    rewriteSelectListAliases(s, i);
    if (!limit.isEmpty()) {
      s.push_back(Node{space(), nullptr});
      s.push_back(Node{word("LIMIT"), nullptr});
      s.push_back(Node{space(), nullptr});
      s.push_back(Node{{TokenKind::Number, limit}, nullptr});
    }
  }

  // "alias = expression" in a select list becomes "expression AS alias".
  void rewriteSelectListAliases(Seq& s, int start) const {
    if (start < 0) return;
    int itemStart = start;
    for (int i = start; i <= static_cast<int>(s.size()); ++i) {
      const bool atEnd = i == static_cast<int>(s.size()) || endsSelectList(s[static_cast<std::size_t>(i)]);
      if (atEnd || nodeIsPunct(s[static_cast<std::size_t>(i)], ",")) {
        const int shift = rewriteAliasItem(s, itemStart, i);
        i += shift;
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

  // Returns how many nodes the item grew by.
  static int rewriteAliasItem(Seq& s, int from, int to) {
    const int a = from < to && nodeIsBlank(s[static_cast<std::size_t>(from)]) ? nextSig(s, from) : from;
    if (a < 0 || a >= to) return 0;
    const Node& alias = s[static_cast<std::size_t>(a)];
    if (alias.isGroup() || (alias.token.kind != TokenKind::Word && alias.token.kind != TokenKind::Bracketed &&
                            alias.token.kind != TokenKind::Quoted))
      return 0;
    const int eq = nextSig(s, a);
    if (eq < 0 || eq >= to || !nodeIsPunct(s[static_cast<std::size_t>(eq)], "=")) return 0;
    const Token aliasToken = alias.token;
    // Remove "alias =" and append " AS alias" after the item's last word.
    s.erase(s.begin() + a, s.begin() + eq + 1);
    int end = to - (eq + 1 - a);
    while (end > a && nodeIsBlank(s[static_cast<std::size_t>(end - 1)])) --end;
    std::vector<Node> tail;
    tail.push_back(Node{space(), nullptr});
    tail.push_back(Node{word("AS"), nullptr});
    tail.push_back(Node{space(), nullptr});
    tail.push_back(Node{aliasToken, nullptr});
    s.insert(s.begin() + end, std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
    return static_cast<int>(tail.size()) - (eq + 1 - a);
  }

  // ---- '+' between texts joins them, as on the server.

  struct Unit {
    int first = -1;
    int last = -1;
  };

  static bool isOperandEnd(const Node& n) {
    if (n.isGroup()) return true;
    switch (n.token.kind) {
      case TokenKind::String:
      case TokenKind::Number:
      case TokenKind::Param:
      case TokenKind::Bracketed:
      case TokenKind::Quoted:
        return true;
      case TokenKind::Word: {
        static const QStringList notOperands{"SELECT", "WHERE", "AND", "OR", "NOT", "ON", "SET", "WHEN",
                                             "THEN", "ELSE", "BY", "AS", "VALUES", "IS", "LIKE", "IN",
                                             "CASE", "RETURN", "DISTINCT", "HAVING"};
        return !notOperands.contains(n.token.text.toUpper());
      }
      default:
        return false;
    }
  }

  static Unit unitEndingAt(const Seq& s, int last) {
    Unit u{last, last};
    const Node& n = s[static_cast<std::size_t>(last)];
    if (n.isGroup()) {
      if (last > 0 && !s[static_cast<std::size_t>(last - 1)].isGroup() &&
          s[static_cast<std::size_t>(last - 1)].token.kind == TokenKind::Word)
        u.first = last - 1;
      return u;
    }
    while (u.first >= 2 && nodeIsPunct(s[static_cast<std::size_t>(u.first - 1)], ".")) u.first -= 2;
    return u;
  }

  static Unit unitStartingAt(const Seq& s, int first) {
    Unit u{first, first};
    const int size = static_cast<int>(s.size());
    const Node& n = s[static_cast<std::size_t>(first)];
    if (n.isGroup()) return u;
    if (n.token.kind == TokenKind::Word && first + 1 < size && s[static_cast<std::size_t>(first + 1)].isGroup()) {
      u.last = first + 1;
      return u;
    }
    while (u.last + 2 < size && nodeIsPunct(s[static_cast<std::size_t>(u.last + 1)], ".")) u.last += 2;
    return u;
  }

  bool argumentIsText(const Seq& arg) const {
    const int first = nextSig(arg, -1);
    if (first < 0) return false;
    if (seqContainsConcat(arg)) return true;
    const Unit u = unitStartingAt(arg, first);
    return unitIsText(arg, u);
  }

  bool unitIsText(const Seq& s, const Unit& u) const {
    const Node& head = s[static_cast<std::size_t>(u.first)];
    if (head.isGroup()) {
      if (seqContainsConcat(*head.group)) return true;
      return argumentIsText(*head.group);
    }
    const Token& t = head.token;
    if (t.kind == TokenKind::String) return true;
    if (t.kind == TokenKind::Number || t.kind == TokenKind::Param) return false;
    if (u.last > u.first && s[static_cast<std::size_t>(u.last)].isGroup()) {  // a function call
      const QString fn = t.text.toLower();
      static const QStringList textFunctions{"ltrim", "rtrim", "trim", "upper", "lower", "substring", "substr",
                                             "left", "right", "replace", "host_name", "char", "space"};
      if (textFunctions.contains(fn)) return true;
      const Seq& args = *s[static_cast<std::size_t>(u.last)].group;
      if (fn == "tsql_convert") {
        const int a = nextSig(args, -1);
        return a >= 0 && !args[static_cast<std::size_t>(a)].isGroup() &&
               QRegularExpression("^'n?(var)?char|^'n?text").match(args[static_cast<std::size_t>(a)].token.text).hasMatch();
      }
      if (fn == "ifnull" || fn == "coalesce") {
        Seq part;
        for (const Node& n : args) {
          if (nodeIsPunct(n, ",")) {
            if (argumentIsText(part)) return true;
            part.clear();
            continue;
          }
          part.push_back(Node{n.isGroup() ? Token{} : n.token,
                              n.isGroup() ? std::make_unique<Seq>(copySeq(*n.group)) : nullptr});
        }
        return argumentIsText(part);
      }
      return false;
    }
    const Node& name = s[static_cast<std::size_t>(u.last)];
    if (name.isGroup()) return false;
    QString column = name.token.text;
    if (name.token.kind == TokenKind::Bracketed || name.token.kind == TokenKind::Quoted)
      column = column.mid(1, column.size() - 2);
    return tr.textColumns_.contains(column.toLower());
  }

  static Seq copySeq(const Seq& s) {
    Seq out;
    for (const Node& n : s)
      out.push_back(Node{n.token, n.isGroup() ? std::make_unique<Seq>(copySeq(*n.group)) : nullptr});
    return out;
  }

  void rewriteConcatenation(Seq& s) const {
    struct Plus {
      int at;
      Unit left, right;
    };
    std::vector<Plus> pluses;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
      if (!nodeIsPunct(s[static_cast<std::size_t>(i)], "+")) continue;
      const int l = prevSig(s, i);
      const int r = nextSig(s, i);
      if (l < 0 || r < 0 || !isOperandEnd(s[static_cast<std::size_t>(l)])) continue;  // unary plus
      pluses.push_back({i, unitEndingAt(s, l), unitStartingAt(s, r)});
    }
    std::size_t k = 0;
    while (k < pluses.size()) {
      // A chain: each '+' whose left operand is the previous '+''s right operand.
      std::size_t end = k + 1;
      while (end < pluses.size() && pluses[end].left.first == pluses[end - 1].right.first) ++end;
      bool text = false;
      for (std::size_t m = k; m < end && !text; ++m)
        text = unitIsText(s, pluses[m].left) || unitIsText(s, pluses[m].right);
      if (text)
        for (std::size_t m = k; m < end; ++m) s[static_cast<std::size_t>(pluses[m].at)].token.text = "||";
      k = end;
    }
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

  static std::optional<Translation> refuseCall(bool exec, const Token& t) {
    if (exec) throw DbError("Incorrect syntax near '" + t.text + "'.");
    throw DbError("Could not find stored procedure, or incorrect syntax near '" + t.text + "'.");
  }

  Translation translate(const QString& text) const {
    std::vector<Token> tokens = tokenize(text);
    while (!tokens.empty() && isBlank(tokens.back())) tokens.pop_back();
    if (!tokens.empty() && isPunct(tokens.back(), ";")) tokens.pop_back();
    for (const Token& t : tokens)
      if (isPunct(t, ";")) throw DbError("The embedded database runs one statement per command (found ';').");
    while (!tokens.empty() && isBlank(tokens.front())) tokens.erase(tokens.begin());

    if (auto call = asCall(tokens)) return *call;

    refuseUnsupported(tokens);
    tokens = qualifyNames(tokens);
    const std::vector<std::size_t> sig = significant(tokens);
    Translation tn;
    tn.returnsRows = isKeyword(tokens[sig[0]], "SELECT") || isKeyword(tokens[sig[0]], "WITH");
    if (isKeyword(tokens[sig[0]], "DELETE") && sig.size() > 1 && !isKeyword(tokens[sig[1]], "FROM")) {
      tokens.insert(tokens.begin() + static_cast<long>(sig[0]) + 1, {space(), word("FROM")});
    }

    std::size_t i = 0;
    Seq tree = buildTree(tokens, i, false);
    rewriteLevel(tree);
    std::vector<Token> out;
    flatten(tree, out);
    out = collateValues(out);
    for (const Token& t : out)
      if (t.kind == TokenKind::Param) ++tn.parameterCount;
    tn.sql = joinTokens(out);
    return tn;
  }

  // Texts and bound values compare like the server's, also where neither side
  // is a column (ISNULL(x,'Y') = 'y', a value against another).
  static std::vector<Token> collateValues(const std::vector<Token>& in) {
    std::vector<Token> out;
    QString previousWord;
    for (const Token& t : in) {
      out.push_back(t);
      if ((t.kind == TokenKind::String || t.kind == TokenKind::Param) &&
          previousWord.compare("LIMIT", Qt::CaseInsensitive) != 0 &&
          previousWord.compare("OFFSET", Qt::CaseInsensitive) != 0) {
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

bool Translator::isDatabase(const QString& name) const {
  return databases_.contains(name, Qt::CaseInsensitive);
}

QString Translator::canonicalDatabase(const QString& name) const {
  for (const QString& d : databases_)
    if (d.compare(name, Qt::CaseInsensitive) == 0) return d;
  return name;
}

Translation Translator::translate(const QString& tsql) const { return Rewriter{*this}.translate(tsql); }

}  // namespace db::tsql
