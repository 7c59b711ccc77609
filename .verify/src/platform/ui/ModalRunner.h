#pragma once
// The one way the station shows a modal dialog. In test mode nothing blocks: the
// dialog is shown, a handler queued by the test fills and closes it, and the
// dialog's result comes back as exec() would return it.
#include <QString>
#include <QStringList>
#include <functional>

#include "ui/TypedAhead.h"

class QDialog;

namespace ui {

class ModalRunner {
 public:
  // Gets the shown dialog; returns its result (used when the dialog is still open).
  using Handler = std::function<int(QDialog&)>;

  // Whether the dialog's answer (its result) kept the keys typed before it on
  // the path they were typed for: then they go back to their box.
  using KeepsPath = std::function<bool(int result)>;

  // Like QDialog::exec(), WA_DeleteOnClose included, with the keys typed
  // before the dialog kept from it (ui::TypedAhead): dropped, and the nurse
  // told, unless keepsPath says the answer kept their path; `takes` says
  // which typed keys are its own. In test mode throws std::logic_error naming
  // the dialog when the next queued handler is missing or is meant for
  // another dialog.
  static int exec(QDialog& dialog, const KeepsPath& keepsPath = {},
                  TypedAhead::Takes takes = TypedAhead::Takes::KeysAfterSeen);

  // A dialog is named by its object name or by its class name, with or without namespace.
  static void queueHandler(const QString& dialogClassOrObjectName, Handler handler);
  static int pendingHandlers();

  // Names of the dialogs shown in test mode, in order: object name, else class name.
  static QStringList shownDialogs();
  static void clearShown();

  static QString dialogName(const QDialog& dialog);
};

}  // namespace ui
