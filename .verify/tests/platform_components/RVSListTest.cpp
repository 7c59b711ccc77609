/*
 * Works the RVS code list the way a user does: a handler types, clicks or presses Return in the
 * dialog that List() opens. The handler must be registered before List() is called, since that
 * returns only once the dialog has closed. The pick is then read from the RVSList object as code,
 * description and points, all of them empty when the dialog was left without a pick.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "components/RVSList.h"
#include "ui/FlexGrid.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class RVSListTest : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TestDatabase> db_;

 private slots:
  void init() {
    // Made without the argument true and then given three codes, which are exactly the ones the
    // list is expected to show. They go in out of code order, while the list must come out sorted
    // by code.
    db_ = std::make_unique<testsupport::TestDatabase>();
    db_->run(
        "INSERT INTO MEDICARE..tbMedRVS (node_key, Description, Unit) VALUES "
        "('59400', 'Vaginal delivery with antepartum and postpartum care', 40), "
        "('59510', 'Cesarean delivery with antepartum and postpartum care', 60), "
        "('58120', 'Dilatation and curettage of the uterus', 2.5)");
    // The list shows the scale's own wording, not the PhilHealth one.
    db_->run("INSERT INTO MEDICARE..tbMed_Procedures (RVSCode, Description) VALUES ('59510', 'Caesarean section')");
  }
  void cleanup() { db_.reset(); }

  void listShowsEveryCodeAndFilters() {
    testsupport::UiTestMode ui;
    components::RVSList rvs(db_->connection());
    QStringList seen;
    testsupport::onDialog("RVSListDialog", [&](QDialog& d) {
      auto& list = static_cast<components::RVSListDialog&>(d);
      for (int r = 1; r < list.grdList->rows(); ++r) seen << list.grdList->textMatrix(r, 1);
      // The word stands in the descriptions of 59400 and 59510, hence "2 codes". If 59510 were
      // shown as "Caesarean section", it would not match and the count would be 1.
      list.txtSearch->setText("postpartum");
      seen << list.lblCount->text();
      // The search matches codes as well as descriptions. "5812" leaves only 58120, and Select
      // takes it without a row having been clicked.
      list.txtSearch->setText("5812");
      list.cmdSelect->click();
      return d.result();
    });
    rvs.List();
    QCOMPARE(seen, (QStringList{"58120", "59400", "59510", "2 codes"}));
    QCOMPARE(rvs.RVSCode(), QString("58120"));
    QCOMPARE(rvs.RVSDescription(), QString("Dilatation and curettage of the uterus"));
    QCOMPARE(rvs.RVSPoints(), QString("2.5"));
  }

  void closingWithoutAPickEmptiesThePick() {
    testsupport::UiTestMode ui;
    components::RVSList rvs(db_->connection());
    testsupport::onDialog("RVSListDialog", [](QDialog& d) {
      auto& list = static_cast<components::RVSListDialog&>(d);
      // Return in the empty search box takes the first row, 58120. The second List() needs this
      // earlier pick: only then do empty fields prove that cancelling cleared it.
      QTest::keyClick(list.txtSearch, Qt::Key_Return);
      return d.result();
    });
    rvs.List();
    QCOMPARE(rvs.RVSCode(), QString("58120"));

    testsupport::onDialog("RVSListDialog", [](QDialog& d) {
      static_cast<components::RVSListDialog&>(d).cmdCancel->click();
      return d.result();
    });
    rvs.List();
    QCOMPARE(rvs.RVSCode(), QString());
    QCOMPARE(rvs.RVSDescription(), QString());
    QCOMPARE(rvs.RVSPoints(), QString());
  }

  void nothingToPickInAnEmptyList() {
    testsupport::UiTestMode ui;
    components::RVSList rvs(db_->connection());
    testsupport::onDialog("RVSListDialog", [](QDialog& d) {
      auto& list = static_cast<components::RVSListDialog&>(d);
      list.txtSearch->setText("no such code");
      list.cmdSelect->click();
      // Read before reject(), which hides the dialog; afterwards it would be false in either case.
      // Select with no row left must keep the dialog open.
      const bool stillOpen = list.isVisible();
      list.reject();
      return stillOpen ? int(QDialog::Rejected) : -1;
    });
    rvs.List();
    QCOMPARE(rvs.RVSCode(), QString());
  }
};
STATION_TEST(RVSListTest);
#include "RVSListTest.moc"
