#include "ResultsPage.h"

#include "ChartPatient.h"
#include "CommonServices.h"
#include "HospitalSettings.h"
#include "LaboratoryResults.h"
#include "LaboratoryTabularFormat.h"
#include "ReportOpening.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "UserRights.h"
#include "components/CurrentUser.h"
#include "components/LabViewer.h"
#include "components/NursingActivities.h"
#include "db/Connection.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"
#include "ui/RichText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace results {

namespace {

const char* const kCaptions[] = {"&X-ray",      "&Ultrasound",   "CT-Scan",
                                 "&Laboratory", "Heart Station", "Rehabilitation Medicine",
                                 "Nuclear",     "Pulmonary",     "Neurology"};

const char* const kDetailCaptions[] = {"Trans. No.", "Trans.Date", "Result Date", "Exam Name", "No. of Films"};
constexpr int kFilms = 4;
constexpr int kDoctor = 5;

constexpr int kLabRequestNo = 1;
constexpr int kLabReference = 6;

QPushButton* button(const QString& caption, const QString& objectName, QWidget* parent) {
  auto* result = new QPushButton(caption, parent);
  result->setObjectName(objectName);
  return result;
}

}  // namespace

ResultsPage::ResultsPage(StationContext& context, ChartHost& chart)
    : ChartPageBase(context, chart, "ResultsPage"),
      radiology_{{{&kXrayKind, nullptr, nullptr, &cmdResultX},
                  {&kUltrasoundKind, nullptr, nullptr, &cmdResultU},
                  {&kCTKind, nullptr, nullptr, &cmdCTExit}}} {
  auto* layout = new QVBoxLayout(page_);
  tabSSTab2 = new QTabWidget(page_);
  tabSSTab2->setObjectName("tabSSTab2");
  layout->addWidget(tabSSTab2);
  for (RadiologyPage& radiology : radiology_)
    tabSSTab2->addTab(buildRadiologyPage(radiology), kCaptions[radiology.kind->tab]);
  mshflexXray = radiology_[0].grid;
  mshflexUltra = radiology_[1].grid;
  mshflexCT = radiology_[2].grid;
  txtXrayInterp = radiology_[0].interpretation;
  txtUltraInterp = radiology_[1].interpretation;
  txtCTInterp = radiology_[2].interpretation;
  tabSSTab2->addTab(buildLaboratoryPage(), kCaptions[3]);

  struct ExitOf {
    std::map<int, QPushButton*>* array;
    const char* name;
    int index;
  };
  // The exit of each page still to come; the rehabilitation page has none.
  const ExitOf exits[] = {{&cmdExitResultE, "cmdExitResultE", 0},
                          {nullptr, nullptr, -1},
                          {&cmdNuclear, "cmdNuclear", 1},
                          {&cmdPulmo, "cmdPulmo", 1},
                          {&cmdNeuro, "cmdNeuro", 2}};
  for (int tab = 4; tab < 9; ++tab) {
    QWidget* result = tab == 7 ? buildPulmonaryPage() : new QWidget;
    tabSSTab2->addTab(result, kCaptions[tab]);
    auto* pageLayout = static_cast<QVBoxLayout*>(result->layout());
    if (!pageLayout) {
      pageLayout = new QVBoxLayout(result);
      pageLayout->addWidget(PageNotAvailableLabel(result), 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const ExitOf& exit = exits[tab - 4];
    if (tab == 7) {
      QPushButton* view = button("View", "cmdPulmo(2)", result);
      view->setVisible(false);
      cmdPulmo[2] = view;
      buttons->addWidget(view);
    }
    if (exit.array) {
      QPushButton* exitButton =
          ChartExitButton(chart_, QStringLiteral("%1(%2)").arg(exit.name).arg(exit.index), result);
      (*exit.array)[exit.index] = exitButton;
      buttons->addWidget(exitButton);
    }
    pageLayout->addLayout(buttons);
  }
  connectGuarded(tabSSTab2, &QTabWidget::currentChanged, page_, [this] { tabSSTab2_Click(); });
}

// The list over the details and the interpretation, the buttons below.
QWidget* ResultsPage::buildRadiologyPage(RadiologyPage& radiology) {
  const RadiologyKind& kind = *radiology.kind;
  auto* result = new QWidget;
  auto* pageLayout = new QVBoxLayout(result);
  radiology.grid = new ui::FlexGrid(result);
  radiology.grid->setObjectName(QStringLiteral("mshflex%1").arg(kind.name));
  layOutResultGrid(*radiology.grid, radiologyGridLayout());
  pageLayout->addWidget(radiology.grid, 2);

  auto* lower = new QHBoxLayout;
  auto* details = new QGridLayout;
  for (int k = 0; k < 6; ++k) {
    const int captionIndex = kind.captionLabels[std::size_t(k)];
    auto* caption = new QLabel(k == kDoctor ? QString(kind.doctorCaption) : QString(kDetailCaptions[k]), result);
    caption->setObjectName(QStringLiteral("lblXrayInfo(%1)").arg(captionIndex));
    auto* value = new QLabel(result);
    value->setObjectName(QStringLiteral("lblXrayInfo(%1)").arg(captionIndex + kind.valueOffset));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblXrayInfo[captionIndex] = caption;
    lblXrayInfo[captionIndex + kind.valueOffset] = value;
    details->addWidget(caption, k, 0);
    details->addWidget(value, k, 1);
  }
  details->setColumnStretch(1, 1);
  lower->addLayout(details, 1);
  radiology.interpretation = new QTextEdit(result);
  radiology.interpretation->setObjectName(QStringLiteral("txt%1Interp").arg(kind.name));
  radiology.interpretation->setReadOnly(true);
  lower->addWidget(radiology.interpretation, 2);
  pageLayout->addLayout(lower, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  const QString captions[] = {"Refresh", kind.exitCaption, "View"};
  for (int index = 0; index < 3; ++index) {
    QPushButton* b = button(captions[index], QStringLiteral("%1(%2)").arg(kind.buttons).arg(index), result);
    (*radiology.buttons)[index] = b;
    buttons->addWidget(b);
    connectGuarded(b, &QPushButton::clicked, page_,
                   [this, &radiology, index] { radiologyButtonClick(radiology, index); });
  }
  radiology.buttons->at(2)->setEnabled(false);
  pageLayout->addLayout(buttons);
  connectGuarded(radiology.grid, &ui::FlexGrid::click, page_, [this, &radiology] { radiologyRowClick(radiology); });
  return result;
}

// The list and the cumulative table in one place, the buttons below.
QWidget* ResultsPage::buildLaboratoryPage() {
  auto* result = new QWidget;
  auto* pageLayout = new QVBoxLayout(result);
  mshflexLab = new ui::FlexGrid(result);
  mshflexLab->setObjectName("mshflexLab");
  layOutResultGrid(*mshflexLab, laboratoryGridLayout());
  mshflexLabTabular = new ui::FlexGrid(result);
  mshflexLabTabular->setObjectName("mshflexLabTabular");
  mshflexLabTabular->setVisible(false);
  pageLayout->addWidget(mshflexLab, 1);
  pageLayout->addWidget(mshflexLabTabular, 1);

  auto* buttons = new QHBoxLayout;
  const char* const viewCaptions[] = {"View Result Per Exam", "View Result Per ChargeSlip"};
  for (int index = 0; index < 2; ++index) {
    cmdLabView[index] = button(viewCaptions[index], QStringLiteral("cmdLabView(%1)").arg(index), result);
    buttons->addWidget(cmdLabView[index]);
    connectGuarded(cmdLabView[index], &QPushButton::clicked, page_, [this, index] { cmdLabView_Click(index); });
  }
  cmdTabular = button("View Tabular Format", "cmdTabular", result);
  cmdTabular->setEnabled(false);
  buttons->addWidget(cmdTabular);
  buttons->addStretch();
  const char* const exitCaptions[] = {"Exit", "Refresh"};
  for (int index : {1, 0}) {
    cmdExitResultL[index] = button(exitCaptions[index], QStringLiteral("cmdExitResultL(%1)").arg(index), result);
    buttons->addWidget(cmdExitResultL[index]);
    connectGuarded(cmdExitResultL[index], &QPushButton::clicked, page_, [this, index] { cmdExitResultL_Click(index); });
  }
  pageLayout->addLayout(buttons);
  connectGuarded(cmdTabular, &QPushButton::clicked, page_, [this] { cmdTabular_Click(); });
  connectGuarded(mshflexLab, &ui::FlexGrid::click, page_, [this] { mshflexLab_Click(); });
  connectGuarded(mshflexLabTabular, &ui::FlexGrid::click, page_, [this] { mshflexLabTabular_Click(); });
  return result;
}

void ResultsPage::chartOpened() {
  for (int tab = 5; tab <= 8; ++tab) tabSSTab2->setTabEnabled(tab, false);
  const bool nursePrint = context_.Hospital.IsNursePrint;
  for (auto* buttons : {&cmdResultX, &cmdResultU, &cmdCTExit}) buttons->at(2)->setVisible(nursePrint);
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

// ---- radiology

void ResultsPage::LoadXrayResults() { loadRadiology(radiology_[0]); }
void ResultsPage::LoadUltrasoundResults() { loadRadiology(radiology_[1]); }
void ResultsPage::LoadCTResults() { loadRadiology(radiology_[2]); }
void ResultsPage::mshflexXray_Click() { radiologyRowClick(radiology_[0]); }
void ResultsPage::mshflexUltra_Click() { radiologyRowClick(radiology_[1]); }
void ResultsPage::mshflexCT_Click() { radiologyRowClick(radiology_[2]); }
void ResultsPage::cmdResultX_Click(int Index) { radiologyButtonClick(radiology_[0], Index); }
void ResultsPage::cmdResultU_Click(int Index) { radiologyButtonClick(radiology_[1], Index); }
void ResultsPage::cmdCTExit_Click(int Index) { radiologyButtonClick(radiology_[2], Index); }

void ResultsPage::clearDetails(const RadiologyKind& kind) {
  for (int k = 0; k < 6; ++k)
    if (k != kFilms) lblXrayInfo.at(kind.captionLabels[std::size_t(k)] + kind.valueOffset)->clear();
}

void ResultsPage::loadRadiology(RadiologyPage& radiology) {
  // The X-ray load starts every radiology page's details afresh.
  if (radiology.kind == &kXrayKind)
    for (const RadiologyPage& each : radiology_) clearDetails(*each.kind);
  radiology.interpretation->clear();
  loadResultGrid(
      *radiology.grid, radiologyGridLayout(),
      context_.NurseResults->GetResults(context_.connection(), chart_.patient().IDNum, radiology.kind->resultsKind));
}

void ResultsPage::radiologyRowClick(RadiologyPage& radiology) {
  const RadiologyKind& kind = *radiology.kind;
  ui::FlexGrid& grid = *radiology.grid;
  QPushButton& view = *radiology.buttons->at(2);
  clearDetails(kind);
  radiology.interpretation->clear();
  const int row = grid.row();
  if (grid.rows() == 2 && grid.textMatrix(row, 1).isEmpty()) {
    view.setEnabled(false);
    return;
  }
  auto value = [&](int k) { return lblXrayInfo.at(kind.captionLabels[std::size_t(k)] + kind.valueOffset); };
  value(0)->setText(grid.textMatrix(row, 1));
  value(1)->setText(grid.textMatrix(row, 3));
  value(2)->setText(grid.textMatrix(row, 4));
  value(3)->setText(grid.textMatrix(row, 2));
  value(kDoctor)->setText(grid.textMatrix(row, 5) + " , " + grid.textMatrix(row, 6) + " " + grid.textMatrix(row, 7));
  const db::Recordset found = context_.connection().open(kind.interpretationSql, {grid.textMatrix(row, 1).trimmed()});
  if (!found.eof()) radiology.interpretation->setPlainText(ui::plainText(found.text("Interpretation")));
  view.setEnabled(true);
}

void ResultsPage::radiologyButtonClick(RadiologyPage& radiology, int index) {
  context_.ViewerPrintEnabled = HasUserRight(context_, UserRight::PrintResults);
  if (index == 0) {
    loadRadiology(radiology);
    return;
  }
  if (index == 1) {
    chart_.closeChart();
    return;
  }
  const ui::FlexGrid& grid = *radiology.grid;
  const int row = grid.row();
  const RadiologyRow printed{grid.textMatrix(row, 1), grid.textMatrix(row, 2), grid.textMatrix(row, 3),
                             grid.textMatrix(row, 5), grid.textMatrix(row, 6), grid.textMatrix(row, 7)};
  printRadiologyResult(context_, *radiology.kind, chart_.patient(), printed, ReportOptions(), page_);
  if (radiology.kind->viewDisabledAfterPrint) radiology.buttons->at(2)->setEnabled(false);
}

// ---- laboratory

void ResultsPage::LoadLaboratoryResults() {
  for (auto& [index, view] : cmdLabView) view->setEnabled(false);
  clickedLabRow_ = -1;
  const QString admission = chart_.patient().IDNum;
  loadLaboratoryList(*mshflexLab, context_.NurseResults->GetResults(context_.connection(), admission, "4"));
  clsLaboratoryTabularFormat& table = LabTabularFormat(context_);
  table.AdmissionNumber = admission;
  table.Load_Results(context_, *mshflexLabTabular);
  cmdTabular->setEnabled(mshflexLabTabular->rows() > 2 && !mshflexLabTabular->textMatrix(2, 0).isEmpty());
}

void ResultsPage::mshflexLab_Click() {
  clickedLabRow_ = mshflexLab->row();
  SelectedCSNumber = mshflexLab->textMatrix(clickedLabRow_, kLabReference).trimmed();
  for (auto& [index, view] : cmdLabView) view->setEnabled(true);
}

void ResultsPage::cmdLabView_Click(int Index) {
  const ChartPatient& patient = chart_.patient();
  components::LabViewer& viewer = *context_.LabViewer;
  const bool perExam = Index == 0;
  viewer.RequestNum =
      perExam && clickedLabRow_ > 0 ? mshflexLab->textMatrix(clickedLabRow_, kLabRequestNo).trimmed() : QString();
  viewer.AutoPrint = perExam;
  viewer.CSNumber = SelectedCSNumber;
  viewer.ViewMode = 0;
  viewer.sqlconnection = &context_.connection();
  viewer.HospitalNumber = patient.HospNum.trimmed();
  viewer.IDNumber = patient.IDNum.trimmed();
  viewer.RoomNumber = patient.Room.trimmed();
  viewer.PatientName = patient.PatientName;
  viewer.Age = patient.Age;
  viewer.Sex = patient.Sex;
  viewer.Status = QString();
  viewer.UserID = context_.CurrentUser->EmployeeCode();
  viewer.StationID = "ER";
  viewer.Show_Results();
}

void ResultsPage::showLaboratoryList(bool list) {
  mshflexLab->setVisible(list);
  mshflexLabTabular->setVisible(!list);
  cmdTabular->setText(list ? "View Tabular Format" : "View Complete List");
  // Back from the table the viewers act on the row clicked since the last load, if any.
  for (auto& [index, view] : cmdLabView) view->setEnabled(list && clickedLabRow_ > 0);
}

void ResultsPage::cmdTabular_Click() { showLaboratoryList(!mshflexLabTabular->isHidden()); }

void ResultsPage::mshflexLabTabular_Click() {
  const ui::FlexGrid& table = *mshflexLabTabular;
  const int row = table.row();
  if (table.textMatrix(row, 1).trimmed().isEmpty()) return;
  if (ui::MsgBox::show("View Graph?", ui::Buttons::YesNo, ui::Icon::None, "Confirmation", page_) != ui::Answer::Yes)
    return;
  OpenReport(context_, ReportPath("LaboratoryResult_InTabularFormat_Graph.rpt"),
             {chart_.patient().IDNum.trimmed(), table.textMatrix(row, table.cols() - 1).trimmed()});
  ShowReport(context_, QString(), ReportOptions());
}

void ResultsPage::cmdExitResultL_Click(int Index) {
  if (Index == 0)
    chart_.closeChart();
  else
    LoadLaboratoryResults();
}

}  // namespace results
