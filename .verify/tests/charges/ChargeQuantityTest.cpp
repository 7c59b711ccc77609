// Enter in the quantity and unit-price columns of the post-charges grid: the
// quantity checks and stock, the oxygen readings, the stat/holiday surcharge,
// the price floor and the supervisor's approval.
#include "ChargeFixture.h"
#include "StationContext.h"
#include "TestRegistry.h"
#include "frmPSIReading.h"
#include "frmSupervisorAccessCode.h"

#include <QLineEdit>
#include <QPushButton>

using charges::ColAmount;
using charges::ColCode;
using charges::ColDept;
using charges::ColDescription;
using charges::ColListPrice;
using charges::ColPSIMark;
using charges::ColQuantity;
using charges::ColTank;
using charges::ColUnitPrice;

namespace {

// A post-charges window with the stat question and the meals off unless a test turns them on.
struct QuantityFixture : ChargeFixture {
  // Runs before a test opens its window. With the stat question off, a queued answer can only meet
  // the question that test expects; statHoliday passes true to get it back.
  QuantityFixture(bool stat = false) {
    hospital("isstat", stat ? 1 : 0);
    run("UPDATE STATION..tbNursing_Settings SET ORDRMealDoctors = 0");
  }
  // A priced line as the item look-up leaves it.
  void line(int row, const QString& dept, const QString& code, const QString& description, const QString& quantity,
            const QString& price) {
    // Row 0 is the heading, so row 2 needs a grid of 3 rows. The grid is only ever made larger,
    // and lines already there stay.
    if (grid().rows() <= row) grid().setRows(row + 1);
    grid().setTextMatrix(row, 0, ui::EntryGridEditor::rowNumberText(row));
    const QStringList cells{dept, code, description, quantity, price};
    // The five values go into neighbouring columns from the department on, so this depends on
    // department, code, description, quantity and unit price keeping that order. Moving a column
    // means changing this helper.
    for (int c = 0; c < cells.size(); ++c) grid().setTextMatrix(row, ColDept + c, cells[c]);
    // Uses the same money type as the program instead of a double. A blank quantity counts as 0,
    // which is why procedureTotal expects an amount of 0 for a line seeded without one.
    grid().setTextMatrix(row, ColAmount, (db::Money::leading(quantity) * db::Money::leading(price)).text());
    // The list price is the floor for a typed unit price, so each seeded line starts exactly at
    // its floor.
    grid().setTextMatrix(row, ColListPrice, price);
  }
};

}  // namespace

// Tests follow one order: settings, open the window, seed a priced row with line(), arrange
// answers and dialogs, then key a single cell. Seeding skips the item look-up, so only the
// quantity or price handling is under test. Answers have to be queued before the key, because the
// questions are asked and answered inside it.
class ChargeQuantityTest : public QObject {
  Q_OBJECT

 private slots:
  // (typed quantity) -> message, quantity and amount of a line priced 12.5.
  void quantityChecks_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("amount");
    QTest::newRow("whole quantity") << "2"
                                    << ""
                                    << "2"
                                    << "25";
    // The quantity ends at 1 and the amount at 12.5, so a refused entry leaves a line that can
    // still be charged.
    QTest::newRow("zero") << "0"
                          << "Quantity should be greater than zero(0)!"
                          << "1"
                          << "12.5";
    QTest::newRow("empty") << ""
                           << "Quantity should be greater than zero(0)!"
                           << "1"
                           << "12.5";
    // Whole numbers are required for this service line; an oxygen line that is not read takes
    // 2.25, see oxygenNotReadTakesTheQuantityItCharges.
    QTest::newRow("fraction") << "1.5"
                              << "You are only allowed to enter whole number for quantity."
                              << "1"
                              << "12.5";
    // The upper edge of the range: 9999999999 x 12.5 = 124999999987.5, which the amount still
    // holds exactly.
    QTest::newRow("ten digits: the most the quantity column holds") << "9999999999"
                                                                    << ""
                                                                    << "9999999999"
                                                                    << "124999999987.5";
    // Eleven digits failed only at the save, with the server's overflow error.
    QTest::newRow("eleven digits") << "10000000000"
                                   << "Quantity should be less than 10,000,000,000!"
                                   << "1"
                                   << "12.5";
  }
  void quantityChecks() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, quantity);
    QFETCH(QString, amount);
    QuantityFixture f;
    f.open("0041201", "2612001");
    f.line(1, "DR", "D005", "NON-STRESS TEST", "1", "12.5");
    // An empty entry has to be made by hand: EnterCell puts the box on the cell with its "1", and
    // one Backspace removes that single character.
    if (typed.isEmpty()) {
      f.grid().setRow(1);
      f.grid().setCol(ColQuantity);
      f.window->editor().EnterCell();
      QTest::keyClick(f.window->txtEntry, Qt::Key_Backspace);
      // If the "1" were still in the box, Return would submit a valid quantity and the refusal
      // would never be tested.
      QCOMPARE(f.window->txtEntry->text(), QString());
      QTest::keyClick(f.window->txtEntry, Qt::Key_Return);
    } else {
      f.key(1, ColQuantity, typed);
    }
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(f.cell(1, ColQuantity), quantity);
    QCOMPARE(f.cell(1, ColAmount), amount);
    if (!message.isEmpty()) {
      QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
      QCOMPARE(f.grid().row(), 1);
      QCOMPARE(f.grid().col(), int(ColQuantity));
      // The box shows the restored quantity, not the refused text, so pressing Enter again does
      // not repeat the error.
      QCOMPARE(f.window->txtEntry->text(), QString("1"));
    }
  }

  // 461168601843 x 4000 wrapped round to 1044.8384; the row keeps what it had,
  // the refusal names the column typed and the box goes back on it.
  void amountPastTheMoneyRangeIsRefused_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("message");
    // Passes the ten-digit check but not the amount: 9999999999 x 100000 is about 1.0 x 10^15.
    // Money kept as a 64-bit count of ten-thousandths, which the wrapped figure above fits, ends
    // near 9.22 x 10^14.
    QTest::newRow("quantity the column holds") << int(ColQuantity) << "9999999999"
                                               << "1"
                                               << "100000"
                                               << "The quantity is too large: its amount cannot be charged.";
    // The price by itself is within the money range; only multiplied by the quantity of 100 does
    // it go past it. It is also above the list price of 4000, so the price floor is not what
    // refuses it.
    QTest::newRow("unit price") << int(ColUnitPrice) << "99999999999999"
                                << "100"
                                << "4000"
                                << "The unit price is too large: its amount cannot be charged.";
  }
  void amountPastTheMoneyRangeIsRefused() {
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QString, message);
    QuantityFixture f;
    f.hospital("isAllowEditAmount", 1);
    f.open("0041201", "2612001");
    f.line(1, "DR", "D002", "DELIVERY ROOM FEE", quantity, price);
    // Read before the key, so the check below compares with the amount the row had, not with one
    // worked out again afterwards.
    const QString amount = f.cell(1, ColAmount);
    f.key(1, col, typed);
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(f.cell(1, ColQuantity), quantity);
    QCOMPARE(f.cell(1, ColUnitPrice), price);
    QCOMPARE(f.cell(1, ColAmount), amount);
    QCOMPARE(f.grid().col(), col);
  }

  // The stock of the row's own item counts, not the item looked up last.
  void stockOfTheRowsItem_data() {
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("quantity");
    // The limit itself is allowed: with 12 in stock, 12 is taken and 13 refused.
    QTest::newRow("within stock") << true << "12"
                                  << "12";
    // Above stock the quantity is left blank, unlike the other refusals, which leave a 1 in the
    // cell.
    QTest::newRow("above stock") << true << "13"
                                 << "";
    QTest::newRow("stock not checked") << false << "13"
                                       << "13";
  }
  void stockOfTheRowsItem() {
    QFETCH(bool, checked);
    QFETCH(QString, typed);
    QFETCH(QString, quantity);
    QuantityFixture f;
    // Go by the effect, not the name: 1 turns the stock check on and 0 lets 13 through with only
    // 12 in stock.
    f.hospital("AllowZeroOnHand", checked ? 1 : 0);
    f.open("0041201", "2612001");
    // The last look-up was another item with ample stock.
    QString location = "20";
    // Leaves a different item as the last one looked up. If the check read that item's stock, 13
    // would pass and the "above stock" row would fail.
    QVERIFY(f.context.DrugLookup->Drug.SearchDrug("PH00301", location));
    f.line(1, "PH", "PH00488", "OXYTOCIN 10 IU/ML", "1", "85");
    f.key(1, ColQuantity, typed);
    QCOMPARE(f.cell(1, ColQuantity), quantity);
    // A blank expected quantity marks the refused case. In the other cases no message at all may
    // appear.
    if (quantity.isEmpty())
      QCOMPARE(testsupport::lastMessage().text,
               QString("Stock is not enough for the quantity entered. Remaining stock is: 12"));
    else
      QVERIFY(testsupport::messages().isEmpty());
  }

  // (answer, tank readings, computation type) -> quantity, amount, PSI mark, tank of an oxygen line at 50.
  void oxygenQuantity_data() {
    QTest::addColumn<bool>("psi");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("save");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("tank");
    // Answered No, the typed 3 is charged by the unit: 3 x 50 = 150. The mark is 0 and no tank is
    // stored.
    QTest::newRow("not PSI: the typed quantity") << false << ""
                                                 << "" << false << 2 << "3"
                                                 << "150"
                                                 << "0"
                                                 << "";
    // The reading replaces the typed 3: 1500 - 1350 = 150, and 150 / 100 x 50 = 75. The quantity
    // is stored with a leading space, which the comparison includes.
    QTest::newRow("150 PSI at 50 per 100") << true << "1500"
                                           << "1350" << true << 2 << " 150"
                                           << "75"
                                           << "1"
                                           << "5001";
    QTest::newRow("250 PSI at 50 per 100") << true << "1500"
                                           << "1250" << true << 2 << " 250"
                                           << "125"
                                           << "1"
                                           << "5001";
    // 40 PSI would come to 20 by the hundred, but the line is charged one full unit of 50. The
    // quantity still shows the 40 that was read.
    QTest::newRow("under 100 PSI: one unit") << true << "1500"
                                             << "1460" << true << 2 << " 40"
                                             << "50"
                                             << "1"
                                             << "5001";
    // Type 1 prices each PSI: 40 x 50 = 2000, for the same readings that cost 50 under type 2.
    QTest::newRow("per PSI") << true << "1500"
                             << "1460" << true << 1 << " 40"
                             << "2000"
                             << "1"
                             << "5001";
    // Closing the readings dialog does not bring back the typed 3: the line falls to one unit and
    // is marked as not read.
    QTest::newRow("closed: one unit") << true << "1500"
                                      << "1350" << false << 2 << "1"
                                      << "50"
                                      << "0"
                                      << "";
  }
  void oxygenQuantity() {
    QFETCH(bool, psi);
    QFETCH(QString, initial);
    QFETCH(QString, last);
    QFETCH(bool, save);
    QFETCH(int, type);
    QFETCH(QString, quantity);
    QFETCH(QString, amount);
    QFETCH(QString, mark);
    QFETCH(QString, tank);
    QuantityFixture f;
    f.hospital("PSIOxygenComputationType", type);
    f.open("0041201", "2612001");
    f.line(1, "OX", "X002", "OXYGEN PER 100 PSI", "1", "50");
    testsupport::queueAnswers({psi ? ui::Answer::Yes : ui::Answer::No});
    // The readings dialog only comes up after a Yes, so its handler is arranged only then.
    if (psi) readings("5001", initial, last, save);
    f.key(1, ColQuantity, "3");
    QCOMPARE(testsupport::messages().first().text, QString("Is this a PSI Oxygen?"));
    // No is the default, so pressing Enter through the question leaves an ordinary quantity line.
    QCOMPARE(testsupport::messages().first().defaultButton, ui::Answer::No);
    QCOMPARE(f.cell(1, ColQuantity), quantity);
    QCOMPARE(f.cell(1, ColAmount), amount);
    QCOMPARE(f.cell(1, ColPSIMark), mark);
    QCOMPARE(f.cell(1, ColTank), tank);
    // The readings reach the row only when the dialog was saved; closed or never opened, the cell
    // stays blank.
    QCOMPARE(f.cell(1, charges::ColPSIInitial), save ? initial : QString());
  }

  // (quantity typed on an oxygen line not read, priced 50) -> the refusal, or the
  // quantity shown and charged; a quantity taken is posted as charged.
  void oxygenNotReadTakesTheQuantityItCharges_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("posted");
    // 2.25 x 50 = 112.5, and the same two figures must be found in the posted bill.
    QTest::newRow("two decimals") << "2.25"
                                  << ""
                                  << "2.25"
                                  << "112.5"
                                  << "2.25|112.5";
    // Refused, not rounded: the quantity goes back to 1, and nothing is posted for this row.
    QTest::newRow("a third decimal") << "1.005"
                                     << "Quantity should have no more than 2 decimals (0.01)!"
                                     << "1"
                                     << "50"
                                     << "";
    // Only the number before the slash counts, and the cell is rewritten to that 1, so what is
    // shown, charged and posted agree.
    QTest::newRow("a slash: the leading number") << "1/3"
                                                 << ""
                                                 << "1"
                                                 << "50"
                                                 << "1|50";
  }
  void oxygenNotReadTakesTheQuantityItCharges() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, quantity);
    QFETCH(QString, amount);
    QFETCH(QString, posted);
    QuantityFixture f;
    charges::frmCharge& w = f.open("0041201", "2612001");
    f.line(1, "OX", "X002", "OXYGEN PER 100 PSI", "1", "50");
    // line() does not fill the receivable code, so it is set here before the line is posted.
    f.grid().setTextMatrix(1, charges::ColARCode, "4100-OX");
    testsupport::queueAnswers({ui::Answer::No});
    f.key(1, ColQuantity, typed);
    // When the quantity is accepted, the oxygen question must still be the last message, which
    // shows that no refusal came after it.
    QCOMPARE(testsupport::lastMessage().text, message.isEmpty() ? QString("Is this a PSI Oxygen?") : message);
    QCOMPARE(f.cell(1, ColQuantity), quantity);
    QCOMPARE(f.cell(1, ColAmount), amount);
    if (posted.isEmpty()) return;
    // Both the answer and the validation are arranged before the click, since posting runs to its
    // end inside it.
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    answerValidation(true);
    w.Command1[0]->click();
    QCOMPARE(f.rows("SELECT Quantity, Amount FROM BILLING..tbBillDailyBill WHERE IDNum = '2612001' AND ItemID = "
                    "'X002'"),
             posted);
  }

  // (row, answer) -> amount with the stat/holiday question, the rate 30 per cent.
  void statHoliday_data() {
    QTest::addColumn<bool>("oxygen");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("answer");
    // The surcharge is 30 per cent of one unit's price and is added once: 2 x 100 + 30 = 230, not
    // 260.
    QTest::newRow("service, Yes") << false << true << "230"
                                  << "Y";
    QTest::newRow("service, No") << false << false << "200"
                                 << "N";
    // The reading gives 250 / 100 x 50 = 125, then 30 per cent of the unit price 50 is added: 125
    // + 15 = 140. The typed 2 plays no part.
    QTest::newRow("oxygen 250 PSI, Yes: surcharge on the oxygen amount") << true << true << "140"
                                                                         << "Y";
    QTest::newRow("oxygen 250 PSI, No") << true << false << "125"
                                        << "N";
  }
  void statHoliday() {
    QFETCH(bool, oxygen);
    QFETCH(bool, yes);
    QFETCH(QString, amount);
    QFETCH(QString, answer);
    QuantityFixture f(true);
    f.hospital("CashStatRate", 30);
    f.open("0041201", "2612001");
    const ui::Answer stat = yes ? ui::Answer::Yes : ui::Answer::No;
    if (oxygen) {
      f.line(1, "OX", "X002", "OXYGEN PER 100 PSI", "1", "50");
      // Answers are used in the order of the questions: the oxygen question first, the stat
      // question after the readings. Swapped, the No rows would never open the readings dialog.
      testsupport::queueAnswers({ui::Answer::Yes, stat});
      readings("5001", "1500", "1250", true);
    } else {
      f.line(1, "DR", "D005", "NON-STRESS TEST", "1", "100");
      testsupport::queueAnswers({stat});
    }
    f.key(1, ColQuantity, "2");
    QCOMPARE(testsupport::lastMessage().text, QString("Is it Stat/Holiday?"));
    QCOMPARE(testsupport::lastMessage().title, QString("Confirmation"));
    QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
    QCOMPARE(f.cell(1, ColAmount), amount);
    // The answer is kept by the window's quantity and price handling, apart from the grid, so it
    // is checked there as well as through the amount.
    QCOMPARE(f.window->quantityPrice().statHolidayAnswer(), answer);
  }

  // (typed price) -> message, stored price and amount of a line listed at 800, quantity 2.
  void priceFloor_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("amount");
    // A refused price goes back to the list price, and the amount stays 2 x 800 = 1600.
    QTest::newRow("below the list price") << "750"
                                          << "Unit Price should be greater >= 800"
                                          << "800"
                                          << "1600";
    // The floor itself is allowed; only a price under it is refused.
    QTest::newRow("the list price") << "800"
                                    << ""
                                    << "800"
                                    << "1600";
    // 950.5 x 2 = 1901: a higher price is taken and the amount is worked out again from it.
    QTest::newRow("above the list price") << "950.5"
                                          << ""
                                          << "950.5"
                                          << "1901";
  }
  void priceFloor() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, price);
    QFETCH(QString, amount);
    QuantityFixture f;
    f.hospital("isAllowEditAmount", 1);
    f.open("0041201", "2612001");
    f.line(1, "DR", "D005", "NON-STRESS TEST", "2", "800");
    f.key(1, ColUnitPrice, typed);
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(f.cell(1, ColUnitPrice), price);
    QCOMPARE(f.cell(1, ColAmount), amount);
    if (!message.isEmpty()) {
      // This refusal carries no icon, and the box goes back to the price the row keeps.
      QCOMPARE(testsupport::lastMessage().icon, ui::Icon::None);
      QCOMPARE(f.window->txtEntry->text(), QString("800"));
    }
  }

  // A Yes on an oxygen row never keeps another row's price from its floor.
  void oxygenMarkBelongsToItsRow() {
    QuantityFixture f;
    f.hospital("isAllowEditAmount", 1);
    f.open("0041201", "2612001");
    f.line(1, "OX", "X002", "OXYGEN PER 100 PSI", "1", "50");
    f.line(2, "DR", "D005", "NON-STRESS TEST", "1", "800");
    // Row 1 is read and marked as oxygen first, so that a mark remembered for the window instead
    // of the row would let the 100 on row 2 through.
    testsupport::queueAnswers({ui::Answer::Yes});
    readings("5001", "1500", "1350", true);
    f.key(1, ColQuantity, "1");
    f.key(2, ColUnitPrice, "100");
    QCOMPARE(testsupport::lastMessage().text, QString("Unit Price should be greater >= 800"));
    QCOMPARE(f.cell(2, ColUnitPrice), QString("800"));
  }

  // (department, supervisor signs) -> dialog shown, price, approver, amount; list 800, quantity 2, typed 900.
  void supervisorApproval_data() {
    QTest::addColumn<QString>("dept");
    QTest::addColumn<bool>("signs");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("approver");
    QTest::addColumn<QString>("amount");
    // The approver's ID is stored in the same column that holds the oxygen mark, so its content
    // has to be read together with the kind of line. The new amount is 2 x 900 = 1800.
    QTest::newRow("service approved") << "DR" << true << true << "900"
                                      << "DR04"
                                      << "1800";
    // Without a signature the typed 900 is dropped: price and amount return to 800 and 1600, and
    // no approver is stored.
    QTest::newRow("service refused") << "DR" << false << true << "800"
                                     << ""
                                     << "1600";
    QTest::newRow("doctor's fee not asked") << "MD" << true << false << "900"
                                            << ""
                                            << "1800";
  }
  void supervisorApproval() {
    QFETCH(QString, dept);
    QFETCH(bool, signs);
    QFETCH(bool, asked);
    QFETCH(QString, price);
    QFETCH(QString, approver);
    QFETCH(QString, amount);
    QuantityFixture f;
    f.hospital("isAllowEditAmount", 1);
    f.setting("DRSupervisorEditAmountPostCharge", "1");
    // Doctors' fees of a revenue code not of type "P".
    f.run("UPDATE BUILD_FILE..tbCoRevenueCode SET DRCR = 'C' WHERE RevenueID = 'MD'");
    f.open("0041201", "2612001");
    f.line(1, dept, dept == "MD" ? "1001" : "D005", "A LINE", "2", "800");
    // Forgets dialogs shown while the window was set up, so that the check below sees only what
    // keying the price brings up.
    ui::ModalRunner::clearShown();
    if (asked)
      testsupport::onDialog("frmSupervisorAccessCode", [&](QDialog& d) {
        auto& supervisor = dynamic_cast<frmSupervisorAccessCode&>(d);
        if (signs) {
          supervisor.txtUserID->setText("DR04");
          supervisor.txtAccessCode->setText("SUPER4");
        }
        // The first button submits the ID and code, the second leaves without signing.
        supervisor.cmdOption[signs ? 0 : 1]->click();
        return d.result();
      });
    f.key(1, ColUnitPrice, "900");
    QCOMPARE(ui::ModalRunner::shownDialogs().contains("frmSupervisorAccessCode"), asked);
    QCOMPARE(f.cell(1, ColUnitPrice), price);
    QCOMPARE(f.cell(1, ColPSIMark), approver);
    QCOMPARE(f.cell(1, ColAmount), amount);
    if (asked && !signs) QCOMPARE(f.window->txtEntry->text(), QString("800"));
  }

  // An approved row is not asked again.
  void approvedRowIsNotAskedAgain() {
    QuantityFixture f;
    f.hospital("isAllowEditAmount", 1);
    f.setting("DRSupervisorEditAmountPostCharge", "1");
    f.open("0041201", "2612001");
    f.line(1, "DR", "D005", "A LINE", "1", "800");
    // An approver already in this cell is what spares the row a second question. The typed 1000 is
    // above the list price of 800, so the price floor does not come into it.
    f.grid().setTextMatrix(1, ColPSIMark, "DR05");
    ui::ModalRunner::clearShown();
    f.key(1, ColUnitPrice, "1000");
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    QCOMPARE(f.cell(1, ColUnitPrice), QString("1000"));
  }

  // An OR procedure's total is typed: (quantity, typed) -> message, price, amount.
  void procedureTotal_data() {
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("amount");
    // The typed 300 is the total, so the unit price becomes 300 / 2 = 150. That is far below the
    // list price of 6000, yet no floor message appears.
    QTest::newRow("two units") << "2"
                               << ""
                               << "150"
                               << "300";
    // With no quantity there is nothing to divide the total by, so the row keeps its price of 6000
    // and the amount of 0 it was seeded with. A quantity of zero is treated the same way.
    QTest::newRow("no quantity") << ""
                                 << "Quantity should be greater than zero(0)!"
                                 << "6000"
                                 << "0";
    QTest::newRow("zero quantity") << "0"
                                   << "Quantity should be greater than zero(0)!"
                                   << "6000"
                                   << "0";
  }
  void procedureTotal() {
    QFETCH(QString, quantity);
    QFETCH(QString, message);
    QFETCH(QString, price);
    QFETCH(QString, amount);
    QuantityFixture f;
    f.hospital("isAllowEditAmount", 1);
    // priceFloor runs without this setting, on another service, and there the typed figure is a
    // unit price held to the floor.
    f.hospital("IsAllowZeroAmountForORProcedures", 1);
    f.open("0041201", "2612001");
    f.line(1, "DR", "D001", "NORMAL SPONTANEOUS DELIVERY", quantity, "6000");
    f.key(1, ColUnitPrice, "300");
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(f.cell(1, ColUnitPrice), price);
    QCOMPARE(f.cell(1, ColAmount), amount);
  }
};

STATION_TEST(ChargeQuantityTest);
#include "ChargeQuantityTest.moc"
