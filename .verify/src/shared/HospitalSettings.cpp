/*
 * Fills the context's settings from two database tables through column lists instead of one
 * assignment per setting. Each list entry pairs a column name with a pointer to the member it
 * fills, and the member's type selects the conversion. A load first resets the switches and counts
 * of both lists, then copies the first row of each table column by column, and finally reloads the
 * system parameters. The converters report a bad value by throwing; the loader catches this around
 * each column and logs it, so one bad value does not stop the others.
 */
#include "HospitalSettings.h"

#include "CommonServices.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "db/DbError.h"
#include "db/DiagnosticLog.h"

#include <cmath>
#include <limits>
#include <variant>
#include <vector>

namespace {

using H = HospitalSettings;
using Member = std::variant<bool H::*, qint16 H::*, double H::*, QDateTime H::*, QString H::*>;

// Entries are written as brace lists, so the order of these fields matters. A setting of a type
// that Member does not hold needs both a new alternative there and a branch in copyColumn.
struct Column {
  QString name;
  Member member;
  bool nullGivesEmptyText = false;  // TinNo: Null reads as "" instead of failing
};

// Built on the first call and shared afterwards. A member added to HospitalSettings is neither
// reset nor loaded until it has an entry in one of the two lists. The spelling "Bygeneric" is also
// what resetSwitches compares with to spare that switch.
const std::vector<Column>& hospitalInfoColumns() {
  static const std::vector<Column> columns{
      {"Company", &H::Company},
      {"Address1", &H::Address1},
      {"Bygeneric", &H::Bygeneric},
      {"MTSServerName", &H::MTSServerName},
      {"IsNursePrint", &H::IsNursePrint},
      {"PhoneNum", &H::PhoneNum},
      {"clientname", &H::ClientName},
      {"TinNo", &H::TinNo, true},
      {"IsLBDirectCharging", &H::IsLBDirectCharging},
      {"IsXRDirectCharging", &H::IsXRDirectCharging},
      {"IsUSDirectCharging", &H::IsUSDirectCharging},
      {"IsCTDirectCharging", &H::IsCTDirectCharging},
      {"IsHSDirectCharging", &H::IsHSDirectCharging},
      {"IsShowAmount", &H::IsShowAmount},
      {"IsPrintChargeSlip", &H::IsPrintChargeSlip},
      {"IsCutoffClearance", &H::IsCutoffClearance},
      {"CutoffClearanceTime", &H::CutoffClearanceTime},
      {"IsValidateRoomTransfer", &H::IsValidateRoomTransfer},
      {"IsShowBillClaimSlip", &H::IsShowBillClaimSlip},
      {"IsAllowRoomTransferWithPendingRequest", &H::IsAllowRoomTransferWithPendingRequest},
      {"IsAllowBillingCheckListEntry", &H::IsAllowBillingCheckListEntry},
      {"IsAllowZeroAmountForORProcedures", &H::IsAllowZeroAmountForORProcedures},
      {"IsAllowSupervisorCodeForCancellationOfCharges", &H::IsAllowSupervisorCodeForCancellationOfCharges},
      {"IsAllowPostReturnMedicinesInDR", &H::IsAllowPostReturnMedicinesInDR},
      {"IsAllowClinicalAssessmentWithoutValidation", &H::IsAllowClinicalAssessmentWithoutValidation},
      {"IsAllowEntryOfReasonForCancellation", &H::IsAllowEntryOfReasonForCancellation},
      {"IsAllowByPassClinicalDepartmentCashBasis", &H::IsAllowByPassClinicalDepartmentCashBasis},
      {"PSIOxygenComputationType", &H::PSIOxygenComputationType},
      {"isstat", &H::isstat},
      {"CashStatRate", &H::CashStatRate},
      {"chargeStatRate", &H::chargeStatRate},
      {"AllowZeroOnHand", &H::AllowZeroOnHand},
      {"IsCompanyPrice", &H::IsCompanyPrice},
      {"isAllowEditAmount", &H::isAllowEditAmount},
      {"isquimbra", &H::isquimbra},
      {"IsShowMarkUp", &H::IsShowMarkUp},
      {"blnRequireRadioReason", &H::blnRequireRadioReason},
      {"HighAlert", &H::HighAlert},
      {"AutoBillingDate", &H::AutoBillingDate},
      {"IsAllowNurseToDischarge", &H::IsAllowNurseToDischarge},
      {"isORTechPrint", &H::isORTechPrint},
  };
  return columns;
}

// Separate from the hospital columns because loadFirstRow reads one table per list. An entry whose
// name is not a column of the table is logged as not loaded, which leaves a switch off and a count
// at 0.
const std::vector<Column>& nursingSettingsColumns() {
  static const std::vector<Column> columns{
      {"EnableMotherLabor", &H::EnableMotherLabor},
      {"ValidateUnusedMedClearance", &H::ValidateUnusedMedClearance},
      {"DRNoPreprinted", &H::DRNoPreprinted},
      {"ShowPrecautions", &H::ShowPrecautions},
      {"NoRequestingAfterFinalNotice", &H::NoRequestingAfterFinalNotice},
      {"AppendDrugDescCharge", &H::AppendDrugDescCharge},
      {"PrintPHCSRequest", &H::PrintPHCSRequest},
      {"AssessmentMaxItems", &H::AssessmentMaxItems},
      {"DRShowLabSpecimen", &H::DRShowLabSpecimen},
      {"NurseResultDispositionOnly", &H::NurseResultDispositionOnly},
  };
  return columns;
}

// Types outside this list are not refused: toNumber goes on to parse their text, so a number
// delivered as a string still loads.
bool isNumber(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
  }
}

// Marked noreturn so that toDate may end with this call without returning a value. The offending
// value goes into the text because that message is what reaches the log.
[[noreturn]] void typeMismatch(const QVariant& v) {
  throw db::DbError("Type mismatch (value '" + v.toString() + "').");
}

// Has to run before any conversion: a Null QVariant would otherwise turn quietly into 0, False or
// empty text and look like a real setting.
void refuseNull(const QVariant& v) {
  if (v.isNull()) throw db::DbError("Invalid use of Null.");
}

double toNumber(const QVariant& v) {
  refuseNull(v);
  if (isNumber(v)) return v.toDouble();
  bool ok = false;
  const double d = v.toString().trimmed().toDouble(&ok);
  if (!ok) typeMismatch(v);
  return d;
}

// Text may be "true" or "false" in any case; everything else has to be a number, and any number
// but 0 is True. So "-1" gives True, "0" gives False and "Y" is a type mismatch.
bool toBoolean(const QVariant& v) {
  refuseNull(v);
  if (!isNumber(v)) {
    const QString t = v.toString().trimmed();
    if (t.compare("true", Qt::CaseInsensitive) == 0) return true;
    if (t.compare("false", Qt::CaseInsensitive) == 0) return false;
  }
  return toNumber(v) != 0.0;
}

qint16 toInteger16(const QVariant& v) {
  // Halves round to even, as the settings' integer conversion always did.
  const double d = std::nearbyint(toNumber(v));
  // The range is tested after rounding and before the cast, since casting a double that does not
  // fit is undefined. 32767.4 rounds to 32767 and passes; 32767.5 rounds to 32768 and overflows.
  if (d < std::numeric_limits<qint16>::min() || d > std::numeric_limits<qint16>::max())
    throw db::DbError("Overflow (value '" + v.toString() + "').");
  return static_cast<qint16>(d);
}

QDateTime toDate(const QVariant& v) {
  refuseNull(v);
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
  if (auto parsed = db::parseDateText(v.toString())) return *parsed;
  typeMismatch(v);
}

// The visitor is compiled once for each type in Member, and "if constexpr" keeps only the matching
// conversion in each copy, since the others would not all compile. The conversion finishes before
// the assignment, so a value that throws leaves the member as it was.
void copyColumn(HospitalSettings& settings, const db::Recordset& row, const Column& column) {
  if (!row.hasField(column.name)) throw db::DbError("Item cannot be found in the collection.");
  const QVariant v = row.value(column.name);
  std::visit(
      [&](auto member) {
        using T = std::remove_reference_t<decltype(settings.*member)>;
        if constexpr (std::is_same_v<T, bool>)
          settings.*member = toBoolean(v);
        else if constexpr (std::is_same_v<T, qint16>)
          settings.*member = toInteger16(v);
        else if constexpr (std::is_same_v<T, double>)
          settings.*member = toNumber(v);
        else if constexpr (std::is_same_v<T, QDateTime>)
          settings.*member = toDate(v);
        else {
          // A Null text normally throws here and the earlier text stays; an entry with
          // nullGivesEmptyText set replaces it with "" instead.
          if (!column.nullGivesEmptyText) refuseNull(v);
          settings.*member = v.isNull() ? QString() : v.toString();
        }
      },
      column.member);
}

// Switches and counts start each load from False/0, so a setting the table
// cannot give is off rather than left from an earlier load. Bygeneric decides
// which drug list start-up creates and keeps its value.
void resetSwitches(HospitalSettings& settings, const std::vector<Column>& columns) {
  for (const Column& column : columns) {
    if (column.name == "Bygeneric") continue;
    // get_if gives null when the entry holds another type, so rates, dates and texts pass through
    // untouched and keep their earlier value if the load fails. The expression first dereferences
    // that result and then applies the member pointer to settings.
    if (auto flag = std::get_if<bool H::*>(&column.member)) settings.** flag = false;
    if (auto count = std::get_if<qint16 H::*>(&column.member)) settings.** count = 0;
  }
}

void loadFirstRow(StationContext& context, const QString& table, const std::vector<Column>& columns) {
  db::Recordset row;
  try {
    row = context.connection().open("Select * from " + table);
  } catch (const std::exception& e) {
    diag::log("LoadHospitalInfo", table + " could not be read: " + ErrorDescription(e));
    // Gives up on this table only; LoadHospitalInfo still goes on to the next one.
    return;
  }
  if (row.eof()) {
    diag::log("LoadHospitalInfo", table + " has no row; its switches stay off.");
    return;
  }
  for (const Column& column : columns) {
    // The try sits inside the loop so that a failure costs a single column: if CashStatRate cannot
    // be converted it keeps its old rate, and chargeStatRate after it is still read.
    try {
      copyColumn(context.Hospital, row, column);
    } catch (const std::exception& e) {
      diag::log("LoadHospitalInfo", table + "." + column.name + " not loaded: " + ErrorDescription(e));
    }
  }
}

}  // namespace

void LoadHospitalInfo(StationContext& context) {
  // Both resets have to come before the reads: copyColumn does not clear a member it fails to
  // fill, and a later reset would wipe what was just loaded.
  resetSwitches(context.Hospital, hospitalInfoColumns());
  resetSwitches(context.Hospital, nursingSettingsColumns());
  loadFirstRow(context, "PATIENT_DATA..tbHospitalInfo", hospitalInfoColumns());
  loadFirstRow(context, "STATION..tbNursing_Settings", nursingSettingsColumns());
  try {
    context.Parameters.LoadParameters(context);
  } catch (const std::exception& e) {
    diag::log("LoadHospitalInfo", "system parameters not fully loaded: " + ErrorDescription(e));
  }
}
