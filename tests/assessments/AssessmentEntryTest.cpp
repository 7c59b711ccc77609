// The assessment windows' entry grid: opening, departments, the item look-up
// and its prices, quantities and the row rules, for the cash and walk-in windows.
#include "AssessmentFixture.h"
#include "TestRegistry.h"
#include "frmMarkUp.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace charges;

namespace {

// A code typed with letters opens the pick list: the item of that code is picked.
void pickItem(const QString& code) {
  // The handler is set up before the key press that opens the list, so code is captured by value:
  // the lambda runs after pickItem has returned.
  testsupport::onDialog("ItemPickList", [code](QDialog& d) {
    auto* grid = d.findChild<ui::FlexGrid*>();
    // The row has to be current before Return is sent, because the key press names no row itself.
    grid->setRow(grid->findRow(1, code));
    QTest::keyClick(grid, Qt::Key_Return);
    return d.result();
  });
}

// The mark-up dialog picks the mark-up of that description, or closes without one.
void pickMarkUp(const QString& markUp) {
  testsupport::onDialog("frmMarkUp", [markUp](QDialog& d) {
    // The cast gives access to the form's own controls. As a reference cast it throws
    // std::bad_cast when the dialog opened under that name is of another type.
    auto& dialog = dynamic_cast<frmMarkUp&>(d);
    // An empty description leaves the check box and the grid untouched, so the click below closes
    // the dialog with no mark-up chosen.
    if (!markUp.isEmpty()) {
      dialog.chkMarkup->setChecked(true);
      dialog.mshFlexMarkUp->setRow(dialog.mshFlexMarkUp->findRow(1, markUp));
    }
    dialog.cmdOption->click();
    return d.result();
  });
}

}  // namespace

// Drives the entry grid through key presses and reads back cells, cursor position and message
// boxes. Each test builds its own AssessmentFixture, so no keyed line carries over between tests;
// a slot ending in _data supplies the rows for the slot of the same name. Dialog handlers and
// queued answers have to be in place before the key that needs them, since the box or dialog opens
// while that key is being handled.
class AssessmentEntryTest : public QObject {
  Q_OBJECT

 private slots:
  // Covers the state right after opening: patient fields filled, department list loaded, and the
  // cursor waiting in the first entry row with its edit box showing.
  void cashWindowOpensOnTheDepartmentOfRowOne() {
    AssessmentFixture f;
    assessments::frmCashAssessment& w = f.openCash("0041204", "2612004");
    QCOMPARE(w.windowTitle(), QString("Cash Assessment Entry"));
    QCOMPARE(w.txtId->text(), QString("2612004"));
    QVERIFY(w.txtPatient->text().startsWith("GARCIA, ANALYN"));
    QCOMPARE(w.lvwDepartments->topLevelItemCount(), int(f.departments().size()));
    QCOMPARE(f.grid().cols(), 15);
    // Entry rows count from 1, so two rows mean row 0 and one blank line to key.
    QCOMPARE(f.grid().rows(), 2);
    // The number is text with a leading space, and the F3 test expects the same form after
    // renumbering.
    QCOMPARE(f.cell(1, ColNumber), QString(" 1"));
    // Column constants are cast to int because QCOMPARE needs both sides to be of one type.
    QCOMPARE(f.grid().col(), int(ColDept));
    QVERIFY(w.txtEntry->isVisible());
    QCOMPARE(w.lblMessage->text(), QString("Enter Department Code."));
    // The number already standing in row 1 must not count as keyed, or an untouched window would
    // ask before closing.
    QVERIFY(!w.hasKeyedLines());
  }

  // The window opens on the customer's name; Enter after it leads to the
  // department of the grid's first row, so the codes typed next land there.
  void walkInNameEnterLeadsToTheGrid() {
    AssessmentFixture f;
    assessments::frmAssessmentEntry& w = f.openWalkIn();
    w.activateWindow();
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // focus checks and the key presses below have to wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.txtName));
    // Keys go to whatever holds the focus, not to a named widget, so the test fails if Enter
    // leaves the focus in the wrong place. The name is typed in lower case and expected in
    // capitals.
    QTest::keyClicks(QApplication::focusWidget(), "dela cruz, maria");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(w.txtName->text(), QString("DELA CRUZ, MARIA"));
    QCOMPARE(f.grid().row(), 1);
    QCOMPARE(f.grid().col(), int(ColDept));
    QVERIFY(w.txtEntry->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.txtEntry));
    QTest::keyClicks(QApplication::focusWidget(), "DR");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(f.cell(1, ColDept), QString("DR"));
    // An accepted department moves the cursor on to the item code of the same row.
    QCOMPARE(f.grid().col(), int(ColCode));
  }

  // A department not in the list is refused and the row keeps its code; the
  // walk-in window refuses in its own words.
  void unlistedDepartment() {
    AssessmentFixture f;
    f.openCash("0041204", "2612004");
    // Lower case is accepted and stored in capitals, which gives the row a valid code for the
    // refusal below to preserve.
    f.key(1, ColDept, "dr");
    QCOMPARE(f.cell(1, ColDept), QString("DR"));
    f.key(1, ColDept, "XX");
    QCOMPARE(testsupport::lastMessage().text,
             QString("Department code does not exist! Please refer to the list of department codes."));
    QCOMPARE(testsupport::lastMessage().title, QString("Notification!"));
    QCOMPARE(f.cell(1, ColDept), QString("DR"));
    // The edit box has to return to the stored code as well; if XX stayed in it, the box and the
    // cell would disagree.
    QCOMPARE(f.box().text(), QString("DR"));

    // The walk-in row starts without a department, so here a refusal must leave the cell empty
    // instead of restoring an earlier code.
    AssessmentFixture walkIn;
    walkIn.openWalkIn();
    walkIn.key(1, ColDept, "XX");
    QCOMPARE(testsupport::lastMessage().text, QString("Department code does not exist!"));
    QCOMPARE(walkIn.cell(1, ColDept), QString());
    // A listed one goes on to the item code.
    walkIn.key(1, ColDept, "MD");
    QCOMPARE(walkIn.cell(1, ColDept), QString("MD"));
    QCOMPARE(walkIn.grid().col(), int(ColCode));
  }

  // A department typed over a described item asks first in every window, No the
  // default: No (or Enter) keeps the line as it was, Yes empties its item.
  void aDepartmentTypedOverAnItemAsksFirst_data() {
    QTest::addColumn<bool>("walkIn");
    QTest::addColumn<QString>("answer");
    // Two windows times three answers gives six rows, named for example "cash, Enter".
    for (bool walkIn : {false, true})
      for (const char* answer : {"No", "Enter", "Yes"})
        QTest::newRow(qPrintable(QString(walkIn ? "walk-in, " : "cash, ") + answer)) << walkIn << answer;
  }
  void aDepartmentTypedOverAnItemAsksFirst() {
    QFETCH(bool, walkIn);
    QFETCH(QString, answer);
    AssessmentFixture f;
    if (walkIn)
      f.openWalkIn();
    else
      f.openCash("0041204", "2612004");
    // A complete line is needed first, as the question names the item's description. The codes are
    // typed in lower case and read back as DR and D002.
    f.keyLine(1, "dr", "d002", "1");
    QCOMPARE(f.cell(1, ColDescription), QString("DELIVERY ROOM FEE"));
    // The amount is kept as shown instead of written out, since the two windows price items
    // differently. It must not be empty, or a kept line and an emptied one would look the same in
    // the last check.
    const QString amount = f.cell(1, ColAmount);
    QVERIFY(!amount.isEmpty());
    // For "Enter" nothing is queued, so the box falls to its default button, and the result has to
    // match that of No.
    if (answer != "Enter") testsupport::queueAnswers({answer == "Yes" ? ui::Answer::Yes : ui::Answer::No});
    // Counted after the line is keyed, so that boxes shown while keying it don't enter into the
    // check for exactly one more.
    const qsizetype shownBefore = testsupport::messages().size();
    f.key(1, ColDept, "eq");
    QCOMPARE(testsupport::messages().size(), shownBefore + 1);
    QCOMPARE(testsupport::lastMessage().text,
             QString("This will remove DELIVERY ROOM FEE.\r\n\r\nAre you sure you want to continue?"));
    QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
    const bool yes = answer == "Yes";
    // Only Yes lets the new department in. With No the typed EQ is dropped and DR comes back
    // together with its item.
    QCOMPARE(f.cell(1, ColDept), QString(yes ? "EQ" : "DR"));
    QCOMPARE(f.cell(1, ColCode), QString(yes ? "" : "D002"));
    QCOMPARE(f.cell(1, ColDescription), QString(yes ? "" : "DELIVERY ROOM FEE"));
    QCOMPARE(f.cell(1, ColAmount), yes ? QString() : amount);
  }

  // (window, department, code, mark-up picked or "-" for no dialog) -> quantity, unit price, amount, price floor,
  // message.
  void pricing_data() {
    QTest::addColumn<bool>("walkIn");
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("code");
    // An empty mark-up and "-" are different cases: empty means the dialog opens and closes with
    // nothing picked, "-" means no handler is set because no dialog is expected.
    QTest::addColumn<QString>("markUp");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("amount");
    // The floor is read from ColListPrice. It can be filled while the amount is still blank, as in
    // the walk-in service row.
    QTest::addColumn<QString>("floor");
    QTest::addColumn<QString>("message");
    const QString noStock =
        "CHROMIC CATGUT 2-0 SUTURE has no stocks left. The system can't process the specified item.";
    // The same item without a mark-up is 6400 in the next row, so this mark-up accounts for 500 of
    // the 6900. Price, amount and floor all carry the marked-up figure.
    QTest::newRow("cash procedure: RUV over the rate, then the mark-up") << false << "DR"
                                                                         << "D001"
                                                                         << "EMERGENCY CALL FEE"
                                                                         << "1"
                                                                         << "6900"
                                                                         << "6900"
                                                                         << "6900"
                                                                         << "";
    QTest::newRow("cash procedure without a mark-up keeps its RUV") << false << "DR"
                                                                    << "D001"
                                                                    << ""
                                                                    << "1"
                                                                    << "6400"
                                                                    << "6400"
                                                                    << "6400"
                                                                    << "";
    QTest::newRow("cash service at the room's rate") << false << "DR"
                                                     << "D002"
                                                     << "-"
                                                     << "1"
                                                     << "4000"
                                                     << "4000"
                                                     << "4000"
                                                     << "";
    QTest::newRow("cash doctor without fees at the doctors' rate") << false << "MD"
                                                                   << "1006"
                                                                   << "-"
                                                                   << "1"
                                                                   << "5000"
                                                                   << "5000"
                                                                   << "5000"
                                                                   << "";
    // The same code 10011 is 12.75 here and 14 in the walk-in row further down, so a mix-up of the
    // two price columns shows in either row.
    QTest::newRow("cash medicine at the in-patient price") << false << "PH"
                                                           << "10011"
                                                           << "-"
                                                           << "1"
                                                           << "12.75"
                                                           << "12.75"
                                                           << "12.75"
                                                           << "";
    // A refused item leaves quantity, price, amount and floor blank, not zero. The walk-in row for
    // CS00412 takes the same item at 242.
    QTest::newRow("cash supply out of stock") << false << "CS"
                                              << "CS00412"
                                              << "-"
                                              << ""
                                              << ""
                                              << ""
                                              << "" << noStock;
    // A price of 0 with a blank amount means the line waits for a typed price; typedPriceIsExact
    // follows such a line to its end.
    QTest::newRow("walk-in doctor priced by the nurse") << true << "MD"
                                                        << "1006"
                                                        << "-"
                                                        << "1"
                                                        << "0"
                                                        << ""
                                                        << "0"
                                                        << "";
    // Only the look-up has run at this point. The amount stays blank until a quantity is entered,
    // although the quantity cell already shows 1.
    QTest::newRow("walk-in service at rate A, amount left to the quantity") << true << "DR"
                                                                            << "D005"
                                                                            << "-"
                                                                            << "1"
                                                                            << "800"
                                                                            << ""
                                                                            << "800"
                                                                            << "";
    // 7800 is 6000 with 30% added. Had the RUV of 6400 from the cash rows been used, the result
    // would be 8320.
    QTest::newRow("walk-in procedure: the mark-up on rate A, no RUV") << true << "DR"
                                                                      << "D001"
                                                                      << "SCHEDULED HOLIDAY (30%)"
                                                                      << "1"
                                                                      << "7800"
                                                                      << ""
                                                                      << "7800"
                                                                      << "";
    QTest::newRow("walk-in medicine at the out-patient price") << true << "PH"
                                                               << "10011"
                                                               << "-"
                                                               << "1"
                                                               << "14"
                                                               << "14"
                                                               << "14"
                                                               << "";
    // The code begins with a digit, so it is keyed directly and no pick list handler is set,
    // although the department is CS.
    QTest::newRow("walk-in package kit at its rate A") << true << "CS"
                                                       << "20051P"
                                                       << "-"
                                                       << "1"
                                                       << "1800"
                                                       << "1800"
                                                       << "1800"
                                                       << "";
    QTest::newRow("walk-in supply without a stock check") << true << "CS"
                                                          << "CS00412"
                                                          << "-"
                                                          << "1"
                                                          << "242"
                                                          << "242"
                                                          << "242"
                                                          << "";
  }
  void pricing() {
    QFETCH(bool, walkIn);
    QFETCH(QString, dept);
    QFETCH(QString, code);
    QFETCH(QString, markUp);
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QString, amount);
    QFETCH(QString, floor);
    QFETCH(QString, message);
    AssessmentFixture f;
    if (walkIn)
      f.openWalkIn();
    else
      f.openCash("0041204", "2612004");
    // Both handlers are set before any key is sent, because the dialogs open while the item code
    // is being handled.
    if (markUp != "-") pickMarkUp(markUp);
    // A supply code keyed with its letters is picked from the list.
    if (dept == "CS" && code[0].isLetter()) pickItem(code);
    f.key(1, ColDept, dept);
    f.key(1, ColCode, code);
    // No quantity has been typed yet, so the 1 expected for accepted items is the one the look-up
    // fills in.
    QCOMPARE(f.cell(1, ColQuantity), quantity);
    QCOMPARE(f.cell(1, ColUnitPrice), price);
    QCOMPARE(f.cell(1, ColAmount), amount);
    QCOMPARE(f.cell(1, ColListPrice), floor);
    // Rows that expect no message compare with an empty text, so an unexpected box fails them too.
    QCOMPARE(testsupport::lastMessage().text, message);
    // The hidden columns the posting grids fill stay empty here.
    for (int col : {int(ColLocation), int(ColARCode), int(ColORSection)}) QCOMPARE(f.cell(1, col), QString());
  }

  // A medicine keyed twice under one department is refused: a box with a title
  // in the cash window, a plain one in the walk-in window.
  void sameMedicineTwice_data() {
    QTest::addColumn<bool>("walkIn");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    // The two texts differ by the space before the exclamation mark, which the exact comparison
    // depends on.
    QTest::newRow("cash") << false << "Can't charge the same Medicine/Supply!"
                          << "Notification";
    QTest::newRow("walk-in") << true << "Can't charge the same Medicine/Supply !"
                             << "";
  }
  void sameMedicineTwice() {
    QFETCH(bool, walkIn);
    QFETCH(QString, message);
    QFETCH(QString, title);
    AssessmentFixture f;
    if (walkIn)
      f.openWalkIn();
    else
      f.openCash("0041204", "2612004");
    f.keyLine(1, "PH", "10011", "2");
    // Row 0, the finished line and a new blank row make three; the second entry goes into that
    // blank row.
    QCOMPARE(f.grid().rows(), 3);
    f.key(2, ColDept, "PH");
    f.key(2, ColCode, "10011");
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(testsupport::lastMessage().title, title);
    // Only the repeated code is turned away: the cell in row 2 stays empty and the first line is
    // not involved.
    QCOMPARE(f.cell(2, ColCode), QString());
  }

  // (window, typed quantity) -> the refusal and its box.
  void quantityRefused_data() {
    QTest::addColumn<bool>("walkIn");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // The icon travels as an int, which QtTest can store in a data column without registering the
    // enum, and is compared as an int below.
    QTest::addColumn<int>("icon");
    QTest::newRow("cash fraction") << false << "2.5"
                                   << "You are only allowed to enter whole number for quantity."
                                   << int(ui::Icon::Information);
    QTest::newRow("cash zero") << false << "0"
                               << "Quantity should be greater than zero(0)!" << int(ui::Icon::Information);
    QTest::newRow("walk-in zero") << true << "0"
                                  << "Quantity should be greater than Zero!" << int(ui::Icon::None);
    // Eleven digits failed only at the save, with the server's overflow error.
    QTest::newRow("cash, past the quantity column")
        << false << "10000000000"
        << "Quantity should be less than 10,000,000,000!" << int(ui::Icon::Information);
    QTest::newRow("walk-in, past the quantity column")
        << true << "10000000000"
        << "Quantity should be less than 10,000,000,000!" << int(ui::Icon::None);
  }
  void quantityRefused() {
    QFETCH(bool, walkIn);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, icon);
    AssessmentFixture f;
    if (walkIn)
      f.openWalkIn();
    else
      f.openCash("0041204", "2612004");
    f.keyLine(1, "MD", "1006", typed);
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(int(testsupport::lastMessage().icon), icon);
    // The refused figure is replaced by the 1 that the item look-up had filled in.
    QCOMPARE(f.cell(1, ColQuantity), QString("1"));
    // The cash grid already has its next blank row once the item is found, so a refused quantity
    // still leaves three rows. The walk-in grid adds that row only when the quantity is accepted.
    QCOMPARE(f.grid().rows(), walkIn ? 2 : 3);
  }

  // A doctor's rate and a procedure's RUV reach the line with every digit of their money column.
  void ratesKeepEveryDigit() {
    AssessmentFixture f;
    f.hospital("IsShowAmount", 1);
    // This value has sixteen significant digits, one more than a double is sure to keep. Written
    // out with fifteen it would end in .765 and lose the last 4.
    f.run("UPDATE BUILD_FILE..tbCoDoctorRate SET Amount = 987654321098.7654 WHERE DoctorID = '1006'");
    f.run("UPDATE BUILD_FILE..tbCoProcedureRUV SET Rate = 876543210987.0031 WHERE OtherRevenueID = 'D001'");
    f.openCash("0041204", "2612004");
    f.key(1, ColDept, "MD");
    f.key(1, ColCode, "1006");
    QCOMPARE(f.cell(1, ColUnitPrice), QString("987654321098.7654"));
    QCOMPARE(f.cell(1, ColAmount), QString("987654321098.7654"));
    // The procedure opens the mark-up dialog. Closing it without a pick leaves the RUV unchanged,
    // so the digits can be compared directly.
    pickMarkUp(QString());
    f.key(2, ColDept, "DR");
    f.key(2, ColCode, "D001");
    QCOMPARE(f.cell(2, ColUnitPrice), QString("876543210987.0031"));
  }

  // The stock check is the row's own item, after another item was looked up below it.
  void stockOfTheRowsOwnItem() {
    AssessmentFixture f;
    f.openCash("0041204", "2612004");
    // Item 10012 has 2 left and goes in with 1, which is accepted. Item 10011 is looked up after
    // it with 5, so a check that used the latest item would measure row 1 against the wrong stock.
    f.keyLine(1, "PH", "10012", "1");
    f.keyLine(2, "PH", "10011", "5");
    f.key(1, ColQuantity, "3");
    QCOMPARE(testsupport::lastMessage().text,
             QString("Stock is not enough for the quantity entered. Remaining stock is: 2"));
    // A shortage of stock empties the quantity, unlike a zero or a fraction, which puts the
    // earlier 1 back.
    QCOMPARE(f.cell(1, ColQuantity), QString());
  }

  // The stat surcharge goes on the line once, not on every unit.
  void statSurchargeOncePerLine() {
    AssessmentFixture f;
    f.openCash("0041204", "2612004");
    f.key(1, ColDept, "DR");
    f.key(1, ColCode, "D005");
    // The question comes up while the quantity is being entered, so the answer is queued just
    // before that key.
    testsupport::queueAnswers({ui::Answer::Yes});
    f.key(1, ColQuantity, "3");
    QCOMPARE(testsupport::lastMessage().text, QString("Is it Stat/Holiday?"));
    // At 800 a unit, the rate the walk-in pricing row expects for this code, three units make 2400
    // and the remaining 240 is added once. Adding 240 to each unit would give 3120.
    QCOMPARE(f.cell(1, ColAmount), QString("2640"));
  }

  // A walk-in doctor's line ends at its quantity; its price, typed afterwards,
  // prices the quantity exactly.
  void typedPriceIsExact() {
    AssessmentFixture f;
    f.openWalkIn();
    f.keyLine(1, "MD", "1006", "3");
    // The look-up set the price to 0, so three units come to 0 and the line counts as finished
    // without a price.
    QCOMPARE(f.cell(1, ColAmount), QString("0"));
    QCOMPARE(f.grid().row(), 2);
    QCOMPARE(f.grid().col(), int(ColDept));
    // 3 x 11.11 is 33.33, compared as text, so a rounding remainder such as 33.329999 would fail.
    f.key(1, ColUnitPrice, "11.11");
    QCOMPARE(f.cell(1, ColAmount), QString("33.33"));
    // Pricing an earlier row must send the cursor back to the blank row, not leave it on row 1 or
    // add another line.
    QCOMPARE(f.grid().row(), 2);
    QCOMPARE(f.grid().col(), int(ColDept));
  }

  // F3 removes the row it is pressed on and the rows under it move up a number;
  // on row 1 it empties the row.
  void f3RemovesItsOwnRow() {
    AssessmentFixture f;
    f.openCash("0041204", "2612004");
    f.keyLine(1, "DR", "D002", "1");
    f.keyLine(2, "DR", "D005", "1");
    f.keyLine(3, "MD", "1006", "1");
    // Row 0, three items and the blank row after them.
    QCOMPARE(f.grid().rows(), 5);
    // F3 is sent to the window, not to a cell, so the row it acts on is the grid's current row and
    // has to be set first.
    f.grid().setRow(3);
    f.grid().setCol(ColQuantity);
    QTest::keyClick(f.cash.get(), Qt::Key_F3);
    QCOMPARE(f.grid().rows(), 4);
    // The blank row that was fourth has moved up to third, so its code is empty; the line above it
    // is untouched.
    QCOMPARE(f.cell(3, ColCode), QString());
    QCOMPARE(f.cell(2, ColCode), QString("D005"));
    QStringList numbers;
    for (int row = 1; row < f.grid().rows(); ++row) numbers << f.cell(row, ColNumber);
    QCOMPARE(numbers, (QStringList{" 1", " 2", " 3"}));

    f.grid().setRow(1);
    QTest::keyClick(f.cash.get(), Qt::Key_F3);
    // Row 1 is cleared in place, so the count stays at 4 and the lines below keep their positions.
    // Its number is cleared as well.
    QCOMPARE(f.grid().rows(), 4);
    QCOMPARE(f.cell(1, ColNumber), QString());
    QCOMPARE(f.cell(1, ColDept), QString());
    QCOMPARE(f.cell(1, ColCode), QString());
  }

  // The settings cap the item rows; 0 sets none.
  void rowsCappedBySettings_data() {
    QTest::addColumn<int>("most");
    QTest::addColumn<int>("rows");
    // Three rows are row 0 and the two items: at the cap no blank row is added after the last one.
    QTest::newRow("two items") << 2 << 3;
    // Five rows are row 0, three items and the blank row that follows them.
    QTest::newRow("no cap") << 0 << 5;
  }
  void rowsCappedBySettings() {
    QFETCH(int, most);
    QFETCH(int, rows);
    AssessmentFixture f;
    // The setting is written before the window opens, so the window finds it in place from the
    // start.
    f.run("UPDATE STATION..tbNursing_Settings SET AssessmentMaxItems = ?", {most});
    f.openCash("0041204", "2612004");
    f.keyLine(1, "DR", "D002", "1");
    f.keyLine(2, "DR", "D005", "1");
    // With the cap reached the last row index is 2 and there is no row 3 to key into, so the third
    // line is keyed only when the grid has grown.
    if (f.grid().rows() > 3) f.keyLine(3, "MD", "1006", "1");
    QCOMPARE(f.grid().rows(), rows);
  }

  // The cash window opens the unit price only on doctors' lines, the walk-in
  // window on every row of a doctor's department.
  void priceOpensForDoctorsOnly() {
    AssessmentFixture f;
    f.openCash("0041204", "2612004");
    f.keyLine(1, "DR", "D002", "1");
    QCOMPARE(f.grid().row(), 2);
    f.grid().setRow(1);
    f.grid().setCol(ColUnitPrice);
    // EnterCell is called directly after the cell is chosen, so the check covers the editor's own
    // decision to keep the box hidden on a line that is not a doctor's.
    f.entry().editor().EnterCell();
    QVERIFY(f.box().isHidden());
    f.key(2, ColDept, "MD");
    f.key(2, ColCode, "1006");
    f.key(2, ColQuantity, "1");
    // After the quantity of a doctor's line the cash window stops at the unit price, whereas the
    // walk-in window goes straight to the next row.
    QCOMPARE(f.grid().col(), int(ColUnitPrice));
    QVERIFY(f.box().isVisible());
  }

  // Exit asks before keyed lines are dropped, No by default; an empty grid closes at once.
  void exitAsksWhileLinesAreKeyed_data() {
    QTest::addColumn<bool>("walkIn");
    QTest::addColumn<bool>("keyed");
    // The list holds one answer for each box expected, so its length also serves as the expected
    // number of boxes.
    QTest::addColumn<QList<ui::Answer>>("answers");
    QTest::addColumn<bool>("closed");
    using Answers = QList<ui::Answer>;
    QTest::newRow("cash, nothing keyed") << false << false << Answers{} << true;
    QTest::newRow("cash, keyed, kept") << false << true << Answers{ui::Answer::No} << false;
    QTest::newRow("cash, keyed, dropped") << false << true << Answers{ui::Answer::Yes} << true;
    QTest::newRow("walk-in, keyed, kept") << true << true << Answers{ui::Answer::No} << false;
  }
  void exitAsksWhileLinesAreKeyed() {
    QFETCH(bool, walkIn);
    QFETCH(bool, keyed);
    QFETCH(QList<ui::Answer>, answers);
    QFETCH(bool, closed);
    AssessmentFixture f;
    // The two open calls return different window types. Casting one branch to the shared base
    // gives the conditional a single type to bind to.
    assessments::AssessmentWindow& w =
        walkIn ? static_cast<assessments::AssessmentWindow&>(f.openWalkIn()) : f.openCash("0041204", "2612004");
    if (keyed) f.keyLine(1, "DR", "D002", "1");
    // Boxes shown while keying the line are left out of the count, so only those raised by the
    // exit button are compared.
    const int shown = testsupport::messages().size();
    for (ui::Answer answer : answers) testsupport::queueAnswers({answer});
    w.Command1[2]->click();
    QCOMPARE(testsupport::messages().size(), shown + int(answers.size()));
    if (keyed)
      QCOMPARE(testsupport::lastMessage().text,
               QString("The entries you keyed are not saved yet and will be lost. Do you want to close this window?"));
    QCOMPARE(w.isVisible(), !closed);
    // Closing does not clear the grid: a keyed code can still be read after the window has been
    // dismissed with Yes.
    QCOMPARE(f.cell(1, ColCode).isEmpty(), !keyed);
  }
};

STATION_TEST(AssessmentEntryTest);
#include "AssessmentEntryTest.moc"
