// The drug lookup and the item pick list as the charge windows call them.
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "components/DrugList.h"
#include "components/DrugLookup.h"
#include "ui/FlexGrid.h"
#include "ui/PickListDialog.h"

#include <QLineEdit>
#include <QTest>

class DrugLookupTest : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TestDatabase> db_;

 private slots:
  // QTest runs init() before each test function and each data row, so every case starts from a
  // fresh database. The tests insert nothing: the items they name come with TestDatabase(true).
  void init() { db_ = std::make_unique<testsupport::TestDatabase>(true); }
  void cleanup() { db_.reset(); }

  void anItemIsFoundWithItsPricesAndStock() {
    components::DrugLookup lookup;
    lookup.InitConnect(QString(), db_->connection());
    QString location = "20";
    // The connection has to be set before the search. Blanks around the typed code are dropped,
    // and DrugCode comes back as plain "10011".
    QVERIFY(lookup.Drug.SearchDrug(" 10011 ", location, QString("2612001")));
    QCOMPARE(lookup.Drug.DrugCode, QString("10011"));
    QCOMPARE(lookup.Drug.DrugName, QString("MEFENAMIC ACID 500 MG CAPSULE"));
    QCOMPARE(lookup.Drug.Description, QString("CAP"));
    QVERIFY(!lookup.Drug.Status);
    QCOMPARE(lookup.Drug.Invent.StockOnHand, 500.0);
    QCOMPARE(lookup.Drug.Invent.SellingPriceIn.text(), QString("12.75"));
    QCOMPARE(lookup.Drug.Invent.SellingPriceOut.text(), QString("14"));

    // Another location has none of it; an inactive item is found and marked.
    location = "21";
    // Having no stock at a location is not a failed search. The same lookup object is used again,
    // so the 0 also shows that the 500 of the first search was not carried over.
    QVERIFY(lookup.Drug.SearchDrug("10011", location));
    QCOMPARE(lookup.Drug.Invent.StockOnHand, 0.0);
    location = "20";
    // A true result only says that the item exists; a caller must read Status to learn that it is
    // inactive.
    QVERIFY(lookup.Drug.SearchDrug("10031", location));
    QVERIFY(lookup.Drug.Status);

    // A failed search leaves no item current.
    QVERIFY(!lookup.Drug.SearchDrug("99999", location));
    // The search before this one found 10031. Its code and prices must be gone, or a caller
    // reading the fields after a failed search would take them for the new item's.
    QVERIFY(lookup.Drug.DrugCode.isEmpty());
    QVERIFY(lookup.Drug.Invent.SellingPriceIn.isZero());
  }

  void anUnwiredLookupFails() {
    components::DrugLookup lookup;
    QString location = "20";
    // A missing connection throws; returning false would look like an item that does not exist.
    QVERIFY_THROWS_EXCEPTION(std::exception, lookup.Drug.SearchDrug("10011", location));
    components::DrugList list;
    QLineEdit box;
    QVERIFY_THROWS_EXCEPTION(std::exception, list.ShowList(&box, false, location));
  }

  void thePickListOffersTheLocationsActiveItems_data() {
    QTest::addColumn<QString>("seed");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("letters of a name") << "me"
                                       << "20" << QStringList{"10011", "PH00215"};
    QTest::newRow("lower case, blanks around") << " ferr "
                                               << "20" << QStringList{"10012"};
    QTest::newRow("inactive item never") << "RANI"
                                         << "20" << QStringList{};
    QTest::newRow("another location") << ""
                                      << "21" << QStringList{"20052", "CS00412", "20051P", "20063", "CS00310", "20041"};
    // Pasted into SQL text, the apostrophe would end the string early. It must be matched as an
    // ordinary character, which gives an empty list and no error.
    QTest::newRow("apostrophe matches nothing") << "O'"
                                                << "20" << QStringList{};
  }
  void thePickListOffersTheLocationsActiveItems() {
    QFETCH(QString, seed);
    QFETCH(QString, location);
    QFETCH(QStringList, offered);
    testsupport::UiTestMode ui;
    components::DrugList list;
    list.InitConnection(QString(), db_->connection());
    QStringList listed;
    // Registered before ShowList, which returns only after the dialog has closed. The handler
    // collects the codes from column 1, skipping the header row and blank rows, then presses
    // Return without moving, so the row current at opening is picked.
    testsupport::onDialog("ItemPickList", [&listed](QDialog& d) {
      auto& pick = dynamic_cast<ui::PickListDialog&>(d);
      for (int row = 1; row < pick.grdList->rows(); ++row)
        if (!pick.grdList->textMatrix(row, 1).isEmpty()) listed << pick.grdList->textMatrix(row, 1);
      QTest::keyClick(pick.grdList, Qt::Key_Return);
      return d.result();
    });
    QLineEdit box;
    box.setText(seed);
    const QString picked = list.ShowList(&box, false, location);
    QCOMPARE(listed, offered);
    // value(0) gives an empty string for an empty list, so where nothing is offered, Return must
    // pick nothing.
    QCOMPARE(picked, offered.value(0));
  }
};

STATION_TEST(DrugLookupTest);
#include "DrugLookupTest.moc"
