#pragma once
#include "Driver.h"
#include "Recordset.h"

#include <memory>

namespace db {

// The station's one database connection. Every value is bound, never pasted
// into the statement text.
class Connection {
 public:
  explicit Connection(std::unique_ptr<Driver> driver);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // A read: all rows fetched, walked with moveNext or read by recordCount.
  Recordset open(const QString& sql, const Params& params = {});
  // A write; returns the rows the statement gives, if any.
  Recordset execute(const QString& sql, const Params& params = {});
  // A stored procedure by name, arguments bound in order.
  Recordset call(const QString& procedure, const Params& params = {});
  // The same, its rows handed to `part` up to `partRows` at a time (Driver::callInParts).
  void callInParts(const QString& procedure, const Params& params, std::size_t partRows,
                   const std::function<void(const Recordset&)>& part);

  void beginTrans();
  void commitTrans();
  void rollbackTrans();
  bool inTransaction() const;
  // True while any open connection of the program holds a transaction: a message
  // box or dialog shown then would keep the database locked while it waits.
  static bool anyInTransaction();

  qlonglong drawCounter(const QString& table, const QString& column);

  int commandTimeout() const { return commandTimeout_; }
  void setCommandTimeout(int seconds);

  QString serverName() const;
  QString databaseName() const;
  QString connectionString() const;
  Driver& driver() { return *driver_; }

 private:
  std::unique_ptr<Driver> driver_;
  int commandTimeout_ = 30;
};

// Wraps a transaction: rolled back unless commit() was reached.
class Transaction {
 public:
  explicit Transaction(Connection& connection);
  ~Transaction();
  void commit();

 private:
  Connection& connection_;
  bool done_ = false;
};

}  // namespace db
