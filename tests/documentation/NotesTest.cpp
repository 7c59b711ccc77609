// The nurses' notes tab: the new note's date, time and shift, a signed save,
// editing by the author only, the note a keyboard move shows, deleting with its
// log line, failures that keep what was typed, and the printouts.
#include "DocumentationFixture.h"
#include "LocalZone.h"
#include "NotesPage.h"
#include "TestRegistry.h"
#include "db/DateText.h"
#include "reports/RenderedReport.h"
#include "reports/Report.h"
#include "reports/ReportRenderer.h"
#include "ui/DateTimePicker.h"
#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextCursor>

using documentation::NotesPage;

namespace {

NotesPage& notes(frmFinal& chart) {
  chart.selectTab(TabNotes);
  return ChartFixture::page<NotesPage>(chart, TabNotes);
}

// The notes tab on Past Notes, its chart on the screen, where a mouse reaches it.
NotesPage& pastNotesOnScreen(frmFinal& chart) {
  NotesPage& page = notes(chart);
  page.SSNotebookNotes->setCurrentIndex(1);
  chart.window()->show();
  return page;
}

// Selects a row of the list as a click does.
void clickRow(NotesPage& page, int row) {
  page.mshflexPrevNotes->setRow(row);
  page.mshflexPrevNotes_Click();
}

QString noteText(DocumentationFixture& f, const QString& idNum, const QString& written) {
  const db::Recordset r = f.connection().open(
      "SELECT Notes FROM STATION..tbNurseNotes WHERE IDNum = ? AND transdate = ?", {idNum, written});
  return r.eof() ? QString("(none)") : r.text("Notes");
}

int noteCount(DocumentationFixture& f, const QString& idNum) {
  return f.count("SELECT COUNT(*) FROM STATION..tbNurseNotes WHERE IDNum = ?", {idNum});
}

// The notes of 2612003 in the list's order: 1 DR02, 2 and 3 DR03, 4 and 5 DR02, 6 DR03.
const QString kFourth = QStringLiteral("2026-12-10 10:15:00");
const QString kFifth = QStringLiteral("2026-12-11 16:00:00");

}  // namespace

class NotesTest : public QObject {
  Q_OBJECT

 private slots:
  void theShiftFollowsTheServerHour_data() {
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QString>("shift");
    QTest::newRow("05:59") << QTime(5, 59) << "10PM-6AM";
    QTest::newRow("06:00") << QTime(6, 0) << "6AM-2PM";
    QTest::newRow("14:59") << QTime(14, 59) << "6AM-2PM";
    QTest::newRow("15:00") << QTime(15, 0) << "2PM-10PM";
    QTest::newRow("22:59") << QTime(22, 59) << "2PM-10PM";
    QTest::newRow("23:00") << QTime(23, 0) << "10PM-6AM";
    QTest::newRow("00:30") << QTime(0, 30) << "10PM-6AM";
  }
  void theShiftFollowsTheServerHour() {
    QFETCH(QTime, now);
    QFETCH(QString, shift);
    DocumentationFixture f;
    frmFinal& chart = f.openStay("2612001");
    f.db.driver().setClock([now] { return QDateTime(QDate(2026, 12, 12), now); });
    NotesPage& page = notes(chart);
    QCOMPARE(page.cboShift.at(0)->currentText(), shift);
    QCOMPARE(page.dtpNotes.at(1)->time(), now);
  }

  // A new note is dated from the admission's day to the server's.
  void theNewNoteIsDatedWithinTheStay() {
    DocumentationFixture f;
    NotesPage& page = notes(f.openStay("2612003"));
    ui::DateTimePicker& date = *page.dtpNotes.at(0);
    QCOMPARE(date.date(), QDate(2026, 12, 12));
    QCOMPARE(date.maximumDate(), QDate(2026, 12, 12));
    QVERIFY(date.earliest());
    QCOMPARE(date.earliest()->date(), QDate(2026, 12, 9));
  }

  void aSignedNoteIsSavedWithBackquotesAndListed() {
    DocumentationFixture f;
    NotesPage& page = notes(f.openStay("2612001"));
    const int before = noteCount(f, "2612001");
    // Pasted text still carries apostrophes.
    page.txtNotesEntry->setPlainText("PATIENT'S BP STABLE, SEEN BY DR. O'HARA");
    signAs("DR02", "NURSE2");
    page.cmdSaveNotes.at(0)->click();
    QCOMPARE(noteCount(f, "2612001"), before + 1);
    const db::Recordset saved = f.connection().open(
        "SELECT TOP 1 Notes, Dayshift, UserID, StationID, transdate FROM STATION..tbNurseNotes "
        "WHERE IDNum = '2612001' ORDER BY TransNum DESC");
    QCOMPARE(saved.text("Notes"), QString("PATIENT`S BP STABLE, SEEN BY DR. O`HARA"));
    QCOMPARE(saved.text("Dayshift"), QString("6AM-2PM"));
    QCOMPARE(saved.text("UserID"), QString("DR02"));
    QCOMPARE(saved.text("StationID"), QString("DR"));
    QCOMPARE(saved.field("transdate").toDateTime(), db::wallClock(QDate(2026, 12, 12), QTime(9, 30)));
    const ui::FlexGrid& grid = *page.mshflexPrevNotes;
    QCOMPARE(grid.rows() - 1, before + 1);
    QCOMPARE(grid.textMatrix(grid.rows() - 1, 1), QString("12/12/2026 09:30:00 AM"));
    QCOMPARE(grid.textMatrix(grid.rows() - 1, 3), QString("SALVADOR, MARK ANTHONY"));
    QCOMPARE(grid.textMatrix(0, 3), QString("Entered By"));
    QVERIFY(page.txtNotesEntry->toPlainText().isEmpty());
    QVERIFY(page.cmdSaveNotes.at(0)->isEnabled());
  }

  // The box empties when a note is saved: the page says which note went where,
  // until the nurse begins the next one. A save given up says nothing.
  void theNurseIsToldHerNoteWasSaved() {
    DocumentationFixture f;
    NotesPage& page = notes(f.openStay("2612001"));
    page.txtNotesEntry->setPlainText("AMBULATORY, NO COMPLAINTS");
    signAs("", "");
    testsupport::queueAnswers({ui::Answer::No});
    page.cmdSaveNotes.at(0)->click();
    QCOMPARE(page.txtNotesEntry->toPlainText(), QString("AMBULATORY, NO COMPLAINTS"));
    QVERIFY(page.lblNoteSaved->text().isEmpty());
    signAs("DR02", "NURSE2");
    page.cmdSaveNotes.at(0)->click();
    QVERIFY(page.txtNotesEntry->toPlainText().isEmpty());
    QCOMPARE(page.lblNoteSaved->text(),
             QString("Note of 12/12/2026 09:30:00 AM, 6AM-2PM saved: it is listed under Past Notes."));
    QTest::keyClicks(page.txtNotesEntry, "R");
    QVERIFY(page.lblNoteSaved->text().isEmpty());
  }

  void anEmptyNoteIsNotSaved() {
    DocumentationFixture f;
    NotesPage& page = notes(f.openStay("2612001"));
    page.cmdSaveNotes.at(0)->click();
    QCOMPARE(testsupport::lastMessage().text, QString("No data to save?"));
    QVERIFY(!page.cmdSaveNotes.at(0)->isEnabled());
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
  }

  // Blanks and line breaks are no note, written new or updated.
  void aNoteOfBlanksIsNotSaved_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("blanks") << "   ";
    QTest::newRow("line breaks") << "\n\n";
    QTest::newRow("blanks, tabs and line breaks") << " \t\r\n \u00a0";
  }
  void aNoteOfBlanksIsNotSaved() {
    QFETCH(QString, text);
    DocumentationFixture f;
    NotesPage& page = notes(f.openStay("2612003"));
    const int before = noteCount(f, "2612003");
    page.txtNotesEntry->setPlainText(text);
    page.cmdSaveNotes.at(0)->click();
    QCOMPARE(testsupport::lastMessage().text, QString("No data to save?"));
    QVERIFY(!page.cmdSaveNotes.at(0)->isEnabled());
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    QCOMPARE(noteCount(f, "2612003"), before);

    const QString fourth = noteText(f, "2612003", kFourth);
    clickRow(page, 4);
    signAs("DR02", "NURSE2");
    page.cmdSaveNotes.at(1)->click();
    page.txtPrevNotes->setPlainText(text);
    page.cmdSaveNotes.at(2)->click();
    QCOMPARE(testsupport::lastMessage().text, QString("No data to save?"));
    QCOMPARE(noteText(f, "2612003", kFourth), fourth);
    QVERIFY(page.cmdSaveNotes.at(2)->isEnabled());
  }

  // The server's clock is 12/12/2026 09:30: no later time can be picked today,
  // and a note that still reads later is refused before anyone signs.
  void aNewNoteIsNeverTimedLaterThanNow() {
    DocumentationFixture f;
    NotesPage& page = notes(f.openStay("2612003"));
    ui::DateTimePicker& date = *page.dtpNotes.at(0);
    ui::DateTimePicker& time = *page.dtpNotes.at(1);
    time.setTime(QTime(9, 45));
    QCOMPARE(time.time(), QTime(9, 30));
    time.setTime(QTime(9, 10));
    QCOMPARE(time.time(), QTime(9, 10));

    // Yesterday evening may be picked; moved back to today it would be later than now.
    date.setDate(QDate(2026, 12, 11));
    time.setTime(QTime(23, 0));
    QCOMPARE(time.time(), QTime(23, 0));
    date.setDate(QDate(2026, 12, 12));
    const int before = noteCount(f, "2612003");
    page.txtNotesEntry->setPlainText("HUSBAND AT BEDSIDE");
    page.cmdSaveNotes.at(0)->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Can't save a note timed later than now."));
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    QCOMPARE(noteCount(f, "2612003"), before);
    QCOMPARE(page.txtNotesEntry->toPlainText(), QString("HUSBAND AT BEDSIDE"));
  }

  void anUpdatedNoteIsNeverTimedLaterThanNow() {
    DocumentationFixture f;
    NotesPage& page = notes(f.openStay("2612003"));
    clickRow(page, 4);
    signAs("DR02", "NURSE2");
    page.cmdSaveNotes.at(1)->click();
    ui::DateTimePicker& date = *page.dtpNotes.at(2);
    ui::DateTimePicker& time = *page.dtpNotes.at(3);
    date.setDate(QDate(2026, 12, 13));
    QCOMPARE(date.date(), QDate(2026, 12, 10));
    date.setDate(QDate(2026, 12, 12));
    QCOMPARE(date.date(), QDate(2026, 12, 12));
    time.setTime(QTime(11, 0));
    QCOMPARE(time.time(), QTime(10, 15));
    page.cmdSaveNotes.at(2)->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Can't save a note timed later than now."));
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbNurseNotes WHERE IDNum = '2612003' AND transdate = ?", {kFourth}),
             1);

    time.setTime(QTime(9, 0));
    page.cmdSaveNotes.at(2)->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Nurses Notes Successfully Updated!"));
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbNurseNotes WHERE IDNum = '2612003' AND transdate = ?",
                     {"2026-12-12 09:00:00"}),
             1);
  }

  // A visit's note can never be saved: typing does not enable Save.
  // A note keyed in the hour the workstation's clocks skip or pass twice is refused
  // while that time is still to come, and saved and listed as typed once it is past.
  void aNoteIsTimedAsKeyed_data() {
    testsupport::addKeyedMomentColumns();
    testsupport::addKeyedMomentRows("note");
  }
  void aNoteIsTimedAsKeyed() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, keyed);
    if (!testsupport::LocalZone::known(zone)) QSKIP("this system has no zone of that name");
    const testsupport::LocalZone local(zone);
    DocumentationFixture f;
    f.run("UPDATE PATIENT_DATA..tbPatient SET AdmDate = '2026-01-02 07:00:00' WHERE IDNum = '2612003'");
    QDateTime now = keyed.addSecs(-20 * 60);
    f.db.driver().setClock([&now] { return now; });
    NotesPage& page = notes(f.openStay("2612003"));
    ui::DateTimePicker& date = *page.dtpNotes.at(0);
    ui::DateTimePicker& time = *page.dtpNotes.at(1);
    // The evening before may be timed so; moved to the day, the time is still to come.
    date.setDate(keyed.date().addDays(-1));
    time.setTime(keyed.time());
    date.setDate(keyed.date());
    QCOMPARE(time.time(), keyed.time());
    const int before = noteCount(f, "2612003");
    page.txtNotesEntry->setPlainText("FHT 140, CONTRACTIONS Q3 MIN");
    page.cmdSaveNotes.at(0)->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Can't save a note timed later than now."));
    QCOMPARE(noteCount(f, "2612003"), before);

    now = keyed.addSecs(30 * 60);
    signAs("DR02", "NURSE2");
    page.cmdSaveNotes.at(0)->click();
    QCOMPARE(noteCount(f, "2612003"), before + 1);
    QCOMPARE(f.connection()
                 .open("SELECT TOP 1 CONVERT(varchar(19), transdate, 120) FROM STATION..tbNurseNotes "
                       "WHERE IDNum = '2612003' ORDER BY TransNum DESC")
                 .field(0)
                 .value()
                 .toString(),
             keyed.toString("yyyy-MM-dd HH:mm:ss"));
    QStringList listed;
    for (int row = 1; row < page.mshflexPrevNotes->rows(); ++row) listed << page.mshflexPrevNotes->textMatrix(row, 1);
    QVERIFY2(listed.contains(keyed.toString("MM/dd/yyyy hh:mm:ss AP")), qPrintable(listed.join(';')));
  }

  // A late note's date, time and shift, keyed before its text or after, stay as
  // keyed on every road that lists the notes again, with no question, and the
  // note is stored at them; a moment she did not key follows the server's clock
  // unless a note is being written (blanks are nothing), and F5, which lists
  // nothing again, leaves it.
  void aNoteBeingWrittenKeepsItsKeyedMoment_data() {
    QTest::addColumn<QString>("keyed");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("expected");
    const std::pair<const char*, const char*> notesKeyed[] = {
        {"note", "FHT 140, CONTRACTIONS Q3 MIN"}, {"blanks", "   "}, {"nothing", ""}};
    for (const char* keyed : {"date, time and shift", "date", "time", "shift", "no moment"})
      for (const char* road : {"tab away and back", "past note updated", "past note deleted", "F5"})
        for (const auto& [name, note] : notesKeyed) {
          const bool momentKeyed = QString(keyed) != "no moment";
          const bool offeredStays = QString(name) == "note" || QString(road) == "F5";
          QTest::newRow(qPrintable(QString(keyed) + ", " + name + ", " + road)) << keyed << note << road
                                                                                << (momentKeyed    ? "keyed"
                                                                                    : offeredStays ? "offered"
                                                                                                   : "now");
        }
  }
  void aNoteBeingWrittenKeepsItsKeyedMoment() {
    QFETCH(QString, keyed);
    QFETCH(QString, note);
    QFETCH(QString, road);
    QFETCH(QString, expected);
    DocumentationFixture f;
    const QDateTime offered(QDate(2026, 12, 12), QTime(10, 30));
    QDateTime clock = offered;
    f.db.driver().setClock([&clock] { return clock; });
    frmFinal& chart = f.openStay("2612003");
    NotesPage& page = notes(chart);
    const QDateTime late(QDate(2026, 12, 11), QTime(8, 0));
    if (keyed.contains("date")) page.dtpNotes.at(0)->setDate(late.date());
    if (keyed.contains("time")) page.dtpNotes.at(1)->setTime(late.time());
    if (keyed.contains("shift")) page.cboShift.at(0)->setCurrentText("10PM-6AM");
    QTest::keyClicks(page.txtNotesEntry, note);
    // The roads are taken a quarter of an hour on.
    clock = offered.addSecs(15 * 60);
    const qsizetype shownBefore = testsupport::messages().size();
    if (road == "tab away and back") {
      chart.selectTab(TabVitalSigns);
      chart.selectTab(TabNotes);
    } else if (road == "F5") {
      QVERIFY(ChartFixture::reloadByF5(chart));
    } else {
      clickRow(page, 4);
      signAs("DR02", "NURSE2");
      if (road == "past note deleted") {
        page.cmdDeleteNote->click();
        QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbNurseNotes WHERE transdate = ?", {kFourth}), 0);
      } else {
        page.cmdSaveNotes.at(1)->click();
        page.cmdSaveNotes.at(2)->click();
        QCOMPARE(testsupport::lastMessage().text, QString("Nurses Notes Successfully Updated!"));
      }
    }
    // Nothing asked on the way: the only message is the update's own.
    QCOMPARE(testsupport::messages().size(), shownBefore + (road == "past note updated" ? 1 : 0));
    QCOMPARE(page.txtNotesEntry->toPlainText(), note);
    // A moment kept is kept whole: what was not keyed of it stays as offered.
    const QDateTime reset = expected == "now" ? clock : offered;
    const QDate day = keyed.contains("date") ? late.date() : reset.date();
    const QTime time = keyed.contains("time") ? late.time() : reset.time();
    const QString shift = keyed.contains("shift") ? "10PM-6AM" : "6AM-2PM";
    QCOMPARE(page.dtpNotes.at(0)->date(), day);
    QCOMPARE(page.dtpNotes.at(1)->time(), time);
    QCOMPARE(page.cboShift.at(0)->currentText(), shift);
    // Keyed work is what the chart's closing roads ask about.
    QCOMPARE(chart.hasUnsavedEntries(), expected == "keyed" || note == "FHT 140, CONTRACTIONS Q3 MIN");

    // The note written now is stored at the moment shown.
    page.txtNotesEntry->selectAll();
    QTest::keyClicks(page.txtNotesEntry, "LATE ENTRY: VS COPIED BP 110/70");
    signAs("DR02", "NURSE2");
    page.cmdSaveNotes.at(0)->click();
    const db::Recordset saved = f.connection().open(
        "SELECT TOP 1 CONVERT(varchar(19), transdate, 120), Dayshift, Notes FROM STATION..tbNurseNotes "
        "WHERE IDNum = '2612003' ORDER BY TransNum DESC");
    QCOMPARE(saved.text("Notes"), QString("LATE ENTRY: VS COPIED BP 110/70"));
    QCOMPARE(saved.field(0).value().toString(), db::wallClock(day, time).toString("yyyy-MM-dd HH:mm:ss"));
    QCOMPARE(saved.text("Dayshift"), shift);
    // Saved, the next note is offered the server's moment again.
    QVERIFY(!chart.hasUnsavedEntries());
    QCOMPARE(page.dtpNotes.at(1)->time(), clock.time());
  }

  // A past note stored at a time in those hours, the clock a day on: opened under
  // Edit it shows that day and time, and Update with nothing changed keeps them.
  void aStoredNoteIsUpdatedAtItsTime_data() {
    testsupport::addKeyedMomentColumns();
    testsupport::addKeyedMomentRows("past note");
  }
  void aStoredNoteIsUpdatedAtItsTime() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, keyed);
    if (!testsupport::LocalZone::known(zone)) QSKIP("this system has no zone of that name");
    const testsupport::LocalZone local(zone);
    DocumentationFixture f;
    const QString stored = keyed.toString("yyyy-MM-dd HH:mm:ss");
    f.run("UPDATE PATIENT_DATA..tbPatient SET AdmDate = '2026-01-02 07:00:00' WHERE IDNum = '2612003'");
    f.run("UPDATE STATION..tbNurseNotes SET transdate = ? WHERE IDNum = '2612003' AND transdate = ?",
          {stored, kFourth});
    const QDateTime now = keyed.addDays(1);
    f.db.driver().setClock([now] { return now; });
    NotesPage& page = notes(f.openStay("2612003"));
    int row = 1;
    while (row < page.mshflexPrevNotes->rows() &&
           page.mshflexPrevNotes->textMatrix(row, 1) != keyed.toString("MM/dd/yyyy hh:mm:ss AP"))
      ++row;
    QVERIFY(row < page.mshflexPrevNotes->rows());
    clickRow(page, row);
    signAs("DR02", "NURSE2");
    page.cmdSaveNotes.at(1)->click();
    QVERIFY(page.cmdSaveNotes.at(2)->isEnabled());
    QCOMPARE(page.dtpNotes.at(2)->date(), keyed.date());
    QCOMPARE(page.dtpNotes.at(3)->time(), keyed.time());
    page.cmdSaveNotes.at(2)->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Nurses Notes Successfully Updated!"));
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbNurseNotes WHERE IDNum = '2612003' AND transdate = ?", {stored}),
             1);
  }

  void aVisitNeverEnablesSave() {
    DocumentationFixture f;
    NotesPage& page = notes(f.openStay("2612102B"));
    page.txtNotesEntry->setPlainText("SPOTTING DECREASED");
    QVERIFY(!page.cmdSaveNotes.at(0)->isEnabled());
  }

  // A stay without notes lists none; a click there shows nothing.
  void aStayWithoutNotesListsNone() {
    DocumentationFixture f;
    NotesPage& page = notes(f.openStay("2612007"));
    QCOMPARE(page.mshflexPrevNotes->rows(), 2);
    QVERIFY(!page.mshflexPrevNotes->isEnabled());
    clickRow(page, 1);
    QVERIFY(page.lblInfo.at(13)->text().isEmpty());
    QVERIFY(!page.cmdNotesPrint->isEnabled());
    page.cmdDeleteNote->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Sorry, no data to delete."));
  }

  void onlyTheAuthorMayEditANote() {
    DocumentationFixture f;
    NotesPage& page = notes(f.openStay("2612003"));
    clickRow(page, 2);
    QCOMPARE(page.lblInfo.at(13)->text(), QString(" OCAMPO, LILIBETH"));
    QVERIFY(page.cmdSaveNotes.at(1)->isEnabled());
    QVERIFY(page.cmdNotesPrint->isEnabled());
    signAs("DR02", "NURSE2");
    page.cmdSaveNotes.at(1)->click();
    QCOMPARE(testsupport::lastMessage().text,
             QString("You are not allowed to edit this notes entered by: OCAMPO, LILIBETH"));
    QVERIFY(!page.cmdSaveNotes.at(1)->isEnabled());
    QVERIFY(!page.cmdSaveNotes.at(2)->isEnabled());
    QVERIFY(page.txtPrevNotes->isReadOnly());

    clickRow(page, 2);
    signAs("DR03", "MIDWIFE3");
    page.cmdSaveNotes.at(1)->click();
    QVERIFY(page.cmdSaveNotes.at(2)->isEnabled());
    QVERIFY(!page.txtPrevNotes->isReadOnly());
    page.txtPrevNotes->setPlainText("POST-OP: PULSE 118, DR. BAUTISTA'S ORDERS CARRIED OUT");
    page.cmdSaveNotes.at(2)->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Nurses Notes Successfully Updated!"));
    QCOMPARE(noteText(f, "2612003", "2026-12-09 19:10:00"),
             QString("POST-OP: PULSE 118, DR. BAUTISTA`S ORDERS CARRIED OUT"));
    QVERIFY(page.txtPrevNotes->isReadOnly());
    QVERIFY(!page.cmdSaveNotes.at(2)->isEnabled());
  }

  // After Edit's sign-in the keys go on in the note it opened, at its end: a
  // Space on Edit would ask for the sign-in again.
  void editPutsTheKeysInTheNote() {
    DocumentationFixture f;
    frmFinal& chart = f.openStay("2612003");
    NotesPage& page = pastNotesOnScreen(chart);
    clickRow(page, 2);
    const QString before = page.txtPrevNotes->toPlainText();
    signAs("DR03", "MIDWIFE3");
    page.cmdSaveNotes.at(1)->setFocus();
    QTest::keyClick(page.cmdSaveNotes.at(1), Qt::Key_Space);
    QCOMPARE(chart.window()->focusWidget(), page.txtPrevNotes);
    const int shown = ui::ModalRunner::shownDialogs().size();
    QTest::keyClicks(page.txtPrevNotes, " UPD");
    QCOMPARE(ui::ModalRunner::shownDialogs().size(), shown);
    QCOMPARE(page.txtPrevNotes->toPlainText(), before + " UPD");
  }

  void editingNeedsTheParameter() {
    DocumentationFixture f;
    f.run("UPDATE STATION..tbNurseSetup SET value = '0' WHERE Field = 'NurseEditNurseNotes'");
    LoadHospitalInfo(f.context);
    NotesPage& page = notes(f.openStay("2612003"));
    clickRow(page, 1);
    QVERIFY(!page.cmdSaveNotes.at(1)->isEnabled());
  }

  // The fields follow the list's selection, by keys as by clicks, so Update
  // writes the note shown and no other.
  void aKeyboardMoveShowsTheNoteUpdateWrites() {
    DocumentationFixture f;
    NotesPage& page = notes(f.openStay("2612003"));
    const QString fourth = noteText(f, "2612003", kFourth);
    const QString fifth = noteText(f, "2612003", kFifth);
    clickRow(page, 4);
    signAs("DR02", "NURSE2");
    page.cmdSaveNotes.at(1)->click();
    QVERIFY(page.cmdSaveNotes.at(2)->isEnabled());
    QTest::keyClick(page.mshflexPrevNotes, Qt::Key_Down);
    QCOMPARE(page.mshflexPrevNotes->row(), 5);
    QCOMPARE(page.txtPrevNotes->toPlainText(), fifth);
    QVERIFY(!page.cmdSaveNotes.at(2)->isEnabled());

    signAs("DR02", "NURSE2");
    page.cmdSaveNotes.at(1)->click();
    page.txtPrevNotes->setPlainText("AMBULATORY, BREASTFEEDING WELL");
    page.cmdSaveNotes.at(2)->click();
    QCOMPARE(noteText(f, "2612003", kFifth), QString("AMBULATORY, BREASTFEEDING WELL"));
    QCOMPARE(noteText(f, "2612003", kFourth), fourth);
  }

  // A note changed under Edit and not updated is not dropped by a pick of
  // another row, by a click or by an arrow: she is asked first, No the default.
  // Kept, the highlight goes back to her note with her change and Update as
  // they were; dropped, the other note shows as a pick always showed it. A click
  // on her own note's row keeps the change and asks nothing.
  void pickingAnotherNoteAsksBeforeAChangeIsDropped_data() {
    QTest::addColumn<QString>("pick");
    QTest::addColumn<int>("answer");
    QTest::newRow("click, kept") << "click" << int(ui::Answer::No);
    QTest::newRow("click, dropped") << "click" << int(ui::Answer::Yes);
    QTest::newRow("arrow, kept") << "arrow" << int(ui::Answer::No);
    QTest::newRow("arrow, dropped") << "arrow" << int(ui::Answer::Yes);
    QTest::newRow("her own row clicked") << "own row" << -1;
  }
  void pickingAnotherNoteAsksBeforeAChangeIsDropped() {
    QFETCH(QString, pick);
    QFETCH(int, answer);
    DocumentationFixture f;
    frmFinal& chart = f.openStay("2612003");
    NotesPage& page = pastNotesOnScreen(chart);
    QVERIFY(QTest::qWaitForWindowExposed(chart.window()));
    ui::FlexGrid& grid = *page.mshflexPrevNotes;
    clickRow(page, 4);
    signAs("DR02", "NURSE2");
    page.cmdSaveNotes.at(1)->click();
    QVERIFY(page.cmdSaveNotes.at(2)->isEnabled());
    page.txtPrevNotes->moveCursor(QTextCursor::End);
    QTest::keyClicks(page.txtPrevNotes, " BP 100/60, FHT 140.");
    const QString changed = page.txtPrevNotes->toPlainText();
    const QString fourth = noteText(f, "2612003", kFourth);
    QVERIFY(changed != fourth);

    const qsizetype shownBefore = testsupport::messages().size();
    if (answer >= 0) testsupport::queueAnswers({ui::Answer(answer)});
    const auto centre = [&grid](int row) { return grid.visualRect(grid.model()->index(row, 1)).center(); };
    if (pick == "arrow") {
      grid.setFocus();
      QTest::keyClick(&grid, Qt::Key_Down);
    } else {
      QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(pick == "own row" ? 4 : 5));
    }
    const QList<ui::ShownMessage> shown = testsupport::messages().mid(shownBefore);
    QCOMPARE(shown.size(), qsizetype(answer >= 0 ? 1 : 0));
    if (answer >= 0) {
      QCOMPARE(shown.first().text,
               QString("The entries you keyed are not saved yet and will be lost. Do you want to show another note?"));
      QCOMPARE(shown.first().defaultButton, ui::Answer::No);
    }
    const bool dropped = answer == int(ui::Answer::Yes);
    QCOMPARE(grid.row(), dropped ? 5 : 4);
    QCOMPARE(page.txtPrevNotes->toPlainText(), dropped ? noteText(f, "2612003", kFifth) : changed);
    QCOMPARE(page.cmdSaveNotes.at(2)->isEnabled(), !dropped);
    QCOMPARE(noteText(f, "2612003", kFourth), fourth);
    if (dropped) return;
    // Kept, Update writes her change to her note.
    page.cmdSaveNotes.at(2)->click();
    QCOMPARE(noteText(f, "2612003", kFourth), changed);
  }

  // Whatever reads the list again, the row highlighted is the note the fields
  // show, and Delete removes that note and no other.
  void theHighlightedRowIsTheNoteShown_data() {
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<int>("rowAfter");
    QTest::newRow("the tab visited again") << "" << 3;
    QTest::newRow("an earlier note deleted elsewhere") << "first deleted" << 2;
    QTest::newRow("an earlier note saved here") << "earlier saved" << 4;
  }
  void theHighlightedRowIsTheNoteShown() {
    QFETCH(QString, meanwhile);
    QFETCH(int, rowAfter);
    DocumentationFixture f;
    frmFinal& chart = f.openStay("2612003");
    NotesPage& page = notes(chart);
    const int before = noteCount(f, "2612003");
    clickRow(page, 3);
    const qlonglong third = page.mshflexPrevNotes->textMatrix(3, 5).toLongLong();
    const QString thirdText = page.txtPrevNotes->toPlainText();
    if (meanwhile == "first deleted") {
      f.run("DELETE FROM STATION..tbNurseNotes WHERE TransNum = ?", {page.mshflexPrevNotes->textMatrix(1, 5)});
    } else if (meanwhile == "earlier saved") {
      page.dtpNotes.at(0)->setValue(db::wallClock(QDate(2026, 12, 9), QTime(17, 0)));
      page.dtpNotes.at(1)->setValue(db::wallClock(QDate(2026, 12, 9), QTime(17, 0)));
      page.txtNotesEntry->setPlainText("BACK FROM OR, AWAKE");
      signAs("DR02", "NURSE2");
      page.cmdSaveNotes.at(0)->click();
      QCOMPARE(noteCount(f, "2612003"), before + 1);
    }
    chart.selectTab(TabVitalSigns);
    notes(chart);
    const ui::FlexGrid& grid = *page.mshflexPrevNotes;
    QCOMPARE(grid.row(), rowAfter);
    QCOMPARE(grid.textMatrix(grid.row(), 5).toLongLong(), third);
    QCOMPARE(page.txtPrevNotes->toPlainText(), thirdText);

    signAs("DR02", "NURSE2");
    page.cmdDeleteNote->click();
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbNurseNotes WHERE TransNum = ?", {third}), 0);
    QCOMPARE(f.logLines("2612003").last(), "DELETED NURSE NOTES: " + thirdText);
    QCOMPARE(grid.row(), 0);
    QVERIFY(page.txtPrevNotes->toPlainText().isEmpty());
  }

  // However the highlight moves, one row is highlighted, the note shown is its
  // note and Delete removes that one: a press taken back by letting go off the
  // list, a press dragged across rows (the highlight stays where the press put
  // it), keys, and Shift or Ctrl with a click or a key, which select no range.
  void deleteRemovesTheHighlightedNote_data() {
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("highlighted");
    QTest::newRow("pressed on row 4, let go off the list") << "let go off" << 4;
    QTest::newRow("pressed on row 4, dragged to row 6") << "dragged" << 4;
    QTest::newRow("two rows down by keys") << "keys" << 4;
    QTest::newRow("shift click on row 4") << "shift click" << 4;
    QTest::newRow("ctrl click on row 5") << "ctrl click" << 5;
    QTest::newRow("shift down twice") << "shift keys" << 4;
    QTest::newRow("ctrl shift end") << "ctrl shift end" << 6;
    QTest::newRow("ctrl a") << "ctrl a" << 2;
  }
  void deleteRemovesTheHighlightedNote() {
    QFETCH(QString, move);
    QFETCH(int, highlighted);
    DocumentationFixture f;
    frmFinal& chart = f.openStay("2612003");
    NotesPage& page = pastNotesOnScreen(chart);
    QVERIFY(QTest::qWaitForWindowExposed(chart.window()));
    ui::FlexGrid& grid = *page.mshflexPrevNotes;
    const int before = noteCount(f, "2612003");
    clickRow(page, 2);
    const auto centre = [&grid](int row) { return grid.visualRect(grid.model()->index(row, 1)).center(); };
    QWidget* area = grid.viewport();
    if (move.endsWith("keys")) {
      grid.setFocus();
      const Qt::KeyboardModifiers shift = move == "shift keys" ? Qt::ShiftModifier : Qt::NoModifier;
      QTest::keyClick(&grid, Qt::Key_Down, shift);
      QTest::keyClick(&grid, Qt::Key_Down, shift);
    } else if (move == "ctrl shift end") {
      grid.setFocus();
      QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    } else if (move == "ctrl a") {
      grid.setFocus();
      QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
    } else if (move.endsWith("click")) {
      const Qt::KeyboardModifiers with = move == "shift click" ? Qt::ShiftModifier : Qt::ControlModifier;
      QTest::mouseClick(area, Qt::LeftButton, with, centre(highlighted));
    } else {
      QTest::mousePress(area, Qt::LeftButton, {}, centre(4));
      if (move == "dragged")
        for (int row : {5, 6}) QTest::mouseMove(area, centre(row));
      QTest::mouseRelease(area, Qt::LeftButton, {}, move == "dragged" ? centre(6) : QPoint(-30, -30));
    }
    QCOMPARE(grid.row(), highlighted);
    QSet<int> highlightedRows;
    for (const QModelIndex& index : grid.selectionModel()->selectedIndexes()) highlightedRows << index.row();
    QCOMPARE(highlightedRows, QSet<int>{highlighted});
    const qlonglong transNum = grid.textMatrix(highlighted, 5).toLongLong();
    const QString text =
        f.connection().open("SELECT Notes FROM STATION..tbNurseNotes WHERE TransNum = ?", {transNum}).text("Notes");
    QCOMPARE(page.txtPrevNotes->toPlainText(), text);

    signAs("DR02", "NURSE2");
    page.cmdDeleteNote->click();
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbNurseNotes WHERE TransNum = ?", {transNum}), 0);
    QCOMPARE(noteCount(f, "2612003"), before - 1);
    QCOMPARE(f.logLines("2612003").last(), "DELETED NURSE NOTES: " + text);
  }

  // With no note shown, the shown note's date and time boxes are empty, never the
  // workstation's clock: on opening and after the note shown was deleted.
  void noNoteShownLeavesItsDateAndTimeEmpty() {
    DocumentationFixture f;
    NotesPage& page = notes(f.openStay("2612003"));
    const auto empty = [&page] {
      return page.dtpNotes.at(2)->text().trimmed().isEmpty() && page.dtpNotes.at(3)->text().trimmed().isEmpty();
    };
    QVERIFY(empty());
    clickRow(page, 4);
    QCOMPARE(page.dtpNotes.at(2)->text(), QString("12/10/2026"));
    QCOMPARE(page.dtpNotes.at(3)->text(), QString("10:15:00 AM"));
    signAs("DR02", "NURSE2");
    page.cmdDeleteNote->click();
    QCOMPARE(noteText(f, "2612003", kFourth), QString("(none)"));
    QVERIFY(empty());
  }

  // The shown note's author shows whole, whoever wrote it.
  void theAuthorShowsWhole() {
    DocumentationFixture f;
    frmFinal& chart = f.openStay("2612003");
    NotesPage& page = pastNotesOnScreen(chart);
    QVERIFY(QTest::qWaitForWindowExposed(chart.window()));
    const QLabel& author = *page.lblInfo.at(13);
    QStringList shown;
    for (int row = 1; row < page.mshflexPrevNotes->rows(); ++row) {
      clickRow(page, row);
      QCoreApplication::processEvents();
      shown << author.text().trimmed();
      QVERIFY2(author.contentsRect().width() >= author.fontMetrics().horizontalAdvance(author.text()),
               qPrintable(author.text()));
    }
    QVERIFY(shown.contains("OCAMPO, LILIBETH"));
  }

  // No note shown, no row highlighted: on opening, and when the note shown was
  // deleted at another station; the fields are emptied then, and Delete removes nothing.
  void noRowIsHighlightedWhileNoNoteIsShown() {
    DocumentationFixture f;
    frmFinal& chart = f.openStay("2612003");
    NotesPage& page = notes(chart);
    const ui::FlexGrid& grid = *page.mshflexPrevNotes;
    QVERIFY(grid.rows() > 2);
    QCOMPARE(grid.row(), 0);
    QVERIFY(!grid.selectionModel()->isRowSelected(1, QModelIndex()));

    clickRow(page, 2);
    QVERIFY(!page.txtPrevNotes->toPlainText().isEmpty());
    f.run("DELETE FROM STATION..tbNurseNotes WHERE TransNum = ?", {grid.textMatrix(2, 5)});
    chart.selectTab(TabVitalSigns);
    notes(chart);
    QCOMPARE(grid.row(), 0);
    QVERIFY(page.txtPrevNotes->toPlainText().isEmpty());
    QVERIFY(page.lblInfo.at(13)->text().isEmpty());
    QVERIFY(!page.cmdNotesPrint->isEnabled());
    const int left = noteCount(f, "2612003");
    page.cmdDeleteNote->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Sorry, no data to delete."));
    QCOMPARE(noteCount(f, "2612003"), left);
  }

  void deletingLogsTheNoteShown() {
    DocumentationFixture f;
    NotesPage& page = notes(f.openStay("2612003"));
    const int before = noteCount(f, "2612003");
    const QString last = noteText(f, "2612003", "2026-12-12 07:05:00");
    clickRow(page, 6);
    signAs("DR02", "NURSE2");
    page.cmdDeleteNote->click();
    QCOMPARE(noteCount(f, "2612003"), before - 1);
    QCOMPARE(f.logLines("2612003").filter("DELETED NURSE NOTES").size(), 1);
    QCOMPARE(f.logLines("2612003").last(), "DELETED NURSE NOTES: " + last);
    QCOMPARE(page.mshflexPrevNotes->rows() - 1, before - 1);
    QVERIFY(page.txtPrevNotes->toPlainText().isEmpty());

    page.cmdDeleteNote->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Sorry, no data to delete."));
  }

  // Another station removed the note first: nothing is logged, the nurse is
  // told, and the list is read again without it.
  void aNoteRemovedMeanwhileIsNotLoggedAsDeleted() {
    DocumentationFixture f;
    NotesPage& page = notes(f.openStay("2612003"));
    clickRow(page, 6);
    const qlonglong transNum = page.mshflexPrevNotes->textMatrix(6, 5).toLongLong();
    f.run("DELETE FROM STATION..tbNurseNotes WHERE TransNum = ?", {transNum});
    const QStringList logBefore = f.logLines("2612003");
    signAs("DR02", "NURSE2");
    page.cmdDeleteNote->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Sorry, this note was already deleted."));
    QCOMPARE(f.logLines("2612003"), logBefore);
    QCOMPARE(page.mshflexPrevNotes->rows() - 1, noteCount(f, "2612003"));
    QVERIFY(page.txtPrevNotes->toPlainText().isEmpty());
    QVERIFY(!f.connection().inTransaction());
  }

  // The log keeps the text the delete removed, however it changed since the click.
  void deletingLogsTheNoteAsStored_data() {
    QTest::addColumn<bool>("updatedHere");
    QTest::newRow("updated on this tab") << true;
    QTest::newRow("changed by another station") << false;
  }
  void deletingLogsTheNoteAsStored() {
    QFETCH(bool, updatedHere);
    DocumentationFixture f;
    NotesPage& page = notes(f.openStay("2612003"));
    clickRow(page, 4);
    const qlonglong transNum = page.mshflexPrevNotes->textMatrix(4, 5).toLongLong();
    if (updatedHere) {
      signAs("DR02", "NURSE2");
      page.cmdSaveNotes.at(1)->click();
      page.txtPrevNotes->setPlainText("FUNDUS FIRM, LOCHIA MODERATE, SEEN BY DR. O'HARA");
      page.cmdSaveNotes.at(2)->click();
      QCOMPARE(testsupport::lastMessage().text, QString("Nurses Notes Successfully Updated!"));
    } else {
      f.run("UPDATE STATION..tbNurseNotes SET Notes = ? WHERE TransNum = ?",
            {"FUNDUS FIRM, LOCHIA MODERATE, SEEN BY DR. O`HARA", transNum});
    }
    signAs("DR02", "NURSE2");
    page.cmdDeleteNote->click();
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..tbNurseNotes WHERE TransNum = ?", {transNum}), 0);
    QCOMPARE(f.logLines("2612003").last(),
             QString("DELETED NURSE NOTES: FUNDUS FIRM, LOCHIA MODERATE, SEEN BY DR. O`HARA"));
  }

  // The log line fails: the note stays, and no half of the delete remains.
  void aFailedDeleteKeepsTheNote() {
    DocumentationFixture f;
    NotesPage& page = notes(f.openStay("2612003"));
    const int before = noteCount(f, "2612003");
    clickRow(page, 1);
    f.run("DROP TABLE STATION..tbStationLogs");
    f.db.driver().schemaChanged();
    signAs("DR02", "NURSE2");
    page.cmdDeleteNote->click();
    QCOMPARE(noteCount(f, "2612003"), before);
    QVERIFY(testsupport::lastMessage().text.endsWith("Please notify your IT department."));
    QVERIFY(!page.txtPrevNotes->toPlainText().isEmpty());
  }

  void aFailedSaveKeepsTheNote() {
    DocumentationFixture f;
    NotesPage& page = notes(f.openStay("2612001"));
    f.run("DROP TABLE STATION..tbNurseNotes");
    f.db.driver().schemaChanged();
    page.txtNotesEntry->setPlainText("CERVIX 9 CM");
    signAs("DR02", "NURSE2");
    page.cmdSaveNotes.at(0)->click();
    QVERIFY(!f.connection().inTransaction());
    QVERIFY(testsupport::lastMessage().text.endsWith("Please notify your IT department."));
    QCOMPARE(page.txtNotesEntry->toPlainText(), QString("CERVIX 9 CM"));
  }

  void theNotesPrintOpenTheirReports() {
    DocumentationFixture f;
    ReportRecording recording;
    NotesPage& page = notes(f.openStay("2612003"));
    clickRow(page, 2);
    page.cmdNotesPrint->click();
    page.cmdPrintAll->click();
    QCOMPARE(shownReports().size(), 2);
    const qlonglong transNum = page.mshflexPrevNotes->textMatrix(2, 5).toLongLong();
    QCOMPARE(shownReports().at(0).fileName(), QString("NursesNotes.rpt"));
    QCOMPARE(shownReports().at(0).parameters, (QVariantList{"2612003", transNum, f.context.Hospital.Address1}));
    QCOMPARE(shownReports().at(1).fileName(), QString("NursesNotes_PrintAll.rpt"));
    QCOMPARE(shownReports().at(1).parameters, (QVariantList{"2612003", f.context.CurrentUser->EmployeeName()}));
    for (const ShownReport& shown : shownReports()) QCOMPARE(shown.caption, QString("Nurses Notes"));
  }

  // Each printout prints every note's date and time and its shift whole, each on
  // one line of its column.
  void theNotesPrintoutsHoldTheirDatesAndShiftsOnOneLine_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("one note") << "NursesNotes.rpt";
    QTest::newRow("all notes") << "NursesNotes_PrintAll.rpt";
  }
  void theNotesPrintoutsHoldTheirDatesAndShiftsOnOneLine() {
    QFETCH(QString, file);
    DocumentationFixture f;
    // Every shift, at the widest times of day.
    f.run(
        "UPDATE STATION..tbNurseNotes SET Dayshift = '2PM-10PM', transdate = '2026-12-10 22:58:00' "
        "WHERE IDNum = '2612003' AND transdate = ?",
        {kFourth});
    f.run(
        "UPDATE STATION..tbNurseNotes SET Dayshift = '10PM-6AM', transdate = '2026-12-11 12:00:00' "
        "WHERE IDNum = '2612003' AND transdate = ?",
        {kFifth});
    struct Note {
      QVariant transNum;
      QString when;
      QString shift;
    };
    QList<Note> notes;
    for (db::Recordset r = f.connection().open(
             "SELECT TransNum, transdate, Dayshift FROM STATION..tbNurseNotes WHERE IDNum = '2612003'");
         !r.eof(); r.moveNext())
      notes << Note{r.field("TransNum").value(), r.field("transdate").toDateTime().toString("MM/dd/yyyy hh:mm AP"),
                    r.text("Dayshift")};
    QVERIFY(notes.size() > 2);
    // The printout's lines of text, each as drawn.
    const auto printedLines = [&f, &file](const QVariantList& parameters) {
      const auto report = reports::Report::open(QCoreApplication::applicationDirPath() + "/Reports/" + file);
      report->setParameterValues(parameters);
      const auto rendered = reports::renderReport(*report, f.connection(), testsupport::kTestNow);
      QStringList lines;
      for (const reports::Page& page : rendered->pages)
        for (const reports::PageItem& item : page.items) lines << item.text;
      return lines;
    };
    const QStringList all =
        file == "NursesNotes_PrintAll.rpt" ? printedLines({"2612003", "MACARAEG, TERESA"}) : QStringList();
    for (const Note& note : notes) {
      const QStringList lines = all.isEmpty() ? printedLines({"2612003", note.transNum, "27 Kalayaan Road"}) : all;
      QVERIFY2(lines.contains(note.when), qPrintable(note.when + " is not on one line"));
      QVERIFY2(lines.contains(note.shift), qPrintable(note.shift + " is not on one line"));
    }
  }

  // One note by its number; all of the stay's notes in the order written.
  void theReportsPrintTheStaysNotes() {
    DocumentationFixture f;
    const QString folder = QCoreApplication::applicationDirPath() + "/Reports/";
    const qlonglong second =
        f.connection()
            .open(
                "SELECT TransNum FROM STATION..tbNurseNotes WHERE IDNum = '2612003' AND transdate = "
                "'2026-12-09 19:10:00'")
            .field(0)
            .value()
            .toLongLong();
    const auto one = reports::Report::open(folder + "NursesNotes.rpt");
    one->setParameterValues({"2612003", second, "27 Kalayaan Road"});
    const QString oneText = reports::renderReport(*one, f.connection(), testsupport::kTestNow)->text();
    QVERIFY2(oneText.contains("POST-OP: AWAKE") && oneText.contains("OCAMPO, LILIBETH"), qPrintable(oneText));
    QVERIFY2(!oneText.contains("SLEPT WELL"), qPrintable(oneText));

    const auto all = reports::Report::open(folder + "NursesNotes_PrintAll.rpt");
    all->setParameterValues({"2612003", "MACARAEG, TERESA"});
    const QString allText = reports::renderReport(*all, f.connection(), testsupport::kTestNow)->text();
    const int admitted = allText.indexOf("ADMITTED VIA WHEELCHAIR");
    const int planning = allText.indexOf("FOR DISCHARGE PLANNING");
    QVERIFY2(admitted >= 0 && planning > admitted, qPrintable(allText));
    QVERIFY2(allText.contains("HUSBAND ÑINO") && allText.contains("Printed by MACARAEG, TERESA"), qPrintable(allText));
    QVERIFY2(!allText.contains("CERVIX 7 CM"), "another stay's note printed");
  }
};
STATION_TEST(NotesTest);
#include "NotesTest.moc"
