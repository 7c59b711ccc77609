/*
 * Checks the station's patient list from the stored procedure that fills it to the chart it opens.
 * The first tests call STATION..sp_Get_DR_PatientList directly and compare rows and order; the
 * later ones open frmSearch through OpenPatientList and drive its grid, search boxes and links.
 * Entering a row publishes its numbers in f.context, a click or Enter picks the patient and fills
 * in the rest, and a double-click, Enter or a link opens the chart. The chart reads its patient in
 * a one-shot timer step, which tests call by hand as Timer1_Timer. Most data comes from
 * addPatients, whose dates are set around 12 December 2026, the day the fixture counts as today.
 */
#include "KeyedOnChart.h"
#include "RecordingPages.h"
#include "TestRegistry.h"
#include "TextArrival.h"
#include "ui/FlexGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>

namespace {

// Four delivery-room in-patients (one billed, one on cash basis for the
// pharmacy and the delivery room, one without an account of her own), one
// discharged the day before yesterday, one in another station's bed, and
// out-patient visits of two patients, one of them seen twice.
void addPatients(ChartFixture& f) {
  // Sorted by name, the in-patients come out as 2600004, 2600003, 2600001, 2600002. Tests rely on
  // that order, for example when they expect row 1 to be 2600004, so a new patient here changes
  // row numbers and counts further down.
  f.addPatient("0000101", "REYES", "MARIA", "SANTOS");
  f.addPatient("0000102", "SANTOS", "JENNIFER", "DIZON", "C0001");
  f.addPatient("0000103", "GARCIA", "ANALYN", "MERCADO");
  f.addPatient("0000104", "DELA CRUZ", "ROSA", "AQUINO");
  f.addPatient("0000105", "OLD", "DISCHARGED", "ONE");
  f.addPatient("0000106", "WARD", "ELSEWHERE", "TWO");
  f.addPatient("0000201", "LOPEZ", "SHIELA", "GOMEZ");
  f.addPatient("0000202", "CRUZ", "ANGELICA", "TORRES");
  f.admit("2600001", "0000101", "LR-1", "2026-12-10 22:15:00");
  // After the admission time come the billing time, the discharge time and the account. This stay
  // is billed and not discharged, and 2600004 below is discharged and not billed, so the two dates
  // cannot be mixed up unnoticed.
  f.admit("2600002", "0000102", "PV-1", "2026-12-11 03:40:00", "2026-12-12 08:00:00", {}, "C0001");
  f.admit("2600003", "0000103", "LR-1", "2026-12-08 09:30:00", {}, {}, "");
  f.admit("2600004", "0000104", "PV-1", "2026-12-12 01:10:00", {}, "2026-12-11 10:30:00");
  // Discharged on 10 December, the day before yesterday, and so just out of the list although the
  // bed is the station's own.
  f.admit("2600005", "0000105", "LR-1", "2026-12-01 09:00:00", "2026-12-09 09:00:00", "2026-12-10 10:00:00");
  f.admit("2600006", "0000106", "NS-1");
  // A 0 puts the patient on cash basis for that department. 2600003 gets both the pharmacy and the
  // delivery room in her detail, 2600002 the pharmacy alone, and the stays without a row here are
  // not on cash basis.
  f.run("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, OkeyPH, OkeyDR) VALUES ('2600003', 0, 0), ('2600002', 0, 1)");
  // The list for out-patients keeps the first two of these. 2600102B is 22 days old and still
  // inside the 30 days, 2600103B is 72 days old and outside them, and 2600104B belongs to another
  // station.
  f.addVisit("2600101B", "0000201", "2026-12-12 09:15:00", "A");
  f.addVisit("2600102B", "0000201", "2026-11-20 10:00:00", "C", "R");
  f.addVisit("2600103B", "0000202", "2026-10-01 10:00:00", "C", "R");
  f.addVisit("2600104B", "0000202", "2026-12-11 22:40:00", "C", "A", "ER");
}

// Starts at row 1 because row 0 holds the headings. The grid keeps one row even when nothing was
// found, so an empty list would give one blank text and not an empty result.
QStringList column(const ui::FlexGrid& grid, int col) {
  QStringList texts;
  for (int row = 1; row < grid.rows(); ++row) texts << grid.textMatrix(row, col);
  return texts;
}

// Tests look a patient's row up by admission number, so that they do not depend on where the
// sorting by name puts her.
int rowOf(const ui::FlexGrid& grid, const QString& idNum) { return grid.findRow(frmSearch::ColIDNum, idNum); }

}  // namespace

// Each test has its own ChartFixture and so its own database and context. Tests that look at the
// station's menus also call withMainWindow(); the others run the list without a main window.
class PatientListTest : public QObject {
  Q_OBJECT

 private slots:
  // Kind A asks for in-patients and O for out-patients. An empty text sets no condition, and the
  // expected numbers are in the order the procedure must return them.
  void procedureSelectsTheStationsPatients_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QStringList>("expected");
    // Ordered by name; other stations' beds, stays discharged before yesterday,
    // other stations' visits and released visits older than 30 days are left out.
    QTest::newRow("in-patients") << "A"
                                 << ""
                                 << ""
                                 << "" << QStringList{"2600004", "2600003", "2600001", "2600002"};
    QTest::newRow("out-patients") << "O"
                                  << ""
                                  << ""
                                  << "" << QStringList{"2600101B", "2600102B"};
    // The blanks around the text are dropped and the letter case is ignored, so this searches for
    // names starting with RE. The next row shows that a blank inside the text still counts.
    QTest::newRow("last name start, any case, blanks around") << "A"
                                                              << "  re "
                                                              << ""
                                                              << "" << QStringList{"2600001"};
    QTest::newRow("last name with a blank inside") << "A"
                                                   << "dela c"
                                                   << ""
                                                   << "" << QStringList{"2600004"};
    QTest::newRow("hospital number") << "A"
                                     << ""
                                     << "0000102"
                                     << "" << QStringList{"2600002"};
    // The start 260000 fits all six admissions, yet four come back: the conditions on bed and
    // discharge hold besides the search.
    QTest::newRow("admission number start") << "A"
                                            << ""
                                            << ""
                                            << "260000" << QStringList{"2600004", "2600003", "2600001", "2600002"};
    // The number is stored with a capital B and searched with a small one.
    QTest::newRow("visit number") << "O"
                                  << ""
                                  << ""
                                  << "2600102b" << QStringList{"2600102B"};
    QTest::newRow("nobody") << "A"
                            << "ZZZ"
                            << ""
                            << "" << QStringList{};
    // The text is passed as a parameter, so the quote neither ends a string nor causes an error.
    // No listed name starts with it, and the result is empty.
    QTest::newRow("quote in the text is only text") << "A"
                                                    << "O'"
                                                    << ""
                                                    << "" << QStringList{};
  }
  void procedureSelectsTheStationsPatients() {
    QFETCH(QString, kind);
    QFETCH(QString, lastName);
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    QFETCH(QStringList, expected);
    ChartFixture f;
    addPatients(f);
    db::Recordset r = f.connection().call("STATION..sp_Get_DR_PatientList", {kind, lastName, hospNum, idNum});
    QStringList found;
    for (; !r.eof(); r.moveNext()) found << r.text("IDNum");
    // Comparing whole lists checks the order as well as who is in them.
    QCOMPARE(found, expected);
  }

  // A hospital or admission number another program stored with a mark that
  // shows nothing (a direction mark, a zero-width space, a word joiner, a
  // soft hyphen) is found by what it shows, as the server's collation finds
  // it, and a mark that came along in the search counts for nothing either.
  void procedureFindsANumberByWhatItShows_data() {
    // Each row stores one patient's numbers, with or without an invisible mark, and searches by
    // one of the two numbers while the other search text stays empty.
    QTest::addColumn<QString>("storedHospNum");
    QTest::addColumn<QString>("storedIdNum");
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<bool>("found");
    const QString lrm(QChar(0x200E));
    const QString rlm(QChar(0x200F));
    const QString zwsp(QChar(0x200B));
    const QString joiner(QChar(0x2060));
    const QString shy(QChar(0xAD));
    QTest::newRow("a direction mark before the hospital number") << lrm + "7700107"
                                                                 << "2600007"
                                                                 << "7700107"
                                                                 << "" << true;
    // The stored mark stands between 7700 and 107, and the typed 77001 reaches past it. A match by
    // plain characters would stop at the mark and find nothing.
    QTest::newRow("a zero-width space inside the hospital number, its start typed") << "7700" + zwsp + "107"
                                                                                    << "2600007"
                                                                                    << "77001"
                                                                                    << "" << true;
    QTest::newRow("a word joiner before the admission number") << "7700107" << joiner + "2600007"
                                                               << ""
                                                               << " 2600007 " << true;
    QTest::newRow("a soft hyphen inside the admission number") << "7700107"
                                                               << "26000" + shy + "07"
                                                               << ""
                                                               << "2600007" << true;
    // The other way round: the stored number is plain and the mark is in the search text.
    QTest::newRow("a mark in the searched number") << "7700107"
                                                   << "2600007" << rlm + "7700107"
                                                   << "" << true;
    // The counter-case: passing over the mark must not make the comparison loose, so 7700108 does
    // not find 7700107.
    QTest::newRow("a mark passed over, a digit wrong") << lrm + "7700107"
                                                       << "2600007"
                                                       << "7700108"
                                                       << "" << false;
  }
  void procedureFindsANumberByWhatItShows() {
    QFETCH(QString, storedHospNum);
    QFETCH(QString, storedIdNum);
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    QFETCH(bool, found);
    ChartFixture f;
    // The usual patients are there as well, so a search text that was ignored would show up as
    // extra rows.
    addPatients(f);
    f.addPatient(storedHospNum, "MENDOZA", "GRACE", "PASCUAL");
    f.admit(storedIdNum, storedHospNum, "LR-1");
    db::Recordset r = f.connection().call("STATION..sp_Get_DR_PatientList", {"A", "", hospNum, idNum});
    QStringList listed;
    for (; !r.eof(); r.moveNext()) listed << r.text("IDNum");
    // The number must come back exactly as stored, mark included: the marks are passed over in
    // comparing and not removed from the result.
    QCOMPARE(listed, found ? QStringList{storedIdNum} : QStringList{});
  }

  // An admission is listed while in one of the station's beds, and from its
  // discharge until yesterday is over; a room keyed in another letter case or
  // with a trailing blank is still the station's bed.
  void procedureListsTheStationsBedsUntilTheDayAfterDischarge_data() {
    // A null discharge stands for a patient still in her bed. Room and discharge vary together,
    // because a discharged patient must also have been in one of the station's beds to be listed.
    QTest::addColumn<QString>("room");
    QTest::addColumn<QVariant>("discharged");
    QTest::addColumn<bool>("listed");
    QTest::newRow("in a bed") << "LR-1" << QVariant() << true;
    QTest::newRow("in a bed keyed in small letters") << "lr-1 " << QVariant() << true;
    QTest::newRow("in another station's bed") << "NS-1" << QVariant() << false;
    QTest::newRow("discharged this morning") << "PV-1" << QVariant("2026-12-12 07:45:00") << true;
    // The limit is the start of yesterday, 11 December at 00:00:00, and that moment still counts.
    // The next row lies one second earlier and is out.
    QTest::newRow("discharged at midnight yesterday") << "PV-1" << QVariant("2026-12-11 00:00:00") << true;
    QTest::newRow("discharged the second before") << "PV-1" << QVariant("2026-12-10 23:59:59") << false;
    QTest::newRow("discharged today from a bed keyed in small letters")
        << "pv-1 " << QVariant("2026-12-12 06:00:00") << true;
    QTest::newRow("discharged today from another station's bed") << "NS-1" << QVariant("2026-12-12 07:45:00") << false;
  }
  void procedureListsTheStationsBedsUntilTheDayAfterDischarge() {
    QFETCH(QString, room);
    QFETCH(QVariant, discharged);
    QFETCH(bool, listed);
    ChartFixture f;
    f.addPatient("0000401", "MENDOZA", "GRACE", "PASCUAL");
    f.addPatient("0000402", "Ibañez", "Ma. Cecilia", "D'Souza");
    // This admission is listed in each row of the data. It shows that an empty expectation for the
    // other one comes from her room or discharge and not from a query that found nothing at all.
    f.admit("2600401", "0000401", "PV-1", "2026-12-12 05:00:00");
    f.admit("2600402", "0000402", room, "2026-12-09 00:00:00", {}, discharged);
    db::Recordset r = f.connection().call("STATION..sp_Get_DR_PatientList", {"A", "", "", ""});
    QStringList found;
    for (; !r.eof(); r.moveNext()) found << r.text("IDNum");
    // When both are listed, Ibañez sorts before MENDOZA, so 2600402 comes first although it has
    // the higher number.
    QCOMPARE(found, listed ? QStringList({"2600402", "2600401"}) : QStringList({"2600401"}));
  }

  // Names compare as the server compares them: in any letter case, an accented
  // letter beside its plain one, a trailing blank ignored.
  void procedureOrdersNamesAsTheServer() {
    // The five names are chosen so that a comparison by character code gives another order: it
    // would put de Guzman after the names in capitals, and PEÑA after PEREZ.
    ChartFixture f;
    f.addPatient("0000301", "PEREZ", "LIZA", "ABAD");
    f.addPatient("0000302", "de Guzman", "Ma. Theresa", "Ocampo");
    f.addPatient("0000303", "PEÑA", "ROWENA", "DIZON");
    // Without its trailing blank and in any letter case this equals the next patient's last and
    // first name. The middle name then decides, and Bautista comes before O'NEIL although she was
    // admitted an hour later.
    f.addPatient("0000304", "DIAZ ", "EDNA", "O'NEIL");
    f.addPatient("0000305", "Diaz", "Edna", "Bautista");
    f.admit("2600301", "0000301", "LR-1");
    f.admit("2600302", "0000302", "LR-1");
    f.admit("2600303", "0000303", "PV-1");
    f.admit("2600304", "0000304", "PV-1", "2026-12-11 06:00:00");
    f.admit("2600305", "0000305", "LR-1", "2026-12-11 07:00:00");
    db::Recordset r = f.connection().call("STATION..sp_Get_DR_PatientList", {"A", "", "", ""});
    QStringList found;
    for (; !r.eof(); r.moveNext()) found << r.text("PatientName");
    // Names are printed in the letter case they are stored in, and the blank after DIAZ is gone
    // before the comma.
    QCOMPARE(found, QStringList({"de Guzman, Ma. Theresa Ocampo", "Diaz, Edna Bautista", "DIAZ, EDNA O'NEIL",
                                 "PEÑA, ROWENA DIZON", "PEREZ, LIZA ABAD"}));
  }

  void procedureGivesTheListColumns() {
    ChartFixture f;
    addPatients(f);
    db::Recordset r = f.connection().call("STATION..sp_Get_DR_PatientList", {"A", "", "", ""});
    QCOMPARE(r.fieldCount(), 8);
    QStringList rows;
    for (; !r.eof(); r.moveNext()) {
      QStringList fields;
      for (int i = 0; i < r.fieldCount(); ++i) fields << r.field(i).toString();
      rows << fields.join('|');
    }
    // The fields are hospital number, admission number, name, admission, discharge, billing, the
    // cash-basis flag and its detail. A missing date is an empty text and not a null word, and the
    // detail ends in a comma, which the list drops when it shows it.
    QCOMPARE(
        rows,
        QStringList({
            "0000104|2600004|DELA CRUZ, ROSA AQUINO|12/12/2026 01:10:00 AM|12/11/2026 10:30:00 AM||0|",
            "0000103|2600003|GARCIA, ANALYN MERCADO|12/08/2026 09:30:00 AM|||1|CASH BASIS FOR PHARMACY, DELIVERY ROOM,",
            "0000101|2600001|REYES, MARIA SANTOS|12/10/2026 10:15:00 PM|||0|",
            "0000102|2600002|SANTOS, JENNIFER DIZON|12/11/2026 03:40:00 AM||12/12/2026 08:00:00 AM|1|CASH BASIS FOR "
            "PHARMACY,",
        }));
    // The recordset is used again for one visit. Out-patients carry a cash-basis text of their
    // own, here without any row in tbPatient2.
    r = f.connection().call("STATION..sp_Get_DR_PatientList", {"O", "", "", "2600101B"});
    QCOMPARE(r.text("CashBasis"), QString("1"));
    QCOMPARE(r.text("CashBasisDetail"), QString("CASH BASIS FOR OPD CASH PATIENT,"));
  }

  void opensOnTheInPatientsAtOnce() {
    ChartFixture f;
    addPatients(f);
    frmSearch& list = OpenPatientList(f.context);
    QVERIFY(list.isVisible());
    QCOMPARE(list.windowTitle(), QString("Patient List"));
    QVERIFY(list.optPatientType[0]->isChecked());
    QCOMPARE(f.context.CurrentPatientType, QString("I"));
    // The first patient's row is entered as the list opens, without a click.
    QCOMPARE(f.context.PatientListRow, 1);
    const ui::FlexGrid& grid = *list.mshflexList;
    QVERIFY(grid.isEnabled());
    // The procedure's eight fields and the grid's own column 0 in front, which is why the billing
    // date, the sixth field, is found in column 6.
    QCOMPARE(grid.cols(), 9);
    QCOMPARE(grid.textMatrix(0, 1), QString("Hospital #"));
    QCOMPARE(grid.textMatrix(0, 6), QString("Billing Date"));
    QCOMPARE(column(grid, frmSearch::ColIDNum), QStringList({"2600004", "2600003", "2600001", "2600002"}));
    // The search button waits for a text in one of the boxes, and the links below wait for a
    // picked patient.
    QVERIFY(!list.Command1->isEnabled());
    for (QLabel* link : list.lblProcedures) QVERIFY(!link->isEnabled());
    // A second showing brings the same list forward without searching again.
    f.run("DELETE FROM PATIENT_DATA..tbPatient WHERE IDNum = '2600001'");
    QCOMPARE(&OpenPatientList(f.context), &list);
    // The heading and four patients: the deleted admission is still shown, which proves that the
    // list was not read again.
    QCOMPARE(grid.rows(), 5);
  }

  void rowsAreColouredByBillingAndCashBasis() {
    ChartFixture f;
    addPatients(f);
    frmSearch& list = OpenPatientList(f.context);
    ui::FlexGrid& grid = *list.mshflexList;
    // A patient who is neither billed nor on cash basis keeps the palette's text colour, so the
    // test takes it from there and not from a fixed value.
    const QColor plain = QApplication::palette().color(QPalette::WindowText);
    const int billedRow = rowOf(grid, "2600002");
    const int cashRow = rowOf(grid, "2600003");
    const int plainRow = rowOf(grid, "2600001");
    // Column 0 is left out; the colour must run through all the others. Blue marks a billed
    // patient and red one on cash basis.
    for (int col = 1; col < grid.cols(); ++col) {
      QCOMPARE(grid.cellForeColor(billedRow, col), QColor(0, 0, 255));
      QCOMPARE(grid.cellForeColor(cashRow, col), QColor(255, 0, 0));
      QCOMPARE(grid.cellForeColor(plainRow, col), plain);
    }
    // A billed patient is never shown as cash basis, though the list says so.
    QCOMPARE(grid.textMatrix(billedRow, frmSearch::ColCashBasis), QString("0"));
    // The background alternates by row, white on 1 and 3 and light blue on 2, whatever colour the
    // text has.
    QCOMPARE(grid.cellBackColor(1, 1), QColor(255, 255, 255));
    QCOMPARE(grid.cellBackColor(2, 1), QColor(197, 226, 254));
    QCOMPARE(grid.cellBackColor(3, 8), QColor(255, 255, 255));

    // A flag that is not a number is no cash basis.
    grid.setTextMatrix(cashRow, frmSearch::ColCashBasis, "Y");
    // Writing into a cell does not recolour the row, so the colouring is run again by hand. The
    // row was red before, so this also shows that an old colour is taken back.
    list.ColourPatientRows();
    QCOMPARE(grid.cellForeColor(cashRow, 3), plain);
  }

  void enteringARowPublishesItsNumbersAndShowsTheCashBasisDetail() {
    ChartFixture f;
    addPatients(f);
    frmSearch& list = OpenPatientList(f.context);
    ui::FlexGrid& grid = *list.mshflexList;
    // A name left from an earlier pick. Entering a row publishes the two numbers and leaves the
    // name alone, as the check below expects; the name changes only with a pick.
    f.context.CurrentPatientName = "EARLIER, PATIENT";

    grid.setRow(rowOf(grid, "2600003"));
    QCOMPARE(f.context.CurrentIDNum, QString("2600003"));
    QCOMPARE(f.context.CurrentHospNum, QString("0000103"));
    QCOMPARE(f.context.PatientListRow, 2);
    QCOMPARE(f.context.PatientListChartRow, 2);
    QCOMPARE(f.context.CurrentPatientName, QString("EARLIER, PATIENT"));
    QVERIFY(list.lblLegend[1]->isVisibleTo(&list));
    // The procedure's text ends in a comma, and the label shows it without.
    QCOMPARE(list.lblLegend[1]->text(), QString("CASH BASIS FOR PHARMACY, DELIVERY ROOM"));
    QCOMPARE(list.lblRecNum->text(), QString("2  out of  4"));
    // The selected row is drawn in the palette's highlight colours, so these must turn red too, or
    // the cash-basis mark would vanish on the very row she is on.
    QCOMPARE(grid.palette().color(QPalette::HighlightedText), QColor(255, 0, 0));

    // The arrow key goes through the same row entry as setRow. It moves from row 2 to row 3, where
    // 2600001 is not on cash basis and the label has to disappear.
    QTest::keyClick(&grid, Qt::Key_Down);
    QCOMPARE(f.context.CurrentIDNum, QString("2600001"));
    QVERIFY(!list.lblLegend[1]->isVisibleTo(&list));
    QCOMPARE(list.lblRecNum->text(), QString("3  out of  4"));

    // An empty detail stays empty; a flag that is not a number shows none.
    grid.setTextMatrix(3, frmSearch::ColCashBasis, "1");
    // Dropping the trailing comma must cope with a text that has none. The cells are changed in
    // place, so the handler is called directly instead of moving off the row and back.
    grid.setTextMatrix(3, frmSearch::ColCashDetail, "");
    list.mshflexList_EnterCell();
    QVERIFY(list.lblLegend[1]->isVisibleTo(&list));
    QCOMPARE(list.lblLegend[1]->text(), QString());
    grid.setTextMatrix(3, frmSearch::ColCashBasis, "one");
    list.mshflexList_EnterCell();
    QVERIFY(!list.lblLegend[1]->isVisibleTo(&list));
  }

  // The null text means that no patient is added at all, while the empty text adds an admission
  // without a hospital number. The test tells the two apart with isNull(), so QString() and
  // QString("") must not be exchanged.
  void anEmptyListCannotBePicked_data() {
    QTest::addColumn<QString>("hospNum");
    QTest::newRow("no patient") << QString();
    QTest::newRow("one row without a hospital number") << QString("");
  }
  void anEmptyListCannotBePicked() {
    QFETCH(QString, hospNum);
    ChartFixture f;
    if (!hospNum.isNull()) f.admit("2600009", hospNum, "LR-1");
    frmSearch& list = OpenPatientList(f.context);
    // Heading and one row in both cases, so the row count does not tell an empty list from a list
    // of one. The disabled grid is what keeps that row from being picked.
    QCOMPARE(list.mshflexList->rows(), 2);
    QVERIFY(!list.mshflexList->isEnabled());
    QVERIFY(f.context.CurrentIDNum.isEmpty());
  }

  void pickingAnInPatientPublishesThePatient_data() {
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("roomClass");
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("admitted");
    QTest::addColumn<QString>("discharged");
    QTest::addColumn<QString>("accountNumber");
    QTest::addColumn<QString>("accountName");
    QTest::newRow("personal account") << "2600001"
                                      << "REYES, MARIA SANTOS"
                                      << "A"
                                      << "LR-1"
                                      << "1200"
                                      << "12/10/2026 10:15:00 PM"
                                      << ""
                                      << "0000101"
                                      << "PERSONAL";
    // The account C0001 is looked up and gives the company's name. The other rows have the
    // hospital number as account and are shown as PERSONAL, the third of them although her
    // admission was stored with an empty account.
    QTest::newRow("company account") << "2600002"
                                     << "SANTOS, JENNIFER DIZON"
                                     << "C"
                                     << "PV-1"
                                     << "4500.5"
                                     << "12/11/2026 03:40:00 AM"
                                     << ""
                                     << "C0001"
                                     << "MAKIBAGO HEALTH PLAN INC.";
    QTest::newRow("no account") << "2600003"
                                << "GARCIA, ANALYN MERCADO"
                                << "A"
                                << "LR-1"
                                << "1200"
                                << "12/08/2026 09:30:00 AM"
                                << ""
                                << "0000103"
                                << "PERSONAL";
    QTest::newRow("discharged") << "2600004"
                                << "DELA CRUZ, ROSA AQUINO"
                                << "C"
                                << "PV-1"
                                << "4500.5"
                                << "12/12/2026 01:10:00 AM"
                                << "12/11/2026 10:30:00 AM"
                                << "0000104"
                                << "PERSONAL";
  }
  void pickingAnInPatientPublishesThePatient() {
    QFETCH(QString, idNum);
    ChartFixture f;
    addPatients(f);
    mdiDRMenu& menu = f.withMainWindow();
    frmSearch& list = OpenPatientList(f.context);
    // Switched off first, so that finding them enabled below is the pick's doing. mnuInquiry is
    // left alone and just has to be usable.
    for (QAction* item : {menu.mnuDeliveryList, menu.mnuInfo, menu.mnuLedger, menu.mnuRS}) item->setEnabled(false);
    list.mshflexList->setRow(rowOf(*list.mshflexList, idNum));
    list.mshflexList_Click();

    QCOMPARE(f.context.CurrentIDNum, idNum);
    QCOMPARE(f.context.CurrentPatientType, QString("I"));
    // QTEST compares with the data column of the given name, which is why those columns are not
    // fetched above.
    QTEST(f.context.CurrentPatientName, "name");
    QTEST(f.context.CurrentRoomClassID, "roomClass");
    QTEST(f.context.CurrentRoomID, "room");
    QTEST(f.context.CurrentRoomRate, "rate");
    QTEST(f.context.CurrentAdmissionDate, "admitted");
    QTEST(f.context.CurrentDischargeDate, "discharged");
    QTEST(f.context.CurrentAccountNumber, "accountNumber");
    QTEST(f.context.CurrentAccountName, "accountName");
    for (QLabel* link : list.lblProcedures) QVERIFY(link->isEnabled());
    for (QAction* item : {menu.mnuInquiry, menu.mnuDeliveryList, menu.mnuInfo, menu.mnuLedger, menu.mnuRS})
      QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));
  }

  void pickingAVisitPublishesAnOutPatient() {
    ChartFixture f;
    addPatients(f);
    frmSearch& list = OpenPatientList(f.context);
    list.optPatientType[1]->click();
    QCOMPARE(f.context.CurrentPatientType, QString("O"));
    QCOMPARE(column(*list.mshflexList, frmSearch::ColIDNum), QStringList({"2600101B", "2600102B"}));
    // Stands for the rate of an in-patient picked before. A visit has no room rate, and the old
    // one must not be left behind for charges to the out-patient.
    f.context.CurrentRoomRate = "1200";
    list.mshflexList->setRow(2);
    list.mshflexList_Click();
    QCOMPARE(f.context.CurrentPatientType, QString("O"));
    QCOMPARE(f.context.CurrentIDNum, QString("2600102B"));
    QCOMPARE(f.context.CurrentRoomClassID, QString("A"));
    // A visit has no room of its own, and the context gets OPD in its place.
    QCOMPARE(f.context.CurrentRoomID, QString("OPD"));
    QVERIFY(f.context.CurrentRoomRate.isEmpty());
    QCOMPARE(f.context.CurrentAdmissionDate, QString("11/20/2026 10:00:00 AM"));
    QCOMPARE(f.context.CurrentAccountName, QString("PERSONAL"));
    QCOMPARE(f.context.CurrentPatientName, QString("LOPEZ, SHIELA GOMEZ"));
  }

  void aPickThatFindsNothingSaysSoAndDisablesThePatientMenus() {
    ChartFixture f;
    addPatients(f);
    mdiDRMenu& menu = f.withMainWindow();
    frmSearch& list = OpenPatientList(f.context);
    ui::FlexGrid& grid = *list.mshflexList;
    grid.setRow(rowOf(grid, "2600001"));
    list.mshflexList_Click();
    // Shows that the menus were on after the good pick, so that the failed one has something to
    // switch off.
    QVERIFY(menu.mnuInfo->isEnabled());

    // The admission went away after the list was filled; the master record too.
    f.run("DELETE FROM PATIENT_DATA..tbPatient WHERE IDNum = '2600003'");
    f.run("DELETE FROM PATIENT_DATA..tbMaster WHERE HospNum = '0000103'");
    grid.setRow(rowOf(grid, "2600003"));
    list.mshflexList_Click();
    QCOMPARE(testsupport::lastMessage().text, QString("No records found."));
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Information);
    // The type is emptied along with the name, while the admission number stays that of the new
    // row: entering the row had published it before the pick looked for the patient.
    QVERIFY(f.context.CurrentPatientType.isEmpty());
    QCOMPARE(f.context.CurrentIDNum, QString("2600003"));
    // Never the name of the patient picked before.
    QVERIFY(f.context.CurrentPatientName.isEmpty());
    for (QAction* item : {menu.mnuDeliveryList, menu.mnuClinical, menu.mnuInfo, menu.mnuLedger, menu.mnuRS})
      QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
    QVERIFY(menu.mnuInquiry->isEnabled());
    // The links were enabled by the first pick, and the failed one does not take that back.
    for (QLabel* link : list.lblProcedures) QVERIFY(link->isEnabled());
  }

  void searchBoxesTakeOneValueAtATime() {
    ChartFixture f;
    addPatients(f);
    frmSearch& list = OpenPatientList(f.context);
    // The boxes clear one another when the focus moves, and focus events reach them only in an
    // active window.
    list.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&list));

    list.txtSearch[0]->setFocus();
    // The name box drops the digit and the quote and turns the rest into capitals, so re1y'es
    // becomes REYES.
    QTest::keyClicks(list.txtSearch[0], "re1y'es");
    QCOMPARE(list.txtSearch[0]->text(), QString("REYES"));
    QVERIFY(list.Command1->isEnabled());
    list.Command1->click();
    QCOMPARE(column(*list.mshflexList, frmSearch::ColIDNum), QStringList({"2600001"}));

    // Entering the next box empties the one used before and with it disables the search button, so
    // a search goes by one value and never by a forgotten second one.
    list.txtSearch[1]->setFocus();
    QVERIFY(list.txtSearch[0]->text().isEmpty());
    QVERIFY(!list.Command1->isEnabled());
    QTest::keyClicks(list.txtSearch[1], "00'00102");
    QCOMPARE(list.txtSearch[1]->text(), QString("0000102"));
    // Enter in a box searches as the button does. The number box has dropped the quote, so
    // 00'00102 finds the hospital number 0000102.
    QTest::keyClick(list.txtSearch[1], Qt::Key_Return);
    QCOMPARE(column(*list.mshflexList, frmSearch::ColIDNum), QStringList({"2600002"}));
    QCOMPARE(f.context.CurrentIDNum, QString("2600002"));

    list.txtSearch[2]->setFocus();
    QVERIFY(list.txtSearch[1]->text().isEmpty());
    QTest::keyClicks(list.txtSearch[2], "2600004");
    QTest::keyClick(list.txtSearch[2], Qt::Key_Return);
    QCOMPARE(column(*list.mshflexList, frmSearch::ColIDNum), QStringList({"2600004"}));
    // The visible grid was entered: its numbers are published at once.
    QCOMPARE(f.context.CurrentHospNum, QString("0000104"));
    QCOMPARE(list.lblRecNum->text(), QString("1  out of  1"));
  }

  void switchingThePatientTypeRelistsWithTheLinksOff() {
    ChartFixture f;
    addPatients(f);
    frmSearch& list = OpenPatientList(f.context);
    // Row 1 was entered when the list opened, so this click picks its patient and turns the links
    // on.
    list.mshflexList_Click();
    QVERIFY(list.lblProcedures[0]->isEnabled());
    // A search keeps the links.
    list.Command2->click();
    QVERIFY(list.lblProcedures[0]->isEnabled());
    list.optPatientType[1]->click();
    QVERIFY(!list.lblProcedures[0]->isEnabled());
    // The heading and two visits. Going back below gives five rows again, the heading and four
    // in-patients.
    QCOMPARE(list.mshflexList->rows(), 3);
    list.optPatientType[0]->click();
    QCOMPARE(list.mshflexList->rows(), 5);
    QCOMPARE(f.context.CurrentPatientType, QString("I"));
  }

  // `how` is taken apart by the test: for a link, its last character is the link's index. The
  // links 0, 1 and 2 lead to the tabs 0, 2 and 6, and the first tab loads no page at once.
  void openingAPatientShowsTheChartOnTheChosenTab_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("loaded");  // the page the tab loaded at once
    QTest::newRow("double-click") << "double-click" << 0 << "";
    QTest::newRow("Enter") << "Enter" << 0 << "";
    QTest::newRow("Send Requests / Post charges") << "link 0" << 0 << "";
    QTest::newRow("View Clinical Results") << "link 1" << 2 << "LoadXrayResults";
    QTest::newRow("Clinical Summary") << "link 2" << 6 << "LoadClinicalSummaryTab";
  }
  void openingAPatientShowsTheChartOnTheChosenTab() {
    QFETCH(QString, how);
    QFETCH(int, tab);
    QFETCH(QString, loaded);
    ChartFixture f;
    addPatients(f);
    QStringList calls;
    // Has to happen before the list opens a chart, so that the chart gets the recording pages.
    // What those pages are asked to load is then collected in `calls`.
    RecordingPages::installInto(f.context, calls);
    mdiDRMenu& menu = f.withMainWindow();
    frmSearch& list = OpenPatientList(f.context);
    ui::FlexGrid& grid = *list.mshflexList;
    grid.setRow(rowOf(grid, "2600003"));
    // Enter is tried without a click before it, because the key must both pick the patient and
    // open her chart.
    if (how != "Enter") list.mshflexList_Click();
    if (how == "double-click") list.mshflexList_DblClick();
    if (how == "Enter") QTest::keyClick(&grid, Qt::Key_Return);
    if (how.startsWith("link")) list.lblProcedures_Click(how.right(1).toInt());

    frmFinal* chart = f.context.ChartWindow;
    QVERIFY(chart);
    // The two numbers are in the chart as soon as it opens; the patient's name follows with the
    // load further down.
    QCOMPARE(chart->txtPno->text(), QString("0000103"));
    QCOMPARE(chart->txtId->text(), QString("2600003"));
    QCOMPARE(chart->tabSSTab1->currentIndex(), tab);
    auto* sub = qobject_cast<QMdiSubWindow*>(chart->parentWidget());
    QVERIFY(sub && f.context.MdiArea->subWindowList().contains(sub));
    QVERIFY(!sub->isHidden());
    // Nothing is read before the patient: the tab opened loads its page with her.
    QVERIFY(calls.filter("Load").isEmpty());
    // The header follows from the one-shot load.
    chart->Timer1_Timer();
    QCOMPARE(chart->txtPatient->text(), QString("GARCIA, ANALYN MERCADO"));
    // Every other page is to load at its next visit, the neurology results too.
    const results::ResultsPage& resultsPage = ChartFixture::page<results::ResultsPage>(*chart, TabResults);
    QCOMPARE(resultsPage.XrayResultsPending, loaded != "LoadXrayResults");
    QCOMPARE(ChartFixture::page<documentation::SummaryPage>(*chart, TabSummary).SummaryPending,
             loaded != "LoadClinicalSummaryTab");
    for (bool flag : {resultsPage.UltrasoundResultsPending, resultsPage.CTResultsPending, resultsPage.LabResultsPending,
                      resultsPage.HeartResultsPending, resultsPage.PTResultsPending, resultsPage.NuclearResultsPending,
                      resultsPage.PulmoResultsPending, resultsPage.NeuroResultsPending})
      QVERIFY(flag);
    // Just the page of the opened tab was read, and once. The flags checked above mark the rest as
    // still to be read when their tab is visited.
    QCOMPARE(calls.filter("Load"), loaded.isEmpty() ? QStringList() : QStringList{loaded});
    // Enter picks too.
    QVERIFY(menu.mnuInfo->isEnabled());
    QCOMPARE(f.context.CurrentPatientType, QString("I"));
  }

  // A link opens the chart on its tab before the patient is read; the tab's page
  // is read with her, not with an empty admission.
  void aLinkLoadsItsTabWithThePatient_data() {
    QTest::addColumn<int>("link");
    QTest::addColumn<int>("tab");
    QTest::newRow("Send Requests / Post charges") << 0 << int(TabRequests);
    QTest::newRow("View Clinical Results") << 1 << int(TabResults);
    QTest::newRow("Clinical Summary") << 2 << int(TabSummary);
  }
  // Does with the real pages what the test above does with recording ones, so that a page reading
  // an empty admission would show up as a message or as a missing patient.
  void aLinkLoadsItsTabWithThePatient() {
    QFETCH(int, link);
    QFETCH(int, tab);
    ChartFixture f;
    addPatients(f);
    f.withMainWindow();
    frmSearch& list = OpenPatientList(f.context);
    ui::FlexGrid& grid = *list.mshflexList;
    grid.setRow(rowOf(grid, "2600003"));
    list.mshflexList_Click();
    list.lblProcedures_Click(link);
    frmFinal* chart = f.context.ChartWindow;
    QVERIFY(chart);
    chart->Timer1_Timer();

    QCOMPARE(chart->tabSSTab1->currentIndex(), tab);
    QVERIFY2(testsupport::messages().isEmpty(), qPrintable(testsupport::lastMessage().text));
    // The page shown holds this patient and waits for no later visit.
    const results::ResultsPage& resultsPage = ChartFixture::page<results::ResultsPage>(*chart, TabResults);
    // The flag is down on the page that was opened and still up on the other. A flag left up on
    // the open page would have it read again at the next visit.
    QCOMPARE(resultsPage.XrayResultsPending, tab != TabResults);
    const auto& summary = ChartFixture::page<documentation::SummaryPage>(*chart, TabSummary);
    QCOMPARE(summary.SummaryPending, tab != TabSummary);
    if (tab == TabSummary) QCOMPARE(summary.mshflexClin->textMatrix(1, 1), QString("2600003"));
  }

  void openingAnotherPatientLeavesTheOpenChartFirst() {
    ChartFixture f;
    addPatients(f);
    frmSearch& list = OpenPatientList(f.context);
    ui::FlexGrid& grid = *list.mshflexList;
    grid.setRow(rowOf(grid, "2600001"));
    list.mshflexList_Click();
    list.mshflexList_DblClick();
    frmFinal* first = f.context.ChartWindow;
    first->Timer1_Timer();
    // An order code in the grid stands for orders not sent. It is what makes the chart ask with
    // frmMessage before it asks whether to close.
    ChartFixture::control<ui::FlexGrid>(*first, "mshflexOrders").setTextMatrix(1, 1, "LB");

    // Kept open: the chart goes on showing its patient, nothing else opens.
    grid.setRow(rowOf(grid, "2600002"));
    list.mshflexList_Click();
    // Presses the option that leaves the orders unsent. The handler is used up by one showing and
    // is registered again for the second attempt.
    testsupport::onDialog("frmMessage", [](QDialog& d) {
      d.findChild<QPushButton*>("cmdOption(1)")->click();
      return d.result();
    });
    // Answers the question that follows the orders, whether to close the chart. No keeps it, and
    // the list may not open a second chart beside it.
    testsupport::queueAnswers({ui::Answer::No});
    list.mshflexList_DblClick();
    QCOMPARE(f.context.ChartWindow, first);
    QCOMPARE(first->txtId->text(), QString("2600001"));
    QCOMPARE(first->txtPatient->text(), QString("REYES, MARIA SANTOS"));
    QCOMPARE(testsupport::lastMessage().text, QString("Do you want to close the current window?"));

    // Closed: the new patient's chart opens. The kept chart took the list's
    // pick back, so the nurse picks the new patient again.
    grid.setRow(rowOf(grid, "2600002"));
    list.mshflexList_Click();
    testsupport::onDialog("frmMessage", [](QDialog& d) {
      d.findChild<QPushButton*>("cmdOption(1)")->click();
      return d.result();
    });
    testsupport::queueAnswers({ui::Answer::Yes});
    list.mshflexList_DblClick();
    frmFinal* second = f.context.ChartWindow;
    QVERIFY(second && second != first);
    QCOMPARE(second->txtId->text(), QString("2600002"));
    QCOMPARE(second->txtPno->text(), QString("0000102"));
    second->Timer1_Timer();
    QCOMPARE(second->txtPatient->text(), QString("SANTOS, JENNIFER DIZON"));
    // The orders were asked about once in each attempt, so the No of the first did not silence the
    // question for the second.
    QCOMPARE(ui::ModalRunner::shownDialogs(), QStringList({"frmMessage", "frmMessage"}));
  }

  // Kept on its patient after another row was picked, the chart takes the
  // list's pick back: the row, and the patient the station's menus act on.
  void aKeptChartTakesTheListsPickBack_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("double-click") << "double-click";
    QTest::newRow("Enter") << "Enter";
  }
  void aKeptChartTakesTheListsPickBack() {
    QFETCH(QString, how);
    ChartFixture f;
    addPatients(f);
    frmSearch& list = OpenPatientList(f.context);
    ui::FlexGrid& grid = *list.mshflexList;
    grid.setRow(rowOf(grid, "2600001"));
    list.mshflexList_Click();
    list.mshflexList_DblClick();
    frmFinal* chart = f.context.ChartWindow;
    chart->Timer1_Timer();
    // The list now stands on another patient than the chart. With Enter the key alone picks and
    // opens, while the other way needs the click before the double-click.
    grid.setRow(rowOf(grid, "2600002"));
    testsupport::queueAnswers({ui::Answer::No});
    if (how == "Enter") {
      QTest::keyClick(&grid, Qt::Key_Return);
    } else {
      list.mshflexList_Click();
      list.mshflexList_DblClick();
    }
    QCOMPARE(testsupport::lastMessage().text, QString("Do you want to close the current window?"));
    QCOMPARE(f.context.ChartWindow, chart);
    QCOMPARE(chart->txtId->text(), QString("2600001"));
    // Row, number and name have to go back together. If the row alone returned, the station's
    // menus would still act on the patient whose chart was refused.
    QCOMPARE(grid.row(), rowOf(grid, "2600001"));
    QCOMPARE(f.context.CurrentIDNum.trimmed(), QString("2600001"));
    QCOMPARE(f.context.CurrentPatientName.trimmed(), QString("REYES, MARIA SANTOS"));
  }

  // What the nurse keyed on the chart and did not save never goes over to the
  // next patient picked in the list, however she opens that one, nor goes
  // unsaid with the chart's own exit before it. For a note, a past note being
  // changed, a reading or a profile text she is asked, after the chart's own
  // question, as at the station's exit: kept, the chart stays with its patient
  // and her text; dropped, the next patient's chart opens with none of it and
  // nothing is saved. Orders not sent are offered for sending first.
  void entriesKeyedOnTheChartStayWithItsPatient_data() {
    QTest::addColumn<QString>("keyed");
    QTest::addColumn<QString>("how");
    // Five kinds of entry by six ways of leaving make thirty rows. The row name is built from
    // both, so a failure tells which pair it was.
    for (const char* keyed : {"a new note", "a past note changed", "a reading", "a profile text", "orders not sent"})
      for (const char* how : {"double-click", "Enter", "link 0", "link 1", "link 2", "Back to Patient List first"})
        QTest::newRow(qPrintable(QString(keyed) + ", " + how)) << keyed << how;
  }
  void entriesKeyedOnTheChartStayWithItsPatient() {
    QFETCH(QString, keyed);
    QFETCH(QString, how);
    const QString unsavedQuestion =
        "The entries you keyed are not saved yet and will be lost. Do you want to close this window?";
    ChartFixture f;
    addPatients(f);
    // Gives the first patient a stored note, without which there would be no past note to change.
    // It is also the text that must still be unchanged at the end.
    f.run(
        "INSERT INTO STATION..tbNurseNotes (IDNum, transdate, Dayshift, Notes, UserID, StationID) VALUES "
        "('2600001', '2026-12-11 08:00:00', '6AM-2PM', 'PT RESTING, IVF INFUSING WELL.', 'DR01', 'DR')");
    const auto storedNotes = [&f] {
      db::Recordset r = f.connection().open("SELECT IDNum, Notes FROM STATION..tbNurseNotes");
      QStringList notes;
      for (const auto& row : r.rows()) notes << row.at(0).toString() + ": " + row.at(1).toString();
      return notes;
    };
    const QStringList notesBefore = storedNotes();
    frmSearch& list = OpenPatientList(f.context);
    ui::FlexGrid& grid = *list.mshflexList;
    grid.setRow(rowOf(grid, "2600001"));
    list.mshflexList_Click();
    list.mshflexList_DblClick();
    // A guarded pointer, which turns null when the chart is deleted. The test can then ask whether
    // the chart was kept without touching freed memory.
    const QPointer<frmFinal> first = f.context.ChartWindow;
    QVERIFY(first);
    first->Timer1_Timer();

    // The box the entry is keyed in, found again on whichever chart is open.
    const auto shownOn = [&keyed](frmFinal& chart) -> QString {
      if (keyed == "orders not sent")
        return ChartFixture::control<ui::FlexGrid>(chart, "mshflexOrders").textMatrix(1, 1);
      return keyedonchart::keyedText(chart, keyed);
    };
    if (keyed == "orders not sent")
      ChartFixture::control<ui::FlexGrid>(*first, "mshflexOrders").setTextMatrix(1, 1, "LB");
    else
      keyedonchart::keyIn(*first, keyed);
    // Read back from the box and not taken from the keys sent, because the box may have held text
    // before or may format what it gets. The check after it makes sure that the keying reached the
    // box at all.
    const QString typed = shownOn(*first);
    QVERIFY(!typed.isEmpty());

    const bool orders = keyed == "orders not sent";
    // Tries to leave the first chart for the next patient in the way the row says. `dropped`
    // decides the last answer: No keeps the chart, Yes gives the entry up.
    const auto pickTheNextPatient = [&](bool dropped) {
      // The orders are not sent; the chart's own question is answered Yes
      // where a question about the keyed text follows it.
      if (orders)
        testsupport::onDialog("frmMessage", [](QDialog& d) {
          d.findChild<QPushButton*>("cmdOption(1)")->click();
          return d.result();
        });
      if (!orders) ui::MsgBox::queueAnswer(ui::Answer::Yes);
      // Answers are used in the order they are queued. For keyed text this is the second one,
      // after the Yes to the chart's own question; for orders it is the only one and answers that
      // question itself.
      ui::MsgBox::queueAnswer(dropped ? ui::Answer::Yes : ui::Answer::No);
      if (how.startsWith("Back")) {
        first->cmdExit->click();
        // A closed chart is deleted later by a posted event. Sending those events here makes
        // `first` null at once if the chart really closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Still there, the chart was kept, and there is no next patient to pick.
        if (first) return;
      }
      grid.setRow(rowOf(grid, "2600003"));
      if (how != "Enter") list.mshflexList_Click();
      if (how == "double-click" || how.startsWith("Back")) list.mshflexList_DblClick();
      if (how == "Enter") QTest::keyClick(&grid, Qt::Key_Return);
      if (how.startsWith("link")) list.lblProcedures_Click(how.right(1).toInt());
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    pickTheNextPatient(false);
    QCOMPARE(testsupport::lastMessage().text,
             orders ? QString("Do you want to close the current window?") : unsavedQuestion);
    // No is the default, so an Enter pressed without reading keeps the text. Orders do not bring
    // up this question and are left out.
    if (!orders) QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
    QVERIFY(first);
    QCOMPARE(f.context.ChartWindow, first.data());
    QCOMPARE(first->txtId->text(), QString("2600001"));
    QCOMPARE(first->patient().IDNum, QString("2600001"));
    QCOMPARE(shownOn(*first), typed);

    // Marks where the second attempt's messages begin, so that those of the first are not counted
    // with them.
    const qsizetype asked = testsupport::messages().size();
    pickTheNextPatient(true);
    QStringList questions;
    for (const ui::ShownMessage& shown : testsupport::messages().mid(asked)) questions << shown.text;
    const QStringList expected = orders ? QStringList{"Do you want to close the current window?"}
                                        : QStringList{"Do you want to close the current window?", unsavedQuestion};
    // What the next patient's chart says as it opens comes after.
    QCOMPARE(questions.mid(0, expected.size()), expected);
    frmFinal* next = f.context.ChartWindow;
    QVERIFY(next);
    QCOMPARE(next->txtId->text(), QString("2600003"));
    next->Timer1_Timer();
    QCOMPARE(next->patient().IDNum, QString("2600003"));
    // Looks at the same box on the new patient's chart. A page that was reused without being
    // emptied would still show the first patient's text there.
    QVERIFY2(!shownOn(*next).contains(typed.trimmed()), qPrintable(shownOn(*next)));
    // Neither keeping nor dropping may write to the database: the one note stored at the start is
    // still the whole table.
    QCOMPARE(storedNotes(), notesBefore);
  }

  void openingTheSamePatientBringsTheChartForward() {
    ChartFixture f;
    addPatients(f);
    frmSearch& list = OpenPatientList(f.context);
    list.mshflexList_Click();
    list.mshflexList_DblClick();
    frmFinal* chart = f.context.ChartWindow;
    chart->Timer1_Timer();
    const QString patient = chart->txtPatient->text();
    QVERIFY(!patient.isEmpty());
    // An order is left unsent on purpose. Had the chart been closed and opened again, a question
    // would have come up or the order would be gone, and the checks below rule out both.
    ChartFixture::control<ui::FlexGrid>(*chart, "mshflexOrders").setTextMatrix(1, 1, "LB");
    list.lblProcedures_Click(2);
    QCOMPARE(f.context.ChartWindow, chart);
    // Still loaded: the header and the patient handed to the chart's windows.
    QCOMPARE(chart->txtPatient->text(), patient);
    QCOMPARE(chart->patient().PatientName, patient);
    QVERIFY(chart->patient().Found);
    QCOMPARE(chart->tabSSTab1->currentIndex(), 6);
    QCOMPARE(ChartFixture::control<ui::FlexGrid>(*chart, "mshflexOrders").textMatrix(1, 1), QString("LB"));
    QVERIFY(testsupport::messages().isEmpty());
  }

  void rightClickPopsUpTheInquiryMenu() {
    ChartFixture f;
    addPatients(f);
    mdiDRMenu& menu = f.withMainWindow();
    frmSearch& list = OpenPatientList(f.context);
    QMenu* inquiry = menu.mnuInquiry->menu();
    QVERIFY(!inquiry->isVisible());
    // Button 1 is the left one and does nothing here; button 2 is the right one and opens the
    // menu.
    list.mshflexList_MouseDown(1, QPoint(10, 10));
    QVERIFY(!inquiry->isVisible());
    list.mshflexList_MouseDown(2, QPoint(10, 10));
    QVERIFY(inquiry->isVisible());
    // Put away again, so that no open popup takes the mouse and keys once the test is over.
    inquiry->hide();
  }

  void linksUnderlineTheOneUnderTheMouse() {
    ChartFixture f;
    frmSearch& list = OpenPatientList(f.context);
    // The handler is called directly with the link's index. Moving on to link 2 must also take the
    // line away from link 1, since a label gets no underline removed by itself.
    list.lblProcedures_MouseMove(1);
    QVERIFY(!list.lblProcedures[0]->font().underline());
    QVERIFY(list.lblProcedures[1]->font().underline());
    list.lblProcedures_MouseMove(2);
    QVERIFY(!list.lblProcedures[1]->font().underline());
    QVERIFY(list.lblProcedures[2]->font().underline());
  }

  void closingTheListDisablesThePatientMenus() {
    ChartFixture f;
    addPatients(f);
    mdiDRMenu& menu = f.withMainWindow();
    frmSearch& list = OpenPatientList(f.context);
    list.mshflexList_Click();
    QVERIFY(menu.mnuLedger->isEnabled());
    // The list lives in a subwindow, and closing that is what the nurse does. The context's
    // pointer to the list must be cleared with it, so that the next opening builds a new list and
    // does not use the old one.
    qobject_cast<QMdiSubWindow*>(list.parentWidget())->close();
    QVERIFY(!f.context.PatientListWindow);
    for (QAction* item : {menu.mnuDeliveryList, menu.mnuClinical, menu.mnuInfo, menu.mnuLedger, menu.mnuRS})
      QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
    QVERIFY(menu.mnuInquiry->isEnabled());
    // The picked patient's values stay.
    QCOMPARE(f.context.CurrentIDNum, QString("2600004"));
  }

  void theDemoListShowsBilledAndCashBasisPatients() {
    ChartFixture f(true);
    frmSearch& list = OpenPatientList(f.context);
    const ui::FlexGrid& grid = *list.mshflexList;
    QVERIFY(grid.rows() > 30);
    int billed = 0;
    int cashBasis = 0;
    for (int row = 1; row < grid.rows(); ++row) {
      // Each comparison adds 1 when true and 0 when not. A row has one colour, so it counts as
      // billed or as cash basis and not as both.
      billed += grid.cellForeColor(row, 1) == QColor(0, 0, 255);
      cashBasis += grid.cellForeColor(row, 1) == QColor(255, 0, 0);
    }
    QVERIFY(billed >= 2);
    QVERIFY(cashBasis >= 2);
    list.optPatientType[1]->click();
    // `grid` refers to the grid the list refills, so after the click it counts the out-patients,
    // again with the heading.
    QVERIFY(grid.rows() > 10);
  }

  // Another program may store a name with a NUL, an emoji or a direction mark
  // in it: the list still finds the patient by the start of her name, typed
  // or pasted, and a NUL pasted into the search box goes no further than the box.
  void aNameStoredWithWhatNoKeyTypesIsFoundByItsStart_data() {
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("arrival");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<QString>("idNum");
    const QString nul(QChar(0));
    const QString rlm(QChar(0x200F));
    const QString lrm(QChar(0x200E));
    // `arrival` says how the text gets into the box: typed, pasted in several ways, dropped or as
    // one key. The texts are QStrings put together from parts, because a plain C string would end
    // at the NUL and lose the rest.
    const struct {
      const char* name;
      const char* hospNum;
      QString stored;
      const char* arrival;
      QString searched;
      const char* idNum;
    } rows[] = {
        {"a NUL inside, typed before it", "0000104", "DELA" + nul + "CRUZ", "typed", "dela", "2600004"},
        {"a NUL inside, typed past it", "0000104", "DELA" + nul + "CRUZ", "typed", "delacr", "2600004"},
        {"a NUL at its end, typed whole", "0000101", "REYES" + nul, "typed", "reyes", "2600001"},
        {"a NUL at its end, pasted with a NUL", "0000101", "REYES" + nul, "Ctrl+V", "REY" + nul + "ES", "2600001"},
        {"a NUL inside, pasted from the menu with a NUL", "0000104", "DELA" + nul + "CRUZ", "menu Paste",
         "DE" + nul + "LA", "2600004"},
        {"an emoji, pasted", "0000104", QStringLiteral("MOM 😀 ANA"), "Ctrl+V", QStringLiteral("MOM 😀 A"), "2600004"},
        {"an emoji, typed as one key", "0000104", QStringLiteral("Mom 😀 Ana"), "one key", QStringLiteral("mom 😀"),
         "2600004"},
        {"an emoji, dropped", "0000104", QStringLiteral("MOM 😀 ANA"), "dropped", QStringLiteral("MOM 😀"), "2600004"},
        {"a direction mark inside, pasted from the menu", "0000101", "ABU" + rlm + " BAKR", "menu Paste",
         "ABU" + rlm + " B", "2600001"},
        {"direction marks around it, pasted", "0000101", lrm + "REYES" + rlm, "Shift+Insert", lrm + "REY", "2600001"},
        {"a direction override inside, typed past it", "0000104", QString("DELA") + QChar(0x202E) + "PENA", "typed",
         "delap", "2600004"},
        {"a left-to-right mark inside, typed past it", "0000101", "MA" + lrm + "RIA", "typed", "mar", "2600001"},
    };
    for (const auto& r : rows) QTest::newRow(r.name) << r.hospNum << r.stored << r.arrival << r.searched << r.idNum;
  }
  void aNameStoredWithWhatNoKeyTypesIsFoundByItsStart() {
    QFETCH(QString, hospNum);
    QFETCH(QString, stored);
    QFETCH(QString, arrival);
    QFETCH(QString, searched);
    QFETCH(QString, idNum);
    ChartFixture f;
    addPatients(f);
    // Writes past the program straight into the master record, as another program would. The other
    // patients keep their names and show that the search does not simply return everybody.
    f.run("UPDATE PATIENT_DATA..tbMaster SET LastName = ? WHERE HospNum = ?", {stored, hospNum});
    frmSearch& list = OpenPatientList(f.context);
    list.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&list));

    QLineEdit* box = list.txtSearch[0];
    box->setFocus();
    // Ways of arriving that come as a single event are tried first, and arriveText takes over when
    // that call returns false.
    if (!testsupport::arriveInOneEvent(box, arrival, searched)) testsupport::arriveText(box, arrival, searched);
    // The NUL is dropped in the box itself and the letters become capitals, while an emoji or a
    // direction mark stays. So REY, NUL, ES pasted in shows as REYES.
    QCOMPARE(box->text(), QString(searched).remove(QChar(0)).toUpper());
    list.Command1->click();
    QCOMPARE(column(*list.mshflexList, frmSearch::ColIDNum), QStringList({idNum}));
  }
};
STATION_TEST(PatientListTest);
#include "PatientListTest.moc"
