#pragma once
#include <QString>

struct sqlite3;

namespace db {

// Every station with the database folder open holds a shared lock on one small
// file in it, through SQLite's own file locks (the same on a network share as
// on the database files). A station that gets the lock to itself at start knows
// that no other station is inside, so that what an interrupted commit left
// behind can be cleared without touching a commit under way.
class FolderLock {
 public:
  explicit FolderLock(const QString& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // True while no other station has the folder open (until share()).
  bool alone() const { return alone_; }
  // Lets other stations in: from here on the lock is held shared, until this
  // station closes the folder.
  void share();

 private:
  sqlite3* db_ = nullptr;
  bool alone_ = false;
};

// Removes the master journals beside `mainFile` that no journal in the folder
// names: a commit over several files killed after writing its master journal
// and before deleting it leaves one, which SQLite never needs again. Only for
// a folder no other station has open, after every file was opened (and so
// rolled back where a journal of an interrupted commit was left).
void removeLeftoverMasterJournals(const QString& folder, const QString& mainFile);

}  // namespace db
