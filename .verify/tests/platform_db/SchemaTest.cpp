// The station's schema and demo rows as they are created on a fresh machine.
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "db/EmbeddedDatabase.h"

#include <QTest>
#include <sqlite3.h>

namespace {

// Checks the created schema column by column and the demo rows against the rules that the
// station's queries rely on. allColumns() walks each database's table list and hands every column
// with its declared type to the tests, which pick theirs by that type. They gather the offenders
// in a list and report them together, so one run names all that is wrong. TestDatabase(true) adds
// the demo rows. Reads go through runNative(), in SQLite's own syntax with one dot between
// database and table.
struct Column {
  QString database, table, name, type;
  QString qualifiedTable() const { return database + "." + table; }
};

// Every column of every table of the ten databases.
QList<Column> allColumns(testsupport::TestDatabase& db) {
  QList<Column> found;
  for (const QString& database : db::databaseNames()) {
    const db::Recordset tables =
        db.driver().runNative("SELECT name FROM " + database + ".sqlite_master WHERE type = 'table'", {});
    for (const auto& table : tables.rows()) {
      const db::Recordset columns =
          db.driver().runNative("SELECT name, type FROM pragma_table_info(?, ?)", {table[0], database});
      for (const auto& column : columns.rows())
        found << Column{database, table[0].toString(), column[0].toString(), column[1].toString().toUpper()};
    }
  }
  return found;
}

}  // namespace

class SchemaTest : public QObject {
  Q_OBJECT
 private slots:
  void everyTextColumnComparesLikeTheServer() {
    testsupport::TestDatabase db;
    QStringList wrong;
    for (const Column& c : allColumns(db)) {
      if (!c.type.contains("CHAR") && !c.type.contains("TEXT")) continue;
      const char* collation = nullptr;
      // The byte arrays behind the constData() pointers are temporaries that live until this call
      // returns, which is as long as they are needed.
      sqlite3_table_column_metadata(db.driver().handle(), c.database.toUtf8().constData(), c.table.toUtf8().constData(),
                                    c.name.toUtf8().constData(), nullptr, &collation, nullptr, nullptr, nullptr);
      // A null collation, as after a lookup that finds nothing, counts as wrong too, so a failed
      // lookup cannot pass unnoticed.
      if (!collation || QString(collation) != "TSQL") wrong << c.qualifiedTable() + "." + c.name;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
  }

  void demoDatabaseLetsTheDemoUserIn() {
    testsupport::TestDatabase db(true);
    QCOMPARE(db.user().logIn("DR01", "NURSE1"), std::nullopt);
    testsupport::TestDatabase again(true);
    // logIn() gives no value when it lets the user in and a value when it refuses.
    QVERIFY(again.user().logIn("LB01", "LAB01").has_value());
  }

  void demoDatesAreStoredSortable() {
    testsupport::TestDatabase db(true);
    QStringList wrong;
    for (const Column& c : allColumns(db)) {
      if (!c.type.contains("DATE")) continue;
      // Dates are kept as text, so they sort by time only when all have this one shape, with
      // leading zeros. A value such as '3/6/2026' fails the pattern and is reported.
      const db::Recordset bad = db.driver().runNative(
          "SELECT " + c.name + " FROM " + c.qualifiedTable() + " WHERE " + c.name + " IS NOT NULL AND " + c.name +
              " NOT GLOB '[12][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]'",
          {});
      if (!bad.isEmpty()) wrong << c.qualifiedTable() + "." + c.name + " = " + bad.rows().front().front().toString();
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
  }

  void demoLogLinesFallWithinTheirStays() {
    testsupport::TestDatabase db(true);
    // A stay without a discharge date has no upper limit here, since a comparison with Null is not
    // true. The comparisons work on text and so need the sortable shape that
    // demoDatesAreStoredSortable() checks.
    const db::Recordset early = db.driver().runNative(
        "SELECT L.Idnum, L.Transdate, L.Remarks FROM STATION.tbStationLogs L "
        "JOIN (SELECT IDNum, AdmDate, DischargeDate FROM PATIENT_DATA.tbPatient UNION ALL "
        "      SELECT IDNum, AdmDate, DischargeDate FROM PATIENT_DATA.tbOutPatient) S ON S.IDNum = L.Idnum "
        "WHERE L.Transdate < S.AdmDate OR L.Transdate > S.DischargeDate",
        {});
    QStringList wrong;
    for (const auto& row : early.rows()) wrong << row[0].toString() + " " + row[1].toString() + " " + row[2].toString();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
  }

  void demoDietChangesEndInTheStaysDiet() {
    testsupport::TestDatabase db(true);
    // The subquery keeps the latest diet change of each stay. The left join with IFNULL keeps
    // stays without a diet, whose last change must then name an empty one.
    const db::Recordset changes = db.driver().runNative(
        "SELECT L.Idnum, L.Remarks, IFNULL(D.Diet, '') FROM STATION.tbStationLogs L "
        "JOIN PATIENT_DATA.tbpatient2 P ON P.IDNum = L.Idnum "
        "LEFT JOIN BUILD_FILE.tbCoDiet D ON D.DietID = P.DietID "
        "WHERE L.Remarks LIKE 'OLDDIET:%' AND L.Transdate = "
        "  (SELECT MAX(Transdate) FROM STATION.tbStationLogs WHERE Idnum = L.Idnum AND Remarks LIKE 'OLDDIET:%')",
        {});
    // Without any change in the demo rows the loop below would check nothing and still pass.
    QVERIFY(!changes.isEmpty());
    for (const auto& row : changes.rows())
      QVERIFY2(row[1].toString().contains("NEWDIET:" + row[2].toString() + " NEWREMARKS:"),
               qPrintable(row[0].toString() + ": " + row[1].toString() + ", chart diet " + row[2].toString()));
  }
};
STATION_TEST(SchemaTest);
#include "SchemaTest.moc"
