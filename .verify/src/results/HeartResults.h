#pragma once
// The heart station's result prints, one or two report forms per form letter,
// a package request printing its exams, and the copy of an ECG or pulmonary
// reading into the report work rows.
#include <QString>
#include <QVariantList>
#include <vector>

struct ChartPatient;
struct StationContext;
class QWidget;

namespace results {

// One report form and the title of the viewer it shows in.
struct HeartReport {
  QString file;
  QString title;
};

// What a form letter prints: its forms in order and the values they take.
struct HeartForm {
  enum class Values { RequestOnly, Echo, Hemodynamic };
  std::vector<HeartReport> reports;
  Values values = Values::RequestOnly;
};

// The forms of a letter, compared exactly; empty for a letter no form has.
HeartForm heartForm(const QString& letter);

// The renal artery form of a "G" printed from the list: at the site that reads
// by reader, the second form unless the reader's code is D11.
QString renalArteryFile(const QString& site, const QString& readerCode);

// The doctors of the printed result and the patient the chart holds.
struct HeartPrint {
  const ChartPatient& patient;
  QString hospitalAddress;
  QString attendingDoctor;
  QString cardiologist;
};

// The echo form's 15 values for a request.
QVariantList echoValues(const HeartPrint& print, const QString& requestNum);

// Opens and shows each form of the letter for the request, in order; the renal
// artery file replaces the first form of a "G" when given. False when the
// letter has no form.
bool printHeartResult(StationContext& context, const QString& letter, const QString& requestNum,
                      const HeartPrint& print, const QString& renalFile = {});

// Prints every exam of a package request by its own form letter.
void printPackageExamResults(StationContext& context, const QString& IDNum, const QString& requestNum,
                             const HeartPrint& print);

// A listed heart-station result as the copy reads it.
struct HeartCopyRow {
  QString kind;        // the reader's code: "E" an ECG, "R" a pulmonary reading
  QString requestNum;  // trimmed
  QString resultDate;  // as the list shows it
  QString attendingDoctor;
  QString cardiologist;
};

// Writes the reading of an "E" or "R" result into its report work row in one
// save; any other kind, or a result without its reading, writes nothing.
// True when a row was written; a failed save is told there.
bool copyHeartReading(StationContext& context, const ChartPatient& patient, const HeartCopyRow& row, QWidget* parent);

}  // namespace results
