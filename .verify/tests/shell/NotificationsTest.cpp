/*
 * Calls the main window's timer handlers and click handlers directly, so no test waits for a real
 * timer, and checks the buttons, timers, messages and speaking character that result. Each test
 * starts a StationFixture of its own, changes the station's tables with run() or makes a stored
 * procedure fail, then calls the handler that should notice. Dialogs are answered by handlers
 * given to onDialog, which have to be in place before the click that opens the dialog. The blink
 * timer is shared by the labour, results and discharge buttons, so several tests check that one
 * poll does not stop it for another. One test leaves test mode to count real message boxes, using
 * the two helpers below.
 */
#include "RateLookups.h"
#include "StationFixture.h"
#include "TestRegistry.h"
#include "ui/TestMode.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

namespace {

// Top-level widgets include hidden ones and windows of other kinds, so both the cast and the
// visibility test are needed to count only the boxes a user would see.
QList<QMessageBox*> visibleBoxes() {
  QList<QMessageBox*> boxes;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) boxes << box;
  return boxes;
}

// done() ends the box's own event loop, so the call that opened the box returns. The list is
// collected before the first box closes, so closing cannot disturb the iteration.
void closeBoxes() {
  for (QMessageBox* box : visibleBoxes()) box->done(QMessageBox::Ok);
}

}  // namespace

class NotificationsTest : public QObject {
  Q_OBJECT

 private slots:
  // Follows the labour button from its first poll, through one whole colour cycle, to the poll
  // after the labours have ended.
  void labourButtonBlinksThroughItsCycleAndHides() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    mdiDRMenu& w = *station.window;
    QVERIFY(w.tmrLabor.isActive());
    QCOMPARE(w.tmrLabor.interval(), 5000);

    // The poll shows the button and starts the much faster blink timer, which takes one colour
    // step every 50 ms.
    w.tmrLabor_Timer();
    QVERIFY(w.IsShown(w.cmdLabor));
    QVERIFY(w.tmrButton.isActive());
    QCOMPARE(w.tmrButton.interval(), 50);

    // The shade deepens in six steps and fades back through the same six, so ticks 6 and 7 both
    // give #ff8080, and tick 12 gives the same #ffd0d0 as tick 1.
    const QStringList cycle = {"#ffd0d0", "#ffc0c0", "#ffb0b0", "#ffa0a0", "#ff9090", "#ff8080",
                               "#ff8080", "#ff9090", "#ffa0a0", "#ffb0b0", "#ffc0c0", "#ffd0d0"};
    for (int phase = 0; phase < 12; ++phase) {
      w.tmrButton_Timer();
      QCOMPARE(w.cmdLabor->BackColor().name(), cycle[phase]);
    }
    // The phase wraps after twelve ticks, so a thirteenth would begin again at #ffd0d0.
    QCOMPARE(w.BlinkPhase, 0);
    // A hidden button keeps its colour; the discharge button never blinks.
    QCOMPARE(w.cmdCommunication->BackColor().name(), QString("#404000"));
    QCOMPARE(w.cmdDischarge->BackColor().name(), QString("#800000"));

    // Ending every open labour leaves the poll nothing to count, so it must hide the button and
    // stop the blinking itself.
    station.run("UPDATE STATION..TBMOTHERLABOR SET ENDLABOR = GETDATE() WHERE ENDLABOR IS NULL");
    w.tmrLabor_Timer();
    QVERIFY(!w.IsShown(w.cmdLabor));
    // The discharge button showing does not keep the blinking going.
    QVERIFY(w.IsShown(w.cmdDischarge));
    QVERIFY(!w.tmrButton.isActive());
    QVERIFY(testsupport::messages().isEmpty());
  }

  // Each of the last three rows differs from the first in a single column, so a wrong result
  // points at the condition that was missed: the end time, PREVIOUS or the number's X prefix.
  void labourPollCountsOnlyOngoingLabours_data() {
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QVariant>("endLabor");
    QTest::addColumn<int>("previous");
    QTest::addColumn<bool>("shown");
    QTest::newRow("in labour") << "2612001" << QVariant() << 0 << true;
    QTest::newRow("labour ended") << "2612001" << QVariant("2026-12-12 08:00:00") << 0 << false;
    QTest::newRow("an older record") << "2612001" << QVariant() << 1 << false;
    QTest::newRow("a revoked mother") << "X2612001" << QVariant() << 0 << false;
  }
  void labourPollCountsOnlyOngoingLabours() {
    QFETCH(QString, idNum);
    QFETCH(QVariant, endLabor);
    QFETCH(int, previous);
    QFETCH(bool, shown);
    StationFixture station;
    // The demo's own labours are removed first, so the one inserted row alone decides whether the
    // button shows. An empty QVariant goes in as NULL, meaning the labour has not ended.
    station.run("DELETE FROM STATION..TBMOTHERLABOR");
    station.run("INSERT INTO STATION..TBMOTHERLABOR (IDNUM, STARTEDLABOR, ENDLABOR, PREVIOUS) VALUES (?, ?, ?, ?)",
                {idNum, "2026-12-12 06:00:00", endLabor, previous});
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    station.window->tmrLabor_Timer();
    QCOMPARE(station.window->IsShown(station.window->cmdLabor), shown);
  }

  // Every result of the demo's patients printed: nothing waits.
  static void markEveryResultPrinted(StationFixture& station) {
    // QTest runs only slots without parameters, so this helper is not taken for a test although it
    // stands among them. Table names cannot be bound as query parameters, which is why they are
    // put into the text.
    station.run("UPDATE LABORATORY..tbLabResult SET Printed = 1");
    for (const char* table : {"tbXRResult", "tbCTResult", "tbUlResult"})
      station.run(QStringLiteral("UPDATE RADIOLOGY..%1 SET Printed = 1").arg(table));
  }

  // Each row carries a whole statement that is run after everything has been marked printed, so
  // what it sets back to unprinted is the only result that can be waiting.
  void resultsPollShowsTheButtonWhileAResultWaits_data() {
    QTest::addColumn<QString>("waiting");
    QTest::addColumn<QString>("claimedElsewhere");  // a laboratory result another station prints
    QTest::addColumn<bool>("shown");
    QTest::newRow("a laboratory result") << "UPDATE LABORATORY..tbLabResult SET Printed = 0 WHERE RequestNum = 6205"
                                         << QString() << true;
    QTest::newRow("a verified X-ray") << "UPDATE RADIOLOGY..tbXRResult SET Printed = 0 WHERE RequestNum = 6002"
                                      << QString() << true;
    QTest::newRow("an unverified CT")
        << "UPDATE RADIOLOGY..tbCTResult SET Printed = 0, Verified = 0 WHERE RequestNum = 6021" << QString() << false;
    QTest::newRow("a stay in no room of the station")
        << "UPDATE LABORATORY..tbLabResult SET Printed = 0, IDNum = '2699001' WHERE RequestNum = 6205" << QString()
        << false;
    // The same laboratory result as in the first row, but with a claim held by another station, so
    // the claim alone turns the expected answer from shown to hidden.
    QTest::newRow("a laboratory result another station prints")
        << "UPDATE LABORATORY..tbLabResult SET Printed = 0 WHERE RequestNum = 6205"
        << "6205" << false;
    // A statement that changes nothing, so every result stays printed.
    QTest::newRow("nothing") << "SELECT 1" << QString() << false;
  }
  void resultsPollShowsTheButtonWhileAResultWaits() {
    QFETCH(QString, waiting);
    QFETCH(QString, claimedElsewhere);
    QFETCH(bool, shown);
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    mdiDRMenu& w = *station.window;
    // The button is brought up first. The rows that expect it hidden then prove that the poll
    // takes it away, not merely that it never appeared.
    w.tmrComm_Timer();
    QVERIFY(w.IsShown(w.cmdCommunication));
    markEveryResultPrinted(station);
    station.run(waiting);
    // Only one data row names a claimed request; the null string of the others leaves the claim
    // table as it is.
    if (!claimedElsewhere.isEmpty())
      station.run(
          "INSERT INTO STATION..tbResultPrintClaim (RequestNum, Department, ClaimKey, HostName, ClaimedAt) "
          "VALUES (?, 'LB', 'claim of WS-DR-02', 'WS-DR-02', GETUTCDATE())",
          {claimedElsewhere});
    w.tmrComm_Timer();
    QCOMPARE(w.IsShown(w.cmdCommunication), shown);
  }

  // With no results waiting, the results poll hides its own button but must leave the shared blink
  // timer running for the labour button.
  void resultsPollKeepsTheLabourBlinking() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    mdiDRMenu& w = *station.window;
    markEveryResultPrinted(station);
    w.tmrLabor_Timer();
    w.tmrComm_Timer();
    QVERIFY(!w.IsShown(w.cmdCommunication));
    QVERIFY(w.tmrButton.isActive());
    // No blink tick has run before this one, so the labour button takes the first colour of the
    // cycle.
    w.tmrButton_Timer();
    QCOMPARE(w.cmdLabor->BackColor().name(), QString("#ffd0d0"));
  }

  // Takes the discharge poll through a failure and then a recovery: while it cannot read the
  // patients it keeps the last known state silently, and the next good answer hides the button.
  void dischargePollShowsTheButtonAndKeepsItOnFailure() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    mdiDRMenu& w = *station.window;
    // Start-up polled once at once: the processing sheets of 2612005, 2612022 and 2612024 are printed.
    QVERIFY(w.tmrChkDischarge.isActive());
    QCOMPARE(w.tmrChkDischarge.interval(), 30000);
    QVERIFY(w.IsShown(w.cmdDischarge));
    QVERIFY(w.tmrButton.isActive());

    // The patients leave the list, but the poll cannot see it: nothing changes, nothing is said.
    station.run(
        "UPDATE PATIENT_DATA..tbPatient SET DischargeDate = GETDATE() WHERE IDNum IN "
        "('2612005', '2612022', '2612024')");
    station.driver().failProcedure("sp_Nurse_Get_Patient_ForDischarge", "Server went away");
    w.tmrChkDischarge_Timer();
    QVERIFY(w.IsShown(w.cmdDischarge));
    QVERIFY(w.tmrButton.isActive());
    QVERIFY(testsupport::messages().isEmpty());

    // An empty text lifts the failure set above, so this poll reads the discharges that the last
    // one missed.
    station.driver().failProcedure("sp_Nurse_Get_Patient_ForDischarge", "");
    w.tmrChkDischarge_Timer();
    QVERIFY(!w.IsShown(w.cmdDischarge));
    // Only the results and labour polls switch the blinking off.
    QVERIFY(w.tmrButton.isActive());
  }

  // The granted column selects the branch below: a granted user gets the console, the other one a
  // message.
  void dischargeButtonNeedsRightFour_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("granted");
    QTest::newRow("head nurse") << "DR01"
                                << "NURSE1" << true;
    QTest::newRow("midwife without the right") << "DR03"
                                               << "MIDWIFE3" << false;
  }
  void dischargeButtonNeedsRightFour() {
    QFETCH(QString, user);
    QFETCH(QString, code);
    QFETCH(bool, granted);
    StationFixture station;
    QCOMPARE(station.start(user, code), mdiDRMenu::StartUp::Running);
    mdiDRMenu& w = *station.window;
    // The timer is stopped so that its state after the click is telling: running if the console
    // was opened and closed, still stopped if the click was refused.
    w.tmrChkDischarge.stop();
    if (granted) {
      // The dialog handler is set only for the user who may open the console. It discharges the
      // three patients during the click, so the button can be hidden afterwards only if the click
      // polls again once the console closes.
      testsupport::onDialog("frmDischargeComm", [&](QDialog&) {
        // The console discharges the patients while it is open.
        station.run(
            "UPDATE PATIENT_DATA..tbPatient SET DischargeDate = GETDATE() WHERE IDNum IN "
            "('2612005', '2612022', '2612024')");
        return 0;
      });
    }
    w.cmdDischarge_Click();
    if (granted) {
      QVERIFY(testsupport::messages().isEmpty());
      QVERIFY(w.tmrChkDischarge.isActive());
      QVERIFY(!w.IsShown(w.cmdDischarge));
    } else {
      // A refusal must leave the patients waiting, so the button stays in sight after the message.
      QCOMPARE(testsupport::lastMessage().text, QString("Sorry, you have no user rights to discharge patients."));
      QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Information);
      QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
      QVERIFY(!w.tmrChkDischarge.isActive());
      QVERIFY(w.IsShown(w.cmdDischarge));
    }
  }

  // Both the results poll and the blinking stop while the results window is open, and both come
  // back when it closes.
  void resultsButtonPausesItsTimersWhileTheWindowIsOpen() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    mdiDRMenu& w = *station.window;
    w.tmrLabor_Timer();
    w.tmrComm_Timer();
    QVERIFY(w.IsShown(w.cmdCommunication));
    bool pausedWhileOpen = false;
    // The pause exists only while the dialog is open, so it is read inside the handler and kept in
    // a flag for checking after the click.
    testsupport::onDialog("frmAutoPrint", [&](QDialog& d) {
      pausedWhileOpen = !w.tmrButton.isActive() && !w.tmrComm.isActive() && d.windowTitle() == "Verified Results";
      // Printing everything while the window is open means that the poll after closing finds
      // nothing, which is what hides the results button below.
      markEveryResultPrinted(station);
      return 0;
    });
    w.cmdCommunication_Click();
    QVERIFY(pausedWhileOpen);
    QVERIFY(w.tmrComm.isActive());
    QCOMPARE(w.tmrComm.interval(), 5000);
    // The labour button still blinks; the results poll found nothing to print.
    QVERIFY(w.tmrButton.isActive());
    QVERIFY(!w.IsShown(w.cmdCommunication));
  }

  // Follows the announcement from silence, through the first notice and one repeat, to the
  // clearing that ends it.
  void noticeListStartsTheAnnouncements() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    mdiDRMenu& w = *station.window;
    agent::Character* merlin = w.Agent1.Characters("merlin");
    // QVERIFY leaves the test when it fails, so a character that was not loaded is never
    // dereferenced by the lines below.
    QVERIFY(merlin);
    QVERIFY(merlin->isHidden());
    QVERIFY(!w.tmrNotice.isActive());

    bool noticePollStopped = false;
    // Neither notice timer may run while the list is open, or the character could announce notices
    // the user is already reading.
    testsupport::onDialog("frmDischargeNotice", [&](QDialog&) {
      noticePollStopped = !w.tmrNotice.isActive() && !w.tmrMerlin.isActive();
      return 0;
    });
    w.mnuListDischargeNotice_Click();
    QVERIFY(noticePollStopped);
    // The final notice of 2612009 waits for clearing.
    QVERIFY(w.tmrNotice.isActive());
    QCOMPARE(w.tmrNotice.interval(), 15000);
    QVERIFY(w.tmrMerlin.isActive());
    QCOMPARE(w.tmrMerlin.interval(), 15000);
    // The running request is kept apart from the queue: Show is under way, and the two requests
    // after it still wait.
    QCOMPARE(merlin->currentRequest(), QString("Show"));
    QCOMPARE(merlin->pendingRequests(), QStringList({"Play announce", "Speak You have discharge notice."}));

    // Every 15 seconds the character says it again.
    w.tmrMerlin_Timer();
    // The repeat queues three more requests behind the two still waiting, and mid(2) skips those
    // two.
    QCOMPARE(merlin->pendingRequests().mid(2),
             QStringList({"Show", "Play announce", "Speak You have discharge notice."}));

    // Once the notice is cleared the character goes and the repeats stop.
    station.run("UPDATE STATION..TBNURSEDISCHARGENOTICE SET ClearDate = GETDATE() WHERE IDNum = '2612009'");
    // The notice poll goes on running so that it can find a later notice; only the repeats stop,
    // and the character's queue is emptied.
    w.tmrNotice_Timer();
    QVERIFY(!w.tmrMerlin.isActive());
    QVERIFY(w.tmrNotice.isActive());
    QVERIFY(merlin->isHidden());
    QVERIFY(merlin->currentRequest().isEmpty());
    QVERIFY(merlin->pendingRequests().isEmpty());
  }

  // One click opens both dialogs in turn, so both handlers are set before it. The choice leaves
  // the list through its Valid and IDNum properties, and the number must arrive in the clearing
  // dialog's own IDNum.
  void aPickedNoticeOpensItsClearing() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    testsupport::onDialog("frmDischargeNotice", [](QDialog& d) {
      d.setProperty("Valid", true);
      d.setProperty("IDNum", "2612009");
      return 0;
    });
    QString cleared;
    testsupport::onDialog("frmClearPatient", [&](QDialog& d) {
      cleared = d.property("IDNum").toString();
      return 0;
    });
    station.window->mnuListDischargeNotice_Click();
    QCOMPARE(cleared, QString("2612009"));
  }

  // A failing count is reported and leaves both notice timers stopped, so the same error does not
  // come back every 15 seconds.
  void aFailingNoticePollStopsUntilTheListOpens() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    mdiDRMenu& w = *station.window;
    station.driver().failProcedure("spDR_LoadDischargeNoticeCount", "Notice table locked");
    testsupport::onDialog("frmDischargeNotice", [](QDialog&) { return 0; });
    w.mnuListDischargeNotice_Click();
    QCOMPARE(testsupport::lastMessage().text, QString("Notice table locked\n\nPlease notify your IT department."));
    QVERIFY(!w.tmrNotice.isActive());
    QVERIFY(!w.tmrMerlin.isActive());
  }

  void onlyMerlinsDoubleClickOpensTheNoticeList() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    mdiDRMenu& w = *station.window;
    // A second character is loaded from the same file under another name, so the two double clicks
    // below differ only in which character receives them.
    QVERIFY(w.Agent1.Load("genie", QDir(station.programFolder.path()).filePath("merlin.acs")));

    QTest::mouseDClick(w.Agent1.Characters("genie"), Qt::LeftButton);
    // The sign-in is still the last dialog shown, so the other character's double click opened
    // nothing.
    QVERIFY(ui::ModalRunner::shownDialogs().endsWith("LoginDialog"));

    testsupport::onDialog("frmDischargeNotice", [](QDialog&) { return 0; });
    QTest::mouseDClick(w.Agent1.Characters("merlin"), Qt::LeftButton);
    QVERIFY(ui::ModalRunner::shownDialogs().endsWith("frmDischargeNotice"));
    QVERIFY(w.tmrNotice.isActive());
  }

  void toolbarButtonsAndTheirItems() {
    StationFixture station;
    // This user lacks the right to build packages, which the Build button below needs.
    QCOMPARE(station.start("DR02", "NURSE2"), mdiDRMenu::StartUp::Running);
    mdiDRMenu& w = *station.window;
    // The faces of the two drop-down buttons do nothing.
    w.Toolbar1_ButtonClick("Report");
    w.Toolbar1_ButtonClick("Exit");
    QVERIFY(station.context.CurrentUser);
    QCOMPARE(ui::ModalRunner::shownDialogs(), QStringList({"LoginDialog"}));

    w.Toolbar1_ButtonClick("Build");
    QCOMPARE(testsupport::lastMessage().text, QString("Sorry you don't have access right to build DR Packages."));
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));

    // The report items run the menu's own report commands; Diet has none.
    for (QAction* report : {w.mnuAudit, w.mnuMonthly})
      QObject::disconnect(report, &QAction::triggered, nullptr, nullptr);
    // The spies are made after the disconnect, because disconnecting every receiver would cut them
    // off too. With the real receivers gone, the actions are counted without any report being run.
    QSignalSpy audit(w.mnuAudit, &QAction::triggered);
    QSignalSpy monthly(w.mnuMonthly, &QAction::triggered);
    w.Toolbar1_ButtonMenuClick("Audit");
    w.Toolbar1_ButtonMenuClick("Month");
    w.Toolbar1_ButtonMenuClick("Diet");
    QCOMPARE(audit.size(), 1);
    QCOMPARE(monthly.size(), 1);
    w.Toolbar1_ButtonClick("Open");
    QCOMPARE(w.MdiArea->subWindowList().size(), 1);
    // Unlike the face of the Exit button above, its menu item signs the user out. The single
    // message counted below is the refusal to build.
    w.Toolbar1_ButtonMenuClick("Exit");
    QVERIFY(!station.context.CurrentUser);
    QCOMPARE(testsupport::messages().size(), 1);
  }

  // The counterpart of the refusal above: the user that start() signs in by default gets the
  // package dialog and no message.
  void buildPackagesOpensForRightEighteen() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    testsupport::onDialog("frmBuildPackage", [](QDialog& d) { return d.windowTitle() == "Package Entry" ? 0 : -1; });
    station.window->Toolbar1_ButtonClick("Build");
    QVERIFY(testsupport::messages().isEmpty());
  }

  void nextChargeSlipFollowsTheCounter() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    mdiDRMenu& w = *station.window;
    w.Form_Activate();
    QCOMPARE(w.lblCS[0]->text(), QString("Next Charge Slip #"));
    // The demo's counter stands past every slip its bills use.
    QCOMPARE(w.lblCS[1]->text(), QString("1046"));
    // The reference number is the slip number between two letters, here C1046D.
    QVERIFY(!IsRefNumUsed(station.context, "C" + w.lblCS[1]->text() + "D"));
    // The label follows the counter when it is refreshed, without the window being opened again.
    station.run("UPDATE STATION..tbDRChargeSlip SET Chargeslip = 1047");
    w.RefreshNextChargeSlip();
    QCOMPARE(w.lblCS[1]->text(), QString("1047"));
  }

  void aLastingFailureOnActivateIsReportedOnce() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    // With its table gone the counter cannot be read on any later activation, so the failure lasts
    // through all three calls.
    station.run("DROP TABLE STATION..tbDRChargeSlip");
    // Closing the message activates the window again.
    station.window->Form_Activate();
    station.window->Form_Activate();
    station.window->Form_Activate();
    QCOMPARE(testsupport::messages().size(), 1);
    QVERIFY(testsupport::lastMessage().text.endsWith("Please notify your IT department."));
  }

  void aPollNeverStacksItsMessageBoxes() {
    StationFixture station;
    QCOMPARE(station.start(), mdiDRMenu::StartUp::Running);
    mdiDRMenu& w = *station.window;
    station.driver().failProcedure("sp_Nurse_Get_ResultsAutoPrint", "Results server is down");
    // Outside test mode the report is a real message box that holds its caller until it is closed,
    // which is the condition this test needs.
    ui::setTestMode(false);
    int mostBoxes = 0;
    // Queued before the poll below, because that call does not return while its box is open; the
    // box's own event loop runs this function.
    QTimer::singleShot(0, &w, [&] {
      // Would close a second box, so that a fault shows as a failure, not a hang.
      QTimer::singleShot(0, &w, [&] {
        mostBoxes = qMax(mostBoxes, int(visibleBoxes().size()));
        closeBoxes();
      });
      // If this tick opened no box, it returns at once and the lines after it count and close the
      // first one. If it did, the inner timer would count two and close both.
      w.tmrComm_Timer();  // a tick while the first box is open
      mostBoxes = qMax(mostBoxes, int(visibleBoxes().size()));
      closeBoxes();
    });
    w.tmrComm_Timer();
    QCOMPARE(mostBoxes, 1);
    // Lets the inner timer fire now if it is still pending, so it cannot touch the count or the
    // box of the second round.
    QCoreApplication::processEvents();

    // Once the box is closed the next tick reports again.
    mostBoxes = 0;
    QTimer::singleShot(0, &w, [&] {
      mostBoxes = int(visibleBoxes().size());
      closeBoxes();
    });
    w.tmrComm_Timer();
    QCOMPARE(mostBoxes, 1);
    // Test mode is switched back on for the tests that run after this one.
    ui::setTestMode(true);
  }
};

STATION_TEST(NotificationsTest);
#include "NotificationsTest.moc"
