// What the station writes is closed to other accounts, its group's included,
// whatever the account's file-creation mask, and a folder an earlier run left
// open is closed at start.
#include "Immutable.h"
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "TestUi.h"
#include "components/CurrentUser.h"
#include "db/DbError.h"
#include "db/DiagnosticLog.h"
#include "db/EmbeddedDatabase.h"
#include "db/PrivateFiles.h"
#include "reports/DirectPrint.h"
#include "reports/RenderedReport.h"

#include <algorithm>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLockFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>
#include <grp.h>
#include <pwd.h>
#include <algorithm>
#include <cstdint>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

int modeOf(const QString& path) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return -1;
  return static_cast<int>(info.st_mode & 07777);
}

void setMode(const QString& path, int mode) {
  QVERIFY2(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)) == 0, qPrintable(path));
}

QString octal(int mode) { return mode < 0 ? QStringLiteral("missing") : QString::number(mode, 8); }

// Every file and folder under root with its mode, as "relative/path 600".
QStringList modesUnder(const QString& root) {
  QStringList found;
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    found << QDir(root).relativeFilePath(path) + " " + octal(modeOf(path));
  }
  found.sort();
  return found;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
  file.write(bytes);
}

// For its scope the account's mask is `mask` and the station's data folder is `folder`.
class DataFolderScope {
 public:
  DataFolderScope(mode_t mask, const QString& folder) : mask_(::umask(mask)), data_(qgetenv("DELIVERYROOM_DATA")) {
    qputenv("DELIVERYROOM_DATA", QFile::encodeName(folder));
  }
  ~DataFolderScope() {
    ::umask(mask_);
    qputenv("DELIVERYROOM_DATA", data_);
  }

 private:
  mode_t mask_;
  QByteArray data_;
};

// Every file SQLite makes, with the mode it had when made: journals and the
// master journal of a commit over several files live only for a moment.
class SqliteFilesMade {
 public:
  SqliteFilesMade() : real_(sqlite3_vfs_find(nullptr)), recorder_(*real_) {
    recorder_.zName = "files-made";
    recorder_.pAppData = this;
    recorder_.xOpen = &open;
    sqlite3_vfs_register(&recorder_, 1);
  }
  ~SqliteFilesMade() {
    sqlite3_vfs_unregister(&recorder_);
    sqlite3_vfs_register(real_, 1);
  }
  // File name (without folder) to mode; a file made twice keeps its widest mode.
  QMap<QString, int> modes;

 private:
  static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* self = static_cast<SqliteFilesMade*>(vfs->pAppData);
    const int rc = self->real_->xOpen(self->real_, name, file, flags, outFlags);
    if (rc == SQLITE_OK && name && (flags & SQLITE_OPEN_CREATE)) {
      const QString path = QString::fromUtf8(name);
      const QString key = QFileInfo(path).fileName();
      self->modes[key] = self->modes.value(key, 0) | modeOf(path);
    }
    return rc;
  }
  sqlite3_vfs* real_;
  sqlite3_vfs recorder_;
};

// An account the test gives files to: only root may give a file away.
constexpr uid_t kOtherAccount = 4242;
// A group of several accounts (the account's own has only it).
constexpr gid_t kSharedGroup = 100;

// What is where the station keeps one of its files.
enum class Planted { StationsOwnFile, LinkToNursesFile, FileOfAnotherAccount };

// Sets path's mode; where its group alone of the other accounts may write,
// gives it to a group other accounts are in, as a group of its own is the
// account alone. False where this account cannot.
bool setModeSharedWithGroup(const QString& path, int mode) {
  setMode(path, mode);
  if ((mode & (S_IWGRP | S_IWOTH)) != S_IWGRP) return true;
  return ::geteuid() == 0 && ::chown(QFile::encodeName(path).constData(), uid_t(-1), kSharedGroup) == 0;
}

// This account, where its group is of its name and lists no other account.
const passwd* accountWithAGroupOfItsOwn() {
  const passwd* account = ::getpwuid(::geteuid());
  const group* own = account ? ::getgrgid(account->pw_gid) : nullptr;
  return own && QByteArray(own->gr_name) == account->pw_name && !*own->gr_mem ? account : nullptr;
}

// What opens a folder above the data to other accounts beyond its mode.
enum class OpenedBy {
  PrimaryGroup,
  AccessListForAnAccount,
  AccessListForAGroup,
  MaskedAccessList,
  OwningGroupUnderAMask,  // the group's own entry, under a mask that lets write
  HandedDownAccessList,   // a folder's list for what is made in it, the station's folders above the data
  LinkOf
};

// A POSIX access list as the kernel keeps it in a file's extended attribute.
struct AclEntry {
  std::uint16_t tag;
  std::uint16_t permissions;
  std::uint32_t id;
};
enum : std::uint16_t { kOwnerEntry = 0x01, kUserEntry = 0x02, kGroupOwnerEntry = 0x04, kGroupEntry = 0x08 };
enum : std::uint16_t { kMaskEntry = 0x10, kOtherEntry = 0x20 };
constexpr std::uint32_t kNoId = 0xffffffff;

bool setAccessList(const QString& path, QList<AclEntry> entries, const char* attribute = "system.posix_acl_access") {
  // The kernel takes the entries in the order of their tags.
  std::stable_sort(entries.begin(), entries.end(), [](const AclEntry& a, const AclEntry& b) { return a.tag < b.tag; });
  QByteArray value;
  const std::uint32_t version = 2;
  value.append(reinterpret_cast<const char*>(&version), sizeof version);
  for (const AclEntry& entry : entries) value.append(reinterpret_cast<const char*>(&entry), sizeof entry);
  return ::setxattr(QFile::encodeName(path).constData(), attribute, value.constData(), std::size_t(value.size()), 0) ==
         0;
}

// What judging the data folder says where the accounts' list has one more
// line, read in a process of its own that sees a copy of the list with it;
// null where this account cannot show a process another list.
QString dataFolderRefusalWithAccount(const QByteArray& account) {
  QTemporaryDir dir;
  QFile accounts(dir.filePath("passwd"));
  QFile real("/etc/passwd");
  if (!real.open(QIODevice::ReadOnly) || !accounts.open(QIODevice::WriteOnly)) return {};
  accounts.write(real.readAll() + account + "\n");
  accounts.close();
  int answer[2];
  if (::pipe(answer) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(answer[0]);
    const bool shown =
        ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        ::mount(QFile::encodeName(accounts.fileName()).constData(), "/etc/passwd", nullptr, MS_BIND, nullptr) == 0;
    const QByteArray said = shown ? "=" + diag::dataFolderRefusal().toUtf8() : QByteArray();
    [[maybe_unused]] const ssize_t written = ::write(answer[1], said.constData(), std::size_t(said.size()));
    ::_exit(0);
  }
  ::close(answer[1]);
  QByteArray said;
  char buffer[4096];
  for (ssize_t got; (got = ::read(answer[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
  ::close(answer[0]);
  ::waitpid(child, nullptr, 0);
  return said.startsWith('=') ? QString::fromUtf8(said.mid(1)) : QString();
}

// The message naming one of the station's files or folders that it does not use.
QString notUsed(const QString& what, const QString& path, const QString& why) {
  return what + " " + path + " " + why + ", so the station does not use it. Please ask your IT department to check it.";
}

// What connecting refuses, empty when it connects.
QString connectionRefusal(components::CurrentUser& user) {
  try {
    user.openConnection();
  } catch (const db::DbError& e) {
    return e.description();
  }
  return {};
}

QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

}  // namespace

Q_DECLARE_METATYPE(Planted)

class PrivateDataFolderTest : public QObject {
  Q_OBJECT

 private slots:
  void whatTheStationWritesIsItsOwnersAloneUnderAnOpenMask() {
    QTemporaryDir dir;
    const QString data = dir.filePath("DeliveryRoom");
    DataFolderScope scope(0, data);
    testsupport::UiTestMode testMode;
    SqliteFilesMade made;
    diag::keepDataPrivate();

    QLockFile running(diag::dataFolder() + "/DeliveryRoom.lock");
    QVERIFY(running.tryLock(0));
    components::CurrentUser user(components::ConnectionSettings::load());
    QCOMPARE(user.ServerName(), QString("(embedded)"));
    user.openConnection();
    db::Connection& connection = user.sqlconnection();
    // Two files written in one transaction: each has its journal, and the
    // commit a master journal naming both.
    connection.beginTrans();
    testsupport::addDepartmentUser(connection, "DR77", "NURSE7", "82", "Dela Cruz", "Ma. Luisa");
    connection.execute("INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights) VALUES (?, ?)",
                       {"DR77", "|1|2"});
    QStringList journals;
    for (const QString& journal : QDir(data + "/embedded").entryList({"*-journal"}, QDir::Files))
      journals << journal + " " + octal(modeOf(data + "/embedded/" + journal));
    connection.commitTrans();
    QVERIFY2(journals.contains("PASSWORD.sqlite-journal 600"), qPrintable(journals.join(", ")));
    QVERIFY2(journals.contains("STATION.sqlite-journal 600"), qPrintable(journals.join(", ")));
    for (const QString& journal : journals) QVERIFY2(journal.endsWith(" 600"), qPrintable(journal));

    diag::log("privacy test", "a line for the log");
    reports::RenderedReport report;
    report.name = "Charge Slip.rpt";
    report.pages.append(reports::Page{});
    const QString printed = reports::printDirectly(report);
    QVERIFY(QFileInfo(printed).isFile());

    QStringList expected;
    for (const QString& entry : modesUnder(data)) {
      const bool folder = QFileInfo(data + "/" + entry.section(' ', 0, -2)).isDir();
      expected << entry.section(' ', 0, -2) + (folder ? " 700" : " 600");
    }
    QCOMPARE(octal(modeOf(data)), QString("700"));
    QCOMPARE(modesUnder(data), expected);
    for (const QString& name : {QString("diagnostic.log"), QString("embedded/STATION.sqlite"),
                                QString("embedded/PASSWORD.sqlite"), QString("DeliveryRoom.lock")})
      QVERIFY2(expected.contains(name + " 600"), qPrintable(name));
    QVERIFY(expected.contains("print-output 700"));

    // Every file SQLite made, the short-lived ones included.
    QVERIFY2(made.modes.size() > db::databaseNames().size(), qPrintable(made.modes.keys().join(", ")));
    bool masterJournal = false;
    for (auto it = made.modes.cbegin(); it != made.modes.cend(); ++it) {
      QVERIFY2(it.value() == 0600, qPrintable(it.key() + " " + octal(it.value())));
      masterJournal = masterJournal || it.key().contains("-mj");
    }
    QVERIFY2(masterJournal, qPrintable(made.modes.keys().join(", ")));
  }

  // A folder an earlier run made under a mask of 022 (or an account's 002):
  // at start it and everything in it, login.ini, the log, print-outs and the
  // databases with their journals, is closed to its group as to everyone else,
  // said once in the log; a link is not followed out of the folder.
  void anEarlierFolderIsClosedToItsGroupAndEveryoneElse() {
    QTemporaryDir dir;
    const QString data = dir.filePath("DeliveryRoom");
    const QString outside = dir.filePath("elsewhere.txt");
    {
      DataFolderScope earlier(022, data);
      QVERIFY(QDir().mkpath(data + "/print-output/old"));
      QVERIFY(db::createEmbeddedDatabase(data + "/embedded", false));
      writeFile(data + "/diagnostic.log", "2026-12-01 08:00:00 [login] an earlier line\n");
      writeFile(data + "/login.ini", "[Connection]\nKind=embedded\n[Server]\nPassword=S3cret'pw\n");
      writeFile(data + "/print-output/old/Charge Slip.pdf", "%PDF-1.4\n");
      // A journal a killed station left behind.
      writeFile(data + "/embedded/BILLING.sqlite-journal", QByteArray());
      writeFile(outside, "not the station's\n");
      QVERIFY(QFile::link(outside, data + "/print-output/link.txt"));
      setMode(data + "/print-output/old", 0775);
      setMode(data + "/print-output/old/Charge Slip.pdf", 0664);
    }
    QCOMPARE(octal(modeOf(data)), QString("755"));
    QCOMPARE(octal(modeOf(data + "/embedded/PASSWORD.sqlite")), QString("644"));

    const auto start = [&data] {
      diag::keepDataPrivate();
      auto user = std::make_unique<components::CurrentUser>(components::ConnectionSettings::load());
      user->openConnection();
      return user;
    };
    DataFolderScope scope(022, data);
    std::unique_ptr<components::CurrentUser> user = start();

    QStringList expected;
    for (const QString& entry : modesUnder(data)) {
      const QString name = entry.section(' ', 0, -2);
      const QFileInfo info(data + "/" + name);
      expected << name + (info.isSymLink() ? " 777" : info.isDir() ? " 700" : " 600");
    }
    QCOMPARE(octal(modeOf(data)), QString("700"));
    QCOMPARE(modesUnder(data), expected);
    for (const QString& name :
         {QString("login.ini"), QString("diagnostic.log"), QString("embedded/PASSWORD.sqlite"),
          QString("embedded/BILLING.sqlite-journal"), QString("print-output/old/Charge Slip.pdf")})
      QVERIFY2(expected.contains(name + " 600"), qPrintable(name));
    QVERIFY(expected.contains("print-output/old 700"));
    QCOMPARE(octal(modeOf(outside)), QString("644"));
    // What the station writes from now on is closed to the group too.
    diag::log("privacy test", "a line after the start");
    user->sqlconnection().beginTrans();
    testsupport::addDepartmentUser(user->sqlconnection(), "DR78", "NURSE8", "82");
    QCOMPARE(octal(modeOf(data + "/embedded/PASSWORD.sqlite-journal")), QString("600"));
    user->sqlconnection().commitTrans();
    QCOMPARE(octal(modeOf(data + "/diagnostic.log")), QString("600"));

    // Said once: a second start finds nothing open and says nothing.
    user.reset();
    user = start();
    const QString logged = QString::fromUtf8(bytesOf(data + "/diagnostic.log"));
    QCOMPARE(logged.count("The data folder " + data + " was open to other accounts"), 1);
    QVERIFY2(!logged.contains("cannot close"), qPrintable(logged));
  }

  // login.ini holds the server's password and names where the station writes:
  // readable by other accounts, its group's included, is warned of and closed; a link, another
  // account's, or one that other accounts may change is not used at all.
  void loginSettingsFileIsJudgedByWhoControlsIt_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<Planted>("planted");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<QString>("refusal");  // why it is not used, empty when used
    QTest::addColumn<int>("modeAfter");
    const Planted own = Planted::StationsOwnFile;
    const QString others = "may be changed by other accounts on this computer";
    const QString group = "may be changed by the other accounts of its group";
    const QString another = "belongs to another account";
    QTest::newRow("owner alone") << 0600 << own << false << QString() << 0600;
    QTest::newRow("group may read") << 0640 << own << true << QString() << 0600;
    QTest::newRow("group may write") << 0660 << own << false << group << 0660;
    QTest::newRow("group may write, not read") << 0620 << own << false << group << 0620;
    QTest::newRow("everyone may read") << 0644 << own << true << QString() << 0600;
    QTest::newRow("others may read, group not") << 0604 << own << true << QString() << 0600;
    QTest::newRow("others may write") << 0646 << own << false << others << 0646;
    QTest::newRow("others may write, not read") << 0602 << own << false << others << 0602;
    QTest::newRow("everyone may write") << 0666 << own << false << others << 0666;
    QTest::newRow("another account's, its alone") << 0600 << Planted::FileOfAnotherAccount << false << another << 0600;
    QTest::newRow("another account's, everyone may read")
        << 0644 << Planted::FileOfAnotherAccount << false << another << 0644;
    QTest::newRow("a link to a file of the station's")
        << 0600 << Planted::LinkToNursesFile << false << QString("is a link to another place") << 0600;
  }
  void loginSettingsFileIsJudgedByWhoControlsIt() {
    QFETCH(int, mode);
    QFETCH(Planted, planted);
    QFETCH(bool, warned);
    QFETCH(QString, refusal);
    QFETCH(int, modeAfter);
    if (planted == Planted::FileOfAnotherAccount && ::geteuid() != 0)
      QSKIP("only root can give a file to another account");
    QTemporaryDir dir;
    const QString data = dir.filePath("DeliveryRoom");
    DataFolderScope scope(022, data);
    QVERIFY(QDir().mkpath(data));
    const QString path = data + "/login.ini";
    const QString file = planted == Planted::LinkToNursesFile ? dir.filePath("settings.ini") : path;
    // It names an embedded folder of its own, so whether it was used shows.
    writeFile(file, "[Connection]\nKind=embedded\nFolder=" + QFile::encodeName(dir.filePath("ward")) +
                        "\n[Server]\nPassword=S3cret'pw\n");
    if (!setModeSharedWithGroup(file, mode)) QSKIP("only root can give a file to a group of several accounts");
    if (planted == Planted::LinkToNursesFile) QVERIFY(QFile::link(file, path));
    if (planted == Planted::FileOfAnotherAccount)
      QVERIFY(::chown(QFile::encodeName(path).constData(), kOtherAccount, kOtherAccount) == 0);

    diag::keepDataPrivate();
    const components::ConnectionSettings settings = components::ConnectionSettings::load();
    QCOMPARE(settings.warning.contains("It is closed to them now"), warned);
    QCOMPARE(settings.refusal, refusal.isEmpty() ? QString() : notUsed("The settings file", path, refusal));
    QCOMPARE(octal(modeOf(file)), octal(modeAfter));

    components::CurrentUser user(settings);
    const std::optional<QString> loginRefusal = user.logIn("DR01", "NURSE1");
    QVERIFY(loginRefusal.has_value());  // the new database has no users
    QCOMPARE(loginRefusal->contains("login.ini"), !refusal.isEmpty());
    QCOMPARE(QFileInfo::exists(dir.filePath("ward/STATION.sqlite")), refusal.isEmpty());
    if (!refusal.isEmpty() || warned) {
      QFile log(diag::logFilePath());
      QVERIFY(log.open(QIODevice::ReadOnly));
      QVERIFY(log.readAll().contains("login.ini"));
    }
  }

  // Other accounts may read login.ini and its mode cannot be changed: the
  // warning does not say it was closed.
  void aSettingsFileThatCannotBeClosedIsNotCalledClosed() {
    QTemporaryDir dir;
    const QString data = dir.filePath("DeliveryRoom");
    DataFolderScope scope(022, data);
    QVERIFY(QDir().mkpath(data));
    const QString path = data + "/login.ini";
    writeFile(path, "[Server]\nName=WARD-SERVER\nPassword=S3cret'pw\n");
    setMode(path, 0644);
    const testsupport::Immutable fixed(path);
    if (!fixed.set()) QSKIP("this file system or account cannot make a file immutable");

    const components::ConnectionSettings settings = components::ConnectionSettings::load();
    QCOMPARE(octal(modeOf(path)), QString("644"));
    QCOMPARE(settings.refusal, QString());
    QCOMPARE(settings.warning, "The settings file " + path +
                                   " can be read by other accounts on this computer, and the station could not close "
                                   "it to them. Please ask your IT department to close it and to change the server "
                                   "password it holds.");
  }

  // A data folder that another account owns or may change: the station refuses
  // it, names it and says why, and writes and changes nothing in it.
  void aDataFolderNotInTheStationsControlIsLeftAlone_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ours");
    QTest::addColumn<QString>("why");
    QTest::newRow("another account's") << 0700 << false << QString("belongs to another account");
    QTest::newRow("another account's, open to all") << 0777 << false << QString("belongs to another account");
    QTest::newRow("its group may write") << 0770 << true
                                         << QString("may be changed by the other accounts of its group");
    QTest::newRow("everyone may write") << 0777 << true << QString("may be changed by other accounts on this computer");
  }
  void aDataFolderNotInTheStationsControlIsLeftAlone() {
    QFETCH(int, mode);
    QFETCH(bool, ours);
    QFETCH(QString, why);
    if (!ours && ::geteuid() != 0) QSKIP("only root can give a folder to another account");
    QTemporaryDir dir;
    const QString data = dir.filePath("DeliveryRoom");
    DataFolderScope scope(022, data);
    QVERIFY(QDir().mkpath(data));
    writeFile(data + "/diagnostic.log", "2026-12-01 08:00:00 [login] an earlier line\n");
    setMode(data + "/diagnostic.log", 0644);
    writeFile(data + "/login.ini",
              "[Connection]\nKind=embedded\nFolder=" + QFile::encodeName(dir.filePath("ward")) + "\n");
    setMode(data + "/login.ini", 0600);
    if (!setModeSharedWithGroup(data, mode)) QSKIP("only root can give a folder to a group of several accounts");
    if (!ours) QVERIFY(::chown(QFile::encodeName(data).constData(), kOtherAccount, kOtherAccount) == 0);
    const QStringList before = modesUnder(data);

    diag::keepDataPrivate();
    diag::log("privacy test", "a line for the log");
    const components::ConnectionSettings settings = components::ConnectionSettings::load();
    QCOMPARE(settings.refusal, notUsed("The data folder", data, why));
    components::CurrentUser user(settings);
    QCOMPARE(connectionRefusal(user), settings.refusal);

    QCOMPARE(octal(modeOf(data)), octal(mode));
    QCOMPARE(modesUnder(data), before);
    QCOMPARE(bytesOf(data + "/diagnostic.log"), QByteArray("2026-12-01 08:00:00 [login] an earlier line\n"));
    QVERIFY(!QFileInfo::exists(dir.filePath("ward")));
  }

  // The database folder login.ini names, when another account owns it or may
  // change it: nothing is made or opened in it.
  void aDatabaseFolderNotInTheStationsControlIsNotUsed_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ours");
    QTest::addColumn<bool>("withDatabase");
    QTest::addColumn<QString>("why");
    const QString another = "belongs to another account";
    QTest::newRow("another account's, empty") << 0777 << false << false << another;
    QTest::newRow("another account's, with a database") << 0755 << false << true << another;
    QTest::newRow("its group may write") << 0770 << true << true
                                         << QString("may be changed by the other accounts of its group");
    QTest::newRow("everyone may write, empty")
        << 0777 << true << false << QString("may be changed by other accounts on this computer");
  }
  void aDatabaseFolderNotInTheStationsControlIsNotUsed() {
    QFETCH(int, mode);
    QFETCH(bool, ours);
    QFETCH(bool, withDatabase);
    QFETCH(QString, why);
    if (!ours && ::geteuid() != 0) QSKIP("only root can give a folder to another account");
    QTemporaryDir dir;
    const QString data = dir.filePath("DeliveryRoom");
    const QString ward = dir.filePath("ward");
    DataFolderScope scope(022, data);
    QVERIFY(QDir().mkpath(data));
    writeFile(data + "/login.ini", "[Connection]\nKind=embedded\nFolder=" + QFile::encodeName(ward) + "\n");
    setMode(data + "/login.ini", 0600);
    if (withDatabase)
      QVERIFY(db::createEmbeddedDatabase(ward, true));
    else
      QVERIFY(QDir().mkpath(ward));
    if (!setModeSharedWithGroup(ward, mode)) QSKIP("only root can give a folder to a group of several accounts");
    if (!ours) QVERIFY(::chown(QFile::encodeName(ward).constData(), kOtherAccount, kOtherAccount) == 0);
    const QStringList before = modesUnder(ward);

    diag::keepDataPrivate();
    components::CurrentUser user(components::ConnectionSettings::load());
    QCOMPARE(connectionRefusal(user), notUsed("The database folder", ward, why));
    QCOMPARE(octal(modeOf(ward)), octal(mode));
    QCOMPARE(modesUnder(ward), before);
    QVERIFY(!QFileInfo::exists(ward + ".creating"));
  }

  // The database folder login.ini names is not there yet (or is empty): the
  // folder it would be made in, the nearest one that is there, is judged as
  // the database folder is, since whoever may change it may move or replace
  // what is made in it. Nothing is made or left in a place the station refuses.
  void aDatabaseFolderIsNotMadeWhereOthersMayChangeIt_data() {
    QTest::addColumn<QString>("made");    // the database folder, under the open folder
    QTest::addColumn<int>("mode");        // the open folder's
    QTest::addColumn<bool>("ours");       // whether the open folder is the station's account's
    QTest::addColumn<bool>("emptyMade");  // whether the database folder is there, empty
    QTest::addColumn<QString>("why");     // empty when the database is made
    const QString others = "may be changed by other accounts on this computer";
    const QString group = "may be changed by the other accounts of its group";
    const QString another = "belongs to another account";
    QTest::newRow("everyone may write") << "ward" << 0777 << true << false << others;
    QTest::newRow("everyone may write, kept apart as in /tmp") << "ward" << 01777 << true << false << others;
    QTest::newRow("its group may write") << "ward" << 0770 << true << false << group;
    QTest::newRow("another account's, open to all") << "ward" << 0777 << false << false << another;
    QTest::newRow("another account's, closed") << "ward" << 0755 << false << false << another;
    QTest::newRow("two folders down, none there yet") << "a/b/ward" << 0777 << true << false << others;
    QTest::newRow("there and empty") << "ward" << 0777 << true << true << others;
    QTest::newRow("the account's own, others may read") << "ward" << 0755 << true << false << QString();
    QTest::newRow("the account's own, two folders down") << "a/b/ward" << 0700 << true << false << QString();
  }
  void aDatabaseFolderIsNotMadeWhereOthersMayChangeIt() {
    QFETCH(QString, made);
    QFETCH(int, mode);
    QFETCH(bool, ours);
    QFETCH(bool, emptyMade);
    QFETCH(QString, why);
    if (!ours && ::geteuid() != 0) QSKIP("only root can give a folder to another account");
    QTemporaryDir dir;
    const QString data = dir.filePath("DeliveryRoom");
    const QString open = dir.filePath("shared");
    const QString ward = open + "/" + made;
    DataFolderScope scope(022, data);
    QVERIFY(QDir().mkpath(data));
    QVERIFY(QDir().mkpath(emptyMade ? ward : open));
    writeFile(data + "/login.ini", "[Connection]\nKind=embedded\nFolder=" + QFile::encodeName(ward) + "\n");
    setMode(data + "/login.ini", 0600);
    if (!setModeSharedWithGroup(open, mode)) QSKIP("only root can give a folder to a group of several accounts");
    if (!ours) QVERIFY(::chown(QFile::encodeName(open).constData(), kOtherAccount, kOtherAccount) == 0);
    const QStringList before = modesUnder(open);

    diag::keepDataPrivate();
    components::CurrentUser user(components::ConnectionSettings::load());
    const QString refusal = connectionRefusal(user);
    if (why.isEmpty()) {
      QCOMPARE(refusal, QString());
      QVERIFY(QFileInfo::exists(ward + "/STATION.sqlite"));
      QCOMPARE(octal(modeOf(ward)), QString("700"));
      return;
    }
    QCOMPARE(refusal, notUsed("The database folder", ward, "lies in " + open + ", which " + why));
    QCOMPARE(modesUnder(open), before);
    QCOMPARE(octal(modeOf(open)), octal(mode));
  }

  // A data or database folder that is there already, in a folder another
  // account may change (it owns it, or may write in it and move what is there):
  // the station does not use it, however many of its own folders lie between,
  // nor when the path reaches it through a link. A folder above that keeps
  // apart what each account made in it (the sticky bit, as /tmp) is safe.
  void aFolderAboveTheDataThatOthersMayChangeIsRefused_data() {
    QTest::addColumn<bool>("database");  // the database folder login.ini names, else the data folder
    QTest::addColumn<QString>("under");  // the folder's path under the open folder "shared"
    QTest::addColumn<int>("mode");       // the open folder's
    QTest::addColumn<bool>("ours");      // whether the open folder is the station's account's
    QTest::addColumn<bool>("byLink");    // whether the path reaches it through a link to the folder below "shared"
    QTest::addColumn<QString>("why");    // empty when the folder is used
    const QString others = "may be changed by other accounts on this computer";
    const QString group = "may be changed by the other accounts of its group";
    const QString another = "belongs to another account";
    QTest::newRow("data folder, everyone may write above")
        << false << "DeliveryRoom" << 0777 << true << false << others;
    QTest::newRow("data folder, its own folder closed between")
        << false << "mine/DeliveryRoom" << 0777 << true << false << others;
    QTest::newRow("data folder, another account's above, kept apart")
        << false << "DeliveryRoom" << 01777 << false << false << another;
    QTest::newRow("data folder, kept apart as /tmp") << false << "DeliveryRoom" << 01777 << true << false << QString();
    QTest::newRow("data folder through a link, everyone may write above the real one")
        << false << "mine/DeliveryRoom" << 0777 << true << true << others;
    QTest::newRow("database folder, everyone may write above") << true << "db" << 0777 << true << false << others;
    QTest::newRow("database folder, its own folder closed between")
        << true << "mine/db" << 0777 << true << false << others;
    QTest::newRow("database folder, its group may write above") << true << "db" << 0770 << true << false << group;
    QTest::newRow("database folder, another account's above") << true << "db" << 0755 << false << false << another;
    QTest::newRow("database folder, kept apart for a group")
        << true << "mine/db" << 01770 << true << false << QString();
    QTest::newRow("database folder, others may read above") << true << "mine/db" << 0755 << true << false << QString();
  }
  void aFolderAboveTheDataThatOthersMayChangeIsRefused() {
    QFETCH(bool, database);
    QFETCH(QString, under);
    QFETCH(int, mode);
    QFETCH(bool, ours);
    QFETCH(bool, byLink);
    QFETCH(QString, why);
    const passwd* nobody = ::getpwnam("nobody");
    if (!ours && (::geteuid() != 0 || !nobody)) QSKIP("only root can give a folder to another account");
    QTemporaryDir dir;
    const QString shared = dir.filePath("shared");
    const QString real = shared + "/" + under;
    QString reached = real;
    if (byLink) {
      const QString below = under.section('/', 0, 0);
      QVERIFY(QDir().mkpath(shared + "/" + below));
      QVERIFY(QFile::link(shared + "/" + below, dir.filePath("link")));
      reached = dir.filePath("link") + "/" + under.section('/', 1);
    }
    const QString data = database ? dir.filePath("DeliveryRoom") : reached;
    DataFolderScope scope(022, data);
    QVERIFY(QDir().mkpath(data));
    if (database) {
      writeFile(data + "/login.ini", "[Connection]\nKind=embedded\nFolder=" + QFile::encodeName(reached) + "\n");
      setMode(data + "/login.ini", 0600);
      QVERIFY(db::createEmbeddedDatabase(real, true));
    }
    for (QString folder = real; folder != shared; folder = QFileInfo(folder).absolutePath()) setMode(folder, 0700);
    if (!setModeSharedWithGroup(shared, mode)) QSKIP("only root can give a folder to a group of several accounts");
    if (!ours) QVERIFY(::chown(QFile::encodeName(shared).constData(), nobody->pw_uid, nobody->pw_gid) == 0);

    const components::ConnectionSettings settings = components::ConnectionSettings::load();
    components::CurrentUser user(settings);
    const QString refusal = database ? connectionRefusal(user) : settings.refusal;
    if (why.isEmpty()) {
      QCOMPARE(refusal, QString());
      QCOMPARE(connectionRefusal(user), QString());
      return;
    }
    QCOMPARE(refusal, notUsed(database ? "The database folder" : "The data folder", reached,
                              "lies in " + shared + ", which " + why));
  }

  // A folder above the data that another account may change in ways its mode
  // does not show is refused: where an account has the folder's group as its
  // own without being listed in it, where its access list lets another account
  // or a group of several write, and where the way to the data leads through a
  // link another account owns (which it may point elsewhere at any time).
  void aFolderAboveOpenToOthersBeyondItsModeIsRefused_data() {
    QTest::addColumn<int>("openedBy");
    QTest::addColumn<bool>("others");  // whether another account is given what opens it
    QTest::addColumn<QString>("why");  // empty when the folder is used
    const QString listed = "may be changed by other accounts its access list names";
    QTest::newRow("an account of the folder's group by its primary group")
        << int(OpenedBy::PrimaryGroup) << true << "lies in %1, which may be changed by the other accounts of its group";
    QTest::newRow("no account but the owner in the owner's group") << int(OpenedBy::PrimaryGroup) << false << QString();
    QTest::newRow("an access list lets another account write")
        << int(OpenedBy::AccessListForAnAccount) << true << "lies in %1, which " + listed;
    QTest::newRow("an access list lets a group of several accounts write")
        << int(OpenedBy::AccessListForAGroup) << true << "lies in %1, which " + listed;
    QTest::newRow("an access list whose mask takes writing away")
        << int(OpenedBy::MaskedAccessList) << true << QString();
    QTest::newRow("root's shared folder, its group's own entry read-only under a mask that writes")
        << int(OpenedBy::OwningGroupUnderAMask) << false << QString();
    QTest::newRow("root's shared folder, its group's own entry writes")
        << int(OpenedBy::OwningGroupUnderAMask) << true
        << "lies in %1, which may be changed by the other accounts of its group";
    QTest::newRow("a home handing another account its list, the folders below made by the station")
        << int(OpenedBy::HandedDownAccessList) << true << QString();
    QTest::newRow("a link of another account in a folder kept apart")
        << int(OpenedBy::LinkOf) << true << "is reached through %2, a link that belongs to another account";
    QTest::newRow("a link of its own in a folder kept apart") << int(OpenedBy::LinkOf) << false << QString();
  }
  void aFolderAboveOpenToOthersBeyondItsModeIsRefused() {
    QFETCH(int, openedBy);
    QFETCH(bool, others);
    QFETCH(QString, why);
    const auto by = OpenedBy(openedBy);
    const passwd* account = accountWithAGroupOfItsOwn();
    if (!account) QSKIP("the account has no group of its own alone");
    QTemporaryDir dir;
    const QString shared = dir.filePath("shared");
    const QString real = shared + "/DeliveryRoom";
    const QString link = dir.filePath("apart/DeliveryRoom");
    const QString handedDown = shared + "/.local/share/DeliveryRoom";
    const QString data = by == OpenedBy::LinkOf ? link : by == OpenedBy::HandedDownAccessList ? handedDown : real;
    DataFolderScope scope(022, data);
    QVERIFY(QDir().mkpath(by == OpenedBy::HandedDownAccessList ? shared : real));
    if (by != OpenedBy::HandedDownAccessList) setMode(real, 0700);
    setMode(shared, by == OpenedBy::PrimaryGroup            ? 0775
                    : by == OpenedBy::OwningGroupUnderAMask ? 02775
                    : by == OpenedBy::HandedDownAccessList  ? 0750
                                                            : 0755);
    const std::uint16_t write = 07;
    const std::uint16_t read = 05;
    const auto listFor = [&](std::uint16_t tag, std::uint32_t id, std::uint16_t mask, std::uint16_t group = 05) {
      return setAccessList(shared, {{kOwnerEntry, write, kNoId},
                                    {tag, write, id},
                                    {kGroupOwnerEntry, group, kNoId},
                                    {kMaskEntry, mask, kNoId},
                                    {kOtherEntry, read, kNoId}});
    };
    QString refusal;
    switch (by) {
      case OpenedBy::PrimaryGroup:
        refusal = dataFolderRefusalWithAccount(others ? "ward:x:" + QByteArray::number(kOtherAccount) + ":" +
                                                            QByteArray::number(account->pw_gid) + "::/:/bin/sh"
                                                      : QByteArray("ward:x:4242:4242::/:/bin/sh"));
        if (refusal.isNull()) QSKIP("only root can show a process another list of accounts");
        break;
      case OpenedBy::AccessListForAnAccount:
        if (!listFor(kUserEntry, kOtherAccount, write)) QSKIP("the file system keeps no access lists");
        break;
      case OpenedBy::AccessListForAGroup:
        if (!listFor(kGroupEntry, kSharedGroup, write)) QSKIP("the file system keeps no access lists");
        break;
      case OpenedBy::MaskedAccessList:
        if (!listFor(kUserEntry, kOtherAccount, read)) QSKIP("the file system keeps no access lists");
        break;
      case OpenedBy::OwningGroupUnderAMask:
        // Shown drwxrwsr-x+: the group's bits are the mask.
        if (::chown(QFile::encodeName(shared).constData(), 0, kSharedGroup) != 0)
          QSKIP("only root can give a folder to root and a group of several accounts");
        if (!listFor(kUserEntry, 0, write, others ? write : read)) QSKIP("the file system keeps no access lists");
        QCOMPARE(octal(modeOf(shared)), QString("2775"));
        break;
      case OpenedBy::HandedDownAccessList:
        if (!setAccessList(shared,
                           {{kOwnerEntry, write, kNoId},
                            {kUserEntry, write, kOtherAccount},
                            {kGroupOwnerEntry, read, kNoId},
                            {kMaskEntry, write, kNoId},
                            {kOtherEntry, 0, kNoId}},
                           "system.posix_acl_default"))
          QSKIP("the file system keeps no access lists");
        // Made as the station makes them at its first start.
        QCOMPARE(diag::dataFolder(), handedDown);
        for (const QString& made : {shared + "/.local", shared + "/.local/share", handedDown}) {
          QCOMPARE(octal(modeOf(made)), QString("700"));
          QVERIFY2(::getxattr(QFile::encodeName(made).constData(), "system.posix_acl_default", nullptr, 0) < 0,
                   qPrintable(made));
        }
        break;
      case OpenedBy::LinkOf:
        QVERIFY(QDir().mkpath(dir.filePath("apart")));
        setMode(dir.filePath("apart"), 01777);
        QVERIFY(QFile::link(real, link));
        if (others && ::lchown(QFile::encodeName(link).constData(), kOtherAccount, kOtherAccount) != 0)
          QSKIP("only root can give a link to another account");
        break;
    }
    if (by != OpenedBy::PrimaryGroup) refusal = diag::dataFolderRefusal();
    QCOMPARE(refusal, why.isEmpty()
                          ? QString()
                          : notUsed("The data folder", data, QString(why).replace("%1", shared).replace("%2", link)));
  }

  // Where each account has a group of its own, of its name and with it alone,
  // its file-creation mask is mostly 002 and every folder it makes (its
  // ~/.local among them) is open to that group: nobody else may change it, so
  // the station uses it, and closes what is its own.
  void aFolderOpenToTheAccountsOwnGroupAloneIsUsed_data() {
    QTest::addColumn<QString>("open");   // what the group may write in: the data folder, or under "home"
    QTest::addColumn<bool>("database");  // the database folder is under "home", else the data folder
    QTest::newRow("the data folder") << "home/.local/share/DeliveryRoom" << false;
    QTest::newRow("the folders above the data folder") << "home/.local/share" << false;
    QTest::newRow("the database folder") << "home/ward" << true;
    QTest::newRow("the folder the database is made in") << "home" << true;
  }
  void aFolderOpenToTheAccountsOwnGroupAloneIsUsed() {
    QFETCH(QString, open);
    QFETCH(bool, database);
    if (!accountWithAGroupOfItsOwn()) QSKIP("the account has no group of its own alone");
    QTemporaryDir dir;
    const QString home = dir.filePath("home");
    const QString data = database ? dir.filePath("DeliveryRoom") : home + "/.local/share/DeliveryRoom";
    const QString ward = home + "/ward";
    DataFolderScope scope(002, data);
    QVERIFY(QDir().mkpath(data));
    setMode(data, 0700);
    if (database) {
      writeFile(data + "/login.ini", "[Connection]\nKind=embedded\nFolder=" + QFile::encodeName(ward) + "\n");
      setMode(data + "/login.ini", 0600);
      if (open.endsWith("ward")) QVERIFY(db::createEmbeddedDatabase(ward, true));
    }
    QVERIFY(QDir().mkpath(dir.filePath(open)));
    for (QString folder = dir.filePath(open); folder != dir.path(); folder = QFileInfo(folder).absolutePath())
      setMode(folder, 0775);

    diag::keepDataPrivate();
    const components::ConnectionSettings settings = components::ConnectionSettings::load();
    QCOMPARE(settings.refusal, QString());
    components::CurrentUser user(settings);
    QCOMPARE(connectionRefusal(user), QString());
    QVERIFY(QFileInfo::exists(database ? ward + "/STATION.sqlite" : data + "/embedded/STATION.sqlite"));
    QCOMPARE(octal(modeOf(data)), QString("700"));
  }

  // A link or another account's file where the station keeps a file of its
  // own: nothing is written through it, and what must be opened to connect is
  // refused with the file named.
  void aStationFileThatIsNotItsOwnIsNotWritten_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Planted>("planted");
    QTest::addColumn<QString>("refusal");  // why connecting is refused, empty when it connects
    const QString link = "is a link to another place";
    const QString other = "belongs to another account";
    QTest::newRow("diagnostic log, a link") << QString("diagnostic.log") << Planted::LinkToNursesFile << QString();
    QTest::newRow("diagnostic log of another account")
        << QString("diagnostic.log") << Planted::FileOfAnotherAccount << QString();
    QTest::newRow("writers' turns, a link") << QString("embedded/_writers.lock") << Planted::LinkToNursesFile << link;
    QTest::newRow("writers' turns of another account")
        << QString("embedded/_writers.lock") << Planted::FileOfAnotherAccount << other;
    QTest::newRow("database file, a link") << QString("embedded/PASSWORD.sqlite") << Planted::LinkToNursesFile << link;
    QTest::newRow("database file of another account")
        << QString("embedded/PASSWORD.sqlite") << Planted::FileOfAnotherAccount << other;
    QTest::newRow("journal, a link") << QString("embedded/PASSWORD.sqlite-journal") << Planted::LinkToNursesFile
                                     << link;
    QTest::newRow("write-ahead log, a link")
        << QString("embedded/PASSWORD.sqlite-wal") << Planted::LinkToNursesFile << link;
    QTest::newRow("shared-memory index, a link")
        << QString("embedded/PASSWORD.sqlite-shm") << Planted::LinkToNursesFile << link;
  }
  void aStationFileThatIsNotItsOwnIsNotWritten() {
    QFETCH(QString, name);
    QFETCH(Planted, planted);
    QFETCH(QString, refusal);
    if (planted == Planted::FileOfAnotherAccount && ::geteuid() != 0)
      QSKIP("only root can give a file to another account");
    QTemporaryDir dir;
    const QString data = dir.filePath("DeliveryRoom");
    DataFolderScope scope(022, data);
    QVERIFY(db::createEmbeddedDatabase(data + "/embedded", true));
    const QString path = data + "/" + name;
    const QString target = planted == Planted::LinkToNursesFile ? dir.filePath("nurse's notes") : path;
    // A database file keeps its rows, so a station that follows the link can use it.
    if (QFileInfo::exists(path)) {
      if (target != path) QVERIFY(QFile::rename(path, target));
    } else {
      writeFile(target,
                "Gng. Dela Pe\xc3\xb1"
                "a's notes, 2026-12-15 00:00\n");
    }
    setMode(target, 0644);
    const QByteArray before = bytesOf(target);
    if (planted == Planted::LinkToNursesFile)
      QVERIFY(QFile::link(target, path));
    else
      QVERIFY(::chown(QFile::encodeName(path).constData(), kOtherAccount, kOtherAccount) == 0);

    diag::keepDataPrivate();
    diag::log("privacy test", "a line for the log");
    components::CurrentUser user(components::ConnectionSettings::load());
    QCOMPARE(connectionRefusal(user), refusal.isEmpty() ? QString() : notUsed("The file", path, refusal));
    if (refusal.isEmpty()) {
      user.sqlconnection().beginTrans();
      testsupport::addDepartmentUser(user.sqlconnection(), "DR79", "NURSE9", "82", "O'Neil", "Ma. Teresa");
      user.sqlconnection().commitTrans();
    }
    diag::log("privacy test", "a line after connecting");

    QCOMPARE(bytesOf(target), before);
    QCOMPARE(octal(modeOf(target)), QString("644"));
    QCOMPARE(QFileInfo(path).isSymLink(), planted == Planted::LinkToNursesFile);
  }

  // Links planted under the names a printout would take lead nowhere: the
  // pages go to a new file of the station's own.
  void aPrintoutIsNotWrittenThroughALink() {
    QTemporaryDir dir;
    const QString data = dir.filePath("DeliveryRoom");
    DataFolderScope scope(022, data);
    testsupport::UiTestMode testMode;
    diag::keepDataPrivate();
    const QString folder = reports::printOutputFolder();
    const QDateTime now = QDateTime::currentDateTime();
    QStringList targets;
    for (int second = 0; second < 3; ++second) {
      const QString name = "Charge Slip" + now.addSecs(second).toString("-yyyyMMdd-HHmmss") + ".pdf";
      targets << dir.filePath("nurse's " + name);
      QVERIFY(QFile::link(targets.last(), folder + "/" + name));
    }
    reports::RenderedReport report;
    report.name = "Charge Slip.rpt";
    report.pages.append(reports::Page{});
    const QString printed = reports::printDirectly(report);

    QVERIFY2(!QFileInfo(printed).isSymLink() && QFileInfo(printed).size() > 0, qPrintable(printed));
    QCOMPARE(octal(modeOf(printed)), QString("600"));
    for (const QString& target : targets) QVERIFY2(!QFileInfo::exists(target), qPrintable(target));
  }
};

STATION_TEST(PrivateDataFolderTest);
#include "PrivateDataFolderTest.moc"
