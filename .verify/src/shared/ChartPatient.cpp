/*
 * Reads one stay into a ChartPatient, the plain copy the chart's windows work from. The ending of
 * the stay's number decides the path: admissions and out-patient visits come from different
 * records of the shared patient search, and each path fills the same fields in its own way. The
 * membership lookup follows for both, since it needs only the numbers. The remaining functions
 * supply a separate reader, the diet, and the header values handed to other windows.
 */
#include "ChartPatient.h"

#include "HospitalSettings.h"
#include "PatientBanner.h"
#include "StationContext.h"
#include "SystemParameters.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "components/PatientSearch.h"

namespace {

// A missing date, such as the discharge of a patient still in, becomes empty text.
QString dateTimeText(const components::OptionalDate& date) { return date ? db::toUsDateTimeText(*date) : QString(); }

QString dateOnlyText(const components::OptionalDate& date) { return date ? db::toUsDateText(date->date()) : QString(); }

// Only blanks at the right end of each part are removed; leading ones stay. The separators are
// fixed, so an empty middle name leaves one blank at the end.
QString patientName(const components::PatientRecord& patient) {
  auto rightTrimmed = [](QString text) {
    while (text.endsWith(' ')) text.chop(1);
    return text;
  };
  return rightTrimmed(patient.LastName) + ", " + rightTrimmed(patient.FirstName) + " " +
         rightTrimmed(patient.MiddleName);
}

// The fields both paths take from a person record in the same way. Age is left out because an
// admission carries its own, while a visit uses the person's.
void takePerson(ChartPatient& patient, const components::PatientRecord& record) {
  patient.PatientName = patientName(record);
  patient.Sex = record.Sex;
  patient.CivilStatus = record.CivilStatus.Description;
  patient.BirthDate = dateOnlyText(record.BirthDate);
}

void loadAdmission(StationContext& context, ChartPatient& patient) {
  components::PatientSearch& search = *context.PatientSearch;
  // Validating loads the stay into the shared search component, replacing the record it held. On
  // failure the patient keeps Found false and the fields below stay empty.
  if (!search.ValidateAdmission(patient.IDNum)) return;
  patient.Found = true;
  const components::AdmissionRecord& admission = search.Admission;

  takePerson(patient, admission.Patient);
  patient.AdmittingDiagnosis = admission.History.AdmittingDiagnosis;
  patient.ChiefComplaint = admission.History.ChiefComplaint;
  patient.AdmittingImpression = admission.History.AdmittingImpression;

  patient.AdmissionDate = db::toUsDateTimeText(admission.AdmissionDate);
  patient.DischargeDate = dateTimeText(admission.DischargeDate);
  // For an admission the header shows date and time; loadVisit fills the same two fields with the
  // date alone.
  patient.DateAdmitted = patient.AdmissionDate;
  patient.DateDischarged = patient.DischargeDate;
  patient.AdmissionManner = admission.HowAdmitted.Description;

  patient.AccountNumber = admission.Account.AccountNumber;
  patient.AccountName = GetPatientAccountNames(context, patient.IDNum);
  patient.Age = admission.Age;
  patient.Room = admission.Room.RoomID;
  patient.RoomID = admission.Room.RoomID;
  patient.RoomStation = admission.Room.Station.Description;
  patient.RateClass = admission.Room.RoomClassID;
  patient.RoomRate = admission.Room.RoomRate.text();

  patient.AttendingDoctor1Code = admission.AttendingDoctor1.Code;
  patient.AttendingDoctor1 = admission.AttendingDoctor1.CompleteName;
  patient.AttendingDoctor2 = admission.AttendingDoctor2.CompleteName;
  patient.AdmittingDoctor = admission.AdmittingDoctor.CompleteName;

  // The patient master is a second read, and its account number replaces the admission's. If it
  // cannot be read, the admission's number stays and address and blood type remain empty.
  if (search.PatientMaster.LoadPatient(patient.HospNum)) {
    patient.Address = search.PatientMaster.Address.CompleteAddress;
    patient.AccountNumber = search.PatientMaster.Account.AccountNumber;
    patient.BloodType = search.PatientMaster.BloodType;
  }
  patient.Diet = GetPatientDiet(context, patient.IDNum);
}

void loadVisit(StationContext& context, ChartPatient& patient, QWidget* parent) {
  components::OutPatientRecord& visit = context.PatientSearch->PatientClass.clsOutPatient;
  if (!visit.OpenOutPatient(patient.IDNum, patient.HospNum)) return;
  patient.Found = true;

  // The class lookup runs only for the one client named here, because && stops at the first false
  // test; everywhere else a visit is class A.
  patient.RateClass = context.Hospital.ClientName == "ZORPA" && IsOPDClassH(context, patient.IDNum, parent) ? "H" : "A";
  patient.AdmissionDate = db::toUsDateTimeText(visit.AdmissionDate);
  patient.DischargeDate = dateTimeText(visit.DischargeDate);
  patient.RoomID = "OPD";
  patient.RoomStation = "ER/OP Department";

  // The visit is already marked as found, so when this read fails the name, age, account and
  // doctors stay empty while dates, room and complaint are still filled.
  if (visit.Patient.LoadPatient(patient.HospNum)) {
    const components::PatientRecord& person = visit.Patient;
    takePerson(patient, person);
    patient.Age = person.Age;
    patient.Room = "ER/OPD";
    patient.AccountNumber = person.Account.AccountNumber;
    // The visit's own account: its number, else the patient's; "PERSONAL" for the patient's own.
    const QString number = visit.Account.AccountNumber.trimmed();
    const QString account = number.isEmpty() ? patient.HospNum.trimmed() : number;
    // Both sides are trimmed before comparing, so a visit account "1024 " matches hospital number
    // "1024" and shows as the patient's own. An empty visit account has become the hospital number
    // above and ends the same way.
    patient.AccountName = account == patient.HospNum.trimmed() ? QStringLiteral("PERSONAL") : visit.Account.Company;
    patient.AttendingDoctor1Code = visit.Doctor1.Code;
    patient.AdmittingDoctor = visit.Doctor1.CompleteName;
    patient.AttendingDoctor1 = visit.Doctor2.CompleteName;
    patient.AttendingDoctor2 = visit.Doctor3.CompleteName;
  }
  patient.ChiefComplaint = visit.OPDHistory.ChiefComplaint;
  patient.AdmissionManner = visit.OPDHistory.HowAdmitted.Description;
  patient.DateAdmitted = dateOnlyText(visit.AdmissionDate);
  patient.DateDischarged = dateOnlyText(visit.DischargeDate);
}

void loadMembership(StationContext& context, ChartPatient& patient) {
  const db::Recordset membership =
      context.connection().call("Station..sp_Get_Patient_ADMTypeMembership", {patient.IDNum.trimmed()});
  if (!membership.eof()) {
    patient.Membership = membership.text("Membership");
    patient.ADMType = membership.text("ADMType");
    // The membership is the first value of the label; for a visit, the master's flag may replace
    // it below.
    patient.PhilhealthText = patient.Membership;
  }
  // Visits read the master's flag unless in- and out-patients are checked alike.
  if (context.Parameters.OutInPHICSameChecking() || !patient.IDNum.trimmed().toUpper().endsWith('B')) return;
  // Isnull turns a missing flag into '0', so a patient with a master row always gets a flag.
  // Without a master row the membership text stays.
  const db::Recordset master = context.connection().open(
      "Select Isnull(Philhealth,'0') As Philhealth From PATIENT_DATA..tbMaster2 Where Hospnum = ?",
      {patient.HospNum.trimmed()});
  if (!master.eof()) patient.PhilhealthText = master.text("Philhealth");
}

}  // namespace

// The code is trimmed first, so a blank-padded "1 " still matches.
QString TransplantDialysis::transplantText() const {
  const QString code = TransplantID.trimmed();
  if (code == "0") return QStringLiteral("Non_Transplant");
  if (code == "1") return QStringLiteral("Transplant");
  return QString();
}

QString TransplantDialysis::dialysisText() const {
  const QString code = DialysisID.trimmed();
  if (code == "0") return QStringLiteral("None");
  if (code == "1") return QStringLiteral("Pre-Dialysis");
  if (code == "2") return QStringLiteral("Post-Dialysis");
  return QString();
}

ChartPatient LoadChartPatient(StationContext& context, const QString& HospNum, const QString& IDNum, QWidget* parent) {
  ChartPatient patient;
  patient.HospNum = HospNum;
  patient.IDNum = IDNum;
  // isVisit reads IDNum, so the numbers must be set before the type and the path are chosen.
  patient.PatientType = patient.isVisit() ? QStringLiteral("O") : QStringLiteral("I");
  if (patient.isVisit())
    loadVisit(context, patient, parent);
  else
    loadAdmission(context, patient);
  // Runs after either path because it sets fields neither of them touches.
  loadMembership(context, patient);
  return patient;
}

// The caller owns the reader, but it works on the station's own connection and not on a new one,
// so its reads take part in whatever transaction is open there.
std::unique_ptr<components::PatientSearch> MakePatientReader(StationContext& context) {
  auto reader = std::make_unique<components::PatientSearch>();
  reader->InitConnection(context.connection(), QString());
  return reader;
}

QString GetPatientDiet(StationContext& context, const QString& IDNum) {
  const db::Recordset diet = context.connection().open(
      "SELECT tbCoDiet.Diet,tbpatient2.DietID FROM PATIENT_DATA..tbpatient2 AS tbpatient2 LEFT OUTER JOIN "
      "BUILD_FILE..tbCoDiet AS tbCoDiet ON tbpatient2.DietID = tbCoDiet.DietID where tbpatient2.Idnum = ?",
      {IDNum});
  // The left join keeps the stay's row even when its DietID matches no diet, so the eof test
  // covers only a stay without a tbpatient2 row.
  return diet.eof() ? QString() : diet.text("Diet");
}

// The doctor boxes run one ahead of the field names: txtDoctor1 is the admitting doctor,
// txtDoctor2 and txtDoctor3 the first and second attending. The keys are plain text the compiler
// cannot check, so a renamed header box has to be renamed here too.
QVariantMap ChartHeaderValues(const ChartPatient& patient) {
  return {{"txtPatient", patient.PatientName},
          {"txtDoctor1", patient.AdmittingDoctor},
          {"txtDoctor2", patient.AttendingDoctor1},
          {"txtDoctor3", patient.AttendingDoctor2},
          {"txtId", patient.IDNum},
          {"txtPno", patient.HospNum},
          {"txtDateAdmitted", patient.DateAdmitted},
          {"txtDateDischarged", patient.DateDischarged},
          {"txtDob", patient.BirthDate},
          {"txtRoom", patient.Room},
          {"txtAge", patient.Age},
          {"txtSex", patient.Sex},
          {"txtBloodType", patient.BloodType},
          {"txtStatus", patient.CivilStatus},
          {"txtAdiet", patient.Diet},
          {"txtDiagnosis", patient.AdmittingDiagnosis}};
}
