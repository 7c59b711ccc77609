/*
 * Lets a supervisor approve an action by signing in at another user's workstation. Approve runs
 * the dialog modally and then reads approval_, its one result. Accept first checks the sign-in,
 * then the supervisor right, and closes the dialog whatever the outcome, so a second try needs a
 * new showing. SignersOf later merges the approval with the user's own signature into what a
 * cancellation records.
 */
#include "frmSupervisorAccessCode.h"

#include "CommonServices.h"
#include "UserRights.h"
#include "WindowParts.h"
#include "ui/ModalRunner.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The reason frame lies below the window's lower edge: the approval takes no reason.
const AccessCodeLayout kSupervisorLayout{
    .bannerFill = "rgb(0, 0, 255)",
    .banner = {0, 0, 4545, 435},
    .panel = {60, 480, 4425, 2415},
    .headings = {"Supervisor Access Code Entry", "Please sign in to validate user........", "User ID/Code",
                 "User Password"},
    .titleStyle = "color: white; font: 12pt 'Arial';",
    .headingPlaces =
        {{{120, 60, 4155, 375}, {240, 840, 4500 - 240, 375}, {180, 1290, 1785, 375}, {180, 1800, 1785, 375}}},
    .userId = {1980, 1230, 2355, 375},
    .accessCode = {1980, 1740, 2355, 375},
    .remarksCaption = "Reason",
    .remarksFrame = {60, 3000, 4380, 1155},
    .remarksBox = {60, 180, 3900, 915},
    .remarksSearch = {4005, 120, 315, 315},
};

}  // namespace

// Without an approval the signer's reason fills both remarks and reason: user "12" with "wrong
// item" gives "12", no supervisor, "wrong item", "wrong item". With one, remarks come from the
// approval and the reason stays the signer's.
CancellationSigners SignersOf(const Signature& signature, const std::optional<SupervisorApproval>& approval) {
  if (approval) return {signature.userId, approval->supervisorId, approval->remarks, signature.reason};
  return {signature.userId, QString(), signature.reason, signature.reason};
}

std::optional<SupervisorApproval> frmSupervisorAccessCode::Approve(UserSession& session, QWidget* parent) {
  frmSupervisorAccessCode dialog(session, parent);
  ui::ModalRunner::exec(dialog, {}, ui::TypedAhead::Takes::KeysAfterCommand);
  return dialog.approval();
}

frmSupervisorAccessCode::frmSupervisorAccessCode(UserSession& session, QWidget* parent)
    : AccessCodeDialog(session, kSupervisorLayout, parent) {
  MakeFramelessWindow(*this, "frmSupervisorAccessCode", 4500, 2940, "background-color: rgb(197, 226, 254);");

  const char* captions[] = {"OK", "Exit"};
  for (int i = 0; i < 2; ++i) {
    cmdOption[i] = new QPushButton(captions[i], this);
    cmdOption[i]->setObjectName(QStringLiteral("cmdOption(%1)").arg(i));
    // QDialog would otherwise let Enter press one of these buttons.
    cmdOption[i]->setAutoDefault(false);
  }
  ui::placeTwips(cmdOption[0], 2460, 2400, 915, 375);
  ui::placeTwips(cmdOption[1], 3480, 2400, 915, 375);

  setTabOrder(txtAccessCode, cmdOption[0]);
  setTabOrder(cmdOption[0], cmdOption[1]);

  connect(cmdOption[0], &QPushButton::clicked, this, &frmSupervisorAccessCode::AcceptGuarded);
  connect(cmdOption[1], &QPushButton::clicked, this, &frmSupervisorAccessCode::reject);
}

void frmSupervisorAccessCode::showEvent(QShowEvent* event) {
  // An approval belongs to the action that asked for it.
  approval_.reset();
  AccessCodeDialog::showEvent(event);
}

void frmSupervisorAccessCode::Accept() {
  // Cleared first, because the refusals below close through done() and do not pass through
  // reject().
  approval_.reset();
  // The same trimmed ID is checked for the right and stored in the approval.
  const QString supervisor = txtUserID->text().trimmed();
  std::optional<QString> name;
  bool isSupervisor = false;
  const bool checked = RunGuarded(this, [&] {
    name = ValidateUserAccess();
    // Approval must come from the person who signed here, not from whoever is
    // logged in at this workstation.
    isSupervisor = name && HasUserRight(session_, UserRight::Supervisor, supervisor);
  });
  // The check itself failed, which is not a refused sign-in: the dialog closes without either
  // message below.
  if (!checked) {
    done(QDialog::Rejected);
    return;
  }
  if (!name) {
    ui::MsgBox::show(UnauthorizedUserMessage(session_), ui::Buttons::Ok, ui::Icon::Information, "Notification", this);
    done(QDialog::Rejected);
    return;
  }
  if (!isSupervisor) {
    ui::MsgBox::show("Sorry, you don't have supervisory rights.", ui::Buttons::Ok, ui::Icon::Information,
                     "Notification", this);
    done(QDialog::Rejected);
    return;
  }
  approval_ = SupervisorApproval{supervisor, *name};
  done(QDialog::Accepted);
}

// Exit and Escape both end here, so leaving the dialog gives no approval.
void frmSupervisorAccessCode::reject() {
  approval_.reset();
  QDialog::reject();
}
