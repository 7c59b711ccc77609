#pragma once
#include <QString>

// The patient picked in the patient list and the chart patient's shared values.
struct PatientContext {
  // ---- patient context
  // Hospital number of the patient last picked in the patient list; empty until a pick.
  QString CurrentHospNum;
  // Admission (or visit, ending in "B") number of that patient; empty until a pick.
  QString CurrentIDNum;
  // "LAST, FIRST MIDDLE" of that patient.
  QString CurrentPatientName;
  // Code of the chart patient's first attending doctor (frmRequestingDoctor proposes it).
  QString AttendingDoctor1Code;
  // "I" for an in-patient; anything else is an out-patient visit.
  QString CurrentPatientType;
  // Transplant ("0"/"1") and dialysis ("0"/"1"/"2") status of the chart patient
  // and their texts, set by LoadPatientBanner.
  QString CurrentTransplantID;
  QString CurrentDialysisID;
  QString CurrentTransplantText;
  QString CurrentDialysisText;
  // Rate class letter of that patient: the room's class, "A" for out-patients.
  QString CurrentRoomClassID;
  // Room of the in-patient; "OPD" for out-patients.
  QString CurrentRoomID;
  // Room rate of the in-patient as text; empty for out-patients.
  QString CurrentRoomRate;
  // Admission or visit date, and discharge date ("" when not discharged), as text.
  QString CurrentAdmissionDate;
  QString CurrentDischargeDate;
  // Account of the stay, trimmed; the hospital number when the stay has none.
  QString CurrentAccountNumber;
  // "PERSONAL" when the account is the patient's own, else the company.
  QString CurrentAccountName;
  // Complete address of the chart patient (in-patients).
  QString CurrentPatientAddress;
  // Membership and admission type of the chart patient's stay; emptied at each chart load.
  QString CurrentMembership;
  QString CurrentADMType;
  // What the chart's PhilHealth label was built from.
  QString PhilhealthLabelText;
  // True while the patient list shows in-patients, and while no list is open.
  bool PatientListInPatients = true;
  // Patient-list rows last entered or picked, and the one whose numbers open the chart.
  int PatientListRow = 0;
  int PatientListChartRow = 0;
};
