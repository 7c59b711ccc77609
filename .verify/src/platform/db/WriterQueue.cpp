#include "WriterQueue.h"

#include "DbError.h"
#include "PrivateFiles.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <cstdint>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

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

bool lockTurn(int file, short type, bool wait) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = kTurnByte;
  lock.l_len = 1;
  return ::fcntl(file, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) == 0;
}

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
    made_ = ::timer_create(CLOCK_MONOTONIC, &event, &timer_) == 0;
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

WriterQueue::WriterQueue(const QString& folder) {
  const QString path = folder + "/" + kQueueFile;
  QString problem;
  file_ = diag::openOwnFile(path, O_RDWR | O_CREAT, problem);
  if (file_ < 0) throw DbError(problem);
}

WriterQueue::~WriterQueue() { ::close(file_); }

bool WriterQueue::enter(qint64 nanoseconds, const StillWaiting& stillWaiting) {
  // From asking to letting go this thread mostly sleeps, on the turn and on the
  // disk, and each wake-up that finds its core taken would otherwise wait out
  // another program's whole time slice, the turn held meanwhile. Short slices
  // let it run at once on waking, for no more than its share of the core.
  if (!shortSlices_) shortSlices_ = askTimeSlice(kShortSliceNanoseconds);
  if (lockTurn(file_, F_WRLCK, false)) return holding_ = true;
  // Without a turn this station writes unqueued: SQLite's locks still hold.
  if (errno != EAGAIN && errno != EACCES) return true;
  SliceTimer timer;
  if (!timer.made()) return true;
  QElapsedTimer waited;
  waited.start();
  // The wait is cut at each second told and at the time-out; a waiter cut
  // takes its place again behind the others, so it is cut no more than that.
  qint64 nextTold = stillWaiting ? kSecond : nanoseconds;
  for (;;) {
    const qint64 now = waited.nsecsElapsed();
    if (now >= nanoseconds) {
      restoreTimeSlice();
      return false;
    }
    if (now >= nextTold) {
      stillWaiting(int(now / kSecond));
      nextTold = (now / kSecond + 1) * kSecond;
      continue;
    }
    timer.endIn(std::min(nanoseconds, nextTold) - now);
    const bool locked = lockTurn(file_, F_WRLCK, true);
    const int error = errno;
    timer.stop();
    if (locked) return holding_ = true;
    if (error != EINTR) return true;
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
  lockTurn(file_, F_UNLCK, false);
  holding_ = false;
  // The station woken for the turn mostly waits for a core, often this one:
  // giving it up hands the turn on now rather than at the end of this one's
  // time slice, by when a station that asked later may have taken it.
  ::sched_yield();
}

}  // namespace db
