#include "WriterQueue.h"

#include "DbError.h"
#include "PrivateFiles.h"

#include <QFile>
#include <QElapsedTimer>
#include <QtEndian>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace db {

namespace {

const char* kQueueFile = "_writers.lock";

// The file: the next ticket in its first bytes, then one byte per place in the
// queue. Locks on the open file, not the process, so that two connections of
// one program queue like two stations, and closing one never frees another's.
constexpr off_t kTicketBytes = 8;
constexpr off_t kPlaces = 4096;

// How often a waiting station looks whether the one before it is done.
constexpr auto kLookEvery = std::chrono::microseconds(250);

bool lockBytes(int file, short type, off_t start, off_t length, bool wait) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = start;
  lock.l_len = length;
  int done;
  do done = ::fcntl(file, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock);
  while (done == -1 && errno == EINTR);
  return done == 0;
}

off_t placeOf(qint64 ticket) { return kTicketBytes + off_t(ticket % kPlaces); }

}  // namespace

WriterQueue::WriterQueue(const QString& folder) {
  const QString path = folder + "/" + kQueueFile;
  QString problem;
  file_ = diag::openOwnFile(path, O_RDWR | O_CREAT, problem);
  if (file_ < 0) throw DbError(problem);
}

WriterQueue::~WriterQueue() { ::close(file_); }

bool WriterQueue::enter(qint64 nanoseconds) {
  // The ticket is drawn and its place locked in one step, so the one before
  // holds its place by the time the next looks at it.
  if (!lockBytes(file_, F_WRLCK, 0, kTicketBytes, true)) return true;
  uchar next[kTicketBytes] = {};
  const bool read = ::pread(file_, next, sizeof next, 0) == sizeof next;
  const qint64 ticket = read ? qFromLittleEndian<qint64>(next) : 0;
  qToLittleEndian<qint64>(ticket + 1, next);
  const bool queued =
      ::pwrite(file_, next, sizeof next, 0) == sizeof next && lockBytes(file_, F_WRLCK, placeOf(ticket), 1, false);
  lockBytes(file_, F_UNLCK, 0, kTicketBytes, false);
  // Without a place this station writes unqueued: SQLite's locks still hold.
  if (!queued || ticket == 0) {
    ticket_ = queued ? ticket : -1;
    return true;
  }
  ticket_ = ticket;
  const off_t before = placeOf(ticket - 1);
  QElapsedTimer waited;
  waited.start();
  while (!lockBytes(file_, F_WRLCK, before, 1, false)) {
    if (waited.nsecsElapsed() >= nanoseconds) {
      leave();
      return false;
    }
    std::this_thread::sleep_for(kLookEvery);
  }
  lockBytes(file_, F_UNLCK, before, 1, false);
  return true;
}

void WriterQueue::leave() {
  if (ticket_ < 0) return;
  lockBytes(file_, F_UNLCK, placeOf(ticket_), 1, false);
  ticket_ = -1;
}

}  // namespace db
