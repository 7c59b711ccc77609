/*
 * Checks that the button pressed in the message box decides its answer, and that neither an answer
 * nor a caller's changes carry over to a later showing. Each test turns on UiTestMode, queues a
 * handler for the next box and then runs the box, which the handler answers.
 */
#include "TestRegistry.h"
#include "TestUi.h"
#include "frmMessage.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The next important-message box is answered with the button.
void pressOnNextBox(int button) {
  testsupport::onDialog("frmMessage", [button](QDialog& d) {
    dynamic_cast<frmMessage&>(d).cmdOption[button]->click();
    // A box still visible was not closed by the click, and -1 reports that.
    return d.isVisible() ? -1 : d.result();
  });
}

}  // namespace

class frmMessageTest : public QObject {
  Q_OBJECT

 private slots:
  void theButtonPressedIsTheAnswer_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("before");  // the button of an earlier showing of the same box; -1 none
    QTest::addColumn<bool>("answer");
    QTest::newRow("YES") << 0 << -1 << true;
    // Presses YES, then NO on the same box; an answer left from the first showing would come back
    // as true.
    QTest::newRow("NO after a YES") << 1 << 0 << false;
  }
  void theButtonPressedIsTheAnswer() {
    QFETCH(int, button);
    QFETCH(int, before);
    QFETCH(bool, answer);
    testsupport::UiTestMode testMode;
    frmMessage box;
    QCOMPARE(box.windowTitle(), QString("IMPORTANT MESSAGE"));
    QCOMPARE(box.cmdOption[0]->text(), QString("YES"));
    QCOMPARE(box.cmdOption[1]->text(), QString("NO"));
    if (before >= 0) {
      pressOnNextBox(before);
      ui::ModalRunner::exec(box);
    }
    pressOnNextBox(button);
    ui::ModalRunner::exec(box);
    QCOMPARE(box.answeredYes(), answer);

    // Asked again, the box hands the answer back.
    pressOnNextBox(button);
    // Ask shows a box of its own, so it needs a handler queued for it.
    QCOMPARE(frmMessage::Ask(nullptr), answer);
  }

  void closingWithoutAButtonMeansNo() {
    testsupport::UiTestMode testMode;
    frmMessage box;
    // Without this earlier YES, a box that never resets its answer would pass too.
    pressOnNextBox(0);  // the previous showing's YES
    ui::ModalRunner::exec(box);
    testsupport::onDialog("frmMessage", [](QDialog& d) {
      d.close();
      return d.result();
    });
    ui::ModalRunner::exec(box);
    QVERIFY(!box.answeredYes());
  }

  void aCallerMayTurnItIntoAWarning() {
    testsupport::UiTestMode testMode;
    frmMessage warning;
    warning.cmdOption[1]->setText("OK");
    warning.cmdOption[0]->hide();
    warning.lblMessage->setText("ITEM IS TAGGED AS HIGH ALERT!");
    testsupport::onDialog("frmMessage", [](QDialog& d) {
      auto& box = dynamic_cast<frmMessage&>(d);
      if (box.cmdOption[0]->isVisible() || box.lblMessage->text() != "ITEM IS TAGGED AS HIGH ALERT!") return -1;
      box.cmdOption[1]->click();
      return d.result();
    });
    // Accepted only tells that a button closed the box; the answer is read from answeredYes(),
    // which stays false here.
    QCOMPARE(ui::ModalRunner::exec(warning), int(QDialog::Accepted));
    QVERIFY(!warning.answeredYes());
    // The next box starts from its own text.
    frmMessage next;
    QVERIFY(next.lblMessage->text().startsWith("The requests entered are not yet sent to the departments!"));
    // This box is never shown, so isVisible() would be false for any button; isVisibleTo tells
    // whether the button itself was hidden.
    QVERIFY(next.cmdOption[0]->isVisibleTo(&next));
  }
};

STATION_TEST(frmMessageTest);
#include "frmMessageTest.moc"
