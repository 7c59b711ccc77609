/*
 * Takes a second person's ID and access code in a small dialog and leaves the outcome in the
 * shared StationContext. Showing the window clears the earlier outcome and sets its height from
 * the mode. Enter moves from the ID to the code box and from there runs the same check as OK. That
 * check asks the database for a matching user, demands a reason when cancelling, and writes
 * ValidatedUserID as its last step before closing. A caller sets the mode before each showing,
 * because closing the window resets it.
 */
#include "frmTransaction_UserValidation.h"

#include "CommonServices.h"
#include "StationContext.h"
#include "components/Crypt.h"
#include "frmCMRemarks.h"
#include "ui/KeyFilter.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

// The index goes into the object name in array style: index 2 gives "lblHeading(2)".
QLabel* heading(QWidget* parent, int index, const QString& text, const QString& style) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QStringLiteral("lblHeading(%1)").arg(index));
  label->setStyleSheet(style);
  return label;
}

QLineEdit* codeBox(QWidget* parent, const QString& name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setStyleSheet("font: 14.25pt 'Arial'; color: #0000ff;");
  return box;
}

bool isEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

}  // namespace

// The procedure compares the code in encrypted form, so the typed code is trimmed and run through
// Crypt first. No returned row means the user is refused and gives nullopt. Otherwise the name is
// built as "Last, First Middle"; an empty middle name leaves a blank at the end.
std::optional<QString> CheckUserDepartmentAccess(StationContext& context, const QString& userId,
                                                 const QString& accessCode) {
  const QString cipher = components::Crypt("E", components::kAccessCodeKey, accessCode.trimmed()).trimmed();
  const db::Recordset user = context.connection().call("Station..sp_Check_User_Department_Access",
                                                       {userId.trimmed(), cipher, context.DepartmentCode});
  if (user.eof()) return std::nullopt;
  return user.text("LastName") + ", " + user.text("FirstName") + " " + user.text("MiddleName");
}

// Code and name are trimmed so that padding does not show: "ICU " and "Intensive Care" give
// "(ICU-Intensive Care)".
QString UnauthorizedUserMessage(const StationContext& context) {
  return "Unauthorized User for this department(" + context.StationCode.trimmed() + "-" +
         context.StationName.trimmed() + ")";
}

frmTransaction_UserValidation::frmTransaction_UserValidation(StationContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  setObjectName("frmTransaction_UserValidation");
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setStyleSheet("frmTransaction_UserValidation { border: 1px solid #404040; }");
  // This is the height of normal mode. The OK button starts at 3660 and so lies below the 2505
  // edge, leaving Enter in the code box as the way to sign; at 4155 both the reason and the button
  // (down to 4095) come into view.
  setFixedSize(ui::twipsToPixels(3465), ui::twipsToPixels(kNormalHeight));

  Shape1 = new QFrame(this);
  Shape1->setObjectName("Shape1");
  Shape1->setStyleSheet("background-color: rgb(0, 0, 160);");
  ui::placeTwips(Shape1, 0, 0, 4605, 435);
  shpLogin = new QFrame(this);
  shpLogin->setObjectName("shpLogin");
  shpLogin->setStyleSheet("background-color: rgb(229, 229, 229);");
  ui::placeTwips(shpLogin, 105, 495, 3285, 1875);

  lblHeading[0] = heading(this, 0, "Access Code Entry", "color: white; font: bold 12pt 'Arial';");
  ui::placeTwips(lblHeading[0], 180, 60, 3045, 375);
  lblHeading[1] = heading(this, 1, "Please sign in to validate user...", "font: 9.75pt 'Arial';");
  ui::placeTwips(lblHeading[1], 300, 540, 3465 - 300, 375);
  lblHeading[2] = heading(this, 2, "User Code / ID", "color: #0000ff; font: 9pt 'Arial';");
  ui::placeTwips(lblHeading[2], 180, 1170, 1785, 375);
  lblHeading[3] = heading(this, 3, "User Password", "color: #0000ff; font: 9pt 'Arial';");
  ui::placeTwips(lblHeading[3], 180, 1680, 1785, 375);

  txtUserID = codeBox(this, "txtUserID");
  ui::placeTwips(txtUserID, 1500, 1110, 1695, 375);
  txtAccessCode = codeBox(this, "txtAccessCode");
  txtAccessCode->setEchoMode(QLineEdit::Password);
  ui::placeTwips(txtAccessCode, 1500, 1620, 1695, 360);

  fraRemarks = new QGroupBox("Reason of Cancellation/Return", this);
  fraRemarks->setObjectName("fraRemarks");
  fraRemarks->setStyleSheet(
      "QGroupBox { font: bold 8.25pt 'MS Sans Serif'; background-color: rgb(224, 224, 224); }"
      "QGroupBox::title { color: rgb(128, 0, 0); }");
  ui::placeTwips(fraRemarks, 60, 2460, 3375, 1155);
  txtRemarks = new QPlainTextEdit(fraRemarks);
  txtRemarks->setObjectName("txtRemarks");
  txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtRemarks->setTabChangesFocus(true);
  ui::placeTwips(txtRemarks, 60, 180, 2895, 915);
  Command1 = new QToolButton(fraRemarks);
  Command1->setObjectName("Command1");
  Command1->setToolTip("Search CM Remarks");
  Command1->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  ui::placeTwips(Command1, 3000, 120, 315, 315);

  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  // Without this, Enter in another control of the dialog could press OK by default.
  cmdOK->setAutoDefault(false);
  ui::placeTwips(cmdOK, 2580, 3660, 855, 435);

  setTabOrder(txtUserID, txtAccessCode);
  setTabOrder(txtAccessCode, txtRemarks);
  setTabOrder(txtRemarks, Command1);
  setTabOrder(Command1, cmdOK);

  // The window sees every key first: no apostrophe reaches any box.
  ui::KeyFilter::install(this);
  txtUserID->installEventFilter(this);
  txtAccessCode->installEventFilter(this);

  connect(cmdOK, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { cmdOK_Click(); }); });
  connect(Command1, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { Command1_Click(); }); });
}

// The mode is read here to choose the height, so setPostOrCancel has to come before the window is
// shown.
void frmTransaction_UserValidation::showEvent(QShowEvent* event) {
  // Each showing answers its own caller: nothing of an earlier signing survives.
  context_.ValidatedUserID.clear();
  context_.ValidatedUserName.clear();
  context_.ValidationRemarks.clear();
  context_.SupervisorID.clear();
  setFixedHeight(ui::twipsToPixels(postOrCancel_ != 0 ? kCancellationHeight : kNormalHeight));
  QDialog::showEvent(event);
  txtUserID->setFocus();
}

// Gives Enter, on the main keys or the keypad, its own meaning in the two boxes. Returning true
// uses the key up, so the dialog does not act on it a second time.
bool frmTransaction_UserValidation::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
    if (watched == txtUserID) {
      txtAccessCode->setFocus(Qt::TabFocusReason);
      return true;
    }
    if (watched == txtAccessCode) {
      RunGuarded(this, [this] { cmdOK_Click(); });
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Writes the name on both outcomes: a refusal replaces an earlier name with an empty one. The ID
// is left to cmdOK_Click, which may still want a reason.
bool frmTransaction_UserValidation::ValidateUserAccess() {
  const std::optional<QString> name = CheckUserDepartmentAccess(context_, txtUserID->text(), txtAccessCode->text());
  context_.ValidatedUserName = name.value_or(QString());
  return name.has_value();
}

// ValidatedUserID is emptied first and filled at the very end, so every early way out leaves it
// empty and the caller reads that as not signed.
void frmTransaction_UserValidation::cmdOK_Click() {
  context_.ValidatedUserID.clear();
  bool valid = false;
  // Two results are kept apart: RunGuarded tells whether the check could run, while valid tells
  // whether it found the user.
  if (!RunGuarded(this, [this, &valid] { valid = ValidateUserAccess(); })) {
    // The check itself failed: nobody signed, and the caller's loop decides.
    context_.ValidatedUserName.clear();
    done(QDialog::Rejected);
    return;
  }
  if (!valid) {
    ui::MsgBox::show(UnauthorizedUserMessage(context_), ui::Buttons::Ok, ui::Icon::Information, "Notification",
                     this);
    done(QDialog::Rejected);
    return;
  }

  // A reason is demanded in mode 1 and with the hospital's setting on. When the setting is off,
  // the tall window still appears, but its text is not copied to ValidationRemarks here.
  if (postOrCancel_ == 1 && context_.Hospital.IsAllowEntryOfReasonForCancellation) {
    context_.ValidationRemarks.clear();
    QString reason = txtRemarks->toPlainText();
    // Works on a copy, since the line breaks in reason are still needed below. Text made up of
    // breaks and blanks counts as no reason; the window then stays open in the same mode for
    // another try.
    if (QString(reason).remove(u'\r').remove(u'\n').trimmed().isEmpty()) {
      ui::MsgBox::show("Please enter reason of cancellation!", ui::Buttons::Ok, ui::Icon::Critical, "Notification",
                       this);
      txtRemarks->setFocus();
      return;
    }
    // Each break becomes a blank, so the reason is stored as one line: "wrong\ndose" is kept as
    // "wrong dose".
    context_.ValidationRemarks = reason.replace(u'\r', u' ').replace(u'\n', u' ').trimmed();
  }
  context_.ValidatedUserID = txtUserID->text().trimmed();
  done(QDialog::Accepted);
}

void frmTransaction_UserValidation::Command1_Click() { SearchCMRemarks(context_, *txtRemarks, this); }

// Leaving after a missing reason can find ValidatedUserName already filled, so callers go by the
// ID. QDialog::reject then ends in done, which resets the mode.
void frmTransaction_UserValidation::reject() {
  context_.ValidatedUserID.clear();
  QDialog::reject();
}

// Both OK and leaving the window end here, so a cancellation mode cannot carry over to the next
// caller.
void frmTransaction_UserValidation::done(int result) {
  postOrCancel_ = 0;
  QDialog::done(result);
}
