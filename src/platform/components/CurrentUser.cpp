/*
 * Decides where the station connects, opens that one connection and admits a user over it.
 * Settings come from the ini file or are built for an embedded folder; openConnection turns them
 * into a server or embedded driver, and logIn checks the employee against the database and fills
 * in the identity. ShowMain runs the dialog around these steps. The connection and the employee
 * code are the shared state: until both are set there is no logged-in user, and checkusersettings
 * refuses at once.
 */
#include "CurrentUser.h"

#include "Crypt.h"
#include "LoginDialog.h"
#include "db/DbError.h"
#include "db/DiagnosticLog.h"
#include "db/EmbeddedDatabase.h"
#include "db/PrivateFiles.h"
#include "db/SharedKeys.h"
#include "ui/ModalRunner.h"

#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace components {

// Reads no ini file and runs none of load's checks, so refusal and warning start out empty.
ConnectionSettings ConnectionSettings::embedded(const QString& folder) {
  ConnectionSettings s;
  s.kind = Kind::Embedded;
  s.embeddedFolder = folder;
  return s;
}

ConnectionSettings ConnectionSettings::load() {
  const QString path = diag::loginFilePath();
  ConnectionSettings s;
  // Another account that could change it, or the folder it is in, could point
  // the station at a folder or server of its own.
  s.refusal = diag::dataFolderRefusal();
  // The first refusal found is kept: a reason about the file is recorded only when the folder
  // raised none.
  if (const QString why = diag::distrustOfFile(path); s.refusal.isEmpty() && !why.isEmpty())
    s.refusal = diag::notUsedMessage("The settings file", path, why);
  // The result still says Embedded here, by default; openConnection tests refusal first, so that
  // default is not opened in place of the configured database.
  if (!s.refusal.isEmpty()) {
    diag::log("login", s.refusal);
    return s;
  }
  // Being readable by others only warns, and the settings below are still loaded; being changeable
  // by others has already ended in the refusal above.
  if (diag::otherAccountsMayRead(path)) {
    const QString shown = QDir::toNativeSeparators(path);
    s.warning = diag::closeToOtherAccounts(path).complete
                    ? "The settings file " + shown +
                          " could be read by other accounts on this computer until now. It is closed to them now; "
                          "please ask your IT department to change the server password it holds."
                    : "The settings file " + shown +
                          " can be read by other accounts on this computer, and the station could not close it to "
                          "them. Please ask your IT department to close it and to change the server password it holds.";
    diag::log("login", s.warning);
  }
  QSettings ini(path, QSettings::IniFormat);
  // Only the word "server", in any letter case, selects the server; a missing or misspelled entry
  // gives the embedded database.
  s.kind = ini.value("Connection/Kind", "embedded").toString().compare("server", Qt::CaseInsensitive) == 0
               ? Kind::Server
               : Kind::Embedded;
  s.embeddedFolder = ini.value("Connection/Folder", diag::dataFolder() + "/embedded").toString();
  s.server.server = ini.value("Server/Name").toString();
  s.server.database = ini.value("Server/Database", "STATION").toString();
  s.server.user = ini.value("Server/User").toString();
  s.server.password = ini.value("Server/Password").toString();
  s.server.odbcDriver = ini.value("Server/OdbcDriver", "FreeTDS").toString();
  return s;
}

CurrentUser::CurrentUser(ConnectionSettings settings) : settings_(std::move(settings)) {}
CurrentUser::~CurrentUser() = default;

// The member object orvaneClasses_ fetches the connection through this on demand, so it can be
// built before any connection exists.
db::Connection& CurrentUser::sqlconnection() {
  if (!connection_) throw db::DbError("Operation is not allowed when the object is closed.");
  return *connection_;
}

// With the embedded database, this and Database return fixed labels, whatever the Server section
// of the ini file holds.
QString CurrentUser::ServerName() const {
  return settings_.kind == ConnectionSettings::Kind::Server ? settings_.server.server : QStringLiteral("(embedded)");
}
QString CurrentUser::Database() const {
  return settings_.kind == ConnectionSettings::Kind::Server ? settings_.server.database : QStringLiteral("STATION");
}
QString CurrentUser::UserID() const { return settings_.server.user; }
QString CurrentUser::ServerPassword() const { return settings_.server.password; }

void CurrentUser::openConnection() {
  // ShowMain and logIn both call this, so a second call must keep the open connection. The member
  // is assigned only once a driver is built; after a throw it stays null and the next call tries
  // again.
  if (connection_) return;
  if (!settings_.refusal.isEmpty()) throw db::DbError(settings_.refusal);
  if (settings_.kind == ConnectionSettings::Kind::Server) {
    connection_ = std::make_unique<db::Connection>(std::make_unique<db::ServerDriver>(settings_.server));
    return;
  }
  db::createEmbeddedDatabase(settings_.embeddedFolder, true);
  // A folder named in login.ini may lie outside the data folder.
  diag::closeFolderToOtherAccounts("The database folder", settings_.embeddedFolder);
  // The driver is held in a local first because its notice has to be read before ownership moves
  // into the connection.
  auto driver = std::make_unique<db::EmbeddedDriver>(settings_.embeddedFolder);
  // Told with the settings file's warning, once, as the login shows.
  if (const QString& notice = driver->openingNotice(); !notice.isEmpty())
    settings_.warning += (settings_.warning.isEmpty() ? "" : "\n\n") + notice;
  connection_ = std::make_unique<db::Connection>(std::move(driver));
}

std::optional<QString> CurrentUser::logIn(const QString& employeeId, const QString& accessCode) {
  try {
    openConnection();
  } catch (const db::DbError& e) {
    // Only a failure to connect is turned into text; a DbError from the queries below goes on to
    // the caller.
    return "Cannot connect to the database.\n\n" + e.description();
  }
  // One wording serves both an access code that cannot be enciphered and a lookup without a row,
  // so the reply does not tell which entry was wrong.
  const QString refusal = QStringLiteral("Invalid employee ID or access code for this department.");
  const QString id = employeeId.trimmed();
  const std::optional<QString> cipher = EncipherAccessCode(accessCode);
  if (!cipher) return refusal;
  // A returned row is what admits the user, and it also supplies the name parts used below.
  // PasswordDeptCode must be set before this call.
  db::Recordset user = connection_->call("STATION..sp_Check_User_Department_Access", {id, *cipher, PasswordDeptCode});
  if (user.eof()) return refusal;

  const db::Recordset details = connection_->open(
      "SELECT EmployeeID, LastName, Initial FROM PASSWORD..tbPasswordMain WHERE EmployeeID = ?", {id});
  // Two employees whose IDs differ only by a mark that shows nothing: whoever
  // signed in, her saves and rights would be the other's as well.
  if (const std::optional<QString> shared =
          db::manyKeysRefusal(details, "EmployeeID", "The employee ID " + db::spelledKey(id), "LastName"))
    return *shared;
  // Set only after every check has passed, since a non-empty code on an open connection is what
  // makes Connected() true.
  employeeCode_ = id;
  // Ana, Maria, Cruz becomes "Ana M. Cruz"; without a middle name the point is left out, giving
  // "Ana Cruz".
  employeeName_ = (user.text("FirstName").trimmed() + " " + user.text("MiddleName").trimmed().left(1) +
                   (user.text("MiddleName").trimmed().isEmpty() ? "" : ". ") + user.text("LastName").trimmed())
                      .simplified();
  initial_ = details.eof() ? QString() : details.text("Initial").trimmed();
  return std::nullopt;
}

// Returns no result: the caller learns from Connected() whether someone logged in. A failed
// connection does not keep the dialog from showing, and logIn tries to connect again.
void CurrentUser::ShowMain() {
  LoginDialog dialog(*this, hwndParentForm);
  // Connect before asking, so a first run creates the demo database now and a
  // lost server is reported before anyone types a code.
  try {
    openConnection();
    // Tested after openConnection, which may have added the driver's notice to the warning.
    if (!settings_.warning.isEmpty()) dialog.showProblem(settings_.warning);
  } catch (const db::DbError& e) {
    dialog.showProblem("Cannot connect to the database.\n\n" + e.description());
  }
  // Opened for typing: the keys typed as it shows are its own.
  ui::ModalRunner::exec(dialog, {}, ui::TypedAhead::Takes::EveryKey);
}

bool CurrentUser::checkusersettings() {
  if (!Connected()) return false;

  QDialog dialog(hwndParentForm);
  dialog.setObjectName("frmUserSettingsPassword");
  dialog.setWindowTitle("User Settings");
  // These widgets belong to the dialog on the stack, so the typed text can still be read after
  // exec and Qt deletes them on return.
  auto* prompt = new QLabel("Enter your access code to change user rights:", &dialog);
  auto* txtPassword = new QLineEdit(&dialog);
  txtPassword->setObjectName("txtPassword");
  txtPassword->setEchoMode(QLineEdit::Password);
  txtPassword->setMaxLength(20);
  auto* cmdOK = new QPushButton("OK", &dialog);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  auto* cmdCancel = new QPushButton("Cancel", &dialog);
  cmdCancel->setObjectName("cmdCancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(prompt);
  layout->addWidget(txtPassword);
  layout->addLayout(buttons);
  QObject::connect(cmdOK, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cmdCancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  if (ui::ModalRunner::exec(dialog) != QDialog::Accepted) return false;

  const std::optional<QString> cipher = EncipherAccessCode(txtPassword->text());
  if (!cipher) return false;
  // The code and the administrator flag are read afresh for the employee logIn recorded, so a
  // change made since the login counts.
  const db::Recordset user = connection_->open(
      "SELECT AccessCode, IsAdministrator FROM PASSWORD..tbPasswordMain WHERE EmployeeID = ?", {employeeCode_});
  // The end-of-rows test comes first, so the fields are read only when the employee is still on
  // file.
  return !user.eof() && user.text("AccessCode").trimmed() == *cipher && user.field("IsAdministrator").toBool();
}

}  // namespace components
