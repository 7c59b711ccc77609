// Amounts of the charge road: read as a cell is read, written in the shortest
// plain form, multiplied without binary drift, bound and read back exactly.
#include "BareDatabase.h"
#include "TestRegistry.h"
#include "db/Money.h"

#include <QTest>
#include <functional>
#include <limits>

using db::Money;
using MoneyOperation = std::function<Money()>;
// Lets a table column carry a callable. The overflow rows need this: if a row worked out its
// amount itself, the exception would be thrown while the table is still being built, outside the
// check that expects it.
Q_DECLARE_METATYPE(MoneyOperation)

class MoneyTest : public QObject {
  Q_OBJECT

 private slots:
  // Money::leading reads the number at the start of the text and stops at the first character that
  // cannot belong to it. It gives 0 both when there is no number and when the number does not fit;
  // tooLong tells the two apart.
  void leadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole amount") << "1500"
                                  << "1500";
    QTest::newRow("decimals") << "137.50"
                              << "137.5";
    QTest::newRow("trailing blanks") << "250   "
                                     << "250";
    QTest::newRow("leading blank of a row number") << " 12"
                                                   << "12";
    QTest::newRow("text after the number") << "12abc"
                                           << "12";
    QTest::newRow("two points") << "1.2.3"
                                << "1.2";
    QTest::newRow("point first") << ".5"
                                 << "0.5";
    QTest::newRow("bare point") << "."
                                << "0";
    QTest::newRow("empty") << ""
                           << "0";
    QTest::newRow("letters") << "PARACETAMOL"
                             << "0";
    QTest::newRow("negative") << "-5"
                              << "-5";
    QTest::newRow("plus sign") << "+7.25"
                               << "7.25";
    // Commas are not skipped: 1,500 is read as 1, so a grouped text made by fixed must not be read
    // back this way.
    QTest::newRow("grouping stops the number") << "1,500"
                                               << "1";
    // An amount is counted in ten-thousandths. 0.00005 is half a unit and rounds to one, 0.0001;
    // 2.00004 is 20,000.4 units and falls back to 20,000.
    QTest::newRow("fifth decimal rounds up") << "0.00005"
                                             << "0.0001";
    QTest::newRow("fifth decimal below half") << "2.00004"
                                              << "2";
    QTest::newRow("negative rounds away from zero") << "-0.00005"
                                                    << "-0.0001";
    QTest::newRow("too long for the count") << "123456789012345678"
                                            << "0";
    QTest::newRow("fourteen whole digits") << "99999999999999.995"
                                           << "99999999999999.995";
    QTest::newRow("fifteen whole digits") << "100000000000000"
                                          << "100000000000000";
    QTest::newRow("what a money column holds") << "922337203685477.5807"
                                               << "922337203685477.5807";
    QTest::newRow("past what a money column holds") << "922337203685477.5808"
                                                    << "0";
    // The digits kept would fit, but the fifth decimal rounds them up to one unit past the largest
    // amount, so the range has to be checked after rounding.
    QTest::newRow("rounded past what a money column holds") << "922337203685477.58075"
                                                            << "0";
    // The negative side reaches one unit further than the positive, as in any signed 64-bit count,
    // so one limit for both signs would refuse this amount.
    QTest::newRow("the least a money column holds") << "-922337203685477.5808"
                                                    << "-922337203685477.5808";
    QTest::newRow("below the least a money column holds") << "-922337203685477.5809"
                                                          << "0";
    // The length limit counts from the first digit that is not zero; counting every character
    // would turn this 12.5 into 0.
    QTest::newRow("zeros in front add no digits") << "0000000000000000012.5"
                                                  << "12.5";
    QTest::newRow("tab, form feed and blank before") << "\t\f 7.5"
                                                     << "7.5";
    // The escape takes exactly four hex digits, so this is U+00A0 followed by the digit 5. The
    // space is not skipped, and no number is found.
    QTest::newRow("a no-break space is no blank") << QString::fromUtf8("\u00a05") << "0";
    // A digit test that goes by Unicode class would read these two as 55; only 0 to 9 count.
    QTest::newRow("other scripts' digits are no digits") << QString::fromUtf8("\u0665\uff15") << "0";
    QTest::newRow("negative point first") << "-.25"
                                          << "-0.25";
    QTest::newRow("sign and point alone") << "+."
                                          << "0";
  }
  void leadingNumber() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Money::leading(text).text(), expected);
  }

  // Money::strict wants the whole text to be one number, with blanks allowed around it. Where
  // leading falls back to 0, for an empty text, a bare point or an amount out of range, strict
  // gives no value.
  void strictConversion_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("number") << "99.99" << true << "99.99";
    QTest::newRow("blanks around") << "  10 " << true << "10";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("blanks only") << "   " << false << "";
    QTest::newRow("number then text") << "12abc" << false << "";
    QTest::newRow("text") << "N/A" << false << "";
    QTest::newRow("bare point") << "." << false << "";
    QTest::newRow("blanks of every kind around") << "\t 12.5\r\n" << true << "12.5";
    QTest::newRow("a no-break space after") << QString::fromUtf8("12\u00a0") << false << "";
    QTest::newRow("sign alone") << "-" << false << "";
    QTest::newRow("fifteen whole digits") << "899999999999991" << true << "899999999999991";
    QTest::newRow("past what a money column holds") << "922337203685477.5808" << false << "";
    QTest::newRow("sixteen whole digits") << "1000000000000000" << false << "";
  }
  void strictConversion() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, expected);
    const std::optional<Money> value = Money::strict(text);
    QCOMPARE(value.has_value(), accepted);
    // Refused rows leave the expected text empty; it is not compared, since there is no value to
    // read.
    if (accepted) QCOMPARE(value->text(), expected);
  }

  void products_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("expected");
    // In units, 1000 is 10,000,000 and 1.1 is 11,000. Their product carries the scale twice, so it
    // is divided by 10,000 once, which leaves 11,000,000 units, or 1100.
    QTest::newRow("international surcharge") << "1000"
                                             << "1.1"
                                             << "1100";
    QTest::newRow("surcharge of a decimal price") << "99.99"
                                                  << "1.1"
                                                  << "109.989";
    QTest::newRow("mark-up factor") << "1500"
                                    << "1.25"
                                    << "1875";
    QTest::newRow("quantity times price") << "3"
                                          << "137.5"
                                          << "412.5";
    // One unit times 5,000 is 5,000, and divided by 10,000 that is exactly half a unit, rounded up
    // to one. With 0.4999 it is 4,999, just under half, and gives 0.
    QTest::newRow("half rounds up") << "0.0001"
                                    << "0.5"
                                    << "0.0001";
    QTest::newRow("half rounds away from zero") << "-0.0001"
                                                << "0.5"
                                                << "-0.0001";
    QTest::newRow("below half rounds down") << "0.0001"
                                            << "0.4999"
                                            << "0";
    QTest::newRow("zero") << "0"
                          << "1.1"
                          << "0";
    QTest::newRow("large amount") << "99999999.99"
                                  << "1.1"
                                  << "109999999.989";
  }
  void products() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, expected);
    QCOMPARE((Money::leading(a) * Money::leading(b)).text(), expected);
  }

  void quotients() {
    QCOMPARE(Money::whole(100).dividedBy(Money::whole(3))->text(), QString("33.3333"));
    QCOMPARE(Money::whole(200).dividedBy(Money::whole(3))->text(), QString("66.6667"));
    QCOMPARE(Money::whole(-200).dividedBy(Money::whole(3))->text(), QString("-66.6667"));
    // A zero divisor gives no value instead of an exception, so callers must check before reading
    // the result. The lines above read it directly because they divide by 3.
    QVERIFY(!Money::whole(5).dividedBy(Money()).has_value());
  }

  void sumsAndOrder() {
    const Money a = Money::leading("0.1");
    const Money b = Money::leading("0.2");
    // 1,000 and 2,000 units make exactly 3,000. The same sum in doubles is 0.30000000000000004,
    // and the equality on the next line would fail.
    QCOMPARE((a + b).text(), QString("0.3"));
    QVERIFY(a + b == Money::leading("0.3"));
    QVERIFY(a < b);
    QCOMPARE((a - b).text(), QString("-0.1"));
    QCOMPARE((Money::leading("137.5") * 4).text(), QString("550"));
  }

  // Past the money range (922,337,203,685,477.5807) the arithmetic refuses
  // instead of wrapping round to a small amount that looks right.
  void overflowIsAnError_data() {
    QTest::addColumn<MoneyOperation>("operation");
    // The true product is 18,446,744,073,720,000,000 units. Kept to 64 bits, it would wrap to
    // 10,448,384 units and pass for a believable 1,044.8384.
    QTest::newRow("quantity times price")
        << MoneyOperation([] { return Money::leading("461168601843") * Money::leading("4000"); });
    QTest::newRow("receivable quantity times price")
        << MoneyOperation([] { return Money::leading("335395346795") * Money::leading("5500"); });
    // The qint64 makes this a multiplication by a count, which needs an overflow check of its own.
    // Wrapped, the result would be 92,233,720,368,466.95, less than the price of one.
    QTest::newRow("price times a count") << MoneyOperation(
        [] { return Money::leading("92233720368547.75") * qint64(10001); });
    QTest::newRow("sum") << MoneyOperation(
        [] { return Money::fromUnits(std::numeric_limits<qint64>::max()) + Money::fromUnits(1); });
    // The total starts five units below the largest amount and 0.0006 adds six, so it passes the
    // end by a single unit; this covers += apart from +.
    QTest::newRow("running total") << MoneyOperation([] {
      Money total = Money::fromUnits(std::numeric_limits<qint64>::max() - 5);
      total += Money::leading("0.0006");
      return total;
    });
    QTest::newRow("difference") << MoneyOperation(
        [] { return Money::fromUnits(std::numeric_limits<qint64>::min()) - Money::fromUnits(1); });
    // The least amount has no positive counterpart: its negation is one unit more than the largest
    // amount.
    QTest::newRow("negated least amount")
        << MoneyOperation([] { return -Money::fromUnits(std::numeric_limits<qint64>::min()); });
    QTest::newRow("whole amount") << MoneyOperation([] { return Money::whole(922337203685478); });
    // 900,000,000,000,000 divided by 0.5 doubles to an amount out of range. This must throw, and
    // not come back as the missing value that stands for a zero divisor.
    QTest::newRow("quotient") << MoneyOperation(
        [] { return *Money::whole(900000000000000).dividedBy(Money::leading("0.5")); });
  }
  void overflowIsAnError() {
    QFETCH(MoneyOperation, operation);
    // The operation is called only here, inside the macro that catches what it throws.
    QVERIFY_THROWS_EXCEPTION(db::MoneyOverflow, operation());
  }

  // tooLong judges the same leading number that leading reads, so blanks before it and text after
  // it do not matter, and a text without a number is not too long.
  void tooLongForAnAmount() {
    QVERIFY(Money::tooLong("922337203685478"));
    QVERIFY(Money::tooLong("-922337203685477.5809"));
    QVERIFY(Money::tooLong(" 1000000000000000.5 PCS"));
    QVERIFY(!Money::tooLong("922337203685477.5807"));
    QVERIFY(!Money::tooLong("-922337203685477.5808"));
    QVERIFY(!Money::tooLong("899999999999991"));
    QVERIFY(!Money::tooLong("PARACETAMOL"));
    QVERIFY(!Money::tooLong(""));
  }

  void largestAmountsStillCompute() {
    // The answer fits, but the product of the two unit counts before dividing by 10,000 is about
    // 9.2e22, past 64 bits. A check on that step instead of on the final result would refuse a
    // valid amount.
    QCOMPARE((Money::leading("92233720368547") * Money::leading("10")).text(), QString("922337203685470"));
    QCOMPARE(Money::whole(922337203685477).text(), QString("922337203685477"));
    QCOMPARE((Money::fromUnits(std::numeric_limits<qint64>::max()) - Money::fromUnits(1)).text(),
             QString("922337203685477.5806"));
  }

  void fixedDecimals_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole amount") << "1100" << 2 << false << "1100.00";
    QTest::newRow("half rounds away from zero") << "0.125" << 2 << false << "0.13";
    QTest::newRow("negative half") << "-0.125" << 2 << false << "-0.13";
    // Rounding goes from all four decimals to two in one step. Done digit by digit, 2.3449 would
    // become 2.345 and then 2.35.
    QTest::newRow("below half") << "2.3449" << 2 << false << "2.34";
    QTest::newRow("no decimals") << "1499.5" << 0 << false << "1500";
    QTest::newRow("grouped") << "1234567.891" << 2 << true << "1,234,567.89";
    // The carry adds a digit, so the groups have to be set after rounding: 999.999 becomes 1000.00
    // first and then takes its comma.
    QTest::newRow("grouped, short") << "999.999" << 2 << true << "1,000.00";
    QTest::newRow("zero") << "" << 2 << true << "0.00";
  }
  void fixedDecimals() {
    QFETCH(QString, amount);
    QFETCH(int, decimals);
    QFETCH(bool, grouped);
    QFETCH(QString, expected);
    // A null QChar stands for no grouping.
    QCOMPARE(Money::leading(amount).fixed(decimals, grouped ? QChar(u',') : QChar()), expected);
  }

  void fromRecordValues_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("null") << QVariant() << "0";
    QTest::newRow("double of a decimal") << QVariant(109.989) << "109.989";
    QTest::newRow("double product") << QVariant(1000 * 1.1) << "1100";
    QTest::newRow("integer") << QVariant(qlonglong(2500)) << "2500";
    QTest::newRow("text") << QVariant("75.25 ") << "75.25";
    QTest::newRow("empty text") << QVariant("") << "0";
    QTest::newRow("small double") << QVariant(0.0001) << "0.0001";
    // The double holds this amount exactly, but multiplied by 10,000 as a double it would land on
    // a neighbour and read 922337203685476.9664. The conversion must not lose those units.
    QTest::newRow("largest whole double") << QVariant(922337203685477.0) << "922337203685477";
    QTest::newRow("text past the number") << QVariant("12.5 pesos") << "12.5";
  }
  void fromRecordValues() {
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    QCOMPARE(Money::fromVariant(value).text(), expected);
  }

  // A value past what money holds is refused, never read as 0.
  void fromRecordValuesPastMoneyAreRefused_data() {
    QTest::addColumn<QVariant>("value");
    QTest::newRow("double 1e15") << QVariant(1e15);
    QTest::newRow("negative double 1e15") << QVariant(-1e15);
    QTest::newRow("double 1e300") << QVariant(1e300);
    QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity());
    // Comparisons with NaN are false, so a check that only asks whether the value is above or
    // below a limit would let it through.
    QTest::newRow("not a number") << QVariant(std::numeric_limits<double>::quiet_NaN());
    // Here fromVariant parts from leading, which would give 0 for the same text; a stored amount
    // must not turn into nothing unnoticed.
    QTest::newRow("text of 16 whole digits") << QVariant("1000000000000000.0001");
    // Cast to a signed 64-bit integer, this value would become -1 and look like a small amount.
    QTest::newRow("unsigned 64-bit") << QVariant(std::numeric_limits<qulonglong>::max());
    QTest::newRow("64-bit integer") << QVariant(qlonglong(1000000000000000));
  }
  void fromRecordValuesPastMoneyAreRefused() {
    QFETCH(QVariant, value);
    QVERIFY_THROWS_EXCEPTION(db::MoneyOverflow, Money::fromVariant(value));
  }

  // Bound as a parameter, stored in a money column and read back: the same amount.
  void bindsAndReadsBack() {
    BareDatabase db;
    db.create({"CREATE TABLE BUILD_FILE.tbPrices (ItemID TEXT COLLATE TSQL, Price MONEY)"});
    const Money price = Money::leading("99.99") * Money::leading("1.1");
    db.connection->execute("INSERT INTO BUILD_FILE..tbPrices (ItemID, Price) VALUES (?, ?)", {"D002", price.param()});
    db.connection->execute("INSERT INTO BUILD_FILE..tbPrices (ItemID, Price) VALUES (?, ?)",
                           {"D003", Money::whole(1100).param()});
    // The order by ItemID puts D002 on the first row, where the recordset stands after opening,
    // and D003 on the next.
    db::Recordset r = db.connection->open(
        "SELECT ItemID, Price FROM BUILD_FILE..tbPrices WHERE Price > ? ORDER BY ItemID", {Money::whole(100).param()});
    QCOMPARE(r.recordCount(), 2);
    QCOMPARE(r.money("Price").text(), QString("109.989"));
    r.moveNext();
    QCOMPARE(r.money("Price"), Money::whole(1100));
  }
};

STATION_TEST(MoneyTest);
#include "MoneyTest.moc"
