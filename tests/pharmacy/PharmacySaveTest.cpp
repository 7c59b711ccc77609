/*
 * Drives the pharmacy and supply request windows with keystrokes and button clicks, then checks
 * three results: the cells of the entry grid, the rows written to the nurse log book table and the
 * reports shown. A typical test opens a window from the fixture, plays keys into it, prepares the
 * answers of the doctor, validation and message dialogs, and clicks cmdMedOption[0] to save. Those
 * answers must be in place before the click, because click() returns only after the save has run
 * through its dialogs. Tests of a refused save read the last message and check that the log book
 * stayed empty.
 */
#include "PharmacyFixture.h"
#include "ReportOpening.h"
#include "TestRegistry.h"

#include "frmFinal.h"
#include "frmRequestingDoctor.h"
#include "ui/EntryGridEditor.h"
#include "ui/FlexGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

using pharmacy::RequestEntryWindow;
using pharmacy::RequestLine;

namespace {

// The attending doctor is taken as the requesting doctor.
void acceptDoctor() {
  // The handler runs in the middle of a save, so it has to be registered before the save button is
  // clicked. The cast to a reference throws std::bad_cast if a dialog of another type arrives
  // under this name. The returned result is the one the click itself produced.
  testsupport::onDialog("frmRequestingDoctor", [](QDialog& d) {
    dynamic_cast<frmRequestingDoctor&>(d).cmdOption->click();
    return d.result();
  });
}

// Columns 0 to 9 of every data row, "|" between cells.
QStringList rows(const ui::FlexGrid& grid) {
  // Data lines start at grid row 1, so row 0 is skipped. The width follows the grid's own column
  // count, which lets the same helper serve the supply window with 9 columns, the plain pharmacy
  // window with 10 and the written windows with 11. An empty cell still leaves its separator.
  QStringList all;
  for (int row = 1; row < grid.rows(); ++row) {
    QStringList cells;
    for (int col = 0; col < grid.cols(); ++col) cells << grid.textMatrix(row, col);
    all << cells.join('|');
  }
  return all;
}

}  // namespace

// The pharmacy request window on the demo hospital, for TAN, GRACE (2612006,
// personal account, attending doctor 1004) unless a test says otherwise.
class PharmacySaveTest : public QObject {
  Q_OBJECT
  std::unique_ptr<PharmacyFixture> f_;

  // Two lines keyed as a nurse keys them: mefenamic acid BID, ferrous sulfate 2 STAT.
  std::unique_ptr<RequestEntryWindow> keyedWindow(const QString& idNum = "2612006") {
    // The caller owns the window. Held as a local of the test function, it is destroyed before
    // cleanup() drops the fixture it was opened from.
    auto window = f_->openWindow(idNum);
    // The quantity is left to the window here: BID fills in 2 and the bare Enter accepts it, so at
    // 12.75 each the amount is 25.5. The final bare Enter accepts N as the STAT cell.
    play(*window, "10011{Enter}BID{Enter}{Enter}AFTER MEALS{Enter}{Enter}");
    // This line types its quantity instead: 2 at 3.5 each gives 7. The bare Enter after it leaves
    // the remarks empty, and the y is stored as Y.
    play(*window, "10012{Enter}OD{Enter}2{Enter}{Enter}y{Enter}");
    return window;
  }

  // Returns the saved lines of one stay and one revenue code, in the order of their request
  // numbers, each as 26 values joined by "|". Tests pick values by position with section(), whose
  // end index is inclusive, so a change to the SELECT list shifts the positions they rely on: 3 is
  // ItemID, 8 RequestDate, 16 Stat.
  QStringList logBook(const QString& idNum, const QString& revenue = "PH") {
    QStringList lines;
    for (db::Recordset r = f_->connection().open(
             "SELECT HospNum, IDNum, PatientType, ItemID, Amount, Quantity, Dosage, SectionID, RequestDate, "
             "RevenueID, DoctorID, OtherInfo, RequestBy, Remarks, Description, StationID, Stat, IsGeneric, SpecimenID, "
             "TransplantID, DialysisID, AMPickup, DoctorName, PortableMachine, Reason, RecordStatus "
             "FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND RevenueID = ? ORDER BY RequestNum",
             {idNum, revenue});
         !r.eof(); r.moveNext()) {
      QStringList values;
      for (int i = 0; i < 26; ++i) {
        // A database NULL is spelled out, since toString() alone would not let a test tell it from
        // an empty string.
        const QVariant value = r.field(i).value();
        values << (value.isNull() ? QStringLiteral("<null>") : r.field(i).toString());
      }
      lines << values.join('|');
    }
    return lines;
  }

 private slots:
  // Qt Test calls init() and cleanup() around each test function and each row of a data-driven
  // one, so every case gets its own fixture. The exact log book counts below depend on not
  // inheriting lines from an earlier case.
  void init() { f_ = std::make_unique<PharmacyFixture>(); }
  void cleanup() { f_.reset(); }

  void keyedLinesFillTheGrid() {
    auto window = keyedWindow();
    QCOMPARE(rows(*window->mshflexEntry),
             (QStringList{" 1|10011|MEFENAMIC ACID 500 MG CAPSULE|BID|2|25.5|AFTER MEALS|0|12.75|N",
                          " 2|10012|FERROUS SULFATE 325 MG TABLET|OD|2|7||0|3.5|Y", " 3|||||||||"}));
    // Completing a line appends an empty one and moves the cursor to its code cell, column 1,
    // ready for the next item.
    QCOMPARE(window->mshflexEntry->row(), 3);
    QCOMPARE(window->mshflexEntry->col(), 1);
  }

  void repeatedMedicineIsDropped() {
    auto window = keyedWindow();
    play(*window, "10011{Enter}");
    QCOMPARE(testsupport::lastMessage().text,
             QString("Can't request the same medicine! Please check previous requests."));
    QCOMPARE(rows(*window->mshflexEntry).size(), 3);
    QCOMPARE(rows(*window->mshflexEntry).last(), QString(" 3|||||||||"));
  }

  // One save: both lines in the log book with one request time, the form of both.
  void saveSendsTheLines() {
    auto window = keyedWindow();
    acceptDoctor();
    answerValidation(true);
    ReportRecording recording;
    window->cmdMedOption[0]->click();

    QCOMPARE(window->result(), int(QDialog::Accepted));
    const QStringList lines = logBook("2612006");
    QCOMPARE(lines.size(), 2);
    // Field 8 is RequestDate. The second line must carry the identical value, which shows that the
    // time is taken once per save and not once per line.
    const QString when = lines[0].section('|', 8, 8);
    QVERIFY(!when.isEmpty());
    QCOMPARE(lines[1].section('|', 8, 8), when);
    const QString doctor = f_->patient("2612006").AttendingDoctor1Code;
    QCOMPARE(lines[0].section('|', 0, 7), QString("0041206|2612006|I|10011|25.5|2|BID|"));
    // Fields 9 to 21, from RevenueID to AMPickup. The doctor is compared with the attending doctor
    // of the patient record, because acceptDoctor() takes that choice in the dialog.
    QCOMPARE(lines[0].section('|', 9, 21),
             "PH|" + doctor + "| |DR01|AFTER MEALS|MEFENAMIC ACID 500 MG CAPSULE|DR|N|0|0|0|0|0");
    QVERIFY(!lines[0].section('|', 22, 22).trimmed().isEmpty());
    // The last three fields are told apart on purpose: PortableMachine is 0, Reason is NULL and
    // RecordStatus is an empty string.
    QCOMPARE(lines[0].section('|', 23), QString("0|<null>|"));
    QCOMPARE(lines[1].section('|', 3, 7), QString("10012|7|2|OD|"));
    QCOMPARE(lines[1].section('|', 16, 17), QString("Y|0"));

    const QList<ShownReport> shown = shownReports();
    // A failed QCOMPARE returns from the test function, so this check also guards the shown[0]
    // accesses that follow.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].fileName(), QString("PHCSRequest.RPT"));
    QCOMPARE(shown[0].caption, QString("PHARMACY REQUEST FORM"));
    QVERIFY(shown[0].medicationSheet);
    const ChartPatient patient = f_->patient("2612006");
    // The parameters are compared by position as well as by value. Position 8 holds the revenue
    // code, PH here, and the supply test looks for CS in the same place.
    QCOMPARE(shown[0].parameters, (QVariantList{"ORIGINAL COPY", patient.PatientName, "0041206",
                                                patient.Age + "/" + patient.Sex, "", patient.AccountName, patient.Room,
                                                "MACARAEG, TERESA DIMACULANGAN", "PH", "2612006", "DR01", false, ""}));
    const QList<QVariantList> given = shown[0].givenRows.value(QString());
    QCOMPARE(given.size(), 2);
  }

  // The Dosage or Route column lies between the dosage code and the quantity, is
  // written as typed and belongs to the grid alone: the log book and the form
  // never see it.
  void writtenColumnStaysInTheGrid_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("dosage") << "frmPHEntrywithDosage";
    QTest::newRow("route") << "frmPHEntrywithRouting";
  }
  void writtenColumnStaysInTheGrid() {
    QFETCH(QString, window);
    const pharmacy::RequestRules rules = window == "frmPHEntrywithDosage" ? pharmacy::PharmacyDosageRequestRules()
                                                                          : pharmacy::PharmacyRouteRequestRules();
    auto entry = f_->openWindow("2612006", rules);
    // One column more than the plain window. The written column takes index 4, so quantity moves
    // to 5, amount to 6, remarks to 7 and STAT to 10.
    QCOMPARE(entry->mshflexEntry->cols(), 11);
    play(*entry, "10011{Enter}BID{Enter}");
    QCOMPARE(entry->mshflexEntry->col(), 4);
    // Typed in lower case, the text is expected in the grid as IV PUSH, which is also the spelling
    // searched for in the log book and the form.
    play(*entry, "iv push{Enter}");
    QCOMPARE(entry->mshflexEntry->col(), 5);
    play(*entry, "{Enter}AFTER MEALS{Enter}");
    QCOMPARE(entry->mshflexEntry->col(), 10);
    play(*entry, "{Enter}");
    // A line without a written cell is as complete as any.
    play(*entry, "10012{Enter}OD{Enter}{Enter}2{Enter}{Enter}y{Enter}");
    // The route window offers the route the inventory records for the item; the dosage is the nurse's alone.
    const QString written = window == "frmPHEntrywithRouting" ? "PO" : "";
    // The second line was given no written text. The dosage window leaves that cell empty, while
    // the route window shows the PO it offered and a bare Enter accepted.
    QCOMPARE(rows(*entry->mshflexEntry),
             (QStringList{" 1|10011|MEFENAMIC ACID 500 MG CAPSULE|BID|IV PUSH|2|25.5|AFTER MEALS|0|12.75|N",
                          " 2|10012|FERROUS SULFATE 325 MG TABLET|OD|" + written + "|2|7||0|3.5|Y", " 3||||||||||"}));

    acceptDoctor();
    answerValidation(true);
    ReportRecording recording;
    entry->cmdMedOption[0]->click();
    QCOMPARE(entry->result(), int(QDialog::Accepted));
    const QStringList lines = logBook("2612006");
    QCOMPARE(lines.size(), 2);
    // Amount, quantity and dosage code sit in the same log book fields as after a save from the
    // plain window, although their grid columns differ. The save therefore has to read the grid by
    // the layout of its own window.
    QCOMPARE(lines[0].section('|', 3, 7), QString("10011|25.5|2|BID|"));
    QCOMPARE(lines[0].section('|', 13, 17), QString("AFTER MEALS|MEFENAMIC ACID 500 MG CAPSULE|DR|N|0"));
    QCOMPARE(lines[1].section('|', 3, 7), QString("10012|7|2|OD|"));
    QVERIFY(!lines.join('|').contains("IV PUSH"));
    for (const QVariantList& row : shownReports().value(0).givenRows.value(QString()))
      QVERIFY(!row.contains(QVariant("IV PUSH")));
  }

  // A code keyed again over a filled line makes the line the new item's: its
  // route, its default dosage, and the kept quantity at its price, as saved.
  void aReKeyedMedicineTakesTheNewItemsLine() {
    f_->settingIn("PATIENT_DATA..tbHospitalInfo", "AllowZeroOnHand", 0);
    f_->settingIn("PATIENT_DATA..tbHospitalInfo", "HighAlert", 0);
    auto entry = f_->openWindow("2612006", pharmacy::PharmacyRouteRequestRules());
    play(*entry, "10011{Enter}BID{Enter}IV PUSH{Enter}{Enter}");
    // The cursor has reached the remarks, so the quantity 2 that came with BID is already accepted
    // when the code is replaced.
    QCOMPARE(entry->mshflexEntry->col(), 7);
    // Each Home goes back one entry cell: from remarks to quantity, route, dosage and then code.
    // Fewer steps would type the new code into another cell.
    play(*entry, "{Home}{Home}{Home}{Home}10051{Enter}");
    // Only the quantity survives from the old line. The dosage BID gives way to 1 TAB and the
    // typed IV PUSH to IV, and the amount is worked out again as 2 times 145, which is 290.
    QCOMPARE(rows(*entry->mshflexEntry).first(), QString(" 1|10051|HYDRALAZINE 20 MG AMPULE|1 TAB|IV|2|290||0|145|N"));

    acceptDoctor();
    answerValidation(true);
    ReportRecording recording;
    entry->cmdMedOption[0]->click();
    const QStringList lines = logBook("2612006");
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].section('|', 3, 7), QString("10051|290|2|1 TAB|"));
  }

  // The quantity kept is tested against the stock of the item keyed over it:
  // ferrous sulfate has two left, so the line waits for a quantity.
  void aKeptQuantityPastTheNewItemsStockIsRefused() {
    auto window = f_->openWindow("2612006");
    // TID fills in a quantity that mefenamic acid can meet but that exceeds the two ferrous
    // sulfate left. Two Homes lead from the quantity back to the code.
    play(*window, "10011{Enter}TID{Enter}{Home}{Home}10012{Enter}");
    QCOMPARE(testsupport::lastMessage().text,
             QString("Stock is not enough for the quantity entered. Remaining stock is: 2"));
    // The item is changed although its quantity is refused. The quantity cell is emptied and the
    // amount falls back to 3.5, the price of one.
    QCOMPARE(rows(*window->mshflexEntry).first(),
             QString(" 1|10012|FERROUS SULFATE 325 MG TABLET|1 TAB||3.5||0|3.5|N"));
    // The remaining amount does not make the line complete: the save looks at the quantity cell
    // and stops there.
    window->cmdMedOption[0]->click();
    QCOMPARE(testsupport::lastMessage().text,
             QString("Please enter quantity to request for FERROUS SULFATE 325 MG TABLET."));
    QVERIFY(logBook("2612006").isEmpty());
  }

  // The bottom line counts among the lines requested, even before it is complete.
  void theSameMedicineInTheBottomLineIsRefused() {
    auto window = f_->openWindow("2612006");
    play(*window, "10011{Enter}BID{Enter}{Enter}{Enter}{Enter}");
    play(*window, "10012{Enter}");
    // The count includes row 0, so 3 means one finished line and the bottom line, which so far has
    // its item but has not been completed.
    QCOMPARE(window->mshflexEntry->rows(), 3);
    play(*window, "{Up}{Home}10012{Enter}");
    QCOMPARE(testsupport::lastMessage().text,
             QString("Can't request the same medicine! Please check previous requests."));
    int ferrous = 0;
    for (const RequestLine& line : window->lines()) ferrous += line.code == "10012" ? 1 : 0;
    QCOMPARE(ferrous, 1);
  }

  // Enter at the delete question, its default, keeps the line.
  void enterAtTheDeleteQuestionKeepsTheLine() {
    auto window = keyedWindow();
    play(*window, "{Up}{Up}");
    const QStringList keyed = rows(*window->mshflexEntry);
    play(*window, "{F3}");
    QCOMPARE(testsupport::lastMessage().text, QString("Are you sure to delete the request?"));
    // No answer is queued in this test, so the question is settled by its default button. With Yes
    // as the default, a stray Enter would delete the line.
    QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
    QCOMPARE(rows(*window->mshflexEntry), keyed);
  }

  // F3 is the Delete button: it asks first.
  void f3AsksBeforeDeleting() {
    auto window = keyedWindow();
    play(*window, "{Up}{Up}");
    QCOMPARE(window->mshflexEntry->row(), 1);
    const QStringList keyed = rows(*window->mshflexEntry);
    testsupport::queueAnswers({ui::Answer::No});
    play(*window, "{F3}");
    QCOMPARE(testsupport::lastMessage().text, QString("Are you sure to delete the request?"));
    QCOMPARE(rows(*window->mshflexEntry), keyed);
    testsupport::queueAnswers({ui::Answer::Yes});
    play(*window, "{F3}");
    // The old second line moves up and is renumbered from 2 to 1, and the empty line follows as 2.
    QCOMPARE(rows(*window->mshflexEntry),
             (QStringList{" 1|10012|FERROUS SULFATE 325 MG TABLET|OD|2|7||0|3.5|Y", " 2|||||||||"}));
    // The keys go on from the code of the line now in its place.
    QVERIFY(window->txtEntry->isVisible());
    QCOMPARE(window->mshflexEntry->row(), 1);
    QCOMPARE(window->mshflexEntry->col(), 1);
    // Row 2 is the empty bottom line. The key goes to the grid itself this time, and the refusal
    // comes without a question, so no answer is queued.
    window->mshflexEntry->setRow(2);
    QTest::keyClick(window->mshflexEntry, Qt::Key_F3);
    QCOMPARE(testsupport::lastMessage().text, QString("Row cannot be deleted because there are no entries yet."));
    QCOMPARE(rows(*window->mshflexEntry).size(), 2);
  }

  // Two saves of one nurse for one stay within the same second: each form
  // prints the lines of its own save.
  void eachSavePrintsItsOwnLines() {
    // With the clock fixed, the two saves share nurse, stay and request time. A form that chose
    // its lines by those values would print both items, while one line per form is expected.
    f_->db.driver().setClock([] { return QDateTime(QDate(2026, 12, 12), QTime(10, 0, 0)); });
    ReportRecording recording;
    for (const char* keys : {"10011{Enter}OD{Enter}", "10012{Enter}OD{Enter}"}) {
      auto window = f_->openWindow("2612006");
      play(*window, keys);
      acceptDoctor();
      answerValidation(true);
      window->cmdMedOption[0]->click();
      QCOMPARE(window->result(), int(QDialog::Accepted));
    }
    QCOMPARE(logBook("2612006").size(), 2);
    const QList<ShownReport> shown = shownReports();
    QCOMPARE(shown.size(), 2);
    for (int save = 0; save < 2; ++save) {
      const QList<QVariantList> given = shown[save].givenRows.value(QString());
      QCOMPARE(given.size(), 1);
      // Value 1 of a printed row is the item code, so the first form must hold 10011 and the
      // second 10012.
      QCOMPARE(given[0].value(1).toString(), QString(save == 0 ? "10011" : "10012"));
    }
  }

  // The quantity is looked for in the written window's own Quantity column.
  void writtenWindowRefusesAMissingQuantity() {
    auto entry = f_->openWindow("2612006", pharmacy::PharmacyRouteRequestRules());
    play(*entry, "10011{Enter}BID{Enter}IM{Enter}");
    // Column 5 is the quantity in this layout. Column 4 still holds IM, so a check that used the
    // plain window's column would find text there and let the line through.
    entry->mshflexEntry->setTextMatrix(1, 5, QString());
    entry->cmdMedOption[0]->click();
    QCOMPARE(testsupport::lastMessage().text,
             QString("Please enter quantity to request for MEFENAMIC ACID 500 MG CAPSULE."));
    QVERIFY(logBook("2612006").isEmpty());
  }

  // Blanks around a code are ignored in the lookup. An item without a recorded route and an item
  // not on file give the same empty answer, so a caller cannot tell the two apart by the result.
  void routeOfAnItem_data() {
    QTest::addColumn<QString>("itemId");
    QTest::addColumn<QString>("route");
    QTest::newRow("recorded") << "PH00210"
                              << "IM";
    QTest::newRow("code with blanks") << " PH00125  "
                                      << "IV";
    QTest::newRow("no route recorded") << "CS00310"
                                       << "";
    QTest::newRow("not on file") << "99999"
                                 << "";
  }
  void routeOfAnItem() {
    QFETCH(QString, itemId);
    QFETCH(QString, route);
    QCOMPARE(pharmacy::Get_Route(f_->context, itemId), route);
  }

  void failedLineLeavesNothing() {
    // The trigger rejects the ferrous sulfate line, which is keyed second. In SQLite, RAISE(ABORT)
    // undoes just the failing statement, so the empty log book expected below shows that the save
    // itself takes back the mefenamic acid line written before it.
    f_->db.driver().runNative(
        "CREATE TRIGGER STATION.tgFailFerrous BEFORE INSERT ON tbNurseCommunicationFile "
        "WHEN NEW.ItemID = '10012' BEGIN SELECT RAISE(ABORT, 'The disk is full'); END",
        {});
    auto window = keyedWindow();
    const QStringList keyed = rows(*window->mshflexEntry);
    acceptDoctor();
    answerValidation(true);
    ReportRecording recording;
    window->cmdMedOption[0]->click();

    QVERIFY(testsupport::lastMessage().text.startsWith("Error While Saving Pharmacy Requests  "));
    QVERIFY(testsupport::lastMessage().text.contains("The disk is full"));
    QVERIFY(logBook("2612006").isEmpty());
    // The window stays open with its lines as keyed, so the nurse can try again without entering
    // them anew, and no form is shown for a request that was not stored.
    QVERIFY(window->isVisible());
    QCOMPARE(rows(*window->mshflexEntry), keyed);
    QVERIFY(shownReports().isEmpty());
  }

  void nobodySignsNothingIsSent() {
    auto window = keyedWindow();
    acceptDoctor();
    answerValidation(false);
    // Refusing the validation leads to one more question, whether to save after all. The queued No
    // answers it and leaves the window open with nothing sent.
    testsupport::queueAnswers({ui::Answer::No});
    window->cmdMedOption[0]->click();
    QCOMPARE(testsupport::lastMessage().text,
             QString("Entered request(s) will not be saved! \r\nDo you want to save and send the request(s)?"));
    QVERIFY(logBook("2612006").isEmpty());
    QVERIFY(window->isVisible());
  }

  // Save refuses before any dialog: the grid, the stay's gates.
  void saveRefuses_data() {
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("cells");  // row,col=text written straight into the grid, ";" between cells
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing keyed") << "2612006"
                                   << ""
                                   << ""
                                   << "Please enter medicines to request.";
    // Entering a code fills in a dosage by default, as the next case shows by getting as far as
    // the quantity message. The cell is therefore blanked by hand to reach the dosage check.
    QTest::newRow("a line without dosage") << "2612006"
                                           << "10011{Enter}"
                                           << "1,3="
                                           << "Please provide dosage for MEFENAMIC ACID 500 MG CAPSULE.";
    QTest::newRow("a line without quantity") << "2612006"
                                             << "10011{Enter}"
                                             << ""
                                             << "Please enter quantity to request for MEFENAMIC ACID 500 MG CAPSULE.";
    QTest::newRow("a frequency that is no whole number") << "2612006"
                                                         << "10011{Enter}"
                                                         << "1,4=1.5"
                                                         << "You are only allowed to enter whole number for quantity.";
    // Each amount is kept; their sum is past what the form can total.
    QTest::newRow("lines adding up past the money range")
        << "2612006"
        << "10011{Enter}BID{Enter}{Enter}AFTER MEALS{Enter}{Enter}10012{Enter}OD{Enter}2{Enter}{Enter}y{Enter}"
        << "1,5=899999999999991;2,5=899999999999991"
        << "The amounts add up to more than one request form can total (922,337,203,685,477.5807), so it could not "
           "be printed. Nothing was saved. Please put the lines on more than one request form.";
    // The grid is empty in this case and the next, yet the expected message is about the stay and
    // not about missing medicines. The state of the stay is thus tested before the content of the
    // grid.
    QTest::newRow("pharmacy cleared") << "2612009"
                                      << ""
                                      << ""
                                      << "Patient is already cleared by (Pharmacy Department). If you have requests "
                                         "to make, notify the Billing staff immediately for further instructions.";
    QTest::newRow("account closed") << "2612005"
                                    << ""
                                    << ""
                                    << "The patient's account has already been closed. \r\n\r\nIf you have "
                                       "transactions to make, please notify the Billing staff immediately for "
                                       "further instructions.";
  }

  void saveRefuses() {
    QFETCH(QString, idNum);
    QFETCH(QString, keys);
    QFETCH(QString, cells);
    QFETCH(QString, message);
    auto window = f_->openWindow(idNum);
    play(*window, keys);
    // Cells are written directly, past the checks made while keying, so that the save has to find
    // the fault. In the case about the money range each amount of 899,999,999,999,991 is below the
    // limit, but the two make 1,799,999,999,999,982.
    for (const QString& cell : cells.split(';', Qt::SkipEmptyParts)) {
      const QString at = cell.section('=', 0, 0);
      window->mshflexEntry->setTextMatrix(at.section(',', 0, 0).toInt(), at.section(',', 1).toInt(),
                                          cell.section('=', 1));
    }
    // No doctor or validation answer is prepared, since each of these saves has to stop before
    // those dialogs.
    window->cmdMedOption[0]->click();
    QCOMPARE(testsupport::lastMessage().text, message);
    QVERIFY(logBook(idNum).isEmpty());
    QVERIFY(window->isVisible());
  }

  // F6 on the chart opens the window for the chart's patient, whoever the
  // patient list picked since.
  void f6SendsForTheChartsPatient() {
    f_->context.CurrentPatientType = "I";
    frmFinal& chart = f_->openChart("0041201", "2612001");
    f_->context.CurrentPatientType = "O";
    f_->context.CurrentHospNum = "0041206";
    QString caption;
    // The window is opened by the chart, so the test works on it from inside this handler. The
    // caption is only stored here and compared later, because QCOMPARE expands to a bare return,
    // which a lambda returning a value cannot contain.
    testsupport::onDialog("frmPHEntry", [&caption](QDialog& d) {
      auto& window = dynamic_cast<RequestEntryWindow&>(d);
      caption = window.windowTitle();
      play(window, "10011{Enter}OD{Enter}");
      acceptDoctor();
      answerValidation(true);
      window.cmdMedOption[0]->click();
      return d.result();
    });
    ReportRecording recording;
    // 117 is the key code of F6.
    int key = 117;
    chart.Form_KeyDown(key, 0);
    QCOMPARE(caption, QString("Pharmacy Request Entry"));
    const QStringList lines = logBook("2612001");
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].section('|', 0, 3), QString("0041201|2612001|I|10011"));
    QVERIFY(logBook("2612006").isEmpty());
  }

  // The supply window: its lines go to central supply with their STAT cells.
  void supplySaveSendsTheLines() {
    auto window = f_->openWindow("2612006", pharmacy::SupplyRequestRules());
    // The supply window asks for no dosage: the quantity follows the code directly, then remarks
    // and STAT. Twelve swabs at 7.5 make 90, and the bare Enter for the catheter accepts a
    // quantity of 1.
    play(*window, "20052{Enter}12{Enter}{Enter}y{Enter}20041{Enter}{Enter}{Enter}{Enter}");
    QCOMPARE(rows(*window->mshflexEntry), (QStringList{" 1|20052|ALCOHOL SWAB||12|90||7.5|Y",
                                                       " 2|20041|URINARY CATHETER FR 16||1|95||95|N", " 3||||||||"}));
    acceptDoctor();
    answerValidation(true);
    ReportRecording recording;
    window->cmdMedOption[0]->click();

    QCOMPARE(window->result(), int(QDialog::Accepted));
    // Supply lines are stored in the same table under revenue code CS, so the default PH filter of
    // logBook() would not return them.
    const QStringList lines = logBook("2612006", "CS");
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0].section('|', 3, 7), QString("20052|90|12||"));
    QCOMPARE(lines[0].section('|', 16, 17), QString("Y|0"));
    QCOMPARE(lines[1].section('|', 16, 17), QString("N|0"));
    QCOMPARE(shownReports().value(0).caption, QString("CSSR REQUEST FORM"));
    QCOMPARE(shownReports().value(0).parameters.value(8), QVariant("CS"));
  }

  void supplySaveRefuses_data() {
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing keyed") << "2612006"
                                   << "Please enter supplies to request.";
    // This grid is empty too, so the discharge notice has to come before the check for missing
    // supplies.
    QTest::newRow("final notice") << "2612009"
                                  << "Final discharge order was already sent for NAVARRO, CECILIA";
  }

  void supplySaveRefuses() {
    QFETCH(QString, idNum);
    QFETCH(QString, message);
    auto window = f_->openWindow(idNum, pharmacy::SupplyRequestRules());
    window->cmdMedOption[0]->click();
    // Only the start of the message is compared, and the full text is printed if it differs.
    QVERIFY2(testsupport::lastMessage().text.startsWith(message), qPrintable(testsupport::lastMessage().text));
    QVERIFY(logBook(idNum, "CS").isEmpty());
  }

  void deleteAsksAndRenumbers() {
    auto window = keyedWindow();
    window->mshflexEntry->setRow(1);
    testsupport::queueAnswers({ui::Answer::Yes});
    // cmdMedOption[2] is the Delete button. It asks the same question as F3, so the Yes has to be
    // queued before the click.
    window->cmdMedOption[2]->click();
    QCOMPARE(rows(*window->mshflexEntry),
             (QStringList{" 1|10012|FERROUS SULFATE 325 MG TABLET|OD|2|7||0|3.5|Y", " 2|||||||||"}));
    window->mshflexEntry->setRow(2);
    // On the empty line the button refuses at once with the message F3 gives there.
    window->cmdMedOption[2]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Row cannot be deleted because there are no entries yet."));
  }
};

// Q_OBJECT is used in a .cpp file, so the moc output has to be included here, after the full class
// definition. Without it the class's meta-object code would be missing at link time.
STATION_TEST(PharmacySaveTest);
#include "PharmacySaveTest.moc"
