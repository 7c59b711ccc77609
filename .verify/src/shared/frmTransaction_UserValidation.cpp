#include "frmTransaction_UserValidation.h"

#include "CommonServices.h"
#include "HospitalSettings.h"
#include "StationContext.h"
#include "WindowParts.h"
#include "ui/ModalRunner.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// In normal mode the reason frame and OK lie below the window's lower edge.
const AccessCodeLayout kValidationLayout{
    .bannerFill = "rgb(0, 0, 160)",
    .banner = {0, 0, 4605, 435},
    .panel = {105, 495, 3285, 1875},
    .headings = {"Access Code Entry", "Please sign in to validate user...", "User Code / ID", "User Password"},
    .titleStyle = "color: white; font: bold 12pt 'Arial';",
    .headingPlaces =
        {{{180, 60, 3045, 375}, {300, 540, 3465 - 300, 375}, {180, 1170, 1785, 375}, {180, 1680, 1785, 375}}},
    .userId = {1500, 1110, 1695, 375},
    .accessCode = {1500, 1620, 1695, 360},
    .remarksCaption = "Reason of Cancellation/Return",
    .remarksFrame = {60, 2460, 3375, 1155},
    .remarksBox = {60, 180, 2895, 915},
    .remarksSearch = {3000, 120, 315, 315},
};

// The reason on one line: every CR and every LF becomes a blank, and a line
// break typed in the box is a CR LF, so it gives two.
QString ReasonOnOneLine(const QString& reason) {
  QString line = reason;
  line.replace("\r\n", "\n").replace(u'\r', u' ');
  return line.replace(u'\n', "  ").trimmed();
}

}  // namespace

std::optional<Signature> frmTransaction_UserValidation::Sign(StationContext& context, QWidget* parent,
                                                             qint16 postOrCancel) {
  frmTransaction_UserValidation dialog(context, parent);
  dialog.setPostOrCancel(postOrCancel);
  // The signature typed straight after the command that asked for it is the sign-in's.
  ui::ModalRunner::exec(dialog, {}, ui::TypedAhead::Takes::KeysAfterCommand);
  return dialog.signature();
}

frmTransaction_UserValidation::frmTransaction_UserValidation(StationContext& context, QWidget* parent)
    : AccessCodeDialog(context, kValidationLayout, parent), hospital_(context.Hospital) {
  MakeFramelessWindow(*this, "frmTransaction_UserValidation", 3465, kNormalHeight);

  fraRemarks->setStyleSheet(
      "QGroupBox { font: bold 8.25pt 'MS Sans Serif'; background-color: rgb(224, 224, 224); }"
      "QGroupBox::title { color: rgb(128, 0, 0); }");
  txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setAutoDefault(false);
  ui::placeTwips(cmdOK, 2580, 3660, 855, 435);

  setTabOrder(txtAccessCode, txtRemarks);
  setTabOrder(txtRemarks, Command1);
  setTabOrder(Command1, cmdOK);

  connect(cmdOK, &QPushButton::clicked, this, &frmTransaction_UserValidation::AcceptGuarded);
}

void frmTransaction_UserValidation::showEvent(QShowEvent* event) {
  // Each showing answers its own caller: nothing of an earlier signing survives.
  signature_.reset();
  setFixedHeight(ui::twipsToPixels(postOrCancel_ != 0 ? kCancellationHeight : kNormalHeight));
  AccessCodeDialog::showEvent(event);
}

void frmTransaction_UserValidation::Accept() {
  signature_.reset();
  std::optional<QString> name;
  if (!RunGuarded(this, [this, &name] { name = ValidateUserAccess(); })) {
    // The check itself failed: nobody signed, and the caller's loop decides.
    done(QDialog::Rejected);
    return;
  }
  if (!name) {
    ui::MsgBox::show(UnauthorizedUserMessage(session_), ui::Buttons::Ok, ui::Icon::Information, "Notification", this);
    done(QDialog::Rejected);
    return;
  }

  Signature signature{txtUserID->text().trimmed(), *name, QString()};
  if (postOrCancel_ == 1 && hospital_.IsAllowEntryOfReasonForCancellation) {
    const QString reason = txtRemarks->toPlainText();
    if (QString(reason).remove(u'\r').remove(u'\n').trimmed().isEmpty()) {
      ui::MsgBox::show("Please enter reason of cancellation!", ui::Buttons::Ok, ui::Icon::Critical, "Notification",
                       this);
      txtRemarks->setFocus();
      return;
    }
    signature.reason = ReasonOnOneLine(reason);
  }
  signature_ = signature;
  done(QDialog::Accepted);
}

void frmTransaction_UserValidation::reject() {
  signature_.reset();
  QDialog::reject();
}

void frmTransaction_UserValidation::done(int result) {
  postOrCancel_ = 0;
  QDialog::done(result);
}
