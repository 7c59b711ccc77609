/*
 * Checks the splitting of full names, the test for a recordset field, the RVS description and unit
 * lookups, and the picking of a procedure from the RVS list. The lookups read the rows seeded
 * before each test. For the list, a test registers a dialog handler, calls ShowRVSList and reads
 * the choice back from the RVSLookup component in the context. The last tests take away the
 * component or its table and expect a message.
 */
#include "NameHelpers.h"
#include "TestRegistry.h"
#include "TestStation.h"
#include "TestUi.h"
#include "components/RVSList.h"
#include "db/DbError.h"
#include "ui/FlexGrid.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

class NameHelpersTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT

 private slots:
  void init() {
    setUpStation();
    // The codes cover different cases: 59400 is also in tbMed_Procedures, 59300 is only here, and
    // 99999 exists with Null values.
    run("INSERT INTO MEDICARE..tbMedRVS (node_key, Description, Unit) VALUES "
        "('59400', 'Vaginal delivery with antepartum and postpartum care', 40), "
        "('59300', 'Episiotomy repair by another physician', 10), ('99999', NULL, NULL)");
    run("INSERT INTO MEDICARE..tbMed_Procedures (RVSCode, Description, PackageID) VALUES "
        "('59400', 'Normal spontaneous delivery package', 'NSD')");
  }
  void cleanup() { tearDownStation(); }

  // Qt Test runs splitFullName once for each row here. The column names must match the QFETCH
  // names there.
  void splitFullName_data() {
    QTest::addColumn<QString>("fullName");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::newRow("no comma") << "  DELA CRUZ  "
                              << "DELA CRUZ"
                              << ""
                              << "";
    QTest::newRow("one comma") << "REYES,  MARIA LOURDES "
                               << "REYES"
                               << "MARIA LOURDES"
                               << "";
    QTest::newRow("two commas") << " DELA CRUZ , ROSALINDA , SANTOS "
                                << "DELA CRUZ"
                                << "ROSALINDA"
                                << "SANTOS";
    // Only the first two commas separate parts. Everything after the second stays together,
    // including the later comma and the space behind it.
    QTest::newRow("more commas stay in the middle name") << "TAN,GRACE,LIM, JR."
                                                         << "TAN"
                                                         << "GRACE"
                                                         << "LIM, JR.";
    QTest::newRow("empty parts") << ",,"
                                 << ""
                                 << ""
                                 << "";
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "";
  }
  void splitFullName() {
    QFETCH(QString, fullName);
    QFETCH(QString, last);
    QFETCH(QString, first);
    QFETCH(QString, middle);
    // Starting from "x" shows that all three outputs are written, even when the name is empty; an
    // output left alone would fail the comparison.
    QString l = "x", f = "x", m = "x";
    SplitFullName(fullName, l, f, m);
    QCOMPARE(l, last);
    QCOMPARE(f, first);
    QCOMPARE(m, middle);
  }

  void recordsetField() {
    const db::Recordset r = ctx_->connection().open("SELECT node_key, Unit FROM MEDICARE..tbMedRVS");
    QVERIFY(RecordsetHasField(r, "Unit"));
    // Field names match regardless of case.
    QVERIFY(RecordsetHasField(r, "NODE_KEY"));
    // Description is a column of the table but not of this SELECT, so the answer depends on the
    // recordset's own fields.
    QVERIFY(!RecordsetHasField(r, "Description"));
    QVERIFY(!RecordsetHasField(r, ""));
    QVERIFY(!RecordsetHasField(db::Recordset(), "Unit"));
  }

  void rvsDescriptionAndUnit() {
    // Both tables describe 59400 and the tbMed_Procedures text wins; 59300 falls back to tbMedRVS.
    // Both come back in upper case although they are stored in mixed case.
    QCOMPARE(GetRVSDescription(*ctx_, "59400"), QString("NORMAL SPONTANEOUS DELIVERY PACKAGE"));
    QCOMPARE(GetRVSDescription(*ctx_, "59300"), QString("EPISIOTOMY REPAIR BY ANOTHER PHYSICIAN"));
    QCOMPARE(GetRVSDescription(*ctx_, "12345"), QString());
    // A Null description gives the same empty answer as an unknown code, and the unit below
    // behaves alike.
    QCOMPARE(GetRVSDescription(*ctx_, "99999"), QString());
    QCOMPARE(GetRVSUnit(*ctx_, "59400"), QString("40"));
    QCOMPARE(GetRVSUnit(*ctx_, "99999"), QString());
    QCOMPARE(GetRVSUnit(*ctx_, "12345"), QString());
  }

  void rvsListPickIsReadBack() {
    testsupport::UiTestMode ui;
    ctx_->RVSLookup = std::make_unique<components::RVSList>(ctx_->connection());
    // The handler has to be registered before ShowRVSList, since it acts on the dialog while that
    // call is running.
    testsupport::onDialog("RVSListDialog", [](QDialog& d) {
      auto& list = static_cast<components::RVSListDialog&>(d);
      list.txtSearch->setText("episiotomy");
      // Two rows are the header and one match. With any other count the dialog is rejected,
      // nothing is picked, and the comparisons below fail.
      if (list.grdList->rows() != 2) return int(QDialog::Rejected);
      QTest::keyClick(list.grdList, Qt::Key_Return);
      // Returns what the dialog itself set on the Return key, so the test does not force an
      // accept.
      return d.result();
    });
    ShowRVSList(*ctx_);
    QCOMPARE(ctx_->RVSLookup->RVSCode(), QString("59300"));
    // The component keeps the stored mixed case, unlike GetRVSDescription.
    QCOMPARE(ctx_->RVSLookup->RVSDescription(), QString("Episiotomy repair by another physician"));
    QCOMPARE(ctx_->RVSLookup->RVSPoints(), QString("10"));
    QVERIFY(testsupport::messages().isEmpty());
  }

  void rvsListWithoutTheComponentShowsTheStandardMessage() {
    testsupport::UiTestMode ui;
    // Leaves a null pointer in the context, which ShowRVSList must answer with a message.
    ctx_->RVSLookup.reset();
    ShowRVSList(*ctx_);
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
    QVERIFY(testsupport::lastMessage().text.endsWith("\n\nPlease notify your IT department."));
  }

  void rvsListFailureShowsTheStandardMessage() {
    testsupport::UiTestMode ui;
    ctx_->RVSLookup = std::make_unique<components::RVSList>(ctx_->connection());
    // The table goes only after the component is built, so the failure comes up while the list is
    // being shown.
    run("DROP TABLE MEDICARE..tbMedRVS");
    ShowRVSList(*ctx_);
    QVERIFY(testsupport::lastMessage().text.startsWith("no such table"));
    // The error must come before any dialog opens, so the user never sees an empty list.
    QVERIFY(ui::ModalRunner::shownDialogs().isEmpty());
  }
};
STATION_TEST(NameHelpersTest);
#include "NameHelpersTest.moc"
