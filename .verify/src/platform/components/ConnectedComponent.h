#pragma once
#include "db/Connection.h"

#include <QString>

namespace components {

// What a stand-in keeps of its wiring call. Every stand-in works on the one
// shared connection of the login component (a second connection would block on
// the embedded database's write lock and miss the callers' transactions); the
// connection string is kept only because the wiring call hands it over.
class ConnectedComponent {
 public:
  virtual ~ConnectedComponent() = default;

  bool connected() const { return connection_ != nullptr; }
  const QString& connectionString() const { return connectionString_; }

 protected:
  bool attach(const QString& connectionString, db::Connection& connection) {
    connectionString_ = connectionString;
    connection_ = &connection;
    return true;
  }

  db::Connection* connection_ = nullptr;
  QString connectionString_;
};

}  // namespace components
