/*
 * Drives the ICD code search and the CF4 entry window against a seeded test database. Each test
 * first registers a handler under a dialog's name, then makes the component call that opens that
 * dialog. The handler works the widgets and copies what it sees into locals of the test. The
 * checks follow once the call has returned, on those locals, on the last message shown or on rows
 * read back from the database.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "components/ICDSearch.h"
#include "components/ORVANEClasses.h"
#include "db/DateText.h"
#include "db/DbError.h"
#include "ui/FlexGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class StandInDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void icdSearchListsAndValidatesCodes() {
    testsupport::UiTestMode testMode;
    testsupport::TestDatabase db(true);
    components::ICDSearch search;
    // With no ActiveConnection the call must throw; no dialog handler is registered yet at this
    // point.
    QVERIFY_THROWS_EXCEPTION(db::DbError, search.ValidateICDCode());

    search.ActiveConnection = &db.connection();
    QStringList listed;
    QString known;
    QString unknown;
    // The handler only collects values: a failing QCOMPARE does a plain return, which a lambda
    // returning int cannot hold.
    testsupport::onDialog("ICDCodeSearchDialog", [&](QDialog& d) {
      auto& dialog = dynamic_cast<components::ICDCodeSearchDialog&>(d);
      QTest::keyClicks(dialog.txtSearch, "o7");
      // Row 0 is the header, so the codes start at row 1. The list is read before Return is
      // pressed, so typing alone must fill it.
      for (int row = 1; row < dialog.grdCodes->rows(); ++row) listed << dialog.grdCodes->textMatrix(row, 0);
      dialog.txtSearch->setText("O80");
      QTest::keyClick(dialog.txtSearch, Qt::Key_Return);
      // Copied at once, because the lookup of Z99 writes its answer to the same label.
      known = dialog.lblResult->text();
      dialog.txtSearch->setText("Z99");
      QTest::keyClick(dialog.txtSearch, Qt::Key_Return);
      unknown = dialog.lblResult->text();
      dialog.cmdClose->click();
      return d.result();
    });
    search.ValidateICDCode();
    // Codes starting with the text, and descriptions holding it (here none).
    QCOMPARE(listed, QStringList({"O70.1", "O72.1"}));
    QCOMPARE(known, QString("O80 - Encounter for full-term uncomplicated delivery"));
    QCOMPARE(unknown, QString("Code Z99 is not on file."));
  }

  void icdSearchTakesWordsOfTheDescription() {
    testsupport::UiTestMode testMode;
    testsupport::TestDatabase db(true);
    components::ICDSearch search;
    search.ActiveConnection = &db.connection();
    QStringList listed;
    testsupport::onDialog("ICDCodeSearchDialog", [&](QDialog& d) {
      auto& dialog = dynamic_cast<components::ICDCodeSearchDialog&>(d);
      QTest::keyClicks(dialog.txtSearch, "breech");
      // The code O32.1 does not contain the typed word, so this row can only come from a match on
      // the description.
      for (int row = 1; row < dialog.grdCodes->rows(); ++row) listed << dialog.grdCodes->textMatrix(row, 0);
      return 0;
    });
    search.ValidateICDCode();
    QCOMPARE(listed, QStringList({"O32.1"}));
  }

  void icdSearchDescriptionsTakeTheGridsWidth() {
    testsupport::UiTestMode testMode;
    testsupport::TestDatabase db(true);
    components::ICDSearch search;
    search.ActiveConnection = &db.connection();
    int descriptionEnd = 0;
    int gridWidth = 0;
    testsupport::onDialog("ICDCodeSearchDialog", [&](QDialog& d) {
      auto& dialog = dynamic_cast<components::ICDCodeSearchDialog&>(d);
      dialog.resize(900, 420);
      dialog.show();
      QTest::keyClicks(dialog.txtSearch, "o");
      // Lets pending resize and layout events run, so that the widths measured below are the
      // settled ones.
      QCoreApplication::processEvents();
      ui::FlexGrid& grid = *dialog.grdCodes;
      // The right edge of column 1 in viewport coordinates: its left position plus its width.
      descriptionEnd = grid.columnViewportPosition(1) + grid.columnWidth(1);
      gridWidth = grid.viewport()->width();
      return 0;
    });
    search.ValidateICDCode();
    // Shows that the handler ran and the grid grew with the window; otherwise two zeros would pass
    // the comparison below.
    QVERIFY(gridWidth > 600);
    QCOMPARE(descriptionEnd, gridWidth);
  }

  void cf4EntryKeepsTheNotesOfTheStay() {
    testsupport::UiTestMode testMode;
    testsupport::TestDatabase db(true);
    components::ORVANEClasses classes([&]() -> db::Connection& { return db.connection(); });
    // Until InitWithDB has run, showing an entry must throw.
    QVERIFY_THROWS_EXCEPTION(db::DbError, classes.clsCF4()->ShowEntry());

    classes.InitWithDB();
    // The same entry is shown twice, so the stay and employee set here also hold for the second
    // opening.
    auto entry = classes.clsCF4();
    entry->IDNum = "2612001";
    entry->StationID = "DR";
    entry->Title = "PhilHealth CF4 Entries  - REYES, MARIA LOURDES ( 2612001 )";
    entry->EmployeeCode = "DR01";
    testsupport::onDialog("frmCF4Entry", [](QDialog& d) {
      auto& window = dynamic_cast<components::frmCF4Entry&>(d);
      window.txtChiefComplaint->setPlainText("LABOR PAINS");
      window.txtCourseInWard->setPlainText("Delivered by NSD, stable.");
      window.cmdSave->click();
      return 0;
    });
    entry->ShowEntry();
    QCOMPARE(testsupport::lastMessage().text, QString("CF4 entries saved."));
    const db::Recordset row = db.connection().open(
        "SELECT StationID, ChiefComplaint, CourseInWard, EncodedBy, UpdatedDate FROM MEDICARE..tbCF4Entry "
        "WHERE IDNum = '2612001'");
    QCOMPARE(row.recordCount(), 1);
    QCOMPARE(row.text("ChiefComplaint"), QString("LABOR PAINS"));
    QCOMPARE(row.text("EncodedBy"), QString("DR01"));
    // The stamp must equal the fixed test time as wall-clock time, not the time of the machine
    // running the test.
    QCOMPARE(row.field("UpdatedDate").toDateTime(), db::wallClock(testsupport::kTestNow));

    // Opening the stay again shows what was kept; a second save replaces it.
    QString shown;
    testsupport::onDialog("frmCF4Entry", [&](QDialog& d) {
      auto& window = dynamic_cast<components::frmCF4Entry&>(d);
      shown = window.txtCourseInWard->toPlainText();
      window.txtCourseInWard->setPlainText("For discharge.");
      window.cmdSave->click();
      return 0;
    });
    entry->ShowEntry();
    QCOMPARE(shown, QString("Delivered by NSD, stable."));
    // Reads the whole table without a WHERE, so a second save that inserted instead of replacing
    // would count 2.
    const db::Recordset kept = db.connection().open("SELECT IDNum, CourseInWard FROM MEDICARE..tbCF4Entry");
    QCOMPARE(kept.recordCount(), 1);
    QCOMPARE(kept.text("CourseInWard"), QString("For discharge."));

    // Without an admission the notes would belong to nobody.
    testsupport::onDialog("frmCF4Entry", [](QDialog& d) {
      dynamic_cast<components::frmCF4Entry&>(d).cmdSave->click();
      return 0;
    });
    // Asks for the entry afresh instead of reusing the one above, whose IDNum is set.
    classes.clsCF4()->ShowEntry();
    QCOMPARE(testsupport::lastMessage().text, QString("Please select patient."));
    // Still the one row from before: the refused save must not leave a row with an empty IDNum.
    QCOMPARE(db.connection().open("SELECT COUNT(*) AS N FROM MEDICARE..tbCF4Entry").field("N").toInt(), 1);
  }
};

STATION_TEST(StandInDialogsTest);
#include "StandInDialogsTest.moc"
