// "Package Entry": the package list, opening a package, its item grid's keys
// and look-ups, and saving the item list the picker then lists.
#include "ChargeFixture.h"
#include "TestRegistry.h"
#include "frmBuildPackage.h"
#include "frmListPackage.h"
#include "mdiDRMenu.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using charges::frmBuildPackage;

namespace {

struct BuildFixture : ChargeFixture {
  // The window is built in the body and held by pointer, so that a test can drop it early, as the
  // toolbar test does. Form_Load is called by hand before show(), so the tests start from a loaded
  // package list.
  BuildFixture() {
    window_ = std::make_unique<frmBuildPackage>(context);
    window_->Form_Load();
    window_->show();
  }
  frmBuildPackage& w() { return *window_; }
  ui::FlexGrid& items() { return *window_->mshflexEntry; }
  QString item(int row, int col) { return items().textMatrix(row, col); }

  void openPackage(const QString& id) {
    const int row = w().mshflexPackage->findRow(1, id);
    // Package IDs are in column 1, and a valid hit is above row 0, so 0 or less is taken as not
    // found. The signal is emitted directly, so no mouse position has to be worked out from the
    // row.
    QVERIFY2(row > 0, qPrintable(id));
    w().mshflexPackage->setRow(row);
    emit w().mshflexPackage->dblClick();
  }
  // Rows of the item grid as "dept|code|description|quantity".
  void setRows(const QStringList& rows) {
    // One row more than the list, since row 0 is not an item. Cells are written from column 1 on,
    // after the row number. A text with fewer parts leaves the remaining columns as they were:
    // "DR||" has three cells and does not touch the quantity, whereas "|||" blanks all four.
    items().setRows(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r) {
      const QStringList cells = rows[r].split('|');
      items().setTextMatrix(r + 1, 0, QString::number(r + 1));
      for (int c = 0; c < cells.size(); ++c) items().setTextMatrix(r + 1, 1 + c, cells[c]);
    }
  }
  // Blank rows are listed as empty strings, so a package without items gives one empty code and
  // not an empty list.
  QStringList codes() {
    QStringList list;
    for (int row = 1; row < items().rows(); ++row) list << item(row, frmBuildPackage::ColCode);
    return list;
  }
  // Puts the editor on the cell, types the text and presses the key.
  void key(int row, int col, const QString& text, Qt::Key key = Qt::Key_Return) {
    // The row and column must be set before EnterCell, which puts the editor on the current cell.
    // Selecting all makes the typed text replace the old one; with no text the content stays and
    // only the key is tested.
    items().setRow(row);
    items().setCol(col);
    w().editor().EnterCell();
    w().txtEntry->selectAll();
    if (!text.isEmpty()) QTest::keyClicks(w().txtEntry, text);
    QTest::keyClick(w().txtEntry, key);
  }
  QStringList savedItems(const QString& package) {
    QStringList list;
    const db::Recordset rows = connection().open(
        "SELECT ItemID, RecordStatus FROM BUILD_FILE..tbCoPackageItems WHERE PackageID = ? "
        "ORDER BY RevenueID, ItemID",
        {package});
    for (const auto& row : rows.rows()) list << row.at(0).toString() + ":" + row.at(1).toString();
    return list;
  }

  std::unique_ptr<frmBuildPackage> window_;
};

}  // namespace

class PackageBuildTest : public QObject {
  Q_OBJECT

 private slots:
  void listsThePackagesWithDetailsShut() {
    BuildFixture f;
    QCOMPARE(f.w().windowTitle(), QString("Package Entry"));
    QCOMPARE(f.w().lblPackage[1]->text(), QString(" DR PACKAGES"));
    QCOMPARE(f.w().lblPackage[2]->text(), QString(" PK"));
    QCOMPARE(f.w().tabPackage->currentIndex(), 0);
    QVERIFY(!f.w().tabPackage->isTabEnabled(1));
    // Row 0 and three packages, with PKG-CS in row 2.
    QCOMPARE(f.w().mshflexPackage->rows(), 4);
    QCOMPARE(f.w().mshflexPackage->textMatrix(2, 1), QString("PKG-CS"));
    QCOMPARE(f.w().mshflexPackage->textMatrix(2, 10), QString("70000"));
    QCOMPARE(f.w().mshflexPackage->colWidth(2), 2500);
  }

  void doubleClickOpensThePackagesStoredItems() {
    BuildFixture f;
    f.openPackage("PKG-CS");
    QVERIFY(f.w().tabPackage->isTabEnabled(1));
    QCOMPARE(f.w().tabPackage->currentIndex(), 1);
    QCOMPARE(f.w().lblDetails[10]->text(), QString(" PKG-CS"));
    QCOMPARE(f.w().lblDetails[11]->text(), QString(" CAESAREAN SECTION PACKAGE"));
    QCOMPARE(f.w().lblDetails[12]->text(), QString(" 65000"));
    QVERIFY(f.w().chkActive->isChecked());
    QCOMPARE(f.codes(), (QStringList{"CS00412", "D002", "482", "491", "PH00210"}));
    QCOMPARE(f.item(1, frmBuildPackage::ColLocation), QString("21"));
    QCOMPARE(f.item(1, frmBuildPackage::ColKind), QString("CS"));
    QCOMPARE(f.item(5, frmBuildPackage::ColQuantity), QString("3"));
    QCOMPARE(f.item(5, 0), QString("5"));
    // Opening a package only shows it: the grid is disabled and the editor hidden until Add Item,
    // cmdItemOption[0], is clicked.
    QVERIFY(!f.items().isEnabled());
    QVERIFY(!f.w().txtEntry->isVisible());
    QCOMPARE(f.w().lblDepartment[0]->text(), QString("CS - CENTRAL SUPPLY"));
    QCOMPARE(f.w().lblDepartment[3]->text(), QString("LB - LABORATORY"));
    QCOMPARE(f.w().lblDepartment[8]->text(), QString());
    QCOMPARE(f.items().colWidth(frmBuildPackage::ColDescription), 5200);
    // A width of 0 hides the column, but its text is still there, as the 21 read above shows.
    QCOMPARE(f.items().colWidth(frmBuildPackage::ColLocation), 0);
    const int numberWidth = f.items().colWidth(0);
    // Widths are checked against column 0 and not as fixed numbers. If column 0 were 600 wide,
    // this column would be 2 * 600 - 300 = 900.
    QCOMPARE(f.items().colWidth(frmBuildPackage::ColDept), 2 * numberWidth - 300);

    // Opening another package lays the grid out the same way.
    f.openPackage("PKG-BTL");
    // The same width after a second opening shows that the layout does not build on the widths
    // left by the first; otherwise they would drift with each package.
    QCOMPARE(f.items().colWidth(0), numberWidth);
    QCOMPARE(f.items().colWidth(frmBuildPackage::ColCode), 2 * numberWidth - 300);
    QVERIFY(!f.w().chkActive->isChecked());
    // PKG-BTL has no stored items, and the grid still offers one blank row. Several tests below
    // use it as an empty start.
    QCOMPARE(f.codes(), QStringList{""});
  }

  // Keys of the item grid: (rows, start cell, typed, key) -> cell, editor text, message.
  void itemGridKeys_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("cell");  // "row,col" after the key
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const int enter = Qt::Key_Return;
    // A lower-case department is accepted, and Return moves on to the code, whose editor is still
    // empty.
    QTest::newRow("department, lower case") << QStringList{"|||"} << 1 << 1 << "ph" << enter << "1,2"
                                            << ""
                                            << "";
    // After a refusal the cell stays current and the editor keeps the wrong text, so that it can
    // be corrected.
    QTest::newRow("three-letter department") << QStringList{"|||"} << 1 << 1 << "PHX" << enter << "1,1"
                                             << "PHX"
                                             << "Department Code Not Exist!!!";
    // Without a department the code is not refused. The cursor goes on to the quantity, which
    // stays empty, whereas a successful look-up puts 1 there.
    QTest::newRow("code without department") << QStringList{"|||"} << 1 << 2 << "10011" << enter << "1,4"
                                             << ""
                                             << "";
    // Return on a code that is found passes over the description in column 3 and stops at the
    // quantity, already filled with 1.
    QTest::newRow("stock item by code") << QStringList{"PH|||"} << 1 << 2 << "10011" << enter << "1,4"
                                        << "1"
                                        << "";
    QTest::newRow("unknown stock code") << QStringList{"PH|||"} << 1 << 2 << "99999" << enter << "1,2"
                                        << "99999"
                                        << "Code Not Exists!";
    QTest::newRow("service by code") << QStringList{"DR|||"} << 1 << 2 << "D003" << enter << "1,4"
                                     << "1"
                                     << "";
    // With the next case this shows what counts as a duplicate: department and code together. D003
    // twice under DR is refused, while D003 under OR and again under DR is accepted.
    QTest::newRow("same service twice") << QStringList{"DR|D003|EPISIOTOMY AND REPAIR|1", "DR|||"} << 2 << 2 << "D003"
                                        << enter << "2,2"
                                        << "D003"
                                        << "Can't charge the same Service !";
    QTest::newRow("same item, another department")
        << QStringList{"OR|D003|EPISIOTOMY AND REPAIR|1", "DR|||"} << 2 << 2 << "D003" << enter << "2,4"
        << "1"
        << "";
    QTest::newRow("quantity zero") << QStringList{"DR|D003|EPISIOTOMY AND REPAIR|"} << 1 << 4 << "0" << enter << "1,4"
                                   << "0"
                                   << "Quantity should be greater than Zero!";
    // 10,000,000,000 is itself the first value refused, so the limit is exclusive.
    QTest::newRow("quantity past the column")
        << QStringList{"DR|D003|EPISIOTOMY AND REPAIR|1"} << 1 << 4 << "10000000000" << enter << "1,4"
        << "10000000000"
        << "Quantity should be less than 10,000,000,000!";
    // Return on the quantity of a complete last row adds a row and goes to its department, so the
    // editor is empty afterwards.
    QTest::newRow("quantity on the complete last row")
        << QStringList{"DR|D003|EPISIOTOMY AND REPAIR|1"} << 1 << 4 << "2" << enter << "2,1"
        << ""
        << "";
    // A fraction typed with a slash passes the check for more than zero, and the cursor moves on
    // as with a whole quantity.
    QTest::newRow("half a unit") << QStringList{"DR|D003|EPISIOTOMY AND REPAIR|1"} << 1 << 4 << "1/2" << enter << "2,1"
                                 << ""
                                 << "";
    QTest::newRow("End on the quantity stays")
        << QStringList{"DR|D003|EPISIOTOMY AND REPAIR|1"} << 1 << 4 << "" << int(Qt::Key_End) << "1,4"
        << "1"
        << "";
    // Home stops at the code in column 2 and does not go on to the department in column 1.
    QTest::newRow("Home from the quantity")
        << QStringList{"DR|D003|EPISIOTOMY AND REPAIR|1"} << 1 << 4 << "" << int(Qt::Key_Home) << "1,2"
        << "D003"
        << "";
    QTest::newRow("Up on row 1 stays") << QStringList{"DR|||"} << 1 << 1 << "" << int(Qt::Key_Up) << "1,1"
                                       << "DR"
                                       << "";
    // Down does not add a row, unlike Return on a complete last row.
    QTest::newRow("Down on the last row stays")
        << QStringList{"DR|D003|EPISIOTOMY AND REPAIR|1", "|||"} << 2 << 1 << "" << int(Qt::Key_Down) << "2,1"
        << ""
        << "";
  }
  void itemGridKeys() {
    QFETCH(QStringList, rows);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, cell);
    QFETCH(QString, text);
    QFETCH(QString, message);
    BuildFixture f;
    // Order matters: opening the package fills the grid, Add Item makes it editable, and only then
    // may setRows put the case's rows in place. Either step done later could disturb them.
    f.openPackage("PKG-BTL");
    f.w().cmdItemOption[0]->click();
    f.setRows(rows);
    f.key(row, col, typed, Qt::Key(key));
    // The cell is compared before the editor's text, because the expected text belongs to the cell
    // the key has led to.
    QCOMPARE(QString("%1,%2").arg(f.items().row()).arg(f.items().col()), cell);
    QCOMPARE(f.w().txtEntry->text(), text);
    QCOMPARE(testsupport::lastMessage().text, message);
    if (!message.isEmpty()) {
      QCOMPARE(testsupport::lastMessage().title, QString());
      QCOMPARE(testsupport::lastMessage().icon, ui::Icon::None);
    }
  }

  void lookUpsFillTheRow() {
    BuildFixture f;
    f.openPackage("PKG-BTL");
    f.w().cmdItemOption[0]->click();
    // The department is entered before the code, since the look-up depends on it: without one the
    // code would be passed over and nothing filled in.
    f.key(1, 1, "CS");
    f.key(1, 2, "20041");
    QCOMPARE(f.item(1, frmBuildPackage::ColDescription), QString("URINARY CATHETER FR 16"));
    QCOMPARE(f.item(1, frmBuildPackage::ColQuantity), QString("1"));
    QCOMPARE(f.item(1, frmBuildPackage::ColLocation), QString("21"));
    QCOMPARE(f.item(1, frmBuildPackage::ColKind), QString("CS"));
    f.key(1, 4, "2");
    // Return on the quantity has completed row 1 and added row 2, which makes three with row 0.
    QCOMPARE(f.items().rows(), 3);
    // The package grid numbers its rows without a leading blank.
    QCOMPARE(f.item(1, 0), QString("1"));
    QCOMPARE(f.item(2, 0), QString("2"));
    f.key(2, 1, "PH");
    f.key(2, 2, "10011");
    QCOMPARE(f.item(2, frmBuildPackage::ColKind), QString("PH"));
    f.key(2, 4, "3");
    // The department changes to a service's: the stock columns stay.
    f.key(2, 1, "DR");
    f.key(2, 2, "D004");
    QCOMPARE(f.item(2, frmBuildPackage::ColDescription), QString("NEWBORN RESUSCITATION"));
    // A look-up fills in 1 for a new row, but the 3 entered before the change of department must
    // survive it.
    QCOMPARE(f.item(2, frmBuildPackage::ColQuantity), QString("3"));
    // This 20 is left over from the look-up of 10011 and does not come from the service D004.
    QCOMPARE(f.item(2, frmBuildPackage::ColLocation), QString("20"));
  }

  void savedItemsAreTheOnesThePickerLists() {
    BuildFixture f;
    // The doubled apostrophe is SQL's way to write one inside a text. The name is chosen so that
    // the look-up and the save must both cope with an apostrophe in a description.
    f.run(
        "INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, RateA, "
        "Status) VALUES ('DR', 'D099', 'MOTHER''S ROOM FEE', 'RMF', 750, 'A')");
    f.openPackage("PKG-NSD");
    // The package also has a stored item CS00310, but with status I, and such an item is not shown
    // when the package is opened.
    QCOMPARE(f.codes(), (QStringList{"D001", "PH00210"}));
    f.w().cmdItemOption[0]->click();
    // Two items are shown, so Add Item goes to a new third row and places the editor on its
    // department.
    QCOMPARE(f.items().row(), 3);
    QCOMPARE(f.items().col(), 1);
    QVERIFY(f.w().txtEntry->isVisible());
    f.key(3, 1, "DR");
    f.key(3, 2, "D099");
    f.key(3, 4, "2");
    f.w().cmdItemOption[1]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Package Item(s) successfully saved!"));
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
    QCOMPARE(f.w().tabPackage->currentIndex(), 0);
    QVERIFY(!f.w().tabPackage->isTabEnabled(1));
    // CS00310 was inactive before the save and must stay so. The two items already shown remain
    // active, and D099 joins them.
    QCOMPARE(f.savedItems("PKG-NSD"), (QStringList{"CS00310:I", "D001:A", "D099:A", "PH00210:A"}));
    const db::Recordset saved = f.connection().open(
        "SELECT Description, Quantity, Amount, UserID FROM BUILD_FILE..tbCoPackageItems WHERE ItemID = 'D099'");
    QCOMPARE(saved.text("Description"), QString("MOTHER'S ROOM FEE"));
    // The amount is the rate times the quantity, 750 * 2 = 1500, and not the rate alone.
    QCOMPARE(saved.money("Amount"), db::Money::whole(1500));
    QCOMPARE(saved.text("UserID"), QString("DR01"));

    // The picker is a separate window, so what it lists comes from the saved rows and not from the
    // entry grid. It has to load its packages and be set to the right row before the click that
    // lists the items.
    charges::frmListPackage picker(f.context);
    picker.Form_Load();
    picker.mshflexPackage->setRow(picker.mshflexPackage->findRow(charges::frmListPackage::PackageID, "PKG-NSD"));
    picker.mshflexPackage_Click();
    QCOMPARE(picker.mshflexPackageItems->findRow(charges::frmListPackage::ItemCode, "D099"), 1);
    QCOMPARE(picker.mshflexPackageItems->textMatrix(1, charges::frmListPackage::ItemAmount), QString("1500"));
  }

  void removedItemIsDroppedOnSave() {
    BuildFixture f;
    f.openPackage("PKG-CS");
    // Row 2 holds D002. Add Item is not clicked first, so removing by the button also works on a
    // package that was only opened.
    f.items().setRow(2);
    const QStringList before = f.codes();
    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    testsupport::queueAnswers({ui::Answer::No});
    f.w().cmdItemOption[2]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Are you sure to delete the item?"));
    QCOMPARE(f.codes(), before);
    testsupport::queueAnswers({ui::Answer::Yes});
    f.w().cmdItemOption[2]->click();
    // Only the first four codes are compared, so the check does not depend on whether a blank row
    // follows them.
    QCOMPARE(f.codes().mid(0, 4), (QStringList{"CS00412", "482", "491", "PH00210"}));
    // PH00210 was number 5 before the removal, so the rows below the removed one have moved up and
    // been renumbered.
    QCOMPARE(f.item(4, 0), QString("4"));
    f.w().cmdItemOption[1]->click();
    QCOMPARE(f.savedItems("PKG-CS"), (QStringList{"CS00412:A", "D002:I", "482:A", "491:A", "PH00210:A"}));
  }

  void refusals() {
    BuildFixture f;
    f.openPackage("PKG-BTL");
    f.w().cmdItemOption[2]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Row cannot be deleted because there are no entries yet."));
    QCOMPARE(testsupport::lastMessage().title, QString("MESSAGE"));
    // The first row has a department but no code. It makes the whole save fail: the complete
    // second row is not stored either, as the empty list below shows.
    f.setRows({"DR||", "DR|D003|EPISIOTOMY AND REPAIR|1"});
    f.w().cmdItemOption[1]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Can't Save a blank item!! Enter a package item first."));
    QCOMPARE(f.savedItems("PKG-BTL"), QStringList());
    // Removing the only row blanks it.
    f.setRows({"DR|D003|EPISIOTOMY AND REPAIR|1"});
    testsupport::queueAnswers({ui::Answer::Yes});
    f.w().cmdItemOption[2]->click();
    // The grid keeps one row for entries, so removing the last one empties it and the row count
    // stays at 2.
    QCOMPARE(f.items().rows(), 2);
    QCOMPARE(f.item(1, frmBuildPackage::ColCode), QString());
  }

  void failedSaveKeepsThePackagesItems() {
    BuildFixture f;
    f.openPackage("PKG-NSD");
    // The table is dropped after the package has been opened, so the opening works and the failure
    // belongs to the save.
    f.run("DROP TABLE INVENTORY..tbInvMaster");
    f.w().cmdItemOption[1]->click();
    QVERIFY(testsupport::lastMessage().text.endsWith("Please notify your IT department."));
    // The stored items and their statuses must be as they were before the click, with nothing half
    // saved. The details tab also stays open with its rows, so the entries are not lost.
    QCOMPARE(f.savedItems("PKG-NSD"), (QStringList{"CS00310:I", "D001:A", "PH00210:A"}));
    QCOMPARE(f.w().tabPackage->currentIndex(), 1);
    QCOMPARE(f.codes(), (QStringList{"D001", "PH00210"}));
  }

  void f3DeletesTheCurrentRow() {
    BuildFixture f;
    f.openPackage("PKG-NSD");
    // Opened for viewing: the stored items stay until Add Item.
    f.items().setRow(1);
    // No answer is queued anywhere in this test, so F3 is expected to work without a question,
    // unlike the delete button.
    QTest::keyClick(f.w().mshflexPackage, Qt::Key_F3);
    QCOMPARE(f.codes().mid(0, 2), (QStringList{"D001", "PH00210"}));
    f.w().cmdItemOption[0]->click();
    f.items().setRow(1);
    f.w().editor().EnterCell();
    QTest::keyClick(f.w().txtEntry, Qt::Key_F3);
    // F3 blanks the row where it stands, and PH00210 stays in row 2. The delete button, in
    // contrast, closes the gap and renumbers.
    QCOMPARE(f.item(1, frmBuildPackage::ColCode), QString());
    QCOMPARE(f.codes().mid(1, 1), QStringList{"PH00210"});
  }

  void toolbarOpensTheWindowForRightEighteen() {
    BuildFixture f;
    // The fixture's own window is dropped first, so that the only package window in this test is
    // the one the menu opens.
    f.window_.reset();
    mdiDRMenu& menu = f.withMainWindow();
    // The handler has to be registered before the click that opens the dialog. The cast relies on
    // the name: only a frmBuildPackage may reach it. It gives 0 for the expected title and package
    // list, and -1 for anything else.
    testsupport::onDialog("frmBuildPackage", [](QDialog& d) {
      auto& w = static_cast<frmBuildPackage&>(d);
      return w.windowTitle() == "Package Entry" && w.mshflexPackage->rows() == 4 ? 0 : -1;
    });
    menu.Toolbar1_ButtonClick("Build");
    QVERIFY(testsupport::messages().isEmpty());
    // The new list of rights has no 18 in it. The same menu is used for the second click, so the
    // refusal shows that the rights are read again and not kept from the first.
    f.run("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|10|16' WHERE EmployeeID = 'DR01'");
    menu.Toolbar1_ButtonClick("Build");
    QCOMPARE(testsupport::lastMessage().text, QString("Sorry you don't have access right to build DR Packages."));
  }
};

STATION_TEST(PackageBuildTest);
#include "PackageBuildTest.moc"
