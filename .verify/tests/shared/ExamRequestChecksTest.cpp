/*
 * Checks the questions and lookups around requesting an exam or item, against rows the tests put
 * into the database. The pending, processed-today and posted-today checks return true when the
 * exam or item is to be dropped, so answering No to a repeat question gives true. Under
 * UiTestMode, answers are queued before the check and the recorded messages are read after it. One
 * test also switches test mode off and presses keys in the real box. The other lookups, such as
 * specimen, maximum quantity and laboratory section, are compared by their return values.
 */
#include "ChartPatient.h"
#include "ExamRequestChecks.h"
#include "TestRegistry.h"
#include "TestStation.h"
#include "TestUi.h"
#include "ui/TestMode.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QApplication>
#include <QTest>

class ExamRequestChecksTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT

  void addRequest(int number, const QString& idNum, const QString& dept, const QString& code, const QString& station,
                  const QVariant& status, const QVariant& requestDate, const QVariant& processDate = {},
                  const QVariant& processBy = {}, const QVariant& revokeDate = {}, const QVariant& revokeBy = {}) {
    // Details left out by a caller go in as invalid QVariants. In these tests RecordStatus ""
    // stands for pending, X for processed and R for revoked.
    run("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, ItemID, StationID, "
        "RecordStatus, RequestDate, ProcessDate, ProcessBy, RevokeDate, RevokeBy) VALUES (?,?,?,?,?,?,?,?,?,?,?)",
        {number, idNum, dept, code, station, status, requestDate, processDate, processBy, revokeDate, revokeBy});
  }

  void addLabExam(int id, const QVariant& stat, const QVariant& section = {}) {
    run("INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam, LabSectionID, Stat) VALUES (?, ?, ?, ?)",
        {id, QString("EXAM %1").arg(id), section, stat});
  }

 private slots:
  void init() { setUpStation(); }
  void cleanup() { tearDownStation(); }

  // The caller drops an exam when either check says so, asking the repeat
  // question only when the exam is not pending.
  void pendingComesBeforeProcessedToday_data() {
    QTest::addColumn<bool>("pending");
    QTest::addColumn<QString>("processedAt");
    // -1 means that no answer is queued because no question is expected.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<QString>("shown");
    // The exam is also processed today, yet one message appears: the pending check returns true
    // and || doesn't run the second check.
    QTest::newRow("pending and processed today")
        << true << "2026-12-12 07:55:00" << -1 << true
        << "The same exam had been requested at...12/12/2026 08:10:00 AM   and it is Pending...";
    QTest::newRow("processed today, repeat declined")
        << false << "2026-12-12 07:55:00" << int(ui::Answer::No) << true
        << "This Request has been PROCCESSED TODAY AT 12/12/2026 07:55:00 AM! Do you wish to REPEAT it ?";
    QTest::newRow("processed today, repeated")
        << false << "2026-12-12 07:55:00" << int(ui::Answer::Yes) << false
        << "This Request has been PROCCESSED TODAY AT 12/12/2026 07:55:00 AM! Do you wish to REPEAT it ?";
    // One second before midnight is enough: the calendar day counts, not a span of 24 hours.
    QTest::newRow("processed yesterday") << false << "2026-12-11 23:59:59" << -1 << false << "";
    QTest::newRow("nothing on file") << false << "" << -1 << false << "";
  }
  void pendingComesBeforeProcessedToday() {
    QFETCH(bool, pending);
    QFETCH(QString, processedAt);
    QFETCH(int, answer);
    QFETCH(bool, dropped);
    QFETCH(QString, shown);
    testsupport::UiTestMode ui;
    if (pending) addRequest(1, "2612001", "LB", "482", "DR", "", "2026-12-12 08:10:00");
    // The request itself dates from the day before, so it is ProcessDate that decides whether the
    // exam was done today.
    if (!processedAt.isEmpty())
      addRequest(2, "2612001", "LB", "482", "DR", "X", "2026-12-11 06:00:00", processedAt, "LB01");
    // Another patient's and another department's rows never count.
    addRequest(3, "2612002", "LB", "482", "DR", "", "2026-12-12 08:00:00");
    addRequest(4, "2612001", "XR", "482", "DR", "X", "2026-12-12 06:00:00", "2026-12-12 06:30:00", "XR01");
    if (answer >= 0) testsupport::queueAnswers({ui::Answer(answer)});

    // Blanks around the number, the code and the department are spread over the two calls to show
    // that they don't matter.
    const bool result =
        CheckExamStatus(*ctx_, " 2612001 ", "482 ", "LB") || CheckExamPostedToday(*ctx_, "2612001", "482", " LB");

    QCOMPARE(result, dropped);
    const QList<ui::ShownMessage> messages = testsupport::messages();
    QCOMPARE(messages.size(), shown.isEmpty() ? 0 : 1);
    if (shown.isEmpty()) return;
    QCOMPARE(messages[0].text, shown);
    QCOMPARE(messages[0].title, QString("Message "));
    if (pending) {
      QCOMPARE(messages[0].buttons, ui::Buttons::Ok);
      QCOMPARE(messages[0].icon, ui::Icon::None);
    } else {
      QCOMPARE(messages[0].buttons, ui::Buttons::YesNo);
      QCOMPARE(messages[0].icon, ui::Icon::Critical);
    }
  }

  void itemPostedTodayAsksWithItsOwnWording() {
    testsupport::UiTestMode ui;
    run("INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, ItemID, RefNum) "
        "VALUES ('2612003', '2026-12-12 08:15:00', 'DR', 'D005', 'C1050D')");
    testsupport::queueAnswers({ui::Answer::No});
    QVERIFY(CheckItemPostedToday(*ctx_, "2612003", "D005", "DR"));
    QCOMPARE(testsupport::lastMessage().text,
             QString("This Item has been POSTED TODAY AT 12/12/2026 08:15:00 AM! Do you wish to REPEAT it ?"));
    // D002 has no row for today, so no question is asked and the count of messages stays at 1.
    QVERIFY(!CheckItemPostedToday(*ctx_, "2612003", "D002", "DR"));
    QCOMPARE(testsupport::messages().size(), 1);
  }

  // Yes charges or requests it again: No is the default, so an unqueued box,
  // Enter or Space in the real box answer No; Yes takes its letter.
  void theRepeatWarningsDefaultToNo_data() {
    QTest::addColumn<bool>("item");  // the posted-today warning, else the processed-today one
    QTest::addColumn<int>("key");    // 0: unqueued in test mode
    QTest::addColumn<bool>("repeated");
    for (bool item : {true, false}) {
      const char* warning = item ? "posted today" : "processed today";
      QTest::addRow("%s, unqueued", warning) << item << 0 << false;
      QTest::addRow("%s, Enter", warning) << item << int(Qt::Key_Return) << false;
      QTest::addRow("%s, Space", warning) << item << int(Qt::Key_Space) << false;
      QTest::addRow("%s, Y", warning) << item << int(Qt::Key_Y) << true;
    }
  }
  void theRepeatWarningsDefaultToNo() {
    QFETCH(bool, item);
    QFETCH(int, key);
    QFETCH(bool, repeated);
    if (item)
      run("INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, ItemID, RefNum) "
          "VALUES ('2612003', '2026-12-12 08:15:00', 'DR', 'D005', 'C1050D')");
    else
      addRequest(2, "2612003", "LB", "482", "DR", "X", "2026-12-12 06:00:00", "2026-12-12 07:55:00", "LB01");
    // One call serves both warnings. Its result is true when the item or exam is dropped, hence
    // !repeated in the checks below.
    const auto ask = [&] {
      return item ? CheckItemPostedToday(*ctx_, "2612003", "D005", "DR")
                  : CheckExamPostedToday(*ctx_, "2612003", "482", "LB");
    };
    if (key == 0) {
      testsupport::UiTestMode ui;
      QCOMPARE(ask(), !repeated);
      QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
      return;
    }
    // The keys need a real QMessageBox, which test mode would not show.
    ui::setTestMode(false);
    QMessageBox::StandardButton preset = QMessageBox::NoButton;
    auto* poll = new QTimer;
    // The real box blocks inside ask(), so the key has to come from a timer that runs in the box's
    // own event loop. The timer is its own context object, and preset may be captured by reference
    // because ask() returns after the box has closed.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &preset, key] {
      QMessageBox* box = nullptr;
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<QMessageBox*>(widget); shown && shown->isVisible()) box = shown;
      if (!box) return;
      // One key press is enough, so the timer goes once the box is found. The default button is
      // read before the key closes the box.
      poll->deleteLater();
      preset = box->standardButton(box->defaultButton());
      // Space presses the button that has the focus, so the key goes there, or to the box itself
      // when nothing has the focus.
      QWidget* focus = box->focusWidget() ? box->focusWidget() : box;
      QTest::keyClick(focus, Qt::Key(key));
    });
    poll->start(5);
    QCOMPARE(ask(), !repeated);
    QCOMPARE(preset, QMessageBox::No);
  }

  void specimenOfALaboratoryExam_data() {
    QTest::addColumn<QStringList>("specimens");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("multiple");
    // An exam with no specimen gives None and 0. With several, both texts stay empty and multiple
    // is set, which tells the two cases apart.
    QTest::newRow("none") << QStringList{} << "None"
                          << "0" << false;
    QTest::newRow("one") << QStringList{"WB"} << "WHOLE BLOOD (EDTA)"
                         << "WB" << false;
    QTest::newRow("several") << QStringList{"WB", "SR"} << ""
                             << "" << true;
  }
  void specimenOfALaboratoryExam() {
    QFETCH(QStringList, specimens);
    QFETCH(QString, description);
    QFETCH(QString, code);
    QFETCH(bool, multiple);
    run("INSERT INTO BUILD_FILE..tbCoLabSpecimen (SpecimenID, Specimen) VALUES ('WB', 'WHOLE BLOOD (EDTA)')");
    run("INSERT INTO BUILD_FILE..tbCoLabSpecimen (SpecimenID, Specimen) VALUES ('SR', 'SERUM')");
    for (const QString& s : specimens)
      run("INSERT INTO BUILD_FILE..tbCoLabSpecimenExam (LabExamID, SpecimenID) VALUES (482, ?)", {s});

    const LabExamSpecimen found = GetLabExamSpecimen(*ctx_, " 482 ");
    QCOMPARE(found.description, description);
    QCOMPARE(found.code, code);
    QCOMPARE(found.multiple, multiple);
  }

  // Y and N fix the choice and disable the other option. With another flag both stay enabled and
  // the time decides: stat is checked on a Saturday morning or on a weekday after 17:00, and
  // routine on a weekday morning.
  void statPreselection_data() {
    QTest::addColumn<QVariant>("flag");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("statChecked");
    QTest::addColumn<bool>("routineEnabled");
    QTest::addColumn<bool>("statEnabled");
    const QDateTime saturday(QDate(2026, 12, 12), QTime(9, 30));
    const QDateTime friday(QDate(2026, 12, 11), QTime(9, 30));
    QTest::newRow("Y on a weekday morning") << QVariant("Y") << friday << true << false << true;
    QTest::newRow("N on a Saturday") << QVariant("N") << saturday << false << true << false;
    QTest::newRow("no flag on a Saturday morning") << QVariant() << saturday << true << true << true;
    QTest::newRow("no flag on a weekday morning") << QVariant() << friday << false << true << true;
    // 17:00:00 is still routine and 17:00:01 is stat, so the comparison is strict.
    QTest::newRow("empty flag at exactly 17:00:00")
        << QVariant("") << QDateTime(QDate(2026, 12, 11), QTime(17, 0, 0)) << false << true << true;
    QTest::newRow("empty flag at 17:00:01")
        << QVariant("") << QDateTime(QDate(2026, 12, 11), QTime(17, 0, 1)) << true << true << true;
    QTest::newRow("other flag late on Sunday")
        << QVariant("X") << QDateTime(QDate(2026, 12, 13), QTime(23, 59, 59)) << true << true << true;
    // Taken as no flag, it leaves the time to decide: Thursday at 8:00 gives routine.
    QTest::newRow("lower-case y is no fixed flag")
        << QVariant("y") << QDateTime(QDate(2026, 12, 10), QTime(8, 0)) << false << true << true;
  }
  void statPreselection() {
    QFETCH(QVariant, flag);
    QFETCH(QDateTime, now);
    QFETCH(bool, statChecked);
    QFETCH(bool, routineEnabled);
    QFETCH(bool, statEnabled);
    addLabExam(486, flag);
    // The lookup gets its time from the database driver, so the clock is set there and the rows
    // don't depend on the day the test runs.
    db_->driver().setClock([now] { return now; });

    const std::optional<StatOption> option = GetStatOption(*ctx_, "486");

    // Stops the test on an empty option, which must not be dereferenced below.
    QVERIFY(option);
    QCOMPARE(option->stat, statChecked);
    QCOMPARE(option->routineEnabled, routineEnabled);
    QCOMPARE(option->statEnabled, statEnabled);
  }

  void statPreselectionLeavesAnUnknownExamAlone() {
    addLabExam(486, "Y");
    QVERIFY(!GetStatOption(*ctx_, "999"));
  }

  void requestLockMessages_data() {
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("message");
    // The station is checked first: the request is revoked, status R, but the message is the one
    // about station OR.
    QTest::newRow("another station, also revoked")
        << "OR"
        << "R" << true << "You can't revoked item(s)/exam(s) requested from station: OR";
    // The blank after DR doesn't make it another station.
    QTest::newRow("revoked here") << "DR "
                                  << "R" << true
                                  << "Item(s)/exam(s) requested has been revoked By: DR01 at 12/11/2026 11:30:00 PM";
    QTest::newRow("processed here")
        << "DR"
        << "X" << true << "Item(s)/exam(s) requested has been processed By: LB01 at 12/12/2026 07:55:00 AM";
    QTest::newRow("pending here") << "DR"
                                  << "" << false << "";
    QTest::newRow("another status here") << "DR"
                                         << "P" << false << "";
  }
  void requestLockMessages() {
    QFETCH(QString, station);
    QFETCH(QString, status);
    QFETCH(bool, locked);
    QFETCH(QString, message);
    testsupport::UiTestMode ui;
    // Process and revoke details are filled in for all rows, so a request of this station gets its
    // message by the status alone.
    addRequest(5003, "2612001", "LB", "486", station, status, "2026-12-11 23:05:00", "2026-12-12 07:55:00", "LB01",
               "2026-12-11 23:30:00", "DR01");

    QCOMPARE(CheckRequestLocked(*ctx_, " 5003 "), locked);
    QCOMPARE(testsupport::lastMessage().text, message);
    if (locked) {
      QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
      QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Information);
    }
    QVERIFY(!CheckRequestLocked(*ctx_, "5999"));
  }

  void maximumQuantities_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("isProcedure");
    QTest::addColumn<QVariant>("openQuantity");
    QTest::addColumn<QVariant>("maxQty");
    QTest::addColumn<double>("expected");
    for (const QString table : {"tbCoLabExam", "tbCoXrayExam", "tbCoUltraExam"}) {
      // tbCoLabExam loses tbCo and Exam and becomes Lab, which gives the key column LabExamID; the
      // others give XrayExamID and UltraExamID.
      const QString key = QString(table).remove("tbCo").remove("Exam") + "ExamID";
      // MaxQty counts when both flags are 1. Without a value, with OpenQuantity at 0 or with the
      // flags unset, the quantity is 1.
      QTest::addRow("%s both flags", qPrintable(table))
          << table << key << QVariant(1) << QVariant(1) << QVariant(4) << 4.0;
      QTest::addRow("%s both flags, no maximum", qPrintable(table))
          << table << key << QVariant(1) << QVariant(1) << QVariant() << 1.0;
      QTest::addRow("%s not an open quantity", qPrintable(table))
          << table << key << QVariant(1) << QVariant(0) << QVariant(4) << 1.0;
      QTest::addRow("%s flags unset", qPrintable(table))
          << table << key << QVariant() << QVariant() << QVariant(4) << 1.0;
    }
  }
  void maximumQuantities() {
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(QVariant, isProcedure);
    QFETCH(QVariant, openQuantity);
    QFETCH(QVariant, maxQty);
    QFETCH(double, expected);
    run("INSERT INTO BUILD_FILE.." + table + " (" + key + ", IsProcedure, OpenQuantity, MaxQty) VALUES (203, ?, ?, ?)",
        {isProcedure, openQuantity, maxQty});
    // The three lookups share one signature, so a pointer picks the one for the table and the same
    // checks serve all three.
    double (*lookup)(UserSession&, const QString&) = table == "tbCoLabExam"    ? GetLabExamMaxQty
                                                     : table == "tbCoXrayExam" ? GetXrayExamMaxQty
                                                                               : GetUltraExamMaxQty;
    QCOMPARE(lookup(*ctx_, " 203 "), expected);
    // No row 204 exists, and the answer is 1 rather than 0.
    QCOMPARE(lookup(*ctx_, "204"), 1.0);
  }

  // An unset section and an unknown exam both give an empty text, so the caller can't tell them
  // apart; " CHE " comes back trimmed.
  void laboratorySection() {
    addLabExam(488, QVariant(), " CHE ");
    addLabExam(490, QVariant(), QVariant());
    QCOMPARE(GetLabSectionID(*ctx_, "488"), QString("CHE"));
    QCOMPARE(GetLabSectionID(*ctx_, "490"), QString());
    QCOMPARE(GetLabSectionID(*ctx_, "999"), QString());
  }

  void internationalPatients() {
    testsupport::UiTestMode ui;
    run("INSERT INTO BUILD_FILE..tbCoNationality (NationalityID, IsInternational) VALUES ('KOR', 'Y'), ('FIL', 'N')");
    // An admission in tbPatient or a visit in tbOutPatient leads by HospNum to tbMaster, and from
    // its NationalityID to IsInternational. H1 is KOR with Y; H3 has no nationality and counts as
    // not international.
    run("INSERT INTO PATIENT_DATA..tbMaster (HospNum, NationalityID) VALUES ('H1', 'KOR'), ('H2', 'FIL'), ('H3', "
        "NULL)");
    run("INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum) VALUES ('2612008', 'H1'), ('2612001', 'H2')");
    run("INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum) VALUES ('2612150B', 'H1'), ('2612151B', 'H3')");
    QVERIFY(IsInternationalPatient(*ctx_, "2612008"));
    QVERIFY(IsInternationalPatient(*ctx_, "2612150B"));
    QVERIFY(!IsInternationalPatient(*ctx_, "2612001"));
    QVERIFY(!IsInternationalPatient(*ctx_, "2612151B"));
    QVERIFY(!IsInternationalPatient(*ctx_, "2699999"));
    QVERIFY(testsupport::messages().isEmpty());

    db_->driver().failProcedure("STATION..CheckIfInternational", "Timeout expired");
    // The same patient gave true above. When the procedure fails the answer is false, and the
    // error is shown instead of thrown.
    QVERIFY(!IsInternationalPatient(*ctx_, "2612008"));
    QCOMPARE(testsupport::lastMessage().text, QString("Timeout expired\n\nPlease notify your IT department."));
  }

  // The demo database carries what these checks tell apart.
  void demoPatientsShowTheChecks() {
    testsupport::UiTestMode ui;
    testsupport::TestDatabase demo(true);
    StationContext context;
    context.CurrentUser = demo.takeUser();
    QVERIFY(CheckExamStatus(context, "2612001", "482", "LB"));
    testsupport::queueAnswers({ui::Answer::No});
    QVERIFY(CheckExamPostedToday(context, "2612001", "484", "LB"));
    QVERIFY(CheckRequestLocked(context, "5004"));
    QVERIFY(GetLabExamSpecimen(context, "489").multiple);
    QCOMPARE(GetLabExamSpecimen(context, "484").description, QString("RANDOM URINE"));
    QCOMPARE(GetXrayExamMaxQty(context, "104"), 3.0);
    QVERIFY(IsInternationalPatient(context, "2612008"));
    // The pending notice, the repeat question and the lock show one message each; the lookups show
    // none.
    QCOMPARE(testsupport::messages().size(), 3);
  }

  void transplantAndDialysisAreSaved() {
    run("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, TransplantID, DialysisID, OkeyDR) VALUES ('2612010', '0', '0', "
        "1)");
    // OkeyDR is set to 1 beforehand to show that saving changes the two IDs and leaves that column
    // alone.
    SaveTransplantDialysisInfo(*ctx_, "2612010", {"1", "2"});
    db::Recordset r = ctx_->connection().open(
        "SELECT TransplantID, DialysisID, OkeyDR FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '2612010'");
    QCOMPARE(r.text("TransplantID"), QString("1"));
    QCOMPARE(r.text("DialysisID"), QString("2"));
    QCOMPARE(r.field("OkeyDR").toInt(), 1);

    // A visit without an extension row keeps having none: an empty row would
    // put it on cash basis.
    SaveTransplantDialysisInfo(*ctx_, "2612101B", {"1", "2"});
    QCOMPARE(ctx_->connection().open("SELECT 1 FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '2612101B'").recordCount(),
             0);
  }
};
STATION_TEST(ExamRequestChecksTest);
#include "ExamRequestChecksTest.moc"
