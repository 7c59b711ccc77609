// The package picker over a charge grid, its specimen step and the unit price
// of a package line.
#include "ChargeFixture.h"
#include "PackageModel.h"
#include "PackagePicker.h"
#include "SystemParameters.h"
#include "TestRegistry.h"
#include "frmListPackage.h"
#include "frmSpecimenEntry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using charges::ColAmount;
using charges::ColCode;
using charges::ColDept;
using charges::ColDosage;
using charges::ColListPrice;
using charges::ColLocation;
using charges::ColPackage;
using charges::ColQuantity;
using charges::ColUnitPrice;
using charges::frmListPackage;

namespace {

// The package's items in the picker's order, their codes.
QStringList itemCodes(const ui::FlexGrid& items) {
  // Items that are left out keep their row in the picker, so their codes are in this list too.
  QStringList codes;
  for (int row = 1; row < items.rows(); ++row) codes << items.textMatrix(row, frmListPackage::ItemCode);
  return codes;
}

// The picker over the post-charges window of 2612003, its packages listed.
struct PickerFixture : ChargeFixture {
  // The picker works on the window's own grids, so the window is opened first and both grids are
  // set before Form_Load.
  PickerFixture() {
    open("0041203", "2612003");
    picker = std::make_unique<frmListPackage>(context, window.get());
    picker->SourceGrid = window->mshflexEntry;
    picker->PackageGrid = window->mshflexPackageItems;
    picker->Form_Load();
    picker->show();
  }

  // A three-item package of services, none of them stock.
  void threeItemPackage() {
    // The doubled apostrophe is SQL's way of writing one inside a quoted string.
    run("INSERT INTO BUILD_FILE..tbCoADmPackage (PackageID, Package, Amount, Status, PackageGroup) "
        "VALUES ('PKG-T3', 'MOTHER''S CARE PACKAGE', 4700, 'A', 2)");
    // Code, description, quantity and amount. The amount covers the whole quantity: D006 has 3 for
    // 3600, which makes a unit price of 1200.
    const char* items[][4] = {{"D005", "NON-STRESS TEST", "1", "800"},
                              {"D006", "LABOR ROOM FEE PER 8 HOURS", "3", "3600"},
                              {"D007", "USE OF INFANT WARMER PER DAY", "1", "500"}};
    for (const auto& item : items)
      run("INSERT INTO BUILD_FILE..tbCoPackageItems (PackageID, RevenueID, ItemID, Description, Quantity, Amount, "
          "SectionID, RecordStatus) VALUES ('PKG-T3', 'DR', ?, ?, ?, ?, 'DR', 'A')",
          {item[0], item[1], item[2], item[3]});
    // The constructor has already listed the packages, so the list is loaded again to show PKG-T3.
    picker->Form_Load();
  }

  // Setting the row alone loads nothing; the click handler reads the selected row, so both steps
  // are needed in this order. The id is the failure text, to show which package was missing.
  void clickPackage(const QString& id) {
    const int row = picker->mshflexPackage->findRow(frmListPackage::PackageID, id);
    QVERIFY2(row > 0, qPrintable(id));
    picker->mshflexPackage->setRow(row);
    picker->mshflexPackage_Click();
  }
  void clickItem(const QString& code) {
    const int row = picker->mshflexPackageItems->findRow(frmListPackage::ItemCode, code);
    QVERIFY2(row > 0, qPrintable(code));
    picker->mshflexPackageItems->setRow(row);
    picker->mshflexPackageItems_Click();
  }
  // "1" marks an item that Accept will copy, "2" one that is left out.
  QString status(const QString& code) {
    const int row = picker->mshflexPackageItems->findRow(frmListPackage::ItemCode, code);
    return picker->mshflexPackageItems->textMatrix(row, frmListPackage::ItemStatus);
  }
  // Reads the charge grid below its headings, unlike itemCodes, which reads the picker's own item
  // grid.
  QStringList column(int col) {
    QStringList texts;
    for (int row = 1; row < grid().rows(); ++row) texts << cell(row, col);
    return texts;
  }
  // The glucose test's two specimens: the nurse double-clicks serum.
  static void pickSerum() {
    // Only registers what to do when the dialog opens, so it must be called before the click on a
    // package with the glucose test. The double-click takes the specimen of the selected row, and
    // Enter then confirms it.
    testsupport::onDialog("frmSpecimenEntry", [](QDialog& d) {
      auto& specimen = static_cast<charges::frmSpecimenEntry&>(d);
      specimen.grdSpecimen->setRow(specimen.grdSpecimen->findRow(1, "SERUM"));
      emit specimen.grdSpecimen->dblClick();
      specimen.cmdEnter->click();
      return int(QDialog::Accepted);
    });
  }

  // A member of the derived struct is destroyed before those of ChargeFixture, so the picker goes
  // before the window whose grids it uses.
  std::unique_ptr<frmListPackage> picker;
};

}  // namespace

// Tests the unit price function on its own, then the picker from the click on a package to Accept,
// and last the specimen dialog by itself. Each test that needs a window builds its own fixture, so
// grids, stock and settings don't carry over. A setting changed within a test counts only after
// the context's parameters or hospital info are loaded again, and a dialog's handler is registered
// before the click that opens it.
class PackagePickerTest : public QObject {
  Q_OBJECT

 private slots:
  // The price is amount divided by quantity, written with at most 15 significant digits: 100 / 3
  // gives two digits before the point and thirteen after it.
  void unitPrice_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::newRow("thirds") << "100"
                            << "3"
                            << "33.3333333333333";
    QTest::newRow("whole") << "100"
                           << "4"
                           << "25";
    QTest::newRow("two thirds rounds up") << "2"
                                          << "3"
                                          << "0.666666666666667";
    // Zeros in front of the first 3 don't count towards the 15 digits.
    QTest::newRow("small quotient keeps 15 digits") << "0.01"
                                                    << "3"
                                                    << "0.00333333333333333";
    QTest::newRow("decimal quantity") << "2"
                                      << "0.3"
                                      << "6.66666666666667";
    // Reading stops at the comma, so the amount counts as 1 and not as 1500.
    QTest::newRow("grouped amount reads its leading number") << "1,500.00"
                                                             << "1"
                                                             << "1";
    QTest::newRow("four decimals") << "999999.9999"
                                   << "1"
                                   << "999999.9999";
    // The amount has 16 significant digits; rounding to 15 carries through all the nines to 20,
    // and the zeros after the point are dropped.
    QTest::newRow("carry into the whole part") << "19.99999999999999"
                                               << "1"
                                               << "20";
    // A blank amount counts as 0, and 0 / 2 is still a price, unlike a blank quantity, which gives
    // none.
    QTest::newRow("blank amount") << ""
                                  << "2"
                                  << "0";
  }
  void unitPrice() {
    QFETCH(QString, amount);
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QCOMPARE(charges::PackageUnitPrice(amount, quantity), std::optional<QString>(price));
  }

  // Zero, blank and text leave nothing to divide by. A negative quantity could be divided by but
  // gets no price either.
  void noUnitPriceWithoutQuantity_data() {
    QTest::addColumn<QString>("quantity");
    QTest::newRow("zero") << "0";
    QTest::newRow("blank") << " ";
    QTest::newRow("not a number") << "ONE";
    QTest::newRow("negative") << "-2";
  }
  void noUnitPriceWithoutQuantity() {
    QFETCH(QString, quantity);
    // No price is std::nullopt, kept apart from a price of "0".
    QCOMPARE(charges::PackageUnitPrice("100", quantity), std::nullopt);
  }

  void listsTheDeliveryRoomsActivePackages() {
    PickerFixture f;
    QCOMPARE(f.picker->mshflexPackage->textMatrix(0, frmListPackage::PackageID), QString("Code"));
    // The heading row and two packages.
    QCOMPARE(f.picker->mshflexPackage->rows(), 3);
    QCOMPARE(f.picker->mshflexPackage->textMatrix(1, frmListPackage::PackageID), QString("PKG-CS"));
    QCOMPARE(f.picker->mshflexPackage->textMatrix(2, frmListPackage::PackageID), QString("PKG-NSD"));
    // cmdOption[1] is Accept, which stays off until a package has been clicked.
    QVERIFY(!f.picker->cmdOption[1]->isEnabled());
  }

  // The tagged package of 2612003 into an empty grid: the short suture is left
  // out, the glucose test asks for its specimen, the rest fills row 1 and follows.
  void acceptFillsAnEmptyGrid() {
    PickerFixture f;
    PickerFixture::pickSerum();
    // The stock check and the specimen question both run in this click, before Accept.
    f.clickPackage("PKG-CS");
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text,
             QString("There is no stock left for CHROMIC CATGUT 2-0 SUTURE. The item will not be included in the "
                     "request."));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Critical);
    // Only one dialog: 482 has a single specimen and gets WB unasked, while 491 has two and needs
    // the nurse.
    QCOMPARE(ui::ModalRunner::shownDialogs(), QStringList{"frmSpecimenEntry"});
    ui::FlexGrid& items = *f.picker->mshflexPackageItems;
    // The short suture keeps its row among the items and is only marked "2", so five items are
    // listed and four are copied.
    QCOMPARE(itemCodes(items), (QStringList{"CS00412", "D002", "482", "491", "PH00210"}));
    QCOMPARE(f.status("CS00412"), QString("2"));
    QCOMPARE(items.textMatrix(4, frmListPackage::ItemSpecimen), QString("SR"));
    QCOMPARE(items.textMatrix(3, frmListPackage::ItemSpecimen), QString("WB"));
    QCOMPARE(items.textMatrix(3, frmListPackage::ItemDosage), QString("HEM"));
    QCOMPARE(f.picker->lblInfo[2]->text(), QString("Gross: 65000"));
    QVERIFY(f.picker->cmdOption[1]->isEnabled());

    f.picker->cmdOption[1]->click();
    QVERIFY(!f.picker->isVisible());
    // The first item goes into the blank row 1 and three rows are added; column 0 numbers them.
    QCOMPARE(f.column(0), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(f.column(ColCode), (QStringList{"D002", "482", "491", "PH00210"}));
    QCOMPARE(f.column(ColDept), (QStringList{"DR", "LB", "LB", "PH"}));
    QCOMPARE(f.column(ColPackage), QStringList(4, "PKG-CS"));
    QCOMPARE(f.cell(4, ColQuantity), QString("3"));
    QCOMPARE(f.cell(4, ColAmount), QString("100"));
    // PH00210 has an amount of 100 for a quantity of 3, and the list price gets the same quotient.
    QCOMPARE(f.cell(4, ColUnitPrice), QString("33.3333333333333"));
    QCOMPARE(f.cell(4, ColListPrice), QString("33.3333333333333"));
    QCOMPARE(f.cell(4, ColLocation), QString("20"));
    QCOMPARE(f.cell(2, ColDosage), QString("HEM"));
    // The package grid is the caller's; the picker leaves it as it was.
    QCOMPARE(f.window->mshflexPackageItems->textMatrix(1, 1), QString());
  }

  void openingFunctionShowsThePickerOverTheGrids() {
    PickerFixture f;
    // Drops the fixture's own picker, so the one made by OpenPackagePicker is alone on these
    // grids.
    f.picker.reset();
    testsupport::onDialog("frmListPackage", [](QDialog& d) {
      auto& picker = static_cast<frmListPackage&>(d);
      picker.mshflexPackage->setRow(picker.mshflexPackage->findRow(frmListPackage::PackageID, "PKG-NSD"));
      picker.mshflexPackage_Click();
      picker.cmdOption[1]->click();
      return int(QDialog::Accepted);
    });
    // The handler above works the dialog during this call, so the grid can be checked right after
    // it.
    charges::OpenPackagePicker(f.context, "2612003", *f.window->mshflexEntry, *f.window->mshflexPackageItems,
                               f.window.get());
    QCOMPARE(f.column(ColCode), (QStringList{"D001", "PH00210"}));
    QCOMPARE(f.cell(2, ColUnitPrice), QString("85"));
  }

  // From the post-charges window's own button: the accepted items stand in the
  // grid tinted apart from the nurse's own line, which keeps its colour.
  // The "..." beside the specimen box shows the list and gives the keys to
  // the box, wherever they were.
  void theSpecimenSearchGivesTheKeysToItsBox() {
    ChargeFixture f;
    charges::frmSpecimenEntry specimen(f.context);
    specimen.setItemID("491");
    specimen.LoadData();
    QVERIFY(specimen.Morethan1());
    specimen.show();
    specimen.activateWindow();
    // Qt reports a focus widget only for an active window, so the test waits before it looks at
    // the focus.
    QVERIFY(QTest::qWaitForWindowActive(&specimen));
    // Puts the focus elsewhere first; otherwise the box might have had it already and the last
    // check would prove nothing.
    specimen.cmdEnter->setFocus();
    specimen.cmdSearch->click();
    QVERIFY(specimen.grdSpecimen->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(specimen.txtSpecimen));
  }

  void viewDrPackagesFillsAndTintsTheGrid() {
    ChargeFixture f;
    charges::frmCharge& window = f.open("0041203", "2612003");
    // Taken before the picker opens, as the colour to compare the package rows with.
    const QColor plain = window.mshflexEntry->cellBackColor(1, ColCode);
    testsupport::onDialog("frmListPackage", [](QDialog& d) {
      auto& picker = static_cast<frmListPackage&>(d);
      picker.mshflexPackage->setRow(picker.mshflexPackage->findRow(frmListPackage::PackageID, "PKG-NSD"));
      picker.mshflexPackage_Click();
      picker.cmdOption[1]->click();
      return int(QDialog::Accepted);
    });
    window.Command1[1]->click();
    QCOMPARE(ui::ModalRunner::shownDialogs(), QStringList{"frmListPackage"});
    QCOMPARE(window.mshflexEntry->textMatrix(1, ColCode), QString("D001"));
    QCOMPARE(window.mshflexEntry->textMatrix(2, ColCode), QString("PH00210"));
    for (int row : {1, 2}) {
      QVERIFY(window.IsPackageRow(row));
      QVERIFY(window.mshflexEntry->cellBackColor(row, ColCode) != plain);
    }
  }

  // Accept's refusals in their order over one three-item package; a refusal
  // leaves the grid and the picker as they were.
  void acceptRefusals_data() {
    // Codes clicked out before Accept. An empty message in a data row means that Accept goes
    // through.
    QTest::addColumn<QStringList>("leftOut");
    QTest::addColumn<QString>("row1");  // department|package of grid row 1
    QTest::addColumn<QString>("row2");
    QTest::addColumn<bool>("dontMix");
    QTest::addColumn<QString>("message");
    // The ordinary charge in row 1 would be refused as well, so this shows that the check for an
    // empty selection comes first.
    QTest::newRow("every item left out") << QStringList{"D005", "D006", "D007"} << "DR|"
                                         << "" << true << "Please select package items.";
    QTest::newRow("ordinary charge in row 1") << QStringList() << "DR|"
                                              << "" << true << "Please don't mix non-package and package items.";
    // The package stands in row 2, so the search for an earlier charge goes past row 1, and it
    // applies even when mixing is allowed.
    QTest::newRow("package already charged, mixing allowed")
        << QStringList() << "DR|"
        << "DR|PKG-T3" << false << "Package was previously added to the list of charges.";
    // The same package in row 1 is reported as already added, not as a mix of packages.
    QTest::newRow("package already charged first")
        << QStringList() << "DR|PKG-T3"
        << "" << true << "Package was previously added to the list of charges.";
    QTest::newRow("another package in row 1")
        << QStringList() << "PH|PKG-CS"
        << "" << true << "Please don't mix two or more packages in a single chargeslip.";
    QTest::newRow("ordinary charge, mixing allowed") << QStringList{"D006"} << "DR|"
                                                     << "" << false << "";
    // Mixing is barred here, yet with row 1 blank the ordinary charge in row 2 doesn't stop
    // Accept.
    QTest::newRow("blank row 1, ordinary charge in row 2") << QStringList() << ""
                                                           << "DR|" << true << "";
  }
  void acceptRefusals() {
    QFETCH(QStringList, leftOut);
    QFETCH(QString, row1);
    QFETCH(QString, row2);
    QFETCH(bool, dontMix);
    QFETCH(QString, message);
    PickerFixture f;
    f.setting("DontMixPackages", dontMix ? "1" : "0");
    // The picker was built on this same context, so loading the parameters again is enough for it
    // to see the new value.
    f.context.Parameters.LoadParameters(f.context);
    f.threeItemPackage();
    // The part before the bar is the department and the part after it the package, so "DR|" makes
    // an ordinary charge and "" leaves the row blank.
    const auto put = [&](int row, const QString& spec) {
      if (spec.isEmpty()) return;
      f.grid().setTextMatrix(row, ColDept, spec.section('|', 0, 0));
      f.grid().setTextMatrix(row, ColCode, "X" + QString::number(row));
      f.grid().setTextMatrix(row, ColPackage, spec.section('|', 1, 1));
    };
    // The grid starts with the headings and one blank row, so row 2 has to be added before it can
    // be filled.
    if (!row2.isEmpty()) f.grid().setRows(3);
    put(1, row1);
    put(2, row2);
    const int rowsBefore = f.grid().rows();
    f.clickPackage("PKG-T3");
    for (const QString& code : leftOut) f.clickItem(code);
    f.picker->cmdOption[1]->click();
    if (!message.isEmpty()) {
      QCOMPARE(testsupport::lastMessage().text, message);
      QVERIFY(f.picker->isVisible());
      QCOMPARE(f.grid().rows(), rowsBefore);
      return;
    }
    QVERIFY(testsupport::messages().isEmpty());
    QVERIFY(!f.picker->isVisible());
    const int copied = 3 - int(leftOut.size());
    // A blank row 1 takes the first item, which saves one new row: 3 + 3 - 1 = 5. With row 1 in
    // use and D006 left out, it is 2 + 2 = 4.
    QCOMPARE(f.grid().rows(), row1.isEmpty() ? rowsBefore + copied - 1 : rowsBefore + copied);
    // D007 comes last in the picker's order and is in both accepted cases.
    QCOMPARE(f.cell(f.grid().rows() - 1, ColCode), QString("D007"));
    QCOMPARE(f.cell(f.grid().rows() - 1, ColPackage), QString("PKG-T3"));
  }

  void clicksLeaveItemsOutAndBack() {
    PickerFixture f;
    f.threeItemPackage();
    f.clickPackage("PKG-T3");
    // A click switches an item between copied and left out, and the description turns red while it
    // is out.
    f.clickItem("D006");
    QCOMPARE(f.status("D006"), QString("2"));
    const int row = f.picker->mshflexPackageItems->findRow(frmListPackage::ItemCode, "D006");
    QCOMPARE(f.picker->mshflexPackageItems->cellForeColor(row, frmListPackage::ItemDescription), QColor(255, 0, 0));
    f.clickItem("D006");
    QCOMPARE(f.status("D006"), QString("1"));
    f.setting("NoPackageItemExclude", "1");
    f.context.Parameters.LoadParameters(f.context);
    // With NoPackageItemExclude loaded the click changes nothing. The picker wasn't reopened, so
    // the parameter is looked up at the click.
    f.clickItem("D006");
    QCOMPARE(f.status("D006"), QString("1"));
  }

  void incompletePackageCannotBeAccepted() {
    PickerFixture f;
    f.setting("DRDontAllowINCPackage", "1");
    f.context.Parameters.LoadParameters(f.context);
    // Needed although nothing is accepted, because the click on PKG-CS still opens the specimen
    // dialog.
    PickerFixture::pickSerum();
    f.clickPackage("PKG-CS");
    QVERIFY(!f.picker->cmdOption[1]->isEnabled());
    // The suture was left out for lack of stock, and a click can't bring it back, so the package
    // stays incomplete and Accept stays off.
    f.clickItem("CS00412");
    f.clickItem("D002");
    QVERIFY(!f.picker->cmdOption[1]->isEnabled());
    QCOMPARE(f.status("CS00412"), QString("2"));
  }

  void stockChecksOnlyWithZeroOnHandOn() {
    PickerFixture f;
    f.hospital("AllowZeroOnHand", 0);
    f.run("UPDATE STATION..tbNursing_Settings SET DRShowLabSpecimen = 0");
    // Loads both changes. With the stock check off the suture stays in, and with DRShowLabSpecimen
    // at 0 no dialog opens, so no handler is registered here.
    LoadHospitalInfo(f.context);
    f.clickPackage("PKG-CS");
    QVERIFY(testsupport::messages().isEmpty());
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    QCOMPARE(f.status("CS00412"), QString("1"));
  }

  // Moving the list with the keys loads nothing: Accept copies the clicked package.
  void acceptCopiesTheClickedPackage() {
    PickerFixture f;
    f.threeItemPackage();
    f.clickPackage("PKG-T3");
    // Only moves the selection, without the click handler, so the items of PKG-T3 stay loaded
    // while PKG-NSD is highlighted.
    f.picker->mshflexPackage->setRow(f.picker->mshflexPackage->findRow(frmListPackage::PackageID, "PKG-NSD"));
    f.picker->cmdOption[1]->click();
    QCOMPARE(f.column(ColCode), (QStringList{"D006", "D005", "D007"}));
    QCOMPARE(f.column(ColPackage), QStringList(3, "PKG-T3"));
    // Row 1 is D006: 3600 / 3 = 1200.
    QCOMPARE(f.cell(1, ColUnitPrice), QString("1200"));
  }

  void itemWithoutQuantityIsLeftOut() {
    PickerFixture f;
    f.threeItemPackage();
    // Changed after the packages were listed and still seen, because the items are read when the
    // package is clicked.
    f.run("UPDATE BUILD_FILE..tbCoPackageItems SET Quantity = 0 WHERE ItemID = 'D005'");
    f.clickPackage("PKG-T3");
    QCOMPARE(f.status("D005"), QString("2"));
    // An item without a quantity has no unit price, so a click doesn't bring it back, unlike one
    // the nurse left out.
    f.clickItem("D005");
    QCOMPARE(f.status("D005"), QString("2"));
    f.picker->cmdOption[1]->click();
    QCOMPARE(f.column(ColCode), (QStringList{"D006", "D007"}));
  }

  void legendAndCloseLeaveTheGrid() {
    PickerFixture f;
    f.threeItemPackage();
    f.clickPackage("PKG-T3");
    f.picker->imgLegend[0]->click();
    QVERIFY(!f.picker->isVisible());
    // Still the headings and the blank row, so closing copied nothing of the loaded package.
    QCOMPARE(f.grid().rows(), 2);
    QCOMPARE(f.cell(1, ColDept), QString());
  }

  // (exam) -> specimen chosen at once, list shown, text box.
  void specimenLookUp_data() {
    QTest::addColumn<QString>("exam");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("more");
    QTest::addColumn<QString>("text");
    QTest::newRow("one specimen") << "482"
                                  << "WB" << false << "WHOLE BLOOD (EDTA)";
    QTest::newRow("two specimens") << "491"
                                   << "" << true << "";
    // Nothing is chosen and there is no list to choose from; the box stays open for typing.
    QTest::newRow("no specimen") << "487"
                                 << "" << false << "";
    QTest::newRow("link without specimen") << "900"
                                           << "47" << false << "NONE";
    // The specimen's ID is kept even though no name is found for it, so the box says NONE.
    QTest::newRow("specimen not in the catalogue") << "901"
                                                   << "BM" << false << "NONE";
  }
  void specimenLookUp() {
    QFETCH(QString, exam);
    QFETCH(QString, chosen);
    QFETCH(bool, more);
    QFETCH(QString, text);
    ChargeFixture f;
    // Exam 900 gets a link with no specimen, and 901 one whose specimen isn't in the catalogue.
    f.run("INSERT INTO BUILD_FILE..tbCoLabSpecimenExam (LabExamID, SpecimenID) VALUES (900, NULL), (901, 'BM')");
    charges::frmSpecimenEntry w(f.context);
    w.setItemID(exam);
    w.LoadData();
    QCOMPARE(w.SelectedSpecimenID, chosen);
    QCOMPARE(w.Morethan1(), more);
    QCOMPARE(w.txtSpecimen->text(), text);
    // The box is locked exactly when a specimen was chosen at once.
    QCOMPARE(w.txtSpecimen->isReadOnly(), !chosen.isEmpty());
    if (more) {
      // This grid has no heading row: both rows are specimens, sorted by name, which is why SERUM
      // is row 1. Column 0 is hidden by its zero width.
      QCOMPARE(w.grdSpecimen->rows(), 2);
      QCOMPARE(w.grdSpecimen->textMatrix(0, 1), QString("PLASMA (FLUORIDE)"));
      QCOMPARE(w.grdSpecimen->textMatrix(1, 1), QString("SERUM"));
      QCOMPARE(w.grdSpecimen->colWidth(0), 0);
    }
  }

  void specimenListReturnsWhenTheTextIsCleared() {
    ChargeFixture f;
    charges::frmSpecimenEntry w(f.context);
    w.setItemID("491");
    w.LoadData();
    w.show();
    w.grdSpecimen->setRow(1);
    emit w.grdSpecimen->dblClick();
    QCOMPARE(w.SelectedSpecimenID, QString("SR"));
    QCOMPARE(w.txtSpecimen->text(), QString("SERUM"));
    QVERIFY(!w.grdSpecimen->isVisible());
    // With a specimen chosen, the search button doesn't open the list; the text has to be cleared
    // first.
    w.cmdSearch->click();
    QVERIFY(!w.grdSpecimen->isVisible());
    w.txtSpecimen->clear();
    QVERIFY(w.grdSpecimen->isVisible());
    // The list comes back with its first row selected, not the SERUM row picked before.
    QCOMPARE(w.grdSpecimen->row(), 0);
    // Clearing the text doesn't clear the choice: SR remains selected after the list has returned.
    QCOMPARE(w.SelectedSpecimenID, QString("SR"));
  }
};

STATION_TEST(PackagePickerTest);
#include "PackagePickerTest.moc"
