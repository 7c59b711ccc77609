#pragma once
#include <QDateTime>
#include <QString>
#include <optional>

namespace db {

// The one stored form of a date-time: sorts as text.
QString toStoredText(const QDateTime& dt);

// Reads every date text the station's statements and the server produce:
// "yyyy-MM-dd[ hh:mm:ss[.zzz]]", "MM/dd/yyyy[ h:mm[:ss][ AM/PM]]",
// "yyyy/MM/dd", and a time alone ("h:mm:ss AM/PM", which lands on 1900-01-01).
// Surrounding blanks are ignored; anything else gives no value.
std::optional<QDateTime> parseDateText(const QString& text);

// "mm/dd/yyyy hh:mm:ss AM/PM", the form dates are shown and sent in.
QString toUsDateTimeText(const QDateTime& dt);

}  // namespace db
