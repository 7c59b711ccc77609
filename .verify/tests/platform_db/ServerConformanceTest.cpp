// One row per construct the station's statements use, on a small fixture of
// the values a hospital really has, with the rows (or the error) the server
// gives by its documented rules. Columns carry the server's declared types.
#include "BareDatabase.h"
#include "TestRegistry.h"
#include "db/DbError.h"
#include "db/Money.h"

#include <QTest>
#include <limits>
#include <string>
#include <sqlite3.h>

namespace {

// Runs T-SQL through the embedded connection and compares the outcome with the server's: rows,
// column names, value types, stored values and refusals. init() loads both fixtures into a new
// database for each data row, so writes never reach the next one. Most tests come in pairs, where
// the _data slot lists statements with their expected text and the slot itself runs one of them.
// rowsOf() gives that text, with '|' between columns, ';' between rows and NULL for Null. The last
// two tests turn to the driver's cache of prepared statements.
const QStringList kConformanceFixture{
    "CREATE TABLE STATION.tbCounter (Name TEXT COLLATE TSQL, N INTEGER)",
    "INSERT INTO STATION.tbCounter VALUES ('slip', 1045)",
    // N is text here: a column of the same name elsewhere must not change what '+' does.
    "CREATE TABLE BILLING.tbCharge (RefNum TEXT COLLATE TSQL, N TEXT COLLATE TSQL, Amount MONEY, "
    "Rate DECIMAL(10,2), Qty INTEGER, TransDate DATETIME)",
    "INSERT INTO BILLING.tbCharge VALUES ('C1041D ', 'A', 151, 12.5, 2, '2026-03-06 00:00:00'), "
    "('c1042d', 'b', 0.1, NULL, 3, '2026-03-06 09:30:00'), ('C1043D', NULL, 0.2, 1.25, NULL, NULL), "
    "('C1044D', 'a', 0, 0, 1, '2026-03-07 00:00:00')",
    "CREATE TABLE PATIENT_DATA.tbName (IDNum TEXT COLLATE TSQL, LastName TEXT COLLATE TSQL, "
    "FirstName TEXT COLLATE TSQL, AdmDate DATETIME, RoomNo INTEGER)",
    "INSERT INTO PATIENT_DATA.tbName VALUES ('0001 ', 'Ñino', 'Ana', '2026-03-06 00:00:00', 12), "
    "('0002', 'dela Cruz', 'María', '2026-03-05 23:59:59', NULL), ('0003', 'O''Brien', NULL, NULL, 7), "
    "('0004', 'Bautista', 'Ángela', '2026-03-07 08:00:00', 3)",
};

// Amounts past what a double holds to the ten-thousandth, written as the
// station writes them: through the driver, as T-SQL.
const QStringList kLedger{
    "CREATE TABLE BILLING.tbLedger (Line TEXT COLLATE TSQL, Amount MONEY, Qty INTEGER)",
    "CREATE TABLE BILLING.tbDigit (D INTEGER)",
};
// Near 876543210987 neighbouring doubles lie about 0.00012 apart, more than one ten-thousandth, so
// a last digit such as the 1 in .0031 survives only in exact arithmetic. T1 and T2 nearly cancel,
// which brings out any loss in a sum.
const QStringList kLedgerRows{
    "INSERT INTO BILLING..tbLedger (Line, Amount, Qty) VALUES ('T1', 876543210987.0031, 3), "
    "('T2', -876543210987.0003, 2), ('T3', 900000000000, 1), ('T4', 0.1, 10), ('T5', NULL, 1)",
    "INSERT INTO BILLING..tbDigit (D) VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9)",
};

// Takes a condition after it. Two char pointers cannot be added, so the rows below wrap it in a
// QString first.
const char* kNames = "SELECT IDNum FROM PATIENT_DATA..tbName WHERE ";
// Begins with a blank because it follows a select list directly, and ends where the quoted line
// name is to be added.
const char* kLine = " FROM BILLING..tbLedger WHERE Line = ";

}  // namespace

class ServerConformanceTest : public QObject {
  Q_OBJECT
  std::unique_ptr<BareDatabase> db_;

  QString rowsOf(const QString& sql, const db::Params& params = {}) {
    return rowsText(db_->connection->open(sql, params));
  }

 private slots:
  void init() {
    db_ = std::make_unique<BareDatabase>();
    db_->create(kConformanceFixture);
    db_->create(kLedger);
    // These go through the connection, since they are T-SQL with two-dot names, and need the
    // tables that create(kLedger) has just made.
    for (const QString& sql : kLedgerRows) db_->connection->execute(sql);
  }
  void cleanup() { db_.reset(); }

  // Rows that expect several lines carry an ORDER BY, as the comparison is on the text in order.
  // Stored trailing blanks come back as they are, hence "0001 " and "C1041D " among the expected
  // values, though the keys are compared without them.
  void readsGiveTheServersRows_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("rows");
    // '+' by the operands' declared types
    QTest::newRow("int + int adds") << "SELECT N + 1 FROM STATION..tbCounter"
                                    << "1046";
    QTest::newRow("text + text joins, key with trailing blank")
        << "SELECT N + 'x' FROM BILLING..tbCharge WHERE RefNum = 'C1041D'"
        << "Ax";
    // The int side decides: '1' becomes a number and 2 + 1 = 3. The key is written in lower case
    // and still finds C1041D.
    QTest::newRow("int + numeric text converts the text")
        << "SELECT Qty + '1' FROM BILLING..tbCharge WHERE RefNum = 'c1041D'"
        << "3";
    QTest::newRow("Null + text is Null") << "SELECT N + 'x' FROM BILLING..tbCharge WHERE RefNum = 'C1043D'"
                                         << "NULL";
    // C1043D has no Qty; Null > 1 is not true, so it falls to ELSE and reads 'one'.
    QTest::newRow("CASE text + CASE text joins")
        << "SELECT CASE WHEN Qty > 1 THEN 'many' ELSE 'one' END + CASE WHEN Amount > 100 THEN '!' ELSE '' END "
           "AS Flag FROM BILLING..tbCharge ORDER BY RefNum"
        << "many!;many;one;one";
    // The expected day holds only while the test clock stands at 2026-12-12 09:30.
    QTest::newRow("datetime + 1 adds a day") << "SELECT GETDATE() + 1 AS Tomorrow"
                                             << "2026-12-13T09:30:00.000";
    QTest::newRow("datetime - 1 takes a day") << "SELECT TransDate - 1 FROM BILLING..tbCharge WHERE RefNum = 'C1042D'"
                                              << "2026-03-05T09:30:00.000";
    QTest::newRow("bound text + text joins") << "SELECT ? + LastName FROM PATIENT_DATA..tbName WHERE IDNum = '0003'"
                                             << "Mr. O'Brien";
    // datetime literals meet datetime columns only
    QTest::newRow("date alone is midnight") << QString(kNames) + "AdmDate = '2026-03-06'"
                                            << "0001 ";
    QTest::newRow("mm/dd/yyyy") << QString(kNames) + "AdmDate = '03/06/2026'"
                                << "0001 ";
    QTest::newRow("m/d/yyyy") << QString(kNames) + "AdmDate = '3/6/2026'"
                              << "0001 ";
    QTest::newRow("yyyy/mm/dd") << QString(kNames) + "AdmDate = '2026/03/06'"
                                << "0001 ";
    QTest::newRow("yyyymmdd") << QString(kNames) + "AdmDate = '20260306'"
                              << "0001 ";
    QTest::newRow("dd-Mon-yyyy") << QString(kNames) + "AdmDate = '06-Mar-2026'"
                                 << "0001 ";
    QTest::newRow("Mon dd yyyy hh:mm AM") << QString(kNames) + "AdmDate = 'Mar 7 2026 8:00 AM'"
                                          << "0004";
    // 11:59:59 PM is 23:59:59, the last second of 5 March, which only '0002' has.
    QTest::newRow("mm/dd/yyyy hh:mm:ss PM") << QString(kNames) + "AdmDate = '03/05/2026 11:59:59 PM'"
                                            << "0002";
    // '3/7/2026' means midnight, so '0004', admitted at 8:00 that day, lies past the upper end.
    QTest::newRow("BETWEEN two date texts")
        << QString(kNames) + "AdmDate BETWEEN '3/6/2026' AND '3/7/2026' ORDER BY IDNum"
        << "0001 ";
    // The bound text is 3/6/2026: '0002' misses it by one second, and '0003' has no date to
    // compare.
    QTest::newRow("bound text against a datetime")
        << "SELECT IDNum FROM PATIENT_DATA..tbName WHERE AdmDate >= ? ORDER BY IDNum"
        << "0001 ;0004";
    QTest::newRow("a date text alone stays text") << "SELECT '12/25/2026'"
                                                  << "12/25/2026";
    // The day takes two places and the hour likewise, so a one-digit day leaves two blanks after
    // the month.
    QTest::newRow("CONVERT datetime to text, no style")
        << "SELECT CONVERT(varchar(20), AdmDate) FROM PATIENT_DATA..tbName WHERE IDNum = '0001'"
        << "Mar  6 2026 12:00AM";
    QTest::newRow("CONVERT style 101") << "SELECT CONVERT(varchar(10), AdmDate, 101) FROM PATIENT_DATA..tbName "
                                          "WHERE IDNum = '0004'"
                                       << "03/07/2026";
    QTest::newRow("CONVERT style 108") << "SELECT CONVERT(varchar(8), AdmDate, 108) FROM PATIENT_DATA..tbName "
                                          "WHERE IDNum = '0002'"
                                       << "23:59:59";
    QTest::newRow("CONVERT text to datetime") << "SELECT CONVERT(datetime, '12-Dec-2026 9:30 AM')"
                                              << "2026-12-12T09:30:00.000";
    // 6 March 2026 is a Friday, the sixth day when Sunday is 1.
    QTest::newRow("DATEPART weekday, Sunday first")
        << "SELECT DATEPART(dw, AdmDate) FROM PATIENT_DATA..tbName WHERE IDNum = '0001'"
        << "6";
    // exact numbers
    QTest::newRow("whole amount / 2 is decimal") << "SELECT Amount / 2 FROM BILLING..tbCharge WHERE RefNum = 'C1041D'"
                                                 << "75.5";
    QTest::newRow("int / int stays whole") << "SELECT Qty / 4, 7 / 2 FROM BILLING..tbCharge WHERE RefNum = 'C1042D'"
                                           << "0|3";
    // 2.5 becomes 3; rounding to the even neighbour would give 2.
    QTest::newRow("CONVERT decimal rounds half away from zero")
        << "SELECT CONVERT(decimal(10,2), 2.345), CONVERT(decimal(10,2), -2.345), CONVERT(decimal(10,0), 2.5)"
        << "2.35|-2.35|3";
    QTest::newRow("SUM of amounts is exact") << "SELECT SUM(Amount) FROM BILLING..tbCharge"
                                             << "151.3";
    // money and decimal by the server's type precedence, precision, scale and rounding
    QTest::newRow("money + money is exact") << "SELECT CAST(0.10 AS money) + CAST(0.20 AS money)"
                                            << "0.3";
    QTest::newRow("money column + money column is exact")
        << "SELECT a.Amount + b.Amount FROM BILLING..tbCharge a, BILLING..tbCharge b "
           "WHERE a.RefNum = 'C1042D' AND b.RefNum = 'C1043D'"
        << "0.3";
    // 199.99 * 1.125 is 224.98875 exactly, and a numeric factor leaves room for all five places.
    // The next row has both factors as money and keeps four.
    QTest::newRow("money * numeric is numeric(24,7)") << "SELECT CAST(199.99 AS money) * 1.125"
                                                      << "224.98875";
    QTest::newRow("money * money rounds to four places") << "SELECT CAST(199.99 AS money) * CAST(1.125 AS money)"
                                                         << "224.9888";
    QTest::newRow("numeric to money rounds")
        << "SELECT CAST(CAST(199.99 AS money) * 1.125 AS money), CAST(10.3496847 AS money)"
        << "224.9888|10.3497";
    QTest::newRow("money column / int is money") << "SELECT Amount / 3 FROM BILLING..tbCharge WHERE RefNum = 'C1041D'"
                                                 << "50.3333";
    // Division of money cuts and does not round: 2 / 3 is 0.6666, where rounding would give
    // 0.6667.
    QTest::newRow("money / int cuts at four places") << "SELECT CAST(100 AS money) / 3, CAST(2 AS money) / 3"
                                                     << "33.3333|0.6666";
    // 1 / 18.4172 is 0.05429..., so cutting shows here as well: rounded, it would be 0.0543.
    QTest::newRow("money / money cuts at four places") << "SELECT CAST(1 AS money) / CAST(18.4172 AS money)"
                                                       << "0.0542";
    QTest::newRow("money * int column is money") << "SELECT Amount * Qty FROM BILLING..tbCharge WHERE RefNum = 'C1041D'"
                                                 << "302";
    // Money ranks above text, so '10.50' becomes an amount: 150.25 + 10.50 = 160.75 and 151 +
    // 10.50 = 161.5.
    QTest::newRow("money + text converts the text to money")
        << "SELECT CAST(150.25 AS money) + '10.50', Amount + '10.50' FROM BILLING..tbCharge WHERE RefNum = 'C1041D'"
        << "160.75|161.5";
    QTest::newRow("money + a text with blanks and a sign, and + an empty text")
        << "SELECT CAST(150.25 AS money) + ' -10.50 ', Amount + '' FROM BILLING..tbCharge WHERE RefNum = 'C1041D'"
        << "139.75|151";
    // The second product has more than four places by its type, so it is read as a floating
    // number, whose text for -0.0001 is -1e-04. The sign and the small size must both survive the
    // step between the two operations.
    QTest::newRow("a small negative decimal handed from one operation to the next")
        << "SELECT CAST(-0.05 AS decimal(10,2)) * 3 * 1.0, CAST(0.0001 AS money) * -1 * 1.00"
        << "-0.15|-1e-04";
    QTest::newRow("money + decimal is decimal(20,4)")
        << "SELECT Amount + Rate FROM BILLING..tbCharge WHERE RefNum = 'C1041D'"
        << "163.5";
    QTest::newRow("decimal + decimal is exact")
        << "SELECT CAST(0.1 AS decimal(10,2)) + CAST(0.2 AS decimal(10,2)), Rate - 0.05 FROM BILLING..tbCharge "
           "WHERE RefNum = 'C1043D'"
        << "0.3|1.2";
    // The quotient's scale is the larger of 6 and s1 + p2 + 1; for 2.0 / 3 that is 1 + 1 + 1 = 3,
    // so 6 places stay and the rest is cut.
    QTest::newRow("numeric / int cuts at scale 6") << "SELECT 2.0 / 3"
                                                   << "0.666666";
    // The literal 3 has one digit, so the scale is 6 + 1 + 1 = 8. Taken as an int of ten digits it
    // would give 6 + 10 + 1 = 17 places.
    QTest::newRow("a literal int is a decimal of its own digits: numeric(9,6) / 3 has scale 8")
        << "SELECT CAST(1.0 AS numeric(9,6)) / 3"
        << "0.33333333";
    // The full product would need 61 digits, 40 of them after the point. Cut down to 38 digits,
    // the 21 before the point are kept and 17 remain after it, enough for 0.0000009.
    QTest::newRow("decimal(30,20) * decimal(30,20) is decimal(38,17)")
        << "SELECT CAST(0.0000009000 AS decimal(30,20)) * CAST(1.0000000000 AS decimal(30,20))"
        << "9e-07";
    // Here 41 digits stand before the point, more than 38 can hold, so the scale falls to its
    // floor of 6 and 0.0000009 rounds up to 0.000001.
    QTest::newRow("decimal(30,10) * decimal(30,10) keeps scale 6, rounded")
        << "SELECT CAST(0.0000009000 AS decimal(30,10)) * CAST(1.0000000000 AS decimal(30,10))"
        << "1e-06";
    // The money quotient 100 / 339 is cut to 0.2949 before it is multiplied, giving 2949; the
    // decimal one keeps enough places for 2949.8525. In the same way 1 / 3 * 3 comes to 0.9999.
    QTest::newRow("money / money * money loses what decimal keeps")
        << "SELECT CAST(100 AS money) / CAST(339 AS money) * CAST(10000 AS money), "
           "CAST(CAST(100 AS decimal(19,4)) / CAST(339 AS decimal(19,4)) * CAST(10000 AS decimal(19,4)) AS "
           "decimal(19,4)), CAST(1 AS money) / CAST(3 AS money) * CAST(3 AS money)"
        << "2949|2949.8525|0.9999";
    QTest::newRow("CAST and CONVERT to decimal round alike")
        << "SELECT CAST(2.345 AS decimal(12,2)), CONVERT(decimal(12,2), 2.345), CAST(-2.345 AS decimal(12,2))"
        << "2.35|2.35|-2.35";
    QTest::newRow("numeric to int cuts, numeric to numeric rounds")
        << "SELECT CAST(10.6496 AS int), CAST(-10.6496 AS int), CAST(10.6496 AS numeric), CAST(-10.6496 AS numeric)"
        << "10|-10|11|-11";
    // The source type decides: money 2.5 rounds to 3, the numeric literal 2.5 is cut to 2.
    QTest::newRow("money to int rounds") << "SELECT CAST(CAST(2.5 AS money) AS int), CAST(2.5 AS int)"
                                         << "3|2";
    // amounts of nearly a trillion, past what a double holds to the ten-thousandth
    QTest::newRow("a trillion amount reads back to its last digit")
        << "SELECT Amount" + QString(kLine) + "'T1' OR Line = 'T2' ORDER BY Line"
        << "876543210987.0031;-876543210987.0003";
    QTest::newRow("a trillion amount + money is exact")
        << "SELECT Amount + CAST(0.0001 AS money), Amount - Amount" + QString(kLine) + "'T1'"
        << "876543210987.0032|0";
    QTest::newRow("a trillion amount * int column is money")
        << "SELECT Amount * Qty, Amount * -2" + QString(kLine) + "'T1'"
        << "2629629632961.0093|-1753086421974.0062";
    // The exact product ends in .3784875, which rounds to .3785.
    QTest::newRow("a trillion amount * money rounds to four places")
        << "SELECT Amount * CAST(1.125 AS money)" + QString(kLine) + "'T1'"
        << "986111112360.3785";
    // 876543210987.0031 / 7 is 125220458712.42901..., cut to .4290 and shown without its last
    // zero.
    QTest::newRow("a trillion amount / int cuts at four places, negative toward zero")
        << "SELECT a.Amount / 7, b.Amount / 3 FROM BILLING..tbLedger a, BILLING..tbLedger b "
           "WHERE a.Line = 'T1' AND b.Line = 'T2'"
        << "125220458712.429|-292181070329.0001";
    // The whole parts cancel and .0031 - .0003 leaves 0.0028; the Null of T5 is passed over.
    QTest::newRow("SUM of trillion amounts and a Null is exact")
        << "SELECT SUM(Amount) FROM BILLING..tbLedger WHERE Line IN ('T1', 'T2', 'T5')"
        << "0.0028";
    QTest::newRow("SUM of Nulls only is Null") << "SELECT SUM(Amount)" + QString(kLine) + "'T5'"
                                               << "NULL";
    // Four copies of the ten digits, crossed, make 10,000 rows without having to store them.
    // 10,000 times 0.1 must be 1000 with no drift.
    QTest::newRow("SUM of 0.1 ten thousand times as money")
        << "SELECT SUM(CAST(0.1 AS money)) FROM BILLING..tbDigit a, BILLING..tbDigit b, BILLING..tbDigit c, "
           "BILLING..tbDigit d"
        << "1000";
    // Only the row with all four digits 0 brings in the ledger amount; every row adds 0.0001, so
    // 10,000 rows add exactly 1 to it.
    QTest::newRow("SUM of a trillion amount and ten thousand ten-thousandths")
        << "SELECT SUM(CASE WHEN a.D + b.D + c.D + d.D = 0 THEN l.Amount ELSE 0 END + CAST(0.0001 AS money)) "
           "FROM BILLING..tbDigit a, BILLING..tbDigit b, BILLING..tbDigit c, BILLING..tbDigit d, "
           "BILLING..tbLedger l WHERE l.Line = 'T1'"
        << "876543210988.0031";
    // T4 is shut out by <> 0.1, and T5 because a comparison with Null is not true.
    QTest::newRow("ORDER BY and comparisons of trillion amounts and small ones")
        << "SELECT Line, Amount FROM BILLING..tbLedger WHERE Amount > -1000000000000 AND Amount <> 0.1 "
           "ORDER BY Amount DESC"
        << "T3|900000000000;T1|876543210987.0031;T2|-876543210987.0003";
    QTest::newRow("MIN and MAX of trillion amounts") << "SELECT MIN(Amount), MAX(Amount) FROM BILLING..tbLedger"
                                                     << "-876543210987.0003|900000000000";
    // The upper end is T3's own amount and is not included, T4 equals the lower one, and T2 is
    // negative; T1 alone remains.
    QTest::newRow("a trillion amount compared with a small amount and 0")
        << "SELECT Line FROM BILLING..tbLedger WHERE Amount > 0.1 AND Amount < 900000000000"
        << "T1";
    QTest::newRow("CAST and CONVERT of a trillion amount")
        << "SELECT CAST(Amount AS decimal(18,2)), CONVERT(money, Amount), CAST(Amount AS bigint)" + QString(kLine) +
               "'T1'"
        << "876543210987|876543210987.0031|876543210987";
    QTest::newRow("ISNULL and COALESCE keep a trillion amount")
        << "SELECT ISNULL(Amount, 0), COALESCE(Amount, 0)" + QString(kLine) + "'T1'"
        << "876543210987.0031|876543210987.0031";
    QTest::newRow("ISNULL of a Null amount") << "SELECT ISNULL(Amount, 0)" + QString(kLine) + "'T5'"
                                             << "0";
    // Money is a 64-bit count of ten-thousandths, so the negative end reaches one unit further
    // than the positive one.
    QTest::newRow("money's largest and smallest values")
        << "SELECT CAST('922337203685477.5807' AS money), CAST(-922337203685477.5808 AS money)"
        << "922337203685477.5807|-922337203685477.5808";
    QTest::newRow("int key against a quoted number") << "SELECT RefNum FROM BILLING..tbCharge WHERE Qty = '2'"
                                                     << "C1041D ";
    // The subquery gives 1045 - 1044 = 1, and C1044D is the charge with a Qty of 1. The text
    // 'slip' inside it must not be drawn into the conversion for the int column outside.
    QTest::newRow("int key in a subquery's rows, a text inside it untouched")
        << "SELECT RefNum FROM BILLING..tbCharge WHERE Qty IN (SELECT N - 1044 FROM STATION..tbCounter "
           "WHERE Name = 'slip') ORDER BY RefNum"
        << "C1044D";
    QTest::newRow("ISNULL int with '' is 0") << "SELECT ISNULL(Qty, '') FROM BILLING..tbCharge WHERE RefNum = 'C1043D'"
                                             << "0";
    QTest::newRow("ISNULL datetime with '' is 1900-01-01")
        << "SELECT ISNULL(TransDate, '') FROM BILLING..tbCharge WHERE RefNum = 'C1043D'"
        << "1900-01-01T00:00:00.000";
    // C1043D alone has no TransDate. Both sides have to become the same datetime for it to match.
    QTest::newRow("ISNULL datetime compared with ''")
        << "SELECT RefNum FROM BILLING..tbCharge WHERE ISNULL(TransDate, '') = ''"
        << "C1043D";
    // one collation
    QTest::newRow("LIKE any case of Ñ") << QString(kNames) + "LastName LIKE 'ñ%'"
                                        << "0001 ";
    QTest::newRow("= any case of Ñ, trailing blanks") << QString(kNames) + "LastName = 'ÑINO  '"
                                                      << "0001 ";
    QTest::newRow("LIKE a range") << QString(kNames) + "LastName LIKE '[A-C]%'"
                                  << "0004";
    // Negation follows the collation too: the lower-case "dela Cruz" lies outside A to C like Ñino
    // and O'Brien.
    QTest::newRow("LIKE a negated range") << QString(kNames) + "LastName LIKE '[^A-C]%' ORDER BY IDNum"
                                          << "0001 ;0002;0003";
    QTest::newRow("LIKE an apostrophe") << QString(kNames) + "LastName LIKE '%''%'"
                                        << "0003";
    // In brackets the underscore stands for itself, so 'AB1' does not fit 'A[_]1'.
    QTest::newRow("LIKE [_], [%] and ESCAPE")
        << "SELECT CASE WHEN 'A_1' LIKE 'A[_]1' THEN 1 ELSE 0 END, CASE WHEN 'AB1' LIKE 'A[_]1' THEN 1 ELSE 0 END, "
           "CASE WHEN '50%' LIKE '50[%]' THEN 1 ELSE 0 END, CASE WHEN '50%' LIKE '50!%' ESCAPE '!' THEN 1 ELSE 0 END"
        << "1|0|1|1";
    // By plain character codes "dela Cruz" and "Ñino" would both come after "O'Brien".
    QTest::newRow("ORDER BY RTRIM, any case, Ñ after N")
        << "SELECT RTRIM(LastName) FROM PATIENT_DATA..tbName ORDER BY RTRIM(LastName)"
        << "Bautista;dela Cruz;Ñino;O'Brien";
    QTest::newRow("LOWER = RTRIM, any case") << QString(kNames) + "LOWER(LastName) = RTRIM('BAUTISTA  ')"
                                             << "0004";
    // N holds A, b, Null and a: two letters whatever the case, and COUNT passes over the Null.
    QTest::newRow("DISTINCT through UPPER") << "SELECT COUNT(DISTINCT UPPER(N)) FROM BILLING..tbCharge"
                                            << "2";
    QTest::newRow("GROUP BY through LOWER")
        << "SELECT LOWER(N), COUNT(*) FROM BILLING..tbCharge WHERE N IS NOT NULL GROUP BY LOWER(N) ORDER BY 1"
        << "a|2;b|1";
    QTest::newRow("UPPER of Ñ") << "SELECT UPPER(LastName) FROM PATIENT_DATA..tbName WHERE IDNum = '0001'"
                                << "ÑINO";
    // texts returned as written
    QTest::newRow("N'' literal") << "SELECT N'Ñino' + N' O''Brien'"
                                 << "Ñino O'Brien";
  }
  void readsGiveTheServersRows() {
    QFETCH(QString, sql);
    QFETCH(QString, rows);
    // The parameters are chosen from the statement's own text: "? +" binds the name prefix, any
    // other '?' the date, and without a '?' nothing is bound. A new row with a question mark, even
    // inside a quoted text, therefore gets a parameter.
    const db::Params params = sql.contains("? +") ? db::Params{"Mr. "}
                              : sql.contains('?') ? db::Params{"3/6/2026"}
                                                  : db::Params{};
    QCOMPARE(rowsOf(sql, params), rows);
  }

  // Amounts bound as the windows bind them (db::Money, or a text) meet stored
  // amounts of any size, and are written to their last digit.
  void boundAmountsMeetStoredOnes_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("params");
    QTest::addColumn<QString>("rows");
    // The result of strict() is dereferenced unchecked, so the texts given here have to be
    // well-formed amounts.
    auto money = [](const char* text) { return QVariant::fromValue(*db::Money::strict(text)); };
    const QString lines = "SELECT Line FROM BILLING..tbLedger WHERE ";
    QTest::newRow("= a trillion amount") << lines + "Amount = ?" << QVariantList{money("876543210987.0031")} << "T1";
    // T1 ends in .0031, one unit lower; compared as doubles the two could fall together. No row is
    // expected, hence the empty text.
    QTest::newRow("one ten-thousandth apart is not equal")
        << lines + "Amount = ?" << QVariantList{money("876543210987.0032")} << "";
    // T2 is -876543210987.0003, a single ten-thousandth below the bound value.
    QTest::newRow("< a negative trillion amount")
        << lines + "Amount < ?" << QVariantList{money("-876543210987.0002")} << "T2";
    // Both ends belong to the range, and each is the exact amount of a line: 0.1 is T4 and the
    // other T1.
    QTest::newRow("BETWEEN a small amount and a trillion one")
        << lines + "Amount BETWEEN ? AND ? ORDER BY Line" << QVariantList{money("0.1"), money("876543210987.0031")}
        << "T1;T4";
    QTest::newRow("a bound text against trillion amounts")
        << lines + "Amount > ? ORDER BY Line" << QVariantList{"876543210987.003"} << "T1;T3";
    // 0.1 times the bound amount is 87654321098.70031, of which money keeps four places.
    QTest::newRow("a small amount * a bound trillion amount")
        << "SELECT Amount * ?" + QString(kLine) + "'T4'" << QVariantList{money("876543210987.0031")}
        << "87654321098.7003";
  }
  void boundAmountsMeetStoredOnes() {
    QFETCH(QString, sql);
    QFETCH(QVariantList, params);
    QFETCH(QString, rows);
    QCOMPARE(rowsOf(sql, params), rows);
  }

  // Covers an amount computed in an UPDATE and amounts bound for an INSERT, one as db::Money at
  // the very end of its range and one as text. T2 goes from .0003 to .0008 below its whole part.
  void boundAmountsAreWrittenToTheLastDigit() {
    db_->connection->execute("UPDATE BILLING..tbLedger SET Amount = Amount + ? WHERE Line = 'T2'",
                             {QVariant::fromValue(*db::Money::strict("-0.0005"))});
    // fromUnits() counts ten-thousandths, so the largest 64-bit number stands for
    // 922337203685477.5807.
    db_->connection->execute(
        "INSERT INTO BILLING..tbLedger (Line, Amount) VALUES ('T6', ?), ('T7', ?)",
        {QVariant::fromValue(db::Money::fromUnits(std::numeric_limits<qint64>::max())), "-100000000000.0001"});
    QCOMPARE(rowsOf("SELECT Line, Amount FROM BILLING..tbLedger WHERE Line IN ('T2', 'T6', 'T7') ORDER BY Amount"),
             QString("T2|-876543210987.0008;T7|-100000000000.0001;T6|922337203685477.5807"));
  }

  // An expression or constant without an alias has an empty name, not its own text as a name;
  // callers that look columns up by name depend on it.
  void columnsAreNamedAsOnTheServer_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("unnamed constant is empty")
        << "SELECT IDNum, '', LastName [Last Name] FROM PATIENT_DATA..tbName" << QStringList{"IDNum", "", "Last Name"};
    QTest::newRow("AS 'alias' and alias = expression")
        << "SELECT 1 AS 'One', Two = 1 + 1, RTRIM(LastName) FROM PATIENT_DATA..tbName" << QStringList{"One", "Two", ""};
    // The alias follows the closing bracket without a blank and must still be taken as a name.
    QTest::newRow("alias glued to a function")
        << "SELECT isnull(FirstName,'')First, COUNT(*) FROM PATIENT_DATA..tbName "
           "GROUP BY FirstName"
        << QStringList{"First", ""};
  }
  void columnsAreNamedAsOnTheServer() {
    QFETCH(QString, sql);
    QFETCH(QStringList, names);
    QCOMPARE(db_->connection->open(sql).columnNames(), names);
  }

  // Money and decimal come back as exact amounts, columns and expressions alike;
  // a decimal of more than four places as a number.
  void amountsKeepTheirType() {
    const db::Recordset r = db_->connection->open(
        "SELECT Amount, Qty, Rate, Amount / 2 AS Half, 2.0 / 3 AS Third "
        "FROM BILLING..tbCharge WHERE RefNum = 'C1041D'");
    const QMetaType money = QMetaType::fromType<db::Money>();
    QCOMPARE(r.field("Amount").value().metaType(), money);
    QCOMPARE(r.money("Amount"), db::Money::whole(151));
    QCOMPARE(r.field("Amount").toDouble(), 151.0);
    // Rate is declared with two places, which fit into money's four, so it comes back as an exact
    // amount like the money column.
    QCOMPARE(r.field("Rate").value().metaType(), money);
    QCOMPARE(r.money("Half"), db::Money::leading("75.5"));
    QCOMPARE(r.field("Half").value().metaType(), money);
    QCOMPARE(r.field("Qty").value().typeId(), QMetaType::LongLong);
    // The quotient of 2.0 / 3 has six places, more than db::Money holds, so it is handed over as a
    // double.
    QCOMPARE(r.field("Third").value().typeId(), QMetaType::Double);
  }

  // Each row gives a write and the read that shows what was stored. The column's declared type
  // decides: the same kind of date text is converted for a datetime column and left alone for a
  // text one.
  void writesStoreWhatTheServerStores_data() {
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("rows");
    // N is an integer in this table and text in tbCharge; taking the wrong one would join the two
    // to "10451".
    QTest::newRow("counter + 1 on an int column") << "UPDATE STATION..tbCounter SET N = N + 1"
                                                  << "SELECT N FROM STATION..tbCounter"
                                                  << "1046";
    QTest::newRow("dd-Mon-yyyy h:mm AM into a datetime")
        << "INSERT INTO PATIENT_DATA..tbName (IDNum, AdmDate) VALUES ('0009', '12-Dec-2026 9:30 AM')"
        << "SELECT AdmDate FROM PATIENT_DATA..tbName WHERE IDNum = '0009'"
        << "2026-12-12T09:30:00.000";
    QTest::newRow("a date text into a text column stays as written")
        << "INSERT INTO PATIENT_DATA..tbName (IDNum, LastName) VALUES ('0010', '12/25/2026')"
        << "SELECT LastName FROM PATIENT_DATA..tbName WHERE IDNum = '0010'"
        << "12/25/2026";
    // 2.345 is rounded to the two places of Rate. The amount given as 151.00 still divides as
    // money, so half of it is 75.5 and not 75.
    QTest::newRow("amounts keep their scale")
        << "INSERT INTO BILLING..tbCharge (RefNum, Amount, Rate) VALUES ('C1050D', 151.00, 2.345)"
        << "SELECT Amount / 2, Rate FROM BILLING..tbCharge WHERE RefNum = 'C1050D'"
        << "75.5|2.35";
    QTest::newRow("SET a datetime from text, midnight")
        << "UPDATE PATIENT_DATA..tbName SET AdmDate = '3/8/2026' WHERE IDNum = '0003'"
        << "SELECT AdmDate FROM PATIENT_DATA..tbName WHERE IDNum = '0003'"
        << "2026-03-08T00:00:00.000";
  }
  void writesStoreWhatTheServerStores() {
    QFETCH(QString, write);
    QFETCH(QString, check);
    QFETCH(QString, rows);
    db_->connection->execute(write);
    QCOMPARE(rowsOf(check), rows);
  }

  // Each statement must fail with the server's wording and leave both tables as they were.
  void refusalsWriteNothing_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("params");
    QTest::addColumn<QString>("named");
    // Slashed dates are read month first, so the 13 is taken as a month and not as a day.
    QTest::newRow("month 13")
        << "INSERT INTO PATIENT_DATA..tbName (IDNum, AdmDate) VALUES ('0011', '13/12/2026 9:30:00')" << QVariantList{}
        << "date and/or time";
    QTest::newRow("30 February") << "UPDATE PATIENT_DATA..tbName SET AdmDate = '02/30/2026'" << QVariantList{}
                                 << "date and/or time";
    QTest::newRow("bound text that is no date") << "UPDATE PATIENT_DATA..tbName SET AdmDate = ? WHERE IDNum = '0002'"
                                                << QVariantList{"13/12/2026"} << "date and/or time";
    QTest::newRow("int + text that is no number")
        << "UPDATE BILLING..tbCharge SET Qty = Qty + N" << QVariantList{} << "'A' to data type int";
    QTest::newRow("int key compared with a text that is no number")
        << "SELECT RefNum FROM BILLING..tbCharge WHERE Qty = 'CBC'" << QVariantList{}
        << "Conversion failed when converting the varchar value 'CBC' to data type int.";
    // The value 'CBC' must raise an error and not merely match no row; otherwise the UPDATE would
    // seem to succeed and change nothing.
    QTest::newRow("int key set by a text that is no number")
        << "UPDATE BILLING..tbCharge SET N = 'x' WHERE Qty = 'CBC'" << QVariantList{}
        << "Conversion failed when converting the varchar value 'CBC' to data type int.";
    QTest::newRow("int key against a bound text that is no number")
        << "UPDATE BILLING..tbCharge SET N = 'x' WHERE Qty = ?" << QVariantList{"CBC"}
        << "Conversion failed when converting the varchar value 'CBC' to data type int.";
    // '2' is a good number and C1041D has that Qty, yet the one bad text in the list refuses the
    // whole statement.
    QTest::newRow("int key in a list with a text that is no number")
        << "UPDATE BILLING..tbCharge SET N = 'x' WHERE Qty IN ('2', 'CBC')" << QVariantList{}
        << "Conversion failed when converting the varchar value 'CBC' to data type int.";
    // The text is a number but not a whole one, and it is refused rather than cut to 1.
    QTest::newRow("int + text with decimals")
        << "UPDATE BILLING..tbCharge SET Qty = Qty + '1.5'" << QVariantList{} << "'1.5' to data type int";
    QTest::newRow("money / 0") << "UPDATE BILLING..tbCharge SET Amount = Amount / 0" << QVariantList{}
                               << "Divide by zero error encountered.";
    QTest::newRow("money one past its largest value")
        << "UPDATE BILLING..tbCharge SET Amount = CAST(922337203685477.5807 AS money) + CAST(0.0001 AS money)"
        << QVariantList{} << "Arithmetic overflow error converting expression to data type money.";
    // One ten-thousandth past the largest amount. The message names numeric as the source type, as
    // the value is a literal; in the row above it is an expression.
    QTest::newRow("a literal past money's largest value")
        << "UPDATE BILLING..tbCharge SET Amount = 922337203685477.5808" << QVariantList{}
        << "Arithmetic overflow error converting numeric to data type money.";
    // 151 * 1000000000 is far above 99999999.99, the most that Rate can hold.
    QTest::newRow("money too large for decimal(10,2)")
        << "UPDATE BILLING..tbCharge SET Rate = Amount * 1000000000" << QVariantList{} << "Arithmetic overflow error";
    QTest::newRow("DATEADD by a part the server does not know")
        << "UPDATE BILLING..tbCharge SET TransDate = DATEADD(fortnight, 1, TransDate)" << QVariantList{}
        << "'fortnight' is not a recognized dateadd option";
  }
  void refusalsWriteNothing() {
    QFETCH(QString, sql);
    QFETCH(QVariantList, params);
    QFETCH(QString, named);
    // Both tables are read whole before and after, so a change to any row or column would show,
    // including in rows ahead of the one that failed.
    const QString before = rowsOf("SELECT * FROM PATIENT_DATA..tbName ORDER BY IDNum") + "/" +
                           rowsOf("SELECT * FROM BILLING..tbCharge ORDER BY RefNum");
    try {
      db_->connection->execute(sql, params);
      QFAIL("the statement ran");
    } catch (const db::DbError& e) {
      QVERIFY2(e.description().contains(named), qPrintable(e.description()));
    }
    QCOMPARE(rowsOf("SELECT * FROM PATIENT_DATA..tbName ORDER BY IDNum") + "/" +
                 rowsOf("SELECT * FROM BILLING..tbCharge ORDER BY RefNum"),
             before);
  }

  // Every distinct text is translated and prepared once; the cache keeps the
  // most recent ones only, so a day of distinct texts does not grow memory.
  void statementCacheStaysBounded() {
    auto& driver = db_->driver();
    // The number is part of the text, not a parameter, which makes each statement a new one to the
    // cache.
    auto runDistinct = [&](int from, int to) {
      for (int i = from; i < to; ++i) db_->connection->open(QString("SELECT N + %1 FROM STATION..tbCounter").arg(i));
    };
    runDistinct(0, 10000);
    // Measured once the cache is full, so that what it rightly holds is part of the starting
    // figure.
    const sqlite3_int64 memoryAfterFirst = sqlite3_memory_used();
    QCOMPARE(driver.cachedStatements(), db::EmbeddedDriver::kStatementCacheSize);
    runDistinct(10000, 100000);
    QCOMPARE(driver.cachedStatements(), db::EmbeddedDriver::kStatementCacheSize);
    // A tenth of leeway allows for small shifts in SQLite's own memory; 90,000 further texts kept
    // in full would go well beyond it.
    QVERIFY2(
        sqlite3_memory_used() < memoryAfterFirst + memoryAfterFirst / 10,
        qPrintable(
            QString("%1 bytes after 10,000 texts, %2 after 100,000").arg(memoryAfterFirst).arg(sqlite3_memory_used())));
    // A text used again is still answered correctly after being dropped.
    QCOMPARE(rowsOf("SELECT N + 0 FROM STATION..tbCounter"), QString("1045"));
  }

  // A window runs the same text again and again; it is answered as it reads at
  // each run: changed where it lies, pushed out of the cache and run again, or
  // over characters its owner changed between runs.
  void aTextRunAgainIsAnsweredAsItNowReads() {
    QString kept = "SELECT N + 1 FROM STATION..tbCounter";
    QCOMPARE(rowsOf(kept), QString("1046"));
    QCOMPARE(rowsOf(kept), QString("1046"));
    // Position 11 is the digit after "N + ". The text keeps its length, so an entry recognised by
    // address and length alone would still answer 1046.
    kept[11] = u'2';
    QCOMPARE(rowsOf(kept), QString("1047"));
    // Enough texts to push every earlier one out, each as long as the kept one
    // so that one may take the place of another.
    for (int i = 0; i < 2 * int(db::EmbeddedDriver::kStatementCacheSize); ++i)
      QCOMPARE(rowsOf(QString("SELECT %1 FROM STATION..tbCounter").arg(i, 5, 10, QChar(u'0'))), QString::number(i));
    QCOMPARE(rowsOf(kept), QString("1047"));

    // fromRawData() copies nothing, so each QString from over() looks at these very characters.
    // Changing one alters the text without any QString being told, and the address and length stay
    // the same.
    std::u16string characters = u"SELECT N + 3 FROM STATION..tbCounter";
    auto over = [&characters] {
      return QString::fromRawData(reinterpret_cast<const QChar*>(characters.data()), qsizetype(characters.size()));
    };
    QCOMPARE(rowsOf(over()), QString("1048"));
    characters[11] = u'4';
    // The digit is now 4, so 1045 + 4 = 1049; the answer 1048 would mean the earlier text was
    // taken for this one.
    QCOMPARE(rowsOf(over()), QString("1049"));
  }
};
STATION_TEST(ServerConformanceTest);
#include "ServerConformanceTest.moc"
