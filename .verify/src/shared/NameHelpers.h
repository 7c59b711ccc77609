#pragma once
#include <QString>

struct SharedComponents;
struct UserSession;
namespace db {
class Recordset;
}

// "LAST, FIRST, MIDDLE" split into its trimmed parts. Without a comma the whole
// text is the last name; with one comma there is no middle name; further commas
// stay in the middle name.
void SplitFullName(const QString& FullName, QString& LastName, QString& FirstName, QString& MiddleName);

// True when the result has a column of that name; never throws.
bool RecordsetHasField(const db::Recordset& Rs, const QString& FieldName);

// The relative value scale code's description in capitals (the PhilHealth
// procedure's own description when it has one), or "" for an unknown code.
QString GetRVSDescription(UserSession& session, const QString& RVSCode);

// The code's unit as text, or "" for an unknown code or an empty unit.
QString GetRVSUnit(UserSession& session, const QString& RVSCode);

// Shows the RVS pick list of shared.RVSLookup; the caller then reads its
// RVSCode, RVSDescription and RVSPoints. A failure shows the standard error
// message and returns normally.
void ShowRVSList(SharedComponents& shared);
