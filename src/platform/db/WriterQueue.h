#pragma once
#include <QString>

namespace db {

// The stations that want to write take turns in the order they asked, across
// processes. Each draws a ticket from a small file in the data folder and locks
// its ticket's byte there until its write ends; the next waits for that byte,
// and starts as soon as it is free. SQLite's own locks still keep the writes
// apart: the queue only serves the waiting stations in turn, where SQLite's
// busy wait lets in whichever polls first, a station just arrived included.
class WriterQueue {
 public:
  explicit WriterQueue(const QString& folder);
  ~WriterQueue();
  WriterQueue(const WriterQueue&) = delete;
  WriterQueue& operator=(const WriterQueue&) = delete;

  // Waits for the stations that asked before this one. False when they were
  // not done within `nanoseconds`: the place is given up.
  bool enter(qint64 nanoseconds);
  // Lets the next one in.
  void leave();

 private:
  int file_ = -1;
  qint64 ticket_ = -1;  // while in the queue or writing
};

}  // namespace db
