/*
 * Checks how LoadHospitalInfo fills the station's settings from the hospital row, the nursing row
 * and the parameter table, and what is left when one of them is damaged. Many tests load twice:
 * the first load puts known values in place, then the data is spoiled, and the second load shows
 * which settings fall back and which keep their earlier value. The diagnostic log is the second
 * witness, because the loader reports trouble there instead of throwing. It has to be removed
 * before the load under test, or older lines would count.
 */
#include "HospitalSettings.h"
#include "SystemParameters.h"
#include "TestRegistry.h"
#include "TestStation.h"
#include "db/DateText.h"
#include "db/DiagnosticLog.h"

#include <QFile>
#include <QTest>

namespace {

// A complete tbHospitalInfo row; every Boolean on, so a column that fails to load shows as False.
const QString kHospitalRow =
    "INSERT INTO PATIENT_DATA..tbHospitalInfo VALUES ('ST. AGATHA HOSPITAL', '1 Main Road', 1, 'MTS01', 1, "
    "'555-0100', 'ZORPA', '111-222', 1, 1, 1, 1, 1, 1, 1, 1, '2026-03-04 17:30:00', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, "
    "1, 1, 12.5, 7.25, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 'SAH', 'Annex', '555-0101')";
// Without a column list the values go in by position, one for each column, so a change to the
// table must be matched here. The 25 is AssessmentMaxItems.
const QString kNursingRow = "INSERT INTO STATION..tbNursing_Settings VALUES (1, 1, 1, 1, 1, 1, 1, 25, 1, 1, 0, 0)";

// A missing file reads as empty text, which is right for these tests: no log means that nothing
// was reported.
QString logText() {
  QFile log(diag::logFilePath());
  return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// The settings a test changes, by column name.
QVariant setting(const HospitalSettings& h, const QString& column) {
  // A data row may only name a column listed here. Another one falls through to an invalid
  // QVariant, and the comparison would then say nothing about the setting.
  if (column == "TinNo") return h.TinNo;
  if (column == "PhoneNum") return h.PhoneNum;
  if (column == "clientname") return h.ClientName;
  if (column == "isstat") return h.isstat;
  if (column == "IsShowAmount") return h.IsShowAmount;
  if (column == "CashStatRate") return h.CashStatRate;
  if (column == "CutoffClearanceTime") return h.CutoffClearanceTime;
  // Widened from 16 bits to int, the type of the expected value in the data row.
  if (column == "PSIOxygenComputationType") return int(h.PSIOxygenComputationType);
  if (column == "Bygeneric") return h.Bygeneric;
  return {};
}

}  // namespace

class HospitalSettingsTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT

 private slots:
  void init() {
    setUpStation();
    run(kHospitalRow);
    run(kNursingRow);
    // Removed last, so that lines written while the station was set up cannot be taken for the
    // loader's.
    QFile::remove(diag::logFilePath());
  }
  void cleanup() { tearDownStation(); }

  void completeRowsLoadEveryColumn() {
    LoadHospitalInfo(*ctx_);
    const HospitalSettings& h = ctx_->Hospital;
    QVERIFY2(!logText().contains("not loaded"), qPrintable(logText()));
    QCOMPARE(h.Company, QString("ST. AGATHA HOSPITAL"));
    QCOMPARE(h.Address1, QString("1 Main Road"));
    QCOMPARE(h.MTSServerName, QString("MTS01"));
    QCOMPARE(h.PhoneNum, QString("555-0100"));
    QCOMPARE(h.ClientName, QString("ZORPA"));
    QCOMPARE(h.TinNo, QString("111-222"));
    QCOMPARE(h.CutoffClearanceTime, db::wallClock(QDate(2026, 3, 4), QTime(17, 30)));
    QCOMPARE(h.PSIOxygenComputationType, qint16(1));
    QCOMPARE(h.CashStatRate, 12.5);
    QCOMPARE(h.chargeStatRate, 7.25);
    QVERIFY(h.Bygeneric && h.IsNursePrint && h.isstat && h.isORTechPrint && h.IsAllowNurseToDischarge);
    QCOMPARE(h.AssessmentMaxItems, qint16(25));
    QVERIFY(h.EnableMotherLabor && h.NurseResultDispositionOnly && h.DRShowLabSpecimen);
  }

  // Without a row the two kinds of setting part ways: most switches tested go to False, while
  // texts, rates, the cut-off time and Bygeneric keep what the earlier load gave them. The first
  // load is needed to tell a kept value from a default.
  void emptyHospitalTableTurnsSwitchesOffAndKeepsTheRest() {
    LoadHospitalInfo(*ctx_);
    run("DELETE PATIENT_DATA..tbHospitalInfo");
    run("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('DRShowCF4', '1', 1)");
    LoadHospitalInfo(*ctx_);
    const HospitalSettings& h = ctx_->Hospital;
    QVERIFY(!h.isstat && !h.IsShowAmount && !h.isORTechPrint);
    QCOMPARE(h.PSIOxygenComputationType, qint16(0));
    QVERIFY2(h.Bygeneric, "Bygeneric keeps the value of the earlier load");
    QCOMPARE(h.Company, QString("ST. AGATHA HOSPITAL"));
    QCOMPARE(h.ClientName, QString("ZORPA"));
    QCOMPARE(h.CashStatRate, 12.5);
    QCOMPARE(h.CutoffClearanceTime, db::wallClock(QDate(2026, 3, 4), QTime(17, 30)));
    // The nursing settings and the parameters still load.
    QCOMPARE(h.AssessmentMaxItems, qint16(25));
    QVERIFY(h.EnableMotherLabor);
    QVERIFY(ctx_->Parameters.ShowCF4());
    QVERIFY2(logText().contains("tbHospitalInfo has no row"), qPrintable(logText()));
  }

  void onlyTheFirstRowCounts() {
    // Each value differs from the first row, so reading on to this one would show at once in the
    // company, the site code and the stat switch.
    run("INSERT INTO PATIENT_DATA..tbHospitalInfo (Company, clientname, isstat) VALUES ('SECOND ROW', 'TUVO', 0)");
    run("INSERT INTO STATION..tbNursing_Settings (EnableMotherLabor, AssessmentMaxItems) VALUES (0, 3)");
    LoadHospitalInfo(*ctx_);
    QCOMPARE(ctx_->Hospital.Company, QString("ST. AGATHA HOSPITAL"));
    QCOMPARE(ctx_->Hospital.ClientName, QString("ZORPA"));
    QVERIFY(ctx_->Hospital.isstat);
    QCOMPARE(ctx_->Hospital.AssessmentMaxItems, qint16(25));
  }

  // The expected value is either a fallback or what kHospitalRow held, since a good load comes
  // first. The logged column matters too: a Null TinNo is ordinary and stays silent, while a Null
  // PhoneNum is reported.
  void eachColumnIsTolerantOnItsOwn_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<bool>("logged");
    QTest::newRow("TinNo Null gives empty text") << "TinNo" << QVariant() << QVariant(QString("")) << false;
    QTest::newRow("PhoneNum Null keeps the previous text")
        << "PhoneNum" << QVariant() << QVariant(QString("555-0100")) << true;
    QTest::newRow("isstat Null gives False") << "isstat" << QVariant() << QVariant(false) << true;
    QTest::newRow("CashStatRate Null keeps the previous rate")
        << "CashStatRate" << QVariant() << QVariant(12.5) << true;
    QTest::newRow("cut-off time Null keeps the previous time")
        << "CutoffClearanceTime" << QVariant() << QVariant(db::wallClock(QDate(2026, 3, 4), QTime(17, 30))) << true;
    QTest::newRow("a word in a Boolean column gives False")
        << "IsShowAmount" << QVariant("maybe") << QVariant(false) << true;
    // As a Boolean, anything but 0 is True, so -1 counts as on and is not reported.
    QTest::newRow("any other number is True") << "IsShowAmount" << QVariant(-1) << QVariant(true) << false;
    // 70000 does not fit in 16 bits. Cutting it down would give 70000 - 65536 = 4464, a believable
    // but wrong type; the loader has to give 0 and log it.
    QTest::newRow("16-bit overflow gives 0") << "PSIOxygenComputationType" << QVariant(70000) << QVariant(0) << true;
    QTest::newRow("Bygeneric Null keeps its value") << "Bygeneric" << QVariant() << QVariant(true) << true;
    QTest::newRow("site code kept with its blank and case")
        << "clientname" << QVariant("zorpa ") << QVariant(QString("zorpa ")) << false;
  }
  void eachColumnIsTolerantOnItsOwn() {
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, expected);
    QFETCH(bool, logged);
    LoadHospitalInfo(*ctx_);
    // Only the second load may be judged, as the next assertions look for a line about this one
    // column or for its absence.
    QFile::remove(diag::logFilePath());
    // Beneath the driver: the server would refuse a word in a number column, but a reader must still cope.
    db_->driver().runNative("UPDATE PATIENT_DATA.tbHospitalInfo SET " + column + " = ?", {stored});
    LoadHospitalInfo(*ctx_);
    QCOMPARE(setting(ctx_->Hospital, column), expected);
    QCOMPARE(logText().contains("tbHospitalInfo." + column + " not loaded"), logged);
    // The columns after the failing one still load.
    QVERIFY(ctx_->Hospital.isORTechPrint);
    QCOMPARE(ctx_->Hospital.Company, QString("ST. AGATHA HOSPITAL"));
  }

  void missingColumnIsSkippedAndLogged() {
    db_->driver().runNative("ALTER TABLE STATION.tbNursing_Settings DROP COLUMN ShowPrecautions", {});
    // The column was dropped beneath the driver, which has to be told before the next query relies
    // on the table's layout.
    db_->driver().schemaChanged();
    LoadHospitalInfo(*ctx_);
    QVERIFY(!ctx_->Hospital.ShowPrecautions);
    QVERIFY(ctx_->Hospital.NoRequestingAfterFinalNotice);
    QVERIFY2(logText().contains("tbNursing_Settings.ShowPrecautions not loaded"), qPrintable(logText()));
  }

  // The second load is called without a guard, so an exception from either missing table would
  // fail the test. The nursing settings lie between the two failures and must still arrive.
  void unreadableTablesAndParametersAreLoggedNotThrown() {
    LoadHospitalInfo(*ctx_);
    run("DROP TABLE PATIENT_DATA..tbHospitalInfo");
    run("DROP TABLE STATION..tbNurseSetup");
    LoadHospitalInfo(*ctx_);
    QVERIFY(!ctx_->Hospital.isstat);
    QVERIFY(ctx_->Hospital.EnableMotherLabor);
    QVERIFY2(ctx_->Parameters.ClinicalAssessmentRateByAccomodation(), "parameters reset to their defaults");
    QCOMPARE(ctx_->Parameters.ClinicalAssessmentRate(), QString("A"));
    const QString logged = logText();
    QVERIFY2(logged.contains("tbHospitalInfo could not be read"), qPrintable(logged));
    QVERIFY2(logged.contains("system parameters not fully loaded"), qPrintable(logged));
  }

  void closedConnectionLeavesEverySwitchOff() {
    LoadHospitalInfo(*ctx_);
    // The new user has connection settings but is not logged in here. The context and its Hospital
    // values live on, which is why the company name survives while the switches and the item limit
    // drop to False and 0.
    ctx_->CurrentUser =
        std::make_unique<components::CurrentUser>(components::ConnectionSettings::embedded(db_->folder()));
    LoadHospitalInfo(*ctx_);
    QVERIFY(!ctx_->Hospital.isstat && !ctx_->Hospital.EnableMotherLabor);
    QCOMPARE(ctx_->Hospital.AssessmentMaxItems, qint16(0));
    QCOMPARE(ctx_->Hospital.Company, QString("ST. AGATHA HOSPITAL"));
    QVERIFY(ctx_->Parameters.ClinicalAssessmentRateByAccomodation());
    QVERIFY2(logText().contains("tbNursing_Settings could not be read"), qPrintable(logText()));
  }

  void demoHospitalLoads() {
    // A database and context of its own, apart from the fixture's. The context is declared second
    // and so destroyed first, which releases the user it took over before the database goes.
    testsupport::TestDatabase demo(true);
    StationContext context;
    context.CurrentUser = demo.takeUser();
    LoadHospitalInfo(context);
    QCOMPARE(context.Hospital.Company, QString("BAGONG UMAGA MEDICAL CENTER"));
    QCOMPARE(context.Hospital.ClientName, QString("DEMO"));
    QVERIFY(context.Hospital.EnableMotherLabor && context.Hospital.IsAllowNurseToDischarge);
    QCOMPARE(context.Parameters.DefaultDosage(), QString("1 TAB"));
    QVERIFY(context.Parameters.EnableChartEntry());
    QVERIFY2(!context.Parameters.ShowCF4(), "the only DRShowCF4 row with 1 is inactive");
    // Checks for the loader's name rather than one message, so any complaint it signs about the
    // demo data fails the test.
    QVERIFY2(!logText().contains("LoadHospitalInfo"), qPrintable(logText()));
  }
};
STATION_TEST(HospitalSettingsTest);
#include "HospitalSettingsTest.moc"
