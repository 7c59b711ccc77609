// The precautions dialog: the stay's text, Edit and a signed Save into the
// history of the admission or the visit with its log line, a stay without a
// history row, the answers that keep it in edit mode, and the chart's button.
#include "DocumentationFixture.h"
#include "TestRegistry.h"
#include "frmPrecautions.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using documentation::frmPrecautions;

namespace {

// The trailing B decides between the visit and the admission table. It is looked for after
// trimming, so "2612102B  " still goes to the visit history. "(no row)" keeps a missing history
// row apart from a row whose text is empty.
QString storedPrecautions(DocumentationFixture& f, const QString& idNum) {
  const QString table =
      idNum.trimmed().endsWith('B') ? "PATIENT_DATA..tbOutPatientHistory" : "PATIENT_DATA..tbPatientHistory";
  const db::Recordset r = f.connection().open("SELECT Precautions FROM " + table + " WHERE IDNum = ?", {idNum});
  return r.eof() ? QString("(no row)") : r.text("Precautions");
}

// Button 1 is Edit first and Save afterwards. The click has to come before the text is set, and a
// call on a window already in edit mode would press Save instead.
void edit(frmPrecautions& w, const QString& text) {
  w.cmdBtn.at(1)->click();
  w.txtPrecautions->setPlainText(text);
}

}  // namespace

class PrecautionsTest : public QObject {
  Q_OBJECT

 private slots:
  void aSignedSaveStoresTheTextAndLogsIt_data() {
    QTest::addColumn<QString>("idNum");
    QTest::addColumn<QString>("before");
    QTest::newRow("admission") << "2612007"
                               << "FALL PRECAUTION. HIGH RISK FOR POSTPARTUM HEMORRHAGE";
    QTest::newRow("visit") << "2612102B"
                           << "BLEEDING PRECAUTION";
    QTest::newRow("visit, number with trailing blanks") << "2612102B  "
                                                        << "BLEEDING PRECAUTION";
  }
  void aSignedSaveStoresTheTextAndLogsIt() {
    QFETCH(QString, idNum);
    QFETCH(QString, before);
    DocumentationFixture f;
    frmPrecautions w(f.context, idNum);
    w.Form_Load();
    QCOMPARE(w.txtPrecautions->toPlainText(), before);
    QVERIFY(w.txtPrecautions->isReadOnly());
    QCOMPARE(w.cmdBtn.at(1)->text(), QString("Edit"));
    // The apostrophe in DON'T has to reach both the history row and the log line unchanged.
    const QString text = "FALL PRECAUTION. DON'T LEAVE ALONE IN THE BATHROOM";
    edit(w, text);
    QVERIFY(!w.txtPrecautions->isReadOnly());
    QCOMPARE(w.cmdBtn.at(1)->text(), QString("Save"));
    // Counted before the save, because the stay may already have log lines; the save must add
    // exactly one.
    const int logged = f.logLines(idNum).size();
    // The answer and the signature are both set up before the click, as the question and the
    // validation dialog come up while the click is still being handled.
    testsupport::queueAnswers({ui::Answer::Yes});
    signAs("DR02", "NURSE2");
    w.cmdBtn.at(1)->click();
    QCOMPARE(storedPrecautions(f, idNum), text);
    QCOMPARE(f.logLines(idNum).size(), logged + 1);
    QCOMPARE(f.logLines(idNum).last(), "UPDATE PRECAUTIONS: " + text);
    QCOMPARE(testsupport::lastMessage().text, QString("Successfully updated precautions for the patient."));
    QCOMPARE(w.result(), int(QDialog::Accepted));
  }

  // 2612013 has no history row: nothing written, nothing logged, and she is told.
  void aStayWithoutHistoryIsTold() {
    DocumentationFixture f;
    frmPrecautions w(f.context, "2612013");
    w.Form_Load();
    QVERIFY(w.txtPrecautions->toPlainText().isEmpty());
    edit(w, "LATEX ALLERGY");
    testsupport::queueAnswers({ui::Answer::Yes});
    signAs("DR02", "NURSE2");
    w.cmdBtn.at(1)->click();
    QCOMPARE(testsupport::lastMessage().text,
             QString("Unable to save the precautions: the patient has no history record."));
    QCOMPARE(testsupport::lastMessage().title, QString("Notification"));
    QVERIFY(f.logLines("2612013").isEmpty());
    QCOMPARE(storedPrecautions(f, "2612013"), QString("(no row)"));
    // The window stays in edit mode with the typed text, so a refused save loses nothing she
    // wrote.
    QVERIFY(w.isEditing());
    QCOMPARE(w.txtPrecautions->toPlainText(), QString("LATEX ALLERGY"));
  }

  void aDeclinedOrUnsignedSaveStaysInEditMode_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("No to the question") << false;
    QTest::newRow("nobody signs") << true;
  }
  void aDeclinedOrUnsignedSaveStaysInEditMode() {
    QFETCH(bool, confirmed);
    DocumentationFixture f;
    frmPrecautions w(f.context, "2612007");
    w.Form_Load();
    const QString before = storedPrecautions(f, "2612007");
    // The text is emptied so that a save made by mistake would show as a difference from the
    // stored precautions.
    edit(w, "");
    testsupport::queueAnswers({confirmed ? ui::Answer::Yes : ui::Answer::No});
    // A signature is set up only after Yes; after No the validation dialog is not expected. The
    // empty id makes the helper return without pressing OK, so nobody signs.
    if (confirmed) signAs("", "");
    w.cmdBtn.at(1)->click();
    QVERIFY(w.isEditing());
    QCOMPARE(storedPrecautions(f, "2612007"), before);
    // Button 0 still closes the window after the refused save, and closing drops the edit: the
    // result is Rejected and the stored text is as before.
    QCOMPARE(w.cmdBtn.at(0)->text(), QString("Close"));
    w.cmdBtn.at(0)->click();
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QCOMPARE(storedPrecautions(f, "2612007"), before);
  }

  // The chart's button opens the dialog on the chart's stay; a cleared text stops
  // the button's blinking.
  void clearingThePrecautionsStopsTheBlinking() {
    DocumentationFixture f;
    frmFinal& chart = f.openStay("2612007");
    // The timer must be running at the start, or the last check would hold without the save having
    // done anything.
    QVERIFY(chart.tmrBlinkPrecautions.isActive());
    QString shown;
    // The validation dialog opens on top of this one, so its answer and signature are set up
    // inside this handler, just before Save.
    testsupport::onDialog("frmPrecautions", [&shown](QDialog& d) {
      auto& w = dynamic_cast<frmPrecautions&>(d);
      shown = w.txtPrecautions->toPlainText();
      edit(w, "");
      testsupport::queueAnswers({ui::Answer::Yes});
      signAs("DR02", "NURSE2");
      w.cmdBtn.at(1)->click();
      return d.result();
    });
    chart.cmdPrecautions->click();
    QCOMPARE(shown, QString("FALL PRECAUTION. HIGH RISK FOR POSTPARTUM HEMORRHAGE"));
    // An empty text and not "(no row)": clearing empties the field and leaves the history row in
    // place.
    QCOMPARE(storedPrecautions(f, "2612007"), QString(""));
    QVERIFY(!chart.tmrBlinkPrecautions.isActive());
  }
};
STATION_TEST(PrecautionsTest);
#include "PrecautionsTest.moc"
