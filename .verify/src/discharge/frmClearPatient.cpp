/*
 * Shows one discharge notice and lets the user clear it with a short remark. The constructor only
 * builds the empty window; Form_Load must follow, since it fills the boxes and decides whether
 * saving is possible. Saving takes the admission number from the loaded box and the user from the
 * session, and closes the window once the database has accepted the clearing. A notice already
 * cleared is shown with its remarks locked and saving disabled.
 */
#include "frmClearPatient.h"

#include "CommonServices.h"
#include "DischargeNotice.h"
#include "UserSession.h"
#include "components/CurrentUser.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "db/Recordset.h"
#include "ui/MsgBox.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace discharge {

namespace {

QLineEdit* box(const char* name, QWidget* parent, bool typed = false) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  // Read-only stops typing but not setText, so Form_Load can still fill these boxes.
  edit->setReadOnly(!typed);
  return edit;
}

QPlainTextEdit* lines(const char* name, QWidget* parent) {
  auto* edit = new QPlainTextEdit(parent);
  edit->setObjectName(name);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab moves on to the next field instead of putting a tab character into the remarks.
  edit->setTabChangesFocus(true);
  edit->setMaximumHeight(60);
  return edit;
}

QGroupBox* frame(const QString& caption, const QList<QPair<QString, QWidget*>>& rows, QWidget* parent) {
  auto* group = new QGroupBox(caption, parent);
  auto* form = new QFormLayout(group);
  // Adding a field to the form makes the group box its parent, although it was created as a child
  // of the dialog.
  for (const auto& [label, field] : rows) form->addRow(label, field);
  return group;
}

// A date of the notice as the workstation shows it; Null shows nothing.
QString shown(const db::Recordset& rs, const QString& column) {
  return db::toUsDateOrDateTimeText(rs.field(column).toDateTime());
}

}  // namespace

frmClearPatient::frmClearPatient(UserSession& session, const QString& IDNum, QWidget* parent)
    : QDialog(parent), session_(session), idNum_(IDNum) {
  setObjectName("frmClearPatient");
  setWindowTitle("Clear Patient");
  setModal(true);
  setProperty("IDNum", IDNum);

  auto* heading = new QLabel("Clear Patient for Discharge", this);
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  heading->setFont(bold);

  txtHospNo = box("txtHospNo", this);
  txtAdmNo = box("txtAdmNo", this);
  txtAdmDate = box("txtAdmDate", this);
  txtRoomNo = box("txtRoomNo", this);
  txtDoctor = box("txtDoctor", this);
  txtSname = box("txtSname", this, true);
  txtFname = box("txtFname", this);
  txtMname = box("txtMname", this);
  txtNoticeDate = box("txtNoticeDate", this);
  txtOrderDate = box("txtOrderDate", this);
  txtDischargeNurse = box("txtDischargeNurse", this);
  txtRemarks = lines("txtRemarks", this);
  txtRemarks->setReadOnly(true);
  txtClearDate = box("txtClearDate", this);
  txtClearedBy = box("txtClearedBy", this);
  txtClearRemarks = lines("txtClearRemarks", this);
  cmdSave = new QPushButton("&Save", this);
  cmdSave->setObjectName("cmdSave");
  cmdIgnore = new QPushButton("&Ignore", this);
  cmdIgnore->setObjectName("cmdIgnore");
  // Push buttons in a dialog are auto-default otherwise, and Enter in one of the line edits could
  // then trigger Save.
  for (QPushButton* button : {cmdSave, cmdIgnore}) button->setAutoDefault(false);

  auto* grid = new QGridLayout;
  grid->addWidget(frame("Hospital Information",
                        {{"Hospital No.", txtHospNo},
                         {"Admission No.", txtAdmNo},
                         {"Admission Date", txtAdmDate},
                         {"Room No.", txtRoomNo},
                         {"Attending Doctor", txtDoctor}},
                        this),
                  0, 0);
  grid->addWidget(
      frame("Patient Name", {{"Last Name ", txtSname}, {"First Name  ", txtFname}, {"Middle Name ", txtMname}}, this),
      0, 1);
  grid->addWidget(frame("Notice Information",
                        {{"Notice Date/Time ", txtNoticeDate},
                         {"Order Date/Time ", txtOrderDate},
                         {"Discharge Nurse", txtDischargeNurse},
                         {"Remarks", txtRemarks}},
                        this),
                  1, 0);
  grid->addWidget(
      frame("Clearing Information",
            {{"Cleared Date:", txtClearDate}, {"Cleared by:", txtClearedBy}, {"Remarks", txtClearRemarks}}, this),
      1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSave);
  buttons->addWidget(cmdIgnore);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  resize(720, 420);

  // The remarks come first in the tab order.
  setTabOrder(txtClearRemarks, cmdSave);
  txtClearRemarks->setFocus();
  // The plain text editor has no maximum length of its own, so the limit is applied after each
  // change.
  connect(txtClearRemarks, &QPlainTextEdit::textChanged, this, &frmClearPatient::limitClearRemarks);
  connectGuarded(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(cmdIgnore, &QPushButton::clicked, this, &QDialog::reject);
}

void frmClearPatient::limitClearRemarks() {
  const QString text = txtClearRemarks->toPlainText();
  // Text of up to 30 characters is left alone. A pasted text of 45 keeps its first 30; a character
  // typed in the middle of a full box pushes the last one out.
  if (text.size() <= kClearRemarksLength) return;
  // Setting the text would emit textChanged again and call this method from within itself.
  const QSignalBlocker blocker(txtClearRemarks);
  txtClearRemarks->setPlainText(text.left(kClearRemarksLength));
  // Replacing the text puts the cursor back at the start, so it is moved to the end for typing to
  // go on.
  txtClearRemarks->moveCursor(QTextCursor::End);
}

void frmClearPatient::Form_Load() {
  RunGuarded(this, [this] {
    const db::Recordset rs = LoadNoticeDetail(session_.connection(), idNum_);
    // Without a notice there is nothing to clear.
    if (rs.eof()) {
      cmdSave->setEnabled(false);
      return;
    }
    txtHospNo->setText(rs.text("HospNum"));
    // Save sends the number in this box, not idNum_, so the box must be filled before a clearing
    // can be saved.
    txtAdmNo->setText(rs.text("IDNum"));
    txtAdmDate->setText(shown(rs, "AdmDate"));
    txtRoomNo->setText(rs.text("RoomID"));
    txtDoctor->setText(rs.text("Doctor"));
    txtSname->setText(rs.text("LastName"));
    txtFname->setText(rs.text("FirstName"));
    txtMname->setText(rs.text("MiddleName"));
    txtNoticeDate->setText(shown(rs, "Noticedate"));
    txtOrderDate->setText(shown(rs, "OrderedDate"));
    txtDischargeNurse->setText(rs.text("DischargeNurse"));
    txtRemarks->setPlainText(rs.text("Remarks"));
    const components::CurrentUser& user = *session_.CurrentUser;
    // Without a stored user, the box shows who would be clearing now, in the form "(code) name";
    // otherwise it shows the stored value as it is.
    txtClearedBy->setText(rs.field("UserID").isNull() ? "(" + user.EmployeeCode() + ") " + user.EmployeeName()
                                                      : rs.text("UserID"));
    // No clear date means the notice is still waiting. The early return leaves the remarks
    // editable and Save enabled.
    if (rs.field("ClearDate").isNull()) {
      txtClearDate->setText("For clearing");
      return;
    }
    txtClearDate->setText(shown(rs, "ClearDate"));
    // Stored remarks pass through limitClearRemarks as well, so more than 30 characters would be
    // shown cut.
    txtClearRemarks->setPlainText(rs.text("ClearRemarks"));
    txtClearRemarks->setReadOnly(true);
    cmdSave->setEnabled(false);
    // Only the caption changes; the button still rejects the dialog.
    cmdIgnore->setText("&Close");
  });
}

void frmClearPatient::cmdSave_Click() {
  db::Connection& connection = session_.connection();
  // Override cursors are stacked, so this one needs exactly one restore: in the error handler on
  // failure, or after the check below on success.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool cleared = RunSave(
      connection, this,
      [&] {
        ClearPatientForDischarge(connection, txtAdmNo->text(), session_.CurrentUser->EmployeeCode(),
                                 txtClearRemarks->toPlainText());
      },
      [this](const std::exception& error) {
        // Restored before the message, so the error box does not appear under the wait cursor.
        QApplication::restoreOverrideCursor();
        ShowUnexpectedError(ErrorDescription(error), this);
      });
  // The window stays open after a failure, with the typed remarks kept for another try.
  if (!cleared) return;
  QApplication::restoreOverrideCursor();
  ui::MsgBox::show("Patient has been cleared for discharge.", ui::Buttons::Ok, ui::Icon::Information, QString(), this);
  // Ends the dialog as accepted, which a caller can tell from the rejection that cmdIgnore gives.
  accept();
}

}  // namespace discharge
