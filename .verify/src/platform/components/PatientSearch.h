#pragma once
#include "db/Money.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace components {

class PatientSearch;

// A date the hospital may leave unset: Null, 0 and the zero date all read as
// no value.
using OptionalDate = std::optional<QDateTime>;

struct DescriptionRecord {
  QString Description;
};

struct DoctorRecord {
  QString Code;
  // "ROSARIO B. ALCANTARA, MD": first name, middle initial, last name, title.
  QString CompleteName;
};

struct AccountRecord {
  QString AccountNumber;
  QString Company;  // the account's company; empty for a personal account
};

struct AddressRecord {
  QString HouseStreet;
  QString Barangay;
  QString Town;
  QString Province;
  QString CompleteAddress;  // the parts that are set, joined by ", "
};

struct SpouseRecord {
  QString SpouseName;
};
struct FatherRecord {
  QString FatherName;
};
struct MotherRecord {
  QString MotherName;
};

// A patient's master record (PatientMaster, and the patient of an admission or a visit).
class PatientRecord {
 public:
  explicit PatientRecord(PatientSearch& owner) : owner_(&owner) {}

  // True when the hospital number is known; False keeps the record held before.
  bool LoadPatient(const QString& HospitalNumber);
  // Reads the held patient again.
  void Refresh();

  QString HospitalNumber;
  QString LastName;
  QString FirstName;
  QString MiddleName;
  QString Sex;
  OptionalDate BirthDate;
  // Completed years at the server's date; a visit's patient carries the age
  // recorded with the visit.
  QString Age;
  QString BirthPlace;
  QString BloodType;
  DescriptionRecord CivilStatus;
  DescriptionRecord Nationality;
  DescriptionRecord Religion;
  AddressRecord Address;
  AccountRecord Account;
  SpouseRecord Spouse;
  FatherRecord Father;
  MotherRecord Mother;

 private:
  bool read(const QString& hospitalNumber);
  PatientSearch* owner_;
};

struct RoomRecord {
  QString RoomID;
  QString RoomClassID;  // the room's rate class letter
  db::Money RoomRate;   // the daily rate, exact
  DescriptionRecord Station;
  DescriptionRecord Accomodation;
  // The room as text (what the room shows where it is read as a value): its code.
  QString Text() const { return RoomID; }
};

struct HistoryRecord {
  QString AdmittingDiagnosis;
  QString ChiefComplaint;
  QString AdmittingImpression;
  QString FinalDiagnosis;
  QString Procedures;
};

// An in-patient admission.
class AdmissionRecord {
 public:
  explicit AdmissionRecord(PatientSearch& owner) : Patient(owner), owner_(&owner) {}

  // Reads the held admission again, as the database holds it now.
  void Refresh();
  // Records the discharge of the admission on the station's connection (so inside
  // the caller's transaction): the time ("mm/dd/yyyy hh:mm:ss AM/PM" or any date
  // text the database reads), the result and disposition codes and the user who
  // signed. False, writing nothing, for an admission not on file or already
  // discharged. The room and doctor are those the discharge was made from; the
  // admission keeps its own. Database failures reach the caller.
  bool DischargePatient(const QString& IDNum, const QString& DischargeDate, const QString& ResultCode,
                        const QString& DispositionCode, const QString& UserID, const QString& Room,
                        const QString& DoctorCode);

  QString IDNumber;
  QString HospitalNumber;
  QDateTime AdmissionDate;
  OptionalDate DischargeDate;
  OptionalDate BillingDate;  // set: Billing has closed the account
  QString Age;
  AccountRecord Account;
  RoomRecord Room;
  PatientRecord Patient;
  HistoryRecord History;
  DescriptionRecord HowAdmitted;
  DoctorRecord AttendingDoctor1;
  DoctorRecord AttendingDoctor2;
  DoctorRecord AdmittingDoctor;
  // Per department: True the department may charge the account, False the
  // account is on cash basis for it, no value when Billing has not decided.
  // Each caller applies its own rule to the undecided case.
  std::optional<bool> OkeyPH;
  std::optional<bool> OkeyCS;
  std::optional<bool> OkeyLab;
  std::optional<bool> OkeyXray;
  std::optional<bool> OkeyUltra;
  std::optional<bool> OkeyCT;
  std::optional<bool> OkeyPT;
  std::optional<bool> OkeyHS;
  std::optional<bool> OkeyRTS;
  std::optional<bool> OkeyAU;
  std::optional<bool> OkeyNU;
  std::optional<bool> OkeyDR;

 private:
  friend class PatientSearch;
  bool read(const QString& idNumber);
  PatientSearch* owner_;
};

struct OPDHistoryRecord {
  QString ChiefComplaint;
  DescriptionRecord HowAdmitted;
  DescriptionRecord Diagnosis1;
};

// An out-patient or emergency visit (its number ends in "B").
class OutPatientRecord {
 public:
  explicit OutPatientRecord(PatientSearch& owner) : Patient(owner), owner_(&owner) {}

  // True when the visit of that patient exists; it is then held. False keeps
  // the visit held before.
  bool OpenOutPatient(const QString& IDNumber, const QString& HospitalNumber);
  // Reads the held visit again.
  void Refresh();

  QString IDNumber;
  QString HospitalNumber;
  QDateTime AdmissionDate;
  OptionalDate DischargeDate;
  OptionalDate BillingDate;
  AccountRecord Account;
  DoctorRecord Doctor1;
  DoctorRecord Doctor2;
  DoctorRecord Doctor3;
  OPDHistoryRecord OPDHistory;
  PatientRecord Patient;

 private:
  bool read(const QString& idNumber, const QString& hospitalNumber);
  PatientSearch* owner_;
};

struct PatientClassRecord {
  explicit PatientClassRecord(PatientSearch& owner) : clsOutPatient(owner) {}
  OutPatientRecord clsOutPatient;
};

// The patient-search component: finds patients, admissions, visits and rooms
// and holds the last one of each that any caller loaded, for every window to
// read. It works on the station's one connection, so its reads see the writes
// of a transaction in progress.
class PatientSearch {
 public:
  PatientSearch();
  PatientSearch(const PatientSearch&) = delete;
  PatientSearch& operator=(const PatientSearch&) = delete;

  // Gives the component the station's connection; the server name is kept for
  // compatibility and not used.
  bool InitConnection(db::Connection& connection, const QString& MTSServerName);

  // A hospital number, or a name: the last name exactly (or a hospital number
  // in its place with the other two empty), first and middle name as the start
  // of the stored ones. True when exactly one patient answers; PatientMaster
  // then holds it. False (none or several) keeps the patient held before.
  bool ValidatePatient(const QString& HospitalNumber);
  bool ValidatePatient(const QString& LastName, const QString& FirstName, const QString& MiddleName);
  // True when the admission exists; Admission then holds it.
  bool ValidateAdmission(const QString& AdmissionNumber);
  // True when the room exists; Room then holds it.
  bool ValidateRoom(const QString& RoomText);

  PatientRecord PatientMaster;
  AdmissionRecord Admission;
  PatientClassRecord PatientClass;
  RoomRecord Room;

  // The connection given to InitConnection; throws db::DbError before it.
  db::Connection& connection() const;

 private:
  db::Connection* connection_ = nullptr;
  QString mtsServerName_;
};

}  // namespace components
