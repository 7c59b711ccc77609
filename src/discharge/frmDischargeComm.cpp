/*
 * Runs the discharge console: a list of patients ready for discharge and a page on which one stay
 * is looked over and then discharged or, under a hospital setting, only given its diagnosis,
 * result and disposition. pickRow reads the row's admission and fills the page and the Discharge
 * fields. lblExit_Click checks the entries, takeCodes turns the choices into codes, and
 * saveInformation or dischargePatient writes them within RunSave. After a completed save Form_Load
 * clears the pick and reads the list anew. An empty DischargeIDNum means that nobody is picked,
 * and several steps test for it.
 */
#include "frmDischargeComm.h"

#include "ChartPatient.h"
#include "CommonServices.h"
#include "PatientStatus.h"
#include "StationContext.h"
#include "ValidationLoop.h"
#include "components/PatientSearch.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "db/DiagnosticLog.h"
#include "db/Recordset.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"
#include "ui/KeyFilter.h"
#include "ui/LabelButton.h"
#include "ui/MsgBox.h"
#include "ui/OptionGroup.h"
#include "ui/TypedDateTime.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace discharge {

namespace {

// The list's columns: the procedure's nine after the fixed one.
enum ListColumn { ColIDNum = 1, ColName = 3, ColAdmitted = 6, ColRoom = 7, ColDoctor = 8 };
// A width of 0 hides a column without removing its text: the admission number, room and doctor
// code in columns 1, 7 and 8 are not displayed, yet pickRow reads them.
const int kListWidths[10] = {0, 0, 0, 2800, 2000, 2000, 0, 0, 0, 2000};
// Grid columns that LoadDischargeList rewrites as US date and time text.
const int kDateColumns[] = {4, 5, 6, 9};

// The order matters: the stored code is the position plus one, so "Died" at position 3 is saved as
// "4" and read back the same way. Moving or inserting a caption would change what existing codes
// mean. The dispositions below follow the same rule.
const QStringList kResults{"Recovered", "Improved", "Unimproved", "Died", "Diagnosis Only"};
const QStringList kDispositions{"Discharged", "Transferred", "Absconded", "Autopsied", "DAMA/HAMA", "HPR"};

const ValidationWording kSaveInformationRetry{"", "Do you really want to save this information?", ui::Icon::Question,
                                              "Confirmation"};

void notify(const QString& text, ui::Icon icon, QWidget* parent) {
  ui::MsgBox::show(text, ui::Buttons::Ok, icon, "Notification", parent);
}

// Button i carries caption i, so the index reported by the group is also the position in the
// caption list. With optResults the button for "Died" is named optResults(3). The buttons are
// children of the frame, which deletes them.
ui::OptionGroup* optionFrame(QGroupBox* frame, const QString& name, const QStringList& captions) {
  auto* layout = new QVBoxLayout(frame);
  QList<QRadioButton*> buttons;
  for (int i = 0; i < captions.size(); ++i) {
    auto* button = new QRadioButton(captions[i], frame);
    button->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(i));
    layout->addWidget(button);
    buttons << button;
  }
  return new ui::OptionGroup(buttons, frame);
}

// The first row's field of a lookup; "" without a row.
QString lookup(db::Connection& connection, const QString& sql, const QString& value) {
  const db::Recordset rs = connection.open(sql, {value});
  return rs.eof() ? QString() : rs.field(0).toString().trimmed();
}

// Whole seconds, as the stored dates are compared.
QDateTime toSeconds(const QDateTime& date) {
  // Works on a copy and drops only the fraction: 10:15:30.750 becomes 10:15:30. A discharge keyed
  // in the same second as the admission is therefore not taken as earlier.
  QDateTime cut = date;
  cut.setTime(QTime(date.time().hour(), date.time().minute(), date.time().second()));
  return cut;
}

}  // namespace

frmDischargeComm::frmDischargeComm(StationContext& context, QWidget* parent) : QDialog(parent), context_(context) {
  setObjectName("frmDischargeComm");
  setWindowTitle("Discharge Menu");
  setModal(true);

  lblInfo = new QLabel("Discharge Menu", this);
  lblInfo->setObjectName("lblInfo");
  QFont bold = lblInfo->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 3);
  lblInfo->setFont(bold);

  tabDcr = new QTabWidget(this);
  tabDcr->setObjectName("tabDcr");
  mshFlexDcrList = new ui::FlexGrid(this);
  mshFlexDcrList->setObjectName("mshFlexDcrList");
  tabDcr->addTab(mshFlexDcrList, "List of Patients for Discharge");

  auto* page = new QWidget(this);
  lblPatient = new QLabel(page);
  lblPatient->setObjectName("lblPatient");
  lblPatient->setFont(bold);

  Frame2 = new QGroupBox("Discharge Information", page);
  Frame2->setObjectName("Frame2");
  txtADMDate = new QLineEdit(Frame2);
  txtADMDate->setObjectName("txtADMDate");
  txtADMTime = new QLineEdit(Frame2);
  txtADMTime->setObjectName("txtADMTime");
  for (QLineEdit* box : {txtADMDate, txtADMTime}) box->setReadOnly(true);
  dtpDCR = new QDateTimeEdit(Frame2);
  dtpDCR->setObjectName("dtpDCR(0)");
  dtpDCR->setDisplayFormat("MM/dd/yyyy hh:mm:ss AP");
  dtpDCR->setCalendarPopup(true);
  // The discharge is keyed and kept on the wall clock: every hour of the year can be keyed.
  dtpDCR->setTimeSpec(Qt::UTC);
  ui::TypedDateTime::install(dtpDCR);
  lblDischargeDate = new QLabel("Discharge Date", Frame2);
  lblDischargeTime = new QLabel("Discharge Time", Frame2);
  auto* dates = new QGridLayout(Frame2);
  dates->addWidget(new QLabel("Admission Date", Frame2), 0, 0);
  dates->addWidget(txtADMDate, 0, 1);
  dates->addWidget(new QLabel("Admission Time", Frame2), 1, 0);
  dates->addWidget(txtADMTime, 1, 1);
  dates->addWidget(lblDischargeDate, 2, 0);
  dates->addWidget(lblDischargeTime, 3, 0);
  // One picker holds both date and time, so it spans the rows of the two captions.
  dates->addWidget(dtpDCR, 2, 1, 2, 1);

  auto* fraFinaldiagnosis = new QGroupBox("Final Diagnosis", page);
  txtFinalDiagnosis = new QPlainTextEdit(fraFinaldiagnosis);
  txtFinalDiagnosis->setObjectName("txtFinalDiagnosis");
  txtFinalDiagnosis->setTabChangesFocus(true);
  (new QVBoxLayout(fraFinaldiagnosis))->addWidget(txtFinalDiagnosis);

  Frame4 = new QGroupBox("Result", page);
  Frame4->setObjectName("Frame4");
  optResults = optionFrame(Frame4, "optResults", kResults);
  Frame5 = new QGroupBox("Disposition", page);
  Frame5->setObjectName("Frame5");
  optDisposition = optionFrame(Frame5, "optDisposition", kDispositions);
  pctHama = new QToolButton(Frame5);
  pctHama->setObjectName("pctHama");
  pctHama->setText("HAMA");
  // Uses the layout that optionFrame gave the frame, so it has to come after that call.
  Frame5->layout()->addWidget(pctHama);

  frmNewDisposition = new QGroupBox(page);
  frmNewDisposition->setObjectName("frmNewDisposition");
  cboResult = new QComboBox(frmNewDisposition);
  cboResult->setObjectName("cboResult");
  cboDisposition = new QComboBox(frmNewDisposition);
  cboDisposition->setObjectName("cboDisposition");
  auto* combos = new QGridLayout(frmNewDisposition);
  combos->addWidget(new QLabel("Result:", frmNewDisposition), 0, 0);
  combos->addWidget(cboResult, 0, 1);
  combos->addWidget(new QLabel("Disposition:", frmNewDisposition), 1, 0);
  combos->addWidget(cboDisposition, 1, 1);
  for (QComboBox* combo : {cboResult, cboDisposition}) {
    // Editable, so that pickRow can show a stored name that is not among the active entries.
    // NoInsert keeps typed text from becoming a list entry, and takeCodes checks the text against
    // the table.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
  }

  frHama = new QGroupBox("Reason for HAMA", page);
  frHama->setObjectName("frHama");
  txtHamaReason = new QPlainTextEdit(frHama);
  txtHamaReason->setObjectName("txtHamaReason");
  txtHamaReason->setTabChangesFocus(true);
  // Hides the reason, which stays; "Close" is the console's own.
  cmdCloseHama = new QPushButton("OK", frHama);
  cmdCloseHama->setObjectName("cmdCloseHama");
  cmdCloseHama->setAutoDefault(false);
  auto* hama = new QVBoxLayout(frHama);
  hama->addWidget(txtHamaReason);
  hama->addWidget(cmdCloseHama, 0, Qt::AlignRight);

  auto* pageLayout = new QGridLayout(page);
  pageLayout->addWidget(lblPatient, 0, 0, 1, 3);
  pageLayout->addWidget(Frame2, 1, 0);
  pageLayout->addWidget(fraFinaldiagnosis, 1, 1, 1, 2);
  pageLayout->addWidget(Frame4, 2, 0);
  pageLayout->addWidget(Frame5, 2, 1);
  // Shares its cells with Frame4 and Frame5. Form_Load shows either this frame or those two, never
  // both.
  pageLayout->addWidget(frmNewDisposition, 2, 0, 1, 2);
  pageLayout->addWidget(frHama, 2, 2);
  tabDcr->addTab(page, "Discharge Patient");

  lblExit.insert(CloseConsole, new ui::LabelButton("&Close", "lblExit(0)", this));
  lblExit.insert(SaveDischarge, new ui::LabelButton("&Discharge", "lblExit(1)", this));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(lblExit[SaveDischarge]);
  buttons->addWidget(lblExit[CloseConsole]);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblInfo);
  layout->addWidget(tabDcr, 1);
  layout->addLayout(buttons);
  resize(900, 560);

  // A click or the arrow keys pick the row; a double-click also opens its page.
  connectGuarded(mshFlexDcrList, &ui::FlexGrid::click, this, [this] { pickRow(); });
  connectGuarded(mshFlexDcrList, &ui::FlexGrid::enterCell, this, [this] {
    // Loading the list also moves the current cell, and a mouse press already picks through click.
    // Without these two tests a row would be picked during the load, and a click would read its
    // admission twice.
    if (!listing_ && QApplication::mouseButtons() == Qt::NoButton) pickRow();
  });
  connectGuarded(mshFlexDcrList, &ui::FlexGrid::dblClick, this, [this] { mshFlexDcrList_DblClick(); });
  // The list highlights whole rows; Enter opens the highlighted one as Discharge does.
  mshFlexDcrList->setSelectionBehavior(QAbstractItemView::SelectRows);
  connectGuarded(mshFlexDcrList, &ui::FlexGrid::keyPressed, this, [this](int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) openHighlightedPatient();
  });
  connectGuarded(optResults, &ui::OptionGroup::clicked, this, [this](int index) { optResults_Click(index); });
  connectGuarded(optDisposition, &ui::OptionGroup::clicked, this, [this](int index) { optDisposition_Click(index); });
  connect(pctHama, &QToolButton::clicked, frHama, &QWidget::show);
  connect(cmdCloseHama, &QPushButton::clicked, frHama, &QWidget::hide);
  for (int index : {CloseConsole, SaveDischarge})
    connectGuarded(lblExit[index], &ui::LabelButton::clicked, this, [this, index] { lblExit_Click(index); });
  // Form_Load itself switches to the list, but only after clearPick has emptied DischargeIDNum, so
  // this handler does not start a second load.
  connectGuarded(tabDcr, &QTabWidget::currentChanged, this, [this](int index) {
    // Back on the list, whatever was entered on the page is dropped.
    if (index == 0 && !DischargeIDNum.isEmpty()) Form_Load();
  });
  // No apostrophe reaches any box.
  ui::KeyFilter::install(this);
}

// Nobody picked: no stay, no admission shown, no name, nothing chosen or typed
// on the page (a row picked after another never inherits its choices).
void frmDischargeComm::clearPick() {
  StoredFinalDiagnosis.clear();
  DischargeIDNum.clear();
  DischargeRoom.clear();
  DischargeDoctorCode.clear();
  txtADMDate->clear();
  txtADMTime->clear();
  txtFinalDiagnosis->clear();
  lblPatient->hide();
  lblPatient->clear();
  optDisposition->select(-1);
  optResults->select(-1);
  // Empties only the text shown; the entries of both lists stay.
  cboDisposition->setEditText(QString());
  cboResult->setEditText(QString());
  pctHama->hide();
  frHama->hide();
  txtHamaReason->clear();
  // Comes last, because the button's state depends on the DischargeIDNum emptied above.
  showSaveState();
}

// Discharge (or Save) acts on the picked patient, or on the list the row it
// highlights; never where nurses may not discharge or nobody is listed.
void frmDischargeComm::showSaveState() {
  ui::LabelButton& save = *lblExit[SaveDischarge];
  const bool allowed = context_.Hospital.IsAllowNurseToDischarge;
  // Row 1 is the first row under the headings. LoadDischargeList leaves it in place but blank when
  // nobody is listed, so it can be read either way.
  const bool listed = !mshFlexDcrList->textMatrix(1, ColIDNum).trimmed().isEmpty();
  save.setEnabled(allowed && (listed || !DischargeIDNum.isEmpty()));
  save.setToolTip(!allowed  ? "The hospital's settings do not let nurses discharge here."
                  : !listed ? "No patient is ready for discharge."
                            : QString());
}

void frmDischargeComm::Form_Load() {
  // Has to precede the tab change below, whose handler would otherwise see a picked patient and
  // call Form_Load again.
  clearPick();
  tabDcr->setCurrentIndex(0);
  // The page stays closed until pickRow has read an admission.
  tabDcr->setTabEnabled(1, false);
  // Held until the first row is highlighted, since setRow and setCol may enter cells as well. That
  // row is highlighted but not yet picked; its admission is read when the nurse acts on it.
  listing_ = true;
  RunGuarded(this, [this] { LoadDischargeList(); });
  // The nurse starts on the first row: the arrows move it, Enter or Discharge opens it.
  if (mshFlexDcrList->isEnabled()) {
    mshFlexDcrList->setRow(1);
    mshFlexDcrList->setCol(ColName);
    mshFlexDcrList->setFocus();
  }
  listing_ = false;
  // Needed again here: the call inside clearPick still saw the rows of the list before this load.
  showSaveState();
  applyMode();
  // Set only when it changes: each setting polishes the frame and every control in it anew.
  const QString hamaStyle = context_.Parameters.AskForHAMADetails() ? QStringLiteral("QGroupBox { color: #ff0000; }")
                                                                    : QStringLiteral("QGroupBox { color: #0000c0; }");
  if (frHama->styleSheet() != hamaStyle) frHama->setStyleSheet(hamaStyle);
  // Read at each load and kept, because pickRow and takeCodes must use the same pair of controls
  // that is shown here: the combo boxes when true, the option buttons when false.
  comboEntry_ = IsNewResultEntryEnabled();
  Frame4->setVisible(!comboEntry_);
  Frame5->setVisible(!comboEntry_);
  frmNewDisposition->setVisible(comboEntry_);
  if (!comboEntry_) return;
  RunGuarded(this, [this] {
    db::Connection& connection = context_.connection();
    const auto fill = [](QComboBox* combo, const db::Recordset& rs) {
      // With no active entries in the table the combo keeps what it had.
      if (rs.eof()) return;
      combo->clear();
      for (const auto& row : rs.rows()) combo->addItem(row.at(0).toString());
      // The first entry added to an empty combo becomes its current one; clearing the text keeps
      // it from looking like a choice made by the nurse.
      combo->setEditText(QString());
    };
    fill(cboDisposition, connection.open("select Disposition from PATIENT_DATA..tbAdmDisposition where Status = 1"));
    fill(cboResult, connection.open("select Result from PATIENT_DATA..tbAdmResult where Status = 1"));
  });
}

void frmDischargeComm::applyMode() {
  // In this mode the stay is not ended, so the discharge date and its captions are hidden;
  // lblExit_Click leaves out the date check to match.
  const bool informationOnly = context_.Hospital.NurseResultDispositionOnly;
  for (QWidget* control : std::initializer_list<QWidget*>{lblDischargeDate, lblDischargeTime, dtpDCR})
    control->setVisible(!informationOnly);
  lblExit[SaveDischarge]->setText(informationOnly ? "&Save" : "&Discharge");
  tabDcr->setTabText(1, informationOnly ? "Discharge Information" : "Discharge Patient");
  Frame2->setTitle(informationOnly ? "Admission Information" : "Discharge Information");
}

void frmDischargeComm::LoadDischargeList() {
  ui::FlexGrid& grid = *mshFlexDcrList;
  grid.clear();
  // The heading row and one blank row, the least that the readers of row 1 need.
  grid.setRows(2);
  grid.setCols(10);
  for (int col = 0; col < 10; ++col) grid.setColWidth(col, kListWidths[col]);
  const db::Recordset rs =
      context_.connection().call("STATION..sp_Nurse_Get_Patient_ForDischarge", {context_.StationCode.trimmed()});
  // Field 0 of the result goes to grid column 1, as column 0 is the fixed one. The second
  // condition stops the loop when the result has fewer than nine fields.
  for (int col = 1; col < 10 && col - 1 < rs.fieldCount(); ++col) grid.setTextMatrix(0, col, rs.columnNames()[col - 1]);
  const int rows = ui::fillGrid(grid, rs, ui::GridColumnMap::sequential(1, 9));
  grid.setEnabled(rows > 0);
  if (rows == 0) {
    // Restores the blank row under the headings after a fill that brought no rows.
    grid.setRows(2);
    return;
  }
  // The dates are taken from the result again, not from the text already in the grid: column 4 of
  // grid row 1 comes from field 3 of result row 0.
  for (int row = 1; row <= rows; ++row)
    for (int col : kDateColumns)
      grid.setTextMatrix(row, col, db::toUsDateTimeText(rs.rows()[row - 1][col - 1].toDateTime()));
}

bool frmDischargeComm::IsNewResultEntryEnabled() {
  try {
    const db::Recordset rs = context_.connection().open(
        "select isnull(isAllowShowNewResult,0) as isAllowShowNewResult from STATION..TBNURSING_SETTINGS");
    return !rs.eof() && rs.field("isAllowShowNewResult").toBool();
  } catch (const std::exception& e) {
    // A setting that cannot be read is logged and counts as switched off, so the console still
    // opens, with the option buttons.
    diag::log("frmDischargeComm.IsNewResultEntryEnabled", ErrorDescription(e));
    return false;
  }
}

void frmDischargeComm::mshFlexDcrList_DblClick() {
  pickRow();
  // The number is still empty when the row was blank or its admission could not be read, and the
  // list then stays in front.
  if (!DischargeIDNum.isEmpty() && context_.Hospital.IsAllowNurseToDischarge) tabDcr->setCurrentIndex(1);
}

void frmDischargeComm::pickRow() {
  const ui::FlexGrid& grid = *mshFlexDcrList;
  // Read for each pick, since it becomes both the latest discharge time allowed and the time first
  // shown in the picker.
  GetServerDate(context_);
  // Clears before any test, so that each early return below leaves nobody picked and the page
  // closed, not the previous patient still in place.
  clearPick();
  tabDcr->setTabEnabled(1, false);
  const int row = grid.row();
  if (row < 1 || grid.textMatrix(row, ColIDNum).trimmed().isEmpty()) return;
  // Each row's admission read afresh: a row that cannot be read opens no page,
  // since its date check would read another admission.
  const std::unique_ptr<components::PatientSearch> reader = MakePatientReader(context_);
  // The reader is an object of its own, so looking through the list does not move the station's
  // patient search to another admission.
  if (!reader->ValidateAdmission(grid.textMatrix(row, ColIDNum).trimmed())) return;
  admitted_ = reader->Admission.AdmissionDate;
  txtADMDate->setText(admitted_.toString("MM/dd/yyyy"));
  txtADMTime->setText(admitted_.toString("hh:mm:ss AP"));
  // The range is set before the value. The picker still has the limits of the row picked earlier,
  // and its older upper limit would cut the new server time back.
  dtpDCR->setDateTimeRange(admitted_, context_.ServerDate);
  dtpDCR->setDateTime(context_.ServerDate);
  // From here on the row counts as picked; the save steps use these fields and do not go back to
  // the grid.
  DischargeIDNum = grid.textMatrix(row, ColIDNum).trimmed();
  DischargeRoom = grid.textMatrix(row, ColRoom).trimmed();
  DischargeDoctorCode = grid.textMatrix(row, ColDoctor).trimmed();
  lblPatient->setText(grid.textMatrix(row, ColName).trimmed());
  lblPatient->show();

  db::Connection& connection = context_.connection();
  const QString result =
      lookup(connection, "SELECT ISNULL(ResultID,'') AS ResultID FROM PATIENT_DATA..TBPATIENT WHERE IDNUM = ?",
             DischargeIDNum);
  const QString disposition = lookup(
      connection, "SELECT ISNULL(DispositionID,'') AS DispositionID FROM PATIENT_DATA..TBPATIENT WHERE IDNUM = ?",
      DischargeIDNum);
  if (comboEntry_) {
    // Looked up by code without asking for an active status, so a name withdrawn from the list is
    // still shown for a stay that has it.
    cboDisposition->setEditText(lookup(
        connection,
        "SELECT ISNULL(Disposition,'') AS Disposition FROM PATIENT_DATA..tbadmdisposition WHERE dispositionid = ?",
        disposition));
    cboResult->setEditText(lookup(
        connection, "SELECT ISNULL(Result,'') AS Result FROM PATIENT_DATA..tbadmresult WHERE resultid = ?", result));
  }
  // Codes count from 1 and buttons from 0: "4" gives 3, "Died". An empty code gives -1, which the
  // membership test below keeps from being used.
  const int resultIndex = result.toInt() - 1;
  if (QStringList{"1", "2", "3", "4", "5"}.contains(result)) {
    optResults->select(resultIndex);
    optResults_Click(resultIndex);
  }
  // Applied after the result, so the stored disposition has the last word. With result "4" (Died)
  // and disposition "2" (Transferred), optDisposition_Click clears the result and the nurse has to
  // choose one again.
  if (QStringList{"1", "2", "3", "4", "5", "6"}.contains(disposition)) selectDisposition(disposition.toInt() - 1);
  // Kept apart from the box so that lblExit_Click can put it back when the nurse empties the
  // diagnosis.
  StoredFinalDiagnosis = reader->Admission.History.FinalDiagnosis;
  txtFinalDiagnosis->setPlainText(StoredFinalDiagnosis);
  showSaveState();
  // The page can be opened only now that its fields are complete, and only where nurses may
  // discharge.
  tabDcr->setTabEnabled(1, context_.Hospital.IsAllowNurseToDischarge);
}

// Sets the button and runs the rules of a click with it, so a stored or cleared choice also
// updates the result and the HAMA controls. An index of -1 selects none.
void frmDischargeComm::selectDisposition(int index) {
  optDisposition->select(index);
  optDisposition_Click(index);
}

void frmDischargeComm::optDisposition_Click(int index) {
  // "Died" goes only with Discharged or Autopsied. Choosing Absconded after Died therefore clears
  // the result, while choosing Autopsied sets it to Died on the next line.
  if (index != Discharged && index != Autopsied && optResults->selected() == Died) optResults->select(-1);
  if (index == Autopsied) optResults->select(Died);
  const bool hama = index == Hama;
  pctHama->setVisible(hama);
  frHama->setVisible(hama);
  // A reason typed before the nurse changed to another disposition must not be saved with the new
  // one.
  if (!hama) txtHamaReason->clear();
}

void frmDischargeComm::optResults_Click(int index) {
  // The other half of the rule: a result other than Died takes Autopsied away. Passing -1 does not
  // disturb the new result, because optDisposition_Click clears a result only when it is Died.
  if (index != Died && optDisposition->selected() == Autopsied) selectDisposition(-1);
}

bool frmDischargeComm::IsValidDischargeDate(const QDateTime& date) const {
  const QDateTime when = toSeconds(date);
  // Both ends are allowed. The upper one is the server time last read into the context, which
  // pickRow does at each pick, and not the moment of saving.
  return toSeconds(admitted_) <= when && when <= toSeconds(context_.ServerDate);
}

// The highlighted row's page, to be looked over first; only where nurses may discharge.
void frmDischargeComm::openHighlightedPatient() {
  // Enter and the Discharge button both arrive here; away from the list there is no highlighted
  // row to open.
  if (!context_.Hospital.IsAllowNurseToDischarge || tabDcr->currentIndex() != 0) return;
  // The first row is highlighted after a load without being picked, so it may have to be read now.
  // A patient already picked is not read again.
  if (DischargeIDNum.isEmpty()) pickRow();
  if (DischargeIDNum.isEmpty())
    notify("This patient's admission could not be read. Nothing was opened.", ui::Icon::Information, this);
  else
    tabDcr->setCurrentIndex(1);
}

void frmDischargeComm::lblExit_Click(int index) {
  if (index == CloseConsole) {
    reject();
    return;
  }
  if (!context_.Hospital.IsAllowNurseToDischarge) return;
  // On the list the button only opens the page, so nothing is saved before the nurse has seen the
  // entries; a second press, on the page, saves.
  if (tabDcr->currentIndex() == 0) {
    openHighlightedPatient();
    return;
  }
  const bool informationOnly = context_.Hospital.NurseResultDispositionOnly;
  // Skipped in the information mode, where the picker is hidden and its value is not saved.
  if (!informationOnly && !IsValidDischargeDate(dtpDCR->dateTime())) {
    notify("Invalid discharge date.", ui::Icon::Warning, this);
    return;
  }
  QString diagnosis = txtFinalDiagnosis->toPlainText();
  // Line breaks are removed only for this test for an empty text; writeHistory takes the text from
  // the box again, with its breaks.
  diagnosis.remove('\n').remove('\r');
  if (diagnosis.trimmed().isEmpty()) {
    notify("Please enter FINAL DIAGNOSIS.", ui::Icon::Critical, this);
    txtFinalDiagnosis->setFocus();
    // The stored diagnosis is put back for the nurse to look at, but the save still stops and has
    // to be asked for again.
    if (!StoredFinalDiagnosis.trimmed().isEmpty()) txtFinalDiagnosis->setPlainText(StoredFinalDiagnosis);
    return;
  }
  // takeCodes has already told the nurse what is missing when it answers false.
  if (!takeCodes()) return;
  if (informationOnly)
    saveInformation();
  else
    dischargePatient();
}

// Fills DischargeResultCode and DischargeDispositionCode from whichever controls are shown. Only
// after a true answer do both belong to the present choices; a failure on the disposition comes
// after the result code was set.
bool frmDischargeComm::takeCodes() {
  if (comboEntry_) {
    if (cboResult->currentText().trimmed().isEmpty() || cboDisposition->currentText().trimmed().isEmpty()) {
      notify("Please provide RESULT and DISPOSITION.", ui::Icon::Critical, this);
      return false;
    }
    db::Connection& connection = context_.connection();
    // The text may have been typed, so it has to be found in the table before its code is used.
    // Inactive entries are accepted too, which lets a stored name shown by pickRow be saved again.
    const db::Recordset result =
        connection.open("select ResultID from PATIENT_DATA..tbAdmResult where Result = ?", {cboResult->currentText()});
    if (result.eof()) {
      notify("Invalid selection for RESULT.", ui::Icon::Critical, this);
      return false;
    }
    DischargeResultCode = result.text("ResultID");
    const db::Recordset disposition =
        connection.open("select DispositionID from PATIENT_DATA..tbAdmDisposition where Disposition = ?",
                        {cboDisposition->currentText()});
    if (disposition.eof()) {
      notify("Invalid selection for DISPOSITION.", ui::Icon::Critical, this);
      return false;
    }
    DischargeDispositionCode = disposition.text("DispositionID");
    return true;
  }
  if (optResults->selected() < 0) {
    notify("Please choose discharge result for the patient.", ui::Icon::Information, this);
    return false;
  }
  // Turns the button position back into the stored code, the reverse of pickRow: position 3 gives
  // "4".
  DischargeResultCode = QString::number(optResults->selected() + 1);
  if (optDisposition->selected() < 0) {
    notify("Please choose discharge disposition for the patient.", ui::Icon::Information, this);
    return false;
  }
  DischargeDispositionCode = QString::number(optDisposition->selected() + 1);
  // The reason is demanded only when the hospital's parameter asks for it. The frame is shown
  // again because the OK button may have hidden it.
  if (optDisposition->selected() == Hama && context_.Parameters.AskForHAMADetails() &&
      txtHamaReason->toPlainText().trimmed().isEmpty()) {
    notify("Please provide reason for HAMA.", ui::Icon::Information, this);
    frHama->show();
    return false;
  }
  return true;
}

// The final diagnosis and, when asked (the information save), the codes. A stay
// without its history row gets one, so the diagnosis and the HAMA reason after it
// always land on a row; a stay no longer on file fails the save.
void frmDischargeComm::writeHistory(bool codes) {
  db::Connection& connection = context_.connection();
  const QString diagnosis = txtFinalDiagnosis->toPlainText().trimmed();
  // An UPDATE for a stay without a history row would change nothing and report no error, so the
  // row is looked for first and inserted if absent.
  if (!HasHistoryRow(context_, DischargeIDNum))
    connection.execute("Insert Into PATIENT_DATA..tbPatientHistory (IDNum, FinalDiagnosis) Values (?, ?)",
                       {DischargeIDNum, diagnosis});
  else
    connection.execute("Update PATIENT_DATA..tbPatientHistory Set FinalDiagnosis = ? Where IDNum = ?",
                       {diagnosis, DischargeIDNum});
  // dischargePatient stops here, since it has already passed the codes to DischargePatient.
  if (!codes) return;
  // The update below would also pass silently over a missing stay. The exception makes RunSave
  // report a failure, and no success message follows.
  if (connection.open("Select 1 From PATIENT_DATA..tbPatient Where IDNum = ?", {DischargeIDNum}).eof())
    throw std::runtime_error(
        QStringLiteral("Admission %1 is no longer on file; nothing was saved.").arg(DischargeIDNum).toStdString());
  connection.execute("Update PATIENT_DATA..tbPatient Set DispositionID = ?, ResultID = ? Where IDNum = ?",
                     {DischargeDispositionCode, DischargeResultCode, DischargeIDNum});
}

// On the history row writeHistory made sure of; a failure fails the save.
void frmDischargeComm::saveHamaReason() {
  // Runs on each save, even with an empty box, so it replaces a reason stored earlier.
  // writeHistory has to run before it to provide the row.
  context_.connection().execute("Update PATIENT_DATA..tbPatientHistory Set HAMAReason = ? Where IDNum = ?",
                                {txtHamaReason->toPlainText().trimmed(), DischargeIDNum});
}

void frmDischargeComm::saveInformation() {
  // Nothing is written until the nurse has been validated.
  if (!ValidationLoop(context_, kSaveInformationRetry, this)) return;
  // The diagnosis, the codes and the reason go through one RunSave. If it fails, the method
  // returns without reloading, so the entries stay on the page for another try.
  if (!RunSave(context_.connection(), this, [this] {
        writeHistory(true);
        saveHamaReason();
      }))
    return;
  notify("Information successfully saved.", ui::Icon::Information, this);
  Form_Load();
}

void frmDischargeComm::dischargePatient() {
  // No is the default answer, so an unthinking Enter does not discharge anyone.
  if (ui::MsgBox::show("The patient is about to be discharged. Do you want to proceed?", ui::Buttons::YesNo,
                       ui::Icon::Critical, "WARNING", this, ui::Answer::No) != ui::Answer::Yes)
    return;
  // The signature is needed later as well: its user id is passed on with the discharge.
  const std::optional<Signature> signer = ValidationLoop(context_, ValidationAction::DischargeFromConsole, this);
  if (!signer) return;
  // Kept apart from saved, because there are three outcomes: an error leaves saved false, a
  // refused discharge leaves only this one false, and a completed discharge makes both true.
  bool discharged = false;
  const std::unique_ptr<components::PatientSearch> reader = MakePatientReader(context_);
  db::Connection& connection = context_.connection();
  const bool saved = RunSave(connection, this, [&] {
    discharged = reader->Admission.DischargePatient(DischargeIDNum, db::toUsDateTimeText(dtpDCR->dateTime()),
                                                    DischargeResultCode, DischargeDispositionCode, signer->userId,
                                                    DischargeRoom, DischargeDoctorCode);
    // Leaves before the diagnosis, billing date and reason are written, so a stay that was not
    // discharged here is not altered by them.
    if (!discharged) return;
    writeHistory(false);
    if (context_.Hospital.AutoBillingDate) {
      // Read again because the time in the context may date from when the row was picked. The
      // condition on NULL keeps a billing date that is already set.
      GetServerDate(context_);
      connection.execute("Update PATIENT_DATA..tbPatient Set BillingDate = ? Where IDNum = ? and BillingDate is NULL",
                         {context_.ServerDate, DischargeIDNum});
    }
    saveHamaReason();
  });
  // After an error the page keeps its entries, and the list is not loaded again.
  if (!saved) return;
  // Another station may have discharged her since the list was read: what was keyed here
  // was not saved, so the nurse is told before the list forgets her.
  if (discharged)
    notify("Patient successfully discharged.", ui::Icon::Information, this);
  else
    notify("The patient has already been discharged. Nothing was saved.", ui::Icon::Information, this);
  // Reached after a discharge and after a refused one; in both cases the pick is dropped and the
  // list is read afresh.
  Form_Load();
}

}  // namespace discharge
