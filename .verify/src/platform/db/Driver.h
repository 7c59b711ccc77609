#pragma once
#include "Recordset.h"

#include <QString>
#include <QVariantList>

#include <cstddef>
#include <functional>

namespace db {

using Params = QVariantList;

// What a database engine must offer the station's one connection.
class Driver {
 public:
  virtual ~Driver() = default;

  // Runs one statement; rows come back when it gives any.
  virtual Recordset run(const QString& sql, const Params& params) = 0;
  // Calls a stored procedure by name ("STATION..sp_x") with bound arguments in order.
  virtual Recordset call(const QString& procedure, const Params& params) = 0;
  // The same call with its rows handed to `part` in order, up to `partRows` records
  // at a time (at least one part, an empty one when no row comes), so that a long
  // list is never held whole. An engine that cannot do so hands them in one part.
  virtual void callInParts(const QString& procedure, const Params& params, std::size_t partRows,
                           const std::function<void(const Recordset&)>& part) {
    part(call(procedure, params));
  }

  virtual void beginTrans() = 0;
  virtual void commitTrans() = 0;
  virtual void rollbackTrans() = 0;
  virtual bool inTransaction() const = 0;

  // Draws the next number of a counter column: adds one and returns the value
  // it held, so no two stations ever draw the same number.
  virtual qlonglong drawCounter(const QString& table, const QString& column) = 0;

  virtual void setCommandTimeout(int seconds) = 0;
  virtual QString serverName() const = 0;
  virtual QString databaseName() const = 0;
  virtual QString connectionString() const = 0;
};

}  // namespace db
