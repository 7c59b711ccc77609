// A column keeps its declared money or decimal type whichever way a statement
// reaches it: a subquery in FROM (its own columns, '*', 'x.*', one inside
// another), a view, a UNION; so sums, arithmetic and comparisons on it are
// exact as the server's. Issues of a tenth, two tenths and a return of three
// tenths leave nothing, as do two issues of a hundred billion and their return
// (stored as a count of ten-thousandths).
#include "BareDatabase.h"
#include "TestRegistry.h"
#include "db/DbError.h"

#include <QTest>

namespace {

const QStringList kIssueTable{
    "CREATE TABLE BILLING.tbIssue (ItemID TEXT COLLATE TSQL, Quantity DECIMAL(12,2), Amount MONEY)",
};
// Written as the station writes them, through the driver.
const QStringList kIssues{
    "INSERT INTO BILLING..tbIssue (ItemID, Quantity, Amount) VALUES ('PH00210 ', 0.1, 0.1), ('ph00210', 0.2, 0.2), "
    "('PH00210', -0.3, -0.3), ('Ñebulizer', 1, 100000000000), ('ÑEBULIZER', 1, 100000000000), "
    "('Ñebulizer', -2, -200000000000), ('O''Neil kit', NULL, NULL), ('Película', 1, 100000000000.0001)",
    "CREATE VIEW BILLING..vIssue AS SELECT * FROM BILLING..tbIssue",
    "CREATE VIEW BILLING..vIssueLine AS SELECT ItemID, Quantity + 0 AS Quantity, Amount * 1 AS Amount "
    "FROM BILLING..tbIssue",
    "CREATE VIEW BILLING..vIssueTotal AS SELECT ItemID, SUM(Quantity) AS Issued, SUM(Amount) AS Charged "
    "FROM BILLING..tbIssue GROUP BY ItemID",
};

// Each way to the issues, named `s`, with the columns ItemID, Quantity and Amount.
const std::pair<const char*, const char*> kSources[] = {
    {"the table", "BILLING..tbIssue s"},
    {"SELECT * in FROM", "(SELECT * FROM BILLING..tbIssue) s"},
    {"SELECT *, an expression in FROM",
     "(SELECT *, CASE WHEN Quantity > 0 THEN 'I' ELSE 'R' END AS Kind FROM BILLING..tbIssue) s"},
    {"SELECT t.* in FROM", "(SELECT i.* FROM BILLING..tbIssue i WITH (NOLOCK)) s"},
    {"columns of a SELECT * in FROM",
     "(SELECT d.ItemID, d.Quantity AS Quantity, d.Amount FROM (SELECT * FROM BILLING..tbIssue) d) s"},
    {"a view's *", "BILLING..vIssue s"},
    {"SELECT * of a view in FROM", "(SELECT * FROM BILLING..vIssue) s"},
    {"a view's computed columns", "BILLING..vIssueLine s"},
    {"UNION ALL of *",
     "(SELECT * FROM BILLING..tbIssue WHERE Quantity > 0 UNION ALL SELECT * FROM BILLING..tbIssue "
     "WHERE NOT Quantity > 0) s"},
    {"UNION ALL after Nulls",
     "(SELECT ItemID, NULL AS Quantity, NULL AS Amount FROM BILLING..tbIssue WHERE 1 = 0 UNION ALL "
     "SELECT ItemID, Quantity, Amount FROM BILLING..tbIssue) s"},
    {"a column list naming a subquery's columns in FROM",
     "(SELECT i.ItemID AS Code, i.Quantity + 0, i.Amount FROM BILLING..tbIssue i) s (ItemID, Quantity, [Amount])"},
    {"a column list over SELECT * in FROM", "(SELECT * FROM BILLING..tbIssue) AS s (ItemID, Quantity, Amount)"},
    {"UNION ALL after whole numbers",
     "(SELECT ItemID, 0 AS Quantity, 0 AS Amount FROM BILLING..tbIssue WHERE 1 = 0 UNION ALL "
     "SELECT * FROM (SELECT ItemID, Quantity, Amount FROM BILLING..tbIssue) i) s"},
};

}  // namespace

class ColumnTypesThroughQueriesTest : public QObject {
  Q_OBJECT
  std::unique_ptr<BareDatabase> db_;

 private slots:
  void init() {
    db_ = std::make_unique<BareDatabase>();
    db_->create(kIssueTable);
    for (const QString& sql : kIssues) db_->connection->execute(sql);
    db_->driver().schemaChanged();
  }
  void cleanup() { db_.reset(); }

  void sumsAndComparesAreTheServers_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("rows");
    // What the server answers for the tenths, then for the hundred billions.
    const std::pair<const char*, std::pair<const char*, const char*>> queries[] = {
        {"SELECT SUM(s.Quantity), SUM(s.Amount) FROM %1 WHERE s.ItemID = ?", {"0|0", "0|0"}},
        {"SELECT SUM(s.Amount) + SUM(CASE WHEN s.Amount > 0 THEN s.Amount ELSE 0 END) FROM %1 WHERE s.ItemID = ?",
         {"0.3", "200000000000"}},
        {"SELECT MAX(s.Quantity) + MIN(s.Quantity), MAX(s.Amount) - MIN(s.Amount) FROM %1 WHERE s.ItemID = ?",
         {"-0.1|0.5", "-1|300000000000"}},
        {"SELECT COUNT(*) FROM %1 WHERE s.ItemID = ? AND s.Quantity + s.Quantity = 2 * s.Quantity "
         "AND s.Amount * 3 = s.Amount + s.Amount + s.Amount AND s.Quantity + 0.2 <> 0.3",
         {"2", "3"}},
        {"SELECT s.ItemID FROM %1 WHERE s.ItemID = ? GROUP BY s.ItemID HAVING SUM(s.Quantity) > 0 "
         "OR SUM(s.Amount) > 0 OR SUM(s.Amount) < 0",
         {"", ""}},
        {"SELECT COUNT(*) FROM (SELECT s.ItemID FROM %1 WHERE s.ItemID = ? GROUP BY s.ItemID "
         "HAVING SUM(s.Quantity) = 0 AND SUM(s.Amount) = 0) g",
         {"1", "1"}},
    };
    for (const auto& [from, source] : kSources)
      for (const auto& [query, rows] : queries) {
        const QString sql = QString(query).arg(source);
        QTest::addRow("%s: %s, tenths", from, query) << sql << "PH00210" << rows.first;
        QTest::addRow("%s: %s, hundred billions", from, query) << sql << "ñebulizer" << rows.second;
      }
    // A view's sums are the server's sums: money stays money, a decimal's sum decimal.
    QTest::newRow("a view's sums, tenths")
        << "SELECT Issued, Charged, Issued + Issued, Charged * 2 FROM BILLING..vIssueTotal WHERE ItemID = ?"
        << "PH00210"
        << "0|0|0|0";
    QTest::newRow("a view's sums, hundred billions")
        << "SELECT Issued + 1, Charged + 100000000000 FROM BILLING..vIssueTotal WHERE ItemID = ?"
        << "ÑEBULIZER"
        << "1|100000000000";
    QTest::newRow("a view's sums compared with nothing left")
        << "SELECT COUNT(*) FROM BILLING..vIssueTotal WHERE ItemID <> ? AND Issued <= 0 AND Charged = 0"
        << "O'Neil kit"
        << "2";
    // '*' over a subquery reads its sums as the server's type.
    QTest::newRow("SELECT * of a subquery's sums")
        << "SELECT * FROM (SELECT ItemID, SUM(Amount) + SUM(Amount) AS Twice, SUM(Quantity) AS Issued "
           "FROM BILLING..tbIssue WHERE Amount > 0 AND ItemID = ? GROUP BY ItemID) t"
        << "ñebulizer"
        << "Ñebulizer|400000000000|2";
    // A common table expression with a column list is typed as its select's
    // columns, named by the list; so is a subquery in FROM with one.
    const char* sums[] = {
        "WITH c (a) AS (SELECT Amount FROM BILLING..tbIssue WHERE ItemID = ?) SELECT SUM(a) FROM c",
        "WITH c (Code, q, a) AS (SELECT * FROM BILLING..tbIssue) SELECT SUM(c.a) FROM c WHERE c.Code = ?",
        "WITH b AS (SELECT 1 AS n), c ([a]) AS (SELECT Amount FROM BILLING..tbIssue WHERE ItemID = ?) "
        "SELECT SUM(a) FROM c, b",
        "SELECT SUM(x.a) FROM (SELECT Amount FROM BILLING..tbIssue WHERE ItemID = ?) AS x (a)",
        "SELECT SUM(a) FROM (SELECT Amount * 1 FROM BILLING..tbIssue WHERE ItemID = ?) x (a)",
    };
    const std::pair<const char*, const char*> items[] = {
        {"PH00210", "0"}, {"ñebulizer", "0"}, {"PELÍCULA", "100000000000.0001"}};
    for (const char* sql : sums)
      for (const auto& [item, sum] : items) QTest::addRow("%s: %s", sql, item) << QString(sql) << item << sum;
  }

  // A list of another length than the select's columns is the server's error.
  void aColumnListOfAnotherLengthIsRefused_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("error");
    QTest::newRow("fewer names") << "WITH c (a) AS (SELECT ItemID, Amount FROM BILLING..tbIssue) SELECT * FROM c"
                                 << "'c' has more columns than were specified in the column list.";
    QTest::newRow("more names") << "SELECT * FROM (SELECT Amount FROM BILLING..tbIssue) x (a, b)"
                                << "'x' has fewer columns than were specified in the column list.";
  }
  void aColumnListOfAnotherLengthIsRefused() {
    QFETCH(QString, sql);
    QFETCH(QString, error);
    try {
      db_->connection->open(sql);
      QFAIL("no error");
    } catch (const db::DbError& e) {
      QCOMPARE(e.description(), error);
    }
  }

  void sumsAndComparesAreTheServers() {
    QFETCH(QString, sql);
    QFETCH(QString, item);
    QFETCH(QString, rows);
    try {
      QCOMPARE(rowsText(db_->connection->open(sql, {item})), rows);
    } catch (const db::DbError& e) {
      QFAIL(e.what());
    }
  }
};
STATION_TEST(ColumnTypesThroughQueriesTest);
#include "ColumnTypesThroughQueriesTest.moc"
