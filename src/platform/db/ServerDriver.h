#pragma once
#include "Driver.h"

namespace db {

struct ServerLogon {
  QString server;    // host[,port] or host\instance
  QString database;  // the login's default database
  QString user;
  QString password;
  QString odbcDriver = "FreeTDS";
};

// The hospital's SQL Server through ODBC: statements go out as written, values
// are bound, procedures are called with EXEC name ?,...
class ServerDriver : public Driver {
 public:
  explicit ServerDriver(const ServerLogon& logon);
  ~ServerDriver() override;

  Recordset run(const QString& sql, const Params& params) override;
  Recordset call(const QString& procedure, const Params& params) override;
  void beginTrans() override;
  void commitTrans() override;
  void rollbackTrans() override;
  bool inTransaction() const override { return inTransaction_; }
  qlonglong drawCounter(const QString& table, const QString& column) override;
  void setCommandTimeout(int seconds) override;
  QString serverName() const override { return logon_.server; }
  QString databaseName() const override { return logon_.database; }
  QString connectionString() const override;

 private:
  ServerLogon logon_;
  QString connectionName_;
  bool inTransaction_ = false;
};

}  // namespace db
