/*
 * Checks how a laboratory profile is expanded into a grid of its member exams, and how that grid
 * is then matched against ordered exams. The seeded tables give profile 487 the members 482, 483
 * and 484, and profile 491 the member 492. A test loads profiles into a grid and passes that grid
 * on to the functions that warn about, refuse or remove matching exams. The grid is the only link
 * between those calls, so loading has to come first.
 */
#include "LabProfiles.h"
#include "TestRegistry.h"
#include "TestStation.h"
#include "TestUi.h"
#include "ui/FlexGrid.h"
#include "ui/TickList.h"

#include <QTest>

namespace {

// A profile grid as the windows set it up: header and one blank row, columns
// 0 to 4.
std::unique_ptr<ui::FlexGrid> profileGrid() {
  auto grid = std::make_unique<ui::FlexGrid>();
  grid->setCols(5);
  // Row 0 is the header, so an empty list still has rows() == 2, and its blank row 1 is there to
  // be filled.
  grid->setRows(2);
  return grid;
}

// The chart's order list: DEPT in 1, CODE in 2, the catalogue line in 10 and
// its index in 11, plus the four trailing columns up to 15.
std::unique_ptr<ui::FlexGrid> chartOrders(const QList<QStringList>& rows) {
  auto grid = std::make_unique<ui::FlexGrid>();
  grid->setCols(16);
  grid->setRows(2);
  // The first order goes into the existing blank row and the grid grows only from the second one
  // on: three orders call setRows(3) and setRows(4), which leaves the header and three data rows.
  int r = 1;
  for (const QStringList& row : rows) {
    if (r > 1) grid->setRows(r + 1);
    grid->setTextMatrix(r, 1, "LB");
    grid->setTextMatrix(r, 2, row[0]);
    grid->setTextMatrix(r, 3, row[1]);
    // The catalogue line and its index are optional, but the code and name are read without a size
    // check, so each inner list needs at least two strings.
    if (row.size() > 2) grid->setTextMatrix(r, 10, row[2]);
    if (row.size() > 3) grid->setTextMatrix(r, 11, row[3]);
    // A value in the last column lets a test that expects a blanked row see that the blanking
    // reaches column 15.
    grid->setTextMatrix(r, 15, "N");
    ++r;
  }
  return grid;
}

// Starts below the header and keeps blank rows as empty strings, so comparing the result with a
// list also checks the row count and the order.
QStringList codes(const ui::FlexGrid& grid, int col) {
  QStringList out;
  for (int r = 1; r < grid.rows(); ++r) out << grid.textMatrix(r, col);
  return out;
}

void addMember(ui::FlexGrid& grid, const QString& exam, const QString& name, const QString& profile,
               const QString& profileName) {
  int row = 1;
  // An empty exam code in row 1 marks a grid that is still blank. That row is filled first; later
  // calls append a row and write to it.
  if (!grid.textMatrix(1, 1).isEmpty()) {
    grid.setRows(grid.rows() + 1);
    row = grid.rows() - 1;
  }
  grid.setTextMatrix(row, 1, exam);
  grid.setTextMatrix(row, 2, name);
  grid.setTextMatrix(row, 3, profile);
  grid.setTextMatrix(row, 4, profileName);
}

}  // namespace

class LabProfilesTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT

 private slots:
  void init() {
    setUpStation();
    ctx_->connection().execute(
        "INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, LabExam) VALUES (482, 'COMPLETE BLOOD COUNT'), "
        "(483, 'BLOOD TYPING'), (484, 'URINALYSIS'), (487, 'PRENATAL PROFILE'), (491, 'COAGULATION PROFILE'), "
        "(492, 'PROTIME')");
    // Profiles are themselves entries in tbCoLabExam: 487 and 491 have their names there, and only
    // the rows here give them members.
    ctx_->connection().execute(
        "INSERT INTO BUILD_FILE..tbCoLabProfile (ProfileID, LabExamID, ItemNo) VALUES (487, 482, 1), (487, 483, 2), "
        "(487, 484, 3), (491, 492, 1)");
  }
  void cleanup() { tearDownStation(); }

  void loadingFillsTheBlankRowFirst() {
    auto grid = profileGrid();
    // The spaces around the ID must not matter, and the profile column is expected to hold the
    // plain 487.
    QVERIFY(LoadProfileExams(*ctx_, " 487 ", *grid));
    // The header and three members make 4 rows; a blank row left in place would make it 5.
    QCOMPARE(grid->rows(), 4);
    QCOMPARE(codes(*grid, 1), (QStringList{"482", "483", "484"}));
    QCOMPARE(grid->textMatrix(1, 2), QString("COMPLETE BLOOD COUNT"));
    QCOMPARE(grid->textMatrix(3, 3), QString("487"));
    QCOMPARE(grid->textMatrix(3, 4), QString("PRENATAL PROFILE"));

    // A second load appends below the members already there instead of replacing them.
    QVERIFY(LoadProfileExams(*ctx_, "491", *grid));
    QCOMPARE(codes(*grid, 1), (QStringList{"482", "483", "484", "492"}));
  }

  void anExamWithoutMembersIsNoProfile() {
    auto grid = profileGrid();
    // The row already in the grid shows that a refused load changes nothing. Exam 482 exists, but
    // no tbCoLabProfile row has it as ProfileID.
    addMember(*grid, "492", "PROTIME", "491", "COAGULATION PROFILE");
    QVERIFY(!LoadProfileExams(*ctx_, "482", *grid));
    QCOMPARE(grid->rows(), 2);
    QCOMPARE(grid->textMatrix(1, 1), QString("492"));
  }

  // Adding a profile: one warning for the first match, then every ordered member goes.
  void oneWarningForTwoOrderedMembers() {
    testsupport::UiTestMode ui;
    auto profiles = profileGrid();
    LoadProfileExams(*ctx_, "487", *profiles);
    // The orders hold 484 before 482, while the profile lists 482 first. The expected message
    // names URINALYSIS, so the first match follows the order list. The trailing space in "484 "
    // must not prevent the match, and 486 belongs to no profile.
    auto orders = chartOrders({{"486", "PLATELET COUNT"}, {"484 ", "URINALYSIS"}, {"482", "COMPLETE BLOOD COUNT"}});

    QVERIFY(CheckOrderListAgainstProfile(*profiles, *orders, 2));
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text,
             QString("The Exam URINALYSIS in the ORDER LIST is included in this Profile(PRENATAL PROFILE)"));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Warning);
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));

    RemoveProfileExamsFromOrders(*profiles, *orders, 2);
    QCOMPARE(codes(*orders, 2), QStringList{"486"});
  }

  void noWarningWithoutAMatch() {
    testsupport::UiTestMode ui;
    auto profiles = profileGrid();
    LoadProfileExams(*ctx_, "491", *profiles);
    // Exam 482 is a member of 487, but only 491 is loaded, so the answer depends on the grid and
    // not on the profile tables.
    auto orders = chartOrders({{"482", "COMPLETE BLOOD COUNT"}});
    QVERIFY(!CheckOrderListAgainstProfile(*profiles, *orders, 2));
    QVERIFY(testsupport::messages().isEmpty());
  }

  // The only order row is blanked, not removed, and the chart's laboratory list
  // gets its catalogue line back.
  void theOnlyOrderedMemberIsBlankedAndItsLineGivenBack() {
    auto profiles = profileGrid();
    LoadProfileExams(*ctx_, "487", *profiles);
    ui::TickList lab;
    for (const QString line : {"BLOOD TYPING", "COMPLETE BLOOD COUNT", "URINALYSIS"})
      lab.addLine({line, {line.left(5), {}, {}}});
    // The line starts ticked so that the later check proves the removal cleared the tick.
    lab.setTicked(1, true);
    auto orders = chartOrders({{"482", "COMPLETE BLOOD COUNT", "COMPLETE BLOOD COUNT", "1"}});

    RemoveProfileExamsFromOrders(*profiles, *orders, 2, &lab);

    QCOMPARE(orders->rows(), 2);
    for (int col = 1; col <= 15; ++col) QCOMPARE(orders->textMatrix(1, col), QString());
    // Still three lines: giving the line back must neither lose it nor add it twice.
    QCOMPARE(lab.count(), 3);
    QCOMPARE(lab.lineAt(1).text, QString("COMPLETE BLOOD COUNT"));
    QVERIFY(!lab.isTicked(1));
    // The same line comes back, with what it stands for.
    QCOMPARE(lab.lineAt(1).keys[0], QString("COMPL"));
  }

  // The request dialog's entry grid holds the code in column 1 and has no laboratory list.
  void entryGridRowsGoByColumnOne() {
    auto profiles = profileGrid();
    LoadProfileExams(*ctx_, "487", *profiles);
    ui::FlexGrid entry;
    // With nine columns there is no column 10 or 11, so removal without a laboratory list has to
    // work without a catalogue line.
    entry.setCols(9);
    entry.setRows(4);
    entry.setTextMatrix(1, 1, "483");
    entry.setTextMatrix(2, 1, "490");
    entry.setTextMatrix(3, 1, "482");
    RemoveProfileExamsFromOrders(*profiles, entry, 1);
    // The matches are in rows 1 and 3. Taking out row 1 moves 482 up to row 2, and it must still
    // be found.
    QCOMPARE(codes(entry, 1), QStringList{"490"});
  }

  void aSingleExamThatIsAMemberIsRefused() {
    testsupport::UiTestMode ui;
    auto profiles = profileGrid();
    LoadProfileExams(*ctx_, "487", *profiles);
    QVERIFY(IsExamInProfile("483", *profiles));
    QCOMPARE(testsupport::lastMessage().text,
             QString("This Exam BLOOD TYPING is included in this Profile(PRENATAL PROFILE)"));
    // Exam 492 belongs only to 491, which is not loaded. The message count stays at 1, so a
    // refusal shows a message and a pass is silent.
    QVERIFY(!IsExamInProfile("492", *profiles));
    QCOMPARE(testsupport::messages().size(), 1);
  }

  void removingOneProfileKeepsTheOthers() {
    auto profiles = profileGrid();
    LoadProfileExams(*ctx_, "491", *profiles);
    LoadProfileExams(*ctx_, "487", *profiles);
    // The argument is a profile ID, compared with column 3 and not with the exam codes in column
    // 1, so all three members of 487 go together. The leading space is ignored.
    RemoveExamFromGrid(" 487", *profiles);
    QCOMPARE(codes(*profiles, 1), QStringList{"492"});
  }

  void removingTheOnlyProfileLeavesOneBlankRow() {
    auto profiles = profileGrid();
    LoadProfileExams(*ctx_, "487", *profiles);
    RemoveExamFromGrid("487", *profiles);
    // The last data row is blanked instead of removed, which leaves the same shape as a new
    // profile grid, ready for the next load.
    QCOMPARE(profiles->rows(), 2);
    for (int col = 1; col <= 4; ++col) QCOMPARE(profiles->textMatrix(1, col), QString());
    // And again on the empty grid: nothing to do, nothing breaks.
    RemoveExamFromGrid("487", *profiles);
    QCOMPARE(profiles->rows(), 2);
  }
};
STATION_TEST(LabProfilesTest);
#include "LabProfilesTest.moc"
