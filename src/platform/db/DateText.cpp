#include "DateText.h"

#include <QLocale>
#include <QRegularExpression>

namespace db {

QString toStoredText(const QDateTime& dt) { return dt.toString("yyyy-MM-dd HH:mm:ss"); }

QString toUsDateTimeText(const QDateTime& dt) {
  return QLocale::c().toString(dt, "MM/dd/yyyy hh:mm:ss AP");
}

namespace {

std::optional<QTime> parseTimePart(const QString& hours, const QString& minutes,
                                   const QString& seconds, const QString& fraction,
                                   const QString& ampm) {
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
  return QDateTime(date, time.value_or(QTime(0, 0)));
}

}  // namespace

std::optional<QDateTime> parseDateText(const QString& text) {
  static const QString timeRx =
      R"((?:[ T]+(\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,7}))?)?\s*([AaPp][Mm])?)?)";
  static const QRegularExpression isoRx("^(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})" + timeRx + "$");
  static const QRegularExpression usRx("^(\\d{1,2})/(\\d{1,2})/(\\d{4})" + timeRx + "$");
  static const QRegularExpression timeOnlyRx(
      R"(^(\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,7}))?)?\s*([AaPp][Mm])?$)");

  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;

  auto timeOf = [](const QRegularExpressionMatch& m, int first) -> std::optional<std::optional<QTime>> {
    if (m.captured(first).isEmpty()) return std::optional<QTime>();
    auto time = parseTimePart(m.captured(first), m.captured(first + 1), m.captured(first + 2),
                              m.captured(first + 3), m.captured(first + 4));
    if (!time) return std::nullopt;
    return time;
  };

  if (auto m = isoRx.match(t); m.hasMatch()) {
    auto time = timeOf(m, 4);
    if (!time) return std::nullopt;
    return combine(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), *time);
  }
  if (auto m = usRx.match(t); m.hasMatch()) {
    auto time = timeOf(m, 4);
    if (!time) return std::nullopt;
    return combine(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt(), *time);
  }
  if (auto m = timeOnlyRx.match(t); m.hasMatch()) {
    auto time = parseTimePart(m.captured(1), m.captured(2), m.captured(3), m.captured(4), m.captured(5));
    if (!time) return std::nullopt;
    return QDateTime(QDate(1900, 1, 1), *time);
  }
  return std::nullopt;
}

}  // namespace db
