#pragma once
#include "db/Money.h"

#include <QString>
#include <QStringList>
#include <optional>

struct StationContext;
namespace ui {
class FlexGrid;
}

// The small pricing and revenue questions of the charge and assessment
// windows. Unless a function says otherwise a database failure reaches the
// caller, and so does a Null where a rate, amount or class must be read.

// An amount as a grid cell shows it: plain digits, a period for decimals and
// one leading blank in place of the sign when it is not negative (250 gives
// " 250", 125.5 gives " 125.5").
QString SignedNumberText(double value);
// An amount as plain text with up to 15 significant digits and no blank
// (99.99 * 1.1 gives "109.989").
QString PlainNumberText(double value);

// The patient's rate class letter: "A" without a patient-type row, "F" for a
// special patient (isSpecial 1 or 9); else out-patients are "A" ("H" at site
// ZORPA for OPD class H) and in-patients take the room's classification.
QString GetPatientRateClass(StationContext& context, const QString& IDNum, const QString& PatientType,
                            const QString& Room);

// The room's classification letter, "" for an unknown room.
QString GetRoomClassification(StationContext& context, const QString& Room);

// True for a health-plan (HMO) patient. A failure shows the standard error
// message and gives False.
bool IsHMOPatient(StationContext& context, const QString& IDNum);

// True for an emergency visit not yet released. A failure gives False (and is
// written to the diagnostic log).
bool IsERPatient(StationContext& context, const QString& IDNum);

// The HMO price of an item for the patient's class, 0 when the patient is not
// an HMO patient or no rate is set. A failure gives 0 (and is written to the
// diagnostic log).
db::Money GetHMORate(StationContext& context, const QString& IDNum, const QString& Room, const QString& DeptCode,
                     const QString& ItemCode);

// The doctor's rate for a class, 0 when none.
db::Money GetDoctorsRate(StationContext& context, const QString& DoctorCode, const QString& RateClass);

// The procedure's RUV rate for the patient, 0 when none.
db::Money GetProcedureRUV(StationContext& context, const QString& IDNum, const QString& ItemCode);

// The package's rate for class "A" to "E" as the grid cell shows it (one
// leading blank for a rate that is not negative); "" for another class or an
// unknown package.
QString GetPackageRate(StationContext& context, const QString& PackageID, const QString& RateClass);

// The departments the station charges, each "code\tname", as the charge
// windows' openers hand them over.
QStringList ChargingDepartments(StationContext& context);

// True when the doctor has an active fee on file.
bool DoctorHasBill(StationContext& context, const QString& DoctorID);

// The receivable code of a revenue for a section ("DR" or "OR") and kind, "" when none.
QString GetARCode(StationContext& context, const QString& RevenueID, const QString& Section, const QString& Kind);

// The operating-room section of a delivery-room service, "" when none.
QString GetORSection(StationContext& context, const QString& OtherRevenueID);

// True when the service of the section (an empty section is "DR", written back)
// is a procedure, or is found while DRProceduresAllSection is on.
bool IsProcedureSection(StationContext& context, const QString& OtherRevenueID, QString& SectionID);
bool IsProcedureSection(StationContext& context, const QString& OtherRevenueID);

// The stock location's inventory type ("C" central supply), "" when unknown.
QString GetInventoryType(StationContext& context, const QString& LocationID);

// True when the revenue's DRCR is "P".
bool IsRevenueDrCrP(StationContext& context, const QString& RevenueID);

// True when the revenue belongs to group "P" (medicines). A failure shows the
// standard error message and gives False.
bool IsRevenueGroupP(StationContext& context, const QString& RevenueID);

// The stock location of a revenue that sells stock; nothing for a revenue
// without a location or not on file.
std::optional<QString> GetRevenueLocation(StationContext& context, const QString& RevenueID);

// True when a charge slip of that number is already used in the daily bills
// of admissions or visits or on the stock card.
bool IsRefNumUsed(StationContext& context, const QString& RefNum);

// True when a data row's department (column 1) is "DR" or the parameter
// RevenueForRequestingDoctor: a requesting doctor is then needed.
bool GridHasDoctorRevenue(StationContext& context, const ui::FlexGrid& Grid);
// The same test on one department code.
bool IsDoctorRevenue(StationContext& context, const QString& department);
