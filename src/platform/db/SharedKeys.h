#pragma once
// Keys that the collation makes one though they were stored apart: an earlier
// embedded folder may hold two numbers told apart only by a character that
// shows nothing. A look-up that must find one record names both, in words.
#include "Recordset.h"

#include <QString>
#include <optional>

namespace db {

// The text with each character that shows nothing (a format or control
// character) written as <U+XXXX>: keys told apart only by one are told in words.
QString spelledKey(const QString& text);

// What a look-up by a number that must find one record is refused with when
// its records hold more than one stored key in field `keyField` (keys that
// differ only by characters that show nothing, which the collation makes one):
// words naming each stored key, with field `nameField` of its record when
// given; none when they hold one key or none. `sought` says what was looked up
// ("The patient number 77000003").
std::optional<QString> manyKeysRefusal(const Recordset& records, const QString& keyField, const QString& sought,
                                       const QString& nameField = {});
// The same refusal thrown as DbError.
void refuseManyKeys(const Recordset& records, const QString& keyField, const QString& sought,
                    const QString& nameField = {});

}  // namespace db
