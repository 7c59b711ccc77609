// The "Stat Patient" option and the doctors' meals of the post-charges window.
#include "ChargeFixture.h"
#include "HospitalSettings.h"
#include "StationContext.h"
#include "TestRegistry.h"
#include "frmMarkUp.h"
#include "frmMeals.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using charges::ColAmount;
using charges::ColDept;
using charges::ColMarkUp;
using charges::ColMealRemarks;
using charges::ColORSection;
using charges::ColQuantity;
using charges::frmMeals;

namespace {

struct StatMealFixture : ChargeFixture {
  explicit StatMealFixture(bool meals) {
    hospital("isstat", 0);
    run("UPDATE STATION..tbNursing_Settings SET ORDRMealDoctors = ?", {meals ? 1 : 0});
  }
  // A priced line: department, code, section, quantity, price, amount.
  void line(int row, const QStringList& cells) {
    if (grid().rows() <= row) grid().setRows(row + 1);
    grid().setTextMatrix(row, 0, ui::EntryGridEditor::rowNumberText(row));
    grid().setTextMatrix(row, ColDept, cells[0]);
    grid().setTextMatrix(row, charges::ColCode, cells[1]);
    grid().setTextMatrix(row, charges::ColDescription, "LINE " + QString::number(row));
    grid().setTextMatrix(row, ColORSection, cells[2]);
    grid().setTextMatrix(row, ColQuantity, cells[3]);
    grid().setTextMatrix(row, charges::ColUnitPrice, cells[4]);
    grid().setTextMatrix(row, ColAmount, cells[5]);
  }
  QStringList amounts() {
    QStringList a;
    for (int row = 1; row < grid().rows(); ++row) a << cell(row, ColAmount);
    return a;
  }
};

// The meal dialog: what it opened with, then the amount typed over it and OK (or closed).
struct MealAnswer {
  QString amount;
  QString remarks;
  bool ok = true;
};

void answerMeal(const MealAnswer& answer, QStringList* opened = nullptr) {
  testsupport::onDialog("frmMeals", [=](QDialog& d) {
    auto& meals = static_cast<frmMeals&>(d);
    if (opened) *opened = {meals.Label1->text(), meals.txtAmount->text(), meals.txtRemarks->text()};
    meals.txtAmount->selectAll();
    QTest::keyClicks(meals.txtAmount, answer.amount);
    meals.txtRemarks->setText(answer.remarks);
    if (answer.ok)
      meals.cmdOK->click();
    else
      meals.reject();
    return meals.result();
  });
}

}  // namespace

class ChargeStatMealTest : public QObject {
  Q_OBJECT

 private slots:
  // Rows: A section "P" 2 x 100; B no section 1 x 50 with a stat/holiday surcharge, which it keeps; C section
  // "P" without quantity; D oxygen kept at 125; E a "DR" line of section "P" 1 x 1000 with a meal of 150.
  void statOption_data() {
    QTest::addColumn<bool>("meals");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("amounts");
    QTest::newRow("YES") << true << 0 << QStringList{"250", "65", "", "125", "1400"};
    QTest::newRow("NO") << true << 1 << QStringList{"200", "65", "", "125", "1150"};
    QTest::newRow("YES without meals") << false << 0 << QStringList{"250", "65", "", "125", "1250"};
  }
  void statOption() {
    QFETCH(bool, meals);
    QFETCH(int, option);
    QFETCH(QStringList, amounts);
    StatMealFixture f(meals);
    charges::frmCharge& w = f.open("0041201", "2612001");
    f.line(1, {"OR", "O001", "P", "2", "100", "260"});
    f.line(2, {"EQ", "E001", "", "1", "50", "65"});
    f.line(3, {"OR", "O002", "P", "", "100", ""});
    f.line(4, {"OX", "X002", "", " 250", "50", "125"});
    f.line(5, {"DR", "D008", "P", "1", "1000", "1300"});
    f.grid().setTextMatrix(5, ColMarkUp, "150");
    // From the other option, so that the click changes the selection.
    w.optStat[1 - option]->setChecked(true);
    w.optStat[option]->click();
    QCOMPARE(f.amounts(), amounts);
  }

  void mealOnAQuantity() {
    StatMealFixture f(true);
    charges::frmCharge& w = f.open("0041201", "2612001");
    f.line(1, {"DR", "D005", "", "1", "800", "800"});
    f.grid().setTextMatrix(1, ColMealRemarks, "Dr. Peña's team");
    QStringList opened;
    answerMeal({"150", "Lunch for Dr. Peña's team"}, &opened);
    f.key(1, ColQuantity, "2");
    QCOMPARE(opened, (QStringList{"Procedure: LINE 1", "0", "Dr. Peña's team"}));
    QCOMPARE(f.cell(1, ColMarkUp), QString("150"));
    QCOMPARE(f.cell(1, ColMealRemarks), QString("Lunch for Dr. Peña's team"));
    QCOMPARE(f.cell(1, ColAmount), QString("1750"));
    // Keyed again: the amount is computed afresh and the meal added once.
    answerMeal({"", "Lunch for Dr. Peña's team"}, &opened);
    f.key(1, ColQuantity, "2");
    QCOMPARE(opened.at(1), QString("150"));
    QCOMPARE(f.cell(1, ColAmount), QString("1750"));
    Q_UNUSED(w);
  }

  // A retyped unit price keeps the meal in the amount: 4150 (meal 150) is 4650 at 4500, never 4500.
  void mealStaysWhenThePriceIsRetyped_data() {
    QTest::addColumn<bool>("meals");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("amount");
    QTest::newRow("raised") << true << "1"
                            << "4500"
                            << "4650";
    QTest::newRow("three units, decimals") << true << "3"
                                           << "4500.5"
                                           << "13651.5";
    QTest::newRow("the same price") << true << "1"
                                    << "4000"
                                    << "4150";
    QTest::newRow("meals not charged") << false << "1"
                                       << "4500"
                                       << "4500";
  }
  void mealStaysWhenThePriceIsRetyped() {
    QFETCH(bool, meals);
    QFETCH(QString, quantity);
    QFETCH(QString, typed);
    QFETCH(QString, amount);
    StatMealFixture f(meals);
    f.hospital("isAllowEditAmount", 1);
    f.open("0041201", "2612001");
    const db::Money meal = meals ? db::Money::whole(150) : db::Money();
    f.line(1,
           {"DR", "D002", "", quantity, "4000", (db::Money::leading(quantity) * db::Money::whole(4000) + meal).text()});
    if (meals) f.grid().setTextMatrix(1, ColMarkUp, "150");
    f.key(1, charges::ColUnitPrice, typed);
    QCOMPARE(f.cell(1, ColAmount), amount);
    QCOMPARE(f.cell(1, ColMarkUp), QString(meals ? "150" : ""));
  }

  // The nurse types the next row's department while the meal dialog is on its
  // way: the keys wait for the dialog to close and land in the next row, not
  // in the dialog or the meal's own row.
  void keysTypedBeforeTheMealDialogReachTheNextRow() {
    StatMealFixture f(true);
    charges::frmCharge& w = f.open("0041201", "2612001");
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    f.line(1, {"DR", "D005", "", "1", "800", "800"});
    f.grid().setRow(1);
    f.grid().setCol(ColQuantity);
    w.editor().EnterCell();
    w.txtEntry->selectAll();
    QTest::keyClicks(w.txtEntry, "2");
    for (const QString& letter : {QString("P"), QString("H")}) {
      const int key = letter.at(0).unicode();
      QCoreApplication::postEvent(w.txtEntry, new QKeyEvent(QEvent::KeyPress, key, Qt::ShiftModifier, letter));
      QCoreApplication::postEvent(w.txtEntry, new QKeyEvent(QEvent::KeyRelease, key, Qt::ShiftModifier, letter));
    }
    QString typedIntoDialog = "none";
    testsupport::onDialog("frmMeals", [&](QDialog& d) {
      auto& meals = static_cast<frmMeals&>(d);
      // The dialog's own event loop runs while it is up.
      QCoreApplication::processEvents();
      typedIntoDialog = meals.txtRemarks->text() + meals.txtAmount->text();
      meals.cmdOK->click();
      return meals.result();
    });
    QTest::keyClick(w.txtEntry, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(typedIntoDialog, QString("0"));
    QCOMPARE(f.cell(1, ColQuantity), QString("2"));
    QCOMPARE(f.grid().row(), 2);
    QCOMPARE(f.grid().col(), ColDept);
    QCOMPARE(w.txtEntry->text(), QString("PH"));
  }

  // Under X the keys typed ahead can still be on their way when the meal
  // dialog opens: stamped before it became active, they never reach its Amount
  // (nor press its OK), and they land on the next row once the step is over.
  void keysStillOnTheirWayNeverReachTheMealAmount() {
    StatMealFixture f(true);
    charges::frmCharge& w = f.open("0041201", "2612001");
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const testsupport::ServerClock clock(5000);
    f.line(1, {"DR", "D005", "", "1", "800", "800"});
    f.grid().setRow(1);
    f.grid().setCol(ColQuantity);
    w.editor().EnterCell();
    w.txtEntry->selectAll();
    QTest::keyClicks(w.txtEntry, "1");
    QString amountShown;
    testsupport::onDialog("frmMeals", [&](QDialog& d) {
      auto& meals = static_cast<frmMeals&>(d);
      QWidget* focused = meals.focusWidget() ? meals.focusWidget() : meals.txtAmount;
      testsupport::typeStamped(focused, "PH\r10011\r", 4990);
      amountShown = meals.txtAmount->text();
      // The nurse, seeing the dialog, closes it without OK.
      return meals.isVisible() ? int(QDialog::Rejected) : meals.result();
    });
    QTest::keyClick(w.txtEntry, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(amountShown, QString("0"));
    QCOMPARE(f.cell(1, ColMarkUp), QString());
    QCOMPARE(f.cell(1, ColAmount), QString("800"));
    QCOMPARE(f.cell(2, ColDept), QString("PH"));
    QCOMPARE(f.cell(2, charges::ColCode), QString("10011"));
  }

  // Closing without OK keeps the line's meal, never another line's.
  void mealClosedWithoutOk() {
    StatMealFixture f(true);
    f.open("0041201", "2612001");
    f.line(1, {"DR", "D005", "", "1", "800", "800"});
    f.line(2, {"DR", "D006", "", "1", "1200", "1200"});
    answerMeal({"300", "Dinner"});
    f.key(1, ColQuantity, "1");
    f.grid().setTextMatrix(2, ColMarkUp, "75");
    answerMeal({"999", "Changed", false});
    f.key(2, ColQuantity, "1");
    QCOMPARE(f.cell(2, ColMarkUp), QString("75"));
    QCOMPARE(f.cell(2, ColMealRemarks), QString());
    QCOMPARE(f.cell(2, ColAmount), QString("1275"));
    QCOMPARE(f.cell(1, ColAmount), QString("1100"));
  }

  // With the old mark-up table and doctors' meals charged, a procedure priced
  // "AFTER OFFICE HOURS" (1.25) is charged its price and the meal the nurse
  // confirmed, never its 25 percent as a meal, whichever road recomputes the
  // amount; the save stores that amount and logs that meal.
  void aMarkUpIsNeverChargedAsAMeal_data() {
    QTest::addColumn<QString>("road");    // then: "price" retyped, a procedure's "total" retyped, "stat" clicked
    QTest::addColumn<bool>("confirmed");  // the meal dialog's OK with 150, else closed
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("meal");
    QTest::newRow("meal dialog closed") << "" << false << "1250"
                                        << "0";
    QTest::newRow("price retyped") << "price" << false << "1300"
                                   << "0";
    QTest::newRow("procedure total retyped") << "total" << false << "1100"
                                             << "0";
    QTest::newRow("Stat Patient") << "stat" << false << "1562.5"
                                  << "0";
    QTest::newRow("meal confirmed") << "" << true << "1400"
                                    << "150";
    QTest::newRow("meal confirmed, price retyped") << "price" << true << "1450"
                                                   << "150";
    QTest::newRow("meal confirmed, procedure total retyped") << "total" << true << "1250"
                                                             << "150";
    QTest::newRow("meal confirmed, Stat Patient") << "stat" << true << "1712.5"
                                                  << "150";
  }
  void aMarkUpIsNeverChargedAsAMeal() {
    QFETCH(QString, road);
    QFETCH(bool, confirmed);
    QFETCH(QString, amount);
    QFETCH(QString, meal);
    StatMealFixture f(true);
    f.setting("UseNewDRMarkUp", "0");
    f.setting("DRProceduresAllSection", "1");
    f.hospital("IsShowMarkUp", 1);
    f.hospital("isAllowEditAmount", 1);
    f.hospital("IsPrintChargeSlip", 0);
    f.hospital("IsAllowZeroAmountForORProcedures", road == "total" ? 1 : 0);
    LoadHospitalInfo(f.context);
    charges::frmCharge& w = f.open("0041201", "2612001");
    f.key(1, ColDept, "DR");
    testsupport::onDialog("frmMarkUp", [](QDialog& d) {
      auto& dialog = dynamic_cast<charges::frmMarkUp&>(d);
      dialog.chkMarkup->setChecked(true);
      dialog.mshFlexMarkUp->setRow(dialog.mshFlexMarkUp->findRow(1, "AFTER OFFICE HOURS"));
      dialog.cmdOption->click();
      return d.result();
    });
    f.key(1, charges::ColCode, "D008");
    QCOMPARE(f.cell(1, charges::ColUnitPrice), QString("1250"));
    QStringList opened;
    answerMeal({"150", "Merienda", confirmed}, &opened);
    f.key(1, ColQuantity, "1");
    if (road == "price") f.key(1, charges::ColUnitPrice, "1300");
    if (road == "total") f.key(1, charges::ColUnitPrice, "1100");
    if (road == "stat") w.optStat[0]->click();
    QCOMPARE(f.cell(1, ColAmount), amount);

    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    answerValidation(true);
    PickRequestingDoctor();
    w.Command1[0]->click();
    QCOMPARE(f.rows("SELECT ItemID, Amount FROM BILLING..tbBillDailyBill WHERE IDNum = '2612001'"), "D008|" + amount);
    const QString slip = f.rows("SELECT RefNum FROM BILLING..tbBillDailyBill WHERE IDNum = '2612001'");
    QCOMPARE(f.rows("SELECT Remarks FROM STATION..tbStationLogs WHERE IDNum = '2612001' AND Remarks LIKE "
                    "'DOCTOR MEAL:%'"),
             "DOCTOR MEAL:" + slip + ":D008:" + meal + ":" + (confirmed ? "Merienda" : ""));
    // The dialog offered the line's meal, none yet, not the percentage.
    QCOMPARE(opened.value(1), QString("0"));
  }

  void noMealWithoutTheSettingOrOnOtherLines_data() {
    QTest::addColumn<bool>("meals");
    QTest::addColumn<QString>("dept");
    QTest::newRow("setting off") << false << "DR";
    QTest::newRow("not a DR line") << true << "EQ";
  }
  void noMealWithoutTheSettingOrOnOtherLines() {
    QFETCH(bool, meals);
    QFETCH(QString, dept);
    StatMealFixture f(meals);
    f.open("0041201", "2612001");
    f.line(1, {dept, "D005", "", "1", "800", "800"});
    f.grid().setTextMatrix(1, ColMarkUp, "20");
    ui::ModalRunner::clearShown();
    f.key(1, ColQuantity, "2");
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    QCOMPARE(f.cell(1, ColMarkUp), QString("20"));
    QCOMPARE(f.cell(1, ColAmount), QString("1600"));
  }

  // (typed amount) -> the amount OK hands back.
  void mealDialogAmount_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("amount");
    QTest::newRow("whole amount") << "500"
                                  << "500";
    QTest::newRow("letters are not taken") << "5a0'0"
                                           << "500";
    QTest::newRow("blank") << ""
                           << "0";
    QTest::newRow("two points read by the leading number") << "1.2.3"
                                                           << "1.2";
    QTest::newRow("a slash") << "5/2"
                             << "5";
  }
  void mealDialogAmount() {
    QFETCH(QString, typed);
    QFETCH(QString, amount);
    frmMeals meals;
    meals.setAmount(db::Money::whole(40));
    meals.show();
    QCOMPARE(meals.txtAmount->text(), QString("40"));
    meals.txtAmount->clear();
    QTest::keyClicks(meals.txtAmount, typed);
    QString handed = "none";
    QObject::connect(&meals, &frmMeals::mealConfirmed,
                     [&](const db::Money& value, const QString&) { handed = value.text(); });
    meals.cmdOK->click();
    QCOMPARE(handed, amount);
  }

  void clearEmptiesAndUnticks() {
    frmMeals meals;
    meals.setAmount(db::Money::whole(500));
    meals.setRemarks("Merienda");
    meals.show();
    meals.chkClear->click();
    QCOMPARE(meals.txtAmount->text(), QString("0"));
    QCOMPARE(meals.txtRemarks->text(), QString());
    QVERIFY(!meals.chkClear->isChecked());
    QVERIFY(meals.windowFlags().testFlag(Qt::FramelessWindowHint));
  }
};

STATION_TEST(ChargeStatMealTest);
#include "ChargeStatMealTest.moc"
