#include "frmFinal.h"

#include "CommonServices.h"
#include "ChartPatient.h"
#include "HospitalSettings.h"
#include "PatientBanner.h"
#include "ReportOpening.h"
#include "StationContext.h"
#include "StationPictures.h"
#include "SystemParameters.h"
#include "UserRights.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "frmMessage.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"
#include "ui/KeyFilter.h"
#include "ui/ModalRunner.h"
#include "ui/MsgBox.h"
#include "ui/TextFit.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QScrollBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The blink cycle of the precautions button, pale yellow to dark olive and back.
const QColor kBlinkColours[12] = {QColor(0xFF, 0xFF, 0xC0), QColor(0xFF, 0xFF, 0x80), QColor(0xFF, 0xFF, 0x00),
                                  QColor(0xC0, 0xC0, 0x00), QColor(0x80, 0x80, 0x00), QColor(0x40, 0x40, 0x00),
                                  QColor(0x40, 0x40, 0x00), QColor(0x80, 0x80, 0x00), QColor(0xC0, 0xC0, 0x00),
                                  QColor(0xFF, 0xFF, 0x00), QColor(0xFF, 0xFF, 0x80), QColor(0xFF, 0xFF, 0xC0)};

QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }

QLabel* notYetLabel(QWidget* page) {
  auto* label = new QLabel("This page is not available yet.", page);
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet("color: #606060;");
  return label;
}

}  // namespace

frmFinal::frmFinal(StationContext& context, QWidget* parent) : QWidget(parent), context_(context) {
  setObjectName("frmFinal");
  setWindowTitle("Clinical Procedures");
  context_.ChartWindow = this;

  // A small screen scrolls the chart rather than cutting it; the action bar
  // stays in sight below.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("scrollChart");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget(scroll);
  content->setObjectName("fraChart");
  scroll->setWidget(content);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(scroll, 1);
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(buildHeader());

  pctMeter = new QFrame(this);
  pctMeter->setObjectName("pctMeter");
  pctMeter->setFrameShape(QFrame::StyledPanel);
  auto* meter = new QHBoxLayout(pctMeter);
  lblMeter = new QLabel("Loading Patient Records", pctMeter);
  lblMeter->setObjectName("lblMeter");
  ProgressBarMeter = new QProgressBar(pctMeter);
  ProgressBarMeter->setObjectName("ProgressBarMeter");
  ProgressBarMeter->setRange(0, 100);
  meter->addWidget(lblMeter);
  meter->addWidget(ProgressBarMeter, 1);
  pctMeter->setVisible(false);
  layout->addWidget(pctMeter);

  tabSSTab1 = new QTabWidget(this);
  tabSSTab1->setObjectName("tabSSTab1");
  const char* tabs[] = {"&Send Requests", "Nurses Activity Request", "&View  Results",    "Vita&L Signs",
                        "&Nurses Notes",  "Patient Pro&File",        "&Clinical Summary", "Schedule Operation"};
  for (const char* caption : tabs) tabSSTab1->addTab(new QWidget, caption);
  buildActivityTab(tabSSTab1->widget(TabActivity));
  buildResultsTab(tabSSTab1->widget(TabResults));
  buildDocumentationTabs();
  // Nothing of the tabs is usable before the header is loaded.
  tabSSTab1->setEnabled(false);
  layout->addWidget(tabSSTab1, 1);
  outer->addWidget(buildActionBar());
  installActionBar();

  Timer1.setSingleShot(true);
  Timer1.setInterval(1);
  tmrPrecautions.setInterval(60000);
  tmrBlinkPrecautions.setInterval(50);
  connectGuarded(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  connectGuarded(&tmrPrecautions, &QTimer::timeout, this, [this] { tmrPrecautions_Timer(); });
  connect(&tmrBlinkPrecautions, &QTimer::timeout, this, [this] { tmrBlinkPrecautions_Timer(); });
  connectGuarded(tabSSTab1, &QTabWidget::currentChanged, this, [this] { tabSSTab1_Click(); });
  connectGuarded(tabSSTab2, &QTabWidget::currentChanged, this, [this] { tabSSTab2_Click(); });

  Requests = MakeMinimalChartRequests();
  Results = MakeMinimalChartResults();
  Documentation = MakeMinimalChartDocumentation();
  const WindowRegistry& registry = Windows(context_);
  for (int tab = TabRequests; tab <= TabSchedule; ++tab) {
    const WindowRegistry::PageFactory* factory = registry.chartPage(tab);
    if (!factory) continue;
    std::unique_ptr<ChartPage> page = (*factory)(context_, *this);
    if (tab != TabRequests) {
      Pages[tab] = std::move(page);
    } else if (auto* requests = dynamic_cast<ChartRequests*>(page.get())) {
      page.release();
      Requests.reset(requests);
    }
  }
  if (context_.InstallChartPages) context_.InstallChartPages(*this);
  hostPages();
  resize(ui::twipsToPixels(15000), ui::twipsToPixels(10000));
}

frmFinal::~frmFinal() {
  if (context_.ChartWindow == this) context_.ChartWindow = nullptr;
}

// ---- building the window

QWidget* frmFinal::buildHeader() {
  auto* header = new QFrame(this);
  header->setObjectName("fraHeader");
  header->setFrameShape(QFrame::StyledPanel);
  auto* columns = new QHBoxLayout(header);
  auto* rows = new QVBoxLayout;
  rows->setSpacing(ui::twipsToPixels(45));
  columns->addLayout(rows, 1);

  auto box = [this](QLineEdit*& edit, const char* name) {
    edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setMinimumWidth(ui::twipsToPixels(600));
    return edit;
  };
  // One line of captions and boxes; each box takes the share of the width given.
  struct Field {
    const char* caption;
    QLineEdit* edit;
    int share;
  };
  auto line = [rows, header](std::initializer_list<Field> fields) {
    auto* row = new QHBoxLayout;
    for (const Field& field : fields) {
      auto* label = new QLabel(field.caption, header);
      label->setMinimumWidth(qMax(ui::twipsToPixels(750), label->sizeHint().width()));
      row->addWidget(label);
      row->addWidget(field.edit, field.share);
    }
    rows->addLayout(row);
  };
  line({{"Adm. No.", box(txtId, "txtId"), 2},
        {"Hosp. No.", box(txtPno, "txtPno"), 2},
        {"Patient", box(txtPatient, "txtPatient"), 6}});
  line({{"Sex", box(txtSex, "txtSex"), 1},
        {"Status", box(txtStatus, "txtStatus"), 2},
        {"Birth Date", box(txtDob, "txtDob"), 2},
        {"Age", box(txtAge, "txtAge"), 1},
        {"Blood Type", box(txtBloodType, "txtBloodType"), 1}});
  line({{"Room", box(txtRoom, "txtRoom"), 2},
        {"Account", box(txtPxAccount, "txtPxAccount"), 3},
        {"Admitted", box(txtDateAdmitted, "txtDateAdmitted"), 3},
        {"Discharged", box(txtDateDischarged, "txtDateDischarged"), 3}});
  line({{"Admitting", box(txtDoctor1, "txtDoctor1"), 3},
        {"Attending", box(txtDoctor2, "txtDoctor2"), 3},
        {"Attending 2", box(txtDoctor3, "txtDoctor3"), 3}});
  line({{"Diagnosis", box(txtDiagnosis, "txtDiagnosis"), 6},
        {"Admission", box(txtMannerOfAdmission, "txtMannerOfAdmission"), 3}});
  line({{"Complaint", box(txtChiefComplaints, "txtChiefComplaints"), 6}, {"Diet", box(txtAdiet, "txtAdiet"), 3}});
  for (QLineEdit* date : {txtDateAdmitted, txtDateDischarged}) date->setMinimumWidth(ui::twipsToPixels(1650));
  // The name box takes typed keys upper-cased.
  txtPatient->setReadOnly(false);
  ui::KeyFilter::install(txtPatient, ui::KeyFilter::UpperCase);
  txtId->setStyleSheet("font-weight: bold;");

  auto* side = new QVBoxLayout;
  auto* philhealth = new QHBoxLayout;
  // The PhilHealth text keeps to its place: a long membership never pushes the buttons below it.
  for (int i = 0; i < 2; ++i) {
    lblPhilhealth[i] = i == 0 ? new QLabel(header) : new ui::ElidedLabel(header);
    lblPhilhealth[i]->setObjectName(QStringLiteral("lblPhilhealth(%1)").arg(i));
    lblPhilhealth[i]->setStyleSheet("font-weight: bold; color: #004080;");
    philhealth->addWidget(lblPhilhealth[i], i);
  }
  lblPhilhealth[0]->setText("PHIC TYPE ");
  lblPhilhealth[1]->setText(" ");
  side->addLayout(philhealth);
  cmdPrecautions = new QPushButton("Precautions", header);
  cmdPrecautions->setObjectName("cmdPrecautions");
  cmdPrecautions->setAutoFillBackground(true);
  cmdPrecautions->setVisible(false);
  side->addWidget(cmdPrecautions);
  cmdExit = new QPushButton("&Back to Patient List", header);
  cmdExit->setObjectName("cmdExit");
  side->addWidget(cmdExit);
  side->addStretch();
  auto* sidePanel = new QWidget(header);
  sidePanel->setLayout(side);
  // Narrower on a small screen, never wider than its place.
  sidePanel->setMinimumWidth(ui::twipsToPixels(2400));
  sidePanel->setMaximumWidth(ui::twipsToPixels(3600));
  columns->addWidget(sidePanel);

  connectGuarded(cmdPrecautions, &QPushButton::clicked, this, [this] { cmdPrecautions_Click(); });
  connectGuarded(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
  return header;
}

QWidget* frmFinal::buildActionBar() {
  auto* bar = new QFrame(this);
  bar->setObjectName("fraActions");
  auto* grid = new QGridLayout(bar);
  grid->setContentsMargins(0, 0, 0, 0);
  const char* captions[] = {
      "&Pharmacy",          "&Central Supply", "Change &Diet",          "Room Transfer",
      "Post Charges",       "Send Clearance",  "CASH Assessment Entry", "Cytology && Surgical Pathology Exam. Request",
      "Clinical Assessment"};
  for (int index = 1; index <= 9; ++index) {
    auto* button = new QPushButton(captions[index - 1], bar);
    button->setObjectName(QStringLiteral("cmdNextPatient(%1)").arg(index));
    cmdNextPatient[index] = button;
    grid->addWidget(button, (index - 1) / 5, (index - 1) % 5);
  }
  // Usable once the header load has decided for the patient.
  cmdNextPatient.at(1)->setEnabled(false);
  cmdNextPatient.at(2)->setEnabled(false);
  cmdNextPatient.at(6)->setEnabled(false);
  cmdNextPatient.at(6)->setVisible(false);
  return bar;
}

void frmFinal::hostPages() {
  const QSignalBlocker quiet(tabSSTab1);
  auto host = [this](int tab, ChartPage& page) {
    const QString caption = tabSSTab1->tabText(tab);
    QWidget* own = tabSSTab1->widget(tab);
    tabSSTab1->removeTab(tab);
    tabSSTab1->insertTab(tab, page.widget(), caption);
    // The frame's own content of a replaced tab stays (hidden) for what still reads it.
    if (own != page.widget()) {
      own->setParent(this);
      own->setVisible(false);
    }
  };
  host(TabRequests, *Requests);
  for (const auto& [tab, page] : Pages) host(tab, *page);
  tabSSTab1->setCurrentIndex(TabRequests);
}

std::vector<ChartPage*> frmFinal::hostedPages() const {
  std::vector<ChartPage*> pages{Requests.get()};
  for (const auto& [tab, page] : Pages) pages.push_back(page.get());
  return pages;
}

void frmFinal::fillReportList() {
  ui::FlexGrid& grid = *mshflexReports;
  const db::Recordset reports = context_.connection().open(
      "Select ReportType,'',ReportName [Report Name] From STATION..tbNurse_ReportList Where RecordStatus=1 Order "
      "By ReportName");
  grid.clear();
  grid.setRows(2);
  grid.setCols(4);
  grid.setHeaders({QString(), QString(), QString(), "Report Name"});
  grid.setColWidth(0, 0);
  grid.setColWidth(1, 0);
  grid.setColWidth(2, 350);
  grid.setColWidth(3, 4800);
  if (reports.isEmpty()) {
    grid.setEnabled(false);
    return;
  }
  ui::fillGrid(grid, reports, ui::GridColumnMap::sequential(1, 3));
  for (int row = 1; row < grid.rows(); ++row) {
    grid.setRowHeight(row, 280);
    grid.setCellPicture(row, 2, QPixmap::fromImage(DrawReportListPicture(row)));
  }
  grid.setEnabled(true);
}

void frmFinal::buildActivityTab(QWidget* page) {
  auto* layout = new QGridLayout(page);
  // Left: processed, resulted and assessments; right: pending and the station reports.
  const char* captions[] = {"List of Processed Requests", "List of Pending Requests", "List of Exams with Results"};
  const int places[][2] = {{0, 0}, {0, 1}, {2, 0}};
  for (int i = 0; i < 3; ++i) {
    layout->addWidget(new QLabel(captions[i], page), places[i][0], places[i][1]);
    auto* grid = new ui::FlexGrid(page);
    grid->setObjectName(QStringLiteral("mshflexProcessed(%1)").arg(i));
    mshflexProcessed[i] = grid;
    // A heading and three requests stay in sight; on a short screen the chart scrolls instead.
    grid->setMinimumHeight(ui::twipsToPixels(4 * 280) + grid->horizontalScrollBar()->sizeHint().height() + 4);
    layout->addWidget(grid, places[i][0] + 1, places[i][1]);
    connectGuarded(grid, &ui::FlexGrid::dblClick, this, [this, i] { Requests->mshflexProcessed_DblClick(i); });
  }
  fraList = new QGroupBox("List of Assessment Entered", page);
  fraList->setObjectName("fraList");
  auto* assessments = new QVBoxLayout(fraList);
  mshflexList = new ui::FlexGrid(fraList);
  mshflexList->setObjectName("mshflexList");
  txtMessage = new QLineEdit("No Assessment Entered", fraList);
  txtMessage->setObjectName("txtMessage");
  txtMessage->setReadOnly(true);
  txtMessage->setAlignment(Qt::AlignCenter);
  assessments->addWidget(txtMessage);
  assessments->addWidget(mshflexList, 1);
  layout->addWidget(fraList, 4, 0);

  auto* reports = new QVBoxLayout;
  reports->addWidget(new QLabel("Station Reports", page));
  mshflexReports = new ui::FlexGrid(page);
  mshflexReports->setObjectName("mshflexReports");
  reports->addWidget(mshflexReports, 1);
  layout->addLayout(reports, 2, 1, 2, 1);

  auto* pending = new QVBoxLayout;
  const char* pendingCaptions[] = {"Pending Requests Current Station", "Pending Requests All Station"};
  for (int i = 0; i < 2; ++i) {
    auto* line = new QHBoxLayout;
    imgPendingRequest[i] = new QToolButton(page);
    imgPendingRequest[i]->setObjectName(QStringLiteral("imgPendingRequest(%1)").arg(i));
    imgPendingRequest[i]->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    imgPendingRequest[i]->setAutoRaise(true);
    lblPendingRequest[i] = new QLabel(pendingCaptions[i], page);
    lblPendingRequest[i]->setObjectName(QStringLiteral("lblPendingRequest(%1)").arg(i));
    line->addWidget(imgPendingRequest[i]);
    line->addWidget(lblPendingRequest[i], 1);
    pending->addLayout(line);
    connect(imgPendingRequest[i], &QToolButton::clicked, this, [this, i] { imgPendingRequest_Click(i); });
  }
  auto* view = new QHBoxLayout;
  const char* viewCaptions[] = {"Refresh", "&Exit"};
  for (int i = 0; i < 2; ++i) {
    cmdView[i] = new QPushButton(viewCaptions[i], page);
    cmdView[i]->setObjectName(QStringLiteral("cmdView(%1)").arg(i));
    view->addWidget(cmdView[i]);
  }
  pending->addStretch();
  pending->addLayout(view);
  layout->addLayout(pending, 4, 1);
  for (int row : {1, 3, 4}) layout->setRowStretch(row, 1);
  connectGuarded(cmdView.at(0), &QPushButton::clicked, this, [this] { cmdView_Click(0); });
  connectGuarded(cmdView.at(1), &QPushButton::clicked, this, [this] { cmdView_Click(1); });
}

ChartStatusLists frmFinal::statusLists() {
  return {mshflexProcessed.at(0), mshflexProcessed.at(1), mshflexProcessed.at(2), mshflexList, txtMessage,
          ProgressBarMeter};
}

void frmFinal::cmdView_Click(int Index) {
  if (Index == 0)
    Get_CanPenProc();
  else
    cmdExit_Click();
}

QPushButton* frmFinal::exitButton(std::map<int, QPushButton*>& array, const QString& name, int index, QWidget* parent) {
  auto* button = new QPushButton("Exit", parent);
  button->setObjectName(index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index));
  if (index >= 0) array[index] = button;
  connectGuarded(button, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
  return button;
}

void frmFinal::buildResultsTab(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  tabSSTab2 = new QTabWidget(page);
  tabSSTab2->setObjectName("tabSSTab2");
  layout->addWidget(tabSSTab2);
  const char* captions[] = {"&X-ray",      "&Ultrasound",   "CT-Scan",
                            "&Laboratory", "Heart Station", "Rehabilitation Medicine",
                            "Nuclear",     "Pulmonary",     "Neurology"};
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
    auto* result = new QWidget;
    tabSSTab2->addTab(result, captions[tab]);
    auto* pageLayout = new QVBoxLayout(result);
    if (tab == 7) {
      // The pulmonary page: the interpretation beside the list of examinations.
      auto* columns = new QHBoxLayout;
      auto* left = new QVBoxLayout;
      lblHead[11] = new QLabel("Interpretation", result);
      lblHead[11]->setObjectName("lblHead(11)");
      fraPulmo = new QGroupBox(result);
      fraPulmo->setObjectName("fraPulmo");
      auto* interpretation = new QVBoxLayout(fraPulmo);
      interpretation->addWidget(notYetLabel(fraPulmo));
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
    } else {
      pageLayout->addWidget(notYetLabel(result), 1);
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
    if (exit.array) buttons->addWidget(exitButton(*exit.array, exit.name, exit.index, result));
    pageLayout->addLayout(buttons);
  }
}

void frmFinal::buildDocumentationTabs() {
  // Vital signs.
  QWidget* vital = tabSSTab1->widget(TabVitalSigns);
  auto* vitalLayout = new QVBoxLayout(vital);
  mshflexProcessed[3] = new ui::FlexGrid(vital);
  mshflexProcessed[3]->setObjectName("mshflexProcessed(3)");
  // Kept, hidden, for the vital signs to come; the page says it is not there yet.
  mshflexProcessed[3]->setVisible(false);
  // The same control array as the status lists: a double-click reloads them.
  connectGuarded(mshflexProcessed[3], &ui::FlexGrid::dblClick, this,
                 [this] { Requests->mshflexProcessed_DblClick(3); });
  vitalLayout->addWidget(mshflexProcessed[3], 1);
  vitalLayout->addWidget(notYetLabel(vital), 1);
  auto* vitalButtons = new QHBoxLayout;
  vitalButtons->addStretch();
  cmdSaveVitalSign = new QPushButton("&Save", vital);
  cmdSaveVitalSign->setObjectName("cmdSaveVitalSign");
  vitalButtons->addWidget(cmdSaveVitalSign);
  vitalButtons->addWidget(exitButton(cmdVitalExit, "cmdVitalExit", 0, vital));
  vitalLayout->addLayout(vitalButtons);

  // Nurses' notes.
  QWidget* notes = tabSSTab1->widget(TabNotes);
  auto* notesLayout = new QVBoxLayout(notes);
  notesLayout->addWidget(notYetLabel(notes), 1);
  auto* notesButtons = new QHBoxLayout;
  notesButtons->addStretch();
  cmdSaveNotes[0] = new QPushButton("Save", notes);
  cmdSaveNotes[0]->setObjectName("cmdSaveNotes(0)");
  notesButtons->addWidget(cmdSaveNotes[0]);
  cmdNotesExit = exitButton(cmdVitalExit, "cmdNotesExit", -1, notes);
  notesButtons->addWidget(cmdNotesExit);
  notesLayout->addLayout(notesButtons);

  // Patient profile.
  QWidget* profile = tabSSTab1->widget(TabProfile);
  auto* profileLayout = new QGridLayout(profile);
  txtADMDiagnosis = new QLineEdit(profile);
  txtADMDiagnosis->setObjectName("txtADMDiagnosis");
  txtADMDiagnosis->setReadOnly(true);
  txtImpression = new QLineEdit(profile);
  txtImpression->setObjectName("txtImpression");
  txtImpression->setReadOnly(true);
  profileLayout->addWidget(new QLabel("Admitting Diagnosis", profile), 0, 0);
  profileLayout->addWidget(txtADMDiagnosis, 0, 1);
  profileLayout->addWidget(new QLabel("Admitting Impression", profile), 1, 0);
  profileLayout->addWidget(txtImpression, 1, 1);
  profileLayout->addWidget(notYetLabel(profile), 2, 0, 1, 2);
  cmdEXitProfile = exitButton(cmdVitalExit, "cmdEXitProfile", -1, profile);
  profileLayout->addWidget(cmdEXitProfile, 3, 1, Qt::AlignRight);
  profileLayout->setRowStretch(2, 1);

  // Clinical summary.
  QWidget* summary = tabSSTab1->widget(TabSummary);
  auto* summaryLayout = new QVBoxLayout(summary);
  rtbClinical = new QTextEdit(summary);
  rtbClinical->setObjectName("rtbClinical");
  rtbClinical->setReadOnly(true);
  rtbClinical->setVisible(false);
  summaryLayout->addWidget(rtbClinical, 1);
  summaryLayout->addWidget(notYetLabel(summary), 1);
  summaryLayout->addWidget(exitButton(cmdClinical, "cmdClinical", 1, summary), 0, Qt::AlignRight);

  // Operation schedule.
  QWidget* schedule = tabSSTab1->widget(TabSchedule);
  auto* scheduleLayout = new QHBoxLayout(schedule);
  MonthView1 = new QCalendarWidget(schedule);
  MonthView1->setObjectName("MonthView1");
  auto* scheduleSide = new QVBoxLayout;
  scheduleSide->addWidget(MonthView1);
  scheduleSide->addStretch();
  scheduleSide->addWidget(exitButton(cmdSaveSchedule, "cmdSaveSchedule", 1, schedule));
  scheduleLayout->addLayout(scheduleSide);
  scheduleLayout->addWidget(notYetLabel(schedule), 1);
}

// ---- the one instance

frmFinal& frmFinal::DefaultInstance(StationContext& context) {
  if (context.ChartWindow) return *context.ChartWindow;
  // A chart whose load fails is not kept as the instance.
  auto chart = std::make_unique<frmFinal>(context);
  chart->Form_Load();
  return *chart.release();
}

void frmFinal::ShowChild() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    sub->mdiArea()->setActiveSubWindow(sub);
    return;
  }
  if (context_.MdiArea) {
    QMdiSubWindow* sub = context_.MdiArea->addSubWindow(this);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    connectGuarded(context_.MdiArea, &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* active) {
      if (active == sub) Form_Activate();
    });
    sub->showMaximized();
    return;
  }
  setAttribute(Qt::WA_DeleteOnClose);
  show();
  raise();
  activateWindow();
}

bool frmFinal::ShowsPatient(const QString& HospNum, const QString& IDNum) const {
  return patient_.HospNum.trimmed() == HospNum.trimmed() && patient_.IDNum.trimmed() == IDNum.trimmed();
}

bool frmFinal::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && isWindow()) RunGuarded(this, [this] { Form_Activate(); });
  return QWidget::event(event);
}

// ---- load and header

void frmFinal::Form_Load() {
  Form_Initialize();
  for (int tab = 5; tab <= 8; ++tab) tabSSTab2->setTabEnabled(tab, false);
  GetServerDate(context_);
  MonthView1->setSelectedDate(context_.ServerDate.date());
  Timer1.start();

  const bool nursePrint = context_.Hospital.IsNursePrint;
  for (auto* buttons : {&cmdResultX, &cmdResultU, &cmdCTexit}) buttons->at(2)->setVisible(nursePrint);

  markPagesPending(false);
}

void frmFinal::markPagesPending(bool neurology) {
  context_.XrayResultsPending = true;
  context_.UltrasoundResultsPending = true;
  context_.CTResultsPending = true;
  context_.LabResultsPending = true;
  context_.HeartResultsPending = true;
  context_.PTResultsPending = true;
  context_.NuclearResultsPending = true;
  context_.PulmoResultsPending = true;
  if (neurology) context_.NeuroResultsPending = true;
  context_.SummaryPending = true;
}

void frmFinal::Timer1_Timer() {
  Timer1.stop();
  LoadPatientChart();
  tabSSTab2->setCurrentIndex(0);
  tabSSTab2->setTabEnabled(8, false);
  if (context_.Hospital.ShowPrecautions) {
    cmdPrecautions->setVisible(true);
    tmrPrecautions.start();
    tmrPrecautions_Timer();
  }
}

void frmFinal::OpenPatient(const QString& HospNum, const QString& IDNum) {
  // Every page of a newly opened patient loads again at its first visit.
  markPagesPending(true);
  patient_ = ChartPatient{};
  patient_.HospNum = HospNum;
  patient_.IDNum = IDNum;
  showHeader();
}

void frmFinal::LoadPatientChart() {
  // No value of the patient shown before survives a path that does not set it.
  ChartPatient numbers;
  numbers.HospNum = patient_.HospNum;
  numbers.IDNum = patient_.IDNum;
  patient_ = numbers;
  showHeader();
  lblPhilhealth[1]->setText(" ");

  patient_ = LoadChartPatient(context_, numbers.HospNum, numbers.IDNum, this);
  showHeader();
  enableForPatient();
  applyPhilhealthLabel();

  pctMeter->setVisible(true);
  Get_CanPenProc();
  pctMeter->setVisible(false);

  patient_.Status = LoadPatientBanner(context_, *this, patient_.IDNum);
  Documentation->SetupORScheduler();
  Documentation->ResetScheduleRequest();
  // The pages take the patient first: the clearance then switches what the request page enabled.
  for (ChartPage* page : hostedPages()) page->chartLoaded(patient_);
  Requests->ApplyDepartmentClearance();
  tabSSTab1->setEnabled(true);
  emit patientLoaded(patient_);
}

void frmFinal::showHeader() {
  const ChartPatient& p = patient_;
  const std::pair<QLineEdit*, const QString*> boxes[] = {{txtId, &p.IDNum},
                                                         {txtPno, &p.HospNum},
                                                         {txtPatient, &p.PatientName},
                                                         {txtSex, &p.Sex},
                                                         {txtStatus, &p.CivilStatus},
                                                         {txtDob, &p.BirthDate},
                                                         {txtAge, &p.Age},
                                                         {txtBloodType, &p.BloodType},
                                                         {txtRoom, &p.Room},
                                                         {txtPxAccount, &p.AccountName},
                                                         {txtDateAdmitted, &p.DateAdmitted},
                                                         {txtDateDischarged, &p.DateDischarged},
                                                         {txtMannerOfAdmission, &p.AdmissionManner},
                                                         {txtDoctor1, &p.AdmittingDoctor},
                                                         {txtDoctor2, &p.AttendingDoctor1},
                                                         {txtDoctor3, &p.AttendingDoctor2},
                                                         {txtDiagnosis, &p.AdmittingDiagnosis},
                                                         {txtADMDiagnosis, &p.AdmittingDiagnosis},
                                                         {txtChiefComplaints, &p.ChiefComplaint},
                                                         {txtImpression, &p.AdmittingImpression},
                                                         {txtAdiet, &p.Diet}};
  for (const auto& [box, text] : boxes) ui::showStart(*box, *text);
}

void frmFinal::enableForPatient() {
  // The in-patient actions follow the chart's own patient, whatever the
  // patient list shows meanwhile.
  const bool inPatient = !patient_.isVisit();
  cmdSaveNotes.at(0)->setEnabled(inPatient);
  cmdSaveVitalSign->setEnabled(inPatient);
  cmdNextPatient.at(3)->setEnabled(inPatient);
  const bool dischargeOrders = inPatient && !context_.Parameters.DisableDcrOrder();
  cmdNextPatient.at(6)->setEnabled(dischargeOrders);
  cmdNextPatient.at(6)->setVisible(dischargeOrders);

  if (inPatient) {
    cmdNextPatient.at(4)->setEnabled(true);
    if (!patient_.Found) return;
    cmdNextPatient.at(1)->setEnabled(true);
    cmdNextPatient.at(2)->setEnabled(true);
  } else if (patient_.Found) {
    cmdNextPatient.at(4)->setEnabled(false);
  }
}

void frmFinal::applyPhilhealthLabel() {
  const QString membership = patient_.PhilhealthText.trimmed();
  if (context_.Parameters.OutInPHICSameChecking() || !patient_.IDNum.trimmed().toUpper().endsWith('B')) {
    lblPhilhealth[1]->setText(" " + (membership.isEmpty() ? QStringLiteral("NON-PHIC") : membership));
    return;
  }
  lblPhilhealth[1]->setText(membership == "0" ? " NON-PHIC" : " WITH-PHIC");
}

void frmFinal::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  Timer1.stop();
  tmrPrecautions.stop();
  tmrBlinkPrecautions.stop();
  if (context_.ChartWindow == this) context_.ChartWindow = nullptr;
  for (ChartPage* page : hostedPages()) page->chartClosed();
}

void frmFinal::closeEvent(QCloseEvent* event) {
  Form_Unload();
  QWidget::closeEvent(event);
}

// ---- precautions

void frmFinal::tmrPrecautions_Timer() {
  const QString precautions = GetPrecautions(context_, patient_.IDNum, this);
  if (!precautions.trimmed().isEmpty()) {
    if (!tmrBlinkPrecautions.isActive()) tmrBlinkPrecautions.start();
  } else {
    tmrBlinkPrecautions.stop();
    setButtonBackColor(buttonFace());
  }
}

void frmFinal::tmrBlinkPrecautions_Timer() {
  try {
    setButtonBackColor(kBlinkColours[PrecautionsBlinkPhase]);
    PrecautionsBlinkPhase = (PrecautionsBlinkPhase + 1) % 12;
  } catch (const std::exception& e) {
    ui::MsgBox::show(ErrorDescription(e), ui::Buttons::Ok, ui::Icon::Information, "tmrBlinkPrecautions_Timer", this);
  }
}

void frmFinal::setButtonBackColor(const QColor& color) {
  QPalette palette = cmdPrecautions->palette();
  palette.setColor(QPalette::Button, color);
  cmdPrecautions->setPalette(palette);
}

void frmFinal::cmdPrecautions_Click() {
  Windows(context_).showModal(context_, "frmPrecautions", argsFor("Precautions Entry"));
  tmrPrecautions_Timer();
}

// ---- pending requests

void frmFinal::imgPendingRequest_Click(int Index) {
  try {
    const QVariantList parameters{Index == 0 ? context_.StationCode : QString()};
    OpenReport(context_, ReportPath("List_Of_All_PendingRequest_ByAll_Station.Rpt"), parameters);
    ShowReport(context_,
               Index == 0 ? "List of All Pending Requests By Station" : "List of All Pending Requests By All Station");
  } catch (const std::exception& e) {
    ShowUnexpectedError(ErrorDescription(e), this);
  }
}

// ---- exit

bool frmFinal::cmdExit_Click() {
  if (hasPendingRequests()) {
    if (frmMessage::Ask(this)) {
      tabSSTab1->setCurrentIndex(TabRequests);
      cmdSave_Click();
    }
  }
  if (ui::MsgBox::show("Do you want to close the current window?", ui::Buttons::YesNo, ui::Icon::Question,
                       "Confirmation", this) != ui::Answer::Yes)
    return false;

  Form_Unload();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
    sub->close();
  else
    close();

  emit closed();
  return true;
}

// ---- tabs

bool frmFinal::requireTabRight(const QString& right, const QString& what) {
  if (RequireRight(context_, right, "Sorry, you don't have access right to " + what + "!", this)) return true;
  tabSSTab1->setCurrentIndex(TabRequests);
  return false;
}

void frmFinal::tabSSTab1_Click() {
  const int tab = tabSSTab1->currentIndex();
  if (tab == TabRequests) Requests->tabSelected();
  if (const auto page = Pages.find(tab); page != Pages.end()) page->second->tabSelected();
  switch (tab) {
    case TabResults:
      if (!requireTabRight(UserRight::ViewResults, "View Results")) return;
      context_.ViewerPrintEnabled = HasUserRight(context_, UserRight::PrintResults);
      if (context_.XrayResultsPending) {
        Results->LoadXrayResults();
        context_.XrayResultsPending = false;
      }
      break;
    case TabVitalSigns: Get_VitalSigns(); break;
    case TabNotes: Documentation->ResetNotesTab(); break;
    case TabProfile:
      if (!requireTabRight(UserRight::UpdatePatientProfile, "Update Patient Profile")) return;
      Documentation->LoadPatientProfile();
      break;
    case TabSummary:
      if (context_.SummaryPending) {
        Documentation->LoadClinicalSummaryTab();
        context_.SummaryPending = false;
      }
      break;
    case TabSchedule:
      if (!requireTabRight(UserRight::ScheduleOperation, "Schedule Operation")) return;
      Documentation->SetupORScheduler();
      Documentation->ResetScheduleRequest();
      break;
    default: break;
  }
}

void frmFinal::tabSSTab2_Click() {
  // Each result page loads once per patient.
  auto once = [](bool& pending, auto load) {
    if (!pending) return;
    load();
    pending = false;
  };
  ChartResults& results = *Results;
  switch (tabSSTab2->currentIndex()) {
    case 1: once(context_.UltrasoundResultsPending, [&] { results.LoadUltrasoundResults(); }); break;
    case 2: once(context_.CTResultsPending, [&] { results.LoadCTResults(); }); break;
    case 3: once(context_.LabResultsPending, [&] { results.LoadLaboratoryResults(); }); break;
    case 4: once(context_.HeartResultsPending, [&] { Get_HeartResults(); }); break;
    case 5: once(context_.PTResultsPending, [&] { Get_PTResults(); }); break;
    case 6: once(context_.NuclearResultsPending, [&] { Get_NuclearResults(); }); break;
    case 7: once(context_.PulmoResultsPending, [&] { results.LoadPulmonaryResults(); }); break;
    case 8: once(context_.NeuroResultsPending, [&] { results.LoadNeurologyExams(); }); break;
    default: break;
  }
}

void frmFinal::Form_Activate() {
  if (!context_.Parameters.EnablePulmoResultPrint()) return;
  tabSSTab2->setTabEnabled(7, true);
  cmdPulmo.at(2)->setVisible(true);
  // The list of examinations takes the place and width of the interpretation.
  lblHead.at(11)->setVisible(false);
  fraPulmo->setVisible(false);
}

// ---- what pages and opened windows may ask of the chart

void frmFinal::runChartAction(const QString& action) {
  if (action == "CSR")
    CSR();
  else if (action == "RequestPharmacy")
    RequestPharmacy();
  else if (action == "LoadPatientChart")
    Timer1.start();
  else
    throw std::invalid_argument(("The chart has no action " + action + ".").toStdString());
}

bool frmFinal::hasPendingRequests() const { return Requests->hasUnsentOrders(); }

void frmFinal::setActionEnabled(int index, bool enabled) { cmdNextPatient.at(index)->setEnabled(enabled); }

// ---- the hosted pages

void frmFinal::Form_Initialize() {
  RunGuarded(this, [this] { fillReportList(); });
  Requests->Form_Initialize();
}
void frmFinal::Get_CanPenProc() { Requests->Get_CanPenProc(); }
void frmFinal::cmdSave_Click() { Requests->cmdSave_Click(); }
void frmFinal::Get_HeartResults() { Results->Get_HeartResults(); }
void frmFinal::Get_PTResults() { Results->Get_PTResults(); }
void frmFinal::Get_NuclearResults() { Results->Get_NuclearResults(); }
void frmFinal::Get_VitalSigns() { Documentation->Get_VitalSigns(); }
