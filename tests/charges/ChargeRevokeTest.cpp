// Revoking a line of the post-charges window's posted list on the demo stay
// 2612003: a medicine (PH00125, 2 vials, 360, slip C1041D, location 20), a
// package medicine (PH00210 of PKG-CS) and a service (EQ001, 500, C1043D).
#include "ChargeFixture.h"
#include "ChargePosting.h"
#include "ChargeRevoke.h"
#include "CommonServices.h"
#include "EarlierFolder.h"
#include "ReturnPosting.h"
#include "SystemParameters.h"
#include "ReportOpening.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "frmSupervisorAccessCode.h"
#include "frmTransaction_UserValidation.h"
#include "reports/RenderedReport.h"
#include "reports/ReportRenderer.h"

#include <QPlainTextEdit>
#include <QPushButton>

using namespace charges;
using db::Money;

namespace {

const QString kAlreadyRevoked = QStringLiteral("Can't cancel this charge. This line was already revoked.");
const QString kMedicineRow = QStringLiteral("PH00125");
const QString kPackageRow = QStringLiteral("PH00210");
const QString kServiceRow = QStringLiteral("EQ001");

}  // namespace

class ChargeRevokeTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ChargeFixture> f_;

  QString rows(const QString& sql, const db::Params& params = {}) { return f_->rows(sql, params); }
  // Everything a revoke may write, to compare before and after.
  QString trace() {
    return rows("SELECT COUNT(*), SUM(Amount) FROM INVENTORY..tbInvStockcard") + "/" +
           rows("SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo") + "/" +
           rows("SELECT COUNT(*), SUM(Amount) FROM BILLING..tbBillDailyBill");
  }
  int rowOf(frmCharge& w, const QString& item) {
    for (int row = 1; row < w.mshflexList->rows(); ++row)
      if (w.mshflexList->textMatrix(row, 2) == item) return row;
    return -1;
  }
  // What a table holds of the item on the slip of 2612003: "quantity|amount".
  QString slipSums(const QString& table, const QString& slip, const QString& item) {
    return rows(
        "SELECT SUM(Quantity), SUM(Amount) FROM " + table + " WHERE IDNum = '2612003' AND RefNum = ? AND ItemID = ?",
        {slip, item});
  }
  frmCharge& openListed() {
    frmCharge& w = f_->open("0041203", "2612003");
    w.ListPostedCharges();
    return w;
  }
  // Double-clicks the line of the item, confirming and signing as given.
  void revoke(frmCharge& w, const QString& item, const QString& id = "DR01", const QString& code = "NURSE1") {
    RevokeListedLine(w, rowOf(w, item), id, code);
  }
  QString verified(const QString& item, const QString& slip, const QString& dept) {
    return rows("EXEC STATION..sp_VerifyDR_Charges '2612003', ?, ?, ?", {item, slip, dept});
  }

 private slots:
  void init() {
    f_ = std::make_unique<ChargeFixture>();
    f_->hospital("IsShowAmount", 1);
    f_->hospital("IsAllowSupervisorCodeForCancellationOfCharges", 0);
    f_->context.DrugLookup->Drug.StationID = "DR";
  }
  void cleanup() { f_.reset(); }

  void theListCarriesLocationPackageAndDosage() {
    frmCharge& w = openListed();
    const PostedLine package = PostedLineAt(*w.mshflexList, rowOf(w, kPackageRow));
    QCOMPARE(package.location, QString("20"));
    QCOMPARE(package.package, QString("PKG-CS"));
    const PostedLine service = PostedLineAt(*w.mshflexList, rowOf(w, kServiceRow));
    QVERIFY(!service.isInventory());
    QVERIFY(PostedLineAt(*w.mshflexList, 99).empty());
  }

  void aMedicineLineGoesBackToStockWithABillingNote() {
    frmCharge& w = openListed();
    const int lines = w.mshflexList->rows();
    const qsizetype shown = testsupport::messages().size();
    revoke(w, kMedicineRow);
    const ui::ShownMessage question = testsupport::messages().at(shown);
    QCOMPARE(question.text, QString("Are you sure you want to revoke CEFAZOLIN 1 G VIAL?"));
    QCOMPARE(question.title, QString());
    QCOMPARE(testsupport::messages().size(), shown + 1);
    QCOMPARE(rows("SELECT LocationID, Quantity, Amount, RefNum, PackageID, UserID FROM INVENTORY..tbInvStockcard "
                  "WHERE IDNum = '2612003' AND ItemID = ? AND Amount < 0",
                  {kMedicineRow}),
             QString("20|-2|-360|C1041D||DR01"));
    QCOMPARE(rows("SELECT IDNum, RevenueID, ItemID, Amount, ApprovedBy, Quantity, RequestNum, Remarks "
                  "FROM BILLING..tbBillAdjustInfo WHERE IDNum = '2612003'"),
             QString("2612003|PH|PH00125|-360||-2|C1041D|WRONG ENTRY"));
    QCOMPARE(verified(kMedicineRow, "C1041D", "PH"), QString("0"));
    // The reversal is a line of its own.
    QCOMPARE(w.mshflexList->rows(), lines + 1);
    QCOMPARE(w.mshflexList->textMatrix(1, 2), kMedicineRow);
    QCOMPARE(w.mshflexList->textMatrix(1, 5), QString("-360"));
  }

  // On a folder the previous version left, without the table of revoked lines,
  // the revoke saves whole and its line is refused a second time.
  void aFolderOfThePreviousVersionRevokes() {
    f_.reset();
    {
      testsupport::LeftFolders left(
          [](const QString& folder) { testsupport::leaveAsEarlierVersion(folder, "2be188c"); });
      init();
    }
    QVERIFY(!QTest::currentTestFailed());
    frmCharge& w = openListed();
    revoke(w, kMedicineRow);
    QCOMPARE(rows("SELECT IDNum, ItemID, Amount FROM BILLING..tbBillAdjustInfo WHERE IDNum = '2612003'"),
             QString("2612003|PH00125|-360"));
    QCOMPARE(rows("SELECT Bill, IDNum FROM STATION..tbNurseRevokedBillLine"), QString("0|2612003"));
    const QString before = trace();
    w.mshflexList->setRow(6);
    emit w.mshflexList->click();
    w.cmdOption[1]->click();
    QCOMPARE(testsupport::lastMessage().text, kAlreadyRevoked);
    QCOMPARE(trace(), before);
  }

  // Revoking a line that took a charge back charges the patient again: its
  // question says so, No first, and No writes nothing. An ordinary line keeps
  // the plain question.
  void revokingAReversalSaysItChargesAgain() {
    const QString slip = QStringLiteral("C2001D");
    GetServerDate(f_->context);
    for (int n = 0; n < 2; ++n)
      AppendStockCardEntry(f_->context, {"0041203", "2612003", kPackageRow, slip, Money::whole(1), Money::whole(85),
                                         "7", "20", "PV-202", "I", QString(), "DR02", QString()});
    frmCharge& w = openListed();
    QCOMPARE(w.mshflexList->textMatrix(1, 2), kPackageRow);
    const qsizetype shown = testsupport::messages().size();
    RevokeListedLine(w, 1);
    QCOMPARE(testsupport::messages().at(shown).text, QString("Are you sure you want to revoke OXYTOCIN 10 IU AMPULE?"));
    // The list reloads on the reversal, newest first.
    QCOMPARE(w.mshflexList->textMatrix(1, 2), kPackageRow);
    QCOMPARE(w.mshflexList->textMatrix(1, 5), QString("-85"));
    const QString before = trace();
    testsupport::queueAnswers({ui::Answer::No});
    emit w.mshflexList->click();
    w.cmdOption[1]->click();
    const ui::ShownMessage question = testsupport::lastMessage();
    QCOMPARE(question.text, QString("This line took back a charge: revoking it charges the patient again.\r\n\r\n"
                                    "Are you sure you want to revoke OXYTOCIN 10 IU AMPULE?"));
    QCOMPARE(question.defaultButton, ui::Answer::No);
    QCOMPARE(trace(), before);
  }

  // Either line of a reversed charge is refused, and nothing more is written.
  void aReversedLineCannotBeRevokedAgain_data() {
    QTest::addColumn<int>("listRow");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("the reversal") << 1 << QString("Can't cancel this charge. The Total Amount is already Zero!");
    QTest::newRow("the original") << 6 << kAlreadyRevoked;
  }
  void aReversedLineCannotBeRevokedAgain() {
    QFETCH(int, listRow);
    QFETCH(QString, refusal);
    frmCharge& w = openListed();
    revoke(w, kMedicineRow);
    const QString before = trace();
    w.mshflexList->setRow(listRow);
    QCOMPARE(w.mshflexList->textMatrix(listRow, 2), kMedicineRow);
    emit w.mshflexList->click();
    w.cmdOption[1]->click();
    QCOMPARE(testsupport::lastMessage().text, refusal);
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Critical);
    QCOMPARE(trace(), before);
  }

  // A line another program revoked with a lower-case status is revoked for the
  // server too: the listed line is refused as revoked, and nothing is written.
  void aLineRevokedInLowerCaseIsNotRevokedAgain() {
    frmCharge& w = openListed();
    f_->run("UPDATE BILLING..tbBillDailyBill SET Status = 'r' WHERE IDNum = '2612003' AND ItemID = '" + kServiceRow +
            "'");
    const QString before = trace();
    const int row = rowOf(w, kServiceRow);
    w.mshflexList->setRow(row);
    emit w.mshflexList->click();
    w.cmdOption[1]->click();
    QCOMPARE(testsupport::lastMessage().text, kAlreadyRevoked);
    QCOMPARE(trace(), before);
  }

  void aServiceLineIsReversedOnTheDailyBill() {
    frmCharge& w = openListed();
    revoke(w, kServiceRow);
    QCOMPARE(rows("SELECT RevenueID, Quantity, Amount, RefNum, UserID, RoomID, PatientType, Description "
                  "FROM BILLING..tbBillDailyBill WHERE IDNum = '2612003' AND ItemID = ? AND Amount < 0",
                  {kServiceRow}),
             QString("EQ|-1|-500|C1043D|DR01|" + w.txtRoom->text() + "|I|FETAL MONITOR"));
    QCOMPARE(rows("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE ItemID = ?", {kServiceRow}), QString("0"));
    QCOMPARE(rows("SELECT RevenueID, Amount, Quantity, RequestNum, Remarks FROM BILLING..tbBillAdjustInfo "
                  "WHERE IDNum = '2612003'"),
             QString("EQ|-500|-1|C1043D|WRONG ENTRY"));
    QCOMPARE(verified(kServiceRow, "C1043D", "EQ"), QString("0"));
  }

  void aPackageMedicineReversalIsTaggedWithItsPackage() {
    frmCharge& w = openListed();
    revoke(w, kPackageRow);
    QCOMPARE(rows("SELECT Quantity, PackageID FROM INVENTORY..tbInvStockcard WHERE IDNum = '2612003' AND ItemID = ? "
                  "AND Amount < 0",
                  {kPackageRow}),
             QString("-3|PKG-CS"));
  }

  // The refusals in the order they are tested; none writes anything.
  void gatesAndRefusals_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("signer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("asked");  // the refusal comes after the question
    QTest::newRow("cleared by the department")
        << kMedicineRow
        << "INSERT INTO PATIENT_DATA..tbPatientClearance (IDNum, DeptCode, ClearDate) VALUES ('2612003', 'DR', "
           "'2026-12-11 00:00:00')"
        << "DR01"
        << "Patient is already cleared by (DR Department). If you have charges to make, notify the Billing staff "
           "immediately for further instructions."
        << false;
    QTest::newRow("package items excluded") << kPackageRow << "setting:NoPackageItemExclude"
                                            << "DR01"
                                            << "Sorry, you are not allowed to revoke package items." << false;
    QTest::newRow("package site, package line of no amount") << "D001"
                                                             << "zero package"
                                                             << "DR01"
                                                             << "Sorry, this package is already revoked." << false;
    QTest::newRow("signer without the revoke right") << kMedicineRow << ""
                                                     << "DR03"
                                                     << "Sorry, you don't have access right to revoke charges." << true;
    QTest::newRow("package site, user without the package right")
        << kServiceRow << "site"
        << "DR04"
        << "Sorry, you are not allowed to revoke packages." << true;
  }
  void gatesAndRefusals() {
    QFETCH(QString, item);
    QFETCH(QString, setup);
    QFETCH(QString, signer);
    QFETCH(QString, message);
    QFETCH(bool, asked);
    if (setup.startsWith("setting:")) {
      f_->setting(setup.mid(8), "1");
    } else if (setup == "zero package") {
      f_->hospital("clientname", "ZORPA");
      f_->run(
          "INSERT INTO BILLING..tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, "
          "Quantity, Amount, RefNum, UserID, StationID, Status, PackageID, PatientType) VALUES ('2612003', "
          "'0041203', '2026-12-09 17:25:00', 'DR', 'D001', 'NORMAL SPONTANEOUS DELIVERY', 1, 0, 'C1043D', "
          "'DR01', 'DR', 'A', 'PKG-CS', 'I')");
    } else if (setup == "site") {
      f_->hospital("clientname", "ZORPA");
      f_->run("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|1|3|22' WHERE EmployeeID = 'DR01'");
    } else if (!setup.isEmpty()) {
      f_->run(setup);
    }
    frmCharge& w = openListed();
    const QString before = trace();
    const QString codes = signer == "DR03" ? "MIDWIFE3" : "SUPER4";
    w.mshflexList->setRow(rowOf(w, item));
    if (asked) {
      ui::MsgBox::queueAnswer(ui::Answer::Yes);
      signCancellation(signer, codes, "WRONG ENTRY");
    }
    w.cmdOption[1]->setEnabled(true);
    w.cmdOption[1]->click();
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(trace(), before);
  }

  void answeringNoWritesNothing() {
    frmCharge& w = openListed();
    const QString before = trace();
    w.mshflexList->setRow(rowOf(w, kMedicineRow));
    ui::MsgBox::queueAnswer(ui::Answer::No);
    emit w.mshflexList->dblClick();
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    QCOMPARE(trace(), before);
  }

  // With the supervisor setting on the approval is recorded and the remarks say so.
  void aSupervisorApprovesTheRevoke() {
    f_->hospital("IsAllowSupervisorCodeForCancellationOfCharges", 1);
    frmCharge& w = openListed();
    w.mshflexList->setRow(rowOf(w, kMedicineRow));
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    signCancellation("DR01", "NURSE1", "WRONG ENTRY");
    ApproveAsSupervisor();
    emit w.mshflexList->dblClick();
    QCOMPARE(rows("SELECT ApprovedBy, Remarks FROM BILLING..tbBillAdjustInfo WHERE IDNum = '2612003'"),
             QString("DR04|Allowed"));
    // The nurse who signed still signs the reversal.
    QCOMPARE(rows("SELECT TOP 1 UserID FROM BILLING..tbBillDailyBill WHERE ItemID = ? AND Amount < 0 ORDER BY BillID "
                  "DESC",
                  {kMedicineRow}),
             QString("DR01"));
  }

  // The reason the signer typed is kept beside a supervisor's approval on either
  // reversal, and the signer's user log shows it.
  void theReasonIsKeptBesideTheApproval_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("supervisor");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("logged");
    QTest::newRow("stock line, approved")
        << kMedicineRow << true << "DR04|Allowed|Niña's vial, wrong patient"
        << "REVOKE CHARGE: PH00125 (PH) C1041D - Niña's vial, wrong patient (Allowed by DR04)";
    QTest::newRow("charged line, approved")
        << kServiceRow << true << "DR04|Allowed|Niña's vial, wrong patient"
        << "REVOKE CHARGE: EQ001 (EQ) C1043D - Niña's vial, wrong patient (Allowed by DR04)";
    QTest::newRow("charged line, no approval asked")
        << kServiceRow << false << "|Niña's vial, wrong patient|Niña's vial, wrong patient"
        << "REVOKE CHARGE: EQ001 (EQ) C1043D - Niña's vial, wrong patient";
  }
  void theReasonIsKeptBesideTheApproval() {
    QFETCH(QString, item);
    QFETCH(bool, supervisor);
    QFETCH(QString, note);
    QFETCH(QString, logged);
    f_->hospital("IsAllowSupervisorCodeForCancellationOfCharges", supervisor ? 1 : 0);
    frmCharge& w = openListed();
    w.mshflexList->setRow(rowOf(w, item));
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    signCancellation("DR01", "NURSE1", "  Niña's vial, wrong patient ");
    if (supervisor) ApproveAsSupervisor();
    emit w.mshflexList->dblClick();
    QCOMPARE(rows("SELECT ApprovedBy, Remarks, Reason FROM BILLING..tbBillAdjustInfo WHERE IDNum = '2612003'"), note);

    const QDate day = f_->connection()
                          .open("SELECT TransDate FROM BILLING..tbBillAdjustInfo WHERE IDNum = '2612003'")
                          .field(0)
                          .value()
                          .toDateTime()
                          .date();
    OpenReport(f_->context, ReportPath("NurseLogs.RPT"), {"0041203", "", "V", day, day, "DR01", ""});
    const QString log =
        reports::renderReport(*f_->context.CurrentReport, f_->connection(), testsupport::kTestNow)->text();
    QVERIFY2(log.contains(logged), qPrintable(log));
    OpenReport(f_->context, ReportPath("NurseLogs.RPT"), {"0041203", "", "V", day, day, "DR04", ""});
    QVERIFY(!reports::renderReport(*f_->context.CurrentReport, f_->connection(), testsupport::kTestNow)
                 ->text()
                 .contains("REVOKE CHARGE"));
  }

  // A stock line partly returned on a credit memo is returned, not revoked; one
  // returned in full is refused as such. Either before any question, and
  // nothing is written.
  void aReturnedStockLineGivesBackWhatIsStillCharged_data() {
    QTest::addColumn<QString>("returned");
    QTest::addColumn<QString>("credited");
    QTest::addColumn<QString>("message");
    QTest::newRow("one of two vials returned")
        << "-1"
        << "-180"
        << "Can't cancel this charge. Part of CEFAZOLIN 1 G VIAL on charge slip C1041D was already returned on a "
           "credit memo, so this line can no longer be taken back alone. To take it back, return all that is left "
           "of CEFAZOLIN 1 G VIAL on that slip in Post Returned Medicines, then charge again what was used.";
    QTest::newRow("both vials returned")
        << "-2"
        << "-360"
        << "Can't cancel this charge. Its whole quantity was already returned on a credit memo.";
  }
  void aReturnedStockLineGivesBackWhatIsStillCharged() {
    QFETCH(QString, returned);
    QFETCH(QString, credited);
    QFETCH(QString, message);
    f_->run(
        "INSERT INTO INVENTORY..tbInvStockcard (TransDate, LocationID, ItemID, TransType, Quantity, Amount, IDNum, "
        "HospNum, RefNum, ChargeSlip, CreditMemoNum, UserID, StationID) VALUES ('2026-12-11 00:00:00', '20', "
        "'PH00125', 'C', " +
        returned + ", " + credited + ", '2612003', '0041203', 'CM000123', 'C1041D', 'CM000123', 'DR02', 'DR')");
    frmCharge& w = openListed();
    const QString before = trace();
    w.mshflexList->setRow(rowOf(w, kMedicineRow));
    emit w.mshflexList->click();
    w.cmdOption[1]->click();
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Critical);
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    QCOMPARE(trace(), before);
  }

  // With returns sent to the department only, a vial returned and waiting there
  // counts as returned: the rest is returned, not revoked; both vials waiting,
  // nothing is left. Either refusal writes nothing.
  void aRevokeNetsTheReturnsWaitingAtTheDepartment_data() {
    QTest::addColumn<QString>("returned");
    QTest::addColumn<QString>("message");
    QTest::newRow("one of two vials waiting")
        << "1"
        << "Can't cancel this charge. Part of CEFAZOLIN 1 G VIAL on charge slip C1041D was already returned on a "
           "credit memo, so this line can no longer be taken back alone. To take it back, return all that is left "
           "of CEFAZOLIN 1 G VIAL on that slip in Post Returned Medicines, then charge again what was used.";
    QTest::newRow("both vials waiting") << "2"
                                        << "Can't cancel this charge. Its whole quantity was already returned on a "
                                           "credit memo.";
  }
  void aRevokeNetsTheReturnsWaitingAtTheDepartment() {
    QFETCH(QString, returned);
    QFETCH(QString, message);
    f_->setting("NoDirectReturnSupplies", "1");
    f_->context.Parameters.LoadParameters(f_->context);
    const returns::ReturnStay stay{"0041203", "2612003", "LR-1", "", "I"};
    QString memo;
    QVERIFY(RunSave(f_->connection(), nullptr, [&] {
      memo = returns::PostReturnLines(
          f_->context, returns::ReturnMode{}, stay,
          {{"C1041D", kMedicineRow, "CEFAZOLIN 1 G VIAL", Money::whole(2), Money::leading(returned)}},
          {{"DR02", "MACARAEG, TERESA", "WRONG ENTRY"}, std::nullopt});
    }));
    QCOMPARE(rows("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE CreditMemoNum = ?", {memo}), QString("0"));

    frmCharge& w = openListed();
    const QString before = trace();
    w.mshflexList->setRow(rowOf(w, kMedicineRow));
    emit w.mshflexList->click();
    w.cmdOption[1]->click();
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(trace(), before);
  }

  // One vial returned and waiting at the department, the other revoked by an
  // older station: a revoke of the original line says what took each back and
  // writes nothing.
  void aSecondRevokeSaysWhatTookTheLineBack() {
    f_->setting("NoDirectReturnSupplies", "1");
    f_->context.Parameters.LoadParameters(f_->context);
    QVERIFY(RunSave(f_->connection(), nullptr, [&] {
      returns::PostReturnLines(f_->context, returns::ReturnMode{}, {"0041203", "2612003", "LR-1", "", "I"},
                               {{"C1041D", kMedicineRow, "CEFAZOLIN 1 G VIAL", Money::whole(2), Money::whole(1)}},
                               {{"DR02", "MACARAEG, TERESA", "WRONG ENTRY"}, std::nullopt});
      GetServerDate(f_->context);
      AppendStockCardEntry(f_->context, {"0041203", "2612003", kMedicineRow, "C1041D", Money::whole(-1),
                                         Money::whole(-180), "7", "20", "LR-1", "I", "D", "DR01", QString()});
    }));
    frmCharge& w = openListed();
    int original = -1;
    for (int row = 1; row < w.mshflexList->rows() && original < 0; ++row)
      if (w.mshflexList->textMatrix(row, 2) == kMedicineRow && !w.mshflexList->textMatrix(row, 5).startsWith('-'))
        original = row;
    QVERIFY(original > 0);
    const QString before = trace();
    w.mshflexList->setRow(original);
    emit w.mshflexList->click();
    w.cmdOption[1]->click();
    QCOMPARE(testsupport::lastMessage().text,
             QString("Can't cancel this charge. Nothing of it is left to revoke: 1 was already revoked and 1 was "
                     "returned on a credit memo."));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Critical);
    QCOMPARE(trace(), before);
  }

  // Enter at the question revokes nothing: No is its default, and no sign-in follows.
  void theRevokeQuestionDefaultsToKeepingTheLine() {
    frmCharge& w = openListed();
    const QString before = trace();
    w.mshflexList->setRow(rowOf(w, kMedicineRow));
    ui::MsgBox::clearShown();
    emit w.mshflexList->dblClick();
    QCOMPARE(testsupport::lastMessage().text, QString("Are you sure you want to revoke CEFAZOLIN 1 G VIAL?"));
    QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    QCOMPARE(trace(), before);
  }

  // The supervisor's retry declined: the signed revoke writes nothing.
  void noSupervisorApprovalWritesNothing() {
    f_->hospital("IsAllowSupervisorCodeForCancellationOfCharges", 1);
    frmCharge& w = openListed();
    const QString before = trace();
    w.mshflexList->setRow(rowOf(w, kMedicineRow));
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    signCancellation("DR01", "NURSE1", "WRONG ENTRY");
    testsupport::onDialog("frmSupervisorAccessCode", [](QDialog& d) {
      dynamic_cast<frmSupervisorAccessCode&>(d).cmdOption[1]->click();
      return d.result();
    });
    ui::MsgBox::queueAnswer(ui::Answer::No);
    emit w.mshflexList->dblClick();
    QCOMPARE(testsupport::lastMessage().text,
             QString("Selected charge(s) will not be revoked! \r\nAre you sure you want to revoke this charge?"));
    QCOMPARE(trace(), before);
  }

  // A line reversed by someone else while the dialogs were open is found again
  // under the lock and left alone.
  void aLineReversedMeanwhileIsNotReversedTwice() {
    frmCharge& w = openListed();
    w.mshflexList->setRow(rowOf(w, kServiceRow));
    const PostedLine line = PostedLineAt(*w.mshflexList, w.mshflexList->row());
    const RevokeStay stay = RevokeStayOf("0041203", "2612003", w.txtRoom->text());
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    ReversalResult meanwhile = ReversalResult::AlreadyZero;
    testsupport::onDialog("frmTransaction_UserValidation", [&](QDialog& d) {
      meanwhile = ReversePostedLine(f_->context, stay, line, QDateTime(QDate(2026, 12, 12), QTime(0, 0)),
                                    {"DR02", QString(), "DOUBLE ENTRY", "DOUBLE ENTRY"});
      auto& v = dynamic_cast<frmTransaction_UserValidation&>(d);
      v.txtUserID->setText("DR01");
      v.txtAccessCode->setText("NURSE1");
      v.txtRemarks->setPlainText("DOUBLE ENTRY");
      v.cmdOK->click();
      return d.result();
    });
    emit w.mshflexList->dblClick();
    QCOMPARE(meanwhile, ReversalResult::Reversed);
    QCOMPARE(testsupport::lastMessage().text, kAlreadyRevoked);
    QCOMPARE(rows("SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE ItemID = ? AND Amount < 0", {kServiceRow}),
             QString("1"));
  }

  // The demo's vial of 2612005, revoked already, lists with its reversal; the
  // closed account is the first refusal.
  void theDemoReversalIsListedOnAClosedAccount() {
    frmCharge& w = f_->open("0041205", "2612005");
    w.ListPostedCharges();
    QStringList vial;
    for (int row = 1; row < w.mshflexList->rows(); ++row)
      if (w.mshflexList->textMatrix(row, 2) == kMedicineRow) vial << w.mshflexList->textMatrix(row, 5);
    QCOMPARE(vial, QStringList({"-180", "180"}));
    const QString before = trace();
    w.mshflexList->setRow(rowOf(w, kMedicineRow));
    emit w.mshflexList->dblClick();
    QVERIFY(testsupport::lastMessage().text.startsWith("The patient's account has already been closed."));
    QCOMPARE(rows("EXEC STATION..sp_VerifyDR_Charges '2612005', 'PH00125', 'C1040D', 'PH'"), QString("0"));
    QCOMPARE(trace(), before);
  }

  // A slip may carry a medicine and, under the same code as the server compares
  // codes (any case, trailing blanks), a doctor's fee, a service or a supply.
  // The posted list may give such a line the medicine's stock location. Each
  // revoke takes back the line picked, whole, and nothing of the other.
  void aRevokeTakesBackOnlyTheLinePickedWhateverTheCodes_data() {
    QTest::addColumn<QString>("dept");      // the other line's department, as stored
    QTest::addColumn<QString>("code");      // its code, as stored
    QTest::addColumn<QString>("location");  // its stock location; blank: a charged line
    QTest::addColumn<QString>("medicine");  // the medicine's code, as stored
    QTest::addColumn<QString>("package");   // the medicine's package
    QTest::addColumn<bool>("medicineFirst");
    QTest::addColumn<bool>("revokeMedicine");
    const struct {
      const char* name;
      const char* dept;
      const char* code;
      const char* location;
      const char* medicine;
      const char* package;
      bool medicineFirst;
    } pairs[] = {
        {"doctor's fee", "MD", "1001 ", "", "1001", "", true},
        {"doctor's fee posted first", "md ", "1001", "", "1001  ", "", false},
        {"service", "EQ", "eq001", "", "EQ001 ", "", true},
        {"supply after the medicine", "CS", "Gz1001", "21", "GZ1001 ", "", true},
        {"supply before the medicine", "cs ", "GZ1001 ", "22", "gz1001", "", false},
        {"supply beside a package medicine", "CS", "gz1001", "21", "GZ1001", "PKG-CS", false},
    };
    for (const auto& p : pairs)
      for (const bool revokeMedicine : {false, true})
        QTest::newRow(qPrintable(QString(p.name) + (revokeMedicine ? ", the medicine revoked" : ", revoked")))
            << p.dept << p.code << p.location << p.medicine << p.package << p.medicineFirst << revokeMedicine;
  }
  void aRevokeTakesBackOnlyTheLinePickedWhateverTheCodes() {
    QFETCH(QString, dept);
    QFETCH(QString, code);
    QFETCH(QString, location);
    QFETCH(QString, medicine);
    QFETCH(QString, package);
    QFETCH(bool, medicineFirst);
    QFETCH(bool, revokeMedicine);
    struct Posted {
      QString dept, code, description, quantity, amount, location, package, dosage;
    };
    const Posted medicineLine{"PH", medicine, "CEFAZOLIN 1 G VIAL", "2", "360", "20", package, "7"};
    const Posted otherLine{dept,
                           code,
                           location.isEmpty() ? "DRA. DE LEÓN, MA. CRISTINA" : "GAUZE 4X4 O'HARA",
                           location.isEmpty() ? "1" : "3",
                           location.isEmpty() ? "1500" : "135",
                           location,
                           QString(),
                           location.isEmpty() ? QString() : "9"};
    // Stored in the order posted: bill lines, and the stock lines' issues with
    // the slip as a fixed-width column holds it.
    int minute = 0;
    for (const Posted* line : medicineFirst ? QList{&medicineLine, &otherLine} : QList{&otherLine, &medicineLine}) {
      const QString at = QStringLiteral("2026-12-11 10:%1:00").arg(minute += 5, 2, 10, QChar('0'));
      f_->run(
          "INSERT INTO BILLING..tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, "
          "Quantity, Amount, RefNum, UserID, StationID, Status, RoomID, PackageID, PatientType) VALUES ('2612003', "
          "'0041203', ?, ?, ?, ?, ?, ?, 'C2001D', 'DR02', 'DR', 'A', 'PV-202', ?, 'I')",
          {at, line->dept, line->code, line->description, line->quantity.toInt(), line->amount.toInt(), line->package});
      if (line->location.isEmpty()) continue;
      f_->run(
          "INSERT INTO INVENTORY..tbInvStockcard (TransDate, LocationID, ItemID, Description, TransType, Quantity, "
          "Amount, IDNum, HospNum, RefNum, ChargeSlip, PackageID, Remarks, UserID, StationID) VALUES (?, ?, ?, ?, "
          "'I', ?, ?, '2612003', '0041203', 'C2001D    ', 'C2001D', ?, ?, 'DR02', 'DR')",
          {at, line->location, line->code, line->description, line->quantity.toInt(), line->amount.toInt(),
           line->package, line->dosage});
    }
    const Posted& revoked = revokeMedicine ? medicineLine : otherLine;
    const Posted& kept = revokeMedicine ? otherLine : medicineLine;
    // A department's lines of the slip, summed: "quantity|amount".
    const auto billed = [this](const QString& revenue) {
      return rows(
          "SELECT SUM(Quantity), SUM(Amount) FROM BILLING..tbBillDailyBill WHERE IDNum = '2612003' AND "
          "RefNum = 'C2001D' AND RevenueID = ?",
          {revenue});
    };
    const auto stocked = [this](const QString& at) {
      return rows(
          "SELECT SUM(Quantity), SUM(Amount) FROM INVENTORY..tbInvStockcard WHERE IDNum = '2612003' AND "
          "RefNum = 'C2001D' AND LocationID = ?",
          {at});
    };
    const QString keptBilled = billed(kept.dept);
    const QString keptStocked = kept.location.isEmpty() ? QString() : stocked(kept.location);
    QCOMPARE(keptBilled, kept.quantity + "|" + kept.amount);

    frmCharge& w = openListed();
    int row = -1;
    for (int r = 1; r < w.mshflexList->rows(); ++r)
      if (w.mshflexList->textMatrix(r, 1).trimmed() == revoked.dept.trimmed() &&
          w.mshflexList->textMatrix(r, 2).trimmed() == revoked.code.trimmed())
        row = r;
    QVERIFY(row > 0);
    RevokeListedLine(w, row);

    // The line picked is taken back whole under its own department, with one note.
    QCOMPARE(billed(revoked.dept), "0|0");
    QCOMPARE(rows("SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE IDNum = '2612003' AND RefNum = 'C2001D' AND "
                  "Amount < 0"),
             QString("1"));
    QCOMPARE(
        rows("SELECT UPPER(RTRIM(RevenueID)), UPPER(RTRIM(ItemID)), Quantity, Amount FROM BILLING..tbBillAdjustInfo "
             "WHERE IDNum = '2612003'"),
        revoked.dept.trimmed().toUpper() + "|" + revoked.code.trimmed().toUpper() + "|-" + revoked.quantity + "|-" +
            revoked.amount);
    if (revoked.location.isEmpty()) {
      QCOMPARE(rows("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE IDNum = '2612003' AND RefNum = 'C2001D' "
                    "AND Quantity < 0"),
               QString("0"));
    } else {
      QCOMPARE(stocked(revoked.location), "0|0");
      // A package line's reversal carries its package; the other line keeps its own.
      QCOMPARE(rows("SELECT LocationID, PackageID, Remarks FROM INVENTORY..tbInvStockcard WHERE IDNum = '2612003' AND "
                    "RefNum = 'C2001D' AND Quantity < 0"),
               revoked.location + "|" + revoked.package + "|" + revoked.dosage);
    }
    // The other line is charged and stocked as it was, its package untouched.
    QCOMPARE(billed(kept.dept), keptBilled);
    if (!kept.location.isEmpty()) {
      QCOMPARE(stocked(kept.location), keptStocked);
      QCOMPARE(rows("SELECT PackageID FROM INVENTORY..tbInvStockcard WHERE IDNum = '2612003' AND RefNum = 'C2001D' "
                    "AND LocationID = ?",
                    {kept.location}),
               kept.package);
    }
  }

  // One slip may carry two stock lines of one item from one department: a keyed
  // line and a package's, two packages', or two keyed under two descriptions,
  // posted as the save posts them. Each revoke takes back its own line, whichever
  // goes first: its own quantity and amount, tagged with its own package; the
  // other line is then still there to revoke, and a line revoked once is refused.
  void eachRevokeReversesExactlyItsOwnLine_data() {
    QTest::addColumn<QStringList>("first");  // quantity, amount, package
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<bool>("secondFirst");
    const struct {
      const char* name;
      QStringList first, second;
    } pairs[] = {
        {"keyed and a package's", {"1", "85", ""}, {"3", "100", "PKG-CS"}},
        {"two packages'", {"3", "100", "PKG-CS"}, {"2", "50", "PKG-NSD"}},
        {"two descriptions", {"1", "85", ""}, {"2", "200", ""}},
        {"keyed and a package's at one price", {"1", "85", ""}, {"1", "85", "PKG-CS"}},
    };
    for (const auto& p : pairs)
      for (const bool secondFirst : {false, true})
        QTest::newRow(qPrintable(QString(p.name) + (secondFirst ? ", the later revoked first" : "")))
            << p.first << p.second << secondFirst;
  }
  void eachRevokeReversesExactlyItsOwnLine() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(bool, secondFirst);
    const QString slip = QStringLiteral("C2001D");
    GetServerDate(f_->context);
    for (const QStringList* line : {&first, &second}) {
      AppendStockCardEntry(f_->context,
                           {"0041203", "2612003", kPackageRow, slip, Money::leading(line->at(0)),
                            Money::leading(line->at(1)), "7", "20", "PV-202", "I", QString(), "DR02", QString()});
      if (!line->at(2).isEmpty())
        TagStockCardPackage(f_->connection(), "2612003", kPackageRow, slip, "20", line->at(2));
    }
    const auto sums = [&](const QString& table) { return slipSums(table, slip, kPackageRow); };
    const auto reversals = [&] {
      return rows(
          "SELECT Quantity, Amount, LocationID, PackageID FROM INVENTORY..tbInvStockcard WHERE IDNum = "
          "'2612003' AND RefNum = ? AND ItemID = ? AND Quantity < 0 ORDER BY SequenceNumber",
          {slip, kPackageRow});
    };
    const auto reversalOf = [](const QStringList& line) {
      return "-" + line.at(0) + "|-" + line.at(1) + "|20|" + line.at(2);
    };
    frmCharge& w = openListed();
    // The listed row of the line: its figures and its package.
    const auto rowOfLine = [&](const QStringList& line) {
      for (int r = 1; r < w.mshflexList->rows(); ++r)
        if (w.mshflexList->textMatrix(r, 2) == kPackageRow && w.mshflexList->textMatrix(r, 6) == slip &&
            Money::leading(w.mshflexList->textMatrix(r, 4)) == Money::leading(line.at(0)) &&
            Money::leading(w.mshflexList->textMatrix(r, 5)) == Money::leading(line.at(1)) &&
            w.mshflexList->textMatrix(r, 10) == line.at(2))
          return r;
      return -1;
    };
    const auto revokeLine = [&](const QStringList& line) {
      const int row = rowOfLine(line);
      QVERIFY(row > 0);
      RevokeListedLine(w, row);
    };
    const QStringList& revoked = secondFirst ? second : first;
    const QStringList& kept = secondFirst ? first : second;

    revokeLine(revoked);
    QCOMPARE(reversals(), reversalOf(revoked));
    QCOMPARE(sums("INVENTORY..tbInvStockcard"), kept.at(0) + "|" + kept.at(1));
    QCOMPARE(sums("BILLING..tbBillDailyBill"), kept.at(0) + "|" + kept.at(1));
    QCOMPARE(rows("SELECT Quantity, Amount FROM BILLING..tbBillAdjustInfo WHERE IDNum = '2612003'"),
             "-" + revoked.at(0) + "|-" + revoked.at(1));

    // The line revoked once is refused as revoked, and nothing more is written.
    const QString before = trace();
    w.mshflexList->setRow(rowOfLine(revoked));
    emit w.mshflexList->click();
    w.cmdOption[1]->click();
    QCOMPARE(testsupport::lastMessage().text, kAlreadyRevoked);
    QCOMPARE(trace(), before);

    revokeLine(kept);
    QCOMPARE(reversals(), reversalOf(revoked) + "\n" + reversalOf(kept));
    QCOMPARE(sums("INVENTORY..tbInvStockcard"), QString("0|0"));
    QCOMPARE(sums("BILLING..tbBillDailyBill"), QString("0|0"));
  }

  // Two identical lines of one item on one slip: a medicine issued twice from one
  // location (2 at 200 each), or a service charged twice (1 at 500 each). The
  // bill's reversal names no line, so the station keeps which listed line each
  // revoke took back: the same line revoked again, from the reloaded list or from
  // a list read before the revoke (another station's), is refused and writes
  // nothing; the other line is still revoked once. The bill and the stock card
  // agree after every step.
  void aListedLineIsRevokedOnceNeverItsTwin_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("laterFirst");
    QTest::addColumn<QString>("then");  // "again", "stale" or "other"
    for (const char* item : {"PH00210", "EQ001"})
      for (const bool laterFirst : {false, true})
        for (const char* then : {"again", "stale", "other"})
          QTest::newRow(qPrintable(QString(item) + (laterFirst ? ", the later line, " : ", the earlier line, ") + then))
              << QString(item) << laterFirst << QString(then);
  }
  void aListedLineIsRevokedOnceNeverItsTwin() {
    QFETCH(QString, item);
    QFETCH(bool, laterFirst);
    QFETCH(QString, then);
    const QString slip = QStringLiteral("C2001D");
    const bool stock = item == kPackageRow;
    GetServerDate(f_->context);
    for (int n = 0; n < 2; ++n) {
      if (stock)
        AppendStockCardEntry(f_->context, {"0041203", "2612003", item, slip, Money::whole(2), Money::whole(200), "7",
                                           "20", "PV-202", "I", QString(), "DR02", QString()});
      else
        f_->run(
            "INSERT INTO BILLING..tbBillDailyBill (IDNum, HospNum, TransDate, RevenueID, ItemID, Description, "
            "Quantity, Amount, RefNum, UserID, StationID, Status) VALUES ('2612003', '0041203', '2026-12-10 "
            "00:00:00', 'EQ', ?, 'FETAL MONITOR O''BRIEN', 1, 500, ?, 'DR01', 'DR', 'A')",
            {item, slip});
    }
    const auto sums = [&](const QString& table) { return slipSums(table, slip, item); };
    const auto reversals = [&] {
      return rows(
          "SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE IDNum = '2612003' AND RefNum = ? AND "
          "ItemID = ? AND Quantity < 0",
          {slip, item});
    };
    const QString one = stock ? QStringLiteral("2|200") : QStringLiteral("1|500");
    const auto agree = [&] {
      if (stock) QCOMPARE(sums("INVENTORY..tbInvStockcard"), sums("BILLING..tbBillDailyBill"));
    };
    frmCharge& w = openListed();
    // The listed rows of the two lines by their bill keys, the earlier line first.
    QStringList keys;
    for (int r = 1; r < w.mshflexList->rows(); ++r)
      if (w.mshflexList->textMatrix(r, 2) == item && w.mshflexList->textMatrix(r, 6) == slip)
        keys.prepend(w.mshflexList->textMatrix(r, 13));
    QCOMPARE(keys.size(), 2);
    const auto rowOfKey = [&](const QString& key) {
      for (int r = 1; r < w.mshflexList->rows(); ++r)
        if (w.mshflexList->textMatrix(r, 13) == key && w.mshflexList->textMatrix(r, 12) == "0") return r;
      return -1;
    };
    const QString picked = keys.at(laterFirst ? 1 : 0);
    const QString other = keys.at(laterFirst ? 0 : 1);
    const PostedLine stale = PostedLineAt(*w.mshflexList, rowOfKey(picked));
    const auto refusedFromList = [&](const QString& key) {
      const QString before = trace();
      w.mshflexList->setRow(rowOfKey(key));
      emit w.mshflexList->click();
      w.cmdOption[1]->click();
      QCOMPARE(testsupport::lastMessage().text, kAlreadyRevoked);
      QCOMPARE(trace(), before);
    };

    RevokeListedLine(w, rowOfKey(picked));
    QCOMPARE(reversals(), QString("1"));
    QCOMPARE(sums("BILLING..tbBillDailyBill"), one);
    agree();

    if (then == "again") {
      refusedFromList(picked);
    } else if (then == "stale") {
      const QString before = trace();
      GetServerDate(f_->context);
      QCOMPARE(ReversePostedLine(f_->context, RevokeStayOf("0041203", "2612003", w.txtRoom->text()), stale,
                                 f_->context.ServerDate, {"DR02", QString(), "DOUBLE ENTRY", "DOUBLE ENTRY"}),
               ReversalResult::AlreadyRevoked);
      QCOMPARE(trace(), before);
    } else {
      RevokeListedLine(w, rowOfKey(other));
      QCOMPARE(reversals(), QString("2"));
      QCOMPARE(sums("BILLING..tbBillDailyBill"), QString("0|0"));
      refusedFromList(picked);
      refusedFromList(other);
    }
    QCOMPARE(reversals(), QString(then == "other" ? "2" : "1"));
    agree();
  }

  // Two lines of one supply on a slip alike in all but their location: the line
  // listed at a location is taken back there, whichever was issued first.
  void equalLinesAreTakenBackAtTheLocationListed_data() {
    QTest::addColumn<QString>("first");  // the location issued first
    QTest::addColumn<QString>("listed");
    for (const char* first : {"21", "22"})
      for (const char* listed : {"21", "22"})
        QTest::newRow(qPrintable(QString("issued first at %1, listed at %2").arg(first, listed)))
            << QString(first) << QString(listed);
  }
  void equalLinesAreTakenBackAtTheLocationListed() {
    QFETCH(QString, first);
    QFETCH(QString, listed);
    const QString slip = QStringLiteral("C2001D");
    const QString item = QStringLiteral("CS00310");
    const QString second = first == "21" ? QStringLiteral("22") : QStringLiteral("21");
    GetServerDate(f_->context);
    for (const QString& location : {first, second})
      AppendStockCardEntry(f_->context, {"0041203", "2612003", item, slip, Money::whole(1), Money::whole(30), "9",
                                         location, "PV-202", "I", QString(), "DR02", QString()});
    frmCharge& w = openListed();
    int row = -1;
    for (int r = 1; r < w.mshflexList->rows(); ++r)
      if (w.mshflexList->textMatrix(r, 2) == item && w.mshflexList->textMatrix(r, 6) == slip &&
          w.mshflexList->textMatrix(r, 9) == listed)
        row = r;
    QVERIFY(row > 0);
    RevokeListedLine(w, row);
    const auto card = [&](const QString& location) {
      return rows(
          "SELECT SUM(Quantity), SUM(Amount) FROM INVENTORY..tbInvStockcard WHERE IDNum = '2612003' AND RefNum = ? "
          "AND ItemID = ? AND LocationID = ?",
          {slip, item, location});
    };
    const QString other = listed == "21" ? QStringLiteral("22") : QStringLiteral("21");
    QCOMPARE(card(listed), QString("0|0"));
    QCOMPARE(card(other), QString("1|30"));
    QCOMPARE(slipSums("BILLING..tbBillDailyBill", slip, item), QString("1|30"));
  }

  // Of two lines alike but for their location, the one whose issue was reversed
  // by another program (nothing kept of which line it took back) is refused; its
  // twin's issue at the other location is never taken back for it, and stays
  // the twin's own to revoke.
  void aLineReversedElsewhereNeverTakesItsTwinAtAnotherLocation_data() {
    QTest::addColumn<QString>("reversedAt");
    QTest::newRow("first issued reversed") << QString("21");
    QTest::newRow("second issued reversed") << QString("22");
  }
  void aLineReversedElsewhereNeverTakesItsTwinAtAnotherLocation() {
    QFETCH(QString, reversedAt);
    const QString slip = QStringLiteral("C2001D");
    const QString item = QStringLiteral("CS00310");
    const QString other = reversedAt == "21" ? QStringLiteral("22") : QStringLiteral("21");
    GetServerDate(f_->context);
    for (const char* location : {"21", "22"})
      AppendStockCardEntry(f_->context, {"0041203", "2612003", item, slip, Money::whole(1), Money::whole(30), "9",
                                         location, "PV-202", "I", QString(), "DR02", QString()});
    AppendStockCardEntry(f_->context, {"0041203", "2612003", item, slip, Money::whole(-1), Money::whole(-30), "9",
                                       reversedAt, "PV-202", "I", "D", "DR02", QString()});
    frmCharge& w = openListed();
    const auto listedAt = [&](const QString& location) {
      for (int r = 1; r < w.mshflexList->rows(); ++r)
        if (w.mshflexList->textMatrix(r, 2) == item && w.mshflexList->textMatrix(r, 6) == slip &&
            w.mshflexList->textMatrix(r, 9) == location && Money::leading(w.mshflexList->textMatrix(r, 4)) > Money())
          return r;
      return -1;
    };
    const auto card = [&](const QString& location) {
      return rows(
          "SELECT SUM(Quantity), SUM(Amount) FROM INVENTORY..tbInvStockcard WHERE IDNum = '2612003' AND RefNum = ? "
          "AND ItemID = ? AND LocationID = ?",
          {slip, item, location});
    };
    QVERIFY(listedAt(reversedAt) > 0);
    const QString before = trace();
    w.mshflexList->setRow(listedAt(reversedAt));
    emit w.mshflexList->click();
    w.cmdOption[1]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Can't cancel this charge. The Total Amount is already Zero!"));
    QCOMPARE(trace(), before);
    QCOMPARE(card(other), QString("1|30"));

    w.ListPostedCharges();
    RevokeListedLine(w, listedAt(other));
    QCOMPARE(card(reversedAt), QString("0|0"));
    QCOMPARE(card(other), QString("0|0"));
    QCOMPARE(slipSums("BILLING..tbBillDailyBill", slip, item), QString("0|0"));
  }

  // An item issued again and again on one slip, at one moment, at one price or at
  // several: each listed line shows its own stock-card line (its dosage tells
  // which) and carries its own bill line's key, and its revoke takes back that
  // very bill line, the one listed; listed again, it is refused.
  void aRepeatedItemsListedLineIsTheOneRevoked_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("alike");
    QTest::addColumn<int>("picked");  // from 0, the oldest
    for (const int lines : {2, 3, 10})
      for (const bool alike : {true, false})
        for (const int picked : QSet<int>{0, lines / 2, lines - 1})
          QTest::addRow("%d lines, %s, line %d revoked", lines, alike ? "one price" : "several prices", picked + 1)
              << lines << alike << picked;
  }
  void aRepeatedItemsListedLineIsTheOneRevoked() {
    QFETCH(int, lines);
    QFETCH(bool, alike);
    QFETCH(int, picked);
    const QString slip = QStringLiteral("C2002D");
    GetServerDate(f_->context);
    const auto figures = [&](int n) {
      return alike ? std::pair{Money::whole(2), Money::whole(200)}
                   : std::pair{Money::whole(n + 1), Money::whole(90 * (n + 1))};
    };
    for (int n = 0; n < lines; ++n)
      AppendStockCardEntry(f_->context,
                           {"0041203", "2612003", kPackageRow, slip, figures(n).first, figures(n).second,
                            QStringLiteral("D%1").arg(n), "20", "PV-202", "I", QString(), "DR02", QString()});
    const QStringList billIds =
        rows(
            "SELECT BillID FROM BILLING..tbBillDailyBill WHERE IDNum = '2612003' AND RefNum = ? AND ItemID = ? "
            "ORDER BY BillID",
            {slip, kPackageRow})
            .split('\n');
    QCOMPARE(billIds.size(), lines);
    frmCharge& w = openListed();
    // The item's listed rows of the slip, the oldest first.
    const auto listedRows = [&] {
      QList<int> listed;
      for (int r = 1; r < w.mshflexList->rows(); ++r)
        if (w.mshflexList->textMatrix(r, 2) == kPackageRow && w.mshflexList->textMatrix(r, 6) == slip)
          listed.prepend(r);
      return listed;
    };
    const QList<int> listed = listedRows();
    QCOMPARE(listed.size(), lines);
    for (int n = 0; n < lines; ++n) {
      const PostedLine line = PostedLineAt(*w.mshflexList, listed[n]);
      QCOMPARE(line.dosage, QStringLiteral("D%1").arg(n));
      QCOMPARE(line.location, QString("20"));
      QCOMPARE(Money::leading(line.amount), figures(n).second);
      QCOMPARE(line.bill + "|" + line.billId, "0|" + billIds[n]);
    }

    RevokeListedLine(w, listed[picked]);
    QCOMPARE(rows("SELECT Bill, BillID FROM STATION..tbNurseRevokedBillLine WHERE IDNum = '2612003'"),
             "0|" + billIds[picked]);
    const Money quantity = figures(picked).first;
    const Money amount = figures(picked).second;
    QCOMPARE(rows("SELECT Quantity, Amount FROM BILLING..tbBillDailyBill WHERE IDNum = '2612003' AND RefNum = ? AND "
                  "ItemID = ? AND Quantity < 0",
                  {slip, kPackageRow}),
             (-quantity).text() + "|" + (-amount).text());
    QCOMPARE(slipSums("INVENTORY..tbInvStockcard", slip, kPackageRow),
             slipSums("BILLING..tbBillDailyBill", slip, kPackageRow));

    // The reloaded list still pairs each line with its own; the one revoked is refused.
    const QList<int> again = listedRows();
    QCOMPARE(again.size(), lines + 1);
    const int row = again[picked];
    QCOMPARE(PostedLineAt(*w.mshflexList, row).billId, billIds[picked]);
    const QString before = trace();
    w.mshflexList->setRow(row);
    emit w.mshflexList->click();
    w.cmdOption[1]->click();
    QCOMPARE(testsupport::lastMessage().text, kAlreadyRevoked);
    QCOMPARE(trace(), before);
  }

  // A failure after the stock-card line leaves no trace, and the line can still be revoked.
  void aFailureLeavesNoTrace() {
    frmCharge& w = openListed();
    const QString before = trace();
    f_->run("ALTER TABLE BILLING..tbBillAdjustInfo RENAME TO tbBillAdjustInfoGone");
    revoke(w, kMedicineRow);
    QVERIFY(testsupport::lastMessage().text.contains("Please notify your IT department."));
    f_->run("ALTER TABLE BILLING..tbBillAdjustInfoGone RENAME TO tbBillAdjustInfo");
    QCOMPARE(trace(), before);
    QVERIFY(rows("EXEC STATION..sp_VerifyDR_Charges '2612003', 'PH00125', 'C1041D', 'PH'") != "0");
  }
};

STATION_TEST(ChargeRevokeTest);
#include "ChargeRevokeTest.moc"
