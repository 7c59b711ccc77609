/*
 * Drives the requesting-doctor dialog as a nurse would and checks which doctor it hands back and
 * which messages it shows. A test first registers a handler under the dialog's name, then runs the
 * dialog modally; the handler types, clicks and copies what it sees into locals, and the checks
 * follow once the dialog has ended. Tests that need one run go through show(), which leaves the
 * result in picked_; a test that runs the same dialog twice builds its own. In the text box array,
 * index 1 is the doctor's code and index 0 the name.
 */
#include "components/CodeSearch.h"
#include "TestRegistry.h"
#include "TestStation.h"
#include "TestUi.h"
#include "frmRequestingDoctor.h"
#include "ui/FlexGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

class RequestingDoctorTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT

  // The dialog as a window opens it for a patient whose attending doctor has
  // that code; keeps the doctor it handed back in picked_.
  int show(const QString& attending = QString()) {
    // The handler must be registered before this call, since exec returns only when the dialog has
    // ended. The doctor is read whatever the result, so a test can also check that a rejected
    // dialog hands back an empty code.
    frmRequestingDoctor dialog(*ctx_, attending);
    const int result = ui::ModalRunner::exec(dialog);
    picked_ = dialog.doctor();
    return result;
  }
  RequestingDoctor picked_;
  // The cast is to a reference, so a dialog of another class throws std::bad_cast instead of
  // giving a null pointer.
  static frmRequestingDoctor& doctor(QDialog& d) { return dynamic_cast<frmRequestingDoctor&>(d); }

 private slots:
  void init() {
    setUpStation(true);
    // Built anew for each test and data row, after setUpStation(), because ctx_ and its connection
    // are used here. The search list opened by theSearchButtonOffersMatchingDoctors comes from
    // this component.
    ctx_->CodeSearch = std::make_unique<components::CodeSearch>();
    ctx_->CodeSearch->SearchMode = true;
    ctx_->CodeSearch->Initialize_Classes();
    ctx_->CodeSearch->Connection = &ctx_->connection();
  }
  void cleanup() { tearDownStation(); }

  void opensWithTheAttendingDoctorAndOkReturnsHim() {
    testsupport::UiTestMode ui;
    QString code, name;
    bool nameEnabled = true;
    // Values are carried out in locals and checked later: QCOMPARE and QVERIFY leave with a bare
    // return, which a lambda returning an int cannot contain.
    testsupport::onDialog("frmRequestingDoctor", [&](QDialog& d) {
      code = doctor(d).txtRequestingDoctor[1]->text();
      name = doctor(d).txtRequestingDoctor[0]->text();
      nameEnabled = doctor(d).txtRequestingDoctor[0]->isEnabled();
      doctor(d).cmdOption->click();
      return d.result();
    });
    QCOMPARE(show("1002"), int(QDialog::Accepted));
    QCOMPARE(code, QString("1002"));
    QCOMPARE(name, QString("BAUTISTA, EMMANUEL"));
    QVERIFY(!nameEnabled);
    QCOMPARE(picked_.code, QString("1002"));
    QCOMPARE(picked_.name, QString("BAUTISTA, EMMANUEL"));
    QVERIFY(testsupport::messages().isEmpty());
  }

  // A nurse without a mouse: the dialog opens with the focus on OK, and Enter
  // presses it as Space would.
  void enterOnTheFocusedOkHandsTheDoctorBack() {
    testsupport::UiTestMode ui;
    bool okFocused = false;
    testsupport::onDialog("frmRequestingDoctor", [&](QDialog& d) {
      okFocused = d.focusWidget() == doctor(d).cmdOption;
      // If OK lacks the focus the key goes to the dialog itself, so a null focus widget is not
      // passed on. The handler returns Rejected on purpose: the Accepted expected below can then
      // come only from Enter having pressed OK.
      QTest::keyClick(okFocused ? d.focusWidget() : &d, Qt::Key_Return);
      return int(QDialog::Rejected);
    });
    QCOMPARE(show("1002"), int(QDialog::Accepted));
    QVERIFY(okFocused);
    QCOMPARE(picked_.code, QString("1002"));
    QCOMPARE(picked_.name, QString("BAUTISTA, EMMANUEL"));
  }

  void withoutADoctorOkAsksForOne() {
    testsupport::UiTestMode ui;
    // The same dialog object runs twice, so it is built here and not in show(). The first run ends
    // with 1001 on OK; the second must not hand that doctor back after its boxes were emptied.
    frmRequestingDoctor dialog(*ctx_, "1001");
    testsupport::onDialog("frmRequestingDoctor", [](QDialog& d) {
      doctor(d).cmdOption->click();
      return d.result();
    });
    ui::ModalRunner::exec(dialog);
    QCOMPARE(dialog.doctor().code, QString("1001"));
    bool stayed = false;
    testsupport::onDialog("frmRequestingDoctor", [&](QDialog& d) {
      doctor(d).txtRequestingDoctor[1]->clear();
      doctor(d).txtRequestingDoctor[0]->clear();
      doctor(d).cmdOption->click();
      stayed = d.isVisible();
      return QDialog::Rejected;
    });
    ui::ModalRunner::exec(dialog);
    QVERIFY(stayed);
    QCOMPARE(testsupport::lastMessage().text, QString("Please provide requesting doctor."));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Information);
    // An earlier doctor is never carried over.
    QVERIFY(dialog.doctor().code.isEmpty());
    QVERIFY(dialog.doctor().name.isEmpty());
  }

  void aCodeNotOnFileIsRefused() {
    testsupport::UiTestMode ui;
    testsupport::onDialog("frmRequestingDoctor", [](QDialog& d) {
      auto& dlg = doctor(d);
      // The same unknown code is refused twice, by two paths with different wording: Enter in the
      // code box gives "Doctor code not exist!", the search button "Doctor code does not exist!".
      // The order of the checks below follows these two steps.
      QTest::keyClicks(dlg.txtRequestingDoctor[1], "9999");
      QTest::keyClick(dlg.txtRequestingDoctor[1], Qt::Key_Return);
      dlg.cmdReqDoc->click();
      return QDialog::Rejected;
    });
    show();
    const QList<ui::ShownMessage> shown = testsupport::messages();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].text, QString("Doctor code not exist!"));
    QCOMPARE(shown[1].text, QString("Doctor code does not exist!"));
    QCOMPARE(shown[1].title, QString("Notification"));
    QVERIFY(picked_.code.isEmpty());
  }

  void codeZeroTakesATypedName() {
    testsupport::UiTestMode ui;
    bool enabled = false;
    testsupport::onDialog("frmRequestingDoctor", [&](QDialog& d) {
      auto& dlg = doctor(d);
      QTest::keyClicks(dlg.txtRequestingDoctor[1], "0");
      QTest::keyClick(dlg.txtRequestingDoctor[1], Qt::Key_Return);
      enabled = dlg.txtRequestingDoctor[0]->isEnabled();
      // The name comes back in capitals and without the apostrophe: "dr. o'neil" becomes "DR.
      // ONEIL". The one message expected is the request for a name that Enter on code 0 brings up,
      // so OK adds none.
      QTest::keyClicks(dlg.txtRequestingDoctor[0], "dr. o'neil");
      dlg.cmdOption->click();
      return d.result();
    });
    QCOMPARE(show(), int(QDialog::Accepted));
    QVERIFY(enabled);
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::messages()[0].text, QString("Please Enter the Name of the requesting Doctor!"));
    QCOMPARE(testsupport::messages()[0].icon, ui::Icon::Warning);
    QCOMPARE(picked_.code, QString("0"));
    QCOMPARE(picked_.name, QString("DR. ONEIL"));
  }

  void aPrefilledZeroWaitsForTheName() {
    testsupport::UiTestMode ui;
    bool enabled = false;
    testsupport::onDialog("frmRequestingDoctor", [&](QDialog& d) {
      enabled = doctor(d).txtRequestingDoctor[0]->isEnabled();
      // Three blanks count as a name here and come back untrimmed, while okCases expects code 0
      // with an empty name to be turned down. Opening with a 0 already in place enables the name
      // box without the warning that typing it brings.
      doctor(d).txtRequestingDoctor[0]->setText("   ");
      doctor(d).cmdOption->click();
      return d.result();
    });
    QCOMPARE(show("0"), int(QDialog::Accepted));
    QVERIFY(enabled);
    QVERIFY(testsupport::messages().isEmpty());
    QCOMPARE(picked_.name, QString("   "));
  }

  void theSearchButtonOffersMatchingDoctors() {
    testsupport::UiTestMode ui;
    testsupport::onDialog("frmRequestingDoctor", [](QDialog& d) {
      auto& dlg = doctor(d);
      QTest::keyClicks(dlg.txtRequestingDoctor[1], "fer");
      dlg.cmdReqDoc->click();
      dlg.cmdOption->click();
      return d.result();
    });
    // This list opens inside the click on cmdReqDoc, while the first handler is still running.
    // Both handlers must therefore be in place before show(), and the click on cmdOption comes
    // after the list has closed.
    testsupport::onDialog("CodeSearchList", [](QDialog& d) {
      auto& list = dynamic_cast<components::CodeSearchList&>(d);
      // "fer" must leave exactly two rows in the grid. With another count cmdOK stays unpressed,
      // and -1 is neither Accepted nor Rejected.
      if (list.grdList->rows() != 2) return -1;
      list.cmdOK->click();
      return d.result();
    });
    QCOMPARE(show(), int(QDialog::Accepted));
    QCOMPARE(picked_.code, QString("1005"));
    QCOMPARE(picked_.name, QString("FERRER, LOURDES"));
  }

  // OK in the dialog's order: a code refused once is not refused again, and
  // without a valid doctor OK asks for one.
  void okCases_data() {
    QTest::addColumn<QString>("attending");
    QTest::addColumn<QString>("typed");  // typed into the code box; "" types nothing
    QTest::addColumn<bool>("enter");     // Enter after typing
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("chosen");  // the code OK returns; empty: the dialog stays
    const QString refused = "Doctor code not exist!";
    const QString provide = "Please provide requesting doctor.";
    QTest::newRow("attending doctor on file") << "1002"
                                              << "" << false << QStringList() << "1002";
    // The unknown code 7777 is refused before the handler does anything, so OK then finds no valid
    // doctor and asks for one: two messages, and no code handed back.
    QTest::newRow("attending doctor not on file") << "7777"
                                                  << "" << false << QStringList{refused, provide} << "";
    QTest::newRow("no attending doctor") << ""
                                         << "" << false << QStringList{provide} << "";
    QTest::newRow("unknown code refused by Enter") << ""
                                                   << "9999" << true << QStringList{refused, provide} << "";
    // Differs from the row above in the missing Enter. Here OK is the first to check 9999, so it
    // refuses the code and stops there; above, Enter had already refused it and OK asks for a
    // doctor instead.
    QTest::newRow("unknown code, OK at once") << ""
                                              << "9999" << false << QStringList{refused} << "";
    QTest::newRow("code 0 without a name") << ""
                                           << "0" << false << QStringList{provide} << "";
    QTest::newRow("another doctor by Enter") << "1002"
                                             << "1001" << true << QStringList() << "1001";
  }
  void okCases() {
    QFETCH(QString, attending);
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(QStringList, shown);
    QFETCH(QString, chosen);
    testsupport::UiTestMode ui;
    bool stayed = false;
    testsupport::onDialog("frmRequestingDoctor", [&](QDialog& d) {
      auto& dlg = doctor(d);
      // setText replaces what the box holds, so in the last row the prefilled 1002 becomes 1001
      // and gets no digits added to it.
      if (!typed.isEmpty()) dlg.txtRequestingDoctor[1]->setText(typed);
      if (enter) QTest::keyClick(dlg.txtRequestingDoctor[1], Qt::Key_Return);
      dlg.cmdOption->click();
      // Read before the handler returns, while a dialog that OK did not close is still on screen.
      stayed = d.isVisible();
      return d.result();
    });
    show(attending);
    QStringList texts;
    for (const ui::ShownMessage& m : testsupport::messages()) texts << m.text;
    // The whole list is compared, so a missing, an extra or a misplaced message fails the row.
    QCOMPARE(texts, shown);
    QCOMPARE(stayed, chosen.isEmpty());
    QCOMPARE(picked_.code, chosen);
  }

  // Clicking OK leaves the code box first, which checks the code; the click
  // itself then refuses it no second time.
  void anUnknownCodeClickedAwayIsRefusedOnce() {
    testsupport::UiTestMode ui;
    bool leftTheBox = false;
    testsupport::onDialog("frmRequestingDoctor", [&](QDialog& d) {
      auto& dlg = doctor(d);
      // Qt gives a widget the keyboard focus only in the active window. Without this the code box
      // would never gain the focus, and so could not lose it below.
      QApplication::setActiveWindow(&d);
      dlg.txtRequestingDoctor[1]->setFocus();
      QTest::keyClicks(dlg.txtRequestingDoctor[1], "9999");
      // click() does not move the focus as a real mouse press does, so the move is made by hand.
      // The refusal must already be there before the click, which leftTheBox records.
      dlg.cmdOption->setFocus(Qt::MouseFocusReason);
      leftTheBox = !testsupport::messages().isEmpty();
      dlg.cmdOption->click();
      return d.result();
    });
    show();
    QVERIFY(leftTheBox);
    QStringList texts;
    for (const ui::ShownMessage& m : testsupport::messages()) texts << m.text;
    QCOMPARE(texts, QStringList({"Doctor code not exist!", "Please provide requesting doctor."}));
  }

  // Told that no doctor is given, or that the searched code does not exist,
  // she types the code next: the keys go to the code box, over what it held,
  // not to the button she pressed.
  void theCodeTypedAfterTheMessageReachesTheCodeBox_data() {
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("search");  // the search button, else OK
    QTest::newRow("OK on an empty box") << "" << false;
    QTest::newRow("search on an unknown code") << "9999" << true;
  }
  void theCodeTypedAfterTheMessageReachesTheCodeBox() {
    QFETCH(QString, held);
    QFETCH(bool, search);
    testsupport::UiTestMode ui;
    QString typed;
    testsupport::onDialog("frmRequestingDoctor", [&](QDialog& d) {
      auto& dlg = doctor(d);
      d.activateWindow();
      // Without an active window the keys have no focused widget to go to. Giving up here leaves
      // typed empty, and the comparison with 1001 then fails the test.
      if (!QTest::qWaitForWindowActive(&d)) return int(QDialog::Rejected);
      dlg.txtRequestingDoctor[1]->setText(held);
      dlg.txtRequestingDoctor[0]->clear();
      QAbstractButton* pressed = search ? static_cast<QAbstractButton*>(dlg.cmdReqDoc) : dlg.cmdOption;
      pressed->setFocus(Qt::MouseFocusReason);
      pressed->click();
      // The keys go to whatever has the focus after the message, not to a box named here. If the
      // button kept it, the box would still hold its old text; if the old code were not typed
      // over, the result would be something like 99991001 and not 1001.
      QTest::keyClicks(QApplication::focusWidget(), "1001");
      typed = dlg.txtRequestingDoctor[1]->text();
      return int(QDialog::Rejected);
    });
    show(QString());
    QCOMPARE(typed, QString("1001"));
  }

  void aCodeTypedOverAFoundDoctorIsCheckedBeforeOk() {
    testsupport::UiTestMode ui;
    bool stayed = false;
    testsupport::onDialog("frmRequestingDoctor", [&](QDialog& d) {
      auto& dlg = doctor(d);
      // The dialog opened on 1002 with a name found, so a valid doctor is already known when 9999
      // replaces the code. OK must check the new text and stay open, then accept 1001 without
      // Enter and return the name that belongs to it.
      dlg.txtRequestingDoctor[1]->setText("9999");
      dlg.cmdOption->click();
      stayed = d.isVisible();
      dlg.txtRequestingDoctor[1]->setText("1001");
      dlg.cmdOption->click();
      return d.result();
    });
    QCOMPARE(show("1002"), int(QDialog::Accepted));
    QVERIFY(stayed);
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::messages()[0].text, QString("Doctor code not exist!"));
    QCOMPARE(picked_.code, QString("1001"));
    QCOMPARE(picked_.name, QString("ALCANTARA, ROSARIO"));
  }
};
STATION_TEST(RequestingDoctorTest);
#include "RequestingDoctorTest.moc"
