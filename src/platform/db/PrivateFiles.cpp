#include "PrivateFiles.h"

#include "DiagnosticLog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace diag {

namespace {

void closeOne(const QString& path) {
  struct stat info {};
  // Another account's file is not the station's to change.
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || S_ISLNK(info.st_mode) ||
      info.st_uid != ::geteuid())
    return;
  if ((info.st_mode & S_IRWXO) == 0) return;
  if (::chmod(QFile::encodeName(path).constData(), info.st_mode & 07770) != 0)
    log("data folder", "cannot close " + QDir::toNativeSeparators(path) + " to other accounts");
}

// The folder first, so no other account reaches what is under it meanwhile.
void closeTree(const QString& root, const QString& except) {
  closeOne(root);
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (QDir::cleanPath(path) != except) closeOne(path);
  }
}

}  // namespace

void keepDataPrivate() {
  const mode_t before = ::umask(S_IRWXG | S_IRWXO);
  ::umask(before | S_IRWXG | S_IRWXO);
  closeTree(dataFolder(), QDir::cleanPath(loginFilePath()));
}

void closeToOtherAccounts(const QString& path) { closeTree(path, {}); }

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
  QString why;
  if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode))
    why = "is not a plain file";
  else if (info.st_uid != ::geteuid())
    why = "belongs to another account";
  if (why.isEmpty()) return file;
  ::close(file);
  problem = notUsedMessage("The file", path, why);
  return -1;
}

OtherAccounts otherAccountsAccess(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return OtherAccounts::NoAccess;
  if (info.st_mode & S_IWOTH) return OtherAccounts::MayWrite;
  if (info.st_mode & S_IROTH) return OtherAccounts::MayRead;
  return OtherAccounts::NoAccess;
}

}  // namespace diag
