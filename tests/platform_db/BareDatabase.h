#pragma once
// An embedded database with no schema at all: the driver tests create exactly
// the tables their statements need, independent of the station's schema.
#include "TestDatabase.h"
#include "db/Connection.h"
#include "db/EmbeddedDatabase.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <sqlite3.h>

class BareDatabase {
 public:
  BareDatabase() : folder_(dir_.path() + "/db") {
    createFiles(folder_);
    connection = open();
  }

  // Marked as holding the current schema, so that opening them adds none of it.
  static void createFiles(const QString& folder) {
    QDir().mkpath(folder);
    for (const QString& name : db::databaseNames()) {
      sqlite3* db = nullptr;
      sqlite3_open((folder + "/" + name + ".sqlite").toUtf8().constData(), &db);
      sqlite3_exec(db, ("PRAGMA application_id = " + QByteArray::number(db::schemaMark(name))).constData(), nullptr,
                   nullptr, nullptr);
      sqlite3_close(db);
    }
  }

  // Another station on the same files.
  std::unique_ptr<db::Connection> open() const {
    auto driver = std::make_unique<db::EmbeddedDriver>(folder_);
    driver->setClock([] { return testsupport::kTestNow; });
    driver->setHostName(testsupport::kTestHost);
    return std::make_unique<db::Connection>(std::move(driver));
  }

  db::EmbeddedDriver& driver() { return dynamic_cast<db::EmbeddedDriver&>(connection->driver()); }

  // SQLite text for fixtures, several statements separated by ';'.
  void create(const QStringList& statements) {
    for (const QString& s : statements) driver().runNative(s, {});
    driver().schemaChanged();
  }

  const QString& folder() const { return folder_; }

 private:
  QTemporaryDir dir_;
  QString folder_;

 public:
  // Declared last: closed before the folder goes.
  std::unique_ptr<db::Connection> connection;
};

// Rows as text: fields joined by '|', rows by ';', Null shown as NULL.
inline QString rowsText(const db::Recordset& r) {
  QStringList rows;
  for (const auto& row : r.rows()) {
    QStringList fields;
    // A date-time as the station's fields give its text.
    for (const QVariant& v : row) fields << (v.isNull() ? QStringLiteral("NULL") : db::Field(QString(), v).toString());
    rows << fields.join('|');
  }
  return rows.join(';');
}
