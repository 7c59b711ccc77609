#include "PrivateFiles.h"

#include "DiagnosticLog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace diag {

namespace {

// What closing one file or folder did.
enum class Closed { AlreadyClosed, Now, Failed };

const char* kDefaultAccessList = "system.posix_acl_default";

// A folder's access list for what is made in it, which would open that to the
// accounts it names whatever the process's file-creation mask.
bool handsDownAccessList(const QByteArray& path, const struct stat& info) {
  return S_ISDIR(info.st_mode) && ::getxattr(path.constData(), kDefaultAccessList, nullptr, 0) > 0;
}

// Another account's file is not the station's to change; a link is not followed.
// Under an access list the group's bits are its mask: cleared, no entry gives more.
Closed closeOne(const QString& path) {
  struct stat info {};
  const QByteArray name = QFile::encodeName(path);
  if (::lstat(name.constData(), &info) != 0 || S_ISLNK(info.st_mode) || info.st_uid != ::geteuid())
    return Closed::AlreadyClosed;
  const bool open = (info.st_mode & (S_IRWXG | S_IRWXO)) != 0;
  const bool handsDown = handsDownAccessList(name, info);
  if (!open && !handsDown) return Closed::AlreadyClosed;
  if ((!open || ::chmod(name.constData(), info.st_mode & 07700) == 0) &&
      (!handsDown || ::removexattr(name.constData(), kDefaultAccessList) == 0))
    return Closed::Now;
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

// Whether an account other than `owner` has `group` as its primary group, and
// so is of it without being listed among its members.
bool othersHavePrimaryGroup(uid_t owner, gid_t group) {
  bool found = false;
  ::setpwent();
  while (const passwd* account = ::getpwent())
    if (account->pw_gid == group && account->pw_uid != owner) {
      found = true;
      break;
    }
  ::endpwent();
  return found;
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
  return !othersHavePrimaryGroup(owner, group);
}

// The entries of a POSIX access list as the kernel keeps it in its extended
// attribute: a version, then tag, permissions and account or group of each.
constexpr std::uint32_t kAclVersion = 2;
constexpr std::uint16_t kAclNamedUser = 0x02;
constexpr std::uint16_t kAclOwningGroup = 0x04;
constexpr std::uint16_t kAclNamedGroup = 0x08;
constexpr std::uint16_t kAclMask = 0x10;
constexpr std::uint16_t kAclWrite = 0x02;

struct AclEntry {
  std::uint16_t tag;
  std::uint16_t permissions;
  std::uint32_t id;
};

// The access list of `path`; nothing when it has none (its mode says it all),
// and nullopt when it cannot be read as one.
std::optional<std::vector<AclEntry>> accessListOf(const QByteArray& path) {
  char buffer[4 + 256 * sizeof(AclEntry)];
  const ssize_t size = ::getxattr(path.constData(), "system.posix_acl_access", buffer, sizeof buffer);
  if (size < 0) return errno == ERANGE ? std::nullopt : std::optional(std::vector<AclEntry>{});
  std::uint32_t version = 0;
  if (size < ssize_t(sizeof version)) return std::vector<AclEntry>{};
  std::memcpy(&version, buffer, sizeof version);
  if (version != kAclVersion) return std::nullopt;
  std::vector<AclEntry> entries(std::size_t(size - ssize_t(sizeof version)) / sizeof(AclEntry));
  std::memcpy(entries.data(), buffer + sizeof version, entries.size() * sizeof(AclEntry));
  return entries;
}

// Whether an entry of `tag` (and `id`, for a named one) may write, after the mask.
bool entryMayWrite(const std::vector<AclEntry>& entries, const AclEntry& entry) {
  std::uint16_t mask = 0xffff;
  for (const AclEntry& e : entries)
    if (e.tag == kAclMask) mask = e.permissions;
  return entry.permissions & mask & kAclWrite;
}

// Whether the owning group may write: under an access list by its own entry
// after the mask (the mode's group bits are then the mask), else by the mode.
bool groupMayWrite(const std::vector<AclEntry>& entries, const struct stat& info) {
  for (const AclEntry& entry : entries)
    if (entry.tag == kAclOwningGroup) return entryMayWrite(entries, entry);
  return info.st_mode & S_IWGRP;
}

// Whether the access list lets an account other than the owner, or a group
// that is not the owner's own, write by an entry that names it.
bool namedEntriesLetOthersWrite(const std::vector<AclEntry>& entries, const struct stat& info) {
  for (const AclEntry& entry : entries) {
    if (!entryMayWrite(entries, entry)) continue;
    if (entry.tag == kAclNamedUser && entry.id != info.st_uid) return true;
    if (entry.tag == kAclNamedGroup && !isOwnersOwnGroup(info.st_uid, entry.id)) return true;
  }
  return false;
}

QString mayBeWrittenByOthers(const QByteArray& path, const struct stat& info) {
  if (info.st_mode & S_IWOTH) return QStringLiteral("may be changed by other accounts on this computer");
  const std::optional<std::vector<AclEntry>> entries = accessListOf(path);
  if (!entries) return QStringLiteral("may be changed by other accounts its access list names");
  if (groupMayWrite(*entries, info) && !isOwnersOwnGroup(info.st_uid, info.st_gid))
    return QStringLiteral("may be changed by the other accounts of its group");
  if (namedEntriesLetOthersWrite(*entries, info))
    return QStringLiteral("may be changed by other accounts its access list names");
  return {};
}

// Why what the station trusts is not in its account's control alone.
QString mayBeChangedByOthers(const QByteArray& path, const struct stat& info) {
  if (info.st_uid != ::geteuid()) return QStringLiteral("belongs to another account");
  return mayBeWrittenByOthers(path, info);
}

// Why a folder above one of the station's own is not safe: whoever may change
// it may move the folder below away and put one of theirs in its place. The
// account's own and root's are safe where no other account may write in them,
// or where each account may move only what it made there (the sticky bit, as on /tmp).
QString mayBeChangedAbove(const QByteArray& path, const struct stat& info) {
  if (info.st_uid != ::geteuid() && info.st_uid != 0) return QStringLiteral("belongs to another account");
  if (info.st_mode & S_ISVTX) return {};
  return mayBeWrittenByOthers(path, info);
}

// The first link on the way to path (path itself among them, and the links
// they lead through) that an account other than this one and root owns: that
// account may point it elsewhere at any time.
QString linkOfAnotherAccount(const QString& path, int hops = 0) {
  constexpr int kMostHops = 40;
  if (hops > kMostHops) return {};
  QString reached;
  for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
    reached += u'/' + part;
    struct stat info {};
    if (::lstat(QFile::encodeName(reached).constData(), &info) != 0 || !S_ISLNK(info.st_mode)) continue;
    if (info.st_uid != ::geteuid() && info.st_uid != 0) return reached;
    if (const QString further = linkOfAnotherAccount(QFileInfo(reached).symLinkTarget(), hops + 1); !further.isEmpty())
      return further;
  }
  return {};
}

// The folders above path, as it is written and where it leads, judged from the
// nearest up: why the first that is not safe is not, with its name.
QString distrustOfFoldersAbove(const QString& path) {
  const QString written = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  if (const QString link = linkOfAnotherAccount(written); !link.isEmpty())
    return "is reached through " + QDir::toNativeSeparators(link) + ", a link that belongs to another account";
  QStringList roads{written};
  if (const QString real = QFileInfo(written).canonicalFilePath(); !real.isEmpty() && real != written) roads << real;
  for (const QString& road : roads) {
    QString above = road;
    do {
      above = QFileInfo(above).absolutePath();
      struct stat info {};
      const QByteArray name = QFile::encodeName(above);
      if (::stat(name.constData(), &info) != 0) continue;
      if (const QString why = mayBeChangedAbove(name, info); !why.isEmpty())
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

bool makeOwnFolder(const QString& path) {
  QStringList made;
  for (QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
       !QFileInfo::exists(folder) && !QDir(folder).isRoot(); folder = QFileInfo(folder).absolutePath())
    made.prepend(folder);
  if (!QDir().mkpath(path)) return false;
  for (const QString& folder : made) closeOne(folder);
  return true;
}

bool closeFolderToOtherAccounts(const QString& what, const QString& folder) {
  return sayClosed(what, folder, closeTree(folder, {}));
}

QString distrustOfFile(const QString& path) {
  struct stat info {};
  const QByteArray name = QFile::encodeName(path);
  if (::lstat(name.constData(), &info) != 0) return {};
  if (const QString why = notOwn(info); !why.isEmpty()) return why;
  return mayBeChangedByOthers(name, info);
}

QString distrustOfFolder(const QString& path) {
  struct stat info {};
  const QByteArray name = QFile::encodeName(path);
  if (::stat(name.constData(), &info) != 0) return {};
  if (const QString why = mayBeChangedByOthers(name, info); !why.isEmpty()) return why;
  return distrustOfFoldersAbove(path);
}

QString distrustOfPlaceFor(const QString& path) {
  QString above = QFileInfo(QDir::cleanPath(QFileInfo(path).absoluteFilePath())).absolutePath();
  while (!QFileInfo::exists(above) && !QDir(above).isRoot()) above = QFileInfo(above).absolutePath();
  struct stat info {};
  const QByteArray name = QFile::encodeName(above);
  if (::stat(name.constData(), &info) != 0) return {};
  if (const QString why = mayBeChangedByOthers(name, info); !why.isEmpty())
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
