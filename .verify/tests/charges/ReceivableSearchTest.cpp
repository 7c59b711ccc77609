// The receivable patient search and the load of the picked stay: discharged
// stays listed and marked, the pick's refusals, and a header read without
// touching the patient list's patient.
#include "../shell/ChartFixture.h"
#include "ReceivablePatient.h"
#include "TestRegistry.h"
#include "TextArrival.h"
#include "frmSearchRecievable.h"
#include "ui/FlexGrid.h"
#include "ui/MsgBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using charges::frmSearchRecievable;
using charges::LoadReceivablePatient;
using charges::ReceivableHeader;
using charges::ReceivablePick;

class ReceivableSearchTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ChartFixture> f;
  std::unique_ptr<frmSearchRecievable> dialog;

  // A discharged, unbilled admission of a company patient, on cash basis for the delivery room.
  void addCashBasisStay() {
    f->run(
        "INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate, DischargeDate, RoomID, AccountNum, "
        "AdmittingDoctor, Age, LateCharges) VALUES ('2612050', '0041202', '2026-12-01 00:00:00', "
        "'2026-12-04 00:00:00', 'LR-2', 'C0001', '1005', '33', 1)");
    f->run("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, OkeyDR, DietID) VALUES ('2612050', 0, NULL)");
  }
  // The stay's account is invoiced: no late charge may reach it.
  void invoice(const QString& idNum) {
    f->run("UPDATE PATIENT_DATA..tbPatient SET Invoiced = 1 WHERE IDNum = ?", {idNum});
    f->run("UPDATE PATIENT_DATA..tbOutPatient SET Invoiced = 1 WHERE IDNum = ?", {idNum});
  }
  int rowOf(const QString& idNum) {
    for (int row = 1; row < dialog->mshflexList->rows(); ++row)
      if (dialog->mshflexList->textMatrix(row, frmSearchRecievable::ColIDNum).trimmed() == idNum) return row;
    return -1;
  }
  void search(int box, const QString& text) {
    dialog->txtSearch[box]->setFocus();
    dialog->txtSearch[box]->setText(text);
    dialog->SearchReceivablePatients();
  }
  bool pickRow(int row) {
    dialog->mshflexList->setRow(row);
    dialog->open();
    dialog->PickRow();
    return dialog->result() == QDialog::Accepted && !dialog->isVisible();
  }

 private slots:
  void init() {
    ui::MsgBox::clearShown();
    f = std::make_unique<ChartFixture>(true);
    dialog = std::make_unique<frmSearchRecievable>(f->context);
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
  }
  void cleanup() {
    dialog.reset();
    f.reset();
    QCOMPARE(ui::MsgBox::pendingAnswers(), 0);
  }

  void listsDischargedStaysMarkedByState() {
    addCashBasisStay();
    search(0, "SA");
    ui::FlexGrid& list = *dialog->mshflexList;
    const int row = rowOf("2612050");
    QVERIFY(row > 0);
    QCOMPARE(list.textMatrix(row, 1), "0041202");
    QCOMPARE(list.textMatrix(row, 3), "SANTOS, JENNIFER DIZON");
    QCOMPARE(list.textMatrix(row, 4), "12/01/2026 12:00:00 AM");
    QCOMPARE(list.textMatrix(row, 6), "");
    for (int col = 1; col <= 6; ++col) QCOMPARE(list.cellForeColor(row, col), QColor(255, 0, 0));
    // Only discharged stays: the patient's current admission is not listed.
    QCOMPARE(rowOf("2612002"), -1);
    // After a search the first row is current, so Enter picks what the list shows.
    QCOMPARE(list.row(), 1);
    QVERIFY(list.isEnabled());

    search(2, "2612012");
    QCOMPARE(list.rows(), 2);
    QCOMPARE(list.textMatrix(1, 1), "0041212");
    // Billed: blue, even were it cash basis.
    f->run("UPDATE PATIENT_DATA..tbPatient2 SET OkeyDR = 0 WHERE IDNum = '2612012'");
    dialog->SearchReceivablePatients();
    QCOMPARE(list.cellForeColor(1, 6), QColor(0, 0, 255));
  }

  void outPatientsListVisitsOnly() {
    dialog->optPatientType[1]->click();
    QVERIFY(!dialog->mshflexList->isEnabled());
    search(1, "0041216");
    QCOMPARE(dialog->mshflexList->rows(), 2);
    QCOMPARE(dialog->mshflexList->textMatrix(1, 2), "2612105B");
    // The same number under In Patient finds nothing and leaves no pick possible.
    dialog->optPatientType[0]->click();
    dialog->SearchReceivablePatients();
    QCOMPARE(dialog->mshflexList->rows(), 2);
    QCOMPARE(dialog->mshflexList->textMatrix(1, 1), "");
    QVERIFY(!dialog->mshflexList->isEnabled());
    QVERIFY(!pickRow(1));
    QVERIFY(dialog->pick().IDNum.isEmpty());
  }

  void searchBoxesTakeOneCriterion() {
    QLineEdit* name = dialog->txtSearch[0];
    name->setFocus();
    QTest::keyClicks(name, "dela cruz2");
    QCOMPARE(name->text(), "DELA CRUZ");
    QVERIFY(dialog->Command1->isEnabled());
    dialog->txtSearch[1]->setFocus();
    QCOMPARE(name->text(), "");
    QVERIFY(!dialog->Command1->isEnabled());
    QTest::keyClicks(dialog->txtSearch[1], "0041'212");
    QCOMPARE(dialog->txtSearch[1]->text(), "0041212");
    QVERIFY(dialog->Command1->isEnabled());
  }

  // The name is bound to the search: the apostrophe of O'BRIEN is kept and found.
  void nameWithAnApostropheIsFound() {
    addCashBasisStay();
    f->run("UPDATE PATIENT_DATA..tbMaster SET LastName = ? WHERE HospNum = '0041202'", {"O'BRIEN"});
    QLineEdit* name = dialog->txtSearch[0];
    name->setFocus();
    QTest::keyClicks(name, "o'brien");
    QCOMPARE(name->text(), "O'BRIEN");
    QTest::keyClick(name, Qt::Key_Return);
    const int row = rowOf("2612050");
    QVERIFY(row > 0);
    QCOMPARE(dialog->mshflexList->textMatrix(row, 3), "O'BRIEN, JENNIFER DIZON");
  }

  // A name another program stored with a NUL, an emoji or a direction mark is
  // found by its start, typed or pasted; a NUL pasted into the search goes no
  // further than the box.
  void aNameStoredWithWhatNoKeyTypesIsFound_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("arrival");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<QString>("kept");  // what the box holds
    const QString nul(QChar(0));
    const QString rlm(QChar(0x200F));
    QTest::newRow("a NUL, pasted with a NUL before it") << "DELA" + nul + "CRUZ"
                                                        << "Ctrl+V"
                                                        << "DE" + nul + "LA"
                                                        << "DELA";
    QTest::newRow("a NUL, typed past it") << "DELA" + nul + "CRUZ"
                                          << "typed"
                                          << "delac"
                                          << "DELAC";
    QTest::newRow("an emoji, pasted") << QStringLiteral("MOM 😀 ANA") << "Ctrl+V" << QStringLiteral("MOM 😀 A")
                                      << QStringLiteral("MOM 😀 A");
    QTest::newRow("a direction mark, dropped") << "ABU" + rlm + " BAKR"
                                               << "dropped"
                                               << "ABU" + rlm + " B"
                                               << "ABU" + rlm + " B";
  }
  void aNameStoredWithWhatNoKeyTypesIsFound() {
    QFETCH(QString, stored);
    QFETCH(QString, arrival);
    QFETCH(QString, searched);
    QFETCH(QString, kept);
    addCashBasisStay();
    f->run("UPDATE PATIENT_DATA..tbMaster SET LastName = ? WHERE HospNum = '0041202'", {stored});
    QLineEdit* name = dialog->txtSearch[0];
    name->setFocus();
    testsupport::arriveText(name, arrival, searched);
    QCOMPARE(name->text(), kept);
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(rowOf("2612050") > 0);
    QVERIFY(testsupport::messages().isEmpty());
  }

  // The account name the slips print: the company, or "PERSONAL" when the
  // account is the patient's own or empty.
  void pickHandsBackStayAndAccount_data() {
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("accountName");
    QTest::newRow("own account") << "2612012"
                                 << "0041212"
                                 << "PERSONAL";
    QTest::newRow("empty account") << "2612012"
                                   << ""
                                   << "PERSONAL";
    QTest::newRow("hospital number with blanks") << "2612012"
                                                 << "0041212  "
                                                 << "PERSONAL";
    QTest::newRow("company") << "2612050"
                             << "C0001"
                             << "";
  }
  void pickHandsBackStayAndAccount() {
    QFETCH(QString, idNum);
    QFETCH(QString, account);
    QFETCH(QString, accountName);
    addCashBasisStay();
    f->run("UPDATE PATIENT_DATA..tbPatient SET AccountNum = ? WHERE IDNum = ?", {account, idNum});
    const QString company =
        f->connection().open("SELECT Company FROM BUILD_FILE..tbCoCompany WHERE AccountNum = 'C0001'").text("Company");
    f->context.CurrentPatientType = "O";
    f->context.CurrentRoomClassID = "B";
    f->context.PatientListRow = 7;
    search(2, idNum);
    QVERIFY(pickRow(1));
    QCOMPARE(dialog->pick().IDNum, idNum);
    QCOMPARE(dialog->pick().AccountName, accountName.isEmpty() ? company : accountName);
    QVERIFY(!company.isEmpty());
    // The patient list's values stay as they were.
    QCOMPARE(f->context.CurrentPatientType, "O");
    QCOMPARE(f->context.CurrentRoomClassID, "B");
    QCOMPARE(f->context.PatientListRow, 7);
    QVERIFY(ui::MsgBox::shown().isEmpty());
  }

  // Enter on the list right after a search picks the first row, the one shown current.
  void enterOnTheListPicksTheCurrentRow() {
    addCashBasisStay();
    search(0, "SANTOS");
    ui::FlexGrid& list = *dialog->mshflexList;
    QVERIFY(list.rows() > 2);
    const QString first = list.textMatrix(1, frmSearchRecievable::ColIDNum);
    dialog->open();
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Return);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->pick().IDNum, first);
  }

  void invoicedAccountIsRefused() {
    invoice("2612012");
    search(2, "2612012");
    QVERIFY(!pickRow(1));
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->pick().HospNum.isEmpty() && dialog->pick().IDNum.isEmpty());
    QCOMPARE(ui::MsgBox::shown().size(), 1);
    QCOMPARE(ui::MsgBox::shown().first().text,
             "Record indicates that the Patient's Account was already been invoiced ! \r\n Please contact Accounts "
             "Receivable Section..");
    QCOMPARE(ui::MsgBox::shown().first().title, "Notification");
  }

  // Posting a late charge clears the stay's late-charge flag; only the invoice closes it.
  void stayStaysOpenAfterALateCharge() {
    f->run("UPDATE PATIENT_DATA..tbOutPatient SET LateCharges = 0 WHERE IDNum = '2612105B'");
    dialog->optPatientType[1]->click();
    search(2, "2612105B");
    QVERIFY(pickRow(1));
    QCOMPARE(dialog->pick().HospNum, "0041216");
    QCOMPARE(dialog->pick().AccountName, "PERSONAL");
  }

  void stayGoneSinceTheSearchFindsNothing() {
    search(2, "2612012");
    f->run("DELETE FROM PATIENT_DATA..tbPatient WHERE IDNum = '2612012'");
    f->run(
        "INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, DischargeDate) VALUES ('2612012', '0041212', "
        "'2026-12-11 10:30:00')");
    QVERIFY(!pickRow(1));
    QCOMPARE(ui::MsgBox::shown().last().text, "No Records Found!");
    QVERIFY(dialog->pick().IDNum.isEmpty());
  }

  void loadsAdmissionHeader() {
    f->context.CurrentRoomClassID = "C";
    const ReceivableHeader h = LoadReceivablePatient(f->context, {"0041212", "2612012", "PERSONAL"});
    QVERIFY(h.loaded());
    QCOMPARE(h.txtPatient, "RAMOS, LIZA MANALO");
    QCOMPARE(h.txtDob, "05/16/1995");
    QCOMPARE(h.txtId, "2612012");
    QCOMPARE(h.txtPno, "0041212");
    QCOMPARE(h.txtRoom, "PV-204");
    QCOMPARE(h.txtDateDischarged, "12/11/2026 10:30:00 AM");
    QCOMPARE(h.txtBloodType, "B+");
    QVERIFY(!h.txtAdiet.isEmpty());
    QVERIFY(h.txtDiagnosis.startsWith("G2P1"));
    QCOMPARE(h.Membership, "EMPLOYED-PRIVATE");
    QCOMPARE(h.ADMType, "PHIC");
    QCOMPARE(f->context.CurrentRoomClassID, "C");
  }

  void loadsVisitHeader() {
    // Blanks around the number: the type test trims, the look-up takes it as stored.
    const ReceivableHeader h = LoadReceivablePatient(f->context, {"0041216", "2612105B", "PERSONAL"});
    QVERIFY(h.loaded());
    QCOMPARE(h.txtRoom, "ER/OPD");
    QCOMPARE(h.txtPatient, "FLORES, DAISY RIVERA");
    QCOMPARE(h.txtId, "2612105B");
    QCOMPARE(h.txtDiagnosis, "");
    QCOMPARE(h.txtBloodType, "");
    QCOMPARE(h.txtAdiet, "");
    QCOMPARE(h.txtDateAdmitted, "12/10/2026 09:00:00 PM");
    QVERIFY(charges::IsReceivableVisit(" 2612105B "));
    QVERIFY(!charges::IsReceivableVisit("2612012"));
  }

  void unknownStayLoadsNothing() {
    const ReceivableHeader h = LoadReceivablePatient(f->context, {"0041212", "2699999", ""});
    QVERIFY(!h.loaded());
    QCOMPARE(h.txtPatient, "");
    QCOMPARE(h.Membership, "");
    // A visit number of another patient: the visit is not hers.
    QVERIFY(!LoadReceivablePatient(f->context, {"0041212", "2612105B", ""}).loaded());
  }
};

STATION_TEST(ReceivableSearchTest);
#include "ReceivableSearchTest.moc"
