#pragma once
// What the nurse sees while her save waits behind another station's.
#include "db/EmbeddedDatabase.h"

class QWidget;

namespace ui {

// Over the active window, while the wait goes on past its first second: that
// another station is saving (or reading what this save writes) and how long this
// one has waited. The window gets no events back meanwhile (no key or click
// reaches the save that waits): the notice alone is painted. 0 seconds takes it away.
void tellTurnWait(int seconds, db::WaitingFor waitingFor = db::WaitingFor::Saving);

// While it lives the station is starting and has no window of its own to tell
// a wait over: a wait is told in a notice of its own, in the middle of the
// screen, in the start's words.
class StartUpWaits {
 public:
  StartUpWaits();
  ~StartUpWaits();
  StartUpWaits(const StartUpWaits&) = delete;
  StartUpWaits& operator=(const StartUpWaits&) = delete;
};

// In a window of its own while an opening brings the database up to date
// (true), gone once it is done (false).
void tellDatabaseUpgrade(bool working);

// Every wait of the process for its turn to write is told so, and every
// opening that brings the database up to date.
void showTurnWaits();

// The notice shown now (a child of the window it is over), or none.
QWidget* turnWaitNotice();
QWidget* databaseUpgradeNotice();

}  // namespace ui
