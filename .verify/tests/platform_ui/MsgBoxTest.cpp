/*
 * Tests MsgBox in both of its modes. In test mode no box appears: show takes the next queued
 * answer, or else the default or first button, and records the call, which the tests then read
 * back through testsupport. With test mode off, show blocks on a real QMessageBox, so those tests
 * start a polling timer beforehand that reads the box and presses a key or button from inside the
 * box's event loop. Test mode, queue and records are shared by the whole program, so each test
 * sets the mode it needs before its first box.
 */
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "TestDatabase.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "ui/ModalRunner.h"
#include "ui/MsgBox.h"
#include "ui/TestMode.h"

#include <QDialog>

using ui::Answer;
using ui::Buttons;
using ui::Icon;
using ui::MsgBox;

namespace {

// The box is made inside MsgBox::show and no pointer to it comes out, so it is looked up among the
// application's top-level windows. Returns null while none is visible, which the pollers take as
// "try again".
QMessageBox* visibleMessageBox() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
  return nullptr;
}

// Values copied while the box is still up, so that the test can compare them after show has
// returned. A box that was never seen leaves the icon at NoIcon and the texts empty.
struct SeenBox {
  QString text;
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

// Waits for the real box to come up, notes what it shows, then clicks the
// button, or presses Escape when given QMessageBox::Escape.
void answerRealBoxLater(SeenBox& seen, QMessageBox::StandardButton button) {
  // Must be started before MsgBox::show, which does not return until the box is answered. The
  // timer keeps firing until a box is visible. It writes through the reference, so the caller's
  // SeenBox has to live until show returns.
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen, button] {
    QMessageBox* box = visibleMessageBox();
    if (!box) return;
    // Deleted later because this code runs inside the timer's own signal. It is asked for before
    // the press, so the timer is already on its way out when the box closes.
    poll->deleteLater();
    seen = {box->text(), box->windowTitle(), box->icon(), box->standardButtons()};
    // Escape is a flag in the StandardButton enum and not a button that a box can offer, so
    // box->button would give null for it. It serves here as the mark for a key press instead of a
    // click.
    if (button == QMessageBox::Escape)
      QTest::keyClick(box, Qt::Key_Escape);
    else
      box->button(button)->click();
  });
  poll->start(5);
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table first,
// and the slot of the same name without the ending then runs once for each row, reading its
// columns with QFETCH.
class MsgBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void queuedAnswersAreUsedInOrderAndRecorded() {
    testsupport::UiTestMode testMode;
    // The order matters: No goes to the first box and Retry to the second. Swapped, Retry would
    // meet a YesNo box, which does not offer it.
    testsupport::queueAnswers({Answer::No, Answer::Retry});

    QCOMPARE(MsgBox::show("Save the request?", Buttons::YesNo, Icon::Question, "Confirmation"), Answer::No);
    QCOMPARE(MsgBox::show("Line one\r\nLine two", Buttons::RetryCancel, Icon::Critical, ""), Answer::Retry);

    // Each box takes one answer from the queue, so two boxes use up both.
    QCOMPARE(MsgBox::pendingAnswers(), 0);
    const QList<ui::ShownMessage> shown = testsupport::messages();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].text, QString("Save the request?"));
    QCOMPARE(shown[0].title, QString("Confirmation"));
    QCOMPARE(shown[0].icon, Icon::Question);
    QCOMPARE(shown[0].buttons, Buttons::YesNo);
    QCOMPARE(shown[0].answer, Answer::No);
    // The record holds the text as the caller gave it, with its \r\n. Only the real box turns that
    // into \n.
    QCOMPARE(shown[1].text, QString("Line one\r\nLine two"));
    // An empty title is recorded as empty. The application's title is put in its place only when a
    // real box is shown.
    QCOMPARE(shown[1].title, QString());
    QCOMPARE(testsupport::lastMessage().answer, Answer::Retry);
  }

  void unqueuedBoxGivesItsFirstButton_data() {
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<Answer>("answer");
    // The expected answer is the first one in the name of each set, so YesNoCancel gives Yes and
    // AbortRetryIgnore gives Abort. Code under test that queues nothing therefore takes the first
    // choice.
    QTest::newRow("Ok") << Buttons::Ok << Answer::Ok;
    QTest::newRow("OkCancel") << Buttons::OkCancel << Answer::Ok;
    QTest::newRow("YesNo") << Buttons::YesNo << Answer::Yes;
    QTest::newRow("YesNoCancel") << Buttons::YesNoCancel << Answer::Yes;
    QTest::newRow("RetryCancel") << Buttons::RetryCancel << Answer::Retry;
    QTest::newRow("AbortRetryIgnore") << Buttons::AbortRetryIgnore << Answer::Abort;
  }
  void unqueuedBoxGivesItsFirstButton() {
    QFETCH(Buttons, buttons);
    QFETCH(Answer, answer);
    testsupport::UiTestMode testMode;
    QCOMPARE(MsgBox::show("Text", buttons, Icon::Information, "Notification"), answer);
    QCOMPARE(testsupport::lastMessage().answer, answer);
  }

  void queuedAnswerOfferedByTheBoxIsGiven_data() {
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<Answer>("answer");
    // None of these answers is the first button, so a pass shows that the queue was used and not
    // the fallback.
    QTest::newRow("OkCancel Cancel") << Buttons::OkCancel << Answer::Cancel;
    QTest::newRow("YesNoCancel Cancel") << Buttons::YesNoCancel << Answer::Cancel;
    QTest::newRow("RetryCancel Cancel") << Buttons::RetryCancel << Answer::Cancel;
    QTest::newRow("AbortRetryIgnore Ignore") << Buttons::AbortRetryIgnore << Answer::Ignore;
  }
  void queuedAnswerOfferedByTheBoxIsGiven() {
    QFETCH(Buttons, buttons);
    QFETCH(Answer, answer);
    testsupport::UiTestMode testMode;
    testsupport::queueAnswers({answer});
    QCOMPARE(MsgBox::show("Text", buttons, Icon::Warning, "Warning"), answer);
  }

  void queuedAnswerNotOfferedByTheBoxFails_data() {
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<Answer>("answer");
    // Each answer is a valid one for some other set of buttons, but not for this one. YesNo has no
    // Cancel, for example, although YesNoCancel has.
    QTest::newRow("Yes to Ok") << Buttons::Ok << Answer::Yes;
    QTest::newRow("Cancel to Ok") << Buttons::Ok << Answer::Cancel;
    QTest::newRow("Cancel to YesNo") << Buttons::YesNo << Answer::Cancel;
    QTest::newRow("No to OkCancel") << Buttons::OkCancel << Answer::No;
    QTest::newRow("Ok to RetryCancel") << Buttons::RetryCancel << Answer::Ok;
    QTest::newRow("Cancel to AbortRetryIgnore") << Buttons::AbortRetryIgnore << Answer::Cancel;
  }
  void queuedAnswerNotOfferedByTheBoxFails() {
    QFETCH(Buttons, buttons);
    QFETCH(Answer, answer);
    testsupport::UiTestMode testMode;
    testsupport::queueAnswers({answer});
    // A wrong answer is an error in the test that queued it, so it throws a logic_error and does
    // not fall back to another button.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, MsgBox::show("Wrong answer", buttons, Icon::None, "Notification"));
    // The box that threw leaves no record, yet its answer is gone from the queue, so it cannot
    // reach a later box.
    QVERIFY(testsupport::messages().isEmpty());
    QCOMPARE(MsgBox::pendingAnswers(), 0);
  }

  void testModeOffAgainForgetsQueueAndRecords() {
    // The mode is switched by hand because switching it off is what is tested here.
    ui::setTestMode(true);
    MsgBox::show("Recorded", Buttons::Ok, Icon::None, "");
    // Queued after the box on purpose. Queued before, No would go to the Ok box, which does not
    // offer it, and show would throw. Here it stays pending, so there is both a record and an
    // answer to forget.
    MsgBox::queueAnswer(Answer::No);
    ui::setTestMode(false);
    QCOMPARE(MsgBox::pendingAnswers(), 0);
    QVERIFY(MsgBox::shown().isEmpty());
  }

  void realBoxShowsTextAndMapsTheButtonPressed_data() {
    using SB = QMessageBox;
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<QMessageBox::StandardButtons>("offered");
    QTest::addColumn<QMessageBox::StandardButton>("press");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("Ok") << Buttons::Ok << SB::StandardButtons(SB::Ok) << SB::Ok << Answer::Ok;
    QTest::newRow("Cancel") << Buttons::OkCancel << (SB::Ok | SB::Cancel) << SB::Cancel << Answer::Cancel;
    QTest::newRow("No") << Buttons::YesNo << (SB::Yes | SB::No) << SB::No << Answer::No;
    QTest::newRow("Cancel of three") << Buttons::YesNoCancel << (SB::Yes | SB::No | SB::Cancel) << SB::Cancel
                                     << Answer::Cancel;
    QTest::newRow("Retry") << Buttons::RetryCancel << (SB::Retry | SB::Cancel) << SB::Retry << Answer::Retry;
    QTest::newRow("Ignore") << Buttons::AbortRetryIgnore << (SB::Abort | SB::Retry | SB::Ignore) << SB::Ignore
                            << Answer::Ignore;
    // A YesNo box has no Cancel, so Escape has to count as No. With OkCancel it counts as Cancel.
    QTest::newRow("Escape on YesNo") << Buttons::YesNo << (SB::Yes | SB::No) << SB::Escape << Answer::No;
    QTest::newRow("Escape on OkCancel") << Buttons::OkCancel << (SB::Ok | SB::Cancel) << SB::Escape << Answer::Cancel;
  }
  void realBoxShowsTextAndMapsTheButtonPressed() {
    QFETCH(Buttons, buttons);
    QFETCH(QMessageBox::StandardButtons, offered);
    QFETCH(QMessageBox::StandardButton, press);
    QFETCH(Answer, answer);
    // Set explicitly, so that show opens a real box whatever mode an earlier test left behind.
    ui::setTestMode(false);
    SeenBox seen;
    answerRealBoxLater(seen, press);

    const Answer given = MsgBox::show("<b>Stock</b> is low.\r\nContinue?", buttons, Icon::Warning, "Warning");

    QCOMPARE(given, answer);
    // The line break arrives as a plain \n, while the tags are still in the text as they were
    // passed.
    QCOMPARE(seen.text, QString("<b>Stock</b> is low.\nContinue?"));
    QCOMPARE(seen.title, QString("Warning"));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.buttons, offered);
    // Real boxes are not recorded; shown() fills only in test mode.
    QVERIFY(MsgBox::shown().isEmpty());
  }

  void realBoxWithoutTitleShowsTheApplicationTitle() {
    ui::setTestMode(false);
    SeenBox seen;
    answerRealBoxLater(seen, QMessageBox::Ok);
    MsgBox::show("Patient is transfered to room 201  -DR", Buttons::Ok, Icon::None, "");
    // The empty title passed to show is replaced by the application's display name.
    QCOMPARE(seen.title, QApplication::applicationDisplayName());
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  }

  // A question whose safe answer is No: Enter presses No.
  void realBoxEnterPressesTheDefaultButton() {
    ui::setTestMode(false);
    // Starts as NoButton, so a box without a default button fails the compare below.
    QMessageBox::StandardButton preset = QMessageBox::NoButton;
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &preset] {
      QMessageBox* box = visibleMessageBox();
      if (!box) return;
      poll->deleteLater();
      // Read before the key is sent, because Enter closes the box. Comparing the button as well as
      // the answer shows that No was really preset.
      preset = box->standardButton(box->defaultButton());
      QTest::keyClick(box, Qt::Key_Return);
    });
    poll->start(5);
    const Answer given =
        MsgBox::show("Is it Stat/Holiday?", Buttons::YesNo, Icon::Question, "Confirmation", nullptr, Answer::No);
    QCOMPARE(preset, QMessageBox::No);
    QCOMPARE(given, Answer::No);
  }

  void unqueuedBoxGivesItsDefaultButton() {
    testsupport::UiTestMode testMode;
    // With no answer queued, a given default goes before the first button: No is returned here,
    // where YesNo alone would give Yes.
    QCOMPARE(MsgBox::show("Is this a PSI Oxygen?", Buttons::YesNo, Icon::Question, "Confirmation", nullptr, Answer::No),
             Answer::No);
    QCOMPARE(testsupport::lastMessage().defaultButton, Answer::No);
    // A queued answer goes before the default, so the same box now gives Yes.
    testsupport::queueAnswers({Answer::Yes});
    QCOMPARE(MsgBox::show("Is this a PSI Oxygen?", Buttons::YesNo, Icon::Question, "Confirmation", nullptr, Answer::No),
             Answer::Yes);
    QCOMPARE(MsgBox::show("Saved.", Buttons::Ok, Icon::Information, "Notification"), Answer::Ok);
    // When the caller names no default, the record holds the first button, here Ok.
    QCOMPARE(testsupport::lastMessage().defaultButton, Answer::Ok);
  }

  void defaultButtonNotOfferedFails() {
    testsupport::UiTestMode testMode;
    // The default is checked against the buttons in test mode too, and before anything is
    // recorded. OkCancel has no No.
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             MsgBox::show("Saved.", Buttons::OkCancel, Icon::None, "", nullptr, Answer::No));
    QVERIFY(MsgBox::shown().isEmpty());
  }

  // What every test's UiTestMode fails on: a box or dialog waiting for the nurse
  // while the database is held by an open transaction.
  void boxesAndDialogsShownInATransactionAreNoted() {
    testsupport::TestDatabase database;
    db::Connection& connection = database.connection();
    // Switched by hand and not with UiTestMode, which would fail this test for the very notes it
    // wants to see.
    ui::setTestMode(true);
    MsgBox::show("Before the save.", Buttons::Ok, Icon::Information, "Notification");
    connection.beginTrans();
    MsgBox::show("Stock of O'Hara's order is low.", Buttons::Ok, Icon::Warning, "Notification");
    QDialog dialog;
    dialog.setObjectName("frmTransaction_UserValidation");
    // The handler is found by the dialog's objectName, so the two strings must be the same. It has
    // to be queued before exec.
    ui::ModalRunner::queueHandler("frmTransaction_UserValidation", [](QDialog&) { return 0; });
    ui::ModalRunner::exec(dialog);
    connection.rollbackTrans();
    // The boxes before beginTrans and after rollbackTrans are the counter-examples: neither may
    // appear in the notes.
    MsgBox::show("After the rollback.", Buttons::Ok, Icon::Information, "Notification");
    const QStringList noted = ui::shownInTransaction();
    // Switched off before the compare, because a failing QCOMPARE leaves the function at once and
    // would leave test mode on for the next test.
    ui::setTestMode(false);
    QCOMPARE(noted,
             (QStringList{"message box \"Stock of O'Hara's order is low.\"", "dialog frmTransaction_UserValidation"}));
  }
};

// The .moc file is included below because a class with Q_OBJECT is defined in this .cpp file, and
// its generated code needs to see that class.
STATION_TEST(MsgBoxTest);
#include "MsgBoxTest.moc"
