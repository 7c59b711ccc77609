/*
 * Builds the chart's caption from the stay's status marks and reads other facts shown or tested
 * about a patient: precautions, account names, senior-citizen status and the OPD rate class.
 * LoadPatientBanner drives GetAdmissionPackage and IsSeniorCitizen, and sets the window title only
 * after their queries have succeeded. Those three let database failures through, while the
 * remaining functions catch them and answer with what they have. A stay number ending in "B" is
 * taken as an out-patient visit, which decides the table that is read.
 */
#include "PatientBanner.h"

#include "CommonServices.h"
#include "StationContext.h"
#include "db/Connection.h"
#include "db/DiagnosticLog.h"
#include "ui/MsgBox.h"

#include <QWidget>

namespace {

// Between two parts of the chart's caption.
const QString kPartGap(3, u' ');

}  // namespace

// The order of the steps is the order of the marks: executive package, VIP, senior citizen,
// admission package. The caption is gathered in a local text, so a failure in a later query leaves
// the window's title as it was.
TransplantDialysis LoadPatientBanner(StationContext& context, QWidget& chart, const QString& IdNum,
                                     const QString& BaseCaption) {
  // Made once: every chart load reads the banner, and a text kept is found again at once.
  static const QString banner =
      "select isnull(A.transplantID,'0') as transplantID,isnull(A.dialysisID,'0') as dialysisID, "
      " isnull(B.Description,'') As Package, IsNull(A.VIP,0) As VIP  "
      " from PATIENT_DATA..tbPatient2 A "
      " LEFT OUTER JOIN build_file..tbExecPackageCode B On A.PackageId = B.PackageID "
      " Where A.idnum = ?";
  const db::Recordset r = context.connection().open(banner, {IdNum});
  if (r.eof()) return {};
  const TransplantDialysis status{r.text("transplantID"), r.text("dialysisID")};

  QString caption = BaseCaption;
  const QString executivePackage = r.text("Package").trimmed();
  // The executive package replaces BaseCaption instead of following it. Its leading blank goes
  // with the trims below.
  if (!executivePackage.isEmpty()) caption = " Executive Package Type : " + executivePackage;
  if (r.field("VIP").toBool()) caption = caption.trimmed() + QString(10, ' ') + "( Patient is Tag As VIP PATIENT )";
  if (IsSeniorCitizen(context, IdNum)) caption = caption.trimmed() + " ( Patient is Senior Citizen )";
  // The type must agree with the number's ending, because GetAdmissionPackage chooses between the
  // out-patient and in-patient tables by it and would otherwise look for the stay in the wrong
  // one.
  const QString patientType = IdNum.trimmed().endsWith('B') ? "O" : "I";
  const QString admissionPackage = GetAdmissionPackage(context, IdNum, patientType);
  // Trimmed before the test below, so that a blank caption counts as empty and the admission
  // package then starts without a gap.
  caption = caption.trimmed();
  // Set apart from what stands before it, as the executive package is.
  if (!admissionPackage.trimmed().isEmpty())
    caption += (caption.isEmpty() ? "" : kPartGap) + "Executive Package Type : " + admissionPackage;
  chart.setWindowTitle(caption);
  return status;
}

QString GetAdmissionPackage(StationContext& context, const QString& IDNum, const QString& PatientType) {
  // Only "I" reads the in-patient table; an empty or unknown type reads the out-patient one.
  const QString sql = PatientType.trimmed() != "I"
                          ? "Select A.*,Isnull(B.Package,'') AS Package from Patient_data..tbOutPatient A Left Outer "
                            "Join Build_file..tbCoADmPackage B On A.PackageID = B.PackageID Where A.IDnum =?"
                          : "Select A.*,Isnull(B.Package,'') AS Package from Patient_data..tbPatient2 A Left Outer "
                            "Join Build_file..tbCoADmPackage B On A.PackageID = B.PackageID Where A.IDnum =?";
  const db::Recordset r = context.connection().open(sql, {IDNum.trimmed()});
  return r.eof() ? QString() : r.text("Package");
}

bool IsSeniorCitizen(StationContext& context, const QString& IDNum) {
  // The procedure answers by returning a row or none; the row's contents are not read.
  return !context.connection().call("Station..sp_Nurse_Check_Patient_IsSeniorCitizen", {IDNum.trimmed()}).eof();
}

QString GetPrecautions(StationContext& context, const QString& IDNum, QWidget* parent) {
  QString precautions;
  // The text is declared outside the try, so a failure still returns "" after the warning closes.
  try {
    const QString sql = IDNum.endsWith('B')
                            ? " select Precautions from PATIENT_DATA..tbOutpatientHistory Where IDNum =?"
                            : " select Precautions from PATIENT_DATA..tbpatientHistory Where IDNum =?";
    const db::Recordset r = context.connection().open(sql, {IDNum.trimmed()});
    if (!r.eof()) precautions = r.text("Precautions");
  } catch (const std::exception& e) {
    ui::MsgBox::show(ErrorDescription(e) + "\n\nPlease notify the EDP department.", ui::Buttons::Ok, ui::Icon::Critical,
                     "Warning", parent);
  }
  return precautions;
}

QString GetPatientAccountNames(StationContext& context, const QString& IDNum) {
  QString names;
  try {
    const db::Recordset first = context.connection().open(
        "Select isnull(HospNum,'') as HospNum,isnull(P.AccountNum,'') as AccountNum, ISNULL(C.COMPANY,'') as "
        "CompanyName  From PATIENT_DATA..tbpatient P  LEFT OUTER JOIN BUILD_FILE..TBCOCOMPANY C ON C.ACCOUNTNUM = "
        "P.ACCOUNTNUM  Where Idnum = ?",
        {IDNum});
    // An account equal to the hospital number is the patient's own. Otherwise the joined company's
    // name is used, which is "" when no company matches the account.
    if (!first.eof())
      names =
          first.text("AccountNum") == first.text("HospNum") ? QStringLiteral("PERSONAL") : first.text("CompanyName");
  } catch (const std::exception& e) {
    diag::log("GetPatientAccountNames", IDNum + " first account: " + ErrorDescription(e));
  }
  // A try of its own lets the second account be read even when the first one failed. The result
  // then begins with "/", as in "/PERSONAL", because the separator is added without looking at
  // what stands before it.
  try {
    const db::Recordset second = context.connection().open(
        "Select isnull(HospNum,'') as HospNum,isnull(AccountNumII,'') as AccountNum, ISNULL(C.COMPANY,'') as "
        "CompanyName  From PATIENT_DATA..tbpatient P  LEFT OUTER JOIN BUILD_FILE..TBCOCOMPANY C ON C.ACCOUNTNUM = "
        "P.ACCOUNTNUMII  Where Idnum = ?",
        {IDNum});
    if (!second.eof()) {
      if (second.text("AccountNum") == second.text("HospNum"))
        names += "/PERSONAL";
      else if (!second.text("AccountNum").trimmed().isEmpty())
        names += "/" + second.text("CompanyName");
    }
  } catch (const std::exception& e) {
    diag::log("GetPatientAccountNames", IDNum + " second account: " + ErrorDescription(e));
  }
  return names;
}

bool IsOPDClassH(StationContext& context, const QString& IDNum, QWidget* parent) {
  try {
    const db::Recordset r = context.connection().call("Patient_data..sp_Get_OPD_Classification", {IDNum});
    // The row test comes first, so RateType is read only when the procedure returned a row; a
    // visit without one is not class H.
    return !r.eof() && r.text("RateType") == "H";
  } catch (const std::exception& e) {
    ShowUnexpectedError(ErrorDescription(e), parent);
    return false;
  }
}
