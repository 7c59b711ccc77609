#include "SchedulePage.h"

#include "StationContext.h"
#include "UserRights.h"

#include <QLabel>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace documentation {

SchedulePage::SchedulePage(StationContext& context, ChartHost& chart) : ChartPageBase(context, chart, "SchedulePage") {
  auto* layout = new QHBoxLayout(page_);
  MonthView1 = new QCalendarWidget(page_);
  MonthView1->setObjectName("MonthView1");
  auto* side = new QVBoxLayout;
  side->addWidget(MonthView1);
  side->addStretch();
  cmdSaveSchedule[1] = ChartExitButton(chart_, "cmdSaveSchedule(1)", page_);
  side->addWidget(cmdSaveSchedule[1]);
  layout->addLayout(side);
  layout->addWidget(PageNotAvailableLabel(page_), 1);
}

void SchedulePage::chartOpened() { MonthView1->setSelectedDate(context_.ServerDate.date()); }

bool SchedulePage::maySelect() {
  return RequireRight(context_, UserRight::ScheduleOperation,
                      "Sorry, you don't have access right to Schedule Operation!", page_);
}

}  // namespace documentation
