// What a return credits: the share returned of what the stay is still charged
// for the issue, so that everything issued coming back leaves nothing on the
// bill, and what was returned is never returned again, whether the return was
// written to the stock card or only sent to the department.
#include "ChargePosting.h"
#include "CommonServices.h"
#include "ReportOpening.h"
#include "ReturnFixture.h"
#include "ReturnPosting.h"
#include "SystemParameters.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "components/IssuedMedicines.h"
#include "frmListPosted.h"
#include "reports/RenderedReport.h"
#include "reports/Report.h"
#include "reports/ReportRenderer.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

using namespace returns;
using db::Money;

namespace {

// TAN, GRACE: no medicine issued to her in the demo.
const QString kHospNum = QStringLiteral("0041206");
const QString kStay = QStringLiteral("2612006");
const QString kSlip = QStringLiteral("C2001D");
const QString kItem = QStringLiteral("PH00301");  // paracetamol, from the pharmacy

}  // namespace

class ReturnCreditTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ReturnFixture> f_;
  std::unique_ptr<testsupport::UiTestMode> ui_;

  QString rows(const QString& sql) { return f_->rows(sql, {kStay, kItem, kSlip}); }

  // What the pick of issued items still offers of the slip's item in the mode's department.
  QString stillIssued(const ReturnMode& mode) {
    Money left;
    for (const components::IssuedLine& still :
         components::StillIssued(f_->connection(), kStay, !mode.supplies, kItem, kSlip))
      left += still.issued;
    return left.text();
  }
  QString cell(int col) { return f_->cell(1, col); }

  // The pharmacy (or the store at the location) issues the item to her on the slip.
  void issue(const QString& quantity, const QString& amount, const QString& location = "20") {
    GetServerDate(f_->context);
    charges::AppendStockCardEntry(
        f_->context, {kHospNum, kStay, kItem, kSlip, Money::leading(quantity), Money::leading(amount), QString(),
                      location, "LR-2", "I", QString(), "DR02", QString()});
  }

  // One return keyed and posted as the nurse does it; the amount the grid showed.
  QString returnInWindow(const QString& quantity) {
    frmReturn& w = f_->open(false, kHospNum, kStay);
    f_->line(1, kItem, kSlip, quantity);
    const QString shown = cell(frmReturn::ColAmount);
    f_->signReturn();
    w.cmdPost->click();
    return shown;
  }

  void sendToDepartmentOnly() {
    f_->setting("NoDirectReturnSupplies", "1");
    f_->context.Parameters.LoadParameters(f_->context);
  }

  // One return straight through the posting, in its own transaction; its memo, "" when refused.
  QString post(const std::vector<QString>& quantities, const ReturnMode& mode = {}) {
    std::vector<ReturnLine> lines;
    for (const QString& quantity : quantities)
      lines.push_back({kSlip, kItem, "PARACETAMOL 500 MG TABLET", Money::whole(2), Money::leading(quantity)});
    QString memo;
    RunSave(f_->connection(), nullptr, [&] {
      memo = PostReturnLines(f_->context, mode, {kHospNum, kStay, "LR-2", "", "I"}, lines,
                             {{"DR02", "MACARAEG, TERESA", "WRONG ENTRY"}, std::nullopt});
    });
    return memo;
  }

 private slots:
  void init() {
    ui_ = std::make_unique<testsupport::UiTestMode>();
    f_ = std::make_unique<ReturnFixture>();
  }
  void cleanup() {
    f_.reset();
    ui_.reset();
  }

  void returningAllLeavesNothingCharged_data() {
    QTest::addColumn<QString>("issued");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QStringList>("returns");
    QTest::addColumn<QStringList>("credits");  // as the grid shows each
    QTest::addColumn<QString>("charged");      // the issue as the stock card holds it
    QTest::newRow("100.00 for 3, at once") << "3"
                                           << "100.00" << QStringList{"3"} << QStringList{"100.00"} << "100";
    QTest::newRow("100.00 for 3, one then two")
        << "3"
        << "100.00" << QStringList{"1", "2"} << QStringList{"33.3333", "66.6667"} << "100";
    QTest::newRow("100.00 for 3, one at a time")
        << "3"
        << "100.00" << QStringList{"1", "1", "1"} << QStringList{"33.3333", "33.3334", "33.3333"} << "100";
    QTest::newRow("3 at 33.3333, at once") << "3"
                                           << "99.9999" << QStringList{"3"} << QStringList{"99.9999"} << "99.9999";
    QTest::newRow("3 at 33.3333, two then one")
        << "3"
        << "99.9999" << QStringList{"2", "1"} << QStringList{"66.6666", "33.3333"} << "99.9999";
    QTest::newRow("224.98875 for one, at once")
        << "1"
        << "224.98875" << QStringList{"1"} << QStringList{"224.9888"} << "224.9888";
    QTest::newRow("224.98875 for one, in halves")
        << "1"
        << "224.98875" << QStringList{"0.5", "0.5"} << QStringList{"112.4944", "112.4944"} << "224.9888";
  }
  void returningAllLeavesNothingCharged() {
    QFETCH(QString, issued);
    QFETCH(QString, amount);
    QFETCH(QStringList, returns);
    QFETCH(QStringList, credits);
    QFETCH(QString, charged);
    issue(issued, amount);
    QCOMPARE(rows("SELECT SUM(Amount) FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemID = ? AND RefNum = ?"),
             charged);
    ReportRecording recording;
    QStringList shown;
    for (const QString& quantity : returns) shown << returnInWindow(quantity);
    QCOMPARE(shown, credits);

    // Nothing is left issued or charged: on the stock card, on the bill, and the
    // billing notes add up to the whole charge.
    QCOMPARE(rows("SELECT SUM(Quantity), SUM(Amount) FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemID = ? "
                  "AND RefNum = ?"),
             QString("0|0"));
    QCOMPARE(rows("SELECT SUM(Quantity), SUM(Amount) FROM BILLING..tbBillDailyBill WHERE IDNum = ? AND ItemID = ? AND "
                  "RefNum = ?"),
             QString("0|0"));
    QCOMPARE(rows("SELECT SUM(Amount) FROM BILLING..tbBillAdjustInfo WHERE IDNum = ? AND ItemID = ? AND RequestNum "
                  "IN (SELECT CreditMemoNum FROM INVENTORY..tbInvStockcard WHERE RefNum = ?)"),
             charged);
    QCOMPARE(f_->context.DrugLookup->Drug.QuantityIssued(kStay, kItem), Money());

    frmListPosted list(f_->context, LoadChartPatient(f_->context, kHospNum, kStay), false, kStay);
    QCOMPARE(list.lblTotal->text(), QString("0.00"));
  }

  // A slip may issue one code from central supply and from the pharmacy. A
  // return takes back only its own department's issue, whichever was posted
  // first and however it is split: it credits no more than that department
  // charged, and its stock-card line and bill line stand in that department.
  void aReturnTakesBackOnlyItsOwnDepartmentsIssue_data() {
    QTest::addColumn<bool>("supplies");
    QTest::addColumn<bool>("suppliesFirst");
    QTest::addColumn<bool>("twoSteps");
    for (const bool supplies : {false, true})
      for (const bool suppliesFirst : {true, false})
        for (const bool twoSteps : {false, true})
          QTest::newRow(qPrintable(QString(supplies ? "supplies" : "medicines") +
                                   (suppliesFirst ? ", supply issued first" : ", medicine issued first") +
                                   (twoSteps ? ", one then the rest" : ", all at once")))
              << supplies << suppliesFirst << twoSteps;
  }
  void aReturnTakesBackOnlyItsOwnDepartmentsIssue() {
    QFETCH(bool, supplies);
    QFETCH(bool, suppliesFirst);
    QFETCH(bool, twoSteps);
    struct Issue {
      QString location, revenue, quantity, amount;
    };
    const Issue pharmacy{"20", "PH", "2", "360"};
    const Issue store{"21", "CS", "3", "100"};
    for (const Issue* at : suppliesFirst ? QList{&store, &pharmacy} : QList{&pharmacy, &store})
      issue(at->quantity, at->amount, at->location);
    const ReturnMode mode{supplies};
    const Issue& own = supplies ? store : pharmacy;
    const Issue& other = supplies ? pharmacy : store;

    QStringList memos;
    memos << post({twoSteps ? "1" : own.quantity}, mode);
    // Then what the return window still offers of the slip's issue.
    if (twoSteps) memos << post({stillIssued(mode)}, mode);
    QVERIFY(!memos.contains(QString()));
    // Nothing is left to return in the department.
    QCOMPARE(post({"1"}, mode), QString());
    QVERIFY(testsupport::lastMessage().text.startsWith("Quantity returned is greater than quantity issued."));

    const QString memoList = "'" + memos.join("','") + "'";
    QCOMPARE(f_->rows("SELECT SUM(Amount) FROM BILLING..tbBillAdjustInfo WHERE RequestNum IN (" + memoList + ")"),
             own.amount);
    const auto stocked = [&](const Issue& at) {
      return f_->rows(
          "SELECT SUM(Quantity), SUM(Amount) FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND RefNum "
          "= ? AND LocationID = ?",
          {kStay, kSlip, at.location});
    };
    const auto billed = [&](const Issue& at) {
      return f_->rows(
          "SELECT SUM(Quantity), SUM(Amount) FROM BILLING..tbBillDailyBill WHERE IDNum = ? AND RefNum = "
          "? AND RevenueID = ?",
          {kStay, kSlip, at.revenue});
    };
    QCOMPARE(stocked(own), QString("0|0"));
    QCOMPARE(billed(own), QString("0|0"));
    QCOMPARE(stocked(other), other.quantity + "|" + other.amount);
    QCOMPARE(billed(other), other.quantity + "|" + other.amount);
    QCOMPARE(stillIssued(ReturnMode{!supplies}), other.quantity);
  }

  // A department that issued nothing of the item on the slip takes nothing back,
  // and the unit amount the window shows is its own department's.
  void aDepartmentThatIssuedNoneTakesNothingBack_data() {
    QTest::addColumn<bool>("supplies");
    QTest::newRow("medicines of a supply") << false;
    QTest::newRow("supplies of a medicine") << true;
  }
  void aDepartmentThatIssuedNoneTakesNothingBack() {
    QFETCH(bool, supplies);
    issue("2", "360", supplies ? "20" : "21");
    const QString before = f_->rows("SELECT COUNT(*), SUM(Amount) FROM INVENTORY..tbInvStockcard");
    QCOMPARE(post({"1"}, ReturnMode{supplies}), QString());
    QVERIFY(testsupport::lastMessage().text.startsWith("Quantity returned is greater than quantity issued."));
    QCOMPARE(f_->rows("SELECT COUNT(*), SUM(Amount) FROM INVENTORY..tbInvStockcard"), before);
    QCOMPARE(ActualAmount(f_->connection(), ReturnMode{supplies}, kStay, kSlip, kItem), Money());
    QCOMPARE(ActualAmount(f_->connection(), ReturnMode{!supplies}, kStay, kSlip, kItem), Money::whole(180));
  }

  // The credit memo slip prints each credit as stored, so its lines add up to
  // its total: one memo taking back a share of the issue on each of two slips.
  void theMemoSlipsLinesAddUpToItsTotal_data() {
    QTest::addColumn<QString>("issued");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("returned");
    QTest::addColumn<QString>("line");  // as each of the two lines prints
    QTest::addColumn<QString>("total");
    QTest::newRow("1 of 3 at 100.00") << "3"
                                      << "100.00"
                                      << "1"
                                      << "33.3333"
                                      << "66.6666";
    QTest::newRow("2 of 3 at 100.00") << "3"
                                      << "100.00"
                                      << "2"
                                      << "66.6667"
                                      << "133.3334";
    QTest::newRow("half of 224.98875") << "1"
                                       << "224.98875"
                                       << "0.5"
                                       << "112.4944"
                                       << "224.9888";
    QTest::newRow("whole amounts") << "2"
                                   << "3600"
                                   << "1"
                                   << "1,800.00"
                                   << "3,600.00";
  }
  void theMemoSlipsLinesAddUpToItsTotal() {
    QFETCH(QString, issued);
    QFETCH(QString, amount);
    QFETCH(QString, returned);
    QFETCH(QString, line);
    QFETCH(QString, total);
    const QStringList slips{kSlip, "C2002D"};
    std::vector<ReturnLine> lines;
    GetServerDate(f_->context);
    for (const QString& slip : slips) {
      charges::AppendStockCardEntry(
          f_->context, {kHospNum, kStay, kItem, slip, Money::leading(issued), Money::leading(amount), QString(), "20",
                        "LR-2", "I", QString(), "DR02", QString()});
      lines.push_back({slip, kItem, "PARACETAMOL 500 MG TABLET", Money::leading(issued), Money::leading(returned)});
    }
    QString memo;
    RunSave(f_->connection(), nullptr, [&] {
      memo = PostReturnLines(f_->context, ReturnMode{}, {kHospNum, kStay, "LR-2", "", "I"}, lines,
                             {{"DR02", "MACARAEG, TERESA", "WRONG ENTRY"}, std::nullopt});
    });
    QVERIFY(!memo.isEmpty());

    const auto report = reports::Report::open(ReportPath("CMSlip.rpt"));
    report->setParameterValues({"TAN, GRACE", kStay, "LR-2", kHospNum, "DR02", "DR02", "DR02", memo,
                                "BAGONG UMAGA MEDICAL CENTER", "12 Rizal Avenue, Malolos", "WRONG ENTRY"});
    const QString text = reports::renderReport(*report, f_->connection(), testsupport::kTestNow)->text();
    QStringList printed;
    for (const QString& row : text.split('\n'))
      if (row.contains("PARACETAMOL")) printed << row.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).last();
    QCOMPARE(printed, (QStringList{line, line}));
    const QRegularExpressionMatch shownTotal = QRegularExpression("TOTAL\\s+(\\S+)").match(text);
    QVERIFY2(shownTotal.hasMatch(), qPrintable(text));
    QCOMPARE(shownTotal.captured(1), total);
    Money sum;
    for (const QString& printedLine : printed) sum += Money::leading(QString(printedLine).remove(u','));
    QCOMPARE(sum, Money::leading(QString(total).remove(u',')));
  }

  // With returns sent to the department only, no stock-card line tells what came
  // back: the lines sent do, until the department takes them on the stock card.
  void aReturnSentToTheDepartmentCounts() {
    sendToDepartmentOnly();
    issue("2", "9.00");
    ReportRecording recording;
    QCOMPARE(returnInWindow("2"), QString("9.00"));
    QCOMPARE(rows("SELECT QtyReturned, Amount FROM STATION..tbNurseCMCommunication WHERE IDNum = ? AND ItemID = ? AND "
                  "ChargeSlip = ?"),
             QString("2|9"));
    QCOMPARE(rows("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemID = ? AND RefNum = ?"),
             QString("1"));

    // Nothing of it is left to offer, and a second post of it is refused with nothing written.
    QCOMPARE(f_->context.DrugLookup->Drug.QuantityIssued(kStay, kItem), Money());
    QCOMPARE(post({"1"}), QString());
    QCOMPARE(testsupport::lastMessage().text.section('\n', 0, 0),
             QString("Quantity returned is greater than quantity issued."));
    QCOMPARE(rows("SELECT COUNT(*) FROM STATION..tbNurseCMCommunication WHERE IDNum = ? AND ItemID = ? AND "
                  "ChargeSlip = ?"),
             QString("1"));
  }

  void oneIssueOnTwoLinesOfOnePostIsRefused_data() {
    QTest::addColumn<bool>("direct");
    QTest::newRow("sent to the department") << false;
    QTest::newRow("returned to stock") << true;
  }
  void oneIssueOnTwoLinesOfOnePostIsRefused() {
    QFETCH(bool, direct);
    if (!direct) sendToDepartmentOnly();
    issue("2", "9.00");
    const QString counter = f_->rows("SELECT CreditMemo FROM INVENTORY..tbInvCMCounter");
    QCOMPARE(post({"2", "2"}), QString());
    QCOMPARE(rows("SELECT COUNT(*) FROM STATION..tbNurseCMCommunication WHERE IDNum = ? AND ItemID = ? AND "
                  "ChargeSlip = ?"),
             QString("0"));
    QCOMPARE(f_->rows("SELECT CreditMemo FROM INVENTORY..tbInvCMCounter"), counter);
    // The two halves of it in one post are taken.
    QVERIFY(!post({"1", "1"}).isEmpty());
    QCOMPARE(rows("SELECT SUM(QtyReturned), SUM(Amount) FROM STATION..tbNurseCMCommunication WHERE IDNum = ? AND "
                  "ItemID = ? AND ChargeSlip = ?"),
             QString("2|9"));
  }

  // The post keeps to the quantity its columns store, whoever built the lines:
  // anything else is refused before a number is drawn, in either return mode.
  void aQuantityItsColumnsCannotKeepIsRefused_data() {
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("message");
    for (const bool direct : {true, false}) {
      const char* mode = direct ? "returned to stock" : "sent to the department";
      QTest::addRow("%s: a third decimal", mode) << direct << "0.125"
                                                 << "Quantity should have no more than 2 decimals (0.01)!";
      QTest::addRow("%s: past the column", mode) << direct << "10000000000"
                                                 << "Quantity should be less than 10,000,000,000!";
    }
  }
  void aQuantityItsColumnsCannotKeepIsRefused() {
    QFETCH(bool, direct);
    QFETCH(QString, quantity);
    QFETCH(QString, message);
    if (!direct) sendToDepartmentOnly();
    issue("2", "9.00");
    const QString counter = f_->rows("SELECT CreditMemo FROM INVENTORY..tbInvCMCounter");
    QCOMPARE(post({quantity}), QString());
    QCOMPARE(testsupport::lastMessage().text.section('\n', 0, 0), message);
    QCOMPARE(f_->rows("SELECT CreditMemo FROM INVENTORY..tbInvCMCounter"), counter);
    QCOMPARE(rows("SELECT COUNT(*) FROM STATION..tbNurseCMCommunication WHERE IDNum = ? AND ItemID = ? AND "
                  "ChargeSlip = ?"),
             QString("0"));
    QCOMPARE(rows("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemID = ? AND RefNum = ?"),
             QString("1"));
  }

  // Once the department writes the return to the stock card under its memo, the
  // line sent is not counted a second time.
  void aReturnTheDepartmentTookBackCountsOnce() {
    sendToDepartmentOnly();
    issue("3", "100.00");
    const QString memo = post({"1"});
    QVERIFY(!memo.isEmpty());
    GetServerDate(f_->context);
    charges::AppendStockCardEntry(
        f_->context, {kHospNum, kStay, kItem, kSlip, Money::whole(-1), -Money::leading("33.3333"), QString(), "20",
                      "LR-2", "I", "C", "PH01", memo});
    QCOMPARE(f_->context.DrugLookup->Drug.QuantityIssued(kStay, kItem), Money::whole(2));
    QVERIFY(!post({"2"}).isEmpty());
    QCOMPARE(rows("SELECT SUM(QtyReturned), SUM(Amount) FROM STATION..tbNurseCMCommunication WHERE IDNum = ? AND "
                  "ItemID = ? AND ChargeSlip = ?"),
             QString("3|100"));
  }

  void theCreditIsTheShareReturned_data() {
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("charged");
    QTest::addColumn<QString>("returned");
    QTest::addColumn<QString>("credit");
    QTest::newRow("a third") << "3"
                             << "100"
                             << "1"
                             << "33.3333";
    QTest::newRow("two thirds, rounded up") << "3"
                                            << "100"
                                            << "2"
                                            << "66.6667";
    QTest::newRow("all of it") << "3"
                               << "100"
                               << "3"
                               << "100";
    QTest::newRow("all of an odd amount") << "0.75"
                                          << "224.9888"
                                          << "0.75"
                                          << "224.9888";
    QTest::newRow("a half, the last place half away from zero") << "2"
                                                                << "0.0003"
                                                                << "1"
                                                                << "0.0002";
    QTest::newRow("nothing left") << "0"
                                  << "0"
                                  << "1"
                                  << "0";
    QTest::newRow("a large charge") << "7"
                                    << "900000000000"
                                    << "3"
                                    << "385714285714.2857";
  }
  void theCreditIsTheShareReturned() {
    QFETCH(QString, left);
    QFETCH(QString, charged);
    QFETCH(QString, returned);
    QFETCH(QString, credit);
    QCOMPARE(ShareOfCharge(Money::leading(left), Money::leading(charged), Money::leading(returned)).text(), credit);
  }

  // After a quantity Enter goes to the next row's code, where it opens the pick.
  void aQuantityLeadsToTheNextRowsCode_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("next");
    QTest::newRow("a row above the last") << 1 << 2;
    QTest::newRow("the last row") << frmReturn::kDataRows << frmReturn::kDataRows;
  }
  void aQuantityLeadsToTheNextRowsCode() {
    QFETCH(int, row);
    QFETCH(int, next);
    issue("2", "9.00");
    f_->open(false, kHospNum, kStay);
    f_->pickNext(kItem, kSlip);
    f_->key(row, frmReturn::ColCode);
    f_->key(row, frmReturn::ColReturned, "1");
    QCOMPARE(f_->grid().row(), next);
    QCOMPARE(f_->grid().col(), int(frmReturn::ColCode));
    QVERIFY(f_->window->txtEntry->isVisible());
  }

  // On opening, and again after a post, the keys go to the first line's code.
  void theFirstKeyGoesToTheFirstCode() {
    issue("2", "9.00");
    frmReturn& w = f_->open(false, kHospNum, kStay);
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.txtEntry));
    QVERIFY(w.txtEntry->isVisible());
    ReportRecording recording;
    f_->line(1, kItem, kSlip, "1");
    f_->signReturn();
    w.cmdPost->click();
    QCOMPARE(f_->grid().row(), 1);
    QCOMPARE(f_->grid().col(), int(frmReturn::ColCode));
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.txtEntry));
  }

  // (quantity typed against 2 vials charged 360) -> the refusal, or the quantity
  // the cell shows and its credit; a quantity taken is stored as it was credited.
  // The box takes digits and one point.
  void theQuantityReturnedIsTheNumberCredited_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("returned");
    QTest::addColumn<QString>("credit");
    QTest::addColumn<QString>("stored");
    const QString finer = QStringLiteral("Quantity should have no more than 2 decimals (0.01)!");
    QTest::newRow("two decimals") << "1.25"
                                  << ""
                                  << "1.25"
                                  << "225.00"
                                  << "-1.25|-225";
    QTest::newRow("a trailing zero") << "1.50"
                                     << ""
                                     << "1.5"
                                     << "270.00"
                                     << "-1.5|-270";
    QTest::newRow("a third decimal of 0") << "0.500"
                                          << ""
                                          << "0.5"
                                          << "90.00"
                                          << "-0.5|-90";
    QTest::newRow("a thousandth") << "0.001" << finer << ""
                                  << ""
                                  << "";
    QTest::newRow("a third decimal") << "1.005" << finer << ""
                                     << ""
                                     << "";
    QTest::newRow("a second point is not taken") << "0.5.5"
                                                 << ""
                                                 << "0.55"
                                                 << "99.00"
                                                 << "-0.55|-99";
    QTest::newRow("a slash is not taken") << "1/3"
                                          << "Quantity returned is greater than quantity issued."
                                          << ""
                                          << ""
                                          << "";
  }
  void theQuantityReturnedIsTheNumberCredited() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, returned);
    QFETCH(QString, credit);
    QFETCH(QString, stored);
    issue("2", "360.00");
    frmReturn& w = f_->open(false, kHospNum, kStay);
    const qsizetype shown = testsupport::messages().size();
    f_->line(1, kItem, kSlip, typed);
    QCOMPARE(testsupport::messages().size(), shown + (message.isEmpty() ? 0 : 1));
    if (!message.isEmpty()) QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(cell(frmReturn::ColReturned), returned);
    QCOMPARE(cell(frmReturn::ColAmount), credit);
    if (returned.isEmpty()) return;
    f_->signReturn();
    ReportRecording recording;
    w.cmdPost->click();
    QCOMPARE(
        rows("SELECT Quantity, Amount FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemID = ? AND RefNum = ? "
             "AND CreditMemoNum <> ''"),
        stored);
    QCOMPARE(rows("SELECT -QtyReturned, -Amount FROM STATION..tbNurseCMCommunication WHERE IDNum = ? AND ItemID = ? "
                  "AND ChargeSlip = ?"),
             stored);
  }

  void aQuantityTooLargeIsRefusedAsSuch() {
    issue("2", "9.00");
    f_->open(false, kHospNum, kStay);
    f_->pickNext(kItem, kSlip);
    f_->key(1, frmReturn::ColCode);
    f_->grid().setCol(frmReturn::ColReturned);
    // Put there as a drop or a program would, past the box's length.
    f_->window->txtEntry->setMaxLength(32767);
    f_->window->txtEntry->setText("99999999999999999999");
    QTest::keyClick(f_->window->txtEntry, Qt::Key_Return);
    QCOMPARE(testsupport::lastMessage().text, QString("Quantity should be less than 10,000,000,000!"));
    QCOMPARE(cell(frmReturn::ColReturned), QString());
    QCOMPARE(cell(frmReturn::ColAmount), QString());
  }
};
STATION_TEST(ReturnCreditTest);
#include "ReturnCreditTest.moc"
