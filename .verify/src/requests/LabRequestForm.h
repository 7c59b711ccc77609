#pragma once
// The laboratory request form's 18 values, one function of the patient for the
// chart's STAT send and the form's reprint.
#include <QString>
#include <QVariantList>

struct ChartPatient;
struct StationContext;

namespace requests {

// What the form prints besides the patient.
struct LabRequestFormSend {
  QString referenceNum;
  QString stat;  // "Y" prints STAT, anything else ROUTINE
  QString doctorName;
  QString userId;
  QString sectionId;
};

// The patient's values as the stay holds them: an admission its room's
// accommodation and "In-Patient", a visit "OPD/HEMODIALYSIS" and "Out-Patient";
// the transplant and dialysis texts of the patient's status.
QVariantList labRequestFormValues(StationContext& context, const ChartPatient& patient, const LabRequestFormSend& send);

}  // namespace requests
