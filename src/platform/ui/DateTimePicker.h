#pragma once
// A date picker or a time-of-day picker. It takes its value from a date-time, or
// from the texts the station writes ("mm/dd/yyyy", "hh:mm:ss AM/PM", or both), and
// may have an earliest and a latest value: the user cannot enter a value outside them,
// while a value the program sets (a loaded record) is kept as it is.
#include <QDateTime>
#include <QDateTimeEdit>
#include <optional>

namespace ui {

class DateTimePicker : public QDateTimeEdit {
  Q_OBJECT

 public:
  enum class Kind { Date, TimeOfDay };

  explicit DateTimePicker(Kind kind, QWidget* parent = nullptr);

  Kind kind() const { return kind_; }

  // Takes the date part (date picker) or the time part (time picker). An invalid
  // date-time changes nothing.
  void setValue(const QDateTime& value);
  // The same from a text; false (nothing changed) when the text is no date or time.
  bool setValueText(const QString& text);
  // Shows an empty box, as for no record, until a value is set again.
  void showBlank();
  bool showsBlank() const;

  // The earliest value the user may enter (its date or its time, by kind); none
  // when not set. Setting it never changes the value shown.
  void setEarliest(const std::optional<QDateTime>& earliest);
  std::optional<QDateTime> earliest() const { return earliest_; }
  // The latest value the user may enter, the same way.
  void setLatest(const std::optional<QDateTime>& latest);
  std::optional<QDateTime> latest() const { return latest_; }

  // "MM/dd/yyyy" or "hh:mm:ss AP".
  QString valueText() const;

  // Whether the earliest and latest value let the user enter this one.
  bool takes(const QDateTime& value) const { return !outsideBounds(value); }
  // The values the user may enter in words, as the box shows them: "from A to B",
  // "from A" or "to B"; empty without bounds.
  QString boundsText() const;

 signals:
  // The value changed, by the user or the program.
  void valueChanged();

 private:
  bool outsideBounds(const QDateTime& value) const;
  void userChanged(const QDateTime& value);

  Kind kind_;
  std::optional<QDateTime> earliest_;
  std::optional<QDateTime> latest_;
  QDateTime accepted_;
  bool settingByProgram_ = false;
};

}  // namespace ui
