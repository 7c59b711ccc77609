/*
 * Draws a day as a grid of rooms across and time down, with each entry as a coloured box in its
 * room's column, and lets a mouse press pick one. Rooms, day span, step and entries are plain
 * state; the setters change it and ask for a repaint, and positions are worked out afresh from it
 * each time. Painting and mouse handling both go through entryRect, so a press hits exactly what
 * is drawn. The selection is an index into the entries, with -1 for none.
 */
#include "DayScheduler.h"

#include <QMouseEvent>
#include <QPainter>
#include <stdexcept>

namespace ui {

namespace {

// Light colours that keep black text readable; a category keeps its colour
// from day to day.
QColor categoryColour(const QString& category) {
  static const QColor colours[] = {QColor(0xcf, 0xe2, 0xf3), QColor(0xd9, 0xea, 0xd3), QColor(0xfc, 0xe5, 0xcd),
                                   QColor(0xea, 0xd1, 0xdc), QColor(0xff, 0xf2, 0xcc), QColor(0xd0, 0xe0, 0xe3)};
  if (category.trimmed().isEmpty()) return QColor(0xee, 0xee, 0xee);
  // Case and outer blanks do not count, so " b" and "B" share a colour. "B" alone gives 66, and 66
  // % 6 = 0 picks the first. The sum is unsigned so that a long name wraps round harmlessly.
  unsigned sum = 0;
  for (const QChar c : category.trimmed().toUpper()) sum = sum * 31 + c.unicode();
  return colours[sum % (sizeof colours / sizeof colours[0])];
}

}  // namespace

DayScheduler::DayScheduler(QWidget* parent) : QWidget(parent) {
  setObjectName("DayScheduler");
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

// Entries stay: without their room bandOf gives them an empty box, and they show again once a room
// of that name is added.
void DayScheduler::clearRooms() {
  rooms_.clear();
  updateGeometry();
  update();
}

void DayScheduler::addRoom(const QString& name) {
  rooms_ << name;
  updateGeometry();
  update();
}

void DayScheduler::setDayStart(const QTime& start) {
  if (!start.isValid()) throw std::invalid_argument("The day's start is no time of day.");
  // Seconds are dropped so that rows start on whole minutes, which the hour test in paintEvent and
  // the minutes in bandOf count from.
  dayStart_ = QTime(start.hour(), start.minute());
  update();
}

void DayScheduler::setDayLength(int minutes) {
  if (minutes < 1) throw std::invalid_argument("The day's length is below a minute.");
  dayLength_ = minutes;
  updateGeometry();
  update();
}

void DayScheduler::setIncrement(int minutes) {
  // The step is a divisor in rowCount and bandOf, so zero must never get in.
  if (minutes < 1) throw std::invalid_argument("The schedule's step is below a minute.");
  increment_ = minutes;
  updateGeometry();
  update();
}

void DayScheduler::clearEntries() {
  entries_.clear();
  // The old index must go with the entries, since selectedEntry checks only for a negative one.
  selected_ = -1;
  update();
}

void DayScheduler::addEntry(const ScheduleEntry& entry) {
  entries_.push_back(entry);
  update();
}

void DayScheduler::selectEntry(int index) {
  if (index < 0 || index >= int(entries_.size())) throw std::out_of_range("No entry of that index.");
  selected_ = index;
  update();
  // Sent last, so a receiver calling selectedEntry already gets the new entry. Selecting the same
  // entry again sends it again.
  emit entrySelected(index);
}

std::optional<ScheduleEntry> DayScheduler::selectedEntry() const {
  if (selected_ < 0) return std::nullopt;
  return entries_[std::size_t(selected_)];
}

// Rounds up so a last part step gets a full row: 100 minutes in steps of 30 give 129 / 30 = 4
// rows.
int DayScheduler::rowCount() const { return (dayLength_ + increment_ - 1) / increment_; }
int DayScheduler::rowHeight() const { return fontMetrics().height() + 6; }
int DayScheduler::headerHeight() const { return fontMetrics().height() + 8; }
int DayScheduler::timeColumnWidth() const { return fontMetrics().horizontalAdvance("12:00 PM") + 12; }

int DayScheduler::roomWidth() const {
  if (rooms_.isEmpty()) return 0;
  return std::max(40, (width() - timeColumnWidth()) / int(rooms_.size()));
}

QRect DayScheduler::bandOf(const ScheduleEntry& entry) const {
  const int column = int(rooms_.indexOf(entry.room));
  if (column < 0 || !entry.start.isValid()) return {};
  const int fromStart = dayStart_.secsTo(entry.start) / 60;
  // Multiplied before dividing, to keep the part of a row: 45 minutes after the start, with
  // 20-pixel rows of 30 minutes, is 900 / 30 = 30 pixels down. An entry before the start comes out
  // above the grid, for entryRect to cut.
  const int top = headerHeight() + fromStart * rowHeight() / increment_;
  const int height = std::max(entry.length, 1) * rowHeight() / increment_;
  return QRect(timeColumnWidth() + column * roomWidth() + 2, top, roomWidth() - 4, std::max(height, 4));
}

QRect DayScheduler::entryRect(int index) const {
  if (index < 0 || index >= int(entries_.size())) return {};
  const QRect day(timeColumnWidth(), headerHeight(), roomWidth() * int(rooms_.size()), rowCount() * rowHeight());
  // Cuts off what lies outside the day; an entry wholly outside yields an empty box, neither
  // painted nor hit.
  return bandOf(entries_[std::size_t(index)]).intersected(day);
}

QSize DayScheduler::sizeHint() const {
  return {timeColumnWidth() + 140 * int(std::max<qsizetype>(rooms_.size(), 1)),
          headerHeight() + rowCount() * rowHeight() + 1};
}

QSize DayScheduler::minimumSizeHint() const {
  return {timeColumnWidth() + 60 * int(std::max<qsizetype>(rooms_.size(), 1)),
          headerHeight() + rowCount() * rowHeight() + 1};
}

void DayScheduler::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  const int timeWidth = timeColumnWidth();
  const int header = headerHeight();
  const int rowH = rowHeight();
  const int roomW = roomWidth();
  const int right = timeWidth + roomW * int(rooms_.size());

  p.fillRect(QRect(0, 0, width(), header), pal.button());
  p.fillRect(QRect(0, header, timeWidth, height() - header), pal.button());
  p.setPen(pal.color(QPalette::ButtonText));
  for (int c = 0; c < rooms_.size(); ++c) {
    const QRect cell(timeWidth + c * roomW, 0, roomW, header);
    p.drawText(cell.adjusted(4, 0, -4, 0), Qt::AlignCenter,
               fontMetrics().elidedText(rooms_[c], Qt::ElideRight, cell.width() - 8));
  }
  for (int r = 0; r < rowCount(); ++r) {
    const int y = header + r * rowH;
    const QTime at = dayStart_.addSecs(r * increment_ * 60);
    p.setPen(pal.color(QPalette::ButtonText));
    // Steps under an hour are labelled on full hours only. Longer ones label every row, as a day
    // starting at 8:15 in steps of 60 would otherwise show no time at all.
    if (at.minute() == 0 || increment_ >= 60)
      p.drawText(QRect(0, y, timeWidth - 6, rowH), Qt::AlignRight | Qt::AlignTop, at.toString("h:mm AP"));
    p.setPen(at.minute() == 0 ? pal.color(QPalette::Mid) : pal.color(QPalette::Midlight));
    p.drawLine(timeWidth, y, right, y);
  }
  p.setPen(pal.color(QPalette::Mid));
  for (int c = 0; c <= rooms_.size(); ++c) p.drawLine(timeWidth + c * roomW, 0, timeWidth + c * roomW, height());
  p.drawLine(timeWidth, header + rowCount() * rowH, right, header + rowCount() * rowH);

  for (int i = 0; i < int(entries_.size()); ++i) {
    const QRect box = entryRect(i);
    if (box.isEmpty()) continue;
    const ScheduleEntry& entry = entries_[std::size_t(i)];
    p.fillRect(box, categoryColour(entry.category));
    p.setPen(i == selected_ ? QPen(pal.color(QPalette::Highlight), 2) : QPen(pal.color(QPalette::Dark)));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    const QString caption = entry.category.trimmed().isEmpty() ? entry.text : entry.category + ": " + entry.text;
    p.drawText(box.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
  }
}

void DayScheduler::mousePressEvent(QMouseEvent* event) {
  // The entry drawn last lies on top.
  for (int i = int(entries_.size()) - 1; i >= 0; --i)
    if (entryRect(i).contains(event->position().toPoint())) {
      selectEntry(i);
      // Leaves at once, as a receiver of the selection may have changed the entries.
      return;
    }
  QWidget::mousePressEvent(event);
}

}  // namespace ui
