#pragma once
#include <QString>
#include <QVariant>
#include <exception>
#include <functional>

class QProgressBar;
class QWidget;
struct StationContext;

// Reads the server's clock into ServerDate.
void GetServerDate(StationContext& context);

// The standard error message: the description, an empty line, and the request
// to call IT, titled "Notification".
void ShowUnexpectedError(const QString& description, QWidget* parent = nullptr);

// One line of the station log. Never interrupts the caller: a failure goes to
// the diagnostic log instead.
void WriteStationLog(StationContext& context, const QString& IdNum, const QString& Remarks, const QString& UserID,
                     const QString& StationID);

// Replaces Value by its text, Null becoming one blank, and returns that text.
QString NullToSpace(QVariant& Value);

// Prepares a progress bar for the items FirstIndex..LastIndex.
void InitProgressBar(QProgressBar& Bar, int FirstIndex, int LastIndex);

// The guard at every event boundary (slot, timer tick, dialog button): a
// failure shows the standard error message and never reaches the event loop.
// Returns false when the action failed.
bool RunGuarded(QWidget* parent, const std::function<void()>& action);

// The description the user sees for a caught failure.
QString ErrorDescription(const std::exception& error);
