#pragma once
#include <QDateTime>
#include <QString>
#include <memory>

namespace components {
class CurrentUser;
}
namespace db {
class Connection;
}

// The logged-in user, the connection and the station's identity.
struct UserSession {
  // ---- login and connection
  std::unique_ptr<components::CurrentUser> CurrentUser;
  // Users of the component's own members include components/CurrentUser.h.
  db::Connection& connection();

  // ---- station identity and the server clock
  QString StationCode = QStringLiteral("DR");
  QString StationName = QStringLiteral("Delivery Room");
  QString DepartmentCode = QStringLiteral("82");
  // The database server's clock as last read by GetServerDate.
  QDateTime ServerDate;

  // ---- the program
  // The program's folder: "Main Menu1.jpg", "merlin.acs" and the Reports folder lie there.
  QString ProgramFolder;
  // True from start-up step 7 on; shut-down then terminates the nursing-activity objects.
  bool ClassesCreated = false;
};
