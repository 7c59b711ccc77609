/*
 * Drives the sign-in dialog frmTransaction_UserValidation, and the ValidationLoop that repeats it,
 * the way a user would. A test first registers a handler with onDialog that fills the boxes and
 * presses keys or buttons. Then show or ValidationLoop runs the dialog modally, and the test looks
 * at the signature handed back and the messages shown. UiTestMode has to exist before handlers and
 * answers are queued. The hospital's setting for cancellation reasons and the dialog's mode
 * together decide whether a reason is needed.
 */
#include "HospitalSettings.h"
#include "TestRegistry.h"
#include "TestStation.h"
#include "TestUi.h"
#include "ValidationLoop.h"
#include "components/CurrentUser.h"
#include "frmCMRemarks.h"
#include "frmTransaction_UserValidation.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// A handler that signs with the given pair and presses OK.
ui::ModalRunner::Handler signWith(const QString& id, const QString& code) {
  // The pair is captured by value because the handler runs later, when signWith has long returned.
  return [id, code](QDialog& d) {
    // Casting to a reference throws if another dialog turns up under this name, so the handler
    // never works on the wrong window.
    auto& v = dynamic_cast<frmTransaction_UserValidation&>(d);
    v.txtUserID->setText(id);
    v.txtAccessCode->setText(code);
    v.cmdOK->click();
    return d.result();
  };
}

const QString kRefusal = QStringLiteral("Unauthorized User for this department(DR-Delivery Room)");

}  // namespace

class UserValidationTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT

  // Shows the dialog once; what it handed back.
  std::optional<Signature> show(qint16 postOrCancel = 0) {
    frmTransaction_UserValidation dialog(*ctx_);
    // The mode has to be set before the dialog runs. Running it puts the mode back to 0, as the
    // check below confirms, so a caller that shows the same dialog again must set it again.
    dialog.setPostOrCancel(postOrCancel);
    ui::ModalRunner::exec(dialog);
    // QVERIFY and QCOMPARE leave the function with a plain return, which does not compile in one
    // that returns a value. The lambda gives them a void function. A failure in it is recorded,
    // but show still goes on and returns the signature.
    [&] {
      QVERIFY(!dialog.isVisible());
      QCOMPARE(dialog.PostOrCancel(), qint16(0));
    }();
    return dialog.signature();
  }
  // Nobody signed becomes a null string, so a comparison fails with readable values instead of
  // reading an empty optional.
  static QString idOf(const std::optional<Signature>& s) { return s ? s->userId : QString(); }

 private slots:
  void init() {
    setUpStation(true);
    // DR01 is logged in while the tests sign as DR02 or or06, so a signature that merely repeated
    // the logged-in user would be noticed.
    QCOMPARE(ctx_->CurrentUser->logIn("DR01", "NURSE1"), std::nullopt);
  }
  void cleanup() { tearDownStation(); }

  void aNurseSignsWithHerCode() {
    testsupport::UiTestMode ui;
    // Both boxes get blanks around the text. The pair is still accepted, and the ID comes back
    // without them.
    testsupport::onDialog("frmTransaction_UserValidation", signWith(" DR02 ", " NURSE2 "));
    const std::optional<Signature> signer = show();
    QVERIFY(signer);
    QCOMPARE(signer->userId, QString("DR02"));
    QCOMPARE(signer->userName, QString("SALVADOR, MARK ANTHONY PEREZ"));
    QVERIFY(testsupport::messages().isEmpty());
  }

  // A title bar, where a window manager draws one, reads as the banner.
  void theTitleIsTheBanner() {
    frmTransaction_UserValidation dialog(*ctx_);
    QCOMPARE(dialog.windowTitle(), dialog.lblHeading[0]->text());
    QCOMPARE(dialog.windowTitle(), QString("Access Code Entry"));
  }

  void enterInTheCodeBoxSigns() {
    testsupport::UiTestMode ui;
    testsupport::onDialog("frmTransaction_UserValidation", [](QDialog& d) {
      auto& v = dynamic_cast<frmTransaction_UserValidation&>(d);
      // The ID may be typed in small letters and comes back just as typed. The access code is
      // stricter: "nurse2" for NURSE2 is refused in theDepartmentRefusesOthers.
      QTest::keyClicks(v.txtUserID, "or06");
      QTest::keyClicks(v.txtAccessCode, "SCRUB6");
      QTest::keyClick(v.txtAccessCode, Qt::Key_Return);
      return d.result();
    });
    QCOMPARE(idOf(show()), QString("or06"));
  }

  void noApostropheReachesTheBoxes() {
    testsupport::UiTestMode ui;
    testsupport::onDialog("frmTransaction_UserValidation", [](QDialog& d) {
      auto& v = dynamic_cast<frmTransaction_UserValidation&>(d);
      // The apostrophes must be gone by the time the pair is checked: DR'02 has to count as DR02
      // and NURSE'2 as NURSE2, or the sign-in would be refused.
      QTest::keyClicks(v.txtUserID, "DR'02");
      QTest::keyClicks(v.txtAccessCode, "NURSE'2");
      QTest::keyClick(v.txtAccessCode, Qt::Key_Return);
      return d.result();
    });
    QCOMPARE(idOf(show()), QString("DR02"));
  }

  void theDepartmentRefusesOthers_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("code");
    // Every row expects the same refusal text, so the message does not reveal whether the ID, the
    // code, the department or the inactive state was the cause.
    QTest::newRow("wrong code") << "DR02"
                                << "NURSE1";
    QTest::newRow("code in small letters") << "DR02"
                                           << "nurse2";
    QTest::newRow("user of another department") << "LB01"
                                                << "LAB01";
    QTest::newRow("inactive user") << "DR07"
                                   << "OLD07";
    QTest::newRow("empty id and code") << ""
                                       << "";
    // This ID is set with setText and keeps its quotes. It must end in the ordinary refusal, not
    // in a match and not in a database error message.
    QTest::newRow("quote in the id") << "DR02' OR '1'='1"
                                     << "x";
  }
  void theDepartmentRefusesOthers() {
    QFETCH(QString, id);
    QFETCH(QString, code);
    testsupport::UiTestMode ui;
    testsupport::onDialog("frmTransaction_UserValidation", signWith(id, code));
    // The dialog runs inside this check, so the messages can be counted only after it.
    QVERIFY(!show());
    QCOMPARE(testsupport::messages().size(), 1);
    const ui::ShownMessage m = testsupport::lastMessage();
    QCOMPARE(m.text, kRefusal);
    QCOMPARE(m.icon, ui::Icon::Information);
    QCOMPARE(m.title, QString("Notification"));
  }

  // The same dialog shown again after a signing hands back nothing of it.
  void eachShowingStartsWithoutEarlierResults() {
    testsupport::UiTestMode ui;
    ctx_->Hospital.IsAllowEntryOfReasonForCancellation = true;
    frmTransaction_UserValidation dialog(*ctx_);
    testsupport::onDialog("frmTransaction_UserValidation", [](QDialog& d) {
      auto& v = dynamic_cast<frmTransaction_UserValidation&>(d);
      v.txtUserID->setText("DR02");
      v.txtAccessCode->setText("NURSE2");
      // In mode 1 with the setting on, OK without a reason would sign nobody, and the first
      // showing would leave nothing behind for the second to clear.
      v.txtRemarks->setPlainText("WRONG PATIENT");
      v.cmdOK->click();
      return d.result();
    });
    dialog.setPostOrCancel(1);
    ui::ModalRunner::exec(dialog);
    QCOMPARE(idOf(dialog.signature()), QString("DR02"));
    testsupport::onDialog("frmTransaction_UserValidation", [](QDialog& d) {
      QTest::keyClick(&d, Qt::Key_Escape);
      return d.result();
    });
    // The first run has put the mode back to 0. The second showing is left by Esc, so a DR02 still
    // found afterwards could come just from the first.
    dialog.setPostOrCancel(1);
    ui::ModalRunner::exec(dialog);
    QVERIFY(!dialog.signature());
  }

  void cancellationModeIsTallerAndAsksForTheReason() {
    testsupport::UiTestMode ui;
    // The reason is required in mode 1 while this setting is on.
    // noReasonIsAskedWhenTheHospitalDoesNotWantOne covers mode 1 with the setting off.
    ctx_->Hospital.IsAllowEntryOfReasonForCancellation = true;
    int height = 0;
    bool openAfterMissingReason = false;
    testsupport::onDialog("frmTransaction_UserValidation", [&](QDialog& d) {
      auto& v = dynamic_cast<frmTransaction_UserValidation&>(d);
      height = v.height();
      v.txtUserID->setText("DR02");
      v.txtAccessCode->setText("NURSE2");
      // Blanks and line breaks alone count as no reason. OK then shows the error and leaves the
      // dialog open and unsigned, although ID and code are right.
      v.txtRemarks->setPlainText("\n  \n");
      v.cmdOK->click();
      openAfterMissingReason = v.isVisible() && !v.signature();
      // The ends are trimmed and the inner line break becomes two blanks, which gives "WRONG
      // PATIENT".
      v.txtRemarks->setPlainText("  WRONG\nPATIENT \n");
      v.cmdOK->click();
      return d.result();
    });
    const std::optional<Signature> signer = show(1);
    // The form's heights are kept in twips, 1440 to the inch, so they are converted before being
    // compared with the widget's pixels.
    QCOMPARE(height, ui::twipsToPixels(frmTransaction_UserValidation::kCancellationHeight));
    QVERIFY(openAfterMissingReason);
    // OK was pressed twice, but just the first press, without a reason, may complain.
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::messages().first().text, QString("Please enter reason of cancellation!"));
    QCOMPARE(testsupport::messages().first().icon, ui::Icon::Critical);
    QCOMPARE(testsupport::messages().first().title, QString("Notification"));
    QVERIFY(signer);
    QCOMPARE(signer->userId, QString("DR02"));
    QCOMPARE(signer->reason, QString("WRONG  PATIENT"));
  }

  // A line break in the reason counts as CR LF: two blanks.
  void aLineBreakInTheReasonGivesTwoBlanks_data() {
    QTest::addColumn<QString>("pasted");  // set as the box's text; empty: typed with Enter
    QTest::addColumn<QString>("remarks");
    QTest::newRow("WRONG, Enter, PATIENT typed") << ""
                                                 << "WRONG  PATIENT";
    // CR LF is one line break, not two, so it gives two blanks and not four.
    QTest::newRow("pasted with CR LF") << "WRONG\r\nPATIENT"
                                       << "WRONG  PATIENT";
    // Two breaks in a row give two blanks each, four in all.
    QTest::newRow("two line breaks") << "DOUBLE ENTRY\n\nPER DR. SANTOS"
                                     << "DOUBLE ENTRY    PER DR. SANTOS";
    // Breaks at either end are trimmed away together with the blanks there. The single blank
    // between the words stays single.
    QTest::newRow("line breaks around it") << "\n WRONG PATIENT\n"
                                           << "WRONG PATIENT";
  }
  void aLineBreakInTheReasonGivesTwoBlanks() {
    QFETCH(QString, pasted);
    QFETCH(QString, remarks);
    testsupport::UiTestMode ui;
    ctx_->Hospital.IsAllowEntryOfReasonForCancellation = true;
    testsupport::onDialog("frmTransaction_UserValidation", [&](QDialog& d) {
      auto& v = dynamic_cast<frmTransaction_UserValidation&>(d);
      v.txtUserID->setText("DR02");
      v.txtAccessCode->setText("NURSE2");
      // Typing shows that Return breaks the line in this box, whereas in the access code box it
      // signs.
      if (pasted.isEmpty()) {
        QTest::keyClicks(v.txtRemarks, "WRONG");
        QTest::keyClick(v.txtRemarks, Qt::Key_Return);
        QTest::keyClicks(v.txtRemarks, "PATIENT");
      } else {
        v.txtRemarks->setPlainText(pasted);
      }
      v.cmdOK->click();
      return d.result();
    });
    const std::optional<Signature> signer = show(1);
    QVERIFY(signer);
    QCOMPARE(signer->userId, QString("DR02"));
    QCOMPARE(signer->reason, remarks);
  }

  void theAccessCodeShowsAStarPerCharacter() {
    frmTransaction_UserValidation dialog(*ctx_);
    QTest::keyClicks(dialog.txtAccessCode, "NURSE2");
    // The mask is for display alone: text() must keep the real code, since that is what gets
    // checked on OK.
    QCOMPARE(dialog.txtAccessCode->text(), QString("NURSE2"));
    QCOMPARE(dialog.txtAccessCode->displayText(), QString("******"));
  }

  void escAfterTheMissingReasonLeavesNobodySigned() {
    testsupport::UiTestMode ui;
    ctx_->Hospital.IsAllowEntryOfReasonForCancellation = true;
    testsupport::onDialog("frmTransaction_UserValidation", [](QDialog& d) {
      auto& v = dynamic_cast<frmTransaction_UserValidation&>(d);
      v.txtUserID->setText("DR02");
      v.txtAccessCode->setText("NURSE2");
      // ID and code are valid and just the reason is missing. Esc must drop that half-finished
      // sign-in and not hand back DR02.
      v.cmdOK->click();
      QTest::keyClick(&d, Qt::Key_Escape);
      return d.result();
    });
    QVERIFY(!show(1));
  }

  void noReasonIsAskedWhenTheHospitalDoesNotWantOne() {
    testsupport::UiTestMode ui;
    ctx_->Hospital.IsAllowEntryOfReasonForCancellation = false;
    // signWith leaves the reason box empty, yet OK must go through without a message here.
    testsupport::onDialog("frmTransaction_UserValidation", signWith("DR02", "NURSE2"));
    const std::optional<Signature> signer = show(1);
    // This comparison fails and leaves the test when nobody signed, so the next line never reads
    // an empty optional.
    QCOMPARE(idOf(signer), QString("DR02"));
    QVERIFY(signer->reason.isEmpty());
    QVERIFY(testsupport::messages().isEmpty());
  }

  void normalModeShowsOnlyTheSignIn() {
    testsupport::UiTestMode ui;
    int height = 0;
    testsupport::onDialog("frmTransaction_UserValidation", [&](QDialog& d) {
      // The height is taken while the dialog is on screen, since show destroys it before
      // returning.
      height = d.height();
      QTest::keyClick(&d, Qt::Key_Escape);
      return d.result();
    });
    show(0);
    QCOMPARE(height, ui::twipsToPixels(frmTransaction_UserValidation::kNormalHeight));
  }

  void searchCMRemarksAppendsThePickedRemark() {
    testsupport::UiTestMode ui;
    ctx_->Hospital.IsAllowEntryOfReasonForCancellation = true;
    testsupport::onDialog("frmTransaction_UserValidation", [](QDialog& d) {
      auto& v = dynamic_cast<frmTransaction_UserValidation&>(d);
      v.txtRemarks->setPlainText("PER DOCTOR");
      // This click opens the remarks picker while the first handler is still running, so the
      // picker's handler has to be registered before show.
      v.Command1->click();
      v.txtUserID->setText("DR02");
      v.txtAccessCode->setText("NURSE2");
      v.cmdOK->click();
      return d.result();
    });
    testsupport::onDialog("frmCMRemarks", [](QDialog& d) {
      auto& picker = dynamic_cast<frmCMRemarks&>(d);
      // The row is looked up by its text in column 2, so the test does not depend on the order of
      // the remarks. Return then picks the row.
      picker.mshFlexCMRemarks->setRow(picker.mshFlexCMRemarks->findRow(2, "WRONG PATIENT"));
      QTest::keyClick(picker.mshFlexCMRemarks, Qt::Key_Return);
      return d.result();
    });
    const std::optional<Signature> signer = show(1);
    QVERIFY(signer);
    // The picked remark is added after the text already typed, with a comma and a blank between
    // them, and does not replace it.
    QCOMPARE(signer->reason, QString("PER DOCTOR, WRONG PATIENT"));
  }

  void aFailingCheckShowsTheStandardMessageAndSignsNobody() {
    testsupport::UiTestMode ui;
    // The pair is valid, so the failing procedure alone keeps DR02 from signing. The error's text
    // must reach the user, followed by the standard line.
    db_->driver().failProcedure("STATION..sp_Check_User_Department_Access", "Timeout expired");
    testsupport::onDialog("frmTransaction_UserValidation", signWith("DR02", "NURSE2"));
    QVERIFY(!show());
    QCOMPARE(testsupport::lastMessage().text, QString("Timeout expired\n\nPlease notify your IT department."));
  }

  void theLoopAsksAgainUntilSomeoneSigns() {
    testsupport::UiTestMode ui;
    testsupport::onDialog("frmTransaction_UserValidation", signWith("DR02", "WRONG"));
    // Ok closes the refusal of the wrong code and Yes answers the retry question, which brings the
    // dialog back. Handlers for one dialog are used in the order registered: first WRONG, then
    // NURSE2.
    testsupport::queueAnswers({ui::Answer::Ok, ui::Answer::Yes});
    testsupport::onDialog("frmTransaction_UserValidation", signWith("DR02", "NURSE2"));
    QCOMPARE(idOf(ValidationLoop(*ctx_, ValidationAction::PostCharges)), QString("DR02"));
    const QList<ui::ShownMessage> shown = testsupport::messages();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].text, kRefusal);
    // The retry question is made of two parts, a first line that says what will be lost and the
    // question itself, with a line break between.
    QCOMPARE(shown[1].text,
             QString("Selected charges will not be saved! \r\nAre you sure you want to save these charges?"));
    QCOMPARE(shown[1].buttons, ui::Buttons::YesNo);
    QCOMPARE(shown[1].icon, ui::Icon::Information);
    QCOMPARE(shown[1].title, QString("Confirmation"));
  }

  void theLoopGivesUpOnNo() {
    testsupport::UiTestMode ui;
    ctx_->Hospital.IsAllowEntryOfReasonForCancellation = true;
    bool tall = false;
    testsupport::onDialog("frmTransaction_UserValidation", [&](QDialog& d) {
      tall = d.height() == ui::twipsToPixels(frmTransaction_UserValidation::kCancellationHeight);
      QTest::keyClick(&d, Qt::Key_Escape);
      return d.result();
    });
    testsupport::queueAnswers({ui::Answer::No});
    // The last argument becomes the dialog's mode: 1 gives the tall cancellation form. Esc signs
    // nobody, and No to the retry question then ends the loop without a signature.
    QVERIFY(!ValidationLoop(*ctx_, ValidationAction::ReturnMedicines, nullptr, 1));
    QVERIFY(tall);
    QCOMPARE(
        testsupport::lastMessage().text,
        QString("Selected transaction(s) will not be saved. \r\nAre you sure you want to return this medicine(s)?"));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Question);
  }

  // A caller's own wording without a first line asks the question alone.
  void aRetryWithoutFirstLineAsksOnlyTheQuestion() {
    testsupport::UiTestMode ui;
    const ValidationWording saveInformation{"", "Do you really want to save this information?", ui::Icon::Question,
                                            "Confirmation"};
    testsupport::onDialog("frmTransaction_UserValidation", [](QDialog& d) {
      QTest::keyClick(&d, Qt::Key_Escape);
      return d.result();
    });
    testsupport::queueAnswers({ui::Answer::No});
    QVERIFY(!ValidationLoop(*ctx_, saveInformation));
    QCOMPARE(testsupport::lastMessage().text, QString("Do you really want to save this information?"));
    // Checked without a dialog, for contrast: a wording that has a first line gets both parts.
    QCOMPARE(RetryQuestion(WordingOf(ValidationAction::DischargeFromConsole)),
             QString("Selected patient will not be discharged! \r\nAre you sure you want to discharge this patient?"));
  }
};
STATION_TEST(UserValidationTest);
#include "UserValidationTest.moc"
