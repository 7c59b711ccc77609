/*
 * Checks the factory that makes components from their ProgID strings: which class and variant each
 * string gives, what happens when one is not registered or is asked for as the wrong class, and
 * what is told when an object is released. The factory gets its database connection through a
 * function. Tests that need no connection pass one that throws, so an unexpected call for it would
 * fail them.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "components/ComponentFactory.h"
#include "components/DrugList.h"
#include "components/KeyPress.h"
#include "components/LabViewer.h"
#include "components/RVSList.h"

#include <QTest>

class ComponentFactoryTest : public QObject {
  Q_OBJECT

 private slots:
  void createsEachProgIDAsItsOwnClass() {
    testsupport::TestDatabase db;
    components::ComponentFactory factory([&]() -> db::Connection& { return db.connection(); });
    auto generic = factory.CreateComObject<components::DrugList>("Welkit.clsListGeneric", "");
    auto plain = factory.CreateComObject<components::DrugList>("Tannor.clsListDrugs", "HISAPP01");
    // Both strings give a DrugList; the ProgID alone decides whether it lists by generic name.
    QVERIFY(generic->byGeneric());
    QVERIFY(!plain->byGeneric());
    QVERIFY(!plain->connected());
    // Each call makes a new object.
    auto first = factory.CreateComObject<components::KeyPress>("Yaxil.KeyPress");
    auto second = factory.CreateComObject<components::KeyPress>("Yaxil.KeyPress");
    QVERIFY(first.get() != second.get());
    // The RVS list takes the connection when it is made.
    QVERIFY(factory.CreateComObject<components::RVSList>("RVSOrvane.RVS"));
    // The log keeps the order of the calls and repeats a ProgID for each object made.
    QCOMPARE(factory.created(), QStringList({"Welkit.clsListGeneric", "Tannor.clsListDrugs", "Yaxil.KeyPress",
                                             "Yaxil.KeyPress", "RVSOrvane.RVS"}));
  }

  void anUnknownProgIDSaysSoAndThrows() {
    testsupport::UiTestMode testMode;
    components::ComponentFactory factory([]() -> db::Connection& { throw std::logic_error("no connection"); });
    // Takes the ProgID out first, as if the component were not installed on the machine.
    factory.Unregister("Quorbel.Labresultviewer");
    QVERIFY(!factory.IsRegistered("Quorbel.Labresultviewer"));
    // The exception is caught by hand because its ProgID is checked too. The user is told once by
    // message, and the failed attempt is not logged as created.
    try {
      factory.CreateComObject<components::LabViewer>("Quorbel.Labresultviewer", "");
      QFAIL("created a missing component");
    } catch (const components::CreationFailed& e) {
      QCOMPARE(e.progId(), QString("Quorbel.Labresultviewer"));
    }
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::lastMessage().text,
             QString("Cannot create object Quorbel.Labresultviewer. Register this DLL."));
    QCOMPARE(testsupport::lastMessage().icon, ui::Icon::Information);
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
    QVERIFY(factory.created().isEmpty());
  }

  void askingForTheWrongClassIsAProgrammingError() {
    components::ComponentFactory factory([]() -> db::Connection& { throw std::logic_error("no connection"); });
    // The ProgID is registered but makes a KeyPress, so asking for a LabViewer is a mistake in the
    // calling code and raises a logic_error.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, factory.CreateComObject<components::LabViewer>("Yaxil.KeyPress"));
  }

  void releaseTellsOnlyWhatExisted() {
    components::ComponentFactory factory([]() -> db::Connection& { throw std::logic_error("no connection"); });
    QStringList released;
    factory.setReleaseObserver([&](const QString& global) { released << global; });
    auto viewer = factory.CreateComObject<components::LabViewer>("Quorbel.Labresultviewer");
    std::unique_ptr<components::KeyPress> neverMade;
    // Release empties the caller's pointer. The second release of the viewer therefore finds
    // nothing, like the pointer that was never filled, and the observer hears of one release out
    // of three calls.
    factory.Release(viewer, "LabViewer");
    factory.Release(neverMade, "KeyFilter");
    factory.Release(viewer, "LabViewer");
    QVERIFY(!viewer);
    QCOMPARE(released, QStringList({"LabViewer"}));
  }
};

STATION_TEST(ComponentFactoryTest);
#include "ComponentFactoryTest.moc"
