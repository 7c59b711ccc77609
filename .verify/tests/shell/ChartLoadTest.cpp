/*
 * Puts patients, stays and their extension rows into a test database, opens a chart on them and
 * checks what the header boxes, the patient record, the PhilHealth label, the buttons and the
 * timers then hold. Rows, settings and context values have to be in place before the chart opens,
 * because the load reads them at that moment. openChart returns with the one-shot load finished; a
 * case that needs the state before or during a load calls ChartInstance, or starts a reload, and
 * waits itself. The failing cases drop a table between two steps so that the next read breaks.
 */
#include "RecordingPages.h"
#include "TestRegistry.h"
#include "ui/FlexGrid.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

// REYES in a private bed on a company account, with her history, diet and
// membership; LOPEZ with an open visit.
void addReyesAndLopez(ChartFixture& f) {
  // The trailing blanks in the name parts must not reach the chart: the header is expected with
  // one blank after the comma and one between the given and middle names.
  f.addPatient("0000101", "REYES  ", "MARIA  ", "SANTOS ");
  // The last argument puts the stay on a company account. The in-patient case relies on it to tell
  // the account read from the stay from the one held in the context.
  f.admit("2600001", "0000101", "PV-1", "2026-12-10 22:15:00", {}, {}, "C0001");
  f.run(
      "INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, ADMDiagnosis, ChiefComplaint, AdmittingImpression) "
      "VALUES ('2600001', 'G1P0 PREGNANCY UTERINE 39 WEEKS AOG, IN LABOR', 'LABOR PAINS', 'PREGNANCY IN LABOR')");
  // DietID is a code that the chart has to translate: REG is expected in the diet box as REGULAR
  // DIET. Membership goes to the PhilHealth label and to the patient record.
  f.run(
      "INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, DietID, Membership, ADMType) "
      "VALUES ('2600001', 'REG', 'EMPLOYED-PRIVATE', 'PHIC-HMO')");
  f.addPatient("0000201", "LOPEZ", "SHIELA", "GOMEZ");
  // The number ends in B, as the visit numbers in these cases do, while the admissions have digits
  // alone. The final C is the visit's rate type, which is not the class the chart ends up pricing
  // by.
  f.addVisit("2600101B", "0000201", "2026-12-12 09:15:00", "C");
}

// The boxes that a reload without a result must leave empty. txtId and txtPno are left out because
// they keep the requested numbers even when the read fails.
QList<QLineEdit*> headerBoxes(const frmFinal& chart) {
  return {chart.txtPatient,   chart.txtSex,     chart.txtStatus,    chart.txtDob,          chart.txtAge,
          chart.txtBloodType, chart.txtRoom,    chart.txtPxAccount, chart.txtDateAdmitted, chart.txtDateDischarged,
          chart.txtDoctor1,   chart.txtDoctor2, chart.txtDoctor3,   chart.txtDiagnosis,    chart.txtAdiet};
}

// The admitting information the profile tab shows, by box name.
QString admitting(const frmFinal& chart, const char* name) {
  // The manner of admission is read from the profile page's own member, while the other three
  // names are plain text edits found by name. A new single-line box would need its own branch
  // here, as the last line casts to QPlainTextEdit.
  auto& page = ChartFixture::page<documentation::ProfilePage>(chart, TabProfile);
  if (QString(name) == "txtMannerOfAdmission") return page.txtMannerOfAdmission->text();
  return ChartFixture::control<QPlainTextEdit>(chart, name).toPlainText();
}

// The counterpart of headerBoxes for the profile tab, kept as names because admitting() takes a
// name. The first entry goes through its special branch.
const char* const kAdmittingBoxes[] = {"txtMannerOfAdmission", "txtADMDiagnosis", "txtChiefComplaints",
                                       "txtImpression"};

// Lists, buttons and a grid share no closer type, so they are gathered as QWidget. Buttons 1 and 2
// of the action bar belong to the set: a stay that may order must have them enabled together with
// the request page's controls.
QList<QWidget*> requestControls(const frmFinal& chart) {
  QList<QWidget*> controls;
  for (const char* name : {"lstListLaboratory", "lstListXray", "lstListUltra", "lstListOthers", "cmdLabMore",
                           "cmdXrayMore", "cmdUltraMore", "cmdSave", "cmdDelete", "mshflexOrders"})
    controls << &ChartFixture::control<QWidget>(chart, name);
  return controls << chart.cmdNextPatient.at(1) << chart.cmdNextPatient.at(2);
}

}  // namespace

class ChartLoadTest : public QObject {
  Q_OBJECT

 private slots:
  // Covers the full in-patient load: which pages are built, what each box and record field holds,
  // and that the context is left as it was.
  void anInPatientFillsTheHeader() {
    ChartFixture f;
    addReyesAndLopez(f);
    QStringList calls;
    // Must come before openChart, since the chart takes its pages from what is registered when it
    // builds them. The pages write their calls into this list.
    RecordingPages::installInto(f.context, calls);
    // LIST is a marker that none of the patient's rows contain. A box or record field taken from
    // the context would show it, and a load that wrote to the context would overwrite it, so the
    // same values serve both checks.
    f.context.CurrentHospNum = "LIST";
    f.context.CurrentIDNum = "LIST";
    f.context.CurrentPatientName = "LIST, PATIENT";
    f.context.CurrentAccountNumber = "LIST";
    f.context.CurrentAccountName = "LIST";
    f.context.CurrentPatientType = "I";
    f.context.CurrentRoomClassID = "LIST";
    f.context.CurrentRoomID = "LIST";
    f.context.CurrentRoomRate = "LIST";
    f.context.CurrentAdmissionDate = "LIST";
    f.context.CurrentDischargeDate = "LIST";
    frmFinal& chart = f.openChart("0000101", "2600001");
    // Only the request tab's page is built with the chart; the others wait for their tab.
    QCOMPARE(calls, QStringList({"Form_Initialize", "ApplyDepartmentClearance"}));
    // Keep this ahead of the admitting() calls below: they ask for the profile tab's page, which
    // this loop expects not to be built yet.
    for (int tab = TabActivity; tab < ChartTabCount; ++tab)
      QVERIFY2(!chart.pageBuilt(tab), qPrintable(QString::number(tab)));

    QCOMPARE(chart.txtPatient->text(), QString("REYES, MARIA SANTOS"));
    QCOMPARE(chart.txtSex->text(), QString("F"));
    QCOMPARE(chart.txtStatus->text(), QString("MARRIED"));
    QCOMPARE(chart.txtDob->text(), QString("03/14/1995"));
    // The age agrees with the birth date counted up to the admission: 2026 less 1995 is 31, and
    // the March birthday has passed by 10 December.
    QCOMPARE(chart.txtAge->text(), QString("31"));
    QCOMPARE(chart.txtBloodType->text(), QString("O+"));
    QCOMPARE(chart.txtRoom->text(), QString("PV-1"));
    QCOMPARE(chart.txtPxAccount->text(), QString("MAKIBAGO HEALTH PLAN INC."));
    // The stored 22:15:00 is shown on a twelve-hour clock, and the date turns from year first to
    // month first.
    QCOMPARE(chart.txtDateAdmitted->text(), QString("12/10/2026 10:15:00 PM"));
    // The stay has no discharge yet, and that must show as an empty box, not as some default date.
    QCOMPARE(chart.txtDateDischarged->text(), QString());
    QCOMPARE(admitting(chart, "txtMannerOfAdmission"), QString("WALK-IN"));
    QCOMPARE(chart.txtDoctor1->text(), QString("ROSARIO B. ALCANTARA, MD"));
    QCOMPARE(chart.txtDoctor2->text(), QString("EMMANUEL C. BAUTISTA, MD"));
    QCOMPARE(chart.txtDoctor3->text(), QString("ROSARIO B. ALCANTARA, MD"));
    QCOMPARE(chart.txtDiagnosis->text(), QString("G1P0 PREGNANCY UTERINE 39 WEEKS AOG, IN LABOR"));
    // One stored diagnosis feeds two places, the header and the profile tab, so they must agree.
    QCOMPARE(admitting(chart, "txtADMDiagnosis"), chart.txtDiagnosis->text());
    QCOMPARE(admitting(chart, "txtChiefComplaints"), QString("LABOR PAINS"));
    QCOMPARE(admitting(chart, "txtImpression"), QString("PREGNANCY IN LABOR"));
    QCOMPARE(chart.txtAdiet->text(), QString("REGULAR DIET"));
    // The blank at the front is part of the caption; the patient record below holds the same
    // membership without it.
    QCOMPARE(chart.lblPhilhealth[1]->text(), QString(" EMPLOYED-PRIVATE"));
    // The record's account number is the hospital number, although the stay was entered with a
    // company account and the account box shows that company's name.
    QCOMPARE(chart.patient().AccountNumber, QString("0000101"));

    const ChartPatient& patient = chart.patient();
    QCOMPARE(patient.AdmissionDate, QString("12/10/2026 10:15:00 PM"));
    QCOMPARE(patient.DischargeDate, QString());
    QCOMPARE(patient.RateClass, QString("C"));
    // The rate is compared as plain text, without a currency sign, thousands separator or padded
    // decimals.
    QCOMPARE(patient.RoomRate, QString("4500.5"));
    QCOMPARE(patient.Address, QString("14 Mabini Street, San Teodoro City, San Teodoro"));
    QCOMPARE(patient.AttendingDoctor1Code, QString("1002"));
    QCOMPARE(patient.Membership, QString("EMPLOYED-PRIVATE"));
    QCOMPARE(patient.ADMType, QString("PHIC-HMO"));
    // What the patient list published stays: the chart's patient is the chart's own.
    for (const QString* kept :
         {&f.context.CurrentHospNum, &f.context.CurrentIDNum, &f.context.CurrentAccountNumber,
          &f.context.CurrentAccountName, &f.context.CurrentRoomClassID, &f.context.CurrentRoomID,
          &f.context.CurrentRoomRate, &f.context.CurrentAdmissionDate, &f.context.CurrentDischargeDate})
      QCOMPARE(*kept, QString("LIST"));
    QCOMPARE(f.context.CurrentPatientName, QString("LIST, PATIENT"));
    QCOMPARE(f.context.CurrentPatientType, QString("I"));

    for (QWidget* control : requestControls(chart)) QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    // Button 4 is tied to the kind of stay: enabled here for an admission, disabled in the visit
    // case below.
    QVERIFY(chart.cmdNextPatient.at(4)->isEnabled());
    QVERIFY(chart.tabSSTab1->isEnabled());
    // isVisibleTo asks whether the meter would show if the chart were shown, so the check does not
    // depend on the chart being on screen.
    QVERIFY(!chart.pctMeter->isVisibleTo(&chart));
  }

  // A visit fills the same boxes by other rules: a fixed room text, a date without its time, and
  // no bed, diet or diagnosis.
  void aVisitFillsTheOutPatientHeader() {
    ChartFixture f;
    addReyesAndLopez(f);
    // The account box is expected to match this text, whereas the in-patient case expects the
    // context's account name to be ignored.
    f.context.CurrentAccountName = "PERSONAL";
    frmFinal& chart = f.openChart("0000201", "2600101B");

    QCOMPARE(chart.txtPatient->text(), QString("LOPEZ, SHIELA GOMEZ"));
    QCOMPARE(chart.txtRoom->text(), QString("ER/OPD"));
    QCOMPARE(chart.txtPxAccount->text(), QString("PERSONAL"));
    // The header drops the time of a visit, but the patient record still carries it, as checked
    // further down with 09:15:00 AM.
    QCOMPARE(chart.txtDateAdmitted->text(), QString("12/12/2026"));
    QCOMPARE(chart.txtDateDischarged->text(), QString());
    QCOMPARE(admitting(chart, "txtChiefComplaints"), QString("VAGINAL SPOTTING"));
    QCOMPARE(admitting(chart, "txtMannerOfAdmission"), QString("WALK-IN"));
    QCOMPARE(chart.txtDoctor1->text(), QString("EMMANUEL C. BAUTISTA, MD"));
    QCOMPARE(chart.txtDoctor2->text(), QString("ROSARIO B. ALCANTARA, MD"));
    QCOMPARE(chart.txtDoctor3->text(), QString());
    QCOMPARE(chart.patient().AttendingDoctor1Code, QString("1002"));
    // The visit was entered with rate type C, yet it prices as class A. The cases on class H below
    // show the one combination that gives another class.
    QCOMPARE(chart.patient().RateClass, QString("A"));
    // The record holds the room code OPD, while the box shows the longer text ER/OPD.
    QCOMPARE(chart.patient().RoomID, QString("OPD"));
    QCOMPARE(chart.patient().AdmissionDate, QString("12/12/2026 09:15:00 AM"));
    // A visit occupies no bed, so the rate has to stay empty; a zero would be a different value.
    QVERIFY(chart.patient().RoomRate.isEmpty());
    for (QLineEdit* box : {chart.txtDiagnosis, chart.txtBloodType, chart.txtAdiet})
      QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    for (const char* box : {"txtADMDiagnosis", "txtImpression"}) QVERIFY2(admitting(chart, box).isEmpty(), box);
    QVERIFY(!chart.cmdNextPatient.at(4)->isEnabled());
    // A visit of class C may send and remove orders; the clearance opens its lists.
    for (QWidget* control : requestControls(chart)) QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    QVERIFY(chart.tabSSTab1->isEnabled());
  }

  // Both rows use a known hospital number with a stay that does not exist, and the two stay
  // numbers differ just in the final B. The label still differs, so the kind of stay must come
  // from the number itself and not from a row that was read.
  void everyHeaderBoxIsEmptiedBeforeALoad_data() {
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("label");
    QTest::newRow("admission that cannot be found") << "0000101"
                                                    << "2699999"
                                                    << " NON-PHIC";
    QTest::newRow("visit that cannot be opened") << "0000101"
                                                 << "2699999B"
                                                 << " WITH-PHIC";
  }
  // Opens a stay that fills the header, then reloads the same chart with numbers that match no
  // stay, and expects nothing of the first patient to remain.
  void everyHeaderBoxIsEmptiedBeforeALoad() {
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    ChartFixture f;
    addReyesAndLopez(f);
    frmFinal& chart = f.openChart("0000101", "2600001");
    // Guards the rest of the case: if the first load had left the boxes empty, finding them empty
    // later would prove nothing.
    QVERIFY(!chart.txtPatient->text().isEmpty());
    // A reload (as F5 or a room transfer asks) for numbers that lead nowhere.
    chart.OpenPatient(hospNum, idNum);
    // OpenPatient sets the new numbers and the timer runs the load. The wait ends when the timer
    // has stopped, so the checks below see the result of this reload.
    chart.Timer1.start();
    QTRY_VERIFY(!chart.Timer1.isActive());
    for (QLineEdit* box : headerBoxes(chart)) QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    for (const char* box : kAdmittingBoxes) QVERIFY2(admitting(chart, box).isEmpty(), box);
    QVERIFY(chart.patient().AccountNumber.isEmpty());
    QTEST(chart.lblPhilhealth[1]->text(), "label");
    // The caption reads NON-PHIC or WITH-PHIC, but that text is a default for the label and must
    // not end up in the record as a membership.
    QVERIFY(chart.patient().Membership.isEmpty());
    // The tab strip is disabled while a load is pending and must come back even when the load
    // found nothing.
    QVERIFY(chart.tabSSTab1->isEnabled());
    // A stay that is not there counts as an empty result and brings no message, unlike the failing
    // read in the next case.
    QVERIFY(testsupport::messages().isEmpty());
  }

  // A reload of the patient shown whose read fails shows none of her earlier values.
  void aFailingReloadEmptiesTheHeader() {
    // The first load has to succeed, so that there are values the failed one could leave behind.
    ChartFixture f;
    addReyesAndLopez(f);
    frmFinal& chart = f.openChart("0000101", "2600001");
    QCOMPARE(chart.txtPatient->text(), QString("REYES, MARIA SANTOS"));
    QCOMPARE(chart.lblPhilhealth[1]->text(), QString(" EMPLOYED-PRIVATE"));
    // Dropped after the first load, so that only the reload meets the missing table. The driver is
    // told of the change before the chart reads again.
    f.run("DROP TABLE PATIENT_DATA..tbPatient2");
    f.db.driver().schemaChanged();
    chart.runChartAction("LoadPatientChart");
    // The message is the sign that the load has failed, so the wait is for it and not for the
    // timer.
    QTRY_VERIFY(!testsupport::messages().isEmpty());
    for (QLineEdit* box : headerBoxes(chart)) QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    // After a failure the label holds a single blank. It must not say NON-PHIC, which would be a
    // statement about a patient whose data could not be read.
    QCOMPARE(chart.lblPhilhealth[1]->text(), QString(" "));
    // The two numbers survive the failure and still tell which stay the empty header belongs to.
    QCOMPARE(chart.txtId->text(), QString("2600001"));
    QCOMPARE(chart.txtPno->text(), QString("0000101"));
    QVERIFY(chart.patient().PatientName.isEmpty());
  }

  // The extension column holds the whole INSERT statement, and an empty one means that the stay
  // gets no tbPatient2 row. A missing row, a row without a diet and the unknown code XX all end in
  // an empty box; the bare code must not be shown.
  void theDietComesFromTheStaysExtension_data() {
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("diet");
    QTest::newRow("no extension row") << ""
                                      << "";
    QTest::newRow("no diet") << "INSERT INTO PATIENT_DATA..tbPatient2 (IDNum) VALUES ('2600002')"
                             << "";
    QTest::newRow("unknown diet") << "INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, DietID) VALUES ('2600002', 'XX')"
                                  << "";
    QTest::newRow("diet") << "INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, DietID) VALUES ('2600002', 'REG')"
                          << "REGULAR DIET";
  }
  void theDietComesFromTheStaysExtension() {
    QFETCH(QString, extension);
    QFETCH(QString, diet);
    ChartFixture f;
    f.addPatient("0000102", "SANTOS", "JENNIFER", "DIZON");
    f.admit("2600002", "0000102", "LR-1");
    // Runs before openChart, which reads the diet during its load.
    if (!extension.isEmpty()) f.run(extension);
    QCOMPARE(f.openChart("0000102", "2600002").txtAdiet->text(), diet);
  }

  // For an admission the membership text decides, and the flag in tbMaster2 has no effect: a
  // member with flag 0 still shows the membership, and no membership with flag 1 gives NON-PHIC.
  // For a visit the flag decides: 0 or Null gives NON-PHIC, 1 or a missing row gives WITH-PHIC,
  // and the membership is ignored. With sameChecking on, a visit follows the admission rule.
  void thePhilHealthLabel_data() {
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("membership");
    QTest::addColumn<QString>("philhealth");  // "-" no tbMaster2 row, "null" a Null value
    QTest::addColumn<bool>("sameChecking");
    QTest::addColumn<QString>("label");
    QTest::newRow("admission without membership") << "2600002"
                                                  << ""
                                                  << "1" << false << " NON-PHIC";
    QTest::newRow("admission member") << "2600002"
                                      << "PENSIONER/RETIREE-DEPENDENT"
                                      << "0" << false << " PENSIONER/RETIREE-DEPENDENT";
    QTest::newRow("visit without PhilHealth") << "2600102B"
                                              << "EMPLOYED-PRIVATE"
                                              << "0" << false << " NON-PHIC";
    QTest::newRow("visit with Null PhilHealth") << "2600102B"
                                                << ""
                                                << "null" << false << " NON-PHIC";
    QTest::newRow("visit with PhilHealth") << "2600102B"
                                           << ""
                                           << "1" << false << " WITH-PHIC";
    QTest::newRow("visit without a tbMaster2 row") << "2600102B"
                                                   << ""
                                                   << "-" << false << " WITH-PHIC";
    QTest::newRow("visit checked like an admission") << "2600102B"
                                                     << ""
                                                     << "1" << true << " NON-PHIC";
    QTest::newRow("visit member checked like an admission") << "2600102B"
                                                            << "INDIGENT"
                                                            << "0" << true << " INDIGENT";
  }
  void thePhilHealthLabel() {
    QFETCH(QString, idNum);
    QFETCH(QString, membership);
    QFETCH(QString, philhealth);
    QFETCH(bool, sameChecking);
    ChartFixture f;
    f.addPatient("0000102", "SANTOS", "JENNIFER", "DIZON");
    f.admit("2600002", "0000102", "LR-1");
    f.addVisit("2600102B", "0000102", "2026-12-12 06:00:00");
    // This row is written for each data row, also with an empty membership, so the cases test an
    // empty value and not a missing tbPatient2 row.
    f.run("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, Membership) VALUES (?, ?)", {idNum, membership});
    // A missing row and a Null value lead a visit to opposite labels, so they are prepared
    // differently: "-" skips the insert, while "null" inserts an invalid QVariant, which Qt binds
    // as SQL NULL.
    if (philhealth != "-")
      f.run("INSERT INTO PATIENT_DATA..tbMaster2 (HospNum, Philhealth) VALUES ('0000102', ?)",
            {philhealth == "null" ? QVariant() : QVariant(philhealth)});
    if (sameChecking) f.setParameter("OutInPHICSameChecking", "1");
    frmFinal& chart = f.openChart("0000102", idNum);
    QTEST(chart.lblPhilhealth[1]->text(), "label");
    // The first label is a fixed caption and stays the same whatever the second one shows.
    QCOMPARE(chart.lblPhilhealth[0]->text(), QString("PHIC TYPE "));
  }

  // Class H needs both conditions at once, the named site and rate type H. If either is missing
  // the visit prices as class A, even when it was entered with C.
  void aVisitOfClassHAtZorpaPricesAsClassH_data() {
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("rateType");
    QTest::addColumn<QString>("roomClass");
    QTest::newRow("ZORPA, class H") << "ZORPA"
                                    << "H"
                                    << "H";
    QTest::newRow("ZORPA, class C") << "ZORPA"
                                    << "C"
                                    << "A";
    QTest::newRow("another site, class H") << "DEMO"
                                           << "H"
                                           << "A";
  }
  void aVisitOfClassHAtZorpaPricesAsClassH() {
    QFETCH(QString, site);
    QFETCH(QString, rateType);
    ChartFixture f;
    // The site is read from the database, so the name has to be changed before the chart is
    // opened.
    f.run("UPDATE PATIENT_DATA..tbHospitalInfo SET clientname = ?", {site});
    f.addPatient("0000201", "LOPEZ", "SHIELA", "GOMEZ");
    f.addVisit("2600101B", "0000201", "2026-12-12 09:15:00", rateType);
    QTEST(f.openChart("0000201", "2600101B").patient().RateClass, "roomClass");
  }

  // The in-patient actions follow the chart's own patient, also when the open
  // chart takes another patient, whatever the patient list shows.
  void theInPatientActionsFollowTheChartsPatient_data() {
    // The last two columns follow from the others: inPatientButtons is the opposite of visit, and
    // sendClearance also needs dcrOrderOff to be false. outPatientList changes from row to row
    // without any effect on the result, which is the point of having it.
    QTest::addColumn<bool>("visit");
    QTest::addColumn<bool>("outPatientList");
    QTest::addColumn<bool>("dcrOrderOff");
    QTest::addColumn<bool>("inPatientButtons");
    QTest::addColumn<bool>("sendClearance");
    QTest::newRow("admission") << false << false << false << true << true;
    QTest::newRow("admission, list on out-patients") << false << true << false << true << true;
    QTest::newRow("admission, no discharge orders") << false << false << true << true << false;
    QTest::newRow("visit") << true << true << false << false << false;
    QTest::newRow("visit, list on in-patients") << true << false << false << false << false;
  }
  void theInPatientActionsFollowTheChartsPatient() {
    QFETCH(bool, visit);
    QFETCH(bool, outPatientList);
    QFETCH(bool, dcrOrderOff);
    QFETCH(bool, inPatientButtons);
    QFETCH(bool, sendClearance);
    ChartFixture f;
    if (dcrOrderOff) f.setParameter("DRDisableDcrOrder", "1");
    f.addPatient("0000201", "LOPEZ", "SHIELA", "GOMEZ");
    f.admit("2600001", "0000201", "LR-1");
    f.addVisit("2600101B", "0000201", "2026-12-12 09:15:00");
    auto* list = new frmSearch(f.context);
    // Option 1 sets the list to out-patients and option 0 to in-patients, so two of the rows make
    // the list disagree with the chart.
    list->optPatientType[outPatientList ? 1 : 0]->setChecked(true);
    // The chart held the other kind of stay before.
    f.openChart("0000201", visit ? "2600001" : "2600101B");
    frmFinal& chart = f.openChart("0000201", visit ? "2600101B" : "2600001");
    // isEnabledTo leaves out the state of the tab strip and of what lies above it, so the result
    // tells about the button and the page around it.
    for (const char* save : {"cmdSaveNotes(0)", "cmdSaveVitalSign"})
      QCOMPARE(ChartFixture::control<QPushButton>(chart, save).isEnabledTo(chart.tabSSTab1), inPatientButtons);
    QCOMPARE(chart.cmdNextPatient.at(3)->isEnabled(), inPatientButtons);
    QCOMPARE(chart.cmdNextPatient.at(6)->isEnabled(), sendClearance);
    // Button 6 is hidden as well as disabled when clearance cannot be sent, while button 3 above
    // is checked for its enabled state alone.
    QCOMPARE(chart.cmdNextPatient.at(6)->isVisibleTo(&chart), sendClearance);
  }

  // Looks at the chart between its building and its load. ChartInstance is used because openChart
  // would return after the timer has already run.
  void theLoadSetsUpThePages() {
    ChartFixture f;
    frmFinal& chart = ChartInstance(f.context);

    // The tab strip itself waits for the header load.
    QVERIFY(chart.Timer1.isActive());
    QVERIFY(!chart.tabSSTab1->isEnabled());
    // Row 0 holds the column headings and row 1 is the place for the first order, so the grid has
    // two rows before anything is ordered.
    QCOMPARE(ChartFixture::control<ui::FlexGrid>(chart, "mshflexOrders").rows(), 2);
    QCOMPARE(ChartFixture::control<ui::FlexGrid>(chart, "mshflexOrders").textMatrix(0, 1), QString("DEPT"));
  }

  // The setting alone decides whether the button shows and tmrPrecautions runs. Blinking needs the
  // setting and a text as well: 1 with an empty text shows a button that does not blink.
  void theOneShotLoadShowsThePrecautionsAlert_data() {
    QTest::addColumn<int>("showPrecautions");
    QTest::addColumn<QString>("precautions");
    QTest::addColumn<bool>("blinking");
    QTest::newRow("alert off") << 0 << "FALL PRECAUTION" << false;
    QTest::newRow("precautions") << 1 << "FALL PRECAUTION" << true;
    QTest::newRow("no precautions") << 1 << "" << false;
  }
  void theOneShotLoadShowsThePrecautionsAlert() {
    QFETCH(int, showPrecautions);
    QFETCH(QString, precautions);
    QFETCH(bool, blinking);
    ChartFixture f;
    f.run("UPDATE STATION..tbNursing_Settings SET ShowPrecautions = ?", {showPrecautions});
    f.addPatient("0000102", "SANTOS", "JENNIFER", "DIZON");
    f.admit("2600002", "0000102", "LR-1");
    f.run("INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, Precautions) VALUES ('2600002', ?)", {precautions});
    frmFinal& chart = f.openChart("0000102", "2600002");
    // The load timer must be over, or the checks below would look at a chart that is half set up.
    QVERIFY(!chart.Timer1.isActive());
    const QTabWidget& results = ChartFixture::control<QTabWidget>(chart, "tabSSTab2");
    QCOMPARE(results.currentIndex(), 0);
    QVERIFY(!results.isTabEnabled(8));
    // Compared with the setting and not with blinking, because the third row expects a visible
    // button although there are no precautions.
    QCOMPARE(chart.cmdPrecautions->isVisibleTo(&chart), showPrecautions == 1);
    QCOMPARE(chart.tmrPrecautions.isActive(), showPrecautions == 1);
    QCOMPARE(chart.tmrBlinkPrecautions.isActive(), blinking);
  }

  // The two marks come from different keys: VIP belongs to the stay and is stored under IDNum, the
  // senior citizen's number belongs to the patient and is stored under HospNum. Both must appear
  // together, so one mark may not replace the other.
  void theBannerMarksTheCaption() {
    ChartFixture f;
    f.addPatient("0000102", "SANTOS", "JENNIFER", "DIZON");
    f.admit("2600002", "0000102", "LR-1");
    f.run("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, VIP) VALUES ('2600002', 1)");
    f.run("INSERT INTO PATIENT_DATA..tbMaster2 (HospNum, SeniorCitizenID) VALUES ('0000102', 'SC-1')");
    frmFinal& chart = f.openChart("0000102", "2600002");
    QVERIFY2(chart.windowTitle().contains("( Patient is Tag As VIP PATIENT )"), qPrintable(chart.windowTitle()));
    QVERIFY2(chart.windowTitle().contains("( Patient is Senior Citizen )"), qPrintable(chart.windowTitle()));
  }

  // Makes the very first load fail, while aFailingReloadEmptiesTheHeader covers a chart that
  // already showed a patient.
  void aFailingLoadShowsTheStandardMessage() {
    ChartFixture f;
    f.addPatient("0000102", "SANTOS", "JENNIFER", "DIZON");
    f.admit("2600002", "0000102", "LR-1");
    // openChart would finish the load before the table could be dropped. Here the load is pending,
    // the DROP comes first, and the timer fires while QTRY_VERIFY runs the event loop.
    frmFinal& chart = ChartInstance(f.context);
    chart.OpenPatient("0000102", "2600002");
    f.run("DROP TABLE PATIENT_DATA..tbPatient2");
    f.db.driver().schemaChanged();
    QTRY_VERIFY(!testsupport::messages().isEmpty());
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
    // Just the closing sentence is compared, so the text in front of it may vary with the error.
    QVERIFY2(testsupport::lastMessage().text.endsWith("Please notify your IT department."),
             qPrintable(testsupport::lastMessage().text));
  }
};
STATION_TEST(ChartLoadTest);
#include "ChartLoadTest.moc"
