#pragma once
#include "ORVANEClasses.h"
#include "db/Connection.h"
#include "db/ServerDriver.h"

#include <QString>
#include <memory>
#include <optional>

class QWidget;

namespace components {

// Where the login connects: its own setting, kept in login.ini in the
// station's data folder. The embedded demo database is the default.
struct ConnectionSettings {
  enum class Kind { Embedded, Server };
  Kind kind = Kind::Embedded;
  QString embeddedFolder;
  db::ServerLogon server;
  // Set when login.ini, or the folder it is in, is not in the station's own
  // account's control alone: its settings are not used and the login cannot connect.
  QString refusal;
  // Set when other accounts could read login.ini (its password), or the
  // embedded database's indexes could not be rebuilt.
  QString warning;

  static ConnectionSettings load();
  static ConnectionSettings embedded(const QString& folder);
};

// The login and current-user component: runs the login dialog, then holds the
// one open connection and the logged-in user's identity.
class CurrentUser {
 public:
  explicit CurrentUser(ConnectionSettings settings = ConnectionSettings::load());
  ~CurrentUser();

  QString PasswordDeptCode;
  QWidget* hwndParentForm = nullptr;

  // Shows the login dialog and returns when it has closed.
  void ShowMain();
  bool Connected() const { return connection_ != nullptr && !employeeCode_.isEmpty(); }
  db::Connection& sqlconnection();

  const QString& EmployeeCode() const { return employeeCode_; }
  const QString& EmployeeName() const { return employeeName_; }
  const QString& Initial() const { return initial_; }
  QString ServerName() const;
  QString Database() const;
  QString UserID() const;
  QString ServerPassword() const;

  // The check behind the dialog's OK: opens the connection when needed and
  // admits the user of PasswordDeptCode whose code matches. Returns the
  // refusal to show, or nothing when the user is logged in.
  std::optional<QString> logIn(const QString& employeeId, const QString& accessCode);

  // Opens the connection without a user (first use of the embedded database
  // creates it with its demo rows).
  void openConnection();

  // The check before the user-rights administration: asks the logged-in user
  // for the access code again. True only when it matches and the user is an
  // administrator; false after a cancel, a wrong code or without a user.
  bool checkusersettings();

  // The member object that supplies the PhilHealth CF4 entry.
  components::ORVANEClasses& ORVANEClasses() { return orvaneClasses_; }

 private:
  ConnectionSettings settings_;
  std::unique_ptr<db::Connection> connection_;
  QString employeeCode_;
  QString employeeName_;
  QString initial_;
  components::ORVANEClasses orvaneClasses_{[this]() -> db::Connection& { return sqlconnection(); }};
};

}  // namespace components
