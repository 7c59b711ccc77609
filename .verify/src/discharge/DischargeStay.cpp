/*
 * Reads a chart patient's dates and history through a search object created for this call,
 * branching between visit and admission. A failed lookup returns the default result, with Found
 * still false.
 */
#include "DischargeStay.h"

#include "ChartPatient.h"
#include "components/PatientSearch.h"

namespace discharge {

DischargeStay ReadDischargeStay(StationContext& context, const ChartPatient& patient) {
  const std::unique_ptr<components::PatientSearch> reader = MakePatientReader(context);
  DischargeStay stay;
  if (patient.isVisit()) {
    // This reference points into the reader, so the values are copied into stay before the reader
    // is destroyed on return.
    components::OutPatientRecord& visit = reader->PatientClass.clsOutPatient;
    if (!visit.OpenOutPatient(patient.IDNum.trimmed(), patient.HospNum)) return stay;
    stay.Found = true;
    stay.AdmissionDate = visit.AdmissionDate;
    stay.BillingDate = visit.BillingDate;
    return stay;
  }
  if (!reader->ValidateAdmission(patient.IDNum.trimmed())) return stay;
  const components::AdmissionRecord& admission = reader->Admission;
  stay.Found = true;
  stay.AdmissionDate = admission.AdmissionDate;
  stay.BillingDate = admission.BillingDate;
  stay.FinalDiagnosis = admission.History.FinalDiagnosis;
  stay.Procedures = admission.History.Procedures;
  return stay;
}

}  // namespace discharge
