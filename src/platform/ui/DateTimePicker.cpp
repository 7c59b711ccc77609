#include "ui/DateTimePicker.h"

#include "db/DateText.h"
#include "ui/TypedDateTime.h"

#include <QLineEdit>

namespace ui {

namespace {

const QDate kNoDate(2000, 1, 1);
// The edit's own range, the least day the blank.
const QDate kLeastDay(1752, 9, 14);
const QDate kLastDay(9999, 12, 31);

// The figures of a day and a time as the edit holds them: on the wall clock, so every
// day and every time of day exists, also where the local clocks skip it.
QDateTime wallClockValue(const QDate& day, const QTime& time) { return QDateTime(day, time, Qt::UTC); }

}  // namespace

// Made on a date or a time of day, the edit starts in the locale's date or time
// format rather than its longer date-and-time one, the costliest part of a window's
// many pickers to make: a date picker on today, a time picker on the time now on
// the edit's first day (kNoDate), as they show.
DateTimePicker::DateTimePicker(Kind kind, QWidget* parent)
    : QDateTimeEdit(kind == Kind::Date ? QVariant(QDate::currentDate()) : QVariant(QTime::currentTime()),
                    QMetaType::QDateTime, parent),
      kind_(kind) {
  setDisplayFormat(kind == Kind::Date ? QStringLiteral("MM/dd/yyyy") : QStringLiteral("hh:mm:ss AP"));
  setCalendarPopup(kind == Kind::Date);
  // A typed value counts once it is left whole, so an earliest value never fights the keys.
  TypedDateTime::install(this);
  // The value and its range are held on the wall clock: a local value cannot be made on
  // a day whose midnight a clock change skips, and the edit ignores it. Changing the
  // spec moves the range by the zone's offset; it is set again on the same figures.
  const QDateTime first = kind == Kind::Date ? wallClockValue(QDate::currentDate(), QTime(0, 0))
                                             : wallClockValue(kNoDate, QTime::currentTime());
  setTimeSpec(Qt::UTC);
  setDateTimeRange(wallClockValue(kLeastDay, QTime(0, 0)), wallClockValue(kLastDay, QTime(23, 59, 59, 999)));
  setDateTime(first);
  accepted_ = dateTime();
  connect(this, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& value) {
    if (!settingByProgram_) userChanged(value);
  });
}

void DateTimePicker::setValue(const QDateTime& value) {
  if (!value.isValid()) return;
  const QDate day = kind_ == Kind::Date ? value.date() : kNoDate;
  const QTime time = kind_ == Kind::Date ? QTime(0, 0) : value.time();
  // Shown already with nothing typed over it: setting it again would only write its text anew.
  // Compared field by field: a local date-time made only to compare asks the C library for its zone.
  const auto shows = [&day, &time](const QDateTime& held) { return held.date() == day && held.time() == time; };
  if (!shows(accepted_) || !shows(dateTime()) || lineEdit()->isModified()) {
    settingByProgram_ = true;
    setDateTime(wallClockValue(day, time));
    settingByProgram_ = false;
    accepted_ = dateTime();
  }
  emit valueChanged();
}

bool DateTimePicker::setValueText(const QString& text) {
  const std::optional<QDateTime> parsed = db::parseDateText(text);
  if (!parsed) return false;
  setValue(*parsed);
  return true;
}

// The edit's least value stands for no value: it shows the special text, a blank.
void DateTimePicker::showBlank() {
  setSpecialValueText(QStringLiteral(" "));
  settingByProgram_ = true;
  setDateTime(minimumDateTime());
  settingByProgram_ = false;
  accepted_ = dateTime();
  emit valueChanged();
}

bool DateTimePicker::showsBlank() const { return !specialValueText().isEmpty() && dateTime() == minimumDateTime(); }

void DateTimePicker::setEarliest(const std::optional<QDateTime>& earliest) { earliest_ = earliest; }

void DateTimePicker::setLatest(const std::optional<QDateTime>& latest) { latest_ = latest; }

QString DateTimePicker::valueText() const {
  return kind_ == Kind::Date ? db::toUsDateText(date()) : time().toString(QStringLiteral("hh:mm:ss AP"));
}

QString DateTimePicker::boundsText() const {
  const auto shown = [this](const std::optional<QDateTime>& bound) {
    if (!bound || !bound->isValid()) return QString();
    return kind_ == Kind::Date ? locale().toString(bound->date(), displayFormat())
                               : locale().toString(bound->time(), displayFormat());
  };
  const QString from = shown(earliest_), to = shown(latest_);
  if (!from.isEmpty() && !to.isEmpty()) return QStringLiteral("from %1 to %2").arg(from, to);
  if (!from.isEmpty()) return QStringLiteral("from %1").arg(from);
  return to.isEmpty() ? QString() : QStringLiteral("to %1").arg(to);
}

bool DateTimePicker::outsideBounds(const QDateTime& value) const {
  const auto compared = [this, &value](const QDateTime& bound) {
    if (kind_ == Kind::Date) return value.date() < bound.date() ? -1 : value.date() > bound.date() ? 1 : 0;
    return value.time() < bound.time() ? -1 : value.time() > bound.time() ? 1 : 0;
  };
  if (earliest_ && earliest_->isValid() && compared(*earliest_) < 0) return true;
  return latest_ && latest_->isValid() && compared(*latest_) > 0;
}

// A value outside the bounds is refused: the picker keeps the value it had.
void DateTimePicker::userChanged(const QDateTime& value) {
  if (outsideBounds(value)) {
    settingByProgram_ = true;
    setDateTime(accepted_);
    settingByProgram_ = false;
    return;
  }
  accepted_ = value;
  emit valueChanged();
}

}  // namespace ui
