// Enter in the code column: what each kind of department looks up, the checks
// that refuse an item, and the price, amount and receivable code of the line.
#include "ChargeFixture.h"
#include "TestRegistry.h"
#include "frmDoctorsFee.h"
#include "frmMarkUp.h"

#include <QCheckBox>
#include <QPushButton>

using namespace charges;

namespace {

// Both texts are compared whole with the last message, so the space before the line break and the
// \r\n itself are part of what is expected.
const QString kZeroPrice =
    "Record(s) indicate that the amount of the item is zero! \r\nPlease contact EDP for further assistance.";
const QString kNoFee = "No Record(s) found in the Doctor's Fee table! \r\nPlease contact EDP for further assistance.";

// A pharmacy item keyed on row 1 of 2612001's window, with dosages shown.
void keyWithDosage(ChargeFixture& f, const QString& item, const QString& dosage) {
  f.setting("DRShowDosagePostMedicines", "1");
  f.open("0041201", "2612001");
  f.key(1, ColDept, "PH");
  // The dosage pick is arranged before the code is keyed, because Enter in the code column is what
  // runs the look-up and asks for the dosage.
  PickDosage(dosage);
  f.key(1, ColCode, item);
}

}  // namespace

// Each test builds its own ChargeFixture, puts hospital settings in first, opens the window for a
// patient and visit, fills the department and then keys the code. That last key runs the whole
// look-up, so dialog handlers and picks have to be in place before it. The results are read back
// from the grid row, the last message and the list of dialogs shown.
class ChargePricingTest : public QObject {
  Q_OBJECT

 private slots:
  // (setting changed, patient, department, typed code) -> unit price, amount, AR code, message.
  void pricing_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("arCode");
    QTest::addColumn<QString>("message");
    // Takes the ten strings by position, in the order of the columns above. A list with fewer
    // entries would be read past its end.
    const auto row = [](const char* name, const QStringList& v) {
      QTest::newRow(name) << v[0] << v[1] << v[2] << v[3] << v[4] << v[5] << v[6] << v[7] << v[8] << v[9];
    };
    // The first two strings are a hospital setting and its value; left empty, the row runs on the
    // fixture's own settings.
    row("service at the room-class rate", {"", "", "0041201", "2612001", "DR", "D002", "4000", "4000", "4100-DR", ""});
    // Same department and code as the row above, so the step from 4000 to 5250.75 comes from the
    // visit alone.
    row("service for an emergency visit takes class I",
        {"", "", "0041214", "2612102B", "DR", "D002", "5250.75", "5250.75", "4100-DR", ""});
    // With no rate the line still keeps its code: the unit price stays blank, the amount is 0 and
    // the message ends in "class ." because the class it names is blank. With amounts hidden the
    // same code is refused, see refusalsWhileAmountsHidden.
    row("site without a rate class",
        {"clientname", "OPLE", "0041201", "2612001", "OX", "X001", "", "0", "4100-OX", "No rate set for room class ."});
    row("medicine at the in-patient price",
        {"", "", "0041201", "2612001", "PH", "10011", "12.75", "12.75", "4300-PH", ""});
    // Item 10011 again: 12.75 for the in-patient above, 14 here. The visit picks which of the
    // item's prices is used.
    row("medicine for a class-A visit at the out-patient price",
        {"", "", "0041213", "2612101B", "PH", "10011", "14", "14", "4300-PH", ""});
    row("company account at the company price",
        {"", "", "0041203", "2612003", "PH", "10011", "11.5", "11.5", "4300-PH", ""});
    // Same account as the row above, but item 10012 has no company price, so a missing one must
    // fall back to 3.5 and not give an empty or zero price.
    row("company account without a company price keeps the selling price",
        {"", "", "0041203", "2612003", "PH", "10012", "3.5", "3.5", "4300-PH", ""});
    // Account 2612003 pays 11.5 for this item with the setting on; switched off, it pays the same
    // 12.75 as visit 2612001.
    row("company prices switched off",
        {"IsCompanyPrice", "0", "0041203", "2612003", "PH", "10011", "12.75", "12.75", "4300-PH", ""});
    // No dialog handler is set up for this doctor: the price is filled in without a pick, and the
    // receivable code stays blank, unlike on the other lines.
    row("doctor without fees at the doctors' rate",
        {"", "", "0041201", "2612001", "MD", "1006", "5000", "5000", "", ""});
  }
  void pricing() {
    QFETCH(QString, setting);
    QFETCH(QString, value);
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    QFETCH(QString, dept);
    QFETCH(QString, code);
    QFETCH(QString, price);
    QFETCH(QString, amount);
    QFETCH(QString, arCode);
    QFETCH(QString, message);
    ChargeFixture f;
    // Written before the window is opened, so that the window and the look-up both run under the
    // changed setting.
    if (!setting.isEmpty()) f.hospital(setting, value);
    f.open(hospNum, idNum);
    f.key(1, ColDept, dept);
    f.key(1, ColCode, code);
    QCOMPARE(f.cell(1, ColCode), code);
    QCOMPARE(f.cell(1, ColQuantity), QString("1"));
    QCOMPARE(f.cell(1, ColUnitPrice), price);
    QCOMPARE(f.cell(1, ColAmount), amount);
    // A fresh line's list price equals its unit price. It is what a typed unit price is later held
    // against, so it has to be filled here. For the site without a rate both are blank.
    QCOMPARE(f.cell(1, ColListPrice), dept == "MD" ? price : f.cell(1, ColUnitPrice));
    QCOMPARE(f.cell(1, ColARCode), arCode);
    QCOMPARE(testsupport::lastMessage().text, message);
  }

  // A quantity typed before the code stays, and prices the amount; a "DR" service takes its OR section.
  void serviceKeepsItsQuantityAndTakesTheORSection() {
    ChargeFixture f;
    // Keeps the mark-up dialog away, which the last check of this test relies on. procedureMarkUp
    // leaves this setting alone and does get the dialog.
    f.hospital("IsShowMarkUp", 0);
    f.open("0041201", "2612001");
    f.key(1, ColDept, "DR");
    // Written straight into the cell, so that no quantity-column handling runs before the code is
    // keyed. The look-up must then leave the 2 alone instead of putting in its usual 1: 2 x 2500 =
    // 5000.
    f.grid().setTextMatrix(1, ColQuantity, "2");
    // Typed in lower case on purpose: the row must end up with the code as D003.
    f.key(1, ColCode, "d003");
    QCOMPARE(f.cell(1, ColCode), QString("D003"));
    QCOMPARE(f.cell(1, ColQuantity), QString("2"));
    QCOMPARE(f.cell(1, ColUnitPrice), QString("2500"));
    QCOMPARE(f.cell(1, ColAmount), QString("5000"));
    QCOMPARE(f.cell(1, ColORSection), QString("OB"));
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
  }

  // A department that is not the window's looks nothing up.
  void unlistedDepartmentLooksNothingUp() {
    ChargeFixture f;
    f.open("0041201", "2612001");
    // Set in the cell instead of keyed, which passes by the department column's own Enter handling
    // and leaves the code column to deal with a department it does not know.
    f.grid().setTextMatrix(1, ColDept, "LB");
    f.key(1, ColCode, "D002");
    // The typed code is not left in the grid either, and the row stays empty without a message or
    // a dialog.
    QCOMPARE(f.cell(1, ColCode), QString());
    QCOMPARE(f.cell(1, ColDescription), QString());
    QVERIFY(testsupport::messages().isEmpty());
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
  }

  // Covers what a completed line does to the grid as well as to its own cells: the row count goes
  // from 2 (heading and one line) to 3, while the current row stays 1 so that the quantity can be
  // typed next.
  void medicineLineCarriesNameAndLocation() {
    ChargeFixture f;
    f.open("0041201", "2612001");
    f.key(1, ColDept, "PH");
    f.key(1, ColCode, "10011");
    QCOMPARE(f.cell(1, ColDescription), QString("MEFENAMIC ACID 500 MG CAPSULE"));
    QCOMPARE(f.cell(1, ColLocation), QString("20"));
    // Complete: a new row below, and the editor on to the quantity.
    QCOMPARE(f.grid().rows(), 3);
    // Row numbers are kept as text with a leading space, and the new row gets its number when it
    // is added.
    QCOMPARE(f.cell(2, 0), QString(" 2"));
    QCOMPARE(f.grid().row(), 1);
    QCOMPARE(f.grid().col(), int(ColQuantity));
    QVERIFY(f.window->txtEntry->isVisible());
  }

  // Text that is not a code opens the pick list, and the row picked there goes on through the same
  // pricing as a typed code, ending at the 3.5 that item 10012 costs elsewhere.
  void lettersOpenThePickList() {
    ChargeFixture f;
    f.open("0041201", "2612001");
    f.key(1, ColDept, "PH");
    QStringList listed;
    // Set up before the code is keyed, because the dialog opens and closes inside that key call.
    // By the time it returns, listed has been filled.
    testsupport::onDialog("ItemPickList", [&listed](QDialog& d) {
      auto* grid = d.findChild<ui::FlexGrid*>();
      // Row 0 is the heading, so the items start at row 1.
      for (int row = 1; row < grid->rows(); ++row) listed << grid->textMatrix(row, 1);
      // Return takes the current row, so the row has to be selected first.
      grid->setRow(grid->findRow(1, "10012"));
      QTest::keyClick(grid, Qt::Key_Return);
      return d.result();
    });
    f.key(1, ColCode, "fer");
    // Only the pharmacy's active items that start with the letters.
    QCOMPARE(listed, QStringList{"10012"});
    QCOMPARE(f.cell(1, ColCode), QString("10012"));
    QCOMPARE(f.cell(1, ColUnitPrice), QString("3.5"));
  }

  // (item keyed on the row above, code) -> message; the row keeps no item.
  void medicineRefusals_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown code") << ""
                                  << "99999"
                                  << "Code does not exist.";
    QTest::newRow("inactive item") << ""
                                   << "10031"
                                   << "Record is inactive. Please check build file of items.";
    QTest::newRow("no stock left") << ""
                                   << "10012"
                                   << "FERROUS SULFATE 325 MG TABLET has no stocks left. The system can't process the "
                                      "specified item.";
    QTest::newRow("same item twice") << "10011"
                                     << "10011"
                                     << "Can't charge the same Medicine/Supply.";
  }
  void medicineRefusals() {
    QFETCH(QString, before);
    QFETCH(QString, code);
    QFETCH(QString, message);
    ChargeFixture f;
    // Done for every data row, but it only matters to the one that keys 10012; the others use
    // different items.
    f.run("UPDATE INVENTORY..tbInvOnHand SET OnHand = 0 WHERE ItemID = '10012'");
    f.open("0041201", "2612001");
    int row = 1;
    if (!before.isEmpty()) {
      f.key(row, ColDept, "PH");
      // The code goes on row 1 and row then becomes 2. That row exists because completing the
      // first line adds a new one below it.
      f.key(row++, ColCode, before);
    }
    f.key(row, ColDept, "PH");
    f.key(row, ColCode, code);
    QCOMPARE(testsupport::lastMessage().text, message);
    // A refused medicine leaves neither code nor description behind, and the cursor goes back to
    // the code column of the same row so that another code can be typed at once.
    QCOMPARE(f.cell(row, ColCode), QString());
    QCOMPARE(f.cell(row, ColDescription), QString());
    QCOMPARE(f.grid().row(), row);
    QCOMPARE(f.grid().col(), int(ColCode));
  }

  // Row 2 of the fee list, DAILY VISIT at 1000, is picked on purpose: neither the first nor the
  // highest fee, so a look-up that ignored the pick would show a different price.
  void doctorFeeIsPicked() {
    ChargeFixture f;
    f.open("0041201", "2612001");
    f.key(1, ColDept, "MD");
    QStringList fees;
    testsupport::onDialog("frmDoctorsFee", [&fees](QDialog& d) {
      // A cast to a reference throws if the dialog is of another type, so a wrong dialog fails
      // here and not through a null pointer further on.
      auto& dialog = dynamic_cast<frmDoctorsFee&>(d);
      for (int row = 1; row < dialog.mshFlexDoctorsFee->rows(); ++row)
        fees << dialog.mshFlexDoctorsFee->textMatrix(row, 1) + " " + dialog.mshFlexDoctorsFee->textMatrix(row, 2);
      dialog.mshFlexDoctorsFee->setRow(2);
      QTest::keyClick(dialog.mshFlexDoctorsFee, Qt::Key_Return);
      return d.result();
    });
    f.key(1, ColCode, "1001");
    // The extra parentheses are needed: QCOMPARE is a macro, and the commas inside the braces
    // would otherwise split the list into several arguments.
    QCOMPARE(fees, (QStringList{"CAESAREAN SECTION PROFESSIONAL FEE 35000", "DAILY VISIT 1000",
                                "NORMAL DELIVERY PROFESSIONAL FEE 15000"}));
    QCOMPARE(f.cell(1, ColDescription), QString("ALCANTARA, ROSARIO"));
    QCOMPARE(f.cell(1, ColUnitPrice), QString("1000"));
    QCOMPARE(f.cell(1, ColAmount), QString("1000"));
    QCOMPARE(f.cell(1, ColListPrice), QString("1000"));
  }

  // The fee dialog closed without a pick, on a new line after a priced one or
  // with a doctor keyed over the priced line: each opening starts without a pick,
  // so the earlier doctor's fee is never handed on and the line waits for one.
  void doctorFeeDialogClosedWithoutPick_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("rows");
    // Three rows in both cases: heading, the priced line and the row added when that line was
    // completed. The unpriced line must not add a fourth.
    QTest::newRow("a new line") << 2 << 3;
    QTest::newRow("keyed over the priced line") << 1 << 3;
  }
  void doctorFeeDialogClosedWithoutPick() {
    QFETCH(int, line);
    QFETCH(int, rows);
    ChargeFixture f;
    charges::frmCharge& w = f.open("0041201", "2612001");
    f.key(1, ColDept, "MD");
    PickDoctorsFee("DAILY VISIT");
    f.key(1, ColCode, "1001");
    // Makes sure the first line really took a fee. Without an earlier fee to hand on, the checks
    // after the second opening would prove nothing.
    QVERIFY(!f.cell(1, ColAmount).isEmpty());
    QVERIFY(w.IsChargeRowComplete(1));
    // When the priced line itself is keyed over, its department is already MD and only the code is
    // typed again.
    if (line != 1) f.key(line, ColDept, "MD");
    PickDoctorsFee("");
    f.key(line, ColCode, "1005");
    // The doctor's name is filled in even without a fee, so a description alone does not make a
    // row complete.
    QCOMPARE(f.cell(line, ColDescription), QString("FERRER, LOURDES"));
    QCOMPARE(f.cell(line, ColUnitPrice), QString());
    QCOMPARE(f.cell(line, ColAmount), QString());
    QVERIFY(!w.IsChargeRowComplete(line));
    QCOMPARE(f.grid().rows(), rows);
  }

  // Lines refused while amounts are hidden: the row is emptied but keeps its number.
  void refusalsWhileAmountsHidden_data() {
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("doctor without fees") << "DEMO"
                                         << "MD"
                                         << "1007" << kNoFee;
    QTest::newRow("service without a price") << "OPLE"
                                             << "OX"
                                             << "X001" << kZeroPrice;
  }
  void refusalsWhileAmountsHidden() {
    QFETCH(QString, site);
    QFETCH(QString, dept);
    QFETCH(QString, code);
    QFETCH(QString, message);
    ChargeFixture f;
    // This setting is what turns these lines into refusals that empty the row. With amounts shown,
    // X001 at the same site keeps its code and only gets a message, see pricing_data.
    f.hospital("IsShowAmount", 0);
    f.hospital("clientname", site);
    f.open("0041201", "2612001");
    f.key(1, ColDept, dept);
    f.key(1, ColCode, code);
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(f.cell(1, 0), QString(" 1"));
    // The department is cleared too, so the cursor returns to the department column. Medicine
    // refusals keep the department and return to the code column.
    QCOMPARE(f.cell(1, ColDept), QString());
    QCOMPARE(f.cell(1, ColCode), QString());
    QCOMPARE(f.cell(1, ColDescription), QString());
    QCOMPARE(f.grid().col(), int(ColDept));
    // The entry box has to be emptied along with the row; otherwise the refused code would still
    // stand in it over the department cell.
    QVERIFY(f.window->txtEntry->text().isEmpty());
  }

  // (mark-up picked) -> the procedure's price: its RUV, the mark-up, then the international surcharge.
  void procedureMarkUp_data() {
    QTest::addColumn<QString>("markUp");
    QTest::addColumn<QString>("price");
    // 500 more than the 6400 charged without a mark-up.
    QTest::newRow("added value") << "EMERGENCY CALL FEE"
                                 << "6900";
    // 6400 x 1.3 = 8320.
    QTest::newRow("multiplied value") << "SCHEDULED HOLIDAY (30%)"
                                      << "8320";
    QTest::newRow("no mark-up") << ""
                                << "6400";
  }
  void procedureMarkUp() {
    QFETCH(QString, markUp);
    QFETCH(QString, price);
    ChargeFixture f;
    f.open("0041201", "2612001");
    f.key(1, ColDept, "DR");
    testsupport::onDialog("frmMarkUp", [markUp](QDialog& d) {
      auto& dialog = dynamic_cast<frmMarkUp&>(d);
      // Without a mark-up the box stays unticked and no row is chosen, so the button alone closes
      // the dialog and the procedure keeps its bare price.
      if (!markUp.isEmpty()) {
        dialog.chkMarkup->setChecked(true);
        dialog.mshFlexMarkUp->setRow(dialog.mshFlexMarkUp->findRow(1, markUp));
      }
      dialog.cmdOption->click();
      return d.result();
    });
    f.key(1, ColCode, "D001");
    QCOMPARE(f.cell(1, ColUnitPrice), price);
    QCOMPARE(f.cell(1, ColAmount), price);
  }

  // TID stands for three a day, so the quantity becomes 3 and the amount 3 x 12.75 = 38.25,
  // without a quantity being typed.
  void dosageTakesItsFrequencyAsQuantity() {
    ChargeFixture f;
    keyWithDosage(f, "10011", "TID");
    QCOMPARE(f.cell(1, ColDosage), QString("TID"));
    QCOMPARE(f.cell(1, ColQuantity), QString("3"));
    QCOMPARE(f.cell(1, ColAmount), QString("38.25"));
  }

  // pricing_data accepts one unit of this item; here the dosage asks for three. The stock check
  // must therefore use the quantity taken from the dosage. A refusal clears the dosage with the
  // code but leaves the department.
  void dosageAboveTheStockEmptiesTheRow() {
    ChargeFixture f;
    keyWithDosage(f, "10012", "TID");
    QCOMPARE(testsupport::lastMessage().text,
             QString("There is no stock left for FERROUS SULFATE 325 MG TABLET. The system can't process the specified "
                     "item."));
    QCOMPARE(f.cell(1, ColDept), QString("PH"));
    QCOMPARE(f.cell(1, ColCode), QString());
    QCOMPARE(f.cell(1, ColDosage), QString());
    QCOMPARE(f.grid().col(), int(ColCode));
  }

  void failingLookUpLeavesTheRow() {
    ChargeFixture f;
    f.open("0041203", "2612003");
    f.key(1, ColDept, "PH");
    // Dropped after the department is keyed, so that the failure falls inside the code look-up.
    // The visit is a company account, for which that look-up reads this table.
    f.run("DROP TABLE INVENTORY.tbInvCompanyPrice");
    f.key(1, ColCode, "10011");
    QVERIFY(testsupport::lastMessage().text.endsWith("Please notify your IT department."));
    QCOMPARE(f.cell(1, ColDept), QString("PH"));
    // Nothing half-filled may remain: a description or code without a price would look like a line
    // still being entered. No new row is added either, so the grid stays at 2.
    QCOMPARE(f.cell(1, ColCode), QString());
    QCOMPARE(f.cell(1, ColDescription), QString());
    QCOMPARE(f.cell(1, ColUnitPrice), QString());
    QCOMPARE(f.grid().rows(), 2);
  }
};

// The .moc include below has to stay: the class uses Q_OBJECT and is defined in a .cpp file, so
// its generated code must be compiled here.
STATION_TEST(ChargePricingTest);
#include "ChargePricingTest.moc"
