// Charge-slip numbers: the formats the parameters select, the used-number skip,
// and the draw inside the save's transaction.
#include "ChargeSlip.h"
#include "SystemParameters.h"
#include "TestRegistry.h"
#include "TestStation.h"
#include "db/DbError.h"

#include <QTest>

// QTest columns carry their values in QVariant, and this makes the enum usable there, for the
// window column of assessmentNumbers_data.
Q_DECLARE_METATYPE(AssessmentNumbers)

class ChargeSlipTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT

  void setParameter(const QString& field, const QString& value) {
    run("DELETE FROM STATION..tbNurseSetup WHERE Field = ?", {field});
    run("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, 1)", {field, value});
    // A changed row reaches the draw through ctx_->Parameters, so the parameters are loaded again
    // after the change.
    ctx_->Parameters.LoadParameters(*ctx_);
  }
  // Joins the three counters in a fixed order, so that one comparison shows both which counter
  // moved and that the others stayed: "41|8|538" means that just OChargeSlip was advanced from its
  // start of 7.
  QString counters() {
    const db::Recordset r =
        ctx_->connection().open("SELECT Chargeslip, OChargeSlip, IChargeSlip FROM STATION..tbDRChargeSlip");
    return r.text("Chargeslip") + "|" + r.text("OChargeSlip") + "|" + r.text("IChargeSlip");
  }
  QString draw(const QString& idNum, SlipFormats formats = SlipFormats::All,
               const QString& printTable = "STATION..tbDRChargePrint") {
    // The draw throws without an open transaction. The commit below makes the advanced counter
    // last; without it the destructor would take the number back.
    db::Transaction t(ctx_->connection());
    const QString number = DrawChargeSlipNumber(*ctx_, idNum, formats, printTable);
    t.commit();
    return number;
  }

 private slots:
  void init() {
    setUpStation();
    run("DELETE FROM STATION..tbDRChargeSlip");
    // The four starting values differ so that a result shows its counter: 41 comes from
    // Chargeslip, 7 from OChargeSlip, 538 from IChargeSlip and 88 from AssessNum.
    run("INSERT INTO STATION..tbDRChargeSlip (Chargeslip, OChargeSlip, IChargeSlip, AssessNum) VALUES (41, 7, 538, "
        "88)");
    ctx_->Parameters.LoadParameters(*ctx_);
  }
  void cleanup() { tearDownStation(); }

  // In a mask, 0 is a place that shows a digit or a zero, # is a place that shows a digit or
  // nothing, and other characters are copied. The places are filled from the right.
  void masks_data() {
    QTest::addColumn<qlonglong>("counter");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");
    QTest::newRow("zeros") << 41LL << "000000"
                           << "000041";
    QTest::newRow("hashes") << 41LL << "######"
                            << "41";
    // 41 fills the last two zero places, the other two show 00, and the two # places stay empty.
    QTest::newRow("mixed") << 41LL << "##0000"
                           << "0041";
    // The last four digits fill the places after the dash. The two places before it have no digits
    // left, so they show zeros.
    QTest::newRow("copied characters") << 1046LL << "00-0000"
                                       << "00-1046";
    // Digits beyond the places are kept in front, since cutting them would make different counters
    // give the same number.
    QTest::newRow("more digits than places") << 1234567LL << "0000"
                                             << "1234567";
    QTest::newRow("no mask") << 41LL << ""
                             << "41";
    QTest::newRow("zero") << 0LL << "000"
                          << "000";
  }
  void masks() {
    QFETCH(qlonglong, counter);
    QFETCH(QString, mask);
    QFETCH(QString, text);
    QCOMPARE(ApplySlipMask(counter, mask), text);
  }

  // (CSlipFormat, FifteenCSlipFormat, BirCSlipFormat, admission, formats) -> number, counters after.
  void formats_data() {
    QTest::addColumn<QString>("newFormat");
    QTest::addColumn<QString>("fifteen");
    QTest::addColumn<QString>("bir");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<bool>("splitKnown");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("after");
    QTest::newRow("plain") << ""
                           << "0"
                           << ""
                           << "2612001" << true << "C41D"
                           << "42|7|538";
    QTest::newRow("masked") << "000000"
                            << "0"
                            << ""
                            << "2612001" << true << "C000041D"
                            << "42|7|538";
    // FifteenCSlipFormat "1" splits the series by patient: the B at the end of the IDNum marks a
    // visit, which takes DR1 and OChargeSlip. 7 in the mask 000000 gives DR1000007.
    QTest::newRow("split, a visit") << "000000"
                                    << "1"
                                    << "000000"
                                    << "2612103B" << true << "DR1000007"
                                    << "41|8|538";
    // There is no B, so the number takes DR2 and IChargeSlip: 538 becomes DR2000538, and the other
    // two counters stand still.
    QTest::newRow("split, an admission") << "000000"
                                         << "1"
                                         << "000000"
                                         << "2612001" << true << "DR2000538"
                                         << "41|7|539";
    // An empty CSlipFormat overrules the split, although FifteenCSlipFormat and BirCSlipFormat are
    // both set: the visit draws from Chargeslip as in the plain row.
    QTest::newRow("split without a number mask") << ""
                                                 << "1"
                                                 << "000000"
                                                 << "2612103B" << true << "C41D"
                                                 << "42|7|538";
    // ChargeSlipOnly leaves the split out, but the CSlipFormat mask still applies.
    QTest::newRow("late charges know no split") << "000000"
                                                << "1"
                                                << "000000"
                                                << "2612103B" << false << "C000041D"
                                                << "42|7|538";
  }
  void formats() {
    QFETCH(QString, newFormat);
    QFETCH(QString, fifteen);
    QFETCH(QString, bir);
    QFETCH(QString, idNum);
    QFETCH(bool, splitKnown);
    QFETCH(QString, number);
    QFETCH(QString, after);
    setParameter("CSlipFormat", newFormat);
    setParameter("FifteenCSlipFormat", fifteen);
    setParameter("BirCSlipFormat", bir);
    QCOMPARE(draw(idNum, splitKnown ? SlipFormats::All : SlipFormats::ChargeSlipOnly), number);
    QCOMPARE(counters(), after);
  }

  void usedNumbersAreSkippedForGood_data() {
    QTest::addColumn<QString>("table");
    QTest::newRow("stock card") << "INVENTORY..tbInvStockcard";
    QTest::newRow("admissions' daily bill") << "BILLING..tbBillDailyBill";
    QTest::newRow("visits' daily bill") << "BILLING..tbBillOPDailyOut";
  }
  void usedNumbersAreSkippedForGood() {
    QFETCH(QString, table);
    // Stored in lower case with a blank at the end, the number still counts as C41D. The draw
    // steps past 41, takes 42 and leaves 43, so the skipped number isn't tried again.
    run("INSERT INTO " + table + " (IDNum, RefNum) VALUES ('2612003', 'c41d ')");
    QCOMPARE(draw("2612001"), QString("C42D"));
    QCOMPARE(counters(), QString("43|7|538"));
  }

  void acceptedNumberEmptiesThePrintTable() {
    run("INSERT INTO STATION..tbDRChargePrint (ItemID, Description) VALUES ('PH00125', 'CEFAZOLIN 1 G VIAL')");
    // The draw itself clears the table named in printTable, here the row inserted above.
    draw("2612001");
    QVERIFY(ctx_->connection().open("SELECT ItemID FROM STATION..tbDRChargePrint").eof());
  }

  void rollbackGivesTheNumberBack() {
    run("INSERT INTO STATION..tbDRChargePrint (ItemID, Description) VALUES ('PH00125', 'CEFAZOLIN 1 G VIAL')");
    {
      // The block ends without a commit, so the transaction's destructor undoes both the counter
      // step and the emptied print table. The next draw then gets C41D again.
      db::Transaction t(ctx_->connection());
      QCOMPARE(DrawChargeSlipNumber(*ctx_, "2612001", SlipFormats::All, "STATION..tbDRChargePrint"), QString("C41D"));
    }
    QCOMPARE(counters(), QString("41|7|538"));
    QVERIFY(!ctx_->connection().open("SELECT ItemID FROM STATION..tbDRChargePrint").eof());
    QCOMPARE(draw("2612001"), QString("C41D"));
  }

  void emptyCounterTableStops() {
    run("DELETE FROM STATION..tbDRChargeSlip");
    // An open transaction is needed here too, or the missing one would raise the DbError and the
    // test would pass for the wrong reason.
    db::Transaction t(ctx_->connection());
    QVERIFY_THROWS_EXCEPTION(db::DbError, DrawChargeSlipNumber(*ctx_, "2612001", SlipFormats::All, QString()));
  }

  // Every candidate taken: the draw gives up instead of looping for ever.
  void endlessUsedNumbersStop() {
    // The digits a, b, c and d count n from 41 to 41 + 9 + 90 + 900 + 1000 = 2040, since d has
    // just 0 and 1. That marks the 2,000 numbers from C41D to C2040D as taken.
    run("INSERT INTO INVENTORY..tbInvStockcard (IDNum, RefNum) SELECT '2612003', 'C' + CONVERT(varchar(10), n) + 'D' "
        "FROM (SELECT 41 + a.i + 10 * b.i + 100 * c.i + 1000 * d.i AS n FROM "
        "(SELECT 0 AS i UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL "
        "SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) a, "
        "(SELECT 0 AS i UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL "
        "SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) b, "
        "(SELECT 0 AS i UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL "
        "SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) c, "
        "(SELECT 0 AS i UNION ALL SELECT 1) d) AS numbers");
    db::Transaction t(ctx_->connection());
    QVERIFY_THROWS_EXCEPTION(db::DbError, DrawChargeSlipNumber(*ctx_, "2612001", SlipFormats::All, QString()));
  }

  // Any series draws the same way: its own column and picture, skipping
  // numbers its own test says are taken, leaving the other columns alone.
  void anotherSeriesSkipsItsOwnUsedNumbers() {
    QStringList asked;
    // The series brings its own counter column, a function that turns a counter into a number and
    // one that says whether that number is taken. With 88 at the start, AS000088 and AS000089 are
    // refused, AS000090 is drawn and the column moves on to 91.
    const NumberSeries series{"STATION..tbDRChargeSlip", "AssessNum",
                              [](qlonglong counter) { return "AS" + ApplySlipMask(counter, "000000"); },
                              [&asked](const QString& number) {
                                asked << number;
                                return number == "AS000088" || number == "AS000089";
                              },
                              "assessment"};
    db::Transaction t(ctx_->connection());
    QCOMPARE(DrawUnusedNumber(ctx_->connection(), series), QString("AS000090"));
    t.commit();
    QCOMPARE(asked, QStringList({"AS000088", "AS000089", "AS000090"}));
    QCOMPARE(ctx_->connection().open("SELECT AssessNum FROM STATION..tbDRChargeSlip").text("AssessNum"), QString("91"));
    QCOMPARE(counters(), QString("41|7|538"));
  }

  void drawOutsideATransactionIsRefused() {
    QVERIFY_THROWS_EXCEPTION(db::DbError, DrawChargeSlipNumber(*ctx_, "2612001", SlipFormats::All, QString()));
    QCOMPARE(counters(), QString("41|7|538"));
  }
  // (window, CSlipFormat, FifteenCSlipFormat, BirCSlipFormat, admission) -> number, counters after
  // (Chargeslip, OChargeSlip, IChargeSlip, AssessNum).
  void assessmentNumbers_data() {
    QTest::addColumn<AssessmentNumbers>("window");
    QTest::addColumn<QString>("newFormat");
    QTest::addColumn<QString>("fifteen");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("after");
    using N = AssessmentNumbers;
    QTest::newRow("cash, plain") << N::Cash << ""
                                 << "1"
                                 << "2612004"
                                 << "DR88"
                                 << "41|7|538|89";
    QTest::newRow("cash, masked") << N::Cash << "000000"
                                  << "0"
                                  << "2612004"
                                  << "DR000088"
                                  << "41|7|538|89";
    // The blank after the B doesn't hide that this is a visit. The mask -0000 copies its dash, so
    // 7 becomes DR1-0007; AssessNum stays at 88 because a split counter is used instead.
    QTest::newRow("cash, split, visit") << N::Cash << "000000"
                                        << "1"
                                        << "2612101B "
                                        << "DR1-0007"
                                        << "41|8|538|88";
    QTest::newRow("cash, split, admission") << N::Cash << "000000"
                                            << "1"
                                            << "2612004"
                                            << "DR2-0538"
                                            << "41|7|539|88";
    // Walk-in numbers use Chargeslip with neither mask nor split, so CSlipFormat 000000 still
    // gives C41D and not C000041D.
    QTest::newRow("walk-in, whatever the mask") << N::WalkIn << "000000"
                                                << "1"
                                                << "CASH"
                                                << "C41D"
                                                << "42|7|538|88";
    QTest::newRow("clinical, plain") << N::Clinical << ""
                                     << "0"
                                     << "2612004"
                                     << "DR88"
                                     << "41|7|538|89";
    // The same settings that split the cash window's numbers leave this window on AssessNum; just
    // the mask 000000 applies, giving DR000088.
    QTest::newRow("clinical, split not read") << N::Clinical << "000000"
                                              << "1"
                                              << "2612101B"
                                              << "DR000088"
                                              << "41|7|538|89";
  }
  void assessmentNumbers() {
    QFETCH(AssessmentNumbers, window);
    QFETCH(QString, newFormat);
    QFETCH(QString, fifteen);
    QFETCH(QString, idNum);
    QFETCH(QString, number);
    QFETCH(QString, after);
    setParameter("CSlipFormat", newFormat);
    setParameter("FifteenCSlipFormat", fifteen);
    setParameter("BirCSlipFormat", "-0000");
    run("INSERT INTO STATION..tbDRAssessPrint (ItemID, Description) VALUES ('D005', 'NON-STRESS TEST')");
    db::Transaction t(ctx_->connection());
    QCOMPARE(DrawAssessmentNumber(*ctx_, window, idNum), number);
    t.commit();
    const db::Recordset r = ctx_->connection().open("SELECT AssessNum FROM STATION..tbDRChargeSlip");
    QCOMPARE(counters() + "|" + r.text("AssessNum"), after);
    // Drawing an assessment number empties tbDRAssessPrint, which got a row before the draw so
    // that this check has something to show.
    QVERIFY(ctx_->connection().open("SELECT ItemID FROM STATION..tbDRAssessPrint").eof());
  }

  // A number on a bill, a stock card or earlier assessment lines is never drawn again.
  void assessmentNumbersSkipTakenOnes() {
    // Each of the three tables takes one candidate: the bill has DR88, the earlier assessment DR89
    // despite its lower case and blank, and the stock card C41D. The cash draw therefore passes
    // two numbers and the walk-in draw one, each from its own counter.
    run("INSERT INTO BILLING..tbBillDailyBill (IDNum, RefNum) VALUES ('2612003', 'DR88')");
    run("INSERT INTO STATION..tbNurseClinicalAssessment (IDNum, AssessNum, Status) VALUES ('2612003', 'dr89 ', '')");
    run("INSERT INTO INVENTORY..tbInvStockcard (IDNum, RefNum) VALUES ('2612003', 'C41D')");
    db::Transaction t(ctx_->connection());
    QCOMPARE(DrawAssessmentNumber(*ctx_, AssessmentNumbers::Cash, "2612004"), QString("DR90"));
    QCOMPARE(DrawAssessmentNumber(*ctx_, AssessmentNumbers::WalkIn, "CASH"), QString("C42D"));
  }
};

STATION_TEST(ChargeSlipTest);
#include "ChargeSlipTest.moc"
