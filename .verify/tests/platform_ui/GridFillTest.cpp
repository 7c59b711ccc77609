/*
 * Checks that ui::fillGrid puts a recordset's fields into the cells of a FlexGrid and that they
 * stay right through later edits of the grid. The tests start from prepare(), which leaves a
 * header in row 0 and stale text in rows 1 and 2, then fill the grid and read it back through
 * textMatrix() or the model. A fill replaces the rows below the header, so the first record lands
 * in row 1. Fields go from column 1 on unless a GridColumnMap says otherwise.
 */
#include <QTest>

#include "TestRegistry.h"
#include "db/Recordset.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"

using ui::FlexGrid;
using ui::GridColumnMap;

namespace {

// Patients as a hospital has them: trailing blanks, an apostrophe, a letter
// outside ASCII, a missing middle name and a whole amount.
db::Recordset patients() {
  return db::Recordset({"HospNum", "Name", "Middle", "Balance"},
                       {{QVariant("0041201"), QVariant("REYES, MARIA  "), QVariant("SANTOS"), QVariant(1500.0)},
                        {QVariant("0041202"), QVariant("O'NEIL, PEÑA"), QVariant(), QVariant(0)}});
}

// A grid with its header row and a stale row from an earlier fill.
void prepare(FlexGrid& grid, int cols) {
  // The stale text goes into column 1, so cols must be at least 2. The three rows include the
  // header.
  grid.setCols(cols);
  grid.setRows(3);
  grid.setHeaders(QStringList(cols, "H"));
  grid.setTextMatrix(1, 1, "STALE");
  grid.setTextMatrix(2, 1, "STALE");
}

}  // namespace

class GridFillTest : public QObject {
  Q_OBJECT

 private slots:
  void fieldsGoIntoColumnsFromTheFirstGiven() {
    FlexGrid grid;
    prepare(grid, 5);
    // The result counts records without the header: 2 here, while rows() is 3.
    QCOMPARE(ui::fillGrid(grid, patients()), 2);
    QCOMPARE(grid.rows(), 3);
    QCOMPARE(grid.textMatrix(0, 1), QString("H"));
    QCOMPARE(grid.textMatrix(1, 1), QString("0041201"));
    QCOMPARE(grid.textMatrix(1, 2), QString("REYES, MARIA  "));
    QCOMPARE(grid.textMatrix(1, 4), QString("1500"));
    QCOMPARE(grid.textMatrix(2, 2), QString("O'NEIL, PEÑA"));
    // Null is an empty cell.
    QCOMPARE(grid.textMatrix(2, 3), QString());
    QCOMPARE(grid.textMatrix(2, 4), QString("0"));
  }

  void onlyTheFieldsThatFitOrAreAskedFor() {
    FlexGrid narrow;
    prepare(narrow, 3);
    // Three columns leave room for HospNum and Name only, in columns 1 and 2. The grid is not
    // widened for the other two fields.
    ui::fillGrid(narrow, patients());
    QCOMPARE(narrow.cols(), 3);
    QCOMPARE(narrow.textMatrix(1, 2), QString("REYES, MARIA  "));

    FlexGrid two;
    prepare(two, 5);
    // Two fields from column 1 on: column 3 stays empty although the grid has room for Middle.
    ui::fillGrid(two, patients(), GridColumnMap::sequential(1, 2));
    QCOMPARE(two.textMatrix(1, 2), QString("REYES, MARIA  "));
    QCOMPARE(two.textMatrix(1, 3), QString());
  }

  void namedFieldsGoWhereTheMapSays() {
    FlexGrid grid;
    prepare(grid, 4);
    // Field names match in either case, so hospnum finds HospNum. A name the recordset lacks
    // leaves its column empty and the other fields still arrive.
    ui::fillGrid(grid, patients(), GridColumnMap::named({{"Name", 1}, {"hospnum", 3}, {"NoSuchField", 2}}));
    QCOMPARE(grid.textMatrix(1, 1), QString("REYES, MARIA  "));
    QCOMPARE(grid.textMatrix(1, 2), QString());
    QCOMPARE(grid.textMatrix(2, 3), QString("0041202"));
  }

  // A filled row shows its record's fields until a text is written over one.
  void aTextWrittenOverAFieldReplacesIt() {
    FlexGrid grid;
    prepare(grid, 5);
    ui::fillGrid(grid, patients());
    grid.setTextMatrix(1, 2, "SANTOS, ANA");
    // An empty text counts as written too, so SANTOS must not show through again.
    grid.setTextMatrix(1, 3, QString());
    grid.setTextMatrix(2, 4, "");
    QCOMPARE(grid.textMatrix(1, 2), QString("SANTOS, ANA"));
    QVERIFY(grid.textMatrix(1, 3).isEmpty());
    QVERIFY(!grid.model()->index(1, 3).data().isValid());
    QCOMPARE(grid.textMatrix(2, 4), QString(""));
    // The fields not written over still show.
    QCOMPARE(grid.textMatrix(1, 1), QString("0041201"));
    QCOMPARE(grid.model()->index(2, 2).data().toString(), QString("O'NEIL, PEÑA"));
    QVERIFY(!grid.model()->index(2, 3).data().isValid());
  }

  void filledRowsKeepTheirRecordsAsRowsComeAndGo() {
    FlexGrid grid;
    prepare(grid, 5);
    ui::fillGrid(grid, patients());
    grid.setTextMatrix(2, 3, "DELA CRUZ");
    // The leading tab leaves column 0 empty and puts ADDED into column 1. Both records move down a
    // row, and DELA CRUZ goes with its record from row 2 to row 3.
    grid.addItem("\tADDED", 1);
    QCOMPARE(grid.textMatrix(1, 1), QString("ADDED"));
    QCOMPARE(grid.textMatrix(1, 2), QString());
    QCOMPARE(grid.textMatrix(2, 1), QString("0041201"));
    QCOMPARE(grid.textMatrix(3, 3), QString("DELA CRUZ"));
    // Removes the row of 0041201, so the second record moves back up to row 2 with its written
    // text.
    grid.removeItem(2);
    QCOMPARE(grid.textMatrix(2, 2), QString("O'NEIL, PEÑA"));
    QCOMPARE(grid.textMatrix(2, 3), QString("DELA CRUZ"));
    grid.removeItem(2);
    QCOMPARE(grid.rows(), 2);
    QCOMPARE(grid.textMatrix(1, 1), QString("ADDED"));
  }

  void aColumnDroppedLosesItsField() {
    FlexGrid grid;
    prepare(grid, 5);
    ui::fillGrid(grid, patients());
    // Columns 3 and 4 go and come back empty: the 1500 that was in column 4 does not return.
    grid.setCols(3);
    grid.setCols(5);
    QCOMPARE(grid.textMatrix(1, 2), QString("REYES, MARIA  "));
    QCOMPARE(grid.textMatrix(1, 4), QString());
  }

  void clearingEmptiesFilledRowsAndAFillReplacesThem() {
    FlexGrid grid;
    prepare(grid, 5);
    ui::fillGrid(grid, patients());
    // Clearing keeps all three rows but empties their cells. The next fill then cuts them to two,
    // the header and its one record.
    grid.clear();
    QCOMPARE(grid.rows(), 3);
    QCOMPARE(grid.textMatrix(1, 1), QString());
    QCOMPARE(grid.textMatrix(2, 2), QString());
    ui::fillGrid(grid, db::Recordset({"HospNum"}, {{QVariant("0041203")}}));
    QCOMPARE(grid.rows(), 2);
    QCOMPARE(grid.textMatrix(1, 1), QString("0041203"));
    QCOMPARE(grid.textMatrix(1, 2), QString());
  }

  void noRecordsLeaveNoRowBelowTheHeader() {
    FlexGrid grid;
    prepare(grid, 4);
    // A fill without records still removes both stale rows.
    QCOMPARE(ui::fillGrid(grid, db::Recordset({"HospNum"}, {})), 0);
    QCOMPARE(grid.rows(), 1);
    QCOMPARE(grid.textMatrix(0, 1), QString("H"));
  }
};

STATION_TEST(GridFillTest);
#include "GridFillTest.moc"
