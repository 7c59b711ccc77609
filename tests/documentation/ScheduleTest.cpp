// The operation schedule tab: the operating rooms' day, the month the calendar
// may show, the details of a picked operation, the doctor and procedure
// searches, and the request's refusals and its stored values.
#include "DocumentationFixture.h"
#include "LocalZone.h"
#include "SchedulePage.h"
#include "TestRegistry.h"
#include "db/DateText.h"
#include "components/CodeSearch.h"
#include "ui/DateTimePicker.h"
#include "ui/DayScheduler.h"
#include "ui/FlexGrid.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <array>

using documentation::SchedulePage;

namespace {

struct ScheduleFixture : DocumentationFixture {
  ScheduleFixture() { wireCodeSearch(); }

  // The tab of the stay's chart, entered by the user logged in.
  SchedulePage& enter(const QString& idNum) {
    frmFinal& chart = openStay(idNum);
    chart.selectTab(TabSchedule);
    return ChartFixture::page<SchedulePage>(chart, TabSchedule);
  }

  // A request the checks let through: LSCS by ALCANTARA, tomorrow at 2 PM.
  static void fillRequest(SchedulePage& page) {
    page.txtOperation[0]->setText("O001");
    page.txtOperation[1]->setText("LOW SEGMENT CAESAREAN SECTION");
    page.txtSurgeon[0]->setText("1001");
    page.txtSurgeon[1]->setText("ALCANTARA, ROSARIO");
    page.dtpSchedule->setValue(db::wallClock(QDate(2026, 12, 13), QTime()));
    page.cboStartTime->setEditText("2:00:00 PM");
  }

  int requests() { return count("SELECT COUNT(*) FROM SCHEDULE..tbORRequest"); }

  static QStringList entryTexts(const SchedulePage& page) {
    QStringList texts;
    for (const ui::ScheduleEntry& e : page.Schedule1->entries())
      texts << e.room + " " + e.start.toString("HH:mm") + " " + QString::number(e.length) + " " + e.category;
    return texts;
  }
};

const QStringList kToday{"OR 1 - MAIN 07:30 120 ELECTIVE", "OR 1 - MAIN 10:00 90 ELECTIVE",
                         "OR 2 - OBSTETRIC 08:00 60 MINOR", "OR 2 - OBSTETRIC 13:30 90 EMERGENCY",
                         "MINOR PROCEDURE ROOM 09:00 30 MINOR"};

}  // namespace

class ScheduleTest : public QObject {
  Q_OBJECT

 private slots:
  void monthAgainstServerMonth_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QDate>("server");
    QTest::addColumn<int>("expected");
    QTest::newRow("same month") << QDate(2026, 12, 1) << QDate(2026, 12, 31) << 0;
    QTest::newRow("last day of the month before") << QDate(2026, 11, 30) << QDate(2026, 12, 1) << -1;
    QTest::newRow("first day of the month after") << QDate(2027, 1, 1) << QDate(2026, 12, 12) << 1;
    QTest::newRow("December seen from January") << QDate(2026, 12, 31) << QDate(2027, 1, 1) << -1;
    QTest::newRow("January seen from December") << QDate(2027, 1, 4) << QDate(2026, 12, 31) << 1;
    QTest::newRow("smaller month number, next year") << QDate(2027, 1, 15) << QDate(2026, 2, 10) << 1;
    QTest::newRow("same month number, last year") << QDate(2025, 12, 12) << QDate(2026, 12, 12) << -1;
    QTest::newRow("same month number, next year") << QDate(2027, 12, 12) << QDate(2026, 12, 12) << 1;
  }
  void monthAgainstServerMonth() {
    QFETCH(QDate, day);
    QFETCH(QDate, server);
    QFETCH(int, expected);
    QCOMPARE(documentation::MonthAgainstServerMonth(day, server), expected);
  }

  void readStartTime_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QTime>("expected");  // invalid: no time
    QTest::newRow("as listed") << "2:00:00 PM" << QTime(14, 0);
    QTest::newRow("lower case, no seconds") << " 2:30 pm " << QTime(14, 30);
    QTest::newRow("noon") << "12:00:00 PM" << QTime(12, 0);
    QTest::newRow("24 hours") << "14:15" << QTime(14, 15);
    QTest::newRow("hour only") << "2 PM" << QTime();
    QTest::newRow("word") << "NOON" << QTime();
    QTest::newRow("empty") << "" << QTime();
    QTest::newRow("25 o'clock") << "25:00" << QTime();
  }
  void readStartTime() {
    QFETCH(QString, typed);
    QFETCH(QTime, expected);
    const std::optional<QTime> read = documentation::ReadStartTime(typed);
    QCOMPARE(read.value_or(QTime()), expected);
  }

  // The hour of a time, as the request form offers it.
  void startHourText_data() {
    QTest::addColumn<QTime>("at");
    QTest::addColumn<QString>("expected");
    QTest::newRow("midnight") << QTime(0, 0) << "12:00:00 AM";
    QTest::newRow("a second before one") << QTime(0, 59, 59) << "12:00:00 AM";
    QTest::newRow("morning") << QTime(9, 30) << "9:00:00 AM";
    QTest::newRow("a second before noon") << QTime(11, 59, 59) << "11:00:00 AM";
    QTest::newRow("noon") << QTime(12, 0) << "12:00:00 PM";
    QTest::newRow("afternoon") << QTime(14, 35) << "2:00:00 PM";
    QTest::newRow("last minute of the day") << QTime(23, 59, 59, 999) << "11:00:00 PM";
  }
  void startHourText() {
    QFETCH(QTime, at);
    QFETCH(QString, expected);
    QCOMPARE(documentation::StartHourText(QDateTime(QDate(2026, 12, 12), at)), expected);
  }
  void noDateTimeHasNoStartHour() { QVERIFY(documentation::StartHourText(QDateTime()).isEmpty()); }

  // The tab shows today's operations in the rooms in use (the old wing's entry
  // stays out), the day from 7:00 AM in half hours, and a request form on today.
  void theTabShowsTheDayAndResetsTheForm() {
    ScheduleFixture f;
    f.context.CurrentUser->logIn("DR02", "NURSE2");
    SchedulePage& page = f.enter("2612001");
    QCOMPARE(page.Schedule1->rooms(), (QStringList{"OR 1 - MAIN", "OR 2 - OBSTETRIC", "MINOR PROCEDURE ROOM"}));
    QCOMPARE(page.Schedule1->dayStart(), QTime(7, 0));
    QCOMPARE(page.Schedule1->dayLength(), 720);
    QCOMPARE(page.Schedule1->increment(), 30);
    QCOMPARE(ScheduleFixture::entryTexts(page), kToday);
    QCOMPARE(page.cboStartTime->currentText(), QString("9:00:00 AM"));
    QCOMPARE(page.dtpSchedule->date(), QDate(2026, 12, 12));
    QCOMPARE(page.dtpSchedule->latest()->date(), QDate(2026, 12, 18));
    QVERIFY(!page.pictSchedule->isVisibleTo(page.widget()));

    // A day of this month shows its own operations.
    page.MonthView1->setSelectedDate(QDate(2026, 12, 13));
    page.MonthView1_DateClick();
    QCOMPARE(page.Schedule1->entries().size(), std::size_t(3));

    // Past midnight on the server the form offers the new day, a week on from it.
    f.context.ServerDate = db::wallClock(QDate(2026, 12, 13), QTime(0, 0));
    page.chartLoaded(ChartPatient());
    QCOMPARE(page.dtpSchedule->date(), QDate(2026, 12, 13));
    QCOMPARE(page.dtpSchedule->earliest()->date(), QDate(2026, 12, 13));
    QCOMPARE(page.dtpSchedule->latest()->date(), QDate(2026, 12, 19));
  }

  // The next patient's form is empty, and undoing in it brings back nothing keyed
  // for the patient before.
  void theNextPatientsFormKeepsNothingKeyed() {
    ScheduleFixture f;
    f.context.CurrentUser->logIn("DR02", "NURSE2");
    SchedulePage& page = f.enter("2612001");
    QTest::keyClicks(page.txtOperation[1], "lscs");
    QTest::keyClicks(page.txtSurgeon[1], "o'brien");
    QVERIFY(!page.txtSurgeon[1]->text().isEmpty());
    // The start keyed over with the hour the form offers: the same text, but keyed.
    const QString hour = page.cboStartTime->currentText();
    page.cboStartTime->lineEdit()->selectAll();
    QTest::keyClicks(page.cboStartTime->lineEdit(), hour);
    QCOMPARE(page.cboStartTime->currentText(), hour);
    QVERIFY(page.cboStartTime->lineEdit()->isUndoAvailable());
    SchedulePage& next = f.enter("2612002");
    QCOMPARE(&next, &page);
    QCOMPARE(page.cboStartTime->currentText(), hour);
    QVERIFY(!page.cboStartTime->lineEdit()->isUndoAvailable());
    QVERIFY(!page.cboStartTime->lineEdit()->isModified());
    for (const auto* boxes : {&page.txtOperation, &page.txtSurgeon, &page.txtAnesthesiologist})
      for (const auto& [index, box] : *boxes) {
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        QVERIFY2(!box->isUndoAvailable(), qPrintable(box->objectName()));
      }
  }

  // A request keyed (any of its boxes, its date or its start) stays as keyed, and
  // stays work the chart asks about, when a day of the month is clicked to see
  // its load, when the nurse comes back to the tab and when the chart is
  // reloaded; a form with nothing keyed is set again to the server's day.
  void aKeyedRequestStaysOnEveryRoad_data() {
    QTest::addColumn<QString>("keyed");
    QTest::addColumn<QString>("road");
    for (const char* road : {"calendar click", "tab away and back", "reload"})
      for (const char* keyed : {"surgeon and remarks", "date", "start", "nothing"})
        QTest::newRow(qPrintable(QString(keyed) + ", " + road)) << keyed << road;
  }
  void aKeyedRequestStaysOnEveryRoad() {
    QFETCH(QString, keyed);
    QFETCH(QString, road);
    ScheduleFixture f;
    f.context.CurrentUser->logIn("DR02", "NURSE2");
    frmFinal& chart = f.openStay("2612003");
    chart.selectTab(TabSchedule);
    SchedulePage& page = ChartFixture::page<SchedulePage>(chart, TabSchedule);
    const QString offeredStart = page.cboStartTime->currentText();
    if (keyed == "surgeon and remarks") {
      QTest::keyClicks(page.txtSurgeon[1], "santos");
      QTest::keyClicks(page.txtScheduleRemarks, "NPO SINCE MIDNIGHT. CONSENT SIGNED.");
    } else if (keyed == "date") {
      page.dtpSchedule->setDate(QDate(2026, 12, 14));
    } else if (keyed == "start") {
      page.cboStartTime->lineEdit()->selectAll();
      QTest::keyClicks(page.cboStartTime->lineEdit(), "2:00:00 PM");
    }
    const bool kept = keyed != "nothing";
    QCOMPARE(chart.hasUnsavedEntries(), kept);
    const QString surgeon = page.txtSurgeon[1]->text();
    const QString remarks = page.txtScheduleRemarks->toPlainText();
    const QDate day = page.dtpSchedule->date();
    const QString start = page.cboStartTime->currentText();
    const qsizetype shownBefore = testsupport::messages().size();
    if (road == "calendar click") {
      page.MonthView1->setSelectedDate(QDate(2026, 12, 13));
      page.MonthView1_DateClick();
      // The day clicked shows its own operations.
      QCOMPARE(page.Schedule1->entries().size(), std::size_t(3));
    } else if (road == "tab away and back") {
      chart.selectTab(TabNotes);
      chart.selectTab(TabSchedule);
    } else {
      QVERIFY(ChartFixture::reloadByF5(chart));
    }
    QCOMPARE(testsupport::messages().size(), shownBefore);
    QCOMPARE(page.txtSurgeon[1]->text(), kept ? surgeon : QString());
    QCOMPARE(page.txtScheduleRemarks->toPlainText(), kept ? remarks : QString());
    QCOMPARE(page.dtpSchedule->date(), kept ? day : QDate(2026, 12, 12));
    QCOMPARE(page.cboStartTime->currentText(), kept ? start : offeredStart);
    QCOMPARE(chart.hasUnsavedEntries(), kept);
  }

  void aPickedEntryShowsItsDetails() {
    ScheduleFixture f;
    SchedulePage& page = f.enter("2612001");
    // The emergency caesarean in OR 2, picked by a click on its box.
    const QRect box = page.Schedule1->entryRect(3);
    QVERIFY(!box.isEmpty());
    QTest::mouseClick(page.Schedule1, Qt::LeftButton, {}, box.center());
    QVERIFY(page.pictSchedule->isVisibleTo(page.widget()));
    QCOMPARE(page.txtScheduleRoom[2]->text(), QString("OR 2 - OBSTETRIC"));
    QCOMPARE(page.txtDuration[5]->text(), QString("12/12/2026"));
    QCOMPARE(page.txtDuration[2]->text(), QString("1:30:00 PM"));
    QCOMPARE(page.txtDuration[3]->text(), QString("90"));
    QCOMPARE(page.txtDetails->toPlainText(),
             QString("O'BRIEN, MARY ANNE - EMERGENCY CAESAREAN SECTION, FETAL DISTRESS - DR. ALCANTARA"));
    page.cmdSaveSchedule[2]->click();
    QVERIFY(!page.pictSchedule->isVisibleTo(page.widget()));

    // An entry without text is no operation: the panel stays hidden.
    f.run("UPDATE SCHEDULE..tbORSchedule SET Description = '' WHERE RoomID = 'MPR'");
    page.LoadDaySchedule();
    page.Schedule1->selectEntry(4);
    QCOMPARE(page.Schedule1->selectedEntry()->room, QString("MINOR PROCEDURE ROOM"));
    QVERIFY(!page.pictSchedule->isVisibleTo(page.widget()));
  }

  // A day outside the server date's month is refused and the calendar and the
  // schedule go back to today.
  void anotherMonthIsRefused_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("message");
    QTest::newRow("next month, next year") << QDate(2027, 1, 4) << "Can't view next month's schedule.";
    QTest::newRow("last month") << QDate(2026, 11, 30) << "Can't view last month's schedule.";
    QTest::newRow("this month, last year") << QDate(2025, 12, 12) << "Can't view last month's schedule.";
  }
  void anotherMonthIsRefused() {
    QFETCH(QDate, day);
    QFETCH(QString, message);
    ScheduleFixture f;
    SchedulePage& page = f.enter("2612001");
    page.MonthView1->setSelectedDate(day);
    page.MonthView1_DateClick();
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Information);
    QCOMPARE(page.MonthView1->selectedDate(), QDate(2026, 12, 12));
    QCOMPARE(ScheduleFixture::entryTexts(page), kToday);
  }

  // Without right 12 the tab is refused and its entry loads nothing: the page,
  // never shown, has read no day, and an operation scheduled since the chart
  // loaded does not show.
  void withoutTheRightNothingLoads() {
    ScheduleFixture f;
    QCOMPARE(f.context.CurrentUser->logIn("DR03", "MIDWIFE3"), std::nullopt);
    frmFinal& chart = f.openStay("2612001");
    SchedulePage& page = ChartFixture::page<SchedulePage>(chart, TabSchedule);
    page.txtScheduleRemarks->setPlainText("KEPT");
    f.run(
        "INSERT INTO SCHEDULE..tbORSchedule (RoomID, StartTime, Length, Description, CategoryName) "
        "VALUES ('MPR', '2026-12-12 15:00:00', 30, 'LATE ENTRY', 'MINOR')");
    chart.selectTab(TabSchedule);
    QCOMPARE(chart.tabSSTab1->currentIndex(), int(TabRequests));
    QCOMPARE(testsupport::lastMessage().text, QString("Sorry, you don't have access right to Schedule Operation!"));
    QVERIFY(page.Schedule1->entries().empty());
    QCOMPARE(page.txtScheduleRemarks->toPlainText(), QString("KEPT"));
  }

  // "ALC" and Enter: the doctor list, the pick in the boxes, the focus on to the
  // anesthesiologist; a search left without a pick changes nothing.
  void enterInTheSurgeonSearchesAndMovesOn() {
    ScheduleFixture f;
    SchedulePage& page = f.enter("2612001");
    page.widget()->window()->show();
    page.txtSurgeon[1]->setFocus();
    QTest::keyClicks(page.txtSurgeon[1], "alc");
    QCOMPARE(page.txtSurgeon[1]->text(), QString("ALC"));
    pickCode("1001");
    QTest::keyClick(page.txtSurgeon[1], Qt::Key_Return);
    QCOMPARE(page.txtSurgeon[1]->text(), QString("ALCANTARA, ROSARIO"));
    QCOMPARE(page.txtSurgeon[1]->cursorPosition(), 0);
    QCOMPARE(page.txtSurgeon[0]->text(), QString("1001"));
    QCOMPARE(page.widget()->window()->focusWidget(), static_cast<QWidget*>(page.txtAnesthesiologist[1]));

    QTest::keyClicks(page.txtAnesthesiologist[1], "esg");
    pickCode(QString());
    QTest::keyClick(page.txtAnesthesiologist[1], Qt::Key_Return);
    QCOMPARE(page.txtAnesthesiologist[1]->text(), QString("ESG"));
    QVERIFY(page.txtAnesthesiologist[0]->text().isEmpty());
    QCOMPARE(page.widget()->window()->focusWidget(), static_cast<QWidget*>(page.txtAnesthesiologist[1]));
  }

  // A "..." picker opens for its box wherever the focus was: when it closes,
  // the keys go back to that box, picked or not.
  void thePickerButtonsGiveTheKeysToTheirBox_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("code");
    QTest::newRow("procedure, picked") << 0 << "O002";
    QTest::newRow("surgeon, picked") << 1 << "1001";
    QTest::newRow("anesthesiologist, none picked") << 2 << "";
  }
  void thePickerButtonsGiveTheKeysToTheirBox() {
    QFETCH(int, which);
    QFETCH(QString, code);
    ScheduleFixture f;
    SchedulePage& page = f.enter("2612001");
    const std::array<std::pair<QPushButton*, QLineEdit*>, 3> pickers{{{page.cmdProcedure, page.txtOperation[1]},
                                                                      {page.Command1, page.txtSurgeon[1]},
                                                                      {page.Command2, page.txtAnesthesiologist[1]}}};
    const auto [button, box] = pickers.at(std::size_t(which));
    page.txtScheduleRemarks->setFocus();
    pickCode(code);
    button->click();
    QCOMPARE(page.widget()->window()->focusWidget(), static_cast<QWidget*>(box));
  }

  // The procedure list offers the operating room's items only; the pick fills
  // both boxes and the focus stays.
  void theProcedureSearchListsOperatingRoomItems() {
    ScheduleFixture f;
    SchedulePage& page = f.enter("2612001");
    QStringList offered;
    pickCode("O002", &offered);
    page.cmdProcedure->click();
    QVERIFY(!offered.isEmpty());
    const int notOR = f.count("SELECT COUNT(*) FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID <> 'OR'");
    QVERIFY(notOR > 0);
    for (const QString& code : offered)
      QCOMPARE(f.count("SELECT COUNT(*) FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherRevenueID = ? AND "
                       "OtherSectionID = 'OR'",
                       {code}),
               1);
    QCOMPARE(page.txtOperation[0]->text(), QString("O002"));
    QCOMPARE(page.txtOperation[1]->text(), QString("DILATATION AND CURETTAGE"));
    // The name shows from its start in its narrow box.
    QCOMPARE(page.txtOperation[1]->cursorPosition(), 0);
  }

  // Save refuses before anything is signed or written, in this order: the
  // stay cleared by the operating room, the missing procedure or surgeon, the
  // start not after the scheduling database's clock (or not a time at all).
  void saveRefusesInItsOrder_data() {
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("emptied");  // the box left empty
    QTest::addColumn<QString>("start");    // "" keeps the form's default hour today
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<ui::Icon>("icon");
    const QString cleared = "Patient is already cleared. OR schedule may not proceed.";
    const QString incomplete = "Can't Save Incomplete Data! Please enter procedure and assigned surgeon.";
    const QString badTime = "Invalid Time of Operation";
    QTest::newRow("cleared, before all else") << "2612012"
                                              << "txtSurgeon(0)"
                                              << "" << cleared << "Notification!" << ui::Icon::Critical;
    QTest::newRow("no surgeon, before the hour") << "2612001"
                                                 << "txtSurgeon(0)"
                                                 << "" << incomplete << "" << ui::Icon::None;
    QTest::newRow("no procedure") << "2612001"
                                  << "txtOperation(0)"
                                  << "2:00:00 PM" << incomplete << "" << ui::Icon::None;
    QTest::newRow("the default hour today") << "2612001"
                                            << ""
                                            << "" << badTime << "Notification" << ui::Icon::Critical;
    QTest::newRow("the clock's minute today") << "2612001"
                                              << ""
                                              << "9:30:00 AM" << badTime << "Notification" << ui::Icon::Critical;
    QTest::newRow("no time") << "2612001"
                             << ""
                             << "NOON" << badTime << "Notification" << ui::Icon::Critical;
  }
  void saveRefusesInItsOrder() {
    QFETCH(QString, idNum);
    QFETCH(QString, emptied);
    QFETCH(QString, start);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(ui::Icon, icon);
    ScheduleFixture f;
    QCOMPARE(f.context.CurrentUser->logIn("DR02", "NURSE2"), std::nullopt);
    SchedulePage& page = f.enter(idNum);
    const QString defaultHour = page.cboStartTime->currentText();
    ScheduleFixture::fillRequest(page);
    page.dtpSchedule->setValue(db::wallClock(QDate(2026, 12, 12), QTime()));
    page.cboStartTime->setEditText(start.isEmpty() ? defaultHour : start);
    const QString hour = page.cboStartTime->currentText();
    if (!emptied.isEmpty()) page.widget()->findChild<QLineEdit*>(emptied)->clear();
    const int before = f.requests();
    page.cmdSaveSchedule[0]->click();
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(testsupport::lastMessage().title, title);
    QCOMPARE(testsupport::lastMessage().icon, icon);
    QCOMPARE(f.requests(), before);
    QCOMPARE(page.txtOperation[1]->text(), QString("LOW SEGMENT CAESAREAN SECTION"));
    QCOMPARE(page.cboStartTime->currentText(), hour);
  }

  // A valid request as DR02: its 26 values stored in their order, the 14 the
  // operating room fills left Null, the start kept as the user typed it.
  void aRequestStoresItsValues() {
    ScheduleFixture f;
    QCOMPARE(f.context.CurrentUser->logIn("DR02", "NURSE2"), std::nullopt);
    SchedulePage& page = f.enter("2612001");
    ScheduleFixture::fillRequest(page);
    page.cboStartTime->setEditText("2:30 pm");
    page.txtScheduleRemarks->setPlainText("NPO AFTER MIDNIGHT; CONSENT SIGNED BY HUSBAND, JOSÉ PEÑA");
    f.run("DELETE FROM SCHEDULE..tbORRequest");
    signAs("DR02", "NURSE2");
    page.cmdSaveSchedule[0]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Schedule Data Successfully Saved!"));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Information);
    QVERIFY(page.txtOperation[0]->text().isEmpty() && page.txtSurgeon[1]->text().isEmpty());
    QVERIFY(page.txtScheduleRemarks->toPlainText().isEmpty());
    QCOMPARE(page.cboStartTime->currentText(), QString("9:00:00 AM"));

    const db::Recordset r = f.connection().open("SELECT * FROM SCHEDULE..tbORRequest");
    QCOMPARE(r.recordCount(), 1);
    const QString start = "12/13/2026 2:30 pm";
    const QVariantList expected{
        db::wallClock(QDate(2026, 12, 13), QTime(14, 30)),
        "Patient Name :REYES, MARIA LOURDES SANTOS Procedure :LOW SEGMENT CAESAREAN SECTION Surgeon:ALCANTARA, "
        "ROSARIO Anesthesiologist : ",
        start,
        "2612001",
        "DR02",
        "O001",
        "1001",
        "",
        "0041201",
        "DR",
        "NPO AFTER MIDNIGHT; CONSENT SIGNED BY HUSBAND, JOSÉ PEÑA"};
    // The values follow the request number in the table's column order.
    for (int value = 1; value <= 26; ++value) {
      const QVariant stored = r.field(value).value();
      const QString where = QStringLiteral("value %1 (%2)").arg(value).arg(stored.toString());
      if (value <= 11)
        QVERIFY2(stored == expected[value - 1], qPrintable(where));
      else if (value <= 25)
        QVERIFY2(stored.isNull(), qPrintable(where));
      else
        QVERIFY2(stored == QVariant("LOW SEGMENT CAESAREAN SECTION"), qPrintable(where));
    }
  }

  // A start keyed in the hour the workstation's clocks skip or pass twice, the day
  // after the server's, is a time to come: the request is saved with it as typed.
  void aStartInAnyHourIsATimeToCome_data() {
    testsupport::addKeyedMomentColumns();
    testsupport::addKeyedMomentRows("operation start");
  }
  void aStartInAnyHourIsATimeToCome() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, keyed);
    if (!testsupport::LocalZone::known(zone)) QSKIP("this system has no zone of that name");
    const testsupport::LocalZone local(zone);
    ScheduleFixture f;
    const QDateTime now(keyed.date().addDays(-1), QTime(9, 30));
    f.db.driver().setClock([now] { return now; });
    QCOMPARE(f.context.CurrentUser->logIn("DR02", "NURSE2"), std::nullopt);
    SchedulePage& page = f.enter("2612001");
    ScheduleFixture::fillRequest(page);
    page.dtpSchedule->setValue(keyed);
    const QString start = keyed.toString("h:mm:ss AP");
    page.cboStartTime->setEditText(start);
    f.run("DELETE FROM SCHEDULE..tbORRequest");
    signAs("DR02", "NURSE2");
    page.cmdSaveSchedule[0]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Schedule Data Successfully Saved!"));
    QCOMPARE(f.connection().open("SELECT * FROM SCHEDULE..tbORRequest").field(3).value(),
             QVariant(keyed.toString("MM/dd/yyyy ") + start));
  }

  // A scheduling database that cannot be read shows the standard error once;
  // the chart still loads the rest of the patient and the rooms still show.
  void anUnreadableScheduleLeavesTheChartLoaded() {
    ScheduleFixture f;
    f.run("DROP TABLE SCHEDULE..tbORSchedule");
    f.db.driver().schemaChanged();
    frmFinal& chart = f.openStay("2612001");
    // The schedule is read when its tab is shown, not with the chart.
    QVERIFY(testsupport::messages().isEmpty());
    QVERIFY(chart.tabSSTab1->isEnabled());
    chart.selectTab(TabSchedule);
    QCOMPARE(testsupport::messages().size(), 1);
    QVERIFY(testsupport::lastMessage().text.endsWith("Please notify your IT department."));
    QCOMPARE(chart.tabSSTab1->currentIndex(), int(TabSchedule));
    SchedulePage& page = ChartFixture::page<SchedulePage>(chart, TabSchedule);
    QCOMPARE(page.Schedule1->rooms().size(), qsizetype(3));
    QVERIFY(page.Schedule1->entries().empty());
  }

  // A write that fails shows the standard error and keeps what the nurse keyed.
  void aFailedWriteKeepsTheForm() {
    ScheduleFixture f;
    SchedulePage& page = f.enter("2612001");
    ScheduleFixture::fillRequest(page);
    page.txtScheduleRemarks->setPlainText("FOR REPEAT CS");
    f.run("DROP TABLE SCHEDULE..tbORRequest");
    f.db.driver().schemaChanged();
    signAs("DR02", "NURSE2");
    page.cmdSaveSchedule[0]->click();
    QVERIFY(!f.connection().inTransaction());
    QVERIFY(testsupport::lastMessage().text.endsWith("Please notify your IT department."));
    QCOMPARE(page.txtScheduleRemarks->toPlainText(), QString("FOR REPEAT CS"));
    QCOMPARE(page.txtSurgeon[0]->text(), QString("1001"));
  }
};
STATION_TEST(ScheduleTest);
#include "ScheduleTest.moc"
