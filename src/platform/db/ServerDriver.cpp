/*
 * Sends SQL through one Qt ODBC connection and copies each result into a Recordset, turning
 * failures into DbError. The connection stays in Qt's registry under connectionName_ from
 * constructor to destructor, and the methods look it up there by name. Procedure calls, counter
 * draws and the timeout build a statement and hand it to run. The inTransaction_ flag is kept
 * here, not asked of the server.
 */
#include "ServerDriver.h"

#include "DbError.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace db {

namespace {

QString errorText(const QSqlError& e) {
  const QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
  return text.isEmpty() ? QStringLiteral("Unknown database error.") : text;
}

}  // namespace

// Qt replaces a connection added under a name already in use, so a fresh UUID keeps two drivers
// apart.
ServerDriver::ServerDriver(const ServerLogon& logon)
    : logon_(logon), connectionName_("station-" + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
  QSqlDatabase database = QSqlDatabase::addDatabase("QODBC", connectionName_);
  database.setDatabaseName(connectionString());
  if (!database.open()) {
    const QString message = errorText(database.lastError());
    // The destructor does not run when a constructor throws, so the name is given back here, once
    // the handle is let go.
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
    throw DbError(message);
  }
}

ServerDriver::~ServerDriver() {
  {
    // The inner block ends this handle before removeDatabase, which wants none left in use; false
    // keeps the lookup from opening a connection.
    QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    if (database.isOpen()) database.close();
  }
  QSqlDatabase::removeDatabase(connectionName_);
}

QString ServerDriver::connectionString() const {
  return QString("DRIVER={%1};SERVER=%2;DATABASE=%3;UID=%4;PWD=%5;TDS_Version=7.4;ClientCharset=UTF-8")
      .arg(logon_.odbcDriver, logon_.server, logon_.database, logon_.user, logon_.password);
}

Recordset ServerDriver::run(const QString& sql, const Params& params) {
  QSqlQuery query(QSqlDatabase::database(connectionName_));
  query.setForwardOnly(true);
  if (!query.prepare(sql)) throw DbError(errorText(query.lastError()));
  for (const QVariant& value : params) query.addBindValue(value);
  if (!query.exec()) throw DbError(errorText(query.lastError()));
  QStringList names;
  std::vector<std::vector<QVariant>> rows;
  // A statement without a result set gives a Recordset with no names and no rows.
  if (query.isSelect()) {
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) names << record.fieldName(i);
    while (query.next()) {
      std::vector<QVariant> row;
      for (int i = 0; i < record.count(); ++i) row.push_back(query.value(i));
      rows.push_back(std::move(row));
    }
  }
  return Recordset(names, std::move(rows));
}

Recordset ServerDriver::call(const QString& procedure, const Params& params) {
  // A name cannot be bound as a value, so it enters the text only in forms such as Proc, dbo.Proc,
  // Lab.dbo.Proc or Lab..Proc.
  static const QRegularExpression name(R"(^[A-Za-z_][A-Za-z0-9_]*(\.(dbo)?\.?[A-Za-z_][A-Za-z0-9_]*)?$)");
  const QString trimmed = procedure.trimmed();
  if (!name.match(trimmed).hasMatch()) throw DbError("'" + procedure + "' is not a procedure name.");
  QStringList marks;
  for (int i = 0; i < params.size(); ++i) marks << "?";
  return run("EXEC " + trimmed + (marks.isEmpty() ? QString() : " " + marks.join(',')), params);
}

void ServerDriver::beginTrans() {
  if (inTransaction_) throw DbError("A transaction is already open on this connection.");
  if (!QSqlDatabase::database(connectionName_).transaction()) throw DbError("Cannot begin a transaction.");
  inTransaction_ = true;
}

void ServerDriver::commitTrans() {
  QSqlDatabase database = QSqlDatabase::database(connectionName_);
  // Cleared first, so inTransaction() is false even when the commit fails and throws.
  inTransaction_ = false;
  if (!database.commit()) throw DbError(errorText(database.lastError()));
}

void ServerDriver::rollbackTrans() {
  QSqlDatabase database = QSqlDatabase::database(connectionName_);
  inTransaction_ = false;
  if (!database.rollback()) throw DbError(errorText(database.lastError()));
}

// A counter holding 41 returns 41 and is left at 42; one holding Null returns 0 and is left at 1.
qlonglong ServerDriver::drawCounter(const QString& table, const QString& column) {
  static const QRegularExpression name(R"(^[A-Za-z_][A-Za-z0-9_.]*$)");
  if (!name.match(table).hasMatch() || !name.match(column).hasMatch())
    throw DbError("Invalid counter '" + table + "." + column + "'.");
  // One statement: the server locks the row while it adds one and hands back the old value.
  const Recordset r = run("UPDATE " + table + " SET " + column + " = ISNULL(" + column + ", 0) + 1 OUTPUT deleted." +
                              column + " AS Drawn",
                          {});
  if (r.isEmpty()) throw DbError("The counter table " + table + " has no row.");
  return r.rows().front().front().toLongLong();
}

// The limit is on waiting for locks, in milliseconds: 30 becomes 30000, and zero or less becomes
// -1, which waits without end.
void ServerDriver::setCommandTimeout(int seconds) {
  run(QString("SET LOCK_TIMEOUT %1").arg(seconds <= 0 ? -1 : seconds * 1000), {});
}

}  // namespace db
