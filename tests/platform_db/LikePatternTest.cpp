// Typed search texts inside LIKE patterns match themselves on the embedded
// database, with the same statement text the server runs.
#include "BareDatabase.h"
#include "TestRegistry.h"
#include "db/LikePattern.h"

#include <QTest>

// Each test row gets a fresh embedded database of nine doctors. Typed text becomes a pattern
// through likeStartsWith or likeContains, is bound as a parameter, and is matched by a statement
// that names the backslash as its escape; the ids found must be just those whose name holds the
// typed text, in any case. A second set of rows puts the same pair of stored and typed text to
// LIKE and to starts_with_text, so the two ways of searching cannot drift apart.
class LikePatternTest : public QObject {
  Q_OBJECT
  std::unique_ptr<BareDatabase> db_;

 private slots:
  // Runs before every data row as well as every plain test, so no row sees what another left.
  void init() {
    db_ = std::make_unique<BareDatabase>();
    // The names are chosen as traps: an unescaped DE_ would take 1004 and 1009 along with 1003,
    // and [D] read as a letter class would find 1006 and miss 1005. In SQL the doubled apostrophe
    // is one, and in C++ the doubled backslash is one.
    db_->create({"CREATE TABLE BUILD_FILE.tbCoDoctor (DoctorID TEXT COLLATE TSQL, LastName TEXT COLLATE TSQL)",
                 "INSERT INTO BUILD_FILE.tbCoDoctor VALUES ('1001', 'REYES'), ('1002', '100% CARE'), "
                 "('1003', 'DE_LA CRUZ'), ('1004', 'DEXLA CRUZ'), ('1005', '[D]ELA'), ('1006', 'D'), "
                 "('1007', 'BACK\\SLASH'), ('1008', 'O''NEIL'), ('1009', 'dela cruz ')"});
  }
  void cleanup() { db_.reset(); }

  void typedTextMatchesItself_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("anywhere");
    QTest::addColumn<QString>("expected");
    QTest::newRow("percent alone") << "%" << true << "1002";
    // No name begins with a percent sign, so nothing is expected; left as a wildcard it would list
    // all nine.
    QTest::newRow("percent at the start") << "%" << false << "";
    QTest::newRow("underscore is no single letter") << "DE_" << false << "1003";
    QTest::newRow("underscore anywhere") << "_" << true << "1003";
    QTest::newRow("bracket is no letter class") << "[D]" << false << "1005";
    QTest::newRow("bracket anywhere") << "[" << true << "1005";
    // The typed text is K\S. Its backslash must be doubled in the pattern, or it would escape the
    // S and the search would look for KS.
    QTest::newRow("backslash") << "K\\S" << true << "1007";
    // Bound as a parameter, the apostrophe needs no doubling here, unlike in the INSERT of init.
    QTest::newRow("apostrophe") << "o'n" << false << "1008";
    QTest::newRow("mixed case") << "DeLa" << false << "1009";
    QTest::newRow("empty lists every one") << "" << false << "1001,1002,1003,1004,1005,1006,1007,1008,1009";
  }
  void typedTextMatchesItself() {
    QFETCH(QString, typed);
    QFETCH(bool, anywhere);
    QFETCH(QString, expected);
    // ORDER BY fixes the sequence of the ids, so they can be compared as one joined text; no rows
    // give an empty text.
    const db::Recordset found = db_->connection->open(
        "SELECT DoctorID FROM BUILD_FILE..tbCoDoctor WHERE LastName LIKE ? ESCAPE '\\' ORDER BY DoctorID",
        {anywhere ? db::likeContains(typed) : db::likeStartsWith(typed)});
    QStringList ids;
    for (const auto& row : found.rows()) ids << row[0].toString();
    QCOMPARE(ids.join(','), expected);
  }

  // A stored name is found by its start as the server's LIKE finds it, by the
  // procedures' starts_with_text as by LIKE: any case, trailing blanks of the
  // name ignored, NUL and the other control characters passed over on either
  // side (Tab and the line breaks are not), and the marks that show nothing
  // (direction, zero-width), accented letters and emoji as they are.
  void aNameIsFoundByItsStartAsTheServerFindsIt_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("found");
    // Made from a QChar because a text read from a plain literal would end at its first NUL.
    const QString nul(QChar(0));
    const QString rlm(QChar(0x200F));
    const QString lrm(QChar(0x200E));
    const QString rlo(QChar(0x202E));
    const QString lri(QChar(0x2066));
    const QString pdi(QChar(0x2069));
    const QString alm(QChar(0x061C));
    const QString zwsp(QChar(0x200B));
    const QString bom(QChar(0xFEFF));
    // U+0080 and U+009F are the two ends of the second control range and U+0085 lies between them,
    // so a bound set one too narrow fails a row.
    const QString c1First(QChar(0x80));
    const QString nel(QChar(0x85));
    const QString c1Last(QChar(0x9F));
    const QString del(QChar(0x7F));
    // 77 letters: the first 72 end in AU and must match, while 71 and an X differ only at the last
    // letter typed, so a comparison that stops early is caught.
    const QString longName = QString(70, u'B') + "AUTISTA";
    const struct {
      const char* name;
      QString stored;
      QString typed;
      bool found;
    } rows[] = {
        {"mixed case", "dela Cruz", "DELA c", true},
        {"trailing blanks stored", "REYES   ", "reyes", true},
        {"typed past the name", "TAN", "TANG", false},
        {"a blank typed past the name", "REY", "REY ", false},
        {"a blank typed, the name stored with blanks", "REY   ", "rey ", false},
        {"a blank typed inside the name", "DELA CRUZ  ", "dela ", true},
        {"a blank typed where the name goes on", "REYES", "REY ", false},
        {"only blanks typed", "REYES", "  ", false},
        {"another name", "SANTOS", "SAT", false},
        {"an apostrophe", "O'Brien", "o'b", true},
        {"a bracket", "DELA [CRUZ]", "dela [c", true},
        {"a bracket is no brace", "DELA [CRUZ]", "dela {", false},
        {"an at sign is no grave accent", "MAE@HOME", "mae`", false},
        {"a NUL inside, typed past it", "DELA" + nul + "CRUZ", "delac", true},
        {"a NUL at its end", "REYES" + nul, "REYES", true},
        {"a NUL typed", "REYES", "RE" + nul + "Y", true},
        {"only a NUL typed", "REYES", nul, true},
        {"a name of a NUL only", nul, "R", false},
        {"DEL inside", "RE" + del + "YES", "rey", true},
        {"the first of the second controls", "RE" + c1First + "YES", "rey", true},
        {"a next-line control inside", "RE" + nel + "YES", "rey", true},
        {"the last control, typed", "REYES", "RE" + c1Last + "Y", true},
        {"a Tab is no control passed over", "DELA\tCRUZ", "DELAC", false},
        {"a Tab typed as stored", "DELA\tCRUZ", "dela\tc", true},
        {"a line break is no control passed over", "REY\nES", "REYE", false},
        {"Ñ in any case", "Ñino", "ñi", true},
        {"N is no Ñ", "Nino", "Ñi", false},
        {"Ñ past the start typed", "MUÑOZ", "mu", true},
        {"Ñ is no N", "MUÑOZ", "mun", false},
        {"a NUL and then Ñ", "MU" + nul + "ÑOZ", "muño", true},
        {"an emoji", QStringLiteral("MOM 😀 ANA"), QStringLiteral("mom 😀 a"), true},
        {"an emoji, another letter after it", QStringLiteral("MOM 😀 ANA"), QStringLiteral("MOM 😀 B"), false},
        {"a direction mark", "ABU" + rlm + " BAKR", "abu" + rlm + " b", true},
        {"a direction override inside, typed past it", "DELA" + rlo + "PENA", "delap", true},
        {"a left-to-right mark inside, typed past it", "MA" + lrm + "RIA", "mar", true},
        {"an isolate around it", lri + "REYES" + pdi, "reyes", true},
        {"an Arabic letter mark inside", "ABU" + alm + "BAKR", "abub", true},
        {"a zero-width space inside", "MA" + zwsp + "RIA", "maria", true},
        {"a byte-order mark at its start", bom + "SANTOS", "san", true},
        {"a direction mark typed", "MARIA", "MA" + lrm + "R", true},
        {"a mark passed over, a letter wrong", "MA" + lrm + "RIA", "MAT", false},
        {"a no-break space is no mark", "DELA" + QString(QChar(0xA0)) + "CRUZ", "DELAC", false},
        {"a long name", longName, longName.left(72).toLower(), true},
        {"a long name, one letter wrong", longName, longName.left(71) + "X", false},
    };
    for (const auto& r : rows) QTest::newRow(r.name) << r.stored << r.typed << r.found;
  }
  void aNameIsFoundByItsStartAsTheServerFindsIt() {
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, found);
    const db::Recordset byLike = db_->connection->open("SELECT CASE WHEN ? LIKE ? ESCAPE '\\' THEN 1 ELSE 0 END",
                                                       {stored, db::likeStartsWith(typed)});
    QCOMPARE(byLike.rows().at(0).at(0).toInt() == 1, found);
    // The function is given the raw typed text, not a pattern, so wildcards need no escape on this
    // road.
    const db::Recordset byStart = db_->driver().runNative("SELECT starts_with_text(?, ?)", {stored, typed});
    QCOMPARE(byStart.rows().at(0).at(0).toInt() == 1, found);
  }

  // Neither finds a Null name, nor a name by a Null start.
  void aNullIsNotFound() {
    // IS NULL is asked in the statement itself, since a 0 for no match and a Null would look alike
    // once read as a number.
    const db::Recordset found = db_->driver().runNative(
        "SELECT starts_with_text(NULL, 'R') IS NULL, starts_with_text('REYES', NULL) IS NULL, "
        "(NULL LIKE 'R%') IS NULL",
        {});
    QCOMPARE(rowsText(found), "1|1|1");
  }

  // Of the two brackets only the opening one is escaped: once it is literal, the closing one has
  // no meaning of its own. The backslash is doubled because the statements use it as their escape.
  void escapesEveryWildcardOfTheServer() { QCOMPARE(db::likeLiteral("100%_[a]\\b"), QString("100\\%\\_\\[a]\\\\b")); }
};
STATION_TEST(LikePatternTest);
#include "LikePatternTest.moc"
