#pragma once
#include <QString>
#include <functional>

namespace db {

// The stations that want to write take turns across processes: each holds the
// lock of one byte of a small file in the data folder from its write's start to
// its end. A station waits for that lock asleep in the kernel, which hands it to
// the waiters in the order they came; one that stops waiting (gave up, frozen,
// killed) leaves its place, so those behind it move up. The one letting go
// yields its core, so that the woken station takes the turn before another that
// asks just then. SQLite's own locks still keep the writes apart: the queue only
// serves the waiting stations in turn, where SQLite's busy wait lets in whichever
// polls first.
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
  int file_ = -1;
  bool holding_ = false;
};

}  // namespace db
