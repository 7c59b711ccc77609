// A nurse who keys without a mouse gets past every dialog: Enter presses the
// button that has the focus, whichever dialog it is in.
#include "ChartFixture.h"
#include "TestRegistry.h"
#include "WindowRegistry.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

// The buttons of the dialog a nurse can reach with Tab.
QList<QAbstractButton*> focusableButtons(QDialog& dialog) {
  QList<QAbstractButton*> buttons;
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    const bool kind = qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button);
    if (kind && button->isVisibleTo(&dialog) && button->isEnabled() && (button->focusPolicy() & Qt::TabFocus))
      buttons << button;
  }
  return buttons;
}

// The buttons of the shown dialog on which Enter does not press them once.
QStringList buttonsEnterMisses(QDialog& dialog) {
  QStringList missed;
  for (QAbstractButton* button : focusableButtons(dialog)) {
    // What the button does is not this test's business: only that it is pressed.
    for (const char* signal : {SIGNAL(clicked(bool)), SIGNAL(pressed()), SIGNAL(released()), SIGNAL(toggled(bool))})
      button->disconnect(signal);
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Return);
    if (clicked.count() != 1)
      missed << QStringLiteral("%1 \"%2\" (%3 presses)")
                    .arg(button->objectName(), button->text(), QString::number(clicked.count()));
  }
  return missed;
}

// Where typing goes: a box that takes it, or a list, grid or combo that picks by it.
bool takesTyping(const QWidget* control) {
  if (const auto* line = qobject_cast<const QLineEdit*>(control)) return !line->isReadOnly();
  if (const auto* text = qobject_cast<const QTextEdit*>(control)) return !text->isReadOnly();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control)) return !plain->isReadOnly();
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control)) return !spin->isReadOnly();
  return qobject_cast<const QAbstractItemView*>(control) || qobject_cast<const QComboBox*>(control);
}

// The first control Tab reaches in the dialog where typing goes, or none.
QWidget* firstTypingControl(QDialog& dialog) {
  for (QWidget* control = dialog.nextInFocusChain(); control && control != &dialog;
       control = control->nextInFocusChain()) {
    const bool reached = (control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && control->isVisible() &&
                         control->window() == &dialog;
    if (reached && takesTyping(control)) return control;
  }
  return nullptr;
}

QString describe(const QWidget* control) {
  if (!control) return QStringLiteral("nothing");
  return QStringLiteral("%1 %2").arg(QString::fromLatin1(control->metaObject()->className()), control->objectName());
}

// What is wrong with a dialog while it is shown.
using ShownCheck = std::function<QStringList(QDialog& shown)>;

// Every registered window that is a dialog, opened from the chart of a demo
// patient and shown as the station shows dialogs; `prepare` sees each before
// it is shown and gives the check run while it is. What is wrong, named by
// dialog, is returned; the dialogs shown are added to `checked`.
QStringList checkEveryDialog(QStringList& checked, const std::function<ShownCheck(QDialog& dialog)>& prepare) {
  ChartFixture f(true);
  f.withMainWindow();
  frmFinal& chart = f.openChart("0041201", "2612001");
  QStringList wrong;
  WindowRegistry& registry = Windows(f.context);
  for (const QString& name : registry.windowNames()) {
    std::unique_ptr<QWidget> window;
    try {
      window.reset(registry.create(f.context, name, ChartFixture::argsFrom(chart, name)));
    } catch (const std::exception& e) {
      qWarning("%s did not open: %s", qPrintable(name), e.what());
      continue;
    }
    auto* dialog = qobject_cast<QDialog*>(window.get());
    if (!dialog) continue;
    if (auto* declining = dynamic_cast<DecliningWindow*>(dialog); declining && declining->declinedToOpen()) continue;
    const ShownCheck check = prepare(*dialog);
    QStringList found;
    testsupport::onDialog(ui::ModalRunner::dialogName(*dialog), [&](QDialog& shown) {
      found = check(shown);
      return int(QDialog::Rejected);
    });
    try {
      ui::ModalRunner::exec(*dialog);
    } catch (const std::exception& e) {
      wrong << name + ": " + e.what();
      continue;
    }
    checked << name;
    for (const QString& what : found) wrong << name + ": " + what;
  }
  return wrong;
}

}  // namespace

class DialogKeysTest : public QObject {
  Q_OBJECT

 private slots:
  // Enter presses the focused button of every dialog.
  void enterPressesTheFocusedButtonOfEveryDialog() {
    QStringList checked;
    const QStringList wrong = checkEveryDialog(checked, [](QDialog&) -> ShownCheck {
      return [](QDialog& shown) {
        QStringList missed;
        for (const QString& button : buttonsEnterMisses(shown)) missed << "Enter on " + button;
        return missed;
      };
    });
    QVERIFY2(wrong.isEmpty(), qPrintable("\n" + wrong.join('\n')));
    // The chart's own dialogs were among those shown.
    for (const QString& dialog : {QString("frmPostDiet"), QString("frmPrecautions"), QString("frmDischargeMenu")})
      QVERIFY2(checked.contains(dialog), qPrintable(dialog + " was not shown; shown: " + checked.join(", ")));
  }

  // Every dialog opens with the keys where typing goes: the control it names,
  // else the first its Tab reaches that takes typing; never on a button (a
  // label drawn as one included) or a box that only shows while such a control
  // waits, so what she types at once is not lost and presses no Save.
  void everyDialogOpensWhereTypingGoes() {
    QStringList checked;
    // These open on a tab strip or a scrolled page before their entry box:
    // known, and left for a mend of their own.
    static const QStringList kNotYet{"frmAutoPrint",         "frmBuildPackage",       "frmCSREntry",     "frmPHEntry",
                                     "frmPHEntrywithDosage", "frmPHEntrywithRouting", "frmTranscription"};
    const QStringList wrong = checkEveryDialog(checked, [](QDialog& dialog) -> ShownCheck {
      QWidget* named = dialog.focusWidget();
      if (kNotYet.contains(ui::ModalRunner::dialogName(dialog))) return [](QDialog&) { return QStringList{}; };
      return [named](QDialog& shown) {
        shown.activateWindow();
        if (!QTest::qWaitForWindowActive(&shown)) return QStringList{"never active"};
        QWidget* focused = QApplication::focusWidget();
        QWidget* expected = named ? named : firstTypingControl(shown);
        if (!expected || focused == expected) return QStringList{};
        return QStringList{QStringLiteral("opened on %1, not %2").arg(describe(focused), describe(expected))};
      };
    });
    QVERIFY2(wrong.isEmpty(), qPrintable("\n" + wrong.join('\n')));
    for (const QString& dialog : {QString("frmLabor"), QString("frmLaborComm"), QString("frmPostDiet")})
      QVERIFY2(checked.contains(dialog), qPrintable(dialog + " was not shown; shown: " + checked.join(", ")));
  }
};

STATION_TEST(DialogKeysTest);
#include "DialogKeysTest.moc"
