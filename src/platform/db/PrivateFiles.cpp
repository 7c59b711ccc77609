#include "PrivateFiles.h"

#include "DiagnosticLog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <sys/stat.h>

namespace diag {

namespace {

void closeOne(const QString& path) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || S_ISLNK(info.st_mode)) return;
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

OtherAccounts otherAccountsAccess(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return OtherAccounts::NoAccess;
  if (info.st_mode & S_IWOTH) return OtherAccounts::MayWrite;
  if (info.st_mode & S_IROTH) return OtherAccounts::MayRead;
  return OtherAccounts::NoAccess;
}

}  // namespace diag
