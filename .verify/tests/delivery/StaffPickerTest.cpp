// The operating-room staff picker: the delivery room's staff narrowed by the start
// of the last name (typed text is no pattern), a pick handed back, Exit with none.
#include "DeliveryFixture.h"
#include "TestRegistry.h"
#include "frmStaff.h"
#include "ui/FlexGrid.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Row 0 holds the headings and is skipped. Code and name are joined by one blank, so a row reads
// "DR12 SALUDO ,AILEEN CAPISTRANO". A search that finds nobody must leave the heading row alone,
// since a blank filler row would turn up here as an extra entry and fail the empty cases.
QStringList listed(const frmStaff& picker) {
  QStringList rows;
  for (int row = 1; row < picker.MSHFlexGrid1->rows(); ++row)
    rows << picker.MSHFlexGrid1->textMatrix(row, 1) + " " + picker.MSHFlexGrid1->textMatrix(row, 2);
  return rows;
}

}  // namespace

class StaffPickerTest : public QObject {
  Q_OBJECT

 private slots:
  void theSearchKeyNarrowsByLastName_data() {
    QTest::addColumn<QString>("searchKey");
    QTest::addColumn<QStringList>("expected");
    // The order is by name and not by code, which is why DR12 stands before DR02. The blank after
    // "JOY" belongs to the expected text, as the strings are compared exactly.
    QTest::newRow("two letters") << "SA"
                                 << QStringList{"DR12 SALUDO ,AILEEN CAPISTRANO", "DR02 SALVADOR ,MARK ANTHONY PEREZ",
                                                "DR11 SAMONTE ,JOY ", "DR10 SANTIAGO ,ROSALIE MAGSINO"};
    QTest::newRow("further letters") << "SAN" << QStringList{"DR10 SANTIAGO ,ROSALIE MAGSINO"};
    QTest::newRow("blanks and other case") << "  sam " << QStringList{"DR11 SAMONTE ,JOY "};
    QTest::newRow("apostrophe as itself") << "O'H" << QStringList{"DR13 O'HARA ,MAUREEN LUCERO"};
    QTest::newRow("letter beyond ASCII") << "peñ" << QStringList{"DR14 PEÑA ,MA. CRISTINA ABAD"};
    // As a LIKE pattern "%" would match the whole department and "S_" the four SA names. Both must
    // be searched as plain characters, which no last name here starts with.
    QTest::newRow("percent: nobody") << "%" << QStringList{};
    QTest::newRow("underscore: nobody") << "S_" << QStringList{};
    QTest::newRow("another department") << "ESPIRITU" << QStringList{};
  }
  void theSearchKeyNarrowsByLastName() {
    QFETCH(QString, searchKey);
    QFETCH(QStringList, expected);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    // The dialog is never shown in this test, so the constructor itself has to fill the list and
    // set the heading.
    frmStaff picker(f.context, searchKey, "BAGONG UMAGA MEDICAL CENTER");
    QCOMPARE(listed(picker), expected);
    QCOMPARE(picker.lblHead->text(), QString("BAGONG UMAGA MEDICAL CENTER"));
  }

  void anEmptyKeyListsTheWholeDepartmentByName() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    frmStaff picker(f.context, QString(), QString());
    const QStringList rows = listed(picker);
    QCOMPARE(rows.size(), 12);
    QCOMPARE(rows.first(), QString("DR15 AGBAYANI ,LORNA DIZON"));
    QStringList names = rows;
    // Cuts the four-character code and its blank, so "DR15 AGBAYANI ,LORNA DIZON" becomes
    // "AGBAYANI ,LORNA DIZON". A code of another length in the demo data would upset the
    // comparison below.
    for (QString& name : names) name = name.mid(5);
    QStringList sorted = names;
    // This sorts by plain character value, where Ñ comes after Z. The expected order therefore
    // depends on the demo names as well as on the picker's own sorting.
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(names, sorted);
  }

  void typingNarrowsAtEveryKeystroke() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    frmStaff picker(f.context, QString(), QString());
    // The key is typed in lower case and must show as "S". The next keys are added to it, so the
    // search then runs on "SAN".
    QTest::keyClicks(picker.Text1, "s");
    QCOMPARE(picker.Text1->text(), QString("S"));
    QCOMPARE(listed(picker).size(), 4);
    QTest::keyClicks(picker.Text1, "an");
    QCOMPARE(listed(picker), QStringList{"DR10 SANTIAGO ,ROSALIE MAGSINO"});
    // Enter in the box searches again and picks nothing.
    QTest::keyClick(picker.Text1, Qt::Key_Return);
    // Zero is also the result of a dialog that was never closed, so this shows that Enter in the
    // box accepted nothing.
    QCOMPARE(picker.result(), 0);
    QCOMPARE(picker.picked().SelectedStaffCode, QString());
  }

  void aPickReturnsTheRowsCodeAndName_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("double-click") << "double-click";
    QTest::newRow("Enter") << "Enter";
  }
  void aPickReturnsTheRowsCodeAndName() {
    QFETCH(QString, how);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    testsupport::onDialog("frmStaff", [how](QDialog& d) {
      auto& picker = dynamic_cast<frmStaff&>(d);
      // Under "SA" row 1 is DR12 and row 2 is DR02. Taking the second row makes a pick that
      // ignores the current row fail.
      picker.MSHFlexGrid1->setRow(2);
      if (how == "Enter")
        QTest::keyClick(picker.MSHFlexGrid1, Qt::Key_Return);
      else
        emit picker.MSHFlexGrid1->dblClick();
      return d.result();
    });
    const StaffPick pick = frmStaff::Pick(f.context, "SA", "BAGONG UMAGA MEDICAL CENTER", nullptr);
    QCOMPARE(pick.SelectedStaffCode, QString("DR02"));
    QCOMPARE(pick.SelectedStaffName, QString("SALVADOR ,MARK ANTHONY PEREZ"));
  }

  void exitAndAnEmptyListReturnNobody_data() {
    QTest::addColumn<QString>("searchKey");
    QTest::addColumn<bool>("exit");
    QTest::newRow("Exit") << "SA" << true;
    QTest::newRow("double-click on an empty list") << "ZZZ" << false;
  }
  void exitAndAnEmptyListReturnNobody() {
    QFETCH(QString, searchKey);
    QFETCH(bool, exit);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    bool closed = false;
    testsupport::onDialog("frmStaff", [&](QDialog& d) {
      auto& picker = dynamic_cast<frmStaff&>(d);
      if (exit)
        picker.cmdExit->click();
      else
        emit picker.MSHFlexGrid1->dblClick();
      // Read inside the handler, straight after the click, to show that the click itself closed
      // the dialog. As the flag starts false, the check after Pick also fails if the handler never
      // ran.
      closed = !d.isVisible();
      return d.result();
    });
    const StaffPick pick = frmStaff::Pick(f.context, searchKey, QString(), nullptr);
    QVERIFY(closed);
    QCOMPARE(pick.SelectedStaffCode, QString());
    QCOMPARE(pick.SelectedStaffName, QString());
  }

  void aNurseBoxTakesThePickOrIsEmptied() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.open(DeliveryFixture::caesarean());
    QString handedIn;
    testsupport::onDialog("frmStaff", [&handedIn](QDialog& d) {
      auto& picker = dynamic_cast<frmStaff&>(d);
      handedIn = picker.Text1->text();
      // The key "SAL" leaves SALUDO (DR12) before SALVADOR (DR02), so row 1 is DR12.
      picker.MSHFlexGrid1->setRow(1);
      emit picker.MSHFlexGrid1->dblClick();
      return d.result();
    });
    w->txtSNurse[1]->setText("SAL");
    QTest::keyClick(w->txtSNurse[1], Qt::Key_Return);
    QCOMPARE(handedIn, QString("SAL"));
    QCOMPARE(w->txtSNurse[1]->text(), QString("DR12"));
    QCOMPARE(w->lblInfoAt(20)->text(), QString("SALUDO ,AILEEN CAPISTRANO"));
    // The second visit starts from a box that holds DR12. Only then does leaving through Exit show
    // that the code and the name beside it are both cleared.
    testsupport::onDialog("frmStaff", [](QDialog& d) {
      dynamic_cast<frmStaff&>(d).cmdExit->click();
      return d.result();
    });
    QTest::keyClick(w->txtSNurse[1], Qt::Key_Return);
    QCOMPARE(w->txtSNurse[1]->text(), QString());
    QCOMPARE(w->lblInfoAt(20)->text(), QString());
  }
};

STATION_TEST(StaffPickerTest);
#include "StaffPickerTest.moc"
