// With returns sent to the department only, one memo returning an item from two
// slips of the demo stay 2612003: the department taking back one slip's line
// ends only that line's wait. The other slip keeps counting its own, in the
// return window, in a post and in a revoke.
#include "ChargePosting.h"
#include "CommonServices.h"
#include "ReturnFixture.h"
#include "ReturnPosting.h"
#include "SystemParameters.h"
#include "TestRegistry.h"
#include "TestUi.h"

#include <QPushButton>

using namespace returns;
using db::Money;

class WaitingReturnTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ReturnFixture> f_;
  std::unique_ptr<testsupport::UiTestMode> ui_;
  const QString kHospNum = QStringLiteral("0041203");
  const QString kStay = QStringLiteral("2612003");
  // A second slip of the stay, issuing the item again.
  const QString kSecondSlip = QStringLiteral("C1099D");

  QString rows(const QString& sql, const db::Params& params) { return f_->rows(sql, params); }

  // A stock-card line of the item for the stay under the slip; a memo makes it a return.
  void stockCard(const QString& item, const QString& slip, const QString& location, Money quantity, Money amount,
                 const QString& memo = QString()) {
    GetServerDate(f_->context);
    QVERIFY(RunSave(f_->connection(), nullptr, [&] {
      charges::AppendStockCardEntry(f_->context, {kHospNum, kStay, item, slip, quantity, amount, QString(), location,
                                                  "LR-1", "I", memo.isEmpty() ? QString() : "C", "PH01", memo});
    }));
  }

 private slots:
  void init() {
    ui_ = std::make_unique<testsupport::UiTestMode>();
    f_ = std::make_unique<ReturnFixture>();
    f_->setting("NoDirectReturnSupplies", "1");
    f_->context.Parameters.LoadParameters(f_->context);
    f_->context.DrugLookup->Drug.StationID = "DR";
  }
  void cleanup() {
    f_.reset();
    ui_.reset();
  }

  // (mode, item, its location and first slip, the second slip's issue of 2) -> the one
  // unit left on the second slip, and its credit.
  void aTakeBackEndsOnlyItsOwnSlipsWait_data() {
    QTest::addColumn<bool>("supplies");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("firstSlip");
    QTest::addColumn<QString>("issued");  // amount of the 2 on the second slip
    QTest::addColumn<QString>("credit");  // of the one unit left there
    QTest::newRow("medicines: cefazolin 2 x 180 on each slip") << false << "PH00125"
                                                               << "20"
                                                               << "C1041D"
                                                               << "360"
                                                               << "180";
    QTest::newRow("supplies: gloves 2 x 30 on the second slip") << true << "CS00310"
                                                                << "21"
                                                                << "C1042D"
                                                                << "60"
                                                                << "30";
  }
  void aTakeBackEndsOnlyItsOwnSlipsWait() {
    QFETCH(bool, supplies);
    QFETCH(QString, item);
    QFETCH(QString, location);
    QFETCH(QString, firstSlip);
    QFETCH(QString, issued);
    QFETCH(QString, credit);
    stockCard(item, kSecondSlip, location, Money::whole(2), Money::leading(issued));

    // One memo returns one of each slip; it waits at the department.
    frmReturn& w = f_->open(supplies);
    f_->line(1, item, firstSlip, "1");
    f_->line(2, item, kSecondSlip, "1");
    f_->signReturn();
    w.cmdPost->click();
    const QString memo = rows(
        "SELECT MAX(CreditMemoNum) FROM STATION..tbNurseCMCommunication WHERE IDNum = ? AND "
        "ItemID = ? AND ChargeSlip = ?",
        {kStay, item, kSecondSlip});
    QVERIFY(!memo.isEmpty());
    QCOMPARE(rows("SELECT COUNT(*) FROM STATION..tbNurseCMCommunication WHERE CreditMemoNum = ?", {memo}),
             QString("2"));
    const Money firstCredit = Money::leading(
        rows("SELECT Amount FROM STATION..tbNurseCMCommunication WHERE CreditMemoNum = ? AND ChargeSlip = ?",
             {memo, firstSlip}));

    // The department takes back the first slip's unit only.
    stockCard(item, firstSlip, location, Money::whole(-1), -firstCredit, memo);

    // The window offers the one unit still on the second slip, and no more.
    f_->open(supplies);
    const auto offered = f_->pickNext(item, kSecondSlip);
    f_->key(1, frmReturn::ColCode);
    QVERIFY(offered->contains(kSecondSlip + " " + item));
    QCOMPARE(f_->cell(1, frmReturn::ColIssued), QString("1"));
    f_->key(1, frmReturn::ColReturned, "2");
    QCOMPARE(testsupport::lastMessage().text, QString("Quantity returned is greater than quantity issued."));
    QCOMPARE(f_->cell(1, frmReturn::ColAmount), QString());
    f_->window.reset();

    // A post of both units is refused with nothing written.
    const QString sent = rows("SELECT COUNT(*) FROM STATION..tbNurseCMCommunication WHERE IDNum = ?", {kStay});
    QString refused;
    QVERIFY(!RunSave(f_->connection(), nullptr, [&] {
      refused = PostReturnLines(f_->context, ReturnMode{supplies}, {kHospNum, kStay, "LR-1", "", "I"},
                                {{kSecondSlip, item, "AN ITEM", Money::whole(2), Money::whole(2)}},
                                {{"DR02", "MACARAEG, TERESA", "WRONG ENTRY"}, std::nullopt});
    }));
    QCOMPARE(testsupport::lastMessage().text.section('\n', 0, 0),
             QString("Quantity returned is greater than quantity issued."));
    QCOMPARE(rows("SELECT COUNT(*) FROM STATION..tbNurseCMCommunication WHERE IDNum = ?", {kStay}), sent);

    // The second slip's line is partly returned: its revoke is refused in words,
    // with nothing written, and the unit left is returned instead.
    std::unique_ptr<charges::frmCharge> charges = OpenChargeWindow(f_->context, kHospNum, kStay);
    charges->ListPostedCharges();
    int row = -1;
    for (int r = 1; r < charges->mshflexList->rows(); ++r)
      if (charges->mshflexList->textMatrix(r, 2) == item && charges->mshflexList->textMatrix(r, 6) == kSecondSlip)
        row = r;
    QVERIFY(row > 0);
    const QString card = "SELECT COUNT(*), SUM(Quantity), SUM(Amount) FROM INVENTORY..tbInvStockcard WHERE IDNum = ?";
    const QString before = rows(card, {kStay});
    charges->mshflexList->setRow(row);
    emit charges->mshflexList->click();
    charges->cmdOption[1]->click();
    const QString described = charges->mshflexList->textMatrix(row, 3).trimmed();
    QCOMPARE(testsupport::lastMessage().text,
             "Can't cancel this charge. Part of " + described + " on charge slip " + kSecondSlip +
                 " was already returned on a credit memo, so this line can no longer be taken back alone. To take "
                 "it back, return all that is left of " +
                 described + " on that slip in Post Returned " + (supplies ? "Supplies" : "Medicines") +
                 ", then charge again what was used.");
    QCOMPARE(rows(card, {kStay}), before);
    QString rest;
    QVERIFY(RunSave(f_->connection(), nullptr, [&] {
      rest = PostReturnLines(f_->context, ReturnMode{supplies}, {kHospNum, kStay, "LR-1", "", "I"},
                             {{kSecondSlip, item, "AN ITEM", Money::whole(1), Money::whole(1)}},
                             {{"DR02", "MACARAEG, TERESA", "WRONG ENTRY"}, std::nullopt});
    }));
    QCOMPARE(rows("SELECT Amount FROM STATION..tbNurseCMCommunication WHERE CreditMemoNum = ?", {rest}), credit);

    // The department then takes back the second slip's two units: the slip nets to nothing.
    stockCard(item, kSecondSlip, location, Money::whole(-1), -Money::leading(credit), memo);
    stockCard(item, kSecondSlip, location, Money::whole(-1), -Money::leading(credit), rest);
    QCOMPARE(rows("SELECT SUM(Quantity), SUM(Amount) FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemID = ? "
                  "AND RefNum = ?",
                  {kStay, item, kSecondSlip}),
             QString("0|0"));
    QVERIFY(components::StillIssued(f_->connection(), kStay, !supplies, item, kSecondSlip).empty());
  }

  // The stock card's guard counts the returns the station counts: one the
  // department wrote under its own memo's number counts under the slip it took
  // back. Gloves on C1042D at 21: 6 at 30 issued, 2 returned on CM0000123.
  void theGuardCountsReturnsUnderTheirMemosNumber_data() {
    QTest::addColumn<QString>("refNum");  // the department's return of 3, written under it
    QTest::addColumn<int>("returned");    // then returned through the stock card
    QTest::addColumn<bool>("taken");
    QTest::newRow("under its memo's number, 2 more refused") << "CM0000200" << 2 << false;
    QTest::newRow("under its memo's number, the 1 left taken") << "CM0000200" << 1 << true;
    QTest::newRow("under the slip, 2 more refused") << "C1042D" << 2 << false;
  }
  void theGuardCountsReturnsUnderTheirMemosNumber() {
    QFETCH(QString, refNum);
    QFETCH(int, returned);
    QFETCH(bool, taken);
    const QString item = QStringLiteral("CS00310");
    const QString slip = QStringLiteral("C1042D");
    f_->run(
        "INSERT INTO INVENTORY..tbInvStockcard (TransDate, LocationID, ItemID, Description, TransType, Quantity, "
        "SellingPrice, Amount, IDNum, HospNum, RefNum, ChargeSlip, CreditMemoNum, UserID, StationID) VALUES "
        "('2026-12-10 11:00:00', '21 ', 'cs00310', 'STERILE GLOVES SIZE 7', 'R', -3, 30, -90, '2612003', "
        "'0041203', ?, 'c1042d ', 'CM0000200', 'CS01', 'CS')",
        {refNum});
    const QString held =
        "SELECT SUM(Quantity), SUM(Amount) FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND "
        "ItemID = ? AND (RefNum = ? OR ChargeSlip = ?) AND LocationID = '21'";
    QCOMPARE(rows(held, {kStay, item, slip, slip}), QString("1|30"));
    GetServerDate(f_->context);
    QCOMPARE(RunSave(f_->connection(), nullptr,
                     [&] {
                       charges::AppendStockCardEntry(f_->context, {kHospNum, kStay, item, slip, Money::whole(-returned),
                                                                   Money::whole(-30 * returned), QString(), "21",
                                                                   "LR-1", "I", "C", "CS01", "CM0000201"});
                     }),
             taken);
    QCOMPARE(rows(held, {kStay, item, slip, slip}), taken ? QString("0|0") : QString("1|30"));
    if (!taken)
      QVERIFY(testsupport::lastMessage().text.startsWith("Quantity returned is greater than quantity issued."));
  }
};

STATION_TEST(WaitingReturnTest);
#include "WaitingReturnTest.moc"
