#pragma once
// The start most station tests share: a fresh embedded database and a station
// context that holds the database's current user. A test class derives from it
// beside QObject, calls setUpStation() in init() and tearDownStation() in
// cleanup(), and reaches both through db_ and ctx_.
#include "StationContext.h"
#include "TestDatabase.h"
#include "components/CurrentUser.h"
#include "db/Connection.h"

#include <memory>

namespace testsupport {

class StationFixture {
 protected:
  // The schema (and, when asked, the demo rows). The context takes the user
  // before anybody logs in: log in through ctx_->CurrentUser.
  void setUpStation(bool withDemoData = false) {
    db_ = std::make_unique<TestDatabase>(withDemoData);
    ctx_ = std::make_unique<StationContext>();
    ctx_->CurrentUser = db_->takeUser();
  }
  // The context goes first: its user holds the connection into the database.
  void tearDownStation() {
    ctx_.reset();
    db_.reset();
  }

  // Fixture rows, written in the station's own T-SQL.
  void run(const QString& sql, const db::Params& params = {}) { ctx_->connection().execute(sql, params); }
  // A department user with the given plain access code.
  void addUser(const QString& employeeId, const QString& accessCode, const QString& department) {
    addDepartmentUser(ctx_->connection(), employeeId, accessCode, department);
  }

  std::unique_ptr<TestDatabase> db_;
  std::unique_ptr<StationContext> ctx_;
};

}  // namespace testsupport
