#pragma once
// The data folder holds every patient's record, the nurses' access codes and the
// server's password: what the station writes is its user's alone.
#include <QString>

namespace diag {

// Called once at start, before anything is written: every folder the process
// makes from now on is 0700 and every file 0600 (its file-creation mask, which
// SQLite's journals and Qt's files obey too), and the data folder, with what an
// earlier run left in it, is closed to its group and every other account (a
// group member could otherwise read the access codes), said once in the log.
// login.ini is left to the login, which judges it first. A data folder the
// station does not trust is left untouched.
void keepDataPrivate();

// What closing a file or folder to other accounts did: how many of its files
// and folders were open and are closed now, and whether all of it is closed.
struct Closing {
  int closed = 0;
  bool complete = true;
};

// Makes the folder and those above it that are missing, each closed to other
// accounts whatever access list the folder it is made in hands down. False when
// it could not be made.
bool makeOwnFolder(const QString& path);

// Takes every access of other accounts, its group's included, from path and,
// for a folder, from everything under it; a symbolic link and another
// account's file are left alone.
Closing closeToOtherAccounts(const QString& path);
// The same for one of the station's folders (`what` names it: "The database
// folder"), said once in the log when some of it was open. False when some of
// it stays open.
bool closeFolderToOtherAccounts(const QString& what, const QString& folder);

// Why the station does not trust a file it takes its settings from: a link,
// not a plain file, another account's, or one that other accounts (its group's
// or anyone) may change. Empty when its own account alone controls it, or when
// there is none; a group of the account's own, with it alone, is no other account.
QString distrustOfFile(const QString& path);
// The same for a folder it keeps its data in, judged where its path leads, and
// for every folder above it, as written and where it leads: one that another
// account owns or may write in ("lies in ..., which ..."), but the sticky ones
// such as /tmp, where nobody moves what another made, and root's.
QString distrustOfFolder(const QString& path);
// Why the station does not make a folder at path: the nearest folder above it
// that is there is judged as the folder itself would be, since whoever may
// change that one may move, replace or plant what is made in it, and the
// folders above it as those of a folder. Empty when the station may make it there.
QString distrustOfPlaceFor(const QString& path);
// Why what is in the place of one of the station's own files is not its own:
// a link, not a plain file, or another account's. Empty when it is, or there is none.
QString notOwnFile(const QString& path);
// What the user is told when the station does not trust its data folder;
// empty when it does.
QString dataFolderRefusal();

// Opens one of the station's own files, made 0600 when new (flags as open(2)
// takes them). A link in its place is never followed and a file of another
// account is refused, so nobody can turn the station's writes onto a file of
// their choosing. The descriptor, or -1 with what to tell the user in `problem`.
int openOwnFile(const QString& path, int flags, QString& problem);

// What the user is told when one of the station's files or folders is not used:
// `what` names it ("The settings file"), `why` says what is wrong with it.
QString notUsedMessage(const QString& what, const QString& path, const QString& why);

// True when accounts other than the file's owner, its group's included, may read it.
bool otherAccountsMayRead(const QString& path);

}  // namespace diag
