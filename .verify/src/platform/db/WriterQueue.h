#pragma once
#include <QString>
#include <functional>

namespace db {

// The stations that want to write take turns across processes: each holds the
// lock of one byte of a small file in the data folder from its write's start to
// its end. A station waits for that lock asleep in the kernel, which, when it is
// let go, wakes the waiters and gives it to the first of them to run; one that
// stops waiting (gave up, frozen, killed) holds up nobody. The one letting go
// yields its core, so that a woken station mostly takes the turn before another
// that asks just then; the order the stations came in is not kept, but none
// waits past its time-out. SQLite's own locks still keep the writes apart.
class WriterQueue {
 public:
  explicit WriterQueue(const QString& folder);
  ~WriterQueue();
  WriterQueue(const WriterQueue&) = delete;
  WriterQueue& operator=(const WriterQueue&) = delete;

  // Told the whole seconds waited so far, once a second while the wait goes on.
  using StillWaiting = std::function<void(int seconds)>;

  // Waits for the stations that asked before this one. False when they were
  // not done within `nanoseconds`: the place is given up.
  bool enter(qint64 nanoseconds, const StillWaiting& stillWaiting = {});
  // Lets the next one in.
  void leave();

 private:
  // The kernel's own time slices again, once the turn is let go or given up.
  void restoreTimeSlice();

  int file_ = -1;
  bool holding_ = false;
  bool shortSlices_ = false;
};

}  // namespace db
