// The chart's room transfer: the room looked up as typed, the refusals in their
// order, the move with its history and the release of a kept room as one save,
// the request instead of the move, and the chart closed afterwards.
#include "DischargeFixture.h"
#include "LocalZone.h"
#include "TestRegistry.h"
#include "frmDischargeMenu.h"
#include "reports/Report.h"
#include "reports/RenderedReport.h"
#include "reports/ReportRenderer.h"
#include "ui/FlexGrid.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <sqlite3.h>

namespace {

using Transfer = discharge::frmDischargeMenu;

// GARCIA, ANALYN (2612004) lies in W101-A; her OB-GYN ward bed NS3-310 is kept for her.
constexpr auto kGarciaHosp = "0041204";
constexpr auto kGarcia = "2612004";

// Opens the room transfer from the chart's action bar and runs the steps on it;
// the chart is gone afterwards when the transfer closed it. False when the
// dialog never opened or a check failed in the steps: the row stops there.
[[nodiscard]] bool onTransfer(DischargeFixture& f, const QString& hospNum, const QString& idNum,
                              const std::function<void(Transfer&)>& steps) {
  frmFinal& chart = f.openChart(hospNum, idNum);
  bool shown = false;
  testsupport::onDialog("frmDischargeMenu", [&](QDialog& d) {
    shown = true;
    steps(dynamic_cast<Transfer&>(d));
    return d.result();
  });
  chart.cmdNextPatient_Click(4);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (!shown) QTest::qFail("the room transfer did not open", __FILE__, __LINE__);
  return shown && !QTest::currentTestFailed();
}

// The last row of a list read back; "(none)" when nothing was written.
QString lastOf(const QStringList& rows) { return rows.isEmpty() ? QStringLiteral("(none)") : rows.last(); }

// Types the room as a nurse does, Enter looking it up.
void typeRoom(Transfer& transfer, const QString& room) {
  transfer.txtNewRoom->setFocus();
  QTest::keyClicks(transfer.txtNewRoom, room);
  QTest::keyClick(transfer.txtNewRoom, Qt::Key_Return);
}

// The stay's room, her transfer history as "from>to|time|rate|user|station|flag",
// the kept rooms as "room|status|by" and the room requests as "room|time|rate|by".
QString roomOf(DischargeFixture& f, const QString& idNum) {
  return f.connection().open("SELECT RoomID FROM PATIENT_DATA..tbPatient WHERE IDNum = ?", {idNum}).text("RoomID");
}
QStringList history(DischargeFixture& f, const QString& idNum) {
  QStringList rows;
  for (db::Recordset r = f.connection().open(
           "SELECT * FROM PATIENT_DATA..tbPatientRoomTransfer WHERE IDNum = ? ORDER BY TransferID", {idNum});
       !r.eof(); r.moveNext())
    rows << QStringList{r.text("FromRoomID") + ">" + r.text("ToRoomID"),
                        r.field("TransferDate").toDateTime().toString("yyyy-MM-dd HH:mm:ss"),
                        r.field("RoomRate").toMoney().text(),
                        r.text("UserID"),
                        r.text("StationID"),
                        r.text("Flag")}
                .join('|');
  return rows;
}
QStringList keptRooms(DischargeFixture& f, const QString& idNum) {
  QStringList rows;
  for (db::Recordset r = f.connection().open(
           "SELECT * FROM STATION..tbNurseMaintainedRoom WHERE IDNum = ? ORDER BY MaintainedID", {idNum});
       !r.eof(); r.moveNext())
    rows << QStringList{r.text("RoomID"), r.text("Status"), r.text("UpdatedBy")}.join('|');
  return rows;
}
QStringList requests(DischargeFixture& f, const QString& idNum) {
  QStringList rows;
  for (db::Recordset r = f.connection().open(
           "SELECT * FROM STATION..tbNurseRoomTransferRequest WHERE IDNum = ? ORDER BY RequestID", {idNum});
       !r.eof(); r.moveNext())
    rows << QStringList{r.text("RoomID"), r.field("TransferDate").toDateTime().toString("yyyy-MM-dd HH:mm:ss"),
                        r.field("RoomRate").toMoney().text(), r.text("RequestBy")}
                .join('|');
  return rows;
}

// Everything the transfer may write, to see that a refusal or a failure wrote nothing.
QString written(DischargeFixture& f, const QString& idNum) {
  return QStringList{roomOf(f, idNum), history(f, idNum).join(';'), keptRooms(f, idNum).join(';'),
                     requests(f, idNum).join(';')}
      .join(" / ");
}

// The room-transfer report of one day ("MM/dd/yyyy"), as printed at `printed`.
QString transferReport(DischargeFixture& f, const QString& day, const QDateTime& printed) {
  const auto report =
      reports::Report::open(QCoreApplication::applicationDirPath() + "/Reports/DailySummaryOfRoomTransfer.rpt");
  report->setParameterValues({day, day, 2});
  return reports::renderReport(*report, f.connection(), printed)->text();
}

QStringList texts(const QList<ui::ShownMessage>& shown) {
  QStringList list;
  for (const auto& message : shown) list << message.text;
  return list;
}

}  // namespace

class RoomTransferTest : public QObject {
  Q_OBJECT

 private slots:
  // Typed in lower case, looked up on Enter; at 2:30 PM by the picker, whatever
  // the clock shows: moved with her history, her kept bed released, the chart
  // closed without its question, and the move on the room-transfer report.
  void aTransferMovesHerAndClosesTheChart() {
    DischargeFixture f;
    const QDateTime now(QDate(2026, 12, 12), QTime(16, 5));
    f.db.driver().setClock([now] { return now; });
    if (!onTransfer(f, kGarciaHosp, kGarcia, [&](Transfer& t) {
          QCOMPARE(t.windowTitle(), QString("Discharges /Room Transfer"));
          QCOMPARE(t.txtOldRoom->text(), QString("W101-A"));
          QCOMPARE(t.txtOldStation->text(), QString("Delivery Room"));
          QCOMPARE(t.dtpTimeTransfer->time(), now.time());
          QCOMPARE(t.lblTransferDate->text(), QString("dated 12/12/2026 (today)"));
          typeRoom(t, "ns3-312");
          QCOMPARE(t.txtNewRoom->text(), QString("NS3-312"));
          QCOMPARE(t.txtNewStation->text(), QString("Nursing Station 3 - OB-GYN Ward"));
          t.dtpTimeTransfer->setTime(QTime(14, 30));
          testsupport::queueAnswers({ui::Answer::Yes, ui::Answer::Ok});
          answerValidation(true);
          t.cmdTransfer[Transfer::SaveNewRoom]->click();
        }))
      return;
    QCOMPARE(texts(testsupport::messages()),
             (QStringList{"Are you sure you want to send this notification of room transfer  to Room NS3-312?",
                          "Patient successfully transfered to NS3-312."}));
    // An Enter pressed on a glance moves nobody.
    QCOMPARE(testsupport::messages().first().defaultButton, ui::Answer::No);
    QCOMPARE(roomOf(f, kGarcia), QString("NS3-312"));
    QCOMPARE(lastOf(history(f, kGarcia)), QString("W101-A>NS3-312|2026-12-12 14:30:00|4500|DR01|DR|0"));
    QCOMPARE(keptRooms(f, kGarcia), QStringList{"NS3-310|R|DR01"});
    QVERIFY(requests(f, kGarcia).isEmpty());
    QVERIFY(!f.context.ChartWindow);
    QVERIFY(!f.connection().inTransaction());

    const QString text = transferReport(f, "12/12/2026", now);
    for (const char* shown : {"GARCIA, ANALYN", "W101-A", "NS3-312", "02:30 PM", "4,500.00"})
      QVERIFY2(text.contains(shown), qPrintable(QString(shown) + " missing in:\n" + text));
    QVERIFY2(!text.contains("DIMAANO"), "a move of another day listed");
  }

  // Where the station only asks for moves: the request is kept with the signer,
  // the room stays as it is, and nothing kept is released.
  void theRequestLeavesHerRoom() {
    DischargeFixture f;
    f.setParameter("DisableRoomTransferNotice", "1");
    const QStringList before = history(f, kGarcia);
    if (!onTransfer(f, kGarciaHosp, kGarcia, [&](Transfer& t) {
          typeRoom(t, "NS3-312");
          t.dtpTimeTransfer->setTime(QTime(0, 0));
          testsupport::queueAnswers({ui::Answer::Yes, ui::Answer::Ok});
          answerValidation(true);
          t.cmdTransfer[Transfer::SaveNewRoom]->click();
        }))
      return;
    QCOMPARE(testsupport::lastMessage().text, QString("Request for room transfer to NS3-312 sent."));
    QCOMPARE(roomOf(f, kGarcia), QString("W101-A"));
    QCOMPARE(requests(f, kGarcia), QStringList{"NS3-312|2026-12-12 00:00:00|4500|DR01"});
    QCOMPARE(history(f, kGarcia), before);
    QCOMPARE(keptRooms(f, kGarcia), QStringList{"NS3-310|M|"});
    QVERIFY(!f.context.ChartWindow);
  }

  // The picker shows a time only. A request is for the server's day at that time,
  // later today too. A move is at the latest moment with that time up to the
  // server's clock, a minute ahead of it taken as now (the clocks may differ that
  // much); a move on an earlier day than the server's is asked about, both days
  // named, and No leaves the dialog open with nothing written. The dialog shows the
  // day beside the time, and that day's room-transfer report lists the move.
  void theTransferIsDatedAsTheNurseSawIt_data() {
    QTest::addColumn<bool>("request");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QTime>("picked");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("asked");  // "" asked nothing
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QDateTime>("stored");  // invalid: nothing written
    const QDate today(2026, 12, 12);
    const QDate yesterday = today.addDays(-1);
    const auto at = [](const QDate& day, int h, int m, int sec = 0) { return QDateTime(day, QTime(h, m, sec)); };
    const auto question = [](const QString& picked, const QString& clock, const QString& day) {
      return "The time of the transfer, " + picked + ", has not come yet today by the server's clock, " + clock +
             ": it is yesterday's.\n\nWas the patient moved on " + day + " at " + picked +
             "? Answer No to correct the time.";
    };
    const QString dated = "dated 12/12/2026 (today)";
    const QString ahead = "not yet come today: dated 12/11/2026 (yesterday) if you confirm";
    const QDateTime none;
    const auto row = [](const char* name) { return &QTest::newRow(name); };

    *row("move, behind the clock") << false << at(today, 10, 0) << QTime(9, 40) << dated << "" << false
                                   << at(today, 9, 40);
    *row("move, at the clock") << false << at(today, 10, 0) << QTime(10, 0) << dated << "" << false << at(today, 10, 0);
    *row("move, a minute ahead") << false << at(today, 10, 0) << QTime(10, 1) << dated << "" << false
                                 << at(today, 10, 1);
    *row("move, 2 minutes ahead, No") << false << at(today, 10, 0) << QTime(10, 2) << ahead
                                      << question("10:02:00 AM", "12/12/2026 10:00:00 AM", "12/11/2026 (yesterday)")
                                      << false << none;
    *row("move, 2 minutes ahead, Yes") << false << at(today, 10, 0) << QTime(10, 2) << ahead
                                       << question("10:02:00 AM", "12/12/2026 10:00:00 AM", "12/11/2026 (yesterday)")
                                       << true << at(yesterday, 10, 2);
    *row("move, 5 minutes ahead, No") << false << at(today, 10, 0) << QTime(10, 5) << ahead
                                      << question("10:05:00 AM", "12/12/2026 10:00:00 AM", "12/11/2026 (yesterday)")
                                      << false << none;
    *row("move, hours ahead, No") << false << at(today, 13, 0) << QTime(14, 0) << ahead
                                  << question("02:00:00 PM", "12/12/2026 01:00:00 PM", "12/11/2026 (yesterday)")
                                  << false << none;
    *row("move, hours ahead, Yes") << false << at(today, 13, 0) << QTime(14, 0) << ahead
                                   << question("02:00:00 PM", "12/12/2026 01:00:00 PM", "12/11/2026 (yesterday)")
                                   << true << at(yesterday, 14, 0);
    *row("move, keyed past midnight, Yes")
        << false << at(today, 0, 10) << QTime(23, 50) << ahead
        << question("11:50:00 PM", "12/12/2026 12:10:00 AM", "12/11/2026 (yesterday)") << true << at(yesterday, 23, 50);
    *row("move, picked just past midnight")
        << false << at(yesterday, 23, 59, 30) << QTime(0, 0, 20) << "dated 12/12/2026 (tomorrow)"
        << "" << false << at(today, 0, 0, 20);
    *row("move, New Year's night, Yes") << false << at(QDate(2027, 1, 1), 0, 10) << QTime(23, 50)
                                        << "not yet come today: dated 12/31/2026 (yesterday) if you confirm"
                                        << question("11:50:00 PM", "01/01/2027 12:10:00 AM", "12/31/2026 (yesterday)")
                                        << true << at(QDate(2026, 12, 31), 23, 50);
    *row("move, from before midnight filed just after it, Yes")
        << false << at(today, 0, 0, 30) << QTime(23, 59, 50) << ahead
        << question("11:59:50 PM", "12/12/2026 12:00:30 AM", "12/11/2026 (yesterday)") << true
        << at(yesterday, 23, 59, 50);
    *row("request, behind the clock") << true << at(today, 13, 0) << QTime(12, 0)
                                      << "dated 12/12/2026 (today), a time already past"
                                      << "" << false << at(today, 12, 0);
    *row("request, under a minute behind")
        << true << at(today, 13, 0, 30) << QTime(12, 59, 40) << dated << "" << false << at(today, 12, 59, 40);
    *row("request, at the clock") << true << at(today, 13, 0) << QTime(13, 0) << dated << "" << false
                                  << at(today, 13, 0);
    *row("request, 2 minutes ahead") << true << at(today, 13, 0) << QTime(13, 2) << dated << "" << false
                                     << at(today, 13, 2);
    *row("request, 5 minutes ahead") << true << at(today, 13, 0) << QTime(13, 5) << dated << "" << false
                                     << at(today, 13, 5);
    *row("request, an hour ahead") << true << at(today, 13, 0) << QTime(14, 0) << dated << "" << false
                                   << at(today, 14, 0);
    *row("request, for just past midnight")
        << true << at(yesterday, 23, 50) << QTime(0, 30) << "dated 12/11/2026 (today), a time already past"
        << "" << false << at(yesterday, 0, 30);
  }
  void theTransferIsDatedAsTheNurseSawIt() {
    QFETCH(bool, request);
    QFETCH(QDateTime, now);
    QFETCH(QTime, picked);
    QFETCH(QString, shown);
    QFETCH(QString, asked);
    QFETCH(bool, yes);
    QFETCH(QDateTime, stored);
    DischargeFixture f;
    if (request) f.setParameter("DisableRoomTransferNotice", "1");
    f.db.driver().setClock([now] { return now; });
    const QString before = written(f, kGarcia);
    if (!onTransfer(f, kGarciaHosp, kGarcia, [&](Transfer& t) {
          typeRoom(t, "NS3-312");
          t.dtpTimeTransfer->setTime(picked);
          QCOMPARE(t.lblTransferDate->text(), shown);
          testsupport::queueAnswers({ui::Answer::Yes});
          if (!asked.isEmpty()) testsupport::queueAnswers({yes ? ui::Answer::Yes : ui::Answer::No});
          if (stored.isValid()) testsupport::queueAnswers({ui::Answer::Ok});
          answerValidation(true);
          t.cmdTransfer[Transfer::SaveNewRoom]->click();
          QCOMPARE(t.isVisible(), !stored.isValid());
          if (t.isVisible()) t.cmdTransfer[Transfer::Cancel]->click();
        }))
      return;
    QStringList told{"Are you sure you want to send this notification of room transfer  to Room NS3-312?"};
    if (!asked.isEmpty()) told << asked;
    if (stored.isValid())
      told << (request ? "Request for room transfer to NS3-312 sent." : "Patient successfully transfered to NS3-312.");
    QCOMPARE(texts(testsupport::messages()), told);
    if (!asked.isEmpty()) QCOMPARE(testsupport::messages().at(1).defaultButton, ui::Answer::No);
    if (!stored.isValid()) {
      QCOMPARE(written(f, kGarcia), before);
      return;
    }
    if (request) {
      QCOMPARE(lastOf(requests(f, kGarcia)), "NS3-312|" + stored.toString("yyyy-MM-dd HH:mm:ss") + "|4500|DR01");
      return;
    }
    QCOMPARE(lastOf(history(f, kGarcia)),
             "W101-A>NS3-312|" + stored.toString("yyyy-MM-dd HH:mm:ss") + "|4500|DR01|DR|0");

    // That day's report lists the move; the days beside it do not.
    const QString line = stored.toString("MM/dd/yyyy hh:mm AP");
    for (const int day : {-1, 0, 1}) {
      const QString date = stored.date().addDays(day).toString("MM/dd/yyyy");
      const QString text = transferReport(f, date, now);
      QVERIFY2(text.contains("NS3-312") == (day == 0), qPrintable(date + ":\n" + text));
      if (day == 0) QVERIFY2(text.contains(line), qPrintable(line + " missing in:\n" + text));
    }
  }

  // On the night the clocks go back, a move timed in the hour's first pass while the
  // clock passes it again lies behind: filed on its own day, nothing asked. In the
  // first pass, after it, or later than the hour, the time is still to come today.
  void aMoveInTheFirstPassIsFiledOnItsDay_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("instant");  // the workstation's clock, UTC
    QTest::addColumn<QDateTime>("now");      // the server's clock
    QTest::addColumn<QTime>("picked");
    QTest::addColumn<QDateTime>("filed");
    QTest::addColumn<bool>("asked");
    const auto utc = [](int mo, int d, int h, int mi) { return QDateTime(QDate(2026, mo, d), QTime(h, mi), Qt::UTC); };
    QTest::newRow("New York, second pass") << QByteArray("America/New_York") << utc(11, 1, 6, 10) << utc(11, 1, 1, 10)
                                           << QTime(1, 40) << utc(11, 1, 1, 40) << false;
    QTest::newRow("New York, second pass, later than the hour")
        << QByteArray("America/New_York") << utc(11, 1, 6, 10) << utc(11, 1, 1, 10) << QTime(2, 30)
        << utc(10, 31, 2, 30) << true;
    QTest::newRow("New York, first pass") << QByteArray("America/New_York") << utc(11, 1, 5, 10) << utc(11, 1, 1, 10)
                                          << QTime(1, 40) << utc(10, 31, 1, 40) << true;
    QTest::newRow("New York, after the second pass") << QByteArray("America/New_York") << utc(11, 1, 7, 10)
                                                     << utc(11, 1, 2, 10) << QTime(2, 40) << utc(10, 31, 2, 40) << true;
    QTest::newRow("Berlin, second pass") << QByteArray("Europe/Berlin") << utc(10, 25, 1, 10) << utc(10, 25, 2, 10)
                                         << QTime(2, 40) << utc(10, 25, 2, 40) << false;
    QTest::newRow("Santiago, second pass, before midnight")
        << QByteArray("America/Santiago") << utc(4, 5, 3, 10) << utc(4, 4, 23, 10) << QTime(23, 40) << utc(4, 4, 23, 40)
        << false;
    QTest::newRow("Lord Howe, second pass") << QByteArray("Australia/Lord_Howe") << utc(4, 4, 15, 10)
                                            << utc(4, 5, 1, 40) << QTime(1, 50) << utc(4, 5, 1, 50) << false;
    QTest::newRow("Havana, second pass") << QByteArray("America/Havana") << utc(11, 1, 5, 10) << utc(11, 1, 0, 10)
                                         << QTime(0, 40) << utc(11, 1, 0, 40) << false;
    QTest::newRow("Beirut, second pass") << QByteArray("Asia/Beirut") << utc(10, 24, 21, 10) << utc(10, 24, 23, 10)
                                         << QTime(23, 40) << utc(10, 24, 23, 40) << false;
    QTest::newRow("Troll, second pass") << QByteArray("Antarctica/Troll") << utc(10, 25, 1, 30) << utc(10, 25, 1, 30)
                                        << QTime(2, 45) << utc(10, 25, 2, 45) << false;
    QTest::newRow("Chatham, second pass") << QByteArray("Pacific/Chatham") << utc(4, 4, 14, 10) << utc(4, 5, 2, 55)
                                          << QTime(3, 30) << utc(4, 5, 3, 30) << false;
    QTest::newRow("Casablanca, second pass") << QByteArray("Africa/Casablanca") << utc(2, 15, 2, 10)
                                             << utc(2, 15, 2, 10) << QTime(2, 50) << utc(2, 15, 2, 50) << false;
    QTest::newRow("Chatham, first pass") << QByteArray("Pacific/Chatham") << utc(4, 4, 13, 10) << utc(4, 5, 2, 55)
                                         << QTime(3, 30) << utc(4, 4, 3, 30) << true;
    QTest::newRow("UTC, no clock change")
        << QByteArray("UTC") << utc(11, 1, 6, 10) << utc(11, 1, 1, 10) << QTime(1, 40) << utc(10, 31, 1, 40) << true;
  }
  void aMoveInTheFirstPassIsFiledOnItsDay() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, instant);
    QFETCH(QDateTime, now);
    QFETCH(QTime, picked);
    QFETCH(QDateTime, filed);
    QFETCH(bool, asked);
    if (!testsupport::LocalZone::known(zone)) QSKIP("this system has no zone of that name");
    const discharge::TransferDate date =
        discharge::TransferMoment(now, picked, false, discharge::SecondPassAt(QTimeZone(zone), instant));
    QCOMPARE(date.moment, filed);
    QCOMPARE(date.askedFirst, asked);
  }

  // A time the workstation's clock skipped that day is never filed unasked: the
  // question names the time and the span skipped, No the default; No files
  // nothing, Yes files it as picked. The span's edges and a zone whose clock
  // skipped nothing ask nothing.
  void aTimeTheClockSkippedIsAskedAbout_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("now");  // the server's clock
    QTest::addColumn<QTime>("picked");
    QTest::addColumn<QString>("skipped");  // "from-until" of the span asked about; "" asked nothing
    QTest::addColumn<bool>("yes");
    const auto at = [](int mo, int d, int h, int mi, int sec) {
      return QDateTime(QDate(2026, mo, d), QTime(h, mi, sec));
    };
    struct Zone {
      const char* row;
      QByteArray zone;
      QDateTime now;
      QTime picked;
      QString skipped;
    };
    const Zone zones[] = {
        {"Santiago", "America/Santiago", at(9, 6, 1, 0, 30), QTime(0, 30), "12:00:00 AM-01:00:00 AM"},
        {"Dublin", "Europe/Dublin", at(3, 29, 2, 0, 20), QTime(1, 59, 50), "01:00:00 AM-02:00:00 AM"},
        {"New York", "America/New_York", at(3, 8, 3, 0, 30), QTime(2, 30), "02:00:00 AM-03:00:00 AM"},
        {"Berlin", "Europe/Berlin", at(3, 29, 3, 10, 0), QTime(2, 0), "02:00:00 AM-03:00:00 AM"},
        {"Beirut", "Asia/Beirut", at(3, 29, 1, 0, 30), QTime(0, 0), "12:00:00 AM-01:00:00 AM"},
        {"Lord Howe", "Australia/Lord_Howe", at(10, 4, 2, 40, 0), QTime(2, 15), "02:00:00 AM-02:30:00 AM"},
        {"Chatham", "Pacific/Chatham", at(9, 27, 3, 50, 0), QTime(3, 44, 59), "02:45:00 AM-03:45:00 AM"},
    };
    for (const Zone& z : zones)
      for (const bool yes : {false, true})
        QTest::newRow(qPrintable(QString(z.row) + ", inside the span, " + (yes ? "Yes" : "No")))
            << z.zone << z.now << z.picked << z.skipped << yes;
    QTest::newRow("Santiago, the first time shown")
        << QByteArray("America/Santiago") << at(9, 6, 1, 0, 30) << QTime(1, 0) << "" << false;
    QTest::newRow("Santiago, the evening before")
        << QByteArray("America/Santiago") << at(9, 6, 1, 0, 30) << QTime(23, 59, 59) << "" << false;
    QTest::newRow("Dublin, the second before the span")
        << QByteArray("Europe/Dublin") << at(3, 29, 2, 0, 20) << QTime(0, 59, 59) << "" << false;
    QTest::newRow("Santiago, a day later")
        << QByteArray("America/Santiago") << at(9, 7, 1, 0, 30) << QTime(0, 30) << "" << false;
    QTest::newRow("UTC, nothing skipped") << QByteArray("UTC") << at(9, 6, 1, 0, 30) << QTime(0, 30) << "" << false;
  }
  void aTimeTheClockSkippedIsAskedAbout() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, now);
    QFETCH(QTime, picked);
    QFETCH(QString, skipped);
    QFETCH(bool, yes);
    if (!testsupport::LocalZone::known(zone)) QSKIP("this system has no zone of that name");
    const testsupport::LocalZone local(zone);
    DischargeFixture f;
    f.db.driver().setClock([now] { return now; });
    const QString before = written(f, kGarcia);
    // The evening before lies behind the server's clock, filed yesterday.
    const QDateTime moment(picked > now.time() ? now.date().addDays(-1) : now.date(), picked, Qt::UTC);
    const bool filed = skipped.isEmpty() || yes;
    if (!onTransfer(f, kGarciaHosp, kGarcia, [&](Transfer& t) {
          typeRoom(t, "NS3-312");
          t.dtpTimeTransfer->setTime(picked);
          QCOMPARE(t.lblTransferDate->text().endsWith(", a time this clock skipped"), !skipped.isEmpty());
          testsupport::queueAnswers({ui::Answer::Yes});
          if (picked > now.time()) testsupport::queueAnswers({ui::Answer::Yes});
          if (!skipped.isEmpty()) testsupport::queueAnswers({yes ? ui::Answer::Yes : ui::Answer::No});
          if (filed) testsupport::queueAnswers({ui::Answer::Ok});
          answerValidation(true);
          t.cmdTransfer[Transfer::SaveNewRoom]->click();
          QCOMPARE(t.isVisible(), !filed);
          if (t.isVisible()) t.cmdTransfer[Transfer::Cancel]->click();
        }))
      return;
    const QList<ui::ShownMessage> shown = testsupport::messages();
    const QString pickedText = picked.toString("hh:mm:ss AP");
    const QString day = now.date().toString("MM/dd/yyyy") + " (today)";
    const QString question =
        "The time of the transfer, " + pickedText + ", was skipped by this workstation's clock on " + day +
        ": it went from " + skipped.section('-', 0, 0) + " straight to " + skipped.section('-', 1, 1) +
        ".\n\nWas the patient moved on " + day + " at " + pickedText + "? Answer No to correct the time.";
    const auto asked =
        std::find_if(shown.begin(), shown.end(), [](const ui::ShownMessage& m) { return m.text.contains("skipped"); });
    QCOMPARE(asked != shown.end(), !skipped.isEmpty());
    if (!skipped.isEmpty()) {
      QCOMPARE(asked->text, question);
      QCOMPARE(asked->buttons, ui::Buttons::YesNo);
      QCOMPARE(asked->defaultButton, ui::Answer::No);
    }
    if (!filed) {
      QCOMPARE(written(f, kGarcia), before);
      return;
    }
    QCOMPARE(lastOf(history(f, kGarcia)),
             "W101-A>NS3-312|" + moment.toString("yyyy-MM-dd HH:mm:ss") + "|4500|DR01|DR|0");
  }

  // A move or a request picked at a time keyed in the hour the workstation's clocks
  // skip or pass twice, the server's clock half an hour on: filed at that day and
  // time, and that day's report lists the move so.
  void aMoveIsFiledAsKeyed_data() {
    testsupport::addKeyedMomentColumns();
    testsupport::addKeyedMomentRows("move");
  }
  void aMoveIsFiledAsKeyed() { transferAsKeyed(false); }
  void aRequestIsFiledAsKeyed_data() {
    testsupport::addKeyedMomentColumns();
    testsupport::addKeyedMomentRows("request");
  }
  void aRequestIsFiledAsKeyed() { transferAsKeyed(true); }

  // A day that turned for the picked time while the dialog stood open (the
  // server's clock moved on) is shown first: nothing is stored on a day the
  // nurse did not see, and the next Save stores the day shown.
  void aDayTurnedWhileOpenIsShownBeforeItIsStored() {
    DischargeFixture f;
    QDateTime now(QDate(2026, 12, 12), QTime(14, 0, 30));
    f.db.driver().setClock([&now] { return now; });
    const QStringList before = history(f, kGarcia);
    if (!onTransfer(f, kGarciaHosp, kGarcia, [&](Transfer& t) {
          typeRoom(t, "NS3-312");
          t.dtpTimeTransfer->setTime(QTime(14, 1, 45));
          QCOMPARE(t.lblTransferDate->text(),
                   QString("not yet come today: dated 12/11/2026 (yesterday) if you confirm"));
          now = now.addSecs(30);
          testsupport::queueAnswers({ui::Answer::Yes, ui::Answer::Ok});
          answerValidation(true);
          t.cmdTransfer[Transfer::SaveNewRoom]->click();
          QVERIFY(t.isVisible());
          QCOMPARE(history(f, kGarcia), before);
          QCOMPARE(testsupport::lastMessage().text,
                   QString("The time picked now falls on 12/12/2026 (today). Please check the time of the transfer "
                           "and save again."));
          QCOMPARE(t.lblTransferDate->text(), QString("dated 12/12/2026 (today)"));
          testsupport::queueAnswers({ui::Answer::Yes, ui::Answer::Ok});
          answerValidation(true);
          t.cmdTransfer[Transfer::SaveNewRoom]->click();
        }))
      return;
    QCOMPARE(lastOf(history(f, kGarcia)), QString("W101-A>NS3-312|2026-12-12 14:01:45|4500|DR01|DR|0"));
  }

  // Each refusal in its place stops the click with the dialog open and nothing written.
  void theRefusals_data() {
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("refusal");  // "" refused silently, the focus kept in the box
    QTest::newRow("no room") << kGarcia << ""
                             << "Please provide a new room.";
    QTest::newRow("blanks only: left to the lookup") << kGarcia << "   "
                                                     << "";
    QTest::newRow("unknown room") << kGarcia << "NS3-399"
                                  << "";
    QTest::newRow("pending requests") << "2612001"
                                      << "NS3-312"
                                      << "Patient can't be transferred at this time. There are still pending "
                                         "requests.";
    QTest::newRow("account closed") << "2612005"
                                    << "NS3-312"
                                    << "The patient's account has already been closed. \r\n\r\nIf you have "
                                       "transactions to make, please notify the Billing staff immediately for "
                                       "further instructions.";
  }
  void theRefusals() {
    QFETCH(QString, idNum);
    QFETCH(QString, room);
    QFETCH(QString, refusal);
    DischargeFixture f;
    const QString hospNum =
        f.connection().open("SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ?", {idNum}).text("HospNum");
    const QString before = written(f, idNum);
    if (!onTransfer(f, hospNum, idNum, [&](Transfer& t) {
          QApplication::setActiveWindow(&t);
          t.cmdTransfer[Transfer::Cancel]->setFocus();
          t.txtNewRoom->setText(room);
          t.cmdTransfer[Transfer::SaveNewRoom]->click();
          QVERIFY(t.isVisible());
          if (refusal.isEmpty()) QCOMPARE(QApplication::focusWidget(), t.txtNewRoom);
          t.cmdTransfer[Transfer::Cancel]->click();
        }))
      return;
    QCOMPARE(texts(testsupport::messages()), refusal.isEmpty() ? QStringList() : QStringList{refusal});
    QCOMPARE(written(f, idNum), before);
    QVERIFY(f.context.ChartWindow);
  }

  // Pending requests do not stop the move where the hospital allows it.
  void pendingRequestsMayBeAllowed() {
    DischargeFixture f;
    f.run("UPDATE PATIENT_DATA..tbHospitalInfo SET IsAllowRoomTransferWithPendingRequest = 1");
    if (!onTransfer(f, "0041201", "2612001", [&](Transfer& t) {
          typeRoom(t, "NS3-312");
          testsupport::queueAnswers({ui::Answer::Yes, ui::Answer::Ok});
          answerValidation(true);
          t.cmdTransfer[Transfer::SaveNewRoom]->click();
        }))
      return;
    QCOMPARE(testsupport::lastMessage().text, QString("Patient successfully transfered to NS3-312."));
    QCOMPARE(roomOf(f, "2612001"), QString("NS3-312"));
  }

  // No to the question closes the dialog; no signature and No to the retry keeps
  // it open. Neither writes, and the chart stays.
  void declining_data() {
    QTest::addColumn<bool>("atQuestion");
    QTest::newRow("the question") << true;
    QTest::newRow("the signature's retry") << false;
  }
  void declining() {
    QFETCH(bool, atQuestion);
    DischargeFixture f;
    const QString before = written(f, kGarcia);
    if (!onTransfer(f, kGarciaHosp, kGarcia, [&](Transfer& t) {
          typeRoom(t, "NS3-312");
          if (atQuestion) {
            testsupport::queueAnswers({ui::Answer::No});
          } else {
            testsupport::queueAnswers({ui::Answer::Yes, ui::Answer::No});
            answerValidation(false);
          }
          t.cmdTransfer[Transfer::SaveNewRoom]->click();
          QCOMPARE(t.isVisible(), !atQuestion);
          if (!atQuestion) t.cmdTransfer[Transfer::Cancel]->click();
        }))
      return;
    if (!atQuestion)
      QCOMPARE(testsupport::lastMessage().text,
               QString("Selected patient will not be transfered to room NS3-312 \r\nAre you sure you want to transfer "
                       "this patient?"));
    QCOMPARE(written(f, kGarcia), before);
    QVERIFY(f.context.ChartWindow);
  }

  // A failure anywhere in the move takes all of it back: the kept bed's release.
  void aFailedMoveLeavesHerWhereSheWas_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("the kept room's release")
        << "CREATE TRIGGER STATION.tgFailRelease BEFORE UPDATE ON tbNurseMaintainedRoom "
           "BEGIN SELECT RAISE(ABORT, 'The disk is full'); END"
        << "The disk is full";
  }
  void aFailedMoveLeavesHerWhereSheWas() {
    QFETCH(QString, fault);
    QFETCH(QString, message);
    DischargeFixture f;
    const QString before = written(f, kGarcia);
    if (!onTransfer(f, kGarciaHosp, kGarcia, [&](Transfer& t) {
          typeRoom(t, "NS3-312");
          f.db.driver().runNative(fault, {});
          testsupport::queueAnswers({ui::Answer::Yes});
          answerValidation(true);
          t.cmdTransfer[Transfer::SaveNewRoom]->click();
          QVERIFY(t.isVisible());
          t.cmdTransfer[Transfer::Cancel]->click();
        }))
      return;
    QCOMPARE(testsupport::lastMessage().text, message + "\n\nPlease notify your IT department.");
    QCOMPARE(written(f, kGarcia), before);
    QVERIFY(!f.connection().inTransaction());
    QVERIFY(f.context.ChartWindow);
  }

  // What the database refuses and the nurse can act on is told as such, without
  // the call to IT: her own room, a bed taken since the room was looked up, a room
  // gone from the file, a stay discharged meanwhile. Nothing is written.
  void aRefusedMoveIsToldAsARefusal_data() {
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("her own room") << "W101-A"
                                  << ""
                                  << "Admission 2612004 already lies in room W101-A.";
    QTest::newRow("the bed taken meanwhile")
        << "NS3-312"
        << "UPDATE PATIENT_DATA.tbPatient SET RoomID = 'NS3-312' WHERE IDNum = '2612006'"
        << "Room NS3-312 is taken by another patient.";
    QTest::newRow("the room gone meanwhile") << "NS3-312"
                                             << "DELETE FROM BUILD_FILE.tbCoRoom WHERE RoomID = 'NS3-312'"
                                             << "Room NS3-312 does not exist.";
    QTest::newRow("discharged meanwhile")
        << "NS3-312"
        << "UPDATE PATIENT_DATA.tbPatient SET DischargeDate = '2026-12-12 09:00:00' WHERE IDNum = '2612004'"
        << "Admission 2612004 is not in the hospital (unknown or discharged).";
  }
  void aRefusedMoveIsToldAsARefusal() {
    QFETCH(QString, room);
    QFETCH(QString, meanwhile);
    QFETCH(QString, refusal);
    DischargeFixture f;
    testsupport::UiTestMode ui;
    const QString before = written(f, kGarcia);
    if (!onTransfer(f, kGarciaHosp, kGarcia, [&](Transfer& t) {
          typeRoom(t, room);
          if (!meanwhile.isEmpty()) f.db.driver().runNative(meanwhile, {});
          testsupport::queueAnswers({ui::Answer::Yes});
          answerValidation(true);
          t.cmdTransfer[Transfer::SaveNewRoom]->click();
          QVERIFY(t.isVisible());
          t.cmdTransfer[Transfer::Cancel]->click();
        }))
      return;
    QCOMPARE(testsupport::lastMessage().text, refusal);
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
    QCOMPARE(written(f, kGarcia), before);
    QVERIFY(!f.connection().inTransaction());
  }

  // Another station's save holds the database longer than this station waits:
  // the nurse is told the bed is being taken, not that the database is locked.
  void aBedBeingTakenElsewhereIsTold() {
    DischargeFixture f;
    testsupport::UiTestMode ui;
    const QString before = written(f, kGarcia);
    // The other station's save, in a program of its own: it holds the admissions' file.
    sqlite3* otherStation = nullptr;
    QCOMPARE(sqlite3_open_v2(QString(f.db.folder() + "/PATIENT_DATA.sqlite").toUtf8().constData(), &otherStation,
                             SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    if (!onTransfer(f, kGarciaHosp, kGarcia, [&](Transfer& t) {
          typeRoom(t, "NS3-312");
          f.connection().setCommandTimeout(1);
          QCOMPARE(sqlite3_exec(otherStation, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
          testsupport::queueAnswers({ui::Answer::Yes});
          answerValidation(true);
          t.cmdTransfer[Transfer::SaveNewRoom]->click();
          sqlite3_exec(otherStation, "ROLLBACK", nullptr, nullptr, nullptr);
          QVERIFY(t.isVisible());
          t.cmdTransfer[Transfer::Cancel]->click();
        }))
      return;
    sqlite3_close(otherStation);
    QCOMPARE(testsupport::lastMessage().text,
             QString("Room NS3-312 is being taken by another station. Please try again in a moment."));
    QCOMPARE(written(f, kGarcia), before);
  }

  // Orders keyed on the chart and not sent are never dropped by the close: the
  // chart stays, its header showing the new room.
  void unsentOrdersKeepTheChartOpen() {
    DischargeFixture f;
    frmFinal& chart = f.openChart(kGarciaHosp, kGarcia);
    ChartFixture::control<ui::FlexGrid>(chart, "mshflexOrders").setTextMatrix(1, 1, "LB");
    QVERIFY(chart.hasUnsentOrders());
    testsupport::onDialog("frmDischargeMenu", [&](QDialog& d) {
      auto& t = dynamic_cast<Transfer&>(d);
      typeRoom(t, "NS3-312");
      testsupport::queueAnswers({ui::Answer::Yes, ui::Answer::Ok, ui::Answer::Ok});
      answerValidation(true);
      t.cmdTransfer[Transfer::SaveNewRoom]->click();
      return d.result();
    });
    chart.cmdNextPatient_Click(4);
    QCOMPARE(roomOf(f, kGarcia), QString("NS3-312"));
    QVERIFY(testsupport::lastMessage().text.startsWith("The chart stays open"));
    QCOMPARE(f.context.ChartWindow, &chart);
    chart.Timer1_Timer();
    QCOMPARE(chart.patient().RoomID, QString("NS3-312"));
    QVERIFY(chart.hasUnsentOrders());
  }

 private:
  static void transferAsKeyed(bool request) {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, keyed);
    if (!testsupport::LocalZone::known(zone)) QSKIP("this system has no zone of that name");
    const testsupport::LocalZone local(zone);
    DischargeFixture f;
    if (request) f.setParameter("DisableRoomTransferNotice", "1");
    // The server's clock is on, still on the day keyed with minutes to spare (the
    // dialog moves it on while it stands open): the move is today's.
    const QDateTime now = std::min(keyed.addSecs(1800), QDateTime(keyed.date(), QTime(23, 55), Qt::UTC));
    f.db.driver().setClock([now] { return now; });
    // A time the workstation's clock skipped is asked about, and Yes files it.
    const bool skippedHere = QString(QTest::currentDataTag()).endsWith("the hour skipped") && zone != "UTC";
    if (!onTransfer(f, kGarciaHosp, kGarcia, [&](Transfer& t) {
          typeRoom(t, "NS3-312");
          t.dtpTimeTransfer->setTime(keyed.time());
          // A request for a time behind the server's clock is one already past.
          QCOMPARE(t.lblTransferDate->text(), "dated " + keyed.toString("MM/dd/yyyy") + " (today)" +
                                                  (request ? ", a time already past" : "") +
                                                  (skippedHere ? ", a time this clock skipped" : ""));
          testsupport::queueAnswers({ui::Answer::Yes});
          if (skippedHere) testsupport::queueAnswers({ui::Answer::Yes});
          testsupport::queueAnswers({ui::Answer::Ok});
          answerValidation(true);
          t.cmdTransfer[Transfer::SaveNewRoom]->click();
        }))
      return;
    const QString at = keyed.toString("yyyy-MM-dd HH:mm:ss");
    if (request) {
      QCOMPARE(lastOf(requests(f, kGarcia)), "NS3-312|" + at + "|4500|DR01");
      return;
    }
    QCOMPARE(lastOf(history(f, kGarcia)), "W101-A>NS3-312|" + at + "|4500|DR01|DR|0");
    const QString text = transferReport(f, keyed.toString("MM/dd/yyyy"), now);
    QVERIFY2(text.contains(keyed.toString("MM/dd/yyyy hh:mm AP")), qPrintable(text));
  }
};

STATION_TEST(RoomTransferTest);
#include "RoomTransferTest.moc"
