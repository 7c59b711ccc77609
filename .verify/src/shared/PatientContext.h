#pragma once
#include <QString>

// The patient list's pick: the numbers of the patient whose row was entered last.
struct PickedPatient {
  QString HospNum;
  QString IDNum;
};

// The patient picked in the patient list, as the list publishes it for the
// windows the main menu opens on that patient. The chart's patient never comes
// from here: the chart hands its windows a ChartPatient, which stays the chart's
// while the list moves on.
struct PatientContext {
  // The one read of the list's pick outside the list: what a main-menu window
  // opened on the picked patient acts on.
  PickedPatient pickedPatient() const { return {CurrentHospNum, CurrentIDNum}; }

  // ---- what the patient list publishes
  // Hospital number of the patient last picked in the patient list; empty until a pick.
  QString CurrentHospNum;
  // Admission (or visit, ending in "B") number of that patient; empty until a pick.
  QString CurrentIDNum;
  // "LAST, FIRST MIDDLE" of that patient.
  QString CurrentPatientName;
  // "I" for an in-patient; anything else is an out-patient visit.
  QString CurrentPatientType;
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
  // True while the patient list shows in-patients, and while no list is open.
  bool PatientListInPatients = true;
  // Patient-list rows last entered or picked, and the one whose numbers open the chart.
  int PatientListRow = 0;
  int PatientListChartRow = 0;
};
