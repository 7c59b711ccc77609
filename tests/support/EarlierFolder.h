#pragma once
// A database folder as an earlier version of the station left it: files made
// from that version's schema (kept under earlier-schemas/<commit>/, one file per
// database that differed), holding the rows of the tables and columns both
// versions have, their indexes ordered by the collation's earlier weights and
// marked by no version.
#include "EarlierWeights.h"
#include "db/EmbeddedDatabase.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <sqlite3.h>

namespace testsupport {

// The folder of the schema files an earlier version was built with.
inline QString earlierSchemaFolder(const QString& commit) {
  return QFINDTESTDATA("../support/earlier-schemas/" + commit);
}

namespace earlier {

inline QStringList column(sqlite3* db, const QString& sql) {
  QStringList values;
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
  while (sqlite3_step(statement) == SQLITE_ROW)
    values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  sqlite3_finalize(statement);
  return values;
}

inline bool run(sqlite3* db, const QString& sql) {
  char* error = nullptr;
  const bool done = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) == SQLITE_OK;
  if (!done) qWarning("%s: %s", qPrintable(sql.left(200)), error);
  sqlite3_free(error);
  return done;
}

}  // namespace earlier

// The file of `database` in `folder` made anew from `schema`, with the rows it
// held in what both schemas have (none, for a table whose earlier columns they
// cannot fill); QVERIFY-style.
inline void leaveWithSchema(const QString& folder, const QString& database, const QString& schema) {
  const QString file = folder + "/" + database + ".sqlite";
  const QString made = file + ".earlier";
  QFile::remove(made);
  sqlite3* db = nullptr;
  QCOMPARE(sqlite3_open(made.toUtf8().constData(), &db), SQLITE_OK);
  sqlite3_create_collation(db, "TSQL", SQLITE_UTF8, nullptr, compareByEarlierWeights);
  bool done = earlier::run(db, schema) && earlier::run(db, "ATTACH DATABASE '" + file + "' AS now") &&
              earlier::run(db, "BEGIN");
  for (const QString& table : earlier::column(db, "SELECT name FROM main.sqlite_master WHERE type = 'table'")) {
    const QStringList had = earlier::column(db, "SELECT lower(name) FROM pragma_table_info('" + table + "', 'now')");
    QStringList both;
    for (const QString& c : earlier::column(db, "SELECT lower(name) FROM pragma_table_info('" + table + "', 'main')"))
      if (had.contains(c)) both << "\"" + c + "\"";
    if (done && !both.isEmpty())
      earlier::run(db, "INSERT INTO main.\"" + table + "\" (" + both.join(", ") + ") SELECT " + both.join(", ") +
                           " FROM now.\"" + table + "\"");
  }
  done = done && earlier::run(db, "COMMIT") && earlier::run(db, "DETACH DATABASE now") &&
         earlier::run(db, "PRAGMA user_version = 0");
  sqlite3_close(db);
  QVERIFY2(done, qPrintable(database));
  QVERIFY(QFile::remove(file));
  QVERIFY(QFile::rename(made, file));
}

// Every file whose schema the earlier version kept beside the current one.
inline void leaveAsEarlierVersion(const QString& folder, const QString& commit) {
  const QDir schemas(earlierSchemaFolder(commit));
  QVERIFY2(schemas.exists(), qPrintable(commit));
  for (const QString& name : schemas.entryList({"*.sql"}, QDir::Files)) {
    QFile schema(schemas.filePath(name));
    QVERIFY(schema.open(QIODevice::ReadOnly));
    leaveWithSchema(folder, QFileInfo(name).completeBaseName(), QString::fromUtf8(schema.readAll()));
    if (QTest::currentTestFailed()) return;
  }
}

}  // namespace testsupport
