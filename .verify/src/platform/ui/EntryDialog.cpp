/*
 * Holds back a dialog's rejection until closing is agreed, and finds where typing starts in a
 * window.
 */
#include "EntryDialog.h"

#include <QTabBar>

namespace ui {

void KeyedEntriesDialog::reject() {
  if (closeAgreed()) QDialog::reject();
}

bool KeyedEntriesDialog::askToClose() { return !hasUnsavedEntries() || mayDropUnsavedEntries(this); }

void focusFirstControl(QWidget& area) {
  // The focus chain is a ring: back at `area`, nothing inside it qualified.
  for (QWidget* next = area.nextInFocusChain(); next != &area; next = next->nextInFocusChain()) {
    // Visibility is judged relative to the window, so this works before the window itself is
    // shown.
    if (!area.isAncestorOf(next) || !next->isVisibleTo(area.window()) || !next->isEnabled()) continue;
    if ((next->focusPolicy() & Qt::TabFocus) && !qobject_cast<QTabBar*>(next)) {
      next->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

}  // namespace ui
