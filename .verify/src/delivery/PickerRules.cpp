/*
 * Sets the end pickers' limits from the values held at the moment of the call, so a later date or
 * time change needs another call.
 */
#include "PickerRules.h"

#include "ui/DateTimePicker.h"

void SetEarliestEnd(ui::DateTimePicker* startDate, ui::DateTimePicker* startTime, ui::DateTimePicker* endDate,
                    ui::DateTimePicker* endTime) {
  endDate->setEarliest(QDateTime(startDate->date(), QTime(0, 0)));
  if (startDate->date() == endDate->date())
    endTime->setEarliest(QDateTime(startDate->date(), startTime->time()));
  else
    endTime->setEarliest(std::nullopt);
}
