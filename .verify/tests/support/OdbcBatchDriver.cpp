// An ODBC driver for the driver tests: the SQLite ODBC driver, except that a
// statement text holding several statements gives one result per statement,
// in turn (SQLMoreResults), as SQL Server does. Every other function is
// the SQLite driver's own (an ANSI driver): this library needs it, so the
// driver manager finds them through it.
#include <dlfcn.h>
#include <sql.h>
#include <sqlext.h>

#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace {

void* sqliteDriver() {
  static void* handle = dlopen(STATION_SQLITE_ODBC_DRIVER, RTLD_NOW | RTLD_LOCAL);
  return handle;
}

template <class Function>
Function real(const char* name) {
  return reinterpret_cast<Function>(dlsym(sqliteDriver(), name));
}

// The statements of each handle's text still to run.
std::mutex lock;
std::map<SQLHSTMT, std::deque<std::string>> pending;

// Splits at semicolons outside quotes.
std::deque<std::string> split(const SQLCHAR* text, SQLINTEGER length) {
  const std::string all = length == SQL_NTS ? std::string(reinterpret_cast<const char*>(text))
                                            : std::string(reinterpret_cast<const char*>(text), length);
  std::deque<std::string> parts;
  std::string current;
  char quote = 0;
  for (char c : all) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      if (current.find_first_not_of(" \t\r\n") != std::string::npos) parts.push_back(current);
      current.clear();
      continue;
    }
    current += c;
  }
  if (current.find_first_not_of(" \t\r\n") != std::string::npos || parts.empty()) parts.push_back(current);
  return parts;
}

using Prepare = SQLRETURN (*)(SQLHSTMT, SQLCHAR*, SQLINTEGER);
using Execute = SQLRETURN (*)(SQLHSTMT);

SQLRETURN prepare(SQLHSTMT handle, std::string text) {
  return real<Prepare>("SQLPrepare")(handle, reinterpret_cast<SQLCHAR*>(text.data()),
                                     static_cast<SQLINTEGER>(text.size()));
}

}  // namespace

extern "C" {

SQLRETURN SQL_API SQLPrepare(SQLHSTMT handle, SQLCHAR* text, SQLINTEGER length) {
  std::deque<std::string> parts = split(text, length);
  const std::string first = parts.front();
  parts.pop_front();
  {
    std::lock_guard<std::mutex> guard(lock);
    pending[handle] = parts;
  }
  return prepare(handle, first);
}

SQLRETURN SQL_API SQLMoreResults(SQLHSTMT handle) {
  std::string next;
  {
    std::lock_guard<std::mutex> guard(lock);
    std::deque<std::string>& rest = pending[handle];
    if (rest.empty()) return SQL_NO_DATA;
    next = rest.front();
    rest.pop_front();
  }
  real<SQLRETURN (*)(SQLHSTMT, SQLUSMALLINT)>("SQLFreeStmt")(handle, SQL_CLOSE);
  const SQLRETURN r = prepare(handle, next);
  if (!SQL_SUCCEEDED(r)) return r;
  return real<Execute>("SQLExecute")(handle);
}

}  // extern "C"
