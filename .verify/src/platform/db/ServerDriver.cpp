/*
 * Runs statements and procedures on SQL Server through Qt's ODBC driver over one connection, which
 * each method looks up by the name made in the constructor. Procedure calls are turned into EXEC
 * text and go the same way as plain statements: prepare, set the time-out, bind, execute, skip
 * results without columns, then hand the rows on in parts. Errors of an open connection become
 * DbError with the SQLSTATE deciding between a lost connection, a lock wait and the rest. The
 * transaction flag and the time-out are kept here, beside the connection.
 */
#include "ServerDriver.h"

#include "DbError.h"
#include "Money.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QUuid>
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <optional>

namespace db {

namespace {

// Waiting for the login: a server that is not there is told within this time.
constexpr int kLoginTimeoutSeconds = 15;

// Qt hands a native handle over as a QVariant holding it, so constData() points at the handle
// itself. An invalid variant gives the null handle, which callers test for.
SQLHANDLE odbcHandle(const QVariant& handle) {
  return handle.isValid() ? *static_cast<const SQLHANDLE*>(handle.constData()) : SQL_NULL_HANDLE;
}

// The SQLSTATE and native error number of the latest failure on an ODBC handle.
struct Diagnostic {
  QString state;
  long nativeError = 0;
};

// Reads the first diagnostic record; an SQLSTATE has five characters, so six bytes hold it with
// its terminator. An empty state means nothing was found.
Diagnostic diagnostic(SQLSMALLINT type, SQLHANDLE handle) {
  if (handle == SQL_NULL_HANDLE) return {};
  SQLCHAR state[6] = {};
  SQLINTEGER native = 0;
  SQLSMALLINT length = 0;
  if (!SQL_SUCCEEDED(SQLGetDiagRec(type, handle, 1, state, &native, nullptr, 0, &length))) return {};
  return {QString::fromLatin1(reinterpret_cast<const char*>(state)), static_cast<long>(native)};
}

// The driver's number where the handle no longer holds the failure.
long nativeErrorOf(const QSqlError& e) {
  bool ok = false;
  const long number = e.nativeErrorCode().toLong(&ok);
  return ok ? number : 0;
}

// The server's own words come first, Qt's combined text only when there are none.
QString providerText(const QSqlError& e) {
  const QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
  return text.isEmpty() ? QStringLiteral("Unknown database error.") : text;
}

}  // namespace

// Example: a;b} has a special character and becomes {a;b}}}, while station1 stays as it is.
QString odbcQuoted(const QString& value) {
  static const QRegularExpression special(R"([\[\]{}(),;?*=!@]|^\s|\s$)");
  if (!special.match(value).hasMatch()) return value;
  return "{" + QString(value).replace("}", "}}") + "}";
}

ServerDriver::ServerDriver(const ServerLogon& logon)
    : logon_(logon), connectionName_("station-" + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
  QSqlDatabase database = QSqlDatabase::addDatabase("QODBC", connectionName_);
  database.setDatabaseName(connectionString());
  database.setConnectOptions(QString("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(kLoginTimeoutSeconds));
  // A constructor that throws never reaches the destructor, so the connection is taken down here.
  // The local handle is emptied before removeDatabase, which expects no handle to be in use any
  // more.
  const auto giveUp = [&](const DbError& error) {
    if (database.isOpen()) database.close();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
    throw error;
  };
  if (!database.open()) giveUp(DbError(providerText(database.lastError()), nativeErrorOf(database.lastError())));
  try {
    for (const QString& statement : logon_.sessionSetup) run(statement, {});
  } catch (const DbError& e) {
    giveUp(e);
  }
}

ServerDriver::~ServerDriver() {
  {
    // The inner block ends this handle's life before the connection is removed; false keeps the
    // lookup from opening a closed connection.
    QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    if (database.isOpen()) database.close();
  }
  QSqlDatabase::removeDatabase(connectionName_);
}

QString ServerDriver::connectionString() const {
  // The arg() with several values fills all places in one pass, so a %1 inside a password is not
  // replaced again.
  return QString("DRIVER=%1;SERVER=%2;DATABASE=%3;UID=%4;PWD=%5;TDS_Version=7.4;ClientCharset=UTF-8")
      .arg(odbcQuoted(logon_.odbcDriver), odbcQuoted(logon_.server), odbcQuoted(logon_.database),
           odbcQuoted(logon_.user), odbcQuoted(logon_.password));
}

// A connection that went away is said so; anything else is the provider's own text.
DbError ServerDriver::failure(const QSqlError& error, const QVariant& statement) const {
  Diagnostic found = diagnostic(SQL_HANDLE_STMT, odbcHandle(statement));
  // Transaction calls pass no statement, and a statement may hold no record; the connection's own
  // diagnostics are asked then.
  if (found.state.isEmpty())
    found = diagnostic(SQL_HANDLE_DBC, odbcHandle(QSqlDatabase::database(connectionName_, false).driver()->handle()));
  const long number = found.nativeError != 0 ? found.nativeError : nativeErrorOf(error);
  if (found.state.startsWith("08") || found.state == "HYT01")
    return DbError("The connection to the database server " + logon_.server + " was lost.\n" + providerText(error),
                   number);
  // A lock request timed out, or the statement waited on locks past the command's time-out.
  const bool lockWait = number == 1222 || found.state == "HYT00";
  return DbError(providerText(error), number, lockWait ? DbError::Cause::LockWait : DbError::Cause::Other);
}

Recordset ServerDriver::run(const QString& sql, const Params& params) {
  Recordset result;
  // With 0 as part size the lambda is called exactly once, so nothing overwrites the result.
  runInParts(sql, params, 0, [&result](Recordset rows) { result = std::move(rows); });
  return result;
}

void ServerDriver::runInParts(const QString& sql, const Params& params, std::size_t partRows,
                              const std::function<void(Recordset)>& part) {
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  // Must be set before the statement is executed; rows are then read once, in order, without Qt
  // caching them.
  query.setForwardOnly(true);
  if (!query.prepare(sql)) throw failure(query.lastError(), query.result()->handle());
  // The command timeout holds for every statement; 0 waits as long as it takes.
  const SQLHANDLE statement = odbcHandle(query.result()->handle());
  // The statement handle exists once prepared, and the time-out has to be set before exec. A
  // negative value would turn into a huge unsigned one, so it counts as 0.
  if (statement != SQL_NULL_HANDLE)
    SQLSetStmtAttr(statement, SQL_ATTR_QUERY_TIMEOUT,
                   reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(std::max(commandTimeout_, 0))), 0);
  for (const QVariant& value : params) query.addBindValue(Money::bindable(value));
  if (!query.exec()) throw failure(query.lastError(), query.result()->handle());
  // Row counts and messages of the statements before a select arrive as
  // results without columns; the rows are in the first one that has columns.
  while (query.record().isEmpty() && query.nextResult()) {
  }
  // The loop above also ends when nextResult() fails, so an error is told apart here from a
  // statement that simply has no columns.
  if (query.lastError().isValid()) throw failure(query.lastError(), query.result()->handle());
  QStringList names;
  const QSqlRecord record = query.record();
  for (int i = 0; i < record.count(); ++i) names << record.fieldName(i);
  std::optional<Recordset::Builder> rows(std::in_place, names);
  bool given = false;
  if (!record.isEmpty()) {
    while (query.next()) {
      for (int i = 0; i < record.count(); ++i) rows->add(query.value(i));
      // Compared after a row was added, so the count is at least 1 and a partRows of 0 never
      // matches: all rows stay in one part.
      if (rows->rows() == partRows) {
        part(rows->finish());
        given = true;
        rows.emplace(names);
      }
    }
    // next() returns false at the end and on failure alike. Parts handed over before a failure
    // stay with the caller.
    if (query.lastError().isValid()) throw failure(query.lastError(), query.result()->handle());
  }
  // 250 rows in parts of 100 give 100, 100 and 50; 200 rows give two parts and no empty third.
  // Without rows one empty part still goes out, carrying the column names.
  if (!given || rows->rows() > 0) part(rows->finish());
}

namespace {

// The statement that calls the procedure with its arguments bound.
QString execText(const QString& procedure, const Params& params) {
  // The name goes into the statement's text, where it cannot be bound, so only plain forms pass:
  // proc, dbo.proc, base..proc or base.dbo.proc.
  static const QRegularExpression name(R"(^[A-Za-z_][A-Za-z0-9_]*(\.(dbo)?\.?[A-Za-z_][A-Za-z0-9_]*)?$)");
  const QString trimmed = procedure.trimmed();
  if (!name.match(trimmed).hasMatch()) throw DbError("'" + procedure + "' is not a procedure name.");
  QStringList marks;
  for (int i = 0; i < params.size(); ++i) marks << "?";
  return "EXEC " + trimmed + (marks.isEmpty() ? QString() : " " + marks.join(','));
}

}  // namespace

Recordset ServerDriver::call(const QString& procedure, const Params& params) {
  return run(execText(procedure, params), params);
}

void ServerDriver::callInParts(const QString& procedure, const Params& params, std::size_t partRows,
                               const std::function<void(const Recordset&)>& part) {
  // A part size of 0 is raised to 1 here, as runInParts would take it for everything at once. Each
  // part lives only during its callback.
  runInParts(execText(procedure, params), params, std::max<std::size_t>(partRows, 1),
             [&part](Recordset rows) { part(rows); });
}

void ServerDriver::beginTrans() {
  if (inTransaction_) throw DbError("A transaction is already open on this connection.");
  QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
  if (!database.transaction()) throw failure(database.lastError(), {});
  // Set only once the server has begun, so a failed start leaves no transaction marked open.
  inTransaction_ = true;
}

void ServerDriver::commitTrans() {
  QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
  // Cleared before the attempt: even when the commit throws, inTransaction() says false and
  // beginTrans() is not refused by the flag.
  inTransaction_ = false;
  if (!database.commit()) throw failure(database.lastError(), {});
}

void ServerDriver::rollbackTrans() {
  QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
  inTransaction_ = false;
  if (!database.rollback()) throw failure(database.lastError(), {});
}

qlonglong ServerDriver::drawCounter(const QString& table, const QString& column) {
  static const QRegularExpression name(R"(^[A-Za-z_][A-Za-z0-9_.]*$)");
  // Both names become part of the statement's text, so anything beyond letters, digits,
  // underscores and dots is refused.
  if (!name.match(table).hasMatch() || !name.match(column).hasMatch())
    throw DbError("Invalid counter '" + table + "." + column + "'.");
  // One statement: the server locks the row while it adds one and hands back the old value.
  const Recordset r = run(
      "UPDATE " + table + " SET " + column + " = ISNULL(" + column + ", 0) + 1 OUTPUT deleted." + column + " AS Drawn",
      {});
  if (r.isEmpty()) throw DbError("The counter table " + table + " has no row.");
  // A counter at 7 returns 7 and stands at 8 afterwards; with several rows all are raised and the
  // first one returned is used.
  return r.valueAt(0, 0).toLongLong();
}

// Takes effect from the next statement on, since each one reads the value after it is prepared.
void ServerDriver::setCommandTimeout(int seconds) { commandTimeout_ = seconds; }

}  // namespace db
