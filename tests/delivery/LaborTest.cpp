// Mothers in labour: the list the labour monitor agrees with, tagging a mother, the
// end of labour over an older row, the refusals, a failed write that changes nothing,
// and revoking; opened from the main window's labour button and menu.
#include "DeliveryFixture.h"
#include "ui/LabelButton.h"
#include "TestRegistry.h"
#include "frmLabor.h"
#include "frmLaborComm.h"
#include "mdiDRMenu.h"
#include "ui/DateTimePicker.h"
#include "ui/FlexGrid.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

// Every labour row as "IDNUM|start|end|PREVIOUS|USERID", in the order written.
QStringList laborRows(DeliveryFixture& f) {
  // Ordering by LaborID puts the row written last at the end, which is what lets tests read a
  // fresh save with last(). An open labour leaves its third part empty, as in "2612009|2026-12-12
  // 07:45:00||0|DR01", so a missing end shows as two bars side by side.
  QStringList rows;
  db::Recordset r = f.connection().open(
      "SELECT IDNUM, STARTEDLABOR, ENDLABOR, PREVIOUS, USERID FROM STATION..TBMOTHERLABOR ORDER BY LaborID");
  for (; !r.eof(); r.moveNext())
    rows << QStringList{r.text("IDNUM"), r.field("STARTEDLABOR").toDateTime().toString("yyyy-MM-dd HH:mm:ss"),
                        r.text("ENDLABOR").isEmpty() ? QString()
                                                     : r.field("ENDLABOR").toDateTime().toString("yyyy-MM-dd HH:mm:ss"),
                        r.text("PREVIOUS"), r.text("USERID")}
                .join('|');
  return rows;
}

// Reads the grid from row 1, below the heading, and columns 1 to 6, leaving column 0 out. An
// emptied list still has rows() at 2, so one entry here can also be the blank row; compare the
// text where that matters.
QStringList listed(const frmLaborComm& list) {
  QStringList rows;
  for (int row = 1; row < list.mshflexLabor->rows(); ++row) {
    QStringList cells;
    for (int col = 1; col < 7; ++col) cells << list.mshflexLabor->textMatrix(row, col);
    rows << cells.join('|');
  }
  return rows;
}

// Pickers 0 and 1 hold the start's date and time, 2 and 3 the end's, and each pair gets the same
// full value. The lower limits are lifted first so that the periods the tests need, even an end
// before its start, are not held back by them.
void setPeriod(frmLabor& w, const QDateTime& start, const QDateTime& end) {
  for (ui::DateTimePicker* picker : w.DTPicker1) picker->setEarliest(std::nullopt);
  w.DTPicker1[0]->setValue(start);
  w.DTPicker1[1]->setValue(start);
  w.DTPicker1[2]->setValue(end);
  w.DTPicker1[3]->setValue(end);
}

// Form_Load is called by hand and the window is not shown; tests that need focus or visibility
// call show() themselves. The name only builds the heading, while the labour is found by idNum.
// Declare the fixture before the window, so that the window is destroyed first.
std::unique_ptr<frmLabor> opened(DeliveryFixture& f, const QString& idNum, const QString& name) {
  auto w = std::make_unique<frmLabor>(f.context, idNum, "Mother in Labor - " + name);
  w->Form_Load();
  return w;
}

// The start of the current labour row of 2612001 in the demo data. Tests put it back with
// setPeriod so that only the end differs from the stored row.
const QDateTime kEleven(QDate(2026, 12, 11), QTime(23, 0));

}  // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Tests that need data make their own fixture, so the rows changed by one
// are not carried into the next. The fixture's clock stands at 09:30 on 12 December 2026, and
// expected times are worked out from that.
class LaborTest : public QObject {
  Q_OBJECT

 private slots:
  // Exactly the mothers the monitor counts, oldest labour first, with how long they
  // have been labouring by the server clock.
  void theListShowsTheMothersTheMonitorCounts() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    frmLaborComm list(f.context);
    list.Form_Load();
    // The durations follow from the clock: 04:00 on the 11th to 09:30 on the 12th is 24 hours plus
    // 5 hr 30 min, so 29 hr 30 min, and 23:00 to 09:30 is 10 hr 30 min. Oldest first puts SANTOS
    // in row 1 and REYES in row 2, and later tests count on those row numbers.
    QCOMPARE(listed(list),
             (QStringList{"SANTOS, JENNIFER DIZON|12/11/2026 04:00 AM|29 hr 30 min|SALVADOR, MARK ANTHONY|"
                          "12/11/2026 04:15 AM|2612002",
                          "REYES, MARIA LOURDES SANTOS|12/11/2026 11:00 PM|10 hr 30 min|"
                          "OCAMPO, LILIBETH|12/11/2026 11:10 PM|2612001"}));
    // The count repeats the monitor's conditions: no end, not flagged as previous, and a number
    // that does not start with X, the mark a revoked mother gets. One is taken off rows() for the
    // heading.
    QCOMPARE(list.mshflexLabor->rows() - 1,
             f.count("SELECT COUNT(*) FROM STATION..TBMOTHERLABOR WHERE ISNULL(ENDLABOR,'')='' AND "
                     "ISNULL(PREVIOUS,0)= 0 and idnum  not like 'X%'"));
    // Right after loading no mother counts as picked, so both buttons are off. The click signal is
    // emitted directly, which spares the test from working out where a row lies on screen.
    QVERIFY(!list.lblbutton[frmLaborComm::Edit]->isEnabled());
    QVERIFY(!list.lblbutton[frmLaborComm::Revoke]->isEnabled());
    emit list.mshflexLabor->click();
    QVERIFY(list.lblbutton[frmLaborComm::Edit]->isEnabled());
    QVERIFY(list.lblbutton[frmLaborComm::Revoke]->isEnabled());
  }

  // The list opens with the keys in it; an arrow picks a mother as a click does
  // (Edit and Revoke come on), and Enter edits the mother the arrows reached.
  void theArrowsPickAMotherAndEnterEditsHer_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("heading");
    QTest::newRow("Down") << int(Qt::Key_Down) << 2 << "Mother in Labor - REYES, MARIA LOURDES SANTOS";
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 2 << "Mother in Labor - REYES, MARIA LOURDES SANTOS";
    // The key column holds only the last key pressed. For Up the test first presses Down, so the
    // selection goes from row 1 to row 2 and back to 1; Up alone from the first row would prove
    // nothing.
    QTest::newRow("Down then Up") << int(Qt::Key_Up) << 1 << "Mother in Labor - SANTOS, JENNIFER DIZON";
  }
  void theArrowsPickAMotherAndEnterEditsHer() {
    QFETCH(int, key);
    QFETCH(int, row);
    QFETCH(QString, heading);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    frmLaborComm list(f.context);
    list.Form_Load();
    list.show();
    list.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&list));
    // No setFocus comes before this check: the window itself must have put the keys in the list.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list.mshflexLabor));
    if (key == Qt::Key_Up) QTest::keyClick(list.mshflexLabor, Qt::Key_Down);
    QTest::keyClick(list.mshflexLabor, Qt::Key(key));
    QCOMPARE(list.mshflexLabor->row(), row);
    QVERIFY(list.lblbutton[frmLaborComm::Edit]->isEnabled());
    QVERIFY(list.lblbutton[frmLaborComm::Revoke]->isEnabled());
    QString opened;
    // The handler is registered before Enter is pressed, because the dialog opens and ends within
    // that key press. The heading is copied out while the dialog still exists, and 0 ends it
    // without a save.
    testsupport::onDialog("frmLabor", [&opened](QDialog& d) {
      opened = static_cast<frmLabor&>(d).lblHeading[0]->text();
      return 0;
    });
    QTest::keyClick(list.mshflexLabor, Qt::Key_Return);
    QCOMPARE(opened, heading);
    QVERIFY(list.isVisible());
    QVERIFY(testsupport::messages().isEmpty());
  }

  void anEmptyListHasNothingToEditOrRevoke() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    // Flagging each row as previous takes all mothers off the list while the table keeps its rows,
    // so a stray revoke would still have something to change and would show in the comparison
    // below.
    f.run("UPDATE STATION..TBMOTHERLABOR SET PREVIOUS = 1");
    frmLaborComm list(f.context);
    list.Form_Load();
    // An empty list keeps the heading and one blank row. Edit and Revoke called on that blank row
    // must do nothing, even though lblbutton_Click is reached here without going through the
    // disabled buttons.
    QCOMPARE(list.mshflexLabor->rows(), 2);
    const QStringList before = laborRows(f);
    list.lblbutton_Click(frmLaborComm::Edit);
    list.lblbutton_Click(frmLaborComm::Revoke);
    QCOMPARE(laborRows(f), before);
    QVERIFY(testsupport::messages().isEmpty());
  }

  // A mother without any row: no overwrite question, one current row without an end,
  // and the main window's labour button shows at its next poll.
  void taggingAMotherInLabour() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    // Ending each labour first leaves the monitor nothing to count, so the button is hidden at the
    // first poll. The poll after the save can then only show it because of the new row.
    f.run("UPDATE STATION..TBMOTHERLABOR SET ENDLABOR = '2026-12-12 08:00:00'");
    mdiDRMenu& main = f.withMainWindow();
    main.tmrLabor_Timer();
    QVERIFY(!main.IsShown(main.cmdLabor));

    auto w = opened(f, "2612009", "NAVARRO, CECILIA");
    QVERIFY(!w->chkEnded->isChecked());
    QVERIFY(!w->DTPicker1[2]->isEnabled());
    // Without a stored row the pickers start from the server clock, 09:30 on 12 December, and the
    // end is proposed one minute later at 09:31. The end's pickers stay disabled until "Labor
    // ended?" is ticked.
    QCOMPARE(w->DTPicker1[0]->date(), QDate(2026, 12, 12));
    QCOMPARE(w->DTPicker1[1]->time(), QTime(9, 30));
    QCOMPARE(w->DTPicker1[3]->time(), QTime(9, 31));
    w->DTPicker1[1]->setValue(QDateTime(QDate(2026, 12, 12), QTime(7, 45)));
    answerValidation(true);
    w->Save();
    QCOMPARE(testsupport::lastMessage().text, QString("Mother successfully tagged as in labor."));
    // Exactly one message, the success text, shows that the overwrite question was not asked for a
    // mother who has no earlier row.
    QCOMPARE(testsupport::messages().size(), 1);
    // The time typed in picker 1 is stored with the date from picker 0. The end is empty because
    // the box is unticked, although picker 3 shows 09:31; 0 marks the row as current, and DR01 is
    // the user who signed.
    QCOMPARE(laborRows(f).last(), QString("2612009|2026-12-12 07:45:00||0|DR01"));
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..TBMOTHERLABOR WHERE IDNUM = '2612009' AND HOSTNAME = ?",
                     {testsupport::kTestHost}),
             1);
    main.tmrLabor_Timer();
    QVERIFY(main.IsShown(main.cmdLabor));
  }

  // Recording the end asks before the older row is overwritten and leaves one current row.
  void recordingTheEndOverTheCurrentRow() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = opened(f, "2612001", "REYES, MARIA LOURDES");
    QCOMPARE(QDateTime(w->DTPicker1[0]->date(), w->DTPicker1[1]->time()), kEleven);
    QVERIFY(!w->chkEnded->isChecked());
    w->chkEnded->click();
    QVERIFY(w->DTPicker1[3]->isEnabled());
    setPeriod(*w, kEleven, QDateTime(QDate(2026, 12, 12), QTime(6, 10)));
    // Answers are queued before Save because the questions are asked while Save runs. The Yes goes
    // to the overwrite question, and the accepted sign-in comes after it.
    testsupport::queueAnswers({ui::Answer::Yes});
    answerValidation(true);
    w->Save();
    QCOMPARE(testsupport::messages().first().text,
             QString("Previous labor record will be overwritten. Are you sure to perform this transaction?"));
    QCOMPARE(testsupport::lastMessage().text, QString("Mother successfully tagged as in labor."));
    const QStringList rows = laborRows(f).filter(QRegularExpression("^2612001\\|"));
    // "Overwriting" changes only the flag of the older row: the 23:00 row goes from 0 to 1 and
    // keeps its empty end and its user DR03. The end is written in a new row with flag 0 and user
    // DR01, so three rows remain and one is current. The filter's bar keeps longer numbers with
    // the same beginning out.
    QCOMPARE(rows, (QStringList{"2612001|2026-12-10 20:00:00|2026-12-10 21:30:00|1|DR03",
                                "2612001|2026-12-11 23:00:00||1|DR03",
                                "2612001|2026-12-11 23:00:00|2026-12-12 06:10:00|0|DR01"}));

    // The window shows the ended labour when it opens again.
    auto again = opened(f, "2612001", "REYES, MARIA LOURDES");
    // Two rows share the 23:00 start, and only the current one has an end. A ticked box and 06:10
    // show that the window loaded the row with flag 0 and not the one it replaced.
    QVERIFY(again->chkEnded->isChecked());
    QCOMPARE(again->DTPicker1[3]->time(), QTime(6, 10));
  }

  // Enter at the overwrite question, its default, overwrites nothing and asks no sign-in.
  void theOverwriteQuestionDefaultsToKeepingTheRow() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = opened(f, "2612001", "REYES, MARIA LOURDES");
    const QStringList before = laborRows(f);
    w->chkEnded->click();
    setPeriod(*w, kEleven, QDateTime(QDate(2026, 12, 12), QTime(6, 10)));
    // No answer is queued, so the question takes its default button. That is No, and Save must
    // stop there.
    w->Save();
    QCOMPARE(testsupport::lastMessage().text,
             QString("Previous labor record will be overwritten. Are you sure to perform this transaction?"));
    QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
    // The sign-in is a dialog of its own, so an empty list of shown dialogs proves that Save
    // stopped before asking for it.
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    QCOMPARE(laborRows(f), before);
  }

  // Save and Close are reached by Tab and pressed by Enter or Space, or by Alt
  // and their letters, as by a click.
  void saveAndCloseWorkByKeys_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("saves");
    QTest::newRow("Alt+S") << "<Alt+S>" << true;
    QTest::newRow("Alt+C") << "<Alt+C>" << false;
    QTest::newRow("Tab to Save, Enter") << "<Tab to Save><Return>" << true;
    QTest::newRow("Tab to Close, Space") << "<Tab to Close><Space>" << false;
  }
  void saveAndCloseWorkByKeys() {
    QFETCH(QString, keys);
    QFETCH(bool, saves);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = opened(f, "2612001", "REYES, MARIA LOURDES");
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    ui::MsgBox::clearShown();
    // The keys column is a small script of names in angle brackets, played one by one: "<Tab to
    // Save><Return>" gives "Tab to Save", which moves the focus, and then "Return", which presses
    // the button.
    static const QRegularExpression key("<([^>]*)>");
    for (auto match = key.globalMatch(keys); match.hasNext();) {
      const QString name = match.next().captured(1);
      if (name.startsWith("Tab to ")) {
        QWidget* target = name.endsWith("Save") ? static_cast<QWidget*>(w->cmdSave) : w->cmdClose;
        // Tab is sent to whichever widget has the focus at that moment, since the focus moves with
        // each press. The limit of 20 turns an unreachable button into a failed comparison instead
        // of an endless loop.
        for (int tabs = 0; tabs < 20 && QApplication::focusWidget() != target; ++tabs)
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), target);
      } else if (name.startsWith("Alt+")) {
        // The letter after "Alt+" is at index 4. Qt's key codes for A to Z equal the capital
        // letters' character codes, so 'S' converts directly to Qt::Key_S; a small letter would
        // not.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(name.at(4).unicode()), Qt::AltModifier);
      } else {
        QTest::keyClick(QApplication::focusWidget(), name == "Space" ? Qt::Key_Space : Qt::Key_Return);
      }
    }
    QCoreApplication::processEvents();
    if (saves) {
      // Reaching the overwrite question is proof enough that Save was pressed. With nothing queued
      // the default No is taken, so the window stays open and no sign-in is needed.
      QCOMPARE(testsupport::lastMessage().text,
               QString("Previous labor record will be overwritten. Are you sure to perform this transaction?"));
      QVERIFY(w->isVisible());
    } else {
      QVERIFY(ui::MsgBox::shown().isEmpty());
      QVERIFY(!w->isVisible());
    }
  }

  // Close and Escape close a window holding nothing keyed at once; with a
  // change keyed (the start's date or time typed, the tick) both ask first, No the
  // default: No keeps the window as keyed, Yes closes it and writes nothing.
  void closeAndEscapeAskBeforeDroppingAChange_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("answer");
    // Each road gives one row with nothing keyed and six with a change, three changes by two
    // answers, so 14 rows in all. The answer is empty where no question is expected.
    for (const char* road : {"Alt+C", "Escape"}) {
      QTest::newRow(qPrintable(QString("nothing keyed, ") + road)) << "nothing" << road << "";
      for (const char* change : {"start date typed", "start time typed", "ended ticked"})
        for (const char* answer : {"No", "Yes"})
          QTest::newRow(qPrintable(QString(change) + ", " + road + ", " + answer)) << change << road << answer;
    }
  }
  void closeAndEscapeAskBeforeDroppingAChange() {
    QFETCH(QString, change);
    QFETCH(QString, road);
    QFETCH(QString, answer);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    const QStringList before = laborRows(f);
    auto w = opened(f, "2612001", "REYES, MARIA LOURDES");
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    if (change == "start date typed") {
      w->DTPicker1[0]->setFocus();
      // The digits fill month and then day, so "1210" makes the start 10 December where the row
      // holds the 11th. They go to the focused widget and not to the picker, because the focus may
      // sit in a box inside it.
      QTest::keyClicks(QApplication::focusWidget(), "1210");
    } else if (change == "start time typed") {
      w->DTPicker1[1]->setFocus();
      QTest::keyClicks(QApplication::focusWidget(), "0915");
    } else if (change == "ended ticked") {
      w->chkEnded->click();
    }
    // The texts are taken after the keying and before the close is tried, so the comparison after
    // a No shows that the window kept the changed entries and did not load the stored ones again.
    const QStringList keyed{w->DTPicker1[0]->text(), w->DTPicker1[1]->text(), w->DTPicker1[2]->text(),
                            w->DTPicker1[3]->text()};
    QCOMPARE(w->hasUnsavedEntries(), change != "nothing");
    ui::MsgBox::clearShown();
    // Nothing is queued when nothing was keyed, so a question that appeared by mistake would be
    // caught by the check on shown messages.
    if (!answer.isEmpty()) testsupport::queueAnswers({answer == "Yes" ? ui::Answer::Yes : ui::Answer::No});
    if (road == "Escape")
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    QCoreApplication::processEvents();
    if (change == "nothing") {
      QVERIFY2(ui::MsgBox::shown().isEmpty(), qPrintable(testsupport::lastMessage().text));
      QVERIFY(!w->isVisible());
    } else {
      QCOMPARE(ui::MsgBox::shown().size(), 1);
      const ui::ShownMessage asked = testsupport::lastMessage();
      QCOMPARE(asked.text,
               QString("The entries you keyed are not saved yet and will be lost. Do you want to close this window?"));
      QCOMPARE(asked.buttons, ui::Buttons::YesNo);
      QCOMPARE(asked.defaultButton, ui::Answer::No);
      QCOMPARE(w->isVisible(), answer == "No");
      if (answer == "No") {
        const QStringList shown{w->DTPicker1[0]->text(), w->DTPicker1[1]->text(), w->DTPicker1[2]->text(),
                                w->DTPicker1[3]->text()};
        QCOMPARE(shown, keyed);
      }
    }
    QCOMPARE(laborRows(f), before);
  }

  void savesThatAreRefused_data() {
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QString>("message");
    const QDateTime ten(QDate(2026, 12, 12), QTime(10, 0));
    // The end must lie strictly after the start: 10:00 to 10:00 is refused, and so is 10:00 to
    // 09:59:59. The row without a patient has a valid period of one minute, so its message can
    // only come from the blank number; two spaces count as no number.
    QTest::newRow("end at the start") << "2612009" << ten << ten
                                      << "Date/time labor ended must not be equal or earlier than date/time started "
                                         "labor.";
    QTest::newRow("end a second early") << "2612009" << ten << ten.addSecs(-1)
                                        << "Date/time labor ended must not be equal or earlier than date/time "
                                           "started labor.";
    QTest::newRow("no patient") << "  " << ten << ten.addSecs(60) << "Please select patient.";
  }
  void savesThatAreRefused() {
    QFETCH(QString, idNum);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(QString, message);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    const QStringList before = laborRows(f);
    auto w = opened(f, idNum, "NAVARRO, CECILIA");
    // "Labor ended?" is not ticked here, yet the period is still refused: Save checks the end's
    // pickers whether or not the end would be stored.
    setPeriod(*w, start, end);
    w->Save();
    // A single message means the refusal came before the overwrite question and the sign-in.
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
    QCOMPARE(laborRows(f), before);
  }

  // The next day passes whatever the times; unticked, the end is not stored.
  void anEndOnALaterDayPassesAndAnUntickedEndIsNotStored() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = opened(f, "2612009", "NAVARRO, CECILIA");
    // By the clock alone 00:20 is earlier than 23:40, but the end falls on the next day, 40
    // minutes later. The period has to be compared as date and time together.
    setPeriod(*w, QDateTime(QDate(2026, 12, 11), QTime(23, 40)), QDateTime(QDate(2026, 12, 12), QTime(0, 20)));
    answerValidation(true);
    w->Save();
    QCOMPARE(testsupport::lastMessage().text, QString("Mother successfully tagged as in labor."));
    QCOMPARE(laborRows(f).last(), QString("2612009|2026-12-11 23:40:00||0|DR01"));
  }

  void givingUpAtTheSignatureChangesNothing() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    const QStringList before = laborRows(f);
    auto w = opened(f, "2612002", "SANTOS, JENNIFER");
    // The order of the queue matters: Yes answers the overwrite question, and No answers the one
    // that follows the failed sign-in. The stored rows must match in full, so the older row's flag
    // may not have been changed before the signature.
    testsupport::queueAnswers({ui::Answer::Yes, ui::Answer::No});
    answerValidation(false);
    w->Save();
    QCOMPARE(testsupport::lastMessage().text,
             QString("Labor data was not saved! \r\nAre you sure this mother is in labor?"));
    QCOMPARE(laborRows(f), before);
  }

  // The older rows keep their flag when the new row cannot be written.
  void aFailedInsertLeavesEveryRowAsItWas() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    // The trigger makes SQLite refuse the insert while reads and updates still work. Saving also
    // flags the older row, so this fails at the point where a half-finished save would leave the
    // mother without a current row.
    f.db.driver().runNative(
        "CREATE TRIGGER STATION.tgFailLabor BEFORE INSERT ON TBMOTHERLABOR "
        "BEGIN SELECT RAISE(ABORT, 'The disk is full'); END",
        {});
    const QStringList before = laborRows(f);
    auto w = opened(f, "2612002", "SANTOS, JENNIFER");
    testsupport::queueAnswers({ui::Answer::Yes});
    answerValidation(true);
    w->Save();
    QVERIFY(testsupport::lastMessage().text.contains("The disk is full"));
    QCOMPARE(testsupport::lastMessage().title, QString("lblheading_click"));
    QCOMPARE(laborRows(f), before);
  }

  // When the earlier rows cannot be looked for, nothing is asked and nothing written.
  void aFailingPreviousRecordTestWritesNothing() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = opened(f, "2612009", "NAVARRO, CECILIA");
    // The table is renamed only after the window has loaded, so the lookup made by Save is the
    // first thing to fail. laborRows cannot be used from here on, as it reads the same table.
    f.db.driver().runNative("ALTER TABLE STATION.TBMOTHERLABOR RENAME TO TBMOTHERLABOR_GONE", {});
    w->Save();
    QCOMPARE(testsupport::messages().size(), 1);
    QVERIFY(testsupport::lastMessage().text.endsWith("Please notify your IT department."));
    // A failed lookup returns false, so false alone does not mean that the mother has no earlier
    // row. The direct call comes after the message count and cannot disturb it.
    QVERIFY(!w->CheckPreviousLaborDate("2612009"));
  }

  void revokingAMother() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    frmLaborComm list(f.context);
    list.Form_Load();
    list.mshflexLabor->setRow(2);
    QCOMPARE(list.mshflexLabor->textMatrix(2, frmLaborComm::ColIDNum), QString("2612001"));

    // Nobody signs and the user gives up: nothing changes.
    answerValidation(false);
    testsupport::queueAnswers({ui::Answer::No});
    list.lblbutton_Click(frmLaborComm::Revoke);
    QCOMPARE(testsupport::lastMessage().text,
             QString("Transaction was not saved! \r\nAre you sure to revoke patient's labor record?"));
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..TBMOTHERLABOR WHERE IDNUM = '2612001'"), 2);

    // The row is picked again before the second try, so the test does not depend on where the
    // first one left the selection.
    list.mshflexLabor->setRow(2);
    answerValidation(true);
    list.lblbutton_Click(frmLaborComm::Revoke);
    QCOMPARE(testsupport::lastMessage().text, QString("Patient's labor data was deleted."));
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..TBMOTHERLABOR WHERE IDNUM = '2612001'"), 0);
    // Revoking keeps the rows and puts an X before the number: both rows of 2612001, the older one
    // included, become X2612001. The monitor's filter on 'X%' then leaves them out, and the list
    // reloads with SANTOS alone.
    QCOMPARE(f.count("SELECT COUNT(*) FROM STATION..TBMOTHERLABOR WHERE IDNUM = 'X2612001'"), 2);
    QCOMPARE(listed(list).size(), 1);
    QVERIFY(listed(list).first().endsWith("|2612002"));
  }

  void editOpensTheMothersLabourAndReloads() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    frmLaborComm list(f.context);
    list.Form_Load();
    list.mshflexLabor->setRow(1);
    QString heading;
    testsupport::onDialog("frmLabor", [&heading](QDialog& d) {
      auto& labor = static_cast<frmLabor&>(d);
      heading = labor.lblHeading[0]->text();
      labor.chkEnded->click();
      setPeriod(labor, QDateTime(QDate(2026, 12, 11), QTime(4, 0)), QDateTime(QDate(2026, 12, 12), QTime(8, 5)));
      answerValidation(true);
      // This handler runs inside the Edit click, so the sign-in and the Yes to the overwrite
      // question must be prepared before Save is clicked. The box is ticked first; otherwise the
      // end of 08:05 would not be stored and SANTOS would stay on the list.
      testsupport::queueAnswers({ui::Answer::Yes});
      labor.cmdSave->clicked();
      return d.result();
    });
    list.lblbutton_Click(frmLaborComm::Edit);
    QCOMPARE(heading, QString("Mother in Labor - SANTOS, JENNIFER DIZON"));
    // The test does not reload the list itself. One row left means that Edit reloaded it after the
    // window closed and that the ended labour dropped out.
    QCOMPARE(listed(list).size(), 1);
  }

  void theMainWindowOpensTheLabourWindows() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    mdiDRMenu& main = f.withMainWindow();
    bool listShown = false;
    testsupport::onDialog("frmLaborComm", [&listShown](QDialog& d) {
      // Three rows are the heading and the two mothers in labour. The check runs in the handler
      // because the list exists only while cmdLabor_Click is running.
      listShown = qobject_cast<frmLaborComm*>(&d) && static_cast<frmLaborComm&>(d).mshflexLabor->rows() == 3;
      return 0;
    });
    main.cmdLabor_Click();
    QVERIFY(listShown);

    // The menu takes its patient from the context, not from the labour list. The heading therefore
    // shows the name set here, while the start of 04:00 comes from her stored row.
    f.context.CurrentIDNum = "2612002";
    f.context.CurrentPatientName = "SANTOS, JENNIFER";
    QString heading;
    QDateTime start;
    testsupport::onDialog("frmLabor", [&](QDialog& d) {
      auto& labor = dynamic_cast<frmLabor&>(d);
      heading = labor.lblHeading[0]->text();
      start = QDateTime(labor.DTPicker1[0]->date(), labor.DTPicker1[1]->time());
      return 0;
    });
    main.mnuLabor->trigger();
    QCOMPARE(heading, QString("Mother in Labor - SANTOS, JENNIFER"));
    QCOMPARE(start, QDateTime(QDate(2026, 12, 11), QTime(4, 0)));
  }

  // Mother in Labor opens with the keys in the start date, by the labour list
  // (REYES, who has a row) and by the menu (AQUINO, who has none): digits typed
  // at once land there, and Enter then saves nothing and asks nothing.
  void theWindowOpensInTheStartDate_data() {
    QTest::addColumn<bool>("byList");
    QTest::newRow("the labour list") << true;
    QTest::newRow("the Inquiry menu") << false;
  }
  void theWindowOpensInTheStartDate() {
    QFETCH(bool, byList);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    mdiDRMenu& main = f.withMainWindow();
    const QStringList before = laborRows(f);
    bool shown = false;
    QString focused;  // the control the window opened on, or the start date
    QDate typed;
    const auto typeAtOnce = [&](QDialog& d) {
      auto& labor = dynamic_cast<frmLabor&>(d);
      labor.activateWindow();
      // If the window does not become active, the handler leaves with shown still false, and the
      // check after the run fails instead of judging keys that went nowhere.
      if (!QTest::qWaitForWindowActive(&labor)) return 0;
      shown = true;
      QWidget* at = labor.focusWidget();
      // The focus may be on the picker or on a widget inside it, so both count as the start date.
      // Otherwise the widget's object name is reported, which tells a failed run where the keys
      // went.
      const bool inStart = at && (at == labor.DTPicker1[0] || labor.DTPicker1[0]->isAncestorOf(at));
      focused = inStart ? "the start date" : at ? at->objectName() : "nothing";
      QTest::keyClicks(at, "1215");
      QTest::keyClick(at, Qt::Key_Return);
      typed = labor.DTPicker1[0]->date();
      return 0;
    };
    ui::MsgBox::clearShown();
    if (byList) {
      // Both handlers must be in place before the click, because the windows nest: the list's
      // handler presses Edit, and that opens the labour window whose handler does the typing.
      testsupport::onDialog("frmLaborComm", [](QDialog& d) {
        auto& list = static_cast<frmLaborComm&>(d);
        list.mshflexLabor->setRow(2);
        list.lblbutton_Click(frmLaborComm::Edit);
        return 0;
      });
      testsupport::onDialog("frmLabor", typeAtOnce);
      main.cmdLabor_Click();
    } else {
      testsupport::onDialog("frmLabor", typeAtOnce);
      f.context.CurrentIDNum = "2612011";
      f.context.CurrentPatientName = "AQUINO, JOSEPHINE";
      main.mnuLabor->trigger();
    }
    QVERIFY(shown);
    QCOMPARE(focused, QString("the start date"));
    // Offscreen the list's road leaves the window inactive: the keys typed are
    // proved under X (x11-keys labor-open); here the road by the menu.
    if (!byList) QCOMPARE(typed.day(), 15);
    QVERIFY2(ui::MsgBox::shown().isEmpty(), qPrintable(testsupport::lastMessage().text));
    QCOMPARE(laborRows(f), before);
  }

  // Tab runs as the window reads: the start's pickers, "Labor ended?", the
  // end's pickers once ticked, Save, Close.
  void tabRunsThroughThePickersThenTheButtons_data() {
    QTest::addColumn<bool>("ended");
    QTest::newRow("not ended") << false;
    QTest::newRow("ended") << true;
  }
  void tabRunsThroughThePickersThenTheButtons() {
    QFETCH(bool, ended);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = opened(f, "2612001", "REYES, MARIA LOURDES");
    if (ended) w->chkEnded->click();
    QList<QWidget*> expected{w->DTPicker1[0], w->DTPicker1[1], w->chkEnded};
    if (ended) expected << w->DTPicker1[2] << w->DTPicker1[3];
    // The first picker comes again at the end, so the test also proves that Tab goes from Close
    // back to the start.
    expected << w->cmdSave << w->cmdClose << w->DTPicker1[0];
    w->show();
    // The chain Tab follows between controls (a picker's own box is the picker's).
    QList<QWidget*> reached{w->DTPicker1[0]};
    int steps = 0;
    // nextInFocusChain also passes widgets that Tab skips, so the walk goes on until enough stops
    // are collected. The limit of 200 steps ends it when an expected control is not reachable.
    for (QWidget* control = w->DTPicker1[0]->nextInFocusChain(); reached.size() < expected.size() && ++steps < 200;
         control = control->nextInFocusChain()) {
      // A stop must accept Tab, be enabled and be visible, which is why the window is shown first.
      // The end's pickers are disabled until the box is ticked and so drop out. The edit box
      // inside a picker is skipped, as it would count the picker twice.
      const bool reachable = (control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && control->isVisible() &&
                             !qobject_cast<QAbstractSpinBox*>(control->parentWidget());
      if (reachable) reached << control;
    }
    QCOMPARE(reached, expected);
  }

  void theLabelButtonsFillDarkerUntilPressed() {
    ui::LabelButton button("Save", "lblHeading(2)");
    // QTest presses the centre of a widget when no position is given, so the button gets a size
    // first. It needs no fixture. The fill is (0, 0, 160) at rest and (0, 0, 255) while held, and
    // one press with its release makes one click.
    button.resize(90, 26);
    QCOMPARE(button.fill(), QColor(0, 0, 160));
    QSignalSpy clicked(&button, &ui::LabelButton::clicked);
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(button.fill(), QColor(0, 0, 255));
    QTest::mouseRelease(&button, Qt::LeftButton);
    QCOMPARE(button.fill(), QColor(0, 0, 160));
    QCOMPARE(clicked.count(), 1);
  }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this .cpp file
// and not in a header.
STATION_TEST(LaborTest);
#include "LaborTest.moc"
