/*
 * Builds LIKE patterns from typed text: both patterns escape it first, then add their own
 * unescaped % as wildcard.
 */
#include "LikePattern.h"

namespace db {

QString likeLiteral(const QString& typed) {
  QString out;
  out.reserve(typed.size());
  for (const QChar c : typed) {
    // 50%_a becomes 50\%\_a.
    if (c == '\\' || c == '%' || c == '_' || c == '[') out += '\\';
    out += c;
  }
  return out;
}

QString likeStartsWith(const QString& typed) { return likeLiteral(typed) + "%"; }

QString likeContains(const QString& typed) { return "%" + likeLiteral(typed) + "%"; }

}  // namespace db
