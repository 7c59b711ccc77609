/*
 * Builds the shared access-code window from a layout and checks who is signing. The constructor
 * creates and places the parts, then sets the window as event filter on its two code boxes, so
 * Enter in the second one runs through eventFilter and AcceptGuarded to the subclass's Accept. The
 * check is a free function that works without the window: it enciphers the typed code, asks the
 * stored procedure about the station's department and turns the answer into a name.
 */
#include "AccessCodeDialog.h"

#include "CommonServices.h"
#include "UserSession.h"
#include "WindowParts.h"
#include "components/Crypt.h"
#include "db/Connection.h"
#include "frmCMRemarks.h"
#include "ui/KeyFilter.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

// Indexed like the headings; entry 0 only holds the place, because the title takes
// layout.titleStyle instead.
const QString kHeadingStyles[] = {QString(), QStringLiteral("font: 9.75pt 'Arial';"),
                                  QStringLiteral("color: #0000ff; font: 9pt 'Arial';"),
                                  QStringLiteral("color: #0000ff; font: 9pt 'Arial';")};

QLineEdit* codeBox(QWidget* parent, const QString& name, const AccessCodeLayout::Place& at) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setStyleSheet("font: 14.25pt 'Arial'; color: #0000ff;");
  ui::placeTwips(box, at.left, at.top, at.width, at.height);
  return box;
}

bool isEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

}  // namespace

std::optional<QString> CheckUserDepartmentAccess(UserSession& session, const QString& userId,
                                                 const QString& accessCode) {
  // The code is enciphered exactly as typed, while the user ID is trimmed below. A code that
  // cannot be enciphered is refused here without a database call, and the caller cannot tell that
  // refusal from an unknown user.
  const std::optional<QString> cipher = components::EncipherAccessCode(accessCode);
  if (!cipher) return std::nullopt;
  const db::Recordset user = session.connection().call("Station..sp_Check_User_Department_Access",
                                                       {userId.trimmed(), *cipher, session.DepartmentCode});
  if (user.eof()) return std::nullopt;
  return user.text("LastName") + ", " + user.text("FirstName") + " " + user.text("MiddleName");
}

QString UnauthorizedUserMessage(const UserSession& session) {
  return "Unauthorized User for this department(" + session.StationCode.trimmed() + "-" +
         session.StationName.trimmed() + ")";
}

AccessCodeDialog::AccessCodeDialog(UserSession& session, const AccessCodeLayout& layout, QWidget* parent)
    : QDialog(parent), session_(session) {
  // Where a window manager draws a title bar all the same, it reads as the banner.
  setWindowTitle(layout.headings[0]);
  const auto& banner = layout.banner;
  // Qt stacks later siblings on top, so the banner and the panel are created before the labels and
  // boxes that lie on them.
  Shape1 = AddShape(this, "Shape1", layout.bannerFill, banner.left, banner.top, banner.width, banner.height);
  const auto& panel = layout.panel;
  shpLogin = AddShape(this, "shpLogin", "rgb(229, 229, 229)", panel.left, panel.top, panel.width, panel.height);

  for (int i = 0; i < 4; ++i) {
    const auto& at = layout.headingPlaces[i];
    lblHeading[i] = AddLabel(this, QStringLiteral("lblHeading(%1)").arg(i), layout.headings[i],
                             i == 0 ? layout.titleStyle : kHeadingStyles[i], at.left, at.top, at.width, at.height);
  }

  txtUserID = codeBox(this, "txtUserID", layout.userId);
  txtAccessCode = codeBox(this, "txtAccessCode", layout.accessCode);
  // Each character of the code shows as "*".
  txtAccessCode->setEchoMode(QLineEdit::Password);
  // setStyleSheet replaces the whole sheet, so the font and colour from codeBox are read back and
  // extended.
  txtAccessCode->setStyleSheet(txtAccessCode->styleSheet() + " lineedit-password-character: 42;");

  const auto& frame = layout.remarksFrame;
  fraRemarks = new QGroupBox(layout.remarksCaption, this);
  fraRemarks->setObjectName("fraRemarks");
  ui::placeTwips(fraRemarks, frame.left, frame.top, frame.width, frame.height);
  const auto& box = layout.remarksBox;
  txtRemarks = new QPlainTextEdit(fraRemarks);
  txtRemarks->setObjectName("txtRemarks");
  txtRemarks->setTabChangesFocus(true);
  ui::placeTwips(txtRemarks, box.left, box.top, box.width, box.height);
  const auto& search = layout.remarksSearch;
  Command1 = AddSearchButton(fraRemarks, "Command1", "Search CM Remarks", search.left, search.top, search.width,
                             search.height);

  setTabOrder(txtUserID, txtAccessCode);

  // The window sees every key first: no apostrophe reaches any box.
  ui::KeyFilter::install(this);
  txtUserID->installEventFilter(this);
  txtAccessCode->installEventFilter(this);

  // The clicked signal carries a bool this handler does not take; connectGuarded then calls it
  // without arguments.
  connectGuarded(Command1, &QToolButton::clicked, this, [this] { SearchCMRemarks(session_, *txtRemarks, this); });
}

std::optional<QString> AccessCodeDialog::ValidateUserAccess() {
  return CheckUserDepartmentAccess(session_, txtUserID->text(), txtAccessCode->text());
}

// Enter arrives here from inside an event filter, where an exception must not escape into Qt's
// event loop.
void AccessCodeDialog::AcceptGuarded() {
  RunGuarded(this, [this] { Accept(); });
}

void AccessCodeDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  txtUserID->setFocus();
}

bool AccessCodeDialog::eventFilter(QObject* watched, QEvent* event) {
  // The type test must stay first: the cast to QKeyEvent is valid only for key events. Returning
  // true below consumes the key, so QDialog does not also press its default button.
  if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
    if (watched == txtUserID) {
      // With the Tab reason QLineEdit selects its whole text, so typing replaces a code entered
      // earlier.
      txtAccessCode->setFocus(Qt::TabFocusReason);
      return true;
    }
    if (watched == txtAccessCode) {
      AcceptGuarded();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
