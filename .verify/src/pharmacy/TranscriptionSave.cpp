/*
 * Writes a transcription note as one row per complete line, all sharing one AS number, one time
 * and one writer. SaveTranscriptionNote runs the work in a single transaction, draws the number
 * when it meets the first complete line, and hands each line's values to the stored procedure.
 */
#include "TranscriptionSave.h"

#include "ChargeSlip.h"
#include "CommonServices.h"
#include "StationContext.h"
#include "components/CurrentUser.h"
#include "db/Connection.h"
#include "db/DateText.h"

namespace pharmacy {

namespace {

// The AS numbers: "AS" and the counter's digits.
NumberSeries AssessmentSeries(db::Connection& connection) {
  // A counter of 125 becomes "AS125". The second function answers whether a number is taken, which
  // it is as soon as one transcription row carries it.
  return {"BILLING..tbAssessmentNum", "AssessmentNum",
          [](qlonglong counter) { return "AS" + QString::number(counter); },
          [&connection](const QString& number) {
            return !connection
                        .open("SELECT TOP 1 TransNum FROM STATION..tbNurseTranscription WHERE AssessNum = ?", {number})
                        .eof();
          },
          "AS"};
}

}  // namespace

QVariantList TranscriptionLineValues(const ChartPatient& stay, const RequestLine& line, const NoteWriter& writer,
                                     const QString& number) {
  // The order is the procedure's parameter order. "I", "PH" and "Y" are the same for every line,
  // whatever the stay.
  return {stay.HospNum,
          stay.IDNum,
          "I",
          line.code,
          line.amount,
          line.quantity,
          line.frequency,
          " ",
          writer.when,
          "PH",
          stay.AttendingDoctor1Code,
          " ",
          writer.user,
          line.remarks,
          line.description,
          writer.station,
          "Y",
          line.generic.trimmed(),
          number,
          stay.Room};
}

std::optional<QString> SaveTranscriptionNote(StationContext& context, const ChartPatient& stay,
                                             const QList<RequestLine>& lines,
                                             const std::function<bool(const RequestLine&)>& complete, QWidget* parent) {
  db::Connection& connection = context.connection();
  // Kept outside the work so that it can be returned after the transaction has ended.
  QString number;
  const bool saved = RunSave(connection, parent, [&] {
    GetServerDate(context);
    const NoteWriter writer{db::toUsDateTimeText(context.ServerDate), context.CurrentUser->EmployeeCode(),
                            context.StationCode};
    // With no complete line no number is drawn, and the caller gets an empty text rather than
    // nullopt, which is kept for a failed save.
    bool drawn = false;
    for (const RequestLine& line : lines) {
      if (!complete(line)) continue;
      if (!drawn) {
        number = DrawUnusedNumber(connection, AssessmentSeries(connection));
        drawn = true;
      }
      connection.call("STATION..sp_Nurse_SaveTranscriptionNote", TranscriptionLineValues(stay, line, writer, number));
    }
  });
  if (!saved) return std::nullopt;
  return number;
}

}  // namespace pharmacy
