#include "SchemaUpgrade.h"

#include "DbError.h"

#include <QRegularExpression>
#include <sqlite3.h>
#include <vector>

namespace db {

namespace {

struct Object {
  QString type;
  QString name;
  QString table;
  QString sql;
};

// The tables and indexes a schema declares, in the order they were made.
std::vector<Object> objectsOf(sqlite3* db, const QString& schema) {
  std::vector<Object> objects;
  for (const QStringList& row : rowsOf(db, "SELECT type, name, tbl_name, sql FROM \"" + schema +
                                               "\".sqlite_master WHERE type IN ('table', 'index') AND sql IS NOT "
                                               "NULL AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"))
    objects.push_back({row[0], row[1], row[2], row[3]});
  return objects;
}

const Object* find(const std::vector<Object>& objects, const QString& type, const QString& name) {
  for (const Object& o : objects)
    if (o.type == type && o.name.compare(name, Qt::CaseInsensitive) == 0) return &o;
  return nullptr;
}

QString quoted(const QString& name) { return "\"" + QString(name).replace('"', "\"\"") + "\""; }

// A table's columns as SQLite keeps them: name, declared type, Null or not,
// default, place in the primary key and collation, one text each.
QStringList columnsOf(sqlite3* db, const QString& schema, const QString& table) {
  QStringList columns;
  for (const QStringList& row :
       rowsOf(db, "SELECT name, upper(type), \"notnull\", dflt_value, pk FROM pragma_table_xinfo(?, ?) ORDER BY cid",
              {table, schema})) {
    const char* collation = nullptr;
    sqlite3_table_column_metadata(db, schema.toUtf8().constData(), table.toUtf8().constData(),
                                  row[0].toUtf8().constData(), nullptr, &collation, nullptr, nullptr, nullptr);
    columns << (row[0].toLower() + "|" + row.mid(1).join('|') + "|" + QString::fromUtf8(collation).toUpper());
  }
  return columns;
}

QString nameOf(const QString& column) { return column.section('|', 0, 0); }

// An index's order: unique or not, its key columns with their collation and
// direction, and the rows it covers.
QString indexShape(sqlite3* db, const QString& schema, const QString& table, const QString& index, const QString& sql) {
  QString shape;
  for (const QStringList& row :
       rowsOf(db, "SELECT \"unique\", origin FROM pragma_index_list(?, ?) WHERE name = ?", {table, schema, index}))
    shape += row.join(',');
  for (const QStringList& row : rowsOf(
           db,
           "SELECT lower(name), cid, upper(coll), \"desc\" FROM pragma_index_xinfo(?, ?) WHERE key = 1 ORDER BY seqno",
           {index, schema}))
    shape += ";" + row.join(',');
  static const QRegularExpression where(
      "\\bWHERE\\b(.*)$", QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  if (const QRegularExpressionMatch m = where.match(sql); m.hasMatch())
    shape += " where " + m.captured(1).simplified().toLower();
  return shape;
}

// The keys a table's own definition makes (its primary key and UNIQUE), in any order.
QStringList tableKeysOf(sqlite3* db, const QString& schema, const QString& table) {
  QStringList keys;
  for (const QStringList& row :
       rowsOf(db, "SELECT name FROM pragma_index_list(?, ?) WHERE origin <> 'c'", {table, schema}))
    keys << indexShape(db, schema, table, row[0], {});
  keys.sort();
  return keys;
}

bool holdsTwins(const std::vector<Object>& present, const QString& table) {
  for (const Object& o : present)
    if (o.type == "index" && o.table.compare(table, Qt::CaseInsensitive) == 0 && o.name.endsWith("_Twins")) return true;
  return false;
}

// The columns without their place in the primary key, which a table holding
// twins gave up.
QStringList withoutKeyPlaces(QStringList columns) {
  for (QString& column : columns) {
    QStringList parts = column.split('|');
    parts[parts.size() - 2].clear();
    column = parts.join('|');
  }
  return columns;
}

bool sameTable(sqlite3* db, const QString& schema, sqlite3* reference, const QString& table, bool twins) {
  if (twins)
    return withoutKeyPlaces(columnsOf(db, schema, table)) == withoutKeyPlaces(columnsOf(reference, "main", table));
  return columnsOf(db, schema, table) == columnsOf(reference, "main", table) &&
         tableKeysOf(db, schema, table) == tableKeysOf(reference, "main", table);
}

// Whether the unique index the schema declares is held, for a table with
// twins, by its twins' index over the same key.
bool heldByTwinsIndex(const std::vector<Object>& present, sqlite3* reference, const Object& index) {
  QStringList key;
  for (const QStringList& row :
       rowsOf(reference, "SELECT name FROM pragma_index_info(?, 'main') ORDER BY seqno", {index.name}))
    key << row[0];
  return find(present, "index", twinsIndexName(index.table, key)) != nullptr;
}

// The statement that made an object, made now in `schema`.
QString inSchema(const QString& sql, const QString& schema) {
  static const QRegularExpression head("^\\s*CREATE\\s+(UNIQUE\\s+)?(TABLE|INDEX)\\s+",
                                       QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = head.match(sql);
  if (!m.hasMatch()) throw DbError("Cannot read the schema statement: " + sql);
  return sql.left(m.capturedEnd()) + quoted(schema) + "." + sql.mid(m.capturedEnd());
}

struct Renamed {
  const char* database;
  const char* table;
  const char* was;
  const char* now;
};

// Columns an earlier schema held under another name: their values move to the
// new name when the table is made anew.
constexpr Renamed kRenamedColumns[] = {
    {"STATION", "tbMarkUp", "description", "markupname"},  // the name the mark-up is offered by
};

// The column of the current schema that took the place of `column`, if any.
QString renamedTo(const QString& schema, const QString& table, const QString& column) {
  for (const Renamed& r : kRenamedColumns)
    if (schema.compare(r.database, Qt::CaseInsensitive) == 0 && table.compare(r.table, Qt::CaseInsensitive) == 0 &&
        column == r.was)
      return r.now;
  return {};
}

// The table made anew from the schema, with the rows it held in the columns
// both have, and in those that were renamed.
QStringList remade(sqlite3* db, const QString& schema, sqlite3* reference, const Object& table, QStringList* dropped) {
  QStringList from;
  QStringList into;
  const QStringList wanted = columnsOf(reference, "main", table.name);
  const QStringList present = columnsOf(db, schema, table.name);
  QStringList wantedNames;
  QStringList presentNames;
  for (const QString& column : wanted) wantedNames << nameOf(column);
  for (const QString& column : present) presentNames << nameOf(column);
  for (const QString& name : presentNames) {
    const QString renamed = renamedTo(schema, table.name, name);
    const QString target = wantedNames.contains(name) ? name
                           : !renamed.isEmpty() && wantedNames.contains(renamed) && !presentNames.contains(renamed)
                               ? renamed
                               : QString();
    if (!target.isEmpty()) {
      from << quoted(name);
      into << quoted(target);
    } else if (dropped) {
      *dropped << schema + ".." + table.name + "." + name;
    }
  }
  const QString live = quoted(schema) + "." + quoted(table.name);
  const QString held = "temp." + quoted("upgrading " + table.name);
  return {"CREATE TABLE " + held + " AS SELECT * FROM " + live, "DROP TABLE " + live, inSchema(table.sql, schema),
          "INSERT INTO " + live + " (" + into.join(", ") + ") SELECT " + from.join(", ") + " FROM " + held,
          "DROP TABLE " + held};
}

}  // namespace

// SQLite's own answer, each field as text (Null as empty).
std::vector<QStringList> rowsOf(sqlite3* db, const QString& sql, const QStringList& params) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
    throw DbError(QString::fromUtf8(sqlite3_errmsg(db)) + " in: " + sql, sqlite3_extended_errcode(db));
  for (int i = 0; i < params.size(); ++i) {
    const QByteArray text = params[i].toUtf8();
    sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
  }
  std::vector<QStringList> rows;
  int done = SQLITE_ROW;
  while ((done = sqlite3_step(statement)) == SQLITE_ROW) {
    QStringList row;
    for (int c = 0; c < sqlite3_column_count(statement); ++c)
      row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)));
    rows.push_back(row);
  }
  sqlite3_finalize(statement);
  if (done != SQLITE_DONE)
    throw DbError(QString::fromUtf8(sqlite3_errmsg(db)) + " in: " + sql, sqlite3_extended_errcode(db));
  return rows;
}

QString twinsIndexName(const QString& table, const QStringList& columns) {
  return "ux" + table + "_" + columns.join("_") + "_Twins";
}

QStringList schemaUpgradeOf(sqlite3* db, const QString& database, sqlite3* reference, QStringList* dropped) {
  const std::vector<Object> wanted = objectsOf(reference, "main");
  const std::vector<Object> present = objectsOf(db, database);
  QStringList statements;
  QStringList madeTables;  // made now, so without any index of their own
  for (const Object& table : wanted) {
    if (table.type != "table") continue;
    if (!find(present, "table", table.name)) {
      statements << inSchema(table.sql, database);
      madeTables << table.name.toLower();
    } else if (!sameTable(db, database, reference, table.name, holdsTwins(present, table.name))) {
      statements << remade(db, database, reference, table, dropped);
      madeTables << table.name.toLower();
    }
  }
  for (const Object& index : present) {
    if (index.type != "index" || madeTables.contains(index.table.toLower()) || !find(wanted, "table", index.table))
      continue;
    const Object* own = find(wanted, "index", index.name);
    if (!own && holdsTwins(present, index.table)) continue;
    if (!own || own->table.compare(index.table, Qt::CaseInsensitive) != 0 ||
        indexShape(db, database, index.table, index.name, index.sql) !=
            indexShape(reference, "main", own->table, own->name, own->sql))
      statements << "DROP INDEX " + quoted(database) + "." + quoted(index.name);
  }
  for (const Object& index : wanted) {
    if (index.type != "index") continue;
    const Object* had = find(present, "index", index.name);
    const bool kept = had && !madeTables.contains(index.table.toLower()) &&
                      had->table.compare(index.table, Qt::CaseInsensitive) == 0 &&
                      indexShape(db, database, had->table, had->name, had->sql) ==
                          indexShape(reference, "main", index.table, index.name, index.sql);
    if (!kept && !(holdsTwins(present, index.table) && heldByTwinsIndex(present, reference, index)))
      statements << inSchema(index.sql, database);
  }
  return statements;
}

}  // namespace db
