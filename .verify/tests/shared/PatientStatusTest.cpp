/*
 * Runs the yes-or-no checks and small lookups on a patient's stay against a database of demo
 * patients, and compares each answer with the one expected. A test takes a stay from the demo
 * data, sometimes changes one column with run(), then calls the check with the shared context
 * ctx_. Checks on the account take a ChartPatient built by stay(), while the others take the bare
 * stay number. Where it matters, a test also looks at the messages collected while a UiTestMode
 * object is alive, or at the diagnostic log. Stay numbers that end in B are out-patient visits,
 * the rest are admissions.
 */
#include "components/PatientSearch.h"
#include "ChartPatient.h"
#include "PatientStatus.h"
#include "SystemParameters.h"
#include "TestRegistry.h"
#include "TestStation.h"
#include "TestUi.h"
#include "db/DbError.h"
#include "db/DiagnosticLog.h"

#include <QFile>
#include <QTest>

// Checks against the demo patients (see db/README.md) and small changes to them.
class PatientStatusTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT

 private slots:
  // Qt Test calls init and cleanup around every data row, not just around every test function. A
  // row that overwrites a billing date or drops a table therefore leaves nothing behind for the
  // next one, and the rows can be read and reordered independently.
  void init() {
    setUpStation(true);
    ctx_->PatientSearch = std::make_unique<components::PatientSearch>();
    ctx_->PatientSearch->InitConnection(ctx_->connection(), "HISAPP01");
  }
  void cleanup() { tearDownStation(); }

  // The chart patient of a stay, as the chart hands it to its gates.
  ChartPatient stay(const QString& idNum) {
    // The kind of stay is read from the number alone: 2612103B is looked up among the visits and
    // gets type O, 2612005 among the admissions and gets type I. Although it stands among the
    // private slots, Qt Test does not run this helper as a test, because it takes an argument and
    // returns a value.
    const bool visit = idNum.endsWith('B');
    const db::Recordset r =
        ctx_->connection().open(visit ? "SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"
                                      : "SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ?",
                                {idNum});
    ChartPatient patient;
    patient.IDNum = idNum;
    // A stay that is not on file still yields a ChartPatient with its number and type, only
    // without a hospital number. The "stay not on file" row depends on this to reach the check at
    // all.
    patient.HospNum = r.eof() ? QString() : r.text("HospNum");
    patient.PatientType = visit ? "O" : "I";
    return patient;
  }

  void accountClosedFollowsTheChartPatient_data() {
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QVariant>("billed");  // stored into the stay's BillingDate first
    QTest::addColumn<bool>("closed");
    // A marker that leaves the stored date as it is. It has to be a value of its own, because an
    // empty QVariant already means that Null is to be written.
    const QVariant keep("keep");
    QTest::newRow("billed admission") << "2612005" << keep << true;
    QTest::newRow("open admission") << "2612001" << keep << false;
    QTest::newRow("billed visit") << "2612103B" << keep << true;
    QTest::newRow("open visit") << "2612101B" << keep << false;
    QTest::newRow("released and billed emergency visit") << "2612105B" << keep << true;
    // These rows take a stay that counts as closed and replace its billing date. Null, 0 and
    // midnight of the zero date all mean not billed, while noon of that same day is a real billing
    // date. The whole value decides, so comparing the day alone would turn the noon row's answer
    // around.
    QTest::newRow("billing date Null") << "2612005" << QVariant() << false;
    QTest::newRow("billing date 0") << "2612005" << QVariant(0) << false;
    QTest::newRow("billing date the zero date") << "2612005" << QVariant("1900-01-01 00:00:00") << false;
    QTest::newRow("billing date on New Year's Day 1900 at noon")
        << "2612005" << QVariant("1900-01-01 12:00:00") << true;
    QTest::newRow("stay not on file") << "2699999" << keep << false;
  }
  void accountClosedFollowsTheChartPatient() {
    QFETCH(QString, idNum);
    QFETCH(QVariant, billed);
    QFETCH(bool, closed);
    testsupport::UiTestMode ui;
    // The update reaches admissions only, so a row that stores a date must name an admission. The
    // visit rows all keep their demo value.
    if (billed != QVariant("keep"))
      run("UPDATE PATIENT_DATA..tbPatient SET BillingDate = ? WHERE IDNum = ?", {billed, idNum});
    QCOMPARE(IsAccountClosed(*ctx_, stay(idNum)), closed);
    // The warning belongs to the answer: a closed account shows exactly one message, an open one
    // shows none.
    QCOMPARE(testsupport::messages().size(), closed ? 1 : 0);
  }

  // Whatever the shared component holds and whatever type the list wrote, the
  // answer is the chart patient's; the component keeps what it held.
  void accountClosedIgnoresTheListsPick_data() {
    // In each row the picked stay has the opposite billing state to the chart patient, so an
    // answer taken from the pick would be wrong. Two rows also mix the kinds: a billed admission
    // with a visit picked, and a billed visit with an admission picked. There, trusting the list's
    // type would send the query to the wrong table.
    QTest::addColumn<QString>("chartPatient");
    QTest::addColumn<QString>("listPick");
    QTest::addColumn<QString>("listType");
    QTest::addColumn<bool>("closed");
    QTest::newRow("billed chart, open admission picked") << "2612019"
                                                         << "2612001"
                                                         << "I" << true;
    QTest::newRow("billed chart, out-patient list") << "2612019"
                                                    << "2612101B"
                                                    << "O" << true;
    QTest::newRow("open chart, billed admission picked") << "2612001"
                                                         << "2612005"
                                                         << "I" << false;
    QTest::newRow("billed visit chart, in-patient list") << "2612103B"
                                                         << "2612001"
                                                         << "I" << true;
    QTest::newRow("open visit chart, billed visit picked") << "2612101B"
                                                           << "2612105B"
                                                           << "O" << false;
  }
  void accountClosedIgnoresTheListsPick() {
    QFETCH(QString, chartPatient);
    QFETCH(QString, listPick);
    QFETCH(QString, listType);
    QFETCH(bool, closed);
    testsupport::UiTestMode ui;
    const ChartPatient picked = stay(listPick);
    // The pick is loaded into the part of the component that fits its kind, an admission into
    // Admission and a visit into clsOutPatient. Both loads must succeed before the check runs, or
    // the test would prove nothing about a component that holds another patient.
    if (picked.PatientType == "I")
      QVERIFY(ctx_->PatientSearch->ValidateAdmission(listPick));
    else
      QVERIFY(ctx_->PatientSearch->PatientClass.clsOutPatient.OpenOutPatient(listPick, picked.HospNum));
    ctx_->CurrentPatientType = listType;
    QCOMPARE(IsAccountClosed(*ctx_, stay(chartPatient)), closed);
    QCOMPARE(testsupport::messages().size(), closed ? 1 : 0);
    // After the check the component must still hold the picked stay. Loading the chart patient
    // into it would give the right answer above and yet change the patient under the list.
    if (picked.PatientType == "I")
      QCOMPARE(ctx_->PatientSearch->Admission.IDNumber.trimmed(), listPick);
    else
      QCOMPARE(ctx_->PatientSearch->PatientClass.clsOutPatient.IDNumber.trimmed(), listPick);
  }

  // The check does not remember that it has warned: two calls for the same stay give two messages.
  // The text is compared to the character, including the blank before the first line break.
  void closedAccountWarnsAtEveryCall() {
    testsupport::UiTestMode ui;
    QVERIFY(IsAccountClosed(*ctx_, stay("2612005")));
    QVERIFY(IsAccountClosed(*ctx_, stay("2612005")));
    QCOMPARE(testsupport::messages().size(), 2);
    const ui::ShownMessage m = testsupport::lastMessage();
    QCOMPARE(m.text, QString("The patient's account has already been closed. \r\n\r\nIf you have transactions to make, "
                             "please notify the Billing staff immediately for further instructions."));
    QCOMPARE(m.title, QString("Notification"));
    QCOMPARE(m.icon, ui::Icon::Warning);
    QCOMPARE(m.buttons, ui::Buttons::Ok);
  }

  // The same stay is asked twice with a billing in between. An answer kept from the first call
  // would fail the second check.
  void accountClosedSeesTheDatabaseOfNow() {
    testsupport::UiTestMode ui;
    QVERIFY(!IsAccountClosed(*ctx_, stay("2612001")));
    run("UPDATE PATIENT_DATA..tbPatient SET BillingDate = GETDATE() WHERE IDNum = '2612001'");
    QVERIFY(IsAccountClosed(*ctx_, stay("2612001")));
  }

  void stayAccountReadsTheAdmissionsFlags() {
    run("UPDATE PATIENT_DATA..tbPatient2 SET OkeyPH = 0, OkeyCS = NULL WHERE IDNum = '2612001'");
    const StayAccount account = ReadStayAccount(*ctx_, stay("2612001"));
    QVERIFY(!account.BillingDate);
    // The comparison is with an optional that holds false, so a stored 0 must come back as a
    // definite no. An empty optional would not pass, which keeps 0 apart from the Null tested
    // below.
    QCOMPARE(account.OkeyPH, std::optional<bool>(false));
    QVERIFY(!account.OkeyCS.has_value());  // a Null flag is no answer, neither yes nor no
  }

  // A department is cleared only if it has a row for the stay and that row carries a clearance
  // date. Stay 2612009 shows that the answer goes by department: PH is cleared while XR, with a
  // row but no date, is not.
  void departmentCleared_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("dept");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("delivery room cleared") << "2612011"
                                           << "DR" << true;
    QTest::newRow("arguments trimmed") << " 2612011 "
                                       << " DR " << true;
    QTest::newRow("pharmacy cleared") << "2612009"
                                      << "PH" << true;
    QTest::newRow("row without a clearance date") << "2612009"
                                                  << "XR" << false;
    QTest::newRow("no row") << "2612001"
                            << "DR" << false;
  }
  void departmentCleared() {
    QFETCH(QString, id);
    QFETCH(QString, dept);
    QFETCH(bool, cleared);
    QCOMPARE(IsDepartmentCleared(*ctx_, id, dept), cleared);
  }

  // OkeyDR 0 and Null both put a stay on cash basis, and 1 does not. A missing row is different
  // from a Null flag: without an extension row the answer is false, so the two cases must not be
  // merged.
  void cashBasisForDeliveryRoom_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVariant>("okeyDR");  // "keep" leaves the demo value
    QTest::addColumn<bool>("cashBasis");
    QTest::newRow("OkeyDR 0") << "2612004" << QVariant("keep") << true;
    QTest::newRow("OkeyDR Null") << "2612007" << QVariant() << true;
    QTest::newRow("OkeyDR 1") << "2612001" << QVariant("keep") << false;
    QTest::newRow("no extension row") << "2612101B" << QVariant("keep") << false;
    QTest::newRow("visit on cash basis") << "2612104B" << QVariant("keep") << true;
  }
  void cashBasisForDeliveryRoom() {
    QFETCH(QString, id);
    QFETCH(QVariant, okeyDR);
    QFETCH(bool, cashBasis);
    if (okeyDR != QVariant("keep")) run("UPDATE PATIENT_DATA..tbPatient2 SET OkeyDR = ? WHERE IDNum = ?", {okeyDR, id});
    // The leading blank makes every row check that the stay number is trimmed as well.
    QCOMPARE(IsCashBasisDR(*ctx_, " " + id), cashBasis);
  }

  void ownMedicines_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("own");
    // The flag is read from the extension row, and a stay without such a row counts as using
    // hospital medicines.
    QTest::newRow("own medicines") << "2612013" << true;
    QTest::newRow("hospital medicines") << "2612001" << false;
    QTest::newRow("no extension row") << "2612101B" << false;
  }
  void ownMedicines() {
    QFETCH(QString, id);
    QFETCH(bool, own);
    QCOMPARE(HasPatientsMed(*ctx_, id), own);
  }

  // The class is a property of visits, so an admission answers with an empty text instead of an
  // error. QCOMPARE treats a null QString and an empty one as equal, so the rows that expect ""
  // accept either.
  void opdClassification_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVariant>("stored");  // "keep" leaves the demo value
    QTest::addColumn<QString>("rateType");
    QTest::newRow("cash class") << "2612101B" << QVariant("keep") << "A";
    QTest::newRow("class H") << "2612104B" << QVariant("keep") << "H";
    QTest::newRow("in-patient") << "2612001" << QVariant("keep") << "";
    QTest::newRow("Null class reads as empty") << "2612101B" << QVariant() << "";
  }
  void opdClassification() {
    QFETCH(QString, id);
    QFETCH(QVariant, stored);
    QFETCH(QString, rateType);
    if (stored != QVariant("keep"))
      run("UPDATE PATIENT_DATA..tbOutPatient SET RateType = ? WHERE IDNum = ?", {stored, id});
    QCOMPARE(GetOPDClassification(*ctx_, id + " "), rateType);
  }

  // Being open for late charges is not the same as being unbilled: a discharged admission and a
  // released visit are open, while a billed stay, an invoiced visit and an unknown stay are not.
  void receivableUpdate_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("open");
    QTest::newRow("discharged, open for late charges") << "2612012" << true;
    QTest::newRow("released visit open for late charges") << "2612105B" << true;
    QTest::newRow("billed, not discharged") << "2612005" << false;
    QTest::newRow("invoiced visit") << "2612103B" << false;
    QTest::newRow("unknown stay") << "2699999" << false;
  }
  void receivableUpdate() {
    QFETCH(QString, id);
    QFETCH(bool, open);
    QCOMPARE(IsForReceivableUpdate(*ctx_, id), open);
  }

  void nullReceivableFlagReadsAsFalse() {
    // A server whose procedure gives Null for an undecided stay.
    db_->driver().runNative("DROP TABLE PATIENT_DATA.tbPatient", {});
    // The table is rebuilt in the driver's own SQL with just the columns this check needs. The
    // stay has a discharge date, so the Null can come only from Invoiced. With the demo data the
    // same stay answers true, which shows that the false below is due to the Null.
    db_->driver().runNative(
        "CREATE TABLE PATIENT_DATA.tbPatient (IDNum TEXT COLLATE TSQL, DischargeDate DATETIME, Invoiced INTEGER)", {});
    db_->driver().runNative("INSERT INTO PATIENT_DATA.tbPatient VALUES ('2612012', '2026-12-11 10:30:00', NULL)", {});
    // Native statements change the table without going through the connection, so the driver is
    // told before the next query.
    db_->driver().schemaChanged();
    QVERIFY(!IsForReceivableUpdate(*ctx_, "2612012"));
  }

  // Preliminary and final notices both count as active. Once the order is revoked or the notice
  // has gone to billing it no longer does, although the stay did have one.
  void dischargeNotice_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("active");
    QTest::newRow("final notice") << "2612009" << true;
    QTest::newRow("preliminary notice") << "2612005" << true;
    QTest::newRow("revoked order") << "2612003" << false;
    QTest::newRow("forwarded to billing") << "2612012" << false;
    QTest::newRow("no notice") << "2612001" << false;
  }
  void dischargeNotice() {
    QFETCH(QString, id);
    QFETCH(bool, active);
    QCOMPARE(HasActiveDischargeNotice(*ctx_, id), active);
  }

  // Either kind of package is enough for a yes, and a missing extension row reads as no package.
  void packageTagged_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("tagged");
    QTest::newRow("admission package") << "2612003" << true;
    QTest::newRow("executive package") << "2612006" << true;
    QTest::newRow("no package") << "2612001" << false;
    QTest::newRow("no extension row") << "2612101B" << false;
  }
  void packageTagged() {
    QFETCH(QString, id);
    QFETCH(bool, tagged);
    QCOMPARE(HasPackage(*ctx_, id), tagged);
  }

  void packageCheckFailureAnswersFalseAndIsLogged() {
    testsupport::UiTestMode ui;
    // The old log is removed first, so the entry found at the end must come from this call. The
    // stay has a package in the demo data, so the false answer can only come from the dropped
    // table. The user sees no message, which leaves the log as the only trace of the failure.
    QFile::remove(diag::logFilePath());
    run("DROP TABLE PATIENT_DATA..tbPatient2");
    QVERIFY(!HasPackage(*ctx_, "2612003"));
    QVERIFY(testsupport::messages().isEmpty());
    QFile log(diag::logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(log.readAll()).contains("[HasPackage] 2612003"));
  }

  // With an empty start date membership alone decides. With a date set, the stay must also begin
  // on that day or later, and the start day itself counts. Stay 2612009 shows both sides: eligible
  // without a start date, but not with one, since it was admitted the day before.
  void cf4Eligibility_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("eligible");
    QTest::newRow("no start date, member") << ""
                                           << "2612009" << true;
    QTest::newRow("no start date, not a member") << ""
                                                 << "2612006" << false;
    QTest::newRow("admitted late on the start day") << "2026-12-10"
                                                    << "2612001" << true;
    QTest::newRow("admitted the day before") << "2026-12-10"
                                             << "2612009" << false;
    QTest::newRow("visit after the start, member") << "2026-12-10"
                                                   << "2612102B" << true;
    QTest::newRow("visit after the start, not a member") << "2026-12-10"
                                                         << "2612101B" << false;
    QTest::newRow("visit before the start") << "2026-12-10"
                                            << "2612103B" << false;
  }
  void cf4Eligibility() {
    QFETCH(QString, start);
    QFETCH(QString, id);
    QFETCH(bool, eligible);
    testsupport::UiTestMode ui;
    run("UPDATE STATION..tbNurseSetup SET value = ? WHERE Field = 'CF4RequireStart'", {start});
    // Parameters keeps what it has loaded, so the new start date counts only after this reload.
    // The next line checks the setting on its own, which tells a failed load from a wrong
    // eligibility answer.
    ctx_->Parameters.LoadParameters(*ctx_);
    QCOMPARE(ctx_->Parameters.RequireCF4Start(), start);
    QCOMPARE(IsCF4Eligible(*ctx_, id), eligible);
    QVERIFY(testsupport::messages().isEmpty());
  }

  void cf4FailureShowsTheStandardMessageAndAnswersFalse() {
    testsupport::UiTestMode ui;
    ctx_->Parameters.LoadParameters(*ctx_);
    // One failing procedure stops both checks, because the eligibility check also asks for
    // membership through it. The stay is a member, so both would otherwise be true. Each call
    // shows its own message, hence two in all.
    db_->driver().failProcedure("STATION..CheckIfValidPHICPatient", "Timeout expired");
    QVERIFY(!IsCF4Eligible(*ctx_, "2612009"));
    QVERIFY(!IsValidPHICPatient(*ctx_, "2612009"));
    QCOMPARE(testsupport::messages().size(), 2);
    QCOMPARE(testsupport::lastMessage().text, QString("Timeout expired\n\nPlease notify your IT department."));
  }

  // These checks have no handler, so the caller must be ready for a DbError. HasPackage meets the
  // same dropped table and answers false instead, so the checks cannot be swapped for one another
  // without looking at how they fail.
  void checksWithoutHandlerPassTheFailureOn() {
    run("DROP TABLE PATIENT_DATA..tbPatient2");
    QVERIFY_THROWS_EXCEPTION(db::DbError, IsCashBasisDR(*ctx_, "2612004"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, HasPatientsMed(*ctx_, "2612013"));
    db_->driver().failProcedure("STATION..sp_Nurse_Check_ClearedDepartment", "Timeout expired");
    QVERIFY_THROWS_EXCEPTION(db::DbError, IsDepartmentCleared(*ctx_, "2612011", "DR"));
  }
};
// The moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
STATION_TEST(PatientStatusTest);
#include "PatientStatusTest.moc"
