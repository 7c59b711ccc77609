#pragma once
// The chart patient's stay as the discharge windows need it, read afresh through
// a patient search of their own: the shared component holds whatever the patient
// list picked last, which may be another patient.
#include <QDateTime>
#include <QString>
#include <optional>

struct ChartPatient;
struct StationContext;

namespace discharge {

struct DischargeStay {
  // False when the admission or visit is not on file; the rest is then empty.
  bool Found = false;
  QDateTime AdmissionDate;
  // Set: Billing has closed the account.
  std::optional<QDateTime> BillingDate;
  // The admission history's; empty for a visit.
  QString FinalDiagnosis;
  QString Procedures;
};

// The admission, or the visit when the chart's number ends in "B". Database
// failures reach the caller.
DischargeStay ReadDischargeStay(StationContext& context, const ChartPatient& patient);

}  // namespace discharge
