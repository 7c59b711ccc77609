#pragma once
#include "components/CurrentUser.h"
#include "db/Connection.h"
#include "db/EmbeddedDatabase.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace testsupport {

// The server clock every test sees unless it sets another.
inline const QDateTime kTestNow(QDate(2026, 12, 12), QTime(9, 30, 0));
inline const QString kTestHost = QStringLiteral("WS-DR-TEST");

// A fresh embedded database for one test: the schema (and, when asked, the
// demo rows) in a temporary folder, opened through the login component.
class TestDatabase {
 public:
  explicit TestDatabase(bool withDemoData = false);
  ~TestDatabase();

  const QString& folder() const { return folder_; }
  components::CurrentUser& user() { return *user_; }
  std::unique_ptr<components::CurrentUser> takeUser();
  db::Connection& connection() { return user_->sqlconnection(); }
  db::EmbeddedDriver& driver();

  // Fixture rows, written in the station's own T-SQL.
  void run(const QString& sql, const db::Params& params = {});
  // A department user with the given plain access code.
  void addUser(const QString& employeeId, const QString& accessCode, const QString& department,
               const QString& lastName = "Santos", const QString& firstName = "Maria");

 private:
  QTemporaryDir dir_;
  QString folder_;
  std::unique_ptr<components::CurrentUser> user_;
  db::EmbeddedDriver* driver_ = nullptr;
};

// While one lives, the folder of each test database made is changed by `leave`
// before the login component opens it: as an earlier version left it.
class LeftFolders {
 public:
  explicit LeftFolders(std::function<void(const QString& folder)> leave);
  ~LeftFolders();
  LeftFolders(const LeftFolders&) = delete;
  LeftFolders& operator=(const LeftFolders&) = delete;
};

// The same on any connection to a test database.
void addDepartmentUser(db::Connection& connection, const QString& employeeId, const QString& accessCode,
                       const QString& department, const QString& lastName = "Santos",
                       const QString& firstName = "Maria");

}  // namespace testsupport
