// The main window's "Charge Slip Setting" and its dialog on a counter left on
// 1045 (slips C1036D to C1045D are used).
#include "ChargeFixture.h"
#include "SystemParameters.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "frmChargeSlipVerification.h"
#include "ui/FlexGrid.h"
#include "frmTransaction_UserValidation.h"
#include "mdiDRMenu.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace charges;

// Drives the charge slip counter through its dialog, opened either from the main window's menu or
// directly, and compares the box, the stored counter and the last message. Qt Test runs init and
// cleanup around each test function and each data row, so a number stored by one row is not seen
// by the next. Answers to modal dialogs are queued before the click or trigger that opens them,
// because that call does not return until the dialog has closed.
class ChargeSlipSettingTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ChargeFixture> f_;
  // Built from the fixture's context, so it has to be destroyed before f_.
  std::unique_ptr<frmChargeSlipVerification> dialog_;

  // Reads the table and not the dialog's box, so a check on it proves what was stored.
  QString counter() {
    return f_->connection().open("Select Chargeslip From STATION..tbDRChargeSlip").text("Chargeslip");
  }
  frmChargeSlipVerification& open() {
    dialog_ = std::make_unique<frmChargeSlipVerification>(f_->context);
    dialog_->show();
    return *dialog_;
  }
  // Queues the answer to the sign-in dialog and returns at once. The lambda copies id and code
  // because it runs later, when the caller's menu action opens the dialog.
  void sign(const QString& id, const QString& code) {
    testsupport::onDialog("frmTransaction_UserValidation", [=](QDialog& d) {
      auto& v = dynamic_cast<frmTransaction_UserValidation&>(d);
      v.txtUserID->setText(id);
      v.txtAccessCode->setText(code);
      v.cmdOK->click();
      return d.result();
    });
  }

 private slots:
  void init() {
    f_ = std::make_unique<ChargeFixture>();
    // A counter left on 1045, a number a demo bill uses.
    f_->run("UPDATE STATION..tbDRChargeSlip SET Chargeslip = 1045");
  }
  void cleanup() {
    dialog_.reset();
    f_.reset();
  }

  void theMenuShowsTheCounterToAUserWithTheRight() {
    mdiDRMenu& menu = f_->withMainWindow();
    QCOMPARE(menu.mnuChargeSlip->text(), QString("Charge Slip Setting"));
    sign("DR01", "NURSE1");
    QString shown;
    // Capturing by reference is sound here: the handler runs inside trigger() below, while shown
    // is still in scope.
    testsupport::onDialog("frmChargeSlipVerification", [&](QDialog& d) {
      auto& v = dynamic_cast<frmChargeSlipVerification&>(d);
      shown = v.txtChargeSlip->text();
      v.txtChargeSlip->selectAll();
      QTest::keyClicks(v.txtChargeSlip, "1050");
      // lblExit[1] saves the typed number and lblExit[0] closes without saving. 1050 is free, so
      // it is stored as typed.
      v.lblExit[1]->click();
      return d.result();
    });
    menu.mnuChargeSlip->trigger();
    QCOMPARE(shown, QString("1045"));
    QCOMPARE(counter(), QString("1050"));
    // The main window's own label has to follow the new number too, without a restart.
    QCOMPARE(menu.lblCS[1]->text(), QString("1050"));
  }

  // Each activation reads the counter again: a number another station took meanwhile shows.
  void everyActivationReadsTheCounter() {
    frmChargeSlipVerification& v = open();
    QCOMPARE(v.txtChargeSlip->text(), QString("1045"));
    f_->run("UPDATE STATION..tbDRChargeSlip SET Chargeslip = 1052");
    // The activation is sent by hand, so the test does not depend on the window system giving the
    // dialog focus. sendEvent delivers it before returning, so the event can live on the stack.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&v, &activate);
    QCOMPARE(v.txtChargeSlip->text(), QString("1052"));
  }

  void theMenuRefusesOthers_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("code");
    QTest::newRow("a user without the right") << "DR03"
                                              << "MIDWIFE3";
    QTest::newRow("nobody signed") << ""
                                   << "";
  }
  void theMenuRefusesOthers() {
    QFETCH(QString, id);
    QFETCH(QString, code);
    mdiDRMenu& menu = f_->withMainWindow();
    // An empty id stands for closing the sign-in dialog without OK; it must end in the same
    // refusal as a user without the right.
    if (id.isEmpty())
      testsupport::onDialog("frmTransaction_UserValidation", [](QDialog& d) {
        d.reject();
        return d.result();
      });
    else
      sign(id, code);
    menu.mnuChargeSlip->trigger();
    QCOMPARE(testsupport::lastMessage().text, QString("Sorry, you don't have access right for Charge Slip Setting."));
    // The message alone would not prove that the setting dialog stayed shut.
    QVERIFY(!ui::ModalRunner::shownDialogs().contains("frmChargeSlipVerification"));
  }

  // A used number moves up to the first free one, which is stored.
  void aUsedNumberMovesUp_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("stored");
    // 1041 to 1045 are all used, so the search passes five numbers and stops at 1046.
    QTest::newRow("used plain number") << "1041"
                                       << ""
                                       << "1046";
    QTest::newRow("free number") << "1100"
                                 << ""
                                 << "1100";
    QTest::newRow("leading zeros") << "007"
                                   << ""
                                   << "7";
    // With the mask, 7 is looked up as C000007D, which the test inserts as used, so 8 is stored.
    // Without a mask the same input gives 7, as the row above shows.
    QTest::newRow("masked reference used") << "007"
                                           << "000000"
                                           << "8";
  }
  void aUsedNumberMovesUp() {
    QFETCH(QString, typed);
    QFETCH(QString, mask);
    QFETCH(QString, stored);
    f_->setting("CSlipFormat", mask);
    f_->run(
        "INSERT INTO INVENTORY..tbInvStockcard (IDNum, ItemID, RefNum, Quantity, Amount) "
        "VALUES ('2612003', 'PH00125', 'C000007D', 1, 180)");
    // Loads the mask into the context before the dialog is built and the number is checked.
    f_->context.Parameters.LoadParameters(f_->context);
    frmChargeSlipVerification& d = open();
    d.txtChargeSlip->setText(typed);
    d.SaveNextChargeSlip();
    QCOMPARE(counter(), stored);
    QCOMPARE(d.txtChargeSlip->text(), stored);
    QCOMPARE(testsupport::lastMessage().text, "Available Charge Slip Number : " + stored);
  }

  void nothingIsStoredForNoNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << "";
    QTest::newRow("zero") << "0";
    QTest::newRow("blanks") << "   ";
  }
  void nothingIsStoredForNoNumber() {
    QFETCH(QString, typed);
    frmChargeSlipVerification& d = open();
    // Counted after opening, so only a message from the save itself would fail the test.
    const qsizetype shown = testsupport::messages().size();
    d.txtChargeSlip->setText(typed);
    d.SaveNextChargeSlip();
    QCOMPARE(counter(), QString("1045"));
    QCOMPARE(testsupport::messages().size(), shown);
  }

  // A letter checks the number typed so far and does not appear; digits and "/" do.
  void aLetterKeyChecksTheNumber() {
    frmChargeSlipVerification& d = open();
    d.txtChargeSlip->clear();
    QTest::keyClicks(d.txtChargeSlip, "1200/");
    QCOMPARE(d.txtChargeSlip->text(), QString("1200/"));
    // The box ends as 1200, without the slash, because the check writes the stored number back
    // into it.
    QTest::keyClick(d.txtChargeSlip, Qt::Key_A);
    QCOMPARE(counter(), QString("1200"));
    QCOMPARE(d.txtChargeSlip->text(), QString("1200"));
  }

  void anEmptyCounterTableIsAnError() {
    f_->run("DELETE FROM STATION..tbDRChargeSlip");
    frmChargeSlipVerification& d = open();
    d.txtChargeSlip->setText("1050");
    d.lblExit[1]->click();
    QVERIFY(testsupport::lastMessage().text.endsWith("Please notify your IT department."));
    // A failed save leaves the dialog open.
    QVERIFY(d.isVisible());
  }

  // A user of every station picks one: the labels name it and the counter's
  // own value (1045, used) is checked at once and moved up.
  void choosingAStationChecksTheCounter() {
    frmChargeSlipVerification& d = open();
    QVERIFY(d.imgSearch->isEnabled());
    QCOMPARE(d.lblStation[1]->text(), QString("Delivery Room"));
    // 1100 is free, so it would be stored if the choice checked the typed number. The expected
    // 1046 shows that the counter's 1045 was used instead.
    d.txtChargeSlip->setText("1100");
    testsupport::onDialog("CodeSearchList", [](QDialog& list) {
      auto& l = dynamic_cast<components::CodeSearchList&>(list);
      l.grdList->setRow(l.grdList->findRow(1, "OR"));
      l.cmdOK->click();
      return list.result();
    });
    d.imgSearch->click();
    QCOMPARE(d.lblStation[0]->text(), QString("OR"));
    QCOMPARE(d.lblStation[1]->text(), QString("Operating Room"));
    QCOMPARE(counter(), QString("1046"));
    QCOMPARE(testsupport::lastMessage().text, QString("Available Charge Slip Number : 1046"));
  }

  void closeStoresNothing() {
    frmChargeSlipVerification& d = open();
    d.txtChargeSlip->setText("1100");
    d.lblExit[0]->click();
    QCOMPARE(counter(), QString("1045"));
    QVERIFY(!d.isVisible());
  }
};

STATION_TEST(ChargeSlipSettingTest);
#include "ChargeSlipSettingTest.moc"
