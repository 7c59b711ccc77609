// Saving late charges in the receivable window for the discharged, billed and
// cleared 2612012 (PV-204) and the released visit 2612105B, on the demo
// hospital whose charge-slip counter is left on 1045 (already on a daily bill, so 1046 is
// taken); and the save's refusals of both charge windows side by side.
#include "ChargeFixture.h"
#include "ReportOpening.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "WindowRegistry.h"
#include "frmRecievable.h"
#include "frmRequestingDoctor.h"
#include "mdiDRMenu.h"
#include "ui/ModalRunner.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace charges;

namespace {

// How far a save goes before it stops.
enum Reach {
  RefusedFirst,      // a check refuses before the verify question
  VerifyAnsweredNo,  // the verify question is asked and answered No
  NobodySigned,      // Yes, the validation closed unsigned, the retry answered No
  Signed,            // Yes and signed: the refusal comes from the posting's own checks
};

}  // namespace

class LateChargeSaveTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ChargeFixture> f_;
  std::unique_ptr<frmRecievable> w_;

  frmRecievable& open(const QString& hospNum, const QString& idNum) {
    w_ = std::make_unique<frmRecievable>(f_->context);
    w_->resize(1000, 700);
    w_->show();
    w_->LoadReceivablePatient({hospNum, idNum, "PERSONAL"});
    return *w_;
  }
  ui::FlexGrid& grid() { return *w_->mshflexEntry; }
  QString rows(const QString& sql, const db::Params& params = {}) { return f_->rows(sql, params); }
  QString counter() { return rows("SELECT Chargeslip FROM STATION..tbDRChargeSlip"); }
  // A visit's lines stand on the out-patient daily bill.
  QString postedUnder(const QString& slip, const QString& bill = "tbBillDailyBill") {
    return rows("SELECT RevenueID, ItemID, Quantity, Amount, PatientType, RoomID, StationID FROM BILLING.." + bill +
                    " WHERE RefNum = ? ORDER BY BillID",
                {slip});
  }
  QString lateCharges(const QString& table, const QString& idNum) {
    return rows("SELECT LateCharges FROM PATIENT_DATA.." + table + " WHERE IDNum = ?", {idNum});
  }
  // What a save may have written anywhere.
  QString trace() {
    return counter() + rows("SELECT COUNT(*), SUM(Amount) FROM BILLING..tbBillDailyBill") +
           rows("SELECT COUNT(*), SUM(Amount) FROM BILLING..tbBillOPDailyOut") +
           rows("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard") +
           rows("SELECT SUM(LateCharges) FROM PATIENT_DATA..tbPatient") +
           rows("SELECT SUM(LateCharges) FROM PATIENT_DATA..tbOutPatient");
  }
  // The late-charge window on 2612012 or the post-charges window on 2612001: its grid and Save.
  std::pair<ui::FlexGrid*, QPushButton*> openEitherWindow(bool late) {
    if (late) {
      open("0041212", "2612012");
      return {w_->mshflexEntry, w_->Command1[0]};
    }
    frmCharge& charge = f_->open("0041201", "2612001");
    return {charge.mshflexEntry, charge.Command1[0]};
  }
  static void signedSave() {
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    answerValidation(true);
  }

 private slots:
  void init() {
    ui::MsgBox::clearShown();
    f_ = std::make_unique<ChargeFixture>();
    f_->hospital("IsShowAmount", 1);
    f_->hospital("IsPrintChargeSlip", 1);
    f_->hospital("isAllowEditAmount", 0);
    f_->run("UPDATE STATION..tbNursing_Settings SET DRNoPreprinted = 1");
    f_->context.DrugLookup->Drug.StationID = "DR";
    // A counter left on 1045, a number a demo bill uses: the save skips to 1046.
    f_->run("UPDATE STATION..tbDRChargeSlip SET Chargeslip = 1045");
  }
  void cleanup() {
    w_.reset();
    f_.reset();
    QCOMPARE(ui::MsgBox::pendingAnswers(), 0);
    QCOMPARE(ui::ModalRunner::pendingHandlers(), 0);
  }

  // One number for every line, the stay's late charges taken up, the slip on
  // the preprinted form without a question, the list read again.
  void postsTheLateChargesUnderTheNextSlip() {
    frmRecievable& w = open("0041212", "2612012");
    const QString membership = w.header().Membership;
    QVERIFY(!membership.isEmpty() && !w.header().ADMType.isEmpty());
    PutLines(grid(), {kCefazolin, kRoomFee, kOxygen});
    QSignalSpy posted(&w, &frmRecievable::chargesPosted);
    signedSave();
    ReportRecording recording;
    w.Command1[0]->click();

    QCOMPARE(counter(), QString("1047"));
    QCOMPARE(postedUnder("C1046D"), QString("PH|PH00125|2|360|I|PV-204|DR\n"
                                            "DR|D002|1|4000|I|PV-204|DR\n"
                                            "OX|X001|3|750|I|PV-204|DR"));
    QCOMPARE(rows("SELECT ItemID, Quantity, Amount, IDNum, HospNum FROM INVENTORY..tbInvStockcard WHERE RefNum = "
                  "'C1046D'"),
             QString("PH00125|2|360|2612012|0041212"));
    // No requesting doctor on a late charge.
    QCOMPARE(rows("SELECT DISTINCT IFNULL(DoctorID, 'none') || '/' || IFNULL(DoctorName, 'none') FROM "
                  "BILLING..tbBillDailyBill WHERE RefNum = 'C1046D' AND RevenueID <> 'PH'"),
             QString(" /"));
    QCOMPARE(rows("SELECT IDNum, ItemID, TankNo FROM STATION..tbDROxygenMonitoring WHERE RefNum = 'C1046D'"),
             QString("2612012|X001|T-07"));
    QCOMPARE(lateCharges("tbPatient", "2612012"), QString("0"));

    // The slip: no question although blank paper is the setting, the stay's values after the reset.
    for (const ui::ShownMessage& m : testsupport::messages()) QVERIFY(!m.text.contains("Print Charge Slip"));
    const QList<ShownReport> shown = shownReports();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].fileName(), QString("Charge_Slip_New.RPT"));
    QCOMPARE(shown[0].caption, QString("Print ChargeSlip"));
    const QVariantList p = shown[0].parameters;
    QCOMPARE(p.size(), 16);
    QCOMPARE(p[0].toString(), QString("C1046D"));
    QCOMPARE(p[2].toString(), QString("0041212"));
    QCOMPARE(p[4].toString(), membership);
    QCOMPARE(p[5].toString(), QString("PERSONAL"));
    QCOMPARE(p[7].toString(), QString("2612012"));
    QCOMPARE(p[15].toString(), QString("ORIGINAL COPY"));
    // Every line of the slip: the stock line, then the billed ones.
    QStringList printed;
    for (const QVariantList& line : shown[0].givenRows.value("")) printed << line.value(0).toString();
    QCOMPARE(printed, (QStringList{"PH00125", "D002", "X001"}));

    // Reset for the next late charge of the same stay.
    QCOMPARE(grid().rows(), 2);
    QVERIFY(!w.rows().ReceivableRowHasData(1));
    QCOMPARE(w.txtId->text(), QString("2612012"));
    QVERIFY(w.Command1[0]->isEnabled());
    QCOMPARE(w.header().Membership, membership);
    QCOMPARE(posted.count(), 1);
    QCOMPARE(w.mshflexList->textMatrix(1, 6), QString("C1046D"));

    PutLines(grid(), {kRoomFee});
    signedSave();
    w.Command1[0]->click();
    QCOMPARE(postedUnder("C1047D"), QString("DR|D002|1|4000|I|PV-204|DR"));
    QCOMPARE(posted.count(), 2);
  }

  // The header boxes altered on screen change nothing: the lines, the slip and
  // the list are the loaded stay's.
  void theLoadedStayIsChargedWhateverItsBoxesShow() {
    frmRecievable& w = open("0041212", "2612012");
    w.txtId->setText("2612003");
    w.txtPno->setText("0041203");
    w.txtRoom->setText("PV-202");
    w.txtPatient->setText("VILLANUEVA, KRISTINE MAE");
    PutLines(grid(), {kRoomFee});
    signedSave();
    ReportRecording recording;
    w.Command1[0]->click();
    QCOMPARE(rows("SELECT IDNum, HospNum, RoomID FROM BILLING..tbBillDailyBill WHERE RefNum = 'C1046D'"),
             QString("2612012|0041212|PV-204"));
    QCOMPARE(lateCharges("tbPatient", "2612012"), QString("0"));
    const QVariantList p = shownReports().value(0).parameters;
    QCOMPARE(p.value(1).toString(), QString("RAMOS, LIZA MANALO"));
    QCOMPARE(p.value(2).toString(), QString("0041212"));
    QCOMPARE(p.value(6).toString(), QString("PV-204"));
    QCOMPARE(p.value(7).toString(), QString("2612012"));
    QCOMPARE(w.mshflexList->textMatrix(1, 6), QString("C1046D"));
  }

  // Opened from the menu, a save moves the main window's "Next Charge Slip #" on.
  void theMainWindowShowsTheNextSlipAfterASave() {
    mdiDRMenu& menu = f_->withMainWindow();
    // The search the window opens in is closed without a pick.
    testsupport::onDialog("frmSearchRecievable", [](QDialog& d) {
      d.reject();
      return d.result();
    });
    menu.mnuRUpdate->trigger();
    auto* w = qobject_cast<frmRecievable*>(WindowRegistry::openInstance(f_->context, "frmRecievable"));
    QVERIFY(w);
    w->LoadReceivablePatient({"0041212", "2612012", "PERSONAL"});
    PutLines(*w->mshflexEntry, {kRoomFee});
    signedSave();
    ReportRecording recording;
    w->Command1[0]->click();
    QCOMPARE(postedUnder("C1046D"), QString("DR|D002|1|4000|I|PV-204|DR"));
    QCOMPARE(menu.lblCS[1]->text(), QString("1047"));
  }

  // A visit ("B") posts as an out-patient and takes up the visit's late
  // charges; without slips printed the list is still read again.
  void aVisitPostsAsAnOutPatient() {
    f_->hospital("IsPrintChargeSlip", 0);
    frmRecievable& w = open("0041216", "2612105B");
    const QString room = w.txtRoom->text();
    PutLines(grid(), {kRoomFee});
    signedSave();
    ReportRecording recording;
    w.Command1[0]->click();
    QCOMPARE(postedUnder("C1046D", "tbBillOPDailyOut"), QString("DR|D002|1|4000|O|" + room + "|DR"));
    QCOMPARE(lateCharges("tbOutPatient", "2612105B"), QString("0"));
    QCOMPARE(rows("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient WHERE LateCharges = 0 AND IDNum = '2612012'"),
             QString("0"));
    QVERIFY(shownReports().isEmpty());
    QCOMPARE(w.mshflexList->textMatrix(1, 6), QString("C1046D"));
  }

  // The server's time is read again for each line: a save running across
  // midnight dates each line as it was posted.
  void eachLineCarriesTheServerTimeOfItsPosting() {
    frmRecievable& w = open("0041212", "2612012");
    PutLines(grid(), {kRoomFee, kOxygen});
    signedSave();
    auto reads = std::make_shared<int>(0);
    f_->db.driver().setClock([reads] { return QDateTime(QDate(2026, 12, 12), QTime(23, 59, 58)).addSecs(++*reads); });
    w.Command1[0]->click();
    const QStringList dates =
        rows(
            "SELECT strftime('%Y-%m-%d %H:%M:%S', TransDate) FROM BILLING..tbBillDailyBill WHERE RefNum = 'C1046D' "
            "ORDER BY BillID")
            .split('\n');
    QCOMPARE(dates.size(), 2);
    QVERIFY2(dates[0] < dates[1], qPrintable(dates.join(", ")));
  }

  // A failure at the second line takes back the first, the number and the late-charge mark.
  void aFailureMidPostingLeavesNothing() {
    frmRecievable& w = open("0041212", "2612012");
    PutLines(grid(), {kCefazolin, kRoomFee});
    const QString before = trace();
    f_->db.driver().failProcedure("STATION..Nurse_AppendCharging", "Transaction was deadlocked");
    signedSave();
    ReportRecording recording;
    w.Command1[0]->click();

    QCOMPARE(trace(), before);
    QCOMPARE(lateCharges("tbPatient", "2612012"), QString("1"));
    QVERIFY(!f_->connection().inTransaction());
    QCOMPARE(testsupport::lastMessage().text,
             QString("Transaction was deadlocked\n\nPlease notify your IT department."));
    QCOMPARE(grid().textMatrix(1, ColCode), QString("PH00125"));
    QCOMPARE(grid().textMatrix(2, ColCode), QString("D002"));
    QVERIFY(shownReports().isEmpty());

    f_->db.driver().failProcedure("STATION..Nurse_AppendCharging", QString());
    signedSave();
    w.Command1[0]->click();
    QCOMPARE(postedUnder("C1046D"), QString("PH|PH00125|2|360|I|PV-204|DR\nDR|D002|1|4000|I|PV-204|DR"));
  }

  // The save's refusals in both charge windows, a row where they differ or
  // where a late-charge rule must match the post-charges one. Each writes
  // nothing and keeps the grid.
  void saveRefusalsOfBothWindows_data() {
    QTest::addColumn<bool>("late");
    QTest::addColumn<QList<Line>>("lines");
    QTest::addColumn<int>("reach");
    QTest::addColumn<QString>("text");
    const Line noQuantity{"DR", "D005", "NON-STRESS TEST", "", "1000", "1000", {}};
    const Line zero{"DR", "D005", "NON-STRESS TEST", "1", "0", "0", {}};
    const Line noDosage{"PH", "PH00125", "CEFAZOLIN 1 G VIAL", "2", "180", "360", {{ColLocation, "20"}}};
    // Keys "DR"+"D00"+"2X" and "DR"+"D002"+"X": equal when run together, not field by field.
    const Line runTogether1{"DR", "D00", "2X", "1", "10", "10", {}};
    const Line runTogether2{"DR", "D002", "X", "1", "10", "10", {}};
    const Line blankDescribed{"DR", "D005", "   ", "1", "", "", {}};
    const QString verify =
        "Please verify that the item(s) entered are true and correct. Especially the Department "
        "Code and the Item Code of the Procedure/Item.\n\rDo you want to proceed in saving this "
        "charge(s)?";
    const QString noComplete = "Can't save a blank data! Please enter charges first.";
    const Line hugeFee{"DR", "D002", "DELIVERY ROOM FEE", "1", "899999999999991", "899999999999991", {}};
    const Line hugeTest{"DR", "D005", "NON-STRESS TEST", "1", "899999999999991", "899999999999991", {}};
    const QString pastTheRange =
        "The amounts add up to more than one charge slip can total (922,337,203,685,477.5807), so it could not be "
        "printed. Nothing was saved. Please put the lines on more than one charge slip.";
    const QString dosage = "DOSAGE ID for CEFAZOLIN 1 G VIAL is empty. The system can't process the specified item.";
    for (const bool late : {false, true}) {
      const char* w = late ? "late: " : "post: ";
      QTest::newRow(qPrintable(w + QString("nothing keyed")))
          << late << QList<Line>{} << int(RefusedFirst)
          << (late ? "Can't Save a Blank Charge! Enter a Charge first."
                   : "Can't save a blank data! Please enter charges.");
      QTest::newRow(qPrintable(w + QString("no description")))
          << late << QList<Line>{blankDescribed} << int(RefusedFirst) << noComplete;
      QTest::newRow(qPrintable(w + QString("missing quantity")))
          << late << QList<Line>{kRoomFee, noQuantity} << int(RefusedFirst)
          << "Please enter quantity to request for NON-STRESS TEST.";
      QTest::newRow(qPrintable(w + QString("duplicates")))
          << late << QList<Line>{kRoomFee, kOxygen, kRoomFee} << int(RefusedFirst)
          << "Please double-check list for duplicate items.";
      QTest::newRow(qPrintable(w + QString("keys equal only run together")))
          << late << QList<Line>{runTogether1, runTogether2} << int(VerifyAnsweredNo) << verify;
      QTest::newRow(qPrintable(w + QString("zero amount")))
          << late << QList<Line>{kRoomFee, zero} << int(RefusedFirst) << "Please check items with zero amount.";
      QTest::newRow(qPrintable(w + QString("nobody signs")))
          << late << QList<Line>{kRoomFee} << int(NobodySigned)
          << (late ? "Selected charge(s) will not be saved! \r\nAre you sure you want to save this Charge(s)?"
                   : "Selected charges will not be saved! \r\nAre you sure you want to save these charges?");
      QTest::newRow(qPrintable(w + QString("dosage of a later row, nothing posted before it")))
          << late << QList<Line>{kRoomFee, noDosage} << int(Signed) << dosage;
      // Each amount is kept; their sum is past what the slip can total.
      QTest::newRow(qPrintable(w + QString("lines adding up past the money range")))
          << late << QList<Line>{hugeFee, hugeTest} << int(Signed) << pastTheRange;
    }
    // The post-charges window's own gate; the late-charge window has none for the cleared stay.
    QTest::newRow("post: stay cleared by the delivery room")
        << false << QList<Line>{kRoomFee} << int(RefusedFirst)
        << "Patient is already cleared by (DR Department). If you have charges to make, notify the Billing staff "
           "immediately for further instructions.";
    QTest::newRow("late: stay cleared by the delivery room")
        << true << QList<Line>{kRoomFee} << int(VerifyAnsweredNo) << verify;
  }
  void saveRefusalsOfBothWindows() {
    QFETCH(bool, late);
    QFETCH(QList<Line>, lines);
    QFETCH(int, reach);
    QFETCH(QString, text);
    f_->setting("NotifyZeroAmount", "1");
    if (!late && text.startsWith("Patient is already cleared"))
      f_->run(
          "INSERT INTO PATIENT_DATA..tbPatientClearance (IDNum, DeptCode, ClearDate) VALUES ('2612001', 'DR', "
          "'2026-12-11 00:00:00')");
    const auto [g, save] = openEitherWindow(late);
    if (!lines.isEmpty()) PutLines(*g, lines);
    if (reach >= VerifyAnsweredNo)
      ui::MsgBox::queueAnswer(reach == VerifyAnsweredNo ? ui::Answer::No : ui::Answer::Yes);
    if (reach == NobodySigned) {
      answerValidation(false);
      ui::MsgBox::queueAnswer(ui::Answer::No);
    }
    if (reach == Signed) answerValidation(true);
    const QString before = trace();
    ui::MsgBox::clearShown();
    save->click();
    QCOMPARE(testsupport::lastMessage().text, text);
    QCOMPARE(trace(), before);
    if (!lines.isEmpty()) QCOMPARE(g->textMatrix(1, ColCode), lines[0].code);
    QVERIFY(save->isEnabled());
  }

  // With NotifyZeroAmount off, a keyed row that is not complete is not posted;
  // both windows post the complete rows and keep the others on screen, named.
  void unpostedRowsStayInBothWindows_data() {
    QTest::addColumn<bool>("late");
    QTest::addColumn<QList<Line>>("lines");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("text");
    const Line noPrice{"DR", "D005", "NON-STRESS TEST", "1", "", "", {}};
    const Line onlyItem{"DR", "D001", "", "", "", "", {}};
    for (const bool late : {false, true}) {
      const char* w = late ? "late: " : "post: ";
      QTest::newRow(qPrintable(w + QString("a row without a price")))
          << late << QList<Line>{kRoomFee, noPrice} << QStringList{"D005"}
          << "1 line(s) were not posted: NON-STRESS TEST.\r\nThey are kept in the grid to be completed.";
      QTest::newRow(qPrintable(w + QString("an item not yet looked up")))
          << late << QList<Line>{noPrice, kRoomFee, onlyItem} << QStringList{"D005", "D001"}
          << "2 line(s) were not posted: NON-STRESS TEST, DR D001.\r\nThey are kept in the grid to be completed.";
      QTest::newRow(qPrintable(w + QString("every row complete")))
          << late << QList<Line>{kRoomFee} << QStringList{} << "";
    }
  }
  void unpostedRowsStayInBothWindows() {
    QFETCH(bool, late);
    QFETCH(QList<Line>, lines);
    QFETCH(QStringList, kept);
    QFETCH(QString, text);
    f_->setting("NotifyZeroAmount", "0");
    f_->hospital("IsPrintChargeSlip", 0);
    const auto [g, save] = openEitherWindow(late);
    PutLines(*g, lines);
    signedSave();
    if (!late)
      testsupport::onDialog("frmRequestingDoctor", [](QDialog& d) {
        auto& doctor = dynamic_cast<frmRequestingDoctor&>(d);
        doctor.txtRequestingDoctor[1]->setText("1001");
        doctor.cmdOption->click();
        return d.result();
      });
    ui::MsgBox::clearShown();
    save->click();
    QCOMPARE(rows("SELECT ItemID, Amount FROM BILLING..tbBillDailyBill WHERE RefNum = 'C1046D'"), QString("D002|4000"));
    const QStringList shown = [&] {
      QStringList texts;
      for (const auto& m : ui::MsgBox::shown()) texts << m.text;
      return texts;
    }();
    QCOMPARE(shown.filter("were not posted").size(), text.isEmpty() ? 0 : 1);
    if (!text.isEmpty()) QVERIFY2(shown.contains(text), qPrintable(shown.join('\n')));
    QCOMPARE(g->rows(), kept.isEmpty() ? 2 : int(kept.size()) + 1);
    if (kept.isEmpty()) QCOMPARE(g->textMatrix(1, ColCode), QString());
    for (int i = 0; i < kept.size(); ++i) {
      QCOMPARE(g->textMatrix(i + 1, ColCode), kept[i]);
      QCOMPARE(g->textMatrix(i + 1, 0).trimmed(), QString::number(i + 1));
    }
    if (kept.contains("D005")) QCOMPARE(g->textMatrix(1, ColQuantity), QString("1"));
  }

  // Delete under the grid: the only row is emptied, another removed and the rest numbered again.
  void deleteEmptiesOrRemovesTheRow() {
    frmRecievable& w = open("0041212", "2612012");
    grid().setRow(1);
    w.Command1[4]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Row cannot be deleted because there are no entries yet."));

    PutLines(grid(), {kRoomFee});
    grid().setRows(2);
    grid().setRow(1);
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    w.Command1[4]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Are you sure to delete the request?"));
    QCOMPARE(grid().rows(), 2);
    QVERIFY(!w.rows().ReceivableRowHasData(1));

    PutLines(grid(), {kRoomFee, kOxygen, kCefazolin});
    for (int r = 1; r < grid().rows(); ++r) grid().setTextMatrix(r, ColNumber, QString::number(r));
    grid().setRow(2);
    ui::MsgBox::queueAnswer(ui::Answer::No);
    w.Command1[4]->click();
    QCOMPARE(grid().rows(), 5);
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    w.Command1[4]->click();
    QCOMPARE(grid().rows(), 4);
    QCOMPARE(grid().textMatrix(2, ColCode), QString("PH00125"));
    QCOMPARE(grid().textMatrix(2, ColNumber), ui::EntryGridEditor::rowNumberText(2));
    QCOMPARE(grid().textMatrix(3, ColNumber), ui::EntryGridEditor::rowNumberText(3));
    // The keys go on in the department of the row now there.
    QVERIFY(w.txtEntry->isVisible());
    QCOMPARE(grid().col(), int(ColDept));
    QCOMPARE(w.txtEntry->text(), grid().textMatrix(grid().row(), ColDept));
  }

  // The package picker opens without the post-charges window's tag check; the
  // editor then stands on the last row's department.
  void packagesOpenWithoutACheck() {
    f_->setting("DisablePackageIfNotTagged", "1");
    frmRecievable& w = open("0041212", "2612012");
    PutLines(grid(), {kRoomFee});
    testsupport::onDialog("frmListPackage", [](QDialog& d) {
      d.reject();
      return int(QDialog::Rejected);
    });
    w.Command1[1]->click();
    QVERIFY(ui::ModalRunner::shownDialogs().contains("frmListPackage"));
    QVERIFY(testsupport::messages().isEmpty());
    QCOMPARE(grid().row(), grid().rows() - 1);
    QCOMPARE(grid().col(), int(ColDept));
    QVERIFY(w.txtEntry->isVisible());
  }

  // A double-click on a posted line asks to revoke it, as the Revoke button does.
  void doubleClickOnTheListRevokes() {
    frmRecievable& w = open("0041212", "2612012");
    w.ListPostedCharges();
    w.mshflexList->setRow(1);
    ui::MsgBox::queueAnswer(ui::Answer::No);
    const QString before = trace();
    emit w.mshflexList->dblClick();
    QCOMPARE(testsupport::lastMessage().text, QString("Are you sure you want to revoke this charge?"));
    QCOMPARE(trace(), before);
  }
};

STATION_TEST(LateChargeSaveTest);
#include "LateChargeSaveTest.moc"
