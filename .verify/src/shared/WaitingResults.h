#pragma once
// The station's verified results waiting to be printed, as the hospital's list
// procedures give them, less those a station's print holds now: a claim in the
// station's own STATION..tbResultPrintClaim younger than 10 minutes on the
// server's UTC clock. The hospital's procedures know nothing of the claims, so
// the claims are read beside them, the same on either database.
#include "db/Recordset.h"

#include <QString>

namespace db {
class Connection;
}

// The lists of verified results, in the order the Verified Results window shows them.
enum class ResultList { Laboratory = 0, Xray = 1, CT = 2, Ultrasound = 3 };

// The department code a result's claim and its printed mark go by: "LB", "XR", "CT" or "US".
QString resultDepartment(ResultList list);

// The list's rows for the station, oldest first, with the results another print
// holds left out. A failure reaches the caller.
db::Recordset waitingResults(db::Connection& connection, const QString& station, ResultList list);

// Whether a result of the station waits to be printed that no print holds.
// A failure reaches the caller.
bool anyResultWaiting(db::Connection& connection, const QString& station);
