#pragma once
#include <QString>

namespace db {

// Typed text inside a LIKE pattern matches itself: the server's wildcards
// %, _ and [ (and the escape character) are escaped with a backslash, so the
// statement must say `LIKE ? ESCAPE '\'`.
QString likeLiteral(const QString& typed);
// The pattern of values starting with the typed text.
QString likeStartsWith(const QString& typed);
// The pattern of values holding the typed text anywhere.
QString likeContains(const QString& typed);

}  // namespace db
