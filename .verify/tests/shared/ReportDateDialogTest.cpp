/*
 * Opens the date-range dialog as a user would meet it, drives its pickers and buttons, and checks
 * the result and the range it leaves. The modal tests register a callback first and then start the
 * dialog, through show() or through frmReport::AskRange. The callback sets dates and clicks while
 * the dialog is up. What comes back is kept in range_, which from() and to() turn into plain dates
 * for comparison. The server date is set to 12 December 2026 before each test, so the expected
 * dates do not depend on the day of the run.
 */
#include "StationContext.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "frmReport.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// frmReport, shown the way its callers show it: caption set, then modal.
class ReportDateDialogTest : public QObject {
  Q_OBJECT
  StationContext ctx_;

  // Shows the dialog; `act` plays the user and returns nothing. Returns the
  // dialog's result and keeps the range it handed back in range_.
  int show(const std::function<void(frmReport&)>& act) {
    // On the heap, because WA_DeleteOnClose makes Qt delete the dialog itself; a local object must
    // not be deleted that way.
    auto* dialog = new frmReport(ctx_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle("Enter Report Date for Delivery List Report");
    // Registered before exec(), which blocks until the dialog ends. Capturing by reference works
    // because act and this outlive that call.
    testsupport::onDialog("frmReport", [&](QDialog& d) {
      auto& report = static_cast<frmReport&>(d);
      act(report);
      // Copied while the dialog still exists; after exec() it may already have been deleted on
      // close.
      range_ = report.range();
      return d.result();
    });
    return ui::ModalRunner::exec(*dialog);
  }
  // Empty means that no range was handed back, as after Close.
  std::optional<ReportDates> range_;
  // A missing range reads as a null QDate, so a test can compare with QDate() and need not open an
  // empty optional.
  QDate from() const { return range_ ? range_->from : QDate(); }
  QDate to() const { return range_ ? range_->to : QDate(); }

 private slots:
  void init() {
    ctx_.ServerDate = QDateTime(QDate(2026, 12, 12), QTime(9, 30));
    // QTest runs its test functions on one object, so a range left by an earlier test would
    // otherwise still be here.
    range_.reset();
  }

  void opensOnTheServerDateWithNothingChosen() {
    frmReport dialog(ctx_);
    QCOMPARE(dialog.windowTitle(), QString("ENTER Report Date"));
    QVERIFY(!dialog.range());
    for (QDateEdit* picker : {dialog.dtpFrom, dialog.dtpTo}) {
      QCOMPARE(picker->date(), QDate(2026, 12, 12));
      QCOMPARE(picker->maximumDate(), QDate(2026, 12, 12));
    }
    QCOMPARE(dialog.lblFrom->text(), QString("FROM"));
    QCOMPARE(dialog.lblTo->text(), QString("TO"));
    QCOMPARE(dialog.cmdOption[0]->text(), QString("&View"));
    QCOMPARE(dialog.cmdOption[1]->objectName(), QString("cmdOption(1)"));
    QCOMPARE(dialog.cmdOption[1]->text(), QString("&Close"));
  }

  void askRangeHandsBackWhetherARangeWasLeft_data() {
    QTest::addColumn<int>("button");  // 0 View, 1 Close
    QTest::addColumn<bool>("chosen");
    QTest::newRow("view") << 0 << true;
    QTest::newRow("close") << 1 << false;
  }
  void askRangeHandsBackWhetherARangeWasLeft() {
    QFETCH(int, button);
    QFETCH(bool, chosen);
    testsupport::UiTestMode ui;
    QString caption;
    testsupport::onDialog("frmReport", [&](QDialog& d) {
      auto& dialog = static_cast<frmReport&>(d);
      caption = dialog.windowTitle();
      // Only the start is moved. The end keeps its opening value, so View gives 1 to 12 December,
      // while Close gives no range although a date was changed.
      dialog.dtpFrom->setDate(QDate(2026, 12, 1));
      dialog.cmdOption[button]->click();
      return d.result();
    });
    range_ = frmReport::AskRange(ctx_, nullptr, "Enter Report Date for Income Report");
    QCOMPARE(range_.has_value(), chosen);
    QCOMPARE(caption, QString("Enter Report Date for Income Report"));
    QCOMPARE(from(), chosen ? QDate(2026, 12, 1) : QDate());
    QCOMPARE(to(), chosen ? QDate(2026, 12, 12) : QDate());
  }

  // A long caption shows whole: the dialog opens wider than its dates and buttons
  // need, the caption's width in a bold face half again as large and more.
  void aLongCaptionShowsWhole() {
    testsupport::UiTestMode ui;
    int width = 0;
    int plainWidth = 0;
    QFont title;
    testsupport::onDialog("frmReport", [&](QDialog& d) {
      width = d.width();
      title = d.font();
      // A second dialog, not shown and without the long caption, gives the width the contents
      // alone ask for.
      plainWidth = frmReport(ctx_).sizeHint().width();
      return int(QDialog::Rejected);
    });
    const QString caption = "Enter Report Date for Room Transfer";
    frmReport::AskRange(ctx_, nullptr, caption);
    // The font was copied in the callback, so it outlives the dialog. A 10-point font, for
    // example, is measured at 15 points bold.
    title.setPointSizeF(title.pointSizeF() * 1.5);
    title.setBold(true);
    QVERIFY2(width > QFontMetrics(title).horizontalAdvance(caption), qPrintable(QString::number(width)));
    QVERIFY2(width > plainWidth, qPrintable(QString::number(plainWidth)));
  }

  void datesAfterTheServerDateCannotBePicked() {
    frmReport dialog(ctx_);
    // The picker opens on 12 December, which is also its maximum, so asking for the 20th has to
    // leave it there.
    dialog.dtpTo->setDate(QDate(2026, 12, 20));
    QCOMPARE(dialog.dtpTo->date(), QDate(2026, 12, 12));
  }

  void viewLeavesTheChosenRange_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    // Equal ends form a valid range of one day; only an end before the start is refused.
    QTest::newRow("one day") << QDate(2026, 12, 12) << QDate(2026, 12, 12);
    QTest::newRow("a month") << QDate(2026, 11, 1) << QDate(2026, 11, 30);
  }
  void viewLeavesTheChosenRange() {
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    testsupport::UiTestMode ui;
    const int result = show([&](frmReport& d) {
      d.dtpFrom->setDate(from);
      d.dtpTo->setDate(to);
      d.cmdOption[0]->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    // QFETCH declares locals named from and to, which hide the methods, hence this->.
    QCOMPARE(this->from(), from);
    QCOMPARE(this->to(), to);
    QVERIFY(testsupport::messages().isEmpty());
  }

  void aReversedRangeIsRefusedAndCanBeCorrected() {
    testsupport::UiTestMode ui;
    bool stayedOpen = false;
    // Both clicks happen in one run of the dialog: 10 to 9 December is refused, then the end moves
    // to the 11th and View is accepted.
    show([&](frmReport& d) {
      d.dtpFrom->setDate(QDate(2026, 12, 10));
      d.dtpTo->setDate(QDate(2026, 12, 9));
      d.cmdOption[0]->click();
      // Read between the two clicks, since the second one closes the dialog and leaves a range.
      stayedOpen = d.isVisible() && !d.range();
      d.dtpTo->setDate(QDate(2026, 12, 11));
      d.cmdOption[0]->click();
    });
    QVERIFY(stayedOpen);
    // One message for two clicks: the corrected range was accepted without another.
    QCOMPARE(testsupport::messages().size(), 1);
    // The local variable named ui does not hide the namespace, because a name before :: is looked
    // up among namespaces and types only.
    const ui::ShownMessage m = testsupport::lastMessage();
    QCOMPARE(m.text, QString("Invalid dates."));
    QCOMPARE(m.title, QString("Notification"));
    QCOMPARE(m.icon, ui::Icon::Information);
    QCOMPARE(from(), QDate(2026, 12, 10));
    QCOMPARE(to(), QDate(2026, 12, 11));
  }

  void closeLeavesBothDatesEmpty_data() {
    QTest::addColumn<bool>("refusedFirst");
    QTest::newRow("close") << false;
    QTest::newRow("refused view, then close") << true;
  }
  void closeLeavesBothDatesEmpty() {
    QFETCH(bool, refusedFirst);
    testsupport::UiTestMode ui;
    const int result = show([&](frmReport& d) {
      if (refusedFirst) {
        d.dtpFrom->setDate(QDate(2026, 12, 12));
        d.dtpTo->setDate(QDate(2026, 12, 1));
        d.cmdOption[0]->click();
      }
      d.cmdOption[1]->click();
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!range_);
    // The refused View accounts for the one message; Close itself shows none.
    QCOMPARE(testsupport::messages().size(), refusedFirst ? 1 : 0);
  }
};

STATION_TEST(ReportDateDialogTest);
#include "ReportDateDialogTest.moc"
