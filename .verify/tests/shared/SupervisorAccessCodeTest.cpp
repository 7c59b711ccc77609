/*
 * Drives the supervisor's access code dialog as a user would and checks the approval it hands
 * back. Each test logs a nurse in, queues a handler that fills in and clicks the dialog, and then
 * runs the dialog through the modal runner, directly or by way of SupervisorValidationLoop.
 * Handlers and answers have to be queued before the dialog runs, because the run returns only once
 * the dialog is closed. The logged-in user and the approving user are kept apart on purpose, since
 * the rights of the second decide.
 */
#include "TestRegistry.h"
#include "TestStation.h"
#include "TestUi.h"
#include "ValidationLoop.h"
#include "components/CurrentUser.h"
#include "frmSupervisorAccessCode.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The handler runs after this function has returned, so id and code are captured by value;
// references could outlive the temporaries they were made from. The click is handled at once, so
// the dialog's result is already set when it is returned.
ui::ModalRunner::Handler approveWith(const QString& id, const QString& code) {
  return [id, code](QDialog& d) {
    auto& s = dynamic_cast<frmSupervisorAccessCode&>(d);
    s.txtUserID->setText(id);
    s.txtAccessCode->setText(code);
    s.cmdOption[0]->click();
    return d.result();
  };
}

}  // namespace

class SupervisorAccessCodeTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT

  void logIn(const QString& id, const QString& code) {
    // There is no init() slot here: the login also builds the station, so each test has to call it
    // before it touches ctx_. An empty optional from logIn means that the login was accepted.
    setUpStation(true);
    QCOMPARE(ctx_->CurrentUser->logIn(id, code), std::nullopt);
  }
  // Shows the dialog once; the approval it handed back.
  std::optional<SupervisorApproval> show() {
    frmSupervisorAccessCode dialog(*ctx_);
    ui::ModalRunner::exec(dialog);
    // QVERIFY leaves the enclosing function with a plain return on failure, which does not compile
    // in a function that returns a value. The lambda returning void gives it a place to return
    // from.
    [&] { QVERIFY(!dialog.isVisible()); }();
    return dialog.approval();
  }
  // No approval becomes an empty text, so comparing with an expected ID fails cleanly instead of
  // reading an empty optional.
  static QString idOf(const std::optional<SupervisorApproval>& a) { return a ? a->supervisorId : QString(); }

 private slots:
  void cleanup() { tearDownStation(); }

  void theAccessCodeShowsAStarPerCharacter() {
    logIn("DR01", "NURSE1");
    frmSupervisorAccessCode dialog(*ctx_);
    QTest::keyClicks(dialog.txtAccessCode, "SUPER4");
    QCOMPARE(dialog.txtAccessCode->displayText(), QString("******"));
  }

  void aSupervisorApprovesAtANursesWorkstation() {
    logIn("DR02", "NURSE2");  // a staff nurse without right 29
    testsupport::UiTestMode ui;
    // The ID is typed with blanks around it and has to come back as DR04 without them.
    testsupport::onDialog("frmSupervisorAccessCode", approveWith(" DR04 ", "SUPER4"));
    const std::optional<SupervisorApproval> approval = show();
    QVERIFY(approval);
    QCOMPARE(approval->supervisorId, QString("DR04"));
    // The trailing blank belongs to the remark, and the comparison would fail without it.
    QCOMPARE(approval->remarks, QString("Allowed "));
    QCOMPARE(approval->supervisorName, QString("VILLAREAL, CORAZON LIM"));
    QVERIFY(testsupport::messages().isEmpty());
  }

  // The mirror of the test before: the logged-in nurse holds right 29 and the person typed in does
  // not. Refusal here proves that the typed user's rights are checked, not those of the session.
  void aNonSupervisorIsRefusedAtASupervisorsWorkstation() {
    logIn("DR01", "NURSE1");  // the head nurse holds right 29
    testsupport::UiTestMode ui;
    testsupport::onDialog("frmSupervisorAccessCode", approveWith("DR02", "NURSE2"));
    QVERIFY(!show());
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text, QString("Sorry, you don't have supervisory rights."));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Information);
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
  }

  void aRightGivenJustNowCountsAtOnce() {
    logIn("DR01", "NURSE1");
    testsupport::UiTestMode ui;
    // The right is added after the login, so it counts only if the dialog reads the rights from
    // the table when it is used. Rights loaded earlier and kept would refuse DR03.
    ctx_->connection().execute(
        "UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|1|29' WHERE EmployeeID = 'DR03'");
    testsupport::onDialog("frmSupervisorAccessCode", approveWith("DR03", "MIDWIFE3"));
    QCOMPARE(idOf(show()), QString("DR03"));
  }

  // A wrong code, an empty entry and a user of another department all end in the same refusal, so
  // the message does not tell which of them it was.
  void aWrongCodeGetsTheDepartmentRefusal_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("code");
    QTest::newRow("wrong code") << "DR04"
                                << "SUPER5";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("another department") << "LB01"
                                        << "LAB01";
  }
  void aWrongCodeGetsTheDepartmentRefusal() {
    QFETCH(QString, id);
    QFETCH(QString, code);
    logIn("DR01", "NURSE1");
    testsupport::UiTestMode ui;
    testsupport::onDialog("frmSupervisorAccessCode", approveWith(id, code));
    QVERIFY(!show());
    QCOMPARE(testsupport::lastMessage().text, QString("Unauthorized User for this department(DR-Delivery Room)"));
  }

  void leavingClearsAnEarlierApproval_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Exit") << false;
    QTest::newRow("Esc") << true;
  }
  // The same dialog shown again after an approval and left hands back none.
  void leavingClearsAnEarlierApproval() {
    QFETCH(bool, escape);
    logIn("DR02", "NURSE2");
    testsupport::UiTestMode ui;
    // show() would build a fresh dialog that has no approval anyway. One object is run twice here,
    // so that the second run has an old approval to clear.
    frmSupervisorAccessCode dialog(*ctx_);
    testsupport::onDialog("frmSupervisorAccessCode", approveWith("DR04", "SUPER4"));
    ui::ModalRunner::exec(dialog);
    QCOMPARE(idOf(dialog.approval()), QString("DR04"));
    testsupport::onDialog("frmSupervisorAccessCode", [escape](QDialog& d) {
      auto& s = dynamic_cast<frmSupervisorAccessCode&>(d);
      if (escape)
        QTest::keyClick(&d, Qt::Key_Escape);
      else
        s.cmdOption[1]->click();
      return d.result();
    });
    ui::ModalRunner::exec(dialog);
    QVERIFY(!dialog.approval());
  }

  void theLoopRetriesAndGivesUp() {
    logIn("DR02", "NURSE2");
    testsupport::UiTestMode ui;
    testsupport::onDialog("frmSupervisorAccessCode", approveWith("DR02", "NURSE2"));
    testsupport::onDialog("frmSupervisorAccessCode", approveWith("DR05", "CLERK5"));
    // Two failed attempts use up the four answers in order: Ok closes the first refusal, Yes tries
    // again, Ok closes the second refusal, and No gives up. That makes the 4 messages counted
    // below, the last being the question.
    testsupport::queueAnswers({ui::Answer::Ok, ui::Answer::Yes, ui::Answer::Ok, ui::Answer::No});
    QVERIFY(!SupervisorValidationLoop(*ctx_, ValidationAction::RevokeCharges));
    QCOMPARE(testsupport::lastMessage().text,
             QString("Selected charge(s) will not be revoked! \r\nAre you sure you want to revoke this charge?"));
    QCOMPARE(testsupport::messages().size(), 4);
  }

  void theLoopEndsWithAnApproval() {
    logIn("DR02", "NURSE2");
    testsupport::UiTestMode ui;
    // One handler and no queued answers: a valid approval ends the loop on the first pass and is
    // returned as it is.
    testsupport::onDialog("frmSupervisorAccessCode", approveWith("DR04", "SUPER4"));
    QCOMPARE(idOf(SupervisorValidationLoop(*ctx_, ValidationAction::ApproveReturns)), QString("DR04"));
  }
};
STATION_TEST(SupervisorAccessCodeTest);
#include "SupervisorAccessCodeTest.moc"
