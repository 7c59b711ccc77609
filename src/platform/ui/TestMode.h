#pragma once
// One switch for the non-blocking behaviour of MsgBox and ModalRunner that tests use.

namespace ui {

// Turns test mode on or off. Either way the queued answers and handlers and the
// records of what was shown start empty.
void setTestMode(bool on);
bool testMode();

}  // namespace ui
