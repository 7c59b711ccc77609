#pragma once
#include <QString>
#include <sqlite3.h>

namespace testsupport {

// Another station's own handle on one file of a data folder, holding what its
// statement leaves held (a save's write lock, a read not yet ended) until it
// lets go or goes.
class OtherStationHold {
 public:
  OtherStationHold(const QString& file, const QString& sql) {
    held_ = sqlite3_open_v2(file.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~OtherStationHold() { sqlite3_close(db_); }
  OtherStationHold(const OtherStationHold&) = delete;
  OtherStationHold& operator=(const OtherStationHold&) = delete;

  bool held() const { return held_; }
  bool letGo() { return sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK; }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

}  // namespace testsupport
