/*
 * Records when a mother's labor started and, if ticked, when it ended. Form_Load takes the
 * server's date, shows the patient's current row or defaults, and keeps a snapshot for the unsaved
 * check. Save tests the order of the two times, asks before replacing earlier rows and gets a
 * signature, after which writeLabor marks the old rows as previous and inserts a new one. Rows are
 * therefore added and never edited in place, and the one not marked previous is what the next load
 * shows.
 */
#include "frmLabor.h"

#include "CommonServices.h"
#include "ui/LabelButton.h"
#include "PickerRules.h"
#include "StationContext.h"
#include "ValidationLoop.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "ui/DateTimePicker.h"
#include "ui/KeyFilter.h"
#include "ui/MsgBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

void info(const QString& text, const QString& title, QWidget* parent) {
  ui::MsgBox::show(text, ui::Buttons::Ok, ui::Icon::Information, title, parent);
}

}  // namespace

frmLabor::frmLabor(StationContext& context, const QString& IDNum, const QString& heading, QWidget* parent)
    : KeyedEntriesDialog(parent), context_(context), idNum_(IDNum) {
  setObjectName("frmLabor");
  setWindowTitle("Mother in Labor");
  setModal(true);

  // Creates a caption and files it under its number, from which the layout below picks it. Numbers
  // 2 and 3 are left for the two label buttons, which are inserted into the same map.
  const auto label = [&](int index, const QString& caption) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(QStringLiteral("lblHeading(%1)").arg(index));
    lblHeading.insert(index, l);
    return l;
  };
  QLabel* title = label(0, heading);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  title->setFont(bold);
  label(1, "Date and time the patient started laboring:");
  label(4, "Date and time the patient ended laboring:");
  cmdSave = new ui::LabelButton("&Save", "lblHeading(2)", this);
  cmdClose = new ui::LabelButton("&Close", "lblHeading(3)", this);
  lblHeading.insert(2, cmdSave);
  lblHeading.insert(3, cmdClose);

  using Kind = ui::DateTimePicker::Kind;
  for (int i = 0; i < 4; ++i) {
    // Even elements are days and odd ones times, so 0 and 1 form the start and 2 and 3 the end.
    DTPicker1[i] = new ui::DateTimePicker(i % 2 == 0 ? Kind::Date : Kind::TimeOfDay, this);
    DTPicker1[i]->setObjectName(QStringLiteral("DTPicker1(%1)").arg(i));
  }
  chkEnded = new QCheckBox("Labor ended?", this);
  chkEnded->setObjectName("chkEnded");

  auto* grid = new QGridLayout;
  grid->addWidget(lblHeading[1], 0, 0, 1, 2);
  grid->addWidget(DTPicker1[0], 1, 0);
  grid->addWidget(DTPicker1[1], 1, 1);
  grid->addWidget(chkEnded, 2, 0, 1, 2);
  grid->addWidget(lblHeading[4], 3, 0, 1, 2);
  grid->addWidget(DTPicker1[2], 4, 0);
  grid->addWidget(DTPicker1[3], 4, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSave);
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(buttons);
  resize(460, 260);

  // Tab runs as the window reads: the start, the tick, the end, then the buttons.
  const QList<QWidget*> order{DTPicker1[0], DTPicker1[1], chkEnded, DTPicker1[2], DTPicker1[3], cmdSave, cmdClose};
  for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  // clicked is sent for the user's action and not for setChecked, so ticking the box from code
  // does not enable the end pickers. That is why Form_Load calls applyEnded itself.
  connect(chkEnded, &QCheckBox::clicked, this, &frmLabor::applyEnded);
  // The end time, element 3, is the value being limited and is left out; a change in any of the
  // other three can move the limit.
  for (int i : {0, 1, 2}) connect(DTPicker1[i], &ui::DateTimePicker::valueChanged, this, &frmLabor::setEarliestEnd);
  connect(cmdSave, &ui::LabelButton::clicked, this, &frmLabor::Save);
  connect(cmdClose, &ui::LabelButton::clicked, this, &QDialog::reject);
  // The apostrophe is taken nowhere in the window.
  ui::KeyFilter::install(this);
}

void frmLabor::Form_Load() {
  RunGuarded(this, [this] {
    // Must run first, because GetCurrentLaborData takes its defaults from context_.ServerDate.
    GetServerDate(context_);
    GetCurrentLaborData();
    applyEnded();
    setEarliestEnd();
  });
  // Stands outside the guarded block, so there is a snapshot to compare with even when the load
  // failed.
  loadedState_ = keyedState();
}

// Without a snapshot, before Form_Load has run, nothing counts as unsaved.
bool frmLabor::hasUnsavedEntries() const { return loadedState_ && keyedState() != *loadedState_; }

QVariantList frmLabor::keyedState() const {
  QVariantList state;
  // As the boxes show them: a date typed and not yet entered is keyed too.
  for (const ui::DateTimePicker* picker : DTPicker1) state << picker->text();
  state << chkEnded->isChecked();
  return state;
}

void frmLabor::GetCurrentLaborData() {
  // Unticked at the start and ticked only as the last step, so a failed read leaves the window
  // showing labor as not ended.
  chkEnded->setChecked(false);
  const QDateTime now = context_.ServerDate;
  try {
    const db::Recordset current = context_.connection().open(
        "SELECT STARTEDLABOR,ENDLABOR FROM STATION..TBMOTHERLABOR WHERE IDNUM = ? and ISNULL(PREVIOUS,0) = 0",
        {idNum_});
    const QDateTime started = current.eof() ? now : current.field("STARTEDLABOR").toDateTime();
    // An empty ENDLABOR means that labor is still going on. Without an end the time defaults to a
    // minute after the server's: opened at 10:00 for a patient with no row, the window shows a
    // start of 10:00 and an end of 10:01, which endsAfterStart accepts.
    const bool ended = !current.eof() && !current.text("ENDLABOR").isEmpty();
    const QDateTime end = ended ? current.field("ENDLABOR").toDateTime() : now.addSecs(60);
    // Limits are lifted before the values are set, so that those of an earlier state cannot hold
    // back the loaded dates.
    for (int i : {0, 1}) DTPicker1[i]->setEarliest(std::nullopt);
    for (int i : {2, 3}) DTPicker1[i]->setEarliest(std::nullopt);
    DTPicker1[0]->setValue(started);
    DTPicker1[1]->setValue(started);
    DTPicker1[2]->setValue(ended ? end : now);
    DTPicker1[3]->setValue(end);
    chkEnded->setChecked(ended);
  } catch (const std::exception& e) {
    // The error ends here and is not passed on, so Form_Load still goes on to set the enabled
    // state and the limits.
    ui::MsgBox::show(ErrorDescription(e), ui::Buttons::Ok, ui::Icon::Critical, "GetCurrentLaborData", this);
  }
}

void frmLabor::applyEnded() {
  DTPicker1[2]->setEnabled(chkEnded->isChecked());
  DTPicker1[3]->setEnabled(chkEnded->isChecked());
}

void frmLabor::setEarliestEnd() { SetEarliestEnd(DTPicker1[0], DTPicker1[1], DTPicker1[2], DTPicker1[3]); }

// Has three answers: true or false when the query ran, and no value when it failed. Rows already
// marked previous count too, since the query does not filter on that column.
std::optional<bool> frmLabor::hasLaborRow(const QString& IDNum) {
  try {
    return !context_.connection().open("SELECT TOP 1 1 FROM STATION..TBMOTHERLABOR WHERE IDNUM = ?", {IDNum}).eof();
  } catch (const std::exception& e) {
    ShowUnexpectedError(ErrorDescription(e), this);
    return std::nullopt;
  }
}

// Folds a failed query into false. Save calls hasLaborRow directly because it must tell the two
// apart.
bool frmLabor::CheckPreviousLaborDate(const QString& IDNum) { return hasLaborRow(IDNum).value_or(false); }

// The end must lie after the start, to the second; the end pickers count even
// while the end is not ticked.
bool frmLabor::endsAfterStart() const {
  const QDate startDate = DTPicker1[0]->date();
  const QDate endDate = DTPicker1[2]->date();
  if (startDate != endDate) return startDate < endDate;
  // The fixed-width, zero-padded text sorts in the same order as the time, so "09:05:00" is less
  // than "10:00:00". Parts of a second are dropped, and equal times are refused.
  return DTPicker1[3]->time().toString("HH:mm:ss") > DTPicker1[1]->time().toString("HH:mm:ss");
}

void frmLabor::Save() {
  if (idNum_.trimmed().isEmpty()) {
    info("Please select patient.", "Notification", this);
    return;
  }
  const auto showFailure = [this](const std::exception& e) {
    ui::MsgBox::show(ErrorDescription(e), ui::Buttons::Ok, ui::Icon::Critical, "lblheading_click", this);
  };
  std::optional<bool> previous;
  std::optional<Signature> signer;
  try {
    if (!endsAfterStart()) {
      info("Date/time labor ended must not be equal or earlier than date/time started labor.", "Notification", this);
      return;
    }
    // A test that cannot tell whether earlier rows exist writes nothing.
    previous = hasLaborRow(idNum_);
    if (!previous) return;
    // The question appears only when there are rows to replace, and any answer other than Yes
    // leaves them as they are.
    if (*previous &&
        ui::MsgBox::show("Previous labor record will be overwritten. Are you sure to perform this transaction?",
                         ui::Buttons::YesNo, ui::Icon::Information, "Confirmation", this,
                         ui::Answer::No) != ui::Answer::Yes)
      return;
    signer = ValidationLoop(context_, ValidationAction::SaveLaborData, this);
    if (!signer) return;
  } catch (const std::exception& e) {
    showFailure(e);
    return;
  }
  // Both optionals hold a value by now, as each empty one has already led to a return.
  const auto write = [&] { writeLabor(*previous, signer->userId); };
  if (!RunSave(context_.connection(), this, write, showFailure)) return;
  info("Mother successfully tagged as in labor.", "Notification", this);
  accept();
}

// The older rows marked previous and the new current row: both or neither.
void frmLabor::writeLabor(bool previous, const QString& signedBy) {
  db::Connection& connection = context_.connection();
  // Has to come before the insert: the statement marks every row of the patient, and run
  // afterwards it would mark the new one as well.
  if (previous) connection.execute("UPDATE STATION..TBMOTHERLABOR SET PREVIOUS = 1 WHERE IDNUM = ?", {idNum_});
  const QDateTime started = db::wallClock(DTPicker1[0]->date(), DTPicker1[1]->time());
  // An unticked end is stored as null, whatever the disabled end pickers show.
  const QVariant ended =
      chkEnded->isChecked() ? QVariant(db::wallClock(DTPicker1[2]->date(), DTPicker1[3]->time())) : QVariant();
  // The transaction date comes from the database server's clock through getdate(), not from the
  // workstation.
  connection.execute(
      "INSERT INTO STATION..TBMOTHERLABOR (IDNUM,STARTEDLABOR,ENDLABOR,TRANSDATE,USERID,HOSTNAME,PREVIOUS) "
      "VALUES (?,?,?,getdate(),?,HOST_NAME(),0)",
      {idNum_, started, ended, signedBy});
}
