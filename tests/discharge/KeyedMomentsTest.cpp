// A moment keyed for the discharge order and on the discharge console is stored and shown as typed, whatever the
// workstation's zone, also in the hour its clocks skip and in the hour they pass twice.
#include "DischargeFixture.h"
#include "LocalZone.h"
#include "TestRegistry.h"
#include "frmDischargeComm.h"
#include "ui/DateTimePicker.h"
#include "ui/FlexGrid.h"
#include "ui/OptionGroup.h"

#include <QDateTimeEdit>
#include <QRadioButton>

namespace {

const QString kStored = "yyyy-MM-dd HH:mm:ss";

// A date column as the server's style 120 writes it.
QString stored(DischargeFixture& f, const QString& column, const QString& table, const QString& idNum) {
  return f.connection()
      .open("SELECT CONVERT(varchar(19), " + column + ", 120) FROM " + table + " WHERE IDNum = ?", {idNum})
      .field(0)
      .value()
      .toString();
}

}  // namespace

class KeyedMomentsTest : public QObject {
  Q_OBJECT

 private slots:
  // The order's and the operation's day and time of KIM, JI-WOO's discharge order.
  void theDischargeOrderStoresItsMomentsAsKeyed_data() {
    testsupport::addKeyedMomentColumns();
    testsupport::addKeyedMomentRows("discharge order");
  }
  void theDischargeOrderStoresItsMomentsAsKeyed() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, keyed);
    if (!testsupport::LocalZone::known(zone)) QSKIP("this system has no zone of that name");
    const testsupport::LocalZone local(zone);
    DischargeFixture f;
    auto w = f.openKim();
    w->optWithOperation->button(0)->click();
    for (ui::DateTimePicker* picker : {w->dtpOrder, w->dtpOrderTime, w->dtpOperation, w->dtpOperTime})
      picker->setValue(keyed);
    answerValidation(true);
    w->Command1_Click(1);
    QCOMPARE(testsupport::lastMessage().text, QString("The discharge order was sent to Billing."));
    const QString notice = "STATION..TBNURSEDISCHARGENOTICE";
    QCOMPARE(stored(f, "OrderedDate", notice, "2612008"), keyed.toString(kStored));
    QCOMPARE(stored(f, "OperationDate", notice, "2612008"), keyed.toString(kStored));
    auto reopened = f.openKim();
    QCOMPARE(reopened->dtpOrder->date(), keyed.date());
    QCOMPARE(reopened->dtpOrderTime->time(), keyed.time());
  }

  // NAVARRO's notice stored with its order, operation and bill-up-to in those hours:
  // each picker shows what is stored, and the notice sent again keeps it.
  void aStoredNoticeIsSentUnchanged_data() {
    testsupport::addKeyedMomentColumns();
    testsupport::addKeyedMomentRows("stored notice");
  }
  void aStoredNoticeIsSentUnchanged() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, keyed);
    if (!testsupport::LocalZone::known(zone)) QSKIP("this system has no zone of that name");
    const testsupport::LocalZone local(zone);
    DischargeFixture f;
    const QDateTime operated = keyed.addSecs(-3600);
    f.run("UPDATE PATIENT_DATA..tbPatient SET AdmDate = '2026-01-02 07:00:00' WHERE IDNum = '2612009'");
    f.run(
        "UPDATE STATION..TBNURSEDISCHARGENOTICE SET OrderedDate = ?, BillUpTo = ?, OperationDate = ?, "
        "Procedures = 'DILATATION AND CURETTAGE' WHERE IDNum = '2612009'",
        {keyed.toString(kStored), keyed.toString(kStored), operated.toString(kStored)});
    auto w = f.openNavarro();
    QCOMPARE(w->dtpOrder->date(), keyed.date());
    QCOMPARE(w->dtpOrderTime->time(), keyed.time());
    QCOMPARE(w->dtpBill->date(), keyed.date());
    QCOMPARE(w->dtpOperation->date(), operated.date());
    QCOMPARE(w->dtpOperTime->time(), operated.time());
    answerValidation(true);
    w->Command1_Click(1);
    QCOMPARE(testsupport::lastMessage().text, QString("The discharge order was sent to Billing."));
    const QString notice = "STATION..TBNURSEDISCHARGENOTICE";
    QCOMPARE(stored(f, "OrderedDate", notice, "2612009"), keyed.toString(kStored));
    QCOMPARE(stored(f, "BillUpTo", notice, "2612009"), keyed.toString(kStored));
    QCOMPARE(stored(f, "OperationDate", notice, "2612009"), operated.toString(kStored));
  }

  // The discharge keyed on the console, for a stay admitted early in the year.
  void theConsoleDischargesAtTheMomentKeyed_data() {
    testsupport::addKeyedMomentColumns();
    testsupport::addKeyedMomentRows("discharge");
  }
  void theConsoleDischargesAtTheMomentKeyed() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, keyed);
    if (!testsupport::LocalZone::known(zone)) QSKIP("this system has no zone of that name");
    const testsupport::LocalZone local(zone);
    DischargeFixture f;
    f.run("UPDATE PATIENT_DATA..tbPatient SET AdmDate = '2026-01-02 07:00:00' WHERE IDNum = '2612022'");
    discharge::frmDischargeComm console(f.context);
    console.Form_Load();
    console.show();
    for (int row = 1; row < console.mshFlexDcrList->rows(); ++row)
      if (console.mshFlexDcrList->textMatrix(row, 1) == "2612022") console.mshFlexDcrList->setRow(row);
    console.mshFlexDcrList_DblClick();
    console.optDisposition->button(discharge::frmDischargeComm::Discharged)->click();
    console.dtpDCR->setDate(keyed.date());
    console.dtpDCR->setTime(keyed.time());
    QCOMPARE(console.dtpDCR->time(), keyed.time());
    testsupport::queueAnswers({ui::Answer::Yes, ui::Answer::Ok});
    answerValidation(true);
    console.lblExit_Click(discharge::frmDischargeComm::SaveDischarge);
    QCOMPARE(testsupport::lastMessage().text, QString("Patient successfully discharged."));
    QCOMPARE(stored(f, "DischargeDate", "PATIENT_DATA..tbPatient", "2612022"), keyed.toString(kStored));
  }
};

STATION_TEST(KeyedMomentsTest);
#include "KeyedMomentsTest.moc"
