#pragma once
// The checks before the request tab takes a request for a department, in a
// fixed order; the first that refuses ends the user's action with its message.
#include "components/PatientSearch.h"

#include <QString>
#include <optional>

class QWidget;
struct ChartPatient;
struct StationContext;

namespace requests {

// The words and codes that differ from one department to the next.
struct DepartmentRow {
  QString DeptCode;
  QString RightRefusal;
  QString ClearedText;
  // The admission's flag that lets the department charge the in-patient's account.
  std::optional<bool> components::AdmissionRecord::*AdmissionFlag;
  QString CashBasisChargesText;
  QString CashBasisClosingText;
};

const DepartmentRow& LaboratoryRow();
const DepartmentRow& XrayRow();
const DepartmentRow& UltrasoundRow();
// The laboratory search button's row: the list's, its cash-basis closing
// sentence without the final full stop.
const DepartmentRow& LaboratorySearchRow();

enum class GateOutcome {
  Passed,
  // A message was shown; a list line is given back unticked.
  Refused,
  // The closed-account warning was shown; the caller changes nothing.
  ClosedAccount,
};

// Runs the gate for the chart's patient. Database failures reach the caller.
GateOutcome DepartmentGate(StationContext& context, const ChartPatient& patient, const DepartmentRow& row,
                           QWidget* parent);

// The gate's steps for callers that run their own order. Each shows its
// refusal and answers true when it refuses.
bool RefusedAsCleared(StationContext& context, const ChartPatient& patient, const DepartmentRow& row, QWidget* parent);
// True while a discharge notice stops requests (the setting on and a notice out).
bool StoppedByDischargeNotice(StationContext& context, const ChartPatient& patient);
void RefuseForDischargeNotice(const ChartPatient& patient, QWidget* parent);
// An admission whose flag for the department is not True; a visit passes.
bool RefusedForCashBasis(StationContext& context, const ChartPatient& patient, const DepartmentRow& row,
                         QWidget* parent);

}  // namespace requests
