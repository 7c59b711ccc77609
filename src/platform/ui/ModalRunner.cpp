#include "ui/ModalRunner.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <memory>
#include <stdexcept>

#include "ui/LabelButton.h"
#include "ui/ScreenFit.h"
#include "ui/TestMode.h"
#include "ui/TestState.h"
#include "ui/TypedAhead.h"

namespace ui {

namespace {

QString unqualified(const QString& className) {
  const qsizetype colons = className.lastIndexOf(QLatin1String("::"));
  return colons < 0 ? className : className.mid(colons + 2);
}

bool isNamed(const QDialog& dialog, const QString& name) {
  const QString className = QString::fromLatin1(dialog.metaObject()->className());
  return name == dialog.objectName() || name == className || name == unqualified(className);
}

[[noreturn]] void fail(const QString& message) { throw std::logic_error(message.toStdString()); }

ModalRunner::Handler takeHandlerFor(const QDialog& dialog) {
  auto& handlers = detail::testState().handlers;
  const QString name = ModalRunner::dialogName(dialog);
  if (handlers.isEmpty()) fail(QStringLiteral("ModalRunner: dialog %1 shown with no handler queued").arg(name));
  if (!isNamed(dialog, handlers.head().first))
    fail(QStringLiteral("ModalRunner: dialog %1 shown while the next handler is for %2")
             .arg(name, handlers.head().first));
  return handlers.dequeue().second;
}

// Hides the dialog when the handler throws, so a failed test leaves no window up.
struct HideOnUnwind {
  QDialog& dialog;
  ~HideOnUnwind() {
    if (dialog.isVisible()) dialog.hide();
  }
};

int runWithHandler(QDialog& dialog) {
  const ModalRunner::Handler handler = takeHandlerFor(dialog);
  detail::noteShown(QStringLiteral("dialog %1").arg(ModalRunner::dialogName(dialog)));
  detail::testState().dialogs.append(ModalRunner::dialogName(dialog));
  HideOnUnwind guard{dialog};
  dialog.setResult(0);
  dialog.show();
  const int returned = handler(dialog);
  if (dialog.isVisible()) dialog.done(returned);
  return dialog.result();
}

int runInTestMode(QDialog& dialog) {
  // Deleted here, also when no handler was queued or the handler threw.
  const std::unique_ptr<QDialog> owned(dialog.testAttribute(Qt::WA_DeleteOnClose) ? &dialog : nullptr);
  dialog.setAttribute(Qt::WA_DeleteOnClose, false);
  return runWithHandler(dialog);
}

// A box that shows a value and takes no typing.
bool showsOnly(const QWidget* control) {
  if (const auto* line = qobject_cast<const QLineEdit*>(control)) return line->isReadOnly();
  if (const auto* text = qobject_cast<const QTextEdit*>(control)) return text->isReadOnly();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control)) return plain->isReadOnly();
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control)) return spin->isReadOnly();
  return false;
}

// A control that is pressed, not filled: a button, or a label drawn as one.
bool pressesOnly(const QWidget* control) {
  return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const LabelButton*>(control);
}

// A dialog that names no control of its own opens on the first control of its
// Tab chain that takes typing, never on a box that only shows nor on a button:
// what she types at once lands there, is not lost and presses nothing. A
// dialog of buttons alone opens as Qt opens it.
void focusFirstFillable(QDialog& dialog) {
  if (dialog.focusWidget()) return;
  for (QWidget* control = dialog.nextInFocusChain(); control && control != &dialog;
       control = control->nextInFocusChain()) {
    if (!(control->focusPolicy() & Qt::TabFocus) || !control->isEnabled() || !control->isVisibleTo(&dialog) ||
        control->window() != &dialog || showsOnly(control) || pressesOnly(control))
      continue;
    control->setFocus(Qt::TabFocusReason);
    return;
  }
}

}  // namespace

int ModalRunner::exec(QDialog& dialog, const KeepsPath& keepsPath, TypedAhead::Takes takes) {
  // Nothing of a dialog lies beyond the screen, whatever size it was laid out for.
  fitToScreen(dialog);
  focusFirstFillable(dialog);
  TypedAhead typedBefore(dialog, takes);
  const int result = testMode() ? runInTestMode(dialog) : dialog.exec();
  if (keepsPath && keepsPath(result)) typedBefore.handBack();
  return result;
}

void ModalRunner::queueHandler(const QString& dialogClassOrObjectName, Handler handler) {
  detail::testState().handlers.enqueue({dialogClassOrObjectName, std::move(handler)});
}

int ModalRunner::pendingHandlers() { return static_cast<int>(detail::testState().handlers.size()); }

QStringList ModalRunner::shownDialogs() { return detail::testState().dialogs; }

void ModalRunner::clearShown() { detail::testState().dialogs.clear(); }

QString ModalRunner::dialogName(const QDialog& dialog) {
  if (!dialog.objectName().isEmpty()) return dialog.objectName();
  return unqualified(QString::fromLatin1(dialog.metaObject()->className()));
}

}  // namespace ui
