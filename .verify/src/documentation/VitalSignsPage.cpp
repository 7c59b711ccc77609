/*
 * Takes a set of vital signs, checks single boxes when Enter is pressed, saves them under a user's
 * signature and lists the stay's readings. Enter goes from eventFilter to checkEntry and on to
 * moveOn, which follows the tab order set in buildEntry. Saving runs through the signature, the
 * server clock and saveReading; after a success the boxes are emptied, the list is read again and
 * the new reading is brought into view. A failed save leaves the entries in place.
 */
#include "VitalSignsPage.h"

#include "CommonServices.h"
#include "DocumentationParts.h"
#include "StationContext.h"
#include "components/NursingActivities.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "frmTransaction_UserValidation.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"
#include "ui/KeyFilter.h"
#include "ui/MsgBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

namespace documentation {

namespace {

// The monitoring profiles in their list order; a profile's number is its place.
const QStringList kProfiles{"Once Every Shift", "Every Hour",       "Every 2 hours",
                            "Every 4 hours",    "Every 15 minutes", "Every 30 minutes"};

// field is the name looked up in the recordset, not the heading shown; the headings come from
// kReadingsFormat.
struct ReadingColumn {
  const char* field;
  int width;  // twips added to column 0's
};

// Columns 1-12 of the readings grid; 8 to 11 are kept but not shown.
const ReadingColumn kReadingColumns[] = {
    {"DATE / TIME", 1900}, {"BLOOD PRESSURE", 1200},
    {"Temperature", 1050}, {"RESPIRATORY RATE", 1250},
    {"PULSE RATE", 950},   {"Oxygen Saturation", 450},
    {"Encoder", 1700},     {"ItemID", 0},
    {"Protocol", 0},       {"Remarks", 0},
    {"Remarks2", 0},       {"ScheduleTime", 1900},
};

// Thirteen columns, parted by "|". The four empty headings are columns 8 to 11, and the order has
// to match kReadingColumns.
const char* const kReadingsFormat =
    "  |<Date / Time         |<Blood Pressure        |<Temperature |<R.R |<P.R  |<O.S. |<Encoder |< |< |< |< "
    "|<ScheduleTime";

// A measurement's normal range: outside it Enter asks whether the value is right.
struct RangeCheck {
  // Without a low bound a small value raises no question.
  std::optional<double> low;
  double high;
  const char* question;
  const char* title;
};

void showReadingInformation(const QString& text, QWidget* parent) {
  ui::MsgBox::show(text, ui::Buttons::Ok, ui::Icon::Information, "Notification", parent);
}

QLineEdit* entryBox(const QString& name, int maxLength, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  // A maxLength of 0 keeps QLineEdit's own limit.
  if (maxLength > 0) box->setMaxLength(maxLength);
  return box;
}

}  // namespace

// Reads digits and at most one point from the start and stops at the first other character:
// "120/80" gives 120 and "37.5.1" gives 37.5. An empty text, or one that starts with "/", gives 0.
// Signs and leading blanks also end the number.
double LeadingNumber(const QString& text) {
  int end = 0;
  bool point = false;
  for (; end < text.size(); ++end) {
    const QChar c = text.at(end);
    if (c == '.' && !point)
      point = true;
    else if (!c.isDigit())
      break;
  }
  return text.left(end).toDouble();
}

// The order is fixed: buildEntry creates the page's layout, buildGrid adds the grid to it, and
// layOutGrid needs that grid.
VitalSignsPage::VitalSignsPage(StationContext& context, ChartHost& chart)
    : ChartPageBase(context, chart, "VitalSignsPage") {
  buildEntry();
  buildGrid();
  layOutGrid();
}

void VitalSignsPage::buildEntry() {
  auto* frame5 = new QGroupBox("Vital Signs Data Entry:", page_);
  frame5->setObjectName("frame5");
  txtBloodPressure[0] = entryBox("txtBloodPressure(0)", 3, frame5);
  txtBloodPressure[1] = entryBox("txtBloodPressure(1)", 3, frame5);
  txtTemperature = entryBox("txtTemperature", 4, frame5);
  txtRespiratoryrate = entryBox("txtRespiratoryrate", 3, frame5);
  txtPulserate = entryBox("txtPulserate", 3, frame5);
  txtO2Sat = entryBox("txtO2Sat", 0, frame5);
  auto* entry = new QGridLayout(frame5);
  auto* pressure = new QHBoxLayout;
  pressure->addWidget(txtBloodPressure[0]);
  pressure->addWidget(new QLabel("/", frame5));
  pressure->addWidget(txtBloodPressure[1]);
  const auto row = [&](int at, const QString& label, QLayout* boxes, const QString& unit = {}) {
    entry->addWidget(new QLabel(label, frame5), at, 0);
    entry->addLayout(boxes, at, 1);
    if (!unit.isEmpty()) entry->addWidget(new QLabel(unit, frame5), at, 2);
  };
  // The layout is made without a parent; addLayout in row then takes ownership of it.
  const auto single = [&](QLineEdit* box) {
    auto* l = new QHBoxLayout;
    l->addWidget(box);
    return l;
  };
  row(0, "Blood Pressure", pressure);
  row(1, "Temperature", single(txtTemperature));
  row(2, "Respiratory Rate", single(txtRespiratoryrate), "/ min.");
  row(3, "Pulse Rate", single(txtPulserate), "/ min.");
  row(4, "Oxygen Saturation", single(txtO2Sat));

  auto* fraMonitoringProfile = new QGroupBox("Change Monitoring Profile", page_);
  fraMonitoringProfile->setObjectName("fraMonitoringProfile");
  cmbProfile = new QComboBox(fraMonitoringProfile);
  cmbProfile->setObjectName("cmbProfile");
  cmbProfile->addItems(kProfiles);
  // No profile is chosen at the start, and saving then falls back on lastProfileText_.
  cmbProfile->setCurrentIndex(-1);
  auto* profile = new QHBoxLayout(fraMonitoringProfile);
  profile->addWidget(new QLabel("Monitoring Profile", fraMonitoringProfile));
  profile->addWidget(cmbProfile, 1);

  cmdSaveVitalSign = new QPushButton("&Save", page_);
  cmdSaveVitalSign->setObjectName("cmdSaveVitalSign");
  cmdPrintVitalSigns = new QPushButton("Print &Vital Signs", page_);
  cmdPrintVitalSigns->setObjectName("cmdPrintVitalSigns");
  // Stays off until Get_VitalSigns has listed at least one reading.
  cmdPrintVitalSigns->setEnabled(false);
  cmdVitalExit[0] = ChartExitButton(chart_, "cmdVitalExit(0)", page_, "&Exit");
  cmdVitalExit[1] = new QPushButton("&Refresh", page_);
  cmdVitalExit[1]->setObjectName("cmdVitalExit(1)");

  // The boxes in the order Enter and Tab go through them.
  QWidget* order[] = {txtBloodPressure[0], txtBloodPressure[1], txtTemperature,
                      txtRespiratoryrate,  txtPulserate,        txtO2Sat,
                      cmbProfile,          cmdSaveVitalSign};
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  // The oxygen box is left out, so it takes any text and Enter there is not checked. A box added
  // to this list also needs its own case in checkEntry, which treats an unknown box as the
  // respiratory rate.
  for (QLineEdit* box : {txtBloodPressure[0], txtBloodPressure[1], txtTemperature, txtRespiratoryrate, txtPulserate}) {
    ui::KeyFilter::install(box, ui::KeyFilter::NumberKeys);
    box->installEventFilter(this);
  }

  connectGuarded(cmdSaveVitalSign, &QPushButton::clicked, page_, [this] { cmdSaveVitalSign_Click(); });
  // Print and Refresh can use a plain connect because their methods handle errors themselves, one
  // with a try block, the other with RunGuarded. Save has no such guard around the whole method
  // and needs connectGuarded.
  connect(cmdPrintVitalSigns, &QPushButton::clicked, this, [this] { cmdPrintVitalSigns_Click(); });
  connect(cmdVitalExit[1], &QPushButton::clicked, this, [this] { Get_VitalSigns(); });

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdSaveVitalSign);
  buttons->addWidget(cmdPrintVitalSigns);
  buttons->addStretch();
  buttons->addWidget(cmdVitalExit[1]);
  buttons->addWidget(cmdVitalExit[0]);
  auto* top = new QHBoxLayout;
  top->addWidget(frame5);
  auto* side = new QVBoxLayout;
  side->addWidget(fraMonitoringProfile);
  side->addStretch();
  top->addLayout(side);
  top->addStretch();
  top->addLayout(buttons);
  auto* layout = new QVBoxLayout(page_);
  layout->addLayout(top);
}

void VitalSignsPage::buildGrid() {
  auto* grid = new ui::FlexGrid(page_);
  grid->setObjectName("mshflexProcessed(3)");
  mshflexProcessed[3] = grid;
  connectGuarded(grid, &ui::FlexGrid::dblClick, page_, [this] { chart_.reloadStatusLists(); });
  // The cast relies on buildEntry having given the page a QVBoxLayout. The stretch of 1 lets the
  // grid take the height left over.
  static_cast<QVBoxLayout*>(page_->layout())->addWidget(grid, 1);
}

void VitalSignsPage::layOutGrid() {
  ui::FlexGrid& grid = *mshflexProcessed.at(3);
  grid.clear();
  grid.setCols(13);
  grid.setRows(2);
  grid.setFormatString(kReadingsFormat);
  grid.setColWidth(0, 1);
  // Read back after it is set, because the widths in kReadingColumns are additions to it: column 1
  // gets this width plus 1900, while columns 8 to 11 add 0 and stay as narrow as column 0.
  const int first = grid.colWidth(0);
  for (int col = 1; col <= 12; ++col) grid.setColWidth(col, first + kReadingColumns[col - 1].width);
}

void VitalSignsPage::chartLoaded(const ChartPatient& patient) { cmdSaveVitalSign->setEnabled(!patient.isVisit()); }

// Blanks alone do not count as an entry, and neither does a chosen monitoring profile.
bool VitalSignsPage::hasUnsavedEntries() const {
  for (const QLineEdit* box :
       {txtBloodPressure.at(0), txtBloodPressure.at(1), txtTemperature, txtPulserate, txtRespiratoryrate, txtO2Sat})
    if (!box->text().trimmed().isEmpty()) return true;
  return false;
}

// The oxygen box is not among these; cmdSaveVitalSign_Click clears it separately.
void VitalSignsPage::emptyMeasurements() {
  for (QLineEdit* box : {txtBloodPressure[0], txtBloodPressure[1], txtTemperature, txtPulserate, txtRespiratoryrate})
    box->clear();
  txtBloodPressure[0]->setFocus();
}

void VitalSignsPage::Get_VitalSigns() {
  RunGuarded(page_, [this] {
    // Turned off before the query, so that a failed read leaves no Print button for a list that is
    // not there.
    cmdPrintVitalSigns->setEnabled(false);
    // Values typed and not yet saved stay: a visit of the tab or Refresh only
    // lists the readings again.
    txtBloodPressure[0]->setFocus();
    layOutGrid();
    const db::Recordset readings =
        context_.NurseRequest->GetRequests(context_.connection(), chart_.patient().IDNum, "4");
    std::vector<std::pair<QString, int>> fields;
    // Entry 0 of kReadingColumns goes to grid column 1, as column 0 is only a narrow margin.
    for (int col = 1; col <= 12; ++col) fields.emplace_back(kReadingColumns[col - 1].field, col);
    // Every reading has its own row, also one without a time.
    if (ui::fillGrid(*mshflexProcessed.at(3), readings, ui::GridColumnMap::named(fields)) == 0)
      mshflexProcessed.at(3)->setRows(2);
    else
      cmdPrintVitalSigns->setEnabled(true);
  });
}

// The boxes' key filters keep them to digits, "." and "/"; Enter checks the value.
bool VitalSignsPage::eventFilter(QObject* watched, QEvent* event) {
  // Returning false lets the box handle the event as usual; returning true keeps Enter from the
  // box. The filter is installed on line edits alone, so the cast below finds one.
  if (event->type() != QEvent::KeyPress) return false;
  auto* box = qobject_cast<QLineEdit*>(watched);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  RunGuarded(page_, [&] { checkEntry(box); });
  return true;
}

// Runs up to three steps: the range question, the comparison of the two pressures, and the move to
// the next box. Each refusal returns early, so the focus stays where that step put it.
void VitalSignsPage::checkEntry(QLineEdit* box) {
  static const RangeCheck systolic{70, 200, "Is this entry correct?", "Confirmation"};
  static const RangeCheck diastolic{50, 150, "Is this entry correct?", "Confirmation"};
  static const RangeCheck temperature{35, 41, "Is this Entry Correct ?", "Notification"};
  static const RangeCheck pulse{50, 110, "Is this Entry Correct?", "Confirmation"};
  static const RangeCheck respiratory{std::nullopt, 100, "Is this Entry Correct?", "Confirmation"};
  // The last case is a default and not a test, so it holds for the respiratory box only as long as
  // no other box gets the filter.
  const RangeCheck& range = box == txtBloodPressure[0]   ? systolic
                            : box == txtBloodPressure[1] ? diastolic
                            : box == txtTemperature      ? temperature
                            : box == txtPulserate        ? pulse
                                                         : respiratory;
  // An empty box counts as 0: Enter in an empty temperature box asks the question, while an empty
  // respiratory box passes because it has no low bound.
  const double value = LeadingNumber(box->text());
  // The bounds themselves are normal: a temperature of 41 passes and 41.5 asks. Answering Yes
  // accepts the value and goes on to the checks below.
  if (value > range.high || (range.low && value < *range.low)) {
    if (ui::MsgBox::show(range.question, ui::Buttons::YesNo, ui::Icon::Question, range.title, page_) ==
        ui::Answer::No) {
      // A doubtful diastolic sends the nurse back to the systolic value.
      (box == txtBloodPressure[1] ? txtBloodPressure[0] : box)->setFocus();
      return;
    }
  }
  // Applies even to a diastolic value just confirmed. With 110 as systolic, 120 is refused; equal
  // values pass. An empty systolic box counts as 0, so a diastolic above 0 is refused until it is
  // filled.
  if (box == txtBloodPressure[1] && LeadingNumber(txtBloodPressure[0]->text()) < value) {
    showReadingInformation("Invalid entry. Diastolic must not be highter than systolic.", page_);
    txtBloodPressure[0]->setFocus();
    return;
  }
  if (box == txtPulserate) cmdSaveVitalSign->setEnabled(true);
  moveOn(box);
}

void VitalSignsPage::moveOn(QLineEdit* box) {
  // The focus chain is a ring that also holds widgets which take no Tab focus, such as labels. The
  // loop skips those and stops on reaching the box again, so it ends even when nothing else can
  // take the focus.
  QWidget* next = box->nextInFocusChain();
  while (next && next != box && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  // The Tab reason makes a line edit select its text, as a real Tab key would, so typing replaces
  // the old value.
  if (next) next->setFocus(Qt::TabFocusReason);
}

void VitalSignsPage::cmdSaveVitalSign_Click() {
  if (txtTemperature->text().isEmpty() || txtBloodPressure[0]->text().isEmpty()) {
    showReadingInformation("Can't save incomplete Vital Signs.", page_);
    return;
  }
  // The saved number is the list place plus 1: "Every 2 hours" has index 2 and is sent as "3".
  // With nothing chosen the index is -1; the text of the last successful save on this page is sent
  // instead, with an empty number.
  const int profile = kProfiles.indexOf(cmbProfile->currentText());
  const QString profileText = profile >= 0 ? kProfiles.at(profile) : lastProfileText_;
  const QString profileNumber = profile >= 0 ? QString::number(profile + 1) : QString();
  // Without a signature nothing is sent, and the typed values stay.
  const std::optional<Signature> signer = frmTransaction_UserValidation::Sign(context_, page_);
  if (!signer) return;
  // Read after the signing, so that the time a user spends on that dialog does not make the
  // reading's time too early.
  GetServerDate(context_);
  // A failed save keeps what was typed.
  if (!RunSave(context_.connection(), page_, [&] { saveReading(signer->userId, profileText, profileNumber); })) return;
  // Remembered only after the save has succeeded, so a failed one does not change the fallback for
  // the next reading.
  lastProfileText_ = profileText;
  emptyMeasurements();
  txtO2Sat->clear();
  Get_VitalSigns();
  // Has to follow the reload, because it searches the rows just listed.
  showNewestReading();
}

// The reading just saved is the one with the highest number: in front, whatever
// its time sorts it among.
void VitalSignsPage::showNewestReading() {
  ui::FlexGrid& grid = *mshflexProcessed.at(3);
  // The column filled from "ItemID", kept in the grid for this search.
  constexpr int kReadingCol = 8;
  int newest = -1;
  qlonglong highest = 0;
  for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
    bool number = false;
    const qlonglong reading = grid.textMatrix(row, kReadingCol).trimmed().toLongLong(&number);
    // The numbers are compared as integers, so 1000 ranks above 999, which a text comparison would
    // reverse. Testing newest first lets the first numeric row win whatever its value; rows
    // without a number, such as the empty row of an empty list, are passed over.
    if (number && (newest < 0 || reading > highest)) {
      newest = row;
      highest = reading;
    }
  }
  if (newest >= 0) grid.showRow(newest);
}

void VitalSignsPage::saveReading(const QString& signedBy, const QString& profileText, const QString& profileNumber) {
  // Both pressures travel as one text, such as "120/80"; an empty diastolic box gives "120/".
  const QString pressure = txtBloodPressure[0]->text().trimmed() + "/" + txtBloodPressure[1]->text().trimmed();
  // The values go by place, with pulse before respiratory rate, unlike the order on the form.
  // signedBy is the user who signed for this save.
  context_.connection().call("STATION..Nurse_UpdateVitalSigns",
                             {chart_.patient().IDNum, db::toUsDateTimeText(context_.ServerDate), pressure,
                              txtTemperature->text(), txtPulserate->text(), txtRespiratoryrate->text(), signedBy,
                              txtO2Sat->text(), profileText, profileNumber, "DONE"});
}

void VitalSignsPage::cmdPrintVitalSigns_Click() {
  try {
    const ChartPatient& patient = chart_.patient();
    // The admission number is passed twice, first and fourth; dropping either would shift the
    // values after it.
    ShowChartReport(context_, "Vital Signs.rpt",
                    {patient.IDNum, patient.PatientName, patient.DateAdmitted, patient.IDNum, patient.HospNum,
                     patient.Room, patient.Sex, patient.Age},
                    "Vital Signs");
  } catch (const std::exception& e) {
    showReadingInformation(ErrorDescription(e) + "\n\nPlease contact your IT Department.", page_);
  }
}

}  // namespace documentation
