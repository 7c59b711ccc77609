// Saving the post-charges grid of 2612001 (LR-1) on the demo hospital, whose
// charge-slip counter is left on 1045 (already on a daily bill, so 1046 is taken): the checks, the posting in one
// transaction and the slip printed from the lines that transaction read.
#include "ChargeFixture.h"
#include "ReportOpening.h"
#include "reports/ReportDefinition.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "frmRequestingDoctor.h"
#include "mdiDRMenu.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace charges;

// Most tests follow one path: open the charge window, put lines in its grid, queue the answers to
// the coming dialogs, click Command1[0] and read the tables back. The answers must be queued
// before the click, because the dialogs open and are answered while the click is still running. A
// posted slip is named C, the number, then D, so number 1046 is looked up as C1046D, and the
// counter afterwards holds the next number.
class ChargePostingTest : public QObject {
  Q_OBJECT
  std::unique_ptr<ChargeFixture> f_;

  frmCharge& open() { return f_->open("0041201", "2612001"); }
  void put(const QList<Line>& lines) { PutLines(f_->grid(), lines); }
  // The verify question answered Yes, DR01 signs, the requesting doctor confirmed when a doctor row asks for one.
  static void signAndConfirm(bool doctorRow = true) {
    // Call this before the click on save. Queued message answers are used in the order they were
    // added, so a test that also answers the printing question queues that one after this call.
    // Pass false when the save will not ask for a requesting doctor, as with stock and oxygen
    // lines alone.
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    answerValidation(true);
    if (doctorRow)
      testsupport::onDialog("frmRequestingDoctor", [](QDialog& d) {
        auto& doctor = dynamic_cast<frmRequestingDoctor&>(d);
        doctor.txtRequestingDoctor[1]->setText("1001");
        doctor.cmdOption->click();
        return d.result();
      });
  }
  QString rows(const QString& sql, const db::Params& params = {}) { return f_->rows(sql, params); }
  QString counter() { return rows("SELECT Chargeslip FROM STATION..tbDRChargeSlip"); }
  QString postedUnder(const QString& slip) {
    // Ordering by BillID makes the expected text follow the order of posting, with columns parted
    // by | and rows by a line break.
    return rows(
        "SELECT RevenueID, ItemID, Quantity, Amount FROM BILLING..tbBillDailyBill WHERE RefNum = ? ORDER BY BillID",
        {slip});
  }

 private slots:
  void init() {
    f_ = std::make_unique<ChargeFixture>();
    // These switches are the common starting point: slips are printed and amounts may not be
    // edited. Tests that need another setting change it before they open the window.
    f_->hospital("IsShowAmount", 1);
    f_->hospital("IsPrintChargeSlip", 1);
    f_->hospital("isAllowEditAmount", 0);
    // Doctor meals are off here, and doctorRowsLeaveAMealLine turns them on for itself.
    f_->run("UPDATE STATION..tbNursing_Settings SET DRNoPreprinted = 0, ORDRMealDoctors = 0");
    f_->context.DrugLookup->Drug.StationID = "DR";
    // A counter left on 1045, a number a demo bill uses: the save skips to 1046.
    f_->run("UPDATE STATION..tbDRChargeSlip SET Chargeslip = 1045");
  }
  // Drops the fixture after each test, so init starts from a new one.
  void cleanup() { f_.reset(); }

  void postsEveryRowUnderOneNumberAndPrintsItsLines() {
    frmCharge& w = open();
    put({kCefazolin, kOxygen, kRoomFee});
    QSignalSpy posted(&w, &frmCharge::chargesPosted);
    signAndConfirm();
    ui::MsgBox::queueAnswer(ui::Answer::Yes);  // the preprinted form
    // Must exist before the click, since the slip is shown during the save and is read back
    // afterwards through shownReports.
    ReportRecording recording;
    w.Command1[0]->click();

    // The counter starts at 1045, which is taken, so the save uses 1046 and leaves 1047 as the
    // next number.
    QCOMPARE(counter(), QString("1047"));
    QCOMPARE(postedUnder("C1046D"), QString("PH|PH00125|2|360\nOX|X001|3|750\nDR|D002|1|4000"));
    // Only the cefazolin line reaches the stock card; oxygen and the room fee are billed without
    // one. The expected text ends in a bare | because PackageID is stored as an empty text: a NULL
    // would show as 'none'.
    QCOMPARE(rows("SELECT ItemID, LocationID, Quantity, Amount, IDNum, HospNum, IFNULL(PackageID, 'none') FROM "
                  "INVENTORY..tbInvStockcard WHERE RefNum = 'C1046D'"),
             QString("PH00125|20|2|360|2612001|0041201|"));
    QCOMPARE(rows("SELECT IDNum, ItemID, InitialPSI, LastPSI, Quantity, Amount, TankNo, UserID FROM "
                  "STATION..tbDROxygenMonitoring WHERE RefNum = 'C1046D'"),
             QString("2612001|X001|2000|1500.5|3|750|T-07|DR01"));
    // The tank's history has the readings, so the next oxygen line on T-07 starts at 1500.5.
    QCOMPARE(rows("SELECT ItemID, InitialR, LastR, IDNum, RefNum FROM INVENTORY..tbCSROxygen WHERE TankNum = 'T-07'"),
             QString("X001|2000|1500.5|2612001|C1046D"));
    // Price editing is off in init, so the save leaves no supervisor entry.
    QCOMPARE(rows("SELECT COUNT(*) FROM STATION..tbSupervisorTransaction"), QString("0"));
    QCOMPARE(rows("SELECT ARCode, PatientType, RoomID, StationID FROM BILLING..tbBillDailyBill WHERE RefNum = "
                  "'C1046D' AND ItemID = 'X001'"),
             QString("4100-OX|I|LR-1|DR"));

    const QList<ShownReport> shown = shownReports();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].fileName(), QString("Charge_Slip_New.RPT"));
    QCOMPARE(shown[0].caption, QString("Print ChargeSlip"));
    // The last message shown is the printing question itself, so no error or notice followed it.
    // Yes was queued although No is the default, and Yes leads to Charge_Slip_New.RPT.
    const ui::ShownMessage question = testsupport::lastMessage();
    QCOMPARE(question.text, QString("Print Charge Slip! [YES] Preprinted Form [NO] Blank Paper"));
    QCOMPARE(question.defaultButton, ui::Answer::No);
    QCOMPARE(shown[0].parameters.size(), 16);
    QCOMPARE(shown[0].parameters[0].toString(), QString("C1046D"));
    QCOMPARE(shown[0].parameters[7].toString(), QString("2612001"));
    QCOMPARE(shown[0].parameters[8], shown[0].parameters[9]);
    // Only the start is compared: the parameter opens with the ID of the user who signed.
    QCOMPARE(shown[0].parameters[13].toString().left(5), QString("(DR01"));
    QCOMPARE(shown[0].parameters[15].toString(), QString("ORIGINAL COPY"));
    // The stock line from the print table, then the slip's billed lines.
    QStringList printed;
    for (const QVariantList& line : shown[0].givenRows.value("")) printed << line.value(0).toString();
    QCOMPARE(printed, (QStringList{"PH00125", "X001", "D002"}));

    // After a save the grid is back to its header and one blank row, ready for the next charges.
    QCOMPARE(f_->grid().rows(), 2);
    QVERIFY(!w.RowHasEntries(1));
    QVERIFY(w.Command1[0]->isEnabled());
    // The signal is sent once for the whole save, not once for each of the three lines.
    QCOMPARE(posted.count(), 1);
    QCOMPARE(w.mshflexList->rows(), 4);
    // Column 6 of the posted list holds the slip number. The test does not refresh the list, so
    // the save must have done it.
    QCOMPARE(w.mshflexList->textMatrix(1, 6), QString("C1046D"));
    QVERIFY(!w.txtMessage->isVisible());
  }

  // Opened from the chart: the slip names the window's own stay whatever the
  // patient list picked since, and the main window shows the next number.
  void theSlipIsTheWindowsOwnStayAndTheLabelMovesOn() {
    // The main window has to exist here because its label lblCS[1] is checked at the end.
    mdiDRMenu& menu = f_->withMainWindow();
    f_->context.CurrentPatientType = "I";
    f_->openChart("0041201", "2612001").cmdNextPatient_Click(5);
    // The chart opens the window, so the test fetches the open instance and takes ownership of it.
    // The fixture takes it over further down through release, which leaves a single owner.
    std::unique_ptr<frmCharge> w(qobject_cast<frmCharge*>(WindowRegistry::openInstance(f_->context, "frmCharge")));
    QVERIFY(w);
    const ChartPatient stay = LoadChartPatient(f_->context, "0041201", "2612001");
    // The slip is compared with these three values below. If they were blank, a slip that had lost
    // them would pass as well.
    QVERIFY(!stay.Membership.isEmpty() && !stay.AccountName.isEmpty() && !stay.ADMType.isEmpty());
    // Both values are changed after the window was opened. A save that read them from the shared
    // context would print TANGLAW ELECTRIC and bill the stay as type O.
    f_->context.CurrentAccountName = "TANGLAW ELECTRIC";
    f_->context.CurrentPatientType = "O";
    f_->window.reset(w.release());
    put({kOxygen});
    signAndConfirm(false);
    ReportRecording recording;
    f_->window->Command1[0]->click();
    const QVariantList p = shownReports().value(0).parameters;
    QCOMPARE(p.value(4).toString(), stay.Membership);
    QCOMPARE(p.value(5).toString(), stay.AccountName);
    QCOMPARE(p.value(11).toString(), stay.ADMType);
    QCOMPARE(rows("SELECT PatientType FROM BILLING..tbBillDailyBill WHERE RefNum = 'C1046D'"), QString("I"));
    // 1046 was used for this slip, so the main window must already show 1047.
    QCOMPARE(menu.lblCS[1]->text(), QString("1047"));
  }

  // The chart hands the window its patient: header boxes altered on screen and
  // the patient list moved to another patient change nothing of whose stay is charged.
  void theChartsPatientIsChargedWhateverTheBoxesAndTheListShow() {
    frmSearch& list = OpenPatientList(f_->context);
    ui::FlexGrid& patients = *list.mshflexList;
    patients.setRow(patients.findRow(frmSearch::ColIDNum, "2612001"));
    list.mshflexList_Click();
    f_->openChart("0041201", "2612001").cmdNextPatient_Click(5);
    f_->window.reset(qobject_cast<frmCharge*>(WindowRegistry::openInstance(f_->context, "frmCharge")));
    QVERIFY(f_->window);
    frmCharge& w = *f_->window;
    // The list moves to another patient only after the charge window is open, so the window must
    // work from the stay it was handed.
    patients.setRow(patients.findRow(frmSearch::ColIDNum, "2612003"));
    list.mshflexList_Click();
    // Makes sure the pick really moved to 2612003; otherwise the rest of the test would prove
    // nothing.
    QCOMPARE(f_->context.pickedPatient().IDNum, QString("2612003"));
    w.txtId->setText("2612003");
    w.txtPno->setText("0041203");
    w.txtRoom->setText("PV-202");
    w.txtPatient->setText("VILLANUEVA, KRISTINE MAE");

    put({kOxygen});
    signAndConfirm(false);
    ReportRecording recording;
    w.Command1[0]->click();
    // The bill must carry the stay, hospital number and room from the chart, not the values just
    // typed into the boxes.
    QCOMPARE(rows("SELECT IDNum, HospNum, RoomID, PatientType FROM BILLING..tbBillDailyBill WHERE RefNum = 'C1046D'"),
             QString("2612001|0041201|LR-1|I"));
    QCOMPARE(rows("SELECT IDNum FROM STATION..tbDROxygenMonitoring WHERE RefNum = 'C1046D'"), QString("2612001"));
    const QVariantList p = shownReports().value(0).parameters;
    QCOMPARE(p.value(2).toString(), QString("0041201"));
    QCOMPARE(p.value(6).toString(), QString("LR-1"));
    QCOMPARE(p.value(7).toString(), QString("2612001"));
    QCOMPARE(w.mshflexList->textMatrix(1, 6), QString("C1046D"));
  }

  // A later save skips a number billing already holds.
  void aUsedNumberIsSkipped() {
    // The number is taken in the stock card alone, with no bill line, so the search for a free
    // number has to look there too. The first save uses 1046 and leaves 1047, the second finds
    // C1047D in use and takes 1048, and the counter ends on 1049.
    f_->run("INSERT INTO INVENTORY..tbInvStockcard (IDNum, ItemID, RefNum) VALUES ('2612009', 'PH00301', 'C1047D')");
    frmCharge& w = open();
    put({kRoomFee});
    signAndConfirm();
    w.Command1[0]->click();
    QCOMPARE(postedUnder("C1046D"), QString("DR|D002|1|4000"));
    put({kOxygen});
    signAndConfirm(false);
    w.Command1[0]->click();
    QCOMPARE(postedUnder("C1048D"), QString("OX|X001|3|750"));
    QCOMPARE(counter(), QString("1049"));
  }

  // A failure at the second line takes back the first line, the number and the print table.
  void aFailureMidPostingLeavesNothing() {
    // This row stands for what an earlier save left in the print table. It must still be there,
    // alone, after the failed save.
    f_->run("INSERT INTO STATION..tbDRChargePrint (ItemID, Description) VALUES ('CS00310', 'STERILE GLOVES SIZE 7')");
    frmCharge& w = open();
    put({kCefazolin, kOxygen});
    // The cefazolin line comes first and is written before the oxygen line reaches this procedure,
    // so there is something to take back when it fails.
    f_->db.driver().failProcedure("STATION..Nurse_AppendCharging", "Transaction was deadlocked");
    signAndConfirm(false);
    ReportRecording recording;
    w.Command1[0]->click();

    // The number is given back too: the counter stands where it was before the click.
    QCOMPARE(counter(), QString("1045"));
    QCOMPARE(rows("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE IDNum = '2612001'"), QString("0"));
    QCOMPARE(postedUnder("C1046D"), QString());
    QCOMPARE(rows("SELECT ItemID FROM STATION..tbDRChargePrint"), QString("CS00310"));
    // An open transaction left behind would draw the next save into it.
    QVERIFY(!f_->connection().inTransaction());
    QCOMPARE(testsupport::lastMessage().text,
             QString("Transaction was deadlocked\n\nPlease notify your IT department."));
    // The rows stay in the grid, so the user can save again without typing them anew.
    QCOMPARE(f_->cell(1, ColCode), QString("PH00125"));
    QCOMPARE(f_->cell(2, ColCode), QString("X001"));
    QVERIFY(w.Command1[0]->isEnabled());
    QVERIFY(shownReports().isEmpty());

    f_->db.driver().failProcedure("STATION..Nurse_AppendCharging", QString());
    signAndConfirm(false);
    w.Command1[0]->click();
    // The second try posts the same rows under 1046, the number the failed save had given back,
    // and each line appears once.
    QCOMPARE(postedUnder("C1046D"), QString("PH|PH00125|2|360\nOX|X001|3|750"));
  }

  // Every refusal writes nothing and keeps the rows.
  void refusals_data() {
    QTest::addColumn<QList<Line>>("lines");
    QTest::addColumn<bool>("notifyZero");
    QTest::addColumn<QString>("text");
    // Tells whether the refusal comes only after the verify question and the signing. The test
    // queues answers for those cases alone.
    QTest::addColumn<bool>("reachesPosting");
    const Line noQuantity{"DR", "D002", "DELIVERY ROOM FEE", "", "4000", "4000", {}};
    const Line zero{"DR", "D005", "NON-STRESS TEST", "1", "0", "0", {}};
    // Price and amount are blank here but 0 in the line above, and the two are refused
    // differently: a zero amount is named as such, while a blank one leaves the row incomplete.
    const Line unpriced{"DR", "D005", "NON-STRESS TEST", "1", "", "", {}};
    // The line has a location but no ColDosage entry, which is the only thing that stops it.
    const Line noDosage{"PH", "PH00125", "CEFAZOLIN 1 G VIAL", "2", "180", "360", {{ColLocation, "20"}}};
    QTest::newRow("missing quantity") << QList<Line>{kRoomFee, noQuantity} << false
                                      << "Please enter quantity to request for DELIVERY ROOM FEE." << false;
    // The repeated rows are not next to each other, so comparing neighbours would miss them.
    QTest::newRow("duplicates") << QList<Line>{kRoomFee, kOxygen, kRoomFee} << false
                                << "Please double-check list for duplicate items." << false;
    QTest::newRow("zero amount") << QList<Line>{kRoomFee, zero} << true << "Please check items with zero amount."
                                 << false;
    QTest::newRow("no complete row") << QList<Line>{unpriced} << false
                                     << "Can't save a blank data! Please enter charges first." << true;
    // The row without a dosage is second. The room fee before it is complete, yet it must not be
    // posted either.
    QTest::newRow("dosage of a later row") << QList<Line>{kRoomFee, noDosage} << false
                                           << "DOSAGE ID for CEFAZOLIN 1 G VIAL is empty. The system can't process "
                                              "the specified item."
                                           << true;
  }
  void refusals() {
    QFETCH(QList<Line>, lines);
    QFETCH(bool, notifyZero);
    QFETCH(QString, text);
    QFETCH(bool, reachesPosting);
    f_->setting("NotifyZeroAmount", notifyZero ? "1" : "0");
    frmCharge& w = open();
    put(lines);
    // The other refusals come before any question, so an answer queued for them would go unused.
    if (reachesPosting) {
      ui::MsgBox::queueAnswer(ui::Answer::Yes);
      answerValidation(true);
    }
    w.Command1[0]->click();
    QCOMPARE(testsupport::lastMessage().text, text);
    // A refused save uses up no number, even when the refusal comes as late as posting.
    QCOMPARE(counter(), QString("1045"));
    QCOMPARE(rows("SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE IDNum = '2612001'"), QString("0"));
    QCOMPARE(f_->cell(1, ColCode), lines[0].code);
    QVERIFY(w.Command1[0]->isEnabled());
  }

  void aBlankGridIsRefusedButAOnePackageItemIsNot() {
    frmCharge& w = open();
    w.Command1[0]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Can't save a blank data! Please enter charges."));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Warning);

    Line packaged = kCefazolin;
    packaged.more.insert(ColPackage, "PKG-NSD");
    f_->grid().setRows(2);
    // Relies on the six columns from ColDept onward lying side by side in the order department,
    // code, description, quantity, price, amount. The remaining values of the line are set one by
    // one by their own column.
    for (int c = 0; c < 6; ++c)
      f_->grid().setTextMatrix(1, ColDept + c,
                               QStringList{packaged.dept, packaged.code, packaged.description, packaged.quantity,
                                           packaged.price, packaged.amount}[c]);
    for (auto it = packaged.more.cbegin(); it != packaged.more.cend(); ++it) f_->grid().setTextMatrix(1, it.key(), *it);
    signAndConfirm(false);
    w.Command1[0]->click();
    // The only line belongs to a package, and it is still posted, with its package code kept on
    // the stock card.
    QCOMPARE(rows("SELECT ItemID, PackageID FROM INVENTORY..tbInvStockcard WHERE RefNum = 'C1046D'"),
             QString("PH00125|PKG-NSD"));
  }

  void noToTheVerifyQuestionPostsNothing() {
    frmCharge& w = open();
    put({kRoomFee});
    ui::MsgBox::queueAnswer(ui::Answer::No);
    w.Command1[0]->click();
    QVERIFY(testsupport::lastMessage().text.startsWith("Please verify that the item(s) entered are true"));
    QCOMPARE(testsupport::lastMessage().title, QString("Important Message"));
    // After No, neither the signing dialog nor the requesting doctor's dialog may open.
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    QCOMPARE(counter(), QString("1045"));
  }

  // Nobody signs and the retry is declined: no doctor is asked, nothing is posted, the lines stay.
  void nobodySigningPostsNothing() {
    frmCharge& w = open();
    put({kRoomFee});
    // Counted before the click, so the later comparison covers the bills of all patients and not
    // just this stay.
    const QString billed = rows("SELECT COUNT(*) FROM BILLING..tbBillDailyBill");
    // The answers go in the order they are needed: Yes to the verify question, nobody signing,
    // then No to the offer to try again.
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    answerValidation(false);
    ui::MsgBox::queueAnswer(ui::Answer::No);
    w.Command1[0]->click();
    // The room fee would normally ask for a requesting doctor. The signing dialog being the only
    // one shown proves that the save stopped before that step.
    QCOMPARE(ui::ModalRunner::shownDialogs(), QStringList{"frmTransaction_UserValidation"});
    QCOMPARE(counter(), QString("1045"));
    QCOMPARE(rows("SELECT COUNT(*) FROM BILLING..tbBillDailyBill"), billed);
    QCOMPARE(f_->grid().textMatrix(1, ColCode), QString("D002"));
  }

  // (dept, code, description) of two rows -> duplicates.
  void duplicateRows_data() {
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<bool>("duplicate");
    // Blanks around a department or description do not make two rows different.
    QTest::newRow("same item") << QStringList{"DR", "D002", "DELIVERY ROOM FEE"}
                               << QStringList{"DR ", "D002", " DELIVERY ROOM FEE"} << true;
    // Joined together, both rows read DRADELIVERY ROOM FEE. They differ only when department, code
    // and description are compared one by one.
    QTest::newRow("joined keys differ field by field")
        << QStringList{"DR", "A", "DELIVERY ROOM FEE"} << QStringList{"DRA", "", "DELIVERY ROOM FEE"} << false;
    QTest::newRow("other department") << QStringList{"DR", "D002", "DELIVERY ROOM FEE"}
                                      << QStringList{"OR", "D002", "DELIVERY ROOM FEE"} << false;
    // Unused rows match each other in every field but must not count as duplicates, or blank lines
    // would block a save.
    QTest::newRow("two empty rows") << QStringList{"", "", ""} << QStringList{"", "", ""} << false;
  }
  void duplicateRows() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(bool, duplicate);
    frmCharge& w = open();
    // Four rows are the header, the two filled below and a blank one at the end, which must not
    // affect the result.
    f_->grid().setRows(4);
    for (int c = 0; c < 3; ++c) {
      f_->grid().setTextMatrix(1, ColDept + c, first[c]);
      f_->grid().setTextMatrix(2, ColDept + c, second[c]);
    }
    // The check is called directly, so no dialog or posting takes part in this test.
    QCOMPARE(w.HasDuplicateChargeRows(), duplicate);
  }

  // Price edits are audited with the window's stay and each row's own approver; the oxygen mark is no approval.
  void supervisorAuditTakesEachRowsApprover() {
    // The opposite of the setting made in init, and it must be made before the window opens.
    f_->hospital("isAllowEditAmount", 1);
    frmCharge& w = open();
    Line edited = kRoomFee;
    edited.price = "3500.25";
    edited.amount = "3500.25";
    // In a row other than oxygen this column holds the ID of the approver. Oxygen rows use the
    // same column for their own mark, which is why the save must look at the kind of row before it
    // writes an audit entry.
    edited.more.insert(ColPSIMark, "DR04");
    edited.more.insert(ColORSection, "12");
    // This line has no ColORSection value, and its audit entry is expected to show 0 there.
    Line second{"OR", "O002", "DILATATION AND CURETTAGE", "1", "4800", "4800", {{ColPSIMark, "DR05"}}};
    put({edited, kOxygen, second});
    signAndConfirm();
    w.Command1[0]->click();
    // Three rows were saved but two entries are expected: DR04 for the first and DR05 for the
    // second, with nothing for the oxygen row between them.
    QCOMPARE(rows("SELECT IDNum, RevenueID, ItemID, SupervisorID, RefNum, Remarks, ORSection, UnitPrice FROM "
                  "STATION..tbSupervisorTransaction ORDER BY TransID"),
             QString("2612001|DR|D002|DR04|C1046D|Editing of Unit Price|12|3500.25\n"
                     "2612001|OR|O002|DR05|C1046D|Editing of Unit Price|0|4800"));
  }

  // The doctor of an earlier save is not carried to a save without a doctor row.
  void withoutADoctorRowTheRequestingDoctorIsCleared() {
    frmCharge& w = open();
    put({kRoomFee});
    signAndConfirm();
    w.Command1[0]->click();
    QCOMPARE(rows("SELECT DoctorID FROM BILLING..tbBillDailyBill WHERE RefNum = 'C1046D'"), QString("1001"));
    put({kOxygen});
    // Clears the record of dialogs from the first save, which did ask for the doctor, so the check
    // below speaks of the second save alone.
    ui::ModalRunner::clearShown();
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    answerValidation(true);
    w.Command1[0]->click();
    QVERIFY(!ui::ModalRunner::shownDialogs().contains("frmRequestingDoctor"));
    // A cleared doctor may be stored as NULL or as an empty text. IFNULL makes both read the same,
    // leaving just the separator between the two columns.
    QCOMPARE(rows("SELECT IFNULL(DoctorID, ''), IFNULL(DoctorName, '') FROM BILLING..tbBillDailyBill WHERE "
                  "RefNum = 'C1047D'"),
             QString("|"));
  }

  void doctorRowsLeaveAMealLine() {
    f_->run("UPDATE STATION..tbNursing_Settings SET ORDRMealDoctors = 1");
    frmCharge& w = open();
    Line withMeal = kRoomFee;
    // The amount is entered as 150.50 and logged as 150.5, without the closing zero.
    withMeal.more.insert(ColMarkUp, "150.50");
    withMeal.more.insert(ColMealRemarks, "Dr. Peña's merienda");
    // This line has no meal amount and no remark. It still gets a log entry, with 0 and an empty
    // remark.
    Line other{"DR", "D005", "NON-STRESS TEST", "1", "800", "800", {}};
    put({withMeal, other});
    signAndConfirm();
    w.Command1[0]->click();
    QCOMPARE(rows("SELECT Remarks FROM STATION..tbStationLogs WHERE IDNum = '2612001' AND Remarks LIKE 'DOCTOR "
                  "MEAL:%' ORDER BY LogID"),
             QString("DOCTOR MEAL:C1046D:D002:150.5:Dr. Peña's merienda\nDOCTOR MEAL:C1046D:D005:0:"));
  }

  // The slip after a save, and its reprint, list every line saved under the
  // number, stock lines first as the print table has them, then the billed
  // ones, and total what the save charged: never an empty slip totalling 0.00
  // for services, never a mixed slip without its services.
  void theSlipListsEveryLineSaved_data() {
    QTest::addColumn<bool>("withStock");
    QTest::addColumn<QString>("printed");
    QTest::newRow("services only") << false << "D002|DELIVERY ROOM FEE|4000\nD005|NON-STRESS TEST|850";
    // The room fee is entered first, but the expected text starts with the stock line, so this
    // case shows that the slip has an order of its own.
    QTest::newRow("stock and services") << true
                                        << "PH00125|CEFAZOLIN 1 G VIAL|360\nD002|DELIVERY ROOM FEE|4000\n"
                                           "D005|NON-STRESS TEST|850";
  }
  void theSlipListsEveryLineSaved() {
    QFETCH(bool, withStock);
    QFETCH(QString, printed);
    frmCharge& w = open();
    const Line nonStress{"DR", "D005", "NON-STRESS TEST", "1", "850", "850", {{ColARCode, "4100-DR"}}};
    put(withStock ? QList<Line>{kRoomFee, kCefazolin, nonStress} : QList<Line>{kRoomFee, nonStress});
    signAndConfirm();
    // No selects blank paper. The reprint asks the same question, so a second answer is queued
    // before it.
    ui::MsgBox::queueAnswer(ui::Answer::No);
    ReportRecording recording;
    w.Command1[0]->click();
    // Takes code, description and amount from columns 0, 1 and 3. Column 2 is the quantity, which
    // is not compared here.
    const auto linesOf = [](const ShownReport& report) {
      QStringList lines;
      for (const QVariantList& line : report.givenRows.value(""))
        lines << line.value(0).toString() + "|" + line.value(1).toString() + "|" +
                     db::Money::fromVariant(line.value(3)).text();
      return lines.join('\n');
    };
    const auto totalOf = [](const ShownReport& report) {
      db::Money total;
      for (const QVariantList& line : report.givenRows.value("")) total += db::Money::fromVariant(line.value(3));
      return total.text();
    };
    // The total comes from the bill and not from the test's own figures: 4000 + 850 = 4850 for the
    // services, and 5210 with the 360 of the stock line.
    const QString charged = rows("SELECT SUM(Amount) FROM BILLING..tbBillDailyBill WHERE RefNum = 'C1046D'");
    QCOMPARE(shownReports().size(), 1);
    QCOMPARE(linesOf(shownReports()[0]), printed);
    QCOMPARE(totalOf(shownReports()[0]), charged);

    w.mshflexList->setRow(w.mshflexList->findRow(6, "C1046D"));
    // The test sends the list's click signal itself after setting the row, standing in for the
    // user who clicks the slip to be reprinted.
    emit w.mshflexList->click();
    ui::MsgBox::queueAnswer(ui::Answer::No);
    w.cmdOption[0]->click();
    QCOMPARE(shownReports().size(), 2);
    QCOMPARE(shownReports()[1].parameters.value(0).toString(), QString("C1046D"));
    QCOMPARE(linesOf(shownReports()[1]), printed);
    QCOMPARE(totalOf(shownReports()[1]), charged);
  }

  // A doctor's ID, a service or oxygen code and a package code may equal a stock
  // item's code, on one slip or another: the slip after the save, its reprint
  // and the report's own query print the bill's lines, each once.
  void theSlipIsTheBillLineForLineWhateverTheCodes_data() {
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<bool>("packageSlip");
    QTest::addColumn<QList<Line>>("first");
    QTest::addColumn<QList<Line>>("second");
    // Every line below uses the code 1001, which is also the ID signAndConfirm enters for the
    // requesting doctor. A query that joins on the code alone would mix the kinds up or print a
    // line twice.
    const Line medicine{
        "PH", "1001", "PARACETAMOL 500 MG TABLET", "1", "10", "10", {{ColLocation, "20"}, {ColDosage, "7"}}};
    Line packaged = medicine;
    packaged.more.insert(ColPackage, "PKG-NSD");
    // Same code and description as the medicine. Only the department, location and figures tell
    // the two apart.
    const Line supply{"CS", "1001", "PARACETAMOL 500 MG TABLET", "3", "10.5", "31.5", {{ColLocation, "21"}}};
    const Line doctor{"MD", "1001", "NORMAL DELIVERY PROFESSIONAL FEE", "1", "15000", "15000", {}};
    const Line service{"DR", "1001", "PERINEAL REPAIR", "1", "2500.75", "2500.75", {{ColARCode, "4100-DR"}}};
    const Line oxygen{
        "OX",
        "1001",
        "OXYGEN PER HOUR",
        "2",
        "250",
        "500",
        {{ColARCode, "4100-OX"}, {ColPSIMark, "1"}, {ColPSIInitial, "2000"}, {ColPSILast, "1800"}, {ColTank, "T-07"}}};
    // Here the package code equals the item code as well, so a match on either column could pick
    // up the stock line by mistake.
    const Line package{"PK", "1001", "NORMAL DELIVERY PACKAGE", "1", "25000", "25000", {{ColPackage, "1001"}}};
    const QList<Line> none;
    const QString admission = "2612001";
    QTest::newRow("doctor, one slip") << admission << false << QList<Line>{medicine, doctor, kRoomFee} << none;
    QTest::newRow("service, one slip") << admission << false << QList<Line>{service, medicine} << none;
    QTest::newRow("oxygen, one slip") << admission << false << QList<Line>{medicine, oxygen} << none;
    QTest::newRow("package, one slip") << admission << false << QList<Line>{medicine, package} << none;
    QTest::newRow("every kind and a supply, one slip")
        << admission << false << QList<Line>{doctor, medicine, service, supply, oxygen, package} << none;
    QTest::newRow("every kind, package slips")
        << admission << true << QList<Line>{packaged, doctor, service, oxygen, supply} << none;
    // Spreading the kinds over two slips shows whether lines are picked up from another slip of
    // the same patient that has the same codes.
    QTest::newRow("stock first, the others on the next slip")
        << admission << false << QList<Line>{medicine, supply} << QList<Line>{doctor, service, oxygen, package};
    QTest::newRow("the others first, stock on the next slip")
        << admission << false << QList<Line>{doctor, service, oxygen} << QList<Line>{medicine, kRoomFee};
    // The number belongs to a visit and not an admission, so its lines may be found in the
    // out-patient bill, which the comparison reads too.
    QTest::newRow("a visit, every kind") << "2612101B" << false << QList<Line>{medicine, doctor, service, oxygen}
                                         << QList<Line>{supply, package};
  }
  void theSlipIsTheBillLineForLineWhateverTheCodes() {
    QFETCH(QString, idNum);
    QFETCH(bool, packageSlip);
    QFETCH(QList<Line>, first);
    QFETCH(QList<Line>, second);
    // Puts 1001 into the stock master, so that the code of the service, doctor, oxygen and package
    // lines really is that of a stock item as well.
    f_->run(
        "INSERT INTO INVENTORY..tbInvMaster (ItemID, Description, Status, SellingPriceIn, SellingPriceOut) "
        "VALUES ('1001', 'PARACETAMOL 500 MG TABLET', 'A', 10, 10)");
    f_->setting("OnlyShowPackageCSlip", packageSlip ? "1" : "0");
    // The number is either an admission or a visit, so both patient tables are asked for its
    // hospital number.
    const QString hospNum = rows(
        "SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ? UNION ALL "
        "SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?",
        {idNum, idNum});
    frmCharge& w = f_->open(hospNum, idNum);
    ReportRecording recording;
    // Rearranges a printed row, which has the department last in column 4, into department, code,
    // description, quantity, amount. That is the order the bill query below uses, so the texts can
    // be compared directly.
    const auto line = [](const QVariantList& v) {
      return v.value(4).toString().trimmed() + "|" + v.value(0).toString().trimmed() + "|" +
             v.value(1).toString().trimmed() + "|" + db::Money::fromVariant(v.value(2)).text() + "|" +
             db::Money::fromVariant(v.value(3)).text();
    };
    const auto printed = [&](const ShownReport& report) {
      QStringList lines;
      for (const QVariantList& v : report.givenRows.value("")) lines << line(v);
      return lines;
    };
    // What both report files' own query reads for the slip now.
    const auto reportQueries = [&](const QString& slip) {
      QList<QStringList> read;
      for (const QString file : {"Charge_Slip_New.RPT", "Charge_Slip_BlankForm.RPT"}) {
        const auto definition = reports::ReportDefinition::load(ReportPath(file));
        const reports::Query& query = *definition->main.detailQuery;
        // The slip number is given for every parameter the query has, however often the report
        // file uses it.
        db::Recordset r = f_->connection().open(query.sql, db::Params(query.parameterIndexes.size(), slip));
        QStringList lines;
        for (; !r.eof(); r.moveNext()) {
          QVariantList v;
          for (int col = 0; col < 5; ++col) v << r.field(col).value();
          lines << line(v);
        }
        // One list per report file, in the order the query returned the rows. They are not sorted,
        // because the order is compared too.
        read << lines;
      }
      return read;
    };
    // Reads what was billed under the slip from the in-patient and the out-patient table, leaving
    // out lines with status R. UNION ALL keeps equal lines apart, so one that is billed or printed
    // twice shows up as a difference.
    const auto billed = [&](const QString& slip) {
      QStringList lines = rows(
                              "SELECT RevenueID, ItemID, Description, Quantity, Amount FROM BILLING..tbBillDailyBill "
                              "WHERE RefNum = ? AND ISNULL(Status, '') <> 'R' UNION ALL "
                              "SELECT RevenueID, ItemID, Description, Quantity, Amount FROM BILLING..tbBillOPDailyOut "
                              "WHERE RefNum = ? AND ISNULL(Status, '') <> 'R'",
                              {slip, slip})
                              .split('\n');
      for (QString& l : lines) {
        QStringList cells = l.split('|');
        // Quantity and amount go through the same Money text as the printed rows, so a difference
        // in closing zeros does not count as a difference in value.
        cells[3] = db::Money::leading(cells[3]).text();
        cells[4] = db::Money::leading(cells[4]).text();
        l = cells.join('|');
      }
      lines.sort();
      return lines;
    };
    // Sorts a copy, so the lists kept in afterSave stay in printed order for the checks on the
    // reprint.
    const auto sorted = [](QStringList lines) {
      lines.sort();
      return lines;
    };
    QStringList slips;
    QList<QStringList> afterSave;
    for (const QList<Line>& lines : {first, second}) {
      // Cases with a single slip leave the second list empty.
      if (lines.isEmpty()) continue;
      put(lines);
      // Asked before the click, since a successful save empties the grid. It decides whether an
      // answer for the requesting doctor is prepared.
      const bool doctorAsked = GridHasDoctorRevenue(f_->context, f_->grid());
      signAndConfirm(doctorAsked);
      ui::MsgBox::queueAnswer(ui::Answer::No);
      w.Command1[0]->click();
      QCOMPARE(shownReports().size(), slips.size() + 1);
      const ShownReport shown = shownReports().last();
      const QString slip = shown.parameters.value(0).toString();
      // Each save must take a number of its own.
      QVERIFY(!slips.contains(slip));
      slips << slip;
      afterSave << printed(shown);
      // As many lines printed as were entered: none lost and none doubled.
      QCOMPARE(afterSave.last().size(), lines.size());
      // Compared without regard to order, because the slip puts stock lines first and the bill is
      // read in no set order. The report queries in the next step must match the printed order
      // exactly.
      QCOMPARE(sorted(afterSave.last()), billed(slip));
      for (const QStringList& read : reportQueries(slip)) QCOMPARE(read, afterSave.last());
    }
    // Reprinting starts only when all the slips of the case are saved, so the first slip is read
    // again with the codes of the second already in the tables.
    for (int i = 0; i < slips.size(); ++i) {
      w.ListPostedCharges();
      w.mshflexList->setRow(w.mshflexList->findRow(6, slips[i]));
      emit w.mshflexList->click();
      ui::MsgBox::queueAnswer(ui::Answer::No);
      w.cmdOption[0]->click();
      const ShownReport reprint = shownReports().last();
      QCOMPARE(reprint.parameters.value(15).toString(), QString("REPRINTED COPY"));
      QCOMPARE(reprint.parameters.value(0).toString(), slips[i]);
      // The reprint must equal the slip shown after the save line for line and in the same order,
      // although the print table may by now hold another slip.
      QCOMPARE(printed(reprint), afterSave[i]);
      for (const QStringList& read : reportQueries(slips[i])) QCOMPARE(read, afterSave[i]);
    }
  }

  // Package items print from the slip as posted.
  void packageOnlySlipIsReadBackFromThePosting() {
    f_->setting("OnlyShowPackageCSlip", "1");
    frmCharge& w = open();
    Line packaged = kCefazolin;
    packaged.more.insert(ColPackage, "PKG-NSD");
    // The gloves belong to no package, so the slip has one line of each sort.
    Line gloves{"CS", "CS00310", "STERILE GLOVES SIZE 7", "6", "30", "180", {{ColLocation, "21"}, {ColDosage, "1"}}};
    put({packaged, gloves});
    signAndConfirm(false);
    ReportRecording recording;
    w.Command1[0]->click();
    // The gloves end in an empty package code, which shows that the code of the first line was not
    // carried over to the second.
    QCOMPARE(rows("SELECT ItemID, PackageID FROM INVENTORY..tbInvStockcard WHERE RefNum = 'C1046D' ORDER BY "
                  "SequenceNumber"),
             QString("PH00125|PKG-NSD\nCS00310|"));
    QCOMPARE(postedUnder("C1046D"), QString("PH|PH00125|2|360\nCS|CS00310|6|180"));
    const QList<QVariantList> lines = shownReports().value(0).givenRows.value("");
    // Both lines are printed although the setting is on and only the cefazolin has a package code.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[1][0].toString(), QString("CS00310"));
  }
};

// The .moc include that follows is needed because the class with Q_OBJECT is declared in this
// source file and not in a header.
STATION_TEST(ChargePostingTest);
#include "ChargePostingTest.moc"
