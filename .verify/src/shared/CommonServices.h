#pragma once
#include <QObject>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <exception>
#include <functional>
#include <type_traits>

class QProgressBar;
struct UserSession;
namespace db {
class Connection;
}

// Reads the server's clock into ServerDate.
void GetServerDate(UserSession& session);

// The standard error message: the description, an empty line, and the request
// to call IT, titled "Notification"; a busy database's words stand alone.
void ShowUnexpectedError(const QString& description, QWidget* parent = nullptr);

// One line of the station log inside the caller's save: a failure reaches the
// caller, whose transaction then takes the line back with the rest.
void AppendStationLog(UserSession& session, const QString& IdNum, const QString& Remarks, const QString& UserID,
                      const QString& StationID);

// One line of the station log. Never interrupts the caller: a failure goes to
// the diagnostic log instead.
void WriteStationLog(UserSession& session, const QString& IdNum, const QString& Remarks, const QString& UserID,
                     const QString& StationID);

// Replaces Value by its text, Null becoming one blank, and returns that text.
QString NullToSpace(QVariant& Value);

// Prepares a progress bar for the items FirstIndex..LastIndex.
void InitProgressBar(QProgressBar& Bar, int FirstIndex, int LastIndex);

// The guard at every event boundary (slot, timer tick, dialog button): a
// failure shows the standard error message and never reaches the event loop.
// Returns false when the action failed.
bool RunGuarded(QWidget* parent, const std::function<void()>& action);

// A save's writes in one transaction on the connection: begun, run, committed.
// On any failure the transaction is rolled back first and only then reported, by
// reportFailure when the window words its own message, else as the standard
// error. Returns false when nothing was saved. The writes show no message: the
// database would stay locked for every station while the box waits.
bool RunSave(db::Connection& connection, QWidget* parent, const std::function<void()>& writes,
             const std::function<void(const std::exception&)>& reportFailure = {});

// Connects a signal to a handler that runs under RunGuarded; the window is the
// connection's receiver and the parent of the error message. The handler takes
// the signal's arguments or none.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, QWidget* window, Handler handler) {
  return QObject::connect(sender, signal, window, [window, handler](auto... args) {
    RunGuarded(window, [&] {
      if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>)
        handler(args...);
      else
        handler();
    });
  });
}

// A procedure's own refusal shown as a notification, its text alone (the user
// can act on it); any other failure as the standard error message.
void ShowRefusalOrError(const std::exception& error, QWidget* parent = nullptr);
// The database gave up waiting for what another station's save holds.
bool IsLockWait(const std::exception& error);

// The description the user sees for a caught failure: another station still
// saving is told in words a nurse can act on.
QString ErrorDescription(const std::exception& error);
// The provider's error number of a database failure; 0 for any other failure.
long ErrorNumber(const std::exception& error);
// The description, two blanks and the error number, as a few warnings show a failure.
QString ErrorDescriptionAndNumber(const std::exception& error);
