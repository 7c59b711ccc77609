#pragma once
// The assessment slips the cashier takes payment from: the chart patient's on
// blank paper (17 values) and the walk-in customer's (9 values), each printed
// from the lines its save or reprint read.
#include <QDateTime>
#include <QString>
#include <QVariantList>

class QWidget;
struct ChartPatient;
struct StationContext;
namespace db {
class Recordset;
}

namespace assessments {

// What one printing of a chart patient's slip says beside the stay.
struct AssessmentSlipPrint {
  QString number;
  QDateTime date;
  QString userId;
  QString userName;
  QString copy;     // "ORIGINAL COPY" or "REPRINTED COPY"
  QString remarks;  // the clinical summary; empty on a cash slip
};

QVariantList ChartSlipValues(const ChartPatient& patient, const AssessmentSlipPrint& print);
// The nursing station of the patient last picked in the patient list, which the
// walk-in slip names ("ER/OP Department" for a visit); "" before any pick.
QString PickedRoomStation(StationContext& context);
QVariantList WalkInSlipValues(const QString& number, const QDateTime& date, const QString& name,
                              const QString& station);

// Opens the report with the values, gives it the lines and shows it in the
// viewer under the caption: the modal one when asked, which returns when it is
// closed. Errors reach the caller.
void ShowChartSlip(StationContext& context, const QVariantList& values, const db::Recordset& lines,
                   const QString& caption, bool modalViewer = false);
void ShowWalkInSlip(StationContext& context, const QVariantList& values, const db::Recordset& lines,
                    const QString& caption);

}  // namespace assessments
