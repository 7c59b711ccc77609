// The return window on the demo stay 2612003: picking issued items, keying
// what comes back, and posting the lines as one credit memo.
#include "ChargePosting.h"
#include "CommonServices.h"
#include "ReportOpening.h"
#include "ReturnFixture.h"
#include "ReturnPosting.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "frmListPosted.h"
#include "frmTransaction_UserValidation.h"

#include "components/CurrentUser.h"
#include "db/EmbeddedDatabase.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace returns;
using db::Money;

namespace {

// Drives the return window on a demo database, picking issued items, keying quantities and
// posting, then checks both the screen and the rows written. A typical test opens the window,
// fills a row, arranges the signatures, clicks Post and reads the tables back with SQL. Scripted
// picks, signatures and answers have to be arranged before the action that asks for them, because
// the question comes up while that action is still running. The later tests build the list of
// posted items directly on the same context and check its totals, tips and reprints. Fixture and
// test mode are rebuilt for every test, so what one test posts doesn't reach the next.
constexpr int kSlipCol = frmReturn::ColSlip;
constexpr int kCode = frmReturn::ColCode;
constexpr int kIssued = frmReturn::ColIssued;
constexpr int kReturned = frmReturn::ColReturned;
constexpr int kAmount = frmReturn::ColAmount;

}  // namespace

// Qt Test runs init before and cleanup after every test function, and again for each row a
// matching _data slot adds. A test can therefore rely on the demo's starting figures, such as the
// counter at 124, whatever ran before it.
class ReturnWindowTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ReturnFixture> f_;
  // Declared after f_, so plain member destruction would take it down first, while the fixture
  // still exists. That is why cleanup resets the two by hand, in the other order.
  std::unique_ptr<testsupport::UiTestMode> ui_;

  // The result comes back as text: cells joined by "|" and records by a line break, as in
  // "CM0000125|-1\nCM0000126|-1". Queries that may yield several records need an ORDER BY to
  // compare reliably.
  QString rows(const QString& sql, const db::Params& params = {}) { return f_->rows(sql, params); }
  // Everything a post may write, to compare before and after.
  QString trace() {
    // The sums stand beside the counts so that a changed amount shows even when no row was added.
    // The counter comes last, so a credit memo number used up by a post that wrote nothing else
    // shows as well.
    return rows("SELECT COUNT(*), SUM(Amount) FROM INVENTORY..tbInvStockcard") + "/" +
           rows("SELECT COUNT(*), SUM(Amount) FROM BILLING..tbBillDailyBill") + "/" +
           rows("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo") + "/" +
           rows("SELECT COUNT(*) FROM STATION..tbNurseCMCommunication") + "/" +
           rows("SELECT COUNT(*) FROM INVENTORY..tbInvCMPrint") + "/" +
           rows("SELECT COUNT(*) FROM STATION..tbNurseLogBook WHERE StationID = 'DR'") + "/" +
           rows("SELECT CreditMemo FROM INVENTORY..tbInvCMCounter");
  }
  // Filled labels start with a space, so expected values do too, while a label never filled
  // compares equal to an empty string. Index 5 holds the credit memo number, 6 the total and 9 the
  // stay.
  QString label(int index) { return f_->window->lblPatInfo[index]->text(); }

 private slots:
  // The test mode has to stand before the fixture is made, and outlive it.
  void init() {
    ui_ = std::make_unique<testsupport::UiTestMode>();
    f_ = std::make_unique<ReturnFixture>();
  }
  void cleanup() {
    f_.reset();
    ui_.reset();
  }

  void opensOnTheStayWithTheNextCreditMemo() {
    frmReturn& w = f_->open();
    QCOMPARE(w.windowTitle(), QString("Post Returned Medicines"));
    QCOMPARE(w.cmdPosted->text(), QString("List of Posted Medicines"));
    QCOMPARE(label(9), QString(" 2612003"));
    // The counter stands at CM0000124, which 2612002's return took: the post takes the next.
    QCOMPARE(label(5), QString(" CM0000125"));
    QVERIFY(w.flexMSEntry->isEnabled());
    // The extra row is the heading, which is why data rows are counted from 1 throughout.
    QCOMPARE(w.flexMSEntry->rows(), frmReturn::kDataRows + 1);
    QVERIFY(!w.cmdPost->isEnabled());
  }

  // The number is read, not drawn: another station's save holding the database
  // keeps neither the window nor its number waiting.
  void theNextCreditMemoShowsWhileAnotherStationSaves() {
    db::Connection otherStation(std::make_unique<db::EmbeddedDriver>(f_->db.folder()));
    otherStation.beginTrans();
    // If opening the window ever needed the lock the other station holds, the short timeout would
    // make that show quickly as a failure instead of a long stall.
    f_->connection().setCommandTimeout(1);
    f_->open();
    QCOMPARE(label(5), QString(" CM0000125"));
    otherStation.rollbackTrans();
    // Still 124 although the window shows 125: passing over the taken number happens in the
    // display and is not written back.
    QCOMPARE(rows("SELECT CreditMemo FROM INVENTORY..tbInvCMCounter"), QString("124"));
  }

  void aStayThatCannotBeReadLeavesTheGridShut() {
    frmReturn& w = f_->open(false, "0041203", "2699999");
    QVERIFY(!w.flexMSEntry->isEnabled());
    // Empty without the leading space: no number is offered for a stay that can't be read.
    QCOMPARE(label(5), QString());
    QVERIFY(!w.cmdPost->isEnabled());
  }

  void aPickFillsTheRowFromItsIssue() {
    f_->open();
    // The pick is set up here, but the list opens during key() below. What the list offered can
    // therefore be read through the returned pointer after that call, not before.
    const auto offered = f_->pickNext("PH00125", "C1041D");
    f_->key(1, kCode);
    // Medicines only: the gloves are a supply.
    QCOMPARE(*offered, QStringList({"C1041D PH00125", "C1042D PH00210"}));
    QCOMPARE(f_->cell(1, kSlipCol), QString("C1041D"));
    QCOMPARE(f_->cell(1, kCode), QString("PH00125"));
    QCOMPARE(f_->cell(1, kIssued), QString("2"));
    QCOMPARE(f_->cell(1, frmReturn::ColUnitAmount), QString("180.00"));
    // The pick moves the cursor on to the quantity, the one figure the user still has to key.
    QCOMPARE(f_->grid().col(), kReturned);
    f_->key(1, kReturned, "1");
    // One vial at 180.00 gives a line of 180.00, and as the single line it is also the total in
    // the label below.
    QCOMPARE(f_->cell(1, kAmount), QString("180.00"));
    QCOMPARE(label(6), QString(" 180.00"));
    QVERIFY(f_->window->cmdPost->isEnabled());
  }

  void suppliesShowWhatIsStillIssued() {
    // True opens the window for supplies, so neither medicine of the stay is offered.
    f_->open(true);
    const auto offered = f_->pickNext("CS00310");
    f_->key(1, kCode);
    QCOMPARE(*offered, QStringList({"C1042D CS00310"}));
    // 6 issued, 2 returned on CM0000123.
    QCOMPARE(f_->cell(1, kIssued), QString("4"));
  }

  void aQuantityAboveTheIssueIsRefused_data() {
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<bool>("accepted");
    // The issue is of 2 vials, so 2 is the boundary and must pass. The 2.5 row makes sure the
    // fraction counts: cut down to 2, it would be accepted.
    QTest::newRow("all that was issued") << "2" << true;
    QTest::newRow("half a vial more") << "2.5" << false;
    QTest::newRow("one more") << "3" << false;
  }
  void aQuantityAboveTheIssueIsRefused() {
    QFETCH(QString, quantity);
    QFETCH(bool, accepted);
    f_->open();
    f_->pickNext("PH00125", "C1041D");
    f_->key(1, kCode);
    f_->key(1, kReturned, quantity);
    // A refused quantity never reaches the cell, so the row stays incomplete and can't be posted
    // with it.
    QCOMPARE(f_->cell(1, kReturned).isEmpty(), !accepted);
    if (!accepted) {
      QCOMPARE(testsupport::lastMessage().text, QString("Quantity returned is greater than quantity issued."));
      // The refused figure stays in the entry box, where the user can correct it.
      QCOMPARE(f_->window->txtEntry->text(), quantity);
    }
  }

  void theSameIssueInAnotherRowIsRefused() {
    f_->open();
    f_->line(1, "PH00125", "C1041D", "1");
    f_->pickNext("PH00125", "C1041D");
    f_->key(2, kCode);
    // The two spaces before the 1 belong to the message, so the comparison needs them.
    QCOMPARE(testsupport::lastMessage().text, QString("Drug code is already in line  1."));
    // Code and slip must both stay blank. A slip left behind would tie the row to that slip's
    // items at the next pick.
    QCOMPARE(f_->cell(2, kCode), QString());
    QCOMPARE(f_->cell(2, kSlipCol), QString());
  }

  void aRowWithASlipOffersOnlyThatSlip() {
    f_->open();
    f_->line(1, "PH00210", "C1042D", "1");
    // A second pick in the same row: only C1042D's medicines; a cancel keeps the line.
    const auto offered = f_->pickNext(QString());
    f_->key(1, kCode);
    QCOMPARE(*offered, QStringList());  // Enter on the row's own issued code keeps it: no list
    QCOMPARE(f_->cell(1, kCode), QString("PH00210"));
    QCOMPARE(f_->cell(1, kReturned), QString("1"));
    f_->grid().setRow(1);
    f_->grid().setCol(kCode);
    // The button opens the list even though the cell already holds a valid code, unlike Enter.
    f_->window->cmdEntry->click();
    // The stay also has PH00125 on C1041D, which is missing here because the row already carries
    // C1042D.
    QCOMPARE(*offered, QStringList({"C1042D PH00210"}));
    QCOMPARE(f_->cell(1, kCode), QString("PH00210"));
    QCOMPARE(f_->cell(1, kSlipCol), QString("C1042D"));
    QCOMPARE(f_->cell(1, kAmount), QString("85.00"));
  }

  void postWritesOneCreditMemo() {
    // Set up before the post, so that the slip the post shows can be read from shownReports()
    // afterwards.
    ReportRecording recording;
    frmReturn& w = f_->open();
    f_->line(1, "PH00125", "C1041D", "1");
    QCOMPARE(f_->cell(1, kAmount), QString("180.00"));
    // Has to come before the click, because the post asks for its signatures while the click is
    // being handled.
    f_->signReturn();
    w.cmdPost->click();

    // CM0000124 stands on 2612002's stock card: the memo takes the next number.
    QCOMPARE(rows("SELECT IDNum, ItemID, TransType, Quantity, Amount, RefNum, ChargeSlip, Remarks, UserID "
                  "FROM INVENTORY..tbInvStockcard WHERE CreditMemoNum = 'CM0000125'"),
             QString("2612003|PH00125|R|-1|-180|C1041D|C1041D|Allowed|DR02"));
    // The issue's own line on the bill is positive and stays there. The filter on negative
    // quantities picks out the line the return added.
    QCOMPARE(rows("SELECT Quantity, Amount, RevenueID FROM BILLING..tbBillDailyBill WHERE IDNum = '2612003' AND "
                  "ItemID = 'PH00125' AND Quantity < 0"),
             QString("-1|-180|PH"));
    // The supervisor's "Allowed", and the nurse's reason beside it.
    QCOMPARE(rows("SELECT RevenueID, ItemID, Amount, Quantity, ApprovedBy, Remarks, Reason FROM "
                  "BILLING..tbBillAdjustInfo WHERE RequestNum = 'CM0000125'"),
             QString("PC|PH00125|180|1|DR04|Allowed|WRONG ENTRY"));
    // The department's line, like the billing note and the print line, holds positive figures (1
    // and 180), where the stock card and the bill hold -1 and -180. QtyIssued is 2, what was out
    // before this return.
    QCOMPARE(rows("SELECT RevenueID, ItemID, QtyIssued, QtyReturned, Amount, ChargeSlip, UserID, StationID "
                  "FROM STATION..tbNurseCMCommunication WHERE CreditMemoNum = 'CM0000125'"),
             QString("PC|PH00125|2|1|180|C1041D|DR02|DR"));
    // The log book entry is found by the charge slip, not by the credit memo number.
    QCOMPARE(rows("SELECT StationID FROM STATION..tbNurseLogBook WHERE ReferenceNum = 'C1041D'"), QString("DR"));
    QCOMPARE(rows("SELECT Quantity, Amount, ChargeSlip, UserID FROM INVENTORY..tbInvCMPrint WHERE RefNum = "
                  "'CM0000125'"),
             QString("1|180|C1041D|DR02"));
    // The counter holds the next number to try. It stood at 124, which was taken, so the post used
    // 125 and left 126.
    QCOMPARE(rows("SELECT CreditMemo FROM INVENTORY..tbInvCMCounter"), QString("126"));

    // Reloaded before the slip: the next number, and nothing left to post twice.
    QCOMPARE(label(5), QString(" CM0000126"));
    QCOMPARE(f_->cell(1, kCode), QString());
    QVERIFY(!w.cmdPost->isEnabled());

    const QList<ShownReport> shown = shownReports();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].fileName(), QString("CMSlip.rpt"));
    QCOMPARE(shown[0].caption, QString("Reprint Credit Memo Slip"));
    QCOMPARE(shown[0].parameters.size(), 11);
    // The report's parameters are known by position alone, so a value added or moved in the list
    // would shift the checks that follow.
    QCOMPARE(shown[0].parameters[1].toString(), QString("2612003"));
    QCOMPARE(shown[0].parameters[4].toString(), QString("INITIAL"));
    QCOMPARE(shown[0].parameters[6].toString(), QString("DR02"));
    QCOMPARE(shown[0].parameters[7].toString(), QString("CM0000125"));
    QCOMPARE(shown[0].parameters[10].toString(), QString("Allowed"));

    // The issue now has one vial left to return.
    QCOMPARE(f_->context.DrugLookup->Drug.QuantityIssued("2612003", "PH00125"), Money::whole(1));
  }

  // The header shows the number the post then writes, however many numbers
  // after the counter other returns took; after a post, the next one.
  void theHeaderShowsTheCreditMemoThePostTakes_data() {
    QTest::addColumn<QStringList>("takenToo");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("next");
    QTest::newRow("the counter's number taken") << QStringList() << "CM0000125"
                                                << "CM0000126";
    // The demo already holds 124 and this row adds 125 and 126, so the search from 124 stops at
    // 127, and the post leaves 128 as the next.
    QTest::newRow("the next two taken as well") << QStringList{"CM0000125", "CM0000126"} << "CM0000127"
                                                << "CM0000128";
  }
  void theHeaderShowsTheCreditMemoThePostTakes() {
    QFETCH(QStringList, takenToo);
    QFETCH(QString, memo);
    QFETCH(QString, next);
    // These returns belong to another stay, so the query on 2612003 below doesn't find them. They
    // are written without moving the counter, which leaves it behind the numbers in use.
    for (const QString& taken : takenToo)
      f_->run(
          "INSERT INTO INVENTORY..tbInvStockcard (TransDate, LocationID, ItemID, Description, TransType, Quantity, "
          "Amount, IDNum, HospNum, RefNum, ChargeSlip, CreditMemoNum, Remarks, UserID, StationID) VALUES "
          "('2026-12-11 16:05:00', '21', 'CS00310', 'STERILE GLOVES SIZE 7', 'R', -1, -30, '2612004', "
          "'0041204', 'C1038D', 'C1038D', ?, 'Allowed', 'DR04', 'DR')",
          {taken});
    // Read after the rows above are in and before the window opens, so that a difference could
    // come only from opening it.
    const QString counter = rows("SELECT CreditMemo FROM INVENTORY..tbInvCMCounter");
    frmReturn& w = f_->open();
    QCOMPARE(label(5), " " + memo);
    // Showing it took nothing.
    QCOMPARE(rows("SELECT CreditMemo FROM INVENTORY..tbInvCMCounter"), counter);
    f_->line(1, "PH00125", "C1041D", "1");
    f_->signReturn();
    w.cmdPost->click();
    // The item is part of the filter because this stay already has a return of gloves on
    // CM0000123.
    QCOMPARE(rows("SELECT DISTINCT CreditMemoNum FROM INVENTORY..tbInvStockcard WHERE IDNum = '2612003' AND "
                  "TransType = 'R' AND ItemID = 'PH00125'"),
             memo);
    QCOMPARE(label(5), " " + next);
  }

  void aFailedPostLeavesNoTraceAndKeepsTheLines() {
    frmReturn& w = f_->open();
    f_->line(1, "PH00125", "C1041D", "2");
    // Taken once the line is keyed and before the trigger exists, so the comparison covers just
    // the failed post.
    const QString before = trace();
    // The line to the department fails after the stock-card line was written.
    f_->db.driver().runNative(
        "CREATE TRIGGER STATION.tgFailCreditMemoLine BEFORE INSERT ON tbNurseCMCommunication "
        "BEGIN SELECT RAISE(ABORT, 'The disk is full'); END",
        {});
    f_->signReturn();
    w.cmdPost->click();
    f_->db.driver().runNative("DROP TRIGGER STATION.tgFailCreditMemoLine", {});
    QVERIFY(testsupport::lastMessage().text.contains("The disk is full"));
    // In SQLite, RAISE(ABORT) undoes the failing statement alone and leaves the transaction open.
    // The stock-card line written before it disappears only because the post rolls the whole save
    // back.
    QCOMPARE(trace(), before);
    QCOMPARE(f_->cell(1, kCode), QString("PH00125"));
    QCOMPARE(f_->cell(1, kReturned), QString("2"));
    // The number was not used up, and the lines are still there, so the same post can be tried
    // again without keying anything.
    QCOMPARE(label(5), QString(" CM0000125"));
    QVERIFY(w.cmdPost->isEnabled());
  }

  void anotherStationsReturnCountsAgainstTheIssue() {
    frmReturn& w = f_->open();
    f_->line(1, "PH00125", "C1041D", "2");
    // A second station on its own connection returns one of the two vials first.
    StationContext other;
    // The second station needs its own user, connection and drug lookup. Sharing any of them with
    // the fixture would put both returns on one connection and no longer test two stations.
    other.CurrentUser =
        std::make_unique<components::CurrentUser>(components::ConnectionSettings::embedded(f_->db.folder()));
    other.CurrentUser->openConnection();
    other.DrugLookup = std::make_unique<components::DrugLookup>();
    other.DrugLookup->InitConnect(QString(), other.connection());
    QString first;
    // Posts without a window: the save runs as one unit and RunSave returns true when it went
    // through. The line says 2 issued and 1 returned, which leaves 1 vial on the issue.
    QVERIFY(RunSave(other.connection(), nullptr, [&] {
      first = PostReturnLines(other, ReturnMode{}, {"0041203", "2612003", "PV-202", "", "I"},
                              {{"C1041D", "PH00125", "CEFAZOLIN 1 G VIAL", Money::whole(2), Money::whole(1)}},
                              {{"DR03", "REYES, ANA", "WRONG PATIENT"}, std::nullopt});
    }));
    QCOMPARE(first, QString("CM0000125"));

    // Taken after the other station's return, so that its rows don't count as a trace of this
    // window's attempt.
    const QString before = trace();
    f_->signReturn();
    w.cmdPost->click();
    QCOMPARE(trace(), before);
    // The row was keyed while 2 vials were still out. The post reckons again from the database,
    // finds 1 left and refuses the 2.
    QCOMPARE(testsupport::lastMessage().text, QString("Quantity returned is greater than quantity issued."));
    QCOMPARE(f_->cell(1, kReturned), QString("2"));

    // The vial still issued posts under the next number.
    f_->key(1, kReturned, "1");
    // The signatures arranged for the refused attempt don't carry over; another post needs its
    // own.
    f_->signReturn();
    w.cmdPost->click();
    // Ordered by sequence number, the other station's line comes first and this window's second.
    QCOMPARE(rows("SELECT CreditMemoNum, Quantity FROM INVENTORY..tbInvStockcard WHERE IDNum = '2612003' AND "
                  "ItemID = 'PH00125' AND Quantity < 0 ORDER BY SequenceNumber"),
             QString("CM0000125|-1\nCM0000126|-1"));
  }

  void theDatabaseRefusesAReturnBeyondTheIssue() {
    GetServerDate(f_->context);
    db::Transaction transaction(f_->connection());
    try {
      // Gloves: 6 issued, 2 returned.
      charges::AppendStockCardEntry(
          f_->context, {"0041203", "2612003", "CS00310", "C1042D", Money::whole(-5), Money::whole(-150), QString(),
                        "21", "LR-1", "I", "C", "DR02", "CM0000300"});
      // With 4 pairs still out, -5 goes one past them, so reaching this line means the entry was
      // let through.
      QFAIL("the return was written");
    } catch (const db::DbError& e) {
      // The window's own check is bypassed here, yet the text is the same, so the user reads one
      // message whichever check refuses the return.
      QCOMPARE(e.description(), QString("Quantity returned is greater than quantity issued."));
    }
  }

  void anIncompleteRowAsksAfterTheSignatures() {
    frmReturn& w = f_->open();
    f_->line(1, "PH00125", "C1041D", "1");
    // Picked but given no quantity, which makes row 2 the incomplete one beside a complete row 1.
    f_->pickNext("PH00210", "C1042D");
    f_->key(2, kCode);
    f_->signReturn();
    testsupport::queueAnswers({ui::Answer::Yes});
    const QString before = trace();
    w.cmdPost->click();
    QCOMPARE(testsupport::lastMessage().text,
             QString("Row  2 can't be saved. Please enter the quantity to be returned. Do you want to enter the "
                     "quantity now?"));
    // Yes goes back to the grid, and nothing is posted, not even the complete row 1.
    QCOMPARE(trace(), before);
  }

  // Escape in the grid's box leaves it as Escape anywhere in the window does:
  // Close, which asks only when a line holds something keyed. Kept open, the
  // keys go on in the box with what she typed there, and the line is as it was.
  void escapeInTheBoxRunsClose_data() {
    QTest::addColumn<bool>("keyed");
    QTest::addColumn<int>("answer");  // -1: no question expected
    QTest::addColumn<bool>("closed");
    QTest::newRow("nothing keyed: closes asking nothing") << false << -1 << true;
    QTest::newRow("a line keyed, No") << true << int(ui::Answer::No) << false;
    QTest::newRow("a line keyed, Yes") << true << int(ui::Answer::Yes) << true;
  }
  void escapeInTheBoxRunsClose() {
    QFETCH(bool, keyed);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    frmReturn& w = f_->open();
    // Typed keys and the focus checks below depend on the window being active, which the window
    // system may grant only after a delay.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    if (keyed) f_->line(1, "PH00125", "C1041D", "1");
    f_->grid().setRow(1);
    f_->grid().setCol(kReturned);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.txtEntry));
    // With the old text selected, the typed 2 replaces the 1 already in the cell instead of being
    // added to it.
    w.txtEntry->selectAll();
    QTest::keyClicks(w.txtEntry, "2");
    // Counted as a difference, so messages from opening the window or filling the line don't
    // matter.
    const qsizetype shown = testsupport::messages().size();
    // An answer is arranged only where a question is expected, so none is left over in the row
    // that should close silently.
    if (answer >= 0) testsupport::queueAnswers({ui::Answer(answer)});
    QTest::keyClick(w.txtEntry, Qt::Key_Escape);
    QCOMPARE(testsupport::messages().size() - shown, qsizetype(answer >= 0 ? 1 : 0));
    if (answer >= 0) {
      QVERIFY(testsupport::lastMessage().text.contains("not saved"));
      // No is the default, so a hasty Enter keeps the lines.
      QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
    }
    QCOMPARE(w.isVisible(), !closed);
    // The remaining checks concern a window that stayed open.
    if (closed) return;
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.txtEntry));
    QCOMPARE(w.txtEntry->text(), QString("2"));
    QCOMPARE(f_->cell(1, kCode), QString("PH00125"));
    // The box shows the 2 just typed while the cell still holds 1: Escape neither stores the entry
    // nor clears it.
    QCOMPARE(f_->cell(1, kReturned), QString("1"));
  }

  // Close with nothing keyed closes at once; a picked item with no quantity yet
  // is something keyed, and Close asks before it goes.
  void closeAsksOnlyWhenSomethingIsKeyed_data() {
    QTest::addColumn<bool>("picked");
    QTest::newRow("nothing keyed") << false;
    QTest::newRow("an item picked") << true;
  }
  void closeAsksOnlyWhenSomethingIsKeyed() {
    QFETCH(bool, picked);
    frmReturn& w = f_->open();
    if (picked) {
      f_->pickNext("PH00125", "C1041D");
      f_->key(1, kCode);
    }
    const qsizetype shown = testsupport::messages().size();
    if (picked) testsupport::queueAnswers({ui::Answer::No});
    w.cmdClose->click();
    QCOMPARE(testsupport::messages().size() - shown, qsizetype(picked ? 1 : 0));
    // In the picked case the answer was No, so the window must still be there; in the other it is
    // gone without a question.
    QCOMPARE(w.isVisible(), picked);
  }

  void closingWithCompleteLinesAsks() {
    frmReturn& w = f_->open();
    f_->line(1, "PH00125", "C1041D", "1");
    testsupport::queueAnswers({ui::Answer::No});
    // Closes without the Close button, and must ask the same question as the button does.
    w.reject();
    QVERIFY(w.isVisible());
    QVERIFY(testsupport::lastMessage().text.contains("not saved"));
    QCOMPARE(f_->cell(1, kCode), QString("PH00125"));
  }

  void theListShowsIssuesReturnsAndAdjustments() {
    f_->open(true);
    frmListPosted list(f_->context, LoadChartPatient(f_->context, "0041203", "2612003"), true, "2612003");
    QCOMPARE(list.windowTitle(), QString("List of Posted Supplies"));
    // The heading, the issue and its return.
    QCOMPARE(list.flexMSHList->rows(), 3);
    QCOMPARE(list.flexMSHList->textMatrix(1, 5), QString("Issued"));
    QCOMPARE(list.flexMSHList->textMatrix(2, 5), QString("Returned"));
    QCOMPARE(list.flexMSHList->textMatrix(2, 1), QString("CM0000123"));
    // Dates as lists show them; a return's remarks are the tip of its whole row, an issue has none.
    QCOMPARE(list.flexMSHList->textMatrix(1, 0), QString("12/09/2026 05:15:00 PM"));
    QCOMPARE(list.flexMSHList->textMatrix(2, 0), QString("12/10/2026 09:00:00 AM"));
    for (int col : {0, 5, 13}) {
      QCOMPARE(list.flexMSHList->cellToolTip(2, col), QString("UNUSED, RETURNED SEALED"));
      QCOMPARE(list.flexMSHList->cellToolTip(1, col), QString());
    }
    // Each line's date and time whole in its column.
    for (int row = 1; row < list.flexMSHList->rows(); ++row)
      QVERIFY2(list.flexMSHList->cutCellToolTip(row, 0).isEmpty(), qPrintable(list.flexMSHList->textMatrix(row, 0)));
    // 6 pairs at 30.00 make 180.00 posted, 2 returned make 60.00, and 120.00 is left.
    QCOMPARE(list.lblTotalPosted->text(), QString("180.00"));
    QCOMPARE(list.lblTotalReturn->text(), QString("60.00"));
    QCOMPARE(list.lblTotal->text(), QString("120.00"));

    frmListPosted revoked(f_->context, LoadChartPatient(f_->context, "0041205", "2612005"), false, "2612005");
    QCOMPARE(revoked.flexMSHList->textMatrix(2, 5), QString("Adjusted"));
    // An adjustment has its own total, apart from returns: 180.00 posted less 180.00 adjusted
    // leaves 0.00.
    QCOMPARE(revoked.lblAdjusted->text(), QString("180.00"));
    QCOMPARE(revoked.lblTotal->text(), QString("0.00"));
  }

  void reprintActsOnlyOnReturnedRows() {
    ReportRecording recording;
    // 2612002 returned one of her two pairs of gloves on CM0000124.
    frmListPosted list(f_->context, LoadChartPatient(f_->context, "0041202", "2612002"), true, "2612002");
    const int returned = list.flexMSHList->findRow(5, "Returned");
    // Row 0 is the heading, so a usable match is 1 or higher.
    QVERIFY(returned >= 1);
    // Picks whichever of the first two data rows is not the returned one, so the test doesn't
    // depend on the list's order.
    list.flexMSHList->setRow(returned == 1 ? 2 : 1);
    list.cmdPrint_Click();
    QCOMPARE(shownReports().size(), 0);
    list.flexMSHList->setRow(returned);
    list.cmdPrint_Click();
    QCOMPARE(shownReports().size(), 1);
    const QVariantList values = shownReports()[0].parameters;
    QCOMPARE(values[4].toString(), QString("DR02"));  // who issued the gloves
    QCOMPARE(values[5].toString(), QString("DR04"));  // who posted the return
    QCOMPARE(values[6].toString(), QString("DR01"));  // who reprints
    QCOMPARE(values[7].toString(), QString("CM0000124"));
    QCOMPARE(values[10].toString(), QString("Allowed"));
    // The reprint writes its print lines under the user who reprints, hence the filter on DR01.
    QCOMPARE(rows("SELECT Description, Quantity, Amount, ChargeSlip FROM INVENTORY..tbInvCMPrint WHERE RefNum = "
                  "'CM0000124' AND UserID = 'DR01'"),
             QString("STERILE GLOVES SIZE 7 (to CENTRAL SUPPLY)|1|30|C1037D"));
    QVERIFY(list.cmdPrint->isEnabled());
  }

  void aMemoWithoutRemarksReprintsWithEmptyRemarks() {
    ReportRecording recording;
    frmListPosted list(f_->context, LoadChartPatient(f_->context, "0041203", "2612003"), true, "2612003");
    // Found by the memo number in column 1, since the row's position is of no interest here.
    list.flexMSHList->setRow(list.flexMSHList->findRow(1, "CM0000123"));
    list.cmdPrint_Click();
    QCOMPARE(shownReports().size(), 1);
    // The list shows "UNUSED, RETURNED SEALED" as this memo's tip, yet the slip's remarks stay
    // empty: the two are not the same text.
    QCOMPARE(shownReports()[0].parameters[10].toString(), QString());
  }
};
// The .moc include below is needed because a class with Q_OBJECT is defined in this source file
// rather than in a header.
STATION_TEST(ReturnWindowTest);
#include "ReturnWindowTest.moc"
