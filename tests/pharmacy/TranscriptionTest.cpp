/*
 * Drives the transcription entry window and the status list with keystrokes and clicks against a
 * fixture database, then compares what the grid shows, which message came up and what was stored.
 * Each test starts from a new fixture, so the demo note and the next number 1042 are the same
 * starting point every time. Tests set up data or settings through the fixture, open a window,
 * play keys into its edit box, and read back through the small helpers at the top of the class.
 * Methods ending in _data feed the rows of the test with the same name. Expected rows are strings
 * joined by '|', so a value's position in the string tells which column it belongs to.
 */
#include "GridRows.h"
#include "PharmacyFixture.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "TextArrival.h"

#include "TranscriptionSave.h"
#include "frmFinal.h"
#include "frmPharmacyRequest.h"
#include "frmTranscription.h"
#include "frmTranscriptionStatus.h"
#include "ui/EntryGridEditor.h"
#include "ui/FlexGrid.h"

#include <QPushButton>

using pharmacy::frmTranscription;
using pharmacy::frmTranscriptionStatus;

namespace {

// Columns 1 to 8 of every data row.
QStringList cells(const ui::FlexGrid& grid) {
  // Column 0 holds the line number and is cut off here. The rest reads code, description, dosage,
  // quantity, amount, remarks, generic flag, unit price: "10011|...|BID|2|25.5||0|12.75" is 2 at
  // 12.75 each. An empty line gives seven bars.
  QStringList all;
  for (const QString& row : testsupport::gridRows(grid, 8)) all << row.section('|', 1);
  return all;
}

}  // namespace

// Transcription notes on the demo hospital for REYES (2612001, attending doctor
// 1001, room LR-1), whose note AS1041 holds an open, a revoked and a processed
// line; AS1042 is the next number. Mefenamic acid (10011) costs 12.75, ferrous
// sulfate (10012) 3.50, ranitidine (10031) is inactive; 5002 is the generic
// mefenamic acid.
class TranscriptionTest : public QObject {
  Q_OBJECT
  std::unique_ptr<PharmacyFixture> f_;
  // Handed to the rules of every window opened in one test, so that a second window knows whether
  // a lookup has already happened. A new flag per test keeps one test's lookup from changing how
  // the next test's cursor moves.
  std::shared_ptr<bool> lookupSeen_;

  // The window is shown because several tests check its visibility, and it works on the fixture's
  // context, so it must be destroyed before the fixture. Callers keep it in a local variable,
  // which ends before cleanup runs.
  std::unique_ptr<frmTranscription> openWindow(const QString& idNum = "2612001") {
    WindowArgs args;
    args.caption = "Transcription Request Entry";
    args.patient = f_->patient(idNum);
    auto window = std::make_unique<frmTranscription>(f_->context, args, pharmacy::TranscriptionRules(lookupSeen_));
    window->show();
    return window;
  }

  // Holds the number the next note will take, not the last one used: it reads 1042 before the
  // first save, that save is numbered AS1042, and the counter then reads 1043.
  qlonglong counter() {
    return f_->connection().open("SELECT AssessmentNum FROM BILLING..tbAssessmentNum").field(0).value().toLongLong();
  }

  // The stay's saved lines other than the demo's note, as the procedure stored them.
  QStringList savedLines(const QString& idNum = "2612001") {
    QStringList lines;
    // Callers pick values by position, so the order of the selected columns and the loop's 20 must
    // change together. Counting from 0, ItemID is 3, Amount 4, Quantity 5, Dosage 6, Description
    // 13 and AssessNum 17; section('|', 3, 5) therefore gives item, amount and quantity. Sorting
    // by TransNum makes the rows comparable with the order of the grid.
    for (db::Recordset r = f_->connection().open(
             "SELECT HospNum, IDNum, PatientType, ItemID, Amount, Quantity, Dosage, SectionID, RevenueID, DoctorID, "
             "OtherInfo, UserID, Remarks, Description, StationID, Transcribed, IsGeneric, AssessNum, RoomID, Status "
             "FROM STATION..tbNurseTranscription WHERE IDNum = ? AND AssessNum <> 'AS1041' ORDER BY TransNum",
             {idNum});
         !r.eof(); r.moveNext()) {
      QStringList values;
      for (int i = 0; i < 20; ++i) values << r.field(i).toString();
      lines << values.join('|');
    }
    return lines;
  }

  // Five complete lines as a nurse keys them where drugs go by generic name: three
  // drugs complete at once, two generics with dosage and quantity.
  std::unique_ptr<frmTranscription> fiveLines() {
    // With the setting at 1 a drug code is complete after one Enter, but the cursor stays in the
    // dosage column, so {Down}{Home} is needed to reach the code column of the next line. A
    // generic line instead walks through dosage, quantity and remarks, and the Enter in remarks
    // leads on to the next line.
    f_->settingIn("PATIENT_DATA..tbHospitalInfo", "Bygeneric", 1);
    auto window = openWindow();
    play(*window, "10011{Enter}{Down}{Home}");
    play(*window, "5002{Enter}TID{Enter}{Enter}AFTER MEALS{Enter}");
    play(*window, "10012{Enter}{Down}{Home}");
    play(*window, "5001{Enter}OD{Enter}{Enter}{Enter}");
    play(*window, "10051{Enter}");
    return window;
  }

 private slots:
  // Qt Test calls this before every test method and again before every data row, so rows of one
  // table cannot see each other's saved lines, settings or lookup flag.
  void init() {
    f_ = std::make_unique<PharmacyFixture>();
    lookupSeen_ = std::make_shared<bool>(false);
  }
  void cleanup() { f_.reset(); }

  // What Enter in the code, dosage and quantity columns writes into the first line.
  void lookup_data() {
    // The rows column lists the whole grid: a trailing "|||||||" means the line counted as
    // complete and a new empty one was added, and its absence means the line still waits for
    // input. The col column is where the cursor ends: 1 code, 2 description, 3 dosage, 4 quantity,
    // 6 remarks.
    QTest::addColumn<bool>("byGeneric");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("col");

    // A generic has no price, so amount and unit price are 0 and the generic flag is 1. It still
    // waits for a dosage, and no empty line follows yet.
    QTest::newRow("generic code") << true << "5002{Enter}" << QStringList{"5002|MEFENAMIC ACID(NSAID)|||0||1|0"} << ""
                                  << 3;
    QTest::newRow("generic line keeps amount 0")
        << true << "5002{Enter}BID{Enter}4{Enter}" << QStringList{"5002|MEFENAMIC ACID(NSAID)|BID|4|0||1|0", "|||||||"}
        << "" << 6;
    // The same code behaves differently under the two settings. By generic name it gets PRN and
    // quantity 1 at once and its flag stays empty; otherwise, as in the next row, dosage and
    // quantity stay empty and the flag is 0.
    QTest::newRow("drug by generic: PRN and 1, complete")
        << true << "10011{Enter}" << QStringList{"10011|MEFENAMIC ACID 500 MG CAPSULE|PRN|1|12.75|||12.75", "|||||||"}
        << "" << 3;
    QTest::newRow("drug waits for dosage")
        << false << "10011{Enter}" << QStringList{"10011|MEFENAMIC ACID 500 MG CAPSULE|||12.75||0|12.75"} << "" << 3;
    // BID stands for a quantity of 2, so the amount becomes 2 x 12.75 = 25.5 before any quantity
    // is typed.
    QTest::newRow("dosage writes frequency, the amount follows it")
        << false << "10011{Enter}BID{Enter}"
        << QStringList{"10011|MEFENAMIC ACID 500 MG CAPSULE|BID|2|25.5||0|12.75", "|||||||"} << "" << 4;
    QTest::newRow("quantity prices the line")
        << false << "10011{Enter}BID{Enter}3{Enter}"
        << QStringList{"10011|MEFENAMIC ACID 500 MG CAPSULE|BID|3|38.25||0|12.75", "|||||||"} << "" << 6;
    QTest::newRow("fractional quantity") << false << "10012{Enter}OD{Enter}2.5{Enter}"
                                         << QStringList{"10012|FERROUS SULFATE 325 MG TABLET|OD|2.5|8.75||0|3.5",
                                                        "|||||||"}
                                         << "" << 6;
    QTest::newRow("a fraction stays as typed, priced at its value")
        << false << "10012{Enter}OD{Enter}1/2{Enter}"
        << QStringList{"10012|FERROUS SULFATE 325 MG TABLET|OD|1/2|1.75||0|3.5", "|||||||"} << "" << 6;
    // The refused 0 does not reach the line: quantity 2 and amount 25.5 from BID remain, and the
    // cursor stays in the quantity column for another try.
    QTest::newRow("quantity 0 refused") << false << "10011{Enter}BID{Enter}0{Enter}"
                                        << QStringList{"10011|MEFENAMIC ACID 500 MG CAPSULE|BID|2|25.5||0|12.75",
                                                       "|||||||"}
                                        << "Quantity should be greater than zero!" << 4;
    QTest::newRow("unknown code") << true << "99999{Enter}" << QStringList{"|||||||"} << "Code Not Exists!" << 1;
    QTest::newRow("inactive drug") << false << "10031{Enter}" << QStringList{"|||||||"}
                                   << "Record is inactive...please reenter..." << 1;
    QTest::newRow("unknown dosage") << false << "10011{Enter}XYZ{Enter}"
                                    << QStringList{"10011|MEFENAMIC ACID 500 MG CAPSULE|||12.75||0|12.75"}
                                    << "Dosage Code Does not Exist !" << 3;
    // No drug is looked up here and the line stays empty. The cursor stops at the description
    // because the flag is still false; firstLookupKeepsTheDescriptionForLaterNotes covers the
    // other case, where it goes on to column 3.
    QTest::newRow("00 moves on to the description") << true << "00{Enter}" << QStringList{"|||||||"} << "" << 2;
  }
  void lookup() {
    QFETCH(bool, byGeneric);
    QFETCH(QString, keys);
    // Set before the window opens, so that the lookup runs under the setting named in the data
    // row.
    f_->settingIn("PATIENT_DATA..tbHospitalInfo", "Bygeneric", byGeneric ? 1 : 0);
    auto window = openWindow();
    play(*window, keys);
    QTEST(cells(*window->mshflexEntry), "rows");
    QTEST(testsupport::lastMessage().text, "message");
    QTEST(window->mshflexEntry->col(), "col");
    // The edit box must still be there after a refusal as well as after an accepted entry, or the
    // nurse could not go on typing.
    QVERIFY(window->txtEntry->isVisible());
  }

  // A drug keyed over a priced line is charged at the quantity the line keeps,
  // on screen and as saved.
  void drugKeyedOverAPricedLine() {
    f_->settingIn("PATIENT_DATA..tbHospitalInfo", "Bygeneric", 0);
    auto window = openWindow();
    play(*window, "10011{Enter}BID{Enter}4{Enter}");
    QCOMPARE(cells(*window->mshflexEntry).value(0), QString("10011|MEFENAMIC ACID 500 MG CAPSULE|BID|4|51||0|12.75"));
    // The tests moves the grid's cursor directly instead of by keys, so it calls EnterCell itself
    // to bring the edit box to that cell. Selecting the old text makes the typed code replace
    // 10011 rather than add to it.
    window->mshflexEntry->setRow(1);
    window->mshflexEntry->setCol(1);
    window->editor().EnterCell();
    window->txtEntry->selectAll();
    play(*window, "10012{Enter}");
    // Dosage BID and quantity 4 stay, while description and unit price change: 4 x 12.75 = 51
    // becomes 4 x 3.50 = 14.
    QCOMPARE(cells(*window->mshflexEntry).value(0), QString("10012|FERROUS SULFATE 325 MG TABLET|BID|4|14||0|3.5"));
    window->cmdMedOption[0]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("DATA Successfully Save!!"));
    QCOMPARE(savedLines().value(0).section('|', 3, 5), QString("10012|14|4"));
  }

  void sameDrugIsRefusedAndTheBoxEmptied() {
    f_->settingIn("PATIENT_DATA..tbHospitalInfo", "Bygeneric", 0);
    auto window = openWindow();
    // The Enters after BID accept quantity 2 and empty remarks, which brings the cursor to the
    // code column of the second line, where the same code is keyed again.
    play(*window, "10011{Enter}BID{Enter}{Enter}{Enter}10011{Enter}");
    QCOMPARE(testsupport::lastMessage().text, QString("Can't Request the Same Medicine!"));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::None);
    QCOMPARE(window->txtEntry->text(), QString());
    QCOMPARE(cells(*window->mshflexEntry).last(), QString("|||||||"));
    // Generic codes may repeat.
    f_->settingIn("PATIENT_DATA..tbHospitalInfo", "Bygeneric", 1);
    auto generic = openWindow();
    play(*generic, "5002{Enter}OD{Enter}{Enter}{Enter}5002{Enter}");
    QCOMPARE(cells(*generic->mshflexEntry).value(1), QString("5002|MEFENAMIC ACID(NSAID)|||0||1|0"));
  }

  // After one lookup the description is the lookup's in every later note too.
  void firstLookupKeepsTheDescriptionForLaterNotes() {
    {
      // The inner block destroys the first window before the second opens, so what carries over is
      // the shared flag and not anything in the window.
      auto first = openWindow();
      play(*first, "10011{Enter}");
    }
    auto later = openWindow();
    play(*later, "00{Enter}");
    QCOMPARE(later->mshflexEntry->col(), 3);
  }

  // Five lines under one number: the counter rises by one, each line's 20 values
  // reach the procedure as keyed, apostrophes too.
  void saveWritesEveryLineUnderOneNumber() {
    const ChartPatient chart = f_->patient("2612001");
    // The chart was read before the doctor changed: the note takes the stay's own.
    f_->run("UPDATE PATIENT_DATA..tbPatient SET AttendingDoctor1 = '1002' WHERE IDNum = '2612001'");
    // The doubled quotes are SQL's way to write one apostrophe, so the name holds D'ANGELO'S. The
    // update has to come before fiveLines, because the lookup of 10012 copies the description into
    // the grid.
    f_->run("UPDATE INVENTORY..tbInvMaster SET Description = 'D''ANGELO''S FERROUS SULFATE' WHERE ItemID = '10012'");
    auto window = fiveLines();
    QCOMPARE(chart.AttendingDoctor1Code, QString("1001"));
    window->cmdMedOption[0]->click();

    QCOMPARE(window->result(), int(QDialog::Accepted));
    QCOMPARE(window->txtAssessment->text(), QString("AS1042"));
    QCOMPARE(testsupport::lastMessage().text, QString("DATA Successfully Save!!"));
    QCOMPARE(counter(), 1043);
    const QStringList lines = savedLines();
    QCOMPARE(lines.size(), 5);
    // A drug completed at once is saved with quantity 1, dosage PRN and an empty generic flag. The
    // generic below it has amount 0, quantity 3 from TID, its remarks and flag 1. The doctor is
    // 1002, as updated above.
    QCOMPARE(lines[0], QString("0041201|2612001|I|10011|12.75|1|PRN| |PH|1002| |DR01||MEFENAMIC ACID 500 MG "
                               "CAPSULE|DR|Y||AS1042|LR-1|"));
    QCOMPARE(lines[1], QString("0041201|2612001|I|5002|0|3|TID| |PH|1002| |DR01|AFTER MEALS|MEFENAMIC ACID(NSAID)|DR|Y|"
                               "1|AS1042|LR-1|"));
    QCOMPARE(lines[2].section('|', 3, 6), QString("10012|3.5|1|PRN"));
    QCOMPARE(lines[2].section('|', 13, 13), QString("D'ANGELO'S FERROUS SULFATE"));
    for (const QString& line : lines) QCOMPARE(line.section('|', 17, 17), QString("AS1042"));
  }

  // What the dosage or the quantity leaves in the cell is what is saved and priced.
  void theSavedAmountFollowsTheQuantityShown_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("saved");  // item, amount, quantity, dosage
    QTest::newRow("quantity from the dosage") << "10011{Enter}BID{Enter}"
                                              << "10011|25.5|2|BID";
    QTest::newRow("a fraction typed") << "10012{Enter}OD{Enter}1/2{Enter}"
                                      << "10012|1.75|1/2|OD";
    // The quantity is stored with a leading zero, and the amount keeps three decimals: 0.25 x 3.50
    // = 0.875.
    QTest::newRow("two decimals typed") << "10012{Enter}OD{Enter}.25{Enter}"
                                        << "10012|0.875|0.25|OD";
  }
  void theSavedAmountFollowsTheQuantityShown() {
    QFETCH(QString, keys);
    QFETCH(QString, saved);
    auto window = openWindow();
    play(*window, keys);
    window->cmdMedOption[0]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("DATA Successfully Save!!"));
    const QStringList lines = savedLines();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].section('|', 3, 6), saved);
  }

  // A quantity is saved as the nurse keyed it, however it arrived, and priced at
  // its value: half a tablet is never sent as one. Ferrous sulfate costs 3.50,
  // its dosage OD gives the line a quantity of 1 first.
  void aQuantityIsSavedAsKeyedAndPricedAtItsValue_data() {
    // The arrival column names how the text gets into the box: typed, pasted in one of three ways,
    // or dropped. Text that does not come as single key presses must meet the same check at Enter.
    QTest::addColumn<QString>("arrival");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("after");  // keys after the quantity's Enter
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("saved");  // item | amount | quantity
    const QString notAFraction = "Quantity should be a number or a fraction of whole numbers such as 1/2!";
    const QString notAboveZero = "Quantity should be greater than zero!";
    QTest::newRow("a half") << "typed"
                            << "1/2"
                            << ""
                            << ""
                            << "10012|1.75|1/2";
    // 3.50 / 3 is 1.16666..., and the saved amount is rounded to four decimals, 1.1667. The
    // fraction itself is stored as text, so no precision is lost in the quantity.
    QTest::newRow("a third, to the last decimal") << "typed"
                                                  << "1/3"
                                                  << ""
                                                  << ""
                                                  << "10012|1.1667|1/3";
    QTest::newRow("two thirds") << "menu Paste"
                                << "2/3"
                                << ""
                                << ""
                                << "10012|2.3333|2/3";
    QTest::newRow("three quarters") << "typed"
                                    << "3/4"
                                    << ""
                                    << ""
                                    << "10012|2.625|3/4";
    QTest::newRow("a quarter dropped") << "dropped"
                                       << "1/4"
                                       << ""
                                       << ""
                                       << "10012|0.875|1/4";
    QTest::newRow("a half pasted") << "Ctrl+V"
                                   << "1/2"
                                   << ""
                                   << ""
                                   << "10012|1.75|1/2";
    QTest::newRow("above one") << "Shift+Insert"
                               << "3/2"
                               << ""
                               << ""
                               << "10012|5.25|3/2";
    QTest::newRow("a whole over one") << "typed"
                                      << "2/1"
                                      << ""
                                      << ""
                                      << "10012|7|2/1";
    QTest::newRow("a half as a decimal") << "typed"
                                         << ".5"
                                         << ""
                                         << ""
                                         << "10012|1.75|0.5";
    QTest::newRow("decimals") << "typed"
                              << "2.5"
                              << ""
                              << ""
                              << "10012|8.75|2.5";
    QTest::newRow("whole") << "typed"
                           << "10"
                           << ""
                           << ""
                           << "10012|35|10";
    // Three Homes step back from remarks over quantity and dosage to the code. The new drug keeps
    // the half and is priced with it: 12.75 / 2 = 6.375.
    QTest::newRow("another drug keyed over the half") << "typed"
                                                      << "1/2"
                                                      << "{Home}{Home}{Home}10011{Enter}"
                                                      << ""
                                                      << "10011|6.375|1/2";
    // A refused quantity leaves the line as the dosage OD made it, quantity 1 at 3.50, and the
    // save afterwards still succeeds with those values.
    QTest::newRow("over nothing") << "typed"
                                  << "1/0"
                                  << "" << notAFraction << "10012|3.5|1";
    // This is a well-formed fraction whose value is zero, so it gets the message about zero and
    // not the one about the form of a fraction.
    QTest::newRow("nothing over") << "typed"
                                  << "0/2"
                                  << "" << notAboveZero << "10012|3.5|1";
    QTest::newRow("no denominator") << "typed"
                                    << "1/"
                                    << "" << notAFraction << "10012|3.5|1";
    QTest::newRow("no numerator") << "typed"
                                  << "/2"
                                  << "" << notAFraction << "10012|3.5|1";
    QTest::newRow("two slashes") << "typed"
                                 << "1//"
                                 << "" << notAFraction << "10012|3.5|1";
    QTest::newRow("a decimal over nothing") << "Ctrl+V"
                                            << ".5/"
                                            << "" << notAFraction << "10012|3.5|1";
  }
  void aQuantityIsSavedAsKeyedAndPricedAtItsValue() {
    QFETCH(QString, arrival);
    QFETCH(QString, quantity);
    QFETCH(QString, after);
    QFETCH(QString, message);
    QFETCH(QString, saved);
    auto window = openWindow();
    play(*window, "10012{Enter}OD{Enter}");
    QCOMPARE(window->mshflexEntry->col(), 4);
    // The box opens on the quantity 1 that OD supplied. Backspace removes it, or the new text
    // would be mixed with that digit.
    QTest::keyClick(window->txtEntry, Qt::Key_Backspace);
    testsupport::arriveText(window->txtEntry, arrival, quantity);
    // The box takes even malformed text such as "1//" unchanged; the refusal comes at Enter.
    // Checking here shows that a wrong result later is not due to how the text arrived.
    QCOMPARE(window->txtEntry->text(), quantity);
    // Clears what was shown earlier, so that an empty expected message really means that this
    // Enter raised none.
    ui::MsgBox::clearShown();
    play(*window, "{Enter}" + after);
    QCOMPARE(testsupport::lastMessage().text, message);
    window->cmdMedOption[0]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("DATA Successfully Save!!"));
    const QStringList lines = savedLines();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].section('|', 3, 5), saved);
  }

  // Checks the values handed to the procedure without a window or a save. Code and remarks keep
  // their trailing blanks, while the generic flag is trimmed from " 1 " to "1", and the fraction
  // goes out as text. The order differs from savedLines: the time sits at position 8, before the
  // revenue code, and there is no status.
  void valuesOfOneLine() {
    const ChartPatient stay = f_->patient("2612001");
    pharmacy::RequestLine line;
    line.code = "5002 ";
    line.description = "MEFENAMIC ACID(NSAID)";
    line.frequency = "TID";
    line.quantity = "1/2";
    line.amount = "0";
    line.remarks = "DR'S ORDER ";
    line.generic = " 1 ";
    const QVariantList values =
        pharmacy::TranscriptionLineValues(stay, line, {"12/13/2026 12:00:00 AM", "DR02", "DR"}, "AS7");
    QCOMPARE(values, (QVariantList{"0041201", "2612001",     "I",
                                   "5002 ",   "0",           "1/2",
                                   "TID",     " ",           "12/13/2026 12:00:00 AM",
                                   "PH",      "1001",        " ",
                                   "DR02",    "DR'S ORDER ", "MEFENAMIC ACID(NSAID)",
                                   "DR",      "Y",           "1",
                                   "AS7",     stay.Room}));
  }

  // A line that fails leaves nothing: no line, the counter as it was, the window
  // open with its lines.
  void failedLineLeavesNothing_data() {
    QTest::addColumn<QString>("breakage");
    QTest::newRow("third line fails") << "";
    QTest::newRow("no counter row") << "DELETE FROM BILLING..tbAssessmentNum";
  }
  void failedLineLeavesNothing() {
    QFETCH(QString, breakage);
    auto window = fiveLines();
    // Column 5 is the amount, and text that is no number makes the third line fail after two lines
    // have gone before it. An empty breakage selects this case; otherwise the SQL given in the
    // data row is run.
    if (breakage.isEmpty())
      window->mshflexEntry->setTextMatrix(3, 5, "85 PESOS");
    else
      f_->run(breakage);
    // Taken after the breakage, so the comparison at the end covers the grid exactly as it was
    // when the save was tried.
    const QStringList keyed = cells(*window->mshflexEntry);
    window->cmdMedOption[0]->click();

    QVERIFY(window->isVisible());
    QCOMPARE(window->result(), int(QDialog::Rejected));
    QVERIFY(testsupport::lastMessage().text.endsWith("Please notify your IT department."));
    QCOMPARE(window->txtAssessment->text(), QString());
    QCOMPARE(savedLines(), QStringList());
    // The other case has deleted the counter row, so there is nothing left to read there.
    if (breakage.isEmpty()) QCOMPARE(counter(), 1042);
    QCOMPARE(cells(*window->mshflexEntry), keyed);
  }

  void noCompleteLineSavesNothing() {
    // With the setting at 0 the drug waits for a dosage after its code, which leaves the line
    // incomplete. The refused save must not use up a number either, so the counter stays at 1042.
    f_->settingIn("PATIENT_DATA..tbHospitalInfo", "Bygeneric", 0);
    auto window = openWindow();
    play(*window, "10011{Enter}");
    window->cmdMedOption[0]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("There is no complete line to save."));
    QVERIFY(window->isVisible());
    QCOMPARE(counter(), 1042);
    QCOMPARE(savedLines(), QStringList());
  }

  // Exit and the close box drop keyed lines only when the nurse says so.
  void closingWithKeyedLinesAsks() {
    auto window = openWindow();
    play(*window, "10011{Enter}");
    // Answers are queued before the click because the question is asked and answered during it.
    // Both ways out are covered: the Exit button with No keeps the window open, and closing the
    // window with Yes lets it go.
    testsupport::queueAnswers({ui::Answer::No});
    window->cmdMedOption[1]->click();
    QVERIFY(window->isVisible());
    QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
    testsupport::queueAnswers({ui::Answer::Yes});
    window->close();
    QVERIFY(!window->isVisible());

    auto empty = openWindow();
    empty->cmdMedOption[1]->click();
    QVERIFY(!empty->isVisible());
    // Both messages belong to the first window; the one without keyed lines closed without a
    // question.
    QCOMPARE(testsupport::messages().size(), 2);
  }

  void deleteAndF3() {
    f_->settingIn("PATIENT_DATA..tbHospitalInfo", "Bygeneric", 0);
    auto window = openWindow();
    play(*window, "10011{Enter}BID{Enter}{Enter}{Enter}10012{Enter}OD{Enter}{Enter}{Enter}");
    // The cursor stands on the empty third line after the keys, so two Ups reach the first. F3
    // empties the line but keeps its row, unlike the delete button below.
    play(*window, "{Up}{Up}{F3}");
    // The first line is emptied up to its remarks; its generic flag and price stay.
    QCOMPARE(cells(*window->mshflexEntry),
             (QStringList{"||||||0|12.75", "10012|FERROUS SULFATE 325 MG TABLET|OD|1|3.5||0|3.5", "|||||||"}));
    window->mshflexEntry->setRow(2);
    testsupport::queueAnswers({ui::Answer::Yes});
    window->cmdMedOption[2]->click();
    QCOMPARE(testsupport::lastMessage().title, QString("MESSAGE"));
    // Three rows become two and the line numbers in column 0 run from 1 again without a gap.
    QCOMPARE(testsupport::gridRows(*window->mshflexEntry, 0), (QStringList{" 1", " 2"}));
  }

  // The menu's hidden button opens the registered note for the chart's stay on
  // the pharmacy menu only.
  void menuOpensTheNoteOnThePharmacyMenu_data() {
    QTest::addColumn<QString>("revenue");
    QTest::addColumn<QString>("opened");
    QTest::newRow("pharmacy") << "PH"
                              << "2612001|PHARMACY TRANSCRIPTION NOTES";
    QTest::newRow("central supply") << "CS"
                                    << "";
  }
  void menuOpensTheNoteOnThePharmacyMenu() {
    QFETCH(QString, revenue);
    frmFinal& chart = f_->openChart("0041201", "2612001");
    WindowArgs args;
    args.values = {{"SetRevenue", revenue}};
    args.patient = chart.patient();
    args.chart = &chart;
    pharmacy::frmPharmacyRequest menu(f_->context, args);
    QString opened;
    // The handler stands in for the user: it notes the stay and title of the opened dialog, then
    // closes it with Rejected. For central supply none is set, and the text must stay empty
    // because no note opens.
    if (revenue == "PH")
      testsupport::onDialog("frmTranscription", [&opened](QDialog& d) {
        auto& note = dynamic_cast<frmTranscription&>(d);
        opened = note.txtId->text() + "|" + note.windowTitle();
        return int(QDialog::Rejected);
      });
    menu.cmdRequest_Click(0);
    QTEST(opened, "opened");
  }

  // ---- the status list

  void statusListsTheStaysLines() {
    WindowArgs args;
    args.patient = f_->patient("2612001");
    frmTranscriptionStatus status(f_->context, args);
    QCOMPARE(testsupport::gridRows(*status.MSHFlexAssess, 7).size(), 3);
    // Index 1 is the second data row, the revoked line of the demo note. The first two columns are
    // skipped, so the comparison starts at the patient's name.
    QCOMPARE(testsupport::gridRows(*status.MSHFlexAssess, 7)[1].section('|', 2),
             QString("REYES, MARIA LOURDES|5002|MEFENAMIC ACID(NSAID)|AS1041|0|REVOKED"));
    QVERIFY(status.cmdOption[0]->isEnabled());

    // For this stay the list has nothing to revoke, so both the button and the grid are disabled.
    args.patient = f_->patient("2612006");
    frmTranscriptionStatus none(f_->context, args);
    QVERIFY(!none.cmdOption[0]->isEnabled());
    QVERIFY(!none.MSHFlexAssess->isEnabled());
  }

  void revoke_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("told");  // what follows the question; "" nothing
    // The blanks around the word show that the check ignores them, and that a refused revoke
    // leaves the stored text as it was, blanks included.
    QTest::newRow("revoked") << " REVOKED " << false << "Can't Revoke this Transcription! It is already been REVOKED.."
                             << " REVOKED "
                             << "";
    QTest::newRow("processed") << "ORDERED C1050D" << false
                               << "Can't Revoke this Transcription! It is already been PROCESSED BY the PHARMACY.."
                               << "ORDERED C1050D"
                               << "";
    QTest::newRow("open") << "" << true << "Are you sure to revoke?"
                          << "REVOKED"
                          << "";

    // Not the pharmacy's mark: asked, but the database keeps a line that is not open, and says so.
    QTest::newRow("small letters") << "or later" << true << "Are you sure to revoke?"
                                   << "or later"
                                   << "Nothing was revoked: the line has been processed or revoked meanwhile.";
  }
  // Enter at the question, its default, revokes nothing.
  void enterAtTheRevokeQuestionRevokesNothing() {
    // An open line has an empty status, which is what lets the click reach the question. No answer
    // is queued, so the question ends on its default, No.
    f_->run("UPDATE STATION..tbNurseTranscription SET Status = '' WHERE ItemID = 'PH00210'");
    WindowArgs args;
    args.patient = f_->patient("2612001");
    frmTranscriptionStatus window(f_->context, args);
    window.MSHFlexAssess->setRow(1);
    window.cmdOption[0]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Are you sure to revoke?"));
    QCOMPARE(testsupport::lastMessage().defaultButton, ui::Answer::No);
    QCOMPARE(f_->connection()
                 .open("SELECT Status FROM STATION..tbNurseTranscription WHERE ItemID = 'PH00210'")
                 .text("Status"),
             QString(""));
  }

  void revoke() {
    QFETCH(QString, status);
    QFETCH(bool, asks);
    QFETCH(QString, after);
    // The status is written before the window is built, so the list loads it. Row 1 of the list is
    // the line for PH00210.
    f_->run("UPDATE STATION..tbNurseTranscription SET Status = ? WHERE ItemID = 'PH00210'", {status});
    WindowArgs args;
    args.patient = f_->patient("2612001");
    frmTranscriptionStatus window(f_->context, args);
    window.MSHFlexAssess->setRow(1);
    // Queued only where a question is expected; the refused cases show a plain message that needs
    // no answer.
    if (asks) testsupport::queueAnswers({ui::Answer::Yes});
    window.cmdOption[0]->click();

    QFETCH(QString, told);
    QTEST(testsupport::messages().first().text, "message");
    // The first message is the refusal or the question. A second one appears only when Yes was
    // given but the database kept the line, as with "or later".
    QCOMPARE(testsupport::messages().size(), told.isEmpty() ? 1 : 2);
    if (!told.isEmpty()) QCOMPARE(testsupport::lastMessage().text, told);
    // A revoke that changed nothing must also end its transaction, or it would stay open on the
    // connection after the click.
    QVERIFY(!f_->connection().inTransaction());
    const QString stored = f_->connection()
                               .open("SELECT Status FROM STATION..tbNurseTranscription WHERE ItemID = 'PH00210'")
                               .text("Status");
    QCOMPARE(stored, after);
    // The list shows the line's status as the database holds it.
    QCOMPARE(window.MSHFlexAssess->textMatrix(1, 7).trimmed(), after.trimmed());
  }
};

// Registers the class with the test program. The moc include after it is needed because a class
// with Q_OBJECT is declared in a .cpp file, and its generated code must be compiled together with
// it.
STATION_TEST(TranscriptionTest);
#include "TranscriptionTest.moc"
