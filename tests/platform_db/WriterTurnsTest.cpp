// Stations that write take turns: however a save ends, the next one gets its
// turn, and a station that gave up waiting holds up nobody behind it.
#include "BareDatabase.h"
#include "OtherStationHold.h"
#include "TestRegistry.h"
#include "db/DbError.h"
#include "db/DiagnosticLog.h"
#include "db/EmbeddedDatabase.h"
#include "db/WriterQueue.h"

#include <QElapsedTimer>
#include <algorithm>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const QStringList kTurnsFixture{
    "CREATE TABLE STATION.tbTestLog (IDNum TEXT COLLATE TSQL, Remarks TEXT COLLATE TSQL)",
    "CREATE TABLE BILLING.tbTestBill (IDNum TEXT COLLATE TSQL, Amount REAL)",
    "CREATE TABLE STATION.tbDRChargeSlip (Chargeslip INTEGER)",
    "INSERT INTO STATION.tbDRChargeSlip VALUES (41)",
    "CREATE TABLE BILLING.tbAssessmentNum (AssessmentNum INTEGER)",
};

using SaveEnding = std::function<void(BareDatabase&)>;

// A save over two databases, its transaction left open.
void startSave(db::Connection& c) {
  c.beginTrans();
  c.execute("INSERT INTO STATION..tbTestLog (IDNum, Remarks) VALUES ('2612001', 'Dela Peña, Ma. Concepcion ')");
  c.execute("INSERT INTO BILLING..tbTestBill (IDNum, Amount) VALUES ('2612001', 1500)");
}

// The files made in a folder from now on, by name.
class FilesMade {
 public:
  explicit FilesMade(const QString& folder) : watch_(::inotify_init1(IN_NONBLOCK)) {
    ::inotify_add_watch(watch_, QFile::encodeName(folder).constData(), IN_CREATE);
  }
  ~FilesMade() { ::close(watch_); }
  FilesMade(const FilesMade&) = delete;
  FilesMade& operator=(const FilesMade&) = delete;

  QStringList names() {
    QStringList made;
    alignas(inotify_event) char buffer[8192];
    for (ssize_t got; (got = ::read(watch_, buffer, sizeof buffer)) > 0;)
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0) made << QString::fromUtf8(event->name);
        at += ssize_t(sizeof(inotify_event) + event->len);
      }
    return made;
  }

 private:
  int watch_;
};

using KernelCalls = db::WriterQueue::KernelCalls;

// The turn's lock as on a file system that keeps no such locks.
int noSuchLocks(int, int, struct flock*) {
  errno = EINVAL;
  return -1;
}

bool isOpenFileLock(int command) { return command == F_OFD_SETLK || command == F_OFD_SETLKW || command == F_OFD_GETLK; }

// No locks on the open file, only the process's record locks.
int noOpenFileLocks(int file, int command, struct flock* lock) {
  if (!isOpenFileLock(command)) return ::fcntl(file, command, lock);
  errno = EINVAL;
  return -1;
}

// The stations (threads) that find no locks on the open file where the others do.
thread_local bool openFileLocksRefused = false;
int noOpenFileLocksOnSomeStations(int file, int command, struct flock* lock) {
  if (openFileLocksRefused) return noOpenFileLocks(file, command, lock);
  return ::fcntl(file, command, lock);
}

// The turn's lock taken and let go, but no sleep on it.
int noSleepOnTheLock(int file, int command, struct flock* lock) {
  if (command != F_OFD_SETLKW) return ::fcntl(file, command, lock);
  errno = ENOLCK;
  return -1;
}

// A process that has used up its timers.
int noTimer(clockid_t, struct sigevent*, timer_t*) {
  errno = EAGAIN;
  return -1;
}

// For its scope every queue of the process takes the turn with these calls.
class KernelCallsScope {
 public:
  explicit KernelCallsScope(KernelCalls calls) : was_(db::WriterQueue::useKernelCalls(calls)) {}
  ~KernelCallsScope() { db::WriterQueue::useKernelCalls(was_); }
  KernelCallsScope(const KernelCallsScope&) = delete;
  KernelCallsScope& operator=(const KernelCallsScope&) = delete;

 private:
  KernelCalls was_;
};

}  // namespace

Q_DECLARE_METATYPE(SaveEnding)
Q_DECLARE_METATYPE(KernelCalls)
Q_DECLARE_METATYPE(db::WaitingFor)

class WriterTurnsTest : public QObject {
  Q_OBJECT
  std::unique_ptr<BareDatabase> db_;

  db::Connection& conn() { return *db_->connection; }

  // Another station that waits a second at most.
  std::unique_ptr<db::Connection> impatientStation() {
    auto other = db_->open();
    other->setCommandTimeout(1);
    return other;
  }

 private slots:
  void init() {
    db_ = std::make_unique<BareDatabase>();
    db_->create(kTurnsFixture);
  }
  void cleanup() { db_.reset(); }

  void nextStationWritesHoweverASaveEnded_data() {
    QTest::addColumn<SaveEnding>("ending");
    QTest::addColumn<int>("linesKept");
    QTest::newRow("committed") << SaveEnding([](BareDatabase& d) {
      startSave(*d.connection);
      d.connection->commitTrans();
    }) << 1;
    QTest::newRow("rolled back") << SaveEnding([](BareDatabase& d) {
      startSave(*d.connection);
      d.connection->rollbackTrans();
    }) << 0;
    QTest::newRow("counter drawn alone") << SaveEnding([](BareDatabase& d) {
      QCOMPARE(d.connection->drawCounter("STATION..tbDRChargeSlip", "Chargeslip"), 41);
    }) << 0;
    QTest::newRow("counter with no row") << SaveEnding([](BareDatabase& d) {
      QVERIFY_THROWS_EXCEPTION(db::DbError, d.connection->drawCounter("BILLING..tbAssessmentNum", "AssessmentNum"));
    }) << 0;
    QTest::newRow("station closed mid-save") << SaveEnding([](BareDatabase& d) {
      startSave(*d.connection);
      d.connection.reset();
    }) << 0;
  }
  void nextStationWritesHoweverASaveEnded() {
    QFETCH(SaveEnding, ending);
    QFETCH(int, linesKept);
    ending(*db_);
    auto other = impatientStation();
    other->beginTrans();
    other->execute("INSERT INTO STATION..tbTestLog (IDNum, Remarks) VALUES ('2612002', 'O''Brien')");
    other->commitTrans();
    QCOMPARE(count(*other, "STATION..tbTestLog"), linesKept + 1);
    QCOMPARE(count(*other, "BILLING..tbTestBill"), linesKept);
  }

  // The second station's wait ends in a lock-wait failure; the third, which
  // asked after it, is not kept waiting for the place it gave up.
  void aStationThatGaveUpLeavesItsPlace() {
    startSave(conn());
    auto second = impatientStation();
    try {
      second->beginTrans();
      QFAIL("the second station began while the first one's save was open");
    } catch (const db::DbError& e) {
      QVERIFY(e.isLockWait());
    }
    QVERIFY(!second->inTransaction());
    conn().commitTrans();
    auto third = impatientStation();
    third->beginTrans();
    QCOMPARE(third->drawCounter("STATION..tbDRChargeSlip", "Chargeslip"), 41);
    third->commitTrans();
    second->beginTrans();
    QCOMPARE(second->drawCounter("STATION..tbDRChargeSlip", "Chargeslip"), 42);
    second->commitTrans();
  }

  // A station that lets go of its turn and asks again at once comes after the
  // one that was waiting for it, even where the two share a core and the one
  // letting go could run on.
  void aWaitingStationGoesBeforeOneThatAsksAgain() {
    cpu_set_t was;
    QCOMPARE(::sched_getaffinity(0, sizeof was, &was), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(::sched_getcpu(), &one);
    QCOMPARE(::sched_setaffinity(0, sizeof one, &one), 0);
    const auto unpin = qScopeGuard([&was] { ::sched_setaffinity(0, sizeof was, &was); });
    auto waiting = db_->open();
    constexpr int kRounds = 20;
    int waiterFirst = 0;
    for (int round = 0; round < kRounds; ++round) {
      std::atomic<int> turnsTaken{0};
      int waiterTurn = -1;
      conn().beginTrans();
      std::thread waiter([&] {
        waiting->beginTrans();
        waiterTurn = turnsTaken++;
        waiting->commitTrans();
      });
      // Long enough for the waiter to be asleep for the turn.
      QThread::msleep(20);
      conn().commitTrans();
      conn().beginTrans();
      const int againTurn = turnsTaken++;
      conn().commitTrans();
      waiter.join();
      if (waiterTurn < againTurn) ++waiterFirst;
    }
    // Most rounds, not all: the machine's other work may take the core given up.
    QVERIFY2(waiterFirst >= kRounds / 2, qPrintable(QString::number(waiterFirst)));
  }

  // A station queued behind another waiter gives up at its own time-out: the
  // queue's wait and SQLite's share it, and the one before it leaving does not
  // start another.
  void aWaitEndsAtTheTimeOutHoweverManyWaitBefore() {
    constexpr int kTimeoutSeconds = 3;
    startSave(conn());
    struct Waiter {
      std::unique_ptr<db::Connection> station;
      qint64 milliseconds = 0;
      bool lockWait = false;
    };
    Waiter first{db_->open()};
    Waiter second{db_->open()};
    const auto wait = [](Waiter& waiter) {
      waiter.station->setCommandTimeout(kTimeoutSeconds);
      QElapsedTimer clock;
      clock.start();
      try {
        waiter.station->beginTrans();
      } catch (const db::DbError& e) {
        waiter.lockWait = e.isLockWait();
      }
      waiter.milliseconds = clock.elapsed();
    };
    std::thread firstWaits(wait, std::ref(first));
    QThread::msleep(300);
    std::thread secondWaits(wait, std::ref(second));
    firstWaits.join();
    secondWaits.join();
    conn().commitTrans();
    QVERIFY(first.lockWait);
    QVERIFY(second.lockWait);
    for (const Waiter* waiter : {&first, &second}) {
      QVERIFY2(waiter->milliseconds >= kTimeoutSeconds * 1000 - 50, qPrintable(QString::number(waiter->milliseconds)));
      QVERIFY2(waiter->milliseconds < kTimeoutSeconds * 1000 + 1500, qPrintable(QString::number(waiter->milliseconds)));
    }
  }

  // A wait past its first second is told each second, then told over; a turn
  // that comes sooner is not told at all.
  void aLongWaitIsToldEachSecondThenOver_data() {
    QTest::addColumn<int>("letGoAfterMilliseconds");  // -1: never
    QTest::addColumn<bool>("turnCame");
    QTest::newRow("free at once") << 0 << true;
    QTest::newRow("let go in its second second") << 1500 << true;
    QTest::newRow("held past the time-out") << -1 << false;
  }
  void aLongWaitIsToldEachSecondThenOver() {
    QFETCH(int, letGoAfterMilliseconds);
    QFETCH(bool, turnCame);
    QList<int> told;
    db::setTurnWaitNotice([&told](int seconds, db::WaitingFor) { told << seconds; });
    const auto untold = qScopeGuard([] { db::setTurnWaitNotice({}); });
    auto station = db_->open();
    station->setCommandTimeout(3);
    std::thread holder;
    if (letGoAfterMilliseconds != 0) {
      startSave(conn());
      if (letGoAfterMilliseconds > 0)
        holder = std::thread([this, letGoAfterMilliseconds] {
          QThread::msleep(ulong(letGoAfterMilliseconds));
          conn().commitTrans();
        });
    }
    bool began = true;
    try {
      station->beginTrans();
    } catch (const db::DbError& e) {
      began = false;
      QVERIFY(e.isLockWait());
    }
    if (holder.joinable()) holder.join();
    if (conn().inTransaction()) conn().rollbackTrans();
    QCOMPARE(began, turnCame);
    if (began) station->rollbackTrans();
    if (letGoAfterMilliseconds == 0) {
      QVERIFY(told.isEmpty());
      return;
    }
    QVERIFY2(told.size() >= 2, qPrintable(QString::number(told.size())));
    QCOMPARE(told.last(), 0);
    QVERIFY(told.first() >= 1);
    for (qsizetype i = 1; i + 1 < told.size(); ++i) QVERIFY(told[i] > told[i - 1]);
    QVERIFY(told[told.size() - 2] <= 3);
  }

  // A save writes a journal for each file it changes and, only when it changes
  // more than one, the master journal that commits them together (with its own
  // syncs and the folder's); the files it only read take no part.
  void aSaveJournalsOnlyTheFilesItWrites_data() {
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QStringList>("journals");
    QTest::addColumn<int>("masterJournals");
    const QString log = "INSERT INTO STATION..tbTestLog (IDNum, Remarks) VALUES ('2612003', 'Peña, Ma. Luisa ')";
    const QString bill = "INSERT INTO BILLING..tbTestBill (IDNum, Amount) VALUES ('2612003', 1500)";
    QTest::newRow("one file") << QStringList{log} << QStringList{"STATION.sqlite-journal"} << 0;
    QTest::newRow("one file, another read")
        << QStringList{"SELECT COUNT(*) FROM BILLING..tbTestBill", log} << QStringList{"STATION.sqlite-journal"} << 0;
    QTest::newRow("two files") << QStringList{log, bill}
                               << QStringList{"BILLING.sqlite-journal", "STATION.sqlite-journal"} << 1;
    QTest::newRow("a counter drawn") << QStringList{"UPDATE STATION..tbDRChargeSlip SET Chargeslip = Chargeslip + 1"}
                                     << QStringList{"STATION.sqlite-journal"} << 0;
  }
  void aSaveJournalsOnlyTheFilesItWrites() {
    QFETCH(QStringList, writes);
    QFETCH(QStringList, journals);
    QFETCH(int, masterJournals);
    FilesMade made(db_->folder());
    conn().beginTrans();
    for (const QString& sql : writes) conn().execute(sql);
    conn().commitTrans();
    const QStringList names = made.names();
    QStringList journalsMade = names.filter(QRegularExpression("\\.sqlite-journal$"));
    journalsMade.sort();
    QCOMPARE(journalsMade, journals);
    QCOMPARE(names.filter("-mj").size(), masterJournals);
    QCOMPARE(count(conn(), "STATION..tbTestLog"), writes.filter("tbTestLog").size());
    QCOMPARE(count(conn(), "BILLING..tbTestBill"), writes.filter("INTO BILLING").size());
  }

  // A write outside a save takes the turn as a save does: it waits for the
  // save under way, which writes what it read without finding the file's write
  // lock taken, and then it is done.
  void aWriteOutsideASaveWaitsForTheTurn() {
    conn().beginTrans();
    QCOMPARE(count(conn(), "STATION..tbTestLog"), 0);
    auto other = db_->open();
    other->setCommandTimeout(5);
    std::atomic<bool> written{false};
    QString failed;
    std::thread writer([&] {
      try {
        other->execute("INSERT INTO STATION..tbTestLog (IDNum, Remarks) VALUES ('2612004', 'D''Souza')");
        written = true;
      } catch (const db::DbError& e) {
        failed = e.description();
      }
    });
    QThread::msleep(300);
    QVERIFY(!written);
    conn().execute("INSERT INTO STATION..tbTestLog (IDNum, Remarks) VALUES ('2612001', 'Dela Peña')");
    conn().commitTrans();
    writer.join();
    QCOMPARE(failed, QString());
    QVERIFY(written);
    QCOMPARE(rowsText(conn().open("SELECT IDNum FROM STATION..tbTestLog ORDER BY rowid")), QString("2612001;2612004"));
  }

  // A save that waits, behind another station's save or, as it commits, behind
  // another station's read of the file it writes, is told each second what it
  // waits for, and fails at the time-out saying which, nothing of it kept.
  void aWaitIsToldForWhatItWaitsFor_data() {
    QTest::addColumn<QString>("otherHolds");  // the SQL another station's open transaction began with
    QTest::addColumn<db::WaitingFor>("waitingFor");
    QTest::newRow("another's save") << "BEGIN IMMEDIATE" << db::WaitingFor::Saving;
    QTest::newRow("another's read") << "BEGIN; SELECT COUNT(*) FROM tbTestLog" << db::WaitingFor::Reading;
  }
  void aWaitIsToldForWhatItWaitsFor() {
    QFETCH(QString, otherHolds);
    QFETCH(db::WaitingFor, waitingFor);
    QList<std::pair<int, db::WaitingFor>> told;
    db::setTurnWaitNotice([&told](int seconds, db::WaitingFor what) { told << std::pair{seconds, what}; });
    const auto untold = qScopeGuard([] { db::setTurnWaitNotice({}); });
    testsupport::OtherStationHold otherStation(db_->folder() + "/STATION.sqlite", otherHolds);
    QVERIFY(otherStation.held());
    conn().setCommandTimeout(2);
    try {
      startSave(conn());
      conn().commitTrans();
      QFAIL("the save was committed while another station held its file");
    } catch (const db::DbError& e) {
      QVERIFY(e.isLockWait());
      QCOMPARE(e.waitedForReading(), waitingFor == db::WaitingFor::Reading);
    }
    if (conn().inTransaction()) conn().rollbackTrans();
    QVERIFY(otherStation.letGo());
    QVERIFY2(told.size() >= 2, qPrintable(QString::number(told.size())));
    QCOMPARE(told.last().first, 0);
    for (qsizetype i = 0; i + 1 < told.size(); ++i) {
      QCOMPARE(told[i].first, int(i) + 1);
      QCOMPARE(told[i].second, waitingFor);
    }
    QCOMPARE(count(conn(), "STATION..tbTestLog"), 0);
    QCOMPARE(count(conn(), "BILLING..tbTestBill"), 0);
  }

  // Where the turn cannot be taken as it should (a file system without the
  // locks, or without locks on the open file on some stations or all, a
  // kernel that will not let a station sleep on it, no timer left),
  // stations saving at once still wait for one another: a save that read a
  // file and then writes it, a counter drawn alone and a write outside a save,
  // none fails while another merely saves, and none is lost or drawn twice.
  void stationsSaveTogetherWhereTheTurnCannotBeTaken_data() {
    QTest::addColumn<KernelCalls>("calls");
    QTest::addColumn<QString>("told");  // the log's line, once a station
    const KernelCalls own = db::WriterQueue::kernelsOwnCalls();
    QTest::newRow("no such locks") << KernelCalls{noSuchLocks, own.makeTimer}
                                   << "The writers' turn cannot be taken on ";
    QTest::newRow("no locks on the open file")
        << KernelCalls{noOpenFileLocks, own.makeTimer} << "is taken with the process's record lock";
    QTest::newRow("no locks on the open file on some stations")
        << KernelCalls{noOpenFileLocksOnSomeStations, own.makeTimer} << "is taken with the process's record lock";
    QTest::newRow("no sleep on the lock")
        << KernelCalls{noSleepOnTheLock, own.makeTimer} << "A wait for the writers' turn on ";
    QTest::newRow("no timer") << KernelCalls{own.lock, noTimer} << "A wait for the writers' turn cannot be timed";
  }
  void stationsSaveTogetherWhereTheTurnCannotBeTaken() {
    QFETCH(KernelCalls, calls);
    QFETCH(QString, told);
    QFile::remove(diag::logFilePath());
    const KernelCallsScope scope(calls);
    constexpr int kStations = 4;
    constexpr int kRounds = 12;
    std::vector<std::unique_ptr<db::Connection>> stations;
    for (int i = 0; i < kStations; ++i) {
      stations.push_back(db_->open());
      stations.back()->setCommandTimeout(20);
    }
    std::mutex lock;
    QStringList failures;
    QList<qlonglong> drawn;
    std::atomic<int> ready{0};
    const auto save = [&](db::Connection& station, int number) {
      openFileLocksRefused = number % 2 == 1;
      ++ready;
      while (ready < kStations) std::this_thread::yield();
      const QString idNum = QString("26120%1").arg(number, 2, 10, QChar('0'));
      for (int round = 0; round < kRounds; ++round) {
        try {
          station.beginTrans();
          station.open("SELECT COUNT(*) AS n FROM STATION..tbTestLog WHERE IDNum = ?", {idNum});
          station.execute("INSERT INTO STATION..tbTestLog (IDNum, Remarks) VALUES (?, 'Dela Peña, Ma. Luisa ')",
                          {idNum});
          station.open("SELECT COUNT(*) AS n FROM BILLING..tbTestBill WHERE IDNum = ?", {idNum});
          station.execute("INSERT INTO BILLING..tbTestBill (IDNum, Amount) VALUES (?, 1500)", {idNum});
          station.commitTrans();
          const qlonglong number = station.drawCounter("STATION..tbDRChargeSlip", "Chargeslip");
          station.execute("INSERT INTO STATION..tbTestLog (IDNum, Remarks) VALUES (?, 'O''Brien')", {idNum});
          const std::lock_guard<std::mutex> guard(lock);
          drawn << number;
        } catch (const db::DbError& e) {
          if (station.inTransaction()) station.rollbackTrans();
          const std::lock_guard<std::mutex> guard(lock);
          failures << e.description();
        }
      }
    };
    std::vector<std::thread> running;
    for (int i = 0; i < kStations; ++i) running.emplace_back(save, std::ref(*stations[i]), i);
    for (std::thread& station : running) station.join();
    QCOMPARE(failures, QStringList());
    QCOMPARE(count(conn(), "STATION..tbTestLog"), kStations * kRounds * 2);
    QCOMPARE(count(conn(), "BILLING..tbTestBill"), kStations * kRounds);
    std::sort(drawn.begin(), drawn.end());
    QCOMPARE(drawn.size(), kStations * kRounds);
    QCOMPARE(drawn.front(), 41);
    QCOMPARE(drawn.back(), 41 + kStations * kRounds - 1);
    QVERIFY(std::adjacent_find(drawn.begin(), drawn.end()) == drawn.end());
    QFile log(diag::logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const qsizetype lines = QString::fromUtf8(log.readAll()).count(told);
    QVERIFY2(lines >= 1 && lines <= kStations, qPrintable(QString::number(lines)));
  }

  // The process's record lock, where it stands in for the turn, is let go only
  // by the save that holds it: not by another connection closing its handle.
  void aRecordLockIsKeptWhileAnotherConnectionCloses() {
    const KernelCallsScope scope({noOpenFileLocks, db::WriterQueue::kernelsOwnCalls().makeTimer});
    const QByteArray turnFile = QFile::encodeName(db_->folder() + "/_writers.lock");
    // Asked by another process: a handle this one closed would let its lock go.
    const auto othersMayTakeTheTurn = [&] {
      const pid_t station = ::fork();
      if (station == 0) {
        const int file = ::open(turnFile.constData(), O_RDWR | O_CLOEXEC);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_len = 1;
        ::_exit(::fcntl(file, F_OFD_SETLK, &lock) == 0 ? 0 : 1);
      }
      int status = 0;
      ::waitpid(station, &status, 0);
      return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    startSave(conn());
    QVERIFY(!othersMayTakeTheTurn());
    { const auto another = db_->open(); }
    QVERIFY(!othersMayTakeTheTurn());
    conn().commitTrans();
    QVERIFY(othersMayTakeTheTurn());
    QCOMPARE(count(conn(), "STATION..tbTestLog"), 1);
  }

  // A save behind another that waits on a station stopped mid-read gives up
  // at its own time-out: its wait for its turn and its wait for the reader are
  // one, however the turn is taken.
  void aSaveWaitsNoLongerThanItsTimeOutInAll_data() {
    QTest::addColumn<KernelCalls>("calls");
    const KernelCalls own = db::WriterQueue::kernelsOwnCalls();
    QTest::newRow("the turn taken") << own;
    QTest::newRow("no such locks") << KernelCalls{noSuchLocks, own.makeTimer};
  }
  void aSaveWaitsNoLongerThanItsTimeOutInAll() {
    QFETCH(KernelCalls, calls);
    const KernelCallsScope scope(calls);
    constexpr int kTimeoutSeconds = 2;
    constexpr int kLaterMilliseconds = 600;
    testsupport::OtherStationHold reader(db_->folder() + "/STATION.sqlite", "BEGIN; SELECT COUNT(*) FROM tbTestLog");
    QVERIFY(reader.held());
    const auto saveBehindTheReader = [](db::Connection& station) {
      station.setCommandTimeout(kTimeoutSeconds);
      QElapsedTimer clock;
      clock.start();
      bool waitedForReading = false;
      try {
        startSave(station);
        station.commitTrans();
      } catch (const db::DbError& e) {
        waitedForReading = e.isLockWait() && e.waitedForReading();
      }
      if (station.inTransaction()) station.rollbackTrans();
      return std::pair{clock.elapsed(), waitedForReading};
    };
    auto second = db_->open();
    std::pair<qint64, bool> first{};
    std::thread firstSaves([&] { first = saveBehindTheReader(conn()); });
    QThread::msleep(kLaterMilliseconds);
    const auto [milliseconds, waitedForReading] = saveBehindTheReader(*second);
    firstSaves.join();
    QVERIFY(first.second);
    QVERIFY(waitedForReading);
    QVERIFY2(milliseconds >= kTimeoutSeconds * 1000 - 50, qPrintable(QString::number(milliseconds)));
    QVERIFY2(milliseconds < kTimeoutSeconds * 1000 + kLaterMilliseconds / 2, qPrintable(QString::number(milliseconds)));
    QVERIFY(reader.letGo());
    QCOMPARE(count(conn(), "STATION..tbTestLog"), 0);
  }

  // The file the turns are kept in is closed to other accounts, whatever the umask.
  void turnsFileIsTheOwnersAlone() {
    db_.reset();
    // The folder as the station makes it; the station's connection under an open mask.
    db_ = std::make_unique<BareDatabase>();
    db_->connection.reset();
    QDir folder(db_->folder());
    QVERIFY(folder.remove("_writers.lock"));
    const mode_t was = ::umask(0);
    db_->connection = db_->open();
    ::umask(was);
    const QStringList made = folder.entryList({"_writers*"}, QDir::Files | QDir::Hidden);
    QCOMPARE(made.size(), 1);
    QCOMPARE(QFile::permissions(folder.filePath(made.front())),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
  }

 private:
  static int count(db::Connection& c, const QString& table) {
    return c.open("SELECT count(*) AS n FROM " + table).field("n").toInt();
  }
};
STATION_TEST(WriterTurnsTest);
#include "WriterTurnsTest.moc"
