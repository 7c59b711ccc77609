// The chart's Post Charges opens the window for its own patient.
#include "ChargeFixture.h"
#include "TestRegistry.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The chart in the station's main window, in front.
frmFinal& chartInStation(ChargeFixture& f) {
  mdiDRMenu& menu = f.withMainWindow();
  menu.resize(1100, 760);
  menu.show();
  frmFinal& chart = f.openChart("0041201", "2612001");
  chart.ShowChild();
  return chart;
}

// The entries of the Window menu, as the nurse sees it open.
int windowMenuEntries(const mdiDRMenu& menu) {
  auto* window = menu.mnuWindow->menu<QMenu*>();
  emit window->aboutToShow();
  return int(window->actions().size() - window->actions().indexOf(menu.mnuWindowBar0) - 1);
}

charges::frmCharge* postCharges(ChargeFixture& f, frmFinal& chart) {
  chart.cmdNextPatient_Click(5);
  return qobject_cast<charges::frmCharge*>(WindowRegistry::openInstance(f.context, "frmCharge"));
}

}  // namespace

using namespace charges;

class ChargeOpeningTest : public QObject {
  Q_OBJECT

 private slots:
  void postChargesOpensTheWindowForTheChartsPatient() {
    ChargeFixture f;
    f.context.CurrentPatientType = "I";
    frmFinal& chart = f.openChart("0041201", "2612001");
    chart.cmdNextPatient_Click(5);
    std::unique_ptr<frmCharge> window(qobject_cast<frmCharge*>(WindowRegistry::openInstance(f.context, "frmCharge")));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QString("POST CHARGES"));
    QCOMPARE(window->txtId->text(), QString("2612001"));
    QCOMPARE(window->txtPno->text(), QString("0041201"));
    QVERIFY(window->txtPatient->text().startsWith("REYES, MARIA LOURDES"));
    QStringList codes;
    for (int i = 0; i < window->lvwDepartments->topLevelItemCount(); ++i)
      codes << window->lvwDepartments->topLevelItem(i)->text(0);
    QCOMPARE(codes, (QStringList{"CS", "DR", "EQ", "MD", "OR", "OX", "PH", "PK"}));
    // Every code and name whole from the opening on.
    const QTreeWidget& departments = *window->lvwDepartments;
    for (int i = 0; i < departments.topLevelItemCount(); ++i)
      for (int col : {0, 1})
        QVERIFY2(departments.columnWidth(col) >=
                     departments.fontMetrics().horizontalAdvance(departments.topLevelItem(i)->text(col)),
                 qPrintable(departments.topLevelItem(i)->text(col)));
    QCOMPARE(window->lblDeptCode->text(), QString("DR"));

    // Opened again from another chart while nothing is keyed: that patient's window.
    frmFinal& other = f.openChart("0041202", "2612002");
    other.cmdNextPatient_Click(5);
    QCOMPARE(WindowRegistry::openInstance(f.context, "frmCharge"), window.get());
    QCOMPARE(window->txtId->text(), QString("2612002"));

    // With a line keyed the window stays with its patient.
    window->mshflexEntry->setTextMatrix(1, ColDept, "DR");
    QVERIFY(window->hasKeyedLines());
    f.openChart("0041201", "2612001").cmdNextPatient_Click(5);
    QVERIFY(testsupport::lastMessage().text.contains("still open for"));
    QCOMPARE(window->txtId->text(), QString("2612002"));
  }

  // Exit leaves nothing behind: no empty frame, no Window-menu entry, and the
  // chart is in front again, however often the nurse comes and goes.
  void exitGoesBackToTheChart() {
    ChargeFixture f;
    frmFinal& chart = chartInStation(f);
    QMdiArea& area = *f.context.MdiArea;
    const int before = int(area.subWindowList().size());
    QCOMPARE(windowMenuEntries(*f.mainWindow), before);
    for (int visit = 1; visit <= 3; ++visit) {
      frmCharge* window = postCharges(f, chart);
      QVERIFY(window);
      QCOMPARE(area.subWindowList().size(), before + 1);
      testsupport::queueAnswers({ui::Answer::Yes});
      window->Command1[2]->click();
      QTRY_COMPARE(area.subWindowList().size(), before);
      QCOMPARE(windowMenuEntries(*f.mainWindow), before);
      QVERIFY(area.activeSubWindow());
      QCOMPARE(area.activeSubWindow()->widget(), &chart);
      QCOMPARE(f.mainWindow->windowTitle().count("POST CHARGES"), 0);
    }
  }

  // One question, whichever way the nurse leaves, and only where lines are
  // keyed when she leaves by the frame.
  void leavingAsksOnce_data() {
    QTest::addColumn<bool>("byFrame");
    QTest::addColumn<bool>("keyed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Exit, nothing keyed") << false << false << int(ui::Answer::Yes) << 1 << true;
    QTest::newRow("Exit, a line keyed") << false << true << int(ui::Answer::Yes) << 1 << true;
    QTest::newRow("Exit, kept") << false << true << int(ui::Answer::No) << 1 << false;
    QTest::newRow("frame, nothing keyed") << true << false << int(ui::Answer::Yes) << 0 << true;
    QTest::newRow("frame, a line keyed, kept") << true << true << int(ui::Answer::No) << 1 << false;
    QTest::newRow("frame, a line keyed, left") << true << true << int(ui::Answer::Yes) << 1 << true;
  }
  void leavingAsksOnce() {
    QFETCH(bool, byFrame);
    QFETCH(bool, keyed);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(bool, closed);
    ChargeFixture f;
    frmFinal& chart = chartInStation(f);
    QPointer<frmCharge> window = postCharges(f, chart);
    QVERIFY(window);
    if (keyed) window->mshflexEntry->setTextMatrix(1, ColDept, "DR");
    const qsizetype shownBefore = testsupport::messages().size();
    if (questions) testsupport::queueAnswers({ui::Answer(answer)});
    if (byFrame)
      qobject_cast<QMdiSubWindow*>(window->parentWidget())->close();
    else
      window->Command1[2]->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(testsupport::messages().size() - shownBefore, qsizetype(questions));
    if (questions) QCOMPARE(testsupport::lastMessage().text, QString("Are you sure to leave Post Charges?"));
    QCOMPARE(window.isNull(), closed);
    QCOMPARE(WindowRegistry::openInstance(f.context, "frmCharge") == nullptr, closed);
  }

  // The window prices for its own patient, whatever patient the list picked since.
  void pricesForItsOwnPatient() {
    ChargeFixture f;
    // An extension row of the visit: an in-patient would now be priced by the room.
    f.run("INSERT INTO PATIENT_DATA..tbPatient2 (IDNum, isSpecial) VALUES ('2612101B', 0)");
    f.open("0041213", "2612101B");
    f.context.CurrentPatientType = "I";
    f.key(1, ColDept, "DR");
    f.key(1, ColCode, "D005");
    QCOMPARE(f.cell(1, ColUnitPrice), QString("800"));
    QCOMPARE(testsupport::lastMessage().text, QString());
  }
};

STATION_TEST(ChargeOpeningTest);
#include "ChargeOpeningTest.moc"
