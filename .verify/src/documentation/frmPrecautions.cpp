/*
 * Shows a stay's precautions read-only and lets a user who signs change them. Form_Load fills the
 * text and is separate from the constructor, so a window that is built but not loaded shows an
 * empty box. The second button switches the window to editing on its first click and saves on the
 * next. A save runs confirmation, signature, then writePrecautions inside RunSave, and the dialog
 * accepts only when all of these succeed.
 */
#include "frmPrecautions.h"

#include "CommonServices.h"
#include "PatientBanner.h"
#include "StationContext.h"
#include "db/Connection.h"
#include "frmTransaction_UserValidation.h"
#include "ui/MsgBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <stdexcept>

namespace documentation {

namespace {

// The stay has no history row the precautions could be written to.
class NoHistoryRecord : public std::runtime_error {
 public:
  // A type of its own lets the failure report in save() tell this case from a database error.
  NoHistoryRecord() : std::runtime_error("no history record") {}
};

void information(const QString& text, const QString& title, QWidget* parent) {
  ui::MsgBox::show(text, ui::Buttons::Ok, ui::Icon::Information, title, parent);
}

}  // namespace

// The number is trimmed because writePrecautions looks at its last character; a trailing blank
// would hide a closing "B".
frmPrecautions::frmPrecautions(StationContext& context, const QString& IDNum, QWidget* parent)
    : QDialog(parent), context_(context), idNum_(IDNum.trimmed()) {
  setObjectName("frmPrecautions");
  setWindowTitle("Precautions Entry");
  setModal(true);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
  txtPrecautions = new QPlainTextEdit(this);
  txtPrecautions->setObjectName("txtPrecautions");
  txtPrecautions->setReadOnly(true);
  // The init capture gives each handler its own copy of the index, since the loop variable is gone
  // by the time a button is clicked.
  for (const auto& [index, caption] : {std::pair{0, "Close"}, std::pair{1, "Edit"}}) {
    cmdBtn[index] = new QPushButton(caption, this);
    cmdBtn[index]->setObjectName(QStringLiteral("cmdBtn(%1)").arg(index));
    connectGuarded(cmdBtn[index], &QPushButton::clicked, this, [this, i = index] { cmdBtn_Click(i); });
  }
  auto* heading = new QHBoxLayout;
  heading->addWidget(Image1);
  heading->addWidget(new QLabel("Please review the precautions that should be taken for the patient.", this), 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdBtn[1]);
  buttons->addWidget(cmdBtn[0]);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(heading);
  layout->addWidget(new QLabel("Precaution details:", this));
  layout->addWidget(txtPrecautions, 1);
  layout->addLayout(buttons);
  resize(460, 300);
}

void frmPrecautions::Form_Load() { txtPrecautions->setPlainText(GetPrecautions(context_, idNum_, this)); }

// The button's caption is the only record of the mode, so rewording "Save" here or in cmdBtn_Click
// alone would break the switch.
bool frmPrecautions::isEditing() const { return cmdBtn.at(1)->text() == "Save"; }

void frmPrecautions::cmdBtn_Click(int index) {
  if (index == 0) {
    reject();
  } else if (!isEditing()) {
    txtPrecautions->setReadOnly(false);
    txtPrecautions->setFocus();
    cmdBtn[1]->setText("Save");
  } else {
    save();
  }
}

void frmPrecautions::save() {
  if (ui::MsgBox::show("You are about to save the changes made. Do you want to continue?", ui::Buttons::YesNo,
                       ui::Icon::Information, "Confirmation", this) != ui::Answer::Yes)
    return;
  // Without a signature nothing is written, and the window stays in edit mode with the typed text.
  const std::optional<Signature> signer = frmTransaction_UserValidation::Sign(context_, this);
  if (!signer) return;
  const QString text = txtPrecautions->toPlainText();
  const auto reportFailure = [this](const std::exception& e) {
    if (dynamic_cast<const NoHistoryRecord*>(&e))
      information("Unable to save the precautions: the patient has no history record.", "Notification", this);
    else
      ShowUnexpectedError(ErrorDescription(e), this);
  };
  // A false result keeps the dialog open so the text is not lost; the success message and accept()
  // must stay behind this check.
  if (!RunSave(
          context_.connection(), this, [&] { writePrecautions(text, signer->userId); }, reportFailure))
    return;
  information("Successfully updated precautions for the patient.", "Notification", this);
  accept();
}

// The update and its log line together; a stay without a history row changes
// nothing, so it logs nothing either.
void frmPrecautions::writePrecautions(const QString& text, const QString& signedBy) {
  // "1234B" goes to the outpatient table, "1234" to the other. Only these two fixed names are
  // joined into the SQL; the text and the number are bound as parameters.
  const bool visit = idNum_.endsWith('B');
  db::Connection& connection = context_.connection();
  const QString table = visit ? "PATIENT_DATA..TBOUTPATIENTHISTORY" : "PATIENT_DATA..TBPATIENTHISTORY";
  // Checked first because an UPDATE that matches no row raises no error, and the log would then
  // record a change that never happened.
  if (connection.open("SELECT 1 FROM " + table + " WHERE IDNUM = ?", {idNum_}).eof()) throw NoHistoryRecord();
  connection.execute("UPDATE " + table + " SET PRECAUTIONS = ? WHERE IDNUM = ?", {text, idNum_});
  AppendStationLog(context_, idNum_, "UPDATE PRECAUTIONS: " + text, signedBy, "DR");
}

}  // namespace documentation
