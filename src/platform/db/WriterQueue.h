#pragma once
#include <QString>
#include <csignal>
#include <ctime>
#include <functional>

struct flock;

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

  // What asking for the turn came to.
  enum class Turn {
    Held,      // this station's, until leave()
    TimedOut,  // the stations before it were not done in time: the place is given up
    Refused,   // the file system keeps no locks: the station writes unqueued
  };

  // Waits for the stations that asked before this one, `nanoseconds` at most.
  Turn enter(qint64 nanoseconds, const StillWaiting& stillWaiting = {});
  // Lets the next one in.
  void leave();

  // How long a station that cannot sleep on a lock sleeps before it looks
  // again, at its `looks`th look: short and even at first, as a lock is mostly
  // held for a commit's few milliseconds and a station that slept longer would
  // find it taken again by another; one held longer is a station stopped
  // mid-write, looked at less often.
  static qint64 lookAgainIn(int looks);

  // The kernel's calls the turn is taken with: the lock (fcntl with
  // F_OFD_SETLK or F_OFD_SETLKW) and the timer that cuts a wait
  // (timer_create). Tests put in calls that fail as a file system without
  // these locks, or a process out of timers, fails them.
  struct KernelCalls {
    int (*lock)(int file, int command, struct flock* lock);
    int (*makeTimer)(clockid_t clock, struct sigevent* event, timer_t* timer);
  };
  // Every queue of the process uses `calls` from now on; gives back those used before.
  static KernelCalls useKernelCalls(KernelCalls calls);
  static KernelCalls kernelsOwnCalls();

 private:
  // What kept this station from taking its turn as it should, told in the log once.
  enum class Trouble { Refused, NoTimer, SleepRefused, ProcessLocks };
  void tellOnce(Trouble trouble, int error);
  Turn refused(int error);
  Turn held();
  // From now on the turn is the process's record lock; false where there is none either.
  bool useProcessLocks(int error);
  void letProcessTurnGo();
  // The kernel's own time slices again, once the turn is let go or given up.
  void restoreTimeSlice();

  class ProcessTurn;

  QString path_;
  int file_ = -1;
  bool processLocks_ = false;
  bool processTurnTaken_ = false;
  ProcessTurn* processTurn_ = nullptr;
  bool holding_ = false;
  bool shortSlices_ = false;
  unsigned told_ = 0;  // the troubles told, one bit each
};

}  // namespace db
