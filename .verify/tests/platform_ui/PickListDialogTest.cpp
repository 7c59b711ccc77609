/*
 * Tests PickListDialog through a small subclass that searches three rows held in memory. A change
 * in the search box runs findMatches with the typed text, the result fills the grid and the count
 * label, and a pick takes the grid's current row if canPick allows it. Setting an unchanged text
 * sends no signal, so tests that need the full list call refill themselves. The tests use the
 * dialog's own widgets, some with the dialog merely shown and some through ModalRunner.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "TestRegistry.h"
#include "TestUi.h"
#include "ui/FlexGrid.h"
#include "ui/ModalRunner.h"
#include "ui/PickListDialog.h"

namespace station_test {

// A pick list over a few rows in memory: codes or names containing the typed
// text. "BOOM" makes the search fail; a row without a code cannot be picked.
class ItemList : public ui::PickListDialog {
  Q_OBJECT

 public:
  // There is one more width than there are headings, because the grid has a column of its own
  // before the data. Code is therefore grid column 1, Name 2 and Unit 3, the numbers used by
  // canPick and the tests.
  ItemList()
      : PickListDialog({.objectName = "ItemList",
                        .title = "Items",
                        .prompt = "Type part of the code or name:",
                        .pickCaption = "OK",
                        .pickName = "cmdOK",
                        .oneCount = "1 item",
                        .manyCount = "%1 items",
                        .headings = {"Code", "Name", "Unit"},
                        .colWidths = {120, 1000, 3000, 900},
                        .size = QSize(500, 400)}) {}

 protected:
  db::Recordset findMatches(const QString& typed) override {
    // Stands for a search that breaks off in the database. Depending on who started the search,
    // the dialog reports it by signal or lets it through to the caller.
    if (typed == "BOOM") throw std::runtime_error("Connection lost");
    // The nulls are deliberate: B2 has no unit, for the display of empty fields, and the last row
    // has no code, for the pick that must be refused.
    const std::vector<std::vector<QVariant>> all{
        {"A1", "ALCOHOL", "BOTTLE"}, {"B2", "BETADINE", QVariant()}, {QVariant(), "NO CODE", "PIECE"}};
    std::vector<std::vector<QVariant>> found;
    // An empty typed text is contained in every string, so it finds all three rows. A null code
    // reads as an empty string and matches nothing else.
    for (const auto& row : all)
      if (row[0].toString().contains(typed, Qt::CaseInsensitive) ||
          row[1].toString().contains(typed, Qt::CaseInsensitive))
        found.push_back(row);
    return db::Recordset({"Code", "Name", "Unit"}, found);
  }
  // The row is a grid row and not an index into the records. It looks at the text in the Code
  // column, where a null code shows as empty.
  bool canPick(int row) const override { return !grdList->textMatrix(row, 1).isEmpty(); }
};

}  // namespace station_test

using station_test::ItemList;

namespace {

// Starts after the fixed rows, so the headings are left out. An empty list gives an empty
// QStringList.
QStringList listed(const ItemList& list, int col) {
  QStringList texts;
  for (int row = list.grdList->fixedRows(); row < list.grdList->rows(); ++row)
    texts << list.grdList->textMatrix(row, col);
  return texts;
}

// The point is in the coordinates of the grid's viewport, so the click has to be sent to the
// viewport as well.
QPoint centreOfCell(const ui::FlexGrid& grid, int row, int col) {
  return grid.visualRect(grid.model()->index(row, col)).center();
}

}  // namespace

class PickListDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void typingNarrowsTheList_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("count");
    QTest::newRow("nothing typed") << "" << QStringList{"ALCOHOL", "BETADINE", "NO CODE"} << "3 items";
    // The blanks around "eta" must be trimmed before findMatches sees them, since no row contains
    // "  eta ". Case is ignored, so "eta" finds BETADINE.
    QTest::newRow("part of a name") << "  eta " << QStringList{"BETADINE"} << "1 item";
    QTest::newRow("a code") << "a1" << QStringList{"ALCOHOL"} << "1 item";
    // Zero takes the caption for many, "0 items"; only exactly one match uses oneCount.
    QTest::newRow("no match") << "zz" << QStringList{} << "0 items";
  }
  void typingNarrowsTheList() {
    QFETCH(QString, typed);
    QFETCH(QStringList, names);
    QFETCH(QString, count);
    ItemList list;
    // Needed for the row with nothing typed: setting an empty text on an empty box changes nothing
    // and starts no search.
    list.refill();
    list.txtSearch->setText(typed);
    QCOMPARE(listed(list, 2), names);
    QCOMPARE(list.lblCount->text(), count);
    // After each search the first data row is current, so Enter picks the top match at once.
    if (!names.isEmpty()) QCOMPARE(list.grdList->row(), list.grdList->fixedRows());
  }

  void nullFieldsShowAsEmptyText() {
    ItemList list;
    list.refill();
    QCOMPARE(listed(list, 1), (QStringList{"A1", "B2", ""}));
    QCOMPARE(listed(list, 3), (QStringList{"BOTTLE", "", "PIECE"}));
  }

  void eachRowListsAsATabSeparatedLine() {
    // A tab inside a value carries the rest of it into the next column; what
    // passes the last column is dropped.
    ItemList list;
    list.refill();
    const db::Recordset records({"Code", "Name", "Unit"},
                                {{"A1", "GAUZE\t4X4", QVariant()}, {QVariant(), "MEFENAMIC ACID 500 MG", 12}});
    // fill replaces the three rows already listed and returns how many it put in. The first row
    // reads A1, GAUZE, 4X4 and then an empty unit: 4X4 lands in the Unit column and the empty unit
    // falls off the end.
    QCOMPARE(list.fill(records), 2);
    QCOMPARE(list.grdList->rows(), list.grdList->fixedRows() + 2);
    QCOMPARE(listed(list, 0), (QStringList{"", ""}));
    QCOMPARE(listed(list, 1), (QStringList{"A1", ""}));
    QCOMPARE(listed(list, 2), (QStringList{"GAUZE", "MEFENAMIC ACID 500 MG"}));
    QCOMPARE(listed(list, 3), (QStringList{"4X4", "12"}));
    QCOMPARE(list.lblCount->text(), QString("2 items"));
  }

  void aListWithoutTabsAfterOneWithATabShowsEachFieldInItsColumn() {
    ItemList list;
    // The tab shifts the first row by one column. The refill after it must not carry over that
    // shift or any text from this listing.
    list.fill(db::Recordset({"Code", "Name", "Unit"}, {{"A1", "GAUZE\t4X4", QVariant()}, {"B2", "TAPE", "ROLL"}}));
    QCOMPARE(list.refill(), 3);
    QCOMPARE(listed(list, 1), (QStringList{"A1", "B2", ""}));
    QCOMPARE(listed(list, 2), (QStringList{"ALCOHOL", "BETADINE", "NO CODE"}));
    QCOMPARE(listed(list, 3), (QStringList{"BOTTLE", "", "PIECE"}));
  }

  void aFailedSearchKeepsTheListAndTheNextKeyTriesAgain() {
    ItemList list;
    QSignalSpy failures(&list, &ui::PickListDialog::refillFailed);
    list.txtSearch->setText("b");
    list.txtSearch->setText("BOOM");
    // A search started by typing reports its failure through the signal, with the exception's text
    // as the argument, and nothing is thrown out of setText.
    QCOMPARE(failures.count(), 1);
    QCOMPARE(failures.at(0).at(0).toString(), QString("Connection lost"));
    // The list still shows the result for "b", the last search that worked.
    QCOMPARE(listed(list, 2), QStringList{"BETADINE"});
    list.txtSearch->setText("alc");
    QCOMPARE(listed(list, 2), QStringList{"ALCOHOL"});
    QCOMPARE(failures.count(), 1);
  }

  void aFailedFirstListingReachesTheCaller() {
    ItemList list;
    // With signals blocked the text changes without starting a search. The first search is then
    // the direct refill below, whose exception has to reach the caller.
    list.txtSearch->blockSignals(true);
    list.txtSearch->setText("BOOM");
    list.txtSearch->blockSignals(false);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, list.refill());
  }

  void eachWayOfPickingTakesTheCurrentRow_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("OK") << "OK";
    QTest::newRow("Enter in the box") << "box";
    QTest::newRow("Enter on the grid") << "grid";
    QTest::newRow("double-click") << "double-click";
  }
  void eachWayOfPickingTakesTheCurrentRow() {
    QFETCH(QString, way);
    // The variable has the same name as the namespace. ui::ModalRunner below still works, because
    // a name in front of :: is looked up among namespaces and types only.
    testsupport::UiTestMode ui;
    ItemList list;
    list.refill();
    // Set up before exec, which is what runs it. The lambda uses list by reference and plays the
    // part of the user.
    testsupport::onDialog("ItemList", [&](QDialog&) {
      // Row 1 is current after refill, so moving to row 2 shows that the pick takes the current
      // row and not simply the first.
      list.grdList->setRow(2);
      if (way == "OK")
        list.cmdPick->click();
      else if (way == "box")
        QTest::keyClick(list.txtSearch, Qt::Key_Return);
      else if (way == "grid")
        QTest::keyClick(list.grdList, Qt::Key_Enter);
      else
        QTest::mouseDClick(list.grdList->viewport(), Qt::LeftButton, {}, centreOfCell(*list.grdList, 2, 2));
      // Hands back the result that the pick has set on the dialog, so a way of picking that does
      // nothing makes exec return something other than Accepted.
      return list.result();
    });
    QCOMPARE(ui::ModalRunner::exec(list), int(QDialog::Accepted));
    QCOMPARE(list.pickedRow(), 2);
    QCOMPARE(list.grdList->textMatrix(list.pickedRow(), 1), QString("B2"));
  }

  void aRowItRefusesOrAnEmptyListPicksNothing_data() {
    QTest::addColumn<QString>("typed");
    // "no code" matches the last item by its name. Its code is null, so the row is listed and
    // current but canPick refuses it.
    QTest::newRow("row without a code") << "no code";
    QTest::newRow("empty list") << "zz";
  }
  void aRowItRefusesOrAnEmptyListPicksNothing() {
    QFETCH(QString, typed);
    ItemList list;
    list.show();
    list.txtSearch->setText(typed);
    list.cmdPick->click();
    QTest::keyClick(list.txtSearch, Qt::Key_Return);
    // A refused pick leaves the dialog open with no picked row, so the user can go on searching.
    QVERIFY(list.isVisible());
    QCOMPARE(list.pickedRow(), -1);
    list.cmdCancel->click();
    QVERIFY(!list.isVisible());
    QCOMPARE(list.result(), int(QDialog::Rejected));
  }

  // The nurse types on the list itself: the letters search it, and Enter picks
  // what she typed, not the row that was current.
  void lettersTypedOnTheListMoveThePick() {
    ItemList list;
    list.show();
    list.refill();
    list.grdList->setFocus();
    QCOMPARE(list.grdList->row(), 1);
    // The letters are sent to the grid, which has to pass them on to the search box and move the
    // focus there.
    QTest::keyClicks(list.grdList, "bet");
    QCOMPARE(list.txtSearch->text(), QString("bet"));
    QCOMPARE(listed(list, 2), QStringList{"BETADINE"});
    QCOMPARE(list.focusWidget(), list.txtSearch);
    QTest::keyClick(list.txtSearch, Qt::Key_Return);
    QCOMPARE(list.result(), int(QDialog::Accepted));
    // Row 1 was ALCOHOL before the search and is BETADINE after it, so the code is compared and
    // not the row number.
    QCOMPARE(list.grdList->textMatrix(list.pickedRow(), 1), QString("B2"));
  }

  void downGoesToTheGridOnlyWhenItListsSomething() {
    ItemList list;
    list.show();
    // Nothing matches "zz", so Down has no row to go to and the focus stays where typing can
    // continue.
    list.txtSearch->setText("zz");
    list.txtSearch->setFocus();
    QTest::keyClick(list.txtSearch, Qt::Key_Down);
    QCOMPARE(list.focusWidget(), list.txtSearch);
    list.txtSearch->setText("a");
    QTest::keyClick(list.txtSearch, Qt::Key_Down);
    QCOMPARE(list.focusWidget(), list.grdList);
  }

  // Down in the box moves the highlight as Down on the list does: Down Enter
  // picks the row below the one the list opened on, never the first again.
  void downFromTheBoxMovesTheHighlight_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("picked");
    QTest::newRow("one Down") << "" << 1 << "BETADINE";
    // "a" lists ALCOHOL and BETADINE. The first Down moves to BETADINE, and the second finds no
    // row below and stays there. With a single match even the first Down stays.
    QTest::newRow("Down twice") << "a" << 2 << "BETADINE";
    QTest::newRow("one Down on a single match") << "alc" << 1 << "ALCOHOL";
  }
  void downFromTheBoxMovesTheHighlight() {
    QFETCH(QString, typed);
    QFETCH(int, downs);
    QFETCH(QString, picked);
    ItemList list;
    list.show();
    list.txtSearch->setText(typed);
    list.refill();
    list.txtSearch->setFocus();
    QTest::keyClick(list.txtSearch, Qt::Key_Down);
    QCOMPARE(list.focusWidget(), list.grdList);
    // Starts at 1 because the first Down was sent to the search box. From then on the grid has the
    // focus and gets the rest.
    for (int i = 1; i < downs; ++i) QTest::keyClick(list.grdList, Qt::Key_Down);
    QTest::keyClick(list.grdList, Qt::Key_Return);
    QCOMPARE(list.result(), int(QDialog::Accepted));
    QCOMPARE(list.grdList->textMatrix(list.pickedRow(), 2), picked);
  }
};
STATION_TEST(PickListDialogTest);
#include "PickListDialogTest.moc"
