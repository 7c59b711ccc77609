// A nurse who keys without a mouse gets past every dialog: Enter presses the
// button that has the focus, whichever dialog it is in.
#include "ChartFixture.h"
#include "TestRegistry.h"
#include "WindowRegistry.h"

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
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

}  // namespace

class DialogKeysTest : public QObject {
  Q_OBJECT

 private slots:
  // Every registered window that is a dialog, opened from the chart of a demo
  // patient and shown as the station shows dialogs.
  void enterPressesTheFocusedButtonOfEveryDialog() {
    ChartFixture f(true);
    f.withMainWindow();
    frmFinal& chart = f.openChart("0041201", "2612001");
    QStringList wrong;
    QStringList checked;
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
      QStringList missed;
      testsupport::onDialog(ui::ModalRunner::dialogName(*dialog), [&](QDialog& shown) {
        missed = buttonsEnterMisses(shown);
        return int(QDialog::Rejected);
      });
      try {
        ui::ModalRunner::exec(*dialog);
      } catch (const std::exception& e) {
        wrong << name + ": " + e.what();
        continue;
      }
      checked << name;
      for (const QString& button : missed) wrong << name + ": Enter on " + button;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable("\n" + wrong.join('\n')));
    // The chart's own dialogs were among those shown.
    for (const QString& dialog : {QString("frmPostDiet"), QString("frmPrecautions"), QString("frmDischargeMenu")})
      QVERIFY2(checked.contains(dialog), qPrintable(dialog + " was not shown; shown: " + checked.join(", ")));
  }
};

STATION_TEST(DialogKeysTest);
#include "DialogKeysTest.moc"
