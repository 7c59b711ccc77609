/*
 * Configures the three radiology kinds and prints one result by way of a stored print row.
 * printRadiologyResult runs writeRadiologyPrintRow inside a save, which fetches the print data and
 * replaces the user's row for the stay; showRadiologyPrint then opens the report with the user and
 * stay that identify that row. The order matters, since the report is handed those keys and not
 * the result itself.
 */
#include "RadiologyResults.h"

#include "ChartPatient.h"
#include "CommonServices.h"
#include "HospitalSettings.h"
#include "ReportOpening.h"
#include "StationContext.h"
#include "components/CurrentUser.h"
#include "db/Connection.h"
#include "ui/RichText.h"

namespace results {

// The initialisers follow the order of RadiologyKind's fields. Captions 0 to 5 with offset 6 put
// the value labels at 6 to 11.
const RadiologyKind kXrayKind{0,
                              "Xray",
                              "cmdResultX",
                              "Exit",
                              "1",
                              1,
                              "Select Interpretation From Radiology..tbXRResult Where Requestnum = ?",
                              {0, 1, 2, 3, 4, 5},
                              6,
                              "Radiologist",
                              "X-RAY SECTION",
                              "Xray Result",
                              true};
// The two kind codes differ here: results are listed under "2" but print data is asked for as 3,
// and CT has them the other way round, "3" and 2. Captions 23 down to 18 less 6 give value labels
// 17 down to 12.
const RadiologyKind kUltrasoundKind{1,
                                    "Ultra",
                                    "cmdResultU",
                                    "Exit",
                                    "2",
                                    3,
                                    "Select U.Interpretation From Radiology..tbUlResult U  Where U.Requestnum = ?",
                                    {23, 22, 21, 20, 19, 18},
                                    -6,
                                    "Sonologist",
                                    "ULTRASOUND SECTION",
                                    "ULTRASOUND Result",
                                    false};
// Captions 35 down to 30 less 6 give value labels 29 down to 24.
const RadiologyKind kCTKind{2,
                            "CT",
                            "cmdCTExit",
                            "&Exit",
                            "3",
                            2,
                            "Select Interpretation From Radiology..tbCTResult Where Requestnum = ?",
                            {35, 34, 33, 32, 31, 30},
                            -6,
                            "Radiologist",
                            "C.T. SCAN SECTION",
                            "CTSCAN Result",
                            true};

const ResultGridLayout& radiologyGridLayout() {
  // The blank before the first bar is column 0's header; the eight widths belong to columns 1 to
  // 8. The closing 8 names Interpretation as the free text column, so a load fits the others to
  // their values and wraps this one.
  static const ResultGridLayout layout{
      " |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<DR. Lastname |<DR. "
      "Firstname |<DR. Middlename |<Interpretation",
      {1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500},
      ui::GridColumnMap::named({{"TRANS. NO", 1},
                                {"EXAM. NAME", 2},
                                {"TRANS. DATE", 3},
                                {"RESULT DATE", 4},
                                {"DR. LASTNAME", 5},
                                {"DR. FIRSTNAME", 6},
                                {"Dr. MiddleName", 7},
                                {"Interpretation", 8}}),
      8};
  return layout;
}

QVariantList radiologyPrintValues(const ChartPatient& patient, const RadiologyRow& row, const db::Recordset& printData,
                                  const QString& userCode) {
  auto data = [&printData](const char* field) { return printData.field(field).toString(); };
  const QString xrayNum = data("XrayNum");
  // The procedure's values go by position, so the empty 21st must keep its place before the
  // reader's code. The X-ray number fills places 9 and 16.
  return {patient.PatientName,
          patient.HospNum,
          patient.AttendingDoctor1,
          row.examName,
          patient.CivilStatus,
          patient.Age,
          patient.Sex,
          patient.IDNum,
          xrayNum,
          patient.Room,
          row.transDate,
          ui::plainText(data("Interpretation")),
          row.readBy,
          row.findings,
          data("TelNum"),
          xrayNum,
          data("ControlNum"),
          userCode,
          data("Radiologist2"),
          data("Remarks"),
          QString(),
          data("RadCode").trimmed(),
          data("Radiologist3"),
          data("Radiologist4")};
}

RadiologyPrintForm chartPrintForm(const RadiologyKind& kind) {
  return {kind.printKind, kind.sectionTitle, kind.viewerCaption};
}

bool writeRadiologyPrintRow(StationContext& context, const RadiologyPrintForm& form, const ChartPatient& patient,
                            const RadiologyRow& row) {
  db::Connection& connection = context.connection();
  const db::Recordset printData =
      connection.call("STATION..sp_Nurse_Get_RadiologyResults", {row.transNo.trimmed(), form.printKind});
  // Returns before the delete, so a result without print data leaves the user's earlier print row
  // as it was.
  if (printData.eof()) return false;
  const QString user = context.CurrentUser->EmployeeCode();
  // The old row goes first, because the report is told only the user and the stay: a second row
  // under the same pair could not be told from the new one. The delete and the insert take the
  // same user code.
  connection.execute("DELETE RADIOLOGY..tbRadioResult WHERE UserID = ? and AdmNum = ?",
                     {user, patient.IDNum.trimmed()});
  connection.call("RADIOLOGY..SPRADIO_ResultPrint", radiologyPrintValues(patient, row, printData, user));
  return true;
}

void showRadiologyPrint(StationContext& context, const RadiologyPrintForm& form, const QString& IDNum,
                        const ReportOptions& options) {
  // Carries no result data, so the print row must already be written for this user and stay.
  OpenReport(context, ReportPath("RadioResult.Rpt"),
             {form.sectionTitle, context.Hospital.Company.trimmed(), context.Hospital.Address1.trimmed(),
              context.CurrentUser->EmployeeCode().trimmed(), IDNum.trimmed()});
  ShowReport(context, form.caption, options);
}

RadiologyPrint printRadiologyResult(StationContext& context, const RadiologyPrintForm& form,
                                    const ChartPatient& patient, const RadiologyRow& row, const ReportOptions& options,
                                    QWidget* parent) {
  // Kept outside the lambda because RunSave's answer tells only whether the save went through. A
  // result without print data does not fail the save; it ends normally with this still false,
  // which separates NoPrintData from Failed.
  bool written = false;
  if (!RunSave(context.connection(), parent, [&] { written = writeRadiologyPrintRow(context, form, patient, row); }))
    return RadiologyPrint::Failed;
  if (!written) return RadiologyPrint::NoPrintData;
  // Runs after RunSave has returned, so the report opens on a row whose save is finished.
  showRadiologyPrint(context, form, patient.IDNum, options);
  return RadiologyPrint::Printed;
}

}  // namespace results
