// The discharge order to Billing: what the window starts from, the status rule
// over its two actions, the values sent, the revocation, the refusals of a notice
// Billing has worked on meanwhile, and the chart's patient against the list's pick.
#include "DischargeFixture.h"
#include "TestRegistry.h"
#include "ui/DateTimePicker.h"
#include "ui/ModalRunner.h"
#include "ui/OptionGroup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The moment the tests expect wherever the window or the database takes the current time: 12
// December 2026, 09:30, as the panel of a sent notice spells it out further down.
const QDateTime kNow = testsupport::kTestNow;

// True when both actions stand as asked and Command1[2] is enabled too, so a failure may also come
// from that third button, whatever the status.
bool buttonsAre(const discharge::frmHBPS& w, bool send, bool revoke) {
  return w.Command1[1]->isEnabled() == send && w.cmdRevoke->isEnabled() == revoke && w.Command1[2]->isEnabled();
}

// Inserts a DR notice straight into the table, past the window. An invalid `operation` binds Null
// for OperationDate and for Procedures; a given date brings the procedure NSD with it. A null
// `status` is stored as Null. The diagnosis differs from the one in KIM's history, and the remarks
// are Null, so a test can tell loaded values from defaults.
void addNotice(DischargeFixture& f, const QString& idNum, const QVariant& status, const QVariant& operation = {}) {
  f.run(
      "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNum, StationID, RecordStatus, Noticedate, OrderedDate, BillUpTo, "
      "OperationDate, Procedures, FinalDiagnosis, MedicalFees, Remarks, SentBy) VALUES (?, 'DR', ?, "
      "'2026-12-11 16:45:00', '2026-12-11 15:20:00', '2026-12-13 12:00:00', ?, ?, 'POST-DATE PREGNANCY, DELIVERED', "
      "'DRA. SOO-AH PARK 12,000.00', NULL, 'DR02')",
      {idNum, status, operation, operation.isValid() ? QVariant("NSD") : QVariant()});
}

}  // namespace

// Qt Test runs each private slot as a test of its own and calls a slot once per row of its `_data`
// namesake. Each test builds its own fixture and, where the window takes part in a modal exchange,
// sets up the answers before the call that needs them.
class DischargeOrderTest : public QObject {
  Q_OBJECT

 private slots:
  // Today's dates and the server's time, her history's diagnosis and procedure, no
  // operation (the procedure kept in the disabled box), only the send open.
  void aStayWithoutNoticeStartsFromToday() {
    DischargeFixture f;
    auto w = f.openKim();
    // Empty means that no notice exists; a notice whose status is Null gives one blank instead.
    QVERIFY(w->noticeStatus().isEmpty());
    QVERIFY(buttonsAre(*w, true, false));
    for (ui::DateTimePicker* date : {w->dtpOrder, w->dtpBill, w->dtpOperation}) QCOMPARE(date->date(), kNow.date());
    for (ui::DateTimePicker* time : {w->dtpOrderTime, w->dtpOperTime}) QCOMPARE(time->time(), kNow.time());
    QVERIFY(w->txtMedDiagnosis->toPlainText().startsWith("G1P1 (1001) PREGNANCY UTERINE 41 WEEKS AOG"));
    // The procedure is filled in although no operation is chosen: choosing one later only has to
    // enable the box.
    QCOMPARE(w->txtOperation->toPlainText(),
             QString("INDUCTION OF LABOR; NORMAL SPONTANEOUS DELIVERY; PERINEORRHAPHY"));
    // Option 0 is with operation, option 1 without.
    QCOMPARE(w->optWithOperation->selected(), 1);
    QVERIFY(!w->txtOperation->isEnabled());
    QVERIFY(!w->dtpOperation->isEnabled());
    // Admitted on 12/10 at 07:45: the order lies between that day and today.
    QCOMPARE(w->dtpOrder->earliest()->date(), QDate(2026, 12, 10));
    QCOMPARE(w->dtpOrder->latest()->date(), kNow.date());
    // No upper bound here, unlike the order date: billing may run past today, as in a notice with
    // today 12/12 and bill-up-to 12/13.
    QVERIFY(!w->dtpBill->latest());
    QCOMPARE(w->panelText(1), QString("USERID"));
    QCOMPARE(w->panelText(2), QString("DR01"));
    // Panel 4 takes the stay's billing date and panel 6 the notice's time; KIM has neither yet.
    QVERIFY(w->panelText(4).isEmpty());
    QVERIFY(w->panelText(6).isEmpty());
    QVERIFY(w->Timer1.isActive());
    QCOMPARE(w->Timer1.interval(), 1000);
    // The tick is called directly rather than waited for. Without a forwarded notice it must stay
    // silent, since it comes every second.
    w->Timer1_Timer();
    QVERIFY(testsupport::messages().isEmpty());
    QVERIFY(w->isModal());
  }

  // Typed letters become upper-case; the apostrophe is taken nowhere.
  void typedTextIsUpperCaseWithoutApostrophes() {
    DischargeFixture f;
    auto w = f.openKim();
    // Emptied first, so the comparison at the end sees typed text and nothing loaded.
    w->txtRemarks->clear();
    QTest::keyClicks(w->txtRemarks, "pt's watcher: se");
    // A letter no plain keyboard key gives, as the keyboard sends it.
    QKeyEvent enye(QEvent::KeyPress, Qt::Key_Ntilde, Qt::NoModifier, QString(QChar(0xF1)));
    // Delivered before the call returns, so the letter lands between "se" and "ora".
    QApplication::sendEvent(w->txtRemarks, &enye);
    QTest::keyClicks(w->txtRemarks, "ora");
    // The apostrophe is dropped, not replaced: "pt's" gives "PTS". The small letter U+00F1 must
    // become U+00D1, so the upper-casing has to reach beyond plain ASCII.
    QCOMPARE(w->txtRemarks->toPlainText(), QString("PTS WATCHER: SE\u00D1ORA"));
  }

  // `noticeShown` is separate from the two actions because they don't go together: P shows the
  // notice time with both actions shut, while Y hides it with both open.
  void theStatusDecidesTheActions_data() {
    QTest::addColumn<QVariant>("status");
    QTest::addColumn<bool>("send");
    QTest::addColumn<bool>("revoke");
    QTest::addColumn<bool>("noticeShown");
    QTest::newRow("F sent") << QVariant("F") << true << true << true;
    QTest::newRow("P printed by Billing") << QVariant("P") << false << false << true;
    // Shuts both actions as P does, yet shows no notice time, though the row still holds one.
    QTest::newRow("R revoked") << QVariant("R") << false << false << false;
    QTest::newRow("Y forwarded") << QVariant("Y") << true << true << false;
    QTest::newRow("S preliminary") << QVariant("S") << true << true << false;
    // A letter without a rule of its own falls to the open side: both actions enabled, no notice
    // time.
    QTest::newRow("other letter") << QVariant("Q") << true << true << false;
    // The trailing blanks must not turn P into an unknown letter, which would open both actions
    // again on a sheet already printed.
    QTest::newRow("stored with blanks") << QVariant("P  ") << false << false << true;
    QTest::newRow("Null status") << QVariant() << true << true << false;
  }
  void theStatusDecidesTheActions() {
    QFETCH(QVariant, status);
    QFETCH(bool, send);
    QFETCH(bool, revoke);
    QFETCH(bool, noticeShown);
    DischargeFixture f;
    addNotice(f, "2612008", status);
    auto w = f.openKim();
    QVERIFY(buttonsAre(*w, send, revoke));
    QCOMPARE(w->panelText(6), noticeShown ? QString("12/11/2026 04:45:00 PM") : QString());
    // The status comes back as stored, so "P  " keeps its blanks even though the rule treats it as
    // P. Null becomes one blank, which keeps it apart from the empty text of a stay without
    // notice.
    QCOMPARE(w->noticeStatus(), status.isNull() ? QString(" ") : status.toString());
    // The loaded notice, not today's defaults nor her history.
    QCOMPARE(w->dtpOrder->date(), QDate(2026, 12, 11));
    QCOMPARE(w->dtpOrderTime->time(), QTime(15, 20));
    QCOMPARE(w->dtpBill->date(), QDate(2026, 12, 13));
    QCOMPARE(w->txtMedDiagnosis->toPlainText(), QString("POST-DATE PREGNANCY, DELIVERED"));
    QVERIFY(w->txtRemarks->toPlainText().isEmpty());
    // With OperationDate Null the window chooses "without operation", and the Null procedure
    // leaves the box empty; the procedure from her history must not slip in, as it does for a stay
    // without notice.
    QCOMPARE(w->optWithOperation->selected(), 1);
    QVERIFY(w->txtOperation->toPlainText().isEmpty());
  }

  // A loaded operation shows as one; a loaded date outside the bounds is kept.
  void aLoadedOperationAndItsDatesStay() {
    DischargeFixture f;
    addNotice(f, "2612008", "F", "2026-12-09 23:10:00");
    // Two days past the order date's latest day, 12/12. Clamping it on load would change the
    // stored order at the next send.
    f.run("UPDATE STATION..TBNURSEDISCHARGENOTICE SET OrderedDate = '2026-12-14 08:00:00' WHERE IDNum = '2612008'");
    auto w = f.openKim();
    QCOMPARE(w->optWithOperation->selected(), 0);
    QVERIFY(w->txtOperation->isEnabled());
    QCOMPARE(w->txtOperation->toPlainText(), QString("NSD"));
    // One stored value is split over a date box and a time box; putting them together again shows
    // that neither half was lost. The day, 12/9, even lies before her admission on 12/10.
    QCOMPARE(QDateTime(w->dtpOperation->date(), w->dtpOperTime->time()), QDateTime(QDate(2026, 12, 9), QTime(23, 10)));
    QCOMPARE(w->dtpOrder->date(), QDate(2026, 12, 14));
    // Billing's closed account shows in panel 4.
    QVERIFY(w->panelText(4).isEmpty());
    f.run("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-12 08:05:00' WHERE IDNum = '2612008'");
    // A second window is opened because the panel is filled on loading; the first was read before
    // the account closed.
    auto again = f.openKim();
    QCOMPARE(again->panelText(4), QString("12/12/2026 08:05:00 AM"));
  }

  // The window read again shows what was read: each box the loaded text with
  // nothing typed left to undo, whether what was typed differs from it or not,
  // and the panels as the stay and its notice now stand.
  void aWindowReadAgainShowsWhatWasRead_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("typed over") << "MAY GO HOME AFTER LUNCH";
    // The hard case: the text equals the loaded one, so a reload that skips boxes whose text is
    // unchanged would leave the modified mark and the undo steps behind.
    QTest::newRow("typed back as it was") << "POST-DATE PREGNANCY, DELIVERED";
  }
  void aWindowReadAgainShowsWhatWasRead() {
    QFETCH(QString, typed);
    DischargeFixture f;
    addNotice(f, "2612008", "F");
    f.run("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-12 08:05:00' WHERE IDNum = '2612008'");
    auto w = f.openKim();
    QCOMPARE(w->panelText(4), QString("12/12/2026 08:05:00 AM"));
    QCOMPARE(w->panelText(6), QString("12/11/2026 04:45:00 PM"));
    QPlainTextEdit& diagnosis = *w->txtMedDiagnosis;
    diagnosis.selectAll();
    // The first key replaces the selection. The texts are in capitals already, so the upper-casing
    // leaves them as typed and the next comparison holds.
    QTest::keyClicks(&diagnosis, typed);
    QCOMPARE(diagnosis.toPlainText(), typed);
    QVERIFY(diagnosis.document()->isModified());
    w->Form_Load();
    QCOMPARE(diagnosis.toPlainText(), QString("POST-DATE PREGNANCY, DELIVERED"));
    QVERIFY(!diagnosis.document()->isModified());
    QVERIFY(!diagnosis.document()->isUndoAvailable());
    // The cursor is back at the start, so a long diagnosis shows from its beginning.
    QCOMPARE(diagnosis.textCursor().position(), 0);
    QCOMPARE(w->panelText(4), QString("12/12/2026 08:05:00 AM"));
    // Revoked meanwhile, and the account opened again.
    f.run("UPDATE STATION..TBNURSEDISCHARGENOTICE SET RecordStatus = 'R' WHERE IDNum = '2612008'");
    f.run("UPDATE PATIENT_DATA..tbPatient SET BillingDate = NULL WHERE IDNum = '2612008'");
    // Both panels were filled a moment ago, so this load has to empty them and not merely skip
    // them when there is nothing to show. The notice time is still in the row; status R alone
    // hides it.
    w->Form_Load();
    QVERIFY(w->panelText(4).isEmpty());
    QVERIFY(w->panelText(6).isEmpty());
    QCOMPARE(w->panelText(2), QString("DR01"));
  }

  // `stored` is one row as the fixture's notices() joins it: status, signer, order time, operation
  // time, procedure, diagnosis, remarks and the kind of stay.
  void sendingTheOrder_data() {
    QTest::addColumn<bool>("withOperation");
    QTest::addColumn<QString>("stored");
    // The same operation date and procedure are entered in both cases; here they must reach the
    // table as Null because the option says there was none.
    QTest::newRow("without operation") << false
                                       << "F|DR01|2026-12-11 22:15:00|Null|Null|POST-DATE PREGNANCY|FOR HOME MEDS|I";
    QTest::newRow("with operation") << true
                                    << "F|DR01|2026-12-11 22:15:00|2026-12-10 13:05:00|PERINEORRHAPHY|"
                                       "POST-DATE PREGNANCY|FOR HOME MEDS|I";
  }
  // The window closes after the send, saying the order went; reopened it shows
  // F with the notice time.
  void sendingTheOrder() {
    QFETCH(bool, withOperation);
    QFETCH(QString, stored);
    DischargeFixture f;
    auto w = f.openKim();
    // The day is taken from the date box and the hour from the time box: 12/11 and 22:15 are
    // stored as 2026-12-11 22:15:00.
    w->dtpOrder->setValue(QDateTime(QDate(2026, 12, 11), QTime()));
    w->dtpOrderTime->setValue(QDateTime(QDate(2026, 12, 11), QTime(22, 15)));
    w->dtpOperation->setValue(QDateTime(QDate(2026, 12, 10), QTime()));
    w->dtpOperTime->setValue(QDateTime(QDate(2026, 12, 10), QTime(13, 5)));
    w->txtMedDiagnosis->setPlainText("POST-DATE PREGNANCY");
    w->txtOperation->setPlainText("PERINEORRHAPHY");
    w->txtRemarks->setPlainText("FOR HOME MEDS");
    // Clicked after the boxes are filled, so the choice alone decides whether the operation is
    // sent.
    w->optWithOperation->button(withOperation ? 0 : 1)->click();
    QCOMPARE(w->txtOperation->isEnabled(), withOperation);
    // Set up before the send, because the sign-in runs inside the click.
    answerValidation(true);
    w->Command1_Click(1);
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text, QString("The discharge order was sent to Billing."));
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
    QCOMPARE(w->result(), int(QDialog::Accepted));
    QCOMPARE(f.notices("2612008"), QStringList{stored});
    // A first notice takes its bill-up-to day at midnight; only a notice that already has an hour
    // keeps it.
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = '2612008' AND "
                     "StationID = 'DR' AND HospNum = '0041208' AND PatientName = 'KIM, JI-WOO' AND "
                     "Noticedate = ? AND BillUpTo = '2026-12-12 00:00:00'",
                     {kNow}),
             1);
    auto reopened = f.openKim();
    QCOMPARE(reopened->noticeStatus(), QString("F"));
    QCOMPARE(reopened->panelText(6), QString("12/12/2026 09:30:00 AM"));
    QVERIFY(buttonsAre(*reopened, true, true));
    // The main window's count announces it.
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..TBNURSEDISCHARGENOTICE WHERE StationID = 'DR' AND "
                     "ClearDate IS NULL AND RecordStatus IN ('F','P','Y')"),
             2);
  }

  // Sent again, the notice is updated in place and keeps its bill-up-to hour.
  void sendingAgainUpdatesTheNotice() {
    DischargeFixture f;
    auto w = f.openNavarro();
    w->txtRemarks->setPlainText("MAY GO HOME AFTER LUNCH");
    answerValidation(true);
    w->Command1_Click(1);
    // Exactly one row, so the second send inserted nothing. The order time stays at 14:00 and only
    // the remarks typed here are new, with DR01 as the signer.
    QCOMPARE(f.notices("2612009"),
             QStringList{"F|DR01|2026-12-11 14:00:00|Null|Null|G3P3 (3003) PREGNANCY UTERINE, DELIVERED, NSD|"
                         "MAY GO HOME AFTER LUNCH|I"});
    // The window offers a day and no hour for the bill, so the noon stored earlier has to survive
    // the update.
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = '2612009' AND "
                     "BillUpTo = '2026-12-12 12:00:00'"),
             1);
  }

  void nobodySigningSendsNothing() {
    DischargeFixture f;
    auto w = f.openKim();
    answerValidation(false);
    w->Command1_Click(1);
    // A sign-in given up is no error: no message, no row, and the window stays open for another
    // try.
    QVERIFY(testsupport::messages().isEmpty());
    QVERIFY(f.notices("2612008").isEmpty());
    QVERIFY(w->result() != QDialog::Accepted);
  }

  // Enter at the question, its default, revokes nothing and asks no sign-in.
  void enterAtTheRevokeQuestionKeepsTheOrder() {
    DischargeFixture f;
    auto w = f.openNavarro();
    // No answer is queued, so the question is answered by its default button.
    w->cmdRevoke_Click();
    QCOMPARE(testsupport::lastMessage().text, QString("Are you sure you want to Revoke the Discharge Order?"));
    QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    QVERIFY(w->result() != QDialog::Accepted);
    QCOMPARE(
        f.count("SELECT COUNT(*) FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = '2612009' AND RecordStatus = 'R'"),
        0);
  }

  // The row stays with who revoked it, when and why; the user log reads it there.
  void revokingTheOrder() {
    DischargeFixture f;
    f.context.Hospital.IsAllowEntryOfReasonForCancellation = true;
    // Counted before the revocation and compared after it: the revocation must add no log line,
    // since its trace is the notice row itself.
    const int logLines = f.count("SELECT COUNT(*) FROM STATION..tbStationLogs");
    auto w = f.openNavarro();
    testsupport::queueAnswers({ui::Answer::Yes});
    // The reason holds an apostrophe on purpose. It must be stored unchanged, neither dropped as
    // in the order's text boxes nor breaking the SQL.
    answerCancellation("DOCTOR'S ORDER: OBSERVE ANOTHER DAY");
    w->cmdRevoke_Click();
    QCOMPARE(testsupport::messages().first().text, QString("Are you sure you want to Revoke the Discharge Order?"));
    QCOMPARE(testsupport::messages().first().icon, ui::Icon::Question);
    QCOMPARE(testsupport::lastMessage().text, QString("Discharge Order Successfully Revoked!"));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Warning);
    QVERIFY(testsupport::lastMessage().title.isEmpty());
    QCOMPARE(w->result(), int(QDialog::Accepted));
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = '2612009' AND "
                     "RecordStatus = 'R' AND RevokedBy = 'DR01' AND RevokeDate = ? AND RevokeRemarks = ?",
                     {kNow, "DOCTOR'S ORDER: OBSERVE ANOTHER DAY"}),
             1);
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbStationLogs"), logLines);
    auto reopened = f.openNavarro();
    QVERIFY(buttonsAre(*reopened, false, false));
  }

  // No at the first question asks nothing more; nobody signing asks the retry.
  void aRevocationNotSignedChangesNothing() {
    DischargeFixture f;
    auto w = f.openNavarro();
    const QStringList before = f.notices("2612009");
    testsupport::queueAnswers({ui::Answer::No});
    w->cmdRevoke_Click();
    // No sign-in was opened: the question comes first, and No ends there.
    QCOMPARE(ui::ModalRunner::shownDialogs(), QStringList{});
    // Yes answers the question and No the retry that follows the failed sign-in; a Yes there would
    // ask for a sign-in again.
    testsupport::queueAnswers({ui::Answer::Yes, ui::Answer::No});
    answerValidation(false);
    w->cmdRevoke_Click();
    QCOMPARE(testsupport::lastMessage().text,
             QString("You have entered invalid user information! \r\nAre you sure you want to revoke  Discharge "
                     "Order?"));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Information);
    QCOMPARE(testsupport::lastMessage().title, QString("Confirmation"));
    QCOMPARE(f.notices("2612009"), before);
    QVERIFY(w->result() != QDialog::Accepted);
  }

  void billingsWorkIsNeverUndone_data() {
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("revoke");
    QTest::addColumn<QString>("refusal");
    const QString printed = "Billing has printed its processing sheet (status P).";
    QTest::newRow("printed, then sent") << "P" << false
                                        << "The discharge order of 2612009 can no longer be changed: " + printed;
    QTest::newRow("printed, then revoked")
        << "P" << true << "The discharge order of 2612009 cannot be revoked: " + printed;
    // This refusal names who revoked the order, so the row must carry RevokedBy, which the printed
    // cases leave Null.
    QTest::newRow("revoked, then revoked")
        << "R" << true << "The discharge order of 2612009 has already been revoked by DR04 (status R).";
  }
  // Billing or another station acted while the window was open: the procedure
  // refuses naming the status, told as a refusal (no call to IT), nothing changes.
  void billingsWorkIsNeverUndone() {
    QFETCH(QString, meanwhile);
    QFETCH(bool, revoke);
    QFETCH(QString, refusal);
    DischargeFixture f;
    auto w = f.openNavarro();
    // Changed after the window was loaded, so its buttons still follow the old status F. The
    // refusal therefore has to come from the check made at the time of writing, not from disabled
    // buttons.
    f.run("UPDATE STATION..TBNURSEDISCHARGENOTICE SET RecordStatus = ?, RevokedBy = ? WHERE IDNum = '2612009'",
          {meanwhile, meanwhile == "R" ? QVariant("DR04") : QVariant()});
    // Taken after the other station's change, so the comparison below catches only what this
    // window writes.
    const QStringList before = f.notices("2612009");
    if (revoke) {
      testsupport::queueAnswers({ui::Answer::Yes});
      answerCancellation("WRONG PATIENT");
      w->cmdRevoke_Click();
    } else {
      answerValidation(true);
      w->Command1_Click(1);
    }
    QCOMPARE(testsupport::lastMessage().text, refusal);
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Information);
    QCOMPARE(f.notices("2612009"), before);
    QVERIFY(w->result() != QDialog::Accepted);
    // A refusal must not leave its transaction open, or later work on the same connection would
    // fall into it.
    QVERIFY(!f.connection().inTransaction());
  }

  // Forwarded to Billing: said once, then the window closes.
  void aForwardedNoticeClosesTheWindowOnce() {
    DischargeFixture f;
    auto w = f.openOrder("0041212", "2612012");
    // Shown first, so that not being visible after the tick proves the window closed.
    w->show();
    QCOMPARE(w->noticeStatus(), QString("Y"));
    w->Timer1_Timer();
    QCOMPARE(testsupport::lastMessage().text,
             QString("The Patient`s Processing Sheet Has Been Forwarded To Billing..."));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::None);
    QVERIFY(!w->Timer1.isActive());
    QVERIFY(!w->isVisible());
    // A tick arriving after the close must not repeat the message; the count stays at one.
    w->Timer1_Timer();
    QCOMPARE(testsupport::messages().size(), 1);
  }

  // With the chart of KIM open and another patient picked in the list, the order
  // still carries KIM's stay, history and kind.
  void theOrderCarriesTheChartsPatient() {
    DischargeFixture f;
    frmFinal& chart = f.openChart("0041208", "2612008");
    // The search, the kind and the current number now each point away from KIM. An order window
    // reading any of them instead of the chart would send the wrong stay or kind.
    f.context.PatientSearch->ValidateAdmission("2612009");
    f.context.CurrentPatientType = "O";
    f.context.CurrentIDNum = "2612101B";
    // Registered before the chart's button is pressed, since that call returns only when the order
    // window has closed.
    testsupport::onDialog("frmHBPS", [](QDialog& d) {
      auto& order = dynamic_cast<discharge::frmHBPS&>(d);
      answerValidation(true);
      order.Command1[1]->click();
      return d.result();
    });
    chart.cmdNextPatient_Click(6);
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text, QString("The discharge order was sent to Billing."));
    const QStringList rows = f.notices("2612008");
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows.first().contains("|G1P1 (1001) PREGNANCY UTERINE 41 WEEKS AOG"));
    QVERIFY(rows.first().endsWith("|I"));
    // NAVARRO, the patient picked in the list, still has just her own notice.
    QCOMPARE(f.notices("2612009").size(), 1);
  }
};

STATION_TEST(DischargeOrderTest);
#include "DischargeOrderTest.moc"
