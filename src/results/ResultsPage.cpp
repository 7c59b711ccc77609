/*
 * Shows a patient's results on nine tabs: three radiology kinds, laboratory and five other
 * departments. A pending flag per tab puts off the database read until the tab is first shown:
 * chartLoaded raises the flags for another patient, tabSelected serves the X-ray tab and
 * tabSSTab2_Click the rest. A click or arrow key on a list row fills the details or switches on
 * the buttons that act on it, and printing reads the grid's current row again. The constructor
 * must have built the widgets first, because later methods look labels and buttons up by index in
 * maps filled there.
 */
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
#include "ui/ListKeys.h"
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
#include <functional>

namespace results {

namespace {

// Indexed by tab position, the same numbers tabSSTab2_Click switches on, so a new or moved tab has
// to change in both places. An ampersand marks the Alt key letter.
const char* const kCaptions[] = {"&X-ray",      "&Ultrasound",   "CT-Scan",
                                 "&Laboratory", "Heart Station", "Rehabilitation Medicine",
                                 "Nuclear",     "Pulmonary",     "Neurology"};

// Five captions for six detail rows: row 5 takes the doctor caption of the radiology kind instead,
// so this array must not be read at kDoctor.
const char* const kDetailCaptions[] = {"Trans. No.", "Trans.Date", "Result Date", "Exam Name", "No. of Films"};
constexpr int kFilms = 4;
constexpr int kDoctor = 5;

// Columns of mshflexLab, counted with the fixed column 0 in front.
constexpr int kLabRequestNo = 1;
constexpr int kLabReference = 6;

QPushButton* button(const QString& caption, const QString& objectName, QWidget* parent) {
  auto* result = new QPushButton(caption, parent);
  result->setObjectName(objectName);
  return result;
}

// A result list worked by keys as by the mouse: an arrow picks the row as a
// click does, and Enter on a row opens it as the list's own way does.
void workByKeys(ui::FlexGrid& grid, QWidget* page, const std::function<void()>& pick,
                const std::function<void()>& open) {
  // Enter picks the row before it opens it, because the pick is what may enable the View button
  // that the open step then tests. A null pick leaves the arrows without effect; open is called
  // without a test, so it must hold a function, if only an empty one.
  ui::ListKeys* keys = ui::ListKeys::install(grid);
  if (pick) connectGuarded(keys, &ui::ListKeys::moved, page, pick);
  connectGuarded(keys, &ui::ListKeys::chosen, page, [pick, open] {
    if (pick) pick();
    open();
  });
}

// Enter's way where the list has a View: the button, when the row offers it.
std::function<void()> pressing(QPushButton* view) {
  // The state is read at the key press, not when the keys are installed. The hidden test matters
  // because click() works on a hidden button, and a picked row enables View even where chartOpened
  // has hidden it.
  return [view] {
    if (view->isEnabled() && !view->isHidden()) view->click();
  };
}

}  // namespace

// Each radiology entry ties a kind to the button set of its tab; the grid and the text box stay
// null until buildRadiologyPage fills them in. The order X-ray, ultrasound, CT is fixed: the
// loaders and click methods below reach the entries by index 0, 1 and 2.
ResultsPage::ResultsPage(StationContext& context, ChartHost& chart)
    : ChartPageBase(context, chart, "ResultsPage"),
      radiology_{{{&kXrayKind, nullptr, nullptr, &cmdResultX},
                  {&kUltrasoundKind, nullptr, nullptr, &cmdResultU},
                  {&kCTKind, nullptr, nullptr, &cmdCTExit}}} {
  auto* layout = new QVBoxLayout(page_);
  tabSSTab2 = new QTabWidget(page_);
  tabSSTab2->setObjectName("tabSSTab2");
  layout->addWidget(tabSSTab2);
  // By reference, since building the page writes the new widgets into the entry. The position
  // comes from the array order but the caption from kind->tab, so the two have to agree.
  for (RadiologyPage& radiology : radiology_)
    tabSSTab2->addTab(buildRadiologyPage(radiology), kCaptions[radiology.kind->tab]);
  // Second names for the same widgets, which remain owned by their Qt parents.
  mshflexXray = radiology_[0].grid;
  mshflexUltra = radiology_[1].grid;
  mshflexCT = radiology_[2].grid;
  txtXrayInterp = radiology_[0].interpretation;
  txtUltraInterp = radiology_[1].interpretation;
  txtCTInterp = radiology_[2].interpretation;
  tabSSTab2->addTab(buildLaboratoryPage(), kCaptions[3]);

  tabSSTab2->addTab(buildHeartPage(), kCaptions[4]);
  tabSSTab2->addTab(buildRehabilitationPage(), kCaptions[5]);
  tabSSTab2->addTab(buildReaderPage(false), kCaptions[6]);
  tabSSTab2->addTab(buildReaderPage(true), kCaptions[7]);
  tabSSTab2->addTab(buildNeurologyPage(), kCaptions[8]);
  // Connected after the last addTab: QTabWidget already reports a change when its first tab goes
  // in, and at that point the other tabs' widgets do not exist.
  connectGuarded(tabSSTab2, &QTabWidget::currentChanged, page_, [this] { tabSSTab2_Click(); });
}

// The list over the details and the interpretation, the buttons below.
QWidget* ResultsPage::buildRadiologyPage(RadiologyPage& radiology) {
  const RadiologyKind& kind = *radiology.kind;
  // Made without a parent, as addTab hands it to the tab widget.
  auto* result = new QWidget;
  auto* pageLayout = new QVBoxLayout(result);
  radiology.grid = new ui::FlexGrid(result);
  radiology.grid->setObjectName(QStringLiteral("mshflex%1").arg(kind.name));
  layOutResultGrid(*radiology.grid, radiologyGridLayout());
  pageLayout->addWidget(radiology.grid, 2);

  auto* lower = new QHBoxLayout;
  auto* details = new QGridLayout;
  for (int k = 0; k < 6; ++k) {
    // The three kinds share the one map lblXrayInfo. A kind gives the index of each caption, and
    // its value label sits valueOffset further on, so the index ranges of the kinds must not
    // overlap.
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
  // The index is the button's meaning in radiologyButtonClick: 0 refreshes, 1 closes the chart, 2
  // prints.
  for (int index = 0; index < 3; ++index) {
    QPushButton* b = button(captions[index], QStringLiteral("%1(%2)").arg(kind.buttons).arg(index), result);
    (*radiology.buttons)[index] = b;
    buttons->addWidget(b);
    // The handler keeps a reference to the entry, which works because radiology_ is a member and
    // its entries stay in place as long as the page.
    connectGuarded(b, &QPushButton::clicked, page_,
                   [this, &radiology, index] { radiologyButtonClick(radiology, index); });
  }
  // View stays off until a row is picked, since it prints the grid's current row.
  radiology.buttons->at(2)->setEnabled(false);
  pageLayout->addLayout(buttons);
  connectGuarded(radiology.grid, &ui::FlexGrid::click, page_, [this, &radiology] { radiologyRowClick(radiology); });
  // Comes after the button loop, because pressing() takes the View button itself and at(2) needs
  // it in place.
  workByKeys(
      *radiology.grid, page_, [this, &radiology] { radiologyRowClick(radiology); }, pressing(radiology.buttons->at(2)));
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
  // The list and the table share the same space in the layout. One of them is hidden at a time,
  // and showLaboratoryList swaps them.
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
  // Refresh is placed left of Exit while the indexes stay as cmdExitResultL_Click reads them, 0
  // for Exit and 1 for Refresh.
  for (int index : {1, 0}) {
    cmdExitResultL[index] = button(exitCaptions[index], QStringLiteral("cmdExitResultL(%1)").arg(index), result);
    buttons->addWidget(cmdExitResultL[index]);
    connectGuarded(cmdExitResultL[index], &QPushButton::clicked, page_, [this, index] { cmdExitResultL_Click(index); });
  }
  pageLayout->addLayout(buttons);
  connectGuarded(cmdTabular, &QPushButton::clicked, page_, [this] { cmdTabular_Click(); });
  connectGuarded(mshflexLab, &ui::FlexGrid::click, page_, [this] { mshflexLab_Click(); });
  connectGuarded(mshflexLabTabular, &ui::FlexGrid::click, page_, [this] { mshflexLabTabular_Click(); });
  // Enter on a list row presses the per-exam button, which mshflexLab_Click has just enabled.
  workByKeys(
      *mshflexLab, page_, [this] { mshflexLab_Click(); }, pressing(cmdLabView[0]));
  // No pick here: the click method asks whether to show a graph, and with a pick that question
  // would come up at each arrow key. Enter alone asks it.
  workByKeys(*mshflexLabTabular, page_, nullptr, [this] { mshflexLabTabular_Click(); });
  return result;
}

void ResultsPage::chartOpened() {
  // Rehabilitation, nuclear, pulmonary and neurology start switched off. chartActivated may turn
  // tab 7 on again, so it has to run after this.
  for (int tab = 5; tab <= 8; ++tab) tabSSTab2->setTabEnabled(tab, false);
  const bool nursePrint = context_.Hospital.IsNursePrint;
  // Hides or shows View without touching its enabled state, which follows the picked row.
  for (auto* buttons : {&cmdResultX, &cmdResultU, &cmdCTExit}) buttons->at(2)->setVisible(nursePrint);
}

ResultsPage::~ResultsPage() {
  // The strip goes with the chart's widgets, after this page: its tab changes then reach nothing.
  tabSSTab2->blockSignals(true);
}

namespace {

// A page's buttons in their row, right-aligned, each under the standard guard.
QHBoxLayout* buttonRow(const std::vector<QPushButton*>& buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QPushButton* b : buttons) row->addWidget(b);
  return row;
}

// Caption and value labels side by side, the values named by their index.
QGridLayout* detailLabels(const QStringList& captions, int firstValue, std::map<int, QLabel*>& labels,
                          const QString& name, QWidget* parent) {
  // Captions take the indexes from 0 and values those from firstValue. With six captions and
  // firstValue 6, row 2 has its caption at 2 and its value at 8. A firstValue below the number of
  // captions would overwrite map entries and lose track of labels.
  auto* grid = new QGridLayout;
  for (int k = 0; k < captions.size(); ++k) {
    labels[k] = new QLabel(captions.at(k), parent);
    labels[k]->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(k));
    labels[firstValue + k] = new QLabel(parent);
    labels[firstValue + k]->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(firstValue + k));
    labels[firstValue + k]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(labels[k], k, 0);
    grid->addWidget(labels[firstValue + k], k, 1);
  }
  grid->setColumnStretch(1, 1);
  return grid;
}

ui::FlexGrid* resultGrid(const char* name, const DepartmentList& list, QWidget* parent) {
  auto* grid = new ui::FlexGrid(parent);
  grid->setObjectName(name);
  // Laid out at once, so the headings stand before the first load.
  layOutResultGrid(*grid, list.layout);
  return grid;
}

QTextEdit* readOnlyBox(const QString& name, QWidget* parent) {
  auto* box = new QTextEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  return box;
}

}  // namespace

QWidget* ResultsPage::buildHeartPage() {
  auto* result = new QWidget;
  auto* pageLayout = new QVBoxLayout(result);
  mshflexHeart = resultGrid("mshflexHeart", heartList(), result);
  pageLayout->addWidget(mshflexHeart, 2);
  // Six captions at 0 to 5 and their values at 6 to 11, the range that Get_HeartResults clears and
  // mshflexHeart_Click fills.
  pageLayout->addLayout(
      detailLabels({"Request No.", "Exam Date", "Result Date", "Exam Name", "Attending Doctor", "Cardiologist"}, 6,
                   lblHEart, "lblHEart", result),
      1);
  // This button is given the chart when it is made, so no click is connected for it here, unlike
  // the other two.
  cmdExitResultE[0] = ChartExitButton(chart_, "cmdExitResultE(0)", result);
  cmdExitResultE[1] = button("Refresh", "cmdExitResultE(1)", result);
  cmdExitResultE[2] = button("View", "cmdExitResultE(2)", result);
  cmdExitResultE[2]->setEnabled(false);
  pageLayout->addLayout(buttonRow({cmdExitResultE[1], cmdExitResultE[2], cmdExitResultE[0]}));
  connectGuarded(cmdExitResultE[1], &QPushButton::clicked, page_, [this] { Get_HeartResults(); });
  connectGuarded(cmdExitResultE[2], &QPushButton::clicked, page_, [this] { viewHeartResult(); });
  connectGuarded(mshflexHeart, &ui::FlexGrid::click, page_, [this] { mshflexHeart_Click(); });
  connectGuarded(mshflexHeart, &ui::FlexGrid::dblClick, page_, [this] { mshflexHeart_DblClick(); });
  // Enter does what a double click does, copying the reading, and not what View does.
  workByKeys(
      *mshflexHeart, page_, [this] { mshflexHeart_Click(); }, [this] { mshflexHeart_DblClick(); });
  return result;
}

QWidget* ResultsPage::buildRehabilitationPage() {
  auto* result = new QWidget;
  auto* pageLayout = new QVBoxLayout(result);
  mshflexPT = resultGrid("mshflexPT", rehabilitationList(), result);
  pageLayout->addWidget(mshflexPT, 2);
  auto* texts = new QHBoxLayout;
  const char* const frames[] = {"Result", "Initial Evaluation", "Endorsement"};
  // The box index is also the column offset: mshflexPT_Click puts columns 5, 6 and 7 into boxes 0,
  // 1 and 2.
  for (int index = 0; index < 3; ++index) {
    auto* frame = new QGroupBox(frames[index], result);
    frame->setObjectName(QStringLiteral("fraPT(%1)").arg(index));
    txtPT[index] = readOnlyBox(QStringLiteral("txtPT(%1)").arg(index), frame);
    (new QVBoxLayout(frame))->addWidget(txtPT[index]);
    texts->addWidget(frame);
  }
  pageLayout->addLayout(texts, 1);
  connectGuarded(mshflexPT, &ui::FlexGrid::click, page_, [this] { mshflexPT_Click(); });
  // Nothing opens from this list, yet Enter still picks the row. The empty function is needed
  // because calling a null one would throw.
  workByKeys(
      *mshflexPT, page_, [this] { mshflexPT_Click(); }, [] {});
  return result;
}

// Builds both the nuclear and the pulmonary tab, which share the layout of details and text on the
// left and the list on the right. The flag selects names, captions, maps and loaders, and the
// pulmonary tab alone gets a View button and two headings.
QWidget* ResultsPage::buildReaderPage(bool pulmonary) {
  auto* result = new QWidget;
  auto* pageLayout = new QVBoxLayout(result);
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  // References to the members, not copies: what is stored through them here is what the load and
  // click methods look up later.
  std::map<int, QLabel*>& labels = pulmonary ? lblPulmoInfo : lblNuclearInfo;
  const QStringList captions =
      pulmonary ? QStringList{"Trans. No.", "Trans. Date", "Result Date", "Exam Name", "Doctor"}
                : QStringList{"Trans. No.", "Exam Name", "Trans. Date", "Attending Dr.", "Result Date"};
  left->addLayout(detailLabels(captions, 5, labels, pulmonary ? "lblPulmoInfo" : "lblNuclearInfo", result));
  auto* frame = new QGroupBox(result);
  frame->setObjectName(pulmonary ? "fraPulmo" : "fraInterpretation");
  QTextEdit* interpretation = readOnlyBox(pulmonary ? "txtPulmoInterpretation" : "txtNucInterp", frame);
  (new QVBoxLayout(frame))->addWidget(interpretation);
  auto* right = new QVBoxLayout;
  ui::FlexGrid* grid = resultGrid(pulmonary ? "mshflexPulmo" : "mshflexNuclear",
                                  pulmonary ? pulmonaryList(false) : nuclearList(), result);
  std::map<int, QPushButton*>& buttons = pulmonary ? cmdPulmo : cmdNuclear;
  const char* name = pulmonary ? "cmdPulmo" : "cmdNuclear";
  buttons[0] = button("Refresh", QStringLiteral("%1(0)").arg(name), result);
  buttons[1] = ChartExitButton(chart_, QStringLiteral("%1(1)").arg(name), result, pulmonary ? "Exit" : "&Exit");
  // Collected in display order, so View, where there is one, lands between Refresh and Exit
  // although its index is 2.
  std::vector<QPushButton*> row{buttons[0]};
  if (pulmonary) {
    connectGuarded(buttons[2] = button("View", "cmdPulmo(2)", result), &QPushButton::clicked, page_,
                   [this] { printBloodGas(); });
    // Hidden until chartActivated finds pulmonary printing switched on.
    buttons[2]->setVisible(false);
    lblHead[11] = new QLabel("Interpretation", result);
    lblHead[11]->setObjectName("lblHead(11)");
    lblHead[10] = new QLabel("List of Examinations", result);
    lblHead[10]->setObjectName("lblHead(10)");
    left->addWidget(lblHead[11]);
    right->addWidget(lblHead[10]);
    // The frame and the headings are kept as members because chartActivated hides some of them
    // later.
    fraPulmo = frame;
    txtPulmoInterpretation = interpretation;
    mshflexPulmo = grid;
    row.push_back(buttons[2]);
  } else {
    txtNucInterp = interpretation;
    mshflexNuclear = grid;
  }
  row.push_back(buttons[1]);
  left->addWidget(frame, 1);
  right->addWidget(grid, 1);
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);
  pageLayout->addLayout(columns, 1);
  pageLayout->addLayout(buttonRow(row));
  connectGuarded(buttons[0], &QPushButton::clicked, page_, [this, pulmonary] {
    if (pulmonary)
      LoadPulmonaryResults();
    else
      Get_NuclearResults();
  });
  // One function serves both the mouse and the keys. The flag is captured by value, as the handler
  // runs long after this method has returned.
  const auto pick = [this, pulmonary] {
    if (pulmonary)
      mshflexPulmo_Click();
    else
      mshflexNuclear_Click();
  };
  connectGuarded(grid, &ui::FlexGrid::click, page_, pick);
  workByKeys(*grid, page_, pick, [] {});
  return result;
}

QWidget* ResultsPage::buildNeurologyPage() {
  auto* result = new QWidget;
  auto* pageLayout = new QVBoxLayout(result);
  mshflexNeuro = resultGrid("mshflexNeuro", neurologyList(), result);
  pageLayout->addWidget(mshflexNeuro, 1);
  cmdNeuro[0] = button("Refresh", "cmdNeuro(0)", result);
  cmdNeuro[1] = button("View", "cmdNeuro(1)", result);
  // Off until mshflexNeuro_Click, since the print reads the file number from the current row.
  cmdNeuro[1]->setEnabled(false);
  cmdNeuro[2] = ChartExitButton(chart_, "cmdNeuro(2)", result);
  pageLayout->addLayout(buttonRow({cmdNeuro[0], cmdNeuro[1], cmdNeuro[2]}));
  connectGuarded(cmdNeuro[0], &QPushButton::clicked, page_, [this] { LoadNeurologyExams(); });
  connectGuarded(cmdNeuro[1], &QPushButton::clicked, page_, [this] { printNeurologyResult(); });
  connectGuarded(mshflexNeuro, &ui::FlexGrid::click, page_, [this] { mshflexNeuro_Click(); });
  workByKeys(
      *mshflexNeuro, page_, [this] { mshflexNeuro_Click(); }, pressing(cmdNeuro[1]));
  return result;
}

bool ResultsPage::maySelect() {
  return RequireRight(context_, UserRight::ViewResults, "Sorry, you don't have access right to View Results!", page_);
}

void ResultsPage::tabSelected() {
  // Set at each selection, ahead of the pending test, so the print right is renewed even when the
  // list is already loaded.
  context_.ViewerPrintEnabled = HasUserRight(context_, UserRight::PrintResults);
  if (!XrayResultsPending) return;
  // The X-ray tab is loaded here and not in tabSSTab2_Click, because it is the tab already in
  // front and no tab change announces it. The flag drops after the load, so a load that throws is
  // tried again at the next selection.
  LoadXrayResults();
  XrayResultsPending = false;
}

void ResultsPage::tabSSTab2_Click() {
  // Runs the load once per raised flag. As the flag drops last, a load that throws leaves it up
  // and coming back to the tab tries again.
  auto once = [](bool& pending, auto load) {
    if (!pending) return;
    load();
    pending = false;
  };
  // Index 0, the X-ray tab, falls to the default because tabSelected loads it.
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
  // The same patient loaded again keeps the lists already read; Refresh on a tab is the way to
  // read them anew.
  if (patientChange_.isAnotherPatient(patient)) markPagesPending();
  tabSSTab2->setCurrentIndex(0);
  tabSSTab2->setTabEnabled(8, false);
}

// A new tab with a flag of its own has to be listed here, or it would go on showing the rows of
// the patient before.
void ResultsPage::markPagesPending() {
  for (bool* pending :
       {&XrayResultsPending, &UltrasoundResultsPending, &CTResultsPending, &LabResultsPending, &HeartResultsPending,
        &PTResultsPending, &NuclearResultsPending, &PulmoResultsPending, &NeuroResultsPending})
    *pending = true;
}

void ResultsPage::chartActivated() {
  // With the setting off, the pulmonary tab stays as chartOpened left it, disabled and with View
  // hidden.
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

// Blanks the value labels, not the captions. The films row is skipped, as radiologyRowClick puts
// nothing there. The labels must exist, since at() throws on a missing index.
void ResultsPage::clearDetails(const RadiologyKind& kind) {
  for (int k = 0; k < 6; ++k)
    if (k != kFilms) lblXrayInfo.at(kind.captionLabels[std::size_t(k)] + kind.valueOffset)->clear();
}

void ResultsPage::loadRadiology(RadiologyPage& radiology) {
  // The X-ray load starts every radiology page's details afresh.
  if (radiology.kind == &kXrayKind)
    for (const RadiologyPage& each : radiology_) clearDetails(*each.kind);
  // Cleared before the read, so that a failing query leaves no text of an earlier row beside the
  // new state.
  radiology.interpretation->clear();
  // View prints a row picked from this list, never one of the list before.
  radiology.buttons->at(2)->setEnabled(false);
  // Capturing by reference is fine here, because loadResultGrid calls the reader before it
  // returns. The kind supplies the code that selects its results for this stay.
  loadResultGrid(*radiology.grid, radiologyGridLayout(), [&] {
    return context_.NurseResults->GetResults(context_.connection(), chart_.patient().IDNum,
                                             radiology.kind->resultsKind);
  });
}

void ResultsPage::radiologyRowClick(RadiologyPage& radiology) {
  const RadiologyKind& kind = *radiology.kind;
  ui::FlexGrid& grid = *radiology.grid;
  QPushButton& view = *radiology.buttons->at(2);
  // Cleared before the row is looked at, so an empty list or a missing interpretation leaves
  // blanks and not the row before.
  clearDetails(kind);
  radiology.interpretation->clear();
  const int row = grid.row();
  // An empty list still has two rows from its layout, a heading and a blank one, so a count of 2
  // alone cannot tell it from a list with one result. The blank first column does.
  if (grid.rows() == 2 && grid.textMatrix(row, 1).isEmpty()) {
    view.setEnabled(false);
    return;
  }
  // Finds the value label for detail row k; k counts display rows, while the grid columns come in
  // another order. Row 3, the exam name, for instance, is filled from column 2.
  auto value = [&](int k) { return lblXrayInfo.at(kind.captionLabels[std::size_t(k)] + kind.valueOffset); };
  value(0)->setText(grid.textMatrix(row, 1));
  value(1)->setText(grid.textMatrix(row, 3));
  value(2)->setText(grid.textMatrix(row, 4));
  value(3)->setText(grid.textMatrix(row, 2));
  // The doctor's name lies in three columns, joined as "A , B C".
  value(kDoctor)->setText(grid.textMatrix(row, 5) + " , " + grid.textMatrix(row, 6) + " " + grid.textMatrix(row, 7));
  // The interpretation is read per click by the trimmed transaction number, passed as a parameter.
  // No record simply leaves the box empty. The text goes through plainText, so the box shows no
  // formatting.
  const db::Recordset found = context_.connection().open(kind.interpretationSql, {grid.textMatrix(row, 1).trimmed()});
  if (!found.eof()) radiology.interpretation->setPlainText(ui::plainText(found.text("Interpretation")));
  view.setEnabled(true);
}

void ResultsPage::radiologyButtonClick(RadiologyPage& radiology, int index) {
  // Looked up again before each button's work, as the print below may depend on the right.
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
  // Reads the row from the grid again and not from the labels. View is enabled by a row pick and
  // switched off by a load, so the current row belongs to this list.
  const int row = grid.row();
  const RadiologyRow printed{grid.textMatrix(row, 1), grid.textMatrix(row, 2), grid.textMatrix(row, 3),
                             grid.textMatrix(row, 5) + ", " + grid.textMatrix(row, 6) + " " + grid.textMatrix(row, 7),
                             QString()};
  // A result without print data is answered with a message naming its number; other outcomes get
  // no message here.
  if (printRadiologyResult(context_, chartPrintForm(*radiology.kind), chart_.patient(), printed, ReportOptions(),
                           page_) == RadiologyPrint::NoPrintData)
    ui::MsgBox::show("Result " + printed.transNo.trimmed() + " has no print data yet. Nothing was printed.",
                     ui::Buttons::Ok, ui::Icon::Information, "Notification", page_);
  // For kinds with this setting, the row has to be picked again before a second print.
  if (radiology.kind->viewDisabledAfterPrint) radiology.buttons->at(2)->setEnabled(false);
}

// ---- the departments

void ResultsPage::Get_HeartResults() {
  // Labels 6 to 11 hold the values; the captions at 0 to 5 stay.
  for (int k = 6; k <= 11; ++k) lblHEart.at(k)->clear();
  // Off before the read, so that even after a failed load View cannot act on a row of the old
  // list.
  cmdExitResultE.at(2)->setEnabled(false);
  loadDepartmentList(*mshflexHeart, heartList(), context_.connection(), chart_.patient().IDNum);
}

void ResultsPage::Get_PTResults() {
  for (auto& [index, box] : txtPT) box->clear();
  loadDepartmentList(*mshflexPT, rehabilitationList(), context_.connection(), chart_.patient().IDNum);
}

// Values are at 5 to 9 on both reader tabs, after the five captions that buildReaderPage put at 0
// to 4.
void ResultsPage::clearReaderDetails(std::map<int, QLabel*>& labels, QTextEdit& interpretation) {
  for (int k = 5; k <= 9; ++k) labels.at(k)->clear();
  interpretation.clear();
}

void ResultsPage::Get_NuclearResults() {
  clearReaderDetails(lblNuclearInfo, *txtNucInterp);
  loadDepartmentList(*mshflexNuclear, nuclearList(), context_.connection(), chart_.patient().IDNum);
}

void ResultsPage::LoadPulmonaryResults() {
  clearReaderDetails(lblPulmoInfo, *txtPulmoInterpretation);
  // The print setting is passed on to choose the list, whereas buildReaderPage laid the grid out
  // with false; the list in use is settled at load time.
  loadDepartmentList(*mshflexPulmo, pulmonaryList(context_.Parameters.EnablePulmoResultPrint()), context_.connection(),
                     chart_.patient().IDNum);
}

void ResultsPage::LoadNeurologyExams() {
  cmdNeuro.at(1)->setEnabled(false);
  loadDepartmentList(*mshflexNeuro, neurologyList(), context_.connection(), chart_.patient().IDNum);
}

void ResultsPage::mshflexHeart_Click() {
  const ui::FlexGrid& grid = *mshflexHeart;
  const int row = grid.row();
  // Request number, exam date, result date, exam name, attending doctor, cardiologist.
  const int columns[] = {1, 3, 4, 2, 6, 7};
  for (int k = 0; k < 6; ++k) lblHEart.at(6 + k)->setText(grid.textMatrix(row, columns[k]));
  cmdExitResultE.at(2)->setEnabled(true);
}

HeartPrint ResultsPage::heartPrint(int row) const {
  return {chart_.patient(), context_.Hospital.Address1, mshflexHeart->textMatrix(row, 6),
          mshflexHeart->textMatrix(row, 7)};
}

void ResultsPage::viewHeartResult() {
  const ui::FlexGrid& grid = *mshflexHeart;
  const int row = grid.row();
  // Column 5 names the print form. A blank form means a package, whose results are looked up by
  // stay and request number; otherwise the one form is printed, with the file reference from
  // column 8.
  const QString form = grid.textMatrix(row, 5).trimmed();
  const QString requestNum = grid.textMatrix(row, 1).trimmed();
  if (form.isEmpty())
    // A failing package stops there, told, and the button goes off all the same.
    RunGuarded(page_, [&] { printPackageExamResults(context_, chart_.patient().IDNum, requestNum, heartPrint(row)); });
  else
    printHeartResult(context_, form, requestNum, heartPrint(row),
                     renalArteryFile(context_.Hospital.ClientName, grid.textMatrix(row, 8)));
  // Off after the print, so the row must be picked again to print once more.
  cmdExitResultE.at(2)->setEnabled(false);
}

void ResultsPage::mshflexHeart_DblClick() {
  const ui::FlexGrid& grid = *mshflexHeart;
  const int row = grid.row();
  // Passes on the reference from column 8, the request number, the result date and the two doctors
  // of the current row. Enter on the list arrives here as well, after its pick.
  copyHeartReading(context_, chart_.patient(),
                   {grid.textMatrix(row, 8).trimmed(), grid.textMatrix(row, 1).trimmed(), grid.textMatrix(row, 4),
                    grid.textMatrix(row, 6), grid.textMatrix(row, 7)},
                   page_);
}

void ResultsPage::printBloodGas() {
  const ui::FlexGrid& grid = *mshflexPulmo;
  const int row = grid.row();
  // Rows without an "A" in column 9 have no blood gas report, so View does nothing on them. The
  // comparison is exact, with no trimming.
  if (grid.textMatrix(row, 9) != "A") return;
  OpenReport(context_, ReportPath("ABGResult.Rpt"),
             {grid.textMatrix(row, 1), chart_.patient().HospNum.trimmed(), context_.Hospital.Address1.trimmed()});
  ShowReport(context_, "ABG RESULT");
}

void ResultsPage::printNeurologyResult() {
  const ui::FlexGrid& grid = *mshflexNeuro;
  const int row = grid.row();
  const QString fileNumber = grid.textMatrix(row, 7).trimmed();
  // The stay too: a blank file number must not find another patient's exam.
  const QVariantList exam{fileNumber, chart_.patient().IDNum.trimmed()};
  // An "A" in column 6 selects the EEG report; any other value, blank included, goes to the
  // EMG-NCV report.
  if (grid.textMatrix(row, 6).trimmed() == "A") {
    OpenReport(context_, ReportPath("EEGReport.Rpt"), exam);
  } else {
    OpenReport(context_, ReportPath("EMG-NCVReport.Rpt"), exam);
    const QVariantList data{fileNumber, chart_.patient().HospNum.trimmed()};
    // The subreports take the hospital number where the main report takes the stay. They are
    // opened after their main report and before ShowReport displays the whole.
    OpenSubreport(context_, "NCVDataReport", data);
    OpenSubreport(context_, "EMGDataReport", data);
  }
  ShowReport(context_, "Neurology Results Viewing");
}

void ResultsPage::mshflexPT_Click() {
  for (int index = 0; index < 3; ++index)
    txtPT.at(index)->setPlainText(mshflexPT->textMatrix(mshflexPT->row(), 5 + index));
}

void ResultsPage::showReaderRow(const ui::FlexGrid& grid, std::map<int, QLabel*>& labels, QTextEdit& interpretation) {
  // Clears first, so a grid with nothing but its heading row ends with blank details.
  clearReaderDetails(labels, interpretation);
  if (grid.rows() <= 1) return;
  const int row = grid.row();
  labels.at(5)->setText(grid.textMatrix(row, 1));
  labels.at(6)->setText(grid.textMatrix(row, 3));
  labels.at(7)->setText(grid.textMatrix(row, 4));
  labels.at(8)->setText(grid.textMatrix(row, 2));
  labels.at(9)->setText(grid.textMatrix(row, 5) + " , " + grid.textMatrix(row, 6) + " " + grid.textMatrix(row, 7));
  interpretation.setPlainText(grid.textMatrix(row, 8));
}

void ResultsPage::mshflexNuclear_Click() { showReaderRow(*mshflexNuclear, lblNuclearInfo, *txtNucInterp); }
void ResultsPage::mshflexPulmo_Click() { showReaderRow(*mshflexPulmo, lblPulmoInfo, *txtPulmoInterpretation); }
void ResultsPage::mshflexNeuro_Click() { cmdNeuro.at(1)->setEnabled(true); }

// ---- laboratory

void ResultsPage::LoadLaboratoryResults() {
  // The viewer buttons and the table switch go off before the reads, so a failed load leaves none
  // of them usable on old rows.
  for (auto& [index, view] : cmdLabView) view->setEnabled(false);
  cmdTabular->setEnabled(false);
  // -1 stands for no row clicked since the load; cmdLabView_Click and showLaboratoryList test for
  // a row above 0.
  clickedLabRow_ = -1;
  const QString admission = chart_.patient().IDNum;
  // Both views are emptied before either is read: a failing read leaves neither
  // showing the rows of the patient before.
  clsLaboratoryTabularFormat::EmptyTable(*mshflexLabTabular);
  loadLaboratoryList(*mshflexLab,
                     [&] { return context_.NurseResults->GetResults(context_.connection(), admission, "4"); });
  clsLaboratoryTabularFormat& table = LabTabularFormat(context_);
  // The stay number has to be set before Load_Results, which is not handed it as an argument.
  table.AdmissionNumber = admission;
  table.Load_Results(context_, *mshflexLabTabular);
  // The table is offered when it has a third row with text in its first cell. Two rows, or a blank
  // cell there, keep the button off.
  cmdTabular->setEnabled(mshflexLabTabular->rows() > 2 && !mshflexLabTabular->textMatrix(2, 0).isEmpty());
}

void ResultsPage::mshflexLab_Click() {
  // Kept apart from the grid's current row, so that a reload can forget the click.
  // SelectedCSNumber is not reset by a reload, but the viewer buttons stay off until a new click
  // replaces it.
  clickedLabRow_ = mshflexLab->row();
  SelectedCSNumber = mshflexLab->textMatrix(clickedLabRow_, kLabReference).trimmed();
  for (auto& [index, view] : cmdLabView) view->setEnabled(true);
}

void ResultsPage::cmdLabView_Click(int Index) {
  const ChartPatient& patient = chart_.patient();
  components::LabViewer& viewer = *context_.LabViewer;
  const bool perExam = Index == 0;
  // The per-exam button passes the request number of the clicked row. The charge slip button
  // passes a blank one, leaving SelectedCSNumber, which both set, to name the results.
  viewer.RequestNum =
      perExam && clickedLabRow_ > 0 ? mshflexLab->textMatrix(clickedLabRow_, kLabRequestNo).trimmed() : QString();
  viewer.AutoPrint = perExam;
  viewer.CSNumber = SelectedCSNumber;
  viewer.ViewMode = 0;
  // A pointer to the context's own connection, not a new one, so it has to stay open while the
  // viewer uses it.
  viewer.sqlconnection = &context_.connection();
  viewer.HospitalNumber = patient.HospNum.trimmed();
  viewer.IDNumber = patient.IDNum.trimmed();
  viewer.RoomNumber = patient.Room.trimmed();
  viewer.PatientName = patient.PatientName;
  viewer.Age = patient.Age;
  viewer.Sex = patient.Sex;
  // Blanked on purpose: the viewer object belongs to the context and would otherwise carry a value
  // over from an earlier use.
  viewer.Status = QString();
  viewer.UserID = context_.CurrentUser->EmployeeCode();
  viewer.StationID = "ER";
  viewer.Show_Results();
}

void ResultsPage::showLaboratoryList(bool list) {
  mshflexLab->setVisible(list);
  mshflexLabTabular->setVisible(!list);
  // The caption names the view the next click leads to, not the one on display.
  cmdTabular->setText(list ? "View Tabular Format" : "View Complete List");
  // Back from the table the viewers act on the row clicked since the last load, if any.
  for (auto& [index, view] : cmdLabView) view->setEnabled(list && clickedLabRow_ > 0);
}

// A table that is on display, thus not hidden, leads back to the list, and a hidden one comes
// forward. isHidden() looks at the widget's own setting, so the answer holds even while a parent
// is not visible.
void ResultsPage::cmdTabular_Click() { showLaboratoryList(!mshflexLabTabular->isHidden()); }

void ResultsPage::mshflexLabTabular_Click() {
  const ui::FlexGrid& table = *mshflexLabTabular;
  const int row = table.row();
  // A row without text in column 1 has no exam to graph, so the question is not asked.
  if (table.textMatrix(row, 1).trimmed().isEmpty()) return;
  if (ui::MsgBox::show("View Graph?", ui::Buttons::YesNo, ui::Icon::None, "Confirmation", page_) != ui::Answer::Yes)
    return;
  // The graph is selected by the stay and the value in the table's last column. That column is
  // found by counting, because the table's width is not fixed here.
  OpenReport(context_, ReportPath("LaboratoryResult_InTabularFormat_Graph.rpt"),
             {chart_.patient().IDNum.trimmed(), table.textMatrix(row, table.cols() - 1).trimmed()});
  ShowReport(context_, "Laboratory Result Graph - " + table.textMatrix(row, 1).trimmed(), ReportOptions());
}

void ResultsPage::cmdExitResultL_Click(int Index) {
  // Refresh reads again whatever LabResultsPending says, and leaves that flag as it is.
  if (Index == 0)
    chart_.closeChart();
  else
    LoadLaboratoryResults();
}

}  // namespace results
