#pragma once
// The chart's "Vita&L Signs" tab: the stay's vital signs, read again at every
// visit. Their grid and entry are still to come: the page says so, the grid
// stays hidden.
#include "ChartPages.h"

#include <map>

class QPushButton;

namespace ui {
class FlexGrid;
}

namespace documentation {

class VitalSignsPage : public ChartPageBase {
 public:
  VitalSignsPage(StationContext& context, ChartHost& chart);

  void tabSelected() override { Get_VitalSigns(); }
  // "&Save" serves an in-patient only.
  void chartLoaded(const ChartPatient& patient) override;

  // 3, the vital signs: of the status lists' control array, so a double-click
  // reloads the chart's status lists.
  std::map<int, ui::FlexGrid*> mshflexProcessed;
  QPushButton* cmdSaveVitalSign;
  std::map<int, QPushButton*> cmdVitalExit;

 protected:
  virtual void Get_VitalSigns() {}
};

}  // namespace documentation
