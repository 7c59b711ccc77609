#pragma once
// What the station's dialogs of keyed entries share: they open with the keys in
// their first box, and what was keyed goes only when the nurse agrees, whether
// their own Exit, their close box, Escape or the station's exit closes them.
#include "ChildWindows.h"

#include <QDialog>

namespace ui {

// Exit, the close box and Escape all come to reject(), which drops keyed entries
// only when the nurse agrees; the station's exit asks the dialog as it asks every
// window with keyed entries. A save that closes the dialog calls accept() and
// asks nothing.
class KeyedEntriesDialog : public QDialog, public AsksBeforeClosing {
  Q_OBJECT

 public:
  using QDialog::QDialog;
  // True while entries are keyed and not saved.
  virtual bool hasUnsavedEntries() const = 0;

 public slots:
  void reject() override;

 protected:
  bool askToClose() override;
};

// Puts the focus on the first control inside `area` that Tab reaches (shown
// with its window, enabled, not a tab strip), so a window opening on a page of
// boxes takes the nurse's keys in its first box. Nothing when it has none.
void focusFirstControl(QWidget& area);

}  // namespace ui
