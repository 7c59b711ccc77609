#include "FolderLock.h"

#include "DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <sqlite3.h>

namespace db {

namespace {

const char* kLockFile = "_stations.sqlite";

// How long a starting station waits for one that is clearing the folder.
constexpr int kWaitMilliseconds = 60 * 1000;

bool run(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

quint32 bigEndian(const QByteArray& bytes, qsizetype at) {
  quint32 v = 0;
  for (qsizetype i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// The master journal a journal names at its end, as SQLite writes it: the name,
// its length, its checksum and the journal's magic number. Empty when none.
QString masterNamedBy(const QString& journal) {
  static const QByteArray magic = QByteArray::fromHex("d9d505f920a163d7");
  QFile file(journal);
  if (!file.open(QIODevice::ReadOnly) || file.size() < 16) return {};
  file.seek(file.size() - 16);
  const QByteArray tail = file.read(16);
  if (tail.size() != 16 || tail.mid(8) != magic) return {};
  const quint32 length = bigEndian(tail, 0);
  if (length == 0 || length > file.size() - 16) return {};
  file.seek(file.size() - 16 - length);
  const QByteArray name = file.read(length);
  quint32 sum = bigEndian(tail, 4);
  for (const char c : name) sum -= static_cast<unsigned char>(c);
  return sum == 0 ? QFileInfo(QString::fromUtf8(name)).fileName() : QString();
}

}  // namespace

FolderLock::FolderLock(const QString& folder) {
  const QByteArray path = (folder + "/" + kLockFile).toUtf8();
  if (sqlite3_open_v2(path.constData(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
                      nullptr) != SQLITE_OK) {
    const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_close(db_);
    throw DbError("Cannot open " + QDir::toNativeSeparators(QString::fromUtf8(path)) + ": " + message);
  }
  // Alone only when no other station holds the lock at this moment.
  sqlite3_busy_timeout(db_, 0);
  alone_ = run(db_, "BEGIN EXCLUSIVE");
  if (alone_) run(db_, "CREATE TABLE IF NOT EXISTS stations (opened INTEGER)");
}

FolderLock::~FolderLock() { sqlite3_close_v2(db_); }

void FolderLock::share() {
  if (alone_) run(db_, "COMMIT");
  alone_ = false;
  sqlite3_busy_timeout(db_, kWaitMilliseconds);
  // A read transaction holds the shared lock for as long as it is open.
  if (!run(db_, "BEGIN") || !run(db_, "SELECT count(*) FROM sqlite_master"))
    throw DbError("Another station keeps the database folder locked: " + QString::fromUtf8(sqlite3_errmsg(db_)));
}

void removeLeftoverMasterJournals(const QString& folder, const QString& mainFile) {
  const QDir dir(folder);
  QSet<QString> named;
  for (const QString& journal : dir.entryList({"*-journal"}, QDir::Files | QDir::Hidden))
    if (const QString master = masterNamedBy(dir.filePath(journal)); !master.isEmpty()) named.insert(master);
  for (const QString& master : dir.entryList({mainFile + "-mj*"}, QDir::Files | QDir::Hidden)) {
    if (!named.contains(master)) QFile::remove(dir.filePath(master));
  }
}

}  // namespace db
