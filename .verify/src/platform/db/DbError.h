#pragma once
#include <QString>
#include <stdexcept>

namespace db {

// The number the server gives every RAISERROR raised with a text: a procedure's
// own refusal, worded for the user. The embedded database gives it too.
constexpr long kRaisedErrorNumber = 50000;

// A failing statement, carrying the provider's description as the user sees it
// and the provider's own error number (SQLite's extended result code on the
// embedded database, the native error of the ODBC driver on the server; 0 when
// the failure did not come from a provider).
class DbError : public std::runtime_error {
 public:
  // Why the statement failed, where the provider tells: it waited for what
  // another connection holds and gave up; ReadWait: a save that waited for
  // another connection's read to end before it could commit.
  enum class Cause { Other, LockWait, ReadWait };

  explicit DbError(const QString& description, long nativeError = 0, Cause cause = Cause::Other)
      : std::runtime_error(description.toStdString()),
        description_(description),
        nativeError_(nativeError),
        cause_(cause) {}
  const QString& description() const { return description_; }
  long nativeError() const { return nativeError_; }
  // A procedure refused with its own text: the user can act on it.
  bool isRefusal() const { return nativeError_ == kRaisedErrorNumber; }
  bool isLockWait() const { return cause_ != Cause::Other; }
  bool waitedForReading() const { return cause_ == Cause::ReadWait; }

 private:
  QString description_;
  long nativeError_;
  Cause cause_;
};

}  // namespace db
