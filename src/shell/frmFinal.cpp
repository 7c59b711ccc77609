#include "frmFinal.h"

#include "CommonServices.h"
#include "ChartPatient.h"
#include "HospitalSettings.h"
#include "KeyedPage.h"
#include "PatientBanner.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "frmMessage.h"
#include "ui/KeyFilter.h"
#include "ui/MsgBox.h"
#include "ui/TextFit.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// The blink cycle of the precautions button, pale yellow to dark olive and back.
const QColor kBlinkColours[12] = {QColor(0xFF, 0xFF, 0xC0), QColor(0xFF, 0xFF, 0x80), QColor(0xFF, 0xFF, 0x00),
                                  QColor(0xC0, 0xC0, 0x00), QColor(0x80, 0x80, 0x00), QColor(0x40, 0x40, 0x00),
                                  QColor(0x40, 0x40, 0x00), QColor(0x80, 0x80, 0x00), QColor(0xC0, 0xC0, 0x00),
                                  QColor(0xFF, 0xFF, 0x00), QColor(0xFF, 0xFF, 0x80), QColor(0xFF, 0xFF, 0xC0)};

QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }

const char* const kTabCaptions[ChartTabCount] = {"&Send Requests",    "Nurses Activity Request", "&View  Results",
                                                 "Vita&L Signs",      "&Nurses Notes",           "Patient Pro&File",
                                                 "&Clinical Summary", "Schedule Operation"};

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
  // A frame the nurse cannot see takes no focus.
  scroll->setFocusPolicy(Qt::NoFocus);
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
  // The tabs and their access keys come before the action bar's and the pages':
  // a letter that a tab shares with a button goes to the tab first.
  // Each page scrolls inside its tab when it needs more room than the tab has:
  // the tallest page would otherwise set every tab's height, and the lists of
  // the others would lose their rows to it.
  for (const char* caption : kTabCaptions) {
    auto* holder = new QScrollArea;
    holder->setWidgetResizable(true);
    holder->setFrameShape(QFrame::NoFrame);
    tabSSTab1->addTab(holder, caption);
  }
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
  // The chart opens on its request tab; the other pages wait for their tab.
  hostPage(TabRequests);
  resize(ui::twipsToPixels(15000), ui::twipsToPixels(10000));
}

frmFinal::~frmFinal() {
  if (context_.ChartWindow == this) context_.ChartWindow = nullptr;
  // The pages go before the tabs that hold their widgets: no tab change reaches them then.
  tabSSTab1->blockSignals(true);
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
  line({{"Diagnosis", box(txtDiagnosis, "txtDiagnosis"), 6}, {"Diet", box(txtAdiet, "txtAdiet"), 3}});
  for (QLineEdit* date : {txtDateAdmitted, txtDateDischarged}) date->setMinimumWidth(ui::twipsToPixels(1650));
  // The name box takes typed keys upper-cased.
  txtPatient->setReadOnly(false);
  ui::KeyFilter::install(txtPatient, ui::KeyFilter::UpperCase);
  txtId->setStyleSheet("font-weight: bold;");

  auto* side = new QVBoxLayout;
  // The membership has a line of its own under its heading, so a usual one shows whole;
  // a long one is shortened and never pushes the buttons below it.
  auto* philhealth = new QVBoxLayout;
  philhealth->setSpacing(0);
  for (int i = 0; i < 2; ++i) {
    lblPhilhealth[i] = i == 0 ? new QLabel(header) : new ui::ElidedLabel(header);
    lblPhilhealth[i]->setObjectName(QStringLiteral("lblPhilhealth(%1)").arg(i));
    lblPhilhealth[i]->setStyleSheet("font-weight: bold; color: #004080;");
    philhealth->addWidget(lblPhilhealth[i]);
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
      "P&ost Charges",      "Send Clearance",  "CASH Assessment Entry", "Cytology && Surgical Pathology Exam. Request",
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

ChartPage& frmFinal::page(int tab) const {
  if (ChartPage* built = pages_.at(std::size_t(tab)).get()) return *built;
  return hostPage(tab);
}

ChartPage& frmFinal::hostPage(int tab) const {
  auto& slot = pages_.at(std::size_t(tab));
  slot = Windows(context_).createChartPage(ChartTab(tab), context_, const_cast<frmFinal&>(*this));
  ChartPage& made = *slot;
  QWidget* widget = made.widget();
  static_cast<QScrollArea*>(tabSSTab1->widget(tab))->setWidget(widget);
  widget->show();
  // A page made before the chart shows is laid out at the size it was made
  // with, so what it sets up by its controls' widths (the order list's
  // columns) finds them laid out.
  if (QLayout* layout = widget->layout()) layout->activate();
  // The page takes what the others were told, in the same order.
  if (opened_) made.chartOpened();
  if (loaded_) {
    made.reloadStatusLists();
    made.chartLoaded(patient_);
    made.applyDepartmentClearance();
  }
  if (activated_) made.chartActivated();
  return made;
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
  // The pages set themselves up in their places, from the server date and the hospital settings as they are now.
  GetServerDate(context_);
  LoadHospitalInfo(context_);
  opened_ = true;
  forBuiltPages([](ChartPage& page) { page.chartOpened(); });
  Timer1.start();
}

void frmFinal::Timer1_Timer() {
  Timer1.stop();
  LoadPatientChart();
  focusShownPage();
  if (context_.Hospital.ShowPrecautions) {
    cmdPrecautions->setVisible(true);
    tmrPrecautions.start();
    tmrPrecautions_Timer();
  }
}

void frmFinal::focusShownPage() {
  QWidget* page = tabSSTab1->currentWidget();
  QWidget* focus = QApplication::focusWidget();
  // The focus in another window stays there, as on a control of the page.
  const bool elsewhere = focus && focus != this && !isAncestorOf(focus) && !focus->isAncestorOf(this);
  if (!page || !page->isVisible() || elsewhere || (focus && page->isAncestorOf(focus))) return;
  for (QWidget* next = page->nextInFocusChain(); next != page; next = next->nextInFocusChain()) {
    if (page->isAncestorOf(next) && next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
      next->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

void frmFinal::OpenPatient(const QString& HospNum, const QString& IDNum) {
  // The patient the chart shows stays loaded: the list only brings the chart forward.
  if (ShowsPatient(HospNum, IDNum)) return;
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

  // The boxes show these numbers' patient or nothing (OpenPatient empties them for
  // another): they take the values read, or are emptied when the read fails, each
  // box set once; so is the membership label.
  try {
    patient_ = LoadChartPatient(context_, numbers.HospNum, numbers.IDNum, this);
  } catch (...) {
    lblPhilhealth[1]->setText(" ");
    showHeader();
    throw;
  }
  showHeader();
  enableForPatient();
  applyPhilhealthLabel();

  pctMeter->setVisible(true);
  reloadStatusLists();
  // The status lists move the bar record by record; it is full once they are filled.
  ProgressBarMeter->setValue(100);
  pctMeter->setVisible(false);

  patient_.Status = LoadPatientBanner(context_, *this, patient_.IDNum);
  // The pages take the patient first: the clearance then switches what the request page enabled.
  loaded_ = true;
  forBuiltPages([this](ChartPage& page) { page.chartLoaded(patient_); });
  forBuiltPages([](ChartPage& page) { page.applyDepartmentClearance(); });
  tabSSTab1->setEnabled(true);
  emit patientLoaded(patient_);
  if (std::exchange(tabSelectedBeforeLoad_, false))
    RunGuarded(this, [this] { page(tabSSTab1->currentIndex()).tabSelected(); });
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
                                                         {txtDoctor1, &p.AdmittingDoctor},
                                                         {txtDoctor2, &p.AttendingDoctor1},
                                                         {txtDoctor3, &p.AttendingDoctor2},
                                                         {txtDiagnosis, &p.AdmittingDiagnosis},
                                                         {txtAdiet, &p.Diet}};
  for (const auto& [box, text] : boxes) ui::showStart(*box, *text);
}

void frmFinal::enableForPatient() {
  // The in-patient actions follow the chart's own patient, whatever the
  // patient list shows meanwhile.
  const bool inPatient = !patient_.isVisit();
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
  forBuiltPages([](ChartPage& page) { page.chartClosed(); });
}

bool frmFinal::hasUnsavedEntries() const {
  bool unsaved = false;
  forBuiltPages([&unsaved](ChartPage& page) {
    const auto* keyed = dynamic_cast<const KeyedPage*>(&page);
    unsaved = unsaved || (keyed && keyed->hasUnsavedEntries());
  });
  return unsaved;
}

bool frmFinal::mayDropKeyedEntries() { return !hasUnsavedEntries() || ui::mayDropUnsavedEntries(this); }

bool frmFinal::askToClose() { return !(hasUnsentOrders() || hasUnsavedEntries()) || ui::mayDropUnsavedEntries(this); }

void frmFinal::closeEvent(QCloseEvent* event) {
  if (!unloaded_ && !closeAgreed()) {
    event->ignore();
    return;
  }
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

// ---- exit

bool frmFinal::cmdExit_Click() {
  if (hasUnsentOrders() && frmMessage::Ask(this)) {
    selectTab(TabRequests);
    // Orders that did not go stay with the open chart, never dropped by the close.
    // A page never built holds no orders.
    for (const auto& page : pages_)
      if (page && !page->sendUnsentOrders()) return false;
  }
  if (ui::MsgBox::show("Do you want to close the current window?", ui::Buttons::YesNo, ui::Icon::Question,
                       "Confirmation", this) != ui::Answer::Yes)
    return false;
  // What she keyed on a page and did not save is not dropped unsaid, whether
  // she goes back to the list or picked another patient there.
  if (!mayDropKeyedEntries()) return false;
  unloadChart();
  emit closed();
  return true;
}

void frmFinal::unloadChart() {
  Form_Unload();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
    sub->close();
  else
    close();
}

// ---- tabs

void frmFinal::selectTab(int tab) { tabSSTab1->setCurrentIndex(tab); }

void frmFinal::tabSSTab1_Click() {
  ChartPage& selected = page(tabSSTab1->currentIndex());
  if (!selected.maySelect()) {
    selectTab(TabRequests);
    return;
  }
  // A tab chosen before the patient is read loads once she is, never without her.
  if (!loaded_) {
    tabSelectedBeforeLoad_ = true;
    return;
  }
  selected.tabSelected();
}

void frmFinal::Form_Activate() {
  activated_ = true;
  forBuiltPages([](ChartPage& page) { page.chartActivated(); });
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

bool frmFinal::hasUnsentOrders() const {
  bool unsent = false;
  forBuiltPages([&unsent](ChartPage& page) { unsent = unsent || page.hasUnsentOrders(); });
  return unsent;
}

bool frmFinal::hasPendingRequests() const {
  // What stops a discharge is never missed: a page not built yet is built, and
  // so reads its lists, before it answers.
  bool pending = false;
  for (int tab = TabRequests; tab < ChartTabCount; ++tab) pending = page(tab).hasPendingRequests() || pending;
  return pending;
}

void frmFinal::showProgress(int percent) { ProgressBarMeter->setValue(percent); }

// A page built later fills its lists when it is built.
void frmFinal::reloadStationReports() {
  forBuiltPages([](ChartPage& page) { page.reloadStationReports(); });
}

void frmFinal::reloadStatusLists() {
  forBuiltPages([](ChartPage& page) { page.reloadStatusLists(); });
}

void frmFinal::setActionEnabled(int index, bool enabled) { cmdNextPatient.at(index)->setEnabled(enabled); }
