#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <utility>

namespace db {

// A moment as the server keeps it: a day and a time of day in no time zone, so
// that no local clock change makes one invalid, moves it or makes it twice. Every
// date-time the station reads, keys, binds or compares is one (held as a UTC
// date-time); a local date-time is never made from a day and a time.
QDateTime wallClock(const QDate& date, const QTime& time = QTime(0, 0));
// The day and time of day `dt` shows, as a wall-clock value.
QDateTime wallClock(const QDateTime& dt);
// The workstation's clock as it reads now.
QDateTime wallClockNow();

// The one stored form of a date-time: sorts as text.
QString toStoredText(const QDateTime& dt);

// Reads every date text the server takes for a datetime: "yyyy-MM-dd", "yyyy/MM/dd",
// "MM/dd/yyyy" (also with '-' or '.'), "yyyyMMdd", "dd-Mon-yyyy", "Mon dd yyyy", each
// with an optional time "hh:mm[:ss[.fff]] [AM|PM]" (a date alone is midnight), and a
// time alone ("h:mm:ss AM/PM", which lands on 1900-01-01). Surrounding blanks are
// ignored; anything else, or a day that does not exist, gives no value.
std::optional<QDateTime> parseDateText(const QString& text);

// A date-time as the database holds it ("yyyy-MM-dd HH:mm:ss", perhaps with a
// fraction of a second), read without building a string: it is what every date
// column gives back. Any other text is read as parseDateText reads it.
std::optional<QDateTime> parseStoredText(const char* utf8, int size);

// A date-time as lists show it, "mm/dd/yyyy hh:mm:ss AM/PM": its characters, all ASCII.
constexpr int kListDateSize = 22;
using ListDate = std::array<char, kListDateSize>;

// A date column's stored text as toListText shows its value (a date alone at
// midnight), written straight from the text with no string made. No value where
// the text is not in the stored form or its day has a local clock change: read
// the value then.
std::optional<ListDate> storedListDate(const char* utf8, int size, bool dateOnly);
// The same for the time `minutes` later, as a local date-time's addSecs gives it;
// no value where that time falls on another day or the text is none as above.
std::optional<ListDate> storedListDateLater(const char* utf8, int size, int minutes);
// The day of a date column's stored text, with no date-time made; no value where
// the text is not in the stored form or its day has a local clock change.
std::optional<QDate> storedDay(const char* utf8, int size);

// The day and time of day of a date column's stored text, with no date-time
// made; no value where the text is not in the stored form or its day has a local
// clock change.
std::optional<std::pair<QDate, QTime>> storedDayAndTime(const char* utf8, int size);
// "mm/dd/yyyy", a date as it is shown and sent; empty for no date.
QString toUsDateText(const QDate& date);

// "mm/dd/yyyy hh:mm:ss AM/PM", the form dates are shown and sent in.
QString toUsDateTimeText(const QDateTime& dt);

// "mm/dd/yyyy" for a date at midnight, else as toUsDateTimeText: how reports and
// the chart show a date that may carry no time.
QString toUsDateOrDateTimeText(const QDateTime& dt);

// A date field as lists and messages show it: a date-time (or a text that reads
// as one) in the form of toUsDateTimeText, Null as empty text, any other text
// trimmed as it stands.
QString toListText(const QVariant& value);

// The server's text of a datetime converted without a style: "Dec  5 2026  9:30AM".
QString toServerDefaultText(const QDateTime& dt);

// Where the local time zone comes from the system's zone file (TZ unset), the
// C library looks at that file again for every local date-time it makes, which
// is most of the cost of reading a date. Naming the file once keeps the same
// zone and has it read once. Call at start-up, before any thread starts; a TZ
// already set is left as it is.
void readLocalTimeZoneOnce();

}  // namespace db
