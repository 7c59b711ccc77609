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
