// The operation chart's look-ups: doctors by code with their names, the staff picker
// behind the nurse boxes, anesthesia type and procedure from their sections, the RVS
// code by the PhilHealth description or the picker, and at the scale's sites the RVS
// list; and the RVS code picker itself.
#include "ChartRecord.h"
#include "DeliveryFixture.h"
#include "TestRegistry.h"
#include "frmChart.h"
#include "frmPHICRVS.h"
#include "frmStaff.h"
#include "components/RVSList.h"
#include "ui/FlexGrid.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Sends real key events one character at a time, so the box's own key handling runs; setText would
// bypass it. Tests that only need a starting value use setText instead.
void typeInto(QLineEdit* box, const QString& text) {
  box->setFocus();
  QTest::keyClicks(box, text);
}

// The results, without the empty row that always follows them.
QStringList listed(const frmPHICRVS& picker) {
  QStringList rows;
  // Row 0 is skipped and the loop stops before the last row. With two results the grid has four
  // rows and rows 1 and 2 are read; with none it has two rows and the list stays empty.
  for (int row = 1; row < picker.mshflexEntry->rows() - 1; ++row)
    rows << picker.mshflexEntry->textMatrix(row, 1) + "|" + picker.mshflexEntry->textMatrix(row, 2) + "|" +
                picker.mshflexEntry->textMatrix(row, 3);
  return rows;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot with a matching _data function once per row
// of that data. The tests build their own fixture and window, and dialog handlers and message
// answers are set up before the action that needs them, because a modal dialog would otherwise
// hold up the test.
class ChartLookupsTest : public QObject {
  Q_OBJECT

 private slots:
  void enterInASurgeonBoxFillsCodeAndName() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.openCurettage();
    typeInto(w->txtSurgeon[1], "1005");
    QTest::keyClick(w->txtSurgeon[1], Qt::Key_Return);
    QCOMPARE(w->txtSurgeon[1]->text(), QString("1005"));
    QCOMPARE(w->lblInfo[1]->text(), QString("FERRER, LOURDES"));
    // Enter must also move the focus on after a successful look-up.
    QVERIFY(w->focusWidget() != w->txtSurgeon[1]);

    // A code the search does not know, and no list to offer: box and name stay.
    f.context.CodeSearch->SearchMode = false;
    w->txtAnesthesiologist->setText("99");
    // A marker rather than a real name: if the failed look-up cleared or rewrote the label, the
    // comparison below would show it.
    w->lblInfo[7]->setText("KEPT");
    w->txtAnesthesiologist->setFocus();
    QTest::keyClick(w->txtAnesthesiologist, Qt::Key_Return);
    QCOMPARE(w->txtAnesthesiologist->text(), QString("99"));
    QCOMPARE(w->lblInfo[7]->text(), QString("KEPT"));
  }

  void lowerCaseAndApostrophesAreTypedTheChartsWay() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.openCurettage();
    typeInto(w->txtAnesthesia, "spinal");
    QCOMPARE(w->txtAnesthesia->text(), QString("SPINAL"));
    // The line boxes change two things while typing: letters become upper case and an apostrophe
    // becomes a backtick.
    typeInto(w->txtCOthers, "o'hara");
    QCOMPARE(w->txtCOthers->text(), QString("O`HARA"));
    w->txtEntry[0]->setFocus();
    // This box is a QPlainTextEdit, which typeInto does not take, so the keys are sent directly.
    // Here the apostrophe is replaced too, but the letters keep their case.
    QTest::keyClicks(w->txtEntry[0], "patient's");
    QCOMPARE(w->txtEntry[0]->toPlainText(), QString("patient`s"));
  }

  void aNurseBoxTakesThePickersAnswer() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.openCurettage();
    QString searched;
    // The handler must be in place before Enter is pressed. It runs while that key press is being
    // handled, so capturing the local variable by reference works. It notes the search text, then
    // picks the first result with the keyboard.
    testsupport::onDialog("frmStaff", [&searched](QDialog& d) {
      auto& picker = static_cast<frmStaff&>(d);
      searched = picker.Text1->text();
      picker.MSHFlexGrid1->setRow(1);
      QTest::keyClick(picker.MSHFlexGrid1, Qt::Key_Return);
      return d.result();
    });
    typeInto(w->txtCNurse[0], "salv");
    QTest::keyClick(w->txtCNurse[0], Qt::Key_Return);
    // The picker receives the text as the box holds it, already upper-cased: "salv" arrives as
    // "SALV".
    QCOMPARE(searched, QString("SALV"));
    QCOMPARE(w->txtCNurse[0]->text(), QString("DR02"));
    QCOMPARE(w->lblInfo[5]->text(), QString("SALVADOR ,MARK ANTHONY PEREZ"));

    // Leaving the picker without a choice empties both the code and the name, unlike a doctor box,
    // which keeps them after a failed look-up. DR02 is still in the box when Enter is pressed
    // again.
    testsupport::onDialog("frmStaff", [](QDialog& d) {
      static_cast<frmStaff&>(d).cmdExit->click();
      return d.result();
    });
    w->txtCNurse[0]->setFocus();
    QTest::keyClick(w->txtCNurse[0], Qt::Key_Return);
    QCOMPARE(w->txtCNurse[0]->text(), QString());
    QCOMPARE(w->lblInfo[5]->text(), QString());
  }

  // The anesthesia box keeps the item's name; the procedure box its code, with the
  // name beside it, and only while procedures are keyed here.
  void anesthesiaTypeAndProcedureComeFromTheirSections() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    // Changed before the chart is opened, so the chart sees the setting whether it reads it on
    // loading or later.
    f.run("UPDATE STATION..tbNurseSetup SET value = '1' WHERE Field = 'ClinicalOperationWithNoPostCharge'");
    auto w = f.openCurettage();
    f.context.CodeSearch->SearchMode = false;
    w->txtAnesthesia->setText("EA02");
    w->txtAnesthesia->setFocus();
    QTest::keyClick(w->txtAnesthesia, Qt::Key_Return);
    QCOMPARE(w->txtAnesthesia->text(), QString("GENERAL ANESTHESIA"));
    // The search object is shared through the context, so a mode changed by one look-up and not
    // put back would affect the next one. It was set to false above and must still be false.
    QCOMPARE(f.context.CodeSearch->SearchMode, false);

    // An operating-room item is no anesthesia type.
    w->txtAnesthesia->setText("O001");
    w->txtAnesthesia->setFocus();
    QTest::keyClick(w->txtAnesthesia, Qt::Key_Return);
    QCOMPARE(w->txtAnesthesia->text(), QString("O001"));

    // The same code that the anesthesia box refused is found here, which shows that each box
    // searches its own section.
    w->txtOPerformed->setText("O001");
    w->txtOPerformed->setFocus();
    QTest::keyClick(w->txtOPerformed, Qt::Key_Return);
    QCOMPARE(w->txtOPerformed->text(), QString("O001"));
    QCOMPARE(w->lblInfo[9]->text(), QString("LOW SEGMENT CAESAREAN SECTION"));
    QVERIFY(w->HasValidProcedure());
    // EA02 does exist, as the anesthesia look-up above proved, but it belongs to another section,
    // so the procedure check must refuse it. No Enter is needed: the check works from the text in
    // the box.
    w->txtOPerformed->setText("EA02");
    QVERIFY(!w->HasValidProcedure());
    QCOMPARE(f.context.CodeSearch->SearchMode, false);
  }

  void theRVSCodeIsLookedUp_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pickerKey");  // empty: no picker
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("points");
    QTest::newRow("known code") << "58120"
                                << ""
                                << "58120"
                                << "DILATATION AND CURETTAGE"
                                << "20";
    // The picker opens with the typed code, but the answer comes from a new search inside it, so
    // the code in the box changes from 59514 to 59525. That procedure has no points.
    QTest::newRow("code without description picks 59525") << "59514"
                                                          << "59514"
                                                          << "59525"
                                                          << "CESAREAN HYSTERECTOMY"
                                                          << "";
    // The typed "x" is upper-cased before it reaches the picker. Closing the picker clears the
    // code as well as the description and points.
    QTest::newRow("unknown code, picker closed") << "5951x"
                                                 << "5951X"
                                                 << ""
                                                 << ""
                                                 << "";
  }
  void theRVSCodeIsLookedUp() {
    QFETCH(QString, typed);
    QFETCH(QString, pickerKey);
    QFETCH(QString, code);
    QFETCH(QString, description);
    QFETCH(QString, points);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.openCurettage();
    QString opened;
    if (!pickerKey.isEmpty()) {
      // Captures code by value and opened by reference; the handler runs during the Enter key
      // press below, while both locals still exist.
      testsupport::onDialog("frmPHICRVS", [&opened, code](QDialog& d) {
        auto& picker = static_cast<frmPHICRVS&>(d);
        opened = picker.txtKey->text();
        if (code.isEmpty()) {
          picker.cmdClose->click();
        } else {
          // Replaces the key the picker was opened with and searches again. Select then takes the
          // row that is current after the search, without the test setting one.
          picker.txtKey->setText("hysterectomy");
          picker.cmdSearch->click();
          picker.cmdSelect->click();
        }
        return d.result();
      });
      if (code.isEmpty()) testsupport::queueAnswers({ui::Answer::Ok});
    }
    // Stale values from an earlier code. Typing must clear them at once, before Enter, so that a
    // description or points never stand beside a code they do not belong to.
    w->txtRVSDescription->setText("OLD");
    w->lblInfo[15]->setText("99");
    typeInto(w->txtPhicCode, typed);
    QCOMPARE(w->txtRVSDescription->text(), QString());
    QCOMPARE(w->lblInfo[15]->text(), QString());
    QTest::keyClick(w->txtPhicCode, Qt::Key_Return);
    // Without a handler nothing writes to opened, so it is still empty when the code was found
    // directly.
    QCOMPARE(opened, pickerKey);
    QCOMPARE(w->txtPhicCode->text(), code);
    QCOMPARE(w->txtRVSDescription->text(), description);
    QCOMPARE(w->lblInfo[15]->text(), points);
  }

  // At the sites that use the scale's own wording the scale's list opens, without
  // the typed text.
  void atJOQTheRVSListOpens() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    f.run("UPDATE PATIENT_DATA..tbHospitalInfo SET clientname = 'JOQ'");
    // Replaces the look-up component after the client name is changed and before the chart opens,
    // so both are created under the new site name.
    f.context.RVSLookup = std::make_unique<components::RVSList>(f.context.connection());
    auto w = f.openCurettage();
    // Tells a list that never opened from one that opened with an empty search box; an empty start
    // value would make the two look the same.
    QString searched = "not opened";
    testsupport::onDialog("RVSListDialog", [&searched](QDialog& d) {
      auto& list = static_cast<components::RVSListDialog&>(d);
      searched = list.txtSearch->text();
      // The code is put in the search box and selected without a separate search step. The code,
      // description and points in the chart must all come from this choice, not from the typed
      // "581".
      list.txtSearch->setText("59300");
      list.cmdSelect->click();
      return d.result();
    });
    typeInto(w->txtPhicCode, "581");
    QTest::keyClick(w->txtPhicCode, Qt::Key_Return);
    QCOMPARE(searched, QString());
    QCOMPARE(w->txtPhicCode->text(), QString("59300"));
    QCOMPARE(w->txtRVSDescription->text(), QString("Episiotomy repair by another physician"));
    QCOMPARE(w->lblInfo[15]->text(), QString("10"));
  }

  void theTeamChecksSearchExactly() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.openCurettage();
    QVERIFY(!w->HasValidSurgeon());
    w->txtSurgeon[0]->setText("  ");
    w->txtSurgeon[1]->setText("10");  // the start of several codes: no list is offered
    // One valid code is enough: the blank first box and the incomplete "10" in the second do not
    // make the check fail.
    w->txtSurgeon[2]->setText("1001");
    QVERIFY(w->HasValidSurgeon());
    // The fixture starts with the mode set to true, so false here shows that it was switched off
    // after the fixture was built.
    QCOMPARE(f.context.CodeSearch->SearchMode, false);
    w->txtAnesthesiologist->setText(" ");
    QVERIFY(!w->HasValidAnesthesiologist());
    w->txtAnesthesiologist->setText("1004");
    QVERIFY(w->HasValidAnesthesiologist());
    // Blanks count as empty, here as in the surgeon and anesthesiologist boxes.
    w->txtAnesthesia->setText("   ");
    QVERIFY(!w->HasAnesthesiaType());
  }

  void theAROD() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    auto w = f.openCurettage();
    f.context.CodeSearch->SearchMode = false;
    // The button offers its list even though the search mode has just been set to false.
    testsupport::onDialog("CodeSearchList", [](QDialog& d) {
      auto& list = static_cast<components::CodeSearchList&>(d);
      list.txtSearch->setText("GALVEZ");
      list.cmdOK->click();
      return d.result();
    });
    w->cmdAROD->click();
    QCOMPARE(w->txtAROD->text(), QString("1006"));
    // The leading blank belongs to the expected text, since QCOMPARE compares the whole string.
    QCOMPARE(w->lblInfo[8]->text(), QString(" GALVEZ, ANTONIO"));
  }

  void thePickerSearchesCodesAndDescriptions_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("expected");
    // Both codes contain 595 and are listed in code order. The second has no unit, so its entry
    // ends in a bare bar.
    QTest::newRow("digits anywhere") << "595"
                                     << QStringList{"59510|CAESAREAN SECTION|60", "59525|CESAREAN HYSTERECTOMY|"};
    // The apostrophe must reach the search unchanged to find the "N'S" in "BARTHOLIN'S".
    QTest::newRow("apostrophe as itself") << "N'S" << QStringList{"56440|BARTHOLIN'S GLAND CYST, MARSUPIALIZATION|15"};
    // In an SQL LIKE pattern a percent sign would match every procedure; the search must take it
    // as an ordinary character.
    QTest::newRow("percent matches nothing") << "%" << QStringList{};
    // As a wildcard the underscore would match any one character, so 5_4 would find 56440 through
    // its "564". Taken literally it finds nothing.
    QTest::newRow("underscore matches nothing") << "5_4" << QStringList{};
  }
  void thePickerSearchesCodesAndDescriptions() {
    QFETCH(QString, key);
    QFETCH(QStringList, expected);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    // Queued before the picker is built, because its constructor already searches and reports a
    // missing match.
    if (expected.isEmpty()) testsupport::queueAnswers({ui::Answer::Ok});
    frmPHICRVS picker(f.context, key);
    QCOMPARE(listed(picker), expected);
    if (expected.isEmpty())
      QCOMPARE(testsupport::lastMessage().text, QString("Sorry, no match for code or description was found."));
    else
      QVERIFY(testsupport::messages().isEmpty());
  }

  // Descriptions are listed upper case, as Qt cases them, whatever letters they hold.
  void thePickerListsDescriptionsUpperCase_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("listed");
    QTest::newRow("mixed case, apostrophe") << "Excision of Bartholin's cyst"
                                            << "EXCISION OF BARTHOLIN'S CYST";
    // Trailing blanks are kept, so the description is not trimmed on its way to the grid.
    QTest::newRow("already upper case, trailing blanks") << "CERCLAGE, CERVIX   "
                                                         << "CERCLAGE, CERVIX   ";
    // Upper-casing can lengthen the text: "ß" becomes "SS". A conversion that handles only ASCII
    // letters would fail on this row.
    QTest::newRow("non-ASCII letters") << "Reparación de la señora, ß"
                                       << "REPARACIÓN DE LA SEÑORA, SS";
    QTest::newRow("digits and signs only") << "12-34 (5%)"
                                           << "12-34 (5%)";
    QTest::newRow("empty") << ""
                           << "";
  }
  void thePickerListsDescriptionsUpperCase() {
    QFETCH(QString, description);
    QFETCH(QString, listed);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    // The first two values fill the first record and the third is the code of the second, whose
    // description is NULL in the statement itself.
    f.connection().execute("INSERT INTO MEDICARE..tbMed_Procedures (RVSCode, Description) VALUES (?, ?), (?, NULL)",
                           {"77001", description, "77002"});
    frmPHICRVS picker(f.context, "7700");
    // The leading :: is needed because the fetched column named listed hides the helper function.
    // The key 7700 finds both new codes, and the NULL description appears as empty text instead of
    // dropping the record.
    QCOMPARE(::listed(picker), QStringList({"77001|" + listed + "|", "77002||"}));
  }

  // One empty row follows the results, also when there are none: picking it gives
  // three empty values, so the nurse can take the code back.
  void anEmptyRowFollowsTheResults_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("results");
    QTest::newRow("two results") << "595" << 2;
    QTest::newRow("no result") << "NO SUCH PROCEDURE" << 0;
  }
  void anEmptyRowFollowsTheResults() {
    QFETCH(QString, key);
    QFETCH(int, results);
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    if (results == 0) testsupport::queueAnswers({ui::Answer::Ok});
    frmPHICRVS picker(f.context, key);
    ui::FlexGrid& grid = *picker.mshflexEntry;
    // One heading row, the results and the empty row: four rows for 595, two when nothing matches.
    QCOMPARE(grid.rows(), 1 + results + 1);
    const int last = grid.rows() - 1;
    for (int col = 1; col <= 3; ++col) QCOMPARE(grid.textMatrix(last, col), QString());
    // With two results the last index is 3, so row 2 must hold the second result; this proves the
    // empty row comes after the results and replaces none of them.
    if (results > 0) QCOMPARE(grid.textMatrix(last - 1, 1), QString("59525"));
    grid.setRow(last);
    picker.cmdSelect->click();
    const RVSPick picked = picker.picked();
    QCOMPARE(picked.PHICCode, QString());
    QCOMPARE(picked.PHICDescription, QString());
    QCOMPARE(picked.Unit, QString());
    // Choosing the empty row is accepted like any other choice, so the caller can tell "clear the
    // code" from a closed picker.
    QCOMPARE(picker.result(), int(QDialog::Accepted));
  }

  void anEmptyKeyListsEveryProcedure() {
    testsupport::UiTestMode mode;
    DeliveryFixture f;
    frmPHICRVS picker(f.context, QString());
    // Compared with a count from the database rather than a fixed number, so the test still holds
    // when procedures are added to the demo data.
    QCOMPARE(listed(picker).size(), f.count("SELECT COUNT(*) FROM MEDICARE..tbMed_Procedures"));
    // Typing alone does not search; Enter does, upper-cased.
    picker.txtKey->setFocus();
    QTest::keyClicks(picker.txtKey, "newborn");
    QCOMPARE(picker.txtKey->text(), QString("NEWBORN"));
    // The list must still be complete here, although the key box already holds NEWBORN.
    QCOMPARE(listed(picker).size(), f.count("SELECT COUNT(*) FROM MEDICARE..tbMed_Procedures"));
    QTest::keyClick(picker.txtKey, Qt::Key_Return);
    QCOMPARE(listed(picker), QStringList{"99460|NEWBORN CARE PACKAGE|5"});
  }
};

STATION_TEST(ChartLookupsTest);
#include "ChartLookupsTest.moc"
