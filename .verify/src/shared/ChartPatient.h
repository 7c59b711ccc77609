#pragma once
#include <QString>
#include <QVariantMap>
#include <memory>

class QWidget;
struct StationContext;

namespace components {
class PatientSearch;
}

// The stay's transplant ("0"/"1") and dialysis ("0"/"1"/"2") status, as the
// examination requests carry it; "0" and "0" for a stay without its extension row.
struct TransplantDialysis {
  QString TransplantID = QStringLiteral("0");
  QString DialysisID = QStringLiteral("0");

  // "Non_Transplant" or "Transplant"; "" for any other code.
  QString transplantText() const;
  // "None", "Pre-Dialysis" or "Post-Dialysis"; "" for any other code.
  QString dialysisText() const;
};

// The chart's patient: read once when the chart loads, then handed to the
// chart's pages and to every window the chart opens. The chart's header boxes
// show it; nothing reads the patient back from them.
struct ChartPatient {
  // The numbers the chart was opened with; the rest stays empty when the stay
  // cannot be read.
  QString HospNum;
  QString IDNum;
  // "I" for an admission, "O" for an out-patient visit (its number ends in "B").
  QString PatientType;
  // True when the admission or visit was read.
  bool Found = false;

  // "LAST, FIRST MIDDLE", each part right-trimmed.
  QString PatientName;
  QString Sex;
  QString CivilStatus;
  QString BirthDate;  // MM/dd/yyyy
  QString Age;
  QString BloodType;
  QString Address;

  // The room as the header shows it ("ER/OPD" for a visit), its code ("OPD" for
  // a visit), nursing station ("ER/OP Department" for a visit), rate class
  // letter and rate ("" for a visit).
  QString Room;
  QString RoomID;
  QString RoomStation;
  QString RateClass;
  QString RoomRate;

  // The account number of the stay, and the account names the header shows.
  QString AccountNumber;
  QString AccountName;
  QString Membership;
  QString ADMType;
  // What the PhilHealth label was built from.
  QString PhilhealthText;

  QString AdmissionDate;  // as the shared values keep it (date and time)
  QString DischargeDate;  // "" when not discharged
  QString DateAdmitted;   // as the header shows it
  QString DateDischarged;
  QString AdmissionManner;

  QString AdmittingDoctor;
  QString AttendingDoctor1;
  QString AttendingDoctor1Code;
  QString AttendingDoctor2;

  QString AdmittingDiagnosis;
  QString AdmittingImpression;
  QString ChiefComplaint;
  QString Diet;

  // Read with the chart's banner.
  TransplantDialysis Status;

  bool isVisit() const { return IDNum.trimmed().endsWith('B'); }
};

// Reads the chart patient of the stay (admission or visit). Database failures
// reach the caller; a stay that cannot be found answers only its numbers.
ChartPatient LoadChartPatient(StationContext& context, const QString& HospNum, const QString& IDNum,
                              QWidget* parent = nullptr);

// A patient search of its own on the station's connection: reads a patient
// afresh without changing the records the shared component holds, which the
// patient list replaces while the chart stays open.
std::unique_ptr<components::PatientSearch> MakePatientReader(StationContext& context);

// The diet of the stay; "" when none.
QString GetPatientDiet(StationContext& context, const QString& IDNum);

// The header values a window opened from the chart receives, under the names
// of the chart's header boxes (txtPatient, txtId, txtPno, ...).
QVariantMap ChartHeaderValues(const ChartPatient& patient);
