#pragma once
// One switch for the non-blocking behaviour of MsgBox and ModalRunner that tests use.
#include <QStringList>

namespace ui {

// Turns test mode on or off. Either way the queued answers and handlers and the
// records of what was shown start empty.
void setTestMode(bool on);
bool testMode();

// Test mode: the message boxes (by their text) and dialogs (by their name) shown
// while a database transaction was open.
QStringList shownInTransaction();

}  // namespace ui
