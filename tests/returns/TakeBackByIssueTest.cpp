// A take-back reckons by the issue it takes back: a return takes from the issues
// still out, the latest first, at each one's own location and price; a revoke
// after part of the item came back is refused and the rest is returned instead.
#include "ChargePosting.h"
#include "ChargeRevoke.h"
#include "CommonServices.h"
#include "ReturnFixture.h"
#include "ReturnPosting.h"
#include "SlipLines.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "db/Connection.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"

using namespace returns;
using db::Money;

namespace {

const QString kTakeBackSlip = QStringLiteral("C2001D");
// TAN, GRACE: nothing issued to her in the demo.
const QString kTanHospNum = QStringLiteral("0041206");
const QString kTanStay = QStringLiteral("2612006");
// CRUZ, ANGELICA: a visit charged to an account, nothing issued to her in the demo.
const QString kCruzHospNum = QStringLiteral("0041214");
const QString kCruzVisit = QStringLiteral("2612102B");
const QString kGloves = QStringLiteral("CS00310");
const QString kOxytocin = QStringLiteral("PH00210");

// One issue of the slip: where from, how many, for how much, under which package.
struct SlipIssue {
  QString location, quantity, amount, package;
};

}  // namespace

Q_DECLARE_METATYPE(SlipIssue)

class TakeBackByIssueTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ReturnFixture> f_;
  std::unique_ptr<testsupport::UiTestMode> ui_;

  QString rows(const QString& sql, const db::Params& params) { return f_->rows(sql, params); }

  void issue(const QString& idNum, const QString& hospNum, const QString& item, const SlipIssue& line) {
    GetServerDate(f_->context);
    charges::AppendStockCardEntry(
        f_->context, {hospNum, idNum, item, kTakeBackSlip, Money::leading(line.quantity), Money::leading(line.amount),
                      "7", line.location, "LR-2", typeOf(idNum), QString(), "DR02", QString()});
    if (!line.package.isEmpty())
      charges::TagStockCardPackage(f_->connection(), idNum, item, kTakeBackSlip, line.location, line.package);
  }

  // A return posted as the window posts it; its memo, "" when refused.
  QString post(const QString& idNum, const QString& hospNum, const QString& item, const QString& quantity,
               bool supplies, const QString& description = QStringLiteral("ITEM O'HARA")) {
    QString memo;
    RunSave(f_->connection(), nullptr, [&] {
      memo = PostReturnLines(f_->context, ReturnMode{supplies}, {hospNum, idNum, "LR-2", "", typeOf(idNum)},
                             {{kTakeBackSlip, item, description, Money::whole(9), Money::leading(quantity)}},
                             {{"DR02", "MACARAEG, TERESA", "WRONG ENTRY"}, std::nullopt});
    });
    return memo;
  }

  charges::ReversalResult revoke(const QString& idNum, const QString& hospNum, const QString& dept, const QString& item,
                                 const SlipIssue& line) {
    charges::PostedLine posted;
    posted.dept = dept;
    posted.item = item;
    posted.description = "ITEM O'HARA";
    posted.quantity = line.quantity;
    posted.amount = line.amount;
    posted.slip = kTakeBackSlip;
    posted.location = line.location;
    posted.package = line.package;
    GetServerDate(f_->context);
    return charges::ReversePostedLine(f_->context, charges::RevokeStayOf(hospNum, idNum, "LR-2"), posted,
                                      f_->context.ServerDate, {"DR01", QString(), "WRONG ENTRY", "WRONG ENTRY"});
  }

  // A location's stock card for the item on the slip: "quantity|amount".
  QString card(const QString& idNum, const QString& item, const QString& location) {
    return rows(
        "SELECT SUM(Quantity), SUM(Amount) FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemID = ? AND RefNum "
        "= ? AND LocationID = ?",
        {idNum, item, kTakeBackSlip, location});
  }
  // "O" for a visit, "I" for an admission.
  static QString typeOf(const QString& idNum) { return charges::RevokeStayOf(QString(), idNum, QString()).patientType; }
  // The stay's bill, the out-patient one for a visit; the other, when asked.
  static QString billOf(const QString& idNum, bool other = false) {
    return (typeOf(idNum) == "O") != other ? QStringLiteral("BILLING..tbBillOPDailyOut")
                                           : QStringLiteral("BILLING..tbBillDailyBill");
  }
  QString billed(const QString& idNum, const QString& item) {
    return rows(
        "SELECT SUM(Quantity), SUM(Amount) FROM " + billOf(idNum) + " WHERE IDNum = ? AND ItemID = ? AND RefNum = ?",
        {idNum, item, kTakeBackSlip});
  }
  // The central supply takes gloves of Tan's memo back on its stock card at the
  // location, under the memo's own number, as its program writes them.
  void takenBackByDepartment(const QString& memo, const QString& location, int quantity, int amount) {
    f_->run(
        "INSERT INTO INVENTORY..tbInvStockcard (TransDate, LocationID, ItemID, TransType, Quantity, Amount, IDNum, "
        "HospNum, RefNum, ChargeSlip, CreditMemoNum, UserID, StationID) VALUES ('2026-12-12 10:00:00', ?, ?, 'R', "
        "?, ?, ?, ?, ?, ?, ?, 'CS01', 'CS')",
        {location, kGloves, -quantity, -amount, kTanStay, kTanHospNum, memo, kTakeBackSlip, memo});
  }
  // What the memos credited: their billing notes, and their slips reprinted from the stock card.
  Money noted(const QStringList& memos) {
    Money sum;
    for (const QString& memo : memos)
      sum += Money::leading(rows("SELECT SUM(Amount) FROM BILLING..tbBillAdjustInfo WHERE RequestNum = ?", {memo}));
    return sum;
  }
  Money reprinted(const QStringList& memos, bool supplies, const QString& idNum = kTanStay) {
    Money sum;
    for (const QString& memo : memos) {
      const auto people = RebuildCreditMemoPrint(f_->context, ReturnMode{supplies}, "DR02", idNum, memo);
      if (!people) return -Money::whole(1);
      sum += Money::leading(rows("SELECT SUM(Amount) FROM INVENTORY..tbInvCMPrint WHERE RefNum = ?", {memo}));
    }
    return sum;
  }

 private slots:
  void init() {
    ui_ = std::make_unique<testsupport::UiTestMode>();
    f_ = std::make_unique<ReturnFixture>();
    f_->context.DrugLookup->Drug.StationID = "DR";
  }
  void cleanup() {
    f_.reset();
    ui_.reset();
  }

  // One slip issues gloves from the delivery room's stock room (22, 1 at 30) and
  // from central supply (21, 2 at 100): both supply locations. Returns in one,
  // two or three steps, a revoke of the stock room's line before or after them.
  // Each location's card never goes below nothing and keeps its own price for
  // what it still has out; the bill, the memos' notes and their reprints agree.
  // An admission's lines go on the daily bill, a visit's on the out-patient one.
  void eachLocationGetsBackWhatItIssued_data() {
    QTest::addColumn<bool>("stockRoomFirst");
    QTest::addColumn<QString>("revoked");  // "before", "after" or ""
    QTest::addColumn<QStringList>("returns");
    QTest::addColumn<QStringList>("credits");
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    const struct {
      bool stockRoomFirst;
      const char* revoke;
      QStringList returns, credits;
    } cases[] = {
        {true, "", {"3"}, {"130"}},
        {true, "", {"1", "2"}, {"50", "80"}},
        {true, "", {"1", "1", "1"}, {"50", "50", "30"}},
        {false, "", {"3"}, {"130"}},
        {false, "", {"1", "2"}, {"30", "100"}},
        {false, "", {"1", "1", "1"}, {"30", "50", "50"}},
        {true, "before", {"2"}, {"100"}},
        {false, "before", {"1", "1"}, {"50", "50"}},
        {true, "after", {"1", "2"}, {"50", "80"}},
        {false, "after", {"1", "1", "1"}, {"30", "50", "50"}},
    };
    for (const auto& [stay, hospNum, idNum] :
         {std::tuple{"admission", kTanHospNum, kTanStay}, std::tuple{"visit", kCruzHospNum, kCruzVisit}})
      for (const auto& c : cases)
        QTest::addRow("%s, %s first, %s%s", stay, c.stockRoomFirst ? "stock room" : "central supply",
                      qPrintable(c.returns.join('+')), *c.revoke ? qPrintable(QString(", revoked ") + c.revoke) : "")
            << c.stockRoomFirst << QString(c.revoke) << c.returns << c.credits << hospNum << idNum;
  }
  void eachLocationGetsBackWhatItIssued() {
    QFETCH(bool, stockRoomFirst);
    QFETCH(QString, revoked);
    QFETCH(QStringList, returns);
    QFETCH(QStringList, credits);
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    const SlipIssue stockRoom{"22", "1", "30", ""};
    const SlipIssue central{"21", "2", "100", ""};
    for (const SlipIssue* at : stockRoomFirst ? QList{&stockRoom, &central} : QList{&central, &stockRoom})
      issue(idNum, hospNum, kGloves, *at);
    // Each location holds what it still has out at its own unit price.
    const auto check = [&] {
      for (const auto& [location, price] : {std::pair{"22", 30}, std::pair{"21", 50}}) {
        const QStringList held = card(idNum, kGloves, location).split('|');
        const Money quantity = Money::leading(held.at(0));
        QVERIFY2(quantity >= Money(), qPrintable(location + QString(" ") + held.join('|')));
        QCOMPARE(Money::leading(held.at(1)), Money::fromUnits(qint64(price) * quantity.units()));
      }
    };
    if (revoked == "before")
      QCOMPARE(revoke(idNum, hospNum, "CS", kGloves, stockRoom), charges::ReversalResult::Reversed);
    QStringList memos;
    QStringList shown;
    for (const QString& quantity : returns) {
      const QString memo = post(idNum, hospNum, kGloves, quantity, true);
      QVERIFY2(!memo.isEmpty(), qPrintable(testsupport::lastMessage().text));
      memos << memo;
      shown << Money::leading(rows("SELECT SUM(Amount) FROM BILLING..tbBillAdjustInfo WHERE RequestNum = ?", {memo}))
                   .text();
      check();
      if (revoked == "after" && memos.size() == 1) {
        const QString before = billed(idNum, kGloves);
        // The first return took the latest issue: the stock room's line is whole
        // when it came first, else returned in full.
        QCOMPARE(revoke(idNum, hospNum, "CS", kGloves, stockRoom),
                 stockRoomFirst ? charges::ReversalResult::PartlyReturned : charges::ReversalResult::FullyReturned);
        QCOMPARE(billed(idNum, kGloves), before);
      }
    }
    QCOMPARE(shown, credits);
    // Everything came back to where it was issued from.
    QCOMPARE(card(idNum, kGloves, "22"), QString("0|0"));
    QCOMPARE(card(idNum, kGloves, "21"), QString("0|0"));
    QCOMPARE(billed(idNum, kGloves), QString("0|0"));
    const Money credited = Money::whole(revoked == "before" ? 100 : 130);
    QCOMPARE(noted(memos), credited);
    QCOMPARE(reprinted(memos, true, idNum), credited);
    // The stay's own bill took every line: the other holds none of them.
    QCOMPARE(rows("SELECT COUNT(*) FROM " + billOf(idNum, true) + " WHERE IDNum = ? AND ItemID = ?", {idNum, kGloves}),
             QString("0"));
    QCOMPARE(post(idNum, hospNum, kGloves, "1", true), QString());
  }

  // The stock card itself refuses a return at a location past what it has out
  // there, in quantity or in value, whatever the department's other location holds.
  void theStockCardRefusesAReturnPastItsLocation_data() {
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("taken");
    QTest::newRow("what it has") << "1"
                                 << "30" << true;
    QTest::newRow("a unit more") << "2"
                                 << "60" << false;
    QTest::newRow("more than its value") << "1"
                                         << "50" << false;
  }
  void theStockCardRefusesAReturnPastItsLocation() {
    QFETCH(QString, quantity);
    QFETCH(QString, amount);
    QFETCH(bool, taken);
    issue(kTanStay, kTanHospNum, kGloves, {"22", "1", "30", ""});
    issue(kTanStay, kTanHospNum, kGloves, {"21", "2", "100", ""});
    bool written = false;
    RunSave(f_->connection(), nullptr, [&] {
      GetServerDate(f_->context);
      charges::AppendStockCardEntry(f_->context,
                                    {kTanHospNum, kTanStay, kGloves, kTakeBackSlip, -Money::leading(quantity),
                                     -Money::leading(amount), QString(), "22", "LR-2", "I", "C", "DR02", "CM0999999"});
      written = true;
    });
    QCOMPARE(written, taken);
    QCOMPARE(card(kTanStay, kGloves, "21"), QString("2|100"));
    if (!taken) QCOMPARE(card(kTanStay, kGloves, "22"), QString("1|30"));
  }

  // Two lines of one medicine from one location on one slip, at two prices: a
  // keyed line and a package's, two packages', two descriptions. Returned before
  // a revoke, the revoke of either line is refused in words that say to return
  // it; revoked first, the line goes back whole and the other is returned. Either
  // way every unit still out keeps its own line's price, and the item comes back
  // to nothing.
  void twoLinesOfOneItemComeBackToNothing_data() {
    QTest::addColumn<SlipIssue>("first");
    QTest::addColumn<SlipIssue>("second");
    QTest::addColumn<bool>("returnFirst");
    QTest::addColumn<bool>("revokeSecond");
    const struct {
      const char* name;
      SlipIssue first, second;
    } pairs[] = {
        {"keyed and a package's", {"20", "1", "500", ""}, {"20", "3", "300", "PKG-CS"}},
        {"keyed and a cheap package's", {"20", "1", "85", ""}, {"20", "3", "15", "PKG-CS"}},
        {"two packages'", {"20", "3", "300", "PKG-CS"}, {"20", "2", "170", "PKG-NSD"}},
        {"two descriptions", {"20", "1", "85", ""}, {"20", "2", "200", ""}},
    };
    for (const auto& p : pairs)
      for (const bool returnFirst : {true, false})
        for (const bool revokeSecond : {false, true})
          QTest::addRow("%s, %s, the %s line revoked", p.name, returnFirst ? "returned first" : "revoked first",
                        revokeSecond ? "second" : "first")
              << p.first << p.second << returnFirst << revokeSecond;
  }
  void twoLinesOfOneItemComeBackToNothing() {
    QFETCH(SlipIssue, first);
    QFETCH(SlipIssue, second);
    QFETCH(bool, returnFirst);
    QFETCH(bool, revokeSecond);
    issue(kTanStay, kTanHospNum, kOxytocin, first);
    issue(kTanStay, kTanHospNum, kOxytocin, second);
    const SlipIssue& revoked = revokeSecond ? second : first;
    const SlipIssue& other = revokeSecond ? first : second;
    const Money total = Money::leading(first.amount) + Money::leading(second.amount);
    // Every issue's units still out are charged at its own price.
    const auto ownPrices = [&] {
      for (const StockIssue& at : StockIssuesOf(f_->connection(), kTanStay, kTakeBackSlip, "PH", kOxytocin))
        QCOMPARE(at.leftAmount, Money::fromUnits(at.unitPrice.units() * at.leftQuantity.units() / Money::kScale));
    };
    QStringList memos;
    Money revokedAmount;
    if (returnFirst) {
      memos << post(kTanStay, kTanHospNum, kOxytocin, "1", false);
      ownPrices();
      const QString before = billed(kTanStay, kOxytocin);
      QCOMPARE(revoke(kTanStay, kTanHospNum, "PH", kOxytocin, revoked), charges::ReversalResult::PartlyReturned);
      QCOMPARE(billed(kTanStay, kOxytocin), before);
      memos << post(kTanStay, kTanHospNum, kOxytocin,
                    (Money::leading(first.quantity) + Money::leading(second.quantity) - Money::whole(1)).text(), false);
    } else {
      QCOMPARE(revoke(kTanStay, kTanHospNum, "PH", kOxytocin, revoked), charges::ReversalResult::Reversed);
      revokedAmount = Money::leading(revoked.amount);
      ownPrices();
      memos << post(kTanStay, kTanHospNum, kOxytocin, other.quantity, false);
    }
    QVERIFY(!memos.contains(QString()));
    ownPrices();
    QCOMPARE(card(kTanStay, kOxytocin, "20"), QString("0|0"));
    QCOMPARE(billed(kTanStay, kOxytocin), QString("0|0"));
    QCOMPARE(noted(memos), total - revokedAmount);
  }

  // The posted list shows a return's own line on the bill, negative. Revoked, it
  // would charge its units again at the slip's first location while its memo
  // still credits them: it is refused like any line of a partly returned item.
  void aReturnsOwnLineIsNotRevoked_data() {
    QTest::addColumn<bool>("stockRoomFirst");
    QTest::addColumn<QString>("returned");
    QTest::newRow("stock room first, 1 back") << true << "1";
    QTest::newRow("stock room first, 2 back") << true << "2";
    QTest::newRow("central supply first, 1 back") << false << "1";
    QTest::newRow("central supply first, 2 back") << false << "2";
  }
  void aReturnsOwnLineIsNotRevoked() {
    QFETCH(bool, stockRoomFirst);
    QFETCH(QString, returned);
    const SlipIssue stockRoom{"22", "1", "30", ""};
    const SlipIssue central{"21", "2", "100", ""};
    for (const SlipIssue* at : stockRoomFirst ? QList{&stockRoom, &central} : QList{&central, &stockRoom})
      issue(kTanStay, kTanHospNum, kGloves, *at);
    const QString memo = post(kTanStay, kTanHospNum, kGloves, returned, true);
    QVERIFY(!memo.isEmpty());
    const QString own = rows(
        "SELECT LocationID, Quantity, Amount FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemID = ? AND "
        "CreditMemoNum = ? ORDER BY SequenceNumber",
        {kTanStay, kGloves, memo});
    const QString cards = card(kTanStay, kGloves, "21") + " " + card(kTanStay, kGloves, "22");
    const QString before = billed(kTanStay, kGloves);
    for (const QString& part : own.split('\n')) {
      const QStringList cells = part.split('|');
      QCOMPARE(revoke(kTanStay, kTanHospNum, "CS", kGloves, {cells.at(0), cells.at(1), cells.at(2), ""}),
               charges::ReversalResult::PartlyReturned);
    }
    QCOMPARE(card(kTanStay, kGloves, "21") + " " + card(kTanStay, kGloves, "22"), cards);
    QCOMPARE(billed(kTanStay, kGloves), before);
  }

  // A revoke's own negative line, revoked while another line of the item is
  // still charged, charges its unit again where the revoke took it back: the
  // location that issued it, whichever issued first.
  void aRevokedReversalGoesBackToItsLocation_data() {
    QTest::addColumn<bool>("stockRoomFirst");
    QTest::newRow("stock room first") << true;
    QTest::newRow("central supply first") << false;
  }
  void aRevokedReversalGoesBackToItsLocation() {
    QFETCH(bool, stockRoomFirst);
    const SlipIssue stockRoom{"22", "1", "30", ""};
    const SlipIssue central{"21", "2", "100", ""};
    for (const SlipIssue* at : stockRoomFirst ? QList{&stockRoom, &central} : QList{&central, &stockRoom})
      issue(kTanStay, kTanHospNum, kGloves, *at);
    QCOMPARE(revoke(kTanStay, kTanHospNum, "CS", kGloves, stockRoom), charges::ReversalResult::Reversed);
    QCOMPARE(revoke(kTanStay, kTanHospNum, "CS", kGloves, {"22", "-1", "-30", ""}), charges::ReversalResult::Reversed);
    QCOMPARE(card(kTanStay, kGloves, "22"), QString("1|30"));
    QCOMPARE(card(kTanStay, kGloves, "21"), QString("2|100"));
    QCOMPARE(billed(kTanStay, kGloves), QString("3|130"));
    QVERIFY(!post(kTanStay, kTanHospNum, kGloves, "3", true).isEmpty());
    QCOMPARE(card(kTanStay, kGloves, "22"), QString("0|0"));
    QCOMPARE(card(kTanStay, kGloves, "21"), QString("0|0"));
    QCOMPARE(billed(kTanStay, kGloves), QString("0|0"));
  }

  // The revoke's refusal is in words through the window, before any question.
  void theRevokeAfterAReturnSaysToReturnTheRest() {
    const QString stay = QStringLiteral("2612003");
    const QString hospNum = QStringLiteral("0041203");
    issue(stay, hospNum, kOxytocin, {"20", "1", "85", ""});
    issue(stay, hospNum, kOxytocin, {"20", "2", "200", ""});
    QVERIFY(!post(stay, hospNum, kOxytocin, "1", false).isEmpty());
    const std::unique_ptr<charges::frmCharge> window = OpenChargeWindow(f_->context, hospNum, stay);
    charges::frmCharge& w = *window;
    w.ListPostedCharges();
    int row = -1;
    for (int r = 1; r < w.mshflexList->rows(); ++r)
      if (w.mshflexList->textMatrix(r, 2) == kOxytocin && w.mshflexList->textMatrix(r, 6) == kTakeBackSlip &&
          w.mshflexList->textMatrix(r, 5) == "85")
        row = r;
    QVERIFY(row > 0);
    const QString before = billed(stay, kOxytocin);
    const qsizetype shown = testsupport::messages().size();
    w.mshflexList->setRow(row);
    emit w.mshflexList->dblClick();
    QCOMPARE(testsupport::messages().size(), shown + 1);
    QCOMPARE(testsupport::lastMessage().text,
             QString("Can't cancel this charge. Part of OXYTOCIN 10 IU AMPULE on charge slip C2001D was already "
                     "returned on a credit memo, so this line can no longer be taken back alone. To take it back, "
                     "return all that is left of OXYTOCIN 10 IU AMPULE on that slip in Post Returned Medicines, "
                     "then charge again what was used."));
    QCOMPARE(billed(stay, kOxytocin), before);
  }

  // A line whose own units all came back says so, not what a revoke of another
  // line of the item took: 1 at 85 revoked, 1 at 100 still out, 2 at 200 returned.
  void aFullyReturnedLineSpeaksOfItself() {
    const SlipIssue keyed{"20", "1", "85", ""};
    const SlipIssue kept{"20", "1", "100", ""};
    const SlipIssue returned{"20", "2", "200", ""};
    for (const SlipIssue* line : {&keyed, &kept, &returned}) issue(kTanStay, kTanHospNum, kOxytocin, *line);
    QCOMPARE(revoke(kTanStay, kTanHospNum, "PH", kOxytocin, keyed), charges::ReversalResult::Reversed);
    QVERIFY(!post(kTanStay, kTanHospNum, kOxytocin, "2", false).isEmpty());
    const QString before = billed(kTanStay, kOxytocin);
    QCOMPARE(revoke(kTanStay, kTanHospNum, "PH", kOxytocin, returned), charges::ReversalResult::FullyReturned);
    QCOMPARE(billed(kTanStay, kOxytocin), before);
    QCOMPARE(card(kTanStay, kOxytocin, "20"), QString("1|100"));
  }

  // A memo's slip names where each part's units go back, the latest issue's
  // location first, and its reprint says the same. Sent to the department, the
  // memo has it take them back where the station counted them: no location's
  // card goes below nothing. Gloves: 2 at 100 from central supply (21), then 1
  // at 30 from the stock room (22); returns of 2, then 1, then 1 more refused.
  void theMemoSaysWhereTheUnitsGo_data() {
    QTest::addColumn<bool>("direct");
    QTest::newRow("taken back on the stock card") << true;
    QTest::newRow("sent to the department") << false;
  }
  void theMemoSaysWhereTheUnitsGo() {
    QFETCH(bool, direct);
    if (!direct) {
      f_->setting("NoDirectReturnSupplies", "1");
      f_->context.Parameters.LoadParameters(f_->context);
    }
    issue(kTanStay, kTanHospNum, kGloves, {"21", "2", "100", ""});
    issue(kTanStay, kTanHospNum, kGloves, {"22", "1", "30", ""});
    const auto printed = [&](const QString& memo, const QString& user) {
      return rows(
          "SELECT Description, Quantity, Amount FROM INVENTORY..tbInvCMPrint WHERE RefNum = ? AND UserID = ? "
          "ORDER BY LineID",
          {memo, user});
    };
    const auto held = [&](const QString& location) {
      return rows(
          "SELECT SUM(Quantity), SUM(Amount) FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemID = ? AND "
          "(RefNum = ? OR ChargeSlip = ?) AND LocationID = ?",
          {kTanStay, kGloves, kTakeBackSlip, kTakeBackSlip, location});
    };

    const QString first = post(kTanStay, kTanHospNum, kGloves, "2", true);
    QVERIFY(!first.isEmpty());
    QCOMPARE(printed(first, "DR02"),
             QString("ITEM O'HARA (to DELIVERY ROOM STOCK ROOM)|1|30\nITEM O'HARA (to CENTRAL SUPPLY)|1|50"));
    if (!direct) {
      // The department takes each part back at the location it names.
      takenBackByDepartment(first, "22", 1, 30);
      takenBackByDepartment(first, "21", 1, 50);
    }
    QCOMPARE(held("22"), QString("0|0"));
    QCOMPARE(held("21"), QString("1|50"));
    const QString second = post(kTanStay, kTanHospNum, kGloves, "1", true);
    QCOMPARE(printed(second, "DR02"), QString("ITEM O'HARA (to CENTRAL SUPPLY)|1|50"));
    if (!direct) takenBackByDepartment(second, "21", 1, 50);
    QCOMPARE(held("21"), QString("0|0"));
    QCOMPARE(held("22"), QString("0|0"));
    QCOMPARE(post(kTanStay, kTanHospNum, kGloves, "1", true), QString());
    if (!direct) return;
    QVERIFY(RebuildCreditMemoPrint(f_->context, ReturnMode{true}, "DR01", kTanStay, first));
    const QStringList reprinted = printed(first, "DR01").split('\n');
    QCOMPARE(reprinted.size(), 2);
    QVERIFY2(reprinted[0].endsWith(" (to DELIVERY ROOM STOCK ROOM)|1|30"), qPrintable(reprinted[0]));
    QVERIFY2(reprinted[1].endsWith(" (to CENTRAL SUPPLY)|1|50"), qPrintable(reprinted[1]));
  }

  // Sent to the department, a memo's units may be taken back at another location
  // than the one that issued them: they came back all the same. A further return
  // of them is refused in words and writes nothing; a revoke of a line is refused
  // as after any return. Gloves from the stock room (22, 1 at 30), and from
  // central supply (21, 1 at 50) first where the row says so; all of it returned
  // and taken back at the operating room's supply (23) or at 21.
  void aTakeBackAtAnotherLocationStillCounts_data() {
    QTest::addColumn<bool>("centralFirst");
    QTest::addColumn<QString>("takenAt");
    QTest::newRow("at a location that issued nothing") << false << "23";
    QTest::newRow("at one that issued less") << true << "21";
  }
  void aTakeBackAtAnotherLocationStillCounts() {
    QFETCH(bool, centralFirst);
    QFETCH(QString, takenAt);
    f_->setting("NoDirectReturnSupplies", "1");
    f_->context.Parameters.LoadParameters(f_->context);
    const SlipIssue central{"21", "1", "50", ""};
    const SlipIssue stockRoom{"22", "1", "30", ""};
    if (centralFirst) issue(kTanStay, kTanHospNum, kGloves, central);
    issue(kTanStay, kTanHospNum, kGloves, stockRoom);
    f_->run(
        "INSERT INTO INVENTORY..tbInvLocation (LocationID, Location, InventoryType, Status) VALUES ('23', "
        "'OPERATING ROOM SUPPLY', 'C', 'A')");
    const QString all = centralFirst ? "2" : "1";
    const QString memo = post(kTanStay, kTanHospNum, kGloves, all, true);
    QVERIFY(!memo.isEmpty());
    takenBackByDepartment(memo, takenAt, centralFirst ? 2 : 1, centralFirst ? 80 : 30);
    const QString sent = QStringLiteral(
        "SELECT COUNT(*), SUM(QtyReturned) FROM STATION..tbNurseCMCommunication WHERE IDNum = ? AND ItemID = ?");
    const QString before = rows(sent, {kTanStay, kGloves});
    QCOMPARE(post(kTanStay, kTanHospNum, kGloves, "1", true), QString());
    QCOMPARE(testsupport::lastMessage().text.section('\n', 0, 0),
             QString("Quantity returned is greater than quantity issued."));
    QCOMPARE(rows(sent, {kTanStay, kGloves}), before);
    const QString billedBefore = billed(kTanStay, kGloves);
    QCOMPARE(revoke(kTanStay, kTanHospNum, "CS", kGloves, stockRoom), charges::ReversalResult::FullyReturned);
    QCOMPARE(billed(kTanStay, kGloves), billedBefore);
    QCOMPARE(card(kTanStay, kGloves, "22"), QString("1|30"));
  }

  // Another station revokes a line between this station's read of the hospital's
  // list and its read of the bills behind it: each line listed still pairs with
  // its own bill line, so the revoke of the line the other station took back is
  // refused, and each of its twins is taken back at its own location. Gloves
  // at 50 on a visit, from central supply (21), the stock room (22) and 21 again.
  void aRevokeBetweenTheListAndTheBillsTakesNoTwin() {
    for (const char* location : {"21", "22", "21"}) issue(kCruzVisit, kCruzHospNum, kGloves, {location, "1", "50", ""});
    db::Connection& connection = f_->connection();
    const auto listed = [&](const db::Recordset& posted) {
      auto list = std::make_unique<ui::FlexGrid>();
      const db::Recordset paired = ListedWithOwnLines(connection, kCruzVisit, "DR", posted);
      list->setCols(paired.fieldCount() + 1);
      ui::fillGrid(*list, db::withListDates(paired));
      return list;
    };
    const auto posted = [&] {
      return connection.call("STATION..List_All_DRCharges", {kCruzHospNum, kCruzVisit, "DR"});
    };
    const auto revokeRow = [&](const ui::FlexGrid& list, int row) {
      GetServerDate(f_->context);
      return charges::ReversePostedLine(f_->context, charges::RevokeStayOf(kCruzHospNum, kCruzVisit, "LR-2"),
                                        charges::PostedLineAt(list, row), f_->context.ServerDate,
                                        {"DR01", QString(), "WRONG ENTRY", "WRONG ENTRY"});
    };
    const db::Recordset readFirst = posted();
    {
      const auto other = listed(posted());
      QCOMPARE(other->textMatrix(2, 9), QString("22"));
      QCOMPARE(revokeRow(*other, 2), charges::ReversalResult::Reversed);
    }
    const auto mine = listed(readFirst);
    QCOMPARE(mine->rows(), 4);
    QStringList results;
    for (int row = 1; row < mine->rows(); ++row)
      results << mine->textMatrix(row, 9) + " " + QString::number(int(revokeRow(*mine, row)));
    QCOMPARE(results, QStringList({"21 " + QString::number(int(charges::ReversalResult::Reversed)),
                                   "22 " + QString::number(int(charges::ReversalResult::AlreadyRevoked)),
                                   "21 " + QString::number(int(charges::ReversalResult::Reversed))}));
    QCOMPARE(card(kCruzVisit, kGloves, "21"), QString("0|0"));
    QCOMPARE(card(kCruzVisit, kGloves, "22"), QString("0|0"));
    QCOMPARE(billed(kCruzVisit, kGloves), QString("0|0"));
    QCOMPARE(rows("SELECT COUNT(*) FROM STATION..tbNurseRevokedBillLine WHERE IDNum = ? AND Bill = 1", {kCruzVisit}),
             QString("3"));
  }

  // Returns between issues: each takes the latest issue still out when it is
  // made, past the issues earlier returns emptied, an issue made after them first.
  void aReturnTakesTheLatestIssueStillOutPastEmptiedOnes() {
    for (const char* amount : {"10", "20"}) issue(kTanStay, kTanHospNum, kGloves, {"21", "1", amount, ""});
    QVERIFY(!post(kTanStay, kTanHospNum, kGloves, "1", true).isEmpty());
    issue(kTanStay, kTanHospNum, kGloves, {"21", "1", "40", ""});
    const auto parts = [&](const char* quantity) {
      QStringList taken;
      for (const TakenPart& part :
           ReturnParts(f_->connection(), ReturnMode{true}, kTanStay, kTakeBackSlip, kGloves, Money::leading(quantity)))
        taken << part.quantity.text() + "@" + part.amount.text();
      return taken;
    };
    QCOMPARE(parts("2"), QStringList({"1@40", "1@10"}));
    QCOMPARE(parts("3"), QStringList());
    QVERIFY(!post(kTanStay, kTanHospNum, kGloves, "2", true).isEmpty());
    QCOMPARE(parts("1"), QStringList());
    QCOMPARE(card(kTanStay, kGloves, "21"), QString("0|0"));
  }

  // A memo's print line names where its units go back within its 90 letters:
  // a location without a name by its code, a long name cut rather than the
  // item's, and no location at all where the issue named none.
  void aMemoLineKeepsItsItemWhateverTheLocation_data() {
    QTest::addColumn<QVariant>("location");
    QTest::addColumn<QVariant>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("printed");
    const QString longName = QStringLiteral(
        "SALA DE PARTOS Y RECUPERACIÓN POSTPARTO DEL PABELLÓN MATERNO INFANTIL, SEGUNDO PISO, ALA NORTE O'HIGGINS");
    const QString longItem = QStringLiteral(
        "OXITOCINA 10 UI/ML SOLUCIÓN INYECTABLE AMPOLLA 1 ML CAJA X 50 UNIDADES, LOTE ESPECIAL DE PRUEBA");
    QTest::newRow("a name of Null") << QVariant("31") << QVariant() << "ITEM O'HARA"
                                    << "ITEM O'HARA (to 31)";
    QTest::newRow("a blank name") << QVariant("31") << QVariant("   ") << "ITEM O'HARA"
                                  << "ITEM O'HARA (to 31)";
    QTest::newRow("a long name")
        << QVariant("31") << QVariant(longName) << "ITEM O'HARA"
        << "ITEM O'HARA (to SALA DE PARTOS Y RECUPERACIÓN POSTPARTO DEL PABELLÓN MATERNO INFANTIL, SE)";
    QTest::newRow("a long name and a long item")
        << QVariant("31") << QVariant(longName) << longItem
        << "OXITOCINA 10 UI/ML SOLUCIÓN INYECTABLE AMPOLL (to SALA DE PARTOS Y RECUPERACIÓN POSTPARTO)";
    QTest::newRow("a blank location") << QVariant("") << QVariant() << "ITEM O'HARA"
                                      << "ITEM O'HARA";
  }
  void aMemoLineKeepsItsItemWhateverTheLocation() {
    QFETCH(QVariant, location);
    QFETCH(QVariant, name);
    QFETCH(QString, description);
    QFETCH(QString, printed);
    // A supply's location is central supply's kind; an issue at no location is a medicine's.
    const bool supplies = !location.toString().isEmpty();
    const QString item = supplies ? kGloves : kOxytocin;
    if (supplies)
      f_->run(
          "INSERT INTO INVENTORY..tbInvLocation (LocationID, Location, InventoryType, Status) VALUES (?, ?, 'C', "
          "'A')",
          {location, name});
    f_->run(
        "INSERT INTO INVENTORY..tbInvStockcard (TransDate, LocationID, ItemID, TransType, Quantity, SellingPrice, "
        "Amount, IDNum, HospNum, RefNum, ChargeSlip, UserID, StationID) VALUES ('2026-12-12 09:00:00', ?, ?, 'I', 1, "
        "50, 50, ?, ?, ?, ?, 'DR02', 'DR')",
        {location, item, kTanStay, kTanHospNum, kTakeBackSlip, kTakeBackSlip});
    const QString memo = post(kTanStay, kTanHospNum, item, "1", supplies, description);
    QVERIFY2(!memo.isEmpty(), qPrintable(testsupport::lastMessage().text));
    const auto lines = [&](const QString& user) {
      return rows("SELECT Description FROM INVENTORY..tbInvCMPrint WHERE RefNum = ? AND UserID = ? ORDER BY LineID",
                  {memo, user});
    };
    QCOMPARE(lines("DR02"), printed);
    QVERIFY(RebuildCreditMemoPrint(f_->context, ReturnMode{supplies}, "DR01", kTanStay, memo));
    const QString reprinted = lines("DR01");
    QVERIFY2(reprinted.size() <= 90 && !reprinted.startsWith(" (to "), qPrintable(reprinted));
    // The reprint names the item as the department does, the location as the post did.
    const qsizetype where = printed.indexOf(" (to ");
    QCOMPARE(reprinted.contains(" (to "), where >= 0);
    if (where >= 0) QVERIFY2(reprinted.contains(printed.mid(where, 12)), qPrintable(reprinted));
  }

  // Parts of equal figures from different locations: the reprint names each
  // part's own location, as the slip printed at the post did. Gloves at 50 from
  // central supply (21), the stock room (22) and central supply again.
  void aReprintNamesEachEqualPartsOwnLocation_data() {
    QTest::addColumn<QStringList>("locations");
    QTest::addColumn<QString>("printedLines");
    QTest::newRow("two locations") << QStringList{"21", "22"}
                                   << "ITEM O'HARA (to DELIVERY ROOM STOCK ROOM)|1|50\n"
                                      "ITEM O'HARA (to CENTRAL SUPPLY)|1|50";
    QTest::newRow("back and forth") << QStringList{"21", "22", "21"}
                                    << "ITEM O'HARA (to CENTRAL SUPPLY)|1|50\n"
                                       "ITEM O'HARA (to DELIVERY ROOM STOCK ROOM)|1|50\n"
                                       "ITEM O'HARA (to CENTRAL SUPPLY)|1|50";
  }
  void aReprintNamesEachEqualPartsOwnLocation() {
    QFETCH(QStringList, locations);
    QFETCH(QString, printedLines);
    for (const QString& location : locations) issue(kTanStay, kTanHospNum, kGloves, {location, "1", "50", ""});
    const QString memo = post(kTanStay, kTanHospNum, kGloves, QString::number(locations.size()), true);
    QVERIFY2(!memo.isEmpty(), qPrintable(testsupport::lastMessage().text));
    const auto printed = [&](const QString& user) {
      return rows(
          "SELECT Description, Quantity, Amount FROM INVENTORY..tbInvCMPrint WHERE RefNum = ? AND UserID = ? "
          "ORDER BY LineID",
          {memo, user});
    };
    QCOMPARE(printed("DR02"), printedLines);
    // The reprint describes the item by its name in the department: its lines from where the location starts.
    const auto whereTo = [](const QString& lines) {
      QStringList where;
      for (const QString& line : lines.split('\n')) where << line.mid(line.indexOf(" (to "));
      return where;
    };
    QVERIFY(RebuildCreditMemoPrint(f_->context, ReturnMode{true}, "DR01", kTanStay, memo));
    QCOMPARE(whereTo(printed("DR01")), whereTo(printedLines));
  }

  // The return grid's unit amount is that of the issue a return takes first: not
  // the price of an issue revoked already.
  void theUnitAmountIsTheIssueTakenFirst() {
    issue(kTanStay, kTanHospNum, kGloves, {"21", "2", "100", ""});
    issue(kTanStay, kTanHospNum, kGloves, {"22", "1", "30", ""});
    QCOMPARE(ActualAmount(f_->connection(), ReturnMode{true}, kTanStay, kTakeBackSlip, kGloves), Money::whole(30));
    QCOMPARE(revoke(kTanStay, kTanHospNum, "CS", kGloves, {"22", "1", "30", ""}), charges::ReversalResult::Reversed);
    f_->open(true, kTanHospNum, kTanStay);
    f_->pickNext(kGloves, kTakeBackSlip);
    f_->key(1, frmReturn::ColCode);
    QCOMPARE(f_->cell(1, frmReturn::ColUnitAmount), QString("50.00"));
    f_->key(1, frmReturn::ColReturned, "2");
    QCOMPARE(f_->cell(1, frmReturn::ColAmount), QString("100.00"));
  }
};
STATION_TEST(TakeBackByIssueTest);
#include "TakeBackByIssueTest.moc"
