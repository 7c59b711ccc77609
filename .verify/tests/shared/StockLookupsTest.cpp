/*
 * Checks the stock lookup functions against a station database that is set up before each test and
 * torn down after it. The digit and quantity checks are pure functions fed from data tables. The
 * remaining tests insert their own rows through run(), call the lookup with the station context,
 * and compare the answer or read the written rows back. Tests of failing calls put up a UiTestMode
 * first and then look at the message that was shown. An optional refusal text means a quantity is
 * rejected, and no value means it is accepted.
 */
#include "StockLookups.h"
#include "TestRegistry.h"
#include "TestStation.h"
#include "TestUi.h"

#include <QTest>
#include <sqlite3.h>

using db::Money;

// Qt Test calls init() and cleanup() around each data row as well as each plain test, so a test
// that inserts rows inserts them again for each of its rows.
class StockLookupsTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT

 private slots:
  void init() { setUpStation(); }
  void cleanup() { tearDownStation(); }

  void allDigits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    // Empty text counts as all digits because it holds no character that fails. A caller that
    // needs a number must check for empty text itself.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("007") << "007" << true;
    QTest::newRow("12A") << "12A" << false;
    QTest::newRow("decimal") << "1.5" << false;
    QTest::newRow("fraction") << "1/2" << false;
    QTest::newRow("blank") << " 2" << false;
    QTest::newRow("minus") << "-3" << false;
    // U+0663 is a digit to Unicode, so a check built on QChar::isDigit would accept it. Only 0 to
    // 9 may pass.
    QTest::newRow("Arabic-Indic digit") << QString::fromUtf8("\u0663") << false;
  }
  void allDigits() {
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(IsAllDigits(text), expected);
  }

  // (typed quantity) -> whether DECIMAL(12,2) holds it.
  void quantityColumn_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    // DECIMAL(12,2) leaves 12 - 2 = 10 digits before the point, so 9999999999 is the largest whole
    // number that fits and 10000000000 is the first that does not.
    QTest::newRow("ten digits") << "9999999999" << true;
    QTest::newRow("eleven digits") << "10000000000" << false;
    // Twelve typed characters, but the value is 1: the size of the number counts, not the length
    // of the text.
    QTest::newRow("leading zeros") << "000000000001" << true;
    QTest::newRow("two decimals at the top") << "9999999999.99" << true;
    // Rounded to two decimals this becomes 10000000000.00, which has eleven digits before the
    // point. The limit therefore has to hold for the rounded value, not just the typed one.
    QTest::newRow("a third decimal rounding past the top") << "9999999999.995" << false;
    // A number too long for the amount type must still come back as the ordinary refusal, not slip
    // through as unreadable.
    QTest::newRow("more digits than an amount holds") << "1000000000000000" << false;
    // Only the number before the slash is weighed, here 1. The text after it plays no part in the
    // size check.
    QTest::newRow("a slash: the leading number") << "1/2" << true;
    QTest::newRow("empty") << "" << true;
  }
  void quantityColumn() {
    QFETCH(QString, text);
    QFETCH(bool, fits);
    const std::optional<QString> refusal = QuantityColumnRefusal(text);
    // No refusal means the quantity fits, hence the negation. The message is compared only when
    // there is one, since dereferencing an empty optional is undefined.
    QCOMPARE(!refusal, fits);
    if (refusal) QCOMPARE(*refusal, QString("Quantity should be less than 10,000,000,000!"));
  }

  // (typed quantity) -> whether its leading number stands within the column's cent.
  void quantityDecimals_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    QTest::newRow("whole") << "12" << true;
    QTest::newRow("two decimals") << "1.25" << true;
    // Trailing zeros do not count as decimals: 1.2500 equals 1.25 and loses nothing in a column of
    // two decimals.
    QTest::newRow("zeros past the cent") << "1.2500" << true;
    QTest::newRow("a third decimal") << "1.005" << false;
    QTest::newRow("a thousandth") << "0.001" << false;
    QTest::newRow("a fifth decimal, blanks around") << " 2.00001 " << false;
    QTest::newRow("negative") << "-0.125" << false;
    QTest::newRow("a point and no decimals") << "3." << true;
    // The leading number is 1 and has no decimals, so the three decimals of 2.555 are not looked
    // at.
    QTest::newRow("decimals after the leading number") << "1/2.555" << true;
    QTest::newRow("empty") << "" << true;
  }
  void quantityDecimals() {
    QFETCH(QString, text);
    QFETCH(bool, fits);
    const std::optional<QString> refusal = QuantityDecimalsRefusal(text);
    QCOMPARE(!refusal, fits);
    if (refusal) QCOMPARE(*refusal, QString("Quantity should have no more than 2 decimals (0.01)!"));
  }

  // The memo is stored without blanks and asked for with them, so the lookup has to trim its
  // argument. The neighbouring number proves that it does not simply answer true.
  void creditMemoExistsWithBlanksAround() {
    run("INSERT INTO INVENTORY..tbInvStockcard (IDNum, ItemID, CreditMemoNum) VALUES ('2612003', 'CS00310', "
        "'CM0000123')");
    QVERIFY(CreditMemoExists(*ctx_, "  CM0000123 "));
    QVERIFY(!CreditMemoExists(*ctx_, "CM0000124"));
  }

  // A missing row and a stored zero both answer 0, so a caller cannot tell them apart. PH00125 has
  // 48 at location 20 but gives 0 at location 21, which shows that both location and item must
  // match.
  void drugOnHand() {
    run("INSERT INTO INVENTORY..tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('20', 'PH00125', 48), "
        "('21', 'CS00412', 0)");
    QCOMPARE(GetDrugOnHand(*ctx_, "20", "PH00125"), qint64(48));
    QCOMPARE(GetDrugOnHand(*ctx_, "21", "CS00412"), qint64(0));
    QCOMPARE(GetDrugOnHand(*ctx_, "21", "PH00125"), qint64(0));
  }

  void formularyDrugs() {
    testsupport::UiTestMode ui;
    run("INSERT INTO INVENTORY..tbInvMaster (ItemID, Description, IsPNF) VALUES ('PH00125', 'CEFAZOLIN', 1), "
        "('PH00488', 'CEFUROXIME', 0)");
    QVERIFY(IsPNFDrug(*ctx_, "PH00125"));
    QVERIFY(!IsPNFDrug(*ctx_, "PH00488"));
    QVERIFY(!IsPNFDrug(*ctx_, "PH99999"));
    QVERIFY(testsupport::messages().isEmpty());
    // The failure is planted only after the good lookups. PH00125 is a formulary drug, so the
    // false that follows can come only from the error: a failed lookup answers like a drug outside
    // the formulary, and the message is what tells the two apart.
    db_->driver().failProcedure("STATION..CheckIfPNF", "Timeout expired");
    QVERIFY(!IsPNFDrug(*ctx_, "PH00125"));
    QCOMPARE(testsupport::lastMessage().text, QString("Timeout expired\n\nPlease notify your IT department."));
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
  }

  void notAdministeredMedicines_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("expected");
    // Kind 2 asks about one item: PH00210 has 3 requested and 2 given, so 1 is left and the answer
    // is true. PH00125 has 1 of 1 given, so nothing is left.
    QTest::newRow("same item, one ampule still to give") << "PH00210" << 2 << true;
    QTest::newRow("same item, all given") << "PH00125" << 2 << false;
    QTest::newRow("never requested") << "PH00301" << 2 << false;
    // Kind 1 ignores the item. PH00301 was requested only for stay 2612002, yet the answer for
    // 2612001 is true because one PH00210 is still open there.
    QTest::newRow("any medicine of the stay") << "PH00301" << 1 << true;
  }
  void notAdministeredMedicines() {
    QFETCH(QString, item);
    QFETCH(int, kind);
    QFETCH(bool, expected);
    run("INSERT INTO STATION..tbNursePatientMedicines (IDNum, ItemID, Quantity, Administered) VALUES "
        "('2612001', 'PH00210', 3, 2), ('2612001', 'PH00125', 1, 1), ('2612002', 'PH00301', 2, 0)");
    QCOMPARE(HasNotAdministeredMeds(*ctx_, "2612001", item, kind), expected);
  }

  // A failed check answers false, the same as nothing left to give, so the shown message is the
  // only sign that the question was not answered.
  void notAdministeredFailureIsShownAsAWarning() {
    testsupport::UiTestMode ui;
    db_->driver().failProcedure("STATION..Check_NotAdministeredMeds", "Deadlock victim");
    QVERIFY(!HasNotAdministeredMeds(*ctx_, "2612001", "PH00210", 2));
    // The description, two blanks and the provider's number (SQLite's error of a statement).
    QCOMPARE(testsupport::lastMessage().text, QString("Deadlock victim  %1").arg(SQLITE_ERROR));
    QCOMPARE(testsupport::lastMessage().title, QString("Warning"));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Critical);
  }

  void notAdministeredFailureNamesTheProvidersNumber() {
    testsupport::UiTestMode ui;
    // Dropping the table makes the statement fail for real instead of by a planted error. This
    // proves that the provider's own text and number reach the message.
    db_->driver().runNative("DROP TABLE STATION.tbNursePatientMedicines", {});
    QVERIFY(!HasNotAdministeredMeds(*ctx_, "2612001", "PH00210", 2));
    const QString text = testsupport::lastMessage().text;
    QVERIFY2(text.contains("tbNursePatientMedicines"), qPrintable(text));
    QVERIFY2(text.endsWith(QString("  %1").arg(SQLITE_ERROR)), qPrintable(text));
  }

  void creditMemoPrintLinesAreRebuilt() {
    const QString longDescription = QString("OXYTOCIN 10 IU AMPULE, RETURNED UNOPENED, LOT 24-0711, ") +
                                    QString("EXPIRY 2027-06, RETURNED BY WATCHER AFTER DISCHARGE ORDER");
    // Guards the test itself: with a text of 90 characters or fewer, the comparison with left(90)
    // below would prove nothing about cutting.
    QVERIFY(longDescription.size() > 90);
    AppendCreditMemo(*ctx_, "DR02", "CM0000123", "OLD LINE", Money::whole(1), Money::whole(10), "C1041D", 0, "2612003");
    AppendCreditMemo(*ctx_, "DR01", "CM0000999", "OTHER MEMO", Money::whole(1), Money::whole(10), "C1041D", 0,
                     "2612003");

    // The old line was written by DR02 and is erased by DR01. Only one row is left afterwards, so
    // erasing goes by stay and memo number and is not bound to the user who wrote the line.
    EraseCreditMemo(*ctx_, "DR01", "2612003", "CM0000123");
    AppendCreditMemo(*ctx_, "DR01", "CM0000123", longDescription, Money::whole(2), Money::leading("170.1235"), "C1042D",
                     3, "2612003");

    db::Recordset r = ctx_->connection().open(
        "SELECT UserID, Description, Quantity, Amount, ChargeSlip, QtyIssued FROM INVENTORY..tbInvCMPrint "
        "WHERE IdNum = '2612003' AND RefNum = 'CM0000123'");
    QCOMPARE(r.recordCount(), 1);
    QCOMPARE(r.text("UserID"), QString("DR01"));
    QCOMPARE(r.text("Description"), longDescription.left(90));
    QCOMPARE(r.field("Quantity").toDouble(), 2.0);
    // Four decimals have to survive the round trip: 170.1235 must not come back as 170.12.
    QCOMPARE(Money::fromVariant(r.field("Amount").value()), Money::leading("170.1235"));
    QCOMPARE(r.text("ChargeSlip"), QString("C1042D"));
    QCOMPARE(r.field("QtyIssued").toInt(), 3);
    // Another memo's lines stay.
    QCOMPARE(ctx_->connection().open("SELECT 1 FROM INVENTORY..tbInvCMPrint WHERE RefNum = 'CM0000999'").recordCount(),
             1);
  }

  // Each of the four texts is cut to its first 10 characters, for example CM000012345 with 11
  // becomes CM00001234. Longer input is shortened without an error, so two long values that share
  // their first 10 characters are stored alike.
  void creditMemoTextsAreCutToTheirSizes() {
    AppendCreditMemo(*ctx_, "DR01-LONGUSER", "CM000012345", "LINE", Money::whole(1), Money::whole(1), "C1042D-EXTRA", 0,
                     "2612003-EXTRA");
    db::Recordset r = ctx_->connection().open("SELECT UserID, RefNum, ChargeSlip, IdNum FROM INVENTORY..tbInvCMPrint");
    QCOMPARE(r.text("UserID"), QString("DR01-LONGU"));
    QCOMPARE(r.text("RefNum"), QString("CM00001234"));
    QCOMPARE(r.text("ChargeSlip"), QString("C1042D-EXT"));
    QCOMPARE(r.text("IdNum"), QString("2612003-EX"));
  }
};
STATION_TEST(StockLookupsTest);
#include "StockLookupsTest.moc"
