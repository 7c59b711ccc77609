#include "DateText.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cstring>

namespace db {

namespace {

// Two digits of a number from 0 to 99.
template <class Char>
void writeTwoDigits(Char* at, int n) {
  at[0] = Char('0' + n / 10);
  at[1] = Char('0' + n % 10);
}

// "mm/dd/yyyy" of a year 1 to 9999, put together by hand: a long list formats a
// date per row.
template <class Char>
void writeUsDay(Char* text, int year, int month, int day) {
  writeTwoDigits(text, month);
  text[2] = Char('/');
  writeTwoDigits(text + 3, day);
  text[5] = Char('/');
  writeTwoDigits(text + 6, year / 100);
  writeTwoDigits(text + 8, year % 100);
}

// " hh:mm:ss AM/PM", after the day.
template <class Char>
void writeUsTime(Char* text, int hour, int minute, int second) {
  const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  text[0] = Char(' ');
  writeTwoDigits(text + 1, hour12);
  text[3] = Char(':');
  writeTwoDigits(text + 4, minute);
  text[6] = Char(':');
  writeTwoDigits(text + 7, second);
  text[9] = Char(' ');
  text[10] = hour < 12 ? Char('A') : Char('P');
  text[11] = Char('M');
}

// "mm/dd/yyyy hh:mm:ss AM/PM" of a year 1 to 9999.
template <class Char>
void writeUsDateTime(Char* text, int year, int month, int day, int hour, int minute, int second) {
  writeUsDay(text, year, month, day);
  writeUsTime(text + 10, hour, minute, second);
}

QString usDateTimeText(int year, int month, int day, int hour, int minute, int second) {
  char16_t text[kListDateSize];
  writeUsDateTime(text, year, month, day, hour, minute, second);
  return QString(reinterpret_cast<const QChar*>(text), kListDateSize);
}

ListDate listDate(int year, int month, int day, int hour, int minute, int second) {
  ListDate text;
  writeUsDateTime(text.data(), year, month, day, hour, minute, second);
  return text;
}

}  // namespace

QDateTime wallClock(const QDate& date, const QTime& time) { return QDateTime(date, time, Qt::UTC); }

QDateTime wallClock(const QDateTime& dt) {
  // A local time the clocks skip is invalid yet keeps its day and time: it is kept as shown.
  if (dt.timeSpec() == Qt::UTC || !dt.date().isValid()) return dt;
  return wallClock(dt.date(), dt.time());
}

QDateTime wallClockNow() { return wallClock(QDateTime::currentDateTime()); }

QString toUsDateText(const QDate& date) {
  if (!date.isValid()) return {};
  const int year = date.year();
  if (year < 1 || year > 9999) return QLocale::c().toString(date, "MM/dd/yyyy");
  // By hand: the chart writes a date on every load, and Qt's formatter parses its pattern each time.
  char16_t text[10];
  writeUsDay(text, year, date.month(), date.day());
  return QString(reinterpret_cast<const QChar*>(text), 10);
}

QString toStoredText(const QDateTime& dt) {
  if (!dt.isValid()) return {};
  const QDate date = dt.date();
  const QTime time = dt.time();
  const int year = date.year();
  if (year < 1 || year > 9999) return dt.toString("yyyy-MM-dd HH:mm:ss");
  // Put together by hand: every date bound to a statement is written so.
  char16_t text[19];
  writeTwoDigits(text, year / 100);
  writeTwoDigits(text + 2, year % 100);
  text[4] = u'-';
  writeTwoDigits(text + 5, date.month());
  text[7] = u'-';
  writeTwoDigits(text + 8, date.day());
  text[10] = u' ';
  writeTwoDigits(text + 11, time.hour());
  text[13] = u':';
  writeTwoDigits(text + 14, time.minute());
  text[16] = u':';
  writeTwoDigits(text + 17, time.second());
  return QString(reinterpret_cast<const QChar*>(text), 19);
}

QString toUsDateTimeText(const QDateTime& dt) {
  if (!dt.isValid()) return {};
  const QDate date = dt.date();
  const QTime time = dt.time();
  const int year = date.year();
  if (year < 1 || year > 9999) return QLocale::c().toString(dt, "MM/dd/yyyy hh:mm:ss AP");
  return usDateTimeText(year, date.month(), date.day(), time.hour(), time.minute(), time.second());
}

QString toUsDateOrDateTimeText(const QDateTime& dt) {
  if (!dt.isValid()) return {};
  return dt.time() == QTime(0, 0) ? toUsDateText(dt.date()) : toUsDateTimeText(dt);
}

QString toListText(const QVariant& value) {
  if (value.isNull()) return {};
  switch (value.typeId()) {
    case QMetaType::QDateTime: return toUsDateTimeText(value.toDateTime());
    case QMetaType::QDate: return toUsDateTimeText(wallClock(value.toDate()));
    default: {
      const QString text = value.toString().trimmed();
      const std::optional<QDateTime> dt = parseDateText(text);
      return dt ? toUsDateTimeText(*dt) : text;
    }
  }
}

namespace {

std::optional<QTime> parseTimePart(const QString& hours, const QString& minutes, const QString& seconds,
                                   const QString& fraction, const QString& ampm) {
  int h = hours.toInt();
  const int m = minutes.toInt();
  const int s = seconds.isEmpty() ? 0 : seconds.toInt();
  const int ms = fraction.isEmpty() ? 0 : fraction.left(3).leftJustified(3, '0').toInt();
  if (!ampm.isEmpty()) {
    if (h < 1 || h > 12) return std::nullopt;
    const bool pm = ampm.startsWith('P', Qt::CaseInsensitive);
    if (h == 12) h = 0;
    if (pm) h += 12;
  }
  QTime t(h, m, s, ms);
  if (!t.isValid()) return std::nullopt;
  return t;
}

std::optional<QDateTime> combine(int y, int mo, int d, const std::optional<QTime>& time) {
  const QDate date(y, mo, d);
  if (!date.isValid()) return std::nullopt;
  return wallClock(date, time.value_or(QTime(0, 0)));
}

int monthOfName(const QString& name) {
  static const QStringList months{"january", "february", "march",     "april",   "may",      "june",
                                  "july",    "august",   "september", "october", "november", "december"};
  const QString n = name.toLower();
  for (int i = 0; i < months.size(); ++i)
    if (n.size() >= 3 && months[i].startsWith(n)) return i + 1;
  return 0;
}

// The parts of a stored date-time, each in its range.
struct StoredParts {
  int year, month, day, hour, minute, second, ms;
};

// The stored form "yyyy-MM-dd HH:mm:ss[.fff]", read without a pattern; `at(i)`
// gives the i-th character of a text of `size` characters.
template <class At>
std::optional<StoredParts> storedParts(At at, int size) {
  if (size < 19 || at(4) != '-' || at(7) != '-' || at(10) != ' ' || at(13) != ':' || at(16) != ':') return std::nullopt;
  auto number = [&at](int from, int length) {
    int n = 0;
    for (int i = from; i < from + length; ++i) {
      const auto c = at(i);
      if (c < '0' || c > '9') return -1;
      n = n * 10 + (c - '0');
    }
    return n;
  };
  int ms = 0;
  if (size > 19) {
    // The server keeps milliseconds; further digits (datetime2) are cut off.
    if (at(19) != '.' || size == 20 || size > 27) return std::nullopt;
    const int digits = std::min(size - 20, 3);
    ms = number(20, digits);
    if (ms < 0 || number(20, size - 20) < 0) return std::nullopt;
    for (int i = digits; i < 3; ++i) ms *= 10;
  }
  const StoredParts parts{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2), ms};
  // A letter among the digits makes no year before the first: the text is no date.
  if (parts.year < 0 || !QDate::isValid(parts.year, parts.month, parts.day) ||
      !QTime::isValid(parts.hour, parts.minute, parts.second, parts.ms))
    return std::nullopt;
  return parts;
}

template <class At>
std::optional<QDateTime> storedForm(At at, int size) {
  const std::optional<StoredParts> parts = storedParts(at, size);
  if (!parts) return std::nullopt;
  return wallClock(QDate(parts->year, parts->month, parts->day),
                   QTime(parts->hour, parts->minute, parts->second, parts->ms));
}

// A day as the station writes one, "MM/dd/yyyy", read without a pattern: its
// month, day and year as the month-first pattern takes them. None for any other text.
std::optional<std::array<int, 3>> usDayParts(const QString& t) {
  if (t.size() != 10 || t[2] != u'/' || t[5] != u'/') return std::nullopt;
  auto number = [&t](int from, int length) {
    int n = 0;
    for (int i = from; i < from + length; ++i) {
      const char16_t c = t[i].unicode();
      if (c < u'0' || c > u'9') return -1;
      n = n * 10 + (c - u'0');
    }
    return n;
  };
  const std::array<int, 3> parts{number(0, 2), number(3, 2), number(6, 4)};
  if (parts[0] < 0 || parts[1] < 0 || parts[2] < 0) return std::nullopt;
  return parts;
}

// Whether the local clock runs through the day from midnight to midnight without
// a change of offset: a time of that day is then shown as it is written. Kept by
// day per thread, as making a local date-time costs the zone look-up.
// The offset from UTC a local day keeps from its first moment to its last, when
// it starts at midnight and keeps one; nothing for a day the clocks change.
std::optional<int> plainLocalDayOffset(const QDate& date) {
  struct Day {
    qint64 julian = 0;
    std::optional<int> offset;
  };
  thread_local std::array<Day, 1024> days{};  // about three years of days
  const qint64 julian = date.toJulianDay();
  Day& day = days[std::size_t(julian) % days.size()];
  if (day.julian != julian) {
    const QDateTime start = date.startOfDay();
    const int offset = start.offsetFromUtc();
    const bool plain = start.time() == QTime(0, 0) && offset == date.endOfDay().offsetFromUtc();
    day = {julian, plain ? std::optional<int>(offset) : std::nullopt};
  }
  return day.offset;
}

}  // namespace

std::optional<QDateTime> parseDateText(const QString& text) {
  // An optional time after the date: hh:mm[:ss[.fff]] with AM/PM, or an hour with AM/PM alone.
  static const QString timeRx = R"((?:[ T]+(\d{1,2})(?::(\d{2})(?::(\d{2})(?:[.:](\d{1,7}))?)?)?\s*([AaPp][Mm])?)?)";
  // A date-time's own text ends in Z: the wall clock's value it is.
  static const QRegularExpression isoRx("^(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})" + timeRx + "Z?$");
  static const QRegularExpression usRx("^(\\d{1,2})[-/.](\\d{1,2})[-/.](\\d{4})" + timeRx + "$");
  static const QRegularExpression compactRx("^(\\d{4})(\\d{2})(\\d{2})" + timeRx + "$");
  static const QRegularExpression dayMonthRx("^(\\d{1,2})[- ]([A-Za-z]{3,9})[- ,]+(\\d{4})" + timeRx + "$");
  static const QRegularExpression monthDayRx("^([A-Za-z]{3,9})[- ]+(\\d{1,2})[-, ]+(\\d{4})" + timeRx + "$");
  static const QRegularExpression timeOnlyRx(R"(^(\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,7}))?)?\s*([AaPp][Mm])?$)");

  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  if (auto stored = storedForm([&t](int i) { return t[i].unicode(); }, static_cast<int>(t.size()))) return stored;
  // The day the station sends most, as the month-first pattern reads it.
  if (const auto day = usDayParts(t)) return combine((*day)[2], (*day)[0], (*day)[1], std::nullopt);

  auto timeOf = [](const QRegularExpressionMatch& m, int first) -> std::optional<std::optional<QTime>> {
    if (m.captured(first).isEmpty()) return std::optional<QTime>();
    // An hour alone is a time only with AM or PM ("9 AM").
    if (m.captured(first + 1).isEmpty() && m.captured(first + 4).isEmpty()) return std::nullopt;
    auto time = parseTimePart(m.captured(first), m.captured(first + 1).isEmpty() ? "0" : m.captured(first + 1),
                              m.captured(first + 2), m.captured(first + 3), m.captured(first + 4));
    if (!time) return std::nullopt;
    return time;
  };
  auto dateOf = [&](const QRegularExpressionMatch& m, int y, int mo, int d) -> std::optional<QDateTime> {
    auto time = timeOf(m, 4);
    if (!time || mo == 0) return std::nullopt;
    return combine(y, mo, d, *time);
  };

  if (auto m = isoRx.match(t); m.hasMatch())
    return dateOf(m, m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  if (auto m = usRx.match(t); m.hasMatch())
    return dateOf(m, m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
  if (auto m = compactRx.match(t); m.hasMatch())
    return dateOf(m, m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  if (auto m = dayMonthRx.match(t); m.hasMatch())
    return dateOf(m, m.captured(3).toInt(), monthOfName(m.captured(2)), m.captured(1).toInt());
  if (auto m = monthDayRx.match(t); m.hasMatch())
    return dateOf(m, m.captured(3).toInt(), monthOfName(m.captured(1)), m.captured(2).toInt());
  if (auto m = timeOnlyRx.match(t); m.hasMatch()) {
    auto time = parseTimePart(m.captured(1), m.captured(2), m.captured(3), m.captured(4), m.captured(5));
    if (!time) return std::nullopt;
    return wallClock(QDate(1900, 1, 1), *time);
  }
  return std::nullopt;
}

std::optional<QDateTime> parseStoredText(const char* utf8, int size) {
  if (auto stored = storedForm([utf8](int i) { return static_cast<unsigned char>(utf8[i]); }, size)) return stored;
  return parseDateText(QString::fromUtf8(utf8, size));
}

namespace {

// The digits of a stored text from `from` as a number; -1 when one is no digit.
int storedNumber(const char* utf8, int from, int length) {
  int n = 0;
  for (int i = from; i < from + length; ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The day in a stored text's first ten bytes ("yyyy-MM-dd"): whether it is one,
// its parts, its list text and the local clock's offset through it (none on a
// day the clocks change). The last one read is kept per thread: a list's dates
// mostly fall on the day of the row above.
struct StoredDayRead {
  std::array<char, 10> text{};
  bool known = false;
  bool valid = false;
  int year = 0, month = 0, day = 0;
  std::array<char, 10> listed{};  // "MM/dd/yyyy"
  std::optional<int> offset;
};

const StoredDayRead& storedDayRead(const char* utf8) {
  thread_local StoredDayRead last;
  if (last.known && std::memcmp(last.text.data(), utf8, last.text.size()) == 0) return last;
  std::memcpy(last.text.data(), utf8, last.text.size());
  last.known = true;
  auto number = [utf8](int from, int length) { return storedNumber(utf8, from, length); };
  last.year = number(0, 4);
  last.month = number(5, 2);
  last.day = number(8, 2);
  // A letter among the digits makes no year before the first: the text is no date.
  last.valid = utf8[4] == '-' && utf8[7] == '-' && last.year >= 0 && QDate::isValid(last.year, last.month, last.day);
  last.offset.reset();
  if (!last.valid) return last;
  writeUsDay(last.listed.data(), last.year, last.month, last.day);
  last.offset = plainLocalDayOffset(QDate(last.year, last.month, last.day));
  return last;
}

// A stored text's parts as storedParts reads them, and its day as read above.
struct StoredRead {
  StoredParts parts;
  const StoredDayRead* day;
};

std::optional<StoredRead> readStored(const char* utf8, int size) {
  if (size < 19) return std::nullopt;
  const StoredDayRead& day = storedDayRead(utf8);
  if (!day.valid || utf8[10] != ' ' || utf8[13] != ':' || utf8[16] != ':') return std::nullopt;
  auto number = [utf8](int from, int length) { return storedNumber(utf8, from, length); };
  int ms = 0;
  if (size > 19) {
    // The server keeps milliseconds; further digits (datetime2) are cut off.
    if (utf8[19] != '.' || size == 20 || size > 27) return std::nullopt;
    const int digits = std::min(size - 20, 3);
    ms = number(20, digits);
    if (ms < 0 || number(20, size - 20) < 0) return std::nullopt;
    for (int i = digits; i < 3; ++i) ms *= 10;
  }
  const StoredParts parts{day.year, day.month, day.day, number(11, 2), number(14, 2), number(17, 2), ms};
  if (parts.hour < 0 || parts.hour > 23 || parts.minute < 0 || parts.minute > 59 || parts.second < 0 ||
      parts.second > 59)
    return std::nullopt;
  return StoredRead{parts, &day};
}

// The list text of a time of a stored day, its day's part as already written.
ListDate listDateOn(const StoredDayRead& day, int hour, int minute, int second) {
  ListDate text;
  std::memcpy(text.data(), day.listed.data(), day.listed.size());
  writeUsTime(text.data() + day.listed.size(), hour, minute, second);
  return text;
}

}  // namespace

std::optional<ListDate> storedListDate(const char* utf8, int size, bool dateOnly) {
  const std::optional<StoredRead> read = readStored(utf8, size);
  if (!read || !read->day->offset) return std::nullopt;
  if (dateOnly) return listDateOn(*read->day, 0, 0, 0);
  return listDateOn(*read->day, read->parts.hour, read->parts.minute, read->parts.second);
}

std::optional<ListDate> storedListDateLater(const char* utf8, int size, int minutes) {
  const std::optional<StoredRead> read = readStored(utf8, size);
  if (!read || minutes < 0) return std::nullopt;
  const StoredParts& parts = read->parts;
  const std::optional<int> offset = read->day->offset;
  if (!offset) return std::nullopt;
  const int later = parts.hour * 60 + parts.minute + minutes;
  // Within its own day, a day the clock runs through unchanged, the time moves as written.
  if (later < 24 * 60) return listDateOn(*read->day, later / 60, later % 60, parts.second);
  // So it does into the next day, when the clock runs through it unchanged too.
  const QDate next = QDate(parts.year, parts.month, parts.day).addDays(1);
  if (later >= 48 * 60 || next.year() > 9999 || plainLocalDayOffset(next) != offset) return std::nullopt;
  const int past = later - 24 * 60;
  return listDate(next.year(), next.month(), next.day(), past / 60, past % 60, parts.second);
}

std::optional<QDate> storedDay(const char* utf8, int size) {
  const std::optional<StoredRead> read = readStored(utf8, size);
  if (!read || !read->day->offset) return std::nullopt;
  return QDate(read->parts.year, read->parts.month, read->parts.day);
}

std::optional<std::pair<QDate, QTime>> storedDayAndTime(const char* utf8, int size) {
  const std::optional<StoredRead> read = readStored(utf8, size);
  if (!read || !read->day->offset) return std::nullopt;
  const StoredParts& parts = read->parts;
  return std::pair(QDate(parts.year, parts.month, parts.day), QTime(parts.hour, parts.minute, parts.second, parts.ms));
}

QString toServerDefaultText(const QDateTime& dt) {
  // "Dec  5 2026  9:30AM": day and hour padded with a blank to two places.
  const QTime time = dt.time();
  const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
  return QLocale::c().toString(dt.date(), "MMM") + " " + QString::number(dt.date().day()).rightJustified(2, ' ') + " " +
         QString::number(dt.date().year()) + " " + QString::number(hour12).rightJustified(2, ' ') + ":" +
         QString::number(time.minute()).rightJustified(2, '0') + (time.hour() < 12 ? "AM" : "PM");
}

void readLocalTimeZoneOnce() {
#if defined(Q_OS_LINUX)
  const char* const zoneFile = "/etc/localtime";
  if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QString::fromLatin1(zoneFile))) return;
  qputenv("TZ", QByteArray(":") + zoneFile);
#endif
}

}  // namespace db
