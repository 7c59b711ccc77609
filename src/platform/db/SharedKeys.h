#pragma once
// Keys that the collation makes one though they were stored apart: an earlier
// embedded folder may hold two numbers told apart only by a character that
// shows nothing. A look-up that must find one record names both, in words.
#include "Recordset.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace db {

class Connection;

// The text with each character that shows nothing (a format or control
// character) written as <U+XXXX>: keys told apart only by one are told in words.
QString spelledKey(const QString& text);

// A stored key that a look-up matched, with what names its record (or empty).
using StoredKey = std::pair<QString, QString>;

// What a look-up `sought` is refused with when the keys it matched are more
// than one as stored (trailing blanks aside): words naming each; none else.
std::optional<QString> storedKeysRefusal(const QList<StoredKey>& matched, const QString& sought);

// What a look-up by a number that must find one record is refused with when
// its records hold more than one stored key in field `keyField` (keys that
// differ only by characters that show nothing, which the collation makes one):
// words naming each stored key, with field `nameField` of its record when
// given; none when they hold one key or none. `sought` says what was looked up
// ("The patient number 77000003").
std::optional<QString> manyKeysRefusal(const Recordset& records, const QString& keyField, const QString& sought,
                                       const QString& nameField = {});
// Whether `table` of `database` may hold keys stored apart that the collation
// makes one: only an embedded file whose table keeps such twins (its
// ux<Table>_<cols>_Twins index) does; another database is asked as it was.
bool mayHoldTwins(Connection& connection, const QString& database, const QString& table);

// The same refusal thrown as DbError.
void refuseManyKeys(const Recordset& records, const QString& keyField, const QString& sought,
                    const QString& nameField = {});

}  // namespace db
