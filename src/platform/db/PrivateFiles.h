#pragma once
// The data folder holds every patient's record, the nurses' access codes and the
// server's password: what the station writes is its user's alone.
#include <QString>

namespace diag {

// Called once at start, before anything is written: every folder the process
// makes from now on is 0700 and every file 0600 (its file-creation mask, which
// SQLite's journals and Qt's files obey too), and the data folder, with what an
// earlier run left in it, loses other accounts' access while its group keeps
// what it was given. login.ini is left to the login, which judges it first.
void keepDataPrivate();

// Takes other accounts' access from path and, for a folder, from everything
// under it; a symbolic link is not followed.
void closeToOtherAccounts(const QString& path);

enum class OtherAccounts { NoAccess, MayRead, MayWrite };
// What accounts other than the file's owner and group may do with it.
OtherAccounts otherAccountsAccess(const QString& path);

}  // namespace diag
