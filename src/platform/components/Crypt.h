#pragma once
#include <QString>

namespace components {

// The key both validation dialogs and the login encipher access codes with.
inline const QString kAccessCodeKey = QStringLiteral("PLUMGATEWINDS");

// The access-code cipher. Action "E" enciphers, "D" deciphers, anything else
// gives empty text. Codes are compared only in their enciphered form.
QString Crypt(const QString& action, const QString& key, const QString& text);

}  // namespace components
