#pragma once
#include "DbError.h"
#include "Driver.h"

class QSqlError;

namespace db {

struct ServerLogon {
  QString server;    // host[,port] or host\instance
  QString database;  // the login's default database
  QString user;
  QString password;
  QString odbcDriver = "FreeTDS";
  // Run once on connecting: row counts of the statements before a select
  // would otherwise come back as result sets of their own.
  QStringList sessionSetup{"SET NOCOUNT ON"};
};

// A value as an ODBC connection string must hold it: one with a character
// that has a meaning there (';', '=', braces, ...) or blanks at its ends goes
// in braces, a closing brace doubled; others stand as they are.
QString odbcQuoted(const QString& value);

// The hospital's SQL Server through ODBC: statements go out as written, values
// are bound, procedures are called with EXEC name ?,...
class ServerDriver : public Driver {
 public:
  explicit ServerDriver(const ServerLogon& logon);
  ~ServerDriver() override;

  Recordset run(const QString& sql, const Params& params) override;
  Recordset call(const QString& procedure, const Params& params) override;
  void callInParts(const QString& procedure, const Params& params, std::size_t partRows,
                   const std::function<void(const Recordset&)>& part) override;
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
  DbError failure(const QSqlError& error, const QVariant& statement) const;
  // run(), its rows handed to `part` up to `partRows` at a time (0: all in one), at least one part.
  void runInParts(const QString& sql, const Params& params, std::size_t partRows,
                  const std::function<void(Recordset)>& part);

  ServerLogon logon_;
  QString connectionName_;
  bool inTransaction_ = false;
  int commandTimeout_ = 30;
};

}  // namespace db
