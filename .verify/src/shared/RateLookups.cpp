/*
 * Answers questions about rates, charging departments and revenue codes, mostly with one query or
 * procedure call per question. GetPatientRateClass and GetHMORate do more: they settle a rate
 * class from the kind of patient and, where needed, the room, through GetRoomClassification, and
 * GetHMORate then fetches an item's rate for that class. Failure handling differs between
 * functions: some let a database error reach the caller, others show or log it and answer as if
 * nothing had been found. A caller that must tell "no" from "could not be read" has to know which
 * kind it is using.
 */
#include "RateLookups.h"

#include "CommonServices.h"
#include "HospitalSettings.h"
#include "PatientBanner.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/DiagnosticLog.h"
#include "ui/FlexGrid.h"

namespace {

// A value the caller needs as text or number; Null cannot be turned into either.
const db::Field& required(const db::Field& field) {
  // The error names the field. It reaches the callers of the functions here except GetHMORate,
  // which logs it and answers the default amount.
  if (field.isNull()) throw db::DbError("Invalid use of Null (" + field.name() + ").");
  return field;
}

}  // namespace

QString SignedNumberText(double value) {
  // Four decimals are written, then trailing zeros and a bare point are cut: 12.5 goes from
  // "12.5000" to " 12.5", and 100 from "100.0000" to " 100". The test for a point keeps the zeros
  // of 100 itself.
  QString text = QString::number(value, 'f', 4);
  while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.'))) text.chop(1);
  if (text == "-0") text = "0";
  // A tiny negative such as -0.00001 has become "0" by now though value is still below zero, so
  // the text is tested too and gets the blank of a non-negative number.
  return value >= 0 || text == "0" ? " " + text : text;
}

QString PlainNumberText(double value) {
  // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 reads "0.3". From 1e15 upward
  // the text turns to exponent form, "1e+15".
  const QString text = QString::number(value, 'g', 15);
  return text == "-0" ? QStringLiteral("0") : text;
}

QString GetPatientRateClass(StationContext& context, const QString& IDNum, const QString& PatientType,
                            const QString& Room) {
  const db::Recordset r =
      context.connection().call("STATION..sp_Nurse_Get_PatientType", {IDNum.trimmed(), PatientType.trimmed()});
  if (r.eof()) return QStringLiteral("A");
  // The flag decides in this order: "0" goes by patient type, "1" and "9" give "F" whatever the
  // type or room, and Null or another value falls through to the room's class.
  const db::Field special = r.field("isSpecial");
  if (!special.isNull()) {
    const QString value = special.toString().trimmed();
    if (value == "0") {
      // Only type "O" is treated as an out-patient here; other types take the class of the room.
      if (PatientType.trimmed() != "O") return GetRoomClassification(context, Room);
      // The client name is tested first, so the OPD classification is queried for that client
      // alone.
      if (context.Hospital.ClientName == "ZORPA" && IsOPDClassH(context, IDNum.trimmed())) return QStringLiteral("H");
      return QStringLiteral("A");
    }
    if (value == "1" || value == "9") return QStringLiteral("F");
  }
  return GetRoomClassification(context, Room);
}

QString GetRoomClassification(StationContext& context, const QString& Room) {
  const db::Recordset r = context.connection().call("STATION..sp_Nurse_Get_RoomClassification", {Room.trimmed()});
  if (r.eof()) return QString();
  // An unknown room answers "", but a known room with a Null class throws, so the two cases stay
  // apart.
  return required(r.field("RoomClassID")).toString();
}

bool IsHMOPatient(StationContext& context, const QString& IDNum) {
  try {
    const db::Recordset r = context.connection().call("RADIOLOGY..Radiology_CheckIfHMO", {IDNum.trimmed()});
    return !r.eof() && r.text("Class") == "P";
  } catch (const std::exception& e) {
    // A failed check is shown to the user and counts as not HMO, so GetHMORate then answers the
    // default amount.
    ShowUnexpectedError(ErrorDescription(e));
    return false;
  }
}

bool IsERPatient(StationContext& context, const QString& IDNum) {
  try {
    // A row whose opdstatus is Null does not match, since SQL's <> is not true for Null. The
    // number is bound untrimmed.
    return !context.connection()
                .open(
                    "SELECT 1 FROM PATIENT_DATA..TBOUTPATIENT WHERE IDNUM = ? and ernum is not null and "
                    "opdstatus <> 'R'",
                    {IDNum})
                .eof();
  } catch (const std::exception& e) {
    diag::log("IsERPatient", ErrorDescription(e) + " (IDNum " + IDNum + ")");
    return false;
  }
}

db::Money GetHMORate(StationContext& context, const QString& IDNum, const QString& Room, const QString& DeptCode,
                     const QString& ItemCode) {
  db::Money rate;
  try {
    if (!IsHMOPatient(context, IDNum)) return {};
    QString rateClass;
    // A visit has no room to go by, so it starts at "A" and becomes "I" only when the parameter is
    // on and the visit is an ER one. The parameter is tested first, which saves the query when it
    // is off.
    if (IDNum.trimmed().endsWith(u'B')) {
      rateClass = QStringLiteral("A");
      if (context.Parameters.RateIforER() && IsERPatient(context, IDNum)) rateClass = QStringLiteral("I");
    } else {
      rateClass = GetRoomClassification(context, Room);
    }
    // An unknown room yields an empty class, and no rate is asked for without one.
    if (rateClass.trimmed().isEmpty()) return {};
    const db::Recordset r =
        context.connection().call("Station..Nurse_GetHMORateByClass", {DeptCode, ItemCode, rateClass});
    if (!r.eof()) rate = db::Money::fromVariant(required(r.field("HMORate")).value());
  } catch (const std::exception& e) {
    // The failure is only logged and rate keeps its default, so the caller cannot tell it from an
    // item without a rate.
    diag::log("GetHMORate", ErrorDescription(e) + " (IDNum " + IDNum + ", item " + DeptCode + " " + ItemCode + ")");
  }
  return rate;
}

db::Money GetDoctorsRate(StationContext& context, const QString& DoctorCode, const QString& RateClass) {
  const db::Recordset r =
      context.connection().call("STATION..sp_Nurse_Get_Doctors_Rate", {DoctorCode.trimmed(), RateClass.trimmed()});
  if (r.eof()) return {};
  // No row gives the default amount, while a row with a Null amount throws.
  return required(r.field("Amount")).toMoney();
}

db::Money GetProcedureRUV(StationContext& context, const QString& IDNum, const QString& ItemCode) {
  const db::Recordset r =
      context.connection().call("STATION..sp_Nurse_Get_Procedure_RUV", {IDNum.trimmed(), ItemCode.trimmed()});
  if (r.eof()) return {};
  return required(r.field("Rate")).toMoney();
}

QStringList ChargingDepartments(StationContext& context) {
  const db::Recordset codes = context.connection().call("STATION..sp_DR_ChargingCodes");
  QStringList departments;
  // The columns are read by position, so the procedure must keep its first two in this order. Each
  // entry is both values joined by a tab.
  for (const auto& row : codes.rows()) departments << row.at(0).toString() + "\t" + row.at(1).toString();
  return departments;
}

QString GetPackageRate(StationContext& context, const QString& PackageID, const QString& RateClass) {
  const db::Recordset r =
      context.connection().open("Select * from INVENTORY..tbInvPackage where packageid = ?", {PackageID.trimmed()});
  const QString letter = RateClass.trimmed();
  static const QStringList classes{"A", "B", "C", "D", "E"};
  // The letter becomes part of a column name below, so only "A" to "E" may pass: " C " reads
  // RateC, while "c" or "F" answers "".
  if (r.eof() || !classes.contains(letter)) return QString();
  const db::Money rate = db::Money::fromVariant(required(r.field("Rate" + letter)).value());
  // A non-negative rate gets a leading blank where a minus sign would stand, as in
  // SignedNumberText.
  return rate < db::Money() ? rate.text() : " " + rate.text();
}

bool DoctorHasBill(StationContext& context, const QString& DoctorID) {
  return !context.connection()
              .open("Select 1 from BUILD_FILE..tbCoDoctorBill Where DoctorID = ? and Status = 1 and Amount >0",
                    {DoctorID.trimmed()})
              .eof();
}

QString GetARCode(StationContext& context, const QString& RevenueID, const QString& Section, const QString& Kind) {
  const db::Recordset r =
      context.connection().call("STATION..sp_Get_ARCodes", {RevenueID.trimmed(), Section.trimmed(), Kind.trimmed()});
  if (r.eof()) return QString();
  return r.text("ARCode");
}

QString GetORSection(StationContext& context, const QString& OtherRevenueID) {
  const db::Recordset r = context.connection().open(
      "Select Isnull(ORsection,'') AS ORSection from BUILD_FILE..tbcoOtherrevenue where OtherSectionId = 'DR' and "
      "Otherrevenueid = ?",
      {OtherRevenueID});
  if (r.eof()) return QString();
  return r.text("ORSection");
}

bool IsProcedureSection(StationContext& context, const QString& OtherRevenueID, QString& SectionID) {
  // SectionID is also an output: a blank one is changed to "DR" in the caller's variable, even
  // when no row is found.
  if (SectionID.trimmed().isEmpty()) SectionID = QStringLiteral("DR");
  const db::Recordset r = context.connection().open(
      "Select IsNull(SectionID,'') SectionID From Build_File..tbCoOtherRevenue Where Othersectionid = ? and "
      "OtherRevenueID = ?",
      {SectionID.trimmed(), OtherRevenueID.trimmed()});
  if (r.eof()) return false;
  // The parameter accepts sections other than "PRC", but only for a revenue item that exists,
  // because a missing row has already answered false.
  return r.text("SectionID").trimmed() == "PRC" || context.Parameters.DRProceduresAllSection();
}

bool IsProcedureSection(StationContext& context, const QString& OtherRevenueID) {
  // Receives the "DR" default, which callers of this overload do not see.
  QString section;
  return IsProcedureSection(context, OtherRevenueID, section);
}

QString GetInventoryType(StationContext& context, const QString& LocationID) {
  const db::Recordset r = context.connection().open(
      "Select Isnull(InventoryType,'') As InventoryType From INVENTORY..tbInvLocation Where LocationID = ?",
      {LocationID.trimmed()});
  if (r.eof()) return QString();
  return r.text("InventoryType");
}

bool IsRevenueDrCrP(StationContext& context, const QString& RevenueID) {
  const db::Recordset r = context.connection().open(
      "SELECT ISNULL(DRCR,'') AS DRCR FROM BUILD_FILE..TBCOREVENUECODE WHERE REVENUEID = ?", {RevenueID});
  // Unlike IsRevenueGroupP, this lets a database failure reach the caller.
  return !r.eof() && r.text("DrCr") == "P";
}

bool IsRevenueGroupP(StationContext& context, const QString& RevenueID) {
  try {
    return !context.connection()
                .open("SELECT 1 FROM BUILD_FILE..TBCOREVENUECODE WHERE RevenueID = ? AND LGRP = 'P'", {RevenueID})
                .eof();
  } catch (const std::exception& e) {
    ShowUnexpectedError(ErrorDescription(e));
    return false;
  }
}

std::optional<QString> GetRevenueLocation(StationContext& context, const QString& RevenueID) {
  const db::Recordset r = context.connection().open(
      "Select isnull(locationid,'') AS LocationID from BUILD_FILE..tbCoRevenueCode where revenueid = ?",
      {RevenueID.trimmed()});
  if (r.eof()) return std::nullopt;
  const QString location = r.text("LocationID");
  // An unknown code and a blank location give the same empty answer, so a returned location has
  // visible text. It is passed on untrimmed.
  if (location.trimmed().isEmpty()) return std::nullopt;
  return location;
}

bool IsRefNumUsed(StationContext& context, const QString& RefNum) {
  const QString number = RefNum.trimmed();
  // One number is looked for in three tables, hence bound three times. Union All suffices because
  // only the presence of a row matters, not duplicates.
  return !context.connection()
              .open(
                  "Select Refnum From BILLING..tbBillDailyBill Where Refnum = ?"
                  " Union All "
                  " Select Refnum From BILLING..tbBillOPDailyOut Where Refnum = ?"
                  " Union All "
                  " Select Refnum From INVENTORY..tbInvStockcard Where Refnum = ?",
                  {number, number, number})
              .eof();
}

bool IsDoctorRevenue(StationContext& context, const QString& department) {
  const QString code = department.trimmed();
  return code == "DR" || code == context.Parameters.RevenueForRequestingDoctor();
}

bool GridHasDoctorRevenue(StationContext& context, const ui::FlexGrid& Grid) {
  // Row 0 is passed over and column 1 is read as the department code, so a grid with no further
  // rows answers false.
  for (int row = 1; row < Grid.rows(); ++row)
    if (IsDoctorRevenue(context, Grid.textMatrix(row, 1))) return true;
  return false;
}
