#include "WriterQueue.h"

#include "DbError.h"
#include "DiagnosticLog.h"
#include "PrivateFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <condition_variable>
#include <ctime>
#include <fcntl.h>
#include <cstdint>
#include <map>
#include <mutex>
#include <sched.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace db {

namespace {

const char* kQueueFile = "_writers.lock";

// The byte whose lock is the turn. Locks on the open file, not the process, so
// that two connections of one program queue like two stations, and closing one
// never frees another's.
constexpr off_t kTurnByte = 0;

constexpr qint64 kSecond = 1000LL * 1000 * 1000;
// A slice's end that came before the wait began to sleep is sent again after this.
constexpr qint64 kResendNanoseconds = 5LL * 1000 * 1000;

int kernelLock(int file, int command, struct flock* lock) { return ::fcntl(file, command, lock); }

int kernelTimer(clockid_t clock, struct sigevent* event, timer_t* timer) { return ::timer_create(clock, event, timer); }

WriterQueue::KernelCalls& kernelCalls() {
  static WriterQueue::KernelCalls calls = WriterQueue::kernelsOwnCalls();
  return calls;
}

// The lock on the open file, or, where the file system keeps none, the
// process's record lock on the same byte: the two kinds conflict, so stations
// of either kind still take one turn.
bool lockTurn(int file, short type, bool wait, bool processLock) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = kTurnByte;
  lock.l_len = 1;
  const int command = processLock ? (wait ? F_SETLKW : F_SETLK) : (wait ? F_OFD_SETLKW : F_OFD_SETLK);
  return kernelCalls().lock(file, command, &lock) == 0;
}

// Whether the file system keeps the process's record locks on the file.
bool keepsProcessLocks(int file) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = kTurnByte;
  lock.l_len = 1;
  return kernelCalls().lock(file, F_GETLK, &lock) == 0;
}

// Another station holds the turn.
bool turnTaken(int error) { return error == EAGAIN || error == EACCES; }

void doNothing(int) {}

// The signal that ends a slice of the wait: its handler does nothing and is set
// without SA_RESTART, so that the sleeping fcntl returns EINTR.
int sliceSignal() {
  static const int number = [] {
    const int chosen = SIGRTMIN + 4;
    struct sigaction action {};
    action.sa_handler = doNothing;
    sigemptyset(&action.sa_mask);
    ::sigaction(chosen, &action, nullptr);
    return chosen;
  }();
  return number;
}

timespec timespecOf(qint64 nanoseconds) {
  return {static_cast<time_t>(nanoseconds / kSecond), static_cast<long>(nanoseconds % kSecond)};
}

// A timer that signals this thread alone, so that the wait it cuts is this one.
class SliceTimer {
 public:
  SliceTimer() {
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = sliceSignal();
    event._sigev_un._tid = ::gettid();
    made_ = kernelCalls().makeTimer(CLOCK_MONOTONIC, &event, &timer_) == 0;
    if (!made_) error_ = errno;
  }
  ~SliceTimer() {
    if (!made_) return;
    ::timer_delete(timer_);
    // A signal already sent would cut whatever this thread does next.
    sigset_t signal;
    sigemptyset(&signal);
    sigaddset(&signal, sliceSignal());
    sigset_t was;
    ::pthread_sigmask(SIG_BLOCK, &signal, &was);
    const timespec now{};
    while (::sigtimedwait(&signal, nullptr, &now) > 0) {
    }
    ::pthread_sigmask(SIG_SETMASK, &was, nullptr);
  }
  SliceTimer(const SliceTimer&) = delete;
  SliceTimer& operator=(const SliceTimer&) = delete;

  bool made() const { return made_; }
  int error() const { return error_; }
  void endIn(qint64 nanoseconds) {
    itimerspec when{};
    when.it_value = timespecOf(std::max<qint64>(nanoseconds, 1));
    when.it_interval = timespecOf(kResendNanoseconds);
    ::timer_settime(timer_, 0, &when, nullptr);
  }
  // Nothing more is sent: what the waiter does between slices is not cut.
  void stop() {
    const itimerspec never{};
    ::timer_settime(timer_, 0, &never, nullptr);
  }

 private:
  timer_t timer_{};
  bool made_ = false;
  int error_ = 0;
};

// The kernel's scheduling attributes of a thread (sched_attr, which the C
// library's headers do not all declare).
struct SchedulingAttributes {
  std::uint32_t size;
  std::uint32_t policy;
  std::uint64_t flags;
  std::int32_t nice;
  std::uint32_t priority;
  std::uint64_t runtime;  // for an ordinary thread: the time slice it asks for, 0 the kernel's own
  std::uint64_t deadline;
  std::uint64_t period;
  std::uint32_t utilMin;
  std::uint32_t utilMax;
};

// The shortest time slice the kernel grants an ordinary thread.
constexpr std::uint64_t kShortSliceNanoseconds = 100 * 1000;

// Asks for time slices of `nanoseconds` (0: the kernel's own) for this thread,
// its policy and nice value kept; false where the kernel grants none.
bool askTimeSlice(std::uint64_t nanoseconds) {
  SchedulingAttributes attributes{};
  if (::syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) != 0) return false;
  attributes.size = sizeof attributes;
  attributes.flags = 0;
  attributes.runtime = nanoseconds;
  return ::syscall(SYS_sched_setattr, 0, &attributes, 0) == 0;
}

}  // namespace

// A record lock is the whole process's: its connections take it one at a
// time, and the kernel lets it go as soon as any handle of the file is
// closed, so a handle closed while it is held is closed once it is let go.
class WriterQueue::ProcessTurn {
 public:
  // Whether this connection is the process's one to take the lock, waiting `nanoseconds` at most.
  bool take(qint64 nanoseconds) {
    std::unique_lock<std::mutex> guard(mutex_);
    if (!freed_.wait_for(guard, std::chrono::nanoseconds(nanoseconds), [this] { return !taken_; })) return false;
    taken_ = true;
    return true;
  }
  // After the lock, if it was taken, was let go.
  void letGo() {
    std::vector<int> closing;
    {
      const std::lock_guard<std::mutex> guard(mutex_);
      taken_ = false;
      closing.swap(closeAfter_);
    }
    for (const int file : closing) ::close(file);
    freed_.notify_one();
  }
  void close(int file) {
    {
      const std::lock_guard<std::mutex> guard(mutex_);
      if (taken_) return closeAfter_.push_back(file);
    }
    ::close(file);
  }

  // The one of the file `file` is a handle of.
  static ProcessTurn& of(int file) {
    struct stat info {};
    ::fstat(file, &info);
    static std::mutex mutex;
    static std::map<std::pair<dev_t, ino_t>, ProcessTurn> turns;
    const std::lock_guard<std::mutex> guard(mutex);
    return turns[{info.st_dev, info.st_ino}];
  }

 private:
  std::mutex mutex_;
  std::condition_variable freed_;
  bool taken_ = false;
  std::vector<int> closeAfter_;
};

qint64 WriterQueue::lookAgainIn(int looks) {
  constexpr int kShortLooks = 100;
  constexpr qint64 kShortNanoseconds = 500 * 1000;
  constexpr qint64 kLongNanoseconds = 10 * 1000 * 1000;
  return looks < kShortLooks ? kShortNanoseconds : kLongNanoseconds;
}

WriterQueue::KernelCalls WriterQueue::kernelsOwnCalls() { return {kernelLock, kernelTimer}; }

WriterQueue::KernelCalls WriterQueue::useKernelCalls(KernelCalls calls) { return std::exchange(kernelCalls(), calls); }

WriterQueue::WriterQueue(const QString& folder) : path_(folder + "/" + kQueueFile) {
  QString problem;
  file_ = diag::openOwnFile(path_, O_RDWR | O_CREAT, problem);
  if (file_ < 0) throw DbError(problem);
  processTurn_ = &ProcessTurn::of(file_);
}

WriterQueue::~WriterQueue() {
  leave();
  processTurn_->close(file_);
}

WriterQueue::Turn WriterQueue::enter(qint64 nanoseconds, const StillWaiting& stillWaiting) {
  // From asking to letting go this thread mostly sleeps, on the turn and on the
  // disk, and each wake-up that finds its core taken would otherwise wait out
  // another program's whole time slice, the turn held meanwhile. Short slices
  // let it run at once on waking, for no more than its share of the core.
  if (!shortSlices_) shortSlices_ = askTimeSlice(kShortSliceNanoseconds);
  QElapsedTimer waited;
  waited.start();
  if (!processLocks_) {
    if (lockTurn(file_, F_WRLCK, false, false)) return held();
    const int error = errno;
    if (!turnTaken(error) && !useProcessLocks(error)) return refused(error);
  }
  if (processLocks_) processTurnTaken_ = processTurn_->take(0);
  if (processTurnTaken_) {
    if (lockTurn(file_, F_WRLCK, false, true)) return held();
    if (!turnTaken(errno)) return refused(errno);
  }
  SliceTimer timer;
  // Without a timer to cut its sleep, or where the kernel will not let it sleep
  // on the lock, the station looks for its turn now and then: it still comes
  // in turn, and still gives up at its time-out.
  bool sleepOnTurn = timer.made();
  if (!sleepOnTurn) tellOnce(Trouble::NoTimer, timer.error());
  // The wait is cut at each second told and at the time-out; a waiter cut
  // takes its place again behind the others, so it is cut no more than that.
  qint64 nextTold = stillWaiting ? kSecond : nanoseconds;
  for (int looks = 0;;) {
    const qint64 now = waited.nsecsElapsed();
    if (now >= nanoseconds) {
      restoreTimeSlice();
      letProcessTurnGo();
      return Turn::TimedOut;
    }
    if (now >= nextTold) {
      stillWaiting(int(now / kSecond));
      nextTold = (now / kSecond + 1) * kSecond;
      continue;
    }
    const qint64 sleep = std::min(nanoseconds, nextTold) - now;
    // The process's other connections first, then the other stations.
    if (processLocks_ && !processTurnTaken_) {
      processTurnTaken_ = processTurn_->take(sleep);
      continue;
    }
    if (sleepOnTurn) {
      timer.endIn(sleep);
      const bool locked = lockTurn(file_, F_WRLCK, true, processLocks_);
      const int error = errno;
      timer.stop();
      if (locked) return held();
      if (error == EINTR) continue;
      tellOnce(Trouble::SleepRefused, error);
      sleepOnTurn = false;
      continue;
    }
    std::this_thread::sleep_for(std::chrono::nanoseconds(std::min(sleep, lookAgainIn(looks++))));
    if (lockTurn(file_, F_WRLCK, false, processLocks_)) return held();
    if (!turnTaken(errno)) return refused(errno);
  }
}

bool WriterQueue::useProcessLocks(int error) {
  if (!keepsProcessLocks(file_)) return false;
  processLocks_ = true;
  tellOnce(Trouble::ProcessLocks, error);
  return true;
}

void WriterQueue::letProcessTurnGo() {
  if (!processTurnTaken_) return;
  processTurnTaken_ = false;
  processTurn_->letGo();
}

WriterQueue::Turn WriterQueue::held() {
  holding_ = true;
  return Turn::Held;
}

WriterQueue::Turn WriterQueue::refused(int error) {
  letProcessTurnGo();
  tellOnce(Trouble::Refused, error);
  return Turn::Refused;
}

void WriterQueue::tellOnce(Trouble trouble, int error) {
  const unsigned bit = 1U << static_cast<unsigned>(trouble);
  if (told_ & bit) return;
  told_ |= bit;
  const QString file = QDir::toNativeSeparators(path_);
  const QString why = QString::fromLocal8Bit(std::strerror(error));
  switch (trouble) {
    case Trouble::Refused:
      diag::log("database", "The writers' turn cannot be taken on " + file + " (" + why +
                                "): this station's saves wait on the database's own locks instead.");
      break;
    case Trouble::NoTimer:
      diag::log("database", "A wait for the writers' turn cannot be timed (" + why +
                                "): this station looks for its turn every few milliseconds instead.");
      break;
    case Trouble::ProcessLocks:
      diag::log("database", "The writers' turn on " + file + " is taken with the process's record lock (" + why +
                                "): this station's connections take it one at a time.");
      break;
    case Trouble::SleepRefused:
      diag::log("database", "A wait for the writers' turn on " + file + " cannot sleep on it (" + why +
                                "): this station looks for its turn every few milliseconds instead.");
      break;
  }
}

void WriterQueue::restoreTimeSlice() {
  if (!shortSlices_) return;
  askTimeSlice(0);
  shortSlices_ = false;
}

void WriterQueue::leave() {
  restoreTimeSlice();
  if (!holding_) return;
  lockTurn(file_, F_UNLCK, false, processLocks_);
  letProcessTurnGo();
  holding_ = false;
  // The station woken for the turn mostly waits for a core, often this one:
  // giving it up hands the turn on now rather than at the end of this one's
  // time slice, by when a station that asked later may have taken it.
  ::sched_yield();
}

}  // namespace db
