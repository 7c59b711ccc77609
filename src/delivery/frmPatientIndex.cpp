/*
 * Finds a patient by hospital number or name, shows the personal details, lists the procedures
 * posted for that patient and opens a chosen one as a delivery record or an operation chart,
 * depending on mode_. Every search runs through txtHospNum_Validate: PatientSearch looks the
 * patient up, fillPatient copies the match into found_ and the boxes, and listPostedProcedures
 * then queries by found_.HospNum, so that order must hold. A window opened from a row gets its
 * values from found_ and from the row's cells. On closing, the station's search object is moved
 * back to the station's picked patient.
 */
#include "frmPatientIndex.h"

#include "CommonServices.h"
#include "NameHelpers.h"
#include "RecordComponents.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "db/Connection.h"
#include "frmChart.h"
#include "frmDelivery.h"
#include "components/PatientSearch.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"
#include "ui/ListKeys.h"
#include "ui/KeyFilter.h"
#include "ui/ModalRunner.h"
#include "ui/PickerButton.h"
#include "ui/MsgBox.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Field positions in the procedure's result, which fills the grid from column 0. Column 6 has
// width 0 below: the record number is not displayed, but is still read from the row when a window
// opens.
enum ListColumn { ColIDNum = 0, ColRefNum = 2, ColProcedureID = 3, ColProcedureName = 4, ColRecordNum = 6 };
constexpr std::array<int, 7> kColWidths{1000, 2000, 1000, 1000, 4000, 2000, 0};

const QString kGuidelineFocused =
    "Guideline: Enter hospital # or type in the name of the patient (Lastname, FirstName, MiddleName) then press "
    "enter to continue...";
const QString kGuidelineDesigned =
    "Guideline: Enter hospital # or type in the name of the patient (Lastname, FirstName, MiddleName) then press "
    "Enter.";

QLineEdit* patientBox(QWidget* parent, const QString& name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  return box;
}

}  // namespace

// Mode 0 is for delivery procedures; any other value is for operations. The mode is stored before
// Form_Load runs, because the captions depend on it.
frmPatientIndex::frmPatientIndex(StationContext& context, int mode, QWidget* parent)
    : QDialog(parent), context_(context), mode_(mode) {
  setObjectName("frmPatientIndex");
  setModal(true);
  buildWindow();
  Form_Load();
}

frmPatientIndex::~frmPatientIndex() = default;

void frmPatientIndex::buildWindow() {
  txtHospNum = new QLineEdit(this);
  txtHospNum->setObjectName("txtHospNum");
  ui::KeyFilter::install(txtHospNum, ui::KeyFilter::UpperCase);
  // Lets eventFilter see the box's keys and focus changes before the box handles them.
  txtHospNum->installEventFilter(this);
  Command1 = new QPushButton("...", this);
  Command1->setObjectName("Command1");
  // A push button in a dialog is auto-default unless told otherwise, and Enter typed in a box
  // would then press it.
  Command1->setAutoDefault(false);
  txtPatientName = patientBox(this, "txtPatientName");
  for (int i = 0; i < 3; ++i) txtAddress[i] = patientBox(this, QStringLiteral("txtAddress(%1)").arg(i));
  txtBirthDate = patientBox(this, "txtBirthDate");
  txtAge = patientBox(this, "txtAge");
  txtSex = patientBox(this, "txtSex");
  txtBloodType = patientBox(this, "txtBloodType");
  Label3 = new QLabel(kGuidelineDesigned, this);
  Label3->setObjectName("Label3");

  auto* patient = new QGridLayout;
  auto* hospital = new QHBoxLayout;
  hospital->addWidget(txtHospNum, 1);
  hospital->addWidget(Command1);
  patient->addWidget(new QLabel("Hospital No.", this), 0, 0);
  patient->addLayout(hospital, 0, 1);
  patient->addWidget(new QLabel("Patient Name", this), 0, 2);
  patient->addWidget(txtPatientName, 0, 3, 1, 3);
  const QStringList addressLabels{"House/Street#", "Barangay", "Town/Province"};
  for (int i = 0; i < 3; ++i) {
    patient->addWidget(new QLabel(addressLabels[i], this), 1 + i, 0);
    patient->addWidget(txtAddress[i], 1 + i, 1, 1, 3);
  }
  patient->addWidget(new QLabel("Birth Date", this), 1, 4);
  patient->addWidget(txtBirthDate, 1, 5);
  patient->addWidget(new QLabel("Age", this), 2, 4);
  patient->addWidget(txtAge, 2, 5);
  patient->addWidget(new QLabel("Sex", this), 3, 4);
  patient->addWidget(txtSex, 3, 5);
  patient->addWidget(new QLabel("B.T.", this), 4, 4);
  patient->addWidget(txtBloodType, 4, 5);

  tabAdmissions = new QTabWidget(this);
  tabAdmissions->setObjectName("tabAdmissions");
  grdAdmissionList = new ui::FlexGrid(tabAdmissions);
  grdAdmissionList->setObjectName("grdAdmissionList");
  // Without fixed columns the data begins at column 0, where ColIDNum expects it.
  grdAdmissionList->setFixedCols(0);
  grdAdmissionList->setCols(int(kColWidths.size()));
  grdAdmissionList->clearRows();
  // Stays disabled until a search lists at least one row; grdAdmissionList_DblClick relies on this
  // to ignore an empty grid.
  grdAdmissionList->setEnabled(false);
  tabAdmissions->addTab(grdAdmissionList, QString());
  // Only the first tab is in use.
  tabAdmissions->addTab(new QWidget(tabAdmissions), QString());
  tabAdmissions->setTabEnabled(1, false);
  tabAdmissions->setTabVisible(1, false);
  tabAdmissions->setCurrentIndex(0);

  cmdRefresh = new QPushButton("&Refresh", this);
  cmdRefresh->setObjectName("cmdRefresh");
  cmdClose = new QPushButton("&Close", this);
  cmdClose->setObjectName("cmdClose");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Label3, 1);
  for (QPushButton* button : {cmdRefresh, cmdClose}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(patient);
  layout->addWidget(tabAdmissions, 1);
  layout->addLayout(buttons);
  resize(900, 560);

  connectGuarded(cmdRefresh, &QPushButton::clicked, this, [this] { cmdRefresh_Click(); });
  connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
  ui::picksFor(*Command1, *txtHospNum);
  connectGuarded(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  // Enter on a row opens it as a double click does.
  connectGuarded(grdAdmissionList, &ui::FlexGrid::dblClick, this, [this] { grdAdmissionList_DblClick(); });
  connectGuarded(ui::ListKeys::install(*grdAdmissionList), &ui::ListKeys::chosen, this,
                 [this] { grdAdmissionList_DblClick(); });
  // The apostrophe is taken nowhere in the window; Escape closes it.
  ui::KeyFilter::install(this, ui::KeyFilter::EnterPressesButton);
}

void frmPatientIndex::Form_Load() {
  const bool delivery = mode_ == 0;
  setWindowTitle(delivery ? "Update Patient Delivery Procedure" : "Update Clinical Operations");
  tabAdmissions->setTabText(0, delivery ? "List of Delivery Procedures Done" : "List of Operations Done");
}

// ---- search -------------------------------------------------------------------------

bool frmPatientIndex::txtHospNum_Validate() {
  // True means that no patient was found or nothing was typed, and the Tab handling in eventFilter
  // then keeps the focus in the box.
  bool cancel = false;
  RunGuarded(this, [&] {
    if (txtHospNum->text().isEmpty()) {
      cancel = true;
      return;
    }
    // A hospital number takes the same path as a name: the text is split in three and
    // ValidatePatient gets all the parts.
    QString last, first, middle;
    SplitFullName(txtHospNum->text(), last, first, middle);
    // Without a match the boxes, found_ and the list keep what the last successful search put
    // there.
    if (!PatientSearchOf(context_).ValidatePatient(last, first, middle)) {
      cancel = true;
      return;
    }
    // Must come before the listing, which reads the hospital number from found_.
    fillPatient();
    listPostedProcedures();
  });
  return cancel;
}

// Runs a search for text handed in by a caller as if it had been typed. The answer is dropped,
// since no focus change is waiting on it.
void frmPatientIndex::searchFor(const QString& typed) {
  txtHospNum->setText(typed);
  txtHospNum_Validate();
}

void frmPatientIndex::fillPatient() {
  const components::PatientRecord& patient = PatientSearchOf(context_).PatientMaster;
  // Without a birth date both this text and the age below are left empty.
  const QString birthDate = patient.BirthDate ? patient.BirthDate->toString("MM/dd/yyyy") : QString();
  // Completed years at the server's date, as the delivery record stores it.
  found_ = {patient.HospitalNumber, birthDate, patient.BirthDate ? patient.Age : QString()};
  // Replaces a typed name with the number found, so that a later search from Refresh, the button
  // or a closed record asks for this same patient.
  txtHospNum->setText(found_.HospNum);
  // Gives "LAST, FIRST, MIDDLE", or "LAST, FIRST" when there is no middle name.
  QString name = patient.LastName.trimmed() + ", " + patient.FirstName.trimmed();
  if (!patient.MiddleName.isEmpty()) name += ", " + patient.MiddleName;
  txtPatientName->setText(name);
  txtAddress[0]->setText(patient.Address.HouseStreet);
  txtAddress[1]->setText(patient.Address.Barangay);
  txtAddress[2]->setText(patient.Address.Town + ", " + patient.Address.Province);
  txtBirthDate->setText(found_.BirthDate);
  txtAge->setText(found_.Age);
  txtBloodType->setText(patient.BloodType);
  txtSex->setText(patient.Sex == "M" ? "M" : "F");
}

void frmPatientIndex::listPostedProcedures() {
  db::Params arguments{found_.HospNum, "DR"};
  // The mode goes along as a third argument only where chart entry is enabled, as "0" for
  // deliveries; otherwise the procedure is called with two.
  if (context_.Parameters.EnableChartEntry()) arguments << QString::number(mode_);
  const db::Recordset posted = context_.connection().call("Station..sp_Get_Patient_PostedProcedure", arguments);
  // Never fewer than seven columns, so the width loop and the read of column 6 stay inside the
  // grid even if the result has fewer fields. A wider result adds columns.
  grdAdmissionList->setCols(std::max(int(kColWidths.size()), posted.fieldCount()));
  grdAdmissionList->setHeaders(posted.columnNames());
  const int rows = ui::fillGrid(*grdAdmissionList, posted, ui::GridColumnMap::sequential(0));
  grdAdmissionList->setEnabled(rows > 0);
  // With nothing posted the headings remain, the grid is disabled and the focus stays where it
  // was.
  if (rows == 0) return;
  for (int col = 0; col < int(kColWidths.size()); ++col) grdAdmissionList->setColWidth(col, kColWidths[col]);
  grdAdmissionList->setRow(grdAdmissionList->fixedRows());
  // A search may run before the window is shown, and only a visible grid takes the focus. The Tab
  // handling in eventFilter checks whether the focus has moved here.
  if (grdAdmissionList->isVisible()) grdAdmissionList->setFocus();
}

// ---- row action -----------------------------------------------------------------------

void frmPatientIndex::grdAdmissionList_DblClick() {
  if (!grdAdmissionList->isEnabled()) return;
  const int row = grdAdmissionList->row();
  // The current row can lie in the headings or past the end, and such a row has no procedure to
  // open.
  if (row < grdAdmissionList->fixedRows() || row >= grdAdmissionList->rows()) return;
  if (mode_ == 0)
    openDeliveryRecord(row);
  else
    openOperationChart(row);
  // Searches again after the window closes, so the list shows what was changed there. This also
  // returns the highlight to the first row.
  txtHospNum_Validate();
}

// The hospital number, birth date and age belong to the patient and come from found_; the
// admission, procedure and record numbers belong to the posting and come from the row.
void frmPatientIndex::openDeliveryRecord(int row) {
  const auto cell = [&](int col) { return grdAdmissionList->textMatrix(row, col); };
  frmDelivery record(context_,
                     {.PatientIDNum = cell(ColIDNum),
                      .PatientHospNum = found_.HospNum,
                      .ProcedureID = cell(ColProcedureID),
                      .RefNum = cell(ColRefNum),
                      .BirthDate = found_.BirthDate,
                      .CurrentRecordNum = cell(ColRecordNum),
                      .Age = found_.Age},
                     this);
  // Form_Load has to run before the window is shown, and when it answers false the window is not
  // shown at all.
  if (record.Form_Load()) ui::ModalRunner::exec(record);
}

void frmPatientIndex::openOperationChart(int row) {
  const auto cell = [&](int col) { return grdAdmissionList->textMatrix(row, col); };
  // Every opening builds a fresh window, so nothing of an earlier procedure stays.
  frmChart chart(context_,
                 {.HospNum = found_.HospNum,
                  .IDNum = cell(ColIDNum),
                  .ProcedureID = cell(ColProcedureID),
                  .ProcedureName = cell(ColProcedureName),
                  .RefNum = cell(ColRefNum),
                  .CurrentRecordNum = cell(ColRecordNum)},
                 this);
  if (chart.Form_Load()) ui::ModalRunner::exec(chart);
}

void frmPatientIndex::cmdRefresh_Click() {
  // Refreshes the patient data first, because fillPatient copies its values from PatientMaster
  // after the search.
  PatientSearchOf(context_).PatientMaster.Refresh();
  txtHospNum_Validate();
}

// Leaving the box runs the search, as Enter does.
void frmPatientIndex::Command1_Click() { txtHospNum_Validate(); }

bool frmPatientIndex::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtHospNum) {
    // The guideline is shown only while the box has the focus, and is cleared when the focus
    // leaves.
    if (event->type() == QEvent::FocusIn) Label3->setText(kGuidelineFocused);
    if (event->type() == QEvent::FocusOut) Label3->clear();
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        txtHospNum_Validate();
        // The key counts as handled, so the dialog does not also act on Enter.
        return true;
      }
      // Leaving the box runs the search; a patient not found keeps the focus here,
      // and a list found has taken it already.
      if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return txtHospNum_Validate() || focusWidget() != txtHospNum;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// ---- close ----------------------------------------------------------------------------

void frmPatientIndex::done(int result) {
  // accept, reject and Escape all end in done, so the unload runs whichever way the window closes,
  // and before the dialog finishes.
  Form_Unload();
  QDialog::done(result);
}

void frmPatientIndex::Form_Unload() {
  // A second call of done must not look the picked patient up again.
  if (unloaded_) return;
  unloaded_ = true;
  RunGuarded(this, [this] {
    const PickedPatient picked = context_.pickedPatient();
    const QString hospNum = picked.HospNum.trimmed();
    const QString idNum = picked.IDNum.trimmed();
    // With no patient picked at the station there is nothing to go back to, and the search object
    // stays on the last patient found here.
    if (hospNum.isEmpty() || idNum.isEmpty()) return;
    components::PatientSearch& search = PatientSearchOf(context_);
    bool found = false;
    // The last letter of the admission number decides the lookup: 1234B is opened as an
    // outpatient, together with the hospital number, while 1234 is validated as an admission.
    // Refresh follows only when the lookup succeeds.
    if (!idNum.endsWith(u'B')) {
      found = search.ValidateAdmission(idNum);
      if (found) search.Admission.Refresh();
    } else {
      found = search.PatientClass.clsOutPatient.OpenOutPatient(idNum, hospNum);
      if (found) search.PatientClass.clsOutPatient.Refresh();
    }
    if (!found) ui::MsgBox::show("No records found.", ui::Buttons::Ok, ui::Icon::Information, "Notification", this);
  });
}
