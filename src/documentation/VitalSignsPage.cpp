/*
 * Builds the vital signs tab and sets its Save button anew at each chart load, from whether the
 * patient is a visit. The loader runs at every selection of the tab, with no pending flag in
 * between.
 */
#include "VitalSignsPage.h"

#include "CommonServices.h"
#include "ui/FlexGrid.h"

#include <QLabel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace documentation {

VitalSignsPage::VitalSignsPage(StationContext& context, ChartHost& chart)
    : ChartPageBase(context, chart, "VitalSignsPage") {
  auto* layout = new QVBoxLayout(page_);
  auto* grid = new ui::FlexGrid(page_);
  grid->setObjectName("mshflexProcessed(3)");
  grid->setVisible(false);
  mshflexProcessed[3] = grid;
  connectGuarded(grid, &ui::FlexGrid::dblClick, page_, [this] { chart_.reloadStatusLists(); });
  layout->addWidget(grid, 1);
  layout->addWidget(PageNotAvailableLabel(page_), 1);
  // Created without a parent: addLayout below hands it to the page's layout, which owns it from
  // then on.
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  cmdSaveVitalSign = new QPushButton("&Save", page_);
  cmdSaveVitalSign->setObjectName("cmdSaveVitalSign");
  buttons->addWidget(cmdSaveVitalSign);
  cmdVitalExit[0] = ChartExitButton(chart_, "cmdVitalExit(0)", page_);
  buttons->addWidget(cmdVitalExit[0]);
  layout->addLayout(buttons);
}

void VitalSignsPage::chartLoaded(const ChartPatient& patient) { cmdSaveVitalSign->setEnabled(!patient.isVisit()); }

}  // namespace documentation
