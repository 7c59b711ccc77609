#pragma once
// Saving a transcription note: every complete line under one AS number, drawn
// with the lines in one transaction, so that a failure leaves neither a line
// nor a number used.
#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

#include "ChartPatient.h"
#include "RequestLine.h"

class QWidget;
struct StationContext;

namespace pharmacy {

// Who writes a note and when: the values a note's lines share.
struct NoteWriter {
  QString when;     // the server's clock as the procedure takes a date
  QString user;     // the signed-in employee
  QString station;  // the station code
};

// The values of one line for STATION..sp_Nurse_SaveTranscriptionNote, in order.
QVariantList TranscriptionLineValues(const ChartPatient& stay, const RequestLine& line, const NoteWriter& writer,
                                     const QString& number);

// Writes the complete lines of the note. The AS number when they were saved;
// nothing when a failure (shown with the standard error message) left
// everything as it was.
std::optional<QString> SaveTranscriptionNote(StationContext& context, const ChartPatient& stay,
                                             const QList<RequestLine>& lines,
                                             const std::function<bool(const RequestLine&)>& complete, QWidget* parent);

}  // namespace pharmacy
