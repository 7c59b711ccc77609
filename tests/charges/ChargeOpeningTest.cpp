// The chart's Post Charges opens the window for its own patient.
#include "ChargeFixture.h"
#include "TestRegistry.h"

#include <QLabel>
#include <QTreeWidget>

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
