// The receivable grid's row rules: completion, adding and deleting rows, the
// department list and duplicates.
#include "../shell/ChartFixture.h"
#include "ChargeLookup.h"
#include "HospitalSettings.h"
#include "ReceivableRows.h"
#include "TestRegistry.h"
#include "ui/EntryGridEditor.h"
#include "ui/FlexGrid.h"

#include <QLineEdit>
#include <QTreeWidget>

using namespace charges;

namespace {

// A grid of the receivable window's shape with its editor.
struct RowsFixture : ChartFixture {
  RowsFixture() : ChartFixture(true) {
    // Nineteen columns make room for the hidden ones, such as the meal remarks, while the editor's
    // table below describes only the first seven.
    grid.setCols(19);
    // Row 0 is the header, which leaves row 1 as the single, empty entry row.
    grid.setRows(2);
    grid.setTextMatrix(1, ColNumber, ui::EntryGridEditor::rowNumberText(1));
    ui::EntryTable table;
    for (int col = 0; col < 7; ++col) table.columns << ui::EntryColumn(0, ui::EntryColumn::StoresTypedText);
    table.codeColumn = ColCode;
    ui::EntryHooks hooks;
    // The hooks are filled before the editor is built, because the editor receives them in its
    // constructor.
    rows.installHooks(hooks);
    editor = std::make_unique<ui::EntryGridEditor>(&grid, &box, nullptr, table, hooks);
    rows.LoadReceivableDepartments();
  }
  // Fills a row, adding rows up to it.
  void line(int row, const QString& dept, const QString& code, const QString& quantity, const QString& price,
            const QString& amount) {
    // Grows the grid but never shrinks it. The +1 accounts for the header row. Row numbers are not
    // written here, so a test that needs them sets them itself.
    if (grid.rows() <= row) grid.setRows(row + 1);
    grid.setTextMatrix(row, ColDept, dept);
    grid.setTextMatrix(row, ColCode, code);
    grid.setTextMatrix(row, ColQuantity, quantity);
    grid.setTextMatrix(row, ColUnitPrice, price);
    grid.setTextMatrix(row, ColAmount, amount);
  }

  // Declaration order matters. Members are destroyed in reverse, so the grid and the box leave
  // their parent before the window goes; a window destroyed first would try to delete children
  // that are members. The editor comes last because it points at both.
  QWidget window;
  ui::FlexGrid grid{&window};
  QLineEdit box{&window};
  QTreeWidget departments;
  ReceivableRows rows{context, grid, departments};
  std::unique_ptr<ui::EntryGridEditor> editor;
};

}  // namespace

// Each test builds a RowsFixture, writes cells straight into its grid and then asks ReceivableRows
// about them. No charge window is involved, so the rules are checked on grid contents and the demo
// department list alone.
class ReceivableRowsTest : public QObject {
  Q_OBJECT

 private slots:
  void rowCompletion_data() {
    QTest::addColumn<bool>("zeroForProcedures");
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("complete");
    QTest::newRow("priced line") << false << "DR"
                                 << "D001"
                                 << "1"
                                 << "6000"
                                 << "6000" << true;
    // Blanks around the numbers are tolerated, and 300.00 reads as a number like 6000 does.
    QTest::newRow("whole amounts with blanks") << false << "DR"
                                               << "D001"
                                               << "2 "
                                               << " 300.00"
                                               << "600" << true;
    QTest::newRow("procedure at zero, allowed") << true << "DR"
                                                << "D001"
                                                << "1"
                                                << "0"
                                                << "0" << true;
    // With the setting on, a procedure may leave price and amount empty as well as zero.
    QTest::newRow("procedure unpriced, allowed") << true << "DR"
                                                 << "D001"
                                                 << "1"
                                                 << ""
                                                 << "" << true;
    QTest::newRow("procedure at zero, not allowed") << false << "DR"
                                                    << "D001"
                                                    << "1"
                                                    << "0"
                                                    << "0" << false;
    // Differs from the allowed zero-priced procedure only in its code. The department is DR in
    // both, so it is the item code that decides whether the zero is accepted.
    QTest::newRow("item at zero, allowed for procedures") << true << "DR"
                                                          << "X999"
                                                          << "1"
                                                          << "0"
                                                          << "0" << false;
    // The amount is valid, so the unreadable price alone makes the row incomplete.
    QTest::newRow("price not a number") << false << "DR"
                                        << "D001"
                                        << "1"
                                        << "ABC"
                                        << "6000" << false;
    // The zero-amount setting is on and the amounts are filled, yet a missing department still
    // fails the row.
    QTest::newRow("no department") << true << ""
                                   << "D001"
                                   << "1"
                                   << "6000"
                                   << "6000" << false;
    QTest::newRow("no quantity") << false << "DR"
                                 << "D001"
                                 << ""
                                 << "6000"
                                 << "6000" << false;
    // Only an empty department counts as missing here. ReceivableRowHasData is stricter and treats
    // a cell of blanks as no data.
    QTest::newRow("blank department counts as keyed") << false << " "
                                                      << "D001"
                                                      << "1"
                                                      << "6000"
                                                      << "6000" << true;
  }
  void rowCompletion() {
    QFETCH(bool, zeroForProcedures);
    QFETCH(QString, dept);
    QFETCH(QString, code);
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QString, amount);
    QFETCH(bool, complete);
    RowsFixture f;
    // Set before the check, on the same context that the fixture handed to ReceivableRows.
    f.context.Hospital.IsAllowZeroAmountForORProcedures = zeroForProcedures;
    f.line(1, dept, code, quantity, price, amount);
    QCOMPARE(f.rows.IsReceivableRowComplete(1), complete);
  }

  void rowsAddedOnlyBelowCompleteRows() {
    RowsFixture f;
    // Row 1 holds nothing but its number, so it is incomplete and no row may be added.
    f.rows.AddReceivableRow(*f.editor, 1);
    QCOMPARE(f.grid.rows(), 2);
    f.line(1, "DR", "D001", "1", "6000", "6000");
    f.rows.AddReceivableRow(*f.editor, 1);
    QCOMPARE(f.grid.rows(), 3);
    QCOMPARE(f.rows.LastEntryRow(), 2);
    // The added row is numbered at once, with the padding that rowNumberText gives.
    QCOMPARE(f.grid.textMatrix(2, ColNumber), " 2");
    // An incomplete last row: completing an earlier row adds nothing.
    f.grid.setTextMatrix(2, ColDept, "LB");
    // Row 1 is complete, but the last row now has only a department. The last row must be complete
    // too before another is added.
    f.rows.AddReceivableRow(*f.editor, 1);
    QCOMPARE(f.grid.rows(), 3);
  }

  void deleteEmptiesFirstRowAndRemovesOthers() {
    RowsFixture f;
    for (int row = 1; row <= 6; ++row) {
      // The last row is the one being typed.
      f.line(row, "DR", QStringLiteral("D00%1").arg(row), "1", row < 6 ? "100" : "", "100");
      f.grid.setTextMatrix(row, ColNumber, ui::EntryGridEditor::rowNumberText(row));
    }
    // Seven grid rows, header included, become six. The rows below move up, so D005 takes the
    // place of D004 in row 4.
    f.rows.DeleteReceivableRow(*f.editor, 4);
    QCOMPARE(f.grid.rows(), 6);
    QCOMPARE(f.rows.LastEntryRow(), 5);
    QCOMPARE(f.grid.textMatrix(4, ColCode), "D005");
    // The first entry row is emptied in place, so the count stays at six and the rows below do not
    // move. Its number is cleared as well.
    f.rows.DeleteReceivableRow(*f.editor, 1);
    QCOMPARE(f.grid.rows(), 6);
    QCOMPARE(f.grid.textMatrix(1, ColNumber), "");
    QVERIFY(!f.rows.ReceivableRowHasData(1));
  }

  void rowDataCountsHiddenColumns() {
    RowsFixture f;
    // The constructor has already written a row number, so this also shows that the number column
    // does not count as data.
    QVERIFY(!f.rows.ReceivableRowHasData(1));
    f.grid.setTextMatrix(1, ColDept, "  ");
    QVERIFY(!f.rows.ReceivableRowHasData(1));
    f.grid.setTextMatrix(1, ColMealRemarks, "O'NEIL");
    QVERIFY(f.rows.ReceivableRowHasData(1));
  }

  void departmentsCompareExactly_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("listed");
    QTest::newRow("listed") << "DR" << true;
    QTest::newRow("lower case") << "dr" << false;
    // The list is compared without trimming or case folding, unlike the duplicate check, which
    // accepts "D001 " for D001.
    QTest::newRow("trailing blank") << "DR " << false;
    QTest::newRow("blank") << "  " << false;
    QTest::newRow("unknown") << "ZZ" << false;
  }
  void departmentsCompareExactly() {
    QFETCH(QString, code);
    QFETCH(bool, listed);
    RowsFixture f;
    QCOMPARE(f.rows.IsListedDepartment(code), listed);
  }

  void departmentsLoadedOnceEachTime() {
    RowsFixture f;
    const int count = f.departments.topLevelItemCount();
    // An empty list would make the comparison below pass without proving anything. The fixture's
    // constructor did the first load, so the next call is a reload that must replace the entries
    // and not append them.
    QVERIFY(count > 0);
    f.rows.LoadReceivableDepartments();
    QCOMPARE(f.departments.topLevelItemCount(), count);
  }

  void duplicates_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("currentDept");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("duplicate");
    // Row 3 is current and row 1 holds D001 under the same department. The trailing blank in the
    // code must not prevent the match.
    QTest::newRow("same item, same department") << 3 << "DR"
                                                << "D001 " << true;
    QTest::newRow("same item, other department") << 3 << "LB"
                                                 << "D001" << false;
    // D009 stands only in row 4, the last row, which is left out of the comparison as the entry
    // still being typed.
    QTest::newRow("only in the last row") << 2 << "DR"
                                          << "D009" << false;
    // D001 stands only in row 1, which is current, and a row is not a duplicate of itself.
    QTest::newRow("the current row itself") << 1 << "DR"
                                            << "D001" << false;
  }
  void duplicates() {
    QFETCH(int, current);
    QFETCH(QString, currentDept);
    QFETCH(QString, code);
    QFETCH(bool, duplicate);
    RowsFixture f;
    f.line(1, "DR", "D001", "1", "6000", "6000");
    f.line(2, "DR ", "X100", "1", "50", "50");
    f.line(3, currentDept, "", "", "", "");
    f.line(4, "DR", "D009", "", "", "");
    // The check takes the row being edited from the grid's current row, so that has to be set
    // before the call.
    f.grid.setRow(current);
    if (current != 3) f.grid.setTextMatrix(current, ColDept, currentDept);
    QCOMPARE(f.rows.IsDuplicateReceivableItem(code), duplicate);
  }
};

STATION_TEST(ReceivableRowsTest);
#include "ReceivableRowsTest.moc"
