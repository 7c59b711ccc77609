// The embedded procedures that compute with amounts and quantities, called with
// the values the station binds (texts in their shortest form, amounts): each
// stores what the server's procedure, whose parameters are typed, stores.
#include "BareDatabase.h"
#include "StockCardValues.h"
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "db/DbError.h"
#include "db/Money.h"

#include <QTest>

namespace {

using db::Money;

// The package window's values for one row of a delivery-room service.
db::Params packageRow(const QString& quantity) {
  // The values are bound by position, so their order has to follow the procedure's parameters.
  // Package PKG-NSD, section DR and item D001 are also the keys of the rows the tests insert
  // beforehand; change one here and those rows no longer match.
  return {"D001", "NORMAL DELIVERY", quantity, "DR", "DR", "PKG-NSD", "NORMAL DELIVERY PACKAGE", "", "", "DR01"};
}

}  // namespace

// Calls the station's own procedures on a full TestDatabase and reads back what they stored.
// init() gives each data row a database of its own, so tables such as tbCoPackageItems can be read
// without a key: they hold just what the test put there. Expected rows are compared as text, with
// '|' between columns and ';' between rows, so a result in the wrong scale fails as well as a
// wrong value.
class ProcedureArithmeticTest : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TestDatabase> db_;

  db::Connection& connection() { return db_->connection(); }
  QString rowsOf(const QString& sql, const db::Params& params = {}) { return rowsText(connection().open(sql, params)); }

 private slots:
  void init() {
    db_ = std::make_unique<testsupport::TestDatabase>();
    // The price 12.5 appears in none of the expected rows: the unit price on the stock card is
    // worked out from the amount and quantity of the call.
    db_->run(
        "INSERT INTO INVENTORY..tbInvMaster (ItemID, Description, SellingPriceIn) VALUES ('10011', "
        "'MEFENAMIC ACID 500MG', 12.5)");
  }
  void cleanup() { db_.reset(); }

  // The stock card's unit price is the amount over the quantity, kept as money.
  void stockCardUnitPrice_data() {
    QTest::addColumn<QVariant>("quantity");
    QTest::addColumn<QVariant>("amount");
    QTest::addColumn<QString>("rows");  // quantity|unit price|amount, stock card then daily bill
    QTest::newRow("151.00 for 2, bound as text") << QVariant("2") << QVariant("151") << "2|75.5|151;2|151";
    // 100 / 3 is 33.33333..., kept to the four places of money.
    QTest::newRow("100 for 3") << QVariant("3") << QVariant("100") << "3|33.3333|100;3|100";
    // Both signs are negative, so they cancel and the unit price stays positive: -151 / -2 = 75.5.
    QTest::newRow("a revoke's negative line") << QVariant("-2") << QVariant("-151") << "-2|75.5|-151;-2|-151";
    QTest::newRow("bound as amounts") << QVariant(Money::leading("1.5").param())
                                      << QVariant(Money::leading("100.25").param()) << "1.5|66.8333|100.25;1.5|100.25";
    // The amount is first made money, 10.0001; divided by 3 that is 3.33336..., stored rounded as
    // 3.3334. A cut at four places would give 3.3333.
    QTest::newRow("an amount past four places is money")
        << QVariant("3") << QVariant("10.00005") << "3|3.3334|10.0001;3|10.0001";
    // A quantity of 0 gives a Null unit price in place of a division error, and the line is still
    // stored with its amount.
    QTest::newRow("no unit price of no quantity") << QVariant("0") << QVariant("151") << "0|NULL|151;0|151";
  }
  void stockCardUnitPrice() {
    QFETCH(QVariant, quantity);
    QFETCH(QVariant, amount);
    QFETCH(QString, rows);
    connection().call("INVENTORY..Inv_AppendStockCard", stockCardValues(quantity, amount));
    // One call writes both the stock card and the daily bill; the two reads are joined by ';' to
    // be checked together against the expected text.
    QCOMPARE(rowsOf("SELECT Quantity, SellingPrice, Amount FROM INVENTORY..tbInvStockcard WHERE RefNum = 'C1046D'") +
                 ";" + rowsOf("SELECT Quantity, Amount FROM BILLING..tbBillDailyBill WHERE RefNum = 'C1046D'"),
             rows);
  }

  void stockCardRefusesAQuantityThatIsNoNumber() {
    QVERIFY_THROWS_EXCEPTION(db::DbError,
                             connection().call("INVENTORY..Inv_AppendStockCard", stockCardValues("two", "151")));
    // The call throws before anything of it stays: the stock card is still empty.
    QCOMPARE(rowsOf("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard"), QString("0"));
  }

  // A package item saved again keeps its amount per unit for the new quantity.
  void packageItemSavedAgain_data() {
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("firstAmount");
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("againAmount");
    // The first save multiplies the rate, 33.50 * 2 = 67. The second starts from the stored row:
    // 67 / 2 * 3 = 100.5.
    QTest::newRow("67 for 2, saved as 3") << "33.50"
                                          << "2"
                                          << "67"
                                          << "3"
                                          << "100.5";
    // The rate has four places, so three units come to 99.9999 and not 100; from there 99.9999 / 3
    // * 2 = 66.6666.
    QTest::newRow("100 for 3, saved as 2") << "33.3333"
                                           << "3"
                                           << "99.9999"
                                           << "2"
                                           << "66.6666";
    QTest::newRow("a half unit") << "1500"
                                 << "0.5"
                                 << "750"
                                 << "1.5"
                                 << "2250";
  }
  void packageItemSavedAgain() {
    QFETCH(QString, rate);
    QFETCH(QString, first);
    QFETCH(QString, firstAmount);
    QFETCH(QString, again);
    QFETCH(QString, againAmount);
    // The first save finds its rate here, under the section and item that packageRow() names.
    db_->run(
        "INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, RateA) "
        "VALUES ('DR', 'D001', 'NORMAL DELIVERY', ?)",
        {rate});
    connection().call("BUILD_FILE..sp_Save_Package_Items", packageRow(first));
    QCOMPARE(rowsOf("SELECT Quantity, Amount FROM BUILD_FILE..tbCoPackageItems"), first + "|" + firstAmount);
    connection().call("BUILD_FILE..sp_Save_Package_Items", packageRow(again));
    // A single row is expected again, so the second save has to replace the first one's row and
    // not add another.
    QCOMPARE(rowsOf("SELECT Quantity, Amount FROM BUILD_FILE..tbCoPackageItems"), again + "|" + againAmount);
  }

  void packageItemSavedAgainAfterAnAmountOfThree() {
    // No rate of four places times 3 gives exactly 100, so the row is inserted directly. It tells
    // apart where the rounding happens: a unit price rounded to money first, 33.3333, would give
    // 66.6666 for two.
    db_->run(
        "INSERT INTO BUILD_FILE..tbCoPackageItems (PackageID, RevenueID, ItemID, Quantity, Amount) "
        "VALUES ('PKG-NSD', 'DR', 'D001', 3, 100)");
    connection().call("BUILD_FILE..sp_Save_Package_Items", packageRow("2"));
    // 100 / 3 is 33.33333333333333333 (decimal(34,17)); times 2 it is money 66.6667.
    QCOMPARE(rowsOf("SELECT Quantity, Amount FROM BUILD_FILE..tbCoPackageItems"), QString("2|66.6667"));
  }

  // A charged line's reversal and what the line then still charges.
  void reversalOfAChargedLine_data() {
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("reversal");
    QTest::addColumn<QString>("left");
    QTest::newRow("whole amount") << "1"
                                  << "1500"
                                  << "-1|-1500"
                                  << "0";
    QTest::newRow("centavos") << "1.5"
                              << "0.3"
                              << "-1.5|-0.3"
                              << "0";
    // The amount becomes money when posted, 151.2501, and the reversal has to do the same with the
    // same text, or a ten-thousandth would be left over.
    QTest::newRow("an amount past four places") << "2"
                                                << "151.25005"
                                                << "-2|-151.2501"
                                                << "0";
  }
  // A reversal shows up as a line of its own with quantity and amount negated, and what is still
  // charged is the sum over the lines.
  void reversalOfAChargedLine() {
    QFETCH(QString, quantity);
    QFETCH(QString, amount);
    QFETCH(QString, reversal);
    QFETCH(QString, left);
    // Posted as 0.1 and 0.2 of a slip: the reversal of 0.3 must leave exactly 0.
    for (const QString& part : amount == "0.3" ? QStringList{"0.1", "0.2"} : QStringList{amount})
      connection().call("STATION..Nurse_AppendCharging",
                        {"0041247", "2612001", "D005", part, quantity, "12/12/2026", "DR", "X", "DR02", "LABOR ROOM",
                         "I", "D", "LR-1", "DR", "", "C1046D", "", "", ""});
    connection().call("STATION..Nurse_UpdateCharging",
                      {"0041247", "2612001", "D005", amount, quantity, "12/12/2026", "DR", "DR04", "I", "C", "LR-1",
                       "C1046D", "", "DR04", "WRONG ENTRY"});
    // Only the reversal has an amount below zero, so the sign is enough to find it.
    QCOMPARE(rowsOf("SELECT Quantity, Amount FROM BILLING..tbBillDailyBill WHERE Amount < 0"), reversal);
    const db::Recordset verified =
        connection().call("STATION..sp_VerifyDR_Charges", {"2612001", "D005", "C1046D", "DR"});
    QCOMPARE(rowsText(verified), left);
    // The text "0" would look the same for a whole number or a double; the type check makes sure
    // the sum is still an exact amount.
    QCOMPARE(verified.field("Amount").value().metaType(), QMetaType::fromType<Money>());
  }

  // A status is read as the server reads it, without regard to case or trailing
  // blanks: a line revoked as "r" or "R " is no charge, a "revoked" line no print.
  void revokedLinesAreLeftOutWhateverTheirCase_data() {
    // The two tables mark a revoked line differently, the bill with 'R' and the assessment with
    // 'REVOKED', so each row carries a status for both.
    QTest::addColumn<QVariant>("billStatus");
    QTest::addColumn<QVariant>("lineStatus");
    QTest::addColumn<QString>("charged");
    QTest::addColumn<int>("printed");
    // The fixed line of 1500 counts and the one of 200 does not; of the two assessment lines one
    // is printed.
    QTest::newRow("revoked") << QVariant("R") << QVariant("REVOKED") << "1500" << 1;
    QTest::newRow("lower case") << QVariant("r") << QVariant("revoked") << "1500" << 1;
    QTest::newRow("trailing blank") << QVariant("R ") << QVariant("Revoked ") << "1500" << 1;
    QTest::newRow("active") << QVariant("A") << QVariant("A") << "1700" << 2;
    // A line without a status counts as charged: 1500 + 200 = 1700. In SQL a plain Status <> 'R'
    // is not true for Null and would drop it.
    QTest::newRow("Null") << QVariant() << QVariant() << "1700" << 2;
  }
  void revokedLinesAreLeftOutWhateverTheirCase() {
    QFETCH(QVariant, billStatus);
    QFETCH(QVariant, lineStatus);
    QFETCH(QString, charged);
    QFETCH(int, printed);
    const QString bill =
        "INSERT INTO BILLING..tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, Quantity, "
        "Amount, RefNum, UserID, StationID, Status) VALUES ('2612001', '0041247', '2026-12-12 00:00:00', 'DR', 'D005', "
        "'LABOR ROOM', 1, ?, 'C1046D', 'DR02', 'DR', ?)";
    db_->run(bill, {Money::whole(1500).param(), "A"});
    db_->run(bill, {Money::whole(200).param(), billStatus});
    QCOMPARE(rowsText(connection().call("STATION..sp_VerifyDR_Charges", {"2612001", "D005", "C1046D", "DR"})), charged);
    const QString line =
        "INSERT INTO STATION..tbNurseClinicalAssessment (IDNum, AssessNum, RevenueID, ItemID, Description, Quantity, "
        "Amount, Status) VALUES ('2612001', 'A0042', 'LB', '1201', 'CBC', 1, 350, ?)";
    db_->run(line, {"A"});
    db_->run(line, {lineStatus});
    QCOMPARE(connection().call("STATION..sp_DR_PrintAssessment", {"A0042"}).recordCount(), printed);
  }

  // A value the declared type cannot take is refused as the server refuses it.
  void declaredParametersRefuseWhatTheServerRefuses_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("named");
    QTest::newRow("amount that is no number") << "1,500 pesos"
                                              << "Error converting data type varchar to money.";
    // Money ends at 922337203685477.5807, and this is a one with fifteen zeros.
    QTest::newRow("amount too large for money") << "1000000000000000"
                                                << "Arithmetic overflow error";
  }
  void declaredParametersRefuseWhatTheServerRefuses() {
    QFETCH(QString, amount);
    QFETCH(QString, named);
    try {
      connection().call("STATION..sp_DR_SaveChargePrint", {"D005", amount, "1", "DR", "LABOR ROOM"});
      QFAIL("the procedure ran");
    } catch (const db::DbError& e) {
      // Only a part of the message is looked for, so the text around it is free to differ.
      QVERIFY2(e.description().contains(named), qPrintable(e.description()));
    }
    // The refusal comes before the insert takes effect, so the print table stays empty.
    QCOMPARE(rowsOf("SELECT COUNT(*) FROM STATION..tbDRChargePrint"), QString("0"));
  }

  // A declaration that is not the server's fails the call, naming what is wrong.
  void aWrongDeclarationIsNamed_data() {
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QString>("named");
    QTest::newRow("a type the server does not have") << "STATION..test_UnknownType"
                                                     << "declares ?1 as 'currency'";
    QTest::newRow("a parameter used undeclared") << "STATION..test_UndeclaredParameter"
                                                 << "uses ?2 without declaring it";
  }
  void aWrongDeclarationIsNamed() {
    QFETCH(QString, procedure);
    QFETCH(QString, named);
    try {
      // Two values are bound, so the second parameter does have one; the failure must come from
      // the declaration and not from a missing argument.
      connection().call(procedure, {"1", "2"});
      QFAIL("the procedure ran");
    } catch (const db::DbError& e) {
      QVERIFY2(e.description().contains(named), qPrintable(e.description()));
    }
  }
};
STATION_TEST(ProcedureArithmeticTest);
#include "ProcedureArithmeticTest.moc"
