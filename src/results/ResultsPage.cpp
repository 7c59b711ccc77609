#include "ResultsPage.h"

#include "CommonServices.h"
#include "HospitalSettings.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "UserRights.h"
#include "ui/FlexGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace results {

namespace {

const char* const kCaptions[] = {"&X-ray",      "&Ultrasound",   "CT-Scan",
                                 "&Laboratory", "Heart Station", "Rehabilitation Medicine",
                                 "Nuclear",     "Pulmonary",     "Neurology"};

}  // namespace

ResultsPage::ResultsPage(StationContext& context, ChartHost& chart) : ChartPageBase(context, chart, "ResultsPage") {
  auto* layout = new QVBoxLayout(page_);
  tabSSTab2 = new QTabWidget(page_);
  tabSSTab2->setObjectName("tabSSTab2");
  layout->addWidget(tabSSTab2);
  struct ExitOf {
    std::map<int, QPushButton*>* array;
    const char* name;
    int index;
  };
  // The exit of each page; the rehabilitation page has none.
  const ExitOf exits[] = {{&cmdResultX, "cmdResultX", 1},
                          {&cmdResultU, "cmdResultU", 1},
                          {&cmdCTexit, "cmdCTexit", 1},
                          {&cmdExitResultL, "cmdExitResultL", 0},
                          {&cmdExitResultE, "cmdExitResultE", 0},
                          {nullptr, nullptr, -1},
                          {&cmdNuclear, "cmdNuclear", 1},
                          {&cmdPulmo, "cmdPulmo", 1},
                          {&cmdNeuro, "cmdNeuro", 2}};
  for (int tab = 0; tab < 9; ++tab) {
    QWidget* result = tab == 7 ? buildPulmonaryPage() : new QWidget;
    tabSSTab2->addTab(result, kCaptions[tab]);
    auto* pageLayout = static_cast<QVBoxLayout*>(result->layout());
    if (!pageLayout) {
      pageLayout = new QVBoxLayout(result);
      pageLayout->addWidget(PageNotAvailableLabel(result), 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const ExitOf& exit = exits[tab];
    // The X-ray, ultrasound, CT and pulmonary pages also have a "View" button.
    if (tab <= 2 || tab == 7) {
      auto* view = new QPushButton("View", result);
      view->setObjectName(QStringLiteral("%1(2)").arg(exit.name));
      view->setEnabled(tab == 7);
      view->setVisible(tab != 7);
      (*exit.array)[2] = view;
      buttons->addWidget(view);
    }
    if (exit.array) {
      QPushButton* button = ChartExitButton(chart_, QStringLiteral("%1(%2)").arg(exit.name).arg(exit.index), result);
      (*exit.array)[exit.index] = button;
      buttons->addWidget(button);
    }
    pageLayout->addLayout(buttons);
  }
  connectGuarded(tabSSTab2, &QTabWidget::currentChanged, page_, [this] { tabSSTab2_Click(); });
}

void ResultsPage::chartOpened() {
  for (int tab = 5; tab <= 8; ++tab) tabSSTab2->setTabEnabled(tab, false);
  const bool nursePrint = context_.Hospital.IsNursePrint;
  for (auto* buttons : {&cmdResultX, &cmdResultU, &cmdCTexit}) buttons->at(2)->setVisible(nursePrint);
}

ResultsPage::~ResultsPage() {
  // The strip goes with the chart's widgets, after this page: its tab changes then reach nothing.
  tabSSTab2->blockSignals(true);
}

// The interpretation beside the list of examinations.
QWidget* ResultsPage::buildPulmonaryPage() {
  auto* result = new QWidget;
  auto* pageLayout = new QVBoxLayout(result);
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  lblHead[11] = new QLabel("Interpretation", result);
  lblHead[11]->setObjectName("lblHead(11)");
  fraPulmo = new QGroupBox(result);
  fraPulmo->setObjectName("fraPulmo");
  auto* interpretation = new QVBoxLayout(fraPulmo);
  interpretation->addWidget(PageNotAvailableLabel(fraPulmo));
  left->addWidget(lblHead[11]);
  left->addWidget(fraPulmo, 1);
  auto* right = new QVBoxLayout;
  lblHead[10] = new QLabel("List of Examinations", result);
  lblHead[10]->setObjectName("lblHead(10)");
  mshflexPulmo = new ui::FlexGrid(result);
  mshflexPulmo->setObjectName("mshflexPulmo");
  right->addWidget(lblHead[10]);
  right->addWidget(mshflexPulmo, 1);
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);
  pageLayout->addLayout(columns, 1);
  return result;
}

bool ResultsPage::maySelect() {
  return RequireRight(context_, UserRight::ViewResults, "Sorry, you don't have access right to View Results!", page_);
}

void ResultsPage::tabSelected() {
  context_.ViewerPrintEnabled = HasUserRight(context_, UserRight::PrintResults);
  if (!XrayResultsPending) return;
  LoadXrayResults();
  XrayResultsPending = false;
}

void ResultsPage::tabSSTab2_Click() {
  auto once = [](bool& pending, auto load) {
    if (!pending) return;
    load();
    pending = false;
  };
  switch (tabSSTab2->currentIndex()) {
    case 1: once(UltrasoundResultsPending, [this] { LoadUltrasoundResults(); }); break;
    case 2: once(CTResultsPending, [this] { LoadCTResults(); }); break;
    case 3: once(LabResultsPending, [this] { LoadLaboratoryResults(); }); break;
    case 4: once(HeartResultsPending, [this] { Get_HeartResults(); }); break;
    case 5: once(PTResultsPending, [this] { Get_PTResults(); }); break;
    case 6: once(NuclearResultsPending, [this] { Get_NuclearResults(); }); break;
    case 7: once(PulmoResultsPending, [this] { LoadPulmonaryResults(); }); break;
    case 8: once(NeuroResultsPending, [this] { LoadNeurologyExams(); }); break;
    default: break;
  }
}

void ResultsPage::chartLoaded(const ChartPatient& patient) {
  if (patientChange_.isAnotherPatient(patient)) markPagesPending();
  tabSSTab2->setCurrentIndex(0);
  tabSSTab2->setTabEnabled(8, false);
}

void ResultsPage::markPagesPending() {
  for (bool* pending :
       {&XrayResultsPending, &UltrasoundResultsPending, &CTResultsPending, &LabResultsPending, &HeartResultsPending,
        &PTResultsPending, &NuclearResultsPending, &PulmoResultsPending, &NeuroResultsPending})
    *pending = true;
}

void ResultsPage::chartActivated() {
  if (!context_.Parameters.EnablePulmoResultPrint()) return;
  tabSSTab2->setTabEnabled(7, true);
  cmdPulmo.at(2)->setVisible(true);
  // The list of examinations takes the place and width of the interpretation.
  lblHead.at(11)->setVisible(false);
  fraPulmo->setVisible(false);
}

}  // namespace results
