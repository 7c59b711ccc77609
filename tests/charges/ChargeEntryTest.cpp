// The post-charges window's entry grid: layout, the department column, row
// completion and the editor's moves.
#include "ChargeFixture.h"
#include "TestRegistry.h"
#include "frmRecievable.h"
#include "ui/EntryGridEditor.h"

#include <QLineEdit>
#include <QTest>

using charges::ColAmount;
using charges::ColCode;
using charges::ColDept;
using charges::ColDescription;
using charges::ColQuantity;
using charges::ColUnitPrice;

// Drives the entry grid of the post-charges window, and in one test also that of the receivable
// window, by keys sent to its box and by calls on the window. Each test builds its own
// ChargeFixture, so nothing keyed or stored passes from one to the next. A test that depends on a
// setting writes it before the window is opened. Rows are filled by keying, where the entry checks
// matter, or put straight into the cells with setTextMatrix, where only the row's content does.
// Functions ending in _data give the rows of the test that has the same name without it.
class ChargeEntryTest : public QObject {
  Q_OBJECT

 private slots:
  // Keys a charge grid leaves to the box move the caret there: what was typed
  // stays, in both charge windows, and the cell is not left.
  void keysLeftToTheBoxKeepWhatWasTyped_data() {
    QTest::addColumn<bool>("receivable");
    QTest::addColumn<int>("key");
    // Typing two letters leaves the caret at 2, so Left gives 1, Home gives 0, and End or Right
    // stays at 2. The new grid has one entry row, which is both its first and its last, so Up and
    // Down have no row to go to.
    QTest::addColumn<int>("caret");
    QTest::newRow("post charges, up on the first row") << false << int(Qt::Key_Up) << 2;
    QTest::newRow("post charges, down on the last row") << false << int(Qt::Key_Down) << 2;
    QTest::newRow("post charges, home") << false << int(Qt::Key_Home) << 0;
    QTest::newRow("post charges, end") << false << int(Qt::Key_End) << 2;
    QTest::newRow("post charges, left") << false << int(Qt::Key_Left) << 1;
    QTest::newRow("post charges, right") << false << int(Qt::Key_Right) << 2;
    QTest::newRow("receivable, left") << true << int(Qt::Key_Left) << 1;
    QTest::newRow("receivable, right") << true << int(Qt::Key_Right) << 2;
  }
  void keysLeftToTheBoxKeepWhatWasTyped() {
    QFETCH(bool, receivable);
    QFETCH(int, key);
    QFETCH(int, caret);
    ChargeFixture f;
    // Declared outside the branch because grid, editor and box point into this window until the
    // end of the test, and after the fixture so that it is destroyed before the context it was
    // built on.
    std::unique_ptr<charges::frmRecievable> late;
    ui::FlexGrid* grid = nullptr;
    ui::EntryGridEditor* editor = nullptr;
    QLineEdit* box = nullptr;
    if (receivable) {
      late = std::make_unique<charges::frmRecievable>(f.context);
      late->resize(1000, 700);
      late->show();
      grid = late->mshflexEntry;
      editor = &late->editor();
      box = late->txtEntry;
    } else {
      charges::frmCharge& w = f.open("0041201", "2612001");
      grid = w.mshflexEntry;
      editor = &w.editor();
      box = w.txtEntry;
    }
    // Both windows are put on the same cell with the box opened over it, so the checks below can
    // be shared.
    grid->setRow(1);
    grid->setCol(ColDept);
    editor->EnterCell();
    QTest::keyClicks(box, "dr");
    QTest::keyClick(box, Qt::Key(key));
    QCOMPARE(box->text(), QString("DR"));
    QCOMPARE(box->cursorPosition(), caret);
    QCOMPARE(grid->row(), 1);
    QCOMPARE(grid->col(), int(ColDept));
    // The cell is still empty: the letters are in the box only, so the key has not stored them as
    // leaving the cell would.
    QCOMPARE(grid->textMatrix(1, ColDept), QString());
  }

  void opensWithHeaderDepartmentsAndOneRow() {
    ChargeFixture f;
    charges::frmCharge& w = f.open("0041201", "2612001");
    QCOMPARE(w.txtId->text(), QString("2612001"));
    QVERIFY(w.txtPatient->text().startsWith("REYES"));
    // Row 0 is the header, so two rows mean one row to key.
    QCOMPARE(f.grid().rows(), 2);
    QCOMPARE(f.grid().cols(), 22);
    QCOMPARE(f.cell(0, ColDescription), QString(" Item   Description    "));
    QCOMPARE(f.cell(1, 0), QString(" 1"));
    QVERIFY(w.IsDepartmentListed("DR"));
    QVERIFY(w.IsDepartmentListed("MD"));
    QVERIFY(w.IsDepartmentListed("OX"));
    // The lookup takes the code exactly as given: lower case is not found, and blanks are no
    // department. Typed codes still match because the box turns them to upper case first.
    QVERIFY(!w.IsDepartmentListed("dr"));
    QVERIFY(!w.IsDepartmentListed("  "));
    QCOMPARE(f.grid().row(), 1);
    QCOMPARE(f.grid().col(), ColDept);
    QVERIFY(w.txtEntry->isVisible());
    QCOMPARE(w.heldStay(), QString("2612001"));
    // The row number already in column 0 does not count as something keyed.
    QVERIFY(!w.hasKeyedLines());
  }

  // (amounts shown, dosage column) -> widths of the description, price, amount and dosage columns.
  void layoutFollowsTheSettings_data() {
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("dosage");
    QTest::addColumn<QList<int>>("widths");
    // With the dosage column the description gives up 1000 to it, so the four widths still add up
    // to 6000. Hiding the amounts sets price and amount to 0 and does not widen the description.
    QTest::newRow("amounts shown") << true << false << QList<int>{4000, 1000, 1000, 0};
    QTest::newRow("amounts hidden") << false << false << QList<int>{4000, 0, 0, 0};
    QTest::newRow("with dosages") << true << true << QList<int>{3000, 1000, 1000, 1000};
  }
  void layoutFollowsTheSettings() {
    QFETCH(bool, shown);
    QFETCH(bool, dosage);
    QFETCH(QList<int>, widths);
    ChargeFixture f;
    f.hospital("IsShowAmount", shown ? 1 : 0);
    f.setting("DRShowDosagePostMedicines", dosage ? "1" : "0");
    f.open("0041201", "2612001");
    const QList<int> cols{ColDescription, ColUnitPrice, ColAmount, charges::ColDosage};
    QList<int> actual;
    for (int col : cols) actual << f.grid().colWidth(col);
    QCOMPARE(actual, widths);
    // The expected width is worked out from the number column's actual width, so this holds the
    // relation between the two columns and no fixed figure.
    QCOMPARE(f.grid().colWidth(ColDept), 2 * f.grid().colWidth(0) - 300);
    QCOMPARE(f.grid().colWidth(charges::ColLocation), 1);
    QCOMPARE(f.grid().colWidth(charges::ColPackage), 0);
  }

  // The box is already open over row 1's department when the window opens, so the keys go straight
  // to it. The apostrophe is dropped and the letters are raised as they are typed; Enter then
  // stores the code and moves on to the item code. A department alone is enough for the line to
  // count as keyed.
  void typedDepartmentIsUpperCased() {
    ChargeFixture f;
    charges::frmCharge& w = f.open("0041201", "2612001");
    QTest::keyClicks(w.txtEntry, "d'r");
    QCOMPARE(w.txtEntry->text(), QString("DR"));
    QTest::keyClick(w.txtEntry, Qt::Key_Return);
    QCOMPARE(f.cell(1, ColDept), QString("DR"));
    QCOMPARE(f.grid().col(), ColCode);
    QVERIFY(w.hasKeyedLines());
  }

  // The refused code stays in the box, where it can be corrected, while the cell keeps the last
  // valid one. Box and cell therefore differ here on purpose.
  void unknownDepartmentKeepsTheOldCode() {
    ChargeFixture f;
    f.open("0041201", "2612001");
    f.key(1, ColDept, "DR");
    f.key(1, ColDept, "ZZ");
    QCOMPARE(testsupport::lastMessage().text,
             QString("Department code does not exist. Please refer to the list of department codes."));
    QCOMPARE(testsupport::lastMessage().title, QString("Notification!"));
    QCOMPARE(f.cell(1, ColDept), QString("DR"));
    QCOMPARE(f.window->txtEntry->text(), QString("ZZ"));
  }

  // Enter, the box's default, keeps the item as No does.
  void changingTheDepartmentOfAnItemAsksFirst_data() {
    QTest::addColumn<bool>("yes");
    // Kept apart from yes so that the last case can queue no answer at all; the message box then
    // closes with its default button.
    QTest::addColumn<bool>("answered");
    QTest::newRow("No keeps the row") << false << true;
    QTest::newRow("Yes empties the item") << true << true;
    QTest::newRow("Enter keeps the row") << false << false;
  }
  void changingTheDepartmentOfAnItemAsksFirst() {
    QFETCH(bool, yes);
    QFETCH(bool, answered);
    ChargeFixture f;
    f.open("0041201", "2612001");
    f.key(1, ColDept, "DR");
    f.key(1, ColCode, "D002");
    QCOMPARE(f.cell(1, ColDescription), QString("DELIVERY ROOM FEE"));
    if (answered) testsupport::queueAnswers({yes ? ui::Answer::Yes : ui::Answer::No});
    f.key(1, ColDept, "EQ");
    QCOMPARE(testsupport::lastMessage().text,
             QString("This will remove DELIVERY ROOM FEE.\r\n\r\nAre you sure you want to continue?"));
    QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
    QCOMPARE(f.cell(1, ColDept), QString(yes ? "EQ" : "DR"));
    QCOMPARE(f.cell(1, ColDescription), QString(yes ? "" : "DELIVERY ROOM FEE"));
    // The price must go exactly when the item goes: a price left behind on Yes, or lost on No,
    // fails here.
    QCOMPARE(f.cell(1, ColUnitPrice).isEmpty(), yes);
    if (yes) QCOMPARE(f.grid().col(), ColCode);
  }

  // Row completion: (site, amounts shown, unit price, amount) -> complete.
  void rowCompletion_data() {
    // With amounts shown, a row needs an amount that is neither empty nor negative, and price and
    // amount may not both be zero: 10 and 0 is complete, 0 and 0 is not, except at JOQ. With
    // amounts hidden the amount is not looked at, and a price is enough even when it is 0, but it
    // may not be empty.
    QTest::addColumn<QString>("site");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("complete");
    QTest::newRow("priced row") << "DEMO" << true << "4000"
                                << "4000" << true;
    QTest::newRow("zero price, zero amount") << "DEMO" << true << "0"
                                             << "0" << false;
    QTest::newRow("zero price, zero amount at JOQ") << "JOQ" << true << "0"
                                                    << "0" << true;
    QTest::newRow("price, zero amount") << "DEMO" << true << "10"
                                        << "0" << true;
    QTest::newRow("price, zero amount at JOQ") << "JOQ" << true << "10"
                                               << "0" << true;
    QTest::newRow("empty amount") << "DEMO" << true << "10"
                                  << "" << false;
    QTest::newRow("empty amount at JOQ") << "JOQ" << true << "10"
                                         << "" << false;
    QTest::newRow("negative amount") << "DEMO" << true << "10"
                                     << "-5" << false;
    QTest::newRow("amounts hidden, empty amount") << "DEMO" << false << "10"
                                                  << "" << true;
    QTest::newRow("amounts hidden, zero price") << "DEMO" << false << "0"
                                                << "" << true;
    QTest::newRow("no price") << "DEMO" << false << ""
                              << "" << false;
  }
  void rowCompletion() {
    QFETCH(QString, site);
    QFETCH(bool, shown);
    QFETCH(QString, price);
    QFETCH(QString, amount);
    QFETCH(bool, complete);
    ChargeFixture f;
    f.hospital("clientname", site);
    f.hospital("IsShowAmount", shown ? 1 : 0);
    charges::frmCharge& w = f.open("0041201", "2612001");
    // The cells are written directly so that the row holds the price and amount of the case and
    // not figures looked up for the item.
    f.grid().setTextMatrix(1, ColDept, "EQ");
    f.grid().setTextMatrix(1, ColCode, "E001");
    f.grid().setTextMatrix(1, ColQuantity, "1");
    f.grid().setTextMatrix(1, ColUnitPrice, price);
    f.grid().setTextMatrix(1, ColAmount, amount);
    QCOMPARE(w.IsChargeRowComplete(1), complete);
  }

  // Enter and the arrows: (amounts shown, department, cell, key) -> cell, rows, editor shown. Row 1
  // is complete, so the grid has its empty last row once the editor leaves row 1.
  void keysMoveTheEditor_data() {
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("dept");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<int>("toCol");
    // Three in each case, also where the editor stays in row 1: the header, the complete line and
    // the row after it.
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("visible");
    QTest::newRow("quantity ends a service row")
        << true << "DR" << int(ColQuantity) << int(Qt::Key_Return) << 1 << 2 << int(ColDept) << 3 << true;
    // A doctor's line goes on to its unit price after the quantity, where the service line above
    // ends.
    QTest::newRow("quantity of a doctor goes on to the price")
        << true << "MD" << int(ColQuantity) << int(Qt::Key_Return) << 1 << 1 << int(ColUnitPrice) << 3 << true;
    // The same doctor's line ends at the quantity here, since the price column has no width to key
    // in.
    QTest::newRow("amounts hidden: quantity ends every row")
        << false << "MD" << int(ColQuantity) << int(Qt::Key_Return) << 1 << 2 << int(ColDept) << 3 << true;
    QTest::newRow("up from the first row stays")
        << true << "DR" << int(ColQuantity) << int(Qt::Key_Up) << 1 << 1 << int(ColQuantity) << 3 << true;
    QTest::newRow("down from the last row stays")
        << true << "DR" << int(ColDept) << int(Qt::Key_Down) << 2 << 2 << int(ColDept) << 3 << true;
    // Same key and column as the case of the first row, but here there is a row above; it is
    // refused because its description is emptied in the setup.
    QTest::newRow("up into a row without a description from the quantity")
        << true << "DR" << int(ColQuantity) << int(Qt::Key_Up) << 2 << 2 << int(ColQuantity) << 3 << true;
    QTest::newRow("up into a row with a department")
        << true << "DR" << int(ColDept) << int(Qt::Key_Up) << 2 << 1 << int(ColDept) << 3 << true;
  }
  void keysMoveTheEditor() {
    QFETCH(bool, shown);
    QFETCH(QString, dept);
    QFETCH(int, col);
    QFETCH(int, key);
    QFETCH(int, row);
    QFETCH(int, toRow);
    QFETCH(int, toCol);
    QFETCH(int, rows);
    QFETCH(bool, visible);
    ChargeFixture f;
    f.hospital("IsShowAmount", shown ? 1 : 0);
    // The stat question and the meal dialog after a quantity have tests of their own.
    f.hospital("isstat", 0);
    f.run("UPDATE STATION..tbNursing_Settings SET ORDRMealDoctors = 0");
    charges::frmCharge& w = f.open("0041201", "2612001");
    // Row 1 a complete line; row 2 keyed with a department only when the test starts there.
    const QStringList line{" 1", dept, "X1", "AN ITEM", "1", "100", "100"};
    // The index is the column number, so the list must keep the grid's order: number, department,
    // code, description, quantity, unit price, amount.
    for (int c = 0; c < line.size(); ++c) f.grid().setTextMatrix(1, c, line[c]);
    // Row 2 has to exist before its cells can be filled. It gets no amount, so it is not complete
    // and no fourth row follows it.
    if (row == 2) {
      f.grid().setRows(3);
      f.grid().setTextMatrix(2, 0, " 2");
      f.grid().setTextMatrix(2, ColDept, "DR");
      f.grid().setTextMatrix(2, ColDescription, "OTHER ITEM");
      // Only the case that starts on the quantity loses row 1's description, which is what stops
      // its move up; the cases on the department keep it.
      f.grid().setTextMatrix(1, ColDescription, col == ColQuantity ? "" : "AN ITEM");
    }
    f.grid().setRow(row);
    f.grid().setCol(col);
    w.editor().EnterCell();
    QTest::keyClick(w.txtEntry, Qt::Key(key));
    QCOMPARE(f.grid().row(), toRow);
    QCOMPARE(f.grid().col(), toCol);
    QCOMPARE(f.grid().rows(), rows);
    QCOMPARE(w.txtEntry->isVisible(), visible);
  }

  // Calls the deletion directly, without the key. Removing row 2 moves the third line up with its
  // number unchanged, so the numbers then read 1 and 3. Row 1 is emptied in place: had it been
  // removed, the line numbered 3 would now stand there.
  void f3EmptiesTheFirstRowAndRemovesOthers() {
    ChargeFixture f;
    charges::frmCharge& w = f.open("0041201", "2612001");
    f.grid().setRows(4);
    for (int row = 1; row < 4; ++row) {
      f.grid().setTextMatrix(row, 0, ui::EntryGridEditor::rowNumberText(row));
      f.grid().setTextMatrix(row, ColDept, "DR");
      f.grid().setTextMatrix(row, ColCode, QStringLiteral("D00%1").arg(row));
    }
    w.DeleteEntryRow(2);
    QCOMPARE(f.grid().rows(), 3);
    QCOMPARE(f.cell(1, 0), QString(" 1"));
    QCOMPARE(f.cell(2, 0), QString(" 3"));
    // The header is not counted, so three grid rows give two entry rows.
    QCOMPARE(w.entryRows(), 2);
    w.DeleteEntryRow(1);
    QCOMPARE(f.cell(1, 0), QString(" 1"));
    QVERIFY(!w.RowHasEntries(1));
  }

  // IsDuplicateItem takes only a code; the department comes from the grid's current row, which is
  // why row 3 is made current and its department changed between the checks. Blanks around the
  // stored department, the stored code and the code asked for are ignored. Under EQ the same code
  // is no duplicate, since D001 is on the lines of DR and OR only.
  void duplicateItemsAreOfTheSameDepartment() {
    ChargeFixture f;
    charges::frmCharge& w = f.open("0041201", "2612001");
    f.grid().setRows(4);
    const QStringList depts{"", "DR", "OR ", ""};
    for (int row = 1; row < 3; ++row) {
      f.grid().setTextMatrix(row, ColDept, depts[row]);
      f.grid().setTextMatrix(row, ColCode, "D001 ");
    }
    f.grid().setTextMatrix(3, ColDept, "DR");
    f.grid().setRow(3);
    QVERIFY(w.IsDuplicateItem("D001"));
    f.grid().setTextMatrix(3, ColDept, "OR");
    QVERIFY(w.IsDuplicateItem(" D001"));
    f.grid().setTextMatrix(3, ColDept, "EQ");
    QVERIFY(!w.IsDuplicateItem("D001"));
  }

  void zeroAmountRowsAndPackageRows() {
    ChargeFixture f;
    charges::frmCharge& w = f.open("0041201", "2612001");
    // The empty entry row has no amount either, but it is not reported.
    QVERIFY(!w.HasZeroAmountRow());
    f.grid().setTextMatrix(1, ColDescription, "DELIVERY ROOM FEE");
    // Written with decimals to show that the amount is compared as a number and not as the text 0.
    f.grid().setTextMatrix(1, ColAmount, "0.00");
    QVERIFY(w.HasZeroAmountRow());
    f.grid().setTextMatrix(1, ColAmount, "4000");
    QVERIFY(!w.HasZeroAmountRow());
    QVERIFY(!w.IsPackageRow(1));
    f.grid().setTextMatrix(1, charges::ColPackage, "PKG-NSD");
    QVERIFY(w.IsPackageRow(1));
  }

  // A visit is a company's when its account number is other than the patient's own hospital
  // number. A visit that does not exist and one whose account is NULL both count as not a
  // company's. The updates made after the window is open are seen, so the answer is read from the
  // table at each call.
  void companyAccountsAndHealthPlans() {
    ChargeFixture f;
    charges::frmCharge& w = f.open("0041201", "2612001");
    QVERIFY(!w.IsCompanyAccount("2612001"));
    QVERIFY(w.IsCompanyAccount("2612003"));
    QVERIFY(!w.IsCompanyAccount("NO SUCH"));
    // Her own account, stored with trailing blanks, is still not a company's.
    f.run("UPDATE PATIENT_DATA..tbPatient SET AccountNum = '0041201   ' WHERE IDNum = '2612001'");
    QVERIFY(!w.IsCompanyAccount("2612001"));
    f.run("UPDATE PATIENT_DATA..tbPatient SET AccountNum = NULL WHERE IDNum = '2612001'");
    QVERIFY(!w.IsCompanyAccount("2612001"));
    QVERIFY(!w.IsHMOByRadiology("2612001"));
  }
};

// The moc include below is needed because the class with Q_OBJECT is declared in a source file and
// not in a header.
STATION_TEST(ChargeEntryTest);
#include "ChargeEntryTest.moc"
