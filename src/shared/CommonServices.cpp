/*
 * Shared helpers that turn exceptions into messages, run an action or a save so that its failure
 * is shown and answered with false, and handle the server's clock and the station log.
 * ErrorDescription turns database waits into fixed texts, and ShowUnexpectedError recognises those
 * texts and leaves off its closing line. RunSave differs from RunGuarded in keeping its writes in
 * one transaction.
 */
#include "CommonServices.h"

#include "UserSession.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/DiagnosticLog.h"
#include "ui/MsgBox.h"

#include <QProgressBar>

void GetServerDate(UserSession& session) {
  const db::Recordset r = session.connection().open("select GETDATE() AS Tdate");
  session.ServerDate = r.field("Tdate").toDateTime();
}

namespace {

// What a nurse is told when the database stayed busy with another station's save
// past the time-out, or, as her save committed, with another station's read: she
// can act on it, so it stands alone.
const QString kStationBusy = QStringLiteral("Another station is still saving. Nothing was saved; try again.");
const QString kStationReading = QStringLiteral("Another station is still reading. Nothing was saved; try again.");

// Words that already say what to do, or whom to tell, stand alone.
bool standsAlone(const QString& description) {
  // Matched by text, so ErrorDescription must hand on the two constants unaltered. The last test
  // avoids naming the IT department twice.
  return description == kStationBusy || description == kStationReading ||
         description.contains(QLatin1StringView("IT department"));
}

}  // namespace

void ShowUnexpectedError(const QString& description, QWidget* parent) {
  const QString text = standsAlone(description) ? description : description + "\n\nPlease notify your IT department.";
  ui::MsgBox::show(text, ui::Buttons::Ok, ui::Icon::Information, "Notification", parent);
}

// Lets a database error through, so a caller can make the entry part of its own save. Date and
// host name come from the server.
void AppendStationLog(UserSession& session, const QString& IdNum, const QString& Remarks, const QString& UserID,
                      const QString& StationID) {
  session.connection().execute(
      "Insert Into STATION..tbStationLogs(Idnum,Transdate,Remarks,UserID,Hostname,StationID) "
      "Values(?,GetDate(), ?,?,Host_Name(),?)",
      {IdNum, Remarks, UserID, StationID});
}

// For entries that must not stop the caller's work: a failure goes to the diagnostic log, along
// with the remarks that could not be stored.
void WriteStationLog(UserSession& session, const QString& IdNum, const QString& Remarks, const QString& UserID,
                     const QString& StationID) {
  try {
    AppendStationLog(session, IdNum, Remarks, UserID, StationID);
  } catch (const std::exception& e) {
    diag::log("WriteStationLog", ErrorDescription(e) + " (remarks: " + Remarks + ")");
  }
}

// Changes the caller's value as well as answering it. Null becomes one space; an empty string
// stays empty.
QString NullToSpace(QVariant& Value) {
  Value = Value.isNull() ? QStringLiteral(" ") : Value.toString();
  return Value.toString();
}

void InitProgressBar(QProgressBar& Bar, int FirstIndex, int LastIndex) {
  // A last index of 0 leaves the bar as it was. Otherwise the range counts both ends: 1 to 10 and
  // 0 to 9 both give 10.
  if (LastIndex == 0) return;
  Bar.setMinimum(0);
  Bar.setMaximum(LastIndex - FirstIndex + 1);
}

void ShowRefusalOrError(const std::exception& error, QWidget* parent) {
  const auto* dbError = dynamic_cast<const db::DbError*>(&error);
  if (dbError && dbError->isRefusal())
    ui::MsgBox::show(dbError->description(), ui::Buttons::Ok, ui::Icon::Information, "Notification", parent);
  else
    ShowUnexpectedError(ErrorDescription(error), parent);
}

bool IsLockWait(const std::exception& error) {
  const auto* dbError = dynamic_cast<const db::DbError*>(&error);
  return dbError && dbError->isLockWait();
}

QString ErrorDescription(const std::exception& error) {
  // The reading wait is tested first, so it wins when both tests hold.
  if (const auto* dbError = dynamic_cast<const db::DbError*>(&error))
    return dbError->waitedForReading() ? kStationReading
           : dbError->isLockWait()     ? kStationBusy
                                       : dbError->description();
  return QString::fromLocal8Bit(error.what());
}

long ErrorNumber(const std::exception& error) {
  const auto* dbError = dynamic_cast<const db::DbError*>(&error);
  // 0 stands for an error that did not come from the database.
  return dbError ? dbError->nativeError() : 0;
}

QString ErrorDescriptionAndNumber(const std::exception& error) {
  return ErrorDescription(error) + "  " + QString::number(ErrorNumber(error));
}

bool RunGuarded(QWidget* parent, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& e) {
    ShowUnexpectedError(ErrorDescription(e), parent);
  } catch (...) {
    ShowUnexpectedError("Unknown error.", parent);
  }
  return false;
}

bool RunSave(db::Connection& connection, QWidget* parent, const std::function<void()>& writes,
             const std::function<void(const std::exception&)>& reportFailure) {
  // A failure leaves the transaction's scope, and so is rolled back, before it is shown.
  try {
    db::Transaction transaction(connection);
    writes();
    // Inside the try, so a failed commit is reported like a failed write, and true means
    // committed.
    transaction.commit();
    return true;
  } catch (const std::exception& e) {
    if (reportFailure)
      reportFailure(e);
    else
      ShowUnexpectedError(ErrorDescription(e), parent);
  } catch (...) {
    // reportFailure needs a std::exception, so anything else is shown here instead.
    ShowUnexpectedError("Unknown error.", parent);
  }
  return false;
}
