#pragma once
#include <QString>
#include <optional>

namespace components {

// The key both validation dialogs and the login encipher access codes with.
inline const QString kAccessCodeKey = QStringLiteral("PLUMGATEWINDS");

// The access-code cipher. Action "E" enciphers, "D" deciphers, anything else
// gives empty text. It works on the bytes of Windows-1252, the code page the
// stored codes were written in; a text holding a character that code page
// lacks enciphers to empty text.
QString Crypt(const QString& action, const QString& key, const QString& text);

// A typed access code as the stored codes hold it: trimmed, enciphered with
// the access-code key, trimmed again. Nothing for a code that cannot be
// enciphered: it is no valid code and matches no one, so it is never compared.
std::optional<QString> EncipherAccessCode(const QString& accessCode);

}  // namespace components
