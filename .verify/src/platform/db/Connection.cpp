/*
 * Hands database calls on to the engine's Driver and keeps a program-wide list of the live
 * connections. The constructor enters a connection in that list and the destructor removes it,
 * both under one mutex, so that anyInTransaction can ask them all. Transaction begins on
 * construction and rolls back on destruction unless its commit succeeded.
 */
#include "Connection.h"

#include "DbError.h"
#include "DiagnosticLog.h"

#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <vector>

namespace db {

namespace {

// The open connections, so that anyone may ask whether a transaction is open.
struct OpenConnections {
  QMutex mutex;
  std::vector<const Connection*> list;
};

OpenConnections& openConnections() {
  static OpenConnections open;
  return open;
}

}  // namespace

Connection::Connection(std::unique_ptr<Driver> driver) : driver_(std::move(driver)) {
  // Checked before the connection is listed: a constructor that throws runs no destructor, so an
  // earlier entry would stay behind as a dangling pointer.
  if (!driver_) throw DbError("No database driver.");
  OpenConnections& open = openConnections();
  const QMutexLocker lock(&open.mutex);
  open.list.push_back(this);
}

Connection::~Connection() {
  {
    // The scope releases the mutex before the rollback below, so other threads do not wait for the
    // database.
    OpenConnections& open = openConnections();
    const QMutexLocker lock(&open.mutex);
    open.list.erase(std::remove(open.list.begin(), open.list.end(), this), open.list.end());
  }
  if (driver_ && driver_->inTransaction()) {
    // An exception leaving a destructor would end the program, so a DbError goes to the log
    // instead.
    try {
      driver_->rollbackTrans();
    } catch (const DbError& e) {
      diag::log("Connection", "rollback at close failed: " + e.description());
    }
  }
}

Recordset Connection::open(const QString& sql, const Params& params) { return driver_->run(sql, params); }
Recordset Connection::execute(const QString& sql, const Params& params) { return driver_->run(sql, params); }
Recordset Connection::call(const QString& procedure, const Params& params) { return driver_->call(procedure, params); }
void Connection::callInParts(const QString& procedure, const Params& params, std::size_t partRows,
                             const std::function<void(const Recordset&)>& part) {
  driver_->callInParts(procedure, params, partRows, part);
}

void Connection::beginTrans() { driver_->beginTrans(); }
void Connection::commitTrans() { driver_->commitTrans(); }
void Connection::rollbackTrans() { driver_->rollbackTrans(); }
bool Connection::inTransaction() const { return driver_->inTransaction(); }

bool Connection::anyInTransaction() {
  OpenConnections& open = openConnections();
  // Held while the connections are asked: a destructor on another thread waits at its own lock, so
  // no listed pointer dangles meanwhile.
  const QMutexLocker lock(&open.mutex);
  return std::any_of(open.list.begin(), open.list.end(),
                     [](const Connection* connection) { return connection->inTransaction(); });
}

qlonglong Connection::drawCounter(const QString& table, const QString& column) {
  return driver_->drawCounter(table, column);
}

void Connection::setCommandTimeout(int seconds) {
  commandTimeout_ = seconds;
  driver_->setCommandTimeout(seconds);
}

QString Connection::serverName() const { return driver_->serverName(); }
QString Connection::databaseName() const { return driver_->databaseName(); }
QString Connection::connectionString() const { return driver_->connectionString(); }

Transaction::Transaction(Connection& connection) : connection_(connection) { connection_.beginTrans(); }

Transaction::~Transaction() {
  if (done_) return;
  try {
    connection_.rollbackTrans();
  } catch (const DbError& e) {
    diag::log("Transaction", "rollback failed: " + e.description());
  }
}

void Transaction::commit() {
  connection_.commitTrans();
  // Set after the driver's commit returns; if that throws, done_ stays false and the destructor
  // still rolls back.
  done_ = true;
}

}  // namespace db
