/*
 * Builds and runs the modal entry window for a delivery record and its babies. The constructor
 * only creates the controls; Form_Load has to follow, because it fills them from the mother's stay
 * and the stored record and then takes the snapshot that hasUnsavedEntries compares against. While
 * the window is open the controls hold the data, and SaveValues reads them back both for that
 * snapshot and for the stored procedure call. Save checks the entries, asks for a signature and
 * hands over to writeDelivery, which stores the babies under the delivery number it reads back.
 */
#include "frmDelivery.h"

#include "BabyGrid.h"
#include "CommonServices.h"
#include "HospitalSettings.h"
#include "StationContext.h"
#include "PickerRules.h"
#include "RecordComponents.h"
#include "TeamLookups.h"
#include "db/Connection.h"
#include "frmTransaction_UserValidation.h"
#include "components/CodeSearch.h"
#include "components/PatientSearch.h"
#include "db/DateText.h"
#include "ui/DateTimePicker.h"
#include "ui/FlexGrid.h"
#include "ui/KeyFilter.h"
#include "ui/MsgBox.h"
#include "ui/OptionGroup.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// These numbers serve three ends at once: the key in cmdOption, the number in the button's object
// name and the case in cmdOption_Click. They need not be contiguous.
constexpr int kSave = 0;
constexpr int kExit = 1;
constexpr int kDeleteRow = 3;

// The element whose code (its element number plus one) the record holds; -1 for any
// other value.
int elementOfCode(const QVariant& stored, int elements) {
  bool ok = false;
  const int code = stored.toString().trimmed().toInt(&ok);
  // The trimmed text must be a whole number within 1 to elements. With five elements, "2" gives
  // element 1, while "6", "0" and an empty or null value give -1, which the callers pass to
  // select() as no choice.
  return ok && code >= 1 && code <= elements ? code - 1 : -1;
}

// The inverse of elementOfCode: element 1 becomes "2", and no selection (-1) becomes an empty
// string instead of "0".
QString codeOfElement(int element) { return element < 0 ? QString() : QString::number(element + 1); }

// One stored date-time is spread over two pickers, so the day is taken from the first and the
// clock time from the second. With 3 May in one and 14:30 in the other the result is 3 May 14:30;
// whatever time the date picker carries is ignored.
QDateTime joined(const ui::DateTimePicker* date, const ui::DateTimePicker* time) {
  return db::wallClock(date->date(), time->time());
}

// A stay without a discharge date leaves its label blank.
QString dateShown(const components::OptionalDate& date) { return date ? db::toUsDateTimeText(*date) : QString(); }

void info(const QString& text, QWidget* parent) {
  ui::MsgBox::show(text, ui::Buttons::Ok, ui::Icon::Information, "Notification", parent);
}

QRadioButton* deliveryOption(QWidget* parent, const QString& name, int element, const QString& caption) {
  auto* button = new QRadioButton(caption, parent);
  button->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(element));
  return button;
}

QLineEdit* box(QWidget* parent, const QString& name, int element) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(element));
  return edit;
}

}  // namespace

// The keys are copied, but the context is kept by reference and must outlive the window.
frmDelivery::frmDelivery(StationContext& context, const DeliveryKeys& keys, QWidget* parent)
    : KeyedEntriesDialog(parent), context_(context), keys_(keys) {
  setObjectName("frmDelivery");
  setWindowTitle("Delivery List Entry");
  setModal(true);
  // The control pointers in the class have no initial value until this call has run, so nothing
  // may touch them earlier.
  buildWindow();
  // The apostrophe is taken nowhere in the window.
  ui::KeyFilter::install(this, ui::KeyFilter::EnterPressesButton);
}

frmDelivery::~frmDelivery() = default;

// ---- layout ---------------------------------------------------------------------

void frmDelivery::buildWindow() {
  auto* fraInfo = new QGroupBox("Mother Info", this);
  fraInfo->setObjectName("fraInfo");
  auto* header = new QGridLayout(fraInfo);
  const QList<QPair<int, QString>> headerLabels{
      {5, "Admission #"}, {6, "Hospital #"}, {7, "Name"},        {8, "Room#"}, {9, "Age"},
      {10, "Adm. Date"},  {11, "Dcr. Date"}, {15, "Birth Date"}, {16, "Sex"},  {31, "Account #"}};
  // Four caption and value pairs go on each row, so a pair takes two grid columns. Entry 9, the
  // account, lands on row 9 / 4 = 2 with its caption in column (9 % 4) * 2 = 2 and its value in
  // column 3.
  for (int i = 0; i < headerLabels.size(); ++i) {
    auto* value = new QLabel(fraInfo);
    value->setObjectName(QStringLiteral("lblInfo(%1)").arg(headerLabels[i].first));
    value->setFrameShape(QFrame::StyledPanel);
    // The labels are filed under their own numbers, not their list positions; loadWindow and
    // loadStay look them up by these numbers, so a number changed here must change there too.
    lblInfo.insert(headerLabels[i].first, value);
    header->addWidget(new QLabel(headerLabels[i].second, fraInfo), i / 4, (i % 4) * 2);
    header->addWidget(value, i / 4, (i % 4) * 2 + 1);
  }
  header->addWidget(new QLabel("PHIC TYPE", fraInfo), 2, 4);
  header->addWidget(new QLabel("PHIC TYPE", fraInfo), 2, 6);

  tabDelivery = new QTabWidget(this);
  tabDelivery->setObjectName("tabDelivery");
  tabDelivery->addTab(buildDeliveryTab(), "Delivery Information");
  tabDelivery->addTab(buildTeamTab(), "Physicians / Witnesses");

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (const auto& [index, caption] :
       QList<QPair<int, QString>>{{kSave, "&Save"}, {kDeleteRow, "Delete Row"}, {kExit, "Exit"}}) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QStringLiteral("cmdOption(%1)").arg(index));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box
    // could then press one of them. Enter is needed in the team boxes for the look-up.
    button->setAutoDefault(false);
    cmdOption.insert(index, button);
    buttons->addWidget(button);
    // The index is copied into the lambda because the loop's binding is gone by the time the
    // button is clicked.
    connectGuarded(button, &QPushButton::clicked, this, [this, i = index] { cmdOption_Click(i); });
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fraInfo);
  layout->addWidget(tabDelivery, 1);
  layout->addLayout(buttons);
  resize(1000, 700);
}

QWidget* frmDelivery::buildDeliveryTab() {
  auto* page = new QWidget(tabDelivery);
  auto* grid = new QGridLayout(page);

  const auto picker = [&](ui::DateTimePicker::Kind kind, const QString& name, int element) {
    auto* p = new ui::DateTimePicker(kind, page);
    p->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(element));
    return p;
  };
  using Kind = ui::DateTimePicker::Kind;
  // Elements 0 and 1 are the day and time of delivery; 2 and 3 are the start and end days of the
  // operation, whose times sit in dtpOperation under 1 and 2. Element 0 of dtpOperation stays
  // null, so code that walks the pickers has to name them one by one.
  dtpDel[0] = picker(Kind::Date, "dtpDel", 0);
  dtpDel[1] = picker(Kind::TimeOfDay, "dtpDel", 1);
  dtpDel[2] = picker(Kind::Date, "dtpDel", 2);
  dtpDel[3] = picker(Kind::Date, "dtpDel", 3);
  dtpOperation[1] = picker(Kind::TimeOfDay, "dtpOperation", 1);
  dtpOperation[2] = picker(Kind::TimeOfDay, "dtpOperation", 2);
  txtTrans = new QLineEdit(page);
  txtTrans->setObjectName("txtTrans");
  txtTrans->setReadOnly(true);

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("Date of Delivery", page));
  top->addWidget(dtpDel[0]);
  top->addWidget(new QLabel("Time of Delivery", page));
  top->addWidget(dtpDel[1]);
  top->addWidget(new QLabel("Trans #", page));
  top->addWidget(txtTrans);
  top->addStretch();
  grid->addLayout(top, 0, 0, 1, 4);

  babies = new BabyGrid(page);
  grid->addWidget(babies->mshflexEntry, 1, 0, 1, 4);
  grid->setRowStretch(1, 1);

  auto* Frame1 = new QGroupBox("Date/Time of Operation", page);
  auto* operation = new QFormLayout(Frame1);
  operation->addRow("Date Started", dtpDel[2]);
  operation->addRow("Time Started", dtpOperation[1]);
  operation->addRow("Time Ended", dtpOperation[2]);
  operation->addRow("Date Ended", dtpDel[3]);
  grid->addWidget(Frame1, 2, 0);

  // Creates one captioned frame of options in grid row 2. The array is filled by caption position,
  // so there may not be more captions than the array has elements, and the order of the captions
  // fixes the element number from which the stored code is made.
  const auto frame = [&](const QString& caption, const QString& name, auto& buttons, const QStringList& captions,
                         int column) {
    auto* group = new QGroupBox(caption, page);
    auto* column_ = new QVBoxLayout(group);
    for (int i = 0; i < captions.size(); ++i) {
      buttons[i] = deliveryOption(group, name, i, captions[i]);
      column_->addWidget(buttons[i]);
    }
    grid->addWidget(group, 2, column);
    return group;
  };
  QGroupBox* Frame9 = frame("Operating Procedure", "opt", opt, {"Cesarean Section", "Normal Delivery"}, 1);
  frame("Type of Anesthesia", "optAnesth", optAnesth, {"LOCAL", "SAB", "EPIDURAL", "CSEA", "GETA"}, 2);
  QGroupBox* Frame11 = frame("Number of Fetus", "optFetus", optFetus, {"Single", "Twins", "Triplets", "More"}, 3);
  txtMore = new QLineEdit(Frame11);
  txtMore->setObjectName("txtMore");
  txtMore->setReadOnly(true);
  Frame11->layout()->addWidget(txtMore);
  auto* Frame12 = new QGroupBox("AOG/BS", page);
  auto* terms = new QVBoxLayout(Frame12);
  optTerms[0] = deliveryOption(Frame12, "optTerms", 0, "Term");
  optTerms[1] = deliveryOption(Frame12, "optTerms", 1, "Pre-Term");
  terms->addWidget(optTerms[0]);
  terms->addWidget(optTerms[1]);
  Frame9->layout()->addWidget(Frame12);

  // The position of a button in its list is the element number that selected() and select() work
  // with here, so reordering a list would change the meaning of the stored codes.
  modeGroup = new ui::OptionGroup({opt[0], opt[1]}, this);
  anesthesiaGroup = new ui::OptionGroup({optAnesth.begin(), optAnesth.end()}, this);
  fetusGroup = new ui::OptionGroup({optFetus.begin(), optFetus.end()}, this);
  termsGroup = new ui::OptionGroup({optTerms[0], optTerms[1]}, this);

  // The text box accepts typing only while the fourth option is chosen. Going back to one of the
  // others also empties it, so no text is left beside a choice it does not belong to.
  connect(fetusGroup, &ui::OptionGroup::clicked, this, [this](int element) {
    const bool more = element == 3;
    txtMore->setReadOnly(!more);
    if (!more) txtMore->clear();
  });
  // The end time is left out because it is the value being limited. The end day is in the list
  // because whether the time limit applies depends on both days being the same.
  for (ui::DateTimePicker* changed : {dtpDel[2], dtpDel[3], dtpOperation[1]})
    connect(changed, &ui::DateTimePicker::valueChanged, this, &frmDelivery::setEarliestEnd);
  return page;
}

QWidget* frmDelivery::buildTeamTab() {
  auto* page = new QWidget(tabDelivery);
  auto* layout = new QGridLayout(page);

  SSTab2 = new QTabWidget(page);
  SSTab2->setObjectName("SSTab2");
  for (int i = 0; i < 2; ++i) {
    txtEntry[i] = new QPlainTextEdit(SSTab2);
    txtEntry[i]->setObjectName(QStringLiteral("txtEntry(%1)").arg(i));
  }
  txtRemarks = new QPlainTextEdit(SSTab2);
  txtRemarks->setObjectName("txtRemarks");
  SSTab2->addTab(txtEntry[0], "PRE-OPERATION DIAGNOSIS");
  SSTab2->addTab(txtEntry[1], "POST-OPERATION DIAGNOSIS");
  SSTab2->addTab(txtRemarks, "Remarks");
  layout->addWidget(SSTab2, 0, 0, 1, 2);

  // Creates one group of code boxes, each with a label for the name found. captions, nameLabels
  // and the box array run in parallel: the second surgeon box is paired with label 28. The map
  // passed in records that pairing, and it also decides whether eventFilter treats the box as a
  // doctor's or a nurse's.
  const auto team = [&](const QString& caption, const QString& name, auto& boxes, const QStringList& captions,
                        const QList<int>& nameLabels, QMap<QLineEdit*, QLabel*>& names, int row, int column) {
    auto* group = new QGroupBox(caption, page);
    auto* form = new QGridLayout(group);
    for (int i = 0; i < captions.size(); ++i) {
      boxes[i] = box(group, name, i);
      auto* label = new QLabel(group);
      label->setObjectName(QStringLiteral("lblInfo(%1)").arg(nameLabels[i]));
      lblInfo.insert(nameLabels[i], label);
      names.insert(boxes[i], label);
      form->addWidget(new QLabel(captions[i], group), i, 0);
      form->addWidget(boxes[i], i, 1);
      form->addWidget(label, i, 2);
      ui::KeyFilter::install(boxes[i], ui::KeyFilter::UpperCase);
      // Lets this window see the key presses of the box before the box handles them, which is how
      // Enter reaches eventFilter.
      boxes[i]->installEventFilter(this);
    }
    layout->addWidget(group, row, column);
  };
  team("Surgeons", "txtSurgeon", txtSurgeon, {"Surgeon    :", "1st Asst. :", "2nd Asst. :"}, {29, 28, 27}, doctorNames_,
       1, 0);
  team("Anesthesiologist", "txtAnesth", txtAnesth, {"Anesthesiologist :", "1st Asst. :", "2nd Asst. :"}, {26, 25, 24},
       doctorNames_, 1, 1);
  team("Circulating Nurse", "txtCNurse", txtCNurse, {"C. Nurse - 1:", "2:"}, {23, 22}, nurseNames_, 2, 0);
  team("Scrub Nurse", "txtSNurse", txtSNurse, {"S. Nurse - 1:", "2:"}, {21, 20}, nurseNames_, 2, 1);
  return page;
}

// ---- load -----------------------------------------------------------------------

bool frmDelivery::Form_Load() {
  const bool loaded = loadWindow();
  // Taken after the load, so that values put in by the program do not count as keyed. It is taken
  // after a failed load too.
  loadedState_ = keyedState();
  tabDelivery->setCurrentIndex(0);
  ui::focusFirstControl(*tabDelivery->currentWidget());
  return loaded;
}

// Compares contents and does not track edits, so an entry that is changed and then changed back
// counts as unchanged. Before Form_Load the stored state is empty and the answer is true.
bool frmDelivery::hasUnsavedEntries() const { return keyedState() != loadedState_; }

QVariantList frmDelivery::keyedState() const {
  // The signer is the same in every snapshot, so it can never make two of them differ. Reusing
  // SaveValues means that a value added to the save is covered by the unsaved check as well.
  QVariantList state = SaveValues(QString());
  const ui::FlexGrid& grid = *babies->mshflexEntry;
  // Row 0 and column 0 of the grid are left out of the comparison.
  for (int row = 1; row < grid.rows(); ++row)
    for (int col = 1; col < grid.cols(); ++col) state << grid.textMatrix(row, col);
  return state;
}

// Runs the load in an order that matters: the stay, then default dates, then the stored record
// over them, then the limits and the babies. False means the stay was not found or something
// threw, and in both cases the user has already been told.
bool frmDelivery::loadWindow() {
  try {
    lblInfo[5]->setText(keys_.PatientIDNum);
    lblInfo[6]->setText(keys_.PatientHospNum);
    for (int i : {7, 8, 10, 11}) lblInfo[i]->clear();
    room_.clear();
    lblInfo[9]->setText(keys_.Age);
    lblInfo[15]->setText(keys_.BirthDate);
    babies->LoadDeliveryModes(context_.connection());
    // One row is the starting point for a window without a stored record; loadRecord sets the grid
    // up again from the stored fetus value.
    babies->SetupGrid(1);

    components::PatientSearch& search = PatientSearchOf(context_);
    // A mother who is not found does not end the load; only a missing stay does, further down.
    if (search.ValidatePatient(keys_.PatientHospNum.trimmed())) {
      const components::PatientRecord& mother = search.PatientMaster;
      lblInfo[7]->setText(mother.LastName.trimmed() + ", " + mother.FirstName.trimmed() + " " +
                          mother.MiddleName.trimmed());
      lblInfo[16]->setText(mother.Sex.trimmed());
    }
    if (!loadStay()) {
      info("No records found.", this);
      return false;
    }
    // Defaults come before loadRecord, so a new delivery starts at the server's date and time
    // while a stored one overwrites them.
    setPickersToServerDate();
    txtTrans->clear();
    deliveryNumber_ = 0;
    loadRecord();
    applySiteCaptions();
    setEarliestEnd();
    // Needs the number that loadRecord found, or 0 when there was no record, and must come after
    // the last SetupGrid call.
    babies->LoadBabies(context_.connection(), deliveryNumber_);
    return true;
  } catch (const std::exception& e) {
    ShowUnexpectedError(ErrorDescription(e), this);
    return false;
  }
}

// Fills the stay's part of the header and room_, which SaveValues passes on. An ID ending in a
// capital B is opened as an out-patient visit, any other as an admission; false means that the
// chosen look-up found nothing.
bool frmDelivery::loadStay() {
  components::PatientSearch& search = PatientSearchOf(context_);
  const QString idNum = keys_.PatientIDNum.trimmed();
  if (!idNum.endsWith(u'B')) {
    if (!search.ValidateAdmission(idNum)) return false;
    const components::AdmissionRecord& stay = search.Admission;
    room_ = stay.Room.RoomID;
    lblInfo[8]->setText(room_);
    lblInfo[10]->setText(db::toUsDateTimeText(stay.AdmissionDate));
    lblInfo[11]->setText(dateShown(stay.DischargeDate));
    lblInfo[31]->setText(stay.Account.Company);
    return true;
  }
  components::OutPatientRecord& visit = search.PatientClass.clsOutPatient;
  if (!visit.OpenOutPatient(idNum, keys_.PatientHospNum.trimmed())) return false;
  lblInfo[10]->setText(db::toUsDateTimeText(visit.AdmissionDate));
  lblInfo[11]->setText(dateShown(visit.DischargeDate));
  // A visit has no room to read here, so this fixed text stands in both the label and the saved
  // value.
  room_ = "OPD";
  lblInfo[8]->setText(room_);
  lblInfo[31]->setText(visit.Account.Company);
  return true;
}

void frmDelivery::setPickersToServerDate() {
  GetServerDate(context_);
  for (ui::DateTimePicker* picker : {dtpDel[0], dtpDel[2], dtpDel[3], dtpDel[1], dtpOperation[1], dtpOperation[2]}) {
    // The lower limit is lifted before the value is set, so that a limit left by an earlier
    // setEarliestEnd cannot stand in the way of the new date.
    picker->setEarliest(std::nullopt);
    picker->setValue(context_.ServerDate);
  }
}

// Puts the stored record into the controls. When no row matches the stay and the delivery number,
// it returns early and leaves the defaults and a deliveryNumber_ of 0 as loadWindow set them.
void frmDelivery::loadRecord() {
  db::Recordset record =
      context_.connection().open("Select * from STATION..tbDRMasterFile where IDNum = ? and DeliveryNum = ?",
                                 {keys_.PatientIDNum.trimmed(), keys_.CurrentRecordNum});
  if (record.eof()) return;
  // Names first: a code two stored employees share is refused before a box is filled.
  QStringList nurses;
  // The order of the columns fixes the positions in nurses: 0 and 1 are the circulating nurses, 2
  // and 3 the scrub nurses.
  for (const char* column : {"CNurse1", "CNurse2", "SNurse1", "SNurse2"})
    nurses << NurseName(context_, record.text(column));
  // The same stored value goes to both pickers of a pair, one showing its day and the other its
  // time; joined() puts the two together again on saving.
  dtpDel[0]->setValue(record.field("DateofDelivery").toDateTime());
  dtpDel[1]->setValue(record.field("DateofDelivery").toDateTime());
  dtpDel[2]->setValue(record.field("operationstart").toDateTime());
  dtpOperation[1]->setValue(record.field("operationstart").toDateTime());
  dtpDel[3]->setValue(record.field("operationend").toDateTime());
  dtpOperation[2]->setValue(record.field("operationend").toDateTime());
  txtRemarks->setPlainText(record.text("Remarks"));
  deliveryNumber_ = qint32(record.field("Deliverynum").value().toLongLong());
  txtTrans->setText(QString::number(deliveryNumber_));
  txtEntry[0]->setPlainText(record.text("preopdiagnosis"));
  txtEntry[1]->setPlainText(record.text("postopdiagnosis"));

  const QList<QPair<QString, QLineEdit*>> doctors{{"Anesth1", txtAnesth[0]},   {"Anesth2", txtAnesth[1]},
                                                  {"anesth3", txtAnesth[2]},   {"Surgeon1", txtSurgeon[0]},
                                                  {"Surgeon2", txtSurgeon[1]}, {"Surgeon3", txtSurgeon[2]}};
  for (const auto& [column, doctorBox] : doctors) showDoctor(doctorBox, doctorNames_[doctorBox], record.text(column));

  txtCNurse[0]->setText(record.text("CNurse1"));
  txtCNurse[1]->setText(record.text("CNurse2"));
  // Nurse names go to their labels by number, and 23, 22, 21 and 20 must match the numbers given
  // to these boxes in buildTeamTab. The doctors' labels are found through doctorNames_ instead.
  lblInfo[23]->setText(nurses[0]);
  lblInfo[22]->setText(nurses[1]);
  txtSNurse[0]->setText(record.text("SNurse1"));
  lblInfo[21]->setText(nurses[2]);
  txtSNurse[1]->setText(record.text("SNurse2"));
  lblInfo[20]->setText(nurses[3]);

  anesthesiaGroup->select(elementOfCode(record.value("Anesthesiatype"), 5));
  modeGroup->select(elementOfCode(record.value("deliverymode"), 2));
  // Only codes 1 to 3 are read back although there are four options, in step with SaveValues,
  // which writes no code for the fourth.
  fetusGroup->select(elementOfCode(record.value("Fetus"), 3));
  // Text that is not a number, including an empty value, becomes 0 here.
  babies->SetupGrid(record.text("Fetus").trimmed().toInt());
  termsGroup->select(elementOfCode(record.value("aogbs"), 2));
}

// A stored code the search does not find stays in its box, so a save keeps it; the
// load never opens the search's pick list.
void frmDelivery::showDoctor(QLineEdit* doctorBox, QLabel* name, const QString& code) {
  doctorBox->setText(code);
  name->clear();
  if (code.trimmed().isEmpty()) return;
  components::CodeSearch& search = CodeSearchOf(context_);
  // The search object belongs to the context and not to this window, so its mode is remembered and
  // put back for whoever uses it next.
  const bool searchMode = search.SearchMode;
  search.SearchMode = false;
  const bool found = search.SearchListing(code.trimmed(), components::ListDoctors);
  search.SearchMode = searchMode;
  if (!found) return;
  // On a hit the box takes the code as the search returns it, which may differ in form from the
  // stored text.
  doctorBox->setText(search.DoctorRecord.ResultCode);
  name->setText(" " + search.DoctorRecord.LastName.trimmed() + ", " + search.DoctorRecord.FirstName.trimmed());
}

// Changes captions and places only, for one client name. The element numbers stay as they are, so
// "General" is still element 4 and is saved as "5" although it is shown third.
void frmDelivery::applySiteCaptions() {
  if (context_.Hospital.ClientName != "ZQ") return;
  optAnesth[0]->setText("Local");
  optAnesth[1]->setText("Spinal");
  optAnesth[4]->setText("General");
  optAnesth[2]->hide();
  optAnesth[3]->hide();
  // "General" takes the place of the hidden third option.
  if (auto* column = qobject_cast<QBoxLayout*>(optAnesth[4]->parentWidget()->layout())) {
    // The widget is taken out first and then put in at position 2, ahead of the two hidden
    // options, so it follows directly after "Spinal".
    column->removeWidget(optAnesth[4]);
    column->insertWidget(2, optAnesth[4]);
  }
}

// The end date may not come before the start date; the end time not before the
// start time while both are on the same day.
void frmDelivery::setEarliestEnd() { SetEarliestEnd(dtpDel[2], dtpOperation[1], dtpDel[3], dtpOperation[2]); }

// ---- keys and look-ups ------------------------------------------------------------

bool frmDelivery::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    auto* teamBox = qobject_cast<QLineEdit*>(watched);
    if (teamBox && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      if (doctorNames_.contains(teamBox)) {
        RunGuarded(this, [&] { lookUpDoctor(teamBox, doctorNames_[teamBox]); });
        return true;
      }
      if (nurseNames_.contains(teamBox)) {
        RunGuarded(this, [&] { lookUpNurse(teamBox, nurseNames_[teamBox]); });
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmDelivery::moveFocusOn() { focusNextChild(); }

// The focus moves on only when the look-up reports success, so a code that was not accepted can be
// corrected in place. The nurse look-up moves on whatever its outcome.
void frmDelivery::lookUpDoctor(QLineEdit* doctorBox, QLabel* name) {
  if (LookUpDoctor(context_, doctorBox, name)) moveFocusOn();
}

void frmDelivery::lookUpNurse(QLineEdit* nurseBox, QLabel* name) {
  LookUpNurse(context_, nurseBox, name, this);
  moveFocusOn();
}

// ---- buttons ------------------------------------------------------------------------

void frmDelivery::cmdOption_Click(int index) {
  switch (index) {
    case kSave: Save(); break;
    case kExit: reject(); break;
    case kDeleteRow: babies->DeleteRow(); break;
    default: break;
  }
}

// The values carry no names, so their order is the contract with the stored procedure; inserting
// or moving one shifts those after it. Nothing is changed here, which lets keyedState call it at
// any time after the window is built.
db::Params frmDelivery::SaveValues(const QString& signedBy) const {
  const bool cesarean = modeGroup->selected() == 0;
  // Five of the slots take this one value, which is "0" for a Cesarean section and empty
  // otherwise.
  const QString marker = cesarean ? QStringLiteral("0") : QString();
  const int fetus = fetusGroup->selected();
  return {keys_.PatientHospNum,
          keys_.PatientIDNum,
          keys_.Age,
          room_,
          joined(dtpDel[0], dtpDel[1]),
          txtTrans->text(),
          QString(),
          QVariant(),
          joined(dtpDel[2], dtpOperation[1]),
          joined(dtpDel[3], dtpOperation[2]),
          QString(),
          codeOfElement(modeGroup->selected()),
          codeOfElement(anesthesiaGroup->selected()),
          codeOfElement(fetus == 3 ? -1 : fetus),
          codeOfElement(termsGroup->selected()),
          marker,
          marker,
          marker,
          marker,
          txtRemarks->toPlainText(),
          signedBy,
          txtSurgeon[0]->text(),
          txtSurgeon[1]->text(),
          txtSurgeon[2]->text(),
          txtAnesth[0]->text(),
          txtAnesth[1]->text(),
          txtAnesth[2]->text(),
          txtCNurse[0]->text(),
          txtCNurse[1]->text(),
          txtSNurse[0]->text(),
          txtSNurse[1]->text(),
          txtEntry[0]->toPlainText(),
          txtEntry[1]->toPlainText(),
          marker,
          keys_.RefNum,
          keys_.ProcedureID};
}

// Each step can end the save with the window still open and the entries intact: no delivery mode,
// no signature, a refusal from the baby rows, or a failed write. Only a completed write closes the
// window.
void frmDelivery::Save() {
  if (modeGroup->selected() < 0) {
    info("Please tag if Cesarian Section or Normal Delivery.", this);
    return;
  }
  const std::optional<Signature> signer = frmTransaction_UserValidation::Sign(context_, this);
  if (!signer) return;
  // The baby rows are asked before the write begins, so a refused row leaves the database
  // untouched.
  if (const std::optional<QString> refusal = babies->RowRefusal()) {
    info(*refusal, this);
    return;
  }
  if (!RunSave(context_.connection(), this, [&] { writeDelivery(signer->userId); })) return;
  info("Data Successfully Saved!", this);
  accept();
}

// The record, its number read back, that number's babies and the log line: all of
// them or none.
void frmDelivery::writeDelivery(const QString& user) {
  db::Connection& connection = context_.connection();
  connection.call("STATION..sp_Save_Delivery_List_new", SaveValues(user));
  // The number is needed to tie the babies to their record, and it is read back by the same three
  // keys that were just saved. MAX takes the highest when several deliveries share those keys.
  const db::Recordset saved = connection.open(
      "SELECT MAX(DeliveryNum) AS DeliveryNum FROM STATION..tbDRMasterFile "
      "WHERE IDNum = ? AND RefNum = ? AND ProcedureID = ?",
      {keys_.PatientIDNum, keys_.RefNum, keys_.ProcedureID});
  // MAX without grouping returns a row even when nothing matches, and its null then converts to 0.
  const qint32 number = saved.eof() ? 0 : qint32(saved.field("DeliveryNum").value().toLongLong());
  babies->SaveBabies(connection, keys_.PatientIDNum, keys_.RefNum, number, user);
  AppendStationLog(context_, keys_.PatientIDNum, "UPDATE BABY INFO:" + keys_.RefNum + ":" + QString::number(number),
                   user, "DR");
}
