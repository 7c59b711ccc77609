// The openers: the chart's cash assessment for its own patient, and the main
// menu's walk-in assessment behind its right.
#include "AssessmentFixture.h"
#include "../shell/StationFixture.h"
#include "TestRegistry.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>

using namespace charges;

// The first test opens the window from charts over an AssessmentFixture; the second starts the
// whole main window through StationFixture and triggers its menu item.
class AssessmentOpeningTest : public QObject {
  Q_OBJECT

 private slots:
  // A line keyed for one stay keeps the window with it; the same stay brings it
  // forward with its departments listed once.
  void cashWindowStaysWithItsKeyedStay() {
    AssessmentFixture f;
    f.openChart("0041204", "2612004").cmdNextPatient_Click(7);
    // Declared after the fixture, so the window is destroyed before the context it came from. The
    // cast gives null for a window of another class, which the check below catches.
    std::unique_ptr<assessments::frmCashAssessment> window(
        qobject_cast<assessments::frmCashAssessment*>(WindowRegistry::openInstance(f.context, "frmCashAssessment")));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QString("Cash Assessment Entry"));
    QCOMPARE(window->txtId->text(), QString("2612004"));
    // Kept for the third opening: a list filled again without clearing would exceed this count.
    const int departments = window->lvwDepartments->topLevelItemCount();
    QVERIFY(departments > 0);
    QCOMPARE(window->lblDeptCode->text(), QString("DR"));

    ui::FlexGrid& grid = *window->mshflexEntry;
    // The cell is set before EnterCell, so the typed text lands in row 1's department; Return
    // commits it, and that one cell already counts as a keyed line.
    grid.setRow(1);
    grid.setCol(ColDept);
    window->entry().editor().EnterCell();
    QTest::keyClicks(window->txtEntry, "DR");
    QTest::keyClick(window->txtEntry, Qt::Key_Return);
    QVERIFY(window->hasKeyedLines());

    // Another stay asks for the window while 2612004 has a keyed line: the message names the
    // patient held, and the window's stay does not change.
    f.openChart("0041213", "2612101B").cmdNextPatient_Click(7);
    QVERIFY(testsupport::lastMessage().text.contains("still open for GARCIA, ANALYN"));
    QCOMPARE(window->txtId->text(), QString("2612004"));
    QCOMPARE(window->heldStay(), QString("2612004"));

    // Drops the refusal just shown, so the emptiness check below covers only the reopening for the
    // same stay.
    ui::MsgBox::clearShown();
    f.openChart("0041204", "2612004").cmdNextPatient_Click(7);
    QVERIFY(testsupport::messages().isEmpty());
    // The same pointer proves the window was reused, not rebuilt; the department keyed in row 1
    // must still be there too.
    QCOMPARE(WindowRegistry::openInstance(f.context, "frmCashAssessment"), window.get());
    QCOMPARE(window->lvwDepartments->topLevelItemCount(), departments);
    QCOMPARE(grid.textMatrix(1, ColDept), QString("DR"));
  }

  // (user) -> the walk-in window, or the refusal.
  void walkInNeedsTheAssessmentRight_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("granted");
    QTest::newRow("ward clerk with the right") << "DR05"
                                               << "CLERK5" << true;
    QTest::newRow("midwife without it") << "DR03"
                                        << "MIDWIFE3" << false;
  }
  void walkInNeedsTheAssessmentRight() {
    QFETCH(QString, user);
    QFETCH(QString, code);
    QFETCH(bool, granted);
    StationFixture station;
    // Both users must get through start-up, so a refusal further down comes from the menu item and
    // not from signing in.
    QCOMPARE(station.start(user, code), mdiDRMenu::StartUp::Running);
    mdiDRMenu& w = *station.window;
    QCOMPARE(w.mnuAssessmentEntry->text(), QString("&Assessment Entry"));
    w.mnuAssessmentEntry->trigger();
    const QList<QMdiSubWindow*> children = w.MdiArea->subWindowList();
    if (!granted) {
      QCOMPARE(testsupport::lastMessage().text, QString("Sorry, you don't have access right for Assessment Entry."));
      QVERIFY(children.isEmpty());
      return;
    }
    QVERIFY(testsupport::messages().isEmpty());
    QCOMPARE(children.size(), 1);
    auto* window = qobject_cast<assessments::frmAssessmentEntry*>(children.first()->widget());
    QVERIFY(window);
    QCOMPARE(children.first()->windowTitle(), QString("ASSESSMENT ENTRY"));
    // The opener hands each department as code, tab and name; the label shows the two joined by a
    // dash.
    QCOMPARE(window->lblDepartment.first()->text(), QString("CS - CENTRAL SUPPLY"));
    QVERIFY(window->IsAssessmentDepartment("MD"));
    QVERIFY(!window->IsAssessmentDepartment("XX"));
    // A blank must not pass as a department any more than an unknown code does.
    QVERIFY(!window->IsAssessmentDepartment(" "));
    // One instance: asking again brings the open one forward.
    w.mnuAssessmentEntry->trigger();
    // Asks the area afresh, since children still holds the list taken before the second trigger.
    QCOMPARE(w.MdiArea->subWindowList().size(), 1);
  }
};

STATION_TEST(AssessmentOpeningTest);
#include "AssessmentOpeningTest.moc"
