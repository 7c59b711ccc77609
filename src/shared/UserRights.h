#pragma once
#include <QString>

struct StationContext;

// True when the employee holds the right code. An empty EmployeeID means the
// logged-in user. Rights are read afresh each time, so a change made in the
// rights administration applies to the next check; an employee without a row
// holds no right. Database failures reach the caller.
bool HasUserRight(StationContext& context, const QString& RightCode, const QString& EmployeeID = QString());
