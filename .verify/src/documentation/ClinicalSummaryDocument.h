#pragma once
// The clinical summary of one admission or visit as a formatted document: the
// hospital heading, the patient, the facts of the stay, the medicines and the
// X-ray, ultrasound and CT results, each run in its own font.
#include <QString>
#include <functional>

class QTextEdit;
struct StationContext;

namespace documentation {

// The stay as the confinement list shows it.
struct SummaryStay {
  QString IDNum;     // as listed, untrimmed
  QString Admitted;  // date texts as listed
  QString Discharged;
};

// The blanks that centre a text of that length on the heading's 80 columns:
// 40 less half the length, a half going to the even number, never below 0.
int CentringBlanks(int length);

// Replaces the document with the stay's summary. The stay's patient is read by
// a patient search of its own; a stay that cannot be read leaves the patient
// block out. progress hears each listed record's percent. Failures reach the
// caller.
void BuildClinicalSummary(QTextEdit& rtbClinical, StationContext& context, const QString& HospNum,
                          const SummaryStay& stay, const std::function<void(int)>& progress);

}  // namespace documentation
