/*
 * Runs dialogs through ModalRunner with handlers queued in place of a user, then checks the
 * result, the names of the dialogs shown and where the focus ends up. A handler is called while
 * its dialog is open and may fill it, close it, open another dialog or throw. The queue and the
 * list of shown dialogs are reached through static calls, so handlers must be queued before the
 * exec that needs them and in the order in which the dialogs open.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <stdexcept>

#include "TestRegistry.h"
#include "TestUi.h"
#include "ui/LabelButton.h"
#include "ui/ModalRunner.h"

using ui::ModalRunner;

namespace station_test {

// A dialog as the station's windows build them: a box and OK / Cancel.
class DoctorDialog : public QDialog {
  Q_OBJECT

 public:
  explicit DoctorDialog(QWidget* parent = nullptr) : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    code = new QLineEdit(this);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(code);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  }
  QLineEdit* code;
  QDialogButtonBox* buttons;
};

}  // namespace station_test

using station_test::DoctorDialog;

namespace {

// Turns a failed run into text the tests can search; an empty text means exec returned normally.
// Only std::logic_error and its subclasses are caught, so any other exception passes on to the
// caller.
QString failureOf(QDialog& dialog) {
  try {
    ModalRunner::exec(dialog);
  } catch (const std::logic_error& error) {
    return QString::fromStdString(error.what());
  }
  return QString();
}

}  // namespace

// Every test makes its UiTestMode before its dialogs, so a dialog on the stack is destroyed while
// the mode object still exists.
class ModalRunnerTest : public QObject {
  Q_OBJECT

 private slots:
  // A dialog opens on the first control of its Tab chain that takes typing: a
  // box that only shows and a button (a label drawn as one too) are passed
  // over; a control the dialog named stays; buttons alone open as Qt opens them.
  void aDialogOpensInTheFirstBoxThatTakesTyping_data() {
    QTest::addColumn<QStringList>("controls");  // in Tab order: "shows", "types", "named" (focused by the
                                                // dialog), "button", "label button", "tick"
    QTest::addColumn<int>("focused");           // the index of the control with the focus, -1 none of them
    QTest::newRow("a shown box first") << QStringList{"shows", "types", "types"} << 1;
    QTest::newRow("two shown boxes first") << QStringList{"shows", "shows", "types"} << 2;
    QTest::newRow("a typed box first") << QStringList{"types", "shows"} << 0;
    QTest::newRow("the dialog's own choice") << QStringList{"shows", "types", "named"} << 2;
    QTest::newRow("a button first") << QStringList{"button", "types"} << 1;
    QTest::newRow("label buttons first") << QStringList{"label button", "label button", "types"} << 2;
    QTest::newRow("a tick first") << QStringList{"tick", "shows", "types"} << 2;
    QTest::newRow("buttons alone") << QStringList{"label button", "button"} << 0;
  }
  void aDialogOpensInTheFirstBoxThatTakesTyping() {
    QFETCH(QStringList, controls);
    QFETCH(int, focused);
    testsupport::UiTestMode testMode;
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    QList<QWidget*> made;
    for (const QString& kind : controls) {
      QWidget* control = nullptr;
      if (kind == "button") {
        control = new QPushButton("Save", &dialog);
      } else if (kind == "label button") {
        control = new ui::LabelButton("&Save", "lblSave", &dialog);
      } else if (kind == "tick") {
        control = new QCheckBox("Ended?", &dialog);
      } else {
        auto* box = new QLineEdit(&dialog);
        box->setReadOnly(kind == "shows");
        control = box;
      }
      layout->addWidget(control);
      made << control;
    }
    const int named = controls.indexOf("named");
    // The dialog is not shown yet, so this only records which child gets the focus once the window
    // is active. The runner has to leave that choice alone.
    if (named >= 0) made.at(named)->setFocus();
    QWidget* seen = nullptr;
    ModalRunner::queueHandler("QDialog", [&seen](QDialog& d) {
      d.activateWindow();
      // Focus is read only once the window is active. On a timeout seen stays null and the
      // comparison below fails, as every row expects a real control.
      if (!QTest::qWaitForWindowActive(&d)) return int(QDialog::Rejected);
      seen = d.focusWidget();
      return int(QDialog::Rejected);
    });
    ModalRunner::exec(dialog);
    QCOMPARE(seen, made.value(focused));
  }

  void handlerFillsTheDialogWhileItIsShown() {
    testsupport::UiTestMode testMode;
    DoctorDialog dialog;
    bool shownToHandler = false;
    testsupport::onDialog("DoctorDialog", [&](QDialog& shown) {
      shownToHandler = shown.isVisible();
      QTest::keyClicks(dialog.code, "D0042");
      dialog.buttons->button(QDialogButtonBox::Ok)->click();
      return int(QDialog::Rejected);  // ignored: the dialog closed itself
    });

    // Accepted comes from the click on OK. The handler's Rejected would turn up here if its return
    // value could override a dialog that is already closed.
    QCOMPARE(ModalRunner::exec(dialog), int(QDialog::Accepted));

    QVERIFY(shownToHandler);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.code->text(), QString("D0042"));
    // With no object name set, the dialog is recorded under its class name without the namespace.
    QCOMPARE(ModalRunner::shownDialogs(), QStringList{"DoctorDialog"});
  }

  void resultIsTheDialogsOrTheHandlersWhenLeftOpen_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("accepted") << "accept" << int(QDialog::Accepted);
    QTest::newRow("rejected") << "reject" << int(QDialog::Rejected);
    // 5 and the handler's 7 both differ from Accepted (1) and Rejected (0), so the number tells
    // whether the dialog or the handler gave the result.
    QTest::newRow("done with a code") << "done" << 5;
    QTest::newRow("left open") << "" << 7;
  }
  void resultIsTheDialogsOrTheHandlersWhenLeftOpen() {
    QFETCH(QString, action);
    QFETCH(int, result);
    testsupport::UiTestMode testMode;
    DoctorDialog dialog;
    testsupport::onDialog("DoctorDialog", [&](QDialog& shown) {
      if (action == "accept") shown.accept();
      if (action == "reject") shown.reject();
      if (action == "done") shown.done(5);
      return 7;
    });
    QCOMPARE(ModalRunner::exec(dialog), result);
    // The handler's number must be stored in the dialog too, for callers that read result() after
    // exec.
    QCOMPARE(dialog.result(), result);
    QVERIFY(!dialog.isVisible());
  }

  void handlerIsFoundByObjectOrClassName_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("object name") << "frmRequestingDoctor";
    QTest::newRow("class name") << "DoctorDialog";
    // Qt's meta-object gives the class name with its namespace, so the runner has to match both
    // the full name and the part after the colons.
    QTest::newRow("qualified class name") << "station_test::DoctorDialog";
  }
  void handlerIsFoundByObjectOrClassName() {
    QFETCH(QString, name);
    testsupport::UiTestMode testMode;
    DoctorDialog dialog;
    dialog.setObjectName("frmRequestingDoctor");
    testsupport::onDialog(name, [](QDialog&) { return int(QDialog::Accepted); });
    QCOMPARE(ModalRunner::exec(dialog), int(QDialog::Accepted));
    QCOMPARE(ModalRunner::shownDialogs(), QStringList{"frmRequestingDoctor"});
  }

  void dialogWithoutHandlerFailsNamingIt() {
    testsupport::UiTestMode testMode;
    DoctorDialog dialog;
    dialog.setObjectName("frmTransaction_UserValidation");
    const QString failure = failureOf(dialog);
    QVERIFY2(failure.contains("frmTransaction_UserValidation"), qPrintable(failure));
    QVERIFY(!dialog.isVisible());
  }

  void handlerForAnotherDialogFailsNamingBoth() {
    testsupport::UiTestMode testMode;
    DoctorDialog dialog;
    dialog.setObjectName("frmSupervisor");
    bool ran = false;
    ModalRunner::queueHandler("frmTransaction_UserValidation", [&](QDialog&) {
      ran = true;
      return 1;
    });
    const QString failure = failureOf(dialog);
    QVERIFY2(failure.contains("frmSupervisor") && failure.contains("frmTransaction_UserValidation"),
             qPrintable(failure));
    // The names are compared before the handler is called, not after.
    QVERIFY(!ran);
    QVERIFY(!dialog.isVisible());

    // The handler waits for its own dialog.
    dialog.setObjectName("frmTransaction_UserValidation");
    QCOMPARE(ModalRunner::exec(dialog), 1);
    QVERIFY(ran);
  }

  // The inner exec runs inside the outer dialog's handler. To reach "frmSpecimen", the
  // "frmRemarks" handler must have left the queue before it was called; otherwise the inner dialog
  // would meet a handler for another name and fail.
  void dialogOpenedByAHandlerTakesTheNextHandler() {
    testsupport::UiTestMode testMode;
    DoctorDialog outer;
    outer.setObjectName("frmRemarks");
    DoctorDialog inner;
    inner.setObjectName("frmSpecimen");
    int innerResult = -1;
    testsupport::onDialog("frmRemarks", [&](QDialog&) {
      innerResult = ModalRunner::exec(inner);
      return int(QDialog::Accepted);
    });
    testsupport::onDialog("frmSpecimen", [](QDialog&) { return 3; });

    QCOMPARE(ModalRunner::exec(outer), int(QDialog::Accepted));
    QCOMPARE(innerResult, 3);
    // The outer dialog comes first because a name is recorded when its dialog opens, not when it
    // closes.
    QCOMPARE(ModalRunner::shownDialogs(), (QStringList{"frmRemarks", "frmSpecimen"}));
  }

  void deleteOnCloseDialogIsDeletedAfterItsResultIsTaken() {
    testsupport::UiTestMode testMode;
    // On the heap, because closing deletes it and a stack object would be destroyed twice. The
    // QPointer turns null when the object goes, which is how the deletion is seen.
    QPointer<DoctorDialog> dialog = new DoctorDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    testsupport::onDialog("DoctorDialog", [](QDialog& shown) {
      shown.accept();
      return 0;
    });
    QCOMPARE(ModalRunner::exec(*dialog), int(QDialog::Accepted));
    // No event loop runs between exec and this check, so the deletion must be complete when exec
    // returns.
    QVERIFY(dialog.isNull());
  }

  // A test that fails inside a dialog must not leave it behind: a delete-on-close
  // dialog goes on every road out of the runner.
  void deleteOnCloseDialogIsDeletedWhenTheRunFails_data() {
    QTest::addColumn<QString>("queued");
    QTest::addColumn<bool>("handlerThrows");
    QTest::newRow("no handler queued") << QString() << false;
    QTest::newRow("the handler is for another dialog") << "frmSupervisor" << false;
    QTest::newRow("the handler throws") << "DoctorDialog" << true;
  }
  void deleteOnCloseDialogIsDeletedWhenTheRunFails() {
    QFETCH(QString, queued);
    QFETCH(bool, handlerThrows);
    testsupport::UiTestMode testMode;
    QPointer<DoctorDialog> dialog = new DoctorDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (!queued.isEmpty())
      ModalRunner::queueHandler(queued, [handlerThrows](QDialog&) -> int {
        if (handlerThrows) throw std::logic_error("a check failed inside the dialog");
        return 1;
      });
    QVERIFY(!failureOf(*dialog).isEmpty());
    QVERIFY(dialog.isNull());
    // A handler for another dialog still waits for it.
    if (ModalRunner::pendingHandlers() > 0) {
      // Only the "frmSupervisor" row gets here: the first row queues nothing, and in the third the
      // handler has already been taken.
      DoctorDialog other;
      other.setObjectName(queued);
      QCOMPARE(ModalRunner::exec(other), 1);
    }
  }

  // The window system may leave another window active, or none, when a dialog
  // goes: the window that opened it is made active again, with the focus on
  // the control that had it, so the next keys reach it.
  void theOpenerHasTheFocusBackWhenTheDialogCloses() {
    testsupport::UiTestMode testMode;
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The second box is used so that a focus falling back to the first one would fail the test.
    second->setFocus();
    QWidget elsewhere;
    // The parent makes window the opener. The dialog is declared after it and so destroyed first;
    // the other way round, window would delete a stack object as its child.
    DoctorDialog dialog(&window);
    bool elsewhereActive = false;
    testsupport::onDialog("DoctorDialog", [&](QDialog& shown) {
      shown.activateWindow();
      dialog.code->setFocus();
      // The dialog closes while its handler is still running, so the runner gets control back with
      // elsewhere active instead of window.
      shown.accept();
      elsewhere.show();
      elsewhere.activateWindow();
      // Kept in a flag and checked outside, since QVERIFY returns without a value and cannot stand
      // in a lambda that returns int.
      elsewhereActive = QTest::qWaitForWindowActive(&elsewhere);
      return int(QDialog::Accepted);
    });
    ModalRunner::exec(dialog);
    QVERIFY(elsewhereActive);
    // Activation arrives through window-system events, so the test waits for it. The focus is
    // compared only afterwards, because QApplication::focusWidget() follows the active window.
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QCOMPARE(QApplication::focusWidget(), second);
  }
};

STATION_TEST(ModalRunnerTest);
#include "ModalRunnerTest.moc"
