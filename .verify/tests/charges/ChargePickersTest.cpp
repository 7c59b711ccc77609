// The mark-up and doctor's-fee pickers the pricing opens.
#include "ChargeFixture.h"
#include "TestRegistry.h"
#include "frmDoctorsFee.h"
#include "frmMarkUp.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using charges::frmDoctorsFee;
using charges::frmMarkUp;

namespace {

// Collects one column from the first row below the fixed header rows to the last, top to bottom,
// so a comparison with it checks the order as well as the texts. A grid with header rows only
// gives an empty list.
QStringList listed(const ui::FlexGrid& grid, int col) {
  QStringList texts;
  for (int row = grid.fixedRows(); row < grid.rows(); ++row) texts << grid.textMatrix(row, col);
  return texts;
}

}  // namespace

// Each test builds its own ChargeFixture, so a setting or row changed in one does not reach the
// next. The fixture is declared before the dialog because the dialog is built on its context and
// must be destroyed first.
class ChargePickersTest : public QObject {
  Q_OBJECT

 private slots:
  // (table, row picked, ticked) -> value, operation.
  void markUpPick_data() {
    QTest::addColumn<bool>("newTable");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("operation");
    QTest::newRow("added value") << true << "EMERGENCY CALL FEE" << true << "500" << 2;
    QTest::newRow("multiplied value") << true << "SCHEDULED HOLIDAY (30%)" << true << "0.3" << 1;
    // The row inserted below holds 150, but its operation is 'x', so both the value and the
    // operation are expected as 0.
    QTest::newRow("unknown operation") << true << "NIGHT DIFFERENTIAL" << true << "0" << 0;
    // The operation is stored as '+ ' with a trailing blank and still counts as 2, while the text
    // N/A gives the value 0.
    QTest::newRow("value that is not a number") << true << "CALL FEE, SEE MEMO" << true << "0" << 2;
    // A row of the old table gives its factor, 1.5, and leaves the operation at 0.
    QTest::newRow("old table factor") << false << "HOLIDAY" << true << "1.5" << 0;
    QTest::newRow("not ticked") << true << "EMERGENCY CALL FEE" << false << "0" << 0;
  }
  void markUpPick() {
    QFETCH(bool, newTable);
    QFETCH(QString, name);
    QFETCH(bool, ticked);
    QFETCH(QString, value);
    QFETCH(int, operation);
    ChargeFixture f;
    f.setting("UseNewDRMarkUp", newTable ? "1" : "0");
    f.run(
        "INSERT INTO STATION..tbDRMarkUp (MarkupID, MarkUp, Description, Status, Operation) VALUES "
        "('N4', '150', 'NIGHT DIFFERENTIAL', 'A', 'x'), ('N5', 'N/A', 'CALL FEE, SEE MEMO', 'A', '+ ')");
    // Runs after the setting is written and before Form_Load, the same order as in the other tests
    // that switch tables.
    LoadHospitalInfo(f.context);
    frmMarkUp dialog(f.context);
    dialog.Form_Load();
    QVERIFY(!dialog.cmdOption->isEnabled());
    dialog.chkMarkup->setChecked(ticked);
    dialog.mshFlexMarkUp->setRow(dialog.mshFlexMarkUp->findRow(1, name));
    QCOMPARE(dialog.cmdOption->isEnabled(), ticked);
    // A click on a disabled button does nothing in Qt, so the unticked case ends with the value
    // and operation the dialog started with.
    dialog.cmdOption->click();
    QCOMPARE(dialog.MarkUpValue.text(), value);
    QCOMPARE(dialog.MarkUpOperation, operation);
  }

  void markUpListsOnlyActiveRows() {
    ChargeFixture f;
    frmMarkUp dialog(f.context);
    dialog.Form_Load();
    QCOMPARE(listed(*dialog.mshFlexMarkUp, 1), (QStringList{"SCHEDULED HOLIDAY (30%)", "EMERGENCY CALL FEE"}));
    // Columns 2 and 3 stay in the grid at width 0, so the user sees only the names.
    QCOMPARE(dialog.mshFlexMarkUp->colWidth(2), 0);
    QCOMPARE(dialog.mshFlexMarkUp->colWidth(3), 0);
    f.setting("UseNewDRMarkUp", "0");
    LoadHospitalInfo(f.context);
    // Loading the same dialog a second time must replace the rows and the column layout, not add
    // to them.
    dialog.Form_Load();
    QCOMPARE(listed(*dialog.mshFlexMarkUp, 1), (QStringList{"AFTER OFFICE HOURS", "HOLIDAY"}));
    QCOMPARE(dialog.mshFlexMarkUp->cols(), 3);
  }

  // The old table has only a name and a value: every row is offered by its name.
  void oldMarkUpTableIsReadByItsNames() {
    ChargeFixture f;
    f.setting("UseNewDRMarkUp", "0");
    f.run("INSERT INTO STATION..tbMarkUp (MarkupName, MarkUp) VALUES (?, ?)", {"O'BRIEN NIÑO CALL  ", "1.05"});
    LoadHospitalInfo(f.context);
    frmMarkUp dialog(f.context);
    dialog.Form_Load();
    QCOMPARE(listed(*dialog.mshFlexMarkUp, 1), (QStringList{"AFTER OFFICE HOURS", "HOLIDAY", "O'BRIEN NIÑO CALL  "}));
    dialog.chkMarkup->setChecked(true);
    // The inserted name is listed third, below the header in row 0. Its apostrophe, its Ñ and its
    // trailing blanks come through unchanged.
    dialog.mshFlexMarkUp->setRow(3);
    dialog.cmdOption->click();
    QCOMPARE(dialog.MarkUpValue, db::Money::leading("1.05"));
  }

  void markUpCancelGivesNoValue() {
    ChargeFixture f;
    frmMarkUp dialog(f.context);
    dialog.Form_Load();
    dialog.chkMarkup->setChecked(true);
    dialog.mshFlexMarkUp->setRow(1);
    dialog.chkHoliday->setChecked(true);
    QVERIFY(dialog.opt30[0]->isEnabled());
    dialog.opt30[1]->setChecked(true);
    dialog.cmdCancel->click();
    // Cancel drops the picked row and also unticks and shuts the holiday controls, so nothing of
    // the abandoned pick is left in the dialog.
    QVERIFY(dialog.MarkUpValue.isZero());
    QVERIFY(!dialog.chkHoliday->isChecked());
    QVERIFY(!dialog.opt30[1]->isChecked());
    QVERIFY(!dialog.opt30[1]->isEnabled());
    // The test clock's day is a Saturday: the holiday box is open, its options shut.
    dialog.Form_Load();
    QVERIFY(dialog.chkHoliday->isEnabled());
    QVERIFY(!dialog.opt30[0]->isEnabled());
  }

  void onASundayTheHolidayBoxIsShutAndItsOptionsOpen() {
    ChargeFixture f;
    // 13 December 2026 is a Sunday. The clock is set before Form_Load, which decides from the day
    // which holiday controls are open.
    f.db.driver().setClock([] { return QDateTime(QDate(2026, 12, 13), QTime(0, 0, 0)); });
    frmMarkUp dialog(f.context);
    dialog.Form_Load();
    QVERIFY(!dialog.chkHoliday->isEnabled());
    QVERIFY(!dialog.chkHoliday->isChecked());
    for (QRadioButton* option : dialog.opt30) QVERIFY(option->isEnabled() && !option->isChecked());
  }

  void markUpWithEmptyTable() {
    ChargeFixture f;
    f.run("DELETE FROM STATION..tbDRMarkUp");
    frmMarkUp dialog(f.context);
    dialog.Form_Load();
    dialog.chkMarkup->setChecked(true);
    // With no row to pick, ticking the box and clicking must end without a value.
    dialog.cmdOption->click();
    QVERIFY(dialog.MarkUpValue.isZero());
  }

  void doctorHasFeesOnFile_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("onFile");
    QTest::newRow("several fees, blanks around the code") << " 1001 " << true;
    QTest::newRow("one active fee of two") << "1002" << true;
    // A fee of 0 counts as no fee, so the doctor is treated like one without any rows.
    QTest::newRow("only a fee of 0") << "1007" << false;
    QTest::newRow("no fees") << "1006" << false;
    // The apostrophe must be taken as part of the code and simply find nothing, without breaking
    // the query.
    QTest::newRow("apostrophe") << "10'01" << false;
  }
  void doctorHasFeesOnFile() {
    QFETCH(QString, code);
    QFETCH(bool, onFile);
    ChargeFixture f;
    frmDoctorsFee dialog(f.context);
    dialog.DoctorCode = code;
    QCOMPARE(dialog.SearchRecord(), onFile);
  }

  void feesAreListedByDescription() {
    ChargeFixture f;
    frmDoctorsFee dialog(f.context);
    dialog.DoctorCode = "1001 ";
    dialog.DoctorName = "ALCANTARA, ROSARIO";
    // A leftover choice is planted here so that the check after LoadDoctorFees shows that loading
    // clears it.
    dialog.SelectedDoctorFee = db::Money::whole(15000);
    dialog.LoadDoctorFees();
    QVERIFY(!dialog.SelectedDoctorFee.has_value());
    QCOMPARE(dialog.lblDoctor->text(), QString("List of Professional Fees of ALCANTARA, ROSARIO"));
    QCOMPARE(listed(*dialog.mshFlexDoctorsFee, 1),
             (QStringList{"CAESAREAN SECTION PROFESSIONAL FEE", "DAILY VISIT", "NORMAL DELIVERY PROFESSIONAL FEE"}));
    // The amounts follow their descriptions: 35000, 1000, 15000 is neither rising nor falling, so
    // a sort by amount would fail here.
    QCOMPARE(listed(*dialog.mshFlexDoctorsFee, 2), (QStringList{"35000", "1000", "15000"}));
    dialog.mshFlexDoctorsFee->setRow(3);
    QTest::keyClick(dialog.mshFlexDoctorsFee, Qt::Key_Return);
    QCOMPARE(dialog.SelectedDoctorFee->text(), QString("15000"));

    dialog.DoctorCode = "1006";
    // The dialog still holds the 15000 picked for the other doctor. Loading a doctor without fees
    // must clear it as well as shut the list.
    dialog.LoadDoctorFees();
    QVERIFY(!dialog.mshFlexDoctorsFee->isEnabled());
    QVERIFY(!dialog.SelectedDoctorFee.has_value());
  }
};

STATION_TEST(ChargePickersTest);
#include "ChargePickersTest.moc"
