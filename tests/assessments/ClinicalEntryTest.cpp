// The clinical-department window: the item by the department's kind and its
// rate letter, the remarks and specimen of each line, the laboratory maximum,
// the stat surcharge per unit and oxygen charged from readings.
#include "AssessmentFixture.h"
#include "LabSampleChoice.h"
#include "TestRegistry.h"
#include "frmClinicalAssessmentRemarks.h"
#include "ReportOpening.h"
#include "frmPSIReading.h"
#include "frmRequestingDoctor.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace charges;
using assessments::ColRemarks;
using assessments::ColSpecimen;
using assessments::frmClinicalAssessmentRemarks;

namespace {

// Compared as a whole, with the line break as a carriage return and a line feed.
const QString kZeroPrice =
    "Record(s) indicate that the amount of the item is zero(0)! \r\nPlease contact EDP for further assistance.";

// The remarks dialog of the next line: the remarks typed, the specimen of that
// description clicked (none: no click), then OK; what it showed goes to seen.
void remarks(const QString& typed, const QString& specimen = QString(), QStringList* seen = nullptr) {
  // This only registers what to do; the dialog opens later, when the item's code is keyed. Call it
  // before that key. The lambda copies typed and specimen because this function has returned by
  // then, while seen stays a pointer, so the caller's list must live until the dialog closes.
  testsupport::onDialog("frmClinicalAssessmentRemarks", [=](QDialog& d) {
    auto& dialog = static_cast<frmClinicalAssessmentRemarks&>(d);
    // Noted before anything is typed or clicked, so seen tells how the dialog opened and not what
    // the answers made of it.
    if (seen)
      *seen = {dialog.fraSpecimen->isVisible() ? "row" : "no row", dialog.Picture1->isVisible() ? "list" : "no list",
               dialog.lblSpecimen[1]->text()};
    if (!specimen.isEmpty()) {
      // Column 2 of the specimen list holds the description. The row is set first because the
      // click handler takes the current one.
      dialog.mshflexSpecimen->setRow(dialog.mshflexSpecimen->findRow(2, specimen));
      dialog.mshflexSpecimen_Click();
    }
    // Each line break in typed is sent as the Return key, as a user would enter it. An empty text
    // splits into one empty line, so nothing is typed and OK is clicked at once.
    const QStringList lines = typed.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
      if (i > 0) QTest::keyClick(dialog.txtRemarks, Qt::Key_Return);
      QTest::keyClicks(dialog.txtRemarks, lines[i]);
    }
    dialog.cmdOption->click();
    return d.result();
  });
}

// Adds the steps that the clinical window needs at each line. Settings are made before the window
// is opened, and each code keyed needs its remarks dialog answered.
class ClinicalFixture : public AssessmentFixture {
 public:
  void parameter(const QString& field, const QString& value) { setting(field, value); }
  // Department and item keyed, the remarks dialog answered with no remarks.
  void keyItem(int row, const QString& dept, const QString& code) {
    // The department comes first, since the code is looked up within it. The answer to the remarks
    // dialog is registered just before the code, which is the key that opens the dialog.
    key(row, ColDept, dept);
    remarks(QString());
    key(row, ColCode, code);
  }
};

}  // namespace

// Each test builds its own ClinicalFixture, so settings, patients and dropped tables end with the
// test. The usual path is settings, openClinical with a stay, then cells keyed one at a time.
// Keying a cell runs its dialogs and questions before it returns, so their answers are always set
// up beforehand.
class ClinicalEntryTest : public QObject {
  Q_OBJECT

 private slots:
  // (site, stay, parameters, department, code) -> the record found and the rate member that prices it.
  void kindAndRateLetter_data() {
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("hospNum");
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("byRoom");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("price");
    // The letter is set to C, yet a visit is priced at rate A (350). The configured letter counts
    // for admissions.
    QTest::newRow("visit: A") << "DEMO"
                              << "0041213"
                              << "2612101B"
                              << "0"
                              << "C"
                              << "LB"
                              << "482"
                              << "COMPLETE BLOOD COUNT"
                              << "350";
    // The site alone changes the price: the same ultrasound on the same visit costs 1200 in the
    // remarks test below and 1250 here.
    QTest::newRow("visit at ZORPA: G") << "ZORPA"
                                       << "0041213"
                                       << "2612101B"
                                       << "0"
                                       << "C"
                                       << "US"
                                       << "201"
                                       << "PELVIC ULTRASOUND"
                                       << "1250";
    QTest::newRow("admission: the clinical rate") << "DEMO"
                                                  << "0041201"
                                                  << "2612001"
                                                  << "0"
                                                  << "C"
                                                  << "CT"
                                                  << "401"
                                                  << "CT SCAN OF THE ABDOMEN AND PELVIS"
                                                  << "11000";
    // With the rate by accommodation on, the class of the patient's room picks the rate and the
    // letter C is passed over.
    QTest::newRow("admission by accommodation: the room's class") << "DEMO"
                                                                  << "0041203"
                                                                  << "2612003"
                                                                  << "1"
                                                                  << "C"
                                                                  << "NU"
                                                                  << "501"
                                                                  << "THYROID SCAN"
                                                                  << "5200";
    // The letter is D, but this site prices an admission's laboratory exams at RateB, 380. The
    // next row has the same site, letter and exam for a visit, which falls back to A at 350.
    QTest::newRow("BELKO admission, laboratory: RateB whatever the letter") << "BELKO"
                                                                            << "0041201"
                                                                            << "2612001"
                                                                            << "0"
                                                                            << "D"
                                                                            << "LB"
                                                                            << "482"
                                                                            << "COMPLETE BLOOD COUNT"
                                                                            << "380";
    QTest::newRow("BELKO visit, laboratory: A") << "BELKO"
                                                << "0041213"
                                                << "2612101B"
                                                << "0"
                                                << "D"
                                                << "LB"
                                                << "482"
                                                << "COMPLETE BLOOD COUNT"
                                                << "350";
    // The rate by accommodation is off and the letter is A, so the room's class can only come from
    // this site's own handling of the heart station.
    QTest::newRow("BELKO admission, heart station: the room's class") << "BELKO"
                                                                      << "0041203"
                                                                      << "2612003"
                                                                      << "0"
                                                                      << "A"
                                                                      << "HS"
                                                                      << "701"
                                                                      << "ECG, 12 LEADS"
                                                                      << "450";
    QTest::newRow("respiratory therapy, letter H") << "DEMO"
                                                   << "0041201"
                                                   << "2612001"
                                                   << "0"
                                                   << "H"
                                                   << "PA"
                                                   << "602"
                                                   << "ARTERIAL BLOOD GAS"
                                                   << "1200";
    QTest::newRow("physical therapy, letter E") << "DEMO"
                                                << "0041201"
                                                << "2612001"
                                                << "0"
                                                << "E"
                                                << "PT"
                                                << "302"
                                                << "PELVIC FLOOR THERAPY"
                                                << "850";
    // Code 484 exists both as a laboratory exam and as the service that the test inserts. The
    // service's description and its price of 75 show that the services are searched first.
    QTest::newRow("the section's service before the exam of the same code") << "DEMO"
                                                                            << "0041213"
                                                                            << "2612101B"
                                                                            << "0"
                                                                            << "A"
                                                                            << "LB"
                                                                            << "484"
                                                                            << "URINE COLLECTION KIT, HOME SERVICE"
                                                                            << "75";
  }
  void kindAndRateLetter() {
    QFETCH(QString, site);
    QFETCH(QString, hospNum);
    QFETCH(QString, idNum);
    QFETCH(QString, byRoom);
    QFETCH(QString, letter);
    QFETCH(QString, dept);
    QFETCH(QString, code);
    QFETCH(QString, description);
    QFETCH(QString, price);
    ClinicalFixture f;
    // All settings are in place before the window opens, so the test does not depend on whether
    // the window reads them at opening or at each line.
    f.hospital("clientname", site);
    f.parameter("DRClinicalAssessmentRateByAccomodation", byRoom);
    f.parameter("DRClinicalAssessmentRate", letter);
    // Inserted for every data row, though only the last one keys 484. The other codes differ from
    // it, so the extra service cannot change what they find.
    f.run(
        "INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, SectionID, RateA, "
        "Status) VALUES ('LB', '484', 'URINE COLLECTION KIT, HOME SERVICE', 'LAB', 75, 'A')");
    f.openClinical(hospNum, idNum);
    f.keyItem(1, dept, code);
    QCOMPARE(f.cell(1, ColDescription), description);
    QCOMPARE(f.cell(1, ColUnitPrice), price);
    // A new line starts at quantity 1, which is why its amount equals its unit price.
    QCOMPARE(f.cell(1, ColQuantity), QString("1"));
    QCOMPARE(f.cell(1, ColAmount), price);
  }

  // What the remarks dialog shows for the line's item, and what the line keeps.
  void remarksAndSpecimen_data() {
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QStringList>("shown");  // the specimen row, the list, the label
    QTest::addColumn<QString>("specimen");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("amount");
    // Blanks at both ends are cut off and the apostrophe is stored as a backquote. With a single
    // specimen there is nothing to choose: its code WB goes into the line without a click.
    QTest::newRow("one specimen") << "LB"
                                  << "482"
                                  << "  don't shake  "
                                  << "" << QStringList{"row", "no list", "WHOLE BLOOD (EDTA)"} << "WB"
                                  << "don`t shake"
                                  << "350";
    // An exam without a specimen keeps the code 0 and shows None. This differs from the empty
    // specimen of a line that is not a laboratory one, as in the last row.
    QTest::newRow("no specimen") << "LB"
                                 << "487"
                                 << ""
                                 << "" << QStringList{"row", "no list", "None"} << "0"
                                 << ""
                                 << "1500";
    // With several specimens the label is empty until one is chosen, so the dialog opens with the
    // list shown. The line break in the remarks is kept as two spaces, which makes them a single
    // line.
    QTest::newRow("several: the one clicked") << "LB"
                                              << "489"
                                              << "2 HRS\nFASTING"
                                              << "SERUM" << QStringList{"row", "list", ""} << "SR"
                                              << "2 HRS  FASTING"
                                              << "900";
    // Remarks of blanks alone count as none. Outside the laboratory the dialog hides the specimen
    // row altogether.
    QTest::newRow("blank remarks, not a laboratory line") << "US"
                                                          << "201"
                                                          << "   "
                                                          << "" << QStringList{"no row", "no list", ""} << ""
                                                          << ""
                                                          << "1200";
  }
  void remarksAndSpecimen() {
    QFETCH(QString, dept);
    QFETCH(QString, code);
    QFETCH(QString, typed);
    QFETCH(QString, pick);
    QFETCH(QStringList, shown);
    QFETCH(QString, specimen);
    QFETCH(QString, kept);
    QFETCH(QString, amount);
    ClinicalFixture f;
    f.openClinical("0041213", "2612101B");
    f.key(1, ColDept, dept);
    QStringList seen;
    // Registered between the department and the code, with seen filled in while the code is being
    // keyed, so it can be compared right after.
    remarks(typed, pick, &seen);
    f.key(1, ColCode, code);
    QCOMPARE(seen, shown);
    QCOMPARE(f.cell(1, ColSpecimen), specimen);
    QCOMPARE(f.cell(1, ColRemarks), kept);
    QCOMPARE(f.cell(1, ColAmount), amount);
    // The line is complete: a new one under it, the editor on the quantity.
    QCOMPARE(f.grid().rows(), 3);
    // The item brings its quantity and price along, so the next thing to change is the quantity,
    // and the editor goes there.
    QCOMPARE(f.grid().col(), int(ColQuantity));
  }

  // OK without a specimen of several is refused and the list shown again; a
  // click beside the list closes it without a choice.
  void severalSpecimensWantOne() {
    ClinicalFixture f;
    f.openClinical("0041213", "2612101B");
    f.key(1, ColDept, "LB");
    QStringList after;
    // The lambda holds after by reference. That works because the dialog runs inside the keying of
    // the code below, while after is still in scope.
    testsupport::onDialog("frmClinicalAssessmentRemarks", [&after](QDialog& d) {
      auto& dialog = static_cast<frmClinicalAssessmentRemarks&>(d);
      // The point lies at the corner of the dialog, outside the list. The click closes the list
      // but chooses nothing, so the OK that follows still has no specimen to take.
      QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(2, 2));
      after << (dialog.Picture1->isVisible() ? "list" : "no list");
      dialog.cmdOption->click();
      // The refusal keeps the dialog open, so the same handler can go on: it finds the list shown
      // again, picks a row and clicks OK a second time.
      after << testsupport::lastMessage().text << (dialog.Picture1->isVisible() ? "list" : "no list");
      dialog.mshflexSpecimen->setRow(dialog.mshflexSpecimen->findRow(2, "PLASMA (FLUORIDE)"));
      dialog.mshflexSpecimen_Click();
      dialog.cmdOption->click();
      return d.result();
    });
    f.key(1, ColCode, "489");
    QCOMPARE(after, QStringList({"no list", "Please select specimen!", "list"}));
    QCOMPARE(f.cell(1, ColSpecimen), QString("PF"));
    QCOMPARE(f.cell(1, ColAmount), QString("900"));
  }

  // The "..." beside the specimen shows the list and gives it the keys,
  // wherever they were: Down and Enter choose.
  void theSpecimenButtonGivesTheKeysToItsList() {
    ClinicalFixture f;
    f.openClinical("0041213", "2612101B");
    f.key(1, ColDept, "LB");
    bool listHasKeys = false;
    QString listed, chosen;
    testsupport::onDialog("frmClinicalAssessmentRemarks", [&](QDialog& d) {
      auto& dialog = static_cast<frmClinicalAssessmentRemarks&>(d);
      // The keys are first put in the remarks box, so finding them in the list afterwards is the
      // button's doing.
      dialog.txtRemarks->setFocus();
      dialog.cmdSpecimen->click();
      listHasKeys = dialog.focusWidget() == dialog.mshflexSpecimen;
      // The list stands at its first data row, so Down leads to row 2, whose description is read
      // beforehand to compare with the label.
      listed = dialog.mshflexSpecimen->textMatrix(2, 2);
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Down);
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
      chosen = dialog.lblSpecimen[1]->text();
      dialog.cmdOption->click();
      return d.result();
    });
    f.key(1, ColCode, "489");
    QVERIFY(listHasKeys);
    // Without this check the comparison below would also pass if both the row and the label were
    // empty.
    QVERIFY(!listed.isEmpty());
    QCOMPARE(chosen, listed);
  }

  // The specimen list is worked by keys as the chart's remarks dialog's is: after
  // the refusal Down and Enter take the highlighted specimen, never OK, and the
  // keys go on to OK.
  void severalSpecimensByKeys() {
    ClinicalFixture f;
    f.openClinical("0041213", "2612101B");
    f.key(1, ColDept, "LB");
    QStringList seen;
    testsupport::onDialog("frmClinicalAssessmentRemarks", [&seen](QDialog& d) {
      auto& dialog = static_cast<frmClinicalAssessmentRemarks&>(d);
      dialog.activateWindow();
      // The keys follow the focus of an active window. If the window does not become active the
      // handler gives up, seen stays empty, and the comparison at the end fails.
      if (!QTest::qWaitForWindowActive(&dialog)) return d.result();
      dialog.cmdOption->click();
      seen << testsupport::lastMessage().text;
      seen << (dialog.focusWidget() == dialog.mshflexSpecimen ? "keys in the list" : "keys elsewhere");
      // The highlighted row is read after the refusal instead of being assumed, so the test holds
      // wherever the list places its highlight.
      const int row = dialog.mshflexSpecimen->row();
      const QString next = dialog.mshflexSpecimen->textMatrix(row + 1, 2);
      // Counted just before the keys. Had Enter reached OK with no specimen chosen, another
      // refusal would have raised the count.
      const qsizetype messages = testsupport::messages().size();
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Down);
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
      seen << (testsupport::messages().size() == messages ? "no message" : testsupport::lastMessage().text);
      seen << (dialog.lblSpecimen[1]->text() == next ? "the next row chosen" : dialog.lblSpecimen[1]->text());
      // After the choice the keys are on OK, so a further Enter could finish the dialog without
      // the mouse.
      seen << (dialog.focusWidget() == dialog.cmdOption ? "keys on OK" : "keys elsewhere");
      dialog.cmdOption->click();
      return d.result();
    });
    f.key(1, ColCode, "489");
    QCOMPARE(seen, QStringList({"Please select specimen!", "keys in the list", "no message", "the next row chosen",
                                "keys on OK"}));
    QVERIFY(!f.cell(1, ColSpecimen).isEmpty());
    QCOMPARE(f.cell(1, ColAmount), QString("900"));
  }

  // (line, typed quantity, stat answer) -> refusal or question, quantity and amount.
  void quantity_data() {
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("stat");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("amount");
    // A refused quantity leaves the line as it was, at 1 and 100. The message names the exam's own
    // maximum, 6 here and 1 for the single exam in the next row.
    QTest::newRow("above the laboratory maximum") << "LB"
                                                  << "488"
                                                  << "7" << false << "Quantity should be > 0 and <=  6!"
                                                  << "1"
                                                  << "100";
    QTest::newRow("a single exam allows one") << "LB"
                                              << "482"
                                              << "2" << false << "Quantity should be > 0 and <=  1!"
                                              << "1"
                                              << "350";
    // Zero in the laboratory falls under the same range message as too many. Other departments
    // have a message of their own for zero, as the row for US 203 shows.
    QTest::newRow("laboratory zero") << "LB"
                                     << "488"
                                     << "0" << false << "Quantity should be > 0 and <=  6!"
                                     << "1"
                                     << "100";
    QTest::newRow("within the maximum, not stat") << "LB"
                                                  << "488"
                                                  << "2" << false << "Is it Stat/Holiday?"
                                                  << "2"
                                                  << "200";
    // The surcharge is 30 on the unit price of 100, taken for each unit: 3 x (100 + 30) = 390.
    QTest::newRow("stat: the surcharge on every unit") << "LB"
                                                       << "488"
                                                       << "3" << true << "Is it Stat/Holiday?"
                                                       << "3"
                                                       << "390";
    QTest::newRow("fraction") << "US"
                              << "203"
                              << "2.5" << false << "You are only allowed to enter whole number for quantity."
                              << "1"
                              << "1500";
    QTest::newRow("zero") << "US"
                          << "203"
                          << "0" << false << "Quantity should be greater than zero(0)!"
                          << "1"
                          << "1500";
    // Ten billion is the first value refused, as the message asks for less than 10,000,000,000.
    QTest::newRow("past the quantity column")
        << "US"
        << "203"
        << "10000000000" << false << "Quantity should be less than 10,000,000,000!"
        << "1"
        << "1500";
  }
  void quantity() {
    QFETCH(QString, dept);
    QFETCH(QString, code);
    QFETCH(QString, typed);
    QFETCH(bool, stat);
    QFETCH(QString, message);
    QFETCH(QString, quantity);
    QFETCH(QString, amount);
    ClinicalFixture f;
    f.openClinical("0041213", "2612101B");
    f.keyItem(1, dept, code);
    // Only a Yes has to be queued. An unanswered stat question takes its default, No, and the
    // refused quantities never get as far as that question.
    if (stat) testsupport::queueAnswers({ui::Answer::Yes});
    f.key(1, ColQuantity, typed);
    // For an accepted quantity the stat question is the last message. For a refused one it is the
    // refusal, which shows that the question did not follow.
    QCOMPARE(testsupport::lastMessage().text, message);
    QCOMPARE(f.cell(1, ColQuantity), quantity);
    QCOMPARE(f.cell(1, ColAmount), amount);
  }

  // Oxygen at 50 per 100 PSI: (PSI reading, stat answer) -> quantity and amount.
  void oxygen_data() {
    QTest::addColumn<bool>("psi");
    QTest::addColumn<QString>("last");  // of 1500; empty: closed without readings
    QTest::addColumn<bool>("stat");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("mark");
    // The quantity is the drop in pressure, 1500 - 1250 = 250, and 250 / 100 x 50 = 125. The cell
    // holds the number with a space before it, so it has to be compared with that space.
    QTest::newRow("250 PSI") << true << "1250" << false << " 250"
                             << "125"
                             << "1";
    // The stat surcharge is 30 percent of what the reading comes to: 125 x 1.3 = 162.5.
    QTest::newRow("250 PSI, stat: a share of the oxygen amount") << true << "1250" << true << " 250"
                                                                 << "162.5"
                                                                 << "1";
    // A drop of 80 would come to 40, less than one unit, so the unit price of 50 is charged.
    QTest::newRow("under 100 PSI: the unit price") << true << "1420" << false << " 80"
                                                   << "50"
                                                   << "1";
    // Closing the readings dialog without readings empties the quantity and leaves the mark at 0.
    // The amount still shows 50, but the line does not count as complete.
    QTest::newRow("not read: no quantity yet") << true << "" << false << ""
                                               << "50"
                                               << "0";
    // Without readings the typed quantity counts: 3 x 50 = 150, and with the surcharge 195.
    QTest::newRow("not by PSI") << false << "" << true << "3"
                                << "195"
                                << "0";
  }
  void oxygen() {
    QFETCH(bool, psi);
    QFETCH(QString, last);
    QFETCH(bool, stat);
    QFETCH(QString, quantity);
    QFETCH(QString, amount);
    QFETCH(QString, mark);
    ClinicalFixture f;
    // Oxygen is passed in as an additional department, its code and its name separated by a tab,
    // so that OX can be keyed.
    f.openClinical("0041213", "2612101B", {"OX\tOXYGEN"});
    f.keyItem(1, "OX", "X002");
    // The answers are taken in the order of the questions: first whether it is PSI oxygen, then
    // whether it is stat.
    testsupport::queueAnswers({psi ? ui::Answer::Yes : ui::Answer::No, stat ? ui::Answer::Yes : ui::Answer::No});
    if (psi) readings("5001", "1500", last, !last.isEmpty());
    // The 3 is typed in every row, but with PSI oxygen the reading takes its place in the cell.
    f.key(1, ColQuantity, "3");
    QCOMPARE(f.cell(1, ColQuantity), quantity);
    QCOMPARE(f.cell(1, ColAmount), amount);
    QCOMPARE(f.cell(1, ColPSIMark), mark);
    // A line without its quantity is not complete, so no save takes it.
    QCOMPARE(f.entry().IsAssessmentRowComplete(1), !quantity.isEmpty());
  }

  // A Yes to PSI on one line leaves another line's typed price standing; the
  // oxygen line itself keeps its price.
  void psiMarkBelongsToItsLine() {
    ClinicalFixture f;
    // This setting lets a unit price be typed at all; without it the difference between the two
    // lines could not be shown.
    f.hospital("isAllowEditAmount", 1);
    f.openClinical("0041213", "2612101B", {"OX\tOXYGEN"});
    f.keyItem(1, "OX", "X002");
    testsupport::queueAnswers({ui::Answer::Yes, ui::Answer::No});
    readings("5001", "1500", "1250", true);
    f.key(1, ColQuantity, "1");
    // The amount of a PSI line comes from its reading, so the typed 999 is dropped, and 50 and 125
    // stay.
    f.key(1, ColUnitPrice, "999");
    QCOMPARE(f.cell(1, ColUnitPrice), QString("50"));
    QCOMPARE(f.cell(1, ColAmount), QString("125"));
    f.keyItem(2, "LB", "488");
    testsupport::queueAnswers({ui::Answer::No});
    f.key(2, ColQuantity, "2");
    // The second line has no PSI mark, so its typed price is taken: 2 x 120.5 = 241. A mark kept
    // for the whole window instead of for each line would fail here.
    f.key(2, ColUnitPrice, "120.50");
    QCOMPARE(f.cell(2, ColUnitPrice), QString("120.5"));
    QCOMPARE(f.cell(2, ColAmount), QString("241"));
  }

  // (typed unit price, stat answer) -> the price the cell shows, which is the one the amount is charged at.
  void typedPriceShowsWhatIsCharged_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("stat");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("amount");
    // Reading stops at the first character that is not part of a number, so "1/2" is 1 and not a
    // half, and two units come to 2.
    QTest::newRow("a slash: the leading number") << "1/2" << false << "1"
                                                 << "2";
    QTest::newRow("a half") << ".5" << false << "0.5"
                            << "1";
    // Prices keep four decimals. 33.33335 becomes 33.3334 before it is multiplied, so two units
    // come to 66.6668, where the unrounded price would give 66.6667.
    QTest::newRow("a fifth decimal rounds") << "33.33335" << false << "33.3334"
                                            << "66.6668";
    // The surcharge follows the typed price: 151 x 1.3 = 196.3, and two units come to 392.6.
    QTest::newRow("trailing zeros") << "151.00" << true << "151"
                                    << "392.6";
  }
  void typedPriceShowsWhatIsCharged() {
    QFETCH(QString, typed);
    QFETCH(bool, stat);
    QFETCH(QString, price);
    QFETCH(QString, amount);
    ClinicalFixture f;
    f.hospital("isAllowEditAmount", 1);
    f.hospital("isstat", 1);
    f.openClinical("0041213", "2612101B");
    f.keyItem(1, "LB", "488");
    testsupport::queueAnswers({stat ? ui::Answer::Yes : ui::Answer::No});
    // The stat question comes with the quantity, before the price is typed. The line must
    // therefore remember the answer, so that the new price is charged with the surcharge too.
    f.key(1, ColQuantity, "2");
    f.key(1, ColUnitPrice, typed);
    QCOMPARE(f.cell(1, ColUnitPrice), price);
    QCOMPARE(f.cell(1, ColAmount), amount);
  }

  // (department, code, quantity keyed) -> the question whose Yes adds to the
  // line's amount, and the line as an Enter on it leaves it. Every question of
  // the kind opens on No, so an Enter charges nothing more.
  void chargingQuestionOpensOnNo_data() {
    QTest::addColumn<QString>("dept");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("amount");
    // The portable machine question already comes when the X-ray's code is keyed, so this row
    // leaves the quantity null and none is typed.
    QTest::newRow("portable machine") << "XR"
                                      << "101" << QString() << "Use Portable Machine?"
                                      << "450"
                                      << "450";
    QTest::newRow("stat/holiday") << "LB"
                                  << "488"
                                  << "2"
                                  << "Is it Stat/Holiday?"
                                  << "100"
                                  << "200";
    QTest::newRow("PSI oxygen") << "OX"
                                << "X002"
                                << "2"
                                << "Is this a PSI Oxygen?"
                                << "50"
                                << "100";
  }
  void chargingQuestionOpensOnNo() {
    QFETCH(QString, dept);
    QFETCH(QString, code);
    QFETCH(QString, quantity);
    QFETCH(QString, question);
    QFETCH(QString, price);
    QFETCH(QString, amount);
    ClinicalFixture f;
    f.openClinical("0041213", "2612101B", {"OX\tOXYGEN"});
    // Nothing queued: each question takes its default, as an Enter does.
    f.keyItem(1, dept, code);
    if (!quantity.isEmpty()) f.key(1, ColQuantity, quantity);
    bool asked = false;
    // Every Yes/No question the line raised is checked, not only the one of this row: oxygen asks
    // about stat as well as PSI. The flag asked makes sure that the expected question was among
    // them.
    for (const ui::ShownMessage& shown : testsupport::messages()) {
      if (shown.buttons != ui::Buttons::YesNo) continue;
      QCOMPARE(shown.defaultButton, ui::Answer::No);
      asked = asked || shown.text == question;
    }
    QVERIFY2(asked, qPrintable(question + " was not asked"));
    QCOMPARE(f.cell(1, ColUnitPrice), price);
    QCOMPARE(f.cell(1, ColAmount), amount);
  }

  // The portable machine adds 100 on an X-ray; a code neither search finds
  // leaves the line as it was, without a message.
  void portableMachineAndUnknownCode() {
    ClinicalFixture f;
    f.openClinical("0041213", "2612101B");
    f.key(1, ColDept, "XR");
    remarks(QString());
    // Queued before the code, since the question comes while the code is being keyed. The Yes
    // makes 450 + 100 = 550.
    testsupport::queueAnswers({ui::Answer::Yes});
    f.key(1, ColCode, "101");
    QCOMPARE(testsupport::lastMessage().text, QString("Use Portable Machine?"));
    QCOMPARE(f.cell(1, ColAmount), QString("550"));
    // Counted here so that the unknown code on the second line can be shown to add no message.
    const int shown = testsupport::messages().size();
    f.key(2, ColDept, "LB");
    f.key(2, ColCode, "999");
    QCOMPARE(testsupport::messages().size(), shown);
    QCOMPARE(f.cell(2, ColCode), QString());
    // The typed code stays in the editor, where it can be corrected, while the cell below it
    // remains empty.
    QCOMPARE(f.box().text(), QString("999"));
  }

  // A rate letter outside A to H prices nothing: the line is blanked, its number too.
  void unpricedLineIsBlanked() {
    ClinicalFixture f;
    // The rate by accommodation is switched off and the stay is an admission, because only then
    // does the letter decide the price.
    f.parameter("DRClinicalAssessmentRateByAccomodation", "0");
    f.parameter("DRClinicalAssessmentRate", "Z");
    f.openClinical("0041201", "2612001");
    f.keyItem(1, "LB", "482");
    QCOMPARE(testsupport::lastMessage().text, kZeroPrice);
    QCOMPARE(int(testsupport::lastMessage().icon), int(ui::Icon::Critical));
    // Every column is looked at, hidden ones included, so nothing of the unpriced item can remain
    // in the row.
    for (int col = 0; col < f.grid().cols(); ++col) QCOMPARE(f.cell(1, col), QString());
    // No further row was added, and the editor is back on the department, ready for the line to be
    // keyed from its start.
    QCOMPARE(f.grid().rows(), 2);
    QCOMPARE(f.grid().col(), int(ColDept));
  }

  // Exit (as Escape and the frame's close button) drops keyed lines only on a Yes.
  void exitAsksBeforeKeyedLinesGo() {
    ClinicalFixture f;
    assessments::ClinicalAssessmentWindow& w = f.openClinical("0041213", "2612101B");
    // This No is for the portable machine question of the X-ray. The one queued after the item is
    // keyed answers the exit question.
    testsupport::queueAnswers({ui::Answer::No});
    f.keyItem(1, "XR", "102");
    testsupport::queueAnswers({ui::Answer::No});
    w.Command1[2]->click();
    QCOMPARE(testsupport::lastMessage().title, QString("Confirmation"));
    // After a No both the window and the line are still there. The second click, answered with
    // Yes, is the one that closes the window.
    QVERIFY(f.clinical_->isVisible());
    QCOMPARE(f.cell(1, ColCode), QString("102"));
    testsupport::queueAnswers({ui::Answer::Yes});
    w.Command1[2]->click();
    QVERIFY(!f.clinical_->isVisible());
  }

  // A specimen read that fails while the remarks load shows the standard error
  // and leaves the line as it was, before any of the exam was written.
  void failingRemarksLoadLeavesTheLine() {
    ClinicalFixture f;
    f.openClinical("0041213", "2612101B");
    f.key(1, ColDept, "LB");
    // The table goes only after the window is open and the department is keyed, so the specimen
    // read is the step that fails and not something before it.
    f.run("DROP TABLE BUILD_FILE.tbCoLabSpecimenExam");
    f.key(1, ColCode, "482");
    QVERIFY(testsupport::lastMessage().text.endsWith("Please notify your IT department."));
    // The department was accepted before the failure and stays. The columns that the exam would
    // have filled are all empty, and the code is still in the editor for another try.
    QCOMPARE(f.cell(1, ColDept), QString("LB"));
    for (int col : {int(ColCode), int(ColDescription), int(ColQuantity), int(ColUnitPrice), int(ColAmount)})
      QCOMPARE(f.cell(1, col), QString());
    QCOMPARE(f.box().text(), QString("482"));
    QCOMPARE(f.grid().rows(), 2);
  }

  // The save asks the requesting doctor, then a user, writes each line with its
  // remarks and specimen, and the slip sums the remarks up per line.
  void saveKeepsRemarksAndSpecimens() {
    ClinicalFixture f;
    f.hospital("IsPrintChargeSlip", 1);
    assessments::ClinicalAssessmentWindow& w = f.openClinical("0041213", "2612101B");
    f.key(1, ColDept, "LB");
    // The exam has several specimens, so one must be clicked; the line stores its code SR and not
    // the description SERUM.
    remarks("FASTING", "SERUM");
    f.key(1, ColCode, "489");
    f.key(2, ColDept, "XR");
    remarks(QString());
    testsupport::queueAnswers({ui::Answer::No});
    f.key(2, ColCode, "101");
    QStringList asked;
    // The test registers its own handler for the doctor dialog, so that it can note each time the
    // dialog is shown. The single entry in asked later proves that one doctor was asked for both
    // lines.
    testsupport::onDialog("frmRequestingDoctor", [&asked](QDialog& d) {
      asked << "doctor";
      auto& doctor = dynamic_cast<frmRequestingDoctor&>(d);
      doctor.txtRequestingDoctor[1]->setText("1001");
      doctor.cmdOption->click();
      return d.result();
    });
    answerValidation(true);
    ReportRecording recording;
    w.Command1[0]->click();
    // The number is read back from the visit's lines instead of being written into the test; the
    // query takes the highest one.
    const QString number =
        f.rows("SELECT MAX(AssessNum) FROM STATION..tbNurseClinicalAssessment WHERE IDNum = ?", {"2612101B"});
    // The doctor is on both lines, while remarks and specimen belong to each line alone, so the
    // X-ray's are empty.
    QCOMPARE(f.rows("SELECT RevenueID, ItemID, Amount, DoctorCode, Remarks, Specimen "
                    "FROM STATION..tbNurseClinicalAssessment WHERE AssessNum = ? ORDER BY LineID",
                    {number}),
             QString("LB|489|900|1001|FASTING|SR\nXR|101|450|1001||"));
    QCOMPARE(asked, QStringList{"doctor"});
    const QList<ShownReport> shown = shownReports();
    QCOMPARE(shown.size(), 1);
    // Index 16 holds the summary of the remarks. The X-ray has none but is still named, so the
    // text ends in "FOR XR: ".
    QCOMPARE(shown[0].parameters[16].toString(), QString("FOR LB: FASTING, FOR XR: "));
    // The window is modal: its slip opens in the modal viewer.
    QVERIFY(shown[0].medicationSheet);
    // More than the header and one row, so the list was read again and holds the saved lines. The
    // grid in turn has nothing left to save.
    QVERIFY(w.mshflexList->rows() > 2);
    QVERIFY(!w.hasKeyedLines());
  }

  // The reprint sums up the assessment's lines as the save did, in the order
  // they were saved (the list shows the newest first); other numbers are left out.
  void reprintCarriesTheRemarks() {
    ClinicalFixture f;
    f.hospital("IsPrintChargeSlip", 1);
    // Two lines belong to DR70 and one to DR71 on the same visit. The doubled quote stores an
    // apostrophe, the NULL stands for a line without remarks, and DR71 must not find its way into
    // the slip.
    f.run(
        "INSERT INTO STATION..tbNurseClinicalAssessment (LineID, IDNum, HospNum, AssessNum, RevenueID, ItemID, "
        "Description, Quantity, Amount, AssessDate, UserID, StationID, Status, Remarks) VALUES "
        "(951, '2612101B', '0041213', 'DR70', 'LB', '489', 'FASTING BLOOD SUGAR', 1, 900, '2026-12-12 00:00:00', "
        "'DR01', 'DR', '', 'PATIENT''S 2ND SAMPLE, FASTING'), "
        "(952, '2612101B', '0041213', 'DR70', 'XR', '101', 'CHEST PA', 1, 450, '2026-12-12 00:00:00', 'DR01', "
        "'DR', 'Given', NULL), "
        "(953, '2612101B', '0041213', 'DR71', 'US', '201', 'PELVIC ULTRASOUND', 1, 1200, '2026-12-12 00:00:00', "
        "'DR01', 'DR', '', 'FULL BLADDER')");
    assessments::ClinicalAssessmentWindow& w = f.openClinical("0041213", "2612101B");
    // The line picked is the second of its assessment, found by its LineID in column 1. The
    // reprint must go from there to the number and collect both lines.
    w.mshflexList->setRow(w.mshflexList->findRow(1, "952"));
    w.mshflexList_Click();
    // The reprint in this window asks for a sign-in, which is answered here before the click.
    answerValidation(true);
    ReportRecording recording;
    w.cmdOption[0]->click();
    const QList<ShownReport> shown = shownReports();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].caption, QString("Reprint Assessment Slip"));
    QCOMPARE(shown[0].parameters[0].toString(), QString("DR70"));
    QCOMPARE(shown[0].parameters[15].toString(), QString("REPRINTED COPY"));
    // The lines come in the order 951, 952, whichever of them was picked. The comma inside the
    // first remark is kept, and the NULL remark counts as blank; the text here ends at the colon,
    // with no space after it.
    QCOMPARE(shown[0].parameters[16].toString(), QString("FOR LB: PATIENT'S 2ND SAMPLE, FASTING, FOR XR:"));
    QVERIFY(shown[0].medicationSheet);
  }

  // The clinical window words its list and its Delete in its own words.
  void ownWords() {
    ClinicalFixture f;
    assessments::ClinicalAssessmentWindow& w = f.openClinical("0041213", "2612101B");
    QCOMPARE(w.fraList->title(), QString("List of Charges Entered"));
    // Delete on an empty grid is refused with its own message and asks nothing.
    w.Command1[4]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Row can not be deleted because there are no entries yet."));
    f.keyItem(1, "US", "201");
    testsupport::queueAnswers({ui::Answer::No});
    // Delete works on the current row, so the row is set here and not left to where keying the
    // item put it.
    f.grid().setRow(1);
    w.Command1[4]->click();
    QCOMPARE(testsupport::lastMessage().text, QString("Are you sure to delete this item?"));
    QCOMPARE(testsupport::lastMessage().title, QString("Confirmation"));
    QCOMPARE(f.cell(1, ColCode), QString("201"));
  }

  // Each time the window becomes active it reads its list again: a line another
  // station saved meanwhile shows.
  void activationReadsTheListAgain() {
    ClinicalFixture f;
    assessments::ClinicalAssessmentWindow& w = f.openClinical("0041213", "2612101B");
    // findRow gives -1 for a line that is not there, which shows that 961 is new and not part of
    // the demo data.
    QCOMPARE(w.mshflexList->findRow(1, "961"), -1);
    f.run(
        "INSERT INTO STATION..tbNurseClinicalAssessment (LineID, IDNum, HospNum, AssessNum, RevenueID, ItemID, "
        "Description, Quantity, Amount, AssessDate, UserID, StationID, Status) VALUES "
        "(961, '2612101B', '0041213', 'DR72', 'US', '201', 'PELVIC ULTRASOUND', 1, 1200, getdate(), 'DR02', 'DR', "
        "'')");
    QEvent activate(QEvent::WindowActivate);
    // The event is sent straight to the window, so the test needs no real change of focus.
    // sendEvent returns after the handler has run, and the list can be checked at once.
    QApplication::sendEvent(f.clinical_.get(), &activate);
    QVERIFY(w.mshflexList->findRow(1, "961") > 0);
  }
};

STATION_TEST(ClinicalEntryTest);
#include "ClinicalEntryTest.moc"
