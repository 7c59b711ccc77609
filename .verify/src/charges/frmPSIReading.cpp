/*
 * Works out the oxygen taken from a tank as its initial reading less its last one, and writes the
 * checked readings into the caller's grid row. TakeOxygenReadings drives it: it marks the row,
 * lends the dialog the grid and row, runs it modally and returns the consumption. Inside, Enter
 * moves the work along: the tank lookup unlocks the readings that showEvent locked, and each
 * reading is checked as it is entered. Save checks everything again, because Tab or the mouse can
 * leave a box without Enter, and only then writes the row.
 */
#include "frmPSIReading.h"

#include "ChargeLookup.h"
#include "CommonServices.h"
#include "HospitalSettings.h"
#include "StationContext.h"
#include "db/Connection.h"
#include "db/Money.h"
#include "ui/FlexGrid.h"
#include "ui/KeyFilter.h"
#include "ui/ModalRunner.h"
#include "ui/MsgBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

namespace charges {

using db::Money;

namespace {

const QString kReadingTitle = QStringLiteral("Notification");

// A reading as typed: the number at the start of the text, 0 without one.
Money reading(const QLineEdit* box) { return Money::leading(box->text()); }

// The whole number nearest to the value, a half going to the even neighbour.
qint64 roundHalfEven(Money value) {
  const qint64 units = value.units();
  qint64 whole = units / Money::kScale;
  const qint64 rest = units % Money::kScale;
  // The rest is doubled so that a half can be compared in whole units, and its sign is dropped
  // because % keeps the sign of the dividend. 2.5 stays at 2, 3.5 becomes 4 and -3.5 becomes -4.
  const qint64 twice = 2 * (rest < 0 ? -rest : rest);
  const qint64 step = units < 0 ? -1 : 1;
  if (twice > Money::kScale || (twice == Money::kScale && whole % 2 != 0)) whole += step;
  return whole;
}

}  // namespace

frmPSIReading::frmPSIReading(StationContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), context_(context) {
  setObjectName("frmPSIReading");
  setWindowTitle("OXYGEN PSI READING");
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel("OXYGEN PSI READING", this);
  heading->setStyleSheet("font-weight: bold;");
  layout->addWidget(heading);
  lblCode = new QLabel(this);
  lblCode->setObjectName("lblCode");
  lblDescription = new QLabel(this);
  lblDescription->setObjectName("lblDescription");
  layout->addWidget(lblCode);
  layout->addWidget(lblDescription);

  auto* boxes = new QGridLayout;
  // Each entry holds the address of a member pointer, so the loop can create the box and store it
  // in its member.
  const struct {
    QLineEdit** box;
    const char* name;
    const char* label;
  } fields[] = {{&txtTank, "txtTank", "Tank #"},
                {&txtInitialReading, "txtInitialReading", "Initial Reading"},
                {&txtLastReading, "txtLastReading", "Last Reading"}};
  int row = 0;
  for (const auto& f : fields) {
    *f.box = new QLineEdit(this);
    (*f.box)->setObjectName(f.name);
    // Digits, "." and "/" only: never an apostrophe.
    ui::KeyFilter::install(*f.box, ui::KeyFilter::NumberKeys);
    (*f.box)->installEventFilter(this);
    boxes->addWidget(new QLabel(f.label, this), row, 0);
    boxes->addWidget(*f.box, row++, 1);
  }
  boxes->addWidget(new QLabel("Qty. Consumed", this), row, 0);
  lblConsumed = new QLabel(this);
  lblConsumed->setObjectName("lblConsumed");
  boxes->addWidget(lblConsumed, row, 1);
  layout->addLayout(boxes);

  auto* actions = new QHBoxLayout;
  imgLegend = new QLabel("X", this);
  imgLegend->setObjectName("imgLegend");
  imgLegend->setToolTip("Exit");
  imgLegend->installEventFilter(this);
  actions->addWidget(imgLegend);
  actions->addStretch();
  const char* captions[] = {"&Close", "&Save"};
  for (int i = 0; i < 2; ++i) {
    // Flat captions as the mouse knows them, highlighted while it is over one;
    // buttons to the keyboard: Tab reaches them, Enter or Space or Alt and the
    // underlined letter presses them, and the focus shows as a dotted frame.
    lblExit[i] = new QPushButton(captions[i], this);
    lblExit[i]->setObjectName(QStringLiteral("lblExit(%1)").arg(i));
    lblExit[i]->setFlat(true);
    lblExit[i]->setStyleSheet(
        "QPushButton { padding: 2px 8px; border: 1px solid transparent; }"
        " QPushButton:hover { color: blue; text-decoration: underline; }"
        " QPushButton:focus { border: 1px dotted black; }");
    lblExit[i]->setCursor(Qt::PointingHandCursor);
    actions->addWidget(lblExit[i]);
  }
  connectGuarded(lblExit[0], &QPushButton::clicked, this, [this] { CloseWithoutReadings(); });
  connectGuarded(lblExit[1], &QPushButton::clicked, this, [this] { Save(); });
  layout->addLayout(actions);
  // Enter on the last reading moves on to Save, as Tab does.
  setTabOrder(txtTank, txtInitialReading);
  setTabOrder(txtInitialReading, txtLastReading);
  setTabOrder(txtLastReading, lblExit[1]);
  setTabOrder(lblExit[1], lblExit[0]);
}

void frmPSIReading::showEvent(QShowEvent* event) {
  consumption_ = 0;
  lblCode->setText(" " + Code);
  lblDescription->setText(" " + Description);
  txtTank->clear();
  txtInitialReading->clear();
  txtLastReading->clear();
  lblConsumed->clear();
  // Read-only until LookUpOxygenTank decides which readings may be typed.
  txtInitialReading->setReadOnly(true);
  txtLastReading->setReadOnly(true);
  txtTank->setFocus();
  QDialog::showEvent(event);
}

bool frmPSIReading::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    // A QLabel has no clicked signal, so the "X" is worked by the release of the mouse. The filter
    // also sees releases over the three boxes and passes them on.
    if (watched == imgLegend) reject();
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Key_Return is the main Enter key, Key_Enter the one on the number pad.
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  if (watched == txtTank) {
    RunGuarded(this, [this] { LookUpOxygenTank(); });
  } else if (watched == txtInitialReading) {
    InitialReadingEntered();
  } else if (watched == txtLastReading) {
    LastReadingEntered();
  } else {
    return false;
  }
  // The key stops here. Passed on, Enter in a line edit would reach the QDialog, which presses its
  // default button.
  return true;
}

// The text is selected after the message closes, so that the next typing replaces the refused
// reading.
void frmPSIReading::refuse(const QString& text, QLineEdit* box) {
  ui::MsgBox::show(text, ui::Buttons::Ok, ui::Icon::Critical, kReadingTitle, this);
  box->selectAll();
  box->setFocus();
}

// Lifts both locks a box can have: read-only from showEvent, and disabled from an earlier tank
// lookup.
void frmPSIReading::openReadings(QLineEdit* focus) {
  for (QLineEdit* box : {txtInitialReading, txtLastReading}) {
    box->setEnabled(true);
    box->setReadOnly(false);
  }
  focus->setFocus();
}

// Clears the results of the previous tank first, so that they cannot be saved under the new
// number. Then there are three outcomes: both readings are typed, only the last one is typed, or
// the tank is refused and neither is opened.
void frmPSIReading::LookUpOxygenTank() {
  txtInitialReading->clear();
  txtLastReading->clear();
  lblConsumed->clear();
  const QString tank = txtTank->text().trimmed();
  if (tank.isEmpty()) {
    ui::MsgBox::show("Please enter Tank #.", ui::Buttons::Ok, ui::Icon::Information, kReadingTitle, this);
    return;
  }
  // For this client a tank is found by its number alone, and the item's name is joined in for the
  // message about a tank of another item. For the others the record must also belong to the item
  // being charged.
  const bool yez = context_.Hospital.ClientName == "YEZ";
  const db::Recordset last = yez ? context_.connection().open(
                                       "SELECT top 1 CSR.*,OT.OTHERREVENUE AS ITEMNAME From INVENTORY..tbCSROxygen CSR "
                                       "LEFT OUTER JOIN BUILD_FILE..TBCOOTHERREVENUE OT ON OT.OTHERREVENUEID = "
                                       "CSR.ITEMID WHERE TankNum = ? ORDER BY TransDate DESC",
                                       {tank})
                                 : context_.connection().open(
                                       "SELECT top 1 * From INVENTORY..tbCSROxygen Where ItemID = ? and TankNum = ? "
                                       "ORDER BY ItemID, TransDate DESC",
                                       {Code.trimmed(), tank});
  if (last.eof()) {
    openReadings(txtInitialReading);
    return;
  }
  const Money initial = last.money("InitialR");
  const Money lastReading = last.money("LastR");
  // The newest record left nothing in the tank. YEZ refuses such a tank and locks both readings;
  // elsewhere both are typed afresh, as for a tank without a record.
  if (lastReading <= Money()) {
    if (!yez) {
      openReadings(txtInitialReading);
      return;
    }
    ui::MsgBox::show("This Tank # is already consumed. Please enter a new Tank #.", ui::Buttons::Ok,
                     ui::Icon::Information, kReadingTitle, this);
    txtTank->clear();
    txtInitialReading->setEnabled(false);
    txtLastReading->setEnabled(false);
    return;
  }
  // The usual case: the tank goes on where its last use ended. A record of 2000 down to 1500 fills
  // in 1500 as the initial reading, and only the last reading is typed.
  if (initial - lastReading >= Money()) {
    if (yez && last.text("ItemID") != Code) {
      ui::MsgBox::show("This tank number is for " + last.text("ITEMNAME") +
                           ". Please make sure the right tank is entered and the corresponding measurement is correct.",
                       ui::Buttons::Ok, ui::Icon::Information, kReadingTitle, this);
      return;
    }
    txtInitialReading->setText(lastReading.text());
    txtInitialReading->setReadOnly(true);
    // Disabled, not just read-only: IsInitialReadingValid takes a disabled box as a sign that the
    // reading came from the history, and sends the focus to the last reading instead.
    txtInitialReading->setEnabled(false);
    txtTank->setText(last.text("TankNum"));
    txtLastReading->setEnabled(true);
    txtLastReading->setReadOnly(false);
    txtLastReading->setFocus();
    return;
  }
  // A last reading above the initial one: the history cannot be trusted.
  openReadings(txtInitialReading);
}

bool frmPSIReading::InitialReadingEntered() {
  if (reading(txtInitialReading) <= Money()) {
    ui::MsgBox::show("INVALID Initial Reading! It should be > 0", ui::Buttons::Ok, ui::Icon::Critical, kReadingTitle,
                     this);
    txtInitialReading->setFocus();
    return false;
  }
  // A last reading not yet typed counts as 0 and passes. Equal readings pass here as well; the
  // check of the last reading refuses them.
  if (reading(txtLastReading) > reading(txtInitialReading)) {
    refuse("INVALID Initial Reading! It should be > Last Reading", txtInitialReading);
    return false;
  }
  focusNextChild();
  return true;
}

// A blank box reads as 0 and passes here, showing the whole initial reading as consumed;
// IsLastReadingValid refuses the blank when saving.
bool frmPSIReading::LastReadingEntered() {
  if (reading(txtLastReading) < Money()) {
    ui::MsgBox::show("INVALID Last Reading! It should be >= 0", ui::Buttons::Ok, ui::Icon::Critical, kReadingTitle,
                     this);
    txtLastReading->setFocus();
    return false;
  }
  if (reading(txtInitialReading) <= reading(txtLastReading)) {
    refuse("INVALID Last Reading! It should be < Initial Reading", txtLastReading);
    return false;
  }
  lblConsumed->setText((reading(txtInitialReading) - reading(txtLastReading)).text());
  focusNextChild();
  return true;
}

// The rule of InitialReadingEntered for use by Save: on success it leaves the focus where it is.
bool frmPSIReading::IsInitialReadingValid() {
  QString refusal;
  if (reading(txtInitialReading) <= Money())
    refusal = "INVALID Initial Reading! It should be greater than zero(0)";
  else if (reading(txtLastReading) > reading(txtInitialReading))
    refusal = "INVALID Initial Reading! It should be greater than the Last Reading";
  if (refusal.isEmpty()) return true;
  // An initial reading from the tank's history cannot be corrected: the last one can.
  refuse(refusal, txtInitialReading->isEnabled() ? txtInitialReading : txtLastReading);
  return false;
}

bool frmPSIReading::IsLastReadingValid() {
  QString refusal;
  if (txtLastReading->text().trimmed().isEmpty() || reading(txtLastReading) < Money())
    refusal = "INVALID Last Reading! It should be greater than zero or equal to zero(0).";
  else if (reading(txtInitialReading) <= reading(txtLastReading))
    refusal = "INVALID Last Reading! It should be less than the Initial Reading";
  if (!refusal.isEmpty()) {
    refuse(refusal, txtLastReading);
    return false;
  }
  // Worked out again because a reading may have changed since Enter was last pressed, and Save
  // takes the consumption from this label.
  lblConsumed->setText((reading(txtInitialReading) - reading(txtLastReading)).text());
  return true;
}

void frmPSIReading::Save() {
  // The order matters: the second check fills lblConsumed, which is read below. Together they make
  // sure that the initial reading is above the last, so the consumption is never negative.
  if (!IsInitialReadingValid() || !IsLastReadingValid()) return;
  // The tank number is stored with the readings: a blank or non-numeric one names no tank.
  if (!Money::strict(txtTank->text())) {
    ui::MsgBox::show("Please enter Tank #.", ui::Buttons::Ok, ui::Icon::Information, kReadingTitle, this);
    txtTank->setFocus();
    return;
  }
  // From 1500 down to 1200.5 is 299.5, which becomes 300; 298.5 becomes 298.
  const qint64 consumption = roundHalfEven(Money::leading(lblConsumed->text().trimmed()));
  // The consumption is handed back as a qint16, which ends at 32767. This is tested before
  // writeRow, so a refused consumption leaves the caller's row as it was.
  if (consumption > std::numeric_limits<qint16>::max()) {
    refuse("INVALID Last Reading! The consumption is too large.", txtLastReading);
    return;
  }
  writeRow(txtInitialReading->text(), txtLastReading->text(), txtTank->text());
  consumption_ = static_cast<qint16>(consumption);
  accept();
}

void frmPSIReading::CloseWithoutReadings() {
  // Turns the "1" that TakeOxygenReadings set before the dialog opened into "0". Without a grid
  // only the consumption is reset.
  if (Grid) MarkOxygenRow(*Grid, SelectedRow, "0");
  consumption_ = 0;
  reject();
}

// Leaves the PSI mark alone, since TakeOxygenReadings has already set it to "1".
void frmPSIReading::writeRow(const QString& initial, const QString& last, const QString& tank) {
  if (!Grid) return;
  Grid->setTextMatrix(SelectedRow, ColPSIInitial, initial);
  Grid->setTextMatrix(SelectedRow, ColPSILast, last);
  Grid->setTextMatrix(SelectedRow, ColTank, tank);
}

std::optional<qint16> TakeOxygenReadings(StationContext& context, ui::FlexGrid& grid, int row, QWidget* parent) {
  // On No the row is not touched: a mark and readings it already holds stay.
  if (ui::MsgBox::show("Is this a PSI Oxygen?", ui::Buttons::YesNo, ui::Icon::Question, "Confirmation", parent,
                       ui::Answer::No) == ui::Answer::No)
    return std::nullopt;
  // Has to come before the dialog runs, because it also empties the readings; afterwards it would
  // wipe what Save wrote.
  MarkOxygenRow(grid, row, "1");
  frmPSIReading dialog(context, parent);
  dialog.Code = grid.textMatrix(row, ColCode);
  dialog.Description = grid.textMatrix(row, ColDescription);
  // The dialog only borrows the grid, and it ends with this function, so the grid has to live just
  // as long as the modal run.
  dialog.Grid = &grid;
  dialog.SelectedRow = row;
  // The result of the run is not needed: consumption() is above 0 only after a Save.
  ui::ModalRunner::exec(dialog);
  return dialog.consumption();
}

void MarkOxygenRow(ui::FlexGrid& grid, int row, const QString& mark) {
  grid.setTextMatrix(row, ColPSIMark, mark);
  // Relies on the initial reading, last reading and tank columns standing next to each other in
  // this order; a column placed between them would be emptied too.
  for (int col = ColPSIInitial; col <= ColTank; ++col) grid.setTextMatrix(row, col, QString());
}

}  // namespace charges
