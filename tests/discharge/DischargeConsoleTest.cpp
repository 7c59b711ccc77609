// The discharge console: the patients ready for discharge, the page a row fills,
// the coupling of result and disposition, the refusals, the discharge and the
// information save, each whole or not at all.
#include "DischargeFixture.h"
#include "TestRegistry.h"
#include "db/DateText.h"
#include "frmDischargeComm.h"
#include "ui/AccessKeys.h"
#include "ui/FlexGrid.h"
#include "ui/LabelButton.h"
#include "ui/OptionGroup.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

using Console = discharge::frmDischargeComm;

// Drives a live discharge form against a fixture database and compares both its widgets and the
// stored rows with expected values. A test that opens the form builds its DischargeFixture first,
// so the fixture outlives the form, and changes hospital settings before openConsole, so they are
// in place when Form_Load runs. From there pick chooses a patient, the test sets options and text,
// and lblExit_Click runs the save. Answers to message boxes and the signature dialog are queued
// before that call, because it returns only when the dialogs are done. The helper stay flattens
// what is stored into one string, so a comparison from before to after shows whether anything was
// written.
std::unique_ptr<Console> openConsole(DischargeFixture& f) {
  auto console = std::make_unique<Console>(f.context);
  console->Form_Load();
  console->show();
  return console;
}

// Double-clicks the list's row of the admission.
void pick(Console& console, const QString& idNum) {
  // Patients start at row 1, and rows() counts row 0 as well: three patients sit in rows 1 to 3
  // and rows() is 4.
  for (int row = 1; row < console.mshFlexDcrList->rows(); ++row)
    if (console.mshFlexDcrList->textMatrix(row, 1) == idNum) {
      // The handler takes no row argument, so the row has to be made current before it is called.
      console.mshFlexDcrList->setRow(row);
      console.mshFlexDcrList_DblClick();
      return;
    }
  // Ends the whole test program. A QVERIFY here would only return from this helper, and the caller
  // would carry on with no patient picked.
  qFatal("%s is not listed", qPrintable(idNum));
}

// Keeps the order of the grid, so comparing the result with a fixed list checks the sorting as
// well as who is shown.
QStringList listed(const Console& console) {
  QStringList ids;
  for (int row = 1; row < console.mshFlexDcrList->rows(); ++row) ids << console.mshFlexDcrList->textMatrix(row, 1);
  return ids;
}

// Returns six fields joined by a bar: discharge date, result, disposition, billing date,
// diagnosis, HAMA reason. Tests cut them out by position, so section 4 is the diagnosis and
// section 5 the reason; a new column in the middle would shift them. The LEFT JOIN keeps a stay
// that has no history row.
QString stay(DischargeFixture& f, const QString& idNum) {
  const db::Recordset r = f.connection().open(
      "SELECT p.DischargeDate, p.ResultID, p.DispositionID, p.BillingDate, h.FinalDiagnosis, h.HAMAReason "
      "FROM PATIENT_DATA..tbPatient p LEFT JOIN PATIENT_DATA..tbPatientHistory h ON h.IDNum = p.IDNum "
      "WHERE p.IDNum = ?",
      {idNum});
  // A missing date becomes the word Null, so a test can tell an undischarged stay by its first
  // field. Year and seconds are dropped: 08:45 on 12 December 2026 reads 12/12 08:45.
  const auto date = [&r](const char* column) {
    return r.field(column).isNull() ? QStringLiteral("Null") : r.field(column).toDateTime().toString("MM/dd HH:mm");
  };
  return QStringList{date("DischargeDate"), r.text("ResultID"),       r.text("DispositionID"),
                     date("BillingDate"),   r.text("FinalDiagnosis"), r.text("HAMAReason")}
      .join('|');
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. No state passes between slots or rows, since the fixture and the form are
// locals of the slot that runs.
class DischargeConsoleTest : public QObject {
  Q_OBJECT

 private slots:
  // The notice-P patients of the station not yet discharged; a double-click fills
  // the page from the admission and its stored codes.
  void aPickedRowFillsTheDischargePage() {
    DischargeFixture f;
    auto console = openConsole(f);
    QCOMPARE(listed(*console), (QStringList{"2612022", "2612005", "2612024"}));
    QVERIFY(!console->tabDcr->isTabEnabled(1));
    pick(*console, "2612022");
    QCOMPARE(console->tabDcr->currentIndex(), 1);
    QCOMPARE(console->lblPatient->text(), QString("LACSON, BEVERLY MENDIOLA"));
    QCOMPARE(console->txtADMDate->text(), QString("12/10/2026"));
    QCOMPARE(console->txtADMTime->text(), QString("07:44:00 PM"));
    // The picker starts at the test clock and may not go below the admission: the 07:44 PM shown
    // on the page is the 19:44 expected as the minimum.
    QCOMPARE(console->dtpDCR->dateTime(), db::wallClock(testsupport::kTestNow));
    QCOMPARE(console->dtpDCR->minimumDateTime(), db::wallClock(QDate(2026, 12, 10), QTime(19, 44)));
    QCOMPARE(console->optResults->selected(), int(Console::Improved));
    QCOMPARE(console->optDisposition->selected(), int(Console::Hama));
    // isVisible is true only when the parents are shown too, so this relies on the show() in
    // openConsole and on the page being the current tab.
    QVERIFY(console->frHama->isVisible());
    QVERIFY(!console->txtFinalDiagnosis->toPlainText().isEmpty());
    // Back on the list, the page is dropped.
    console->tabDcr->setCurrentIndex(0);
    QVERIFY(console->lblPatient->text().isEmpty());
    QVERIFY(!console->tabDcr->isTabEnabled(1));
  }

  // The console names itself, and no two buttons of the patient's page read alike.
  void theConsoleAndItsButtonsSayWhatTheyAre() {
    DischargeFixture f;
    auto console = openConsole(f);
    QCOMPARE(console->windowTitle(), QString("Discharge Menu"));
    pick(*console, "2612022");
    QStringList captions;
    // isVisibleTo skips buttons on the tab page that is not showing, so a caption repeated across
    // the two pages would not count as a clash. Access key marks are stripped, so captions
    // differing only in their ampersand count as equal.
    for (QPushButton* button : console->findChildren<QPushButton*>())
      if (button->isVisibleTo(console.get())) captions << button->text().remove(u'&').trimmed();
    for (ui::LabelButton* button : console->findChildren<ui::LabelButton*>())
      if (button->isVisibleTo(console.get())) captions << ui::withoutAccessKey(button->text()).trimmed();
    // This patient opens with DAMA/HAMA chosen, which brings the reason panel's own button into
    // the comparison. Were the panel hidden, the checks below would pass without testing it.
    QVERIFY(console->cmdCloseHama->isVisibleTo(console.get()));
    QCOMPARE(captions.count("Close"), 1);
    // removeDuplicates returns how many entries it dropped, so 0 means the captions are distinct.
    // It also changes the list, which is why the count of "Close" is taken first.
    QCOMPARE(captions.removeDuplicates(), 0);
  }

  // Each row gives clicks in order and the state they must end in, with -1 for a group that has
  // nothing selected. The coupling runs both ways: a disposition can set or clear the result, and
  // a result can clear the disposition.
  void theOptionsAreCoupled_data() {
    QTest::addColumn<QList<int>>("clicks");  // results as 0-4, dispositions as 10-15
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("disposition");
    QTest::addColumn<bool>("hamaShown");
    QTest::newRow("autopsied forces died")
        << QList<int>{10 + Console::Autopsied} << int(Console::Died) << int(Console::Autopsied) << false;
    // Autopsied has already forced Died, so the later Improved must replace the result and also
    // drop the disposition that contradicts it.
    QTest::newRow("improved clears autopsied")
        << QList<int>{10 + Console::Autopsied, Console::Improved} << int(Console::Improved) << -1 << false;
    QTest::newRow("died stays with discharged") << QList<int>{Console::Died, 10 + Console::Discharged}
                                                << int(Console::Died) << int(Console::Discharged) << false;
    // The result ends at -1 because Died is only cleared; no other result is chosen in its place.
    QTest::newRow("transferred clears died")
        << QList<int>{Console::Died, 10 + Console::Transferred} << -1 << int(Console::Transferred) << false;
    QTest::newRow("DAMA/HAMA alone shows the reason")
        << QList<int>{Console::Recovered, 10 + Console::Hama} << int(Console::Recovered) << int(Console::Hama) << true;
    QTest::newRow("leaving DAMA/HAMA hides it")
        << QList<int>{10 + Console::Hama, 10 + Console::Hpr} << -1 << int(Console::Hpr) << false;
  }
  // Uses 2612005 because her page opens with no disposition chosen, while 2612022 would start from
  // Improved and DAMA/HAMA and blur what the clicks did.
  void theOptionsAreCoupled() {
    QFETCH(QList<int>, clicks);
    QFETCH(int, result);
    QFETCH(int, disposition);
    QFETCH(bool, hamaShown);
    DischargeFixture f;
    auto console = openConsole(f);
    pick(*console, "2612005");
    for (int click : clicks) {
      // Values from 10 up belong to the disposition group once 10 is taken off: 12 presses
      // disposition button 2, while 2 presses result button 2.
      if (click >= 10)
        console->optDisposition->button(click - 10)->click();
      else
        console->optResults->button(click)->click();
      // The reason is typed as soon as the panel opens. Without it the box would be empty anyway,
      // and the last check could not show that leaving DAMA/HAMA clears the text.
      if (click == 10 + Console::Hama) console->txtHamaReason->setPlainText("WANTS TO GO HOME");
    }
    QCOMPARE(console->optResults->selected(), result);
    QCOMPARE(console->optDisposition->selected(), disposition);
    QCOMPARE(console->frHama->isVisible(), hamaShown);
    QCOMPARE(console->txtHamaReason->toPlainText().isEmpty(), !hamaShown);
  }

  // Signed by DR01: discharged with her codes, the billing date stamped, gone
  // from the list of patients ready for discharge.
  void dischargingAPatient() {
    DischargeFixture f;
    f.context.Hospital.AutoBillingDate = true;
    auto console = openConsole(f);
    pick(*console, "2612022");
    console->optDisposition->button(Console::Discharged)->click();
    console->dtpDCR->setDateTime(db::wallClock(QDate(2026, 12, 12), QTime(8, 45)));
    // Yes answers the question before the discharge and Ok the closing message, in the order they
    // appear.
    testsupport::queueAnswers({ui::Answer::Yes, ui::Answer::Ok});
    answerValidation(true);
    console->lblExit_Click(Console::SaveDischarge);
    QCOMPARE(testsupport::messages().first().text,
             QString("The patient is about to be discharged. Do you want to proceed?"));
    // A sign-in follows a Yes: an Enter pressed on a glance answers No.
    QCOMPARE(testsupport::messages().first().defaultButton, ui::Answer::No);
    QCOMPARE(testsupport::lastMessage().text, QString("Patient successfully discharged."));
    // The result 2 comes from the Improved already stored for her, as no result is clicked here.
    // The billing date reads 09:30 and not the picked 08:45, so it is not a copy of the discharge
    // time.
    QVERIFY(stay(f, "2612022").startsWith("12/12 08:45|2|1|12/12 09:30|"));
    // A bar at the very end means the last field, the HAMA reason, is empty after the change from
    // DAMA/HAMA to Discharged.
    QVERIFY(stay(f, "2612022").endsWith("|"));
    QCOMPARE(listed(*console), (QStringList{"2612005", "2612024"}));
    QCOMPARE(console->tabDcr->currentIndex(), 0);
  }

  // Discharged elsewhere since the list was read: she is told nothing was saved.
  void aPatientDischargedMeanwhileIsTold() {
    DischargeFixture f;
    auto console = openConsole(f);
    pick(*console, "2612022");
    console->optDisposition->button(Console::Discharged)->click();
    // Written straight to the table while her page is open, so the form still shows her as
    // undischarged. Only a check against the database at save time can notice it.
    f.run("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-12-12 07:00:00' WHERE IDNum = '2612022'");
    testsupport::queueAnswers({ui::Answer::Yes, ui::Answer::Ok});
    answerValidation(true);
    console->lblExit_Click(Console::SaveDischarge);
    QCOMPARE(testsupport::lastMessage().text, QString("The patient has already been discharged. Nothing was saved."));
    // A transaction left open by the refusal would take in whatever the connection runs next.
    QVERIFY(!f.connection().inTransaction());
  }

  // A failure after the discharge call takes the discharge back with it.
  void aFailedHistoryLeavesHerUndischarged() {
    DischargeFixture f;
    // SQLite's RAISE(ABORT) undoes only the failing statement and leaves the transaction open with
    // its earlier writes. The unchanged stay below therefore proves that the form itself rolled
    // back.
    f.db.driver().runNative(
        "CREATE TRIGGER PATIENT_DATA.tgFailDiagnosis BEFORE UPDATE OF FinalDiagnosis ON tbPatientHistory "
        "BEGIN SELECT RAISE(ABORT, 'The disk is full'); END",
        {});
    auto console = openConsole(f);
    pick(*console, "2612005");
    const QString before = stay(f, "2612005");
    console->optResults->button(Console::Recovered)->click();
    console->optDisposition->button(Console::Discharged)->click();
    testsupport::queueAnswers({ui::Answer::Yes});
    answerValidation(true);
    console->lblExit_Click(Console::SaveDischarge);
    QCOMPARE(testsupport::lastMessage().text, QString("The disk is full\n\nPlease notify your IT department."));
    QCOMPARE(stay(f, "2612005"), before);
    QVERIFY(listed(*console).contains("2612005"));
    QVERIFY(!f.connection().inTransaction());
  }

  // Each row spoils one input and leaves the others acceptable, so the message names the rule that
  // was broken. For the two options, -1 means none chosen.
  void theRefusals_data() {
    QTest::addColumn<QString>("diagnosis");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("disposition");
    QTest::addColumn<QString>("refusal");
    const QDateTime ok = db::wallClock(QDate(2026, 12, 12), QTime(8, 0));
    // The admission is at 19:44, so 19:43 is the latest whole minute that must be refused.
    QTest::newRow("before the admission")
        << "G1P1" << db::wallClock(QDate(2026, 12, 10), QTime(19, 43)) << 0 << 0 << "Invalid discharge date.";
    // The text has characters but nothing to read, so a bare test for an empty string would let it
    // through.
    QTest::newRow("only line breaks") << " \r\n \n" << ok << 0 << 0 << "Please enter FINAL DIAGNOSIS.";
    QTest::newRow("no result") << "G1P1" << ok << -1 << 0 << "Please choose discharge result for the patient.";
    QTest::newRow("no disposition") << "G1P1" << ok << 0 << -1
                                    << "Please choose discharge disposition for the patient.";
    QTest::newRow("HAMA without reason") << "G1P1" << ok << 0 << int(Console::Hama)
                                         << "Please provide reason for HAMA.";
  }
  void theRefusals() {
    QFETCH(QString, diagnosis);
    QFETCH(QDateTime, when);
    QFETCH(int, result);
    QFETCH(int, disposition);
    QFETCH(QString, refusal);
    DischargeFixture f;
    f.setParameter("AskForHAMADetails", "1");
    auto console = openConsole(f);
    pick(*console, "2612022");
    const QString before = stay(f, "2612022");
    console->txtFinalDiagnosis->setPlainText(diagnosis);
    // The picker holds its value at or above the minimum, so 19:43 would never reach the form's
    // own check while the admission time is the limit.
    console->dtpDCR->setMinimumDateTime(db::wallClock(QDate(2026, 1, 1), QTime()));
    console->dtpDCR->setDateTime(when);
    console->optDisposition->select(disposition);
    console->optResults->select(result);
    console->txtHamaReason->clear();
    console->lblExit_Click(Console::SaveDischarge);
    // Exactly one message means the refusal comes before the question whether to proceed; no
    // answer is queued for one.
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text, refusal);
    QCOMPARE(stay(f, "2612022"), before);
    // After this refusal the box shows the stored diagnosis again, which is section 4 of the
    // string from stay, and not the blank text that was typed.
    if (refusal == "Please enter FINAL DIAGNOSIS.")
      QCOMPARE(console->txtFinalDiagnosis->toPlainText(), before.section('|', 4, 4));
  }

  // A stay without its history row: the diagnosis and the HAMA reason go on a row
  // made for it; a failing write (the reason's too) saves nothing and says so with
  // the standard error. Never a success over a diagnosis stored nowhere.
  void aStayWithoutHistoryKeepsItsDiagnosis_data() {
    // The four rows cross the two kinds of save with a reason that can or cannot be written, so
    // both paths must undo the new history row's diagnosis along with the failed reason.
    QTest::addColumn<bool>("informationOnly");
    QTest::addColumn<bool>("reasonFails");
    QTest::addColumn<QString>("told");
    const QString failed = "The disk is full\n\nPlease notify your IT department.";
    QTest::newRow("discharged") << false << false << "Patient successfully discharged.";
    QTest::newRow("information saved") << true << false << "Information successfully saved.";
    QTest::newRow("the reason fails the discharge") << false << true << failed;
    QTest::newRow("the reason fails the information") << true << true << failed;
  }
  void aStayWithoutHistoryKeepsItsDiagnosis() {
    QFETCH(bool, informationOnly);
    QFETCH(bool, reasonFails);
    QFETCH(QString, told);
    DischargeFixture f;
    testsupport::UiTestMode ui;
    f.context.Hospital.NurseResultDispositionOnly = informationOnly;
    f.run("DELETE FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = '2612024'");
    // The trigger fires on an UPDATE of HAMAReason and not on an INSERT. The failing rows thus
    // depend on the form making the history row first and writing the reason with an update; a
    // single insert carrying the reason would pass it by.
    if (reasonFails)
      f.db.driver().runNative(
          "CREATE TRIGGER PATIENT_DATA.tgFailReason BEFORE UPDATE OF HAMAReason ON tbPatientHistory "
          "BEGIN SELECT RAISE(ABORT, 'The disk is full'); END",
          {});
    const QString before = stay(f, "2612024");
    auto console = openConsole(f);
    pick(*console, "2612024");
    const QString diagnosis = "G1P2 (1002) PREGNANCY UTERINE, TWIN, DELIVERED, NSD";
    const QString reason = "NO ONE TO CARE FOR HER THREE CHILDREN AT HOME";
    console->txtFinalDiagnosis->setPlainText(diagnosis);
    console->optResults->button(Console::Recovered)->click();
    console->optDisposition->button(Console::Hama)->click();
    console->txtHamaReason->setPlainText(reason);
    // A signed information save gets no Yes queued, because only the discharge asks before the
    // signature.
    if (!informationOnly) testsupport::queueAnswers({ui::Answer::Yes});
    answerValidation(true);
    console->lblExit_Click(Console::SaveDischarge);
    QCOMPARE(testsupport::lastMessage().text, told);
    QVERIFY(!f.connection().inTransaction());
    if (reasonFails) {
      QCOMPARE(stay(f, "2612024"), before);
      QVERIFY(listed(*console).contains("2612024"));
      return;
    }
    // section with a start and no end returns the rest of the string, here the diagnosis, a bar
    // and the reason.
    QCOMPARE(stay(f, "2612024").section('|', 4), diagnosis + "|" + reason);
    // The discharge date stays Null exactly when only information was saved, so one check covers
    // both kinds of save.
    QCOMPARE(stay(f, "2612024").startsWith("Null|"), informationOnly);
  }

  // A click or an arrow key picks a row as a double-click does, its page ready
  // behind the list. Discharge acts where nurses may discharge: on the list it
  // opens the highlighted patient's page, picked or not, and asks nothing yet.
  void aClickOrAnArrowPicksTheRow_data() {
    QTest::addColumn<bool>("allowed");
    QTest::newRow("nurses discharge") << true;
    QTest::newRow("nurses may not discharge") << false;
  }
  void aClickOrAnArrowPicksTheRow() {
    QFETCH(bool, allowed);
    DischargeFixture f;
    testsupport::UiTestMode ui;
    f.context.Hospital.IsAllowNurseToDischarge = allowed;
    auto console = openConsole(f);
    ui::FlexGrid& list = *console->mshFlexDcrList;
    const ui::LabelButton& discharge = *console->lblExit[Console::SaveDischarge];
    QCOMPARE(discharge.isEnabled(), allowed);
    // The tooltip is expected only on the disabled button; an enabled one has none.
    QCOMPARE(discharge.toolTip().isEmpty(), allowed);
    QVERIFY(console->lblPatient->text().isEmpty());

    // Item views take mouse events on their viewport, and visualRect gives its coordinates. The
    // click lands in row 2 on column 3, the cell whose text must turn up as the patient's name.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(2, 3)).center());
    QCOMPARE(list.row(), 2);
    QCOMPARE(console->lblPatient->text(), list.textMatrix(2, 3).trimmed());
    QVERIFY(!console->txtADMDate->text().isEmpty());
    // The click fills the page but leaves the list in front. The second tab opens up only where
    // nurses may discharge.
    QCOMPARE(console->tabDcr->currentIndex(), 0);
    QCOMPARE(console->tabDcr->isTabEnabled(1), allowed);

    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.row(), 3);
    QCOMPARE(console->lblPatient->text(), list.textMatrix(3, 3).trimmed());
    // Two steps up from row 3 lead to row 1, which is 2612022, the patient with stored choices
    // that the next checks need.
    QTest::keyClick(&list, Qt::Key_Up);
    QTest::keyClick(&list, Qt::Key_Up);
    QCOMPARE(console->lblPatient->text(), list.textMatrix(1, 3).trimmed());
    // 2612022's stored choices are hers alone: the row picked after hers has none.
    QCOMPARE(console->optDisposition->selected(), int(Console::Hama));
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(console->optDisposition->selected(), -1);
    QCOMPARE(discharge.isEnabled(), allowed);
    if (!allowed) return;

    // Emitting the signal goes through the form's own connection, which a direct call of
    // lblExit_Click would skip. It would also get past a disabled button, so the case that is not
    // allowed has returned by now.
    emit console->lblExit[Console::SaveDischarge]->clicked();
    QCOMPARE(console->tabDcr->currentIndex(), 1);
    QCOMPARE(console->lblPatient->text(), list.textMatrix(2, 3).trimmed());
    QVERIFY(testsupport::messages().isEmpty());
    // Back on the list nothing is picked; the highlighted row's page opens all the same.
    console->tabDcr->setCurrentIndex(0);
    QVERIFY(console->lblPatient->text().isEmpty());
    emit console->lblExit[Console::SaveDischarge]->clicked();
    QCOMPARE(console->tabDcr->currentIndex(), 1);
    // Asks the grid for its row instead of assuming 2, since going back to the list may move the
    // highlight.
    QCOMPARE(console->lblPatient->text(), list.textMatrix(list.row(), 3).trimmed());
    QVERIFY(testsupport::messages().isEmpty());
  }

  // The console opens with the focus on its list's first row, highlighted and
  // not yet picked: the arrows move it, and Alt+D or Enter opens the
  // highlighted row's patient.
  void theListTakesTheKeysFromTheStart_data() {
    QTest::addColumn<int>("downs");
    QTest::addColumn<bool>("enter");  // else Alt+D
    QTest::newRow("Alt+D on the first row") << 0 << false;
    QTest::newRow("Down Down Alt+D") << 2 << false;
    QTest::newRow("Down Enter") << 1 << true;
    QTest::newRow("Down Down Enter") << 2 << true;
  }
  void theListTakesTheKeysFromTheStart() {
    QFETCH(int, downs);
    QFETCH(bool, enter);
    DischargeFixture f;
    testsupport::UiTestMode ui;
    f.context.Hospital.IsAllowNurseToDischarge = true;
    auto console = openConsole(f);
    console->activateWindow();
    // Qt reports no focus widget until one of the program's windows is active, so the focus checks
    // have to wait for that.
    QVERIFY(QTest::qWaitForWindowActive(console.get()));
    ui::FlexGrid& list = *console->mshFlexDcrList;
    QCOMPARE(QApplication::focusWidget(), &list);
    QCOMPARE(list.row(), 1);
    // The current row and the selection are separate in Qt, and row() alone would not show that
    // the row is highlighted.
    QVERIFY(list.selectionModel()->isRowSelected(1, QModelIndex()));
    QVERIFY(console->lblPatient->text().isEmpty());
    // Keys go to whatever holds the focus and not to the list by name, so a form that opens with
    // the focus elsewhere fails here.
    for (int i = 0; i < downs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(list.row(), 1 + downs);
    QVERIFY(list.selectionModel()->isRowSelected(1 + downs, QModelIndex()));
    if (enter)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    QCOMPARE(console->tabDcr->currentIndex(), 1);
    QCOMPARE(console->lblPatient->text(), list.textMatrix(1 + downs, 3).trimmed());
    QVERIFY(testsupport::messages().isEmpty());
    // Back on the list, the first row has the focus again.
    console->tabDcr->setCurrentIndex(0);
    QCOMPARE(QApplication::focusWidget(), &list);
    QCOMPARE(list.row(), 1);
  }

  // Where nurses only record it: no picker, "Save", the codes written, nobody
  // discharged; a refused signature asks the question alone.
  void theInformationSave() {
    DischargeFixture f;
    f.context.Hospital.NurseResultDispositionOnly = true;
    auto console = openConsole(f);
    QCOMPARE(ui::withoutAccessKey(console->lblExit[Console::SaveDischarge]->text()), QString("Save"));
    QCOMPARE(console->tabDcr->tabText(1), QString("Discharge Information"));
    pick(*console, "2612005");
    // Her page is the current tab after pick, so a false isVisible comes from the picker itself
    // being hidden and not from its page.
    QVERIFY(!console->dtpDCR->isVisible());
    console->optResults->button(Console::Recovered)->click();
    console->optDisposition->button(Console::Transferred)->click();
    // Escape turns the signature down, and that is what brings up the question checked below. The
    // handler is set before answerValidation so that the refusal comes first.
    testsupport::onDialog("frmTransaction_UserValidation", [](QDialog& d) {
      QTest::keyClick(&d, Qt::Key_Escape);
      return d.result();
    });
    testsupport::queueAnswers({ui::Answer::Yes, ui::Answer::Ok});
    answerValidation(true);
    console->lblExit_Click(Console::SaveDischarge);
    QCOMPARE(testsupport::messages().first().text, QString("Do you really want to save this information?"));
    QCOMPARE(testsupport::lastMessage().text, QString("Information successfully saved."));
    // Null shows that she is still not discharged; 1 and 2 are the codes stored for Recovered and
    // Transferred.
    QVERIFY(stay(f, "2612005").startsWith("Null|1|2|"));
  }

  // Result and disposition from the tables: a typed entry no table holds is refused.
  void theComboEntry() {
    DischargeFixture f;
    f.run("UPDATE STATION..tbNursing_Settings SET isAllowShowNewResult = 1");
    auto console = openConsole(f);
    // isHidden reports the widget's own state. The list is still the current tab here, so
    // isVisible would be false for both frames and tell nothing.
    QVERIFY(console->Frame4->isHidden());
    QVERIFY(!console->frmNewDisposition->isHidden());
    QCOMPARE(console->cboResult->count(), 5);
    pick(*console, "2612022");
    QCOMPARE(console->cboResult->currentText(), QString("IMPROVED"));
    QCOMPARE(console->cboDisposition->currentText(), QString("DAMA/HAMA"));
    // setEditText changes the text and leaves the current index alone, so the form has to judge
    // what is typed: the index would still point to IMPROVED.
    console->cboResult->setEditText("X");
    console->lblExit_Click(Console::SaveDischarge);
    QCOMPARE(testsupport::lastMessage().text, QString("Invalid selection for RESULT."));
  }
};

// A Q_OBJECT class declared in a source file needs its moc output included after the class, as
// done below; without it the program does not link.
STATION_TEST(DischargeConsoleTest);
#include "DischargeConsoleTest.moc"
