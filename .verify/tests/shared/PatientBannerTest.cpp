/*
 * Checks the marks in a chart window's caption, the transplant and dialysis status, and the
 * lookups of packages, precautions, account names and visit class. LoadPatientBanner does two jobs
 * in one call: it rewrites the window title and returns the status. Most cases are table-driven,
 * with a _data function supplying stay IDs and expected answers to the test of the same name.
 * Others first change or drop demo tables, then check the answer together with the messages or the
 * log.
 */
#include "PatientBanner.h"
#include "TestRegistry.h"
#include "TestStation.h"
#include "TestUi.h"
#include "db/DiagnosticLog.h"

#include <QFile>
#include <QTest>
#include <QWidget>

namespace {
// Captions are compared as whole strings, so the ten spaces before this mark and the single space
// before the next one are part of the expected result.
const QString kVip = QString(10, ' ') + "( Patient is Tag As VIP PATIENT )";
const QString kSenior = " ( Patient is Senior Citizen )";
}  // namespace

// The banner and account lookups against the demo patients (db/README.md).
class PatientBannerTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT

 private slots:
  // The expected texts come from the demo data. Setting up again before each test lets a test
  // update rows or drop tables without disturbing the next one.
  void init() { setUpStation(true); }
  void cleanup() { tearDownStation(); }

  void captionMarks_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("caption");
    QTest::newRow("no marks") << "2612001"
                              << "Clinical Procedures";
    // An executive package takes the place of the base caption, and the VIP mark follows it.
    QTest::newRow("executive package and VIP") << "2612006"
                                               << "Executive Package Type : GOLD MATERNITY EXECUTIVE PACKAGE" + kVip;
    QTest::newRow("senior citizen") << "2612010"
                                    << "Clinical Procedures" + kSenior;
    // An admission package keeps the base caption and is added after three spaces, though its
    // label reads the same as for an executive package.
    QTest::newRow("admission package, set apart") << "2612003"
                                                  << "Clinical Procedures   Executive Package Type : CAESAREAN SECTION "
                                                     "PACKAGE";
    QTest::newRow("visit package") << "2612104B"
                                   << "Clinical Procedures   Executive Package Type : NORMAL SPONTANEOUS DELIVERY "
                                      "PACKAGE";
  }
  void captionMarks() {
    QFETCH(QString, id);
    QFETCH(QString, caption);
    // A new widget has no title, so the base text "Clinical Procedures" must come from
    // LoadPatientBanner.
    QWidget chart;
    LoadPatientBanner(*ctx_, chart, id);
    QCOMPARE(chart.windowTitle(), caption);
  }

  void everyMarkTogetherAndAgainOnReload() {
    // An executive package that is also an admission package, on a VIP senior citizen.
    run("INSERT INTO BUILD_FILE..tbCoADmPackage (PackageID, Package) VALUES ('EXEC-G', 'GOLD ROOM PACKAGE')");
    // The senior citizen ID is stored per hospital number and not per stay, so this updates the
    // patient behind stay 2612006.
    run("UPDATE PATIENT_DATA..tbMaster2 SET SeniorCitizenID = 'SC-1' WHERE HospNum = '0041206'");
    // Fixes the order of the marks: executive package, VIP, senior citizen, and the admission
    // package last.
    const QString expected = "Executive Package Type : GOLD MATERNITY EXECUTIVE PACKAGE" + kVip + kSenior +
                             "   Executive Package Type : GOLD ROOM PACKAGE";
    QWidget chart;
    chart.setWindowTitle("Clinical Procedures");
    LoadPatientBanner(*ctx_, chart, "2612006");
    QCOMPARE(chart.windowTitle(), expected);
    // The title already holds every mark here. An unchanged result shows that a reload rebuilds
    // the caption instead of appending to it.
    LoadPatientBanner(*ctx_, chart, "2612006");
    QCOMPARE(chart.windowTitle(), expected);
  }

  void reloadOfAnotherPatientStartsFromTheBase() {
    QWidget chart;
    LoadPatientBanner(*ctx_, chart, "2612010");
    LoadPatientBanner(*ctx_, chart, "2612010");
    QCOMPARE(chart.windowTitle(), "Clinical Procedures" + kSenior);
    // The same window now shows a patient without marks, so the senior citizen mark of the
    // previous one must disappear.
    LoadPatientBanner(*ctx_, chart, "2612001");
    QCOMPARE(chart.windowTitle(), QString("Clinical Procedures"));
  }

  void stayWithoutExtensionRowKeepsTheCaptionAndIsNeither() {
    QWidget chart;
    // The title starts with a mark already in it, so a reset to the base caption would be noticed
    // as well as an added mark.
    chart.setWindowTitle("Clinical Procedures" + kSenior);
    const TransplantDialysis status = LoadPatientBanner(*ctx_, chart, "2612101B");
    QCOMPARE(chart.windowTitle(), "Clinical Procedures" + kSenior);
    // Without a row to read, both IDs still come back as "0" and not as empty strings.
    QCOMPARE(status.TransplantID, QString("0"));
    QCOMPARE(status.DialysisID, QString("0"));
  }

  void transplantAndDialysis_data() {
    // The input columns are QVariant so that a row can carry a Null: an empty QVariant is bound as
    // Null in the UPDATE.
    QTest::addColumn<QVariant>("transplant");
    QTest::addColumn<QVariant>("dialysis");
    QTest::addColumn<QString>("transplantID");
    QTest::addColumn<QString>("dialysisID");
    QTest::addColumn<QString>("transplantText");
    QTest::addColumn<QString>("dialysisText");
    QTest::newRow("Null and Null") << QVariant() << QVariant() << "0"
                                   << "0"
                                   << "Non_Transplant"
                                   << "None";
    QTest::newRow("transplant, pre-dialysis") << QVariant("1") << QVariant("1") << "1"
                                              << "1"
                                              << "Transplant"
                                              << "Pre-Dialysis";
    QTest::newRow("post-dialysis") << QVariant("0") << QVariant("2") << "0"
                                   << "2"
                                   << "Non_Transplant"
                                   << "Post-Dialysis";
    // Unknown codes are returned as they are, and only their texts are empty.
    QTest::newRow("unknown codes have no text") << QVariant("7") << QVariant("9") << "7"
                                                << "9"
                                                << ""
                                                << "";
  }
  void transplantAndDialysis() {
    QFETCH(QVariant, transplant);
    QFETCH(QVariant, dialysis);
    QFETCH(QString, transplantID);
    QFETCH(QString, dialysisID);
    QFETCH(QString, transplantText);
    QFETCH(QString, dialysisText);
    // The codes are written before the banner is loaded, because the returned status holds what
    // was read during that call.
    run("UPDATE PATIENT_DATA..tbPatient2 SET TransplantID = ?, DialysisID = ? WHERE IDNum = '2612004'",
        {transplant, dialysis});
    QWidget chart;
    const TransplantDialysis status = LoadPatientBanner(*ctx_, chart, "2612004");
    QCOMPARE(status.TransplantID, transplantID);
    QCOMPARE(status.DialysisID, dialysisID);
    QCOMPARE(status.transplantText(), transplantText);
    QCOMPARE(status.dialysisText(), dialysisText);
  }

  void admissionPackage_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("package");
    // The spaces around the ID must be ignored.
    QTest::newRow("in-patient") << " 2612003 "
                                << "I"
                                << "CAESAREAN SECTION PACKAGE";
    QTest::newRow("visit") << "2612104B"
                           << "O"
                           << "NORMAL SPONTANEOUS DELIVERY PACKAGE";
    QTest::newRow("any type but I reads the visit") << "2612104B"
                                                    << ""
                                                    << "NORMAL SPONTANEOUS DELIVERY PACKAGE";
    // " I " counts as "I" once trimmed, so the visit ID is looked up among in-patients and nothing
    // is found, although the same ID has a package as a visit.
    QTest::newRow("visit asked as in-patient") << "2612104B"
                                               << " I "
                                               << "";
    // This stay has an executive package, but its code is not in tbCoADmPackage. The caption test
    // that inserts EXEC-G there gets both package texts for the same stay.
    QTest::newRow("executive package is no admission package") << "2612006"
                                                               << "I"
                                                               << "";
    QTest::newRow("unknown stay") << "2699999"
                                  << "I"
                                  << "";
  }
  void admissionPackage() {
    QFETCH(QString, id);
    QFETCH(QString, type);
    QFETCH(QString, package);
    QCOMPARE(GetAdmissionPackage(*ctx_, id, type), package);
  }

  void seniorCitizen_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("senior");
    QTest::newRow("senior citizen ID") << "2612010" << true;
    QTest::newRow("none") << "2612001" << false;
    // A missing row answers false, just like a row without a senior citizen ID.
    QTest::newRow("no PhilHealth row") << "2612105B" << false;
  }
  void seniorCitizen() {
    QFETCH(QString, id);
    QFETCH(bool, senior);
    QCOMPARE(IsSeniorCitizen(*ctx_, id), senior);
  }

  void precautions_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("admission") << "2612007"
                               << "FALL PRECAUTION. HIGH RISK FOR POSTPARTUM HEMORRHAGE";
    QTest::newRow("visit history") << "2612102B"
                                   << "BLEEDING PRECAUTION";
    // A cleared text, a Null and a missing history row all give the same empty answer, so a caller
    // cannot tell them apart.
    QTest::newRow("cleared") << "2612003"
                             << "";
    QTest::newRow("Null") << "2612001"
                          << "";
    QTest::newRow("no history row") << "2612013"
                                    << "";
  }
  void precautions() {
    QFETCH(QString, id);
    QFETCH(QString, text);
    QCOMPARE(GetPrecautions(*ctx_, id), text);
  }

  void precautionsFailureWarnsAndAnswersEmpty() {
    testsupport::UiTestMode ui;
    // Dropping the table makes the query itself fail, which must show a warning, unlike a missing
    // row.
    run("DROP TABLE PATIENT_DATA..tbPatientHistory");
    QCOMPARE(GetPrecautions(*ctx_, "2612007"), QString());
    const ui::ShownMessage m = testsupport::lastMessage();
    QVERIFY2(m.text.endsWith("\n\nPlease notify the EDP department."), qPrintable(m.text));
    // The message must carry the database error that names the table. Ignoring case keeps the
    // check independent of how that error spells it.
    QVERIFY2(m.text.contains("tbPatientHistory", Qt::CaseInsensitive), qPrintable(m.text));
    QCOMPARE(m.title, QString("Warning"));
    QCOMPARE(m.icon, ui::Icon::Critical);
  }

  void accountNames_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("names");
    QTest::newRow("personal only") << "2612001"
                                   << "PERSONAL";
    // Names are joined with a slash, the first account before the second.
    QTest::newRow("health plan and personal") << "2612002"
                                              << "MAKIBAGO HEALTH PLAN INC./PERSONAL";
    // An empty second account adds neither a name nor a trailing slash.
    QTest::newRow("company, empty second account") << "2612005"
                                                   << "SILANGAN CARE HMO CORPORATION";
    QTest::newRow("empty account") << "2612004"
                                   << "";
    QTest::newRow("Null accounts") << "2612013"
                                   << "";
    QTest::newRow("unknown stay") << "2699999"
                                  << "";
  }
  void accountNames() {
    QFETCH(QString, id);
    QFETCH(QString, names);
    QCOMPARE(GetPatientAccountNames(*ctx_, id), names);
  }

  void twoCompanyAccounts() {
    // Gives the stay a second company account in place of its demo value, so both names have to
    // come from the company table.
    run("UPDATE PATIENT_DATA..tbPatient SET AccountNumII = 'C0001' WHERE IDNum = '2612009'");
    QCOMPARE(GetPatientAccountNames(*ctx_, "2612009"),
             QString("PROVINCIAL GOVERNMENT OF SAN TEODORO/MAKIBAGO HEALTH PLAN INC."));
  }

  void accountNamesSkipWhatFailsAndLogIt() {
    testsupport::UiTestMode ui;
    // Removing the old log first ensures that the entries found below were written by this call.
    QFile::remove(diag::logFilePath());
    run("DROP TABLE BUILD_FILE..tbCoCompany");
    // Both lookups fail, so even the PERSONAL part that this stay normally shows is missing.
    QCOMPARE(GetPatientAccountNames(*ctx_, "2612002"), QString());
    QVERIFY(testsupport::messages().isEmpty());
    QFile log(diag::logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    // Both accounts must be logged: a failure on the first does not stop the attempt on the
    // second.
    QVERIFY2(logged.contains("first account") && logged.contains("second account"), qPrintable(logged));
  }

  void opdClassH_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVariant>("rateType");  // "keep" leaves the demo value
    QTest::addColumn<bool>("classH");
    QTest::newRow("class H") << "2612104B" << QVariant("keep") << true;
    QTest::newRow("class A") << "2612101B" << QVariant("keep") << false;
    // The comparison is case-sensitive, so "h" is not class H.
    QTest::newRow("lower-case h") << "2612104B" << QVariant("h") << false;
    QTest::newRow("Null") << "2612104B" << QVariant() << false;
    QTest::newRow("in-patient") << "2612001" << QVariant("keep") << false;
  }
  void opdClassH() {
    QFETCH(QString, id);
    QFETCH(QVariant, rateType);
    QFETCH(bool, classH);
    testsupport::UiTestMode ui;
    // "keep" is a marker and is never written. The Null row differs from it, so that row does set
    // RateType to Null.
    if (rateType != QVariant("keep"))
      run("UPDATE PATIENT_DATA..tbOutPatient SET RateType = ? WHERE IDNum = ?", {rateType, id});
    QCOMPARE(IsOPDClassH(*ctx_, id), classH);
    // A false answer for another class, a Null or an in-patient is a normal result and must stay
    // silent.
    QVERIFY(testsupport::messages().isEmpty());
  }

  void opdClassHFailureShowsTheStandardMessage() {
    testsupport::UiTestMode ui;
    // Makes the stored procedure fail for a visit that is otherwise class H, so the false answer
    // below can only come from the error.
    db_->driver().failProcedure("PATIENT_DATA..sp_Get_OPD_Classification", "Connection lost");
    QVERIFY(!IsOPDClassH(*ctx_, "2612104B"));
    QCOMPARE(testsupport::lastMessage().text, QString("Connection lost\n\nPlease notify your IT department."));
  }
};
STATION_TEST(PatientBannerTest);
#include "PatientBannerTest.moc"
