// A folder an earlier station wrote, its indexes ordered by the collation's
// earlier weights, in which numbers and codes were stored twice, told apart only
// by a mark that shows nothing, beside plain rows and a row stored with a mark.
// Opened by a log-in: every row is found by its key, a look-up of a number two
// records share is refused in words naming both, and the log-in names each pair.
#include "ChartPatient.h"
#include "ChargeWindowParts.h"
#include "EarlierWeights.h"
#include "StationContext.h"
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "ChartRecord.h"
#include "components/CodeSearch.h"
#include "components/CurrentUser.h"
#include "components/DrugLookup.h"
#include "components/LoginDialog.h"
#include "components/PatientSearch.h"
#include "db/DbError.h"
#include "frmDelivery.h"
#include "frmSearch.h"
#include "frmSearchRecievable.h"
#include "ui/MsgBox.h"
#include "ui/FlexGrid.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

using testsupport::changeCounter;
using testsupport::fileOf;

// Neither character shows on screen. The zero-width space makes the second record of each pair,
// while the left-to-right mark sits on patient 77000001, who has no twin. Strings compare them as
// ordinary characters, so an exact comparison in a test still tells a marked key from its plain
// one.
const QString kLrm(QChar(0x200E));
const QString kZwsp(QChar(0x200B));

// One value for each branch of the switch in aLookUpOfASharedNumberIsRefusedInWords. The data
// function gives each value its own row, so a new road needs a value, a row and a branch.
enum class Site {
  ChartOfPatient,
  ChartOfStay,
  PatientByNumber,
  StayByNumber,
  Item,
  PostedList,
  DoctorByCode,
  AttendingDoctor,
  OperationChartDoctor,
  OperationChartNurse,
  OperationChartProcedure,
  DeliveryRecordNurse,
  NotesAuthor,
  RequestNurse,
  LabourEnteredBy,
  LabourStay,
  LabourPatient
};

}  // namespace

// Lets a Site travel in a test data column and come back through QFETCH. The macro must stand at
// global scope, so it follows the unnamed namespace instead of sitting inside it.
Q_DECLARE_METATYPE(Site)

class EarlierFolderTwinsTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  // Set by initTestCase. The same folder is opened again by later tests as a second station or a
  // second log-in, beside the one held by ctx_.
  QString folder_;
  // Copied from the dialog before anybody signs in, and read much later by
  // theLogInNamesEachPairThatSharesAKey.
  QString notice_;
  // One logged-in station serves all the tests, so a test that changes stored rows has to put them
  // back before it ends, also when it fails.
  std::unique_ptr<StationContext> ctx_;

  // Gives SQL straight to the embedded database, where a table is named with one dot, as
  // PATIENT_DATA.tbMaster, and not with the two dots used through the connection. It needs logIn
  // to have filled ctx_, and the cast throws if the connection runs on another driver.
  db::EmbeddedDriver& driver() { return dynamic_cast<db::EmbeddedDriver&>(ctx_->connection().driver()); }

  // Builds a normal set of databases, copies the files into folder_, then adds the rows to the
  // copies under the earlier weights, by which a marked key and its plain twin are two different
  // keys. The QVERIFY on copying leaves only this function, so the caller has to ask whether it
  // failed.
  void writeEarlierFolder() {
    {
      // The inner block ends the life of this database before the copies are written to, so only
      // the files in folder_ remain in use.
      testsupport::TestDatabase built(true);
      // DR77 is stored once and is the employee who logs in. DR78 gets a twin: DR79 is added under
      // an ID of its own and renamed further down to DR78 with a mark inside, so the access code
      // OTHER9 ends up belonging to the marked ID.
      built.addUser("DR77", "NURSE7", "82", "Santos", "Maria");
      built.addUser("DR78", "NURSE8", "82", "Reyes", "Ana");
      built.addUser("DR79", "OTHER9", "82", "Cruz", "Lina");
      // QFile::copy does not create folders, and it fails if the target already exists, so the
      // folder must be made first and must be new.
      QDir().mkpath(folder_);
      for (const QString& name : db::databaseNames())
        QVERIFY(QFile::copy(fileOf(built.folder(), name), fileOf(folder_, name)));
    }
    // Patients 77000003 (IBARRA) and its marked twin (JIMENEZ) have one stay each, 66000003 and
    // 66000004. Stay 66000005 is itself a pair, but its two patients, 77000004 and 77000005, are
    // stored once. Stay 66000001 names its patient without the mark that the patient's record
    // carries. Stay 66000002 of patient 77000002 is plain throughout, so tests can attach one
    // shared code to it at a time.
    testsupport::writeUnderEarlierWeights(
        fileOf(folder_, "PATIENT_DATA"),
        {"INSERT INTO tbMaster (HospNum, LastName, FirstName, BirthDate) VALUES "
         "('77000003', 'IBARRA', 'Luz', '1990-01-01 00:00:00'), "
         "('7700" +
             kZwsp +
             "0003', 'JIMENEZ', 'Ana', '1988-03-14 00:00:00'), "
             "('" +
             kLrm +
             "77000001', 'GARCIA', 'Rosa', '1995-07-02 00:00:00'), "
             "('77000002', 'Dela Cruz  ', 'María', NULL), ('77000004', 'KALAW', 'Ines', NULL), "
             "('77000005', 'O''HARA', 'Herrera', NULL)",
         "INSERT INTO tbPatient (IDNum, HospNum, AdmDate, RoomID) VALUES "
         "('66000003', '77000003', '2026-12-10 08:00:00', 'LR-1'), "
         "('66000004', '7700" +
             kZwsp +
             "0003', '2026-12-11 02:30:00', 'LR-2'), "
             "('66000005', '77000004', '2026-12-11 04:00:00', 'LR-1'), "
             "('6600" +
             kZwsp +
             "0005', '77000005', '2026-12-11 05:00:00', 'LR-2'), "
             "('66000001', '77000001', '2026-12-09 23:15:00', 'LR-1'), "
             "('66000002', '77000002', '2026-12-10 00:00:00', 'LR-2')"});
    // TW001 is the pair and TW002 the item stored once.
    testsupport::writeUnderEarlierWeights(
        fileOf(folder_, "INVENTORY"),
        {"INSERT INTO tbInvMaster (ItemID, Description, Status) VALUES ('TW001', 'GAUZE 4X4 STERILE', 'A'), "
         "('TW" +
         kZwsp + "001', 'TOWEL, NEWBORN', 'A'), ('TW002', 'CORD CLAMP', 'A')"});
    // Two employees whose IDs differ only by a mark.
    testsupport::writeUnderEarlierWeights(fileOf(folder_, "PASSWORD"), {"UPDATE tbPasswordMain SET EmployeeID = 'DR" +
                                                                        kZwsp + "78' WHERE EmployeeID = 'DR79'"});
    // TD01 and TP01 are the shared doctor and procedure codes. TD02 is stored once, so a chart
    // naming TD02 can only be refused for some other code on it.
    testsupport::writeUnderEarlierWeights(
        fileOf(folder_, "BUILD_FILE"),
        {"INSERT INTO tbCoDoctor (DoctorID, LastName, FirstName, Status) VALUES ('TD01', 'ABAD', 'Jose', 'A'), "
         "('TD" +
             kZwsp + "01', 'CRUZ', 'Pedro', 'A'), ('TD02', 'DE LEÓN', 'Ma. Cristina', 'A')",
         "INSERT INTO tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, Status) VALUES "
         "('OR', 'TP01', 'CESAREAN SECTION', 'A'), ('OR', 'TP" +
             kZwsp + "01', 'D AND C', 'A')"});
    // A key that is not the table's own: the row number stays the row id. The
    // records of a plain stay name the codes that doctors, employees and
    // procedures share, and a code stored once.
    testsupport::writeUnderEarlierWeights(
        fileOf(folder_, "STATION"),
        {"INSERT INTO tbNurseUserSettings (ItemNo, ItemID, Description, Status) VALUES "
         "(901, 'Q1', 'Print labels', 'A'), (902, 'Q" +
             kZwsp + "1', 'Print wristbands', 'A')",
         "INSERT INTO tbDRChart (OPERATINGNUM, HospNum, IDNUM, SurgeonID1, CnurseID1, ProcedureID) VALUES "
         "(7001, '77000002', '66000002', 'TD01', 'DR77', NULL), (7002, '77000002', '66000002', 'TD02', 'DR78', NULL), "
         "(7003, '77000002', '66000002', 'TD02', 'DR77', 'TP01'), (7004, '77000002', '66000002', 'TD02 ', 'DR77', "
         "NULL)",
         "INSERT INTO tbDRMasterFile (DeliveryNum, IDNum, Surgeon1, CNurse1, SNurse1) VALUES "
         "(5001, '66000002', 'TD02', 'DR77', 'DR78'), (5002, '66000002', 'TD02', 'DR77', NULL)",
         "INSERT INTO tbNurseNotes (TransNum, IDNum, transdate, Dayshift, UserID) VALUES "
         "(8001, '66000002', '2026-12-10 07:30:00', 'AM', 'DR78'), (8002, '66000001', '2026-12-10 07:45:00', "
         "'AM', 'DR77')",
         "INSERT INTO tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, RequestDate, RequestBy) VALUES "
         "(8101, '66000002', 'PH', '2026-12-10 08:00:00', 'DR78'), (8102, '66000001', 'PH', '2026-12-10 08:05:00', "
         "'DR77')",
         "INSERT INTO TBMOTHERLABOR (LaborID, IDNUM, STARTEDLABOR, TRANSDATE, USERID) VALUES "
         "(8201, '66000002', '2026-12-10 06:00:00', '2026-12-10 06:05:00', 'DR78')"});
  }

  // Through the log-in dialog, as a station starts; the notice it showed is kept.
  void logIn() {
    auto user = std::make_unique<components::CurrentUser>(components::ConnectionSettings::embedded(folder_));
    // The same department code the three users were added with.
    user->PasswordDeptCode = "82";
    testsupport::UiTestMode testMode;
    // The handler has to be in place before ShowMain, which opens the dialog and waits for it. It
    // reads the notice first, because the click on OK ends the dialog.
    testsupport::onDialog("LoginDialog", [this](QDialog& d) {
      auto& login = dynamic_cast<components::LoginDialog&>(d);
      notice_ = login.lblMessage->text();
      login.txtEmployeeID->setText("DR77");
      login.txtAccessCode->setText("NURSE7");
      login.cmdOK->click();
      return d.result();
    });
    user->ShowMain();
    // On failure this returns with ctx_ still null. As that happens within initTestCase, Qt Test
    // then runs none of the test functions.
    QVERIFY(user->Connected());
    ctx_ = std::make_unique<StationContext>();
    // The logged-in user goes into the context before connection() is first asked for, and the two
    // searches are set up on that connection afterwards.
    ctx_->CurrentUser = std::move(user);
    ctx_->PatientSearch = std::make_unique<components::PatientSearch>();
    ctx_->PatientSearch->InitConnection(ctx_->connection(), "HISAPP01");
    ctx_->CodeSearch = std::make_unique<components::CodeSearch>();
    ctx_->CodeSearch->Initialize_Classes();
    // CodeSearch is given a pointer and not a connection of its own, so the context's connection
    // has to stay in place as long as the search is used.
    ctx_->CodeSearch->Connection = &ctx_->connection();
  }

  // The delivery record of the plain stay, as the patient index opens it; what
  // it told the nurse is the last message.
  std::unique_ptr<frmDelivery> openDeliveryRecord(const QString& number) {
    // Empties the list of shown messages so that whatever a caller reads afterwards comes from
    // this opening. Callers create their UiTestMode before calling, since loading the form may
    // show a message.
    ui::MsgBox::clearShown();
    // Only the record number varies: 5001 names the shared nurse DR78 as SNurse1, while 5002 names
    // only codes stored once.
    auto record = std::make_unique<frmDelivery>(*ctx_, DeliveryKeys{.PatientIDNum = "66000002",
                                                                    .PatientHospNum = "77000002",
                                                                    .ProcedureID = QString(),
                                                                    .RefNum = QString(),
                                                                    .BirthDate = QString(),
                                                                    .CurrentRecordNum = number,
                                                                    .Age = "36"});
    record->Form_Load();
    return record;
  }

 private slots:
  void initTestCase() {
    folder_ = dir_.path() + "/db";
    writeEarlierFolder();
    // A failed check inside writeEarlierFolder returns from that function alone, so without this
    // line the log-in would go on with a half-written folder.
    if (QTest::currentTestFailed()) return;
    logIn();
  }
  // Lets go of the station before dir_ is destroyed and removes the folder.
  void cleanupTestCase() { ctx_.reset(); }

  // Each stored row by its own key, and the rows stored with a mark by what a
  // nurse types of them.
  void everyStoredRowIsFoundByItsOwnKey_data() {
    // The text in "sought" is what the query is given; "stored" is the key that must be among the
    // rows it brings back. They differ where the row shows that marks, case or trailing blanks do
    // not count.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("sought");
    QTest::newRow("patient, plain twin") << "PATIENT_DATA.tbMaster"
                                         << "HospNum"
                                         << "77000003"
                                         << "77000003";
    QTest::newRow("patient, twin with a mark") << "PATIENT_DATA.tbMaster"
                                               << "HospNum"
                                               << "7700" + kZwsp + "0003"
                                               << "7700" + kZwsp + "0003";
    // Typed without the mark, the number has to reach the record stored with it.
    QTest::newRow("patient stored with a mark") << "PATIENT_DATA.tbMaster"
                                                << "HospNum" << kLrm + "77000001"
                                                << "77000001";
    QTest::newRow("patient, sought with its mark") << "PATIENT_DATA.tbMaster"
                                                   << "HospNum" << kLrm + "77000001" << kLrm + "77000001";
    QTest::newRow("plain patient") << "PATIENT_DATA.tbMaster"
                                   << "HospNum"
                                   << "77000004"
                                   << "77000004";
    QTest::newRow("stay, plain twin") << "PATIENT_DATA.tbPatient"
                                      << "IDNum"
                                      << "66000005"
                                      << "66000005";
    QTest::newRow("stay, twin with a mark") << "PATIENT_DATA.tbPatient"
                                            << "IDNum"
                                            << "6600" + kZwsp + "0005"
                                            << "6600" + kZwsp + "0005";
    QTest::newRow("plain stay") << "PATIENT_DATA.tbPatient"
                                << "IDNum"
                                << "66000001"
                                << "66000001";
    // The lower-case "tw001" must find TW001, so the comparison passes over case as well as marks.
    QTest::newRow("item, plain twin") << "INVENTORY.tbInvMaster"
                                      << "ItemID"
                                      << "TW001"
                                      << "tw001";
    QTest::newRow("item, twin with a mark") << "INVENTORY.tbInvMaster"
                                            << "ItemID"
                                            << "TW" + kZwsp + "001"
                                            << "TW" + kZwsp + "001";
    // The two blanks after the code are part of the case: they must not keep TW002 from being
    // found.
    QTest::newRow("plain item") << "INVENTORY.tbInvMaster"
                                << "ItemID"
                                << "TW002"
                                << "TW002  ";
    // The plain "q1" differs from the stored key both in case and by the mark. The row with the
    // plain Q1 may come back too; the test asks only that the marked one is there.
    QTest::newRow("right, twin with a mark") << "STATION.tbNurseUserSettings"
                                             << "ItemID"
                                             << "Q" + kZwsp + "1"
                                             << "q1";
  }
  void everyStoredRowIsFoundByItsOwnKey() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, stored);
    QFETCH(QString, sought);
    // Table and column names cannot be bound as parameters, so they are joined into the text. The
    // key is bound, and the comparison follows the collation of the column.
    const db::Recordset found =
        driver().runNative("SELECT " + column + " FROM " + table + " WHERE " + column + " = ?", {sought});
    // All keys found are gathered, because looking up one twin brings back both. The check then
    // compares exactly: for the marked twin, a result holding only "77000003" would fail.
    QStringList keys;
    for (int row = 0; row < found.recordCount(); ++row) keys << found.textAt(row, 0);
    QVERIFY2(keys.contains(stored), qPrintable(keys.join(" | ")));
  }

  // Each road that reads one record by a number or code two stored keys share:
  // refused, naming both as stored, never answered with one of them.
  void aLookUpOfASharedNumberIsRefusedInWords_data() {
    // "first" and "second" are the two keys as the refusal prints them, the plain one before the
    // marked one, with the invisible character spelled out as <U+200B>. Some roads add a name in
    // brackets after each key and some do not, so the expected text differs by road.
    QTest::addColumn<Site>("site");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("the chart of a patient") << Site::ChartOfPatient << "\"77000003\" (IBARRA)"
                                            << "\"7700<U+200B>0003\" (JIMENEZ)";
    // For a stay the brackets hold the hospital number of its patient, not a surname.
    QTest::newRow("the chart of a stay") << Site::ChartOfStay << "\"66000005\" (77000004)"
                                         << "\"6600<U+200B>0005\" (77000005)";
    QTest::newRow("a patient by number") << Site::PatientByNumber << "\"77000003\" (IBARRA)"
                                         << "\"7700<U+200B>0003\" (JIMENEZ)";
    QTest::newRow("a stay by number") << Site::StayByNumber << "\"66000005\" (77000004)"
                                      << "\"6600<U+200B>0005\" (77000005)";
    QTest::newRow("an item charged") << Site::Item << "\"TW001\" (GAUZE 4X4 STERILE)"
                                     << "\"TW<U+200B>001\" (TOWEL, NEWBORN)";
    QTest::newRow("the posted list of a stay") << Site::PostedList << "\"66000005\""
                                               << "\"6600<U+200B>0005\"";
    QTest::newRow("a doctor by code") << Site::DoctorByCode << "\"TD01\" (ABAD)"
                                      << "\"TD<U+200B>01\" (CRUZ)";
    QTest::newRow("the doctor of a stay") << Site::AttendingDoctor << "\"TD01\" (ABAD)"
                                          << "\"TD<U+200B>01\" (CRUZ)";
    QTest::newRow("the surgeon of an operation chart") << Site::OperationChartDoctor << "\"TD01\""
                                                       << "\"TD<U+200B>01\"";
    QTest::newRow("a nurse of an operation chart") << Site::OperationChartNurse << "\"DR78\""
                                                   << "\"DR<U+200B>78\"";
    QTest::newRow("the procedure of an operation chart") << Site::OperationChartProcedure << "\"TP01\""
                                                         << "\"TP<U+200B>01\"";
    QTest::newRow("the author of a note") << Site::NotesAuthor << "\"DR78\""
                                          << "\"DR<U+200B>78\"";
    QTest::newRow("the nurse of a request") << Site::RequestNurse << "\"DR78\""
                                            << "\"DR<U+200B>78\"";
    QTest::newRow("who entered a labour") << Site::LabourEnteredBy << "\"DR78\""
                                          << "\"DR<U+200B>78\"";
    QTest::newRow("the stay of a labour") << Site::LabourStay << "\"66000005\""
                                          << "\"6600<U+200B>0005\"";
    QTest::newRow("the patient of a labour") << Site::LabourPatient << "\"77000003\""
                                             << "\"7700<U+200B>0003\"";
    QTest::newRow("a nurse of a delivery record") << Site::DeliveryRecordNurse << "\"DR78\" (Reyes, Ana)"
                                                  << "\"DR<U+200B>78\" (Cruz, Lina)";
  }
  // Takes one road per data row and collects what it said in "refusal". A road that answers with
  // one of the two records throws nothing, so "refusal" stays empty and the check at the end
  // fails.
  void aLookUpOfASharedNumberIsRefusedInWords() {
    QFETCH(Site, site);
    QFETCH(QString, first);
    QFETCH(QString, second);
    // These four widgets are needed only by the posted list, which fills the grid and is given the
    // label and both buttons.
    ui::FlexGrid list;
    QLabel message;
    QPushButton reprint;
    QPushButton revoke;
    QString refusal;
    try {
      switch (site) {
        // The number is typed exactly as one of the twins is stored, and its own stay is given,
        // yet it must still be refused.
        case Site::ChartOfPatient: LoadChartPatient(*ctx_, "7700" + kZwsp + "0003", "66000004"); break;
        // Patient 77000004 is stored once, so the refusal can only come from the stay number.
        case Site::ChartOfStay: LoadChartPatient(*ctx_, "77000004", "66000005"); break;
        case Site::PatientByNumber: ctx_->PatientSearch->PatientMaster.LoadPatient("77000003"); break;
        case Site::StayByNumber: ctx_->PatientSearch->ValidateAdmission("6600" + kZwsp + "0005"); break;
        case Site::Item: {
          components::DrugLookup lookup;
          lookup.InitConnect(QString(), ctx_->connection());
          QString location = "20";
          lookup.Drug.SearchDrug("TW001", location);
          break;
        }
        case Site::PostedList:
          charges::FillPostedList(*ctx_, list, message, {&reprint, &revoke}, "77000004", "66000005");
          break;
        // In lower case, to show that the shared code is recognised however it is typed.
        case Site::DoctorByCode: ctx_->CodeSearch->SearchListing("td01", components::ListDoctors); break;
        // The stay and its patient are stored once, so the doctor written here for a moment is the
        // only shared code that ValidateAdmission can meet.
        case Site::AttendingDoctor: {
          ctx_->connection().execute("UPDATE PATIENT_DATA..tbPatient SET AttendingDoctor1 = ? WHERE IDNum = ?",
                                     {"TD01", "66000002"});
          // Runs also when ValidateAdmission throws, which is the expected course. Were TD01 left
          // on stay 66000002, later tests that open this stay could be refused for its doctor.
          const auto restored = qScopeGuard([this] {
            ctx_->connection().execute("UPDATE PATIENT_DATA..tbPatient SET AttendingDoctor1 = NULL WHERE IDNum = ?",
                                       {"66000002"});
          });
          ctx_->PatientSearch->ValidateAdmission("66000002");
          break;
        }
        // Each of the three charts carries one shared code. Chart 7001 has surgeon TD01 beside
        // nurse DR77, 7002 has nurse DR78 beside surgeon TD02, and 7003 has procedure TP01 beside
        // TD02 and DR77.
        case Site::OperationChartDoctor: chart::LoadDRChart(ctx_->connection(), "77000002", "66000002", "7001"); break;
        case Site::OperationChartNurse: chart::LoadDRChart(ctx_->connection(), "77000002", "66000002", "7002"); break;
        case Site::OperationChartProcedure:
          chart::LoadDRChart(ctx_->connection(), "77000002", "66000002", "7003");
          break;
        // Note 8001 of this stay was written by DR78; the note of stay 66000001 is by DR77 and
        // serves the opposite test.
        case Site::NotesAuthor: ctx_->connection().call("STATION..Nurse_GetNotes", {"66000002"}); break;
        case Site::RequestNurse:
          ctx_->connection().call("STATION..GetRequestByRevenueID", {"PH", "66000002", 1, ""});
          break;
        // Takes no stay: labour 8201, entered by DR78, is enough to have the whole list refused.
        case Site::LabourEnteredBy: ctx_->connection().call("STATION..GetLaborMothers"); break;
        case Site::LabourStay:
        case Site::LabourPatient: {
          // A labour of the stay, entered by an employee whose ID is stored once.
          db::Connection& connection = ctx_->connection();
          // The list covers all labours, so 8201 is first moved to DR77. Otherwise the refusal
          // could name the nurse and say nothing about the stay or patient being tested.
          connection.execute("UPDATE STATION..TBMOTHERLABOR SET USERID = 'DR77' WHERE LaborID = 8201");
          // Stay 66000005 is itself shared, while 66000003 is stored once but belongs to the
          // shared patient 77000003. One added labour therefore tests either the stay or the
          // patient, depending on the site.
          connection.execute(
              "INSERT INTO STATION..TBMOTHERLABOR (LaborID, IDNUM, STARTEDLABOR, TRANSDATE, USERID) VALUES "
              "(8202, ?, '2026-12-11 06:00:00', '2026-12-11 06:05:00', 'DR77')",
              {site == Site::LabourStay ? "66000005" : "66000003"});
          // Puts back both changes while the expected exception passes through, so that labour
          // 8201 is again entered by DR78 for whichever row runs next.
          const auto restored = qScopeGuard([&connection] {
            connection.execute("DELETE FROM STATION..TBMOTHERLABOR WHERE LaborID = 8202");
            connection.execute("UPDATE STATION..TBMOTHERLABOR SET USERID = 'DR78' WHERE LaborID = 8201");
          });
          connection.call("STATION..GetLaborMothers");
          break;
        }
        // The one road here that does not throw: the form opens, tells the nurse in a message and
        // leaves the box of the shared nurse empty. The words are therefore taken from the last
        // message.
        case Site::DeliveryRecordNurse: {
          testsupport::UiTestMode testMode;
          const std::unique_ptr<frmDelivery> record = openDeliveryRecord("5001");
          refusal = testsupport::lastMessage().text;
          QCOMPARE(record->txtSNurse[0]->text(), QString());
          break;
        }
      }
    } catch (const db::DbError& e) {
      refusal = e.description();
    }
    // Both keys must stand together and in this order, so a message naming only one of them fails.
    QVERIFY2(refusal.contains(first + " and " + second), qPrintable(refusal));
    QVERIFY(refusal.contains("IT department"));
  }

  // The patient list leaves out the stays of a number two patient records hold,
  // which it would show under one of them, and says which; the others stay.
  void thePatientListLeavesOutAStayOfASharedNumber_data() {
    // "box" is the index of the search field to type in: 0 for the name, 1 for the number.
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("listed");
    // "7700" begins the numbers of all six patients. Of their six stays, 66000003 and 66000004
    // drop out because their patient number is shared. Both stays numbered 66000005 remain, as
    // each belongs to a patient stored once. The marked one sorts last, since its fifth character
    // has a higher code than "0".
    QTest::newRow("by number") << 1 << "7700"
                               << QStringList{"66000001", "66000002", "66000005", "6600" + kZwsp + "0005"};
    // The only stay found by this name is one left out, so the list is empty, but the message must
    // still come.
    QTest::newRow("by name") << 0 << "jimenez" << QStringList{};
  }
  void thePatientListLeavesOutAStayOfASharedNumber() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QStringList, listed);
    testsupport::UiTestMode testMode;
    frmSearch list(*ctx_);
    list.optPatientType[0]->setChecked(true);
    list.txtSearch[box]->setText(typed);
    // Cleared just before loading, so that the message read below was shown by this load.
    ui::MsgBox::clearShown();
    list.LoadPatientList();
    QStringList stays;
    // Row 0 is the heading, and rows without a stay number are passed over.
    for (int row = 1; row < list.mshflexList->rows(); ++row)
      if (const QString idNum = list.mshflexList->textMatrix(row, frmSearch::ColIDNum); !idNum.isEmpty())
        stays << idNum;
    // Sorted so that the test does not depend on the order in which the list shows the stays.
    stays.sort();
    QCOMPARE(stays, listed);
    const QString told = testsupport::lastMessage().text;
    QVERIFY2(told.contains("\"77000003\" (IBARRA) and \"7700<U+200B>0003\" (JIMENEZ)"), qPrintable(told));
  }

  // A number stored once, with a mark or without, still opens its own chart.
  void aChartOfANumberStoredOnceIsItsOwn_data() {
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("birth");
    // The record carries a mark that neither the number typed nor the stay has. The birth date
    // 1995-07-02 is shown month first, and the blank after the first name is part of the expected
    // text.
    QTest::newRow("stored with a mark") << "77000001"
                                        << "66000001"
                                        << "GARCIA, Rosa "
                                        << "07/02/1995";
    // The last name is stored as "Dela Cruz" with two trailing blanks, which must be gone before
    // the comma. A birth date of NULL gives an empty text.
    QTest::newRow("plain") << "77000002"
                           << "66000002"
                           << "Dela Cruz, María "
                           << "";
  }
  void aChartOfANumberStoredOnceIsItsOwn() {
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    QFETCH(QString, name);
    QFETCH(QString, birth);
    const ChartPatient patient = LoadChartPatient(*ctx_, hospNum, idNum);
    QVERIFY(patient.Found);
    QCOMPARE(patient.PatientName, name);
    QCOMPARE(patient.BirthDate, birth);
  }

  // A code stored once, written as its record holds it, is named after its own
  // record beside codes that others share.
  void aCodeStoredOnceNamesItsOwnRecord() {
    // Lower case and a trailing blank together must still lead to TD02.
    QVERIFY(ctx_->CodeSearch->SearchListing("td02 ", components::ListDoctors));
    QCOMPARE(ctx_->CodeSearch->DoctorRecord.LastName, QString("DE LEÓN"));
    // Chart 7004 stores its surgeon as "TD02" with a blank after it, and the name must be found
    // all the same.
    const db::Recordset chart = chart::LoadDRChart(ctx_->connection(), "77000002", "66000002", "7004");
    QCOMPARE(chart.text("Surgeon1"), QString("DE LEÓN, Ma. Cristina"));
    QCOMPARE(chart.text("CNurse1"), QString("Santos, Maria"));
    testsupport::UiTestMode testMode;
    // Record 5002 has DR77 as CNurse1 and no SNurse1, so one label shows a name, the other stays
    // empty, and no message may appear.
    const std::unique_ptr<frmDelivery> record = openDeliveryRecord("5002");
    QCOMPARE(record->lblInfoAt(23)->text(), QString("Santos, Maria"));
    QCOMPARE(record->lblInfoAt(21)->text(), QString());
    QVERIFY2(ui::MsgBox::shown().isEmpty(), qPrintable(testsupport::lastMessage().text));
    // Stay 66000001 has one note and one request, both by DR77, so the same procedures that refuse
    // DR78 must answer here with the name.
    QCOMPARE(ctx_->connection().call("STATION..Nurse_GetNotes", {"66000001"}).text("Entered By"),
             QString("Santos, Maria"));
    QCOMPARE(ctx_->connection().call("STATION..GetRequestByRevenueID", {"PH", "66000001", 1, ""}).text("Field2"),
             QString("Santos, Maria"));
  }

  // An employee ID two employees' stored IDs share signs for neither, whichever
  // one's access code is typed.
  void aLogInByAnIdTwoEmployeesShareIsRefusedInWords_data() {
    QTest::addColumn<QString>("accessCode");
    // NURSE8 belongs to Reyes, stored as plain DR78, and OTHER9 to Cruz, stored with the mark. A
    // correct code must not decide between them.
    QTest::newRow("the plain ID's code") << "NURSE8";
    QTest::newRow("the code of the ID with a mark") << "OTHER9";
  }
  void aLogInByAnIdTwoEmployeesShareIsRefusedInWords() {
    QFETCH(QString, accessCode);
    // A separate user on the same folder, so the log-in held by ctx_ is not touched.
    components::CurrentUser user(components::ConnectionSettings::embedded(folder_));
    user.PasswordDeptCode = "82";
    const std::optional<QString> refusal = user.logIn("DR78", accessCode);
    // logIn returns words when it refuses and nothing when it signs in, so this must hold before
    // the text is read. The empty employee code below confirms that nobody was signed in.
    QVERIFY(refusal.has_value());
    QVERIFY2(refusal->contains("\"DR78\" (Reyes) and \"DR<U+200B>78\" (Cruz)"), qPrintable(*refusal));
    QCOMPARE(user.EmployeeCode(), QString());
  }

  // The log-in named each pair of records that share a key, as stored, and
  // said what to do; a row stored once with a mark is no pair.
  void theLogInNamesEachPairThatSharesAKey() {
    for (const QString& pair : QStringList{"PATIENT_DATA..tbMaster: \"77000003\" and \"7700<U+200B>0003\"",
                                           "PATIENT_DATA..tbPatient: \"66000005\" and \"6600<U+200B>0005\"",
                                           "INVENTORY..tbInvMaster: \"TW001\" and \"TW<U+200B>001\"",
                                           "STATION..tbNurseUserSettings: \"Q1\" and \"Q<U+200B>1\""})
      QVERIFY2(notice_.contains(pair), qPrintable(notice_));
    // The patient stored as 77000001 with a mark has no twin, so the number must not appear in the
    // notice at all.
    QVERIFY(!notice_.contains("77000001"));
    QVERIFY(notice_.contains("IT department"));
  }

  // Every file is whole and marked, a new key that another row already holds is
  // still refused, and another station's start rebuilds nothing and is told alike.
  void theFolderIsWholeAndRebuiltOnce() {
    for (const QString& name : db::databaseNames()) {
      // SQLite answers "ok" only if it finds nothing wrong, and it also looks at whether index
      // entries are in order. An index still sorted by the earlier weights could fail here.
      QCOMPARE(driver().runNative("PRAGMA " + name + ".integrity_check", {}).textAt(0, 0), QString("ok"));
      QVERIFY(driver().runNative("PRAGMA " + name + ".user_version", {}).valueAt(0, 0).toInt() > 0);
    }
    // The new number carries a different mark from the stored twin, so it equals neither key
    // character for character. It must be refused because the collation counts it as the same
    // number.
    QVERIFY_THROWS_EXCEPTION(
        db::DbError, ctx_->connection().execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName) VALUES (?, ?)",
                                                {"7700" + kLrm + "0003", "REYES"}));
    // The same refusal for a key that has no twin, showing that the ordinary rule still holds in a
    // table containing a pair.
    QVERIFY_THROWS_EXCEPTION(
        db::DbError, ctx_->connection().execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName) VALUES (?, ?)",
                                                {"77000004", "REYES"}));
    // The counters are taken after the refused inserts and just before the second opening, so a
    // difference afterwards could only come from that opening.
    QHash<QString, QByteArray> counted;
    for (const QString& name : db::databaseNames()) counted[name] = changeCounter(fileOf(folder_, name));
    // Opened while the first station still holds the folder. It must write to none of the files
    // and still report the pairs.
    const db::EmbeddedDriver another(folder_);
    for (const QString& name : db::databaseNames()) QCOMPARE(changeCounter(fileOf(folder_, name)), counted[name]);
    QVERIFY(another.openingNotice().contains("PATIENT_DATA..tbMaster: \"77000003\" and \"7700<U+200B>0003\""));
  }
  // A later version whose schema changed compares the folder again: a table
  // holding twins keeps them and the indexes that find them, rather than the
  // opening being refused for a key its rows cannot take.
  void aLaterSchemaKeepsTheTwinsFindable() {
    // Zero stands for a folder whose recorded schema is not the present one. The opening below has
    // to compare the folder again and set a value other than zero, which the loop then checks
    // through the first station's connection.
    for (const QString& name : db::databaseNames()) driver().runNative("PRAGMA " + name + ".application_id = 0", {});
    const db::EmbeddedDriver later(folder_);
    QVERIFY(later.openingNotice().contains("PATIENT_DATA..tbMaster: \"77000003\" and \"7700<U+200B>0003\""));
    for (const QString& name : db::databaseNames()) {
      QCOMPARE(driver().runNative("PRAGMA " + name + ".integrity_check", {}).textAt(0, 0), QString("ok"));
      QVERIFY(driver().runNative("PRAGMA " + name + ".application_id", {}).valueAt(0, 0).toInt() != 0);
    }
    const db::Recordset twins =
        driver().runNative("SELECT HospNum FROM PATIENT_DATA.tbMaster WHERE HospNum = ?", {"77000003"});
    // The plain number must find both records, which shows that the table kept its twins and that
    // the index still leads to each of them.
    QCOMPARE(twins.recordCount(), 2);
  }
  // The receivables list leaves out the discharged stays of a number two
  // patient records hold, which it would show under both names, and says which;
  // a stay of a number stored once stays.
  void theReceivablesListLeavesOutAStayOfASharedNumber_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("listed");
    // Box -1 means that nothing is typed. Of the three stays the test discharges, 66000003 and
    // 66000004 belong to the shared number, which leaves only GARCIA's.
    QTest::newRow("every stay") << -1 << QString() << QStringList{"66000001 GARCIA, Rosa"};
    QTest::newRow("by name") << 0 << "jimenez" << QStringList{};
    QTest::newRow("by number") << 1 << "77000003" << QStringList{};
  }
  void theReceivablesListLeavesOutAStayOfASharedNumber() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QStringList, listed);
    db::Connection& connection = ctx_->connection();
    const QStringList stays{"66000001", "66000003", "66000004"};
    // The stays are written without a discharge date, so they are given one to count as
    // receivables for the length of this test.
    for (const QString& stay : stays)
      connection.execute("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-12-12 10:00:00' WHERE IDNum = ?",
                         {stay});
    // Takes the dates away again even if a comparison fails, because the tests that follow expect
    // these stays to be undischarged.
    const auto restored = qScopeGuard([&connection, &stays] {
      for (const QString& stay : stays)
        connection.execute("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = NULL WHERE IDNum = ?", {stay});
    });
    testsupport::UiTestMode testMode;
    charges::frmSearchRecievable list(*ctx_);
    list.optPatientType[0]->setChecked(true);
    if (box >= 0) list.txtSearch[box]->setText(typed);
    ui::MsgBox::clearShown();
    list.SearchReceivablePatients();
    QStringList shown;
    // Only the three stays named above are compared, so other rows in the list do not matter.
    for (int row = 1; row < list.mshflexList->rows(); ++row)
      if (stays.contains(list.mshflexList->textMatrix(row, charges::frmSearchRecievable::ColIDNum)))
        shown << list.mshflexList->textMatrix(row, charges::frmSearchRecievable::ColIDNum) + " " +
                     list.mshflexList->textMatrix(row, charges::frmSearchRecievable::ColName).trimmed();
    QCOMPARE(shown, listed);
    const QString told = testsupport::lastMessage().text;
    QVERIFY2(told.contains("\"77000003\" (IBARRA) and \"7700<U+200B>0003\" (JIMENEZ)"), qPrintable(told));
  }
  // The station's lists of its stays and their discharge notices refuse, in
  // words naming both, a number or ID two stored records share, where they
  // listed each such row under both records' names.
  void aStationListOfASharedNumberIsRefusedInWords_data() {
    // "named" is the pair the refusal must contain, here without names in brackets. It also
    // decides further down who sends the notice.
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QVariantList>("params");
    QTest::addColumn<QString>("named");
    const QString patients = "\"77000003\" and \"7700<U+200B>0003\"";
    QTest::newRow("the census") << "PATIENT_DATA..sp_Adm_CensusByStation" << QVariantList{"2026/12/11", "DR"}
                                << patients;
    // The date asked for, 12/12/2026, is the day on which the test discharges stay 66000003.
    QTest::newRow("the discharged list") << "STATION..Nurse_dischargeList" << QVariantList{"DR", "12/12/2026"}
                                         << patients;
    QTest::newRow("the stays ready for discharge")
        << "STATION..sp_Nurse_Get_Patient_ForDischarge" << QVariantList{"DR"} << patients;
    QTest::newRow("the discharge notices, by their sender")
        << "STATION..spDR_LoadDischargeNotice" << QVariantList{} << "\"DR78\" and \"DR<U+200B>78\"";
    // Stay 66000003 is stored once; it is refused because its patient number 77000003 is shared.
    QTest::newRow("a discharge notice, by its patient")
        << "STATION..spDR_LoadDischargeNoticePatient" << QVariantList{"66000003"} << patients;
  }
  void aStationListOfASharedNumberIsRefusedInWords() {
    QFETCH(QString, procedure);
    QFETCH(QVariantList, params);
    QFETCH(QString, named);
    db::Connection& connection = ctx_->connection();
    // Only this list needs a discharged stay; for the other procedures stay 66000003 keeps its
    // empty discharge date.
    const bool discharged = procedure.contains("dischargeList");
    if (discharged)
      connection.execute("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = '2026-12-12 10:00:00' WHERE IDNum = ?",
                         {"66000003"});
    // The sender is the twin nurse only where the notices list is read by her.
    connection.execute(
        "INSERT INTO STATION..TBNURSEDISCHARGENOTICE (NoticeID, IDNum, StationID, RecordStatus, Noticedate, SentBy) "
        "VALUES (9901, '66000003', 'DR', 'P', '2026-12-12 09:00:00', ?)",
        {named.startsWith("\"DR78\"") ? "DR78" : "DR77"});
    // Both statements run for each procedure. Clearing the date changes nothing where none was
    // set, so the guard need not know which case ran.
    const auto restored = qScopeGuard([&connection] {
      connection.execute("DELETE FROM STATION..TBNURSEDISCHARGENOTICE WHERE NoticeID = 9901");
      connection.execute("UPDATE PATIENT_DATA..tbPatient SET DischargeDate = NULL WHERE IDNum = '66000003'");
    });
    QString refusal;
    // Gathered only for the failure message: if a procedure answers instead of refusing, it shows
    // which stays were listed.
    QStringList listed;
    try {
      for (db::Recordset r = connection.call(procedure, params); !r.eof(); r.moveNext())
        listed << r.text("IDNum").trimmed();
    } catch (const db::DbError& e) {
      refusal = e.description();
    }
    QVERIFY2(refusal.contains(named), qPrintable(refusal + listed.join(", ")));
    QVERIFY(refusal.contains("IT department"));
  }
};
// Registers the class with the test program. The moc file is included below because a Q_OBJECT
// class defined in a .cpp file needs its generated code in the same file.
STATION_TEST(EarlierFolderTwinsTest);
#include "EarlierFolderTwinsTest.moc"
