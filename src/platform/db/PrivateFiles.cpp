#include "PrivateFiles.h"

#include "DiagnosticLog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace diag {

namespace {

// What closing one file or folder did.
enum class Closed { AlreadyClosed, Now, Failed };

// Another account's file is not the station's to change; a link is not followed.
Closed closeOne(const QString& path) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || S_ISLNK(info.st_mode) || info.st_uid != ::geteuid())
    return Closed::AlreadyClosed;
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) == 0) return Closed::AlreadyClosed;
  if (::chmod(QFile::encodeName(path).constData(), info.st_mode & 07700) == 0) return Closed::Now;
  log("data folder", "cannot close " + QDir::toNativeSeparators(path) + " to other accounts");
  return Closed::Failed;
}

// The folder first, so no other account reaches what is under it meanwhile.
Closing closeTree(const QString& root, const QString& except) {
  Closing closing;
  const auto count = [&closing](Closed closed) {
    closing.closed += closed == Closed::Now;
    closing.complete = closing.complete && closed != Closed::Failed;
  };
  count(closeOne(root));
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (QDir::cleanPath(path) != except) count(closeOne(path));
  }
  return closing;
}

// Says once what closing a folder of the station's did.
bool sayClosed(const QString& what, const QString& folder, const Closing& closing) {
  if (closing.closed > 0)
    log("data folder", what + " " + QDir::toNativeSeparators(folder) +
                           " was open to other accounts: " + QString::number(closing.closed) +
                           " of its files and folders are closed to its group and everyone else now");
  return closing.complete;
}

// Why a file found in the place of one of the station's own is not its own.
QString notOwn(const struct stat& info) {
  if (S_ISLNK(info.st_mode)) return QStringLiteral("is a link to another place");
  if (!S_ISREG(info.st_mode)) return QStringLiteral("is not a plain file");
  if (info.st_uid != ::geteuid()) return QStringLiteral("belongs to another account");
  return {};
}

// The group is its owner's own, made with the account, of its name and with
// no other account in it (where each account has one, a file-creation mask of
// 002 is usual, and every folder the account makes is open to that group).
bool isOwnersOwnGroup(uid_t owner, gid_t group) {
  const passwd* account = ::getpwuid(owner);
  if (!account || account->pw_gid != group) return false;
  const QByteArray name = account->pw_name;
  const struct group* found = ::getgrgid(group);
  if (!found || name != found->gr_name) return false;
  for (char** member = found->gr_mem; *member; ++member)
    if (name != *member) return false;
  return true;
}

QString mayBeWrittenByOthers(const struct stat& info) {
  if (info.st_mode & S_IWOTH) return QStringLiteral("may be changed by other accounts on this computer");
  if ((info.st_mode & S_IWGRP) && !isOwnersOwnGroup(info.st_uid, info.st_gid))
    return QStringLiteral("may be changed by the other accounts of its group");
  return {};
}

// Why what the station trusts is not in its account's control alone.
QString mayBeChangedByOthers(const struct stat& info) {
  if (info.st_uid != ::geteuid()) return QStringLiteral("belongs to another account");
  return mayBeWrittenByOthers(info);
}

// Why a folder above one of the station's own is not safe: whoever may change
// it may move the folder below away and put one of theirs in its place. The
// account's own and root's are safe where no other account may write in them,
// or where each account may move only what it made there (the sticky bit, as on /tmp).
QString mayBeChangedAbove(const struct stat& info) {
  if (info.st_uid != ::geteuid() && info.st_uid != 0) return QStringLiteral("belongs to another account");
  if (info.st_mode & S_ISVTX) return {};
  return mayBeWrittenByOthers(info);
}

// The folders above path, as it is written and where it leads, judged from the
// nearest up: why the first that is not safe is not, with its name.
QString distrustOfFoldersAbove(const QString& path) {
  const QString written = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  QStringList roads{written};
  if (const QString real = QFileInfo(written).canonicalFilePath(); !real.isEmpty() && real != written) roads << real;
  for (const QString& road : roads) {
    QString above = road;
    do {
      above = QFileInfo(above).absolutePath();
      struct stat info {};
      if (::stat(QFile::encodeName(above).constData(), &info) != 0) continue;
      if (const QString why = mayBeChangedAbove(info); !why.isEmpty())
        return "lies in " + QDir::toNativeSeparators(above) + ", which " + why;
    } while (!QDir(above).isRoot());
  }
  return {};
}

}  // namespace

void keepDataPrivate() {
  const mode_t before = ::umask(S_IRWXG | S_IRWXO);
  ::umask(before | S_IRWXG | S_IRWXO);
  // A folder the station does not trust is left as it is found.
  if (const QString refusal = dataFolderRefusal(); !refusal.isEmpty()) {
    log("data folder", refusal);
    return;
  }
  sayClosed("The data folder", dataFolder(), closeTree(dataFolder(), QDir::cleanPath(loginFilePath())));
}

Closing closeToOtherAccounts(const QString& path) { return closeTree(path, {}); }

bool closeFolderToOtherAccounts(const QString& what, const QString& folder) {
  return sayClosed(what, folder, closeTree(folder, {}));
}

QString distrustOfFile(const QString& path) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return {};
  if (const QString why = notOwn(info); !why.isEmpty()) return why;
  return mayBeChangedByOthers(info);
}

QString distrustOfFolder(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
  if (const QString why = mayBeChangedByOthers(info); !why.isEmpty()) return why;
  return distrustOfFoldersAbove(path);
}

QString distrustOfPlaceFor(const QString& path) {
  QString above = QFileInfo(QDir::cleanPath(QFileInfo(path).absoluteFilePath())).absolutePath();
  while (!QFileInfo::exists(above) && !QDir(above).isRoot()) above = QFileInfo(above).absolutePath();
  struct stat info {};
  if (::stat(QFile::encodeName(above).constData(), &info) != 0) return {};
  if (const QString why = mayBeChangedByOthers(info); !why.isEmpty())
    return "lies in " + QDir::toNativeSeparators(above) + ", which " + why;
  return distrustOfFoldersAbove(above);
}

QString notOwnFile(const QString& path) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return {};
  return notOwn(info);
}

QString dataFolderRefusal() {
  const QString folder = dataFolder();
  const QString why = distrustOfFolder(folder);
  return why.isEmpty() ? QString() : notUsedMessage("The data folder", folder, why);
}

QString notUsedMessage(const QString& what, const QString& path, const QString& why) {
  return what + " " + QDir::toNativeSeparators(path) + " " + why +
         ", so the station does not use it. Please ask your IT department to check it.";
}

int openOwnFile(const QString& path, int flags, QString& problem) {
  // Not blocking, so that a pipe put in the file's place cannot hang the open.
  const int file = ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
  if (file < 0) {
    problem = errno == ELOOP ? notUsedMessage("The file", path, "is a link to another place")
                             : "Cannot open " + QDir::toNativeSeparators(path) + ": " +
                                   QString::fromLocal8Bit(std::strerror(errno));
    return -1;
  }
  struct stat info {};
  const QString why = ::fstat(file, &info) == 0 ? notOwn(info) : QStringLiteral("cannot be examined");
  if (why.isEmpty()) return file;
  ::close(file);
  problem = notUsedMessage("The file", path, why);
  return -1;
}

bool otherAccountsMayRead(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 && (info.st_mode & (S_IRGRP | S_IROTH));
}

}  // namespace diag
