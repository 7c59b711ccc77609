/*
 * Fills the receivable window's header for one picked stay. The stay number's ending decides the
 * path: visits are read through the reader's out-patient record, other stays through its admission
 * record, and both share the step that copies the person. Membership is asked for last, because it
 * is keyed by the admission number the earlier step put in the header. A header lacking either
 * number is thrown away whole.
 */
#include "ReceivablePatient.h"

#include "ChartPatient.h"
#include "StationContext.h"
#include "components/PatientSearch.h"
#include "db/Connection.h"
#include "db/DateText.h"

namespace charges {

namespace {

// Cuts trailing spaces only; leading ones stay, unlike with trimmed().
QString rightTrimmed(QString text) {
  while (text.endsWith(' ')) text.chop(1);
  return text;
}

QString dateTimeText(const components::OptionalDate& date) { return date ? db::toUsDateTimeText(*date) : QString(); }

// The separators are fixed, so "CRUZ  ", "ANA" and an empty middle name give "CRUZ, ANA " with a
// trailing space.
void takePerson(ReceivableHeader& header, const components::PatientRecord& patient) {
  header.txtPatient =
      rightTrimmed(patient.LastName) + ", " + rightTrimmed(patient.FirstName) + " " + rightTrimmed(patient.MiddleName);
  header.txtSex = patient.Sex;
  header.txtStatus = patient.CivilStatus.Description;
  header.txtDob = patient.BirthDate ? patient.BirthDate->toString("MM/dd/yyyy") : QString();
}

void loadAdmission(StationContext& context, components::PatientSearch& reader, const ReceivablePick& pick,
                   ReceivableHeader& header) {
  if (!reader.ValidateAdmission(pick.IDNum)) return;
  const components::AdmissionRecord& admission = reader.Admission;
  takePerson(header, admission.Patient);
  header.txtDiagnosis = admission.History.AdmittingDiagnosis;
  header.txtAge = admission.Age;
  header.txtPno = admission.HospitalNumber;
  header.txtId = admission.IDNumber;
  header.txtRoom = admission.Room.RoomID;
  header.txtDateAdmitted = db::toUsDateTimeText(admission.AdmissionDate);
  header.txtDateDischarged = dateTimeText(admission.DischargeDate);
  header.txtDoctor1 = admission.AdmittingDoctor.CompleteName;
  header.txtDoctor2 = admission.AttendingDoctor1.CompleteName;
  header.txtDoctor3 = admission.AttendingDoctor2.CompleteName;
  // Needs txtPno from above; when the patient master has no such number, the blood type stays
  // empty.
  if (reader.PatientMaster.LoadPatient(header.txtPno)) header.txtBloodType = reader.PatientMaster.BloodType;
  header.txtAdiet = GetPatientDiet(context, header.txtId);
}

void loadVisit(components::PatientSearch& reader, const ReceivablePick& pick, ReceivableHeader& header) {
  components::OutPatientRecord& visit = reader.PatientClass.clsOutPatient;
  if (!visit.OpenOutPatient(pick.IDNum, pick.HospNum)) return;
  if (visit.Patient.LoadPatient(pick.HospNum)) {
    takePerson(header, visit.Patient);
    header.txtAge = visit.Patient.Age;
    header.txtPno = visit.Patient.HospitalNumber;
    header.txtRoom = "ER/OPD";
    header.txtId = visit.IDNumber;
    header.txtDoctor1 = visit.Doctor1.CompleteName;
    header.txtDoctor2 = visit.Doctor2.CompleteName;
    header.txtDoctor3 = visit.Doctor3.CompleteName;
  }
  // Runs even when the patient did not load. The header then holds dates but no numbers, so
  // loaded() is false and the caller discards it.
  header.txtDateAdmitted = db::toUsDateTimeText(visit.AdmissionDate);
  header.txtDateDischarged = dateTimeText(visit.DischargeDate);
}

}  // namespace

// Case matters: "1234B " is a visit, "1234b" is an admission.
bool IsReceivableVisit(const QString& IDNum) { return IDNum.trimmed().endsWith('B'); }

ReceivableHeader LoadReceivablePatient(StationContext& context, const ReceivablePick& pick) {
  ReceivableHeader header;
  const auto reader = MakePatientReader(context);
  if (IsReceivableVisit(pick.IDNum))
    loadVisit(*reader, pick, header);
  else
    loadAdmission(context, *reader, pick, header);
  // Nothing found: no membership either, so no earlier stay's values remain.
  if (!header.loaded()) return ReceivableHeader();
  const db::Recordset membership =
      context.connection().call("STATION..sp_Get_Patient_ADMTypeMembership", {header.txtId.trimmed()});
  // No row leaves both fields empty, and the header is still returned.
  if (!membership.eof()) {
    header.Membership = membership.text("Membership");
    header.ADMType = membership.text("ADMType");
  }
  return header;
}

}  // namespace charges
