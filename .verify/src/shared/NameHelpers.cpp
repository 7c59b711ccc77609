/*
 * Splits a comma-separated name, tests a result for a column, looks up a procedure code's
 * description and unit, and opens the pick list. The two lookups bind the code as given and let
 * database failures reach the caller, while ShowRVSList catches standard exceptions and shows
 * them.
 */
#include "NameHelpers.h"

#include "CommonServices.h"
#include "SharedComponents.h"
#include "UserSession.h"
#include "components/RVSList.h"
#include "db/Connection.h"
#include "db/Recordset.h"

#include <stdexcept>

void SplitFullName(const QString& FullName, QString& LastName, QString& FirstName, QString& MiddleName) {
  const qsizetype comma = FullName.indexOf(u',');
  if (comma < 0) {
    LastName = FullName.trimmed();
    FirstName.clear();
    MiddleName.clear();
    return;
  }
  // FullName is read again after this assignment, so the caller must not pass one string as both.
  // "LEE, ANN, B, C" leaves the rest "ANN, B, C", which then splits into "ANN" and "B, C".
  LastName = FullName.left(comma).trimmed();
  const QString rest = FullName.mid(comma + 1).trimmed();
  const qsizetype second = rest.indexOf(u',');
  if (second < 0) {
    FirstName = rest;
    MiddleName.clear();
    return;
  }
  FirstName = rest.left(second).trimmed();
  MiddleName = rest.mid(second + 1).trimmed();
}

bool RecordsetHasField(const db::Recordset& Rs, const QString& FieldName) {
  return !FieldName.isEmpty() && Rs.hasField(FieldName);
}

QString GetRVSDescription(UserSession& session, const QString& RVSCode) {
  // The outer join keeps a code that has no matching procedure, and isnull then falls back to the
  // code's own description.
  const db::Recordset r = session.connection().open(
      "select isnull(MP.Description,rvs.description) as Description from medicare..tbmedrvs rvs "
      "left outer join medicare..tbmed_procedures mp on RVS.node_key = MP.rvscode  where rvs.node_key = ?",
      {RVSCode});
  if (r.eof()) return QString();
  return r.text("Description").toUpper();
}

QString GetRVSUnit(UserSession& session, const QString& RVSCode) {
  const db::Recordset r =
      session.connection().open("SELECT Unit FROM MEDICARE..tbMedRVS WHERE node_key = ?", {RVSCode});
  if (r.eof()) return QString();
  return r.text("Unit");
}

void ShowRVSList(SharedComponents& shared) {
  try {
    // A missing lookup is thrown so that it ends in the same message as a failing List().
    if (!shared.RVSLookup) throw std::runtime_error("Object variable or With block variable not set");
    shared.RVSLookup->List();
  } catch (const std::exception& e) {
    ShowUnexpectedError(ErrorDescription(e));
  }
}
