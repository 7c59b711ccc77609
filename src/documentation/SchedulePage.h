#pragma once
// The chart's "Schedule Operation" tab: the operating rooms' day, set up again
// at every load and every visit. The schedule itself is still to come: the
// page says so beside its calendar.
#include "ChartPages.h"

#include <map>

class QCalendarWidget;
class QPushButton;

namespace documentation {

class SchedulePage : public ChartPageBase {
 public:
  SchedulePage(StationContext& context, ChartHost& chart);

  // The calendar goes to the server date the chart read at its load.
  void chartOpened() override;
  // Right 12 (schedule operation); without it the user is told.
  bool maySelect() override;
  void tabSelected() override { resetSchedule(); }
  void chartLoaded(const ChartPatient& patient) override { resetSchedule(); }

  QCalendarWidget* MonthView1;
  // 1 "Exit".
  std::map<int, QPushButton*> cmdSaveSchedule;

 protected:
  // Loads the operating rooms and the day layout.
  virtual void SetupORScheduler() {}
  // Empties the request fields and loads the day's schedule.
  virtual void ResetScheduleRequest() {}

 private:
  void resetSchedule() {
    SetupORScheduler();
    ResetScheduleRequest();
  }
};

}  // namespace documentation
