/*
 * Drives the CM remarks picker as a user would and checks the text that a pick leaves behind. A
 * test registers a handler with onDialog before it calls ModalRunner::exec, because the handler
 * acts on the dialog while exec is running and has to close it. What the handler read or picked is
 * compared afterwards, through local variables, exec's result or SelectedRemarks. AppendCMRemark
 * is tested apart from the dialog, with a table of box texts and picks.
 */
#include "TestRegistry.h"
#include "TestStation.h"
#include "TestUi.h"
#include "frmCMRemarks.h"
#include "ui/FlexGrid.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

class CMRemarksTest : public QObject, public testsupport::StationFixture {
  Q_OBJECT

 private slots:
  // The tests below rely on remarks they don't insert, such as WRONG ENTRY in row 1, so these have
  // to come from the database set up here.
  void init() { setUpStation(true); }
  void cleanup() { tearDownStation(); }

  void listsTheOfferedRemarksOfTheCreditMemoList() {
    testsupport::UiTestMode ui;
    QStringList remarks;
    QString title, header;
    bool enabled = false;
    testsupport::onDialog("frmCMRemarks", [&](QDialog& d) {
      auto& picker = dynamic_cast<frmCMRemarks&>(d);
      const ui::FlexGrid& grid = *picker.mshFlexCMRemarks;
      // Row 0 holds the header, so the remarks start at row 1.
      for (int row = 1; row < grid.rows(); ++row) remarks << grid.textMatrix(row, 2);
      title = picker.lblTitle->text();
      header = grid.textMatrix(0, 2);
      enabled = grid.isEnabled();
      picker.imgLegend->click();
      return d.result();
    });
    frmCMRemarks picker(*ctx_);
    ui::ModalRunner::exec(picker);
    QCOMPARE(title, QString("List of CM Remarks"));
    QCOMPARE(header, QString("Remarks"));
    QVERIFY(enabled);
    QCOMPARE(remarks.first(), QString("WRONG ENTRY"));
    QVERIFY(remarks.contains("PATIENT DISCHARGED"));
    QVERIFY(!remarks.contains("EXAM DONE OUTSIDE"));   // retired
    QVERIFY(!remarks.contains("DAMAGED IN TRANSIT"));  // another list
    QVERIFY(picker.SelectedRemarks().isEmpty());
  }

  void aPickReturnsTheRemarkAndALaterExitReturnsNothing() {
    testsupport::UiTestMode ui;
    frmCMRemarks picker(*ctx_);
    testsupport::onDialog("frmCMRemarks", [](QDialog& d) {
      auto& p = dynamic_cast<frmCMRemarks&>(d);
      // Row 1 is WRONG ENTRY, so row 2 selects the second remark, DOUBLE ENTRY.
      p.mshFlexCMRemarks->setRow(2);
      emit p.mshFlexCMRemarks->dblClick();
      return d.result();
    });
    QCOMPARE(ui::ModalRunner::exec(picker), int(QDialog::Accepted));
    QCOMPARE(picker.SelectedRemarks(), QString("DOUBLE ENTRY"));

    // The same picker shown again and left: the earlier pick is not offered again.
    testsupport::onDialog("frmCMRemarks", [](QDialog& d) {
      dynamic_cast<frmCMRemarks&>(d).imgLegend->click();
      return d.result();
    });
    // This runs on the same object, so a pick kept from the first showing would still be in
    // SelectedRemarks if it weren't cleared.
    ui::ModalRunner::exec(picker);
    QVERIFY(picker.SelectedRemarks().isEmpty());
  }

  void anEmptyListCannotBePicked() {
    testsupport::UiTestMode ui;
    ctx_->connection().execute("DELETE FROM STATION..tbNurseCMRemarks");
    testsupport::onDialog("frmCMRemarks", [](QDialog& d) {
      auto& p = dynamic_cast<frmCMRemarks&>(d);
      // An empty list still has two rows, the header and one more, and the grid is disabled. -1 is
      // neither Accepted (1) nor Rejected (0), so it can't pass for a normal close.
      if (p.mshFlexCMRemarks->isEnabled() || p.mshFlexCMRemarks->rows() != 2) return -1;
      QTest::keyClick(p.mshFlexCMRemarks, Qt::Key_Return);
      if (!p.isVisible()) return -1;
      p.imgLegend->click();
      return d.result();
    });
    frmCMRemarks picker(*ctx_);
    QCOMPARE(ui::ModalRunner::exec(picker), int(QDialog::Rejected));
    QVERIFY(picker.SelectedRemarks().isEmpty());
  }

  void appendingARemark_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("result");
    QTest::newRow("empty box") << ""
                               << "WRONG ENTRY"
                               << "WRONG ENTRY";
    QTest::newRow("box with text") << "PER DOCTOR"
                                   << "WRONG ENTRY"
                                   << "PER DOCTOR, WRONG ENTRY";
    QTest::newRow("already there") << "WRONG ENTRY, LATE"
                                   << "WRONG ENTRY"
                                   << "WRONG ENTRY, LATE";
    // Blanks alone get no comma, yet they stay in front of the remark.
    QTest::newRow("blanks only") << "   "
                                 << "WRONG ENTRY"
                                 << "   WRONG ENTRY";
    // The search is for a piece of text, not for a whole remark: ENTRY is found inside WRONG ENTRY
    // and nothing is added.
    QTest::newRow("part of a longer remark") << "WRONG ENTRY"
                                             << "ENTRY"
                                             << "WRONG ENTRY";
    QTest::newRow("other letter case") << "wrong entry"
                                       << "WRONG ENTRY"
                                       << "wrong entry, WRONG ENTRY";
    QTest::newRow("nothing picked") << "PER DOCTOR"
                                    << ""
                                    << "PER DOCTOR";
    QTest::newRow("picked with blanks, text has it trimmed") << "LATE"
                                                             << " LATE "
                                                             << "LATE";
    // The pick is trimmed for the search only. "X" + ", " + " LATE " gives two blanks after the
    // comma.
    QTest::newRow("picked with blanks, appended as read") << "X"
                                                          << " LATE "
                                                          << "X,  LATE ";
  }
  void appendingARemark() {
    QFETCH(QString, box);
    QFETCH(QString, picked);
    QFETCH(QString, result);
    QCOMPARE(AppendCMRemark(box, picked), result);
  }
};
STATION_TEST(CMRemarksTest);
#include "CMRemarksTest.moc"
