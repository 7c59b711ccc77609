/*
 * Drives the request tab of an opened patient chart against a database test fixture and checks
 * what a send writes, shows and leaves behind. A typical test opens a chart, puts rows into the
 * order grid, arranges the signing and doctor dialogs in advance, triggers Save and then reads the
 * tables, the recorded reports and the last message. Faults are provoked by making a stored
 * procedure fail or by adding a trigger, and the checks then expect empty tables and an unchanged
 * order grid. The fixture is shared through one member that is rebuilt around each test, so the
 * order of the tests does not matter.
 */
#include "RequestFixture.h"
#include "ReportOpening.h"
#include "TestRegistry.h"
#include "db/DateText.h"

#include "components/CodeSearch.h"
#include "reports/RenderedReport.h"
#include "reports/ReportRenderer.h"
#include "frmRequestingDoctor.h"
#include "ui/TestMode.h"

using requests::RequestTab;

namespace {

// Plain text fields, because the grid stores text. The constants below fill it by position, and
// the member order differs from the grid's column order, so a new member has to be added in both
// the constants and the cell list of addOrder.
struct Order {
  QString dept, code, description, amount, section, stat, remarks, specimen, amPickup, portable, reason;
};

// An order row as the lists and pickers leave it.
void addOrder(RequestTab& tab, const Order& o) {
  // Writes straight into the grid, so none of the picker's own steps, such as remarks prompts or
  // ticks in the laboratory list, take place. A test that needs a tick clicks the list instead.
  ui::FlexGrid& orders = *tab.mshflexOrders;
  // Successive calls fill successive rows; the fault tests rely on this when they read the codes
  // back in the order they were added.
  const int row = orders.nextDataRow(1);
  // The position in this list decides the column: the entry at index 0 goes to column 1, so the
  // code lands in column 2, the one the tests read back. Quantity is fixed at 1, and the entries
  // given as empty text or 0 have no counterpart in Order.
  const QStringList cells{o.dept, o.code, o.description, "1", o.amount, o.section,  o.stat,     o.remarks, "",
                          "",     "",     o.specimen,    "0", "0",      o.amPickup, o.portable, o.reason};
  // Starts at column 1 and leaves column 0 alone, hence the index of col - 1 into the cells.
  for (int col = 1; col <= cells.size(); ++col) orders.setTextMatrix(row, col, cells[col - 1]);
}

// The one order marked Y for stat and for morning pickup, and the one with remarks. The amount
// keeps a leading blank, so a check for 420.0 also covers the conversion from padded text.
const Order kBloodCount{"LB", "482", "COMPLETE BLOOD COUNT", " 420", "HEM", "Y", "FASTING", "1", "1", "", ""};
// Routine and from section BB, the opposite of the blood count. Added last among the laboratory
// orders, it decides the ROUTINE and BB values on the form.
const Order kBloodType{"LB", "483", "BLOOD TYPING WITH RH FACTOR", " 300", "BB", "N", "", "1", "0", "", ""};
// The one order with the portable flag set. It belongs to no laboratory, so it must not turn up on
// the laboratory form.
const Order kChest{"XR", "101", "CHEST PA", " 520", "", "N", "", "0", "0", "1", "R/O PNEUMONIA"};
// Its portable cell is empty rather than 0, which the first test expects to be stored as 0.
const Order kCT{"CT", "301", "CT SCAN OF THE PELVIS", " 6500", "", "N", "", "0", "0", "", "R/O MASS"};

}  // namespace

// Sending the order list of 2612003 (PV-202, attending doctor 1002) on the demo
// hospital, which charges laboratory, X-ray and ultrasound directly.
class SendOrdersTest : public QObject {
  Q_OBJECT
  std::unique_ptr<RequestFixture> f_;

  // The returned reference belongs to the chart window held by the fixture, so it must not be used
  // after cleanup.
  RequestTab& chart() { return f_->open("0041203", "2612003"); }
  // Reads the first field of the first row, so the query has to return a row; a COUNT query does
  // so even when nothing matches.
  int count(const QString& sql, const db::Params& params = {}) {
    return f_->connection().open(sql, params).field(0).toInt();
  }
  // Limited to requests entered by DR01, the user the signed sends run under, so log book rows
  // from other users do not disturb the count.
  int newRequests() {
    return count(
        "SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNum = '2612003' AND RequestBy = 'DR01'");
  }

 private slots:
  // Qt Test calls this before each test function and again before each data row, so settings
  // changed by one row are made on that row's own fixture.
  void init() {
    f_ = std::make_unique<RequestFixture>();
    f_->context.CurrentPatientType = "I";
    f_->context.CodeSearch = std::make_unique<components::CodeSearch>();
    f_->context.CodeSearch->Initialize_Classes();
    // Keeps the address of the fixture's connection, so the code search must not outlive the
    // fixture; both are dropped when f_ is reset.
    f_->context.CodeSearch->Connection = &f_->connection();
  }
  void cleanup() { f_.reset(); }

  void everyRowGoesToTheLogBookAndEachDepartmentIsChargedOnce() {
    // Set before the chart is opened. A test that changes such a flag with the chart already open
    // has to call LoadHospitalInfo itself.
    f_->run("UPDATE PATIENT_DATA..tbHospitalInfo SET IsCTDirectCharging = 1");
    RequestTab& tab = chart();
    for (const Order& order : {kBloodCount, kBloodType, kChest, kCT}) addOrder(tab, order);
    // Comes before the click because the click runs the whole send, dialogs included, before it
    // returns. The answers must be waiting by then.
    RequestFixture::signAndPickDoctor();
    ReportRecording recording;
    tab.cmdSave->click();

    QCOMPARE(newRequests(), 4);
    const db::Recordset line = f_->connection().open(
        "SELECT * FROM STATION..tbNurseCommunicationFile WHERE IDNum = '2612003' AND ItemID = '482'");
    QCOMPARE(line.text("HospNum"), QString("0041203"));
    QCOMPARE(line.text("PatientType"), QString("I"));
    // The grid held this amount as text with a leading blank; the log book has it as a number.
    QCOMPARE(line.field("Amount").toDouble(), 420.0);
    QCOMPARE(line.field("Quantity").toDouble(), 1.0);
    QCOMPARE(line.text("SectionID"), QString("HEM"));
    QCOMPARE(line.text("Stat"), QString("Y"));
    QCOMPARE(line.text("Remarks"), QString("FASTING"));
    QCOMPARE(line.text("DoctorID"), QString("1002"));
    QVERIFY(!line.text("DoctorName").isEmpty());
    QCOMPARE(line.field("AMPickup").toInt(), 1);
    QCOMPARE(line.text("StationID"), QString("DR"));
    QCOMPARE(line.text("RecordStatus"), QString(""));
    const db::Recordset chest = f_->connection().open(
        "SELECT PortableMachine, Reason, AMPickup FROM STATION..tbNurseCommunicationFile WHERE IDNum = '2612003' AND "
        "ItemID = '101'");
    // The chest order carries 1 in its portable cell, while the CT order further down carries
    // empty text and must come out as 0.
    QCOMPARE(chest.field("PortableMachine").toInt(), 1);
    QCOMPARE(chest.text("Reason"), QString("R/O PNEUMONIA"));
    const db::Recordset ct = f_->connection().open(
        "SELECT PortableMachine FROM STATION..tbNurseCommunicationFile WHERE IDNum = '2612003' AND ItemID = '301'");
    QCOMPARE(ct.field("PortableMachine").toInt(), 0);

    // Two rows are expected although just the blood count is marked Y, so this is not a count of
    // the orders marked stat.
    QCOMPARE(count("SELECT COUNT(*) FROM STATION..tbNurse_StatRequest WHERE UserID = 'DR01'"), 2);
    // Charging rows are counted per order within a department: two laboratory orders give 2, while
    // ultrasound, which was not ordered, gives 0. Writing the first pair as std::pair fixes the
    // element type, so the others can be bare braces.
    for (const auto& [dept, charged] : {std::pair{"LB", 2}, {"XR", 1}, {"CT", 1}, {"US", 0}})
      QCOMPARE(count("SELECT COUNT(*) FROM STATION..tbNurse_DepartmentCharging WHERE RevenueID = ?", {dept}), charged);

    // Sent: the list is set up afresh and the new requests are pending.
    QVERIFY(!tab.hasUnsentOrders());
    QVERIFY(tab.cmdSave->isEnabled());
    frmFinal& window = *f_->context.ChartWindow;
    // One line for each of the four orders sent, which shows that the chart window was refreshed
    // as well as the tables.
    QCOMPARE(RequestFixture::column(ChartFixture::control<ui::FlexGrid>(window, "mshflexProcessed(1)"), 1).size(), 4);
  }

  void aLaboratorySendShowsItsRequestForm() {
    RequestTab& tab = chart();
    for (const Order& order : {kBloodCount, kBloodType, kChest}) addOrder(tab, order);
    RequestFixture::signAndPickDoctor();
    ReportRecording recording;
    tab.cmdSave->click();

    const QList<ShownReport> shown = shownReports();
    // Two laboratory orders and an X-ray give a single report: one form covers both exams, and the
    // X-ray adds none.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].fileName(), QString("LabRequestForm.RPT"));
    QCOMPARE(shown[0].caption, QString("LABORATORY REQUEST FORM"));
    const QVariantList& p = shown[0].parameters;
    // The parameters are passed by position, so a value inserted in the middle shifts the indexes
    // checked here and in the out-patient test.
    QCOMPARE(p.size(), 18);
    QCOMPARE(p[3].toString(), QString("2612003"));
    QCOMPARE(p[9].toString(), tab.LastReferenceNum);
    // Without this check the comparison above would also hold if both numbers were empty.
    QVERIFY(!tab.LastReferenceNum.isEmpty());
    // The last request returned is the blood typing: routine, blood bank.
    QCOMPARE(p[11].toString(), QString("ROUTINE"));
    QCOMPARE(p[12].toString(), QString("Non_Transplant"));
    QCOMPARE(p[13].toString(), QString("None"));
    QCOMPARE(p[15].toString(), QString("In-Patient"));
    QCOMPARE(p[16].toString(), QString("DR01"));
    QCOMPARE(p[17].toString(), QString("BB"));

    // Sorted by request number, so the first record is the blood count, which was added first.
    const db::Recordset form = f_->connection().open(
        "SELECT ExamID, AccountNum, RequestNum FROM LABORATORY..tbLabRequestForm WHERE UserID = 'DR01' ORDER BY "
        "RequestNum");
    QCOMPARE(form.recordCount(), 2);
    QCOMPARE(form.text("ExamID"), QString("482"));
    QCOMPARE(form.text("AccountNum"), f_->context.ChartWindow->patient().AccountNumber.trimmed());
    // Both laboratory requests share one print group; the X-ray has none.
    QCOMPARE(count("SELECT COUNT(DISTINCT PRINTGROUP) FROM STATION..tbNurseCommunicationFile WHERE IDNum = '2612003' "
                   "AND RevenueID = 'LB' AND RequestBy = 'DR01'"),
             1);
    // Counts non-null values, so the 0 means that the X-ray's print group was left null rather
    // than set to an empty text or to a group of its own.
    QCOMPARE(count("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE ItemID = '101' AND IDNum = '2612003' "
                   "AND PRINTGROUP IS NOT NULL"),
             0);
  }

  // What the nurse sees: the form with its header and both exams, and the user
  // log's Send Request lines.
  void theFormAndTheUserLogShowTheSend() {
    RequestTab& tab = chart();
    for (const Order& order : {kBloodCount, kBloodType, kChest}) addOrder(tab, order);
    RequestFixture::signAndPickDoctor();
    QVariantList values;
    {
      // The recording lives in this inner block so that it has ended before OpenReport is called
      // below, where the report has to be opened for rendering. The parameters are copied out
      // before the block closes.
      ReportRecording recording;
      tab.cmdSave->click();
      // value(0) gives a default report when the list is empty, so a missing form fails the size
      // check below instead of stopping on a bad index.
      values = shownReports().value(0).parameters;
    }
    QCOMPARE(values.size(), 18);
    // Opens the form with the very parameters the send passed, so the rendered text depends on
    // what the send stored and handed over.
    OpenReport(f_->context, ReportPath("LabRequestForm.RPT"), values);
    const QString form =
        reports::renderReport(*f_->context.CurrentReport, f_->connection(), testsupport::kTestNow)->text();
    for (const QString& shown :
         QStringList{"LABORATORY REQUEST FORM", "VILLANUEVA, KRISTINE MAE", "482 COMPLETE BLOOD COUNT",
                     "483 BLOOD TYPING WITH RH FACTOR", "Reference No.: " + tab.LastReferenceNum, QString("2 exam(s)")})
      QVERIFY2(form.contains(shown), qPrintable(shown + " not in:\n" + form));
    // The chest X-ray went out in the same send but is not a laboratory exam.
    QVERIFY(!form.contains("CHEST PA"));

    // Taken from the same fixed time that is given to the renderer, so the result does not depend
    // on the day the test runs.
    const QDate today = testsupport::kTestNow.date();
    OpenReport(f_->context, ReportPath("NurseLogs.RPT"), {"0041203", "", "F", today, today, "", ""});
    const QString log =
        reports::renderReport(*f_->context.CurrentReport, f_->connection(), testsupport::kTestNow)->text();
    for (const char* shown : {"SEND REQUEST: COMPLETE BLOOD COUNT (LB)", "SEND REQUEST: CHEST PA (XR)"})
      QVERIFY2(log.contains(shown), qPrintable(QString(shown) + " not in:\n" + log));
  }

  void withoutLaboratoryChargingNoEarlierFormIsPrintedAgain() {
    RequestTab& tab = chart();
    addOrder(tab, kBloodCount);
    RequestFixture::signAndPickDoctor();
    ReportRecording recording;
    tab.cmdSave->click();
    QCOMPARE(shownReports().size(), 1);

    // The chart is already open, so changing the table is not enough; the reload that follows
    // brings the new value into the context the tab works with.
    f_->run("UPDATE PATIENT_DATA..tbHospitalInfo SET IsLBDirectCharging = 0");
    LoadHospitalInfo(f_->context);
    addOrder(tab, kBloodType);
    RequestFixture::signAndPickDoctor();
    // The first send has already recorded a form. Recording is started again here so that the
    // empty check below speaks for the second send alone.
    setReportRecording(true);
    tab.cmdSave->click();
    // A laboratory send fills this number, as the form test shows. It has to be emptied by a send
    // without a form, or the number of the first send would still stand here.
    QVERIFY(tab.LastReferenceNum.isEmpty());
    QVERIFY(tab.LastRequestNum.isEmpty());
    QVERIFY(shownReports().isEmpty());
    // Both orders reach the log book; switching off laboratory charging stops the form, not the
    // request.
    QCOMPARE(newRequests(), 2);
  }

  void aFaultMidSendLeavesNothingAndKeepsTheOrders() {
    RequestTab& tab = chart();
    for (const Order& order : {kBloodCount, kChest, kBloodType}) addOrder(tab, order);
    // A mark in the profile list, which a failed send must leave in place just like the orders.
    tab.mshflexProfileList->setTextMatrix(1, 1, "482");
    // The chest order stands between the two laboratory orders, so the X-ray fault hits a list
    // that has other work on both sides of it. The zero counts below then show that nothing of
    // that work remains.
    f_->db.driver().failProcedure("STATION..sp_Nurse_Save_XRCharging", "Transaction was deadlocked");
    RequestFixture::signAndPickDoctor();
    ReportRecording recording;
    tab.cmdSave->click();

    QCOMPARE(newRequests(), 0);
    QCOMPARE(count("SELECT COUNT(*) FROM STATION..tbNurse_StatRequest"), 0);
    QCOMPARE(count("SELECT COUNT(*) FROM STATION..tbNurse_DepartmentCharging"), 0);
    // A transaction left open would keep later work on this connection inside the failed send.
    QVERIFY(!f_->connection().inTransaction());
    const ui::ShownMessage shown = testsupport::lastMessage();
    // The driver's own text comes first, followed by a blank line and the fixed advice.
    QCOMPARE(shown.text, QString("Transaction was deadlocked\n\nPlease notify your IT department."));
    QCOMPARE(shown.title, QString("Notification"));
    QCOMPARE(RequestFixture::column(*tab.mshflexOrders, 2), QStringList({"482", "101", "483"}));
    QCOMPARE(tab.mshflexProfileList->textMatrix(1, 1), QString("482"));
    QVERIFY(tab.cmdSave->isEnabled());
    QVERIFY(shownReports().isEmpty());
  }

  // Leaving the chart offers the send; when it fails the chart stays open with the
  // orders, their ticks and Save, and the next Save sends each order once.
  void aFailedSendOnExitKeepsTheChartAndItsOrders() {
    RequestTab& tab = chart();
    // Clicking a laboratory item asks for remarks, so the answer is arranged before the click on
    // the next line.
    RequestFixture::acceptRemarks();
    // The click ticks the item and adds the order itself, and returns the list row so that the
    // tick can be checked after the failure.
    const int line = RequestFixture::click(*tab.lstListLaboratory, "485");
    addOrder(tab, kChest);
    f_->db.driver().failProcedure("STATION..sp_Nurse_Save_XRCharging", "Transaction was deadlocked");
    // Answers the question shown on leaving by pressing the first option, which starts the send.
    testsupport::onDialog("frmMessage", [](QDialog& d) {
      d.findChild<QPushButton*>("cmdOption(0)")->click();
      return d.result();
    });
    RequestFixture::signAndPickDoctor();
    frmFinal& frame = *f_->context.ChartWindow;
    // A false result means the exit was called off. The frame reference is taken beforehand so
    // that the check below can tell whether the same window is still the current one.
    QVERIFY(!frame.cmdExit_Click());

    QCOMPARE(testsupport::lastMessage().text,
             QString("Transaction was deadlocked\n\nPlease notify your IT department."));
    QCOMPARE(f_->context.ChartWindow, &frame);
    QCOMPARE(RequestFixture::column(*tab.mshflexOrders, 2), QStringList({"485", "101"}));
    QVERIFY(tab.lstListLaboratory->isTicked(line));
    QVERIFY(tab.cmdSave->isEnabled());
    QCOMPARE(newRequests(), 0);

    // An empty text removes the fault set earlier, so the same orders can now go through.
    f_->db.driver().failProcedure("STATION..sp_Nurse_Save_XRCharging", QString());
    RequestFixture::signAndPickDoctor();
    tab.cmdSave_Click();
    QCOMPARE(count("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNum = '2612003' AND RequestBy = "
                   "'DR01' AND ItemID IN ('485', '101')"),
             2);
    // The count above covers the two item codes and this one covers whatever DR01 requested. Both
    // being 2 shows that the failed attempt left no extra rows.
    QCOMPARE(newRequests(), 2);
    QVERIFY(!tab.hasUnsentOrders());
  }

  // The request form is written inside the send: a failure at its second line takes
  // the whole send back, after which the nurse reads the standard error.
  void aFailureAtTheFormsSecondLineTakesTheSendBack() {
    RequestTab& tab = chart();
    for (const Order& order : {kBloodCount, kChest, kBloodType}) addOrder(tab, order);
    // Runs as SQLite text, hence the single dot after the database name. The trigger counts the
    // user's form lines before each insert: the first insert finds 0 and passes, the second finds
    // 1 and fails. RAISE(ABORT) undoes just the failing statement and leaves the transaction open,
    // so the empty tables checked below depend on the send rolling back by itself.
    f_->db.driver().runNative(
        "CREATE TRIGGER LABORATORY.tgFailSecondFormLine BEFORE INSERT ON tbLabRequestForm "
        "WHEN (SELECT COUNT(*) FROM LABORATORY.tbLabRequestForm WHERE UserID = NEW.UserID) >= 1 "
        "BEGIN SELECT RAISE(ABORT, 'The disk is full'); END",
        {});
    RequestFixture::signAndPickDoctor();
    ReportRecording recording;
    tab.cmdSave->click();

    QCOMPARE(newRequests(), 0);
    QCOMPARE(count("SELECT COUNT(*) FROM LABORATORY..tbLabRequestForm"), 0);
    QCOMPARE(count("SELECT COUNT(*) FROM STATION..tbNurse_StatRequest"), 0);
    QCOMPARE(count("SELECT COUNT(*) FROM STATION..tbNurse_DepartmentCharging"), 0);
    // The failure must be reported once, not again at each level it passes through.
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text, QString("The disk is full\n\nPlease notify your IT department."));
    QVERIFY(ui::shownInTransaction().isEmpty());
    QVERIFY(!f_->connection().inTransaction());
    QCOMPARE(RequestFixture::column(*tab.mshflexOrders, 2), QStringList({"482", "101", "483"}));
    QVERIFY(tab.cmdSave->isEnabled());
    QVERIFY(shownReports().isEmpty());
  }

  // A supervisor's approval handed to the send adds a billing note to every row.
  void anApprovalNotesEveryRowForBilling() {
    RequestTab& tab = chart();
    for (const Order& order : {kBloodCount, kChest}) addOrder(tab, order);
    ReportRecording recording;
    // Calls the send directly with the signer's details, so no dialog answers are arranged. The
    // approver's code is given with a trailing blank, and the note is expected to hold it without.
    QVERIFY(tab.SaveAndSendOrders({{"DR02", "SALVADOR, MARK ANTHONY PEREZ", QString()},
                                   {},
                                   SupervisorApproval{"DR04 ", "VILLAREAL, CORAZON LIM"}}));
    // The join on the request number makes each returned note prove that it belongs to a row in
    // the log book. Sorting by item code puts 101, the chest order, first, which is why 520 is
    // expected below.
    const db::Recordset notes = f_->connection().open(
        "SELECT b.ItemID, b.Amount, b.Quantity, b.ApprovedBy, b.Remarks, c.RequestNum FROM BILLING..tbBillAdjustInfo b "
        "JOIN STATION..tbNurseCommunicationFile c ON c.RequestNum = CAST(b.RequestNum AS INT) WHERE b.IDNum = "
        "'2612003' ORDER BY b.ItemID");
    QCOMPARE(notes.recordCount(), 2);
    QCOMPARE(notes.text("ItemID"), QString("101"));
    QCOMPARE(notes.field("Amount").toDouble(), 520.0);
    QCOMPARE(notes.field("Quantity").toDouble(), 1.0);
    QCOMPARE(notes.text("ApprovedBy"), QString("DR04"));
    QCOMPARE(notes.text("Remarks"), QString("Allowed Note: By pass Cash Basis Condition For STAT Request."));
  }

  // The pharmacy's requests append their 23 values to the same log book.
  void theLogBookTakesThePharmacysValues() {
    // The values go in by position: the fifth is the amount, the sixth the quantity, the seventh
    // the dosage and the ninth the request date as text. Swapping two of them would still run but
    // store them in the wrong columns.
    f_->connection().call("STATION..Nurse_AppendNurseLogBook", {"0041203",
                                                                "2612003",
                                                                "I",
                                                                "PH00210",
                                                                "85.5",
                                                                "3",
                                                                "1 AMP IV Q8",
                                                                " ",
                                                                "12/12/2026 09:30:00 AM",
                                                                "PH",
                                                                "1002",
                                                                " ",
                                                                "DR02",
                                                                "FOR PPH",
                                                                "OXYTOCIN 10 IU/ML",
                                                                "DR",
                                                                "Y",
                                                                "N",
                                                                "0",
                                                                "0",
                                                                "0",
                                                                0,
                                                                "BAUTISTA, EMMANUEL"});
    const db::Recordset line = f_->connection().open(
        "SELECT Dosage, Quantity, Amount, IsGeneric, RequestDate, PortableMachine, Reason, RecordStatus FROM "
        "STATION..tbNurseCommunicationFile WHERE IDNum = '2612003' AND ItemID = 'PH00210'");
    QCOMPARE(line.text("Dosage"), QString("1 AMP IV Q8"));
    QCOMPARE(line.field("Quantity").toDouble(), 3.0);
    QCOMPARE(line.field("Amount").toDouble(), 85.5);
    QCOMPARE(line.text("IsGeneric"), QString("N"));
    // The date was passed as text with an AM mark and has to come back as a real date and time.
    QCOMPARE(line.value("RequestDate"), QVariant(db::wallClock(QDate(2026, 12, 12), QTime(9, 30))));
    QCOMPARE(line.field("PortableMachine").toInt(), 0);
    // Null, not empty: the text FOR PPH in the call is not stored as the reason.
    QVERIFY(line.field("Reason").isNull());
    QCOMPARE(line.text("RecordStatus"), QString(""));
  }

  // Each row names a patient, an optional statement to run before the chart opens, whether an
  // order is entered, and the start of the expected message. For the empty list row no order is
  // added, so the refusal comes from the list itself.
  void refusals_data() {
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("withOrders");
    QTest::addColumn<QString>("message");
    QTest::newRow("account closed") << "0041205"
                                    << "2612005"
                                    << "" << true
                                    << "The patient's account has already been closed. \r\n\r\nIf you have "
                                       "transactions to make, please notify the Billing staff immediately for "
                                       "further instructions.";
    QTest::newRow("final notice")
        << "0041209"
        << "2612009"
        << "UPDATE STATION..tbNursing_Settings SET NoRequestingAfterFinalNotice = 1" << true
        << "Final discharge order was already sent for NAVARRO, CECILIA BAUTISTA.\r\n\r\nYou have to "
           "revoke the discharge order to send additional requests.";
    QTest::newRow("empty list") << "0041203"
                                << "2612003"
                                << "" << false << "No data to save.";
    QTest::newRow("no admitting diagnosis at TUVO")
        << "0041217"
        << "2612013"
        << "UPDATE PATIENT_DATA..tbHospitalInfo SET clientname = 'TUVO'" << true
        << "Please provide admitting diagnosis before sending any requests.";
  }
  void refusals() {
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    QFETCH(QString, setting);
    QFETCH(bool, withOrders);
    QFETCH(QString, message);
    // Must run before the chart is opened, so that the tab starts out with the changed setting.
    // Rows without a statement skip it.
    if (!setting.isEmpty()) f_->run(setting);
    RequestTab& tab = f_->open(hospNum, idNum);
    if (withOrders) addOrder(tab, kChest);
    tab.cmdSave_Click();
    // Compares the beginning alone, so a message may carry further text after the part given in
    // the data row.
    QVERIFY2(testsupport::lastMessage().text.startsWith(message), qPrintable(testsupport::lastMessage().text));
    // The refusal has to come before anyone is asked to sign, which is also why no dialog answers
    // are arranged here.
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    // A refused send leaves the list as it was: the order is still there when one was entered, and
    // the empty list stays empty.
    QCOMPARE(tab.hasUnsentOrders(), withOrders);
    QCOMPARE(
        count("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND RequestBy = 'DR01'", {idNum}),
        0);
  }

  void aPatientMovedMeanwhileResetsTheTab() {
    RequestTab& tab = chart();
    addOrder(tab, kChest);
    // The room changes in the database after the chart was opened with PV-202, so the tab still
    // holds the old room when Save is pressed.
    f_->run("UPDATE PATIENT_DATA..tbPatient SET RoomID = 'PV-203' WHERE IDNum = '2612003'");
    tab.cmdSave_Click();
    const ui::ShownMessage shown = testsupport::lastMessage();
    QCOMPARE(shown.text, QString("Patient is transfered to room PV-203  -DR"));
    QCOMPARE(shown.icon, ui::Icon::None);
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    // Unlike the refusals above, a room change does clear the order list, so the order has to be
    // entered again.
    QVERIFY(!tab.hasUnsentOrders());
    QCOMPARE(newRequests(), 0);
  }

  // The set-up after a send, and after a room change, starts again from the
  // station report list: a report added meanwhile is listed.
  void aSendOrARoomChangeListsTheStationReportsAgain_data() {
    QTest::addColumn<bool>("moved");
    QTest::newRow("sent") << false;
    QTest::newRow("moved to another room") << true;
  }
  void aSendOrARoomChangeListsTheStationReportsAgain() {
    QFETCH(bool, moved);
    RequestTab& tab = chart();
    // The reference is kept across the send, so the test also relies on the grid being refilled in
    // place rather than replaced.
    const auto& reports = ChartFixture::control<ui::FlexGrid>(*f_->context.ChartWindow, "mshflexReports");
    const int listed = reports.rows();
    f_->run(
        "INSERT INTO STATION..tbNurse_ReportList (ReportType, ReportName, RecordStatus) VALUES (77, "
        "'CENSUS OF BABIES NAMED NI\u00d1O', 1)");
    addOrder(tab, kChest);
    // The two cases reach the same set-up by different ways: the room change ends the send before
    // any signing, while the normal send needs the dialog answers.
    if (moved)
      f_->run("UPDATE PATIENT_DATA..tbPatient SET RoomID = 'PV-203' WHERE IDNum = '2612003'");
    else
      RequestFixture::signAndPickDoctor();
    tab.cmdSave_Click();
    QCOMPARE(reports.rows(), listed + 1);
    // Shows that the intended way was taken: a moved patient gets no request, a normal send gets
    // one.
    QCOMPARE(newRequests(), moved ? 0 : 1);
  }

  void nobodySignsAndNoKeepsTheOrders() {
    RequestTab& tab = chart();
    addOrder(tab, kChest);
    // The signing is refused first, and the question that follows is then answered No. Both
    // answers must be in place before Save.
    answerValidation(false);
    testsupport::queueAnswers({ui::Answer::No});
    tab.cmdSave_Click();
    QCOMPARE(testsupport::lastMessage().text,
             QString("Entered request(s) will not be save! \r\nDo you want to save and send the request(s)?"));
    // The signing dialog is the one dialog shown, so the doctor picker is not reached without a
    // signature.
    QCOMPARE(ui::ModalRunner::shownDialogs(), QStringList({"frmTransaction_UserValidation"}));
    QVERIFY(tab.hasUnsentOrders());
    QVERIFY(tab.cmdSave->isEnabled());
    QCOMPARE(newRequests(), 0);
  }

  void anOutPatientFormSaysSo() {
    RequestTab& tab = f_->open("0041214", "2612102B");
    addOrder(tab, kBloodCount);
    RequestFixture::signAndPickDoctor();
    ReportRecording recording;
    // The patient list may show in-patients meanwhile; the visit decides.
    f_->context.CurrentPatientType = "I";
    // The in-patient value set just above must not reach the form or the log book; the checks
    // expect Out-Patient and O.
    tab.cmdSave_Click();
    QCOMPARE(shownReports().size(), 1);
    const QVariantList p = shownReports()[0].parameters;
    QCOMPARE(p[8].toString(), QString("OPD/HEMODIALYSIS"));
    QCOMPARE(p[15].toString(), QString("Out-Patient"));
    // The blood count is marked Y and prints as STAT, where the blood typing marked N printed as
    // ROUTINE.
    QCOMPARE(p[11].toString(), QString("STAT"));
    QCOMPARE(f_->connection()
                 .open("SELECT PatientType FROM STATION..tbNurseCommunicationFile WHERE IDNum = '2612102B'")
                 .text("PatientType"),
             QString("O"));
  }
};

// Because the class uses Q_OBJECT inside a source file, the moc file has to be included after it,
// or the meta-object code for its slots would be missing at link time.
STATION_TEST(SendOrdersTest);
#include "SendOrdersTest.moc"
