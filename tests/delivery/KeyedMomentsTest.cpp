// A moment keyed in a date box and a time box of the delivery record or of the
// labour window is stored and shown as typed, whatever the workstation's zone,
// also in the hour its clocks skip and in the hour they pass twice.
#include "DeliveryFixture.h"
#include "LocalZone.h"
#include "TestRegistry.h"
#include "frmLabor.h"
#include "frmLaborComm.h"
#include "ui/DateTimePicker.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"

#include <QApplication>
#include <QCheckBox>
#include <optional>

namespace {

const QString kStored = "yyyy-MM-dd HH:mm:ss";

// A date column of the first row `from` reads, as the server's style 120 writes it.
QString storedText(DeliveryFixture& f, const QString& column, const QString& from) {
  return f.connection().open("SELECT CONVERT(varchar(19), " + column + ", 120) " + from).field(0).value().toString();
}

// Keys a day and a time as a nurse does, the date first.
void key(ui::DateTimePicker* date, ui::DateTimePicker* time, const QDateTime& keyed) {
  date->setDate(keyed.date());
  time->setTime(keyed.time());
}

// The day of a date picker and the time of a time picker, as one wall-clock value.
QDateTime shown(const ui::DateTimePicker* date, const ui::DateTimePicker* time) {
  return QDateTime(date->date(), time->time(), Qt::UTC);
}

}  // namespace

class KeyedMomentsTest : public QObject {
  Q_OBJECT

 private slots:
  // The delivery, the operation's start and its end of record 2 of 2612005.
  void theDeliveryRecordStoresItsMomentsAsKeyed_data() {
    testsupport::addKeyedMomentColumns();
    testsupport::addKeyedMomentRows("delivery record");
  }
  void theDeliveryRecordStoresItsMomentsAsKeyed() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, keyed);
    if (!testsupport::LocalZone::known(zone)) QSKIP("this system has no zone of that name");
    const testsupport::LocalZone local(zone);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    {
      auto w = f.open(DeliveryFixture::forceps());
      key(w->dtpDel[0], w->dtpDel[1], keyed);
      key(w->dtpDel[2], w->dtpOperation[1], keyed);
      key(w->dtpDel[3], w->dtpOperation[2], keyed.addSecs(3600));
      answerValidation(true);
      w->cmdOption[0]->click();
      QCOMPARE(testsupport::lastMessage().text, QString("Data Successfully Saved!"));
    }
    const QString record = "FROM STATION..tbDRMasterFile WHERE DeliveryNum = 2";
    QCOMPARE(storedText(f, "DateofDelivery", record), keyed.toString(kStored));
    QCOMPARE(storedText(f, "operationstart", record), keyed.toString(kStored));
    QCOMPARE(storedText(f, "operationend", record), keyed.addSecs(3600).toString(kStored));

    // Opened again, the record shows what was keyed.
    auto again = f.open(DeliveryFixture::forceps());
    QCOMPARE(again->dtpDel[0]->date(), keyed.date());
    QCOMPARE(again->dtpDel[1]->time(), keyed.time());
    QCOMPARE(again->dtpOperation[1]->time(), keyed.time());
    QCOMPARE(again->dtpDel[3]->date(), keyed.addSecs(3600).date());
    QCOMPARE(again->dtpOperation[2]->time(), keyed.addSecs(3600).time());
  }

  // An end keyed on the start's day is not refused for lying before a start keyed
  // in those hours, and one before it still is.
  void theOperationsEndIsWeighedAgainstTheStartAsKeyed_data() {
    testsupport::addKeyedMomentColumns();
    testsupport::addKeyedMomentRows("operation end");
  }
  void theOperationsEndIsWeighedAgainstTheStartAsKeyed() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, keyed);
    if (!testsupport::LocalZone::known(zone)) QSKIP("this system has no zone of that name");
    const testsupport::LocalZone local(zone);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.open(DeliveryFixture::forceps());
    key(w->dtpDel[2], w->dtpOperation[1], keyed);
    // On the next day any end time passes; moved to the start's day, the time is kept.
    w->dtpDel[3]->setDate(keyed.date().addDays(1));
    w->dtpOperation[2]->setTime(keyed.time().addSecs(-600));
    w->dtpDel[3]->setDate(keyed.date());
    QCOMPARE(w->dtpDel[3]->date(), keyed.date());
    // Ten minutes before the start is refused: the end keeps the time it had.
    QCOMPARE(w->dtpOperation[2]->time(), keyed.time().addSecs(-600));
    w->dtpOperation[2]->setTime(keyed.time().addSecs(-60));
    QCOMPARE(w->dtpOperation[2]->time(), keyed.time().addSecs(-600));
    w->dtpOperation[2]->setTime(keyed.time().addSecs(60));
    QCOMPARE(w->dtpOperation[2]->time(), keyed.time().addSecs(60));
  }

  // The start of labour of 2612009; the labour list shows it.
  void theStartOfLabourIsStoredAsKeyed_data() {
    testsupport::addKeyedMomentColumns();
    testsupport::addKeyedMomentRows("labour start");
  }
  void theStartOfLabourIsStoredAsKeyed() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, keyed);
    if (!testsupport::LocalZone::known(zone)) QSKIP("this system has no zone of that name");
    const testsupport::LocalZone local(zone);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    tagInLabour(f, keyed, std::nullopt);
    QCOMPARE(storedText(f, "STARTEDLABOR", kCurrentLabour), keyed.toString(kStored));
    QVERIFY(f.connection().open("SELECT ENDLABOR " + kCurrentLabour).field(0).isNull());
    frmLaborComm list(f.context);
    list.Form_Load();
    QStringList starts;
    for (int row = 1; row < list.mshflexLabor->rows(); ++row) starts << list.mshflexLabor->textMatrix(row, 2);
    QVERIFY2(starts.contains(keyed.toString("MM/dd/yyyy hh:mm AP")), qPrintable(starts.join(';')));
  }

  // An end an hour after a start, the end keyed in those hours.
  void theEndOfLabourIsStoredAsKeyed_data() {
    testsupport::addKeyedMomentColumns();
    testsupport::addKeyedMomentRows("labour end");
  }
  void theEndOfLabourIsStoredAsKeyed() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, keyed);
    if (!testsupport::LocalZone::known(zone)) QSKIP("this system has no zone of that name");
    const testsupport::LocalZone local(zone);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    tagInLabour(f, keyed.addSecs(-3600), keyed);
    QCOMPARE(storedText(f, "STARTEDLABOR", kCurrentLabour), keyed.addSecs(-3600).toString(kStored));
    QCOMPARE(storedText(f, "ENDLABOR", kCurrentLabour), keyed.toString(kStored));
  }

  // Record 2 of 2612005 stored with its moments in those hours, opened and saved
  // unchanged: each picker shows what is stored and the record keeps it.
  void aStoredDeliveryRecordIsSavedUnchanged_data() {
    testsupport::addKeyedMomentColumns();
    testsupport::addKeyedMomentRows("stored delivery record");
  }
  void aStoredDeliveryRecordIsSavedUnchanged() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, keyed);
    if (!testsupport::LocalZone::known(zone)) QSKIP("this system has no zone of that name");
    const testsupport::LocalZone local(zone);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    const QDateTime end = keyed.addSecs(3600);
    f.run(
        "UPDATE STATION..tbDRMasterFile SET DateofDelivery = ?, operationstart = ?, operationend = ? "
        "WHERE DeliveryNum = 2",
        {keyed.toString(kStored), keyed.toString(kStored), end.toString(kStored)});
    auto w = f.open(DeliveryFixture::forceps());
    QCOMPARE(shown(w->dtpDel[0], w->dtpDel[1]), keyed);
    QCOMPARE(shown(w->dtpDel[2], w->dtpOperation[1]), keyed);
    QCOMPARE(shown(w->dtpDel[3], w->dtpOperation[2]), end);
    answerValidation(true);
    w->cmdOption[0]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Data Successfully Saved!"));
    const QString record = "FROM STATION..tbDRMasterFile WHERE DeliveryNum = 2";
    QCOMPARE(storedText(f, "DateofDelivery", record), keyed.toString(kStored));
    QCOMPARE(storedText(f, "operationstart", record), keyed.toString(kStored));
    QCOMPARE(storedText(f, "operationend", record), end.toString(kStored));
  }

  // A labour stored with its start and end in those hours, opened and saved again.
  void aStoredLabourIsSavedUnchanged_data() {
    testsupport::addKeyedMomentColumns();
    testsupport::addKeyedMomentRows("stored labour");
  }
  void aStoredLabourIsSavedUnchanged() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, keyed);
    if (!testsupport::LocalZone::known(zone)) QSKIP("this system has no zone of that name");
    const testsupport::LocalZone local(zone);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    const QDateTime start = keyed.addSecs(-3600);
    tagInLabour(f, QDateTime(QDate(2026, 12, 9), QTime(8, 0), Qt::UTC), std::nullopt);
    f.run("UPDATE STATION..TBMOTHERLABOR SET STARTEDLABOR = ?, ENDLABOR = ? WHERE IDNUM = '2612009' AND PREVIOUS = 0",
          {start.toString(kStored), keyed.toString(kStored)});
    frmLabor w(f.context, "2612009", "Mother in Labor - NAVARRO, CECILIA");
    w.Form_Load();
    QCOMPARE(shown(w.DTPicker1[0], w.DTPicker1[1]), start);
    QCOMPARE(shown(w.DTPicker1[2], w.DTPicker1[3]), keyed);
    QVERIFY(w.chkEnded->isChecked());
    testsupport::queueAnswers({ui::Answer::Yes});
    answerValidation(true);
    w.Save();
    QCOMPARE(testsupport::lastMessage().text, QString("Mother successfully tagged as in labor."));
    QCOMPARE(storedText(f, "STARTEDLABOR", kCurrentLabour), start.toString(kStored));
    QCOMPARE(storedText(f, "ENDLABOR", kCurrentLabour), keyed.toString(kStored));
  }

  // The stored chart of 2612003's caesarean timed from those hours, opened and
  // saved unchanged: the days and times shown and kept are the stored ones.
  void aStoredOperationChartIsSavedUnchanged_data() {
    testsupport::addKeyedMomentColumns();
    testsupport::addKeyedMomentRows("stored operation chart");
  }
  void aStoredOperationChartIsSavedUnchanged() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, keyed);
    if (!testsupport::LocalZone::known(zone)) QSKIP("this system has no zone of that name");
    const testsupport::LocalZone local(zone);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    f.run("UPDATE PATIENT_DATA..tbPatient SET AdmDate = '2026-01-02 07:00:00' WHERE IDNum = '2612003'");
    // In, anaesthesia, incision, closure and out, ten minutes apart from the time keyed.
    const QStringList columns{"PatientIn", "AnesthesiaTime", "OperationTime1", "OperationTime2", "PatientOut"};
    const auto moment = [&keyed](qsizetype step) { return keyed.addSecs(step * 600); };
    const auto time = [](const QDateTime& at) { return "1900-01-01 " + at.toString("HH:mm:ss"); };
    for (qsizetype step = 0; step < columns.size(); ++step)
      f.run("UPDATE STATION..tbDRChart SET " + columns[step] + " = ? WHERE OPERATINGNUM = 4", {time(moment(step))});
    const QDateTime out = moment(columns.size() - 1);
    f.run("UPDATE STATION..tbDRChart SET OperationDate = ?, OperationDateEnd = ? WHERE OPERATINGNUM = 4",
          {keyed.date().toString("yyyy-MM-dd"), out.date().toString("yyyy-MM-dd")});
    auto w = f.openCaesarean();
    const ui::DateTimePicker* shownTimes[] = {w->dtpOperation[7], w->dtpOperation[4], w->dtpOperation[1],
                                              w->dtpOperation[2], w->dtpOperation[8]};
    QCOMPARE(w->dtpOp->date(), keyed.date());
    QCOMPARE(w->dtpOut->date(), out.date());
    for (qsizetype step = 0; step < columns.size(); ++step) QCOMPARE(shownTimes[step]->time(), moment(step).time());
    answerValidation(true);
    QVERIFY(w->SaveOperationChart());
    QCOMPARE(testsupport::lastMessage().text, QString("Details of operation saved."));
    const QString chart = "FROM STATION..tbDRChart WHERE OPERATINGNUM = 4";
    QCOMPARE(storedText(f, "OperationDate", chart), keyed.date().startOfDay(Qt::UTC).toString(kStored));
    QCOMPARE(storedText(f, "OperationDateEnd", chart), out.date().startOfDay(Qt::UTC).toString(kStored));
    for (qsizetype step = 0; step < columns.size(); ++step)
      QCOMPARE(storedText(f, columns[step], chart), time(moment(step)));
  }

  // Keys typed into the labour window's start date or the delivery record's date of
  // delivery and left by Return or Tab, then saved: a day the month does not have is
  // refused in words and the stored day is the one shown, never the pickers' least day;
  // a time with one AM/PM letter is stored as that half of the day (before the end,
  // which counts unticked and lies a minute after the start as loaded).
  void typedKeysAreStoredAsShownOrRefused_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("tab");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("said");
    for (const bool tab : {false, true}) {
      const QString by = tab ? ", Tab" : ", Return";
      QTest::newRow(qPrintable("labour, 02/30" + by))
          << "labour"
          << "02302026" << tab << "2026-12-12 09:30:00"
          << "There is no 02/30/2026: February 2026 has 28 days. The date stays 12/12/2026.";
      QTest::newRow(qPrintable("labour, 07:45 a" + by)) << "labour time"
                                                        << "074500a" << tab << "2026-12-12 07:45:00" << QString();
      QTest::newRow(qPrintable("delivery, 02/31" + by))
          << "delivery"
          << "02312026" << tab << "2026-12-11 08:20:00"
          << "There is no 02/31/2026: February 2026 has 28 days. The date stays 12/11/2026.";
      QTest::newRow(qPrintable("delivery, 04/31" + by))
          << "delivery"
          << "04312026" << tab << "2026-12-11 08:20:00"
          << "There is no 04/31/2026: April 2026 has 30 days. The date stays 12/11/2026.";
    }
  }
  void typedKeysAreStoredAsShownOrRefused() {
    QFETCH(QString, window);
    QFETCH(QString, keys);
    QFETCH(bool, tab);
    QFETCH(QString, stored);
    QFETCH(QString, said);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    QStringList told;
    const auto typeInto = [&](QWidget& w, QWidget* box) {
      w.show();
      w.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&w));
      box->setFocus(Qt::TabFocusReason);
      ui::MsgBox::clearShown();
      QTest::keyClicks(box, keys);
      QTest::keyClick(box, tab ? Qt::Key_Tab : Qt::Key_Return);
      if (tab && QApplication::focusWidget() == box) QTest::keyClick(box, Qt::Key_Tab);
      for (const ui::ShownMessage& message : ui::MsgBox::shown()) told << message.text;
    };
    if (window.startsWith("labour")) {
      frmLabor w(f.context, "2612009", "Mother in Labor - NAVARRO, CECILIA");
      w.Form_Load();
      typeInto(w, window == "labour" ? w.DTPicker1[0] : w.DTPicker1[1]);
      answerValidation(true);
      w.Save();
      QCOMPARE(testsupport::lastMessage().text, QString("Mother successfully tagged as in labor."));
      QCOMPARE(storedText(f, "STARTEDLABOR", kCurrentLabour), stored);
    } else {
      const QString record = "FROM STATION..tbDRMasterFile WHERE DeliveryNum = 2";
      f.run("UPDATE STATION..tbDRMasterFile SET DateofDelivery = ? WHERE DeliveryNum = 2",
            {QDateTime::fromString(stored, kStored)});
      auto w = f.open(DeliveryFixture::forceps());
      typeInto(*w, w->dtpDel[0]);
      answerValidation(true);
      w->cmdOption[0]->click();
      QCOMPARE(testsupport::lastMessage().text, QString("Data Successfully Saved!"));
      QCOMPARE(storedText(f, "DateofDelivery", record), stored);
    }
    QCOMPARE(told, said.isEmpty() ? QStringList() : QStringList{said});
  }

 private:
  const QString kCurrentLabour = "FROM STATION..TBMOTHERLABOR WHERE IDNUM = '2612009' AND ISNULL(PREVIOUS, 0) = 0";

  // Tags 2612009 in labour from `start`, ended at `end` where one is given.
  static void tagInLabour(DeliveryFixture& f, const QDateTime& start, const std::optional<QDateTime>& end) {
    frmLabor w(f.context, "2612009", "Mother in Labor - NAVARRO, CECILIA");
    w.Form_Load();
    key(w.DTPicker1[0], w.DTPicker1[1], start);
    if (end) {
      w.chkEnded->setChecked(true);
      key(w.DTPicker1[2], w.DTPicker1[3], *end);
    }
    answerValidation(true);
    w.Save();
    QCOMPARE(testsupport::lastMessage().text, QString("Mother successfully tagged as in labor."));
  }
};

STATION_TEST(KeyedMomentsTest);
#include "KeyedMomentsTest.moc"
