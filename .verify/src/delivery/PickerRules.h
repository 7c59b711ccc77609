#pragma once
// The end of a period kept in a date picker and a time picker may not come before its
// start: the end date not before the start date, the end time not before the start
// time while both are on the same day.
namespace ui {
class DateTimePicker;
}

void SetEarliestEnd(ui::DateTimePicker* startDate, ui::DateTimePicker* startTime, ui::DateTimePicker* endDate,
                    ui::DateTimePicker* endTime);
