// The employee search of the user windows: the typed text matches the start
// of an ID or name as it stands, with no wildcards.
#include "TestRegistry.h"
#include "TestStation.h"
#include "frmUser.h"
#include "ui/FlexGrid.h"

#include <QTest>

class NurseUserSearchTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT

  QStringList listedCodes(const QString& typed) {
    // Runs the search into a fresh grid and collects column 1, the employee ID, from the rows
    // below the fixed heading rows.
    ui::FlexGrid grid;
    SearchNurseUsers(*ctx_, grid, typed);
    QStringList codes;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) codes << grid.textMatrix(row, 1);
    return codes;
  }

 private slots:
  void init() {
    // The tests expect DR03 and DR04 without inserting them, so they depend on the users this form
    // of the set-up provides.
    setUpStation(true);
    ctx_->StationCode = "DR";
  }
  void cleanup() { tearDownStation(); }

  void typedTextIsNoPattern_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("percent: nobody") << "%" << QStringList{};
    QTest::newRow("underscore: nobody") << "_" << QStringList{};
    // Were the underscore a wildcard, this would find DR03 and DR04. In the same way "[D]" would
    // match a leading D.
    QTest::newRow("underscore in an ID") << "DR0_" << QStringList{};
    QTest::newRow("bracket") << "[D]" << QStringList{};
    QTest::newRow("ID in other case") << "dr03" << QStringList{"DR03"};
    QTest::newRow("last name start") << "Villa" << QStringList{"DR04"};
    // Nobody matches yet, but the apostrophe must not break the statement either.
    QTest::newRow("apostrophe") << "D'" << QStringList{};
  }
  void typedTextIsNoPattern() {
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    QCOMPARE(listedCodes(typed), expected);
  }

  void aNameWithAPercentIsFoundByIt() {
    run("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, Station, Status) "
        "VALUES (?, ?, ?, ?, ?)",
        {"DR95", "%AGENCY", "ROSE", "DR", "A"});
    run("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, Station, Status) "
        "VALUES (?, ?, ?, ?, ?)",
        {"DR96", "D'ANGELO", "MA. ISABEL", "DR", "A"});
    // As a wildcard the percent sign would list everybody; as plain text it fits only the last
    // name "%AGENCY". Empty text, checked further down, is the start of any name and so does list
    // them.
    QCOMPARE(listedCodes("%"), QStringList{"DR95"});
    QCOMPARE(listedCodes("d'a"), QStringList{"DR96"});
    QVERIFY(listedCodes("").contains("DR95"));
    QVERIFY(listedCodes("").size() > 5);
  }

  // An ID another program stored with a mark that shows nothing is found by
  // what it shows, as the server's collation finds it.
  void anIdStoredWithAMarkIsFoundByWhatItShows() {
    const QString lrm(QChar(0x200E));
    const QString zwsp(QChar(0x200B));
    run("INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, Station, Status) "
        "VALUES (?, ?, ?, ?, ?), (?, ?, ?, ?, ?)",
        {lrm + "DR97", "MENDOZA", "GRACE", "DR", "A", "DR" + zwsp + "98", "DELA PEÑA", "MA. LUISA", "DR", "A"});
    // The ID comes back with its mark, exactly as stored, not in the cleaned form that was typed.
    QCOMPARE(listedCodes("dr97"), QStringList{lrm + "DR97"});
    QCOMPARE(listedCodes("DR98"), QStringList{"DR" + zwsp + "98"});
    // The typed mark sits before the 8, the stored one before the 9. Both show as DR98, so the
    // position of the mark must not matter.
    QCOMPARE(listedCodes("DR9" + zwsp + "8"), QStringList{"DR" + zwsp + "98"});
  }

  void userListHeadingsShowInFull() {
    ui::FlexGrid grid;
    // An empty tooltip means the heading is not cut off. Column 0 is left out of the check.
    FormatUserGrid(grid);
    for (int col = 1; col < grid.cols(); ++col)
      QVERIFY2(grid.cutCellToolTip(0, col).isEmpty(), qPrintable(grid.textMatrix(0, col)));
  }
};
STATION_TEST(NurseUserSearchTest);
#include "NurseUserSearchTest.moc"
