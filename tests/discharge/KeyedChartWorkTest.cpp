// What a nurse keyed on the chart and did not save (a note, a past note being
// changed, a reading, a profile text or tick, an operation request) on every
// road that closes or reloads the chart: a road that closes it asks first, No
// the default, and kept, the chart stays with its patient and the text,
// nothing written; a reload or a visit of another tab keeps the text.
#include "../shell/KeyedOnChart.h"
#include "DischargeFixture.h"
#include "TestRegistry.h"
#include "frmDischargeMenu.h"
#include "ui/DateTimePicker.h"
#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {

using keyedonchart::keyedText;
using keyedonchart::keyIn;
using TransferDialog = discharge::frmDischargeMenu;

// GARCIA, ANALYN (2612004) in W101-A; KIM, JI-WOO (2612008) another in-patient.
constexpr auto kMotherHosp = "0041204";
constexpr auto kMother = "2612004";

// These texts are compared letter for letter with what the message boxes showed, so a change of
// wording in the program has to be repeated here.
const QString kKeyedQuestion =
    "The entries you keyed are not saved yet and will be lost. Do you want to close this window?";
const QString kCloseQuestion = "Do you want to close the current window?";
// The double space before "to Room" belongs to the compared text. The room named is the one
// transferFrom types, so NS3-312 must be changed in both places together.
const QString kTransferQuestion = "Are you sure you want to send this notification of room transfer  to Room NS3-312?";

// The transfer from the chart's action bar: the room typed and looked up, Save
// New Room, then the dialog's Cancel if it is still open.
void transferFrom(frmFinal& chart, const QList<ui::Answer>& answers, bool signs) {
  // The handler is registered before the click at the end of this function that opens the dialog.
  // The answers are queued inside it, after the room lookup and right before Save, in the order
  // the questions come.
  testsupport::onDialog("frmDischargeMenu", [&](QDialog& d) {
    auto& t = dynamic_cast<TransferDialog&>(d);
    t.txtNewRoom->setFocus();
    QTest::keyClicks(t.txtNewRoom, "NS3-312");
    QTest::keyClick(t.txtNewRoom, Qt::Key_Return);
    for (ui::Answer answer : answers) ui::MsgBox::queueAnswer(answer);
    // The run that answers No to the keyed question passes false and prepares no signature; the
    // run that goes through with the transfer passes true.
    if (signs) answerValidation(true);
    t.cmdTransfer[TransferDialog::SaveNewRoom]->click();
    // A Save that was declined leaves the result other than Accepted. Cancel then ends the dialog,
    // so control returns to the chart and the checks after it can run.
    if (d.result() != QDialog::Accepted) t.cmdTransfer[TransferDialog::Cancel]->click();
    return d.result();
  });
  chart.cmdNextPatient_Click(4);
}

QStringList shownTexts(const QList<ui::ShownMessage>& shown) {
  QStringList list;
  for (const auto& message : shown) list << message.text;
  return list;
}

}  // namespace

// Every row builds its own DischargeFixture, so nothing keyed or stored in one row reaches the
// next. The tests share one pattern: key something, note the text and the number of messages so
// far, act on the chart, then compare messages, text and database with what was noted.
class KeyedChartWorkTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs a slot with its table by name: the function ending in _data fills the rows for
  // the slot of the same name without the ending. Rename both or the rows are lost.
  void aRoadThatClosesTheChartAsksAndNoKeepsIt_data() {
    QTest::addColumn<QString>("keyed");
    QTest::addColumn<QString>("road");
    // Six kinds of entry times seven roads give 42 rows. The strings are also the switches of the
    // test: keyed goes to keyIn and keyedText, and road picks the branch. A road that no earlier
    // branch names ends in the last one, the room transfer, so a misspelt name would run the wrong
    // road.
    for (const char* keyed :
         {"a new note", "a past note changed", "a reading", "a profile text", "a profile tick", "an operation request"})
      for (const char* road : {"Back to Patient List", "a page's Exit", "the frame's close button", "Exit Application",
                               "another patient", "room transfer", "room transfer request"})
        QTest::newRow(qPrintable(QString(keyed) + ", " + road)) << keyed << road;
  }
  void aRoadThatClosesTheChartAsksAndNoKeepsIt() {
    QFETCH(QString, keyed);
    QFETCH(QString, road);
    DischargeFixture f;
    const bool request = road == "room transfer request";
    if (request) f.setParameter("DisableRoomTransferNotice", "1");
    // Inserted before the chart is opened, so the load finds a past note. Its text is also the
    // first thing stored() reads back, which makes an overwritten note visible.
    f.run(
        "INSERT INTO STATION..tbNurseNotes (IDNum, transdate, Dayshift, Notes, UserID, StationID) VALUES "
        "(?, '2026-12-11 08:00:00', '6AM-2PM', 'PT RESTING, IVF INFUSING WELL.', 'DR01', 'DR')",
        {kMother});
    // Only the Exit Application road needs the main window; on the others main stays null, and
    // each use of it is guarded by that test or by the road's own branch.
    mdiDRMenu* main = road == "Exit Application" ? &f.withMainWindow() : nullptr;
    if (main) main->show();
    // A QPointer turns null when the chart is destroyed, which lets the test check afterwards
    // whether the chart survived. A plain pointer would dangle instead.
    const QPointer<frmFinal> chart = &f.openChart(kMotherHosp, kMother);
    if (main) chart->ShowChild();
    // Everything the chart's saves and the transfer may write.
    const auto stored = [&f] {
      // Notes are read as text, because changing a past note leaves the row count as it was. The
      // room is read by value for the same reason: a move updates the stay's row and adds none
      // there.
      QStringList rows;
      for (const char* sql : {"SELECT Notes FROM STATION..tbNurseNotes WHERE IDNum = '2612004'",
                              "SELECT COUNT(*) FROM STATION..tbNurseVitalSigns WHERE IDNum = '2612004'",
                              "SELECT COUNT(*) FROM STATION..tbNurseProfile WHERE IDNum = '2612004'",
                              "SELECT RoomID FROM PATIENT_DATA..tbPatient WHERE IDNum = '2612004'",
                              "SELECT COUNT(*) FROM STATION..tbNurseRoomTransferRequest WHERE IDNum = '2612004'",
                              "SELECT COUNT(*) FROM PATIENT_DATA..tbPatientRoomTransfer WHERE IDNum = '2612004'"})
        for (db::Recordset r = f.connection().open(sql); !r.eof(); r.moveNext()) rows << r.field(0).toString();
      return rows;
    };
    // Taken after the chart is open and before anything is keyed, so writes made by keying count
    // as changes and those made by opening do not.
    const QStringList before = stored();
    keyIn(*chart, keyed);
    const QString typed = keyedText(*chart, keyed);
    // Guards against an empty pass: had keyIn entered nothing, the later comparison of the kept
    // text would match blank with blank.
    QVERIFY(!typed.trimmed().isEmpty());
    QVERIFY(chart->hasUnsavedEntries());

    // The road taken, its own question (where it has one) answered Yes, the keyed one No.
    const qsizetype shownBefore = testsupport::messages().size();
    QStringList expected{kKeyedQuestion};
    if (road == "Back to Patient List" || road == "a page's Exit" || road == "another patient") {
      expected.prepend(kCloseQuestion);
      // The queue is used up in order: Yes to closing the window, then No to losing the entries.
      // The frame's button and Exit Application have no question of their own, so they queue the
      // No alone.
      testsupport::queueAnswers({ui::Answer::Yes, ui::Answer::No});
      if (road == "Back to Patient List") chart->cmdExit->click();
      if (road == "a page's Exit") ChartFixture::control<QPushButton>(*chart, "cmdVitalExit(0)").click();
      if (road == "another patient") OpenPatientChart(f.context, "0041208", "2612008", TabRequests);
    } else if (road == "the frame's close button") {
      testsupport::queueAnswers({ui::Answer::No});
      ui::closeWindow(*chart);
    } else if (road == "Exit Application") {
      testsupport::queueAnswers({ui::Answer::No});
      main->mnuExitApps->trigger();
      QVERIFY(main->isVisible());
    } else {
      expected.prepend(kTransferQuestion);
      transferFrom(*chart, {ui::Answer::Yes, ui::Answer::No}, false);
    }
    // A widget closed through deleteLater lives on until its deferred delete is handled. Forcing
    // that here matters: without it a chart already on its way out would still pass the QPointer
    // check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<ui::ShownMessage> shown = testsupport::messages().mid(shownBefore);
    // Comparing the whole list checks number and order too, so a question asked twice fails. A
    // mismatch returns from the test, which means the list has a last entry when the next line
    // reads it.
    QCOMPARE(shownTexts(shown), expected);
    QCOMPARE(shown.last().defaultButton, ui::Answer::No);
    QVERIFY(chart);
    // For the road to another patient this shows that the second chart did not take the first
    // one's place.
    QCOMPARE(f.context.ChartWindow, chart.data());
    QCOMPARE(chart->patient().IDNum, QString(kMother));
    QCOMPARE(keyedText(*chart, keyed), typed);
    QCOMPARE(stored(), before);
    QVERIFY(!f.connection().inTransaction());
  }

  // Agreed to, the transfer goes and the chart closes; the text was never saved.
  void aTransferAgreedToClosesTheChartWithoutTheText_data() {
    QTest::addColumn<QString>("keyed");
    QTest::addColumn<bool>("request");
    // Four kinds of entry, each as a move and as a request, give eight rows.
    for (const char* keyed : {"a new note", "a reading", "a profile text", "an operation request"})
      for (bool request : {false, true})
        QTest::newRow(qPrintable(QString(keyed) + (request ? ", request" : ", move"))) << keyed << request;
  }
  void aTransferAgreedToClosesTheChartWithoutTheText() {
    QFETCH(QString, keyed);
    QFETCH(bool, request);
    DischargeFixture f;
    if (request) f.setParameter("DisableRoomTransferNotice", "1");
    const QPointer<frmFinal> chart = &f.openChart(kMotherHosp, kMother);
    keyIn(*chart, keyed);
    const int notes =
        f.connection().open("SELECT COUNT(*) FROM STATION..tbNurseNotes WHERE IDNum = ?", {kMother}).field(0).toInt();
    const qsizetype shownBefore = testsupport::messages().size();
    // The third answer, Ok, acknowledges the closing message that the transfer was done or the
    // request sent.
    transferFrom(*chart, {ui::Answer::Yes, ui::Answer::Yes, ui::Answer::Ok}, true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(shownTexts(testsupport::messages().mid(shownBefore)),
             (QStringList{kTransferQuestion, kKeyedQuestion,
                          request ? "Request for room transfer to NS3-312 sent."
                                  : "Patient successfully transfered to NS3-312."}));
    QVERIFY(!f.context.ChartWindow);
    // A request adds a row and leaves the room alone, while a move changes the stay's own row, so
    // each is looked for in its own table. Both queries must count exactly one.
    QCOMPARE(f.connection()
                 .open(request ? "SELECT COUNT(*) FROM STATION..tbNurseRoomTransferRequest WHERE IDNum = ?"
                               : "SELECT COUNT(*) FROM PATIENT_DATA..tbPatient WHERE IDNum = ? AND RoomID = 'NS3-312'",
                       {kMother})
                 .field(0)
                 .toInt(),
             1);
    QCOMPARE(
        f.connection().open("SELECT COUNT(*) FROM STATION..tbNurseNotes WHERE IDNum = ?", {kMother}).field(0).toInt(),
        notes);
  }

  // A reload of the chart (F5, or the load after a save or a transfer that kept
  // the chart) and a visit of another tab and back ask nothing and keep what
  // was keyed.
  void aReloadOrAVisitKeepsWhatWasKeyed_data() {
    QTest::addColumn<QString>("keyed");
    QTest::addColumn<QString>("road");
    for (const char* road : {"reload", "tab away and back"})
      for (const char* keyed : {"a new note", "a past note changed", "a reading", "a profile text", "a profile tick",
                                "an admitting diagnosis", "an operation request"})
        QTest::newRow(qPrintable(QString(keyed) + ", " + road)) << keyed << road;
  }
  void aReloadOrAVisitKeepsWhatWasKeyed() {
    QFETCH(QString, keyed);
    QFETCH(QString, road);
    DischargeFixture f;
    f.run(
        "INSERT INTO STATION..tbNurseNotes (IDNum, transdate, Dayshift, Notes, UserID, StationID) VALUES "
        "(?, '2026-12-11 08:00:00', '6AM-2PM', 'PT RESTING, IVF INFUSING WELL.', 'DR01', 'DR')",
        {kMother});
    frmFinal& chart = f.openChart(kMotherHosp, kMother);
    keyIn(chart, keyed);
    const QString typed = keyedText(chart, keyed);
    QVERIFY(chart.hasUnsavedEntries());
    const qsizetype shownBefore = testsupport::messages().size();
    if (road == "reload") {
      QVERIFY(ChartFixture::reloadByF5(chart));
    } else {
      // Read before leaving, since selecting the other tab changes the current index and the way
      // back would be lost.
      const int keyedTab = chart.tabSSTab1->currentIndex();
      chart.selectTab(TabRequests);
      chart.selectTab(keyedTab);
    }
    QCOMPARE(shownTexts(testsupport::messages().mid(shownBefore)), QStringList());
    QCOMPARE(keyedText(chart, keyed), typed);
    // The text alone is not enough: if it survived but the chart no longer counted it as unsaved,
    // a later close would drop it without asking.
    QVERIFY(chart.hasUnsavedEntries());
  }

  // The operation request form: a procedure, a surgeon, an anesthesiologist,
  // remarks, a date or a start other than the form offered are work the chart
  // asks about, and entering its tab again keeps them.
  void theOperationRequestFormCountsWhatWasKeyed_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("keyed");
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("blanks in the remarks") << "txtScheduleRemarks" << false;
    // This row types the start the box already shows, so the text ends up unchanged and must not
    // count as work.
    QTest::newRow("the offered start keyed over") << "cboStartTime" << false;
    QTest::newRow("procedure") << "txtOperation(1)" << true;
    QTest::newRow("surgeon") << "txtSurgeon(1)" << true;
    QTest::newRow("anesthesiologist") << "txtAnesthesiologist(1)" << true;
    QTest::newRow("remarks") << "txtScheduleRemarks" << true;
    QTest::newRow("date") << "dtpSchedule(0)" << true;
    QTest::newRow("start") << "cboStartTime" << true;
  }
  void theOperationRequestFormCountsWhatWasKeyed() {
    QFETCH(QString, box);
    QFETCH(bool, keyed);
    DischargeFixture f;
    frmFinal& chart = f.openChart(kMotherHosp, kMother);
    chart.selectTab(TabSchedule);
    const QString text = keyed ? QStringLiteral("SANTIAGO") : QStringLiteral("   ");
    if (box == "txtScheduleRemarks") {
      QTest::keyClicks(&ChartFixture::control<QPlainTextEdit>(chart, "txtScheduleRemarks"), text);
    } else if (box == "dtpSchedule(0)") {
      auto& date = ChartFixture::control<ui::DateTimePicker>(chart, "dtpSchedule(0)");
      date.setDate(date.date().addDays(1));
    } else if (box == "cboStartTime") {
      QLineEdit& start = *ChartFixture::control<QComboBox>(chart, "cboStartTime").lineEdit();
      // The keyed row relies on the form offering some start other than 3:00:00 PM; with the same
      // start nothing would differ and the row would fail.
      const QString typed = keyed ? QStringLiteral("3:00:00 PM") : start.text();
      // Selecting everything first makes the typing replace the offered start instead of adding to
      // it.
      start.selectAll();
      QTest::keyClicks(&start, typed);
    } else if (!box.isEmpty()) {
      QTest::keyClicks(&ChartFixture::control<QLineEdit>(chart, qPrintable(box)), text);
    }
    QCOMPARE(chart.hasUnsavedEntries(), keyed);
    chart.selectTab(TabRequests);
    chart.selectTab(TabSchedule);
    // Entering the tab again must neither clear what was keyed nor turn an untouched form into
    // unsaved work, so the same expected value is checked twice.
    QCOMPARE(chart.hasUnsavedEntries(), keyed);
  }
};

// The class has Q_OBJECT inside a .cpp, so the generated .moc named after this source must be
// included below it, or its meta-object code is missing at link time.
STATION_TEST(KeyedChartWorkTest);
#include "KeyedChartWorkTest.moc"
