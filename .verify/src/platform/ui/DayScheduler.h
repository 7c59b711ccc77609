#pragma once
// One day of several rooms, shown only: the rooms side by side, the day's time
// running down from its start in its steps, and each entry a box in its room
// from its start for its length, coloured by its category. Nothing is added,
// moved or changed by the user; a click picks an entry.
#include <QDate>
#include <QStringList>
#include <QTime>
#include <QWidget>
#include <optional>
#include <vector>

namespace ui {

struct ScheduleEntry {
  QDate day;
  QString room;
  QTime start;
  int length = 0;  // minutes
  QString text;
  QString category;
};

class DayScheduler : public QWidget {
  Q_OBJECT

 public:
  explicit DayScheduler(QWidget* parent = nullptr);

  void clearRooms();
  void addRoom(const QString& name);
  QStringList rooms() const { return rooms_; }

  // The time the day starts, its length and the step of its rows, in minutes.
  // A length or step below one minute is refused (std::invalid_argument).
  void setDayStart(const QTime& start);
  void setDayLength(int minutes);
  void setIncrement(int minutes);
  QTime dayStart() const { return dayStart_; }
  int dayLength() const { return dayLength_; }
  int increment() const { return increment_; }

  void clearEntries();
  void addEntry(const ScheduleEntry& entry);
  const std::vector<ScheduleEntry>& entries() const { return entries_; }

  // Picks the entry by its index as a click on it does, and says so.
  void selectEntry(int index);
  std::optional<ScheduleEntry> selectedEntry() const;

  // Where an entry is drawn; empty when its room is not shown or it lies
  // outside the day.
  QRect entryRect(int index) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // The user or the program picked the entry of that index.
  void entrySelected(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int rowCount() const;
  int rowHeight() const;
  int headerHeight() const;
  int timeColumnWidth() const;
  int roomWidth() const;
  // The entry's box on the day, before clipping to what is shown.
  QRect bandOf(const ScheduleEntry& entry) const;

  QStringList rooms_;
  QTime dayStart_{8, 0};
  int dayLength_ = 600;
  int increment_ = 30;
  std::vector<ScheduleEntry> entries_;
  int selected_ = -1;
};

}  // namespace ui
