/*
 * Prints heart-station results by form letter and copies single readings into work rows. A static
 * table gives each letter its report files and the kind of values they take; printHeartResult
 * looks the letter up and opens and shows those reports one after another, and
 * printPackageExamResults runs it once per exam of a package. copyHeartReading uses none of this:
 * it reads the result first and writes it inside RunSave.
 */
#include "HeartResults.h"

#include "ChartPatient.h"
#include "CommonServices.h"
#include "ReportOpening.h"
#include "StationContext.h"
#include "db/Connection.h"

#include <map>

namespace results {

namespace {

using Values = HeartForm::Values;

// The table is a function-local static, the same object at each call, so heartForm may compare an
// iterator from one call with the end() of another.
const std::map<QString, HeartForm>& heartForms() {
  auto form = [](std::vector<HeartReport> reports, Values values = Values::RequestOnly) {
    return HeartForm{std::move(reports), values};
  };
  // Named because two letters share each form: C and F the carotid pair, H and M the transcranial
  // report.
  const HeartForm carotid = form({{"Carotid.rpt", "Carotid Examination"}, {"Carotid2.rpt", "Carotid Examination"}});
  const HeartForm transcranial = form({{"Transcranial.rpt", "Transcranial Ultrasonography"}});
  static const std::map<QString, HeartForm> forms{
      {"A", form({{"Exam_2DEcho_Adult.rpt", "Echocardiographic Report"}}, Values::Echo)},
      {"B", form({{"AbdominalAorta2.rpt", "Abdominal Aorta Examination"}})},
      {"C", carotid},
      {"D", form({{"ArterialLower.rpt", "Arterial Lower Evaluation"}, {"ArterialLower2.rpt", "Arterial Duplex Scan"}})},
      {"E", form({{"ArterialUpper.rpt", "Arterial Evaluation"}, {"ArterialUpper2.rpt", "Arterial Duplex Scan"}})},
      {"F", carotid},
      {"G", form({{"RenalArtery.rpt", "Renal Artery Duplex Scan"}})},
      {"H", transcranial},
      {"I", form({{"ResultECG.rpt", "ECG Examination"}})},
      {"J", form({{"Exam_Hemodynamic.rpt", "Hemodynamic Cardiovascular Laboratory"}}, Values::Hemodynamic)},
      {"K", form({{"VenousUpper.rpt", "Venous Upper Examination"}})},
      {"L", form({{"VenousLower.rpt", "VenousLower"}})},
      {"M", transcranial}};
  return forms;
}

QVariantList formValues(Values values, const HeartPrint& print, const QString& requestNum) {
  switch (values) {
    case Values::Echo: return echoValues(print, requestNum);
    case Values::Hemodynamic: return {requestNum, print.patient.PatientName, print.attendingDoctor, print.cardiologist};
    // Leaves the switch for the return below, which gives the request number alone.
    case Values::RequestOnly: break;
  }
  return {requestNum};
}

// A result field as the work rows take it: its text and one blank, a Null one blank alone.
QString copied(const db::Recordset& reading, const char* field) { return reading.text(field) + ' '; }

}  // namespace

// Returns a copy, so a caller can change a file name in it without altering the table.
HeartForm heartForm(const QString& letter) {
  const auto found = heartForms().find(letter);
  return found == heartForms().end() ? HeartForm{} : found->second;
}

// Both codes are compared exactly: "TUVO" with reader "D12" gives RenalArtery1.rpt, while "TUVO"
// with "D11", or another site with either reader, gives RenalArtery.rpt.
QString renalArteryFile(const QString& site, const QString& readerCode) {
  return site == "TUVO" && readerCode != "D11" ? QStringLiteral("RenalArtery1.rpt") : QStringLiteral("RenalArtery.rpt");
}

// The values go by position, so the empty strings must stay: they fill places 8 to 11, 13 and 14
// and keep the room twelfth. The request number stands second and again last.
QVariantList echoValues(const HeartPrint& print, const QString& requestNum) {
  const ChartPatient& patient = print.patient;
  return {print.hospitalAddress,
          requestNum,
          patient.PatientName,
          patient.Address,
          patient.Age,
          patient.Sex,
          print.attendingDoctor,
          QString(),
          QString(),
          QString(),
          QString(),
          patient.Room,
          QString(),
          QString(),
          requestNum};
}

bool printHeartResult(StationContext& context, const QString& letter, const QString& requestNum,
                      const HeartPrint& print, const QString& renalFile) {
  HeartForm form = heartForm(letter);
  if (form.reports.empty()) return false;
  // front() relies on the empty check above. Package exams pass no renal file, so their "G" prints
  // on the table's RenalArtery.rpt.
  if (letter == "G" && !renalFile.isEmpty()) form.reports.front().file = renalFile;
  for (const HeartReport& report : form.reports) {
    OpenReport(context, ReportPath(report.file), formValues(form.values, print, requestNum));
    ShowReport(context, report.title);
  }
  return true;
}

void printPackageExamResults(StationContext& context, const QString& IDNum, const QString& requestNum,
                             const HeartPrint& print) {
  db::Recordset exams =
      context.connection().call("STATION..sp_Nurse_HS_Result_PackageExams", {IDNum.trimmed(), requestNum.trimmed()});
  // The letter is trimmed because the lookup is exact: "I " would find no form. Each exam prints
  // under its own request number, and the result is ignored, so an exam without a form is passed
  // over and the rest still print.
  for (; !exams.eof(); exams.moveNext())
    printHeartResult(context, exams.text("FormType").trimmed(), exams.text("RequestNum").trimmed(), print);
}

bool copyHeartReading(StationContext& context, const ChartPatient& patient, const HeartCopyRow& row, QWidget* parent) {
  if (row.kind != "E" && row.kind != "R") return false;
  db::Connection& connection = context.connection();
  const db::Recordset reading = connection.call("sp_hrtsearchresult", {row.kind, row.requestNum});
  // Tested before the save begins, so a missing reading opens no save at all.
  if (reading.eof()) return false;
  // Fields of the reading get the trailing blank, so "80" goes as "80 "; the patient's and the
  // row's values go as they stand.
  auto field = [&reading](const char* name) { return copied(reading, name); };
  if (row.kind == "E")
    return RunSave(connection, parent, [&] {
      connection.call("Nurse_addecg_rep", {field("rhythm"),     field("atrial"),    field("ventric"),    field("pwave"),
                                           field("pr_inter"),   field("qrs"),       field("st_seg"),     field("twave"),
                                           field("qt_inter"),   field("interpret"), patient.PatientName, patient.IDNum,
                                           patient.Age,         row.resultDate,     field("ExamTime"),   patient.Room,
                                           row.attendingDoctor, row.cardiologist,   field("ResidentID"), field("bp"),
                                           field("WT")});
    });
  // The form's third value has no source in the list: it goes as a Null field does.
  return RunSave(connection, parent, [&] {
    connection.call("Nurse_addpulmo_rep", {patient.PatientName, patient.Age, QStringLiteral(" "), patient.Room,
                                           patient.Sex, row.attendingDoctor, field("Transtime"), field("Height"),
                                           row.resultDate, field("Result"), row.cardiologist, patient.IDNum});
  });
}

}  // namespace results
