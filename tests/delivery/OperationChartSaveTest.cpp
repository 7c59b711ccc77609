// Saving, printing and resetting an operation chart: the checks in their order, the
// times to the minute with operations past midnight, the signature and its right,
// the one transaction, the printed chart and its log line, and the reset.
#include "ChartRecord.h"
#include "DeliveryFixture.h"
#include "ReportOpening.h"
#include "TestRegistry.h"
#include "frmChart.h"
#include "db/DbError.h"
#include "db/DateText.h"
#include "ui/DateTimePicker.h"
#include "ui/OptionGroup.h"
#include "ui/TestMode.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Drives the operation chart window through saves, prints and resets against a fixture database,
// then compares the messages shown and the rows stored. A typical test sets the switches listed
// here, opens a window, fills a chart that passes, changes one thing, prepares the signature and
// the answers, and calls the action. The answers must be ready beforehand, because the call runs
// its questions to the end before it returns. The time rules are also tested directly, without a
// window or a database.
const QStringList kSwitches{
    "ORDontRequirePHICCode", "ORDontRequireAnes",  "ORDontRequireAnesthesia", "NurseValidateIfORProcedure",
    "ORDontRequireCirc",     "ORDontRequireScrub", "ORRequireChartCategory",  "ClinicalOperationWithNoPostCharge"};

// Writes the whole list, "1" for the names in `on` and "0" for the rest, so a test does not depend
// on what the fixture had set. A name that is missing from kSwitches is silently ignored, and the
// UPDATE adds no row for a field the table lacks.
void setSwitches(DeliveryFixture& f, const QStringList& on) {
  for (const QString& name : kSwitches)
    f.run("UPDATE STATION..tbNurseSetup SET value = ? WHERE Field = ?", {on.contains(name) ? "1" : "0", name});
}

// The list must hold five times in the order patient in, anesthesia, cutting, closing, patient
// out; a shorter one would be read past its end.
void setTimes(frmChart& w, QDate day, QDate out, const QList<QTime>& inAnesCutCloseOut) {
  w.dtpOp->setValue(chart::StoredDate(day));
  w.dtpOut->setValue(chart::StoredDate(out));
  // Maps list position to picker index, since the window does not number its pickers in time
  // order. In fillValid the first time, 9:55, goes to picker 7 and the last, 10:50, to picker 8.
  const QList<int> pickers{7, 4, 1, 2, 8};
  for (int i = 0; i < pickers.size(); ++i)
    w.dtpOperation[pickers[i]]->setValue(chart::StoredTime(inAnesCutCloseOut[i]));
}

// A chart that passes every check.
void fillValid(frmChart& w) {
  // Typing a code is enough to fill the surgeon: the save test later finds both 1005 and the
  // matching name in the stored row.
  w.txtSurgeon[0]->setText("1005");
  w.txtAnesthesiologist->setText("1004");
  w.txtAnesthesia->setText("SPINAL ANESTHESIA");
  w.txtCNurse[0]->setText("DR02");
  w.txtSNurse[0]->setText("OR06");
  w.cboORRoom->setEditText("OR 2 - OBSTETRIC");
  // The category is picked by its text here but stored as a number; "Minor" comes back from the
  // table as "2".
  w.cboCategory->setCurrentText("Minor");
  w.txtPhicCode->setText("58120");
  // The straight apostrophe matters: the save turns it into a backtick, and later tests compare
  // the stored remark in that form, with the ñ unchanged.
  w.txtRemarks->setPlainText("Seen by Dr. Peña's team");
  // Each time is at least one minute after the one before and both dates are the same, so no
  // midnight rule comes into play.
  setTimes(w, QDate(2026, 12, 12), QDate(2026, 12, 12),
           {QTime(9, 55), QTime(10, 2), QTime(10, 10), QTime(10, 40), QTime(10, 50)});
}

// One field state a row of the check table starts from.
void spoil(frmChart& w, const QString& state) {
  // States are matched by their exact text, and an unknown one changes nothing, which would leave
  // the chart valid. Several states use blanks instead of an empty box, because a box holding just
  // spaces has to count as not filled.
  if (state == "no procedure") w.txtOPerformed->setText("  ");
  if (state == "unknown procedure") w.txtOPerformed->setText("O999");
  if (state == "no PHIC code") w.txtPhicCode->setText("   ");
  // Text in a surgeon box does not satisfy the check: 9999 is not on file and the third box holds
  // a blank, so the chart counts as having no surgeon.
  if (state == "unknown surgeons") {
    w.txtSurgeon[0]->setText("9999");
    w.txtSurgeon[2]->setText(" ");
  }
  // Leaves the first surgeon box empty and puts a known code in the third, which is enough for the
  // surgeon check to pass.
  if (state == "only the second assistant") {
    w.txtSurgeon[0]->clear();
    w.txtSurgeon[2]->setText("1001");
  }
  if (state == "no anesthesiologist") w.txtAnesthesiologist->setText(" ");
  if (state == "blank anesthesia type") w.txtAnesthesia->setText("   ");
  if (state == "no nurses") {
    w.txtCNurse[0]->clear();
    w.txtSNurse[0]->clear();
  }
  // The circulating check accepts the free text under others, while a nurse in the third scrub box
  // does not satisfy the scrub check. So this chart is refused for its scrub nurses, and passes
  // once they are not required.
  if (state == "circulating only under others") {
    w.txtCNurse[0]->clear();
    w.txtCOthers->setText("STUDENT O`HARA");
    w.txtSNurse[0]->clear();
    w.txtSNurse[2]->setText("DR03");
  }
  if (state == "no room") w.cboORRoom->setEditText("  ");
  // In and anesthesia are 40 seconds apart but both fall in the minute 9:55, so they count as
  // equal and the chart is refused.
  if (state == "anesthesia at time in")
    setTimes(w, QDate(2026, 12, 12), QDate(2026, 12, 12),
             {QTime(9, 55, 10), QTime(9, 55, 50), QTime(10, 10), QTime(10, 40), QTime(10, 50)});
  // Index -1 is Qt's way of saying that no entry is selected.
  if (state == "no category") w.cboCategory->setCurrentIndex(-1);
}

// The chart number the launcher's list holds for the operation posted on that slip.
QString launcherRecordNum(DeliveryFixture& f, const QString& hospNum, const QString& refNum) {
  // Walks the posted procedures of the patient and takes the first row with the wanted slip
  // number, so the lookup does not depend on the procedure code the chart now holds.
  db::Recordset posted = f.connection().call("Station..sp_Get_Patient_PostedProcedure", {hospNum, "DR", "1"});
  for (; !posted.eof(); posted.moveNext())
    if (posted.text("Ref. No.") == refNum) return posted.text("Record No.");
  // Differs from "0", which the list gives for a posted operation without a chart, so a missing
  // line cannot pass for an uncharted one.
  return "not listed";
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The class has no fields, and tests that need a database build their own
// fixture, so nothing stored by one is counted on by another.
class OperationChartSaveTest : public QObject {
  Q_OBJECT

 private slots:
  // The first failing check refuses with its message, on its tab, at its box; the
  // chart is not stored and nobody is asked to sign.
  void theFirstFailingCheckRefuses_data() {
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("focus");  // object name; empty when the focus is not moved
    // Expected state of the shared code search after the refusal: false for the nurse, room and
    // time rows, true for the others.
    QTest::addColumn<bool>("searchModeAfter");

    // With the procedure keyed by hand, a code that is not on file gets the same message as a
    // blank one.
    QTest::newRow("keyed procedure unknown")
        << QStringList{"ClinicalOperationWithNoPostCharge", "ORDontRequirePHICCode"} << "unknown procedure"
        << "Please provide operation procedure." << 0 << "" << true;
    // The one row that expects tab 1, where the PHIC code box sits; the other refusals lead to tab
    // 0.
    QTest::newRow("PHIC code before the team")
        << QStringList{} << "no PHIC code"
        << "Can't save blank PHIC Code and RVS. Please enter RVS." << 1 << "txtPhicCode" << true;
    QTest::newRow("surgeons not on file") << QStringList{} << "unknown surgeons"
                                          << "Please provide the surgeons." << 0 << "" << true;
    QTest::newRow("anesthesiologist") << QStringList{} << "no anesthesiologist"
                                      << "Please provide the anesthesiologists." << 0 << "" << true;
    QTest::newRow("anesthesia type of blanks") << QStringList{} << "blank anesthesia type"
                                               << "Please provide anesthesia type." << 0 << "" << true;
    QTest::newRow("procedure demanded") << QStringList{} << "no procedure"
                                        << "Please provide operation procedure." << 0 << "" << true;
    // Both nurse boxes are empty in this state, yet the message names the circulating nurses,
    // which shows that they are checked before the scrub nurses.
    QTest::newRow("nurses") << QStringList{} << "no nurses"
                            << "Please provide circulating nurses." << 0 << "txtCNurse(0)" << false;
    QTest::newRow("scrub nurses: the procedure's nurse does not count")
        << QStringList{} << "circulating only under others"
        << "Please provide scrub nurses." << 0 << "txtSNurse(0)" << false;
    QTest::newRow("room") << QStringList{} << "no room"
                          << "Please provide OR room." << 0 << "cboORRoom" << false;
    QTest::newRow("times equal to the minute")
        << QStringList{} << "anesthesia at time in"
        << "Anesthesia time must not be the same or earlier than Patient Time In." << 0 << "" << false;
    // The check applies just when its switch is on; the same empty category is saved in the next
    // test, where the switch is off.
    QTest::newRow("category required") << QStringList{"ORRequireChartCategory"} << "no category"
                                       << "Please select category of procedure." << 0 << "" << true;
  }
  void theFirstFailingCheckRefuses() {
    QFETCH(QStringList, switches);
    QFETCH(QString, state);
    QFETCH(QString, message);
    QFETCH(int, tab);
    QFETCH(QString, focus);
    QFETCH(bool, searchModeAfter);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    // The switches are written before the window opens, so it finds the right values whether it
    // reads them on opening or on saving.
    setSwitches(f, switches);
    auto w = f.openCurettage();
    fillValid(*w);
    spoil(*w, state);
    // Starts on the tab that is not expected, so the comparison below can hold only if the refusal
    // itself changed the tab. A row expecting tab 0 starts on tab 1.
    w->SSTab2->setCurrentIndex(tab == 0 ? 1 : 0);
    // Parks the focus on the Close button, so finding it on a named box later proves that the
    // refusal moved it.
    w->cmdOption[frmChart::Close]->setFocus();

    QVERIFY(!w->SaveOperationChart());
    const QList<ui::ShownMessage> shown = testsupport::messages();
    // Exactly one message: the checks stop at the first failure instead of listing the rest, and
    // no signature question follows.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, message);
    QCOMPARE(shown[0].title, QString("Notification"));
    QCOMPARE(w->SSTab2->currentIndex(), tab);
    // The window's focusWidget() also answers when the window is not the active one, and it is
    // null when no child has had the focus. Rows with an empty name skip the comparison.
    if (!focus.isEmpty()) QCOMPARE(w->focusWidget() ? w->focusWidget()->objectName() : QString(), focus);
    QCOMPARE(f.context.CodeSearch->SearchMode, searchModeAfter);
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbDRChart WHERE IDNUM = '2612009'"), 0);
  }

  // Without the switches that lift them, the team checks pass on what they say.
  void relaxedChecksLetAThinChartThrough_data() {
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<QString>("state");
    QTest::newRow("only the second assistant") << QStringList{} << "only the second assistant";
    // Turning this switch on lifts the demand: with it off, the same blank procedure is refused in
    // the table above.
    QTest::newRow("no procedure, not demanded") << QStringList{"NurseValidateIfORProcedure"} << "no procedure";
    QTest::newRow("nurses not required") << QStringList{"ORDontRequireCirc", "ORDontRequireScrub"} << "no nurses";
    // ORDontRequireCirc stays off here, so the circulating check really runs and passes on the
    // name under others.
    QTest::newRow("circulating under others, scrub not required")
        << QStringList{"ORDontRequireScrub"} << "circulating only under others";
    QTest::newRow("no PHIC code, not required") << QStringList{"ORDontRequirePHICCode"} << "no PHIC code";
    QTest::newRow("no category, not required") << QStringList{} << "no category";
  }
  void relaxedChecksLetAThinChartThrough() {
    QFETCH(QStringList, switches);
    QFETCH(QString, state);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    setSwitches(f, switches);
    auto w = f.openCurettage();
    fillValid(*w);
    spoil(*w, state);
    // Has to come before the save, which asks for the signature while it runs.
    answerValidation(true);
    QVERIFY(w->SaveOperationChart());
    QCOMPARE(testsupport::lastMessage().text, QString("Details of operation saved."));
  }

  // These rows go straight to chart::TimesRefusal; an empty text stands for times that are
  // accepted.
  void timesAreComparedToTheMinute_data() {
    QTest::addColumn<QDate>("out");
    QTest::addColumn<QList<QTime>>("times");  // in, anesthesia, cutting, closing, out
    QTest::addColumn<QString>("refusal");
    const QDate day(2026, 12, 12);
    // 9:55:59 and 9:56 are one second apart but lie in different minutes, so the order holds.
    QTest::newRow("in order, seconds ignored")
        << day << QList<QTime>{{9, 55, 59}, {9, 56}, {10, 10}, {10, 40}, {10, 41}} << "";
    // 10:02 and 10:02:30 are the same minute once the seconds are dropped, so cutting counts as
    // equal to anesthesia.
    QTest::newRow("cutting at anesthesia") << day << QList<QTime>{{9, 55}, {10, 2}, {10, 2, 30}, {10, 40}, {10, 50}}
                                           << "Cutting time must not be the same or earlier than Anesthesia Time.";
    QTest::newRow("closing before cutting") << day << QList<QTime>{{9, 55}, {10, 2}, {10, 10}, {10, 9}, {10, 50}}
                                            << "Closing time must not be the same or earlier than Cutting Time.";
    QTest::newRow("time out at closing") << day << QList<QTime>{{9, 55}, {10, 2}, {10, 10}, {10, 40}, {10, 40}}
                                         << "Patient Time Out must not be the same or earlier than Closing Time.";
    // With both dates the same, 0:10 is simply earlier than 23:50. Anesthesia and cutting are in
    // order, so the refusal comes at closing.
    QTest::newRow("past midnight on the same date")
        << day << QList<QTime>{{23, 0}, {23, 20}, {23, 50}, {0, 10}, {0, 40}}
        << "Closing time must not be the same or earlier than Cutting Time.";
    // The same times pass once the patient leaves a day later: the fall from 23:50 to 0:10 is then
    // read as midnight, and 0:40 follows 0:10 as usual.
    QTest::newRow("past midnight, out the next day")
        << day.addDays(1) << QList<QTime>{{23, 0}, {23, 20}, {23, 50}, {0, 10}, {0, 40}} << "";
    QTest::newRow("past midnight at anesthesia, out the next day")
        << day.addDays(1) << QList<QTime>{{23, 50}, {0, 5}, {0, 20}, {1, 30}, {1, 0}} << "";
    // Midnight already fell between 23:00 and 0:05, so closing at 0:10 after cutting at 0:20
    // cannot be explained by another one and is refused.
    QTest::newRow("midnight passed twice") << day.addDays(1) << QList<QTime>{{23, 0}, {0, 5}, {0, 20}, {0, 10}, {1, 0}}
                                           << "Closing time must not be the same or earlier than Cutting Time.";
    // Midnight explains a time that is earlier, not one that is equal: 23:00 after 23:00 is not
    // taken as a full day later.
    QTest::newRow("equal times on the next day stay refused")
        << day.addDays(1) << QList<QTime>{{23, 0}, {23, 0}, {23, 50}, {0, 10}, {0, 40}}
        << "Anesthesia time must not be the same or earlier than Patient Time In.";
    // The five times are in order, so the refusal comes from the dates alone: out on the 11th for
    // an operation on the 12th.
    QTest::newRow("operation after the day out")
        << day.addDays(-1) << QList<QTime>{{9, 55}, {10, 2}, {10, 10}, {10, 40}, {10, 50}}
        << "Operation Date must not be later than Date Out.";
  }
  void timesAreComparedToTheMinute() {
    QFETCH(QDate, out);
    QFETCH(QList<QTime>, times);
    QFETCH(QString, refusal);
    const std::optional<QString> refused = chart::TimesRefusal({.operationDate = QDate(2026, 12, 12),
                                                                .dateOut = out,
                                                                .timeIn = times[0],
                                                                .anesthesia = times[1],
                                                                .cutting = times[2],
                                                                .closing = times[3],
                                                                .timeOut = times[4]});
    // No refusal becomes an empty string, to match the rows that expect acceptance.
    QCOMPARE(refused.value_or(QString()), refusal);
  }

  // A night operation whose patient leaves the next day saves through the window.
  void aNightOperationSaves() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    setSwitches(f, {});
    auto w = f.openCurettage();
    fillValid(*w);
    // The clock falls once, from cutting at 23:55 to closing at 0:25, which the later date out
    // allows.
    setTimes(*w, QDate(2026, 12, 11), QDate(2026, 12, 12),
             {QTime(23, 30), QTime(23, 45), QTime(23, 55), QTime(0, 25), QTime(0, 40)});
    answerValidation(true);
    QVERIFY(w->SaveOperationChart());
    const db::Recordset stored =
        f.connection().open("SELECT OperationTime2, OperationDateEnd FROM STATION..tbDRChart WHERE IDNUM = '2612009'");
    // OperationTime2 holds the closing time. Just its time of day is compared, so the test does
    // not settle which date is stored with it.
    QCOMPARE(stored.field("OperationTime2").toDateTime().time(), QTime(0, 25));
    // The date out is stored as a plain day at 0:00; the 0:40 at which the patient left is not
    // part of it.
    QCOMPARE(stored.field("OperationDateEnd").toDateTime(), db::wallClock(QDate(2026, 12, 12), QTime(0, 0)));
  }

  // The first save stores a new chart and takes its number; the next one writes
  // the same row again.
  void aNewChartGetsItsNumberAndASecondSaveUpdatesIt() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    setSwitches(f, {});
    auto w = f.openCurettage();
    fillValid(*w);
    w->txtProphylaxis->setText("CEFAZOLIN 2 G");
    w->txtEntry[9]->setPlainText("D&C UNDER IV SEDATION");
    answerValidation(true);
    QVERIFY(w->SaveOperationChart());
    QCOMPARE(testsupport::lastMessage().text, QString("Details of operation saved."));
    // The window holds "0" until the chart is stored; the save then puts the new row's number into
    // the keys, which the second save relies on.
    const QString number = w->keys().CurrentRecordNum;
    QVERIFY(number != "0");
    // Read back by patient, stay and number together, so the row must belong to this stay as well
    // as carry the new number.
    const db::Recordset stored = chart::LoadDRChart(f.connection(), "0041209", "2612009", number);
    QVERIFY(!stored.eof());
    QCOMPARE(stored.text("USERID"), QString("DR01"));
    QCOMPARE(stored.text("SurgeonID1"), QString("1005"));
    // The test typed just the code 1005, so the name in the row was looked up along the way.
    QCOMPARE(stored.text("Surgeon1"), QString("FERRER, LOURDES"));
    QCOMPARE(stored.text("Remarks"), QString("Seen by Dr. Peña`s team"));
    QCOMPARE(stored.text("Category"), QString("2"));
    QCOMPARE(stored.text("ORNumber"), QString("OR 2 - OBSTETRIC"));
    QCOMPARE(stored.text("ProphyLaxis"), QString("CEFAZOLIN 2 G"));
    QCOMPARE(stored.text("SpecificDesc"), QString("D&C UNDER IV SEDATION"));
    QCOMPARE(stored.field("PatientIn").toDateTime().time(), QTime(9, 55));

    w->txtRemarks->setPlainText("Reviewed");
    // The second save asks for a signature of its own; the first one does not carry over.
    answerValidation(true);
    QVERIFY(w->SaveOperationChart());
    QCOMPARE(w->keys().CurrentRecordNum, number);
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbDRChart WHERE IDNUM = '2612009'"), 1);
    QCOMPARE(chart::LoadDRChart(f.connection(), "0041209", "2612009", number).text("Remarks"), QString("Reviewed"));
  }

  void withoutTheRightNothingIsSaved() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    setSwitches(f, {});
    // Changes the rights of the very user who signs. The signature itself succeeds, so the refusal
    // comes from the missing right.
    f.run("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|1|10|37' WHERE EmployeeID = 'DR01'");
    auto w = f.openCurettage();
    fillValid(*w);
    answerValidation(true);
    QVERIFY(!w->SaveOperationChart());
    QCOMPARE(testsupport::lastMessage().text, QString("Sorry, you don't have access to save clinical operation."));
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbDRChart WHERE IDNUM = '2612009'"), 0);
  }

  // Nobody signs: the retry question; No stops with nothing stored and no message after.
  void givingUpAtTheSignatureSavesNothing() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    setSwitches(f, {});
    auto w = f.openCurettage();
    fillValid(*w);
    answerValidation(false);
    // Answers the retry question; without this No the test would not pin down which way the nurse
    // chose.
    testsupport::queueAnswers({ui::Answer::No});
    QVERIFY(!w->SaveOperationChart());
    // The question being the last message shows that nothing was said after it. The double space
    // and the \r\n belong to the text compared.
    QCOMPARE(testsupport::lastMessage().text,
             QString("Entered operating procedure details  will not be saved! \r\n"
                     "Are you sure you want to save this operating procedure details?"));
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbDRChart WHERE IDNUM = '2612009'"), 0);
    QCOMPARE(w->keys().CurrentRecordNum, QString("0"));
  }

  // A column the database refuses takes the whole chart back with it.
  void aFailingColumnUpdateLeavesNothingStored() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    setSwitches(f, {});
    // An SQLite trigger that aborts an update of this column but not an insert. A new row can
    // therefore go in before the save fails, and the zero count below holds only if that row is
    // rolled back too.
    f.db.driver().runNative(
        "CREATE TRIGGER STATION.tgFailSpecificDesc BEFORE UPDATE OF SpecificDesc ON tbDRChart "
        "BEGIN SELECT RAISE(ABORT, 'The disk is full'); END",
        {});
    auto w = f.openCurettage();
    fillValid(*w);
    answerValidation(true);
    QVERIFY(!w->SaveOperationChart());
    const QList<ui::ShownMessage> shown = testsupport::messages();
    QVERIFY(shown.last().text.contains("The disk is full"));
    QVERIFY(shown.last().text.endsWith("Please notify your IT department."));
    // Looks through the whole list, since a success message shown before the error would not be
    // the last one.
    for (const ui::ShownMessage& message : shown) QVERIFY(message.text != "Details of operation saved.");
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbDRChart WHERE IDNUM = '2612009'"), 0);
    // The keys keep "0", so another try would again save a new chart instead of looking for a row
    // that was rolled back.
    QCOMPARE(w->keys().CurrentRecordNum, QString("0"));
    // The error waited for the rollback: the database was free while the nurse read it.
    QVERIFY(ui::shownInTransaction().isEmpty());
    QVERIFY(!f.connection().inTransaction());
  }

  // With the procedure keyed, a chart stays the chart of the posted line it was
  // opened from: the launcher finds it again and the next save writes it, never a
  // second chart.
  void aChartWhoseProcedureChangedStaysWithItsPostedLine() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    setSwitches(f, {"ClinicalOperationWithNoPostCharge"});
    // Puts a second procedure on file, so the code keyed below is a known one and passes the
    // procedure check.
    f.run(
        "INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, "
        "ORSection, RateA, Status) VALUES ('OR', 'O004', 'SUCTION CURETTAGE', 'PRC', 'MINOR', 4500, 'A')");
    auto w = f.openCurettage();
    fillValid(*w);
    w->txtOPerformed->setText("O004");
    answerValidation(true);
    QVERIFY(w->SaveOperationChart());
    const QString number = w->keys().CurrentRecordNum;
    QVERIFY(number != "0");
    // The posted line still carries O002 while the chart now says O004; the launcher finds the
    // chart all the same.
    QCOMPARE(launcherRecordNum(f, "0041209", "C1045D"), number);

    // Opened with the posted line's procedure, O002, as the launcher would. The window has to show
    // O004 from the stored chart, not the code it was given.
    auto again = f.openChart({.HospNum = "0041209",
                              .IDNum = "2612009",
                              .ProcedureID = "O002",
                              .ProcedureName = "DILATATION AND CURETTAGE",
                              .RefNum = "C1045D",
                              .CurrentRecordNum = launcherRecordNum(f, "0041209", "C1045D")});
    QVERIFY(again->cmdReset->isVisible());
    QCOMPARE(again->txtOPerformed->text(), QString("O004"));
    QCOMPARE(again->lblInfo[9]->text(), QString("SUCTION CURETTAGE"));
    QCOMPARE(again->txtRemarks->toPlainText(), QString("Seen by Dr. Peña`s team"));
    again->txtRemarks->setPlainText("Retained products removed");
    answerValidation(true);
    QVERIFY(again->SaveOperationChart());
    QCOMPARE(again->keys().CurrentRecordNum, number);
    const db::Recordset charts = f.connection().open(
        "SELECT OPERATINGNUM, ProcedureID, Remarks FROM STATION..tbDRChart WHERE IDNUM = '2612009'");
    // One row for the stay: the save after reopening updated the chart instead of adding one for
    // the changed procedure.
    QCOMPARE(charts.recordCount(), 1);
    QCOMPARE(charts.text("ProcedureID"), QString("O004"));
    QCOMPARE(charts.text("Remarks"), QString("Retained products removed"));
  }

  // A number that is no chart of this stay opens a new chart, and no save of this
  // stay writes the other patient's chart: the window does not, and the save
  // procedure refuses it whoever sends it.
  void anotherStaysChartIsNeverWritten() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    setSwitches(f, {});
    // Joins four columns into one string, so a single comparison before and after notices a change
    // in any of them.
    const auto chartFour = [&f] {
      return f.connection()
          .open(
              "SELECT IDNUM + '|' + Remarks + '|' + SurgeonID1 + '|' + ORNumber FROM STATION..tbDRChart "
              "WHERE OPERATINGNUM = 4")
          .field(0)
          .toString();
    };
    const QString before = chartFour();
    // Fixes the starting text, so the later comparisons cannot succeed on two empty results.
    QCOMPARE(before, QString("2612003|BABY BOY OUT AT 17:58, GOOD CRY|1002|OR 3 - OLD WING"));
    auto w = f.openChart({.HospNum = "0041209",
                          .IDNum = "2612009",
                          .ProcedureID = "O002",
                          .ProcedureName = "DILATATION AND CURETTAGE",
                          .RefNum = "C1045D",
                          .CurrentRecordNum = "4"});
    // Chart 4 belongs to stay 2612003, so for stay 2612009 the number is dropped to "0" and the
    // window starts a new, empty chart without a Reset button.
    QCOMPARE(w->keys().CurrentRecordNum, QString("0"));
    QVERIFY(!w->cmdReset->isVisible());
    QCOMPARE(w->txtRemarks->toPlainText(), QString());
    fillValid(*w);
    answerValidation(true);
    QVERIFY(w->SaveOperationChart());
    QCOMPARE(chartFour(), before);
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbDRChart WHERE IDNUM = '2612009'"), 1);

    // Goes round the window: takes this stay's values, puts in the other stay's chart number and
    // calls the save directly, so the refusal has to come from below the window.
    chart::SaveValues values = w->ChartValues("DR01");
    values.set(chart::OperatingNum, "4");
    QVERIFY_THROWS_EXCEPTION(db::DbError, chart::SaveDRChart(f.connection(), values));
    // Compared again after the exception, since an error alone would not show that the row was
    // left as it was.
    QCOMPARE(chartFour(), before);
  }

  // A chart another station reset meanwhile is not reported saved: the standard
  // error, nothing stored, and the nurse's entries stay on the screen.
  void aChartRemovedMeanwhileIsNotReportedSaved() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    setSwitches(f, {});
    auto w = f.openCaesarean();
    w->txtRemarks->setPlainText("Baby boy out at 17:58; Dr. O`Hara assisted");
    // The row goes after the window has loaded it, so the window still holds number 4 and tries to
    // update a chart that is gone.
    f.run("DELETE STATION..tbDRChart WHERE OPERATINGNUM = 4");
    answerValidation(true);
    QVERIFY(!w->SaveOperationChart());
    const QList<ui::ShownMessage> shown = testsupport::messages();
    // The second argument prints the message really shown when the comparison fails.
    QVERIFY2(shown.last().text.startsWith("The operation chart was removed by another user."),
             qPrintable(shown.last().text));
    QVERIFY(shown.last().text.endsWith("\n\nPlease notify your IT department."));
    for (const ui::ShownMessage& message : shown) QVERIFY(message.text != "Details of operation saved.");
    // The save must not bring the removed chart back as a new row either.
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbDRChart WHERE IDNUM = '2612003'"), 0);
    QCOMPARE(w->txtRemarks->toPlainText(), QString("Baby boy out at 17:58; Dr. O`Hara assisted"));
    QCOMPARE(w->keys().CurrentRecordNum, QString("4"));
  }

  void printingNeedsAStoredChart() {
    testsupport::UiTestMode mode;
    ReportRecording recording;
    DeliveryFixture f;
    setSwitches(f, {});
    auto w = f.openCurettage();
    fillValid(*w);
    // The chart is filled in but not saved; printing goes by the stored record, so the entries on
    // the screen are not enough.
    w->cmdOption_Click(frmChart::Print);
    QCOMPARE(testsupport::lastMessage().text, QString("Sorry, no clinical operation record."));
    QVERIFY(shownReports().isEmpty());

    answerValidation(true);
    QVERIFY(w->SaveOperationChart());
    // A real click, so the button's connection to the handler is tested along with the handler.
    QTest::mouseClick(w->cmdOption[frmChart::Print], Qt::LeftButton);
    QCOMPARE(shownReports().size(), 1);
    const ShownReport report = shownReports().first();
    QCOMPARE(report.fileName(), QString("OperationProcedure.RPT"));
    // The report takes the stay first and the chart number second. The outer parentheses keep the
    // macro from splitting the list at its comma.
    QCOMPARE(report.parameters, (QVariantList{"2612009", w->keys().CurrentRecordNum}));
    QVERIFY(report.medicationSheet);
    QVERIFY(!report.groupTree);
    QVERIFY(!report.printDirectly);
    // Sorted by LogID downwards, so the newest print line is the one compared.
    const db::Recordset log = f.connection().open(
        "SELECT TOP 1 Idnum, UserID, StationID FROM STATION..tbStationLogs WHERE Remarks = 'PRINT CLINICAL OPERATION' "
        "ORDER BY LogID DESC");
    QVERIFY(!log.eof());
    QCOMPARE(log.text("Idnum"), QString("2612009"));
    QCOMPARE(log.text("UserID"), QString("DR01"));
    QCOMPARE(log.text("StationID"), QString("OR"));
  }

  void resetNeedsItsRight() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    f.run("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|1|10|36' WHERE EmployeeID = 'DR01'");
    auto w = f.openCaesarean();
    // The question is answered Yes and a reason is given, so the missing right is the one thing
    // left to stop the reset.
    testsupport::queueAnswers({ui::Answer::Yes});
    answerCancellation("Keyed on the wrong patient");
    QTest::mouseClick(w->cmdReset, Qt::LeftButton);
    QCOMPARE(testsupport::lastMessage().text, QString("Sorry, you don't have access to reset clinical operations."));
    QVERIFY(w->isVisible());
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbDRChart WHERE OPERATINGNUM = 4"), 1);

    // Nobody signs: nothing more is said.
    testsupport::queueAnswers({ui::Answer::Yes});
    answerValidation(false);
    // Counted beforehand because messages from the first attempt are still in the list.
    const int said = testsupport::messages().size();
    w->cmdReset_Click();
    QCOMPARE(testsupport::messages().size(), said + 1);  // only the question
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbDRChart WHERE OPERATINGNUM = 4"), 1);
  }

  void resetRemovesTheChartAndCloses() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    // Confirms that the launcher lists chart 4 at the start, so the "0" at the end is a change
    // made by the reset.
    QCOMPARE(launcherRecordNum(f, "0041203", "C1043D"), QString("4"));
    auto w = f.openCaesarean();
    testsupport::queueAnswers({ui::Answer::Yes});
    // The reason carries apostrophes; the log is later checked for a part of the text without
    // them.
    answerCancellation("Chart of the wrong operation, Dr. D'Souza's");
    w->cmdReset_Click();
    QCOMPARE(testsupport::lastMessage().text, QString("Information successfully reset."));
    QVERIFY(!w->isVisible());
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbDRChart WHERE OPERATINGNUM = 4"), 0);
    const db::Recordset log = f.connection().open(
        "SELECT Remarks FROM STATION..tbStationLogs WHERE StationID = 'OR' AND UserID = 'DR01' AND Idnum = '2612003'");
    QVERIFY(!log.eof());
    // The log line keeps the reason given at signing behind a fixed prefix, so it remains after
    // the chart row is gone.
    QVERIFY(log.text("Remarks").startsWith("RESET OR CHART: "));
    QVERIFY(log.text("Remarks").contains("wrong operation"));
    // The launcher's list offers the operation as one without a chart again.
    QCOMPARE(launcherRecordNum(f, "0041203", "C1043D"), QString("0"));
  }

  // Enter at either question, its default, keeps the chart open with what was
  // keyed and what was saved.
  void questionsOnTheChartDefaultToKeepingIt_data() {
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QString>("question");
    QTest::newRow("Close") << false << "Are you sure to close this window?";
    QTest::newRow("Reset") << true << "Are you sure want to reset saved information for this operation?";
  }
  void questionsOnTheChartDefaultToKeepingIt() {
    QFETCH(bool, reset);
    QFETCH(QString, question);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.openCaesarean();
    w->txtRemarks->setPlainText("KEPT");
    // No answer is prepared, so each question falls to its default button.
    if (reset)
      w->cmdReset_Click();
    else
      w->cmdOption_Click(frmChart::Close);
    QCOMPARE(testsupport::lastMessage().text, question);
    QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
    // The signature dialog must not have opened: a No ends the reset before anyone is asked to
    // sign.
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    QVERIFY(w->isVisible());
    QCOMPARE(w->txtRemarks->toPlainText(), QString("KEPT"));
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbDRChart WHERE OPERATINGNUM = 4"), 1);
  }

  void closeAsksFirst() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.openCurettage();
    w->txtRemarks->setPlainText("KEPT");
    testsupport::queueAnswers({ui::Answer::No});
    w->cmdOption_Click(frmChart::Close);
    QCOMPARE(testsupport::lastMessage().text, QString("Are you sure to close this window?"));
    QVERIFY(w->isVisible());
    QCOMPARE(w->txtRemarks->toPlainText(), QString("KEPT"));
    // Prepared after the first question has used up its No, so the same action now closes the
    // window.
    testsupport::queueAnswers({ui::Answer::Yes});
    w->cmdOption_Click(frmChart::Close);
    QVERIFY(!w->isVisible());
  }
};

// Registers the class with the test runner. The include below is needed because a Q_OBJECT class
// declared in a .cpp file gets its moc code from there; without it the class would not link.
STATION_TEST(OperationChartSaveTest);
#include "OperationChartSaveTest.moc"
