/*
 * Builds the value lists of the two assessment slips and shows both through one shared path. A
 * caller makes the list with ChartSlipValues or WalkInSlipValues and hands it, with the line
 * records, to the matching Show function.
 */
#include "AssessmentSlip.h"

#include "ChartPatient.h"
#include "ReportOpening.h"
#include "StationContext.h"
#include "db/DateText.h"
#include "db/Recordset.h"

namespace assessments {

namespace {

void showSlip(StationContext& context, const QString& file, const QVariantList& values, const db::Recordset& lines,
              const QString& caption, bool modalViewer = false) {
  // No report handle passes between these calls, only the context, so the report must be opened
  // before it gets rows and is shown.
  OpenReport(context, ReportPath(file), values);
  GiveReportRows(context, QString(), lines);
  ShowReport(context, caption, ReportOptions().asMedicationSheet(modalViewer));
}

}  // namespace

// The values carry no names, only places, so a repeated one must stay: the date is ninth and
// tenth, the user's name 13th and 15th.
QVariantList ChartSlipValues(const ChartPatient& patient, const AssessmentSlipPrint& print) {
  const QString date = db::toUsDateTimeText(print.date);
  return {print.number,
          patient.PatientName,
          patient.HospNum,
          patient.Age.trimmed() + " / " + patient.Sex.trimmed(),
          patient.Membership,
          patient.AccountName,
          patient.Room,
          patient.IDNum,
          date,
          date,
          patient.AttendingDoctor1,
          patient.ADMType,
          print.userName,
          "(" + print.userId.trimmed() + ") " + print.userName,
          print.userName,
          print.copy,
          print.remarks};
}

// A blank IDNum returns before any chart is loaded; otherwise each call loads the chart again.
QString PickedRoomStation(StationContext& context) {
  const PickedPatient picked = context.pickedPatient();
  if (picked.IDNum.trimmed().isEmpty()) return QString();
  return LoadChartPatient(context, picked.HospNum, picked.IDNum).RoomStation;
}

// One time fills two places: 14:05:09 on 2 November 2026 gives 11/02/2026 and 02:05:09 PM. The
// empty eighth value keeps the station ninth.
QVariantList WalkInSlipValues(const QString& number, const QDateTime& date, const QString& name,
                              const QString& station) {
  return {number,   date.toString("MM/dd/yyyy"),  name,      "CASH", "CASH",
          "ER/OPD", date.toString("hh:mm:ss AP"), QString(), station};
}

void ShowChartSlip(StationContext& context, const QVariantList& values, const db::Recordset& lines,
                   const QString& caption, bool modalViewer) {
  showSlip(context, "Assessment_Slip_BlankForm.rpt", values, lines, caption, modalViewer);
}

void ShowWalkInSlip(StationContext& context, const QVariantList& values, const db::Recordset& lines,
                    const QString& caption) {
  showSlip(context, "Assessment_Slip.RPT", values, lines, caption);
}

}  // namespace assessments
