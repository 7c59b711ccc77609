// Saving an assessment on the demo station (AssessNum 88, Chargeslip 1046): each
// window's checks in its order, the writes in one transaction, and the slip
// printed from the lines that transaction read.
#include "AssessmentFixture.h"
#include "AssessmentSave.h"
#include "ReportOpening.h"
#include "TestRegistry.h"
#include "components/CurrentUser.h"
#include "frmRequestingDoctor.h"

#include <QLabel>
#include <QPushButton>

using namespace charges;

namespace {

// A complete line whose amount agrees with its quantity and unit price (1 x 850 = 850). The cells
// are in the order department, code, description, quantity, unit price, amount, so the refusal
// tests can blank one of them to build a line that fails a single check.
const Line kNonStress{"DR", "D005", "NON-STRESS TEST", "1", "850", "850", {}};

}  // namespace

// Every save test has the same shape: open one of the windows on a new fixture, put lines in its
// grid, queue the answers, click Command1[0], then compare the tables, the counters, the messages
// and the recorded slips. The fixture in f_ is the only state the slots share, and it lasts for
// one test or one data row.
class AssessmentSaveTest : public QObject {
  Q_OBJECT
  std::unique_ptr<AssessmentFixture> f_;

  QString rows(const QString& sql, const db::Params& params = {}) { return f_->rows(sql, params); }
  // Reads both counters as "Chargeslip|AssessNum", "1046|88" before a save. One comparison so
  // proves that the right counter moved and that the other stood still.
  QString counters() { return rows("SELECT Chargeslip, AssessNum FROM STATION..tbDRChargeSlip"); }
  // Takes the number with its letters, such as DR88 or C1046D. Ordering by LineID gives the lines
  // in the order they were stored, so the expected text also checks that order.
  QString linesOf(const QString& number) {
    return rows(
        "SELECT IDNum, HospNum, PatientName, RevenueID, ItemID, Description, Quantity, Amount, UserID, DoctorCode, "
        "Status FROM STATION..tbNurseClinicalAssessment WHERE AssessNum = ? ORDER BY LineID",
        {number});
  }

 private slots:
  void init() {
    // QtTest calls init before each test function and again before each data row, so every row
    // starts from counters at 1046 and 88, whatever the row before it saved.
    f_ = std::make_unique<AssessmentFixture>();
    f_->hospital("IsShowAmount", 1);
    f_->hospital("IsPrintChargeSlip", 1);
  }
  void cleanup() { f_.reset(); }

  void cashSaveWritesOneNumberAndPrintsItsLines() {
    testsupport::UiTestMode ui;
    assessments::frmCashAssessment& w = f_->openCash("0041204", "2612004");
    PutLines(f_->grid(), {kNonStress, kOxygen});
    // The click below runs the whole save before it returns. The Yes to the verify question, the
    // sign-in, the doctor and the report recording must therefore all be in place before it.
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    answerValidation(true);
    PickRequestingDoctor();
    ReportRecording recording;
    w.Command1[0]->click();

    QCOMPARE(testsupport::messages().first().title, QString("Important Message"));
    // The number drawn is the counter's value before it moves: 88 becomes DR88 and the counter
    // goes on to 89. The charge slip counter stays at 1046, since a cash assessment does not use
    // it.
    QCOMPARE(counters(), QString("1046|89"));
    const QString name = w.txtPatient->text();
    // Both lines carry the one patient name, as arg() replaces each %1. The user is the one who
    // signed in, and the doctor picked once stands on the oxygen line as well as on the service
    // line. Status is stored empty, so each row ends in a bar.
    QCOMPARE(linesOf("DR88"), QString("2612004|0041204|%1|DR|D005|NON-STRESS TEST|1|850|DR01|1001|\n"
                                      "2612004|0041204|%1|OX|X001|OXYGEN PER HOUR|3|750|DR01|1001|")
                                  .arg(name));
    // The oxygen record refers to the assessment by the same DR88, and a reading with a fraction
    // (1500.5) is kept as typed.
    QCOMPARE(rows("SELECT RefNum, InitialPSI, LastPSI, TankNo, UserID FROM STATION..tbDROxygenMonitoring "
                  "WHERE IDNum = '2612004'"),
             QString("DR88|2000|1500.5|T-07|DR01"));
    const QList<ShownReport> shown = shownReports();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].file.endsWith("Assessment_Slip_BlankForm.rpt"));
    QCOMPARE(shown[0].caption, QString("Print Assessment Slip"));
    // The blank form takes 17 parameters by position: the assessment number is at index 0 and the
    // copy mark at index 15. A parameter added or moved in the report shifts these indexes.
    QCOMPARE(shown[0].parameters.size(), 17);
    QCOMPARE(shown[0].parameters[0].toString(), QString("DR88"));
    QCOMPARE(shown[0].parameters[15].toString(), QString("ORIGINAL COPY"));
    QCOMPARE(shown[0].givenRows.value("").size(), 2);
    // The window is back to one empty row and the list shows the new lines.
    QCOMPARE(f_->grid().rows(), 2);
    // Row 0 is the grid's header, so two rows mean one empty data row.
    QVERIFY(f_->cell(1, ColCode).isEmpty());
    // Column 6 of the list holds the assessment number, and the lines just saved are at the top,
    // in row 1.
    QCOMPARE(w.mshflexList->rows(), 8);
    QCOMPARE(w.mshflexList->textMatrix(1, 6), QString("DR88"));
  }

  // A failure at the oxygen record takes back both lines, the number and the print table.
  // Enter at the verify question, its default, charges nothing: no sign-in, no number drawn.
  void enterAtTheVerifyQuestionChargesNothing() {
    testsupport::UiTestMode ui;
    assessments::frmCashAssessment& w = f_->openCash("0041204", "2612004");
    PutLines(f_->grid(), {kNonStress, kOxygen});
    // Taken before the click, so the check does not depend on the counter's starting value.
    const QString before = counters();
    // No answer is queued, so the question takes its default button, just as Enter would.
    w.Command1[0]->click();
    // value(0) gives an empty message when none was shown, so a missing question fails at the text
    // check below instead of stopping on an index out of range.
    const ui::ShownMessage question = testsupport::messages().value(0);
    QVERIFY2(question.text.startsWith("Please verify that the item(s) entered are true"), qPrintable(question.text));
    QCOMPARE(question.defaultButton, ui::Answer::No);
    // An empty list of dialogs shows that the save stopped at the question, before the sign-in or
    // the doctor was asked for.
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
    QCOMPARE(counters(), before);
    QVERIFY(w.isVisible());
  }

  void aFailureMidSaveLeavesNothing() {
    testsupport::UiTestMode ui;
    // This row stands in the print table before the save. Finding D002 alone afterwards shows that
    // the table's old content came back and that neither new line stayed in it.
    f_->run("INSERT INTO STATION..tbDRAssessPrint (ItemID, Description) VALUES ('D002', 'DELIVERY ROOM FEE')");
    assessments::frmCashAssessment& w = f_->openCash("0041204", "2612004");
    PutLines(f_->grid(), {kNonStress, kOxygen});
    // The oxygen line is the second of the two, so the failure comes when part of the save has
    // already been done and there is something to take back.
    f_->db.driver().failProcedure("STATION..sp_Save_Oxygen_Monitoring", "Transaction was deadlocked");
    ui::MsgBox::queueAnswer(ui::Answer::Yes);
    answerValidation(true);
    PickRequestingDoctor();
    ReportRecording recording;
    w.Command1[0]->click();

    // The counter reads 88 again, so drawing the number belongs to the same transaction as the
    // lines; a failed save leaves no gap in the numbering.
    QCOMPARE(counters(), QString("1046|88"));
    QCOMPARE(linesOf("DR88"), QString());
    QCOMPARE(rows("SELECT ItemID FROM STATION..tbDRAssessPrint"), QString("D002"));
    // The connection must come out of the failed save with no open transaction, or the next
    // statement on it would still run inside the old one.
    QVERIFY(!f_->connection().inTransaction());
    QCOMPARE(testsupport::lastMessage().text,
             QString("Transaction was deadlocked\n\nPlease notify your IT department."));
    // Only the database goes back. The grid keeps both lines and the save button is enabled again,
    // so the user can try once more without keying anything again.
    QCOMPARE(f_->cell(1, ColCode), QString("D005"));
    QCOMPARE(f_->cell(2, ColCode), QString("X001"));
    QVERIFY(shownReports().isEmpty());
    QVERIFY(w.Command1[0]->isEnabled());
  }

  void walkInSaveTakesTheChargeSlipCounter() {
    testsupport::UiTestMode ui;
    assessments::frmAssessmentEntry& w = f_->openWalkIn();
    // The name has an apostrophe and a letter outside ASCII. It must arrive unchanged in the
    // stored line, in the slip's parameter and in the list.
    w.txtName->setText("DELA PEÑA, MA. D'LOURDES");
    PutLines(f_->grid(), {kNonStress});
    PickRequestingDoctor();
    ReportRecording recording;
    w.Command1[0]->click();

    // A walk-in draws from the other counter: 1046 becomes C1046D and the counter moves to 1047,
    // while AssessNum stays at 88.
    QCOMPARE(counters(), QString("1047|88"));
    // The lines carry the current user and the doctor asked for the doctor's line.
    QCOMPARE(linesOf("C1046D"), QString("CASH|CASH|DELA PEÑA, MA. D'LOURDES|DR|D005|NON-STRESS TEST|1|850|%1|1001|")
                                    .arg(f_->context.CurrentUser->EmployeeCode()));
    const QList<ShownReport> shown = shownReports();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].file.endsWith("Assessment_Slip.RPT"));
    // The walk-in slip has its own shorter set of nine parameters, with the patient's name at
    // index 2, so indexes of the cash slip do not apply to it.
    QCOMPARE(shown[0].parameters.size(), 9);
    QCOMPARE(shown[0].parameters[2].toString(), QString("DELA PEÑA, MA. D'LOURDES"));
    QVERIFY(w.txtName->text().isEmpty());
    // The list is read again at once: the new line is the current one, at the top.
    QVERIFY(w.mshflexList->isEnabled());
    QVERIFY(!w.txtMessage->isVisibleTo(&w));
    QCOMPARE(w.mshflexList->row(), 1);
    // The cells are compared trimmed, so blanks around the list's text do not matter.
    QCOMPARE(w.mshflexList->textMatrix(1, 6).trimmed(), QString("C1046D"));
    QCOMPARE(w.mshflexList->textMatrix(1, 2).trimmed(), QString("DELA PEÑA, MA. D'LOURDES"));
  }

  // (patient picked in the patient list) -> the station the walk-in slip names: her room's, the
  // out-patients' for a visit, none before a pick.
  void walkInSlipNamesThePickedPatientsStation_data() {
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("station");
    // An empty room leaves the patient's bed as the demo data has it. The next row moves the same
    // patient to NS3-312, so only the room differs between the two.
    QTest::newRow("in-patient in a delivery-room bed") << "0041201"
                                                       << "2612001"
                                                       << ""
                                                       << "Delivery Room";
    QTest::newRow("in-patient on the ward") << "0041201"
                                            << "2612001"
                                            << "NS3-312"
                                            << "Nursing Station 3 - OB-GYN Ward";
    QTest::newRow("visit") << "0041213"
                           << "2612101B"
                           << ""
                           << "ER/OP Department";
    QTest::newRow("no pick yet") << ""
                                 << ""
                                 << ""
                                 << "";
  }
  void walkInSlipNamesThePickedPatientsStation() {
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    QFETCH(QString, room);
    QFETCH(QString, station);
    testsupport::UiTestMode ui;
    if (!room.isEmpty()) f_->run("UPDATE PATIENT_DATA..tbPatient SET RoomID = ? WHERE IDNum = ?", {room, idNum});
    // The pick is made before the window opens, and the name typed below is another person's. The
    // station can then only come from the picked numbers, not from the name.
    f_->context.CurrentHospNum = hospNum;
    f_->context.CurrentIDNum = idNum;
    assessments::frmAssessmentEntry& w = f_->openWalkIn();
    w.txtName->setText("SANTOS, JUAN");
    PutLines(f_->grid(), {kNonStress});
    PickRequestingDoctor();
    ReportRecording recording;
    w.Command1[0]->click();
    QList<ShownReport> shown = shownReports();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].parameters[8].toString(), station);

    // The reprint names the station of the pick at that moment.
    w.LoadAssessmentStatusList();
    // The row is looked up by its number in column 6. The click handler is called directly after
    // setRow, which together stand for the user's click on that line.
    w.mshflexList->setRow(w.mshflexList->findRow(6, "C1046D"));
    w.mshflexList_Click();
    w.cmdOption[0]->click();
    shown = shownReports();
    // The recording goes on from the save, so the reprint is the second report and the first is
    // still at index 0.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1].caption, QString("Reprint Assessment Slip"));
    QCOMPARE(shown[1].parameters[8].toString(), station);
  }

  // An item keyed over a filled line is saved at its own quantity x unit price,
  // never at the amount of the item it replaced; a doctor keyed over one waits
  // for the fee the nurse keys.
  void itemKeyedOverAFilledLine_data() {
    QTest::addColumn<bool>("walkIn");
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("fee");
    QTest::addColumn<QString>("amountBeforeSave");
    QTest::addColumn<QString>("saved");
    QTest::newRow("walk-in service over a service") << true << "DR"
                                                    << "D002"
                                                    << ""
                                                    << "4000"
                                                    << "DR|D002|1|4000";
    QTest::newRow("walk-in doctor over a service, fee keyed") << true << "MD"
                                                              << "1006"
                                                              << "1500"
                                                              << "1500"
                                                              << "MD|1006|1|1500";
    // A fee of 0 is a keyed fee: the amount becomes 0 and the line is saved. An empty amount,
    // checked before the fee is keyed, means that no fee has been given yet.
    QTest::newRow("walk-in doctor over a service, fee keyed as 0") << true << "MD"
                                                                   << "1006"
                                                                   << "0"
                                                                   << "0"
                                                                   << "MD|1006|1|0";
    QTest::newRow("cash service over a service") << false << "DR"
                                                 << "D002"
                                                 << ""
                                                 << "4000"
                                                 << "DR|D002|1|4000";
  }
  void itemKeyedOverAFilledLine() {
    QFETCH(bool, walkIn);
    QFETCH(QString, dept);
    QFETCH(QString, code);
    QFETCH(QString, fee);
    QFETCH(QString, amountBeforeSave);
    QFETCH(QString, saved);
    testsupport::UiTestMode ui;
    assessments::AssessmentWindow* w = nullptr;
    if (walkIn) {
      w = &f_->openWalkIn();
      f_->walkIn->txtName->setText("O'BRIEN, MA. SOLEDAD");
    } else {
      w = &f_->openCash("0041204", "2612004");
    }
    // The first item is keyed with quantity 3. The expected quantity of 1 for the new item, 1 x
    // 4000 = 4000, shows that neither the old quantity nor the old amount is carried over.
    f_->keyLine(1, "DR", "D005", "3");
    QVERIFY(!f_->cell(1, ColAmount).isEmpty());
    // Only a change of department asks whether to empty the line. A new code within DR goes
    // straight over the old one, so no answer is queued for it.
    if (dept != "DR") {
      // The item is emptied first, as asked.
      testsupport::queueAnswers({ui::Answer::Yes});
      f_->key(1, ColDept, dept);
    }
    f_->key(1, ColCode, code);
    if (dept == "MD") {
      // No fee yet: the line is not complete.
      QCOMPARE(f_->cell(1, ColAmount), QString());
      QVERIFY(!f_->entry().IsAssessmentRowComplete(1));
      f_->key(1, ColUnitPrice, fee);
    }
    QCOMPARE(f_->cell(1, ColAmount), amountBeforeSave);
    // The cash window asks its verify question and a sign-in. The walk-in window asks for neither,
    // so nothing is queued that could answer a later question by mistake.
    if (!walkIn) {
      ui::MsgBox::queueAnswer(ui::Answer::Yes);
      answerValidation(true);
    }
    // The requesting doctor is asked for a service line.
    if (dept == "DR") PickRequestingDoctor();
    ReportRecording recording;
    w->Command1[0]->click();
    // A walk-in saves as C1046D and a cash assessment as DR88, so one query serves both kinds of
    // row.
    QCOMPARE(rows("SELECT RevenueID, ItemID, Quantity, Amount FROM STATION..tbNurseClinicalAssessment "
                  "WHERE AssessNum IN ('C1046D', 'DR88')"),
             saved);
  }

  // A walk-in line given another department is never stored under it: No keeps
  // the line, saved under its own department with the doctor it asks for; Yes
  // empties it and nothing is stored.
  void aWalkInLineIsStoredUnderItsOwnDepartment_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("saved");
    QTest::newRow("No") << false << "DR|D002|1|4000|1001";
    QTest::newRow("Yes") << true << "";
  }
  void aWalkInLineIsStoredUnderItsOwnDepartment() {
    QFETCH(bool, yes);
    QFETCH(QString, saved);
    testsupport::UiTestMode ui;
    assessments::frmAssessmentEntry& w = f_->openWalkIn();
    w.txtName->setText("DELA CRUZ, MARIA");
    f_->keyLine(1, "DR", "D002", "1");
    testsupport::queueAnswers({yes ? ui::Answer::Yes : ui::Answer::No});
    f_->key(1, ColDept, "EQ");
    if (!yes) PickRequestingDoctor();
    ReportRecording recording;
    w.Command1[0]->click();
    // The search is by patient name and not by number or department, so a line stored under EQ, or
    // under any number, would show up here.
    QCOMPARE(rows("SELECT RevenueID, ItemID, Quantity, Amount, DoctorCode FROM STATION..tbNurseClinicalAssessment "
                  "WHERE PatientName = 'DELA CRUZ, MARIA'"),
             saved);
  }

  // Each refusal is the first the window's order reaches; nothing is drawn or written.
  void refusals_data() {
    QTest::addColumn<bool>("walkIn");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<Line>>("lines");
    QTest::addColumn<QString>("text");
    const Line noQuantity{"DR", "D002", "DELIVERY ROOM FEE", "", "4000", "", {}};
    const Line unpriced{"DR", "D005", "NON-STRESS TEST", "1", "", "", {}};
    const Line noDept{"", "", "", "", "", "", {}};
    QTest::newRow("cash, blank grid") << false << "" << QList<Line>{}
                                      << "Can't save a blank charge! Please enter a "
                                         "charge first.";
    QTest::newRow("cash, no complete row")
        << false << "" << QList<Line>{unpriced} << "Can't save a blank charge! Please enter a charge first.";
    // Both the name and the grid are empty here, and the message about the name proves which check
    // comes first. The next row has a single space as its name, which is enough to reach the check
    // on the grid.
    QTest::newRow("walk-in, name before a blank grid")
        << true << "" << QList<Line>{} << "Please enter the patient`s name!";
    QTest::newRow("walk-in, blank grid") << true << " " << QList<Line>{}
                                         << "Can't save a blank charge! Please enter charges first.";
    // The first line is complete, so the check must go on to the second one, and the message names
    // the item that lacks its quantity.
    QTest::newRow("walk-in, quantity") << true << "SANTOS, JUAN" << QList<Line>{kNonStress, noQuantity}
                                       << "Please enter quantity to request for DELIVERY ROOM FEE.";
    QTest::newRow("walk-in, nothing described")
        << true << "SANTOS, JUAN" << QList<Line>{noDept} << "Can't save a blank data! Please enter charges first.";
    // Each amount is kept; their sum is past what the slip can total.
    const Line hugeFee{"DR", "D002", "DELIVERY ROOM FEE", "1", "899999999999991", "899999999999991", {}};
    const Line hugeTest{"DR", "D005", "NON-STRESS TEST", "1", "899999999999991", "899999999999991", {}};
    const QString pastTheRange =
        "The amounts add up to more than one assessment slip can total (922,337,203,685,477.5807), so it could not "
        "be printed. Nothing was saved. Please put the lines on more than one assessment slip.";
    QTest::newRow("cash, lines past the money range") << false << "" << QList<Line>{hugeFee, hugeTest} << pastTheRange;
    QTest::newRow("walk-in, lines past the money range")
        << true << "SANTOS, JUAN" << QList<Line>{hugeFee, hugeTest} << pastTheRange;
  }
  void refusals() {
    QFETCH(bool, walkIn);
    QFETCH(QString, name);
    QFETCH(QList<Line>, lines);
    QFETCH(QString, text);
    testsupport::UiTestMode ui;
    assessments::AssessmentWindow* w = nullptr;
    if (walkIn) {
      w = &f_->openWalkIn();
      f_->walkIn->txtName->setText(name);
    } else {
      w = &f_->openCash("0041204", "2612004");
    }
    if (!lines.isEmpty()) PutLines(f_->grid(), lines);
    // The whole table is counted, so a line written under an unexpected number would be noticed
    // too.
    const QString before = rows("SELECT COUNT(*) FROM STATION..tbNurseClinicalAssessment");
    w->Command1[0]->click();
    // Exactly one message also means that the cash window refuses before it asks its verify
    // question, which would count as a message of its own.
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text, text);
    QCOMPARE(counters(), QString("1046|88"));
    QCOMPARE(rows("SELECT COUNT(*) FROM STATION..tbNurseClinicalAssessment"), before);
  }

  // Ignore leaves one empty data row, its number emptied too, and writes nothing.
  void ignoreLeavesOneEmptyRow() {
    testsupport::UiTestMode ui;
    assessments::frmCashAssessment& w = f_->openCash("0041204", "2612004");
    PutLines(f_->grid(), {kNonStress, kOxygen, kRoomFee});
    w.Command1[1]->click();
    QCOMPARE(f_->grid().rows(), 2);
    QCOMPARE(f_->cell(1, ColNumber), QString());
    QCOMPARE(f_->cell(1, ColCode), QString());
    // The window no longer counts as having keyed lines, so what Ignore leaves behind is not taken
    // for unsaved work.
    QVERIFY(!w.hasKeyedLines());
    QCOMPARE(counters(), QString("1046|88"));
    QVERIFY(testsupport::messages().isEmpty());
  }

  void remarksSummary() {
    // A blank remark keeps its department, so "FOR PT: " ends in a space, and the parts are joined
    // by a comma and a space. No lines at all give an empty text.
    QCOMPARE(assessments::RemarksSummary({{"HS", "PRE-OP CLEARANCE"}, {"PT", ""}}),
             QString("FOR HS: PRE-OP CLEARANCE, FOR PT: "));
    QCOMPARE(assessments::RemarksSummary({}), QString());
  }
};

STATION_TEST(AssessmentSaveTest);
#include "AssessmentSaveTest.moc"
