// Texts compare and sort as the server's collation weighs them: the marks that
// show nothing (a text's direction, the zero-width ones, the byte-order mark,
// the soft hyphen) and the control characters weigh nothing in =, ORDER BY and
// a key, so a number another program stored with one is the number it shows.
#include "BareDatabase.h"
#include "TestRegistry.h"
#include "db/DbError.h"

#include <QTest>

namespace {

// Each mark is built from its code point, since typed into a literal it could not be seen. Each is
// one QChar, so a text holding one is a character longer than it shows: kLrm + "77000001" has
// nine.
const QString kLrm(QChar(0x200E));
const QString kRlm(QChar(0x200F));
const QString kZwsp(QChar(0x200B));
const QString kZwnj(QChar(0x200C));
const QString kZwj(QChar(0x200D));
const QString kWordJoiner(QChar(0x2060));
const QString kBom(QChar(0xFEFF));
const QString kSoftHyphen(QChar(0xAD));

}  // namespace

// Qt Test runs init and cleanup around each data row, so every row starts with empty tables and
// can reuse the same keys. Test functions with a _data partner read their row through QFETCH.
class UnseenMarksTest : public QObject {
  Q_OBJECT
  std::unique_ptr<BareDatabase> db_;

  // Valid only between init and cleanup, while db_ holds a database.
  db::Connection& conn() { return *db_->connection; }

  // Takes the first field of each row in the order the rows arrive, so a caller that compares
  // several rows needs an ORDER BY.
  QStringList column(const QString& sql) {
    QStringList texts;
    for (db::Recordset r = conn().open(sql); !r.eof(); r.moveNext()) texts << r.field(0).toString();
    return texts;
  }

 private slots:
  void init() {
    db_ = std::make_unique<BareDatabase>();
    // The collation is declared on the columns, so =, ORDER BY, joins and the primary key's
    // uniqueness all take it from here and the queries below never name it.
    db_->create(
        {"CREATE TABLE PATIENT_DATA.tbMaster (HospNum TEXT COLLATE TSQL NOT NULL PRIMARY KEY, "
         "LastName TEXT COLLATE TSQL)"});
  }
  void cleanup() { db_.reset(); }

  // The false rows matter as much as the true ones: a collation that dropped too much, such as
  // digits after a mark, accents, tabs or no-break spaces, would pass every true row.
  void aMarkThatShowsNothingWeighsNothingInEquals_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("sought");
    QTest::addColumn<bool>("equal");
    const struct {
      const char* name;
      QString stored;
      QString sought;
      bool equal;
    } rows[] = {
        {"a left-to-right mark before a number", kLrm + "77000001", "77000001", true},
        {"a zero-width space inside a number", "7700" + kZwsp + "0003", "77000003", true},
        {"a digit after the mark still counts", "7700" + kZwsp + "0003", "7700", false},
        {"a right-to-left mark, then trailing blanks", "REYES" + kRlm + "  ", "reyes", true},
        {"trailing blanks, then a mark", "REYES  " + kRlm, "REYES", true},
        {"a byte-order mark at a name's start", kBom + "SANTOS", "santos", true},
        {"joiners inside a name", "DE" + kZwj + "LA" + kZwnj + " CRUZ", "dela cruz", true},
        {"a soft hyphen inside a name", "MA" + kSoftHyphen + "RIA", "MARIA", true},
        {"a word joiner after an apostrophe", "O'" + kWordJoiner + "BRIEN", "o'brien", true},
        {"a mark before an accented letter", "MU" + kLrm + "ÑOZ", "muñoz", true},
        {"an accented letter is still no plain one", "MU" + kLrm + "ÑOZ", "MUNOZ", false},
        {"a mark passed over, a letter wrong", "MA" + kLrm + "RIA", "MARIO", false},
        {"a mark alone is an empty text", kZwsp, "", true},
        {"a control character inside", "RE" + QString(QChar(0x01)) + "YES", "REYES", true},
        {"a Tab is no mark", "DELA\tCRUZ", "DELACRUZ", false},
        {"a no-break space is no mark", "DELA" + QString(QChar(0xA0)) + "CRUZ", "DELACRUZ", false},
    };
    for (const auto& r : rows) QTest::newRow(r.name) << r.stored << r.sought << r.equal;
  }
  void aMarkThatShowsNothingWeighsNothingInEquals() {
    QFETCH(QString, stored);
    QFETCH(QString, sought);
    QFETCH(bool, equal);
    // Row '1' holds the text with the mark and row '2' the text sought, so each can be compared as
    // a column against the other as a parameter.
    conn().execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName) VALUES ('1', ?), ('2', ?)",
                   {stored, sought});
    // The SQL must name its count "n", the field read here.
    const auto count = [this](const QString& sql, const QString& value) {
      return conn().open(sql, {value}).field("n").toInt();
    };
    // HospNum pins one row, so the count is 1 or 0 and compares directly with the flag: "7700", a
    // mark and "0003" sought as "7700" gives 0.
    QCOMPARE(count("SELECT COUNT(*) AS n FROM PATIENT_DATA..tbMaster WHERE HospNum = '1' AND LastName = ?", sought),
             int(equal));
    // The same pair with the operands swapped. A bound value has no collation of its own, so the
    // column's must apply from the right-hand side too.
    QCOMPARE(count("SELECT COUNT(*) AS n FROM PATIENT_DATA..tbMaster WHERE HospNum = '2' AND ? = LastName", stored),
             int(equal));
    // Here both sides are columns: row '1' joined to row '2' on the name alone.
    QCOMPARE(conn()
                 .open("SELECT COUNT(*) AS n FROM PATIENT_DATA..tbMaster AS a JOIN PATIENT_DATA..tbMaster AS b "
                       "ON a.LastName = b.LastName WHERE a.HospNum = '1' AND b.HospNum = '2'")
                 .field("n")
                 .toInt(),
             int(equal));
  }

  // A name or number sorts where its letters put it, wherever a mark sits.
  void aMarkThatShowsNothingDoesNotMoveARowInOrder() {
    // Listed out of order, so insertion order cannot pass for sorting. By raw code units the word
    // joiner would put "Abad" after "ZULU", and the zero-width space would put "BAKER" after
    // "BROWN".
    const QStringList names{
        kLrm + "ADAMS",      "ZULU", "B" + kZwsp + "AKER", "BROWN", "MUÑOZ", "MU" + kSoftHyphen + "NOZ", "NAVARRO",
        kWordJoiner + "Abad"};
    for (int i = 0; i < names.size(); ++i)
      conn().execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName) VALUES (?, ?)",
                     {QString("7700000%1").arg(i), names[i]});
    // QString equality is exact, so this also checks that the marks come back as stored: they are
    // ignored in comparing, not stripped. The plain N of "MUNOZ" sorts before the Ñ.
    QCOMPARE(column("SELECT LastName FROM PATIENT_DATA..tbMaster ORDER BY LastName"),
             QStringList({kWordJoiner + "Abad", kLrm + "ADAMS", "B" + kZwsp + "AKER", "BROWN",
                          "MU" + kSoftHyphen + "NOZ", "MUÑOZ", "NAVARRO", "ZULU"}));
    // The first half used the keys 77000000 to 77000007. Left in place, they would clash with the
    // numbers below, marked or not.
    conn().execute("DELETE FROM PATIENT_DATA..tbMaster");
    const QStringList numbers{kLrm + "77000001", "77000004", "7700" + kZwsp + "0003", "77000002" + kRlm};
    for (const QString& number : numbers)
      conn().execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName) VALUES (?, 'REYES')", {number});
    // Descending by the last digit shown: 4, 3, 2, 1, whether the mark stands before, inside or
    // after the number.
    QCOMPARE(column("SELECT HospNum FROM PATIENT_DATA..tbMaster ORDER BY HospNum DESC"),
             QStringList({"77000004", "7700" + kZwsp + "0003", "77000002" + kRlm, kLrm + "77000001"}));
  }

  // A key stored with a mark is the key it shows: sought by it, and no second
  // row may take it, as the server refuses a key it holds.
  void aKeyWithAMarkIsTheKeyItShows() {
    conn().execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName) VALUES (?, 'DELA CRUZ')",
                   {"7700" + kZwsp + "0003"});
    QCOMPARE(conn().open("SELECT LastName FROM PATIENT_DATA..tbMaster WHERE HospNum = '77000003'").field(0).toString(),
             QString("DELA CRUZ"));
    QVERIFY_THROWS_EXCEPTION(
        db::DbError,
        conn().execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName) VALUES ('77000003', 'O''Neil')"));
    // The refused insert left nothing behind, and the first row keeps its name.
    QCOMPARE(column("SELECT LastName FROM PATIENT_DATA..tbMaster"), QStringList({"DELA CRUZ"}));
  }
  // A join meets its rows whatever the planner builds for it: keys that differ
  // only by trailing blanks or marks that weigh nothing, and so in length, join
  // through the index SQLite builds for the query as through any other.
  void aJoinMeetsKeysThatDifferOnlyInWhatWeighsNothing_data() {
    // "joined" is a flag, not a row count: a match yields two rows, because two lines carry the
    // stored key.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("sought");
    QTest::addColumn<int>("joined");
    QTest::newRow("trailing blanks on the line") << "DR78  "
                                                 << "DR78" << 1;
    QTest::newRow("trailing blanks on the employee") << "DR78"
                                                     << "DR78   " << 1;
    QTest::newRow("a zero-width space inside") << "DR" + kZwsp + "78"
                                               << "DR78" << 1;
    QTest::newRow("a mark, case and an accent") << "MU" + kLrm + "ÑOZ "
                                                << "muñoz" << 1;
    QTest::newRow("an apostrophe and a word joiner") << "O'" + kWordJoiner + "BRIEN"
                                                     << "o'brien" << 1;
    QTest::newRow("another number joins nothing") << "DR78  "
                                                  << "DR79" << 0;
  }
  void aJoinMeetsKeysThatDifferOnlyInWhatWeighsNothing() {
    QFETCH(QString, stored);
    QFETCH(QString, sought);
    QFETCH(int, joined);
    db_->create({"CREATE TABLE STATION.tbLabor (UserID TEXT COLLATE TSQL, Remark TEXT COLLATE TSQL)",
                 "CREATE TABLE PASSWORD.tbUsers (EmployeeID TEXT COLLATE TSQL, LastName TEXT COLLATE TSQL)"});
    // Two lines under one key, so the join has to find every match and not just the first.
    conn().execute("INSERT INTO STATION..tbLabor (UserID, Remark) VALUES (?, 'ADMITTED'), (?, 'IN LABOR')",
                   {stored, stored});
    // The 'ZZ01' user matches no line; a join that paired too freely would add entries for it.
    conn().execute("INSERT INTO PASSWORD..tbUsers (EmployeeID, LastName) VALUES (?, 'REYES'), ('ZZ01', NULL)",
                   {sought});
    // Ordering by Remark fixes the result as ADMITTED, then IN LABOR, whichever table the planner
    // reads first.
    const QString join =
        "SELECT u.LastName, l.Remark FROM PASSWORD..tbUsers AS u JOIN STATION..tbLabor AS l ON l.UserID = "
        "u.EmployeeID ORDER BY l.Remark";
    // Neither key has an index of its own: the planner builds one for the query.
    auto* driver = dynamic_cast<db::EmbeddedDriver*>(&conn().driver());
    QVERIFY(driver);
    // Goes straight to the driver in SQLite's own spelling, with one dot between database and
    // table where the connection's SQL has two.
    const db::Recordset plan = driver->runNative(
        "EXPLAIN QUERY PLAN SELECT u.LastName, l.Remark FROM PASSWORD.tbUsers AS u JOIN STATION.tbLabor AS l ON "
        "l.UserID = u.EmployeeID",
        {});
    QStringList steps;
    // Column 3 of EXPLAIN QUERY PLAN is the text describing the step.
    for (int r = 0; r < plan.recordCount(); ++r) steps << plan.textAt(r, 3);
    // Without an automatic index the join below could pass without testing what this case is for,
    // so the plan is checked first and printed on failure.
    QVERIFY2(steps.join("\n").contains("AUTOMATIC"), qPrintable(steps.join("\n")));
    const QStringList expected = joined ? QStringList{"REYES ADMITTED", "REYES IN LABOR"} : QStringList{};
    QStringList met;
    for (db::Recordset r = conn().open(join); !r.eof(); r.moveNext())
      met << r.field(0).toString() + " " + r.field(1).toString();
    QCOMPARE(met, expected);
  }
};
STATION_TEST(UnseenMarksTest);
#include "UnseenMarksTest.moc"
