/*
 * Decides from the window's own account of its stay and its unsaved lines whether another stay may
 * be taken.
 */
#include "KeyedLines.h"

#include "ui/MsgBox.h"

bool MayTakeStay(const KeyedLinesHolder& window, const QString& stay, const QString& caption, QWidget* parent) {
  const QString held = window.heldStay().trimmed();
  // Both numbers are compared trimmed, so padding alone does not make one stay look like two.
  if (held == stay.trimmed() || !window.hasKeyedLines()) return true;
  const QString whose = held.isEmpty() ? QString() : " for " + window.heldPatientName().trimmed() + " (" + held + ")";
  ui::MsgBox::show("The " + caption + " window is still open" + whose +
                       " with entries not yet saved.\r\n\r\nSave or delete them before taking another patient.",
                   ui::Buttons::Ok, ui::Icon::Information, "Notification", parent);
  return false;
}
