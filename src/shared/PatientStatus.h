#pragma once
#include <QDateTime>
#include <QString>
#include <optional>

class QWidget;
struct ChartPatient;
struct StationContext;

// The checks behind the department gates. Each asks the database afresh; only
// IsAccountClosed shows a message, every other check leaves the wording to its
// caller. Unless stated otherwise a database failure reaches the caller.

// What Billing has decided about the stay of the chart patient, read afresh for
// that patient (its admission, or its visit when the number ends in "B").
struct StayAccount {
  // Set: Billing has closed the account. Never set for a stay not on file.
  std::optional<QDateTime> BillingDate;
  // Admissions only: whether pharmacy and central supply may charge the
  // account; no value when Billing has not decided.
  std::optional<bool> OkeyPH;
  std::optional<bool> OkeyCS;
};
StayAccount ReadStayAccount(StationContext& context, const ChartPatient& patient);

// True when pharmacy or central-supply requests may be charged to the stay: an
// admission by its department flag (OkeyPH or OkeyCS of ReadStayAccount; a flag
// Billing has not decided refuses, as cash basis), a visit unless it is of the
// cash class "A" and personal patients may not request.
bool MayChargeRequests(StationContext& context, const ChartPatient& patient, const std::optional<bool>& admissionFlag);

// Reads the patient's stay afresh and reports a billing date with its warning.
// True means the account is closed.
bool IsAccountClosed(StationContext& context, const ChartPatient& patient, QWidget* parent = nullptr);

// True when the stay has its history row (PATIENT_DATA..tbPatientHistory), which
// a save then updates; a number two stored rows share is refused in words, so
// that no save writes to both.
bool HasHistoryRow(StationContext& context, const QString& IDNum);

// True when the department has cleared the stay (a clearance date is set).
bool IsDepartmentCleared(StationContext& context, const QString& IDNum, const QString& DeptCode);

// True when the account is on cash basis for delivery-room charges (OkeyDR 0
// or Null); False when the flag is set or the stay has no extension row.
bool IsCashBasisDR(StationContext& context, const QString& IDNum);

// True when the stay (its admission, or its visit when the number ends in "B")
// is charged to an account other than the patient's own: a company account.
bool IsCompanyAccount(StationContext& context, const QString& IDNum);

// True when the patient uses her own medicines.
bool HasPatientsMed(StationContext& context, const QString& IDNum);

// The OPD rate class of a visit ("A" is the cash class); "" when none.
QString GetOPDClassification(StationContext& context, const QString& IDNum);

// True while late charges may still be posted to the stay.
bool IsForReceivableUpdate(StationContext& context, const QString& IDNum);

// True when a preliminary ("P") or final ("F") discharge notice exists.
bool HasActiveDischargeNotice(StationContext& context, const QString& IDNum);

// True when a package is tagged to the stay. Never fails: a failure answers
// False and goes to the diagnostic log.
bool HasPackage(StationContext& context, const QString& IDNum);

// True when a PhilHealth CF4 may be made: the stay began on or after the
// RequireCF4Start parameter (when set) and the patient is a valid member.
// A failure shows the standard error message and answers what was reached.
bool IsCF4Eligible(StationContext& context, const QString& IDNum, QWidget* parent = nullptr);

// True when the patient is a valid PhilHealth member for the stay. A failure
// shows the standard error message and answers False.
bool IsValidPHICPatient(StationContext& context, const QString& IDNum, QWidget* parent = nullptr);
