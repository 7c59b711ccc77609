/*
 * Edits the single stored counter that gives the next charge-slip number. Each showing and
 * activation reads the counter into the box again, along with the station labels and the user's
 * right to the station search. Typed keys pass through the event filter first: number keys go on
 * to the box, while other keys that carry text store the number. Storing goes through
 * SetNextChargeSlip, and the box then takes the number that came back, which may differ from the
 * typed one.
 */
#include "frmChargeSlipVerification.h"

#include "ChargeSlip.h"
#include "CommonServices.h"
#include "StationContext.h"
#include "WindowParts.h"
#include "components/CodeSearch.h"
#include "components/CurrentUser.h"
#include "db/Connection.h"
#include "db/Money.h"
#include "ui/CharacterRule.h"
#include "ui/MsgBox.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace charges {

namespace {

// Keys the number box takes as typed; any other key checks the number.
bool typesIntoTheBox(const QKeyEvent& key) {
  // Backspace is let through before the character test, so that correcting a digit never counts as
  // a request to store.
  if (key.key() == Qt::Key_Backspace) return true;
  const QString text = key.text();
  // The rule gets the character alone, with empty values for the rest, so what the box already
  // holds plays no part here.
  return text.size() == 1 && ui::CharacterRule::numberKeys().takes(text.at(0), {}, 0, {});
}

}  // namespace

frmChargeSlipVerification::frmChargeSlipVerification(StationContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context) {
  setObjectName("frmChargeSlipVerification");
  setWindowTitle("Charge Slip Sequence Number");
  auto* layout = new QGridLayout(this);
  lblInfo[0] = new QLabel("Charge Slip #", this);
  lblInfo[1] = new QLabel("Nurse Station", this);
  txtChargeSlip = new QLineEdit(this);
  txtChargeSlip->setObjectName("txtChargeSlip");
  // Pasted and dropped text takes the number keys too; the window's own filter,
  // installed after, sees the typed keys first.
  ui::holdCharacterRule(txtChargeSlip, ui::CharacterRule::numberKeys());
  txtChargeSlip->installEventFilter(this);
  for (int i = 0; i < 2; ++i) {
    lblInfo[i]->setObjectName(QStringLiteral("lblInfo(%1)").arg(i));
    lblStation[i] = new QLabel(this);
    lblStation[i]->setObjectName(QStringLiteral("lblStation(%1)").arg(i));
    lblStation[i]->setFrameShape(QFrame::Panel);
    lblStation[i]->setFrameShadow(QFrame::Sunken);
  }
  imgSearch = AddSearchButton(this, "imgSearch", "Search Station", 0, 0, 315, 315);
  layout->addWidget(lblInfo[0], 0, 0);
  layout->addWidget(txtChargeSlip, 0, 1, 1, 2);
  layout->addWidget(lblInfo[1], 1, 0);
  layout->addWidget(lblStation[0], 1, 1);
  layout->addWidget(lblStation[1], 1, 2);
  layout->addWidget(imgSearch, 1, 3);
  auto* buttons = new QHBoxLayout;
  lblExit[1] = new QPushButton("Save", this);
  lblExit[0] = new QPushButton("Close", this);
  imgLegend = new QToolButton(this);
  imgLegend->setObjectName("imgLegend");
  imgLegend->setText("X");
  imgLegend->setToolTip("Close");
  buttons->addStretch();
  for (int i : {1, 0}) {
    lblExit[i]->setObjectName(QStringLiteral("lblExit(%1)").arg(i));
    // QDialog would otherwise let Enter click one of these buttons while the focus is on another
    // control.
    lblExit[i]->setAutoDefault(false);
    buttons->addWidget(lblExit[i]);
  }
  buttons->addWidget(imgLegend);
  layout->addLayout(buttons, 2, 0, 1, 4);
  layout->setColumnStretch(2, 1);
  lblStation[0]->setMinimumWidth(60);
  lblStation[1]->setMinimumWidth(200);

  for (int i = 0; i < 2; ++i) connectGuarded(lblExit[i], &QPushButton::clicked, this, [this, i] { lblExit_Click(i); });
  connectGuarded(imgSearch, &QToolButton::clicked, this, [this] { imgSearch_Click(); });
  connect(imgLegend, &QToolButton::clicked, this, &QDialog::reject);
}

// Fills the window even when it is shown without becoming active; an activation that follows loads
// it again.
void frmChargeSlipVerification::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  RunGuarded(this, [this] { Form_Activate(); });
}

bool frmChargeSlipVerification::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) RunGuarded(this, [this] { Form_Activate(); });
  return QDialog::event(event);
}

// Returning true swallows a key, false passes it on to the box. The apostrophe is tested first
// because it would otherwise count as a storing key.
bool frmChargeSlipVerification::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtChargeSlip && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Apostrophes never reach the box.
    if (key->text() == "'") return true;
    // Keys without text, such as the arrows or Shift, keep their usual effect in the box.
    if (typesIntoTheBox(*key) || key->text().isEmpty()) return false;
    // Other keys with text, such as Enter, store the number and are then dropped.
    RunGuarded(this, [this] { SaveNextChargeSlip(); });
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmChargeSlipVerification::loadCounter() {
  const db::Recordset r = context_.connection().open("Select Chargeslip from STATION..tbDRChargeSlip");
  // Without a counter row the box keeps what it shows.
  if (r.eof()) return;
  txtChargeSlip->clear();
  txtChargeSlip->setText(r.text("Chargeslip").trimmed());
}

void frmChargeSlipVerification::Form_Activate() {
  loadCounter();
  lblStation[0]->setText(context_.StationCode);
  lblStation[1]->setText(context_.StationName);
  const db::Recordset user = context_.connection().open(
      "Select Station From PASSWORD..tbPasswordMain Where EmployeeID = ?", {context_.CurrentUser->EmployeeCode()});
  // The search opens just for a user whose own station reads ALL; a user without a password row
  // gets it disabled.
  imgSearch->setEnabled(!user.eof() && user.text("Station").trimmed() == "ALL");
}

void frmChargeSlipVerification::SaveNextChargeSlip() {
  // Keeps the whole part of the number: 1250.75 is taken as 1250.
  const qlonglong typed = db::Money::leading(txtChargeSlip->text().trimmed()).units() / db::Money::kScale;
  if (typed <= 0) return;
  // The number that was stored replaces the typed one in the box before the message quotes it.
  const qlonglong stored = SetNextChargeSlip(context_, typed);
  txtChargeSlip->setText(QString::number(stored));
  ui::MsgBox::show("Available Charge Slip Number : " + txtChargeSlip->text().trimmed(), ui::Buttons::Ok,
                   ui::Icon::Information, "Notification", this);
}

void frmChargeSlipVerification::imgSearch_Click() {
  // A cancelled search leaves labels and counter as they were.
  if (!context_.CodeSearch->SearchListing(QString(), components::ListStations)) return;
  lblStation[0]->setText(context_.CodeSearch->StationRecord.ResultCode);
  lblStation[1]->setText(context_.CodeSearch->StationRecord.Station);
  // The counter query takes no station, so the pick changes the labels alone. Reading the counter
  // first means that the stored number is checked, not one left typed in the box.
  loadCounter();
  SaveNextChargeSlip();
}

void frmChargeSlipVerification::lblExit_Click(int Index) {
  if (Index == 1) SaveNextChargeSlip();
  // Both buttons end in accept, so the dialog's result does not tell Save from Close. Save closes
  // even when the box held nothing to store.
  accept();
}

}  // namespace charges
