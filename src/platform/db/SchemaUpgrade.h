#pragma once
// What an earlier version's database file lacks of the current schema, worked
// out by comparing the file with the schema itself, so that a schema change
// brings its own upgrade.
#include <QString>
#include <QStringList>
#include <vector>

struct sqlite3;

namespace db {

// The statements that give the file attached as `database` on `db` what the
// schema held by `reference` (as its main file) has and the file lacks, in the
// schema's order: a missing table or index is made; a table whose columns or
// keys differ is made anew with its rows (a column the schema no longer has is
// left out and named in `dropped`); an index ordered otherwise is made anew, one
// the schema no longer has is dropped. Tables the schema no longer has stay.
// Nothing when the file already holds the schema.
QStringList schemaUpgradeOf(sqlite3* db, const QString& database, sqlite3* reference, QStringList* dropped = nullptr);

// The unique index that keeps a table's key unique for every row but the stored
// twins the collation made one, in place of the key it had. A table holding one
// is compared without its keys, and its own indexes stay.
QString twinsIndexName(const QString& table, const QStringList& columns);

// SQLite's own answer to a statement on `db`, each field as text (Null as empty).
std::vector<QStringList> rowsOf(sqlite3* db, const QString& sql, const QStringList& params = {});

}  // namespace db
